// Address files (".zta") and the text files of the address imports.
//
// An address-file line is three record texts joined by ";": the main
// group's, the middle group's and the address's. Export and import share
// the line codec below; a ";" inside a field's value (between 0x02 and
// 0x03) does not split the line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ZT_Addr_Db;
class ZT_Addr_HG;
class ZT_Addr_MG;
class ZT_Addr_Tree;

// One data line of a text file and its line number (from 1).
struct ZT_Text_Line {
    int number = 0;
    QByteArray bytes; // UTF-8, without its line end and zero bytes
};

// Longest name or text the imports take from a file, in bytes of UTF-8:
// the line edits that edit names hold 32767 characters, so a name taken
// whole is never cut again when it is edited and stored.
constexpr int k_import_text_max = 32767;

// ESF files: starting with the UTF-8 byte-order mark, or
// valid UTF-8 holding a byte above 127, they are UTF-8 (the mark dropped);
// otherwise Windows-1252. The result is always UTF-8.
QByteArray zt_decode_import_text(const QByteArray &raw);
// Reads the file, decoded unless as_is (bytes as they are); false when it
// cannot be opened.
bool zt_read_import_file(const QString &path, QByteArray *text, bool as_is = false);

// The data lines of a decoded text, in file order. LF, CR LF and a lone CR
// each end a line; zero bytes are dropped; empty lines and lines starting
// with ";" or "#" are passed over (their numbers count).
class ZT_Text_Reader {
public:
    explicit ZT_Text_Reader(const QByteArray &utf8) : m_text(utf8) {}
    // The next data line; false at the end.
    bool next(ZT_Text_Line *line);
    // Whether a data line follows (nothing is read).
    bool has_data() const;

private:
    // Moves past the next data line, whose bytes are [first, end).
    bool advance(int *first, int *end);

    QByteArray m_text;
    int m_pos = 0;
    int m_number = 0;
    int m_next_lf = -1; // the next LF at or after m_pos (size: none), -1 unknown
    int m_next_cr = -1;
};

// The n bytes at p as a name or text of an import: cut to
// k_import_text_max bytes, never inside a character, with a trace line
// naming the file's line when it is cut.
QByteArray zt_import_text(const char *p, int n, int line_number);

// The line's fields: split at ";" outside field values; a leading ";" is
// skipped, an empty last field dropped, inner empty fields count.
QList<QByteArray> zta_split_line(const QByteArray &line);
// The line with every run between its control bytes (0x02, 0x03 and the
// ";" between records) taken by zt_import_text.
QByteArray zta_cut_line(const ZT_Text_Line &line);
// One line (without LF) for the address in its groups.
QByteArray zta_make_line(const ZT_Addr_HG &hg, const ZT_Addr_MG &mg, const ZT_Addr_Db &db);
// The three records of a line; false unless it has exactly three fields.
bool zta_parse_line(const QByteArray &line, ZT_Addr_HG *hg, ZT_Addr_MG *mg, ZT_Addr_Db *db);

// Lines of every address of a main group, of a middle group, of one
// address (nothing when it is not in the tree), and of the whole tree.
void zta_lines_of_hg(const ZT_Addr_Tree &tree, int hg, QList<QByteArray> *out);
void zta_lines_of_mg(const ZT_Addr_Tree &tree, int hg, int mg, QList<QByteArray> *out);
void zta_lines_of_db(const ZT_Addr_Tree &tree, int hg, int mg, int ug, QList<QByteArray> *out);
void zta_lines_of_tree(const ZT_Addr_Tree &tree, QList<QByteArray> *out);

// Writes the lines, each ended by LF, through a temporary file renamed over
// the target; on failure the target keeps what it held and false returns.
bool zta_write_file(const QString &path, const QList<QByteArray> &lines);

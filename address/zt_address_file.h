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
    QByteArray bytes; // UTF-8, without CR/LF
};

// Text files of the imports: starting with the UTF-8 byte-order mark, or
// valid UTF-8 holding a byte above 127, they are UTF-8 (the mark dropped);
// otherwise Windows-1252. The result is always UTF-8.
QByteArray zt_decode_import_text(const QByteArray &raw);
// The lines of the text, LF-separated, a CR before the LF dropped; empty
// lines and lines starting with ";" or "#" are passed over.
QList<ZT_Text_Line> zt_import_lines(const QByteArray &utf8);
// Reads and decodes the file; false when it cannot be opened.
bool zt_read_import_file(const QString &path, QList<ZT_Text_Line> *lines);

// The line's fields: split at ";" outside field values; a leading ";" is
// skipped, an empty last field dropped, inner empty fields count.
QList<QByteArray> zta_split_line(const QByteArray &line);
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

/*
 * Reads the text files of the address imports and converts between an address tree and its line
 * format. On the way in, zt_read_import_file delivers the bytes, ZT_Text_Reader walks them line by
 * line, and zta_cut_line and zta_parse_line shorten a line and turn it into three records. On the
 * way out, the zta_lines_of functions append lines from zta_make_line to a list that
 * zta_write_file stores. Splitter and cutter must agree that a ";" between 0x02 and 0x03 belongs
 * to a value.
 */
#include "address/zt_address_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <array>
#include <cstring>
#include <limits>

#include "model/zt_addr.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

const char k_utf8_bom[] = "\xEF\xBB\xBF";
constexpr unsigned k_import_trace_module = 4;
// Decoding works through a large file in pieces of this size.
constexpr int k_decode_piece = 1 << 20;

bool has_high_byte(const QByteArray &raw)
{
    const char *p = raw.constData();
    const char *const end = p + raw.size();
    for (; end - p >= 8; p += 8) { // eight at a time: a debug build is slow per byte
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        // The mask holds the top bit of each of the eight bytes, so a hit means a byte above 127
        // in either byte order. The memcpy above makes the read legal at an unaligned address.
        if (word & 0x8080808080808080ull)
            return true;
    }
    for (; p < end; ++p)
        if (static_cast<unsigned char>(*p) > 127)
            return true;
    return false;
}

// Position of the first c at or after from in text, size when there is
// none; *at keeps the answer, so that scanning on finds each byte once.
int next_byte(const QByteArray &text, char c, int from, int *at)
{
    // The kept answer holds only while from moves forward over an unchanged text. Without it, a
    // file with LF alone would be searched to its end for a CR again on each line.
    if (*at < from) {
        const void *p = std::memchr(text.constData() + from, c, size_t(text.size() - from));
        *at = p ? int(static_cast<const char *>(p) - text.constData()) : text.size();
    }
    return *at;
}

bool valid_utf8(const QByteArray &raw)
{
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    // One state runs through all pieces, so a character split at a piece border is carried over
    // instead of counted as invalid. Bytes still pending at the end mean a character cut short,
    // and the text is then not UTF-8.
    QTextCodec::ConverterState state;
    for (int at = 0; at < raw.size() && state.invalidChars == 0; at += k_decode_piece)
        utf8->toUnicode(raw.constData() + at, qMin(k_decode_piece, raw.size() - at), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

QByteArray zt_decode_import_text(const QByteArray &raw)
{
    // The mark decides by itself; the bytes after it are not checked.
    if (raw.startsWith(k_utf8_bom))
        return raw.mid(3);
    // Plain ASCII is already UTF-8 and skips the slower validation.
    if (!has_high_byte(raw) || valid_utf8(raw))
        return raw;
    // one byte a character, decoded piece by piece into a result whose
    // size is counted first (from each byte's UTF-8 as the codec gives it)
    // so that it is allocated once
    static const std::array<int, 256> utf8_size = [] {
        std::array<int, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = from_local8bit(QByteArray(1, char(b))).toUtf8().size();
        return t;
    }();
    const auto *in = reinterpret_cast<const unsigned char *>(raw.constData());
    const int n = raw.size();
    qint64 size = 0;
    for (int i = 0; i < n; ++i)
        size += utf8_size[in[i]];
    QByteArray out;
    // The result can be longer than the input, so the sum is kept in 64 bits. A size that does not
    // fit an int gives an empty text, which has_data() then reports as holding no data line.
    if (size > std::numeric_limits<int>::max() - 1)
        return out;
    out.reserve(int(size));
    for (int at = 0; at < raw.size(); at += k_decode_piece)
        out += from_local8bit(raw.mid(at, k_decode_piece)).toUtf8();
    return out;
}

// *text stays untouched when the file cannot be opened.
bool zt_read_import_file(const QString &path, QByteArray *text, bool as_is)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = as_is ? f.readAll() : zt_decode_import_text(f.readAll());
    return true;
}

bool ZT_Text_Reader::advance(int *first, int *end)
{
    const char *const text = m_text.constData();
    const int size = m_text.size();
    while (m_pos < size) {
        const int e = qMin(next_byte(m_text, '\n', m_pos, &m_next_lf), next_byte(m_text, '\r', m_pos, &m_next_cr));
        int f = m_pos; // the first byte that is not dropped
        // In "a\r\nb" the line ends at e = 1 and m_pos becomes 3; a lone CR or LF moves on by one.
        // A last line without an end has e equal to size, and m_pos then lies beyond it, which
        // stops the next call.
        m_pos = e + (e + 1 < size && text[e] == '\r' && text[e + 1] == '\n' ? 2 : 1);
        ++m_number;
        // Leading zero bytes go before the test, so a ";" behind them still marks a line to pass
        // over and a line of zeros counts as empty. Inner ones are removed by next().
        while (f < e && text[f] == '\0')
            ++f;
        if (f == e || text[f] == ';' || text[f] == '#')
            continue;
        *first = f;
        *end = e;
        return true;
    }
    return false;
}

bool ZT_Text_Reader::next(ZT_Text_Line *line)
{
    int first = 0;
    int end = 0;
    if (!advance(&first, &end))
        return false;
    line->number = m_number;
    line->bytes = QByteArray(m_text.constData() + first, end - first);
    if (std::memchr(line->bytes.constData(), 0, size_t(line->bytes.size())))
        line->bytes.replace('\0', "");
    return true;
}

bool ZT_Text_Reader::has_data() const
{
    // The copy does the scanning, so this reader's position and line number stay; the text itself
    // is implicitly shared, not duplicated.
    ZT_Text_Reader rest(*this);
    int first = 0;
    int end = 0;
    return rest.advance(&first, &end);
}

QByteArray zt_import_text(const char *p, int n, int line_number)
{
    if (n <= k_import_text_max)
        return QByteArray(p, n);
    // p[k] is the first byte left out, and while it continues a character the cut moves left. A
    // two-byte character at 32766 and 32767 thus ends with k = 32766 and is dropped whole.
    int k = k_import_text_max;
    while (k > 0 && (static_cast<unsigned char>(p[k]) & 0xC0) == 0x80) // not inside a character
        --k;
    TRACE(0, k_import_trace_module, "ADDRESS_IMPORT: LINE %d: TEXT OF %d BYTES CUT TO %d\n", line_number, n, k);
    return QByteArray(p, k);
}

QList<QByteArray> zta_split_line(const QByteArray &line)
{
    QList<QByteArray> out;
    bool in_value = false;
    int start = 0;
    const char *const p = line.constData();
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        const char c = p[i];
        // A 0x02 that is never closed makes the rest of the line one field.
        if (c == '\x02')
            in_value = true;
        else if (c == '\x03')
            in_value = false;
        else if (c == ';' && !in_value) {
            // Only a ";" at position 0 adds no field: ";a;;b;" gives "a", an empty field and "b".
            if (i > 0)
                out.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < line.size())
        out.append(line.mid(start));
    return out;
}

QByteArray zta_cut_line(const ZT_Text_Line &line)
{
    const QByteArray &b = line.bytes;
    // A line within the limit cannot hold a run beyond it.
    if (b.size() <= k_import_text_max)
        return b;
    QByteArray out;
    bool cut = false;
    // the runs as zta_split_line and the record codec see them: in a value
    // up to its 0x03, else up to the next 0x02, 0x03 or ";"
    int stx = -1, etx = -1, semicolon = -1;
    bool in_value = false;
    // Only the text between control bytes is measured and cut. The control bytes are copied as
    // they are, so the shortened line splits into the same number of fields.
    for (int start = 0; start <= b.size();) {
        int end = qMin(next_byte(b, '\x02', start, &stx), next_byte(b, '\x03', start, &etx));
        if (!in_value)
            end = qMin(end, next_byte(b, ';', start, &semicolon));
        if (end - start > k_import_text_max) {
            out += zt_import_text(b.constData() + start, end - start, line.number);
            cut = true;
        } else {
            out.append(b.constData() + start, end - start);
        }
        if (end == b.size())
            break;
        out += b.at(end);
        in_value = b.at(end) == '\x02'; // a ";" ends a run outside a value only
        start = end + 1;
    }
    return cut ? out : b;
}

QByteArray zta_make_line(const ZT_Addr_HG &hg, const ZT_Addr_MG &mg, const ZT_Addr_Db &db)
{
    return hg.make_text() + ';' + mg.make_text() + ';' + db.make_text();
}

bool zta_parse_line(const QByteArray &line, ZT_Addr_HG *hg, ZT_Addr_MG *mg, ZT_Addr_Db *db)
{
    const QList<QByteArray> f = zta_split_line(line);
    // The three records are not touched when the count is wrong.
    if (f.size() != 3)
        return false;
    hg->set_text(f.at(0));
    mg->set_text(f.at(1));
    db->set_text(f.at(2));
    return true;
}

void zta_lines_of_mg(const ZT_Addr_Tree &tree, int hg, int mg, QList<QByteArray> *out)
{
    const ZT_Addr_HG *h = tree.find_addr_hg(hg);
    const ZT_Addr_MG *m = tree.find_addr_mg(hg, mg);
    if (!h || !m)
        return;
    for (const ZT_Addr_Db &db : m->db_list())
        out->append(zta_make_line(*h, *m, db));
}

namespace {

// Lines are made per address, so a group without addresses adds nothing to the output.
void lines_of_hg(const ZT_Addr_HG &h, QList<QByteArray> *out)
{
    for (const ZT_Addr_MG &m : h.mg_list())
        for (const ZT_Addr_Db &db : m.db_list())
            out->append(zta_make_line(h, m, db));
}

} // namespace

void zta_lines_of_hg(const ZT_Addr_Tree &tree, int hg, QList<QByteArray> *out)
{
    if (const ZT_Addr_HG *h = tree.find_addr_hg(hg))
        lines_of_hg(*h, out);
}

void zta_lines_of_db(const ZT_Addr_Tree &tree, int hg, int mg, int ug, QList<QByteArray> *out)
{
    const ZT_Addr_HG *h = tree.find_addr_hg(hg);
    const ZT_Addr_MG *m = tree.find_addr_mg(hg, mg);
    const ZT_Addr_Db *db = tree.find_addr_db(hg, mg, ug);
    if (h && m && db)
        out->append(zta_make_line(*h, *m, *db));
}

void zta_lines_of_tree(const ZT_Addr_Tree &tree, QList<QByteArray> *out)
{
    for (const ZT_Addr_HG &h : tree.hg_list())
        lines_of_hg(h, out);
}

bool zta_write_file(const QString &path, const QList<QByteArray> &lines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Writes may stay in the buffer, so a full disk can show up as late as the flush below.
    for (const QByteArray &line : lines)
        if (f.write(line) != line.size() || !f.putChar('\n')) {
            f.cancelWriting();
            return false;
        }
    // commit() takes a failed flush of the buffered rest for success.
    if (!f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

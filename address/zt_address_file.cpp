#include "address/zt_address_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

#include "model/zt_addr.h"
#include "tarno_valis_common/zt_local8bit.h"

namespace {

const char k_utf8_bom[] = "\xEF\xBB\xBF";

bool has_high_byte(const QByteArray &raw)
{
    for (char c : raw)
        if (static_cast<unsigned char>(c) > 127)
            return true;
    return false;
}

bool valid_utf8(const QByteArray &raw)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(raw.constData(), raw.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

QByteArray zt_decode_import_text(const QByteArray &raw)
{
    if (raw.startsWith(k_utf8_bom))
        return raw.mid(3);
    if (!has_high_byte(raw) || valid_utf8(raw))
        return raw;
    return from_local8bit(raw).toUtf8();
}

QList<ZT_Text_Line> zt_import_lines(const QByteArray &utf8)
{
    QList<ZT_Text_Line> out;
    int number = 0;
    int start = 0;
    while (start < utf8.size()) {
        int end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        ++number;
        int len = end - start;
        if (len > 0 && utf8.at(start + len - 1) == '\r')
            --len;
        if (len > 0 && utf8.at(start) != ';' && utf8.at(start) != '#')
            out.append({number, utf8.mid(start, len)});
        start = end + 1;
    }
    return out;
}

bool zt_read_import_file(const QString &path, QList<ZT_Text_Line> *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *lines = zt_import_lines(zt_decode_import_text(f.readAll()));
    return true;
}

QList<QByteArray> zta_split_line(const QByteArray &line)
{
    QList<QByteArray> out;
    bool in_value = false;
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\x02')
            in_value = true;
        else if (c == '\x03')
            in_value = false;
        else if (c == ';' && !in_value) {
            if (i > 0)
                out.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < line.size())
        out.append(line.mid(start));
    return out;
}

QByteArray zta_make_line(const ZT_Addr_HG &hg, const ZT_Addr_MG &mg, const ZT_Addr_Db &db)
{
    return hg.make_text() + ';' + mg.make_text() + ';' + db.make_text();
}

bool zta_parse_line(const QByteArray &line, ZT_Addr_HG *hg, ZT_Addr_MG *mg, ZT_Addr_Db *db)
{
    const QList<QByteArray> f = zta_split_line(line);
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

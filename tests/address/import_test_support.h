// What the import and export tests share: a host that answers the file
// dialogs and keeps the import folder, files written and read back, and the
// record texts of a whole address tree.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include "address_test_support.h"
#include "model/zt_addr.h"
#include "support/test_util.h"

namespace it {

class File_Host : public at::Test_Host {
public:
    QString answer;  // the file the dialogs "choose"; empty: cancelled
    QString folder;  // m_str_last_esf_import_dir
    QStringList folders_saved;
    QStringList dialogs; // caption | folder | filter
    int waits = 0;       // wait cursor depth
    int max_waits = 0;

    QString import_folder() const override { return folder; }
    void set_import_folder(const QString &f) override
    {
        folder = f;
        folders_saved << f;
    }
    QString open_file_name(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        dialogs << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
        return answer;
    }
    QString save_file_name(QWidget *p, const QString &caption, const QString &dir, const QString &filter) override
    {
        return open_file_name(p, caption, dir, filter);
    }
    void push_wait_cursor() override { max_waits = qMax(max_waits, ++waits); }
    void pop_wait_cursor() override { --waits; }
};

inline bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every record text of the tree, tree order; groups without addresses left out.
inline QList<QByteArray> tree_texts(const ZT_Addr_Tree &tree)
{
    QList<QByteArray> out;
    for (const ZT_Addr_HG &h : tree.hg_list()) {
        QList<QByteArray> below;
        for (const ZT_Addr_MG &m : h.mg_list()) {
            if (m.db_list().empty())
                continue;
            below << m.make_text();
            for (const ZT_Addr_Db &d : m.db_list())
                below << d.make_text();
        }
        if (!below.isEmpty())
            out << h.make_text() << below;
    }
    return out;
}

inline QString esf_file(const char *name)
{
    return tt::source_path(QStringLiteral("tests/data/esf/") + QLatin1String(name));
}

inline QStringList repeat(const QString &text, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << text;
    return out;
}

// The table's column as texts; "-" for a cell without content.
inline QStringList column(const QTableWidget *t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"));
    return out;
}

} // namespace it

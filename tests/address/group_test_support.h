// What the group dialog tests share: a dock on a project of the test's own,
// selecting its rows by their numbers, and a watcher that answers boxes.
#pragma once

#include <QVBoxLayout>
#include <memory>

#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address_test_support.h"
#include "support/online_test_util.h"

namespace gt {

// A dialog's widget by its object name; a missing one ends the test.
template <class T> T *w(QObject *dialog, const char *name)
{
    T *out = dialog->findChild<T *>(QLatin1String(name));
    if (!out)
        qFatal("no widget %s", name);
    return out;
}

struct Dock_Fixture {
    ZT_Project_Store store;
    at::Test_Host host;
    std::unique_ptr<QWidget> window;
    CZT_Dlg_Dock_Address *dock = nullptr;
    ot::Box_Watcher boxes;

    // Main groups, middle groups and addresses as "h", "h/m", "h/m/u" texts.
    explicit Dock_Fixture(const QStringList &groups)
    {
        g_project_store = &store;
        ZT_Addr_Tree &t = store.m_addr_tree;
        for (const QString &g : groups) {
            const QStringList p = g.split(QLatin1Char('/'));
            const QByteArray name = QByteArray("G ") + g.toLatin1();
            if (p.size() == 1)
                t.add_or_update_addr_hg(ZT_Addr_HG(p[0].toInt(), name));
            else if (p.size() == 2)
                t.add_or_update_addr_mg(ZT_Addr_MG(p[0].toInt(), p[1].toInt(), name));
            else
                t.add_or_update_addr_db(ZT_Addr_Db(p[0].toInt(), p[1].toInt(), p[2].toInt(), name, 1));
        }
        host.m_store = &store;
        window.reset(new QWidget);
        auto *lay = new QVBoxLayout(window.get());
        dock = new CZT_Dlg_Dock_Address(window.get(), &host);
        lay->addWidget(dock);
        window->resize(600, 400);
        window->show();
        dock->get_tree()->expandAll();
    }
    ~Dock_Fixture()
    {
        window.reset();
        g_project_store = nullptr;
    }

    ZT_Addr_Tree &tree() { return store.m_addr_tree; }
    QTreeWidget *view() { return dock->get_tree(); }

    // The row of "h", "h/m" or "h/m/u"; null when there is none.
    QTreeWidgetItem *row(const QString &g)
    {
        const QStringList p = g.split(QLatin1Char('/'));
        if (p.size() == 1)
            return find_hg_item(view(), p[0].toInt());
        if (p.size() == 2)
            return find_mg_item(view(), p[0].toInt(), p[1].toInt());
        return dock->find_item(p[0].toInt(), p[1].toInt(), p[2].toInt());
    }
    // Selects the rows in this order; the first becomes the current row.
    bool select(const QStringList &groups)
    {
        view()->clearSelection();
        for (const QString &g : groups) {
            QTreeWidgetItem *i = row(g);
            if (!i)
                return false;
            if (g == groups.first())
                view()->setCurrentItem(i, 0, QItemSelectionModel::NoUpdate);
            i->setSelected(true);
        }
        return true;
    }
    QString hg_name(int hg) { return QString::fromUtf8(tree().find_addr_hg(hg)->m_str_name); }
    QString mg_name(int hg, int mg) { return QString::fromUtf8(tree().find_addr_mg(hg, mg)->m_str_name); }
    QString db_name(int hg, int mg, int ug) { return QString::fromUtf8(tree().find_addr_db(hg, mg, ug)->m_str_comment); }
};

} // namespace gt

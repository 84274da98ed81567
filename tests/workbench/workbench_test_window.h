// The workbench window on the project dialogs' test host, made with the
// start's project manager left without a choice, and the steps a user
// takes on it to reach a hardware page.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "hardware/tree/zt_hardware_main_form.h"
#include "project_test_host.h"
#include "support/user_edits.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

// What `make` returns (the window), made while the start's project manager
// is left without a choice.
template <class Make>
auto with_manager_left(Project_Test_Host &host, Make make) -> decltype(make())
{
    struct Reset {
        Project_Test_Host &host;
        ~Reset() { host.fill_dialog = nullptr; }
    } reset{host};
    host.fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    return make();
}

// The workbench window on the host, shown at 1400 x 900.
inline std::unique_ptr<CZT_Forgel_Main_Dev> show_workbench(Project_Test_Host &host)
{
    std::unique_ptr<CZT_Forgel_Main_Dev> w =
        with_manager_left(host, [&host] { return std::make_unique<CZT_Forgel_Main_Dev>(nullptr, &host); });
    w->resize(1400, 900);
    w->show();
    return w;
}

// The page of the hardware tree's entry as the user reaches it: the window
// made active, the hardware view by its tool button, the entry by a click.
// Null (and why, in a warning) unless the view and the entry's page show.
inline QWidget *open_hardware_page(CZT_Forgel_Main_Dev *w, const QString &entry)
{
    QApplication::setActiveWindow(w);
    CZT_Hardware_Main_Form *hw = w->hardware_form();
    QWidget *view_button = nullptr;
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        if (QWidget *b = bar->widgetForAction(w->init_gui()->m_action_project_view_hardware); b && b->isVisible())
            view_button = b;
    if (!view_button) {
        qWarning("no tool button of the hardware view");
        return nullptr;
    }
    tt::click(view_button);
    if (!hw->isVisible()) {
        qWarning("hardware view not shown");
        return nullptr;
    }
    const QList<QTreeWidgetItem *> entries = hw->tree()->findItems(entry, Qt::MatchExactly | Qt::MatchRecursive);
    if (entries.size() != 1) {
        qWarning("%d tree entries %s", int(entries.size()), qPrintable(entry));
        return nullptr;
    }
    tt::click_cell(hw->tree(), entries[0], 0);
    QWidget *page = hw->current_page();
    if (!page || page != hw->page(entries[0]->data(0, Qt::UserRole).toInt()) || !page->isVisible()) {
        qWarning("page of %s not shown", qPrintable(entry));
        return nullptr;
    }
    return page;
}

// The page's child of that name (a warning when there is none).
template <class W = QWidget>
W *child(QWidget *page, const char *name)
{
    W *w = page->findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// The page's tree row at path (a top-level index, then child indexes) as
// the user reaches it: each parent clicked and opened with Right, then the
// row clicked. Null (and a warning) when a row is missing.
inline QTreeWidgetItem *click_row(QWidget *page, std::initializer_list<int> path)
{
    auto *tree = page->findChild<QTreeWidget *>();
    QTreeWidgetItem *item = nullptr;
    for (int i : path) {
        if (item && !item->isExpanded()) {
            tt::click_cell(tree, item, 0);
            QTest::keyClick(tree, Qt::Key_Right);
        }
        item = !tree ? nullptr : item ? item->child(i) : tree->topLevelItem(i);
        if (!item) {
            qWarning("no tree row %d", i);
            return nullptr;
        }
    }
    if (item)
        tt::click_cell(tree, item, 0);
    return item;
}

// The page's button of that name clicked with the mouse.
inline void click_button(QWidget *page, const char *name)
{
    if (QWidget *b = child(page, name))
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// The page's field typed over, then left with key.
inline void type_into(QWidget *page, const char *field, const QString &text, Qt::Key key = Qt::Key_Tab)
{
    QWidget *w = child(page, field);
    tt::type_over(w, text);
    if (w)
        QTest::keyClick(w, key);
}

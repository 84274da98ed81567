/*
 * Mirrors the control list of the shown page in a tree and passes clicks and moves back to that
 * page. Each row carries its control's list index as the item type and its GUID in a hidden
 * column. Clicks and select_control() match by GUID, while move_current() relies on the index, so
 * the rows must be reloaded after each change of the order.
 */
#include "editor/zt_dlg_gui_select_control.h"

#include <QTreeWidgetItem>

#include "ui_zt_dlg_gui_select_control.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "shell/zt_forgel_main.h"

namespace {

CZT_Gui_Control_Container *shown_page()
{
    return g_main_window ? g_main_window->current_page() : nullptr;
}

} // namespace

CZT_Dlg_Gui_Select_Control::CZT_Dlg_Gui_Select_Control(QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_Gui_Select_Control)
{
    ui->setupUi(this);
}

CZT_Dlg_Gui_Select_Control::~CZT_Dlg_Gui_Select_Control()
{
    delete ui;
}

// The item type holds the position in m_list_controls, which move_current() reads back.
void CZT_Dlg_Gui_Select_Control::load_page(CZT_Gui_Control_Container *page)
{
    QTreeWidget *tree = ui->m_treeWidget_Controls;
    tree->clear();
    if (!page)
        return;
    for (int i = 0; i < page->m_list_controls.size(); ++i) {
        const CZT_Gui_Control *c = page->m_list_controls[i];
        auto *row = new QTreeWidgetItem(tree, i);
        row->setText(0, c->type_title());
        row->setText(1, QString::fromUtf8(c->m_record.m_str_name));
        row->setText(2, QString::fromUtf8(c->m_record.m_str_guid));
    }
    tree->hideColumn(2);
    for (int col = 0; col < tree->columnCount(); ++col)
        tree->resizeColumnToContents(col);
}

void CZT_Dlg_Gui_Select_Control::select_control(CZT_Gui_Control *control)
{
    if (!control)
        return;
    // While this is set, the click slot returns before it touches the page's selection.
    m_guard = true;
    QTreeWidget *tree = ui->m_treeWidget_Controls;
    const QString guid = QString::fromUtf8(control->m_record.m_str_guid);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(2) == guid) {
            tree->setCurrentItem(tree->topLevelItem(i));
            break;
        }
    m_guard = false;
}

void CZT_Dlg_Gui_Select_Control::on_m_treeWidget_Controls_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    CZT_Gui_Control_Container *page = shown_page();
    if (!page) {
        ui->m_treeWidget_Controls->clear();
        return;
    }
    if (m_guard || !item)
        return;
    m_guard = true;
    const QByteArray guid = item->text(2).toUtf8();
    for (CZT_Gui_Control *c : page->m_list_controls)
        if (c->m_record.m_str_guid == guid) {
            // The old selection goes first, so that the clicked control ends up selected.
            page->slot_clear_selection(c);
            c->set_selected(true);
            break;
        }
    m_guard = false;
}

void CZT_Dlg_Gui_Select_Control::move_current(int step)
{
    CZT_Gui_Control_Container *page = shown_page();
    if (!page) {
        ui->m_treeWidget_Controls->clear();
        return;
    }
    QTreeWidgetItem *current = ui->m_treeWidget_Controls->currentItem();
    if (!current)
        return;
    // The index is copied because load_page() below deletes the current row. With three controls,
    // row 2 and step -1 give j = 1 and a swap; step 1 gives j = 3, which is outside the list, and
    // nothing happens.
    const int i = current->type(), j = i + step, n = page->m_list_controls.size();
    if (i < 0 || i >= n || j < 0 || j >= n)
        return;
    page->m_list_controls.swapItemsAt(i, j);
    // The stored order changed.
    page->set_modified(true);
    // Rebuilding gives the rows fresh indexes; the moved control is then made current at j, so
    // repeated clicks carry it further.
    load_page(page);
    ui->m_treeWidget_Controls->setCurrentItem(ui->m_treeWidget_Controls->topLevelItem(j));
}

void CZT_Dlg_Gui_Select_Control::on_m_toolButton_Control_Auf_clicked()
{
    move_current(-1);
}

void CZT_Dlg_Gui_Select_Control::on_m_toolButton_Control_Ab_clicked()
{
    move_current(1);
}

// Fetches the page anew on each show, as another page may have become current meanwhile.
void CZT_Dlg_Gui_Select_Control::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    load_page(shown_page());
}

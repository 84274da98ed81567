/*
 * Keeps a tree of page rows in step with the tabs of the main form. Each rebuild stores a page's
 * position in its row's item type, and a click hands that number to the tab widget, so the rows
 * hold good only until the tab order changes. A successful move therefore rebuilds the tree before
 * it marks the form modified. The form is held through a QPointer, which reads null once the form
 * is destroyed, so the methods that use it test it first.
 */
#include "editor/zt_dlg_gui_select_page.h"

#include <QTabWidget>
#include <QTreeWidget>

#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "resources/zt_resources.h"
#include "ui_zt_dlg_gui_select_page.h"

CZT_Dlg_GUI_Select_Page::CZT_Dlg_GUI_Select_Page(CZT_Gui_Main_Form *form, QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_GUI_Select_Page), m_form(form)
{
    zt_init_icon_resources();
    ui->setupUi(this);
}

CZT_Dlg_GUI_Select_Page::~CZT_Dlg_GUI_Select_Page()
{
    delete ui;
}

QTreeWidget *CZT_Dlg_GUI_Select_Page::tree() const
{
    return ui->m_treeWidget;
}

void CZT_Dlg_GUI_Select_Page::rebuild_tree()
{
    // Set while a click switches tabs. Clearing the tree here would delete the very item whose
    // click is still being delivered.
    if (m_selecting)
        return;
    QTreeWidget *tree = ui->m_treeWidget;
    tree->clear();
    const QList<CZT_Gui_Control_Container *> pages =
        m_form ? m_form->pages() : QList<CZT_Gui_Control_Container *>();
    for (int i = 0; i < pages.size(); ++i) {
        const ZT_GUI_Page &page = pages[i]->m_page;
        auto *item = new QTreeWidgetItem(tree, i);
        item->setIcon(0, zt_icon(CZT_Gui_Main_Form::page_icon(page)));
        item->setText(0, QString::fromUtf8(page.m_str_caption));
        item->setText(1, QString::fromUtf8(page.m_str_guid));
        if (pages[i]->isVisible())
            item->setSelected(true);
    }
    tree->setColumnHidden(1, true);
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
}

void CZT_Dlg_GUI_Select_Page::select_item(QTreeWidgetItem *item)
{
    if (!item)
        return;
    item->setSelected(true);
    ui->m_treeWidget->setCurrentItem(item);
    ui->m_treeWidget->scrollToItem(item);
}

void CZT_Dlg_GUI_Select_Page::select_page_at(int index)
{
    // topLevelItem gives null for an index outside the tree, and select_item ignores null, so a
    // bad index leaves the selection as it was.
    select_item(ui->m_treeWidget->topLevelItem(index));
}

void CZT_Dlg_GUI_Select_Page::select_page_by_guid(const QString &guid)
{
    QTreeWidget *tree = ui->m_treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(1) == guid) {
            select_item(tree->topLevelItem(i));
            return;
        }
}

void CZT_Dlg_GUI_Select_Page::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item || !m_form)
        return;
    // The tab change asks for a rebuild; the rows and the clicked row stay.
    m_selecting = true;
    m_form->tab_widget()->setCurrentIndex(item->type());
    m_selecting = false;
}

void CZT_Dlg_GUI_Select_Page::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    // Needs no m_selecting guard when the first click has already made this tab current: setting
    // the same index again emits no currentChanged.
    if (item && m_form)
        m_form->tab_widget()->setCurrentIndex(item->type());
}

void CZT_Dlg_GUI_Select_Page::on_toolButton_Auf_clicked()
{
    move_page(-1);
}

void CZT_Dlg_GUI_Select_Page::on_toolButton_Ab_clicked()
{
    move_page(1);
}

void CZT_Dlg_GUI_Select_Page::move_page(int step)
{
    if (!m_form)
        return;
    QTabWidget *tabs = m_form->tab_widget();
    auto *sv = qobject_cast<CZT_Gui_Control_Container_Sv *>(tabs->currentWidget());
    if (!sv || !sv->m_container)
        return;
    const ZT_GUI_Page &page = sv->m_container->m_page;
    if (CZT_Dlg_Logic_Select_Page::move_shown_page(tabs, step, QString::fromUtf8(page.m_str_caption),
                                                   QIcon(CZT_Gui_Main_Form::page_icon(page))) < 0)
        return;
    // The item types still hold the old positions. With pages A, B, C and B moved down, the tabs
    // read A, C, B, but B's row would still carry 1 and open C.
    rebuild_tree();
    m_form->set_modified(true);
}

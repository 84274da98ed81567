#include "workbench/zt_dlg_project_navi.h"

#include <QIcon>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/zt_gui_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "workbench/zt_forgel_main_dev.h"

CZT_Dlg_Project_Navi::CZT_Dlg_Project_Navi(CZT_Forgel_Main_Dev *window, QWidget *parent)
    : QWidget(parent), m_window(window), m_tree(new QTreeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    m_tree->setHeaderHidden(true);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_Dlg_Project_Navi::slot_item_clicked);
}

void CZT_Dlg_Project_Navi::rebuild()
{
    m_tree->clear();
    auto *logic = new QTreeWidgetItem(m_tree, {tr("Programm")});
    logic->setIcon(0, QIcon(QStringLiteral(":/images/icons/logik.png")));
    logic->setData(0, k_role_view, 1);
    if (QList<ZT_LOGIC_Page> *pages = m_window->project_logic_pages())
        for (const ZT_LOGIC_Page &page : *pages) {
            auto *item = new QTreeWidgetItem(logic, {QString::fromUtf8(page.m_str_caption)});
            item->setData(0, k_role_guid, QString::fromUtf8(page.m_str_guid));
            item->setData(0, k_role_view, 1);
        }
    auto *visu = new QTreeWidgetItem(m_tree, {tr("Visualisierung")});
    visu->setIcon(0, QIcon(QStringLiteral(":/images/icons/visu.png")));
    visu->setData(0, k_role_view, 2);
    if (QList<ZT_GUI_Page> *pages = m_window->project_gui_pages())
        for (const ZT_GUI_Page &page : *pages) {
            auto *item = new QTreeWidgetItem(visu, {QString::fromUtf8(page.m_str_caption)});
            item->setData(0, k_role_guid, QString::fromUtf8(page.m_str_guid));
            item->setData(0, k_role_view, 2);
        }
}

void CZT_Dlg_Project_Navi::select_page(const QString &guid)
{
    if (guid.isEmpty()) {
        m_tree->collapseAll();
        return;
    }
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, k_role_guid).toString() == guid) {
            m_tree->setCurrentItem(*it);
            return;
        }
}

void CZT_Dlg_Project_Navi::slot_item_clicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item)
        return;
    const int view = item->data(0, k_role_view).toInt();
    m_window->slot_project_view(view);
    const QString guid = item->data(0, k_role_guid).toString();
    if (guid.isEmpty())
        return;
    if (view == 1)
        m_window->logic_form()->goPage(guid);
    else
        m_window->gui_form()->show_page(guid);
}

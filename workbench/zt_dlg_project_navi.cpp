/*
 * Shows the editors' pages as a tree of two branches and turns clicks into page changes. rebuild()
 * reads the pages anew from the window and deletes all old rows, so no row pointer may be kept
 * across it; the GUID in the hidden column ties a row to its page. select_page() leads from a GUID
 * to a row, the click slot from a row to its editor. Setting the current row in code does not emit
 * itemClicked, so the two directions do not set each other off.
 */
#include "workbench/zt_dlg_project_navi.h"

#include <QGridLayout>
#include <QIcon>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "workbench/zt_forgel_main_dev.h"

CZT_Dlg_Project_Navi::CZT_Dlg_Project_Navi(CZT_Forgel_Main_Dev *window, QWidget *parent)
    : QWidget(parent), m_window(window), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CZT_Dlg_Project_Navi"));
    resize(250, 320);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(4);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(add_button("m_toolButton_add_building", "Neu.png", tr("Gebäude"), tr("Neues Gebäude")), 0, 0);
    grid->addWidget(add_button("m_toolButton_add_floor", "Neu.png", tr("Geschoss"), tr("Neues Geschoss")), 0, 1);
    grid->addWidget(add_button("m_toolButton_add_room", "Neu.png", tr("Raum"), tr("Neuer Raum")), 0, 2);
    grid->addWidget(add_button("m_toolButton_del", "loeschen.png", tr("löschen"),
                               tr("Reihenfolge. Seite nach oben verschieben")),
                    0, 3);
    m_tree->setObjectName(QStringLiteral("m_treeWidget"));
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Name"), tr("GUID")});
    grid->addWidget(m_tree, 1, 0, 1, 4);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_Dlg_Project_Navi::on_m_treeWidget_itemClicked);
}

// The button is a child of this widget, which deletes it. The icon is given as a bare file name
// below the icon resources.
QToolButton *CZT_Dlg_Project_Navi::add_button(const char *name, const char *icon, const QString &text,
                                              const QString &tip)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QStringLiteral(":/images/icons/") + QLatin1String(icon)));
    b->setIconSize(QSize(24, 24));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    return b;
}

namespace {
// The row gets the type of its branch, by which the click slot later picks the editor. A page
// visible at this moment has its row selected.
QTreeWidgetItem *page_item(QTreeWidgetItem *parent, int type, const QByteArray &caption, const QByteArray &guid,
                           const char *icon, bool shown)
{
    auto *item = new QTreeWidgetItem(parent, {QString::fromUtf8(caption), QString::fromUtf8(guid)}, type);
    item->setIcon(0, QIcon(QStringLiteral(":/images/icons/") + QLatin1String(icon)));
    item->setSelected(shown);
    return item;
}
} // namespace

void CZT_Dlg_Project_Navi::rebuild()
{
    // What the user opened and where the current row is, kept across the
    // refill: the branches by their type, a page by its GUID.
    QTreeWidgetItem *current = m_tree->currentItem();
    const QString current_guid = current ? current->text(k_column_guid) : QString();
    // A page row gives its GUID and branch -1, a branch row an empty GUID and its type, 0 or 1. No
    // branch has type -1, so for a page row the loop below makes no branch current.
    const int current_branch = current && !current->parent() ? current->type() : -1;
    QSet<int> open_branches;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->isExpanded())
            open_branches.insert(m_tree->topLevelItem(i)->type());
    // Deletes the rows, the one current points to included, so whatever is needed later has been
    // copied above.
    m_tree->clear();
    auto *visu = new QTreeWidgetItem(m_tree, {tr("Visualisierung")}, k_type_visu);
    visu->setIcon(0, QIcon(QStringLiteral(":/images/icons/page_hor.png")));
    for (CZT_Gui_Control_Container *page : m_window->pages())
        page_item(visu, k_type_visu, page->m_page.m_str_caption, page->m_page.m_str_guid,
                  page->m_page.m_page_orientation != 0 ? "page_ver.png" : "page_hor.png", page->isVisible());
    auto *logic = new QTreeWidgetItem(m_tree, {tr("Programm")}, k_type_logic);
    logic->setIcon(0, QIcon(QStringLiteral(":/images/icons/logik_hp.png")));
    for (CZT_Logic_Control_Container *page : m_window->logic_form()->containers())
        page_item(logic, k_type_logic, page->page().m_str_caption, page->page().m_str_guid,
                  page->page().m_typ != 0 ? "logik_up.png" : "logik_hp.png", page->isVisible());
    m_tree->setColumnHidden(k_column_guid, true);
    for (int i = 0; i < m_tree->columnCount(); ++i)
        m_tree->resizeColumnToContents(i);
    // The branches are restored before the page, because select_page() expands the branch of the
    // page it finds and this loop could collapse it again. On the first fill no branch was noted
    // as open, so both start collapsed.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        top->setExpanded(open_branches.contains(top->type()));
        if (top->type() == current_branch)
            m_tree->setCurrentItem(top);
    }
    if (!current_guid.isEmpty())
        select_page(current_guid);
}

// Compares the GUID with the page rows of each branch and opens the branch that holds a match. A
// GUID found nowhere, such as that of a page deleted before rebuild(), leaves the tree as it is.
void CZT_Dlg_Project_Navi::select_page(const QString &guid)
{
    if (guid.isEmpty()) {
        m_tree->collapseAll();
        return;
    }
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(k_column_guid) == guid) {
                top->setExpanded(true);
                m_tree->setCurrentItem(top->child(j));
                break;
            }
    }
}

void CZT_Dlg_Project_Navi::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item)
        return;
    // Branch rows carry no GUID, so a click on one ends here and leaves view and page alone.
    const QString guid = item->text(k_column_guid);
    if (guid.isEmpty())
        return;
    // Type 0 leads to view 2 and show_page(), type 1 to view 1 and goPage(). The view is switched
    // only if another one is showing, and before the page is asked for, so the page comes up in
    // the view the user sees.
    if (item->type() != k_type_visu) {
        if (m_window->view() != 1)
            m_window->slot_project_view(1);
        m_window->logic_form()->goPage(guid);
    } else {
        if (m_window->view() != 2)
            m_window->slot_project_view(2);
        m_window->gui_form()->show_page(guid);
    }
}

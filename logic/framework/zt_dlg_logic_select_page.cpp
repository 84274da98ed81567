/*
 * Lists the logic pages, switches to the one clicked and moves the shown page up or down among the
 * tabs. A row's type is its page index and is used directly as the tab index, so the list is
 * rebuilt after a move. m_busy blocks that rebuild while a single click changes the tab.
 */
#include "logic/framework/zt_dlg_logic_select_page.h"

#include <QIcon>
#include <QTabWidget>
#include <QTreeWidget>

#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "resources/zt_resources.h"
#include "ui_zt_dlg_logic_select_page.h"

CZT_Dlg_Logic_Select_Page::CZT_Dlg_Logic_Select_Page(CZT_Logic_Main_Form *form, QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_Logic_Select_Page), m_form(form)
{
    zt_init_icon_resources();
    ui->setupUi(this);
}

CZT_Dlg_Logic_Select_Page::~CZT_Dlg_Logic_Select_Page()
{
    delete ui;
}

QTreeWidget *CZT_Dlg_Logic_Select_Page::tree() const
{
    return ui->m_treeWidget;
}

void CZT_Dlg_Logic_Select_Page::rebuild()
{
    if (m_busy)
        return;
    QTreeWidget *tree = ui->m_treeWidget;
    tree->clear();
    const QList<CZT_Logic_Control_Container *> pages =
        m_form ? m_form->containers() : QList<CZT_Logic_Control_Container *>();
    for (int i = 0; i < pages.size(); ++i) {
        const ZT_LOGIC_Page &page = pages[i]->page();
        // The index doubles as the tab index in the click handlers, which holds only while
        // containers() follows the tab order.
        auto *item = new QTreeWidgetItem(tree, i);
        item->setText(0, QString::fromUtf8(page.m_str_caption));
        item->setIcon(0, zt_icon(page.m_typ == 0 ? QStringLiteral(":/images/icons/logik_hp.png")
                                                 : QStringLiteral(":/images/icons/logik_up.png")));
        // The shown page, also while the editor's window is not yet shown.
        if (pages[i]->isVisibleTo(m_form))
            item->setSelected(true);
    }
    tree->setColumnHidden(1, true);
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
}

void CZT_Dlg_Logic_Select_Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rebuild();
}

void CZT_Dlg_Logic_Select_Page::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item || !m_form)
        return;
    // The tab change asks for a rebuild; the rows and the clicked row stay.
    m_busy = true;
    m_form->tab_widget()->setCurrentIndex(item->type());
    m_busy = false;
}

void CZT_Dlg_Logic_Select_Page::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (item && m_form)
        m_form->tab_widget()->setCurrentIndex(item->type());
}

void CZT_Dlg_Logic_Select_Page::on_toolButton_Auf_clicked()
{
    move_page(-1);
}

void CZT_Dlg_Logic_Select_Page::on_toolButton_Ab_clicked()
{
    move_page(1);
}

// Moves the current tab by step and returns its new index, or -1 if nothing moved. With three
// tabs, index 1 and step 1 give 2; from index 2 the target 3 is out of range and is refused.
int CZT_Dlg_Logic_Select_Page::move_shown_page(QTabWidget *tabs, int step, const QString &caption,
                                               const QIcon &icon)
{
    if (!tabs)
        return -1;
    const int from = tabs->currentIndex();
    const int to = from + step;
    if (tabs->count() < 2 || from < 0 || to < 0 || to >= tabs->count())
        return -1;
    QWidget *page = tabs->widget(from);
    // removeTab does not delete the page widget but drops its text and icon, which is why the
    // caller passes both in.
    tabs->removeTab(from);
    tabs->insertTab(to, page, icon, caption);
    // Removing the tab made another one current, so the moved page has to be selected again.
    tabs->setCurrentIndex(to);
    return to;
}

void CZT_Dlg_Logic_Select_Page::move_page(int step)
{
    if (!m_form)
        return;
    QTabWidget *tabs = m_form->tab_widget();
    auto *sv = qobject_cast<CZT_Logic_Control_Container_Sv *>(tabs->currentWidget());
    CZT_Logic_Control_Container *canvas = sv ? sv->container() : nullptr;
    // Read before the move, while the current tab is still the one to be moved; a tab without a
    // canvas keeps its own text.
    const QString caption =
        canvas ? QString::fromUtf8(canvas->page().m_str_caption) : tabs->tabText(tabs->currentIndex());
    // The moved tab has no icon until the tabs are built again.
    if (move_shown_page(tabs, step, caption, QIcon()) < 0)
        return;
    // Gives the rows new types; the old ones still name the tab positions from before the move.
    rebuild();
    // The page order is stored from the tab order: the moved page is a
    // change that a later look at the pages' marks must still see.
    if (canvas)
        canvas->set_modified(true);
    m_form->set_modified(true);
}

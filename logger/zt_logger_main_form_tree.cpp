/*
 * Holds the row side of the data-monitoring form: taking in addresses dropped on a view's tree,
 * building the view tabs from the project's logger settings, and handling clicks and menu commands
 * on rows. A drop passes through dropEvent, take_dropped and add_address, which enters the address
 * in the view, prepares its channel and creates the row. Rows keep no link to their channel; the
 * address text in a row is read back and used to look the channel up again. Tabs are built in the
 * order of the project's view list, and prune_tabs relies on that by pairing tab i with view i.
 */
#include "logger/zt_logger_main_form_tree.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QToolBox>

#include "address/zt_dlg_dock_address_item.h"
#include "gui/framework/zt_gui_control.h"
#include "logger/zt_logger_addr.h"
#include "logger/zt_logger_export.h"
#include "logger/zt_logger_main_form.h"
#include "store/zt_project_store.h"

namespace {

QColor logger_tree_colour(zt_ulong value)
{
    // The number is read as 0xAARRGGBB, and this QColor constructor ignores the alpha byte:
    // 0x00FF0000 gives an opaque red, not an invisible one.
    return QColor(QRgb(value));
}

// A channel named after the part of its address's name between "(" and ")".
void logger_tree_alias(ZT_Settings_Logger_CH *ch, const ZT_Addr_Db &db)
{
    // Names are kept as UTF-8 bytes, so the text passes through QString and is encoded again.
    ch->m_str_alias = caption_from_name(QString::fromUtf8(db.m_str_comment)).toUtf8();
}

} // namespace

// --- the tree -------------------------------------------------------------------

CZT_Logger_Main_Form_Tree::CZT_Logger_Main_Form_Tree(CZT_Logger_Main_Form *form, const QString &guid,
                                                     QWidget *parent)
    : QTreeWidget(parent), m_str_guid(guid), m_form(form)
{
}

ZT_Addr CZT_Logger_Main_Form_Tree::address_of(const QTreeWidgetItem *item)
{
    // A null item gives a default address. The address column's text is the row's key and must
    // stay parseable; hiding the column does not remove the text.
    return item ? parse_addr_text(item->text(k_col_address).toLatin1()) : ZT_Addr();
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Logger_Main_Form_Tree::item_of_address(const ZT_Addr &addr)
{
    // Compares every row by its address text, so the result does not depend on row order. Rows of
    // another class are passed over.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(topLevelItem(i));
        if (u && address_of(u) == addr)
            return u;
    }
    return nullptr;
}

void CZT_Logger_Main_Form_Tree::fit_columns()
{
    for (int c = 0; c < columnCount(); ++c)
        resizeColumnToContents(c);
    // Has to follow the loop, which would otherwise replace the fixed width with the contents'
    // width.
    setColumnWidth(k_col_group, 120);
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Logger_Main_Form_Tree::add_address(const ZT_Addr &addr,
                                                                    ZT_Settings_Logger_View *view)
{
    ZT_Addr_Db *db = m_form->find_addr_db(addr);
    ZT_Settings_Logger *lg = m_form->logger();
    // The order of the tests matters: view->add_address changes the view and therefore runs last,
    // once the project entry, the view and the logger settings are known to exist. When it
    // refuses, no channel is created.
    if (!db || !view || !lg || !view->add_address(addr))
        return nullptr;
    // Channels are looked up by address, not by view. If another view already logs this address,
    // its channel is reused and the settings below overwrite the ones it had there.
    ZT_Settings_Logger_CH *ch = lg->get_or_add_channel(addr);
    if (m_form->keyboard_modifiers() & Qt::AltModifier)
        logger_tree_alias(ch, *db);
    ch->m_activ = 1;
    ch->m_filter_changed_only = 1;
    // Line style and time base are set as a pair chosen by data type: type 6 gets style 2 with
    // time base 0, type 9 gets style 1 with time base 1.
    if (db->m_data_typ == 1 || db->m_data_typ == 6 || db->m_data_typ == 14) {
        ch->m_line_style = 2;
        ch->m_filter_time_base = 0;
    } else {
        ch->m_line_style = 1;
        ch->m_filter_time_base = 1;
    }
    // The row is made from the address entry first; the channel's alias, check mark and colours
    // are then laid over it.
    auto *item = new CZT_Dlg_Dock_Address_Item_UG(this, k_addr_item_ug, db);
    m_form->apply_channel_to_item(item, ch);
    m_form->set_modified(true);
    return item;
}

void CZT_Logger_Main_Form_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    // Drops are taken only in the workbench, outside play mode, and from the address dock's tree.
    // When the enter event is not accepted, Qt sends this tree no move or drop events for that
    // drag.
    ZT_Logger_Host *host = m_form->host();
    if (!host->workbench() || host->play())
        return;
    if (host->is_address_tree(event->source()))
        event->acceptProposedAction();
}

void CZT_Logger_Main_Form_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    // Replaces the item view's own handling, which accepts only positions where its model can take
    // the data.
    event->acceptProposedAction();
}

bool CZT_Logger_Main_Form_Tree::take_dropped(const ZT_Addr &addr, ZT_Settings_Logger_View *view)
{
    // An address that already has a row is refreshed instead of added twice. This test comes
    // before the one for a full view, so dropping a known address on a full view is not counted as
    // refused.
    if (CZT_Dlg_Dock_Address_Item_UG *row = item_of_address(addr)) {
        row->sync_record(false, m_form->find_addr_db(addr));
        return true;
    }
    // The view's record holds no more: a further address would be lost
    // when the project is loaded again.
    if (view->is_full() && !view->contains_address(addr))
        return false;
    // The result is not passed on: false from this method stands for a full view alone, so an
    // address without a project entry does not enter the refused count.
    add_address(addr, view);
    return true;
}

void CZT_Logger_Main_Form_Tree::dropEvent(QDropEvent *event)
{
    ZT_Logger_Host *host = m_form->host();
    ZT_Project_Store *store = host->store();
    if (!host->workbench() || !store)
        return;
    setSortingEnabled(false);
    event->acceptProposedAction();
    ZT_Settings_Logger_View *view = m_form->current_view();
    // The addresses come from the dock's current selection; the event serves only to check where
    // the drag started.
    QTreeWidget *dock = host->address_tree();
    if (!view || !dock || !host->is_address_tree(event->source()))
        return;
    ZT_Addr_Tree &tree = store->m_addr_tree;
    const bool alt = m_form->keyboard_modifiers() & Qt::AltModifier;
    int refused = 0;
    for (QTreeWidgetItem *it : dock->selectedItems()) {
        if (it->type() == k_addr_item_hg) {
            auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(it);
            const ZT_Addr_HG *hg = h ? tree.find_addr_hg(h->m_hg) : nullptr;
            if (!hg)
                continue;
            // The addresses are copied out before any is added, so the adding loop no longer walks
            // the project's own lists.
            QVector<ZT_Addr> addrs;
            for (const ZT_Addr_MG &mg : hg->mg_list())
                for (const ZT_Addr_Db &db : mg.db_list())
                    addrs.append(db.address());
            // Each address is judged on its own. With room for 2 more and 5 new addresses in the
            // group, the first 2 go in and refused grows by 3.
            for (const ZT_Addr &a : addrs)
                refused += take_dropped(a, view) ? 0 : 1;
        } else if (it->type() == k_addr_item_mg) {
            auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(it);
            // The outer group is looked up before the inner one, and a selected row whose group is
            // no longer in the project is skipped.
            const ZT_Addr_MG *mg = m && tree.find_addr_hg(m->m_hg) ? tree.find_addr_mg(m->m_hg, m->m_mg) : nullptr;
            if (!mg)
                continue;
            QVector<ZT_Addr> addrs;
            for (const ZT_Addr_Db &db : mg->db_list())
                addrs.append(db.address());
            for (const ZT_Addr &a : addrs)
                refused += take_dropped(a, view) ? 0 : 1;
        } else if (it->type() == k_addr_item_ug) {
            auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(it);
            if (!u || !tree.find_addr_hg(u->m_hg) || !tree.find_addr_mg(u->m_hg, u->m_mg))
                continue;
            ZT_Addr_Db *db = tree.find_addr_db(u->m_hg, u->m_mg, u->m_ug);
            if (!db)
                continue;
            const ZT_Addr a = db->address();
            if (!take_dropped(a, view)) {
                ++refused;
                continue;
            }
            ZT_Settings_Logger_CH *ch = m_form->logger() ? m_form->logger()->find_channel(a) : nullptr;
            // add_address has already named a new channel when Alt is held; this step also renames
            // one whose row was there before. It applies to singly selected addresses only: those
            // dropped with a group take the name just when they are new.
            if (alt && ch) {
                logger_tree_alias(ch, *db);
                m_form->apply_channel_to_item(item_of_address(a), ch);
                m_form->set_modified(true);
            }
        }
    }
    fit_columns();
    setSortingEnabled(false);
    // One notice covers the whole drop, however many selected rows were affected.
    if (refused > 0)
        m_form->addresses_refused(refused);
}

void CZT_Logger_Main_Form::addresses_refused(int refused)
{
    show_notice(tr("Eine Ansicht nimmt höchstens %1 Adressen auf. %2 Adressen wurden nicht hinzugefügt.")
                    .arg(ZT_Settings_Logger_View::k_max_addresses)
                    .arg(refused));
}

// --- the form's tabs ------------------------------------------------------------

CZT_Logger_Main_Form_Tree *CZT_Logger_Main_Form::add_view_tab(const QByteArray &guid, const QByteArray &name)
{
    auto *tree = new CZT_Logger_Main_Form_Tree(this, QString::fromUtf8(guid), m_toolbox);
    tree->setObjectName(QString::fromUtf8(guid));
    const int index = m_toolbox->addItem(tree, QString::fromUtf8(name));
    m_toolbox->setCurrentIndex(index);
    tree->setColumnCount(CZT_Logger_Main_Form_Tree::k_columns);
    tree->setHeaderLabels({tr("Gruppe"), tr("Name"), tr("Wert"), tr("Datentyp"), tr("Lesen Init"),
                           tr("Lesen zyklisch"), tr("Adresse"), tr("Mithöradressen"), tr("Legende"), tr("Daten")});
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setAlternatingRowColors(true);
    tree->setAcceptDrops(true);
    // Leaves name, data type, address and legend visible. The operator window also loses type and
    // address, which leaves name and legend.
    for (int c : {0, 2, 4, 5, 7, 9})
        tree->setColumnHidden(c, true);
    if (m_host->operator_window()) {
        tree->setColumnHidden(CZT_Logger_Main_Form_Tree::k_col_type, true);
        tree->setColumnHidden(CZT_Logger_Main_Form_Tree::k_col_address, true);
    }
    // The slots work on the current tab instead of asking which tree sent the signal; the tool box
    // shows one page at a time, so that is the tree being clicked.
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            &CZT_Logger_Main_Form::slot_tree_customContextMenuRequested);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CZT_Logger_Main_Form::slot_tree_itemDoubleClicked);
    connect(tree, &QTreeWidget::itemClicked, this, &CZT_Logger_Main_Form::slot_tree_itemClicked);
    tree->setSortingEnabled(false);
    return tree;
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Logger_Main_Form::add_channel_item(CZT_Logger_Main_Form_Tree *tree,
                                                                    ZT_Settings_Logger_CH *ch)
{
    if (!tree || !ch)
        return nullptr;
    // An address without a channel or project entry gets no row but stays in the view, so a row's
    // number need not equal the address's position in the view's list.
    ZT_Addr_Db *db = find_addr_db(ch->m_addr);
    if (!db)
        return nullptr;
    auto *item = new CZT_Dlg_Dock_Address_Item_UG(tree, k_addr_item_ug, db);
    apply_channel_to_item(item, ch);
    return item;
}

void CZT_Logger_Main_Form::apply_channel_to_item(QTreeWidgetItem *item, const ZT_Settings_Logger_CH *ch)
{
    if (!item || !ch)
        return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Setting the check state from code does not emit itemClicked, so slot_tree_itemClicked does
    // not run from here.
    item->setCheckState(CZT_Logger_Main_Form_Tree::k_col_name, ch->m_show != 0 ? Qt::Checked : Qt::Unchecked);
    item->setText(CZT_Logger_Main_Form_Tree::k_col_legend, QString());
    // An alias takes precedence in the name column; without one the row's own sync_record
    // refreshes the row.
    if (!ch->m_str_alias.isEmpty())
        item->setText(CZT_Logger_Main_Form_Tree::k_col_name, QString::fromUtf8(ch->m_str_alias));
    else if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(item))
        u->sync_record(false);
    item->setBackground(CZT_Logger_Main_Form_Tree::k_col_legend,
                        QBrush(logger_tree_colour(ch->m_line_color_bg), Qt::SolidPattern));
    item->setForeground(CZT_Logger_Main_Form_Tree::k_col_legend,
                        QBrush(logger_tree_colour(ch->m_line_color_fg), Qt::SolidPattern));
}

CZT_Logger_Main_Form_Tree *CZT_Logger_Main_Form::current_tree() const
{
    // Null when there is no tab, since the cast passes a null widget through.
    return dynamic_cast<CZT_Logger_Main_Form_Tree *>(m_toolbox->currentWidget());
}

CZT_Logger_Main_Form_Tree *CZT_Logger_Main_Form::tree_at(int index) const
{
    return dynamic_cast<CZT_Logger_Main_Form_Tree *>(m_toolbox->widget(index));
}

void CZT_Logger_Main_Form::rebuild_tabs()
{
    // The graphs belong to the old tabs' addresses.
    m_live_graphs.clear();
    // Raised while tabs come and go, because each removal or addition can change the tool box's
    // current tab.
    m_rebuilding = true;
    while (m_toolbox->count() > 0) {
        QWidget *w = m_toolbox->widget(0);
        m_toolbox->removeItem(0);
        // QToolBox::removeItem only detaches the page, so the tree must be deleted here or it
        // would live on as a child widget.
        delete w;
    }
    if (ZT_Settings_Logger *lg = logger()) {
        for (const ZT_Settings_Logger_View &v : lg->m_list_view) {
            CZT_Logger_Main_Form_Tree *tree = add_view_tab(v.m_str_guid, v.m_str_name);
            for (const ZT_Addr &a : v.m_list_addr)
                add_channel_item(tree, lg->find_channel(a));
        }
    }
    for (int i = 0; i < m_toolbox->count(); ++i) {
        tree_at(i)->fit_columns();
        tree_at(i)->setSortingEnabled(false);
    }
    // Lowered before the first tab is chosen, so that this change is not taken for part of the
    // rebuild. After three views tab 2 is current and the index changes to 0; after one view it is
    // 0 already and no change is signalled.
    m_rebuilding = false;
    // The first tab becomes current; when that changes the tab, it is drawn.
    if (m_toolbox->count() > 0)
        m_toolbox->setCurrentIndex(0);
}

void CZT_Logger_Main_Form::prune_tabs()
{
    ZT_Settings_Logger *lg = logger();
    if (!lg)
        return;
    for (int i = 0; i < m_toolbox->count() && i < lg->m_list_view.size(); ++i) {
        CZT_Logger_Main_Form_Tree *tree = tree_at(i);
        // Runs from the last row to the first because taking a row moves the later ones up: after
        // row 1 is taken, the former row 2 is row 1 and a forward loop would skip it. The taken
        // row belongs to the caller, hence the delete.
        for (int r = tree->topLevelItemCount() - 1; r >= 0; --r)
            if (!lg->m_list_view[i].contains_address(CZT_Logger_Main_Form_Tree::address_of(tree->topLevelItem(r))))
                delete tree->takeTopLevelItem(r);
    }
}

// --- rows: click, double click, menu ----------------------------------------------

void CZT_Logger_Main_Form::slot_tree_itemClicked(QTreeWidgetItem *item, int column)
{
    ZT_Settings_Logger *lg = logger();
    if (!item || !current_tree() || !current_view() || !lg)
        return;
    const ZT_Addr a = CZT_Logger_Main_Form_Tree::address_of(item);
    ZT_Settings_Logger_CH *ch = lg->find_channel(a);
    if (!ch)
        return;
    // Any column selects the address in the workbench; only the name column, which holds the check
    // box, goes on from here.
    if (!a.is_null() && m_host->workbench())
        m_host->select_address(a);
    if (column != CZT_Logger_Main_Form_Tree::k_col_name)
        return;
    const int show = item->checkState(CZT_Logger_Main_Form_Tree::k_col_name) == Qt::Checked ? 1 : 0;
    // Qt toggles the box before it reports the click, so the state read is the new one. A click on
    // the name text leaves the box alone: checked with m_show 1 gives no change, and neither the
    // modified mark nor the plot is touched.
    const bool changed = (show != 0) != (ch->m_show != 0);
    ch->m_show = show;
    if (changed) {
        set_modified(true);
        render_view();
    }
}

void CZT_Logger_Main_Form::slot_tree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    (void)item;
    (void)column;
    if (m_host->play())
        return;
    CZT_Logger_Main_Form_Tree *tree = current_tree();
    if (tree && tree->currentItem())
        edit_channel(CZT_Logger_Main_Form_Tree::address_of(tree->currentItem()));
}

void CZT_Logger_Main_Form::edit_channel(const ZT_Addr &addr)
{
    ZT_Settings_Logger *lg = logger();
    ZT_Settings_Logger_CH *ch = lg ? lg->find_channel(addr) : nullptr;
    if (!ch)
        return;
    m_dlg_addr->sync_record(ch, false);
    // Cancelling ends here, without an upload, a modified mark or a redraw.
    if (run_dialog(m_dlg_addr) != QDialog::Accepted)
        return;
    apply_settings(true);
    set_modified(true);
    redraw();
}

CZT_Logger_Export *CZT_Logger_Main_Form::export_dialog()
{
    if (!m_dlg_export)
        m_dlg_export = new CZT_Logger_Export(this);
    return m_dlg_export;
}

void CZT_Logger_Main_Form::slot_tree_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    CZT_Logger_Main_Form_Tree *tree = current_tree();
    QTreeWidgetItem *row = tree ? tree->currentItem() : nullptr;
    const bool edit = !m_host->play();
    QMenu menu(this);
    const QIcon pen(QStringLiteral(":/images/icons/edit.png"));
    // The code stored in the action is what run_menu returns and the switch tests; -1 for a
    // dismissed menu falls through to default.
    auto add = [&](const QIcon &icon, const QString &text, int code, bool enabled) {
        QAction *a = menu.addAction(icon, text);
        a->setData(code);
        a->setEnabled(enabled);
    };
    add(pen, tr("Eigenschaften"), 2, row && edit);
    add(pen, tr("Automatische Farben"), 3, row && edit);
    add(pen, tr("Ansicht Name ändern"), 4, tree && edit);
    add(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"), 5, row && edit);
    menu.addSeparator();
    add(QIcon(QStringLiteral(":/images/icons/disk_1.png")), tr("Daten Export"), 6, true);
    const int code = run_menu(&menu);
    switch (code) {
    case 2:
        if (row)
            edit_channel(CZT_Logger_Main_Form_Tree::address_of(row));
        break;
    case 3:
        m_dlg_addr->set_auto_colours();
        set_modified(true);
        redraw();
        break;
    case 4: {
        if (!tree)
            break;
        QString name = m_toolbox->itemText(m_toolbox->currentIndex());
        // A cancelled box or an empty name leaves both the view and the tab text as they were.
        if (!ask_text(tr("Name"), tr("Name:"), &name) || name.isEmpty())
            break;
        if (ZT_Settings_Logger_View *view = current_view()) {
            view->m_str_name = name.toUtf8();
            set_modified(true);
        }
        m_toolbox->setItemText(m_toolbox->currentIndex(), name);
        break;
    }
    case 5: {
        ZT_Settings_Logger *lg = logger();
        if (!tree || !lg)
            break;
        // The list is a copy, so deleting rows, which also removes them from the tree, does not
        // disturb the loop. The address must be taken from a row before the row is deleted.
        const QList<QTreeWidgetItem *> rows = tree->selectedItems();
        for (QTreeWidgetItem *r : rows) {
            lg->remove_address(CZT_Logger_Main_Form_Tree::address_of(r));
            delete r;
        }
        // The addresses left every view: their rows leave the other tabs too.
        prune_tabs();
        set_modified(true);
        redraw();
        break;
    }
    case 6:
        if (row) {
            CZT_Logger_Export *dlg = export_dialog();
            dlg->set_address(CZT_Logger_Main_Form_Tree::address_of(row));
            dlg->show_and_refresh();
        }
        break;
    default:
        break;
    }
}

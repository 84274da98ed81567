// The address dock's commands: both menus as row tables, and the commands
// they and the window's edit commands run.
#include <QApplication>
#include <QHeaderView>
#include <QClipboard>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <memory>

#include "address/zt_address_host.h"
#include "address/zt_dlg_address_add.h"
#include "address/zt_dlg_address_properties_group.h"
#include "address/zt_dlg_address_properties_ug.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_sendvalue.h"
#include "settings_records/zt_settings_knx.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_dock_address.h"

namespace {

constexpr const char k_dock_box_title[] = "tarnovalis";
constexpr const char k_dock_help_page[] = "data_html/zt_forgel/zt-forgel-adressen.html";

} // namespace

// One menu entry. text null: a separator; code k_row_submenu: the entries
// up to the next When::submenu_end go into a submenu of that text. A
// row without a command is shown disabled.
struct ZT_Dock_Menu_Row {
    // Decides whether the entry appears at all. The first_ values look at the type of the first
    // selected row only, whatever else is selected.
    enum class When { always, first_ug, first_hg, first_mg, selection, submenu_end };
    // Decides whether a visible entry can be chosen. The offline values require that host().play()
    // is false, while connected asks host().connected() instead.
    enum class Enabled { always, connected, offline, offline_listen, offline_selection };
    When when;
    const char *text;
    const char *icon;
    // Travels through the menu as the action's data. Command codes must not be negative, since the
    // callers of exec_menu take a negative result as no choice.
    int code;
    Enabled enabled;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and get the
    // dock as their argument.
    void (*run)(CZT_Dlg_Dock_Address &dock);
};

namespace {

using Row_When = ZT_Dock_Menu_Row::When;
using Row_Enabled = ZT_Dock_Menu_Row::Enabled;

// Negative, so it cannot meet a command code; 0 would not do, being the code of k_dock_add_hg.
constexpr int k_row_submenu = -1;

// The order here is the order in the menu. The texts are only marked for translation and are
// translated each time the menu is filled, so the context name must match the one in fill_menu.
// The sub-group entry stands twice with the same code, once for a middle group and once for a
// sub-group as first selected row; no selection shows both.
const ZT_Dock_Menu_Row k_dock_context_rows[] = {
    {Row_When::first_ug, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Wert senden"),
     ":/images/icons/project_to_control.png", k_dock_cmd_send_value, Row_Enabled::connected,
     [](CZT_Dlg_Dock_Address &d) { d.slot_send_value(); }},
    {Row_When::first_ug, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Wert lesen"),
     ":/images/icons/project_from_control.png", k_dock_cmd_read_value, Row_Enabled::connected,
     [](CZT_Dlg_Dock_Address &d) { d.slot_read_value(); }},
    {Row_When::first_ug, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Wert kopieren"),
     ":/images/icons/project_from_control.png", k_dock_cmd_copy_value, Row_Enabled::always,
     [](CZT_Dlg_Dock_Address &d) { d.slot_copy_value(); }},
    {Row_When::first_ug, nullptr, nullptr, 0, Row_Enabled::always, nullptr},
    {Row_When::first_hg, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Mittelgruppe hinzufügen"),
     ":/images/icons/Neu.png", k_dock_cmd_add_mg, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.add_groups(k_addr_item_mg); }},
    {Row_When::first_mg, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Untergruppe hinzufügen"),
     ":/images/icons/Neu.png", k_dock_cmd_add_ug, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.add_groups(k_addr_item_ug); }},
    {Row_When::first_ug, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Untergruppe hinzufügen"),
     ":/images/icons/Neu.png", k_dock_cmd_add_ug, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.add_groups(k_addr_item_ug); }},
    {Row_When::always, nullptr, nullptr, 0, Row_Enabled::always, nullptr},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Adressen kopieren"),
     ":/images/icons/edit_copy.png", k_dock_cmd_copy_address, Row_Enabled::always,
     [](CZT_Dlg_Dock_Address &d) { d.slot_copy_address(); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Als Mithöradressen einfügen"),
     ":/images/icons/edit_paste.png", k_dock_cmd_paste_listen, Row_Enabled::offline_listen,
     [](CZT_Dlg_Dock_Address &d) { d.slot_paste_address(); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Adresse Löschen"), ":/images/icons/cancel.png",
     k_dock_cmd_delete, Row_Enabled::offline, [](CZT_Dlg_Dock_Address &d) { d.slot_delete(); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Mithöradressen Löschen"),
     ":/images/icons/cancel.png", k_dock_cmd_clear_listen, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.slot_clear_listen(); }},
    {Row_When::selection, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Eigenschaften"), ":/images/icons/zahnrad.png",
     k_dock_cmd_properties, Row_Enabled::offline, [](CZT_Dlg_Dock_Address &d) { d.slot_address_properties(); }},
    {Row_When::first_ug, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Suchen"), ":/images/icons/suchen.png",
     k_dock_cmd_search, Row_Enabled::always, [](CZT_Dlg_Dock_Address &d) { d.host().edit_find(); }},
};

// The submenu is written flat: the rows between the k_row_submenu row and the submenu_end row
// belong to it. A new entry for the main level goes before the first or after the second.
const ZT_Dock_Menu_Row k_dock_add_rows[] = {
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Neue Hauptgruppe"), ":/images/icons/Neu.png",
     k_dock_add_hg, Row_Enabled::offline, [](CZT_Dlg_Dock_Address &d) { d.add_groups(k_addr_item_hg); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Import/Export"), nullptr, k_row_submenu,
     Row_Enabled::always, nullptr},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Adressen importieren (ESF)"),
     ":/images/icons/pfeil_links.png", k_dock_add_esf_import, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.slot_esf_import(); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Adressen importieren (ZTA)"),
     ":/images/icons/pfeil_links.png", k_dock_add_zta_import, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.slot_csv_import(); }},
    {Row_When::always, nullptr, nullptr, 0, Row_Enabled::always, nullptr},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Alle Adressen exportieren (ZTA)"),
     ":/images/icons/pfeil_rechts.png", k_dock_add_export_all, Row_Enabled::offline,
     [](CZT_Dlg_Dock_Address &d) { d.slot_csv_export(false); }},
    {Row_When::always, QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Address", "Ausgewählte Adressen exportieren (ZTA)"),
     ":/images/icons/pfeil_rechts.png", k_dock_add_export_selected, Row_Enabled::offline_selection,
     [](CZT_Dlg_Dock_Address &d) { d.slot_csv_export(true); }},
    {Row_When::submenu_end, nullptr, nullptr, 0, Row_Enabled::always, nullptr},
};

// Both counts are taken from the arrays, so a row can be added to a table without touching a
// number.
constexpr int k_dock_context_count = int(sizeof(k_dock_context_rows) / sizeof(k_dock_context_rows[0]));
constexpr int k_dock_add_count = int(sizeof(k_dock_add_rows) / sizeof(k_dock_add_rows[0]));

// Sub-group rows only, in selection order.
QList<CZT_Dlg_Dock_Address_Item_UG *> dock_ug_items(const QList<QTreeWidgetItem *> &items)
{
    QList<CZT_Dlg_Dock_Address_Item_UG *> out;
    // Group rows fail the cast and are left out; the addresses below a selected group are not
    // added in its place.
    for (QTreeWidgetItem *i : items)
        if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(i))
            out.append(u);
    return out;
}

void dock_set_clipboard(const QString &text)
{
    QClipboard *cb = QApplication::clipboard();
    cb->clear();
    cb->setText(text);
}

} // namespace

QList<QTreeWidgetItem *> CZT_Dlg_Dock_Address::selection() const
{
    return m_tree->selectedItems();
}

bool CZT_Dlg_Dock_Address::tree_has_focus() const
{
    // The tree itself must hold the focus. While a row's in-place editor or the find field is
    // active this is false, so the edit commands do not act on the rows then.
    return QApplication::focusWidget() == m_tree;
}

// --- menus --------------------------------------------------------------------

bool CZT_Dlg_Dock_Address::row_shown(const ZT_Dock_Menu_Row &row) const
{
    const QList<QTreeWidgetItem *> sel = selection();
    // -1 stands for an empty selection, which leaves the rows bound to a first row's type hidden.
    const int first = sel.isEmpty() ? -1 : sel.first()->type();
    switch (row.when) {
    case Row_When::always:
    case Row_When::submenu_end:
        return true;
    case Row_When::first_ug:
        return first == k_addr_item_ug;
    case Row_When::first_hg:
        return first == k_addr_item_hg;
    case Row_When::first_mg:
        return first == k_addr_item_mg;
    case Row_When::selection:
        return !sel.isEmpty();
    }
    return false;
}

bool CZT_Dlg_Dock_Address::row_enabled(const ZT_Dock_Menu_Row &row) const
{
    if (row.code == k_row_submenu)
        return true;
    // Covers rows with a text but no command: they are visible but cannot be chosen.
    if (!row.run)
        return false;
    const bool online = host().play();
    switch (row.enabled) {
    case Row_Enabled::always:
        return true;
    case Row_Enabled::connected:
        return host().connected();
    case Row_Enabled::offline:
        return !online;
    // The texts come from slot_copy_address, so the paste entry stays grey until sub-groups have
    // been copied as listening addresses.
    case Row_Enabled::offline_listen:
        return !online && !m_list_copy_listen.isEmpty();
    case Row_Enabled::offline_selection:
        return !online && !selection().isEmpty();
    }
    return false;
}

void CZT_Dlg_Dock_Address::fill_menu(QMenu *menu, const ZT_Dock_Menu_Row *rows, int count)
{
    // Entries go to target, which is either the menu or the open submenu. In the "+" menu the new
    // main group goes to the menu, the four import and export entries with their separator go to
    // the submenu, and the end row switches back.
    QMenu *target = menu;
    for (int i = 0; i < count; ++i) {
        const ZT_Dock_Menu_Row &row = rows[i];
        // Handled before the other tests because this row has no text and would otherwise become a
        // separator.
        if (row.when == Row_When::submenu_end) {
            target = menu;
            continue;
        }
        if (!row_shown(row))
            continue;
        if (!row.text) {
            target->addSeparator();
            continue;
        }
        const QString text = QCoreApplication::translate("CZT_Dlg_Dock_Address", row.text);
        if (row.code == k_row_submenu) {
            // The submenu hangs on menu and not on target, so submenus are one level deep; a
            // second one opened before the end row would stand beside the first.
            target = menu->addMenu(text);
            continue;
        }
        QAction *a = target->addAction(QIcon(QLatin1String(row.icon)), text);
        // The code is the only link from the action back to its table row; exec_menu reads it
        // after the choice.
        a->setData(row.code);
        a->setEnabled(row_enabled(row));
    }
}

void CZT_Dlg_Dock_Address::fill_context_menu(QMenu *menu)
{
    fill_menu(menu, k_dock_context_rows, k_dock_context_count);
}

void CZT_Dlg_Dock_Address::fill_add_menu(QMenu *menu)
{
    fill_menu(menu, k_dock_add_rows, k_dock_add_count);
}

int CZT_Dlg_Dock_Address::exec_menu(void (CZT_Dlg_Dock_Address::*fill)(QMenu *))
{
    // The menu lives on the stack and takes its actions with it when the function ends, so what
    // leaves here is a number and not an action.
    QMenu menu(this);
    (this->*fill)(&menu);
    // Blocks until the menu closes, while timers and other events keep running; the dock's state
    // may differ afterwards from what the entries showed.
    QAction *chosen = menu.exec(QCursor::pos());
    // The validity test matters because toInt() on missing data gives 0, which is the code of
    // k_dock_add_hg. A menu closed without a choice returns -1.
    return chosen && chosen->data().isValid() ? chosen->data().toInt() : -1;
}

void CZT_Dlg_Dock_Address::run_command(const ZT_Dock_Menu_Row *rows, int count, int code)
{
    // Visibility and state are tested again here, since they may have changed while the menu was
    // open and since the public run functions accept a code without any menu. The text test keeps
    // out separators, whose code 0 equals k_dock_add_hg. The first row that passes runs, and a
    // code with no such row does nothing.
    for (int i = 0; i < count; ++i)
        if (rows[i].text && rows[i].code == code && rows[i].run && row_shown(rows[i]) && row_enabled(rows[i])) {
            rows[i].run(*this);
            return;
        }
}

void CZT_Dlg_Dock_Address::run_context_command(int code)
{
    run_command(k_dock_context_rows, k_dock_context_count, code);
}

void CZT_Dlg_Dock_Address::run_add_command(int code)
{
    run_command(k_dock_add_rows, k_dock_add_count, code);
}

void CZT_Dlg_Dock_Address::slot_tree_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    // Forgets the addresses kept by slot_copy. The listening texts in m_list_copy_listen must
    // stay, because an entry of this very menu pastes them.
    m_list_copy.clear();
    const int code = exec_menu(&CZT_Dlg_Dock_Address::fill_context_menu);
    if (code >= 0)
        run_context_command(code);
}

void CZT_Dlg_Dock_Address::slot_tree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    // Qt emits this signal before it tries to open the in-place editor, so taking the flag away
    // here leaves the double click to the properties dialog.
    if (item)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    slot_address_properties();
    m_list_copy.clear();
}

void CZT_Dlg_Dock_Address::on_m_toolButton_add_hg_clicked()
{
    // Connected by its name when setupUi runs; renaming the slot or the button cuts the connection
    // without a compile error.
    const int code = exec_menu(&CZT_Dlg_Dock_Address::fill_add_menu);
    if (code >= 0)
        run_add_command(code);
}

void CZT_Dlg_Dock_Address::on_m_toolButton_remove_clicked()
{
    // The tree must still hold the focus after the click, as slot_delete does nothing without it.
    slot_delete();
}

// --- groups ---------------------------------------------------------------

void CZT_Dlg_Dock_Address::add_groups(int level)
{
    std::unique_ptr<CZT_Dlg_Address_Add> dlg;
    // Any level other than main or middle group ends up with the sub-group dialog.
    if (level == k_addr_item_hg)
        dlg.reset(new CZT_Dlg_Address_Add_HG(this));
    else if (level == k_addr_item_mg)
        dlg.reset(new CZT_Dlg_Address_Add_MG(this));
    else
        dlg.reset(new CZT_Dlg_Address_Add_UG(this));
    // The dialog gets the dock as its argument and no result but the return code is read here: 0
    // leaves the mark and the title alone.
    if (dlg->exec()) {
        set_modified(true);
        addresses_changed();
    }
}

void CZT_Dlg_Dock_Address::slot_add_address()
{
    CZT_Dlg_Address_Properties_HG dlg(this);
    if (dlg.exec())
        set_modified(true);
}

void CZT_Dlg_Dock_Address::slot_address_properties()
{
    // Goes by the current item, while the menu entry is shown by the selection; the two can
    // differ, so a missing current item is tested here. In play mode nothing opens.
    const QTreeWidgetItem *cur = m_tree->currentItem();
    if (host().play() || !cur)
        return;
    std::unique_ptr<CZT_Dlg_Address_Properties_Group> dlg;
    if (cur->type() == k_addr_item_hg)
        dlg.reset(new CZT_Dlg_Address_Properties_HG(this));
    else if (cur->type() == k_addr_item_mg)
        dlg.reset(new CZT_Dlg_Address_Properties_MG(this));
    // Groups get a dialog made for this one call, which marks the addresses when accepted.
    // Sub-groups use the dialog created with the dock, and no mark is set here for them.
    if (dlg) {
        if (dlg->exec())
            set_modified(true);
    } else if (cur->type() == k_addr_item_ug) {
        m_dlg_properties_ug->show_for_selection();
    }
}

// --- edit commands ----------------------------------------------------------

bool CZT_Dlg_Dock_Address::slot_delete()
{
    // False tells the caller that the command was not for this dock. Once the tree has the focus
    // the answer is true, even if play mode, an empty selection or a refused question leaves
    // everything as it was.
    if (!tree_has_focus())
        return false;
    if (host().play())
        return true;
    const QList<QTreeWidgetItem *> sel = selection();
    if (sel.isEmpty())
        return true;
    if (QMessageBox::question(this, QLatin1String(k_dock_box_title), tr("Variable wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return true;
    set_modified(true);
    // Rows are taken by their numbers: a row deleted with its group is
    // then no longer found and skipped.
    struct Picked {
        // Tells the levels apart, since the unused parts of addr are 0 and 0 can also be a real
        // group number.
        int type;
        ZT_Addr addr;
    };
    // Filled completely before anything is deleted: deleting a group row also deletes its child
    // rows, and their pointers in sel would then dangle.
    QList<Picked> picked;
    for (QTreeWidgetItem *i : sel) {
        if (auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(i))
            picked.append({k_addr_item_hg, ZT_Addr(h->m_hg, 0, 0)});
        else if (auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(i))
            picked.append({k_addr_item_mg, ZT_Addr(m->m_hg, m->m_mg, 0)});
        else if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(i))
            picked.append({k_addr_item_ug, ZT_Addr(u->m_hg, u->m_mg, u->m_ug)});
    }
    ZT_Project_Store *s = store();
    bool deleted = false;
    // With main group 1 and address 1/2/3 both selected and the group first, the first pass
    // removes the group with all its rows; the second finds no row for 1/2/3 and goes on.
    for (const Picked &p : picked) {
        QTreeWidgetItem *item = nullptr;
        if (p.type == k_addr_item_hg) {
            item = find_hg_item(m_tree, p.addr.hg);
            // The record is removed before the row. Without a store only the row goes.
            if (item && s)
                s->m_addr_tree.remove_addr_hg(p.addr.hg);
        } else if (p.type == k_addr_item_mg) {
            item = find_mg_item(m_tree, p.addr.hg, p.addr.mg);
            if (item && s)
                s->m_addr_tree.remove_addr_mg(p.addr.hg, p.addr.mg);
        } else {
            item = find_item(p.addr);
            if (item && s)
                s->m_addr_tree.remove_addr_db(p.addr);
        }
        if (!item)
            continue;
        // Deleting the item also takes it out of the tree, together with its children.
        delete item;
        deleted = true;
    }
    if (deleted)
        addresses_changed();
    // The copied addresses may be among those just removed, so slot_paste starts again from
    // nothing.
    m_list_copy.clear();
    return true;
}

bool CZT_Dlg_Dock_Address::slot_copy()
{
    if (!tree_has_focus())
        return false;
    // Each copy replaces the last one, so copying with no sub-group selected empties the list. The
    // system clipboard is not touched.
    m_list_copy.clear();
    for (CZT_Dlg_Dock_Address_Item_UG *u : dock_ug_items(selection()))
        m_list_copy.append(ZT_Addr(u->m_hg, u->m_mg, u->m_ug));
    return true;
}

bool CZT_Dlg_Dock_Address::slot_cut()
{
    return tree_has_focus();
}

bool CZT_Dlg_Dock_Address::slot_paste()
{
    if (!tree_has_focus())
        return false;
    if (m_list_copy.isEmpty())
        return true;
    set_modified(true);
    // The fallback target is the middle group that the first copied address came from. It holds
    // when the current row is a main group or when there is none.
    QTreeWidgetItem *first = find_item(m_list_copy.first());
    QTreeWidgetItem *target = first ? first->parent() : nullptr;
    if (QTreeWidgetItem *cur = m_tree->currentItem()) {
        // A current sub-group means its middle group, and a current middle group means itself.
        if (cur->type() == k_addr_item_ug)
            target = cur->parent();
        else if (cur->type() == k_addr_item_mg)
            target = cur;
    }
    auto *t = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(target);
    ZT_Project_Store *s = store();
    if (!t || !s)
        return true;
    // Numbering starts one above the highest sub-group shown in the target: rows 1, 2 and 7 give
    // 8, and an empty group gives 0. Gaps below are not filled.
    uint32_t n = 0;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(t->child(i)))
            n = qMax(n, uint32_t(u->m_ug) + 1);
    ZT_Addr_Tree &tree = s->m_addr_tree;
    for (const ZT_Addr &a : m_list_copy) {
        const ZT_Addr_Db *src = tree.find_addr_db(a);
        if (!src)
            return true;
        // Work is done on a copy, so giving it the new number leaves the source address in place.
        ZT_Addr_Db copy(*src);
        // The store is asked as well, because it decides whether a number is free; a record
        // without a row would otherwise be overwritten.
        while (tree.find_addr_db(t->m_hg, t->m_mg, int(n)))
            ++n;
        copy.set_address(t->m_hg, t->m_mg, int(n));
        ZT_Addr_Db *stored = tree.add_or_update_addr_db(copy);
        // The row is built from the stored record, not from copy, which ends with this pass of the
        // loop. Passing t as parent puts the row into the tree.
        new CZT_Dlg_Dock_Address_Item_UG(t, k_addr_item_ug, stored, m_tree);
        ++n;
    }
    // Puts the new rows in the order the header shows, within this middle group only.
    if (m_tree->isSortingEnabled())
        t->sortChildren(m_tree->sortColumn(), m_tree->header()->sortIndicatorOrder());
    addresses_changed();
    return true;
}

// --- listening addresses ----------------------------------------------------

void CZT_Dlg_Dock_Address::slot_copy_address()
{
    // The list and the clipboard get the same texts, such as "1/2/3", one per line on the
    // clipboard. slot_paste_address reads the list, so text copied elsewhere has no effect on it.
    m_list_copy_listen.clear();
    for (CZT_Dlg_Dock_Address_Item_UG *u : dock_ug_items(selection()))
        m_list_copy_listen.append(QStringLiteral("%1/%2/%3").arg(u->m_hg).arg(u->m_mg).arg(u->m_ug));
    dock_set_clipboard(m_list_copy_listen.join(QLatin1Char('\n')));
}

void CZT_Dlg_Dock_Address::slot_paste_address()
{
    if (m_list_copy_listen.isEmpty())
        return;
    set_modified(true);
    const QList<QTreeWidgetItem *> sel = selection();
    ZT_Project_Store *s = store();
    for (int i = 0; i < sel.size() && s; ++i) {
        // The index pairs rows with copied texts, so a group row ends the loop rather than
        // shifting the pairs behind it.
        auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(sel.at(i));
        if (!u)
            break;
        // One copied address goes to every selected sub-group. Several are paired in order: with
        // two copied and three rows selected, rows 0 and 1 get entries 0 and 1, and the third gets
        // none.
        if (m_list_copy_listen.size() > 1 && i >= m_list_copy_listen.size())
            break;
        const QString &entry = m_list_copy_listen.at(m_list_copy_listen.size() == 1 ? 0 : i);
        ZT_Addr_Db *db = s->m_addr_tree.find_addr_db(u->m_hg, u->m_mg, u->m_ug);
        if (!db)
            break;
        // A project keeps at most 16 listening addresses per address.
        if (db->listen_addresses().size() >= k_dock_listen_max) {
            // A full address ends the whole paste; rows handled before it keep what they were
            // given.
            QMessageBox::information(this, QLatin1String(k_dock_box_title),
                                     tr("Höchstens 16 Mithöradressen je Adresse."), QMessageBox::Ok);
            break;
        }
        db->add_listen_address(parse_addr_text(entry.toLatin1()));
        // The record has changed first, and the row is then refreshed from it; false is the
        // direction from record to row.
        u->sync_record(false, db);
    }
    addresses_changed();
}

void CZT_Dlg_Dock_Address::slot_clear_listen()
{
    ZT_Project_Store *s = store();
    for (QTreeWidgetItem *i : selection()) {
        auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(i);
        if (!u)
            break;
        if (ZT_Addr_Db *db = s ? s->m_addr_tree.find_addr_db(u->m_hg, u->m_mg, u->m_ug) : nullptr) {
            // Same order as in slot_paste_address: the record is emptied, then the row is
            // refreshed from it.
            db->clear_listen_addresses();
            u->sync_record(false, db);
        }
    }
    set_modified(true);
}

// --- values -----------------------------------------------------------------

void CZT_Dlg_Dock_Address::slot_copy_value()
{
    // Copies the text as the row shows it, with its rounding and padding, from the current row and
    // not from the whole selection.
    if (QTreeWidgetItem *cur = m_tree->currentItem())
        dock_set_clipboard(cur->text(2));
}

void CZT_Dlg_Dock_Address::slot_read_value()
{
    ZT_Project_Store *s = store();
    if (!s)
        return;
    for (QTreeWidgetItem *i : selection()) {
        const ZT_Addr_Db *db = find_db(i);
        // Group rows have no record and are passed over, so a mixed selection still reads all its
        // sub-groups.
        if (!db)
            continue;
        ZT_Addr_Tgm tgm;
        // Cleared first so that the fields not set below hold no leftovers.
        tgm.clear();
        tgm.m_module_src = 4;
        tgm.m_module_dst = 2;
        tgm.m_cmd = ZT_TGM_CMD_READ;
        tgm.m_addr_sender = s->m_settings_knx.m_addr_src;
        tgm.m_addr_group = db->address();
        tgm.m_data_typ = 1;
        tgm.m_data_length = 1;
        tgm.m_data[0] = 0;
        // One telegram goes out per address and nothing waits for an answer here; a value that
        // arrives reaches the row through on_telegram.
        host().send_netvar(tgm);
    }
}

void CZT_Dlg_Dock_Address::slot_send_value()
{
    // Changed addresses are uploaded before the value dialog opens. A failed upload keeps the
    // mark, so the next call tries again, but the dialog still opens.
    if (m_modified) {
        sync_tree(true);
        // The mark stays while the addresses did not all go out.
        if (host().upload_addresses())
            set_modified(false);
    }
    // Only the first selected sub-group with a record is used; group rows before it are skipped.
    for (QTreeWidgetItem *i : selection()) {
        if (const ZT_Addr_Db *db = find_db(i)) {
            // The dialog is shown without blocking, so it gets its own copy of the record and does
            // not depend on the one in the store. The form is refreshed last, from that copy.
            m_dlg_send_value->m_addr_db = *db;
            m_dlg_send_value->show();
            m_dlg_send_value->update_form();
            return;
        }
    }
}

// --- search and help --------------------------------------------------------

void CZT_Dlg_Dock_Address::on_pushButton_Search_clicked()
{
    const QString text = m_ui->m_lineEdit_find->text().trimmed();
    // Blank input leaves the present selection alone.
    if (text.isEmpty())
        return;
    m_tree->clearSelection();
    // An address is tried before a text. Input such as "1/2/3" selects that row, and if there is
    // none the selection stays empty without a text search. Input that parses to the null address
    // is searched as text.
    const ZT_Addr a = parse_addr_text(text.toUtf8());
    if (!a.is_null()) {
        select_address(a);
        return;
    }
    // Searches column 1 on all three levels for the text anywhere in it, ignoring case, which is
    // Qt's default for this match.
    for (QTreeWidgetItem *item : m_tree->findItems(text, Qt::MatchContains | Qt::MatchRecursive, 1)) {
        item->setExpanded(true);
        item->setSelected(true);
        m_tree->expandItem(item);
        // Runs for each hit in turn, so the view ends at the last one while all stay selected.
        m_tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
}

void CZT_Dlg_Dock_Address::on_m_lineEdit_find_returnPressed()
{
    on_pushButton_Search_clicked();
}

void CZT_Dlg_Dock_Address::slot_search()
{
    if (!tree_has_focus())
        return;
    // A group row or a missing current item gives null, and no search starts.
    if (ZT_Addr_Db *db = find_db(m_tree->currentItem()))
        host().search_uses(db);
}

bool CZT_Dlg_Dock_Address::onButtonHelp()
{
    // As in slot_delete, false means that the dock did not take the command.
    if (!tree_has_focus())
        return false;
    host().help_local(QLatin1String(k_dock_help_page));
    return true;
}

/*
 * Shows the command list of a ZT_Settings_Sonos record as a table and writes the edited table
 * back. record_to_widgets makes a row per command through add_row, which leaves the values in the
 * item's data; make_cells builds the edit widgets only when m_cells asks for them. From then on
 * row_to_command prefers what the widgets hold and falls back to the item's data. Saving, copying
 * and pasting read rows through it, so none of them depends on a row having been in view. Address
 * and comment have no widget: they are item texts, set by add_row and replaced by a drop.
 */
#include "hardware/controller/zt_hw_settings_sonos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>

#include "address/zt_addr_link_rows.h"
#include "hardware/controller/zt_hw_cell_table.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/controller/zt_hw_text_edit.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_sonos.h"

using Command = ZT_Settings_Sonos::Command;

// The base class gets the drop handling as a callback: position and source go to the page's
// drop_at, and its result goes back.
CZT_HW_Settings_Sonos_Tree::CZT_HW_Settings_Sonos_Tree(QWidget *parent, CZT_HW_Settings_Sonos *page)
    : CZT_HW_Drop_Tree(parent, page, [page](const QPoint &pos, const QObject *source) { return page->drop_at(pos, source); })
{
}

// ---------------------------------------------------------------------------

const QVector<const char *> &CZT_HW_Settings_Sonos::triggers()
{
    // The position in this list is the number kept in Command::m_trigger, 2 for "Telegramm" for
    // example. Inserting or reordering entries would change the meaning of stored records. The
    // texts are only marked for translation here; make_cells translates them.
    static const QVector<const char *> t = {
        QT_TR_NOOP("Steigende Flanke"), QT_TR_NOOP("Fallende Flanke"), QT_TR_NOOP("Telegramm"),
        QT_TR_NOOP("Telegramm 1"), QT_TR_NOOP("Telegramm 0")};
    return t;
}

const QVector<const char *> &CZT_HW_Settings_Sonos::commands()
{
    // As with the triggers, the position is the stored value: 0 is "Play", 9 is "Volume Wert". New
    // entries belong at the end.
    static const QVector<const char *> c = {
        QT_TR_NOOP("Play"), QT_TR_NOOP("Pause"), QT_TR_NOOP("Play/Pause toggle"), QT_TR_NOOP("Mute"),
        QT_TR_NOOP("Unmute"), QT_TR_NOOP("Next"), QT_TR_NOOP("Previous"), QT_TR_NOOP("Volume +"),
        QT_TR_NOOP("Volume -"), QT_TR_NOOP("Volume Wert"), QT_TR_NOOP("Volume absolut"),
        QT_TR_NOOP("Favoriten"), QT_TR_NOOP("Playlist")};
    return c;
}

CZT_HW_Settings_Sonos::CZT_HW_Settings_Sonos(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Sonos::info()),
      ui(new Ui::CZT_HW_Settings_Sonos)
{
    m_updating = true;
    m_load_renews_snapshot = false;
    ui->setupUi(this);
    m_tree = new CZT_HW_Settings_Sonos_Tree(ui->m_frame_bg_tree, this);
    m_tree->setObjectName(QStringLiteral("m_treeWidget"));
    auto *grid = new QGridLayout(ui->m_frame_bg_tree);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tree, 0, 0);
    m_tree->setColumnCount(k_column_count);
    m_tree->setHeaderLabels({tr("Name Zone"), tr("Trigger"), tr("Befehl"), tr("Daten"), tr("Adresse"),
                             tr("Adresse Kommentar")});
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSortingEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_tree->setRootIsDecorated(false);
    // Rows of the same cell widgets: one height, so that laying out a
    // thousand rows does not measure each.
    m_tree->setUniformRowHeights(true);
    // Only these four columns get widgets. The callback must be able to build a row's cells from
    // the item alone, which is why add_row stores each value there.
    m_cells = new ZT_HW_Lazy_Cells(m_tree, {col_zone, col_trigger, col_cmd, col_data},
                                   [this](QTreeWidgetItem *row) { make_cells(row); });
    // Connected by hand: the tree is created after setupUi, whose connection of slots by object
    // name has already run by then.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CZT_HW_Settings_Sonos::slot_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_HW_Settings_Sonos::slot_itemClicked);
    // Taken from the record as it stands, before this page has written anything into it.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_Sonos::~CZT_HW_Settings_Sonos()
{
    delete ui;
}

ZT_Settings_Sonos *CZT_HW_Settings_Sonos::sonos_record() const
{
    return settings<ZT_Settings_Sonos>();
}

void CZT_HW_Settings_Sonos::fit_columns()
{
    m_cells->fit_columns();
}

QString CZT_HW_Settings_Sonos::address_name(const ZT_Addr &addr) const
{
    // Without an owner or a store, or for an address the project does not know, the name is empty
    // and the comment column stays blank.
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    const ZT_Addr_Db *db = store ? store->m_addr_tree.find_addr_db(addr) : nullptr;
    return db ? QString::fromUtf8(db->m_str_comment) : QString();
}

QTreeWidgetItem *CZT_HW_Settings_Sonos::add_row(const Command &cmd)
{
    // The cells' values wait in the item until the row comes into view.
    auto *item = new QTreeWidgetItem;
    // Keeps the tree from opening its own in-place editor over the address and comment texts.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // Numbers count up and are not reused while the page lives, and a reload gives its rows new
    // ones. edit_paste relies on this to tell whether a copied row still exists.
    item->setData(col_zone, k_row_id_role, ++m_last_row_id);
    item->setData(col_zone, k_stored_role, QString::fromUtf8(cmd.m_str_zone));
    // The index is stored unchecked, so a value outside the list survives until row_to_command
    // reads it back.
    item->setData(col_trigger, k_stored_role, cmd.m_trigger);
    item->setData(col_cmd, k_stored_role, cmd.m_cmd);
    item->setData(col_data, k_stored_role, QString::fromUtf8(cmd.m_str_data));
    item->setText(col_addr, QString::fromLatin1(format_addr_text(cmd.m_addr)));
    item->setText(col_comment, address_name(cmd.m_addr));
    m_tree->addTopLevelItem(item);
    return item;
}

void CZT_HW_Settings_Sonos::make_cells(QTreeWidgetItem *item)
{
    auto line = [this, item](int column) {
        QLineEdit *edit = zt_hw_text_edit(item->data(column, k_stored_role).toString());
        // A line edit would otherwise take dropped text itself; this way the drop reaches the tree
        // and its row.
        edit->setAcceptDrops(false);
        // textEdited fires for typing but not for setText. Typing does not update the item's
        // stored value, so from here on the widget holds the current text.
        connect(edit, &QLineEdit::textEdited, this, [this] { take_edit(); });
        // The tree takes ownership of the widget and deletes it with the row.
        m_tree->setItemWidget(item, column, edit);
    };
    auto combo = [this, item](int column, const QVector<const char *> &texts) {
        auto *box = new QComboBox;
        for (const char *t : texts)
            box->addItem(tr(t));
        const int index = item->data(column, k_stored_role).toInt();
        // With five triggers, a stored 9 shows an empty box, and row_to_command then still finds
        // the 9 in the item.
        box->setCurrentIndex(index >= 0 && index < texts.size() ? index : -1);
        // activated fires only when the user picks an entry, so presetting the index does not
        // count as an edit.
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this] { take_edit(); });
        m_tree->setItemWidget(item, column, box);
    };
    line(col_zone);
    combo(col_trigger, triggers());
    combo(col_cmd, commands());
    line(col_data);
}

Command CZT_HW_Settings_Sonos::row_to_command(QTreeWidgetItem *item) const
{
    Command cmd;
    // The table has no column for this flag, so every command read from a row carries 1.
    cmd.m_use_it = 1;
    // A row not shown yet has its values in the item.
    auto text = [this, item](int column) {
        if (const auto *edit = qobject_cast<QLineEdit *>(m_tree->itemWidget(item, column)))
            return edit->text().toUtf8();
        return item->data(column, k_stored_role).toString().toUtf8();
    };
    // A stored index outside the list stays until another entry is picked.
    auto index = [this, item](int column) {
        const auto *box = qobject_cast<QComboBox *>(m_tree->itemWidget(item, column));
        const int shown = box ? box->currentIndex() : -1;
        return shown >= 0 ? shown : item->data(column, k_stored_role).toInt();
    };
    cmd.m_str_zone = text(col_zone);
    cmd.m_trigger = index(col_trigger);
    cmd.m_cmd = index(col_cmd);
    cmd.m_str_data = text(col_data);
    // The displayed text is the row's only copy of the address, so parse_addr_text has to
    // understand whatever format_addr_text writes.
    cmd.m_addr = parse_addr_text(item->text(col_addr).toLatin1());
    return cmd;
}

// ---------------------------------------------------------------------------
// Record cycle

void CZT_HW_Settings_Sonos::record_to_widgets()
{
    ZT_Settings_Sonos *r = sonos_record();
    if (!r)
        return;
    // Pushed only after the record check, so the early return cannot leave a wait cursor without
    // its pop.
    if (m_owner)
        m_owner->push_wait_cursor();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    {
        // The braces end the guard's life before make_shown, so cells are built after the bulk
        // insert and not while it runs.
        ZT_HW_Hidden_Table hidden(m_tree);
        m_tree->clear();
        for (const Command &cmd : r->m_list_cmd)
            zt_hw_hold_unknown(add_row(cmd), cmd.m_unknown);
        fit_columns();
    }
    m_cells->make_shown();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_Sonos::widgets_to_record()
{
    ZT_Settings_Sonos *r = sonos_record();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    // The list is rebuilt from scratch, which makes the order of the rows the order of the
    // commands.
    r->m_list_cmd.clear();
    r->m_list_cmd.reserve(m_tree->topLevelItemCount());
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        r->m_list_cmd.append(row_to_command(m_tree->topLevelItem(i)));
        // Puts back what record_to_widgets attached to the row; without this, data the table does
        // not show would be lost on saving. Added and pasted rows had nothing attached.
        r->m_list_cmd.last().m_unknown = zt_hw_unknown_of(m_tree->topLevelItem(i));
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// ---------------------------------------------------------------------------
// Commands

void CZT_HW_Settings_Sonos::slot_currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
}

void CZT_HW_Settings_Sonos::slot_itemClicked(QTreeWidgetItem *item, int)
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (!item || !dock)
        return;
    // A row without an address leaves the dock's selection as it is.
    const ZT_Addr a = parse_addr_text(item->text(col_addr).toLatin1());
    if (!a.is_null())
        dock->select_address(a.hg, a.mg, a.ug);
}

void CZT_HW_Settings_Sonos::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    // Cell edits stop at take_edit; this switch is also synchronised at once.
    sync_settings(true);
}

void CZT_HW_Settings_Sonos::on_m_toolButton_add_clicked()
{
    // Asked before set_modified, so a refused row does not mark the page as changed.
    if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_Sonos::k_max_commands))
        return;
    // Marked at once: closing the project asks only for a marked one.
    set_modified(true);
    add_row(Command());
    fit_columns();
    m_cells->make_shown();
}

void CZT_HW_Settings_Sonos::on_m_toolButton_remove_clicked()
{
    set_modified(true);
    const QList<QTreeWidgetItem *> rows = m_tree->selectedItems();
    if (rows.isEmpty() || !question_box(tr("Gerät/Adressen wirklich löschen?")))
        return;
    // Deleting an item also removes it from the tree. The list is a separate copy, so it does not
    // shrink during the loop.
    qDeleteAll(rows);
    // Rows that move up into view may not have their cell widgets yet.
    m_cells->make_shown();
}

bool CZT_HW_Settings_Sonos::drop_at(const QPoint &pos, const QObject *source)
{
    if (!drop_allowed(source))
        return false;
    QTreeWidgetItem *row = m_tree->itemAt(pos);
    if (!row)
        return false;
    set_modified(true);
    ZT_Project_Store *store = m_owner->store();
    // Every selected address is written to the one row under the pointer, so of several the last
    // one accepted remains.
    for (QTreeWidgetItem *d : zt_link_rows::selected_address_rows(m_owner->address_dock()->address_tree())) {
        const ZT_Addr a = zt_link_rows::dock_row_address(d);
        // With a store, addresses missing from its tree are skipped; without one, any address is
        // taken and its comment stays empty.
        if (store && !store->m_addr_tree.find_addr_db(a))
            continue;
        row->setText(col_addr, QString::fromLatin1(format_addr_text(a)));
        row->setText(col_comment, address_name(a));
    }
    fit_columns();
    drop_taken();
    return true;
}

bool CZT_HW_Settings_Sonos::table_has_focus() const
{
    // The table hands its focus on to the widget of its current cell.
    const QWidget *focus = focusWidget();
    // focusWidget also remembers a focus the page had earlier, so isVisible is needed to rule out
    // a page that is not on screen. The ancestor test covers a cursor standing in a cell's editor.
    return isVisible() && focus && (focus == m_tree || m_tree->isAncestorOf(focus));
}

void CZT_HW_Settings_Sonos::edit_copy()
{
    if (!table_has_focus())
        return;
    m_clip.clear();
    // Walking the table instead of asking for the selected items keeps the copies in table order.
    // Each entry holds the row's number, not a pointer, so the row may be deleted before the
    // paste.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (item->isSelected())
            m_clip.append({item->data(col_zone, k_row_id_role).toULongLong(), row_to_command(item)});
    }
    m_tree->clearSelection();
}

void CZT_HW_Settings_Sonos::edit_paste()
{
    if (!table_has_focus() || m_clip.isEmpty())
        return;
    set_modified(true);
    // A loaded list may already exceed the limit, since record_to_widgets does not check it; qMax
    // then gives 0 instead of a negative room. With room for three and five rows copied, the first
    // three are pasted and the limit is reported afterwards.
    const int room = qMax(0, ZT_Settings_Sonos::k_max_commands - m_tree->topLevelItemCount());
    // The remembered rows still in the table, by number.
    QHash<quint64, QTreeWidgetItem *> rows;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        rows.insert(item->data(col_zone, k_row_id_role).toULongLong(), item);
    }
    QList<Command> values;
    for (int i = 0; i < m_clip.size() && i < room; ++i) {
        // A row still in the table is pasted with its present values, including edits made since
        // the copy. If it was deleted or reloaded, the lookup gives null and the values saved by
        // edit_copy are used.
        QTreeWidgetItem *item = rows.value(m_clip[i].id);
        values.append(item ? row_to_command(item) : m_clip[i].values);
    }
    {
        ZT_HW_Hidden_Table hidden(m_tree);
        for (const Command &cmd : values)
            add_row(cmd);
        fit_columns();
    }
    m_cells->make_shown();
    // The rest did not fit: the list's limit is told once the rows show.
    if (m_clip.size() > room)
        add_allowed(ZT_Settings_Sonos::k_max_commands, ZT_Settings_Sonos::k_max_commands);
}

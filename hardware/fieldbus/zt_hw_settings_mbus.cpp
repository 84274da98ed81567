/*
 * Shows the M-Bus meters as tree rows made of editor widgets and stores them back as the record's
 * meter list. add_row builds a row and fill_row fills it; read_row is the reverse and serves
 * storing, copying and the data dialog. Dialogs and menus run an event loop in which a reload can
 * free the rows, so m_loads is compared before a row is used again. Address generation works from
 * the record and therefore syncs the table first. Incoming messages go to the open dialogs before
 * the page marks the rows that answered.
 */
#include "hardware/fieldbus/zt_hw_settings_mbus.h"

#include <QComboBox>
#include <QCursor>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <cstdlib>

#include "hardware/controller/zt_hw_addr_generation.h"
#include "hardware/controller/zt_hw_cell_table.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/controller/zt_hw_text_edit.h"
#include "hardware/fieldbus/zt_hw_settings_mbus_data.h"
#include "hardware/fieldbus/zt_hw_settings_mbus_search.h"
#include "hardware/fieldbus/zt_mbus_frame.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_mbus.h"
#include "ui_zt_hw_settings_serial.h"

namespace {

// One text per column, in column order.
const char *const k_headers[CZT_HW_Settings_MBus::k_column_count] = {
    "",
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Name"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "ID oder SER.NR"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "MG"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Abfrageintervall s"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Typ"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Auslesung Anzahl"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Schnittstelle"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Daten"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus", "Status"),
};

// The port string of a new row, in the form that the serial dialog takes in edit_port.
constexpr const char *k_new_port = "0;com3;4;1;1;0;";
constexpr int k_fixed_width = 100;
// Holds a row's number in the first column, by which edit_paste finds a copied row again.
constexpr int k_row_id_role = Qt::UserRole + 1;

template <class W>
W *cell(QTreeWidget *tree, QTreeWidgetItem *row, int column)
{
    // Gives null when the cell holds no widget or one of another class. Callers use the result
    // unchecked, so column and class have to match what add_row puts there.
    return qobject_cast<W *>(tree->itemWidget(row, column));
}

} // namespace

CZT_HW_Settings_MBus::CZT_HW_Settings_MBus(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_MBus::info()), ui(new Ui::CZT_HW_Settings_MBus)
{
    m_updating = true;
    ui->setupUi(this);
    QStringList headers;
    // The first column has an empty header, which is not passed to tr.
    for (const char *h : k_headers)
        headers << (*h ? tr(h) : QString());
    ui->m_treeWidget->setColumnCount(k_column_count);
    ui->m_treeWidget->setHeaderLabels(headers);
    // Made once with the page, because on_message uses it without a null check.
    m_data = new CZT_HW_Settings_MBus_Data(this, owner);
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_MBus::~CZT_HW_Settings_MBus()
{
    delete ui;
}

ZT_Settings_MBus *CZT_HW_Settings_MBus::mbus() const
{
    return settings<ZT_Settings_MBus>();
}

QTreeWidget *CZT_HW_Settings_MBus::tree() const
{
    return ui->m_treeWidget;
}

// --- rows -------------------------------------------------------------------

QTreeWidgetItem *CZT_HW_Settings_MBus::add_row(const ZT_MBus_Meter &entry)
{
    QTreeWidget *t = ui->m_treeWidget;
    // Passing the tree appends the row at once. setItemWidget needs an item that is already in the
    // tree.
    auto *row = new QTreeWidgetItem(t);
    // The counter keeps rising across loads, so a copied row's number does not match a row made
    // later.
    row->setData(k_col_none, k_row_id_role, ++m_row_ids);
    t->setItemWidget(row, k_col_name, zt_hw_text_edit(QString()));
    t->setItemWidget(row, k_col_id, zt_hw_text_edit(QString()));
    for (int column : {int(k_col_mg), int(k_col_interval)}) {
        auto *spin = new QSpinBox;
        spin->setRange(0, k_max_spin);
        if (column == k_col_interval)
            spin->setSuffix(QStringLiteral(" s"));
        t->setItemWidget(row, column, spin);
    }
    auto *typ = new QComboBox;
    typ->addItems({tr("Primäradressierung"), tr("Sekundäradressierung")});
    t->setItemWidget(row, k_col_typ, typ);
    auto *frames = new QComboBox;
    frames->addItems({tr("Single Frame"), tr("Multi Frame")});
    t->setItemWidget(row, k_col_frames, frames);
    const QIcon tool(QStringLiteral(":/images/icons/werkzeug.png"));
    auto *port = new QPushButton(tool, QStringLiteral("..."));
    // The rows share one slot for this button; the slot finds its row through sender and row_of.
    connect(port, &QPushButton::clicked, this, &CZT_HW_Settings_MBus::slot_item_commport);
    t->setItemWidget(row, k_col_port, port);
    auto *data = new QPushButton(tool, QStringLiteral("..."));
    connect(data, &QPushButton::clicked, this, &CZT_HW_Settings_MBus::slot_item_data);
    t->setItemWidget(row, k_col_data, data);
    // Filled before mark_edits watches the editors, so that the initial values do not count as
    // edits. The two buttons are not watched, since a click only opens a dialog.
    fill_row(row, entry);
    mark_edits({t->itemWidget(row, k_col_name), t->itemWidget(row, k_col_id), t->itemWidget(row, k_col_mg),
                t->itemWidget(row, k_col_interval), typ, frames});
    return row;
}

void CZT_HW_Settings_MBus::fill_row(QTreeWidgetItem *row, const ZT_MBus_Meter &entry)
{
    QTreeWidget *t = ui->m_treeWidget;
    cell<QLineEdit>(t, row, k_col_name)->setText(QString::fromUtf8(entry.m_str_name));
    cell<QLineEdit>(t, row, k_col_id)->setText(QString::fromUtf8(entry.m_id));
    m_kept.show(cell<QComboBox>(t, row, k_col_typ), entry.m_typ);
    m_kept.show(cell<QComboBox>(t, row, k_col_frames), entry.m_multi_frame);
    // The column headed MG carries m_ug, which address generation uses as the middle group number.
    m_kept.show(cell<QSpinBox>(t, row, k_col_mg), entry.m_ug);
    m_kept.show(cell<QSpinBox>(t, row, k_col_interval), entry.m_interval);
    // The port and data strings live as the cell texts beneath the buttons; read_row takes them
    // from there.
    row->setText(k_col_port, QString::fromUtf8(entry.m_str_com_param));
    row->setText(k_col_data, QString::fromUtf8(entry.m_str_index_data));
}

ZT_MBus_Meter CZT_HW_Settings_MBus::read_row(QTreeWidgetItem *row) const
{
    QTreeWidget *t = ui->m_treeWidget;
    ZT_MBus_Meter entry;
    // The table has no column for this flag, so each row read back is in use.
    entry.m_use_it = 1;
    entry.m_str_name = cell<QLineEdit>(t, row, k_col_name)->text().toUtf8();
    entry.m_id = cell<QLineEdit>(t, row, k_col_id)->text().toUtf8();
    entry.m_ug = m_kept.value(cell<QSpinBox>(t, row, k_col_mg));
    entry.m_interval = m_kept.value(cell<QSpinBox>(t, row, k_col_interval));
    entry.m_typ = m_kept.value(cell<QComboBox>(t, row, k_col_typ));
    entry.m_multi_frame = m_kept.value(cell<QComboBox>(t, row, k_col_frames));
    entry.m_str_com_param = row->text(k_col_port).toUtf8();
    entry.m_str_index_data = row->text(k_col_data).toUtf8();
    return entry;
}

void CZT_HW_Settings_MBus::resize_columns()
{
    QTreeWidget *t = ui->m_treeWidget;
    zt_hw_fit_columns(t);
    // These columns hold buttons over texts that can be long; fitting them to their contents would
    // make them needlessly wide.
    for (int c : {int(k_col_none), int(k_col_port), int(k_col_data)})
        t->setColumnWidth(c, k_fixed_width);
}

QTreeWidgetItem *CZT_HW_Settings_MBus::row_of(const QObject *button, int column) const
{
    QTreeWidget *t = ui->m_treeWidget;
    // Compares widget pointers, so the right row is found after others were removed. No match
    // gives null, and the calling slot then does nothing.
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->itemWidget(t->topLevelItem(i), column) == button)
            return t->topLevelItem(i);
    return nullptr;
}

// --- record cycle -----------------------------------------------------------

void CZT_HW_Settings_MBus::record_to_widgets()
{
    ZT_Settings_MBus *r = mbus();
    QTreeWidget *t = ui->m_treeWidget;
    // Tells edit_port, edit_data and the context menu, which may be waiting in an event loop, that
    // the row they hold is about to be freed by clear.
    ++m_loads;
    {
        ZT_HW_Hidden_Table hidden(t);
        t->clear();
        // Without a record the box is unchecked and the table stays empty.
        ui->m_checkbox_useit->setChecked(r && r->m_use_it != 0);
        if (r)
            for (const ZT_MBus_Meter &entry : r->m_list_meter)
                zt_hw_hold_unknown(add_row(entry), entry.m_unknown);
        resize_columns();
    }
    // setChecked does not emit clicked, so the frame has to be set here as well.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_MBus::widgets_to_record()
{
    ZT_Settings_MBus *r = mbus();
    if (r) {
        r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
        // The list is rebuilt from the table, so the row order becomes the order in the record.
        r->m_list_meter.clear();
        QTreeWidget *t = ui->m_treeWidget;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            r->m_list_meter.append(read_row(t->topLevelItem(i)));
            // read_row does not carry this part, so it is added from the row itself. Copied and
            // pasted rows come without it.
            r->m_list_meter.last().m_unknown = zt_hw_unknown_of(t->topLevelItem(i));
        }
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_MBus::page_hidden()
{
    CZT_HW_Settings_Base::page_hidden();
    // edit_data switches this recording on and does not switch it off when its dialog closes;
    // leaving the page does.
    if (m_owner)
        m_owner->record_raw(k_diag_channel, false);
}

void CZT_HW_Settings_MBus::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // A hidden page drops the message altogether, before the dialogs and the base see it.
    if (!isVisible() || !msg)
        return;
    if (m_data->isVisible())
        m_data->on_message(msg, data);
    // Null until the search has been opened for the first time.
    if (m_search && m_search->isVisible())
        m_search->on_message(msg, data);
    CZT_HW_Settings_Base::on_message(msg, data);
    if (msg->id == zt_msg::k_mbus_data) {
        const QByteArray text = zt_msg_text(msg, data);
        if (!text.isEmpty())
            mark_answer(text);
    }
}

void CZT_HW_Settings_MBus::mark_answer(const QByteArray &text)
{
    // Read from fixed places of the hexadecimal text (three characters a
    // byte): the address field, and the identification number's four bytes
    // most significant first; the frame is not checked.
    if (text.size() <= 16)
        return;
    // Byte 5 starts at character 3 * 5 = 15 and ends at 16, hence the length check above. "0A"
    // becomes "10": the number is decimal without leading zeros and is compared as text, so an ID
    // cell with "010" would not match.
    const QString primary = QString::number(std::strtol(text.mid(15, 2).constData(), nullptr, 16));
    QString ident;
    // Bytes 7 to 10 start at characters 21, 24, 27 and 30, and the last one ends at 31, so 32
    // characters are needed. "78 56 34 12" is read from the back and gives "12345678".
    if (text.size() >= 32)
        for (int at : {30, 27, 24, 21})
            ident += QString::fromLatin1(text.mid(at, 2));
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = t->topLevelItem(i);
        const QString id = cell<QLineEdit>(t, row, k_col_id)->text();
        // Either form of the ID counts, whichever addressing type the row has. The loop goes on
        // after a match, so rows with the same ID all turn green.
        if (id == primary || id == ident)
            row->setBackground(k_col_status, QBrush(Qt::green));
    }
}

// --- buttons ----------------------------------------------------------------

void CZT_HW_Settings_MBus::on_m_checkbox_useit_clicked()
{
    // When take_edit returns false, neither the frame nor the record follows the checkbox.
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

void CZT_HW_Settings_MBus::on_m_toolButton_add_slave_clicked()
{
    // The count before adding serves as name, ID and middle group: with two rows the new one is
    // "Slave: 2", ID 2, group 2. It is the number of rows, not a search for a free number.
    const int n = ui->m_treeWidget->topLevelItemCount();
    // Checked before set_modified, so a refused row leaves the page unmarked.
    if (!add_allowed(n, ZT_Settings_MBus::k_max_meters))
        return;
    set_modified(true);
    ZT_MBus_Meter entry;
    entry.m_use_it = 1;
    entry.m_str_name = QStringLiteral("Slave: %1").arg(n).toUtf8();
    entry.m_id = QByteArray::number(n);
    entry.m_ug = n;
    entry.m_typ = 0;
    entry.m_multi_frame = 0;
    entry.m_interval = 600;
    entry.m_str_com_param = k_new_port;
    add_row(entry);
    resize_columns();
}

void CZT_HW_Settings_MBus::on_m_toolButton_remove_slave_clicked()
{
    set_modified(true);
    const QList<QTreeWidgetItem *> rows = ui->m_treeWidget->selectedItems();
    if (rows.isEmpty())
        return;
    // The selection is fetched again after the question, because a reload while the box was open
    // would have freed the rows collected before it.
    if (question_box(tr("Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.")))
        qDeleteAll(ui->m_treeWidget->selectedItems());
}

void CZT_HW_Settings_MBus::on_m_toolButton_search_clicked()
{
    if (!m_owner || !m_owner->connected()) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    // Created on first use and kept, so a later search opens the same dialog.
    if (!m_search)
        m_search = new CZT_HW_Settings_MBus_Search(this, m_owner);
    QTreeWidget *t = ui->m_treeWidget;
    // The search starts with the port of the first row. With an empty table it keeps the port
    // string it had.
    if (t->topLevelItemCount() > 0)
        m_search->m_str_com_param = t->topLevelItem(0)->text(k_col_port);
    // Returns at once; on_message feeds the dialog while it is visible.
    m_search->show();
}

void CZT_HW_Settings_MBus::slot_item_commport()
{
    if (QTreeWidgetItem *row = row_of(sender(), k_col_port))
        edit_port(row);
}

void CZT_HW_Settings_MBus::edit_port(QTreeWidgetItem *row)
{
    ui->m_treeWidget->setCurrentItem(row);
    CZT_HW_Settings_Serial dlg(this);
    dlg.ui->m_label_parity->setText(tr("Parity (stand. gerade)"));
    dlg.set_port_string(row->text(k_col_port));
    // Remembered before exec. A changed count afterwards means the table was rebuilt and row
    // points to a freed item, so the dialog's result is dropped.
    const int loads = m_loads;
    if (dlg.exec() != QDialog::Accepted || loads != m_loads)
        return;
    row->setText(k_col_port, dlg.port_string());
    // The port string is a cell text, not one of the editors that mark_edits watches, so the
    // change is marked by hand.
    set_modified(true);
}

void CZT_HW_Settings_MBus::slot_item_data()
{
    if (QTreeWidgetItem *row = row_of(sender(), k_col_data))
        edit_data(row);
}

void CZT_HW_Settings_MBus::edit_data(QTreeWidgetItem *row)
{
    // The first command is paired with the one at the end of this method, which goes out whether
    // the dialog was accepted or not.
    if (m_owner) {
        m_owner->send_cmd(zt_msg::k_mbus_device_231);
        m_owner->record_raw(k_diag_channel, true);
    }
    ui->m_treeWidget->setCurrentItem(row);
    sync_settings(true);
    // The row is read after the sync and the dialog works on this local copy. Cancelling therefore
    // leaves the row as it was; an accepted entry goes back through fill_row.
    ZT_MBus_Meter entry = read_row(row);
    m_data->sync_data(&entry, false);
    const int loads = m_loads;
    const bool accepted = m_data->exec() == QDialog::Accepted;
    m_data->sync_data(nullptr, false); // the entry ends here
    // A reload during the dialog freed the row: the edit is dropped.
    if (accepted && loads == m_loads) {
        fill_row(row, entry);
        sync_settings(true);
    }
    if (m_owner)
        m_owner->send_cmd(zt_msg::k_mbus_device_232);
}

// --- edit commands ----------------------------------------------------------

bool CZT_HW_Settings_MBus::edit_allowed() const
{
    // While a cell's editor has the focus the tree itself has not, so the row commands stay out of
    // the way of text editing in a cell.
    return isVisible() && ui->m_treeWidget->hasFocus();
}

void CZT_HW_Settings_MBus::edit_copy()
{
    if (!edit_allowed())
        return;
    // A new copy replaces the old one, even when nothing is selected.
    m_copy.clear();
    // Keeps the row's number and its contents; the contents are needed once the row is gone.
    for (QTreeWidgetItem *row : ui->m_treeWidget->selectedItems())
        m_copy.append({row->data(k_col_none, k_row_id_role).toInt(), read_row(row)});
}

void CZT_HW_Settings_MBus::edit_paste()
{
    if (!edit_allowed() || m_copy.isEmpty())
        return;
    set_modified(true);
    QTreeWidget *t = ui->m_treeWidget;
    // A copied row still in the table pastes its present contents.
    QHash<int, QTreeWidgetItem *> rows;
    // Maps row numbers to the rows now in the table. The loop below only adds rows, so the
    // pointers stay valid.
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        rows.insert(t->topLevelItem(i)->data(k_col_none, k_row_id_role).toInt(), t->topLevelItem(i));
    for (const Copied_Row &copied : m_copy) {
        // Checked again for each row because every paste adds one. At the limit the rows pasted so
        // far stay and the rest are left out.
        if (!add_allowed(t->topLevelItemCount(), ZT_Settings_MBus::k_max_meters))
            break;
        QTreeWidgetItem *row = rows.value(copied.row_id);
        // A row that was deleted or reloaded since the copy is not found by its number, and the
        // contents saved at copy time are used.
        ZT_MBus_Meter entry = row ? read_row(row) : copied.entry;
        // The pasted row gets a new middle group number, the row count plus one: 4 with three
        // rows, then 5. Its name and ID stay those of the source.
        entry.m_ug = t->topLevelItemCount() + 1;
        add_row(entry);
    }
    resize_columns();
}

void CZT_HW_Settings_MBus::edit_delete()
{
    if (!edit_allowed())
        return;
    set_modified(true);
    // Deletes without asking, unlike the remove button.
    qDeleteAll(ui->m_treeWidget->selectedItems());
}

void CZT_HW_Settings_MBus::edit_cut()
{
    if (!edit_allowed())
        return;
    set_modified(true);
    // The copy has to come first, while the rows still exist. After the deletion their numbers are
    // no longer found, so a paste takes the saved contents.
    edit_copy();
    edit_delete();
}

void CZT_HW_Settings_MBus::on_m_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    // Only the generate command uses the row under the pointer; copy and delete act on the
    // selection.
    QTreeWidgetItem *row = ui->m_treeWidget->itemAt(pos);
    if (!row)
        return;
    QMenu menu(this);
    QAction *generate = menu.addAction(QIcon(QStringLiteral(":/images/icons/addr_hg.png")), tr("Variablen generieren"));
    menu.addSeparator();
    QAction *copy = menu.addAction(QIcon(QStringLiteral(":/images/icons/edit_copy.png")), tr("Kopieren"));
    QAction *paste = menu.addAction(QIcon(QStringLiteral(":/images/icons/edit_paste.png")), tr("Einfügen"));
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    // A reload while the menu is open frees row, so the choice is then ignored.
    const int loads = m_loads;
    QAction *chosen = menu.exec(QCursor::pos());
    if (loads != m_loads)
        return;
    // A menu closed without a choice returns null and matches none of the actions.
    if (chosen == generate)
        generate_row_addresses(row);
    else if (chosen == copy)
        edit_copy();
    else if (chosen == paste)
        edit_paste();
    else if (chosen == remove)
        edit_delete();
}

// --- generated addresses ----------------------------------------------------

void CZT_HW_Settings_MBus::generate_row_addresses(QTreeWidgetItem *row)
{
    // The ID is taken from the cell first; the sync then brings the table into the record, where
    // the meter is looked up by that ID.
    const QByteArray id = cell<QLineEdit>(ui->m_treeWidget, row, k_col_id)->text().toUtf8();
    sync_settings(true);
    set_modified(true);
    // The record's first meter of that ID, whichever row was clicked.
    const ZT_Settings_MBus *r = mbus();
    const ZT_MBus_Meter *entry = nullptr;
    for (int i = 0; r && !entry && i < r->m_list_meter.size(); ++i)
        if (r->m_list_meter[i].m_id == id)
            entry = &r->m_list_meter[i];
    if (!entry)
        return;
    // A copy, because entry points into the record's list and would dangle if that list were
    // rebuilt during the generation.
    const ZT_MBus_Meter meter = *entry;
    {
        // The block ends the generation before the message box waits for the user. Without an
        // address tree the method leaves with no message.
        ZT_HW_Addr_Generation gen(m_owner);
        if (!gen.tree())
            return;
        generate_meter_addresses(gen, meter);
    }
    info_box(tr("Variablen erfolgreich generiert"));
}

void CZT_HW_Settings_MBus::generate_meter_addresses(ZT_HW_Addr_Generation &gen, const ZT_MBus_Meter &entry)
{
    ZT_Addr_Tree &tree = *gen.tree();
    // A missing main group is made by the middle group, with its name.
    tree.remove_addr_mg(k_main_group, entry.m_ug);
    // Group 3 with the name "Water" becomes "ID: 3, Water". The old group was removed just before,
    // so points no longer in the data string do not linger.
    gen.middle_group(k_main_group, entry.m_ug,
                     QStringLiteral("ID: %1, %2").arg(entry.m_ug).arg(QString::fromUtf8(entry.m_str_name)).toUtf8());
    // Points are separated by semicolons and their fields by #. A part with fewer than five fields
    // is skipped, such as the empty one after a closing semicolon.
    const QStringList points = QString::fromUtf8(entry.m_str_index_data).split(QLatin1Char(';'));
    for (int part = 0; part < points.size(); ++part) {
        const QStringList f = points[part].split(QLatin1Char('#'));
        if (f.size() < 5)
            continue;
        const int index = ZT_MBus_Frame::read_decimal(f[0]);
        // "2#Energy#a#b#7" gives "7/2: Energy". The name is filled in last, so a percent sign in
        // it is not taken for a placeholder.
        const QString name = QStringLiteral("%1/%2: %3").arg(ZT_MBus_Frame::read_decimal(f[4])).arg(index).arg(f[1]);
        // With a single frame the sub group is the point's own index, 2 in that example. With
        // multiple frames it is the position in the string, counted from 0 and including skipped
        // parts, so points with equal indexes stay apart.
        const int sub = entry.m_multi_frame != 0 ? part : index;
        // A later point of the same sub group replaces the earlier one.
        if (ZT_Addr_Db *db = tree.add_or_update_addr_db(
                ZT_Addr_Db(k_main_group, entry.m_ug, sub, name.toUtf8(), k_addr_data_typ))) {
            // Set on the returned entry, so both values hold whether it was added or updated.
            db->m_data_typ = k_addr_data_typ;
            db->m_data_signed = 1;
        }
    }
}

void CZT_HW_Settings_MBus::on_m_pushButton_generate_addresses_clicked()
{
    if (!question_box(tr("Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?")))
        return;
    // Brings the table's edits into the record, whose meter list is the source below.
    sync_settings(true);
    ZT_Settings_MBus *r = mbus();
    {
        ZT_HW_Addr_Generation gen(m_owner);
        if (!gen.tree() || !r)
            return;
        ZT_Addr_Tree &tree = *gen.tree();
        // Made here so that it gets its own name; otherwise the first meter's middle group would
        // create it under the meter's name.
        if (!tree.find_addr_hg(k_main_group))
            gen.main_group(k_main_group, QByteArrayLiteral("M-BUS"));
        // Removes the middle groups one by one, including those that belong to no meter in the
        // list. The main group is looked up again after each removal, so no pointer from before
        // the change is used.
        for (ZT_Addr_HG *hg = tree.find_addr_hg(k_main_group); hg && hg->mg_count() > 0;
             hg = tree.find_addr_hg(k_main_group))
            tree.remove_addr_mg(k_main_group, hg->mg(0)->m_num_mg);
        // Each meter first removes the middle group of its number, so of two meters with the same
        // number the later one's points remain.
        for (const ZT_MBus_Meter &entry : r->m_list_meter)
            generate_meter_addresses(gen, entry);
    }
    set_modified(true);
    info_box(tr("Variablen erfolgreich generiert"));
}

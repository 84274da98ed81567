/*
 * Shows a list of 1-Wire devices as an editable tree, adds live readings to it and turns rows into
 * project addresses. One column table drives the headers and both directions of the record cycle,
 * so loading, storing and display share the same order. A connection change, the page being shown
 * or a click sends a scan request; the answer arrives later through on_message and on_report,
 * which refill m_lines and the value cells. Adding works from m_lines, so a report must have come
 * first. Menus and questions let messages in while open, and a reload deletes all rows, so row
 * pointers must be fetched after them.
 */
#include "hardware/fieldbus/zt_hw_settings_owfs.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTreeWidget>

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_logic_link.h"
#include "hardware/controller/zt_hw_addr_generation.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/zt_settings_owfs.h"
#include "ui_zt_hw_settings_owfs.h"

namespace zt_owfs {

// The entries must stand in the order of the Column enum: the constructor appends the headers by
// position, while the record cycle writes cells by the column number. QT_TRANSLATE_NOOP merely
// marks the texts; the page's tr() translates them when the headers are built. A column without
// get and set is shown but not stored, and both loops of the record cycle test for that before
// calling.
const QVector<Column_Row> &owfs_columns()
{
    static const QVector<Column_Row> rows = {
        {col_typ, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "Typ (MG)"),
         [](const ZT_OWFS_Device &d) { return QString::number(d.m_typ_mg); },
         [](ZT_OWFS_Device &d, const QString &t) { d.m_typ_mg = zt_cell_number(t); }},
        {col_id, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "ID (UG)"),
         [](const ZT_OWFS_Device &d) { return QString::number(d.m_id_ug); },
         [](ZT_OWFS_Device &d, const QString &t) { d.m_id_ug = zt_cell_number(t); }},
        {col_serial, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "Seriennummer"),
         [](const ZT_OWFS_Device &d) { return QString::fromUtf8(d.m_str_serial); },
         [](ZT_OWFS_Device &d, const QString &t) { d.m_str_serial = t.toUtf8(); }},
        {col_name, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "Name"),
         [](const ZT_OWFS_Device &d) { return QString::fromUtf8(d.m_str_name); },
         [](ZT_OWFS_Device &d, const QString &t) { d.m_str_name = t.toUtf8(); }},
        {col_offset, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "Offset"),
         [](const ZT_OWFS_Device &d) { return zt_modbus::short_real_cell(d.m_offset); },
         [](ZT_OWFS_Device &d, const QString &t) { d.m_offset = zt_modbus::cell_real(t); }},
        {col_value, QT_TRANSLATE_NOOP("CZT_HW_Settings_Owfs", "Wert aktuell"), nullptr, nullptr},
    };
    return rows;
}

} // namespace zt_owfs

namespace {

const char k_no_value[] = "-.--";

} // namespace

// A line "28<tab>A1<tab>Hall<tab>" splits into four fields, the last one empty, and so counts as
// complete. Fields after the fourth are ignored, yet remain in text.
CZT_HW_Settings_Owfs::Device_Line CZT_HW_Settings_Owfs::Device_Line::from_text(const QByteArray &line)
{
    // Empty fields are kept: a device whose value is still empty keeps its
    // type, serial number and name.
    const QList<QByteArray> f = line.split('\t');
    Device_Line d;
    if (f.size() >= 4) {
        d.typ = QString::fromUtf8(f[0]);
        d.serial = QString::fromUtf8(f[1]);
        d.name = QString::fromUtf8(f[2]);
        d.value = QString::fromUtf8(f[3]);
    }
    // The whole line is kept because a menu entry carries it and from_text parses it a second time
    // once that entry is chosen.
    d.text = QString::fromUtf8(line);
    return d;
}

CZT_HW_Settings_Owfs::CZT_HW_Settings_Owfs(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_OWFS::info()), ui(new Ui::CZT_HW_Settings_Owfs)
{
    m_updating = true;
    // setupUi also connects the on_<widget>_<signal> slots by name. Renaming a widget in the form
    // or a slot here cuts the connection without a compile error.
    ui->setupUi(this);
    QStringList headers;
    for (const zt_owfs::Column_Row &c : zt_owfs::owfs_columns())
        headers << tr(c.header);
    ui->m_treeWidget->setColumnCount(zt_owfs::k_column_count);
    ui->m_treeWidget->setHeaderItem(new QTreeWidgetItem(headers));
    // The current values come from the controller and are not stored.
    mark_cell_edits(ui->m_treeWidget, {zt_owfs::col_value});
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_Owfs::~CZT_HW_Settings_Owfs()
{
    delete ui;
}

ZT_Settings_OWFS *CZT_HW_Settings_Owfs::owfs() const
{
    return settings<ZT_Settings_OWFS>();
}

QTreeWidget *CZT_HW_Settings_Owfs::tree() const
{
    return ui->m_treeWidget;
}

QTreeWidgetItem *CZT_HW_Settings_Owfs::new_device_row()
{
    // Constructing the item with the tree as parent appends it as the last row and hands it to the
    // tree, which deletes it. Tree items are not editable by default, hence the extra flag.
    auto *row = new QTreeWidgetItem(ui->m_treeWidget);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    return row;
}

void CZT_HW_Settings_Owfs::fit_columns()
{
    for (int c = 0; c < zt_owfs::k_column_count; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

QTreeWidgetItem *CZT_HW_Settings_Owfs::row_of_serial(const QString &serial) const
{
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->text(zt_owfs::col_serial) == serial)
            return t->topLevelItem(i);
    return nullptr;
}

int CZT_HW_Settings_Owfs::next_id() const
{
    QTreeWidget *t = ui->m_treeWidget;
    int next = 0;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const int id = zt_cell_number(t->topLevelItem(i)->text(zt_owfs::col_id));
        // The largest ID counts, so gaps are not filled: IDs 0, 3 and 1 raise next to 1, 4 and 4,
        // giving 4. Negative IDs leave it at 0. An ID of INT_MAX is returned unchanged, since
        // adding 1 would overflow.
        next = qMax(next, id < INT_MAX ? id + 1 : id);
    }
    return next;
}

// --- record cycle -------------------------------------------------------------

void CZT_HW_Settings_Owfs::record_to_widgets()
{
    ZT_Settings_OWFS *r = owfs();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    // Clearing deletes the items, so a row pointer held from before a load is invalid afterwards.
    ui->m_treeWidget->clear();
    for (const ZT_OWFS_Device &d : r->m_list_device) {
        QTreeWidgetItem *row = new_device_row();
        for (const zt_owfs::Column_Row &c : zt_owfs::owfs_columns())
            row->setText(c.column, c.get ? c.get(d) : QStringLiteral("0"));
        // The offset cell shows six digits; the record's number stays whole.
        zt_modbus::set_exact_cell(row, zt_owfs::col_offset, d.m_offset);
        // The row itself carries this data, so it stays with its device when rows are moved and
        // comes back in widgets_to_record.
        zt_hw_hold_unknown(row, d.m_unknown);
    }
    fit_columns();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Owfs::widgets_to_record()
{
    ZT_Settings_OWFS *r = owfs();
    if (!r)
        return;
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    // The list is rebuilt in table order, so moving a row changes the stored order. Rows beyond
    // k_max_devices are not written.
    r->m_list_device.clear();
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount() && i < ZT_Settings_OWFS::k_max_devices; ++i) {
        ZT_OWFS_Device d;
        for (const zt_owfs::Column_Row &c : zt_owfs::owfs_columns())
            if (c.set)
                c.set(d, t->topLevelItem(i)->text(c.column));
        // Must follow the loop: the column's set has just parsed the shortened text of the offset
        // cell, and this replaces it with the full number.
        d.m_offset = zt_modbus::exact_cell(t->topLevelItem(i), zt_owfs::col_offset);
        d.m_unknown = zt_hw_unknown_of(t->topLevelItem(i));
        r->m_list_device.append(d);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Owfs::page_shown()
{
    on_m_toolButton_update_clicked();
    CZT_HW_Settings_Base::page_shown();
}

void CZT_HW_Settings_Owfs::on_connect(bool connected)
{
    // On a disconnect the following call returns early, so the cells keep the last values they
    // showed.
    ui->m_toolButton_update->setEnabled(connected);
    on_m_toolButton_update_clicked();
}

void CZT_HW_Settings_Owfs::set_online(bool online)
{
    on_m_toolButton_update_clicked();
    CZT_HW_Settings_Base::set_online(online);
}

void CZT_HW_Settings_Owfs::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg || !data)
        return;
    CZT_HW_Settings_Base::on_message(msg, data);
    // An empty report is a report too: no devices.
    if (msg->id == zt_msg::k_owfs_devices)
        on_report(zt_msg_text(msg, data));
}

// --- device report ------------------------------------------------------------

void CZT_HW_Settings_Owfs::on_report(const QByteArray &text)
{
    // Rows are matched by serial number. With B and C in the table and a report of A and B, B gets
    // its value, C keeps what it shows and A is merely offered for adding. If two rows share a
    // serial number, the first one is updated; if two lines do, the later line wins.
    m_lines.clear();
    for (const QByteArray &line : split_string(text, "\n"))
        m_lines.append(Device_Line::from_text(line));
    ui->m_label_status->setText(QStringLiteral("Geräte: %1").arg(m_lines.size()));
    for (const Device_Line &d : m_lines)
        if (QTreeWidgetItem *row = row_of_serial(d.serial))
            row->setText(zt_owfs::col_value, d.value);
}

void CZT_HW_Settings_Owfs::on_m_toolButton_update_clicked()
{
    if (!m_owner || !m_owner->connected())
        return;
    ui->m_label_status->setText(tr("lade..."));
    QTreeWidget *t = ui->m_treeWidget;
    // The placeholders are set before the request goes out, so an answer overwrites them and not
    // the other way round. A device absent from the next report keeps the placeholder.
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        t->topLevelItem(i)->setText(zt_owfs::col_value, QLatin1String(k_no_value));
    m_owner->send_cmd(zt_msg::k_owfs_scan);
}

void CZT_HW_Settings_Owfs::fill_device_menu(QMenu *menu) const
{
    const QIcon icon(QStringLiteral(":/images/icons/1-wire.png"));
    for (int i = 0; i < m_lines.size(); ++i) {
        // An "&" of the report is shown, not taken as a shortcut mark.
        QAction *a = menu->addAction(icon, zt_menu_text(m_lines[i].text));
        // The unescaped line is stored as data, because the visible label may differ from it and
        // could not be parsed back reliably.
        a->setData(m_lines[i].text);
        a->setEnabled(!row_of_serial(m_lines[i].serial));
    }
}

void CZT_HW_Settings_Owfs::on_m_toolButton_add_clicked()
{
    if (!m_owner || !m_owner->connected()) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    // The list of the last report is offered; this asks for the next one.
    m_owner->send_cmd(zt_msg::k_owfs_scan);
    if (m_lines.isEmpty()) {
        // One literal: the catalogue test reads the source.
        info_box(tr("Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann es bis zu 2 Minuten dauern bis diese erkannt werden."));
        return;
    }
    if (!add_allowed(ui->m_treeWidget->topLevelItemCount(), ZT_Settings_OWFS::k_max_devices))
        return;
    QMenu menu(this);
    fill_device_menu(&menu);
    // A report may replace the list while the menu is open: the entry
    // keeps its own line. A reload may replace the rows too, so the cap
    // and the next number are taken from the rows as they are afterwards.
    const QAction *chosen = menu.exec(QCursor::pos());
    if (chosen) {
        const Device_Line d = Device_Line::from_text(chosen->data().toString().toUtf8());
        // The menu disabled known devices when it was filled, but the rows may have changed while
        // it was open, so the serial number is looked up again.
        if (QTreeWidgetItem *known = row_of_serial(d.serial)) {
            ui->m_treeWidget->setCurrentItem(known);
            info_box(tr("Gerät bereits vorhanden."));
            return;
        }
        if (!add_allowed(ui->m_treeWidget->topLevelItemCount(), ZT_Settings_OWFS::k_max_devices))
            return;
        const int id = next_id();
        set_modified(true);
        QTreeWidgetItem *row = new_device_row();
        // The cells are written by index and must follow the Column enum. The reported value is
        // taken over at once, without waiting for the scan requested above.
        const QStringList cells = {d.typ, QString::number(id), d.serial, d.name, QStringLiteral("0.0"), d.value};
        for (int c = 0; c < cells.size(); ++c)
            row->setText(c, cells[c]);
    }
    fit_columns();
}

// --- rows -----------------------------------------------------------------------

void CZT_HW_Settings_Owfs::on_m_toolButton_remove_clicked()
{
    remove_current();
}

void CZT_HW_Settings_Owfs::remove_current()
{
    if (QTreeWidgetItem *row = ui->m_treeWidget->currentItem()) {
        // Deleting an item also takes it out of its tree.
        delete row;
        set_modified(true);
    }
}

void CZT_HW_Settings_Owfs::move_current(int step)
{
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *row = t->currentItem();
    if (!row)
        return;
    const int from = t->indexOfTopLevelItem(row);
    const int to = from + step;
    if (to < 0 || to >= t->topLevelItemCount())
        return;
    // The target index holds in both directions although taking the row out shifts the others:
    // with A, B, C, moving A from 0 to 1 leaves B, C, and inserting at 1 gives B, A, C. Between
    // the two calls the tree does not own the row. It is made current again so that repeated
    // clicks keep moving the same row.
    t->takeTopLevelItem(from);
    t->insertTopLevelItem(to, row);
    t->setCurrentItem(row);
    set_modified(true);
}

void CZT_HW_Settings_Owfs::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Owfs::on_m_toolButton_down_clicked()
{
    move_current(1);
}

// Qt emits clicked for user action and not for setChecked, so loading the record does not run this
// slot.
void CZT_HW_Settings_Owfs::on_m_checkbox_useit_clicked()
{
    set_modified(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
    on_m_toolButton_update_clicked();
}

void CZT_HW_Settings_Owfs::on_m_treeWidget_customContextMenuRequested(const QPoint &)
{
    if (!ui->m_treeWidget->currentItem())
        return;
    QMenu menu(this);
    QAction *gen = menu.addAction(QIcon(QStringLiteral(":/images/icons/addr_hg.png")), tr("Variablen generieren"));
    QAction *del = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    // A dismissed menu returns null, which matches neither action, so nothing happens.
    const QAction *chosen = menu.exec(QCursor::pos());
    // A reload (160) while the menu was open rebuilds the rows: the current
    // one is taken afresh.
    if (chosen == del)
        remove_current();
    else if (chosen == gen)
        generate(false);
}

// --- generation -----------------------------------------------------------------

void CZT_HW_Settings_Owfs::on_pushButton_clicked()
{
    generate(true);
}

void CZT_HW_Settings_Owfs::generate(bool all)
{
    if (!question_box(tr("Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?")))
        return;
    // The rows as they are after the question (a reload may have come).
    QList<QTreeWidgetItem *> rows;
    QTreeWidget *t = ui->m_treeWidget;
    if (all) {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            rows << t->topLevelItem(i);
    } else if (t->currentItem()) {
        rows << t->currentItem();
    } else {
        return; // the row went with a reload
    }
    {
        // The block ends the life of gen before the message box opens. Without a tree the function
        // leaves here, and no success is reported.
        ZT_HW_Addr_Generation gen(m_owner);
        if (!gen.tree())
            return;
        // The whole main group goes only when every row is generated anew; for a single row the
        // addresses of the other modules must stay.
        if (all)
            gen.tree()->remove_addr_hg(k_main_group);
        for (QTreeWidgetItem *row : rows)
            generate_variables(gen, row);
    }
    info_box(tr("Variablen erfolgreich generiert"));
}

// A row of type 28 with ID 3 becomes address 1100/28/3 in the middle group "TYP: 28". Rows with
// equal type and ID lead to the same address numbers. Both groups are set up before the address is
// requested.
void CZT_HW_Settings_Owfs::generate_variables(ZT_HW_Addr_Generation &gen, QTreeWidgetItem *row)
{
    const int typ = zt_cell_number(row->text(zt_owfs::col_typ));
    const int id = zt_cell_number(row->text(zt_owfs::col_id));
    gen.main_group(k_main_group, k_main_name);
    gen.middle_group(k_main_group, typ, QByteArrayLiteral("TYP: ") + QByteArray::number(typ));
    ZT_Addr_Db *db = gen.address(k_main_group, typ, id, QByteArray(), k_eis_type);
    if (!db)
        return;
    db->m_str_comment = row->text(zt_owfs::col_name).toUtf8();
    // The value comes from the cell as displayed, so it is the last reading shown there, not a
    // fresh one.
    db->set_value(zt_number(row->text(zt_owfs::col_value)));
}

/*
 * The dialog edits one meter's data points and shows the records decoded from its answer frames.
 * sync_data keeps a pointer to the entry and fills the points table from its text. Later handlers
 * read that pointer, so it has to be loaded before frames or menu choices have an effect. Button
 * slots send requests through the message table, whose incoming rows lead back to the frame
 * handlers and on to show_frame. Records reach the points table when the user moves them over, and
 * OK joins the table into the entry's text again.
 */
#include "hardware/fieldbus/zt_hw_settings_mbus_data.h"

#include <QCursor>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "hardware/fieldbus/zt_mbus_frame.h"
#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_mbus.h"
#include "ui_zt_hw_settings_mbus_data.h"

namespace {

// The M-Bus baud-rate codes of the choices offered.
struct Baud_Row {
    const char *label;
    // Sent to the controller as a decimal number, so 0xB8 goes out as 184.
    int code;
};
// QT_TRANSLATE_NOOP only marks the labels for extraction; tr() looks them up at run time, so the
// context has to stay the class name. The position in this table links the user's choice to its
// code.
const Baud_Row k_baud_rows[] = {
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "300 Baud"), 0xB8},
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "600 Baud"), 0xB9},
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "1.200 Baud"), 0xBA},
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "2.400 Baud"), 0xBB},
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "4.800 Baud"), 0xBC},
    {QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "9.600 Baud"), 0xBD},
};

// Function field of the DIF (bits 4 and 5).
const char *const k_info_texts[4] = {
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Aktueller Wert"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Maximum Wert"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Minimum Wert"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Wert während Fehler Status"),
};

// The order has to follow Data_Column, as cells are written and read by those numbers.
const char *const k_data_headers[] = {
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "N"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Index"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Name"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Faktor"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Offset"),
};
// The order has to follow Read_Column.
const char *const k_read_headers[] = {
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "N"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Index"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Wert"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Einheit"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "DIV"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "DIVE"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "VIF"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "VIFE"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_MBus_Data", "Info"),
};

QString hex_byte(uchar b) { return QString::asprintf("%02x", b); }

QString hex_run(const QByteArray &bytes)
{
    // Longer runs are cut without a mark. The bytes 81 and 10 give "8110", and an empty run gives
    // an empty text.
    QString s;
    for (int i = 0; i < qMin(int(bytes.size()), int(CZT_HW_Settings_MBus_Data::k_shown_extensions)); ++i)
        s += hex_byte(uchar(bytes[i]));
    return s;
}

// Separators of the data text cannot stand in a cell.
QString cell_text(QString text)
{
    // A name "T#1;x" is stored as "T_1_x". Left as it is, the '#' would shift the factor and
    // offset by one field, and the ';' would end the point early on the next load.
    return text.replace(QLatin1Char('#'), QLatin1Char('_')).replace(QLatin1Char(';'), QLatin1Char('_'));
}

} // namespace

const CZT_HW_Settings_MBus_Data::Messages &CZT_HW_Settings_MBus_Data::messages()
{
    using T = Messages;
    // Built once, at the first call. Outgoing rows have no handler; incoming rows name the member
    // that takes the frame's text.
    static const T table = {
        {zt_msg::k_mbus_read, T::k_out, T::k_text, nullptr},
        {zt_msg::k_mbus_option_223, T::k_out, T::k_text, nullptr},
        {zt_msg::k_mbus_option_224, T::k_out, T::k_text, nullptr},
        {zt_msg::k_mbus_sent, T::k_in, T::k_text, &CZT_HW_Settings_MBus_Data::on_sent_frame},
        {zt_msg::k_mbus_data, T::k_in, T::k_text, &CZT_HW_Settings_MBus_Data::on_data_frame},
        {zt_msg::k_mbus_frame, T::k_in, T::k_text, &CZT_HW_Settings_MBus_Data::on_numbered_frame},
    };
    return table;
}

CZT_HW_Settings_MBus_Data::CZT_HW_Settings_MBus_Data(QWidget *parent, ZT_HW_Form *owner)
    : QDialog(parent), m_owner(owner), ui(new Ui::CZT_HW_Settings_MBus_Data)
{
    ui->setupUi(this);
    // Removes the "?" button that Qt may put in a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QStringList data_headers;
    for (const char *h : k_data_headers)
        data_headers << tr(h);
    ui->m_treeWidget_data->setColumnCount(k_data_columns);
    ui->m_treeWidget_data->setHeaderLabels(data_headers);
    QStringList read_headers;
    for (const char *h : k_read_headers)
        read_headers << tr(h);
    ui->m_treeWidget_read->setColumnCount(k_read_columns);
    ui->m_treeWidget_read->setHeaderLabels(read_headers);
    // "Wert" keeps its width when a frame is shown: wide enough for a date.
    ui->m_treeWidget_read->setColumnWidth(
        k_read_value, ui->m_treeWidget_read->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00T00:00:00Z")) + 16);
    // setupUi has already connected on_buttonBox_accepted by its name, and Qt calls slots in the
    // order of their connection. The points are therefore in the entry before accept() closes the
    // dialog and its caller goes on.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CZT_HW_Settings_MBus_Data::~CZT_HW_Settings_MBus_Data()
{
    delete ui;
}

void CZT_HW_Settings_MBus_Data::showEvent(QShowEvent *event)
{
    // Frames from an earlier showing are dropped here. The points table is left alone, because
    // sync_data fills it separately.
    QDialog::showEvent(event);
    ui->m_treeWidget_read->clear();
    ui->m_lineEdit_send->clear();
    ui->m_lineEdit_receive->clear();
}

void CZT_HW_Settings_MBus_Data::set_title()
{
    // Needs a loaded entry; sync_data checks for null before it calls this.
    setWindowTitle(tr("Name: %1, ID: %2")
                       .arg(QString::fromUtf8(m_entry->m_str_name), QString::fromUtf8(m_entry->m_id)));
}

QTreeWidgetItem *CZT_HW_Settings_MBus_Data::add_point(const QStringList &cells, bool editable)
{
    auto *item = new QTreeWidgetItem(ui->m_treeWidget_data, cells);
    // Qt's default item flags do not include editing, so a row added without this flag is
    // read-only.
    if (editable)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

void CZT_HW_Settings_MBus_Data::sync_data(ZT_MBus_Meter *entry, bool to_entry)
{
    // The pointer is stored even when it is null, which makes on_message ignore frames from then
    // on.
    m_entry = entry;
    if (!m_entry)
        return;
    set_title();
    QTreeWidget *table = ui->m_treeWidget_data;
    if (to_entry) {
        QByteArray text;
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = table->topLevelItem(i);
            // The stored order is index, name, factor, offset, N, unlike the table, where N comes
            // first. A row with N 0, index 3, name Energie, factor 1 and offset 0 becomes
            // "3#Energie#1#0#0;". The five-argument arg() replaces in one pass, so a cell
            // containing "%1" stays as typed.
            text += QStringLiteral("%1#%2#%3#%4#%5;")
                        .arg(cell_text(row->text(k_data_index)), cell_text(row->text(k_data_name)),
                             cell_text(row->text(k_data_factor)), cell_text(row->text(k_data_offset)),
                             cell_text(row->text(k_data_n)))
                        .toUtf8();
        }
        // Replaces the whole text; an empty table leaves it empty.
        m_entry->m_str_index_data = text;
        return;
    }
    table->clear();
    const QStringList points = QString::fromUtf8(m_entry->m_str_index_data).split(QLatin1Char(';'));
    for (const QString &point : points) {
        const QStringList f = point.split(QLatin1Char('#'));
        // Also skips the empty part after the last ';' and the single empty part of an empty text.
        if (f.size() < 2)
            continue;
        QStringList cells;
        // Shorter entries get defaults: N stays empty below five fields, and factor and offset are
        // 1 and 0 below four. "3#Energie" therefore loads as index 3, name Energie, factor 1,
        // offset 0.
        cells << (f.size() >= 5 ? f[4] : QString()) << f[0] << f[1] << (f.size() >= 4 ? f[2] : QStringLiteral("1"))
              << (f.size() >= 4 ? f[3] : QStringLiteral("0"));
        add_point(cells, true);
    }
}

bool CZT_HW_Settings_MBus_Data::connected_or_tell()
{
    // A missing owner counts as no connection.
    if (m_owner && m_owner->connected())
        return true;
    QMessageBox::information(this, QStringLiteral("tarnovalis"), tr("Keine Verbindung zur Steuerung"),
                             QMessageBox::Ok);
    return false;
}

void CZT_HW_Settings_MBus_Data::on_m_pushButton_read_clicked()
{
    if (!connected_or_tell() || !m_entry)
        return;
    ui->m_treeWidget_read->clear();
    ui->m_lineEdit_receive->clear();
    ui->m_lineEdit_send->clear();
    messages().send(m_owner, zt_msg::k_mbus_read, QString::fromUtf8(m_entry->m_id).toLatin1());
}

void CZT_HW_Settings_MBus_Data::on_message(CZT_Network_Msg *msg, const unsigned char *data)
{
    // The frame handlers use m_entry without a check of their own, so nothing is dispatched before
    // an entry is loaded.
    if (m_entry)
        messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_MBus_Data::on_sent_frame(const QByteArray &text)
{
    ui->m_lineEdit_send->setText(QString::fromLatin1(text));
}

void CZT_HW_Settings_MBus_Data::on_data_frame(const QByteArray &text)
{
    if (m_entry->m_typ != 0)
        return;
    // Byte 5 is a long frame's address field.
    const QByteArray bytes = reply_bytes(text);
    // reply_bytes returns a buffer of fixed size, so this index exists even for a short or empty
    // text. With "68 1F 1F 68 08 05 72" the address is 5, and the frame is shown only if the
    // entry's ID reads as 5.
    const int address = uchar(bytes[5]);
    if (address != ZT_MBus_Frame::read_decimal(QString::fromUtf8(m_entry->m_id)))
        return;
    ui->m_lineEdit_receive->setText(QString::fromLatin1(text));
    // Frame number 0 makes this answer replace the records shown before.
    show_frame(bytes, 0);
}

void CZT_HW_Settings_MBus_Data::on_numbered_frame(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(';');
    // The text is ID, frame number and hexadecimal bytes, separated by ';'. The ID is compared
    // byte for byte, so "05" does not match "5".
    if (parts.size() <= 2 || parts[0] != m_entry->m_id)
        return;
    bool ok = false;
    const int number = parts[1].trimmed().toInt(&ok, 10);
    ui->m_lineEdit_receive->setText(QString::fromLatin1(parts[2]));
    // A number that is unreadable or negative counts as 0 and so clears the table; 1 and above add
    // their records below.
    show_frame(reply_bytes(parts[2]), ok && number >= 0 ? number : 0);
}

QByteArray CZT_HW_Settings_MBus_Data::reply_bytes(const QByteArray &text)
{
    QByteArray bytes(k_frame_buffer, '\0');
    if (text.isEmpty())
        return bytes;
    const QList<QByteArray> parts = text.split(' ');
    for (int i = 0; i < parts.size() && i < k_frame_buffer; ++i) {
        bool ok = false;
        const uint v = parts[i].toUInt(&ok, 16);
        // "68 1F zz" gives 0x68, 0x1F, 0. A bad part keeps its place, so the bytes after it stay
        // at their positions.
        bytes[i] = char(ok && v <= 0xFF ? v : 0);
    }
    return bytes;
}

void CZT_HW_Settings_MBus_Data::show_frame(const QByteArray &bytes, int frame_number)
{
    QTreeWidget *table = ui->m_treeWidget_read;
    // This comes before parsing, so a frame 0 that cannot be listed leaves the table empty, while
    // a later one leaves the earlier records in place.
    if (frame_number == 0)
        table->clear();
    // Fixed data and error frames have no records to list.
    ZT_MBus_Frame frame;
    if (!frame.parse(bytes) || frame.kind() == ZT_MBus_Frame::k_fixed)
        return;
    for (int i = 0; i < frame.records.size(); ++i) {
        const ZT_MBus_Record &r = frame.records[i];
        // Quantity "Energie" with unit "Wh" gives "Energie (Wh)"; without a unit only the quantity
        // is shown. This text becomes the point's name when the record is taken over.
        const QString unit = r.unit.isEmpty() || r.unit == QLatin1String("-")
                                 ? r.quantity
                                 : QStringLiteral("%1 (%2)").arg(r.quantity, r.unit);
        QStringList cells;
        // The record index restarts with each frame, so N and index together identify a record.
        // For the last cell, DIF 0x14 shifted right by four and masked gives 1, "Maximum Wert".
        cells << QString::number(frame_number) << QString::number(i) << r.value << unit << hex_byte(r.dif)
              << hex_run(r.dife) << hex_byte(r.vif) << QStringLiteral("0x") + hex_run(r.vife)
              << tr(k_info_texts[(r.dif >> 4) & 0x03]);
        new QTreeWidgetItem(table, cells);
    }
    for (int c = 0; c < k_read_columns; ++c)
        if (c != k_read_value)
            table->resizeColumnToContents(c);
}

void CZT_HW_Settings_MBus_Data::on_m_toolButton_add_slave_clicked()
{
    // N stays empty, so a record taken over later, which carries a frame number, does not replace
    // this point.
    const int index = ui->m_treeWidget_data->topLevelItemCount();
    // The new point's name is a variable name sent to the controller, not a
    // text of the window.
    add_point({QString(), QString::number(index), QStringLiteral("Name"), QStringLiteral("1"), QStringLiteral("0")},
              true);
}

void CZT_HW_Settings_MBus_Data::on_m_toolButton_remove_slave_clicked()
{
    // selectedItems() returns a separate list, and deleting an item also takes it out of the tree.
    qDeleteAll(ui->m_treeWidget_data->selectedItems());
}

void CZT_HW_Settings_MBus_Data::on_m_toolButton_move_left_clicked()
{
    QTreeWidget *data = ui->m_treeWidget_data;
    // A list of its own, so deleting a record below does not disturb the loop.
    const QList<QTreeWidgetItem *> records = ui->m_treeWidget_read->selectedItems();
    for (QTreeWidgetItem *record : records) {
        const QString index = record->text(k_read_index);
        const QString n = record->text(k_read_n);
        for (int i = 0; i < data->topLevelItemCount(); ++i) {
            QTreeWidgetItem *point = data->topLevelItem(i);
            // A point with the same index and N is replaced: its name, factor and offset are lost,
            // and the new one goes to the end with factor 1 and offset 0.
            if (point->text(k_data_index) == index && point->text(k_data_n) == n) {
                delete point;
                // The item is gone and the rows have moved up, so the search must not go on with
                // this position.
                break;
            }
        }
        add_point({n, index, record->text(k_read_unit), QStringLiteral("1"), QStringLiteral("0")}, false);
        delete record;
    }
}

void CZT_HW_Settings_MBus_Data::on_m_toolButton_options_clicked()
{
    if (!connected_or_tell())
        return;
    QMenu menu(this);
    const QIcon icon(QStringLiteral(":/images/icons/werkzeug.png"));
    QAction *address = menu.addAction(icon, tr("Primäradresse programmieren"));
    QAction *baud = menu.addAction(icon, tr("Baudrate programmieren"));
    QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    ui->m_lineEdit_send->clear();
    ui->m_lineEdit_receive->clear();
    if (chosen == address)
        program_address();
    else if (chosen == baud)
        program_baud();
}

void CZT_HW_Settings_MBus_Data::program_address()
{
    if (!m_entry)
        return;
    // The bound keeps the suggestion within the input's range: ID 12 suggests 12, while a serial
    // number such as 12345678 suggests 255.
    const int id = qBound(0, ZT_MBus_Frame::read_decimal(QString::fromUtf8(m_entry->m_id)), 255);
    bool ok = false;
    const int current = QInputDialog::getInt(this, QStringLiteral("tarnovalis"), tr("Aktuelle Primäradresse"), id, 0,
                                             255, 1, &ok);
    if (!ok)
        return;
    const int next = QInputDialog::getInt(this, QStringLiteral("tarnovalis"), tr("Neue Primäradresse"), id, 0, 255, 1,
                                          &ok);
    if (!ok)
        return;
    // Sent only when both inputs were confirmed, as ID, current and new address, such as
    // "12;12;5". The entry's own ID stays as it was.
    messages().send(m_owner, zt_msg::k_mbus_option_223,
                    QStringLiteral("%1;%2;%3").arg(QString::fromUtf8(m_entry->m_id)).arg(current).arg(next).toLatin1());
}

void CZT_HW_Settings_MBus_Data::program_baud()
{
    if (!m_entry)
        return;
    QStringList items;
    for (const Baud_Row &row : k_baud_rows)
        items << tr(row.label);
    bool ok = false;
    const QString answer =
        QInputDialog::getItem(this, QStringLiteral("tarnovalis"), tr("Auswahl Baudrate"), items, 0, false, &ok);
    // The items were added in the order of k_baud_rows, so this position is also the row there.
    // "2.400 Baud" is at 3, code 0xBB, and for ID 5 the message is "5;187".
    const int chosen = items.indexOf(answer);
    if (!ok || answer.isEmpty() || chosen < 0)
        return;
    messages().send(m_owner, zt_msg::k_mbus_option_224,
                    QStringLiteral("%1;%2").arg(QString::fromUtf8(m_entry->m_id)).arg(k_baud_rows[chosen].code).toLatin1());
}

void CZT_HW_Settings_MBus_Data::on_buttonBox_accepted()
{
    // The only place where the dialog writes the points back; after a cancel the entry's text is
    // as it was loaded.
    sync_data(m_entry, true);
}

/*
 * One tab class serves all raw protocols; a ZT_Diag_Raw_Kind supplies what differs: channel,
 * message ids, column titles and the function that turns a payload into cells. The play button
 * asks the controller to start or stop reporting the channel, and on_raw_message appends a row for
 * each matching message that can be read. Scrolling, fill level and trimming wait for the tick.
 * Connecting, disconnecting and hiding the tab all switch recording off.
 */
#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"

#include <QCoreApplication>
#include <QTableWidgetItem>
#include <cstring>

#include "diagnostics/zt_diag_knx_row.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "ui_zt_dlg_dock_bottom_diag_raw.h"

namespace {

// Accepts exactly 16 octets: four of id, lowest first, one of length and eleven of data. Octets 23
// 01 00 00 give the id 0x123, shown as 0123.
bool can_cells(const unsigned char *p, uint32_t size, QStringList &cells)
{
    if (!p || size != 16)
        return false;
    const uint32_t id = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    const int length = p[4];
    // The length cell shows the octet as received, while the dump stops at the eleven octets that
    // follow it, so a larger value cannot read past the payload.
    cells << QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')) << QString::number(length)
          << zt_diag_hex(p + 5, qMin(length, 11));
    return true;
}

// Six cells, in the order of k_knx_columns after direction and time. An empty payload is refused
// and adds no row.
bool knx_cells(const unsigned char *p, uint32_t size, QStringList &cells)
{
    if (!p || size < 1)
        return false;
    // The cap of 1,048,576 octets keeps the unsigned size within int and bounds the text of one
    // cell; the hex and text cells use the same one.
    const ZT_Knx_Raw_Row r = zt_knx_raw_row(p, int(qMin<uint32_t>(size, 1u << 20)));
    // Short frames leave the address and data cells without items.
    cells << r.length << r.source << r.dest << r.data_length << r.data_hex << r.frame_hex;
    return true;
}

// Accepts every payload, so each message of its kinds gets a row, even one without data.
bool hex_cells(const unsigned char *p, uint32_t size, QStringList &cells)
{
    cells << (p ? zt_diag_hex(p, int(qMin<uint32_t>(size, 1u << 20))) : QStringLiteral(""));
    return true;
}

bool text_cells(const unsigned char *p, uint32_t size, QStringList &cells)
{
    const char *c = reinterpret_cast<const char *>(p);
    // The text ends at the first zero octet or at the payload's end, whichever comes first, so the
    // sender need not terminate it.
    cells << (p ? QString::fromUtf8(c, int(qstrnlen(c, qMin<uint32_t>(size, 1u << 20)))) : QStringLiteral(""));
    return true;
}

// Direction and time come first in every list because on_raw_message fills those two itself; the
// remaining titles have to follow the order of the kind's cells function. The closing null ends
// the loop in the constructor.
const char *const k_can_columns[] = {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_CAN_Raw", "Richtung"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_CAN_Raw", "Zeit"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_CAN_Raw", "ID"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_CAN_Raw", "Länge"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_CAN_Raw", "Daten"), nullptr};
const char *const k_knx_columns[] = {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Richtung"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Zeit"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Länge Tgm"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Quelle"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Ziel"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Länge Daten"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Daten Hex"),
                                     QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_KNX_Raw", "Telegramm Hex"), nullptr};
const char *const k_modbus_columns[] = {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw", "Richtung"),
                                        QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw", "Zeit"),
                                        QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw", "Daten"), nullptr};
const char *const k_dcon_columns[] = {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Adam", "Richtung"),
                                      QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Adam", "Zeit"),
                                      QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Adam", "Daten"), nullptr};
const char *const k_mbus_columns[] = {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw", "Richtung"),
                                      QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw", "Zeit"),
                                      QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw", "Daten"), nullptr};

} // namespace

// The class name doubles as translation context for the column titles, so it has to equal the one
// in their QT_TRANSLATE_NOOP marks. The tab label is translated by the dock and carries the dock's
// context instead.
const ZT_Diag_Raw_Kind k_diag_raw_can = {"CZT_Dlg_Dock_Bottom_Diag_CAN_Raw",
                                         QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "CAN Protokoll"),
                                         2, zt_msg::k_diag_can_in, zt_msg::k_diag_can_out, k_can_columns, can_cells, false};
const ZT_Diag_Raw_Kind k_diag_raw_knx = {"CZT_Dlg_Dock_Bottom_Diag_KNX_Raw",
                                         QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "KNX Protokoll"),
                                         1, zt_msg::k_diag_knx_in, zt_msg::k_diag_knx_out, k_knx_columns, knx_cells, false};
const ZT_Diag_Raw_Kind k_diag_raw_modbus = {"CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw",
                                            QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "Modbus"),
                                            3, zt_msg::k_diag_modbus_in, zt_msg::k_diag_modbus_out, k_modbus_columns, hex_cells, false};
const ZT_Diag_Raw_Kind k_diag_raw_dcon = {"CZT_Dlg_Dock_Bottom_Diag_Adam",
                                          QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "DCON"),
                                          4, zt_msg::k_diag_dcon_in, zt_msg::k_diag_dcon_out, k_dcon_columns, text_cells, false};
// The one kind whose last field is true: set_online starts and stops its recording, while the
// others ignore that call.
const ZT_Diag_Raw_Kind k_diag_raw_mbus = {"CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw",
                                          QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "M-BUS"),
                                          6, zt_msg::k_diag_mbus_in, zt_msg::k_diag_mbus_out, k_mbus_columns, text_cells, true};

CZT_Dlg_Dock_Bottom_Diag_Raw::CZT_Dlg_Dock_Bottom_Diag_Raw(QWidget *parent, const ZT_Diag_Raw_Kind &kind,
                                                           ZT_Diag_Host *host)
    : QWidget(parent), CZT_Dlg_Dock_Bottom_Diag_Base(parent, host), m_kind(kind), ui(new Ui::CZT_Dlg_Dock_Bottom_Diag_Raw)
{
    ui->setupUi(this);
    // Set after setupUi, so that the object carries the kind's name whatever the form shared by
    // all kinds assigns.
    setObjectName(QLatin1String(kind.class_name));
    QStringList titles;
    // The list has no count; it runs until the null entry.
    for (const char *const *c = kind.columns; *c; ++c)
        titles << QCoreApplication::translate(kind.class_name, *c);
    ui->m_tableWidget->setColumnCount(titles.size());
    ui->m_tableWidget->setHorizontalHeaderLabels(titles);
    ui->m_tableWidget->setAlternatingRowColors(true);
    ui->m_toolButton_autoscroll->setChecked(true);
}

CZT_Dlg_Dock_Bottom_Diag_Raw::~CZT_Dlg_Dock_Bottom_Diag_Raw() { delete ui; }

QTableWidget *CZT_Dlg_Dock_Bottom_Diag_Raw::table() const { return ui->m_tableWidget; }
QToolButton *CZT_Dlg_Dock_Bottom_Diag_Raw::play_button() const { return ui->m_toolButton_play; }
QToolButton *CZT_Dlg_Dock_Bottom_Diag_Raw::autoscroll_button() const { return ui->m_toolButton_autoscroll; }

// Every tab is offered every message, so the two ids of the kind pick out its own.
void CZT_Dlg_Dock_Bottom_Diag_Raw::on_raw_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg || (msg->id != m_kind.id_in && msg->id != m_kind.id_out))
        return;
    QStringList cells;
    // The cells are made before the table is touched, so a refused payload leaves no half-filled
    // row behind.
    if (!m_kind.cells(data, msg->size, cells))
        return;
    QTableWidget *t = ui->m_tableWidget;
    const int r = t->rowCount();
    t->setRowCount(r + 1);
    t->setItem(r, 0, new QTableWidgetItem(msg->id == m_kind.id_in ? QStringLiteral("In") : QStringLiteral("Out")));
    t->setItem(r, 1, new QTableWidgetItem(zt_diag_time_text(*msg, ZT_Diag_Time::k_secs32_usec32)));
    // Cells start at column 2, after direction and time. The column check drops surplus cells, and
    // a null string leaves its cell without an item.
    for (int i = 0; i < cells.size() && i + 2 < t->columnCount(); ++i)
        if (!cells[i].isNull())
            t->setItem(r, i + 2, new QTableWidgetItem(cells[i]));
    // Only noted here; the next tick scrolls to the latest row once, however many messages arrived
    // in between.
    if (ui->m_toolButton_autoscroll->isChecked())
        m_scroll_row = r;
    // Fitting the columns measures the cells' contents, too slow for every message. It is done for
    // the first row and again at the 21st, when more typical contents are there; emptying the
    // table starts this over.
    if (r == 0 || r == 20)
        on_m_toolButton_resize_columns_clicked();
}

// Recording is off after either change, so a new connection starts without it until play is
// pressed or set_online switches it on. The stop request goes out even if nothing was recording.
void CZT_Dlg_Dock_Bottom_Diag_Raw::on_connect(bool connected)
{
    ui->m_toolButton_play->setEnabled(connected);
    ui->m_toolButton_play->setChecked(false);
    on_m_toolButton_play_clicked();
}

void CZT_Dlg_Dock_Bottom_Diag_Raw::set_online(bool online)
{
    if (!m_kind.follows_online)
        return;
    ui->m_toolButton_play->setChecked(online);
    on_m_toolButton_play_clicked();
}

// focusWidget names the child last given focus within this tab, even if the focus is now
// elsewhere. The visibility check is therefore needed too: the dock asks all tabs, and those
// behind the current one must not overwrite the clipboard.
void CZT_Dlg_Dock_Bottom_Diag_Raw::edit_copy()
{
    if (focusWidget() == ui->m_tableWidget && isVisible())
        copy_all_rows(ui->m_tableWidget);
}

void CZT_Dlg_Dock_Bottom_Diag_Raw::on_timer()
{
    tick_table(ui->m_tableWidget, ui->m_label_percent);
}

// Also runs when another tab is chosen, so the controller is asked to stop reporting a channel
// nobody is looking at. Recording does not resume when the tab is shown again.
void CZT_Dlg_Dock_Bottom_Diag_Raw::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    ui->m_toolButton_play->setChecked(false);
    on_m_toolButton_play_clicked();
}

// setChecked does not emit clicked, so the handler is called directly; without that the button
// would change but no request would go out. The other places that set the button do the same.
void CZT_Dlg_Dock_Bottom_Diag_Raw::set_recording(bool on)
{
    ui->m_toolButton_play->setChecked(on);
    on_m_toolButton_play_clicked();
}

// The button's state is the only record of whether the channel is wanted. The result of the
// request is not used, so the button stays pressed even when nothing could be sent.
void CZT_Dlg_Dock_Bottom_Diag_Raw::on_m_toolButton_play_clicked()
{
    request_channel(ui->m_toolButton_play->isChecked(), m_kind.channel);
}

void CZT_Dlg_Dock_Bottom_Diag_Raw::on_m_toolButton_resize_columns_clicked()
{
    ui->m_tableWidget->resizeColumnsToContents();
    ui->m_tableWidget->resizeRowsToContents();
}

void CZT_Dlg_Dock_Bottom_Diag_Raw::on_m_toolButton_clear_clicked()
{
    // A pending scroll would point at a row that no longer exists. Zero drops it, and recording
    // goes on into the emptied table.
    m_scroll_row = 0;
    ui->m_tableWidget->setRowCount(0);
}

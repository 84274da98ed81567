/*
 * Shows for each service whether it runs, as a text and colour on a label. A request starts a
 * countdown and each reply starts it again; if it runs out while the page is visible, most labels
 * fall back to "...". service_rows() and m_labels run in parallel, so index i means the same
 * service in both.
 */
#include "hardware/controller/zt_hw_settings_main.h"

#include <QLabel>

#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "ui_zt_hw_settings_main.h"

namespace {

const char k_style_run[] = "background-color: rgb(34,177,76); border-style: outset; border-width: 1px; border-color: black;";
const char k_style_stop[] = "background-color: red; border-style: outset; border-width: 1px; border-color: black;";

// The style sheet is replaced as a whole, so nothing of the former colour remains.
void show_state(QLabel *label, const char *text, const char *style)
{
    label->setText(QString::fromLatin1(text));
    label->setStyleSheet(QString::fromLatin1(style));
}

} // namespace

const QVector<CZT_HW_Settings_Main::Service_Row> &CZT_HW_Settings_Main::service_rows()
{
    // Each row holds a label's object name, the service number used in replies, and whether the
    // label falls back to "...". A negative number matches no reply.
    static const QVector<Service_Row> rows = {
        {"m_label_knx_tp", 6, true},
        {"m_label_alexa", 28, true},
        {"m_label_io_dcon", 10, true},
        {"m_label_dmx", 24, true},
        {"m_label_owfs", 12, true},
        {"m_label_clock", 14, true},
        {"m_label_modbus_master", 13, true},
        {"m_label_modbus_slave", 25, true},
        {"m_label_logger", 11, true},
        {"m_label_gw", 16, true},
        {"m_label_broadcast_search", 5, true},
        {"m_label_ip_cam", 18, true},
        {"m_label_mbus", 22, true},
        {"m_label_mail", 19, true},
        {"m_label_logic", 1, true},
        {"m_label_host", 20, true},
        {"m_label_scene", 17, true},
        // The captions are the form's. The I/O row keeps the last reply's state; the reserve row its "STOP".
        {"m_label_ixb", 27, false},
        {"m_label_sonos", 29, true},
        {"m_label_reserve", -1, false},
    };
    return rows;
}

CZT_HW_Settings_Main::CZT_HW_Settings_Main(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner), ui(new Ui::CZT_HW_Settings_Main)
{
    ui->setupUi(this);
    // Runs after setupUi, since the labels must exist. A name that is not found still adds a null,
    // which keeps the indices in step; code that uses a label checks for it.
    for (const Service_Row &row : service_rows())
        m_labels.append(findChild<QLabel *>(QLatin1String(row.label)));
}

CZT_HW_Settings_Main::~CZT_HW_Settings_Main()
{
    delete ui;
}

QLabel *CZT_HW_Settings_Main::status_label(const char *name) const
{
    const QVector<Service_Row> &rows = service_rows();
    for (int i = 0; i < rows.size(); ++i)
        if (qstrcmp(rows[i].label, name) == 0)
            return m_labels[i];
    return nullptr;
}

void CZT_HW_Settings_Main::request()
{
    // Set even without an owner, so the labels also fall back when nothing could be sent.
    m_countdown = k_reply_ticks;
    if (m_owner)
        m_owner->send_cmd(zt_msg::k_main_info_request);
}

void CZT_HW_Settings_Main::reset_to_pending()
{
    const QVector<Service_Row> &rows = service_rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].reset_to_pending && m_labels[i])
            show_state(m_labels[i], "...", k_style_stop);
}

void CZT_HW_Settings_Main::page_shown()
{
    // Reset before asking, so that states from an earlier visit are not taken for current ones.
    reset_to_pending();
    request();
    sync_settings(false);
}

void CZT_HW_Settings_Main::on_connect(bool)
{
    // The flag is ignored, and the request goes out even while the page is hidden.
    request();
}

void CZT_HW_Settings_Main::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg || msg->id != zt_msg::k_main_info)
        return;
    // Any reply of this kind restarts the countdown, even an empty one.
    m_countdown = k_reply_ticks;
    QByteArray text;
    // Reading stops at the first zero byte or at msg->size, so the text needs no terminator.
    if (data)
        text = QByteArray(reinterpret_cast<const char *>(data), int(qstrnlen(reinterpret_cast<const char *>(data), msg->size)));
    apply_reply(text);
}

// Each line is a service number, a tab and a state: "19\tR" turns m_label_mail to a green "RUN".
// Services the reply does not name keep their label.
void CZT_HW_Settings_Main::apply_reply(const QByteArray &text)
{
    const QVector<Service_Row> &rows = service_rows();
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // Also skips the empty piece that split leaves after a final newline.
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const uint service = fields[0].toUInt(&ok);
        if (!ok)
            continue;
        for (int i = 0; i < rows.size(); ++i) {
            // The sign is tested before the cast, since uint(-1) would equal 4294967295 in a
            // reply.
            if (rows[i].service < 0 || uint(rows[i].service) != service || !m_labels[i])
                continue;
            // Only exactly "R" counts as running; any other state shows "STOP".
            if (fields[1] == "R")
                show_state(m_labels[i], "RUN", k_style_run);
            else
                show_state(m_labels[i], "STOP", k_style_stop);
        }
    }
}

void CZT_HW_Settings_Main::on_timer()
{
    if (!isVisible() || m_countdown <= 0)
        return;
    // At 0 the check above ends further ticks, so the reset happens once per expiry.
    if (--m_countdown == 0)
        reset_to_pending();
}

void CZT_HW_Settings_Main::poll_status()
{
    if (isVisible())
        request();
}

void CZT_HW_Settings_Main::on_m_pushButton_update_clicked()
{
    // The labels are not reset first, so they keep their state until a reply arrives or the
    // countdown ends.
    request();
}

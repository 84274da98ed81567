/*
 * Sends a chosen firmware file to the controller in one message and shows what comes back about
 * it. The caller sets the module ID before each showing; the start handler then checks path, ID,
 * the user's consent and the file itself before anything goes out. The file size becomes the bar's
 * maximum, which the progress handler later uses as its limit and as the total in its text.
 * Replies reach the handlers from on_message through the message table and do not depend on the
 * dialog being visible.
 */
#include "hardware/io_modules/zt_hw_settings_adam_fw_update.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>
#include <climits>

#include "hardware/controller/zt_hw_form.h"
#include "hardware/io_modules/zt_adam_catalogue.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "net/zt_message_box.h"
#include "ui_zt_hw_settings_adam_fw_update.h"

// The table is built on the first call and shared by all instances, since its handlers are member
// pointers applied to the object given to dispatch.
const ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Fw_Update> &CZT_HW_Settings_Adam_Fw_Update::messages()
{
    // 1150 goes out as bytes (send_data), not through the table.
    using T = ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Fw_Update>;
    static const T table = {
        {zt_msg::k_module_firmware_progress, T::k_in, T::k_text, &CZT_HW_Settings_Adam_Fw_Update::on_progress},
        {zt_msg::k_module_firmware_done, T::k_in, T::k_none, &CZT_HW_Settings_Adam_Fw_Update::on_done},
        {zt_msg::k_module_firmware_failed, T::k_in, T::k_none, &CZT_HW_Settings_Adam_Fw_Update::on_failed},
    };
    return table;
}

CZT_HW_Settings_Adam_Fw_Update::CZT_HW_Settings_Adam_Fw_Update(QWidget *parent, ZT_HW_Form *owner)
    : QDialog(parent), ui(new Ui::CZT_HW_Settings_Adam_Fw_Update), m_owner(owner)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CZT_HW_Settings_Adam_Fw_Update::~CZT_HW_Settings_Adam_Fw_Update()
{
    delete ui;
}

void CZT_HW_Settings_Adam_Fw_Update::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window
    // returns; resetting then would hide a running transfer.
    if (event->spontaneous())
        return;
    // The path of an earlier showing is kept, so Start is usable at once if there is one.
    ui->m_pushButton_start->setEnabled(!ui->m_lineEdit_filename->text().isEmpty());
    ui->m_frame_progress->hide();
    ui->m_progressBar->setValue(0);
}

void CZT_HW_Settings_Adam_Fw_Update::set_file(const QString &path)
{
    ui->m_lineEdit_filename->setText(path);
    // This also enables Start again after a transfer has disabled it.
    ui->m_pushButton_start->setEnabled(!path.isEmpty());
}

void CZT_HW_Settings_Adam_Fw_Update::on_m_toolButton_open_clicked()
{
    if (!m_owner)
        return;
    set_file(m_owner->open_file_name(this, tr("Datei öffnen"), m_owner->working_dir(), tr("ZFW Dateien (*.zfw)")));
}

void CZT_HW_Settings_Adam_Fw_Update::info(const QString &text)
{
    QMessageBox::information(this, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok);
}

void CZT_HW_Settings_Adam_Fw_Update::critical(const QString &text)
{
    QMessageBox::critical(this, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok);
}

void CZT_HW_Settings_Adam_Fw_Update::on_m_pushButton_start_clicked()
{
    const QString path = ui->m_lineEdit_filename->text();
    if (path.isEmpty()) {
        info(tr("Bitte wählen Sie zuerst eine Datei aus"));
        return;
    }
    if (!m_owner)
        return;
    // One byte of ID goes out: a larger ID would reach another module.
    if (m_module_id < 0 || m_module_id > zt_adam::k_max_id) {
        critical(tr("Modul-ID %1 kann nicht aktualisiert werden (höchstens %2).").arg(m_module_id).arg(zt_adam::k_max_id));
        return;
    }
    if (QMessageBox::question(this, QString::fromLatin1(k_zt_box_title), tr("Update wirklich durchführen?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.size() == 0) {
        critical(tr("Fehler beim Öffnen der Datei."));
        return;
    }
    // One payload byte is taken by the module ID, so the file may be at most k_msg_max_payload - 1
    // bytes.
    if (quint64(fi.size()) > quint64(k_msg_max_payload) - 1) {
        critical(tr("Datei zu groß für die Übertragung."));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        critical(tr("Fehler beim Öffnen der Datei."));
        return;
    }
    // Byte 0 is the ID and the file starts at byte 1: a file of 1000 bytes makes a payload of
    // 1001.
    QByteArray payload(1, char(m_module_id & 0xFF));
    payload += file.readAll();
    file.close();
    const int size = payload.size() - 1;
    // readAll signals an error only by returning less, so the length is compared with the size
    // checked above.
    if (size <= 0 || qint64(size) != fi.size()) {
        critical(tr("Fehler beim Öffnen der Datei."));
        return;
    }
    ui->m_progressBar->setRange(0, size);
    ui->m_progressBar->setValue(0);
    ui->m_label_progress->clear();
    ui->m_frame_progress->show();
    // Offline the message is dropped without a word; the frame shows 0.
    m_owner->send_data(zt_msg::k_module_firmware, payload);
    // Neither on_done nor on_failed enables the button again; the next showing or file choice
    // does.
    ui->m_pushButton_start->setEnabled(false);
}

int CZT_HW_Settings_Adam_Fw_Update::progress_number(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    qint64 value = 0;
    // Capping each step at INT_MAX + 1 keeps the value in range however many digits follow, and
    // the extra 1 lets "-2147483648" reach INT_MIN. "99999999999" stops at 2147483648 and is
    // returned as 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = qMin<qint64>(value * 10 + (text[i] - '0'), qint64(INT_MAX) + 1);
    value = negative ? -value : value;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

void CZT_HW_Settings_Adam_Fw_Update::on_progress(const QByteArray &text)
{
    const int done = progress_number(text);
    QProgressBar *bar = ui->m_progressBar;
    // QProgressBar ignores a value outside its range, so it is clamped here; the label shows the
    // number as received.
    bar->setValue(qBound(bar->minimum(), done, bar->maximum()));
    ui->m_label_progress->setText(tr("%1 von %2 Bytes").arg(done).arg(bar->maximum()));
}

void CZT_HW_Settings_Adam_Fw_Update::on_done(const QByteArray &)
{
    zt_open_box(this, QMessageBox::Information, tr("Update erfolgreich durchgeführt."));
}

void CZT_HW_Settings_Adam_Fw_Update::on_failed(const QByteArray &)
{
    zt_open_box(this, QMessageBox::Critical, tr("Unbekannter Fehler beim Update des IO Moduls."));
}

void CZT_HW_Settings_Adam_Fw_Update::on_telegram(const ZT_Addr_Tgm &)
{
}

void CZT_HW_Settings_Adam_Fw_Update::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

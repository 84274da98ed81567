/*
 * Shows the controller's clock, sets it and switches its time synchronisation on or off. Each
 * action is a request whose answer comes back later through on_message and the table in
 * messages(). Setting the time disables both save buttons until the confirmation arrives, while
 * the synchronisation switches keep no state here and just report their answers.
 */
#include "hardware/controller/zt_hw_settings_svr_time.h"

#include <QDateTime>

#include "model/zt_msg_ids.h"
#include "tarno_valis_common/zt_typed_sections.h"
#include "ui_zt_hw_settings_svr_time.h"

const CZT_HW_Settings_Svr_Time::Messages &CZT_HW_Settings_Svr_Time::messages()
{
    using T = Messages;
    using P = CZT_HW_Settings_Svr_Time;
    static const T table = {
        {zt_msg::k_time_request, T::k_out, T::k_none, nullptr},
        {zt_msg::k_time, T::k_in, T::k_text, &P::on_time},
        {zt_msg::k_time_set, T::k_out, T::k_text, nullptr},
        {zt_msg::k_time_set_done, T::k_in, T::k_none, &P::on_time_set},
        {zt_msg::k_time_sync_on, T::k_out, T::k_none, nullptr},
        {zt_msg::k_time_sync_on_done, T::k_in, T::k_none, &P::on_sync_on},
        {zt_msg::k_time_sync_off, T::k_out, T::k_none, nullptr},
        {zt_msg::k_time_sync_off_done, T::k_in, T::k_none, &P::on_sync_off},
    };
    return table;
}

CZT_HW_Settings_Svr_Time::CZT_HW_Settings_Svr_Time(QWidget *parent, ZT_HW_Form *owner)
    : CZT_HW_Direct_Page(parent, owner), ui(new Ui::CZT_HW_Settings_Svr_Time)
{
    ui->setupUi(this);
    set_frame(ui->m_frame_bg);
    ui->m_dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    zt_typed_sections(ui->m_dateTimeEdit);
}

CZT_HW_Settings_Svr_Time::~CZT_HW_Settings_Svr_Time()
{
    delete ui;
}

// Both buttons lead to the same time-set message, so they are switched together.
void CZT_HW_Settings_Svr_Time::enable_save(bool on)
{
    ui->m_pushButton_save_date_time->setEnabled(on);
    ui->m_pushButton_save_date_time_sync->setEnabled(on);
}

void CZT_HW_Settings_Svr_Time::page_shown()
{
    // Asks anew each time the page is shown; on_time fills the label when the answer comes.
    messages().send(m_owner, zt_msg::k_time_request);
    CZT_HW_Direct_Page::page_shown();
    // Frees the buttons if an earlier set request was never confirmed, since apart from this only
    // on_time_set enables them.
    enable_save(true);
}

void CZT_HW_Settings_Svr_Time::on_m_pushButton_save_date_time_clicked()
{
    ui->m_label_svr_time->setText(tr("Funktion wird ausgeführt, Bitte warten..."));
    // Disabled before sending, so a second click cannot send another time while the first is
    // unanswered.
    enable_save(false);
    // The button takes no focus: a half-typed time is taken here.
    zt_take_typed(ui->m_dateTimeEdit);
    // The format has no seconds, so they are cut off, not rounded: 14:07:59 goes out as 14:07.
    const QByteArray text = ui->m_dateTimeEdit->dateTime().toString(QLatin1String(k_time_format)).toLatin1();
    messages().send(m_owner, zt_msg::k_time_set, text);
}

void CZT_HW_Settings_Svr_Time::on_m_pushButton_save_date_time_sync_clicked()
{
    // The editor is set first because the shared slot reads the time from it; the user then also
    // sees the value that was sent.
    ui->m_dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    on_m_pushButton_save_date_time_clicked();
}

void CZT_HW_Settings_Svr_Time::on_m_pushButton_synctime_on_clicked()
{
    messages().send(m_owner, zt_msg::k_time_sync_on);
}

void CZT_HW_Settings_Svr_Time::on_m_pushButton_synctime_off_clicked()
{
    messages().send(m_owner, zt_msg::k_time_sync_off);
}

void CZT_HW_Settings_Svr_Time::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Svr_Time::on_time(const QByteArray &text)
{
    // The controller's text is shown as received, without being parsed as a date, and the editor
    // keeps its own value.
    ui->m_label_svr_time->setText(tr("Serverzeit: %1").arg(QString::fromLatin1(text)));
}

void CZT_HW_Settings_Svr_Time::on_time_set(const QByteArray &)
{
    // Ends the wait begun by the save slot. The label keeps its waiting text until the next time
    // answer replaces it.
    enable_save(true);
    info_later(tr("Zeitsynchronisierung ausgeführt"));
}

void CZT_HW_Settings_Svr_Time::on_sync_on(const QByteArray &)
{
    info_later(tr("Zeitsynchronisierung eingeschaltet"));
}

void CZT_HW_Settings_Svr_Time::on_sync_off(const QByteArray &)
{
    info_later(tr("Zeitsynchronisierung ausgeschaltet"));
}

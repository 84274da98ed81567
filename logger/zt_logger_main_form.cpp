#include "logger/zt_logger_main_form.h"

CZT_Logger_Main_Form::CZT_Logger_Main_Form(QWidget *parent) : QWidget(parent) {}

CZT_Logger_Main_Form::~CZT_Logger_Main_Form() = default;

void CZT_Logger_Main_Form::set_online(bool connected)
{
    m_online = connected;
}

void CZT_Logger_Main_Form::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg && msg->id == 1100)
        m_online = false;
    (void)data;
}

void CZT_Logger_Main_Form::on_telegram(ZT_Addr_Tgm tgm)
{
    (void)tgm;
}

void CZT_Logger_Main_Form::tick(int ms)
{
    (void)ms;
}

void CZT_Logger_Main_Form::apply_settings(bool modified)
{
    (void)modified;
}

// Broadcast of the controller: a switch and an optional main-group filter
// for sending and for receiving. The record keys end in "receice", the XML
// attributes in "receive".
#pragma once

#include <QByteArray>

#include "settings_records/zt_settings_base.h"

class ZT_Settings_Broadcast : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Broadcast)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    ZT_Settings_Broadcast();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_use_filter_send = 0;
    int m_use_filter_receice = 0;
    zt_ulong m_filter_send = 0;    // main group
    zt_ulong m_filter_receice = 0; // main group
};

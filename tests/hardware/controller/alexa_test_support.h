// What the voice-assistant page tests share: a device of addresses.
#pragma once

#include <QList>

#include "settings_records/zt_settings_alexa.h"

inline ZT_Settings_Alexa::Device alexa_device(const char *name, const char *id, const QList<ZT_Addr> &addrs = {})
{
    ZT_Settings_Alexa::Device d;
    d.m_str_name = name;
    d.m_str_id = id;
    for (const ZT_Addr &a : addrs) {
        ZT_Settings_Alexa::Item item;
        item.m_addr = a;
        d.m_list_item.append(item);
    }
    return d;
}

// A DCON module entry for the DCON page's tests.
#pragma once

#include "settings_records/zt_settings_adam.h"

inline ZT_ADAM_Module adam_module(int type, int id, const char *name = "Modul")
{
    ZT_ADAM_Module m;
    m.m_typ = type;
    m.m_id = id;
    m.m_str_name = name;
    m.m_str_guid = "{m-" + QByteArray::number(id) + "}";
    return m;
}

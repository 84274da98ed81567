/*
 * Describes the 19 device and service settings records in one constant table, so that code can
 * walk them or look one up without naming each type. A row joins a record's names and message ids
 * with its place in four sequences and an accessor that picks the record out of a
 * ZT_Settings_Records. Lookup by name scans this table first and then a second one for the logger
 * records. The ordered views are sorted once into vectors of pointers to the same rows, so rows
 * are shared, not copied, and callers have nothing to free.
 */
#include "settings_records/zt_settings_family.h"

#include <algorithm>
#include <cstring>

#include "model/zt_msg_ids.h"

// The lambda captures nothing and gets the record set as its argument, so one row serves every
// ZT_Settings_Records object. The reference it returns points into that object and must not
// outlive it.
#define ZT_SETTINGS_MEMBER(name) [](ZT_Settings_Records &r) -> ZT_Data & { return r.name; }

namespace {

// In upload order.
const ZT_Settings_Info k_family[] = {
    {"ZT_Settings_KNX", "ZT_SETTINGS_KNX", "settings_knx", zt_msg::k_settings_knx,
     zt_msg::k_settings_knx_apply, 1, 1, 1, 1, ZT_SETTINGS_MEMBER(m_settings_knx)},
    {"ZT_Settings_ADAM", "ZT_SETTINGS_ADAM", "settings_adam", zt_msg::k_settings_adam,
     zt_msg::k_settings_adam_apply, 2, 2, 2, 2, ZT_SETTINGS_MEMBER(m_settings_adam)},
    {"ZT_Settings_IXB", "ZT_SETTINGS_IXB", "settings_ixb", zt_msg::k_settings_ixb,
     zt_msg::k_settings_ixb_apply, 3, 3, 3, 3, ZT_SETTINGS_MEMBER(m_settings_ixb)},
    {"ZT_Settings_OWFS", "ZT_SETTINGS_OWFS", "settings_owfs", zt_msg::k_settings_owfs,
     zt_msg::k_settings_owfs_apply, 4, 4, 4, 4, ZT_SETTINGS_MEMBER(m_settings_owfs)},
    {"ZT_Settings_CAN_HMI", "ZT_SETTINGS_CAN_HMI", "settings_can_hmi", zt_msg::k_settings_can_hmi,
     zt_msg::k_settings_can_hmi_apply, 5, 8, 8, 5, ZT_SETTINGS_MEMBER(m_settings_can_hmi)},
    {"ZT_Settings_CAN_ESD", "ZT_SETTINGS_CAN_ESD", "settings_can_esd", zt_msg::k_settings_can_esd,
     zt_msg::k_settings_can_esd_apply, 6, 7, 7, 6, ZT_SETTINGS_MEMBER(m_settings_can_esd)},
    {"ZT_Settings_MODBUS_MASTER", "ZT_SETTINGS_MODBUS_MASTER", "settings_modbus_master", zt_msg::k_settings_modbus_master,
     zt_msg::k_settings_modbus_master_apply, 7, 5, 5, 17, ZT_SETTINGS_MEMBER(m_settings_modbus_master)},
    {"ZT_Settings_MODBUS_SLAVE", "ZT_SETTINGS_MODBUS_SLAVE", "settings_modbus_slave", zt_msg::k_settings_modbus_slave,
     zt_msg::k_settings_modbus_slave_apply, 8, 6, 6, 18, ZT_SETTINGS_MEMBER(m_settings_modbus_slave)},
    {"ZT_Settings_Clock", "ZT_SETTINGS_CLOCK", "settings_clock", zt_msg::k_settings_clock,
     zt_msg::k_settings_clock_apply, 9, 9, 9, 7, ZT_SETTINGS_MEMBER(m_settings_clock)},
    {"ZT_Settings_Broadcast", "ZT_SETTINGS_BROADCAST", "settings_broadcast", zt_msg::k_settings_broadcast,
     zt_msg::k_settings_broadcast_apply, 10, 18, 18, 16, ZT_SETTINGS_MEMBER(m_settings_broadcast)},
    {"ZT_Settings_Scene", "ZT_SETTINGS_SCENE", "settings_scene", zt_msg::k_settings_scene,
     zt_msg::k_settings_scene_apply, 11, 14, 14, 12, ZT_SETTINGS_MEMBER(m_settings_scene)},
    {"ZT_Settings_IP_Cam", "ZT_SETTINGS_IP_CAM", "ip_cam_list", zt_msg::k_settings_ip_cam,
     zt_msg::k_settings_ip_cam_apply, 12, 10, 10, 8, ZT_SETTINGS_MEMBER(m_settings_ip_cam)},
    {"ZT_Settings_Mail", "ZT_SETTINGS_MAIL", "settings_mail", zt_msg::k_settings_mail,
     zt_msg::k_settings_mail_apply, 13, 13, 13, 11, ZT_SETTINGS_MEMBER(m_settings_mail)},
    {"ZT_Settings_Users", "ZT_SETTINGS_USERS", "settings_user", zt_msg::k_settings_users,
     -1, 14, 19, 0, 19, ZT_SETTINGS_MEMBER(m_settings_users)},
    {"ZT_Settings_Host", "ZT_SETTINGS_HOST", "host_list", zt_msg::k_settings_host,
     zt_msg::k_settings_host_apply, 15, 11, 11, 9, ZT_SETTINGS_MEMBER(m_settings_host)},
    {"ZT_Settings_MBus", "ZT_SETTINGS_MBUS", "mbus_list", zt_msg::k_settings_mbus,
     zt_msg::k_settings_mbus_apply, 16, 12, 12, 10, ZT_SETTINGS_MEMBER(m_settings_mbus)},
    {"ZT_Settings_DMX", "ZT_SETTINGS_DMX", "dmx_list", zt_msg::k_settings_dmx,
     zt_msg::k_settings_dmx_apply, 17, 17, 17, 15, ZT_SETTINGS_MEMBER(m_settings_dmx)},
    {"ZT_Settings_Alexa", "ZT_SETTINGS_ALEXA", "alexa_list", zt_msg::k_settings_alexa,
     zt_msg::k_settings_alexa_apply, 18, 15, 15, 13, ZT_SETTINGS_MEMBER(m_settings_alexa)},
    {"ZT_Settings_Sonos", "ZT_SETTINGS_SONOS", "sonos_list", zt_msg::k_settings_sonos,
     zt_msg::k_settings_sonos_apply, 19, 16, 16, 14, ZT_SETTINGS_MEMBER(m_settings_sonos)},
};

// These rows can be found by name only: they are not in the count of zt_settings_family nor in any
// sorted order. ZT_Settings_Records has no member for them, so their accessor is null and has to
// be tested before it is called.
const ZT_Settings_Info k_logger[] = {
    {"ZT_Settings_Logger", "ZT_SETTINGS_LOGGER", "settings_logger", zt_msg::k_logger_settings,
     -1, 0, 0, -1, 0, nullptr},
    {"ZT_Settings_Logger_CH", "ZT_SETTINGS_LOGGER_CH", "logger_ch", zt_msg::k_logger_channel,
     -1, 0, 0, -1, 0, nullptr},
    {"ZT_Settings_Logger_View", "ZT_SETTINGS_LOGGER_VIEW", "logger_view", zt_msg::k_logger_view,
     -1, 0, 0, -1, 0, nullptr},
};

// The member pointer chooses the position column to sort by, so one function builds all four
// orders. The result points into k_family, which lives as long as the program.
QVector<const ZT_Settings_Info *> sorted_family(int ZT_Settings_Info::*position)
{
    QVector<const ZT_Settings_Info *> out;
    for (const ZT_Settings_Info &i : k_family)
        out.append(&i);
    // Stable, so rows with equal positions would keep their order in the table.
    std::stable_sort(out.begin(), out.end(),
                     [position](const ZT_Settings_Info *a, const ZT_Settings_Info *b) {
                         // Lowest position first; gaps do no harm, as only the comparison counts.
                         // In the XML order the 0 of ZT_Settings_Users puts it ahead of
                         // ZT_Settings_KNX at 1, although it is the 14th row of the table.
                         return a->*position < b->*position;
                     });
    return out;
}

} // namespace

// Returns the first row of a plain array, which has no end marker: a caller that walks it needs
// the count. Pass null when only the pointer is wanted.
const ZT_Settings_Info *zt_settings_family(int *count)
{
    if (count)
        *count = int(sizeof k_family / sizeof k_family[0]);
    return k_family;
}

// The match is exact and case-sensitive. Null comes back for a null or unknown name, so the result
// must be tested before use.
const ZT_Settings_Info *zt_settings_info(const char *record)
{
    if (!record)
        return nullptr;
    for (const ZT_Settings_Info &i : k_family)
        if (std::strcmp(i.record, record) == 0)
            return &i;
    for (const ZT_Settings_Info &i : k_logger)
        if (std::strcmp(i.record, record) == 0)
            return &i;
    return nullptr;
}

// The returned reference stays valid after the call, since the vectors are static.
const QVector<const ZT_Settings_Info *> &zt_settings_in_order(ZT_Settings_Order order)
{
    // All four vectors are built on the first call, whichever order it asks for; C++ makes this
    // initialization happen once even with several threads. Later calls only choose one.
    static const QVector<const ZT_Settings_Info *> upload = sorted_family(&ZT_Settings_Info::upload_position);
    static const QVector<const ZT_Settings_Info *> store = sorted_family(&ZT_Settings_Info::store_position);
    static const QVector<const ZT_Settings_Info *> create = sorted_family(&ZT_Settings_Info::create_position);
    static const QVector<const ZT_Settings_Info *> xml = sorted_family(&ZT_Settings_Info::xml_position);
    switch (order) {
    case ZT_Settings_Order::store:
        return store;
    case ZT_Settings_Order::create:
        return create;
    case ZT_Settings_Order::xml:
        return xml;
    // Leaves the switch for the return below it, which also catches a value outside the
    // enumerators, so every path returns a vector.
    case ZT_Settings_Order::upload:
        break;
    }
    return upload;
}

#undef ZT_SETTINGS_MEMBER

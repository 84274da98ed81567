// The device and service settings records as one family: the set of the 19
// records a project holds, and the family table's rows in each order the
// store, the boot-project upload and the XML export walk them.
#pragma once

#include <QVector>

#include "settings_records/zt_settings_adam.h"
#include "settings_records/zt_settings_alexa.h"
#include "settings_records/zt_settings_broadcast.h"
#include "settings_records/zt_settings_can.h"
#include "settings_records/zt_settings_clock.h"
#include "settings_records/zt_settings_dmx.h"
#include "settings_records/zt_settings_host.h"
#include "settings_records/zt_settings_ip_cam.h"
#include "settings_records/zt_settings_ixb.h"
#include "settings_records/zt_settings_knx.h"
#include "settings_records/zt_settings_mail.h"
#include "settings_records/zt_settings_mbus.h"
#include "settings_records/zt_settings_modbus.h"
#include "settings_records/zt_settings_owfs.h"
#include "settings_records/zt_settings_scene.h"
#include "settings_records/zt_settings_sonos.h"
#include "settings_records/zt_settings_users.h"

struct ZT_Settings_Records {
    ZT_Settings_KNX m_settings_knx;
    ZT_Settings_ADAM m_settings_adam;
    ZT_Settings_IXB m_settings_ixb;
    ZT_Settings_OWFS m_settings_owfs;
    ZT_Settings_MODBUS_MASTER m_settings_modbus_master;
    ZT_Settings_MODBUS_SLAVE m_settings_modbus_slave;
    ZT_Settings_CAN_ESD m_settings_can_esd;
    ZT_Settings_CAN_HMI m_settings_can_hmi;
    ZT_Settings_Clock m_settings_clock;
    ZT_Settings_IP_Cam m_settings_ip_cam;
    ZT_Settings_Host m_settings_host;
    ZT_Settings_MBus m_settings_mbus;
    ZT_Settings_Mail m_settings_mail;
    ZT_Settings_Scene m_settings_scene;
    ZT_Settings_Alexa m_settings_alexa;
    ZT_Settings_Sonos m_settings_sonos;
    ZT_Settings_DMX m_settings_dmx;
    ZT_Settings_Broadcast m_settings_broadcast;
    ZT_Settings_Users m_settings_users;
};

enum class ZT_Settings_Order {
    upload, // the boot-project upload (the table's own order)
    store,  // creating, saving and loading the tables
    create, // the schema's creation order
    xml,    // the XML export: the record at 0 first, then 1..18
};

// The 19 rows of zt_settings_family in that order.
const QVector<const ZT_Settings_Info *> &zt_settings_in_order(ZT_Settings_Order order);

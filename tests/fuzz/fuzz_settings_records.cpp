// The project's settings records from their texts (table rows, messages of
// the controller): each record of the store parsed and written again.
#include <QString>
#include <QTextStream>

#include "fuzz_common.h"
#include "store/zt_project_store.h"

// Sets fuzzed text on one settings record of a project store, writes it, reads back what was
// written, and exports it as XML. The first input byte selects the record, the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fz::init();
    if (size == 0)
        return 0;
    // Built once and kept for all inputs, which is why the record used is reset at the end.
    static ZT_Project_Store *store = new ZT_Project_Store;
    ZT_Project_Store &s = *store;
    ZT_Data *const records[] = {
        &s.m_settings_knx,      &s.m_settings_adam,    &s.m_settings_ixb,          &s.m_settings_owfs,
        &s.m_settings_modbus_master, &s.m_settings_modbus_slave, &s.m_settings_can_esd, &s.m_settings_can_hmi,
        &s.m_settings_clock,    &s.m_settings_ip_cam,  &s.m_settings_host,         &s.m_settings_mbus,
        &s.m_settings_mail,     &s.m_settings_scene,   &s.m_settings_alexa,        &s.m_settings_sonos,
        &s.m_settings_dmx,      &s.m_settings_broadcast, &s.m_settings_users,      &s.m_settings_logger,
    };
    constexpr size_t count = sizeof records / sizeof records[0];
    // With 20 records in the table, a first byte of 45 gives index 5, the Modbus slave settings.
    ZT_Data *record = records[data[0] % count];
    const QByteArray text = fz::bytes(data + 1, size - 1);
    g_record_read_cursor = 0;
    record->set_text(text);
    const QByteArray written = record->serialize();
    record->set_text(written);
    record->serialize();
    QString xml;
    QTextStream out(&xml);
    xml_init_stream(out);
    record->write_xml(out);
    out.flush();
    record->reset();
    return 0;
}

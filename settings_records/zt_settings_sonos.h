// Commands for audio zones: zone, command with its data, and the group
// address whose telegrams trigger it.
//
// Record text keys: m_use_it; sonos_<i>_m_use_it, sonos_<i>_m_trigger,
// sonos_<i>_m_str_zone, sonos_<i>_m_cmd, sonos_<i>_m_str_data, sonos_<i>_m_addr.
#pragma once

#include <QByteArray>
#include <QVector>

#include "model/zt_addr.h"
#include "settings_records/zt_settings_base.h"

class ZT_Settings_Sonos : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Sonos)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_commands = 1024;

    struct Command {
        int m_use_it = 1; // always written as 1
        // 0 rising edge, 1 falling edge, 2 any telegram, 3 telegram 1, 4 telegram 0
        int m_trigger = 0;
        // 0 Play, 1 Pause, 2 Play/Pause toggle, 3 Mute, 4 Unmute, 5 Next,
        // 6 Previous, 7 Volume +, 8 Volume -, 9 Volume Wert, 10 Volume absolut,
        // 11 Favoriten, 12 Playlist
        int m_cmd = 0;
        QByteArray m_str_zone;
        QByteArray m_str_data;
        ZT_Addr m_addr;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Sonos();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    QVector<Command> m_list_cmd;
};

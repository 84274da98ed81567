/*
 * Reads and writes the list of audio zone commands as record text and as XML. Keys are spelled out
 * in both write_fields() and parse(), so a change to one needs the same change in the other. The
 * list has no stored count: parse() takes commands from index 0 upwards until one has no m_use_it.
 */
#include "settings_records/zt_settings_sonos.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Sonos)

ZT_Settings_Sonos::ZT_Settings_Sonos()
{
    parse();
}

void ZT_Settings_Sonos::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    for (int i = 0; i < m_list_cmd.size(); ++i) {
        const Command &c = m_list_cmd.at(i);
        const QByteArray p = zs_list_prefix(QByteArray(), "sonos", i);
        ZT_Member_Scope command(w, p, -1, c.m_unknown);
        // Writes 1 whatever the member holds, because parse() uses this key to tell that a command
        // exists. A command with m_use_it 0 in memory thus comes back with 1.
        w.put_int(ZT_SKey(p, "m_use_it"), 1);
        w.put_int(ZT_SKey(p, "m_trigger"), c.m_trigger);
        w.put_text(ZT_SKey(p, "m_str_zone"), c.m_str_zone);
        w.put_int(ZT_SKey(p, "m_cmd"), c.m_cmd);
        w.put_text(ZT_SKey(p, "m_str_data"), c.m_str_data);
        w.put_addr(ZT_SKey(p, "m_addr"), c.m_addr);
    }
}

void ZT_Settings_Sonos::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    m_list_cmd.clear();
    for (int i = 0; i < k_max_commands; ++i) {
        const QByteArray p = zs_list_prefix(QByteArray(), "sonos", i);
        Command c;
        c.m_use_it = r.get_int(ZT_SKey(p, "m_use_it"), -1);
        // Missing or negative ends the list, before the probed command is appended; 0 does not.
        // With sonos_0 and sonos_2 stored, only the first is read.
        if (c.m_use_it < 0)
            break;
        c.m_trigger = r.get_int(ZT_SKey(p, "m_trigger"), 0);
        c.m_str_zone = r.get_string(ZT_SKey(p, "m_str_zone"), QByteArray());
        c.m_cmd = r.get_int(ZT_SKey(p, "m_cmd"), 0);
        c.m_str_data = r.get_string(ZT_SKey(p, "m_str_data"), QByteArray());
        c.m_addr = r.get_addr(ZT_SKey(p, "m_addr"), "0/0/0");
        m_list_cmd.append(c);
    }
}

void ZT_Settings_Sonos::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "sonos_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_cmd.size(); ++i) {
        const Command &c = m_list_cmd.at(i);
        ZT_Xml_Line(out, 2, "device")
            .attr("idx", i)
            .attr("trigger", c.m_trigger)
            .attr_text("zone", c.m_str_zone)
            .attr("cmd", c.m_cmd)
            .attr_text("data", c.m_str_data)
            .attr_addr("addr", c.m_addr)
            .empty();
    }
    zs_xml_close(out, 1, "sonos_list");
}

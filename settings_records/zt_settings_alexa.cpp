/*
 * Stores a two-level list, devices with their linked addresses, as flat keyed text and as nested
 * XML. No counts are written: parse asks for device 0, 1, 2 and so on, and for the items within
 * each, until a member's m_use_it key is missing. write_fields therefore numbers both levels from
 * 0 without gaps.
 */
#include "settings_records/zt_settings_alexa.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Alexa)

ZT_Settings_Alexa::ZT_Settings_Alexa()
{
    parse();
}

void ZT_Settings_Alexa::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    for (int i = 0; i < m_list_device.size(); ++i) {
        const Device &d = m_list_device.at(i);
        const QByteArray p = zs_list_prefix(QByteArray(), "alexa", i);
        // The scope lasts to the end of the loop body, so the item fields written below fall
        // within the device's scope too.
        ZT_Member_Scope device(w, p, -1, d.m_unknown);
        // This key marks the member as present; without it parse would end the list here.
        w.put_int(ZT_SKey(p, "m_use_it"), 1);
        w.put_text(ZT_SKey(p, "m_str_name"), d.m_str_name);
        w.put_text(ZT_SKey(p, "m_str_id"), d.m_str_id);
        for (int j = 0; j < d.m_list_item.size(); ++j) {
            const QByteArray q = zs_list_prefix(p, "item", j);
            ZT_Member_Scope item(w, q, -1, d.m_list_item.at(j).m_unknown);
            w.put_int(ZT_SKey(q, "m_use_it"), 1);
            w.put_addr(ZT_SKey(q, "m_addr"), d.m_list_item.at(j).m_addr);
        }
    }
}

void ZT_Settings_Alexa::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    // Emptied first, so that parsing again replaces the devices instead of adding to them.
    m_list_device.clear();
    for (int i = 0; i < k_max_devices; ++i) {
        const QByteArray p = zs_list_prefix(QByteArray(), "alexa", i);
        Device d;
        d.m_use_it = r.get_int(ZT_SKey(p, "m_use_it"), -1);
        // Only a missing, empty or negative m_use_it ends the list; a stored 0 keeps the device.
        // With alexa_0 and alexa_2 but no alexa_1, one device is read.
        if (d.m_use_it < 0)
            break;
        d.m_str_name = r.get_string(ZT_SKey(p, "m_str_name"), QByteArray());
        d.m_str_id = r.get_string(ZT_SKey(p, "m_str_id"), QByteArray("0"));
        for (int j = 0; j < k_max_items; ++j) {
            const QByteArray q = zs_list_prefix(p, "item", j);
            Item it;
            it.m_use_it = r.get_int(ZT_SKey(q, "m_use_it"), -1);
            // Ends this device's items only; the device itself is still appended, even with none.
            if (it.m_use_it < 0)
                break;
            it.m_addr = r.get_addr(ZT_SKey(q, "m_addr"), "0/0/0");
            d.m_list_item.append(it);
        }
        m_list_device.append(d);
    }
}

void ZT_Settings_Alexa::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "alexa_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_device.size(); ++i) {
        const Device &d = m_list_device.at(i);
        ZT_Xml_Line(out, 2, "alexa")
            .attr("idx", i)
            .attr_text_nonempty("name", d.m_str_name)
            .attr_text("id", d.m_str_id)
            .open();
        for (const Item &it : d.m_list_item)
            ZT_Xml_Line(out, 3, "device").attr("use", 1).attr_addr("addr", it.m_addr).empty();
        zs_xml_close(out, 2, "alexa");
    }
    zs_xml_close(out, 1, "alexa_list");
}

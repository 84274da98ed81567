/*
 * Converts the list of coupled controllers between record text, Host objects and XML. One field
 * table drives both reading and writing, so the two directions agree on keys and defaults. The
 * integer filter lists are derived from the filter texts and rebuilt on both paths, while the XML
 * is written straight from the objects.
 */
#include "settings_records/zt_settings_host.h"
#include "tarno_valis_common/zt_common_settings.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Host)

namespace {

using Host = ZT_Settings_Host::Host;

// The first entry is the end marker: a missing or negative m_use_it stops the list when it is
// read. A key renamed here no longer matches texts already stored.
const ZT_Field<Host> k_host_fields[] = {
    zf_end_int<Host>("m_use_it", &Host::m_use_it),
    zf_text<Host>("m_str_name", &Host::m_str_name, ""),
    zf_text<Host>("m_str_guid", &Host::m_str_guid, ""),
    zf_text<Host>("m_str_user", &Host::m_str_user, ""),
    zf_text<Host>("m_str_passwd_md5", &Host::m_str_passwd_md5, ""),
    zf_text<Host>("m_str_ip", &Host::m_str_ip, ""),
    zf_int<Host>("m_offset_hg_in", &Host::m_offset_hg_in, 0),
    zf_int<Host>("m_offset_hg_out", &Host::m_offset_hg_out, 0),
    zf_text<Host>("m_filter_hg_in", &Host::m_filter_hg_in, ""),
    zf_text<Host>("m_filter_hg_out", &Host::m_filter_hg_out, ""),
    zf_int<Host>("m_routing", &Host::m_routing, 0),
};

void make_filter_lists(Host &h)
{
    h.m_list_filter_hg_in = parse_int_list(h.m_filter_hg_in);
    h.m_list_filter_hg_out = parse_int_list(h.m_filter_hg_out);
}

} // namespace

ZT_Settings_Host::ZT_Settings_Host()
{
    parse();
}

void ZT_Settings_Host::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    zs_write_list(w, m_list_host, k_host_fields, ZT_List_Keys::flat());
    // The filter texts may have been edited since the last parse; rebuilding here brings the lists
    // back in line with what was just written.
    for (Host &h : m_list_host)
        make_filter_lists(h);
}

void ZT_Settings_Host::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    // Reads at most k_max_hosts entries; the callback fills the filter lists of each one.
    zs_read_list(r, m_list_host, k_host_fields, ZT_List_Keys::flat(), k_max_hosts,
                 [](Host &h, int, const QByteArray &) { make_filter_lists(h); });
}

void ZT_Settings_Host::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "host_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_host.size(); ++i) {
        const Host &h = m_list_host.at(i);
        ZT_Xml_Line(out, 2, "device")
            .attr("idx", i)
            .attr("use", h.m_use_it)
            .attr_text_nonempty("name", h.m_str_name)
            .attr_text("guid", h.m_str_guid)
            .attr_text("user", h.m_str_user)
            .attr_text("ip", h.m_str_ip)
            .attr("offset_hg_in", h.m_offset_hg_in)
            .attr("offset_hg_out", h.m_offset_hg_out)
            .attr_text("filter_hg_in", h.m_filter_hg_in)
            .attr_text("filter_hg_out", h.m_filter_hg_out)
            .attr("routing", h.m_routing)
            .empty();
    }
    zs_xml_close(out, 1, "host_list");
}

// Only builds the entry; the caller has to add it to m_list_host. The number goes into the name
// alone: 3 gives "Slave: 3", with the same address as any other number. The GUID stays empty and
// m_use_it keeps its default of 1.
ZT_Settings_Host::Host ZT_Settings_Host::make_host(int number)
{
    Host h;
    h.m_str_name = "Slave: " + QByteArray::number(number);
    h.m_str_ip = "192.168.1.100";
    h.m_str_user = "root";
    h.m_str_passwd_md5 = zt_default_password_md5();
    return h;
}

#include "settings_records/zt_settings_dmx.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_DMX)

namespace {

using R = ZT_Settings_DMX;
using A = ZT_DMX_Adapter;
using C = ZT_DMX_Channel;

const ZT_Field<R> k_fields[] = {
    zf_int<R>("m_use_it", &R::m_use_it, 0),
};

const ZT_Field<A> k_adapter[] = {
    zf_end_int<A>("m_use_it", &A::m_use_it),
    zf_int<A>("m_adapter_typ", &A::m_adapter_typ, 0),
    zf_text<A>("m_str_name", &A::m_str_name, ""),
    zf_text<A>("m_str_serial_param", &A::m_str_serial_param, ""),
    zf_text<A>("m_str_guid", &A::m_str_guid, ""),
    zf_text<A>("m_str_ip_addr", &A::m_str_ip_addr, ""),
    zf_int<A>("m_ip_port", &A::m_ip_port, 10001),
    zf_int<A>("m_ip_receive", &A::m_ip_receive, 0),
};

const ZT_Field<C> k_channel[] = {
    zf_end_int<C>("m_use_it", &C::m_use_it),
    zf_int<C>("m_init_on_start", &C::m_init_on_start, 0),
    zf_int_index<C>("m_channel", &C::m_channel),
    zf_addr_db<C>("m_addr", &C::m_addr_db, "0/0/0"),
};

const ZT_Xml_Attr<A> k_adapter_xml[] = {
    xa_int<A>("use", &A::m_use_it),
    xa_int<A>("adapter_typ", &A::m_adapter_typ),
    xa_text_nonempty<A>("name", &A::m_str_name),
    xa_text<A>("serial_param", &A::m_str_serial_param),
    xa_text<A>("guid", &A::m_str_guid),
    xa_text<A>("ip_addr", &A::m_str_ip_addr),
    xa_int<A>("ip_port", &A::m_ip_port),
    xa_int<A>("ip_receive", &A::m_ip_receive),
};

const ZT_Xml_Attr<C> k_channel_xml[] = {
    xa_int<C>("use", &C::m_use_it),
    xa_int<C>("init_on_start", &C::m_init_on_start),
    xa_int<C>("channel", &C::m_channel),
    xa_addr_db<C>("addr", &C::m_addr_db),
};

ZT_List_Keys adapter_keys()
{
    return ZT_List_Keys::prefixed(QByteArray(), "dmx");
}

ZT_List_Keys channel_keys(const QByteArray &adapter_prefix)
{
    return ZT_List_Keys::prefixed(adapter_prefix, "item");
}

} // namespace

ZT_Settings_DMX::ZT_Settings_DMX()
{
    reset();
}

QByteArray ZT_Settings_DMX::adapter_prefix(int adapter)
{
    return adapter_keys().prefix(adapter);
}

QByteArray ZT_Settings_DMX::channel_prefix(int adapter, int channel)
{
    return channel_keys(adapter_prefix(adapter)).prefix(channel);
}

QByteArray ZT_Settings_DMX::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_fields);
    zs_write_list(w, m_list_adapter, k_adapter, adapter_keys(), [&w](const A &a, int, const QByteArray &prefix) {
        zs_write_list(w, a.m_list_channel, k_channel, channel_keys(prefix));
    });
    return m_text;
}

void ZT_Settings_DMX::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_fields);
    zs_read_list(r, m_list_adapter, k_adapter, adapter_keys(), k_max_adapters,
                 [&r](A &a, int, const QByteArray &prefix) {
                     zs_read_list(r, a.m_list_channel, k_channel, channel_keys(prefix), k_max_channels);
                 });
}

void ZT_Settings_DMX::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "dmx_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_adapter.size(); ++i) {
        const A &a = m_list_adapter[i];
        {
            ZT_Xml_Line line(out, 2, "dmx");
            line.attr("idx", i);
            zs_xml_attrs(line, a, k_adapter_xml);
            line.open();
        }
        for (const C &c : a.m_list_channel) {
            ZT_Xml_Line line(out, 3, "device");
            zs_xml_attrs(line, c, k_channel_xml);
            line.empty();
        }
        zs_xml_close(out, 2, "dmx");
    }
    zs_xml_close(out, 1, "dmx_list");
}

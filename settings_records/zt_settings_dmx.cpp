/*
 * Stores DMX adapters, each with its own list of channels, as record text and XML. Field tables
 * describe one adapter and one channel, and the list helpers apply them under numbered key
 * prefixes. Writing and parse both handle an adapter's channels in a callback that receives the
 * adapter's prefix, from which the channel keys are formed. The public prefix functions give
 * callers the same prefixes for building a key themselves.
 */
#include "settings_records/zt_settings_dmx.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_DMX)

namespace {

using Dmx = ZT_Settings_DMX;
using Dmx_Adapter = ZT_DMX_Adapter;
using Dmx_Channel = ZT_DMX_Channel;

const ZT_Field<Dmx> k_dmx_fields[] = {
    zf_int<Dmx>("m_use_it", &Dmx::m_use_it, 0),
};

// m_use_it has no default here, unlike the fields after it, since zf_end_int takes none. The port
// default 10001 repeats the initial value in ZT_DMX_Adapter.
const ZT_Field<Dmx_Adapter> k_dmx_adapter[] = {
    zf_end_int<Dmx_Adapter>("m_use_it", &Dmx_Adapter::m_use_it),
    zf_int<Dmx_Adapter>("m_adapter_typ", &Dmx_Adapter::m_adapter_typ, 0),
    zf_text<Dmx_Adapter>("m_str_name", &Dmx_Adapter::m_str_name, ""),
    zf_text<Dmx_Adapter>("m_str_serial_param", &Dmx_Adapter::m_str_serial_param, ""),
    zf_text<Dmx_Adapter>("m_str_guid", &Dmx_Adapter::m_str_guid, ""),
    zf_text<Dmx_Adapter>("m_str_ip_addr", &Dmx_Adapter::m_str_ip_addr, ""),
    zf_int<Dmx_Adapter>("m_ip_port", &Dmx_Adapter::m_ip_port, 10001),
    zf_int<Dmx_Adapter>("m_ip_receive", &Dmx_Adapter::m_ip_receive, 0),
};

// The key m_addr belongs to the member m_addr_db, so a search for one name does not find the
// other.
const ZT_Field<Dmx_Channel> k_dmx_channel[] = {
    zf_end_int<Dmx_Channel>("m_use_it", &Dmx_Channel::m_use_it),
    zf_int<Dmx_Channel>("m_init_on_start", &Dmx_Channel::m_init_on_start, 0),
    zf_int_index<Dmx_Channel>("m_channel", &Dmx_Channel::m_channel),
    zf_addr_db<Dmx_Channel>("m_addr", &Dmx_Channel::m_addr_db, "0/0/0"),
};

const ZT_Xml_Attr<Dmx_Adapter> k_dmx_adapter_xml[] = {
    xa_int<Dmx_Adapter>("use", &Dmx_Adapter::m_use_it),
    xa_int<Dmx_Adapter>("adapter_typ", &Dmx_Adapter::m_adapter_typ),
    xa_text_nonempty<Dmx_Adapter>("name", &Dmx_Adapter::m_str_name),
    xa_text<Dmx_Adapter>("serial_param", &Dmx_Adapter::m_str_serial_param),
    xa_text<Dmx_Adapter>("guid", &Dmx_Adapter::m_str_guid),
    xa_text<Dmx_Adapter>("ip_addr", &Dmx_Adapter::m_str_ip_addr),
    xa_int<Dmx_Adapter>("ip_port", &Dmx_Adapter::m_ip_port),
    xa_int<Dmx_Adapter>("ip_receive", &Dmx_Adapter::m_ip_receive),
};

const ZT_Xml_Attr<Dmx_Channel> k_dmx_channel_xml[] = {
    xa_int<Dmx_Channel>("use", &Dmx_Channel::m_use_it),
    xa_int<Dmx_Channel>("init_on_start", &Dmx_Channel::m_init_on_start),
    xa_int<Dmx_Channel>("channel", &Dmx_Channel::m_channel),
    xa_addr_db<Dmx_Channel>("addr", &Dmx_Channel::m_addr_db),
};

ZT_List_Keys dmx_adapter_keys()
{
    return ZT_List_Keys::prefixed(QByteArray(), "dmx");
}

// adapter_prefix must be the finished prefix of one adapter, not its number: with dmx_2_, channel
// 5 gets dmx_2_item_5_.
ZT_List_Keys dmx_channel_keys(const QByteArray &adapter_prefix)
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
    return dmx_adapter_keys().prefix(adapter);
}

QByteArray ZT_Settings_DMX::channel_prefix(int adapter, int channel)
{
    // Goes through the same key helpers as write_fields and parse, so a change of the key form
    // reaches all three.
    return dmx_channel_keys(adapter_prefix(adapter)).prefix(channel);
}

void ZT_Settings_DMX::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_dmx_fields);
    zs_write_list(w, m_list_adapter, k_dmx_adapter, dmx_adapter_keys(), [&w](const Dmx_Adapter &a, int, const QByteArray &prefix) {
        zs_write_list(w, a.m_list_channel, k_dmx_channel, dmx_channel_keys(prefix));
    });
}

void ZT_Settings_DMX::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_dmx_fields);
    // The limits passed are 16 adapters and 512 channels per adapter. The channels are read inside
    // the callback because their keys depend on the adapter's prefix.
    zs_read_list(r, m_list_adapter, k_dmx_adapter, dmx_adapter_keys(), k_max_adapters,
                 [&r](Dmx_Adapter &a, int, const QByteArray &prefix) {
                     zs_read_list(r, a.m_list_channel, k_dmx_channel, dmx_channel_keys(prefix), k_max_channels);
                 });
}

void ZT_Settings_DMX::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "dmx_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_adapter.size(); ++i) {
        const Dmx_Adapter &a = m_list_adapter[i];
        {
            // The inner braces end this line object before the channel lines are begun on the same
            // stream.
            ZT_Xml_Line line(out, 2, "dmx");
            line.attr("idx", i);
            zs_xml_attrs(line, a, k_dmx_adapter_xml);
            line.open();
        }
        for (const Dmx_Channel &c : a.m_list_channel) {
            // Channels carry no idx; the channel attribute holds the stored m_channel, which need
            // not be the position in the list.
            ZT_Xml_Line line(out, 3, "device");
            zs_xml_attrs(line, c, k_dmx_channel_xml);
            line.empty();
        }
        zs_xml_close(out, 2, "dmx");
    }
    zs_xml_close(out, 1, "dmx_list");
}

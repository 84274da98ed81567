// The bus and device records: KNX, CAN, Modbus master and slave, M-Bus,
// DMX, 1-Wire, DCON and I/O bus.
#include <QtTest>

#include "settings_records/zt_settings_adam.h"
#include "settings_records/zt_settings_can.h"
#include "settings_records/zt_settings_dmx.h"
#include "settings_records/zt_settings_ixb.h"
#include "settings_records/zt_settings_knx.h"
#include "settings_records/zt_settings_mbus.h"
#include "settings_records/zt_settings_modbus.h"
#include "settings_records/zt_settings_owfs.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

#include <functional>
#include <memory>

using tt::fx;
using tt::visible;

using tt::xml_of;

namespace {

// For fixtures put together at run time. Only the pointer is passed on, so the text must not
// contain a zero byte.
QByteArray fxb(const QByteArray &visible_text)
{
    return fx(visible_text.constData());
}

// Maps the short names used in the data rows and in list_kinds to new records that the caller
// owns. A name unknown here gives a null pointer, so a new record must be added here before its
// rows can run.
std::unique_ptr<ZT_Data> make_record(const QByteArray &name)
{
    if (name == "knx")
        return std::make_unique<ZT_Settings_KNX>();
    if (name == "can_hmi")
        return std::make_unique<ZT_Settings_CAN_HMI>();
    if (name == "can_esd")
        return std::make_unique<ZT_Settings_CAN_ESD>();
    if (name == "modbus_master")
        return std::make_unique<ZT_Settings_MODBUS_MASTER>();
    if (name == "modbus_slave")
        return std::make_unique<ZT_Settings_MODBUS_SLAVE>();
    if (name == "mbus")
        return std::make_unique<ZT_Settings_MBus>();
    if (name == "dmx")
        return std::make_unique<ZT_Settings_DMX>();
    if (name == "owfs")
        return std::make_unique<ZT_Settings_OWFS>();
    if (name == "adam")
        return std::make_unique<ZT_Settings_ADAM>();
    if (name == "ixb")
        return std::make_unique<ZT_Settings_IXB>();
    return nullptr;
}

// The module table of the CANopen record, entry i: serials and node numbers.
zt_ulong esd_serial8(int i) { return i == 0 ? 123456789u : i == 1 ? 3000000000u : zt_ulong(i * 11); }
// Entry 9 is the largest 32-bit value, and entry 1 of the other column is 3000000000. Both lie
// above 2^31, so a signed conversion anywhere on the way would change them.
zt_ulong esd_serial56(int i) { return i == 9 ? 4294967295u : zt_ulong(i * 1000); }

// Builds the stored text with ten entries of four fields each, either with the defaults or with
// distinct values. The order of the fields must match what serialize writes, because the tests
// compare the whole text.
QByteArray esd_fixture(bool defaults)
{
    QByteArray t = defaults ? fx("m_use_it^0|m_sleeptime^10|") : fx("m_use_it^1|m_sleeptime^3|");
    for (int i = 0; i < 10; ++i) {
        const QByteArray n = QByteArray::number(i);
        t += fxb("m_serial_io_8_" + n + "^" + (defaults ? "0" : QByteArray::number(esd_serial8(i))) + "|");
        // Node numbers run from 1 to 10 here and from 20 to 29 in the other column, so a swapped
        // column or an index used in place of the value shows up.
        t += fxb("m_id_io_8_" + n + "^" + (defaults ? "0" : QByteArray::number(i + 1)) + "|");
        t += fxb("m_serial_io_56_" + n + "^" + (defaults ? "0" : QByteArray::number(esd_serial56(i))) + "|");
        t += fxb("m_id_io_56_" + n + "^" + (defaults ? "0" : QByteArray::number(20 + i)) + "|");
    }
    return t;
}

// The XML that belongs to esd_fixture with the same flag. Both take their numbers from the same
// functions, so a changed value needs no second edit.
QByteArray esd_xml(bool defaults)
{
    QByteArray x = defaults ? "\t<settings_can_esd use=\"0\" sleeptime=\"10\" >\n"
                            : "\t<settings_can_esd use=\"1\" sleeptime=\"3\" >\n";
    // Ten module lines appear even for a default record: the entries form a fixed table, not a
    // list that can be empty.
    for (int i = 0; i < 10; ++i) {
        x += "\t\t<module idx=\"" + QByteArray::number(i) + "\" serial_io_8=\""
             + (defaults ? "0" : QByteArray::number(esd_serial8(i))) + "\" id_io_8=\""
             + (defaults ? "0" : QByteArray::number(i + 1)) + "\" serial_io_56=\""
             + (defaults ? "0" : QByteArray::number(esd_serial56(i))) + "\" id_io_56=\""
             + (defaults ? "0" : QByteArray::number(20 + i)) + "\" />\n";
    }
    return x + "\t</settings_can_esd>\n";
}

// The name of interface 0 holds the characters that XML has to escape but the stored text keeps as
// they are. Interface 1 has an empty name, which must survive in the text.
const char *const k_knx_text =
    "m_use_it^1|m_use_knx_onboard^0|m_comm_port_typ^3|m_str_com_port^/dev/ttyS1|m_addr_src^1/2/3|"
    "m_sleeptime^20|m_read_zykl^30|m_intern_ab^15|m_ip_routing^1|"
    "m_str_ip_addr_0^192.168.1.10|m_str_name_0^Haus & <Hof> \"A\"|m_port_0^3671|m_ignore_state_errors_0^0|"
    "m_str_ip_addr_1^10.0.0.2|m_str_name_1^|m_port_1^3700|m_ignore_state_errors_1^1|";
// Device 1 has no name attribute because its name is empty. In device 0 the > stays unescaped.
const char *const k_knx_xml =
    "\t<settings_knx use=\"1\" use_knx_onboard=\"0\" port_type=\"3\" com_port=\"/dev/ttyS1\" addr_src=\"1/2/3\" "
    "sleeptime=\"20\" read_zykl=\"30\" intern_ab=\"15\" ip_routing=\"1\" >\n"
    "\t\t<device idx=\"0\" ip_addr=\"192.168.1.10\" name=\"Haus &amp; &lt;Hof> &quot;A&quot;\" port=\"3671\" "
    "ignore_state_errors=\"0\" />\n"
    "\t\t<device idx=\"1\" ip_addr=\"10.0.0.2\" port=\"3700\" ignore_state_errors=\"1\" />\n"
    "\t</settings_knx>\n";

// The registers stand right behind their node, and their keys carry the node number followed
// directly by the member name, as in node__0m_register_activ_0. Node 1 has no registers, so the
// text goes straight from node to end.
const char *const k_master_text =
    "m_use_it^1|m_sleeptime^500|"
    "m_node_id_mg_0^3|m_node_id_mg_neu_0^4|m_node_activ_0^1|m_node_name_0^Zähler|m_node_protocol_0^0|"
    "m_node_com_param_0^0;com3;4;1;1;0;|m_node_ip_addr_0^|m_node_ip_port_0^502|m_node_read_timeout_0^500|"
    "m_node_tcp_close_0^1|"
    "node__0m_register_activ_0^1|node__0m_register_address_0^100|node__0m_register_anzahl_0^2|"
    "node__0m_register_anzahl_variablen_0^1|node__0m_register_function_code_0^3|"
    "node__0m_register_factor_0^0.100000|node__0m_register_name_0^Leistung|node__0m_register_datatyp_reg_0^1|"
    "node__0m_register_datatyp_gen_0^9|node__0m_register_signed_0^1|node__0m_register_nur_aenderung_0^1|"
    "node__0m_register_read_time_0^2000|"
    "node__0m_register_activ_1^0|node__0m_register_address_1^7|node__0m_register_anzahl_1^1|"
    "node__0m_register_anzahl_variablen_1^1|node__0m_register_function_code_1^6|"
    "node__0m_register_factor_1^1.000000|node__0m_register_name_1^|node__0m_register_datatyp_reg_1^0|"
    "node__0m_register_datatyp_gen_1^17|node__0m_register_signed_1^0|node__0m_register_nur_aenderung_1^0|"
    "node__0m_register_read_time_1^0|"
    "m_node_id_mg_1^10|m_node_id_mg_neu_1^10|m_node_activ_1^0|m_node_name_1^|m_node_protocol_1^1|"
    "m_node_com_param_1^|m_node_ip_addr_1^192.168.0.5|m_node_ip_port_1^5020|m_node_read_timeout_1^300|"
    "m_node_tcp_close_1^0|";
// Register 1 shows which attributes are left out: those at 0, an empty name, and cnt and factor at
// 1, while cnt_var is written even at 1. The values left out are not the read defaults: a missing
// read time reads as 1000, but it is 0 that is omitted here. com_param and ip_addr are written
// even when empty.
const char *const k_master_xml =
    "\t<settings_modbus_master use=\"1\" sleeptime=\"500\" >\n"
    "\t\t<node idx=\"0\" node_mg=\"3\" node_mg_neu=\"4\" active=\"1\" name=\"Zähler\" protocol=\"0\" "
    "com_param=\"0;com3;4;1;1;0;\" ip_addr=\"\" ip_port=\"502\" read_timeout=\"500\" tcp_close=\"1\" >\n"
    "\t\t\t<register idx=\"0\" active=\"1\" address=\"100\" cnt=\"2\" cnt_var=\"1\" func_code=\"3\" "
    "factor=\"0.1\" name=\"Leistung\" datatyp_reg=\"1\" datatyp_gen=\"9\" signed=\"1\" change_only=\"1\" "
    "read_time=\"2000\" />\n"
    "\t\t\t<register idx=\"1\" address=\"7\" cnt_var=\"1\" func_code=\"6\" datatyp_gen=\"17\" />\n"
    "\t\t</node>\n"
    "\t\t<node idx=\"1\" node_mg=\"10\" node_mg_neu=\"10\" protocol=\"1\" com_param=\"\" ip_addr=\"192.168.0.5\" "
    "ip_port=\"5020\" read_timeout=\"300\" tcp_close=\"0\" >\n"
    "\t\t</node>\n"
    "\t</settings_modbus_master>\n";

// Entry 0 has values that differ from the defaults, with a negative offset among them. Entry 1
// holds factor 1 and an address of 0/0/0, which are written out in full all the same.
const char *const k_slave_text =
    "m_use_it^1|m_id^5|m_port^1502|m_typ^2|m_com_param^0;com1;4;1;1;0;|"
    "m_addr_0^0|m_anzahl_0^2|m_function_code_0^3|m_datatyp_0^1|m_addr_db_0^1/2/3|m_faktor_0^0.500000|"
    "m_offset_0^-10.250000|"
    "m_addr_1^40|m_anzahl_1^1|m_function_code_1^1|m_datatyp_1^0|m_addr_db_1^0/0/0|m_faktor_1^1.000000|"
    "m_offset_1^0.000000|";
// Factors and offsets are short here, 0.5 and -10.25, where the stored text has six decimals. No
// attribute is dropped, not even at 0.
const char *const k_slave_xml =
    "\t<settings_modbus_slave use=\"1\" m_id=\"5\" port=\"1502\" typ=\"2\" com_param=\"0;com1;4;1;1;0;\" >\n"
    "\t\t<item idx=\"0\" addr=\"0\" anzahl=\"2\" function_code=\"3\" datatyp=\"1\" addr_db=\"1/2/3\" faktor=\"0.5\" "
    "offset=\"-10.25\" />\n"
    "\t\t<item idx=\"1\" addr=\"40\" anzahl=\"1\" function_code=\"1\" datatyp=\"0\" addr_db=\"0/0/0\" faktor=\"1\" "
    "offset=\"0\" />\n"
    "\t</settings_modbus_slave>\n";

// m_use_it is the flag of the record and m_use_it_0 that of the first meter. The two differ only
// in the suffix, so a lookup has to compare keys to their end.
const char *const k_mbus_text =
    "m_use_it^1|"
    "m_use_it_0^1|m_id_0^12345678|m_ug_0^5|m_typ_0^1|m_multi_frame_0^1|m_interval_0^900|m_str_name_0^Wärme|"
    "m_str_com_param_0^0;com3;4;1;1;0;|m_str_index_data_0^0#1#2#3#4;5#6#7#8#9;|"
    "m_use_it_1^0|m_id_1^3|m_ug_1^1|m_typ_1^0|m_multi_frame_1^0|m_interval_1^600|m_str_name_1^|"
    "m_str_com_param_1^|m_str_index_data_1^|";
// The interval is stored in the text but does not appear here, so the XML alone cannot restore a
// meter. An empty name is left out, while an empty com_param or index_data is kept.
const char *const k_mbus_xml =
    "\t<mbus_list use=\"1\" >\n"
    "\t\t<device idx=\"0\" use=\"1\" id=\"12345678\" ug=\"5\" type=\"1\" multi_frame=\"1\" name=\"Wärme\" "
    "com_param=\"0;com3;4;1;1;0;\" index_data=\"0#1#2#3#4;5#6#7#8#9;\" />\n"
    "\t\t<device idx=\"1\" use=\"0\" id=\"3\" ug=\"1\" type=\"0\" multi_frame=\"0\" com_param=\"\" "
    "index_data=\"\" />\n"
    "\t</mbus_list>\n";

// Three levels end in the same member name: m_use_it, dmx_0_m_use_it and dmx_0_item_0_m_use_it.
// The channels of an adapter follow its own fields, and adapter 1 has none.
const char *const k_dmx_text =
    "m_use_it^1|"
    "dmx_0_m_use_it^1|dmx_0_m_adapter_typ^1|dmx_0_m_str_name^Bühne|dmx_0_m_str_serial_param^|"
    "dmx_0_m_str_guid^{A1}|dmx_0_m_str_ip_addr^10.0.0.9|dmx_0_m_ip_port^6454|dmx_0_m_ip_receive^1|"
    "dmx_0_item_0_m_use_it^1|dmx_0_item_0_m_init_on_start^1|dmx_0_item_0_m_channel^1|dmx_0_item_0_m_addr^2/0/1|"
    "dmx_0_item_1_m_use_it^0|dmx_0_item_1_m_init_on_start^0|dmx_0_item_1_m_channel^7|dmx_0_item_1_m_addr^0/0/0|"
    "dmx_1_m_use_it^0|dmx_1_m_adapter_typ^0|dmx_1_m_str_name^|dmx_1_m_str_serial_param^0;com4;4;1;1;0;|"
    "dmx_1_m_str_guid^|dmx_1_m_str_ip_addr^|dmx_1_m_ip_port^10001|dmx_1_m_ip_receive^0|";
// The adapters carry an idx but their channels do not, so a channel is known here only by its
// order and its channel number.
const char *const k_dmx_xml =
    "\t<dmx_list use=\"1\" >\n"
    "\t\t<dmx idx=\"0\" use=\"1\" adapter_typ=\"1\" name=\"Bühne\" serial_param=\"\" guid=\"{A1}\" "
    "ip_addr=\"10.0.0.9\" ip_port=\"6454\" ip_receive=\"1\" >\n"
    "\t\t\t<device use=\"1\" init_on_start=\"1\" channel=\"1\" addr=\"2/0/1\" />\n"
    "\t\t\t<device use=\"0\" init_on_start=\"0\" channel=\"7\" addr=\"0/0/0\" />\n"
    "\t\t</dmx>\n"
    "\t\t<dmx idx=\"1\" use=\"0\" adapter_typ=\"0\" serial_param=\"0;com4;4;1;1;0;\" guid=\"\" ip_addr=\"\" "
    "ip_port=\"10001\" ip_receive=\"0\" >\n"
    "\t\t</dmx>\n"
    "\t</dmx_list>\n";

// The offsets are stored with six decimals and one of them is negative. Module 1 has no name, so
// its XML line has no name attribute.
const char *const k_owfs_text =
    "m_use_it^1|"
    "m_typ_mg_0^10|m_id_ug_0^1|m_str_serial_0^10.A1B2C3D4E5F6|m_str_name_0^Außen|m_offset_0^0.500000|"
    "m_typ_mg_1^28|m_id_ug_1^2|m_str_serial_1^28.0011|m_str_name_1^|m_offset_1^-1.250000|";
const char *const k_owfs_xml =
    "\t<settings_owfs use=\"1\" >\n"
    "\t\t<module idx=\"0\" type_mg=\"10\" id_ug=\"1\" serial=\"10.A1B2C3D4E5F6\" name=\"Außen\" offset=\"0.5\" />\n"
    "\t\t<module idx=\"1\" type_mg=\"28\" id_ug=\"2\" serial=\"28.0011\" offset=\"-1.25\" />\n"
    "\t</settings_owfs>\n";

// The dot is an ordinary part of the key: m_modules.m_typ_0 is one flat field, not a nested one.
const char *const k_adam_text =
    "m_use_it^1|m_comm_port_typ^5|m_str_com_port^/dev/ttyUSB3|m_comm_baudrate^7|m_timeout^300|"
    "m_bus_sleeptime^20|m_checksum^0|"
    "m_modules.m_typ_0^201|m_modules.m_id_0^1|m_modules.m_priority_0^5|m_modules.m_str_guid_0^{G0}|"
    "m_modules.m_str_name_0^Licht|"
    "m_modules.m_typ_1^0|m_modules.m_id_1^2|m_modules.m_priority_1^0|m_modules.m_str_guid_1^{G1}|"
    "m_modules.m_str_name_1^|";
const char *const k_adam_xml =
    "\t<settings_adam use=\"1\" port_type=\"5\" com_port=\"/dev/ttyUSB3\" baudrate=\"7\" timeout=\"300\" "
    "sleeptime=\"20\" checksum=\"0\" >\n"
    "\t\t<module idx=\"0\" type=\"201\" id=\"1\" priority=\"5\" guid=\"{G0}\" name=\"Licht\" />\n"
    "\t\t<module idx=\"1\" type=\"0\" id=\"2\" priority=\"0\" guid=\"{G1}\" />\n"
    "\t</settings_adam>\n";

// io__0m_typ appears once behind each device and says nothing about which one it belongs to. The
// fields of a device and its modules must therefore stay together in the text, between one m_typ_
// key and the next.
const char *const k_ixb_text =
    "m_use_it^1|m_bus_sleeptime^5|"
    "m_typ_0^1|m_id_0^1|m_str_comment_0^CPU|m_str_options_0^|m_comm_port_typ_0^0|m_str_com_port_0^com6|"
    "m_comm_baudrate_0^7|m_timeout_0^250|m_priority_0^0|"
    "io__0m_typ^2|io__0m_priority^0|io__0m_str_comment^Eingänge|io__0m_str_options^1;0;1|"
    "io__1m_typ^9|io__1m_priority^1|io__1m_str_comment^|io__1m_str_options^|"
    "m_typ_1^0|m_id_1^2|m_str_comment_1^|m_str_options_1^x=1|m_comm_port_typ_1^5|m_str_com_port_1^/dev/ttyS2|"
    "m_comm_baudrate_1^4|m_timeout_1^100|m_priority_1^3|"
    "io__0m_typ^3|io__0m_priority^0|io__0m_str_comment^|io__0m_str_options^|"
    "io__1m_typ^4|io__1m_priority^0|io__1m_str_comment^|io__1m_str_options^|"
    "io__2m_typ^27|io__2m_priority^2|io__2m_str_comment^R&D|io__2m_str_options^|";
// An empty comment or options text is left out, for devices and modules alike. The file is
// compared byte for byte, so the uneven depth of the device tags belongs to the expected format.
const char *const k_ixb_xml =
    "\t<settings_ixb use=\"1\" sleeptime=\"5\" >\n"
    "\t\t<device idx=\"0\" type=\"1\" id=\"1\" comment=\"CPU\" port_type=\"0\" com_port=\"com6\" baudrate=\"7\" "
    "timeout=\"250\" priority=\"0\" >\n"
    "\t\t\t<io idx=\"0\" type=\"2\" priority=\"0\" comment=\"Eingänge\" options=\"1;0;1\" />\n"
    "\t\t\t<io idx=\"1\" type=\"9\" priority=\"1\" />\n"
    "\t</device>\n"
    "\t\t<device idx=\"1\" type=\"0\" id=\"2\" options=\"x=1\" port_type=\"5\" com_port=\"/dev/ttyS2\" "
    "baudrate=\"4\" timeout=\"100\" priority=\"3\" >\n"
    "\t\t\t<io idx=\"0\" type=\"3\" priority=\"0\" />\n"
    "\t\t\t<io idx=\"1\" type=\"4\" priority=\"0\" />\n"
    "\t\t\t<io idx=\"2\" type=\"27\" priority=\"2\" comment=\"R&amp;D\" />\n"
    "\t</device>\n"
    "\t</settings_ixb>\n";

// Fills one list of a record with n members that do not end the list.
struct List_Kind {
    // The name that make_record understands.
    QByteArray record;
    // The largest number of members that reading keeps, counted per parent for nested lists: 1024
    // registers belong to one node.
    int cap;
    // Receives a fresh record. For a nested list it also creates the parents that the list hangs
    // on.
    std::function<void(ZT_Data &, int)> fill;
    // Returns the length of the list under test, or -1 when the parents around it did not come
    // back as fill made them.
    std::function<int(ZT_Data &)> count;
};

// The caps test looks its list up by these names, and they also form the names of its rows. The
// lambdas cast without a check, so the record name in an entry must belong to the class its
// lambdas use.
QMap<QByteArray, List_Kind> list_kinds()
{
    QMap<QByteArray, List_Kind> k;
    k["knx interfaces"] = {"knx", 64,
                           [](ZT_Data &d, int n) {
                               auto &r = static_cast<ZT_Settings_KNX &>(d);
                               for (int i = 0; i < n; ++i) {
                                   ZT_KNX_Interface x;
                                   // An interface with an empty address ends the list on reading,
                                   // so default members would not do here: each one needs an
                                   // address.
                                   x.m_str_ip_addr = "10.0.0." + QByteArray::number(i);
                                   r.m_list_ip.append(x);
                               }
                           },
                           [](ZT_Data &d) { return static_cast<ZT_Settings_KNX &>(d).m_list_ip.size(); }};
    // Default nodes are enough, because their node number does not end the list when it is read
    // back.
    k["modbus nodes"] = {"modbus_master", 64,
                         [](ZT_Data &d, int n) {
                             auto &r = static_cast<ZT_Settings_MODBUS_MASTER &>(d);
                             r.m_list_node.resize(n);
                         },
                         [](ZT_Data &d) { return static_cast<ZT_Settings_MODBUS_MASTER &>(d).m_list_node.size(); }};
    // The registers go to the second of two nodes, so the test also covers a nested list whose
    // parent is not the first one, and whose first node is empty.
    k["modbus registers"] = {"modbus_master", 1024,
                             [](ZT_Data &d, int n) {
                                 auto &r = static_cast<ZT_Settings_MODBUS_MASTER &>(d);
                                 r.m_list_node.resize(2);
                                 r.m_list_node[1].m_list_register.resize(n);
                             },
                             [](ZT_Data &d) {
                                 auto &r = static_cast<ZT_Settings_MODBUS_MASTER &>(d);
                                 // A wrong number of nodes gives -1, which no expected count
                                 // equals, so a lost parent is reported and not mistaken for an
                                 // empty list.
                                 return r.m_list_node.size() == 2 ? r.m_list_node[1].m_list_register.size() : -1;
                             }};
    k["slave entries"] = {"modbus_slave", 255,
                          [](ZT_Data &d, int n) { static_cast<ZT_Settings_MODBUS_SLAVE &>(d).m_list_entry.resize(n); },
                          [](ZT_Data &d) { return static_cast<ZT_Settings_MODBUS_SLAVE &>(d).m_list_entry.size(); }};
    k["mbus meters"] = {"mbus", 255,
                        [](ZT_Data &d, int n) { static_cast<ZT_Settings_MBus &>(d).m_list_meter.resize(n); },
                        [](ZT_Data &d) { return static_cast<ZT_Settings_MBus &>(d).m_list_meter.size(); }};
    k["dmx adapters"] = {"dmx", 16,
                         [](ZT_Data &d, int n) { static_cast<ZT_Settings_DMX &>(d).m_list_adapter.resize(n); },
                         [](ZT_Data &d) { return static_cast<ZT_Settings_DMX &>(d).m_list_adapter.size(); }};
    // The cap holds for the channels of one adapter, so a single adapter is made and filled.
    k["dmx channels"] = {"dmx", 512,
                         [](ZT_Data &d, int n) {
                             auto &r = static_cast<ZT_Settings_DMX &>(d);
                             r.m_list_adapter.resize(1);
                             r.m_list_adapter[0].m_list_channel.resize(n);
                         },
                         [](ZT_Data &d) {
                             auto &r = static_cast<ZT_Settings_DMX &>(d);
                             return r.m_list_adapter.size() == 1 ? r.m_list_adapter[0].m_list_channel.size() : -1;
                         }};
    k["owfs devices"] = {"owfs", 64,
                         [](ZT_Data &d, int n) { static_cast<ZT_Settings_OWFS &>(d).m_list_device.resize(n); },
                         [](ZT_Data &d) { return static_cast<ZT_Settings_OWFS &>(d).m_list_device.size(); }};
    k["adam modules"] = {"adam", 64,
                         [](ZT_Data &d, int n) { static_cast<ZT_Settings_ADAM &>(d).m_list_module.resize(n); },
                         [](ZT_Data &d) { return static_cast<ZT_Settings_ADAM &>(d).m_list_module.size(); }};
    k["ixb devices"] = {"ixb", 16,
                        [](ZT_Data &d, int n) { static_cast<ZT_Settings_IXB &>(d).m_list_device.resize(n); },
                        [](ZT_Data &d) { return static_cast<ZT_Settings_IXB &>(d).m_list_device.size(); }};
    // The first device gets n modules and the second exactly one. Module keys do not name their
    // device, so with 17 modules the one over the cap must neither be kept nor slip into the
    // second device.
    k["ixb modules"] = {"ixb", 16,
                        [](ZT_Data &d, int n) {
                            auto &r = static_cast<ZT_Settings_IXB &>(d);
                            r.m_list_device.resize(2);
                            r.m_list_device[0].m_list_io.resize(n);
                            r.m_list_device[1].m_list_io.resize(1);
                        },
                        [](ZT_Data &d) {
                            auto &r = static_cast<ZT_Settings_IXB &>(d);
                            // Checks the neighbour before the count is believed: the second device
                            // must still have its single module.
                            if (r.m_list_device.size() != 2 || r.m_list_device[1].m_list_io.size() != 1)
                                return -1;
                            return r.m_list_device[0].m_list_io.size();
                        }};
    return k;
}

} // namespace

// The first slots run over all the records through tables of fixtures; the others look at one
// record each, mostly at missing, malformed or list-ending fields. A record with a new field needs
// its text and XML fixtures, its default row and often a test of its own changed together.
class TstSettingsDevices : public QObject {
    Q_OBJECT
private slots:
    void fixture_round_trip_data();
    void fixture_round_trip();
    void defaults_data();
    void defaults();
    void caps_data();
    void caps();
    void info_accessors();

    void knx_fields();
    void knx_empty_com_port_and_list_end();
    void can_missing_entries_and_serials();
    void modbus_master_defaults_and_keys();
    void modbus_master_factor_text_data();
    void modbus_master_factor_text();
    void modbus_slave_factor_and_address();
    void mbus_defaults();
    void dmx_record_level_flag();
    void dmx_defaults_and_prefixes();
    void owfs_defaults_and_order();
    void adam_gap();
    void ixb_modules_stay_with_their_device_data();
    void ixb_modules_stay_with_their_device();
    void ixb_defaults_and_positions();
    void ixb_module_type_from_code_data();
    void ixb_module_type_from_code();
};

// Each row holds a record name, a stored text and the XML expected from it. The text must already
// be in the form and order that serialize produces, because it is compared as a whole and not
// field by field.
void TstSettingsDevices::fixture_round_trip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("knx") << QByteArray("knx") << fx(k_knx_text) << QByteArray(k_knx_xml);
    QTest::newRow("can_hmi") << QByteArray("can_hmi") << fx("m_use_it^1|m_sleeptime^5|")
                             << QByteArray("\t<settings_can_hmi use=\"1\" sleeptime=\"5\" />\n");
    // The only pair that is built by functions; false selects the distinct values and not the
    // defaults.
    QTest::newRow("can_esd") << QByteArray("can_esd") << esd_fixture(false) << esd_xml(false);
    QTest::newRow("modbus_master") << QByteArray("modbus_master") << fx(k_master_text) << QByteArray(k_master_xml);
    QTest::newRow("modbus_slave") << QByteArray("modbus_slave") << fx(k_slave_text) << QByteArray(k_slave_xml);
    QTest::newRow("mbus") << QByteArray("mbus") << fx(k_mbus_text) << QByteArray(k_mbus_xml);
    QTest::newRow("dmx") << QByteArray("dmx") << fx(k_dmx_text) << QByteArray(k_dmx_xml);
    QTest::newRow("owfs") << QByteArray("owfs") << fx(k_owfs_text) << QByteArray(k_owfs_xml);
    QTest::newRow("adam") << QByteArray("adam") << fx(k_adam_text) << QByteArray(k_adam_xml);
    QTest::newRow("ixb") << QByteArray("ixb") << fx(k_ixb_text) << QByteArray(k_ixb_xml);
}

void TstSettingsDevices::fixture_round_trip()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, xml);
    auto r = make_record(record);
    // An unknown name fails here instead of being dereferenced below.
    QVERIFY(r);
    r->set_text(text);
    // A full trip through the members: whatever set_text did not take in would be missing from
    // this text.
    const QByteArray once = r->serialize();
    QCOMPARE(visible(once), visible(text));
    // serialize also stores its result in the record, so text() gives the new text afterwards.
    QCOMPARE(r->text(), once);
    // Reading its own output in a second record shows that the form is stable and that nothing
    // depends on state left in the first.
    auto again = make_record(record);
    again->set_text(once);
    QCOMPARE(visible(again->serialize()), visible(text));
    const QByteArray out = xml_of(*r);
    QCOMPARE(out, xml);
    QString err;
    QVERIFY2(tt::xml_well_formed(out, true, &err), qPrintable(err));
}

// The expected texts hold only the fields of the record itself, since the lists of a new record
// are empty. A changed default has to be changed in both columns of its row.
void TstSettingsDevices::defaults_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("knx") << QByteArray("knx")
                         << fx("m_use_it^0|m_use_knx_onboard^1|m_comm_port_typ^0|m_str_com_port^/dev/ttyA0|"
                               "m_addr_src^1/1/64|m_sleeptime^10|m_read_zykl^10|m_intern_ab^31|m_ip_routing^0|")
                         << QByteArray("\t<settings_knx use=\"0\" use_knx_onboard=\"1\" port_type=\"0\" "
                                       "com_port=\"/dev/ttyA0\" addr_src=\"1/1/64\" sleeptime=\"10\" read_zykl=\"10\" "
                                       "intern_ab=\"31\" ip_routing=\"0\" >\n\t</settings_knx>\n");
    QTest::newRow("can_hmi") << QByteArray("can_hmi") << fx("m_use_it^0|m_sleeptime^10|")
                             << QByteArray("\t<settings_can_hmi use=\"0\" sleeptime=\"10\" />\n");
    // The exception: its ten entries are written even when they are all 0.
    QTest::newRow("can_esd") << QByteArray("can_esd") << esd_fixture(true) << esd_xml(true);
    QTest::newRow("modbus_master") << QByteArray("modbus_master") << fx("m_use_it^0|m_sleeptime^1000|")
                                   << QByteArray("\t<settings_modbus_master use=\"0\" sleeptime=\"1000\" >\n"
                                                 "\t</settings_modbus_master>\n");
    QTest::newRow("modbus_slave") << QByteArray("modbus_slave") << fx("m_use_it^0|m_id^0|m_port^502|m_typ^0|m_com_param^|")
                                  << QByteArray("\t<settings_modbus_slave use=\"0\" m_id=\"0\" port=\"502\" typ=\"0\" "
                                                "com_param=\"\" >\n\t</settings_modbus_slave>\n");
    QTest::newRow("mbus") << QByteArray("mbus") << fx("m_use_it^0|")
                          << QByteArray("\t<mbus_list use=\"0\" >\n\t</mbus_list>\n");
    QTest::newRow("dmx") << QByteArray("dmx") << fx("m_use_it^0|")
                         << QByteArray("\t<dmx_list use=\"0\" >\n\t</dmx_list>\n");
    QTest::newRow("owfs") << QByteArray("owfs") << fx("m_use_it^0|")
                          << QByteArray("\t<settings_owfs use=\"0\" >\n\t</settings_owfs>\n");
    QTest::newRow("adam") << QByteArray("adam")
                          << fx("m_use_it^0|m_comm_port_typ^0|m_str_com_port^|m_comm_baudrate^4|m_timeout^250|"
                                "m_bus_sleeptime^0|m_checksum^1|")
                          << QByteArray("\t<settings_adam use=\"0\" port_type=\"0\" com_port=\"\" baudrate=\"4\" "
                                        "timeout=\"250\" sleeptime=\"0\" checksum=\"1\" >\n\t</settings_adam>\n");
    QTest::newRow("ixb") << QByteArray("ixb") << fx("m_use_it^0|m_bus_sleeptime^0|")
                         << QByteArray("\t<settings_ixb use=\"0\" sleeptime=\"0\" >\n\t</settings_ixb>\n");
}

void TstSettingsDevices::defaults()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, xml);
    // A fresh record holds the defaults.
    auto fresh = make_record(record);
    // No text has been set yet, so these values come from construction alone.
    QCOMPARE(visible(fresh->serialize()), visible(text));
    QCOMPARE(xml_of(*fresh), xml);
    // An empty text and a reset give them again, lists emptied.
    auto r = make_record(record);
    // One text for all records: it holds a first member for each kind of list, such as
    // m_str_ip_addr_0 for knx and m_typ_0 for ixb. Whichever record reads it, a list that it has
    // is filled, so the emptying below has something to remove.
    r->set_text(fx("m_use_it^1|m_sleeptime^77|m_str_ip_addr_0^1.2.3.4|m_node_id_mg_0^1|m_addr_0^1|m_use_it_0^1|"
                   "dmx_0_m_use_it^1|m_typ_mg_0^1|m_modules.m_typ_0^1|m_typ_0^1|"));
    // An empty text is not ignored: it puts members back to their defaults and clears the lists.
    r->set_text(QByteArray());
    QCOMPARE(visible(r->serialize()), visible(text));
    r->set_text(fx("m_use_it^1|m_sleeptime^77|m_str_ip_addr_0^1.2.3.4|m_node_id_mg_0^1|m_addr_0^1|m_use_it_0^1|"
                   "dmx_0_m_use_it^1|m_typ_mg_0^1|m_modules.m_typ_0^1|m_typ_0^1|"));
    // reset has to reach the same state as the empty text, starting from the same filled record.
    r->reset();
    QCOMPARE(visible(r->serialize()), visible(text));
    QString err;
    // Checks the expected XML of the row itself, which was found equal to the record's output
    // above.
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

void TstSettingsDevices::caps_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("n");
    const auto kinds = list_kinds();
    // Two rows per list: one at the cap, where nothing may be lost, and one with a single member
    // more. For the DMX adapters these are 16 and 17.
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        QTest::newRow((it.key() + " at cap").constData()) << it.key() << it->cap;
        QTest::newRow((it.key() + " one over").constData()) << it.key() << it->cap + 1;
    }
}

void TstSettingsDevices::caps()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, n);
    // A name that is not in the map would give an empty entry, so the rows are made from the same
    // map.
    const List_Kind k = list_kinds().value(kind);
    auto src = make_record(k.record);
    k.fill(*src, n);
    // Makes sure that fill did its work, so that a short count after reading can only come from
    // the text or the reader.
    QCOMPARE(k.count(*src), n);
    const QByteArray text = src->serialize();
    auto back = make_record(k.record);
    back->set_text(text);
    // 64 nodes come back as 64, and 65 come back as 64 too: members over the cap are dropped
    // without an error.
    QCOMPARE(k.count(*back), qMin(n, k.cap));
    // What is dropped stays dropped at the next save.
    auto third = make_record(k.record);
    third->set_text(back->serialize());
    // n is never below the cap in these rows, so the count is the cap itself in both of them.
    QCOMPARE(k.count(*third), k.cap);
}

// The accessors are static, so the ids and names of a record are known without making one. The
// expected numbers are written out here, so a change in the table shows up.
void TstSettingsDevices::info_accessors()
{
    QCOMPARE(QByteArray(ZT_Settings_KNX::table_name()), QByteArray("ZT_SETTINGS_KNX"));
    QCOMPARE(QByteArray(ZT_Settings_KNX::xml_element()), QByteArray("settings_knx"));
    QCOMPARE(ZT_Settings_KNX::msg_id(), 110);
    QCOMPARE(ZT_Settings_KNX::follow_up_id(), 112);
    QCOMPARE(ZT_Settings_CAN_HMI::msg_id(), 125);
    QCOMPARE(ZT_Settings_CAN_HMI::follow_up_id(), 127);
    QCOMPARE(ZT_Settings_CAN_ESD::msg_id(), 120);
    QCOMPARE(ZT_Settings_CAN_ESD::follow_up_id(), 122);
    QCOMPARE(QByteArray(ZT_Settings_MODBUS_MASTER::table_name()), QByteArray("ZT_SETTINGS_MODBUS_MASTER"));
    QCOMPARE(ZT_Settings_MODBUS_MASTER::msg_id(), 170);
    QCOMPARE(ZT_Settings_MODBUS_MASTER::follow_up_id(), 171);
    QCOMPARE(ZT_Settings_MODBUS_SLAVE::msg_id(), 172);
    QCOMPARE(ZT_Settings_MODBUS_SLAVE::follow_up_id(), 173);
    QCOMPARE(QByteArray(ZT_Settings_MBus::xml_element()), QByteArray("mbus_list"));
    QCOMPARE(ZT_Settings_MBus::msg_id(), 218);
    QCOMPARE(ZT_Settings_MBus::follow_up_id(), 219);
    QCOMPARE(QByteArray(ZT_Settings_DMX::xml_element()), QByteArray("dmx_list"));
    QCOMPARE(ZT_Settings_DMX::msg_id(), 198);
    QCOMPARE(ZT_Settings_DMX::follow_up_id(), 199);
    QCOMPARE(ZT_Settings_OWFS::msg_id(), 160);
    QCOMPARE(ZT_Settings_OWFS::follow_up_id(), 162);
    QCOMPARE(ZT_Settings_ADAM::msg_id(), 150);
    QCOMPARE(ZT_Settings_ADAM::follow_up_id(), 152);
    QCOMPARE(QByteArray(ZT_Settings_IXB::table_name()), QByteArray("ZT_SETTINGS_IXB"));
    QCOMPARE(ZT_Settings_IXB::msg_id(), 350);
    QCOMPARE(ZT_Settings_IXB::follow_up_id(), 351);
    // Both Modbus records share their base.
    ZT_Settings_MODBUS_MASTER m;
    ZT_Settings_MODBUS_SLAVE s;
    // The pointer is first turned into the common base, so the cast has to find the Modbus class
    // at run time and cannot be settled by the compiler.
    QVERIFY(dynamic_cast<ZT_Settings_MODBUS *>(static_cast<ZT_Data *>(&m)));
    QVERIFY(dynamic_cast<ZT_Settings_MODBUS *>(static_cast<ZT_Data *>(&s)));
}

void TstSettingsDevices::knx_fields()
{
    ZT_Settings_KNX r;
    // The values in this fixture differ from the defaults, so a member that was not read would
    // keep its default and fail.
    r.set_text(fx(k_knx_text));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_use_knx_onboard, 0);
    QCOMPARE(r.m_comm_port_typ, 3);
    QCOMPARE(r.m_str_com_port, QByteArray("/dev/ttyS1"));
    QCOMPARE(r.m_addr_src, ZT_Addr(1, 2, 3));
    QCOMPARE(r.m_sleeptime, 20);
    QCOMPARE(r.m_read_zykl, 30);
    QCOMPARE(r.m_intern_ab, 15);
    QCOMPARE(r.m_ip_routing, 1);
    QCOMPARE(r.m_list_ip.size(), 2);
    // The member holds the plain characters; they are escaped only on the way to XML.
    QCOMPARE(r.m_list_ip[0].m_str_name, QByteArray("Haus & <Hof> \"A\""));
    QCOMPARE(r.m_list_ip[1].m_port, 3700);
    QCOMPARE(r.m_list_ip[1].m_ignore_state_errors, 1);
    // Fresh record: the physical address default.
    ZT_Settings_KNX d;
    QCOMPARE(d.m_addr_src, ZT_Addr(1, 1, 64));
    QCOMPARE(d.m_str_com_port, QByteArray("/dev/ttyA0"));
    // A dotted stored address reads the same; a malformed one as 0/0/0.
    r.set_text(fx("m_addr_src^1.1.64|"));
    QCOMPARE(r.m_addr_src, ZT_Addr(1, 1, 64));
    // The field is present but unreadable. It does not fall back to the default 1/1/64, which is
    // kept for a missing field.
    r.set_text(fx("m_addr_src^1-1-64|"));
    QCOMPARE(r.m_addr_src, ZT_Addr());
}

void TstSettingsDevices::knx_empty_com_port_and_list_end()
{
    ZT_Settings_KNX r;
    // The port name is present and empty, so it stays empty and does not become /dev/ttyA0. The
    // empty address at index 1 ends the list although m_port_1 and a third interface follow.
    r.set_text(fx("m_str_com_port^|m_str_ip_addr_0^1.1.1.1|m_str_ip_addr_1^|m_port_1^5|m_str_ip_addr_2^3.3.3.3|"));
    QCOMPARE(r.m_str_com_port, QByteArray());
    QCOMPARE(r.m_list_ip.size(), 1);
    // The one interface that remains has only its address stored; the rest comes from defaults.
    QCOMPARE(r.m_list_ip[0].m_port, 3671);
    QCOMPARE(r.m_list_ip[0].m_str_name, QByteArray());
}

void TstSettingsDevices::can_missing_entries_and_serials()
{
    ZT_Settings_CAN_ESD r;
    QByteArray text = fx("m_use_it^1|");
    // Stores seven of the ten entries, with a different number for each of the four columns, so
    // that a mixed-up column is seen.
    for (int i = 0; i < 7; ++i)
        text += fx(QByteArray("m_serial_io_8_" + QByteArray::number(i) + "^5|m_id_io_8_" + QByteArray::number(i)
                              + "^6|m_serial_io_56_" + QByteArray::number(i) + "^7|m_id_io_56_"
                              + QByteArray::number(i) + "^8|")
                       .constData());
    r.set_text(text);
    QCOMPARE(r.m_sleeptime, 10);
    for (int i = 0; i < 10; ++i) {
        // Entries 7 to 9 are missing and read as 0, and they do not shorten the table.
        const bool stored = i < 7;
        QCOMPARE(r.m_serial_io_8[i], zt_ulong(stored ? 5 : 0));
        QCOMPARE(r.m_id_io_8[i], stored ? 6 : 0);
        QCOMPARE(r.m_serial_io_56[i], zt_ulong(stored ? 7 : 0));
        QCOMPARE(r.m_id_io_56[i], stored ? 8 : 0);
    }
    // Serial numbers above 2^31 keep their value (text, parse, XML).
    r.m_serial_io_8[3] = 123456789u;
    r.m_serial_io_56[4] = 2147483648u;
    r.m_serial_io_56[5] = 4294967295u;
    const QByteArray out = r.serialize();
    // The closing separator is part of the search, so the number must end there and longer digits
    // would not match.
    QVERIFY(out.contains(fx("m_serial_io_8_3^123456789|")));
    QVERIFY(out.contains(fx("m_serial_io_56_4^2147483648|")));
    ZT_Settings_CAN_ESD back;
    back.set_text(out);
    QCOMPARE(back.m_serial_io_8[3], zt_ulong(123456789u));
    QCOMPARE(back.m_serial_io_56[4], zt_ulong(2147483648u));
    QCOMPARE(back.m_serial_io_56[5], zt_ulong(4294967295u));
    const QByteArray xml = xml_of(back);
    QVERIFY(xml.contains("serial_io_56=\"2147483648\""));
    // All ten modules are written again, whether or not they were in the text first read.
    QCOMPARE(xml.count("<module "), 10);
}

void TstSettingsDevices::modbus_master_defaults_and_keys()
{
    ZT_Settings_MODBUS_MASTER r;
    // Node 0 has no m_node_id_mg_neu and takes its node number 7 for it, whereas node 1 stores
    // both and keeps 9.
    r.set_text(fx("m_node_id_mg_0^7|node__0m_register_activ_0^1|"
                  "m_node_id_mg_1^8|m_node_id_mg_neu_1^9|"));
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_sleeptime, 1000);
    QCOMPARE(r.m_list_node.size(), 2);
    // n0 and g refer into r's lists. The next set_text on r rebuilds those lists, so neither may
    // be used after it.
    const ZT_Modbus_Node &n0 = r.m_list_node[0];
    QCOMPARE(n0.m_node_id_mg_neu, 7);
    QCOMPARE(n0.m_node_activ, 1);
    QCOMPARE(n0.m_node_ip_port, 502);
    QCOMPARE(n0.m_node_read_timeout, 500);
    QCOMPARE(n0.m_node_tcp_close, 1000);
    QCOMPARE(n0.m_list_register.size(), 1);
    const ZT_Modbus_Register &g = n0.m_list_register[0];
    QCOMPARE(g.m_register_datatyp_gen, 17);
    // A missing factor counts as 1, so values pass unscaled, while a missing number of registers
    // stays 0.
    QCOMPARE(g.m_register_factor, 1.0);
    QCOMPARE(g.m_register_read_time, 1000);
    QCOMPARE(g.m_register_anzahl, 0);
    // No address list is taken from the stored text, so it is empty after a read.
    QVERIFY(g.m_list_addr_db.isEmpty());
    QCOMPARE(r.m_list_node[1].m_node_id_mg_neu, 9);
    QCOMPARE(r.m_list_node[1].m_list_register.size(), 0);

    // Registers of node 1 and node 10 do not collide.
    ZT_Settings_MODBUS_MASTER big;
    // Eleven nodes bring numbers 1 and 10, where one number is the start of the other.
    big.m_list_node.resize(11);
    big.m_list_node[1].m_list_register.resize(1);
    big.m_list_node[1].m_list_register[0].m_register_address = 11;
    big.m_list_node[10].m_list_register.resize(2);
    big.m_list_node[10].m_list_register[0].m_register_address = 100;
    const QByteArray text = big.serialize();
    // Behind the node number comes the m of the member name. node__1m and node__10m therefore part
    // at that place, although the prefix has no closing underscore.
    QVERIFY(text.contains(fx("node__1m_register_activ_0^1|")));
    QVERIFY(text.contains(fx("node__10m_register_activ_0^1|")));
    QCOMPARE(ZT_Settings_MODBUS_MASTER::register_prefix(10), QByteArray("node__10"));
    ZT_Settings_MODBUS_MASTER back;
    back.set_text(text);
    QCOMPARE(back.m_list_node.size(), 11);
    QCOMPARE(back.m_list_node[1].m_list_register.size(), 1);
    QCOMPARE(back.m_list_node[1].m_list_register[0].m_register_address, 11);
    QCOMPARE(back.m_list_node[10].m_list_register.size(), 2);
    QCOMPARE(back.m_list_node[10].m_list_register[0].m_register_address, 100);
    // Node 0 was saved without registers and must not pick up those of a later node.
    QCOMPARE(back.m_list_node[0].m_list_register.size(), 0);

    // A negative register flag ends that node's list; a negative node id ends the nodes.
    r.set_text(fx("m_node_id_mg_0^1|node__0m_register_activ_0^1|node__0m_register_activ_1^-1|"
                  "node__0m_register_activ_2^1|m_node_id_mg_1^-3|m_node_id_mg_2^4|"));
    // The flag -1 at register 1 ends the list, so register 2 is not read even though it is stored.
    // The node number -3 does the same for node 2.
    QCOMPARE(r.m_list_node.size(), 1);
    QCOMPARE(r.m_list_node[0].m_list_register.size(), 1);
}

// A register factor reaches the text as "%f" while that keeps the number,
// else in the shortest form that reads back exactly.
void TstSettingsDevices::modbus_master_factor_text_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.100000");
    QTest::newRow("one") << 1.0 << QByteArray("1.000000");
    // Six decimals hold .25 exactly, so a large number keeps the fixed form.
    QTest::newRow("large") << 1234567.25 << QByteArray("1234567.250000");
    // The fixed form would be 0.000000, which loses the value altogether.
    QTest::newRow("1e-7") << 1e-7 << QByteArray("1e-07");
    // The fixed form would be 1.234568, which reads back as another number.
    QTest::newRow("eight decimals") << 1.23456789 << QByteArray("1.23456789");
    QTest::newRow("negative small") << -2.5e-9 << QByteArray("-2.5e-09");
}

void TstSettingsDevices::modbus_master_factor_text()
{
    QFETCH(double, factor);
    QFETCH(QByteArray, text);
    ZT_Settings_MODBUS_MASTER r;
    r.m_list_node.resize(1);
    r.m_list_node[0].m_list_register.resize(1);
    r.m_list_node[0].m_list_register[0].m_register_factor = factor;
    const QByteArray t = r.serialize();
    // The separator behind the expected text makes it match as a whole value, so 0.100000 with
    // more digits behind it would fail.
    QVERIFY2(t.contains(fx("node__0m_register_factor_0^") + text + '\x03'), t.constData());
    ZT_Settings_MODBUS_MASTER back;
    back.set_text(t);
    QCOMPARE(back.m_list_node.size(), 1);
    QCOMPARE(back.m_list_node[0].m_list_register.size(), 1);
    QCOMPARE(back.m_list_node[0].m_list_register[0].m_register_factor, factor);
    // Saving once more gives the same text, so the chosen form does not change from one save to
    // the next.
    QCOMPARE(back.serialize(), t);
}

void TstSettingsDevices::modbus_slave_factor_and_address()
{
    ZT_Settings_MODBUS_SLAVE r;
    // Entry 0 stores a factor of 0, entry 1 an address that cannot be read, and entry 2 a two-part
    // address. In 4/515 the second number is 2 * 256 + 3, so it reads as 4/2/3.
    r.set_text(fx("m_addr_0^3|m_faktor_0^0|m_addr_1^4|m_addr_db_1^x/y|m_addr_2^5|m_addr_db_2^4/515|"));
    QCOMPARE(r.m_list_entry.size(), 3);
    // A stored 0 is read as 1, the same as a missing factor, and the next save writes it as
    // 1.000000.
    QCOMPARE(r.m_list_entry[0].m_faktor, 1.0);
    QCOMPARE(r.m_list_entry[0].m_anzahl, 1);
    QCOMPARE(r.m_list_entry[0].m_function_code, 1);
    QCOMPARE(r.m_list_entry[0].m_offset, 0.0);
    QCOMPARE(r.m_list_entry[0].m_addr_db.address(), ZT_Addr());
    QCOMPARE(r.m_list_entry[0].m_addr_db.m_data_typ, 1);
    QCOMPARE(r.m_list_entry[1].m_addr_db.address(), ZT_Addr());
    QCOMPARE(r.m_list_entry[2].m_addr_db.address(), ZT_Addr(4, 2, 3));
    QVERIFY(r.serialize().contains(fx("m_faktor_0^1.000000|")));
    // text() returns what the serialize call above stored, so this line depends on that one. The
    // address is saved in three parts, whatever form it was read in.
    QVERIFY(r.text().contains(fx("m_addr_db_2^4/2/3|")));
}

void TstSettingsDevices::mbus_defaults()
{
    ZT_Settings_MBus r;
    // The record's own flag is missing, and m_use_it_0 must not stand in for it. The flag -1 at
    // index 2 ends the list before meter 3.
    r.set_text(fx("m_use_it_0^1|m_use_it_1^1|m_str_index_data_1^a#b#c#d#e;f#g#h#i#j;|m_use_it_2^-1|m_use_it_3^1|"));
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_list_meter.size(), 2);
    QCOMPARE(r.m_list_meter[1].m_ug, 1);
    QCOMPARE(r.m_list_meter[1].m_interval, 600);
    // The meter number is kept as text, so its default is the text 0 and not a number.
    QCOMPARE(r.m_list_meter[1].m_id, QByteArray("0"));
    QCOMPARE(r.m_list_meter[1].m_run_state, 0);
    // The index data is taken over as it stands, without any check that its parts are numbers.
    QCOMPARE(r.m_list_meter[1].m_str_index_data, QByteArray("a#b#c#d#e;f#g#h#i#j;"));
    const QByteArray xml = xml_of(r);
    // The interval is left out of the XML, while the line below shows that the stored text still
    // has it.
    QVERIFY(!xml.contains("interval"));
    QVERIFY(r.serialize().contains(fx("m_interval_1^600|")));
}

void TstSettingsDevices::dmx_record_level_flag()
{
    // An earlier, longer parse of another record leaves nothing behind.
    ZT_Settings_MODBUS_MASTER other;
    other.set_text(fx(k_master_text));
    ZT_Settings_DMX r;
    // All four keys end in m_use_it. Only the first is the record's flag, and it is the only one
    // set to 0.
    r.set_text(fx("m_use_it^0|dmx_0_m_use_it^1|dmx_0_item_0_m_use_it^1|dmx_1_m_use_it^1|"));
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_list_adapter.size(), 2);
    // Also when the record-level flag is missing or stands last.
    r.set_text(fx("dmx_0_m_use_it^1|"));
    // The flag is missing and reads as 0, although a longer key with the value 1 ends the same
    // way.
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_list_adapter.size(), 1);
    // Now the record's flag stands behind the keys it could be confused with, so the place of a
    // field in the text must not matter.
    r.set_text(fx("dmx_0_m_use_it^1|dmx_0_item_0_m_use_it^0|m_use_it^1|"));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_list_adapter[0].m_use_it, 1);
    QCOMPARE(r.m_list_adapter[0].m_list_channel.size(), 1);
    // A channel that is switched off still belongs to the list: a flag of 0 does not end it.
    QCOMPARE(r.m_list_adapter[0].m_list_channel[0].m_use_it, 0);
}

void TstSettingsDevices::dmx_defaults_and_prefixes()
{
    ZT_Settings_DMX r;
    // Twelve adapters bring the numbers 1 and 11, whose keys share their first characters. The
    // names and channels below show which adapter the values came back to.
    r.m_list_adapter.resize(12);
    r.m_list_adapter[1].m_str_name = "eins";
    r.m_list_adapter[11].m_str_name = "elf";
    r.m_list_adapter[11].m_list_channel.resize(3);
    r.m_list_adapter[11].m_list_channel[2].m_addr_db.set_address(ZT_Addr(1, 2, 3));
    const QByteArray text = r.serialize();
    QVERIFY(text.contains(fx("dmx_11_item_2_m_addr^1/2/3|")));
    // Outer and inner number both stand in the prefix, so unlike the io modules a channel can be
    // found wherever its fields stand.
    QCOMPARE(ZT_Settings_DMX::channel_prefix(11, 2), QByteArray("dmx_11_item_2_"));
    ZT_Settings_DMX back;
    back.set_text(text);
    QCOMPARE(back.m_list_adapter.size(), 12);
    QCOMPARE(back.m_list_adapter[1].m_str_name, QByteArray("eins"));
    QCOMPARE(back.m_list_adapter[11].m_str_name, QByteArray("elf"));
    QCOMPARE(back.m_list_adapter[1].m_list_channel.size(), 0);
    QCOMPARE(back.m_list_adapter[11].m_list_channel.size(), 3);
    QCOMPARE(back.m_list_adapter[11].m_list_channel[2].m_addr_db.address(), ZT_Addr(1, 2, 3));

    back.set_text(fx("dmx_0_m_use_it^1|dmx_0_item_0_m_use_it^1|dmx_0_item_1_m_use_it^1|dmx_0_item_1_m_addr^x|"));
    const ZT_DMX_Adapter &a = back.m_list_adapter[0];
    QCOMPARE(a.m_ip_port, 10001);
    QCOMPARE(a.m_list_channel.size(), 2);
    // A missing channel number is filled with the index in the list, 0 for the first and 1 for the
    // second.
    QCOMPARE(a.m_list_channel[0].m_channel, 0);
    QCOMPARE(a.m_list_channel[1].m_channel, 1);
    QCOMPARE(a.m_list_channel[1].m_addr_db.address(), ZT_Addr());
}

void TstSettingsDevices::owfs_defaults_and_order()
{
    ZT_Settings_OWFS r;
    r.set_text(fx("m_typ_mg_0^10|m_typ_mg_1^28|m_offset_1^0.5|m_typ_mg_2^40|"));
    QCOMPARE(r.m_list_device.size(), 3);
    QCOMPARE(r.m_list_device[0].m_typ_mg, 10);
    QCOMPARE(r.m_list_device[1].m_typ_mg, 28);
    QCOMPARE(r.m_list_device[2].m_typ_mg, 40);
    // A missing m_id_ug also takes the index, here 2.
    QCOMPARE(r.m_list_device[2].m_id_ug, 2);
    // The same offset has two forms: six decimals in the stored text and the shortest form in the
    // XML.
    QVERIFY(r.serialize().contains(fx("m_offset_1^0.500000|")));
    QVERIFY(xml_of(r).contains("offset=\"0.5\""));
    // The type -1 ends the list, so the device stored behind it is not read.
    r.set_text(fx("m_typ_mg_0^10|m_typ_mg_1^-1|m_typ_mg_2^40|"));
    QCOMPARE(r.m_list_device.size(), 1);
}

void TstSettingsDevices::adam_gap()
{
    ZT_Settings_ADAM r;
    // Index 2 is missing, so the list ends there and the module stored at index 3 is lost.
    // Numbering must have no gaps.
    r.set_text(fx("m_modules.m_typ_0^100|m_modules.m_typ_1^103|m_modules.m_typ_3^0|"));
    QCOMPARE(r.m_list_module.size(), 2);
    QCOMPARE(r.m_list_module[1].m_typ, 103);
    QCOMPARE(r.m_comm_baudrate, 4);
    QCOMPARE(r.m_checksum, 1);
    // The module had only its type stored. Number, priority and guid are written with their
    // defaults, but the empty name is left out.
    QVERIFY(xml_of(r).contains("\t\t<module idx=\"1\" type=\"103\" id=\"0\" priority=\"0\" guid=\"\" />\n"));
}

void TstSettingsDevices::ixb_modules_stay_with_their_device_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("2 and 3") << 2 << 3;
    QTest::newRow("3 and 2") << 3 << 2;
    // A device without modules comes first. If its search ran on past m_typ_1, it would take the
    // four modules of the second device as its own.
    QTest::newRow("0 and 4") << 0 << 4;
    QTest::newRow("4 and 0") << 4 << 0;
}

void TstSettingsDevices::ixb_modules_stay_with_their_device()
{
    QFETCH(int, first);
    QFETCH(int, second);
    // Module types are 10 and up for the first device and 20 and up for the second, so the type
    // alone tells where a module came from.
    QByteArray text = fx("m_typ_0^1|");
    for (int j = 0; j < first; ++j)
        text += fx(QByteArray("io__" + QByteArray::number(j) + "m_typ^" + QByteArray::number(10 + j) + "|").constData());
    text += fx("m_typ_1^0|");
    for (int j = 0; j < second; ++j)
        text += fx(QByteArray("io__" + QByteArray::number(j) + "m_typ^" + QByteArray::number(20 + j) + "|").constData());
    ZT_Settings_IXB r;
    r.set_text(text);
    QCOMPARE(r.m_list_device.size(), 2);
    QCOMPARE(r.m_list_device[0].m_list_io.size(), first);
    QCOMPARE(r.m_list_device[1].m_list_io.size(), second);
    for (int j = 0; j < first; ++j)
        QCOMPARE(r.m_list_device[0].m_list_io[j].m_typ, 10 + j);
    for (int j = 0; j < second; ++j)
        QCOMPARE(r.m_list_device[1].m_list_io[j].m_typ, 20 + j);
    // A module writes four fields, each with io__ once in its key. Two and three modules therefore
    // give 5 * 4 = 20, and one written twice or lost would change the sum.
    QCOMPARE(visible(r.serialize()).count("io__"), (first + second) * 4);
}

void TstSettingsDevices::ixb_defaults_and_positions()
{
    ZT_Settings_IXB r;
    r.set_text(fx("m_typ_0^1|io__0m_typ^2|io__1m_typ^3|io__2m_typ^4|"));
    // Refers into r's list and is used only before the list is changed below.
    const ZT_IXB_Device &d = r.m_list_device[0];
    QCOMPARE(d.m_comm_baudrate, 0);
    QCOMPARE(d.m_timeout, 250);
    QCOMPARE(d.m_id, 0);
    QCOMPARE(d.m_list_io.size(), 3);
    // Positions are not in the text; reading numbers them from 1, so the module with index 0 gets
    // position 1.
    for (int j = 0; j < 3; ++j)
        QCOMPARE(d.m_list_io[j].m_position, j + 1);
    // Positions follow the list order after a move and a save.
    r.m_list_device[0].m_list_io.move(2, 0);
    // A wrong number is set on purpose, so that the renumbering by serialize is seen and not just
    // assumed.
    r.m_list_device[0].m_list_io[0].m_position = 9;
    // Called for its effect on the record: it writes the positions back into the members, so
    // saving is not a read-only step.
    r.serialize();
    for (int j = 0; j < 3; ++j)
        QCOMPARE(r.m_list_device[0].m_list_io[j].m_position, j + 1);
    // The moved module, type 4, is still in front. Saving adapts the positions to the order and
    // does not sort the modules by position.
    QCOMPARE(r.m_list_device[0].m_list_io[0].m_typ, 4);
    // The device's closing tag stands one tab deep, its opening line two.
    const QByteArray xml = xml_of(r);
    QVERIFY(xml.contains("\n\t\t<device idx=\"0\""));
    QVERIFY(xml.contains("\n\t</device>\n"));
    QVERIFY(!xml.contains("\t\t</device>"));
}

void TstSettingsDevices::ixb_module_type_from_code_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    // Pairs of code and type, taken mostly at the edges of the ranges: 10 and 19 both give 2, and
    // 24 and 25 fall on either side of a border. Codes outside the ranges, such as 9, 110 to 139,
    // 190 or a negative one, give -1.
    const int table[][2] = {{9, -1},    {10, 2},    {19, 2},    {20, 9},    {24, 9},    {25, 10},  {30, 3},
                            {39, 3},    {40, 4},    {44, 4},    {45, 5},    {50, 11},   {55, 12},  {60, 13},
                            {65, 14},   {70, 20},   {75, 21},   {80, 17},   {89, 17},   {90, 24},  {95, 25},
                            {100, 22},  {105, 23},  {109, 23},  {110, -1},  {139, -1},  {140, 8},  {149, 8},
                            {150, -1},  {159, -1},  {160, 18},  {165, 19},  {170, 6},   {175, 7},  {180, 26},
                            {185, 27},  {189, 27},  {190, -1},  {-5, -1}};
    // The code itself names the row, so a code may stand in the table only once if the names are
    // to stay distinct.
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TstSettingsDevices::ixb_module_type_from_code()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QCOMPARE(io_bus_module_type_from_code(code), type);
}

TARNO_TEST_GUILESS_MAIN(TstSettingsDevices)
#include "tst_settings_devices.moc"

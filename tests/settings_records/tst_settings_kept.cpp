// Fields a settings record does not know (a text of another program
// version) are written back as read, in their place, for every row of the
// settings family; a field inside a list entry goes with that entry when it
// is removed or renumbered, and a shortened list stays short.
#include <QtTest>

#include <functional>
#include <map>
#include <vector>

#include "settings_records/zt_settings_family.h"
#include "settings_records/zt_settings_logger.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/unknown_fields.h"

using tt::visible;

namespace {

// One record of each row of the family.
struct Records {
    // The records that rows of the family reach through their member accessor live in here; the
    // three below have no such accessor and are found by name. A new Records starts with all of
    // them at their defaults, so tests build one per step instead of sharing.
    ZT_Settings_Records set;
    ZT_Settings_Logger logger;
    ZT_Settings_Logger_CH channel;
    ZT_Settings_Logger_View view;

    // The pointer leads into this object and dies with it, so the callers keep the Records in a
    // local of their own for as long as they use it. A name the family does not know gives null.
    ZT_Data *of(const QByteArray &record)
    {
        const ZT_Settings_Info *info = zt_settings_info(record.constData());
        if (!info)
            return nullptr;
        // Has to come before the name checks: it covers the family's array in one step, and only a
        // row without an accessor goes on to them.
        if (info->member)
            return &info->member(set);
        if (record == "ZT_Settings_Logger")
            return &logger;
        if (record == "ZT_Settings_Logger_CH")
            return &channel;
        if (record == "ZT_Settings_Logger_View")
            return &view;
        // Reached by a row that has an info but neither an accessor nor a name above.
        // every_row_has_cases() turns this null into a failure with the row's name; the other
        // helpers use the pointer unchecked.
        return nullptr;
    }
};

// The class names of the family's rows: the 19 device and service records
// and the logger's three.
QList<QByteArray> family_rows()
{
    QList<QByteArray> out;
    int n = 0;
    // Fills n with the number of rows of the array it returns.
    const ZT_Settings_Info *f = zt_settings_family(&n);
    for (int i = 0; i < n; ++i)
        out.append(f[i].record);
    // The logger's rows are not part of that array and are put behind it, which makes 19 + 3 = 22
    // names.
    out << "ZT_Settings_Logger" << "ZT_Settings_Logger_CH" << "ZT_Settings_Logger_View";
    return out;
}

using Edit = std::function<void(ZT_Data &)>;

// Turns an edit of one record class into an Edit that takes any ZT_Data, so the tables can hold
// edits of all rows side by side. The static_cast is unchecked: R must be the very class that
// Records::of() gives for the row the edit is filed under, otherwise the edit writes through a
// wrong type.
template <class R, class F>
Edit as(F f)
{
    return [f](ZT_Data &d) { f(static_cast<R &>(d)); };
}

// Serves a record's own list and a list inside one of its entries alike. The index is from 0 and
// has to exist in the list as filled, since nothing here checks it.
template <class List>
void remove_at(List &list, int i)
{
    list.remove(i);
}

// A field inside a list entry: written after the field of key `after`;
// `remove` takes away the entry it lies in, or one before it, which
// renumbers it: the field then goes with its entry as now_key after now_after.
struct Entry_Case {
    // Goes behind the row's name in the test tag, as in "ZT_Settings_KNX: interface", and so
    // should be unique within its row.
    const char *name;
    // Must be a key that the filled record really writes: insert_after() returns an empty text
    // otherwise, and the test using it fails on that.
    const char *after;
    // A key the record does not know. A known one would be read as a member and written from
    // there, and the case would prove nothing.
    const char *key;
    // May also move an entry with move() instead of removing one; the field then has to turn up at
    // the entry's new position.
    Edit remove;
    // Needed where a key repeats in the text. Module keys of ZT_Settings_IXB carry no device
    // index, so io__0m_str_options stands once per device and nth = 1 means the one of device 1.
    int nth = 0; // after the nth field of that key (from 0)
    // Set together with now_key. Both left null mean that the field must be gone after `remove`.
    const char *now_after = nullptr;
    const char *now_key = nullptr;
    // The count in the text after the edit, which can differ from nth: a device moved from place 3
    // to place 1 takes its second module from count 2 to count 0.
    int now_nth = 0;
};

// What the tests need to know of one row. Rows without lists leave `entries` empty and take part
// only in the tests that do not need an entry.
struct Spec {
    // Appends to the lists, so it is meant for a new record and must run once; a second run would
    // double the entries and shift what the cases' indices mean.
    Edit fill; // lists with entries, fields off their defaults
    std::vector<Entry_Case> entries;
};

// Builds the whole table anew on each call, in a fixed order, so an index into `entries` taken
// from one call holds in the next. The key must name the same class as the as<>() calls of its
// row. A new row of the family needs an entry here, or every_row_has_cases() fails.
std::map<QByteArray, Spec> specs()
{
    std::map<QByteArray, Spec> s;
    s["ZT_Settings_KNX"] = {as<ZT_Settings_KNX>([](ZT_Settings_KNX &r) {
                                r.m_use_it = 1;
                                r.m_comm_port_typ = 3;
                                // Three interfaces, so that one still follows the removed
                                // interface 1. It moves up to index 1 and must not take over
                                // m_str_tunnel_1. In the second case interface 0 goes, and the
                                // field comes out as m_str_tunnel_0 behind m_port_0.
                                for (int i = 0; i < 3; ++i) {
                                    ZT_KNX_Interface f;
                                    f.m_str_ip_addr = "10.0.0." + QByteArray::number(i + 1);
                                    f.m_str_name = "Linie " + QByteArray::number(i);
                                    r.m_list_ip.append(f);
                                }
                            }),
                            {{"interface", "m_port_1", "m_str_tunnel_1",
                              as<ZT_Settings_KNX>([](ZT_Settings_KNX &r) { remove_at(r.m_list_ip, 1); })},
                             {"interface renumbered", "m_port_1", "m_str_tunnel_1",
                              as<ZT_Settings_KNX>([](ZT_Settings_KNX &r) { remove_at(r.m_list_ip, 0); }), 0, "m_port_0",
                              "m_str_tunnel_0"}}};
    s["ZT_Settings_ADAM"] = {as<ZT_Settings_ADAM>([](ZT_Settings_ADAM &r) {
                                 r.m_use_it = 1;
                                 // The keys of this list have the prefix "m_modules." before the
                                 // member's name, and the index still stands at the end.
                                 for (int i = 0; i < 2; ++i) {
                                     ZT_ADAM_Module m;
                                     m.m_typ = 100 + i;
                                     m.m_id = i + 1;
                                     m.m_str_name = "Modul " + QByteArray::number(i);
                                     m.m_str_guid = "{A" + QByteArray::number(i) + "}";
                                     r.m_list_module.append(m);
                                 }
                             }),
                             {{"module", "m_modules.m_str_guid_1", "m_modules.m_str_extra_1",
                               as<ZT_Settings_ADAM>([](ZT_Settings_ADAM &r) { remove_at(r.m_list_module, 1); })}}};
    s["ZT_Settings_IXB"] = {
        as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) {
            r.m_use_it = 1;
            // Four devices, because the cases need one before and one after the device they look
            // at. move(1, 2) takes m_str_serial_1 to m_str_serial_2. move(3, 1) gives the order 0,
            // 3, 1, 2, so the second module of old device 3 becomes the first io__1m of the text.
            for (int i = 0; i < 4; ++i) {
                ZT_IXB_Device d;
                d.m_typ = i == 0 ? 1 : 0;
                d.m_id = i + 1;
                d.m_str_comment = "Geraet " + QByteArray::number(i);
                // One module for device 0 and two for the others. io__0m keys thus count devices
                // from 0, but io__1m keys begin with device 1: nth = 1 is device 1 for the first
                // kind and device 2 for the second. A change here shifts the nth of the cases
                // below.
                for (int j = 0; j < (i == 0 ? 1 : 2); ++j) {
                    ZT_IXB_Module m;
                    m.m_typ = 2 + i + j;
                    // Device and module number in one text, such as M21 for module 1 of device 2,
                    // so modules of different devices differ in the written text.
                    m.m_str_comment = "M" + QByteArray::number(i) + QByteArray::number(j);
                    d.m_list_io.append(m);
                }
                r.m_list_device.append(d);
            }
        }),
        {{"device", "m_priority_1", "m_str_serial_1",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device, 1); })},
         {"device moved down", "m_priority_1", "m_str_serial_1",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device.move(1, 2); }), 0, "m_priority_2",
          "m_str_serial_2"},
         {"module of a device moved up", "io__1m_str_options", "io__1m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device.move(3, 1); }), 2, "io__1m_str_options",
          "io__1m_serial", 0},
         {"module of the first device", "io__0m_str_options", "io__0m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device[0].m_list_io, 0); })},
         // Module keys carry no device index: the field stands in its device
         // and goes with it.
         {"module of the second device", "io__0m_str_options", "io__0m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device[1].m_list_io, 0); }), 1},
         {"module of a removed device", "io__0m_str_options", "io__0m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device, 1); }), 1},
         // The first device has no second module: only its devices tell the
         // third device's second module from the fourth's.
         {"module of a renumbered device", "io__1m_str_options", "io__1m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device, 0); }), 1, "io__1m_str_options",
          "io__1m_serial", 1},
         {"module renumbered", "io__1m_str_options", "io__1m_serial",
          as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { remove_at(r.m_list_device[2].m_list_io, 0); }), 1,
          "io__0m_str_options", "io__0m_serial", 2}}};
    s["ZT_Settings_OWFS"] = {as<ZT_Settings_OWFS>([](ZT_Settings_OWFS &r) {
                                 r.m_use_it = 1;
                                 // The case removes device 0 of two. Device 1 then becomes index 0
                                 // and writes m_str_name_0 itself, but m_resolution_0 belonged to
                                 // the removed one and must not appear behind it.
                                 for (int i = 0; i < 2; ++i) {
                                     ZT_OWFS_Device d;
                                     d.m_typ_mg = 10 + i;
                                     d.m_id_ug = i;
                                     d.m_str_serial = "28.00" + QByteArray::number(i);
                                     d.m_str_name = "Fuehler " + QByteArray::number(i);
                                     d.m_offset = 0.5;
                                     r.m_list_device.append(d);
                                 }
                             }),
                             {{"device", "m_str_name_0", "m_resolution_0",
                               as<ZT_Settings_OWFS>([](ZT_Settings_OWFS &r) { remove_at(r.m_list_device, 0); })}}};
    s["ZT_Settings_CAN_HMI"] = {as<ZT_Settings_CAN_HMI>([](ZT_Settings_CAN_HMI &r) {
                                    r.m_use_it = 1;
                                    // Off the default like all values in `fill`:
                                    // every_row_has_cases() demands that a filled record writes
                                    // another text than a new one.
                                    r.m_sleeptime = 25;
                                }),
                                {}};
    s["ZT_Settings_CAN_ESD"] = {as<ZT_Settings_CAN_ESD>([](ZT_Settings_CAN_ESD &r) {
                                    r.m_use_it = 1;
                                    // A fixed array, whose entries can be neither removed nor
                                    // renumbered; the row therefore has no entry cases, and
                                    // member_edits() covers one of its entries instead.
                                    for (int i = 0; i < ZT_Settings_CAN_ESD::k_modules; ++i) {
                                        r.m_serial_io_8[i] = zt_ulong(1000 + i);
                                        r.m_id_io_8[i] = i + 1;
                                    }
                                }),
                                {}};
    s["ZT_Settings_MODBUS_MASTER"] = {
        as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) {
            r.m_use_it = 1;
            // Two list levels with different keys: a node's field ends in the node's index
            // (m_node_unit_1), a register's has the node in front and its own index at the end
            // (node__1m_register_unit_2 is register 2 of node 1).
            for (int i = 0; i < 2; ++i) {
                ZT_Modbus_Node n;
                n.m_node_id_mg = 10 + i;
                n.m_node_name = "Zaehler " + QByteArray::number(i);
                for (int j = 0; j < 3; ++j) {
                    ZT_Modbus_Register g;
                    // Register names repeat from node to node, and the address keeps the registers
                    // apart: node 0 has 0, 1, 2 and node 1 has 100, 101, 102.
                    g.m_register_address = 100 * i + j;
                    g.m_register_name = "R" + QByteArray::number(j);
                    n.m_list_register.append(g);
                }
                r.m_list_node.append(n);
            }
        }),
        {{"node", "m_node_tcp_close_1", "m_node_unit_1",
          as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node, 1); })},
         {"register", "node__1m_register_read_time_1", "node__1m_register_unit_1",
          as<ZT_Settings_MODBUS_MASTER>(
              [](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node[1].m_list_register, 1); })},
         {"registers of a removed node", "node__1m_register_read_time_2", "node__1m_register_unit_2",
          as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node, 1); })},
         // Node 1 and register 1 of node 0 end in the same index.
         {"register of the first node", "node__0m_register_read_time_1", "node__0m_register_unit_1",
          as<ZT_Settings_MODBUS_MASTER>(
              [](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node[0].m_list_register, 1); })},
         {"register renumbered", "node__0m_register_read_time_2", "node__0m_register_unit_2",
          as<ZT_Settings_MODBUS_MASTER>(
              [](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node[0].m_list_register, 0); }),
          0, "node__0m_register_read_time_1", "node__0m_register_unit_1"},
         {"registers of a renumbered node", "node__1m_register_read_time_0", "node__1m_register_unit_0",
          as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) { remove_at(r.m_list_node, 0); }), 0,
          "node__0m_register_read_time_0", "node__0m_register_unit_0"}}};
    s["ZT_Settings_MODBUS_SLAVE"] = {
        as<ZT_Settings_MODBUS_SLAVE>([](ZT_Settings_MODBUS_SLAVE &r) {
            r.m_use_it = 1;
            for (int i = 0; i < 2; ++i) {
                ZT_Modbus_Slave_Entry e;
                e.m_addr = 10 * i;
                // Entry 0 gets ZT_Addr(1, 2, 1) and entry 1 ZT_Addr(1, 2, 2), so that the two
                // differ in more than their index.
                e.m_addr_db.set_address(ZT_Addr(1, 2, i + 1));
                r.m_list_entry.append(e);
            }
        }),
        {{"entry", "m_offset_1", "m_unit_1",
          as<ZT_Settings_MODBUS_SLAVE>([](ZT_Settings_MODBUS_SLAVE &r) { remove_at(r.m_list_entry, 1); })}}};
    s["ZT_Settings_Clock"] = {
        as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) {
            r.m_use_it = 1;
            // Three clocks with three switching times each leave a neighbour on either side of
            // clock 1 and of its switching time 1. The "last clock" case puts a field of clock 2
            // itself behind a field of its last switching time: it still belongs to the clock and
            // goes with it.
            for (int i = 0; i < 3; ++i) {
                ZT_Settings_Clock::Clock c;
                c.m_str_name = "Uhr " + QByteArray::number(i);
                c.m_str_guid = "{C" + QByteArray::number(i) + "}";
                c.m_addr_db_write = ZT_Addr(2, 0, i + 1);
                for (int j = 0; j < 3; ++j) {
                    ZT_Settings_Clock::Timer t;
                    // Hour from the switching time and minute from the clock: switching time 1 of
                    // clock 2 is at 7:20. No two of the nine are alike.
                    t.m_hour = 6 + j;
                    t.m_minute = 10 * i;
                    t.m_value = j;
                    // A different weekday for each switching time; j stays below 3, well inside
                    // the index range that the key m_fwekday[6] shows.
                    t.m_fwekday[j] = true;
                    c.m_list_timer.append(t);
                }
                r.m_list_clock.append(c);
            }
        }),
        {{"clock", "clock__1_m_str_guid", "clock__1_m_color",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock, 1); })},
         {"clock renumbered", "clock__1_m_str_guid", "clock__1_m_color",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock, 0); }), 0,
          "clock__0_m_str_guid", "clock__0_m_color"},
         {"clock moved up", "clock__2_m_str_guid", "clock__2_m_color",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock.move(2, 0); }), 0, "clock__0_m_str_guid",
          "clock__0_m_color"},
         {"last clock", "clock__2__tm__2_m_fwekday[6]", "clock__2_m_color",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock, 2); })},
         {"switching time", "clock__1__tm__1_m_value", "clock__1__tm__1_m_sun",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock[1].m_list_timer, 1); })},
         {"switching time renumbered", "clock__1__tm__1_m_value", "clock__1__tm__1_m_sun",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock[1].m_list_timer, 0); }), 0,
          "clock__1__tm__0_m_value", "clock__1__tm__0_m_sun"},
         {"switching time of a renumbered clock", "clock__2__tm__1_m_value", "clock__2__tm__1_m_sun",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock, 0); }), 0,
          "clock__1__tm__1_m_value", "clock__1__tm__1_m_sun"},
         {"switching time of a removed clock", "clock__2__tm__0_m_value", "clock__2__tm__0_m_sun",
          as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { remove_at(r.m_list_clock, 2); })}}};
    s["ZT_Settings_Broadcast"] = {as<ZT_Settings_Broadcast>([](ZT_Settings_Broadcast &r) {
                                      r.m_use_it = 1;
                                      // A record without lists; it is tested with unknown fields
                                      // of its own only.
                                      r.m_filter_send = 7;
                                  }),
                                  {}};
    s["ZT_Settings_Scene"] = {
        as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) {
            r.m_use_it = 1;
            // Scene and item indices both stand in an item's key, as in scene_0_item_1_m_time, so
            // items of two scenes have different keys and need no nth.
            for (int i = 0; i < 2; ++i) {
                ZT_Settings_Scene::Scene c;
                c.m_str_name = "Szene " + QByteArray::number(i);
                c.m_str_guid = "{S" + QByteArray::number(i) + "}";
                for (int j = 0; j < 2; ++j) {
                    ZT_Settings_Scene::Item it;
                    it.m_addr = ZT_Addr(3, i, j + 1);
                    // Gives 0.5 and 1.5, values with a fraction, so that the text has to carry
                    // more than whole numbers through reading and writing.
                    it.m_value = j + 0.5;
                    c.m_list_item.append(it);
                }
                r.m_list_scene.append(c);
            }
        }),
        {{"scene", "scene_1_m_gui_used", "scene_1_m_color",
          as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) { remove_at(r.m_list_scene, 1); })},
         {"item", "scene_0_item_1_m_time", "scene_0_item_1_m_fade",
          as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) { remove_at(r.m_list_scene[0].m_list_item, 1); })}}};
    s["ZT_Settings_IP_Cam"] = {as<ZT_Settings_IP_Cam>([](ZT_Settings_IP_Cam &r) {
                                   r.m_use_it = 1;
                                   // Camera 1 is the last one here, so its removal only shortens
                                   // the list and no entry moves into its place.
                                   for (int i = 0; i < 2; ++i) {
                                       ZT_Settings_IP_Cam::Cam c;
                                       c.m_str_name = "Kamera " + QByteArray::number(i);
                                       c.m_str_url = "http://cam" + QByteArray::number(i);
                                       r.m_list_cam.append(c);
                                   }
                               }),
                               {{"camera", "m_str_options_1", "m_str_stream_1",
                                 as<ZT_Settings_IP_Cam>([](ZT_Settings_IP_Cam &r) { remove_at(r.m_list_cam, 1); })}}};
    s["ZT_Settings_Mail"] = {as<ZT_Settings_Mail>([](ZT_Settings_Mail &r) {
                                 r.m_use_it = 1;
                                 r.m_str_smtp_server = "smtp.example.org";
                             }),
                             {}};
    // Removing user 1 of three lets user 2 move to index 1. Its rights must not come from the
    // removed user, which is why the expected text has no m_str_rights_1 at all. Removing user 0
    // instead takes the field to m_str_rights_0.
    s["ZT_Settings_Users"] = {as<ZT_Settings_Users>([](ZT_Settings_Users &r) {
                                  r.m_list_user.append(ZT_Settings_Users::make_user("Anna"));
                                  r.m_list_user.append(ZT_Settings_Users::make_user("Bert"));
                                  r.m_list_user.append(ZT_Settings_Users::make_user("Carl"));
                              }),
                              {{"user", "m_str_passwd_md5_1", "m_str_rights_1",
                                as<ZT_Settings_Users>([](ZT_Settings_Users &r) { remove_at(r.m_list_user, 1); })},
                               {"user renumbered", "m_str_passwd_md5_1", "m_str_rights_1",
                                as<ZT_Settings_Users>([](ZT_Settings_Users &r) { remove_at(r.m_list_user, 0); }), 0,
                                "m_str_passwd_md5_0", "m_str_rights_0"}}};
    s["ZT_Settings_Host"] = {as<ZT_Settings_Host>([](ZT_Settings_Host &r) {
                                 r.m_use_it = 1;
                                 // The entry with the field is removed from the front, and the
                                 // second controller takes over index 0 without m_port_0.
                                 r.m_list_host.append(ZT_Settings_Host::make_host(1));
                                 r.m_list_host.append(ZT_Settings_Host::make_host(2));
                             }),
                             {{"controller", "m_routing_0", "m_port_0",
                               as<ZT_Settings_Host>([](ZT_Settings_Host &r) { remove_at(r.m_list_host, 0); })}}};
    s["ZT_Settings_MBus"] = {as<ZT_Settings_MBus>([](ZT_Settings_MBus &r) {
                                 r.m_use_it = 1;
                                 for (int i = 0; i < 2; ++i) {
                                     ZT_MBus_Meter m;
                                     // The id counts from 1 while the keys count from 0: the meter
                                     // with id 2 is the one behind m_str_index_data_1.
                                     m.m_id = QByteArray::number(i + 1);
                                     m.m_str_name = "Zaehler " + QByteArray::number(i);
                                     r.m_list_meter.append(m);
                                 }
                             }),
                             {{"meter", "m_str_index_data_1", "m_baud_1",
                               as<ZT_Settings_MBus>([](ZT_Settings_MBus &r) { remove_at(r.m_list_meter, 1); })}}};
    s["ZT_Settings_DMX"] = {
        as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) {
            r.m_use_it = 1;
            for (int i = 0; i < 2; ++i) {
                ZT_DMX_Adapter a;
                a.m_str_name = "DMX " + QByteArray::number(i);
                // Three channels per adapter: with channel 1 removed, channel 2 moves into its
                // index and must stay without m_curve; with channel 0 removed, the field follows
                // its channel from item_1 to item_0.
                for (int j = 0; j < 3; ++j) {
                    ZT_DMX_Channel c;
                    c.m_channel = j + 1;
                    c.m_addr_db.set_address(ZT_Addr(4, i, j + 1));
                    a.m_list_channel.append(c);
                }
                r.m_list_adapter.append(a);
            }
        }),
        {{"adapter", "dmx_1_m_ip_receive", "dmx_1_m_universe",
          as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { remove_at(r.m_list_adapter, 1); })},
         {"channel", "dmx_0_item_1_m_addr", "dmx_0_item_1_m_curve",
          as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { remove_at(r.m_list_adapter[0].m_list_channel, 1); })},
         {"channel renumbered", "dmx_0_item_1_m_addr", "dmx_0_item_1_m_curve",
          as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { remove_at(r.m_list_adapter[0].m_list_channel, 0); }), 0,
          "dmx_0_item_0_m_addr", "dmx_0_item_0_m_curve"}}};
    s["ZT_Settings_Alexa"] = {
        as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) {
            r.m_use_it = 1;
            for (int i = 0; i < 2; ++i) {
                ZT_Settings_Alexa::Device d;
                d.m_str_name = "Licht " + QByteArray::number(i);
                d.m_str_id = QByteArray::number(i + 1);
                // Both cases take away the entry that holds the field: the whole device 1, or item
                // 0 of device 0, whose follower then becomes item 0.
                for (int j = 0; j < 2; ++j) {
                    ZT_Settings_Alexa::Item it;
                    it.m_addr = ZT_Addr(5, i, j + 1);
                    d.m_list_item.append(it);
                }
                r.m_list_device.append(d);
            }
        }),
        {{"device", "alexa_1_m_str_id", "alexa_1_m_room",
          as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) { remove_at(r.m_list_device, 1); })},
         {"item", "alexa_0_item_0_m_addr", "alexa_0_item_0_m_kind",
          as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) { remove_at(r.m_list_device[0].m_list_item, 0); })}}};
    s["ZT_Settings_Sonos"] = {as<ZT_Settings_Sonos>([](ZT_Settings_Sonos &r) {
                                  r.m_use_it = 1;
                                  for (int i = 0; i < 2; ++i) {
                                      ZT_Settings_Sonos::Command c;
                                      c.m_cmd = i;
                                      c.m_str_zone = "Kueche";
                                      // Both commands name the same zone and differ in command
                                      // number and address, so the zone alone does not tell them
                                      // apart.
                                      c.m_addr = ZT_Addr(6, 0, i + 1);
                                      r.m_list_cmd.append(c);
                                  }
                              }),
                              {{"command", "sonos_0_m_addr", "sonos_0_m_group",
                                as<ZT_Settings_Sonos>([](ZT_Settings_Sonos &r) { remove_at(r.m_list_cmd, 0); })}}};
    s["ZT_Settings_Logger"] = {as<ZT_Settings_Logger>([](ZT_Settings_Logger &r) {
                                   // The logger's record has no m_use_it in use here; its own two
                                   // fields serve to move the text off the defaults.
                                   r.m_max_size_db_days = 7;
                                   r.m_show_legend = 0;
                               }),
                               {}};
    s["ZT_Settings_Logger_CH"] = {as<ZT_Settings_Logger_CH>([](ZT_Settings_Logger_CH &r) {
                                      r.m_activ = 1;
                                      // A single channel record, which has no list of its own in
                                      // these tests and therefore no entry cases.
                                      r.m_addr = ZT_Addr(1, 1, 1);
                                      r.m_str_alias = "Temperatur";
                                  }),
                                  {}};
    s["ZT_Settings_Logger_View"] = {
        as<ZT_Settings_Logger_View>([](ZT_Settings_Logger_View &r) {
            r.m_str_guid = "{V}";
            r.m_str_name = "Heizung";
            // Addresses count from 1 and keys from 0: m_addr_1 holds ZT_Addr(1, 1, 2), the one the
            // case removes. The third address then moves to index 1 and must not get m_color_1.
            for (int i = 1; i <= 3; ++i)
                r.add_address(ZT_Addr(1, 1, i));
        }),
        {{"address", "m_addr_1", "m_color_1",
          as<ZT_Settings_Logger_View>([](ZT_Settings_Logger_View &r) { r.remove_address(ZT_Addr(1, 1, 2)); })}}};
    return s;
}

// For rows whose `fill` sets m_use_it to 1; elsewhere the edit might change nothing, and
// kept_through_other_edits() fails on an edit that leaves the text as it was.
template <class R>
Edit switched_off()
{
    return as<R>([](R &r) { r.m_use_it = 0; });
}

// For the rows with lists: an edit outside the entries of the row's entry
// cases (the record's own field, or an entry before theirs).
std::map<QByteArray, Edit> other_edits()
{
    // Needs an entry for each row that has entry cases, because the test looks the row up with
    // at(), which throws on a missing key. Each edit must change the written text and must leave
    // the indices of the entries alone.
    std::map<QByteArray, Edit> e;
    e["ZT_Settings_KNX"] = as<ZT_Settings_KNX>([](ZT_Settings_KNX &r) { r.m_list_ip[0].m_port = 3700; });
    e["ZT_Settings_ADAM"] = switched_off<ZT_Settings_ADAM>();
    e["ZT_Settings_IXB"] = switched_off<ZT_Settings_IXB>();
    // The case of this row puts its field into device 0, so the other device is edited. The edits
    // for users and controllers further down avoid the entry of their cases in the same way.
    e["ZT_Settings_OWFS"] = as<ZT_Settings_OWFS>([](ZT_Settings_OWFS &r) { r.m_list_device[1].m_str_name = "Neu"; });
    e["ZT_Settings_MODBUS_MASTER"] =
        as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) { r.m_list_node[0].m_node_name = "Neu"; });
    e["ZT_Settings_MODBUS_SLAVE"] = switched_off<ZT_Settings_MODBUS_SLAVE>();
    e["ZT_Settings_Clock"] = as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock[0].m_str_name = "Neu"; });
    e["ZT_Settings_Scene"] = as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) { r.m_list_scene[0].m_str_name = "Neu"; });
    e["ZT_Settings_IP_Cam"] = switched_off<ZT_Settings_IP_Cam>();
    e["ZT_Settings_Users"] = as<ZT_Settings_Users>([](ZT_Settings_Users &r) { r.m_list_user[2].m_str_name = "Dora"; });
    e["ZT_Settings_Host"] = as<ZT_Settings_Host>([](ZT_Settings_Host &r) { r.m_list_host[1].m_str_name = "Neu"; });
    e["ZT_Settings_MBus"] = switched_off<ZT_Settings_MBus>();
    e["ZT_Settings_DMX"] = as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { r.m_list_adapter[0].m_str_name = "Neu"; });
    e["ZT_Settings_Alexa"] = as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) { r.m_list_device[0].m_str_name = "Neu"; });
    e["ZT_Settings_Sonos"] = switched_off<ZT_Settings_Sonos>();
    e["ZT_Settings_Logger_View"] =
        as<ZT_Settings_Logger_View>([](ZT_Settings_Logger_View &r) { r.m_str_name = "Neu"; });
    return e;
}

// Per row, an edit of each kind of member its entry cases name (the
// member itself, one field: a typed address, a renamed register, a clock's
// toggle), and of the record's own field.
std::map<QByteArray, std::vector<std::pair<const char *, Edit>>> member_edits()
{
    // Holds all 22 rows, also those without lists. The edits set fixed values and no two of a row
    // write the same field, so their order does not matter and repeating one changes nothing;
    // kept_through_every_edit() relies on this. An edit that adds, removes or counts up would
    // break it.
    std::map<QByteArray, std::vector<std::pair<const char *, Edit>>> e;
    using M = ZT_Settings_MODBUS_MASTER;
    e["ZT_Settings_KNX"] = {{"interface 1", as<ZT_Settings_KNX>([](ZT_Settings_KNX &r) { r.m_list_ip[1].m_port = 1; })}};
    e["ZT_Settings_ADAM"] = {
        {"module 1", as<ZT_Settings_ADAM>([](ZT_Settings_ADAM &r) { r.m_list_module[1].m_str_name = "Neu"; })}};
    // The places match the entry cases: the device itself, the only module of device 0, and
    // modules of devices 1 and 2, whose keys are told apart by their position in the text alone.
    e["ZT_Settings_IXB"] = {
        {"device 1", as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device[1].m_priority = 3; })},
        {"module 0 of device 0",
         as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device[0].m_list_io[0].m_str_comment = "Neu"; })},
        {"module 0 of device 1",
         as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device[1].m_list_io[0].m_priority = 2; })},
        {"module 1 of device 2",
         as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) { r.m_list_device[2].m_list_io[1].m_str_options = "1;2"; })}};
    e["ZT_Settings_OWFS"] = {{"device 0", as<ZT_Settings_OWFS>([](ZT_Settings_OWFS &r) { r.m_list_device[0].m_offset = 2; })}};
    e["ZT_Settings_CAN_HMI"] = {{"record", as<ZT_Settings_CAN_HMI>([](ZT_Settings_CAN_HMI &r) { r.m_sleeptime = 9; })}};
    // The filled id at index 3 is 4. The index must stay below k_modules.
    e["ZT_Settings_CAN_ESD"] = {
        {"fixed entry 3", as<ZT_Settings_CAN_ESD>([](ZT_Settings_CAN_ESD &r) { r.m_id_io_8[3] = 77; })}};
    // Address and name of the same register are edited separately, so each time only one of the
    // two still reads as in the file. The unknown field must stay with the register in both cases.
    e["ZT_Settings_MODBUS_MASTER"] = {
        {"node 1", as<M>([](M &r) { r.m_list_node[1].m_node_ip_port = 503; })},
        {"register 1 of node 0, address typed", as<M>([](M &r) { r.m_list_node[0].m_list_register[1].m_register_address = 7; })},
        {"register 1 of node 0, renamed", as<M>([](M &r) { r.m_list_node[0].m_list_register[1].m_register_name = "Neu"; })},
        {"register 2 of node 0", as<M>([](M &r) { r.m_list_node[0].m_list_register[2].m_register_signed = 1; })},
        {"register 1 of node 1", as<M>([](M &r) { r.m_list_node[1].m_list_register[1].m_register_factor = 2; })},
        {"register 0 of node 1", as<M>([](M &r) { r.m_list_node[1].m_list_register[0].m_register_read_time = 5; })}};
    e["ZT_Settings_MODBUS_SLAVE"] = {
        {"entry 1", as<ZT_Settings_MODBUS_SLAVE>([](ZT_Settings_MODBUS_SLAVE &r) { r.m_list_entry[1].m_addr = 99; })}};
    // Clocks 1 and 2 are edited as a whole and through one switching time each, so a change on the
    // inner level is tested as well as one on the outer level.
    e["ZT_Settings_Clock"] = {
        {"clock 1 toggled", as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock[1].m_active = 0; })},
        {"clock 2 toggled", as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock[2].m_active = 0; })},
        {"switching time 1 of clock 1",
         as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock[1].m_list_timer[1].m_hour = 23; })},
        {"switching time 0 of clock 2",
         as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock[2].m_list_timer[0].m_minute = 59; })}};
    e["ZT_Settings_Broadcast"] = {
        {"record", as<ZT_Settings_Broadcast>([](ZT_Settings_Broadcast &r) { r.m_filter_send = 1; })}};
    e["ZT_Settings_Scene"] = {
        {"scene 1", as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) { r.m_list_scene[1].m_time = 4; })},
        {"item 1 of scene 0",
         as<ZT_Settings_Scene>([](ZT_Settings_Scene &r) { r.m_list_scene[0].m_list_item[1].m_value = 9; })}};
    e["ZT_Settings_IP_Cam"] = {
        {"camera 1", as<ZT_Settings_IP_Cam>([](ZT_Settings_IP_Cam &r) { r.m_list_cam[1].m_str_url = "http://neu"; })}};
    e["ZT_Settings_Mail"] = {
        {"record", as<ZT_Settings_Mail>([](ZT_Settings_Mail &r) { r.m_str_smtp_server = "mail.example.org"; })}};
    e["ZT_Settings_Users"] = {
        {"user 1", as<ZT_Settings_Users>([](ZT_Settings_Users &r) { r.m_list_user[1].m_str_name = "Berta"; })}};
    e["ZT_Settings_Host"] = {
        {"controller 0", as<ZT_Settings_Host>([](ZT_Settings_Host &r) { r.m_list_host[0].m_str_name = "Neu"; })}};
    e["ZT_Settings_MBus"] = {
        {"meter 1", as<ZT_Settings_MBus>([](ZT_Settings_MBus &r) { r.m_list_meter[1].m_str_name = "Neu"; })}};
    e["ZT_Settings_DMX"] = {
        {"adapter 1", as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { r.m_list_adapter[1].m_str_name = "Neu"; })},
        {"channel 1 of adapter 0",
         as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { r.m_list_adapter[0].m_list_channel[1].m_channel = 40; })}};
    e["ZT_Settings_Alexa"] = {
        {"device 1", as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) { r.m_list_device[1].m_str_id = "9"; })},
        {"item 0 of device 0",
         as<ZT_Settings_Alexa>([](ZT_Settings_Alexa &r) { r.m_list_device[0].m_list_item[0].m_addr = ZT_Addr(5, 7, 7); })}};
    e["ZT_Settings_Sonos"] = {
        {"command 0", as<ZT_Settings_Sonos>([](ZT_Settings_Sonos &r) { r.m_list_cmd[0].m_str_zone = "Bad"; })}};
    e["ZT_Settings_Logger"] = {{"record", as<ZT_Settings_Logger>([](ZT_Settings_Logger &r) { r.m_show_legend = 1; })}};
    e["ZT_Settings_Logger_CH"] = {
        {"record", as<ZT_Settings_Logger_CH>([](ZT_Settings_Logger_CH &r) { r.m_str_alias = "Neu"; })}};
    // Written straight into the list, without remove_address() and add_address(): the entry stays
    // at index 1 with a new address, and m_color_1 stays with it.
    e["ZT_Settings_Logger_View"] = {
        {"address 1", as<ZT_Settings_Logger_View>([](ZT_Settings_Logger_View &r) { r.m_list_addr[1] = ZT_Addr(1, 1, 9); })}};
    return e;
}

// The text of the record filled as its row says (optionally edited).
QByteArray filled_text(const QByteArray &record, const Edit &edit = Edit())
{
    // A new record per call, as `fill` appends to the lists.
    Records records;
    ZT_Data *r = records.of(record);
    // at() throws for a row without a spec. The edit comes after the filling because its indices
    // refer to the filled lists.
    specs().at(record).fill(*r);
    // A default Edit is empty, and calling an empty std::function throws.
    if (edit)
        edit(*r);
    return r->serialize();
}

// text with field inserted after the field of key after (at the start for
// an empty key); empty when there is no such field.
QByteArray insert_after(const QByteArray &text, const QByteArray &after, const QByteArray &field, int nth = 0)
{
    // The field goes to the very start, and nth has no meaning in this case.
    if (after.isEmpty())
        return field + text;
    // With the separator included, the key m_port_1 does not match the beginning of m_port_10.
    const QByteArray head = after + '\x02';
    for (int at = text.indexOf(head); at >= 0; at = text.indexOf(head, at + 1)) {
        // A match counts only as a whole key, at the start of the text or right behind the end of
        // a field: m_str_guid_1 must not be found inside m_modules.m_str_guid_1. The first
        // condition cuts off the second, so nth goes down on whole keys only. With nth = 1 the
        // first one is passed over and the second one taken.
        if ((at > 0 && text.at(at - 1) != '\x03') || nth-- > 0)
            continue;
        // The text is split behind the closing character of the found field, so the new field
        // stands directly after it and before whatever followed.
        const int end = text.indexOf('\x03', at);
        return text.left(end + 1) + field + text.mid(end + 1);
    }
    // The empty text is the sign for a missing anchor. Callers must check it before they add
    // anything to the result, or the failure is hidden.
    return QByteArray();
}

// The form of a field in the record's text: key, '\x02', value, '\x03'. Neither key nor value may
// contain one of the two separators.
QByteArray field(const char *key, const char *value)
{
    return QByteArray(key) + '\x02' + value + '\x03';
}

// The first field's key of a text.
QByteArray first_key(const QByteArray &text)
{
    return text.left(text.indexOf('\x02'));
}

// Read from text into a new record of the row, then edited and written.
QByteArray round_trip(const QByteArray &record, const QByteArray &text, const Edit &edit, bool *kept)
{
    // A new record, so that what is written can come only from the text and the edit.
    Records records;
    ZT_Data *r = records.of(record);
    r->set_text(text);
    // Asked before the edit, which may remove the very entry that holds the unknown field. The
    // answer is thus about what was read.
    if (kept)
        *kept = r->has_kept_fields();
    if (edit)
        edit(*r);
    return r->serialize();
}

// text with an unknown field in every place the row's cases name (each
// place once, each field its own value) and before, after the first and
// after the last field of the record.
QByteArray with_every_unknown(const QByteArray &record, const QByteArray &text)
{
    // Done before the fields of the cases go in. These are anchored on known keys and counted by
    // them, so the added unknown keys do not disturb any nth.
    QByteArray out = insert_after(text, first_key(text), field("m_zz_after_first", "1"));
    // Two cases of a row can share a place: both cases of ZT_Settings_KNX use m_str_tunnel_1 after
    // m_port_1. Without this list the same key would be inserted twice in that place.
    std::vector<QByteArray> done;
    int n = 0;
    const auto s = specs();
    for (const Entry_Case &e : s.at(record).entries) {
        // nth belongs to the place: io__0m_serial behind io__0m_str_options is a different field
        // in device 0 than in device 1.
        const QByteArray place = QByteArray(e.after) + '/' + e.key + '/' + QByteArray::number(e.nth);
        if (std::find(done.begin(), done.end(), place) != done.end())
            continue;
        done.push_back(place);
        // Values run 1, 2, 3 and so on over the places. Fields with the same key in different
        // devices therefore differ, and a swap between them shows in the comparison.
        out = insert_after(out, e.after, field(e.key, QByteArray::number(++n).constData()), e.nth);
        // Must return here: the fields added at the end would make the text non-empty, and the
        // caller could no longer see that an anchor was missing.
        if (out.isEmpty())
            return out;
    }
    return field("m_zz_first", "Anfang") + out + field("m_zz_last", "7");
}

// --- two changes in one visit -------------------------------------------------

using tt::Unknown_Field;

// A page visit that changes two members before the record is written: the
// file's record (filled as its row says, then `prepare`d) holds `before`;
// after `visit` each member still there holds its own under its new keys
// (`after`, in the text of the record filled, prepared and visited).
struct Visit_Case {
    const char *name;
    // The row's name. It selects the spec for filling and, through Records::of(), the object that
    // all edits of this case are cast to.
    const char *record;
    // Empty in most cases. It is run on the record to be read and on the one the expected text
    // comes from, so both start alike.
    Edit prepare;
    // Each with a value of its own such as r11 or c1, so the result shows whose field it was, even
    // where two members are otherwise equal.
    std::vector<Unknown_Field> before;
    // Works on the record after reading, with nothing written between its two changes.
    Edit visit;
    // Lists what must be there after the visit; a field from `before` that is missing here must be
    // gone. Places are given by the indices after the visit.
    std::vector<Unknown_Field> after;
};

// Runs a and then b on the same record, so b has to use the indices that a leaves behind: after
// node 0 is removed, old node 1 is edited as node 0.
template <class R>
Edit both(std::function<void(R &)> a, std::function<void(R &)> b)
{
    return as<R>([a, b](R &r) {
        a(r);
        b(r);
    });
}

std::vector<Visit_Case> visit_cases()
{
    using M = ZT_Settings_MODBUS_MASTER;
    using C = ZT_Settings_Clock;
    using X = ZT_Settings_IXB;
    using D = ZT_Settings_DMX;
    using U = ZT_Settings_Users;
    using V = ZT_Settings_Logger_View;
    using S = ZT_Settings_Scene;
    // The address 4711 lies outside the filled ones, which end at 102, so the edit does change the
    // register. Node and register index are those at the time of the call, after the first change
    // of the visit.
    const auto edit_reg = [](int node, int reg) {
        return [node, reg](M &r) { r.m_list_node[node].m_list_register[reg].m_register_address = 4711; };
    };
    // Node 0 and 1, register 0 of node 0, registers 1 and 2 of node 1.
    const std::vector<Unknown_Field> master = {
        {"m_node_tcp_close_0", "m_node_unit_0", "n0"},
        {"m_node_tcp_close_1", "m_node_unit_1", "n1"},
        {"node__0m_register_read_time_0", "node__0m_register_unit_0", "r00"},
        {"node__1m_register_read_time_1", "node__1m_register_unit_1", "r11"},
        {"node__1m_register_read_time_2", "node__1m_register_unit_2", "r12"},
    };
    // Clock 1, its switching times 1 and 2, switching time 0 of clock 2.
    const std::vector<Unknown_Field> clocks = {
        {"clock__1_m_str_guid", "clock__1_m_color", "c1"},
        {"clock__1__tm__1_m_value", "clock__1__tm__1_m_sun", "t11"},
        {"clock__1__tm__2_m_value", "clock__1__tm__2_m_sun", "t12"},
        {"clock__2__tm__0_m_value", "clock__2__tm__0_m_sun", "t20"},
    };
    // Device 1, module 0 of device 1, module 1 of device 2 (module keys
    // carry no device index: the nth of its key in the text).
    const std::vector<Unknown_Field> bus = {
        {"m_priority_1", "m_str_serial_1", "d1"},
        {"io__0m_str_options", "io__0m_serial", "m10", 1},
        {"io__1m_str_options", "io__1m_serial", "m21", 1},
    };
    // Adapter 1 with its channels 1 and 2; the digits in a value are adapter and channel as read.
    const std::vector<Unknown_Field> dmx = {
        {"dmx_1_m_ip_receive", "dmx_1_m_universe", "a1"},
        {"dmx_1_item_1_m_addr", "dmx_1_item_1_m_curve", "ch11"},
        {"dmx_1_item_2_m_addr", "dmx_1_item_2_m_curve", "ch12"},
    };
    // Appended after register 1 of node 1 is removed. Old register 2 is then index 1 and carries
    // r12 there, while the new one gets index 2, under whose keys r12 stood in the file, and must
    // come out without it.
    ZT_Modbus_Register new_register;
    new_register.m_register_name = "Neu";
    // The same for switching times: after the removal t12 moves to index 1, and the new switching
    // time at index 2 has no unknown field.
    ZT_Settings_Clock::Timer new_timer;
    new_timer.m_hour = 12;
    // In the cases with two alike members, `prepare` makes one a copy of the other, so their
    // contents cannot tell which was removed. The one left must still bring its own field: r12 and
    // not r11, u1 and not u0. When device 0 of the I/O bus goes, m10 drops from count 1 to 0, but
    // m21 stays at 1, as device 0 had no second module.
    return {
        {"Modbus: node 0 removed, a register of node 1 edited", "ZT_Settings_MODBUS_MASTER", {}, master,
         both<M>([](M &r) { r.m_list_node.remove(0); }, edit_reg(0, 1)),
         {{"m_node_tcp_close_0", "m_node_unit_0", "n1"},
          {"node__0m_register_read_time_1", "node__0m_register_unit_1", "r11"},
          {"node__0m_register_read_time_2", "node__0m_register_unit_2", "r12"}}},
        {"Modbus: a node added, a register of node 1 edited", "ZT_Settings_MODBUS_MASTER", {}, master,
         both<M>([](M &r) { r.m_list_node.append(ZT_Modbus_Node()); }, edit_reg(1, 1)), master},
        {"Modbus: register 1 of node 1 removed, one added", "ZT_Settings_MODBUS_MASTER", {}, master,
         both<M>([](M &r) { r.m_list_node[1].m_list_register.remove(1); },
                 [new_register](M &r) { r.m_list_node[1].m_list_register.append(new_register); }),
         {master[0], master[1], master[2], {"node__1m_register_read_time_1", "node__1m_register_unit_1", "r12"}}},
        {"Modbus: node 1 moved up, a register of node 0 edited", "ZT_Settings_MODBUS_MASTER", {}, master,
         both<M>([](M &r) { r.m_list_node.move(1, 0); }, edit_reg(1, 0)),
         {{"m_node_tcp_close_0", "m_node_unit_0", "n1"},
          {"m_node_tcp_close_1", "m_node_unit_1", "n0"},
          {"node__1m_register_read_time_0", "node__1m_register_unit_0", "r00"},
          {"node__0m_register_read_time_1", "node__0m_register_unit_1", "r11"},
          {"node__0m_register_read_time_2", "node__0m_register_unit_2", "r12"}}},
        {"Modbus: two alike registers, the first removed", "ZT_Settings_MODBUS_MASTER",
         as<M>([](M &r) { r.m_list_node[1].m_list_register[1] = r.m_list_node[1].m_list_register[2]; }), master,
         as<M>([](M &r) { r.m_list_node[1].m_list_register.remove(1); }),
         {master[0], master[1], master[2], {"node__1m_register_read_time_1", "node__1m_register_unit_1", "r12"}}},
        {"Uhren: clock 0 removed, a switching time of clock 1 edited", "ZT_Settings_Clock", {}, clocks,
         both<C>([](C &r) { r.m_list_clock.remove(0); }, [](C &r) { r.m_list_clock[0].m_list_timer[2].m_hour = 1; }),
         {{"clock__0_m_str_guid", "clock__0_m_color", "c1"},
          {"clock__0__tm__1_m_value", "clock__0__tm__1_m_sun", "t11"},
          {"clock__0__tm__2_m_value", "clock__0__tm__2_m_sun", "t12"},
          {"clock__1__tm__0_m_value", "clock__1__tm__0_m_sun", "t20"}}},
        {"Uhren: a switching time erased, one added", "ZT_Settings_Clock", {}, clocks,
         both<C>([](C &r) { r.m_list_clock[1].m_list_timer.remove(1); },
                 [new_timer](C &r) { r.m_list_clock[1].m_list_timer.append(new_timer); }),
         {clocks[0], {"clock__1__tm__1_m_value", "clock__1__tm__1_m_sun", "t12"}, clocks[3]}},
        {"Uhren: clock 2 moved up, clock 1 edited", "ZT_Settings_Clock", {}, clocks,
         both<C>([](C &r) { r.m_list_clock.move(2, 0); }, [](C &r) { r.m_list_clock[2].m_active = 0; }),
         {{"clock__0__tm__0_m_value", "clock__0__tm__0_m_sun", "t20"},
          {"clock__2_m_str_guid", "clock__2_m_color", "c1"},
          {"clock__2__tm__1_m_value", "clock__2__tm__1_m_sun", "t11"},
          {"clock__2__tm__2_m_value", "clock__2__tm__2_m_sun", "t12"}}},
        {"Uhren: two alike switching times, the first erased", "ZT_Settings_Clock",
         as<C>([](C &r) { r.m_list_clock[1].m_list_timer[1] = r.m_list_clock[1].m_list_timer[2]; }), clocks,
         as<C>([](C &r) { r.m_list_clock[1].m_list_timer.remove(1); }),
         {clocks[0], {"clock__1__tm__1_m_value", "clock__1__tm__1_m_sun", "t12"}, clocks[3]}},
        {"I/O bus: device 0 removed, a module of device 1 edited", "ZT_Settings_IXB", {}, bus,
         both<X>([](X &r) { r.m_list_device.remove(0); }, [](X &r) { r.m_list_device[0].m_list_io[0].m_priority = 5; }),
         {{"m_priority_0", "m_str_serial_0", "d1"},
          {"io__0m_str_options", "io__0m_serial", "m10", 0},
          bus[2]}},
        {"I/O bus: module 0 of device 1 removed, one added", "ZT_Settings_IXB", {}, bus,
         both<X>([](X &r) { r.m_list_device[1].m_list_io.remove(0); },
                 [](X &r) { r.m_list_device[1].m_list_io.append(ZT_IXB_Module()); }),
         {bus[0], bus[2]}},
        {"DMX: adapter 0 removed, a channel of adapter 1 edited", "ZT_Settings_DMX", {}, dmx,
         both<D>([](D &r) { r.m_list_adapter.remove(0); }, [](D &r) { r.m_list_adapter[0].m_list_channel[1].m_channel = 9; }),
         {{"dmx_0_m_ip_receive", "dmx_0_m_universe", "a1"},
          {"dmx_0_item_1_m_addr", "dmx_0_item_1_m_curve", "ch11"},
          {"dmx_0_item_2_m_addr", "dmx_0_item_2_m_curve", "ch12"}}},
        {"DMX: channel 1 removed, one added", "ZT_Settings_DMX", {}, dmx,
         both<D>([](D &r) { r.m_list_adapter[1].m_list_channel.remove(1); },
                 [](D &r) { r.m_list_adapter[1].m_list_channel.append(ZT_DMX_Channel()); }),
         {dmx[0], {"dmx_1_item_1_m_addr", "dmx_1_item_1_m_curve", "ch12"}}},
        {"users: two alike, the first removed", "ZT_Settings_Users",
         as<U>([](U &r) { r.m_list_user[1] = r.m_list_user[0]; }),
         {{"m_str_passwd_md5_0", "m_str_rights_0", "u0"}, {"m_str_passwd_md5_1", "m_str_rights_1", "u1"}},
         as<U>([](U &r) { r.m_list_user.remove(0); }), {{"m_str_passwd_md5_0", "m_str_rights_0", "u1"}}},
        {"users: one removed, one added", "ZT_Settings_Users", {},
         {{"m_str_passwd_md5_1", "m_str_rights_1", "u1"}, {"m_str_passwd_md5_2", "m_str_rights_2", "u2"}},
         both<U>([](U &r) { r.m_list_user.remove(1); }, [](U &r) { r.m_list_user.append(U::make_user("Dora")); }),
         {{"m_str_passwd_md5_1", "m_str_rights_1", "u2"}}},
        {"scenes: scene 0 removed, an item of scene 1 edited", "ZT_Settings_Scene", {},
         {{"scene_1_m_gui_used", "scene_1_m_color", "s1"}, {"scene_1_item_1_m_time", "scene_1_item_1_m_fade", "i11"}},
         both<S>([](S &r) { r.m_list_scene.remove(0); }, [](S &r) { r.m_list_scene[0].m_list_item[1].m_value = 3; }),
         {{"scene_0_m_gui_used", "scene_0_m_color", "s1"}, {"scene_0_item_1_m_time", "scene_0_item_1_m_fade", "i11"}}},
        {"logger view: an address removed, one added", "ZT_Settings_Logger_View", {},
         {{"m_addr_1", "m_color_1", "v1"}, {"m_addr_2", "m_color_2", "v2"}},
         both<V>([](V &r) { r.remove_address(ZT_Addr(1, 1, 1)); }, [](V &r) { r.add_address(ZT_Addr(1, 1, 7)); }),
         {{"m_addr_0", "m_color_0", "v1"}, {"m_addr_1", "m_color_1", "v2"}}},
    };
}

} // namespace

// Qt Test calls the slot with the suffix _data first and then runs the slot of the plain name once
// per row it made. Both must keep matching names, and the columns must have the names and types
// that QFETCH asks for.
class TstSettingsKept : public QObject {
    Q_OBJECT
private slots:
    // Has no data slot: it checks the tables that the other slots build their rows from.
    void every_row_has_cases();
    void written_back_in_place_data();
    void written_back_in_place();
    void entry_fields_go_with_their_entry_data();
    void entry_fields_go_with_their_entry();
    void kept_through_other_edits_data();
    void kept_through_other_edits();
    void kept_through_every_edit_data();
    void kept_through_every_edit();
    void entries_past_a_gap_dropped_data();
    void entries_past_a_gap_dropped();
    void two_changes_in_one_visit_data();
    void two_changes_in_one_visit();
    void members_not_read_dropped_whole_data();
    void members_not_read_dropped_whole();
};

void TstSettingsKept::every_row_has_cases()
{
    const auto s = specs();
    const QList<QByteArray> rows = family_rows();
    // A row added to the family fails here first; the number, specs() and member_edits() then have
    // to follow.
    QCOMPARE(rows.size(), 22);
    for (const QByteArray &row : rows) {
        QVERIFY2(s.count(row), row.constData());
        Records records;
        // Must come before the next check, which uses the pointer.
        QVERIFY2(records.of(row), row.constData());
        // Filled, the record writes something of its own beyond its defaults.
        QVERIFY2(filled_text(row) != records.of(row)->serialize(), row.constData());
    }
    // Every row was found in the table above, so equal sizes mean that the table holds no name
    // outside the family.
    QCOMPARE(int(s.size()), rows.size());
}

void TstSettingsKept::written_back_in_place_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("kept");
    const auto s = specs();
    for (const QByteArray &row : family_rows()) {
        const QByteArray filled = filled_text(row);
        // The counterpart without unknown fields: has_kept_fields() must be false for it, so a
        // record that reports kept fields for its own known ones fails.
        QTest::newRow((row + ": none").constData()) << row << filled << false;
        QByteArray text = insert_after(filled, first_key(filled), field("m_zz_after_first", "1"));
        // The first field stands before anything the record knows, the last one behind everything,
        // so neither has a known field on its outer side.
        text = field("m_zz_first", "Anfang") + text + field("m_zz_last", "7");
        QTest::newRow((row + ": first, after the first, last").constData()) << row << text << true;
        for (const Entry_Case &e : s.at(row).entries) {
            // Every field in an entry gets the same value here, as each text has just one of them.
            // A missing anchor gives an empty text, which the test refuses.
            const QByteArray in_entry = insert_after(filled, e.after, field(e.key, "x"), e.nth);
            QTest::newRow((row + ": " + e.name).constData()) << row << in_entry << true;
        }
    }
    // One field alike in three devices' modules, each in its own.
    QByteArray ixb = filled_text("ZT_Settings_IXB");
    // Puts the same key and value into module 0 of devices 2, 1 and 0. The count runs over
    // io__0m_str_options, which the inserted fields do not add to, so each nth still finds its
    // device.
    for (int nth = 2; nth >= 0; --nth)
        ixb = insert_after(ixb, "io__0m_str_options", field("io__0m_serial", "x"), nth);
    QTest::newRow("ZT_Settings_IXB: alike in three devices") << QByteArray("ZT_Settings_IXB") << ixb << true;
    // A field of the device's own before the module's.
    ixb = insert_after(filled_text("ZT_Settings_IXB"), "io__0m_str_options", field("io__0m_serial", "x"), 2);
    // Device 2 now has an unknown field on both levels: one of the device itself and one in its
    // module 0.
    ixb = insert_after(ixb, "m_priority_2", field("m_zz_device", "y"));
    QTest::newRow("ZT_Settings_IXB: the device's and a module's") << QByteArray("ZT_Settings_IXB") << ixb << true;
}

// Read and written unchanged, the text comes back byte for byte; so it does
// when read again.
void TstSettingsKept::written_back_in_place()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(bool, kept);
    // Empty means that an anchor key was not found while the row was built.
    QVERIFY(!text.isEmpty());
    bool has_kept = false;
    const QByteArray once = round_trip(record, text, Edit(), &has_kept);
    QCOMPARE(visible(once), visible(text));
    QCOMPARE(has_kept, kept);
    // The second reading starts from the written text and must end in the same one, so fields do
    // not wander or multiply from one saving to the next.
    QCOMPARE(visible(round_trip(record, once, Edit(), nullptr)), visible(text));
}

void TstSettingsKept::entry_fields_go_with_their_entry_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    // Carries the index of the case, and the test fetches the edit from specs() again. This works
    // because the table has the same order on each call.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("expected");
    const auto s = specs();
    for (const QByteArray &row : family_rows()) {
        const std::vector<Entry_Case> &entries = s.at(row).entries;
        for (int k = 0; k < int(entries.size()); ++k) {
            const Entry_Case &e = entries[size_t(k)];
            const QByteArray in_entry = insert_after(filled_text(row), e.after, field(e.key, "x"), e.nth);
            // An empty text stays empty, so that the appended field does not cover up a missing
            // anchor.
            const QByteArray text = in_entry.isEmpty() ? QByteArray() : in_entry + field("m_zz_last", "7");
            // Built without any reading: the filled record is edited first and the field is then
            // put in by its new key. Interface 0 removed, for example, gives m_str_tunnel_0 behind
            // m_port_0. With no now_key the field is simply absent.
            QByteArray expected = filled_text(row, e.remove);
            if (e.now_key)
                expected = insert_after(expected, e.now_after, field(e.now_key, "x"), e.now_nth);
            // Again only for a text that was found, as above.
            if (!expected.isEmpty())
                expected += field("m_zz_last", "7");
            QTest::newRow((row + ": " + e.name).constData()) << row << text << k << expected;
        }
    }
}

// The entry removed: its field is gone; one before it removed: its field
// goes with it under its new index. The record's own stays at the end, and
// the list read back is as short as written.
void TstSettingsKept::entry_fields_go_with_their_entry()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(int, entry);
    QFETCH(QByteArray, expected);
    const Edit remove = specs().at(record).entries[size_t(entry)].remove;
    QVERIFY(!text.isEmpty() && !expected.isEmpty());
    bool has_kept = false;
    const QByteArray out = round_trip(record, text, remove, &has_kept);
    // True also for cases in which the field disappears, because the question is put before the
    // entry is removed.
    QVERIFY(has_kept);
    QCOMPARE(visible(out), visible(expected));
    // Reading the shortened text gives the same text again: no removed entry comes back, and a
    // renumbered field is accepted under its new key.
    QCOMPARE(visible(round_trip(record, out, Edit(), nullptr)), visible(expected));
}

void TstSettingsKept::kept_through_other_edits_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto s = specs();
    const auto edits = other_edits();
    for (const QByteArray &row : family_rows()) {
        const std::vector<Entry_Case> &entries = s.at(row).entries;
        // Without entry cases there is no place to put a field into, and other_edits() has no edit
        // for such a row.
        if (entries.empty())
            continue;
        const Edit edit = edits.at(row);
        for (const Entry_Case &e : entries) {
            const QByteArray unknown = field(e.key, "x");
            // Both texts use the same place and count, since the edits in other_edits() leave the
            // entries where they are.
            QTest::newRow((row + ": " + e.name).constData())
                << row << insert_after(filled_text(row), e.after, unknown, e.nth)
                << insert_after(filled_text(row, edit), e.after, unknown, e.nth);
        }
    }
}

// Another entry or the record's own field edited: the entry's field stays
// in its place.
void TstSettingsKept::kept_through_other_edits()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QVERIFY(!text.isEmpty() && !expected.isEmpty());
    // Makes sure that the edit had an effect; otherwise this would only repeat the unchanged round
    // trip.
    QVERIFY(text != expected);
    QCOMPARE(visible(round_trip(record, text, other_edits().at(record), nullptr)), visible(expected));
}

void TstSettingsKept::kept_through_every_edit_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto edits = member_edits();
    // Together with at() in the loop below this means one list of edits for each row and none
    // besides.
    QCOMPARE(int(edits.size()), family_rows().size());
    for (const QByteArray &row : family_rows()) {
        const auto &list = edits.at(row);
        // One test row per edit. Both texts get their unknown fields from the same function, so
        // places and values agree, and they differ only by the edit.
        for (int k = 0; k < int(list.size()); ++k)
            QTest::newRow((row + ": " + list[size_t(k)].first).constData())
                << row << k << with_every_unknown(row, filled_text(row))
                << with_every_unknown(row, filled_text(row, list[size_t(k)].second));
    }
}

// Any member edited, itself included, and the record's own fields: every
// unknown field stays in its place, also through a second edit and when
// the text written is read again.
void TstSettingsKept::kept_through_every_edit()
{
    QFETCH(QByteArray, record);
    QFETCH(int, edit);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QVERIFY(!text.isEmpty() && !expected.isEmpty());
    // An edit that sets the value already there would pass without testing anything.
    QVERIFY(text != expected);
    const Edit change = member_edits().at(record)[size_t(edit)].second;
    Records records;
    ZT_Data *r = records.of(record);
    r->set_text(text);
    change(*r);
    QCOMPARE(visible(r->serialize()), visible(expected));
    // Written a second time without a change in between: writing must neither use up the kept
    // fields nor move them.
    QCOMPARE(visible(r->serialize()), visible(expected));
    // Every other edit after it, on the record as it now is.
    const auto edits = member_edits();
    const auto &all = edits.at(record);
    // Runs through all edits of the row, `change` among them. It is applied again with the same
    // values, which leaves the record as it is.
    for (const auto &other : all)
        other.second(*r);
    Records fresh;
    ZT_Data *f = fresh.of(record);
    // The record to compare with is filled and edited directly, without reading a text, so it
    // holds no unknown fields; they are added to its text below.
    specs().at(record).fill(*f);
    for (const auto &other : all)
        other.second(*f);
    // Comes last here but first on r. The result is the same, because the edits write different
    // fields with fixed values.
    change(*f);
    QCOMPARE(visible(r->serialize()), visible(with_every_unknown(record, f->serialize())));
    // What r holds as its text must be read and written by a new record without a change.
    QCOMPARE(visible(round_trip(record, r->text(), Edit(), nullptr)), visible(r->text()));
}

void TstSettingsKept::entries_past_a_gap_dropped_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // The entries' keys renumbered past a gap: the list ends at the gap and
    // what stands beyond it is the record's own and not kept.
    const auto past_gap = [](const QByteArray &record, const QByteArray &from, const QByteArray &to, const Edit &cut) {
        // The replacement hits every place in the text, so for the modules all devices are changed
        // at once. `cut` describes the same loss on a filled record and so gives the expected
        // text.
        QByteArray text = filled_text(record);
        text.replace(from, to);
        return QList<QByteArray>{text, filled_text(record, cut)};
    };
    // Renumbering to an index with nothing before it makes the gap: clocks 0, 1 and 4 are read as
    // 0 and 1. For the registers the node number changes, so node 1 stays but has none. For the
    // modules qMin keeps lists that are already short from growing. The users' "_2\x02" includes
    // the separator and thus matches only at the end of a key.
    const struct {
        const char *name;
        const char *record;
        const char *from;
        const char *to;
        Edit cut;
    } rows[] = {
        {"modules", "ZT_Settings_IXB", "io__1m", "io__5m", as<ZT_Settings_IXB>([](ZT_Settings_IXB &r) {
             for (ZT_IXB_Device &d : r.m_list_device)
                 d.m_list_io.resize(qMin(d.m_list_io.size(), 1));
         })},
        {"registers", "ZT_Settings_MODBUS_MASTER", "node__1m", "node__7m",
         as<ZT_Settings_MODBUS_MASTER>([](ZT_Settings_MODBUS_MASTER &r) { r.m_list_node[1].m_list_register.clear(); })},
        {"clocks", "ZT_Settings_Clock", "clock__2_", "clock__4_",
         as<ZT_Settings_Clock>([](ZT_Settings_Clock &r) { r.m_list_clock.resize(2); })},
        {"channels", "ZT_Settings_DMX", "dmx_1_item_2_", "dmx_1_item_6_",
         as<ZT_Settings_DMX>([](ZT_Settings_DMX &r) { r.m_list_adapter[1].m_list_channel.resize(2); })},
        {"users", "ZT_Settings_Users", "_2\x02", "_5\x02",
         as<ZT_Settings_Users>([](ZT_Settings_Users &r) { r.m_list_user.resize(2); })},
    };
    for (const auto &r : rows) {
        const QList<QByteArray> t = past_gap(r.record, r.from, r.to, r.cut);
        QTest::newRow(r.name) << QByteArray(r.record) << t[0] << t[1];
    }
}

void TstSettingsKept::entries_past_a_gap_dropped()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // The replacement must have found its key, or the text would be the plain filled one without a
    // gap.
    QVERIFY(text != filled_text(record));
    // Starts as true, the opposite of what is expected, so the check at the end can pass only if
    // the value was really set.
    bool has_kept = true;
    QCOMPARE(visible(round_trip(record, text, Edit(), &has_kept)), visible(expected));
    // Fields past a gap look like unknown ones but must not be held as such; otherwise they would
    // be written back behind the shortened list.
    QVERIFY(!has_kept);
}

void TstSettingsKept::two_changes_in_one_visit_data()
{
    // The case itself stays in the table and is looked up by its position in visit_cases().
    QTest::addColumn<int>("index");
    const std::vector<Visit_Case> cases = visit_cases();
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(cases[size_t(i)].name) << i;
}

// Every member still there keeps its own unknown fields under its new
// keys, a removed one takes its own, a new one has none; in what is written
// and when that is read again.
void TstSettingsKept::two_changes_in_one_visit()
{
    QFETCH(int, index);
    // A copy, because the vector returned by the call is gone after this statement.
    const Visit_Case c = visit_cases()[size_t(index)];
    Records records;
    ZT_Data *r = records.of(c.record);
    specs().at(c.record).fill(*r);
    if (c.prepare)
        c.prepare(*r);
    // This plays the file: the record is written once as filled and prepared, and the unknown
    // fields are put into that text.
    const QByteArray text = tt::with_unknown_fields(r->serialize(), c.before);
    QVERIFY(!text.isEmpty());
    // A second record goes through the same steps without reading anything. Its text shows the
    // known fields after the visit, and the fields of `after` are added to it.
    Records expected_records;
    ZT_Data *e = expected_records.of(c.record);
    specs().at(c.record).fill(*e);
    if (c.prepare)
        c.prepare(*e);
    c.visit(*e);
    const QByteArray expected = tt::with_unknown_fields(e->serialize(), c.after);
    QVERIFY(!expected.isEmpty());

    // r still holds the filled lists, so reading has to replace them; entries added to the old
    // ones would show in the comparison below.
    r->set_text(text);
    QVERIFY(r->has_kept_fields());
    c.visit(*r);
    QCOMPARE(visible(r->serialize()), visible(expected));
    // Also read by a new record, which knows nothing of the visit: the new keys alone must put the
    // fields in their places.
    QCOMPARE(visible(round_trip(c.record, r->text(), Edit(), nullptr)), visible(expected));
}

void TstSettingsKept::members_not_read_dropped_whole_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    // Position in the list of additions inside the test function: 0 adds a user, 1 adds a register
    // to node 1.
    QTest::addColumn<int>("edit");
    QTest::addColumn<QByteArray>("expected");
    using M = ZT_Settings_MODBUS_MASTER;
    using U = ZT_Settings_Users;
    // Users 0, 1 and 5 (a gap): user 5 and its unknown field are not read.
    QByteArray users = filled_text("ZT_Settings_Users");
    // Must come before the unknown fields are put in, as one of them is anchored on
    // m_str_passwd_md5_5, a key that exists only after this step.
    users.replace("_2\x02", "_5\x02");
    users = tt::with_unknown_fields(users, {{"m_str_passwd_md5_5", "m_str_rights_5", "x"},
                                            {"m_str_passwd_md5_1", "m_str_rights_1", "y"}});
    // Users 0 and 1 are read and the new one becomes index 2. Only user 1 keeps its field y; x
    // went with user 5.
    QByteArray users_expected = filled_text("ZT_Settings_Users", as<U>([](U &r) {
        r.m_list_user.resize(2);
        r.m_list_user.append(U::make_user("Dora"));
    }));
    users_expected = tt::with_unknown_fields(users_expected, {{"m_str_passwd_md5_1", "m_str_rights_1", "y"}});
    QTest::newRow("users past a gap, one added") << QByteArray("ZT_Settings_Users") << users << 0 << users_expected;
    // Node 1's registers past a gap (register 0 missing): their unknown
    // fields, also one before a register's first field, are not read.
    QByteArray regs = filled_text("ZT_Settings_MODBUS_MASTER");
    // The second field is anchored on the first, node__1m_register_unit_1, and so has to follow it
    // in this list. The third belongs to node 1 itself and is the one that must survive.
    regs = tt::with_unknown_fields(regs, {{"node__1m_register_read_time_1", "node__1m_register_unit_1", "x"},
                                          {"node__1m_register_unit_1", "node__1m_register_zz_2", "z"},
                                          {"m_node_tcp_close_1", "m_node_unit_1", "n1"}});
    // Only one key of register 0 is renamed, and this is enough: the list of node 1 already ends
    // before its first entry, so registers 1 and 2 are not read either.
    regs.replace("node__1m_register_activ_0\x02", "node__1m_register_off_0\x02");
    // The register added to the empty list becomes index 0 with default values and without x or z.
    QByteArray regs_expected = filled_text("ZT_Settings_MODBUS_MASTER", as<M>([](M &r) {
        r.m_list_node[1].m_list_register.clear();
        r.m_list_node[1].m_list_register.append(ZT_Modbus_Register());
    }));
    regs_expected = tt::with_unknown_fields(regs_expected, {{"m_node_tcp_close_1", "m_node_unit_1", "n1"}});
    QTest::newRow("registers past a gap, one added")
        << QByteArray("ZT_Settings_MODBUS_MASTER") << regs << 1 << regs_expected;
}

// A member that is not read (past a list's gap) is dropped with its unknown
// fields: a member added later at its index has none of them.
void TstSettingsKept::members_not_read_dropped_whole()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    QFETCH(int, edit);
    QFETCH(QByteArray, expected);
    QVERIFY(!text.isEmpty() && !expected.isEmpty());
    using M = ZT_Settings_MODBUS_MASTER;
    using U = ZT_Settings_Users;
    // The order must match the `edit` numbers that the data slot gives out.
    const std::vector<Edit> adds = {
        as<U>([](U &r) { r.m_list_user.append(U::make_user("Dora")); }),
        as<M>([](M &r) { r.m_list_node[1].m_list_register.append(ZT_Modbus_Register()); }),
    };
    // The addition runs after reading and before writing. A leftover field of the dropped member
    // would show up at the new member or behind the list.
    QCOMPARE(visible(round_trip(record, text, adds[size_t(edit)], nullptr)), visible(expected));
}

TARNO_TEST_APPLESS_MAIN(TstSettingsKept)
#include "tst_settings_kept.moc"

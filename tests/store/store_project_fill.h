// Fills a project store with every kind of record (used by the round-trip
// test and the store benchmark).
#pragma once

#include <QByteArray>

#include "store/zt_project_store.h"

namespace fill {

// Counts multiply down each tree: the defaults give 2 * 2 * 3 = 12 addresses, 3 * 4 = 12 controls
// and 2 * 3 = 6 logic blocks. A count of 0 makes its loop run no times, and everything nested
// under it is left out as well. The logger does not read this struct; its counts are separate
// arguments of fill_logger.
struct Sizes {
    int hg = 2;           // main groups
    int mg_per_hg = 2;    // middle groups per main group
    int db_per_mg = 3;    // addresses per middle group
    int gui_pages = 3;
    int controls_per_page = 4;
    int logic_pages = 2;
    int blocks_per_page = 3;
    // Some lists stop earlier whatever is asked for: IXB devices and DMX adapters at 4; Modbus
    // nodes, hosts and users at 8. Above 8 only the other settings lists keep growing.
    int list_items = 2;   // list members of the settings records
};

// Builds a repeatable id from its arguments, for example {gc-1-2} for page 1, control 2. Records
// refer to each other by calling this again with the same arguments, so kind and argument order
// must agree on both sides of a link.
inline QByteArray guid(const char *kind, int a, int b = -1)
{
    QByteArray g = "{" + QByteArray(kind) + "-" + QByteArray::number(a);
    // 0 is a real index, so only a negative b means "no second part": guid("gp", 0) gives {gp-0},
    // guid("gc", 1, 0) gives {gc-1-0}.
    if (b >= 0)
        g += "-" + QByteArray::number(b);
    return g + "}";
}

// A text with the bytes that matter for SQL and XML (UTF-8, as the export
// declares).
inline QByteArray odd_text(int n)
{
    // The literal is split after \xbc because a hex escape swallows every hex digit that follows,
    // and the c of "che" would be taken as one.
    return "Wert " + QByteArray::number(n) + " & <K\xc3\xbc" "che> \"A'B\"";
}

// Builds two buildings with two floors each and one room per floor, from the inside out: a room is
// complete before it joins its floor, and the floor before it joins its building. The counts are
// fixed and do not follow Sizes.
inline void fill_project(ZT_Project_Store &s)
{
    s.m_project.m_str_gud = "{4b1c2d3e-0000-4000-8000-000000000001}";
    s.m_project.m_str_name = "Haus " + odd_text(0);
    s.m_project.m_str_comment = "Zeile 1\nZeile 2";
    s.m_project.m_str_filename = "haus.ztp";
    s.m_project.m_last_page_gui = 2;
    s.m_project.m_mark_project_changed_on_clock = 1;
    for (int b = 0; b < 2; ++b) {
        ZT_Project::_building building;
        building.m_str_name = "Geb\xc3\xa4ude " + QByteArray::number(b);
        for (int f = 0; f < 2; ++f) {
            ZT_Project::_floor floor;
            floor.m_str_name = "Etage " + QByteArray::number(f);
            ZT_Project::_room room;
            // Gives rooms 0, 1, 10 and 11, so room names stay distinct although the floor names
            // repeat in each building.
            room.m_str_name = "Raum " + QByteArray::number(b * 10 + f);
            // Each list holds one id that matches a record under the default sizes and one that
            // does not: {gc-0-0} is control 0 of page 0, while {gc-0-10} exists only with more
            // than 10 controls per page. The logic ids below follow the same pattern with blocks.
            // Changing the id scheme of the controls or blocks breaks these links.
            room.m_gui << guid("gc", b, f) << guid("gc", b, f + 10);
            room.m_logic << guid("lc", b, f) << guid("lc", b, f + 10);
            floor.m_rooms.append(room);
            building.m_floors.append(floor);
        }
        s.m_project.m_buildings.append(building);
    }
}

inline void fill_routes(ZT_Project_Store &s)
{
    for (int i = 0; i < 3; ++i) {
        ZT_Routes::_route r;
        // Alternates 0, 1, 0 over the three routes, so both settings occur.
        r.m_use_zt_dns_svr = i % 2;
        r.m_str_ip = "192.168.0." + QByteArray::number(10 + i) + ":10010";
        r.m_str_name = "Steuerung " + QByteArray::number(i);
        r.m_str_dns_vpn = "relay.example";
        r.m_str_serial = "SN" + QByteArray::number(1000 + i);
        r.m_str_user = "root";
        r.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
        s.m_routes.m_list_route.append(r);
    }
    s.m_routes.m_route_default = 1;
}

// Works top down: a main group is entered before its middle groups, and a middle group before its
// addresses.
inline void fill_tree(ZT_Project_Store &s, const Sizes &z)
{
    // Counts addresses across the whole tree and is not reset per group, so the patterns derived
    // from it below run on from one middle group to the next.
    int n = 0;
    for (int h = 1; h <= z.hg; ++h) {
        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(h, "Haupt " + QByteArray::number(h)));
        for (int m = 0; m < z.mg_per_hg; ++m) {
            s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(h, m, "Mitte " + QByteArray::number(m)));
            // With 3 addresses per group the sub group numbers are 3, 2, 1; 0 is not used. The
            // last constructor argument cycles through 1 to 14.
            for (int u = 0; u < z.db_per_mg; ++u, ++n) {
                // Sub groups run backwards so that list order and number
                // order differ.
                ZT_Addr_Db db(h, m, z.db_per_mg - u, "Adresse " + QByteArray::number(n) + " <&>", 1 + n % 14);
                // Together the two flags pass through all four combinations in four consecutive
                // addresses: n = 0 gives 0/0, 1 gives 1/0, 2 gives 0/1 and 3 gives 1/1.
                db.m_fread_init = n % 2;
                db.m_fread_zykl = (n / 2) % 2;
                // Every third address gets two listen addresses and the rest get none. Their main
                // groups start at 21, clear of the tree's own groups as long as hg is at most 20.
                if (n % 3 == 0) {
                    db.add_listen_address(ZT_Addr(h + 20, m, u));
                    db.add_listen_address(ZT_Addr(h + 21, m, u + 1));
                }
                db.set_value(double(n % 100));
                s.m_addr_tree.add_or_update_addr_db(db);
            }
        }
    }
}

// Enters all pages first, so the parent page a control names is already in the list when the
// control is added. The link is purely textual: guid("gp", p) is built once for the page and again
// for the control.
inline void fill_gui_pages(ZT_Project_Store &s, const Sizes &z)
{
    for (int p = 0; p < z.gui_pages; ++p) {
        ZT_GUI_Page page;
        page.m_str_guid = guid("gp", p);
        page.m_str_caption = "Seite " + QByteArray::number(p) + " \"EG\" & <mehr>";
        page.m_str_bg_color = "102030";
        page.m_str_frame_color = "a0b0c0";
        page.m_str_users = p % 2 ? "root;gast" : "";
        page.m_width = 1280;
        page.m_height = 800;
        // Page 0 has a virtual width equal to its real width; later pages are wider by 100 each
        // (1380, 1480).
        page.m_width_virt = 1280 + 100 * p;
        page.m_height_virt = 800;
        add_or_update_gui_page(s.m_gui_pages, page);
    }
    // Controls are added page after page in turn, so that every page's list
    // is built interleaved with the others.
    for (int c = 0; c < z.controls_per_page; ++c) {
        for (int p = 0; p < z.gui_pages; ++p) {
            ZT_GUI_Control control;
            // Types stay within 1 to 40. Adding p shifts the sequence per page, so controls with
            // the same index on neighbouring pages differ in type.
            control.m_typ = 1 + (c + p) % 40;
            control.m_x = 10 * c;
            control.m_y = 20 * p;
            control.m_width = 120;
            control.m_height = 40;
            control.m_str_name = "Taster " + QByteArray::number(c) + " 'x' & \"y\"";
            control.m_str_guid = guid("gc", p, c);
            control.m_str_guid_parent_page = guid("gp", p);
            // Links 1/0, 1/1 and 1/2 with sub group c + 1. By default the tree has middle groups 0
            // and 1 and sub groups 1 to 3, so some links meet an address of the tree and others,
            // such as 1/2/1, do not.
            for (int a = 0; a < 3; ++a) {
                ZT_GUI_Control::_addr link;
                link.m_addr = ZT_Addr(1, a, c + 1);
                control.m_list_addr.append(link);
            }
            for (int k = 0; k < 4; ++k) {
                ZT_GUI_Control::_param par;
                // The third of four values is empty on purpose of position: were it dropped
                // somewhere, the fourth would move up and the lists would no longer match.
                par.m_str_value = k == 2 ? QByteArray() : "par " + QByteArray::number(k) + " <>&";
                control.m_list_param.append(par);
            }
            control.m_addr_hide = ZT_Addr(2, 0, c);
            add_or_update_gui_control(s.m_gui_pages, control);
        }
    }
}

// Follows the same two passes as the GUI pages: all pages first, then blocks dealt out page by
// page in turn, each tied to its page by the repeated guid("lp", p).
inline void fill_logic_pages(ZT_Project_Store &s, const Sizes &z)
{
    for (int p = 0; p < z.logic_pages; ++p) {
        ZT_LOGIC_Page page;
        page.m_str_guid = guid("lp", p);
        page.m_str_caption = "Logik " + QByteArray::number(p) + " & \"Heizung\"";
        page.m_typ = p % 2;
        page.m_start_verz = 100 * p;
        page.m_size_logic = 12;
        add_or_update_logic_page(s.m_logic_pages, page);
    }
    for (int b = 0; b < z.blocks_per_page; ++b) {
        for (int p = 0; p < z.logic_pages; ++p) {
            ZT_LOGIC_Control block;
            block.m_typ = 1 + b % 60;
            block.m_x = 30 * b;
            block.m_y = 15 * p;
            block.m_str_guid = guid("lc", p, b);
            block.m_str_guid_parent_page = guid("lp", p);
            // The line break inside the name checks that a short text field keeps more than one
            // line.
            block.m_str_name = "Block " + QByteArray::number(b) + "\nzweite Zeile";
            block.m_zykl_senden = b % 5;
            for (int i = 0; i < 3; ++i) {
                ZT_LOGIC_Control::_io in;
                // b * 3 + i gives each block its own run of inputs: block 0 uses 0 to 2, block 1
                // uses 3 to 5. The page is the middle group, and main group 3 keeps inputs apart
                // from the outputs in 4, which step by 2 per block.
                in.io.set_address(3, p, b * 3 + i);
                in.io.m_str_comment = "Eingang " + QByteArray::number(i);
                block.m_list_io_input.append(in);
            }
            for (int o = 0; o < 2; ++o) {
                ZT_LOGIC_Control::_io out;
                out.io.set_address(4, p, b * 2 + o);
                out.io.m_str_comment = "Ausgang " + QByteArray::number(o);
                block.m_list_io_output.append(out);
            }
            ZT_LOGIC_Control::_param par;
            par.m_str_name = "Faktor";
            par.m_str_value = "1.5";
            block.m_list_param.append(par);
            // Only the first block of each page carries a script, so parameter lists of length 2
            // and 1 both occur. The script text mixes line breaks, both quote kinds, <, > and &.
            if (b == 0) {
                ZT_LOGIC_Control::_param script;
                script.m_str_name = "Script";
                script.m_str_value = "-- Lua\nlocal a = get(\"1/2/3\")\nif a > 1 and a < 5 then\n"
                                     "  set('1/2/4', a & 1)\nend\n";
                block.m_list_param.append(script);
            }
            add_or_update_logic_control(s.m_logic_pages, block);
        }
    }
}

// Fills each settings record in turn; no section reads what another wrote. Lists are appended to,
// so a second call on the same store adds the same entries again, with the same ids.
inline void fill_settings(ZT_Project_Store &s, const Sizes &z)
{
    const int n = z.list_items;

    s.m_settings_knx.m_use_it = 1;
    s.m_settings_knx.m_comm_port_typ = 3;
    s.m_settings_knx.m_addr_src = ZT_Addr(1, 2, 250);
    for (int i = 0; i < n; ++i) {
        ZT_KNX_Interface ifc;
        ifc.m_str_ip_addr = "10.1.0." + QByteArray::number(i + 1);
        ifc.m_str_name = "Schnittstelle " + odd_text(i);
        ifc.m_port = 3671 + i;
        s.m_settings_knx.m_list_ip.append(ifc);
    }

    s.m_settings_adam.m_use_it = 1;
    s.m_settings_adam.m_str_com_port = "/dev/ttyUSB0";
    for (int i = 0; i < n; ++i) {
        ZT_ADAM_Module m;
        m.m_typ = 100 + i;
        m.m_id = i + 1;
        m.m_str_name = "Modul " + QByteArray::number(i);
        m.m_str_guid = guid("adam", i);
        s.m_settings_adam.m_list_module.append(m);
    }

    s.m_settings_ixb.m_use_it = 1;
    s.m_settings_ixb.m_bus_sleeptime = 5;
    // At most 4 devices, each with two modules at positions 1 and 2.
    for (int i = 0; i < qMin(n, 4); ++i) {
        ZT_IXB_Device d;
        d.m_typ = i % 2;
        d.m_id = i + 1;
        d.m_str_comment = "Koppler " + QByteArray::number(i);
        for (int k = 0; k < 2; ++k) {
            ZT_IXB_Module m;
            m.m_typ = 2 + k;
            m.m_str_comment = "E/A " + QByteArray::number(k);
            m.m_position = k + 1;
            d.m_list_io.append(m);
        }
        s.m_settings_ixb.m_list_device.append(d);
    }

    s.m_settings_owfs.m_use_it = 1;
    for (int i = 0; i < n; ++i) {
        ZT_OWFS_Device d;
        d.m_typ_mg = 10;
        d.m_id_ug = i + 1;
        d.m_str_serial = "28.00000" + QByteArray::number(i);
        d.m_str_name = "F\xc3\xbchler " + QByteArray::number(i);
        // Multiples of 0.25 are exact in binary floating point, so these offsets carry no rounding
        // of their own.
        d.m_offset = 0.25 * i;
        s.m_settings_owfs.m_list_device.append(d);
    }

    s.m_settings_modbus_master.m_use_it = 1;
    for (int i = 0; i < qMin(n, 8); ++i) {
        ZT_Modbus_Node node;
        node.m_node_id_mg = i + 1;
        node.m_node_id_mg_neu = i + 1;
        node.m_node_name = "Z\xc3\xa4hler " + QByteArray::number(i);
        node.m_node_protocol = 1;
        node.m_node_ip_addr = "10.2.0." + QByteArray::number(i + 1);
        for (int k = 0; k < 2; ++k) {
            ZT_Modbus_Register reg;
            // Each entry spans 2 registers, so a step of 2 places them side by side without
            // overlap: 0 to 1, then 2 to 3.
            reg.m_register_address = k * 2;
            reg.m_register_anzahl = 2;
            reg.m_register_anzahl_variablen = 1;
            reg.m_register_function_code = 3;
            // Unlike 0.25, 0.1 has no exact binary form, so writing it with too few digits can
            // change the value read back.
            reg.m_register_factor = 0.1;
            reg.m_register_name = "Leistung " + QByteArray::number(k);
            node.m_list_register.append(reg);
        }
        s.m_settings_modbus_master.m_list_node.append(node);
    }

    s.m_settings_modbus_slave.m_use_it = 1;
    s.m_settings_modbus_slave.m_id = 7;
    for (int i = 0; i < n; ++i) {
        ZT_Modbus_Slave_Entry e;
        e.m_addr = i * 2;
        e.m_anzahl = 2;
        e.m_function_code = 3;
        e.m_addr_db.set_address(5, 1, i + 1);
        e.m_faktor = 2.5;
        s.m_settings_modbus_slave.m_list_entry.append(e);
    }

    s.m_settings_can_esd.m_use_it = 1;
    // Larger than a signed 32-bit integer can hold (2147483647) but within unsigned range, so a
    // signed conversion on the way would show up. Only element 0 of the two arrays is set here.
    s.m_settings_can_esd.m_serial_io_8[0] = 4000000001u;
    s.m_settings_can_esd.m_id_io_8[0] = 3;
    s.m_settings_can_hmi.m_use_it = 1;
    s.m_settings_can_hmi.m_sleeptime = 25;

    s.m_settings_clock.m_use_it = 1;
    s.m_settings_clock.m_addr_db_group = ZT_Addr(6, 0, 1);
    for (int i = 0; i < n; ++i) {
        ZT_Settings_Clock::Clock c;
        c.m_str_name = "Uhr " + odd_text(i);
        c.m_str_guid = guid("clock", i);
        c.m_addr_db_write = ZT_Addr(6, 1, i + 1);
        for (int k = 0; k < 2; ++k) {
            ZT_Settings_Clock::Timer t;
            t.m_str_name = "Schaltzeit " + QByteArray::number(k);
            t.m_hour = 6 + k;
            t.m_minute = 30;
            t.m_fwekday[1] = true;
            // Day 1 is set in both timers and day 5 only in the second, so the 6:30 and 7:30
            // entries differ in their day flags too.
            t.m_fwekday[5] = k == 1;
            t.m_value = 1;
            c.m_list_timer.append(t);
        }
        s.m_settings_clock.m_list_clock.append(c);
    }

    s.m_settings_ip_cam.m_use_it = 1;
    for (int i = 0; i < n; ++i) {
        ZT_Settings_IP_Cam::Cam c;
        c.m_str_name = "Kamera " + QByteArray::number(i);
        c.m_str_guid = guid("cam", i);
        // The query string brings a bare & into a URL field, which XML output has to escape.
        c.m_str_url = "http://10.3.0." + QByteArray::number(i + 1) + "/video.cgi?a=1&b=2";
        c.m_str_user = "admin";
        s.m_settings_ip_cam.m_list_cam.append(c);
    }

    s.m_settings_host.m_use_it = 1;
    for (int i = 0; i < qMin(n, 8); ++i) {
        // The record starts from make_host(i); only name and address are replaced here, and the
        // other fields stay as that function set them.
        ZT_Settings_Host::Host h = ZT_Settings_Host::make_host(i);
        h.m_str_name = "Nachbar " + QByteArray::number(i);
        h.m_str_ip = "10.4.0." + QByteArray::number(i + 1);
        s.m_settings_host.m_list_host.append(h);
    }

    s.m_settings_mbus.m_use_it = 1;
    for (int i = 0; i < n; ++i) {
        ZT_MBus_Meter m;
        // The id is text and counts from 1, while m_ug below is a number and counts from 0.
        m.m_id = QByteArray::number(i + 1);
        m.m_ug = i;
        m.m_str_name = "W\xc3\xa4rmez\xc3\xa4hler " + QByteArray::number(i);
        m.m_str_index_data = "1#2#3#4#5;";
        s.m_settings_mbus.m_list_meter.append(m);
    }

    s.m_settings_mail.m_use_it = 1;
    s.m_settings_mail.m_use_mailserver_extern = 1;
    s.m_settings_mail.m_str_smtp_server = "smtp.example";
    s.m_settings_mail.m_str_smtp_user = "haus";
    s.m_settings_mail.m_smtp_port = 587;
    s.m_settings_mail.m_str_from = "haus@example";

    s.m_settings_scene.m_use_it = 1;
    s.m_settings_scene.m_addr_num = ZT_Addr(7, 0, 0);
    for (int i = 0; i < n; ++i) {
        ZT_Settings_Scene::Scene sc;
        sc.m_str_name = "Szene " + odd_text(i);
        sc.m_str_guid = guid("scene", i);
        sc.m_addr_bit_load = ZT_Addr(7, 1, i + 1);
        for (int k = 0; k < 2; ++k) {
            ZT_Settings_Scene::Item it;
            // Every scene drives the same two addresses, 1/0/1 and 1/0/2, both present in the
            // default tree.
            it.m_addr = ZT_Addr(1, 0, k + 1);
            it.m_value = 50 + k;
            it.m_time = 0.5;
            sc.m_list_item.append(it);
        }
        s.m_settings_scene.m_list_scene.append(sc);
    }

    s.m_settings_alexa.m_use_it = 1;
    for (int i = 0; i < n; ++i) {
        ZT_Settings_Alexa::Device d;
        d.m_str_name = "Licht " + QByteArray::number(i);
        d.m_str_id = QByteArray::number(i + 1);
        ZT_Settings_Alexa::Item it;
        it.m_addr = ZT_Addr(1, 1, i + 1);
        d.m_list_item.append(it);
        s.m_settings_alexa.m_list_device.append(d);
    }

    s.m_settings_sonos.m_use_it = 1;
    for (int i = 0; i < n; ++i) {
        ZT_Settings_Sonos::Command c;
        c.m_trigger = 1;
        c.m_cmd = i % 4;
        // Split for the same reason as in odd_text: the c would otherwise extend the hex escape.
        c.m_str_zone = "K\xc3\xbc" "che";
        c.m_str_data = "radio " + QByteArray::number(i);
        c.m_addr = ZT_Addr(8, 0, i + 1);
        s.m_settings_sonos.m_list_cmd.append(c);
    }

    s.m_settings_dmx.m_use_it = 1;
    for (int i = 0; i < qMin(n, 4); ++i) {
        ZT_DMX_Adapter a;
        a.m_adapter_typ = 1;
        a.m_str_name = "DMX " + QByteArray::number(i);
        a.m_str_guid = guid("dmx", i);
        a.m_str_ip_addr = "10.5.0." + QByteArray::number(i + 1);
        for (int k = 0; k < 3; ++k) {
            ZT_DMX_Channel ch;
            ch.m_channel = k + 1;
            // The adapter index is the middle group, so channel numbers 1 to 3 repeat per adapter
            // while their addresses stay distinct: 9/0/1 and 9/1/1.
            ch.m_addr_db.set_address(9, i, k + 1);
            a.m_list_channel.append(ch);
        }
        s.m_settings_dmx.m_list_adapter.append(a);
    }

    s.m_settings_broadcast.m_use_it = 1;
    s.m_settings_broadcast.m_use_filter_send = 1;
    s.m_settings_broadcast.m_filter_send = 12;

    for (int i = 0; i < qMin(n, 8); ++i) {
        ZT_Settings_Users::User u = ZT_Settings_Users::make_user("nutzer" + QByteArray::number(i));
        s.m_settings_users.m_list_user.append(u);
    }
}

// Adds channels and views in the numbers given. A view refers to channels by address alone, so the
// formulas for both must be changed together.
inline void fill_logger(ZT_Project_Store &s, int channels, int views)
{
    ZT_Settings_Logger &lg = s.m_settings_logger;
    // Also beyond the signed 32-bit range, so it needs an unsigned or wider path through the
    // store.
    lg.m_max_size_db_records = 3000000000u;
    lg.m_max_size_db_days = 90;
    lg.m_live_view_secs = 300;
    for (int i = 0; i < channels; ++i) {
        ZT_Settings_Logger_CH ch;
        ch.m_activ = 1;
        // Spreads channels over middle groups of 200 with sub groups from 1: channel 199 is
        // 10/0/200 and channel 200 is 10/1/1, so no address repeats.
        ch.m_addr = ZT_Addr(10, i / 200, i % 200 + 1);
        ch.m_str_alias = "Kanal " + odd_text(i);
        ch.m_facor = 0.5;
        // Gives every channel its own colour value by counting up from the base. From channel
        // 32768 on, the sum would no longer fit in 24 bits.
        ch.m_line_color_fg = 0xFF8000u + zt_ulong(i);
        lg.m_list_ch.append(ch);
    }
    for (int v = 0; v < views; ++v) {
        ZT_Settings_Logger_View view;
        view.m_str_name = "Ansicht " + odd_text(v);
        view.m_str_guid = guid("view", v);
        // Each view takes the next three addresses of middle group 0, wrapping after 200: view 1
        // gets 4, 5, 6 and view 66 gets 199, 200, 1. With the 3 channels of fill_all, view 0
        // covers all of them and view 1 names addresses without a channel.
        for (int k = 0; k < 3; ++k)
            view.add_address(ZT_Addr(10, 0, (v * 3 + k) % 200 + 1));
        lg.m_list_view.append(view);
    }
}

// Each step writes its own members of the store, and links between them are plain ids and
// addresses, so no step reads the result of an earlier one. Call it once per store, since
// buildings, routes and settings lists are appended to.
inline void fill_all(ZT_Project_Store &s, const Sizes &z = Sizes())
{
    fill_project(s);
    fill_routes(s);
    fill_tree(s, z);
    fill_gui_pages(s, z);
    fill_logic_pages(s, z);
    fill_settings(s, z);
    // 3 channels and 2 views whatever z says; call fill_logger directly for other amounts.
    fill_logger(s, 3, 2);
}

} // namespace fill

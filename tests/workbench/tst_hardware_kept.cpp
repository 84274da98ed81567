// Fields of a newer program version in a hardware page's record (put into
// the project file by another program) stay with their list members when
// the user changes the page (two changes in one visit: remove, add, move,
// edit) and saves: in the file and in the record sent to the controller,
// each at its member's index; a removed member's go with it, a new or
// pasted member has none. One window, logged in to the fake controller,
// for all cases.
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "hardware/controller/zt_hw_settings_sonos.h"
#include "model/zt_msg_ids.h"
#include "hardware/controller/zt_hw_settings_alexa.h"
#include "settings_records/zt_settings_adam.h"
#include "settings_records/zt_settings_alexa.h"
#include "settings_records/zt_settings_clock.h"
#include "settings_records/zt_settings_dmx.h"
#include "settings_records/zt_settings_ixb.h"
#include "settings_records/zt_settings_knx.h"
#include "settings_records/zt_settings_mbus.h"
#include "settings_records/zt_settings_owfs.h"
#include "settings_records/zt_settings_scene.h"
#include "settings_records/zt_settings_sonos.h"
#include "settings_records/zt_settings_users.h"
#include "settings_records/zt_settings_modbus.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "support/unknown_fields.h"
#include "support/user_edits.h"
#include "workbench_test_window.h"

using tt::Fake_Controller;

namespace {

// --- the records ----------------------------------------------------------------

ZT_Modbus_Register reg(int address, const char *name)
{
    // The address and the name are all that tells two registers apart; reg(0, "Energie") called
    // twice gives two that are equal in the known fields.
    ZT_Modbus_Register r;
    r.m_register_address = address;
    r.m_register_anzahl = 1;
    r.m_register_anzahl_variablen = 1;
    r.m_register_name = name;
    r.m_register_function_code = 3;
    r.m_register_datatyp_gen = 9;
    r.m_register_signed = 1;
    return r;
}

// Two nodes of two registers each.
void fill_master(ZT_Project_Store &s)
{
    ZT_Settings_MODBUS_MASTER &r = s.m_settings_modbus_master;
    r.m_use_it = 1;
    // Emptied first, so that the list holds exactly these two nodes whatever the store had before.
    r.m_list_node.clear();
    for (int i = 0; i < 2; ++i) {
        ZT_Modbus_Node n;
        // Node 0 gets id 10 and registers 0 and 2, node 1 gets id 11 and registers 100 and 102. As
        // the members differ, a field that lands at the wrong one shows in the comparison.
        n.m_node_name = "Zähler " + QByteArray::number(i);
        n.m_node_id_mg = 10 + i;
        n.m_node_id_mg_neu = 10 + i;
        n.m_node_tcp_close = 1;
        n.m_list_register = {reg(100 * i, "Energie"), reg(100 * i + 2, "Leistung")};
        r.m_list_node.append(n);
    }
}

ZT_IXB_Module module(int type, const char *comment)
{
    ZT_IXB_Module m;
    m.m_typ = type;
    m.m_str_comment = comment;
    return m;
}

ZT_IXB_Device device(int type, int id, const char *comment, int baudrate, const QVector<ZT_IXB_Module> &modules)
{
    // The order of the arguments is type, id, comment, baud rate, modules: device(0, 2, "Keller",
    // 4, ...) is a device of type 0 with id 2 and rate 4.
    ZT_IXB_Device d;
    d.m_typ = type;
    d.m_id = id;
    d.m_str_comment = comment;
    d.m_comm_baudrate = baudrate;
    d.m_list_io = modules;
    return d;
}

// The CPU and a coupler, two modules each.
void fill_bus(ZT_Project_Store &s)
{
    ZT_Settings_IXB &r = s.m_settings_ixb;
    r.m_use_it = 1;
    r.m_list_device = {device(1, 1, "CPU", 7, {module(2, "Eingänge"), module(4, "Analog")}),
                       device(0, 2, "Keller", 4, {module(2, "Licht"), module(3, "Fühler")})};
}

ZT_Modbus_Node node(const char *name, int id, const QVector<ZT_Modbus_Register> &registers)
{
    // Sets the same node fields as the loop in fill_master, but leaves name, id and registers to
    // the caller, so that it serves the alike nodes and the expected new ones too.
    ZT_Modbus_Node n;
    n.m_node_name = name;
    n.m_node_id_mg = id;
    n.m_node_id_mg_neu = id;
    n.m_node_tcp_close = 1;
    n.m_list_register = registers;
    return n;
}

// Two nodes alike in every known field, two alike registers each.
void fill_master_alike(ZT_Project_Store &s)
{
    ZT_Settings_MODBUS_MASTER &r = s.m_settings_modbus_master;
    r.m_use_it = 1;
    // Since the known fields are equal, comparing contents cannot tell which of the two was
    // removed. Only a page that ties the unknown fields to the member itself passes the cases
    // built on this.
    r.m_list_node = {node("Zähler", 10, {reg(0, "Energie"), reg(0, "Energie")}),
                     node("Zähler", 10, {reg(0, "Energie"), reg(0, "Energie")})};
}

// Five nodes without registers (the file then loses nodes 1 and 3).
void fill_master_five(ZT_Project_Store &s)
{
    ZT_Settings_MODBUS_MASTER &r = s.m_settings_modbus_master;
    r.m_use_it = 1;
    r.m_list_node.clear();
    // The ids run from 10 to 14. The nodes have no registers, so the keys that
    // without_nodes_1_and_3 drops by their ending are the nodes' own.
    for (int i = 0; i < 5; ++i)
        r.m_list_node.append(node("Zähler", 10 + i, {}));
}

// The node "Neues Gerät" makes as the count'th.
ZT_Modbus_Node new_node(int count)
{
    // The id is the node's number counted from 1: with two nodes in the list the added one is
    // new_node(3). No register comes with it.
    ZT_Modbus_Node n = node("Name Gerät", count, {});
    n.m_node_activ = 1;
    return n;
}

ZT_Modbus_Register new_register()
{
    // The saved record is compared field by field, so these values have to be exactly what the
    // page gives a register it adds; a changed default on the page has to be changed here too.
    ZT_Modbus_Register r;
    r.m_register_name = "Name Register";
    r.m_register_activ = 1;
    r.m_register_anzahl = 1;
    r.m_register_anzahl_variablen = 1;
    r.m_register_function_code = 1;
    r.m_register_factor = 1.0;
    r.m_register_datatyp_reg = 0;
    r.m_register_datatyp_gen = 17;
    r.m_register_nur_aenderung = 1;
    r.m_register_read_time = 0;
    return r;
}

// The CPU and two couplers alike in every known field.
void fill_bus_alike(ZT_Project_Store &s)
{
    ZT_Settings_IXB &r = s.m_settings_ixb;
    r.m_use_it = 1;
    // Only the couplers are alike. The CPU in front of them shifts their indexes to 1 and 2, which
    // the keys of the unknown fields follow.
    r.m_list_device = {device(1, 1, "CPU", 7, {module(2, "Eingänge")}),
                       device(0, 2, "Keller", 4, {module(2, "Licht")}),
                       device(0, 2, "Keller", 4, {module(2, "Licht")})};
}

// What the page adds from "Digital" / "ZT-XM02".
ZT_IXB_Module new_module()
{
    // The comment of the added module is the menu text of k_new_module without the part "ZT-XM02:
    // ".
    return module(2, "16xIn digital 24V");
}

ZT_DMX_Channel channel(int number, int ug)
{
    ZT_DMX_Channel c;
    c.m_init_on_start = 1;
    c.m_channel = number;
    c.m_addr_db.set_address(ZT_Addr(1, 1, ug));
    return c;
}

ZT_DMX_Adapter adapter(const char *name, const char *guid, int ug)
{
    // Both channels get group addresses in a row: adapter("Foyer", ..., 5) has channel 0 at 1/1/5
    // and channel 1 at 1/1/6.
    ZT_DMX_Adapter a;
    a.m_str_name = name;
    a.m_str_serial_param = "1;;9;1;0;0";
    a.m_str_guid = guid;
    a.m_list_channel = {channel(0, ug), channel(1, ug + 1)};
    return a;
}

void fill_dmx(ZT_Project_Store &s)
{
    s.m_settings_dmx.m_use_it = 1;
    s.m_settings_dmx.m_list_adapter = {adapter("Saal", "{00000000-0000-4000-8000-0000000000d1}", 1),
                                       adapter("Foyer", "{00000000-0000-4000-8000-0000000000d2}", 5)};
}

void fill_dmx_alike(ZT_Project_Store &s)
{
    s.m_settings_dmx.m_use_it = 1;
    // One adapter put in twice, so that even the GUIDs are equal and cannot serve to tell the two
    // apart.
    const ZT_DMX_Adapter a = adapter("Saal", "{00000000-0000-4000-8000-0000000000d1}", 1);
    s.m_settings_dmx.m_list_adapter = {a, a};
}

ZT_KNX_Interface knx(const char *name, const char *ip, int port)
{
    ZT_KNX_Interface i;
    i.m_str_name = name;
    i.m_str_ip_addr = ip;
    i.m_port = port;
    return i;
}

// Over an IP gateway: the interface list is open.
void knx_over_ip(ZT_Settings_KNX &r)
{
    // Shared by both KNX fills, so that they differ only in the interfaces. The cases work on the
    // interface list and need it to be usable.
    r.m_use_it = 1;
    r.m_comm_port_typ = 3;
    r.m_use_knx_onboard = 0;
}

void fill_knx(ZT_Project_Store &s)
{
    knx_over_ip(s.m_settings_knx);
    s.m_settings_knx.m_list_ip = {knx("Haus", "192.168.1.10", 3671), knx("Garage", "192.168.1.11", 3672)};
}

void fill_knx_alike(ZT_Project_Store &s)
{
    knx_over_ip(s.m_settings_knx);
    // Equal in name, address and port; only the position tells them apart.
    s.m_settings_knx.m_list_ip = {knx("Haus", "192.168.1.10", 3671), knx("Haus", "192.168.1.10", 3671)};
}

ZT_MBus_Meter meter(const char *name, int n)
{
    // n goes into two fields, as the text m_id and as the number m_ug: meter("Wärme", 2) has the
    // id "2" and m_ug 2.
    ZT_MBus_Meter m;
    m.m_str_name = name;
    m.m_id = QByteArray::number(n);
    m.m_ug = n;
    m.m_str_com_param = "0;com3;4;1;1;0;";
    return m;
}

void fill_mbus(ZT_Project_Store &s)
{
    s.m_settings_mbus.m_use_it = 1;
    s.m_settings_mbus.m_list_meter = {meter("Wasser", 1), meter("Wärme", 2)};
}

void fill_mbus_alike(ZT_Project_Store &s)
{
    s.m_settings_mbus.m_use_it = 1;
    s.m_settings_mbus.m_list_meter = {meter("Wasser", 1), meter("Wasser", 1)};
}

// What "add" makes as the n'th meter.
ZT_MBus_Meter new_meter(int n)
{
    // n is the number of meters already there. With two meters the new one is "Slave: 2" with id
    // "2"; after one of the two was removed it is "Slave: 1". The connection parameters are those
    // that meter() gives the filled ones.
    ZT_MBus_Meter m = meter("", n);
    m.m_str_name = "Slave: " + QByteArray::number(n);
    return m;
}

ZT_Modbus_Slave_Entry entry(int address, int ug)
{
    // The second argument is the last part of the group address: entry(1, 4) is register 1 at
    // 1/2/4.
    ZT_Modbus_Slave_Entry e;
    e.m_addr = address;
    e.m_function_code = 3;
    e.m_addr_db.set_address(ZT_Addr(1, 2, ug));
    return e;
}

void fill_slave(ZT_Project_Store &s)
{
    s.m_settings_modbus_slave.m_use_it = 1;
    s.m_settings_modbus_slave.m_list_entry = {entry(0, 3), entry(1, 4)};
}

void fill_slave_alike(ZT_Project_Store &s)
{
    s.m_settings_modbus_slave.m_use_it = 1;
    s.m_settings_modbus_slave.m_list_entry = {entry(0, 3), entry(0, 3)};
}

// What "add" makes as the n'th entry.
ZT_Modbus_Slave_Entry new_entry(int n)
{
    // Here n counts the new entry too: with two entries there it is new_entry(3), after a removal
    // new_entry(2). The register takes that number.
    ZT_Modbus_Slave_Entry e = entry(n, 0);
    // Replaces the 1/2/0 that entry() has set, as an added row has no group address yet.
    e.m_addr_db.set_address(ZT_Addr());
    return e;
}

ZT_OWFS_Device wire(int type, int id, const char *serial, const char *name)
{
    // The offset is the same for each device, and its key is the one after which the cases put the
    // unknown field.
    ZT_OWFS_Device d;
    d.m_typ_mg = type;
    d.m_id_ug = id;
    d.m_str_serial = serial;
    d.m_str_name = name;
    d.m_offset = 0.5;
    return d;
}

void fill_owfs(ZT_Project_Store &s)
{
    s.m_settings_owfs.m_use_it = 1;
    s.m_settings_owfs.m_list_device = {wire(10, 1, "10.A1", "Keller"), wire(28, 2, "28.B2", "Dach")};
}

void fill_owfs_alike(ZT_Project_Store &s)
{
    s.m_settings_owfs.m_use_it = 1;
    s.m_settings_owfs.m_list_device = {wire(10, 1, "10.A1", "Keller"), wire(10, 1, "10.A1", "Keller")};
}

ZT_ADAM_Module dcon(int id, const char *name, const char *guid)
{
    // The type is fixed, so the filled modules and the one added from the menu share it.
    ZT_ADAM_Module m;
    m.m_typ = 402;
    m.m_id = id;
    m.m_str_name = name;
    m.m_str_guid = guid;
    return m;
}

void fill_adam(ZT_Project_Store &s)
{
    s.m_settings_adam.m_use_it = 1;
    s.m_settings_adam.m_list_module = {dcon(1, "Licht", "{00000000-0000-4000-8000-0000000000a1}"),
                                       dcon(2, "Tor", "{00000000-0000-4000-8000-0000000000a2}")};
}

void fill_adam_alike(ZT_Project_Store &s)
{
    s.m_settings_adam.m_use_it = 1;
    // The same module twice, GUID included.
    const ZT_ADAM_Module m = dcon(1, "Licht", "{00000000-0000-4000-8000-0000000000a1}");
    s.m_settings_adam.m_list_module = {m, m};
}

// What "ZT-xx" / "ZT_DX2" makes with the next id.
ZT_ADAM_Module new_dcon(int id)
{
    // The id is the next one: 3 after two modules, 2 after one was removed. The GUID stays empty
    // here, because the page makes a random one; the case's fresh function copies it from the
    // saved record.
    return dcon(id, "Digitalmodul, 22 Ein- Ausgänge, 24V", "");
}

using Clock = ZT_Settings_Clock::Clock;
using Timer = ZT_Settings_Clock::Timer;

Timer timer(const char *name, int hour)
{
    Timer t;
    t.m_str_name = name;
    t.m_hour = hour;
    t.m_month = 1;
    t.m_day = 1;
    // By reference, so that the loop sets the array of the timer and not copies of its elements.
    for (bool &d : t.m_fwekday)
        d = true;
    return t;
}

Clock clock(const char *name, const char *guid, int ug)
{
    Clock c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_addr_db_write = ZT_Addr(1, 3, ug);
    // Each clock brings the same two switching times, so two timers can be equal in different
    // clocks; the unknown fields then show which clock a timer belongs to.
    c.m_list_timer = {timer("Morgen", 6), timer("Abend", 18)};
    return c;
}

void fill_clocks(ZT_Project_Store &s)
{
    ZT_Settings_Clock &r = s.m_settings_clock;
    r.m_use_it = 1;
    r.m_list_clock = {clock("Flur", "{00000000-0000-4000-8000-0000000000c1}", 1),
                      clock("Garten", "{00000000-0000-4000-8000-0000000000c2}", 2)};
}

void fill_clocks_alike(ZT_Project_Store &s)
{
    ZT_Settings_Clock &r = s.m_settings_clock;
    r.m_use_it = 1;
    // The copy takes the GUID and both switching times with it, so nothing known tells the two
    // clocks apart.
    const Clock c = clock("Flur", "{00000000-0000-4000-8000-0000000000c1}", 1);
    r.m_list_clock = {c, c};
}

// A new switching time's date and time are the moment it was made.
void take_time(Timer &expected, const Timer &saved)
{
    // These five fields are thereby left out of the comparison. The name, the weekdays and the
    // other fields of the new switching time are still compared.
    expected.m_year = saved.m_year;
    expected.m_month = saved.m_month;
    expected.m_day = saved.m_day;
    expected.m_hour = saved.m_hour;
    expected.m_minute = saved.m_minute;
}

Timer new_timer()
{
    // The hour, month and day set by timer() do not last: take_time overwrites them with the saved
    // ones before the comparison.
    Timer t = timer("Name Schaltzeit", 0);
    return t;
}

QVector<Clock> &clocks(ZT_Project_Store &s)
{
    // A reference, so that the cases change the list in the record itself.
    return s.m_settings_clock.m_list_clock;
}

ZT_Settings_Users::User user(const char *name, const char *password)
{
    ZT_Settings_Users::User u;
    u.m_str_name = name;
    // The record holds the hash as hex text and not the password. The add cases type "drei" at the
    // prompt and expect the same text as user("carl", "drei") makes here.
    u.m_str_passwd_md5 = QCryptographicHash::hash(password, QCryptographicHash::Md5).toHex();
    return u;
}

void fill_users(ZT_Project_Store &s)
{
    s.m_settings_users.m_list_user = {user("anna", "eins"), user("bert", "zwei")};
}

void fill_users_alike(ZT_Project_Store &s)
{
    // Name and password are both equal, so the hashes are too.
    s.m_settings_users.m_list_user = {user("anna", "eins"), user("anna", "eins")};
}

QVector<ZT_Settings_Users::User> &users(ZT_Project_Store &s)
{
    return s.m_settings_users.m_list_user;
}

ZT_Settings_Sonos::Command sonos(const char *zone, int ug)
{
    ZT_Settings_Sonos::Command c;
    c.m_str_zone = zone;
    // The zone is text and the group address follows from ug: sonos("Kueche", 2) is at 1/4/2.
    c.m_addr = ZT_Addr(1, 4, ug);
    return c;
}

void fill_sonos(ZT_Project_Store &s)
{
    s.m_settings_sonos.m_use_it = 1;
    s.m_settings_sonos.m_list_cmd = {sonos("Bad", 1), sonos("Kueche", 2)};
}

ZT_Settings_Scene::Item scene_item(int ug, double value)
{
    ZT_Settings_Scene::Item it;
    it.m_addr = ZT_Addr(1, 2, ug);
    it.m_value = value;
    return it;
}

void fill_scenes(ZT_Project_Store &s)
{
    // The scene items below use 1/2/3, 1/2/4 and 1/2/5, so the address tree gets these, with their
    // main and middle group entered first.
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoss"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "Flur"));
    s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Licht Küche", 9));
    s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 4, "Licht Flur", 9));
    s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 5, "Rollo Wohnen", 9));
    ZT_Settings_Scene::Scene morning;
    morning.m_str_name = "Morgen";
    morning.m_str_guid = "{s1}";
    // Morgen has two items with the values 1 and 2, Abend one with the value 3. After a paste into
    // Abend the copy is therefore its item 1.
    morning.m_list_item = {scene_item(3, 1), scene_item(4, 2)};
    ZT_Settings_Scene::Scene evening;
    evening.m_str_name = "Abend";
    evening.m_str_guid = "{s2}";
    evening.m_list_item = {scene_item(5, 3)};
    s.m_settings_scene.m_use_it = 1;
    s.m_settings_scene.m_list_scene = {morning, evening};
}

ZT_Settings_Alexa::Device alexa(const char *name, const char *id, std::initializer_list<int> ugs)
{
    ZT_Settings_Alexa::Device d;
    d.m_str_name = name;
    d.m_str_id = id;
    // One item for each number, in the given order: {3, 4} gives the addresses 1/2/3 and 1/2/4 as
    // items 0 and 1.
    for (int ug : ugs) {
        ZT_Settings_Alexa::Item it;
        it.m_addr = ZT_Addr(1, 2, ug);
        d.m_list_item.append(it);
    }
    return d;
}

void fill_alexa(ZT_Project_Store &s)
{
    s.m_settings_alexa.m_use_it = 1;
    s.m_settings_alexa.m_list_device = {alexa("Licht", "1", {3, 4}), alexa("Rollo", "2", {5})};
}

// --- what the user does ---------------------------------------------------------

using Boxes = ot::Box_Watcher;

QTreeWidget *tree_of(QWidget *page)
{
    // Found by type, so the helpers below work on a page whatever its tree is called; they rely on
    // this being the tree that the case means.
    return page->findChild<QTreeWidget *>();
}

// Remove clicked, its question answered Yes.
void remove_asked(QWidget *page, Boxes &boxes, const char *button = "m_toolButton_remove")
{
    // The answer is queued before the click, because the question opens while the click is being
    // handled. For pages that remove without asking, the cases use click_button alone: an answer
    // left over fails the test.
    boxes.answers << QMessageBox::Yes;
    click_button(page, button);
}

// The tool button's menu, and submenu, answered.
void add_from_menu(QWidget *page, Boxes &boxes, const char *button, const QStringList &choices)
{
    // One text for each menu level, outer level first. Like the answers, the choices have to be
    // there before the click opens the menu.
    boxes.menu_choices << choices;
    click_button(page, button);
}

void key(QWidget *page, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
{
    // Sent to the tree, which handles copy and paste of rows. With the default modifier Qt::Key_C
    // is Ctrl+C.
    QTest::keyClick(tree_of(page), k, m);
}

// A cell of the row edited in place (F2).
void edit_cell(QWidget *page, int row, int column, const char *text)
{
    // Only top-level rows are reached. A cell without an editor gives a warning that names the
    // row; the case then fails where the records are compared.
    QTreeWidget *t = tree_of(page);
    if (!tt::edit_cell(t, t->topLevelItem(row), column, QString::fromUtf8(text)))
        qWarning("no cell editor in row %d", row);
}

// The field shown in a cell of the row typed over and left with Tab.
void type_in_cell(QWidget *page, int row, int column, const char *text)
{
    QTreeWidget *t = tree_of(page);
    // The row may be missing after a removal that did not work; the widget is then null and no Tab
    // is sent to it.
    QWidget *w = t->topLevelItem(row) ? t->itemWidget(t->topLevelItem(row), column) : nullptr;
    tt::type_over(w, QString::fromUtf8(text));
    if (w)
        QTest::keyClick(w, Qt::Key_Tab);
}

// "add" clicked, the name and password prompts answered.
void add_user(QWidget *page, Boxes &boxes)
{
    // The prompts take their answers in this order: the name first, then the password.
    boxes.prompt_answers << QStringLiteral("carl") << QStringLiteral("drei");
    click_button(page, "m_toolButton_add");
}

const QStringList k_new_node = {QStringLiteral("Neues Gerät")};
// Two texts for two levels: the submenu "Digital", then the module in it. They have to match the
// menu's texts as shown.
const QStringList k_new_module = {QStringLiteral("Digital"), QStringLiteral("ZT-XM02: 16xIn digital 24V")};
const QStringList k_new_coupler = {QStringLiteral("ZT-XM00: Busankoppler")};
const QStringList k_new_dcon = {QStringLiteral("ZT-xx"), QStringLiteral("ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V")};

// --- the cases ----------------------------------------------------------------

using Fields = std::vector<tt::Unknown_Field>;
using Store_Edit = void (*)(ZT_Project_Store &s);

// A case says the same change twice: act does it on the page, edited does it on a record filled
// the same way. What the page saves has to equal the edited record with the fields of kept added,
// both in the file and in the message.
struct Kept_Case {
    const char *name;
    const char *entry; // the hardware tree's entry of the page
    // Gives the three things by which the test handles any record alike: its table in the project
    // file, its member in the store and the id of its message to the controller.
    const ZT_Settings_Info &(*info)();
    Store_Edit fill;
    // Each one names a known key, the unknown key placed after it and its value. A number at the
    // end picks the occurrence for keys that stand in the record more than once, counted from 0.
    Fields unknown;                              // put into the file's record
    // Has to use up the answers, menu choices and prompts it queues; the test compares the queues
    // with empty ones afterwards.
    void (*act)(QWidget *page, Boxes &boxes);    // the user's changes in one visit
    // Works on indexes, so its steps have to follow the order of the page's steps: after
    // removeFirst() the former member 1 is member 0.
    Store_Edit edited;                           // the same changes on the record
    Fields kept;                                 // the unknown fields afterwards, at their members' keys
    // A new member's random fields (a GUID) taken from the saved record.
    void (*fresh)(ZT_Project_Store &expected, const ZT_Project_Store &saved) = nullptr;
    // Runs after the unknown fields were put in, so it can take some of them out again together
    // with their members.
    QByteArray (*file)(const QByteArray &text) = nullptr; // the file's record changed further
};

// In the record, in each node, in registers 0 and 1 of node 0 and in
// register 1 of node 1.
const Fields k_master_unknown = {
    {"m_sleeptime", "m_zz_master", "1"},
    {"m_node_tcp_close_0", "m_node_unit_0", "2"},
    {"m_node_tcp_close_1", "m_node_unit_1", "3"},
    {"node__0m_register_read_time_0", "node__0m_register_unit_0", "4"},
    {"node__0m_register_read_time_1", "node__0m_register_unit_1", "5"},
    {"node__1m_register_read_time_1", "node__1m_register_unit_1", "6"},
};

// Each value occurs once, so it tells whose field survived. Registers 0 and 1 of node 1 have c and
// d, while those of node 0 have none: a mix-up of the alike nodes shows at once.
const Fields k_master_alike_unknown = {
    {"m_node_tcp_close_0", "m_node_unit_0", "a"},
    {"m_node_tcp_close_1", "m_node_unit_1", "b"},
    {"node__1m_register_read_time_0", "node__1m_register_unit_0", "c"},
    {"node__1m_register_read_time_1", "node__1m_register_unit_1", "d"},
};

// Module keys carry no device index: the first module's unknown key stands
// in both devices.
const Fields k_bus_unknown = {
    {"m_bus_sleeptime", "m_zz_bus", "1"},
    {"m_priority_1", "m_str_serial_1", "2"},
    {"io__0m_str_options", "io__0m_serial", "3", 0},
    {"io__0m_str_options", "io__0m_serial", "4", 1},
    {"io__1m_str_options", "io__1m_serial", "5", 1},
};

// The last number is 2 because the key io__0m_str_options stands once in each of the three
// devices; c belongs to the module of the second coupler.
const Fields k_bus_alike_unknown = {
    {"m_priority_1", "m_str_serial_1", "a"},
    {"m_priority_2", "m_str_serial_2", "b"},
    {"io__0m_str_options", "io__0m_serial", "c", 2},
};

// Adapter 0 has a field at channel 1 and adapter 1 at channel 0. With this uneven layout a field
// that stays at its old index after a move or removal is noticed.
const Fields k_dmx_unknown = {
    {"m_use_it", "m_zz_dmx", "1"},
    {"dmx_0_m_ip_receive", "dmx_0_m_zz", "2"},
    {"dmx_1_m_ip_receive", "dmx_1_m_zz", "3"},
    {"dmx_0_item_1_m_addr", "dmx_0_item_1_m_zz", "4"},
    {"dmx_1_item_0_m_addr", "dmx_1_item_0_m_zz", "5"},
};

// Both adapters have a field, but only the second one has one at a channel, so c shows whether the
// right adapter's channels were kept.
const Fields k_dmx_alike_unknown = {
    {"dmx_0_m_ip_receive", "dmx_0_m_zz", "a"},
    {"dmx_1_m_ip_receive", "dmx_1_m_zz", "b"},
    {"dmx_1_item_0_m_addr", "dmx_1_item_0_m_zz", "c"},
};

// The first number in a key is the clock, the one after tm the switching time. Switching time 0 of
// clock 0 has no field, so one that turns up there has come from somewhere else.
const Fields k_clock_unknown = {
    {"m_str_groups", "m_zz_clock", "1"},
    {"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "2"},
    {"clock__1_m_addr_db_lock_invert_", "clock__1_m_zz", "3"},
    {"clock__0__tm__1_m_value", "clock__0__tm__1_m_zz", "4"},
    {"clock__1__tm__0_m_value", "clock__1__tm__0_m_zz", "5"},
    {"clock__1__tm__1_m_value", "clock__1__tm__1_m_zz", "6"},
};

// Only the second clock has a field at a switching time, c at index 1; it has to follow that clock
// to index 0.
const Fields k_clock_alike_unknown = {
    {"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "a"},
    {"clock__1_m_addr_db_lock_invert_", "clock__1_m_zz", "b"},
    {"clock__1__tm__1_m_value", "clock__1__tm__1_m_zz", "c"},
};

// Flat lists: one in the record, one in each member after its key k.
Fields flat_unknown(const char *record_after, const char *k, const char *a = "2", const char *b = "3")
{
    // The keys are put together at run time and handed on as plain pointers, so their bytes are
    // held here until the program ends. The pointers outlast a growing vector too: a moved
    // QByteArray keeps its data block.
    static std::vector<QByteArray> keep;
    const auto held = [](const QByteArray &t) { return keep.emplace_back(t).constData(); };
    // With k "m_offset" member 0 gets m_zz_offset_0 after m_offset_0. replace() changes each "m_",
    // so "m_modules.m_str_name" becomes "m_zz_modules.m_zz_str_name".
    return {{record_after, "m_zz_record", "1"},
            {held(QByteArray(k) + "_0"), held(QByteArray(k).replace("m_", "m_zz_") + "_0"), a},
            {held(QByteArray(k) + "_1"), held(QByteArray(k).replace("m_", "m_zz_") + "_1"), b}};
}

// The flat list's fields after member 0 was removed: member 1's at index 0.
Fields flat_first_gone(const char *record_after, const char *k, const char *b = "3")
{
    // Both members get the value b, then the last one is dropped: what is left is the record's "1"
    // and "3" at index 0, the value that member 1 had at index 1 before.
    Fields f = flat_unknown(record_after, k, b, b);
    f.pop_back();
    return f;
}

// ... after member 1 was removed (or replaced).
Fields flat_second_gone(const char *record_after, const char *k)
{
    // Leaves the record's "1" and member 0's "2". A new member that takes index 1 must not inherit
    // the "3".
    Fields f = flat_unknown(record_after, k);
    f.pop_back();
    return f;
}

// Member 1's fields at index 0 and member 0's at index 1.
Fields flat_swapped(const char *record_after, const char *k)
{
    // The default values the other way round: "3" at index 0 and "2" at index 1.
    return flat_unknown(record_after, k, "3", "2");
}

// Nodes 1 and 3 left out of the file: node 0 is the list.
QByteArray without_nodes_1_and_3(const QByteArray &text)
{
    // The record is a row of fields, each closed by \x03, with \x02 between key and value. Nodes 2
    // and 4 stay in the text with their unknown fields, but behind the gap at index 1 they are no
    // longer part of the list.
    QByteArray out;
    for (const QByteArray &field : text.split('\x03')) {
        const QByteArray key = field.left(field.indexOf('\x02'));
        // The split leaves an empty piece after the last \x03; it is skipped, so that no empty
        // field is added to the text.
        if (!field.isEmpty() && !key.endsWith("_1") && !key.endsWith("_3"))
            out += field + '\x03';
    }
    return out;
}

ZT_Settings_MODBUS_MASTER &master(ZT_Project_Store &s)
{
    // By reference, for the same reason as clocks() and users(): the cases edit the store's own
    // record.
    return s.m_settings_modbus_master;
}

// In the record, in both scenes and in each scene's first item.
const Fields k_scene_unknown = {{"m_addr_num_save", "m_zz_scene", "1"},
                                {"scene_0_m_str_guid", "scene_0_m_zz", "2"},
                                {"scene_0_item_0_m_value", "scene_0_item_0_m_zz", "3"},
                                {"scene_1_m_str_guid", "scene_1_m_zz", "4"},
                                {"scene_1_item_0_m_value", "scene_1_item_0_m_zz", "5"}};

// In the record, in both devices and in Licht's second address.
const Fields k_alexa_unknown = {{"m_use_it", "m_zz_alexa", "1"},
                                {"alexa_0_m_str_id", "alexa_0_m_zz", "2"},
                                {"alexa_0_item_1_m_addr", "alexa_0_item_1_m_zz", "3"},
                                {"alexa_1_m_str_id", "alexa_1_m_zz", "4"}};

// The rows share one window and one login, so each runs on a project file of its own, named by its
// index. The field lists copied into the rows have to be defined above, as objects of a source
// file are initialised in the order of their definition.
const Kept_Case k_cases[] = {
    // Modbus master: nodes and their registers.
    {"Modbus master: address of register 1 of node 0 typed", "Modbus Master", &ZT_Settings_MODBUS_MASTER::info,
     fill_master, k_master_unknown,
     [](QWidget *p, Boxes &) {
         // The numbers are the path in the tree: {0, 1} is the second child of the first top-level
         // row, here register 1 of node 0.
         click_row(p, {0, 1});
         type_into(p, "m_spinBox_register_address", QStringLiteral("4711"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) { master(s).m_list_node[0].m_list_register[1].m_register_address = 4711; },
     k_master_unknown},
    {"Modbus master: node 0 removed, register 0 of the next typed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &b) {
         // After the removal the former node 1 stands in row 0, so the second click, {0, 0},
         // reaches its register 0. Its fields move along: "3" from index 1 to 0, "6" from node__1
         // to node__0. The fields 2, 4 and 5 go with the removed node.
         click_row(p, {0});
         remove_asked(p, b);
         click_row(p, {0, 0});
         type_into(p, "m_spinBox_register_address", QStringLiteral("4711"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node.removeFirst();
         master(s).m_list_node[0].m_list_register[0].m_register_address = 4711;
     },
     {{"m_sleeptime", "m_zz_master", "1"},
      {"m_node_tcp_close_0", "m_node_unit_0", "3"},
      {"node__0m_register_read_time_1", "node__0m_register_unit_1", "6"}}},
    {"Modbus master: register 0 of node 0 removed, node 1 renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &b) {
         // Only the registers of node 0 move up: "5" goes from register 1 to register 0 and "4"
         // disappears. Node 1 is renamed so that a change at another member has to leave the moved
         // fields alone.
         click_row(p, {0, 0});
         remove_asked(p, b);
         click_row(p, {1});
         type_into(p, "m_lineEdit_node_name", QStringLiteral("Pumpe"));
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node[0].m_list_register.removeFirst();
         master(s).m_list_node[1].m_node_name = "Pumpe";
     },
     {{"m_sleeptime", "m_zz_master", "1"},
      {"m_node_tcp_close_0", "m_node_unit_0", "2"},
      {"m_node_tcp_close_1", "m_node_unit_1", "3"},
      {"node__0m_register_read_time_0", "node__0m_register_unit_0", "5"},
      {"node__1m_register_read_time_1", "node__1m_register_unit_1", "6"}}},
    {"Modbus master: node added, register 1 of node 1 renamed", "Modbus Master", &ZT_Settings_MODBUS_MASTER::info,
     fill_master, k_master_unknown,
     [](QWidget *p, Boxes &b) {
         // The new node goes to the end, so no index changes and the unknown fields stay where
         // they were; the new node has none.
         add_from_menu(p, b, "m_toolButton_add_unit", k_new_node);
         click_row(p, {1, 1});
         type_into(p, "m_lineEdit_register_name", QStringLiteral("Vorlauf"));
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node.append(new_node(3));
         master(s).m_list_node[1].m_list_register[1].m_register_name = "Vorlauf";
     },
     k_master_unknown},
    {"Modbus master: register 1 of node 0 pasted into node 1, the original renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &) {
         // The original is renamed after the paste, so the copy has to keep the old name
         // "Leistung" and must not take the field "5" along.
         click_row(p, {0, 1});
         key(p, Qt::Key_C);
         click_row(p, {1});
         key(p, Qt::Key_V);
         click_row(p, {0, 1});
         type_into(p, "m_lineEdit_register_name", QStringLiteral("Vorlauf"));
     },
     [](ZT_Project_Store &s) {
         // Copied before the rename in the next line; the other way round the expected copy would
         // be called "Vorlauf".
         master(s).m_list_node[1].m_list_register.append(master(s).m_list_node[0].m_list_register[1]);
         master(s).m_list_node[0].m_list_register[1].m_register_name = "Vorlauf";
     },
     k_master_unknown},
    {"Modbus master: register added to node 0, register 1 of node 1 renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &) {
         click_row(p, {0, 1});
         // Register 1 of node 0 is selected, which tells the page the node; the new register
         // becomes number 2 there.
         click_button(p, "m_toolButton_add_address");
         click_row(p, {1, 1});
         type_into(p, "m_lineEdit_register_name", QStringLiteral("Vorlauf"));
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node[0].m_list_register.append(new_register());
         master(s).m_list_node[1].m_list_register[1].m_register_name = "Vorlauf";
     },
     k_master_unknown},
    {"Modbus master: register 1 of node 1 removed, a register added there", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &b) {
         // The new register takes index 1 of node 1, where "6" belonged to the removed one. The
         // expected list is therefore the full one without its last field, so "6" has to stay the
         // last in k_master_unknown.
         click_row(p, {1, 1});
         remove_asked(p, b);
         click_row(p, {1, 0});
         click_button(p, "m_toolButton_add_address");
     },
     [](ZT_Project_Store &s) { master(s).m_list_node[1].m_list_register[1] = new_register(); },
     {k_master_unknown.begin(), k_master_unknown.end() - 1}},
    {"Modbus master: node 1 moved up, register 1 of node 1 renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &) {
         // After the move {1, 1} is register 1 of the former node 0. The fields of a node move
         // with it, those of its registers included: "6" is then under node__0, "4" and "5" under
         // node__1.
         click_row(p, {1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1, 1});
         type_into(p, "m_lineEdit_register_name", QStringLiteral("Vorlauf"));
     },
     [](ZT_Project_Store &s) {
         // Swapped first, so that index 1 in the next line means the same node as the click after
         // the move.
         std::swap(master(s).m_list_node[0], master(s).m_list_node[1]);
         master(s).m_list_node[1].m_list_register[1].m_register_name = "Vorlauf";
     },
     {{"m_sleeptime", "m_zz_master", "1"},
      {"m_node_tcp_close_0", "m_node_unit_0", "3"},
      {"m_node_tcp_close_1", "m_node_unit_1", "2"},
      {"node__0m_register_read_time_1", "node__0m_register_unit_1", "6"},
      {"node__1m_register_read_time_0", "node__1m_register_unit_0", "4"},
      {"node__1m_register_read_time_1", "node__1m_register_unit_1", "5"}}},
    {"Modbus master: register 1 of node 0 moved up, node 1 renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master, k_master_unknown,
     [](QWidget *p, Boxes &) {
         // A move inside one node: "4" and "5" change places, while the fields of the nodes
         // themselves and of node 1's register stay.
         click_row(p, {0, 1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1});
         type_into(p, "m_lineEdit_node_name", QStringLiteral("Pumpe"));
     },
     [](ZT_Project_Store &s) {
         std::swap(master(s).m_list_node[0].m_list_register[0], master(s).m_list_node[0].m_list_register[1]);
         master(s).m_list_node[1].m_node_name = "Pumpe";
     },
     {{"m_sleeptime", "m_zz_master", "1"},
      {"m_node_tcp_close_0", "m_node_unit_0", "2"},
      {"m_node_tcp_close_1", "m_node_unit_1", "3"},
      {"node__0m_register_read_time_0", "node__0m_register_unit_0", "5"},
      {"node__0m_register_read_time_1", "node__0m_register_unit_1", "4"},
      {"node__1m_register_read_time_1", "node__1m_register_unit_1", "6"}}},
    {"Modbus master: two alike nodes, the first removed, sleep time typed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master_alike, k_master_alike_unknown,
     [](QWidget *p, Boxes &b) {
         // The remaining node looks just like the removed one. The values tell them apart: b, c
         // and d have to be there and a must be gone.
         click_row(p, {0});
         remove_asked(p, b);
         type_into(p, "m_spinBox_sleep_time", QStringLiteral("77"));
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node.removeFirst();
         master(s).m_sleeptime = 77;
     },
     {{"m_node_tcp_close_0", "m_node_unit_0", "b"},
      {"node__0m_register_read_time_0", "node__0m_register_unit_0", "c"},
      {"node__0m_register_read_time_1", "node__0m_register_unit_1", "d"}}},
    {"Modbus master: two alike registers, the first removed, node 0 renamed", "Modbus Master",
     &ZT_Settings_MODBUS_MASTER::info, fill_master_alike, k_master_alike_unknown,
     [](QWidget *p, Boxes &b) {
         // The register left in node 1 is the one with d, now at index 0; with c there the page
         // would have dropped the fields of the wrong register.
         click_row(p, {1, 0});
         remove_asked(p, b);
         click_row(p, {0});
         type_into(p, "m_lineEdit_node_name", QStringLiteral("Pumpe"));
     },
     [](ZT_Project_Store &s) {
         master(s).m_list_node[1].m_list_register.removeFirst();
         master(s).m_list_node[0].m_node_name = "Pumpe";
     },
     {{"m_node_tcp_close_0", "m_node_unit_0", "a"},
      {"m_node_tcp_close_1", "m_node_unit_1", "b"},
      {"node__1m_register_read_time_0", "node__1m_register_unit_0", "d"}}},
    {"Modbus master: nodes 0, 2, 4 in the file, two nodes added", "Modbus Master", &ZT_Settings_MODBUS_MASTER::info,
     fill_master_five,
     {{"m_sleeptime", "m_zz_master", "1"},
      {"m_node_tcp_close_2", "m_node_unit_2", "x"},
      {"m_node_tcp_close_4", "m_node_unit_4", "y"}},
     [](QWidget *p, Boxes &b) {
         // The file names nodes 0, 2 and 4, and the gap ends the list after node 0. The new nodes
         // take the indexes 1 and 2, and the one at 2 must not pick up the "x" that the file holds
         // for its old node 2.
         add_from_menu(p, b, "m_toolButton_add_unit", k_new_node);
         add_from_menu(p, b, "m_toolButton_add_unit", k_new_node);
     },
     [](ZT_Project_Store &s) {
         // Only node 0 was read, so the five filled nodes shrink to one. The ids of the new nodes
         // go on from there with 2 and 3.
         master(s).m_list_node.resize(1);
         master(s).m_list_node << new_node(2) << new_node(3);
     },
     {{"m_sleeptime", "m_zz_master", "1"}}, nullptr, without_nodes_1_and_3},

    // I/O bus: devices and their modules.
    {"I/O bus: comment of module 0 of the coupler typed", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &) {
         // The key io__0m_serial stands in both devices. Editing the coupler's module must leave
         // "3" in the first occurrence and "4" in the second.
         click_row(p, {1, 0});
         type_into(p, "m_lineEdit_io_comment", QStringLiteral("Treppe"));
     },
     [](ZT_Project_Store &s) { s.m_settings_ixb.m_list_device[1].m_list_io[0].m_str_comment = "Treppe"; },
     k_bus_unknown},
    {"I/O bus: CPU removed, module 0 of the coupler commented", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &) {
         // The coupler becomes device 0, so its module keys are now the first occurrence: "4" and
         // "5" change from 1 to 0. This page removes without a question, so no answer is queued.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 0});
         type_into(p, "m_lineEdit_io_comment", QStringLiteral("Treppe"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_ixb.m_list_device.removeFirst();
         s.m_settings_ixb.m_list_device[0].m_list_io[0].m_str_comment = "Treppe";
     },
     {{"m_bus_sleeptime", "m_zz_bus", "1"},
      {"m_priority_0", "m_str_serial_0", "2"},
      {"io__0m_str_options", "io__0m_serial", "4", 0},
      {"io__1m_str_options", "io__1m_serial", "5", 0}}},
    {"I/O bus: module added to the CPU, coupler commented", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &b) {
         // The CPU's row is selected, so the module goes there as its third. Keys with io__0 and
         // io__1 keep their occurrences, and the coupler's fields stay with it.
         click_row(p, {0});
         add_from_menu(p, b, "m_toolButton_add_io", k_new_module);
         click_row(p, {1});
         type_into(p, "m_lineEdit_cpu_comment", QStringLiteral("Nord"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_ixb.m_list_device[0].m_list_io.append(new_module());
         s.m_settings_ixb.m_list_device[1].m_str_comment = "Nord";
     },
     k_bus_unknown},
    {"I/O bus: coupler added, module 1 of the CPU commented", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &b) {
         add_from_menu(p, b, "m_toolButton_add_cpu", k_new_coupler);
         click_row(p, {0, 1});
         type_into(p, "m_lineEdit_io_comment", QStringLiteral("Treppe"));
     },
     [](ZT_Project_Store &s) {
         // What the page makes as the third device: id 3, no modules, and a port name that
         // device() does not set.
         ZT_IXB_Device d = device(0, 3, "Busankoppler", 4, {});
         d.m_str_com_port = "com6";
         s.m_settings_ixb.m_list_device.append(d);
         s.m_settings_ixb.m_list_device[0].m_list_io[1].m_str_comment = "Treppe";
     },
     k_bus_unknown},
    {"I/O bus: module 1 of the coupler removed, a module added there", "IO tarnovalis", &ZT_Settings_IXB::info,
     fill_bus, k_bus_unknown,
     [](QWidget *p, Boxes &b) {
         // After the removal the device row itself is clicked, so that the new module goes into
         // the coupler. It takes index 1 there and must not get the "5" of the removed one.
         click_row(p, {1, 1});
         click_button(p, "m_toolButton_remove");
         click_row(p, {1});
         add_from_menu(p, b, "m_toolButton_add_io", k_new_module);
     },
     [](ZT_Project_Store &s) { s.m_settings_ixb.m_list_device[1].m_list_io[1] = new_module(); },
     {k_bus_unknown.begin(), k_bus_unknown.end() - 1}},
    {"I/O bus: module 1 of the CPU moved up, coupler commented", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &) {
         // The module with "3" slides from io__0 to io__1 in the CPU; the coupler's "4" and "5"
         // keep their keys.
         click_row(p, {0, 1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1});
         type_into(p, "m_lineEdit_cpu_comment", QStringLiteral("Nord"));
     },
     [](ZT_Project_Store &s) {
         std::swap(s.m_settings_ixb.m_list_device[0].m_list_io[0], s.m_settings_ixb.m_list_device[0].m_list_io[1]);
         s.m_settings_ixb.m_list_device[1].m_str_comment = "Nord";
     },
     {{"m_bus_sleeptime", "m_zz_bus", "1"},
      {"m_priority_1", "m_str_serial_1", "2"},
      {"io__1m_str_options", "io__1m_serial", "3", 0},
      {"io__0m_str_options", "io__0m_serial", "4", 1},
      {"io__1m_str_options", "io__1m_serial", "5", 1}}},
    {"I/O bus: coupler moved up, its module 1 commented", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown,
     [](QWidget *p, Boxes &) {
         // Both the index in the device's key and the occurrence of the module keys change: "2"
         // goes from m_str_serial_1 to _0, "4" and "5" become the first occurrence and "3" the
         // second.
         click_row(p, {1});
         click_button(p, "m_toolButton_up");
         click_row(p, {0, 1});
         type_into(p, "m_lineEdit_io_comment", QStringLiteral("Treppe"));
     },
     [](ZT_Project_Store &s) {
         std::swap(s.m_settings_ixb.m_list_device[0], s.m_settings_ixb.m_list_device[1]);
         s.m_settings_ixb.m_list_device[0].m_list_io[1].m_str_comment = "Treppe";
     },
     {{"m_bus_sleeptime", "m_zz_bus", "1"},
      {"m_priority_0", "m_str_serial_0", "2"},
      {"io__0m_str_options", "io__0m_serial", "4", 0},
      {"io__1m_str_options", "io__1m_serial", "5", 0},
      {"io__0m_str_options", "io__0m_serial", "3", 1}}},
    {"I/O bus: two alike couplers, the first removed, CPU commented", "IO tarnovalis", &ZT_Settings_IXB::info,
     fill_bus_alike, k_bus_alike_unknown,
     [](QWidget *p, Boxes &) {
         // The second coupler moves up to index 1 and brings b with it; c changes from occurrence
         // 2 to 1.
         click_row(p, {1});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0});
         type_into(p, "m_lineEdit_cpu_comment", QStringLiteral("Haupt"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_ixb.m_list_device.remove(1);
         s.m_settings_ixb.m_list_device[0].m_str_comment = "Haupt";
     },
     {{"m_priority_1", "m_str_serial_1", "b"}, {"io__0m_str_options", "io__0m_serial", "c", 1}}},

    // DMX: adapters and their channels.
    {"DMX: adapter 0 removed, channel 0 of the next numbered", "DMX", &ZT_Settings_DMX::info, fill_dmx,
     k_dmx_unknown,
     [](QWidget *p, Boxes &) {
         // The remaining adapter brings its own "3" and its channel's "5" to index 0, while "2"
         // and "4" are gone.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 0});
         type_into(p, "m_spinBox_channel", QStringLiteral("7"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_dmx.m_list_adapter.removeFirst();
         s.m_settings_dmx.m_list_adapter[0].m_list_channel[0].m_channel = 7;
     },
     {{"m_use_it", "m_zz_dmx", "1"},
      {"dmx_0_m_ip_receive", "dmx_0_m_zz", "3"},
      {"dmx_0_item_0_m_addr", "dmx_0_item_0_m_zz", "5"}}},
    {"DMX: adapter added, channel 0 of adapter 1 numbered", "DMX", &ZT_Settings_DMX::info, fill_dmx, k_dmx_unknown,
     [](QWidget *p, Boxes &) {
         click_row(p, {1});
         click_button(p, "m_toolButton_add");
         click_row(p, {1, 0});
         type_into(p, "m_spinBox_channel", QStringLiteral("9"));
     },
     [](ZT_Project_Store &s) {
         // The expected third adapter has no channels. Its GUID is random and is filled in by the
         // function below.
         ZT_DMX_Adapter a;
         a.m_str_name = "DMX Adapter 3";
         a.m_str_serial_param = "1;;9;1;0;0";
         s.m_settings_dmx.m_list_adapter.append(a);
         s.m_settings_dmx.m_list_adapter[1].m_list_channel[0].m_channel = 9;
     },
     k_dmx_unknown,
     [](ZT_Project_Store &expected, const ZT_Project_Store &saved) {
         // value(2) gives a default adapter when the saved list is too short, so that a missing
         // adapter shows up in the comparison and does not end the program.
         expected.m_settings_dmx.m_list_adapter[2].m_str_guid = saved.m_settings_dmx.m_list_adapter.value(2).m_str_guid;
     }},
    {"DMX: channel 1 of adapter 0 pasted into adapter 1, adapter 0 renamed", "DMX", &ZT_Settings_DMX::info,
     fill_dmx, k_dmx_unknown,
     [](QWidget *p, Boxes &) {
         // The copy goes to the end of adapter 1 as channel 2, without the "4" of its original.
         // Clicking channel 0 there only says which adapter is meant.
         click_row(p, {0, 1});
         key(p, Qt::Key_C);
         click_row(p, {1, 0});
         key(p, Qt::Key_V);
         click_row(p, {0});
         type_into(p, "m_lineEdit_dmx_name", QStringLiteral("Podium"));
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_DMX_Adapter> &a = s.m_settings_dmx.m_list_adapter;
         a[1].m_list_channel.append(a[0].m_list_channel[1]);
         a[0].m_str_name = "Podium";
     },
     k_dmx_unknown},
    {"DMX: channel 1 of adapter 0 removed, a copy of channel 0 pasted", "DMX", &ZT_Settings_DMX::info, fill_dmx,
     k_dmx_unknown,
     [](QWidget *p, Boxes &) {
         // Copied first, since the removal changes the selection. The pasted channel comes to
         // stand at index 1, just where "4" belonged to the removed channel, and has to be without
         // it.
         click_row(p, {0, 0});
         key(p, Qt::Key_C);
         click_row(p, {0, 1});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 0});
         key(p, Qt::Key_V);
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_DMX_Channel> &c = s.m_settings_dmx.m_list_adapter[0].m_list_channel;
         c[1] = c[0];
     },
     {{"m_use_it", "m_zz_dmx", "1"},
      {"dmx_0_m_ip_receive", "dmx_0_m_zz", "2"},
      {"dmx_1_m_ip_receive", "dmx_1_m_zz", "3"},
      {"dmx_1_item_0_m_addr", "dmx_1_item_0_m_zz", "5"}}},
    {"DMX: channel 1 of adapter 0 moved up, adapter 1 renamed", "DMX", &ZT_Settings_DMX::info, fill_dmx,
     k_dmx_unknown,
     [](QWidget *p, Boxes &) {
         // Channel 1 carries "4" and becomes channel 0, so the key changes from item_1 to item_0.
         click_row(p, {0, 1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1});
         type_into(p, "m_lineEdit_dmx_name", QStringLiteral("Podium"));
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_DMX_Adapter> &a = s.m_settings_dmx.m_list_adapter;
         std::swap(a[0].m_list_channel[0], a[0].m_list_channel[1]);
         a[1].m_str_name = "Podium";
     },
     {{"m_use_it", "m_zz_dmx", "1"},
      {"dmx_0_m_ip_receive", "dmx_0_m_zz", "2"},
      {"dmx_1_m_ip_receive", "dmx_1_m_zz", "3"},
      {"dmx_0_item_0_m_addr", "dmx_0_item_0_m_zz", "4"},
      {"dmx_1_item_0_m_addr", "dmx_1_item_0_m_zz", "5"}}},
    {"DMX: two alike adapters, the first removed, a channel numbered", "DMX", &ZT_Settings_DMX::info,
     fill_dmx_alike, k_dmx_alike_unknown,
     [](QWidget *p, Boxes &) {
         // The adapters are equal down to the GUID, so b and c are the only proof that the second
         // one was kept.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 1});
         type_into(p, "m_spinBox_channel", QStringLiteral("3"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_dmx.m_list_adapter.removeFirst();
         s.m_settings_dmx.m_list_adapter[0].m_list_channel[1].m_channel = 3;
     },
     {{"dmx_0_m_ip_receive", "dmx_0_m_zz", "b"}, {"dmx_0_item_0_m_addr", "dmx_0_item_0_m_zz", "c"}}},

    // KNX: IP interfaces.
    {"KNX: interface 0 removed, the next renamed", "KNX", &ZT_Settings_KNX::info, fill_knx,
     flat_unknown("m_ip_routing", "m_ignore_state_errors"),
     [](QWidget *p, Boxes &) {
         // The edit goes to row 0 again, which is the former interface 1 after the removal. Column
         // 0 holds the name.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove_slave");
         edit_cell(p, 0, 0, "Hof");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_knx.m_list_ip.removeFirst();
         s.m_settings_knx.m_list_ip[0].m_str_name = "Hof";
     },
     flat_first_gone("m_ip_routing", "m_ignore_state_errors")},
    {"KNX: interface added, interface 1 renamed", "KNX", &ZT_Settings_KNX::info, fill_knx,
     flat_unknown("m_ip_routing", "m_ignore_state_errors"),
     [](QWidget *p, Boxes &) {
         click_button(p, "m_toolButton_add_slave");
         edit_cell(p, 1, 0, "Hof");
     },
     [](ZT_Project_Store &s) {
         // The values the page gives a new interface; they are compared field by field like the
         // rest.
         s.m_settings_knx.m_list_ip.append(knx("Name", "192.168.1.123", 3671));
         s.m_settings_knx.m_list_ip[1].m_str_name = "Hof";
     },
     flat_unknown("m_ip_routing", "m_ignore_state_errors")},
    {"KNX: interface 1 removed, one added", "KNX", &ZT_Settings_KNX::info, fill_knx,
     flat_unknown("m_ip_routing", "m_ignore_state_errors"),
     [](QWidget *p, Boxes &) {
         // The new interface takes index 1 straight after the old one was removed, so the field
         // "3" must not come back with it.
         click_row(p, {1});
         click_button(p, "m_toolButton_remove_slave");
         click_button(p, "m_toolButton_add_slave");
     },
     [](ZT_Project_Store &s) { s.m_settings_knx.m_list_ip[1] = knx("Name", "192.168.1.123", 3671); },
     flat_second_gone("m_ip_routing", "m_ignore_state_errors")},
    {"KNX: two alike interfaces, the first removed, one added", "KNX", &ZT_Settings_KNX::info, fill_knx_alike,
     flat_unknown("m_ip_routing", "m_ignore_state_errors"),
     [](QWidget *p, Boxes &) {
         // The second interface moves to index 0 with its "3", and the added one follows at index
         // 1 without a field.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove_slave");
         click_button(p, "m_toolButton_add_slave");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_knx.m_list_ip.removeFirst();
         s.m_settings_knx.m_list_ip.append(knx("Name", "192.168.1.123", 3671));
     },
     flat_first_gone("m_ip_routing", "m_ignore_state_errors")},

    // M-Bus: meters.
    {"M-Bus: meter 0 removed, the next renamed", "M-BUS", &ZT_Settings_MBus::info, fill_mbus,
     flat_unknown("m_use_it", "m_str_index_data"),
     [](QWidget *p, Boxes &b) {
         // This page asks before it removes, and its button has another name than the default of
         // remove_asked. The name in column 1 is a field shown in the cell, hence type_in_cell.
         click_row(p, {0});
         remove_asked(p, b, "m_toolButton_remove_slave");
         type_in_cell(p, 0, 1, "Gas");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_mbus.m_list_meter.removeFirst();
         s.m_settings_mbus.m_list_meter[0].m_str_name = "Gas";
     },
     flat_first_gone("m_use_it", "m_str_index_data")},
    {"M-Bus: meter added, meter 1 renamed", "M-BUS", &ZT_Settings_MBus::info, fill_mbus,
     flat_unknown("m_use_it", "m_str_index_data"),
     [](QWidget *p, Boxes &) {
         click_button(p, "m_toolButton_add_slave");
         type_in_cell(p, 1, 1, "Gas");
     },
     [](ZT_Project_Store &s) {
         // Appended before the rename, but at the end, so index 1 still means the filled meter
         // "Wärme".
         s.m_settings_mbus.m_list_meter.append(new_meter(2));
         s.m_settings_mbus.m_list_meter[1].m_str_name = "Gas";
     },
     flat_unknown("m_use_it", "m_str_index_data")},
    {"M-Bus: meter 1 removed, one added", "M-BUS", &ZT_Settings_MBus::info, fill_mbus,
     flat_unknown("m_use_it", "m_str_index_data"),
     [](QWidget *p, Boxes &b) {
         // One meter is left when the new one is made, so it is numbered 1, and it has no unknown
         // field although it takes the old index.
         click_row(p, {1});
         remove_asked(p, b, "m_toolButton_remove_slave");
         click_button(p, "m_toolButton_add_slave");
     },
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter[1] = new_meter(1); },
     flat_second_gone("m_use_it", "m_str_index_data")},
    {"M-Bus: meter 0 pasted, the original renamed", "M-BUS", &ZT_Settings_MBus::info, fill_mbus,
     flat_unknown("m_use_it", "m_str_index_data"),
     [](QWidget *p, Boxes &) {
         click_row(p, {0});
         key(p, Qt::Key_C);
         key(p, Qt::Key_V);
         type_in_cell(p, 0, 1, "Gas");
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_MBus_Meter> &m = s.m_settings_mbus.m_list_meter;
         m.append(m[0]);
         // The pasted meter is numbered as the third, while its id and parameters stay those of
         // the original. It was appended before the rename, so it is still called "Wasser".
         m[2].m_ug = 3;
         m[0].m_str_name = "Gas";
     },
     flat_unknown("m_use_it", "m_str_index_data")},
    {"M-Bus: two alike meters, the first removed, the other renamed", "M-BUS", &ZT_Settings_MBus::info,
     fill_mbus_alike, flat_unknown("m_use_it", "m_str_index_data"),
     [](QWidget *p, Boxes &b) {
         // Known fields do not tell which meter stayed; the "3" at index 0 does.
         click_row(p, {0});
         remove_asked(p, b, "m_toolButton_remove_slave");
         type_in_cell(p, 0, 1, "Gas");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_mbus.m_list_meter.removeFirst();
         s.m_settings_mbus.m_list_meter[0].m_str_name = "Gas";
     },
     flat_first_gone("m_use_it", "m_str_index_data")},

    // Modbus slave: register entries.
    {"Modbus slave: entry 0 removed, the next one's register typed", "Modbus Slave",
     &ZT_Settings_MODBUS_SLAVE::info, fill_slave, flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         // The row is clicked again after the removal, as the register field outside the tree
         // belongs to the selected entry.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0});
         type_into(p, "m_spinBox_register_addr_num", QStringLiteral("40"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) {
         s.m_settings_modbus_slave.m_list_entry.removeFirst();
         s.m_settings_modbus_slave.m_list_entry[0].m_addr = 40;
     },
     flat_first_gone("m_com_param", "m_offset")},
    {"Modbus slave: entry added, entry 1's register typed", "Modbus Slave", &ZT_Settings_MODBUS_SLAVE::info,
     fill_slave, flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         // The new entry becomes the third one. Then entry 1 is selected, so that the typed
         // register goes there and not into the new entry.
         click_button(p, "m_toolButton_add_unit");
         click_row(p, {1});
         type_into(p, "m_spinBox_register_addr_num", QStringLiteral("40"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) {
         s.m_settings_modbus_slave.m_list_entry.append(new_entry(3));
         s.m_settings_modbus_slave.m_list_entry[1].m_addr = 40;
     },
     flat_unknown("m_com_param", "m_offset")},
    {"Modbus slave: entry 0 pasted, the original's register typed", "Modbus Slave",
     &ZT_Settings_MODBUS_SLAVE::info, fill_slave, flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         // Row 0 is clicked once more after the paste, so that 40 goes into the original and not
         // into the copy.
         click_row(p, {0});
         key(p, Qt::Key_C);
         key(p, Qt::Key_V);
         click_row(p, {0});
         type_into(p, "m_spinBox_register_addr_num", QStringLiteral("40"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) {
         auto &e = s.m_settings_modbus_slave.m_list_entry;
         e.append(e[0]);
         e[2].m_addr = 3; // a pasted row's register is its row number
         e[0].m_addr = 40;
     },
     flat_unknown("m_com_param", "m_offset")},
    {"Modbus slave: entry 1 removed, one added", "Modbus Slave", &ZT_Settings_MODBUS_SLAVE::info, fill_slave,
     flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         // The new entry is the second one again, therefore new_entry(2) at index 1.
         click_row(p, {1});
         click_button(p, "m_toolButton_remove");
         click_button(p, "m_toolButton_add_unit");
     },
     [](ZT_Project_Store &s) { s.m_settings_modbus_slave.m_list_entry[1] = new_entry(2); },
     flat_second_gone("m_com_param", "m_offset")},
    {"Modbus slave: entry 1 moved up, entry 1's register typed", "Modbus Slave", &ZT_Settings_MODBUS_SLAVE::info,
     fill_slave, flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         // After the move row 1 is the former entry 0, with "2" at index 1. It gets the 40, which
         // leaves the entry that was moved up untouched.
         click_row(p, {1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1});
         type_into(p, "m_spinBox_register_addr_num", QStringLiteral("40"), Qt::Key_Return);
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_Modbus_Slave_Entry> &e = s.m_settings_modbus_slave.m_list_entry;
         std::swap(e[0], e[1]);
         e[1].m_addr = 40;
     },
     flat_swapped("m_com_param", "m_offset")},
    {"Modbus slave: two alike entries, the first removed, one added", "Modbus Slave",
     &ZT_Settings_MODBUS_SLAVE::info, fill_slave_alike, flat_unknown("m_com_param", "m_offset"),
     [](QWidget *p, Boxes &) {
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_button(p, "m_toolButton_add_unit");
     },
     [](ZT_Project_Store &s) { s.m_settings_modbus_slave.m_list_entry[0] = s.m_settings_modbus_slave.m_list_entry[1];
                               // Only after the entry at index 1 was copied to index 0; in the
                               // other order the new entry would stand in both places.
                               s.m_settings_modbus_slave.m_list_entry[1] = new_entry(2); },
     flat_first_gone("m_com_param", "m_offset")},

    // 1-Wire: devices.
    {"1-Wire: device 0 removed, the next renamed", "1-Wire", &ZT_Settings_OWFS::info, fill_owfs,
     flat_unknown("m_use_it", "m_offset"),
     [](QWidget *p, Boxes &) {
         // Column 3 is the device's name. The edited device is the former number 1, now in row 0.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         edit_cell(p, 0, 3, "Boden");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_owfs.m_list_device.removeFirst();
         s.m_settings_owfs.m_list_device[0].m_str_name = "Boden";
     },
     flat_first_gone("m_use_it", "m_offset")},
    {"1-Wire: device 1 moved up, device 1 renamed", "1-Wire", &ZT_Settings_OWFS::info, fill_owfs,
     flat_unknown("m_use_it", "m_offset"),
     [](QWidget *p, Boxes &) {
         // The renamed device is the one that was pushed down by the move, so a change at it has
         // to keep the "2" it took along.
         click_row(p, {1});
         click_button(p, "m_toolButton_up");
         edit_cell(p, 1, 3, "Boden");
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_OWFS_Device> &d = s.m_settings_owfs.m_list_device;
         std::swap(d[0], d[1]);
         d[1].m_str_name = "Boden";
     },
     flat_swapped("m_use_it", "m_offset")},
    {"1-Wire: two alike devices, the first removed, the other renamed", "1-Wire", &ZT_Settings_OWFS::info,
     fill_owfs_alike, flat_unknown("m_use_it", "m_offset"),
     [](QWidget *p, Boxes &) {
         // Same serial, id and name in both; the page has to go by the row that was removed.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         edit_cell(p, 0, 3, "Boden");
     },
     [](ZT_Project_Store &s) {
         s.m_settings_owfs.m_list_device.removeFirst();
         s.m_settings_owfs.m_list_device[0].m_str_name = "Boden";
     },
     flat_first_gone("m_use_it", "m_offset")},

    // DCON modules.
    {"DCON: module 0 removed, the next renamed", "IO Bus DCON", &ZT_Settings_ADAM::info, fill_adam,
     flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](QWidget *p, Boxes &) {
         // The key of the modules' name has two parts, and the unknown field is placed after it,
         // with the module's index at the end.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0});
         type_into(p, "m_lineEdit_name", QStringLiteral("Hof"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_adam.m_list_module.removeFirst();
         s.m_settings_adam.m_list_module[0].m_str_name = "Hof";
     },
     flat_first_gone("m_checksum", "m_modules.m_str_name")},
    {"DCON: module added, module 1 renamed", "IO Bus DCON", &ZT_Settings_ADAM::info, fill_adam,
     flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](QWidget *p, Boxes &b) {
         add_from_menu(p, b, "m_toolButton_add", k_new_dcon);
         click_row(p, {1});
         type_into(p, "m_lineEdit_name", QStringLiteral("Hof"));
     },
     [](ZT_Project_Store &s) {
         // With ids 1 and 2 in use the new module gets 3. The menu adds it at the end, so the
         // index used in the next line is still that of "Tor".
         s.m_settings_adam.m_list_module.append(new_dcon(3));
         s.m_settings_adam.m_list_module[1].m_str_name = "Hof";
     },
     flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](ZT_Project_Store &expected, const ZT_Project_Store &saved) {
         // Only the GUID is taken over from the saved record; type, id and name of the new module
         // have to match new_dcon.
         expected.m_settings_adam.m_list_module[2].m_str_guid = saved.m_settings_adam.m_list_module.value(2).m_str_guid;
     }},
    {"DCON: module 1 removed, one added", "IO Bus DCON", &ZT_Settings_ADAM::info, fill_adam,
     flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](QWidget *p, Boxes &b) {
         click_row(p, {1});
         click_button(p, "m_toolButton_remove");
         add_from_menu(p, b, "m_toolButton_add", k_new_dcon);
     },
     [](ZT_Project_Store &s) { s.m_settings_adam.m_list_module[1] = new_dcon(2); },
     flat_second_gone("m_checksum", "m_modules.m_str_name"),
     [](ZT_Project_Store &expected, const ZT_Project_Store &saved) {
         // The added module stands at index 1 in this case, in the place of the removed one, so
         // its GUID is read from there.
         expected.m_settings_adam.m_list_module[1].m_str_guid = saved.m_settings_adam.m_list_module.value(1).m_str_guid;
     }},
    {"DCON: module 1 moved up, module 1 renamed", "IO Bus DCON", &ZT_Settings_ADAM::info, fill_adam,
     flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](QWidget *p, Boxes &) {
         // After the move row 1 holds the former module 0, "Licht"; it is the one that is renamed.
         click_row(p, {1});
         click_button(p, "m_toolButton_up");
         click_row(p, {1});
         type_into(p, "m_lineEdit_name", QStringLiteral("Hof"));
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_ADAM_Module> &m = s.m_settings_adam.m_list_module;
         std::swap(m[0], m[1]);
         m[1].m_str_name = "Hof";
     },
     flat_swapped("m_checksum", "m_modules.m_str_name")},
    {"DCON: two alike modules, the first removed, the other renamed", "IO Bus DCON", &ZT_Settings_ADAM::info,
     fill_adam_alike, flat_unknown("m_checksum", "m_modules.m_str_name"),
     [](QWidget *p, Boxes &) {
         // The modules share the GUID too, so a page that finds its members again by GUID would
         // take the first one's "2".
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0});
         type_into(p, "m_lineEdit_name", QStringLiteral("Hof"));
     },
     [](ZT_Project_Store &s) {
         s.m_settings_adam.m_list_module.removeFirst();
         s.m_settings_adam.m_list_module[0].m_str_name = "Hof";
     },
     flat_first_gone("m_checksum", "m_modules.m_str_name")},

    // Time switches: clocks and their switching times.
    {"Uhren: clock 0 removed, switching time 1 of the next renamed", "Uhren", &ZT_Settings_Clock::info, fill_clocks,
     k_clock_unknown,
     [](QWidget *p, Boxes &) {
         // The second clock brings its own field and those of both its switching times to index 0:
         // "3", "5" and "6". The "2" and "4" of the removed clock are gone.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 1});
         type_into(p, "m_lineEdit_timer_name", QStringLiteral("Nacht"));
     },
     [](ZT_Project_Store &s) {
         clocks(s).removeFirst();
         clocks(s)[0].m_list_timer[1].m_str_name = "Nacht";
     },
     {{"m_str_groups", "m_zz_clock", "1"},
      {"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "3"},
      {"clock__0__tm__0_m_value", "clock__0__tm__0_m_zz", "5"},
      {"clock__0__tm__1_m_value", "clock__0__tm__1_m_zz", "6"}}},
    {"Uhren: clock added, switching time 0 of clock 1 renamed", "Uhren", &ZT_Settings_Clock::info, fill_clocks,
     k_clock_unknown,
     [](QWidget *p, Boxes &) {
         click_row(p, {1});
         click_button(p, "m_toolButton_add_clock");
         click_row(p, {1, 0});
         type_into(p, "m_lineEdit_timer_name", QStringLiteral("Nacht"));
     },
     [](ZT_Project_Store &s) {
         // A clock added on the page comes with one switching time of its own. It goes to the end
         // as clock 2.
         Clock c;
         c.m_str_name = "Name Uhr";
         c.m_list_timer = {new_timer()};
         clocks(s).append(c);
         clocks(s)[1].m_list_timer[0].m_str_name = "Nacht";
     },
     k_clock_unknown,
     [](ZT_Project_Store &expected, const ZT_Project_Store &saved) {
         // value() gives an empty clock, and below an empty switching time, when the page has made
         // none; the comparison then reports the difference.
         const Clock made = saved.m_settings_clock.m_list_clock.value(2);
         clocks(expected)[2].m_str_guid = made.m_str_guid;
         take_time(clocks(expected)[2].m_list_timer[0], made.m_list_timer.value(0));
     }},
    {"Uhren: switching time 1 of clock 0 erased, a new one made there", "Uhren", &ZT_Settings_Clock::info,
     fill_clocks, k_clock_unknown,
     [](QWidget *p, Boxes &) {
         // The click on switching time 0 selects clock 0 again, so the new time is made there. It
         // takes index 1, where "4" belonged to the erased one.
         click_row(p, {0, 1});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 0});
         click_button(p, "m_toolButton_add_tm");
     },
     [](ZT_Project_Store &s) { clocks(s)[0].m_list_timer[1] = new_timer(); },
     {{"m_str_groups", "m_zz_clock", "1"},
      {"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "2"},
      {"clock__1_m_addr_db_lock_invert_", "clock__1_m_zz", "3"},
      {"clock__1__tm__0_m_value", "clock__1__tm__0_m_zz", "5"},
      {"clock__1__tm__1_m_value", "clock__1__tm__1_m_zz", "6"}},
     [](ZT_Project_Store &expected, const ZT_Project_Store &saved) {
         // The new time is number 1 of clock 0 here; only its date and time of day come from the
         // saved record.
         take_time(clocks(expected)[0].m_list_timer[1],
                   saved.m_settings_clock.m_list_clock.value(0).m_list_timer.value(1));
     }},
    {"Uhren: switching time 1 of clock 1 moved up, clock 0 renamed", "Uhren", &ZT_Settings_Clock::info, fill_clocks,
     k_clock_unknown,
     [](QWidget *p, Boxes &) {
         // Inside clock 1 the values "5" and "6" change places; the rename in clock 0 must not
         // disturb its own "2" and "4".
         click_row(p, {1, 1});
         click_button(p, "m_toolButton_up");
         click_row(p, {0});
         type_into(p, "m_lineEdit_clock_name", QStringLiteral("Diele"));
     },
     [](ZT_Project_Store &s) {
         std::swap(clocks(s)[1].m_list_timer[0], clocks(s)[1].m_list_timer[1]);
         clocks(s)[0].m_str_name = "Diele";
     },
     {{"m_str_groups", "m_zz_clock", "1"},
      {"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "2"},
      {"clock__1_m_addr_db_lock_invert_", "clock__1_m_zz", "3"},
      {"clock__0__tm__1_m_value", "clock__0__tm__1_m_zz", "4"},
      {"clock__1__tm__0_m_value", "clock__1__tm__0_m_zz", "6"},
      {"clock__1__tm__1_m_value", "clock__1__tm__1_m_zz", "5"}}},
    {"Uhren: switching time 0 of clock 1 pasted into clock 0, the original renamed", "Uhren",
     &ZT_Settings_Clock::info, fill_clocks, k_clock_unknown,
     [](QWidget *p, Boxes &) {
         // The copy becomes switching time 2 of clock 0. It keeps the date and time of its
         // original, so this case needs nothing from the saved record.
         click_row(p, {1, 0});
         key(p, Qt::Key_C);
         click_row(p, {0});
         key(p, Qt::Key_V);
         click_row(p, {1, 0});
         type_into(p, "m_lineEdit_timer_name", QStringLiteral("Nacht"));
     },
     [](ZT_Project_Store &s) {
         clocks(s)[0].m_list_timer.append(clocks(s)[1].m_list_timer[0]);
         clocks(s)[1].m_list_timer[0].m_str_name = "Nacht";
     },
     k_clock_unknown},
    {"Uhren: two alike clocks, the first removed, a switching time renamed", "Uhren", &ZT_Settings_Clock::info,
     fill_clocks_alike, k_clock_alike_unknown,
     [](QWidget *p, Boxes &) {
         // The clocks share GUID, name and times. The one that stays is known only by b and by the
         // c at its switching time 1.
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         click_row(p, {0, 0});
         type_into(p, "m_lineEdit_timer_name", QStringLiteral("Nacht"));
     },
     [](ZT_Project_Store &s) {
         clocks(s).removeFirst();
         clocks(s)[0].m_list_timer[0].m_str_name = "Nacht";
     },
     {{"clock__0_m_addr_db_lock_invert_", "clock__0_m_zz", "b"},
      {"clock__0__tm__1_m_value", "clock__0__tm__1_m_zz", "c"}}},

    // Users of the operator window.
    {"Users: user 0 removed, the next renamed", "Benutzerverwaltung", &ZT_Settings_Users::info, fill_users,
     flat_unknown("", "m_str_passwd_md5"),
     [](QWidget *p, Boxes &) {
         // The rename must leave the password hash as it is, since the hash of "zwei" is expected
         // unchanged next to the name "berta".
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         edit_cell(p, 0, 0, "berta");
     },
     [](ZT_Project_Store &s) {
         users(s).removeFirst();
         users(s)[0].m_str_name = "berta";
     },
     flat_first_gone("", "m_str_passwd_md5")},
    {"Users: user added, user 1 renamed", "Benutzerverwaltung", &ZT_Settings_Users::info, fill_users,
     flat_unknown("", "m_str_passwd_md5"),
     [](QWidget *p, Boxes &b) {
         // The user added from the prompts goes to the end, so row 1 is still "bert" when it is
         // renamed.
         add_user(p, b);
         edit_cell(p, 1, 0, "berta");
     },
     [](ZT_Project_Store &s) {
         users(s).append(user("carl", "drei"));
         users(s)[1].m_str_name = "berta";
     },
     flat_unknown("", "m_str_passwd_md5")},
    {"Users: user 1 removed, one added", "Benutzerverwaltung", &ZT_Settings_Users::info, fill_users,
     flat_unknown("", "m_str_passwd_md5"),
     [](QWidget *p, Boxes &b) {
         // "carl" takes index 1 after "bert" was removed and must not get the "3" that stood
         // there.
         click_row(p, {1});
         click_button(p, "m_toolButton_remove");
         add_user(p, b);
     },
     [](ZT_Project_Store &s) { users(s)[1] = user("carl", "drei"); },
     flat_second_gone("", "m_str_passwd_md5")},
    {"Users: two alike users, the first removed, one added", "Benutzerverwaltung", &ZT_Settings_Users::info,
     fill_users_alike, flat_unknown("", "m_str_passwd_md5"),
     [](QWidget *p, Boxes &b) {
         click_row(p, {0});
         click_button(p, "m_toolButton_remove");
         add_user(p, b);
     },
     [](ZT_Project_Store &s) { users(s)[0] = users(s)[1];
                               // Comes after the copy to index 0, as in the Modbus slave case:
                               // first the second user moves up, then the new one fills index 1.
                               users(s)[1] = user("carl", "drei"); },
     flat_first_gone("", "m_str_passwd_md5")},

    // SONOS commands: a pasted copy is a new command.
    {"SONOS: command 0 pasted, the original's zone typed", "Sonos", &ZT_Settings_Sonos::info, fill_sonos,
     {{"m_use_it", "m_zz_sonos", "1"}, {"sonos_0_m_addr", "sonos_0_m_zz", "2"}, {"sonos_1_m_addr", "sonos_1_m_zz", "3"}},
     [](QWidget *p, Boxes &) {
         // Copied and pasted without another click: the copy goes to the end as command 2, and the
         // field "2" stays only with the original.
         click_row(p, {0});
         key(p, Qt::Key_C);
         key(p, Qt::Key_V);
         QTreeWidget *t = tree_of(p);
         // The zone cell holds a widget, which is typed into directly. Row 0 is still the
         // original, as the copy was added behind it.
         tt::type_over(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_Sonos::col_zone), QStringLiteral("Diele"));
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_Settings_Sonos::Command> &c = s.m_settings_sonos.m_list_cmd;
         c.append(c[0]);
         c[0].m_str_zone = "Diele";
     },
     {{"m_use_it", "m_zz_sonos", "1"}, {"sonos_0_m_addr", "sonos_0_m_zz", "2"}, {"sonos_1_m_addr", "sonos_1_m_zz", "3"}}},

    // Alexa devices: a pasted copy is a new device with its addresses.
    {"Alexa: device 0 pasted, the original renamed", "Alexa", &ZT_Settings_Alexa::info, fill_alexa, k_alexa_unknown,
     [](QWidget *p, Boxes &) {
         // The copy keeps both addresses and even the id of the original, but neither its field
         // "2" nor the "3" at its second address.
         click_row(p, {0});
         key(p, Qt::Key_C);
         key(p, Qt::Key_V);
         edit_cell(p, 0, CZT_HW_Settings_Alexa::col_name, "Licht2");
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_Settings_Alexa::Device> &d = s.m_settings_alexa.m_list_device;
         d.append(d[0]);
         d[0].m_str_name = "Licht2";
     },
     k_alexa_unknown},

    // Scenes: a pasted item is a new item.
    {"Ablaufsteuerung: item 0 of Morgen pasted into Abend, the original's value typed", "Ablaufsteuerung",
     &ZT_Settings_Scene::info, fill_scenes, k_scene_unknown,
     [](QWidget *p, Boxes &) {
         // The item becomes number 1 of Abend with its old value 1. Only afterwards is the
         // original's value set to 5, so a copy that still shared the item would give itself away.
         click_row(p, {0, 0});
         key(p, Qt::Key_C);
         click_row(p, {1});
         key(p, Qt::Key_V);
         click_row(p, {0, 0});
         type_into(p, "m_doubleSpinBox_item_value", QStringLiteral("5"));
     },
     [](ZT_Project_Store &s) {
         QVector<ZT_Settings_Scene::Scene> &sc = s.m_settings_scene.m_list_scene;
         // The copy is taken before the value changes in the next line.
         sc[1].m_list_item.append(sc[0].m_list_item[0]);
         sc[0].m_list_item[0].m_value = 5;
     },
     k_scene_unknown},
};

// The project id that is written into the file of each case.
const QByteArray k_guid = "{6b1d0000-0000-4000-8000-00000000a001}";

} // namespace

// One data-driven test over k_cases. Window, fake controller and box watcher live through all the
// rows, so each row begins by logging out and clearing what an earlier one may have left behind.
class Tst_Hardware_Kept : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void edit_keeps_unknown_fields_data();
    void edit_keeps_unknown_fields();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    // Takes the place of the controller: it answers the login and records the messages that the
    // window sends.
    std::unique_ptr<Fake_Controller> m_fake;
    std::unique_ptr<CZT_Forgel_Main_Dev> m_window;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
};

void Tst_Hardware_Kept::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    reset_workbench_settings(m_host->working);
    m_boxes.reset(new ot::Box_Watcher);
    m_fake.reset(new Fake_Controller);
    // The cases ask the fake for its host and port, so it has to be listening before the first of
    // them runs.
    QVERIFY(m_fake->listen());
    // Set before any login, so that the window gets its answer at once in each case.
    m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    m_window = show_workbench(*m_host);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void Tst_Hardware_Kept::cleanupTestCase()
{
    // The window is null when initTestCase stopped at the listen check; cleanupTestCase runs all
    // the same.
    if (m_window)
        m_window->online().logout();
    // Released against the order of creation, so the window goes before the fake and the host that
    // it works with, and the directory goes last.
    m_window.reset();
    m_boxes.reset();
    m_fake.reset();
    m_host.reset();
    m_dir.reset();
}

void Tst_Hardware_Kept::edit_keeps_unknown_fields_data()
{
    QTest::addColumn<int>("index");
    // The length comes from the array itself, so a new row in k_cases is run without a change
    // here.
    for (int i = 0; i < int(sizeof k_cases / sizeof k_cases[0]); ++i)
        QTest::newRow(k_cases[i].name) << i;
}

void Tst_Hardware_Kept::edit_keeps_unknown_fields()
{
    QFETCH(int, index);
    const Kept_Case &c = k_cases[index];
    const ZT_Settings_Info &info = c.info();
    CZT_Forgel_Main_Dev *w = m_window.get();
    // Ends the login of the row before. The wait makes sure that the old connection is gone, so
    // that the messages seen later belong to this row.
    w->online().logout();
    QTRY_VERIFY(m_fake->wait_for_no_connection());

    // The file, written by this program; then the record's row as a newer
    // version wrote it, by another program.
    const QString path = m_host->working + QStringLiteral("kept%1.ztp").arg(index);
    // Filled below by the same function as the file, but changed only by edited; the window does
    // not touch it.
    ZT_Project_Store expected_store;
    {
        ZT_Routes::_route route;
        route.m_str_name = "controller";
        // Points the project's route at the fake, so the login of the opened project goes there.
        route.m_str_ip = m_fake->host_port();
        route.m_str_user = "anna";
        route.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
        // Lives only in this block, so it is gone before the window opens the same file.
        ZT_Project_Store s;
        QVERIFY(write_haus_project(s, path, [&](ZT_Project_Store &file) {
            file.m_project.m_str_gud = k_guid;
            file.m_routes.m_list_route = {route};
            c.fill(file);
        }));
        // The record's text is read from the row just written, and the fields are put in beside
        // the known ones. The store's own writer is not used for this, since the fields are
        // unknown to it.
        QByteArray newer = tt::with_unknown_fields(tt::row_text(path, info.table), c.unknown);
        QVERIFY(!newer.isEmpty());
        if (c.file)
            newer = c.file(newer);
        // Writes the text back as it is, past the record classes, before the window reads it.
        QVERIFY(tt::write_row_text(path, info.table, newer));
        // The file's record with the user's changes.
        c.fill(expected_store);
        // After fill, because it changes members by their index.
        c.edited(expected_store);
    }
    QVERIFY(w->project().open(path));
    // Cleared before the login, so that the wait below cannot end on a message of an earlier row.
    m_fake->clear_received();
    w->online().login();
    QVERIFY(m_fake->wait_for_message(305));
    // Repeated until it holds, as the answer to the login arrives through the event loop.
    QTRY_VERIFY(w->online().logged_in());

    QWidget *page = open_hardware_page(w, QLatin1String(c.entry));
    // The helpers can only work on an enabled page; a disabled one would take no clicks and the
    // case would fail with a misleading difference.
    QVERIFY(page && page->isEnabled());

    // From here on only messages caused by the edit and the save are recorded, on which the count
    // at the end relies.
    m_fake->clear_received();
    // Answers left by a row that failed half-way would otherwise be used up by this one; the
    // helpers add to these lists and do not replace them.
    m_boxes->answers.clear();
    m_boxes->menu_choices.clear();
    m_boxes->prompt_answers.clear();
    c.act(page, *m_boxes);
    // Every question and menu answered as meant.
    QCOMPARE(m_boxes->answers, QList<QMessageBox::StandardButton>());
    QCOMPARE(m_boxes->menu_choices, QStringList());
    QCOMPARE(m_boxes->prompt_answers, QStringList());
    // The change has to mark the project while the page is still open, before anything is saved.
    QVERIFY(w->is_modified());
    // Drops the questions that belong to the edit, such as the one before a removal, so that the
    // texts compared after the save are those of the save alone.
    m_boxes->clear();
    // Needed for the shortcut: Qt gives it only to the active window.
    QApplication::setActiveWindow(w);
    QTest::keySequence(w, QKeySequence(QKeySequence::Save));
    QCOMPARE(m_boxes->texts, QStringList());
    QVERIFY(!w->is_modified());

    // Read straight from the row in the file, with the unknown fields still in it.
    const QByteArray stored = tt::row_text(path, info.table);
    if (c.fresh) {
        ZT_Project_Store saved;
        // Parsed into a scratch store, so that fresh can pick out single values such as a GUID;
        // the comparison itself uses the raw text.
        info.member(saved).set_text(stored);
        c.fresh(expected_store, saved);
    }
    // The expected record is written by the program's own serializer and the kept fields are put
    // in behind their known keys. The order of the fields therefore counts as well as their
    // values.
    const QByteArray expected = tt::with_unknown_fields(info.member(expected_store).serialize(), c.kept);
    // An empty text is refused here, so that the comparison cannot pass with nothing on both
    // sides.
    QVERIFY(!expected.isEmpty());

    // Field by field, for a readable difference.
    QCOMPARE(stored.split('\x03'), expected.split('\x03'));
    tt::Fake_Message sent;
    // Sending runs beside the save, so the test waits up to 5000 ms for the message with this
    // record's id and takes a copy of it.
    QVERIFY(m_fake->wait_for_message(quint32(info.msg_id), 5000, &sent));
    QByteArray payload = sent.payload;
    // The message may end in a zero byte, which the text in the file does not have; it is cut off
    // before the two are compared.
    if (payload.endsWith('\0'))
        payload.chop(1);
    QCOMPARE(payload.split('\x03'), expected.split('\x03'));
    // Saving two changes has to send the record once, not once for each change.
    QCOMPARE(m_fake->count(quint32(info.msg_id)), 1);
}

TARNO_TEST_MAIN(Tst_Hardware_Kept)
#include "tst_hardware_kept.moc"

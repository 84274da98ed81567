// Edits on the field-bus pages that reach the record only when the page is
// stored: each marks the page and the project at once (so that closing the
// project asks to save them), and the next store takes it. What the
// controller reports into a table (states, current values) marks nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "hardware/fieldbus/zt_hw_settings_can_hmi.h"
#include "hardware/fieldbus/zt_hw_settings_can_zt.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "hardware/fieldbus/zt_hw_settings_knx.h"
#include "hardware/fieldbus/zt_hw_settings_mbus.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_slave.h"
#include "hardware/fieldbus/zt_hw_settings_owfs.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/user_edits.h"

namespace {

// Finds a page's child by object name at any depth. The names are plain strings, so renaming a
// widget in its form still compiles and shows up here as a warning and a null result. click()
// accepts that null.
QWidget *named(QWidget *page, const char *name)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// A click at the middle (a check box's at its box).
void click(QWidget *w)
{
    if (!w)
        return;
    // A check box answers clicks only on its box and label, while the widget may be much wider
    // than both. Its middle could therefore miss, so the point lies 8 pixels in from the left edge
    // at half height.
    const bool box = qobject_cast<QCheckBox *>(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, box ? QPoint(8, w->height() / 2) : w->rect().center());
}

// The next entry of a combo box picked with the arrow key.
void pick_next(QWidget *combo, Qt::Key key = Qt::Key_Down)
{
    // The click gives the combo box the focus but also opens its list. The list is closed again
    // before the key is sent, because in an open list an arrow key moves only the highlight and
    // the current entry stays. In the closed box one Down or Up changes the entry at once.
    click(combo);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::keyClick(combo, key);
}

// The table's context menu at a row, its entry chosen.
void context_entry(QTreeWidget *tree, QTreeWidgetItem *row, const QString &entry)
{
    // The watcher has to exist and know its entry before the event goes out: sendEvent() returns
    // only after the page's handler has run, so there is no later moment at which to choose from
    // the menu.
    ot::Box_Watcher boxes;
    boxes.menu_choices = QStringList{entry};
    // The point is in viewport coordinates. A tree widget gets its mouse and context menu events
    // through its viewport, so the event is sent there and the global position is mapped from
    // there too.
    const QPoint at = tt::cell_point(tree, row, 0);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &menu);
}

// Returns the first tree widget found below the page, or null if there is none. The cases use the
// result unchecked, so it suits pages whose table is the tree that this search meets first.
QTreeWidget *table(QWidget *page)
{
    return page->findChild<QTreeWidget *>();
}

// Builds an adapter with the given number of channels. Channel numbers start at 7 and the
// addresses at 1, 1, 1: dmx_adapter(2) gives channel 7 with 1, 1, 1 and channel 8 with 1, 1, 2.
// Starting at 7 and not 0 makes a renumbering from 0 visible in the record.
ZT_DMX_Adapter dmx_adapter(int channels)
{
    ZT_DMX_Adapter a;
    // The adapter kind case relies on this start value: one Up key has to bring it to 0.
    a.m_adapter_typ = 1;
    a.m_str_name = "Bühne";
    a.m_str_guid = "{guid-a}";
    a.m_str_ip_addr = "192.168.1.50";
    for (int i = 0; i < channels; ++i) {
        ZT_DMX_Channel c;
        c.m_channel = 7 + i;
        c.m_addr_db.set_address(ZT_Addr(1, 1, 1 + i));
        a.m_list_channel.append(c);
    }
    return a;
}

// One row of the test, called by edit_marks() in this order: fill puts the start data into the
// store, show opens the page on it, edit acts as the user or the controller, and stored looks at
// the record after the page was left. The members are plain function pointers, so the lambdas in
// the table cannot capture anything; what they need comes in through the parameters.
struct Mark_Case {
    const char *name;
    void (*fill)(ZT_Project_Store &s);
    std::unique_ptr<QWidget> (*show)(HW_Test_Rig &rig);
    void (*edit)(QWidget *page, HW_Test_Rig &rig);
    bool (*stored)(ZT_Project_Store &s);
    // False for cases that must leave the page and the project unmarked. Their stored function
    // then checks that the data put in by fill came through the store unharmed. Entries that omit
    // the value get true.
    bool marks = true;
};

// Each instance has the same signature whatever the page class, so its address fits
// Mark_Case::show. The page is returned as a plain QWidget; an edit that needs the class itself
// casts back to the type named in its own entry.
template <class Page>
std::unique_ptr<QWidget> show(HW_Test_Rig &rig)
{
    std::unique_ptr<QWidget> page = rig.show_page<Page>();
    // A fixed size, so that the points clicked in the tables do not depend on the size a page
    // would take by itself.
    page->resize(900, 600);
    return page;
}

// The name of an entry becomes the name of its test row, so it should be unique. The value an edit
// enters must differ from the one the page starts with: otherwise nothing changes, and the stored
// check would hold without the edit.
const Mark_Case k_cases[] = {
    // KNX: the fields and the gateway cells.
    {"KNX main group", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_phys_addr_hg"), QStringLiteral("5")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_addr_src.hg == 5; }},
    {"KNX middle group", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_phys_addr_mg"), QStringLiteral("3")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_addr_src.mg == 3; }},
    {"KNX sub group", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_phys_addr_ug"), QStringLiteral("70")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_addr_src.ug == 70; }},
    {"KNX cyclic reading", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_spinbox_zykl_lesen"), QStringLiteral("30")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_read_zykl == 30; }},
    {"KNX internal from", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_spinbox_intern_ab"), QStringLiteral("12")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_intern_ab == 12; }},
    {"KNX port name", [](ZT_Project_Store &s) { s.m_settings_knx.m_comm_port_typ = 4; }, &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_lineEdit_comm_port"), QStringLiteral("/dev/ttyS1")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_str_com_port == "/dev/ttyS1"; }},
    {"KNX gateway cell",
     [](ZT_Project_Store &s) {
         s.m_settings_knx.m_comm_port_typ = 3;
         ZT_KNX_Interface g;
         g.m_str_name = "Haus";
         g.m_str_ip_addr = "10.0.0.1";
         g.m_port = 3671;
         s.m_settings_knx.m_list_ip = {g};
     },
     &show<CZT_HW_Settings_KNX>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // Row 0 is the gateway put in by fill; its name goes from "Haus" to "Garage".
         tt::edit_cell(t, t->topLevelItem(0), zt_knx::col_name, QStringLiteral("Garage"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_list_ip.value(0).m_str_name == "Garage"; }},
    {"KNX gateway state",
     [](ZT_Project_Store &s) {
         ZT_KNX_Interface g;
         g.m_str_ip_addr = "10.0.0.1";
         s.m_settings_knx.m_list_ip = {g};
     },
     &show<CZT_HW_Settings_KNX>,
     [](QWidget *, HW_Test_Rig &rig) {
         if (!rig.receive(116, hw_text0("10.0.0.1;3;10;20")))
             qWarning("no 116");
     },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_list_ip.size() == 1; }, false},

    // 1-Wire: the context menu's delete; the controller's values.
    {"1-Wire menu delete",
     [](ZT_Project_Store &s) {
         ZT_OWFS_Device d;
         d.m_str_serial = "10.A";
         d.m_str_name = "Flur";
         s.m_settings_owfs.m_list_device = {d};
     },
     &show<CZT_HW_Settings_Owfs>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // The row is clicked before its menu is opened, so that it is the current one when the
         // entry acts. The entry is matched by its displayed German text.
         tt::click_cell(t, t->topLevelItem(0), 0);
         context_entry(t, t->topLevelItem(0), QStringLiteral("Löschen"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_owfs.m_list_device.isEmpty(); }},
    {"1-Wire values",
     [](ZT_Project_Store &s) {
         ZT_OWFS_Device d;
         d.m_str_serial = "10.A";
         s.m_settings_owfs.m_list_device = {d};
     },
     &show<CZT_HW_Settings_Owfs>,
     [](QWidget *p, HW_Test_Rig &rig) {
         click(named(p, "m_toolButton_update"));
         // The message is sent first and the cell read only if it was taken, as || stops at the
         // first true operand. The serial 10.A is that of the device from fill, and the last
         // field, 21.5, has to appear in the value column.
         if (!rig.receive(164, hw_text0("28\t10.A\tFlur\t21.5\n")) || table(p)->topLevelItem(0)->text(zt_owfs::col_value) != "21.5")
             qWarning("no value");
     },
     [](ZT_Project_Store &s) { return s.m_settings_owfs.m_list_device.size() == 1; }, false},

    // Modbus slave: the window's paste and delete commands.
    {"Modbus slave paste",
     [](ZT_Project_Store &s) { s.m_settings_modbus_slave.m_list_entry = {ZT_Modbus_Slave_Entry()}; },
     &show<CZT_HW_Settings_Modbus_Slave>,
     [](QWidget *p, HW_Test_Rig &rig) {
         auto *page = static_cast<CZT_HW_Settings_Modbus_Slave *>(p);
         QTreeWidget *t = table(p);
         tt::click_cell(t, t->topLevelItem(0), 0);
         t->setFocus();
         page->edit_copy(); // marks by itself
         // Both traces of the copy are wiped: the page's own flag and the calls recorded by the
         // host. edit_marks() checks these two after the edit, so a mark left by the copy would
         // satisfy it even if the paste marked nothing.
         page->set_modified(false);
         rig.host.modified_calls.clear();
         page->edit_paste();
     },
     [](ZT_Project_Store &s) { return s.m_settings_modbus_slave.m_list_entry.size() == 2; }},
    {"Modbus slave delete",
     [](ZT_Project_Store &s) {
         // Two entries, so that the result tells deleting the clicked row (one left) from emptying
         // the table (none left).
         s.m_settings_modbus_slave.m_list_entry = {ZT_Modbus_Slave_Entry(), ZT_Modbus_Slave_Entry()};
     },
     &show<CZT_HW_Settings_Modbus_Slave>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         tt::click_cell(t, t->topLevelItem(0), 0);
         t->setFocus();
         static_cast<CZT_HW_Settings_Modbus_Slave *>(p)->edit_delete();
     },
     [](ZT_Project_Store &s) { return s.m_settings_modbus_slave.m_list_entry.size() == 1; }},

    {"Modbus slave rows clicked",
     [](ZT_Project_Store &s) {
         ZT_Modbus_Slave_Entry a, b;
         // Values that could suffer on a trip through an editor: a factor with three decimals and
         // an address the editor cannot show. If merely visiting a row wrote the editors back, the
         // address would no longer be 70000 in the record.
         a.m_faktor = 0.125;
         b.m_addr = 70000; // beyond its editor
         s.m_settings_modbus_slave.m_list_entry = {a, b};
     },
     &show<CZT_HW_Settings_Modbus_Slave>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // The order 0, 1, 0 enters row 1 and leaves it again, so both loading its values into the
         // editors and moving away from them are covered.
         for (int row : {0, 1, 0})
             tt::click_cell(t, t->topLevelItem(row), 0);
     },
     [](ZT_Project_Store &s) { return s.m_settings_modbus_slave.m_list_entry.value(1).m_addr == 70000; }, false},

    // CAN: the telegram limits and the module boxes.
    {"CAN panel telegram limit", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_Can_HMI>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_can_sleeptime"), QStringLiteral("50")); },
     [](ZT_Project_Store &s) { return s.m_settings_can_hmi.m_sleeptime == 50; }},
    {"CAN modules telegram limit", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_Can_ZT>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_spinBox_sleeptime"), QStringLiteral("40")); },
     [](ZT_Project_Store &s) { return s.m_settings_can_esd.m_sleeptime == 40; }},
    {"CAN module node", [](ZT_Project_Store &) {}, &show<CZT_HW_Settings_Can_ZT>,
     [](QWidget *p, HW_Test_Rig &) { tt::type_over(named(p, "m_spinBox_io56_id_0"), QStringLiteral("5")); },
     [](ZT_Project_Store &s) { return s.m_settings_can_esd.m_id_io_56[0] == 5; }},

    // M-Bus: the cell widgets of a meter row (the name: the workbench's test).
    {"M-Bus ID",
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter = {ZT_MBus_Meter()}; }, &show<CZT_HW_Settings_MBus>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // The cells of a meter row are widgets set into the tree, not item text. They are
         // therefore fetched with itemWidget() and typed into directly, where the KNX gateway name
         // goes through edit_cell().
         tt::type_over(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_MBus::k_col_id), QStringLiteral("12345678"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_mbus.m_list_meter.value(0).m_id == "12345678"; }},
    {"M-Bus middle group",
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter = {ZT_MBus_Meter()}; }, &show<CZT_HW_Settings_MBus>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         tt::type_over(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_MBus::k_col_mg), QStringLiteral("9"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_mbus.m_list_meter.value(0).m_ug == 9; }},
    {"M-Bus interval",
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter = {ZT_MBus_Meter()}; }, &show<CZT_HW_Settings_MBus>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         tt::type_over(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_MBus::k_col_interval), QStringLiteral("300"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_mbus.m_list_meter.value(0).m_interval == 300; }},
    {"M-Bus addressing",
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter = {ZT_MBus_Meter()}; }, &show<CZT_HW_Settings_MBus>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // A single Down key has to bring the record to 1, so this depends on a new meter starting
         // one entry above it.
         pick_next(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_MBus::k_col_typ));
     },
     [](ZT_Project_Store &s) { return s.m_settings_mbus.m_list_meter.value(0).m_typ == 1; }},
    {"M-Bus frames",
     [](ZT_Project_Store &s) { s.m_settings_mbus.m_list_meter = {ZT_MBus_Meter()}; }, &show<CZT_HW_Settings_MBus>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         pick_next(t->itemWidget(t->topLevelItem(0), CZT_HW_Settings_MBus::k_col_frames));
     },
     [](ZT_Project_Store &s) { return s.m_settings_mbus.m_list_meter.value(0).m_multi_frame == 1; }},

    // DMX: the adapter's fields (the port: the workbench's test), the
    // renumbering and the paste.
    {"DMX receive",
     [](ZT_Project_Store &s) { s.m_settings_dmx.m_list_adapter = {dmx_adapter(0)}; }, &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &) {
         // The check box lies outside the table and belongs to the adapter chosen there, so the
         // adapter's row is clicked first. The other DMX field cases start the same way.
         tt::click_cell(table(p), table(p)->topLevelItem(0), 0);
         click(named(p, "m_checkBox_receive"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_dmx.m_list_adapter.value(0).m_ip_receive == 1; }},
    {"DMX IP address",
     [](ZT_Project_Store &s) { s.m_settings_dmx.m_list_adapter = {dmx_adapter(0)}; }, &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &) {
         tt::click_cell(table(p), table(p)->topLevelItem(0), 0);
         auto *ip = static_cast<QLineEdit *>(named(p, "m_lineEdit_ip"));
         click(ip);
         // End goes behind the last place of the mask, which is still empty after "50". Backspace
         // clears that empty place and the 1 then fills it, so "50" turns into "501" and not into
         // "51".
         QTest::keyClick(ip, Qt::Key_End);
         QTest::keyClick(ip, Qt::Key_Backspace);
         QTest::keyClicks(ip, QStringLiteral("1"));
     },
     // The masked field's text as it stands after the keys.
     [](ZT_Project_Store &s) { return s.m_settings_dmx.m_list_adapter.value(0).m_str_ip_addr == "192.168.1.501"; }},
    {"DMX adapter kind",
     [](ZT_Project_Store &s) { s.m_settings_dmx.m_list_adapter = {dmx_adapter(0)}; }, &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &) {
         tt::click_cell(table(p), table(p)->topLevelItem(0), 0);
         // Up instead of Down: the adapter starts with kind 1 and the case expects 0.
         pick_next(named(p, "m_comboBox_typ"), Qt::Key_Up);
     },
     [](ZT_Project_Store &s) { return s.m_settings_dmx.m_list_adapter.value(0).m_adapter_typ == 0; }},
    {"DMX renumber button",
     [](ZT_Project_Store &s) { s.m_settings_dmx.m_list_adapter = {dmx_adapter(2)}; }, &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &) {
         tt::click_cell(table(p), table(p)->topLevelItem(0), 0);
         // The button numbers the adapter's channels from 0, so 7 and 8 become 0 and 1. The menu
         // entry in the next case counts differently.
         click(named(p, "m_pushButton_renum"));
     },
     [](ZT_Project_Store &s) {
         const ZT_DMX_Adapter a = s.m_settings_dmx.m_list_adapter.value(0);
         // The size is tested first, because value(0) gives a default adapter when the list is
         // empty and indexing its channels would then be out of range.
         return a.m_list_channel.size() == 2 && a.m_list_channel[0].m_channel == 0 && a.m_list_channel[1].m_channel == 1;
     }},
    {"DMX renumber menu",
     [](ZT_Project_Store &s) {
         s.m_settings_dmx.m_list_adapter = {dmx_adapter(2)};
         // Breaks the sequence to 7, 3. The menu entry counts on from the first selected channel,
         // so the expected result is 7, 8, where the button would give 0, 1.
         s.m_settings_dmx.m_list_adapter[0].m_list_channel[1].m_channel = 3;
     },
     &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &) {
         QTreeWidget *t = table(p);
         // The channels are child rows. They must be unfolded before cell_point() can give a place
         // for them in the viewport.
         t->expandAll();
         QTreeWidgetItem *a = t->topLevelItem(0);
         tt::click_cell(t, a->child(0), 0);
         // The Shift click extends the selection from the first channel to the second, so that the
         // menu entry gets both rows.
         QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ShiftModifier, tt::cell_point(t, a->child(1), 0));
         context_entry(t, a->child(1), QStringLiteral("Neu nummerieren"));
     },
     [](ZT_Project_Store &s) {
         const ZT_DMX_Adapter a = s.m_settings_dmx.m_list_adapter.value(0);
         return a.m_list_channel.size() == 2 && a.m_list_channel[0].m_channel == 7 && a.m_list_channel[1].m_channel == 8;
     }},
    {"DMX paste",
     [](ZT_Project_Store &s) { s.m_settings_dmx.m_list_adapter = {dmx_adapter(1)}; }, &show<CZT_HW_Settings_DMX>,
     [](QWidget *p, HW_Test_Rig &rig) {
         auto *page = static_cast<CZT_HW_Settings_DMX *>(p);
         QTreeWidget *t = table(p);
         t->expandAll();
         tt::click_cell(t, t->topLevelItem(0)->child(0), 0);
         t->setFocus();
         page->edit_copy(); // marks by itself
         // As in the Modbus slave paste, the copy's mark is removed from the page and the host, so
         // that what is checked afterwards comes from the paste alone.
         page->set_modified(false);
         rig.host.modified_calls.clear();
         page->edit_paste();
     },
     [](ZT_Project_Store &s) { return s.m_settings_dmx.m_list_adapter.value(0).m_list_channel.size() == 2; }},
};

} // namespace

// Qt Test runs edit_marks() once for each row that edit_marks_data() adds; the two are tied
// together by the _data suffix, so they have to be renamed together.
class Tst_Edit_Marks : public QObject {
    Q_OBJECT
private slots:
    void edit_marks_data();
    void edit_marks();
};

void Tst_Edit_Marks::edit_marks_data()
{
    // Only the index travels through Qt's data table, so Mark_Case needs no registration as a meta
    // type. The row count follows from the array size, and a new entry in k_cases is run without
    // further changes.
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(sizeof k_cases / sizeof k_cases[0]); ++i)
        QTest::newRow(k_cases[i].name) << i;
}

void Tst_Edit_Marks::edit_marks()
{
    QFETCH(int, index);
    const Mark_Case &c = k_cases[index];
    // A new rig for each row, so no store content or recorded host call carries over. It is
    // declared before the page and thus destroyed after it.
    HW_Test_Rig rig;
    QVERIFY(rig.start());
    // Every page in use: its frame enabled.
    ZT_Project_Store &s = rig.store;
    s.m_settings_knx.m_use_it = s.m_settings_owfs.m_use_it = s.m_settings_modbus_slave.m_use_it = 1;
    s.m_settings_can_hmi.m_use_it = s.m_settings_can_esd.m_use_it = s.m_settings_mbus.m_use_it = 1;
    s.m_settings_dmx.m_use_it = 1;
    // Has to come before show: the page is built from what the store holds then, and many edits
    // reach straight for row 0 of its table.
    c.fill(s);
    std::unique_ptr<QWidget> page = c.show(rig);
    // The marks are read through the common base class. The cast gives null for a page that does
    // not derive from it, and the next line ends the row there.
    auto *base = dynamic_cast<CZT_HW_Settings_Base *>(page.get());
    QVERIFY(base);
    page->activateWindow();
    // Key and focus handling depend on an active window, so the edit waits for it.
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    // Building and showing the page must not mark it, not even with values such as the address
    // 70000. Only then can a mark seen below be put down to the edit.
    QVERIFY(!base->is_modified());

    c.edit(page.get(), rig);
    QCOMPARE(base->is_modified(), c.marks);
    // The host records the calls made to it; one true among them means the project was marked. For
    // a case with marks false, no such call may have been made at all.
    QCOMPARE(rig.host.modified_calls.contains(true), c.marks);
    // Leaving the page is what stores it, so the record is looked at only afterwards. The mark
    // checks come before this step, while the edit is still pending.
    QVERIFY(rig.leave(page.get()));
    QVERIFY(c.stored(rig.store));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included at its end.
TARNO_TEST_MAIN(Tst_Edit_Marks)
#include "tst_edit_marks.moc"

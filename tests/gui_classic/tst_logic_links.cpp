// The classic controls that link to logic blocks: the block lookup and the
// link menus as models, the alarm display (20) with its options popup, the
// logic parameter control (1103) and the camera snapshot control (1116) with
// its popup, against the fake controller on 127.0.0.1.
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_logic_link.h"
#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"
#include "gui/classic/zt_gui_control_logic_param.h"
#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_pin_gate.h"
#include "gui_classic/classic_test_support.h"
#include "gui_classic/link_test_support.h"
#include "model/zt_msg_ids.h"
#include "support/fake_stdout.h"
#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace link_test;
using classic_test::bus_data;
using classic_test::float_bytes;

// The data tables keep QList<ZT_Addr> columns in QVariants, which need the type registered. The
// macro specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// These are pins of the block {alm-a}: the middle number is 1 for inputs and 2 for outputs, the
// last one counts the pins. So 3/1/2 is its second input and 3/2/1 its first output.
const ZT_Addr k_reset_alarm(3, 1, 2);
const ZT_Addr k_reset_count(3, 1, 3);
const ZT_Addr k_status(3, 2, 1);
const ZT_Addr k_count(3, 2, 2);
// Second input of the block {cam}, numbered in the same way.
const ZT_Addr k_cam_reset(5, 1, 2);

// Values written to each address (first data byte), after a marker round
// trip; the fake's list is cleared.
QList<QList<int>> links_writes(Online &online, const QList<ZT_Addr> &addrs)
{
    // Messages on one connection arrive in order. Once the fake has seen this marker, all writes
    // sent before it are in its list as well.
    online.m_client.send_cmd(2000);
    // After a timeout the outer list is empty, which cannot equal an expected list with one entry
    // per address, so the comparison in the test fails.
    if (!online.m_fake.wait_for_message(2000))
        return {};
    QList<QList<int>> out;
    for (const ZT_Addr &a : addrs) {
        QList<int> one;
        // Writes are taken in the order they arrived, which lets a test check a pulse such as 0,
        // 1, 0 and not just its last value.
        for (const tt::Fake_Message &m : online.m_fake.received(13)) {
            const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
            // The size is tested first because words 2 and 6 to 8 and byte 44 are read after it;
            // 45 bytes is the least that holds byte 44.
            if (m.payload.size() >= 45 && p[2] == ZT_TGM_CMD_WRITE && ZT_Addr(p[6], p[7], p[8]) == a)
                one.append(uchar(m.payload[44]));
        }
        out.append(one);
    }
    // Clearing makes the next call report new writes alone.
    online.m_fake.clear_received();
    return out;
}

// Unset slots are listed too, as default addresses, so a comparison also checks the number of
// slots and their order.
QList<ZT_Addr> links_of(const CZT_Gui_Control &c)
{
    QList<ZT_Addr> out;
    for (const ZT_GUI_Control::_addr &a : c.m_record.m_list_addr)
        out.append(a.m_addr);
    return out;
}

void links_tap(QWidget *w, const QPointF &p)
{
    press(w, p.toPoint());
    release(w, p.toPoint());
}

// Taps a key of the PIN keypad ('0'..'9').
void links_pin_key(CZT_Gui_Control_Popup_Keyboard_Pin *k, QChar c)
{
    // The digit rectangles 1 to 9 start at index 3, so '1' gives 3, '4' gives 6 and '9' gives 11.
    // Zero lies apart and has its own constant.
    const int index = c == QLatin1Char('0') ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : 3 + c.digitValue() - 1;
    links_tap(k, k->m_list_key_rects[index].center());
}

// Enters the pins of {alm-a} into the address table: the inputs with type 14, the two outputs with
// type 9, the type the tests use for their float telegrams.
void links_alarm_addresses(Tile_World &w)
{
    w.add_addr(3, 1, 1, "Trigger", 14);
    w.add_addr(3, 1, 2, "Reset Alarm", 14);
    w.add_addr(3, 1, 3, "Reset Zähler", 14);
    w.add_addr(3, 2, 1, "Status", 9);
    w.add_addr(3, 2, 2, "Anzahl", 9);
}

// Alarm display of 400 x 100 with the block's GUID in parameter 11. Each further text is
// "number=value", so "7=1" sets parameter 7 to "1".
ZT_GUI_Control alarm_record(const QByteArray &guid, const QStringList &params = {})
{
    ZT_GUI_Control r = tile_record(20, 400, 100);
    set_param(r, 11, guid);
    for (const QString &p : params) {
        // Split at the first equals sign, so a value may contain further ones. The texts are
        // applied last and in order: a later one replaces an earlier one for the same number.
        const int eq = p.indexOf(QLatin1Char('='));
        set_param(r, p.left(eq).toInt(), p.mid(eq + 1).toUtf8());
    }
    return r;
}

// Parameter control linked through two values: the block's GUID in 14 and the position in its
// parameter list in 15. The tests below also set 8 and 9 (limits), 10 (step), 11 and 12 (factor
// and offset) and 13 (format).
ZT_GUI_Control param_record(const QByteArray &guid, int pos, const QStringList &params = {})
{
    ZT_GUI_Control r = tile_record(1103, 300, 50);
    set_param(r, 14, guid);
    set_param(r, 15, QByteArray::number(pos));
    set_param(r, 3, "1");
    // Applied after the presets, so a test can replace any of them.
    for (const QString &p : params) {
        const int eq = p.indexOf(QLatin1Char('='));
        set_param(r, p.left(eq).toInt(), p.mid(eq + 1).toUtf8());
    }
    return r;
}

ZT_GUI_Control snapshot_record()
{
    ZT_GUI_Control r = tile_record(1116, 200, 80);
    set_param(r, 10, "{cam}");
    return r;
}

// The snapshot tile shown (its messages routed when online) and its list
// opened by a tap.
CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *open_snapshots(CZT_Gui_Control_App_IP_Cam_Snapshot &s,
                                                          Online *online = nullptr)
{
    s.apply_properties();
    s.show();
    // Routing has to be in place before the tap: the tap sends the request, and its answers reach
    // the tile through this route.
    if (online)
        route_messages(*online, &s);
    links_tap(&s, QPointF(50, 40));
    return s.m_popup;
}

} // namespace

// The tests share one pattern: link_project() fills a store with known blocks, a control is built
// on the world's page, and its state, the messages at the fake controller or the calls at the host
// are compared.
class Tst_Logic_Links : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_classic_controls();
        tiles_test::install_program_client() = false;
    }
    // Runs after each test and data row, failed ones included. The runners are lambdas that refer
    // to local variables of the test, so they must not outlive it.
    void cleanup()
    {
        set_logic_link_runner(nullptr);
        set_classic_notice_runner(nullptr);
    }
    void lookup_data();
    void lookup();
    void link_entries_data();
    void link_entries();
    void param_menu();
    void param_choice_data();
    void param_choice();
    void picking_data();
    void picking();
    void unlink_keeps_addresses();
    void alarm_block_found_by_guid();
    void linked_addresses_reach_the_page();
    void no_block_notice_data();
    void no_block_notice();
    void play_opens_no_menu();

    void alarm_defaults_data();
    void alarm_defaults();
    void alarm_layout();
    void alarm_page_change();
    void alarm_status_colours_data();
    void alarm_status_colours();
    void alarm_count_text();
    void captions_whole_data();
    void captions_whole();
    void alarm_tap_and_pin();
    void alarm_resets_data();
    void alarm_resets();

    void param_steps_data();
    void param_steps();
    void param_received();
    void param_received_without_guid();
    void param_outside_list_data();
    void param_outside_list();
    void param_take_name();
    void param_formats_data();
    void param_formats();
    void dropped_address_names();

    void snapshot_badge_and_layout();
    void snapshot_sort_data();
    void snapshot_sort();
    void snapshot_transfer();
    void snapshot_beyond_decoding_limit();
    void snapshot_delete_and_finish();
    void snapshot_list_bounded_data();
    void snapshot_list_bounded();
    void snapshot_offline_delete();
    void snapshot_drag_and_scroll();
};

// Page and index of -1 stand for "not found". The rows vary the type and the least number of
// inputs, outputs and parameters that a block must have.
void Tst_Logic_Links::lookup_data()
{
    QTest::addColumn<QByteArray>("guid");
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("params");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::newRow("alarm") << QByteArray("{alm-a}") << 918 << 3 << 2 << 0 << 0 << 0;
    // The GUID matches, but the block has fewer pins than asked for. The lookup must then report
    // nothing, so that callers can read pins by position.
    QTest::newRow("alarm short of pins") << QByteArray("{alm-short}") << 918 << 3 << 2 << 0 << -1 << -1;
    QTest::newRow("alarm second page") << QByteArray("{alm-b}") << 918 << 3 << 2 << 0 << 1 << 0;
    QTest::newRow("snapshot") << QByteArray("{cam}") << 1920 << 2 << 1 << 9 << 1 << 1;
    // The same for parameters: nine are asked for and this block has fewer.
    QTest::newRow("snapshot without ID") << QByteArray("{cam-short}") << 1920 << 2 << 1 << 9 << -1 << -1;
    // {par} exists, but not as type 918, so the type counts in addition to the GUID.
    QTest::newRow("other type") << QByteArray("{par}") << 918 << 3 << 2 << 0 << -1 << -1;
    // The start of an existing GUID is not enough; it is compared as a whole.
    QTest::newRow("prefix only") << QByteArray("{alm") << 918 << 0 << 0 << 0 << -1 << -1;
    // An empty GUID means "not linked" and must not match anything.
    QTest::newRow("empty") << QByteArray() << 918 << 0 << 0 << 0 << -1 << -1;
    QTest::newRow("unknown") << QByteArray("{none}") << 1 << 0 << 0 << 0 << -1 << -1;
}

void Tst_Logic_Links::lookup()
{
    QFETCH(QByteArray, guid);
    QFETCH(int, typ);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(int, params);
    QFETCH(int, page);
    QFETCH(int, index);
    Tile_World world;
    link_project(world);
    const ZT_Logic_Block_Ref r = zt_find_logic_block(&world.m_host, guid, ZT_Logic_Block_Shape{typ, inputs, outputs, params});
    QCOMPARE(r.page, page);
    QCOMPARE(r.index, index);
    // The pointer and the position have to agree: a block is returned exactly when page is not
    // negative.
    QCOMPARE(r.block != nullptr, page >= 0);
    if (r.block)
        QCOMPARE(r.block->m_str_guid, guid);
    // Without a project nothing is found.
    QVERIFY(!zt_find_logic_block(nullptr, guid).block);
}

void Tst_Logic_Links::link_entries_data()
{
    QTest::addColumn<int>("logic_type");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<bool>("unlink");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("checked");
    // The number before the name is the block's place on its page, not the page. {alm-b} is first
    // on the second page and therefore also gets a 0. "Kurz" is offered although it is short of
    // pins, since the list goes by type.
    QTest::newRow("alarm unlinked") << 918 << "" << true
                                    << QStringList{"0: Einbruch", "1: Kurz", "0: Alarmanzeige", "Verknüpfung aufheben"}
                                    << -1;
    // {alm-b} is the third entry, so index 2 carries the check mark.
    QTest::newRow("alarm linked") << 918 << "{alm-b}" << true
                                  << QStringList{"0: Einbruch", "1: Kurz", "0: Alarmanzeige", "Verknüpfung aufheben"}
                                  << 2;
    // With unlink false the list ends with the last block and the entry for removing the link is
    // missing.
    QTest::newRow("snapshot") << 1920 << "{cam}" << false << QStringList{"1: Tor", "2: IP Kam. Snapshot"} << 0;
}

void Tst_Logic_Links::link_entries()
{
    QFETCH(int, logic_type);
    QFETCH(QString, linked);
    QFETCH(bool, unlink);
    QFETCH(QStringList, texts);
    QFETCH(int, checked);
    Tile_World world;
    link_project(world);
    int blocks = 0;
    // The last argument receives the number of block entries. They come first in the list, so the
    // indexes 0 to blocks - 1 are blocks and the unlink entry, if wanted, is last.
    const QList<ZT_Logic_Link_Entry> e = logic_link_entries(&world.m_host, logic_type, linked, unlink, &blocks);
    QStringList got;
    for (const ZT_Logic_Link_Entry &x : e)
        got << x.text;
    QCOMPARE(got, texts);
    QCOMPARE(blocks, texts.size() - (unlink ? 1 : 0));
    for (int i = 0; i < blocks; ++i) {
        QCOMPARE(e[i].place, ZT_Logic_Link_Entry::In_Submenu);
        QVERIFY(e[i].checkable);
        QCOMPARE(e[i].checked, i == checked);
        // The icon marks the linked block: it is empty on the others.
        QCOMPARE(e[i].icon.isEmpty(), i != checked);
    }
    if (unlink) {
        QCOMPARE(e.last().place, ZT_Logic_Link_Entry::In_Menu);
        QCOMPARE(e.last().data, QString::fromLatin1(k_logic_link_unlink));
        // Without a link there is nothing to undo, so the entry is shown but disabled.
        QCOMPARE(e.last().enabled, !linked.isEmpty());
    }
    // The menu holds the entries: "Logik" with the blocks, then the rest.
    std::unique_ptr<QMenu> menu(build_logic_link_menu(e, nullptr));
    // The submenu counts as one action, and the unlink entry adds a second.
    QCOMPARE(menu->actions().size(), unlink ? 2 : 1);
    QMenu *sub = menu->actions().first()->menu();
    QVERIFY(sub);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Logik"));
    QVERIFY(!menu->actions().first()->icon().isNull());
    QCOMPARE(sub->actions().size(), blocks);
    if (checked >= 0)
        QVERIFY(!sub->actions()[checked]->icon().isNull());
}

void Tst_Logic_Links::param_menu()
{
    Tile_World world;
    link_project(world);
    // Asks for the menu with parameter 1 of {par} as the current choice.
    const ZT_Logic_Param_Menu m = logic_param_menu(&world.m_host, "{par}", 1);
    QCOMPARE(m.pages.size(), 2);
    QCOMPARE(m.pages[0].title, QStringLiteral("Alarme"));
    QCOMPARE(m.pages[1].title, QStringLiteral("Kamera"));
    QStringList blocks;
    for (const ZT_Logic_Param_Menu_Block &b : m.pages[1].blocks)
        blocks << b.title;
    QCOMPARE(blocks, (QStringList{"Alarmanzeige", "Tor", "IP Kam. Snapshot"}));
    // {par} is the third block of the first page. Several tests below reach its record in the
    // store as m_list_control[2] of page 0.
    const ZT_Logic_Param_Menu_Block &reg = m.pages[0].blocks[2];
    QCOMPARE(reg.title, QStringLiteral("Regler"));
    QCOMPARE(reg.params.size(), 2);
    QCOMPARE(reg.params[0].text, QStringLiteral("Sollwert"));
    // An entry carries "position@GUID", the text that parse_logic_param_choice() takes apart
    // again.
    QCOMPARE(reg.params[0].data, QStringLiteral("0@{par}"));
    QCOMPARE(reg.params[1].data, QStringLiteral("1@{par}"));
    QVERIFY(!reg.params[0].checked);
    QVERIFY(reg.params[1].checked);
    QCOMPARE(reg.params[1].icon, QStringLiteral(":/images/icons/stern6.png"));
    QCOMPARE(m.pages[1].blocks[1].params.size(), 9);
    // Position 1 of another block stays unchecked: the mark needs the GUID and the position to
    // match.
    QVERIFY(!m.pages[1].blocks[1].params[1].checked);
    QCOMPARE(m.take_name.text, QStringLiteral("Name übernehmen"));
    QCOMPARE(m.take_name.data, QStringLiteral("name"));
    std::unique_ptr<QMenu> menu(build_logic_param_menu(m, nullptr));
    // Two pages, a separator, "Name übernehmen".
    QCOMPARE(menu->actions().size(), 4);
    QVERIFY(menu->actions()[2]->isSeparator());
    QMenu *page = menu->actions()[0]->menu();
    QVERIFY(page);
    // The built menu nests three levels: page, block, parameter. The data and the check mark of
    // the model must arrive at the innermost actions.
    QCOMPARE(page->actions().size(), 3);
    QMenu *reg_menu = page->actions()[2]->menu();
    QVERIFY(reg_menu);
    QCOMPARE(reg_menu->actions()[1]->data().toString(), QStringLiteral("1@{par}"));
    QVERIFY(reg_menu->actions()[1]->isChecked());
}

// The text comes from a menu entry and has the form "position@GUID".
void Tst_Logic_Links::param_choice_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QByteArray>("guid");
    QTest::newRow("plain") << "3@{par}" << true << 3 << QByteArray("{par}");
    // The split is at the first @, so a GUID may contain one: the position is 0 and the rest,
    // "{a@b}", is the GUID.
    QTest::newRow("at in guid") << "0@{a@b}" << true << 0 << QByteArray("{a@b}");
    QTest::newRow("no at") << "3{par}" << false << 0 << QByteArray();
    QTest::newRow("no guid") << "3@" << false << 0 << QByteArray();
    QTest::newRow("no position") << "@{par}" << false << 0 << QByteArray();
    // A number alone is not enough: it is used as a list position, so negative ones are refused.
    QTest::newRow("negative") << "-1@{par}" << false << 0 << QByteArray();
    QTest::newRow("not a number") << "x@{par}" << false << 0 << QByteArray();
}

void Tst_Logic_Links::param_choice()
{
    QFETCH(QString, data);
    QFETCH(bool, ok);
    QFETCH(int, pos);
    QFETCH(QByteArray, guid);
    // Both outputs start at the values the failing rows expect, 0 and empty, so a refused text
    // must not leave a half-read result in them.
    int p = 0;
    QByteArray g;
    QCOMPARE(parse_logic_param_choice(data, &p, &g), ok);
    QCOMPARE(p, pos);
    QCOMPARE(g, guid);
}

// An alarm display has five links (three inputs, two outputs), a snapshot tile three (two inputs,
// one output).
void Tst_Logic_Links::picking_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<ZT_Addr>>("links");
    QTest::addColumn<QByteArray>("camera");
    const ZT_Addr z;
    // What the links look like when nothing was copied: the preset 9/9/9 in the last slot and the
    // rest unset.
    const QList<ZT_Addr> before5{z, z, z, z, ZT_Addr(9, 9, 9)};
    QTest::newRow("alarm") << 20 << "{alm-a}"
                           << QList<ZT_Addr>{ZT_Addr(3, 1, 1), ZT_Addr(3, 1, 2), ZT_Addr(3, 1, 3), ZT_Addr(3, 2, 1),
                                             ZT_Addr(3, 2, 2)}
                           << QByteArray();
    QTest::newRow("alarm short of pins") << 20 << "{alm-short}" << before5 << QByteArray();
    QTest::newRow("snapshot") << 1116 << "{cam}" << QList<ZT_Addr>{ZT_Addr(5, 1, 1), ZT_Addr(5, 1, 2), ZT_Addr(5, 2, 1)}
                              << QByteArray("cam-7");
    QTest::newRow("snapshot without ID") << 1116 << "{cam-short}" << QList<ZT_Addr>{z, z, ZT_Addr(9, 9, 9)}
                                         << QByteArray();
}

// A choice in the right-click menu of the workbench copies the block's
// addresses (and the camera id); a block short of pins or parameters
// copies nothing.
void Tst_Logic_Links::picking()
{
    QFETCH(int, typ);
    QFETCH(QString, choice);
    QFETCH(QList<ZT_Addr>, links);
    QFETCH(QByteArray, camera);
    Editor_Host host;
    Tile_World world;
    link_project(world);
    host.m_store = world.m_store.get();
    // Neither operator window nor Login/Play: the workbench while editing, where a right click
    // offers the menu.
    host.m_app = false;
    host.m_play = false;
    host.m_app = false;
    set_gui_host(&host);
    ZT_GUI_Control r = tile_record(typ, 300, 80);
    // The last slot starts with an address that no block uses. A copy must replace it, and a
    // refused copy must leave it.
    set_addr(r, typ == 20 ? 4 : 2, ZT_Addr(9, 9, 9));
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    c->show();
    int runs = 0;
    // Stands in for showing the menu, which would wait for the user. It returns the data of the
    // chosen entry, here the GUID, or an empty text if the menu had no actions.
    set_logic_link_runner([&](QMenu *m) {
        ++runs;
        return m->actions().isEmpty() ? QString() : choice;
    });
    // Building and applying the control may have synchronised the host already, so just the
    // increase after the click is checked.
    const int syncs = host.m_syncs;
    send_mouse(c.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    send_mouse(c.get(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton);
    QCOMPARE(runs, 1);
    QVERIFY(host.m_syncs > syncs);
    QCOMPARE(links_of(*c), links);
    // The choice is stored even for a block that is short of pins; only the addresses stay as they
    // were.
    QCOMPARE(c->get_param(typ == 20 ? 11 : 10), choice);
    QVERIFY(host.m_modified);
    if (typ == 1116)
        QCOMPARE(static_cast<CZT_Gui_Control_App_IP_Cam_Snapshot *>(c.get())->m_camera_id, camera);
    // The control goes while its host is still set. After that the global pointer is cleared,
    // because the host is a local variable.
    c.reset();
    set_gui_host(nullptr);
}

void Tst_Logic_Links::unlink_keeps_addresses()
{
    Tile_World world;
    link_project(world);
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{alm-a}"));
    a.apply_properties();
    // Applying the properties already copies the addresses of the block named in the record; no
    // menu choice is needed for that.
    QCOMPARE(a.get_addr(4), ZT_Addr(3, 2, 2));
    a.apply_link_choice(QString::fromLatin1(k_logic_link_unlink));
    QVERIFY(a.m_str_guid_logic.isEmpty());
    QVERIFY(a.get_param(11).isEmpty());
    // Applied once more to show that the link does not come back from the record: parameter 11 was
    // emptied along with the member.
    a.apply_properties();
    QVERIFY(a.m_str_guid_logic.isEmpty());
    // The control keeps working on the copied addresses after the link is gone.
    QCOMPARE(a.get_addr(1), ZT_Addr(3, 1, 2));
    QCOMPARE(a.get_addr(4), ZT_Addr(3, 2, 2));
    QVERIFY(!a.link_entries().last().enabled);
}

// The GUID alone finds the alarm display's block, whatever its type; a
// block with fewer pins than taken by position leaves the links.
void Tst_Logic_Links::alarm_block_found_by_guid()
{
    Tile_World world;
    link_project(world);
    // A block of type 1 with three inputs and two outputs on main group 7, so its pins are 7/1/1
    // to 7/1/3 and 7/2/1 to 7/2/2.
    world.m_store->m_logic_pages[0].m_list_control.append(block(1, "{fremd}", "Fremd", 7, 3, 2));
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{fremd}"));
    a.apply_properties();
    QCOMPARE(links_of(a), (QList<ZT_Addr>{ZT_Addr(7, 1, 1), ZT_Addr(7, 1, 2), ZT_Addr(7, 1, 3), ZT_Addr(7, 2, 1),
                                          ZT_Addr(7, 2, 2)}));
    // {par} is found by its GUID but has too few pins. No link is taken, not even a part of them.
    CZT_Gui_Control_Alarmanzeige b(world.page(), alarm_record("{par}"));
    b.apply_properties();
    QCOMPARE(links_of(b), (QList<ZT_Addr>{ZT_Addr(), ZT_Addr(), ZT_Addr(), ZT_Addr(), ZT_Addr()}));
}

// After a link the page hands the block's telegrams to the control.
void Tst_Logic_Links::linked_addresses_reach_the_page()
{
    Tile_World world;
    link_project(world);
    links_alarm_addresses(world);
    // The count output of {cam} gets type 9, so the float telegram below matches it.
    world.add_addr(5, 2, 1, "Anzahl", 9);
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Telegrams take the program's path here: from the client to the page, which passes them to
    // its controls. qOverload picks the signal variant that carries a telegram.
    QObject::connect(&online.m_client, qOverload<ZT_Addr_Tgm>(&CZT_Forgel_Network_Client::onDataReadClient),
                     world.page(), [&world](ZT_Addr_Tgm t) { world.page()->forward_telegram(t); });
    ZT_GUI_Control ra = alarm_record("");
    ZT_GUI_Control rs = tile_record(1116, 200, 80);
    rs.m_str_guid = "{tile-s}";
    // Created by the page and not directly as in the other tests, since the page has to know the
    // controls in order to pass telegrams on.
    auto *a = qobject_cast<CZT_Gui_Control_Alarmanzeige *>(world.page()->create_control(ra, true));
    auto *s = qobject_cast<CZT_Gui_Control_App_IP_Cam_Snapshot *>(world.page()->create_control(rs, true));
    QVERIFY(a && s);
    QVERIFY(bus_data(online, k_status, float_bytes(2), 9));
    // The same telegram before the link must not arrive: the display has no address yet and its
    // status stays 0.
    QCOMPARE(a->m_alarm_status, 0.0);
    // The control is already on the page when it gets its addresses, so the page has to learn of
    // them now and not just when a control is created.
    a->apply_link_choice(QStringLiteral("{alm-a}"));
    s->apply_link_choice(QStringLiteral("{cam}"));
    QVERIFY(bus_data(online, k_status, float_bytes(2), 9));
    QCOMPARE(a->m_alarm_status, 2.0);
    QVERIFY(bus_data(online, ZT_Addr(5, 2, 1), float_bytes(4), 9));
    QCOMPARE(s->m_count, 4.0);
}

// The last column tells whether the press still reaches the base class after the notice.
void Tst_Logic_Links::no_block_notice_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("base_press");
    QTest::newRow("alarm") << 20
                           << "Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ "
                              "Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen."
                           << true;
    QTest::newRow("snapshot") << 1116
                              << "Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP "
                                 "Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen."
                              << false;
}

// Without a block of the type: the notice, never the menu, linked or not.
void Tst_Logic_Links::no_block_notice()
{
    QFETCH(int, typ);
    QFETCH(QString, text);
    QFETCH(bool, base_press);
    Editor_Host host;
    Tile_World world;
    // link_project() is not called here, so the store holds no block of either type.
    host.m_store = world.m_store.get();
    host.m_app = false;
    host.m_play = false;
    set_gui_host(&host);
    ZT_GUI_Control r = tile_record(typ, 300, 80);
    // The GUID in the record names a block that does not exist. The notice must come all the same
    // and not depend on the control being unlinked.
    set_param(r, typ == 20 ? 11 : 10, "{alm-a}");
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    c->show();
    int runs = 0;
    QStringList notices;
    set_logic_link_runner([&](QMenu *) {
        ++runs;
        return QString();
    });
    set_classic_notice_runner([&](CZT_Gui_Control *, const QString &t) { notices << t; });
    send_mouse(c.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    QCOMPARE(runs, 0);
    QCOMPARE(notices, QStringList{text});
    // The snapshot control ends the press there, without the base handling.
    QCOMPARE(c->m_point_press == QPoint(10, 10), base_press);
    c.reset();
    set_gui_host(nullptr);
}

void Tst_Logic_Links::play_opens_no_menu()
{
    Editor_Host host;
    Tile_World world;
    link_project(world);
    host.m_store = world.m_store.get();
    // The workbench with Login/Play running: not the operator window, but the controls act as they
    // do there.
    host.m_app = false;
    host.m_play = true;
    set_gui_host(&host);
    int runs = 0;
    set_logic_link_runner([&](QMenu *) {
        ++runs;
        return QString();
    });
    {
        // The inner block ends before the host is taken away, so the controls on the stack are
        // destroyed while the host is still set.
        CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record(""));
        a.apply_properties();
        CZT_Gui_Control_Logic_Param lp(world.page(), param_record("", 0));
        lp.apply_properties();
        send_mouse(&a, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        send_mouse(&lp, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        QCOMPARE(runs, 0);
        // The snapshot control offers its menu also during Login/Play.
        CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), tile_record(1116, 200, 80));
        s.apply_properties();
        send_mouse(&s, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        // Raised by the snapshot control alone; the two presses before it left the counter at 0.
        QCOMPARE(runs, 1);
        // Not in the operator window.
        host.m_editor = false;
        send_mouse(&s, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        QCOMPARE(runs, 1);
    }
    set_gui_host(nullptr);
}

// The defaults depend on the page's orientation: a short title with the compact view (1) or the
// full title with the horizontal one (0).
void Tst_Logic_Links::alarm_defaults_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("view");
    QTest::newRow("horizontal page") << 0 << "ALM" << 1;
    QTest::newRow("smartphone page") << 1 << "Alarmanzeige" << 0;
}

void Tst_Logic_Links::alarm_defaults()
{
    QFETCH(int, orientation);
    QFETCH(QString, title);
    QFETCH(int, view);
    Tile_World world;
    // Set before the control applies its properties, because the defaults are chosen at that
    // moment.
    world.page()->m_page.m_page_orientation = orientation;
    CZT_Gui_Control_Alarmanzeige a(world.page(), tile_record(20, 200, 80));
    a.apply_properties();
    QCOMPARE(a.m_str_title, title);
    QCOMPARE(a.m_view, view);
    // The bare record has no parameters. Applying the properties fills the list up to 19 entries,
    // so later reads by number find one.
    QCOMPARE(a.m_record.m_list_param.size(), 19);
    QVERIFY(a.get_param(12).isEmpty());
    QCOMPARE(a.help_page(), QStringLiteral("zt-gui-anzeige-alarmanzeige.html"));
    // The PIN row is masked to four digits.
    bool pin_row = false;
    for (const ZT_Property_Row &row : a.property_rows())
        if (row.param == 10) {
            pin_row = true;
            QVERIFY(row.masked);
            QCOMPARE(row.input_mask, QStringLiteral("9999"));
        } else {
            // The block's GUID in parameter 11 is set through the link menu and is not offered as
            // a row to edit.
            QVERIFY(row.param != 11);
        }
    // Without this flag the checks on the PIN row would pass unnoticed if the row were missing.
    QVERIFY(pin_row);
}

void Tst_Logic_Links::alarm_layout()
{
    Tile_World world;
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("", {"3=0"}));
    a.resize(400, 100);
    a.apply_properties();
    // View 0 with a margin of 10: the circle is 100 - 2 * 10 = 80 wide and starts at 400 - 10 - 80
    // = 310. The text runs from 10 to 290, which leaves 20 before the circle.
    QCOMPARE(a.m_rect_state, QRectF(310, 10, 80, 80));
    QCOMPARE(a.m_rect_text, QRectF(10, 10, 280, 80));
    set_param(a.m_record, 3, "1");
    a.apply_properties();
    // The compact view centres the circle, (400 - 80) / 2 = 160, and lays the text across the full
    // width less the margins, 380, over the circle.
    QCOMPARE(a.m_rect_state, QRectF(160, 10, 80, 80));
    QCOMPARE(a.m_rect_text, QRectF(10, 10, 380, 80));
}

// 0 -> 1 with "Seite wechseln" shows the page once, 1 -> 1 not, 2 -> 1 again.
void Tst_Logic_Links::alarm_page_change()
{
    Tile_World world("{alarm-page}");
    link_project(world);
    links_alarm_addresses(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{alm-a}", {"7=1"}));
    a.resize(400, 100);
    a.apply_properties();
    a.show();
    online.m_watched = &a;
    // The page is called when the whole-number status becomes 1 from another one. The steps to 1
    // at indexes 1 and 4 count, 1.5 after 1 is still 1 and does not, and 1.7 after 0 does, which
    // makes three calls.
    const float steps[] = {0, 1, 1, 2, 1, 1.5f, 0, 1.7f};
    const int calls[] = {0, 1, 1, 1, 2, 2, 2, 3};
    for (int i = 0; i < 8; ++i) {
        QVERIFY(bus_data(online, k_status, float_bytes(steps[i]), 9));
        // The member keeps the value with its fraction; cutting to a status code happens where the
        // code is needed.
        QCOMPARE(a.m_alarm_status, double(steps[i]));
        QCOMPARE(world.m_host.m_calls.size(), calls[i]);
    }
    // The display asks for its own page, so both the origin and the target are the GUID given to
    // the world above.
    QCOMPARE(world.m_host.m_calls.last().from, QStringLiteral("{alarm-page}"));
    QCOMPARE(world.m_host.m_calls.last().to, QStringLiteral("{alarm-page}"));
    // Without "Seite wechseln" nothing changes page.
    set_param(a.m_record, 7, "0");
    a.apply_properties();
    // 0 followed by 1 is the change that called the page before, so a missing call is due to the
    // parameter.
    QVERIFY(bus_data(online, k_status, float_bytes(0), 9));
    QVERIFY(bus_data(online, k_status, float_bytes(1), 9));
    QCOMPARE(world.m_host.m_calls.size(), 3);
    QCOMPARE(online.writes_total(), 0);
}

// Column code is the result of status_code(), with -1 for a value that has no colour; such a
// circle shows the background.
void Tst_Logic_Links::alarm_status_colours_data()
{
    QTest::addColumn<float>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("centre");
    QTest::newRow("0") << 0.0f << 0 << "#00ff00";
    QTest::newRow("1") << 1.0f << 1 << "#ff0000";
    QTest::newRow("1.7 counts as 1") << 1.7f << 1 << "#ff0000";
    QTest::newRow("2") << 2.0f << 2 << "#ffff00";
    // Cutting the fraction goes towards zero, so -0.5 becomes 0 and is shown like 0, while -1 has
    // no colour.
    QTest::newRow("-0.5 counts as 0") << -0.5f << 0 << "#00ff00";
    QTest::newRow("3 uncoloured") << 3.0f << -1 << "#191919";
    QTest::newRow("-1 uncoloured") << -1.0f << -1 << "#191919";
}

void Tst_Logic_Links::alarm_status_colours()
{
    QFETCH(float, status);
    QFETCH(int, code);
    QFETCH(QString, centre);
    Tile_World world;
    link_project(world);
    links_alarm_addresses(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{alm-a}", {"3=0"}));
    a.resize(400, 100);
    a.apply_properties();
    a.show();
    online.m_watched = &a;
    QVERIFY(bus_data(online, k_status, float_bytes(status), 9));
    QCOMPARE(CZT_Gui_Control_Alarmanzeige::status_code(a.m_alarm_status), code);
    const QImage img = classic_test::render(&a);
    // With "3=0" the circle covers 310 to 390 and 10 to 90, so 350, 50 is its centre.
    QCOMPARE(classic_test::rgb(img, 350, 50), centre);
}

void Tst_Logic_Links::alarm_count_text()
{
    Tile_World world;
    link_project(world);
    links_alarm_addresses(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    // The heading ends in a space because the count is appended without one. Parameter 8 switches
    // the count on.
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{alm-a}", {"0=Alarm ", "8=1"}));
    a.apply_properties();
    a.show();
    online.m_watched = &a;
    // Before the first telegram the count is 0 and already shown.
    QCOMPARE(a.shown_text(), QStringLiteral("Alarm 0"));
    QVERIFY(bus_data(online, k_count, float_bytes(12.9f), 9));
    QCOMPARE(a.shown_text(), QStringLiteral("Alarm 12"));
    // Cut to a whole number before it is turned into text, so -0.5 gives "0" and no minus sign.
    QVERIFY(bus_data(online, k_count, float_bytes(-0.5f), 9));
    QCOMPARE(a.shown_text(), QStringLiteral("Alarm 0"));
    set_param(a.m_record, 8, "0");
    a.apply_properties();
    QCOMPARE(a.shown_text(), QStringLiteral("Alarm "));
}

void Tst_Logic_Links::captions_whole_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("text"); // what is painted, whole
    // White lettering on #191919. Parameters 4 to 6 get the background colour as well, so nothing
    // but the lettering stands out in the picture.
    const QStringList alarm{"0=Wasser Keller", "1=191919", "2=ffffff", "4=191919", "5=191919", "6=191919"};
    const QStringList snap{"0=Klingel", "2=191919", "3=ffffff"};
    // At a width of 67 the caption is wider than its area, which is the case in question. The rows
    // with 400 show the same caption with room to spare.
    QTest::newRow("alarm compact") << 20 << 67 << alarm + QStringList{"3=1"} << "Wasser Keller";
    QTest::newRow("alarm horizontal") << 20 << 67 << alarm + QStringList{"3=0"} << "Wasser Keller";
    QTest::newRow("alarm compact count") << 20 << 67 << alarm + QStringList{"3=1", "8=1"} << "Wasser Keller0";
    QTest::newRow("alarm horizontal count") << 20 << 67 << alarm + QStringList{"3=0", "8=1"} << "Wasser Keller0";
    QTest::newRow("alarm wide") << 20 << 400 << alarm + QStringList{"3=1"} << "Wasser Keller";
    QTest::newRow("snapshot horizontal") << 1116 << 67 << snap + QStringList{"5=0"} << "Klingel";
    // The second "0=" replaces the heading set by snap, because the parameters are applied in
    // order.
    QTest::newRow("snapshot compact") << 1116 << 67 << snap + QStringList{"5=1", "0=Klingel Haustür"}
                                      << QString::fromUtf8("Klingel Haustür");
    QTest::newRow("snapshot offset") << 1116 << 67 << snap + QStringList{"5=1", "0=Klingel Tor"} << "Klingel Tor";
    QTest::newRow("snapshot wide") << 1116 << 400 << snap + QStringList{"5=1"} << "Klingel";
}

// The caption (with the count) is drawn whole into its area with the
// area's flags: a text wider than the area is cut by the area's edges, not
// shortened beforehand.
void Tst_Logic_Links::captions_whole()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(QStringList, params);
    QFETCH(QString, text);
    Tile_World world;
    // alarm_record() applies the parameters itself, while the tile record gets them in the loop
    // below. It also brings a fixed size, so the control is resized to the row's width afterwards.
    ZT_GUI_Control r = type == 20 ? alarm_record("", params) : tile_record(type, width, 40);
    if (type != 20)
        for (const QString &p : params)
            set_param(r, p.section(QLatin1Char('='), 0, 0).toInt(), p.section(QLatin1Char('='), 1).toUtf8());
    r.m_str_font = "Arial,12,50,0";
    // The row's name turns the offset on, so renaming that row would silently drop the offset from
    // the test.
    const bool offset = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("offset"));
    if (offset) {
        r.m_text_offs_x = 12;
        r.m_align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(type)(world.page(), r));
    c->resize(width, 40);
    c->apply_properties();
    QRectF area;
    int flags = 0;
    if (type == 20) {
        auto *a = static_cast<CZT_Gui_Control_Alarmanzeige *>(c.get());
        QCOMPARE(a->shown_text(), text);
        // The area and flags have to repeat how the control paints: the compact view uses the area
        // as it is and centres, the horizontal one rounds it to whole pixels and uses the record's
        // alignment. Other rounding would shift the lettering and fail the comparison.
        const bool compact = a->m_view == 1;
        area = compact ? a->painted_text_area() : QRectF(a->painted_text_area().toRect());
        flags = compact ? int(Qt::AlignCenter) : (c->m_record.m_align | Qt::TextExpandTabs);
    } else {
        auto *s = static_cast<CZT_Gui_Control_App_IP_Cam_Snapshot *>(c.get());
        QCOMPARE(s->m_text, text);
        const QRectF t = s->m_rect_text;
        // Each value is turned into pixels on its own and the offset is added after that, which
        // can differ by a pixel from rounding the sum.
        area = QRectF(QRect(zt_pixels(t.x()), zt_pixels(t.y()), zt_pixels(t.width()), zt_pixels(t.height()))
                          .translated(zt_pixels(r.m_text_offs_x), zt_pixels(r.m_text_offs_y)));
        flags = c->m_record.m_align | Qt::TextExpandTabs;
    }
    const QImage img = classic_test::render(c.get());
    // Enlarged four times for viewing; the comparison below uses the image in its own size.
    img.scaled(img.size() * 4)
        .save(tarno_test::shot_path(QStringLiteral("link_captions"), QStringLiteral("caption_%1.png")
                  .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'))));
    // The same text drawn into the same area on the background.
    QImage ref(img.size(), QImage::Format_RGB32);
    // The same colour as the control's background, so that both pictures differ in the lettering
    // at most.
    ref.fill(QColor(0x19, 0x19, 0x19));
    {
        QPainter q(&ref);
        // The same smoothing as assumed for the control; without it the edges of the letters would
        // differ at many pixels.
        q.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        q.setFont(c->m_font);
        q.setPen(QPen(Qt::white, 1));
        q.drawText(area, flags, text);
    }
    // Away from the border, the lettering is that drawing and nothing else.
    const QRect inner = img.rect().adjusted(3, 3, -3, -3);
    int lettering = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QRgb a = img.pixel(x, y), b = ref.pixel(x, y);
            // The largest difference among red, green and blue. Up to 48 of 255 is allowed, which
            // covers small differences in smoothing.
            const int d = qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            QVERIFY2(d <= 48, qPrintable(QStringLiteral("%1,%2 differs by %3").arg(x).arg(y).arg(d)));
            // The background has a red value of 25 and the lettering is white, so more than 160 is
            // taken as part of a letter.
            if (qRed(a) > 160) {
                ++lettering;
                // Tests the middle of the pixel against the area widened by one pixel, since
                // smoothed edges may reach slightly beyond it.
                QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)),
                         qPrintable(QStringLiteral("%1,%2 outside the area").arg(x).arg(y)));
            }
        }
    // Two empty pictures would agree as well, so some lettering has to be found.
    QVERIFY(lettering > 0);
}

// A tap in the circle opens the popup, behind the PIN when one is set; a tap
// outside the circle does nothing.
void Tst_Logic_Links::alarm_tap_and_pin()
{
    Tile_World world;
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("", {"3=0"}));
    a.resize(400, 100);
    a.apply_properties();
    a.show();
    // With the horizontal view at 400 x 100 the circle lies at 310 to 390, so 100, 50 is on the
    // text and 350, 50 in the circle.
    links_tap(&a, QPointF(100, 50));
    QVERIFY(!a.m_popup->isVisible());
    links_tap(&a, QPointF(350, 50));
    QVERIFY(a.m_popup->isVisible());
    a.m_popup->close_popup();
    // Parameter 10 holds the PIN. Applying the properties again puts it into force for the taps
    // that follow.
    set_param(a.m_record, 10, "4711");
    a.apply_properties();
    links_tap(&a, QPointF(100, 50));
    // A tap beside the circle must not even create the keypad.
    QVERIFY(!a.m_pin_gate->keypad());
    links_tap(&a, QPointF(350, 50));
    CZT_Gui_Control_Popup_Keyboard_Pin *k = a.m_pin_gate->keypad();
    QVERIFY(k && k->isVisible());
    QVERIFY(!a.m_popup->isVisible());
    // Four digits are enough: the PIN is checked after the last one, without a key to confirm.
    for (QChar c : QStringLiteral("1234"))
        links_pin_key(k, c);
    QVERIFY(k->m_pin_error);
    QVERIFY(!a.m_popup->isVisible());
    // A wrong PIN locks the keypad for a number of ticks. They are given by hand here, so the test
    // does not have to wait.
    for (int i = 0; i < CZT_Gui_Control_Popup_Keyboard_Pin::k_lockout_ticks; ++i)
        a.tick(100);
    for (QChar c : QStringLiteral("4711"))
        links_pin_key(k, c);
    QVERIFY(!k->isVisible());
    QVERIFY(a.m_popup->isVisible());
}

// Each reset is a pulse of 0, 1, 0. The first 0 makes the 1 a change even if the input still stood
// at 1, and the last one leaves it at rest.
void Tst_Logic_Links::alarm_resets_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("alarm");
    QTest::addColumn<QList<int>>("count");
    QTest::newRow("Alarm Rücksetzen") << 0 << QList<int>{0, 1, 0} << QList<int>{};
    QTest::newRow("Alarm Zähler Rücksetzen") << 1 << QList<int>{} << QList<int>{0, 1, 0};
    QTest::newRow("Beenden") << 2 << QList<int>{} << QList<int>{};
}

void Tst_Logic_Links::alarm_resets()
{
    QFETCH(int, button);
    QFETCH(QList<int>, alarm);
    QFETCH(QList<int>, count);
    Tile_World world;
    link_project(world);
    links_alarm_addresses(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record("{alm-a}", {"3=0"}));
    a.resize(400, 100);
    a.apply_properties();
    a.show();
    links_tap(&a, QPointF(350, 50));
    CZT_Gui_Control_Alarmanzeige_Popup_Opt *p = a.m_popup;
    QVERIFY(p->isVisible());
    const QRectF rects[] = {p->m_rect_reset_alarm, p->m_rect_reset_count, p->m_rect_quit};
    // An empty rectangle still has a centre, so without this check the tap could land on some
    // other place of the popup.
    QVERIFY(!rects[button].isEmpty());
    links_tap(p, rects[button].center());
    // The popup closes after each of the three buttons, not just after "Beenden".
    QVERIFY(!p->isVisible());
    // Both inputs are read in one go, so a button that also pulses the other input is noticed.
    QCOMPARE(links_writes(online, {k_reset_alarm, k_reset_count}), (QList<QList<int>>{alarm, count}));
}

// An empty text in stored means that nothing may be sent. The block's value is 21.5 at the start
// of each row.
void Tst_Logic_Links::param_steps_data()
{
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<int>("action"); // 0 minus, 1 plus, 2 keypad
    QTest::addColumn<QString>("keys"); // keypad keys before OK, as type_on_keypad
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("shown");
    QTest::newRow("plus") << QStringList{} << 1 << "" << QByteArray("22.5") << 22.5;
    QTest::newRow("minus") << QStringList{} << 0 << "" << QByteArray("20.5") << 20.5;
    // The sum is written in short form: "21.6" and not a row of digits from the binary fraction.
    QTest::newRow("step 0.1") << QStringList{"10=0.1"} << 1 << "" << QByteArray("21.6") << 21.6;
    // The value does not change, so there is nothing to send.
    QTest::newRow("step 0 sends nothing") << QStringList{"10=0"} << 1 << "" << QByteArray() << 21.5;
    QTest::newRow("keypad unlimited") << QStringList{} << 2 << "99" << QByteArray("99") << 99.0;
    QTest::newRow("keypad 25 in 10..20") << QStringList{"8=10", "9=20"} << 2 << "25" << QByteArray("20") << 20.0;
    QTest::newRow("keypad 5 in 10..20") << QStringList{"8=10", "9=20"} << 2 << "5" << QByteArray("10") << 10.0;
    // Raised to the minimum, then lowered to the maximum: the maximum wins.
    QTest::newRow("reversed limits between") << QStringList{"8=20", "9=10"} << 2 << "15" << QByteArray("10") << 10.0;
    QTest::newRow("reversed limits above") << QStringList{"8=20", "9=10"} << 2 << "25" << QByteArray("10") << 10.0;
    QTest::newRow("reversed limits below") << QStringList{"8=20", "9=10"} << 2 << "5" << QByteArray("10") << 10.0;
    // 21.5 + 1 = 22.5 is above the minimum of 20 and is then lowered to 10, so the limits apply to
    // the buttons just as they do to the keypad.
    QTest::newRow("reversed limits plus") << QStringList{"8=20", "9=10"} << 1 << "" << QByteArray("10") << 10.0;
    // 22.5 would pass the maximum; the result is 22 and not the old 21.5, so a step that does not
    // fit is cut short and still sent.
    QTest::newRow("plus at maximum") << QStringList{"8=0", "9=22"} << 1 << "" << QByteArray("22") << 22.0;
    QTest::newRow("no number counts 0") << QStringList{} << 2 << "c" << QByteArray("0") << 0.0;
    // Six significant digits, the default of many number formats, would turn this into 1.23457e+06
    // and lose the last digit.
    QTest::newRow("seven digits exact") << QStringList{} << 2 << "1234567" << QByteArray("1234567") << 1234567.0;
    // shown 21.5 comes from stored 21.5 as (21.5 / 2) - 1 = 9.75.
    QTest::newRow("factor and offset") << QStringList{"11=2", "12=1"} << 1 << "" << QByteArray("23.5") << 10.75;
}

// Minus, plus and keypad send one 1523 that differs from the block's record
// only in the parameter.
void Tst_Logic_Links::param_steps()
{
    QFETCH(QStringList, params);
    QFETCH(int, action);
    QFETCH(QString, keys);
    QFETCH(QByteArray, stored);
    QFETCH(double, shown);
    Tile_World world;
    link_project(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Drops what the connection itself has sent, so the count below concerns the parameter alone.
    online.m_fake.clear_received();
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record("{par}", 0, params));
    lp.resize(300, 50);
    lp.apply_properties();
    lp.show();
    // Without a valid link the taps would do nothing and the row "step 0" would pass for the wrong
    // reason.
    QVERIFY(lp.param_valid());
    // Indexed by the action column: minus, plus, and the box that opens the keypad.
    const QRectF areas[] = {lp.m_field.m_rect_minus, lp.m_field.m_rect_plus, lp.m_field.m_rect_box};
    links_tap(&lp, areas[action].center());
    if (action == 2) {
        QVERIFY(lp.m_field.m_keypad && lp.m_field.m_keypad->isVisible());
        type_on_keypad(lp.m_field.m_keypad, keys);
        QVERIFY(!lp.m_field.m_keypad->isVisible());
    }
    QCOMPARE(lp.m_field.m_value, shown);
    const QList<QByteArray> texts = sent(online, zt_msg::k_logic_block_param);
    // A copy taken after the tap, so it already holds the new value. The checks below compare it
    // with the expected text and with what was sent.
    ZT_LOGIC_Control expected = world.m_store->m_logic_pages[0].m_list_control[2];
    if (stored.isEmpty()) {
        QCOMPARE(texts.size(), 0);
        return;
    }
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts[0].endsWith('\0'));
    // The project's record took the same text.
    QCOMPARE(expected.m_list_param[0].m_str_value, stored);
    QCOMPARE(texts[0], expected.serialize() + QByteArray(1, '\0'));
    // The closing zero byte belongs to the message and not to the record, so it is cut off before
    // parsing.
    ZT_LOGIC_Control got(texts[0].left(texts[0].size() - 1));
    QCOMPARE(got.m_list_param[0].m_str_value, stored);
    // The neighbouring parameter has to travel unchanged, because the message carries the whole
    // block.
    QCOMPARE(got.m_list_param[1].m_str_value, QByteArray("0.5"));
    QCOMPARE(got.m_str_guid, QByteArray("{par}"));
    // A re-apply keeps the written value.
    lp.apply_properties();
    // Applying reads the value from the project's record again. If the tap had not stored it
    // there, the old 21.5 would come back.
    QCOMPARE(lp.m_field.m_value, shown);
}

// A 523 or 1523 for the block updates the value (and the project's record,
// never the heading); another block's changes nothing.
void Tst_Logic_Links::param_received()
{
    Tile_World world;
    link_project(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Position 1 is the second parameter of {par}, which starts at 0.5.
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record("{par}", 1));
    lp.apply_properties();
    route_messages(online, &lp);
    QCOMPARE(lp.m_field.m_value, 0.5);
    // A copy with another GUID and a different value at the same position, so that a control
    // looking at the position alone would show 7.
    ZT_LOGIC_Control other = world.m_store->m_logic_pages[0].m_list_control[2];
    other.m_str_guid = "{other}";
    other.m_list_param[1].m_str_value = "7";
    QVERIFY(from_fake(online, zt_msg::k_logic_block_param, other.serialize() + QByteArray(1, '\0')));
    QCOMPARE(lp.m_field.m_value, 0.5);
    ZT_LOGIC_Control same = world.m_store->m_logic_pages[0].m_list_control[2];
    // The text at position 0 is changed too. The heading must stay "Parameter" and not be taken
    // from the received block.
    same.m_list_param[0].m_str_value = "Ueberschrift?";
    same.m_list_param[1].m_str_value = "1.25";
    QVERIFY(from_fake(online, zt_msg::k_logic_block_param, same.serialize() + QByteArray(1, '\0')));
    QCOMPARE(lp.m_field.m_value, 1.25);
    QCOMPARE(lp.get_param(0), QStringLiteral("Parameter"));
    same.m_list_param[1].m_str_value = "3";
    // Text beyond the first zero byte is not read.
    QVERIFY(from_fake(online, zt_msg::k_logic_block, same.serialize() + QByteArray("\0garbage", 8)));
    QCOMPARE(lp.m_field.m_value, 3.0);
    // The store follows the message, which is why the next apply_properties() still finds 3
    // instead of 0.5.
    QCOMPARE(world.m_store->m_logic_pages[0].m_list_control[2].m_list_param[1].m_str_value, QByteArray("3"));
    lp.apply_properties();
    QCOMPARE(lp.m_field.m_value, 3.0);
    QCOMPARE(lp.value_text(), QStringLiteral("3.0"));
}

// Two empty GUIDs are equal: an unlinked control shows the value of a
// record without a GUID, still sends nothing and leaves the project's
// records alone; a linked control ignores such a record.
void Tst_Logic_Links::param_received_without_guid()
{
    Tile_World world;
    link_project(world);
    // Kept to show at the end that neither message has touched the record in the project.
    const QByteArray before = world.m_store->m_logic_pages[0].m_list_control[2].m_list_param[1].m_str_value;
    Online online(&world.m_host);
    QVERIFY(online.start());
    online.m_fake.clear_received();
    CZT_Gui_Control_Logic_Param unlinked(world.page(), param_record("", 1));
    unlinked.resize(300, 50);
    unlinked.apply_properties();
    unlinked.show();
    CZT_Gui_Control_Logic_Param linked(world.page(), param_record("{par}", 1));
    linked.apply_properties();
    QCOMPARE(linked.m_field.m_value, 0.5);
    // The messages go to the unlinked control first; the linked one is routed further below, after
    // its rival has been checked.
    route_messages(online, &unlinked);
    ZT_LOGIC_Control none = world.m_store->m_logic_pages[0].m_list_control[2];
    none.m_str_guid.clear();
    none.m_list_param[1].m_str_value = "4";
    QVERIFY(from_fake(online, zt_msg::k_logic_block, none.serialize() + QByteArray(1, '\0')));
    QCOMPARE(unlinked.m_field.m_value, 4.0);
    QCOMPARE(unlinked.value_text(), QStringLiteral("4.0"));
    // Showing a received value does not make the link valid, so the tap on plus has nothing it may
    // change or send.
    QVERIFY(!unlinked.param_valid());
    links_tap(&unlinked, unlinked.m_field.m_rect_plus.center());
    QCOMPARE(sent(online, zt_msg::k_logic_block_param).size(), 0);
    route_messages(online, &linked);
    none.m_list_param[1].m_str_value = "9";
    QVERIFY(from_fake(online, zt_msg::k_logic_block_param, none.serialize() + QByteArray(1, '\0')));
    // The linked control has a GUID of its own, and an empty one is not equal to it.
    QCOMPARE(linked.m_field.m_value, 0.5);
    QCOMPARE(world.m_store->m_logic_pages[0].m_list_control[2].m_list_param[1].m_str_value, before);
}

void Tst_Logic_Links::param_outside_list_data()
{
    QTest::addColumn<QByteArray>("guid");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("shown");
    // {par} has two parameters at the positions 0 and 1, so 2 is the first one past the end.
    QTest::newRow("past the list") << QByteArray("{par}") << 2 << QString();
    QTest::newRow("negative") << QByteArray("{par}") << -1 << QString();
    // The block exists but its list is empty, so even position 0 is outside. A found block without
    // the parameter shows an empty text.
    QTest::newRow("block without parameters") << QByteArray("{alm-a}") << 0 << QString();
    // Without a linked block the last value (0 after construction) shows.
    QTest::newRow("unknown block") << QByteArray("{none}") << 0 << QStringLiteral("0.0");
    QTest::newRow("unlinked") << QByteArray() << 0 << QStringLiteral("0.0");
}

void Tst_Logic_Links::param_outside_list()
{
    QFETCH(QByteArray, guid);
    QFETCH(int, pos);
    QFETCH(QString, shown);
    Tile_World world;
    link_project(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    online.m_fake.clear_received();
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record(guid, pos));
    lp.resize(300, 50);
    lp.apply_properties();
    lp.show();
    QVERIFY(!lp.param_valid());
    QCOMPARE(lp.value_text(), shown);
    // Minus, plus and the box are all tapped: none may change the value, and the box may not
    // create a keypad.
    links_tap(&lp, lp.m_field.m_rect_plus.center());
    links_tap(&lp, lp.m_field.m_rect_minus.center());
    links_tap(&lp, lp.m_field.m_rect_box.center());
    QVERIFY(!lp.m_field.m_keypad);
    // Called directly as well, since the check must sit in the sending and not just in the taps
    // that lead to it.
    lp.send_value();
    QCOMPARE(lp.m_field.m_value, 0.0);
    QCOMPARE(sent(online, zt_msg::k_logic_block_param).size(), 0);
}

void Tst_Logic_Links::param_take_name()
{
    Tile_World world;
    link_project(world);
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record("", 0));
    lp.apply_properties();
    // Without a linked parameter there is no name to take, and the default heading stays.
    lp.apply_menu_choice(QStringLiteral("name"));
    QCOMPARE(lp.get_param(0), QStringLiteral("Parameter"));
    // A choice stores the GUID and the position in the record and loads the value at once, without
    // a further apply_properties().
    lp.apply_menu_choice(QStringLiteral("1@{par}"));
    QCOMPARE(lp.get_param(14), QStringLiteral("{par}"));
    QCOMPARE(lp.get_param(15), QStringLiteral("1"));
    QCOMPARE(lp.m_field.m_value, 0.5);
    // The same entry now finds the parameter's name, and both the record and the painted caption
    // take it.
    lp.apply_menu_choice(QStringLiteral("name"));
    QCOMPARE(lp.get_param(0), QStringLiteral("Hysterese"));
    QCOMPARE(lp.m_field.m_caption, QStringLiteral("Hysterese"));
    QCOMPARE(lp.help_page(), QStringLiteral("zt-gui-bedienung-logik-param.html"));
}

void Tst_Logic_Links::param_formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << "%.1f" << "21.5";
    // The value is cut to a whole number for %d, so 21.5 gives 21 and not 22.
    QTest::newRow("whole number") << "%d" << "21";
    QTest::newRow("unit") << "%.2f °C" << "21.50 °C";
    // A format without a place for the number gives an empty text instead of the bare words, so no
    // fixed text can pass for a value.
    QTest::newRow("no conversion") << "abc" << "";
}

void Tst_Logic_Links::param_formats()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    Tile_World world;
    link_project(world);
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record("{par}", 0, {QStringLiteral("13=") + format}));
    lp.apply_properties();
    QCOMPARE(lp.value_text(), text);
}

// A dropped address's name (the part in brackets) becomes the heading.
void Tst_Logic_Links::dropped_address_names()
{
    Tile_World world;
    ZT_Addr_Db *e = world.add_addr(1, 1, 1, "Licht (Küche)", 14);
    CZT_Gui_Control_Alarmanzeige a(world.page(), alarm_record(""));
    a.apply_properties();
    // Changes the parameter, the title in use and the text list together, without the properties
    // being applied again.
    a.take_address_name(e);
    QCOMPARE(a.get_param(0), QStringLiteral("Küche"));
    QCOMPARE(a.m_str_title, QStringLiteral("Küche"));
    QCOMPARE(a.texts(), QStringList{"Küche"});
    CZT_Gui_Control_Logic_Param lp(world.page(), param_record("", 0));
    lp.apply_properties();
    lp.take_address_name(e);
    QCOMPARE(lp.get_param(0), QStringLiteral("Küche"));
    QCOMPARE(lp.m_field.m_caption, QStringLiteral("Küche"));
    // An address without a name must not wipe out the heading that is there.
    ZT_Addr_Db empty(1, 1, 2, "", 14);
    lp.take_address_name(&empty);
    QCOMPARE(lp.get_param(0), QStringLiteral("Küche"));
}

void Tst_Logic_Links::snapshot_badge_and_layout()
{
    Tile_World world;
    link_project(world);
    world.add_addr(5, 2, 1, "Anzahl", 9);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(1116, 200, 80);
    set_param(r, 10, "{cam}");
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), r);
    s.resize(200, 80);
    s.apply_properties();
    s.show();
    online.m_watched = &s;
    // On a horizontal page the defaults are layout 1 and no text, so the icon has the whole tile.
    QCOMPARE(s.m_layout, 1);
    QCOMPARE(s.m_text, QString());
    QCOMPARE(s.m_rect_icon, QRectF(0, 0, 200, 80));
    // The badge is 32 wide and sits 2 from the top and the right edge: 200 - 32 - 2 = 166.
    QCOMPARE(s.m_rect_badge, QRectF(200 - 32 - 2, 2, 32, 32));
    QCOMPARE(s.m_record.m_list_param.size(), 11);
    const QPoint badge = s.m_rect_badge.center().toPoint();
    // With a count of 0 no badge is painted, and its centre shows the background.
    QCOMPARE(classic_test::rgb(classic_test::render(&s), badge.x(), badge.y()), QStringLiteral("#191919"));
    QVERIFY(bus_data(online, ZT_Addr(5, 2, 1), float_bytes(3.7f), 9));
    QCOMPARE(s.m_count, double(3.7f));
    // Taken 3 pixels inside the left edge at half height, because the centre may be covered by the
    // number.
    QCOMPARE(classic_test::rgb(classic_test::render(&s), int(s.m_rect_badge.x()) + 3, badge.y()),
             QStringLiteral("#ff0000"));
    // Changes the page for the second tile alone; the first has applied its defaults already.
    world.page()->m_page.m_page_orientation = 1;
    CZT_Gui_Control_App_IP_Cam_Snapshot v(world.page(), tile_record(1116, 200, 80));
    v.resize(200, 80);
    v.apply_properties();
    QCOMPARE(v.m_text, QStringLiteral("Snapshot"));
    QCOMPARE(v.m_layout, 0);
    // Layout 0 puts the text left and the icon right: the text runs from 8 to 150, the icon from
    // 155 to 195, with 5 to spare on its right, above and below.
    QCOMPARE(v.m_rect_text, QRectF(8, 0, 142, 80));
    QCOMPARE(v.m_rect_icon, QRectF(155, 5, 40, 70));
    QCOMPARE(v.help_page(), QStringLiteral("zt-gui-smartphone-ip-kamera-snapshot.html"));
}

// The order comes from the number behind the dot in the name. Names without a usable number go to
// the end.
void Tst_Logic_Links::snapshot_sort_data()
{
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<QList<QByteArray>>("order");
    QTest::newRow("3 1 2") << QList<QByteArray>{"snap.3", "snap.1", "snap.2"}
                           << QList<QByteArray>{"snap.1", "snap.2", "snap.3"};
    // 2000 is beyond the range that is sorted and counts like a name without a number.
    QTest::newRow("above 1000 last") << QList<QByteArray>{"a.2000", "a.7", "a.5"}
                                     << QList<QByteArray>{"a.5", "a.7", "a.2000"};
    // A name that begins with the dot counts as having no number, although a 1 follows.
    QTest::newRow("dot first has none") << QList<QByteArray>{".1", "b.9"} << QList<QByteArray>{"b.9", ".1"};
    // Among equal numbers the one that came later stands first.
    QTest::newRow("equal: later wins") << QList<QByteArray>{"x.4", "y.4"} << QList<QByteArray>{"y.4", "x.4"};
}

void Tst_Logic_Links::snapshot_sort()
{
    QFETCH(QList<QByteArray>, names);
    QFETCH(QList<QByteArray>, order);
    QList<ZT_Cam_Snapshot_Entry> in;
    for (const QByteArray &n : names)
        in.append(ZT_Cam_Snapshot_Entry{QPixmap(), "c", QString(), n});
    QList<QByteArray> got;
    for (const ZT_Cam_Snapshot_Entry &e : CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::sort_snapshots(in))
        got.append(e.name);
    QCOMPARE(got, order);
}

// Showing sends 1208; 1209s in any order end as 1, 2, 3; others' cameras,
// short and undecodable ones are only counted; a known name is replaced in
// place; 1210 ends the transfer.
void Tst_Logic_Links::snapshot_transfer()
{
    Tile_World world;
    link_project(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    online.m_fake.clear_received();
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s, &online);
    QVERIFY(p && p->isVisible());
    // The camera id goes out with its closing zero byte, five characters and one more.
    QCOMPARE(sent(online, zt_msg::k_cam_snapshot_1208), QList<QByteArray>{QByteArray("cam-7\0", 6)});
    QCOMPARE(p->title(), QStringLiteral("Emfange: 0"));
    const QByteArray cam = "cam-7";
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Drei", "snap.3", jpeg(Qt::blue, 3))));
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Eins", "snap.1", jpeg(Qt::red, 1))));
    QVERIFY(from_fake(online, 1209, snapshot_payload("cam-8", "Fremd", "snap.0", jpeg(Qt::green, 0))));
    // Cut to 700 bytes, so the message ends before its fields are complete.
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Kurz", "snap.4", QByteArray()).left(700)));
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Kaputt", "snap.5", "not a picture")));
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Zwei", "snap.2", jpeg(Qt::darkCyan, 2))));
    // All six messages count as received, although three of them are not listed.
    QCOMPARE(p->title(), QStringLiteral("Emfange: 6"));
    QStringList labels;
    for (const ZT_Cam_Snapshot_Entry &e : p->m_entries)
        labels << e.label;
    QCOMPARE(labels, (QStringList{"Eins", "Zwei", "Drei"}));
    QCOMPARE(p->m_cells.size(), 3);
    // Kept to compare the pixels as well: the label alone could change while the old picture
    // stays.
    const QImage before = p->m_entries[1].image.toImage();
    QVERIFY(from_fake(online, 1209, snapshot_payload(cam, "Zwei neu", "snap.2", jpeg(Qt::yellow, 2, QSize(80, 60)))));
    QCOMPARE(p->m_entries.size(), 3);
    QCOMPARE(p->m_entries[1].label, QStringLiteral("Zwei neu"));
    QCOMPARE(p->m_entries[1].image.size(), QSize(80, 60));
    QVERIFY(p->m_entries[1].image.toImage() != before);
    // The end of the transfer turns the title back to the plain one and sets the counter to 0 for
    // the next request.
    QVERIFY(from_fake(online, 1210, QByteArray()));
    QCOMPARE(p->title(), QStringLiteral("Kamera"));
    QCOMPARE(p->m_received, 0);
    // A tap on a cell shows it large; any tap returns to the grid.
    links_tap(p, p->m_cells[2].center().toPoint());
    QCOMPARE(p->m_shown, 2);
    links_tap(p, QPoint(5, p->height() - 5));
    QCOMPARE(p->m_shown, -1);
    // Showing again asks again and keeps the entries.
    p->close_popup();
    links_tap(&s, QPointF(50, 40));
    // The count is 1 and not 2 because sent() reports what came since its last call.
    QCOMPARE(sent(online, zt_msg::k_cam_snapshot_1208).size(), 1);
    QCOMPARE(p->m_entries.size(), 3);
}

// Snapshots whose header claims more pixels than are decoded are never
// decoded and, like unreadable ones, change nothing but the received count
// (with a trace line each): a known one keeps its picture and label, a new
// one is not listed.
void Tst_Logic_Links::snapshot_beyond_decoding_limit()
{
    Tile_World world;
    link_project(world);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s, &online);
    QVERIFY(p && p->isVisible());
    QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Eins", "snap.1", jpeg(Qt::red, 1))));
    QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Zwei", "snap.2", jpeg(Qt::blue, 2))));
    // Just a header that claims 20000 x 20000, which is 400 million pixels. The size has to be
    // judged from the header, before memory for the picture is asked for.
    const QByteArray huge = tt::png_header_only(20000, 20000);
    QByteArray trace;
    {
        // Catches the standard output while the two messages are handled; it is released at the
        // end of the block.
        tt::Fake_Stdout out;
        // The name is known already, so this covers the replacing; the next message covers a new
        // name.
        QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Eins neu", "snap.1", huge)));
        QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Drei", "snap.3", huge)));
        trace = out.text();
    }
    QStringList shown;
    for (const ZT_Cam_Snapshot_Entry &e : p->m_entries)
        shown << e.label + (e.image.isNull() ? QStringLiteral(" (fehlt)") : QString());
    // The label "Eins neu" must not appear: a refused picture leaves the entry as a whole
    // untouched, not just its image.
    QCOMPARE(shown, (QStringList{"Eins", "Zwei"}));
    // Two accepted and two refused messages, all counted.
    QCOMPARE(p->m_received, 4);
    QCOMPARE(p->m_cells.size(), 2);
    QCOMPARE(trace.count("CAMERA IMAGE cam-7: 20000x20000 PIXELS, MORE THAN 100000000 DECODED: SNAPSHOT LEFT OUT"), 2);
    QVERIFY(classic_test::render(p).save(tarno_test::shot_path(QStringLiteral("link_captions"), QStringLiteral("snapshots_beyond_decoding_limit.png"))));
}

void Tst_Logic_Links::snapshot_delete_and_finish()
{
    Tile_World world;
    link_project(world);
    world.add_addr(5, 1, 2, "Reset", 14);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s, &online);
    // Name bytes that are no Latin-1 text travel as they came.
    const QByteArray odd("snap.1-\xc3\xa4", 9);
    QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Eins", odd, jpeg(Qt::red, 1))));
    QVERIFY(from_fake(online, 1209, snapshot_payload("cam-7", "Zwei", "snap.2", jpeg(Qt::blue, 2))));
    QCOMPARE(p->m_entries.size(), 2);
    online.m_fake.clear_received();
    // The box for deleting lies inside the cell, so the tap must delete without also opening the
    // picture; m_shown is checked for that below.
    links_tap(p, p->delete_box(p->m_cells[0]).center().toPoint());
    QCOMPARE(p->m_entries.size(), 1);
    QCOMPARE(p->m_entries[0].label, QStringLiteral("Zwei"));
    // The cells are laid out anew after the delete and match the entries again.
    QCOMPARE(p->m_cells.size(), 1);
    QCOMPARE(p->m_shown, -1);
    // A marker sent after the tap's messages: when it has arrived, they have too. It is left out
    // of the list below.
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    QList<QPair<quint32, QByteArray>> got;
    for (const tt::Fake_Message &m : online.m_fake.received())
        if (m.id() != 2000)
            got.append({m.id(), m.payload});
    // First the delete with the name, then a new request for the list. In the other order the
    // answer could still contain the deleted snapshot.
    const QList<QPair<quint32, QByteArray>> want{{1211u, odd + QByteArray(1, '\0')},
                                                 {1208u, QByteArray("cam-7\0", 6)}};
    QCOMPARE(got, want);
    online.m_fake.clear_received();
    // "Beenden" hides the popup and pulses the reset input.
    links_tap(p, p->m_rect_button.center().toPoint());
    QVERIFY(!p->isVisible());
    // A pulse of 1 and 0, without the leading 0 of the alarm resets.
    QCOMPARE(online.writes_to(k_cam_reset), (QList<int>{1, 0}));
}

// Offline a delete removes the entry all the same and says that nothing
// was sent.
void Tst_Logic_Links::snapshot_offline_delete()
{
    Tile_World world;
    link_project(world);
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s);
    // Nothing was asked for, so nothing is awaited.
    QCOMPARE(p->title(), QStringLiteral("Kamera"));
    const QByteArray payload = snapshot_payload("cam-7", "Eins", "snap.1", jpeg(Qt::red, 1));
    CZT_Network_Msg msg;
    zt_msg_fill_header(msg, 1209, uint32_t(payload.size()));
    QByteArray copy = payload;
    // Handed straight to the popup as there is no connection. The function wants writable bytes,
    // hence the copy of the constant payload.
    p->on_message(&msg, reinterpret_cast<unsigned char *>(copy.data()));
    QCOMPARE(p->m_entries.size(), 1);
    // The message box is added to the tile's list of popups, so it is recognised as the one that
    // makes the list longer.
    const int popups = s.m_list_popups.size();
    links_tap(p, p->delete_box(p->m_cells[0]).center().toPoint());
    QCOMPARE(p->m_entries.size(), 0);
    QCOMPARE(p->m_cells.size(), 0);
    QCOMPARE(s.m_list_popups.size(), popups + 1);
    auto *box = dynamic_cast<CZT_Gui_Control_Popup_MsgBox_Ok *>(s.m_list_popups.last());
    QVERIFY(box);
    QCOMPARE(box->m_str_text, QStringLiteral("Keine Verbindung zur Steuerung"));

    // Without a camera id only snapshots without one are taken.
    box->close_popup();
    // The first tile is put away before the second is tapped, so their windows do not overlap.
    p->close_popup();
    s.hide();
    CZT_Gui_Control_App_IP_Cam_Snapshot u(world.page(), tile_record(1116, 200, 80));
    u.apply_properties();
    u.show();
    links_tap(&u, QPointF(50, 40));
    QVERIFY(u.m_popup);
    // The camera of the message must equal that of the tile, and here the tile's is empty. "Mit"
    // comes first and must be dropped, while "Ohne" fits.
    for (const QByteArray &camera : {QByteArray("cam-7"), QByteArray()}) {
        QByteArray bytes = snapshot_payload(camera, camera.isEmpty() ? "Ohne" : "Mit", "snap.1", jpeg(Qt::red, 1));
        zt_msg_fill_header(msg, 1209, uint32_t(bytes.size()));
        u.m_popup->on_message(&msg, reinterpret_cast<unsigned char *>(bytes.data()));
    }
    QCOMPARE(u.m_popup->m_entries.size(), 1);
    QCOMPARE(u.m_popup->m_entries[0].label, QStringLiteral("Ohne"));
}

// A drag of more than a twentieth of the list height scrolls and opens
// nothing; the grid stops at the top of its last row and at its start.
void Tst_Logic_Links::snapshot_drag_and_scroll()
{
    Tile_World world;
    link_project(world);
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s);
    // Six snapshots fill three rows of two. Their names carry the numbers 1 to 6, so the order is
    // that of the loop.
    for (int i = 1; i <= 6; ++i) {
        const QByteArray payload =
            snapshot_payload("cam-7", QByteArray::number(i), "s." + QByteArray::number(i), jpeg(Qt::darkGray, i));
        CZT_Network_Msg msg;
        zt_msg_fill_header(msg, 1209, uint32_t(payload.size()));
        QByteArray copy = payload;
        p->on_message(&msg, reinterpret_cast<unsigned char *>(copy.data()));
    }
    QCOMPARE(p->m_cells.size(), 6);
    const double row = p->m_cells[0].height();
    // The last of three rows starts two row heights down, and scrolling stops when it has reached
    // the top. Offsets are negative, from 0 down to this limit.
    QCOMPARE(p->scroll_limit(), -int(2 * row));
    const QPoint start = p->m_cells[4].center().toPoint();
    // Two pixels below the threshold of a twentieth of the height, so the rounding to int cannot
    // carry the move over it.
    const int small = int(p->m_rect_list.height() / 20) - 2;
    // A small move is still a tap.
    press(p, start);
    move(p, start - QPoint(0, small));
    release(p, start - QPoint(0, small));
    QCOMPARE(p->m_shown, 4);
    links_tap(p, start);
    QCOMPARE(p->m_shown, -1);
    // The small move may have shifted the grid a little; the drag below starts from a known
    // offset.
    p->m_scroll = 0;
    // A long drag up scrolls, at most to the top of the last row.
    press(p, start);
    // The first move goes past the threshold and makes the press a drag, the second asks for far
    // more than the grid can scroll.
    move(p, start - QPoint(0, 40));
    move(p, start - QPoint(0, 2000));
    release(p, start - QPoint(0, 2000));
    // The release ends a drag, so it must not count as a tap on the cell beneath it.
    QCOMPARE(p->m_shown, -1);
    QCOMPARE(p->m_scroll, p->scroll_limit());
    // A tap now hits the cells moved by the offset.
    links_tap(p, (p->m_cells[4].center() + QPointF(0, p->m_scroll)).toPoint());
    QCOMPARE(p->m_shown, 4);
    // Returns from the large picture to the grid, where the next drag can take place.
    links_tap(p, start);
    // Down never past the start.
    press(p, start);
    move(p, start + QPoint(0, 3000));
    release(p, start + QPoint(0, 3000));
    QCOMPARE(p->m_scroll, 0);
    // One notch of a mouse wheel is 120, and the negative sign scrolls the grid up, away from its
    // start.
    QWheelEvent up(QPointF(start), QPointF(p->mapToGlobal(start)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &up);
    // The notch moves the grid by 120 pixels unless the limit is nearer to 0, in which case it
    // stops there.
    QCOMPARE(p->m_scroll, -120 < p->scroll_limit() ? p->scroll_limit() : -120);
}

// 4,000 snapshot messages against decoding their 4,000 images.
constexpr double k_max_snapshot_cost = 30;

// The block's second parameter is the wanted count. Values beyond 1,024 and texts that are no
// finite number both lead to 1,024.
void Tst_Logic_Links::snapshot_list_bounded_data()
{
    QTest::addColumn<QByteArray>("max_count");
    QTest::addColumn<int>("limit");
    QTest::newRow("the block's 10") << QByteArray("10") << 10;
    QTest::newRow("99999: the list default") << QByteArray("99999") << 1024;
    QTest::newRow("nan: the list default") << QByteArray("nan") << 1024;
}

// 4,000 snapshots in falling order: the list keeps the block's count (at
// most 1,024) of the first entries in display order. Each message places
// its entry without ordering the whole list again: the messages cost a few
// times decoding their images, taken in turn (ordering the list at every
// message cost many times as much).
void Tst_Logic_Links::snapshot_list_bounded()
{
    QFETCH(QByteArray, max_count);
    QFETCH(int, limit);
    Tile_World world;
    link_project(world);
    // The parameter is changed in the store before the tile is built, so the popup finds the new
    // count when it opens.
    for (ZT_LOGIC_Page &page : world.m_store->m_logic_pages)
        for (ZT_LOGIC_Control &b : page.m_list_control)
            if (b.m_str_guid == "{cam}")
                b.m_list_param[1].m_str_value = max_count;
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), snapshot_record());
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = open_snapshots(s);
    QVERIFY(p && p->isVisible());
    // A picture of 4 x 4 is quick to decode. The dearer the pictures, the less the cost of keeping
    // the list in order would show in the ratio.
    const QByteArray tiny = jpeg(Qt::red, 1, QSize(4, 4));
    const int n = 4000;
    QList<QByteArray> payloads;
    // For i from 4000 down to 2001 the numbers are 3999, 3997 ... 1, then for 2000 down to 1 they
    // are 4000, 3998 ... 2. The second half thus has to be fitted between entries that are already
    // there.
    for (int i = n; i >= 1; --i) {
        // Odd numbers first, then the even ones between them.
        const int k = i > n / 2 ? 2 * (i - n / 2) - 1 : 2 * i;
        payloads << snapshot_payload("cam-7", "Bild", "snap." + QByteArray::number(k), tiny);
    }
    // Gives the popup all payloads without a connection, so the network has no part in the
    // measured time.
    const auto feed = [&]() {
        for (QByteArray &payload : payloads) {
            CZT_Network_Msg m{};
            m.id = zt_msg::k_cam_snapshot;
            m.size = uint32_t(payload.size());
            p->on_message(&m, reinterpret_cast<unsigned char *>(payload.data()));
        }
    };
    // Compares feeding the messages with decoding the same number of pictures, so the bound does
    // not depend on the speed of the machine. The last function empties the list, because a filled
    // one would turn new entries into replacements.
    const double cost = tt::cost_ratio(
        feed,
        [&]() {
            for (int i = 0; i < n; ++i) {
                QPixmap image;
                image.loadFromData(tiny);
            }
        },
        k_max_snapshot_cost, 1, 3, [p]() { p->m_entries.clear(); });
    qInfo("4000 snapshots: %.2f times decoding their images", cost);
    QVERIFY2(cost <= k_max_snapshot_cost, qPrintable(QString::number(cost)));
    // Starts from an empty list again, so the order checked below comes from one complete pass.
    p->m_entries.clear();
    feed();
    QCOMPARE(p->m_entries.size(), limit);
    QCOMPARE(p->m_cells.size(), limit);
    // Numbers up to 1000 in order, then those without such a number as
    // they came (the first ones, 3999 down by twos).
    for (int i = 0; i < limit; ++i) {
        // Index 0 is 1 and index 999 is 1000. From there the numbers count as unsorted and stand
        // as they arrived: index 1000 is 3999 and index 1023, the last with a limit of 1024, is
        // 3953.
        const int k = i < 1000 ? i + 1 : n - 1 - 2 * (i - 1000);
        QCOMPARE(p->m_entries[i].name, "snap." + QByteArray::number(k));
    }
}

// Supplies the main function. The moc file included after it is needed because the class with
// Q_OBJECT is defined in this source file and not in a header.
TARNO_TEST_MAIN(Tst_Logic_Links)
#include "tst_logic_links.moc"

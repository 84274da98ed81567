// The list and edit popups of the time-switch tile against the fake
// controller: the list model and the scroll list, move + OK, unchanged OK,
// delete, "Neu" at the limit, the vanished clock and the offline OK,
// the edit steps, repeats, keypad entries and the send flag, a 180 with
// both popups open, the clock menu, the host as the only way out, and
// screenshots of the tiles and popups.
#include "tile_test_support.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <memory>

#include "gui/tiles/zt_clock_edit_model.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_clock_menu.h"
#include "gui/tiles/zt_clock_service.h"
#include "gui/tiles/zt_gui_control_app_uhr.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_edit.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "store/zt_database.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

using List = CZT_Gui_Control_App_Uhr_Popup_List;
using Edit = CZT_Gui_Control_App_Uhr_Popup_Edit;

// Ties the two fixtures together: add_popup_clock stores it in the clock and popup_tile_record
// writes it into parameter 7, so a tile built from that record finds this clock in the project.
const QByteArray k_popup_clock_guid("{clock-p}");
// The clock writes its value here. Tests that need a data type behind it add an address entry for
// the same 4, 1, 1; the numbers must stay equal in both places.
const ZT_Addr k_popup_write(4, 1, 1);

// Timers "T0" .. "T<n-1>" at 6:00, 6:01, ...
void add_popup_clock(ZT_Project_Store &store, int timers, int active = 1)
{
    // Appends one clock to the store and does not touch a project file. A test that checks the
    // file creates its Tile_File after this call. A tile must be set up after it too, or it finds
    // no clock under the GUID.
    ZT_Settings_Clock::Clock c;
    c.m_active = active;
    c.m_str_name = "Heizung";
    c.m_str_guid = k_popup_clock_guid;
    c.m_addr_db_write = k_popup_write;
    for (int i = 0; i < timers; ++i) {
        ZT_Settings_Clock::Timer t;
        t.m_str_name = "T" + QByteArray::number(i);
        t.m_hour = 6;
        // The minute wraps but the hour stays 6, so it remains valid for long lists: timer 59 is
        // at 6:59 and timer 60 at 6:00 again. For short lists the minute equals the row number,
        // which tests use to tell rows apart.
        t.m_minute = i % 60;
        t.m_value = 1;
        for (bool &d : t.m_fwekday)
            d = true;
        c.m_list_timer.append(t);
    }
    store.m_settings_clock.m_list_clock.append(c);
    store.m_settings_clock.serialize();
}

// The record of a linked tile, 160 wide and 40 high. Fixed tap points such as (130, 20) and (150,
// 20) in the tests rely on this size. Tests change single parameters of the returned copy before
// they build the tile from it.
ZT_GUI_Control popup_tile_record()
{
    ZT_GUI_Control r = tile_record(111, 160, 40);
    set_param(r, 7, k_popup_clock_guid);
    set_param(r, 0, "Heizung Bad");
    r.m_str_font = "Arial,12,50,0";
    return r;
}

// Reduces a clock to its timer names in stored order, so one comparison covers count, order and
// identity of the rows.
QStringList popup_names(const ZT_Settings_Clock::Clock &c)
{
    QStringList out;
    for (const ZT_Settings_Clock::Timer &t : c.m_list_timer)
        out.append(QString::fromUtf8(t.m_str_name));
    return out;
}

// 180s, 182s and 183s the fake got, and the last 180's record parsed.
struct Popup_Upload {
    // The counts stay -1 when the marker message does not reach the fake. A check for 0 uploads
    // then fails on a dead connection instead of passing because nothing was seen.
    int m180 = -1;
    int m182 = -1;
    int m183 = -1;
    ZT_Settings_Clock record;
};

// Sends a 2000 as a marker behind everything the client has sent so far and waits until the fake
// has it. Uploads sent earlier have arrived by then, so the counts are final and "nothing sent"
// can be checked without a fixed waiting time.
Popup_Upload popup_upload(Online &online)
{
    Popup_Upload u;
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000))
        return u;
    u.m180 = online.m_fake.count(180);
    u.m182 = online.m_fake.count(182);
    u.m183 = online.m_fake.count(183);
    const QList<tt::Fake_Message> m = online.m_fake.received(180);
    if (!m.isEmpty()) {
        // The record travels with a closing zero byte, which is not part of the text and is taken
        // off before parsing. With several 180s the last one is parsed, while m180 still tells how
        // many there were.
        QByteArray text = m.last().payload;
        if (text.endsWith('\0'))
            text.chop(1);
        u.record.set_text(text);
    }
    // Empties the log, so the next call counts from here. A test can check two actions in turn and
    // expect 1 both times.
    online.m_fake.clear_received();
    return u;
}

QPoint popup_center(const QRectF &r)
{
    return r.center().toPoint();
}

// Press and release at the same point with no move between them, so the scroll list sees a tap and
// not a drag.
void popup_tap(QWidget *w, const QPoint &p)
{
    press(w, p);
    release(w, p);
}

// A host that loads resource icons (for the shots).
class Icon_Host : public Recording_Host {
public:
    // The host owns the pixmaps it hands out. Pointers from cached_pixmap are dead once it is
    // destroyed, so widgets must have let go of this host by then.
    ~Icon_Host() override { qDeleteAll(m_cache); }
    QPixmap *cached_pixmap(const QString &name) override
    {
        // A reference into the map: operator[] inserts a null pointer for a new name, and the
        // assignment below fills that same entry. An image that cannot be loaded is cached as an
        // empty pixmap and not tried again.
        QPixmap *&p = m_cache[name];
        if (!p)
            p = new QPixmap(name);
        return p;
    }
    QMap<QString, QPixmap *> m_cache;
};

// Renders the widget off screen, saves the picture under the clock_popups shots and returns it, so
// a test can check pixels of exactly the image that was saved.
QImage popup_shot(QWidget *w, const QString &name)
{
    const QImage img = w->grab().toImage();
    img.save(tarno_test::shot_path(QStringLiteral("clock_popups"), QStringLiteral("%1.png").arg(name)));
    return img;
}

// The list popup of a tile on the world's page, opened.
List *open_popup_list(CZT_Gui_Control_App_Uhr &tile)
{
    // Opening loads the clock afresh into the list's model. Each call therefore drops edits left
    // from an earlier showing, which the tests use to start a second pass. The result is null if
    // the tile made no popup.
    tile.open_list();
    List *list = tile.list_popup();
    if (list)
        list->resize(list->size()); // laid out
    return list;
}

} // namespace

// Tests with a tile declare the Tile_World first and what uses it later. Locals are destroyed in
// reverse order, so tiles, files and connections go before the page, store and host they refer to.
// Keep that order when adding tests.
class Tst_Tile_Clock_Popups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_operator_tiles(); }
    // Runs after each test function and each data row, also after a failed check. The prompts and
    // menu runners set by tests capture local variables by reference; left in place, they would be
    // called with dead references by a later test.
    void cleanup() { set_clock_name_prompt(nullptr); set_page_target_runner(nullptr); }
    void list_model();
    void clean_name_data();
    void clean_name();
    void scroll_list_data();
    void scroll_list();
    void move_and_ok_uploads_order();
    void unchanged_ok_sends_nothing();
    void delete_asks_first();
    void new_not_offered_at_limit();
    void new_adds_and_edits();
    void ok_after_clock_vanished();
    void ok_offline_keeps_the_change();
    void write_not_taken_data();
    void write_not_taken();
    void drag_is_no_tap();
    void edit_time_steps_and_repeat();
    void edit_entries_data();
    void edit_entries();
    void edit_value_types_data();
    void edit_value_types();
    void edit_send_flag();
    void edit_send_offline_stores();
    void edit_follows_row_index();
    void record_180_with_both_popups();
    void clock_menu_model();
    void host_is_the_only_way_out();
    void index_follows_record();
    void tile_value_keypad_data();
    void tile_value_keypad();
    void shots();
};

// Drives the model without widgets: failed and good loads, refused and accepted moves, removal,
// adding, the hand/auto switch and the limit. The clock in the project serves as the witness that
// the model works on a copy.
void Tst_Tile_Clock_Popups::list_model()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3, 1);
    ZT_Clock_List_Model m;
    QVERIFY(!m.load(&world.m_host, "{none}"));
    QCOMPARE(m.count(), 0);
    QVERIFY(!m.load(&world.m_host, QByteArray()));
    // Read after the two failed loads, so the check below measures the successful one alone: it
    // raises the generation by exactly one.
    const int g = m.generation();
    QVERIFY(m.load(&world.m_host, k_popup_clock_guid));
    QCOMPARE(m.generation(), g + 1);
    QCOMPARE(m.count(), 3);
    QVERIFY(!m.modified());

    // The first row cannot go up and the last of three cannot go down. A refused move must not
    // mark the model modified, or an OK afterwards would upload an unchanged clock.
    QVERIFY(!m.move(0, -1));
    QVERIFY(!m.move(2, 1));
    QVERIFY(!m.modified());
    // The second argument is the step, not the target row: row 0 moves down by one, T0 T1 T2
    // becomes T1 T0 T2.
    QVERIFY(m.move(0, 1));
    QCOMPARE(popup_names(m.clock()), (QStringList{"T1", "T0", "T2"}));
    // Removing row 2 leaves two rows, 0 and 1. The same index is then out of range and the second
    // call is refused.
    QVERIFY(m.remove(2));
    QVERIFY(!m.remove(2));
    QVERIFY(!m.add(QString(), 7, 5));
    // A name is judged after cleaning: newline and tab are dropped, nothing is left, and it is
    // refused like the empty name above.
    QVERIFY(!m.add(QStringLiteral("\n\t"), 7, 5));
    QVERIFY(m.add(QStringLiteral("Neu"), 7, 5));
    // A new timer goes to the end of the list, index 2 after the two that remained. Its defaults,
    // checked below, are type 0, value 1, no year and all weekdays on.
    const ZT_Settings_Clock::Timer *t = m.timer(2);
    QVERIFY(t);
    QCOMPARE(t->m_hour, 7);
    QCOMPARE(t->m_minute, 5);
    QCOMPARE(t->m_typ, 0);
    QCOMPARE(t->m_value, 1.0);
    QCOMPARE(t->m_year, 0);
    for (bool d : t->m_fwekday)
        QVERIFY(d);
    m.toggle_auto();
    QCOMPARE(m.clock().m_active, 0);
    // The project is untouched until OK.
    QCOMPARE(zt_find_clock(&world.m_host, k_popup_clock_guid)->m_list_timer.size(), 3);
    QCOMPARE(zt_find_clock(&world.m_host, k_popup_clock_guid)->m_active, 1);

    // Up to the number the record reads back.
    while (m.can_add())
        QVERIFY(m.add(QStringLiteral("x"), 0, 0));
    // can_add and add must agree on the limit: the loop ends exactly at k_max_timers, and one more
    // add is refused.
    QCOMPARE(m.count(), ZT_Settings_Clock::k_max_timers);
    QVERIFY(!m.add(QStringLiteral("y"), 0, 0));
}

// The stored name is UTF-8 with control characters removed and at most 255 bytes long. The limit
// counts bytes, not characters, which is why the umlaut rows are here.
void Tst_Tile_Clock_Popups::clean_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("plain") << "Morgen" << QByteArray("Morgen");
    // Newline, tab and 0x7f go and the visible characters around them close up, so "Mo", "gen" and
    // "!" join to "Mogen!".
    QTest::newRow("controls") << QString::fromUtf8("Mo\ngen\t\x7f!") << QByteArray("Mogen!");
    QTest::newRow("umlaut") << QString::fromUtf8("Frühstück") << QByteArray("Frühstück");
    // One byte per character, so 300 letters are cut to exactly 255.
    QTest::newRow("255 ascii") << QString(300, QLatin1Char('a')) << QByteArray(255, 'a');
    // 127 two-byte characters are 254 bytes; the 128th does not fit.
    QTest::newRow("cut at a character") << QString(200, QChar(0xE4)) << QString(127, QChar(0xE4)).toUtf8();
}

void Tst_Tile_Clock_Popups::clean_name()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QCOMPARE(zt_clock_clean_name(name), stored);
}

// Each row presses at y 200 and runs through the given positions. The offset is 0 at the top and
// negative when scrolled up. Eight rows of 50 are as high as the view, and the offset may still go
// down to -398.
void Tst_Tile_Clock_Popups::scroll_list_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("moves"); // y positions after the press at 200
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("dragged");
    // View 400 high: a move above 20 px is a drag. Rows 50 high.
    QTest::newRow("still") << 8 << QList<int>{200} << 0 << false;
    // 200 to 180 is 20 px, not above the limit, so no drag is flagged. The offset follows the
    // finger all the same and stands at -20.
    QTest::newRow("20 px is a tap") << 8 << QList<int>{180} << -20 << false;
    QTest::newRow("21 px is a drag") << 8 << QList<int>{179} << -21 << true;
    // 60 px down counts as a drag although the list is at its top and cannot move. The drag flag
    // depends on the finger, not on whether the offset changed.
    QTest::newRow("down stays at 0") << 8 << QList<int>{260} << 0 << true;
    // The moves give -100, then -200, then -500, which is held at the bound of -398.
    QTest::newRow("up to the bound") << 8 << QList<int>{100, 0, -300} << -398 << true;
    // Moves add to the offset reached, not to the distance from the press. The first stops at
    // -398, the second is 100 px back and gives -298. Measured from the press it would be -400,
    // and the list would stick at the bound.
    QTest::newRow("back from the bound") << 8 << QList<int>{-300, -200} << -298 << true;
    // Four rows do not scroll at all, yet a 200 px move is still a drag and so must not act as a
    // tap.
    QTest::newRow("four rows stay") << 4 << QList<int>{0} << 0 << true;
    // Scrolling starts with the fifth row: the move from 200 to 0 is taken in full as -200,
    // although five rows of 50 are lower than the view of 400.
    QTest::newRow("five rows scroll") << 5 << QList<int>{0} << -200 << true;
}

void Tst_Tile_Clock_Popups::scroll_list()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, moves);
    QFETCH(int, offset);
    QFETCH(bool, dragged);
    ZT_Touch_Scroll_List s;
    // The view height sets the drag limit, here 400 / 20 = 20 px, and the rows set the bound. Both
    // are given before the press.
    s.set_view_height(400);
    s.set_rows(rows, 50);
    s.press(QPoint(100, 200));
    for (int y : moves)
        s.move(QPoint(100, y));
    QCOMPARE(s.offset(), offset);
    QCOMPARE(s.dragged(), dragged);
    s.release();
    // Release clears the drag flag. Code that must know whether the gesture was a tap has to read
    // it before calling release.
    QVERIFY(!s.dragged());
}

// Follows an order change through its stations: the list's copy, the OK, the upload, the project
// and the tile's own copy. Before the OK only the first of them may differ.
void Tst_Tile_Clock_Popups::move_and_ok_uploads_order()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->m_model.count(), 3);
    // Row 0's up half does nothing; its down half swaps rows 0 and 1.
    popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).up));
    QVERIFY(!list->m_model.modified());
    // First T0 T1 T2 becomes T1 T0 T2. Then the up half of row 2 swaps rows 1 and 2, which gives
    // T1 T2 T0. Both taps use the row's place on screen, not the timer that was there before.
    popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).down));
    popup_tap(list, popup_center(list->row_areas(list->row_rect(2)).up));
    QCOMPARE(popup_names(list->m_model.clock()), (QStringList{"T1", "T2", "T0"}));
    // Checked before the OK: the project still has the old order, so the taps worked on the copy
    // alone.
    QCOMPARE(popup_names(*zt_find_clock(&world.m_host, k_popup_clock_guid)), (QStringList{"T0", "T1", "T2"}));
    popup_tap(list, popup_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    Popup_Upload u = popup_upload(online);
    // One OK produces one message of each kind. Two 180s here would mean that the record is sent
    // twice.
    QCOMPARE(u.m180, 1);
    QCOMPARE(u.m182, 1);
    QCOMPARE(u.m183, 1);
    QCOMPARE(u.record.m_list_clock.size(), 1);
    QCOMPARE(popup_names(u.record.m_list_clock[0]), (QStringList{"T1", "T2", "T0"}));
    // The project and the tile's copy are checked apart, because the tile keeps its own clock and
    // has to reload it after the OK.
    QCOMPARE(popup_names(*zt_find_clock(&world.m_host, k_popup_clock_guid)), (QStringList{"T1", "T2", "T0"}));
    QCOMPARE(popup_names(tile.m_copy), (QStringList{"T1", "T2", "T0"}));

    // Hand/auto is a change of the copy too.
    list = open_popup_list(tile);
    // A second round on the same tile. popup_upload has emptied the log, so one 180 is expected
    // again, now with active 0 in place of 1.
    QVERIFY(list->hand_auto_offered());
    popup_tap(list, popup_center(list->m_rect_hand));
    QCOMPARE(list->m_model.clock().m_active, 0);
    popup_tap(list, popup_center(list->m_rect_ok));
    u = popup_upload(online);
    QCOMPARE(u.m180, 1);
    QCOMPARE(u.record.m_list_clock[0].m_active, 0);
    QCOMPARE(tile.m_copy.m_active, 0);
}

// The OK of a list without edits closes the popup and uploads nothing. The second half leaves
// edits through the close box and shows that they reach neither the controller nor the next
// showing.
void Tst_Tile_Clock_Popups::unchanged_ok_sends_nothing()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    popup_tap(list, popup_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    // 0 is a real count here: had the marker not come through, popup_upload would have left -1 and
    // the check would fail.
    QCOMPARE(popup_upload(online).m180, 0);

    // Changes dropped by the close box are gone at the next show.
    list = open_popup_list(tile);
    popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).down));
    QVERIFY(list->m_model.modified());
    popup_tap(list, list->close_rect().center());
    QVERIFY(!list->isVisible());
    list = open_popup_list(tile);
    QVERIFY(!list->m_model.modified());
    QCOMPARE(popup_names(list->m_model.clock()), (QStringList{"T0", "T1", "T2"}));
    QCOMPARE(popup_upload(online).m180, 0);
}

// The erase button does not delete; it opens a question that carries the row. The row goes after a
// yes, and then from the list's copy.
void Tst_Tile_Clock_Popups::delete_asks_first()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    using YN = CZT_Gui_Control_Popup_MsgBox_YesNo;
    // No comes first: it leaves row 1 in place, so the second pass can ask for the same row and
    // answer yes.
    for (int answer : {YN::Key_No, YN::Key_Yes}) {
        popup_tap(list, popup_center(list->row_areas(list->row_rect(1)).erase));
        // A QPointer, because the box may be deleted once it is answered. It then becomes null,
        // and the check after the tap accepts a deleted box as well as a hidden one.
        QPointer<YN> box = YN::current;
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->m_str_text, QStringLiteral("Schaltzeit wirklich löschen?"));
        // The tag carries the row to delete as text. The answer arrives later, when the tap on the
        // row is long over, and this is how it finds the row again.
        QCOMPARE(box->m_str_tag, QStringLiteral("1"));
        QCOMPARE(box->m_color_frame, tile.m_color_popup_frame);
        QCOMPARE(list->m_model.count(), 3);
        popup_tap(box, box->m_list_key_rects.at(answer).center());
        QVERIFY(!box || !box->isVisible());
    }
    QCOMPARE(popup_names(list->m_model.clock()), (QStringList{"T0", "T2"}));
    QVERIFY(list->m_model.modified());

    // Without add and delete nothing is asked.
    ZT_GUI_Control r = popup_tile_record();
    // Parameter 15 set to "0" switches off both adding and deleting. The tile is linked to the
    // same clock; its erase area is still tapped below but must do nothing.
    set_param(r, 15, "0");
    CZT_Gui_Control_App_Uhr plain(world.page(), r);
    plain.apply_properties();
    plain.show();
    List *other = open_popup_list(plain);
    // The pointer is static and may still name the box from the loop above. Cleared first, it can
    // only be set again by a new question.
    YN::current = nullptr;
    popup_tap(other, popup_center(other->row_areas(other->row_rect(1)).erase));
    QVERIFY(!YN::current);
    QVERIFY(!other->new_offered());
}

// With the clock filled to k_max_timers the button is not offered, and a tap on its place is
// ignored before any name is asked for.
void Tst_Tile_Clock_Popups::new_not_offered_at_limit()
{
    Tile_World world;
    add_popup_clock(*world.m_store, ZT_Settings_Clock::k_max_timers);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    int asked = 0;
    // The prompt answers with OK and leaves the proposed name as it is. If the button did act,
    // both the counter and the row count would show it.
    set_clock_name_prompt([&asked](QWidget *, const QString &, const QString &, QString *) {
        ++asked;
        return true;
    });
    List *list = open_popup_list(tile);
    QCOMPARE(list->m_model.count(), ZT_Settings_Clock::k_max_timers);
    QVERIFY(!list->new_offered());
    popup_tap(list, popup_center(list->m_rect_new));
    QCOMPARE(asked, 0);
    QCOMPARE(list->m_model.count(), ZT_Settings_Clock::k_max_timers);
}

void Tst_Tile_Clock_Popups::new_adds_and_edits()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 2);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    QString proposed;
    QString answer;
    // Stands in for the name dialog. The last argument is both the proposal and the answer, and
    // the return value tells OK from cancel. A wrong title or label counts as a cancel, so the row
    // would be missing in the checks below.
    set_clock_name_prompt([&](QWidget *, const QString &title, const QString &label, QString *text) {
        proposed = *text;
        if (title != QStringLiteral("Name der Schaltzeit") || label != QStringLiteral("Name:"))
            return false;
        *text = answer;
        return true;
    });
    List *list = open_popup_list(tile);
    QVERIFY(list->new_offered());
    // OK with an empty name: the prompt is shown but no row is added. The proposal "Uhr: 3" is the
    // row count 2 plus one.
    answer = QString();
    popup_tap(list, popup_center(list->m_rect_new));
    QCOMPARE(proposed, QStringLiteral("Uhr: 3"));
    QCOMPARE(list->m_model.count(), 2);
    // The control character is dropped on the way into the model, so the row is called "Abend".
    answer = QStringLiteral("Abend\x01");
    popup_tap(list, popup_center(list->m_rect_new));
    QCOMPARE(list->m_model.count(), 3);
    QCOMPARE(list->m_model.timer(2)->m_str_name, QByteArray("Abend"));
    QVERIFY(list->m_model.modified());
    Edit *edit = list->edit_popup();
    QVERIFY(edit && edit->isVisible());
    // The new row is the last one, index 2, and its edit popup opens at once without a further
    // tap.
    QCOMPARE(edit->row(), 2);
}

// The clock disappears from the project while the list is open. The OK has nowhere to write, so it
// must neither upload nor put the clock back, and the operator's edits must survive.
void Tst_Tile_Clock_Popups::ok_after_clock_vanished()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    // An edit is needed first. An OK without changes closes the list and would not show what
    // happens to the write.
    popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).down));
    world.m_store->m_settings_clock.m_list_clock.clear();
    popup_tap(list, popup_center(list->m_rect_ok));
    QVERIFY(list->isVisible());
    QVERIFY(list->m_model.modified());
    bool shown = false;
    // The page may hold several message boxes, also hidden ones, so the search asks for a visible
    // box with the right text.
    for (CZT_Gui_Control_Popup_MsgBox_Ok *box : world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (box->isVisible()
            && box->m_str_text == QStringLiteral("Bedienelement nicht mit vorhandener Uhr verknüpft."))
            shown = true;
    QVERIFY(shown);
    QCOMPARE(popup_upload(online).m180, 0);
    QVERIFY(world.m_store->m_settings_clock.m_list_clock.isEmpty());
}

void Tst_Tile_Clock_Popups::ok_offline_keeps_the_change()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    // Taken before the edit, so the later comparison proves that the project really changed and
    // not just that file and memory agree.
    const QByteArray before = world.m_store->m_settings_clock.serialize();
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).down));
    popup_tap(list, popup_center(list->m_rect_ok));
    // Nothing is sent; the project, its file and the tile hold the new
    // order, the popup hides and the box says that it did not reach the
    // controller.
    QVERIFY(!list->isVisible());
    QVERIFY(!list->m_model.modified());
    QVERIFY(world.m_store->m_settings_clock.serialize() != before);
    const QStringList order{"T1", "T0", "T2"};
    QCOMPARE(popup_names(*zt_find_clock(&world.m_host, k_popup_clock_guid)), order);
    QCOMPARE(popup_names(tile.m_copy), order);
    // File and memory must hold the same text. If only memory changed, the new order would be lost
    // at the next start.
    QCOMPARE(file.stored_clock(), world.m_store->m_settings_clock.serialize());
    bool shown = false;
    for (CZT_Gui_Control_Popup_MsgBox_Ok *box : world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (box->isVisible() && box->m_str_text == QStringLiteral("Keine Verbindung zur Steuerung"))
            shown = true;
    QVERIFY(shown);
}

// Two ways to write a clock, a toggle by a tap on the tile and the list's OK, are crossed with two
// ways in which the file refuses.
void Tst_Tile_Clock_Popups::write_not_taken_data()
{
    QTest::addColumn<bool>("list_road"); // the list's OK, else a toggle
    QTest::addColumn<bool>("gone");      // the clock deleted in the file, else its row refused
    QTest::newRow("toggle, row refused") << false << false;
    QTest::newRow("list ok, row refused") << true << false;
    QTest::newRow("toggle, clock gone") << false << true;
    QTest::newRow("list ok, clock gone") << true << true;
}

// The file refuses the clock row, or no longer holds the clock: the file
// stays as it is, nothing is sent, the operator is told, the list keeps its
// edits; memory and the tile stay (refused) or take the file's record.
void Tst_Tile_Clock_Popups::write_not_taken()
{
    QFETCH(bool, list_road);
    QFETCH(bool, gone);
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    if (gone) {
        // A second store opens the same file, empties its clocks and saves. The world's store
        // still has the clock in memory, so the tile works normally until its write meets the
        // changed file.
        ZT_Project_Store other;
        QVERIFY(other.load(file.m_path));
        other.m_settings_clock.m_list_clock.clear();
        QVERIFY(other.save(false, true));
    } else {
        ZT_Database db;
        QVERIFY(db.open(file.m_path, false));
        // The trigger aborts each insert into the clock table. The file stays readable and the
        // clock stays in it, so this is a failed write and not a missing clock.
        QVERIFY(db.exec("CREATE TRIGGER zt_fault BEFORE INSERT ON ZT_SETTINGS_CLOCK "
                        "BEGIN SELECT RAISE(ABORT,'refused'); END;"));
    }
    world.m_host.m_pages = {world.page()};
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control rec = popup_tile_record();
    // Parameter 19 chooses what the tap on the clock area does: "1" opens the list, "0" switches
    // between hand and automatic directly.
    set_param(rec, 19, list_road ? "1" : "0");
    auto *tile = qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(rec, true));
    QVERIFY(tile);
    tile->show();
    const QByteArray before = world.m_store->m_settings_clock.serialize();
    // Read after the fault is set up. For a deleted clock it is the record without clocks, which
    // memory must equal after the failed write.
    const QByteArray stored = file.stored_clock();
    popup_tap(tile, QPoint(130, 20));
    if (list_road) {
        List *list = tile->list_popup();
        QVERIFY(list && list->isVisible());
        list->resize(list->size());
        popup_tap(list, popup_center(list->row_areas(list->row_rect(0)).down));
        popup_tap(list, popup_center(list->m_rect_ok));
        QVERIFY(list->isVisible());
        // The list stays open with its new order T1 T0 T2, still marked modified, so the operator
        // can press OK again and loses no work.
        QVERIFY(list->m_model.modified());
        QCOMPARE(popup_names(list->m_model.clock()), (QStringList{"T1", "T0", "T2"}));
    }
    QCOMPARE(file.stored_clock(), stored);
    QCOMPARE(popup_upload(online).m180, 0);
    if (gone) {
        // Memory takes over the file's record without the clock, and the tile's copy is emptied
        // with it. An old copy would go on showing a clock that no longer exists.
        QCOMPARE(world.m_store->m_settings_clock.serialize(), stored);
        QVERIFY(tile->m_copy.m_str_guid.isEmpty());
    } else {
        QCOMPARE(world.m_store->m_settings_clock.serialize(), before);
        // The toggle would have set active to 0. The 1 shows that the change is not kept in the
        // tile when the file refused it.
        QCOMPARE(tile->m_copy.m_active, 1);
        QCOMPARE(popup_names(tile->m_copy), (QStringList{"T0", "T1", "T2"}));
    }
    const QString text = gone ? QStringLiteral("Bedienelement nicht mit vorhandener Uhr verknüpft.")
                              : QStringLiteral("Das Projekt konnte nicht gespeichert werden.");
    bool shown = false;
    for (CZT_Gui_Control_Popup_MsgBox_Ok *box : world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (box->isVisible() && box->m_str_text == text)
            shown = true;
    QVERIFY(shown);
}

void Tst_Tile_Clock_Popups::drag_is_no_tap()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 8);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    const QPoint p = popup_center(list->row_areas(list->row_rect(0)).down);
    // The drag limit is a twentieth of the list's height, worked out as the scroll list does it.
    // With a height of 400 it is 20 px.
    const int limit = int(list->m_rect_list.height() / 20.0);
    // Moved exactly the limit (and back): still a tap.
    press(list, p);
    // Sideways by exactly the limit and back. It is not above the limit, so the release still
    // counts as a tap and swaps rows 0 and 1.
    move(list, p + QPoint(limit, 0));
    move(list, p);
    release(list, p);
    QCOMPARE(popup_names(list->m_model.clock()).mid(0, 2), (QStringList{"T1", "T0"}));
    // One pixel more: a drag, nothing happens, and the list has scrolled.
    press(list, p);
    move(list, p + QPoint(0, -(limit + 1)));
    // The press lands on the down button, but one pixel past the limit turns it into a drag. The
    // list moves by the full distance, limit + 1, and not just by the part above the limit.
    QCOMPARE(list->m_scroll.offset(), -(limit + 1));
    release(list, p + QPoint(0, -(limit + 1)));
    // Still T1 T0: a tap would have swapped the two back to T0 T1.
    QCOMPARE(popup_names(list->m_model.clock()).mid(0, 2), (QStringList{"T1", "T0"}));
    QVERIFY(!list->edit_popup() || !list->edit_popup()->isVisible());
    // A tap on a row opens it at its scrolled place.
    popup_tap(list, list->row_rect(2).center().toPoint() - QPoint(int(list->row_rect(2).width() / 4), 0));
    QVERIFY(list->edit_popup() && list->edit_popup()->isVisible());
    QCOMPARE(list->edit_popup()->row(), 2);
}

void Tst_Tile_Clock_Popups::edit_time_steps_and_repeat()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 1);
    // 23:59 is set in the project before the list is opened, because opening copies the clock. One
    // step up must wrap to 0:00 and one down must lead back, in both directions without a change
    // of day.
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_hour = 23;
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_minute = 59;
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    list->open_edit(0);
    Edit *edit = list->edit_popup();
    QVERIFY(edit && edit->isVisible());
    // Points into the model's working copy. It is good while the rows stay as they are; adding,
    // removing or reloading rows can leave it dangling.
    ZT_Settings_Clock::Timer *t = list->m_model.timer(0);
    popup_tap(edit, edit->m_rect_time_plus.center());
    QCOMPARE(t->m_hour, 0);
    QCOMPARE(t->m_minute, 0);
    popup_tap(edit, edit->m_rect_time_minus.center());
    QCOMPARE(t->m_hour, 23);
    QCOMPARE(t->m_minute, 59);
    QVERIFY(list->m_model.modified());

    // Held: one step at the press, then one per tick from the 12th on.
    press(edit, edit->m_rect_time_plus.center());
    QList<int> minutes;
    for (int i = 1; i <= 20; ++i) {
        tile.tick(100);
        minutes.append(t->m_hour * 60 + t->m_minute);
    }
    release(edit, edit->m_rect_time_plus.center());
    QCOMPARE(minutes.mid(0, 11), QVector<int>(11, 0).toList());
    QCOMPARE(minutes.mid(11), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Ticks go on after the release, as they do in the running program. The time stays at 0:09, so
    // the release has ended the hold.
    for (int i = 0; i < 20; ++i)
        tile.tick(100);
    QCOMPARE(t->m_minute, 9);

    // Hiding ends a hold.
    press(edit, edit->m_rect_time_minus.center());
    QCOMPARE(t->m_minute, 8);
    edit->hide();
    for (int i = 0; i < 20; ++i)
        tile.tick(100);
    QCOMPARE(t->m_minute, 8);

    // Time not editable: no buttons act.
    ZT_GUI_Control r = popup_tile_record();
    // Parameter 13 set to "0" locks the time. The button is held for 20 ticks, long enough for the
    // repeat, so both the first step and the repeated ones are ruled out.
    set_param(r, 13, "0");
    CZT_Gui_Control_App_Uhr fixed(world.page(), r);
    fixed.apply_properties();
    fixed.show();
    List *l2 = open_popup_list(fixed);
    l2->open_edit(0);
    ZT_Settings_Clock::Timer *t2 = l2->m_model.timer(0);
    const int at = t2->m_hour * 60 + t2->m_minute;
    press(l2->edit_popup(), l2->edit_popup()->m_rect_time_plus.center());
    for (int i = 0; i < 20; ++i)
        fixed.tick(100);
    release(l2->edit_popup(), l2->edit_popup()->m_rect_time_plus.center());
    QCOMPARE(t2->m_hour * 60 + t2->m_minute, at);
    QVERIFY(!l2->m_model.modified());
}

// The tags name the fields of the edit popup. Text that is not a plain whole number counts as 0
// for the time and date fields, and the result is then held in the field's range.
void Tst_Tile_Clock_Popups::edit_entries_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("result");
    QTest::newRow("hour") << "m_rc_tm_time_h" << "7" << 14 << true << "hour" << 7.0;
    // "7.5" is not cut to 7: it is no whole number, so it becomes 0.
    QTest::newRow("hour 7.5 is 0") << "m_rc_tm_time_h" << "7.5" << 14 << true << "hour" << 0.0;
    QTest::newRow("hour 30 clamps") << "m_rc_tm_time_h" << "30" << 14 << true << "hour" << 23.0;
    QTest::newRow("hour no number is 0") << "m_rc_tm_time_h" << "x" << 14 << true << "hour" << 0.0;
    QTest::newRow("minute -3 is 0") << "m_rc_tm_time_m" << "-3" << 14 << true << "minute" << 0.0;
    // A sign is not accepted, not even a plus: the result is 0 and not 3.
    QTest::newRow("minute +3 is 0") << "m_rc_tm_time_m" << "+3" << 14 << true << "minute" << 0.0;
    QTest::newRow("minute 59") << "m_rc_tm_time_m" << "59" << 14 << true << "minute" << 59.0;
    QTest::newRow("month 0 is 1") << "m_rc_tm_month" << "0" << 14 << true << "month" << 1.0;
    QTest::newRow("month 13 is 12") << "m_rc_tm_month" << "13" << 14 << true << "month" << 12.0;
    // First 0, as with the hour, then raised to 1, the lowest month.
    QTest::newRow("month 7.5 is 1") << "m_rc_tm_month" << "7.5" << 14 << true << "month" << 1.0;
    QTest::newRow("day 0 is 1") << "m_rc_tm_day" << "0" << 14 << true << "day" << 1.0;
    QTest::newRow("day 40 is 31") << "m_rc_tm_day" << "40" << 14 << true << "day" << 31.0;
    QTest::newRow("value") << "m_rc_tm_value" << "21.5" << 14 << true << "value" << 21.5;
    // For type 1 any number but 0 becomes 1, so an entry of 5 cannot store a value that a switch
    // does not have.
    QTest::newRow("value switch") << "m_rc_tm_value" << "5" << 1 << true << "value" << 1.0;
    QTest::newRow("value switch 0") << "m_rc_tm_value" << "0" << 1 << true << "value" << 0.0;
    QTest::newRow("value no number is 0") << "m_rc_tm_value" << "-" << 14 << true << "value" << 0.0;
    // The tag of the tile's own value keypad. It is no field of the edit popup, so the entry is
    // refused and the value keeps its starting 1.
    QTest::newRow("other tag") << "toggleValue" << "5" << 14 << false << "value" << 1.0;
}

void Tst_Tile_Clock_Popups::edit_entries()
{
    QFETCH(QString, tag);
    QFETCH(QString, entry);
    QFETCH(int, type);
    QFETCH(bool, taken);
    QFETCH(QString, field);
    QFETCH(double, result);
    ZT_Settings_Clock::Timer t;
    // The starting values differ from the expected results, the refused row apart. A field that
    // was not written would therefore show up as wrong.
    t.m_hour = 6;
    t.m_minute = 30;
    t.m_month = 5;
    t.m_day = 5;
    t.m_value = 1;
    QCOMPARE(zt_clock_take_entry(t, zt_clock_entry_field(tag), entry, type), taken);
    const QMap<QString, double> got{{"hour", t.m_hour}, {"minute", t.m_minute}, {"month", t.m_month},
                                    {"day", t.m_day}, {"value", t.m_value}};
    QCOMPARE(got.value(field), result);
    // Tag and field must translate both ways. The popup sets the tag when it opens the keypad and
    // finds the field from it when the answer comes.
    if (zt_clock_entry_field(tag) != ZT_Clock_Entry_Field::None)
        QCOMPARE(zt_clock_entry_tag(zt_clock_entry_field(tag)), tag);
}

// The type of the clock's write address decides how the value is edited: type 1 is toggled by a
// tap, type 6 is stepped between 0 and 100, type 9 is stepped without bounds. Types 6 and 9 open
// the keypad from the value field.
void Tst_Tile_Clock_Popups::edit_value_types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("button"); // "+", "-", "value"
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("switch toggles") << 1 << 1.0 << "value" << 1 << 0.0 << false;
    QTest::newRow("switch twice") << 1 << 1.0 << "value" << 2 << 1.0 << false;
    QTest::newRow("switch plus nothing") << 1 << 1.0 << "+" << 3 << 1.0 << false;
    // 98 goes to 99 and 100, and the other three presses stay at 100.
    QTest::newRow("percent stops at 100") << 6 << 98.0 << "+" << 5 << 100.0 << false;
    QTest::newRow("percent stops at 0") << 6 << 2.0 << "-" << 5 << 0.0 << false;
    QTest::newRow("percent keypad") << 6 << 50.0 << "value" << 1 << 50.0 << true;
    QTest::newRow("float unbounded") << 9 << 99.0 << "+" << 3 << 102.0 << false;
    QTest::newRow("float below 0") << 9 << 1.0 << "-" << 3 << -2.0 << false;
    QTest::newRow("float keypad") << 9 << 1.0 << "value" << 1 << 1.0 << true;
}

void Tst_Tile_Clock_Popups::edit_value_types()
{
    QFETCH(int, type);
    QFETCH(double, start);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(double, result);
    QFETCH(bool, keypad);
    Tile_World world;
    world.add_addr(4, 1, 1, "Soll", type, 0);
    add_popup_clock(*world.m_store, 1);
    // Set before the list opens, because the list works on a copy made at that moment.
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_value = start;
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    list->open_edit(0);
    Edit *edit = list->edit_popup();
    // The type comes from the address entry added above, not from the timer. Without it the row
    // under test would exercise the wrong kind of value.
    QCOMPARE(edit->write_type(), type);
    const QRect r = button == QLatin1String("+")   ? edit->m_rect_value_plus
                    : button == QLatin1String("-") ? edit->m_rect_value_minus
                                                   : edit->m_rect_value;
    for (int i = 0; i < presses; ++i)
        popup_tap(edit, r.center());
    QCOMPARE(list->m_model.timer(0)->m_value, result);
    CZT_Gui_Control_Popup_Keyboard_10 *k = edit->keypad();
    // The keypad exists for the switch rows as well, where it stays hidden. The pointer alone does
    // not tell whether it was opened, so visibility is checked on its own.
    QVERIFY(k);
    QCOMPARE(k->isVisible(), keypad);
    if (keypad) {
        QCOMPARE(k->m_str_tag, QStringLiteral("m_rc_tm_value"));
        QCOMPARE(k->m_str_input, QString::number(start));
        QCOMPARE(k->m_str_suffix, type == 6 ? QStringLiteral(" %") : QString());
        // A maximum of 0 goes with the type that has no bounds. It is not an upper limit of 0.
        QCOMPARE(k->m_range_max, type == 6 ? 100.0 : 0.0);
    }
}

// Parameter 24 decides whether edits in the popup go straight to the clock's write address, before
// any OK of the list. The first round shows that nothing is sent without it.
void Tst_Tile_Clock_Popups::edit_send_flag()
{
    Tile_World world;
    world.add_addr(4, 1, 1, "Soll", 14, 0);
    add_popup_clock(*world.m_store, 1);
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_value = 20;
    Online online(&world.m_host);
    QVERIFY(online.start());
    for (const QByteArray &flag : {QByteArray("0"), QByteArray("1")}) {
        ZT_GUI_Control r = popup_tile_record();
        set_param(r, 24, flag);
        // A new tile for each round. No round presses OK, so the project is unchanged and the
        // second round starts from 6:00 and 20 again.
        CZT_Gui_Control_App_Uhr tile(world.page(), r);
        tile.apply_properties();
        tile.show();
        List *list = open_popup_list(tile);
        list->open_edit(0);
        Edit *edit = list->edit_popup();
        // With the flag an hour entry writes the value as well.
        popup_tap(edit, edit->m_rect_hour.center());
        CZT_Gui_Control_Popup_Keyboard_10 *k = edit->keypad();
        QVERIFY(k && k->isVisible());
        QCOMPARE(k->m_str_tag, QStringLiteral("m_rc_tm_time_h"));
        QCOMPARE(k->m_str_suffix, QStringLiteral(" h"));
        // The text is set and the signal sent directly, without the keypad's keys. Hiding the
        // keypad, which its OK key would do, is therefore done by hand below.
        k->m_str_input = QStringLiteral("9");
        emit k->signal_ok();
        k->hide();
        QCOMPARE(list->m_model.timer(0)->m_hour, 9);
        // The hour was edited, yet what is sent is the timer's unchanged value, 20.
        QCOMPARE(online.writes_to(k_popup_write), flag == "1" ? QList<int>{20} : QList<int>{});
        // A value step and a value entry too.
        popup_tap(edit, edit->m_rect_value_plus.center());
        popup_tap(edit, edit->m_rect_value.center());
        k->m_str_input = QStringLiteral("7");
        emit k->signal_ok();
        QCOMPARE(list->m_model.timer(0)->m_value, 7.0);
        // The step sends 21 and the entry 7. The 20 from above is not listed again, so writes_to
        // gives what came since its last call. Opening the keypad sends nothing.
        QCOMPARE(online.writes_to(k_popup_write), flag == "1" ? (QList<int>{21, 7}) : QList<int>{});
    }
}

// The same send flag without a connection. The value must still reach the local address entry, so
// the program shows what the operator set.
void Tst_Tile_Clock_Popups::edit_send_offline_stores()
{
    Tile_World world;
    world.add_addr(4, 1, 1, "Soll", 14, 0);
    add_popup_clock(*world.m_store, 1);
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_value = 20;
    ZT_GUI_Control r = popup_tile_record();
    set_param(r, 24, "1");
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    list->open_edit(0);
    Edit *edit = list->edit_popup();
    popup_tap(edit, edit->m_rect_value_plus.center());
    // No controller: the address entry holds the value all the same.
    QCOMPARE(list->m_model.timer(0)->m_value, 21.0);
    QCOMPARE(world.m_store->m_addr_tree.find_addr_db(k_popup_write)->get_value(), 21.0);
}

// The edit popup remembers a row number, not the timer. Each use has to look the row up again,
// because the list may have lost it or loaded another copy in the meantime.
void Tst_Tile_Clock_Popups::edit_follows_row_index()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    CZT_Gui_Control_App_Uhr tile(world.page(), popup_tile_record());
    tile.apply_properties();
    tile.show();
    List *list = open_popup_list(tile);
    list->open_edit(2);
    Edit *edit = list->edit_popup();
    QVERIFY(edit->timer());
    QCOMPARE(edit->timer()->m_str_name, QByteArray("T2"));
    // The row goes away under the popup: the next use hides it.
    list->erase_timer(2);
    popup_tap(edit, edit->m_rect_time_plus.center());
    QVERIFY(!edit->isVisible());
    // The remaining rows keep 6:00 and 6:01, so the tap on the vanished row did not step a
    // neighbour.
    QCOMPARE(list->m_model.timer(0)->m_minute, 0);
    QCOMPARE(list->m_model.timer(1)->m_minute, 1);
    // The list reloads: the popup hides, a late keypad answer changes nothing.
    list->open_edit(1);
    popup_tap(edit, edit->m_rect_hour.center());
    CZT_Gui_Control_Popup_Keyboard_10 *k = edit->keypad();
    QVERIFY(k->isVisible());
    // The reload hides the edit popup and its keypad and drops the deletion made above, so the
    // model is unmodified again.
    list->sync_list(false);
    QVERIFY(!edit->isVisible());
    QVERIFY(!k->isVisible());
    k->m_str_input = QStringLiteral("3");
    // An answer from a keypad that is already hidden. Row 1 exists again, so the index alone would
    // be valid; the entry must still be dropped, and the hour stays 6.
    emit k->signal_ok();
    QCOMPARE(list->m_model.timer(1)->m_hour, 6);
    QVERIFY(!list->m_model.modified());
}

// A record from the controller arrives while list, edit popup and keypad are open with unsaved
// edits. The popups work on their own copy, so the shorter record must not pull rows away from
// under them.
void Tst_Tile_Clock_Popups::record_180_with_both_popups()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 3);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    world.m_host.m_pages = {world.page()};
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control rec = popup_tile_record();
    CZT_Gui_Control *c = world.page()->create_control(rec, true);
    auto *tile = qobject_cast<CZT_Gui_Control_App_Uhr *>(c);
    QVERIFY(tile);
    tile->show();
    // The operator window: a differing record replaces the project's, then
    // the pages get the message.
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     world.page(), [&world](CZT_Network_Msg *msg, unsigned char *data) {
                         if (msg->id == 180) {
                             // The project is replaced before the page gets the message, because
                             // the tile reads the project when the message reaches it. The other
                             // way round it would reload the old clock.
                             const QByteArray text = zt_msg_text(msg, data);
                             if (text != world.m_store->m_settings_clock.serialize())
                                 world.m_store->m_settings_clock.set_text(text);
                         }
                         world.page()->forward_message(msg, data);
                     });
    List *list = open_popup_list(*tile);
    list->open_edit(2);
    Edit *edit = list->edit_popup();
    QVERIFY(edit->isVisible());
    popup_tap(edit, edit->m_rect_hour.center());
    QVERIFY(edit->keypad()->isVisible());
    // Makes an unsaved change in row 2, the row that the record sent below does not have.
    popup_tap(edit, edit->m_rect_time_plus.center());
    QVERIFY(list->m_model.modified());

    // The controller now has one switching time only.
    ZT_Settings_Clock remote;
    // The remote record is built from the project's own text, so it differs just in the shortened
    // list and the new name.
    remote.set_text(world.m_store->m_settings_clock.serialize());
    remote.m_list_clock[0].m_list_timer.resize(1);
    remote.m_list_clock[0].m_list_timer[0].m_str_name = "Fern";
    const QByteArray text = remote.serialize();
    // The counter is read before sending, and the event loop then runs until it has risen.
    // Checking the tile right after send_message would be too early.
    const int before = online.m_messages;
    online.m_fake.send_message(180, text + QByteArray(1, '\0'));
    QTRY_VERIFY(online.m_messages > before);
    // The tile follows the record; the popups keep their copy and edits
    // (only showing the list reloads it).
    QCOMPARE(popup_names(tile->m_copy), QStringList{"Fern"});
    QVERIFY(edit->isVisible());
    QVERIFY(edit->keypad()->isVisible());
    QVERIFY(list->isVisible());
    QVERIFY(list->m_model.modified());
    QCOMPARE(popup_names(list->m_model.clock()), (QStringList{"T0", "T1", "T2"}));
    // The keypad was opened before the record came and is answered after it. The project has one
    // timer now, so writing to its row 2 would be out of range; the entry goes to the copy, which
    // still has three.
    edit->keypad()->m_str_input = QStringLiteral("5");
    emit edit->keypad()->signal_ok();
    QCOMPARE(list->m_model.timer(2)->m_hour, 5);
    // Ticks and repaints run while the edit popup shows row 2 of a clock that has one row in the
    // project. They must read the copy as well.
    for (int i = 0; i < 15; ++i)
        tile->tick(100);
    edit->repaint();
    list->repaint();
    // OK writes the copy over the controller's record.
    edit->hide();
    popup_tap(list, popup_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    QCOMPARE(popup_names(*zt_find_clock(&world.m_host, k_popup_clock_guid)), (QStringList{"T0", "T1", "T2"}));
    // The hour typed after the message arrived is saved with the rest, so the operator's copy wins
    // as a whole.
    QCOMPARE(zt_find_clock(&world.m_host, k_popup_clock_guid)->m_list_timer[2].m_hour, 5);
    QCOMPARE(popup_upload(online).m180, 1);
}

// Covers the menu from the entry list through the built QMenu to the choice made on a tile in the
// editor.
void Tst_Tile_Clock_Popups::clock_menu_model()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 1);
    ZT_Settings_Clock::Clock other;
    other.m_str_name = "Licht";
    other.m_str_guid = "{clock-q}";
    world.m_store->m_settings_clock.m_list_clock.append(other);
    ZT_Settings_Clock::Clock unnamed; // no GUID: never ticked
    unnamed.m_str_name = "Ohne";
    world.m_store->m_settings_clock.m_list_clock.append(unnamed);

    QList<ZT_Page_Target_Entry> e = zt_clock_menu_entries(&world.m_host, k_popup_clock_guid);
    // Three clocks, a separator and the entry that takes over the title. The tests below use these
    // positions.
    QCOMPARE(e.size(), 5);
    QCOMPARE(e[0].text, QStringLiteral("0: Heizung"));
    QCOMPARE(e[0].data, QString::fromUtf8(k_popup_clock_guid));
    QVERIFY(e[0].checkable && e[0].checked);
    QCOMPARE(e[1].text, QStringLiteral("1: Licht"));
    QVERIFY(!e[1].checked);
    QVERIFY(!e[2].checked);
    QCOMPARE(e[3].place, ZT_Page_Target_Entry::Submenu_Separator);
    QCOMPARE(e[4].text, QStringLiteral("Titel übernehmen"));
    QCOMPARE(e[4].data, QString::fromLatin1(k_clock_menu_take_title));
    QVERIFY(e[4].enabled);
    // With an unlinked tile the GUID asked for is empty, the same as that of the unnamed clock. It
    // must not be ticked as a match, and there is no clock to take a title from, so that entry is
    // disabled.
    e = zt_clock_menu_entries(&world.m_host, QByteArray());
    QVERIFY(!e[4].enabled);
    for (const ZT_Page_Target_Entry &x : e)
        QVERIFY(!x.checked);

    // The built menu: submenu "Uhr" with the entries.
    std::unique_ptr<QMenu> menu(zt_build_clock_menu(zt_clock_menu_entries(&world.m_host, k_popup_clock_guid), nullptr));
    QCOMPARE(menu->actions().size(), 1);
    QMenu *sub = menu->actions().first()->menu();
    QVERIFY(sub);
    QCOMPARE(sub->title(), QStringLiteral("Uhr"));
    QCOMPARE(sub->actions().size(), 5);
    QVERIFY(sub->actions()[3]->isSeparator());

    // Choices on an unlinked tile in the editor.
    world.m_host.m_play = false;
    ZT_GUI_Control r = popup_tile_record();
    set_param(r, 7, "");
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    // A GUID that no clock has is refused, and the page is not marked modified.
    QVERIFY(!tile.take_clock_menu_choice(QStringLiteral("{gone}")));
    QVERIFY(!world.m_host.m_modified);
    // The choice writes parameter 7, reloads the tile's copy and marks the page modified. Without
    // the reload the tile would show the old clock until its next setup.
    QVERIFY(tile.take_clock_menu_choice(QStringLiteral("{clock-q}")));
    QCOMPARE(tile.get_param(7), QStringLiteral("{clock-q}"));
    QCOMPARE(tile.m_copy.m_str_name, QByteArray("Licht"));
    QVERIFY(world.m_host.m_modified);
    QVERIFY(tile.take_clock_menu_choice(QString::fromLatin1(k_clock_menu_take_title)));
    QCOMPARE(tile.get_param(0), QStringLiteral("Licht"));
    QCOMPARE(tile.m_title, QStringLiteral("Licht"));

    // A right press in the editor runs the menu through the runner.
    QStringList seen;
    // Takes the place of showing the menu, which would block the test. It notes the entries and
    // returns the data of the chosen one, as a click would.
    set_page_target_runner([&seen](QMenu *m) {
        for (QAction *a : m->actions().first()->menu()->actions())
            seen.append(a->text());
        return QString::fromUtf8(k_popup_clock_guid);
    });
    // The right press opens the menu only with a host that says it is an editor. The world's host
    // does not, so the tile gets this one for the length of the click.
    struct Editor_Host : Recording_Host {
        bool editor() const override { return true; }
    } editor_host;
    editor_host.m_store = world.m_store.get();
    editor_host.m_play = false;
    editor_host.m_app = false;
    tile.set_host(&editor_host);
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    send_mouse(&tile, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton);
    // editor_host is declared after the tile and is destroyed first. The tile must not keep a
    // pointer to it.
    tile.set_host(nullptr);
    QCOMPARE(seen.value(1), QStringLiteral("1: Licht"));
    QVERIFY(seen.size() == 5);
    // The runner's answer links the tile to the first clock again. The title stays "Licht",
    // because choosing a clock does not take over its name.
    QCOMPARE(tile.m_guid, k_popup_clock_guid);

    // "Titel übernehmen" while the tile's clock has gone: the title stays,
    // yet the page is marked modified and the working copy reloaded.
    set_page_target_runner([](QMenu *) { return QString::fromLatin1(k_clock_menu_take_title); });
    // Removes the clock that the tile has just been linked to, while the tile's copy still holds
    // its one timer. The empty copy checked at the end therefore proves a reload.
    world.m_store->m_settings_clock.m_list_clock.removeFirst();
    editor_host.m_modified = false;
    tile.set_host(&editor_host);
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    send_mouse(&tile, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton);
    tile.set_host(nullptr);
    set_page_target_runner(nullptr);
    QCOMPARE(tile.get_param(0), QStringLiteral("Licht"));
    QVERIFY(editor_host.m_modified);
    QVERIFY(tile.m_copy.m_list_timer.isEmpty());
}

// Nothing of the clocks goes through the program's globals.
void Tst_Tile_Clock_Popups::host_is_the_only_way_out()
{
    Tile_World world;
    world.m_host.m_app = false; // no project file to save
    add_popup_clock(*world.m_store, 2);
    world.m_store->m_settings_clock.m_addr_db_group = ZT_Addr(6, 0, 1);
    world.add_addr(6, 0, 1, "Gruppe", 14, 1);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = popup_tile_record();
    set_param(r, 19, "0");
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    CZT_Gui_Control_App_Uhr_Group group(world.page(), tile_record(1120, 160, 40));
    // Both globals are cleared after the world and the tiles exist. From here the tiles can reach
    // the project and the connection through their host alone; code that used the globals would
    // find null.
    g_project_store = nullptr;
    g_network_client = nullptr;
    tile.apply_properties();
    tile.show();
    group.apply_properties();
    group.show();
    QCOMPARE(tile.m_copy.m_list_timer.size(), 2);
    // The toggle changes the clock record from active 1 to 0, and that is what the 180 carries.
    QCOMPARE(tile.toggle_auto(), ZT_Clock_Result::Done);
    QCOMPARE(group.m_names.size(), 5);
    // Moving the group status on is not a change of the clock record. The counts below cover both
    // actions and still show a single 180.
    QVERIFY(group.step(1));
    QCOMPARE(group.status_text(), QStringLiteral("Status Uhren: Arbeit"));
    const Popup_Upload u = popup_upload(online);
    QCOMPARE(u.m180, 1);
    QCOMPARE(u.m182, 1);
    QCOMPARE(u.m183, 1);
    QCOMPARE(u.record.m_list_clock.value(0).m_active, 0);
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    online.m_fake.clear_received();
}

// A lock or group address that arrives with the record is indexed.
void Tst_Tile_Clock_Popups::index_follows_record()
{
    Tile_World world;
    add_popup_clock(*world.m_store, 1);
    world.add_addr(5, 0, 1, "Sperre", 1, 0);
    world.add_addr(6, 0, 2, "Gruppe", 14, 0);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control rec = popup_tile_record();
    auto *tile = qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(rec, true));
    ZT_GUI_Control grec = tile_record(1120, 160, 40);
    grec.m_str_guid = "{group}";
    auto *group = qobject_cast<CZT_Gui_Control_App_Uhr_Group *>(world.page()->create_control(grec, true));
    QVERIFY(tile && group);
    // Built while neither the lock nor the group address is set. The keys found further down can
    // therefore only come from the message.
    world.page()->rebuild_telegram_index();

    ZT_Settings_Clock &record = world.m_store->m_settings_clock;
    record.m_list_clock[0].m_addr_db_lock = ZT_Addr(5, 0, 1);
    record.m_addr_db_group = ZT_Addr(6, 0, 2);
    const QByteArray text = record.serialize();
    // The operator window writes a record it took from a 180 into its file.
    QVERIFY(world.m_store->save_clock());
    CZT_Network_Msg msg{};
    msg.id = 180;
    // The size includes the closing zero byte that is appended to the payload below.
    msg.size = quint32(text.size() + 1);
    // A named copy, because forward_message takes a writable pointer. It has to live until the
    // call returns.
    QByteArray payload = text + QByteArray(1, '\0');
    world.page()->forward_message(&msg, reinterpret_cast<unsigned char *>(payload.data()));
    QVERIFY(tile->telegram_keys().contains(ZT_Addr(5, 0, 1)));
    QVERIFY(group->telegram_keys().contains(ZT_Addr(6, 0, 2)));

    ZT_Addr_Tgm t;
    // Clears the fields that are not set below, so the telegram holds no leftover stack data.
    memset(&t, 0, sizeof(t));
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_data_typ = 1;
    t.m_data_length = 1;
    t.m_addr_group = ZT_Addr(5, 0, 1);
    t.m_data[0] = 1;
    world.page()->forward_telegram(t);
    // A 1 on the lock address has switched the clock from automatic to hand. The tile was reached
    // through the index, as no test code calls it directly.
    QCOMPARE(zt_find_clock(&world.m_host, k_popup_clock_guid)->m_active, 0);
    t.m_addr_group = ZT_Addr(6, 0, 2);
    t.m_data_typ = 14;
    t.m_data[0] = 3;
    world.page()->forward_telegram(t);
    QCOMPARE(group->status_text(), QStringLiteral("Status Uhren: Wochenende"));
}

// The tile's own value, not that of a timer: the type of the tile's address decides whether the
// keypad opens and which suffix and maximum it gets.
void Tst_Tile_Clock_Popups::tile_value_keypad_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("max");
    QTest::newRow("type 0 does nothing") << 0 << false << "" << 0.0;
    QTest::newRow("percent") << 6 << true << " %" << 100.0;
    QTest::newRow("float") << 9 << true << "" << 0.0;
}

void Tst_Tile_Clock_Popups::tile_value_keypad()
{
    QFETCH(int, type);
    QFETCH(bool, keypad);
    QFETCH(QString, suffix);
    QFETCH(double, max);
    Tile_World world;
    world.add_addr(1, 1, 7, "Soll", type, 0);
    add_popup_clock(*world.m_store, 1);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = popup_tile_record();
    // Address slot 0 is the tile's value address, 1, 1, 7. It differs from the clock's write
    // address, so the two cannot be mixed up here.
    set_addr(r, 0, ZT_Addr(1, 1, 7));
    set_param(r, 24, "1");
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    popup_tap(&tile, QPoint(150, 20));
    CZT_Gui_Control_Popup_Keyboard_10 *k = tile.value_keypad();
    // For type 0 the keypad may not even have been created, so the pointer is tested before
    // visibility.
    QCOMPARE(k != nullptr && k->isVisible(), keypad);
    if (!keypad)
        return;
    QCOMPARE(k->m_str_tag, QStringLiteral("toggleValue"));
    QCOMPARE(k->m_str_input, QStringLiteral("0"));
    QCOMPARE(k->m_str_suffix, suffix);
    QCOMPARE(k->m_range_max, max);
    k->m_str_input = QStringLiteral("42");
    emit k->signal_ok();
    QCOMPARE(tile.m_value, 42.0);
    // One write for the entry. The same count of 1 is expected after the second entry, so the
    // counter starts anew with each call.
    QCOMPARE(online.writes_total(), 1);
    // Cleared and OK: no number is 0, written as well.
    popup_tap(&tile, QPoint(150, 20));
    QVERIFY(k->isVisible());
    // This time the keypad's own keys are tapped, so the way from key to entry and the closing by
    // OK are covered, which the direct signal above skips.
    popup_tap(k, k->m_list_key_rects.at(CZT_Gui_Control_Popup_Keyboard_10::Key_Clear).center());
    popup_tap(k, k->m_list_key_rects.at(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok).center());
    QVERIFY(!k->isVisible());
    QCOMPARE(tile.m_value, 0.0);
    QCOMPARE(online.writes_total(), 1);
}

// Draws the tiles and popups for the eye and checks two things by pixel: that the clock icon is
// green in automatic, and that a long name is cut at the edge without an ellipsis.
void Tst_Tile_Clock_Popups::shots()
{
    Tile_World world;
    Icon_Host icons;
    icons.m_store = world.m_store.get();
    // Set before the tile is created, so it draws with icons that are loaded from the resources.
    world.m_sv->m_container->set_host(&icons);
    world.add_addr(4, 1, 1, "Heizung Soll", 1, 0);
    add_popup_clock(*world.m_store, 6);
    ZT_Settings_Clock::Clock &c = world.m_store->m_settings_clock.m_list_clock[0];
    c.m_list_timer[1].m_str_name = "Wochenende spät, Wohnzimmer, Küche, Esszimmer, Flur und Bad";
    // Days 1 to 5 off leaves 0 and 6. Row 3 below is the opposite, and row 2 is of type 1 with the
    // date 24.12., so the list shows three different kinds of day text.
    for (int d = 1; d < 6; ++d)
        c.m_list_timer[1].m_fwekday[d] = false;
    c.m_list_timer[2].m_typ = 1;
    c.m_list_timer[2].m_day = 24;
    c.m_list_timer[2].m_month = 12;
    c.m_list_timer[3].m_fwekday[0] = c.m_list_timer[3].m_fwekday[6] = false;
    c.m_list_timer[3].m_value = 0;
    world.m_store->m_settings_clock.serialize();

    QPixmap on(48, 48);
    on.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the host. A pixmap must not
        // be copied or drawn while a painter is still active on it.
        QPainter p(&on);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 200, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(6, 6, 36, 36));
    }
    icons.m_images.insert(QStringLiteral("lamp_on"), on);

    ZT_GUI_Control r = popup_tile_record();
    r.m_width = 320;
    r.m_height = 64;
    set_param(r, 6, "lamp_on");
    set_param(r, 21, "1");
    set_addr(r, 0, ZT_Addr(4, 1, 1));
    CZT_Gui_Control_App_Uhr *tile =
        qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(r, true));
    QVERIFY(tile);
    tile->show();
    tile->m_value = 1;
    const QImage linked = popup_shot(tile, "clock_tile_linked");
    // The clock icon is drawn (green, automatic) in the clock area.
    bool green = false;
    // Looks for one clearly green pixel in the width of the clock area and stops at the first. The
    // limits leave room for smoothed edges, so the exact shade of the icon does not matter.
    for (int x = tile->m_rect_clock.left(); x <= tile->m_rect_clock.right() && !green; ++x)
        for (int y = 0; y < linked.height() && !green; ++y) {
            const QColor px = linked.pixelColor(x, y);
            green = px.green() > 150 && px.red() < 120 && px.blue() < 120;
        }
    QVERIFY(green);

    ZT_GUI_Control u = popup_tile_record();
    u.m_width = 320;
    u.m_height = 64;
    set_param(u, 7, "");
    CZT_Gui_Control_App_Uhr unlinked(world.page(), u);
    // Tiles built directly get the host one by one. They are declared after icons and so are
    // destroyed before it.
    unlinked.set_host(&icons);
    unlinked.apply_properties();
    unlinked.show();
    popup_shot(&unlinked, "clock_tile_unlinked");

    ZT_GUI_Control k = popup_tile_record();
    k.m_width = 160;
    k.m_height = 64;
    // Parameter 14 set to "1" gives the compact form, shown here at half the width.
    set_param(k, 14, "1");
    CZT_Gui_Control_App_Uhr compact(world.page(), k);
    compact.set_host(&icons);
    compact.apply_properties();
    compact.show();
    popup_shot(&compact, "clock_tile_compact");

    ZT_GUI_Control g = tile_record(1120, 320, 64);
    g.m_str_font = "Arial,12,50,0";
    CZT_Gui_Control_App_Uhr_Group group(world.page(), g);
    group.set_host(&icons);
    group.apply_properties();
    group.show();
    // The status is set by hand instead of by a telegram. m_index_known goes with it, as the index
    // alone does not say that a status has been received.
    group.m_index = 3;
    group.m_index_known = true;
    popup_shot(&group, "clock_status_tile");

    List *list = open_popup_list(*tile);
    QVERIFY(list && list->isVisible());
    const QImage shown = popup_shot(list, "clock_list");
    // A name longer than its line is drawn as it is (no ellipsis), cut only
    // at the line's edge.
    {
        const ZT_Clock_Popup_Look look = tile->clock_popup_look();
        const QRectF name = list->row_areas(list->row_rect(1)).name;
        QFont f = look.font;
        // Must follow the size the list uses for names, 0.7 of the line's height and at least 1.
        // If the list's formula changes, this one has to change with it.
        f.setPixelSize(std::max(1, int(0.7 * name.height())));
        const QString text = QString::fromUtf8(c.m_list_timer[1].m_str_name);
        // Makes sure that the sample name is really too long. If it fitted, the comparison would
        // pass without testing the cut.
        QVERIFY(QFontMetricsF(f).horizontalAdvance(text) > name.width());
        // As large as the shot, so the name's rectangle has the same coordinates in both pictures
        // and pixels can be compared one to one.
        QImage ref(shown.size(), QImage::Format_ARGB32);
        ref.fill(look.background);
        {
            QPainter p(&ref);
            p.setPen(QPen(look.text, 1));
            p.setFont(f);
            p.drawText(name, Qt::AlignLeft | Qt::AlignTop, text);
        }
        // Two pixels are left out on each side, where the line's edge and rounding to whole pixels
        // could differ. Inside, not a single pixel may differ.
        const QRect inner = name.toAlignedRect().adjusted(2, 2, -2, -2);
        int differ = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (shown.pixelColor(x, y) != ref.pixelColor(x, y))
                    ++differ;
        QCOMPARE(differ, 0);
    }
    // Row 0 is a weekly timer and row 2 one with a date, so the two shots show both forms of the
    // edit popup.
    list->open_edit(0);
    popup_shot(list->edit_popup(), "clock_edit_weekly");
    list->open_edit(2);
    popup_shot(list->edit_popup(), "clock_edit_date");
    list->edit_popup()->hide();
    list->ask_erase(1);
    // ask_erase has set the static pointer to the open question, which is how the test gets at the
    // box.
    popup_shot(CZT_Gui_Control_Popup_MsgBox_YesNo::current, "clock_list_delete");
    CZT_Gui_Control_Popup_MsgBox_YesNo::current->hide();
    // icons is declared after world and is destroyed before it. Without this the container would
    // be left with a pointer to a dead host.
    world.m_sv->m_container->set_host(nullptr);
}

// The test class has its Q_OBJECT in this source file and not in a header, so the moc output has
// to be included below it.
TARNO_TEST_MAIN(Tst_Tile_Clock_Popups)
#include "tst_tile_clock_popups.moc"

// The operator window's time-switch tiles write a clock change into the
// clock record of zt_app.ztp as the file holds it, with a new change stamp:
// a tap on the clock icon, or the list popup's OK, after another program
// changed the file (its comment, a tile it deleted, a switching time and
// the state of the other clock) keeps those changes, online and offline;
// the 180 sent and the tiles hold the record written. A login after an
// offline change asks for the boot project, and a record the controller
// sends is written into the file, so that a later change keeps it. Fields
// of a newer version in the record stay through a tap, and through the
// list popup's erase, "Neu" and edits, each with its own switching time.
#include <QAction>
#include <QtTest>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"
#include "gui/tiles/zt_gui_control_app_uhr.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_edit.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_project.h"
#include "shell/zt_visual_controls.h"
#include "store/zt_database.h"
#include "support/fake_controller.h"
#include "support/other_program.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "support/unknown_fields.h"
#include "tarno_valis_common/zt_globals.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {

const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";
const QByteArray k_clock_guid = "{clock-1}";
const QByteArray k_other_guid = "{clock-2}";
constexpr qint64 k_stamp = 1000;

// The window with its boxes and the wizard kept from the screen.
class Clock_App : public CZT_Forgel_Main_App {
public:
    Clock_App() : CZT_Forgel_Main_App(nullptr) {}
    QStringList boxes;

protected:
    QDialog *create_wizard() override { return new QDialog(this); }
    void show_box(QMessageBox::Icon, const QString &text) override { boxes << text; }
};

void put_param(ZT_GUI_Control &c, int index, const QByteArray &value)
{
    while (c.m_list_param.size() <= index) {
        ZT_GUI_Control::_param p;
        p.m_use_it = -1;
        c.m_list_param.append(p);
    }
    c.m_list_param[index].m_use_it = 0;
    c.m_list_param[index].m_str_value = value;
}

// A time-switch tile on the clock; open mode 0 (hold: a short tap
// toggles) or 1 (a tap opens the list).
ZT_GUI_Control clock_tile(const QByteArray &guid, const QByteArray &clock, int x, int y, int open_mode)
{
    ZT_GUI_Control c;
    c.m_typ = 111;
    c.m_str_guid = guid;
    c.m_str_guid_parent_page = "{page}";
    c.m_x = x;
    c.m_y = y;
    c.m_width = 160;
    c.m_height = 40;
    put_param(c, 7, clock);
    put_param(c, 19, QByteArray::number(open_mode));
    put_param(c, 20, "0.5");
    return c;
}

ZT_Settings_Clock::Timer timer_at(const QByteArray &name, int hour, int minute)
{
    ZT_Settings_Clock::Timer t;
    t.m_str_name = name;
    t.m_hour = hour;
    t.m_minute = minute;
    t.m_value = 1;
    for (bool &d : t.m_fwekday)
        d = true;
    return t;
}

ZT_Settings_Clock::Clock make_clock(const QByteArray &guid, const QByteArray &name,
                                    const QVector<ZT_Settings_Clock::Timer> &timers)
{
    ZT_Settings_Clock::Clock c;
    c.m_active = 1;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_list_timer = timers;
    return c;
}

// A house-state time switch on the clock.
ZT_GUI_Control house_tile(const QByteArray &guid, const QByteArray &clock, int x, int y)
{
    ZT_GUI_Control c = clock_tile(guid, clock, x, y, 0);
    c.m_typ = CZT_Gui_Control_App_Hausstatus_Uhr::k_gui_type;
    c.m_list_param.clear();
    put_param(c, 10, clock);
    return c;
}

// Two clocks; on the first: {tile} (hold), {list} (tap), the house-state
// {house} and {gone}, which another program deletes (last); on the second:
// {other}.
bool write_local(const QString &path, const ZT_Routes::_route &route)
{
    ZT_Project_Store store;
    if (!app_start_project(store, path.toUtf8(), k_guid, k_stamp, {route}))
        return false;
    store.m_project.m_str_comment = "alt";
    store.m_settings_clock.m_list_clock = {
        make_clock(k_clock_guid, "Heizung", {timer_at("T0", 6, 0), timer_at("T1", 6, 1)}),
        make_clock(k_other_guid, "Licht", {timer_at("Morgen", 6, 30)})};
    ZT_GUI_Page page;
    page.m_str_guid = "{page}";
    page.m_width = 1000;
    page.m_height = 600;
    page.m_list_control = {clock_tile("{tile}", k_clock_guid, 10, 10, 0),
                           clock_tile("{list}", k_clock_guid, 10, 100, 1),
                           clock_tile("{other}", k_other_guid, 300, 100, 0),
                           house_tile("{house}", k_clock_guid, 600, 100),
                           clock_tile("{gone}", k_clock_guid, 300, 10, 0)};
    store.m_gui_pages = {page};
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

template <class Tile = CZT_Gui_Control_App_Uhr>
Tile *find_tile(CZT_Gui_Control_Container *page, const QByteArray &guid)
{
    for (CZT_Gui_Control *c : page ? page->m_list_controls : QList<CZT_Gui_Control *>())
        if (c->m_record.m_str_guid == guid)
            return qobject_cast<Tile *>(c);
    return nullptr;
}

CZT_Gui_Control_App_Hausstatus_Uhr *find_house(CZT_Gui_Control_Container *page)
{
    return find_tile<CZT_Gui_Control_App_Hausstatus_Uhr>(page, "{house}");
}

// The clock icon: the seventh eighth of the tile's width.
void tap_clock_icon(QWidget *tile)
{
    app_tap(tile, QPoint(tile->width() * 13 / 16, tile->height() / 2));
}

// The clock record's row text as the file holds it.
QByteArray clock_row(const QString &path)
{
    ZT_Database db;
    ZT_Settings_Clock record;
    if (!db.open(path.toUtf8(), false) || !db.read_record("ZT_SETTINGS_CLOCK", record))
        return "<unreadable>";
    return record.text();
}

// The payload of the last 180 the fake got, without its zero byte.
QByteArray last_180(const Fake_Controller &fake)
{
    const QList<tt::Fake_Message> m = fake.received(180);
    if (m.isEmpty())
        return QByteArray();
    QByteArray text = m.last().payload;
    if (text.endsWith('\0'))
        text.chop(1);
    return text;
}

// What the visible popup boxes of the window say.
QStringList told(QWidget &w)
{
    QStringList out;
    for (auto *box : w.findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (box->isVisible())
            out << box->m_str_text;
    return out;
}

// The list's name question answers "Neu" while it lives.
struct New_Name_Prompt {
    New_Name_Prompt()
    {
        set_clock_name_prompt([](QWidget *, const QString &, const QString &, QString *text) {
            *text = QStringLiteral("Neu");
            return true;
        });
    }
    ~New_Name_Prompt() { set_clock_name_prompt(nullptr); }
};

QPoint middle(const QRect &r)
{
    return r.center();
}

QPoint middle(const QRectF &r)
{
    return r.center().toPoint();
}

// The text without the fields a test put in (keys with "_zz_").
QByteArray without_test_fields(const QByteArray &text)
{
    return tt::without_marked_fields(text, "_zz_");
}

const ZT_Settings_Clock::Clock *clock_of(ZT_Settings_Clock &record, const QByteArray &guid)
{
    return record.find_clock(guid);
}

QStringList timer_names(const ZT_Settings_Clock::Clock &c)
{
    QStringList out;
    for (const ZT_Settings_Clock::Timer &t : c.m_list_timer)
        out.append(QString::fromUtf8(t.m_str_name));
    return out;
}

} // namespace

class Tst_App_Clock_File : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(fixture_up()); }
    void cleanup() { fixture_down(); }
    void toggle_keeps_another_programs_change_data() { rows(); }
    void toggle_keeps_another_programs_change();
    void list_ok_keeps_another_programs_change_data() { rows(); }
    void list_ok_keeps_another_programs_change();
    void controller_record_kept_by_next_change();
    void toggle_keeps_unknown_fields();
    void list_keeps_unknown_fields_data();
    void list_keeps_unknown_fields();

private:
    void rows();
    // The local project, and the controller refusing connections when
    // offline; before the window is made.
    bool prepare(bool online);
    // The window on the local project, logged in when online.
    bool open_window(Clock_App &w, bool online);
    // Another program: a new comment, {gone} deleted, the second clock's
    // switching time 6:30 -> 7:30 and its state manual.
    bool change_elsewhere();
    // The file after the change: every change of the other program kept,
    // the stamp moved to now, the record in memory and the 180 sent (when
    // online) the one written.
    void check_file(bool online, qint64 before);
};

void Tst_App_Clock_File::rows()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

bool Tst_App_Clock_File::prepare(bool online)
{
    zt_register_visual_controls();
    m_fake->set_refuse(!online);
    return write_local(m_local, app_route(m_fake->host_port()));
}

bool Tst_App_Clock_File::open_window(Clock_App &w, bool online)
{
    w.resize(1100, 760);
    // Offline the client retries by itself; soon, for the log-in later.
    g_network_client->set_reconnect_interval(200);
    w.show();
    if (online) {
        if (!app_log_in(*m_fake, k_guid, k_stamp) || !m_fake->wait_for_message(33))
            return false;
        m_fake->send_message(35);
        if (!m_fake->wait_for_message(1198))
            return false;
        m_fake->clear_received();
    }
    return QTest::qWaitForWindowExposed(&w) && w.pages().size() == 1;
}

bool Tst_App_Clock_File::change_elsewhere()
{
    ZT_Project_Store other;
    if (!other.load(m_local.toUtf8()) || other.m_gui_pages.size() != 1)
        return false;
    other.m_project.m_str_comment = "fremd";
    other.m_gui_pages[0].m_list_control.removeLast();
    ZT_Settings_Clock::Clock *c = other.m_settings_clock.find_clock(k_other_guid);
    if (!c || c->m_list_timer.size() != 1)
        return false;
    c->m_list_timer[0].m_hour = 7;
    c->m_active = 0;
    const bool ok = other.save(false, true);
    other.close_project();
    return ok;
}

void Tst_App_Clock_File::check_file(bool online, qint64 before)
{
    ZT_Project_Store disk;
    QVERIFY(disk.load(m_local.toUtf8()));
    QCOMPARE(disk.m_project.m_str_comment, QByteArray("fremd"));
    QCOMPARE(disk.m_gui_pages.size(), 1);
    QCOMPARE(disk.m_gui_pages[0].m_list_control.size(), 4);
    QCOMPARE(disk.m_settings_clock.m_list_clock.size(), 2);
    const ZT_Settings_Clock::Clock *other = clock_of(disk.m_settings_clock, k_other_guid);
    QVERIFY(other);
    QCOMPARE(other->m_active, 0);
    QCOMPARE(other->m_list_timer.size(), 1);
    QCOMPARE(other->m_list_timer[0].m_hour, 7);
    QCOMPARE(other->m_list_timer[0].m_minute, 30);
    QVERIFY(disk.m_project.m_tm_modified >= before);
    QCOMPARE(g_project_store->m_project.m_tm_modified, disk.m_project.m_tm_modified);
    disk.close_project();

    const QByteArray row = clock_row(m_local);
    QCOMPARE(g_project_store->m_settings_clock.serialize(), row);
    if (online) {
        QVERIFY(m_fake->wait_for_message(183));
        QCOMPARE(m_fake->count(180), 1);
        QCOMPARE(last_180(*m_fake), row);
    }
}

void Tst_App_Clock_File::toggle_keeps_another_programs_change()
{
    QFETCH(bool, online);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    QVERIFY(prepare(online));
    Clock_App w;
    QVERIFY(open_window(w, online));
    CZT_Gui_Control_App_Uhr *tile = find_tile(w.pages().at(0), "{tile}");
    QVERIFY(tile && find_tile(w.pages().at(0), "{gone}"));

    QVERIFY(change_elsewhere());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    tap_clock_icon(tile);

    check_file(online, before);
    if (QTest::currentTestFailed())
        return;
    const ZT_Settings_Clock::Clock *mine = clock_of(g_project_store->m_settings_clock, k_clock_guid);
    QVERIFY(mine);
    QCOMPARE(mine->m_active, 0);
    QCOMPARE(timer_names(*mine), (QStringList{"T0", "T1"}));
    // Every tile holds the record written: the tapped one, the others on
    // the clock and the one on the other clock.
    for (const char *guid : {"{tile}", "{list}", "{gone}"}) {
        CZT_Gui_Control_App_Uhr *t = find_tile(w.pages().at(0), guid);
        QVERIFY(t);
        QCOMPARE(t->m_copy.m_active, 0);
    }
    QVERIFY(find_house(w.pages().at(0)));
    QCOMPARE(find_house(w.pages().at(0))->m_copy.m_active, 0);
    CZT_Gui_Control_App_Uhr *other = find_tile(w.pages().at(0), "{other}");
    QVERIFY(other);
    QCOMPARE(other->m_copy.m_active, 0);
    QCOMPARE(other->m_copy.m_list_timer.value(0).m_hour, 7);

    // Told only what went out, never a failed save.
    QCOMPARE(told(w), online ? QStringList() : QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
    QCOMPARE(w.boxes, QStringList());
    if (online)
        return;

    // Connected later: the controller's stamp is the old one, so the window
    // asks for the boot project.
    m_fake->set_refuse(false);
    QVERIFY(app_log_in(*m_fake, k_guid, k_stamp));
    QVERIFY(m_fake->wait_for_message(25));
    QCOMPARE(m_fake->count(33), 0);
}

void Tst_App_Clock_File::list_ok_keeps_another_programs_change()
{
    QFETCH(bool, online);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    QVERIFY(prepare(online));
    Clock_App w;
    QVERIFY(open_window(w, online));
    CZT_Gui_Control_App_Uhr *tile = find_tile(w.pages().at(0), "{list}");
    QVERIFY(tile);

    QVERIFY(change_elsewhere());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The list: row 0's lower arrow swaps the two switching times, then OK.
    tap_clock_icon(tile);
    CZT_Gui_Control_App_Uhr_Popup_List *list = tile->list_popup();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->m_model.count(), 2);
    app_tap(list, list->row_areas(list->row_rect(0)).down.center().toPoint());
    QCOMPARE(timer_names(list->m_model.clock()), (QStringList{"T1", "T0"}));
    app_tap(list, list->m_rect_ok.center().toPoint());
    QVERIFY(!list->isVisible());

    check_file(online, before);
    if (QTest::currentTestFailed())
        return;
    const ZT_Settings_Clock::Clock *mine = clock_of(g_project_store->m_settings_clock, k_clock_guid);
    QVERIFY(mine);
    QCOMPARE(mine->m_active, 1);
    QCOMPARE(timer_names(*mine), (QStringList{"T1", "T0"}));
    for (const char *guid : {"{tile}", "{list}", "{gone}"}) {
        CZT_Gui_Control_App_Uhr *t = find_tile(w.pages().at(0), guid);
        QVERIFY(t);
        QCOMPARE(timer_names(t->m_copy), (QStringList{"T1", "T0"}));
    }
    QVERIFY(find_house(w.pages().at(0)));
    QCOMPARE(timer_names(find_house(w.pages().at(0))->m_copy), (QStringList{"T1", "T0"}));
    QCOMPARE(told(w), online ? QStringList() : QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
    QCOMPARE(w.boxes, QStringList());
}

// A record the controller sends (another operator changed the second
// clock) goes into the file: the next change keeps it and does not send
// the old one back.
void Tst_App_Clock_File::controller_record_kept_by_next_change()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    QVERIFY(prepare(true));
    Clock_App w;
    QVERIFY(open_window(w, true));
    ZT_Settings_Clock remote;
    remote.set_text(g_project_store->m_settings_clock.serialize());
    remote.find_clock(k_other_guid)->m_list_timer[0].m_hour = 8;
    const QByteArray text = remote.serialize();
    m_fake->send_message(180, Fake_Controller::text(text));
    QTRY_COMPARE(g_project_store->m_settings_clock.serialize(), text);
    QCOMPARE(clock_row(m_local), text);

    CZT_Gui_Control_App_Uhr *tile = find_tile(w.pages().at(0), "{tile}");
    QVERIFY(tile);
    tap_clock_icon(tile);
    QVERIFY(m_fake->wait_for_message(183));
    const QByteArray row = clock_row(m_local);
    QCOMPARE(last_180(*m_fake), row);
    ZT_Settings_Clock sent;
    sent.set_text(row);
    QCOMPARE(sent.find_clock(k_other_guid)->m_list_timer[0].m_hour, 8);
    QCOMPARE(sent.find_clock(k_clock_guid)->m_active, 0);
}

// Fields of a newer program version in the clock record on disk (in the
// tapped clock, in its switching time, in the other clock and in the
// record itself): a tap keeps each in its place, in the file and in the
// 180.
void Tst_App_Clock_File::toggle_keeps_unknown_fields()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    QVERIFY(prepare(true));
    const char *table = ZT_Settings_Clock::table_name();
    const QByteArray own = tt::row_text(m_local, table);
    const std::vector<tt::Unknown_Field> unknown = {
        {"m_str_groups", "m_zz_clocks", "1"},
        {"clock__0_m_str_guid", "clock__0_m_color", "2"},
        {"clock__0__tm__1_m_value", "clock__0__tm__1_m_sun", "3"},
        {"clock__1_m_str_guid", "clock__1_m_color", "4"},
    };
    const QByteArray newer = tt::with_unknown_fields(own, unknown);
    QVERIFY(!newer.isEmpty());
    QVERIFY(tt::write_row_text(m_local, table, newer));
    // The record with the tapped clock switched off, the fields in it.
    ZT_Settings_Clock edited;
    edited.set_text(own);
    QVERIFY(edited.find_clock(k_clock_guid) && edited.find_clock(k_clock_guid)->m_active == 1);
    edited.find_clock(k_clock_guid)->m_active = 0;
    const QByteArray expected = tt::with_unknown_fields(edited.serialize(), unknown);
    QVERIFY(!expected.isEmpty());

    Clock_App w;
    QVERIFY(open_window(w, true));
    CZT_Gui_Control_App_Uhr *tile = find_tile(w.pages().at(0), "{tile}");
    QVERIFY(tile);
    tap_clock_icon(tile);
    QVERIFY(m_fake->wait_for_message(183));
    // Field by field, for a readable difference.
    QCOMPARE(tt::row_text(m_local, table).split('\x03'), expected.split('\x03'));
    QCOMPARE(m_fake->count(180), 1);
    QCOMPARE(last_180(*m_fake).split('\x03'), expected.split('\x03'));
    QCOMPARE(w.boxes, QStringList());
}

// Two changes in one visit of the list popup, then OK. Steps: "erase i"
// (confirmed), "new" (named "Neu"), "edit i" (a minute later). Each
// switching time that stays keeps its own fields under its new index, in
// the file and in the 180; an erased one's go with it, a new one has none.
void Tst_App_Clock_File::list_keeps_unknown_fields_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("kept"); // the field value of the time now at index 0
    QTest::newRow("erase, then Neu") << QStringList{"erase 0", "new"} << QStringList{"T1", "Neu"} << "b";
    QTest::newRow("erase one, edit another") << QStringList{"erase 0", "edit 0"} << QStringList{"T1"} << "b";
    QTest::newRow("edit one, erase another") << QStringList{"edit 0", "erase 1"} << QStringList{"T0"} << "a";
}

void Tst_App_Clock_File::list_keeps_unknown_fields()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    QFETCH(QString, kept);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    QVERIFY(prepare(true));
    const char *table = ZT_Settings_Clock::table_name();
    const std::vector<tt::Unknown_Field> around = {
        {"m_str_groups", "m_zz_clocks", "1"},
        {"clock__0_m_str_guid", "clock__0_zz_color", "2"},
        {"clock__1_m_str_guid", "clock__1_zz_color", "4"},
    };
    std::vector<tt::Unknown_Field> unknown = around;
    unknown.push_back({"clock__0__tm__0_m_value", "clock__0__tm__0_zz_sun", "a"});
    unknown.push_back({"clock__0__tm__1_m_value", "clock__0__tm__1_zz_sun", "b"});
    const QByteArray newer = tt::with_unknown_fields(tt::row_text(m_local, table), unknown);
    QVERIFY(!newer.isEmpty());
    QVERIFY(tt::write_row_text(m_local, table, newer));
    const QByteArray kept_value = kept.toLatin1();
    std::vector<tt::Unknown_Field> expected_fields = around;
    expected_fields.push_back({"clock__0__tm__0_m_value", "clock__0__tm__0_zz_sun", kept_value.constData()});

    const New_Name_Prompt prompt;
    Clock_App w;
    QVERIFY(open_window(w, true));
    CZT_Gui_Control_App_Uhr *tile = find_tile(w.pages().at(0), "{list}");
    QVERIFY(tile);
    tap_clock_icon(tile);
    CZT_Gui_Control_App_Uhr_Popup_List *list = tile->list_popup();
    QVERIFY(list && list->isVisible());
    using Yes_No = CZT_Gui_Control_Popup_MsgBox_YesNo;
    for (const QString &step : steps) {
        const int row = step.section(QLatin1Char(' '), 1).toInt();
        if (step.startsWith(QLatin1String("erase"))) {
            Yes_No::current = nullptr;
            app_tap(list, middle(list->row_areas(list->row_rect(row)).erase));
            Yes_No *box = Yes_No::current;
            QVERIFY(box && box->isVisible());
            app_tap(box, middle(box->m_list_key_rects.at(Yes_No::Key_Yes)));
            continue;
        }
        if (step == QLatin1String("new"))
            app_tap(list, middle(list->m_rect_new));
        else
            app_tap(list, middle(list->row_areas(list->row_rect(row)).name));
        CZT_Gui_Control_App_Uhr_Popup_Edit *edit = list->edit_popup();
        QVERIFY(edit && edit->isVisible());
        if (step != QLatin1String("new"))
            app_tap(edit, middle(edit->m_rect_time_plus));
        app_tap(edit, middle(edit->m_rect_ok));
        QVERIFY(!edit->isVisible());
    }
    QCOMPARE(timer_names(list->m_model.clock()), names);
    app_tap(list, middle(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    QVERIFY(m_fake->wait_for_message(183));

    const QByteArray row = tt::row_text(m_local, table);
    ZT_Settings_Clock written;
    written.set_text(without_test_fields(row));
    QVERIFY(written.find_clock(k_clock_guid));
    QCOMPARE(timer_names(*written.find_clock(k_clock_guid)), names);
    const QByteArray expected = tt::with_unknown_fields(without_test_fields(row), expected_fields);
    QVERIFY(!expected.isEmpty());
    // Field by field, for a readable difference.
    QCOMPARE(row.split('\x03'), expected.split('\x03'));
    QCOMPARE(m_fake->count(180), 1);
    QCOMPARE(last_180(*m_fake).split('\x03'), expected.split('\x03'));
    QCOMPARE(w.boxes, QStringList());
}

TARNO_TEST_MAIN(Tst_App_Clock_File)

#include "tst_app_clock_file.moc"

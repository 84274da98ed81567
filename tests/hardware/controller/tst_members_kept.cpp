// Fields of a newer program version held by list members, through one visit
// of a controller page with two changes (remove + edit, remove + add, paste
// + edit), with the user's clicks and keys: every member that stays sends
// its own fields under its new index, nested members' too; a removed
// member's go with it, a new or pasted one has none.
#include <QAbstractButton>
#include <QTreeWidget>
#include <QtTest>
#include <deque>
#include <functional>

#include "hardware/controller/zt_hw_settings_alexa.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_host.h"
#include "hardware/controller/zt_hw_settings_ip_cam.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "hardware/controller/zt_hw_settings_sonos.h"
#include "hardware/controller/zt_hw_settings_user.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/unknown_fields.h"
#include "support/user_edits.h"
#include "alexa_test_support.h"
#include "scene_test_support.h"

namespace {

using Fields = std::vector<tt::Unknown_Field>;
using Clock = ZT_Settings_Clock::Clock;
using Timer = ZT_Settings_Clock::Timer;

// One page with its record: made on the rig and shown, the record filled
// before, and its members as a list of texts (nested ones in brackets).
struct Page_Kind {
    // Shows the page on the rig, so it may be called only after the record has been filled and
    // given its extra fields.
    std::function<std::unique_ptr<QWidget>(HW_Test_Rig &)> make;
    // Returned as the common base, which is all the test needs to read the text in and write it
    // out for any kind.
    ZT_Data *(*record)(ZT_Project_Store &);
    void (*fill)(ZT_Project_Store &);
    // Reads the record in the project, not the tree, so the result shows what the visit has really
    // stored.
    QStringList (*members)(ZT_Project_Store &);
};

template <class Page>
std::unique_ptr<QWidget> shown_page(HW_Test_Rig &rig)
{
    // Serves all page classes, as they share the constructor arguments and differ only in type.
    std::unique_ptr<Page> page(new Page(nullptr, &rig.host));
    page->resize(1000, 700);
    // Set before the page is shown, so that the controller's answers to its first messages find
    // it.
    rig.route_to(page.get());
    page->show();
    // Warns only, because QVERIFY returns without a value and cannot be used in a function that
    // gives back a page.
    if (!QTest::qWaitForWindowExposed(page.get()) || !rig.settle())
        qWarning("the page did not show");
    // Drops what showing the page has caused, so that last_text later finds what was sent by the
    // changes and by leaving.
    rig.fake.clear_received();
    return page;
}

QByteArray addr_text(const ZT_Addr &a)
{
    // Gives the address in the form the member lists use, for example 1/2/3.
    return format_addr_text(a);
}

// --- the pages' records ----------------------------------------------------------

Timer timer(const char *name, int minute)
{
    // Hour and value are the same for all timers; the name and the minute tell them apart.
    Timer t;
    t.m_str_name = name;
    t.m_hour = 6;
    t.m_minute = minute;
    t.m_value = 1;
    return t;
}

Clock clock(const char *name, const char *guid, QVector<Timer> timers)
{
    Clock c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_list_timer = timers;
    return c;
}

void fill_clock(ZT_Project_Store &s)
{
    // Two clocks, the first with two timers: that allows removing an inner member with one left
    // behind it, and an outer member with another that moves up.
    s.m_settings_clock.m_use_it = 1;
    s.m_settings_clock.m_list_clock = {clock("Licht", "{c1}", {timer("T0", 0), timer("T1", 1)}),
                                       clock("Heizung", "{c2}", {timer("H0", 2)})};
}

QStringList clock_members(ZT_Project_Store &s)
{
    // Yields "Licht[T0,T1]" and "Heizung[H0]" for the filled record, so one comparison covers the
    // names, the order and the nesting.
    QStringList out;
    for (const Clock &c : s.m_settings_clock.m_list_clock) {
        QStringList timers;
        for (const Timer &t : c.m_list_timer)
            timers << QString::fromUtf8(t.m_str_name);
        out << QString::fromUtf8(c.m_str_name) + '[' + timers.join(',') + ']';
    }
    return out;
}

ZT_Settings_Scene::Item scene_item(ZT_Addr a, double value)
{
    ZT_Settings_Scene::Item it;
    it.m_addr = a;
    it.m_value = value;
    return it;
}

void fill_scene(ZT_Project_Store &s)
{
    // The project's address tree is prepared together with the scenes that refer to it.
    scene_test_addresses(s.m_addr_tree);
    ZT_Settings_Scene::Scene morning;
    morning.m_str_name = "Morgen";
    morning.m_str_guid = "{s1}";
    morning.m_list_item = {scene_item({1, 2, 3}, 1), scene_item({1, 2, 4}, 2)};
    ZT_Settings_Scene::Scene evening;
    evening.m_str_name = "Abend";
    evening.m_str_guid = "{s2}";
    evening.m_list_item = {scene_item({1, 2, 5}, 3)};
    s.m_settings_scene.m_use_it = 1;
    s.m_settings_scene.m_list_scene = {morning, evening};
}

QStringList scene_members(ZT_Project_Store &s)
{
    QStringList out;
    for (const ZT_Settings_Scene::Scene &sc : s.m_settings_scene.m_list_scene) {
        QStringList items;
        // The value is part of the text because a scene item has no name and an edit of its value
        // would not show otherwise. A whole value is written without a point, as in "1/2/4=7".
        for (const ZT_Settings_Scene::Item &it : sc.m_list_item)
            items << QString::fromLatin1(addr_text(it.m_addr)) + '=' + QString::number(it.m_value);
        out << QString::fromUtf8(sc.m_str_name) + '[' + items.join(',') + ']';
    }
    return out;
}

void fill_alexa(ZT_Project_Store &s)
{
    s.m_settings_alexa.m_use_it = 1;
    s.m_settings_alexa.m_list_device = {alexa_device("Licht", "1", {{1, 2, 3}, {1, 2, 4}}),
                                        alexa_device("Rollo", "2", {{1, 2, 5}})};
}

QStringList alexa_members(ZT_Project_Store &s)
{
    QStringList out;
    for (const ZT_Settings_Alexa::Device &d : s.m_settings_alexa.m_list_device) {
        QStringList items;
        // Items are known by their address alone, as in "Licht[1/2/3,1/2/4]".
        for (const ZT_Settings_Alexa::Item &it : d.m_list_item)
            items << QString::fromLatin1(addr_text(it.m_addr));
        out << QString::fromUtf8(d.m_str_name) + '[' + items.join(',') + ']';
    }
    return out;
}

// A plain list of members told apart by a name field.
template <class Member>
void fill_named(QVector<Member> &list, QByteArray Member::*name, std::initializer_list<const char *> names)
{
    // The pointer to a member names the field that tells the members apart, so one function fills
    // commands, users, hosts and cameras. The other fields keep their defaults.
    list.clear();
    for (const char *n : names) {
        Member m;
        m.*name = n;
        list.append(m);
    }
}

template <class Member>
QStringList names_of(const QVector<Member> &list, QByteArray Member::*name)
{
    // The counterpart of fill_named: after filling, and without a change, it gives the same names
    // in the same order.
    QStringList out;
    for (const Member &m : list)
        out << QString::fromUtf8(m.*name);
    return out;
}

void fill_sonos(ZT_Project_Store &s)
{
    s.m_settings_sonos.m_use_it = 1;
    // A command has no name of its own, so its zone serves as one.
    fill_named(s.m_settings_sonos.m_list_cmd, &ZT_Settings_Sonos::Command::m_str_zone, {"Bad", "Kueche", "Flur"});
}

QStringList sonos_members(ZT_Project_Store &s)
{
    return names_of(s.m_settings_sonos.m_list_cmd, &ZT_Settings_Sonos::Command::m_str_zone);
}

void fill_users(ZT_Project_Store &s)
{
    // Three members, so that after removing the first there are two that move to a new index.
    fill_named(s.m_settings_users.m_list_user, &ZT_Settings_Users::User::m_str_name, {"anna", "bert", "carl"});
}

QStringList user_members(ZT_Project_Store &s)
{
    return names_of(s.m_settings_users.m_list_user, &ZT_Settings_Users::User::m_str_name);
}

void fill_hosts(ZT_Project_Store &s)
{
    s.m_settings_host.m_use_it = 1;
    fill_named(s.m_settings_host.m_list_host, &ZT_Settings_Host::Host::m_str_name, {"Nord", "Sued", "West"});
}

QStringList host_members(ZT_Project_Store &s)
{
    return names_of(s.m_settings_host.m_list_host, &ZT_Settings_Host::Host::m_str_name);
}

void fill_cams(ZT_Project_Store &s)
{
    s.m_settings_ip_cam.m_use_it = 1;
    fill_named(s.m_settings_ip_cam.m_list_cam, &ZT_Settings_IP_Cam::Cam::m_str_name, {"Tor", "Hof", "Garten"});
}

QStringList cam_members(ZT_Project_Store &s)
{
    return names_of(s.m_settings_ip_cam.m_list_cam, &ZT_Settings_IP_Cam::Cam::m_str_name);
}

// Used as the index into the table in page_kind, so both must keep the same order.
enum Kind { k_clock, k_scene, k_alexa, k_sonos, k_users, k_hosts, k_cams };

const Page_Kind &page_kind(Kind kind)
{
    // The lambdas capture nothing, which lets them become the plain function pointers that
    // Page_Kind holds.
    static const Page_Kind kinds[] = {
        {shown_page<CZT_HW_Settings_Clock>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_clock; },
         fill_clock, clock_members},
        {shown_page<CZT_HW_Settings_Scene>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_scene; },
         fill_scene, scene_members},
        {shown_page<CZT_HW_Settings_Alexa>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_alexa; },
         fill_alexa, alexa_members},
        {shown_page<CZT_HW_Settings_Sonos>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_sonos; },
         fill_sonos, sonos_members},
        {shown_page<CZT_HW_Settings_User>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_users; },
         fill_users, user_members},
        {shown_page<CZT_HW_Settings_Host>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_host; },
         fill_hosts, host_members},
        {shown_page<CZT_HW_Settings_IP_Cam>, [](ZT_Project_Store &s) -> ZT_Data * { return &s.m_settings_ip_cam; },
         fill_cams, cam_members},
    };
    return kinds[kind];
}

// --- what the user does ----------------------------------------------------------

struct User {
    // The actions below go through clicks, keys and the page's edit commands, never straight to
    // the record, so the page has to carry the extra fields itself.
    QWidget *page;
    CZT_HW_Settings_Base *base;
    QTreeWidget *tree;
    // A reference, so the const methods can still set the answers of the one watcher that the test
    // made.
    ot::Box_Watcher &boxes;

    // Looks the row up at the moment of the call. After the first row is removed, row(0) is the
    // member that stood behind it.
    QTreeWidgetItem *row(int i) const { return tree->topLevelItem(i); }
    QTreeWidgetItem *row(int i, int j) const { return tree->topLevelItem(i)->child(j); }
    // A click on the row's first shown cell.
    void pick(QTreeWidgetItem *item) const
    {
        // A hidden column has no cell on the screen to click on.
        int column = 0;
        while (tree->isColumnHidden(column))
            ++column;
        tt::click_cell(tree, item, column);
    }
    void press(const char *button) const
    {
        auto *b = page->findChild<QAbstractButton *>(QLatin1String(button));
        // A missing button ends press() but not the visit. The test asks for the failure after the
        // changes have run.
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The page's remove button, its question answered Yes.
    void remove(QTreeWidgetItem *item, const char *button = "m_toolButton_remove") const
    {
        pick(item);
        // Set before the button is pressed, because the question opens inside the click and waits
        // there for its answer.
        boxes.answers = {QMessageBox::Yes};
        press(button);
    }
    void type(const char *field, const QString &text) const
    {
        // Found by object name anywhere below the page, so nested frames do not matter.
        QWidget *w = page->findChild<QWidget *>(QLatin1String(field));
        QVERIFY2(w, field);
        tt::type_over(w, text);
    }
    // The window's Copy and Paste with the tree focused.
    void copy() const
    {
        // The focus says what the command is meant for; after typing it could still be in an edit
        // field.
        tree->setFocus();
        base->edit_copy();
    }
    void paste() const
    {
        tree->setFocus();
        base->edit_paste();
    }
    void type_cell(QTreeWidgetItem *item, int column, const QString &text) const
    {
        // Types through the cell's editor, so the page notices the edit as it would with a user.
        QVERIFY(tt::edit_cell(tree, item, column, text));
    }
};

struct Visit {
    const char *name;
    Kind kind;
    // The fields sit at the members' places before the changes; comparing them with after shows
    // which had to move or vanish.
    Fields before; // put into the record, at the members' first indexes
    // Runs on a page already shown, with the tree expanded and the record loaded.
    std::function<void(const User &)> changes;
    QStringList members; // after the visit
    Fields after;        // where the fields are then
};

// A text the fields point to, kept for the test's run.
const char *kept(const QByteArray &text)
{
    // A deque leaves its elements where they are when it grows at the end, so the pointers handed
    // out earlier stay valid.
    static std::deque<QByteArray> texts;
    texts.push_back(text);
    return texts.back().constData();
}

// A member's own field, after its field `after`; its key with the
// member's prefix ("sonos_1_m_addr") or, for a flat list, index suffix
// ("m_str_name_1").
tt::Unknown_Field member_field(const QByteArray &prefix, const QByteArray &suffix, const char *after,
                               const char *value)
{
    // For prefix "sonos_1_" and after "m_addr" the new key is "sonos_1_m_zz_m", placed behind
    // "sonos_1_m_addr". For a flat list with suffix "_1" it is "m_zz_m_1" behind "m_str_name_1".
    // The "_zz_" in it is the mark by which the test later strips these fields. The value is
    // passed on as a pointer and so has to be a literal.
    return {kept(prefix + after + suffix), kept(prefix + "m_zz_m" + suffix), value};
}

// The record's own field (after record_after, when given), then one for each member in turn: a plain list
// (prefix like "sonos_%1_", or none for a flat list).
Fields plain_list(const char *prefix, const char *after, const char *record_after,
                  std::initializer_list<const char *> values)
{
    Fields out;
    // Null for the users, whose record gets no field of its own in these visits.
    if (record_after)
        out.push_back({record_after, "m_zz_r", "r"});
    int i = 0;
    for (const char *value : values) {
        // The position in the list is the index. So {"c1", "c2"} puts c1 at 0 and c2 at 1, which
        // is just what is expected once the first of three members is gone.
        const int n = i++;
        out.push_back(prefix ? member_field(QString::fromLatin1(prefix).arg(n).toLatin1(), QByteArray(), after, value)
                             : member_field(QByteArray(), '_' + QByteArray::number(n), after, value));
    }
    return out;
}

// A list of members with lists of their own (prefixes like "clock__%1_"
// and "clock__%1__tm__%2_").
struct Nested_Shape {
    // The names ending in after give the known field behind which the extra one is placed: for the
    // record, for a member and for a member of its inner list.
    const char *record_after;
    const char *outer;
    const char *outer_after;
    const char *inner;
    const char *inner_after;
};

struct Nested_Member {
    const char *value;
    // An initializer list does not own its elements, so a Nested_Member may be used only within
    // the call in which it is written.
    std::initializer_list<const char *> inner;
};

Fields nested_list(const Nested_Shape &shape, std::initializer_list<Nested_Member> members)
{
    Fields out{{shape.record_after, "m_zz_r", "r"}};
    int i = 0;
    for (const Nested_Member &m : members) {
        // A member's own field comes before those of its inner list, in the order of the record's
        // text.
        out.push_back(member_field(QString::fromLatin1(shape.outer).arg(i).toLatin1(), QByteArray(), shape.outer_after,
                                   m.value));
        int j = 0;
        // arg() fills the lowest placeholder first, so the member's index goes to %1 and the inner
        // one to %2. Member 0 with inner 1 gives "clock__0__tm__1_". The inner index starts at 0
        // again for each member.
        for (const char *value : m.inner)
            out.push_back(member_field(QString::fromLatin1(shape.inner).arg(i).arg(j++).toLatin1(), QByteArray(),
                                       shape.inner_after, value));
        ++i;
    }
    return out;
}

const std::vector<Visit> &visits()
{
    // Clocks "Licht" (T0, T1) and "Heizung" (H0).
    const Nested_Shape clock_keys{"m_str_groups", "clock__%1_", "m_str_guid", "clock__%1__tm__%2_", "m_value"};
    // The values tell where a field came from, not where it is now: t01 belongs to timer 1 of
    // clock 0. In the next list t01 stands at timer 0, because T0 is gone and T1 has moved up.
    const Fields clocks = nested_list(clock_keys, {{"c0", {"t00", "t01"}}, {"c1", {"t10"}}});
    const Fields clocks_without_t0 = nested_list(clock_keys, {{"c0", {"t01"}}, {"c1", {"t10"}}});
    // "c1" now belongs at index 0 together with its inner "t10", so the outer index changes in the
    // keys of both.
    const Fields clocks_without_licht = nested_list(clock_keys, {{"c1", {"t10"}}});
    // Scenes "Morgen" (1/2/3, 1/2/4) and "Abend" (1/2/5).
    const Nested_Shape scene_keys{"m_addr_num_save", "scene_%1_", "m_str_guid", "scene_%1_item_%2_", "m_value"};
    // Built like the clocks, with other keys: i01 moves up when the first item is removed, s1 and
    // its i10 when the first scene is.
    const Fields scenes = nested_list(scene_keys, {{"s0", {"i00", "i01"}}, {"s1", {"i10"}}});
    const Fields scenes_without_item = nested_list(scene_keys, {{"s0", {"i01"}}, {"s1", {"i10"}}});
    const Fields scenes_without_morgen = nested_list(scene_keys, {{"s1", {"i10"}}});
    // Devices "Licht" (1/2/3, 1/2/4) and "Rollo" (1/2/5).
    const Nested_Shape alexa_keys{"m_use_it", "alexa_%1_", "m_str_id", "alexa_%1_item_%2_", "m_addr"};
    // Again the same shape: d1 with i10 takes the place of the first device when that is removed.
    const Fields devices = nested_list(alexa_keys, {{"d0", {"i00", "i01"}}, {"d1", {"i10"}}});
    const Fields devices_without_address = nested_list(alexa_keys, {{"d0", {"i01"}}, {"d1", {"i10"}}});
    const Fields devices_without_licht = nested_list(alexa_keys, {{"d1", {"i10"}}});

    // Static, because the test and its data function refer to the entries by index and keep
    // references to them.
    static const std::vector<Visit> all = {
        {"time switches: switching time removed, another edited", k_clock, clocks,
         [](const User &u) {
             u.pick(u.row(0, 0));
             u.press("m_toolButton_remove");
             // The same position as before, but now it is T1. The edit thus meets a member whose
             // index has just changed, the case in which its fields could be lost or mixed up.
             u.pick(u.row(0, 0));
             u.type("m_lineEdit_timer_name", QStringLiteral("T1x"));
         },
         {"Licht[T1x]", "Heizung[H0]"}, clocks_without_t0},
        {"time switches: switching time removed, one added", k_clock, clocks,
         [](const User &u) {
             u.pick(u.row(0, 0));
             u.press("m_toolButton_remove");
             // The clock itself is picked, so the new timer goes into it. The timer stands behind
             // T1 and has no extra field, hence the same expected fields as for the removal alone.
             u.pick(u.row(0));
             u.press("m_toolButton_add_tm");
         },
         {"Licht[T1,Name Schaltzeit]", "Heizung[H0]"}, clocks_without_t0},
        {"time switches: clock removed, another edited", k_clock, clocks,
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove");
             // Picks "Heizung", which has moved to the first place.
             u.pick(u.row(0));
             u.type("m_lineEdit_clock_name", QStringLiteral("Heizung2"));
         },
         {"Heizung2[H0]"}, clocks_without_licht},
        {"time switches: clock removed, one added", k_clock, clocks,
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove");
             // A new clock comes with one timer of its own; neither of them may take over fields
             // from the removed clock.
             u.press("m_toolButton_add_clock");
         },
         {"Heizung[H0]", "Name Uhr[Name Schaltzeit]"}, clocks_without_licht},
        {"time switches: switching time pasted, its original edited", k_clock, clocks,
         [](const User &u) {
             u.pick(u.row(0, 0));
             // Copied before the edit, so the pasted timer is called T0 while the original becomes
             // T0x. The original keeps its field, the copy gets none, and the expected fields are
             // those from the start.
             u.copy();
             u.pick(u.row(1));
             u.paste();
             u.pick(u.row(0, 0));
             u.type("m_lineEdit_timer_name", QStringLiteral("T0x"));
         },
         {"Licht[T0x,T1]", "Heizung[H0,T0]"}, clocks},

        {"scenes: item removed, another edited", k_scene, scenes,
         [](const User &u) {
             u.remove(u.row(0, 0));
             u.pick(u.row(0, 0));
             // Changes the value of 1/2/4, the item that moved up to the first place.
             u.type("m_doubleSpinBox_item_value", QStringLiteral("7"));
         },
         {"Morgen[1/2/4=7]", "Abend[1/2/5=3]"}, scenes_without_item},
        {"scenes: scene removed, another edited", k_scene, scenes,
         [](const User &u) {
             u.remove(u.row(0));
             // "Abend" is first now and is renamed at its new index.
             u.pick(u.row(0));
             u.type("m_lineEdit_scene_name", QStringLiteral("Abend2"));
         },
         {"Abend2[1/2/5=3]"}, scenes_without_morgen},
        {"scenes: scene removed, one added", k_scene, scenes,
         [](const User &u) {
             u.remove(u.row(0));
             // The new scene is empty and is named by its place, "Szene 2" behind the one that is
             // left.
             u.press("m_toolButton_add_scene");
         },
         {"Abend[1/2/5=3]", "Szene 2[]"}, scenes_without_morgen},
        {"scenes: item pasted, its original edited", k_scene, scenes,
         [](const User &u) {
             u.pick(u.row(0, 0));
             u.copy();
             // Choosing the other scene makes it the target; the pasted item is appended there
             // with its old value 1, while the original is then set to 5.
             u.pick(u.row(1));
             u.paste();
             u.pick(u.row(0, 0));
             u.type("m_doubleSpinBox_item_value", QStringLiteral("5"));
         },
         {"Morgen[1/2/3=5,1/2/4=2]", "Abend[1/2/5=3,1/2/3=1]"}, scenes},

        {"Alexa: address removed, its device edited", k_alexa, devices,
         [](const User &u) {
             u.remove(u.row(0, 0));
             // The edit is made on the device, not on the address that is left, so the inner list
             // has to survive a change of its owner.
             u.type_cell(u.row(0), CZT_HW_Settings_Alexa::col_name, QStringLiteral("Licht2"));
         },
         {"Licht2[1/2/4]", "Rollo[1/2/5]"}, devices_without_address},
        {"Alexa: device removed, another edited", k_alexa, devices,
         [](const User &u) {
             u.remove(u.row(0));
             // The device left over is at index 0 by now, and its address field has to come along
             // with it.
             u.type_cell(u.row(0), CZT_HW_Settings_Alexa::col_name, QStringLiteral("Rollo2"));
         },
         {"Rollo2[1/2/5]"}, devices_without_licht},
        {"Alexa: device removed, one added", k_alexa, devices,
         [](const User &u) {
             u.remove(u.row(0));
             // The added device has no addresses, and the fields of the removed one must not
             // reappear in it.
             u.press("m_toolButton_add");
         },
         {"Rollo[1/2/5]", "Gerät 2[]"}, devices_without_licht},
        {"Alexa: device pasted, its original edited", k_alexa, devices,
         [](const User &u) {
             u.pick(u.row(0));
             u.copy();
             // A copied device is pasted at the top level, behind "Rollo", together with its
             // addresses; neither it nor they bring extra fields.
             u.paste();
             u.type_cell(u.row(0), CZT_HW_Settings_Alexa::col_name, QStringLiteral("Licht2"));
         },
         {"Licht2[1/2/3,1/2/4]", "Rollo[1/2/5]", "Licht[1/2/3,1/2/4]"}, devices},

        {"SONOS: command removed, another edited", k_sonos, plain_list("sonos_%1_", "m_addr", "m_use_it", {"c0", "c1", "c2"}),
         [](const User &u) {
             u.remove(u.row(0));
             // After the removal row 1 is "Flur", formerly index 2. The zone is edited in a widget
             // set into the row, so the text goes to that widget and not through a cell editor.
             tt::type_over(u.tree->itemWidget(u.row(1), CZT_HW_Settings_Sonos::col_zone), QStringLiteral("Flur2"));
         },
         {"Kueche", "Flur2"}, plain_list("sonos_%1_", "m_addr", "m_use_it", {"c1", "c2"})},
        {"SONOS: command removed, one added", k_sonos, plain_list("sonos_%1_", "m_addr", "m_use_it", {"c0", "c1", "c2"}),
         [](const User &u) {
             u.remove(u.row(0));
             // The new command has an empty zone, which appears as an empty text at the end of the
             // member list.
             u.press("m_toolButton_add");
         },
         {"Kueche", "Flur", ""}, plain_list("sonos_%1_", "m_addr", "m_use_it", {"c1", "c2"})},
        {"SONOS: command pasted, its original edited", k_sonos,
         plain_list("sonos_%1_", "m_addr", "m_use_it", {"c0", "c1", "c2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.copy();
             u.paste();
             // The copy was taken before and ends up last as "Bad", while the first command keeps
             // its field under its new zone name.
             tt::type_over(u.tree->itemWidget(u.row(0), CZT_HW_Settings_Sonos::col_zone), QStringLiteral("Bad2"));
         },
         {"Bad2", "Kueche", "Flur", "Bad"}, plain_list("sonos_%1_", "m_addr", "m_use_it", {"c0", "c1", "c2"})},

        {"users: user removed, another renamed", k_users, plain_list(nullptr, "m_str_name", nullptr, {"u0", "u1", "u2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove");
             // Renames the former third user, now at index 1. The key field itself changes, so
             // fields matched by name instead of by member would be lost.
             u.type_cell(u.row(1), CZT_HW_Settings_User::k_col_name, QStringLiteral("cora"));
         },
         {"bert", "cora"}, plain_list(nullptr, "m_str_name", nullptr, {"u1", "u2"})},
        {"users: user removed, one added", k_users, plain_list(nullptr, "m_str_name", nullptr, {"u0", "u1", "u2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove");
             // Adding a user asks twice, and the first answer becomes the name. Both answers have
             // to be ready before the click.
             u.boxes.prompt_answers = QStringList{"dora", "geheim"};
             u.press("m_toolButton_add");
         },
         {"bert", "carl", "dora"}, plain_list(nullptr, "m_str_name", nullptr, {"u1", "u2"})},

        {"host coupling: slave removed, another renamed", k_hosts, plain_list(nullptr, "m_str_name", "m_use_it", {"h0", "h1", "h2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove_slave");
             // Row 1 is "West" after the removal and becomes "Ost"; its field h2 has to move to
             // index 1 all the same.
             u.type_cell(u.row(1), CZT_HW_Settings_Host::k_col_name, QStringLiteral("Ost"));
         },
         {"Sued", "Ost"}, plain_list(nullptr, "m_str_name", "m_use_it", {"h1", "h2"})},
        {"host coupling: slave removed, one added", k_hosts, plain_list(nullptr, "m_str_name", "m_use_it", {"h0", "h1", "h2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove_slave");
             // Two slaves are left, so the new one is named "Slave: 3". It stands at index 2,
             // where h2 was before, and must not take that field over.
             u.press("m_toolButton_add_slave");
         },
         {"Sued", "West", "Slave: 3"}, plain_list(nullptr, "m_str_name", "m_use_it", {"h1", "h2"})},

        {"IP cameras: camera removed, another renamed", k_cams, plain_list(nullptr, "m_str_name", "m_use_it", {"k0", "k1", "k2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove_cam");
             // "Garten" is renamed at index 1, where "Hof" stood before, so a field left at its
             // old index would show up with the wrong camera.
             u.type_cell(u.row(1), CZT_HW_Settings_IP_Cam::col_name, QStringLiteral("Wald"));
         },
         {"Hof", "Wald"}, plain_list(nullptr, "m_str_name", "m_use_it", {"k1", "k2"})},
        {"IP cameras: camera removed, one added", k_cams, plain_list(nullptr, "m_str_name", "m_use_it", {"k0", "k1", "k2"}),
         [](const User &u) {
             u.pick(u.row(0));
             u.press("m_toolButton_remove_cam");
             // The new camera gets index 2, which had a field before the removal; the expected
             // list has none there.
             u.press("m_toolButton_add_cam");
         },
         {"Hof", "Garten", "Kamera: 3"}, plain_list(nullptr, "m_str_name", "m_use_it", {"k1", "k2"})},
    };
    return all;
}

// The drop labels read the rig's project while it lives.
struct Rig_Addresses {
    // Made after the rig and before the page, and so destroyed between them: the page never
    // outlives the addresses, nor they the rig.
    explicit Rig_Addresses(HW_Test_Rig &rig)
    {
        host.m_store = &rig.store;
        host.m_dock = &rig.host.dock;
        set_address_host(&host);
    }
    // The host is a member of this object, so the global pointer to it has to be cleared before it
    // goes.
    ~Rig_Addresses() { set_address_host(nullptr); }
    Address_Test_Host host;
};

// The text of the last message with that id, without its zero byte.
QByteArray last_text(const tt::Fake_Controller &fake, int id)
{
    QByteArray text;
    // Goes through the whole list and lets later messages replace earlier ones. Without a message
    // of that id the result is empty, which the test checks for.
    for (const tt::Fake_Message &m : fake.received())
        if (int(m.id()) == id)
            text = m.payload.left(int(qstrnlen(m.payload.constData(), uint(m.payload.size()))));
    return text;
}

} // namespace

class Tst_Members_Kept : public QObject {
    Q_OBJECT
private slots:
    void visit_keeps_each_members_fields_data();
    void visit_keeps_each_members_fields();
};

void Tst_Members_Kept::visit_keeps_each_members_fields_data()
{
    // The rows carry just an index, because a Visit with its function is not a type that QtTest
    // can store in a column.
    QTest::addColumn<int>("visit");
    for (size_t i = 0; i < visits().size(); ++i)
        QTest::newRow(visits()[i].name) << int(i);
}

void Tst_Members_Kept::visit_keeps_each_members_fields()
{
    QFETCH(int, visit);
    const Visit &v = visits()[size_t(visit)];
    const Page_Kind &kind = page_kind(v.kind);
    HW_Test_Rig rig;
    // The controller has to run before the page is made, as showing the page already waits for its
    // traffic.
    QVERIFY(rig.start());
    const Rig_Addresses addresses(rig);

    // The record as a newer program version wrote it.
    kind.fill(rig.store);
    ZT_Data *record = kind.record(rig.store);
    // The fields are put into the text and not into the members, as the program has no variables
    // for them.
    const QByteArray newer = tt::with_unknown_fields(record->serialize(), v.before);
    QVERIFY(!newer.isEmpty());
    record->set_text(newer);
    // Checks the record alone before a page is involved. If the fields survive this step, a later
    // loss comes from the visit.
    QCOMPARE(record->serialize(), newer);

    std::unique_ptr<QWidget> page = kind.make(rig);
    auto *base = dynamic_cast<CZT_HW_Settings_Base *>(page.get());
    QVERIFY(base);
    QTreeWidget *tree = page->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    // Not every page needs to name its tree this way; otherwise the first tree found is taken.
    if (!tree)
        tree = page->findChild<QTreeWidget *>();
    QVERIFY(tree);
    // Inner rows can be clicked only when their parents are open.
    tree->expandAll();
    ot::Box_Watcher boxes;
    v.changes(User{page.get(), base, tree, boxes});
    // A failed check inside a User method leaves that method alone, so the result is asked for
    // here. Going on would report follow-up differences in place of the real cause.
    if (QTest::currentTestFailed())
        return;
    // Leaving makes the page store its changes and send the record, which the checks below depend
    // on.
    QVERIFY(rig.leave(page.get()));

    const QByteArray sent = last_text(rig.fake, base->settings_msg_id());
    QVERIFY(!sent.isEmpty());
    // The project must hold the same text as the controller got, extra fields included.
    QCOMPARE(record->serialize(), sent);
    QCOMPARE(kind.members(rig.store), v.members);
    // The expected text is the sent one with its marked fields taken out and those of v.after put
    // in. So this comparison judges just the presence, place and value of the extra fields, while
    // the known content is covered by the member list above.
    const QByteArray expected = tt::with_unknown_fields(tt::without_marked_fields(sent, "_zz_"), v.after);
    QVERIFY(!expected.isEmpty());
    // Field by field, for a readable difference.
    QCOMPARE(sent.split('\x03'), expected.split('\x03'));
}

TARNO_TEST_MAIN(Tst_Members_Kept)

#include "tst_members_kept.moc"

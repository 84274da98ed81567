// Page navigation tiles: the title bar, the page switch with PIN and
// per-user targets (and the user-target text), the target menus, the group
// page switch with its counts and popup (against the fake controller), and
// the page slider with its page selection dialog.
#include "house_state_test_support.h"

#include <QDir>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>

#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seite_titel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/house_state/zt_user_targets.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_pin_gate.h"
#include "shell/zt_gui_translator.h"
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

using Title = CZT_Gui_Control_App_Hausstatus_Seite_Titel;
using Switch = CZT_Gui_Control_App_Hausstatus_Seitenwechsel;
using Group = CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe;
using Group_Popup = CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup;
using Slider = CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider;
using Slider_Dialog = CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel;

// Sends each digit as a press and a release, as a finger would. The key number is 2 plus the
// digit, so 1 becomes key 3 and 9 becomes key 11; 0 falls outside that run and has its own
// constant. The digits must be 0 to 9: digitValue gives -1 for other characters, which would turn
// into key 1. No confirming key follows, because the keypad compares by itself after the fourth
// digit.
void page_nav_type_pin(CZT_Gui_Control_Popup_Keyboard_Pin *kb, const QString &digits)
{
    for (QChar c : digits) {
        const int d = c.digitValue();
        const int key = d == 0 ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : 2 + d;
        kb->key_pressed(key);
        kb->key_released(key);
    }
}

// Renders the widget off screen and saves it as a PNG under the page_nav shots. Returns false both
// for an empty pixmap and for a failed write, so the caller's QVERIFY covers the two cases.
bool page_nav_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("page_nav"), QStringLiteral("%1.png").arg(name)));
}

// Turns the recorded page changes into one string that a data row can state. Two calls read
// "{page-a}>{page-b} {page-a}>{page-c}", a call with an empty target reads "{page-a}>", and no
// call at all gives an empty string. An empty target and no call therefore stay apart.
QString page_nav_calls(const Recording_Host &h)
{
    QStringList out;
    for (const Page_Call &c : h.m_calls)
        out.append(c.from + QLatin1String(">") + c.to);
    return out.join(QLatin1Char(' '));
}

// The world page "{page-a}" ("Wohnen") and two more pages, all in the
// host's page list; the house-state tiles registered.
struct Nav_World {
    // The GUID given here belongs to the world page, the one most tiles are put on. It is the page
    // that shows up as the source in the recorded calls.
    explicit Nav_World(const QByteArray &own = "{page-a}") : world(own)
    {
        // Tiles are later created from a record that holds only a type number, so the types have
        // to be registered before the first add.
        register_house_state_tiles();
        const struct {
            const char *guid, *caption;
            int orientation;
        } more[] = {{"{page-b}", "Schlafen", 1}, {"{page-c}", "Küche", 0}};
        for (const auto &m : more) {
            ZT_GUI_Page p;
            p.m_str_guid = m.guid;
            p.m_str_caption = m.caption;
            p.m_page_orientation = m.orientation;
            p.m_width = 800;
            p.m_height = 600;
            // The vector owns the extra pages. The host's page list and page_b only borrow
            // pointers to them.
            others.emplace_back(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p));
        }
        // The position in this list is the number in the target menus: "0: Wohnen", "1: Schlafen",
        // "2: Küche". Changing the order here changes the expected menu entries and the slider's
        // range results.
        world.m_host.m_pages = {world.page(), others[0]->m_container, others[1]->m_container};
    }
    // Puts the pages in this order of GUIDs (the world page is one of them).
    void order(const QList<QByteArray> &guids)
    {
        // The candidates are the same three pages as in the constructor, whatever the host list
        // holds at the moment, so order can be called again after a page was left out.
        QList<CZT_Gui_Control_Container *> all = {world.page(), others[0]->m_container, others[1]->m_container};
        // The list is emptied first, so a page whose GUID is not passed is no longer known to the
        // host. A GUID that no page has adds nothing.
        world.m_host.m_pages.clear();
        for (const QByteArray &g : guids)
            for (CZT_Gui_Control_Container *c : all)
                if (c->m_page.m_str_guid == g)
                    world.m_host.m_pages.append(c);
    }
    // Creates a tile through the page's factory, as a loaded project would, and casts it to the
    // expected class. The result is null if the factory gives nothing or a tile of another class,
    // so callers check it before use. The pointer is borrowed and the tests do not delete it.
    template <class T>
    T *add(CZT_Gui_Control_Container *page, const ZT_GUI_Control &r)
    {
        // Works on a copy, because the parent page GUID has to be that of the page the tile goes
        // on; the caller's record stays as it was and can be used for another page.
        ZT_GUI_Control copy = r;
        copy.m_str_guid_parent_page = page->m_page.m_str_guid;
        return qobject_cast<T *>(page->create_control(copy, true));
    }
    CZT_Gui_Control_Container *page_b() { return others[0]->m_container; }

    // Declared before the extra pages and so destroyed after them: the host inside the world still
    // exists while those pages and their tiles go away.
    Tile_World world;
    std::vector<std::unique_ptr<CZT_Gui_Control_Container_Sv>> others;
};

// Records what a target menu offers and gives the choice.
struct Target_Menu_Runner {
    // Installs itself as the global runner for target menus, so a menu is answered at once instead
    // of waiting for a user. The lambda keeps the this pointer, so the object must stay in place
    // until its destructor has taken the runner out again. Only one should live at a time, since
    // the destructor clears the hook whoever set it.
    explicit Target_Menu_Runner(const QString &choice)
    {
        // The menu is read before the choice is returned, so the entries show the marks from
        // before the choice takes effect. A choice made in one block shows its [x] only in the
        // next menu.
        set_page_target_runner([this, choice](QMenu *menu) {
            ++runs;
            walk(menu, QString());
            return choice;
        });
    }
    // Takes the hook out when the block ends, also when a failed check returns early; otherwise a
    // later menu would call into a dead object.
    ~Target_Menu_Runner() { set_page_target_runner(nullptr); }
    // Flattens the menu depth first into lines that a test can compare as a list. A submenu's own
    // line comes before its children, whose lines carry its text and a slash, such as "Seite/2:
    // Küche". The marks [x] and (off) go on the line only, not into the prefix, so a child's path
    // does not depend on the state of its parent.
    void walk(QMenu *menu, const QString &prefix)
    {
        for (QAction *a : menu->actions()) {
            // A separator has no text of interest, yet it is recorded so that the grouping of the
            // entries is checked too.
            if (a->isSeparator()) {
                entries.append(prefix + QLatin1String("---"));
                continue;
            }
            QString e = prefix + a->text();
            if (a->isChecked())
                e += QLatin1String(" [x]");
            if (!a->isEnabled())
                e += QLatin1String(" (off)");
            entries.append(e);
            if (a->menu())
                walk(a->menu(), prefix + a->text() + QLatin1Char('/'));
        }
    }
    // Counts the menus that were opened. Zero proves that a tile refused to open one, which an
    // empty entry list alone would not show.
    int runs = 0;
    QStringList entries;
};

// Writes the parsed list as "anna={p1} bert={p2}". Order and repeated users are kept, so a parser
// that sorts or merges entries would be noticed.
QString user_targets_text(const ZT_User_Targets &t)
{
    QStringList out;
    for (const ZT_User_Target &e : t)
        out.append(e.user + QLatin1Char('=') + e.page);
    return out.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data
// fills the table for the test of the same name, which then runs once for each row with a fresh
// world.
class Tst_Page_Nav : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so a test that changed the global mode cannot
    // affect the next one.
    void init() { g_app_mode = true; }
    void factory_rows_data();
    void factory_rows();
    void title_defaults_data();
    void title_defaults();
    void title_layout();
    void title_tap_data();
    void title_tap();
    void title_menu();
    void switch_pin();
    void switch_per_user_data();
    void switch_per_user();
    void user_target_parse_data();
    void user_target_parse();
    void user_target_choice_data();
    void user_target_choice();
    void switch_target_menu();
    void switch_user_menu();
    void switch_layout();
    void switch_editor_user_menu();
    void group_repaint_ticks();
    void group_counts_data();
    void group_counts();
    void group_summary_data();
    void group_summary();
    void group_touch();
    void group_popup_online();
    void group_popup_pin_online();
    void group_target_menu();
    void slider_dots();
    void slider_gestures_data();
    void slider_gestures();
    void slider_wrap();
    void slider_range();
    void slider_dialog();
    void shots_data();
    void shots();
};

// ---- factory ---------------------------------------------------------------------

void Tst_Page_Nav::factory_rows_data()
{
    // The column type must be exactly the one that QFETCH names in the test. String literals
    // streamed into a row become QString; a QByteArray column needs the explicit constructor, as
    // in title_tap_data.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("help");
    const QString p = QStringLiteral("zt-gui-smartphone-hausstatus-");
    QTest::newRow("1503") << 1503 << "CZT_Gui_Control_App_Hausstatus_Seite_Titel" << p + "seite-titel.html";
    // Types 1503 and 1122 share one class and one help page; they differ in the defaults that
    // title_defaults checks.
    QTest::newRow("1122") << 1122 << "CZT_Gui_Control_App_Hausstatus_Seite_Titel" << p + "seite-titel.html";
    QTest::newRow("1502") << 1502 << "CZT_Gui_Control_App_Hausstatus_Seitenwechsel" << p + "seitenwechsel.html";
    QTest::newRow("1517") << 1517 << "CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe"
                          << p + "seitenwechsel-gruppe.html";
    QTest::newRow("1504") << 1504 << "CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider"
                          << p + "seitenwechsel-slider.html";
}

void Tst_Page_Nav::factory_rows()
{
    QFETCH(int, type);
    QFETCH(QString, cls);
    QFETCH(QString, help);
    Nav_World w;
    ZT_GUI_Control r = tile_record(type, 200, 80);
    // Calls the factory directly instead of through add, because the class is data here and not
    // known at compile time.
    CZT_Gui_Control *c = w.world.page()->create_control(r, true);
    QVERIFY(c);
    // Compares the name of the dynamic class. A cast would also accept a subclass, and would miss
    // a missing Q_OBJECT in the tile class.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
    QCOMPARE(c->help_page(), help);
}

// ---- title bar ---------------------------------------------------------------------

void Tst_Page_Nav::title_defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("frame");
    // The two types differ only in background (parameter 0) and frame colour (parameter 5); the
    // text colour and the text "Titel" are common to both.
    QTest::newRow("1503") << 1503 << "6b8ea5" << "1;0;0;0;0;#000000";
    QTest::newRow("1122") << 1122 << "191919" << "1;0;0;0;0;#ffffff";
}

void Tst_Page_Nav::title_defaults()
{
    QFETCH(int, type);
    QFETCH(QString, bg);
    QFETCH(QString, frame);
    Nav_World w;
    auto *t = w.add<Title>(w.world.page(), tile_record(type, 800, 60));
    QVERIFY(t);
    // The record sets none of these parameters, so the values read back are the ones the tile
    // fills in for its type.
    QCOMPARE(t->get_param(0), bg);
    QCOMPARE(t->get_param(1), QStringLiteral("FFFFFF"));
    QCOMPARE(t->get_param(3), QStringLiteral("Titel"));
    QCOMPARE(t->get_param(5), frame);
    QCOMPARE(t->texts(), QStringList{QStringLiteral("Titel")});
}

void Tst_Page_Nav::title_layout()
{
    Nav_World w;
    auto *t = w.add<Title>(w.world.page(), tile_record(1503, 800, 60));
    QVERIFY(t);
    t->update_layout(QSize(800, 60));
    // The bar is split into eighths of its width: 800 / 8 = 100, so the right zone runs from 700
    // to 799. The expected values are given as corner points, and the second corner belongs to the
    // rectangle.
    QCOMPARE(t->m_rect_right, QRect(QPoint(700, 0), QPoint(799, 59)));
    QCOMPARE(t->m_rect_title, QRect(QPoint(0, 0), QPoint(699, 59)));
    // Without a left icon there is no left zone, and the title starts at the left edge.
    QVERIFY(t->m_rect_left.isNull());
    double pen = 0;
    // The factor 0.3 is the margin measured on the smaller side: 0.3 * 60 = 18 at top and bottom
    // leaves a square of 60 - 36 = 24. It is centred in the zone, 700 + (100 - 24) / 2 = 738. The
    // pen width comes back through the pointer as a fifth of the square, 4.8.
    const QRect sq = Title::cross_square(t->m_rect_right, 0.3f, &pen);
    QCOMPARE(sq, QRect(738, 18, 24, 24));
    QCOMPARE(pen, 0.2 * 24);
    // With a left icon the title sits between the two eighths.
    ZT_GUI_Control r = tile_record(1503, 800, 60);
    // Parameter 4 is the left icon and parameter 2 the right one.
    set_param(r, 4, "links.png");
    set_param(r, 2, "fehlt.png");
    auto *t2 = w.add<Title>(w.world.page(), r);
    t2->update_layout(QSize(800, 60));
    QCOMPARE(t2->m_rect_left, QRect(QPoint(0, 0), QPoint(99, 59)));
    QCOMPARE(t2->m_rect_title, QRect(QPoint(100, 0), QPoint(699, 59)));
    QVERIFY(!t2->m_icon_right); // missing image: the cross is drawn
    // The list names the images the record refers to, the right one first, and keeps a name even
    // if its file could not be loaded.
    QCOMPARE(t2->used_images(), (QStringList{QStringLiteral("fehlt.png"), QStringLiteral("links.png")}));
}

void Tst_Page_Nav::title_tap_data()
{
    // The title bar hands its target to the host as it stands. The back target, an empty one and
    // an unknown page each give one call too; what to do with them is left to the host.
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("page") << QByteArray("{page-b}");
    QTest::newRow("back") << QByteArray(k_page_target_back);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no such page") << QByteArray("{gone}");
}

void Tst_Page_Nav::title_tap()
{
    QFETCH(QByteArray, target);
    Nav_World w;
    ZT_GUI_Control r = tile_record(1503, 800, 60);
    set_param(r, 15, target);
    auto *t = w.add<Title>(w.world.page(), r);
    QVERIFY(t);
    t->show();
    tap(t, QPoint(400, 30));
    // Checked before the list is indexed: a failed QCOMPARE leaves the function, so the two lines
    // below never read from an empty list.
    QCOMPARE(w.world.m_host.m_calls.size(), 1);
    QCOMPARE(w.world.m_host.m_calls[0].from, QStringLiteral("{page-a}"));
    QCOMPARE(w.world.m_host.m_calls[0].to, QString::fromUtf8(target));
}

void Tst_Page_Nav::title_menu()
{
    // Follows one target through the menu: the old target is marked, the choice lands in parameter
    // 15, the tooltip follows, and the page is marked modified. The title's menu has neither the
    // data logger entry nor the one that takes over the page title, unlike the menu of the page
    // switch.
    Nav_World w;
    w.world.m_host.m_app = false; // the workbench shows tooltips
    ZT_GUI_Control r = tile_record(1503, 800, 60);
    set_param(r, 15, k_page_target_back);
    auto *t = w.add<Title>(w.world.page(), r);
    QVERIFY(t);
    QVERIFY(t->toolTip().contains(QStringLiteral("<br><b>Rücksprung auf Aufrufseite</b><br>")));
    {
        Target_Menu_Runner runner(QStringLiteral("{page-c}"));
        t->show_target_menu();
        QCOMPARE(runner.entries, (QStringList{QStringLiteral("Seite"), QStringLiteral("Seite/0: Wohnen"),
                                              QStringLiteral("Seite/1: Schlafen"), QStringLiteral("Seite/2: Küche"),
                                              QStringLiteral("Seite/---"),
                                              QStringLiteral("Seite/Rücksprung zur Aufrufseite [x]")}));
    }
    QCOMPARE(t->get_param(15), QStringLiteral("{page-c}"));
    QVERIFY(t->toolTip().contains(QStringLiteral("<b>Zielseite: Küche</b>")));
    QVERIFY(w.world.m_host.m_modified);
    // A caption from the project is escaped in the rich-text tooltip.
    w.others[1]->m_container->m_page.m_str_caption = "<i>Küche</i>";
    // The caption is changed directly in the page, of which the tile is not told, so the tooltip
    // is built anew here.
    QVERIFY(t->update_tooltip().contains(QStringLiteral("<b>Zielseite: &lt;i&gt;Küche&lt;/i&gt;</b>")));
    // Closed without a choice: nothing changes.
    w.world.m_host.m_modified = false;
    {
        // Braces are needed: with round brackets the line would declare a function that takes a
        // function returning QString, and no runner would be installed.
        Target_Menu_Runner runner{QString()};
        t->show_target_menu();
    }
    QCOMPARE(t->get_param(15), QStringLiteral("{page-c}"));
    QVERIFY(!w.world.m_host.m_modified);

    // The editor's right button opens the menu and nothing else: the bar
    // is not selected by it.
    Editor_World ew;
    Gui_Test_Editor panel;
    ew.host.m_gui_editor = &panel;
    ew.host.m_app = false;
    ew.host.m_pages = {ew.world.page()};
    // The bar is built without the page's factory, so its parameters are applied by hand and the
    // unique_ptr owns it. Being declared last, it is destroyed before the panel and the world.
    std::unique_ptr<Title> bar(new Title(ew.world.page(), tile_record(1503, 800, 60)));
    bar->apply_properties();
    bar->show();
    {
        Target_Menu_Runner runner(QStringLiteral("{page-c}"));
        // A click delivers both a press and a release. The count of one below shows that only one
        // of the two opens the menu.
        QTest::mouseClick(bar.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 30));
        QCOMPARE(runner.runs, 1);
    }
    QCOMPARE(bar->get_param(15), QStringLiteral("{page-c}"));
    QVERIFY(!bar->is_selected());
    // The panel is declared after the world and dies first, so the host must let go of it before
    // the function ends.
    ew.host.m_gui_editor = nullptr;
}

// ---- page switch -----------------------------------------------------------------------

void Tst_Page_Nav::switch_pin()
{
    // Walks through the whole PIN path: tap, keypad, wrong PIN, waiting time, right PIN, page
    // change. Parameter 5 holds the PIN and parameter 15 the target.
    Nav_World w;
    ZT_GUI_Control r = tile_record(1502, 200, 200);
    set_param(r, 5, "1234");
    set_param(r, 15, "{page-b}");
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    s->on_click(QPoint(10, 10));
    CZT_Gui_Control_Popup_Keyboard_Pin *kb = s->pin_gate()->keypad();
    QVERIFY(kb && kb->isVisible());
    page_nav_type_pin(kb, QStringLiteral("4321"));
    // A wrong PIN changes no page and locks the keypad for a while.
    QCOMPARE(w.world.m_host.m_calls.size(), 0);
    // Runs one tick more than the lockout length, so that the keypad surely takes digits again.
    // Without the wait the right PIN below would fall into the lockout.
    for (int i = 0; i <= CZT_Gui_Control_Popup_Keyboard_Pin::k_lockout_ticks; ++i)
        kb->on_tick(100);
    page_nav_type_pin(kb, QStringLiteral("1234"));
    QCOMPARE(page_nav_calls(w.world.m_host), QStringLiteral("{page-a}>{page-b}"));
    QVERIFY(!kb->isVisible());
    // The PIN row is a masked four-digit editor.
    bool found = false;
    // The rows are searched by parameter number and not by position, so new rows do not disturb
    // the test. The flag catches the case that no row for the PIN exists, where the loop alone
    // would pass.
    for (const ZT_Property_Row &row : s->property_rows()) {
        if (row.param == 5) {
            found = true;
            QVERIFY(row.masked);
            QCOMPARE(row.input_mask, QStringLiteral("9999"));
        }
    }
    QVERIFY(found);
}

void Tst_Page_Nav::switch_per_user_data()
{
    // The user comes from the first route in the store. The column route decides whether there is
    // a route at all, which is a different case from a user without an entry.
    QTest::addColumn<bool>("route");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("targets");
    QTest::addColumn<QString>("calls");
    QTest::newRow("two entries, the first") << true << QByteArray("anna") << QByteArray("anna;{p1}#bert;{p2}#anna;{p3}#")
                                            << "{page-a}>{p1}";
    // The user root gets no page change, even though the list has an entry for that name.
    QTest::newRow("root") << true << QByteArray("root") << QByteArray("root;{p1}#") << "";
    // Without a route no user is known, and the tap makes no call at all.
    QTest::newRow("no route") << false << QByteArray() << QByteArray("anna;{p1}#") << "";
    // A user without an entry does cause a call, with an empty target. In the text form that is
    // "{page-a}>" and not an empty string.
    QTest::newRow("unknown user") << true << QByteArray("otto") << QByteArray("anna;{p1}#") << "{page-a}>";
}

void Tst_Page_Nav::switch_per_user()
{
    QFETCH(bool, route);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, targets);
    QFETCH(QString, calls);
    Nav_World w;
    if (route) {
        ZT_Routes::_route rt;
        rt.m_str_user = user;
        w.world.m_store->m_routes.m_list_route.append(rt);
    }
    ZT_GUI_Control r = tile_record(1502, 200, 200);
    // The plain target is set as well, so that falling back to it would show up as
    // "{page-a}>{page-b}". No row expects that: with per-user targets on, parameter 15 plays no
    // part.
    set_param(r, 15, "{page-b}");
    set_param(r, 16, targets);
    // Parameter 20 switches from the single target to the user list in parameter 16.
    set_param(r, 20, "1");
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    s->on_click(QPoint(10, 10));
    QCOMPARE(page_nav_calls(w.world.m_host), calls);
}

void Tst_Page_Nav::user_target_parse_data()
{
    // The stored form is "user;page#" repeated. The rows state the reading rule: the text is cut
    // at each hash, and a piece counts only if it has exactly two parts and neither is empty. A
    // bad piece is dropped alone and its neighbours survive.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entries");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("separators only") << "##;;#;#" << "";
    QTest::newRow("one") << "anna;{p1}#" << "anna={p1}";
    // Without the semicolon the piece "anna{p1}" has one part and is dropped; the entry for bert
    // after it is still read.
    QTest::newRow("no semicolon") << "anna{p1}#bert;{p2}#" << "bert={p2}";
    QTest::newRow("three parts") << "a;b;c#bert;{p2}#" << "bert={p2}";
    QTest::newRow("empty halves") << ";{p1}#anna;#bert;{p2}#" << "bert={p2}";
    // The last entry needs no closing hash, and a user may occur twice: the parser keeps both and
    // leaves the decision to the lookup.
    QTest::newRow("two of one user") << "anna;{p1}#bert;{p2}#anna;{p3}" << "anna={p1} bert={p2} anna={p3}";
    QTest::newRow("empty pieces") << "#anna;{p1}##" << "anna={p1}";
}

void Tst_Page_Nav::user_target_parse()
{
    QFETCH(QString, text);
    QFETCH(QString, entries);
    const ZT_User_Targets t = parse_user_targets(text);
    QCOMPARE(user_targets_text(t), entries);
    // Independent of the row: with two entries for one user the lookup takes the first. The tap in
    // switch_per_user relies on the same rule.
    QCOMPARE(user_target_of(parse_user_targets(QStringLiteral("anna;{p1}#anna;{p3}#")), QStringLiteral("anna")),
             QStringLiteral("{p1}"));
    // An empty answer means that there is no entry. This is unambiguous for a parsed list, because
    // the parser drops entries with an empty page.
    QVERIFY(user_target_of(t, QStringLiteral("nobody")).isEmpty());
}

void Tst_Page_Nav::user_target_choice_data()
{
    // A choice has the form "user#page" as the menu returns it. A refused choice returns false and
    // must leave the list exactly as it was.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    // Both entries of anna get the new page, {p1} and {p3} alike, and keep their places around
    // bert. Replacing just one would leave an old target in the text.
    QTest::newRow("all entries of the user") << "anna;{p1}#bert;{p2}#anna;{p3}#" << "anna#{p9}" << true
                                             << "anna;{p9}#bert;{p2}#anna;{p9}#";
    QTest::newRow("appended") << "anna;{p1}#" << "otto#{p2}" << true << "anna;{p1}#otto;{p2}#";
    QTest::newRow("into an empty list") << "" << "otto#{p2}" << true << "otto;{p2}#";
    // Such a name cannot be stored: it would be written as "a;b;{p2}#", a piece of three parts,
    // which the parser drops.
    QTest::newRow("name with a semicolon") << "anna;{p1}#" << "a;b#{p2}" << false << "anna;{p1}#";
    // Written out this would be "a#b;{p2}#", and reading it back would give an entry for a user b
    // who was never chosen.
    QTest::newRow("name with a hash") << "anna;{p1}#" << "a#b#{p2}" << false << "anna;{p1}#";
    QTest::newRow("no page") << "anna;{p1}#" << "anna#" << false << "anna;{p1}#";
}

void Tst_Page_Nav::user_target_choice()
{
    QFETCH(QString, text);
    QFETCH(QString, choice);
    QFETCH(bool, ok);
    QFETCH(QString, after);
    ZT_User_Targets t = parse_user_targets(text);
    // The list is changed in place. Writing it out puts a hash after each entry, the last one too.
    QCOMPARE(apply_user_target_choice(t, choice), ok);
    QCOMPARE(serialize_user_targets(t), after);
}

void Tst_Page_Nav::switch_target_menu()
{
    Nav_World w;
    ZT_GUI_Control r = tile_record(1502, 200, 200);
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    {
        // No target: "Seitentitel übernehmen" is off.
        Target_Menu_Runner runner(k_page_target_logger);
        // The switch offers the data logger besides the back target, and the entry that takes over
        // the page title. With no target set nothing carries an [x].
        s->show_target_menu();
        QCOMPARE(runner.entries,
                 (QStringList{QStringLiteral("Seite"), QStringLiteral("Seite/0: Wohnen"),
                              QStringLiteral("Seite/1: Schlafen"), QStringLiteral("Seite/2: Küche"),
                              QStringLiteral("Seite/---"), QStringLiteral("Seite/Rücksprung zur Aufrufseite"),
                              QStringLiteral("Seite/Datenlogger"), QStringLiteral("Seite/---"),
                              QStringLiteral("Seitentitel übernehmen (off)")}));
    }
    // The special targets are stored in parameter 15 just like a page GUID.
    QCOMPARE(s->get_param(15), QString::fromLatin1(k_page_target_logger));
    QVERIFY(w.world.m_host.m_modified);
    {
        Target_Menu_Runner runner(QStringLiteral("{page-b}"));
        s->show_target_menu();
        QVERIFY(runner.entries.contains(QStringLiteral("Seite/Datenlogger [x]")));
    }
    // The member used at run time follows the choice at once, with no need to load the page again.
    QCOMPARE(s->m_str_target, QStringLiteral("{page-b}"));
    // Taking the page title marks the page modified as well.
    w.world.m_host.m_modified = false;
    {
        // This choice is a command and not a target: it copies the caption of the current target
        // page into the tile. The entry is on by now, because the block before set {page-b}.
        Target_Menu_Runner runner(QString::fromLatin1(k_page_target_take_title));
        s->show_target_menu();
        QVERIFY(runner.entries.contains(QStringLiteral("Seite/1: Schlafen [x]")));
        QVERIFY(runner.entries.contains(QStringLiteral("Seitentitel übernehmen")));
    }
    // Both the stored parameter and the caption in use change. If only one did, the tile would
    // show something else after loading the page again.
    QCOMPARE(s->get_param(0), QStringLiteral("Schlafen"));
    QCOMPARE(s->m_caption, QStringLiteral("Schlafen"));
    QVERIFY(w.world.m_host.m_modified);
    // The target page's caption is escaped in the tooltip.
    w.page_b()->m_page.m_str_caption = "a<b";
    QVERIFY(s->update_tooltip().contains(QStringLiteral("<b>Zielseite: a&lt;b</b>")));
}

void Tst_Page_Nav::switch_user_menu()
{
    Nav_World w;
    // Catches the messages a tile would show to the user, so that the text can be checked and no
    // box blocks the test.
    Notices notices;
    ZT_GUI_Control r = tile_record(1502, 200, 200);
    set_param(r, 16, "anna;{page-c}#");
    set_param(r, 20, "1");
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    {
        Target_Menu_Runner runner(QStringLiteral("anna#{page-b}"));
        s->show_user_target_menu();
        // Without users in the store there is nothing to choose from, so the menu does not open
        // and the prepared answer is not used.
        QCOMPARE(runner.runs, 0);
    }
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Benutzer vorhanden.")));
    QVERIFY(!w.world.m_host.m_modified);
    // The name "x;y" is there on purpose: the semicolon separates user and page in parameter 16,
    // so the menu has to show this user switched off.
    for (const char *name : {"anna", "x;y", "otto"})
        w.world.m_store->m_settings_users.m_list_user.append(ZT_Settings_Users::make_user(name));
    {
        Target_Menu_Runner runner(QStringLiteral("otto#{page-b}"));
        s->show_user_target_menu();
        // The page already stored for a user is marked in that user's own submenu. For otto, who
        // has no entry yet, the same kind of line carries no mark.
        QVERIFY(runner.entries.contains(QStringLiteral("Seite/anna/2: Küche [x]")));
        QVERIFY(runner.entries.contains(QStringLiteral("Seite/x;y (off)")));
        QVERIFY(runner.entries.contains(QStringLiteral("Seite/otto/1: Schlafen")));
    }
    // The choice for otto is added behind, and the entry for anna stays.
    QCOMPARE(s->get_param(16), QStringLiteral("anna;{page-c}#otto;{page-b}#"));
    QVERIFY(w.world.m_host.m_modified);
    // A choice for a name that cannot be written changes nothing.
    w.world.m_host.m_modified = false;
    // Goes past the menu, where this entry cannot be picked, to show that the method itself
    // refuses the name as well.
    s->apply_user_target_choice(QStringLiteral("x;y#{page-b}"));
    QCOMPARE(s->get_param(16), QStringLiteral("anna;{page-c}#otto;{page-b}#"));
    QVERIFY(!w.world.m_host.m_modified);
}

void Tst_Page_Nav::switch_layout()
{
    Nav_World w;
    ZT_GUI_Control r = tile_record(1502, 200, 100);
    // Parameter 7 is the icon's margin as a fraction of the smaller side. Zero makes the first two
    // rectangles plain to read.
    set_param(r, 7, "0");
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    s->update_layout(200, 100);
    // The caption takes the lower 30 % of the height, 70 to 99, and the icon gets the rest above
    // it.
    QCOMPARE(s->m_rect_caption, QRect(0, 70, 200, 30));
    QCOMPARE(s->m_rect_icon, QRect(QPoint(0, 0), QPoint(199, 69)));
    set_param(s->m_record, 7, "0.08");
    // With an empty caption the strip at the bottom goes away and the icon gets the whole tile.
    set_param(s->m_record, 0, "");
    // The record was written directly, so its values reach the tile only through apply_properties;
    // the layout has to come after it.
    s->apply_properties();
    s->update_layout(200, 100);
    QCOMPARE(s->m_rect_icon, QRect(8, 8, 184, 84)); // whole tile less 8 % of 100
    set_param(s->m_record, 6, "1");
    s->apply_properties();
    s->update_layout(200, 100);
    // In the wide view the icon sits in the last eighth, 200 / 8 = 25, so 175 to 199. The margin
    // now follows that narrow strip, 8 % of 25 = 2.
    QCOMPARE(s->m_rect_icon, QRect(QPoint(175 + 2, 2), QPoint(199 - 2, 97))); // last eighth, pad 2
    // The caption has the remaining 0 to 174 less its own margin of 8, again 8 % of the height of
    // 100: 8 to 166 across and 8 to 91 down.
    QCOMPARE(s->m_rect_caption, QRect(QPoint(8, 8), QPoint(166, 91)));
}

void Tst_Page_Nav::switch_editor_user_menu()
{
    // In the workbench the tap offers every entry of the list by user name.
    Nav_World w;
    Editor_Host editor;
    editor.m_pages = w.world.m_host.m_pages;
    ZT_GUI_Control r = tile_record(1502, 200, 200);
    set_param(r, 16, "anna;{page-c}#bert;{page-b}#");
    set_param(r, 20, "1");
    auto *s = w.add<Switch>(w.world.page(), r);
    QVERIFY(s);
    // The tile now reports to the editor's host, while its page still belongs to the world. The
    // editor gets the same page list, so that the targets can be resolved.
    s->set_host(&editor);
    {
        Target_Menu_Runner runner(QStringLiteral("{page-b}"));
        s->on_click(QPoint(5, 5));
        // The menu is flat, one entry for each user in the list and in its order, with no page
        // submenu. The answer is the page and not the user name.
        QCOMPARE(runner.entries, (QStringList{QStringLiteral("anna"), QStringLiteral("bert")}));
    }
    QCOMPARE(page_nav_calls(editor), QStringLiteral("{page-a}>{page-b}"));
    {
        Target_Menu_Runner runner{QString()};
        s->on_click(QPoint(5, 5));
    }
    // Still the one call from before: closing the menu without a choice changes no page.
    QCOMPARE(editor.m_calls.size(), 1);
    // The editor's host is declared after the world and is destroyed first, so the tile must not
    // keep pointing to it.
    s->set_host(nullptr);
}

// ---- group page switch -------------------------------------------------------------------

namespace {

// The target page "{page-b}": two dimmers (one on), three blinds (one down
// by feedback, one by value), a colour sequence; the group tile on page a.
struct Group_World {
    // The arguments go to parameters 6 (view), 7 (which kinds are counted) and 5 (PIN) of the
    // group tile. An empty PIN means that none is asked.
    explicit Group_World(int view = 1, int display = 0, const QByteArray &pin = QByteArray())
    {
        // Each row is a group address with its starting value. The few values other than 0 set the
        // states the tests count on: 50 at 1/0/2 for the first dimmer, 30 at 2/0/3 and 10 at 2/2/5
        // for two of the blinds, and 40 at 6/0/2 for the RGBW light.
        const struct {
            int a, b, c;
            double value;
        } addrs[] = {{1, 0, 1, 0}, {1, 0, 2, 50}, {1, 1, 1, 0}, {1, 1, 2, 0},  {2, 0, 1, 0}, {2, 0, 2, 0},
                     {2, 0, 3, 30}, {2, 0, 5, 0}, {2, 1, 1, 0}, {2, 1, 2, 0}, {2, 1, 3, 0}, {2, 1, 5, 0},
                     {2, 2, 1, 0}, {2, 2, 2, 0}, {2, 2, 3, 0}, {2, 2, 5, 10}, {3, 0, 1, 0}, {3, 0, 2, 0},
                     {5, 0, 1, 21.5}, {4, 0, 1, 0}, {4, 0, 2, 0}, {4, 0, 3, 0}, {4, 0, 4, 0},
                     {6, 0, 1, 0}, {6, 0, 2, 40}, {6, 0, 3, 0}, {6, 0, 4, 0}, {6, 0, 5, 0}};
        for (const auto &a : addrs)
            w.world.add_addr(a.a, a.b, a.c, "x", 14, a.value);
        // The switch link reads 0 and only the value link reads 50, so this dimmer is on through
        // its value alone.
        ZT_GUI_Control d1 = tile_record(1500, 100, 100);
        set_addr(d1, 0, ZT_Addr(1, 0, 1));
        set_addr(d1, 1, ZT_Addr(1, 0, 2));
        dimmer_on = w.add<CZT_Gui_Control_App_Hausstatus_Dimmer>(w.page_b(), d1);
        ZT_GUI_Control d2 = tile_record(1500, 100, 100);
        set_addr(d2, 0, ZT_Addr(1, 1, 1)); // only the switch link
        dimmer_off = w.add<CZT_Gui_Control_App_Hausstatus_Dimmer>(w.page_b(), d2);
        // Blind i uses the addresses 2/i/x. Blind 0 has 30 on link 2, blind 2 has 10 on link 4,
        // and blind 1 has 0 everywhere: two down and one up.
        for (int i = 0; i < 3; ++i) {
            ZT_GUI_Control b = tile_record(1501, 100, 200);
            set_addr(b, 0, ZT_Addr(2, i, 1));
            set_addr(b, 1, ZT_Addr(2, i, 2));
            set_addr(b, 2, ZT_Addr(2, i, 3));
            set_addr(b, 4, ZT_Addr(2, i, 5));
            blinds.append(w.add<CZT_Gui_Control_App_Hausstatus_Rollo>(w.page_b(), b));
        }
        // An RGB light that is off (links 5-8) and an RGBW light that is on (links 1-5).
        ZT_GUI_Control c = tile_record(1512, 100, 100);
        // Link 5 gets 4/0/1 and link 8 gets 4/0/4. The expected order of writes in
        // group_popup_online depends on this shift.
        for (int i = 0; i < 4; ++i)
            set_addr(c, 5 + i, ZT_Addr(4, 0, 1 + i));
        rgb = w.add<CZT_Gui_Control_App_Hausstatus_RGB>(w.page_b(), c);
        ZT_GUI_Control cw = tile_record(1525, 100, 100);
        // Here the link number equals the last part of the address: link 1 is 6/0/1 and link 5 is
        // 6/0/5.
        for (int i = 0; i < 5; ++i)
            set_addr(cw, 1 + i, ZT_Addr(6, 0, 1 + i));
        rgbw = w.add<CZT_Gui_Control_App_Hausstatus_RGBW>(w.page_b(), cw);
        ZT_GUI_Control q = tile_record(1526, 100, 100);
        set_addr(q, 0, ZT_Addr(3, 0, 1));
        set_addr(q, 1, ZT_Addr(3, 0, 2));
        sequence = w.add<CZT_Gui_Control_App_Hausstatus_RGBW_SEQU>(w.page_b(), q);
        ZT_GUI_Control g = tile_record(1517, 300, 100);
        // Parameter 10 is the page to open and also the page whose tiles are counted and switched.
        set_param(g, 10, "{page-b}");
        set_param(g, 0, "Schlafen");
        set_param(g, 6, QByteArray::number(view));
        set_param(g, 7, QByteArray::number(display));
        set_param(g, 5, pin);
        set_addr(g, 0, ZT_Addr(5, 0, 1));
        tile = w.add<Group>(w.world.page(), g);
        if (tile)
            tile->show();
    }
    // True if each tile was created with its expected class. The tests use the pointers without
    // further checks, so this has to be verified first.
    bool ok() const
    {
        return tile && dimmer_on && dimmer_off && sequence && rgb && rgbw && blinds.size() == 3 &&
               !blinds.contains(nullptr);
    }
    // Owns the pages on which all the tiles stand; the pointers below are borrowed from it.
    Nav_World w;
    Group *tile = nullptr;
    CZT_Gui_Control_App_Hausstatus_Dimmer *dimmer_on = nullptr;
    CZT_Gui_Control_App_Hausstatus_Dimmer *dimmer_off = nullptr;
    QList<CZT_Gui_Control_App_Hausstatus_Rollo *> blinds;
    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *sequence = nullptr;
    CZT_Gui_Control_App_Hausstatus_RGB *rgb = nullptr;
    CZT_Gui_Control_App_Hausstatus_RGBW *rgbw = nullptr;
};

// Writes the six counts as "L total/on/off B total/down/up", so that one comparison shows them all
// when it fails.
QString group_counts_text(const ZT_Group_Page_Counts &c)
{
    return QStringLiteral("L%1/%2/%3 B%4/%5/%6")
        .arg(c.lights_total)
        .arg(c.lights_on)
        .arg(c.lights_off)
        .arg(c.blinds_total)
        .arg(c.blinds_down)
        .arg(c.blinds_up);
}

} // namespace

void Tst_Page_Nav::group_counts_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("counts");
    // Four lights: two dimmers, the RGB and the RGBW light; the first dimmer and the RGBW light
    // are on. The sequence on the same page is not counted.
    QTest::newRow("lights and blinds") << 0 << QByteArray("{page-b}") << "L4/2/2 B3/2/1";
    QTest::newRow("lights only") << 1 << QByteArray("{page-b}") << "L4/2/2 B0/0/0";
    QTest::newRow("blinds only") << 2 << QByteArray("{page-b}") << "L0/0/0 B3/2/1";
    // Display modes 0 to 2 choose what is counted; with a value beyond them neither kind is.
    QTest::newRow("mode 3") << 3 << QByteArray("{page-b}") << "L0/0/0 B0/0/0";
    QTest::newRow("no such page") << 0 << QByteArray("{gone}") << "L0/0/0 B0/0/0";
    // The own page holds only the group tile itself, which counts neither as a light nor as a
    // blind.
    QTest::newRow("own page, no lights") << 0 << QByteArray("{page-a}") << "L0/0/0 B0/0/0";
}

void Tst_Page_Nav::group_counts()
{
    QFETCH(int, display);
    QFETCH(QByteArray, target);
    QFETCH(QString, counts);
    Group_World g(1, display);
    QVERIFY(g.ok());
    // The target is exchanged in the finished tile, so that every row uses the same set of lights
    // and blinds.
    set_param(g.tile->m_record, 10, target);
    g.tile->apply_properties();
    QCOMPARE(group_counts_text(g.tile->count_states()), counts);
    // The dimmer counts as on by any of its links, the sequence not at all.
    QVERIFY(g.dimmer_on->is_on());
    QVERIFY(!g.dimmer_off->is_on());
    QVERIFY(!g.rgb->is_on());
    QVERIFY(g.rgbw->is_on());
}

void Tst_Page_Nav::group_summary_data()
{
    // One line for each kind, left out when its total is 0. The second number is the count that
    // are on or down if there is at least one, otherwise the count that are off or up. So 4 lights
    // with 2 on give "2 ein", and 3 with none on give "3 aus".
    QTest::addColumn<int>("lights");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("blinds");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 0 << 0 << 0 << "";
    QTest::newRow("one blind up") << 0 << 0 << 1 << 0 << "1 Jalousie 1 oben";
    QTest::newRow("blinds down") << 0 << 0 << 3 << 2 << "3 Jalousien 2 unten";
    QTest::newRow("one blind down") << 0 << 0 << 1 << 1 << "1 Jalousie 1 unten";
    QTest::newRow("two of four on") << 4 << 2 << 0 << 0 << "4 Lichtgruppen 2 ein";
    QTest::newRow("one light off") << 1 << 0 << 0 << 0 << "1 Lichtgruppe 1 aus";
    QTest::newRow("one light on") << 1 << 1 << 0 << 0 << "1 Lichtgruppe 1 ein";
    QTest::newRow("both") << 3 << 0 << 2 << 0 << "3 Lichtgruppen 3 aus\n2 Jalousien 2 oben";
}

void Tst_Page_Nav::group_summary()
{
    QFETCH(int, lights);
    QFETCH(int, on);
    QFETCH(int, blinds);
    QFETCH(int, down);
    QFETCH(QString, text);
    Nav_World w;
    auto *g = w.add<Group>(w.world.page(), tile_record(1517, 300, 100));
    QVERIFY(g);
    ZT_Group_Page_Counts c;
    // The counts are filled in by hand, so this checks the wording alone, without any lights on a
    // page.
    c.lights_total = lights;
    c.lights_on = on;
    c.lights_off = lights - on;
    c.blinds_total = blinds;
    c.blinds_down = down;
    c.blinds_up = blinds - down;
    QCOMPARE(g->summary_text(c), text);
}

void Tst_Page_Nav::group_touch()
{
    // View 0: a short tap changes the page, a hold opens the popup and its
    // release changes nothing; hold time 0 acts as 0.1 s.
    {
        Group_World g(0);
        QVERIFY(g.ok());
        // The default hold time is one second, which is ten ticks of a tenth.
        QCOMPARE(g.tile->hold_ticks(), 10);
        // One tick between press and release is far below the ten of a hold, so this counts as a
        // tap.
        press(g.tile, QPoint(50, 50));
        g.tile->tick(100);
        release(g.tile, QPoint(50, 50));
        QCOMPARE(page_nav_calls(g.w.world.m_host), QStringLiteral("{page-a}>{page-b}"));
        QVERIFY(!g.tile->group_popup());
        press(g.tile, QPoint(50, 50));
        // Nine ticks are one short of the hold; the tenth opens the popup while the finger is
        // still down.
        for (int i = 0; i < 9; ++i)
            g.tile->tick(100);
        QVERIFY(!g.tile->group_popup());
        g.tile->tick(100);
        QVERIFY(g.tile->group_popup() && g.tile->group_popup()->isVisible());
        release(g.tile, QPoint(50, 50));
        // Still the one call from the tap before. The release after a hold must not change the
        // page under the open popup.
        QCOMPARE(g.w.world.m_host.m_calls.size(), 1);
        set_param(g.tile->m_record, 15, "0");
        g.tile->apply_properties();
        QCOMPARE(g.tile->hold_ticks(), 1);
        // Tenths count whole ticks; a part of a tenth is one more tick.
        for (const auto &row : {std::make_pair("0.3", 3), std::make_pair("0.12", 2), std::make_pair("2.45", 25),
                                std::make_pair("1e300", INT_MAX)}) {
            // Worked through: 0.3 s gives exactly 3 ticks and must not be rounded up to 4, 0.12 s
            // is 1.2 and gives 2, and 2.45 s is 24.5 and gives 25. A huge value stops at INT_MAX
            // instead of overflowing.
            set_param(g.tile->m_record, 15, row.first);
            g.tile->apply_properties();
            QCOMPARE(g.tile->hold_ticks(), row.second);
        }
    }
    // View 1: the bars open the popup at once, the rest changes the page.
    {
        Group_World g(1);
        QVERIFY(g.ok());
        tap(g.tile, g.tile->m_rect_bars.center().toPoint());
        QVERIFY(g.tile->group_popup() && g.tile->group_popup()->isVisible());
        QCOMPARE(g.w.world.m_host.m_calls.size(), 0);
        // While the popup is shown it lies over the tile: a tap there
        // reaches the popup, not the tile.
        QWidget *popup = g.tile->group_popup();
        const QPoint summary = g.tile->m_rect_summary.center().toPoint();
        // The popup is not a child of the tile, so the point goes through global coordinates to
        // reach the popup's own.
        const QPoint on_popup = popup->mapFromGlobal(g.tile->mapToGlobal(summary));
        QVERIFY(popup->rect().contains(on_popup));
        // Asks the common parent which widget lies at this point. The tap below is sent straight
        // to the popup and would not prove by itself that the popup covers the tile.
        QCOMPARE(popup->parentWidget()->childAt(g.tile->mapTo(popup->parentWidget(), summary)), popup);
        tap(popup, on_popup);
        QCOMPARE(g.w.world.m_host.m_calls.size(), 0);
        g.tile->group_popup()->close_popup();
        // The same point as before, now that the popup is closed: this time it reaches the tile
        // and changes the page.
        tap(g.tile, g.tile->m_rect_summary.center().toPoint());
        QCOMPARE(page_nav_calls(g.w.world.m_host), QStringLiteral("{page-a}>{page-b}"));
    }
    // With a PIN the hold asks for it before the popup opens.
    {
        Group_World g(0, 0, "1234");
        QVERIFY(g.ok());
        press(g.tile, QPoint(50, 50));
        // Ten ticks complete the hold. With a PIN set this brings up the keypad, and the popup
        // waits until the PIN is right.
        for (int i = 0; i < 10; ++i)
            g.tile->tick(100);
        release(g.tile, QPoint(50, 50));
        QVERIFY(!g.tile->group_popup());
        CZT_Gui_Control_Popup_Keyboard_Pin *kb = g.tile->pin_gate()->keypad();
        QVERIFY(kb && kb->isVisible());
        page_nav_type_pin(kb, QStringLiteral("1234"));
        QVERIFY(g.tile->group_popup() && g.tile->group_popup()->isVisible());
        // The right PIN leads to what was asked for, here the popup, and not to a page change.
        QCOMPARE(g.w.world.m_host.m_calls.size(), 0);
    }
}

void Tst_Page_Nav::group_repaint_ticks()
{
    // While visible the tile repaints every 51 ticks; hidden it does not count.
    Group_World g(1);
    QVERIFY(g.ok());
    // Stops one short of the repaint, so that the counter can be read at its highest value.
    for (int i = 0; i < 50; ++i)
        g.tile->tick(100);
    QCOMPARE(g.tile->m_repaint_ticks, 50);
    // Only tick(100) is counted; another tick value leaves the counter alone.
    g.tile->tick(300);
    QCOMPARE(g.tile->m_repaint_ticks, 50);
    // The 51st counted tick repaints the tile and sets the counter back to 0.
    g.tile->tick(100);
    QCOMPARE(g.tile->m_repaint_ticks, 0);
    g.tile->hide();
    // If the hidden tile counted, this would read 1.
    g.tile->tick(100);
    QCOMPARE(g.tile->m_repaint_ticks, 0);
}

void Tst_Page_Nav::group_popup_online()
{
    Group_World g(1);
    QVERIFY(g.ok());
    // Connects the host to the fake controller. From here on the popup's writes really travel over
    // the connection and are read back on the other side.
    Online online(&g.w.world.m_host);
    QVERIFY(online.start());
    QVERIFY(!g.w.page_b()->isVisible()); // the target page is not shown
    tap(g.tile, g.tile->m_rect_bars.center().toPoint());
    Group_Popup *popup = g.tile->group_popup();
    QVERIFY(popup && popup->isVisible());
    // With display mode 0 both kinds are shown, so every button must be active.
    for (int b = 0; b < Group_Popup::Button_Count; ++b)
        QVERIFY(popup->is_live(Group_Popup::Button(b)));
    // Taps the centre of the button's rectangle, so the popup's own hit test takes part.
    auto press_button = [popup](Group_Popup::Button b) { tap(popup, popup->m_rect_button[b].center().toPoint()); };
    press_button(Group_Popup::Lights_On);
    // An answer does not contain the writes of earlier presses: the value 100 that this press also
    // sends is missing from the list read after the next one. So each check is about the latest
    // press, and for one address.
    QCOMPARE(online.writes_to(ZT_Addr(1, 0, 1)), QList<int>{1});
    // (the value write follows the switch write of the same dimmer)
    press_button(Group_Popup::Lights_Off);
    QCOMPARE(online.writes_to(ZT_Addr(1, 0, 2)), QList<int>{0});
    press_button(Group_Popup::Lights_On);
    QCOMPARE(online.writes_to(ZT_Addr(1, 0, 2)), QList<int>{100});
    press_button(Group_Popup::Lights_On);
    // The second dimmer has no value link, so switching on means a single 1 on its switch link.
    QCOMPARE(online.writes_to(ZT_Addr(1, 1, 1)), QList<int>{1}); // only the switch link is bound
    QCOMPARE(online.writes_to(ZT_Addr(3, 0, 2)), QList<int>{});  // switching on starts no sequence
    press_button(Group_Popup::Lights_Off);
    QCOMPARE(online.writes_to(ZT_Addr(3, 0, 2)), QList<int>{0}); // switching off stops it
    // Each blind gets its commands on its own addresses: up is 0 and down is 1 on link 0, and stop
    // is a 0 on link 1.
    for (int i = 0; i < 3; ++i) {
        const ZT_Addr long_move(2, i, 1), stop(2, i, 2);
        press_button(Group_Popup::Blinds_Up);
        QCOMPARE(online.writes_to(long_move), QList<int>{0});
        press_button(Group_Popup::Blinds_Down);
        QCOMPARE(online.writes_to(long_move), QList<int>{1});
        press_button(Group_Popup::Blinds_Stop);
        QCOMPARE(online.writes_to(stop), QList<int>{0});
    }
    // The order of one dimmer's writes: switch, then value.
    press_button(Group_Popup::Lights_On);
    // The extra command serves as an end mark. It follows the writes on the same connection, so
    // once it has arrived, the writes before it have arrived as well. The limit keeps a failure
    // from hanging the test.
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    QList<int> order;
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        // The address stands in the 32-bit fields 6 to 8 of the payload, and the value is read
        // from byte 44.
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        if (ZT_Addr(p[6], p[7], p[8]) == ZT_Addr(1, 0, 1) || ZT_Addr(p[6], p[7], p[8]) == ZT_Addr(1, 0, 2))
            order.append(uchar(m.payload[44]));
    }
    QCOMPARE(order, (QList<int>{1, 100}));
    // Empties the record, so that the next list holds only the writes of the next press.
    online.m_fake.clear_received();
    // The RGB light: 255 on its links 8, 5, 6 and 7, in that order.
    press_button(Group_Popup::Lights_On);
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    QStringList rgb_order;
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        // Keeps just the writes to the addresses 4/0/x, because the same press also switches the
        // dimmers and the RGBW light. The cast to uchar matters: 255 would otherwise come out as
        // -1 where char is signed.
        if (p[6] == 4 && p[7] == 0)
            rgb_order.append(QStringLiteral("%1=%2").arg(p[8]).arg(uchar(m.payload[44])));
    }
    // The left side is the last part of the address: link 8 is 4/0/4 and comes first, then links 5
    // to 7 as 1 to 3.
    QCOMPARE(rgb_order, (QStringList{QStringLiteral("4=255"), QStringLiteral("1=255"), QStringLiteral("2=255"),
                                     QStringLiteral("3=255")}));
    online.m_fake.clear_received();
    // The RGBW light switches through its own operation: white 100 on, all 0 off.
    QCOMPARE(g.rgbw->is_on(), true);
    press_button(Group_Popup::Lights_Off);
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    QStringList rgbw_writes;
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        if (p[6] == 6 && p[7] == 0)
            rgbw_writes.append(QStringLiteral("%1=%2").arg(p[8]).arg(uchar(m.payload[44])));
    }
    online.m_fake.clear_received();
    // The link numbers equal the address parts here, so link 5 is written before link 4.
    QCOMPARE(rgbw_writes.join(QLatin1Char(' ')), QStringLiteral("1=0 2=0 3=0 5=0 4=0"));
    QVERIFY(!g.rgbw->is_on());
    QCOMPARE(online.writes_to(ZT_Addr(4, 0, 4)), QList<int>{});
    press_button(Group_Popup::Lights_Off);
    QCOMPARE(online.writes_to(ZT_Addr(4, 0, 4)), QList<int>{0});
    press_button(Group_Popup::Lights_On);
    QCOMPARE(online.writes_to(ZT_Addr(6, 0, 4)), QList<int>{100});
    press_button(Group_Popup::Close);
    QVERIFY(!popup->isVisible());
    // Closing the popup is a purely local action and sends nothing.
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Page_Nav::group_popup_pin_online()
{
    // With "Nur Licht" the blind places do nothing; nothing is sent before
    // the PIN.
    Group_World g(1, 1, "1234");
    QVERIFY(g.ok());
    Online online(&g.w.world.m_host);
    QVERIFY(online.start());
    tap(g.tile, g.tile->m_rect_bars.center().toPoint());
    QVERIFY(!g.tile->group_popup());
    // The tap has brought up only the keypad. Neither the PIN prompt nor the waiting popup may
    // switch anything.
    QCOMPARE(online.writes_total(), 0);
    CZT_Gui_Control_Popup_Keyboard_Pin *kb = g.tile->pin_gate()->keypad();
    QVERIFY(kb);
    page_nav_type_pin(kb, QStringLiteral("1234"));
    Group_Popup *popup = g.tile->group_popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(!popup->is_live(Group_Popup::Blinds_Up));
    // Light and blind buttons share the middle column; only lights act.
    QCOMPARE(popup->m_rect_button[Group_Popup::Blinds_Stop].center().x(),
             popup->m_rect_button[Group_Popup::Lights_On].center().x());
    // Taps the place where the stop button for blinds would be. With display mode 1 it is not
    // live, so nothing goes out.
    tap(popup, popup->m_rect_button[Group_Popup::Blinds_Stop].center().toPoint());
    QCOMPARE(online.writes_total(), 0);
    // Shows that the popup does react to an active button, so the silence before came from the
    // display mode and not from a dead popup.
    tap(popup, popup->m_rect_button[Group_Popup::Lights_Off].center().toPoint());
    QCOMPARE(online.writes_to(ZT_Addr(1, 0, 1)), QList<int>{0});
    // The PIN row takes four required digits, as the keypad compares four.
    bool found = false;
    for (const ZT_Property_Row &row : g.tile->property_rows()) {
        if (row.param == 5) {
            found = true;
            QVERIFY(row.masked);
            QCOMPARE(row.input_mask, QStringLiteral("9999"));
        }
    }
    QVERIFY(found);
}

void Tst_Page_Nav::group_target_menu()
{
    Group_World g(1);
    QVERIFY(g.ok());
    {
        Target_Menu_Runner runner(QStringLiteral("{page-c}"));
        g.tile->show_target_menu();
        // The group's menu offers neither the back target nor the data logger: it needs a real
        // page whose lights and blinds it can count.
        QCOMPARE(runner.entries,
                 (QStringList{QStringLiteral("Seite"), QStringLiteral("Seite/0: Wohnen"),
                              QStringLiteral("Seite/1: Schlafen [x]"), QStringLiteral("Seite/2: Küche"),
                              QStringLiteral("Seite/---"), QStringLiteral("Seitentitel übernehmen")}));
    }
    QCOMPARE(g.tile->get_param(10), QStringLiteral("{page-c}"));
    QVERIFY(g.w.world.m_host.m_modified);
    g.w.world.m_host.m_modified = false;
    {
        Target_Menu_Runner runner(QString::fromLatin1(k_page_target_take_title));
        g.tile->show_target_menu();
    }
    // The title comes from {page-c}, the target chosen in the first block, and no longer from
    // {page-b}. The second block depends on the first.
    QCOMPARE(g.tile->get_param(0), QStringLiteral("Küche"));
    QVERIFY(g.w.world.m_host.m_modified);
}

// ---- page slider ---------------------------------------------------------------------------

namespace {

// Puts a slider with the given page list on the world page, which counts as its current page. The
// list goes to parameter 17 as GUIDs that each end with a semicolon. Returns null if the tile
// could not be created.
Slider *make_slider(Nav_World &w, const QByteArray &pages, int width = 300, int height = 60)
{
    ZT_GUI_Control r = tile_record(1504, width, height);
    set_param(r, 17, pages);
    Slider *s = w.add<Slider>(w.world.page(), r);
    if (s) {
        s->resize(width, height);
        s->show();
        // The dots are placed from the tile's size, so this has to follow the resize.
        s->layout_dots();
    }
    return s;
}

} // namespace

void Tst_Page_Nav::slider_dots()
{
    Nav_World w;
    Slider *s = make_slider(w, "{page-a};{page-b};{page-c};");
    QVERIFY(s);
    QCOMPARE(s->m_rect_dots.size(), 3);
    // At a height of 60 a dot is 42 wide and starts 9 from the top; the step between dots is 60.
    // Three dots take 2 * 60 + 42 = 162, which leaves (300 - 162) / 2 = 69 on each side.
    const double xs[] = {69, 129, 189};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s->m_rect_dots[i], QRectF(xs[i], 9, 42, 42));
    // The left zone reaches from the edge to the end of the first dot, 69 + 42 = 111. The right
    // one mirrors it from the last dot at 189, so both zones cover the outer dots as well.
    QCOMPARE(s->m_rect_left, QRectF(0, 9, 111, 42));
    QCOMPARE(s->m_rect_right, QRectF(189, 9, 111, 42));
    // One page: no end zones; a tap on its dot opens it.
    Slider *one = make_slider(w, "{page-c};");
    QCOMPARE(one->m_rect_left, QRectF(0, 0, 0, 0));
    QCOMPARE(one->m_rect_right, QRectF(0, 0, 0, 0));
    tap(one, one->m_rect_dots[0].center().toPoint());
    QCOMPARE(page_nav_calls(w.world.m_host), QStringLiteral("{page-a}>{page-c}"));
    // No pages: no dots.
    Slider *none = make_slider(w, "");
    // An empty list must lead to an empty layout, without dividing by or indexing into nothing.
    QVERIFY(none->m_rect_dots.isEmpty());
}

void Tst_Page_Nav::slider_gestures_data()
{
    // The row gives the press point and the way to the release. A gesture is a swipe if the
    // horizontal and vertical ways add up to more than 15, otherwise a tap.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QString>("calls");
    // The tile on page b, the middle of a, b, c.
    QTest::newRow("swipe right 10+6") << QPoint(150, 30) << QPoint(10, 6) << "{page-b}>{page-a}";
    // 10 + 5 = 15 is still a tap, while the row before with 16 is a swipe. The point lies on the
    // middle dot, 129 to 171, so the tap calls the page the tile is already on.
    QTest::newRow("tap 10+5") << QPoint(150, 30) << QPoint(10, 5) << "{page-b}>{page-b}";
    QTest::newRow("swipe left") << QPoint(150, 30) << QPoint(-10, -6) << "{page-b}>{page-c}";
    // Long enough for a swipe, but without a horizontal part there is no direction, and it does
    // not count as a tap either.
    QTest::newRow("vertical swipe") << QPoint(150, 30) << QPoint(0, 16) << "";
    QTest::newRow("tap left zone") << QPoint(20, 30) << QPoint(0, 0) << "{page-b}>{page-a}";
    QTest::newRow("tap right zone") << QPoint(280, 30) << QPoint(-2, 2) << "{page-b}>{page-c}";
    // The dots and zones end at 9 + 42 = 51, so a tap at a height of 55 hits none of them.
    QTest::newRow("tap beside the dots") << QPoint(150, 55) << QPoint(0, 0) << "";
    // The point 0,0 stands for "not pressed", so the release after it is ignored although the way
    // of 40 would be a swipe.
    QTest::newRow("press at 0,0 records no press") << QPoint(0, 0) << QPoint(40, 0) << "";
    QTest::newRow("press at 1,0 is a press") << QPoint(1, 0) << QPoint(40, 0) << "{page-b}>{page-a}";
}

void Tst_Page_Nav::slider_gestures()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, move);
    QFETCH(QString, calls);
    Nav_World w("{page-b}");
    w.order({"{page-a}", "{page-b}", "{page-c}"});
    Slider *s = make_slider(w, "{page-a};{page-b};{page-c};");
    QVERIFY(s);
    press(s, from);
    release(s, from + move);
    QCOMPARE(page_nav_calls(w.world.m_host), calls);
}

void Tst_Page_Nav::slider_wrap()
{
    Nav_World w;
    Slider *s = make_slider(w, "{page-a};{page-b};{page-c};");
    QVERIFY(s);
    // On the first page a swipe to the right does nothing; a tap on the
    // first dot goes to the last page.
    press(s, QPoint(150, 30));
    release(s, QPoint(190, 30));
    QCOMPARE(page_nav_calls(w.world.m_host), QString());
    // The point 90 lies in the left zone, which covers the first dot. Taps in the zones wrap
    // around at the ends, swipes do not.
    tap(s, QPoint(90, 30));
    QCOMPARE(page_nav_calls(w.world.m_host), QStringLiteral("{page-a}>{page-c}"));
    // On a page that is not listed: a tap on the right zone goes to the
    // first page, a swipe does nothing.
    w.world.m_host.m_calls.clear();
    // The tile stands on {page-a}, which this list does not contain, so it has no current position
    // to step from.
    Slider *t = make_slider(w, "{page-b};{page-c};");
    tap(t, QPoint(290, 30));
    QCOMPARE(page_nav_calls(w.world.m_host), QStringLiteral("{page-a}>{page-b}"));
    w.world.m_host.m_calls.clear();
    press(t, QPoint(150, 30));
    release(t, QPoint(100, 30));
    press(t, QPoint(150, 30));
    release(t, QPoint(200, 30));
    QCOMPARE(page_nav_calls(w.world.m_host), QString());
    // Outside play nothing is done.
    w.world.m_host.m_play = false;
    // The same tap changed the page above. Now the host is not in play mode, and the tile makes no
    // call.
    tap(s, QPoint(90, 30));
    QCOMPARE(page_nav_calls(w.world.m_host), QString());
}

void Tst_Page_Nav::slider_range()
{
    Nav_World w;
    ZT_GUI_Control r = tile_record(1504, 300, 60);
    // Parameters 15 and 16 give a range of pages, begin and end, in the order of the host's list.
    // Only the begin is set here, so the range runs to the last page.
    set_param(r, 15, "{page-b}");
    set_param(r, 17, "{page-a};");
    Slider *s = w.add<Slider>(w.world.page(), r);
    QVERIFY(s);
    QCOMPARE(s->m_pages, (QStringList{QStringLiteral("{page-b}"), QStringLiteral("{page-c}")}));
    // The range is turned into a page list once, when the tile is created: it replaces the list
    // that was there, and both range parameters are cleared. The record has changed by that, so
    // the page is marked modified.
    QCOMPARE(s->get_param(17), QStringLiteral("{page-b};{page-c};"));
    QVERIFY(s->get_param(15).isEmpty());
    QVERIFY(s->get_param(16).isEmpty());
    QVERIFY(w.world.m_host.m_modified);
    // Begin and end: both included.
    ZT_GUI_Control r2 = tile_record(1504, 300, 60);
    set_param(r2, 15, "{page-a}");
    set_param(r2, 16, "{page-b}");
    Slider *s2 = w.add<Slider>(w.world.page(), r2);
    QCOMPARE(s2->m_pages, (QStringList{QStringLiteral("{page-a}"), QStringLiteral("{page-b}")}));
    // A list without a range is taken as it is and marks nothing.
    w.world.m_host.m_modified = false;
    Slider *s3 = make_slider(w, "{page-c};;{page-a};");
    // The empty piece between the two semicolons is skipped, and the pages keep the order of the
    // list instead of that of the host.
    QCOMPARE(s3->m_pages, (QStringList{QStringLiteral("{page-c}"), QStringLiteral("{page-a}")}));
    QVERIFY(!w.world.m_host.m_modified);
}

void Tst_Page_Nav::slider_dialog()
{
    Nav_World w;
    Slider *s = make_slider(w, "{page-c};{gone};{page-a};");
    QVERIFY(s);
    // Gives each row as caption plus tick, such as "Küche+" or "Schlafen-", in the order shown.
    // The order matters, because it becomes the order of the dots.
    auto items = [](Slider_Dialog &d) {
        QStringList out;
        for (int i = 0; i < d.tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = d.tree()->topLevelItem(i);
            out.append(it->text(0) + (it->checkState(0) == Qt::Checked ? QLatin1String("+") : QLatin1String("-")));
        }
        return out;
    };
    {
        // "Abbrechen" changes nothing.
        Slider_Dialog d(s);
        QCOMPARE(d.windowTitle(), QStringLiteral("Auswahl Seiten"));
        // The listed pages come first in the order of the list and ticked, then the rest unticked.
        // The GUID without a page gets no row.
        QCOMPARE(items(d), (QStringList{QStringLiteral("Küche+"), QStringLiteral("Wohnen+"),
                                        QStringLiteral("Schlafen-")}));
        QVERIFY(d.tree()->isColumnHidden(1));
        d.tree()->topLevelItem(2)->setCheckState(0, Qt::Checked);
        // The tick set just before must be lost. The deleted page also stays in the parameter, as
        // only accepting writes the list.
        d.reject();
    }
    QCOMPARE(s->get_param(17), QStringLiteral("{page-c};{gone};{page-a};"));
    QVERIFY(!w.world.m_host.m_modified);
    {
        Slider_Dialog d(s);
        // The move buttons act on the current row, so the test chooses one before each step.
        d.tree()->setCurrentItem(d.tree()->topLevelItem(0));
        d.slot_move_up(); // the top stays
        d.tree()->setCurrentItem(d.tree()->topLevelItem(2));
        d.slot_move_down(); // the bottom stays
        QCOMPARE(items(d), (QStringList{QStringLiteral("Küche+"), QStringLiteral("Wohnen+"),
                                        QStringLiteral("Schlafen-")}));
        d.slot_move_up();
        // The row moves with its tick: Schlafen is still unticked in its new place.
        QCOMPARE(items(d), (QStringList{QStringLiteral("Küche+"), QStringLiteral("Schlafen-"),
                                        QStringLiteral("Wohnen+")}));
        // The moved row stays the current one, so pressing the button again moves the same page
        // further.
        QCOMPARE(d.tree()->currentItem()->text(0), QStringLiteral("Schlafen"));
        d.tree()->currentItem()->setCheckState(0, Qt::Checked);
        // Accepting writes the ticked rows from top to bottom into parameter 17, here Küche,
        // Schlafen, Wohnen, and lays out the dots anew.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // The deleted page is gone from the list.
    QCOMPARE(s->get_param(17), QStringLiteral("{page-c};{page-b};{page-a};"));
    QCOMPARE(s->m_rect_dots.size(), 3);
    QVERIFY(w.world.m_host.m_modified);
    {
        Slider_Dialog d(s);
        // Unticking everything is allowed: it leaves an empty parameter and a slider without dots.
        for (int i = 0; i < d.tree()->topLevelItemCount(); ++i)
            d.tree()->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        d.accept();
    }
    QVERIFY(s->get_param(17).isEmpty());
    QVERIFY(s->m_rect_dots.isEmpty());
    // The editor's right click runs the dialog.
    w.world.m_host.m_play = false;
    w.world.m_host.m_modified = false;
    // Stands in for the modal dialog: it works the dialog directly and returns its result, so no
    // event loop waits for input. The cast turns down a dialog of any other class.
    set_page_dialog_runner([](QDialog *d) {
        auto *dlg = qobject_cast<Slider_Dialog *>(d);
        if (!dlg)
            return int(QDialog::Rejected);
        // The list is empty by now, so the rows stand in the order of the host's pages and row 1
        // is Schlafen, {page-b}.
        dlg->tree()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dlg->accept();
        return dlg->result();
    });
    send_mouse(s, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    send_mouse(s, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    // The runner is global and has to be removed, so that later tests do not get this answer.
    set_page_dialog_runner(nullptr);
    QCOMPARE(s->get_param(17), QStringLiteral("{page-b};"));
    QVERIFY(w.world.m_host.m_modified);
}

// ---- screenshots ---------------------------------------------------------------------------

void Tst_Page_Nav::shots_data()
{
    // The summary column checks that the translation is really in effect, including the plural
    // forms, which a screenshot alone would not prove.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de" << "4 Lichtgruppen 2 ein\n3 Jalousien 2 unten" << "Abbrechen";
    // The page selection dialog's texts stand untranslated.
    QTest::newRow("en") << "en" << "4 light groups, 2 on\n3 blinds, 2 down" << "Abbrechen";
    QTest::newRow("ru") << "ru" << "Свет: 4, вкл.: 2\nЖалюзи: 3, внизу: 2" << "Abbrechen";
}

void Tst_Page_Nav::shots()
{
    QFETCH(QString, lang);
    QFETCH(QString, summary);
    QFETCH(QString, cancel);
    // The translation files are compiled into the resources, which have to be registered before a
    // path starting with ":/" can be opened.
    zt_shell_init_resources();
    QTranslator qm;
    // German is the language of the source texts and needs no translator.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    // Removes the translator on every way out, also after a failed check. It is declared after the
    // translator and so acts while that still exists. For German nothing was installed, and
    // removing it has no effect.
    struct Remove_Translator {
        QTranslator *t;
        ~Remove_Translator() { QCoreApplication::removeTranslator(t); }
    } remove_translator{&qm};
    // Created after the translator is installed, so that texts fetched during construction come
    // out in the chosen language.
    Group_World g(1);
    QVERIFY(g.ok());
    Nav_World &w = g.w;
    auto *page = w.world.page();
    ZT_GUI_Control t = tile_record(1503, 800, 60);
    set_param(t, 3, "Wohnzimmer");
    auto *title = w.add<Title>(page, t);
    title->setGeometry(0, 0, 800, 60);
    ZT_GUI_Control t2 = tile_record(1122, 400, 50);
    set_param(t2, 3, "Übersicht");
    auto *title2 = w.add<Title>(page, t2);
    title2->setGeometry(0, 70, 400, 50);
    ZT_GUI_Control s0 = tile_record(1502, 150, 150);
    set_param(s0, 0, "Schlafen");
    auto *sw0 = w.add<Switch>(page, s0);
    sw0->setGeometry(10, 130, 150, 150);
    ZT_GUI_Control s1 = tile_record(1502, 300, 80);
    // The doubled backslash puts a backslash and an n into the record, and not a real line break.
    set_param(s1, 0, "Küche\\nErdgeschoss");
    set_param(s1, 6, "1");
    auto *sw1 = w.add<Switch>(page, s1);
    sw1->setGeometry(170, 130, 300, 80);
    g.tile->setGeometry(10, 300, 400, 130);
    ZT_GUI_Control g0 = tile_record(1517, 150, 150);
    set_param(g0, 10, "{page-b}");
    set_param(g0, 6, "0");
    auto *grp0 = w.add<Group>(page, g0);
    grp0->setGeometry(480, 130, 150, 150);
    Slider *sl = make_slider(w, "{page-a};{page-b};{page-c};");
    sl->setGeometry(250, 480, 300, 60);
    // The geometry was set after make_slider had placed the dots, so they are placed again.
    sl->layout_dots();
    // The tiles added above have not been shown yet, and hidden children would be missing from the
    // picture.
    for (CZT_Gui_Control *c : page->m_list_controls)
        c->show();
    // The counts come from the real tiles on the target page: four lights with two on, three
    // blinds with two down.
    QCOMPARE(g.tile->summary_text(g.tile->count_states()), summary);
    QVERIFY(page_nav_shot(page, QStringLiteral("page_nav_tiles_") + lang));
    QVERIFY(page_nav_shot(title, QStringLiteral("title_bar_") + lang));
    QVERIFY(page_nav_shot(g.tile, QStringLiteral("group_vertical_") + lang));
    tap(g.tile, g.tile->m_rect_bars.center().toPoint());
    QVERIFY(g.tile->group_popup());
    QVERIFY(page_nav_shot(page, QStringLiteral("group_popup_") + lang));
    // Hides the popup again, so that the next tap on the bars opens it anew with only the lights
    // active.
    g.tile->group_popup()->show_popup(false, 0.95f, true);
    set_param(g.tile->m_record, 7, "1");
    g.tile->apply_properties();
    tap(g.tile, g.tile->m_rect_bars.center().toPoint());
    QVERIFY(page_nav_shot(page, QStringLiteral("group_popup_lights_") + lang));
    Slider_Dialog d(sl);
    d.resize(300, 300);
    QStringList buttons;
    // Collects all button texts, so that a failure prints what the dialog really offers.
    for (QPushButton *b : d.findChildren<QPushButton *>())
        buttons.append(b->text());
    QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(QLatin1Char(','))));
    QVERIFY(buttons.contains(QStringLiteral("Ok")));
    QCOMPARE(d.windowTitle(), QStringLiteral("Auswahl Seiten"));
    QVERIFY(page_nav_shot(&d, QStringLiteral("slider_dialog_") + lang));
}

// The test class with its Q_OBJECT stands in a .cpp file, so the moc output has to be included at
// the end, after the class is defined.
TARNO_TEST_MAIN(Tst_Page_Nav)
#include "tst_page_nav.moc"

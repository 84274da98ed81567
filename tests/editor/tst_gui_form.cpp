// The visualisation editor form with its page tree and page dialog: adding
// (sizes, names, cancels, Play), duplicating, deleting, stepping, building
// from and writing to the project, arranging the focused page's selection,
// moving pages in the tree, the page dialog's sizes, alignment, colours and
// users, the canvas's "Eigenschaften", the page-target menu's icons and
// pictures of the form and dialogs in three languages.
#include <QtTest>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui_form_test_window.h"
#include "support/catalogue.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using namespace gft;

namespace {

// Finds a descendant of parent by object name and type; both must match. A miss ends the whole
// test program through qFatal(), so callers use the result without a null check.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

} // namespace

// A control of the test: ticks of work it is given, and what the form's
// tick asks of it.
class Tick_Probe : public CZT_Gui_Control {
public:
    // Counts constructions over the whole program run, not per window. A test that reads made sets
    // it to 0 first and then does the fill it wants to measure.
    Tick_Probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) { ++made; }
    static int made;
    QString help_page() override { return QString(); }
    // ticks counts calls of any length, while work goes down by one per call of exactly 100 ms and
    // stops at 0. Tests therefore drive the form with tick(100); another length would leave the
    // probe busy for good.
    void tick(int ms) override
    {
        ++ticks;
        if (ms == 100 && work > 0)
            --work;
    }
    // Being asked is counted as well as being ticked, so a form that merely polls an idle control
    // is noticed too. The counter is mutable because this override is const.
    bool needs_tick() const override
    {
        ++asked;
        return work > 0;
    }
    int ticks = 0;
    mutable int asked = 0;
    // Calls of tick(100) still wanted. Setting it tells nobody; the test calls update_tick()
    // afterwards to report the change.
    int work = 0;
};

int Tick_Probe::made = 0;

// Has the plain function form that register_gui_control_class() takes, so that a control record of
// the registered type becomes a Tick_Probe.
CZT_Gui_Control *make_tick_probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Tick_Probe(c, r);
}

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row, so a
// row starts with a new window and a new box watcher. What lives outside both, such as the control
// class registry and Tick_Probe::made, carries over from row to row.
class Tst_Gui_Form : public QObject {
    Q_OBJECT
private:
    // The window under test, holding the form, the page tree and the recording host env. Pages,
    // controls and dialogs got from it must not be used after cleanup().
    std::unique_ptr<Form_Test_Window> m_w;
    // Stands in for the user at menus, prompts and message boxes: a test queues choices and
    // answers before the click that needs them and reads the recorded texts afterwards. Dialogs go
    // through dialog_handler.
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Presses a tool button of the form by object name. There is no null check here, so a misspelt
    // name crashes instead of failing the test.
    void click(const char *name) { m_w->form->findChild<QToolButton *>(QLatin1String(name))->click(); }
    // Pages "Eins", "Zwei", "Drei" (the second vertical) with current.
    void three_pages(int current = 0);
    // A page with a popup container (inside it one control) and two more
    // controls, shown and focused.
    CZT_Gui_Control_Container *arrange_page();
    // Null when the page has no control with this guid; controls are found once the page has built
    // them.
    CZT_Gui_Control *control(CZT_Gui_Control_Container *page, const QByteArray &guid);
    // Replaces the project's pages by this single record and opens the page dialog on it, so it
    // must come before a test touches page(0).
    std::unique_ptr<CZT_Dlg_Gui_Page_Properties> dialog(ZT_GUI_Page record);

private slots:
    void init();
    void cleanup();
    void ticks_reach_busy_pages_only();
    void many_tabs_data();
    void many_tabs();
    void add_page_data();
    void add_page();
    void duplicate_under_new_guids();
    void step_buttons_data();
    void step_buttons();
    void delete_page_data();
    void delete_page();
    void last_page_beyond_count();
    void write_offline_keeps_marks();
    void tab_drag_marks_modified();
    void arrange_data();
    void arrange();
    void centre_twice_stays();
    void tree_moves_data();
    void tree_moves();
    void tree_click_keeps_row();
    void tree_hidden_form_selects_nothing();
    void proportional_sizes();
    void reference_zero_keeps_partner();
    void working_area_raised();
    void alignment_data();
    void alignment();
    void align_zero_keeps_combos();
    void colour_kept_after_cancel();
    void users_data();
    void users();
    void no_users_notice();
    void canvas_runs_page_dialog();
    void target_menu_icons();
    void help_of_selected_control();
    void catalogue_complete();
    void shots_data();
    void shots();
};

// The settings are cleared before the window is made, since its constructors may read them. The
// temporary QSettings object ends with the statement, which also writes the clearing out.
void Tst_Gui_Form::init()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Form_Test_Window);
    m_w->resize(1000, 600);
    m_boxes.reset(new ot::Box_Watcher);
}

// The watcher goes before the window, the reverse of init(), so it never outlives the widgets it
// answers for.
void Tst_Gui_Form::cleanup()
{
    m_boxes.reset();
    m_w.reset();
}

// current is stored as the project's last page, which is how the form comes to open at that tab.
// The guids follow from page_record(): "Drei" gets "{page-Drei}", which the tree tests rely on.
void Tst_Gui_Form::three_pages(int current)
{
    m_w->load({page_record("Eins"), page_record("Zwei", 1), page_record("Drei")}, current);
}

// Searches the page's flat control list, which also holds controls lying inside a popup container;
// "{inner}" is found here just like "{a}".
CZT_Gui_Control *Tst_Gui_Form::control(CZT_Gui_Control_Container *page, const QByteArray &guid)
{
    for (CZT_Gui_Control *c : page->m_list_controls)
        if (c->m_record.m_str_guid == guid)
            return c;
    return nullptr;
}

// Geometry the rows of arrange_data() are worked out from: a page of 1000 x 500 with a larger
// working area of 1100 x 600, so that centring on the wrong one gives different numbers. Returns
// null if the window does not become active; callers check that before going on.
CZT_Gui_Control_Container *Tst_Gui_Form::arrange_page()
{
    ZT_GUI_Page p = page_record("Anordnen");
    p.m_width = 1000;
    p.m_height = 500;
    p.m_width_virt = 1100;
    p.m_height_virt = 600;
    p.m_list_control << control_record(201, "{popup}", p.m_str_guid, QRect(100, 100, 400, 300))
                     << control_record(17, "{inner}", p.m_str_guid, QRect(10, 20, 100, 50))
                     << control_record(17, "{a}", p.m_str_guid, QRect(600, 40, 80, 30))
                     << control_record(17, "{b}", p.m_str_guid, QRect(700, 90, 120, 60));
    // Index 1 is "{inner}" in the list above. With this parent its position (10, 20) counts from
    // the popup's corner, not from the page's, and it is centred within the popup's 400 pixels.
    p.m_list_control[1].m_str_guid_parent_control = "{popup}";
    m_w->load({p});
    m_w->show();
    // Keyboard focus is given only within an active window. Without this wait the setFocus() below
    // might not take effect, and the arranging commands, which work on the focused page, would
    // find none.
    if (!QTest::qWaitForWindowActive(m_w.get()))
        return nullptr;
    CZT_Gui_Control_Container *page = m_w->page(0);
    page->setFocus();
    return page;
}

// -- Tabs --

void Tst_Gui_Form::many_tabs_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("form hidden") << false;
    QTest::newRow("form shown") << true;
}

// A project of many pages, filled into a form hidden or shown and filled
// again, gets one tab each with its caption, icon and close button, and the
// tab bar is shown; no page but the one shown builds its controls.
void Tst_Gui_Form::many_tabs()
{
    // Fills the form twice, with 60 and then 120 pages, because replacing tabs is where a page
    // could become current for a moment and build its controls needlessly.
    QFETCH(bool, shown);
    if (shown) {
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    // Has to stand before the load, since the factory is looked up when a page builds its
    // controls.
    register_gui_control_class(109, &make_tick_probe);
    // One probe per page, so the number of probes made equals the number of pages built.
    // Orientation alternates with i % 2, which gives both kinds of page an icon to check.
    auto pages = [](int n) {
        QList<ZT_GUI_Page> list;
        for (int i = 0; i < n; ++i) {
            ZT_GUI_Page page = page_record("Seite " + QByteArray::number(i), i % 2);
            page.m_list_control << control_record(109, page.m_str_guid + "c", page.m_str_guid, QRect(5, 5, 20, 20));
            list << page;
        }
        return list;
    };
    m_w->load(pages(60));
    QCoreApplication::processEvents();
    // Only the page shown builds its controls, also while the tabs of the
    // last fill go.
    Tick_Probe::made = 0;
    // The counter was reset after the first fill, so only this one is measured: one probe for the
    // page on show, none while the form is hidden.
    m_w->load(pages(120));
    QCoreApplication::processEvents();
    QCOMPARE(Tick_Probe::made, shown ? 1 : 0);
    QTabWidget *tabs = m_w->tabs();
    QCOMPARE(tabs->count(), 120);
    const QIcon::Mode mode = QIcon::Normal;
    // Steps of 7 sample 18 tabs, from 0 to 119 (17 * 7), so the first and the last are among them,
    // and odd and even numbers take turns.
    for (int i = 0; i < 120; i += 7) {
        QCOMPARE(tabs->tabText(i), QStringLiteral("Seite %1").arg(i));
        QVERIFY(!tabs->tabIcon(i).pixmap(24, mode).isNull());
        // The style decides on which side the close button sits, so either side counts.
        QVERIFY(tabs->tabBar()->tabButton(i, QTabBar::RightSide) || tabs->tabBar()->tabButton(i, QTabBar::LeftSide));
    }
    // isHidden() tells whether the bar itself was hidden and gives an answer even while the window
    // is not shown. isVisible() needs shown parents too, and is therefore tested after show().
    QVERIFY(!tabs->tabBar()->isHidden());
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // Polls with a time limit, as the bar may become visible only after further events.
    QTRY_VERIFY(tabs->tabBar()->isVisible());
    QVERIFY(tabs->tabBar()->tabRect(1).width() > 0);
}

// -- Ticks --

// The form's tick reaches only pages whose controls need it, shown or not;
// idle pages cost no visit of a control.
void Tst_Gui_Form::ticks_reach_busy_pages_only()
{
    // Makes 20 pages of 10 probes and measures visits as a difference of sums, so it does not
    // matter which control a needless visit would hit.
    register_gui_control_class(109, &make_tick_probe);
    QList<ZT_GUI_Page> list;
    for (int p = 0; p < 20; ++p) {
        ZT_GUI_Page page = page_record("Seite " + QByteArray::number(p));
        for (int t = 0; t < 10; ++t)
            page.m_list_control << control_record(109, page.m_str_guid + QByteArray::number(t), page.m_str_guid,
                                                  QRect(t * 30, 10, 25, 25));
        list << page;
    }
    m_w->load(list);
    m_w->show();
    QList<Tick_Probe *> probes;
    // Working on the result of gui_built_pages() gives the controls of pages not shown as well,
    // which the count of 200 confirms. The cast holds because the records above all have type 109.
    for (CZT_Gui_Control_Container *page : gui_built_pages(m_w->form->pages()))
        for (CZT_Gui_Control *c : page->m_list_controls)
            probes << static_cast<Tick_Probe *>(c);
    QCOMPARE(probes.size(), 200);
    // Adds ticks and questions over all probes. If the sum stays the same, no probe was touched in
    // either way.
    auto visits = [&probes]() {
        int v = 0;
        for (Tick_Probe *p : probes)
            v += p->ticks + p->asked;
        return v;
    };
    // The first tick may still ask the controls whether they have work. The baseline is taken
    // after it, and the next 50 ticks must not add a single visit.
    m_w->form->tick(100);
    const int before = visits();
    for (int i = 0; i < 50; ++i)
        m_w->form->tick(100);
    QCOMPARE(visits(), before);
    // A control on a page not shown starts work: it is ticked until done.
    Tick_Probe *busy = probes[157];
    QVERIFY(!busy->isVisible());
    busy->work = 3;
    // Needed because the form does not poll idle pages, as the loop above has just shown. Without
    // this call the new work would go unnoticed.
    busy->update_tick();
    // Five ticks for three units of work: the first three bring work from 3 to 0, and the other
    // two must not reach the probe, so ticks ends at 3.
    for (int i = 0; i < 5; ++i)
        m_w->form->tick(100);
    QCOMPARE(busy->work, 0);
    QCOMPARE(busy->ticks, 3);
    // The page has to become idle again by itself: once its work is done, 50 more ticks cost no
    // visit, just as before.
    const int after = visits();
    for (int i = 0; i < 50; ++i)
        m_w->form->tick(100);
    QCOMPARE(visits(), after);
    // The registration is not part of the window, so cleanup() does not take the probe out; later
    // tests would still meet it under type 109.
    register_gui_control_class(109, nullptr);
}

// -- Adding --

void Tst_Gui_Form::add_page_data()
{
    // pages is 0 or 3, with tab 0 open. names are the answers to the name prompt in order, where a
    // null QString means cancel and "" an empty name confirmed. current, notices and prompts are
    // what the form must show afterwards, prompts being how often the name was asked for.
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("prompts");
    const QStringList three{"Eins", "Zwei", "Drei"};
    const QString taken = QStringLiteral("Name bereits vergeben, bitte neuen wählen.");
    // There is nothing to duplicate without a tab, so the entry does nothing: no prompt appears
    // and the queued name "X" stays unused.
    QTest::newRow("no tab: Duplizieren disabled") << 0 << false << "Duplizieren" << QStringList{"X"} << QStringList()
                                                  << -1 << QStringList() << 0;
    QTest::newRow("first page") << 0 << false << "Horizontal" << QStringList{"A"} << QStringList{"A"} << 0
                                << QStringList() << 1;
    // A new page goes directly behind the open tab, not to the end, and becomes the current one.
    QTest::newRow("after tab 0 of three") << 3 << false << "Vertikal (Smartphone)" << QStringList{"Neu"}
                                          << QStringList{"Eins", "Neu", "Zwei", "Drei"} << 1 << QStringList() << 1;
    // "Zwei" is refused with the notice and the prompt comes again; "zwei" is then accepted, as
    // names are compared with their case.
    QTest::newRow("taken, other case accepted") << 3 << false << "Horizontal" << QStringList{"Zwei", "zwei"}
                                                << QStringList{"Eins", "zwei", "Zwei", "Drei"} << 1
                                                << QStringList{taken} << 2;
    // A refusal does not end the adding, so there are two prompts: the second is cancelled and the
    // pages stay as they were.
    QTest::newRow("taken, then cancel") << 3 << false << "Horizontal" << QStringList{"Eins", QString()} << three
                                        << 0 << QStringList{taken} << 2;
    // An empty name ends the adding quietly after one prompt, without a notice.
    QTest::newRow("empty name") << 3 << false << "Horizontal" << QStringList{""} << three << 0 << QStringList()
                                << 1;
    QTest::newRow("cancel") << 3 << false << "Horizontal" << QStringList{QString()} << three << 0
                            << QStringList() << 1;
    QTest::newRow("menu closed") << 3 << false << "" << QStringList{"X"} << three << 0 << QStringList() << 0;
    // The refusal comes before the name prompt, hence 0 prompts and an unused "X".
    QTest::newRow("play refuses") << 3 << true << "Horizontal" << QStringList{"X"} << three << 0
                                  << QStringList{"Nicht möglich wenn Play aktiv!"} << 0;
}

void Tst_Gui_Form::add_page()
{
    QFETCH(int, pages);
    QFETCH(bool, play);
    QFETCH(QString, choice);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(int, current);
    QFETCH(QStringList, notices);
    QFETCH(int, prompts);
    if (pages)
        three_pages(0);
    // Sets the host's flag alone; set_play() would also tell the form through on_play_changed().
    // The refusal must thus come from asking the host at the click.
    m_w->env.m_play = play;
    m_boxes->menu_choices << choice;
    m_boxes->prompt_answers = names;
    click("m_toolButton_add");
    QCOMPARE(m_w->captions(), captions);
    QCOMPARE(m_w->tabs()->currentIndex(), current);
    QCOMPARE(m_boxes->texts, notices);
    QCOMPARE(m_boxes->prompt_labels.size(), prompts);
    // The expected captions decide whether the row adds a page: more captions than pages at the
    // start means yes. The checks on the new record run only then.
    const bool added = captions.size() > pages;
    QCOMPARE(m_w->form->is_modified(), added);
    // Adding writes the project at once, without sync_pages(true). Deleting differs: there the
    // store keeps its pages until the next writing.
    QCOMPARE(g_project_store->m_gui_pages.size(), added ? captions.size() : pages);
    if (!added)
        return;
    const ZT_GUI_Page &p = m_w->page(current)->m_page;
    const bool vertical = choice.startsWith(QLatin1String("Vertikal"));
    QCOMPARE(p.m_page_orientation, vertical ? 1 : 0);
    // The working area of a new page is 100 larger than the visible size both ways: 416 + 100 =
    // 516 and 608 + 100 = 708 for vertical, 1124 x 676 for horizontal.
    QCOMPARE(QSize(p.m_width, p.m_height), vertical ? QSize(416, 608) : QSize(1024, 576));
    QCOMPARE(QSize(p.m_width_virt, p.m_height_virt), vertical ? QSize(516, 708) : QSize(1124, 676));
    QCOMPARE(p.m_str_bg_color, QByteArray("191919"));
    // A guid in braces has 38 characters: 32 hex digits, 4 hyphens and 2 braces.
    QCOMPARE(p.m_str_guid.size(), 38);
    QCOMPARE(m_w->tabs()->tabText(current), captions[current]);
    // The project holds the pages in tab order.
    QCOMPARE(g_project_store->m_gui_pages[current].m_str_guid, p.m_str_guid);
    QVERIFY(m_w->env.navigator_rebuilds > 0);
}

// Gives the source values that differ from those of a newly added page, so that a copy made from
// defaults instead of the record would be caught.
void Tst_Gui_Form::duplicate_under_new_guids()
{
    ZT_GUI_Page src = page_record("Quelle", 1);
    src.m_str_image_bg = "bild.png";
    src.m_str_users = "Anna;";
    src.m_str_bg_color = "ff102030";
    src.m_align = 0x42;
    src.m_width = 800;
    src.m_height = 400;
    src.m_width_virt = 900;
    src.m_height_virt = 450;
    src.m_list_control << control_record(17, "{c1}", src.m_str_guid, QRect(10, 10, 100, 40))
                       << control_record(17, "{c2}", src.m_str_guid, QRect(10, 60, 100, 40));
    m_w->load({src, page_record("Andere")});
    // A hidden form builds no controls, so the source page has to be on show before its two
    // controls can be copied and counted.
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    m_boxes->menu_choices << "Duplizieren";
    m_boxes->prompt_answers << "Kopie";
    click("m_toolButton_add");
    QCOMPARE(m_w->captions(), (QStringList{"Quelle", "Kopie", "Andere"}));
    CZT_Gui_Control_Container *copy = m_w->page(1);
    const ZT_GUI_Page &p = copy->m_page;
    QVERIFY(p.m_str_guid != src.m_str_guid);
    QCOMPARE(p.m_page_orientation, 1);
    QCOMPARE(p.m_str_image_bg, src.m_str_image_bg);
    QCOMPARE(p.m_str_users, src.m_str_users);
    QCOMPARE(p.m_str_bg_color, src.m_str_bg_color);
    QCOMPARE(p.m_align, 0x42);
    QCOMPARE(QRect(0, 0, p.m_width_virt, p.m_height_virt), QRect(0, 0, 900, 450));
    QCOMPARE(copy->m_list_controls.size(), 2);
    for (CZT_Gui_Control *c : copy->m_list_controls) {
        // Guids must stay unique in the project, so the copied controls get new ones too, not just
        // the page. The copies also start unselected.
        QVERIFY(c->m_record.m_str_guid != "{c1}" && c->m_record.m_str_guid != "{c2}");
        QVERIFY(!c->is_selected());
    }
    // Writes the live pages to the project, so that the checks below see the stored records. The
    // copied controls must name the copy as their parent page, and the source must still have its
    // own two.
    m_w->form->sync_pages(true);
    ZT_GUI_Page *stored = find_gui_page(g_project_store->m_gui_pages, p.m_str_guid);
    QVERIFY(stored);
    QCOMPARE(stored->m_list_control.size(), 2);
    QCOMPARE(stored->m_list_control[0].m_str_guid_parent_page, p.m_str_guid);
    QCOMPARE(find_gui_page(g_project_store->m_gui_pages, src.m_str_guid)->m_list_control.size(), 2);
}

// -- Stepping and deleting --

void Tst_Gui_Form::step_buttons_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // Without tabs the four buttons must do nothing. current has no meaning in these rows, because
    // three_pages() is not called for 0 pages, and the tab widget reports -1.
    for (const char *b : {"m_toolButton_first", "m_toolButton_prev", "m_toolButton_next", "m_toolButton_last"})
        QTest::newRow(qPrintable(QStringLiteral("no tab ") + b)) << 0 << 0 << b << -1;
    QTest::newRow("prev at first") << 3 << 0 << "m_toolButton_prev" << 0;
    QTest::newRow("next at last") << 3 << 2 << "m_toolButton_next" << 2;
    QTest::newRow("next") << 3 << 0 << "m_toolButton_next" << 1;
    QTest::newRow("prev") << 3 << 2 << "m_toolButton_prev" << 1;
    QTest::newRow("first") << 3 << 2 << "m_toolButton_first" << 0;
    QTest::newRow("last") << 3 << 0 << "m_toolButton_last" << 2;
}

void Tst_Gui_Form::step_buttons()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(QString, button);
    QFETCH(int, expected);
    if (pages)
        three_pages(current);
    click(qPrintable(button));
    QCOMPARE(m_w->tabs()->currentIndex(), expected);
    // The page reached is also remembered in the project, so that the next opening starts there.
    // Without a tab there is nothing to remember.
    if (expected >= 0)
        QCOMPARE(g_project_store->m_project.m_last_page_gui, expected);
}

void Tst_Gui_Form::delete_page_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("No keeps") << int(QMessageBox::No) << QStringList{"Eins", "Zwei", "Drei"};
    QTest::newRow("Yes deletes") << int(QMessageBox::Yes) << QStringList{"Eins", "Drei"};
}

void Tst_Gui_Form::delete_page()
{
    QFETCH(int, answer);
    QFETCH(QStringList, captions);
    // The middle page is the open one, so deleting it leaves a neighbour on each side and the
    // order of the rest can be checked.
    three_pages(1);
    const int clears = m_w->env.panel_clears;
    m_boxes->answers << QMessageBox::StandardButton(answer);
    // Emitting the signal takes the place of a click on the tab's close button. The answer has to
    // be queued before, as the question is asked during this call.
    emit m_w->tabs()->tabCloseRequested(1);
    QCOMPARE(m_boxes->texts, QStringList{"Seite wirklich löschen?"});
    QCOMPARE(m_w->captions(), captions);
    const bool deleted = answer == QMessageBox::Yes;
    QCOMPARE(m_w->form->is_modified(), deleted);
    // The panels forget the page's controls before it goes.
    QCOMPARE(m_w->env.panel_clears > clears, deleted);
    // The project loses it at the next writing.
    QCOMPARE(g_project_store->m_gui_pages.size(), 3);
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_gui_pages.size(), captions.size());
}

// -- Building and writing --

void Tst_Gui_Form::last_page_beyond_count()
{
    // Index 2 is one past the end of two pages. The form falls back to tab 0 and corrects the
    // stored index, without counting that as a change by the user.
    m_w->load({page_record("Eins"), page_record("Zwei")}, 2);
    QCOMPARE(m_w->tabs()->currentIndex(), 0);
    QCOMPARE(g_project_store->m_project.m_last_page_gui, 0);
    QCOMPARE(m_w->form->is_modified(), false);
    // Index 1 is the last valid one and must be taken as it is, which guards the limit from the
    // other side.
    m_w->load({page_record("Eins"), page_record("Zwei")}, 1);
    QCOMPARE(m_w->tabs()->currentIndex(), 1);
    QCOMPARE(g_project_store->m_project.m_last_page_gui, 1);
}

void Tst_Gui_Form::write_offline_keeps_marks()
{
    three_pages();
    // Changes the record directly, as a dialog would, and therefore has to set the page's mark by
    // hand; the form's state follows from it.
    m_w->page(1)->m_page.m_str_caption = "Geändert";
    m_w->page(1)->set_modified(true);
    QVERIFY(m_w->form->is_modified());
    // Play on, but no connection: nothing is sent, the marks stay.
    m_w->env.m_play = true;
    // Drops ids recorded up to here, so that the check below covers this writing alone.
    m_w->env.sent.clear();
    m_w->form->sync_pages(true);
    QVERIFY(m_w->form->is_modified());
    QVERIFY(m_w->page(1)->is_modified());
    QVERIFY(m_w->env.sent.isEmpty());
    // The project in memory is still brought up to date; the marks stay because the connected side
    // has not received the change.
    QCOMPARE(g_project_store->m_gui_pages[1].m_str_caption, QByteArray("Geändert"));
}

void Tst_Gui_Form::tab_drag_marks_modified()
{
    three_pages();
    // moveTab() reports the move as a drag with the mouse does. "Eins" goes from 0 to 2, giving
    // Zwei, Drei, Eins, and the writing must follow that order.
    m_w->tabs()->tabBar()->moveTab(0, 2);
    QVERIFY(m_w->form->is_modified());
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_gui_pages[2].m_str_caption, QByteArray("Eins"));
}

// -- Arranging --

void Tst_Gui_Form::arrange_data()
{
    // selected are the guids to select, and current is the control the others are fitted to; an
    // empty one means none is set. Controls not selected must keep their rectangle.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QByteArray>>("selected");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QList<QRect>>("expected"); // {inner}, {a}, {b}
    const QRect inner(10, 20, 100, 50), a(600, 40, 80, 30), b(700, 90, 120, 60);
    // Centred in the popup, not on the page: (400 - 100) / 2 = 150. On the page's 1000 pixels it
    // would be 450.
    QTest::newRow("centre one in its popup") << "center_hor" << QList<QByteArray>{"{inner}"} << QByteArray()
                                             << QList<QRect>{QRect(150, 20, 100, 50), a, b};
    // Uses the visible height of 500, not the working area's 600: (500 - 30) / 2 = 235. The
    // horizontal position stays.
    QTest::newRow("centre one on the page, vertically")
        << "center_ver" << QList<QByteArray>{"{a}"} << QByteArray() << QList<QRect>{inner, QRect(600, 235, 80, 30), b};
    // The pair spans 600..819 (220 wide): it moves by 500 - 110 - 600.
    QTest::newRow("centre a group") << "center_hor" << QList<QByteArray>{"{a}", "{b}"} << QByteArray()
                                    << QList<QRect>{inner, QRect(390, 40, 80, 30), QRect(490, 90, 120, 60)};
    // The current control sets the size and stays as it is; "{a}" takes 120 x 60 but keeps its own
    // corner.
    QTest::newRow("same size to the current") << "same_size" << QList<QByteArray>{"{a}", "{b}"} << QByteArray("{b}")
                                              << QList<QRect>{inner, QRect(600, 40, 120, 60), b};
    // With no current control the first of the selection is the model, so here "{b}" shrinks to 80
    // x 30.
    QTest::newRow("same size to the first") << "same_size" << QList<QByteArray>{"{a}", "{b}"} << QByteArray()
                                            << QList<QRect>{inner, a, QRect(700, 90, 80, 30)};
    QTest::newRow("same left to the current") << "same_left" << QList<QByteArray>{"{a}", "{b}"}
                                              << QByteArray("{b}")
                                              << QList<QRect>{inner, QRect(700, 40, 80, 30), b};
    // The lower edge of "{a}" is 40 + 30 = 70. "{b}" is 60 high and so moves up to y = 10, keeping
    // its size.
    QTest::newRow("same bottom") << "same_bottom" << QList<QByteArray>{"{a}", "{b}"} << QByteArray()
                                 << QList<QRect>{inner, a, QRect(700, 10, 120, 60)};
    QTest::newRow("nothing selected") << "center_hor" << QList<QByteArray>() << QByteArray()
                                      << QList<QRect>{inner, a, b};
}

void Tst_Gui_Form::arrange()
{
    QFETCH(QString, command);
    QFETCH(QList<QByteArray>, selected);
    QFETCH(QByteArray, current);
    QFETCH(QList<QRect>, expected);
    CZT_Gui_Control_Container *page = arrange_page();
    QVERIFY(page);
    // The commands take no page argument; they act on the page with the focus. Checking it here
    // separates a focus problem from wrong arithmetic.
    QCOMPARE(m_w->form->focused_page(), page);
    for (const QByteArray &g : selected)
        control(page, g)->set_selected(true);
    // Assigned after the selecting, so that the row's current control, or none, holds whatever
    // set_selected() leaves behind.
    page->m_current_control = current.isEmpty() ? nullptr : control(page, current);
    CZT_Gui_Main_Form *f = m_w->form;
    // Maps the row's command to a method of the form. The names in arrange_data() must match a
    // key, as value() returns a null pointer for others and the call below does not check it.
    const QMap<QString, void (CZT_Gui_Main_Form::*)()> commands{
        {"center_hor", &CZT_Gui_Main_Form::arrange_center_hor},
        {"center_ver", &CZT_Gui_Main_Form::arrange_center_ver},
        {"same_size", &CZT_Gui_Main_Form::arrange_same_size},
        {"same_left", &CZT_Gui_Main_Form::arrange_same_left},
        {"same_bottom", &CZT_Gui_Main_Form::arrange_same_bottom}};
    (f->*commands.value(command))();
    // The same order as the rectangles in expected; both lists are read with one index.
    const QList<QByteArray> guids{"{inner}", "{a}", "{b}"};
    for (int i = 0; i < guids.size(); ++i) {
        CZT_Gui_Control *c = control(page, guids[i]);
        // The widget and its record have to move together: the widget is what is seen, the record
        // holds the position as data. A command that sets just one of them fails here.
        QCOMPARE(c->geometry(), expected[i]);
        const ZT_GUI_Control &r = c->m_record;
        QCOMPARE(QRect(r.m_x, r.m_y, r.m_width, r.m_height), expected[i]);
    }
    // Moved controls are a change of the page.
    QCOMPARE(page->is_modified(), !selected.isEmpty());
    QCOMPARE(f->is_modified(), !selected.isEmpty());
}

// Guards against drift. After the first centring the pair starts at 390 and is 220 wide, so the
// second shift is 500 - 110 - 390 = 0.
void Tst_Gui_Form::centre_twice_stays()
{
    CZT_Gui_Control_Container *page = arrange_page();
    QVERIFY(page);
    control(page, "{a}")->set_selected(true);
    control(page, "{b}")->set_selected(true);
    m_w->form->arrange_center_hor();
    const QRect a = control(page, "{a}")->geometry(), b = control(page, "{b}")->geometry();
    m_w->form->arrange_center_hor();
    QCOMPARE(control(page, "{a}")->geometry(), a);
    QCOMPARE(control(page, "{b}")->geometry(), b);
}

// -- The page tree --

void Tst_Gui_Form::tree_moves_data()
{
    // now is the index of the moved page, which stays the open one. At either end, or with a
    // single page, order and index are unchanged.
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("now");
    const QStringList three{"Eins", "Zwei", "Drei"};
    QTest::newRow("up at first") << 3 << 0 << "toolButton_Auf" << three << 0;
    QTest::newRow("down at last") << 3 << 2 << "toolButton_Ab" << three << 2;
    QTest::newRow("up with one page") << 1 << 0 << "toolButton_Auf" << QStringList{"Eins"} << 0;
    QTest::newRow("down with one page") << 1 << 0 << "toolButton_Ab" << QStringList{"Eins"} << 0;
    QTest::newRow("up") << 3 << 1 << "toolButton_Auf" << QStringList{"Zwei", "Eins", "Drei"} << 0;
    QTest::newRow("down") << 3 << 1 << "toolButton_Ab" << QStringList{"Eins", "Drei", "Zwei"} << 2;
}

void Tst_Gui_Form::tree_moves()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(QString, button);
    QFETCH(QStringList, order);
    QFETCH(int, now);
    if (pages == 1)
        m_w->load({page_record("Eins")});
    else
        three_pages(current);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // Brings the tree's selection in line with the open tab before the button is pressed. The form
    // must be shown by then, since the tree selects nothing for a hidden one.
    m_w->tree->rebuild_tree();
    m_w->tree->findChild<QToolButton *>(button)->click();
    QCOMPARE(m_w->captions(), order);
    QCOMPARE(m_w->tabs()->currentIndex(), now);
    // A press that moves nothing must not mark the project as changed; the rows where now equals
    // current check that.
    const bool moved = current != now;
    QCOMPARE(m_w->form->is_modified(), moved);
    QTreeWidget *tree = m_w->tree->tree();
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows << tree->topLevelItem(i)->text(0);
    QCOMPARE(rows, order);
    QVERIFY(tree->topLevelItem(now)->isSelected());
    // The second page is the vertical one, in the tab and in the tree.
    const int zwei = order.indexOf(QStringLiteral("Zwei"));
    if (zwei >= 0) {
        const QPixmap ver = QIcon(QStringLiteral(":/images/icons/page_ver.png")).pixmap(24, 24);
        QCOMPARE(tree->topLevelItem(zwei)->icon(0).pixmap(24, 24).toImage(), ver.toImage());
        QCOMPARE(m_w->tabs()->tabIcon(zwei).pixmap(24, 24).toImage(), ver.toImage());
    }
    // The tree moves the form's tabs; the project takes over the new order with the writing.
    if (moved) {
        m_w->form->sync_pages(true);
        QCOMPARE(QString::fromUtf8(g_project_store->m_gui_pages[now].m_str_caption), order[now]);
    }
}

void Tst_Gui_Form::tree_click_keeps_row()
{
    three_pages();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QTreeWidget *tree = m_w->tree->tree();
    QTreeWidgetItem *row = tree->topLevelItem(2);
    const int rebuilds = m_w->env.page_tree_rebuilds;
    // Item views receive mouse events on their viewport, and visualItemRect() gives coordinates of
    // the viewport, so the click has to go there and not to the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
    QCOMPARE(m_w->tabs()->currentIndex(), 2);
    // The same item, not a rebuilt one, stays selected.
    QCOMPARE(tree->topLevelItem(2), row);
    QVERIFY(row->isSelected());
    // One rebuild is asked for, yet the item is the same pointer as before: a rebuild with
    // unchanged pages must keep its rows. Otherwise the row would vanish in the middle of the
    // click on it.
    QCOMPARE(m_w->env.page_tree_rebuilds, rebuilds + 1);
    QCOMPARE(m_w->env.navigator_pages.last(), QStringLiteral("{page-Drei}"));
    QCOMPARE(g_project_store->m_project.m_last_page_gui, 2);
    // Selecting by guid from outside moves the tree's current row as well.
    m_w->tree->select_page_by_guid(QStringLiteral("{page-Eins}"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
}

// Checks first that a shown form gives one selected row, so that the empty selection after hide()
// comes from the hiding. The three rows stay listed.
void Tst_Gui_Form::tree_hidden_form_selects_nothing()
{
    three_pages();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->tree->rebuild_tree();
    QCOMPARE(m_w->tree->tree()->selectedItems().size(), 1);
    m_w->form->hide();
    m_w->tree->rebuild_tree();
    QCOMPARE(m_w->tree->tree()->topLevelItemCount(), 3);
    QVERIFY(m_w->tree->tree()->selectedItems().isEmpty());
    QVERIFY(m_w->tree->tree()->isColumnHidden(1));
}

// -- The page dialog --

std::unique_ptr<CZT_Dlg_Gui_Page_Properties> Tst_Gui_Form::dialog(ZT_GUI_Page record)
{
    m_w->load({record});
    return std::make_unique<CZT_Dlg_Gui_Page_Properties>(m_w->page(0));
}

void Tst_Gui_Form::proportional_sizes()
{
    auto d = dialog(page_record("Seite"));
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width")->value(), 1024);
    // A real click takes the present sizes, 1024 x 576, as the ratio to keep.
    child<QCheckBox>(d.get(), "m_checkBox_proportional")->click();
    child<QSpinBox>(d.get(), "m_spinBox_width")->setValue(1025);
    // 1025 * 576 / 1024 is 576.56, rounded to 577. Turning 577 back would give 1025.8, so a
    // handler that answered the partner's change would push the width on to 1026.
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_height")->value(), 577);
    // The height's handler did not turn the width back.
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width")->value(), 1025);
    // Off and on again: the current sizes are the new ratio (1025 x 577).
    child<QCheckBox>(d.get(), "m_checkBox_proportional")->click();
    // The box is off, so the height may change alone. Clicking it on again takes 1025 x 600 as the
    // ratio, and a width of 2050 then gives 1200.
    child<QSpinBox>(d.get(), "m_spinBox_height")->setValue(600);
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width")->value(), 1025);
    child<QCheckBox>(d.get(), "m_checkBox_proportional")->click();
    child<QSpinBox>(d.get(), "m_spinBox_width")->setValue(2050);
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_height")->value(), 1200);
    // The working area keeps its own ratio.
    child<QSpinBox>(d.get(), "m_spinBox_height_virt")->setValue(1152);
    // 2048 x 1152 is 16:9. By the visible size's present ratio of 2050 x 1200 it would be 1968, so
    // the two pairs do not share a reference.
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width_virt")->value(), 2048);
}

void Tst_Gui_Form::reference_zero_keeps_partner()
{
    ZT_GUI_Page p = page_record("Null");
    // A stored width of 0 lies below the spin box's minimum; the box shows 128 while the record's
    // 0 stays the reference.
    p.m_width = 0;
    auto d = dialog(p);
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width")->value(), 128);
    // Not clicked: the references stay the record's.
    child<QCheckBox>(d.get(), "m_checkBox_proportional")->setChecked(true);
    child<QSpinBox>(d.get(), "m_spinBox_width")->setValue(300);
    // The height would be 300 * 576 / 0. With a reference of 0 there is no ratio, and the partner
    // keeps its 576.
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_height")->value(), 576);
    child<QSpinBox>(d.get(), "m_spinBox_height")->setValue(400);
    // The width's reference of 0 gives 0, shown at the limit.
    QCOMPARE(child<QSpinBox>(d.get(), "m_spinBox_width")->value(), 128);
}

// A working area smaller than the visible page is raised on OK: 500 x 500 becomes 1024 x 576,
// width and height each. The new name reaches the tab without a reload.
void Tst_Gui_Form::working_area_raised()
{
    auto d = dialog(page_record("Seite"));
    child<QSpinBox>(d.get(), "m_spinBox_width_virt")->setValue(500);
    child<QSpinBox>(d.get(), "m_spinBox_height_virt")->setValue(500);
    child<QLineEdit>(d.get(), "m_lineEdit_page_name")->setText(QStringLiteral("Küche"));
    child<QPushButton>(d.get(), "m_pushButton_Ok")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    const ZT_GUI_Page &p = m_w->page(0)->m_page;
    QCOMPARE(QSize(p.m_width_virt, p.m_height_virt), QSize(1024, 576));
    QCOMPARE(p.m_str_caption, QByteArray("Küche"));
    QCOMPARE(m_w->tabs()->tabText(0), QStringLiteral("Küche"));
    QVERIFY(m_w->page(0)->is_modified());
    QVERIFY(m_w->form->is_modified());
}

void Tst_Gui_Form::alignment_data()
{
    // hor and ver are combo indices with 1 as the centre; align is the stored sum, which matches
    // Qt's alignment flags: right 0x02 with bottom 0x40 is 66, left 0x01 with top 0x20 is 0x21,
    // and the two centres 0x04 and 0x80 are 0x84.
    QTest::addColumn<int>("hor");
    QTest::addColumn<int>("ver");
    QTest::addColumn<int>("align");
    QTest::newRow("Rechts, Unten") << 2 << 2 << 66;
    QTest::newRow("Links, Oben") << 0 << 0 << 0x21;
    QTest::newRow("Zentriert, Zentriert") << 1 << 1 << 0x84;
}

void Tst_Gui_Form::alignment()
{
    QFETCH(int, hor);
    QFETCH(int, ver);
    QFETCH(int, align);
    auto d = dialog(page_record("Seite"));
    child<QComboBox>(d.get(), "m_comboBox_Align_Hor")->setCurrentIndex(hor);
    child<QComboBox>(d.get(), "m_comboBox_Align_Ver")->setCurrentIndex(ver);
    child<QPushButton>(d.get(), "m_pushButton_Apply")->click();
    QCOMPARE(m_w->page(0)->m_page.m_align, align);
    // Read back into a fresh dialog.
    CZT_Dlg_Gui_Page_Properties again(m_w->page(0));
    QCOMPARE(child<QComboBox>(&again, "m_comboBox_Align_Hor")->currentIndex(), hor);
    QCOMPARE(child<QComboBox>(&again, "m_comboBox_Align_Ver")->currentIndex(), ver);
}

void Tst_Gui_Form::align_zero_keeps_combos()
{
    auto d = dialog(page_record("Seite"));
    child<QComboBox>(d.get(), "m_comboBox_Align_Hor")->setCurrentIndex(2);
    child<QComboBox>(d.get(), "m_comboBox_Align_Ver")->setCurrentIndex(1);
    // 0 contains no flag for either direction, so there is no index to show. The combos must stay
    // at 2 and 1 instead of jumping to the first entry.
    m_w->page(0)->m_page.m_align = 0;
    d->sync_page(false);
    QCOMPARE(child<QComboBox>(d.get(), "m_comboBox_Align_Hor")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(d.get(), "m_comboBox_Align_Ver")->currentIndex(), 1);
}

void Tst_Gui_Form::colour_kept_after_cancel()
{
    auto d = dialog(page_record("Seite"));
    // Returns false for a dialog of another kind, leaving it unanswered by this handler. The
    // colour is set before accept(), since the page dialog reads it once the colour dialog has
    // closed.
    m_boxes->dialog_handler = [](QWidget *w) {
        auto *c = qobject_cast<QColorDialog *>(w);
        if (!c)
            return false;
        c->setCurrentColor(QColor(0x12, 0x34, 0x56));
        c->accept();
        return true;
    };
    d->show();
    child<QToolButton>(d.get(), "toolButton_sel_bg_color")->click();
    // The choice goes to the page at once, as alpha, red, green and blue in hex with ff for
    // opaque. That is why Cancel below does not take it back, and why the page counts as changed.
    QCOMPARE(m_w->page(0)->m_page.m_str_bg_color, QByteArray("ff123456"));
    QCOMPARE(child<QLabel>(d.get(), "m_label_bg_color")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    child<QPushButton>(d.get(), "m_pushButton_Cancel")->click();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(m_w->page(0)->m_page.m_str_bg_color, QByteArray("ff123456"));
    QVERIFY(m_w->page(0)->is_modified());
}

void Tst_Gui_Form::users_data()
{
    // Names are stored one after the other, each closed by a semicolon. checked is what the boxes
    // must show at opening, toggle the indices clicked afterwards.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<bool>>("checked");   // Anna, anna, Bernd, "Ca;rl"
    QTest::addColumn<QList<int>>("toggle");     // boxes clicked before OK
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("two names") << QByteArray("Anna;Bernd;") << QList<bool>{true, false, true, false} << QList<int>()
                               << QByteArray("Anna;Bernd;");
    // Names match with their exact case, so "ANNA" belongs to no user and no box is checked. OK
    // writes the list anew from the boxes, and the unknown name drops out.
    QTest::newRow("exact case") << QByteArray("ANNA;") << QList<bool>{false, false, false, false} << QList<int>()
                                << QByteArray();
    QTest::newRow("none checked") << QByteArray("Anna;Bernd;") << QList<bool>{true, false, true, false}
                                  << QList<int>{0, 2} << QByteArray();
    QTest::newRow("check one") << QByteArray() << QList<bool>{false, false, false, false} << QList<int>{1}
                               << QByteArray("anna;");
    // The semicolon inside the name would split it into "Ca" and "rl", so it cannot be stored. Its
    // box is disabled, and the click on index 3 has no effect.
    QTest::newRow("; in a name") << QByteArray("Ca;rl;") << QList<bool>{false, false, false, false}
                                 << QList<int>{3} << QByteArray();
}

void Tst_Gui_Form::users()
{
    QFETCH(QByteArray, stored);
    QFETCH(QList<bool>, checked);
    QFETCH(QList<int>, toggle);
    QFETCH(QByteArray, result);
    // The order here fixes the box indices used by checked and toggle, with "Ca;rl" at 3.
    for (const char *n : {"Anna", "anna", "Bernd", "Ca;rl"})
        g_project_store->m_settings_users.m_list_user.append(ZT_Settings_Users::make_user(n));
    ZT_GUI_Page p = page_record("Seite");
    p.m_str_users = stored;
    auto d = dialog(p);
    QList<bool> seen;
    bool disabled_tip = false;
    bool untitled = false;
    // Runs during the click on the users button below, so the variables caught by reference are
    // filled when that click returns. The boxes are read before toggling, as otherwise seen would
    // hold the new state.
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *u = qobject_cast<CZT_Dlg_Gui_Page_Properties_User *>(w);
        if (!u)
            return false;
        for (QCheckBox *c : u->check_boxes())
            seen << c->isChecked();
        disabled_tip = !u->check_boxes()[3]->isEnabled() && !u->check_boxes()[3]->toolTip().isEmpty();
        untitled = u->windowTitle().isEmpty();
        for (int i : toggle)
            u->check_boxes()[i]->click();
        // findChild() without a name returns the first push button it meets, so this depends on
        // which button the user dialog has first.
        u->findChild<QPushButton *>()->click();
        return true;
    };
    d->show();
    child<QPushButton>(d.get(), "m_pushButton_users")->click();
    QCOMPARE(seen, checked);
    QVERIFY(disabled_tip);
    // The user dialog carries no window title of its own.
    QVERIFY(untitled);
    QCOMPARE(m_w->page(0)->m_page.m_str_users, result);
    // A changed choice is a change of the page, even if the dialog is cancelled.
    QCOMPARE(m_w->page(0)->is_modified(), result != stored);
}

void Tst_Gui_Form::no_users_notice()
{
    // No user has been added to the project, so the button leads to a notice in place of the user
    // dialog. Had that dialog opened, no notice text would have been recorded.
    auto d = dialog(page_record("Seite"));
    d->show();
    child<QPushButton>(d.get(), "m_pushButton_users")->click();
    QCOMPARE(m_boxes->texts, QStringList{"Keine Benutzer angelegt. Sie können neue Benutzer in der "
                                         "Steuerungskonfiguration - Allgemein anlegen."});
    QCOMPARE(m_boxes->titles, QStringList{"tarnovalis"});
}

void Tst_Gui_Form::canvas_runs_page_dialog()
{
    three_pages();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // The picture library is answered by the test host with this name; the real one does not open.
    m_w->env.library_answer = QStringLiteral("garten.png");
    m_boxes->menu_choices << "Eigenschaften";
    // Works the page dialog while the right click further down is still running, since the dialog
    // is run modally from the page's menu. OK comes last, after the picture and the name are set.
    m_boxes->dialog_handler = [](QWidget *w) {
        auto *d = qobject_cast<CZT_Dlg_Gui_Page_Properties *>(w);
        if (!d)
            return false;
        child<QToolButton>(d, "toolButton_select_image")->click();
        child<QLineEdit>(d, "m_lineEdit_page_name")->setText(QStringLiteral("Garten"));
        child<QPushButton>(d, "m_pushButton_Ok")->click();
        return true;
    };
    const int rebuilds = m_w->env.page_tree_rebuilds;
    CZT_Gui_Control_Container *page = m_w->page(0);
    // Point (5, 5) lies on the bare page, which has no controls, so the page's own menu opens and
    // not that of a control.
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(5, 5));
    // The call went through the host's run_page_properties(), once and with this page; the host
    // records it before running the real dialog.
    QCOMPARE(m_w->env.page_dialogs, QList<CZT_Gui_Control_Container *>{page});
    QCOMPARE(m_w->env.library_runs, (QList<QPair<bool, QString>>{qMakePair(false, QString())}));
    QCOMPARE(page->m_page.m_str_image_bg, QByteArray("garten.png"));
    QCOMPARE(m_w->tabs()->tabText(0), QStringLiteral("Garten"));
    QVERIFY(m_w->env.page_tree_rebuilds > rebuilds);
    // The host passes the rebuild on to the real tree, so the new name must be readable in its row
    // as well as on the tab.
    QCOMPARE(m_w->tree->tree()->topLevelItem(0)->text(0), QStringLiteral("Garten"));
    QVERIFY(m_w->form->is_modified());
}

void Tst_Gui_Form::target_menu_icons()
{
    m_w->load({page_record("Quer"), page_record("Hoch", 1)});
    // One horizontal and one vertical page, so that entries for both kinds occur. The guid passed
    // belongs to the second page.
    const QList<ZT_Page_Target_Entry> entries =
        page_target_entries(m_w->form->pages(), QStringLiteral("{page-Hoch}"));
    QVERIFY(entries.size() >= 4);
    for (const ZT_Page_Target_Entry &e : entries) {
        if (e.place == ZT_Page_Target_Entry::Submenu_Separator)
            continue;
        if (e.icon.isEmpty())
            continue;
        // A wrong resource path gives a null pixmap without an error, and the menu would merely
        // show a gap; the failing path is printed instead.
        QVERIFY2(!QPixmap(e.icon).isNull(), qPrintable(e.icon));
    }
    int with_icon = 0;
    for (const ZT_Page_Target_Entry &e : entries)
        with_icon += e.icon.isEmpty() ? 0 : 1;
    // The loop above skips entries without an icon and would pass if there were none; this count
    // rules that out.
    QVERIFY(with_icon >= 4);
}

void Tst_Gui_Form::help_of_selected_control()
{
    three_pages();
    // A hidden form declines the request and opens nothing. Once shown, with no control selected,
    // it answers with the general start page.
    QVERIFY(!m_w->form->show_help());
    QVERIFY(m_w->env.help_pages.isEmpty());
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(m_w->form->show_help());
    QCOMPARE(m_w->env.help_pages, QStringList{"data_html/zt_forgel/zt-quickstart.html"});
}

void Tst_Gui_Form::catalogue_complete()
{
    // Gathers the texts of the forms and of the tr() calls into a set of key pairs, so a text used
    // in several places is checked once per language.
    QSet<tt::Catalogue_Key> texts;
    for (const char *f : {"editor/zt_gui_main_form.ui", "editor/zt_dlg_gui_select_page.ui",
                          "editor/zt_dlg_gui_page_properties.ui"})
        texts += tt::form_texts(tt::source_path(QLatin1String(f)));
    for (const char *f : {"editor/zt_gui_main_form.cpp", "editor/zt_dlg_gui_select_page.cpp",
                          "editor/zt_dlg_gui_page_properties.cpp"})
        texts += tt::class_tr_texts(tt::source_path(QLatin1String(f)));
    // Guards against a scan that finds little or nothing, for example after a change of paths; the
    // loops below would then pass without checking much.
    QVERIFY(texts.size() > 40);
    for (const char *lang : {"de", "en", "ru"}) {
        QString language;
        const auto cat = tt::read_catalogue(
            tt::source_path(QStringLiteral("editor/translations/editor_gui_form_%1.ts").arg(QLatin1String(lang))),
            &language);
        // The catalogue must also name its own language, so that a file copied from another
        // language under a new name is caught.
        QCOMPARE(language, QString::fromLatin1(lang));
        for (const tt::Catalogue_Key &k : texts)
            QVERIFY2(!cat.value(k).isEmpty(), qPrintable(QStringLiteral("%1: %2 / %3").arg(lang, k.first, k.second)));
    }
}

// -- Pictures --

void Tst_Gui_Form::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Gui_Form::shots()
{
    QFETCH(QString, lang);
    // A form made under the language.
    m_w.reset();
    m_w.reset(new Form_Test_Window(lang));
    m_w->resize(1000, 600);
    ZT_GUI_Page p = page_record("Wohnzimmer");
    p.m_str_bg_color = "ff28323c";
    p.m_list_control << control_record(17, "{f}", p.m_str_guid, QRect(40, 40, 300, 160));
    m_w->load({p, page_record("Smartphone", 1), page_record("Keller")});
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->tree->rebuild_tree();
    QVERIFY(ot::screenshot(m_w.get(), QStringLiteral("gui_form/form_") + lang));
    // Added before the page dialog is made, so the project has users while its pictures are taken.
    for (const char *n : {"Anna", "Bernd"})
        g_project_store->m_settings_users.m_list_user.append(ZT_Settings_Users::make_user(n));
    CZT_Dlg_Gui_Page_Properties d(m_w->page(0));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(ot::screenshot(&d, QStringLiteral("gui_form/page_dialog_") + lang));
    // A child of d on the stack. It is declared after d and so destroyed before it, which keeps d
    // from deleting it a second time.
    CZT_Dlg_Gui_Page_Properties_User u(&d);
    // Fills the dialog directly, without going through the users button, which would open it
    // modally and hold up the picture.
    u.build_user_list("Anna;", {"Anna", "Bernd"});
    u.show();
    QVERIFY(QTest::qWaitForWindowExposed(&u));
    QVERIFY(ot::screenshot(&u, QStringLiteral("gui_form/user_dialog_") + lang));
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output is included below; without it the
// meta-object, and with it the list of test slots, would be missing at linking.
TARNO_TEST_MAIN(Tst_Gui_Form)
#include "tst_gui_form.moc"

// The search dock in the workbench window on a project with two logic
// pages, one visualisation page, two clocks and scenes with a scene-number
// address: address and connection searches, clicks on every row kind,
// drops from the address dock, the three checks and the window's slots;
// screenshots of every row kind in German, English and Russian under
// test-shots/diagnostics_search/.
#include <QtTest>

#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "diagnostics/zt_search_host.h"
#include "diagnostics/zt_search_outputs.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "store/zt_project_store.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "workbench/project_test_host.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

namespace {

using Search = CZT_Dlg_Dock_Bottom_Search;

// Fixed ids, so that tests can look up blocks, controls and rows by them. The second last digit
// tells the kind: a for pages, b for blocks, c for controls, e for clocks and f for scenes. k_g1
// is the visualisation page although it continues the a series.
const QByteArray k_l1 = "{00000000-0000-4000-8000-0000000000a1}";
const QByteArray k_l2 = "{00000000-0000-4000-8000-0000000000a2}";
const QByteArray k_g1 = "{00000000-0000-4000-8000-0000000000a3}";
const QByteArray k_b1 = "{00000000-0000-4000-8000-0000000000b1}";
const QByteArray k_b2 = "{00000000-0000-4000-8000-0000000000b2}";
const QByteArray k_b3 = "{00000000-0000-4000-8000-0000000000b3}";
const QByteArray k_b4 = "{00000000-0000-4000-8000-0000000000b4}";
const QByteArray k_c1 = "{00000000-0000-4000-8000-0000000000c1}";
const QByteArray k_c2 = "{00000000-0000-4000-8000-0000000000c2}";
const QByteArray k_clock_flur = "{00000000-0000-4000-8000-0000000000e1}";
const QByteArray k_clock_wohnen = "{00000000-0000-4000-8000-0000000000e2}";
const QByteArray k_scene_morgen = "{00000000-0000-4000-8000-0000000000f1}";
const QByteArray k_scene_abend = "{00000000-0000-4000-8000-0000000000f2}";
// A connection is found by this name in a pin's comment. The fixture gives both of its pins the
// address 9/9/9 as well, which must neither be reported as invalid nor appear in the connection
// rows.
const QByteArray k_connection = "_@ac_Verbindung1";

// The name goes into the pin's comment, which is what the connection search matches; without one
// the pin has just an address.
ZT_LOGIC_Control::_io pin(const ZT_Addr &a, const QByteArray &name = QByteArray())
{
    ZT_LOGIC_Control::_io p;
    p.io.set_address(a);
    p.io.m_str_comment = name;
    return p;
}

// The page must be the id of the page whose list takes the block, since the block records its
// parent separately from the list it is in. The positions in the two pin lists become the index
// column of the result rows.
ZT_LOGIC_Control block(int type, const QByteArray &guid, const QByteArray &page, const QByteArray &name, int x,
                       int y, const QVector<ZT_LOGIC_Control::_io> &in, const QVector<ZT_LOGIC_Control::_io> &out)
{
    ZT_LOGIC_Control b;
    b.m_typ = type;
    b.m_str_guid = guid;
    b.m_str_guid_parent_page = page;
    b.m_str_name = name;
    b.m_x = x;
    b.m_y = y;
    b.m_list_io_input = in;
    b.m_list_io_output = out;
    return b;
}

// An output list with the address at one place.
QVector<ZT_LOGIC_Control::_io> outputs_with(int count, int at, const ZT_Addr &a)
{
    // The other outputs stay without an address. outputs_with(4, 3, a) leaves 0 to 2 empty and
    // puts a at 3; at has to be below count.
    QVector<ZT_LOGIC_Control::_io> out(count);
    out[at] = pin(a);
    return out;
}

// The links keep their positions, blanks included, because a row shows the position: {a123,
// ZT_Addr(), a123, a129} gives rows 0 and 2 for 1/2/3 and row 3 for 1/2/9. The parent page is
// fixed to k_g1, the fixture's one visualisation page.
ZT_GUI_Control control(int type, const QByteArray &guid, const QByteArray &name, int x, int y,
                       const QList<ZT_Addr> &links)
{
    ZT_GUI_Control c;
    c.m_typ = type;
    c.m_str_guid = guid;
    c.m_str_guid_parent_page = k_g1;
    c.m_str_name = name;
    c.m_x = x;
    c.m_y = y;
    c.m_width = 120;
    c.m_height = 40;
    for (const ZT_Addr &a : links) {
        ZT_GUI_Control::_addr l;
        l.m_addr = a;
        c.m_list_addr.append(l);
    }
    return c;
}

void add_address(ZT_Project_Store &s, int hg, int mg, int ug, const QByteArray &name)
{
    // The main and middle group go in before the sub group that hangs below them. Adding or
    // updating lets 1/2/3 and 1/2/9 go through here one after the other and share their groups.
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(hg, "HG " + QByteArray::number(hg)));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(hg, mg, "MG " + QByteArray::number(mg)));
    s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(hg, mg, ug, name, 1));
}

// The fixture: 1/2/3 used by both logic pages, a control, a clock and the
// scenes; 2/2/2 written by three blocks and two exempt feedback outputs;
// 1/1/1, 7/7/1, 7/7/2 and 9/9/9 (a connection) not in the address tree.
bool write_search_project(const QString &path)
{
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    // The path is new, so the tables have to be created before save() at the end can fill them.
    s.create_tables();
    s.m_project.m_str_name = "Suche";
    add_address(s, 1, 2, 3, "Licht Wohnen");
    add_address(s, 1, 2, 9, "Licht Mithören");
    add_address(s, 2, 2, 2, "Zentral Aus");
    add_address(s, 5, 5, 5, "Flur");
    add_address(s, 6, 6, 6, "Status");
    // Needs 1/2/3 in the tree already, as the found entry is used without a check. It makes 1/2/9
    // a listening address of 1/2/3, so the tests can show that a search for one does not return
    // uses of the other.
    s.m_addr_tree.find_addr_db(1, 2, 3)->add_listen_address(ZT_Addr(1, 2, 9));

    const ZT_Addr a123(1, 2, 3), a129(1, 2, 9), a222(2, 2, 2), a666(6, 6, 6), a999(9, 9, 9);
    ZT_LOGIC_Page l1;
    l1.m_str_guid = k_l1;
    l1.m_str_caption = "Erdgeschoss";
    // The order of pages and blocks is the order of the result rows, and for shared outputs it
    // decides which block is the earlier one. "Und Wohnen" has 2/2/2, the connection and 1/2/3 at
    // outputs 0, 1 and 2; "Oder Status" writes 6/6/6 twice from one block.
    l1.m_list_control << block(923, "{d1}", k_l1, "Dimmer Küche", 20, 20, {}, outputs_with(4, 3, a222))
                      << block(50, k_b1, k_l1, "Und Wohnen", 200, 20, {pin(a123), pin(a129)},
                               {pin(a222), pin(a999, k_connection), pin(a123)})
                      << block(51, k_b4, k_l1, "Oder Status", 400, 20, {pin(ZT_Addr(1, 1, 1))}, {pin(a666), pin(a666)});
    ZT_LOGIC_Page l2;
    l2.m_str_guid = k_l2;
    l2.m_str_caption = "Obergeschoss";
    // "Und Flur" is at y 1400, below what a window 900 high can show, so click_logic_row() can
    // tell whether the page scrolled. Its connection pin is an input, while the one in "Und
    // Wohnen" is an output.
    l2.m_list_control << block(50, k_b2, k_l2, "Und Flur", 40, 1400, {pin(a123), pin(a999, k_connection)}, {pin(a222)})
                      << block(53, k_b3, k_l2, "Inverter Bad", 300, 20, {}, {pin(a222)})
                      << block(920, "{r1}", k_l2, "Rollo Bad", 500, 20, {}, outputs_with(6, 4, a222))
                      << block(923, "{d2}", k_l2, "Dimmer Bad", 700, 20, {}, outputs_with(4, 3, a222));
    s.m_logic_pages << l1 << l2;

    ZT_GUI_Page g;
    g.m_str_guid = k_g1;
    g.m_str_caption = "Wohnen";
    // Blank links sit between the used ones, so an index counted over used links alone would come
    // out wrong. 7/7/1 and 7/7/2 have no entry in the address tree.
    g.m_list_control << control(109, k_c1, "Schalter Wohnen", 20, 20, {a123, ZT_Addr(), a123, a129})
                     << control(1, k_c2, "Wert Bad", 200, 20, {ZT_Addr(7, 7, 1), ZT_Addr(), ZT_Addr(7, 7, 2)});
    s.m_gui_pages << g;

    ZT_Settings_Clock::Clock flur;
    flur.m_str_name = "Uhr Flur";
    flur.m_str_guid = k_clock_flur;
    flur.m_addr_db_write = ZT_Addr(5, 5, 5);
    ZT_Settings_Clock::Clock wohnen;
    wohnen.m_str_name = "Uhr Wohnen";
    wohnen.m_str_guid = k_clock_wohnen;
    // The same address in both fields still makes one row for the clock. The scene "Abend" below,
    // with 1/2/3 in two of its fields, makes two.
    wohnen.m_addr_db_write = a123;
    wohnen.m_addr_db_lock = a123;
    s.m_settings_clock.m_list_clock << flur << wohnen;

    // This address belongs to the scene settings as a whole, so its row is "Szene global" and has
    // no id.
    s.m_settings_scene.m_addr_num = a123;
    ZT_Settings_Scene::Scene morgen;
    morgen.m_str_name = "Morgen";
    morgen.m_str_guid = k_scene_morgen;
    ZT_Settings_Scene::Item listen;
    listen.m_addr = a129;
    morgen.m_list_item << listen;
    ZT_Settings_Scene::Scene abend;
    abend.m_str_name = "Abend";
    abend.m_str_guid = k_scene_abend;
    abend.m_addr_bit_load = a123;
    abend.m_addr_bit_stop = a123;
    s.m_settings_scene.m_list_scene << morgen << abend;
    // The result goes back to initTestCase(), where a failed save ends the run before a window is
    // built on a half-written project.
    return s.save(false, true);
}

// The window with its boxes recorded.
class Search_Window : public CZT_Forgel_Main_Dev {
public:
    explicit Search_Window(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList notices;

protected:
    // Answers without opening a box, since a modal one would stop the test run. The answer is No
    // for any question.
    QMessageBox::StandardButton ask(const QString &, QMessageBox::StandardButtons) override
    {
        return QMessageBox::No;
    }
    // The checks report an empty result through here. Recording the text keeps the test from
    // blocking and lets a case compare wording and number of the messages.
    void notice(const QString &text) override { notices << text; }
};

// A host of the test's own over the window's editors, for a dock outside it.
class Shot_Host : public ZT_Search_Host {
public:
    // Keeps a plain pointer and owns nothing; the window has to outlive this host.
    explicit Shot_Host(CZT_Forgel_Main_Dev *w) : window(w) {}
    ZT_Project_Store *store() override { return g_project_store; }
    void set_modified(bool) override {}
    // Not playing, not connected, and sending reports failure: the dock in the pictures works from
    // the project alone.
    bool play() const override { return false; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    QList<CZT_Logic_Control_Container *> logic_pages() override { return window->logic_form()->containers(); }
    QList<CZT_Gui_Control_Container *> gui_pages() override { return gui_built_pages(window->pages()); }
    CZT_Forgel_Main_Dev *window;
};

// One row as "type|col0|...|col6".
QString row_text(const QTreeWidgetItem *item)
{
    // The item type leads the text because it tells the row kinds apart: 0 logic, 1 control, 2
    // clock, 3 scene. The hidden id column is included too.
    QStringList cols{QString::number(item->type())};
    for (int c = 0; c < Search::k_columns; ++c)
        cols << item->text(c);
    return cols.join(QLatin1Char('|'));
}

QStringList rows_of(const QTreeWidget *tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows << row_text(tree->topLevelItem(i));
    return rows;
}

QString g(const QByteArray &guid) { return QString::fromLatin1(guid); }

} // namespace

class Tst_Search : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void address_search();
    void address_search_edges_data();
    void address_search_edges();
    void connection_search_data();
    void connection_search();
    void click_logic_row();
    void click_control_row();
    void click_clock_and_scene_rows();
    void click_deleted_block_row();
    void drag_accepted_data();
    void drag_accepted();
    void drop_two_sub_groups();
    void invalid_logic_addresses();
    void invalid_control_addresses();
    void multiple_outputs();
    void search_button_and_find();
    void search_icon_from_working_folder();
    void shared_outputs_data();
    void shared_outputs();
    void shots_data();
    void shots();

private:
    // The entry belongs to the store's address tree, and init() reopens the project before each
    // case, so fetch it again rather than keep it. For 0/0/0 there is no entry, which
    // address_search_edges() uses on purpose.
    ZT_Addr_Db *entry(int hg, int mg, int ug) { return g_project_store->m_addr_tree.find_addr_db(hg, mg, ug); }
    CZT_Logic_Control *block_by_guid(const QByteArray &guid);
    CZT_Gui_Control *control_by_guid(const QByteArray &guid);
    QTreeWidget *tree() { return m_w->dock_search()->tree(); }
    QTreeWidgetItem *row_of(int type, const QString &guid);
    bool search_shown() const { return m_w->init_gui()->m_dock_bottom_search->isVisible(); }
    void hide_both();

    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Search_Window *m_w = nullptr;
    QString m_path;
};

void Tst_Search::initTestCase()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    // The settings are reset before the window is built, so that nothing saved earlier decides
    // which docks or views it starts with.
    reset_workbench_settings(m_host->working);
    m_path = m_host->working + QStringLiteral("Suche.ztp");
    QVERIFY(write_search_project(m_path));
    // A dialog that comes up while the window is being built is closed with result 0 instead of
    // waiting for input. The hook is taken away again right after, so it does not answer dialogs
    // in the cases.
    m_host->fill_dialog = [](QDialog *dlg) { dlg->done(0); };
    m_w = new Search_Window(m_host);
    m_host->fill_dialog = nullptr;
    // The height matters to click_logic_row(): the block at y 1400 must lie outside the visible
    // part of its page.
    m_w->resize(1280, 900);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void Tst_Search::cleanupTestCase()
{
    // In reverse order of creation: the window works with the host, and the host with files in the
    // folder that QTemporaryDir removes. Deleting null pointers does no harm if initTestCase()
    // stopped early.
    delete m_w;
    delete m_host;
    delete m_dir;
}

// Each case on the project as written.
void Tst_Search::init()
{
    // Cases delete blocks and add addresses. The flag is cleared first so that reopening does not
    // start from unsaved changes, and open() then brings back the project from the file.
    m_w->set_modified(false);
    QVERIFY(m_w->project().open(m_path));
    // Cleared after opening, so a message from the opening itself does not count towards a case.
    m_w->notices.clear();
    // Rows left by the case before would spoil those that expect an empty table, such as the
    // refused drops in drag_accepted().
    m_w->dock_search()->tree()->clear();
    hide_both();
}

void Tst_Search::hide_both()
{
    // Docks and buttons are reset separately because the cases check both: a search has to show
    // the dock and also check its button.
    m_w->init_gui()->m_dock_bottom_search->hide();
    m_w->init_gui()->m_dock_bottom_diag->hide();
    m_w->init_gui()->m_button_search->setChecked(false);
    m_w->init_gui()->m_button_diag->setChecked(false);
}

// Searches the pages as they are now, so a block deleted by the test is no longer found. Callers
// that use the result without a check name blocks still present at that point.
CZT_Logic_Control *Tst_Search::block_by_guid(const QByteArray &guid)
{
    for (CZT_Logic_Control_Container *page : m_w->logic_form()->containers())
        for (CZT_Logic_Control *b : page->blocks())
            if (b->record().m_str_guid == guid)
                return b;
    return nullptr;
}

CZT_Gui_Control *Tst_Search::control_by_guid(const QByteArray &guid)
{
    // Pages not shown yet get their controls here, as the searches build them.
    for (CZT_Gui_Control_Container *page : gui_built_pages(m_w->pages()))
        for (CZT_Gui_Control *c : page->m_list_controls)
            if (c->m_record.m_str_guid == guid)
                return c;
    return nullptr;
}

// The first row of that type with that id. Several rows may share an id, as the input and output
// of "Und Wohnen" do, and a click needs just one of them. An empty id finds the global scene row.
QTreeWidgetItem *Tst_Search::row_of(int type, const QString &guid)
{
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree()->topLevelItem(i);
        if (item->type() == type && item->text(Search::k_col_guid) == guid)
            return item;
    }
    return nullptr;
}

void Tst_Search::address_search()
{
    // Goes through the window's bottom docks, which also swap the docks and set the buttons.
    // Calling the search dock directly, as other cases do, is enough where only the rows matter.
    m_w->bottom_docks().search_address(entry(1, 2, 3));
    QVERIFY(search_shown());
    QVERIFY(!m_w->init_gui()->m_dock_bottom_diag->isVisible());
    QVERIFY(m_w->init_gui()->m_button_search->isChecked());
    QVERIFY(!m_w->init_gui()->m_button_diag->isChecked());
    // Type titles are taken from the block and the control themselves, so rewording a title does
    // not break the expected rows.
    const QString t50 = block_by_guid(k_b1)->type_title();
    const QString t109 = control_by_guid(k_c1)->type_title();
    // The rows follow logic pages, visualisation pages, clocks and scenes. Input 1 of "Und Wohnen"
    // and link 3 of the control hold 1/2/9 and must be absent, although 1/2/3 listens to it.
    const QStringList expected = {
        "0|Erdgeschoss|" + t50 + "|Und Wohnen|Eingang|0|" + g(k_b1) + "|1/2/3",
        "0|Erdgeschoss|" + t50 + "|Und Wohnen|Ausgang|2|" + g(k_b1) + "|1/2/3",
        "0|Obergeschoss|" + t50 + "|Und Flur|Eingang|0|" + g(k_b2) + "|1/2/3",
        "1|Wohnen|" + t109 + "|Schalter Wohnen||0|" + g(k_c1) + "|1/2/3",
        "1|Wohnen|" + t109 + "|Schalter Wohnen||2|" + g(k_c1) + "|1/2/3",
        "2|Uhr Wohnen||Uhr Wohnen|||" + g(k_clock_wohnen) + "|1/2/3",
        "3|Szene global||Szene global||||1/2/3",
        "3|Abend||Abend|||" + g(k_scene_abend) + "|1/2/3",
        "3|Abend||Abend|||" + g(k_scene_abend) + "|1/2/3",
    };
    QCOMPARE(rows_of(tree()), expected);
    // Hidden from the user but filled: the tests identify rows by the id in this column, so hiding
    // must not empty it.
    QVERIFY(tree()->isColumnHidden(Search::k_col_guid));
    QVERIFY(!tree()->topLevelItem(0)->icon(Search::k_col_type).isNull());
    // Row 6 is the global scene address, which stands for no single object and has no type
    // picture.
    QVERIFY(tree()->topLevelItem(6)->icon(Search::k_col_type).isNull());
}

void Tst_Search::address_search_edges_data()
{
    QTest::addColumn<int>("hg");
    QTest::addColumn<int>("mg");
    QTest::addColumn<int>("ug");
    // Each text holds the item type and columns 0, 2, 3 and 4. The type title in column 1 is left
    // out.
    QTest::addColumn<QStringList>("rows");
    // 1/2/9 is 1/2/3's listening address: only its own uses count.
    QTest::newRow("listening address")
        << 1 << 2 << 9
        << QStringList{"0|Erdgeschoss|Und Wohnen|Eingang|1", "1|Wohnen|Schalter Wohnen||3", "3|Morgen|Morgen||"};
    QTest::newRow("clock write only") << 5 << 5 << 5 << QStringList{"2|Uhr Flur|Uhr Flur||"};
    // Rows count uses, not blocks: two outputs of the same block on one address give two rows that
    // differ in the index.
    QTest::newRow("two outputs of one block") << 6 << 6 << 6
                                              << QStringList{"0|Erdgeschoss|Oder Status|Ausgang|0",
                                                             "0|Erdgeschoss|Oder Status|Ausgang|1"};
    // No such sub group exists, so the search gets no entry; it has to empty the table and return
    // 0.
    QTest::newRow("no entry") << 0 << 0 << 0 << QStringList();
}

void Tst_Search::address_search_edges()
{
    QFETCH(int, hg);
    QFETCH(int, mg);
    QFETCH(int, ug);
    QFETCH(QStringList, rows);
    // Fills the table first, so the comparison also proves that the second search removed the old
    // rows, even when it finds nothing itself.
    m_w->dock_search()->search_address(entry(1, 2, 3));
    QVERIFY(tree()->topLevelItemCount() > 0);
    const int n = m_w->dock_search()->search_address(entry(hg, mg, ug));
    QStringList got;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *r = tree()->topLevelItem(i);
        got << QStringList{QString::number(r->type()), r->text(0), r->text(2), r->text(3), r->text(4)}.join('|');
    }
    QCOMPARE(got, rows);
    QCOMPARE(n, rows.size());
}

void Tst_Search::connection_search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("rows");
    // Both pins are at index 1 of their lists, one an output and one an input. The address column
    // stays empty although the pins hold 9/9/9.
    QTest::newRow("exact") << QString::fromLatin1(k_connection)
                           << QStringList{"0|Erdgeschoss|Und Wohnen|Ausgang|1||",
                                          "0|Obergeschoss|Und Flur|Eingang|1||"};
    QTest::newRow("other case") << QStringLiteral("_@ac_verbindung1") << QStringList();
    // Most pins in the fixture have an empty name. An empty search text must not match them.
    QTest::newRow("empty") << QString() << QStringList();
}

void Tst_Search::connection_search()
{
    QFETCH(QString, name);
    QFETCH(QStringList, rows);
    // From the pin dock's "Verbindung suchen", through the logic host.
    m_w->hosts().logic.search_logic_connection(name);
    QStringList got;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *r = tree()->topLevelItem(i);
        // The last, empty entry just adds the closing "|" that the expected texts have; the field
        // before it is the address column.
        got << QStringList{QString::number(r->type()), r->text(0), r->text(2), r->text(3), r->text(4),
                           r->text(Search::k_col_addr), QString()}
                   .join('|');
    }
    QCOMPARE(got, rows);
    // Brought to the front only with rows.
    QCOMPARE(search_shown(), !rows.isEmpty());
    QCOMPARE(m_w->init_gui()->m_button_search->isChecked(), !rows.isEmpty());
}

void Tst_Search::click_logic_row()
{
    // Starts in the visualisation, away from the logic view, so that view 1 below can only come
    // from the click. The selected block and address are likewise set to something other than what
    // the click should select.
    m_w->slot_project_view(2);
    block_by_guid(k_b3)->set_selected(true);
    m_w->dock_address()->select_address(ZT_Addr(2, 2, 2));
    m_w->bottom_docks().search_address(entry(1, 2, 3));
    QTreeWidgetItem *row = row_of(Search::k_item_logic, g(k_b2));
    QVERIFY(row);
    // The signal is emitted directly, so the case does not depend on where the row is drawn.
    emit tree()->itemClicked(row, 0);
    QCOMPARE(m_w->view(), 1);
    // Tab 1 is "Obergeschoss", the second logic page, which holds the clicked block.
    QCOMPARE(m_w->logic_form()->tab_widget()->currentIndex(), 1);
    QVERIFY(block_by_guid(k_b2)->is_selected());
    // It was selected before and is on the same page, so the click must replace the selection and
    // not add to it.
    QVERIFY(!block_by_guid(k_b3)->is_selected());
    // Scrolled down to the block at y 1400.
    auto *area = qobject_cast<QScrollArea *>(m_w->logic_form()->tab_widget()->widget(1));
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->value() > 0);
    QTreeWidgetItem *current = m_w->dock_address()->address_tree()->currentItem();
    QVERIFY(current);
    // The address dock follows the row as well: its current item moves from 2/2/2 to the address
    // of the clicked row.
    QCOMPARE(current->text(6).trimmed(), QStringLiteral("1/2/3"));
    QVERIFY(current->isSelected());
}

void Tst_Search::click_control_row()
{
    m_w->slot_project_view(1);
    control_by_guid(k_c2)->set_selected(true);
    m_w->dock_search()->search_address(entry(1, 2, 3));
    QTreeWidgetItem *row = row_of(Search::k_item_control, g(k_c1));
    QVERIFY(row);
    // A double click has to do the same as the single click in the other cases, here from the
    // logic view to the visualisation.
    emit tree()->itemDoubleClicked(row, 0);
    QCOMPARE(m_w->view(), 2);
    QCOMPARE(m_w->gui_form()->tab_widget()->currentIndex(), 0);
    QVERIFY(control_by_guid(k_c1)->is_selected());
    QVERIFY(!control_by_guid(k_c2)->is_selected());
    QCOMPARE(m_w->dock_address()->address_tree()->currentItem()->text(6).trimmed(), QStringLiteral("1/2/3"));
}

void Tst_Search::click_clock_and_scene_rows()
{
    m_w->slot_project_view(1);
    m_w->dock_search()->search_address(entry(1, 2, 3));
    // The clock row leads to view 0, the hardware, to page 22 and there to the clock whose id the
    // row carries.
    emit tree()->itemClicked(row_of(Search::k_item_clock, g(k_clock_wohnen)), 0);
    QCOMPARE(m_w->view(), 0);
    QCOMPARE(m_w->hardware_form()->current_type(), 22);
    auto *clocks = qobject_cast<CZT_HW_Settings_Clock *>(m_w->hardware_form()->page(22));
    QVERIFY(clocks);
    QVERIFY(clocks->tree()->currentItem());
    QCOMPARE(clocks->tree()->currentItem()->text(1), g(k_clock_wohnen));

    // The global scene row opens the scene page and changes no selection.
    m_w->hardware_form()->show_page(20);
    auto *scenes = qobject_cast<CZT_HW_Settings_Scene *>(m_w->hardware_form()->page(20));
    QVERIFY(scenes);
    // Noted while page 20 is open, before the click, and compared as a pointer afterwards. That
    // also works if nothing is selected.
    QTreeWidgetItem *before = scenes->tree()->currentItem();
    m_w->slot_project_view(1);
    // An empty id finds the global row, since the rows of named scenes carry theirs.
    emit tree()->itemClicked(row_of(Search::k_item_scene, QString()), 0);
    QCOMPARE(m_w->view(), 0);
    QCOMPARE(m_w->hardware_form()->current_type(), 20);
    QCOMPARE(scenes->tree()->currentItem(), before);

    // The same page is open already; this time the row has an id, so the scene "Abend" has to
    // become current.
    emit tree()->itemClicked(row_of(Search::k_item_scene, g(k_scene_abend)), 0);
    QVERIFY(scenes->tree()->currentItem());
    QCOMPARE(scenes->tree()->currentItem()->text(CZT_HW_Settings_Scene::k_col_guid), g(k_scene_abend));
}

void Tst_Search::click_deleted_block_row()
{
    m_w->slot_project_view(2);
    m_w->dock_search()->search_address(entry(1, 2, 3));
    QTreeWidgetItem *row = row_of(Search::k_item_logic, g(k_b2));
    // The row outlives its block. A click must look the block up again by id and, finding none,
    // leave the view and the nine rows as they are, rather than use a stale pointer.
    delete block_by_guid(k_b2);
    emit tree()->itemClicked(row, 0);
    QCOMPARE(m_w->view(), 2);
    QCOMPARE(tree()->topLevelItemCount(), 9);
}

void Tst_Search::drag_accepted_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("own_tree");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("rows");
    // Nine is the number of rows for 1/2/3. A refused drag leaves the table as init() emptied it,
    // hence 0 in the other two cases.
    QTest::newRow("sub group") << "1/2/3" << true << true << 9;
    QTest::newRow("middle group") << "1/2" << true << false << 0;
    QTest::newRow("other source") << "1/2/3" << false << false << 0;
}

void Tst_Search::drag_accepted()
{
    QFETCH(QString, current);
    QFETCH(bool, own_tree);
    QFETCH(bool, accepted);
    QFETCH(int, rows);
    QTreeWidget *addr = m_w->dock_address()->address_tree();
    QTreeWidgetItem *item = m_w->dock_address()->select_address(ZT_Addr(1, 2, 3));
    QVERIFY(item);
    if (current == QLatin1String("1/2"))
        addr->setCurrentItem(item->parent());
    // The logic form is a real object but not the address tree, so the refusal has to depend on
    // which source it is, even with a valid sub group selected.
    const QObject *source = own_tree ? static_cast<QObject *>(addr) : m_w->logic_form();
    QCOMPARE(m_w->dock_search()->accepts_drag(source), accepted);
    // A drag from elsewhere (no source) is refused by the tree itself.
    QMimeData mime;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport because that is the widget of an item view that receives drag events.
    QApplication::sendEvent(tree()->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    // Called even when accepts_drag() said no: the drop has to apply the same conditions itself
    // and leave the table unchanged.
    m_w->dock_search()->drop_from(source);
    QCOMPARE(tree()->topLevelItemCount(), rows);
}

void Tst_Search::drop_two_sub_groups()
{
    QTreeWidget *addr = m_w->dock_address()->address_tree();
    QTreeWidgetItem *first = m_w->dock_address()->find_item(ZT_Addr(5, 5, 5));
    QTreeWidgetItem *second = m_w->dock_address()->find_item(ZT_Addr(6, 6, 6));
    QVERIFY(first && second);
    // A middle group among them is skipped.
    addr->clearSelection();
    first->setSelected(true);
    first->parent()->setSelected(true);
    second->setSelected(true);
    // Two sub groups are searched one after the other. The first finds "Uhr Flur" for 5/5/5, which
    // the second search then removes.
    m_w->dock_search()->drop_from(addr);
    QStringList got;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        got << tree()->topLevelItem(i)->text(2) + QLatin1Char('|') + tree()->topLevelItem(i)->text(Search::k_col_addr);
    // Each search empties the table: only the last sub group's uses remain.
    QCOMPARE(got, (QStringList{"Oder Status|6/6/6", "Oder Status|6/6/6"}));
}

void Tst_Search::invalid_logic_addresses()
{
    m_w->bottom_docks().check_logic_addresses();
    // 1/1/1 is the one address on a logic pin with no entry and no connection name. The connection
    // pins with 9/9/9 are not reported, though that address has no entry either.
    QCOMPARE(rows_of(tree()), QStringList{"0|Erdgeschoss|" + block_by_guid(k_b4)->type_title() +
                                          "|Oder Status|Eingang|0|" + g(k_b4) + "|1/1/1"});
    QVERIFY(search_shown());
    QVERIFY(m_w->notices.isEmpty());
    // With 1/1/1 in the address dock: the box, and the dock stays as it is.
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Neu", 1));
    // The entry was added to the store directly, and the check goes by the address dock, so the
    // dock has to be brought up to date first.
    m_w->dock_address()->sync_tree(false);
    // The first check showed the dock; without hiding it again the last line of this case could
    // not tell whether the second check did.
    hide_both();
    m_w->bottom_docks().check_logic_addresses();
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(m_w->notices, QStringList{"Keine Logiken mit ungültigen Adressen gefunden!"});
    QVERIFY(!search_shown());
}

void Tst_Search::invalid_control_addresses()
{
    m_w->bottom_docks().check_control_addresses();
    QStringList got;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        got << tree()->topLevelItem(i)->text(2) + QLatin1Char('|') + tree()->topLevelItem(i)->text(4) +
                   QLatin1Char('|') + tree()->topLevelItem(i)->text(Search::k_col_addr);
    // Index 2 for the second row shows that the blank link between the two counts as a position.
    QCOMPARE(got, (QStringList{"Wert Bad|0|7/7/1", "Wert Bad|2|7/7/2"}));
    QVERIFY(search_shown());
    for (int ug : {1, 2})
        g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(7, 7, ug, "Bad", 1));
    m_w->dock_address()->sync_tree(false);
    // Called on the dock itself: it returns the number of rows and also gives the message when
    // there are none.
    QCOMPARE(m_w->dock_search()->search_invalid_control_addresses(), 0);
    QCOMPARE(m_w->notices, QStringList{"Keine Bedienelemente ungültigen Adressen gefunden!"});
}

void Tst_Search::multiple_outputs()
{
    // The result is made of pairs, so four rows stand for two collisions on the same address,
    // found in page and block order.
    m_w->bottom_docks().check_multiple_outputs();
    QStringList got;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        got << QStringList{tree()->topLevelItem(i)->text(2), tree()->topLevelItem(i)->text(3),
                           tree()->topLevelItem(i)->text(4), tree()->topLevelItem(i)->text(Search::k_col_addr)}
                   .join('|');
    // Pairs: the first dimmer's "RM Wert" counts as the earlier block's
    // output; the blind's "Höhe Wert RM" and the second dimmer's "RM Wert"
    // are exempt as the later block's; 6/6/6 (one block) and 1/2/3 (one
    // output) are not shared.
    QCOMPARE(got, (QStringList{"Dimmer Küche|Ausgang|3|2/2/2", "Und Wohnen|Ausgang|0|2/2/2",
                               "Und Flur|Ausgang|0|2/2/2", "Inverter Bad|Ausgang|0|2/2/2"}));
    QVERIFY(search_shown());
    QVERIFY(m_w->notices.isEmpty());
    // Reads the table anew on every call, for use after each of the searches below.
    auto names = [this] {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            out << tree()->topLevelItem(i)->text(2);
        return out;
    };
    // Three writers: the first two; without the second, the first and the third.
    delete block_by_guid("{d1}");
    QCOMPARE(m_w->dock_search()->search_multiple_outputs(), 2);
    QCOMPARE(names(), (QStringList{"Und Wohnen", "Und Flur"}));
    // "Und Flur" is gone, so "Und Wohnen" pairs with the next writer, "Inverter Bad", instead. The
    // exempt outputs of the blind and the second dimmer still do not take that place.
    delete block_by_guid(k_b2);
    QCOMPARE(m_w->dock_search()->search_multiple_outputs(), 2);
    QCOMPARE(names(), (QStringList{"Und Wohnen", "Inverter Bad"}));
    // One writer left beside the feedback outputs: the box.
    delete block_by_guid(k_b3);
    hide_both();
    m_w->bottom_docks().check_multiple_outputs();
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(m_w->notices, QStringList{"Keine Ausgänge mit doppelter Verwendung gefunden!"});
    QVERIFY(!search_shown());
}

void Tst_Search::search_button_and_find()
{
    CZT_Forgel_Main_Init_Gui *gui = m_w->init_gui();
    // Shown first, so that the checks below prove that the search dock replaces it and its button
    // is released.
    gui->m_dock_bottom_diag->show();
    gui->m_button_diag->setChecked(true);
    // Opening the project leaves its progress window active.
    m_w->views().progress->hide();
    QApplication::setActiveWindow(m_w);
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    // Find takes its address from the widget with the focus, so the address tree needs both the
    // selection and the focus. The comparison two lines on makes a missing focus fail there and
    // not as an empty search.
    m_w->dock_address()->select_address(ZT_Addr(5, 5, 5));
    m_w->dock_address()->address_tree()->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_w->dock_address()->address_tree()));
    gui->m_action_edit_find->trigger();
    QVERIFY(search_shown());
    QVERIFY(!gui->m_dock_bottom_diag->isVisible());
    QVERIFY(!gui->m_button_diag->isChecked());
    // 5/5/5 is used by one clock only, so a single row shows that the selected address was
    // searched.
    QCOMPARE(rows_of(tree()).size(), 1);
    QCOMPARE(tree()->topLevelItem(0)->text(2), QStringLiteral("Uhr Flur"));
    // The button again: the dock goes.
    gui->m_button_search->click();
    QVERIFY(!search_shown());
    gui->m_button_search->click();
    QVERIFY(search_shown());
    // The dock's own search button only explains.
    m_w->dock_search()->findChild<QToolButton *>(QStringLiteral("m_toolButton_search"))->click();
    QCOMPARE(m_w->notices, QStringList{"Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach "
                                       "einer Adresse zu suchen."});
    // Clearing empties the table and gives no message; the notices were compared before it.
    m_w->dock_search()->findChild<QToolButton *>(QStringLiteral("m_toolButton_clear"))->click();
    QCOMPARE(tree()->topLevelItemCount(), 0);
}

void Tst_Search::search_icon_from_working_folder()
{
    // The search button's picture is the file "images/icons/suchen.png" of
    // the current folder when the dock is built.
    const QString before = QDir::currentPath();
    // One folder with the picture and one without. Both paths are absolute, so they stay usable
    // while the current folder changes.
    QTemporaryDir with, without;
    QVERIFY(QDir(with.path()).mkpath(QStringLiteral("images/icons")));
    // The same size as the button's icon, so no scaling blurs the colour that is compared later.
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(with.path() + QStringLiteral("/images/icons/suchen.png")));
    auto button = [](const Search &dock) {
        return dock.findChild<QToolButton *>(QStringLiteral("m_toolButton_search"));
    };
    QVERIFY(QDir::setCurrent(with.path()));
    // Neither dock gets a host, which is enough as this case only looks at the button and never
    // searches. The dock must be built while its folder is current.
    Search found(nullptr, nullptr);
    QVERIFY(QDir::setCurrent(without.path()));
    Search missing(nullptr, nullptr);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // cases after it in a folder that has been deleted.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(button(found)->icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::red));
    QCOMPARE(button(found)->iconSize(), QSize(24, 24));
    // A missing file leaves the button without a picture; building the dock still has to succeed.
    QVERIFY(button(missing)->icon().pixmap(24, 24).isNull());
}

using Output_List = QVector<ZT_Search_Output>;
// Lets QFETCH and addColumn carry the list. The macro specialises a Qt template, so it has to be
// outside any namespace, which is why it is not with the helpers above.
Q_DECLARE_METATYPE(Output_List)

void Tst_Search::shared_outputs_data()
{
    // The expected numbers are positions in the outputs list, not block numbers; the two differ as
    // soon as a block has more than one output.
    QTest::addColumn<Output_List>("outputs");
    QTest::addColumn<QVector<int>>("rows");
    const ZT_Addr x(2, 2, 2), y(3, 3, 3);
    auto o = [](int block, int index, const ZT_Addr &a, bool feedback = false) {
        ZT_Search_Output r;
        r.block = block;
        r.index = index;
        r.addr = a;
        r.feedback = feedback;
        return r;
    };
    // The first two make a pair and are used up. The third finds no partner left and is not
    // reported.
    QTest::newRow("three writers") << Output_List{o(0, 0, x), o(1, 0, x), o(2, 0, x)} << QVector<int>{0, 1};
    QTest::newRow("four writers") << Output_List{o(0, 0, x), o(1, 0, x), o(2, 0, x), o(3, 0, x)}
                                  << QVector<int>{0, 1, 2, 3};
    // Ordered by the earlier member of each pair: position 0 with 2 on x, then 1 with 3 on y.
    QTest::newRow("pairs in scan order") << Output_List{o(0, 0, x), o(1, 0, y), o(2, 0, x), o(3, 0, y)}
                                         << QVector<int>{0, 2, 1, 3};
    QTest::newRow("one block") << Output_List{o(0, 0, x), o(0, 1, x)} << QVector<int>();
    // Position 1 belongs to the same block as position 0 and cannot be its partner, so the pair is
    // 0 and 2.
    QTest::newRow("one block and another") << Output_List{o(0, 0, x), o(0, 1, x), o(1, 0, x)}
                                           << QVector<int>{0, 2};
    // The earlier block's first output first: its pair is block 2, not block 1.
    QTest::newRow("two collisions") << Output_List{o(0, 0, x), o(0, 1, y), o(1, 0, y), o(2, 0, x)}
                                    << QVector<int>{0, 3};
    // Block 1 has its y output first, but x is what collides: the search goes on within the block
    // to position 2.
    QTest::newRow("later block's output first") << Output_List{o(0, 0, x), o(1, 0, y), o(1, 1, x)}
                                                << QVector<int>{0, 2};
    // Block 1 is taken as the partner on x. Its other output shares y with block 2, yet a paired
    // block starts no second pair, so positions 2 and 3 are left out.
    QTest::newRow("paired block not again") << Output_List{o(0, 0, x), o(1, 0, x), o(1, 1, y), o(2, 0, y)}
                                            << QVector<int>{0, 1};
    // The exemption depends on the order: a feedback output counts as the earlier member of a
    // pair, but not as the later one, as the next row shows.
    QTest::newRow("feedback earlier") << Output_List{o(0, 3, x, true), o(1, 0, x)} << QVector<int>{0, 1};
    QTest::newRow("feedback later") << Output_List{o(0, 0, x), o(1, 3, x, true)} << QVector<int>();
    // Position 0 finds no other y. Then the feedback output of block 1 is the earlier one for
    // block 2, which gives 1 and 2.
    QTest::newRow("feedback block as the earlier")
        << Output_List{o(0, 0, y), o(1, 3, x, true), o(2, 0, x)} << QVector<int>{1, 2};
    // Two unset addresses are equal to each other, but that is no shared output.
    QTest::newRow("no address") << Output_List{o(0, 0, ZT_Addr()), o(1, 0, ZT_Addr())} << QVector<int>();
}

void Tst_Search::shared_outputs()
{
    QFETCH(Output_List, outputs);
    QFETCH(QVector<int>, rows);
    QCOMPARE(zt_search_output_pairs(outputs), rows);
    // The exempt outputs are 2 and 3 of type 923 and 4 and 5 of type 920. The lines below test the
    // index just under each range, and that type 50 has none even at index 3.
    QVERIFY(zt_search_feedback_output(923, 3) && zt_search_feedback_output(923, 2));
    QVERIFY(zt_search_feedback_output(920, 4) && zt_search_feedback_output(920, 5));
    QVERIFY(!zt_search_feedback_output(923, 1) && !zt_search_feedback_output(920, 3));
    QVERIFY(!zt_search_feedback_output(50, 3));
}

void Tst_Search::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Search::shots()
{
    QFETCH(QString, lang);
    // Has to be in place before the dock is built, because the dock takes its texts when it is
    // created. Declared first, it also outlives the dock.
    tt::Scoped_Language language(lang);
    QVERIFY(language.ok());
    Shot_Host host(m_w);
    Search dock(nullptr, &host);
    // Checks the number of rows before a picture is taken, so an empty table cannot pass as a good
    // shot.
    QCOMPARE(dock.search_address(entry(1, 2, 3)), 9);
    CZT_Logic_Control *b1 = block_by_guid(k_b1);
    // The address search gives no connection row, so one is added by hand for output 1 of "Und
    // Wohnen". The direction is translated through the dock to match the language of the other
    // rows.
    dock.add_connection_row(b1->container(), b1, 1, dock.tr("Ausgang"));
    resize_tree_columns(dock.tree());
    dock.resize(963, 290);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QVERIFY(dock.grab().save(tarno_test::shot_path(QStringLiteral("diagnostics_search"), QStringLiteral("search_%1.png").arg(lang))));
    // Both sides are true or false together: German must show this header, and the other languages
    // must not, which catches a translation that was not loaded.
    QCOMPARE(dock.tree()->headerItem()->text(0) == QStringLiteral("Seite Name"), lang == QLatin1String("de"));
    // The window built in German: its bottom dock after the duplicate-output check.
    if (lang == QLatin1String("de")) {
        m_w->slot_project_view(1);
        m_w->bottom_docks().check_multiple_outputs();
        // Lets pending layout and paint work finish, so the picture shows the new rows and the
        // dock in its place.
        QCoreApplication::processEvents();
        QVERIFY(m_w->grab().save(tarno_test::shot_path(QStringLiteral("diagnostics_search"), QStringLiteral("window_check_de.png"))));
    }
}

// As the test class is declared in this .cpp file, its moc output is included below the class.
TARNO_TEST_MAIN(Tst_Search)
#include "tst_search.moc"

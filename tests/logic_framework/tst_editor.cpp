// The logic editor driven in its test window: pages built from the project
// and stored back, adding, closing and moving pages, navigation, arranging,
// help, palette drops, new blocks, the rubber band, and against the fake
// controller the upload and the online-value requests.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "support/logic_test_window.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// Keeps the order of the messages, so comparing the result with a list of ids checks the sequence
// as well as the content.
QList<quint32> ids_of(const QList<tt::Fake_Message> &msgs)
{
    QList<quint32> out;
    for (const auto &m : msgs)
        out.append(m.id());
    return out;
}

// Counts what the form hands to its blocks.
struct Seen {
    // One entry per tick() call, holding the milliseconds passed in; blocks are not told apart, so
    // the entries of several blocks mix in one list.
    QList<int> ticks;
    QList<unsigned int> messages;
    QList<ZT_Addr> telegrams;
    int refreshes = 0;
};
// Shared by every Counting_Block on every page, so its counts are sums over all of them. Assigning
// a fresh Seen() starts a new measurement.
Seen g_seen;

// A block that does nothing but record calls in g_seen, so a test can see which calls of the form
// get through to the blocks of shown and hidden pages.
class Counting_Block : public CZT_Logic_Control {
public:
    Counting_Block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r) : CZT_Logic_Control(c, r)
    {
        relayout();
    }
    QString help_page_name() override { return QString(); }
    void tick(int ms) override { g_seen.ticks.append(ms); }
    // Acts on every tick (joins its page's tick list with update_tick).
    bool needs_tick() const override { return true; }
    // A null header is recorded as id 0, which keeps the call visible without disturbing a count
    // of a real id such as 40.
    void on_message(CZT_Network_Msg *h, const char *) override { g_seen.messages.append(h ? h->id : 0u); }
    // Keeps the group address alone; the value carried by the telegram is not recorded.
    void on_telegram(ZT_Addr_Tgm t) override { g_seen.telegrams.append(t.m_addr_group); }
    void refresh() override { ++g_seen.refreshes; }
};

// A plain function, so it can be handed to register_logic_control_class() as the maker for a type
// number; the blocks it returns come from new.
CZT_Logic_Control *make_counting_block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r)
{
    return new Counting_Block(c, r);
}

// Cuts the payload at its first NUL, so the terminator sent with a text does not take part in a
// comparison: "abc\0" gives "abc".
QByteArray text_of(const tt::Fake_Message &m)
{
    return m.payload.left(m.payload.indexOf('\0'));
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init() before it and cleanup() after
// it; a slot named with _data supplies the rows for the slot of the same name. canvas() and
// login() are not slots and therefore not run as tests.
class Tst_Editor : public QObject {
    Q_OBJECT
private:
    // Built anew for each test and each data row, so pages, Play state and counters set by one do
    // not reach the next.
    std::unique_ptr<Logic_Test_Window> m_w;
    // Stands in for the user: tests queue menu choices, prompt answers and button answers before
    // the action that asks for them, then read back the titles, texts and menu entries that came
    // up.
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // value() returns a null pointer for an index without a page instead of asserting, so a wrong
    // index shows up at the first use of the result.
    CZT_Logic_Control_Container *canvas(int i) { return m_w->form->containers().value(i); }
    bool login(tt::Fake_Controller &fake);

private slots:
    void init();
    void cleanup();
    void empty_project_gets_seite_1();
    void last_page_index_data();
    void last_page_index();
    void round_trip_is_byte_identical();
    void rebuild_keeps_only_project_pages();
    void add_page();
    void add_page_in_play_is_refused();
    void close_page();
    void navigation();
    void tab_move_marks_modified();
    void arrange();
    void help();
    void new_blocks_data();
    void new_blocks();
    void house_state_notice_once();
    void drops_data();
    void drops();
    void rubber_band();
    void drag_enter_data();
    void drag_enter();
    void minimum_size_data();
    void minimum_size();
    void without_host_nothing_edits();
    void upload_against_fake_controller();
    void failed_send_keeps_mark();
    void online_requests_on_show();
    void instance_indices();
    void pin_addresses_from_the_project();
    void passes_ticks_messages_telegrams();
    void screenshots();
};

void Tst_Editor::init()
{
    // Cleared before the window is built, because tests leave entries behind:
    // house_state_notice_once() makes the editor write m_warning_schweiz here.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
}

// Runs after a failed check too. The watcher goes first and the window second, the reverse of the
// order in init().
void Tst_Editor::cleanup()
{
    m_boxes.reset();
    m_w.reset();
}

void Tst_Editor::empty_project_gets_seite_1()
{
    // The flag gives the direction: false builds the tabs from the project, true stores the tabs
    // back into it. Here the project has no page, so the build makes one.
    m_w->form->sync_pages(false);
    QCOMPARE(m_w->form->tab_widget()->count(), 1);
    QCOMPARE(m_w->form->tab_widget()->tabText(0), QStringLiteral("Seite 1"));
    QCOMPARE(g_project_store->m_logic_pages.size(), 1);
    const QByteArray guid = g_project_store->m_logic_pages[0].m_str_guid;
    // A GUID in braces as text: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(guid.size(), 38);
    QCOMPARE(canvas(0)->page().m_str_guid, guid);
    QCOMPARE(canvas(0)->page().m_typ, 0);
    // The page made for an empty project is in the store at once and does not count as an unsaved
    // change, unlike a page added with the button.
    QVERIFY(!m_w->form->is_modified());
    QVERIFY(m_w->page_tree_rebuilds > 0);
    QVERIFY(m_w->navigator_rebuilds > 0);
}

// Each row gives the index stored in the project, the tab expected after the build, and the index
// expected in the project afterwards.
void Tst_Editor::last_page_index_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("after");
    QTest::newRow("2 of 3") << 2 << 2 << 2;
    // With three tabs the highest index is 2, so 5 falls back to the first tab, and that 0 is also
    // written back to the project.
    QTest::newRow("5 of 3") << 5 << 0 << 0;
    // Below the tabs' count: no tab made current, the index kept.
    QTest::newRow("-3 of 3") << -3 << 0 << -3;
}

void Tst_Editor::last_page_index()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    QFETCH(int, after);
    lt::fill_fixture(*g_project_store);
    // Has to be set before sync_pages(), which picks the current tab while it builds the pages.
    g_project_store->m_project.m_last_page_logic = stored;
    m_w->form->sync_pages(false);
    QCOMPARE(m_w->form->tab_widget()->currentIndex(), current);
    QCOMPARE(g_project_store->m_project.m_last_page_logic, after);
}

// Checks the storing with two kinds of blocks. Placeholders must give back each record unchanged,
// while classes with pins may alter the records on the first trip but must then be stable.
void Tst_Editor::round_trip_is_byte_identical()
{
    lt::fill_fixture(*g_project_store);
    const QList<QByteArray> before = lt::project_logic_texts(*g_project_store);
    // One text per page and one per block: 3 pages, and 20 + 20 + 10 blocks on them.
    QCOMPARE(before.size(), 3 + 50);
    // Placeholders only: every record comes back as it was.
    m_w->form->sync_pages(false);
    QCOMPARE(m_w->form->containers().size(), 3);
    QCOMPARE(canvas(0)->blocks().size(), 20);
    QCOMPARE(canvas(2)->blocks().size(), 10);
    m_w->form->sync_pages(true);
    QCOMPARE(lt::project_logic_texts(*g_project_store), before);

    // With classes that declare pins: the second round trip is identical.
    lt::Test_Blocks blocks;
    m_w->form->sync_pages(false);
    m_w->form->sync_pages(true);
    // The baseline is taken after one full trip with the pin classes, since that trip may change
    // the records; from then on another trip must change nothing.
    const QList<QByteArray> first = lt::project_logic_texts(*g_project_store);
    m_w->form->sync_pages(false);
    m_w->form->sync_pages(true);
    QCOMPARE(lt::project_logic_texts(*g_project_store), first);
    // Shows that the pin classes were really in use: had the blocks still been placeholders, the
    // texts would equal those from the start.
    QVERIFY(first != before);
}

void Tst_Editor::rebuild_keeps_only_project_pages()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    // The answers are queued before the click, because the menu and the prompt open and are
    // answered within that call.
    m_boxes->menu_choices << QStringLiteral("Hauptprogramm");
    m_boxes->prompt_answers << QStringLiteral("Neu");
    m_w->form->on_m_toolButton_addPage_clicked();
    QCOMPARE(m_w->form->tab_widget()->count(), 4);
    // A QPointer turns null when its object is destroyed, so the check below proves that the page
    // widget was deleted and not merely taken out of the tabs.
    QPointer<QWidget> old = m_w->form->tab_widget()->widget(3);
    // The fourth page was never stored, so building from the project drops it without a trace.
    m_w->form->sync_pages(false);
    QCOMPARE(m_w->form->tab_widget()->count(), 3);
    QVERIFY(old.isNull());
    QCOMPARE(g_project_store->m_logic_pages.size(), 3);
}

void Tst_Editor::add_page()
{
    m_w->form->sync_pages(false);
    m_w->show();
    // No choice in the menu: nothing.
    m_boxes->menu_choices << QString();
    m_w->form->on_m_toolButton_addPage_clicked();
    QCOMPARE(m_w->form->tab_widget()->count(), 1);
    // The watcher joins the entries of one menu with a bar, so this checks the wording and the
    // order together.
    QCOMPARE(m_boxes->menu_entries.value(0), QStringLiteral("Hauptprogramm|Unterprogramm"));
    // An empty name in the first prompt adds nothing.
    m_boxes->menu_choices << QStringLiteral("Hauptprogramm");
    m_boxes->prompt_answers << QString("");
    m_w->form->on_m_toolButton_addPage_clicked();
    QCOMPARE(m_w->form->tab_widget()->count(), 1);
    // A taken name is asked again; then an empty name adds the page.
    m_boxes->menu_choices << QStringLiteral("Unterprogramm");
    m_boxes->prompt_answers << QStringLiteral("Seite 1") << QString("");
    // Taken right before the click, since earlier steps have already raised the counter; the check
    // below then measures this one page alone.
    const int rebuilds = m_w->navigator_rebuilds;
    m_w->form->on_m_toolButton_addPage_clicked();
    // "Seite 1" is the page made for the empty project, so the first answer collides, this box
    // appears, and the second answer is used for the name.
    QCOMPARE(m_boxes->texts, QStringList() << QStringLiteral("Name bereits vergeben, bitte neuen wählen."));
    QCOMPARE(m_boxes->titles.value(0), QStringLiteral("tarnovalis"));
    QCOMPARE(m_w->form->tab_widget()->count(), 2);
    QCOMPARE(m_w->form->tab_widget()->tabText(1), QString());
    QCOMPARE(m_w->form->tab_widget()->currentIndex(), 1);
    QCOMPARE(canvas(1)->page().m_typ, 1);
    QCOMPARE(m_w->navigator_rebuilds, rebuilds + 1);
    QCOMPARE(m_boxes->prompt_labels.value(0), QStringLiteral("Name:"));
    // The sub-programme's inputs and outputs blocks.
    QCOMPARE(canvas(1)->blocks().size(), 2);
    QCOMPARE(canvas(1)->blocks()[0]->record().m_typ, 1001);
    QCOMPARE(canvas(1)->blocks()[0]->pos(), QPoint(0, 0));
    QCOMPARE(canvas(1)->blocks()[1]->record().m_typ, 1002);
    // The outputs block starts 250 pixels left of the right edge of the tabs, so its place depends
    // on the width at the moment of adding: a width of 1000 would give x = 750.
    QCOMPARE(canvas(1)->blocks()[1]->record().m_x, m_w->form->tab_widget()->width() - 250);
    QVERIFY(m_w->form->is_modified());
    // The project's list is untouched until the pages are stored.
    QCOMPARE(g_project_store->m_logic_pages.size(), 1);
    // Storing copies the new tab into the project together with the two blocks it was given.
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_logic_pages.size(), 2);
    QCOMPARE(g_project_store->m_logic_pages[1].m_list_control.size(), 2);
    // A main-programme page without blocks is an unsaved change as well.
    m_w->form->sync_pages(false);
    // Building from the project clears the mark. Storing alone would not have done so here,
    // because without Play there is no upload.
    QVERIFY(!m_w->form->is_modified());
    m_boxes->menu_choices << QStringLiteral("Hauptprogramm");
    m_boxes->prompt_answers << QStringLiteral("Leer");
    m_w->form->on_m_toolButton_addPage_clicked();
    QCOMPARE(m_w->form->tab_widget()->count(), 3);
    QVERIFY(m_w->form->is_modified());
}

// The refusal comes before the menu, which is why no menu choice is queued and the list of menu
// entries must stay empty.
void Tst_Editor::add_page_in_play_is_refused()
{
    m_w->form->sync_pages(false);
    m_w->m_play = true;
    m_w->form->on_m_toolButton_addPage_clicked();
    QCOMPARE(m_boxes->texts, QStringList() << QStringLiteral("Nicht möglich wenn Play aktiv!"));
    QVERIFY(m_boxes->menu_entries.isEmpty());
    QCOMPARE(m_w->form->tab_widget()->count(), 1);
}

void Tst_Editor::close_page()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    m_boxes->answers << QMessageBox::No;
    m_w->form->slot_tabCloseRequested(1);
    QCOMPARE(m_w->form->tab_widget()->count(), 3);
    QCOMPARE(m_boxes->texts.value(0), QStringLiteral("Seite wirklich löschen?"));
    // In Play the request is dropped silently, before the question: the number of boxes stays at 1
    // and no answer is used up.
    m_w->m_play = true;
    m_w->form->slot_tabCloseRequested(1);
    QCOMPARE(m_boxes->texts.size(), 1);
    m_w->m_play = false;
    QVERIFY(!m_w->form->is_modified());
    m_boxes->answers << QMessageBox::Yes;
    m_w->form->slot_tabCloseRequested(1);
    QCOMPARE(m_w->form->tab_widget()->count(), 2);
    QVERIFY(m_w->form->is_modified());
    // Closing a tab leaves the project alone; the page leaves the store with the next
    // sync_pages(true).
    QCOMPARE(g_project_store->m_logic_pages.size(), 3);
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_logic_pages.size(), 2);
    // With the middle page gone, the former third page moves up to index 1.
    QCOMPARE(g_project_store->m_logic_pages[1].m_str_caption, QByteArray("Rollos"));
}

void Tst_Editor::navigation()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    QTabWidget *tabs = m_w->form->tab_widget();
    // The buttons are looked up by object name, so renaming one in the form makes the check of the
    // four pointers fail.
    auto *prev = m_w->form->findChild<QToolButton *>(QStringLiteral("toolButton_Prev"));
    auto *next = m_w->form->findChild<QToolButton *>(QStringLiteral("toolButton_Next"));
    auto *first = m_w->form->findChild<QToolButton *>(QStringLiteral("toolButton_First"));
    auto *last = m_w->form->findChild<QToolButton *>(QStringLiteral("toolButton_Last"));
    QVERIFY(prev && next && first && last);
    QCOMPARE(tabs->currentIndex(), 0);
    // Navigation stops at both ends and does not wrap: back on the first page stays at 0, and
    // forward on the last page stays at 2 further down.
    prev->click();
    QCOMPARE(tabs->currentIndex(), 0);
    next->click();
    QCOMPARE(tabs->currentIndex(), 1);
    // The index goes into the project as soon as the tab changes, without waiting for the pages to
    // be stored.
    QCOMPARE(g_project_store->m_project.m_last_page_logic, 1);
    // The navigator is told the page by its GUID, not by its index, so the entry still fits after
    // tabs have been moved.
    QCOMPARE(m_w->navigator_pages.last(), QString::fromUtf8(g_project_store->m_logic_pages[1].m_str_guid));
    last->click();
    QCOMPARE(tabs->currentIndex(), 2);
    next->click();
    QCOMPARE(tabs->currentIndex(), 2);
    first->click();
    QCOMPARE(tabs->currentIndex(), 0);
    m_w->form->goPage(QString::fromUtf8(g_project_store->m_logic_pages[2].m_str_guid));
    QCOMPARE(tabs->currentIndex(), 2);
    // The altered text matches no page, and goPage() must then leave the current tab as it is.
    m_w->form->goPage(QString::fromUtf8(g_project_store->m_logic_pages[1].m_str_guid).toLower() + "x");
    QCOMPARE(tabs->currentIndex(), 2);
    // The current tab carries a different icon from the others; cache keys are compared because
    // icons have no equality operator.
    QCOMPARE(tabs->tabIcon(2).cacheKey() != tabs->tabIcon(0).cacheKey(), true);
}

void Tst_Editor::tab_move_marks_modified()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    QVERIFY(!m_w->form->is_modified());
    // Moves the first page to the end, so the order Licht, second, third becomes second, third,
    // Licht.
    m_w->form->tab_widget()->tabBar()->moveTab(0, 2);
    QVERIFY(m_w->form->is_modified());
    // A later change elsewhere does not clear the mark of the move.
    canvas(1)->set_modified(false);
    // The form keeps the mark of the move apart from the marks of the pages, so resetting one page
    // must not hide it.
    QVERIFY(m_w->form->is_modified());
    // Pages are stored in tab order, which is how the move gets into the project.
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_logic_pages[2].m_str_caption, QByteArray("Licht"));
}

// Arranging needs a canvas with the focus and a selection on it; the first two parts each leave
// one of these out and expect no change.
void Tst_Editor::arrange()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    CZT_Logic_Control_Container *c = canvas(0);
    // No focus: nothing.
    c->blocks()[1]->set_selected(true);
    c->blocks()[2]->set_selected(true);
    m_w->form->arrange_same_top();
    QVERIFY(!m_w->form->is_modified());
    c->setFocus();
    // Focus is given only to a widget in the active window, so the window is activated explicitly;
    // the wait below lets the focus events arrive.
    QApplication::setActiveWindow(m_w.get());
    QTRY_VERIFY(c->haveFocus());
    c->clear_selection(nullptr);
    m_w->form->arrange_same_top();
    QVERIFY(!m_w->form->is_modified());
    CZT_Logic_Control *a = c->blocks()[0];
    CZT_Logic_Control *b = c->blocks()[6];
    // The two blocks must start at different heights, or aligning them would prove nothing.
    QVERIFY(a->y() != b->y());
    const int b_was = b->y();
    a->set_selected(true);
    b->set_selected(true);
    m_w->form->arrange_same_top();
    QCOMPARE(b->y(), a->y());
    // The record has to follow the widget, because the record is what gets stored in the project.
    QCOMPARE(b->record().m_y, a->y());
    QVERIFY(m_w->form->is_modified());
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_logic_pages[0].m_list_control[6].m_y, a->y());
    // Arranging records no undo snapshot: undo leaves the block arranged.
    QCOMPARE(c->undo_history().step_count(), 0);
    // With no step in the history this undo has nothing to restore; the block must keep the height
    // of the other one.
    c->slot_undo();
    QVERIFY(b->y() != b_was);
    QCOMPARE(b->record().m_y, a->y());
}

void Tst_Editor::help()
{
    lt::Test_Blocks blocks;
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    // Before the window is shown the form refuses to show help and reports that with false.
    QVERIFY(!m_w->form->show_help());
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // With nothing selected the general page opens; a selected block on the shown page opens the
    // page named by its class instead.
    QVERIFY(m_w->form->show_help());
    QCOMPARE(Logic_Test_Window::help_pages().last(),
             QStringLiteral("data_html/zt_forgel/02_logic/zt-logik-quickstart.html"));
    canvas(0)->blocks()[1]->set_selected(true);
    QVERIFY(m_w->form->show_help());
    QCOMPARE(Logic_Test_Window::help_pages().last(),
             QStringLiteral("data_html/zt_forgel/02_logic/zt-logik-timer-ton.html"));
    // A selected block on a hidden page does not count.
    canvas(0)->clear_selection(nullptr);
    canvas(1)->blocks()[0]->set_selected(true);
    // The selection is on the second page while the first one is shown, so the help falls back to
    // the general page.
    QVERIFY(m_w->form->show_help());
    QCOMPARE(Logic_Test_Window::help_pages().last(),
             QStringLiteral("data_html/zt_forgel/02_logic/zt-logik-quickstart.html"));
}

// Most types start with defaults of their own: the rows list the name and the value of
// m_zykl_senden that a new block must have. The last row is a type with neither.
void Tst_Editor::new_blocks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("cyclic");
    QTest::newRow("constant") << 11 << QByteArray("#0") << 180;
    QTest::newRow("heating curve") << 1104 << QByteArray() << 60;
    QTest::newRow("mixer 1114") << 1114 << QByteArray() << 0;
    QTest::newRow("schema 1172") << 1172 << QByteArray() << 60;
    QTest::newRow("PV runtime") << 1309 << QByteArray() << 60;
    QTest::newRow("UND") << 50 << QByteArray() << 0;
}

void Tst_Editor::new_blocks()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    QFETCH(int, cyclic);
    m_w->form->sync_pages(false);
    // Goes to the canvas directly, without a drop, so the position is taken over as given and no
    // raster step plays a part.
    CZT_Logic_Control *b = canvas(0)->create_new_block(type, 24, 40);
    const ZT_LOGIC_Control &r = b->record();
    QCOMPARE(r.m_typ, type);
    QCOMPARE(r.m_str_name, name);
    QCOMPARE(r.m_zykl_senden, cyclic);
    QCOMPARE(r.m_str_guid.size(), 38);
    QVERIFY(r.m_str_guid.startsWith('{'));
    // The block names its page by GUID; the expected value is read from the page, since a new one
    // is generated for each run.
    QCOMPARE(r.m_str_guid_parent_page, canvas(0)->page().m_str_guid);
    QCOMPARE(QPoint(r.m_x, r.m_y), QPoint(24, 40));
    QCOMPARE(r.m_activ, 1);
    QVERIFY(m_w->form->is_modified());
}

void Tst_Editor::house_state_notice_once()
{
    m_w->form->sync_pages(false);
    // 1 means the notice is still due; showing it sets the value to 0 in memory and in the stored
    // settings, so it also stays away after a restart.
    g_settings->m_warning_schweiz = 1;
    canvas(0)->create_new_block(917, 0, 0);
    QCOMPARE(m_boxes->texts.size(), 1);
    QVERIFY(m_boxes->texts[0].startsWith(QStringLiteral("Wichtig: Elemente aus diesem Bereich")));
    QCOMPARE(g_settings->m_warning_schweiz, 0u);
    QCOMPARE(QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
                 .value(QStringLiteral("m_warning_schweiz"))
                 .toInt(),
             0);
    // These types belong to the same group and would bring up the same box, but the first block
    // has already used up the notice.
    canvas(0)->create_new_block(920, 0, 0);
    canvas(0)->create_new_block(913, 0, 0);
    QCOMPARE(m_boxes->texts.size(), 1);
    // The notice only informs: all three blocks are created, including the one that triggered it.
    QCOMPARE(canvas(0)->blocks().size(), 3);
}

// The dropped point, the raster settings and the Play state give either a position or a box. Rows
// with a box text expect a refusal, and their position is a dummy that is not compared.
void Tst_Editor::drops_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("raster_on");
    QTest::addColumn<int>("move");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("existing");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QString>("box");
    const QPoint none(-1, -1);
    // Snapping rounds down to a multiple of the step, not to the nearest one: 37 / 8 = 4 gives 32
    // although 40 is closer, and 21 / 8 = 2 gives 16.
    QTest::newRow("snapped") << 50 << 1 << 8 << QPoint(37, 21) << false << 0 << QPoint(32, 16) << QString();
    // The same position as with the raster on: for a drop the step alone decides, not the on/off
    // setting.
    QTest::newRow("raster off") << 50 << 0 << 8 << QPoint(37, 21) << false << 0 << QPoint(32, 16) << QString();
    // A step of 0 switches snapping off, so the point is used unchanged.
    QTest::newRow("step 0") << 50 << 1 << 0 << QPoint(37, 21) << false << 0 << QPoint(37, 21) << QString();
    QTest::newRow("step 10") << 50 << 1 << 10 << QPoint(37, 21) << false << 0 << QPoint(30, 20) << QString();
    QTest::newRow("play") << 50 << 1 << 8 << QPoint(37, 21) << true << 0 << none
                          << "Nur möglich wenn Play ausgeschaltet ist.";
    // Types 111 and 1921 may exist once in the whole project. The rows for a second one place the
    // first on another page, so the search must cover all pages.
    QTest::newRow("Zeit Client first") << 111 << 1 << 8 << QPoint(8, 8) << false << 0 << QPoint(8, 8) << QString();
    QTest::newRow("Zeit Client second") << 111 << 1 << 8 << QPoint(8, 8) << false << 1 << none
                                        << "Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!";
    QTest::newRow("Online Wetter second") << 1921 << 1 << 8 << QPoint(8, 8) << false << 1 << none
                                          << "Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!";
}

void Tst_Editor::drops()
{
    QFETCH(int, type);
    QFETCH(int, raster_on);
    QFETCH(int, move);
    QFETCH(QPoint, at);
    QFETCH(bool, play);
    QFETCH(int, existing);
    QFETCH(QPoint, placed);
    QFETCH(QString, box);
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    g_settings->m_raster_on_logic = uint32_t(raster_on);
    g_settings->m_raster_move___ = uint32_t(move);
    if (existing)
        canvas(2)->create_new_block(type, 0, 0);
    m_w->m_play = play;
    CZT_Logic_Control_Container *c = canvas(0);
    c->resize(1000, 800);
    const int before = c->blocks().size();
    // Cleared first, so a type that is not in the palette leaves no row selected instead of a row
    // from before.
    m_w->palette.setCurrentRow(-1);
    for (int i = 0; i < m_w->palette.count(); ++i)
        if (m_w->palette.item(i)->type() == type)
            m_w->palette.setCurrentRow(i);
    // Left empty on purpose: the type of the new block comes from the palette's current row, not
    // from the dragged data.
    QMimeData mime;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // A drop without drag: the source is null, the palette's "own list" is
    // looked up through the host; mark it with the palette itself.
    m_w->palette_source_for_test = &m_w->palette;
    // Straight to the canvas: the application routes drops only during a drag.
    static_cast<QObject *>(c)->event(&drop);
    // Reset straight after the drop, so that later events are not taken for drags from the
    // palette.
    m_w->palette_source_for_test = nullptr;
    if (box.isEmpty()) {
        QVERIFY(m_boxes->texts.isEmpty());
        QCOMPARE(c->blocks().size(), before + 1);
        // New blocks are appended, so the last one is the block just dropped.
        CZT_Logic_Control *b = c->blocks().last();
        QCOMPARE(b->pos(), placed);
        QCOMPARE(b->record().m_typ, type);
        // The dropped block becomes the only selected one.
        QVERIFY(b->is_selected());
        QCOMPARE(c->selected_blocks().size(), 1);
    } else {
        QCOMPARE(m_boxes->texts, QStringList() << box);
        QCOMPARE(c->blocks().size(), before);
    }
}

void Tst_Editor::rubber_band()
{
    lt::Test_Blocks blocks;
    ZT_LOGIC_Page p = lt::page("R", 0);
    // The top left corners of the blocks. The first three lie on or inside the area from (10, 10)
    // to (200, 150); the others miss it by one pixel, at x = 201, x = 9 and y = 151.
    const QList<QPoint> corners = {{10, 10}, {200, 150}, {100, 40}, {201, 40}, {9, 100}, {60, 151}};
    for (const QPoint &pt : corners)
        p.m_list_control.append(lt::block(50, pt.x(), pt.y(), p.m_str_guid));
    g_project_store->m_logic_pages.append(p);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    CZT_Logic_Control_Container *c = canvas(0);
    // Only a block's top left corner counts, with the edges included: the block at (200, 150) is
    // selected although its body lies outside the band.
    const QList<bool> expected = {true, true, true, false, false, false};
    // Drawing the band from the lower right to the upper left must select the same blocks and give
    // the same rectangle.
    for (bool backwards : {false, true}) {
        const QPoint from = backwards ? QPoint(200, 150) : QPoint(10, 10);
        const QPoint to = backwards ? QPoint(10, 10) : QPoint(200, 150);
        // Press on the empty canvas away from every block.
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &press);
        QCOMPARE(c->rubber_start(), from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &move);
        // The drawn rectangle is 2 pixels smaller on each side than the dragged area, 10 + 2 = 12,
        // 200 - 2 = 198 and 150 - 2 = 148, while the selection goes by the full area.
        QCOMPARE(c->rubber_rect(), QRect(QPoint(12, 12), QPoint(198, 148)));
        for (int i = 0; i < corners.size(); ++i)
            QCOMPARE(c->blocks()[i]->is_selected(), expected[i]);
        if (!backwards)
            QVERIFY(ot::screenshot(c, QStringLiteral("logic_editor/rubber_band")));
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &release);
        QVERIFY(c->rubber_rect().isNull());
        // QPoint() is (0, 0) and means that no band is active, which is why a press at exactly
        // that point cannot start one.
        QCOMPARE(c->rubber_start(), QPoint());
    }
    // A press at (0, 0) starts none; the press clears the selection and the tools.
    m_w->act_connect.setChecked(true);
    QMouseEvent press0(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &press0);
    QVERIFY(!m_w->act_connect.isChecked());
    QVERIFY(c->selected_blocks().isEmpty());
    QMouseEvent move0(QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &move0);
    QVERIFY(c->rubber_rect().isNull());
    QVERIFY(c->selected_blocks().isEmpty());
}

void Tst_Editor::without_host_nothing_edits()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    CZT_Logic_Control_Container *c = canvas(0);
    // The canvas reaches Play, the tools and the palette through this global host. With none set,
    // drops, the band and selecting all must do nothing, and none may crash.
    set_logic_host(nullptr);
    const int before = c->blocks().size();
    m_w->palette.setCurrentRow(0);
    QMimeData mime;
    QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    m_w->palette_source_for_test = &m_w->palette;
    // Straight to the canvas: the application routes drops only during a drag.
    static_cast<QObject *>(c)->event(&drop);
    m_w->palette_source_for_test = nullptr;
    QCOMPARE(c->blocks().size(), before);
    // Not at (0, 0), so the start point staying at zero is due to the absent host and not to the
    // special case of that point.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &press);
    QCOMPARE(c->rubber_start(), QPoint());
    c->slot_select_all();
    QVERIFY(c->selected_blocks().isEmpty());
    // A block can still be selected directly without a host; only the pin dock is not told, so it
    // stays empty.
    c->blocks()[0]->set_selected(true);
    QVERIFY(c->blocks()[0]->is_selected());
    QVERIFY(m_w->pin_dock.isEmpty());
    // From here on the same calls must work again, which shows that the host made the difference.
    set_logic_host(m_w.get());
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    c->slot_select_all();
    QCOMPARE(c->selected_blocks().size(), before);
    m_w->m_play = true;
    // Cleared first, so an empty selection afterwards shows that selecting all added nothing in
    // Play.
    c->clear_selection(nullptr);
    c->slot_select_all();
    QVERIFY(c->selected_blocks().isEmpty());
}

// row_type is the level of the current row in the address tree: 2 for an address, 1 for a middle
// group. Only an address can be dropped, and nothing is accepted in Play.
void Tst_Editor::drag_enter_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("row_type");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("address row") << "tree" << 2 << false << true;
    QTest::newRow("middle group row") << "tree" << 1 << false << false;
    QTest::newRow("address row in play") << "tree" << 2 << true << false;
    QTest::newRow("palette") << "palette" << 0 << false << true;
    QTest::newRow("palette in play") << "palette" << 0 << true << false;
    // An address row is current here, but the drag comes from neither list; the source decides,
    // not the selection.
    QTest::newRow("elsewhere") << "none" << 2 << false << false;
}

void Tst_Editor::drag_enter()
{
    QFETCH(QString, source);
    QFETCH(int, row_type);
    QFETCH(bool, play);
    QFETCH(bool, accepted);
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    m_w->dock.sync_tree(false);
    QTreeWidget &tree = m_w->dock.tree;
    QCOMPARE(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *mg = tree.topLevelItem(0)->child(0);
    QCOMPARE(mg->childCount(), 2);
    QCOMPARE(mg->child(1)->text(6).trimmed(), QStringLiteral("1/0/2"));
    // Selecting the address also makes it the tree's current row; rows with another level then
    // move on to the middle group.
    QCOMPARE(m_w->dock.select_address(1, 0, 2), mg->child(1));
    if (row_type != 2)
        tree.setCurrentItem(mg);
    m_w->m_play = play;
    if (source == QLatin1String("tree"))
        m_w->dock.source_for_test = &tree;
    if (source == QLatin1String("palette"))
        m_w->palette_source_for_test = &m_w->palette;
    QMimeData mime;
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts out as refused, so an accepted event at the end can only come from the canvas.
    enter.ignore();
    static_cast<QObject *>(canvas(0))->event(&enter);
    QCOMPARE(enter.isAccepted(), accepted);
    m_w->dock.source_for_test = nullptr;
    m_w->palette_source_for_test = nullptr;
}

void Tst_Editor::minimum_size_data()
{
    QTest::addColumn<QRect>("block");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("small") << QRect(20, 20, 80, 60) << QSize(300, 300);
    // The canvas reaches 160 pixels past the block's right edge and 120 past its lower edge: 240 +
    // 160 + 160 = 560 and 220 + 80 + 120 = 420. For the small block that gives 260 x 200, so the
    // lower limit of 300 x 300 applies.
    QTest::newRow("large") << QRect(240, 220, 160, 80) << QSize(560, 420);
}

void Tst_Editor::minimum_size()
{
    QFETCH(QRect, block);
    QFETCH(QSize, minimum);
    ZT_LOGIC_Page p = lt::page("M", 0);
    p.m_list_control.append(lt::block(1302, 0, 0, p.m_str_guid));
    g_project_store->m_logic_pages.append(p);
    m_w->form->sync_pages(false);
    CZT_Logic_Control_Container *c = canvas(0);
    // Gives the scroll area a known size, so the expected numbers do not depend on the layout of
    // the window.
    c->scroll_area()->resize(800, 600);
    c->blocks()[0]->setGeometry(block);
    c->update_minimum_size();
    QCOMPARE(c->minimumSize(), minimum);
}

// Connects the client to the fake controller and waits for the login. It returns a bool because
// QVERIFY would leave only this helper and not the test that called it.
bool Tst_Editor::login(tt::Fake_Controller &fake)
{
    // Port 0 means that the fake is not listening yet. A second login with the same fake reuses
    // its port and its reply.
    if (fake.port() == 0) {
        if (!fake.listen())
            return false;
        fake.on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    }
    // Reset before connecting, or the flag of an earlier login would end the wait at once.
    m_w->logged_in = false;
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = fake.host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    // Runs the event loop while waiting, which the connection and the reply need; gives up after 5
    // seconds.
    return QTest::qWaitFor([&] { return m_w->logged_in; }, 5000);
}

// Walks one form through its whole life on a connection: stored without Play, uploaded, stored
// unchanged, stored after the connection is lost, and rebuilt on a message from the controller.
void Tst_Editor::upload_against_fake_controller()
{
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // The shown main page asks for its values on its own. Waiting for that request before clearing
    // keeps it from turning up late at the head of the upload.
    QVERIFY(fake.wait_for_message(525));
    fake.clear_received();

    // Stored without Play: nothing is sent, the mark stays.
    canvas(0)->create_new_block(50, 400, 400);
    m_w->form->sync_pages(true);
    QVERIFY(m_w->form->is_modified());
    QCOMPARE(m_w->uploads, 0);

    // Login/Play on with modified logic: the whole logic, in order.
    m_w->set_play(true);
    QCOMPARE(m_w->uploads, 1);
    QVERIFY(!m_w->form->is_modified());
    QVERIFY(fake.wait_for_message(524));
    // The expected order: 520 opens, each page sends a 521 followed by one 522 per block, and 524
    // closes. With 3 pages and 50 + 1 blocks that makes 1 + 3 + 51 + 1 = 56 messages.
    QList<quint32> want = {520};
    for (const ZT_LOGIC_Page &p : qAsConst(g_project_store->m_logic_pages)) {
        want << 521;
        for (int i = 0; i < p.m_list_control.size(); ++i)
            want << 522;
    }
    want << 524;
    // One more than the upload, for the 525 that follows it.
    QVERIFY(fake.wait_for_count(want.size() + 1));
    const QList<tt::Fake_Message> got = fake.received();
    QCOMPARE(ids_of(got.mid(0, want.size())), want);
    QCOMPARE(text_of(got[1]), g_project_store->m_logic_pages[0].serialize());
    QCOMPARE(text_of(got[2]), g_project_store->m_logic_pages[0].m_list_control[0].serialize());
    // The opening message carries an empty text, which goes out as its terminating NUL alone.
    QCOMPARE(got[0].payload, QByteArray(1, '\0'));
    // Then the shown main page asks for its values.
    QCOMPARE(got[want.size()].id(), 525u);
    QCOMPARE(text_of(got[want.size()]), canvas(0)->page().m_str_guid);

    // Play on but nothing modified: no upload.
    fake.clear_received();
    m_w->form->sync_pages(true);
    // The counter still holds the one upload from before.
    QCOMPARE(m_w->uploads, 1);

    // The connection gone: stored only, the mark kept.
    canvas(1)->create_new_block(50, 0, 0);
    fake.drop_connections();
    // The client notices the loss only through the event loop, so this must be waited for before
    // storing.
    QTRY_VERIFY(!g_network_client->is_connected());
    m_w->form->sync_pages(true);
    QVERIFY(m_w->form->is_modified());
    QCOMPARE(m_w->uploads, 1);
    // Without a connection the project still takes the change: 20 blocks from the fixture and the
    // new one.
    QCOMPARE(g_project_store->m_logic_pages[1].m_list_control.size(), 21);

    // 520, 521, 522, 524 from the controller fill the project; 524 rebuilds.
    QVERIFY(login(fake));
    ZT_LOGIC_Page remote = lt::page("Vom Controller", 0);
    ZT_LOGIC_Control rb = lt::block(1302, 50, 50, remote.m_str_guid, "entfernt");
    // The pages are put into the store by hand and only 524 is sent, so this part checks that 524
    // alone makes the form rebuild its tabs from the project.
    g_project_store->m_logic_pages.clear();
    g_project_store->m_logic_pages.append(remote);
    g_project_store->m_logic_pages[0].m_list_control.append(rb);
    fake.send_message(524, tt::Fake_Controller::text(""));
    QTRY_COMPARE(m_w->form->tab_widget()->count(), 1);
    QCOMPARE(m_w->form->tab_widget()->tabText(0), QStringLiteral("Vom Controller"));
    QCOMPARE(canvas(0)->blocks().size(), 1);
    g_network_client->close_connection();
}

// An upload that breaks off must leave the mark set, so that the logic counts as modified and is
// sent again later.
void Tst_Editor::failed_send_keeps_mark()
{
    m_w->form->sync_pages(false);
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    m_w->m_play = true;
    // A block record too large for one message: 520 and 521 go out, the
    // 522 fails, and so does the upload.
    CZT_Logic_Control *b = canvas(0)->create_new_block(50, 0, 0);
    // The name alone takes up the whole size limit, so together with the other fields the record
    // is certain to exceed it.
    b->record().m_str_name = QByteArray(int(k_msg_size_limit), 'x');
    fake.clear_received();
    m_w->form->sync_pages(true);
    // The counter goes up for an upload that was started, whether or not it succeeds.
    QCOMPARE(m_w->uploads, 1);
    QVERIFY(m_w->form->is_modified());
    QVERIFY(fake.wait_for_message(521));
    // That something is not sent cannot be waited for, so the event loop runs for 300 ms to let
    // any late message arrive before counting.
    tt::Fake_Controller::pump(300);
    QCOMPARE(fake.count(522), 0);
    QCOMPARE(fake.count(524), 0);
    g_network_client->close_connection();
}

void Tst_Editor::online_requests_on_show()
{
    lt::Test_Blocks blocks;
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->sent.clear();
    // The sub-programme page with one call block on the first tab.
    m_w->form->tab_widget()->setCurrentIndex(2);
    const QByteArray up = canvas(2)->page().m_str_guid;
    const QByteArray call = canvas(0)->blocks()[5]->record().m_str_guid;
    // Showing a sub-programme sends three requests in this order: 527 and 525 with the GUID of the
    // page, then 526 with the GUID of the block that calls it.
    QCOMPARE(m_w->sent_ids(), QList<unsigned int>() << 527 << 525 << 526);
    QCOMPARE(m_w->sent_texts(527).value(0), up);
    QCOMPARE(m_w->sent_texts(525).value(0), up);
    QCOMPARE(m_w->sent_texts(526).value(0), call);
    QVERIFY(m_w->form->label_up()->isVisible());
    // One entry for each block that calls the sub-programme; its text begins with the caption of
    // the page the call is on.
    QCOMPARE(m_w->form->combo_up()->count(), 1);
    QCOMPARE(m_w->form->combo_up()->itemText(0), QString::fromUtf8("Licht(0): Rollo Süd"));
    QVERIFY(fake.wait_for_message(526));
    // Starts at the first 527 to skip what the login and the first page caused, then checks that
    // the controller got the same order the window recorded.
    QCOMPARE(ids_of(fake.received()).mid(ids_of(fake.received()).indexOf(527)),
             QList<quint32>() << 527 << 525 << 526);
    // A main page: 525 alone, the instance selector hidden.
    m_w->sent.clear();
    m_w->form->tab_widget()->setCurrentIndex(1);
    QCOMPARE(m_w->sent_ids(), QList<unsigned int>() << 525);
    QCOMPARE(m_w->sent_texts(525).value(0), canvas(1)->page().m_str_guid);
    QVERIFY(!m_w->form->label_up()->isVisible());
    // Update finished (35) in Play: the shown page asks again.
    m_w->m_play = true;
    m_w->sent.clear();
    fake.send_message(35);
    // The reply comes in through the event loop, hence the retrying compare.
    QTRY_COMPARE(m_w->sent_ids(), QList<unsigned int>() << 525);
    // A sub-programme that nobody calls sends nothing.
    m_w->m_play = false;
    ZT_LOGIC_Page lonely = lt::page("Einsam", 1);
    // Added as a tab without being stored in the project; it gets index 3, behind the three pages
    // of the fixture.
    CZT_Logic_Control_Container *c = m_w->form->add_page_tab(lonely);
    m_w->sent.clear();
    m_w->form->tab_widget()->setCurrentIndex(3);
    // Makes sure that the page is really shown, so the empty list below is due to the absent call
    // and not to a tab that stayed hidden.
    QVERIFY(c->isVisible());
    QVERIFY(m_w->sent.isEmpty());
    QCOMPARE(m_w->form->combo_up()->count(), 0);
    g_network_client->close_connection();
}

// The index counts the blocks of a type from the first page on, in page and block order, and
// carries on across pages. Type 100 is at positions 0 and 2 of page A and 1 of page B, which gives
// 0, 1 and 2.
void Tst_Editor::instance_indices()
{
    ZT_LOGIC_Page a = lt::page("A", 0);
    ZT_LOGIC_Page b = lt::page("B", 0);
    a.m_list_control << lt::block(100, 0, 0, a.m_str_guid) << lt::block(50, 0, 0, a.m_str_guid)
                     << lt::block(100, 0, 0, a.m_str_guid);
    b.m_list_control << lt::block(50, 0, 0, b.m_str_guid) << lt::block(100, 0, 0, b.m_str_guid)
                     << lt::block(112, 0, 0, b.m_str_guid);
    g_project_store->m_logic_pages << a << b;
    m_w->form->sync_pages(false);
    const QList<CZT_Logic_Control *> pa = canvas(0)->blocks();
    const QList<CZT_Logic_Control *> pb = canvas(1)->blocks();
    QCOMPARE(pa[0]->instance_index(pa[0]->record()), 0);
    QCOMPARE(pa[0]->instance_index(pa[2]->record()), 1);
    QCOMPARE(pa[0]->instance_index(pb[1]->record()), 2);
    QCOMPARE(pa[0]->instance_index(pb[2]->record()), 0); // the only one of its type
    ZT_LOGIC_Control stranger = lt::block(100, 0, 0, "{x}");
    // A block that is not in the project gives 0 as well, so 0 does not prove that the block was
    // found.
    QCOMPARE(pa[0]->instance_index(stranger), 0);
    // With several types the blocks are counted together in project order: 100, 50 and 100 on page
    // A come before the 50 on page B, so its index is 3.
    QCOMPARE(pa[0]->instance_index_of_types(pb[0]->record(), {100, 50}), 3);
    // A type listed twice counts its blocks twice.
    QCOMPARE(pa[0]->instance_index_of_types(pb[0]->record(), {50, 50}), 2);
    QCOMPARE(pa[0]->instance_index_of_types(pb[1]->record(), {100, 100}), 4);
}

// On building the pages, comment and data type of a pin are renewed from the project's address
// tree. An address that is no longer there, and a link between blocks, keep what the record holds.
void Tst_Editor::pin_addresses_from_the_project()
{
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(2, 1, 7, "Heizung Bad", 9));
    ZT_LOGIC_Page a = lt::page("A", 0);
    ZT_LOGIC_Control r = lt::block(1302, 0, 0, a.m_str_guid);
    ZT_LOGIC_Control::_io known, gone, link;
    // The same address as in the tree but with an outdated name and type, which must be replaced
    // by "Heizung Bad" and 9.
    known.io = ZT_Addr_Db(2, 1, 7, "alt", 1);
    gone.io = ZT_Addr_Db(2, 1, 8, "gelöscht", 1);
    link.io.m_str_comment = "_@ac_{abc}";
    r.m_list_io_input << known << gone;
    r.m_list_io_output << link;
    // Appended only once the record is complete, since the list takes a copy and later changes to
    // r would not reach the page.
    a.m_list_control << r;
    g_project_store->m_logic_pages << a;
    m_w->form->sync_pages(false);
    const ZT_LOGIC_Control &got = canvas(0)->blocks()[0]->record();
    QCOMPARE(got.m_list_io_input[0].io.m_str_comment, QByteArray("Heizung Bad"));
    QCOMPARE(got.m_list_io_input[0].io.m_data_typ, 9);
    QCOMPARE(got.m_list_io_input[1].io.m_str_comment, QByteArray("gelöscht"));
    QCOMPARE(got.m_list_io_output[0].io.m_str_comment, QByteArray("_@ac_{abc}"));
    // The address missing from the tree is still listed; the link is left out because it holds no
    // group address.
    QCOMPARE(canvas(0)->blocks()[0]->linked_addresses(), QList<ZT_Addr>() << ZT_Addr(2, 1, 7) << ZT_Addr(2, 1, 8));
}

void Tst_Editor::passes_ticks_messages_telegrams()
{
    // Must come before the pages are built, because the class of a block is chosen when the block
    // is created.
    QVERIFY(register_logic_control_class(71, make_counting_block));
    ZT_LOGIC_Page a = lt::page("A", 0);
    ZT_LOGIC_Page b = lt::page("B", 0);
    a.m_list_control.append(lt::block(71, 0, 0, a.m_str_guid));
    b.m_list_control.append(lt::block(71, 0, 0, b.m_str_guid));
    b.m_list_control.append(lt::block(10, 0, 100, b.m_str_guid));
    g_project_store->m_logic_pages << a << b;
    m_w->form->sync_pages(false);
    for (int i = 0; i < 2; ++i)
        canvas(i)->blocks()[0]->update_tick();
    // Discards whatever the building and the preparation above have recorded, so the exact counts
    // below start from zero.
    g_seen = Seen();
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    // The window's 100 ms timer reaches every block on the tick list of
    // every page, the other pages' blocks too.
    QTRY_VERIFY(g_seen.ticks.count(100) >= 2);
    QVERIFY(canvas(0)->tick_busy());
    QVERIFY(canvas(1)->tick_busy());
    QCOMPARE(canvas(1)->ticking_count(), 1); // the plain block does not tick
    fake.send_message(40, tt::Fake_Controller::text("trace"));
    // Counts this one id, because other messages from the login may be in the list too. Two means
    // one for each counting block, the one on the hidden page included.
    QTRY_COMPARE(g_seen.messages.count(40u), 2);
    fake.send_message(13, tt::Fake_Controller::telegram(1, 2, 3, QByteArray(1, '\x01')));
    // A telegram reaches the blocks through on_telegram(), again once on each page.
    QTRY_COMPARE(g_seen.telegrams.size(), 2);
    QCOMPARE(g_seen.telegrams[0], ZT_Addr(1, 2, 3));
    m_w->form->on_controller_info();
    // The exact count also shows that the ticks, the message and the telegram before it caused no
    // refresh.
    QCOMPARE(g_seen.refreshes, 2);
    g_network_client->close_connection();
    // The registration outlives the window, so it is taken back here to keep type 71 from building
    // counting blocks in later tests.
    QVERIFY(register_logic_control_class(71, nullptr));
}

// Produces pictures to look at; the only thing checked is that each of them could be taken.
void Tst_Editor::screenshots()
{
    lt::Test_Blocks blocks;
    lt::fill_fixture(*g_project_store);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    CZT_Logic_Control_Container *c = canvas(0);
    c->blocks()[2]->set_selected(true);
    QVERIFY(ot::screenshot(m_w.get(), QStringLiteral("logic_editor/form_tabs")));
    // Online values and Login/Play greens.
    for (CZT_Logic_Control *b : c->blocks()) {
        // No controller is connected, so the values go straight into the records: 21.54 and 0.0 in
        // turn on the inputs and 1.0 on the outputs, to have different values in the picture.
        for (int i = 0; i < b->record().m_list_io_input.size(); ++i)
            b->record().m_list_io_input[i].m_value = (i % 2) ? 0.0 : 21.54;
        for (int i = 0; i < b->record().m_list_io_output.size(); ++i)
            b->record().m_list_io_output[i].m_value = 1.0;
    }
    m_w->m_play = true;
    m_w->form->set_show_values(true);
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("logic_editor/canvas_online")));
    m_w->form->tab_widget()->setCurrentIndex(2);
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("logic_editor/form_subprogramme")));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output must be included at the
// end, after the class is complete.
TARNO_TEST_MAIN(Tst_Editor)
#include "tst_editor.moc"

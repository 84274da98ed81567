// The sub-programme blocks: interface blocks by their count, the call
// block's page choice (entries by GUID, the pick stored as GUID and row),
// its pins from the called page, a raised count picked up on showing the
// caller (links kept, page marked, no undo snapshot), deleted pages, and a project
// without sub-programme pages.
#include <QtTest>

#include <QTabBar>
#include <QTabWidget>

#include "bit_test_util.h"
#include "logic/basic/zt_logic_control_up_call.h"
#include "logic/framework/zt_logic_undo.h"
#include "up_test_util.h"
#include "support/test_registry.h"

// All test functions share one window and one box watcher, so state carries over unless it is
// replaced. Each of them therefore fills the project's pages first and calls sync_pages(false),
// which rebuilds the canvases from the store, before it creates blocks. Block pointers belong to
// the canvases of that moment and must be fetched again after another sync.
class Tst_Up_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // value() gives a null pointer for an index without a page, where an index operator would
    // assert or read past the end.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    // The page's tab clicked with the mouse.
    void show_tab(int i)
    {
        // A real click goes through the tab bar's own event handling, as for a user, and
        // processEvents() lets the work queued by the page change finish. A failed compare here
        // leaves only this helper; the calling test runs on, already marked as failed.
        QTabBar *bar = m_w->form->tab_widget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        QCoreApplication::processEvents();
        QCOMPARE(m_w->form->tab_widget()->currentIndex(), i);
    }
    // Returns the first block of the type in the container's order, or null if the page has none.
    // After a sync this is how a test gets hold of its block again.
    CZT_Logic_Control *block_of(int page, int typ)
    {
        for (CZT_Logic_Control *b : canvas(page)->blocks())
            if (b->record().m_typ == typ)
                return b;
        return nullptr;
    }
    // The page choice's entries and current entry; pick (>= 0) is chosen,
    // then OK.
    QStringList dialog(CZT_Logic_Control *call, int pick, bool apply_only = false)
    {
        // The result holds the entries in order, then "current=", and one more item only if the
        // GUID row is missing or enabled. An exact compare of the list in the caller thus also
        // proves that the GUID can be seen but not typed.
        QStringList seen;
        bt::with_dialog(*m_boxes, call, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            auto *choice = dlg->findChild<QComboBox *>();
            for (int i = 0; i < choice->count(); ++i)
                seen << choice->itemText(i);
            // Read before the pick is made, so the list tells what the dialog opened with and not
            // what was chosen in it.
            seen << QStringLiteral("current=") + choice->currentText();
            auto *guid = qobject_cast<QLineEdit *>(dlg->editor_of(1));
            if (!guid || guid->isEnabled())
                seen << QStringLiteral("GUID row editable");
            // With -1 the choice stays as opened, which tests what a plain OK writes back.
            if (pick >= 0)
                choice->setCurrentIndex(pick);
            bt::button(dlg, apply_only ? "m_pushButton_Apply" : "m_pushButton_Ok")->click();
        });
        return seen;
    }
    // The last address part is the pin's position plus one: the first pin gets 3/1/1, the third
    // 3/1/3. A link found later thus tells which pin it was made on.
    void link(QVector<ZT_Logic_Pin> &pins)
    {
        for (int i = 0; i < pins.size(); ++i)
            pins[i].io = ZT_Addr_Db(3, 1, i + 1, "Adresse", 1);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void interface_blocks_data();
    void interface_blocks();
    void pick_and_pins();
    void raised_on_called_page();
    void called_pages_deleted();
    void no_sub_programme_pages();
};

void Tst_Up_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    // Stored settings of earlier runs are wiped before the window is built, so that it starts from
    // defaults.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    // The tab clicks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Up_Blocks::cleanupTestCase()
{
    // Taken down in the reverse order of creation: the watcher goes while the window still exists.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Up_Blocks::interface_blocks_data()
{
    QTest::addColumn<int>("typ");
    // An empty count builds the block from a record without stored values, which gives the
    // defaults.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("pins"); // inputs, then outputs
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    QTest::newRow("1001 new") << 1001 << "" << "E1 Eingang 1/A1 Ausgang 1" << "1" << "n0:1..64/0"
                              << "zt-logik-up-in.html";
    QTest::newRow("1001 3") << 1001 << "3" << "E1 Eingang 1|E2 Eingang 2|E3 Eingang 3/A1 Ausgang 1|A2 Ausgang 2|A3 Ausgang 3"
                            << "3" << "n0:1..64/0" << "zt-logik-up-in.html";
    // A count that is no number, like one below 1 in the -2 row, gives one pin pair, and the
    // corrected 1 is also what the block then stores.
    QTest::newRow("1001 abc") << 1001 << "abc" << "E1 Eingang 1/A1 Ausgang 1" << "1" << "n0:1..64/0"
                              << "zt-logik-up-in.html";
    QTest::newRow("1002 new") << 1002 << "" << "E1 Eingang 1/A1 Ausgang 1" << "1" << "n0:1..32/0"
                              << "zt-logik-up-out.html";
    QTest::newRow("1002 -2") << 1002 << "-2" << "E1 Eingang 1/A1 Ausgang 1" << "1" << "n0:1..32/0"
                             << "zt-logik-up-out.html";
    // A call without a picked page has no pins, so only the separator is left, and nothing is
    // stored for its row.
    QTest::newRow("1000 new") << 1000 << "" << "/" << "" << "t1-" << "zt-logik-up-call.html";
}

void Tst_Up_Blocks::interface_blocks()
{
    QFETCH(int, typ);
    QFETCH(QString, count);
    QFETCH(QString, pins);
    QFETCH(QString, stored);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    // The interface blocks are placed on the second page, the sub-programme, not on the main page.
    bt::fill_up_pages({"Haupt", "UP1"});
    m_w->form->sync_pages(false);
    ZT_LOGIC_Control r = bt::record(canvas(1), typ, count.isEmpty() ? QStringList() : QStringList{count});
    CZT_Logic_Control *b = canvas(1)->create_logic_control(&r);
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(bt::pins(b->record().m_list_io_input) + "/" + bt::pins(b->record().m_list_io_output), pins);
    QCOMPARE(b->param_value(0), stored);
    QCOMPARE(b->help_page_name(), help);
    QString shown;
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        shown = bt::row_summary(dlg);
    }));
    QCOMPARE(shown, rows);
    // A block built from its own bytes must write the same bytes again. This holds only if the
    // first build has already put count and pins into their final form.
    const QByteArray first = b->record().serialize();
    ZT_LOGIC_Control again(first);
    QCOMPARE(canvas(1)->create_logic_control(&again)->record().serialize(), first);
}

void Tst_Up_Blocks::pick_and_pins()
{
    // Without arguments the pages are a main page, UP1 with one input, and UP2 with three inputs
    // and two outputs. The returned GUIDs are what parameter 1 is compared with.
    const bt::Up_Pages ids = bt::fill_up_pages();
    m_w->form->sync_pages(false);
    CZT_Logic_Control *call = canvas(0)->create_new_block(1000, 40, 40);
    QVERIFY(qobject_cast<CZT_Logic_Control_UP_Call *>(call));
    QCOMPARE(call->record().m_list_io_input.size(), 0);
    // A new call opens on the first entry although no page is stored yet; the pick of index 1 then
    // calls UP2.
    QCOMPARE(dialog(call, 1), (QStringList{"1: UP1", "2: UP2", "current=1: UP1"}));
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
    // The row counts from 0 while the captions count from 1, so "2: UP2" is stored as row 1.
    QCOMPARE(call->param_value(0), QStringLiteral("1"));
    QCOMPARE(bt::pins(call->record().m_list_io_input), QStringLiteral("E1 Eingang 1|E2 Eingang 2|E3 Eingang 3"));
    QCOMPARE(bt::pins(call->record().m_list_io_output), QStringLiteral("A1 Ausgang 1|A2 Ausgang 2"));
    QCOMPARE(call->input_rects().size(), 3);
    // Opened again: on the called page's entry.
    QCOMPARE(dialog(call, -1), (QStringList{"1: UP1", "2: UP2", "current=2: UP2"}));
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
    // Renamed: the call keeps its GUID, the entry shows the new caption.
    canvas(2)->page().m_str_caption = "Heizung UP";
    QCOMPARE(dialog(call, -1), (QStringList{"1: UP1", "2: Heizung UP", "current=2: Heizung UP"}));
}

void Tst_Up_Blocks::raised_on_called_page()
{
    const bt::Up_Pages ids = bt::fill_up_pages();
    m_w->form->sync_pages(false);
    // The caller's page is made current first, so that going to UP2 and back later really shows it
    // anew.
    show_tab(0);
    CZT_Logic_Control *call = canvas(0)->create_new_block(1000, 40, 40);
    dialog(call, 1);
    QCOMPARE(call->record().m_list_io_input.size(), 3);
    link(call->record().m_list_io_input);
    CZT_Logic_Control *inputs = block_of(2, 1001);
    QVERIFY(inputs);
    // 3 to 5 on UP2; the caller follows when its page is shown again.
    show_tab(2);
    inputs->set_param_value(0, QStringLiteral("5"));
    // Applying rebuilds the 1001 block's own pins at once. Its outputs on the called page are what
    // the call offers as inputs.
    inputs->apply_changes();
    QCOMPARE(inputs->record().m_list_io_output.size(), 5);
    // Both flags are cleared so that the check below sees only what showing the caller sets.
    m_w->form->set_modified(false);
    canvas(0)->set_modified(false);
    const int snapshots = canvas(0)->undo_history().snapshots().size();
    // The call still has its three pins: the change is fetched when the caller is shown, not
    // pushed from the called page.
    QCOMPARE(call->record().m_list_io_input.size(), 3);
    show_tab(0);
    QCOMPARE(bt::labels(call->record().m_list_io_input), QStringLiteral("E1 E2 E3 E4 E5"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(call->record().m_list_io_input[i].io.address(), ZT_Addr(3, 1, i + 1));
    // E4 and E5 are new and start without an address.
    QVERIFY(!call->record().m_list_io_input[3].io.has_address());
    // Marked so that the new pins are stored and uploaded; the rebuild is
    // no user step and takes no undo snapshot.
    QVERIFY(canvas(0)->is_modified());
    QCOMPARE(canvas(0)->undo_history().snapshots().size(), snapshots);
    // Shown again without a change: nothing more.
    show_tab(2);
    show_tab(0);
    QCOMPARE(canvas(0)->undo_history().snapshots().size(), snapshots);
    // Lowered to 2: E3 to E5 go with their links.
    show_tab(2);
    inputs->set_param_value(0, QStringLiteral("2"));
    inputs->apply_changes();
    show_tab(0);
    QCOMPARE(bt::labels(call->record().m_list_io_input), QStringLiteral("E1 E2"));
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
}

void Tst_Up_Blocks::called_pages_deleted()
{
    const bt::Up_Pages ids = bt::fill_up_pages();
    m_w->form->sync_pages(false);
    CZT_Logic_Control *call = canvas(0)->create_new_block(1000, 40, 40);
    dialog(call, 1);
    link(call->record().m_list_io_input);
    // Writes the canvases into the store, so that the page list copied below contains the call
    // with its pick and links.
    m_w->form->sync_pages(true);
    // UP1 deleted: the entry of UP2 is now row 0, and still the called one.
    QList<ZT_LOGIC_Page> pages = g_project_store->m_logic_pages;
    QCOMPARE(pages.size(), 3);
    g_project_store->m_logic_pages = {pages[0], pages[2]};
    m_w->form->sync_pages(false);
    // The sync has rebuilt the canvas from the store, so the former pointer no longer counts.
    call = block_of(0, 1000);
    QVERIFY(call);
    QCOMPARE(call->record().m_list_io_input.size(), 3);
    // The entry is found by GUID: the stored row 1 does not exist in a list with one entry. OK
    // then brings the row up to date, from 1 to 0.
    QCOMPARE(dialog(call, -1), (QStringList{"1: UP2", "current=1: UP2"}));
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
    QCOMPARE(call->param_value(0), QStringLiteral("0"));
    // UP2 deleted instead (the row stored is 1): no entry is the called
    // one; OK keeps GUID, row and pins.
    g_project_store->m_logic_pages = {pages[0], pages[1]};
    // The copied pages date from before the first half's OK, so the call comes back with row 1.
    m_w->form->sync_pages(false);
    call = block_of(0, 1000);
    QCOMPARE(call->param_value(0), QStringLiteral("1"));
    // Nothing is selected, although UP1 now stands first. Falling back to it would let a plain OK
    // silently call another page.
    QCOMPARE(dialog(call, -1), (QStringList{"1: UP1", "current="}));
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
    QCOMPARE(call->param_value(0), QStringLiteral("1"));
    QCOMPARE(bt::labels(call->record().m_list_io_input), QStringLiteral("E1 E2 E3"));
    QCOMPARE(call->record().m_list_io_input[2].io.address(), ZT_Addr(3, 1, 3));
    QCOMPARE(call->record().m_list_io_output.size(), 2);
    // Picking UP1 then calls it.
    dialog(call, 0);
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up1));
    // UP1 has one input: E1 keeps its link 3/1/1, while E2 and E3 go.
    QCOMPARE(bt::labels(call->record().m_list_io_input), QStringLiteral("E1"));
    QCOMPARE(call->record().m_list_io_input[0].io.address(), ZT_Addr(3, 1, 1));
}

void Tst_Up_Blocks::no_sub_programme_pages()
{
    bt::fill_up_pages({"Haupt"});
    m_w->form->sync_pages(false);
    CZT_Logic_Control *call = canvas(0)->create_new_block(1000, 40, 40);
    // With a main page alone the choice has no entries, and OK must leave the GUID empty and the
    // call without pins.
    QCOMPARE(dialog(call, -1), QStringList{"current="});
    QCOMPARE(call->param_value(1), QString());
    QCOMPARE(call->record().m_list_io_input.size(), 0);
    QCOMPARE(call->record().m_list_io_output.size(), 0);
}

// The moc include has to follow the class, because a class with Q_OBJECT is defined in this source
// file itself.
TARNO_TEST_MAIN(Tst_Up_Blocks)
#include "tst_up_blocks.moc"

// Copy, cut, paste and delete of blocks on the focused canvas in the test
// window: the clipboard texts, positions on the same and another page,
// renewed connection names, one undo step per command (a cut, a delete of
// many; a paste records none), blocks that may exist once in the project,
// Play, and clipboard data that is not ours.
#include <QtTest>

#include <QClipboard>
#include <QMimeData>

#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Tests run the form's copy, cut, paste and delete on real canvases and compare three things: the
// bytes under the clipboard format CZT_Logic_Control, the block list of the canvas, and its undo
// history. Each slot gets its own window from init(), and open_pages() or the slot itself then
// fills the project store and syncs the form. The commands act on the canvas that has the keyboard
// focus, so a test has to call focus(), directly or through open_pages(), before it gives one.
class Tst_Clipboard : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<lt::Test_Blocks> m_types;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Yields a null pointer when page i has no canvas yet, so pages have to be synced before the
    // result is used.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    // Two pages; the first with A (20, 21), B (300, 21), C (20, 301).
    void open_pages();
    void focus(CZT_Logic_Control_Container *c);
    // A missing format and missing clipboard data both give an empty array, so a count of zero
    // bytes reads 0 in either case.
    QByteArray clipboard_data() const
    {
        const QMimeData *m = QApplication::clipboard()->mimeData();
        return m ? m->data(QStringLiteral("CZT_Logic_Control")) : QByteArray();
    }
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    void put_on_clipboard(const QByteArray &data)
    {
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("CZT_Logic_Control"), data);
        QApplication::clipboard()->setMimeData(mime);
    }

private slots:
    void init();
    void cleanup();
    void copy_puts_texts();
    void paste_data();
    void paste();
    void connection_names_renewed_data();
    void connection_names_renewed();
    void cut_then_undo();
    void delete_many_one_undo();
    void once_per_project_data();
    void once_per_project();
    void play_pastes_nothing();
    void nothing_to_do_after_mark_cleared();
    void foreign_data_data();
    void foreign_data();
};

// The clipboard outlives a test slot, so it is emptied here; otherwise blocks copied by one test
// could be pasted by the next.
void Tst_Clipboard::init()
{
    // Stored settings persist between runs; clearing them gives each slot the same starting point.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    QApplication::clipboard()->clear();
}

// Takes things down in the reverse order of init(): the window goes while the block types it was
// built with still exist.
void Tst_Clipboard::cleanup()
{
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
}

void Tst_Clipboard::open_pages()
{
    ZT_LOGIC_Page p = lt::page("Licht", 0);
    p.m_list_control.append(lt::block(50, 20, 21, p.m_str_guid, "A"));
    p.m_list_control.append(lt::block(50, 300, 21, p.m_str_guid, "B"));
    p.m_list_control.append(lt::block(50, 20, 301, p.m_str_guid, "C"));
    // The loop takes references so that serialize() works on the records held in the page. Its
    // return value is dropped, so it is called for its effect on the record.
    for (ZT_LOGIC_Control &b : p.m_list_control)
        b.serialize();
    g_project_store->m_logic_pages.append(p);
    g_project_store->m_logic_pages.append(lt::page("Heizung", 0));
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    focus(canvas(0));
}

// Brings the page to the front first, because a widget on a hidden page cannot take the keyboard
// focus. Focus arrives through events, so the check retries while the event loop runs.
void Tst_Clipboard::focus(CZT_Logic_Control_Container *c)
{
    m_w->form->goPage(QString::fromUtf8(c->page().m_str_guid));
    c->setFocus();
    QApplication::setActiveWindow(m_w.get());
    QTRY_VERIFY(c->haveFocus());
}

// Checks the byte layout and then two cases that must leave the clipboard as it is.
void Tst_Clipboard::copy_puts_texts()
{
    open_pages();
    auto &bl = canvas()->blocks();
    bl[0]->set_selected(true);
    bl[1]->set_selected(true);
    m_w->form->copy();
    // Each record's text is followed by one zero byte, in block order. Two blocks therefore give
    // two zero bytes, which the later checks count instead of comparing texts again.
    QCOMPARE(clipboard_data(), bl[0]->record().serialize() + '\0' + bl[1]->record().serialize() + '\0');
    QVERIFY(!QApplication::clipboard()->mimeData()->hasText());
    // Nothing selected: the clipboard stays.
    canvas()->clear_selection(nullptr);
    m_w->form->copy();
    QCOMPARE(clipboard_data().count('\0'), 2);
    // Without the focus nothing happens.
    bl[2]->set_selected(true);
    m_w->palette.setFocus();
    QTRY_VERIFY(!canvas()->haveFocus());
    m_w->form->copy();
    m_w->form->delete_selection();
    QCOMPARE(clipboard_data().count('\0'), 2);
    QCOMPARE(canvas()->blocks().size(), 3);
}

// A starts at (20, 21). On its own page a copy moves by 8: with the raster off to (28, 29), then
// (36, 37); with raster 8 the results lie on multiples of 8, so 28 and 29 become 24, and the next
// copy is at 32.
void Tst_Clipboard::paste_data()
{
    QTest::addColumn<bool>("other_page");
    QTest::addColumn<bool>("raster");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::newRow("same page, raster 8") << false << true << QPoint(24, 24) << QPoint(32, 32);
    QTest::newRow("same page, raster off") << false << false << QPoint(28, 29) << QPoint(36, 37);
    // The copies are on the clipboard now: a second paste is on their page.
    QTest::newRow("other page: kept") << true << true << QPoint(20, 21) << QPoint(24, 24);
}

// Pastes twice in a row, since the second paste starts from the copies the first one left on the
// clipboard.
void Tst_Clipboard::paste()
{
    QFETCH(bool, other_page);
    QFETCH(bool, raster);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    open_pages();
    g_settings->m_raster_on_logic = raster ? 1 : 0;
    g_settings->m_raster_move___ = 8;
    CZT_Logic_Control *a = canvas()->blocks()[0];
    CZT_Logic_Control *b = canvas()->blocks()[1];
    a->set_selected(true);
    b->set_selected(true);
    m_w->form->copy();
    CZT_Logic_Control_Container *to = other_page ? canvas(1) : canvas(0);
    if (other_page)
        focus(to);
    // Cleared here so that the is_modified() check at the end can only be met by the pastes.
    to->set_modified(false);
    const int before = to->blocks().size();
    for (int round = 0; round < 2; ++round) {
        const QPoint at = round == 0 ? first : second;
        m_w->form->paste();
        // On the same page the count goes 3, 5, 7; on the empty second page 0, 2, 4.
        QCOMPARE(to->blocks().size(), before + 2 * (round + 1));
        // Copies are appended in clipboard order, so the last two blocks are the copies of A and
        // B.
        CZT_Logic_Control *copy_a = to->blocks()[to->blocks().size() - 2];
        CZT_Logic_Control *copy_b = to->blocks().last();
        QCOMPARE(copy_a->pos(), at);
        QCOMPARE(QPoint(copy_a->record().m_x, copy_a->record().m_y), at);
        // A and B share y 21, so their copies have to share a y as well.
        QCOMPARE(copy_b->pos().y(), at.y());
        QCOMPARE(copy_a->record().m_str_name, QByteArray("A"));
        QCOMPARE(copy_a->record().m_str_guid_parent_page, to->page().m_str_guid);
        QVERIFY(copy_a->record().m_str_guid != a->record().m_str_guid);
        // A GUID in text form has 36 characters, and its two braces make 38.
        QCOMPARE(copy_a->record().m_str_guid.size(), 38);
        QCOMPARE(to->selected_blocks(), (QList<CZT_Logic_Control *>{copy_a, copy_b}));
        QVERIFY(!a->is_selected());
        // The copies are the clipboard's content now.
        QCOMPARE(clipboard_data(), copy_a->record().serialize() + '\0' + copy_b->record().serialize() + '\0');
    }
    QVERIFY(to->is_modified());
    // A paste records no undo snapshot: undo leaves the copies.
    QCOMPARE(to->undo_history().step_count(), 0);
    // With no step in the history the undo has nothing to take back, so the four copies stay.
    to->slot_undo();
    QCOMPARE(to->blocks().size(), before + 4);
}

void Tst_Clipboard::connection_names_renewed_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<int>("connections_after");
    QTest::newRow("pair: copies connected by a name of their own") << "AB" << 3;
    QTest::newRow("A alone: its copy unconnected") << "A" << 2;
}

// Copied blocks must not stay tied to their originals through a shared connection name. The paste
// gives the name a new value, the same one for each copy in that paste, while group addresses are
// kept.
void Tst_Clipboard::connection_names_renewed()
{
    QFETCH(QString, copied);
    QFETCH(int, connections_after);
    open_pages();
    // This refers to the canvas's live list, so after the paste bl[3] and bl[4] are the copies.
    auto &bl = canvas()->blocks();
    const QByteArray name = zt_logic_new_connection_name();
    // A's output to B's input by name; B's output to C's input by 1/1/1.
    bl[0]->record().m_list_io_output[0].io.m_str_comment = name;
    bl[1]->record().m_list_io_input[0].io.m_str_comment = name;
    bl[1]->record().m_list_io_output[0].io = ZT_Addr_Db(1, 1, 1, "Licht", 1);
    bl[2]->record().m_list_io_input[0].io = ZT_Addr_Db(1, 1, 1, "Licht", 1);
    // The records were written directly, so the canvas has to be told before connections() can
    // reflect them.
    canvas()->pins_changed();
    QCOMPARE(canvas()->connections().size(), 2);
    // Maps letters to block indexes: "AB" selects blocks 0 and 1.
    for (QChar c : copied)
        bl[QStringLiteral("ABC").indexOf(c)]->set_selected(true);
    m_w->form->copy();
    m_w->form->paste();
    QCOMPARE(bl[0]->record().m_list_io_output[0].io.m_str_comment, name);
    QCOMPARE(bl[1]->record().m_list_io_input[0].io.m_str_comment, name);
    const QByteArray renewed = bl[3]->record().m_list_io_output[0].io.m_str_comment;
    QVERIFY(renewed != name);
    QVERIFY(renewed.startsWith("_@ac_{"));
    // The prefix _@ac_ has 5 characters and the braced GUID 38, together 43.
    QCOMPARE(renewed.size(), 43);
    if (copied.size() == 2) {
        QCOMPARE(bl[4]->record().m_list_io_input[0].io.m_str_comment, renewed);
        // B's copy keeps 1/1/1 and so drives C as well.
        QCOMPARE(bl[4]->record().m_list_io_output[0].io.address(), ZT_Addr(1, 1, 1));
        // The four are A to B, B to C, copy of A to copy of B, and copy of B to C.
        connections_after = 4;
    }
    QCOMPARE(canvas()->connections().size(), connections_after);
}

void Tst_Clipboard::cut_then_undo()
{
    open_pages();
    auto &bl = canvas()->blocks();
    // The GUIDs are copied out because the cut destroys the blocks; the undo brings back blocks
    // that can be recognised only by these values.
    const QByteArray ga = bl[0]->record().m_str_guid;
    const QByteArray gc = bl[2]->record().m_str_guid;
    bl[0]->set_selected(true);
    bl[2]->set_selected(true);
    canvas()->set_modified(false);
    m_w->form->cut();
    QCOMPARE(canvas()->blocks().size(), 1);
    QVERIFY(canvas()->is_modified());
    QCOMPARE(clipboard_data().count('\0'), 2);
    // The last entry in the dock's record is null: after the cut it no longer shows a block that
    // is gone.
    QCOMPARE(m_w->pin_dock.last(), nullptr);
    const auto &h = canvas()->undo_history().snapshots();
    // One snapshot per deleted block, yet step_count() below counts the two as a single step.
    QCOMPARE(h.size(), 2);
    QCOMPARE(h[0].m_action, 3);
    // One command, one step: both come back, in their old order.
    QCOMPARE(canvas()->undo_history().step_count(), 1);
    canvas()->slot_undo();
    QCOMPARE(canvas()->blocks().size(), 3);
    // B moved up to index 0 with the cut. The restored blocks are appended behind it, A before C.
    QCOMPARE(canvas()->blocks()[1]->record().m_str_guid, ga);
    QCOMPARE(canvas()->blocks()[2]->record().m_str_guid, gc);
    QCOMPARE(canvas()->selected_blocks().size(), 2);
    QVERIFY(canvas()->blocks()[2]->isVisible());
}

// Deleting a whole page of 2,000 blocks is one step, within the bound of
// 100 steps: one undo brings all back.
void Tst_Clipboard::delete_many_one_undo()
{
    ZT_LOGIC_Page p = lt::page("Viele", 0);
    // Lays the blocks out in 40 columns and 50 rows. Block 41, for example, goes to x = 16 + 200 =
    // 216 and y = 16 + 120 = 136.
    for (int i = 0; i < 2000; ++i) {
        ZT_LOGIC_Control b = lt::block(50, 16 + (i % 40) * 200, 16 + (i / 40) * 120, p.m_str_guid);
        b.serialize();
        p.m_list_control.append(b);
    }
    g_project_store->m_logic_pages.append(p);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    focus(canvas(0));
    QList<QByteArray> guids;
    for (CZT_Logic_Control *b : canvas()->blocks())
        guids << b->record().m_str_guid;
    // A hundred single changes before it do not push it out.
    CZT_Logic_Control *first = canvas()->blocks().first();
    // Fills the history exactly to its bound. The x runs from 24 to 816, so each pushed record
    // differs from the one before.
    for (int i = 0; i < 100; ++i) {
        first->record().m_x = 16 + 8 * (i + 1);
        canvas()->undo_history().push(CZT_Logic_Control_Undo::k_changed, first->record());
    }
    first->record().m_x = 16;
    QCOMPARE(canvas()->undo_history().step_count(), 100);
    // Selecting them all shows the last one's pins, once (each block's
    // pins in turn cost the dock's rows 2000 times over).
    m_w->pin_dock.clear();
    m_w->form->select_all();
    QCOMPARE(m_w->pin_dock, QList<CZT_Logic_Control *>{canvas()->blocks().last()});
    QCOMPARE(canvas()->selected_blocks().size(), 2000);
    m_w->form->delete_selection();
    QVERIFY(canvas()->blocks().isEmpty());
    // The delete is the 101st step: the oldest one drops out and the count stays at 100.
    QCOMPARE(canvas()->undo_history().step_count(), 100);
    m_w->pin_dock.clear();
    canvas()->slot_undo();
    QCOMPARE(canvas()->blocks().size(), 2000);
    // The restored blocks are selected again, but the dock must not be told about each one in
    // turn.
    QVERIFY2(m_w->pin_dock.size() <= 2, qPrintable(QString::number(m_w->pin_dock.size())));
    QCOMPARE(m_w->pin_dock.last(), canvas()->blocks().last());
    QCOMPARE(canvas()->selected_blocks().size(), 2000);
    QList<QByteArray> back;
    for (CZT_Logic_Control *b : canvas()->blocks())
        back << b->record().m_str_guid;
    // Compares order as well as content: the undo has to rebuild the list as it was.
    QCOMPARE(back, guids);
    QVERIFY(canvas()->blocks().last()->isVisible());
    QCOMPARE(canvas()->undo_history().step_count(), 99);
}

// The clipboard holds type, AND, type. With one such block in the project both copies are refused
// and only the AND goes in. With none, the first copy goes in and the second is refused, which
// gives 2 pasted. For type 50 three go in beside A, B and C, hence 6.
void Tst_Clipboard::once_per_project_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("one_in_project");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("of_type_after");
    QTest::newRow("time client, one on a page") << 111 << true << 1 << 1;
    QTest::newRow("time client twice, none yet") << 111 << false << 2 << 1;
    QTest::newRow("online weather, one on a page") << 1921 << true << 1 << 1;
    // A, B and C are AND blocks too.
    QTest::newRow("AND twice: no limit") << 50 << false << 3 << 6;
}

// A block that may exist once in the project: the paste takes it only
// while the project has none, as the drop does; the other copies go in.
void Tst_Clipboard::once_per_project()
{
    QFETCH(int, type);
    QFETCH(bool, one_in_project);
    QFETCH(int, pasted);
    QFETCH(int, of_type_after);
    open_pages();
    if (one_in_project)
        canvas(0)->create_new_block(type, 600, 300);
    QByteArray data;
    for (int t : {type, 50, type}) {
        ZT_LOGIC_Control r = lt::block(t, 40, 40, "{anderes Projekt}");
        data += r.serialize() + '\0';
    }
    put_on_clipboard(data);
    // The existing block is on page one and the paste goes to page two, so the limit has to be
    // checked over the whole project.
    focus(canvas(1));
    m_w->form->paste();
    QCOMPARE(canvas(1)->blocks().size(), pasted);
    int of_type = 0;
    for (CZT_Logic_Control_Container *c : m_w->form->containers())
        for (CZT_Logic_Control *b : c->blocks())
            of_type += b->record().m_typ == type ? 1 : 0;
    QCOMPARE(of_type, of_type_after);
    const QStringList texts = m_boxes->texts;
    // One message per paste, even in the rows where two copies are refused.
    QCOMPARE(texts.size(), type == 50 ? 0 : 1);
    if (!texts.isEmpty())
        QCOMPARE(texts[0], QStringLiteral("Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!"));
}

// Play blocks only the paste: copy still fills the clipboard, and delete still removes the
// selected A, leaving two blocks.
void Tst_Clipboard::play_pastes_nothing()
{
    open_pages();
    auto &bl = canvas()->blocks();
    bl[0]->set_selected(true);
    m_w->set_play(true);
    m_w->form->copy();
    QCOMPARE(clipboard_data().count('\0'), 1);
    m_w->form->paste();
    QCOMPARE(canvas()->blocks().size(), 3);
    m_w->form->delete_selection();
    QCOMPARE(canvas()->blocks().size(), 2);
}

// Once the logic's mark is cleared (stored or uploaded), a command that
// finds nothing to do leaves it cleared; a delete marks it even with
// nothing selected.
void Tst_Clipboard::nothing_to_do_after_mark_cleared()
{
    open_pages();
    canvas(0)->blocks()[0]->set_selected(true);
    m_w->form->cut();
    QVERIFY(m_w->form->is_modified());
    m_w->form->set_modified(false);
    // The cut left A on the clipboard, so it has to be emptied for the paste to find nothing.
    QApplication::clipboard()->clear();
    m_w->form->paste();
    // The cut removed the selected block, so nothing is selected and this copy has no work either.
    m_w->form->copy();
    QCOMPARE(canvas(0)->blocks().size(), 2);
    QVERIFY(!m_w->form->is_modified());
    m_w->form->delete_selection();
    QCOMPARE(canvas(0)->blocks().size(), 2);
    QVERIFY(m_w->form->is_modified());
}

// A piece counts only when a zero byte ends it, and empty pieces are passed over. A piece that is
// not empty gives a block even if its text makes no sense.
void Tst_Clipboard::foreign_data_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("blocks");
    ZT_LOGIC_Control unknown = lt::block(4242, 40, 40, "{fremd}");
    // The unknown type is given pins in its record, so the paint in the test has some to deal
    // with.
    unknown.m_list_io_input.resize(3);
    QTest::newRow("no zero byte") << unknown.serialize() << 0;
    // The length is given because a QByteArray made from a literal alone would stop at the first
    // zero byte.
    QTest::newRow("empty pieces") << QByteArray("\0\0\0", 3) << 0;
    // The 18 bytes include the closing zero, without which the piece would not count.
    QTest::newRow("garbage") << QByteArray("\x01\xff garbage = = ;;\0", 18) << 1;
    QTest::newRow("unknown type, text after the last zero") << unknown.serialize() + '\0' + "Rest" << 1;
}

void Tst_Clipboard::foreign_data()
{
    QFETCH(QByteArray, data);
    QFETCH(int, blocks);
    open_pages();
    put_on_clipboard(data);
    m_w->form->paste();
    QCOMPARE(canvas()->blocks().size(), 3 + blocks);
    if (blocks) {
        CZT_Logic_Control *b = canvas()->blocks().last();
        // The record came with another page's GUID or none; the paste has to put in that of the
        // receiving page.
        QCOMPARE(b->record().m_str_guid_parent_page, canvas()->page().m_str_guid);
        QVERIFY(b->isVisible());
        // Paints the canvas once, so that drawing a block of unknown type is exercised too.
        canvas()->grab();
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the class.
TARNO_TEST_MAIN(Tst_Clipboard)
#include "tst_clipboard.moc"

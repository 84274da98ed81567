// The logic editor against large and hostile input: a script's watch table
// fed by many names, pastes of many blocks (no question however many, the
// refusal past what a page holds, a full page piled up),
// block coordinates and page sizes far outside the canvas and a block at
// its edge;
// each answer path keeps its time linear in its input.
#include <QtTest>

#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_control_script.h"
#include "logic/framework/zt_logic_control_script_edit_dlg.h"
#include "logic_test_util.h"
#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_shots.h"

class Tst_Bounds : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<lt::Test_Blocks> m_types;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    ZT_LOGIC_Page m_page;

    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    void open_page(int size_logic = 10, const QList<ZT_LOGIC_Control> &blocks = {});
    void focus();
    // n AND blocks on the clipboard, each with a connection name, side by
    // side on a grid from the origin.
    void put_blocks(int n, const QByteArray &page_guid);
    void paste_blocks(int n);
    QImage painted();
    CZT_Logic_Control_Script_Edit_Dlg *script_editor();
    void watch(CZT_Logic_Control_Script_Edit_Dlg *dlg, const QByteArray &guid, int names, int rounds);

private slots:
    void init();
    void cleanup();
    void watch_table_in_place();
    void watch_table_many_names();
    void paste_many_blocks();
    void paste_piled_up_data();
    void paste_piled_up();
    void edge_block_scrolls_into_view_data();
    void edge_block_scrolls_into_view();
    void paste_asks_nothing_data();
    void paste_asks_nothing();
    void coordinates_held_data();
    void coordinates_held();
    void growth_data();
    void growth();
};

void Tst_Bounds::init()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    register_framework_logic_blocks();
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    QApplication::clipboard()->clear();
}

void Tst_Bounds::cleanup()
{
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
    register_logic_control_class(900, nullptr);
}

void Tst_Bounds::open_page(int size_logic, const QList<ZT_LOGIC_Control> &blocks)
{
    m_page = lt::page("Licht", 0);
    m_page.m_size_logic = size_logic;
    for (ZT_LOGIC_Control b : blocks) {
        b.m_str_guid_parent_page = m_page.m_str_guid;
        b.serialize();
        m_page.m_list_control.append(b);
    }
    g_project_store->m_logic_pages.append(m_page);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    focus();
}

void Tst_Bounds::focus()
{
    canvas()->setFocus();
    QApplication::setActiveWindow(m_w.get());
    QTRY_VERIFY(canvas()->haveFocus());
}

void Tst_Bounds::put_blocks(int n, const QByteArray &page_guid)
{
    QByteArray data;
    data.reserve(n * 600);
    for (int i = 0; i < n; ++i) {
        ZT_LOGIC_Control r = lt::block(50, 16 + (i % 200) * 200, 16 + (i / 200) * 120, page_guid);
        r.m_list_io_input.resize(3);
        r.m_list_io_output.resize(1);
        r.m_list_io_output[0].io.m_str_comment = "#LC_" + QByteArray::number(i);
        data += r.serialize();
        data += '\0';
    }
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_logic_clipboard_format), data);
    QApplication::clipboard()->setMimeData(mime);
}

void Tst_Bounds::paste_blocks(int n)
{
    const int before = canvas()->blocks().size();
    m_w->form->paste();
    // What the paste left to the event loop (layout, painting) counts too.
    QCoreApplication::processEvents();
    QCOMPARE(canvas()->blocks().size(), before + n);
}

// What the window shows, as its last paint left it: a full page is not
// painted a second time for the picture.
QImage Tst_Bounds::painted()
{
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(m_w->winId()).toImage();
}

CZT_Logic_Control_Script_Edit_Dlg *Tst_Bounds::script_editor()
{
    auto *b = dynamic_cast<CZT_Logic_Control_Script *>(canvas()->create_new_block(900, 40, 40));
    if (!b)
        return nullptr;
    b->choose_script();
    return b->editor();
}

void Tst_Bounds::watch(CZT_Logic_Control_Script_Edit_Dlg *dlg, const QByteArray &guid, int names, int rounds)
{
    CZT_Network_Msg h{};
    h.id = 530;
    h.cob_id = k_msg_cob_id;
    for (int round = 0; round < rounds; ++round)
        for (int i = 0; i < names; ++i) {
            QByteArray text = guid + "#Wert " + QByteArray::number(i) + "#" + QByteArray::number(round);
            h.size = uint32_t(text.size() + 1);
            h.size_padded = (h.size + 15) / 16 * 16;
            text.append(QByteArray(32, '\0'));
            dlg->on_controller_message(&h, text.constData());
        }
}

void Tst_Bounds::watch_table_in_place()
{
    open_page();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = script_editor();
    QVERIFY(dlg);
    const QByteArray guid = canvas()->blocks().last()->record().m_str_guid;
    watch(dlg, guid, 3, 2);
    QTableWidget *t = dlg->watch_table();
    QCOMPARE(t->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t->item(i, 0)->text(), QStringLiteral("Wert %1").arg(i));
        QCOMPARE(t->item(i, 1)->text(), QStringLiteral("1"));
    }
    // Cleared, the names come back as new rows.
    dlg->slot_clr_watch();
    watch(dlg, guid, 2, 1);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("0"));
    // Rows taken away behind the index: the name finds its row again.
    t->removeRow(0);
    watch(dlg, guid, 2, 1);
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Wert 1"));
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("Wert 0"));
}

// Processor time that only a hang reaches.
constexpr qint64 k_hang_ms = 20000;

void Tst_Bounds::watch_table_many_names()
{
    open_page();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = script_editor();
    QVERIFY(dlg);
    const QByteArray guid = canvas()->blocks().last()->record().m_str_guid;
    // One burst, held to a hang bound; the growth test below keeps the path
    // linear.
    const qint64 ms = tt::run_ms_within([&](int k) { watch(dlg, guid, k, 1); }, 20971, k_hang_ms, {}, 1);
    QCOMPARE(dlg->watch_table()->rowCount(), 20971);
    QVERIFY2(ms < k_hang_ms, qPrintable(QString::number(ms)));
    // The table shows the last name once the burst is through.
    QTRY_VERIFY(dlg->watch_table()->visualItemRect(dlg->watch_table()->item(20970, 0)).intersects(
        dlg->watch_table()->viewport()->rect()));
}

// A full page's paste, once: held to a hang bound (it takes about 3 s in a
// plain build, twice that with the sanitizers, more on a busy machine). The
// growth test below keeps the path linear in both.
constexpr qint64 k_paste_ms = 60000;

void Tst_Bounds::paste_many_blocks()
{
    open_page();
    put_blocks(k_logic_page_max_blocks, "{other page}");
    const qint64 ms = tt::run_ms_within(
        [this](int k) { paste_blocks(k); },
        k_logic_page_max_blocks, k_paste_ms, {}, 1);
    const int last = k_logic_page_max_blocks - 1;
    QVERIFY2(ms < k_paste_ms, qPrintable(QString::number(ms)));
    QCOMPARE(canvas()->blocks().size(), k_logic_page_max_blocks);
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(canvas()->selected_blocks().size(), k_logic_page_max_blocks);
    // The pin dock shows the last copy.
    QCOMPARE(m_w->pins->block(), canvas()->blocks().last());
    QVERIFY(canvas()->updatesEnabled());
    QVERIFY(canvas()->blocks().last()->isVisible());
    QCOMPARE(canvas()->blocks().last()->pos(), QPoint(16 + (last % 200) * 200, 16 + (last / 200) * 120));
    // The copies are painted, the selected outline on each.
    QVERIFY(painted().save(tarno_test::shot_path(QStringLiteral("paste_many"), QStringLiteral("paste_many.png"))));
}

void Tst_Bounds::paste_piled_up_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("pasted");
    QTest::newRow("40000 without positions: refused") << 40000 << 0;
    QTest::newRow("as many as a page holds, piled up: painted") << k_logic_page_max_blocks << k_logic_page_max_blocks;
}

// Records without positions all pile up at the origin, where Qt paints
// every sibling in one more level of recursion: a paste past what a page
// holds is refused with a message, and a full page still paints.
void Tst_Bounds::paste_piled_up()
{
    QFETCH(int, blocks);
    QFETCH(int, pasted);
    open_page();
    QByteArray data;
    data.reserve(blocks * 80);
    const QByteArray text = tt::fx("m_typ^50|m_str_guid^{x}|m_str_name^Stapel|");
    for (int i = 0; i < blocks; ++i)
        data += text + '\0';
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_logic_clipboard_format), data);
    QApplication::clipboard()->setMimeData(mime);
    paste_blocks(pasted);
    QStringList asked;
    if (!pasted)
        asked << QStringLiteral("Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon 0.")
                     .arg(k_logic_page_max_blocks);
    QCOMPARE(m_boxes->texts, asked);
    if (pasted)
        QCOMPARE(canvas()->blocks().last()->pos(), QPoint(0, 0));
    QVERIFY(painted().save(tarno_test::shot_path(QStringLiteral("block_pile"), QStringLiteral("piled_%1.png").arg(blocks))));
}

// A block as far right as a canvas reaches: the canvas keeps a minimum
// width below Qt's limit, so that the scroll area reaches the block.
void Tst_Bounds::edge_block_scrolls_into_view_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("opened") << false;
    // A paste sizes the canvas once at its end.
    QTest::newRow("pasted from another page") << true;
}

void Tst_Bounds::edge_block_scrolls_into_view()
{
    QFETCH(bool, pasted);
    const ZT_LOGIC_Control edge = lt::block(50, 2147483600, 40, QByteArray("{other page}"), "Rand");
    if (pasted) {
        open_page();
        ZT_LOGIC_Control r = edge;
        auto *mime = new QMimeData;
        mime->setData(QString::fromLatin1(k_logic_clipboard_format), r.serialize() + '\0');
        QApplication::clipboard()->setMimeData(mime);
        paste_blocks(1);
    } else {
        open_page(10, {edge});
    }
    CZT_Logic_Control *b = canvas()->blocks().value(0);
    QVERIFY(b);
    QCOMPARE(qint64(b->x()) + b->width(), qint64(k_logic_canvas_max));
    QVERIFY(canvas()->minimumWidth() < QWIDGETSIZE_MAX);
    QCOMPARE(canvas()->minimumWidth(), k_logic_canvas_max);
    QScrollArea *area = canvas()->scroll_area();
    area->ensureWidgetVisible(b);
    QCoreApplication::processEvents();
    const QRect shown(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
    QVERIFY2(area->viewport()->rect().intersects(shown),
             qPrintable(QStringLiteral("block at %1, scrolled to %2 of %3")
                            .arg(shown.x())
                            .arg(area->horizontalScrollBar()->value())
                            .arg(area->horizontalScrollBar()->maximum())));
}

// A paste asks nothing, however many blocks it brings (up to what a page
// holds).
void Tst_Bounds::paste_asks_nothing_data()
{
    QTest::addColumn<int>("blocks");
    QTest::newRow("10000") << 10000;
    QTest::newRow("10001") << 10001;
}

void Tst_Bounds::paste_asks_nothing()
{
    QFETCH(int, blocks);
    open_page();
    put_blocks(blocks, "{other page}");
    m_boxes->answers << QMessageBox::No;
    paste_blocks(blocks);
    QCOMPARE(m_boxes->texts, QStringList());
}

void Tst_Bounds::coordinates_held_data()
{
    QTest::addColumn<int>("size_logic");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("right edge beyond int") << 10 << 2147483600 << 16;
    QTest::newRow("bottom edge beyond int") << 10 << 16 << 2147483600;
    QTest::newRow("negative") << 10 << -2147483647 - 1 << -5;
    QTest::newRow("page size 200000000") << 200000000 << 16 << 16;
    QTest::newRow("page size negative") << -2147483647 << 16 << 16;
}

// Held to the canvas when read, moved and pasted: the block stays where
// the canvas reaches it, with no overflow on the way.
void Tst_Bounds::coordinates_held()
{
    QFETCH(int, size_logic);
    QFETCH(int, x);
    QFETCH(int, y);
    open_page(size_logic, {lt::block(50, x, y, QByteArray(), "A")});
    CZT_Logic_Control *b = canvas()->blocks().value(0);
    QVERIFY(b);
    const auto inside = [](CZT_Logic_Control *c) {
        const ZT_LOGIC_Control &r = c->record();
        return r.m_x >= 0 && r.m_y >= 0 && qint64(r.m_x) + c->width() <= k_logic_canvas_max &&
               qint64(r.m_y) + c->height() <= k_logic_canvas_max && c->pos() == QPoint(r.m_x, r.m_y) &&
               c->width() > 0 && c->height() > 0;
    };
    QVERIFY(inside(b));
    QVERIFY(canvas()->minimumWidth() <= k_logic_canvas_max);
    // Moved on by the arrow keys and pasted on the same page, twice.
    b->set_selected(true);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Right);
    QTest::keyClick(b, Qt::Key_Down);
    QVERIFY(inside(b));
    focus();
    m_w->form->copy();
    m_w->form->paste();
    m_w->form->paste();
    QCOMPARE(canvas()->blocks().size(), 3);
    for (CZT_Logic_Control *c : canvas()->blocks())
        QVERIFY(inside(c));
}

void Tst_Bounds::growth_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("n");
    QTest::newRow("watch names") << "watch" << 2000;
    QTest::newRow("pasted blocks") << "paste" << 400;
}

void Tst_Bounds::growth()
{
    QFETCH(QString, path);
    QFETCH(int, n);
    open_page();
    double ratio = 0;
    if (path == QLatin1String("watch")) {
        CZT_Logic_Control_Script_Edit_Dlg *dlg = script_editor();
        QVERIFY(dlg);
        const QByteArray guid = canvas()->blocks().last()->record().m_str_guid;
        ratio = tt::growth_ratio([&](int k) { watch(dlg, guid, k, 2); }, n, 4, tt::k_max_quadrupling_ratio, 1,
                                 [&](int) { dlg->slot_clr_watch(); });
    } else {
        // Each round on a page built anew: the undo history of the rounds
        // before (each delete one step of all its blocks) keeps their
        // records, and a growing heap is not what is measured here.
        ratio = tt::growth_ratio([&](int k) { paste_blocks(k); }, n, 4, tt::k_max_quadrupling_ratio, 1, [&](int k) {
            m_w->form->sync_pages(false);
            focus();
            put_blocks(k, "{other page}");
        });
    }
    qInfo("%s: %.2f", qPrintable(path), ratio);
    QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
}

TARNO_TEST_MAIN(Tst_Bounds)
#include "tst_bounds.moc"

// Pin connections in the test window: the link rule, "Verbinden" and
// "Trennen" on pins, the routing, the drawing order against the plain walk
// over every pair of pins, and a pending source that goes away.
#include <QtTest>

#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Builds a pin from address and comment. For 0/0/0 the comment is set once more after
// construction, so that a pin without an address surely carries its name.
ZT_Logic_Pin conn_test_pin(int hg, int mg, int ug, const QByteArray &comment)
{
    ZT_Logic_Pin p;
    p.io = ZT_Addr_Db(hg, mg, ug, comment, 1);
    if (!hg && !mg && !ug)
        p.io.m_str_comment = comment;
    return p;
}

// Counts the paints a widget gets.
class Paint_Counter : public QObject {
public:
    int paints = 0;
    // Counts the paint and passes the event on. The base class returns false, so the watched
    // widget still gets to paint itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Tests two ways a connection comes about: by equal group address and by a shared connection name.
// Wires are not stored as objects; the canvas derives them from the pins of its blocks and keeps
// an index of them. The tests therefore write pins into the records or click them with the tools,
// then compare connections(), drawn_connections() or grabbed pixels with the expected result. Code
// that writes a record directly has to call pins_changed() or sync the pages before it asks the
// canvas. The pending source lives in globals shared by all canvases.
class Tst_Connections : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<lt::Test_Blocks> m_types;
    // Null when page i has no canvas. A page sync replaces the canvases, so tests ask again
    // afterwards instead of keeping the pointer.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    void open_pages(int blocks_per_page, int pages = 1);
    QList<CZT_Logic_Control_Container::Connection> plain_walk();

private slots:
    void init();
    void cleanup();
    void rule_data();
    void rule();
    void connect_tool_data();
    void connect_tool();
    void refusals_keep_source();
    void across_pages();
    void disconnect_tool();
    void routing_data();
    void routing();
    void pens_and_stubs_data();
    void pens_and_stubs();
    void pending_source_deleted();
    void pending_wire_follows_the_mouse();
    void index_draws_what_the_walk_draws();
    void screenshot();
};

void Tst_Connections::init()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
}

// The window goes before the block types, the reverse of init().
void Tst_Connections::cleanup()
{
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
}

// Fills the store with pages of n AND blocks, three to a row, and syncs them into the form. Block
// 4, for example, stands at x = 40 + 300 = 340 and y = 40 + 150 = 190. Neighbours in a row give
// forward wires; a wire from the end of one row to the start of the next runs backward.
void Tst_Connections::open_pages(int n, int pages)
{
    for (int pg = 0; pg < pages; ++pg) {
        ZT_LOGIC_Page p = lt::page(QByteArray("Seite ") + QByteArray::number(pg + 1), 0);
        for (int i = 0; i < n; ++i) {
            ZT_LOGIC_Control b = lt::block(50, 40 + (i % 3) * 300, 40 + (i / 3) * 150, p.m_str_guid);
            // The tests use input indexes 0 to 2 and output 0, so the sizes are set here and not
            // left to the type.
            b.m_list_io_input.resize(3);
            b.m_list_io_output.resize(1);
            b.serialize();
            p.m_list_control.append(b);
        }
        g_project_store->m_logic_pages.append(p);
    }
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// A pin is written as address, bar, comment. The bar is there even with an empty comment, because
// rule() reads the field behind it.
void Tst_Connections::rule_data()
{
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<bool>("connected");
    const QByteArray name = "_@ac_{11111111-2222-3333-4444-555555555555}";
    QTest::newRow("same address") << QByteArray("1/2/3|") << QByteArray("1/2/3|") << true;
    QTest::newRow("other address") << QByteArray("1/2/3|") << QByteArray("1/2/4|") << false;
    QTest::newRow("same name") << "0/0/0|" + name << "0/0/0|" + name << true;
    QTest::newRow("other name") << "0/0/0|" + name << QByteArray("0/0/0|_@ac_x") << false;
    // Equal comments alone do not connect; the text has to begin with the connection prefix.
    QTest::newRow("comment, no prefix") << QByteArray("0/0/0|Licht") << QByteArray("0/0/0|Licht") << false;
    // These two rows show that the rule is not symmetric. An input without an address can match by
    // name even if the output has an address, but an input with an address is matched by address
    // only.
    QTest::newRow("output address, input name") << "1/2/3|" + name << "0/0/0|" + name << true;
    QTest::newRow("input address beats name") << "0/0/0|" + name << "1/2/3|" + name << false;
    // Two pins at 0/0/0 have equal addresses, yet that address means none and must not connect
    // them.
    QTest::newRow("nothing") << QByteArray("0/0/0|") << QByteArray("0/0/0|") << false;
}

void Tst_Connections::rule()
{
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, in);
    QFETCH(bool, connected);
    // Turns "1/2/3|name" into a pin: first split at the bar, then the front part at the slashes.
    auto make = [](const QByteArray &t) {
        const QList<QByteArray> f = t.split('|');
        const QList<QByteArray> a = f[0].split('/');
        return conn_test_pin(a[0].toInt(), a[1].toInt(), a[2].toInt(), f[1]);
    };
    QCOMPARE(zt_logic_pins_connected(make(out), make(in)), connected);
}

// Source is the pin clicked first, target the second. In both address rows it is the output that
// holds 5/1/7, and the input takes it over whichever was clicked first.
void Tst_Connections::connect_tool_data()
{
    QTest::addColumn<bool>("output_first");
    QTest::addColumn<QString>("source_addr");
    QTest::addColumn<QString>("target_addr");
    QTest::addColumn<QString>("result_addr");
    QTest::newRow("new name, output first") << true << "" << "" << "";
    QTest::newRow("new name, input first") << false << "" << "" << "";
    QTest::newRow("output address copied to input") << true << "5/1/7" << "" << "5/1/7";
    QTest::newRow("input first, output address copied") << false << "" << "5/1/7" << "5/1/7";
}

// Connects output 0 of the first block with input 1 of the second, in both click orders. In
// pin_clicked() the second argument is the side, 1 for an output and 0 for an input, and the third
// is the pin's index.
void Tst_Connections::connect_tool()
{
    QFETCH(bool, output_first);
    QFETCH(QString, source_addr);
    QFETCH(QString, target_addr);
    QFETCH(QString, result_addr);
    open_pages(2);
    CZT_Logic_Control *a = canvas()->blocks()[0];
    CZT_Logic_Control *b = canvas()->blocks()[1];
    // An empty text leaves the pin as it is, without an address.
    auto set_addr = [](ZT_Logic_Pin &p, const QString &t) {
        if (!t.isEmpty()) {
            const QStringList f = t.split('/');
            p.io = ZT_Addr_Db(f[0].toInt(), f[1].toInt(), f[2].toInt(), "Licht", 1);
        }
    };
    // References into the live records, so the checks after the clicks read what the tool wrote.
    ZT_Logic_Pin &out = a->record().m_list_io_output[0];
    ZT_Logic_Pin &in = b->record().m_list_io_input[1];
    set_addr(output_first ? out : in, source_addr);
    set_addr(output_first ? in : out, target_addr);
    // The same click connects or disconnects depending on which tool is checked, so the tool has
    // to be chosen before the first one.
    m_w->act_connect.setChecked(true);
    canvas()->set_modified(false);
    if (output_first) {
        canvas()->pin_clicked(a, 1, 0);
        // State 1 means that a source is chosen and waits for its partner; 0 means that none is
        // pending.
        QCOMPARE(g_connect_state, 1);
        canvas()->pin_clicked(b, 0, 1);
    } else {
        canvas()->pin_clicked(b, 0, 1);
        canvas()->pin_clicked(a, 1, 0);
    }
    QCOMPARE(g_connect_state, 0);
    QVERIFY(canvas()->is_modified());
    if (result_addr.isEmpty()) {
        // Without an address on either side a new name is made: 5 characters of prefix and a
        // braced GUID of 38, together 43, the same on both pins.
        QCOMPARE(out.io.m_str_comment.size(), 43);
        QVERIFY(out.io.m_str_comment.startsWith("_@ac_{"));
        QCOMPARE(in.io.m_str_comment, out.io.m_str_comment);
    } else {
        const QStringList f = result_addr.split('/');
        QCOMPARE(in.io.address(), ZT_Addr(f[0].toInt(), f[1].toInt(), f[2].toInt()));
        QCOMPARE(out.io.address(), in.io.address());
        // The comment comes over together with the address, not the address alone.
        QCOMPARE(in.io.m_str_comment, QByteArray("Licht"));
    }
    QCOMPARE(canvas()->connections().size(), 1);
}

// A refused second click shows a message and keeps the first pin as the source, so the user can go
// on to a valid target. Two refusals are tried, output to output and a pin of the same block,
// before a valid click ends the pending state.
void Tst_Connections::refusals_keep_source()
{
    open_pages(3);
    CZT_Logic_Control *a = canvas()->blocks()[0];
    CZT_Logic_Control *b = canvas()->blocks()[1];
    m_w->act_connect.setChecked(true);
    canvas()->pin_clicked(a, 1, 0);
    canvas()->pin_clicked(b, 1, 0);
    // The message is waited for with a retry, as it may appear only once events are handled.
    QTRY_COMPARE(m_boxes->texts.size(), 1);
    QCOMPARE(m_boxes->texts[0],
             QString::fromUtf8("Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!"));
    QCOMPARE(g_connect_state, 1);
    canvas()->pin_clicked(a, 0, 0);
    QTRY_COMPARE(m_boxes->texts.size(), 2);
    QCOMPARE(m_boxes->texts[1], QString::fromUtf8("Quelle und Ziel dürfen nicht identisch sein!"));
    QCOMPARE(g_connect_state, 1);
    // A further click on an input completes it; a name joins the third.
    canvas()->pin_clicked(b, 0, 2);
    QCOMPARE(g_connect_state, 0);
    // The output already has a name from the first connection. A second wire from it has to reuse
    // that name, since a new one would break the wire to the other block.
    canvas()->pin_clicked(a, 1, 0);
    canvas()->pin_clicked(canvas()->blocks()[2], 0, 0);
    QCOMPARE(canvas()->blocks()[2]->record().m_list_io_input[0].io.m_str_comment,
             a->record().m_list_io_output[0].io.m_str_comment);
    QCOMPARE(canvas()->connections().size(), 2);
}

// The pending source is global, so a connection can begin on one canvas and end on another. Both
// pins get the same name, but neither canvas lists a wire, because each one looks only at its own
// blocks.
void Tst_Connections::across_pages()
{
    open_pages(1, 2);
    CZT_Logic_Control *a = canvas(0)->blocks()[0];
    CZT_Logic_Control *b = canvas(1)->blocks()[0];
    canvas(0)->set_modified(false);
    canvas(1)->set_modified(false);
    m_w->act_connect.setChecked(true);
    canvas(0)->pin_clicked(a, 1, 0);
    canvas(1)->pin_clicked(b, 0, 0);
    QCOMPARE(g_connect_state, 0);
    QCOMPARE(b->record().m_list_io_input[0].io.m_str_comment, a->record().m_list_io_output[0].io.m_str_comment);
    // The page of the completing click is marked, and through it the logic.
    QVERIFY(canvas(1)->is_modified());
    QVERIFY(!canvas(0)->is_modified());
    QVERIFY(m_w->form->is_modified());
    // Each canvas links only its own blocks.
    QCOMPARE(canvas(0)->connections().size(), 0);
    QCOMPARE(canvas(1)->connections().size(), 0);
}

// Sets up a named group of three pins (output of block 0, input 0 of block 1, input 1 of block 2)
// and one pair by address, which gives 2 + 1 = 3 connections. The two kinds come apart
// differently.
void Tst_Connections::disconnect_tool()
{
    open_pages(3);
    const QByteArray name = zt_logic_new_connection_name();
    auto &bl = canvas()->blocks();
    bl[0]->record().m_list_io_output[0].io.m_str_comment = name;
    bl[1]->record().m_list_io_input[0].io.m_str_comment = name;
    bl[2]->record().m_list_io_input[1].io.m_str_comment = name;
    bl[1]->record().m_list_io_output[0].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    bl[2]->record().m_list_io_input[2].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    canvas()->pins_changed();
    QCOMPARE(canvas()->connections().size(), 3);
    m_w->act_disconnect.setChecked(true);
    // A click on one named pin clears the name from all three pins that carry it, so two
    // connections go and only the address pair is left.
    canvas()->pin_clicked(bl[2], 0, 1);
    QCOMPARE(bl[0]->record().m_list_io_output[0].io.m_str_comment, QByteArray());
    QCOMPARE(bl[1]->record().m_list_io_input[0].io.m_str_comment, QByteArray());
    QCOMPARE(canvas()->connections().size(), 1);
    // With an address only the clicked pin is cleared. The output keeps its address, which other
    // inputs may share.
    canvas()->pin_clicked(bl[2], 0, 2);
    QVERIFY(!bl[2]->record().m_list_io_input[2].io.has_address());
    QVERIFY(bl[1]->record().m_list_io_output[0].io.has_address()); // only that pin
    QCOMPARE(canvas()->connections().size(), 0);
}

// The level is the y of the long horizontal run back. For a target above, it lies over the
// source's top: 400 - 3 - 20 = 377. For one below, it lies under the source's bottom: 160 + 8 + 6
// = 174. If the boxes overlap in height, it lies under the lower bottom: 200 + 3 + 8 = 211. The
// pin indexes shift the runs by 3 each, which keeps wires of neighbouring pins apart.
void Tst_Connections::routing_data()
{
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("level");
    // Output at x 300, input at x 100: N = 300 + 3j + 35, U = 100 - 3k - 25.
    QTest::newRow("target above") << QRect(250, 400, 50, 60) << QRect(100, 100, 50, 60) << 1 << 2 << 400 - 3 - 20;
    QTest::newRow("target below") << QRect(250, 100, 50, 60) << QRect(100, 400, 50, 60) << 0 << 2 << 100 + 60 + 8 + 6;
    QTest::newRow("overlapping") << QRect(250, 100, 50, 60) << QRect(100, 120, 50, 80) << 2 << 1 << 200 + 3 + 8;
}

// Checks the paths point by point, without a window. A backward wire has a start, four corners and
// an end, hence six elements.
void Tst_Connections::routing()
{
    QFETCH(QRect, source);
    QFETCH(QRect, target);
    QFETCH(int, j);
    QFETCH(int, k);
    QFETCH(int, level);
    // The wire starts on the source's right edge at x 300 and ends on the target's left edge at x
    // 100, so it has to run back round the boxes.
    const QPoint s(300, source.y() + 10), e(100, target.y() + 10);
    const QPainterPath p = zt_logic_backward_path(s, e, source, target, j, k);
    QCOMPARE(p.elementCount(), 6);
    QCOMPARE(QPointF(p.elementAt(1)), QPointF(300 + 3 * j + 35, s.y()));
    QCOMPARE(QPointF(p.elementAt(2)), QPointF(300 + 3 * j + 35, level));
    QCOMPARE(QPointF(p.elementAt(3)), QPointF(100 - 3 * k - 25, level));
    QCOMPARE(QPointF(p.elementAt(4)), QPointF(100 - 3 * k - 25, e.y()));
    QCOMPARE(QPointF(p.elementAt(5)), QPointF(e));
    const QPainterPath f = zt_logic_forward_path(QPoint(100, 10), QPoint(301, 50));
    // The corner lies halfway between the ends in whole numbers: 100 + 201 / 2 = 200.
    QCOMPARE(QPointF(f.elementAt(1)), QPointF(200, 10));
    const QPainterPath w = zt_logic_pending_path(QPoint(300, 10), QPoint(100, 50));
    // The pending wire leaves the pin 35 to the right even though the pointer is to the left: 300
    // + 35 = 335.
    QCOMPARE(QPointF(w.elementAt(1)), QPointF(335, 10));
    // An output is joined at its right edge, an input at its left, both at mid-height and rounded.
    // Here 10.5 + 16 = 26.5 gives 27, 10.5 gives 11, and 20.4 + 8 = 28.4 gives 28.
    QCOMPARE(zt_logic_pin_anchor(QRectF(10.5, 20.4, 16, 16), true), QPoint(27, 28));
    QCOMPARE(zt_logic_pin_anchor(QRectF(10.5, 20.4, 16, 16), false), QPoint(11, 28));
}

// The wire under test runs from A's output 0 to B's input 1. Red for a pressed pin comes before
// the green of a value in play, and outside play the value has no effect on the colour.
void Tst_Connections::pens_and_stubs_data()
{
    QTest::addColumn<bool>("play");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pressed"); // block, side and pin pressed: "A out 0"
    QTest::addColumn<bool>("other_page");
    QTest::addColumn<QString>("colour");
    QTest::newRow("edit: black") << false << 1.0 << "" << false << "black";
    QTest::newRow("play, value 0: black") << true << 0.0 << "" << false << "black";
    QTest::newRow("play, value 1: green") << true << 1.0 << "" << false << "green";
    QTest::newRow("A output 0 pressed: red") << false << 0.0 << "A out 0" << false << "red";
    // On the output's block the index alone decides: input 0 has the same index as the connected
    // output 0, so the wire turns red too.
    QTest::newRow("A input 0 pressed: red, same index") << false << 0.0 << "A in 0" << false << "red";
    QTest::newRow("A input 1 pressed: black") << false << 0.0 << "A in 1" << false << "black";
    QTest::newRow("B input 1 pressed: red") << false << 0.0 << "B in 1" << false << "red";
    // On the input's block only input 1 carries the wire, so a press on another pin leaves it
    // black.
    QTest::newRow("B input 0 pressed: black") << false << 0.0 << "B in 0" << false << "black";
    QTest::newRow("B output 0 pressed: black") << false << 0.0 << "B out 0" << false << "black";
    QTest::newRow("pressed in play, value 1: red") << true << 1.0 << "B in 1" << false << "red";
    QTest::newRow("other page: stubs") << false << 0.0 << "" << true << "yellow";
}

// Reads single pixels of the grabbed canvas at places worked out from the pin anchors, so it
// checks colour, width and position of the wire together.
void Tst_Connections::pens_and_stubs()
{
    QFETCH(bool, play);
    QFETCH(double, value);
    QFETCH(QString, pressed);
    QFETCH(bool, other_page);
    QFETCH(QString, colour);
    g_settings->m_raster_on_logic = 0;
    open_pages(2);
    CZT_Logic_Control *a = canvas()->blocks()[0];
    CZT_Logic_Control *b = canvas()->blocks()[1];
    a->record().m_list_io_output[0].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    b->record().m_list_io_input[1].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    // The value is set on the input's pin alone; that is enough to turn the wire green in play.
    b->record().m_list_io_input[1].io.set_value(value);
    if (other_page) {
        // The block stays on this canvas and only its record names another page, which is enough
        // to have stubs drawn instead of a wire.
        b->record().m_str_guid_parent_page = "{anders}";
        b->set_block_geometry(340, 300, b->width(), b->height()); // the boxes apart
    }
    canvas()->pins_changed();
    m_w->set_play(play);
    if (!pressed.isEmpty()) {
        const QStringList f = pressed.split(QLatin1Char(' '));
        CZT_Logic_Control *w = f[0] == QLatin1String("A") ? a : b;
        const auto &rects = f[1] == QLatin1String("in") ? w->input_rects() : w->output_rects();
        const QPoint at = rects[f[2].toInt()].center().toPoint();
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The press is sent straight to the block and no release follows, so the pin is still held
        // down when the canvas is grabbed.
        QApplication::sendEvent(w, &press);
        QVERIFY(w->is_pressed());
    }
    const QImage img = canvas()->grab().toImage();
    // Pin rectangles are relative to their block, so the block's position is added to get canvas
    // coordinates.
    const QPoint s = a->pos() + zt_logic_pin_anchor(a->output_rects()[0], true);
    const QPoint t = b->pos() + zt_logic_pin_anchor(b->input_rects()[1], false);
    // The x of the wire's vertical part, halved in whole numbers as in the forward path.
    const int mid = s.x() + (t.x() - s.x()) / 2;
    // Two probes: one 5 to the left of the input, on the last horizontal part, the other halfway
    // down the vertical part.
    const QColor wire(img.pixel(t.x() - 5, t.y()));
    const QColor riser(img.pixel(mid, (s.y() + t.y()) / 2));
    if (colour == QLatin1String("yellow")) {
        // No line between them; a yellow box at each end.
        QCOMPARE(riser, QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(s.x() + 105, s.y())), QColor(Qt::yellow));
        QCOMPARE(QColor(img.pixel(t.x() - 105, t.y())), QColor(Qt::yellow));
        // The stub line, 1 wide, between the pin and its box.
        QVERIFY(qGray(img.pixel(s.x() + 15, s.y())) < 160);
        QVERIFY(qGray(img.pixel(t.x() - 15, t.y())) < 160);
        return;
    }
    const QColor pen = colour == QLatin1String("red") ? QColor(Qt::red)
                       : colour == QLatin1String("green") ? QColor(Qt::green) : QColor(Qt::black);
    QCOMPARE(wire, pen);
    QCOMPARE(riser, pen);
    // The red pen is 4 wide, the others 2.
    const QColor beside(img.pixel(mid + 1, (s.y() + t.y()) / 2));
    QCOMPARE(beside == pen, colour == QLatin1String("red"));
}

// The pending source points to a block. Whichever way that block goes, with its page or alone, the
// pointer and the state have to be reset together, or the next click or paint would use a block
// that no longer exists.
void Tst_Connections::pending_source_deleted()
{
    open_pages(2);
    m_w->act_connect.setChecked(true);
    CZT_Logic_Control *a = canvas()->blocks()[1];
    canvas()->pin_clicked(a, 1, 0);
    QCOMPARE(g_connect_state, 1);
    // The page goes with its blocks: the pending state with them.
    m_w->form->sync_pages(false);
    QCOMPARE(g_connect_state, 0);
    QVERIFY(!g_connect_source);
    canvas()->pin_clicked(canvas()->blocks()[0], 0, 0);
    QCOMPARE(g_connect_state, 1); // a fresh source, no dead one
    canvas()->grab();
    // The source block deleted on its own: the state goes with it.
    delete canvas()->blocks()[0];
    QCOMPARE(g_connect_state, 0);
    QVERIFY(!g_connect_source);
    // Paints without a source, as a leftover pending wire would be drawn from the deleted block.
    canvas()->grab();
    canvas()->pin_clicked(canvas()->blocks()[0], 1, 0);
    QCOMPARE(g_connect_state, 1);
}

// While a connection is pending, a mouse move over the empty canvas repaints
// it, so that the wire follows the pointer; without one it paints nothing.
void Tst_Connections::pending_wire_follows_the_mouse()
{
    open_pages(2);
    QApplication::setActiveWindow(m_w.get());
    Paint_Counter counter;
    canvas()->installEventFilter(&counter);
    // The first move puts the pointer on the canvas. Its paints are let through before the counter
    // starts, so that they do not count against the move below.
    QTest::mouseMove(canvas(), QPoint(600, 420));
    QApplication::processEvents();
    counter.paints = 0;
    QTest::mouseMove(canvas(), QPoint(620, 430));
    QApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    m_w->act_connect.setChecked(true);
    canvas()->pin_clicked(canvas()->blocks()[0], 1, 0);
    QCOMPARE(g_connect_state, 1);
    // Lets the paints caused by the click itself pass, so that those counted in the loop come from
    // the moves.
    QApplication::processEvents();
    for (const QPoint &at : {QPoint(640, 440), QPoint(660, 450), QPoint(500, 400)}) {
        counter.paints = 0;
        QTest::mouseMove(canvas(), at);
        // Paint events are queued and merged, so the test waits for at least one and does not
        // expect an exact number.
        QTRY_VERIFY(counter.paints > 0);
    }
    // The counter lives on the stack and the canvas lives longer, so the filter is taken off
    // before the function ends.
    canvas()->removeEventFilter(&counter);
}

// The reference the canvas is measured against: it reads the records afresh on each call and uses
// no index. The order is output block, output pin, input block, input pin, and the canvas has to
// list and draw its connections in that same order. A pair that matches by address and name at
// once is entered once.
QList<CZT_Logic_Control_Container::Connection> Tst_Connections::plain_walk()
{
    // Every output of every block against every input of every other block.
    QList<CZT_Logic_Control_Container::Connection> walk;
    const auto &bl = canvas()->blocks();
    for (int e = 0; e < bl.size(); ++e)
        for (int j = 0; j < bl[e]->record().m_list_io_output.size(); ++j)
            for (int h = 0; h < bl.size(); ++h) {
                // A block's output is not joined to an input of its own, even if address or name
                // agree.
                if (h == e)
                    continue;
                for (int k = 0; k < bl[h]->record().m_list_io_input.size(); ++k)
                    if (zt_logic_pins_connected(bl[e]->record().m_list_io_output[j], bl[h]->record().m_list_io_input[k]))
                        walk.append({e, j, h, k});
            }
    return walk;
}

// Builds a dense page and compares the canvas's indexed list with plain_walk() at each stage:
// after loading, in whole and partial paints, after a new connection, after an undo and after a
// delete.
void Tst_Connections::index_draws_what_the_walk_draws()
{
    // 40 AND and timer blocks: addresses and names, forward and backward,
    // outputs linked by address and name at once, stubs to another page.
    ZT_LOGIC_Page p = lt::page("Fixture", 0);
    const QByteArray name_a = zt_logic_new_connection_name();
    const QByteArray name_b = zt_logic_new_connection_name();
    for (int i = 0; i < 40; ++i) {
        const bool timer = i % 3 == 2;
        // Every third block is a timer with 2 inputs and 2 outputs. The factor 7 mixes the
        // columns: blocks 0 to 4 go to columns 0, 2, 4, 1, 3, so wires run both ways.
        ZT_LOGIC_Control b = lt::block(timer ? 100 : 50, 40 + (i * 7 % 5) * 260, 40 + (i / 5) * 130, p.m_str_guid);
        b.m_list_io_input.resize(timer ? 2 : 3);
        b.m_list_io_output.resize(timer ? 2 : 1);
        for (int j = 0; j < b.m_list_io_output.size(); ++j) {
            ZT_Addr_Db &io = b.m_list_io_output[j].io;
            // Spreads the cases over the outputs. Output 0 of block 0 gets name_a, that of block 1
            // the address 1/0/1, that of block 2 both 1/0/2 and name_b, and that of block 3
            // nothing.
            switch ((i + j) % 4) {
            case 0:
                io.m_str_comment = (i % 8 < 4) ? name_a : name_b;
                break;
            case 1:
                io = ZT_Addr_Db(1, 0, (i + j) % 6, "Licht", 1);
                break;
            case 2:
                io = ZT_Addr_Db(1, 0, (i + j) % 6, "Licht", 1);
                io.m_str_comment = name_b; // address and name at once
                break;
            default:
                break; // unlinked
            }
        }
        for (int k = 0; k < b.m_list_io_input.size(); ++k) {
            ZT_Addr_Db &io = b.m_list_io_input[k].io;
            // For block 0 this gives input 0 the address 1/0/0, input 1 name_a and input 2 the
            // plain comment, which links nothing for lack of the prefix.
            switch ((i * 3 + k) % 5) {
            case 0:
            case 3:
                io = ZT_Addr_Db(1, 0, (i + k) % 6, "Licht", 1);
                break;
            case 1:
                io.m_str_comment = k % 2 ? name_a : name_b;
                break;
            case 2:
                io.m_str_comment = "Licht";
                break;
            default:
                break;
            }
        }
        // Blocks 6, 19 and 32 name another page in their records but stay on this canvas, so their
        // wires are drawn as stubs.
        if (i % 13 == 6)
            b.m_str_guid_parent_page = "{anders}";
        b.serialize();
        p.m_list_control.append(b);
    }
    g_project_store->m_logic_pages.append(p);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    CZT_Logic_Control_Container *c = canvas();
    const QList<CZT_Logic_Control_Container::Connection> walk = plain_walk();
    // Guards the test itself: with few or no connections the comparisons below would pass without
    // showing much. The counts of backward wires and stubs do the same for those two kinds.
    QVERIFY(walk.size() > 100);
    int backward = 0, stubs = 0;
    for (const auto &w : walk) {
        // The comparisons give 0 or 1 and are summed. A wire counts as backward when the input's
        // block does not start to the right of the output's block.
        backward += c->blocks()[w.input_block]->x() <= c->blocks()[w.output_block]->x();
        stubs += c->blocks()[w.input_block]->record().m_str_guid_parent_page !=
                 c->blocks()[w.output_block]->record().m_str_guid_parent_page;
    }
    QVERIFY(backward > 10);
    QVERIFY(stubs > 5);
    QCOMPARE(c->connections(), walk);

    // A whole paint draws the walk, in its order.
    c->grab();
    QCOMPARE(c->drawn_connections(), walk);
    // The index is kept between paints.
    const int builds = c->index_builds();
    c->grab();
    c->grab(QRect(0, 0, 300, 200));
    QCOMPARE(c->index_builds(), builds);
    // A part of the canvas draws only wires that reach into it, in order.
    c->grab(QRect(300, 150, 250, 200));
    const auto part = c->drawn_connections();
    QVERIFY(!part.isEmpty());
    QVERIFY(part.size() < walk.size());
    // Walks both lists with one index that only moves forward. It steps past each match, so a wire
    // drawn out of order or twice runs off the end and fails.
    int at = 0;
    for (const auto &d : part) {
        while (at < walk.size() && !(walk[at] == d))
            ++at;
        QVERIFY2(at < walk.size(), "drawn out of the walk's order");
        ++at;
    }

    // A connection made with the tool: the index is built once again.
    m_w->act_connect.setChecked(true);
    c->pin_clicked(c->blocks()[0], 1, 0);
    c->pin_clicked(c->blocks()[4], 0, 2);
    c->grab();
    // The first click only chooses a source. The whole connection costs one build, made when the
    // canvas is next needed.
    QCOMPARE(c->index_builds(), builds + 1);
    QCOMPARE(c->drawn_connections(), plain_walk());
    // Undo of a pin change and a deleted block do likewise.
    c->blocks()[1]->record().m_list_io_input[0].io = ZT_Addr_Db(1, 0, 4, "Licht", 1);
    c->undo_history().push(CZT_Logic_Control_Undo::k_changed, c->blocks()[1]->record());
    // Clears the pin in the record without telling the canvas, so after the undo below the drawn
    // list matches the records only if the undo has renewed the index.
    c->blocks()[1]->record().m_list_io_input[0].io = ZT_Addr_Db();
    c->undo_history().undo();
    c->grab();
    QCOMPARE(c->drawn_connections(), plain_walk());
    // Connections refer to blocks by list index, and each block after this one moves down by one.
    // An index that was kept would now point at the wrong blocks.
    delete c->blocks()[2];
    c->grab();
    QCOMPARE(c->connections(), plain_walk());
    QCOMPARE(c->drawn_connections(), plain_walk());
}

// Puts the wire kinds in one picture for each mode and saves them. A few pixels and the count are
// checked as well, so the test does more than write images.
void Tst_Connections::screenshot()
{
    open_pages(6);
    auto &bl = canvas()->blocks();
    // Forward by address (0 -> 1, 0 -> 4), backward by name (2 -> 3), a
    // stub pair (4 -> 5, whose record names another page).
    bl[0]->record().m_list_io_output[0].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    bl[1]->record().m_list_io_input[0].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    bl[4]->record().m_list_io_input[1].io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    const QByteArray name = zt_logic_new_connection_name();
    bl[2]->record().m_list_io_output[0].io.m_str_comment = name;
    bl[3]->record().m_list_io_input[2].io.m_str_comment = name;
    bl[4]->record().m_list_io_output[0].io = ZT_Addr_Db(1, 2, 4, "Stub", 1);
    bl[5]->record().m_str_guid_parent_page = "{anders}";
    bl[5]->record().m_list_io_input[0].io = ZT_Addr_Db(1, 2, 4, "Stub", 1);
    // Moves block 5 down from y 190 to 340, so that its stub stands clear of the one at block 4.
    bl[5]->set_block_geometry(640, 340, bl[5]->width(), bl[5]->height());
    canvas()->pins_changed();
    QCOMPARE(canvas()->connections().size(), 4);
    // The pending wire from output 0 of block 1 to the cursor; input 0 of
    // block 3 pressed: its connection red.
    m_w->act_connect.setChecked(true);
    canvas()->pin_clicked(bl[1], 1, 0);
    // The pending wire ends at the real mouse pointer, so the pointer is placed before the grab.
    QCursor::setPos(canvas()->mapToGlobal(QPoint(560, 330)));
    // With the tool off, the press below is an ordinary press and does not complete the pending
    // connection, which stays open for the picture.
    m_w->act_connect.setChecked(false);
    // Input 2 is the pin that carries the name from block 2, so pressing it marks the backward
    // wire.
    const QPoint pin = bl[3]->input_rects()[2].center().toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, pin, bl[3]->mapToGlobal(pin), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bl[3], &press);
    QVERIFY(bl[3]->is_pressed());
    const QImage edit = canvas()->grab(QRect(0, 0, 1000, 480)).toImage();
    edit.save(tarno_test::shot_path(QStringLiteral("connections"), QStringLiteral("connections.png")));
    // The pending wire is drawn too but is not among the drawn connections: the count stays at 4.
    QCOMPARE(canvas()->drawn_connections().size(), 4);
    // A point 5 to the left of the pin, on the last stretch of the wire. The play picture is
    // probed at the same place.
    const QPoint red_at = bl[3]->pos() + zt_logic_pin_anchor(bl[3]->input_rects()[2], false) - QPoint(5, 0);
    QCOMPARE(QColor(edit.pixel(red_at)), QColor(Qt::red));
    // Play, a value 1 at the input of block 1: that wire green, the others black.
    QMouseEvent release(QEvent::MouseButtonRelease, pin, bl[3]->mapToGlobal(pin), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Releasing the pin takes away the red, and the reset after it drops the pending wire; both
    // would otherwise show in the play picture.
    QApplication::sendEvent(bl[3], &release);
    zt_logic_connect_reset();
    bl[1]->record().m_list_io_input[0].io.set_value(1);
    m_w->set_play(true);
    const QImage play = canvas()->grab(QRect(0, 0, 1000, 480)).toImage();
    play.save(tarno_test::shot_path(QStringLiteral("connections"), QStringLiteral("connections_play.png")));
    const QPoint green_at = bl[1]->pos() + zt_logic_pin_anchor(bl[1]->input_rects()[0], false) - QPoint(5, 0);
    QCOMPARE(QColor(play.pixel(green_at)), QColor(Qt::green));
    // The value is set at block 1 alone, so the wire that was red before is drawn black in play.
    QCOMPARE(QColor(play.pixel(red_at)), QColor(Qt::black));
}

// The test class is declared in a source file, so the moc output has to be included after it.
TARNO_TEST_MAIN(Tst_Connections)
#include "tst_connections.moc"

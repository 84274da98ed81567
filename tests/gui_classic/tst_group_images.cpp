// The button group against the fake controller (taps, feedback, layout,
// counts), the animated image playing an embedded two-frame GIF from memory
// (speed, start, stop, show, nothing written to the temporary folder) and
// the value image (by value, bit-coded, mask, cycling on the 100 ms tick).
#include "tarno_valis_common/zt_local8bit.h"
#include "gui_classic/classic_test_support.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_gruppe.h"
#include "gui/classic/zt_gui_control_image_gif.h"
#include "gui/classic/zt_gui_control_image_value.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/test_registry.h"

using namespace tiles_test;

// Lets the expected rectangles of group_layout_data travel through QTest as one column.
Q_DECLARE_METATYPE(QList<QRectF>)

namespace {

// Link 0 of the group: a tap writes to it, and its telegrams select a button.
const ZT_Addr k_switch(1, 1, 1);
// Link 1 of the group, the feedback: it selects a button too, but must not cause a write.
const ZT_Addr k_rm(1, 1, 2);

// A 4 x 4 GIF of two frames (100 ms each, looping): red, then a blue ring.
const unsigned char k_two_frames_gif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0x81, 0x00, 0x00, 0xff, 0x30, 0x30,
    0x30, 0x60, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00,
    0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x04,
    0x84, 0x8f, 0x09, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x05, 0x8c, 0x0d, 0x80, 0x7a, 0x51, 0x00, 0x3b,
};

// The length is passed explicitly because the data contains zero bytes; taken as a C string it
// would end at the first of them.
QByteArray two_frames_gif()
{
    return QByteArray(reinterpret_cast<const char *>(k_two_frames_gif), int(sizeof k_two_frames_gif));
}

// Creates the control as the program's factory does, from the type number in the record, then
// applies the properties and shows it. If the type does not belong to T, qobject_cast gives null
// and the caller gets an empty pointer. T has to be a QObject class with Q_OBJECT of its own, or
// the cast could not tell it from its base.
template <class T>
std::unique_ptr<T> make_control(Tile_World &world, ZT_GUI_Control r)
{
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(r.m_typ)(world.page(), r));
    c->apply_properties();
    c->show();
    return std::unique_ptr<T>(qobject_cast<T *>(c.release()));
}

// Parameter 7 is the line width, 9 the direction (0 side by side, 1 stacked) and 12 the number of
// buttons. The tests set the buttons themselves in pairs: button i, counted from 0, has its text
// in parameter 20 + 2 * i and its value in 21 + 2 * i, so button 2 has its value in parameter 25.
ZT_GUI_Control group_record(int count, int b, int orientation, const QSize &size)
{
    ZT_GUI_Control r = tile_record(122, size.width(), size.height());
    set_addr(r, 0, k_switch);
    set_addr(r, 1, k_rm);
    set_param(r, 7, QByteArray::number(b));
    set_param(r, 9, QByteArray::number(orientation));
    set_param(r, 12, QByteArray::number(count));
    return r;
}

// Value telegram of a linked address, after the address tree took the value.
void group_images_value(Tile_World &world, CZT_Gui_Control *c, const ZT_Addr &a, double v)
{
    // The order matters: the telegram gets no value here, so the tree has to hold the new one
    // before the control is told. The address must have been added to the world, since the result
    // of the lookup is used without a check.
    world.m_store->m_addr_tree.find_addr_db(a)->set_value(v);
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = a;
    c->on_telegram(t);
}

QPixmap group_images_pixmap(const QColor &c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

} // namespace

class Tst_Group_Images : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    void group_tap_online();
    void group_feedback_data();
    void group_feedback();
    void group_layout_data();
    void group_layout();
    void group_counts_data();
    void group_counts();
    void group_values();
    void gif_loads_from_memory();
    void gif_speed_data();
    void gif_speed();
    void gif_telegrams();
    void gif_missing_file();
    void value_by_value_data();
    void value_by_value();
    void value_bits_cycle_data();
    void value_bits_cycle();
    void value_mask();
    void value_restart_and_no_cycle();
    void value_mask_text_data();
    void value_mask_text();
};

// The steps share one group and depend on each other: the active button left by one step is what
// the next one expects to find or to see unchanged.
void Tst_Group_Images::group_tap_online()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Modus", 14, 0);
    world.add_addr(1, 1, 2, "Modus RM", 14, 0);
    Online online(&world.m_host);
    // The controller has to be running before the first tap, as the writes are checked on its
    // side.
    QVERIFY(online.start());
    ZT_GUI_Control r = group_record(3, 0, 0, QSize(300, 60));
    set_param(r, 21, "10");
    set_param(r, 23, "20");
    set_param(r, 25, "30");
    auto g = make_control<CZT_Gui_Control_Button_Gruppe>(world, r);
    QVERIFY(g);
    // Three buttons on 300 px are 100 px wide each, so the centres lie at 50, 150 and 250. The
    // order 1, 0, 2 makes every tap change the active button, and the values 20, 10, 30 show that
    // each write carries the value of its own button.
    for (int i : {1, 0, 2}) {
        press(g.get(), QPoint(50 + 100 * i, 30));
        release(g.get(), QPoint(50 + 100 * i, 30));
        QCOMPARE(g->m_active_index, i);
    }
    QCOMPARE(online.writes_to(k_switch), QList<int>({20, 10, 30}));
    // Outside every button (the 4 px gap with a line width of 1): nothing.
    g->m_record.m_list_param[7].m_str_value = "1";
    // The changed line width only counts once the layout is done again. With a width of 1 each
    // button is inset by 2 px, so the first ends at 98 and the second starts at 102; the tap at x
    // = 100 falls between them.
    g->apply_properties();
    press(g.get(), QPoint(100, 30));
    release(g.get(), QPoint(100, 30));
    QCOMPARE(g->m_active_index, 2);
    // The 0 stands for the time since the check of the three taps; the writes of those taps are
    // not counted again.
    QCOMPARE(online.writes_total(), 0);
    // Feedback: stored as the switch address's value, nothing sent.
    group_images_value(world, g.get(), k_rm, 10);
    // 10 is the value of the first button, so the selection moves from button 2 to button 0
    // without a tap.
    QCOMPARE(g->m_active_index, 0);
    QCOMPARE(world.m_store->m_addr_tree.find_addr_db(k_switch)->get_value(), 10.0);
    QCOMPARE(online.writes_total(), 0);
    // Not playing: a tap writes nothing.
    world.m_host.m_play = false;
    // Aimed at the middle of the third button, so it is the missing play mode and not the position
    // that keeps the tap from counting.
    press(g.get(), QPoint(250, 30));
    release(g.get(), QPoint(250, 30));
    QCOMPARE(g->m_active_index, 0);
    QCOMPARE(online.writes_total(), 0);
}

// The buttons are searched in order and the first with an equal value wins: 5 gives button 0,
// although button 2 has the value 5 too. A value that no button has leaves none active, index -1,
// instead of keeping the old one.
void Tst_Group_Images::group_feedback_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("active");
    // Values 5, 7, 5, 2.5.
    QTest::newRow("switch, equal values: first") << 0 << 5.0 << 0;
    QTest::newRow("feedback, equal values: first") << 1 << 5.0 << 0;
    QTest::newRow("switch 7") << 0 << 7.0 << 1;
    QTest::newRow("feedback 2.5") << 1 << 2.5 << 3;
    QTest::newRow("unknown: none") << 0 << 6.0 << -1;
    QTest::newRow("feedback unknown: none") << 1 << 2.0 << -1;
}

void Tst_Group_Images::group_feedback()
{
    QFETCH(int, link);
    QFETCH(double, value);
    QFETCH(int, active);
    Tile_World world;
    // Type 9 holds floating-point values, which the row with 2.5 needs.
    world.add_addr(1, 1, 1, "Modus", 9, 0);
    world.add_addr(1, 1, 2, "Modus RM", 9, 0);
    ZT_GUI_Control r = group_record(4, 0, 0, QSize(400, 60));
    set_param(r, 21, "5");
    set_param(r, 23, "7");
    set_param(r, 25, "5");
    set_param(r, 27, "2.5");
    auto g = make_control<CZT_Gui_Control_Button_Gruppe>(world, r);
    // No row expects 2, so a telegram that changes nothing fails in every row, including those
    // that expect -1.
    g->m_active_index = 2;
    group_images_value(world, g.get(), link ? k_rm : k_switch, value);
    QCOMPARE(g->m_active_index, active);
}

// The control is split evenly, then each button is inset by twice the line width on all sides. For
// 300 x 60, three buttons and a width of 3: cells of 100 x 60, an inset of 6, so 100 - 12 = 88 by
// 60 - 12 = 48, starting at 6, 106 and 206.
void Tst_Group_Images::group_layout_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRectF>>("rects");
    QTest::newRow("side by side, b 0") << 0 << 0 << QSize(300, 60)
                                       << QList<QRectF>{{0, 0, 100, 60}, {100, 0, 100, 60}, {200, 0, 100, 60}};
    QTest::newRow("side by side, b 3") << 3 << 0 << QSize(300, 60)
                                       << QList<QRectF>{{6, 6, 88, 48}, {106, 6, 88, 48}, {206, 6, 88, 48}};
    QTest::newRow("stacked, b 0") << 0 << 1 << QSize(80, 300)
                                  << QList<QRectF>{{0, 0, 80, 100}, {0, 100, 80, 100}, {0, 200, 80, 100}};
    QTest::newRow("stacked, b 3") << 3 << 1 << QSize(80, 300)
                                  << QList<QRectF>{{6, 6, 68, 88}, {6, 106, 68, 88}, {6, 206, 68, 88}};
}

void Tst_Group_Images::group_layout()
{
    QFETCH(int, b);
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QList<QRectF>, rects);
    Tile_World world;
    auto g = make_control<CZT_Gui_Control_Button_Gruppe>(world, group_record(3, b, orientation, size));
    // Checked first, because the loop below uses the same index for both lists.
    QCOMPARE(g->m_list_buttons.size(), rects.size());
    for (int i = 0; i < rects.size(); ++i) {
        QCOMPARE(g->m_list_buttons[i]->m_rect, rects[i]);
        // No text was set in the record, so the default captions appear; they count from 1, the
        // list from 0.
        QCOMPARE(g->m_list_buttons[i]->m_str_text, QStringLiteral("Button %1").arg(i + 1));
    }
    // A resize lays out again.
    g->resize(size * 2);
    // Only the cells grow with the control, the inset stays. For the second button side by side
    // with a width of 3: (106, 6) less the inset is (100, 0), doubled (200, 0), plus the inset
    // (206, 6).
    QCOMPARE(g->m_list_buttons[1]->m_rect.topLeft(), (rects[1].topLeft() - QPointF(2 * b, 2 * b)) * 2
                                                         + QPointF(2 * b, 2 * b));
}

// The record has room for sixteen pairs of text and value, so a larger count is cut to 16 and a
// negative one gives no buttons.
void Tst_Group_Images::group_counts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("laid_out");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("40: the sixteen pairs") << 40 << 16;
    QTest::newRow("-2") << -2 << 0;
}

void Tst_Group_Images::group_counts()
{
    QFETCH(int, count);
    QFETCH(int, laid_out);
    Tile_World world;
    ZT_GUI_Control r = group_record(count, 0, 0, QSize(320, 40));
    // Value of the last pair: 21 + 2 * 15 = 51.
    set_param(r, 51, "99");
    auto g = make_control<CZT_Gui_Control_Button_Gruppe>(world, r);
    QCOMPARE(g->m_list_buttons.size(), laid_out);
    if (laid_out == 1)
        QCOMPARE(g->m_list_buttons[0]->m_rect, QRectF(0, 0, 320, 40));
    if (laid_out == 16)
        QCOMPARE(g->m_list_buttons[15]->m_value, 99.0);
    // The texts cover all sixteen pairs, whatever number of buttons is laid out.
    QCOMPARE(g->texts().size(), 16);
    // Painting has to work with an empty list of buttons as well, in the rows 0 and -2.
    QVERIFY(!classic_test::render(g.get()).isNull());
}

// A value text is read as far as it is a number: "-4x" gives -4, and "abc" with no number at its
// start gives 0. In a caption the two characters backslash and n become a line break.
void Tst_Group_Images::group_values()
{
    Tile_World world;
    ZT_GUI_Control r = group_record(3, 0, 0, QSize(300, 40));
    set_param(r, 20, "A\\nB");
    set_param(r, 21, "2.5");
    set_param(r, 23, "abc");
    set_param(r, 25, "-4x");
    auto g = make_control<CZT_Gui_Control_Button_Gruppe>(world, r);
    QCOMPARE(g->m_list_buttons[0]->m_value, 2.5);
    QCOMPARE(g->m_list_buttons[1]->m_value, 0.0);
    QCOMPARE(g->m_list_buttons[2]->m_value, -4.0);
    QCOMPARE(g->m_list_buttons[0]->m_str_text, QString("A\nB"));
    QCOMPARE(g->help_page(), QString("zt-gui-bedienung-button-gruppe.html"));
}

void Tst_Group_Images::gif_loads_from_memory()
{
    // Created before TMPDIR is changed, so the project file does not end up in the folder that has
    // to stay empty.
    QTemporaryDir project_dir;
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray old_tmp = qgetenv("TMPDIR");
    // The variable holds for the whole process, so it is put back at the end of the test.
    qputenv("TMPDIR", tmp.path().toUtf8());
    {
        // The inner block destroys the controls and the world before the folder is inspected, so
        // anything they leave behind at their end is found as well.
        Tile_World world;
        QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
    QVERIFY(world.m_store->create_tables());
        // The file is stored under its name in the local 8-bit encoding, while the record holds
        // the name as written here. The umlaut makes sure that the two forms are brought together.
        QVERIFY(world.m_store->put_file(to_local8bit(QString::fromUtf8("Flamme ä.gif")), two_frames_gif()));
        ZT_GUI_Control r = tile_record(21, 80, 60);
        set_param(r, 1, "Flamme ä.gif");
        auto a = make_control<CZT_Gui_Control_Image_Gif>(world, r);
        // A second control on the same file: both must get a valid movie, so reading the data for
        // one must not use it up for the other.
        auto b = make_control<CZT_Gui_Control_Image_Gif>(world, r);
        QVERIFY(a->movie()->isValid());
        QCOMPARE(a->movie()->frameCount(), 2);
        QCOMPARE(a->movie()->state(), QMovie::Running);
        QCOMPARE(a->label()->geometry(), QRect(0, 0, 80, 60));
        QCOMPARE(a->movie()->scaledSize(), QSize(80, 60));
        QVERIFY(b->movie()->isValid());
        QCOMPARE(a->used_images(), QStringList{"Flamme ä.gif"});
        QCOMPARE(a->help_page(), QString("zt-gui-anzeige-grafik-anzeige-gif.html"));
        // In the editor the label leaves the resize handles free.
        world.m_host.m_app = false;
        world.m_host.m_play = false;
        a->resize(100, 50);
        QCOMPARE(a->label()->geometry(), QRect(5, 5, 90, 40));
        // A control of 0 x 0 never places its label.
        a->update_layout(QSize(0, 0));
        QCOMPARE(a->label()->geometry(), QRect(5, 5, 90, 40));
    }
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // qgetenv gives an empty array for a variable that was not set, so that case removes it again
    // instead of leaving an empty TMPDIR.
    if (old_tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", old_tmp);
}

void Tst_Group_Images::gif_speed_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("speed");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("5 -> 10") << 1.0 << 5.0 << 10;
    QTest::newRow("250 x 0.5 -> 125") << 0.5 << 250.0 << 125;
    QTest::newRow("250 x 0 -> 250") << 0.0 << 250.0 << 250;
    QTest::newRow("7.9 -> 10") << 1.0 << 7.9 << 10;
    QTest::newRow("NaN ignored") << 1.0 << nan << 400;
    QTest::newRow("infinity ignored") << 1.0 << -inf << 400;
    QTest::newRow("beyond the integer range") << 1.0 << 1e300 << 10000;
    QTest::newRow("negative") << 2.0 << -1e12 << 10;
}

void Tst_Group_Images::gif_speed()
{
    QFETCH(double, factor);
    QFETCH(double, value);
    QFETCH(int, speed);
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
    QVERIFY(world.m_store->create_tables());
    QVERIFY(world.m_store->put_file(QByteArray("f.gif"), two_frames_gif()));
    ZT_GUI_Control r = tile_record(21, 40, 40);
    set_param(r, 0, QByteArray::number(factor));
    set_param(r, 1, "f.gif");
    set_addr(r, 2, ZT_Addr(1, 1, 3));
    auto a = make_control<CZT_Gui_Control_Image_Gif>(world, r);
    // Brings the movie to a known speed of 400 under any factor: with 0.5 the value sent is 800,
    // and 800 x 0.5 = 400. With a factor of 0 the division is by 1, matching how the control
    // treats it.
    a->on_port_value(nullptr, 2, 400.0 / (factor == 0.0 ? 1.0 : factor));
    QCOMPARE(a->movie()->speed(), 400);
    a->on_port_value(nullptr, 2, value);
    QCOMPARE(int(a->m_speed), speed);
    // The member and the movie are both checked, so a speed that is stored but not passed on would
    // be noticed.
    QCOMPARE(a->movie()->speed(), speed);
}

// Start/stop and show by telegram; a speed while stopped does not start it.
void Tst_Group_Images::gif_telegrams()
{
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
    QVERIFY(world.m_store->create_tables());
    QVERIFY(world.m_store->put_file(QByteArray("f.gif"), two_frames_gif()));
    world.add_addr(1, 1, 1, "Start", 14, 0);
    world.add_addr(1, 1, 2, "Anzeige", 14, 0);
    world.add_addr(1, 1, 3, "Tempo", 9, 0);
    ZT_GUI_Control r = tile_record(21, 40, 40);
    set_param(r, 1, "f.gif");
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_addr(r, 1, ZT_Addr(1, 1, 2));
    set_addr(r, 2, ZT_Addr(1, 1, 3));
    auto a = make_control<CZT_Gui_Control_Image_Gif>(world, r);
    // The movie runs from the start although the start address holds 0; only a telegram for that
    // address stops it.
    QCOMPARE(a->movie()->state(), QMovie::Running);
    group_images_value(world, a.get(), ZT_Addr(1, 1, 1), 0);
    QCOMPARE(a->movie()->state(), QMovie::NotRunning);
    group_images_value(world, a.get(), ZT_Addr(1, 1, 3), 50);
    QCOMPARE(a->movie()->state(), QMovie::NotRunning);
    // The new speed is taken over while the movie stands still and applies once it is started
    // again.
    QCOMPARE(a->movie()->speed(), 50);
    a->resize(50, 50); // a resize keeps it stopped
    QCOMPARE(a->movie()->state(), QMovie::NotRunning);
    group_images_value(world, a.get(), ZT_Addr(1, 1, 1), 1);
    QCOMPARE(a->movie()->state(), QMovie::Running);
    group_images_value(world, a.get(), ZT_Addr(1, 1, 2), 0);
    // isHidden() tells whether the label itself was hidden, independent of the state of its
    // parents, which isVisible() would mix in.
    QVERIFY(a->label()->isHidden());
    group_images_value(world, a.get(), ZT_Addr(1, 1, 2), 1);
    QVERIFY(!a->label()->isHidden());
    // Login/Play off in the workbench with the start link set: follows it.
    world.m_host.m_app = false;
    world.m_host.m_play = false;
    a->set_play_mode(false);
    QCOMPARE(a->movie()->state(), QMovie::Running);
    // Without a start link play mode starts and stops it, and the layout
    // that follows starts it again while the start value is not 0.
    a->m_record.m_list_addr[0].m_addr = ZT_Addr();
    a->set_play_mode(false);
    QCOMPARE(a->movie()->state(), QMovie::Running);
    a->set_play_mode(true);
    QCOMPARE(a->movie()->state(), QMovie::Running);
    // With a start value of 0 the layout no longer starts the movie again, so the stop made by
    // set_play_mode(true) now lasts.
    a->m_start_value = 0;
    a->set_play_mode(true);
    QCOMPARE(a->movie()->state(), QMovie::NotRunning);
}

void Tst_Group_Images::gif_missing_file()
{
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
    QVERIFY(world.m_store->create_tables());
    QVERIFY(world.m_store->put_file(QByteArray("f.gif"), two_frames_gif()));
    QVERIFY(world.m_store->put_file(QByteArray("kaputt.gif"), QByteArray("GIF89a kaputt")));
    ZT_GUI_Control r = tile_record(21, 40, 40);
    set_param(r, 1, "fehlt.gif");
    auto a = make_control<CZT_Gui_Control_Image_Gif>(world, r);
    // The movie object exists even if its file does not, so its state can be asked in any case.
    QVERIFY(!a->movie()->isValid());
    a->load_movie("f.gif");
    QVERIFY(a->movie()->isValid());
    a->load_movie("fehlt.gif"); // the movie keeps what it plays
    QVERIFY(a->movie()->isValid());
    // Unlike a missing name, a stored file that cannot be decoded does replace the movie, which is
    // invalid afterwards.
    a->load_movie("kaputt.gif");
    QVERIFY(!a->movie()->isValid());
    // Start and speed have to be accepted without a playable movie; the speed is still remembered.
    a->on_port_value(nullptr, 0, 1);
    a->on_port_value(nullptr, 2, 70);
    QCOMPARE(a->m_speed, 70.0);
}

// Entries are compared for an exact match: 3.5 is neither entry 3 nor entry 4 and shows the
// default picture. NaN equals nothing, not even itself, and ends there too.
void Tst_Group_Images::value_by_value_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::newRow("3: entry 3") << 3.0 << "p3";
    QTest::newRow("3.5: default") << 3.5 << "def";
    QTest::newRow("0: entry 0") << 0.0 << "p0";
    QTest::newRow("NaN: default") << std::numeric_limits<double>::quiet_NaN() << "def";
}

void Tst_Group_Images::value_by_value()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    Tile_World world;
    // All four pictures look the same on purpose or not, it does not matter: the checks compare
    // the pointers that the host hands out per name.
    for (int k = 0; k < 4; ++k)
        world.m_host.m_images.insert(QStringLiteral("p%1").arg(k), group_images_pixmap(Qt::red));
    world.m_host.m_images.insert("def", group_images_pixmap(Qt::gray));
    ZT_GUI_Control r = tile_record(22, 60, 60);
    set_param(r, 5, "def");
    for (int k = 0; k < 4; ++k)
        set_param(r, 21 + 2 * k, QByteArray("p") + QByteArray::number(k));
    auto v = make_control<CZT_Gui_Control_Image_Value>(world, r);
    // No entry values were set, so entry k stands for the value k by default.
    QCOMPARE(v->m_entry_values[3], 3.0);
    v->on_port_value(nullptr, 0, value);
    // An empty selection means that the default picture is shown, whatever m_pixmap_current holds.
    QPixmap *shown = v->m_selection.isEmpty() ? v->m_pixmap_default : v->m_pixmap_current;
    QCOMPARE(shown, world.m_host.project_pixmap(picture));
    QCOMPARE(v->m_selection.size(), picture == "def" ? 0 : 1);
    // A single picture leaves nothing to change to, so the cycle must not run.
    QVERIFY(!v->m_cycle.running());
}

void Tst_Group_Images::value_bits_cycle_data()
{
    QTest::addColumn<QByteArray>("cycle");
    QTest::addColumn<int>("ticks");
    QTest::newRow("1 s: every 10 ticks") << QByteArray("1") << 10;
    QTest::newRow("0.5 s: every 5 ticks") << QByteArray("0.5") << 5;
    // In floating point 0.3 / 0.1 comes out just below 3, so cutting off the fraction would give 2
    // ticks instead of 3.
    QTest::newRow("0.3 s: every 3 ticks") << QByteArray("0.3") << 3;
}

// Bit-coded 5 selects entries 0 and 2; the picture changes on the 100 ms
// tick, from entry 0 to entry 2 and back.
void Tst_Group_Images::value_bits_cycle()
{
    QFETCH(QByteArray, cycle);
    QFETCH(int, ticks);
    Tile_World world;
    for (int k = 0; k < 4; ++k)
        world.m_host.m_images.insert(QStringLiteral("p%1").arg(k), group_images_pixmap(Qt::red));
    ZT_GUI_Control r = tile_record(22, 60, 60);
    set_param(r, 11, "1");
    set_param(r, 13, cycle);
    for (int k = 0; k < 4; ++k)
        set_param(r, 21 + 2 * k, QByteArray("p") + QByteArray::number(k));
    auto v = make_control<CZT_Gui_Control_Image_Value>(world, r);
    QPixmap *p0 = world.m_host.project_pixmap("p0");
    QPixmap *p2 = world.m_host.project_pixmap("p2");
    // 5 is binary 101, so bits 0 and 2 are set; the pictures are selected in the order of their
    // entries and the first one shows at once.
    v->on_port_value(nullptr, 0, 5);
    QCOMPARE(v->m_selection, QList<QPixmap *>({p0, p2}));
    QCOMPARE(v->m_pixmap_current, p0);
    QList<QPixmap *> seen;
    // Runs through three changes. With 3 ticks they fall on t = 3, 6 and 9, and the checks at t =
    // 4 and 7 make sure that the picture holds after a change. The extra 300 ms ticks would bring
    // the changes forward if they were counted.
    for (int t = 1; t <= 3 * ticks; ++t) {
        v->tick(100);
        v->tick(300); // other intervals do not count
        if (t % ticks == 0)
            seen.append(v->m_pixmap_current);
        else if (t % ticks == 1 && t > 1)
            QCOMPARE(v->m_pixmap_current, seen.last());
    }
    QCOMPARE(seen, QList<QPixmap *>({p2, p0, p2}));
    // Outside play mode the cycle keeps counting without advancing.
    world.m_host.m_play = false;
    for (int t = 0; t < 2 * ticks; ++t)
        v->tick(100);
    QCOMPARE(v->m_pixmap_current, p2);
}

// The sizes of the selection are enough here: no pictures are stored for this test, so an entry is
// taken for its bit alone.
void Tst_Group_Images::value_mask()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(22, 60, 60);
    set_param(r, 11, "1");
    set_param(r, 12, "100");
    auto v = make_control<CZT_Gui_Control_Image_Value>(world, r);
    // The mask text is read as binary digits, so "100" is 4. The value 7 has bits 0 to 2 set, and
    // 7 & 4 leaves only bit 2.
    QCOMPARE(v->m_bit_mask, 4u);
    v->on_port_value(nullptr, 0, 7);
    QCOMPARE(v->m_selection.size(), 1); // only entry 2
    QVERIFY(!v->m_cycle.running());
    // No finite number sets no bit; two entries on one bit are both taken.
    v->m_record.m_list_param[12].m_str_value = "1111";
    // Parameter 20 + 2 * k is the value of entry k, so 26 moves entry 3 to bit 2, where entry 2 is
    // already. The mask 1111 lets bit 2 through, and the value 4 then takes both.
    v->m_record.m_list_param[26].m_str_value = "2";
    v->apply_properties();
    v->on_port_value(nullptr, 0, std::numeric_limits<double>::quiet_NaN());
    QVERIFY(v->m_selection.isEmpty());
    v->on_port_value(nullptr, 0, std::numeric_limits<double>::infinity());
    QVERIFY(v->m_selection.isEmpty());
    v->on_port_value(nullptr, 0, 4);
    QCOMPARE(v->m_selection.size(), 2);
    // Entry bits past 31 wrap to their low five bits.
    v->m_record.m_list_param[20].m_str_value = "34";
    v->apply_properties();
    v->on_port_value(nullptr, 0, 4);
    QCOMPARE(v->m_selection.size(), 3);
}

void Tst_Group_Images::value_restart_and_no_cycle()
{
    Tile_World world;
    for (int k = 0; k < 4; ++k)
        world.m_host.m_images.insert(QStringLiteral("p%1").arg(k), group_images_pixmap(Qt::red));
    ZT_GUI_Control r = tile_record(22, 60, 60);
    set_param(r, 11, "1");
    for (int k = 0; k < 4; ++k)
        set_param(r, 21 + 2 * k, QByteArray("p") + QByteArray::number(k));
    auto v = make_control<CZT_Gui_Control_Image_Value>(world, r);
    QPixmap *p0 = world.m_host.project_pixmap("p0");
    QPixmap *p1 = world.m_host.project_pixmap("p1");
    v->on_port_value(nullptr, 0, 3);
    // Without a cycle time in the record the picture changes every 10 ticks. After 13 ticks it has
    // changed once, to p1, and 3 ticks of the next round have passed.
    for (int t = 0; t < 13; ++t)
        v->tick(100);
    QCOMPARE(v->m_pixmap_current, p1);
    v->on_port_value(nullptr, 0, 3); // a new value restarts at the first
    QCOMPARE(v->m_pixmap_current, p0);
    // Nine ticks without a change prove that the count restarted too: had the 3 ticks from before
    // been kept, the picture would have changed on the seventh.
    for (int t = 0; t < 9; ++t)
        v->tick(100);
    QCOMPARE(v->m_pixmap_current, p0);
    v->tick(100);
    QCOMPARE(v->m_pixmap_current, p1);
    // A cycle time of 0 shows the first picture for good.
    v->m_record.m_list_param[13].m_str_value = "0";
    v->apply_properties();
    v->on_port_value(nullptr, 0, 3);
    for (int t = 0; t < 100; ++t)
        v->tick(100);
    QCOMPARE(v->m_pixmap_current, p0);
    QCOMPARE(CZT_Gui_Control_Image_Value::cycle_ticks(-1), 0);
    QCOMPARE(CZT_Gui_Control_Image_Value::cycle_ticks(std::numeric_limits<double>::quiet_NaN()), 0);
    // A huge cycle time has to stay a positive number of ticks; an overflow to 0 or below would
    // switch the cycle off.
    QVERIFY(CZT_Gui_Control_Image_Value::cycle_ticks(1e300) > 0);
    // One name per entry is listed, sixteen in all, although only four entries have a picture
    // here.
    QCOMPARE(v->used_images().size(), 16);
    QCOMPARE(v->help_page(), QString("zt-gui-anzeige-grafik-anzeige-wert.html"));
}

// The rightmost character is bit 0 and only "0" counts as not set: "x0a" reads as 101, which is 5.
// Of a text longer than 32 characters the left part is dropped, so 40 ones fill all 32 bits.
void Tst_Group_Images::value_mask_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("mask");
    QTest::newRow("default") << "1111111111111111" << 65535u;
    QTest::newRow("third from the right") << "00100" << 4u;
    QTest::newRow("other characters count as 1") << "x0a" << 5u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("only the last 32 count") << QString(40, QLatin1Char('1')) << 0xffffffffu;
}

void Tst_Group_Images::value_mask_text()
{
    QFETCH(QString, text);
    QFETCH(uint, mask);
    QCOMPARE(CZT_Gui_Control_Image_Value::bit_mask(text), quint32(mask));
}

TARNO_TEST_MAIN(Tst_Group_Images)
#include "tst_group_images.moc"

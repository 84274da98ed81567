// The house-state settings grid (press, tap, hold, the clock row, range
// checks of its cells, both layouts) and the message boxes (answers, tags,
// time-out on ticks, deletion whenever they hide).
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "gui/tiles/zt_gui_control_popup_hausstatus_base.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "tiles_test_support.h"
#include "support/test_registry.h"

using namespace tiles_test;

namespace {

// Drives the settings grid and the message boxes through mouse events aimed at the centres of
// their rectangles, while time passes only by ticks fed in by hand. Grid turns the three cell
// hooks into log lines, so a test compares which hooks ran and in what order; Answers gathers the
// yes/no replies in the same way. The fixture is built before the popups, so grids on the stack
// are destroyed before the owner they were given. Message boxes live on the heap and are followed
// with QPointer, and their deferred deletion is flushed explicitly before a test looks at the
// pointer.
class Grid : public CZT_Gui_Control_Popup_Hausstatus_Base {
public:
    using CZT_Gui_Control_Popup_Hausstatus_Base::CZT_Gui_Control_Popup_Hausstatus_Base;
    void on_cell_pressed(int r, int c, int s) override { log << QStringLiteral("press %1/%2/%3").arg(r).arg(c).arg(s); }
    void on_cell_tapped(int r, int c, int s) override { log << QStringLiteral("tap %1/%2/%3").arg(r).arg(c).arg(s); }
    void on_cell_held(int r, int c, int s) override { log << QStringLiteral("hold %1/%2/%3").arg(r).arg(c).arg(s); }
    // Takes the point from the grid's own rectangles, so presses follow the current layout. A null
    // rectangle would give (0, 0), so the indexes must name an existing cell.
    QPoint at(int r, int c, int s) const { return get_cell_rect(r, c, s).center().toPoint(); }
    QStringList log;
};

} // namespace

class Answers : public QObject {
    Q_OBJECT
public:
    // Pairs of answer code and box tag in order of arrival. The tests expect 1 from the Yes key, 2
    // from the No key and 0 from the text area.
    QList<QPair<int, QString>> got;
public slots:
    void slot_MsgBox_YesNo(int b)
    {
        // The signal carries only the answer, so the box is found through the static pointer. That
        // pointer must name the answering box while the slot runs: with two boxes open, the one
        // opened last is current until the other one is tapped.
        CZT_Gui_Control_Popup_MsgBox_YesNo *box = CZT_Gui_Control_Popup_MsgBox_YesNo::current;
        got.append(qMakePair(b, box ? box->m_str_tag : QStringLiteral("<none>")));
    }
};

// QtTest runs a slot ending in _data before the slot of the same name and then calls that slot
// once per row, so the names of such a pair must stay in step.
class Tst_Grid_Boxes : public QObject {
    Q_OBJECT
private slots:
    void grid_press_and_tap();
    void grid_hold();
    void grid_tap_on_another_cell();
    void grid_release_outside();
    void grid_clock_row_acts_hidden();
    void grid_hide_ends_press();
    void grid_ok();
    void grid_out_of_range_data();
    void grid_out_of_range();
    void grid_layouts_data();
    void grid_layouts();
    void yes_no_answers_own_tag();
    void yes_no_text_area_and_cross();
    void ok_box_timeout_on_ticks();
    void ok_box_tap_and_owner_hide();
};

void Tst_Grid_Boxes::grid_press_and_tap()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    // No tick falls between press and release, so the hold counter cannot interfere: the press is
    // reported at once and the tap on release.
    tap(&g, g.at(0, 1, 2));
    QCOMPARE(g.log, QStringList({"press 0/1/2", "tap 0/1/2"}));
    g.log.clear();
    tap(&g, g.at(2, 3, 0));
    QCOMPARE(g.log, QStringList({"press 2/3/0", "tap 2/3/0"}));
    // A press left running after its release would turn into a hold during these ticks, so the
    // count must stay at two.
    ticks(&g, 20);
    QCOMPARE(g.log.size(), 2);
}

void Tst_Grid_Boxes::grid_hold()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    qtest_press(&g, g.at(1, 2, 3));
    // Stops one tick short of the hold, so the next tick that counts must trigger it.
    ticks(&g, Grid::k_hold_ticks - 1);
    // A 300 ms tick is not counted towards the hold, although it is longer than the 100 ms still
    // outstanding.
    f.owner->tick(300);
    QCOMPARE(g.log, QStringList({"press 1/2/3"}));
    // The completing tick comes through the owner, which shows that the owner passes its ticks on
    // to the popup.
    f.owner->tick(100);
    QCOMPARE(g.log, QStringList({"press 1/2/3", "hold 1/2/3"}));
    // A hold is reported once per press: more ticks do not repeat it, and the release after it
    // yields no tap.
    ticks(&g, 30);
    qtest_release(&g, g.at(1, 2, 3));
    QCOMPARE(g.log, QStringList({"press 1/2/3", "hold 1/2/3"}));
}

// The tap belongs to the cell under the release, not to the pressed one. Three ticks are too few
// for a hold, so the press is still open when the button goes up.
void Tst_Grid_Boxes::grid_tap_on_another_cell()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    qtest_press(&g, g.at(0, 0, 0));
    ticks(&g, 3);
    qtest_release(&g, g.at(2, 1, 1));
    QCOMPARE(g.log, QStringList({"press 0/0/0", "tap 2/1/1"}));
}

void Tst_Grid_Boxes::grid_release_outside()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    qtest_press(&g, g.at(0, 0, 0));
    // The separator belongs to no cell, so its centre serves as a point inside the popup that hits
    // nothing.
    const QPoint outside = g.separator_rect().center().toPoint();
    qtest_release(&g, outside);
    QCOMPARE(g.log, QStringList({"press 0/0/0"}));
    // A release that hits no cell must still end the press, or later ticks would report a hold for
    // 0/0/0.
    QVERIFY(!g.press_running());
    // A press outside every cell starts nothing.
    qtest_press(&g, outside);
    ticks(&g, 20);
    qtest_release(&g, outside);
    QCOMPARE(g.log, QStringList({"press 0/0/0"}));
}

void Tst_Grid_Boxes::grid_clock_row_acts_hidden()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    QVERIFY(!g.clock_row_visible());
    // Not drawn, yet its cells take presses, taps and holds.
    tap(&g, g.at(3, 1, 1));
    QCOMPARE(g.log, QStringList({"press 3/1/1", "tap 3/1/1"}));
    g.log.clear();
    qtest_press(&g, g.at(3, 2, 0));
    // Twenty ticks exceed what a hold needs, so the release that follows must add no tap.
    ticks(&g, 20);
    qtest_release(&g, g.at(3, 2, 0));
    QCOMPARE(g.log, QStringList({"press 3/2/0", "hold 3/2/0"}));
    g.log.clear();
    g.set_clock_row_visible(true);
    qtest_press(&g, g.at(3, 2, 2));
    // Exactly the hold length this time: the hold must come with the last of these ticks, not one
    // later.
    ticks(&g, Grid::k_hold_ticks);
    qtest_release(&g, g.at(3, 2, 2));
    QCOMPARE(g.log, QStringList({"press 3/2/2", "hold 3/2/2"}));
}

void Tst_Grid_Boxes::grid_hide_ends_press()
{
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    qtest_press(&g, g.at(0, 3, 1));
    ticks(&g, 4);
    f.owner->hide(); // the owner's page changes
    QVERIFY(!g.isVisible());
    // The ticks go straight to the popup, past its hidden owner. With the 4 earlier ones they
    // would be enough for a hold if hiding had not dropped the press.
    ticks(&g, 20);
    QCOMPARE(g.log, QStringList({"press 0/3/1"}));
    QVERIFY(!g.press_running());
}

void Tst_Grid_Boxes::grid_ok()
{
    Page_Fixture f;
    Grid g(f.owner);
    QSignalSpy ok(&g, SIGNAL(signal_ok()));
    g.show_grid();
    QVERIFY(g.isVisible());
    QVERIFY(!g.ok_rect().isEmpty());
    tap(&g, g.ok_rect().center().toPoint());
    QCOMPARE(ok.count(), 1);
    QVERIFY(!g.isVisible());
    // The OK button lies outside the cells, so tapping it must not reach the cell hooks.
    QVERIFY(g.log.isEmpty());
}

// The third index means something different to each call, hence three expectations per row: a line
// for the text, a sub-cell for the rectangle and an axis for the header icon.
void Tst_Grid_Boxes::grid_out_of_range_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index"); // line, sub-cell or axis
    QTest::addColumn<bool>("valid_text");
    QTest::addColumn<bool>("valid_rect");
    QTest::addColumn<bool>("valid_icon");
    QTest::newRow("first") << 0 << 0 << 0 << true << true << true;
    QTest::newRow("last") << 3 << 3 << 1 << true << true << true;
    // Index 3 is the last of the four sub-cells, but too high for a text line or an axis.
    QTest::newRow("sub-cell 3") << 3 << 3 << 3 << false << true << false;
    QTest::newRow("row -1") << -1 << 0 << 0 << false << false << false;
    QTest::newRow("row 4") << 4 << 0 << 0 << false << false << false;
    // On axis 0 the icon is chosen by row alone, so column 4 does not matter to it, while text and
    // rectangle have no such cell.
    QTest::newRow("column 4") << 0 << 4 << 0 << false << false << true;
    // Axis 1 chooses the icon by column, so here the bad column counts although the row is valid.
    QTest::newRow("column -1, axis 1") << 0 << -1 << 1 << false << false << false;
    QTest::newRow("index 4") << 0 << 0 << 4 << false << false << false;
    QTest::newRow("index -1") << 0 << 0 << -1 << false << false << false;
}

void Tst_Grid_Boxes::grid_out_of_range()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, index);
    QFETCH(bool, valid_text);
    QFETCH(bool, valid_rect);
    QFETCH(bool, valid_icon);
    Page_Fixture f;
    Grid g(f.owner);
    g.show_grid();
    // For a bad index the write must be dropped, and reading back gives an empty string and an
    // invalid colour.
    g.set_cell_text(row, column, index, QStringLiteral("21 °C"), Qt::red);
    QCOMPARE(g.get_cell_text(row, column, index), valid_text ? QStringLiteral("21 °C") : QString());
    QCOMPARE(g.get_cell_colour(row, column, index).isValid(), valid_text);
    QCOMPARE(!g.get_cell_rect(row, column, index).isNull(), valid_rect);
    // Also called with bad indexes, where the call only has to return without harm; the value is
    // read back for valid ones alone.
    g.set_cell_rect(row, column, index, QRectF(1, 2, 3, 4));
    if (valid_rect)
        QCOMPARE(g.get_cell_rect(row, column, index), QRectF(1, 2, 3, 4));
    QPixmap *icon = g.get_header_icon(row, column, index);
    QCOMPARE(icon != nullptr, valid_icon);
    if (icon)
        QVERIFY(!icon->isNull());
}

// The numbers fit the pitch of four units per cell. In landscape the last cell starts at column 8
// + 4 * 3 = 20 and its small square sits at 22, the last of 23 columns. In portrait the last row
// starts at 6 + 12 = 18 and ends at 21, within 24 rows.
void Tst_Grid_Boxes::grid_layouts_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("first_row");
    QTest::addColumn<int>("first_column");
    QTest::newRow("landscape") << 2 << 23 << 18 << 0 << 8;
    QTest::newRow("portrait") << 1 << 15 << 24 << 6 << 0;
}

void Tst_Grid_Boxes::grid_layouts()
{
    QFETCH(int, orientation);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, first_row);
    QFETCH(int, first_column);
    Page_Fixture f;
    // The orientation has to be set before the grid is shown, because the layout follows the
    // host's value.
    f.host.m_orientation = orientation;
    Grid g(f.owner);
    g.set_orientation_aware(true);
    g.show_grid();
    // 0.95 * 1024 = 972.8 and 0.95 * 576 = 547.2, cut to 972 and 547. The margins, 25.6 and 14.4,
    // are cut to 25 and 14.
    QCOMPARE(g.geometry(), QRect(25, 14, 972, 547)); // 0.95 of the page, not square
    QCOMPARE(g.grid_columns(), columns);
    QCOMPARE(g.grid_rows(), rows);
    QCOMPARE(g.default_margin(), 0.0f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Top left unit of the cell. In portrait, cell 1/2 starts at row 6 + 4 = 10 and column
            // 0 + 8 = 8. From there come a 2 x 2 square, a single unit to its right and two lines
            // below, each two units wide.
            const int rr = first_row + 4 * r, k = first_column + 4 * c;
            QCOMPARE(g.get_cell_rect(r, c, 0), g.cell_rect_f(rr, k, 2, 2, -1));
            QCOMPARE(g.get_cell_rect(r, c, 1), g.cell_rect_f(rr, k + 2, 1, 1, -1));
            QCOMPARE(g.get_cell_rect(r, c, 2), g.cell_rect_f(rr + 2, k, 1, 2, -1));
            QCOMPARE(g.get_cell_rect(r, c, 3), g.cell_rect_f(rr + 3, k, 1, 2, -1));
        }
    // Every cell lies inside the popup and the OK button below the grid.
    const QRectF inside(0, 0, g.width() + 0.01, g.height() + 0.01);
    // The bottom right cell reaches furthest, so it stands for the others. The 0.01 allows for
    // rounding in the float rectangles.
    QVERIFY(inside.contains(g.get_cell_rect(3, 3, 3)));
    QVERIFY(g.ok_rect().top() >= g.get_cell_rect(2, 0, 3).bottom());
}

void Tst_Grid_Boxes::yes_no_answers_own_tag()
{
    using YN = CZT_Gui_Control_Popup_MsgBox_YesNo;
    Page_Fixture f;
    // A second owner lets two boxes be open at once, so that answers and tags could be mixed up if
    // they were shared.
    Owner *second = new Owner(f.container(), ZT_GUI_Control());
    second->show();
    Answers a1, a2;
    QPointer<YN> b1 = show_msgbox_yes_no(QStringLiteral("Szene lernen?"), f.owner, &a1, QStringLiteral("eins"));
    QPointer<YN> b2 = show_msgbox_yes_no_styled(QStringLiteral("Schaltzeit wirklich löschen?"), second, &a2,
                                                Qt::darkBlue, Qt::white, Qt::darkRed, QStringLiteral("3"));
    QCOMPARE(YN::current, b2.data());
    QCOMPARE(b1->m_str_title, QStringLiteral("tarnovalis"));
    QCOMPARE(b2->m_color_bg, QColor(Qt::white));
    QCOMPARE(b2->m_color_text, QColor(Qt::darkRed));
    // Answers the older box while the newer one is current, the case in which a wrong tag or
    // receiver would show.
    tap(b1, b1->m_list_key_rects[YN::Key_Yes].center());
    QCOMPARE(a1.got, (QList<QPair<int, QString>>{{1, "eins"}}));
    QVERIFY(a2.got.isEmpty());
    QVERIFY(!b1->isVisible());
    QVERIFY(!zt_popup_open()); // one flag: cleared although the other box is still up
    QVERIFY(b2->isVisible());
    tap(b2, b2->m_list_key_rects[YN::Key_No].center());
    QCOMPARE(a2.got, (QList<QPair<int, QString>>{{2, "3"}}));
    QCOMPARE(a1.got.size(), 1);
    // No event loop runs here, so objects marked with deleteLater() stay until their
    // DeferredDelete events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b1.isNull());
    QVERIFY(b2.isNull());
    QCOMPARE(YN::current, nullptr);
    QVERIFY(!zt_popup_open());
    // Deleted while the fixture's container is still alive, and only after its box has gone.
    delete second;
}

void Tst_Grid_Boxes::yes_no_text_area_and_cross()
{
    using YN = CZT_Gui_Control_Popup_MsgBox_YesNo;
    Page_Fixture f;
    Answers a;
    QPointer<YN> b = show_msgbox_yes_no(QStringLiteral("Frage"), f.owner, &a, QStringLiteral("t"));
    tap(b, b->m_list_key_rects[YN::Key_Text].center());
    QCOMPARE(a.got, (QList<QPair<int, QString>>{{0, "t"}}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());

    b = show_msgbox_yes_no(QStringLiteral("Frage"), f.owner, &a, QStringLiteral("u"));
    tap(b, b->close_rect().center());
    // The cross closes without reporting, so the list still holds just the answer from the first
    // box.
    QCOMPARE(a.got.size(), 1); // no answer
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only hidden: it stays with its owner until the owner deletes it.
    QVERIFY(!b.isNull());
    QVERIFY(!b->isVisible());
    QCOMPARE(f.owner->m_list_popups.size(), 1);
    delete f.owner;
    f.owner = nullptr;
    QVERIFY(b.isNull());
}

void Tst_Grid_Boxes::ok_box_timeout_on_ticks()
{
    Page_Fixture f;
    QPointer<CZT_Gui_Control_Popup_MsgBox_Ok> b = show_msgbox_ok(QStringLiteral("Szene gespeichert!"), f.owner, 2000);
    QCOMPARE(b->m_str_title, QStringLiteral("tarnovalis"));
    QCOMPARE(b->m_timeout_ms, 2000);
    QVERIFY(b->isVisible());
    // 2000 ms are 20 ticks of 100 ms. These 19 and the 300 ms tick, which does not count, must
    // leave the box open; the next one closes it.
    for (int i = 0; i < 19; ++i)
        f.owner->tick(100);
    f.owner->tick(300);
    QVERIFY(b->isVisible());
    f.owner->tick(100);
    // Either state will do here, as the deletion may still be waiting in the event queue.
    QVERIFY(b.isNull() || !b->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());
    QVERIFY(!zt_popup_open());

    // 150 ms round up to two ticks.
    b = show_msgbox_ok(QStringLiteral("kurz"), f.owner, 150);
    f.owner->tick(100);
    QVERIFY(b->isVisible());
    f.owner->tick(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());
}

void Tst_Grid_Boxes::ok_box_tap_and_owner_hide()
{
    using OK = CZT_Gui_Control_Popup_MsgBox_Ok;
    Page_Fixture f;
    QPointer<OK> b = show_msgbox_ok(QStringLiteral("Hinweis"), f.owner, 0);
    QSignalSpy button(b.data(), SIGNAL(signal_button(int)));
    tap(b, b->m_list_key_rects[OK::Key_Text].center());
    QCOMPARE(button.count(), 1);
    // The only key of this box is its text area, which reports code 0.
    QCOMPARE(button.at(0).at(0).toInt(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.isNull());

    // Hidden with its owner or by its cross, a box without a timeout stays
    // hidden; one with a timeout goes when the timeout runs out.
    b = show_msgbox_ok(QStringLiteral("Hinweis"), f.owner, 0);
    f.owner->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b.isNull());
    QVERIFY(!b->isVisible());
    f.owner->show();
    QPointer<OK> timed = show_msgbox_ok(QStringLiteral("Hinweis"), f.owner, 300);
    tap(timed, timed->close_rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timed.isNull());
    QVERIFY(!timed->isVisible());
    // The countdown goes on while the box is hidden: 300 ms are three ticks, and the third deletes
    // it. The box without a timeout outlives them.
    for (int i = 0; i < 3; ++i)
        f.owner->tick(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(timed.isNull());
    QVERIFY(!b.isNull());

    // The owner going first takes a pending box with it.
    b = show_msgbox_ok(QStringLiteral("Hinweis"), f.owner, 5000);
    delete f.owner;
    f.owner = nullptr;
    QVERIFY(b.isNull());
    // Deleting an open box together with its owner must also clear the global popup flag.
    QVERIFY(!zt_popup_open());
}

TARNO_TEST_MAIN(Tst_Grid_Boxes)
#include "tst_grid_boxes.moc"

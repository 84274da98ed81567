// Classic value controls against the fake controller: the entry field's
// keypad, stepping and text writes, the sliders' drag and timed write, the
// progress bars, level indicator and analog gauge on bus values, and the
// keypad dialog's key sequences.
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "../gui_tiles/tile_test_support.h"
#include "gui/classic/zt_dlg_keyboard.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_classic_value_controls.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// The value address goes into slot 0 of the records and the feedback address into slot 1. Tests
// add them to the tree as 1,1,1 and 1,1,2, which must stay in step with these constants.
const ZT_Addr k_value_addr(1, 1, 1);
const ZT_Addr k_rm_addr(1, 1, 2);

// A page, its addresses and a client on the fake controller.
struct Values_World {
    // The client gets a pointer to the host inside world, so world has to be declared first:
    // members are built in that order and destroyed in reverse. Starting is a separate step
    // because the tests add their addresses between construction and start().
    Values_World() : online(&world.m_host) {}
    bool start() { return online.start(); }
    Tile_World world;
    Online online;
};

ZT_GUI_Control edit_record(double min, double max, double step, double factor, double offset, bool buttons = true)
{
    // A 200 x 40 entry field on the value address. Parameters 0, 1 and 2 are minimum, maximum and
    // step, 15 switches the two buttons, 16 is the factor and 17 the offset. The tap points below
    // depend on this size.
    ZT_GUI_Control r = tile_record(103, 200, 40);
    set_addr(r, 0, k_value_addr);
    set_param(r, 0, QByteArray::number(min));
    set_param(r, 1, QByteArray::number(max));
    set_param(r, 2, QByteArray::number(step));
    set_param(r, 16, QByteArray::number(factor));
    set_param(r, 17, QByteArray::number(offset));
    set_param(r, 15, buttons ? "1" : "0");
    return r;
}

// Tap points for the 200 x 40 field with caption and buttons: minus covers x 110 to 138, the box
// 138 to 172 and plus 172 to 200. With another size, or without caption or buttons, these points
// hit something else.
const QPoint k_edit_minus(120, 20);
const QPoint k_edit_box(150, 20);
const QPoint k_edit_plus(185, 20);

// Visible "no variable" boxes on the page.
int notice_boxes(CZT_Gui_Control_Container *page)
{
    // Counts only boxes that are visible, so a box that has been hidden but still exists as a
    // child of the page does not disturb the count.
    int n = 0;
    for (auto *b : page->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (b->isVisible() && b->m_str_text == QStringLiteral("Keine Variable verknüpft!"))
            ++n;
    return n;
}

// Text telegrams (data type 15) that reached the fake, after a round trip.
QList<QByteArray> texts_sent(Online &online)
{
    // The extra command is sent after the control's own messages on the same connection. Once the
    // fake has received it, the earlier writes have arrived too, so an empty list really means
    // that nothing was sent. On a timeout the single entry "?" is returned, which matches no
    // expectation.
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000))
        return {"?"};
    QList<QByteArray> out;
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        // A text write has 44 bytes, or eleven 32-bit numbers, before its text, so at least 45
        // bytes are needed for one character. The size is tested first, which keeps p[2] and p[9]
        // from being read beyond a short payload.
        if (m.payload.size() < 45 || p[2] != ZT_TGM_CMD_WRITE || p[9] != 15)
            continue;
        QByteArray d = m.payload.mid(44);
        // The text ends at the first zero byte, or at the end of the payload if there is none.
        out.append(d.left(d.indexOf('\0') < 0 ? d.size() : d.indexOf('\0')));
    }
    // Emptied so that a later call sees only what was sent after this one.
    online.m_fake.clear_received();
    return out;
}

// Answers the next text dialog of the control (retrying until it is up).
void answer_text_dialog(QWidget *owner, std::function<void(QInputDialog *)> answer, QString *seen, int tries = 50)
{
    // Must be called before the tap that opens the dialog, since that tap returns only when the
    // dialog is closed; the timer then fires while the dialog is up. If the dialog is not there
    // yet, the function schedules itself again, at most 50 more times. With owner as context the
    // timer is dropped if the control is deleted. If no dialog comes, seen stays empty and the
    // caller's comparison fails.
    QTimer::singleShot(0, owner, [owner, answer, seen, tries]() {
        QInputDialog *d = owner->findChild<QInputDialog *>();
        if (!d || !d->isVisible()) {
            if (tries > 0)
                answer_text_dialog(owner, answer, seen, tries - 1);
            return;
        }
        *seen = d->textValue() + QLatin1Char('|') + d->windowTitle() + QLatin1Char('|') + d->labelText();
        answer(d);
    });
}

ZT_GUI_Control slider_record(int typ, int w, int h, double min, double max, double step, bool reverse)
{
    // Both slots are filled, although of the slider tests only slider_feedback adds the second
    // address to its tree. Parameters 5 and 6 are zero so that no texts take space from the track,
    // which the pixel positions in the tests rely on. Parameter 7 reverses the direction.
    ZT_GUI_Control r = tile_record(typ, w, h);
    set_addr(r, 0, k_value_addr);
    set_addr(r, 1, k_rm_addr);
    set_param(r, 0, QByteArray::number(min));
    set_param(r, 1, QByteArray::number(max));
    set_param(r, 2, QByteArray::number(step));
    set_param(r, 5, "0");
    set_param(r, 6, "0");
    set_param(r, 7, reverse ? "1" : "0");
    return r;
}

std::unique_ptr<CZT_Gui_Control_Slider_Base> make_slider(CZT_Gui_Control_Container *page, const ZT_GUI_Control &r)
{
    // The layout is computed explicitly, so the track and knob rectangles are valid on return and
    // the tests need not wait for a paint or resize event. The caller owns the slider, which must
    // go before the page does.
    std::unique_ptr<CZT_Gui_Control_Slider_Base> s;
    if (r.m_typ == 101)
        s.reset(new CZT_Gui_Control_Slider_Hor(page, r));
    else
        s.reset(new CZT_Gui_Control_Slider_Ver(page, r));
    s->apply_properties();
    s->show();
    s->update_layout();
    return s;
}

QPoint knob_centre(const CZT_Gui_Control_Slider_Base *s)
{
    // Rounded to whole pixels for use as a mouse position. It reflects the last update_layout, so
    // a changed percent shows here only after that.
    return s->m_rect_knob.center().toPoint();
}

// Presses that reach the page itself (passed on by a control).
class Page_Press_Counter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The class is checked by name, so only presses delivered to a page container count.
        // Returning false lets the event go on as usual; the counter only watches.
        if (event->type() == QEvent::MouseButtonPress && watched->inherits("CZT_Gui_Control_Container"))
            ++presses;
        return false;
    }
};

} // namespace

class Tst_Classic_Values : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    void factory_rows_data();
    void factory_rows();
    void range_functions_data();
    void range_functions();
    void edit_layout_data();
    void edit_layout();
    void edit_keypad_data();
    void edit_keypad();
    void edit_bare_ok_keeps_value();
    void edit_bus_value_data();
    void edit_bus_value();
    void edit_steps_data();
    void edit_steps();
    void edit_unlinked_every_tap();
    void edit_text_dialog_data();
    void edit_text_dialog();
    void edit_feedback_stores_without_sending();
    void utf8_prefix_data();
    void utf8_prefix();
    void slider_position_data();
    void slider_position();
    void slider_drag_writes_on_tick();
    void slider_limits_data();
    void slider_limits();
    void slider_bus_value_while_dragging();
    void slider_bus_value_after_release();
    void slider_feedback();
    void slider_press_outside_knob();
    void slider_workbench_no_drag();
    void slider_without_range();
    void bar_percent_data();
    void bar_percent();
    void bar_text_one_line();
    void level_percent_data();
    void level_percent();
    void gauge_animation();
    void gauge_restart_from_pointer();
    void gauge_values_data();
    void gauge_values();
    void gauge_setters();
    void display_only_ignored();
    void keypad_dialog_data();
    void keypad_dialog();
};

void Tst_Classic_Values::factory_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("title");
    QTest::newRow("16") << 16 << "CZT_Gui_Control_Fuellstand" << "zt-gui-anzeige-fuellstand.html" << "Füllstand";
    QTest::newRow("19") << 19 << "CZT_Gui_Control_Analoganzeige" << "zt-gui-anzeige-analoganzeige.html"
                        << "Analoganzeige";
    QTest::newRow("101") << 101 << "CZT_Gui_Control_Slider_Hor" << "zt-gui-bedienung-schieberrgeler.html"
                         << "Schieberegler horizontal";
    QTest::newRow("102") << 102 << "CZT_Gui_Control_Slider_Ver" << "zt-gui-bedienung-schieberrgeler.html"
                         << "Schieberegler vertikal";
    QTest::newRow("103") << 103 << "CZT_Gui_Control_Edit" << "zt-gui-bedienung-eingabefeld.html" << "Eingabefeld";
    QTest::newRow("104") << 104 << "CZT_Gui_Control_Progress_Hor" << "zt-gui-anzeige-fortschritt.html"
                         << "Fortschrittanzeige horizontal";
    QTest::newRow("105") << 105 << "CZT_Gui_Control_Progress_Ver" << "zt-gui-anzeige-fortschritt.html"
                         << "Fortschrittanzeige vertikal";
}

void Tst_Classic_Values::factory_rows()
{
    QFETCH(int, typ);
    QFETCH(QString, cls);
    QFETCH(QString, help);
    QFETCH(QString, title);
    Tile_World world;
    // The maker is null for a type without a registration, so it is checked before it is called.
    ZT_Gui_Control_Maker maker = gui_control_maker(typ);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(typ, 120, 60)));
    QVERIFY(c);
    c->apply_properties();
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
    QCOMPARE(c->help_page(), help);
    QCOMPARE(c->type_title(), title);
    // Every declared row has its default and caption.
    QVERIFY(!c->m_record.m_list_param.isEmpty());
    // The caption of the first address slot is the same for all of these types, the gauge and the
    // level indicator included.
    QCOMPARE(QString::fromUtf8(c->m_record.m_list_addr[0].m_str_caption), QStringLiteral("Wert"));
}

void Tst_Classic_Values::range_functions_data()
{
    // With limits in order the three ways of limiting agree. They differ when the limits are
    // reversed. For 30 on 100 to 0, Between leaves 30; Min_Last lowers to 0 and then raises to
    // 100; Max_Last raises to 100 and then lowers to 0. Equal limits mean no limiting at all, so
    // 150 on 50 to 50 stays 150.
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("between");  // within the interval between the limits
    QTest::addColumn<double>("min_last"); // at most max, then at least min
    QTest::addColumn<double>("max_last"); // at least min, then at most max
    QTest::addColumn<double>("percent");
    QTest::newRow("inside") << 25.0 << 0.0 << 200.0 << 25.0 << 25.0 << 25.0 << 12.5;
    QTest::newRow("above") << 250.0 << 0.0 << 200.0 << 200.0 << 200.0 << 200.0 << 100.0;
    QTest::newRow("below") << -5.0 << 0.0 << 100.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("empty") << 150.0 << 50.0 << 50.0 << 150.0 << 150.0 << 150.0 << 0.0;
    QTest::newRow("reversed inside") << 30.0 << 100.0 << 0.0 << 30.0 << 100.0 << 0.0 << 70.0;
    QTest::newRow("reversed above") << 150.0 << 100.0 << 0.0 << 100.0 << 100.0 << 0.0 << 0.0;
    QTest::newRow("reversed below") << -5.0 << 100.0 << 0.0 << 0.0 << 100.0 << 0.0 << 100.0;
}

void Tst_Classic_Values::range_functions()
{
    QFETCH(double, v);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, between);
    QFETCH(double, min_last);
    QFETCH(double, max_last);
    QFETCH(double, percent);
    QCOMPARE(zt_limit_to_range(v, min, max, ZT_Limit_Order::Between), between);
    QCOMPARE(zt_limit_to_range(v, min, max, ZT_Limit_Order::Min_Last), min_last);
    QCOMPARE(zt_limit_to_range(v, min, max, ZT_Limit_Order::Max_Last), max_last);
    // The percentage follows the direction of the range: 30 on 100 to 0 is (30 - 100) / (0 - 100),
    // that is 70. The way back ends with the maximum, so on that range it gives 0 and not 30.
    // Equal limits give 0 percent and, back again, the minimum. The 1000 added in the round trip
    // keeps qFuzzyCompare, which works relatively, away from zero.
    QCOMPARE(zt_value_to_percent(v, min, max), percent);
    // Raised to the minimum, then limited to the maximum.
    QCOMPARE(zt_percent_to_value(percent, min, max), min != max ? max_last : min);
    // The offset/factor pair undoes itself.
    for (double f : {0.0, 1.0, 10.0, 0.1})
        QVERIFY(qFuzzyCompare(zt_value_from_bus(zt_value_to_bus(v, 5.0, f), 5.0, f) + 1000.0, v + 1000.0));
}

void Tst_Classic_Values::edit_layout_data()
{
    // The box takes what the other parts leave of the 200 pixels: 200 - 110 - 28 - 28 = 34 with
    // caption and buttons, 90 with the caption alone, 144 with the buttons alone. Parts that are
    // switched off have an empty or zero-width rectangle.
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QRectF>("cap");
    QTest::addColumn<QRectF>("minus");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("plus");
    QTest::newRow("both") << true << true << QRectF(0, 0, 110, 40) << QRectF(110, 0, 28, 40)
                          << QRectF(138, 0, 34, 40) << QRectF(172, 0, 28, 40);
    QTest::newRow("caption") << true << false << QRectF(0, 0, 110, 40) << QRectF() << QRectF(110, 0, 90, 40)
                             << QRectF();
    QTest::newRow("buttons") << false << true << QRectF(0, 0, 0, 40) << QRectF(0, 0, 28, 40)
                             << QRectF(28, 0, 144, 40) << QRectF(172, 0, 28, 40);
    QTest::newRow("none") << false << false << QRectF(0, 0, 0, 40) << QRectF() << QRectF(0, 0, 200, 40) << QRectF();
}

void Tst_Classic_Values::edit_layout()
{
    QFETCH(bool, caption);
    QFETCH(bool, buttons);
    QFETCH(QRectF, cap);
    QFETCH(QRectF, minus);
    QFETCH(QRectF, box);
    QFETCH(QRectF, plus);
    Tile_World world;
    ZT_GUI_Control r = edit_record(0, 0, 1, 1, 0, buttons);
    set_param(r, 6, caption ? "1" : "0");
    CZT_Gui_Control_Edit e(world.page(), r);
    e.apply_properties();
    QCOMPARE(e.m_field.m_rect_caption, cap);
    QCOMPARE(e.m_field.m_rect_minus, minus);
    QCOMPARE(e.m_field.m_rect_box, box);
    QCOMPARE(e.m_field.m_rect_plus, plus);
    // Without buttons the left edge of the box is where the minus button would otherwise begin. A
    // tap there has to count for the box and not for a button that is not shown.
    if (!buttons)
        QCOMPARE(e.m_field.area_at(QPoint(int(box.x()) + 2, 20)), ZT_Classic_Value_Field::Area_Box);
}

void Tst_Classic_Values::edit_keypad_data()
{
    // The typed number is first limited and then turned into the bus value as (shown + offset) x
    // factor: 10 with offset 1 and factor 2 is written as 22. Factor 0 counts as 1. Equal limits
    // switch limiting off, whatever their value. With reversed limits the number is kept between
    // the two, so 42 on 100 to 0 stays 42.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QList<int>>("writes");
    using L = QList<int>;
    QTest::newRow("150 on 0-100") << 0.0 << 100.0 << 1.0 << 0.0 << "150" << 100.0 << L{100};
    // The keypad's minus is pressed after the digit and still gives -5, which is then raised to
    // the minimum.
    QTest::newRow("-5 on 0-100") << 0.0 << 100.0 << 1.0 << 0.0 << "5-" << 0.0 << L{0};
    QTest::newRow("equal limits") << 0.0 << 0.0 << 1.0 << 0.0 << "150" << 150.0 << L{150};
    QTest::newRow("equal limits 7") << 7.0 << 7.0 << 1.0 << 0.0 << "200" << 200.0 << L{200};
    QTest::newRow("reversed limits") << 100.0 << 0.0 << 1.0 << 0.0 << "150" << 100.0 << L{100};
    QTest::newRow("reversed inside") << 100.0 << 0.0 << 1.0 << 0.0 << "42" << 42.0 << L{42};
    QTest::newRow("factor 10") << 0.0 << 0.0 << 10.0 << 0.0 << "22" << 22.0 << L{220};
    QTest::newRow("factor 0") << 0.0 << 0.0 << 0.0 << 0.0 << "22" << 22.0 << L{22};
    QTest::newRow("offset 5") << 0.0 << 0.0 << 1.0 << 5.0 << "10" << 10.0 << L{15};
    QTest::newRow("offset factor") << 0.0 << 0.0 << 2.0 << 1.0 << "10" << 10.0 << L{22};
    QTest::newRow("decimal") << 0.0 << 100.0 << 10.0 << 0.0 << "2.5" << 2.5 << L{25};
}

void Tst_Classic_Values::edit_keypad()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QString, typed);
    QFETCH(double, shown);
    QFETCH(QList<int>, writes);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    CZT_Gui_Control_Edit e(w.world.page(), edit_record(min, max, 1, factor, offset));
    e.apply_properties();
    e.show();
    gesture(&e, Tap, k_edit_box, k_edit_box);
    QVERIFY(e.m_field.m_keypad);
    QVERIFY(e.m_field.m_keypad->isVisible());
    // The keypad itself gets no range, so 150 can be typed on a field that ends at 100. The
    // limiting is done by the field once OK is pressed.
    QCOMPARE(e.m_field.m_keypad->m_range_min, 0.0);
    QCOMPARE(e.m_field.m_keypad->m_range_max, 0.0);
    QCOMPARE(e.m_field.m_keypad->m_color_bg, QColor(0x2d, 0x2d, 0x2d));
    type_on_keypad(e.m_field.m_keypad, typed);
    QCOMPARE(e.m_field.m_value, shown);
    // The list is compared first and the total afterwards. Reading takes the writes out of the
    // record, so the zero shows that nothing beyond the expected write was sent.
    QCOMPARE(w.online.writes_to(k_value_addr), writes);
    QCOMPARE(w.online.writes_total(), 0);
    // The same keypad is used again.
    CZT_Gui_Control_Popup_Keyboard_10 *first = e.m_field.m_keypad;
    // A second tap has to bring back the existing keypad and not create another one, hence the
    // comparison of the pointers.
    gesture(&e, Tap, k_edit_box, k_edit_box);
    QCOMPARE(e.m_field.m_keypad.data(), first);
}

// OK without typing keeps the shown value exactly (no six-digit rounding).
void Tst_Classic_Values::edit_bare_ok_keeps_value()
{
    // Default number formatting keeps six significant digits and would turn 1234567 into
    // 1.23457e+06. The test shows that neither the text placed in the keypad nor the value taken
    // back from it goes through that.
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 9, 0);
    QVERIFY(w.start());
    CZT_Gui_Control_Edit e(w.world.page(), edit_record(0, 0, 1, 1, 0));
    e.apply_properties();
    e.show();
    e.m_field.m_value = 1234567;
    gesture(&e, Tap, k_edit_box, k_edit_box);
    QCOMPARE(e.m_field.m_keypad->m_str_input, QStringLiteral("1234567"));
    e.m_field.m_keypad->key_pressed(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    QCOMPARE(e.m_field.m_value, 1234567.0);
    // OK without any typing still counts as an entry: the value is written once, unchanged.
    QCOMPARE(w.online.writes_total(), 1);
    QCOMPARE(w.world.m_host.find_addr(k_value_addr)->get_value(), 1234567.0);
}

void Tst_Classic_Values::edit_bus_value_data()
{
    // The opposite direction to the keypad: shown = bus / factor - offset, so 30 with factor 2 and
    // offset 5 shows 10. Factor 0 again counts as 1. The format is applied last: %d cuts 21.5 to
    // 21 while the field keeps 21.5, and a format without a conversion gives an empty text.
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("factor 10") << 10.0 << 0.0 << "%d%%" << 215 << 21.5 << "21%";
    QTest::newRow("factor 0") << 0.0 << 0.0 << "%d%%" << 215 << 215.0 << "215%";
    QTest::newRow("offset") << 2.0 << 5.0 << "%.1f" << 30 << 10.0 << "10.0";
    QTest::newRow("no conversion") << 1.0 << 0.0 << "Wert" << 30 << 30.0 << "";
}

void Tst_Classic_Values::edit_bus_value()
{
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QString, format);
    QFETCH(int, byte);
    QFETCH(double, shown);
    QFETCH(QString, text);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = edit_record(0, 0, 1, factor, offset);
    set_param(r, 3, format.toUtf8());
    CZT_Gui_Control_Edit e(w.world.page(), r);
    e.apply_properties();
    e.show();
    // The control under test has to be named before bus_value is called, because that call is what
    // brings the value to it.
    w.online.m_watched = &e;
    QVERIFY(w.online.bus_value(1, 1, 1, byte, 14));
    QCOMPARE(e.m_field.m_value, shown);
    QCOMPARE(e.value_text(), text);
    // A value that came from the bus must not be sent back, or two clients could keep answering
    // each other.
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::edit_steps_data()
{
    // shown is what the field holds afterwards, stored is what the address holds. They differ
    // where the address takes whole numbers only: 99 - 2.5 shows 96.5 but stores 96. A step beyond
    // a limit stops there, so 99 + 2.5 gives 100. Step 0 writes nothing and the address keeps its
    // initial 0, although the field shows 40.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("start");
    QTest::addColumn<QPoint>("tap");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("writes");
    QTest::addColumn<double>("stored");
    QTest::newRow("plus 2.5 at 99") << 0.0 << 100.0 << 2.5 << 99.0 << k_edit_plus << 100.0 << 1 << 100.0;
    QTest::newRow("minus 2.5 at 99") << 0.0 << 100.0 << 2.5 << 99.0 << k_edit_minus << 96.5 << 1 << 96.0;
    QTest::newRow("minus at 1") << 0.0 << 100.0 << 5.0 << 1.0 << k_edit_minus << 0.0 << 1 << 0.0;
    QTest::newRow("step 0 plus") << 0.0 << 100.0 << 0.0 << 40.0 << k_edit_plus << 40.0 << 0 << 0.0;
    QTest::newRow("step 0 minus") << 0.0 << 100.0 << 0.0 << 40.0 << k_edit_minus << 40.0 << 0 << 0.0;
    QTest::newRow("no limits") << 0.0 << 0.0 << 10.0 << 250.0 << k_edit_plus << 260.0 << 1 << 260.0;
    QTest::newRow("reversed limits") << 100.0 << 0.0 << 5.0 << 98.0 << k_edit_plus << 100.0 << 1 << 100.0;
    // The point lies on the caption, which covers x 0 to 110 and does not react to a tap.
    QTest::newRow("outside") << 0.0 << 100.0 << 1.0 << 40.0 << QPoint(50, 20) << 40.0 << 0 << 0.0;
}

void Tst_Classic_Values::edit_steps()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(double, start);
    QFETCH(QPoint, tap);
    QFETCH(double, shown);
    QFETCH(int, writes);
    QFETCH(double, stored);
    Values_World w;
    // Type 10 (16 bit, whole numbers).
    w.world.add_addr(1, 1, 1, "Wert", 10, 0);
    QVERIFY(w.start());
    CZT_Gui_Control_Edit e(w.world.page(), edit_record(min, max, step, 1, 0));
    e.apply_properties();
    e.show();
    // Set directly in the field and not through the address, which therefore still holds 0 until a
    // tap writes.
    e.m_field.m_value = start;
    gesture(&e, Tap, tap, tap);
    QCOMPARE(e.m_field.m_value, shown);
    // The plus and minus buttons work without the keypad, so none may have been created.
    QVERIFY(!e.m_field.m_keypad);
    QCOMPARE(w.online.writes_to(k_value_addr).size(), writes);
    QCOMPARE(w.world.m_host.find_addr(k_value_addr)->get_value(), stored);
}

void Tst_Classic_Values::edit_unlinked_every_tap()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = edit_record(0, 100, 1, 1, 0);
    // The address itself is in the tree; only the link from the control is cleared. The notice
    // therefore depends on the control's slot and not on what the tree holds.
    r.m_list_addr[0].m_addr = ZT_Addr();
    CZT_Gui_Control_Edit e(w.world.page(), r);
    e.apply_properties();
    e.show();
    // Box, plus and minus each have to raise the notice, and again on the following tap, not just
    // the first time.
    for (const QPoint &p : {k_edit_box, k_edit_plus, k_edit_minus}) {
        gesture(&e, Tap, p, p);
        QCOMPARE(notice_boxes(w.world.page()), 1);
        for (auto *b : w.world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
            b->hide();
        // Pending deleteLater requests are handled only under certain event loop conditions, so
        // they are carried out here explicitly. Together with hide() this makes the count for the
        // next tap start from zero.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(e.m_field.m_value, 0.0);
    QVERIFY(!e.m_field.m_keypad);
    QCOMPARE(w.online.writes_total(), 0);
    // An address missing from the tree is unlinked too.
    r.m_list_addr[0].m_addr = ZT_Addr(9, 9, 9);
    // A second field with a valid address that the tree does not know. The boxes from the loop are
    // hidden by now, so the count of one belongs to this tap.
    CZT_Gui_Control_Edit missing(w.world.page(), r);
    missing.apply_properties();
    missing.show();
    gesture(&missing, Tap, k_edit_plus, k_edit_plus);
    QCOMPARE(notice_boxes(w.world.page()), 1);
}

void Tst_Classic_Values::edit_text_dialog_data()
{
    // An entry in sent means one text telegram with these bytes. Cancelling and accepting an empty
    // text both send nothing, and the address then keeps its old text.
    QTest::addColumn<int>("action"); // 0 accept, 1 cancel
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QByteArray>>("sent");
    using L = QList<QByteArray>;
    QTest::newRow("new text") << 0 << "Welt" << L{"Welt"};
    QTest::newRow("umlaut") << 0 << "Grüße" << L{"Grüße"};
    QTest::newRow("empty") << 0 << "" << L{};
    QTest::newRow("cancel") << 1 << "Welt" << L{};
    // 300 two-byte characters: cut at 254 bytes, whole characters only.
    QTest::newRow("long") << 0 << QString(300, QChar(0xe4)) << L{QString(127, QChar(0xe4)).toUtf8()};
    // The leading letter shifts the two-byte characters to odd positions: 1 + 126 x 2 = 253 bytes
    // fit, while one more character would need 255. Cutting blindly at 254 would leave half a
    // character at the end.
    QTest::newRow("long odd") << 0 << (QStringLiteral("a") + QString(300, QChar(0xe4)))
                              << L{(QStringLiteral("a") + QString(126, QChar(0xe4))).toUtf8()};
}

void Tst_Classic_Values::edit_text_dialog()
{
    QFETCH(int, action);
    QFETCH(QString, typed);
    QFETCH(QList<QByteArray>, sent);
    Values_World w;
    // It is the data type 15 of the address that makes the tap open a text dialog in place of the
    // keypad. The factor 10 and offset 3 given to the field below must have no effect on a text.
    ZT_Addr_Db *t = w.world.add_addr(1, 1, 1, "Anzeige", 15, 0);
    t->set_text_value("Hallo");
    QVERIFY(w.start());
    CZT_Gui_Control_Edit e(w.world.page(), edit_record(0, 100, 1, 10, 3));
    e.apply_properties();
    e.show();
    QString seen;
    answer_text_dialog(&e,
                       [action, typed](QInputDialog *d) {
                           d->setTextValue(typed);
                           if (action == 0)
                               d->accept();
                           else
                               d->reject();
                       },
                       &seen);
    // The answer has been scheduled above; this call comes back only after the dialog has been
    // closed, so seen is filled in when it is compared.
    gesture(&e, Tap, k_edit_box, k_edit_box);
    QCOMPARE(seen, QStringLiteral("Hallo|Text|Text:"));
    QCOMPARE(texts_sent(w.online), sent);
    QCOMPARE(w.online.writes_total(), 0);
    const ZT_Addr_Db *now = w.world.m_host.find_addr(k_value_addr);
    // The address keeps its text as bytes ending in zero, which the QByteArray constructor relies
    // on. On cancel or empty input it must still be the text set at the start.
    const QByteArray stored(reinterpret_cast<const char *>(now->get_data()));
    QCOMPARE(stored, sent.isEmpty() ? QByteArray("Hallo") : sent.first());
    // No keypad for a text address, and the buttons leave its text alone.
    QVERIFY(!e.m_field.m_keypad);
    // Stepping makes no sense for a text. Neither button may write anything or change the stored
    // bytes.
    gesture(&e, Tap, k_edit_plus, k_edit_plus);
    gesture(&e, Tap, k_edit_minus, k_edit_minus);
    QCOMPARE(w.online.writes_total(), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(now->get_data())), stored);
}

void Tst_Classic_Values::edit_feedback_stores_without_sending()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    w.world.add_addr(1, 1, 2, "Wert RM", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = edit_record(0, 100, 1, 1, 0);
    // With a second address linked, the value reported there is taken over into the field and into
    // the value address in the local tree. It must not go out as a write, because the device has
    // just reported it.
    set_addr(r, 1, k_rm_addr);
    CZT_Gui_Control_Edit e(w.world.page(), r);
    e.apply_properties();
    e.show();
    w.online.m_watched = &e;
    QVERIFY(w.online.bus_value(1, 1, 2, 77, 14));
    QCOMPARE(e.m_field.m_value, 77.0);
    QCOMPARE(w.world.m_host.find_addr(k_value_addr)->get_value(), 77.0);
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::utf8_prefix_data()
{
    // The limit counts bytes, not characters, and a character that does not fit whole is dropped.
    // The letter a plus the three bytes of the euro sign fits into 4 but not into 3. The last row
    // needs 1 + 4 bytes; its character takes two QChars, so cutting the QString by QChar could
    // split it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("fits") << "abc" << 3 << QByteArray("abc");
    QTest::newRow("cut ascii") << "abcd" << 3 << QByteArray("abc");
    QTest::newRow("inside two bytes") << "aä" << 2 << QByteArray("a");
    QTest::newRow("inside three bytes") << "a€" << 3 << QByteArray("a");
    QTest::newRow("whole three bytes") << "a€b" << 4 << QString("a€").toUtf8();
    QTest::newRow("inside four bytes") << QString::fromUtf8("x\xF0\x9F\x98\x80") << 4 << QByteArray("x");
}

void Tst_Classic_Values::utf8_prefix()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QByteArray, out);
    QCOMPARE(classic_utf8_prefix(text, max), out);
}

void Tst_Classic_Values::slider_position_data()
{
    // c is the mouse coordinate along the slider. Without a step the percentage is cut to whole
    // numbers: 61 is 41 / 160, or 25.6, and gives 25. With a step the position falls to the last
    // step reached. The range is 0 to 100, so percent and value are equal in these rows.
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("value");
    // Horizontal 200 x 40 without texts: track from x 20, travel 160.
    QTest::newRow("h start") << 101 << 0.0 << false << 20 << 0.0 << 0.0;
    QTest::newRow("h middle") << 101 << 0.0 << false << 100 << 50.0 << 50.0;
    QTest::newRow("h quarter") << 101 << 0.0 << false << 60 << 25.0 << 25.0;
    QTest::newRow("h part") << 101 << 0.0 << false << 61 << 25.0 << 25.0;
    QTest::newRow("h end") << 101 << 0.0 << false << 180 << 100.0 << 100.0;
    QTest::newRow("h before") << 101 << 0.0 << false << -40 << 0.0 << 0.0;
    QTest::newRow("h beyond") << 101 << 0.0 << false << 260 << 100.0 << 100.0;
    QTest::newRow("h reverse start") << 101 << 0.0 << true << 20 << 100.0 << 100.0;
    QTest::newRow("h reverse quarter") << 101 << 0.0 << true << 60 << 75.0 << 75.0;
    QTest::newRow("h reverse beyond") << 101 << 0.0 << true << 260 << 0.0 << 0.0;
    // Step 10: 16 px a step from the track start.
    QTest::newRow("h step 1") << 101 << 10.0 << false << 36 << 10.0 << 10.0;
    QTest::newRow("h step 1.5") << 101 << 10.0 << false << 44 << 10.0 << 10.0;
    QTest::newRow("h step 2") << 101 << 10.0 << false << 55 << 20.0 << 20.0;
    QTest::newRow("h step below 1") << 101 << 10.0 << false << 35 << 0.0 << 0.0;
    QTest::newRow("h step end") << 101 << 10.0 << false << 180 << 100.0 << 100.0;
    QTest::newRow("h step beyond") << 101 << 10.0 << false << 183 << 100.0 << 100.0;
    QTest::newRow("h step before") << 101 << 10.0 << false << 10 << 0.0 << 0.0;
    // Step 30: 0, 30, 60, 90 and the end pinned.
    QTest::newRow("h step 30 near end") << 101 << 30.0 << false << 179 << 90.0 << 90.0;
    QTest::newRow("h step 30 end") << 101 << 30.0 << false << 180 << 100.0 << 100.0;
    QTest::newRow("h step 2.5") << 101 << 2.5 << false << 25 << 2.5 << 2.5;
    QTest::newRow("h reverse step") << 101 << 10.0 << true << 164 << 10.0 << 10.0;
    QTest::newRow("h reverse step start") << 101 << 10.0 << true << 20 << 100.0 << 100.0;
    // Vertical 40 x 200: knob 32, track from y 16, travel 168; 0 at the bottom.
    QTest::newRow("v top") << 102 << 0.0 << false << 16 << 100.0 << 100.0;
    QTest::newRow("v bottom") << 102 << 0.0 << false << 184 << 0.0 << 0.0;
    QTest::newRow("v middle") << 102 << 0.0 << false << 100 << 50.0 << 50.0;
    QTest::newRow("v above") << 102 << 0.0 << false << -30 << 100.0 << 100.0;
    QTest::newRow("v reverse top") << 102 << 0.0 << true << 16 << 0.0 << 0.0;
    QTest::newRow("v reverse quarter") << 102 << 0.0 << true << 58 << 25.0 << 25.0;
    // Counted from the bottom, where a vertical slider has its zero: one step is 16.8 pixels, so
    // 17 pixels up is just past the first step.
    QTest::newRow("v step from bottom") << 102 << 10.0 << false << 184 - 17 << 10.0 << 10.0;
    QTest::newRow("v step top") << 102 << 10.0 << false << 16 << 100.0 << 100.0;
}

void Tst_Classic_Values::slider_position()
{
    QFETCH(int, typ);
    QFETCH(double, step);
    QFETCH(bool, reverse);
    QFETCH(int, c);
    QFETCH(double, percent);
    QFETCH(double, value);
    Tile_World world;
    const bool hor = typ == 101;
    auto s = make_slider(world.page(), slider_record(typ, hor ? 200 : 40, hor ? 40 : 200, 0, 100, step, reverse));
    // The track begins half a knob from the edge so that the knob stays inside the control: the
    // horizontal knob is 40 long and leaves 200 - 40 = 160, the vertical one is 32 and leaves 168.
    QCOMPARE(hor ? s->m_rect_track.x() : s->m_rect_track.y(), hor ? 20.0 : 16.0);
    QCOMPARE(hor ? s->m_rect_track.width() : s->m_rect_track.height(), hor ? 160.0 : 168.0);
    QCOMPARE(s->position_to_percent(c), percent);
    QCOMPARE(s->value_of_percent(percent), value);
    // The knob stands where the percent puts it.
    s->m_percent = percent;
    s->update_layout();
    const QPointF centre = s->m_rect_knob.center();
    const double along = hor ? centre.x() : centre.y();
    const double start = hor ? 20.0 : 16.0, travel = hor ? 160.0 : 168.0;
    // Only a plain horizontal or a reversed vertical slider counts from the left or top. For the
    // other two the zero is at the far end, so the knob position uses 100 - percent.
    const bool from_start = hor != reverse;
    QCOMPARE(along, start + travel * (from_start ? percent : 100.0 - percent) / 100.0);
}

void Tst_Classic_Values::slider_drag_writes_on_tick()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    auto s = make_slider(w.world.page(), slider_record(101, 200, 40, 0, 100, 0, false));
    QVERIFY(!w.world.page()->m_drag_scroll_blocked);
    // Taking hold of the knob also stops the page from scrolling with the same movement. The
    // release below has to lift that lock again, or the page would stay stuck.
    press(s.get(), knob_centre(s.get()));
    QVERIFY(s->m_dragging);
    QVERIFY(w.world.page()->m_drag_scroll_blocked);
    move(s.get(), QPoint(100, 20));
    move(s.get(), QPoint(140, 20));
    // 140 is 120 of the 160 pixels of travel, so 75 percent. The position 100 passed on the way is
    // never written.
    QCOMPARE(s->m_percent, 75.0);
    // tick takes the interval of the timer that fired. Writing belongs to the 300 ms one, so a
    // tick of 100 must leave the bus alone.
    s->tick(100);
    QCOMPARE(w.online.writes_total(), 0);
    s->tick(300);
    QCOMPARE(w.online.writes_to(k_value_addr), QList<int>{75});
    // The position has not changed since the last write, so a further tick sends nothing.
    s->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
    move(s.get(), QPoint(40, 20));
    move(s.get(), QPoint(60, 20));
    // The release point counts as the last position: (68 - 20) / 160 is 30 percent. The release
    // itself does not write; the following tick does, and then only once.
    release(s.get(), QPoint(68, 20));
    QVERIFY(!s->m_dragging);
    QVERIFY(!w.world.page()->m_drag_scroll_blocked);
    QCOMPARE(w.online.writes_total(), 0);
    s->tick(300);
    QCOMPARE(w.online.writes_to(k_value_addr), QList<int>{30});
    QCOMPARE(s->m_value, 30.0);
    s->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::slider_limits_data()
{
    // The release point gives a percentage, that a value, and the value is stepped and limited
    // before it is written. At x 60 it is 25 percent, so 25, or 20 with a step of 10.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("x"); // release point; track from x 20, travel 160
    QTest::addColumn<int>("written");
    QTest::newRow("in order") << 0.0 << 100.0 << 0.0 << 60 << 25;
    QTest::newRow("in order, stepped") << 0.0 << 100.0 << 10.0 << 60 << 20;
    // Raised to the minimum, then lowered to the maximum: the maximum wins.
    QTest::newRow("reversed") << 100.0 << 0.0 << 0.0 << 60 << 0;
    QTest::newRow("reversed, stepped") << 100.0 << 0.0 << 10.0 << 60 << 0;
    // At x 140 the position is 75 percent, which on 20 to 10 is 12.5. That is raised to 20 and
    // then lowered to 10, so a slider with reversed limits can only write its maximum.
    QTest::newRow("reversed 20..10") << 20.0 << 10.0 << 0.0 << 140 << 10;
    QTest::newRow("reversed 20..10, stepped") << 20.0 << 10.0 << 2.0 << 100 << 10;
}

// A drag of the knob, then the 300 ms tick writes the value.
void Tst_Classic_Values::slider_limits()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(int, x);
    QFETCH(int, written);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    auto s = make_slider(w.world.page(), slider_record(101, 200, 40, min, max, step, false));
    const QPoint knob = knob_centre(s.get());
    press(s.get(), knob);
    QVERIFY(s->m_dragging);
    move(s.get(), QPoint(x, knob.y()));
    release(s.get(), QPoint(x, knob.y()));
    s->tick(300);
    QCOMPARE(w.online.writes_to(k_value_addr), QList<int>{written});
}

void Tst_Classic_Values::slider_bus_value_while_dragging()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = slider_record(101, 200, 40, 0, 100, 0, false);
    // This parameter changes the layout, so the test takes the track from the slider and does not
    // use the fixed pixel numbers of the other tests.
    set_param(r, 6, "1");
    auto s = make_slider(w.world.page(), r);
    w.online.m_watched = s.get();
    press(s.get(), knob_centre(s.get()));
    const int half = int(s->m_rect_track.x() + s->m_rect_track.width() / 2 + 0.5);
    move(s.get(), QPoint(half, 30));
    QCOMPARE(s->m_percent, 50.0);
    const QRectF knob = s->m_rect_knob;
    QVERIFY(w.online.bus_value(1, 1, 1, 80, 14));
    // The value from the bus is taken in, but percent and knob stay under the finger while the
    // drag lasts. The position of the user is what the tick sends after the release, not the 80
    // that came in between.
    QCOMPARE(s->m_value, 80.0);
    QCOMPARE(s->m_percent, 50.0);
    QCOMPARE(s->m_rect_knob, knob);
    release(s.get(), QPoint(s->m_rect_knob.center().x(), 30));
    s->tick(300);
    QCOMPARE(w.online.writes_to(k_value_addr), QList<int>{50});
}

void Tst_Classic_Values::slider_bus_value_after_release()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    auto s = make_slider(w.world.page(), slider_record(101, 200, 40, 0, 100, 0, false));
    w.online.m_watched = s.get();
    press(s.get(), knob_centre(s.get()));
    // The release sets 50 percent, which is still waiting for the next 300 ms tick when the bus
    // value arrives.
    release(s.get(), QPoint(100, 20));
    QCOMPARE(s->m_percent, 50.0);
    QVERIFY(w.online.bus_value(1, 1, 1, 20, 14));
    QCOMPARE(s->m_percent, 20.0);
    // The bus value also replaces the percentage remembered as sent. That is what drops the
    // waiting write: on the next tick the current and the sent percentage are equal. Left at its
    // old value, the slider would send the 20 it has just received.
    QCOMPARE(s->m_sent_percent, 20.0);
    QCOMPARE(knob_centre(s.get()).x(), 20 + 32);
    s->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::slider_feedback()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    w.world.add_addr(1, 1, 2, "Wert RM", 14, 0);
    QVERIFY(w.start());
    // The range of 0 to 200 keeps value and percentage apart, so 50 has to give 25 percent. The
    // feedback value reaches the value address without a write to the bus.
    auto s = make_slider(w.world.page(), slider_record(102, 40, 200, 0, 200, 0, false));
    w.online.m_watched = s.get();
    QVERIFY(w.online.bus_value(1, 1, 2, 50, 14));
    QCOMPARE(w.world.m_host.find_addr(k_value_addr)->get_value(), 50.0);
    QCOMPARE(s->m_value, 50.0);
    QCOMPARE(s->m_percent, 25.0);
    s->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::slider_press_outside_knob()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    auto s = make_slider(w.world.page(), slider_record(101, 300, 40, 0, 100, 0, false));
    // The knob (0..40) grown by 25 px reaches x 65.
    press(s.get(), QPoint(64, 20));
    QVERIFY(s->m_dragging);
    release(s.get(), QPoint(64, 20));
    s->tick(300);
    // Called only to clear the record. The first press did move the knob, and its write must not
    // count in the check after the press beside the knob.
    w.online.writes_total();
    press(s.get(), QPoint(120, 20));
    QVERIFY(!s->m_dragging);
    QVERIFY(!w.world.page()->m_drag_scroll_blocked);
    move(s.get(), QPoint(200, 20));
    release(s.get(), QPoint(200, 20));
    s->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
    // Hidden while held: the lock goes.
    press(s.get(), knob_centre(s.get()));
    QVERIFY(w.world.page()->m_drag_scroll_blocked);
    // A hidden slider gets no release any more. It has to end the drag and free the page by
    // itself, or scrolling would stay blocked.
    s->hide();
    QVERIFY(!s->m_dragging);
    QVERIFY(!w.world.page()->m_drag_scroll_blocked);
}

void Tst_Classic_Values::slider_workbench_no_drag()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    // Outside play mode a press belongs to the editor, which moves and selects controls. The
    // slider must neither start a drag nor block the scrolling of the page.
    w.world.m_host.m_play = false;
    auto s = make_slider(w.world.page(), slider_record(101, 200, 40, 0, 100, 0, false));
    press(s.get(), knob_centre(s.get()));
    QVERIFY(!s->m_dragging);
    QVERIFY(!w.world.page()->m_drag_scroll_blocked);
    release(s.get(), knob_centre(s.get()));
}

void Tst_Classic_Values::slider_without_range()
{
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    // Maximum equal to minimum, then a slider too short for any travel.
    auto s = make_slider(w.world.page(), slider_record(101, 200, 40, 50, 50, 10, false));
    // With equal limits a position has no meaning, so any point gives 0 percent and a complete
    // drag followed by the tick writes nothing.
    QCOMPARE(s->position_to_percent(150), 0.0);
    press(s.get(), knob_centre(s.get()));
    move(s.get(), QPoint(150, 20));
    release(s.get(), QPoint(150, 20));
    s->tick(300);
    QCOMPARE(s->m_percent, 0.0);
    auto t = make_slider(w.world.page(), slider_record(101, 40, 40, 0, 100, 10, false));
    // The control is as wide as its knob, so 40 - 40 leaves no travel. The position must come out
    // as 0 and not as the result of a division by zero.
    QCOMPARE(t->m_rect_track.width(), 0.0);
    QCOMPARE(t->position_to_percent(30), 0.0);
    t->tick(300);
    QCOMPARE(w.online.writes_total(), 0);
}

void Tst_Classic_Values::bar_percent_data()
{
    // Values outside the range stop at 0 or 100 percent. A reversed range fills the other way: 25
    // on 100 to 0 is 75 percent. Equal limits leave the bar empty.
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("percent");
    QTest::newRow("h half") << 104 << 0.0 << 100.0 << 50 << 50.0;
    QTest::newRow("h above") << 104 << 0.0 << 100.0 << 150 << 100.0;
    QTest::newRow("v below") << 105 << 100.0 << 200.0 << 50 << 0.0;
    QTest::newRow("v inside") << 105 << 100.0 << 200.0 << 125 << 25.0;
    QTest::newRow("h equal") << 104 << 50.0 << 50.0 << 80 << 0.0;
    QTest::newRow("v reversed range") << 105 << 100.0 << 0.0 << 25 << 75.0;
}

void Tst_Classic_Values::bar_percent()
{
    QFETCH(int, typ);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, byte);
    QFETCH(double, percent);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = tile_record(typ, 200, 40);
    set_addr(r, 0, k_value_addr);
    set_param(r, 0, QByteArray::number(min));
    set_param(r, 1, QByteArray::number(max));
    // The two classes give different pointer types, which the conditional operator cannot bring
    // together by itself. The cast of one side to the base class makes the other convert too.
    std::unique_ptr<CZT_Gui_Control_Progress_Base> b(
        typ == 104 ? static_cast<CZT_Gui_Control_Progress_Base *>(new CZT_Gui_Control_Progress_Hor(w.world.page(), r))
                   : new CZT_Gui_Control_Progress_Ver(w.world.page(), r));
    b->apply_properties();
    b->show();
    QCOMPARE(b->m_caption, typ == 104 ? QStringLiteral("Wert: ") : QString());
    w.online.m_watched = b.get();
    QVERIFY(w.online.bus_value(1, 1, 1, byte, 14));
    // Only the percentage is limited. The value stays as received, so 150 on a range up to 100
    // fills the bar completely but is still 150.
    QCOMPARE(b->m_value, double(byte));
    QCOMPARE(b->m_percent, percent);
    QVERIFY(!b->grab().isNull());
}

// Caption and value are one text, drawn on one line also where the bar is
// too narrow for it and high enough for two lines.
void Tst_Classic_Values::bar_text_one_line()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 14, 60);
    ZT_GUI_Control r = tile_record(104, 120, 90);
    set_addr(r, 0, k_value_addr);
    set_param(r, 3, "Aussentemperatur: ");
    r.m_align = Qt::AlignCenter;
    CZT_Gui_Control_Progress_Hor b(world.page(), r);
    b.apply_properties();
    b.show();
    // There is no client in this test. The telegram only names the address, and the 60 shown comes
    // from the value already stored in the tree.
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = k_value_addr;
    QVERIFY(b.on_telegram(tgm));
    const QImage img = b.grab().toImage();
    // Saved before the checks, so the picture is there to look at even when one of them fails.
    img.save(tarno_test::shot_path(QStringLiteral("bar_caption"), QStringLiteral("bar_narrow_caption.png")));
    const QFontMetrics fm(b.m_font);
    // Makes sure the case is the intended one: with a narrower font the text would fit the bar and
    // one line would prove nothing.
    QVERIFY(fm.horizontalAdvance(QStringLiteral("Aussentemperatur: 60%")) > b.width());
    int top = -1, bottom = -1;
    // Looks for the first and last row of pixels that contain bright lettering. A second line of
    // text would push these rows at least one line spacing apart, which the last check rules out;
    // the two extra pixels allow for smoothed edges.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.blue() > 200) { // the white lettering
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    QVERIFY(top >= 0);
    QVERIFY2(bottom - top < fm.lineSpacing() + 2, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
}

void Tst_Classic_Values::level_percent_data()
{
    // The limits are compared with the raw bus value, and the factor only changes the text: 250 on
    // 0 to 1000 with factor 0.1 fills 25 percent and shows "25%". The text is not limited either,
    // so 200 on a range up to 100 fills the column and reads "200%".
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.0 << 100.0 << 1.0 << 50 << 50.0 << "50%";
    QTest::newRow("factor 0.1") << 0.0 << 1000.0 << 0.1 << 250 << 25.0 << "25%";
    QTest::newRow("above") << 0.0 << 100.0 << 1.0 << 200 << 100.0 << "200%";
    QTest::newRow("below") << 100.0 << 200.0 << 1.0 << 20 << 0.0 << "20%";
    QTest::newRow("equal") << 30.0 << 30.0 << 1.0 << 40 << 0.0 << "40%";
}

void Tst_Classic_Values::level_percent()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, factor);
    QFETCH(int, byte);
    QFETCH(double, percent);
    QFETCH(QString, text);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Wert", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = tile_record(16, 80, 200);
    set_addr(r, 0, k_value_addr);
    set_param(r, 6, QByteArray::number(factor));
    set_param(r, 8, QByteArray::number(min));
    set_param(r, 9, QByteArray::number(max));
    CZT_Gui_Control_Fuellstand l(w.world.page(), r);
    l.apply_properties();
    l.show();
    // Before the first telegram the indicator shows 20 as its preset, not the 0 stored in the
    // address.
    QCOMPARE(l.m_value, 20.0);
    w.online.m_watched = &l;
    QVERIFY(w.online.bus_value(1, 1, 1, byte, 14));
    QCOMPARE(l.percent(), percent);
    QCOMPARE(CZT_Gui_Control::format_number(l.m_value, l.m_format, true, l.m_factor, l.m_offset, 17), text);
    // Too low for a column: drawn without one.
    l.resize(80, 10);
    int top = 0, height = 0;
    l.column(&top, &height);
    QVERIFY(height <= 0);
    QVERIFY(!l.grab().isNull());
}

void Tst_Classic_Values::gauge_animation()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(19, 200, 200);
    set_param(r, 7, "20");
    set_param(r, 8, "120");
    CZT_Gui_Control_Analoganzeige g(world.page(), r);
    g.apply_properties();
    // A new gauge stands at its minimum.
    QCOMPARE(g.m_shown, 20.0);
    QCOMPARE(g.m_target, 20.0);
    g.setValue(120);
    QVERIFY(g.animating());
    // The pointer moves in ten ticks whose shares are 10/1, 10/2 down to 10/10 of this sum, so it
    // starts fast and slows down. The sum is about 29.29. For the way from 20 to 120 the first
    // tick therefore moves 100 x 10 / 29.29, or 34.14, and the last one only 3.41.
    const double sum = 10.0 * (1 + 1.0 / 2 + 1.0 / 3 + 1.0 / 4 + 1.0 / 5 + 1.0 / 6 + 1.0 / 7 + 1.0 / 8 + 1.0 / 9 + 1.0 / 10);
    double expect = 20;
    // The animation runs on the 100 ms timer. Ticks of other timers must not move the pointer.
    g.tick(300);
    QCOMPARE(g.m_shown, 20.0);
    for (int k = 1; k <= 9; ++k) {
        g.tick(100);
        expect += 100.0 * (10.0 / k) / sum;
        QVERIFY2(qAbs(g.m_shown - expect) < 1e-9, qPrintable(QString::number(k)));
        QVERIFY(g.animating());
        if (k == 1)
            QVERIFY(qAbs(g.m_shown - 20 - 34.14) < 0.01);
    }
    QVERIFY(g.m_shown != 120.0);
    g.tick(100);
    // An exact comparison on purpose: the last tick has to land on the target itself, without the
    // rounding errors of ten added shares. After that the animation is over and more ticks change
    // nothing.
    QCOMPARE(g.m_shown, 120.0);
    QVERIFY(!g.animating());
    g.tick(100);
    QCOMPARE(g.m_shown, 120.0);
}

void Tst_Classic_Values::gauge_restart_from_pointer()
{
    Tile_World world;
    CZT_Gui_Control_Analoganzeige g(world.page(), tile_record(19, 200, 200));
    g.apply_properties();
    g.setValue(100);
    for (int i = 0; i < 3; ++i)
        g.tick(100);
    // After three of the ten ticks the pointer stands at about 62.6. A new target starts from
    // there and not from the old target, with the count back at 0, so it again takes ten ticks to
    // arrive.
    const double mid = g.m_shown;
    QVERIFY(mid > 0 && mid < 100);
    g.setValue(10);
    QCOMPARE(g.m_animation_step, 0);
    QCOMPARE(g.m_animation_distance, 10 - mid);
    for (int i = 0; i < 10; ++i)
        g.tick(100);
    QCOMPARE(g.m_shown, 10.0);
    QVERIFY(!g.animating());
    // Without animation the pointer jumps.
    g.set_animated(false);
    g.setValue(55);
    QCOMPARE(g.m_shown, 55.0);
}

void Tst_Classic_Values::gauge_values_data()
{
    // The gauge calculates (bus + offset) x factor: 5 with offset 1 and factor 2 gives 12. The 270
    // degree scale starts at 135, so 50 of 100 stands at 135 + 135 = 270 and 12 at 167.4. The full
    // circle starts at 90, so 25 stands at 180.
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("text");
    QTest::newRow("270 middle") << false << 1.0 << 0.0 << "%.0f" << 50 << 50.0 << 270.0 << "Druck 50";
    QTest::newRow("270 factor 2") << false << 2.0 << 0.0 << "%.0f" << 5 << 10.0 << 162.0 << "Druck 10";
    QTest::newRow("offset and factor agree") << false << 2.0 << 1.0 << "%.0f" << 5 << 12.0 << 167.4 << "Druck 12";
    // The pointer stops at the end of the scale, 135 + 270 = 405, while target and text keep the
    // real 150.
    QTest::newRow("above maximum") << false << 1.0 << 0.0 << "%.0f" << 150 << 150.0 << 405.0 << "Druck 150";
    QTest::newRow("full minimum") << true << 1.0 << 0.0 << "%.0f" << 0 << 0.0 << 90.0 << "Druck 0";
    QTest::newRow("full quarter") << true << 1.0 << 0.0 << "%.0f" << 25 << 25.0 << 180.0 << "Druck 25";
    QTest::newRow("full maximum") << true << 1.0 << 0.0 << "%.0f" << 100 << 100.0 << 450.0 << "Druck 100";
    // A format without conversion (the default "0"): the text alone.
    QTest::newRow("format 0") << false << 1.0 << 0.0 << "0" << 42 << 42.0 << 248.4 << "Druck ";
    QTest::newRow("literal format") << false << 1.0 << 0.0 << "bar" << 42 << 42.0 << 248.4 << "Druck ";
    QTest::newRow("no format") << false << 1.0 << 0.0 << "" << 42 << 42.0 << 248.4 << "Druck ";
}

void Tst_Classic_Values::gauge_values()
{
    QFETCH(bool, full);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(QString, format);
    QFETCH(int, byte);
    QFETCH(double, target);
    QFETCH(double, angle);
    QFETCH(QString, text);
    Values_World w;
    w.world.add_addr(1, 1, 1, "Druck", 14, 0);
    QVERIFY(w.start());
    ZT_GUI_Control r = tile_record(19, 200, 200);
    set_addr(r, 0, k_value_addr);
    set_param(r, 0, "Druck ");
    set_param(r, 6, full ? "1" : "0");
    set_param(r, 9, format.toUtf8());
    set_param(r, 10, QByteArray::number(factor));
    set_param(r, 11, QByteArray::number(offset));
    CZT_Gui_Control_Analoganzeige g(w.world.page(), r);
    g.apply_properties();
    g.show();
    QCOMPARE(g.m_full_circle, full);
    QCOMPARE(g.m_start_angle, full ? 90.0 : 135.0);
    // A full circle brings its last mark round to the first one, so the number of major marks
    // differs between the two shapes.
    QCOMPARE(g.m_major_count, full ? 9.0 : 11.0);
    w.online.m_watched = &g;
    QVERIFY(w.online.bus_value(1, 1, 1, byte, 14));
    // Target and text follow the telegram immediately, so they are compared before the animation
    // runs. The angle has its final value only after the ten ticks below.
    QCOMPARE(g.m_target, target);
    QCOMPARE(g.m_display_text, text);
    for (int i = 0; i < 10; ++i)
        g.tick(100);
    QVERIFY(qAbs(g.pointer_angle() - angle) < 1e-9);
}

void Tst_Classic_Values::gauge_setters()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(19, 200, 200);
    set_param(r, 7, "50");
    set_param(r, 8, "10");
    CZT_Gui_Control_Analoganzeige g(world.page(), r);
    g.apply_properties();
    // Maximum not above minimum: 0 to 100.
    QCOMPARE(g.m_min, 0.0);
    QCOMPARE(g.m_max, 100.0);
    // The labels divide the range into ten parts, so 0 to 100 gives 10 and a maximum of 200 gives
    // 20.
    QCOMPARE(g.m_label_step, 10.0);
    g.setValue(-20);
    QCOMPARE(g.target(), 0.0);
    g.set_range(10, 5);
    QCOMPARE(g.m_min, 0.0);
    QCOMPARE(g.m_max, 100.0);
    g.set_maximum(200);
    QCOMPARE(g.m_label_step, 20.0);
    // A minimum above the maximum makes the range invalid, and the gauge falls back to 0 to 100.
    // The maximum of 200 set just before is lost as well.
    g.set_minimum(300);
    QCOMPARE(g.m_max, 100.0);
    // The gap lies centred at the bottom: the scale starts at 90 + 60 / 2 = 120 and covers 360 -
    // 60 = 300 degrees, which the eleven major marks divide into ten parts of 30.
    g.set_gap(60);
    QCOMPARE(g.m_start_angle, 120.0);
    QCOMPARE(g.m_sweep, 300.0);
    QCOMPARE(g.m_major_angle, 30.0);
    // One mark would leave no interval to divide the scale by, so the count is raised to 2 and the
    // single interval spans all 300 degrees.
    g.set_major_count(1);
    QCOMPARE(g.m_major_count, 2.0);
    QCOMPARE(g.m_major_angle, 300.0);
    g.set_text_position(2);
    QCOMPARE(g.m_text_position, 115.0);
    // A label format without a conversion would print the same text at all marks, so the gauge
    // goes back to whole numbers.
    g.set_label_format("x");
    QCOMPARE(g.m_label_format, QByteArray("%.0f"));
    g.set_label_format("%.1f");
    QCOMPARE(g.m_label_format, QByteArray("%.1f"));
    // Without minor marks the painting must still work, which the picture below checks.
    g.set_minor_count(0);
    QVERIFY(!g.grab().isNull());
}

// In play mode the display-only controls leave presses to the page.
void Tst_Classic_Values::display_only_ignored()
{
    Tile_World world;
    Page_Press_Counter counter;
    world.page()->installEventFilter(&counter);
    // Types that only show a value. A press they ignore is passed on by Qt to the parent widget,
    // so the page has to see exactly one more press for each of them.
    for (int typ : {16, 19, 104, 105}) {
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), tile_record(typ, 100, 100)));
        c->apply_properties();
        c->show();
        const int before = counter.presses;
        press(c.get(), QPoint(50, 50));
        release(c.get(), QPoint(50, 50));
        QVERIFY2(counter.presses == before + 1, qPrintable(QString::number(typ)));
    }
    // In the workbench's editor the control takes the press itself.
    world.m_host.m_play = false;
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(104)(world.page(), tile_record(104, 100, 100)));
    c->show();
    const int before = counter.presses;
    press(c.get(), QPoint(50, 50));
    release(c.get(), QPoint(50, 50));
    QCOMPARE(counter.presses, before);
}

void Tst_Classic_Values::keypad_dialog_data()
{
    // result is the text the dialog starts with, line what the entry shows after the keys, and out
    // the result at the end. The code -1 stands for a dialog that is still open. The result
    // changes only on accepting: Escape and Abbrechen leave the old text, however much was typed.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    const QStringList none;
    // The first digit replaces the old text, but Del as the first key edits it: "12" becomes "1"
    // and then "15".
    QTest::newRow("first key replaces") << "12" << QStringList{"3", "4"} << "34" << -1 << "12";
    QTest::newRow("delete first") << "12" << QStringList{"Del", "5"} << "15" << -1 << "12";
    QTest::newRow("no result set") << "" << none << "" << -1 << "";
    // The dialog does not check what is typed; signs and points are accepted in any place.
    QTest::newRow("signs and points") << "" << QStringList{"5", "-", ".", "-"} << "5-.-" << -1 << "";
    QTest::newRow("delete empty") << "" << QStringList{"Del"} << "" << -1 << "";
    QTest::newRow("escape") << "12" << QStringList{"7", "Esc"} << "7" << 0 << "12";
    QTest::newRow("cancel") << "12" << QStringList{"7", "Abbrechen"} << "7" << 0 << "12";
    QTest::newRow("ok") << "12" << QStringList{"9", "0", "OK"} << "90" << 1 << "90";
    QTest::newRow("return") << "12" << QStringList{"8", "Return"} << "8" << 1 << "8";
    QTest::newRow("enter bare") << "12" << QStringList{"Enter"} << "12" << 1 << "12";
}

void Tst_Classic_Values::keypad_dialog()
{
    QFETCH(QString, result);
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    QFETCH(int, code);
    QFETCH(QString, out);
    CZT_Dlg_Keyboard d(nullptr, QStringLiteral("99"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Tastatur"));
    QCOMPARE(d.buttons().size(), 15);
    QVERIFY(d.button(QStringLiteral("OK"))->isDefault());
    QVERIFY(!d.button(QStringLiteral("Abbrechen"))->isDefault());
    QCOMPARE(d.button(QStringLiteral("."))->m_key, int(Qt::Key_Comma));
    // Has to be set before show(), which copies it into the entry line. That also replaces the 99
    // from the constructor, as the row with the empty result shows.
    d.m_str_result = result;
    d.show();
    QCOMPARE(d.m_line->text(), result);
    // Escape, Return and Enter are sent as keys to the dialog, and any other entry is taken as the
    // label of a button to click. The test thus covers both ways of closing it.
    for (const QString &k : keys) {
        if (k == QLatin1String("Esc"))
            QTest::keyClick(&d, Qt::Key_Escape);
        else if (k == QLatin1String("Return"))
            QTest::keyClick(&d, Qt::Key_Return);
        else if (k == QLatin1String("Enter"))
            QTest::keyClick(&d, Qt::Key_Enter);
        else
            d.button(k)->click();
    }
    QCOMPARE(d.m_line->text(), line);
    if (code >= 0) {
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), code);
    } else {
        QVERIFY(d.isVisible());
        // The character typed last is shown selected, yet the next digit is added behind it and
        // does not replace it: "3" and "4" give "34".
        if (!line.isEmpty())
            QCOMPARE(d.m_line->selectedText(), line.right(1));
    }
    QCOMPARE(d.m_str_result, out);
}

TARNO_TEST_MAIN(Tst_Classic_Values)
#include "tst_classic_values.moc"

// The numeric keypad and its reader, the PIN pad, the clock keyboard's
// repeat, the weekday order and the text keyboard, driven by presses on
// their keys and by ticks.
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "tiles_test_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

using KB10 = CZT_Gui_Control_Popup_Keyboard_10;

// "7 5 . < S C D OK X" -> key indexes of the keypad
QList<int> keypad_keys(const QString &seq)
{
    QList<int> out;
    // Tokens are split at blanks because "OK" has two letters. An empty sequence gives no keys.
    for (const QString &t : seq.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The digits 1 to 9 are consecutive from Key_1, so "7" becomes Key_1 + 6; 0 has an
        // enumerator of its own.
        if (t.size() == 1 && t[0].isDigit())
            out << (t[0] == QLatin1Char('0') ? int(KB10::Key_0) : KB10::Key_1 + t.toInt() - 1);
        else if (t == QLatin1String("<"))
            out << KB10::Key_Backspace;
        else if (t == QLatin1String("C"))
            out << KB10::Key_Clear;
        else if (t == QLatin1String("S"))
            out << KB10::Key_Sign;
        else if (t == QLatin1String("."))
            out << KB10::Key_Point;
        else if (t == QLatin1String("D"))
            out << KB10::Key_Display;
        else if (t == QLatin1String("OK"))
            out << KB10::Key_Ok;
        else if (t == QLatin1String("X"))
            out << KB10::Key_Cancel;
    }
    // An unknown token has added nothing, so a typing error in a test row shortens the sequence
    // without a message.
    return out;
}

// The keyboard must have been shown, so that its rectangles exist, and the index counts from 0. A
// failed QVERIFY leaves only this helper; the calling test runs on, already marked as failed.
void tap_key(CZT_Gui_Control_Popup_Keyboard_Base *kb, int index)
{
    QVERIFY(index < kb->m_list_key_rects.size());
    tap(kb, kb->m_list_key_rects[index].center());
}

} // namespace

// Stands in for the code that opens a keyboard. It keeps copies of entry and tag, because a
// keyboard from the show functions deletes itself after its answer and cannot be asked later.
class Receiver : public QObject {
    Q_OBJECT
public:
    int ok = 0, cancel = 0;
    // Hold the values of the latest answer only; the counters tell how many there were.
    QString input, tag;
public slots:
    void slot_Keyboard_10_Ok() { take(); ++ok; }
    void slot_Keyboard_10_Cancel() { take(); ++cancel; }
    void slot_Keyboard_LineEdit_Ok() { take(); ++ok; }
    void slot_Keyboard_LineEdit_Cancel() { take(); ++cancel; }

private:
    void take()
    {
        // sender() is set only while a slot runs on behalf of a signal, so the slots must be
        // reached through a connection and not called directly.
        auto *kb = qobject_cast<CZT_Gui_Control_Popup_Keyboard_Base *>(sender());
        input = kb->m_str_input;
        tag = kb->m_str_tag;
    }
};

// The reader tests need no page, while the keyboard tests build a new fixture per row, so no
// entry, lock-out or held key carries over from one row to the next.
class Tst_Keyboards : public QObject {
    Q_OBJECT
private slots:
    void reader_number_data();
    void reader_number();
    void reader_integer_data();
    void reader_integer();
    void reader_unsigned_whole_data();
    void reader_unsigned_whole();
    void reader_full_text_data();
    void reader_full_text();
    void keypad_sequence_data();
    void keypad_sequence();
    void keypad_starts_each_show_replacing();
    void key_label_fixed_size();
    void keypad_title_press_reports_nothing();
    void show_keyboard_10_deletes_itself();
    void pin_data();
    void pin();
    void pin_lockout_on_ticks();
    void clock_steps_data();
    void clock_steps();
    void clock_repeat_on_ticks();
    void clock_repeat_ends_data();
    void clock_repeat_ends();
    void clock_day_key_repeats();
    void weekday_order_data();
    void weekday_order();
    void line_edit_hands_over_text();
    void line_edit_convenience_deletes_itself();
};

// Fixes which entries count as numbers. Rows without a number carry 0.0 only to fill the column;
// that value is not compared.
void Tst_Keyboards::reader_number_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("is_number");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("minus") << "-" << false << 0.0;
    QTest::newRow("point") << "." << false << 0.0;
    QTest::newRow("minus point") << "-." << false << 0.0;
    // A trailing point is accepted because it is a normal stage of typing on the keypad.
    QTest::newRow("trailing point") << "1." << true << 1.0;
    QTest::newRow("plus sign") << "+5" << true << 5.0;
    QTest::newRow("negative fraction") << "-0.25" << true << -0.25;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    // The decimal point is fixed, whatever the locale: a comma is neither a decimal nor a group
    // separator.
    QTest::newRow("comma is no point") << "1,5" << false << 0.0;
    QTest::newRow("no group separator") << "1,500" << false << 0.0;
    QTest::newRow("text") << "abc" << false << 0.0;
    QTest::newRow("trailing text") << "12a" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
}

void Tst_Keyboards::reader_number()
{
    QFETCH(QString, entry);
    QFETCH(bool, is_number);
    QFETCH(double, value);
    // An empty optional keeps "no number" apart from a typed 0, which a plain double could not do.
    const std::optional<double> v = ZT_Keypad_Reader::number(entry);
    QCOMPARE(bool(v), is_number);
    if (v)
        QCOMPARE(*v, value);
}

// The entry is rounded to the nearest whole number, halves away from zero, and limited to the
// range: 2.5 gives 3, while 12.6 in 0..10 gives 10.
void Tst_Keyboards::reader_integer_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("is_number");
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << "7" << 0 << 10 << true << 7;
    QTest::newRow("half up") << "2.5" << 0 << 10 << true << 3;
    QTest::newRow("half away from zero") << "-2.5" << -10 << 10 << true << -3;
    QTest::newRow("rounds down") << "7.4" << 0 << 10 << true << 7;
    QTest::newRow("above") << "12.6" << 0 << 10 << true << 10;
    QTest::newRow("below") << "-1" << 0 << 10 << true << 0;
    // The value does not fit an int, and converting such a double is undefined in C++, so it must
    // be limited before the conversion.
    QTest::newRow("huge") << "1e20" << 0 << 59 << true << 59;
    // The bounds may come in either order: 23 and 0 act as 0..23, so 30 becomes 23.
    QTest::newRow("range given backwards") << "30" << 23 << 0 << true << 23;
    QTest::newRow("no number") << "-" << 0 << 10 << false << 0;
}

void Tst_Keyboards::reader_integer()
{
    QFETCH(QString, entry);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, is_number);
    QFETCH(int, value);
    const std::optional<int> v = ZT_Keypad_Reader::integer(entry, min, max);
    QCOMPARE(bool(v), is_number);
    if (v)
        QCOMPARE(*v, value);
}

// Stricter than integer(): digits only, so a sign or a point makes the entry unreadable and the
// result 0. "7.5" is therefore 0 here and not 8.
void Tst_Keyboards::reader_unsigned_whole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "7" << 23 << 7;
    QTest::newRow("leading zero") << "07" << 23 << 7;
    QTest::newRow("above the bound") << "30" << 23 << 23;
    QTest::newRow("point") << "7.5" << 23 << 0;
    QTest::newRow("point zero") << "7.0" << 23 << 0;
    QTest::newRow("minus") << "-3" << 59 << 0;
    QTest::newRow("plus") << "+3" << 59 << 0;
    QTest::newRow("empty") << "" << 59 << 0;
    // 4294967295 is the largest unsigned 32-bit value, so it is still read and then cut to the
    // bound. One more, in the next row, cannot be read and gives 0.
    QTest::newRow("unsigned limit") << "4294967295" << INT_MAX << INT_MAX;
    QTest::newRow("beyond 32 bits") << "4294967296" << INT_MAX << 0;
}

void Tst_Keyboards::reader_unsigned_whole()
{
    QFETCH(QString, entry);
    QFETCH(int, max);
    QFETCH(int, value);
    // The result is a plain int, so an unreadable entry and a typed 0 look the same to the caller.
    QCOMPARE(ZT_Keypad_Reader::unsigned_whole(entry, max), value);
}

// Numbers are written in full, without an exponent or lost digits, because the text goes back into
// an entry that is typed on: 1e-7 must read "0.0000001". Negative zero loses its sign.
void Tst_Keyboards::reader_full_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("large") << 10000000.0 << "10000000";
    QTest::newRow("fraction") << 0.1 << "0.1";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("small") << 1e-7 << "0.0000001";
    QTest::newRow("many digits") << 0.1234567891 << "0.1234567891";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
}

void Tst_Keyboards::reader_full_text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ZT_Keypad_Reader::full_text(value), text);
    // The text has to be readable again and give the same value. The optional is dereferenced
    // unchecked, so the expected texts must be numbers.
    QCOMPARE(*ZT_Keypad_Reader::number(text), value);
}

// The keys use the tokens of keypad_keys(). Equal bounds of 0.0 and 0.0 mean that no range is set,
// so nothing is limited.
void Tst_Keyboards::keypad_sequence_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("oks");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("visible");
    // replace state
    QTest::newRow("first digit replaces") << "50" << 0.0 << 0.0 << "7 5" << "75" << 0 << 0 << true;
    // Pressing the display keeps the preset and ends the replacing, so the 7 is appended to 50.
    QTest::newRow("display press ends replacing") << "50" << 0.0 << 0.0 << "D 7" << "507" << 0 << 0 << true;
    // While the preset is still to be replaced, backspace removes all of it and not just the last
    // digit.
    QTest::newRow("first backspace empties") << "21" << 0.0 << 0.0 << "<" << "" << 0 << 0 << true;
    // The point ends the replacing and gives "21."; backspace then takes only the point away.
    QTest::newRow("later backspace") << "21" << 0.0 << 0.0 << ". <" << "21" << 0 << 0 << true;
    QTest::newRow("point keeps preset") << "21" << 0.0 << 0.0 << ". 5" << "21.5" << 0 << 0 << true;
    QTest::newRow("second point ignored") << "" << 0.0 << 0.0 << "1 . . 5" << "1.5" << 0 << 0 << true;
    QTest::newRow("no range: 1.05") << "" << 0.0 << 0.0 << "1 . 0 5" << "1.05" << 0 << 0 << true;
    QTest::newRow("clear") << "123" << 0.0 << 0.0 << "D C" << "" << 0 << 0 << true;
    // sign
    QTest::newRow("sign minus to plus") << "-5" << 0.0 << 0.0 << "S" << "+5" << 0 << 0 << true;
    QTest::newRow("sign plus to minus") << "+5" << 0.0 << 0.0 << "S" << "-5" << 0 << 0 << true;
    QTest::newRow("sign keeps preset") << "5" << 0.0 << 0.0 << "S" << "-5" << 0 << 0 << true;
    // There is no digit to carry the sign, so the entry stays empty instead of becoming "-".
    QTest::newRow("sign on empty") << "" << 0.0 << 10.0 << "S" << "" << 0 << 0 << true;
    // -5 lies outside 0..10 but stays while typing; the range is applied on OK.
    QTest::newRow("sign with range stays typed") << "5" << 0.0 << 10.0 << "S" << "-5" << 0 << 0 << true;
    // range: typing is never clamped, OK clamps once
    QTest::newRow("5..30: 2 stays 2") << "" << 5.0 << 30.0 << "2" << "2" << 0 << 0 << true;
    QTest::newRow("5..30: 2 5 OK") << "" << 5.0 << 30.0 << "2 5 OK" << "25" << 1 << 0 << false;
    // If typing were limited at once, the 2 would turn into 5 and 25 could not be entered. So only
    // OK raises it to the lower bound.
    QTest::newRow("5..30: 2 OK gives 5") << "" << 5.0 << 30.0 << "2 OK" << "5" << 1 << 0 << false;
    QTest::newRow("1234567 stays") << "" << 0.0 << 10000000.0 << "1 2 3 4 5 6 7" << "1234567" << 0 << 0 << true;
    QTest::newRow("1234567 OK") << "" << 0.0 << 10000000.0 << "1 2 3 4 5 6 7 OK" << "1234567" << 1 << 0 << false;
    // 99999999 is cut to the upper bound, which must be written with all its digits and not as
    // 1e+07.
    QTest::newRow("above: bound in full") << "" << 0.0 << 10000000.0 << "9 9 9 9 9 9 9 9 OK" << "10000000" << 1
                                          << 0 << false;
    QTest::newRow("753 OK gives 100") << "50" << 0.0 << 100.0 << "7 5 3 OK" << "100" << 1 << 0 << false;
    QTest::newRow("OK writes back 1.0 as 1") << "" << 0.0 << 10.0 << "1 . 0 OK" << "1" << 1 << 0 << false;
    // The sign key makes "-5" into "+5", and OK writes the number back in its plain form, "5".
    QTest::newRow("OK writes back +5 as 5") << "-5" << 0.0 << 10.0 << "S OK" << "5" << 1 << 0 << false;
    QTest::newRow("OK writes back 17. as 17") << "" << 0.0 << 30.0 << "1 7 . OK" << "17" << 1 << 0 << false;
    QTest::newRow("below: lower bound") << "" << 0.5 << 10.0 << "0 . 2 OK" << "0.5" << 1 << 0 << false;
    QTest::newRow("negative in range") << "" << -10.0 << 10.0 << "5 S OK" << "-5" << 1 << 0 << false;
    // The bound itself is written back with all ten decimals, not shortened to a default
    // precision.
    QTest::newRow("fraction bound") << "" << 0.0 << 0.1234567891 << "1 OK" << "0.1234567891" << 1 << 0 << false;
    // OK on no number: with a range 0 limited into it, without one as typed
    QTest::newRow("OK on empty, range") << "" << 0.0 << 10.0 << "OK" << "0" << 1 << 0 << false;
    QTest::newRow("OK on empty, no range") << "" << 0.0 << 0.0 << "OK" << "" << 1 << 0 << false;
    QTest::newRow("OK on minus") << "-" << 0.0 << 10.0 << "OK" << "0" << 1 << 0 << false;
    // Backspace on the empty entry leaves nothing, then the point stands alone. Without a range it
    // is handed over as it is, so the receiver must expect text that is no number.
    QTest::newRow("OK on point") << "" << 0.0 << 0.0 << "< . OK" << "." << 1 << 0 << false;
    // "-" counts as 0, which the range 2..10 then raises to 2.
    QTest::newRow("OK on minus, range above 0") << "-" << 2.0 << 10.0 << "OK" << "2" << 1 << 0 << false;
    QTest::newRow("no range hands over as typed") << "" << 0.0 << 0.0 << "1 . OK" << "1." << 1 << 0 << false;
    // cancel
    QTest::newRow("cancel") << "42" << 0.0 << 10.0 << "7 X" << "7" << 0 << 1 << false;
}

void Tst_Keyboards::keypad_sequence()
{
    QFETCH(QString, preset);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    QFETCH(int, oks);
    QFETCH(int, cancels);
    QFETCH(bool, visible);
    Page_Fixture f;
    KB10 kb(f.owner);
    QSignalSpy ok(&kb, SIGNAL(signal_ok()));
    QSignalSpy cancel(&kb, SIGNAL(signal_cancel()));
    // Range and preset are set before the show, which starts the replacing state for the preset.
    kb.set_range(min, max);
    kb.m_str_input = preset;
    kb.show_keyboard();
    QVERIFY(kb.isVisible());
    // The enumerators serve as indexes into this list, so there must be exactly one rectangle per
    // key.
    QCOMPARE(kb.m_list_key_rects.size(), int(KB10::Key_Count));
    for (int k : keypad_keys(keys))
        tap_key(&kb, k);
    QCOMPARE(kb.m_str_input, entry);
    QCOMPARE(ok.count(), oks);
    QCOMPARE(cancel.count(), cancels);
    QCOMPARE(kb.isVisible(), visible);
}

// Key labels at 0.7 of the key's height, centred as they are, also where an
// entry is wider than its key (the display of a long entry).
void Tst_Keyboards::key_label_fixed_size()
{
    Page_Fixture f;
    KB10 kb(f.owner);
    kb.m_str_input = QStringLiteral("-12345678901234.56789");
    kb.m_str_suffix = QStringLiteral(" %");
    kb.show_keyboard();
    QVERIFY(kb.isVisible());
    const QRect display = kb.m_list_key_rects.at(KB10::Key_Display);
    // Entry and suffix are drawn as one text, so both count for the width.
    const QString label = kb.m_str_input + kb.m_str_suffix;
    // Paints the same key twice on equal white images, once with the steps spelled out here and
    // once through draw_key(). A change to pen, brush, radius or font in draw_key() must be
    // repeated in the reference branch.
    const auto paint = [&](bool reference) {
        QImage img(kb.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        if (reference) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(QPen(kb.m_color_text, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.setBrush(kb.m_color_bg);
            p.drawRoundedRect(display, 5, 5);
            QFont font = f.owner->m_font;
            // The size depends on the key's height alone and is cut to whole pixels: a height of
            // 65 gives 45.5, so 45. A label too wide for its key is not shrunk.
            font.setPixelSize(int(0.7 * display.height()));
            p.setFont(font);
            p.drawText(display, Qt::AlignCenter, label);
        } else {
            kb.draw_key(&p, display, label, false);
        }
        p.end();
        return img;
    };
    const QImage got = paint(false);
    // Guards the premise of the test: if the label fitted its key, a version that shrinks long
    // labels could pass as well.
    QVERIFY(QFontMetrics([&] {
                QFont font = f.owner->m_font;
                font.setPixelSize(int(0.7 * display.height()));
                return font;
            }()).horizontalAdvance(label) > display.width()); // wider than its key
    // Saved before the comparison, so that the picture is there to look at when the test fails.
    got.copy(display.adjusted(-4, -4, 4, 4)).save(tarno_test::shot_path(QStringLiteral("keypad"), QStringLiteral("keypad_display_long.png")));
    // Compares pixel by pixel, so even a slight change in smoothing counts as a difference.
    QVERIFY(got == paint(true));
}

void Tst_Keyboards::keypad_starts_each_show_replacing()
{
    Page_Fixture f;
    KB10 kb(f.owner);
    kb.m_str_input = QStringLiteral("12");
    kb.show_keyboard();
    tap_key(&kb, KB10::Key_Point);
    QVERIFY(!kb.m_first_key_replaces);
    tap_key(&kb, KB10::Key_Ok);
    QVERIFY(!kb.isVisible());
    // No range is set, so OK leaves the trailing point in place.
    QCOMPARE(kb.m_str_input, QStringLiteral("12."));
    kb.show_keyboard();
    QVERIFY(kb.m_first_key_replaces);
    // Key_1 + 8 is the digit 9. It replaces "12.", which shows that the second show began in the
    // replacing state again.
    tap_key(&kb, KB10::Key_1 + 8);
    QCOMPARE(kb.m_str_input, QStringLiteral("9"));
}

void Tst_Keyboards::keypad_title_press_reports_nothing()
{
    Page_Fixture f;
    KB10 kb(f.owner);
    QSignalSpy ok(&kb, SIGNAL(signal_ok()));
    QSignalSpy cancel(&kb, SIGNAL(signal_cancel()));
    kb.m_str_input = QStringLiteral("3");
    kb.show_keyboard();
    // Pressing the title bar closes the keypad as an unanswered one: neither OK nor cancel is
    // signalled.
    tap(&kb, QPoint(kb.width() / 3, kb.title_rect().center().y()));
    QVERIFY(!kb.isVisible());
    QCOMPARE(ok.count() + cancel.count(), 0);
}

void Tst_Keyboards::show_keyboard_10_deletes_itself()
{
    Page_Fixture f;
    Receiver rx;
    QPointer<KB10> kb = show_keyboard_10(QStringLiteral("Höhe"), QStringLiteral("30"), QStringLiteral("hoehe"),
                                         f.owner, &rx);
    QVERIFY(kb->isVisible());
    QCOMPARE(kb->m_str_title, QStringLiteral("Höhe"));
    // Key_1 + 3 is the digit 4, which replaces the preset "30", so the receiver gets "4" and not
    // "304".
    tap_key(kb, KB10::Key_1 + 3);
    tap_key(kb, KB10::Key_Ok);
    QCOMPARE(rx.ok, 1);
    QCOMPARE(rx.input, QStringLiteral("4"));
    QCOMPARE(rx.tag, QStringLiteral("hoehe"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kb.isNull());
    // The keypad must also leave its owner's list, or the owner would keep a pointer to a deleted
    // popup.
    QVERIFY(f.owner->m_list_popups.isEmpty());

    // Closed by its title bar, unanswered: gone as well.
    kb = show_keyboard_10(QStringLiteral("x"), QString(), QString(), f.owner, &rx);
    // The point (5, 5) lies in the title bar, near the top left corner.
    tap(kb, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kb.isNull());
    // Still the one answer from the first keypad; closing the second added none.
    QCOMPARE(rx.ok + rx.cancel, 1);
    QVERIFY(!zt_popup_open());
}

// The entry is compared when its fourth digit arrives, whatever the length of the expected PIN. A
// shorter or longer one can therefore never match: "905" waits at three digits and fails at the
// fourth. A mismatch empties the entry and sets the error.
void Tst_Keyboards::pin_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("keys"); // digits, '<' backspace, 'C' clear, 'X' cancel
    QTest::addColumn<int>("oks");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("entry");
    QTest::newRow("four digits") << "1234" << "1234" << 1 << 0 << false << "1234";
    QTest::newRow("four digits, wrong last") << "1234" << "1235" << 0 << 0 << true << "";
    QTest::newRow("four digits, wrong first") << "1234" << "0234" << 0 << 0 << true << "";
    QTest::newRow("three expected, three typed") << "905" << "905" << 0 << 0 << false << "905";
    QTest::newRow("three expected, fourth typed") << "905" << "9050" << 0 << 0 << true << "";
    QTest::newRow("two expected, two typed") << "42" << "42" << 0 << 0 << false << "42";
    QTest::newRow("two expected, four typed") << "42" << "4242" << 0 << 0 << true << "";
    QTest::newRow("one expected, one typed") << "7" << "7" << 0 << 0 << false << "7";
    QTest::newRow("five expected, compared at four") << "12345" << "1234" << 0 << 0 << true << "";
    // An empty expected PIN must not let any entry through, so four digits end in the error as
    // usual.
    QTest::newRow("empty expected never matches") << "" << "0000" << 0 << 0 << true << "";
    QTest::newRow("empty expected, three typed") << "" << "000" << 0 << 0 << false << "000";
    QTest::newRow("backspace") << "1234" << "12<234" << 1 << 0 << false << "1234";
    QTest::newRow("backspace on empty") << "1234" << "<<1" << 0 << 0 << false << "1";
    QTest::newRow("clear") << "1234" << "12C1234" << 1 << 0 << false << "1234";
    // 1324 is wrong and sets the error; the correct 1234 after it is ignored, since the digit keys
    // are locked.
    QTest::newRow("digits locked after error") << "1234" << "13241234" << 0 << 0 << true << "";
    QTest::newRow("cancel") << "1234" << "12X" << 0 << 1 << false << "12";
    // Cancel still works during the lock-out and leaves the error set.
    QTest::newRow("cancel during the error") << "1234" << "1111X" << 0 << 1 << true << "";
}

void Tst_Keyboards::pin()
{
    QFETCH(QString, expected);
    QFETCH(QString, keys);
    QFETCH(int, oks);
    QFETCH(int, cancels);
    QFETCH(bool, error);
    QFETCH(QString, entry);
    using Pin = CZT_Gui_Control_Popup_Keyboard_Pin;
    Page_Fixture f;
    Pin kb(f.owner);
    QSignalSpy ok(&kb, SIGNAL(signal_ok()));
    QSignalSpy cancel(&kb, SIGNAL(signal_cancel()));
    kb.m_str_pin = expected;
    kb.show_keyboard();
    QCOMPARE(kb.m_list_key_rects.size(), int(Pin::Key_Count));
    for (const QChar c : keys) {
        // A finished PIN or a cancel hides the pad, and keys after that would go to a hidden
        // widget.
        if (!kb.isVisible())
            break;
        int k = -1;
        if (c == QLatin1Char('<'))
            k = Pin::Key_Backspace;
        else if (c == QLatin1Char('C'))
            k = Pin::Key_Clear;
        else if (c == QLatin1Char('X'))
            k = Pin::Key_Cancel;
        else if (c == QLatin1Char('0'))
            k = Pin::Key_0;
        else
            k = 3 + c.digitValue() - 1;
        tap_key(&kb, k);
    }
    QCOMPARE(ok.count(), oks);
    QCOMPARE(cancel.count(), cancels);
    QCOMPARE(kb.m_pin_error, error);
    QCOMPARE(kb.m_str_input, entry);
    // The pad closes on success and on cancel, but stays open after a wrong PIN.
    QCOMPARE(kb.isVisible(), oks == 0 && cancels == 0);
}

void Tst_Keyboards::pin_lockout_on_ticks()
{
    using Pin = CZT_Gui_Control_Popup_Keyboard_Pin;
    Page_Fixture f;
    Pin kb(f.owner);
    QSignalSpy ok(&kb, SIGNAL(signal_ok()));
    kb.m_str_pin = QStringLiteral("1234");
    kb.show_keyboard();
    for (int i = 0; i < 4; ++i)
        tap_key(&kb, 3); // 1 1 1 1: wrong
    QVERIFY(kb.m_pin_error);
    // The owner forwards its ticks; 300 ms ticks do not count.
    for (int i = 0; i < 10; ++i)
        f.owner->tick(300);
    // One tick short of the end, so the error must still stand and the key press below must be
    // ignored.
    for (int i = 0; i < Pin::k_lockout_ticks - 1; ++i)
        f.owner->tick(100);
    QVERIFY(kb.m_pin_error);
    tap_key(&kb, 3);
    QCOMPARE(kb.m_str_input, QString());
    // Hiding and showing again does not end the lock-out.
    kb.hide();
    kb.show_keyboard();
    QVERIFY(kb.m_pin_error);
    // This single tick is enough only because hide and show kept the count; a restarted lock-out
    // would still be running.
    f.owner->tick(100);
    QVERIFY(!kb.m_pin_error);
    // Indexes 3 to 6 are the digits 1 to 4. The keys work again as soon as the error is cleared.
    for (int key = 3; key <= 6; ++key)
        tap_key(&kb, key); // 1 2 3 4
    QCOMPARE(ok.count(), 1);
    QVERIFY(!kb.isVisible());
    // The slot clears the error as well.
    kb.m_pin_error = true;
    kb.slot_clr_error();
    QVERIFY(!kb.m_pin_error);
}

// Hours and minutes wrap on their own, with no carry: 0:59 plus one minute gives 0:00 and not
// 1:00.
void Tst_Keyboards::clock_steps_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("hour_after");
    QTest::addColumn<int>("minute_after");
    using C = CZT_Gui_Control_Popup_Keyboard_Clock;
    QTest::newRow("hour 0 minus") << 0 << 0 << int(C::Key_Hour_Minus) << 23 << 0;
    QTest::newRow("hour 23 plus") << 23 << 0 << int(C::Key_Hour_Plus) << 0 << 0;
    QTest::newRow("hour 7 plus") << 7 << 0 << int(C::Key_Hour_Plus) << 8 << 0;
    QTest::newRow("minute 59 plus") << 0 << 59 << int(C::Key_Minute_Plus) << 0 << 0;
    QTest::newRow("minute 0 minus") << 0 << 0 << int(C::Key_Minute_Minus) << 0 << 59;
    // Pressing the hour display changes nothing, so an hour of 30 passes through as it was set.
    QTest::newRow("out of range hour kept, then steps") << 30 << 0 << int(C::Key_Hour) << 30 << 0;
    // The first step up from beyond the range lands on 0, not on 31.
    QTest::newRow("out of range hour plus") << 30 << 0 << int(C::Key_Hour_Plus) << 0 << 0;
}

void Tst_Keyboards::clock_steps()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, key);
    QFETCH(int, hour_after);
    QFETCH(int, minute_after);
    Page_Fixture f;
    CZT_Gui_Control_Popup_Keyboard_Clock kb(f.owner);
    const bool days[7] = {};
    kb.set_value(days, hour, minute);
    kb.show_keyboard();
    // The step comes with the press itself, and without a tick before the release there is no
    // repeat to add a second one.
    tap_key(&kb, key);
    bool out[7];
    // -1 is no possible expectation in the rows, so a value that get_value() failed to write would
    // be noticed.
    int h = -1, m = -1;
    kb.get_value(out, h, m);
    QCOMPARE(h, hour_after);
    QCOMPARE(m, minute_after);
}

void Tst_Keyboards::clock_repeat_on_ticks()
{
    using C = CZT_Gui_Control_Popup_Keyboard_Clock;
    Page_Fixture f;
    C kb(f.owner);
    const bool days[7] = {};
    kb.set_value(days, 0, 0);
    kb.show_keyboard();
    qtest_press(&kb, kb.m_list_key_rects[C::Key_Minute_Plus].center());
    QCOMPARE(kb.m_sel_minute, 1); // at once
    // The first repeat is due on the 10th tick, so these are nine and must not move the minute.
    for (int i = 0; i < C::k_repeat_delay_ticks - 1; ++i)
        f.owner->tick(100);
    QCOMPARE(kb.m_sel_minute, 1);
    // A 300 ms tick does not count towards the delay either.
    f.owner->tick(300);
    QCOMPARE(kb.m_sel_minute, 1);
    f.owner->tick(100); // 10th tick
    QCOMPARE(kb.m_sel_minute, 2);
    for (int i = 0; i < 5; ++i) {
        f.owner->tick(100); // then each tick
        // The second step made it 2, so the five ticks give 3 to 7, one step per tick.
        QCOMPARE(kb.m_sel_minute, 3 + i);
    }
    qtest_release(&kb, kb.m_list_key_rects[C::Key_Minute_Plus].center());
    // Enough ticks to pass the delay again, so a press that survived the release would show up as
    // further minutes.
    ticks(&kb, 30);
    QCOMPARE(kb.m_sel_minute, 7);
    QCOMPARE(kb.m_held_key, -1);
}

void Tst_Keyboards::clock_repeat_ends_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("release outside every key") << "outside";
    QTest::newRow("release on another key") << "other";
    QTest::newRow("hide") << "hide";
    QTest::newRow("owner hidden") << "owner";
}

void Tst_Keyboards::clock_repeat_ends()
{
    QFETCH(QString, how);
    using C = CZT_Gui_Control_Popup_Keyboard_Clock;
    Page_Fixture f;
    C kb(f.owner);
    const bool days[7] = {};
    kb.set_value(days, 5, 0);
    kb.show_keyboard();
    qtest_press(&kb, kb.m_list_key_rects[C::Key_Hour_Plus].center());
    ticks(&kb, 12);
    QCOMPARE(kb.m_sel_hour, 9); // press, 10th, 11th, 12th tick
    // A spot near the lower left corner. The check that follows makes sure it hits no key, should
    // the layout change.
    const QPoint outside(2, kb.height() - 3);
    QCOMPARE(kb.key_at(outside), -1);
    if (how == QLatin1String("outside"))
        qtest_release(&kb, outside);
    else if (how == QLatin1String("other"))
        qtest_release(&kb, kb.m_list_key_rects[C::Key_Hour].center());
    else if (how == QLatin1String("hide"))
        kb.hide();
    else
        f.owner->hide();
    // More than the repeat delay, so neither the old repeat nor a newly started one could go
    // unnoticed.
    ticks(&kb, 50);
    QCOMPARE(kb.m_sel_hour, 9);
    QCOMPARE(kb.m_held_key, -1);
    QVERIFY(!kb.m_repeat.running());
}

void Tst_Keyboards::clock_day_key_repeats()
{
    using C = CZT_Gui_Control_Popup_Keyboard_Clock;
    Page_Fixture f;
    C kb(f.owner);
    const bool days[7] = {};
    kb.set_value(days, 0, 0);
    kb.show_keyboard();
    // Key 0 is Monday, but the flags start with Sunday, so this press sets flag 1.
    qtest_press(&kb, kb.m_list_key_rects[0].center()); // Mo
    QVERIFY(kb.m_sel_days[1]);
    ticks(&kb, 9);
    QVERIFY(kb.m_sel_days[1]);
    // From the 10th tick of 100 ms on a held day key toggles on every tick.
    ticks(&kb, 1);
    QVERIFY(!kb.m_sel_days[1]);
    ticks(&kb, 1);
    QVERIFY(kb.m_sel_days[1]);
    ticks(&kb, 1);
    QVERIFY(!kb.m_sel_days[1]);
    qtest_release(&kb, kb.m_list_key_rects[0].center());
    // The flag keeps the state it had at the release, here off after an odd number of repeats.
    ticks(&kb, 25);
    QVERIFY(!kb.m_sel_days[1]);
    tap_key(&kb, C::Key_Ok);
    QVERIFY(!kb.isVisible());
    bool out[7];
    int h, m;
    kb.get_value(out, h, m);
    // std::count returns a ptrdiff_t and QCOMPARE wants the same type on both sides, hence 0L,
    // which fits where ptrdiff_t is long.
    QCOMPARE(std::count(out, out + 7, true), 0L);
    QCOMPARE(h, 0);
}

void Tst_Keyboards::weekday_order_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("label");
    const char *labels[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // The keys run from Monday to Sunday and the flags from Sunday to Saturday, so key i sets flag
    // (i + 1) % 7: Monday 0 sets 1, Sunday 6 sets 0.
    const int flags[] = {1, 2, 3, 4, 5, 6, 0};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(labels[i]) << i << flags[i] << QString::fromLatin1(labels[i]);
}

void Tst_Keyboards::weekday_order()
{
    QFETCH(int, key);
    QFETCH(int, flag);
    Page_Fixture f;
    CZT_Gui_Control_Popup_Keyboard_Weekdays wk(f.owner);
    CZT_Gui_Control_Popup_Keyboard_Clock ck(f.owner);
    QSignalSpy ok(&wk, SIGNAL(signal_ok()));
    // Both keyboards must use the same order, so they take the same steps. The casts give the list
    // one common pointer type.
    for (CZT_Gui_Control_Popup_Keyboard_Base *kb : {static_cast<CZT_Gui_Control_Popup_Keyboard_Base *>(&wk),
                                                    static_cast<CZT_Gui_Control_Popup_Keyboard_Base *>(&ck)}) {
        kb->show_keyboard();
        tap_key(kb, key);
        kb->hide();
    }
    bool w[7], c[7];
    wk.get_weekdays(w);
    int h, m;
    ck.get_value(c, h, m);
    for (int i = 0; i < 7; ++i) {
        // Comparing all seven flags also catches a key that sets a second day.
        QCOMPARE(w[i], i == flag);
        QCOMPARE(c[i], i == flag);
    }
    // Toggling again clears it; the set flags are kept over a show.
    wk.set_weekdays(w);
    wk.show_keyboard();
    tap_key(&wk, key);
    // w held just the flag under test, and the key has now toggled it off, so no flag may be left.
    wk.get_weekdays(w);
    QCOMPARE(std::count(w, w + 7, true), 0L);
    tap_key(&wk, CZT_Gui_Control_Popup_Keyboard_Weekdays::Key_Ok);
    QCOMPARE(ok.count(), 1);
    QVERIFY(!wk.isVisible());
}

void Tst_Keyboards::line_edit_hands_over_text()
{
    using LE = CZT_Gui_Control_Popup_Keyboard_LineEdit;
    Page_Fixture f;
    LE kb(f.owner);
    QSignalSpy ok(&kb, SIGNAL(signal_ok()));
    QSignalSpy cancel(&kb, SIGNAL(signal_cancel()));
    kb.m_str_input = QStringLiteral("Küche");
    kb.show_keyboard();
    QCOMPARE(kb.m_line_edit->text(), QStringLiteral("Küche"));
    // The whole preset is selected on show, so typing replaces it, much like the first digit on
    // the keypad.
    QCOMPARE(kb.m_line_edit->selectedText(), QStringLiteral("Küche"));
    QCOMPARE(kb.m_line_edit->geometry(), kb.m_list_key_rects[LE::Key_Edit]);
    kb.m_line_edit->setText(QStringLiteral("Bad"));
    tap_key(&kb, LE::Key_Cancel);
    QCOMPARE(cancel.count(), 1);
    // Cancel hands over the edited text too, so a receiver has to go by the signal and not by the
    // text.
    QCOMPARE(kb.m_str_input, QStringLiteral("Bad"));
    QVERIFY(!kb.isVisible());
    kb.show_keyboard();
    QCOMPARE(kb.m_line_edit->text(), QStringLiteral("Bad"));
    // Drops the selection made by the show and puts the cursor at the end. Without it the typed
    // letters would replace "Bad" instead of completing it to "Badezimmer".
    QTest::keyClick(kb.m_line_edit, Qt::Key_End);
    QTest::keyClicks(kb.m_line_edit, QStringLiteral("ezimmer"));
    // Return in the edit field does the same as the OK key: it hands over the text, signals and
    // closes.
    QTest::keyClick(kb.m_line_edit, Qt::Key_Return);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(kb.m_str_input, QStringLiteral("Badezimmer"));
    QVERIFY(!kb.isVisible());
}

void Tst_Keyboards::line_edit_convenience_deletes_itself()
{
    Page_Fixture f;
    Receiver rx;
    QPointer<CZT_Gui_Control_Popup_Keyboard_LineEdit> kb =
        show_keyboard_line_edit(QStringLiteral("Name"), QStringLiteral("alt"), QStringLiteral("n"), f.owner, &rx);
    QVERIFY(kb->isVisible());
    tap_key(kb, CZT_Gui_Control_Popup_Keyboard_LineEdit::Key_Ok);
    QCOMPARE(rx.ok, 1);
    // OK without typing returns the preset unchanged.
    QCOMPARE(rx.input, QStringLiteral("alt"));
    QCOMPARE(rx.tag, QStringLiteral("n"));
    // The answer only schedules the deletion, so the receiver could still read the keyboard in its
    // slot; here the deletion is carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kb.isNull());
}

// The .moc include after this line is needed because the Q_OBJECT classes are defined in a .cpp;
// without it their meta-object code would be missing when linking.
TARNO_TEST_MAIN(Tst_Keyboards)
#include "tst_keyboards.moc"

// The data-monitoring form: time ranges sent as 556 (fixed clock, Berlin
// time), from the date fields typed with the keys too, menus, buttons, views and the modified mark, settings upload,
// stored splitter state, help, live view, zoom, tool tip and value axis.
#include "logger_test_util.h"

#include <QDateEdit>
#include <QLabel>
#include <QSplitter>
#include <QToolBox>
#include <QToolButton>
#include <qcustomplot.h>

#include "support/test_registry.h"
#include "support/typed_dates.h"

namespace {

// The three addresses overlap between the views that init() makes: "Klima" holds 1/1/1 and 1/1/2,
// "Licht" holds 3/2/1 and 1/1/1. The removal test needs 1/1/1 in both views, and the live view
// test needs 3/2/1 outside the first.
const ZT_Addr k_a1(1, 1, 1);
const ZT_Addr k_a2(1, 1, 2);
const ZT_Addr k_a3(3, 2, 1);

// Midnight of a Berlin date with its offset from UTC in hours (1 or 2).
qint64 berlin(int y, int m, int d, int offset_h)
{
    // Takes the date as if it were UTC and subtracts the offset, so the expected values do not
    // pass through a time zone conversion. berlin(2024, 3, 31, 1) is 30 March 23:00 UTC. The
    // caller must pass the offset valid at that midnight, not the one valid later that day.
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - offset_h * 3600;
}

// Noon of a Berlin date (local time of the system, TZ set).
qint64 noon(int y, int m, int d)
{
    // Uses the system zone, so use_berlin_time() must have run before. Noon is hours away from the
    // night-time clock changes, so the result is unambiguous on those days too.
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// Reads start and end as two 32-bit values in the byte order of the host. A payload of another
// size gives {0, 0}, which then fails the comparison in the caller. memcpy is used because the
// payload bytes need not be aligned for quint32.
QPair<quint32, quint32> range_of(const tt::Fake_Message &m)
{
    quint32 s = 0, e = 0;
    if (m.payload.size() == 8) {
        std::memcpy(&s, m.payload.constData(), 4);
        std::memcpy(&e, m.payload.constData() + 4, 4);
    }
    return {s, e};
}

// Builds a telegram for tests that call on_telegram() directly instead of going through the fake
// controller. Type 9 is given both to the telegram and to the encoder, and the two must stay equal
// for the value to be read back.
ZT_Addr_Tgm telegram(const ZT_Addr &a, double value)
{
    ZT_Addr_Tgm t;
    t.m_cmd = 2;
    t.m_addr_group = a;
    t.m_data_typ = 9;
    t.m_data_length = 4;
    encode_eis_value(value, t.m_data, 9);
    return t;
}

} // namespace

// Each test runs against a fresh store, fake controller and form. init() fills the store,
// make_form() builds the form from it, and the test then drives slots or widgets and checks the
// messages received by the fake, the calls noted in m_log and the form's own state. Changes to the
// store that the first build must see belong before make_form().
class Tst_Form : public QObject {
    Q_OBJECT
    std::unique_ptr<lt::Online> m_on;
    // Records what the form asks of its host, such as closes, pushes, modified marks and help
    // pages. The form keeps a pointer to it, so it is a plain member that stays at one address and
    // is only assigned anew.
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;

    // The order matters: the form is attached before the connection is made, the buttons are
    // updated once the connection state is settled, and the tabs are built last from the store.
    // Offline tests pass connect = false.
    void make_form(bool workbench, bool play = true, bool connect = true)
    {
        m_form.reset(new lt::Form(&m_log, workbench, play));
        m_on->attach(m_form.get());
        // QVERIFY returns from this helper only. If the connection fails, the test is marked as
        // failed but its body still goes on, with buttons and tabs not yet set up.
        if (connect)
            QVERIFY(m_on->connect_client());
        m_form->update_buttons();
        // Builds one tab for each view in the store. With more than one view this also draws the
        // first tab, which gives its addresses their channels; see rebuild_draws_first_tab() and
        // upload_when_modified().
        m_form->apply_settings(false);
    }

private slots:
    void initTestCase()
    {
        lt::use_berlin_time();
        // Clears what an earlier run may have stored. The splitter test expects to start without a
        // saved state.
        QSettings("tarnovalis-V2", "Logger").clear();
    }
    void init()
    {
        // Wednesday 12 June 2024, noon, in summer time. The default dates of the fields (11 and 12
        // June) and t0 of the live view tests follow from this clock.
        lt::set_clock_secs(noon(2024, 6, 12));
        m_on.reset(new lt::Online);
        lt::add_address(*m_on->store, 1, 1, 1, "Temperatur");
        lt::add_address(*m_on->store, 1, 1, 2, "Feuchte");
        lt::add_address(*m_on->store, 3, 2, 1, "Licht");
        lt::add_view(*m_on->store, "Klima", {k_a1, k_a2});
        lt::add_view(*m_on->store, "Licht", {k_a3, k_a1});
        // Reset by assignment before bind(), so the counters start from zero in each test while
        // the address of m_log stays the same.
        m_log = lt::Host_Log();
        m_on->bind(m_log);
    }
    void cleanup()
    {
        // The form goes first because it is attached to the Online object. The settings are
        // cleared last, since a form stores its splitter state when it is hidden.
        m_form.reset();
        m_on.reset();
        QSettings("tarnovalis-V2", "Logger").clear();
    }

    // In every row the range runs from midnight to midnight, and the end is the midnight after the
    // last day. Start and end carry their own offsets, so a range across a clock change is not a
    // multiple of 86400 seconds.
    void ranges_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        // Monday 25 March 2024, the week before summer time.
        QTest::newRow("Monday today") << noon(2024, 3, 25) << 0 << berlin(2024, 3, 25, 1) << berlin(2024, 3, 26, 1);
        // Seven days with one lost hour: 7 * 86400 - 3600 = 601200 seconds. Adding a fixed week to
        // the start would miss the expected end by an hour.
        QTest::newRow("Monday week") << noon(2024, 3, 25) << 30 << berlin(2024, 3, 25, 1) << berlin(2024, 4, 1, 2);
        QTest::newRow("Monday previous week")
            << noon(2024, 3, 25) << 31 << berlin(2024, 3, 18, 1) << berlin(2024, 3, 25, 1);
        // Sunday 31 March 2024: summer time begins (a day of 23 hours).
        QTest::newRow("Sunday today") << noon(2024, 3, 31) << 0 << berlin(2024, 3, 31, 1) << berlin(2024, 4, 1, 2);
        QTest::newRow("Sunday yesterday") << noon(2024, 3, 31) << 1 << berlin(2024, 3, 30, 1) << berlin(2024, 3, 31, 1);
        // Two days means yesterday and today. With the 23-hour Sunday this is 47 hours.
        QTest::newRow("Sunday 2 days") << noon(2024, 3, 31) << 2 << berlin(2024, 3, 30, 1) << berlin(2024, 4, 1, 2);
        // The week starts on Monday, so a Sunday is still the last day of the week that began on
        // the 25th and does not open a new one.
        QTest::newRow("Sunday week") << noon(2024, 3, 31) << 30 << berlin(2024, 3, 25, 1) << berlin(2024, 4, 1, 2);
        QTest::newRow("Sunday previous week")
            << noon(2024, 3, 31) << 31 << berlin(2024, 3, 18, 1) << berlin(2024, 3, 25, 1);
        // Sunday 27 October 2024: summer time ends (25 hours).
        QTest::newRow("October today") << noon(2024, 10, 27) << 0 << berlin(2024, 10, 27, 2)
                                       << berlin(2024, 10, 28, 1);
        // The start is today's date minus 7, so with today included the range covers eight
        // calendar days: 20 to 27 October.
        QTest::newRow("October 7 days") << noon(2024, 10, 27) << 3 << berlin(2024, 10, 20, 2)
                                        << berlin(2024, 10, 28, 1);
        // 27 October minus 28 days is 29 September, still in summer time, while the end already
        // lies in winter time.
        QTest::newRow("October 4 weeks") << noon(2024, 10, 27) << 4 << berlin(2024, 9, 29, 2)
                                         << berlin(2024, 10, 28, 1);
        // 31 days plus the extra hour: 31 * 86400 + 3600 = 2682000 seconds.
        QTest::newRow("October month") << noon(2024, 10, 27) << 40 << berlin(2024, 10, 1, 2) << berlin(2024, 11, 1, 1);
        QTest::newRow("November previous month")
            << noon(2024, 11, 5) << 41 << berlin(2024, 10, 1, 2) << berlin(2024, 11, 1, 1);
        // January: the previous month is December of the year before.
        QTest::newRow("January previous month")
            << noon(2025, 1, 15) << 41 << berlin(2024, 12, 1, 1) << berlin(2025, 1, 1, 1);
        QTest::newRow("January month") << noon(2025, 1, 15) << 40 << berlin(2025, 1, 1, 1) << berlin(2025, 2, 1, 1);
        // March 2024: the previous month is a leap February.
        QTest::newRow("March previous month")
            << noon(2024, 3, 15) << 41 << berlin(2024, 2, 1, 1) << berlin(2024, 3, 1, 1);
        QTest::newRow("March month") << noon(2024, 3, 15) << 40 << berlin(2024, 3, 1, 1) << berlin(2024, 4, 1, 2);
        // 29 February 2024.
        QTest::newRow("leap day month") << noon(2024, 2, 29) << 40 << berlin(2024, 2, 1, 1) << berlin(2024, 3, 1, 1);
        // 28 days before 29 February is 1 February, so this row expects the same range as the
        // month row although it is reached by counting days.
        QTest::newRow("leap day 4 weeks") << noon(2024, 2, 29) << 4 << berlin(2024, 2, 1, 1) << berlin(2024, 3, 1, 1);
        // 29 February 2024 is a Thursday. Its week runs from Monday 26 February to Monday 4 March,
        // so the leap day lies inside it.
        QTest::newRow("leap day week") << noon(2024, 2, 29) << 30 << berlin(2024, 2, 26, 1) << berlin(2024, 3, 4, 1);
    }
    void ranges()
    {
        QFETCH(qint64, now);
        QFETCH(int, code);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        // Set before the form is made, because the form takes the default dates of its fields from
        // this clock.
        lt::set_clock_secs(now);
        make_form(false);
        // A code passed to the slot is used at once, without opening the menu. range_menu() covers
        // the way through the menu.
        m_form->slot_button_update_clicked(code);
        tt::Fake_Message m;
        QVERIFY(m_on->fake->wait_for_message(556, 5000, &m));
        // Checked on its own because range_of() returns zeros for another size, which would hide
        // the real cause of a failure.
        QCOMPARE(m.payload.size(), 8);
        const auto r = range_of(m);
        QCOMPARE(qint64(r.first), start);
        QCOMPARE(qint64(r.second), end);
        // The fake has not answered the request, so the form's one push at the host is still open.
        QCOMPARE(m_log.depth(), 1);
    }

    // A day is added only when both dates are equal. Otherwise the end is the midnight at which
    // the "to" date begins: 26 to 28 October sends 49 hours, and the 28th itself is not part of
    // the range.
    void range_from_fields_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::newRow("same day") << QDate(2024, 6, 3) << QDate(2024, 6, 3) << berlin(2024, 6, 3, 2)
                                  << berlin(2024, 6, 3, 2) + 86400;
        // Dates in reverse order are neither swapped nor refused: the start sent is 9 June and the
        // end 2 June.
        QTest::newRow("end before start") << QDate(2024, 6, 9) << QDate(2024, 6, 2) << berlin(2024, 6, 9, 2)
                                          << berlin(2024, 6, 2, 2);
        QTest::newRow("over winter time") << QDate(2024, 10, 26) << QDate(2024, 10, 28) << berlin(2024, 10, 26, 2)
                                          << berlin(2024, 10, 28, 1);
    }
    void range_from_fields()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        make_form(false);
        // The odd times of day show that only the dates count. The sent range starts and ends at
        // midnight, and the fields themselves are set back to 0:00, as checked at the end.
        m_form->date_from()->setDateTime(QDateTime(from, QTime(15, 30)));
        m_form->date_to()->setDateTime(QDateTime(to, QTime(9, 10)));
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_from_fields);
        tt::Fake_Message m;
        QVERIFY(m_on->fake->wait_for_message(556, 5000, &m));
        QCOMPARE(qint64(range_of(m).first), start);
        QCOMPARE(qint64(range_of(m).second), end);
        QCOMPARE(m_form->date_from()->time(), QTime(0, 0));
        QCOMPARE(m_form->date_to()->time(), QTime(0, 0));
    }

    // "Von:" and "Bis:" typed after a click or Ctrl+A, then "Daten laden"
    // (which takes no focus) with "Aus Eingabefeld"; a half-typed day is
    // taken as Tab takes it. "Von:" has the focus when the form shows: a
    // click into it puts the caret where it lands, here on the day.
    void typed_range_sent_data()
    {
        QTest::addColumn<int>("from_start");
        QTest::addColumn<QString>("from_keys");
        QTest::addColumn<int>("to_start"); // -1: Tab from "Von:"
        QTest::addColumn<QString>("to_keys");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        // The start modes travel through the table as plain int, so that -1 can stand for the Tab
        // case, which has no value of its own in the enum.
        const int click = int(tt::Date_Start::click);
        const int click_text = int(tt::Date_Start::click_text);
        const int select_all = int(tt::Date_Start::select_all);
        QTest::newRow("click, digits") << click_text << "030624" << click << "090624" << berlin(2024, 6, 3, 2)
                                       << berlin(2024, 6, 9, 2);
        // Both dates are replaced completely, so day, month and year must all be taken from the
        // keys. The range crosses the turn of the year, with both ends in winter time.
        QTest::newRow("Ctrl+A, digits") << select_all << "281223" << select_all << "020124"
                                        << berlin(2023, 12, 28, 1) << berlin(2024, 1, 2, 1);
        QTest::newRow("click, digits, Tab, digits") << click_text << "010524" << -1 << "050524"
                                                    << berlin(2024, 5, 1, 2) << berlin(2024, 5, 5, 2);
        // "To" starts as 12.06.24. Typing "1" replaces only the day, so leaving the field gives 1
        // June 2024, which is before the start and is sent like that.
        QTest::newRow("click, day half typed") << click_text << "050624" << click << "1" << berlin(2024, 6, 5, 2)
                                               << berlin(2024, 6, 1, 2);
    }
    void typed_range_sent()
    {
        QFETCH(int, from_start);
        QFETCH(QString, from_keys);
        QFETCH(int, to_start);
        QFETCH(QString, to_keys);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        // Created before the form and kept until the test ends, so the date fields are made and
        // used under it. The check of the display format below secures the order day, month,
        // two-digit year that the typed digits rely on.
        const tt::Scoped_German_Dates german;
        make_form(false);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        // Focus and Tab work only in an active window, so the test waits for it before it sends
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QVERIFY(m_form->date_from()->hasFocus());
        QCOMPARE(m_form->date_from()->displayFormat(), QStringLiteral("dd.MM.yy"));
        // The half-typed row depends on this default: it takes month and year from it.
        QCOMPARE(m_form->date_to()->date(), QDate(2024, 6, 12));
        tt::type_date(m_form->date_from(), tt::Date_Start(from_start), from_keys);
        if (to_start < 0) {
            QTest::keyClick(m_form->date_from(), Qt::Key_Tab);
            // keyClicks() sends the keys to the given widget whether or not it has the focus. Only
            // this check proves that Tab really moved from one field to the other.
            QVERIFY(m_form->date_to()->hasFocus());
            QTest::keyClicks(m_form->date_to(), to_keys);
        } else {
            tt::type_date(m_form->date_to(), tt::Date_Start(to_start), to_keys);
        }
        // Drops what arrived while the form was shown, such as the status request, so the 556
        // found below comes from this click.
        m_on->fake->clear_received();
        // The test form answers its menu with this value instead of opening one. It must be set
        // before the click.
        m_form->menu_choice = CZT_Logger_Main_Form::k_range_from_fields;
        // A real mouse click rather than a call of the slot, because the test is about the second
        // field being taken over while it still has the focus.
        QTest::mouseClick(m_form->button_update(), Qt::LeftButton);
        tt::Fake_Message m;
        QVERIFY(m_on->fake->wait_for_message(556, 5000, &m));
        QCOMPARE(qint64(range_of(m).first), first);
        QCOMPARE(qint64(range_of(m).second), last);
    }

    // Only some ranges are written back to the fields. "This week" leaves the defaults, yesterday
    // and today, untouched, while "last 7 days" sets 5 June to 13 June. The second date is the end
    // of the range, so it is the day after today.
    void date_fields_follow_short_ranges()
    {
        make_form(false);
        const QDateTime from = m_form->date_from()->dateTime();
        QCOMPARE(from.date(), QDate(2024, 6, 11));
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_this_week);
        QVERIFY(m_on->fake->wait_for_message(556));
        QCOMPARE(m_form->date_from()->date(), QDate(2024, 6, 11));
        QCOMPARE(m_form->date_to()->date(), QDate(2024, 6, 12));
        // Ends the first request. The test waits until the form has taken this in before it asks
        // for the next range.
        m_on->fake->send_message(561);
        QVERIFY(m_on->until([&] { return !m_form->request_waiting(); }));
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_last_7_days);
        // The first 556 is still counted, so the test waits for a total of two. Waiting for the
        // mere presence of a 556 would succeed at once.
        QVERIFY(m_on->until([&] { return m_on->fake->count(556) == 2; }));
        QCOMPARE(m_form->date_from()->dateTime(), QDateTime(QDate(2024, 6, 5), QTime(0, 0)));
        QCOMPARE(m_form->date_to()->dateTime(), QDateTime(QDate(2024, 6, 13), QTime(0, 0)));
    }

    void range_menu()
    {
        make_form(false);
        // -1 stands for a menu closed without a choice. The entries are still recorded, as text
        // and code with "-" for a separator.
        m_form->menu_choice = -1;
        m_form->slot_button_update_clicked();
        const QStringList want{"Heute=0",        "Gestern=1",         "2 Tage=2",          "-",
                               "Letzte 7 Tage=3", "Aktuelle Woche=30", "Vorherige Woche=31", "-",
                               "Letzte 4 Wochen=4", "Aktuelles Monat=40", "Vorheriges Monat=41", "-",
                               "Aus Eingabefeld=5"};
        QCOMPARE(m_form->menu_entries, want);
        // Gives a message sent by mistake time to arrive. Without the pause a count of 0 would
        // prove nothing.
        tt::Fake_Controller::pump(50);
        QCOMPARE(m_on->fake->count(556), 0);
        QVERIFY(!m_form->request_waiting());
        m_form->menu_choice = 1;
        // This time through the button, which also checks that it is connected to the slot. Choice
        // 1 is yesterday, 11 June.
        m_form->button_update()->click();
        tt::Fake_Message m;
        QVERIFY(m_on->fake->wait_for_message(556, 5000, &m));
        QCOMPARE(qint64(range_of(m).first), berlin(2024, 6, 11, 2));
    }

    // Loading needs only the connection. Live view needs connection and play mode together, and
    // the view buttons are enabled in exactly the opposite case. The window type decides what is
    // hidden, not what is enabled.
    void buttons_data()
    {
        QTest::addColumn<bool>("workbench");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("views");
        QTest::newRow("operator online") << false << true << true << true << true << false;
        // The view buttons count as enabled here although the operator window hides them; the two
        // states are checked separately.
        QTest::newRow("operator offline") << false << true << false << false << false << true;
        QTest::newRow("workbench editing online") << true << false << true << true << false << true;
        QTest::newRow("workbench play online") << true << true << true << true << true << false;
    }
    void buttons()
    {
        QFETCH(bool, workbench);
        QFETCH(bool, play);
        QFETCH(bool, connected);
        QFETCH(bool, update);
        QFETCH(bool, live);
        QFETCH(bool, views);
        make_form(workbench, play, connected);
        QCOMPARE(m_form->button_update()->isEnabled(), update);
        QCOMPARE(m_form->date_from()->isEnabled(), connected);
        QCOMPARE(m_form->date_to()->isEnabled(), connected);
        QCOMPARE(m_form->button_play()->isEnabled(), live);
        QCOMPARE(m_form->button_add_view()->isEnabled(), views);
        QCOMPARE(m_form->button_remove_view()->isEnabled(), views);
        // The operator window offers no view editing but a close button.
        QCOMPARE(m_form->button_close()->isHidden(), workbench);
        for (QWidget *w : {static_cast<QWidget *>(m_form->button_add_view()), (QWidget *)m_form->button_remove_view(),
                           (QWidget *)m_form->button_edit(), (QWidget *)m_form->button_play(),
                           (QWidget *)m_form->modified_label()})
            QCOMPARE(w->isHidden(), !workbench);
        QVERIFY(m_form->progress_bar()->isHidden());
        QCOMPARE(m_form->button_update()->toolTip(), QStringLiteral("Daten laden"));
        QVERIFY(!m_form->button_update()->icon().isNull());
        // click() does not depend on the button being visible. In the workbench, where it is
        // hidden, no close may reach the host.
        m_form->button_close()->click();
        QCOMPARE(m_log.closes, workbench ? 0 : 1);
    }

    void views_and_mark()
    {
        make_form(true, false, false);
        QCOMPARE(m_form->tool_box()->count(), 2);
        QCOMPARE(m_form->tool_box()->itemText(1), QStringLiteral("Licht"));
        QCOMPARE(m_form->modified_label()->text(), QString());
        QCOMPARE(m_form->current_view()->m_str_name, QByteArray("Klima"));

        // Neither an empty name nor a cancelled input that already has text may add a view or mark
        // the project.
        m_form->text_answer = QString();
        m_form->slot_button_add_view_clicked();
        m_form->text_ok = false;
        m_form->text_answer = QStringLiteral("Abgebrochen");
        m_form->slot_button_add_view_clicked();
        QCOMPARE(m_on->store->m_settings_logger.m_list_view.size(), 2);
        QCOMPARE(m_log.modified, 0);

        m_form->text_ok = true;
        m_form->text_answer = QStringLiteral("Außen");
        m_form->button_add_view()->click();
        QCOMPARE(m_on->store->m_settings_logger.m_list_view.size(), 3);
        // The reference is valid only while the list stays as it is. It is not used after the
        // removal further down.
        const ZT_Settings_Logger_View &v = m_on->store->m_settings_logger.m_list_view[2];
        // Names are stored as UTF-8, so the "ß" takes two bytes. A Latin-1 conversion would fail
        // here.
        QCOMPARE(v.m_str_name, QStringLiteral("Außen").toUtf8());
        QVERIFY(!QUuid(QString::fromUtf8(v.m_str_guid)).isNull());
        QVERIFY(v.m_str_guid.startsWith('{'));
        QCOMPARE(m_form->tool_box()->count(), 3);
        QCOMPARE(m_form->tool_box()->currentIndex(), 2);
        QVERIFY(m_form->is_modified());
        QCOMPARE(m_form->modified_label()->text(), QStringLiteral("*"));
        QCOMPARE(m_log.modified, 1);

        // Deleting asks, removes the view with its addresses' channels and
        // marks the project.
        m_on->store->m_settings_logger.get_or_add_channel(k_a1);
        m_on->store->m_settings_logger.get_or_add_channel(k_a2);
        m_on->store->m_settings_logger.get_or_add_channel(k_a3);
        // Rebuilds the tabs without setting the mark and clears the old one, so the mark found
        // after the removal comes from the removal. A cleared mark is a blank, while a label never
        // marked is empty.
        m_form->apply_settings(false);
        QCOMPARE(m_form->modified_label()->text(), QStringLiteral(" "));
        QCOMPARE(m_form->tree_at(0)->topLevelItemCount(), 2);
        m_form->tool_box()->setCurrentIndex(1);
        // The first answer is no and must leave all three tabs; the second is yes. The question
        // count of 2 shows that both attempts asked.
        m_form->yes = false;
        m_form->slot_button_remove_view_clicked();
        QCOMPARE(m_form->tool_box()->count(), 3);
        m_form->yes = true;
        m_form->slot_button_remove_view_clicked();
        QCOMPARE(m_form->questions, 2);
        QCOMPARE(m_form->tool_box()->count(), 2);
        QCOMPARE(m_on->store->m_settings_logger.m_list_view.size(), 2);
        // Removing "Licht" (3/2/1 and 1/1/1) deletes the channels of both its addresses. As 1/1/1
        // is also in "Klima", it disappears from that list too, and only 1/1/2 is left there.
        QVERIFY(!m_on->store->m_settings_logger.find_channel(k_a3));
        QVERIFY(!m_on->store->m_settings_logger.find_channel(k_a1));
        QCOMPARE(m_on->store->m_settings_logger.m_list_view[0].m_list_addr, QVector<ZT_Addr>{k_a2});
        QVERIFY(m_form->is_modified());
        // One mark for adding and one for removing. The declined removal and the rebuild add none.
        QCOMPARE(m_log.modified, 2);
        CZT_Logger_Main_Form_Tree *tree = m_form->tree_at(0);
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("Feuchte"));
        // The text of the address column ends with a blank, which belongs to the expected value.
        QCOMPARE(tree->topLevelItem(0)->text(6), QStringLiteral("1/1/2 "));
    }

    // Rebuilding the tabs makes the first one current; when that changes
    // the current tab (the last view's tab was made current last), the
    // form draws it.
    void rebuild_draws_first_tab_data()
    {
        QTest::addColumn<int>("views");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("two views") << 2 << true;
        QTest::newRow("one view") << 1 << false;
    }
    void rebuild_draws_first_tab()
    {
        QFETCH(int, views);
        QFETCH(bool, drawn);
        // Shortened before make_form(), so the very first build sees this number of views. With
        // one view its tab is already current, no change of tab happens and nothing is drawn.
        m_on->store->m_settings_logger.m_list_view.resize(views);
        make_form(false, true, false);
        QCOMPARE(m_form->tool_box()->currentIndex(), 0);
        QCOMPARE(m_form->plot()->graphCount(), drawn ? 2 : 0);
        QCOMPARE(m_form->status_text(), drawn ? QStringLiteral("Keine Daten") : QString());
        // Drawing makes one push at the host and takes it back before it returns, so the depth is
        // 0 again.
        QCOMPARE(m_log.pushes, drawn ? 1 : 0);
        QCOMPARE(m_log.depth(), 0);
    }

    void upload_when_modified()
    {
        make_form(true, false, true);
        // Applying the settings without a mark must send nothing, even though the form is online.
        m_form->apply_settings(true);
        tt::Fake_Controller::pump(50);
        QCOMPARE(m_on->fake->count(550), 0);
        m_form->set_modified(true);
        // The first tab (1/1/1, 1/1/2) was drawn at the rebuild, which gave
        // both addresses their channels.
        QCOMPARE(m_on->store->m_settings_logger.m_list_ch.size(), 2);
        // The channel already exists, so this call adds none and the list keeps its two entries.
        m_on->store->m_settings_logger.get_or_add_channel(k_a1);
        m_form->upload_settings();
        // 555 is the only message waited for. The counts below are read without waiting, so they
        // also require that 550 to 553 were sent before it.
        QVERIFY(m_on->fake->wait_for_message(555));
        QCOMPARE(m_on->fake->count(550), 1);
        QCOMPARE(m_on->fake->count(551), 1);
        // The store holds two channels and two views at this point, so 552 and 553 are each
        // expected twice.
        QCOMPARE(m_on->fake->count(552), 2);
        QCOMPARE(m_on->fake->count(553), 2);
        QVERIFY(!m_form->is_modified());
        QCOMPARE(m_form->modified_label()->text(), QStringLiteral(" "));
    }

    void delete_database()
    {
        make_form(true, false, true);
        // Chooses the last menu entry. The question that follows is answered separately through
        // "yes": first no, which must send nothing, then yes.
        m_form->menu_choice = 2;
        m_form->yes = false;
        m_form->slot_button_edit_addr_clicked();
        QCOMPARE(m_form->menu_entries,
                 (QStringList{"Plot konfigurieren=1", "SQL Befehl=3", "-", "Datenbank löschen=2"}));
        tt::Fake_Controller::pump(50);
        QCOMPARE(m_on->fake->count(564), 0);
        m_form->yes = true;
        m_form->slot_button_edit_addr_clicked();
        QVERIFY(m_on->fake->wait_for_message(562));
        const QList<tt::Fake_Message> got = m_on->fake->received();
        // Exactly two messages, the delete and then a status request. This holds because the form
        // is never shown here, and a hidden form sends no status request of its own.
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].id(), 564u);
        QCOMPARE(got[1].id(), 562u);
    }

    void status_requests()
    {
        make_form(false);
        // The connection exists, but the status is asked for only while the form can be seen.
        // Showing it later makes up for the request.
        m_form->set_online(true); // hidden: nothing sent
        tt::Fake_Controller::pump(50);
        QCOMPARE(m_on->fake->count(562), 0);
        m_form->resize(900, 500);
        m_form->show();
        QVERIFY(m_on->fake->wait_for_message(562)); // shown
        m_form->set_online(true);
        // The earlier 562 stays in the list, so each further request is recognised by the growing
        // count.
        QVERIFY(m_on->until([&] { return m_on->fake->count(562) == 2; }));
        m_form->button_info()->click();
        QVERIFY(m_on->until([&] { return m_on->fake->count(562) == 3; }));
        QCOMPARE(m_form->status_text(), QString());
    }

    void splitter_and_help()
    {
        make_form(true, false, false);
        // A form that has not been shown yet offers no help and leaves the call to others; the
        // same call succeeds further down.
        QVERIFY(!m_form->show_help());
        QCOMPARE(m_form->splitter_saved(), 0);
        m_form->resize(1000, 600);
        // Without a stored state the splitter keeps the sizes it has.
        m_form->splitter()->setSizes({600, 300});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // In a first run, with nothing stored, the tool box gets a minimum width of 250. The later
        // run with a stored state has none.
        QCOMPARE(m_form->tool_box()->minimumWidth(), 250);
        QCOMPARE(m_form->splitter_saved(), 1);
        // Only the order of the sizes is compared, because QSplitter scales the requested 600 and
        // 300 to the space it really has.
        QVERIFY2(m_form->splitter()->sizes()[0] > m_form->splitter()->sizes()[1],
                 qPrintable(QString::number(m_form->splitter()->sizes()[0])));
        // Puts the mark into the bar, so that the screenshot shows it.
        m_form->set_modified(true);
        QVERIFY(m_form->button_edit()->isVisible());
        QVERIFY(lt::screenshot(m_form.get(), QStringLiteral("logger_workbench_bar")));
        QVERIFY(m_form->show_help());
        QCOMPARE(m_log.help, QStringList{"data_html/zt_forgel/04_datamonitoring/datamon.html"});
        m_form->splitter()->setSizes({300, 700});
        const QByteArray state = m_form->splitter()->saveState();
        // Hiding the form is what writes the splitter state. The state was read just before, for
        // the comparison below.
        m_form->hide();
        {
            QSettings s("tarnovalis-V2", "Logger");
            QCOMPARE(s.value("loggerSplitterSizes").toByteArray(), state);
            QCOMPARE(s.value("loggerSplitterSizes_Saved").toInt(), 1);
        }
        // A later run keeps its minimum width.
        m_form.reset(new lt::Form(&m_log, true));
        // reset() receives the new form already built, before the old one is deleted. It can know
        // of the saved state only because hide() had stored it.
        QCOMPARE(m_form->splitter_saved(), 1);
        m_form->resize(400, 300);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_form->tool_box()->minimumWidth(), 0);
    }

    void live_view()
    {
        make_form(false);
        // The window length used by the ticks. The start of live view does not use it yet: the
        // first window is 60 seconds long.
        m_on->store->m_settings_logger.m_live_view_secs = 30;
        const qint64 t0 = noon(2024, 6, 12);
        m_form->button_play()->click();
        QVERIFY(m_form->button_play()->isChecked());
        QCOMPARE(m_form->plot()->graphCount(), 2);
        QCOMPARE(m_form->shown_end(), t0);
        QCOMPARE(m_form->shown_start(), t0 - 60);
        QCOMPARE(m_form->plot()->yAxis->range().upper, 1.1);
        QVERIFY(m_form->plot()->legend->visible());

        // Telegrams of the view's addresses add points at the last tick.
        m_on->fake->send_message(13, tt::Fake_Controller::telegram(1, 1, 1, QByteArray::fromHex("41a00000"), 2, 9));
        // 3/2/1 is not in the current view "Klima", so it must add no point. It is sent between
        // the other two, so the wait for the last telegram also covers it.
        m_on->fake->send_message(13, tt::Fake_Controller::telegram(3, 2, 1, QByteArray::fromHex("3f800000"), 2, 9));
        m_on->fake->send_message(13, tt::Fake_Controller::telegram(1, 1, 2, QByteArray::fromHex("42480000"), 2, 9));
        QVERIFY(m_on->until([&] { return m_form->live_graph(1)->data()->size() == 1; }));
        QCOMPARE(m_form->live_graph(0)->data()->size(), 1);
        QCOMPARE(m_form->live_graph(0)->data()->at(0)->value, 20.0);
        // The point gets the time of the last tick, not a time of its own. No tick has run since
        // the start, so this is t0.
        QCOMPARE(m_form->live_graph(0)->data()->at(0)->key, double(t0));
        QCOMPARE(m_form->highest(), 50.0);
        // A tenth of the lowest value (0) above the highest.
        QCOMPARE(m_form->plot()->yAxis->range().upper, 50.0);

        // The 1000-ms tick moves the window and drops what left it.
        lt::set_clock_secs(t0 + 20);
        // The form sees ticks of several periods and moves the window only on the one of 1000 ms.
        // The clock is already 20 seconds ahead, yet the end stays at t0.
        m_form->tick(500);
        QCOMPARE(m_form->shown_end(), t0);
        m_form->tick(1000);
        QCOMPARE(m_form->shown_end(), t0 + 20);
        // From the first tick on the 30 seconds of the settings apply: t0 + 20 - 30 = t0 - 10.
        QCOMPARE(m_form->shown_start(), t0 - 10);
        QCOMPARE(m_form->plot()->xAxis->range().lower, double(t0 - 10));
        // No controller is involved here, so the test does both steps itself: first the address
        // tree takes the value, then the form is told.
        apply_tgm_to_addr_tree(m_on->store->m_addr_tree, telegram(k_a1, 21));
        m_form->on_telegram(telegram(k_a1, 21));
        QCOMPARE(m_form->live_graph(0)->data()->size(), 2);
        lt::set_clock_secs(t0 + 35);
        m_form->tick(1000);
        // The window now starts at t0 + 35 - 30 = t0 + 5. The point at t0 drops out and the one at
        // t0 + 20 stays; the second graph had only a point at t0 and is empty.
        QCOMPARE(m_form->live_graph(0)->data()->size(), 1);
        QCOMPARE(m_form->live_graph(0)->data()->at(0)->key, double(t0 + 20));
        QCOMPARE(m_form->live_graph(1)->data()->size(), 0);

        // A download ending in live view is drawn; the toggle stays on and
        // the next tick moves the drawing to the live window.
        std::vector<ZT_Log_Record> list;
        // Ten records, ten seconds apart, from t0 - 60 to t0 + 30, with the values 0 to 9.
        for (int i = 0; i < 10; ++i)
            list.push_back(lt::record(k_a1, i, uint32_t(t0 - 60 + i * 10)));
        m_on->fake->send_message(559);
        m_on->fake->send_message(560, lt::records_bytes(list));
        m_on->fake->send_message(561);
        QVERIFY(m_on->until([&] { return m_form->status_text() == QStringLiteral("0.01k Records"); }));
        QVERIFY(m_form->button_play()->isChecked());
        // The downloaded records replace the points collected live; they are not added to them.
        QCOMPARE(m_form->live_graph(0)->data()->size(), 10);
        QCOMPARE(m_form->shown_start(), t0 - 60);
        m_form->tick(1000);
        QCOMPARE(m_form->shown_start(), t0 + 5);
        QCOMPARE(m_form->live_graph(0)->data()->size(), 3); // t0 + 10, 20, 30
        QCOMPARE(m_form->plot()->xAxis->range().lower, double(t0 + 5));

        // Off: the downloaded records are drawn again.
        m_form->button_play()->click();
        QCOMPARE(m_form->status_text(), QStringLiteral("0.01k Records"));
        // The tick had cut the graph to three points, so the records must be kept apart from the
        // graph to be drawn in full again.
        QCOMPARE(m_form->live_graph(0)->data()->size(), 10);
        // With live view off a tick must neither move the window nor drop points.
        m_form->tick(1000);
        QCOMPARE(m_form->live_graph(0)->data()->size(), 10);
    }

    void live_view_hidden_channel()
    {
        // A hidden channel gets an invisible graph that is not given the
        // channel's name; it keeps its place in the legend.
        m_on->store->m_settings_logger.get_or_add_channel(k_a2)->m_show = 0;
        // Made after the channel was hidden in the store, so the form knows of it from its first
        // build.
        make_form(false);
        m_form->button_play()->click();
        QVERIFY(m_form->button_play()->isChecked());
        QCOMPARE(m_form->plot()->graphCount(), 2);
        QVERIFY(m_form->live_graph(0)->visible());
        QVERIFY(!m_form->live_graph(1)->visible());
        QVERIFY(!m_form->live_graph(1)->name().contains(QStringLiteral("Feuchte")));
        QCOMPARE(m_form->plot()->legend->itemCount(), 2);
        QVERIFY(m_form->plot()->legend->hasItemWithPlottable(m_form->live_graph(1)));
        QVERIFY(lt::screenshot(m_form.get(), QStringLiteral("live_hidden_channel")));
    }

    void live_view_gap()
    {
        // An address without entry has no graph; the next one keeps its own.
        m_on->store->m_settings_logger.m_list_view[0].m_list_addr = {ZT_Addr(7, 7, 7), k_a2};
        make_form(false);
        m_form->button_play()->click();
        QCOMPARE(m_form->plot()->graphCount(), 1);
        // live_graph() counts by the position in the address list of the view, not by the graphs
        // in the plot. Position 0 has no graph and gives null, and position 1 belongs to the only
        // graph there is.
        QVERIFY(!m_form->live_graph(0));
        QVERIFY(m_form->live_graph(1));
        apply_tgm_to_addr_tree(m_on->store->m_addr_tree, telegram(k_a2, 42));
        m_form->on_telegram(telegram(k_a2, 42));
        QCOMPARE(m_form->live_graph(1)->data()->size(), 1);
        QCOMPARE(m_form->live_graph(1)->name(), QStringLiteral("Feuchte"));
        QCOMPARE(m_form->plot()->yAxis->range().upper, 42.0);
        // A negative lowest value would put the top below the highest: the
        // axis then ends a tenth of the span above it.
        apply_tgm_to_addr_tree(m_on->store->m_addr_tree, telegram(k_a2, -5));
        m_form->on_telegram(telegram(k_a2, -5));
        // Lowest -5, highest 42: a tenth of the lowest would put the top at 41.5, below the
        // highest. So a tenth of the span is used instead, 47 / 10 = 4.7, which gives 46.7.
        QCOMPARE(m_form->plot()->yAxis->range().lower, -5.0);
        QCOMPARE(m_form->plot()->yAxis->range().upper, 46.7);
    }

    // The expected values are offsets from the start of the window before zooming. Each edge moves
    // by the same amount, 60 seconds for a span of 100 and 120 for a span of 7200, and zooming in
    // never goes below 60 seconds.
    void zoom_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<bool>("in");
        QTest::addColumn<qint64>("start_after");
        QTest::addColumn<qint64>("end_after");
        QTest::newRow("in 100 s stops at 60 s") << qint64(100) << true << qint64(20) << qint64(80);
        QTest::newRow("in 60 s unchanged") << qint64(60) << true << qint64(0) << qint64(60);
        QTest::newRow("in 7200 s") << qint64(7200) << true << qint64(120) << qint64(7080);
        // The window shrinks to the minimum around its middle: 75 - 30 = 45 and 75 + 30 = 105.
        QTest::newRow("in 150 s") << qint64(150) << true << qint64(45) << qint64(105);
        QTest::newRow("out 100 s") << qint64(100) << false << qint64(-60) << qint64(160);
        QTest::newRow("out 7200 s") << qint64(7200) << false << qint64(-120) << qint64(7320);
    }
    void zoom()
    {
        QFETCH(qint64, span);
        QFETCH(bool, in);
        QFETCH(qint64, start_after);
        QFETCH(qint64, end_after);
        make_form(false, true, false);
        // Offline the button is disabled and click() would do nothing. So the test sets the
        // checked state and starts live view itself.
        m_form->button_play()->setChecked(true);
        const qint64 t0 = noon(2024, 6, 12);
        m_form->start_live_view(); // start = now - 60
        // Chosen so that the tick gives a window of exactly "span" seconds ending now. It starts
        // at t0 - 60 in each row, for example t0 + 7140 - 7200.
        lt::set_clock_secs(t0 + span - 60);
        m_on->store->m_settings_logger.m_live_view_secs = int(span);
        m_form->tick(1000);
        const qint64 base = m_form->shown_start();
        QCOMPARE(m_form->shown_end() - base, span);
        // An angle of 120 is one notch of a usual wheel, negative for turning towards the user.
        // Zooming in is tested with the button and zooming out with the wheel.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        if (in)
            m_form->button_zoom_plus()->click();
        else
            QCoreApplication::sendEvent(m_form->plot(), &wheel);
        QCOMPARE(m_form->shown_start() - base, start_after);
        QCOMPARE(m_form->shown_end() - base, end_after);
        QVERIFY(m_form->shown_start() < m_form->shown_end());
        QCOMPARE(m_form->plot()->xAxis->range().lower, double(m_form->shown_start()));
    }

    void tool_tip()
    {
        make_form(false, true, false);
        m_form->resize(900, 600);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->plot()->xAxis->setRange(1718000000, 1718000600);
        m_form->plot()->yAxis->setRange(0, 100);
        // The conversion to pixels depends on the layout of the axis rectangle, which is brought
        // up to date by the replot. Without it x and y could belong to an older size.
        m_form->plot()->replot();
        const int x = int(m_form->plot()->xAxis->coordToPixel(1718000300));
        const int y = int(m_form->plot()->yAxis->coordToPixel(50));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        m_form->slot_plot_showPointToolTip(&move);
        const QString first = m_form->plot()->toolTip();
        // The cast to int moves the point up by less than a pixel, so the value shown can lie
        // slightly above 50. Only its first digit is compared.
        QVERIFY2(first.startsWith(QStringLiteral("Wert: 5")), qPrintable(first));
        QVERIFY(first.contains(QStringLiteral("\n")));
        QVERIFY(first.endsWith(QStringLiteral(" - 10.6.2024")));
        QCOMPARE(m_form->last_tool_tip(), first);
        // The same text is not set again.
        m_form->plot()->setToolTip(QStringLiteral("x"));
        // The text was replaced from outside. If it is still "x" after a move to the same point,
        // the form compared with the text it remembers and did not set it again.
        m_form->slot_plot_showPointToolTip(&move);
        QCOMPARE(m_form->plot()->toolTip(), QStringLiteral("x"));
        // 40 pixels higher is another value at the same time, so the text differs and must be set.
        QMouseEvent other(QEvent::MouseMove, QPointF(x, y - 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        m_form->slot_plot_showPointToolTip(&other);
        QVERIFY(m_form->plot()->toolTip() != QStringLiteral("x"));
    }

    void value_axis_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("top");
        // A tenth of the highest value above it, where that holds every value
        // and leaves a span; else a tenth of the span (1 when flat).
        QTest::newRow("positive") << 10.0 << 20.0 << 22.0;
        QTest::newRow("flat") << 5.0 << 5.0 << 5.5;
        // A tenth of 0 adds nothing, but the top of 0 still holds every value and leaves a span of
        // 10, so it stays.
        QTest::newRow("up to zero") << -10.0 << 0.0 << 0.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 1.0;
        // A tenth of the highest would give -11, below the highest value. The span is 20, so the
        // top becomes -10 + 2 = -8.
        QTest::newRow("negative") << -30.0 << -10.0 << -8.0;
        QTest::newRow("live start") << 0.0 << 1.0 << 1.1;
    }
    void value_axis()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(double, top);
        // The static rule is checked by itself first, then setup_axes() must arrive at the same
        // top in the plot.
        QCOMPARE(CZT_Logger_Main_Form::axis_top(lowest, highest, highest), top);
        make_form(false, true, false);
        m_form->setup_axes(lowest, highest, 100, 200);
        QCOMPARE(m_form->plot()->yAxis->range().lower, lowest);
        QCOMPARE(m_form->plot()->yAxis->range().upper, top);
        QVERIFY(m_form->plot()->yAxis->range().upper > m_form->plot()->yAxis->range().lower);
        QCOMPARE(m_form->plot()->xAxis->label(), QStringLiteral("Datum"));
        QCOMPARE(m_form->plot()->yAxis->label(), QStringLiteral("Wert"));
        auto ticker = m_form->plot()->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        // The cast gives null when the axis has a ticker of another type, so this must be checked
        // before the format is read.
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("h:m\nd.M.yy"));
        QVERIFY(m_form->plot()->xAxis2->visible());
        QVERIFY(!m_form->plot()->yAxis2->tickLabels());
    }

    // The stored numbers are compared with the enum values of QCustomPlot, so a change in their
    // order would show up here.
    void graph_style_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("scatter");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("want_line");
        QTest::addColumn<int>("want_scatter");
        QTest::newRow("step left, diamond") << 2 << 7 << 80 << int(QCPGraph::lsStepLeft)
                                             << int(QCPScatterStyle::ssDiamond);
        // 5 and 15 are the highest numbers accepted for line and point style. With a fill of 0 the
        // graph must get no brush at all.
        QTest::newRow("impulse, peace") << 5 << 15 << 0 << int(QCPGraph::lsImpulse) << int(QCPScatterStyle::ssPeace);
        // 6 and 16 are the first numbers beyond the accepted ones. They are ignored, and the graph
        // keeps its defaults: a plain line without points.
        QTest::newRow("out of range kept") << 6 << 16 << 10 << int(QCPGraph::lsLine) << int(QCPScatterStyle::ssNone);
    }
    void graph_style()
    {
        QFETCH(int, line);
        QFETCH(int, scatter);
        QFETCH(int, fill);
        QFETCH(int, want_line);
        QFETCH(int, want_scatter);
        make_form(false, true, false);
        ZT_Settings_Logger_CH ch;
        ch.m_line_style = line;
        ch.m_line_scatter_style = scatter;
        ch.m_line_scatter_width = 9;
        ch.m_line_fill_tranparenz = fill;
        // Colours are stored as 0x00RRGGBB: this one is red and the next one blue. The opacity of
        // the fill is not part of the colour but comes from the separate fill value, 80 in the
        // first row.
        ch.m_line_color_fg = 0x00FF0000;
        ch.m_line_color_bg = 0x000000FF;
        ch.m_line_width = 3;
        // The plot owns the graph and deletes it, so the test must not.
        QCPGraph *g = m_form->plot()->addGraph();
        m_form->style_graph(g, ch);
        QCOMPARE(int(g->lineStyle()), want_line);
        QCOMPARE(int(g->scatterStyle().shape()), want_scatter);
        QCOMPARE(g->pen().color(), QColor(255, 0, 0));
        QCOMPARE(g->pen().width(), 3);
        QCOMPARE(g->pen().capStyle(), Qt::RoundCap);
        if (fill > 0)
            QCOMPARE(g->brush().color(), QColor(0, 0, 255, fill));
        else
            QCOMPARE(g->brush().style(), Qt::NoBrush);
    }
};

namespace {

int test_main(int argc, char **argv)
{
    // Set before the application object exists, so that no local time is worked out in another
    // zone first. It is done again in initTestCase().
    lt::use_berlin_time();
    QApplication app(argc, argv);
    // Declared after the application object and so destroyed before it, as widgets must not
    // outlive QApplication.
    Tst_Form t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace

// The moc file is included below because the class with Q_OBJECT is defined in this .cpp, and the
// generated code needs its full definition.
TARNO_TEST_MAIN_FUNCTION(test_main)
#include "tst_form.moc"

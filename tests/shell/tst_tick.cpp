/*
 * Checks how one 100 ms timer is spread over slower ticks. ZT_Tick_Fanout is driven by hand first,
 * so event n stands for n * 100 ms and no event loop is needed. The same sequence is then sent to
 * a window as timer events, and the last test waits for the window's real timer.
 */
#include <QtTest>

#include <QTimerEvent>

#include "shell/zt_tick_fanout.h"
#include "shell_test_window.h"
#include "support/test_registry.h"

// The ticks expected on timer event n (1-based), written out by hand.
static QVector<int> expected_for_event(int n)
{
    // Each divisor is the tick length over 100 ms. The order counts in the comparison, shortest
    // first: event 30 divides by 3, 5 and 10 and gives 100, 300, 500, 1000.
    QVector<int> v{100};
    if (n % 3 == 0)
        v << 300;
    if (n % 5 == 0)
        v << 500;
    if (n % 10 == 0)
        v << 1000;
    if (n % 50 == 0)
        v << 5000;
    if (n % 100 == 0)
        v << 10000;
    return v;
}

class Tst_Tick : public QObject {
    Q_OBJECT
private slots:
    void sequence_of_events_1_to_100();
    void named_events_data();
    void named_events();
    void foreign_timers_ignored();
    void window_ticks_on_its_own_timer();
    void window_timer_runs();
};

void Tst_Tick::sequence_of_events_1_to_100()
{
    ZT_Tick_Fanout f;
    f.start(7);
    QVector<int> got;
    QVector<QString> trail; // tick and poll order
    int polls = 0;
    for (int n = 1; n <= 100; ++n) {
        got.clear();
        trail.clear();
        const int polls_before = polls;
        QVERIFY(f.timer_event(
            7,
            [&](int ms) {
                got << ms;
                trail << QString::number(ms);
            },
            [&] {
                ++polls;
                trail << QStringLiteral("poll");
            }));
        QCOMPARE(got, expected_for_event(n));
        // One poll per event, however many ticks fall on it.
        QCOMPARE(polls, polls_before + 1);
        // The poll comes right after the 100 ms tick, before the longer ones.
        QCOMPARE(trail.at(1), QStringLiteral("poll"));
    }
    QCOMPARE(polls, 100);
}

void Tst_Tick::named_events_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QVector<int>>("ticks");
    QTest::newRow("1") << 1 << QVector<int>{100};
    QTest::newRow("3") << 3 << QVector<int>{100, 300};
    QTest::newRow("10") << 10 << QVector<int>{100, 500, 1000};
    QTest::newRow("30") << 30 << QVector<int>{100, 300, 500, 1000};
    QTest::newRow("50") << 50 << QVector<int>{100, 500, 1000, 5000};
    QTest::newRow("100") << 100 << QVector<int>{100, 500, 1000, 5000, 10000};
    // Past the first 100 events: 150 divides by 3 and 50, but the 10000 ms tick is not due again
    // before event 200.
    QTest::newRow("150") << 150 << QVector<int>{100, 300, 500, 1000, 5000};
}

void Tst_Tick::named_events()
{
    QFETCH(int, event);
    QFETCH(QVector<int>, ticks);
    ZT_Tick_Fanout f;
    f.start(3);
    QVector<int> got;
    // The earlier events must be played through to advance the counters; clearing got leaves the
    // ticks of the last one.
    for (int n = 1; n <= event; ++n) {
        got.clear();
        f.timer_event(3, [&](int ms) { got << ms; }, [] {});
    }
    QCOMPARE(got, ticks);
}

void Tst_Tick::foreign_timers_ignored()
{
    ZT_Tick_Fanout f;
    f.start(5);
    QVector<int> got;
    int polls = 0;
    for (int n = 1; n <= 10; ++n) {
        // Foreign events between ours change neither ticks nor counters.
        QVERIFY(!f.timer_event(6, [&](int ms) { got << ms; }, [&] { ++polls; }));
        QVERIFY(!f.timer_event(-1, [&](int ms) { got << ms; }, [&] { ++polls; }));
        QVERIFY(got.isEmpty());
        // Only the n - 1 own events of earlier rounds have polled so far.
        QCOMPARE(polls, n - 1);
        f.timer_event(5, [&](int ms) { got << ms; }, [&] { ++polls; });
        QCOMPARE(got, expected_for_event(n));
        got.clear();
    }
    // Not started: nothing matches.
    ZT_Tick_Fanout idle;
    QVERIFY(!idle.timer_event(-1, [&](int ms) { got << ms; }, [] {}));
    QVERIFY(got.isEmpty());
}

void Tst_Tick::window_ticks_on_its_own_timer()
{
    Recording_Window w;
    const int id = w.tick_timer_id();
    QVERIFY(id > 0);
    for (int n = 1; n <= 100; ++n) {
        w.ticks.clear();
        QTimerEvent foreign(id + 1000);
        // sendEvent delivers at once without running the event loop, so the window's real timer
        // cannot slip a tick in between.
        QCoreApplication::sendEvent(&w, &foreign);
        QVERIFY(w.ticks.isEmpty());
        QTimerEvent own(id);
        QCoreApplication::sendEvent(&w, &own);
        QCOMPARE(w.ticks, expected_for_event(n));
    }
}

void Tst_Tick::window_timer_runs()
{
    Recording_Window w;
    // Runs the event loop for up to 5 seconds. The event with the third 100 ms tick also brings
    // the 300 ms one, so it is there when the wait ends.
    QTRY_VERIFY_WITH_TIMEOUT(w.ticks.count(100) >= 3, 5000);
    QVERIFY(w.ticks.contains(300));
}

TARNO_TEST_MAIN(Tst_Tick)
#include "tst_tick.moc"

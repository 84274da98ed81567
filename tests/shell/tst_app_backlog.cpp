// The operator window slow to paint, as a resident's touch panel is:
// telegrams that wait while it paints are handed on before its next paint.
// A burst (the controller's answer to 33 sends every address at once) is
// worked off in a few paints, and a flood the window keeps up with leaves
// no backlog standing behind it. Counted in telegrams and paints.
#include <QtTest>

#include <QElapsedTimer>
#include <QPainter>

#include "support/fake_controller.h"
#include "support/test_registry.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {
const QByteArray k_backlog_guid = "{11111111-2222-3333-4444-555555555555}";
constexpr int k_paint_ms = 250;  // each paint of the slow part
constexpr int k_burst = 10000;   // telegrams sent at once
constexpr int k_rate = 6000;     // telegrams a second after the burst
constexpr int k_flood_ms = 3000; // how long they keep coming

// A part of the window that takes k_paint_ms to paint; every telegram
// changes it. At each of its paints it notes how many telegrams were sent
// and how many the window was handed.
class Slow_Part : public QWidget {
public:
    using QWidget::QWidget;
    int handed = 0;
    const int *sent = nullptr;
    struct Seen {
        int sent, handed;
    };
    QList<Seen> seen;

protected:
    void paintEvent(QPaintEvent *) override
    {
        seen.append({sent ? *sent : 0, handed});
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < k_paint_ms) {
        }
        QPainter(this).fillRect(rect(), QColor(handed & 0xff, 80, 80));
    }
};

class Backlog_App : public Test_App {
public:
    Slow_Part *slow = nullptr;

protected:
    void forward_telegram_to_pages(const ZT_Addr_Tgm &tgm) override
    {
        Test_App::forward_telegram_to_pages(tgm);
        if (slow) {
            ++slow->handed;
            slow->update();
        }
    }
};

QByteArray backlog_telegrams(Fake_Controller &fake, int from, int count)
{
    QByteArray stream;
    for (int i = from; i < from + count; ++i)
        stream += fake.frame(13, Fake_Controller::telegram(1, 2, 1 + i % 200, QByteArray(1, char(i))));
    return stream;
}
} // namespace

class Tst_App_Backlog : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void slow_paints_leave_no_backlog();
};

void Tst_App_Backlog::init()
{
    QVERIFY(fixture_up());
}

void Tst_App_Backlog::cleanup()
{
    fixture_down();
}

void Tst_App_Backlog::slow_paints_leave_no_backlog()
{
    QVERIFY(app_write_project(m_local.toUtf8(), k_backlog_guid, 1000, {app_route(m_fake->host_port())}));
    Backlog_App w;
    w.resize(800, 600);
    w.show();
    QVERIFY(app_log_in(*m_fake, k_backlog_guid, 1000));
    QVERIFY(m_fake->wait_for_message(33));
    m_fake->send_message(35);
    QVERIFY(m_fake->wait_for_message(1198));

    int sent = 0;
    w.slow = new Slow_Part(&w);
    w.slow->sent = &sent;
    w.slow->setGeometry(0, 0, 40, 40);
    w.slow->show();
    w.slow->raise();
    QTRY_VERIFY(!w.slow->seen.isEmpty());
    const int before = w.slow->seen.size();

    // The burst, then a flood at k_rate for k_flood_ms.
    QVERIFY(m_fake->send_raw(backlog_telegrams(*m_fake, 0, k_burst)));
    sent = k_burst;
    QElapsedTimer flood;
    flood.start();
    QTimer more;
    more.setInterval(20);
    QObject::connect(&more, &QTimer::timeout, [&] {
        const int due = k_burst + int(qMin<qint64>(flood.elapsed(), k_flood_ms) * k_rate / 1000);
        if (due > sent) {
            m_fake->send_raw(backlog_telegrams(*m_fake, sent, due - sent));
            sent = due;
        }
        if (flood.elapsed() >= k_flood_ms)
            more.stop();
    });
    more.start();
    QTRY_VERIFY_WITH_TIMEOUT(!more.isActive(), 2 * k_flood_ms);
    const int flood_paints = w.slow->seen.size();
    // the queue between receiving and showing empties
    QTRY_COMPARE_WITH_TIMEOUT(w.slow->handed, sent, 60000);
    QTRY_COMPARE(w.slow->seen.last().handed, sent); // and showed it
    QCOMPARE(w.telegrams, sent);

    // The burst was taken in a few paints, not a slice's worth a paint.
    int burst_paints = 0;
    while (before + burst_paints < w.slow->seen.size() && w.slow->seen[before + burst_paints].handed < k_burst)
        ++burst_paints;
    QStringList wrong;
    if (burst_paints > 5)
        wrong << QStringLiteral("the burst took %1 paints").arg(burst_paints);
    // In the flood's last second no paint found more waiting than came
    // in two of its paints.
    const qint64 two_paints = 2LL * k_rate * k_paint_ms / 1000;
    for (int i = before; i < flood_paints; ++i) {
        const Slow_Part::Seen &s = w.slow->seen[i];
        if (s.sent >= k_burst + k_rate * (k_flood_ms - 1000) / 1000 && s.sent - s.handed > two_paints)
            wrong << QStringLiteral("%1 of %2 waiting at a paint").arg(s.sent - s.handed).arg(s.sent);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

TARNO_TEST_MAIN(Tst_App_Backlog)

#include "tst_app_backlog.moc"

#include "gui/framework/zt_paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
int s_painting = 0;
qint64 s_all_frames = 0;

// The pacer of each paced window.
QHash<const QWidget *, ZT_Paint_Pacer *> &pacers()
{
    static QHash<const QWidget *, ZT_Paint_Pacer *> h;
    return h;
}
} // namespace

bool ZT_Paint_Pacer::painting()
{
    return s_painting > 0;
}

qint64 ZT_Paint_Pacer::all_frames()
{
    return s_all_frames;
}

ZT_Paint_Pacer::ZT_Paint_Pacer(QWidget *window)
    : QObject(window), m_window(window), m_due(new QTimer(this)), m_frame_ns(display_frame_ns()),
      m_touch_origin(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    m_due->setSingleShot(true);
    m_due->setTimerType(Qt::PreciseTimer);
    connect(m_due, &QTimer::timeout, this, &ZT_Paint_Pacer::send_held);
    window->installEventFilter(this);
    pacers().insert(window, this);
}

ZT_Paint_Pacer::~ZT_Paint_Pacer()
{
    pacers().remove(m_window);
    for (const Waiting &w : m_waiting)
        if (w.widget)
            *w.waits = false;
}

bool ZT_Paint_Pacer::update_in_turn(QWidget *w, bool *waits)
{
    if (*waits)
        return true;
    const auto &all = pacers();
    if (all.isEmpty())
        return false;
    auto it = all.constFind(w->window());
    if (it == all.constEnd())
        return false;
    ZT_Paint_Pacer *pacer = it.value();
    *waits = true;
    pacer->m_waiting.push_back({w, waits});
    if (!pacer->m_request_posted) {
        // as QWidget::update asks for a paint (one is held back meanwhile)
        pacer->m_request_posted = true;
        QCoreApplication::postEvent(pacer->m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    return true;
}

bool ZT_Paint_Pacer::update_waiting()
{
    if (m_waiting.empty())
        return false;
    struct Place {
        int y, x;
        QWidget *w;
    };
    std::vector<Place> places;
    places.reserve(m_waiting.size());
    for (const Waiting &w : m_waiting) {
        if (!w.widget)
            continue;
        *w.waits = false;
        const QPoint at = w.widget->window() == m_window ? w.widget->mapTo(m_window, QPoint()) : QPoint();
        places.push_back({at.y(), at.x(), w.widget});
    }
    m_waiting.clear();
    std::stable_sort(places.begin(), places.end(),
                     [](const Place &a, const Place &b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const Place &p : places)
        p.w->update();
    return true;
}

qint64 ZT_Paint_Pacer::display_frame_ns()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 0.0;
    return qint64(1e9 / (rate >= 1.0 && rate <= 1000.0 ? rate : 60.0));
}

bool ZT_Paint_Pacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_passing)
        return false;
    m_request_posted = false;
    if (m_held)
        return true; // the held request paints everything dirty
    const qint64 wait = wait_ns();
    if (wait <= 0) {
        paint_now();
        return true;
    }
    // The widgets stay marked dirty; the window asks again only after the
    // request it has out is handled, which paint_now does.
    m_held = true;
    hold(wait);
    return true;
}

qint64 ZT_Paint_Pacer::wait_ns() const
{
    // Paints end a frame apart: the next may start that much less the time
    // the last one took.
    const qint64 since = m_last.isValid() ? m_last.nsecsElapsed() : m_frame_ns;
    const qint64 gap = m_frame_ns - std::min(m_last_paint_ns, m_frame_ns / 2);
    qint64 wait = gap - since;
    // After a long paint, work that waits (telegrams not yet handed on) gets
    // as long before the next paint; paints then take in more at once, and
    // what piled up meanwhile is worked off instead of a little a paint.
    if (m_last_paint_ns >= m_frame_ns / 2 && m_work_waits && m_work_waits()) {
        const qint64 share = std::min(m_last_paint_ns, k_max_share_ns);
        wait = std::max(wait, m_last_paint_ns + share - since);
    }
    return wait;
}

void ZT_Paint_Pacer::hold(qint64 wait)
{
    // Beyond the frame the wait is work's share: looked at again now and
    // then, as the work may end sooner.
    const qint64 since = m_last.isValid() ? m_last.nsecsElapsed() : m_frame_ns;
    const qint64 gap = m_frame_ns - std::min(m_last_paint_ns, m_frame_ns / 2) - since;
    const qint64 step = wait > gap ? std::max(gap, std::min(wait, k_look_ns)) : wait;
    m_due->start(int((step + 999999) / 1000000));
}

void ZT_Paint_Pacer::send_held()
{
    if (!m_held)
        return;
    const qint64 wait = wait_ns();
    if (wait > 0) {
        hold(wait);
        return;
    }
    m_held = false;
    paint_now();
}

void ZT_Paint_Pacer::paint_now()
{
    if (m_touch_origin && m_last_paint_ns > m_frame_ns / 8)
        m_window->update(QRect(0, 0, 1, 1));
    m_last.start();
    ++m_frames;
    ++s_all_frames;
    if (update_waiting()) {
        // The request Qt has just posted for them is this paint (an update
        // made while it paints asks anew).
        QCoreApplication::removePostedEvents(m_window, QEvent::UpdateRequest);
        m_request_posted = false;
    }
    m_passing = true;
    ++s_painting;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
    --s_painting;
    m_passing = false;
    m_last_paint_ns = m_last.nsecsElapsed();
}

#include "gui/framework/zt_paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

ZT_Paint_Pacer::ZT_Paint_Pacer(QWidget *window)
    : QObject(window), m_window(window), m_due(new QTimer(this)), m_frame_ns(display_frame_ns()),
      m_touch_origin(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    m_due->setSingleShot(true);
    m_due->setTimerType(Qt::PreciseTimer);
    connect(m_due, &QTimer::timeout, this, &ZT_Paint_Pacer::send_held);
    window->installEventFilter(this);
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
    if (m_held)
        return true; // the held request paints everything dirty
    // Paints end a frame apart: the next may start that much less the time
    // the last one took.
    const qint64 since = m_last.isValid() ? m_last.nsecsElapsed() : m_frame_ns;
    const qint64 gap = m_frame_ns - std::min(m_last_paint_ns, m_frame_ns / 2);
    if (since >= gap) {
        paint_now();
        return true;
    }
    // The widgets stay marked dirty; the window asks again only after the
    // request it has out is handled, which paint_now does.
    m_held = true;
    m_due->start(int((gap - since + 999999) / 1000000));
    return true;
}

void ZT_Paint_Pacer::send_held()
{
    if (!m_held)
        return;
    m_held = false;
    paint_now();
}

void ZT_Paint_Pacer::paint_now()
{
    if (m_touch_origin && m_last_paint_ns > m_frame_ns / 8)
        m_window->update(QRect(0, 0, 1, 1));
    m_last.start();
    ++m_frames;
    m_passing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
    m_passing = false;
    m_last_paint_ns = m_last.nsecsElapsed();
}

// Paints a window at most once per display frame: paints end a frame apart,
// an update request that comes sooner is held back and sent when the frame
// is due, and updates made meanwhile join that one paint. However many
// telegrams change the controls, the window repaints at the display rate.
// After a paint of more than half a frame, work that waits (telegrams not
// yet handed on, see set_work_waits) gets as long before the next paint:
// a window slow to paint takes more at each paint, not the same few.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QTimer;
class QWidget;

class ZT_Paint_Pacer : public QObject {
public:
    // Watches window (a top-level widget) and lives as its child.
    explicit ZT_Paint_Pacer(QWidget *window);
    ~ZT_Paint_Pacer() override;

    // The update of a widget of a paced window waits for the window's next
    // paint and is made then, with the others that waited, in the order of
    // their places in the window (top to bottom, left to right). Qt builds
    // the regions of a paint widget by widget; in that order each widget's
    // rectangle joins at the end, where in the order of arrival (telegrams
    // reach tiles all over a page) it is merged with all rectangles before
    // it, and a paint of n widgets costs n squared. False when w's window
    // has no pacer (nothing waits: update w at once). `waits` is the
    // widget's own flag, set while it waits, so that it waits once.
    static bool update_in_turn(QWidget *w, bool *waits);
    // Widgets waiting for the next paint.
    int waiting() const { return int(m_waiting.size()); }

    // The display's frame period (60 Hz when the screen does not tell).
    static qint64 display_frame_ns();
    void set_frame_ns(qint64 ns) { m_frame_ns = ns; }
    qint64 frame_ns() const { return m_frame_ns; }
    // Paints let through since construction.
    int frames() const { return m_frames; }
    // Paints let through by every pacer of the process.
    static qint64 all_frames();
    // A paint of a window let through by a pacer is running (what is drawn
    // now goes to the screen; a grab or render of a widget is none).
    static bool painting();
    // Whether work waits that a paint would hold back (telegrams received
    // and not yet handed on): after a long paint it gets its share first.
    void set_work_waits(std::function<bool()> probe) { m_work_waits = std::move(probe); }
    static constexpr qint64 k_max_share_ns = 100000000; // at most this long before the next paint

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void send_held();
    void paint_now();
    // The waiting widgets' updates, in turn; whether there were any.
    bool update_waiting();
    // How long the next paint waits (none when zero or less).
    qint64 wait_ns() const;
    void hold(qint64 wait);
    static constexpr qint64 k_look_ns = 2000000;

    QWidget *m_window;
    QTimer *m_due;
    QElapsedTimer m_last; // start of the last paint
    qint64 m_frame_ns;
    qint64 m_last_paint_ns = 0; // how long the last paint took
    bool m_held = false;
    bool m_passing = false;
    // X11 with shared memory: the server may still read what the last
    // paints handed over, so before each paint Qt compares the area to
    // paint with everything handed over since it last waited for the
    // server, rectangle by rectangle, and waits and forgets only when the
    // two overlap. Frames of many small tiles that never overlap (a flood
    // sweeping a page) let that area grow and the comparison cost grow
    // with the square of it. Each paint also takes the window's first
    // pixel: both areas then start with it, so they overlap at their first
    // rectangles and what is remembered never exceeds one frame. Only after
    // a long paint (a large frame), so that a paint of that pixel alone
    // never asks for another.
    bool m_touch_origin;
    int m_frames = 0;
    std::function<bool()> m_work_waits;
    struct Waiting {
        QPointer<QWidget> widget;
        bool *waits;
    };
    std::vector<Waiting> m_waiting;
    bool m_request_posted = false; // an update request of the pacer's own is on its way
};

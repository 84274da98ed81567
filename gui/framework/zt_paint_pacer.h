// Paints a window at most once per display frame: paints end a frame apart,
// an update request that comes sooner is held back and sent when the frame
// is due, and updates made meanwhile join that one paint. However many
// telegrams change the controls, the window repaints at the display rate.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QTimer;
class QWidget;

class ZT_Paint_Pacer : public QObject {
public:
    // Watches window (a top-level widget) and lives as its child.
    explicit ZT_Paint_Pacer(QWidget *window);

    // The display's frame period (60 Hz when the screen does not tell).
    static qint64 display_frame_ns();
    void set_frame_ns(qint64 ns) { m_frame_ns = ns; }
    qint64 frame_ns() const { return m_frame_ns; }
    // Paints let through since construction.
    int frames() const { return m_frames; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void send_held();
    void paint_now();

    QWidget *m_window;
    QTimer *m_due;
    QElapsedTimer m_last; // start of the last paint
    qint64 m_frame_ns;
    qint64 m_last_paint_ns = 0; // how long the last paint took
    bool m_held = false;
    bool m_passing = false;
    int m_frames = 0;
};

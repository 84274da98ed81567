// Hands a control's mouse events to what lies beneath it: the press picks
// the visible widget stacked below the control in its parent at that point
// (its deepest child there); the moves and the release of that press go to
// the same widget. Without one the event is left unaccepted, so it reaches
// the parent (the page).
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

class ZT_Mouse_Pass_Through {
public:
    void handle(QWidget *self, QMouseEvent *event);
    // The widget under the point among those stacked below self in its
    // parent, or null.
    static QWidget *widget_beneath(const QWidget *self, const QPoint &local);

private:
    QPointer<QWidget> m_target;
};

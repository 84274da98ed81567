/*
 * Forwards the mouse events of a covering control to a sibling widget. A press looks the receiver
 * up through widget_beneath() and keeps it in m_target; later events reuse it until the release
 * clears it.
 */
#include "gui/tiles/zt_mouse_pass_through.h"

#include <QApplication>
#include <QMouseEvent>

QWidget *ZT_Mouse_Pass_Through::widget_beneath(const QWidget *self, const QPoint &local)
{
    QWidget *parent = self->parentWidget();
    if (!parent)
        return nullptr;
    const QPoint at = self->mapTo(parent, local);
    const QObjectList &siblings = parent->children();
    const int own = siblings.indexOf(const_cast<QWidget *>(self));
    // Qt keeps children in stacking order, the topmost last, so walking down from self meets the
    // nearest widget beneath first.
    for (int i = own - 1; i >= 0; --i) {
        auto *w = qobject_cast<QWidget *>(siblings[i]);
        if (!w || !w->isVisible() || w->isWindow() || !w->geometry().contains(at)
            || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        QWidget *deepest = w->childAt(w->mapFrom(parent, at));
        return deepest ? deepest : w;
    }
    return nullptr;
}

void ZT_Mouse_Pass_Through::handle(QWidget *self, QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_target = widget_beneath(self, event->pos());
    // This copy survives the clearing below, so the release still reaches the widget that got the
    // press.
    QPointer<QWidget> target = m_target;
    if (event->type() == QEvent::MouseButtonRelease)
        m_target = nullptr;
    if (!target) {
        event->ignore();
        return;
    }
    const QPoint global = self->mapToGlobal(event->pos());
    QMouseEvent copy(event->type(), target->mapFromGlobal(global), event->windowPos(), event->screenPos(),
                     event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(target, &copy);
    event->accept();
}

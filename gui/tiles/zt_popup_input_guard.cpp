/*
 * Watches the mouse events of the whole application and tracks one press from its first receiver
 * to the last release. eventFilter() notes which popup holds the receiver; when popup_hidden()
 * names that same popup, the state turns to Swallowed and the filter eats the rest.
 */
#include "gui/tiles/zt_popup_input_guard.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "gui/tiles/zt_gui_control_popup_base.h"

namespace {
// The nearest shown popup that holds w, or null.
CZT_Gui_Control_Popup_Base *popup_holding(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (auto *popup = qobject_cast<CZT_Gui_Control_Popup_Base *>(p))
            if (popup->isVisible())
                return popup;
    return nullptr;
}
} // namespace

ZT_Popup_Input_Guard *ZT_Popup_Input_Guard::instance()
{
    // The guard dies with its parent, the application; the QPointer then reads null instead of
    // dangling.
    static QPointer<ZT_Popup_Input_Guard> guard;
    if (!guard && QCoreApplication::instance()) {
        guard = new ZT_Popup_Input_Guard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return guard;
}

void ZT_Popup_Input_Guard::popup_hidden(CZT_Gui_Control_Popup_Base *popup)
{
    if (m_press == Press::Passed && m_press_popup == popup)
        m_press = Press::Swallowed;
}

bool ZT_Popup_Input_Guard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseMove)
        return false;
    // An application filter also sees events for QWindow objects, for which the cast below would
    // be wrong.
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    auto *me = static_cast<QMouseEvent *>(event);
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        // A press handed on to the parents of its first receiver keeps the
        // first decision; any other press starts anew (a lost release ends
        // nothing for good).
        const bool handed_on =
            m_press != Press::None && m_press_target && w != m_press_target && w->isAncestorOf(m_press_target);
        if (!handed_on) {
            m_press = Press::Passed;
            m_press_popup = popup_holding(w);
            m_press_target = w;
        }
        return m_press == Press::Swallowed;
    }
    if (m_press == Press::None)
        return false;
    // Read before the reset, so the last release is still swallowed itself.
    const bool swallow = m_press == Press::Swallowed;
    // buttons() holds what is still pressed: with left and right down, letting go of one keeps the
    // decision until the other is up.
    if (t == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton) {
        m_press = Press::None;
        m_press_popup = nullptr;
        m_press_target = nullptr;
    }
    return swallow;
}

#include "gui/tiles/zt_popup_input_guard.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "gui/tiles/zt_gui_control_popup_base.h"

namespace {
bool holds(const QWidget *outer, const QWidget *w)
{
    return outer && w && (outer == w || outer->isAncestorOf(w));
}
} // namespace

ZT_Popup_Input_Guard *ZT_Popup_Input_Guard::instance()
{
    static QPointer<ZT_Popup_Input_Guard> guard;
    if (!guard && QCoreApplication::instance()) {
        guard = new ZT_Popup_Input_Guard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return guard;
}

void ZT_Popup_Input_Guard::popup_shown(CZT_Gui_Control_Popup_Base *popup, QWidget *scope)
{
    popup_hidden(popup);
    m_shown.append({popup, scope ? scope : popup->parentWidget()});
}

void ZT_Popup_Input_Guard::popup_hidden(CZT_Gui_Control_Popup_Base *popup)
{
    for (int i = m_shown.size() - 1; i >= 0; --i)
        if (!m_shown[i].popup || m_shown[i].popup == popup)
            m_shown.removeAt(i);
    if (m_press == Press::Passed && m_press_popup == popup)
        m_press = Press::Swallowed;
}

CZT_Gui_Control_Popup_Base *ZT_Popup_Input_Guard::top_over(QWidget *widget) const
{
    for (int i = m_shown.size() - 1; i >= 0; --i) {
        const Entry &e = m_shown[i];
        if (e.popup && e.popup->isVisible() && holds(e.scope, widget))
            return e.popup;
    }
    return nullptr;
}

bool ZT_Popup_Input_Guard::passes(QWidget *w, CZT_Gui_Control_Popup_Base **inside) const
{
    bool covered = false;
    *inside = nullptr;
    for (int i = m_shown.size() - 1; i >= 0; --i) {
        const Entry &e = m_shown[i];
        if (!e.popup || !e.popup->isVisible() || !holds(e.scope, w))
            continue;
        covered = true;
        if (holds(e.popup, w)) {
            *inside = e.popup;
            return true;
        }
    }
    return !covered;
}

bool ZT_Popup_Input_Guard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseMove && t != QEvent::Gesture)
        return false;
    if (!watched->isWidgetType() || (m_shown.isEmpty() && m_press == Press::None))
        return false;
    auto *w = static_cast<QWidget *>(watched);
    CZT_Gui_Control_Popup_Base *inside = nullptr;
    // Swipes and pinches of the page while a popup is over it.
    if (t == QEvent::Gesture)
        return !passes(w, &inside);
    auto *me = static_cast<QMouseEvent *>(event);
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        // Inside one of the scope's shown popups, or outside every scope.
        const bool pass = passes(w, &inside);
        // A press handed on to the parents of its first receiver keeps the
        // first decision; any other press starts anew (a lost release ends
        // nothing for good).
        const bool handed_on =
            m_press != Press::None && m_press_target && w != m_press_target && w->isAncestorOf(m_press_target);
        if (!handed_on) {
            m_press = pass ? Press::Passed : Press::Swallowed;
            m_press_popup = inside;
            m_press_target = w;
        }
        return !pass || m_press == Press::Swallowed;
    }
    const bool swallow = m_press == Press::Swallowed;
    if (t == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton) {
        m_press = Press::None;
        m_press_popup = nullptr;
        m_press_target = nullptr;
    }
    return swallow;
}

/*
 * Holds an action back until the keypad reports a matching entry. open() stores the action and
 * shows the keypad, and slot_keyboard_ok() compares the input with m_pin before it runs what was
 * stored.
 */
#include "gui/tiles/zt_pin_gate.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"

ZT_Pin_Gate::ZT_Pin_Gate(CZT_Gui_Control *owner) : QObject(owner), m_owner(owner) {}

void ZT_Pin_Gate::set_colors(const QColor &frame, const QColor &background, const QColor &text)
{
    m_frame = frame;
    m_background = background;
    m_text = text;
}

void ZT_Pin_Gate::open(std::function<void()> action)
{
    if (m_pin.isEmpty()) {
        m_action = nullptr;
        if (action)
            action();
        return;
    }
    m_action = std::move(action);
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_Pin(m_owner);
        connect(m_keypad.data(), SIGNAL(signal_ok()), this, SLOT(slot_keyboard_ok()));
    }
    if (m_frame.isValid())
        m_keypad->m_color_frame = m_frame;
    if (m_background.isValid())
        m_keypad->m_color_bg = m_background;
    if (m_text.isValid())
        m_keypad->m_color_text = m_text;
    // Handed over on each opening, since the keypad is reused and the PIN may have changed.
    m_keypad->m_str_pin = m_pin;
    m_keypad->show_keyboard();
}

void ZT_Pin_Gate::slot_keyboard_ok()
{
    if (!m_keypad || m_pin.isEmpty() || m_keypad->m_str_input != m_pin)
        return;
    m_keypad->show_popup(false, m_keypad->size_fraction(), m_keypad->square());
    // A copy, because the action may call open() and so replace m_action while it is running.
    std::function<void()> action = m_action;
    if (action)
        action();
}

// The PIN gate in front of a tile's menu: without a PIN the action runs at
// once; with one the PIN keypad opens (made once, owned as a popup of the
// tile) and the action runs only when the entry equals the PIN. There is no
// fallback PIN: an empty PIN means "no PIN".
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class CZT_Gui_Control;
class CZT_Gui_Control_Popup_Keyboard_Pin;

class ZT_Pin_Gate : public QObject {
    Q_OBJECT
public:
    explicit ZT_Pin_Gate(CZT_Gui_Control *owner);

    void set_pin(const QString &pin) { m_pin = pin; }
    bool has_pin() const { return !m_pin.isEmpty(); }
    // Colours of the keypad (frame, background, text).
    void set_colors(const QColor &frame, const QColor &background, const QColor &text);
    // Runs the action now (no PIN) or shows the keypad in front of it.
    void open(std::function<void()> action);
    // The keypad, null before the first PIN entry.
    CZT_Gui_Control_Popup_Keyboard_Pin *keypad() const { return m_keypad; }

public slots:
    // The keypad's OK: checks the entry once more and runs the action.
    void slot_keyboard_ok();

private:
    CZT_Gui_Control *m_owner;
    QPointer<CZT_Gui_Control_Popup_Keyboard_Pin> m_keypad;
    QString m_pin;
    QColor m_frame, m_background, m_text;
    std::function<void()> m_action;
};

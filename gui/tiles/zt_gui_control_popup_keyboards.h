// The text, weekday, clock and PIN keyboards.
//
// Day flags pass in and out as seven bools, Sunday first (index 0 Sunday,
// 1 Monday ... 6 Saturday); the keys are laid out Monday first.
#pragma once

#include <QRect>

#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_tick_countdown.h"

class QLineEdit;

// Free text in a line edit over key 0; OK, Return and cancel all hand the
// text over in m_str_input, only the signal differs.
class CZT_Gui_Control_Popup_Keyboard_LineEdit : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key { Key_Edit = 0, Key_Ok = 1, Key_Cancel = 2, Key_Count = 3 };

    explicit CZT_Gui_Control_Popup_Keyboard_LineEdit(CZT_Gui_Control *owner);

    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    QLineEdit *m_line_edit = nullptr;

public slots:
    void slot_returnPressed();

protected:
    void paint_keys(QPainter &p) override;
    void showEvent(QShowEvent *event) override;
};

// Text keyboard for the owner, answering the receiver's slots
// slot_Keyboard_LineEdit_Ok() and slot_Keyboard_LineEdit_Cancel(); it
// deletes itself once hidden.
CZT_Gui_Control_Popup_Keyboard_LineEdit *show_keyboard_line_edit(const QString &title, const QString &entry,
                                                                 const QString &tag, CZT_Gui_Control *owner,
                                                                 QObject *receiver);

// Seven day toggles and OK.
class CZT_Gui_Control_Popup_Keyboard_Weekdays : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key { Key_Ok = 7, Key_Count = 8 };

    explicit CZT_Gui_Control_Popup_Keyboard_Weekdays(CZT_Gui_Control *owner);

    void set_weekdays(const bool days[7]);
    void get_weekdays(bool days[7]) const;

    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    bool m_sel_days[7] = {false, false, false, false, false, false, false};

protected:
    void paint_keys(QPainter &p) override;
};

// Day toggles, hour and minute. A held key acts at once, again on the 10th
// tick of 100 ms and then on every tick (a day key toggles), until any
// release (on a key or not), OK or hiding ends it.
class CZT_Gui_Control_Popup_Keyboard_Clock : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key {
        Key_Hour_Minus = 7,
        Key_Hour = 8,
        Key_Hour_Plus = 9,
        Key_Minute_Minus = 10,
        Key_Minute = 11,
        Key_Minute_Plus = 12,
        Key_Ok = 13,
        Key_Count = 14
    };
    // Ticks until the first repeat, then between repeats.
    static constexpr int k_repeat_delay_ticks = 10;
    static constexpr int k_repeat_period_ticks = 1;

    explicit CZT_Gui_Control_Popup_Keyboard_Clock(CZT_Gui_Control *owner);

    void set_value(const bool days[7], int hour, int minute);
    void get_value(bool days[7], int &hour, int &minute) const;
    // One action of a key (no repeat handling).
    void apply_key(int index);

    void show_keyboard() override;
    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return (m_held_key >= 0 && m_repeat.running()) || CZT_Gui_Control_Popup_Keyboard_Base::needs_tick();
    }
    void layout_frame(QSize size) override;
    void key_pressed(int index) override;
    void key_released(int index) override;

    bool m_sel_days[7] = {false, false, false, false, false, false, false};
    int m_sel_hour = 0;
    int m_sel_minute = 0;
    int m_held_key = -1;
    ZT_Tick_Countdown m_repeat;

protected:
    void paint_keys(QPainter &p) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void end_repeat();
};

// Four-digit PIN pad: the entry is compared with m_str_pin as soon as four
// digits are typed, so an expected PIN of another length (or none) never
// matches. A wrong entry locks the digit keys for k_lockout_ticks ticks of
// 100 ms (cancel still works).
class CZT_Gui_Control_Popup_Keyboard_Pin : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key { Key_Display = 0, Key_Backspace = 1, Key_Clear = 2, Key_0 = 12, Key_Cancel = 13, Key_Count = 14 };
    static constexpr int k_lockout_ticks = 30;
    // Entry length at which the entry is compared.
    static constexpr int k_pin_length = 4;

    explicit CZT_Gui_Control_Popup_Keyboard_Pin(CZT_Gui_Control *owner);

    void show_keyboard() override;
    void on_tick(int ms) override;
    bool needs_tick() const override { return m_lockout.running() || CZT_Gui_Control_Popup_Keyboard_Base::needs_tick(); }
    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    QString m_str_pin;
    bool m_pin_error = false;
    QRect m_rect_error;
    QRect m_rect_digits[4];
    ZT_Tick_Countdown m_lockout;

public slots:
    void slot_clr_error();

protected:
    void paint_keys(QPainter &p) override;
};

// In-page message boxes, titled "tarnovalis".
//
// A box is made for one answer by show_msgbox_ok / show_msgbox_yes_no(_styled)
// and deletes itself (deferred) once it has answered or timed out. Closed by
// the cross or title bar, or hidden with its owner, it only hides and stays
// until its timeout or until its owner deletes its popups. It answers with
// signal_button(b): 0 the text area, 1 "Ok" or yes, 2 no.
#pragma once

#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_Popup_MsgBox_Ok : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key { Key_Text = 0, Key_Ok = 1, Key_Count = 2 };

    explicit CZT_Gui_Control_Popup_MsgBox_Ok(CZT_Gui_Control *owner);

    void show_keyboard() override;
    void on_tick(int ms) override;
    bool needs_tick() const override { return m_timeout.running() || CZT_Gui_Control_Popup_Keyboard_Base::needs_tick(); }
    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    QString m_str_text;
    // Time after which the box closes itself, counted on the owner's 100 ms
    // ticks (rounded up to whole ticks); 0 = none, and then "Ok" is drawn.
    int m_timeout_ms = 0;
    ZT_Tick_Countdown m_timeout;

signals:
    void signal_button(int b);

public slots:
    void slot_hide();

protected:
    void paint_keys(QPainter &p) override;
};

class CZT_Gui_Control_Popup_MsgBox_YesNo : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key { Key_Text = 0, Key_Yes = 1, Key_No = 2, Key_Count = 3 };

    explicit CZT_Gui_Control_Popup_MsgBox_YesNo(CZT_Gui_Control *owner);
    ~CZT_Gui_Control_Popup_MsgBox_YesNo() override;

    void show_keyboard() override;
    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    QString m_str_text;
    QString m_str_yes;
    QString m_str_no;

    // The box whose answer is being delivered (receivers read its m_str_tag
    // in slot_MsgBox_YesNo), else the last one shown; null when it is gone.
    static CZT_Gui_Control_Popup_MsgBox_YesNo *current;

signals:
    void signal_button(int b);

protected:
    void paint_keys(QPainter &p) override;
};

CZT_Gui_Control_Popup_MsgBox_Ok *show_msgbox_ok(const QString &text, CZT_Gui_Control *owner, int timeout_ms);
// The receiver's slot slot_MsgBox_YesNo(int) gets the answer (1 yes).
CZT_Gui_Control_Popup_MsgBox_YesNo *show_msgbox_yes_no(const QString &text, CZT_Gui_Control *owner,
                                                       QObject *receiver, const QString &tag);
CZT_Gui_Control_Popup_MsgBox_YesNo *show_msgbox_yes_no_styled(const QString &text, CZT_Gui_Control *owner,
                                                              QObject *receiver, const QColor &frame,
                                                              const QColor &background, const QColor &text_color,
                                                              const QString &tag);

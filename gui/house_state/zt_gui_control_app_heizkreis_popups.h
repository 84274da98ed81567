// The heating-circuit tile's popups, both on a 4 x 7 grid.
//
// Operating-mode popup: the set-point of the current mode (minus, plus,
// keypad; modes 1-4 only, Frost only when "Soll Frost änderbar", always
// within minimum and maximum), the four mode buttons writing port 0,
// Hand/Auto (602 at once), the gear to the time programmes and OK.
//
// Time-programme popup: four programmes of seven switching times, each
// edited on the clock keyboard; OK writes them (602), the close box drops
// the edits.
//
// Each popup shows a working copy of the tile's settings record, which
// follows every 601 while unedited. OK hides the popup and commits the copy
// into the tile's record, also offline, then writes it and says why when
// nothing went out. Nothing is edited or written before the settings have
// been received: the popups say so instead.
#pragma once

#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_Popup_Keyboard_10;
class CZT_Gui_Control_Popup_Keyboard_Clock;

class CZT_Gui_Control_App_Heizkreis_Popup_Betr : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Heizkreis_Popup_Betr(CZT_Gui_Control_App_Heizkreis *owner);

    CZT_Gui_Control_App_Heizkreis *tile() const;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;
    void accept_popup() override;
    void close_popup() override;

    // The set-point minus, plus and the keypad act on; null for modes
    // outside 1..4, Frost while not changeable, or an unlinked port.
    double *acted_setpoint() const;
    // Hand (1) or Auto (0); false (nothing sent) while not received.
    bool set_hand_auto(int value);
    // The copy takes the tile's record again (after the other popup's OK).
    void refresh_copy();
    const CTRL_Settings_Heizkreis &shown_settings() const { return m_copy.view(); }
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    QRectF m_rect_setpoint_label, m_rect_minus, m_rect_plus, m_rect_value, m_rect_mode_label, m_rect_mode[4],
        m_rect_hand, m_rect_auto, m_rect_gear;
    QRect m_rect_ok;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override { (void)event; }
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void step_setpoint(double delta);

    ZT_Settings_Working_Copy<CTRL_Settings_Heizkreis> m_copy;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

class CZT_Gui_Control_App_Heizkreis_Popup_Uhr : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Heizkreis_Popup_Uhr(CZT_Gui_Control_App_Heizkreis *owner);

    CZT_Gui_Control_App_Heizkreis *tile() const;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;
    void accept_popup() override;
    void close_popup() override;

    // Opens the clock keyboard on switching time i of the selected
    // programme; false (the notice instead) while not received.
    bool edit_switching_time(int i);
    void refresh_copy();
    const CTRL_Settings_Heizkreis &shown_settings() const { return m_copy.view(); }
    CZT_Gui_Control_Popup_Keyboard_Clock *keyboard() const { return m_keyboard; }

    int m_program = 0;
    QRectF m_rect_mode_label, m_rect_tab[4], m_rect_time_label, m_rect_time[CTRL_Settings_Heizkreis::TIMES];
    QRect m_rect_ok;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override { (void)event; }
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ZT_Settings_Working_Copy<CTRL_Settings_Heizkreis> m_copy;
    QPointer<CZT_Gui_Control_Popup_Keyboard_Clock> m_keyboard;
};

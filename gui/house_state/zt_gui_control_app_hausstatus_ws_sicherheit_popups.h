// The weather-station safety tile's popups: the menu (three buttons), the
// settings popup (automatic, manual alarm, wind and rain safety with their
// thresholds on the keypad, process-wide defaults) and the per-house-state
// popup (the brush grid).
//
// All three edit the tile's record itself. The settings popup writes 602
// at each change and at OK; before the record has been received every
// change is refused with a notice, and the popup shows the loading notice
// while the controller is asked. The per-house-state popup's OK writes;
// its close box keeps the edits for the tile's next write. OK hides either
// popup and says why when nothing went out.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit;

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu(CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile() const;

    QRect m_rect_safety;
    QRect m_rect_automatic;
    QRect m_rect_quit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    // The laid-out elements, one row each of the layout table.
    enum Element {
        E_Separator_1,
        E_Separator_2,
        E_Symbol,
        E_Save,
        E_Save_Icon,
        E_Save_Caption,
        E_Load,
        E_Load_Icon,
        E_Load_Caption,
        E_Wind_Check,
        E_Wind_Label,
        E_Wind_Limit,
        E_Wind_Current,
        E_Wind_Icon,
        E_On_Icon,
        E_On_Text,
        E_On_Value,
        E_Off_Icon,
        E_Off_Text,
        E_Off_Value,
        E_Wind_Delay_Icon,
        E_Wind_Delay_Text,
        E_Wind_Delay_Value,
        E_Rain_Check,
        E_Rain_Label,
        E_Rain_Limit,
        E_Rain_Current,
        E_Rain_Icon,
        E_Rain_Delay_Icon,
        E_Rain_Delay_Text,
        E_Rain_Delay_Value,
        E_Alarm_On,
        E_Alarm_Off,
        E_Ok,
        E_Count
    };

    // A keypad field: its row of icon, text and value button.
    struct Value_Row {
        Element icon, text, value;
        const char *caption; // translated in the popup's context
        const char *icon_name;
        int CTRL_Settings_Hausstatus_WS_Sicherheit::*field;
        const char *key; // the keypad's tag
        const char *unit; // "%1 km/h" or "%1 Sek"
        bool wind;        // shown with the wind safety, else with the rain safety
    };
    static constexpr int k_value_rows = 4;
    static const Value_Row *value_rows();

    explicit CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen(CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile() const;

    QRectF rect_of(Element e) const { return m_rect[e]; }
    // The element is drawn now (and takes presses).
    bool shown(Element e) const;
    // The controller is being asked (connected, not received).
    bool loading() const;
    void open_keyboard(int value, const QString &key);

    QRectF m_rect[E_Count];
    QPoint m_press;
    bool m_pressed = false;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The tile's record for a change; null (with the notice) while it has
    // not been received.
    CTRL_Settings_Hausstatus_WS_Sicherheit *edit();
    void paint_button(QPainter &p, Element e, const QString &text, bool active);
};

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus
    : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const CTRL_Settings_Hausstatus_WS_Sicherheit &shown() const { return m_copy.view(); }
    // The value text in raster row 3 in both orientations.
    void layout_frame(QSize size) override;
    // A clock-row tap acts on the cell's upper area only.
    void on_cell_tapped(int row, int column, int sub_cell) override;

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_WS_Sicherheit> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};

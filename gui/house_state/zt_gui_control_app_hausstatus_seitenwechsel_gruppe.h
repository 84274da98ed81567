// Group page switch tile (type 1517): a page switch that shows how many
// lights of its target page are on and how many blinds are down, as bars
// and (vertical view) as text, with the value of address 0 in °C. A tap
// shows the target page; a hold (horizontal view) or a tap on the bars
// (vertical view) opens the group popup, which switches all lights of the
// target page and moves all its blinds. With a PIN both ask for it first.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup;
class ZT_Pin_Gate;

// What the tile counts on its target page.
struct ZT_Group_Page_Counts {
    int lights_total = 0;
    int lights_on = 0;
    int lights_off = 0;
    int blinds_total = 0;
    int blinds_down = 0;
    int blinds_up = 0;
};

class CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1517;
    enum Display { Lights_Blinds = 0, Lights_Only = 1, Blinds_Only = 2 };
    enum Blind_Move { Blinds_Up = 0, Blinds_Down = 1, Blinds_Stop = 2 };

    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe(CZT_Gui_Control_Container *container,
                                                        const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override
    {
        (void)entry;
        (void)index;
        (void)value;
    }
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Hausstatus_Base::tick_running(); }
    // Repaints every 51 ticks while shown.
    bool needs_tick() const override { return isVisible() || tick_running(); }
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    QString update_tooltip() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-seitenwechsel-gruppe.html"); }

    void update_layout(int w, int h);
    QString own_page_guid() const;
    // The first page of the window with the target GUID, or null.
    CZT_Gui_Control_Container *target_page() const;
    ZT_Group_Page_Counts count_states() const;
    // The bars (and the value) into the area; the counts are taken anew.
    void paint_summary_bars(QPainter &p, const QRectF &area);
    // The two lines of the vertical view; empty without lights and blinds.
    QString summary_text(const ZT_Group_Page_Counts &c) const;
    // The popup's commands on the target page's tiles.
    void switch_lights(bool on);
    void move_blinds(int command);
    void go_to_target();
    // The popup (made once), behind the PIN.
    void open_group_popup();
    // The popup right away.
    void show_group_popup();
    // The target menu of the page editor and its choice.
    void show_target_menu();
    void apply_target_choice(const QString &data);

    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup *group_popup() const { return m_popup; }
    ZT_Pin_Gate *pin_gate() const { return m_pin_gate; }
    int hold_ticks() const;

    QColor m_color_bg;
    QColor m_color_text;
    Border_Style m_border;
    QString m_str_pin;
    int m_view = 0;
    int m_display = 0;
    bool m_show_value = true;
    QString m_str_target;
    double m_hold_time = 1.0;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_face;
    QColor m_color_popup_line;
    QRectF m_rect_bars;
    QRectF m_rect_caption;
    QRectF m_rect_summary;
    QRectF m_rect_chevron;
    ZT_Tick_Countdown m_hold;
    int m_repaint_ticks = 0;
    ZT_Group_Page_Counts m_counts;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ZT_Pin_Gate *m_pin_gate = nullptr;
    QPointer<CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup> m_popup;
};

// The group popup: all lights on and off, all blinds up, stop and down,
// "Beenden"; the buttons follow the tile's display mode.
class CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    enum Button { Lights_On, Lights_Off, Blinds_Up, Blinds_Stop, Blinds_Down, Close, Button_Count };

    explicit CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup(
        CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override { (void)ms; }
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *tile() const;
    // The button is drawn and takes presses in the tile's display mode.
    bool is_live(Button b) const;

    QRectF m_rect_button[Button_Count];
    QPoint m_point_press;
    bool m_pressed = false;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

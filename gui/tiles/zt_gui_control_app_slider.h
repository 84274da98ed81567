// Set-point slider tile (type 113) and its popup: a value on "Wert" stepped
// with minus and plus, shown formatted; "Wert RM" brings back the value in
// force. The popup has a vertical track, its own steps, a keypad and OK.
#pragma once

#include <QPointer>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_App_Slider_Popup;
class CZT_Gui_Control_Popup_Keyboard_10;

class CZT_Gui_Control_App_Slider : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Slider(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-sollwert.html"); }

    double value_to_percent(double value) const;
    double percent_to_value(double percent) const;
    double to_bus(double value) const;
    double from_bus(double bus) const;
    // The range is empty when maximum equals minimum.
    bool range_empty() const { return m_max == m_min; }
    // Within minimum and maximum when they differ.
    double clamp(double value) const;
    // A plus step: the value plus the step, at most the maximum when the
    // range is not empty; a minus step: at least the minimum.
    double plus_step(double value, double step) const;
    double minus_step(double value, double step) const;
    // Converts the value for the bus and writes it to "Wert".
    void write_tile_value(double value);

    CZT_Gui_Control_App_Slider_Popup *popup() const { return m_popup; }
    void update_layout(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    double m_min = 0;
    double m_max = 100;
    double m_step_tile = 10;
    double m_step_popup = 10;
    QString m_format;
    double m_factor = 1;
    double m_offset = 0;
    double m_value = 0;
    QString m_str_value;
    QRect m_rect_text, m_rect_minus, m_rect_plus, m_rect_value;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void set_value_text(const ZT_Addr_Db *entry);

    QPointer<CZT_Gui_Control_App_Slider_Popup> m_popup;
};

class CZT_Gui_Control_App_Slider_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    // 300 ms ticks after a write during which feedback stays off the display.
    static const int k_hold_off_ticks = 5;

    explicit CZT_Gui_Control_App_Slider_Popup(CZT_Gui_Control_App_Slider *owner);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return m_dragging || m_countdown > 0 || CZT_Gui_Control_Popup_Base_Zt::needs_tick();
    }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    CZT_Gui_Control_App_Slider *tile() const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    QRect m_rect_value, m_rect_minus, m_rect_plus, m_rect_track, m_rect_ok;
    double m_display = 0;
    double m_last_sent = 0;
    bool m_dragging = false;
    int m_countdown = 0;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drag_to(double y);
    void step(bool plus);

    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

// Dimmer tile (type 108) and its popup: a brightness 0..100 written to
// "Wert", the actuator's brightness read on "Wert RM". The horizontal view
// steps with minus and plus and opens the popup from its bar; the compact
// view toggles 0/100 on a tap and opens the popup when held for 1 s.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Dimmer_Popup;

class CZT_Gui_Control_App_Dimmer : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum View { Horizontal = 0, Compact = 1 };
    // 100 ms ticks of a compact press until the popup opens.
    static const int k_hold_ticks = 10;

    CZT_Gui_Control_App_Dimmer(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void properties_changed() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Tile::tick_running(); }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-dimmer-wert.html"); }

    void update_layout(int w, int h);
    void open_popup();
    CZT_Gui_Control_App_Dimmer_Popup *popup() const { return m_popup; }
    // Writes the value to "Wert" (skipped while unlinked).
    void write_brightness(double value) { write_addr_value(0, value); }

    // The value bar: fills from the left in the feedback colours.
    void draw_value_bar(QPainter &p, const QRect &r, double value, int margin);
    // The tile drawn in one pass, as its face layers compose it.
    void paint_direct(QPainter &p);

    QColor m_color_bg;
    QColor m_color_font;
    QColor m_color_rm_fg;
    QColor m_color_rm_bg;
    double m_step_tile = 100;
    double m_step_popup = 10;
    int m_view = Horizontal;
    QRect m_rect_text;
    QRect m_rect_minus;
    QRect m_rect_plus;
    QRect m_rect_bar;
    double m_value = 0;
    ZT_Tick_Countdown m_hold;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Drag-scrolling the page ends a press; a move alone does not: the
    // release is tested by its position.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QByteArray face_key() const;
    void paint_horizontal(QPainter &p);
    // Below the value bar: the edge, separators, plus and minus.
    void paint_under(QPainter &p);
    // Above it: the caption.
    void paint_over(QPainter &p);
    void paint_compact(QPainter &p);

    QPointer<CZT_Gui_Control_App_Dimmer_Popup> m_popup;
    bool m_started = false;
};

class CZT_Gui_Control_App_Dimmer_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    // 300 ms ticks after a send during which feedback stays off the display.
    static const int k_hold_off_ticks = 4;

    explicit CZT_Gui_Control_App_Dimmer_Popup(CZT_Gui_Control_App_Dimmer *owner);

    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return m_countdown > 0 || m_dragging || CZT_Gui_Control_Popup_Base_Zt::needs_tick();
    }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void layout_frame(QSize size) override;

    CZT_Gui_Control_App_Dimmer *tile() const;

    QRect m_rect_value;
    QRect m_rect_slider;
    QRect m_rect_plus;
    QRect m_rect_minus;
    QRect m_rect_ok;
    QRectF m_knob;
    bool m_dragging = false;
    double m_display = 0;
    double m_last_sent = 0;
    int m_countdown = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Offline the tile follows what the popup shows.
    void follow_offline();
    void step(double delta);
};

// The dimmer tile's popups: the value popup (ring dragged or tapped, four
// presets stored by a 3 s hold, on and off, keypad) and the per-house-state
// popup (the brush grid with a live dimmer as brush).
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_Dimmer;

// Angle of a point about a centre in degrees: 0 at the top, clockwise, 0-360.
double dimmer_angle(const QPointF &point, const QPointF &centre);

// The popup keeps two numbers, m_value and m_last_sent; as long as they differ, needs_tick asks
// for further ticks, so code that sends a value must also bring m_last_sent level.
class CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    // 300 ms ticks of a preset hold until the preset is stored.
    static constexpr int k_preset_hold_ticks = 10;

    explicit CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert(CZT_Gui_Control_App_Hausstatus_Dimmer *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    // Ticks are wanted while a preset hold counts down or a value is still unsent; otherwise the
    // base class decides. Dropping the base call would stop ticks the base needs for itself.
    bool needs_tick() const override
    {
        return m_preset_countdown > 0 || m_value != m_last_sent || CZT_Gui_Control_Popup_Base_Kovr::needs_tick();
    }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    CZT_Gui_Control_App_Hausstatus_Dimmer *tile() const;
    // Computed from m_rect_ring on each call, so it follows a new layout without a field of its
    // own.
    QPointF ring_centre() const { return m_rect_ring.center(); }

    float m_ring_width = 0;
    QRectF m_rect_ring;
    QRectF m_rect_inner;
    QRectF m_rect_centre;
    QPoint m_point_press;
    QPoint m_point_drag;
    QRect m_rect_preset[4];
    QRect m_rect_on;
    QRect m_rect_off;
    double m_value = 0;
    double m_last_sent = 0;
    bool m_pinned_low = false;
    bool m_pinned_high = false;
    double m_last_angle = 0;
    int m_preset_countdown = 0;
    // Starts at -1, which is no index into m_rect_preset, so test it before using it as one.
    int m_preset_highlight = -1;
    // A QPointer turns null by itself when the keyboard is destroyed, so check it before use.
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void end_press() override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool on_ring_band(const QPoint &p) const;
    int preset_at(const QPoint &p) const;
};

class CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus(CZT_Gui_Control_App_Hausstatus_Dimmer *tile);

    // Reading and writing take separate paths through m_copy: view() serves display, edit() serves
    // changes. Code that only paints should stay on the view side.
    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    // Hands out a pointer where shown_record gives a reference, so test it for null before writing
    // through it.
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    // Points into the viewed record itself, so fetch it again after the copy changes and don't
    // store it.
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override;
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void refresh_cells() override;
    void layout_frame(QSize size) override;

    CZT_Gui_Control_App_Hausstatus_Dimmer *dimmer() const;
    // Gives the same record as shown_record, but with the dimmer type, so dimmer fields need no
    // cast.
    const CTRL_Settings_Hausstatus_Dimmer &shown() const { return m_copy.view(); }

    bool m_has_value_address = false;
    QRectF m_rect_ring;
    QRectF m_rect_dashes;
    QRectF m_rect_plus;
    QRectF m_rect_minus;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard_value;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Dimmer> m_copy;

public slots:
    void slot_keyboard_ok_value();

protected:
    void showEvent(QShowEvent *event) override;
    void paint_strip(QPainter &p) override;
    bool press_strip(const QPoint &pt) override;
};

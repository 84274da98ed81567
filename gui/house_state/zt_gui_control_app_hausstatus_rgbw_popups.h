// Popups of the house-state RGBW tile (1525).
//
// Colour selection: the RGBW colour selection (zt_gui_control_popup_rgbw_
// colour.h) with six presets, slots 0-5 of the tile's record: a tap recalls
// one (colour, white, saturation), a hold of 2 s stores the light's colour
// into it (preset 5 always stores "off") and writes the record (602). Until
// the record has been received the presets are inert and, while the
// controller is asked, show the loading notice, so defaults never
// overwrite the block.
//
// Per-house-state colours: the settings grid edited with the colour of the
// light when the popup opened, or a preset chosen in it. With the assign
// box on, a tap on a state cell sets it (mode 1) and its slot 6 + 4 r + c,
// on a clock cell its timer (in use) and slot 18 + j; off, it clears the
// cell or the timer. The popup edits the tile's record itself: OK writes it
// (602), the close box keeps the edits unsent.
#pragma once

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_gui_control_popup_rgbw_colour.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "settings_records/ctrl_settings_rgbw.h"

class CZT_Gui_Control_App_Hausstatus_RGBW;

class CZT_RGBW_Popup_Sel_Color : public CZT_RGBW_Popup_Colour_Core {
    Q_OBJECT
public:
    static constexpr int k_presets = 6;
    static constexpr int k_store_ticks = 20; // 2 s
    static constexpr int k_off_preset = 5;

    explicit CZT_RGBW_Popup_Sel_Color(CZT_Gui_Control_App_Hausstatus_RGBW *tile);

    CZT_Gui_Control_App_Hausstatus_RGBW *tile() const;
    // The record has been received: the presets act.
    bool presets_ready() const;
    bool loading() const;
    void store_preset(int preset);
    void recall_preset(int preset);

    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return (m_pressed_preset >= 0 && m_hold_count < k_store_ticks) || CZT_RGBW_Popup_Colour_Core::needs_tick();
    }

    int m_hold_count = 0;
    int m_pressed_preset = -1;
    int m_stored_mark = -1;

protected:
    void showEvent(QShowEvent *event) override;
    void layout_presets() override;
    QFont text_font() const override;
    void paint_presets(QPainter &p, const QFont &font) override;
    void press_preset(const QPoint &pt) override;
    void release_preset(const QPoint &pt) override;
    void release_end() override;

private:
    int preset_at(const QPoint &pt) const;
};

class CZT_RGBW_Popup_Einstellen_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_RGBW_Popup_Einstellen_Hausstatus(CZT_Gui_Control_App_Hausstatus_RGBW *tile);

    CZT_Gui_Control_App_Hausstatus_RGBW *rgbw_tile() const;

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override
    {
        CTRL_Settings_Hausstatus_RGBW *r = m_copy.edit();
        return r ? &r->m_only_on_change : nullptr;
    }

    // Assign on: mode 1 (timer in use) and the colour into the cell's slot;
    // off: 0.
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void refresh_cells() override;
    void layout_frame(QSize size) override;

    // Slot n of the shown record as a colour (bytes).
    QColor slot_colour(int slot) const;

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_RGBW> m_copy;
    QColor m_colour;     // what a tap assigns
    double m_white = 0;  // percent
    double m_orange = 0; // the fifth value of the colour text
    QRectF m_rect_ring;
    QRectF m_rect_presets;
    QRectF m_rect_preset[6];

protected:
    void showEvent(QShowEvent *event) override;
    void paint_strip(QPainter &p) override;
    QColor change_label_colour() const override { return m_brush_on ? QColor(Qt::darkGray) : QColor(Qt::black); }
    bool press_strip(const QPoint &pt) override;
};

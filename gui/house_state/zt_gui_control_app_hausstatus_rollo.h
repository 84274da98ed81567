// House-state blind tile (type 1501), linked to a block of type 920
// "Hausstatus Rollo": the height bar and, with a slat address, the slat box.
// A tap on the bar opens the value popup, in settings mode 1 a tap on a
// linked tile the per-state popup. Addresses 0 "Langzeit",
// 1 "Kurzzeit", 2 "Höhe Wert", 3 "Lamelle Wert", 4 "Höhe Wert RM",
// 5 "Lamelle Wert RM" are the block's outputs.
#pragma once

#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_blind_scene.h"

class CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert;
class CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Rollo : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1501;
    static constexpr int k_logic_type = 920;

    CZT_Gui_Control_App_Hausstatus_Rollo(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-rollo.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;

    bool has_slat() const { return !get_addr(3).is_null(); }
    void layout_tile(int w, int h);
    // The bars, shared by the tile and its popups: a height bar filled from
    // the top, the slat box beside it, the value band above with the values
    // (the feedback where bound).
    void draw_height_bar(QPainter &p, double height, double feedback, const QRect &r, bool band, bool use_feedback);
    void draw_height_slat_bars(QPainter &p, double height, double height_fb, double slat, double slat_fb,
                               const QRect &r, bool band, bool use_feedback);
    void draw_slats(QPainter &p, const QRectF &r, double slat);
    void open_value_popup();
    // The per-state popup, made on first use with its clock row.
    void open_state_popup();

    QString m_text;
    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    QColor m_color_progress_bg;
    QColor m_color_progress_fg;
    Border_Style m_border;
    int m_view = 0;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    QRect m_rect_bar;
    QRect m_rect_text;
    double m_height = 0;
    double m_slat = 0;
    double m_height_fb = 0;
    double m_slat_fb = 0;
    QPointer<CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert> m_popup_value;
    QPointer<CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus> m_popup_house_state;
    CTRL_Settings_Hausstatus_Rollo m_settings;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// Move icons and preset icons, drawn in the tile's foreground colour.
void draw_icon_up_end(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r);
void draw_icon_down_end(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r);
void draw_icon_stop(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r);
void draw_icon_step(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r);
void draw_preset_bar(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r, double height);
void draw_preset_bar_slats(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r, double height,
                           double slat);
// The square of side min(w, h) centred in r, shrunk by truncate(f * side).
QRect centred_square(const QRect &r, float f);

// Value popup: height dragged (written on release), slat stepped by 10,
// keypad on the bands, four presets (a 2 s hold stores, a tap recalls), and
// the four move buttons.
class CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    static constexpr int k_store_ticks = 20;
    static constexpr int k_slat_delay_ticks = 10;

    explicit CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert(CZT_Gui_Control_App_Hausstatus_Rollo *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return m_slat_countdown > 0 || m_store_countdown > 0 || m_fb_countdown > 0
               || CZT_Gui_Control_Popup_Base_Kovr::needs_tick();
    }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_Rollo *tile() const;
    bool pressing() const { return !m_point_press.isNull(); }

    QRect m_rect_bars;
    QRectF m_rect_height_band;
    QRectF m_rect_slat_band;
    QRectF m_rect_height_area;
    QRectF m_rect_slat_area;
    QRect m_rect_preset[4];
    QRect m_rect_preset_icon[4];
    QRect m_rect_button[4];
    QRect m_rect_button_icon[4];
    QPoint m_point_press;
    QPoint m_point_drag;
    int m_store_countdown = 0;
    int m_highlight = -1;
    bool m_store_fired = false;
    bool m_edited = false;
    int m_fb_countdown = 0;
    int m_slat_countdown = 0;
    double m_set_height = 0;
    double m_set_slat = 0;
    double m_height_fb = 0;
    double m_slat_fb = 0;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void end_press() override;

private:
    double height_at(int y) const;
    int preset_at(const QPoint &p) const;
};

// Per-state popup: the brush grid with the blind as brush. The position
// switch (the brush box) decides whether a tapped cell takes the blind's
// present height and slat or no position. Beside the grid, while the switch
// is on: the bars with the keypads for height and slat, and the four move
// buttons, written on the press. Below them the change-only box.
class CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    static const char k_key_height[];
    static const char k_key_slat[];

    explicit CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus(CZT_Gui_Control_App_Hausstatus_Rollo *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override;
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void refresh_cells() override;
    void layout_frame(QSize size) override;

    CZT_Gui_Control_App_Hausstatus_Rollo *rollo() const;
    const CTRL_Settings_Hausstatus_Rollo &shown() const { return m_copy.view(); }
    // The keypad (0..100) for the value; the key names the value.
    void open_value_keypad(double value, const char *key);

    QRectF m_rect_bars;
    QRectF m_rect_height_keys;
    QRectF m_rect_slat_keys;
    QRectF m_rect_dashes;
    QRectF m_rect_button[4];
    QPoint m_point_press;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard_value;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Rollo> m_copy;

public slots:
    void slot_keyboard_ok_value();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paint_strip(QPainter &p) override;
    bool press_strip(const QPoint &pt) override;
};

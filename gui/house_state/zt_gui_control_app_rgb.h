// RGBW colour tile (type 118), linked to a colour block of type 907 "RGBW":
// caption, time per colour, the sequence button and the light's colour
// (horizontal view, 3/8, 1/8, 2/8, 2/8), or caption and colour (compact).
// Ports 0-4 are the block's inputs 0-4 ("Farbnummer", "Farbe speichern",
// "Farbe laden", "Ablauf Start", "Zeit Farbe"), ports 5-8 its outputs 0-3
// ("Rot", "Grün", "Blau", "Weiß").
//
// The stored colours travel as zt_rgb_colour_slots.h gives them.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <optional>

#include "gui/house_state/zt_rgb_colour_slots.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Rgb_Popup_Color;
class CZT_Gui_Control_App_Rgb_Popup_Options;
class CZT_Gui_Control_Popup_Keyboard_10;

class CZT_Gui_Control_App_Rgb : public CZT_Gui_Control_App_Tile, public ZT_Rgb_Wheel_Tile {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 118;
    static constexpr int k_logic_type = 907;
    enum Port {
        Port_Number = Rgb_Port_Number,
        Port_Store = Rgb_Port_Store,
        Port_Load = Rgb_Port_Load,
        Port_Sequence = Rgb_Port_Sequence,
        Port_Time = Rgb_Port_Time,
        Port_Red = Rgb_Port_Red,
        Port_Green = Rgb_Port_Green,
        Port_Blue = Rgb_Port_Blue,
        Port_White = Rgb_Port_White,
    };

    CZT_Gui_Control_App_Rgb(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-rgb.html"); }

    bool is_bound(int port) const { return !get_addr(unsigned(port)).is_null(); }
    bool is_linked() const { return !m_guid.isEmpty(); }
    // Not linked: the notice (the action goes on all the same).
    void notice_if_unlinked();

    // 600 for slots 0-19; how many were sent (none without GUID or link).
    int request_colours();
    // 602 for one slot; false when nothing was sent.
    bool write_colour_slot(const ZT_Rgb_Slot &slot);
    void open_time_keyboard();
    void open_colour_popup();
    void open_options_popup();
    // Takes ports and colour options from the linked block.
    void link_logic_block();
    // The page-editor menu "Logik" (editor, not in play).
    void run_link_menu();
    void layout_areas(QSize size);

    // The colour popup's side.
    CZT_Gui_Control *rgb_control() override { return this; }
    int rgb_colour_count() const override { return m_colour_count; }
    bool rgb_white_channel() const override { return m_white_channel != 0; }
    bool rgb_update_all() const override { return m_update_all; }
    QByteArray rgb_guid() const override { return m_guid.toUtf8(); }
    ZT_Rgb_Wheel_Look rgb_look() const override;

    CZT_Gui_Control_App_Rgb_Popup_Color *colour_popup() const;
    CZT_Gui_Control_App_Rgb_Popup_Options *options_popup() const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const;

    QColor m_color_bg;   // 3 "Hintergrund"
    QColor m_color_off;  // 4 "Schalter Aus"
    QColor m_color_on;   // 5 "Schalter Ein"
    QColor m_color_font; // 6 "Schrift"
    int m_show_colour = 1;
    int m_view = 0; // > 0 compact
    int m_white_channel = 1;
    int m_colour_count = 8; // 0..20
    QString m_guid;
    bool m_update_all = false;
    QColor m_colour; // ports 5-7
    QRect m_rect_text, m_rect_time, m_rect_program, m_rect_colour;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paint_horizontal(QPainter &p);
    void paint_compact(QPainter &p);

    QPointer<CZT_Gui_Control_App_Rgb_Popup_Color> m_popup_colour;
    QPointer<CZT_Gui_Control_App_Rgb_Popup_Options> m_popup_options;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

// RGBW colour tile (type 118), linked to a colour block of type 907 "RGBW":
// caption, time per colour, the sequence button and the light's colour
// (horizontal view, 3/8, 1/8, 2/8, 2/8), or caption and colour (compact).
// Ports 0-4 are the block's inputs 0-4 ("Farbnummer", "Farbe speichern",
// "Farbe laden", "Ablauf Start", "Zeit Farbe"), ports 5-8 its outputs 0-3
// ("Rot", "Grün", "Blau", "Weiß").
//
// The block keeps twenty stored colours, exchanged slot by slot:
//   600  GUID "_" n
//   601  GUID "_" n ";#" n "#" colour "#" white    colour: 32-bit RGB, top byte ignored
//   602  GUID "_" n ";#" n "#" colour "#" white    colour with alpha 255 on top
// A reply counts only for the exact key of its own slot; nothing goes out
// without a GUID.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <optional>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Rgb_Popup_Color;
class CZT_Gui_Control_App_Rgb_Popup_Options;
class CZT_Gui_Control_Popup_Keyboard_10;

// One stored colour of the block.
struct ZT_Rgb_Slot {
    int slot = 0;          // 0..19
    unsigned colour = 0;   // 0xRRGGBB
    int white = 0;         // 0..255
};

constexpr int k_rgb_slot_count = 20;

// GUID "_" n; empty without a GUID or for a slot outside 0..19.
QByteArray zt_rgb_slot_key(const QByteArray &guid, int slot);
// A 601 text (up to len bytes and its first zero byte) for the GUID: two
// ';' parts, the first the key of the slot the second names, the second at
// least three unsigned numbers (slot, colour, white; more are ignored).
// None for anything else, a slot above 19, a colour above 32 bits or an
// empty GUID. A white above 255 reads as 255.
std::optional<ZT_Rgb_Slot> zt_rgb_slot_parse(const QByteArray &guid, const unsigned char *data, int len);
// The 602 text of a slot; empty without a GUID or for a slot outside 0..19.
QByteArray zt_rgb_slot_write_text(const QByteArray &guid, const ZT_Rgb_Slot &slot);

class CZT_Gui_Control_App_Rgb : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 118;
    static constexpr int k_logic_type = 907;
    enum Port {
        Port_Number = 0,
        Port_Store = 1,
        Port_Load = 2,
        Port_Sequence = 3,
        Port_Time = 4,
        Port_Red = 5,
        Port_Green = 6,
        Port_Blue = 7,
        Port_White = 8,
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

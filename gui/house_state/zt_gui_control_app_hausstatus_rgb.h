// House-state colour light tile (type 1512), linked to a colour block of
// type 907: a disc in the light's colour (view 0), or the caption with the
// disc in the right quarter (view 1). A tap opens the colour-wheel popup
// with the block's twenty stored colours.
//
// Links 0-4 are the block's inputs ("Farbnummer", "Farbe speichern",
// "Farbe laden", "Ablauf Start", "Zeit Farbe"), 5-8 its outputs ("Rot",
// "Grün", "Blau", "Weiß"), each channel 0-255. The stored colours travel as
// those of the operator RGB tile (zt_rgb_colour_slots.h), and the popup is
// its colour-wheel popup in the colours of parameters 1, 3, 16, 17 and 18;
// OK while offline writes nothing and says so.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_rgb_wheel.h"
#include "gui/house_state/zt_rgb_colour_slots.h"
#include "gui/framework/zt_gui_border_style.h"

class CZT_Gui_Control_App_Hausstatus_RGB_Popup;

class CZT_Gui_Control_App_Hausstatus_RGB : public CZT_Gui_Control_App_Hausstatus_Base, public ZT_Rgb_Wheel_Tile {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1512;
    static constexpr int k_logic_type = 907;

    CZT_Gui_Control_App_Hausstatus_RGB(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-rgb.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;

    // Any of links 5, 6, 7, 8 above 0.
    bool is_on();
    // 255 (on) or 0 to links 8, 5, 6 and 7, in that order.
    void set_all_channels(bool on);

    // The colour popup's side.
    CZT_Gui_Control *rgb_control() override { return this; }
    int rgb_colour_count() const override { return m_colour_count; }
    bool rgb_white_channel() const override { return m_white_channel != 0; }
    bool rgb_update_all() const override { return m_update_all; }
    QByteArray rgb_guid() const override { return m_str_link.toUtf8(); }
    bool rgb_asks_unlinked() const override { return true; }
    ZT_Rgb_Wheel_Look rgb_look() const override;

    void show_colour_popup();
    CZT_Gui_Control_App_Hausstatus_RGB_Popup *colour_popup() const { return m_popup; }
    void layout_areas(int w, int h);
    static void draw_colour_circle(QPainter &p, const QRectF &rect, const QColor &colour);

    QColor m_color_bg;          // 1 "Hintergrund" (also the wheel's surround)
    QColor m_color_fg;          // 2 "Vordergrund"
    QColor m_color_text;        // 3 "Schrift"
    Border_Style m_border;      // 4 "Rahmen"
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_text;  // 18
    int m_white_channel = 1;    // 9 "Weißkanal"
    int m_colour_count = 27;    // 10 "Anzahl Farben", the block's count once linked
    int m_view = 0;             // 5 "Ansicht"
    QRect m_rect_text;
    QRect m_rect_circle;
    QColor m_colour;            // links 5-7
    bool m_update_all = false;  // the block's "Ausgänge immer aktualisieren"

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<CZT_Gui_Control_App_Hausstatus_RGB_Popup> m_popup;
};

class CZT_Gui_Control_App_Hausstatus_RGB_Popup : public CZT_Gui_Control_Popup_Rgb_Wheel {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_RGB_Popup(CZT_Gui_Control_App_Hausstatus_RGB *owner);

    CZT_Gui_Control_App_Hausstatus_RGB *tile() const;

protected:
    void paint_ok_button(QPainter &p, const ZT_Rgb_Wheel_Look &look) override;
};

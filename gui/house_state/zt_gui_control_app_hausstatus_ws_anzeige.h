// Weather-station display tile (type 1519), linked to a block of type 926
// "Hausstatus WS Anz.": wind and temperature as two quarter-circle gauges,
// rain and brightness rows and the caption. Links 0-4 are the block's
// inputs 0-4, link 5 its output 0. It exchanges no settings: its values
// come as telegrams of the linked addresses. A click opens the same
// display, larger, in a popup.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup;

// One gauge: a ring on the arc from start over span degrees (clockwise from
// 12 o'clock) with a conical gradient between the two colours, its
// outline, a needle at the needle angle and its text.
struct ZT_WS_Gauge {
    QRectF square;
    double start;
    double span;
    double needle;
    QColor colour_1;
    QColor colour_2;
    QString text;
    QRectF text_rect;
    int text_align;
};

class CZT_Gui_Control_App_Hausstatus_WS_Anzeige : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1519;
    static constexpr int k_logic_type = 926;

    enum Addr : unsigned {
        Addr_House_State = 0,
        Addr_Temperature = 1,
        Addr_Brightness = 2,
        Addr_Wind = 3,
        Addr_Rain = 4,
        Addr_Status = 5,
        Addr_Count = 6
    };

    CZT_Gui_Control_App_Hausstatus_WS_Anzeige(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Hausstatus_WS_Anzeige() override;

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-wetterstation.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;

    // Needle angle 0..90 of a value on the scale min..max: 90 (v - min) /
    // (max - min), limited to 0..90; a scale without width gives 0.
    static double scale_needle_angle(double value, double min, double max);
    // The area (m, m, w - 2m, h - 2m), m = 0.1 x the smaller side.
    static QRectF content_rect_for(int w, int h);
    // Ring, outline, needle and text of one gauge.
    static void draw_gauge(QPainter &p, const ZT_WS_Gauge &g, const QFont &font, const QColor &text_colour);
    // The whole display (both gauges, caption, rain and brightness rows)
    // into a rectangle, at opacity 1; the tile and its popup draw it.
    void draw_display(QPainter &p, const QRectF &r);
    void open_popup();

    QColor m_color_bg;          // 1
    QColor m_color_text;        // 2
    Border_Style m_frame;       // 4
    double m_temp_min = -10;    // 10
    double m_temp_max = 40;     // 11
    double m_wind_max = 80;     // 12
    QColor m_color_popup_title; // 20
    QColor m_color_popup_bg;    // 21
    QColor m_color_popup_text;  // 22
    QRectF m_rect_content;
    double m_temperature = 0;
    double m_brightness = 0;
    double m_wind = 0;
    double m_rain = 0;
    double m_status = 0;
    QPixmap *m_pixmap_no_sun = nullptr;
    QPixmap *m_pixmap_sun = nullptr;
    QPixmap *m_pixmap_rain = nullptr;
    QPixmap *m_pixmap_no_rain = nullptr;
    QPointer<CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup> m_popup;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup(CZT_Gui_Control_App_Hausstatus_WS_Anzeige *tile);

    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_Hausstatus_WS_Anzeige *tile() const;

    QRectF m_rect_content;
    QRectF m_rect_ok;

public slots:
    void slot_keyboard_ok() { update(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

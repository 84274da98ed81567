// Online-weather tile (types 1124, dark design, and 1524, light design),
// linked to the online-weather block (logic type 1921). It asks the
// controller for the block's two settings texts, the current weather
// (key GUID + "_c") and the forecast (GUID + "_f"), and never writes them.
// It shows caption or location, description, picture, temperature and
// wind; a tap opens the popup with the four-day forecast and the day view.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "model/zt_logic_page.h"
#include "settings_records/ctrl_settings_weather.h"

class CZT_Gui_Control_App_Open_Weather_Popup;
struct ZT_Property_Row;

// The resource of a weather picture code (lower-cased), one of the 18
// pictures compiled in; empty for any other code.
QString zt_weather_picture_name(const QByteArray &code);
// The picture from the host's cache; null for a code without a picture.
QPixmap *zt_weather_picture(ZT_Gui_Host *host, const QByteArray &code);

class CZT_Gui_Control_App_Open_Weather : public CZT_Gui_Control {
    Q_OBJECT
public:
    static constexpr int k_gui_type_dark = 1124;
    static constexpr int k_gui_type = 1524;
    static constexpr int k_logic_type = 1921;

    CZT_Gui_Control_App_Open_Weather(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Open_Weather() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *panel) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return QStringList{get_param(0)}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-online-wetter.html"); }

    QList<ZT_Property_Row> property_rows() const;
    bool dark() const { return m_record.m_typ == k_gui_type_dark; }
    bool is_linked() const { return !m_str_link.isEmpty(); }
    // 600 with the key; nothing unlinked or offline.
    bool request_current();
    bool request_forecast();
    void link_logic();
    // The page-editor menu "Logik" of the online-weather blocks.
    void run_link_menu();
    void layout_rects(int w, int h);
    void open_popup();
    // The caption, or "%1,%2" of the location texts when it is empty.
    QString shown_caption() const;

    QString m_caption;
    QColor m_color_bg;          // 1
    QColor m_color_text;        // 2
    Border_Style m_frame;       // 3
    QString m_str_link;         // 25
    QColor m_color_popup_title; // 20
    QColor m_color_popup_bg;    // 21
    QColor m_color_popup_text;  // 22
    QRectF m_rect_column;
    QRectF m_rect_caption;
    QRectF m_rect_description;
    QRectF m_rect_picture;
    QRectF m_rect_temperature;
    QRectF m_rect_wind;
    int m_c1 = 0, m_c2 = 0, m_c3 = 0, m_c5 = 0, m_c6 = 0;
    QPixmap *m_picture = nullptr;
    ZT_LOGIC_Control m_block;
    CTRL_Settings_Open_Weather_Current m_current;
    CTRL_Settings_Open_Weather_Forecast m_forecast;
    QPointer<CZT_Gui_Control_App_Open_Weather_Popup> m_popup;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString own_tr(const char *text) const;
};

class CZT_Gui_Control_App_Open_Weather_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Open_Weather_Popup(CZT_Gui_Control_App_Open_Weather *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Open_Weather *tile() const;

    // "%1.%2.%3 %4:%5" of day, month, year, hour and minute as written.
    static QString format_date_time(const QByteArray &iso);
    // The curve's height share 0..1 of a temperature between the day's
    // lowest and highest; a day without span gives 0.5.
    static double curve_share(double t, double low, double high);
    // The entries of the detail columns for a day: its own, then (days 0
    // to 2) the next day's from its first; with the day whose summary
    // scales them.
    struct Detail_Column {
        const CTRL_Settings_Open_Weather_Forecast::_entry *entry;
        int day;
    };
    QList<Detail_Column> detail_columns(int d) const;
    // The loading notice is shown.
    bool loading() const;

    int m_page = 0; // 0 overview, 1 detail
    int m_day = 0;
    QRectF m_rect_current_picture;
    QRectF m_rect_current_temp;
    QRectF m_rect_description;
    QRectF m_rect_wind;
    QRectF m_rect_current_time;
    QRectF m_rect_separator_1;
    QRectF m_rect_day_date[4];
    QRectF m_rect_day_picture[4];
    QRectF m_rect_day_high[4];
    QRectF m_rect_day_low[4];
    QRectF m_rect_day_tap[4];
    QRectF m_rect_separator_2;
    QRectF m_rect_forecast_time;
    QRectF m_rect_col_time[8];
    QRectF m_rect_col_picture[8];
    QRectF m_rect_col_temp[8];
    QRectF m_rect_col_curve[8];
    QRectF m_rect_col_wind[8];
    QRectF m_rect_detail_separator;
    QRectF m_rect_label[3];
    QRectF m_rect_value[3];
    QRectF m_rect_loading;
    QRectF m_rect_button;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paint_overview(QPainter &p);
    void paint_detail(QPainter &p);
};

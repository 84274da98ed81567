// House-state motion-detector tile (type 1511), linked to a block of type
// 916 "Hausstatus BWM": one of seven status icons from enable, push
// button, motion and light; a tap toggles the enable address. In settings
// mode 1 a tap on the icon area opens the settings popup, which leads to
// the detector popup and the per-house-state popup. Addresses 0-4 are the
// block's inputs 0-4, addresses 5-9 its outputs 0-4; the settings key is
// the block's GUID + "_hs".
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen;
class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder;
class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_BWM : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1511;
    static constexpr int k_logic_type = 916;

    // Address links.
    enum Addr : unsigned {
        Addr_Enable = 0,
        Addr_House_State = 1,
        Addr_Motion = 2,
        Addr_Brightness = 3,
        Addr_Button = 4,
        Addr_Light = 5,
        Addr_Light_Value = 6,
        Addr_Remaining = 7,
        Addr_Brightness_Enable = 8,
        Addr_Clock_Enable = 9,
        Addr_Count = 10
    };

    CZT_Gui_Control_App_Hausstatus_BWM(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Hausstatus_BWM() override;

    void apply_properties() override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-bwm.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void settings_received() override;

    // Resource name of the status icon for the four inputs (each on when
    // not 0).
    static const char *status_icon_name(bool enable, bool button, bool motion, bool light);
    // The status icon for the current address values.
    QPixmap *status_icon() const;
    void draw_status_icon(QPainter &p, const QRectF &r);
    // View 0: both areas the whole tile; else the caption on the left
    // three quarters and the icon on the right quarter, inset.
    void layout_areas(int w, int h);
    // Address 0 := 1 when it reads 0, else 0.
    void toggle_enable();

    void show_settings_popup();
    void show_detector_popup();
    void show_house_state_popup();

    QColor m_color_bg;          // 1 "Hintergrund"
    QColor m_color_title;       // 3 "Titelleiste"
    QColor m_color_line;        // 4 "Schrift/Linie"
    int m_view = 0;             // 6 "Ansicht"
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_text;  // 18
    QRect m_rect_text;
    QRect m_rect_icon;
    CTRL_Settings_Hausstatus_BWM m_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen> m_popup_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder> m_popup_detector;
    QPointer<CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus> m_popup_house_state;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

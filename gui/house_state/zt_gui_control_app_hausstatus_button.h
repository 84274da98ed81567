// House-state switch button (type 1523, "Button universal"): a text, an
// icon and colours in an off and an on look; four functions write the
// switch address on press and release. Address 1 is the feedback.
#pragma once

#include <QPixmap>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

class CZT_Gui_Control_App_Hausstatus_Button : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1523;
    enum Function { Toggle = 0, Toggle_Values = 1, Only_On = 2, Push = 3 };

    CZT_Gui_Control_App_Hausstatus_Button(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-button.html"); }

    void layout_areas(int w, int h);

    QString m_text_off;
    QString m_text_on;
    QPixmap m_icon_off;
    QPixmap m_icon_on;
    QColor m_color_bg_off;
    QColor m_color_bg_on;
    QColor m_color_text_off;
    QColor m_color_text_on;
    int m_view = 0;
    Border_Style m_border;
    double m_value_off = 0;
    double m_value_on = 1;
    int m_function = 0;
    int m_ignore = 0;
    QRectF m_rect_text;
    QRectF m_rect_icon;
    bool m_on = false;
    double m_last_value = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Ends a press that wrote the on value: the off value goes out.
    void end_push();

    bool m_wrote_on = false; // this press wrote the on value ("Taster")
};

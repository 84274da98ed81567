// Switch tile (type 109): caption, on/off button and icon; four switching
// functions write the address "Wert", the look follows "Wert" and "Wert RM".
#pragma once

#include <QPixmap>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Schalter : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum Function { Toggle = 0, Toggle_Values = 1, Only_On = 2, Push = 3 };

    CZT_Gui_Control_App_Schalter(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-schalter.html"); }

    void update_layout(int w, int h);
    // The whole face in the state shown, drawn in one pass.
    void paint_direct(QPainter &p);

    QColor m_color_bg;
    QColor m_color_caption;
    QColor m_color_text_off;
    QColor m_color_text_on;
    QColor m_color_bg_on;
    QColor m_color_bg_off;
    QString m_str_on;
    QString m_str_off;
    QPixmap m_icon_off;
    QPixmap m_icon_on;
    double m_value_on = 1.0;
    double m_value_off = 0.0;
    int m_function = 0;
    int m_ignore_feedback = 0;
    int m_separate_feedback = 0;
    QRect m_rect_text;
    QRect m_rect_button;
    QRect m_rect_icon;
    bool m_is_on = false;
    bool m_icon_is_on = false;
    double m_value = 0.0;
    double m_feedback = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QByteArray face_key() const;
    void evaluate_flags();
    void take_start_values();
    // Ends a press of "Nur Ein Wert" or "Taster" that acted in the button.
    void end_held_press(bool in_button);

    bool m_started = false;
    bool m_button_held = false; // a press of function 2 or 3 acted in the button
};

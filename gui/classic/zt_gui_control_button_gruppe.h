// The button group (type 122): a row or column of up to 16 equal buttons
// sharing one switch address. A tap writes the tapped button's value and
// marks it; a value arriving on the switch or the feedback address marks
// the first button with that value.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QColor>
#include <QList>
#include <QRectF>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Button_Gruppe : public CZT_Gui_Control {
    Q_OBJECT
public:
    // Name and value pairs declared (parameters 20, 21 ... 50, 51).
    static constexpr int k_max_buttons = 16;

    struct _button {
        QRectF m_rect;
        QString m_str_text;
        double m_value = 0.0;
    };

    CZT_Gui_Control_Button_Gruppe(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Button_Gruppe() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    void layout_buttons();
    void draw_button_text(QPainter &p, int index);

    int m_active_index = -1;
    QList<_button *> m_list_buttons;
    QString m_str_text;
    int m_line_width = 0;
    QColor m_color_bg_off;
    QColor m_color_bg_on;
    QColor m_color_line;
    QColor m_color_text_on;
    QColor m_color_text_off;
    Border_Style m_frame;
    int m_orientation = 0;
    int m_count = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clear_buttons();
};

// Display-only label (type 18) that shows one of sixteen texts, each with
// its own colours, chosen by the exact value of one address; another value
// shows the undefined text.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

class CZT_Gui_Control_Label_Var_Text : public CZT_Gui_Control {
    Q_OBJECT
public:
    static constexpr int k_entries = 16;

    struct Entry {
        QString text;
        double value = 0.0;
        QColor color_bg;
        QColor color_text;
    };

    CZT_Gui_Control_Label_Var_Text(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    QStringList texts() override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    // The first entry holding exactly the current value, else the undefined
    // text on the default colours.
    Entry chosen() const;

    int m_frame_width = 0;
    QString m_str_undefined;
    QColor m_color_bg;
    QColor m_color_text;
    Entry m_entries[k_entries];
    double m_value = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
};

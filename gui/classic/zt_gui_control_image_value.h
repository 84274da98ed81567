// The value image (type 22): the picture of the entry whose value equals the
// address's value, or, bit-coded, every picture whose bit is set in the
// value, one after the other on the 100 ms tick; the default picture while
// none is selected. Display only.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QList>

#include "gui/classic/zt_gui_control_image.h"
#include "gui/tiles/zt_mouse_pass_through.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_Image_Value : public CZT_Gui_Control {
    Q_OBJECT
public:
    static constexpr int k_entries = 16;

    CZT_Gui_Control_Image_Value(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_cycle.running() || CZT_Gui_Control::tick_running(); }
    QStringList used_images() override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    // The mask text read as a base-2 number: every character but "0" is a 1,
    // the leftmost the highest bit (32 bits).
    static quint32 bit_mask(const QString &text);
    // 100 ms ticks of a cycle time in seconds; 0 for none.
    static int cycle_ticks(double seconds);

    QString m_str_text;
    int m_frame_width = 0;
    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_bg_active;
    QColor m_color_fg_active;
    QPixmap *m_pixmap_default = nullptr;
    QPixmap *m_pixmap_current = nullptr;
    int m_horizontal = 1;
    int m_vertical = 1;
    int m_alignment = 0;
    int m_proportional = 1;
    int m_background = 1;
    int m_coding = 0;
    quint32 m_bit_mask = 0xffff;
    double m_cycle_time = 1.0;
    double m_last_value = 0.0;
    double m_entry_values[k_entries] = {};
    QString m_entry_images[k_entries];
    QList<QPixmap *> m_selection;
    int m_cycle_position = 0;
    ZT_Tick_Countdown m_cycle;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
};

// Alarm display (type 20): title and a status circle of one alarm-display
// logic block (type 918), optionally with the alarm count. Linking copies
// the block's first three input and first two output pin addresses into the
// five links; status and count come as telegrams on links 3 and 4. A tap on
// the circle opens the options popup (behind a PIN when one is set), whose
// buttons pulse the block's reset inputs.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QColor>
#include <QRectF>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base.h"

class CZT_Gui_Control_Alarmanzeige_Popup_Opt;
class ZT_Pin_Gate;

class CZT_Gui_Control_Alarmanzeige : public CZT_Gui_Control {
    Q_OBJECT
public:
    // The block it links to: type 918 with trigger, reset alarm and reset
    // count inputs and status and count outputs. A block found by its GUID
    // needs at least these many pins, of whatever type it is.
    static const ZT_Logic_Block_Shape k_block_shape;

    CZT_Gui_Control_Alarmanzeige(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Alarmanzeige() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    // The pin addresses of the block with the linked GUID into the links,
    // when it has the pins.
    void load_block();
    void update_layout(QSize size);
    // 0, 1 or 2 for the status truncated toward zero, -1 for anything else.
    static int status_code(double status);
    // The title, with the count appended when it is shown.
    QString shown_text() const;
    // The area the current view paints the text into.
    QRectF painted_text_area() const;
    // The link menu's entries; the choice's effect.
    QList<ZT_Logic_Link_Entry> link_entries() const;
    void apply_link_choice(const QString &data);
    // The editor's right-click menu (or its notice).
    void show_link_menu();
    void show_options();

    QString m_str_title;
    QColor m_color_bg;
    QColor m_color_fg;
    int m_view = 0;
    int m_change_page = 0;
    int m_show_count = 0;
    QColor m_color_no_alarm;
    QColor m_color_alarm;
    QColor m_color_alarm_was;
    QString m_str_pin;
    QByteArray m_str_guid_logic;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_fg;
    double m_alarm_status = 0;
    double m_alarm_count = 0;
    ZT_Pin_Gate *m_pin_gate = nullptr;
    CZT_Gui_Control_Alarmanzeige_Popup_Opt *m_popup = nullptr;
    QRectF m_rect_text;
    QRectF m_rect_state;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void draw_state(QPainter &p);
    void draw_view_horizontal(QPainter &p);
    void draw_view_compact(QPainter &p);
};

// "Alarm Rücksetzen", "Alarm Zähler Rücksetzen" and "Beenden".
class CZT_Gui_Control_Alarmanzeige_Popup_Opt : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Alarmanzeige_Popup_Opt(CZT_Gui_Control_Alarmanzeige *owner);

    void layout_frame(QSize size) override;

    CZT_Gui_Control_Alarmanzeige *m_alarm;
    QRectF m_rect_reset_alarm;
    QRectF m_rect_reset_count;
    QRectF m_rect_quit;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

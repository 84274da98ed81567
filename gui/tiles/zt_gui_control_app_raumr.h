// Room-controller tile (type 117) and its popup: operating mode, set-point,
// room temperature and heating/cooling state from the linked addresses of a
// room controller; the popup changes the mode, the set-point of the current
// mode and the heating and cooling releases. The workbench links the tile
// to a room-controller logic block by copying the block's pin addresses.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVector>

#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_App_Raumr_Popup;
class CZT_Gui_Control_Popup_Keyboard_10;

class CZT_Gui_Control_App_Raumr : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum View { Horizontal = 0, Compact = 1 };
    static const int k_logic_type = 1103;

    CZT_Gui_Control_App_Raumr(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-raumregler.html"); }

    // Sends the tile's value of one address index (0 mode, 1..4 set-points
    // converted for the bus, 10/11 releases); other indexes send nothing.
    void write_linked_value(int index);
    // An address index counts as linked when it is not 0/0/0.
    bool is_linked(int index) const { return !get_addr(unsigned(index)).is_null(); }
    int current_mode() const { return zt_to_int(m_mode); }
    // The set-point of a mode 1..4 (null pointer for other modes).
    double *setpoint_of_mode(int mode);

    double to_bus(double value) const;
    double from_bus(double bus) const;

    // The room-controller blocks of the project's logic pages, in page and
    // block order, the linked one checked.
    QList<ZT_Logic_Link_Entry> logic_link_entries() const;
    // Links the tile to the block: GUID into parameter 10, its pins into
    // links 0..11 and 13 (12 stays); the page is marked modified. False
    // when no block has the GUID.
    bool link_logic_block(const QByteArray &guid);

    // What column 5 shows: heating or cooling icons, picked by the state
    // of one address (state_index), or the lone off icon; empty: nothing.
    struct Column5 {
        bool heating = true;
        int state_index = -1;
        bool lone_icon = false;
        bool empty = true;
    };
    Column5 column5() const;
    // The valve value under the icon ("37%"); empty for a switching (EIS 1)
    // state, a lone icon or nothing shown.
    QString column5_text() const;

    CZT_Gui_Control_App_Raumr_Popup *popup() const { return m_popup; }
    void update_layout(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    double m_step = 0.5;
    double m_min = 0;
    double m_max = 30;
    double m_offset = 0;
    double m_factor = 1;
    int m_view = Horizontal;
    QByteArray m_logic_guid;

    QPixmap m_icon_mode[4];
    QPixmap m_icon_heat_on, m_icon_heat_off, m_icon_cool_on, m_icon_cool_off;

    double m_mode = 0;
    double m_setpoint[4] = {0, 0, 0, 0}; // comfort, standby, night, frost
    double m_shown_setpoint = 0;
    double m_room_temp = 0;
    double m_valve_cool = 0, m_valve_heat = 0, m_valve_common = 0;
    double m_release_cool = 0, m_release_heat = 0;
    double m_window = 0;

    QRect m_rect_text, m_rect_mode, m_rect_hc_top, m_rect_hc_bottom, m_rect_set, m_rect_ist;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paint_horizontal(QPainter &p);
    void paint_compact(QPainter &p);
    void paint_column5(QPainter &p, int text_px);
    void show_logic_menu();
    QPixmap icon(const QString &name) const;
    void load_icons();

    QPointer<CZT_Gui_Control_App_Raumr_Popup> m_popup;
    bool m_started = false;
};

class CZT_Gui_Control_App_Raumr_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Raumr_Popup(CZT_Gui_Control_App_Raumr *owner);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override { (void)ms; }
    CZT_Gui_Control_App_Raumr *tile() const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    // The set-point minus, plus and the keypad act on; null while the mode
    // is outside 1..4 or its address is unlinked (the cells are inert).
    double *acted_setpoint() const;

    QRect m_rect_minus, m_rect_plus, m_rect_value, m_rect_mode[4], m_rect_heat, m_rect_cool, m_rect_ok;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override { (void)event; }
    void paintEvent(QPaintEvent *event) override;

private:
    void change_setpoint(double value);
    void press_heating();
    void press_cooling();
    void draw_mode_button(QPainter &p, const QRect &r, bool active, const QString &text, const QPixmap &pm);

    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

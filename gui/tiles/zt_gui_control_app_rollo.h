// Blind tiles: roller blind (type 106) and venetian blind (type 107), and
// their popups.
//
// The base holds what both share: look, the short-press time, the heights
// and slat angles with their feedbacks, the press state of the up and down
// buttons (timed on the tile's 100 ms tick, also for the popup's buttons),
// the cells of the horizontal and compact views and the drawing routines of
// tiles and popups. The venetian blind adds the slat links, the slat cell
// and the popup's slat column.
//
// Written values: 0 up and 1 down on the short-press (link 0) and
// long-press (link 1) addresses, heights and slat angles 0..100.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Rollo_Base_Popup;

// Switching "Ansicht" resets the colour parameters 3, 4, 8 and 9 of the
// blind and dimmer tiles to the new view's defaults.
void zt_view_default_colours(CZT_Gui_Control *control, int view);

class CZT_Gui_Control_App_Rollo_Base : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum View { Horizontal = 0, Compact = 1 };

    CZT_Gui_Control_App_Rollo_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Rollo_Base() override;

    void apply_properties() override;
    void properties_changed() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Tile::tick_running(); }
    virtual void layout_cells(QSize size);

    // The venetian blind's slat links, cell and popup column.
    virtual bool has_slats() const { return false; }

    // Press state, shared by the tile and its popup: a press of up or down
    // starts the hold; the hold sends the long press on the tick that
    // reaches the short-press time.
    void press_button(bool up);
    // Ends the press without sending anything.
    void end_press();
    // Release in the button the press started on: the short press, when
    // the long press has not gone out yet.
    void release_button(bool up);
    // Ticks from a press to the long press (at least 1).
    int hold_ticks() const;
    // Opens the popup unless the press has turned into drag-scrolling.
    void open_popup();
    CZT_Gui_Control_App_Rollo_Base_Popup *popup() const { return m_popup; }
    bool linked(int index) const { return !get_addr(unsigned(index)).is_null(); }

    // Drawing routines of tiles and popups.
    void draw_up_button(QPainter &p, const QRect &r, const QColor &color, int margin, bool highlighted);
    void draw_down_button(QPainter &p, const QRect &r, const QColor &color, int margin, bool highlighted);
    void draw_height_bar(QPainter &p, const QRect &r, const QColor &color, int margin, int value, bool show_text);
    void draw_compact_block(QPainter &p, const QRect &r, int value);
    void draw_slat_indicator(QPainter &p, const QRectF &r, const QColor &color, int margin, double value,
                             bool show_text);
    // The tile drawn in one pass, as its face layers compose it.
    void paint_direct(QPainter &p);

    QColor m_color_bg;
    QColor m_color_font;
    QColor m_color_rm_fg;
    QColor m_color_rm_bg;
    int m_pen_width = 2;
    int m_short_press_ms = 1000;
    int m_slat_step = 10;
    int m_view = Horizontal;
    float m_height = 0;          // set value
    float m_slat = 0;            // set value
    float m_height_feedback = 0;
    float m_slat_feedback = 0;
    bool m_up_pressed = false;
    bool m_down_pressed = false;
    ZT_Tick_Countdown m_hold;

    QRect m_rect_text;
    QRect m_rect_up;
    QRect m_rect_down;
    QRect m_rect_height;
    QRect m_rect_fourth; // the venetian blind's slat cell

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Drag-scrolling the page ends a press; a move alone does not: the
    // release is tested by its position.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The popup, made by the derived tile's constructor.
    void set_popup(CZT_Gui_Control_App_Rollo_Base_Popup *popup) { m_popup = popup; }

private:
    void draw_button(QPainter &p, const QRect &r, const QColor &color, int margin, bool highlighted, int angle);
    QByteArray face_key() const;
    void paint_horizontal(QPainter &p);
    // Below the indicators: the edge, separators, up and down buttons.
    void paint_under(QPainter &p);
    // The height bar and the slat indicator of the linked addresses.
    void paint_indicators(QPainter &p);
    // Above them: the caption.
    void paint_over(QPainter &p);
    void paint_compact(QPainter &p);
    void take_start_values();
    bool cell_opens_popup() const;

    QPointer<CZT_Gui_Control_App_Rollo_Base_Popup> m_popup;
    bool m_started = false;
    // The height bar's percentage font, made from m_font at that pixel size.
    QFont m_bar_font_base;
    QFont m_bar_font;
    int m_bar_font_pixels = 0;
};

// The blind popups: height symbol, height value box, up and down buttons,
// a height slider and OK; the venetian popup adds the slat column.
class CZT_Gui_Control_App_Rollo_Base_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Rollo_Base_Popup(CZT_Gui_Control_App_Rollo_Base *owner);

    void on_tick(int ms) override;
    bool needs_tick() const override { return m_repaint_countdown > 0 || CZT_Gui_Control_Popup_Base_Zt::needs_tick(); }
    void layout_frame(QSize size) override;

    CZT_Gui_Control_App_Rollo_Base *tile() const;
    // The keypad of the value boxes (null until first opened).
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    bool m_dragging = false;
    int m_repaint_countdown = 0;
    QRect m_rect_height_symbol;
    QRect m_rect_value;
    QRect m_rect_slider;
    QRect m_rect_up;
    QRect m_rect_down;
    QRect m_rect_ok;
    QRectF m_knob;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Slat column of the venetian popup.
    virtual void layout_extra() {}
    virtual void paint_extra(QPainter &p) { (void)p; }
    virtual bool press_extra(const QPoint &p) { (void)p; return false; }
    virtual bool release_extra(const QPoint &p) { (void)p; return false; }
    // The keypad for one value: "hoehe" or "lamelle".
    void open_keypad(const QString &key, float value);
    // A value from the keypad for the key (none: not ours).
    virtual bool keypad_value(const QString &key, int value);

    QFont box_font(const QRect &box) const;
    void draw_box(QPainter &p, const QRect &r) const;

private:
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

class CZT_Gui_Control_App_Rollo_Popup : public CZT_Gui_Control_App_Rollo_Base_Popup {
    Q_OBJECT
public:
    using CZT_Gui_Control_App_Rollo_Base_Popup::CZT_Gui_Control_App_Rollo_Base_Popup;
};

class CZT_Gui_Control_App_Raffstor_Popup : public CZT_Gui_Control_App_Rollo_Base_Popup {
    Q_OBJECT
public:
    using CZT_Gui_Control_App_Rollo_Base_Popup::CZT_Gui_Control_App_Rollo_Base_Popup;

    QRect m_rect_slat_symbol;
    QRect m_rect_slat_value;
    QRect m_rect_slat_minus;
    QRect m_rect_slat_plus;

protected:
    void layout_extra() override;
    void paint_extra(QPainter &p) override;
    bool press_extra(const QPoint &p) override;
    bool release_extra(const QPoint &p) override;
    bool keypad_value(const QString &key, int value) override;

private:
    void step_slat(int direction);
};

class CZT_Gui_Control_App_Rollo : public CZT_Gui_Control_App_Rollo_Base {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Rollo(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-rollo.html"); }
};

class CZT_Gui_Control_App_Raffstor : public CZT_Gui_Control_App_Rollo_Base {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Raffstor(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-raffstore.html"); }
    bool has_slats() const override { return true; }
};

// What the two room-climate tiles share: the dial (room temperature, the
// output band, the deviation from the set point), the caption and dial
// layout of the two views, the set-point conversion for the bus, and the
// set-point popup frame with its drag-to-step gesture and keypad.
//
// Dial angles are degrees clockwise from 12 o'clock; a positive span runs
// clockwise. The grey bands lie at 30..150 (right) and 210..330 (left); the
// output band grows from 150 upwards, the deviation band from 270.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_Popup_Keyboard_10;
class QPainter;

// The output band: drawn only when value x 1.2 > 0.
struct ZT_Climate_Output {
    double value = 0; // percent, or 0/1 for a one-bit output
    double scale = 1; // 100 for a one-bit output
    QColor colour = Qt::red;
};

// Span of the output band: -(value x 1.2 x scale), 0 when value x 1.2 <= 0.
double zt_climate_output_span(double value, double scale);
// Span of the deviation band for room temperature - set point: -60 below
// -3, 60 above 3, else 20 x d.
double zt_climate_deviation_span(double deviation);
// Colour of the deviation band: red above 0, blue otherwise.
QColor zt_climate_deviation_colour(double span);

// The drag-to-step gesture over the dial: one step per move of more than
// the dial's height / 11 (Manhattan distance from the last step's point),
// counted only while that point lies in the dial.
class ZT_Climate_Drag {
public:
    enum Step { None, Up, Down, Again };
    void press(const QPoint &p);
    // Up / Down move the last point and mark the gesture a drag; a move
    // without vertical part after a drag repeats the value (Again).
    Step move(const QPoint &p, const QRectF &dial, bool play);
    void reset();
    bool dragged() const { return m_moved; }
    QPoint last() const { return m_last; }

private:
    QPoint m_last;
    bool m_moved = false;
};

class CZT_Gui_Control_App_Hausstatus_Climate_Base : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Hausstatus_Climate_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_press(QPoint pos) override { (void)pos; }

    // The set point shown, in display units.
    virtual double current_set_point() const = 0;
    // Limited into minimum..maximum (unless they are equal), stored and
    // written to the bus at once.
    virtual void set_set_point(double value) = 0;
    // Room temperature shown in the dial.
    virtual double room_temperature() const = 0;
    // The output band; false when none is drawn.
    virtual bool output_band(ZT_Climate_Output *out) const = 0;
    // Offset of the set point on the bus (0 when the tile has none).
    virtual double set_point_offset() const { return 0; }

    // Display value to bus value and back, one invertible pair.
    double to_bus(double value) const;
    double from_bus(double bus) const;
    // The value limited to minimum..maximum in the order given, unless they
    // are equal.
    double limited(double value, ZT_Limit_Order order) const;

    void update_layout(int w, int h);
    void draw_dial(QPainter &p, const QRectF &area, bool popup_look);
    // One band of the dial in a painter translated to the dial centre.
    void draw_band(QPainter &p, double side, double start, double span, double ring, const QColor &c0,
                   const QColor &c1);

    QColor m_color_bg;          // 1
    QColor m_color_fg;          // 2
    QColor m_color_text;        // 3
    Border_Style m_border;      // 4
    int m_view = 0;             // 5
    double m_step = 0.5;        // 6
    double m_min = 0;           // 7
    double m_max = 30;          // 8
    double m_factor = 1.0;      // 10
    QColor m_color_popup_title; // 11
    QColor m_color_popup_bg;    // 12
    QColor m_color_popup_text;  // 13
    QRectF m_rect_caption;
    QRectF m_rect_dial;

protected:
    // Frame and view defaults that follow the page orientation (4, 5).
    void declare_view_params(const char *frame_caption, const char *view_caption);
    // Gear in settings mode.
    virtual bool shows_gear() const { return false; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The set-point popup of both tiles: dial with room temperature and set
// point, window and heating/cooling icon over its top corners, a row of
// four buttons (row 4) and OK. Dragging over the dial steps the set point,
// a tap on it opens the keypad ("soll").
class CZT_Gui_Control_Popup_Climate_Setpoint : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Popup_Climate_Setpoint(CZT_Gui_Control_App_Hausstatus_Climate_Base *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_Climate_Base *climate() const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    // Window-open icon shown; the heating (true) or cooling icon, none
    // when the function returns false.
    virtual bool window_open() const = 0;
    virtual bool heat_cool_icon(bool *heating) const = 0;
    // The keypad's starting text for the set point (default: shortest exact).
    virtual QString keypad_text(double value) const;

    QRectF m_rect_window;
    QRectF m_rect_heat_cool;
    QRectF m_rect_dial;
    QRectF m_rect_button[4];
    QRectF m_rect_ok;
    ZT_Climate_Drag m_drag;
    QPoint m_point_press;
    QPixmap *m_pixmap_heat = nullptr;
    QPixmap *m_pixmap_cool = nullptr;
    QPixmap *m_pixmap_window = nullptr;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The four buttons of row 4.
    virtual void paint_buttons(QPainter &p) = 0;
    // A press (after the points were taken) and a tap released outside the
    // dial.
    virtual void pressed(const QPoint &pt) { (void)pt; }
    virtual void tapped(const QPoint &pt) = 0;
    // After every release.
    virtual void released() {}
    void end_press() override;
    void open_keypad();

private:
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

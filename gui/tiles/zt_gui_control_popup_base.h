// Base of every popup that a visual control opens on its page.
//
// A popup is a hidden child widget of its owner's page container, laid over
// the page when shown, centred on the visible part of the page and sized to
// a fraction of it. The owner lists it (add_popup / remove_popup), forwards
// its 100 and 300 ms ticks, telegrams, controller messages and address
// values to it, hides it with itself and deletes it with itself.
//
// The base gives every popup the same frame (rounded panel, title bar with
// title and close cross, both in the background colour; a press on either
// raises and hides the popup), a layout grid
// that derived popups take their cell rectangles from (cell_rect,
// cell_rect_f, square_rect), and drawing operations for buttons, crosses,
// arrows and a grid overlay.
//
// Showing a popup sets the process-wide popup flag (zt_popup_open) and its
// page's drag-scroll lock (m_drag_scroll_blocked); hiding or deleting any
// popup clears both, also while another popup is still shown. A press that
// hides its popup ends there: its release reaches nothing beneath
// (ZT_Popup_Input_Guard). A shown popup takes the keyboard focus, so that
// Escape closes it at once; hidden, it hands the focus back to the widget
// that had it before.
//
// Everything a popup needs of the window it reaches through host().
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "gui/framework/zt_gui_popup_iface.h"

class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class ZT_Gui_Host;
class QPainter;

class CZT_Gui_Control_Popup_Base : public QWidget, public ZT_Gui_Popup_Iface {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Popup_Base(CZT_Gui_Control *owner);
    ~CZT_Gui_Control_Popup_Base() override;

    // ZT_Gui_Popup_Iface
    QWidget *popup_widget() override { return this; }
    void clear_owner() override { m_owner = nullptr; }
    void on_tick(int ms) override { (void)ms; }
    // A shown popup is ticked; a hidden one while its own work runs.
    bool needs_tick() const override { return isVisible(); }
    void on_telegram(ZT_Addr_Tgm tgm) override { (void)tgm; }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override { (void)msg; (void)data; }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override
    {
        (void)entry;
        (void)index;
        (void)value;
    }

    // Hides the popup (close box or title bar pressed).
    virtual void close_popup();
    // Hides the popup; derived popups send their result first.
    virtual void accept_popup();
    // Title bar (full width, 8 % of the smaller side high) and close box (a
    // square at its right end) for the given size.
    virtual void layout_frame(QSize size);
    // Stores fraction and square flag, then sizes the popup to that
    // fraction of the visible page and centres it there.
    virtual void place_centered(float fraction, bool square);
    // false hides; true places, shows and raises.
    virtual void show_popup(bool visible, float fraction, bool square);
    virtual void set_grid(int columns, int rows, float default_margin);
    // Grid cell in whole pixels; a margin of 0 or below takes the default.
    virtual QRect cell_rect(int row, int column, int row_span, int column_span, float margin);
    // Grid cell in fractional pixels; 0 is no margin, below 0 the default.
    virtual QRectF cell_rect_f(int row, int column, float row_span, float column_span, float margin);
    // Centred square inside rect, shrunk by margin percent of its side.
    virtual QRectF square_rect(QRectF rect, float margin);
    virtual void draw_frame(QPainter *p, QColor frame, QColor background, QString title);
    virtual void draw_button(QPainter *p, QRect r, QColor c1, QColor c2, QColor c3, QString text, bool active,
                             int pen_width, float radius);
    virtual void draw_button_f(QPainter *p, QRectF r, QColor c1, QColor c2, QColor c3, QString text, bool active,
                               int pen_width, float radius);
    virtual void draw_cross(QPainter *p, QColor color, QRect r, float fraction);
    // Outlines and labels every grid cell (layout aid).
    virtual void draw_grid_overlay(QPainter *p);
    // Open chevron: tip left at 0, up at 90, right at 180, down at 270.
    virtual void draw_arrow(QPainter *p, QRectF r, QColor color, int angle);

    void set_orientation_aware(bool aware);
    // 1 portrait, 2 landscape; always 2 unless orientation-aware.
    int orientation() const;

    CZT_Gui_Control *owner() const { return m_owner; }
    QRect title_rect() const { return m_rect_title; }
    QRect close_rect() const { return m_rect_close; }
    int grid_columns() const { return m_grid_columns; }
    int grid_rows() const { return m_grid_rows; }
    float default_margin() const { return m_default_margin; }
    float size_fraction() const { return m_size_fraction; }
    bool square() const { return m_square; }

    // Number of popups shown right now, over all pages.
    static int shown_count();

    // Contrast ratio of two colours (relative luminance, 1 to 21).
    static double contrast_ratio(const QColor &a, const QColor &b);
    // Least contrast that readable_ink asks of a text against its ground.
    static constexpr double k_title_contrast = 4.5;
    // The preferred colour where it stands out from ground, else white or
    // black, whichever stands out more (texts on selected buttons).
    static QColor readable_ink(const QColor &preferred, const QColor &ground);

protected:
    // The window services (images, orientation, editor or operator window).
    ZT_Gui_Host *host() const;
    // Page container the popup lies on (null without an owner page).
    CZT_Gui_Control_Container *page() const;
    // Copy of the owner's current font (the popup's own without an owner).
    QFont owner_font() const;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Ends a press, hold or repeat in progress without its release; called
    // on every hide, so that nothing counts on while the popup is hidden.
    virtual void end_press() {}

    CZT_Gui_Control *m_owner = nullptr;
    bool m_orientation_aware = false;
    float m_size_fraction = 0.95f;
    bool m_square = true;
    int m_grid_columns = 5;
    int m_grid_rows = 5;
    float m_default_margin = 2.0f;
    QRect m_rect_title;
    QRect m_rect_close;

private:
    void leave_shown();

    QPointer<CZT_Gui_Control_Container> m_page;
    bool m_counted_shown = false;
    // The focus before the popup took it (the tapped tile, an older popup).
    QPointer<QWidget> m_focus_before;
};

// Settings grid of the house-state controls: one cell per presence state
// (rows 0-2: present, absent for a short time, absent for a long time; row
// 3: clock times, drawn only while set_clock_row_visible) and day phase (columns
// 0-3: morning twilight, day, evening twilight, night), with an "OK" button.
//
// Each cell has four sub-cells: 0 the row's state icon, 1 the column's
// day-phase icon, 2 and 3 the two text lines. Derived popups fill the texts
// and override on_cell_pressed (at the press), on_cell_tapped (release
// within the hold time, on the cell under the release point) and
// on_cell_held (the press lasted k_hold_ticks ticks of 100 ms). Hiding the
// popup ends a press; row 3 acts also while it is not drawn. Row, column, line
// and sub-cell arguments out of range give an empty text, an invalid
// colour, a null rectangle or a null icon, and setters ignore them.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QString>

#include "gui/tiles/zt_gui_control_popup_base.h"
#include "gui/tiles/zt_tick_countdown.h"

class QPixmap;

class CZT_Gui_Control_Popup_Hausstatus_Base : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    static constexpr int k_rows = 4;
    static constexpr int k_columns = 4;
    static constexpr int k_sub_cells = 4;
    static constexpr int k_lines = 2;
    static constexpr int k_hold_ticks = 10;

    explicit CZT_Gui_Control_Popup_Hausstatus_Base(CZT_Gui_Control *owner);

    void on_tick(int ms) override;
    bool needs_tick() const override { return m_hold.running() || CZT_Gui_Control_Popup_Base::needs_tick(); }
    void close_popup() override;
    void accept_popup() override;
    void layout_frame(QSize size) override;

    // Places (0.95 of the page, not square), shows and raises.
    virtual void show_grid();
    virtual void on_cell_pressed(int row, int column, int sub_cell);
    virtual void on_cell_tapped(int row, int column, int sub_cell);
    virtual void on_cell_held(int row, int column, int sub_cell);

    void set_cell_text(int row, int column, int line, const QString &text, const QColor &color);
    QString get_cell_text(int row, int column, int line) const;
    QColor get_cell_colour(int row, int column, int line) const;
    QRectF get_cell_rect(int row, int column, int sub_cell) const;
    void set_cell_rect(int row, int column, int sub_cell, const QRectF &rect);
    void set_clock_row_visible(bool visible);
    bool clock_row_visible() const { return m_clock_row_visible; }
    // axis 0: state icon of the row (0-3), axis 1: day-phase icon of the
    // column (0-3); null otherwise.
    QPixmap *get_header_icon(int row, int column, int axis) const;
    // The cell and sub-cell at a point (rows that act only); false for none.
    bool cell_at(const QPoint &pt, int *row, int *column, int *sub_cell) const;
    QRectF ok_rect() const { return m_rect_ok; }
    QRectF separator_rect() const { return m_rect_separator; }
    bool press_running() const { return m_hold.running(); }
    // Pixel size of the cell texts: half a raster row.
    virtual int cell_text_px() { return int(m_cell_font_share * cell_rect_f(0, 0, 1, 2, -1).height()); }

    QColor m_color_frame;
    QColor m_color_bg;
    QString m_str_title;

signals:
    void signal_ok();
    void signal_cancel();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void end_press() override;

    QRectF m_cell_rects[k_rows][k_columns][k_sub_cells];
    QString m_cell_texts[k_rows][k_columns][k_lines];
    QColor m_cell_colours[k_rows][k_columns][k_lines];
    QRectF m_rect_separator;
    QRectF m_rect_ok;
    QPixmap *m_icons[8] = {};
    QPoint m_point_press;
    ZT_Tick_Countdown m_hold;
    bool m_clock_row_visible = false;
    // The cell texts' pixel size as a share of a text line's height, and
    // the alignment of the state rows' texts.
    double m_cell_font_share = 0.5;
    int m_state_text_flags = Qt::AlignCenter;

private:
    static bool in_cell_range(int row, int column) { return row >= 0 && row < k_rows && column >= 0 && column < k_columns; }
};

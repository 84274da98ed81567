// The per-house-state popup of the house-state tiles: the settings grid
// edited with a brush. A strip beside the grid holds the brush check box
// (and, per tile, a brush text "aktiv" / "inaktiv"); a tap (or, per tile, a
// press) on a state cell writes the brush into that state's mode, a tap on
// a clock cell into that timer's mode, and a hold on a clock cell opens the
// weekday-and-time keypad for the timer.
//
// The popup edits what its working_copy gives: a ZT_Settings_In_Place edits
// the tile's record itself (the close box hides and keeps the edits), a
// ZT_Settings_Working_Copy a copy taken on show (the close box drops it).
// OK hides the popup, then the tile writes (602); what the write refuses
// (offline, the record not received) stays in the record, and per tile a
// notice says why nothing went out. Before the tile's record is received
// every edit is refused: the grid shows "Lade Daten\nBitte warten\n..."
// while the controller is asked.
//
// A tile whose record has the change-only flag gives it through
// shown_change_only / edit_change_only; the strip then holds its box, the
// label "Nur bei Wechsel" / "Anwesend/Abwesend" and the separator line.
//
// What differs per tile is a row of ZT_Hausstatus_Grid_Row, the record
// type (the derived popup holds its ZT_Settings_Working_Copy) and, where
// the tile needs it, apply_brush and refresh_cells.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/tiles/zt_gui_control_popup_hausstatus_base.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"

class CTRL_Settings_Hausstatus_Base;
class CZT_Gui_Control_App_Hausstatus_Base;

class ZT_Settings_Copy_Base;
class QPixmap;

struct ZT_Hausstatus_Grid_Row {
    const char *dashes;  // text of a cell whose mode is 0
    unsigned sub_cells;  // sub-cells that act: bit n for sub-cell n
    bool state_on_press; // state cells act at the press, else at the tap
    unsigned time_modes; // clock-cell modes (bit m) that show the timer's time
    bool brush_text;     // the brush text "aktiv" / "inaktiv" (brush values 1, 2)
    bool ok_notice;      // an OK whose write did not go out says why
    bool ask_on_show;    // shown before the record is received, it asks (600)
};

class CZT_Gui_Control_Popup_Hausstatus_Brush : public CZT_Gui_Control_Popup_Hausstatus_Base {
    Q_OBJECT
public:
    CZT_Gui_Control_Popup_Hausstatus_Brush(CZT_Gui_Control_App_Hausstatus_Base *tile,
                                           const ZT_Hausstatus_Grid_Row &row);

    // The derived popup's working copy of the tile's record.
    virtual ZT_Settings_Copy_Base &working_copy() = 0;
    // The common block shown (the copy while shown).
    virtual const CTRL_Settings_Hausstatus_Base &shown_record() = 0;
    // The copy for an edit; null when edits are refused.
    virtual CTRL_Settings_Hausstatus_Base *edit_record() = 0;

    // The brush into the mode of the cell (rows 0-2 state and phase, row 3
    // the timer of the column) of the edited record.
    virtual void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column);
    // Fills every cell from shown_record().
    virtual void refresh_cells();
    // The shown mode of a cell: rows 0-2 state and phase, row 3 the timer
    // of the column (default: the common block of shown_record()).
    virtual int shown_mode(int row, int column);
    // The text of brush and cells for mode 2 (default "aktiv").
    virtual QString active_text() const;
    // The colour of the cell texts of modes 0 and 1 and of the times.
    virtual QColor plain_text_colour() const { return m_color_cells; }
    // Days and time of timer t for the clock keypad (default: the common
    // block's timer of the shown record), and back into an edited record.
    virtual void timer_time(int t, bool days[7], int *hour, int *minute);
    virtual void set_timer_time(CTRL_Settings_Hausstatus_Base &record, int t, const bool days[7], int hour,
                                int minute);
    // The change-only flag of the shown record; null for a tile without one.
    virtual const int *shown_change_only() { return nullptr; }
    // The flag of the copy for an edit; null when edits are refused.
    virtual int *edit_change_only() { return nullptr; }
    // The pen colour of the change-only label.
    virtual QColor change_label_colour() const { return m_color_text; }
    // The record the clock keypad edits; null when refused.
    virtual CTRL_Settings_Hausstatus_Base *edit_clock_record() { return edit_record(); }

    // With the brush text: 2 on and "aktiv", 1 on, 0 off; else 1 on, 0 off.
    int brush_value() const;
    // The tile's record has been received.
    bool edits_allowed();
    // The controller is being asked (connected, not received).
    bool loading();
    CZT_Gui_Control_App_Hausstatus_Base *tile() const;
    const ZT_Hausstatus_Grid_Row &grid_row() const { return m_row; }

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    void accept_popup() override;
    void layout_frame(QSize size) override;
    void on_cell_pressed(int row, int column, int sub_cell) override;
    void on_cell_tapped(int row, int column, int sub_cell) override;
    void on_cell_held(int row, int column, int sub_cell) override;

    static QString loading_text();
    static QString not_loaded_text();
    static QString no_connection_text();
    // After a write of an OK (sent: it went out): nothing, or a notice on
    // the tile why not: no link, else the record not received.
    static void say_unsent(CZT_Gui_Control *tile, bool sent);

    bool m_brush_on = true;
    bool m_brush_active = true;
    QColor m_color_text = Qt::black;
    // Cell texts other than "aktiv" (and the clock-row times).
    QColor m_color_cells = Qt::black;
    // The layout follows the page's orientation (else always landscape).
    bool m_follows_orientation = true;
    QRectF m_rect_brush_box;
    QRectF m_rect_brush_text;
    QRectF m_rect_strip_separator;
    QRectF m_rect_change_box;
    QRectF m_rect_change_label;
    // The change-only label's pixel size as a share of its height, and its
    // alignment.
    double m_change_font_share = 0.25;
    int m_change_text_flags = Qt::AlignCenter;
    QPixmap *m_pixmap_box_on = nullptr;
    QPixmap *m_pixmap_box_off = nullptr;
    QPointer<CZT_Gui_Control_Popup_Keyboard_Clock> m_keyboard_clock;

public slots:
    void slot_keyboard_ok_clock();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The strip below the grid base paint (brush box and text, the
    // change-only box and label, the separator).
    virtual void paint_strip(QPainter &p);
    // "------------" centred in r, at 0.9 of the brush box's height: what
    // a tile shows in place of its brush while the brush is off.
    void paint_brush_off(QPainter &p, const QRectF &r);
    // What covers the grid while edits are refused (the loading text
    // while the controller is asked).
    virtual void paint_notice(QPainter &p);
    // The brush text's pixel size (default 0.6 of the brush text's height).
    virtual int brush_text_px() const;
    // A notice over the grid, made smaller until it fits.
    void paint_grid_notice(QPainter &p, const QString &text);
    // A press in the strip; true when it was taken.
    virtual bool press_strip(const QPoint &pt);
    // An edit of the cell at a press or tap, when its sub-cell acts.
    void edit_cell(int row, int column, int sub_cell);
    // Nothing changed: the record is not received.
    void refuse_edit();

private:
    const ZT_Hausstatus_Grid_Row &m_row;
};

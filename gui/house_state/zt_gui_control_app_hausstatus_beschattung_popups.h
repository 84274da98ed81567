// The shading tile's settings popups: the menu, the parameters popup (sun
// window, brightness, room temperature, automatic lock, blind positions),
// the group popup, the test popup and the per-house-state grid.
//
// The popups edit the tile's record itself. The group popup and the grid
// write it at their OK (which hides them and says why when nothing went
// out); their close box keeps the edits for the next write of any popup.
// The parameters popup writes every change at once and keeps a backup for
// its close box. Nothing is edited before the tile's record has been
// received from the controller: the popups then show the loading notice,
// so defaults are never written over the block.
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_shading.h"

class CZT_Gui_Control_App_Hausstatus_Beschattung;

// Common to the Kovr popups of the tile: the tile, 601 repaints, 600 on show.
class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr(CZT_Gui_Control_App_Hausstatus_Beschattung *tile);
    CZT_Gui_Control_App_Hausstatus_Beschattung *tile() const;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    // The tile's record has been received.
    bool received() const;
    void draw_plain_button(QPainter &p, const QRectF &r, const QString &text);
    void draw_loading(QPainter &p, const QRectF &r);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen
    : public CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr {
    Q_OBJECT
public:
    using CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr;
    void layout_frame(QSize size) override;
    QRectF m_rect_button[5];

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe
    : public CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr {
    Q_OBJECT
public:
    static constexpr int k_rows = 5;
    explicit CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe(
        CZT_Gui_Control_App_Hausstatus_Beschattung *tile);
    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    void accept_popup() override;
    // Groups listed: below N and 32.
    bool row_shown(int i) const;
    bool up_shown() const;
    bool down_shown() const;
    QString group_name(int group) const;

    int m_first = 0;
    QRectF m_rect_row[k_rows];
    QRectF m_rect_box[k_rows];
    QRectF m_rect_name[k_rows];
    QRectF m_rect_up;
    QRect m_rect_ok;
    QRectF m_rect_down;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Beschattung> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test
    : public CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr {
    Q_OBJECT
public:
    using CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr;
    void layout_frame(QSize size) override;
    // Height to port 12 + 2i, then slat to 13 + 2i, for every group.
    void drive_groups(double height, double slat);
    QRectF m_rect_active;
    QRectF m_rect_inactive;
    QRectF m_rect_end;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus
    : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_Beschattung *tile);
    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Beschattung> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};

// One value cell of the parameters popup: where it is drawn, the keypad it
// opens and the record field it edits. Painting, presses and the keypad's
// OK share the table.
struct ZT_Shading_Value_Cell {
    int page;
    int row, column, row_span, column_span;
    float margin; // < 0: the popup's default
    const char *key;
    double CTRL_Settings_Hausstatus_Beschattung::*field;
    int CTRL_Settings_Hausstatus_Beschattung::*section; // shown while this flag is 1; null: always
    double maximum; // 0: not clamped
    const char *suffix;
    const char *format; // display, "%1" the value
    bool minutes;       // stored in seconds, shown and entered in minutes
};
const ZT_Shading_Value_Cell *zt_shading_value_cells(int *count);

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung
    : public CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung(
        CZT_Gui_Control_App_Hausstatus_Beschattung *tile);
    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    void accept_popup() override;

    QRectF cell(int row, int column, int row_span, int column_span, float margin);
    // The value cell is drawn now (its page, its section shown).
    bool cell_shown(const ZT_Shading_Value_Cell &c) const;
    const ZT_Shading_Value_Cell *cell_at(const QPoint &pt);
    QRectF value_rect(const ZT_Shading_Value_Cell &c);
    QString value_text(const ZT_Shading_Value_Cell &c) const;
    void draw_azimuth_dial(QPainter &p, const QRectF &cell);
    void draw_elevation_dial(QPainter &p, const QRectF &cell);
    static QPointF polar_point(double radius, double degrees);
    void draw_separator(QPainter &p, const QRectF &line);
    // Edits are refused until the tile's record is received.
    bool edit_allowed() const;
    bool setpoint_bound() const;

    int m_page = 0;
    QPoint m_point_press;
    CTRL_Settings_Hausstatus_Beschattung m_backup;
    bool m_backup_received = false;
    bool m_edited = false;
    QFont m_font_a;
    QFont m_font_b;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;

public slots:
    void showKeyboard(QString str_data, QString str_value, double min, double max, QString str_suffix);
    void slot_keyboard_ok();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paint_page_sun(QPainter &p);
    void paint_page_brightness(QPainter &p);
    void paint_page_positions(QPainter &p);
    void label(QPainter &p, int row, int column, int span, const QString &text);
    void picture(QPainter &p, int row, int column, float margin, const char *name);
    void indicator(QPainter &p, int row, int column, int bit);
    void check_box(QPainter &p, int row, int column, int flag);
    void toggle_flag(int CTRL_Settings_Hausstatus_Beschattung::*flag);
};

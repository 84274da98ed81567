// The popups of the four-level switch tile: switching (a short press calls
// a level, a hold stores it, "+"/"-" dim the High group), the edit menu,
// the output group of one level (member box and value per output, in a
// scrolling list) and the level per house state (the brush grid with a
// level picker).
//
// The output-group and house-state popups edit the tile's record itself;
// OK hides the popup and writes the record (602, refused offline or before
// the record was received), the close box keeps the edits unsent. Nothing
// is edited before the record was received.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/ctrl_settings_hausstatus.h"

class CZT_Gui_Control_App_Hausstatus_HMLO;

// One press on the switching popup, on the 100 ms tick:
//   idle        -> level held (press on a level) or dim delay (on "+"/"-")
//   level held  -> release: short press; the hold time runs out: done
//                  (stored when allowed, refused otherwise)
//   done        -> release: nothing more
//   dim delay   -> release: one step; 5 ticks: dimming
//   dimming     -> release: dimming stops
class ZT_Hmlo_Press {
public:
    enum class State { Idle, Level_Held, Level_Done, Dim_Delay, Dimming };
    enum class Event { None, Store, Refused, Start_Dimming, Short_Press, Dim_Step, Stop_Dimming };
    static constexpr int k_dim_delay_ticks = 5;

    // Ticks of a hold time in seconds (at least 1).
    static int hold_ticks(double seconds);

    void press_level(int level, int ticks);
    void press_dim();
    // One 100 ms tick; store_allowed decides a hold that runs out.
    Event tick(bool store_allowed);
    // The finger is lifted: what the release does; back to idle.
    Event release();

    State state() const { return m_state; }
    bool running() const { return m_count.running(); }
    int pressed_level() const { return m_level; }
    // The level whose store went out, until the release; -1 for none.
    int stored_level() const { return m_stored; }

private:
    State m_state = State::Idle;
    int m_level = -1;
    int m_stored = -1;
    ZT_Tick_Countdown m_count;
};

class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten(CZT_Gui_Control_App_Hausstatus_HMLO *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    bool needs_tick() const override { return m_press.running() || CZT_Gui_Control_Popup_Base_Kovr::needs_tick(); }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    CZT_Gui_Control_App_Hausstatus_HMLO *tile() const;

    QRectF m_rect_level[4];
    QRectF m_rect_minus;
    QRectF m_rect_plus;
    QRectF m_rect_end;
    QPoint m_point_press;
    ZT_Hmlo_Press m_press;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Ends the press without acting on it; dimming stops. A press that the
    // popup never sees released must not dim on.
    void end_press() override;

private:
    int level_at(const QPoint &pt) const;
};

class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    enum Button { Speichern, LED_Setzen, Gruppen_H, Gruppen_M, Gruppen_L, Gruppen_O, Beenden, BUTTONS };

    explicit CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten(CZT_Gui_Control_App_Hausstatus_HMLO *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    CZT_Gui_Control_App_Hausstatus_HMLO *tile() const;

    QRectF m_rect_button[BUTTONS];

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    // Rows that fit without scrolling.
    static constexpr int k_free_rows = 5;

    explicit CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen(CZT_Gui_Control_App_Hausstatus_HMLO *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    void accept_popup() override;

    CZT_Gui_Control_App_Hausstatus_HMLO *tile() const;
    // The level edited (0-3); -1 before the edit menu chose one.
    void set_level(int level) { m_level = level; }
    int level() const { return m_level; }
    // Rows shown: the tile's bound outputs.
    int rows() const;
    const CTRL_Settings_Hausstatus_HMLO &shown() const { return m_copy.view(); }
    // "Ein"/"Aus", "%1%" or "%1" of a slot's value by its EIS type.
    static QString value_text(const CTRL_Hmlo_Output &slot);

    QRect m_rect_box;
    QRect m_rect_name;
    QRect m_rect_value;
    QRect m_rect_row;
    double m_row_height = 0;
    QRect m_rect_list;
    QRect m_rect_ok;
    QPixmap m_pixmap_on;
    QPixmap m_pixmap_off;
    ZT_Touch_Scroll_List m_scroll;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_HMLO> m_copy;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tap_row(const QPoint &pt);
    int m_level = -1;
};

class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus(CZT_Gui_Control_App_Hausstatus_HMLO *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void refresh_cells() override;
    void layout_frame(QSize size) override;
    void on_cell_tapped(int row, int column, int sub_cell) override;
    void on_cell_held(int row, int column, int sub_cell) override;

    CZT_Gui_Control_App_Hausstatus_HMLO *hmlo() const;
    const CTRL_Settings_Hausstatus_HMLO &shown() const { return m_copy.view(); }

    int m_chosen_level = 0;
    QRectF m_rect_dashes;
    QRectF m_rect_level[4];
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_HMLO> m_copy;

protected:
    void paint_strip(QPainter &p) override;
    bool press_strip(const QPoint &pt) override;
};

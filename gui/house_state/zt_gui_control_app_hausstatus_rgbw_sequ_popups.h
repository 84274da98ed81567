// Popups of the colour-sequence tile: the step list (scroll, reorder, add,
// endless, play, "....", OK), the step editor (colour, time, kind,
// delete), the default-sequence popup and the per-house-state grid.
//
// The list edits a working copy of the tile's record, taken when it is
// shown; while unedited the copy follows a 601, OK commits it into the
// tile's record (also offline), the tile writes it (602) and the list
// hides, saying why when nothing went out; the close box drops the copy.
// Endless and play write the copy at once while they start or run a
// sequence. Before the tile's record has been received every edit and
// every write is refused and the list shows its loading box. At most 64
// steps can be added: the record keeps no more.
//
// The per-house-state grid edits the tile's record itself.
//
// The step editor and the default popup act on the list's copy. The
// editor names its step by position: a move takes it along, and when the
// step is gone (deleted, or a 601 with fewer steps) the editor hides.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_rgbw.h"

class CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;
class CZT_RGBW_SEQU_Popup_Sequ_Edit;
class CZT_RGBW_SEQU_Popup_Sel_Color;
class CZT_RGBW_SEQU_Default;

using CZT_RGBW_SEQU_Record = CTRL_Settings_Hausstatus_RGBW_SEQU;

// The three transition kinds: label and icon.
struct ZT_RGBW_SEQU_Kind_Row {
    const char *label;
    const char *icon;
};
extern const ZT_RGBW_SEQU_Kind_Row k_rgbw_sequ_kinds[3];

class CZT_RGBW_SEQU_Popup_List : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_RGBW_SEQU_Popup_List(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile);

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile() const;
    // What the list shows: the copy while shown, else the tile's record.
    const CZT_RGBW_SEQU_Record &shown() const { return m_copy.view(); }
    // The copy for an edit; null while edits are refused.
    CZT_RGBW_SEQU_Record *edit_record() { return m_copy.edit(); }
    // The copy into the tile's record and 602; false (nothing written)
    // while refused. The copy goes on.
    bool write_copy();
    bool loading();
    // Opens the step editor on the step at that position.
    void edit_step(int index);
    // Swaps the steps at a and a + 1; false when either is missing.
    bool swap_steps(int a);
    // After the steps changed: animation angles, scroll bound, editor.
    void steps_changed();
    // The row rect of step i at the current scroll offset.
    QRectF row_rect_at(int i) const;
    int scroll_bound() const;

    void on_tick(int ms) override;
    bool needs_tick() const override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    void accept_popup() override;
    void layout_frame(QSize size) override;

    ZT_Settings_Working_Copy<CZT_RGBW_SEQU_Record> m_copy;
    QVector<double> m_angles;
    int m_scroll = 0;
    QPoint m_point_press;
    QPoint m_point_last;
    bool m_pressed = false;
    bool m_dragged = false;
    QPointer<CZT_RGBW_SEQU_Popup_Sequ_Edit> m_editor;
    QPointer<CZT_RGBW_SEQU_Default> m_default;
    QRectF m_rect_row;
    QRectF m_rect_list;
    QRectF m_rect_bottom;
    QRectF m_rect_endless;
    QRectF m_rect_dots;
    QRectF m_rect_ok;
    QRectF m_rect_play;
    QRectF m_rect_add;
    QRectF m_rect_loading;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paint_row(QPainter &p, int i, const QRectF &r);
    void tap(const QPoint &pt);
    void tap_row(const QPoint &pt);
    QPixmap *icon(const char *name) const;
};

class CZT_RGBW_SEQU_Popup_Sequ_Edit : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    CZT_RGBW_SEQU_Popup_Sequ_Edit(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile, CZT_RGBW_SEQU_Popup_List *list);

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile() const;
    // The step edited, null when it is gone.
    const CTRL_Rgbw_Sequ_Step *step() const;
    // The step of the list's copy for an edit; null while refused or gone.
    CTRL_Rgbw_Sequ_Step *edit();
    void set_step(int index) { m_index = index; }
    int step_index() const { return m_index; }
    // The colour popup's "Ok": its colour and white into the step.
    void take_colour();

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void accept_popup() override { hide(); }
    void layout_frame(QSize size) override;

    QPointer<CZT_RGBW_SEQU_Popup_List> m_list;
    int m_index = -1;
    QPointer<CZT_RGBW_SEQU_Popup_Sel_Color> m_colour;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;
    QRectF m_rect_colour_label;
    QRectF m_rect_symbol;
    QRectF m_rect_upper;
    QRectF m_rect_time_label;
    QRectF m_rect_time;
    QRectF m_rect_change;
    QRectF m_rect_kind_label[3];
    QRectF m_rect_kind_box[3];
    QRectF m_rect_kind_icon[3];
    QRectF m_rect_delete;
    QRectF m_rect_ok;

public slots:
    void showKeyboard(QString str_data, QString str_value, double min, double max, QString str_suffix);
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override { (void)event; }
    void paintEvent(QPaintEvent *event) override;
};

class CZT_RGBW_SEQU_Default : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    CZT_RGBW_SEQU_Default(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile, CZT_RGBW_SEQU_Popup_List *list);

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile() const;
    void layout_frame(QSize size) override;

    QPointer<CZT_RGBW_SEQU_Popup_List> m_list;
    QRectF m_rect_load;
    QRectF m_rect_load_icon;
    QRectF m_rect_save;
    QRectF m_rect_save_icon;
    QRectF m_rect_font;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override { (void)event; }
    void paintEvent(QPaintEvent *event) override;
};

// The per-house-state grid with the change-only option (field 69).
class CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override
    {
        CZT_RGBW_SEQU_Record *r = m_copy.edit();
        return r ? &r->m_only_on_change : nullptr;
    }

    void layout_frame(QSize size) override;

    ZT_Settings_In_Place<CZT_RGBW_SEQU_Record> m_copy;

protected:
    int brush_text_px() const override;
    void showEvent(QShowEvent *event) override;
};

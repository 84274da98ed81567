// List popup of the time-switch tile: the switching times of its clock in
// a scroll list, each with its name, time, days or date, a delete square
// and move arrows; below "Hand"/"Auto", "OK" and "Neu". It edits its own
// copy (ZT_Clock_List_Model), loaded at every show (only then); OK writes
// and uploads it when something changed, the close box drops it. Its tile
// is a clock popup owner (both time-switch tiles open it); what it may
// change comes from the owner's look.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_clock_popup_owner.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_App_Uhr_Popup_Edit;
class CZT_Gui_Control_Popup_MsgBox_YesNo;

class CZT_Gui_Control_App_Uhr_Popup_List : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Uhr_Popup_List(ZT_Clock_Popup_Owner *owner);

    struct Row_Areas {
        QRectF name;
        QRectF time;
        QRectF erase;
        QRectF up;
        QRectF down;
    };

    void on_tick(int ms) override { (void)ms; }
    void layout_frame(QSize size) override;

    // The owning tile; null once it is gone.
    ZT_Clock_Popup_Owner *clock_owner() const;
    CZT_Gui_Control_App_Uhr_Popup_Edit *edit_popup() const { return m_edit.data(); }
    // save false: reloads the copy (the edit popup hides); true: OK.
    void sync_list(bool save);
    void add_timer();
    void open_edit(int i);
    // Asks "Schaltzeit wirklich löschen?" for row i.
    void ask_erase(int i);
    bool erase_timer(int i);
    Row_Areas row_areas(const QRectF &row) const;
    // Row i as shown (scroll offset applied).
    QRectF row_rect(int i) const;
    bool new_offered() const;
    bool hand_auto_offered() const;

    ZT_Clock_List_Model m_model;
    ZT_Touch_Scroll_List m_scroll;
    QRectF m_rect_list;
    QRectF m_rect_row;
    QRectF m_rect_new;
    QRectF m_rect_ok;
    QRectF m_rect_hand;

public slots:
    void slot_MsgBox_YesNo(int b);

protected:
    // The edit popup, made on the first open_edit.
    virtual CZT_Gui_Control_App_Uhr_Popup_Edit *create_edit_popup(ZT_Clock_Popup_Owner *owner);
    // Vertical placement of the time line in its rectangle.
    virtual Qt::Alignment time_line_alignment() const { return Qt::AlignBottom; }
    // Font of the buttons below the list.
    virtual QFont button_font(const ZT_Clock_Popup_Look &look) const { return look.font; }
    void paint_icon(QPainter &p, const QRectF &r, const QString &name, int fallback, int alignment, float margin);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paint_row(QPainter &p, const QRectF &r, int i, const ZT_Clock_Popup_Look &look);
    void hide_edit();
    void release_at(const QPoint &pos);
    void show_result(ZT_Clock_Result result);

    QPointer<CZT_Gui_Control_App_Uhr_Popup_Edit> m_edit;
    QPointer<CZT_Gui_Control_Popup_MsgBox_YesNo> m_erase_box;
    int m_erase_generation = -1; // list generation the delete question was asked in
};

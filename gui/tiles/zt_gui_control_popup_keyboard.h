// Touch keyboards drawn inside the page, and the numeric keypad.
//
// CZT_Gui_Control_Popup_Keyboard_Base holds the key rectangles (laid out on
// the popup grid, the list position is the key index), draws keys in three
// colours and turns presses and releases into key_pressed / key_released.
// Openers write the colours and texts directly, connect signal_ok() to a
// slot of their own and read m_str_input and m_str_tag there.
//
// A keyboard made by one of the show_... functions is made for one answer:
// it deletes itself (deferred) whenever it is hidden, answered or not.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include "gui/tiles/zt_gui_control_popup_base.h"

class CZT_Gui_Control_Popup_Keyboard_Base : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    // A key's cell on the grid.
    struct Key_Cell {
        int row, column, row_span, column_span;
    };

    explicit CZT_Gui_Control_Popup_Keyboard_Base(CZT_Gui_Control *owner);

    // Shows and raises the keyboard, centred, 0.95 of the visible page,
    // square; derived keyboards reset their entry state first.
    virtual void show_keyboard();
    virtual void draw_key(QPainter *p, QRect r, const QString &label, bool active);
    virtual void key_pressed(int index) { (void)index; }
    // Default: repaint.
    virtual void key_released(int index);
    void close_popup() override;

    // Index of the first key containing the point, -1 for none.
    int key_at(const QPoint &pt) const;
    // The keyboard deletes itself (deferred) once it is hidden.
    void set_delete_on_hide(bool on) { m_delete_on_hide = on; }
    bool delete_on_hide() const { return m_delete_on_hide; }

    QColor m_color_frame;
    QColor m_color_bg;
    QColor m_color_text;
    QList<QRect> m_list_key_rects;
    QString m_str_title;
    QString m_str_input;
    QString m_str_suffix;
    QString m_str_tag;

signals:
    void signal_ok();
    void signal_cancel();

protected:
    // Frame, grid (columns x rows, 10 % margin) and the key list, one
    // cell_rect per key.
    void layout_keys(QSize size, int columns, int rows, const Key_Cell *cells, int count);

    // After the frame, with antialiasing and text antialiasing on.
    virtual void paint_keys(QPainter &p) { (void)p; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_delete_on_hide = false;
};

// The numeric keypad. The entry stays exactly as typed; OK hands it over,
// with a range set first limited into the range once (no number counts as
// 0) and written back in its shortest exact form; without a range as typed.
class CZT_Gui_Control_Popup_Keyboard_10 : public CZT_Gui_Control_Popup_Keyboard_Base {
    Q_OBJECT
public:
    enum Key {
        Key_Display = 0,
        Key_Backspace = 1,
        Key_Clear = 2,
        Key_1 = 3,
        Key_9 = 11,
        Key_Sign = 12,
        Key_0 = 13,
        Key_Point = 14,
        Key_Ok = 15,
        Key_Cancel = 16,
        Key_Count = 17
    };

    explicit CZT_Gui_Control_Popup_Keyboard_10(CZT_Gui_Control *owner);

    // Range for OK; while min equals max nothing is limited.
    void set_range(double min, double max);
    // Shows the keyboard for one entry: its tag, start text, range (max
    // equal to min: none) and the suffix behind the shown text.
    void open_entry(const QString &tag, const QString &input, double min, double max,
                    const QString &suffix = QString());
    // With a range: the entry (no number: 0) limited into it, written back
    // in its shortest exact form. Without one the entry stays.
    void apply_range();

    void show_keyboard() override;
    void layout_frame(QSize size) override;
    void key_pressed(int index) override;

    bool m_first_key_replaces = true;
    double m_range_min = 0;
    double m_range_max = 0;

protected:
    void paint_keys(QPainter &p) override;
    void showEvent(QShowEvent *event) override;
};

// A keypad for the owner with title, entry and tag, answering the
// receiver's slots slot_Keyboard_10_Ok() and slot_Keyboard_10_Cancel();
// it deletes itself once hidden.
CZT_Gui_Control_Popup_Keyboard_10 *show_keyboard_10(const QString &title, const QString &entry, const QString &tag,
                                                    CZT_Gui_Control *owner, QObject *receiver);

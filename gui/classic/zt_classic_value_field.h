// The caption / minus / value box / plus field of the value entry controls:
// its layout, the stepping and limiting of the shown value, the numeric
// keypad that edits it, and the painting of the four parts. The owning
// control converts to and from the bus and writes.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"

class CZT_Gui_Control;
class QPainter;

class ZT_Classic_Value_Field {
public:
    enum Area { Area_None, Area_Minus, Area_Plus, Area_Box };

    explicit ZT_Classic_Value_Field(CZT_Gui_Control *owner) : m_owner(owner) {}

    // Caption at the left (its width a percentage of w when shown), then
    // minus (0.7 h wide when the buttons are shown), box and plus; single
    // precision.
    void layout(int w, int h);
    // Minus, then plus, then the box; empty rectangles hold no point.
    Area area_at(const QPoint &p) const;
    // The value within minimum and maximum in the field's order; unlimited
    // while they are equal.
    double limited(double value) const { return zt_limit_to_range(value, m_min, m_max, m_limit_order); }
    // The shown value grows by s, limited; false (nothing changes) for s 0.
    bool step(double s);
    // Shows the keypad (made on first use, its OK connected to the
    // receiver's slot) with the shown value in its shortest exact form.
    template <class R>
    CZT_Gui_Control_Popup_Keyboard_10 *open_keypad(R *receiver, void (R::*slot)());
    // The keypad's entry (0 when it is no number), limited, as the shown
    // value.
    void take_keypad_entry();
    // Caption, buttons, box and the value text, at opacity 1.
    void paint(QPainter &p, const QString &value_text) const;

    double m_value = 0;
    double m_min = 0;
    double m_max = 0;
    double m_step = 1;
    ZT_Limit_Order m_limit_order = ZT_Limit_Order::Between;
    int m_caption_percent = 55;
    bool m_show_caption = true;
    bool m_show_buttons = false;
    QString m_caption;
    QColor m_color_caption;
    QColor m_color_box;
    QColor m_color_text;
    QRectF m_rect_caption;
    QRectF m_rect_minus;
    QRectF m_rect_box;
    QRectF m_rect_plus;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;

private:
    CZT_Gui_Control_Popup_Keyboard_10 *show_keypad(bool *created);

    CZT_Gui_Control *m_owner;
};

template <class R>
CZT_Gui_Control_Popup_Keyboard_10 *ZT_Classic_Value_Field::open_keypad(R *receiver, void (R::*slot)())
{
    bool created = false;
    CZT_Gui_Control_Popup_Keyboard_10 *k = show_keypad(&created);
    if (created)
        QObject::connect(k, &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, receiver, slot);
    return k;
}

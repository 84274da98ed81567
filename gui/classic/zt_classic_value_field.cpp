/*
 * Computes the rectangles of a value entry field, finds the part under a point, changes the shown
 * value and paints the parts. layout has to run before area_at and paint, which both read its
 * rectangles. Steps and keypad entries both pass through limited, so they obey the same range.
 */
#include "gui/classic/zt_classic_value_field.h"

#include <QPainter>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_keypad_reader.h"

void ZT_Classic_Value_Field::layout(int w, int h)
{
    const float W = float(w), H = float(h);
    // The caption's share of the width, 0 to 100 %.
    const float c = m_show_caption ? float(qBound(0, m_caption_percent, 100)) / 100.0f * W : 0.0f;
    const float b = m_show_buttons ? 0.7f * H : 0.0f;
    m_rect_caption = QRectF(0, 0, c, H);
    if (m_show_buttons) {
        m_rect_minus = QRectF(c, 0, b, H);
        // At 400 x 50 with a 55 % caption and buttons: caption 220, buttons 35 each, box 400 - 220
        // - 70 = 110, plus at 365.
        m_rect_box = QRectF(c + b, 0, W - c - 2.0f * b, H);
        m_rect_plus = QRectF(float(m_rect_box.x() + m_rect_box.width()), 0, b, H);
    } else {
        m_rect_minus = QRectF();
        m_rect_box = QRectF(c, 0, W - c, H);
        m_rect_plus = QRectF();
    }
}

ZT_Classic_Value_Field::Area ZT_Classic_Value_Field::area_at(const QPoint &p) const
{
    const QPointF q(p);
    // In a narrow field the box width can turn negative, and QRectF::contains would still accept
    // points there; isEmpty rules that out.
    auto holds = [&q](const QRectF &r) { return !r.isEmpty() && r.contains(q); };
    if (holds(m_rect_minus))
        return Area_Minus;
    if (holds(m_rect_plus))
        return Area_Plus;
    if (holds(m_rect_box))
        return Area_Box;
    return Area_None;
}

bool ZT_Classic_Value_Field::step(double s)
{
    if (s == 0.0)
        return false;
    // The result is true even if the limit holds the value where it was.
    m_value = limited(m_value + s);
    return true;
}

CZT_Gui_Control_Popup_Keyboard_10 *ZT_Classic_Value_Field::show_keypad(bool *created)
{
    *created = false;
    if (!m_keypad) {
        // Happens again if the keypad was deleted; created then makes open_keypad connect the new
        // one, and just once.
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(m_owner);
        m_keypad->m_color_bg = m_color_box;
        m_keypad->m_color_text = m_color_text;
        m_keypad->hide();
        *created = true;
    }
    // The field limits the value itself; the keypad takes any number.
    m_keypad->set_range(0, 0);
    m_keypad->m_str_input = ZT_Keypad_Reader::full_text(m_value);
    m_keypad->show_keyboard();
    return m_keypad;
}

void ZT_Classic_Value_Field::take_keypad_entry()
{
    if (!m_keypad)
        return;
    // With a range of 10 to 50, an unreadable entry counts as 0 and becomes 10.
    m_value = limited(ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0));
}

void ZT_Classic_Value_Field::paint(QPainter &p, const QString &value_text) const
{
    p.save();
    p.setOpacity(1.0);
    p.setFont(m_owner->m_font);
    if (m_show_caption && m_caption_percent > 0) {
        p.setPen(QPen(m_color_caption, 1));
        m_owner->draw_text(p, m_caption, m_rect_caption.adjusted(2, 2, -2, -2));
    }
    if (m_show_buttons) {
        draw_minus_sign(p, m_rect_minus, m_color_text, 30.0f);
        draw_plus_sign(p, m_rect_plus, m_color_text, 30.0f);
    }
    const QRectF box = m_rect_box.adjusted(2, 2, -2, -2);
    QPen outline(m_color_box);
    outline.setCosmetic(true);
    p.setPen(outline);
    p.setBrush(m_color_box);
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_color_text, 1));
    // Replaces the horizontal alignment by centred and keeps the record's vertical one.
    const int flags = (m_owner->m_record.m_align & ~(Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter))
                      | Qt::AlignHCenter;
    m_owner->draw_text_aligned(p, value_text, box.toRect(), flags);
    p.restore();
}

/*
 * Extends the RGBW colour selection with five fixed colours and an "Ok" button for one step of a
 * sequence. The step editor writes the base colour and the white wheel's value before it shows the
 * popup, and showEvent starts the selection from them. A tap on "Ok" makes the editor fetch the
 * result through take_colour(), so the step stays untouched until then.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_color.h"

#include <QPainter>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_popups.h"

using Colour_Tile = CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;

const QColor CZT_RGBW_SEQU_Popup_Sel_Color::k_presets[5] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                                            QColor(0, 0, 0), QColor(255, 255, 255)};

CZT_RGBW_SEQU_Popup_Sel_Color::CZT_RGBW_SEQU_Popup_Sel_Color(Colour_Tile *tile, CZT_RGBW_SEQU_Popup_Sequ_Edit *editor)
    : CZT_RGBW_Popup_Colour_Core(tile), m_editor(editor)
{
}

Colour_Tile *CZT_RGBW_SEQU_Popup_Sel_Color::tile() const
{
    return qobject_cast<Colour_Tile *>(owner());
}

void CZT_RGBW_SEQU_Popup_Sel_Color::layout_presets()
{
    // Five equal cells, each inset by a tenth of the row's height: a row of 500 by 40 pixels gives
    // cells 100 wide and buttons of 92 by 32.
    const QRectF presets = cell_rect_f(6, 0, 1, 8, 10);
    const double g = presets.width() / 5, h = presets.height();
    for (int k = 0; k < 5; ++k)
        m_rect_preset[k] = QRectF(presets.x() + k * g + 0.1 * h, presets.y() + 0.1 * h, g - 0.2 * h, h - 0.2 * h);
    m_rect_ok = cell_rect_f(7, 3, 1, 2, 10);
}

QFont CZT_RGBW_SEQU_Popup_Sel_Color::text_font() const
{
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.5 * m_rect_ok.height())));
    return f;
}

void CZT_RGBW_SEQU_Popup_Sel_Color::showEvent(QShowEvent *event)
{
    CZT_RGBW_Popup_Colour_Core::showEvent(event);
    // The step editor has set the base colour and the white.
    start_from(m_colour_base, m_wheel_white.value);
}

void CZT_RGBW_SEQU_Popup_Sel_Color::paint_presets(QPainter &p, const QFont &font)
{
    Colour_Tile *t = tile();
    if (!t)
        return;
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    for (int k = 0; k < 5; ++k) {
        draw_button_f(&p, m_rect_preset[k], bg, fg, fg, QString(), false, 2, 6);
        const QRectF d = square_rect(m_rect_preset[k], 10);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(k_presets[k]);
        p.drawEllipse(d);
    }
    p.setFont(font);
    draw_button_f(&p, m_rect_ok, bg, fg, fg, QStringLiteral("Ok"), false, 2, 6);
}

bool CZT_RGBW_SEQU_Popup_Sel_Color::press_first(const QPoint &pt)
{
    // While m_detail is set "Ok" takes no tap, and false leaves the tap to the caller.
    if (m_detail || !m_rect_ok.contains(pt))
        return false;
    if (m_editor)
        m_editor->take_colour();
    accept_popup();
    return true;
}

void CZT_RGBW_SEQU_Popup_Sel_Color::press_preset(const QPoint &pt)
{
    for (int k = 0; k < 5; ++k) {
        if (m_rect_preset[k].contains(pt)) {
            // A preset replaces only the base colour, and take_base() carries it on. A tap in the
            // gap between two buttons changes nothing.
            m_colour_base = k_presets[k];
            take_base();
            return;
        }
    }
}

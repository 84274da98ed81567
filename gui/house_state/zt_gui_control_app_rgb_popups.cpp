/*
 * Provides the two popups of the RGBW tile: the colour wheel, which is left to its base class, and
 * a menu of buttons for the compact view. The menu keeps no light state of its own; it reads
 * colours, caption and port values from the tile at each paint and sends every action back through
 * the tile. Choosing time or colour closes the menu and opens the next popup.
 */
#include "gui/house_state/zt_gui_control_app_rgb_popups.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/house_state/zt_comfort_link.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

// ---- colour popup -----------------------------------------------------------

CZT_Gui_Control_App_Rgb_Popup_Color::CZT_Gui_Control_App_Rgb_Popup_Color(CZT_Gui_Control_App_Rgb *owner)
    : CZT_Gui_Control_Popup_Rgb_Wheel(owner, owner)
{
}

// Gives null when the owner is gone or is no RGBW tile, so callers must check the result.
CZT_Gui_Control_App_Rgb *CZT_Gui_Control_App_Rgb_Popup_Color::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Rgb *>(owner());
}

// ---- options popup ----------------------------------------------------------

CZT_Gui_Control_App_Rgb_Popup_Options::CZT_Gui_Control_App_Rgb_Popup_Options(CZT_Gui_Control_App_Rgb *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
}

CZT_Gui_Control_App_Rgb *CZT_Gui_Control_App_Rgb_Popup_Options::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Rgb *>(owner());
}

// The three actions fill rows 0 to 2 across all six columns. The close button sits apart in the
// last row, over the four middle columns.
void CZT_Gui_Control_App_Rgb_Popup_Options::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(6, 6, 10);
    m_rect_program = cell_rect(0, 0, 1, 6, 0);
    m_rect_time = cell_rect(1, 0, 1, 6, 0);
    m_rect_colour = cell_rect(2, 0, 1, 6, 0);
    m_rect_close = cell_rect(5, 1, 1, 4, 20);
}

void CZT_Gui_Control_App_Rgb_Popup_Options::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Zt::on_message(msg, data);
    // Repaints when block settings arrive; the base has seen the message by then, and a null
    // message is ignored here.
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_Gui_Control_App_Rgb_Popup_Options::paintEvent(QPaintEvent *event)
{
    (void)event;
    const CZT_Gui_Control_App_Rgb *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, t->m_color_font, t->m_color_bg, t->m_caption);
    const QColor bg = t->m_color_bg, fg = t->m_color_font;
    // The label names what a press will do, not the present state: a value of 0 shows "Programm
    // start", any other "Programm stop".
    if (t->is_bound(CZT_Gui_Control_App_Rgb::Port_Sequence))
        draw_button_f(&p, m_rect_program, bg, fg, fg,
                      t->get_addr_value(CZT_Gui_Control_App_Rgb::Port_Sequence) != 0 ? tr("Programm stop")
                                                                                       : tr("Programm start"),
                      false, 2, 6);
    if (t->is_bound(CZT_Gui_Control_App_Rgb::Port_Time))
        draw_button_f(&p, m_rect_time, bg, fg, fg, tr("Zeit Übergang"), false, 2, 6);
    draw_button_f(&p, m_rect_colour, bg, fg, fg, tr("Auswahl Farbe"), false, 2, 6);
    // Font and background colours are swapped to set the close button off from the actions.
    draw_button_f(&p, m_rect_close, fg, bg, bg, tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Rgb_Popup_Options::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Rgb *t = tile();
    // The base handles the press first, so a popup that is no longer visible afterwards must not
    // trigger an action as well.
    if (!t || !isVisible())
        return;
    const QPointF p = event->localPos();
    if (m_rect_program.contains(p)) {
        t->notice_if_unlinked();
        const unsigned seq = CZT_Gui_Control_App_Rgb::Port_Sequence;
        t->write_addr_value(seq, t->get_addr_value(seq) == 0 ? 1 : 0);
        t->update();
        accept_popup();
    } else if (m_rect_time.contains(p)) {
        t->notice_if_unlinked();
        // The menu is closed before the keypad opens, so the two are not shown together; the
        // colour branch keeps the same order.
        accept_popup();
        t->open_time_keyboard();
    } else if (m_rect_colour.contains(p)) {
        t->notice_if_unlinked();
        accept_popup();
        t->open_colour_popup();
    } else if (m_rect_close.contains(p)) {
        accept_popup();
    }
    update();
}

void CZT_Gui_Control_App_Rgb_Popup_Options::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    update();
}

/*
 * Shows the owner's entries as button rows and reports the one tapped. layout_frame turns the
 * entries into rectangles in m_rows, and painting and hit testing both read that list, so what is
 * drawn and what reacts come from one layout.
 */
#include "gui/house_state/zt_gui_control_popup_options.h"

#include <QMouseEvent>
#include <QPainter>

CZT_Gui_Control_Popup_Options::CZT_Gui_Control_Popup_Options(CZT_Gui_Control *owner, ZT_Options_Owner *options)
    : CZT_Gui_Control_Popup_Base_Kovr(owner), m_options(options)
{
}

void CZT_Gui_Control_Popup_Options::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(k_columns, k_rows, 10);
    // Cleared before the null check, so a popup without an owner has no rows left to hit.
    m_rows.clear();
    if (!m_options || !m_owner)
        return;
    for (const ZT_Option_Entry &e : m_options->options_entries())
        m_rows.append({e, cell_rect_f(e.row, e.column, 1, e.column_span, -1)});
}

int CZT_Gui_Control_Popup_Options::entry_at(const QPoint &pt) const
{
    // The first row containing the point wins if entries overlap.
    for (const Laid_Row &r : m_rows)
        if (r.rect.contains(pt))
            return r.entry.id;
    return -1;
}

void CZT_Gui_Control_Popup_Options::paintEvent(QPaintEvent *event)
{
    (void)event;
    if (!m_owner || !m_options)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(owner_font());
    QColor frame, bg, text;
    m_options->options_colors(frame, bg, text);
    draw_frame(&p, frame, bg, m_options->options_title());
    for (const Laid_Row &r : m_rows)
        draw_button_f(&p, r.rect, bg, text, text, r.entry.text, false, 2, 6);
}

void CZT_Gui_Control_Popup_Options::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    if (!m_owner || !m_options)
        return;
    // The entries may have changed since the last layout: lay out again so
    // only rows offered now take the tap.
    layout_frame(size());
    const int id = entry_at(event->pos());
    // A miss or an unavailable entry returns here, before the popup is closed.
    if (id < 0 || !m_options->option_available(id))
        return;
    // Closing comes before option_chosen, so whatever the owner does with the choice starts with
    // this popup already dismissed.
    show_popup(false, m_size_fraction, m_square);
    m_options->option_chosen(id);
}

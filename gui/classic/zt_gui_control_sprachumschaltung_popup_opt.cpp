/*
 * Offers the owner's languages as buttons and passes the tapped position to its choose_language.
 * layout_frame computes the rectangles that painting and hit testing share, so it has to run
 * before either is useful. Languages, colours and caption are read from the owner at each use and
 * not copied.
 */
#include "gui/classic/zt_gui_control_sprachumschaltung_popup_opt.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_control_sprachumschaltung.h"
#include "gui/framework/zt_gui_host.h"

CZT_Gui_Control_Sprachumschaltung_Popup_Opt::CZT_Gui_Control_Sprachumschaltung_Popup_Opt(
    CZT_Gui_Control_Sprachumschaltung *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner), m_switch(owner)
{
}

void CZT_Gui_Control_Sprachumschaltung_Popup_Opt::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    // The grid has to be set before cell_rect_f is asked for cells. All five language rectangles
    // are filled, however many languages exist; row 5 stays free above the close button.
    set_grid(6, 7, 10.0f);
    for (int i = 0; i < CZT_Gui_Control_Sprachumschaltung::k_max_languages; ++i)
        m_rect_language[i] = cell_rect_f(i, 0, 1, 6, -1);
    m_rect_button_close = cell_rect_f(6, 2, 1, 2, -1);
}

QRectF CZT_Gui_Control_Sprachumschaltung_Popup_Opt::language_rect(int index) const
{
    // Only the array bounds are checked: with two languages, index 4 still gives a rectangle,
    // though no button is drawn there.
    return index >= 0 && index < CZT_Gui_Control_Sprachumschaltung::k_max_languages ? m_rect_language[index]
                                                                                     : QRectF();
}

void CZT_Gui_Control_Sprachumschaltung_Popup_Opt::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    const QPointF pt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (m_rect_button_close.contains(pt)) {
        close_popup();
    } else if (m_switch) {
        // Limits the test to buttons that are painted, so a tap on an unused row does nothing, and
        // keeps the index inside the array of five.
        const int n = qMin<int>(m_switch->m_languages.size(), CZT_Gui_Control_Sprachumschaltung::k_max_languages);
        for (int i = 0; i < n; ++i) {
            if (m_rect_language[i].contains(pt)) {
                close_popup();
                // The button index is the list position: the second button passes 1, which is also
                // the value written to link 0.
                m_switch->choose_language(i);
                break;
            }
        }
    }
    update();
}

void CZT_Gui_Control_Sprachumschaltung_Popup_Opt::paintEvent(QPaintEvent *event)
{
    (void)event;
    if (!m_switch || !owner())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor bg = m_switch->m_color_popup_bg, line = m_switch->m_color_popup_line;
    draw_frame(&p, m_switch->m_color_title, bg, m_switch->m_str_caption);
    const QString current = host()->language_usr();
    const int n = qMin<int>(m_switch->m_languages.size(), CZT_Gui_Control_Sprachumschaltung::k_max_languages);
    for (int i = 0; i < n; ++i) {
        // Field 0 is the code compared with the language in use, field 2 the label. value()
        // returns an empty string for an entry with too few fields, leaving the button unlabelled.
        const QStringList parts = m_switch->m_languages.at(i).split(QLatin1Char(';'));
        const bool active = parts.value(0) == current;
        draw_button_f(&p, m_rect_language[i], bg, line, line, parts.value(2), active, 2, 6);
    }
    draw_button_f(&p, m_rect_button_close, bg, line, line, tr("Beenden"), false, 2, 6);
}

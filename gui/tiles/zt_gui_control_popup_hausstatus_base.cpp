/*
 * Paints a grid of settings, house states by row and day phases by column, and turns mouse presses
 * on it into cell events for derived popups. layout_frame computes the sub-cell rectangles that
 * both paintEvent and cell_at read, so what is drawn and what reacts stay together. A press arms a
 * countdown: a release while it still runs becomes a tap, and on_tick turns its expiry into a
 * hold. The OK button acts at the press and bypasses the countdown.
 */
#include "gui/tiles/zt_gui_control_popup_hausstatus_base.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_tiles_resources.h"

namespace {
// Entries 0 to 3 are the row icons and 4 to 7 the column icons; paintEvent and get_header_icon
// rely on this split.
const char *const k_hausstatus_icons[8] = {
    ":/images/icons/setting_anwesend.png",          ":/images/icons/setting_abwesend_kz.png",
    ":/images/icons/setting_abwesend_lz.png",       ":/images/icons/setting_uhr.png",
    ":/images/icons/setting_daemmerung_morgen.png", ":/images/icons/setting_tag.png",
    ":/images/icons/setting_daemmerung_abend.png",  ":/images/icons/setting_nacht.png"};
} // namespace

CZT_Gui_Control_Popup_Hausstatus_Base::CZT_Gui_Control_Popup_Hausstatus_Base(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Base(owner),
      m_color_frame(QStringLiteral("#434b51")),
      m_color_bg(QStringLiteral("#dfdfdf")),
      m_str_title(tr("Einstellungen"))
{
    // Comes before the icons are fetched, because their paths point into the Qt resources.
    zt_init_tiles_resources();
    // The pixmaps come from the host's cache; this class keeps bare pointers and does not delete
    // them.
    for (int i = 0; i < 8; ++i)
        m_icons[i] = host()->cached_pixmap(QString::fromLatin1(k_hausstatus_icons[i]));
}

void CZT_Gui_Control_Popup_Hausstatus_Base::show_grid()
{
    // resizeEvent passes the same share and shape to place_centered; change both together, or the
    // next resize undoes the new value.
    show_popup(true, 0.95f, false);
}

void CZT_Gui_Control_Popup_Hausstatus_Base::on_cell_pressed(int row, int column, int sub_cell)
{
    (void)row;
    (void)column;
    (void)sub_cell;
}

void CZT_Gui_Control_Popup_Hausstatus_Base::on_cell_tapped(int row, int column, int sub_cell)
{
    (void)row;
    (void)column;
    (void)sub_cell;
}

void CZT_Gui_Control_Popup_Hausstatus_Base::on_cell_held(int row, int column, int sub_cell)
{
    (void)row;
    (void)column;
    (void)sub_cell;
}

void CZT_Gui_Control_Popup_Hausstatus_Base::close_popup()
{
    hide();
}

void CZT_Gui_Control_Popup_Hausstatus_Base::accept_popup()
{
    // Only hides. mousePressEvent has emitted signal_ok before this call, so calling it from
    // elsewhere closes the popup without an answer.
    hide();
}

void CZT_Gui_Control_Popup_Hausstatus_Base::set_cell_text(int row, int column, int line, const QString &text,
                                                          const QColor &color)
{
    if (!in_cell_range(row, column) || line < 0 || line >= k_lines)
        return;
    m_cell_texts[row][column][line] = text;
    m_cell_colours[row][column][line] = color;
    update();
}

QString CZT_Gui_Control_Popup_Hausstatus_Base::get_cell_text(int row, int column, int line) const
{
    if (!in_cell_range(row, column) || line < 0 || line >= k_lines)
        return QString();
    return m_cell_texts[row][column][line];
}

QColor CZT_Gui_Control_Popup_Hausstatus_Base::get_cell_colour(int row, int column, int line) const
{
    if (!in_cell_range(row, column) || line < 0 || line >= k_lines)
        return QColor();
    return m_cell_colours[row][column][line];
}

QRectF CZT_Gui_Control_Popup_Hausstatus_Base::get_cell_rect(int row, int column, int sub_cell) const
{
    if (!in_cell_range(row, column) || sub_cell < 0 || sub_cell >= k_sub_cells)
        return QRectF();
    return m_cell_rects[row][column][sub_cell];
}

void CZT_Gui_Control_Popup_Hausstatus_Base::set_cell_rect(int row, int column, int sub_cell, const QRectF &rect)
{
    if (!in_cell_range(row, column) || sub_cell < 0 || sub_cell >= k_sub_cells)
        return;
    // Moves both the drawing and the touch area of the sub-cell, without a repaint, and lasts
    // until the next layout_frame computes the rectangles again.
    m_cell_rects[row][column][sub_cell] = rect;
}

void CZT_Gui_Control_Popup_Hausstatus_Base::set_clock_row_visible(bool visible)
{
    m_clock_row_visible = visible;
    update();
}

QPixmap *CZT_Gui_Control_Popup_Hausstatus_Base::get_header_icon(int row, int column, int axis) const
{
    if (axis == 0 && row >= 0 && row < 4)
        return m_icons[row];
    // Column 2 gives entry 6, since the column icons follow the four row icons.
    if (axis == 1 && column >= 0 && column < 4)
        return m_icons[4 + column];
    return nullptr;
}

// Takes the first hit in row, column, sub-cell order, so on an edge shared by two sub-cells the
// lower index wins. The outputs are written only on a hit. Before the first layout the rectangles
// are null and contain no point.
bool CZT_Gui_Control_Popup_Hausstatus_Base::cell_at(const QPoint &pt, int *row, int *column, int *sub_cell) const
{
    // Row 3 takes presses also while it is not drawn.
    for (int r = 0; r < k_rows; ++r)
        for (int c = 0; c < k_columns; ++c)
            for (int s = 0; s < k_sub_cells; ++s)
                if (m_cell_rects[r][c][s].contains(pt)) {
                    *row = r;
                    *column = c;
                    *sub_cell = s;
                    return true;
                }
    return false;
}

void CZT_Gui_Control_Popup_Hausstatus_Base::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    const bool portrait = orientation() == 1;
    if (portrait)
        set_grid(15, 24, 0);
    else
        set_grid(23, 18, 0);
    const int row0 = portrait ? 6 : 0;
    const int col0 = portrait ? 0 : 8;
    for (int r = 0; r < k_rows; ++r) {
        for (int c = 0; c < k_columns; ++c) {
            // Cells step by four raster units both ways. Landscape cell (2, 1) starts at raster
            // row 0 + 8 = 8 and column 8 + 4 = 12: state icon in rows 8 and 9, columns 12 and 13,
            // phase icon at row 8, column 14, text lines in rows 10 and 11.
            const int rr = row0 + 4 * r;
            const int k = col0 + 4 * c;
            m_cell_rects[r][c][0] = cell_rect_f(rr, k, 2, 2, -1);
            m_cell_rects[r][c][1] = cell_rect_f(rr, k + 2, 1, 1, -1);
            m_cell_rects[r][c][2] = cell_rect_f(rr + 2, k, 1, 2, -1);
            m_cell_rects[r][c][3] = cell_rect_f(rr + 3, k, 1, 2, -1);
        }
    }
    if (portrait) {
        m_rect_separator = cell_rect_f(0, 0, 6, 24, 20);
        m_rect_ok = cell_rect_f(22, 5, 2, 5, 20);
    } else {
        m_rect_separator = cell_rect_f(0, 0, 15, 8, -1);
        m_rect_ok = cell_rect_f(16, 8, 2, 7, 20);
    }
}

void CZT_Gui_Control_Popup_Hausstatus_Base::resizeEvent(QResizeEvent *event)
{
    (void)event;
    place_centered(0.95f, false);
    // size() is read after the placing, so the layout follows the size that place_centered leaves.
    layout_frame(size());
}

void CZT_Gui_Control_Popup_Hausstatus_Base::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, m_color_frame, m_color_bg, m_str_title);

    QFont f = owner_font();
    // Qt accepts only pixel sizes above zero, and in a very small popup cell_text_px can come out
    // as 0.
    f.setPixelSize(std::max(1, cell_text_px()));
    p.setFont(f);
    // Inset for the state icons and the state rows' texts, a tenth of the rectangle's width: 40 px
    // gives 4 px.
    const double v = 0.1 * cell_rect(0, 0, 0, 1, -1).width();
    auto icon = [&](const QRectF &r, QPixmap *pm) {
        if (m_owner && pm)
            m_owner->draw_pixmap(p, r, pm, Qt::AlignCenter, true, 0);
    };
    for (int c = 0; c < k_columns; ++c) {
        for (int r = 0; r < k_rows - 1; ++r) {
            icon(m_cell_rects[r][c][0].adjusted(v, v, -v, -v), m_icons[r]);
            icon(m_cell_rects[r][c][1], m_icons[4 + c]);
            p.setPen(QPen(m_cell_colours[r][c][0], 1));
            for (int line = 0; line < k_lines; ++line)
                if (!m_cell_texts[r][c][line].isEmpty())
                    p.drawText(m_cell_rects[r][c][2 + line].adjusted(v, 0, -v, 0), m_state_text_flags,
                               m_cell_texts[r][c][line]);
        }
    }
    // The clock row is painted apart: it has no phase icon, its texts are centred without an
    // inset, and each line has its own colour.
    if (m_clock_row_visible) {
        for (int c = 0; c < k_columns; ++c) {
            icon(m_cell_rects[3][c][0].adjusted(v, v, -v, -v), m_icons[3]);
            for (int line = 0; line < k_lines; ++line) {
                p.setPen(QPen(m_cell_colours[3][c][line], 1));
                if (!m_cell_texts[3][c][line].isEmpty())
                    p.drawText(m_cell_rects[3][c][2 + line], Qt::AlignCenter, m_cell_texts[3][c][line]);
            }
        }
    }
    p.setPen(QPen(Qt::darkGray, 2));
    // Only one edge of this rectangle is drawn: the bottom in portrait, where the cells lie below
    // it, the right in landscape, where they lie beside it.
    const QRectF s = m_rect_separator;
    if (orientation() == 1)
        p.drawLine(s.bottomLeft(), s.bottomRight());
    else
        p.drawLine(s.topRight(), s.bottomRight());
    draw_button(&p, m_rect_ok.toRect(), m_color_bg, m_color_frame, m_color_frame, QStringLiteral("OK"), false, 2, 6);
}

void CZT_Gui_Control_Popup_Hausstatus_Base::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    m_point_press = event->localPos().toPoint();
    // If the popup is no longer visible after the base handler, the press must not reach a button
    // or cell.
    if (!isVisible())
        return;
    if (m_rect_ok.contains(m_point_press)) {
        // Emitted before hiding, so directly connected slots still find the popup open.
        emit signal_ok();
        accept_popup();
        return;
    }
    int r = 0, c = 0, s = 0;
    if (cell_at(m_point_press, &r, &c, &s)) {
        // Armed before the hook, so an override that calls end_press leaves the hold stopped; the
        // other way round it would start again.
        m_hold.arm(k_hold_ticks);
        on_cell_pressed(r, c, s);
    }
}

void CZT_Gui_Control_Popup_Hausstatus_Base::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Base::on_tick(ms);
    // Ticks of other lengths must not advance the countdown; ten ticks of 100 ms make a hold of
    // about one second.
    if (ms != 100 || !m_hold.tick())
        return;
    // Looks up the press point, not the current pointer position, so dragging does not change the
    // held cell.
    int r = 0, c = 0, s = 0;
    if (isVisible() && cell_at(m_point_press, &r, &c, &s))
        on_cell_held(r, c, s);
}

void CZT_Gui_Control_Popup_Hausstatus_Base::mouseReleaseEvent(QMouseEvent *event)
{
    // After the hold has run out the countdown no longer runs, so the release that follows is not
    // also a tap.
    if (m_hold.running()) {
        int r = 0, c = 0, s = 0;
        if (cell_at(event->localPos().toPoint(), &r, &c, &s))
            on_cell_tapped(r, c, s);
    }
    m_point_press = QPoint();
    m_hold.stop();
}

void CZT_Gui_Control_Popup_Hausstatus_Base::end_press()
{
    m_hold.stop();
    m_point_press = QPoint();
}

/*
 * Draws a blind or slat-blind tile with its popup and turns button presses into telegrams. Tile
 * and popup share the press state: both call press_button, then release_button or the 100 ms tick
 * decides between the short press on address 0 and the long press on address 1, and end_press
 * clears up. Height and slat value exist twice, as the wanted value that slider, steps and keypad
 * change, and as the feedback that is painted as the position. The base classes hold the common
 * part; the Raffstor popup adds its slat cells through the extra hooks and keypad_value.
 */
#include "gui/tiles/zt_gui_control_app_rollo.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_text_line.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_addr.h"

namespace {

// The second number is the parameter index, so the rows need not stand in index order. Parameter
// 0, the caption, is missing here because its default depends on the tile type; the constructor
// declares it.
const ZT_Tile_Param_Decl k_rollo_params[] = {
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Schrift"), "FFFFFF"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "RM Vordergrund"), "FFFFFF"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "RM Hintergrund"), "686868"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Zeit KZ ms"), "1000"},
    {3, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Ansicht"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Lamelle +/-"), "10"},
};

const char k_rollo_dark[] = "#191919";
const char k_rollo_light[] = "#FFFFFF";

// Shrinks by int(W x m / 100) left and right, int(H x m / 100) top and
// bottom (single precision, truncated).
QRect rollo_shrink(const QRect &r, int margin)
{
    const int dx = int(float(r.width()) * float(margin) / 100.0f);
    const int dy = int(float(r.height()) * float(margin) / 100.0f);
    return r.adjusted(dx, dy, -dx, -dy);
}

QRect rollo_inflated(const QRectF &r, int by)
{
    return r.toRect().adjusted(-by, -by, by, by);
}

// What drawRect(box) draws, unsmoothed, with a 2 px pen of square caps and
// bevel joins: a ring a pixel outside and inside the box's edges, but for
// the pixels of its two left corners.
void fill_box_outline(QPainter &p, const QRect &box, const QColor &color)
{
    const int l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    auto fill = [&](int x0, int y0, int x1, int y1) {
        if (x1 >= x0 && y1 >= y0)
            p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), color);
    };
    // Starting at l instead of l - 1 leaves out the upper left corner pixel, as the last call does
    // for the lower one. For a box from 10 to 20 both ways, row 9 runs from x = 10 to 21 and row
    // 10 from 9 to 21.
    fill(l, t - 1, r + 1, t - 1);
    if (b - t >= 2 && r - l >= 2) {
        fill(l - 1, t, r + 1, t);
        fill(l - 1, t + 1, l, b - 1);
        fill(r, t + 1, r + 1, b - 1);
        fill(l - 1, b, r + 1, b);
    } else {
        // A box under three pixels wide or high has no interior, so its outline is one solid
        // block.
        fill(l - 1, t, r + 1, b);
    }
    fill(l, b + 1, r + 1, b + 1);
}

QString rollo_percent(double value)
{
    return QStringLiteral("%1%").arg(QString::number(value, 'g', 6));
}

} // namespace

// Overwrites the four colour parameters in the record with the defaults of the view, 1 being
// compact. The two sets differ in index 4 alone, the font colour, which is dark in the compact
// view. The members follow when the parameters are next read.
void zt_view_default_colours(CZT_Gui_Control *control, int view)
{
    static const struct {
        int index;
        const char *horizontal;
        const char *compact;
    } rows[] = {{3, "191919", "191919"}, {4, "FFFFFF", "191919"}, {8, "FFFFFF", "FFFFFF"}, {9, "686868", "686868"}};
    for (const auto &r : rows)
        if (r.index < control->m_record.m_list_param.size())
            control->m_record.m_list_param[r.index].m_str_value = view == 1 ? r.compact : r.horizontal;
}

CZT_Gui_Control_App_Rollo_Base::CZT_Gui_Control_App_Rollo_Base(CZT_Gui_Control_Container *container,
                                                               const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    const char *caption = record.m_typ == 107 ? "Raffstore " : "Rollo ";
    declare_param(5, 0, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo_Base", "Text"))),
                  QString::fromUtf8(caption));
    declare_params(k_rollo_params, tile_decl_count(k_rollo_params));
}

CZT_Gui_Control_App_Rollo_Base::~CZT_Gui_Control_App_Rollo_Base() = default;

void CZT_Gui_Control_App_Rollo_Base::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    m_color_rm_fg = param_color(8);
    m_color_rm_bg = param_color(9);
    m_short_press_ms = param_int(6);
    m_view = param_int(7);
    m_slat_step = param_int(10);
    // A step of 0, which the property row allows, would make the slat buttons do nothing, so
    // values below 1 become 10.
    if (m_slat_step < 1)
        m_slat_step = 10;
    if (!m_started) {
        m_started = true;
        take_start_values();
    }
    // The view may have changed without a change of size, so no resizeEvent can be relied on here.
    layout_cells(size());
}

// A new tile starts from what the address tree holds.
void CZT_Gui_Control_App_Rollo_Base::take_start_values()
{
    ZT_Gui_Host *h = host();
    // Whichever of the pair has an entry fills the other: a set address at 40 without a feedback
    // entry gives 40 for both, and the reverse likewise. With both present each keeps its own
    // value; with neither the members stay as they are.
    auto start = [&](int set_link, int rm_link, float &set, float &feedback) {
        ZT_Addr_Db *s = h->find_addr(get_addr(unsigned(set_link)));
        ZT_Addr_Db *f = h->find_addr(get_addr(unsigned(rm_link)));
        if (s)
            set = float(zt_entry_value(s));
        if (f)
            feedback = float(zt_entry_value(f));
        else if (s)
            feedback = set;
        if (!s && f)
            set = feedback;
    };
    start(2, 3, m_height, m_height_feedback);
    if (has_slats())
        start(4, 5, m_slat, m_slat_feedback);
}

void CZT_Gui_Control_App_Rollo_Base::properties_changed()
{
    // m_view still holds the previous view at this point, so the comparison must come before the
    // base class call. A changed view also resets colours the user had chosen.
    const int view = param_int(7);
    if (view != m_view)
        zt_view_default_colours(this, view);
    CZT_Gui_Control_App_Tile::properties_changed();
    layout_cells(size());
    property_panel_show(this, false);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Rollo_Base::property_rows() const
{
    const QString look = tr("Darstellung"), use = tr("Bedienung");
    ZT_Property_Row view{look, 7, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Kompakt")};
    ZT_Property_Row time{use, 6, ZT_Property_Editor::Spinbox};
    time.decimals = 0;
    QList<ZT_Property_Row> rows{{look, 0}, {look, 3}, {look, 4}, {look, 8}, {look, 9}, view, time};
    if (m_record.m_typ == 107) {
        ZT_Property_Row step{use, 10, ZT_Property_Editor::Spinbox};
        step.decimals = 0;
        step.min = 0;
        step.max = 100;
        rows.append(step);
    }
    return rows;
}

// Compact uses one block with a margin of a tenth of the shorter side: 200 by 100 gives m = 10 and
// a block from (10, 10) to (189, 89). Horizontal gives four eighths to the caption and one each to
// up, down, height and the fourth cell; at width 800 these begin at 400, 500, 600 and 700.
void CZT_Gui_Control_App_Rollo_Base::layout_cells(QSize size)
{
    const int w = size.width(), h = size.height();
    if (m_view == Compact) {
        m_rect_text = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
        const int m = int(0.1f * float(qMin(w, h)));
        m_rect_height = QRect(QPoint(m, m), QPoint(w - 1 - m, h - 1 - m));
        // The button rectangles keep their earlier values in this view, which is why on_press and
        // on_click test m_view before using them.
        return;
    }
    const float c = float(w) / 8.0f;
    m_rect_text = tile_eighths_area(0.0f, 4.0f * c, h);
    m_rect_up = tile_eighths_area(4.0f * c, c, h);
    m_rect_down = tile_eighths_area(5.0f * c, c, h);
    m_rect_height = tile_eighths_area(6.0f * c, c, h);
    m_rect_fourth = tile_eighths_area(7.0f * c, c, h);
}

void CZT_Gui_Control_App_Rollo_Base::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    layout_cells(size());
}

// Drops a wanted value that was not confirmed: each time the tile appears, slider and steps start
// from the reported position.
void CZT_Gui_Control_App_Rollo_Base::showEvent(QShowEvent *event)
{
    m_height = m_height_feedback;
    m_slat = m_slat_feedback;
    CZT_Gui_Control_App_Tile::showEvent(event);
}

// Besides closing the popup this ends a held button, so no long press goes out from a tile that is
// hidden.
void CZT_Gui_Control_App_Rollo_Base::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_App_Tile::hideEvent(event);
    if (m_popup)
        m_popup->hide();
    end_press();
}

// Rounds up to whole 100 ms ticks with at least one: 1000 gives 10, 250 gives 3, 0 gives 1.
int CZT_Gui_Control_App_Rollo_Base::hold_ticks() const
{
    return qMax(1, int(std::ceil(double(m_short_press_ms) / 100.0)));
}

void CZT_Gui_Control_App_Rollo_Base::press_button(bool up)
{
    if (up)
        m_up_pressed = true;
    else
        m_down_pressed = true;
    m_hold.arm(hold_ticks());
    update();
}

// Clears a press without sending anything and may be called when none is active. The popup paints
// the same two flags, so it is repainted too.
void CZT_Gui_Control_App_Rollo_Base::end_press()
{
    m_up_pressed = false;
    m_down_pressed = false;
    m_hold.stop();
    update();
    if (m_popup && m_popup->isVisible())
        m_popup->update();
}

// Sends the short press, 0 for up and 1 for down on address 0. The flag test matters: once a long
// press has gone out, or a drag has cancelled the press, the flag is false and the release sends
// nothing. Call it before end_press.
void CZT_Gui_Control_App_Rollo_Base::release_button(bool up)
{
    if (up && m_up_pressed)
        write_addr_value(0, 0);
    else if (!up && m_down_pressed)
        write_addr_value(0, 1);
}

// Counts the hold time on the 100 ms tick and ignores the other intervals. When it runs out, the
// long press goes to address 1 with 0 for up and 1 for down.
void CZT_Gui_Control_App_Rollo_Base::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    if (ms != 100 || !m_hold.tick())
        return;
    // The long press goes out while the finger is still down.
    if (m_up_pressed)
        write_addr_value(1, 0);
    else if (m_down_pressed)
        write_addr_value(1, 1);
    // Clearing the flags here keeps the later release from adding a short press.
    end_press();
}

void CZT_Gui_Control_App_Rollo_Base::open_popup()
{
    if (!m_popup || drag_scrolling())
        return;
    m_popup->show_popup(true, 0.95f, true);
}

// A slat blind may open its popup whatever is linked; a plain one needs a linked height or
// feedback address, as the popup would otherwise have no height to show or set.
bool CZT_Gui_Control_App_Rollo_Base::cell_opens_popup() const
{
    return has_slats() || linked(2) || linked(3);
}

void CZT_Gui_Control_App_Rollo_Base::on_press(QPoint pos)
{
    end_press();
    if (!host()->play() || m_view != Horizontal)
        return;
    if (m_rect_up.contains(pos))
        press_button(true);
    else if (m_rect_down.contains(pos))
        press_button(false);
}

void CZT_Gui_Control_App_Rollo_Base::on_click(QPoint pos)
{
    if (m_view == Compact) {
        end_press();
        open_popup();
        return;
    }
    // release_button comes before end_press, which clears the flags it tests.
    if (m_rect_up.contains(pos))
        release_button(true);
    else if (m_rect_down.contains(pos))
        release_button(false);
    end_press();
    if ((m_rect_height.contains(pos) || m_rect_fourth.contains(pos)) && cell_opens_popup())
        open_popup();
}

// Once the movement has become a scroll of the container, the button press is dropped, so neither
// a short nor a long press is sent.
void CZT_Gui_Control_App_Rollo_Base::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mouseMoveEvent(event);
    if ((m_up_pressed || m_down_pressed) && drag_scrolling())
        end_press();
}

void CZT_Gui_Control_App_Rollo_Base::mouseReleaseEvent(QMouseEvent *event)
{
    release_by_position(event);
}

void CZT_Gui_Control_App_Rollo_Base::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    // While the popup is open, the wanted values belong to the user: an incoming telegram must not
    // move the slider under the finger. Feedback values are taken at any time.
    const bool popup_open = m_popup && m_popup->isVisible();
    switch (index) {
    case 2:
        if (!popup_open)
            m_height = float(value);
        break;
    case 3:
        m_height_feedback = float(value);
        break;
    case 4:
        if (has_slats() && !popup_open)
            m_slat = float(value);
        break;
    case 5:
        if (has_slats())
            m_slat_feedback = float(value);
        break;
    default:
        break;
    }
}

// margin is a percentage of the cell, and angle turns the upward chevron, 180 making it point
// down. A pressed button gets the inverse of the chevron's colour as background, so a white
// chevron stands on black.
void CZT_Gui_Control_App_Rollo_Base::draw_button(QPainter &p, const QRect &r, const QColor &color, int margin,
                                                 bool highlighted, int angle)
{
    p.save();
    p.setOpacity(1.0);
    if (highlighted) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255 - color.red(), 255 - color.green(), 255 - color.blue()));
        p.drawRect(r);
    }
    draw_chevron_up(p, QRectF(rollo_shrink(r, margin)), color, angle, 0.0f);
    p.restore();
}

void CZT_Gui_Control_App_Rollo_Base::draw_up_button(QPainter &p, const QRect &r, const QColor &color, int margin,
                                                    bool highlighted)
{
    draw_button(p, r, color, margin, highlighted, 0);
}

void CZT_Gui_Control_App_Rollo_Base::draw_down_button(QPainter &p, const QRect &r, const QColor &color,
                                                      int margin, bool highlighted)
{
    draw_button(p, r, color, margin, highlighted, 180);
}

// The upper half of the shrunk cell is the bar, the lower half the percentage. For a 100 by 100
// cell at (0, 0) and margin 10 the inner area runs from 10 to 89, half is 40 and inset 12, so the
// box covers x 22 to 77 and y 10 to 49. At value 50 the bar ends at y_end = 30.
void CZT_Gui_Control_App_Rollo_Base::draw_height_bar(QPainter &p, const QRect &r, const QColor &color, int margin,
                                                     int value, bool show_text)
{
    p.save();
    p.setOpacity(1.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect in = rollo_shrink(r, margin);
    const int half = in.height() / 2;
    const int inset = int(0.15f * float(in.width()));
    const QRect box(QPoint(in.left() + inset, in.top()), QPoint(in.right() - inset, in.top() + half - 1));
    const QRect text(QPoint(in.left(), in.top() + half), QPoint(in.right(), in.top() + 2 * half - 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(tile_pen(color, m_pen_width)); // the percentage's too
    const int y0 = box.top();
    // The bar is drawn within its scale, 0 to 100 %: a line every second
    // pixel row from the top.
    const float y_end = float(y0) + float(box.height()) * float(qBound(0, value, 100)) / 100.0f;
    // The shortcut holds just for a 2 px pen and a painter shifted by whole pixels; scaling,
    // rotation or a fractional offset would put the edges between pixels, and the lines are then
    // drawn one by one.
    if (m_pen_width == 2 && !box.isEmpty() && p.deviceTransform().type() <= QTransform::TxTranslate
        && p.deviceTransform().dx() == std::floor(p.deviceTransform().dx())
        && p.deviceTransform().dy() == std::floor(p.deviceTransform().dy())) {
        // On the pixel grid the 2 px pen's pixels are rectangles, filled as
        // such: the box's outline (its left corners beveled off), then the
        // lines two rows apart, each a pixel beyond both ends, as one block.
        fill_box_outline(p, box, color);
        // Finds the last line row that the loop in the other branch would reach. With y0 = 10 and
        // y_end = 30 it stops at 30 and the block covers rows 9 to 30; at value 0 it stops at y0,
        // which leaves a block of two rows.
        int last = y0 - 2;
        while (float(last + 2) <= y_end)
            last += 2;
        if (last >= y0)
            p.fillRect(QRect(QPoint(box.left() - 1, y0 - 1), QPoint(box.right() + 1, last)), color);
    } else {
        p.drawRect(box);
        for (int y = y0; float(y) <= y_end; y += 2)
            p.drawLine(QPoint(box.left(), y), QPoint(box.right() + 1, y));
    }
    if (show_text) {
        const int pixels = qMax(5, int(0.6f * float(text.height())));
        // The sized font is kept between calls and rebuilt only when the base font or the pixel
        // size changes.
        if (m_bar_font_pixels != pixels || !(m_bar_font_base == m_font)) {
            m_bar_font_base = m_font;
            m_bar_font = m_font;
            m_bar_font.setPixelSize(pixels);
            m_bar_font_pixels = pixels;
        }
        p.setFont(m_bar_font);
        zt_draw_text_line(p, text, Qt::AlignCenter, QStringLiteral("%1%").arg(value));
    }
    p.restore();
}

void CZT_Gui_Control_App_Rollo_Base::draw_compact_block(QPainter &p, const QRect &r, int value)
{
    p.save();
    p.setOpacity(1.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(tile_pen(m_color_rm_bg, m_pen_width));
    p.setBrush(m_color_rm_bg);
    p.drawRect(r);
    if (value > 0) {
        p.setPen(tile_pen(m_color_rm_fg, m_pen_width));
        p.setBrush(m_color_rm_fg);
        // Fills from the top down, with an inclusive corner, hence the -1: height 80 and value 50
        // give 40 rows, top to top + 39. Values above 100 stay inside the block.
        const int bottom = r.top() - 1 + int(float(r.height()) / 100.0f * float(qMin(value, 100)));
        p.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), bottom)));
    }
    p.setPen(tile_pen(m_color_font, m_pen_width));
    p.setBrush(m_color_font);
    p.setFont(m_font);
    const QString pct = QStringLiteral("%1%").arg(value);
    p.drawText(r, Qt::AlignCenter, m_caption.isEmpty() ? pct : m_caption + pct);
    p.restore();
}

void CZT_Gui_Control_App_Rollo_Base::draw_slat_indicator(QPainter &p, const QRectF &r, const QColor &color,
                                                         int margin, double value, bool show_text)
{
    p.save();
    p.setOpacity(1.0);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double dx = r.width() * margin / 100.0, dy = r.height() * margin / 100.0;
    const QRectF in = r.adjusted(dx, dy, -dx, -dy);
    const double wi = in.width(), hi = in.height();
    const QRectF text(in.left(), in.top() + hi / 2, wi, hi / 2);
    const double pen = qMax(1.0, qMin(0.05 * wi, 0.05 * hi));
    const double len = 0.2 * wi;
    const double axis = in.center().x();
    QPen line(color, pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(line);
    p.drawLine(QPointF(axis, in.top()), QPointF(axis, in.top() + hi / 2));
    // From 95 on the slats are left out and the axis line alone remains.
    if (value < 95) {
        // 0.9 degrees per percent, at most 80: value 50 gives 45 degrees, value 90 would give 81
        // and is held at 80.
        const double angle = qMin(80.0, 0.9 * value);
        line.setCapStyle(Qt::RoundCap);
        p.setPen(line);
        for (int k = 1; k <= 4; ++k) {
            // Spaces the four slats by fifths of the upper half: with hi = 80 they lie 8, 16, 24
            // and 32 below the top.
            const double y = in.top() + k * (hi / 2) / 5;
            p.save();
            p.translate(axis, y);
            p.rotate(angle);
            p.drawLine(QPointF(-len / 2, 0), QPointF(len / 2, 0));
            p.restore();
        }
    }
    if (show_text) {
        QFont f = m_font;
        f.setPixelSize(qMax(5, int(0.6 * hi / 2)));
        p.setFont(f);
        zt_draw_text_line(p, text, Qt::AlignCenter, rollo_percent(value));
    }
    p.restore();
}

void CZT_Gui_Control_App_Rollo_Base::paint_direct(QPainter &p)
{
    begin_tile_paint(p, m_color_bg);
    p.setFont(m_font);
    if (m_view == Compact)
        paint_compact(p);
    else
        paint_horizontal(p);
}

// Collects what the stored face depends on, such as colours, cell rectangles and pressed flags.
// Height and slat values are absent, since paint_indicators draws them apart from the face.
// Whatever else paint_under or paint_over come to use has to go in as well, or an outdated face
// stays on screen.
QByteArray CZT_Gui_Control_App_Rollo_Base::face_key() const
{
    QByteArray k = face_key_base();
    face_key_add(k, m_color_bg);
    face_key_add(k, m_color_font);
    for (const QRect *r : {&m_rect_text, &m_rect_up, &m_rect_down, &m_rect_height, &m_rect_fourth})
        face_key_add(k, *r);
    face_key_add(k, m_up_pressed);
    face_key_add(k, m_down_pressed);
    return k;
}

// The horizontal view's face is drawn once below and above the height and
// slat indicators; a telegram draws the indicators alone.
void CZT_Gui_Control_App_Rollo_Base::paintEvent(QPaintEvent *event)
{
    if (m_view == Compact) {
        QPainter p(this);
        paint_direct(p);
    } else {
        paint_layered(
            face_key(), m_color_bg, [this](QPainter &lp) { paint_under(lp); },
            [this](QPainter &p) { paint_indicators(p); },
            [this](QPainter &lp) { paint_over(lp); });
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

void CZT_Gui_Control_App_Rollo_Base::paint_horizontal(QPainter &p)
{
    p.save();
    paint_under(p);
    paint_indicators(p);
    paint_over(p);
    p.restore();
}

void CZT_Gui_Control_App_Rollo_Base::paint_under(QPainter &p)
{
    draw_shaded_edge(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    for (const QRect *r : {&m_rect_up, &m_rect_down, &m_rect_height, &m_rect_fourth})
        draw_separator(p, r->left());
    draw_up_button(p, m_rect_up, m_color_font, 30, m_up_pressed);
    draw_down_button(p, m_rect_down, m_color_font, 30, m_down_pressed);
}

// Paints feedback values, each indicator when its set or its feedback address is linked. The
// height is turned into a whole number from 0 to 100 first; the slat value goes in as it is.
void CZT_Gui_Control_App_Rollo_Base::paint_indicators(QPainter &p)
{
    if (linked(2) || linked(3))
        draw_height_bar(p, m_rect_height, m_color_font, 10, zt_to_int(m_height_feedback, 0, 100), true);
    if (has_slats() && (linked(4) || linked(5)))
        draw_slat_indicator(p, QRectF(m_rect_fourth.x(), m_rect_fourth.y(), m_rect_fourth.width(),
                                      m_rect_fourth.height()),
                            m_color_font, 10, m_slat_feedback, true);
}

void CZT_Gui_Control_App_Rollo_Base::paint_over(QPainter &p)
{
    p.setOpacity(1.0);
    p.setFont(m_font);
    p.setPen(tile_pen(m_color_font, 1));
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

void CZT_Gui_Control_App_Rollo_Base::paint_compact(QPainter &p)
{
    p.save();
    draw_compact_block(p, m_rect_height, zt_to_int(m_height_feedback, 0, 100));
    p.restore();
}

// ---------------------------------------------------------------- popups

CZT_Gui_Control_App_Rollo_Base_Popup::CZT_Gui_Control_App_Rollo_Base_Popup(CZT_Gui_Control_App_Rollo_Base *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
}

CZT_Gui_Control_App_Rollo_Base *CZT_Gui_Control_App_Rollo_Base_Popup::tile() const
{
    return static_cast<CZT_Gui_Control_App_Rollo_Base *>(owner());
}

// The grid has 5 columns and 6 rows; the slider takes column 2 over rows 0 to 4, with the height
// cells to its left and the slat cells of the derived popup to its right. cell_rect works on the
// grid just set, so layout_extra runs after set_grid.
void CZT_Gui_Control_App_Rollo_Base_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(5, 6, 10.0f);
    m_rect_height_symbol = cell_rect(0, 0, 2, 2, 0);
    m_rect_value = cell_rect(2, 0, 1, 2, 0);
    m_rect_up = cell_rect(3, 0, 1, 1, 0);
    m_rect_down = cell_rect(3, 1, 1, 1, 0);
    m_rect_slider = cell_rect(0, 2, 5, 1, 0);
    m_rect_ok = cell_rect(5, 1, 1, 3, 0);
    layout_extra();
    if (tile())
        m_knob = knob_rect(tile()->m_height, m_rect_slider);
}

QFont CZT_Gui_Control_App_Rollo_Base_Popup::box_font(const QRect &box) const
{
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.6f * float(box.height()))));
    return f;
}

void CZT_Gui_Control_App_Rollo_Base_Popup::draw_box(QPainter &p, const QRect &r) const
{
    p.setPen(QPen(QColor(k_rollo_light), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(k_rollo_dark));
    p.drawRect(r);
}

// The value box and the height symbol show the feedback, the slider the wanted height, so the two
// may differ while the blind is moving.
void CZT_Gui_Control_App_Rollo_Base_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t)
        return;
    const QColor dark(k_rollo_dark), light(k_rollo_light);
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, light, dark, t->m_caption);
    p.setFont(box_font(m_rect_value));
    draw_box(p, m_rect_value);
    p.setPen(light);
    p.drawText(m_rect_value, Qt::AlignCenter, rollo_percent(t->m_height_feedback));
    draw_box(p, m_rect_up);
    t->draw_up_button(p, m_rect_up, light, 30, t->m_up_pressed);
    draw_box(p, m_rect_down);
    t->draw_down_button(p, m_rect_down, light, 30, t->m_down_pressed);
    draw_level_slider(&p, m_rect_slider, t->m_height, dark, light);
    t->draw_height_bar(p, m_rect_height_symbol, light, 2, zt_to_int(t->m_height_feedback, 0, 100), false);
    paint_extra(p);
    p.setFont(box_font(m_rect_ok));
    p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(light);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
}

void CZT_Gui_Control_App_Rollo_Base_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    m_knob = knob_rect(t->m_height, m_rect_slider);
    // The knob can be grabbed up to 25 px outside its edges. A press elsewhere on the slider moves
    // nothing.
    if (rollo_inflated(m_knob, 25).contains(pt)) {
        m_dragging = true;
        t->m_height = float(y_to_level(pt.y(), m_rect_slider));
        update();
    }
    if (m_rect_up.contains(pt))
        t->press_button(true);
    else if (m_rect_down.contains(pt))
        t->press_button(false);
    else if (!press_extra(pt) && m_rect_ok.contains(pt))
        hide();
    update();
}

// Moves the wanted height without sending; the value goes out once, on release.
void CZT_Gui_Control_App_Rollo_Base_Popup::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t || !m_dragging)
        return;
    t->m_height = float(y_to_level(event->localPos().y(), m_rect_slider));
    update();
}

void CZT_Gui_Control_App_Rollo_Base_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t)
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_up.contains(pt))
        t->release_button(true);
    else if (m_rect_down.contains(pt))
        t->release_button(false);
    t->end_press();
    if (m_rect_value.contains(pt))
        open_keypad(QStringLiteral("hoehe"), t->m_height);
    else
        release_extra(pt);
    if (m_dragging) {
        t->m_height = float(y_to_level(pt.y(), m_rect_slider));
        if (t->linked(2))
            t->write_addr_value(2, t->m_height);
        // Asks on_tick for one more repaint after five 300 ms ticks, about 1.5 seconds later.
        m_repaint_countdown = 5;
    }
    m_dragging = false;
    update();
    t->update();
}

void CZT_Gui_Control_App_Rollo_Base_Popup::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::hideEvent(event);
    // A button held or a drag going on ends with the popup.
    m_dragging = false;
    if (CZT_Gui_Control_App_Rollo_Base *t = tile())
        t->end_press();
}

// Counts only 300 ms ticks and waits while a drag is going on; the repaint comes on the step from
// 1 to 0.
void CZT_Gui_Control_App_Rollo_Base_Popup::on_tick(int ms)
{
    if (!tile() || ms != 300)
        return;
    if (m_repaint_countdown > 0 && !m_dragging) {
        --m_repaint_countdown;
        if (m_repaint_countdown == 0)
            update();
    }
}

// key travels with the keypad and comes back in m_str_tag, telling keypad_value which value was
// entered. One keypad serves both height and slats.
void CZT_Gui_Control_App_Rollo_Base_Popup::open_keypad(const QString &key, float value)
{
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t)
        return;
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Rollo_Base_Popup::slot_keyboard_ok);
    }
    m_keypad->open_entry(key, QString::number(zt_to_int(value)), 0, 100, QStringLiteral(" %"));
}

void CZT_Gui_Control_App_Rollo_Base_Popup::slot_keyboard_ok()
{
    if (!m_keypad || !tile())
        return;
    // The integer rule; an entry that is no number is written as 0.
    keypad_value(m_keypad->m_str_tag, ZT_Keypad_Reader::integer(m_keypad->m_str_input, 0, 100).value_or(0));
    update();
    tile()->update();
}

// Returns false for a key it does not know, so a derived popup can try its own. The value is
// stored even without a linked height address, but sent only with one.
bool CZT_Gui_Control_App_Rollo_Base_Popup::keypad_value(const QString &key, int value)
{
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (key != QLatin1String("hoehe"))
        return false;
    t->m_height = float(value);
    if (t->linked(2))
        t->write_addr_value(2, value);
    m_repaint_countdown = 5;
    return true;
}

void CZT_Gui_Control_App_Raffstor_Popup::layout_extra()
{
    m_rect_slat_symbol = cell_rect(0, 3, 2, 2, 0);
    m_rect_slat_value = cell_rect(2, 3, 1, 2, 0);
    m_rect_slat_minus = cell_rect(3, 3, 1, 1, 0);
    m_rect_slat_plus = cell_rect(3, 4, 1, 1, 0);
}

void CZT_Gui_Control_App_Raffstor_Popup::paint_extra(QPainter &p)
{
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    const QColor light(k_rollo_light);
    p.save();
    p.setFont(box_font(m_rect_value));
    draw_box(p, m_rect_slat_value);
    p.setPen(light);
    p.drawText(m_rect_slat_value, Qt::AlignCenter, rollo_percent(t->m_slat_feedback));
    draw_box(p, m_rect_slat_plus);
    draw_box(p, m_rect_slat_minus);
    draw_horizontal_stroke(&p, m_rect_slat_plus, light, 30, 4);
    draw_vertical_stroke(&p, m_rect_slat_plus, light, 30, 4);
    draw_horizontal_stroke(&p, m_rect_slat_minus, light, 30, 4);
    t->draw_slat_indicator(p, QRectF(m_rect_slat_symbol), light, 2, t->m_slat_feedback, false);
    p.restore();
}

// Steps from the wanted slat value, not the feedback, so repeated presses add up before the blind
// answers. The result is held within 0 to 100: 95 plus a step of 10 gives 100, 5 minus 10 gives 0.
void CZT_Gui_Control_App_Raffstor_Popup::step_slat(int direction)
{
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    if (!t->linked(4)) {
        // Without a slat address the step is a short press.
        t->write_addr_value(0, direction < 0 ? 0 : 1);
    } else {
        t->m_slat = direction < 0 ? qMax(0.0f, t->m_slat - float(t->m_slat_step))
                                  : qMin(100.0f, t->m_slat + float(t->m_slat_step));
        t->write_addr_value(4, t->m_slat);
    }
    update();
    t->update();
}

bool CZT_Gui_Control_App_Raffstor_Popup::press_extra(const QPoint &p)
{
    if (m_rect_slat_minus.contains(p))
        step_slat(-1);
    else if (m_rect_slat_plus.contains(p))
        step_slat(1);
    else
        return false;
    return true;
}

bool CZT_Gui_Control_App_Raffstor_Popup::release_extra(const QPoint &p)
{
    if (!m_rect_slat_value.contains(p))
        return false;
    open_keypad(QStringLiteral("lamelle"), tile()->m_slat);
    return true;
}

// The base class takes the height key first; what is left is the slat value, stored in any case
// and sent when address 4 is linked.
bool CZT_Gui_Control_App_Raffstor_Popup::keypad_value(const QString &key, int value)
{
    if (CZT_Gui_Control_App_Rollo_Base_Popup::keypad_value(key, value))
        return true;
    if (key != QLatin1String("lamelle"))
        return false;
    CZT_Gui_Control_App_Rollo_Base *t = tile();
    t->m_slat = float(value);
    if (t->linked(4))
        t->write_addr_value(4, value);
    m_repaint_countdown = 5;
    return true;
}

// ----------------------------------------------------------------- tiles

CZT_Gui_Control_App_Rollo::CZT_Gui_Control_App_Rollo(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Rollo_Base(container, record)
{
    // These indexes are the ones release_button, tick and on_port_value use: 0 short press, 1 long
    // press, 2 and 3 height and its feedback.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo", "Kurzer Tastendruck"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo", "Langer Tastendruck"));
    declare_addr_tr(2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo", "Höhe Wert"));
    declare_addr_tr(3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rollo", "Höhe Wert RM"));
    set_popup(new CZT_Gui_Control_App_Rollo_Popup(this));
}

CZT_Gui_Control_App_Raffstor::CZT_Gui_Control_App_Raffstor(CZT_Gui_Control_Container *container,
                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Rollo_Base(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Kurzer Tastendruck"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Langer Tastendruck"));
    declare_addr_tr(2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Höhe Wert"));
    declare_addr_tr(3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Höhe Wert RM"));
    declare_addr_tr(4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Lamelle Wert"));
    declare_addr_tr(5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raffstor", "Lamelle Wert RM"));
    set_popup(new CZT_Gui_Control_App_Raffstor_Popup(this));
}

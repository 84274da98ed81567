/*
 * Implements a set-point tile with minus and plus fields, and a popup with a vertical track, its
 * own step and a keypad. The tile's m_value is kept in display units: from_bus converts what
 * arrives, and write_tile_value converts back on the way out. The popup adds m_display for the
 * track, which can run ahead of or behind m_value during a drag or just after a write. Feedback
 * passes through the tile's on_port_value to the popup, which ignores it while dragging or while
 * m_countdown runs. on_tick sends drag values and ends that waiting time.
 */
#include "gui/tiles/zt_gui_control_app_slider.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "gui/tiles/zt_sign_strokes.h"
#include "model/zt_addr.h"

namespace {

// The second number of a row is the index used by apply_properties and property_rows. The
// numbering has gaps (1, 2 and 5 are not used), so an index is not the row's position in this
// table.
const ZT_Tile_Param_Decl k_slider_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Text"), "Sollwert"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Schrift"), "FFFFFF"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Minimum"), "0"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Maximum"), "100"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Schritt +/- Anzeige"), "10"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Schritt +/- Popup"), "10"},
    {4, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Format"), "%d%%"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Faktor"), "1"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Offset"), "0"},
};

} // namespace

CZT_Gui_Control_App_Slider::CZT_Gui_Control_App_Slider(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // Index 0 is the address that gets written, index 1 the feedback; on_port_value tells them
    // apart by these numbers.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Wert"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Slider", "Wert RM"));
    declare_params(k_slider_params, tile_decl_count(k_slider_params));
    // Created before apply_properties has run, so the popup starts with the default m_value of 0
    // and takes the real one in showEvent. m_popup is a QPointer and turns null if the popup is
    // deleted, hence the checks before its use.
    m_popup = new CZT_Gui_Control_App_Slider_Popup(this);
}

double CZT_Gui_Control_App_Slider::value_to_percent(double value) const
{
    return zt_value_to_percent(value, m_min, m_max);
}

double CZT_Gui_Control_App_Slider::percent_to_value(double percent) const
{
    // An empty range gives 0 at every level.
    if (range_empty())
        return 0.0;
    return zt_percent_to_value(percent, m_min, m_max);
}

double CZT_Gui_Control_App_Slider::to_bus(double value) const
{
    return zt_value_to_bus(value, m_offset, m_factor);
}

double CZT_Gui_Control_App_Slider::from_bus(double bus) const
{
    return zt_value_from_bus(bus, m_offset, m_factor);
}

// An empty range sets no limit and returns the value as it is. The limits are sorted first because
// qBound needs the lower one in front: with minimum 100 and maximum 0 the value is held between 0
// and 100.
double CZT_Gui_Control_App_Slider::clamp(double value) const
{
    if (range_empty())
        return value;
    return qBound(qMin(m_min, m_max), value, qMax(m_min, m_max));
}

// With maximum 100, a value of 95 and a step of 10 give 105, which is cut to 100.
double CZT_Gui_Control_App_Slider::plus_step(double value, double step) const
{
    const double v = value + step;
    return !range_empty() && v > m_max ? m_max : v;
}

// Only the minimum is checked: with a range of 0 to 100, 5 minus 10 becomes 0, while a typed 130
// steps down to 120 and not to 100.
double CZT_Gui_Control_App_Slider::minus_step(double value, double step) const
{
    const double v = value - step;
    return !range_empty() && v < m_min ? m_min : v;
}

void CZT_Gui_Control_App_Slider::write_tile_value(double value)
{
    write_addr_value(0, to_bus(value));
}

// Factor 1 and offset 0 are passed because m_value has already been through from_bus; scaling it
// here would apply them twice. The entry supplies only sign and data type, and null counts as
// unsigned with type 0.
void CZT_Gui_Control_App_Slider::set_value_text(const ZT_Addr_Db *entry)
{
    m_str_value = format_number(m_value, m_format, entry && entry->m_data_signed != 0, 1.0, 0.0,
                                entry ? entry->m_data_typ : 0);
}

void CZT_Gui_Control_App_Slider::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_line_width = 2;
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    m_min = param_number(6);
    m_max = param_number(7);
    m_step_tile = param_number(8);
    m_step_popup = param_number(9);
    m_format = get_param(10);
    // Factor, offset and format must be set before from_bus and set_value_text below, which depend
    // on them.
    m_factor = zt_leading_number(get_param(11));
    m_offset = zt_leading_number(get_param(12));
    // Without an address or an entry the value starts from a bus value of 0.
    ZT_Addr_Db *e = get_addr(0).is_null() ? nullptr : host()->find_addr(get_addr(0));
    m_value = from_bus(zt_entry_value(e, 0.0));
    set_value_text(e);
    update_layout(width(), height());
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Slider::property_rows() const
{
    const QString look = tr("Darstellung"), value = tr("Wert");
    return {{look, 0},   {look, 3},   {look, 4},    {value, 6},  {value, 7},
            {value, 8},  {value, 9},  {value, 10},  {value, 11}, {value, 12}};
}

void CZT_Gui_Control_App_Slider::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    if (index == 1) {
        // The feedback becomes the stored value of "Wert", without a telegram.
        if (ZT_Addr_Db *w = get_addr(0).is_null() ? nullptr : host()->find_addr(get_addr(0)))
            w->set_value(value);
    } else if (index != 0) {
        return;
    }
    // Reached for both addresses, so feedback replaces the value shown just as "Wert" does. The
    // text then follows the data type of the entry that reported.
    m_value = from_bus(value);
    set_value_text(entry);
    // The popup comes last, after m_value and its text are up to date, because it paints that
    // text.
    if (m_popup)
        m_popup->on_port_value(entry, index, value);
}

void CZT_Gui_Control_App_Slider::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

// Divides the width into eighths: four for the caption, one each for minus and plus, two for the
// value. With w = 800, c is 100, so the caption ends at x 399, minus starts at 400, plus at 500
// and the value at 600.
void CZT_Gui_Control_App_Slider::update_layout(int w, int h)
{
    const float c = float(w) / 8.0f;
    m_rect_text = QRect(QPoint(0, 0), QPoint(int(4 * c) - 1, h - 1));
    m_rect_minus = tile_eighths_area(4 * c, c, h);
    m_rect_plus = tile_eighths_area(5 * c, c, h);
    m_rect_value = tile_eighths_area(6 * c, 2 * c, h);
}

void CZT_Gui_Control_App_Slider::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_App_Tile::hideEvent(event);
    // An open popup must not stay on screen once its tile is hidden.
    if (m_popup)
        m_popup->hide();
}

// Plus and minus change m_value at once and write it, so quick taps add up without waiting for
// feedback. The value field opens the popup, and a tap elsewhere does nothing; neither needs the
// repaint at the end.
void CZT_Gui_Control_App_Slider::on_click(QPoint pos)
{
    if (m_rect_plus.contains(pos)) {
        m_value = plus_step(m_value, m_step_tile);
        write_tile_value(m_value);
    } else if (m_rect_minus.contains(pos)) {
        m_value = minus_step(m_value, m_step_tile);
        write_tile_value(m_value);
    } else if (m_rect_value.contains(pos)) {
        if (m_popup)
            m_popup->show_popup(true, 0.95f, true);
        return;
    } else {
        return;
    }
    update();
}

void CZT_Gui_Control_App_Slider::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own block so that it has ended before the base class paints on
        // the same widget.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        draw_shaded_edge(p, m_color_bg);
        p.setPen(tile_pen(m_color_font, 2 * m_line_width));
        zt_draw_minus_strokes(p, m_rect_minus, 30);
        zt_draw_plus_strokes(p, m_rect_plus, 30);
        p.setOpacity(1.0);
        p.setPen(tile_pen(m_color_font, 1));
        p.setFont(m_font);
        // The right margin is 5 percent of the tile width, for example 40 pixels at a width of
        // 800.
        p.drawText(m_rect_value.adjusted(0, 0, -int(0.05 * width()), 0), Qt::AlignRight | Qt::AlignVCenter,
                   m_str_value);
        draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

// ----------------------------------------------------------------- popup

CZT_Gui_Control_App_Slider_Popup::CZT_Gui_Control_App_Slider_Popup(CZT_Gui_Control_App_Slider *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
    m_display = m_last_sent = owner->m_value;
}

// Gives null when there is no owner. The event handlers check for that, while drag_to and step
// rely on their callers having done so.
CZT_Gui_Control_App_Slider *CZT_Gui_Control_App_Slider_Popup::tile() const
{
    return static_cast<CZT_Gui_Control_App_Slider *>(owner());
}

void CZT_Gui_Control_App_Slider_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    // The grid has five columns and six rows, and cell_rect takes row, column, row span and column
    // span. The track fills rows 0 to 4 of column 2, and OK lies in row 5 across columns 1 to 3.
    set_grid(5, 6, 10.0f);
    m_rect_minus = cell_rect(2, 0, 1, 1, 0);
    m_rect_plus = cell_rect(2, 1, 1, 1, 0);
    m_rect_track = cell_rect(0, 2, 5, 1, 0);
    m_rect_value = cell_rect(2, 3, 1, 2, 0);
    m_rect_ok = cell_rect(5, 1, 1, 3, 0);
}

void CZT_Gui_Control_App_Slider_Popup::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    CZT_Gui_Control_App_Slider *t = tile();
    if (!t)
        return;
    // Both start equal, so that a drag is sent only once the track has really moved.
    m_display = m_last_sent = t->m_value;
    // The keypad is built when the popup is first shown and kept, which also keeps
    // slot_keyboard_ok connected just once.
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Slider_Popup::slot_keyboard_ok);
        m_keypad->m_color_bg = t->m_color_bg;
        m_keypad->m_color_text = t->m_color_font;
    }
}

void CZT_Gui_Control_App_Slider_Popup::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::hideEvent(event);
    // A drag does not outlive the popup, or feedback would stay ignored.
    m_dragging = false;
}

void CZT_Gui_Control_App_Slider_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Slider *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = owner_font();
    // A pixel size must be above 0, and a very low popup could otherwise round it down to 0.
    f.setPixelSize(qMax(1, int(0.6 * m_rect_value.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_font, t->m_color_bg, t->m_caption);
    p.setPen(QPen(t->m_color_font, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_bg);
    p.drawRect(m_rect_value);
    // The text shows the tile's value while the track below shows m_display, so the two can differ
    // during a drag.
    p.drawText(m_rect_value.adjusted(0, 0, -int(0.05 * width()), 0), Qt::AlignRight | Qt::AlignVCenter,
               t->m_str_value);
    p.drawRect(m_rect_plus);
    p.drawRect(m_rect_minus);
    p.save();
    p.setOpacity(1.0);
    p.setPen(QPen(t->m_color_font, 2 * t->m_line_width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    zt_draw_plus_strokes(p, m_rect_plus, 30);
    zt_draw_minus_strokes(p, m_rect_minus, 30);
    p.restore();
    draw_level_slider(&p, m_rect_track, float(t->value_to_percent(m_display)), t->m_color_bg, t->m_color_font);
    p.setPen(QPen(t->m_color_bg, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_font);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
}

// Turns a height on the track into a value for m_display. While connected the tile's own value is
// left for feedback to change; without a connection the tile takes the value directly.
void CZT_Gui_Control_App_Slider_Popup::drag_to(double y)
{
    CZT_Gui_Control_App_Slider *t = tile();
    m_display = t->percent_to_value(y_to_level(y, m_rect_track));
    if (!t->host()->connected()) {
        t->m_value = m_display;
        t->update();
    }
}

// Steps from the tile's value, not from the track, and writes the result at once. While connected
// the track stays where it is until the hold-off has run out and on_tick copies m_value into it.
void CZT_Gui_Control_App_Slider_Popup::step(bool plus)
{
    CZT_Gui_Control_App_Slider *t = tile();
    t->m_value = plus ? t->plus_step(t->m_value, t->m_step_popup) : t->minus_step(t->m_value, t->m_step_popup);
    t->write_tile_value(t->m_value);
    m_countdown = k_hold_off_ticks;
    if (!t->host()->connected())
        m_display = t->m_value;
    update();
    t->update();
}

void CZT_Gui_Control_App_Slider_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Slider *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    const QRectF knob = knob_rect(t->value_to_percent(t->m_value), m_rect_track);
    // The knob can be grabbed up to 25 pixels outside its edge, which makes it easier to hit with
    // a finger.
    if (knob.toRect().adjusted(-25, -25, 25, 25).contains(pt)) {
        drag_to(pt.y());
        m_dragging = true;
        update();
    }
    if (m_rect_plus.contains(pt)) {
        step(true);
    } else if (m_rect_minus.contains(pt)) {
        step(false);
    } else if (m_rect_value.contains(pt)) {
        if (m_keypad) {
            // The keypad opens with the plain number, without the tile's format, so that it can be
            // edited and read back.
            m_keypad->m_str_input = QStringLiteral("%1").arg(t->m_value, 0, 'g', -1);
            m_keypad->show_keyboard();
        }
    } else if (m_rect_ok.contains(pt)) {
        hide();
    }
}

void CZT_Gui_Control_App_Slider_Popup::mouseMoveEvent(QMouseEvent *event)
{
    if (!tile() || !m_dragging)
        return;
    drag_to(event->localPos().y());
    update();
}

void CZT_Gui_Control_App_Slider_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Slider *t = tile();
    if (t && m_dragging) {
        // The release position counts even if no move event reported it, and it is written without
        // waiting for the next tick.
        drag_to(event->localPos().y());
        t->write_tile_value(m_display);
        m_last_sent = m_display;
        m_countdown = k_hold_off_ticks;
        update();
    }
    m_dragging = false;
}

// Works on the 300 ms tick only. During a drag it writes at most once per tick, and only if the
// value has changed, which limits the number of writes. Otherwise it counts down the hold-off:
// from 5 the track returns to the tile's value on the fifth tick, after about 1.5 seconds.
void CZT_Gui_Control_App_Slider_Popup::on_tick(int ms)
{
    CZT_Gui_Control_App_Slider *t = tile();
    if (!t || ms != 300)
        return;
    if (m_dragging) {
        if (m_display != m_last_sent) {
            t->write_tile_value(m_display);
            m_last_sent = m_display;
            m_countdown = k_hold_off_ticks;
        }
    } else if (m_countdown > 0 && --m_countdown == 0) {
        m_display = m_last_sent = t->m_value;
        update();
    }
}

void CZT_Gui_Control_App_Slider_Popup::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)index;
    // Values arriving now may still be older than the last write and would make the knob jump
    // back. Nothing is lost, because the tile has already stored the value and on_tick fetches it
    // after the hold-off.
    if (!tile() || m_dragging || m_countdown > 0)
        return;
    m_display = m_last_sent = tile()->from_bus(value);
    update();
}

void CZT_Gui_Control_App_Slider_Popup::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Slider *t = tile();
    if (!m_keypad || !t)
        return;
    // Written as typed, without limiting; no number: 0.
    t->m_value = ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0);
    t->write_tile_value(t->m_value);
    // m_display is not set here; the track picks up the typed value when the countdown ends.
    m_countdown = k_hold_off_ticks;
}

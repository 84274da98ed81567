/*
 * Shows a brightness on a tile and changes it by tap, by step or in a popup with a slider. The
 * tile's m_value is the state both share: clicks, popup steps and telegrams set it, and the popup
 * takes it over when shown. The popup also keeps a display value of its own, so that a drag is not
 * disturbed by telegrams; after a write a countdown holds them off, and then the display returns
 * to the tile's value. The horizontal view paints its fixed face apart from the value bar, while
 * the compact view paints everything anew.
 */
#include "gui/tiles/zt_gui_control_app_dimmer.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_text_line.h"
#include "gui/tiles/zt_gui_control_app_rollo.h"
#include "gui/tiles/zt_sign_strokes.h"
#include "model/zt_addr.h"

namespace {

// The second number of a row is the parameter index that apply_properties() and property_rows()
// use; change them together.
const ZT_Tile_Param_Decl k_dimmer_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Text"), "Licht "},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Schrift/Linie"), "FFFFFF"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "RM Vordergrund"), "FFFFFF"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "RM Hintergrund"), "686868"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Schritt +/- Anzeige"), "100"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Schritt +/- Popup"), "10"},
    {3, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Ansicht"), "0"},
};

QString dimmer_percent(double value)
{
    // Six significant digits without trailing zeros: 50 gives "50%", 33.333333 gives "33.3333%".
    return QStringLiteral("%1%").arg(QString::number(value, 'g', 6));
}

} // namespace

CZT_Gui_Control_App_Dimmer::CZT_Gui_Control_App_Dimmer(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // on_port_value() tells set value (0) and feedback (1) apart by these indexes.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Wert"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer", "Wert RM"));
    declare_params(k_dimmer_params, tile_decl_count(k_dimmer_params));
    m_popup = new CZT_Gui_Control_App_Dimmer_Popup(this);
}

void CZT_Gui_Control_App_Dimmer::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    m_color_rm_fg = param_color(8);
    m_color_rm_bg = param_color(9);
    // A step that is no number is 0; it moves at most the whole scale.
    m_step_tile = zt_in_scale(text_to_double(get_param(6)), -100.0, 100.0);
    m_step_popup = zt_in_scale(text_to_double(get_param(7)), -100.0, 100.0);
    m_view = param_int(10);
    // Done once, so that applying properties again does not replace the value on show. The
    // feedback entry is preferred; the set value's entry serves when there is none.
    if (!m_started) {
        m_started = true;
        // A new tile shows the brightness the address tree holds.
        ZT_Addr_Db *e = host()->find_addr(get_addr(1));
        if (!e)
            e = host()->find_addr(get_addr(0));
        if (e)
            m_value = zt_entry_value(e);
    }
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Dimmer::properties_changed()
{
    // m_view still holds the view of the last apply_properties(), so a difference means the view
    // was just changed. Other edits leave the colours alone.
    const int view = param_int(10);
    if (view != m_view)
        zt_view_default_colours(this, view);
    CZT_Gui_Control_App_Tile::properties_changed();
    if (host()->editor())
        property_panel_show(this, false);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Dimmer::property_rows() const
{
    const QString look = tr("Darstellung"), value = tr("Wert");
    ZT_Property_Row view{look, 10, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Kompakt")};
    return {{look, 0}, {look, 3}, {look, 4}, {look, 8}, {look, 9}, view, {value, 6}, {value, 7}};
}

void CZT_Gui_Control_App_Dimmer::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Dimmer::update_layout(int w, int h)
{
    // The width is shared out in eighths: at 400 pixels c is 50, the text takes 0 to 249, and
    // minus, plus and bar start at 250, 300 and 350. The -1 is there because a QRect made of two
    // points includes the second one.
    const float c = float(w) / 8.0f;
    m_rect_text = QRect(QPoint(0, 0), QPoint(int(5 * c) - 1, h - 1));
    m_rect_minus = tile_eighths_area(5 * c, c, h);
    m_rect_plus = tile_eighths_area(6 * c, c, h);
    m_rect_bar = tile_eighths_area(7 * c, c, h);
}

void CZT_Gui_Control_App_Dimmer::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_App_Tile::hideEvent(event);
    // A hold left running could open the popup of a tile that is no longer shown.
    m_hold.stop();
    if (m_popup)
        m_popup->hide();
}

void CZT_Gui_Control_App_Dimmer::open_popup()
{
    if (m_popup)
        m_popup->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Dimmer::on_press(QPoint pos)
{
    (void)pos;
    // Clears what an earlier press may have left. The hold is armed in the compact view alone; the
    // horizontal view opens its popup by a click on the bar.
    m_hold.stop();
    if (host()->play() && m_view == Compact)
        m_hold.arm(k_hold_ticks);
}

void CZT_Gui_Control_App_Dimmer::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    // The order of the test matters: the hold must count down on 100 ms ticks only, or ticks of
    // other lengths would shorten it.
    if (ms != 100 || !m_hold.tick())
        return;
    if (!drag_scrolling())
        open_popup();
}

void CZT_Gui_Control_App_Dimmer::on_click(QPoint pos)
{
    // Read before stop() clears it. A hold still running at the click means the finger left before
    // the popup was due, so this is a tap.
    const bool tap = m_hold.running();
    m_hold.stop();
    if (m_view == Compact) {
        if (tap) {
            // The former brightness is not kept: 35 goes to 0, and the next tap gives 100.
            m_value = m_value <= 0 ? 100.0 : 0.0;
            write_brightness(m_value);
        }
    } else if (m_rect_plus.contains(pos)) {
        // Within the scale whatever the step's sign.
        m_value = qBound(0.0, m_value + m_step_tile, 100.0);
        write_brightness(m_value);
    } else if (m_rect_minus.contains(pos)) {
        // With the default step of 100 this switches off: 40 - 100 is bounded to 0. A step of 10
        // gives 30, and a step of -10 turns the direction round and gives 50.
        m_value = qBound(0.0, m_value - m_step_tile, 100.0);
        write_brightness(m_value);
    } else if (m_rect_bar.contains(pos)) {
        open_popup();
    }
    update();
}

void CZT_Gui_Control_App_Dimmer::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mouseMoveEvent(event);
    // Scrolled: no toggle, no step, no popup.
    if (drag_scrolling())
        m_hold.stop();
}

void CZT_Gui_Control_App_Dimmer::mouseReleaseEvent(QMouseEvent *event)
{
    release_by_position(event);
    // Stopped after the release is handled, since on_click() recognises a tap by the running hold.
    m_hold.stop();
}

void CZT_Gui_Control_App_Dimmer::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    if (index == 0) {
        // While the host's update runs, a tile with a feedback address ignores the set value, so
        // the order in which the two arrive cannot hide the feedback.
        if (host()->update_running() && !get_addr(1).is_null())
            return;
        m_value = zt_entry_value(entry, value);
    } else if (index == 1) {
        // The set value follows the feedback, without a telegram.
        if (ZT_Addr_Db *e = host()->find_addr(get_addr(0)))
            e->set_value(value);
        m_value = zt_entry_value(entry, value);
    }
}

void CZT_Gui_Control_App_Dimmer::draw_value_bar(QPainter &p, const QRect &r, double value, int margin)
{
    p.save();
    p.setOpacity(1.0);
    // margin is a percentage, taken of the shorter side so that the inset is equal all round: 50 x
    // 200 with 30 gives min(15, 60) = 15 and leaves a bar of 20 x 170.
    const float m = qMin(float(r.width()) * float(margin) / 100.0f, float(r.height()) * float(margin) / 100.0f);
    const QRect in = r.adjusted(int(m), int(m), -int(m), -int(m));
    p.setPen(tile_pen(m_color_rm_bg, 1));
    p.setBrush(m_color_rm_bg);
    p.drawRect(in);
    if (value > 0) {
        p.setPen(tile_pen(m_color_rm_fg, 1));
        p.setBrush(m_color_rm_fg);
        // Values above 100 can arrive by telegram and are capped here. For a bar 20 wide, 50 gives
        // right = left + 9, ten columns; 1 gives left - 1, which the next test skips.
        const int right = in.left() + int(float(in.width()) / 100.0f * float(qMin(value, 100.0))) - 1;
        if (right >= in.left())
            p.drawRect(QRect(QPoint(in.left(), in.top()), QPoint(right, in.bottom())));
    }
    p.restore();
}

void CZT_Gui_Control_App_Dimmer::paint_direct(QPainter &p)
{
    begin_tile_paint(p, m_color_bg);
    p.setFont(m_font);
    if (m_view == Compact)
        paint_compact(p);
    else
        paint_horizontal(p);
}

// Whatever paint_under() and paint_over() use beyond the base key must be added here, or a change
// would leave the old face on screen. The bar's value and colours are left out because the bar is
// not part of the stored face.
QByteArray CZT_Gui_Control_App_Dimmer::face_key() const
{
    QByteArray k = face_key_base();
    face_key_add(k, m_color_bg);
    face_key_add(k, m_color_font);
    for (const QRect *r : {&m_rect_text, &m_rect_minus, &m_rect_plus, &m_rect_bar})
        face_key_add(k, *r);
    return k;
}

// The horizontal view's face is drawn once below and above the value bar;
// a telegram draws the bar alone.
void CZT_Gui_Control_App_Dimmer::paintEvent(QPaintEvent *event)
{
    if (m_view == Compact) {
        QPainter p(this);
        paint_direct(p);
    } else {
        paint_layered(
            face_key(), m_color_bg, [this](QPainter &lp) { paint_under(lp); },
            [this](QPainter &p) { draw_value_bar(p, m_rect_bar, m_value, 30); },
            [this](QPainter &lp) { paint_over(lp); });
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

// Same parts, order and bar margin as the layers in paintEvent(); a change to one must be made in
// the other, or the two ways of painting differ.
void CZT_Gui_Control_App_Dimmer::paint_horizontal(QPainter &p)
{
    p.save();
    paint_under(p);
    draw_value_bar(p, m_rect_bar, m_value, 30);
    paint_over(p);
    p.restore();
}

void CZT_Gui_Control_App_Dimmer::paint_under(QPainter &p)
{
    draw_shaded_edge(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    draw_separator(p, m_rect_minus.left());
    draw_separator(p, m_rect_plus.left());
    draw_separator(p, m_rect_bar.left());
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, 2 * m_line_width));
    zt_draw_plus_strokes(p, m_rect_plus, 40);
    zt_draw_minus_strokes(p, m_rect_minus, 40);
}

void CZT_Gui_Control_App_Dimmer::paint_over(QPainter &p)
{
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, 1));
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

void CZT_Gui_Control_App_Dimmer::paint_compact(QPainter &p)
{
    p.save();
    draw_value_bar(p, rect(), m_value, 10);
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, 1));
    // The same tenth of the shorter side as the bar's margin, so the text stays within the bar:
    // 200 x 80 gives 8 for both.
    const int m = int(qMin(0.1 * width(), 0.1 * height()));
    const QString pct = dimmer_percent(m_value);
    // No space is put between caption and number; the default text "Licht " brings its own and
    // gives "Licht 50%".
    zt_draw_text_line(p, rect().adjusted(m, m, -m, -m), Qt::AlignCenter, m_caption.isEmpty() ? pct : m_caption + pct);
    p.restore();
}

// ----------------------------------------------------------------- popup

CZT_Gui_Control_App_Dimmer_Popup::CZT_Gui_Control_App_Dimmer_Popup(CZT_Gui_Control_App_Dimmer *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
    // m_display is the value on show, m_last_sent the one last written or taken over. While they
    // are equal, on_tick() has nothing to send.
    m_display = m_last_sent = owner->m_value;
}

CZT_Gui_Control_App_Dimmer *CZT_Gui_Control_App_Dimmer_Popup::tile() const
{
    // The cast holds because the constructor accepts no other owner than a dimmer tile.
    return static_cast<CZT_Gui_Control_App_Dimmer *>(owner());
}

void CZT_Gui_Control_App_Dimmer_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    // The cells below read as row, column, rows, columns: the slider fills five rows of column 2,
    // and OK sits in the sixth row beneath it.
    set_grid(5, 6, 10.0f);
    m_rect_minus = cell_rect(2, 0, 1, 1, 0);
    m_rect_plus = cell_rect(2, 1, 1, 1, 0);
    m_rect_slider = cell_rect(0, 2, 5, 1, 0);
    m_rect_value = cell_rect(2, 3, 1, 2, 0);
    m_rect_ok = cell_rect(5, 1, 1, 3, 0);
    if (tile())
        m_knob = knob_rect(tile()->m_value, m_rect_slider);
}

void CZT_Gui_Control_App_Dimmer_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Dimmer *t = tile();
    if (!t)
        return;
    const QColor dark(QStringLiteral("#191919")), light(QStringLiteral("#FFFFFF"));
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = owner_font();
    // QFont needs a pixel size above 0, which a very small popup would not give.
    f.setPixelSize(qMax(1, int(0.6 * m_rect_value.height())));
    p.setFont(f);
    draw_frame(&p, light, dark, t->m_caption);
    p.setPen(QPen(light, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(dark);
    p.drawRect(m_rect_value);
    p.drawRect(m_rect_plus);
    p.drawRect(m_rect_minus);
    p.drawText(m_rect_value, Qt::AlignCenter, dimmer_percent(m_display));
    draw_horizontal_stroke(&p, m_rect_plus, light, 30, 2 * t->m_line_width);
    draw_vertical_stroke(&p, m_rect_plus, light, 30, 2 * t->m_line_width);
    draw_horizontal_stroke(&p, m_rect_minus, light, 30, 2 * t->m_line_width);
    draw_level_slider(&p, m_rect_slider, float(m_display), dark, light);
    p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(light);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
}

void CZT_Gui_Control_App_Dimmer_Popup::follow_offline()
{
    // Without a connection no telegram brings the value back to the tile, so it is set here
    // directly. Online the tile is left to its telegrams.
    if (tile() && !host()->connected()) {
        tile()->m_value = m_display;
        tile()->update();
    }
}

void CZT_Gui_Control_App_Dimmer_Popup::step(double delta)
{
    CZT_Gui_Control_App_Dimmer *t = tile();
    // Counts from the tile's value, not from the display, and stores the result at once, so quick
    // taps add up: 40, 50, 60 with a step of 10. The caller must have checked that the tile
    // exists.
    t->m_value = qBound(0.0, t->m_value + delta, 100.0);
    t->write_brightness(t->m_value);
    m_countdown = k_hold_off_ticks;
    // Online the display is not set here; it takes the tile's value when the countdown ends in
    // on_tick().
    if (!host()->connected())
        m_display = t->m_value;
    update();
    t->update();
}

void CZT_Gui_Control_App_Dimmer_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Dimmer *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    // Worked out again because the tile's value may have changed since the last layout.
    m_knob = knob_rect(t->m_value, m_rect_slider);
    // The knob's touch area is 25 pixels larger on each side to suit a finger. A hit moves the
    // value to the finger's height at once; a press elsewhere on the slider starts no drag.
    if (m_knob.toRect().adjusted(-25, -25, 25, 25).contains(pt)) {
        m_display = y_to_level(pt.y(), m_rect_slider);
        follow_offline();
        m_dragging = true;
        update();
    }
    if (m_rect_plus.contains(pt))
        step(t->m_step_popup);
    else if (m_rect_minus.contains(pt))
        step(-t->m_step_popup);
    else if (m_rect_ok.contains(pt))
        hide();
}

void CZT_Gui_Control_App_Dimmer_Popup::mouseMoveEvent(QMouseEvent *event)
{
    if (!tile() || !m_dragging)
        return;
    // Nothing is written per move; on_tick() sends the latest value at its own pace, so a fast
    // drag does not flood the address with telegrams.
    m_display = y_to_level(event->localPos().y(), m_rect_slider);
    follow_offline();
    update();
}

void CZT_Gui_Control_App_Dimmer_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Dimmer *t = tile();
    if (t && m_dragging) {
        m_display = y_to_level(event->localPos().y(), m_rect_slider);
        // Written without comparing to m_last_sent, so the final position goes out even if it was
        // reached after the last tick.
        t->write_brightness(m_display);
        m_last_sent = m_display;
        m_countdown = k_hold_off_ticks;
        follow_offline();
        update();
    }
    m_dragging = false;
}

void CZT_Gui_Control_App_Dimmer_Popup::on_tick(int ms)
{
    CZT_Gui_Control_App_Dimmer *t = tile();
    if (!t || ms != 300)
        return;
    // A drag begun during the hold-off skips this block, so its values are still sent while the
    // countdown stands still. When the countdown runs out, the display takes the tile's value,
    // which telegrams kept up to date in the meantime.
    if (m_countdown > 0 && !m_dragging) {
        if (--m_countdown == 0) {
            m_display = m_last_sent = t->m_value;
            update();
        }
        return;
    }
    // At most one write per 300 ms tick, and none while the finger rests: moving from 20 to 35
    // between two ticks sends 35 alone.
    if (m_dragging && m_display != m_last_sent) {
        t->write_brightness(m_display);
        m_last_sent = m_display;
        m_countdown = k_hold_off_ticks;
    }
}

void CZT_Gui_Control_App_Dimmer_Popup::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)index;
    // During a drag or hold-off a late answer would pull the slider back, for instance a 40
    // arriving after 60 was sent. Otherwise both values are set, so that a received value is not
    // sent out again.
    if (tile() && !m_dragging && m_countdown == 0)
        m_display = m_last_sent = value;
}

void CZT_Gui_Control_App_Dimmer_Popup::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    // Drops whatever the popup showed when it was last closed, as the tile may have changed since.
    if (tile())
        m_display = m_last_sent = tile()->m_value;
}

void CZT_Gui_Control_App_Dimmer_Popup::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::hideEvent(event);
    // A drag or hold-off does not outlive the popup.
    m_dragging = false;
    m_countdown = 0;
}

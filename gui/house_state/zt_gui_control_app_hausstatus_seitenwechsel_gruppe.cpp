/*
 * Shows how many lights are on and how many blinds are down on another page, leads to that page,
 * and offers a popup that switches its lights or moves its blinds together. target_page() finds
 * the page by GUID; counting, switching and moving each walk its controls and sort them by type
 * number. Painting the bars refreshes m_counts, which the summary text then reads, so the bars
 * must come first. In view 0 a short tap changes the page and a hold opens the popup; otherwise
 * the place of the tap decides. Both ways pass the PIN gate. The popup takes its mode and colours
 * from the tile and calls back into it.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_gruppe.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_blind_symbols.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_pin_gate.h"

namespace {


// The second field is the parameter number used by get_param() and its relatives; the numbers have
// gaps, so it is not the row's position. The constructor adapts the defaults of 4 and 6 to the
// page.
const ZT_Tile_Param_Decl k_group_switch_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Text"), "Seite"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Hintergrund"), "dfdfdf"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Schrift"), "000000"},
    {8, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Rahmen"), "1;0;0;0;0;#000000"},
    {5, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Pin"), ""},
    {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Ansicht"), "0"},
    {3, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Anzeige"), "0"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Wert anzeigen"), "1"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Zeit Popup"), "1.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Vordergrund"), "f3f4f5"},
    {6, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Schrift/Linie"), "000000"},
};

// The lights of a target page by type: how the tile tells one is on and
// how it switches it (null: not counted or not switched that way).
struct Group_Light_Row {
    int gui_type;
    bool (*is_on)(CZT_Gui_Control *c);
    void (*switch_on)(CZT_Gui_Control *c);
    void (*switch_off)(CZT_Gui_Control *c);
};

bool group_dimmer_on(CZT_Gui_Control *c)
{
    // The cast gives null for a control of another class, which then counts as off instead of
    // being dereferenced.
    auto *d = qobject_cast<CZT_Gui_Control_App_Hausstatus_Dimmer *>(c);
    return d && d->is_on();
}

// Switch then value, each only where bound.
void group_dimmer_write(CZT_Gui_Control *c, double switch_value, double level)
{
    if (!c->get_addr(0).is_null())
        c->write_addr_value(0, switch_value);
    if (!c->get_addr(1).is_null())
        c->write_addr_value(1, level);
}

// On means full level: 1 goes to address 0 and 100 to address 1, whatever level the dimmer had
// before.
void group_dimmer_switch_on(CZT_Gui_Control *c)
{
    group_dimmer_write(c, 1, 100);
}

void group_dimmer_switch_off(CZT_Gui_Control *c)
{
    group_dimmer_write(c, 0, 0);
}

// The colour tiles switch through their own operations.
template <class T>
bool group_colour_on(CZT_Gui_Control *c)
{
    auto *t = qobject_cast<T *>(c);
    return t && t->is_on();
}

void group_rgb_switch(CZT_Gui_Control *c, bool on)
{
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_RGB *>(c))
        t->set_all_channels(on);
}

// The table holds plain function pointers without an on/off argument, hence a small pair of
// functions for each colour type.
void group_rgb_switch_on(CZT_Gui_Control *c)
{
    group_rgb_switch(c, true);
}

void group_rgb_switch_off(CZT_Gui_Control *c)
{
    group_rgb_switch(c, false);
}

void group_rgbw_switch(CZT_Gui_Control *c, bool on)
{
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_RGBW *>(c))
        t->switch_light(on);
}

void group_rgbw_switch_on(CZT_Gui_Control *c)
{
    group_rgbw_switch(c, true);
}

void group_rgbw_switch_off(CZT_Gui_Control *c)
{
    group_rgbw_switch(c, false);
}

void group_sequence_stop(CZT_Gui_Control *c)
{
    if (auto *s = qobject_cast<CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *>(c))
        s->set_sequence_started(false);
}

// A light type takes part in counting and switching through its row here. Blinds have no row;
// count_states() and move_blinds() test for their type number directly.
const Group_Light_Row k_group_lights[] = {
    {CZT_Gui_Control_App_Hausstatus_Dimmer::k_gui_type, &group_dimmer_on, &group_dimmer_switch_on,
     &group_dimmer_switch_off},
    {CZT_Gui_Control_App_Hausstatus_RGB::k_gui_type, &group_colour_on<CZT_Gui_Control_App_Hausstatus_RGB>,
     &group_rgb_switch_on, &group_rgb_switch_off},
    {CZT_Gui_Control_App_Hausstatus_RGBW::k_gui_type, &group_colour_on<CZT_Gui_Control_App_Hausstatus_RGBW>,
     &group_rgbw_switch_on, &group_rgbw_switch_off},
    // A colour sequence is not counted; switching off stops it.
    {CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_gui_type, nullptr, nullptr, &group_sequence_stop},
};

// Null means that the type is no light of the table; callers have to test for it before using the
// row.
const Group_Light_Row *group_light_row(int gui_type)
{
    for (const Group_Light_Row &r : k_group_lights)
        if (r.gui_type == gui_type)
            return &r;
    return nullptr;
}

// One value above 0 is enough, so a blind lowered only a little counts as down, and so does one
// with feedback 0 and a height value of 30.
bool group_blind_down(const CZT_Gui_Control *c)
{
    // The height feedback, else the height value.
    return c->get_addr_value(4) > 0 || c->get_addr_value(2) > 0;
}

} // namespace

CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record), m_pin_gate(new ZT_Pin_Gate(this))
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe", "Anzeige Wert"));
    const int orientation = page_orientation();
    for (const ZT_Tile_Param_Decl &d : k_group_switch_params) {
        // Two defaults depend on the page: a nonzero orientation gives the frame its other line
        // style, and the view starts as the orientation number, 0 for bars alone and 1 for the row
        // with caption, summary and chevron.
        QString def = QString::fromUtf8(d.def);
        if (d.index == 4 && orientation != 0)
            def = QStringLiteral("1;0;0;0;1;#000000");
        else if (d.index == 6)
            def = QString::number(orientation);
        declare_param(d.kind, d.index, tile_tr(QString::fromUtf8(d.caption)), def);
    }
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(3);
    m_border = parse_border_style(get_param(4), this);
    m_str_pin = get_param(5);
    m_view = param_int(6);
    m_display = param_int(7);
    m_show_value = param_int(8) != 0;
    m_str_target = get_param(10);
    // A stored 0 or a negative time becomes 0.1 s, the length of one step of the countdown in
    // tick().
    m_hold_time = qMax(0.1, param_number(15));
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_face = param_color(18);
    m_color_popup_line = param_color(19);
    m_pin_gate->set_pin(m_str_pin);
    // The keypad takes the popup's colours, not those of the tile, so they have to be read before
    // this call.
    m_pin_gate->set_colors(m_color_popup_title, m_color_popup_bg, m_color_popup_line);
    update_layout(width(), height());
    // The framework made the tooltip before the target was read.
    if (!host()->app_mode())
        update_tooltip();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::update_layout(int w, int h)
{
    // In view 0 the bars fill the tile and the other rectangles are emptied, so that none keeps
    // its place from an earlier view.
    if (m_view == 0) {
        m_rect_bars = QRectF(0, 0, w, h);
        m_rect_caption = m_rect_summary = m_rect_chevron = QRectF();
        return;
    }
    // The width is cut into eighths: two for the bars, five for the texts, one for the chevron.
    // For 160 x 60, m is 6, e is 20 and h4 is 24: bars at (6, 6) of 28 x 48, caption at (46, 6) of
    // 94 x 18, summary at (46, 24) of 94 x 36, chevron at (140, 18) of 20 x 24.
    const double m = 0.1 * qMin(w, h);
    const double e = double(w) / 8;
    const int e2 = int(2 * e), e5 = int(5 * e), h4 = int(0.4 * h);
    m_rect_bars = QRectF(m, m, e2 - 2 * m, h - 2 * m);
    m_rect_caption = QRectF(e2 + m, m, e5 - m, h4 - m);
    m_rect_summary = QRectF(e2 + m, h4, e5 - m, int(h - h4));
    m_rect_chevron = QRectF(int(7 * e), 0.3 * h, int(e), h - 0.6 * h);
}

QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

// Searches the host's pages at each call and keeps no pointer, so a new target or a changed page
// list needs no extra step. Returns null when no page has the GUID, as with a target not yet
// chosen; callers must test for that.
CZT_Gui_Control_Container *CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::target_page() const
{
    const QByteArray t = m_str_target.toUtf8();
    for (CZT_Gui_Control_Container *c : host()->pages())
        if (c->m_page.m_str_guid == t) {
            // The callers walk m_list_controls at once, so this has to happen before the page is
            // handed out.
            c->ensure_controls();
            return c;
        }
    return nullptr;
}

// In a kind that is counted, the two states add up to the total. With three dimmers, one of them
// on, and two blinds, the mode Lights_Only gives 3 lights, 1 on, 2 off, and leaves the blinds
// uncounted. Without a target page the counts stay as constructed.
ZT_Group_Page_Counts CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::count_states() const
{
    ZT_Group_Page_Counts n;
    CZT_Gui_Control_Container *page = target_page();
    if (!page)
        return n;
    const bool lights = m_display == Lights_Blinds || m_display == Lights_Only;
    const bool blinds = m_display == Lights_Blinds || m_display == Blinds_Only;
    for (CZT_Gui_Control *c : page->m_list_controls) {
        const int typ = c->m_record.m_typ;
        const Group_Light_Row *light = group_light_row(typ);
        // A colour sequence has a row but no is_on, so it skips this branch, and as it is no blind
        // either, it is not counted.
        if (light && light->is_on) {
            if (!lights)
                continue;
            ++n.lights_total;
            if (light->is_on(c))
                ++n.lights_on;
            else
                ++n.lights_off;
        } else if (typ == CZT_Gui_Control_App_Hausstatus_Rollo::k_gui_type && blinds) {
            ++n.blinds_total;
            if (group_blind_down(c))
                ++n.blinds_down;
            else
                ++n.blinds_up;
        }
    }
    return n;
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::paint_summary_bars(QPainter &p, const QRectF &a)
{
    // The pen, the brush and the render hints change below; the matching restore() gives the
    // caller its own back.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(m_color_text, 2));
    p.setBrush(Qt::NoBrush);
    // With the value shown, each bar takes a fifth of the width and the value the remaining three
    // fifths: in 100 pixels the lights lie at 0 to 20, the blinds at 20 to 40, the value at 40 to
    // 100. Without it the two bars take half each.
    const double b = (m_show_value ? 0.2 : 0.5) * a.width();
    QRectF lights, blinds, value;
    switch (m_display) {
    case Lights_Blinds:
        lights = QRectF(a.x(), a.y(), b, a.height());
        blinds = QRectF(a.x() + b, a.y(), b, a.height());
        value = QRectF(a.x() + 2 * b, a.y(), m_show_value ? a.width() - 0.4 * a.width() : 0, a.height());
        break;
    case Lights_Only:
    case Blinds_Only: {
        // A single bar is as wide as the two together would be, so the value keeps its place: 40
        // of 100 pixels, or all of them without a value.
        const double w = m_show_value ? 0.4 * a.width() : a.width();
        const QRectF bar(a.x(), a.y(), w, a.height());
        (m_display == Lights_Only ? lights : blinds) = bar;
        value = QRectF(a.x() + w, a.y(), m_show_value ? a.width() - w : 0, a.height());
        break;
    }
    // For another mode the rectangles stay empty: the outer frame is drawn, but no bar and no
    // value.
    default:
        break;
    }
    p.drawRect(a);
    for (const QRectF &r : {lights, blinds})
        if (r.width() > 0 && r.height() > 0)
            p.drawRect(r);
    // Counted anew at each paint and kept in the member, because paintEvent() builds the summary
    // text from the same numbers afterwards.
    m_counts = count_states();
    auto fill_bottom = [&p](const QRectF &bar, int part, int total, const QColor &colour) {
        // A total of 0, as on a page without lights, must stop here, before the division below.
        if (total <= 0 || part <= 0 || bar.width() <= 0)
            return;
        // The filled part grows from the bottom: one light of four in a bar 48 high fills the
        // lowest 12 pixels.
        const double fh = double(part) / total * bar.height();
        p.setBrush(colour);
        p.drawRect(QRectF(bar.x(), bar.bottom() - fh, bar.width(), fh));
    };
    fill_bottom(lights, m_counts.lights_on, m_counts.lights_total, Qt::yellow);
    fill_bottom(blinds, m_counts.blinds_down, m_counts.blinds_total, Qt::blue);
    // A width of 0 stands for a hidden value. When shown, it has one decimal, 21.46 becoming 21.5,
    // with the unit on the line below.
    if (value.width() > 0) {
        const QString text = QStringLiteral("%1\n°C").arg(get_addr_value(0), 0, 'f', 1);
        p.drawText(value, Qt::AlignCenter, text);
    }
    p.restore();
}

// Each kind names its active count as soon as there is one, else its idle count. Three lights with
// one on and two raised blinds give "3 Lichtgruppen 1 ein" and "2 Jalousien 2 oben".
QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::summary_text(const ZT_Group_Page_Counts &c) const
{
    QString lights, blinds;
    if (c.lights_on < 1)
        lights = (c.lights_total < 2 ? tr("%1 Lichtgruppe %2 aus") : tr("%1 Lichtgruppen %2 aus"))
                     .arg(c.lights_total)
                     .arg(c.lights_off);
    else
        lights = (c.lights_total < 2 ? tr("%1 Lichtgruppe %2 ein") : tr("%1 Lichtgruppen %2 ein"))
                     .arg(c.lights_total)
                     .arg(c.lights_on);
    if (c.blinds_down < 1)
        blinds = (c.blinds_total < 2 ? tr("%1 Jalousie %2 oben") : tr("%1 Jalousien %2 oben"))
                     .arg(c.blinds_total)
                     .arg(c.blinds_up);
    else
        blinds = (c.blinds_total < 2 ? tr("%1 Jalousie %2 unten") : tr("%1 Jalousien %2 unten"))
                     .arg(c.blinds_total)
                     .arg(c.blinds_down);
    // A kind with a total of 0 is left out. As count_states() leaves a kind outside the display
    // mode at 0, this also keeps the text in step with the bars. With neither kind the text is
    // empty.
    if (c.lights_total > 0 && c.blinds_total > 0)
        return lights + QLatin1Char('\n') + blinds;
    if (c.blinds_total > 0)
        return blinds;
    if (c.lights_total > 0)
        return lights;
    return QString();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::paintEvent(QPaintEvent *event)
{
    {
        // The enclosing block ends this painter before the base class's paintEvent() runs, since
        // Qt allows only one active painter per widget.
        QPainter p(this);
        p.setFont(m_font);
        if (m_view == 0 || m_view == 1) {
            begin_tile_paint(p, m_color_bg);
            p.setBrush(Qt::NoBrush);
            p.setPen(tile_pen(m_color_text, 1));
            paint_summary_bars(p, m_rect_bars);
        }
        if (m_view == 1) {
            p.setOpacity(1.0);
            p.setPen(tile_pen(m_color_text, 1));
            draw_text(p, m_caption, m_rect_caption);
            // Relies on paint_summary_bars() above having just refreshed m_counts.
            const QString summary = summary_text(m_counts);
            if (!summary.isEmpty()) {
                QFont f = m_font;
                // Small enough for two lines: a summary rectangle 36 high gives letters of 10
                // pixels. The lower bound keeps the size from reaching 0 on a tiny tile.
                f.setPixelSize(qMax(1, int(0.3 * m_rect_summary.height())));
                p.setFont(f);
                draw_text(p, summary, m_rect_summary);
                p.setFont(m_font);
            }
            draw_chevron_right(p, m_rect_chevron, m_color_text, 0, 0.1f);
        }
        p.setOpacity(1.0);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

int CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::hold_ticks() const
{
    return zt_tenth_ticks(m_hold_time);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_Base::tick(ms);
    // Both counters below count tenths of a second, so calls with another interval must not
    // advance them.
    if (ms != 100)
        return;
    // While the tile is hidden, the count stands still and no repaint is asked for. Visible, it
    // repaints about every 5.1 s.
    if (isVisible()) {
        // Every 51 ticks, so that the bars follow the target page.
        if (m_repaint_ticks > 49) {
            m_repaint_ticks = 0;
            update();
        } else {
            ++m_repaint_ticks;
        }
    }
    // The popup opens from here while the finger is still down, without waiting for the release.
    if (m_view == 0 && m_hold.tick())
        open_group_popup();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::on_press(QPoint pos)
{
    (void)pos;
    // Other views have a place to tap for the popup, so they start no hold.
    if (m_view == 0)
        m_hold.arm(hold_ticks());
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::on_press_cancel()
{
    // A press that was broken off must not open the popup later from tick().
    m_hold.stop();
}

// In view 0 a tap changes the page only while the hold is still running. Once it has run out,
// tick() has already opened the popup, and the release must not leave the page as well.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::on_click(QPoint pos)
{
    const bool in_bars = m_rect_bars.contains(pos);
    if (m_view != 0) {
        if (in_bars)
            open_group_popup();
        else
            go_to_target();
    } else if (in_bars && m_hold.running()) {
        go_to_target();
    }
    // Has to come after the test of running() above. Without it the countdown would go on after a
    // short tap and open the popup.
    m_hold.stop();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::go_to_target()
{
    // The target is read when the gate calls back, so it is the one set at that moment.
    m_pin_gate->open([this] { host()->go_page_by_guid(own_page_guid(), m_str_target); });
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::open_group_popup()
{
    // The popup switches a whole page: behind the tile's PIN as well.
    m_pin_gate->open([this] { show_group_popup(); });
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::show_group_popup()
{
    // Made at the first use and kept, so later calls show the same popup again.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

// Does not look at m_display; the popup's is_live() decides whether its light buttons reach this.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::switch_lights(bool on)
{
    CZT_Gui_Control_Container *page = target_page();
    if (!page)
        return;
    for (CZT_Gui_Control *c : page->m_list_controls) {
        const Group_Light_Row *row = group_light_row(c->m_record.m_typ);
        // A null entry leaves the control alone. On a page with a dimmer and a colour sequence,
        // "on" writes to the dimmer only, while "off" also stops the sequence.
        void (*op)(CZT_Gui_Control *) = row ? (on ? row->switch_on : row->switch_off) : nullptr;
        if (op)
            op(c);
    }
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::move_blinds(int command)
{
    CZT_Gui_Control_Container *page = target_page();
    if (!page)
        return;
    for (CZT_Gui_Control *c : page->m_list_controls) {
        if (c->m_record.m_typ != CZT_Gui_Control_App_Hausstatus_Rollo::k_gui_type)
            continue;
        // The direction goes to address 0, with 0 for up and 1 for down; stop writes 0 to address
        // 1. Another command writes nothing.
        if (command == Blinds_Up)
            c->write_addr_value(0, 0);
        else if (command == Blinds_Down)
            c->write_addr_value(0, 1);
        else if (command == Blinds_Stop)
            c->write_addr_value(1, 0);
    }
}

QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::update_tooltip()
{
    QString t = CZT_Gui_Control_App_Hausstatus_Base::update_tooltip();
    t += page_target_tooltip_line(host()->pages(), m_str_target, tr("Zielseite"));
    setToolTip(t);
    return t;
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::mousePressEvent(QMouseEvent *event)
{
    // The menu is done before the base class handles the press, so a new target is already in
    // place by then.
    if (!host()->play() && host()->editor() && event->button() == Qt::RightButton)
        show_target_menu();
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::show_target_menu()
{
    ZT_Page_Target_Options options;
    // target_page() finds a target only by a page's GUID, so the menu is asked to leave out
    // targets that are no such page.
    options.special_targets = false;
    options.closing_separator = true;
    const QList<ZT_Page_Target_Entry> entries = page_target_entries(host()->pages(), m_str_target, options);
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, this));
    const QString data = run_page_target_menu(menu.get());
    if (!data.isEmpty())
        apply_target_choice(data);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::apply_target_choice(const QString &data)
{
    if (data == QLatin1String(k_page_target_take_title)) {
        bool found = false;
        const QString caption = page_caption_of(host()->pages(), m_str_target, &found);
        // With an unknown target page there is no title to take: the caption stays and the page is
        // not marked as changed.
        if (!found)
            return;
        set_caption_param(caption);
    } else {
        m_str_target = data;
        // Without this the choice would stay in the member and never reach the stored parameter.
        // The size check covers a record with a shorter list.
        if (m_record.m_list_param.size() > 10)
            m_record.m_list_param[10].m_str_value = data.toUtf8();
        update_tooltip();
    }
    mark_page_modified();
    // Counts the new page at once; otherwise the bars would show the old one until the periodic
    // repaint.
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::property_rows() const
{
    const QString look = tr("Darstellung"), popup = tr("Popup");
    ZT_Property_Row pin{look, 5};
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    ZT_Property_Row display{look, 7, ZT_Property_Editor::Combobox};
    // The order must follow the values of m_display, which the popup tests as plain numbers: 0
    // both, 1 lights, 2 blinds.
    display.items = QStringList{tr("Licht+Rollo"), tr("Nur Licht"), tr("Nur Rollo")};
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row hold{popup, 15, ZT_Property_Editor::Spinbox};
    hold.decimals = 1;
    hold.suffix = QStringLiteral(" s");
    hold.step = 0.1;
    // Parameter 10, the target, has no row here; the right-click menu sets it.
    return {{look, 0}, {look, 1}, {look, 3}, pin, {look, 8, ZT_Property_Editor::Checkbox}, display, view,
            {tr("Rahmen"), 4}, hold, {popup, 16}, {popup, 17}, {popup, 18}, {popup, 19}};
}

// ---- group popup -------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup(
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *
CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::tile() const
{
    // Null when the owner is no tile of this class, so the callers test the result.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *>(owner());
}

// Painting and pressing both ask this, so a button that is not drawn cannot be hit. That matters
// because light and blind buttons share cells when only one kind is shown. The closing button
// falls to the default and stays usable in each mode.
bool CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::is_live(Button b) const
{
    const CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *t = tile();
    if (!t)
        return false;
    const int mode = t->m_display;
    switch (b) {
    case Lights_On:
    case Lights_Off:
        return mode == 0 || mode == 1;
    case Blinds_Up:
    case Blinds_Stop:
    case Blinds_Down:
        return mode == 0 || mode == 2;
    default:
        return true;
    }
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    const CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *t = tile();
    const bool both = !t || t->m_display == 0;
    struct Cell {
        int row, column;
    };
    // Lights on, off, blinds up, stop, down; "Beenden" below.
    static const Cell both_cells[] = {{1, 1}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};
    // Lights and blinds use the same column here: "on" and "up" both lie in {1, 2}, and is_live()
    // tells which one counts.
    static const Cell one_cells[] = {{1, 2}, {3, 2}, {1, 2}, {2, 2}, {3, 2}};
    // The grid has to be set before cell_rect() is asked for the cells.
    set_grid(both ? 6 : 5, 6, 10);
    const Cell *cells = both ? both_cells : one_cells;
    // The cell tables are indexed by button number, so their order must follow the enum, with
    // Close right after the five others.
    for (int i = 0; i < Close; ++i)
        m_rect_button[i] = QRectF(cell_rect(cells[i].row, cells[i].column, 1, 1, -1));
    m_rect_button[Close] = QRectF(cell_rect(5, 1, 1, both ? 4 : 3, 15));
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.4 * m_rect_button[Close].height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    const QColor face = t->m_color_popup_face;
    // Marks a pressed button by the complement of its face colour: f3f4f5 becomes 0c0b0a.
    const QColor inverted(255 - face.red(), 255 - face.green(), 255 - face.blue());
    for (int i = 0; i < Close; ++i) {
        const Button b = Button(i);
        if (!is_live(b))
            continue;
        const QRectF &r = m_rect_button[i];
        // The flag is needed besides the point, since the point alone cannot say whether a press
        // is under way.
        const QColor fill = m_pressed && r.contains(m_point_press) ? inverted : face;
        p.setPen(QPen(t->m_color_popup_line, 1));
        p.setBrush(fill);
        p.drawRect(r);
        const double side = qMin(r.width(), r.height());
        if (b == Lights_On || b == Lights_Off) {
            p.setPen(Qt::NoPen);
            p.setBrush(b == Lights_On ? QColor(Qt::yellow) : QColor(Qt::lightGray));
            // The second ellipse, in the button's own fill, turns the disc into a ring: a side of
            // 50 gives radii of 17.5 and 10. Using fill keeps the hole right while the button is
            // inverted.
            p.drawEllipse(r.center(), 0.35 * side, 0.35 * side);
            p.setBrush(fill);
            p.drawEllipse(r.center(), 0.2 * side, 0.2 * side);
            continue;
        }
        // A margin of a fifth of the shorter side at each edge: a button of 50 x 50 leaves the
        // symbol 30 x 30.
        const double in = 0.2 * side;
        const QRectF sym = r.adjusted(in, in, -in, -in);
        if (b == Blinds_Up)
            draw_blind_symbol_up(p, sym, t->m_color_popup_title);
        else if (b == Blinds_Down)
            draw_blind_symbol_down(p, sym, t->m_color_popup_title);
        else
            draw_blind_symbol_stop(p, sym, t->m_color_popup_title);
    }
    draw_button(&p, m_rect_button[Close].toRect(), t->m_color_popup_bg, t->m_color_popup_line,
                t->m_color_popup_line, tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *t = tile();
    if (!t)
        return;
    // Stored before the buttons are tested, as both the hit test below and the next paint use this
    // point.
    m_point_press = event->localPos().toPoint();
    m_pressed = true;
    struct Action {
        Button button;
        void (*run)(CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe *t);
    };
    using G = CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe;
    // Pairs each popup button with its call on the tile; the buttons act on the press, not on the
    // release.
    static const Action actions[] = {
        {Lights_On, [](G *g) { g->switch_lights(true); }},
        {Lights_Off, [](G *g) { g->switch_lights(false); }},
        {Blinds_Up, [](G *g) { g->move_blinds(G::Blinds_Up); }},
        {Blinds_Stop, [](G *g) { g->move_blinds(G::Blinds_Stop); }},
        {Blinds_Down, [](G *g) { g->move_blinds(G::Blinds_Down); }},
    };
    bool done = false;
    for (const Action &a : actions) {
        // Liveness is part of the hit test because two buttons can have the same rectangle. With
        // blinds only, a press in the top cell must pass over Lights_On and reach Blinds_Up.
        if (is_live(a.button) && m_rect_button[a.button].contains(m_point_press)) {
            a.run(t);
            done = true;
            break;
        }
    }
    // Switching leaves the popup open, so several commands can follow each other; this button
    // closes it.
    if (!done && m_rect_button[Close].contains(m_point_press))
        accept_popup();
    update();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mouseReleaseEvent(event);
    m_pressed = false;
    // A default point is (0, 0), a possible position, so clearing m_pressed is what ends the
    // inverted look.
    m_point_press = QPoint();
    if (tile())
        update();
}

/*
 * Turns touches on a colour wheel, swatches and two sliders into a colour and a white value, and
 * keeps stored colours on a second page. Wheel page touches only change members: m_base is the
 * picked colour, m_lightness its brightness, and recompute_colour joins them in m_colour. on_tick
 * then compares m_colour and m_white with the last written values and sends what differs.
 * on_port_value sets both sides together, so a reported value is not sent back. layout_frame must
 * run before touches and painting, which use its rectangles and scaled wheel image.
 */
#include "gui/house_state/zt_gui_control_popup_rgb_wheel.h"

#include "gui/framework/zt_bounded_number.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_comfort_link.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

namespace {

// Order matters: 0 to 3 are handled alike in press_wheel_page, while 4 (black) and 5 (white) set
// their own lightness. layout_frame puts 0 to 2 in the left column and 3 to 5 in the right one.
const QColor k_rgb_wheel_presets[6] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::black, Qt::white};

// Limits a knob to the slider. The upper end is left + width, one more than QRect::right(), so the
// full width counts as travel: left 100 and width 200 allow 100 to 300.
int rgb_wheel_knob(int x, const QRect &r)
{
    return qBound(r.left(), x, r.left() + r.width());
}

} // namespace

CZT_Gui_Control_Popup_Rgb_Wheel::CZT_Gui_Control_Popup_Rgb_Wheel(CZT_Gui_Control *owner, ZT_Rgb_Wheel_Tile *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(owner), m_rgb(tile)
{
    zt_init_comfort_resources();
    // If the image does not load it stays null. layout_frame then leaves m_rect_wheel empty, and
    // the rest of the page works without a wheel.
    m_wheel_image = QImage(QStringLiteral(":/images/icons/wheel.png"));
}

ZT_Rgb_Wheel_Tile *CZT_Gui_Control_Popup_Rgb_Wheel::rgb_tile() const
{
    // m_rgb is a plain pointer that is not reset here, so the other methods fetch the tile through
    // this check instead of using m_rgb directly.
    return owner() ? m_rgb : nullptr;
}

void CZT_Gui_Control_Popup_Rgb_Wheel::request_slots()
{
    if (ZT_Rgb_Wheel_Tile *t = rgb_tile())
        zt_rgb_request_slots(owner()->host(), t->rgb_guid(), t->rgb_asks_unlinked());
}

bool CZT_Gui_Control_Popup_Rgb_Wheel::write_slot(const ZT_Rgb_Slot &slot)
{
    ZT_Rgb_Wheel_Tile *t = rgb_tile();
    return t && zt_rgb_write_slot(owner()->host(), t->rgb_guid(), slot);
}

QColor CZT_Gui_Control_Popup_Rgb_Wheel::with_lightness(const QColor &c, double lightness)
{
    // An invalid colour counts as black. Hue and saturation come from the HSL form; a grey or
    // white base has no saturation, so for it the lightness alone gives a shade of grey.
    const QColor h = c.isValid() ? c.toHsl() : QColor(Qt::black).toHsl();
    return QColor::fromHslF(h.hslHueF(), h.hslSaturationF(), qBound(0.0, lightness, 1.0), h.alphaF()).toRgb();
}

int CZT_Gui_Control_Popup_Rgb_Wheel::offered_slots() const
{
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    return t ? qMin(t->rgb_colour_count(), int(k_rgb_slot_count)) : 0;
}

int CZT_Gui_Control_Popup_Rgb_Wheel::slot_at(const QPoint &p) const
{
    // Only offered slots are tested. With a colour count of 8, a tap where slot 9 would be returns
    // -1.
    for (int n = 0; n < offered_slots(); ++n)
        if (m_rect_slot[n].contains(p))
            return n;
    return -1;
}

int CZT_Gui_Control_Popup_Rgb_Wheel::hold_ticks() const
{
    // The countdown runs from k_store_ticks to 0, so 10 ticks left means 6 ticks held.
    return m_hold.running() ? k_store_ticks - m_hold.left() : 0;
}

void CZT_Gui_Control_Popup_Rgb_Wheel::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(5, 6, 10);
    // Both pages share one grid of 5 columns and 6 rows, and their rectangles overlap on purpose;
    // m_page decides which set is painted and hit.
    for (int i = 0; i < 3; ++i) {
        m_rect_preset[i] = cell_rect(i, 0, 1, 1, 0);
        m_rect_preset[3 + i] = cell_rect(i, 4, 1, 1, 0);
    }
    m_rect_wheel_area = cell_rect(0, 1, 3, 3, 0);
    m_rect_bright = cell_rect(3, 1, 1, 3, 0);
    m_rect_white = cell_rect(4, 1, 1, 3, 0);
    m_rect_back = cell_rect(5, 0, 1, 1, 0);
    m_rect_ok = cell_rect(5, 1, 1, 3, 0);
    m_rect_next = cell_rect(5, 4, 1, 1, 0);
    // Slots fill the grid row by row: slot 7 lands in row 1, column 2. Twenty slots end in row 3,
    // which leaves the last row free for back, OK and next.
    for (int n = 0; n < k_rgb_slot_count; ++n)
        m_rect_slot[n] = cell_rect(n / 5, n % 5, 1, 1, 0);

    const QRect &a = m_rect_wheel_area;
    m_rect_wheel = QRect();
    m_wheel_pixmap = QPixmap();
    m_wheel_sample = QImage();
    // Scales the wheel to fit its area with the aspect kept, centred across and aligned to the
    // top. A 400 x 400 image in a 300 x 200 area gets s = 0.5, so it is 200 x 200 and starts 50
    // pixels in.
    if (!m_wheel_image.isNull() && a.width() > 0 && a.height() > 0) {
        const float s = qMin(float(a.width()) / float(m_wheel_image.width()),
                             float(a.height()) / float(m_wheel_image.height()));
        const int w = int(float(m_wheel_image.width()) * s);
        const int h = int(float(m_wheel_image.height()) * s);
        const int left = int(float(a.left()) + float(a.width() / 2) - 0.5f * float(m_wheel_image.width()) * s);
        m_rect_wheel = QRect(left, a.top(), w, h);
        if (w > 0 && h > 0) {
            m_wheel_pixmap = QPixmap(w, h);
            const ZT_Rgb_Wheel_Tile *t = rgb_tile();
            // The fill shows through wherever the wheel image is transparent. pick_wheel_colour
            // recognises those pixels by this same colour.
            m_wheel_pixmap.fill(t ? t->rgb_look().surround : QColor(Qt::black));
            QPainter p(&m_wheel_pixmap);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRect(0, 0, w, h), m_wheel_image);
            p.end();
            // A QImage copy is kept because single pixels can be read from it, which QPixmap does
            // not offer. It has the painted size, so a touch maps to it one to one.
            m_wheel_sample = m_wheel_pixmap.toImage();
        }
    }
    // A knob position of 0 means not placed yet. Later layouts leave the knob and its value as
    // they are.
    if (m_bright_x == 0) {
        m_bright_x = width() / 2;
        m_lightness = 0.5;
    }
    if (m_white_x == 0) {
        m_white_x = m_rect_white.left();
        m_white = 0;
    }
}

void CZT_Gui_Control_Popup_Rgb_Wheel::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    request_slots();
}

bool CZT_Gui_Control_Popup_Rgb_Wheel::parse_colour_slot(CZT_Network_Msg *msg, unsigned char *data)
{
    ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t || !msg || msg->id != zt_msg::k_block_settings)
        return false;
    // The size is capped at the largest int before the cast, so a huge unsigned size cannot turn
    // negative.
    const std::optional<ZT_Rgb_Slot> s =
        zt_rgb_slot_parse(t->rgb_guid(), data, int(qMin<quint32>(msg->size, 0x7fffffff)));
    if (!s)
        return false;
    m_slot_colour[s->slot] = QColor(QRgb(s->colour));
    m_slot_white[s->slot] = s->white;
    m_slot_known[s->slot] = true;
    return true;
}

void CZT_Gui_Control_Popup_Rgb_Wheel::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    // A new login asks for the slots again while the popup is open. A hidden popup needs no
    // request here, because showEvent makes one.
    if (msg->id == zt_msg::k_login_ok && isVisible()) {
        request_slots();
    } else if (msg->id == zt_msg::k_block_settings) {
        parse_colour_slot(msg, data);
        update();
    }
}

void CZT_Gui_Control_Popup_Rgb_Wheel::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    const int v = qBound(0, zt_to_int(value), 255);
    if (index >= Rgb_Port_Red && index <= Rgb_Port_Blue) {
        // During a wheel or brightness drag, reported colours are dropped, so they cannot change
        // the colour under the finger.
        if (m_drag_wheel || m_drag_bright)
            return;
        // Changing the wanted and the written colour together keeps them equal in this channel,
        // and write_live has nothing to send for it. The first report starts from black: red 200
        // alone gives (200, 0, 0).
        for (QColor *c : {&m_colour, &m_written}) {
            if (!c->isValid())
                *c = QColor(Qt::black);
            if (index == Rgb_Port_Red)
                c->setRed(v);
            else if (index == Rgb_Port_Green)
                c->setGreen(v);
            else
                c->setBlue(v);
        }
    } else if (index == Rgb_Port_White) {
        if (m_drag_white)
            return;
        m_white = m_white_written = qBound(0.0, value, 255.0);
        const QRect &r = m_rect_white;
        // Places the knob by value: at a width of 510 each step is 2 pixels, so white 100 sits 200
        // pixels from the left. set_white_knob does the reverse.
        m_white_x = rgb_wheel_knob(r.left() + int(m_white * (float(r.width()) / 255.0f)), r);
    }
}

void CZT_Gui_Control_Popup_Rgb_Wheel::set_bright_knob(int x)
{
    const QRect &r = m_rect_bright;
    if (r.width() <= 0)
        return;
    m_bright_x = rgb_wheel_knob(x, r);
    // Maps the travel to 0.2 at the left end and 0.9 at the right; halfway gives 0.55.
    // paint_wheel_page draws the gradient ends with the same two limits, so both places must
    // change together.
    m_lightness = double(0.2f + (0.7f / float(r.width())) * float(m_bright_x - r.left()));
    recompute_colour();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::set_white_knob(int x)
{
    const QRect &r = m_rect_white;
    if (r.width() <= 0)
        return;
    m_white_x = rgb_wheel_knob(x, r);
    m_white = qBound(0.0, double(float(m_white_x - r.left()) / (float(r.width()) / 255.0f)), 255.0);
}

void CZT_Gui_Control_Popup_Rgb_Wheel::pick_wheel_colour(const QPoint &p)
{
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t || !m_rect_wheel.contains(p) || m_wheel_sample.isNull())
        return;
    const QPoint at = p - m_rect_wheel.topLeft();
    if (!m_wheel_sample.rect().contains(at))
        return;
    const QColor c(QRgb(m_wheel_sample.pixel(at) & 0xffffffu));
    // A touch beside the disc hits the surround colour and keeps the last base, so a drag may
    // cross the corners without losing the colour.
    if (c == t->rgb_look().surround)
        return;
    m_base = c;
    recompute_colour();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::press_wheel_page(const QPoint &p)
{
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (m_rect_wheel.contains(p)) {
        m_drag_wheel = true;
        pick_wheel_colour(p);
    } else if (m_rect_preset[0].contains(p) || m_rect_preset[1].contains(p) || m_rect_preset[2].contains(p)
               || m_rect_preset[3].contains(p)) {
        for (int i = 0; i < 4; ++i)
            if (m_rect_preset[i].contains(p))
                m_base = k_rgb_wheel_presets[i];
        // The four pure colours have an HSL lightness of 0.5, so recompute_colour returns them
        // unchanged.
        m_lightness = 0.5;
        m_bright_x = width() / 2;
        recompute_colour();
    } else if (m_rect_preset[4].contains(p)) {
        // Lightness 0, and 1 for the white swatch below, lie outside the slider's range. The next
        // slider move brings the value back between 0.2 and 0.9.
        m_lightness = 0;
        m_bright_x = m_rect_bright.left();
        m_base = Qt::black;
        recompute_colour();
    } else if (m_rect_preset[5].contains(p)) {
        m_lightness = 1;
        m_bright_x = m_rect_bright.right() + 1;
        m_base = Qt::white;
        recompute_colour();
    } else if (m_rect_bright.adjusted(-m_rect_bright.height(), 0, m_rect_bright.height(), 0).contains(p)) {
        // The touch area reaches one slider height past both ends, so the round knob can be
        // grabbed at its limits. The press only starts the drag; the value follows on the first
        // move or on release.
        m_drag_bright = true;
    } else if (t && t->rgb_white_channel()
               && m_rect_white.adjusted(-m_rect_white.height(), 0, m_rect_white.height(), 0).contains(p)) {
        // Without the white channel the slider is hidden and does not react.
        m_drag_white = true;
    } else if (m_rect_next.contains(p)) {
        m_page = 1;
    }
    update();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::press_slot_page(const QPoint &p)
{
    if (m_rect_back.contains(p)) {
        m_page = 0;
        update();
        return;
    }
    // Remembers the slot and starts the hold. The outcome is decided later, by on_tick if the hold
    // runs out or by mouseReleaseEvent if the finger lifts first.
    m_slot_pressed = slot_at(p);
    if (m_slot_pressed >= 0)
        m_hold.arm(k_store_ticks);
    else
        m_hold.stop();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::drag_wheel_page(const QPoint &p)
{
    if (m_drag_wheel)
        pick_wheel_colour(p);
    if (m_drag_bright)
        set_bright_knob(p.x());
    if (m_drag_white)
        set_white_knob(p.x());
    update();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t || !isVisible())
        return;
    const QPoint p = event->localPos().toPoint();
    if (m_rect_ok.contains(p)) {
        // Offline nothing goes out; the slots keep what they hold.
        if (m_offline_notice && !owner()->host()->connected())
            show_hausstatus_notice(owner(), CZT_Gui_Control_Popup_Hausstatus_Brush::no_connection_text());
        // Skipping unknown slots matters: their colour is unset and would go out as 0, replacing a
        // stored colour with black.
        for (int n = 0; n < k_rgb_slot_count; ++n) {
            if (!m_slot_known[n])
                continue;
            ZT_Rgb_Slot s;
            s.slot = n;
            s.colour = m_slot_colour[n].rgb() & 0xffffffu;
            s.white = m_slot_white[n];
            write_slot(s);
        }
        hide();
        return;
    }
    if (m_page == 0)
        press_wheel_page(p);
    // Tested after the wheel page, so a press on the next arrow also reaches press_slot_page. It
    // hits no slot there, because the arrow's row lies below the slots.
    if (m_page == 1)
        press_slot_page(p);
}

void CZT_Gui_Control_Popup_Rgb_Wheel::mouseMoveEvent(QMouseEvent *event)
{
    // The slot page ignores moves, so a hold stays with the slot that was pressed even if the
    // finger slides away.
    if (m_page == 0)
        drag_wheel_page(event->localPos().toPoint());
}

void CZT_Gui_Control_Popup_Rgb_Wheel::load_slot(int n)
{
    // A slot that never arrived paints black and loads as black.
    m_colour = m_slot_colour[n].isValid() ? m_slot_colour[n] : QColor(Qt::black);
    // Only the live colour and white change here; write_live sends them on its next tick if they
    // differ from what was written.
    m_white = m_slot_white[n];
    const QRect &r = m_rect_white;
    m_white_x = rgb_wheel_knob(r.left() + int(float(m_white) * (float(r.width()) / 255.0f)), r);
}

void CZT_Gui_Control_Popup_Rgb_Wheel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->localPos().toPoint();
    // Taken once more on release, so a tap on a slider without any move still sets it.
    if (m_drag_bright)
        set_bright_knob(p.x());
    if (m_drag_white)
        set_white_knob(p.x());
    m_drag_wheel = m_drag_bright = m_drag_white = false;
    // A release after 15 ticks does neither: it is too late to load and too early to store. After
    // a store m_slot_pressed is already -1, so lifting the finger does not load the slot again.
    if (m_slot_pressed >= 0 && hold_ticks() <= k_tap_ticks)
        load_slot(m_slot_pressed);
    m_slot_pressed = -1;
    m_slot_selected = -1;
    m_hold.stop();
    update();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::store_slot(int n)
{
    ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t)
        return;
    const QColor c = m_colour.isValid() ? m_colour : QColor(Qt::black);
    m_slot_colour[n] = c;
    // The fraction is cut off: white 127.8 is stored as 127.
    m_slot_white[n] = int(m_white);
    m_slot_known[n] = true;
    ZT_Rgb_Slot s;
    s.slot = n;
    s.colour = c.rgb() & 0xffffffu;
    s.white = m_slot_white[n];
    write_slot(s);
    // The number goes out before the store signal, so the signal refers to this slot. The 1 is
    // followed by 0 so that the next store is again a change from 0 to 1.
    owner()->write_addr_value(Rgb_Port_Number, n);
    owner()->write_addr_value(Rgb_Port_Store, 1);
    owner()->write_addr_value(Rgb_Port_Store, 0);
    // Marks the slot with the thick outline until the finger lifts; mouseReleaseEvent clears it.
    m_slot_selected = n;
    m_slot_pressed = -1;
    m_hold.stop();
    update();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::write_live()
{
    ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t)
        return;
    auto write_all = [&]() {
        owner()->write_addr_value(Rgb_Port_Red, m_colour.red());
        owner()->write_addr_value(Rgb_Port_Green, m_colour.green());
        owner()->write_addr_value(Rgb_Port_Blue, m_colour.blue());
        owner()->write_addr_value(Rgb_Port_White, m_white);
    };
    // With (255, 0, 0) written and (255, 128, 0) wanted, only green 128 is sent, or all four
    // values if the tile asks for that. An unset colour sends nothing from this branch.
    if (m_colour.isValid() && m_colour != m_written) {
        if (t->rgb_update_all()) {
            write_all();
            // write_all has sent the white value too, so marking it written keeps the branch below
            // from sending everything a second time.
            m_white_written = m_white;
        } else {
            // With nothing written yet, all three channels go out. An unset colour reads as 0, so
            // a wanted 0 would otherwise look unchanged and be left out.
            const bool none = !m_written.isValid();
            if (none || m_colour.red() != m_written.red())
                owner()->write_addr_value(Rgb_Port_Red, m_colour.red());
            if (none || m_colour.green() != m_written.green())
                owner()->write_addr_value(Rgb_Port_Green, m_colour.green());
            if (none || m_colour.blue() != m_written.blue())
                owner()->write_addr_value(Rgb_Port_Blue, m_colour.blue());
        }
        m_written = m_colour;
    }
    if (m_white != m_white_written) {
        if (t->rgb_update_all()) {
            write_all();
            m_written = m_colour;
        } else {
            owner()->write_addr_value(Rgb_Port_White, m_white);
        }
        m_white_written = m_white;
    }
}

void CZT_Gui_Control_Popup_Rgb_Wheel::on_tick(int ms)
{
    // A hidden popup sends nothing, and a running hold does not count on.
    if (!isVisible())
        return;
    if (ms == 100 && m_slot_pressed >= 0) {
        if (m_hold.tick())
            store_slot(m_slot_pressed);
    } else if (ms == 300) {
        write_live();
    }
}

void CZT_Gui_Control_Popup_Rgb_Wheel::paint_slider(QPainter &p, const QRect &r, const QColor &a, const QColor &mid,
                                                   const QColor &b, int knob)
{
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, a);
    // An invalid mid colour leaves a plain gradient between the ends; the white slider uses this.
    if (mid.isValid())
        g.setColorAt(0.5, mid);
    g.setColorAt(1, b);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(g);
    p.drawRect(r);
    const int h = r.height();
    p.save();
    p.setOpacity(0.6);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::black);
    // Centres a circle as wide as the slider is high: height 40 and knob 300 give 280 to 319. At
    // the ends it therefore sticks out by about half its width.
    const int x = int(knob - h / 2);
    p.drawEllipse(QRect(QPoint(x, r.top()), QPoint(x + h - 1, r.bottom())));
    p.restore();
}

void CZT_Gui_Control_Popup_Rgb_Wheel::paint_wheel_page(QPainter &p)
{
    // Used without a null check, because paintEvent returns before this call when there is no
    // tile.
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!m_wheel_pixmap.isNull())
        p.drawPixmap(m_rect_wheel, m_wheel_pixmap);
    const QPen outline = p.pen();
    for (int i = 0; i < 6; ++i) {
        p.setPen(outline);
        p.setBrush(k_rgb_wheel_presets[i]);
        p.drawRect(m_rect_preset[i]);
    }
    // An unset base colour (none picked yet) paints as black.
    const QColor base = m_base.isValid() ? m_base : QColor(Qt::black);
    paint_slider(p, m_rect_bright, with_lightness(base, double(0.2f)), base, with_lightness(base, double(0.9f)),
                 m_bright_x);
    if (t->rgb_white_channel())
        paint_slider(p, m_rect_white, Qt::black, QColor(), Qt::white, m_white_x);
    draw_arrow(&p, m_rect_next, t->rgb_look().arrow, 180);
}

void CZT_Gui_Control_Popup_Rgb_Wheel::paint_slot_page(QPainter &p)
{
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    for (int n = 0; n < offered_slots(); ++n) {
        // The width of 8 marks the slot just stored, while it is still held.
        p.setPen(QPen(t->rgb_look().line, n == m_slot_selected ? 8 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(m_slot_colour[n].isValid() ? m_slot_colour[n] : QColor(Qt::black));
        p.drawRect(m_rect_slot[n]);
    }
    draw_arrow(&p, m_rect_back, t->rgb_look().arrow, 0);
}

void CZT_Gui_Control_Popup_Rgb_Wheel::paint_ok_button(QPainter &p, const ZT_Rgb_Wheel_Look &look)
{
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.6 * m_rect_ok.height())));
    p.setFont(f);
    p.setPen(QPen(look.button_text, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(look.button);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
}

void CZT_Gui_Control_Popup_Rgb_Wheel::paintEvent(QPaintEvent *event)
{
    (void)event;
    const ZT_Rgb_Wheel_Tile *t = rgb_tile();
    if (!t)
        return;
    const ZT_Rgb_Wheel_Look look = t->rgb_look();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(owner_font());
    draw_frame(&p, look.frame, look.background, look.title);
    // This pen also reaches paint_wheel_page, which takes it as the swatch outline.
    p.setPen(QPen(look.line, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(look.surround);
    if (m_page == 0)
        paint_wheel_page(p);
    else
        paint_slot_page(p);
    paint_ok_button(p, look);
}


#include "gui/house_state/zt_gui_control_app_rgb_popups.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/house_state/zt_comfort_link.h"
#include "net/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

namespace {

const QColor k_rgb_presets[6] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::black, Qt::white};

int rgb_popup_knob(int x, const QRect &r)
{
    return qBound(r.left(), x, r.left() + r.width());
}

} // namespace

// ---- colour popup -----------------------------------------------------------

CZT_Gui_Control_App_Rgb_Popup_Color::CZT_Gui_Control_App_Rgb_Popup_Color(CZT_Gui_Control_App_Rgb *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
    zt_init_comfort_resources();
    m_wheel_image = QImage(QStringLiteral(":/images/icons/wheel.png"));
}

CZT_Gui_Control_App_Rgb *CZT_Gui_Control_App_Rgb_Popup_Color::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Rgb *>(owner());
}

QColor CZT_Gui_Control_App_Rgb_Popup_Color::with_lightness(const QColor &c, double lightness)
{
    const QColor h = c.isValid() ? c.toHsl() : QColor(Qt::black).toHsl();
    return QColor::fromHslF(h.hslHueF(), h.hslSaturationF(), qBound(0.0, lightness, 1.0), h.alphaF()).toRgb();
}

int CZT_Gui_Control_App_Rgb_Popup_Color::offered_slots() const
{
    const CZT_Gui_Control_App_Rgb *t = tile();
    return t ? qMin(t->m_colour_count, int(k_rgb_slot_count)) : 0;
}

int CZT_Gui_Control_App_Rgb_Popup_Color::slot_at(const QPoint &p) const
{
    for (int n = 0; n < offered_slots(); ++n)
        if (m_rect_slot[n].contains(p))
            return n;
    return -1;
}

int CZT_Gui_Control_App_Rgb_Popup_Color::hold_ticks() const
{
    return m_hold.running() ? k_store_ticks - m_hold.left() : 0;
}

void CZT_Gui_Control_App_Rgb_Popup_Color::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(5, 6, 10);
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
    for (int n = 0; n < k_rgb_slot_count; ++n)
        m_rect_slot[n] = cell_rect(n / 5, n % 5, 1, 1, 0);

    const QRect &a = m_rect_wheel_area;
    m_rect_wheel = QRect();
    m_wheel_pixmap = QPixmap();
    m_wheel_sample = QImage();
    if (!m_wheel_image.isNull() && a.width() > 0 && a.height() > 0) {
        const float s = qMin(float(a.width()) / float(m_wheel_image.width()),
                             float(a.height()) / float(m_wheel_image.height()));
        const int w = int(float(m_wheel_image.width()) * s);
        const int h = int(float(m_wheel_image.height()) * s);
        const int left = int(float(a.left()) + float(a.width() / 2) - 0.5f * float(m_wheel_image.width()) * s);
        m_rect_wheel = QRect(left, a.top(), w, h);
        if (w > 0 && h > 0) {
            m_wheel_pixmap = QPixmap(w, h);
            const CZT_Gui_Control_App_Rgb *t = tile();
            m_wheel_pixmap.fill(t ? t->m_color_bg : QColor(Qt::black));
            QPainter p(&m_wheel_pixmap);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRect(0, 0, w, h), m_wheel_image);
            p.end();
            m_wheel_sample = m_wheel_pixmap.toImage();
        }
    }
    if (m_bright_x == 0) {
        m_bright_x = width() / 2;
        m_lightness = 0.5;
    }
    if (m_white_x == 0) {
        m_white_x = m_rect_white.left();
        m_white = 0;
    }
}

void CZT_Gui_Control_App_Rgb_Popup_Color::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    if (CZT_Gui_Control_App_Rgb *t = tile())
        t->request_colours();
}

bool CZT_Gui_Control_App_Rgb_Popup_Color::parse_colour_slot(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_App_Rgb *t = tile();
    if (!t || !msg || msg->id != CTRL_MSG_SETTINGS_REPLY)
        return false;
    const std::optional<ZT_Rgb_Slot> s =
        zt_rgb_slot_parse(t->m_guid.toUtf8(), data, int(qMin<quint32>(msg->size, 0x7fffffff)));
    if (!s)
        return false;
    m_slot_colour[s->slot] = QColor(QRgb(s->colour));
    m_slot_white[s->slot] = s->white;
    m_slot_known[s->slot] = true;
    return true;
}

void CZT_Gui_Control_App_Rgb_Popup_Color::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    if (msg->id == 11 && isVisible()) {
        if (CZT_Gui_Control_App_Rgb *t = tile())
            t->request_colours();
    } else if (msg->id == CTRL_MSG_SETTINGS_REPLY) {
        parse_colour_slot(msg, data);
        update();
    }
}

void CZT_Gui_Control_App_Rgb_Popup_Color::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    const int v = qBound(0, int(value), 255);
    if (index >= CZT_Gui_Control_App_Rgb::Port_Red && index <= CZT_Gui_Control_App_Rgb::Port_Blue) {
        if (m_drag_wheel || m_drag_bright)
            return;
        for (QColor *c : {&m_colour, &m_written}) {
            if (!c->isValid())
                *c = QColor(Qt::black);
            if (index == CZT_Gui_Control_App_Rgb::Port_Red)
                c->setRed(v);
            else if (index == CZT_Gui_Control_App_Rgb::Port_Green)
                c->setGreen(v);
            else
                c->setBlue(v);
        }
    } else if (index == CZT_Gui_Control_App_Rgb::Port_White) {
        if (m_drag_white)
            return;
        m_white = m_white_written = qBound(0.0, value, 255.0);
        const QRect &r = m_rect_white;
        m_white_x = rgb_popup_knob(r.left() + int(m_white * (float(r.width()) / 255.0f)), r);
    }
}

void CZT_Gui_Control_App_Rgb_Popup_Color::set_bright_knob(int x)
{
    const QRect &r = m_rect_bright;
    if (r.width() <= 0)
        return;
    m_bright_x = rgb_popup_knob(x, r);
    m_lightness = double(0.2f + (0.7f / float(r.width())) * float(m_bright_x - r.left()));
    recompute_colour();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::set_white_knob(int x)
{
    const QRect &r = m_rect_white;
    if (r.width() <= 0)
        return;
    m_white_x = rgb_popup_knob(x, r);
    m_white = qBound(0.0, double(float(m_white_x - r.left()) / (float(r.width()) / 255.0f)), 255.0);
}

void CZT_Gui_Control_App_Rgb_Popup_Color::pick_wheel_colour(const QPoint &p)
{
    const CZT_Gui_Control_App_Rgb *t = tile();
    if (!t || !m_rect_wheel.contains(p) || m_wheel_sample.isNull())
        return;
    const QPoint at = p - m_rect_wheel.topLeft();
    if (!m_wheel_sample.rect().contains(at))
        return;
    const QColor c(QRgb(m_wheel_sample.pixel(at) & 0xffffffu));
    if (c == t->m_color_bg)
        return;
    m_base = c;
    recompute_colour();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::press_wheel_page(const QPoint &p)
{
    const CZT_Gui_Control_App_Rgb *t = tile();
    if (m_rect_wheel.contains(p)) {
        m_drag_wheel = true;
        pick_wheel_colour(p);
    } else if (m_rect_preset[0].contains(p) || m_rect_preset[1].contains(p) || m_rect_preset[2].contains(p)
               || m_rect_preset[3].contains(p)) {
        for (int i = 0; i < 4; ++i)
            if (m_rect_preset[i].contains(p))
                m_base = k_rgb_presets[i];
        m_lightness = 0.5;
        m_bright_x = width() / 2;
        recompute_colour();
    } else if (m_rect_preset[4].contains(p)) {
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
        m_drag_bright = true;
    } else if (t && t->m_white_channel
               && m_rect_white.adjusted(-m_rect_white.height(), 0, m_rect_white.height(), 0).contains(p)) {
        // Without the white channel the slider is hidden and does not react.
        m_drag_white = true;
    } else if (m_rect_next.contains(p)) {
        m_page = 1;
    }
    update();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::press_slot_page(const QPoint &p)
{
    if (m_rect_back.contains(p)) {
        m_page = 0;
        update();
        return;
    }
    m_slot_pressed = slot_at(p);
    if (m_slot_pressed >= 0)
        m_hold.arm(k_store_ticks);
    else
        m_hold.stop();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::drag_wheel_page(const QPoint &p)
{
    if (m_drag_wheel)
        pick_wheel_colour(p);
    if (m_drag_bright)
        set_bright_knob(p.x());
    if (m_drag_white)
        set_white_knob(p.x());
    update();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Rgb *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint p = event->localPos().toPoint();
    if (m_rect_ok.contains(p)) {
        for (int n = 0; n < k_rgb_slot_count; ++n) {
            if (!m_slot_known[n])
                continue;
            ZT_Rgb_Slot s;
            s.slot = n;
            s.colour = m_slot_colour[n].rgb() & 0xffffffu;
            s.white = m_slot_white[n];
            t->write_colour_slot(s);
        }
        hide();
        return;
    }
    if (m_page == 0)
        press_wheel_page(p);
    if (m_page == 1)
        press_slot_page(p);
}

void CZT_Gui_Control_App_Rgb_Popup_Color::mouseMoveEvent(QMouseEvent *event)
{
    if (m_page == 0)
        drag_wheel_page(event->localPos().toPoint());
}

void CZT_Gui_Control_App_Rgb_Popup_Color::load_slot(int n)
{
    if (!m_slot_colour[n].isValid())
        return;
    m_colour = m_slot_colour[n];
    m_white = m_slot_white[n];
    const QRect &r = m_rect_white;
    m_white_x = rgb_popup_knob(r.left() + int(float(m_white) * (float(r.width()) / 255.0f)), r);
}

void CZT_Gui_Control_App_Rgb_Popup_Color::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->localPos().toPoint();
    if (m_drag_bright)
        set_bright_knob(p.x());
    if (m_drag_white)
        set_white_knob(p.x());
    m_drag_wheel = m_drag_bright = m_drag_white = false;
    if (m_slot_pressed >= 0 && hold_ticks() <= k_tap_ticks)
        load_slot(m_slot_pressed);
    m_slot_pressed = -1;
    m_slot_selected = -1;
    m_hold.stop();
    update();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::store_slot(int n)
{
    CZT_Gui_Control_App_Rgb *t = tile();
    if (!t)
        return;
    const QColor c = m_colour.isValid() ? m_colour : QColor(Qt::black);
    m_slot_colour[n] = c;
    m_slot_white[n] = int(m_white);
    m_slot_known[n] = true;
    ZT_Rgb_Slot s;
    s.slot = n;
    s.colour = c.rgb() & 0xffffffu;
    s.white = m_slot_white[n];
    t->write_colour_slot(s);
    t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Number, n);
    t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Store, 1);
    t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Store, 0);
    m_slot_selected = n;
    m_slot_pressed = -1;
    m_hold.stop();
    update();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::write_live()
{
    CZT_Gui_Control_App_Rgb *t = tile();
    if (!t)
        return;
    auto write_all = [&]() {
        t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Red, m_colour.red());
        t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Green, m_colour.green());
        t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Blue, m_colour.blue());
        t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_White, m_white);
    };
    if (m_colour.isValid() && m_colour != m_written) {
        if (t->m_update_all) {
            write_all();
            m_white_written = m_white;
        } else {
            const bool none = !m_written.isValid();
            if (none || m_colour.red() != m_written.red())
                t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Red, m_colour.red());
            if (none || m_colour.green() != m_written.green())
                t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Green, m_colour.green());
            if (none || m_colour.blue() != m_written.blue())
                t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_Blue, m_colour.blue());
        }
        m_written = m_colour;
    }
    if (m_white != m_white_written) {
        if (t->m_update_all) {
            write_all();
            m_written = m_colour;
        } else {
            t->write_addr_value(CZT_Gui_Control_App_Rgb::Port_White, m_white);
        }
        m_white_written = m_white;
    }
}

void CZT_Gui_Control_App_Rgb_Popup_Color::on_tick(int ms)
{
    if (!isVisible())
        return;
    if (ms == 100 && m_slot_pressed >= 0) {
        if (m_hold.tick())
            store_slot(m_slot_pressed);
    } else if (ms == 300) {
        write_live();
    }
}

void CZT_Gui_Control_App_Rgb_Popup_Color::paint_slider(QPainter &p, const QRect &r, const QColor &a,
                                                       const QColor &mid, const QColor &b, int knob)
{
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, a);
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
    const int x = int(knob - h / 2);
    p.drawEllipse(QRect(QPoint(x, r.top()), QPoint(x + h - 1, r.bottom())));
    p.restore();
}

void CZT_Gui_Control_App_Rgb_Popup_Color::paint_wheel_page(QPainter &p)
{
    const CZT_Gui_Control_App_Rgb *t = tile();
    if (!m_wheel_pixmap.isNull())
        p.drawPixmap(m_rect_wheel, m_wheel_pixmap);
    const QPen outline = p.pen();
    for (int i = 0; i < 6; ++i) {
        p.setPen(outline);
        p.setBrush(k_rgb_presets[i]);
        p.drawRect(m_rect_preset[i]);
    }
    const QColor base = m_base.isValid() ? m_base : QColor(Qt::white);
    paint_slider(p, m_rect_bright, with_lightness(base, double(0.2f)), base, with_lightness(base, double(0.9f)),
                 m_bright_x);
    if (t->m_white_channel)
        paint_slider(p, m_rect_white, Qt::black, QColor(), Qt::white, m_white_x);
    draw_arrow(&p, m_rect_next, t->m_color_font, 180);
}

void CZT_Gui_Control_App_Rgb_Popup_Color::paint_slot_page(QPainter &p)
{
    const CZT_Gui_Control_App_Rgb *t = tile();
    for (int n = 0; n < offered_slots(); ++n) {
        p.setPen(QPen(t->m_color_font, n == m_slot_selected ? 8 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(m_slot_colour[n].isValid() ? m_slot_colour[n] : QColor(Qt::black));
        p.drawRect(m_rect_slot[n]);
    }
    draw_arrow(&p, m_rect_back, t->m_color_font, 0);
}

void CZT_Gui_Control_App_Rgb_Popup_Color::paintEvent(QPaintEvent *event)
{
    (void)event;
    const CZT_Gui_Control_App_Rgb *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, t->m_color_font, t->m_color_bg, t->m_caption);
    p.setPen(QPen(t->m_color_font, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_bg);
    if (m_page == 0)
        paint_wheel_page(p);
    else
        paint_slot_page(p);
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.6 * m_rect_ok.height())));
    p.setFont(f);
    p.setPen(QPen(t->m_color_bg, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_font);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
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
    if (msg && msg->id == CTRL_MSG_SETTINGS_REPLY)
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
    if (t->is_bound(CZT_Gui_Control_App_Rgb::Port_Sequence))
        draw_button_f(&p, m_rect_program, bg, fg, fg,
                      t->get_addr_value(CZT_Gui_Control_App_Rgb::Port_Sequence) != 0 ? tr("Programm stop")
                                                                                       : tr("Programm start"),
                      false, 2, 6);
    if (t->is_bound(CZT_Gui_Control_App_Rgb::Port_Time))
        draw_button_f(&p, m_rect_time, bg, fg, fg, tr("Zeit Übergang"), false, 2, 6);
    draw_button_f(&p, m_rect_colour, bg, fg, fg, tr("Auswahl Farbe"), false, 2, 6);
    draw_button_f(&p, m_rect_close, fg, bg, bg, tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Rgb_Popup_Options::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Rgb *t = tile();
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

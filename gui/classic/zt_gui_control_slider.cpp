#include "gui/classic/zt_gui_control_slider.h"

#include "gui/framework/zt_bounded_number.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "model/zt_addr.h"

namespace {

const char k_slider_ctx[] = "CZT_Gui_Control_Slider_Base";

const ZT_Classic_Param_Decl k_slider_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Minimum"), "0"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Maximum"), "100"},
    {2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Schrittweite"), "0"},
    {4, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Format"), "%d%%"},
    {5, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Überschrift"), "Wert:"},
    {1, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Überschrift anzeigen"), "1"},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Wert anzeigen"), "1"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Richtung umkehren"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Rahmenbreite"), "0"},
    {6, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Hintergrund gesamt"), "FFFFFF"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Hintergrund ein"), "232323"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Hintergrund aus"), "d0d0d0"},
    {6, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Schieberegler"), "ababab"},
    {6, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Schrift"), "dfdfdf"},
    {6, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Linie"), "8B8B8B"},
    {7, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Icon links"), ""},
    {7, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_Slider_Base", "Icon rechts"), ""},
};

QPixmap slider_icon(ZT_Gui_Host *host, const QString &name)
{
    QPixmap *p = name.isEmpty() ? nullptr : host->project_pixmap(name);
    return p ? *p : QPixmap();
}

} // namespace

CZT_Gui_Control_Slider_Base::CZT_Gui_Control_Slider_Base(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    declare_addr(1, tr("Wert RM"));
    classic_declare_params(this, k_slider_ctx, k_slider_params);
}

void CZT_Gui_Control_Slider_Base::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_min = classic_whole_number(get_param(0));
    m_max = classic_whole_number(get_param(1));
    m_step = classic_whole_number(get_param(2));
    m_format = get_param(3);
    m_caption = tr(get_param(4).toUtf8().constData());
    m_show_caption = classic_leading_int(get_param(5)) != 0;
    m_show_value = classic_leading_int(get_param(6)) != 0;
    m_reverse = classic_leading_int(get_param(7)) != 0;
    m_frame_width = classic_pixels(get_param(8));
    m_color_bg = parse_color_hex(get_param(10));
    m_color_on = parse_color_hex(get_param(11));
    m_color_off = parse_color_hex(get_param(12));
    m_color_knob = parse_color_hex(get_param(13));
    m_color_text = parse_color_hex(get_param(14));
    m_color_line = parse_color_hex(get_param(15));
    m_icon_left = slider_icon(host(), get_param(16));
    m_icon_right = slider_icon(host(), get_param(17));
    m_caption = unescape_text(m_caption);
    update_layout();
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Slider_Base::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    rows.append(ZT_Property_Row(look, 4));
    ZT_Property_Row frame(look, 8, ZT_Property_Editor::Spinbox);
    frame.min = 0;
    frame.max = 2147483647.0;
    frame.decimals = 0;
    rows.append(frame);
    classic_add_rows(rows, look, {10, 11, 12, 13, 14, 15, 16, 17});
    const QString values = tr("Werte");
    classic_add_rows(rows, values, {0, 1});
    ZT_Property_Row step(values, 2, ZT_Property_Editor::Spinbox);
    step.min = 0;
    step.max = 2147483647.0;
    step.decimals = 1;
    rows.append(step);
    classic_add_rows(rows, values, {3, 5, 6, 7});
    return rows;
}

void CZT_Gui_Control_Slider_Base::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

double CZT_Gui_Control_Slider_Base::position_to_percent(int c) const
{
    const double travel = track_length();
    if (travel_empty())
        return m_percent;
    const double start = vertical() ? m_rect_track.y() : m_rect_track.x();
    // Counted from the minimum's end: the left, or the bottom of the
    // vertical slider; the other way round when reversed.
    const bool from_start = vertical() == m_reverse;
    const double d = double(c) - start;
    if (m_step <= 0.0) {
        // Whole percents; the small allowance keeps exact fractions whole.
        const double q = qBound(0.0, std::floor(d * 100.0 / travel + 1e-9), 100.0);
        return from_start ? q : 100.0 - q;
    }
    const double f = from_start ? d / travel : 1.0 - d / travel;
    if (f <= 0.0)
        return 0.0;
    if (f >= 1.0)
        return 100.0;
    const double span = std::fabs(m_max - m_min);
    const double k = std::floor(f * span / m_step + 1e-9);
    return qBound(0.0, k * m_step * 100.0 / span, 100.0);
}

double CZT_Gui_Control_Slider_Base::value_of_percent(double percent) const
{
    const double v = zt_percent_to_value(percent, m_min, m_max);
    if (m_step <= 0.0 || percent <= 0.0 || percent >= 100.0 || m_max == m_min)
        return v;
    const double s = m_max > m_min ? m_step : -m_step;
    return zt_limit_to_range(m_min + std::round((v - m_min) / s) * s, m_min, m_max, ZT_Limit_Order::Max_Last);
}

double CZT_Gui_Control_Slider_Base::knob_offset() const
{
    return track_length() / 100.0 * (vertical() == m_reverse ? m_percent : 100.0 - m_percent);
}

void CZT_Gui_Control_Slider_Base::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    update_layout();
}

void CZT_Gui_Control_Slider_Base::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !host()->play())
        return;
    const QPoint p = event->localPos().toPoint();
    if (!m_rect_knob.adjusted(-25, -25, 25, 25).contains(QPointF(p)))
        return;
    if (m_container) {
        m_container->m_drag_scroll_blocked = true;
        m_lock_held = true;
    }
    m_dragging = true;
    update();
}

void CZT_Gui_Control_Slider_Base::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mouseMoveEvent(event);
    if (!m_dragging)
        return;
    const QPoint p = event->localPos().toPoint();
    m_percent = position_to_percent(vertical() ? p.y() : p.x());
    update_layout();
    update();
}

void CZT_Gui_Control_Slider_Base::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mouseReleaseEvent(event);
    if (m_dragging) {
        const QPoint p = event->localPos().toPoint();
        m_percent = position_to_percent(vertical() ? p.y() : p.x());
        update_layout();
        update();
    }
    end_drag();
}

void CZT_Gui_Control_Slider_Base::hideEvent(QHideEvent *event)
{
    end_drag();
    CZT_Gui_Control::hideEvent(event);
}

void CZT_Gui_Control_Slider_Base::end_drag()
{
    m_dragging = false;
    if (m_lock_held && m_container)
        m_container->m_drag_scroll_blocked = false;
    m_lock_held = false;
}

void CZT_Gui_Control_Slider_Base::tick(int ms)
{
    CZT_Gui_Control::tick(ms);
    if (ms != 300 || m_percent == m_sent_percent)
        return;
    m_value = value_of_percent(m_percent);
    write_addr_value(0, m_value);
    m_sent_percent = m_percent;
    update();
}

void CZT_Gui_Control_Slider_Base::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index > 1)
        return;
    if (index == 1)
        classic_store_feedback(this, 0, value);
    m_value = value;
    if (m_dragging)
        return;
    m_percent = m_sent_percent = zt_value_to_percent(value, m_min, m_max);
    update_layout();
}

bool CZT_Gui_Control_Slider_Base::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool hit = CZT_Gui_Control::on_telegram(tgm);
    if (hit) {
        if (ZT_Addr_Db *e = get_addr(0).is_null() ? nullptr : host()->find_addr(get_addr(0)))
            m_value = zt_entry_value(e);
        update();
    }
    return hit;
}

void CZT_Gui_Control_Slider_Base::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    const QString name = classic_dropped_name(entry);
    if (name.isEmpty())
        return;
    m_record.m_list_param[4].m_str_value = name.toUtf8();
    m_caption = name;
    update();
}

QString CZT_Gui_Control_Slider_Base::value_text() const
{
    return format_number(m_value, m_format, true, 1.0, 0.0, 17);
}

void CZT_Gui_Control_Slider_Base::paint_body(QPainter &p, int margin)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_record.m_transparenz / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(m_record.m_transparenz < 1 ? QBrush(Qt::NoBrush) : QBrush(m_color_bg));
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    p.setOpacity(1.0);
    const int f = m_frame_width;
    if (f > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_color_line, f));
        p.drawRect(QRect(0, 0, width(), height()).adjusted(f / 2, f / 2, -(f / 2), -(f / 2)));
    }
    if (!m_icon_left.isNull())
        draw_pixmap(p, m_rect_icon_1.adjusted(margin, margin, -margin, -margin), &m_icon_left, Qt::AlignCenter, true,
                    0.0f);
    if (!m_icon_right.isNull())
        draw_pixmap(p, m_rect_icon_2.adjusted(margin, margin, -margin, -margin), &m_icon_right, Qt::AlignCenter,
                    true, 0.0f);
}

void CZT_Gui_Control_Slider_Base::paint_knob(QPainter &p, int margin, int line_width)
{
    const QPointF c = m_rect_knob.center();
    QRadialGradient g(QPointF(int(c.x()), int(c.y())), m_knob_size);
    g.setColorAt(0, m_color_knob.lighter(120));
    g.setColorAt(0.5, m_color_knob);
    g.setColorAt(1, m_color_knob.darker(120));
    p.setBrush(g);
    p.setPen(QPen(m_color_line, line_width));
    p.drawEllipse(m_rect_knob.adjusted(margin, margin, -margin, -margin));
}

// -- horizontal --

void CZT_Gui_Control_Slider_Hor::update_layout()
{
    const int W = width(), H = height();
    float K = float(H);
    if (m_show_caption || m_show_value)
        K = float(H - QFontMetrics(m_font).height());
    m_knob_size = K;
    m_rect_icon_1 = m_icon_left.width() > 0 ? QRect(QPoint(0, 0), QPoint(H - 1, H - 1)) : QRect();
    m_rect_icon_2 = m_icon_right.width() > 0 ? QRect(QPoint(W - H, 0), QPoint(W - 1, H - 1)) : QRect();
    const int L = m_rect_icon_1.isEmpty() ? 0 : m_rect_icon_1.width();
    const int R = W - L - (m_rect_icon_2.isEmpty() ? 0 : m_rect_icon_2.width());
    m_rect_text = (m_show_caption || m_show_value) ? QRectF(L, 0, R, H) : QRectF();
    m_rect_track = QRectF(L + K / 2, H - K, R - K, K);
    m_line_pos = float(H) - K / 2;
    m_rect_knob = QRectF(L + knob_offset(), H - K, K, K);
}

void CZT_Gui_Control_Slider_Hor::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const int m = qMax(2, 2 * m_frame_width);
        paint_body(p, m);
        const QRectF band = m_rect_text.adjusted(m, m, -m, -m);
        p.setFont(m_font);
        p.setPen(QPen(m_color_text, 1));
        if (m_show_caption)
            draw_text(p, m_caption, band);
        if (m_show_value) {
            int flags = m_record.m_align;
            if (flags & Qt::AlignLeft)
                flags = (flags & ~Qt::AlignLeft) | Qt::AlignRight;
            draw_text_at(p, value_text(), band.toRect(), flags, -m_record.m_text_offs_x, m_record.m_text_offs_y);
        }
        const int w = qMax(2, m_frame_width);
        const double k = m_rect_track.x() + knob_offset();
        const int y = int(m_line_pos);
        const int x0 = int(m_rect_track.x()), xk = int(k), x1 = int(m_rect_track.x() + m_rect_track.width());
        const QColor first = m_reverse ? m_color_on : m_color_off;
        const QColor second = m_reverse ? m_color_off : m_color_on;
        p.setPen(QPen(first, m_reverse ? 2 * w : w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x0, y, xk, y);
        p.setPen(QPen(second, m_reverse ? w : 2 * w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(xk, y, x1, y);
        m_rect_knob = QRectF(k - m_knob_size / 2, m_rect_track.y(), m_knob_size, m_knob_size);
        paint_knob(p, m, w);
    }
    CZT_Gui_Control::paintEvent(event);
}

// -- vertical --

void CZT_Gui_Control_Slider_Ver::update_layout()
{
    const int W = width(), H = height();
    const float K = 0.8f * float(W);
    m_knob_size = K;
    const bool band = m_show_caption || m_show_value;
    const float T = band ? 1.2f * float(QFontMetrics(m_font).height()) : 0.0f;
    const int t = int(T);
    m_rect_text = band ? QRectF(0, 0, W, T) : QRectF();
    m_rect_icon_1 = m_icon_left.width() > 0 ? QRect(QPoint(0, t), QPoint(W - 1, t + W - 1)) : QRect(0, t, 0, 0);
    m_rect_icon_2 = m_icon_right.width() > 0 ? QRect(QPoint(0, H - W), QPoint(W - 1, H - 1)) : QRect();
    const float E = float(t + m_rect_icon_1.height());
    const float h = float(H - int(E + float(m_rect_icon_2.height()) + K));
    m_rect_track = QRectF(W / 2.0f - K / 2, E + K / 2, K, h);
    m_line_pos = W / 2.0f;
    const double c = m_rect_track.y() + knob_offset();
    m_rect_knob = QRectF(W / 2.0 - K / 2, c - K / 2, K, K);
}

void CZT_Gui_Control_Slider_Ver::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const int m = qMax(2, 2 * m_frame_width);
        paint_body(p, m);
        p.setFont(m_font);
        p.setPen(QPen(m_color_text, 1));
        if (m_show_value)
            draw_text(p, value_text(), m_rect_text.adjusted(m, m, -m, -m));
        const int w = qMax(2, m_frame_width);
        const double c = m_rect_track.y() + knob_offset();
        const int x = int(m_line_pos);
        const int y0 = int(m_rect_track.y()), yc = int(c), y1 = int(m_rect_track.y() + m_rect_track.height());
        const QColor first = m_reverse ? m_color_on : m_color_off;
        const QColor second = m_reverse ? m_color_off : m_color_on;
        p.setPen(QPen(first, m_reverse ? 2 * w : w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x, y0, x, yc);
        p.setPen(QPen(second, m_reverse ? w : 2 * w, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x, yc, x, y1);
        m_rect_knob = QRectF(m_line_pos - m_knob_size / 2, c - m_knob_size / 2, m_knob_size, m_knob_size);
        paint_knob(p, m, w);
    }
    CZT_Gui_Control::paintEvent(event);
}

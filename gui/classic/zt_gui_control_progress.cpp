#include "gui/classic/zt_gui_control_progress.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <iterator>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "model/zt_addr.h"

namespace {

const char k_progress_ctx[] = "CZT_Gui_Control_Progress_Base";

const ZT_Classic_Param_Decl k_progress_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Minimum"), "0"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Maximum"), "100"},
    {4, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Format"), "%d%%"},
    {5, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Überschrift"), ""},
    {1, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Wert anzeigen"), "1"},
    {1, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Richtung umkehren"), "0"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Linie außen"), "2"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Hintergrund ein"), "00ff00"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Hintergrund aus"), "191919"},
    {6, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Schrift"), "FFFFFF"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Progress_Base", "Linie"), "2d2d2d"},
};

} // namespace

CZT_Gui_Control_Progress_Base::CZT_Gui_Control_Progress_Base(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    ZT_Classic_Param_Decl rows[sizeof k_progress_params / sizeof k_progress_params[0]];
    std::copy(std::begin(k_progress_params), std::end(k_progress_params), rows);
    // The horizontal bar's caption defaults to "Wert: ".
    if (record.m_typ == 104)
        rows[3].def = "Wert: ";
    classic_declare_params(this, k_progress_ctx, rows);
}

void CZT_Gui_Control_Progress_Base::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_min = classic_whole_number(get_param(0));
    m_max = classic_whole_number(get_param(1));
    m_format = get_param(2);
    m_caption = tr(get_param(3).toUtf8().constData());
    m_show_value = classic_leading_int(get_param(4)) != 0;
    m_reverse = classic_leading_int(get_param(5)) != 0;
    m_line_width = classic_pixels(get_param(6));
    m_color_on = parse_color_hex(get_param(8));
    m_color_off = parse_color_hex(get_param(9));
    m_color_text = parse_color_hex(get_param(10));
    m_color_line = parse_color_hex(get_param(11));
    m_caption = unescape_text(m_caption);
    m_percent = zt_value_to_percent(m_value, m_min, m_max);
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Progress_Base::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Werte"), {0, 1, 2, 3, 4, 5});
    const QString look = tr("Darstellung");
    ZT_Property_Row line(look, 6, ZT_Property_Editor::Spinbox);
    line.min = 0;
    line.max = 2147483647.0;
    line.decimals = 0;
    rows.append(line);
    classic_add_rows(rows, look, {8, 9, 10, 11});
    return rows;
}

void CZT_Gui_Control_Progress_Base::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

bool CZT_Gui_Control_Progress_Base::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool hit = CZT_Gui_Control::on_telegram(tgm);
    if (!hit)
        return false;
    if (ZT_Addr_Db *e = get_addr(0).is_null() ? nullptr : host()->find_addr(get_addr(0)))
        m_value = zt_entry_value(e);
    m_percent = zt_value_to_percent(m_value, m_min, m_max);
    update();
    return true;
}

void CZT_Gui_Control_Progress_Base::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    const QString name = classic_dropped_name(entry);
    if (name.isEmpty())
        return;
    m_record.m_list_param[3].m_str_value = name.toUtf8();
    m_caption = name;
    update();
}

void CZT_Gui_Control_Progress_Base::mousePressEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Progress_Base::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Progress_Base::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}

void CZT_Gui_Control_Progress_Base::paint_outline(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_record.m_transparenz / 100.0);
    const int lw = m_line_width;
    if (lw >= 1) {
        p.save();
        p.setOpacity(1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_color_line, lw));
        p.drawRect(QRect(QPoint(lw / 2, lw / 2), QPoint(width() - 1 - lw / 2, height() - 1 - lw / 2)));
        p.restore();
    }
}

void CZT_Gui_Control_Progress_Base::set_part(QPainter &p, const QColor &fill, int pen_factor) const
{
    p.setBrush(fill);
    if (m_line_width < 1)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(m_color_line, pen_factor * m_line_width));
}

void CZT_Gui_Control_Progress_Base::paint_text(QPainter &p)
{
    if (!m_show_value)
        return;
    p.setOpacity(1.0);
    p.setFont(m_font);
    p.setPen(QPen(m_color_text, 1));
    p.setBrush(Qt::NoBrush);
    const int m = qMax(2, 2 * m_line_width);
    const QRect area(QPoint(m, m), QPoint(width() - 1 - m, height() - 1 - m));
    // The caption followed by the value, as one text.
    const QString text = m_caption + format_number(m_value, m_format, true, 1.0, 0.0, 17);
    draw_text(p, text, area);
}

void CZT_Gui_Control_Progress_Hor::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        paint_outline(p);
        const int W = width(), H = height(), lw = m_line_width;
        const float e = float(qMax(1, lw / 2));
        const float F = float(W) / 100.0f * float(m_percent);
        const QRectF all(e, e, W - 2 * e, H - 2 * e);
        if (!m_reverse) {
            set_part(p, m_color_off, 1);
            p.drawRect(all);
            if (F > float(lw)) {
                set_part(p, m_color_on, 2);
                p.drawRect(QRectF(e, e, F - 2 * e, H - 2 * e));
            }
        } else {
            const float G = float(W) - F;
            set_part(p, m_color_on, 1);
            p.drawRect(all);
            if (G > float(lw)) {
                set_part(p, m_color_off, 2);
                p.drawRect(QRectF(e, e, G - 2 * e, H - 2 * e));
            }
        }
        paint_text(p);
    }
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_Progress_Ver::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        paint_outline(p);
        const int W = width(), H = height(), lw = m_line_width;
        const float e = float(qMax(1, lw / 2));
        const float F = float(H) - (float(H) - float(H) / 100.0f * float(m_percent));
        set_part(p, m_color_off, 1);
        p.drawRect(QRectF(e, e, W - 2 * e, H - 2 * e));
        if (F > float(lw)) {
            set_part(p, m_color_on, 2);
            if (m_reverse)
                p.drawRect(QRectF(e, e, W - 2 * e, F - 2 * e));
            else
                p.drawRect(QRectF(e, H - F + e, W - 2 * e, F - 2 * e));
        }
        paint_text(p);
    }
    CZT_Gui_Control::paintEvent(event);
}

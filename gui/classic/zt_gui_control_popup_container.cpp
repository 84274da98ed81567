#include "gui/classic/zt_gui_control_popup_container.h"

#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"

namespace {

// Default colours by type: background, text and line, title bar.
struct Popup_Container_Row {
    int type_id;
    const char *bg;
    const char *fg;
    const char *title;
};

const Popup_Container_Row k_popup_container_rows[] = {
    {201, "191919", "FFFFFF", "2d2d2d"},
    {1514, "dfdfdf", "FFFFFF", "434b51"},
};

const Popup_Container_Row &popup_container_row(int type_id)
{
    for (const Popup_Container_Row &r : k_popup_container_rows)
        if (r.type_id == type_id)
            return r;
    return k_popup_container_rows[0];
}

} // namespace

bool CZT_Gui_Control_Popup_Container::is_container_type(int type_id)
{
    for (const Popup_Container_Row &r : k_popup_container_rows)
        if (r.type_id == type_id)
            return true;
    return false;
}

void CZT_Gui_Control_Popup_Container::title_bar_rects(const QSize &size, QRect *title, QRect *close)
{
    const int w = size.width();
    const int t = int(float(size.height()) * 0.1f);
    *title = QRect(QPoint(0, 0), QPoint(w - 1, t - 1));
    *close = QRect(QPoint(w - t, 0), QPoint(w - 1, t - 1));
}

CZT_Gui_Control_Popup_Container::CZT_Gui_Control_Popup_Container(CZT_Gui_Control_Container *container,
                                                                 const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    const Popup_Container_Row &row = popup_container_row(m_record.m_typ);
    declare_addr(0, tr("Aufruf"));
    declare_param(5, 0, tr("Text"), QStringLiteral("Container"));
    declare_param(2, 1, tr("Linie außen"), QStringLiteral("2"));
    declare_param(6, 3, tr("Hintergrund"), QString::fromLatin1(row.bg));
    declare_param(6, 4, tr("Schrift/Linie"), QString::fromLatin1(row.fg));
    declare_param(6, 5, tr("Titelleiste"), QString::fromLatin1(row.title));
}

void CZT_Gui_Control_Popup_Container::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_title = get_param(0);
    m_line_width = classic_pixels(get_param(1));
    m_color_bg = parse_color_hex(get_param(3));
    m_color_fg = parse_color_hex(get_param(4));
    m_color_title = parse_color_hex(get_param(5));
    update();
}

void CZT_Gui_Control_Popup_Container::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 3, 4, 5});
    classic_build_property_page(dlg, this, rows);
}

void CZT_Gui_Control_Popup_Container::draw_container(QPainter &p, const QString &title, const QRect &rect_title,
                                                     const QRect &rect_close)
{
    const int w = p.device() ? p.device()->width() : width();
    const int h = p.device() ? p.device()->height() : height();
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setOpacity(double(m_record.m_transparenz) / 100.0);
    p.setPen(QPen(m_color_bg, 1));
    p.setBrush(m_color_bg);
    p.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
    p.setPen(QPen(m_color_title, 1));
    p.setBrush(m_color_title);
    p.drawRect(rect_title);
    if (!title.isEmpty()) {
        QFont f = m_font;
        f.setPixelSize(qMax(1, rect_title.height() / 2));
        p.setFont(f);
        p.setPen(QPen(m_color_fg, 2));
        p.drawText(rect_title, Qt::AlignCenter, title);
    }
    const int inset = int(rect_close.width() * 0.3);
    const QRect inner(QPoint(rect_close.left() + inset, rect_close.top() + inset),
                      QPoint(rect_close.right() - inset, rect_close.bottom() - inset));
    const int s = qMin(inner.width(), inner.height());
    if (s > 0) {
        QRect sq(0, 0, s, s);
        sq.moveCenter(inner.center());
        p.setPen(QPen(m_color_fg, qMax(1.0, s * 0.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(sq.topLeft(), sq.bottomRight());
        p.drawLine(sq.topRight(), sq.bottomLeft());
    }
    p.restore();
}

void CZT_Gui_Control_Popup_Container::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        draw_container(p, m_str_title);
    }
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_Popup_Container::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    layout_title_bar(size());
}

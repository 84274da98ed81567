#include "gui/tiles/zt_gui_control_app_value.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const ZT_Tile_Param_Decl k_value_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Text"), "Wert"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Schrift"), "FFFFFF"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Breite Wert"), "3"},
    {4, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Format"), "%d%%"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Faktor"), "1"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Offset"), "0"},
};

} // namespace

CZT_Gui_Control_App_Value::CZT_Gui_Control_App_Value(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Value", "Wert"));
    declare_params(k_value_params, tile_decl_count(k_value_params));
}

void CZT_Gui_Control_App_Value::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    m_value_width = param_whole(9);
    m_format = get_param(6);
    m_factor = param_number(7);
    m_offset = param_number(8);
    m_str_value = format_value(0, m_format, m_factor, m_offset);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Value::properties_changed()
{
    CZT_Gui_Control_App_Tile::properties_changed();
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Value::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Value::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void CZT_Gui_Control_App_Value::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)value;
    if (index == 0)
        m_str_value = format_value(0, m_format, m_factor, m_offset);
}

void CZT_Gui_Control_App_Value::update_layout(int w, int h)
{
    const float eighth = float(w) * 0.125f;
    int n = m_value_width;
    if (n > 8)
        n = 8;
    if (n <= 0)
        n = 1;
    m_value_width = n;
    m_rect_text = QRect(QPoint(0, 0), QPoint(int(eighth * float(8 - n)) - 1, h - 1));
    m_rect_value = tile_eighths_area(eighth * float(8 - n), eighth * float(n), h);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Value::property_rows() const
{
    const QString look = tr("Darstellung"), value = tr("Wert");
    ZT_Property_Row width_row{look, 9, ZT_Property_Editor::Spinbox};
    width_row.min = 1;
    width_row.max = 8;
    width_row.decimals = 0;
    return {{look, 0}, {look, 3}, {look, 4}, width_row, {value, 6}, {value, 7}, {value, 8}};
}

void CZT_Gui_Control_App_Value::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const int w = width(), h = height();
        begin_tile_paint(p, m_color_bg);
        p.setBrush(Qt::NoBrush);
        p.setPen(separator_pen(m_color_bg));
        draw_separator(p, m_rect_value.left());
        p.setFont(m_font);
        p.setOpacity(1.0);
        p.setPen(tile_pen(m_color_font, m_line_width));
        p.drawText(m_rect_value.adjusted(0, 0, -int(0.05 * w), 0), Qt::AlignRight | Qt::AlignVCenter, m_str_value);
        draw_shaded_edge(p, m_color_bg);
        if (m_rect_text.right() >= m_rect_text.left())
            draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
        (void)h;
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

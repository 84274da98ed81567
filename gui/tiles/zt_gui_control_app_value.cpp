/*
 * Draws a tile with a caption on the left and a formatted text on the right, parted by a
 * separator. apply_properties reads the parameters, and update_layout splits the width into
 * eighths for the two areas. Painting has three steps, below, value and above; the outer two are
 * kept as pixmaps and drawn again only when Face_Key changes, while the text is painted each time.
 * Hiding the tile drops the pixmaps.
 */
#include "gui/tiles/zt_gui_control_app_value.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_text_line.h"

namespace {

// The second number of a row is the index by which the rest of the code reads the parameter: 3 and
// 4 the colours, 9 the width, 6 to 8 format, factor and offset.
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
    // Needs format, factor and offset, so it follows their reading; likewise update_layout needs
    // m_value_width.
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

// Accepting keeps the event from the parent widget, and without the base call QWidget's default,
// which treats a double click as another press, does not run.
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

// The width in eighths is limited to 1 to 8 and written back, so 0 becomes 1 and 12 becomes 8. For
// w 200 and n 3 an eighth is 25: the caption covers x 0 to 124 and the value starts at 125. The -1
// is there because QRect's corner points are inclusive. With n 8 the caption's right edge is -1,
// an empty rectangle that paint_over skips.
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
    // The same limits as in update_layout.
    width_row.min = 1;
    width_row.max = 8;
    width_row.decimals = 0;
    return {{look, 0}, {look, 3}, {look, 4}, width_row, {value, 6}, {value, 7}, {value, 8}};
}

// The value changes with every telegram, the rest with the properties: the
// layers below and above the value are drawn once into pixmaps and composed.
bool CZT_Gui_Control_App_Value::Face_Key::operator==(const Face_Key &o) const
{
    return size == o.size && ratio == o.ratio && bg == o.bg && fg == o.fg && line_width == o.line_width &&
           transparency == o.transparency && align == o.align && offs_x == o.offs_x && offs_y == o.offs_y &&
           value_left == o.value_left && scale == o.scale && app_mode == o.app_mode && rect_text == o.rect_text &&
           caption == o.caption && font == o.font;
}

// Whatever paint_under or paint_over depends on has to be set here and compared in operator==, or
// a change leaves the old pixmaps standing. m_str_value is left out on purpose: a new text needs
// no new layers.
CZT_Gui_Control_App_Value::Face_Key CZT_Gui_Control_App_Value::face_key() const
{
    Face_Key k;
    k.size = size();
    k.ratio = devicePixelRatioF();
    k.bg = m_color_bg.rgba();
    k.fg = m_color_font.rgba();
    k.line_width = m_line_width;
    k.transparency = m_record.m_transparenz;
    k.align = m_record.m_align;
    k.offs_x = m_record.m_text_offs_x;
    k.offs_y = m_record.m_text_offs_y;
    k.value_left = m_rect_value.left();
    k.scale = page_scale();
    k.app_mode = host()->app_mode();
    k.rect_text = m_rect_text;
    k.caption = m_caption;
    k.font = m_font;
    return k;
}

void CZT_Gui_Control_App_Value::paint_under(QPainter &p)
{
    begin_tile_paint(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    draw_separator(p, m_rect_value.left());
}

// Sets hints, font, opacity and pen itself, because it runs on a fresh painter in paintEvent but
// after paint_under on a shared one in paint_direct. The right edge is pulled in by a twentieth of
// the width, 10 pixels for 200.
void CZT_Gui_Control_App_Value::paint_value(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(m_font);
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, m_line_width));
    zt_draw_text_line(p, m_rect_value.adjusted(0, 0, -int(0.05 * width()), 0), Qt::AlignRight | Qt::AlignVCenter,
                      m_str_value);
}

void CZT_Gui_Control_App_Value::paint_over(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(m_font);
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, m_line_width));
    draw_shaded_edge(p, m_color_bg);
    if (m_rect_text.right() >= m_rect_text.left())
        draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

void CZT_Gui_Control_App_Value::paint_direct(QPainter &p)
{
    paint_under(p);
    paint_value(p);
    paint_over(p);
}

void CZT_Gui_Control_App_Value::paintEvent(QPaintEvent *event)
{
    const Face_Key key = face_key();
    // drawn at the last size, the face stands in until the tile's turn
    const bool stand_in = !m_face_under.isNull() && key.size != m_face_key.size && defer_face();
    if (!stand_in && (m_face_under.isNull() || !(key == m_face_key))) {
        const qint64 started = face_clock();
        // Device pixels: a tile of 200 x 100 at ratio 1.5 gets a pixmap of 300 x 150, and the
        // ratio set on it lets the painting go on in tile coordinates.
        const QSize pixels = (QSizeF(key.size) * key.ratio).toSize();
        for (QPixmap *layer : {&m_face_under, &m_face_over}) {
            *layer = QPixmap(pixels);
            layer->setDevicePixelRatio(key.ratio);
            // A new QPixmap has undefined content, and the upper layer must let the text show
            // through.
            layer->fill(Qt::transparent);
            {
                // The block ends this painter before the pixmap is handed to kept_layer.
                QPainter lp(layer);
                if (layer == &m_face_under)
                    paint_under(lp);
                else
                    paint_over(lp);
            }
            *layer = kept_layer(*layer);
        }
        m_face_key = key;
        ++m_face_builds;
        face_drawn(started, 2);
    }
    {
        // Also confined to a block, so that it has ended when the base's paintEvent runs; a widget
        // takes only one active painter at a time.
        QPainter p(this);
        draw_layer(p, m_face_under);
        paint_value(p);
        draw_layer(p, m_face_over);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

void CZT_Gui_Control_App_Value::hideEvent(QHideEvent *event)
{
    // a page not shown keeps no pixmaps
    m_face_under = QPixmap();
    // m_face_key keeps its value; the null m_face_under alone makes the next paintEvent draw both
    // layers again.
    m_face_over = QPixmap();
    CZT_Gui_Control_App_Tile::hideEvent(event);
}

#include "gui/tiles/zt_gui_control_app_tile.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstdlib>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"

namespace {

ZT_Property_Page_Builder &tile_page_builder()
{
    static ZT_Property_Page_Builder b;
    return b;
}

} // namespace

void set_property_page_builder(ZT_Property_Page_Builder builder)
{
    tile_page_builder() = std::move(builder);
}

const ZT_Property_Page_Builder &property_page_builder()
{
    return tile_page_builder();
}

void property_panel_show(CZT_Gui_Control *control, bool force)
{
    if (!control)
        return;
    if (ZT_Gui_Editor *editor = control->host()->gui_editor())
        editor->set_control(control, force);
}

QRect tile_eighths_area(float left, float width, int h)
{
    const int l = int(left);
    return QRect(QPoint(l, 0), QPoint(l + int(width) - 1, h - 1));
}

CZT_Gui_Control_App_Tile::CZT_Gui_Control_App_Tile(CZT_Gui_Control_Container *container,
                                                   const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
}

void CZT_Gui_Control_App_Tile::declare_params(const ZT_Tile_Param_Decl *decls, int count)
{
    for (int i = 0; i < count; ++i)
        declare_param(decls[i].kind, decls[i].index, tile_tr(QString::fromUtf8(decls[i].caption)),
                      QString::fromUtf8(decls[i].def));
}

void CZT_Gui_Control_App_Tile::declare_addr_tr(unsigned index, const char *caption)
{
    declare_addr(index, tile_tr(QString::fromUtf8(caption)));
}

QString CZT_Gui_Control_App_Tile::tile_tr(const QString &text) const
{
    if (text.isEmpty())
        return text;
    const QByteArray src = text.toUtf8();
    return QCoreApplication::translate(metaObject()->className(), src.constData());
}

QString CZT_Gui_Control_App_Tile::decode_caption() const
{
    return unescape_text(tile_tr(get_param(0)));
}

double CZT_Gui_Control_App_Tile::param_number(unsigned index) const
{
    // A text that is no finite number takes the declared default.
    const QByteArray def = index < unsigned(m_record.m_list_param.size())
                               ? m_record.m_list_param[int(index)].m_str_default
                               : QByteArray();
    return zt_number(get_param(index), zt_number(QString::fromUtf8(def)));
}

int CZT_Gui_Control_App_Tile::param_whole(unsigned index) const
{
    return zt_to_int(param_number(index));
}

int CZT_Gui_Control_App_Tile::param_int(unsigned index) const
{
    return zt_leading_int(get_param(index));
}

void CZT_Gui_Control_App_Tile::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_line_width = 2;
    m_caption = decode_caption();
}

void CZT_Gui_Control_App_Tile::build_property_page(CZT_Dlg_GUI_Control_Properties *panel)
{
    if (property_page_builder())
        property_page_builder()(panel, this, property_rows());
}

void CZT_Gui_Control_App_Tile::set_caption_param(const QString &caption)
{
    if (m_record.m_list_param.isEmpty())
        return;
    m_record.m_list_param[0].m_str_value = caption.toUtf8();
    caption_taken(caption);
    update();
}

QPixmap CZT_Gui_Control_App_Tile::project_image(const QString &name) const
{
    if (name.isEmpty())
        return QPixmap();
    QPixmap *p = host()->project_pixmap(name);
    return p ? *p : QPixmap();
}

void CZT_Gui_Control_App_Tile::mark_page_modified()
{
    if (m_container)
        m_container->set_modified(true);
    host()->set_modified(true);
}

void CZT_Gui_Control_App_Tile::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    if (!entry)
        return;
    const QString name = caption_from_name(QString::fromUtf8(entry->m_str_comment));
    if (!name.isEmpty())
        set_caption_param(name);
}

int CZT_Gui_Control_App_Tile::page_orientation() const
{
    return m_container ? m_container->m_page.m_page_orientation : 0;
}

QStringList CZT_Gui_Control_App_Tile::texts()
{
    return QStringList{get_param(0)};
}

void CZT_Gui_Control_App_Tile::begin_tile_paint(QPainter &p, const QColor &fill) const
{
    begin_tile_paint(p);
    if (m_record.m_transparenz > 0)
        fill_tile_background(p, fill);
}

void CZT_Gui_Control_App_Tile::begin_tile_paint(QPainter &p) const
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setOpacity(float(m_record.m_transparenz) / 100.0f);
}

void CZT_Gui_Control_App_Tile::fill_tile_background(QPainter &p, const QColor &fill) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(fill, Qt::SolidPattern));
    if (m_record.m_transparenz > 0)
        p.drawRect(QRect(0, 0, width(), height()));
}

QPen CZT_Gui_Control_App_Tile::tile_pen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen CZT_Gui_Control_App_Tile::separator_pen(const QColor &bg) const
{
    return tile_pen(bg.lighter(150), m_line_width);
}

void CZT_Gui_Control_App_Tile::draw_separator(QPainter &p, int x) const
{
    p.drawLine(QPoint(x, m_line_width), QPoint(x, height() - 2 * m_line_width));
}

void CZT_Gui_Control_App_Tile::draw_shaded_edge(QPainter &p, const QColor &bg)
{
    draw_border(p, bg, 2, m_line_width);
}

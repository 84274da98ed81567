/*
 * Displays a lamp colour as a filled circle and opens a colour wheel popup to change it. The tile
 * can take its addresses and number of colours from a linked logic block; red, green and blue
 * values arriving on its ports then build the colour that paintEvent() draws. The view parameter
 * decides both the areas set by layout_areas() and what is painted, so the layout has to be
 * recomputed when either the view or the size changes. The popup takes its colours and title from
 * the tile through rgb_look().
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"

namespace {


// Holds only the parameters before the frame and the view. Those two, indices 4 and 5, have
// defaults that depend on the page orientation, so the constructor declares them by hand between
// the two tables.
const ZT_Tile_Param_Decl k_hs_rgb_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Text"), "RGB"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Schrift"), "000000"},
};

// The indices are explicit and have gaps, so a row is found by its number and not by its place in
// the table. Number 10 is also used directly on the record in copy_block_addresses().
const ZT_Tile_Param_Decl k_hs_rgb_params_after_view[] = {
    {1, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Weißkanal"), "1"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Anzahl Farben"), "27"},
    {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "ID"), ""},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Schrift/Linie"), "000000"},
};

// Captions follow the port numbers: five for the ports filled from the block's inputs, then red,
// green, blue and white for its outputs.
const char *const k_hs_rgb_links[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Farbnummer"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Farbe speichern"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Farbe laden"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Ablauf Start"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Zeit Farbe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Rot"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Grün"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Blau"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Weiß"),
};

// The 11 is the parameter holding the link text, the same one that apply_properties() reads into
// m_str_link. If that parameter moves, both places must change.
const ZT_Hausstatus_Link_Row k_hs_rgb_link = {
    CZT_Gui_Control_App_Hausstatus_RGB::k_logic_type,
    11,
    false,
    false,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB",
                      "Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit "
                      "Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_RGB",
    true, // the menu is offered in Login/Play too
    true, // a GUID that names no block keeps links and count
    true, // unlinked, the settings request goes out with an empty text
};

} // namespace

CZT_Gui_Control_App_Hausstatus_RGB::CZT_Gui_Control_App_Hausstatus_RGB(CZT_Gui_Control_Container *container,
                                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    for (unsigned i = 0; i < sizeof k_hs_rgb_links / sizeof k_hs_rgb_links[0]; ++i)
        declare_addr_tr(i, k_hs_rgb_links[i]);
    declare_params(k_hs_rgb_params, tile_decl_count(k_hs_rgb_params));
    // The orientation only picks defaults: a non-zero value switches the fifth field of the frame
    // style from 0 to 1 and becomes the default view itself.
    const int o = page_orientation();
    declare_param(8, 4, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(3, 5, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGB", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    declare_params(k_hs_rgb_params_after_view, tile_decl_count(k_hs_rgb_params_after_view));
    // Created together with the tile rather than on the first tap; on_click() and
    // show_colour_popup() still test the pointer before using it.
    m_popup = new CZT_Gui_Control_App_Hausstatus_RGB_Popup(this);
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_RGB::link_row() const
{
    return &k_hs_rgb_link;
}

void CZT_Gui_Control_App_Hausstatus_RGB::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(3);
    m_border = parse_border_style(get_param(4), this);
    m_view = param_int(5);
    m_white_channel = param_whole(9);
    m_colour_count = param_whole(10);
    m_str_link = get_param(11);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Linking has to follow the parameter reads, because a linked block can replace
    // m_colour_count. In the opposite order the tile's own parameter would overwrite the block's
    // number.
    link_logic();
    // The view may have changed without any change in size, in which case no resize event would
    // update the areas.
    layout_areas(width(), height());
}

// Takes over the wiring of the linked block: five input pins starting at the colour number port
// and four output pins starting at the red port.
void CZT_Gui_Control_App_Hausstatus_RGB::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, Rgb_Port_Number, 5);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, Rgb_Port_Red, 4);
    // A block with a shorter parameter list leaves the tile's present count untouched.
    if (block.m_list_param.size() > 1) {
        const QByteArray count = block.m_list_param[1].m_str_value;
        m_colour_count = zt_leading_int(count);
        // The count also goes into the tile's record, so that the stored parameter 10 agrees with
        // m_colour_count. The size check covers records that hold fewer parameters.
        if (m_record.m_list_param.size() > 10)
            m_record.m_list_param[10].m_str_value = count;
    }
    // Any leading number other than 0 switches this on; without a third block parameter the
    // earlier value stays.
    if (block.m_list_param.size() > 2)
        m_update_all = zt_leading_int(block.m_list_param[2].m_str_value) != 0;
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_RGB::property_rows() const
{
    const QString look = tr("Darstellung"), options = tr("Optionen"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")};
    // The editor offers whole numbers from 1 to 27, the upper end being the default of parameter
    // 10.
    ZT_Property_Row count{options, 10, ZT_Property_Editor::Spinbox};
    count.min = 1;
    count.max = 27;
    count.decimals = 0;
    return {{look, 0},     {look, 1}, {look, 2},   {look, 3},   view,        {options, 9},
            count,         {options, 11}, {frame, 4}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// Splits the tile into a caption area and a circle area. The corners passed to QRect are
// inclusive, hence the - 1 in each right and bottom edge.
void CZT_Gui_Control_App_Hausstatus_RGB::layout_areas(int w, int h)
{
    if (m_view == 0) {
        m_rect_text = m_rect_circle = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
        return;
    }
    // The width is cut into eighths, six for the text and two for the circle, with a margin of a
    // tenth of the circle area's shorter side. At 200 x 60, q is 25, x0 is 150, c is 50 and m is
    // 5: the text spans x 0 to 149 and the circle x 155 to 194, y 5 to 54.
    const float q = float(w) * 0.125f;
    const int x0 = int(6 * q), c = int(2 * q);
    const int m = int(float(qMin(c, h)) * 0.1f);
    m_rect_text = QRect(QPoint(0, 0), QPoint(x0 - 1, h - 1));
    m_rect_circle = QRect(QPoint(x0 + m, m), QPoint(x0 + c - 1 - m, h - 1 - m));
}

void CZT_Gui_Control_App_Hausstatus_RGB::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_RGB::draw_colour_circle(QPainter &p, const QRectF &rect, const QColor &colour)
{
    // The shorter side is the diameter, so the shape stays round and centred in a rectangle of any
    // proportions.
    const double d = qMin(rect.width(), rect.height());
    const QPointF c = rect.center();
    p.setPen(Qt::NoPen);
    // An invalid colour, such as a default-constructed QColor, is drawn black.
    p.setBrush(colour.isValid() ? colour : QColor(Qt::black));
    p.drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
}

void CZT_Gui_Control_App_Hausstatus_RGB::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, since Qt allows only one
        // active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        const QRectF all(0, 0, width(), height());
        if (m_view == 0) {
            // View 0 is the bare circle: neither the background colour nor the caption is drawn.
            draw_colour_circle(p, all, m_colour);
        } else if (m_view == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(QRect(0, 0, width(), height()));
            // Built from the inclusive corners, this rectangle is one pixel smaller each way than
            // the QRect: x 155 to 194 gives a width of 39, not 40.
            draw_colour_circle(p, QRectF(m_rect_circle.topLeft(), m_rect_circle.bottomRight()), m_colour);
            draw_view_caption(p, m_caption, QRectF(m_rect_text), m_color_text);
        }
        // Drawn last so that the frame lies over the background and the circle.
        draw_frame_style(p, all, m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_RGB::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    // QColor accepts components from 0 to 255 only, so the value is clamped first: 300 becomes 255
    // and -5 becomes 0.
    const int v = qBound(0, zt_to_int(value), 255);
    // White has no case here and does not alter the circle; the QColor carries only the three
    // colour channels.
    switch (index) {
    case Rgb_Port_Red: m_colour.setRed(v); break;
    case Rgb_Port_Green: m_colour.setGreen(v); break;
    case Rgb_Port_Blue: m_colour.setBlue(v); break;
    default: break;
    }
}

void CZT_Gui_Control_App_Hausstatus_RGB::mousePressEvent(QMouseEvent *event)
{
    // The engineering window's right button runs the link menu only.
    if (event->button() == Qt::RightButton && link_menu_offered()) {
        // Returning here keeps the press from the base class, so it does not also count as an
        // ordinary press on the tile.
        run_link_menu();
        return;
    }
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_RGB::on_click(QPoint pos)
{
    if (!m_popup)
        return;
    // Mode 2: a tap in the scene box marks the tile and nothing else.
    if (toggle_scene_mark(pos))
        return;
    show_colour_popup();
}

void CZT_Gui_Control_App_Hausstatus_RGB::show_colour_popup()
{
    if (m_popup)
        m_popup->show_popup(true, 0.95f, true);
}

bool CZT_Gui_Control_App_Hausstatus_RGB::is_on()
{
    // Reads the port values rather than m_colour, because white counts as well: with white at 255
    // and the other three at 0 the tile is on although its circle is black.
    for (unsigned i : {Rgb_Port_Red, Rgb_Port_Green, Rgb_Port_Blue, Rgb_Port_White})
        if (get_addr_value(i) > 0)
            return true;
    return false;
}

// Writes full level or zero to all four channels. The previous mix is not stored here, so
// switching on gives 255 everywhere and not the last colour.
void CZT_Gui_Control_App_Hausstatus_RGB::set_all_channels(bool on)
{
    const double v = on ? 255 : 0;
    for (unsigned i : {Rgb_Port_White, Rgb_Port_Red, Rgb_Port_Green, Rgb_Port_Blue})
        write_addr_value(i, v);
}

ZT_Rgb_Wheel_Look CZT_Gui_Control_App_Hausstatus_RGB::rgb_look() const
{
    // Combines two colour sets: the popup parameters 16 to 18 style the frame, arrow, background
    // and buttons, while the surround and the line use the tile's own background and text colours.
    ZT_Rgb_Wheel_Look look;
    look.frame = look.arrow = m_color_popup_title;
    look.background = look.button = m_color_popup_bg;
    look.surround = m_color_bg;
    look.line = m_color_text;
    look.button_text = m_color_popup_text;
    look.title = m_caption;
    return look;
}

// ---- colour popup -----------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_RGB_Popup::CZT_Gui_Control_App_Hausstatus_RGB_Popup(
    CZT_Gui_Control_App_Hausstatus_RGB *owner)
    : CZT_Gui_Control_Popup_Rgb_Wheel(owner, owner)
{
    m_offline_notice = true;
    // No colour is picked before the first wheel, swatch or slot choice.
    m_base = QColor();
}

CZT_Gui_Control_App_Hausstatus_RGB *CZT_Gui_Control_App_Hausstatus_RGB_Popup::tile() const
{
    // Null when the owner is gone or is not a tile of this class.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_RGB *>(owner());
}

void CZT_Gui_Control_App_Hausstatus_RGB_Popup::paint_ok_button(QPainter &p, const ZT_Rgb_Wheel_Look &look)
{
    // The popup's text colour is passed for both colours after the background, and the fixed false
    // means that OK has no state of its own to show.
    draw_button(&p, m_rect_ok, look.button, look.button_text, look.button_text, tr("OK"), false, 2, 6);
}

/*
 * Shows a light's colour inside a ring-shaped arrow that turns while a colour sequence runs, and
 * starts or stops that sequence on a tap. Values from the addresses arrive in on_port_value, which
 * fills the live fields that paintEvent draws from; set_colour and set_sequence_started set the
 * same fields and write to the addresses. The 100 ms tick turns the arrow and also runs m_hold,
 * which on_press arms, on_click stops and whose end opens the list popup. Linking to a logic block
 * fills the tile's addresses from the pins of the block.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"

#include "gui/framework/zt_bounded_number.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"

namespace {

const ZT_Hausstatus_Link_Row k_sequ_link = {
    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_logic_type,
    10,
    false, // the key is the GUID
    true,
    true,
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_RGBW_SEQU",
        "Keine Logiken vom Typ Hausstatus RGBW Sequenz vorhanden. Legen Sie zuerst eine solche Logik an, um "
        "sie dann mit dem Bedienelement zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_RGBW_SEQU",
    false,
    true, // the link stays when its block is gone
    false,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::CZT_Gui_Control_App_Hausstatus_RGBW_SEQU(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_RGBW_Base(container, record)
{
    // The position in this list is the address index used everywhere else, such as 2 for red in
    // set_colour and 8 for the step number in on_port_value. Inserting a name in the middle would
    // shift those meanings.
    static const char *const k_ports[] = {
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Hausstatus Byte"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Sequenz start"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Rot"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Grün"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Blau"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Weiß"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Orange"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Sequ. Zeit"),
        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Sequ. Nummer"),
    };
    for (unsigned i = 0; i < sizeof k_ports / sizeof k_ports[0]; ++i)
        declare_addr_tr(i, k_ports[i]);
    // The second number of each row is the parameter index that apply_properties and property_rows
    // use, so it has to stay the same in all three places. Gaps in the numbering are harmless, as
    // nothing here goes by position.
    const ZT_Tile_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Text"), "RGBW Sequenz"},
        {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Hintergrund"), "dfdfdf"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Schrift/Linie"), "000000"},
        {1, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Animation anzeigen"), "1"},
        {1, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Weißkanal darstellen"), "1"},
        {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "ID"), "000000"},
        {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Titelleiste"), "434b51"},
        {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Hintergrund"), "dfdfdf"},
        {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Schrift/Linie"), "000000"},
    };
    declare_params(params, tile_decl_count(params));
    // Declared apart from the table because its default is not a fixed text: it comes from the
    // orientation of the page when the tile is made.
    declare_param(3, 3,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU", "Ansicht"))),
                  QStringLiteral("%1").arg(page_orientation()));
    m_settings.parse(QByteArray());
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::link_row() const
{
    return &k_sequ_link;
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::apply_properties();
    m_white_linked = !get_addr(5).is_null();
    m_saturation_linked = !get_addr(6).is_null();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_view = param_int(3);
    m_animation = param_int(4) != 0;
    m_white_grey = param_int(5) != 0;
    m_str_link = get_param(10);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Needs m_view, which decides where the symbol goes, so it runs after the parameters are read.
    // m_str_link is likewise set before link_logic.
    layout_tile(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    // The two input pins go to addresses 0 and 1 and the seven output pins to 2 to 8, which
    // together are the nine addresses declared in the constructor.
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 2);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, 2, 7);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::link_logic()
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::link_logic();
    // Read again after the base call, because linking can bring in the block's addresses and so
    // change whether 5 and 6 are set.
    m_white_linked = !get_addr(5).is_null();
    m_saturation_linked = !get_addr(6).is_null();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::layout_tile(int w, int h)
{
    QRectF area;
    if (m_view == 0) {
        m_rect_text = QRectF(0, 0, w, h);
        area = m_rect_text;
    } else {
        m_rect_text = QRectF(0, 0, 6 * double(0.125f * w), h);
        // The symbol gets the right quarter less a margin of a tenth of the height on each side. A
        // tile of 200 x 100 gives an area at (160, 10) of 30 x 80; the largest centred square is
        // then 30 wide at (160, 35).
        area = QRectF(double(0.75f * w) + double(0.1f * h), double(0.1f * h),
                      double(0.25f * w) - double(0.2f * h), double(0.8f * h));
    }
    const double s = qMin(area.width(), area.height());
    m_rect_symbol = QRectF(area.x() + (area.width() - s) / 2, area.y() + (area.height() - s) / 2, s, s);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::resizeEvent(event);
    layout_tile(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::showEvent(event);
    // In the editor the link is made again at each show, not just when properties are applied.
    if (host()->editor())
        link_logic();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::set_colour(const QColor &colour, double white, double saturation)
{
    // The live fields are set before writing, so the symbol can show the new colour without
    // waiting for values to come back. They keep the colour in bytes, while the addresses get
    // percent.
    m_live_colour = colour;
    m_live_white = white;
    m_live_saturation = saturation;
    write_addr_value(2, byte_to_percent(colour.red()));
    write_addr_value(3, byte_to_percent(colour.green()));
    write_addr_value(4, byte_to_percent(colour.blue()));
    write_addr_value(6, saturation);
    write_addr_value(5, white);
    update();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::set_sequence_started(bool started)
{
    // Set here as well as in on_port_value, so that the arrow reacts to the tap at once.
    m_running = started ? 1 : 0;
    write_addr_value(1, m_running);
    update();
}

bool CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::is_lit() const
{
    // Red, green, blue and white count as light. Address 6 is left out because a saturation alone
    // does not make the lamp shine.
    for (unsigned i = 2; i <= 5; ++i)
        if (get_addr_value(i) > 0)
            return true;
    return false;
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::toggle_by_light()
{
    // Goes by the light and not by address 1: a dark light starts the sequence, and one with any
    // channel above 0 stops it.
    set_sequence_started(!is_lit());
}

QColor CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::symbol_colour() const
{
    return shown_colour(m_live_colour, m_live_white);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::draw_sequence_symbol(QPainter &p, const QRectF &rect,
                                                                    const QColor &colour, double angle)
{
    p.save();
    // The ring is 15 percent of the width thick. For a width of 100 that is 15, and the disc is 72
    // wide instead of 70, so that it reaches a pixel under the ring and leaves no gap.
    const double e = 0.15f * float(rect.width());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(rect.x() + e - 1, rect.y() + e - 1, rect.width() - 2 * e + 2, rect.height() - 2 * e + 2));
    // Centred on the origin because the painter is moved to the middle of the rect below. A
    // conical gradient runs counter-clockwise from 3 o'clock, so the clockwise arc begins at its
    // blue end, which matches the blue head.
    QConicalGradient g(QPointF(0, 0), 0);
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.5, Qt::green);
    g.setColorAt(1, Qt::blue);
    QPen pen{QBrush(g), qreal(int(e))};
    pen.setCapStyle(Qt::FlatCap);
    p.translate(rect.center());
    // Qt turns clockwise for positive angles; the minus sign makes the arrow turn
    // counter-clockwise, the way its head points.
    p.rotate(-angle);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const float r = float(rect.width() - e) / 2, h = float(e) / 2;
    // Qt counts arcs in sixteenths of a degree, negative meaning clockwise: -5120 is 320 degrees.
    // The 40 degrees left open lie just ahead of the arrow head, and the flat cap keeps the line
    // from running into them.
    p.drawArc(QRect(int(-r), int(-r), int(2 * r), int(2 * r)), 0, -5120);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::blue);
    const QPointF head[3] = {QPointF(r - h, 1), QPointF(r + h, 1), QPointF(r, -h)};
    p.drawPolygon(head, 3);
    p.restore();
}

double CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::wind_back(double angle)
{
    // The steps shrink towards the end, so the arrow slows down before it stops: 27, 12, 7, 5, 3,
    // 1, 0. Each step is smaller than the limit tested, so the result does not fall below 0.
    if (angle > 20)
        return angle - 15;
    if (angle > 10)
        return angle - 5;
    if (angle > 2)
        return angle - 2;
    return 0;
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base paintEvent runs, since Qt allows one
        // active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 0) {
            draw_sequence_symbol(p, m_rect_symbol, symbol_colour(), m_angle);
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_sequence_symbol(p, m_rect_symbol, symbol_colour(), m_angle);
            draw_view_caption(p, m_caption, m_rect_text, m_color_text);
            draw_bottom_line(p, m_color_text, 2);
        }
        if (m_mode == 1 && is_linked())
            draw_gear(p);
    }
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::tick(ms);
    if (ms != 100)
        return;
    if (m_running && host()->play()) {
        // 3 degrees each 100 ms make a full turn in 12 s. At 360 the angle starts again from 0.
        m_angle += 3;
        if (m_angle >= 360)
            m_angle = 0;
        // Once the sequence stops or the host leaves play, the arrow winds back to 0 and the
        // repaints from here end.
        update();
    } else if (m_angle > 0) {
        m_angle = wind_back(m_angle);
        update();
    }
    // The hold is advanced first in the condition, so it also runs out during a drag; the drag
    // just keeps the popup from opening.
    if (m_hold.tick() && !m_moved)
        show_list_popup();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::set_on_state(bool on)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::set_on_state(on);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::on_press(QPoint pos)
{
    // Arming only on the symbol lets on_click tell from the running hold that the press began
    // there.
    if (m_rect_symbol.contains(pos))
        m_hold.arm(k_hold_ticks);
    // Only the workbench in Login/Play says that the link is missing.
    if (host()->editor() && host()->play())
        no_logic_notice();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::on_press_cancel()
{
    m_hold.stop();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::on_click(QPoint pos)
{
    // The scene mark toggles on any tap in its box, even over the symbol.
    if (toggle_scene_mark(pos)) {
        m_hold.stop();
        return;
    }
    if (!m_hold.running()) // the hold has fired, or the press missed the symbol
        return;
    m_hold.stop();
    // The release has to be on the symbol too; a press that slid off it does nothing.
    if (m_rect_symbol.contains(pos)) {
        if (m_mode == 1)
            show_house_state_popup();
        else
            set_sequence_started(!(get_addr_value(1) > 0));
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::mouseReleaseEvent(QMouseEvent *event)
{
    // Kept before the base call, which handles the release and may reset m_moved.
    const bool moved = m_moved;
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && !moved && host()->play())
        m_hold.arm(1);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::on_port_value(entry, index, value);
    switch (index) {
    case 1:
        m_running = zt_to_int(value);
        // m_running decides whether the arrow has to move, so the need for ticks is worked out
        // again when it changes.
        update_tick();
        break;
    case 2:
        // Each channel arrives on its own, so between two of them the symbol can briefly show a
        // mixture of the old and new colour.
        m_live_colour.setRed(percent_to_byte(value));
        break;
    case 3:
        m_live_colour.setGreen(percent_to_byte(value));
        break;
    case 4:
        m_live_colour.setBlue(percent_to_byte(value));
        break;
    case 5:
        m_live_white = value;
        break;
    case 6:
        m_live_saturation = value;
        break;
    case 7:
        m_step_time = zt_to_int(value);
        break;
    case 8:
        m_step_number = zt_to_int(value);
        break;
    default:
        break;
    }
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::take_address_name(entry);
    update();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::show_list_popup()
{
    // Built at the first opening and kept in the member, so later openings show the same popup
    // object again.
    if (!m_popup_list)
        m_popup_list = new CZT_RGBW_SEQU_Popup_List(this);
    m_popup_list->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::show_house_state_popup()
{
    if (!m_popup_house_state)
        m_popup_house_state = new CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus(this);
    m_popup_house_state->show_popup(true, 0.95f, true);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::property_rows() const
{
    const QString look = tr("Darstellung"), popup = tr("Popup");
    ZT_Property_Row view{look, 3, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    // The group tells apart the rows that share a label, such as background 1 of the tile and 17
    // of the popup. Parameter 10, the link, is declared but gets no row here.
    return {{look, 0}, {look, 1}, {look, 2}, view, {look, 4}, {look, 5}, {popup, 16}, {popup, 17}, {popup, 18}};
}

/*
 * Shows a weather block's safety state as a round symbol and lets a click switch its automatic
 * mode. Two sources meet in symbol_state: live numbers filed by on_port_value under their address
 * index, and the settings record in m_settings. The record may be changed only once it has been
 * received; until then showEvent, on_click and toggle_automatic just request it. A permitted click
 * passes through the PIN gate, whose callback changes the record and writes it. In mode 1 a click
 * opens the menu popup instead.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>
#include <cmath>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_pin_gate.h"

namespace {


// Rows are kind, parameter number, caption and default. Numbers 6 and 7 are missing here because
// their defaults depend on the page orientation; the constructor declares them separately.
const ZT_Tile_Param_Decl k_ws_safety_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Text"), "Text"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Schrift"), "000000"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Linie"), "676767"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Alarm"), "ff0000"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Kein Alarm"), "dfdfdf"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Bei Klick in-/aktiv"), "1"},
    {5, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Pin"), ""},
    {6, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Titelleiste"), "434b51"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Hintergrund"), "dfdfdf"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Schrift/Linie"), "000000"},
    {5, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "ID"), ""},
};

// Entry i is the caption of address i, so the order is bound to the Addr enum. A reordered enum
// would silently label the wrong links.
const char *const k_ws_safety_addr_captions[CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::Addr_Count] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Temperatur"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Wind"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Regen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Sicherheit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Windalarm"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Windalarm Zeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Regenalarm"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Regenalarm Zeit"),
};

// The 15 names the parameter that keeps the link key and must match the one apply_properties
// copies into m_str_link.
const ZT_Hausstatus_Link_Row k_ws_safety_link = {
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::k_logic_type,
    15,
    false, // key: the GUID
    true,  // "Verknüpfung aufheben"
    true,  // link first, then the panels
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_WS_Sicherheit",
        "Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus "
        "Wetterstation an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_WS_Sicherheit",
    false,
    true, // a GUID without block keeps its key and the links
    false,
};

int ws_safety_truncate(double v)
{
    // A plain cast from double to int is undefined in C++ for NaN and for values outside the int
    // range, and the numbers passed here arrive from linked addresses.
    return zt_to_int(v);
}

} // namespace

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::CZT_Gui_Control_App_Hausstatus_WS_Sicherheit(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record), m_pin_gate(new ZT_Pin_Gate(this))
{
    zt_init_house_state_resources();
    for (unsigned i = 0; i < Addr_Count; ++i)
        declare_addr_tr(i, k_ws_safety_addr_captions[i]);
    declare_params(k_ws_safety_params, tile_decl_count(k_ws_safety_params));
    declare_param(
        8, 6, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Rahmen"))),
        page_orientation() != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    // The default view is the orientation number itself: orientation 0 gives view 0 (horizontal),
    // orientation 1 gives view 1 (vertical).
    declare_param(
        3, 7, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "Ansicht"))),
        QStringLiteral("%1").arg(page_orientation()));
}

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::~CZT_Gui_Control_App_Hausstatus_WS_Sicherheit() = default;

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::link_row() const
{
    return &k_ws_safety_link;
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    // The block's first five inputs go to addresses 0 to 4, and its first five outputs to the five
    // from Addr_Safety on. Both calls count upwards, so the enum must keep the pin order of the
    // block.
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, Addr_House_State, 5);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, Addr_Safety, 5);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_color_line = param_color(3);
    m_color_alarm = param_color(4);
    m_color_no_alarm = param_color(5);
    m_frame = parse_border_style(get_param(6), this);
    m_view = param_int(7);
    m_click_toggle = param_int(8);
    m_pin = get_param(9);
    m_color_popup_title = param_color(10);
    m_color_popup_bg = param_color(11);
    m_color_popup_text = param_color(12);
    m_str_link = get_param(15);
    // The gate keeps its own PIN and colours, so it has to be handed the new ones each time the
    // properties are applied, after the members have been read.
    m_pin_gate->set_pin(m_pin);
    m_pin_gate->set_colors(m_color_popup_title, m_color_popup_bg, m_color_popup_text);
    // The layout depends on m_view, so it follows the reading of parameter 7. A changed view would
    // otherwise keep the old rectangles until the next resize.
    layout_rects(width(), height());
    // Placed last, when the link key and all display properties have been read.
    link_logic();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 7, ZT_Property_Editor::Combobox};
    // The position in this list is the value stored in parameter 7 and compared as m_view: 0 for
    // the first entry, 1 for the second.
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row pin{popup, 9};
    // Keeps the PIN from being shown in clear in the property editor.
    pin.masked = true;
    return {{look, 0}, {look, 1},   {look, 2},   {look, 3},   {look, 4}, {look, 5},
            view,      {frame, 6}, {popup, 8}, pin,         {popup, 10}, {popup, 11}, {popup, 12}};
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    // Limits the index to the array. Index 0, the house state, is not stored because the symbol
    // does not depend on it.
    if (index >= 1 && index < int(Addr_Count))
        m_value[index] = value;
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::settings_received()
{
    // The state popup edits a working copy, which has to be told when a new record arrives. It
    // exists only after open_state_popup has run once, hence the test.
    if (m_popup_state)
        m_popup_state->working_copy().follow();
    // The colour and the cross depend on the record, so the symbol must be painted again.
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    update();
}

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::Symbol_State
CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::symbol_state(const CTRL_Settings_Hausstatus_WS_Sicherheit &rec,
                                                           double safety, double wind_alarm, double wind_time,
                                                           double rain_alarm, double rain_time)
{
    Symbol_State s{false, false, 0};
    // With the automatic on, the colour follows the reported safety value. With it off, only the
    // manual setting decides, and the cross marks that state.
    if (rec.m_safety_auto != 0)
        s.alarm_colour = safety != 0;
    else
        s.alarm_colour = rec.m_safety_manual == 1;
    s.crossed = rec.m_safety_auto == 0;
    // The number appears while safety is still set although neither alarm is active any more, and
    // it is the longer of the two times. Safety 1, both alarms 0, wind time 5 and rain time 2 give
    // 5. The automatic setting is not asked, so a crossed symbol can carry a number too.
    if (safety != 0 && wind_alarm == 0 && rain_alarm == 0) {
        const int n = ws_safety_truncate(qMax(wind_time, rain_time));
        // A number of 0 stands for "draw none", so zero and negative times leave it at that.
        if (n > 0)
            s.number = n;
    }
    return s;
}

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::Symbol_State CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::symbol_state() const
{
    return symbol_state(m_settings, m_value[Addr_Safety], m_value[Addr_Wind_Alarm], m_value[Addr_Wind_Alarm_Time],
                        m_value[Addr_Rain_Alarm], m_value[Addr_Rain_Alarm_Time]);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::layout_rects(int w, int h)
{
    const double m = 0.1 * h;
    if (m_view == 0) {
        m_rect_symbol = QRectF(m, m, w - 2 * m, h - 2 * m);
        // In the horizontal view the caption is drawn by draw_symbol within the symbol itself, so
        // both rectangles are the same.
        m_rect_text = m_rect_symbol;
        return;
    }
    // The vertical view gives six eighths of the width to the text and two to the symbol. For 320
    // x 80, e is 40, m is 8 and n is 16: the text gets (8, 8, 224, 64) and the symbol (256, 16,
    // 48, 48).
    const double e = w / 8.0, n = 0.2 * h;
    const double six = std::floor(6 * e), two = std::floor(2 * e);
    m_rect_text = QRectF(m, m, six - 2 * m, h - 2 * m);
    m_rect_symbol = QRectF(six + n, n, two - 2 * n, h - 2 * n);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::draw_symbol(QPainter &p, const QRectF &r, bool caption)
{
    p.save();
    p.setOpacity(1.0);
    // From here on the coordinates are relative to the top left corner of r, which lets one
    // drawing serve any rectangle.
    p.translate(r.topLeft());
    const double w = r.width(), h = r.height();
    // The circle's diameter. In a wide rectangle the space to its right is left for the tab that
    // carries the caption.
    const double s = qMin(w, h);
    const double pw = qMax(2.0, 0.1 * s);
    const Symbol_State st = symbol_state();

    p.setPen(QPen(m_color_line, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(m_color_bg);
    p.drawEllipse(QRectF(0, 0, s, s));
    // The tab is open on its left, where it starts and ends inside the circle. With w = 200 and s
    // = 50, pw is 5 and the tab runs from x = 25 to 195 and from y = 7.5 to 42.5.
    const QPointF tab[4] = {QPointF(s / 2, 0.15 * s), QPointF(w - pw, 0.15 * s), QPointF(w - pw, 0.85 * s),
                            QPointF(s / 2, 0.85 * s)};
    p.drawPolyline(tab, 4);

    // Circle and tab become one outline.
    p.setPen(Qt::NoPen);
    // Still filled with the background colour, this rectangle wipes out the part of the circle's
    // line that crosses the tab.
    p.drawRect(QRectF(s / 2 - pw, 0.15 * s + pw / 2, w - s / 2 - pw, 0.7 * s - pw));
    // The inset of half a pen width meets the inner edge of the circle's line, so this wipes the
    // ends of the tab inside the circle and leaves the ring itself. It must come after the tab and
    // before the coloured disc.
    p.drawEllipse(QRectF(pw / 2, pw / 2, s - pw, s - pw));

    p.setPen(QPen(m_color_line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(st.alarm_colour ? m_color_alarm : m_color_no_alarm);
    p.drawEllipse(QRectF(pw, pw, s - 2 * pw, s - 2 * pw));

    if (st.crossed) {
        p.setPen(QPen(m_color_line, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(0.75 * s, 0.75 * s), QPointF(0.25 * s, 0.25 * s));
        p.drawLine(QPointF(0.25 * s, 0.75 * s), QPointF(0.75 * s, 0.25 * s));
    }
    if (st.number > 0) {
        QFont f = m_font;
        // The size follows the circle but not below 4 pixels, which also keeps it valid for Qt
        // when the tile is very small.
        f.setPixelSize(qMax(4, int(std::floor(0.35 * s))));
        p.setFont(f);
        p.setPen(QPen(Qt::white, 1));
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("%1").arg(st.number));
    }
    if (caption && !m_caption.isEmpty()) {
        QFont f = m_font;
        // A caption with a line break gets half the size so that two lines fit the tab's height of
        // 0.7 * s. For s = 50 that is about 10 pixels instead of 21.
        const double k = m_caption.contains(QLatin1Char('\n')) ? 0.3 : 0.6;
        f.setPixelSize(qMax(1, int(std::floor(0.7 * s * k))));
        p.setFont(f);
        p.setPen(QPen(m_color_text, 1));
        p.drawText(QRectF(s, 0.15 * s, w, 0.7 * s), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::paintEvent(QPaintEvent *event)
{
    {
        // The block ends this painter before the base class paints, as two painters must not be
        // active on one widget.
        QPainter p(this);
        begin_tile_paint(p);
        // Any view other than 0 or 1 draws neither background nor symbol here, only the gear and
        // the frame.
        if (m_view == 0) {
            fill_tile_background(p, m_color_bg);
            draw_symbol(p, m_rect_symbol, true);
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_symbol(p, m_rect_symbol, false);
            p.setPen(QPen(m_color_text, 1));
            p.setFont(m_font);
            const QRect area = vertical_caption_rect().toRect();
            draw_text_aligned(p, m_caption, area, int(m_record.m_align));
        }
        // The gear follows the background fill, which would otherwise cover it.
        if (m_mode == 1)
            draw_gear(p);
        draw_frame_style(p, QRectF(rect()), m_frame);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_rects(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::showEvent(event);
    // Repeated on each show until a record has arrived, so a request that stayed without an answer
    // is made again the next time the tile appears.
    if (!m_settings.is_received())
        request_settings();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::on_click(QPoint pos)
{
    (void)pos;
    // Tested first, so the menu opens even when clicking is switched off by parameter 8 or the
    // tile is not linked.
    if (m_mode == 1) {
        open_menu_popup();
        return;
    }
    if (m_click_toggle == 0 || !is_linked())
        return;
    if (!m_settings.is_received()) {
        // Nothing is toggled on the defaults; the settings are asked for.
        request_settings();
        return;
    }
    // The toggle is passed as a callback and runs only when the gate calls it, which may be after
    // a PIN has been entered. Nothing after this line may assume that it has already happened.
    m_pin_gate->open([this] { toggle_automatic(); });
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::slot_keyboard_ok()
{
    // Passes the keyboard's confirmation on to the gate, which handles the PIN entry.
    m_pin_gate->slot_keyboard_ok();
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::toggle_automatic()
{
    // Checked again although on_click did so, because the gate may call this later, when the
    // earlier answer need no longer hold.
    if (!m_settings.is_received()) {
        request_settings();
        return;
    }
    // Any non-zero value counts as on and becomes 0. The field must be changed before
    // write_settings, which takes no argument.
    m_settings.m_safety_auto = m_settings.m_safety_auto == 0 ? 1 : 0;
    write_settings();
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::open_menu_popup()
{
    // The popup is built on the first opening, with this tile as its owner, and shown again later
    // as long as the pointer is set.
    if (!m_popup_menu)
        m_popup_menu = new CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu(this);
    m_popup_menu->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::open_settings_popup()
{
    if (!m_popup_settings)
        m_popup_settings = new CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen(this);
    m_popup_settings->show_popup(true, 0.95f, false);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::open_state_popup()
{
    if (!m_popup_state) {
        m_popup_state = new CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus(this);
        // Set once when the popup is created, so it holds for later openings as well. From then on
        // settings_received also reaches this popup.
        m_popup_state->set_clock_row_visible(true);
    }
    m_popup_state->show_popup(true, 0.95f, true);
}

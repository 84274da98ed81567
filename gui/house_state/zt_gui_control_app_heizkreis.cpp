/*
 * Shows one heating circuit on a page and passes the user's changes to the block it is linked to.
 * Applying the properties reads the parameters, and link_logic then copies the linked block's pin
 * addresses to the tile's ports. Incoming port values are kept in members, and both paint routines
 * draw from those. In the other direction a popup alters a member first and then has
 * write_port_value send it. The settings record travels separately: it is requested when the tile
 * is shown, and both popups work on copies of it.
 */
#include "gui/house_state/zt_gui_control_app_heizkreis.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_app_heizkreis_popups.h"
#include "gui/house_state/zt_comfort_link.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_tiles_resources.h"
#include "model/zt_network_msg.h"

namespace {


// The position in this table is the port number the constructor declares, so the order must match
// the Port enum and the split in link_logic: 15 inputs, then 7 outputs. Leaving an entry out would
// shift each later name to the wrong port.
const char *const k_heizkreis_ports[CZT_Gui_Control_App_Heizkreis::k_ports] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Betriebsart"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Komfort*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Standby"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Nacht"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Frost"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Vorlauftemperatur*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Außentemperatur*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Raumtemperatur"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Freigabe heizen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Freigabe kühlen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Freigabe Pumpe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Heizbetrieb Heizkurve +/-"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Heizbetrieb Parallelverschiebung +/-"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Kühlbetrieb Kühlkurve +/-"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Kühlbetrieb Parallelverschiebung +/-"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Auf"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Zu"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Prozentwert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Pumpe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Info VL Sollwert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Info Timer PWM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Info Status Bitcodiert"),
};

// The second number of a row, not its position, is what apply_properties reads the value by: the
// background colour in the second row is number 3. The GUID's number 10 is also the index
// run_link_menu uses in the record's parameter list.
const ZT_Tile_Param_Decl k_heizkreis_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Text"), "Heizkreis "},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Schrift"), "FFFFFF"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Schrittweite"), "0.5"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Minimum"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Maximum"), "30"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Offset"), "0"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Faktor"), "1"},
    {1, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Soll Frost änderbar"), "1"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "Ansicht"), "0"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Heizkreis", "ID"), ""},
};

// The index is the mode less one, so mode 3 shows entry 2, the night icon. m_setpoint uses the
// same order.
const char *const k_heizkreis_mode_icons[4] = {
    ":/images/icons/btr_komfort.png",
    ":/images/icons/btr_standby.png",
    ":/images/icons/btr_nacht.png",
    ":/images/icons/btr_frost.png",
};

} // namespace

CZT_Gui_Control_App_Heizkreis::CZT_Gui_Control_App_Heizkreis(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    zt_init_tiles_resources();
    zt_init_house_state_resources();
    zt_init_comfort_resources();
    ZT_Gui_Host *h = host();
    for (int i = 0; i < 4; ++i)
        m_icon_mode[i] = h->cached_pixmap(QString::fromLatin1(k_heizkreis_mode_icons[i]));
    m_icon_clock = h->cached_pixmap(QStringLiteral(":/images/icons/uhr_gr.png"));
    m_icon_gear = h->cached_pixmap(QStringLiteral(":/images/icons/zahnrad.png"));
    m_icon_heat_on = h->cached_pixmap(QStringLiteral(":/images/icons/btr_heizen_ein.png"));
    m_icon_heat_off = h->cached_pixmap(QStringLiteral(":/images/icons/btr_heizen_aus.png"));
    m_icon_cool_on = h->cached_pixmap(QStringLiteral(":/images/icons/btr_kuehlen_ein.png"));
    m_icon_cool_off = h->cached_pixmap(QStringLiteral(":/images/icons/btr_kuehlen_aus.png"));
    for (unsigned i = 0; i < unsigned(k_ports); ++i)
        declare_addr_tr(i, k_heizkreis_ports[i]);
    declare_params(k_heizkreis_params, tile_decl_count(k_heizkreis_params));
}

// The base class goes first and link_logic last, because linking needs the GUID that is read just
// before it.
void CZT_Gui_Control_App_Heizkreis::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_text = param_color(4);
    m_step = param_number(6);
    m_min = param_number(7);
    m_max = param_number(8);
    m_offset = param_number(11);
    m_factor = param_number(12);
    m_frost_changeable = param_whole(13);
    m_view = param_int(9);
    m_guid = get_param(10);
    layout_columns(size());
    link_logic();
}

// The GUID (parameter 10) has no row here, as it is chosen through run_link_menu. The two view
// names stand in the order of the values of m_view: 0 horizontal, 1 compact.
QList<ZT_Property_Row> CZT_Gui_Control_App_Heizkreis::property_rows() const
{
    const QString look = tr("Darstellung"), value = tr("Wert");
    ZT_Property_Row view{look, 9, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Kompakt")};
    return {{look, 0}, {look, 3}, {look, 4}, view, {value, 6}, {value, 7}, {value, 8}, {value, 11}, {value, 12},
            {value, 13}};
}

// Finds the block by comparing GUIDs among the blocks of the tile's type. When none matches, the
// ports keep the addresses they had and no key change is announced. The loop doesn't stop at a
// match, so with a repeated GUID the later block's pins are copied over the earlier one's.
void CZT_Gui_Control_App_Heizkreis::link_logic()
{
    host()->sync_logic_editor();
    if (m_guid.isEmpty())
        return;
    const QByteArray guid = m_guid.toUtf8();
    zt_settings_rekey(m_settings, guid);
    bool copied = false;
    for (const ZT_Logic_Block_Ref &r : zt_logic_blocks_of_type(host(), k_logic_type)) {
        if (r.block->m_str_guid != guid)
            continue;
        zt_copy_pin_addresses(this, r.block->m_list_io_input, 0, Port_Mode, 15);
        zt_copy_pin_addresses(this, r.block->m_list_io_output, 0, Port_First_Output, 7);
        copied = true;
    }
    if (copied)
        zt_telegram_keys_changed(this);
}

// The left half holds the caption, the right half four columns of an eighth of the width each. At
// 400 pixels the columns start at 200, 250, 300 and 350. A QRect built from two points includes
// both, hence each minus one. Fractions are cut off: at 404 pixels the starts are 202, 252, 303
// and 353 with a width of 50, so pixel 302 belongs to no column.
void CZT_Gui_Control_App_Heizkreis::layout_columns(QSize s)
{
    const int w = s.width(), h = s.height();
    const float e = float(w) * 0.125f;
    for (int k = 4; k <= 7; ++k) {
        const int left = int(float(k) * e);
        m_rect_col[k - 4] = QRect(QPoint(left, 0), QPoint(left + int(e) - 1, h - 1));
    }
    m_rect_text = QRect(QPoint(0, 0), QPoint(int(4 * e) - 1, h - 1));
    const QRect &c5 = m_rect_col[1];
    // The icon takes the upper 60 percent and the percentage the rest. Both heights are cut to
    // whole pixels, so at a height of 99 they are 59 and 39 and the last line stays unused.
    const int split = int(0.6f * float(h));
    m_rect_col5_top = QRect(QPoint(c5.left(), 0), QPoint(c5.right(), split - 1));
    m_rect_col5_bottom = QRect(c5.left(), split, c5.width(), int(float(h) - 0.6f * float(h)));
}

void CZT_Gui_Control_App_Heizkreis::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    layout_columns(size());
}

void CZT_Gui_Control_App_Heizkreis::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Tile::showEvent(event);
    // Asked again at each showing until an answer has arrived, so a request that got no answer
    // isn't the last one.
    if (!m_settings.is_received())
        request_settings();
}

// Points into m_setpoint, so a caller changes the tile's value in place and then calls
// write_port_value with the same number, since modes 1 to 4 are also the ports of their
// set-points.
double *CZT_Gui_Control_App_Heizkreis::setpoint_of_mode(int mode)
{
    return mode >= 1 && mode <= 4 ? &m_setpoint[mode - 1] : nullptr;
}

double CZT_Gui_Control_App_Heizkreis::shown_setpoint() const
{
    const int m = mode();
    return m >= 1 && m <= 4 ? m_setpoint[m - 1] : 0.0;
}

void CZT_Gui_Control_App_Heizkreis::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Tile::on_port_value(entry, index, value);
    switch (index) {
    case Port_Mode: m_mode = value; break;
    case 1:
    case 2:
    case 3:
    // Converted once on arrival, so painting and stepping work in display units. With offset 3 and
    // factor 2 a bus value of 43 becomes 20, and write_port_value turns 20 back into 43.
    case 4: m_setpoint[index - 1] = zt_setpoint_from_bus(value, m_offset, m_factor); break;
    case Port_Room: m_room = value; break;
    case Port_Heat_Enable: m_heat_enable = value; break;
    case Port_Cool_Enable: m_cool_enable = value; break;
    case Port_Percent: m_percent = value; break;
    case Port_Pump: m_pump = value; break;
    default: break;
    }
}

bool CZT_Gui_Control_App_Heizkreis::request_settings()
{
    if (m_guid.isEmpty())
        return false;
    return zt_settings_request(host(), m_settings);
}

bool CZT_Gui_Control_App_Heizkreis::write_settings()
{
    if (m_guid.isEmpty())
        return false;
    return zt_settings_write(host(), m_settings);
}

// Sends what the member holds, so the caller must change the member first. Ports outside the list
// return false before anything is written, which keeps the tile from sending to the block's
// outputs or to measured values such as the room temperature.
bool CZT_Gui_Control_App_Heizkreis::write_port_value(int port)
{
    double v = 0;
    switch (port) {
    case Port_Mode: v = m_mode; break;
    case 1:
    case 2:
    case 3:
    case 4: v = zt_setpoint_to_bus(m_setpoint[port - 1], m_offset, m_factor); break;
    case Port_Heat_Enable: v = m_heat_enable; break;
    case Port_Cool_Enable: v = m_cool_enable; break;
    default: return false;
    }
    return write_addr_value(unsigned(port), v);
}

void CZT_Gui_Control_App_Heizkreis::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    const ZT_Settings_Answer a = zt_settings_on_message(m_settings, msg, data);
    if (a == ZT_Settings_Answer::Received)
        update();
    CZT_Gui_Control_App_Tile::on_message(msg, data);
}

CZT_Gui_Control_App_Heizkreis_Popup_Betr *CZT_Gui_Control_App_Heizkreis::popup_betr() const
{
    return m_popup_betr;
}

CZT_Gui_Control_App_Heizkreis_Popup_Uhr *CZT_Gui_Control_App_Heizkreis::popup_uhr() const
{
    return m_popup_uhr;
}

void CZT_Gui_Control_App_Heizkreis::show_popup_betr()
{
    if (!m_popup_betr)
        m_popup_betr = new CZT_Gui_Control_App_Heizkreis_Popup_Betr(this);
    m_popup_betr->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Heizkreis::show_popup_uhr()
{
    if (!m_popup_uhr)
        m_popup_uhr = new CZT_Gui_Control_App_Heizkreis_Popup_Uhr(this);
    m_popup_uhr->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Heizkreis::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mouseReleaseEvent(event);
    if (!host()->play())
        return;
    const QPoint pos = event->localPos().toPoint();
    if (m_view != 1) {
        bool in_columns = false;
        for (const QRect &r : m_rect_col)
            in_columns = in_columns || r.contains(pos);
        if (!in_columns)
            return;
    }
    if (m_container && m_container->m_drag_scroll_active)
        return;
    show_popup_betr();
}

void CZT_Gui_Control_App_Heizkreis::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, as Qt allows only one
        // active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        p.setFont(m_font);
        if (m_view == 1)
            paint_compact(p);
        else
            paint_horizontal(p);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

void CZT_Gui_Control_App_Heizkreis::paint_compact(QPainter &p)
{
    const int w = width(), h = height();
    fill_tile_background(p, m_color_bg);
    p.setOpacity(1.0);
    p.setPen(QPen(m_color_text, 1));
    p.setBrush(Qt::NoBrush);
    // The margin is a tenth of the shorter side: a tile of 200 by 80 gets 8 pixels, so the text
    // area runs from 8 to 191 across and from 8 to 71 down.
    const int m = int(qMin(0.1f * float(h), 0.1f * float(w)));
    const QRect r(QPoint(m, m), QPoint(w - 1 - m, h - 1 - m));
    // The number is put into its own literal before joining, so a percent sign followed by a digit
    // in the caption is not taken as a placeholder.
    p.drawText(r, Qt::AlignCenter, m_caption + QStringLiteral("%1°").arg(m_room, 0, 'f', 1));
}

void CZT_Gui_Control_App_Heizkreis::paint_horizontal(QPainter &p)
{
    const int h = height(), lw = m_line_width;
    fill_tile_background(p, m_color_bg);
    draw_shaded_edge(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    for (const QRect &c : m_rect_col)
        draw_separator(p, c.left());
    const int m = mode();
    if (m >= 1 && m <= 4)
        draw_pixmap(p, m_rect_col[0].adjusted(2 * lw, 2 * lw, -2 * lw, -2 * lw), m_icon_mode[m - 1], Qt::AlignCenter,
                    true, 0);
    p.setOpacity(1.0);
    QFont f = m_font;
    // Label and value share a column, one at the top and one at the bottom. A height of 100 with a
    // line width of 1 gives 28. The lower bound of 1 is for tiny tiles, as Qt rejects a pixel size
    // of 0.
    f.setPixelSize(qMax(1, int(0.3 * (h - 4 * lw))));
    p.setFont(f);
    p.setPen(QPen(m_color_text, 1));
    const QRect set = m_rect_col[2].adjusted(2 * lw, 2 * lw, -2 * lw, -2 * lw);
    p.drawText(set, Qt::AlignHCenter | Qt::AlignTop, tr("Soll"));
    p.drawText(set, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1°").arg(shown_setpoint(), 0, 'f', 1));
    const QRect ist = m_rect_col[3].adjusted(2 * lw, 2 * lw, -2 * lw, -2 * lw);
    p.drawText(ist, Qt::AlignHCenter | Qt::AlignTop, tr("Ist"));
    p.drawText(ist, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1°").arg(m_room, 0, 'f', 1));
    // Heating wins if both enables are set, and the pump decides between the on and off icon. With
    // neither enabled the icon stays null and the percentage is left out as well.
    QPixmap *icon = nullptr;
    if (m_heat_enable != 0)
        icon = m_pump != 0 ? m_icon_heat_on : m_icon_heat_off;
    else if (m_cool_enable != 0)
        icon = m_pump != 0 ? m_icon_cool_on : m_icon_cool_off;
    if (icon) {
        draw_pixmap(p, m_rect_col5_top, icon, Qt::AlignCenter, true, 0);
        p.drawText(m_rect_col5_bottom, Qt::AlignCenter, QStringLiteral("%1%").arg(m_percent, 0, 'f', 0));
    }
    p.setFont(m_font);
    p.setPen(QPen(m_color_text, 1));
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

void CZT_Gui_Control_App_Heizkreis::run_link_menu()
{
    const QString chosen =
        zt_comfort_choose_block(this, k_logic_type, m_guid, tr("Keine Logiken von Typ Heizkreis vorhanden."));
    if (chosen.isEmpty())
        return;
    m_guid = chosen;
    // The record gets the GUID as well, so that the link is part of the page's data; m_guid alone
    // would hold it only in this object.
    if (m_record.m_list_param.size() > 10)
        m_record.m_list_param[10].m_str_value = chosen.toUtf8();
    link_logic();
    zt_comfort_refresh_panels(this);
    mark_page_modified();
    update();
}

void CZT_Gui_Control_App_Heizkreis::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
    if (event->button() == Qt::RightButton && host()->editor() && !host()->play())
        run_link_menu();
}

/*
 * Keeps the light's state as a colour in bytes with white and orange in percent, paints it and
 * writes changes to the linked block. Port values come in through on_port_value; changes made on
 * the tile go out through set_colour, which fills the same fields. A gesture runs from on_press,
 * which arms the hold, through tick, which opens the colour popup when the hold runs out, to
 * on_click, which switches the light if the hold is still running. The switch-on preset comes from
 * m_settings, so linking, showing and a finished update request that record when a tap is set to
 * switch.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


// The second number of a row is the parameter number that apply_properties reads back, so the two
// must change together.
const ZT_Tile_Param_Decl k_hs_rgbw_params_before_view[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Text"), "RGBW"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Schrift/Linie"), "000000"},
};

const ZT_Tile_Param_Decl k_hs_rgbw_params_after_view[] = {
    {3, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Kurzer Klick"), "1"},
    {1, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Weißkanal darstellen"), "1"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "ID"), ""},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Schrift/Linie"), "000000"},
};

// The position in this list is the link number: on_port_value, is_on and set_colour address 1 to 3
// as the colour channels, 4 as white and 5 as orange. Reordering the names would mislabel the
// links.
const char *const k_hs_rgbw_links[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Hausstatus Byte"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Rot"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Grün"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Blau"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Weiß"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Orange"),
};

const ZT_Hausstatus_Link_Row k_hs_rgbw_link = {
    CZT_Gui_Control_App_Hausstatus_RGBW::k_logic_type,
    10,
    false, // the key is the GUID
    true,
    true,
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_RGBW",
        "Keine Logiken von Typ RGBW vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit "
        "Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_RGBW",
    true, // the menu is offered in Login/Play too
    true, // a GUID that names no block keeps the link and the links
    false,
};

// The largest square centred in r.
QRectF hs_rgbw_centred_square(const QRectF &r)
{
    // An area of 200 by 80 gives a side of 80 at x 60, y 0, so the disc stays round whatever the
    // tile's shape.
    const double s = qMin(r.width(), r.height());
    return QRectF(r.x() + (r.width() - s) / 2, r.y() + (r.height() - s) / 2, s, s);
}

} // namespace

CZT_Gui_Control_App_Hausstatus_RGBW::CZT_Gui_Control_App_Hausstatus_RGBW(CZT_Gui_Control_Container *container,
                                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_RGBW_Base(container, record)
{
    m_settings.parse(QByteArray());
    for (unsigned i = 0; i < sizeof k_hs_rgbw_links / sizeof k_hs_rgbw_links[0]; ++i)
        declare_addr_tr(i, k_hs_rgbw_links[i]);
    declare_params(k_hs_rgbw_params_before_view, tile_decl_count(k_hs_rgbw_params_before_view));
    // Declared apart from the two tables because its default, the page's orientation, has to be
    // asked for at run time.
    declare_param(3, 3, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_RGBW", "Ansicht"))),
                  QStringLiteral("%1").arg(page_orientation()));
    declare_params(k_hs_rgbw_params_after_view, tile_decl_count(k_hs_rgbw_params_after_view));
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_RGBW::link_row() const
{
    return &k_hs_rgbw_link;
}

// The order matters at the end: layout_areas needs m_view to pick the geometry, and link_logic
// needs m_short_click to decide whether to request the settings.
void CZT_Gui_Control_App_Hausstatus_RGBW::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_view = param_int(3);
    m_short_click = param_int(4);
    m_white_grey = param_int(5) != 0;
    m_str_link = get_param(10);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_areas(width(), height());
    link_logic();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_RGBW::property_rows() const
{
    const QString look = tr("Darstellung"), popup = tr("Popup");
    ZT_Property_Row view{look, 3, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")};
    ZT_Property_Row click{look, 4, ZT_Property_Editor::Combobox};
    click.items = QStringList{QStringLiteral("Ein/aus"), QStringLiteral("Popup")};
    return {{look, 0}, {look, 1}, {look, 2}, view, click, {look, 5}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// Input pin 0 goes to link 0 and output pins 0 to 4 go to links 1 to 5, which gives the numbering
// that on_port_value switches on.
void CZT_Gui_Control_App_Hausstatus_RGBW::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 1);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, 1, 5);
}

// The base links first, and an empty GUID in m_block afterwards means there is no block to ask.
// Unlike request_if_switching, this asks even if a record has already arrived, since that record
// may belong to a block linked earlier.
void CZT_Gui_Control_App_Hausstatus_RGBW::link_logic()
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::link_logic();
    if (!m_block.m_str_guid.isEmpty() && m_short_click == 0)
        request_settings();
}

// Does nothing once a record is in, so showEvent and on_message can call it again and again
// without repeating the request. With "Kurzer Klick" 1 a tap needs no preset, and nothing is asked
// here.
void CZT_Gui_Control_App_Hausstatus_RGBW::request_if_switching()
{
    if (m_short_click == 0 && !m_settings.is_received())
        request_settings();
}

void CZT_Gui_Control_App_Hausstatus_RGBW::settings_received()
{
    // Null until the popup has first been opened, and again after it is destroyed, so the new
    // settings reach its cells only while it exists.
    if (m_popup_state)
        m_popup_state->refresh_cells();
    update();
}

void CZT_Gui_Control_App_Hausstatus_RGBW::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::showEvent(event);
    if (host()->editor())
        link_logic();
    request_if_switching();
}

void CZT_Gui_Control_App_Hausstatus_RGBW::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg && msg->id == zt_msg::k_update_finished)
        request_if_switching();
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_RGBW::layout_areas(int w, int h)
{
    // View 1 splits the width into eighths, six for the caption and two for the disc, with a
    // margin of a tenth of the height. At 320 by 80 the caption takes x 0 to 240 and the disc is a
    // square of 64 at x 248, y 8.
    if (m_view == 1) {
        const float e = 0.125f * float(w), m = 0.1f * float(h);
        m_rect_text = QRectF(0, 0, double(6 * e), h);
        m_rect_disc = hs_rgbw_centred_square(QRectF(double(6 * e + m), double(m), double(2 * e - 2 * m),
                                                    double(float(h) - 2 * m)));
    } else {
        m_rect_text = QRectF(0, 0, w, h);
        m_rect_disc = hs_rgbw_centred_square(m_rect_text);
    }
}

void CZT_Gui_Control_App_Hausstatus_RGBW::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_RGBW::paintEvent(QPaintEvent *event)
{
    {
        // The painter sits in a block of its own so that it has ended before the base paintEvent
        // runs; Qt allows one active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 1) {
            p.save();
            if (m_record.m_transparenz > 0)
                fill_tile_background(p, m_color_bg);
            draw_view_caption(p, m_caption, m_rect_text, m_color_text);
            draw_bottom_line(p, m_color_text, 2);
            p.restore();
        }
        draw_hue_ring(p, m_rect_disc, shown_colour(m_color, m_white));
        if (m_mode == 1 && is_linked())
            draw_gear(p);
    }
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::paintEvent(event);
}

// Links 1 to 3 bring percent and are stored as bytes for painting, while white and orange stay in
// percent, the same units set_colour stores. Link 0 changes none of these fields.
void CZT_Gui_Control_App_Hausstatus_RGBW::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::on_port_value(entry, index, value);
    switch (index) {
    case 1: m_color.setRed(percent_to_byte(value)); break;
    case 2: m_color.setGreen(percent_to_byte(value)); break;
    case 3: m_color.setBlue(percent_to_byte(value)); break;
    case 4: m_white = value; break;
    case 5: m_orange = value; break;
    default: break;
    }
}

void CZT_Gui_Control_App_Hausstatus_RGBW::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_RGBW_Base::tick(ms);
    // The && skips m_hold.tick() for other tick periods; without the test on 100 they would
    // shorten the hold.
    if (ms == 100 && m_hold.tick())
        show_colour_popup();
}

void CZT_Gui_Control_App_Hausstatus_RGBW::on_press(QPoint pos)
{
    if (!host()->play())
        return;
    // A press beside the disc arms nothing, but no_logic_notice still runs for it.
    if (m_rect_disc.contains(pos))
        m_hold.arm(k_hold_ticks);
    no_logic_notice();
}

void CZT_Gui_Control_App_Hausstatus_RGBW::on_press_cancel()
{
    m_hold.stop();
    update();
}

// The first matching case wins: outside play nothing happens, then a scene mark takes the tap,
// then settings mode 1, and last the short click. The hold is read in that last case and stopped
// after it; stopping it earlier would keep a tap from switching the light.
void CZT_Gui_Control_App_Hausstatus_RGBW::on_click(QPoint pos)
{
    const bool in_disc = m_rect_disc.contains(pos);
    if (!host()->play()) {
        // nothing but the end of the hold
    } else if (toggle_scene_mark(pos)) {
    } else if (m_mode == 1 && in_disc) {
        show_house_state_popup();
    } else if (in_disc) {
        if (m_short_click == 1) {
            show_colour_popup();
        } else if (m_short_click == 0 && m_hold.running()) {
            // Goes by the tile's own fields and leaves orange out: with orange at 50 and the rest
            // at 0 the light counts as off, and the tap switches the preset on.
            const bool lit = m_color.red() > 0 || m_color.green() > 0 || m_color.blue() > 0 || m_white > 0;
            if (lit)
                set_colour(QColor(0, 0, 0), 0, 0);
            else
                switch_on_preset();
        }
    }
    m_hold.stop();
    update();
}

QColor CZT_Gui_Control_App_Hausstatus_RGBW::slot_colour(int slot) const
{
    return QColor(percent_to_byte(m_settings.get_red(slot)), percent_to_byte(m_settings.get_green(slot)),
                  percent_to_byte(m_settings.get_blue(slot)));
}

// Asks the links for their values at the time of the call, not m_color and m_white, which on_click
// uses.
bool CZT_Gui_Control_App_Hausstatus_RGBW::is_on()
{
    for (unsigned i = 1; i <= 4; ++i)
        if (get_addr_value(i) > 0)
            return true;
    return false;
}

void CZT_Gui_Control_App_Hausstatus_RGBW::switch_on_preset()
{
    // Orange is the preset's fifth value, a percent.
    set_colour(slot_colour(k_on_preset), m_settings.get_white(k_on_preset),
               qBound(0.0, double(m_settings.get_saturation(k_on_preset)), 100.0));
}

// Goes to the requested state whatever the light shows now, unlike the tap, which picks its
// direction from the present state.
void CZT_Gui_Control_App_Hausstatus_RGBW::switch_light(bool on)
{
    if (!on)
        set_colour(QColor(0, 0, 0), 0, 0);
    else if (m_settings.is_received())
        switch_on_preset();
    else
        set_colour(QColor(255, 255, 255), 100, 100);
}

// The fields change before the writes, so the next paint shows the new colour without waiting for
// a port value. White and orange go out as given, with no range check, so callers must pass 0 to
// 100. No repaint is requested here; on_click does that itself.
void CZT_Gui_Control_App_Hausstatus_RGBW::set_colour(const QColor &colour, double white, double orange)
{
    m_color = colour;
    m_white = white;
    m_orange = orange;
    write_addr_value(1, byte_to_percent(colour.red()));
    write_addr_value(2, byte_to_percent(colour.green()));
    write_addr_value(3, byte_to_percent(colour.blue()));
    write_addr_value(5, orange);
    write_addr_value(4, white);
}

// The popup is made on first use and then reused. The QPointer turns null if the popup is
// destroyed, and the next call builds a new one; show_house_state_popup works the same way.
void CZT_Gui_Control_App_Hausstatus_RGBW::show_colour_popup()
{
    if (!m_popup_colour)
        m_popup_colour = new CZT_RGBW_Popup_Sel_Color(this);
    m_popup_colour->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_RGBW::show_house_state_popup()
{
    if (!m_popup_state)
        m_popup_state = new CZT_RGBW_Popup_Einstellen_Hausstatus(this);
    m_popup_state->show_popup(true, 0.95f, true);
}

CZT_RGBW_Popup_Sel_Color *CZT_Gui_Control_App_Hausstatus_RGBW::colour_popup() const
{
    return m_popup_colour;
}

CZT_RGBW_Popup_Einstellen_Hausstatus *CZT_Gui_Control_App_Hausstatus_RGBW::house_state_popup() const
{
    return m_popup_state;
}

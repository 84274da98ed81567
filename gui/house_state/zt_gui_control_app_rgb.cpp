/*
 * Draws and operates a tile for an RGBW light: caption, time per colour, sequence switch and light
 * colour, either side by side or as one compact face. Property values are read into members by
 * apply_properties, port telegrams reach m_colour through on_port_value, and the paint methods
 * read both. Taps write ports directly or go through a keypad and two popups that are created on
 * first use. The link menu stores the chosen block's GUID, then link_logic_block copies that
 * block's pin addresses and colour options onto the tile.
 */
#include "gui/house_state/zt_gui_control_app_rgb.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_app_rgb_popups.h"
#include "gui/house_state/zt_comfort_link.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

namespace {


// The second column is the parameter index and the last the default as text. Those indexes are
// repeated as plain numbers in apply_properties, property_rows, link_logic_block (10) and
// run_link_menu (11), so renumbering a row means changing all of them.
const ZT_Tile_Param_Decl k_rgb_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Text"), "RGB"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Schalter Aus"), "2D2D2D"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Schalter Ein"), "00FF00"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Schrift"), "FFFFFF"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Farbe anzeigen"), "1"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Ansicht"), "0"},
    {1, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Weißkanal"), "1"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Anzahl Farben"), "8"},
    {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "ID"), ""},
};

// The position in this array is the port number, because the constructor declares entry i as
// address i. The order must therefore match the Port enum: five block inputs first, then the four
// outputs.
const char *const k_rgb_ports[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Farbnummer"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Farbe speichern"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Farbe laden"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Ablauf Start"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Zeit Farbe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Rot"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Grün"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Blau"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Rgb", "Weiß"),
};

// Shared by the property value and the count taken from a linked block, so m_colour_count is
// bounded by k_rgb_slot_count whichever of the two set it last.
int rgb_tile_colour_count(double v)
{
    return zt_count(v, k_rgb_slot_count);
}

} // namespace

CZT_Gui_Control_App_Rgb::CZT_Gui_Control_App_Rgb(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    zt_init_comfort_resources();
    // The loop takes its length from the array, so a port added there is declared without a change
    // here.
    for (unsigned i = 0; i < sizeof k_rgb_ports / sizeof k_rgb_ports[0]; ++i)
        declare_addr_tr(i, k_rgb_ports[i]);
    declare_params(k_rgb_params, tile_decl_count(k_rgb_params));
}

// Copies the parameters into the members that painting and tapping use. It ends with the layout
// because the areas depend on m_view, which may just have changed without any resize event.
void CZT_Gui_Control_App_Rgb::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_off = param_color(4);
    m_color_on = param_color(5);
    m_color_font = param_color(6);
    m_show_colour = param_int(7);
    m_view = param_int(8);
    m_white_channel = param_whole(9);
    m_colour_count = rgb_tile_colour_count(param_number(10));
    m_guid = get_param(11);
    layout_areas(size());
}

// Index 11, the block's GUID, has no row here; run_link_menu sets it.
QList<ZT_Property_Row> CZT_Gui_Control_App_Rgb::property_rows() const
{
    const QString look = tr("Darstellung"), view = tr("Ansicht"), options = tr("Optionen");
    // The combobox stores the position of the item, so the order matters: 0 is the horizontal
    // view, and anything above 0 counts as compact.
    ZT_Property_Row view_row{view, 8, ZT_Property_Editor::Combobox};
    view_row.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Kompakt")};
    ZT_Property_Row count{options, 10, ZT_Property_Editor::Spinbox};
    count.min = 1;
    count.max = 27; // the colour popup offers at most k_rgb_slot_count
    count.decimals = 0;
    return {{look, 0}, {look, 3}, {look, 4}, {look, 5}, {look, 6}, view_row, {view, 7}, {options, 9}, count};
}

// Computes the four areas that painting and hit testing share, so what is drawn and what reacts to
// a tap stay the same.
void CZT_Gui_Control_App_Rgb::layout_areas(QSize s)
{
    const int w = s.width(), h = s.height();
    // In the compact view every area is the whole tile. on_click returns before it tests them in
    // that view, so the overlap has no effect there.
    if (m_view > 0) {
        const QRect all(QPoint(0, 0), QPoint(w - 1, h - 1));
        m_rect_text = m_rect_time = m_rect_program = m_rect_colour = all;
        return;
    }
    // The width is split into eighths. At 320 pixels c is 40, so the caption starts at 0, the time
    // at 120, the sequence at 160 and the colour at 240.
    const float c = float(w) * 0.125f;
    const float c3 = 3 * c, c4 = c3 + c, c6 = c3 + c + 2 * c;
    m_rect_text = tile_eighths_area(0, c3, h);
    m_rect_time = tile_eighths_area(c3, c, h);
    m_rect_program = tile_eighths_area(c4, 2 * c, h);
    m_rect_colour = tile_eighths_area(c6, 2 * c, h);
}

void CZT_Gui_Control_App_Rgb::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    layout_areas(size());
}

// Rebuilds the shown colour one channel at a time, as each output reports separately. Values are
// clamped because QColor accepts 0 to 255 only: 300 becomes 255 and -5 becomes 0. Other ports,
// white among them, leave m_colour alone.
void CZT_Gui_Control_App_Rgb::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Tile::on_port_value(entry, index, value);
    const int v = zt_to_int(value);
    switch (index) {
    case Port_Red: m_colour.setRed(qBound(0, v, 255)); break;
    case Port_Green: m_colour.setGreen(qBound(0, v, 255)); break;
    case Port_Blue: m_colour.setBlue(qBound(0, v, 255)); break;
    default: break;
    }
}

// The inner block ends the painter before the base class paints, since Qt allows one active
// painter on a widget at a time.
void CZT_Gui_Control_App_Rgb::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p);
        p.setFont(m_font);
        if (m_view > 0)
            paint_compact(p);
        else
            paint_horizontal(p);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

void CZT_Gui_Control_App_Rgb::paint_horizontal(QPainter &p)
{
    fill_tile_background(p, m_color_bg);
    draw_shaded_edge(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    // Separators go on the left edge of each field after the caption, and before the fields are
    // filled.
    for (const QRect &r : {m_rect_time, m_rect_program, m_rect_colour})
        draw_separator(p, r.left());
    p.save();
    p.setOpacity(1.0);
    // Without an address the field stays empty instead of showing a made-up 0s; a bound value of
    // 12 reads "12s".
    if (is_bound(Port_Time)) {
        p.setPen(QPen(m_color_font, 1));
        p.drawText(m_rect_time, Qt::AlignCenter, QStringLiteral("%1s").arg(zt_to_int(get_addr_value(Port_Time))));
    }
    if (is_bound(Port_Sequence)) {
        // Any value other than 0 counts as running and takes the switch-on colour.
        const QColor fill = get_addr_value(Port_Sequence) == 0 ? m_color_off : m_color_on;
        p.setPen(QPen(fill, 1));
        p.setBrush(fill);
        p.drawRect(m_rect_program.adjusted(0, 2, 0, -4));
        p.setPen(QPen(m_color_font, 1));
        p.drawText(m_rect_program.adjusted(2, 2, -2, -2), Qt::AlignCenter, tr("Automatik"));
    }
    p.setPen(Qt::NoPen);
    // m_colour is invalid until the first red, green or blue value arrives, and is painted black
    // until then.
    p.setBrush(m_colour.isValid() ? m_colour : QColor(Qt::black));
    p.drawRect(m_rect_colour.adjusted(2, 2, -2, -2));
    p.restore();
    // restore() brings back the opacity from before save(), so it is set to full again for the
    // caption.
    p.setOpacity(1.0);
    p.setPen(QPen(m_color_font, 1));
    p.setBrush(Qt::NoBrush);
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

// Paints the light colour over the background, leaving a two-pixel rim, and then the caption on
// top. With m_show_colour off the tile keeps its plain background.
void CZT_Gui_Control_App_Rgb::paint_compact(QPainter &p)
{
    const QRect all(0, 0, width(), height());
    fill_tile_background(p, m_color_bg);
    if (m_show_colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour.isValid() ? m_colour : QColor(Qt::black));
        p.drawRect(all.adjusted(2, 2, -2, -2));
    }
    p.setOpacity(1.0);
    p.setPen(QPen(m_color_font, 1));
    p.setBrush(Qt::NoBrush);
    p.drawText(all.adjusted(5, 0, 0, 0), m_record.m_align, m_caption);
}

void CZT_Gui_Control_App_Rgb::notice_if_unlinked()
{
    if (!is_linked())
        show_hausstatus_notice(this, tr("Control nicht mit Logik verknüpft. Rechte Maustaste - RGB Logik auswählen "
                                        "um zu verknüpfen."));
}

// Taps act in play mode only. The compact view has no fields to aim at, so it opens the options
// popup if there is a sequence or time to operate, and otherwise goes straight to the colours.
void CZT_Gui_Control_App_Rgb::on_click(QPoint pos)
{
    if (!host()->play())
        return;
    if (m_view > 0) {
        if (is_bound(Port_Sequence) || is_bound(Port_Time))
            open_options_popup();
        else
            open_colour_popup();
        return;
    }
    if (m_rect_program.contains(pos)) {
        notice_if_unlinked();
        // Toggles by the current value: 0 writes 1, and any other value writes 0.
        if (is_bound(Port_Sequence))
            write_addr_value(Port_Sequence, get_addr_value(Port_Sequence) == 0 ? 1 : 0);
        update();
    } else if (m_rect_time.contains(pos)) {
        notice_if_unlinked();
        if (is_bound(Port_Time))
            open_time_keyboard();
    } else if (m_rect_colour.contains(pos) || m_rect_text.contains(pos)) {
        notice_if_unlinked();
        open_colour_popup();
    }
}

int CZT_Gui_Control_App_Rgb::request_colours()
{
    return zt_rgb_request_slots(host(), m_guid.toUtf8());
}

bool CZT_Gui_Control_App_Rgb::write_colour_slot(const ZT_Rgb_Slot &slot)
{
    return zt_rgb_write_slot(host(), m_guid.toUtf8(), slot);
}

// Derives the popup's look from two tile colours. Button faces take the font colour and button
// texts the background colour, so they contrast as the caption does on the tile.
ZT_Rgb_Wheel_Look CZT_Gui_Control_App_Rgb::rgb_look() const
{
    ZT_Rgb_Wheel_Look look;
    look.frame = look.line = look.arrow = look.button = m_color_font;
    look.background = look.surround = look.button_text = m_color_bg;
    look.title = m_caption;
    return look;
}

CZT_Gui_Control_App_Rgb_Popup_Color *CZT_Gui_Control_App_Rgb::colour_popup() const
{
    return m_popup_colour;
}

CZT_Gui_Control_App_Rgb_Popup_Options *CZT_Gui_Control_App_Rgb::options_popup() const
{
    return m_popup_options;
}

CZT_Gui_Control_Popup_Keyboard_10 *CZT_Gui_Control_App_Rgb::keypad() const
{
    return m_keypad;
}

// Creates the keypad at first use and keeps it. The signal is connected in that branch alone, as
// connecting at each opening would run slot_keyboard_ok several times per OK. The input text is
// refilled every time from the port's current value.
void CZT_Gui_Control_App_Rgb::open_time_keyboard()
{
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(this);
        connect(m_keypad.data(), SIGNAL(signal_ok()), this, SLOT(slot_keyboard_ok()));
        m_keypad->m_color_bg = m_color_bg;
        m_keypad->m_color_text = m_color_font;
    }
    m_keypad->m_str_input = ZT_Keypad_Reader::full_text(get_addr_value(Port_Time));
    m_keypad->show_keyboard();
}

void CZT_Gui_Control_App_Rgb::slot_keyboard_ok()
{
    if (!m_keypad)
        return;
    // Input that cannot be read as a number is written as 0.
    write_addr_value(Port_Time, ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0));
    update();
}

void CZT_Gui_Control_App_Rgb::open_colour_popup()
{
    if (!m_popup_colour)
        m_popup_colour = new CZT_Gui_Control_App_Rgb_Popup_Color(this);
    m_popup_colour->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Rgb::open_options_popup()
{
    if (!m_popup_options)
        m_popup_options = new CZT_Gui_Control_App_Rgb_Popup_Options(this);
    m_popup_options->show_popup(true, 0.95f, true);
}

// Looks up the block by m_guid, so the GUID must be set first. If no block is found, the present
// addresses and options stay untouched.
void CZT_Gui_Control_App_Rgb::link_logic_block()
{
    const ZT_Logic_Block_Ref found = zt_find_logic_block(host(), m_guid.toUtf8());
    if (!found.block)
        return;
    const ZT_LOGIC_Control &b = *found.block;
    // Five inputs from pin 0 go to the ports from Port_Number on, and four outputs from pin 0 to
    // those from Port_Red on. This relies on both port groups being contiguous.
    zt_copy_pin_addresses(this, b.m_list_io_input, 0, Port_Number, 5);
    zt_copy_pin_addresses(this, b.m_list_io_output, 0, Port_Red, 4);
    if (b.m_list_param.size() > 1) {
        const QByteArray count = b.m_list_param[1].m_str_value;
        m_colour_count = rgb_tile_colour_count(zt_leading_int(count));
        // The count is also written to the tile's own parameter 10, otherwise the next
        // apply_properties would bring back the old number.
        if (m_record.m_list_param.size() > 10)
            m_record.m_list_param[10].m_str_value = count;
    }
    if (b.m_list_param.size() > 2)
        m_update_all = zt_leading_int(b.m_list_param[2].m_str_value) != 0;
    // Comes after the copying, when the ports hold their new addresses.
    zt_telegram_keys_changed(this);
}

// Lets the user pick a block and takes over its data. An empty choice leaves tile and page
// unchanged.
void CZT_Gui_Control_App_Rgb::run_link_menu()
{
    const QString chosen = zt_comfort_choose_block(
        this, k_logic_type, m_guid,
        tr("Keine Logiken von Typ RGB vorhanden. Legen Sie zuerst Logiken vom Typ RGBW an um diese dann mit "
           "Bedienelemente zu verknüpfen."));
    if (chosen.isEmpty())
        return;
    // Member and parameter 11 are set together: link_logic_block searches by the member, while
    // apply_properties reloads it from the parameter.
    m_guid = chosen;
    if (m_record.m_list_param.size() > 11)
        m_record.m_list_param[11].m_str_value = chosen.toUtf8();
    link_logic_block();
    zt_comfort_refresh_panels(this);
    mark_page_modified();
    update();
}

void CZT_Gui_Control_App_Rgb::mousePressEvent(QMouseEvent *event)
{
    // The editor's right button runs the menu only; every other press is the base's.
    if (event->button() == Qt::RightButton && host()->editor() && !host()->play()) {
        run_link_menu();
        return;
    }
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
}

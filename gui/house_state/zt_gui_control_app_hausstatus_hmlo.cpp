/*
 * Runs a tile that shows the lighting level of a linked logic block and lets the user switch,
 * store and dim it. apply_properties reads the parameters and starts the linking, and
 * copy_block_addresses turns the block's pins into the record's address list, inputs first and
 * outputs behind them. Telegrams and port values update the selected level, m_led and m_all_off,
 * from which the painting picks its picture. A tap opens a popup, and the popups work on the same
 * m_settings and call back into the tile. Held dimming runs through two flags that the switching
 * popup sets and tick reads.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>
#include <cstdlib>
#include <QPixmap>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


// The second number of a row is the index under which apply_properties reads the value back, so
// the two must change together. Parameters 5 and 6 are declared in the constructor instead,
// because their defaults depend on the page orientation.
const ZT_Tile_Param_Decl k_hmlo_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Text"), "HMLO"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Vordergrund"), "f3f4f5"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Schrift"), "000000"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Speichern immer erlauben"), "1"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Zeit speichern"), "1.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Schrift/Linie"), "000000"},
};

// The position in this list is the port number. It must agree with short_port, long_port and
// led_port: Middle is level 1, so its entries stand at 4, 5 and 6. The 14 entries fill the ports
// below FIRST_OUTPUT_PORT.
const char *const k_hmlo_ports[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "High_KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "High_LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "High_LED"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Middle_KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Middle_LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Middle_LED"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Low_KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Low_LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Low_LED"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Off_KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Off_LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Off_LED"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Gruppe Dimmen"),
};

const char *const k_hmlo_icon_names[4] = {"high", "middle", "low", "off"};
// Same order as Icon_Variant, since the constructor stores the pictures under this index. Level 1
// with variant 1 gives hmlo_middle_rot.png.
const char *const k_hmlo_icon_suffix[3] = {"", "_rot", "_gruen"};

const ZT_Hausstatus_Link_Row k_hmlo_link = {
    CZT_Gui_Control_App_Hausstatus_HMLO::k_logic_type,
    10,
    false,
    false,
    true,
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_HMLO",
        "Keine Logiken von Typ HMLO vorhanden. Legen Sie zuerst Logiken vom Typ HMLO an um diese dann mit "
        "Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_HMLO",
    false,
    true, // a GUID that names no block leaves the links as they were
    true, // unlinked, the settings request goes out with an empty text
};

} // namespace

CZT_Gui_Control_App_Hausstatus_HMLO::CZT_Gui_Control_App_Hausstatus_HMLO(CZT_Gui_Control_Container *container,
                                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    zt_init_house_state_resources();
    for (int level = 0; level < LEVELS; ++level)
        for (int v = 0; v < 3; ++v)
            m_pixmap_level[level][v] = host()->cached_pixmap(
                QStringLiteral(":/images/icons/hmlo_%1%2.png").arg(k_hmlo_icon_names[level], k_hmlo_icon_suffix[v]));
    for (unsigned i = 0; i < sizeof k_hmlo_ports / sizeof k_hmlo_ports[0]; ++i)
        declare_addr_tr(i, k_hmlo_ports[i]);
    declare_params(k_hmlo_params, tile_decl_count(k_hmlo_params));
    // The orientation sets two defaults: a non-zero value changes the fifth field of the border
    // style from 0 to 1, and the number itself becomes the default view.
    const int o = page_orientation();
    declare_param(8, 5, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(3, 6, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    // The popups are held in QPointers, which turn null when a popup is destroyed; that is why
    // on_click and the edit menu test them before use.
    m_popup_switch = new CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten(this);
    m_popup_edit = new CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten(this);
    m_popup_group = new CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen(this);
    m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus(this);
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_HMLO::link_row() const
{
    return &k_hmlo_link;
}

// The base runs first because m_text is a copy of the caption it keeps.
void CZT_Gui_Control_App_Hausstatus_HMLO::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_text = m_caption;
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_border = parse_border_style(get_param(5), this);
    m_view = param_int(6);
    m_save_always = param_int(7);
    m_str_link = get_param(10);
    m_save_time = param_number(15);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_line = param_color(18);
    // A hold time that is too short is replaced in the record as well as in the member, so both
    // agree. The limit is the float 0.1 widened to double, slightly above 0.1, so an entered 0.1
    // also becomes 1.0 while 0.2 stays.
    if (m_save_time <= double(0.1f)) {
        m_record.m_list_param[15].m_str_value = "1.0";
        m_save_time = 1.0;
    }
    // Needed here too, because a changed view moves the rectangles without any resize event.
    layout_tile(width(), height());
    link_logic();
}

// Sizes the address list by the block's parameter, but binds no more outputs than there are pins.
// With a parameter of 3 and 2 output pins, the list gets 17 entries and only ports 14 and 15 are
// written.
void CZT_Gui_Control_App_Hausstatus_HMLO::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    const int pins = block.m_list_io_output.size();
    // A block without parameters counts as having 0 outputs, which cuts the list back to the 14
    // input ports.
    m_output_param = block.m_list_param.isEmpty() ? 0 : zt_leading_int(block.m_list_param[0].m_str_value);
    // Only outputs that the block has, that its parameter counts and that
    // the record has slots for are bound.
    const int links = qBound(0, m_output_param, int(CTRL_Settings_Hausstatus_HMLO::OUTPUTS));
    const int bound = qMin(pins, links);
    m_settings.set_output_count(bound);
    auto &list = m_record.m_list_addr;
    // One of these two loops at most does any work; afterwards the length is exactly
    // FIRST_OUTPUT_PORT + links, which the indexed writes below rely on.
    while (list.size() > FIRST_OUTPUT_PORT + links)
        list.removeLast();
    while (list.size() < FIRST_OUTPUT_PORT + links)
        list.append(ZT_GUI_Control::_addr());
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, FIRST_OUTPUT_PORT);
    for (int n = 0; n < bound; ++n) {
        ZT_Addr_Db pin = block.m_list_io_output[n].io;
        // The host's own entry for the address takes precedence; if it has none, the pin is used
        // as the block supplies it.
        if (const ZT_Addr_Db *e = host()->find_addr(pin.address()))
            pin = *e;
        list[FIRST_OUTPUT_PORT + n].m_addr = pin.address();
        const QString caption =
            tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO", "Ausgang"))) +
            QStringLiteral(" %1").arg(n + 1);
        list[FIRST_OUTPUT_PORT + n].m_str_caption = caption.toUtf8();
        // The four levels get the same pin at index n, so a given n means the same output
        // whichever level is being edited.
        for (int level = 0; level < LEVELS; ++level)
            m_settings.set_output(level, n, pin);
    }
}

// View 0 centres a square of the shorter side: 100 x 60 gives a 60 square at x 20. Other views
// split the width into eighths, six for the text and two for the icon. At 400 x 80 the text is 300
// wide and the icon is a 64 square at (318, 8), centred in the last quarter.
void CZT_Gui_Control_App_Hausstatus_HMLO::layout_tile(int w, int h)
{
    if (m_view == 0) {
        const int s = qMin(w, h);
        m_rect_text = QRectF(0, 0, w, h);
        m_rect_icon = QRectF(w / 2.0 - s / 2.0, h / 2.0 - s / 2.0, s, s);
        return;
    }
    const double q = w * 0.125;
    m_rect_text = QRectF(0, 0, 6 * q, h);
    const double m = qMin(double(h), 2 * q);
    const double side = m - 0.2 * h;
    m_rect_icon = QRectF(6 * q + q - m / 2 + 0.1 * h, h / 2.0 - m / 2 + 0.1 * h, side, side);
}

void CZT_Gui_Control_App_Hausstatus_HMLO::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

// Also used by the popups. A level or variant out of range draws no picture, but the text still
// appears. Saving and restoring the painter keeps the opacity, font and pen set here from leaking
// into the caller's drawing.
void CZT_Gui_Control_App_Hausstatus_HMLO::draw_level_icon(QPainter &p, const QRectF &r, int level, int variant,
                                                          const QString &text)
{
    p.save();
    p.setOpacity(1.0);
    if (level == 4)
        level = 3;
    if (level >= 0 && level < LEVELS && variant >= 0 && variant < 3)
        draw_pixmap(p, r, m_pixmap_level[level][variant], Qt::AlignCenter, true, 0);
    if (!text.isEmpty()) {
        QFont f = m_font;
        // The text is a quarter of the icon's height; the lower bound of 1 is there because Qt
        // does not accept a pixel size of 0.
        f.setPixelSize(qMax(1, int(r.height() * 0.25)));
        p.setFont(f);
        p.setPen(QPen(Qt::black, 1));
        p.drawText(r, Qt::AlignCenter, text);
    }
    p.restore();
}

// Settings mode comes first, so the red icon shows the selected level even when all outputs are 0.
// Otherwise outputs at 0 show Off, whatever level is selected. The bound turns a selected 4 into 3
// and so keeps the table index valid.
QPixmap *CZT_Gui_Control_App_Hausstatus_HMLO::tile_icon() const
{
    const int level = qBound(0, current_level(), 3);
    if (m_mode == 1)
        return m_pixmap_level[level][Icon_Red];
    if (m_all_off)
        return m_pixmap_level[3][Icon_Plain];
    return m_pixmap_level[level][Icon_Plain];
}

void CZT_Gui_Control_App_Hausstatus_HMLO::paint_horizontal(QPainter &p)
{
    p.save();
    if (m_record.m_transparenz > 0) {
        // The disc is inset by a tenth of the icon's width on each side, so it stays behind the
        // picture.
        const double d = m_rect_icon.width() * 0.1;
        p.setPen(Qt::NoPen);
        p.setBrush(m_color_bg);
        p.drawEllipse(m_rect_icon.adjusted(d, d, -d, -d));
    }
    draw_pixmap(p, m_rect_icon, tile_icon(), Qt::AlignCenter, true, 0);
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_HMLO::paint_vertical(QPainter &p)
{
    fill_tile_background(p, m_color_bg);
    // The icon and caption are drawn fully opaque, whatever opacity was in force for the
    // background.
    p.setOpacity(1.0);
    draw_pixmap(p, m_rect_icon, tile_icon(), Qt::AlignCenter, true, 0);
    draw_view_caption(p, m_text, m_rect_text, m_color_text);
}

void CZT_Gui_Control_App_Hausstatus_HMLO::paintEvent(QPaintEvent *event)
{
    {
        // The braces end this painter before the base's paintEvent runs, since Qt allows only one
        // active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 0)
            paint_horizontal(p);
        else if (m_view == 1)
            paint_vertical(p);
        if (m_mode == 1)
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_HMLO::on_link_online()
{
    if (is_linked() && !m_settings.is_received())
        request_settings();
}

void CZT_Gui_Control_App_Hausstatus_HMLO::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::showEvent(event);
    if (host()->editor())
        link_logic();
    // Asks again at each show until the settings have been received.
    if (!m_settings.is_received())
        request_settings();
}

void CZT_Gui_Control_App_Hausstatus_HMLO::on_click(QPoint pos)
{
    (void)pos;
    no_logic_notice();
    if (m_mode == 1) {
        if (m_popup_edit)
            m_popup_edit->show_popup(true, 0.95f, true);
    } else if (m_popup_switch) {
        m_popup_switch->show_popup(true, 0.95f, true);
    }
}

// One byte carries both the presence state and the day phase; decoded, they are the row and column
// of the matrix. A cell can hold 4, which the house-state popup stores for "no level", so callers
// must accept 0 to 4.
int CZT_Gui_Control_App_Hausstatus_HMLO::level_of_house_state() const
{
    const int h = zt_to_int(get_addr_value(0));
    return m_settings.m_mode[decode_presence_state(h)][decode_day_phase(h)];
}

// Changes the local record and the display but sends nothing; the switching popup writes the
// short-press port itself.
void CZT_Gui_Control_App_Hausstatus_HMLO::set_current_level(int level)
{
    m_settings.m_level_select = level;
    update();
}

// Works in two steps, and the second can override the first. With no output above 0, the level
// follows the house state; then a write to a level's short-press address selects that level.
bool CZT_Gui_Control_App_Hausstatus_HMLO::on_telegram(ZT_Addr_Tgm tgm)
{
    if (!CZT_Gui_Control_App_Hausstatus_Base::on_telegram(tgm))
        return false;
    if (tgm.m_cmd != ZT_TGM_CMD_RESP && tgm.m_cmd != ZT_TGM_CMD_WRITE)
        return true;
    bool any_on = false;
    for (int i = FIRST_OUTPUT_PORT; i < m_record.m_list_addr.size() && !any_on; ++i)
        any_on = get_addr_value(unsigned(i)) > 0;
    if (!any_on)
        m_settings.m_level_select = level_of_house_state();
    if (tgm.m_cmd == ZT_TGM_CMD_WRITE) {
        for (int level = 0; level < LEVELS; ++level) {
            // An unbound port has a null address and must not match. If two levels share an
            // address, the lower index wins because the loop stops there.
            const ZT_Addr a = get_addr(unsigned(short_port(level)));
            if (a.is_null() || !(a == tgm.m_addr_group))
                continue;
            // Off does not select level 3 but goes back to the level of the house state. The tile
            // can still show Off, because tile_icon checks m_all_off.
            m_settings.m_level_select = level == 3 ? level_of_house_state() : level;
            break;
        }
    }
    update();
    return true;
}

void CZT_Gui_Control_App_Hausstatus_HMLO::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    for (int level = 0; level < LEVELS; ++level)
        if (index == led_port(level))
            m_led[level] = value != 0;
    // Recomputed over all the outputs, not just the one that changed, because a single output at 0
    // says nothing about the rest. Without outputs the flag stays true.
    m_all_off = true;
    for (int i = FIRST_OUTPUT_PORT; i < m_record.m_list_addr.size(); ++i) {
        if (get_addr_value(unsigned(i)) != 0) {
            m_all_off = false;
            break;
        }
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // A hidden tile does not ask here. The request goes out even if settings were received before.
    if (msg && msg->id == zt_msg::k_update_finished && isVisible())
        request_settings();
    CZT_Gui_Control_App_Hausstatus_Base::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_HMLO::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_Base::tick(ms);
    // Other tick periods pass through here as well; acting on 300 alone fixes the dimming speed.
    // At 5 per tick, going from 0 to 100 takes 20 ticks.
    if (ms != 300)
        return;
    if (m_dim_up)
        dim_group(DIM_STEP);
    if (m_dim_down)
        dim_group(-DIM_STEP);
}

// Uses High's member flags whatever level is selected. Outputs without a host entry are skipped.
void CZT_Gui_Control_App_Hausstatus_HMLO::dim_group(int step)
{
    const int count = qMin(m_settings.m_output_count, int(CTRL_Settings_Hausstatus_HMLO::OUTPUTS));
    for (int n = 0; n < count; ++n) {
        const CTRL_Hmlo_Output &out = m_settings.m_output[0][n];
        if (!out.m_member || out.m_addr_db.m_data_typ != 6)
            continue;
        ZT_Addr_Db *e = host_entry(out.m_address);
        if (!e)
            continue;
        const double was = zt_entry_value(e);
        const double v = qBound(0.0, was + step, 100.0);
        // At the end of the range nothing is written: 98 with a step of 5 writes 100, and the next
        // tick sends no telegram.
        if (v != was)
            write_entry_value(out.m_address, v);
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    // Copied after the base call so that a caption changed there reaches the tile.
    m_text = m_caption;
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_HMLO::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    // The order of the items must match the values of m_view, 0 and 1, which layout_tile and
    // paintEvent test.
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row save{popup, 15, ZT_Property_Editor::Spinbox};
    save.decimals = 1;
    save.suffix = QStringLiteral(" s");
    save.step = 0.1;
    return {{look, 0}, {look, 1}, {look, 2}, {look, 4}, view, {frame, 5}, save, {popup, 16}, {popup, 17}, {popup, 18},
            {popup, 7}};
}

/*
 * Drives a room controller tile that is linked to a logic block, together with its two popups: one
 * for the set point and four presets, one for the values per house state. Both popups work with
 * the tile's m_set_point, so a value chosen in one is also the value the other stores. A changed
 * set point goes out on the bus at once, whereas presets, room switch and house-state cells belong
 * to the settings record, which is written as a whole. That record has to be received before it
 * may be written, so the set-point popup requests it when shown and a hold on a preset checks for
 * it.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"

namespace {


// The second column is the parameter number by which apply_properties() and property_rows() refer
// to an entry, so entries can move but must keep their numbers. Numbers 4 and 5 are not in this
// table although property_rows() lists them under frame and view; the constructor declares those
// two captions separately.
const ZT_Tile_Param_Decl k_raumregler_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Text"), "Raumregler"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Schrift"), "000000"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Schrittweite"), "0.5"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Minimum"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Maximum"), "30"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Soll Faktor"), "1"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Titelleiste"), "434b51"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Hintergrund"), "dfdfdf"},
    {6, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Schrift/Linie"), "000000"},
    {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "ID"), ""},
};

// The position in this list is the address index used throughout the code: 1 is the set point, 2
// heating/cooling, 3 the window contact, 5 and 6 the heating and cooling valves. Inserting or
// reordering a caption shifts those meanings, and also the targets in copy_block_addresses().
const char *const k_raumregler_addrs[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Soll Komfort*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Heizen/Kühlen(1=Heizen)"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Fensterkontakt (1=Offen)"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Raumtemperatur*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Ventil Heizen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Ventil Kuehlen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Ventil Heizen+Kuehlen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Regler Extern Betriebsart"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Regler Extern Sollwert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Info Status"),
};

// The 14 is the number of the "ID" parameter, the same one apply_properties() reads into
// m_str_link; the two must stay equal.
const ZT_Hausstatus_Link_Row k_raumregler_link = {
    CZT_Gui_Control_App_Hausstatus_Raumregler::k_logic_type,
    14,
    false,
    true,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler",
                      "Keine Logiken von Typ Hausstatus Raumregler vorhanden. Legen Sie zuerst Logiken vom Typ "
                      "Hausstatus Raumregler an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Raumregler",
    false,
    true,
    true, // unlinked, the settings request goes out with an empty text
};

// refresh_cells() takes the dashes from here, through grid_row(), for state cells whose mode is 0
// and timers that are not active.
const ZT_Hausstatus_Grid_Row k_raumregler_grid = {
    "--------", // dashes
    1u << 0,    // sub-cell 0 only
    false,      // state cells act at the tap
    ~1u,        // an active timer shows its time
    false,      // no brush text
    false,      // an OK that sent nothing says nothing
    true,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Raumregler::CZT_Gui_Control_App_Hausstatus_Raumregler(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Climate_Base(container, record)
{
    // The loop index becomes the address index, so the order of the captions alone decides the
    // numbering.
    unsigned i = 0;
    for (const char *caption : k_raumregler_addrs)
        declare_addr_tr(i++, caption);
    declare_params(k_raumregler_params, tile_decl_count(k_raumregler_params));
    declare_view_params(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Rahmen"),
                        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler", "Ansicht"));
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Raumregler::link_row() const
{
    return &k_raumregler_link;
}

// Takes over the block's pins as the tile's addresses: inputs fill the front part, outputs 0 to 5
// go to addresses 5 to 10. Output 2, for example, lands on address 7. A block with fewer outputs
// or a tile record with fewer addresses ends the copying early instead of reading past a list.
void CZT_Gui_Control_App_Hausstatus_Raumregler::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 5);
    // An output without address leaves the tile's link as it is.
    for (int k = 0; k < 6 && k < block.m_list_io_output.size(); ++k) {
        const ZT_Addr a = block.m_list_io_output[k].io.address();
        if (!a.is_null() && 5 + k < m_record.m_list_addr.size())
            m_record.m_list_addr[5 + k].m_addr = a;
    }
}

void CZT_Gui_Control_App_Hausstatus_Raumregler::apply_properties()
{
    // The base class goes first, then the link text is refreshed before link_logic() runs, so that
    // a changed ID takes effect with the same call.
    CZT_Gui_Control_App_Hausstatus_Climate_Base::apply_properties();
    m_str_link = get_param(14);
    link_logic();
}

// The open set-point popup paints its presets straight from m_settings, so it has to be repainted
// along with the tile. It does not exist before the first open_popup().
void CZT_Gui_Control_App_Hausstatus_Raumregler::settings_received()
{
    update();
    if (m_popup)
        m_popup->update();
}

void CZT_Gui_Control_App_Hausstatus_Raumregler::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Climate_Base::on_port_value(entry, index, value);
    // Reverses the to_bus() of write_set_point(): m_set_point is kept in the tile's own scale, and
    // the bus value is converted on the way in and out.
    if (index == 1)
        m_set_point = from_bus(value);
}

// Picks the valve to show and tells the caller its value, colour and full scale. With cooling at 0
// and heating at 40 the result is 40 in red; with both at 0 it is the heating valve at 0. The
// index is carried along because the scale depends on the data type of the address actually shown:
// 100 for type 1, otherwise 1.
bool CZT_Gui_Control_App_Hausstatus_Raumregler::output_band(ZT_Climate_Output *out) const
{
    // The cooling valve, when it runs, is shown instead of the heating one.
    unsigned index = 6;
    out->value = get_addr_value(6);
    out->colour = Qt::blue;
    if (out->value == 0) {
        index = 5;
        out->value = get_addr_value(5);
        out->colour = Qt::red;
    }
    out->scale = get_addr_db(index).m_data_typ == 1 ? 100 : 1;
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Raumregler::write_set_point()
{
    write_addr_value(1, to_bus(m_set_point));
}

// Entry for values that are stepped or typed in: they pass through limited() first. Presets go
// directly to take_set_point() and are sent as stored.
void CZT_Gui_Control_App_Hausstatus_Raumregler::set_set_point(double value)
{
    take_set_point(limited(value, ZT_Limit_Order::Between));
}

// Stores first, then sends, because write_set_point() reads m_set_point. There is no comparison
// with the old value, so choosing the same value again sends it again.
void CZT_Gui_Control_App_Hausstatus_Raumregler::take_set_point(double value)
{
    m_set_point = value;
    write_set_point();
    update();
}

// In mode 1 a click anywhere on the tile leads to the house-state popup, unless no_logic_notice()
// reports that there is nothing to edit. In other modes the click counts only inside the dial.
void CZT_Gui_Control_App_Hausstatus_Raumregler::on_click(QPoint pos)
{
    if (m_mode == 1) {
        if (!no_logic_notice())
            open_settings_popup();
    } else if (m_rect_dial.contains(pos)) {
        open_popup();
    }
}

// The popup is created on first use and shown again afterwards, so its state survives closing.
void CZT_Gui_Control_App_Hausstatus_Raumregler::open_popup()
{
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Hausstatus_Raumregler_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_Raumregler::open_settings_popup()
{
    if (!m_popup_house_state) {
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus(this);
        // Needed once per popup, hence inside the creation branch.
        m_popup_house_state->set_clock_row_visible(true);
    }
    m_popup_house_state->show_popup(true, 0.95f, true);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Raumregler::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), value = tr("Wert"), popup = tr("Popup");
    // Parameter 5 is a choice between two layouts, so its row needs a combobox with items; the
    // other rows name just a group and a parameter number.
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    return {{look, 0},  {look, 1},  {look, 2},   {look, 3},   view,        {frame, 4},
            {value, 6}, {value, 7}, {value, 8},  {value, 10}, {popup, 11}, {popup, 12},
            {popup, 13}};
}

// ---- set-point popup -----------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::CZT_Gui_Control_App_Hausstatus_Raumregler_Popup(
    CZT_Gui_Control_App_Hausstatus_Raumregler *tile)
    : CZT_Gui_Control_Popup_Climate_Setpoint(tile)
{
}

// Null when the owner is gone or is not a tile of this class.
CZT_Gui_Control_App_Hausstatus_Raumregler *CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Raumregler *>(owner());
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Climate_Setpoint::layout_frame(size);
    m_rect_toggle = cell_rect_f(5, 3, 1, 1, -1);
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Climate_Setpoint::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    // The presets shown come from this record; when the answer arrives, settings_received()
    // repaints the popup.
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

// Maps a point to a preset 0 to 3, or -1 beside the buttons. The start of a press, the end of a
// hold and a tap all use it, so they agree on the hit areas.
int CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::preset_at(const QPoint &pt) const
{
    for (int i = 0; i < 4; ++i)
        if (m_rect_button[i].contains(pt))
            return i;
    return -1;
}

// Without a window address the window counts as closed.
bool CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::window_open() const
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    return t && !t->get_addr(3).is_null() && t->get_addr_value(3) != 0;
}

// Returns false, leaving *heating untouched, when no heating/cooling address is set. An open
// window overrides the bus value: with 1 on address 2 and the window open, *heating is false.
bool CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::heat_cool_icon(bool *heating) const
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    if (!t || t->get_addr(2).is_null())
        return false;
    *heating = !(t->get_addr_value(2) == 0 || window_open());
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::paint_buttons(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    for (int i = 0; i < 4; ++i)
        draw_button_f(&p, m_rect_button[i], t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                      QStringLiteral("%1°").arg(t->m_settings.m_setpoint[i], 0, 'f', 1), i == m_preset_highlight,
                      2, 6);
}

// Arms the hold only over a preset; on_tick() counts it down and released() cancels it.
void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::pressed(const QPoint &pt)
{
    if (preset_at(pt) >= 0)
        m_hold.arm(k_preset_hold_ticks);
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::on_tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    // The order of the tests matters: m_hold.tick() advances the countdown, so it must not be
    // reached on ticks of another period, or the hold would run out too early.
    if (ms != 300 || !t || !m_hold.tick())
        return;
    // Stopped before anything else, so one press stores at most once. The preset is looked up at
    // the point where the press began, not where the finger is now.
    m_hold.stop();
    const int i = preset_at(m_point_press);
    if (i < 0 || !t->is_linked())
        return;
    if (!t->m_settings.is_received()) {
        // Not loaded yet: a 602 now would put defaults over the block.
        show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
        return;
    }
    // A hold stores the current set point in the preset, the opposite direction of a tap, and
    // sends the record immediately without waiting for OK. The highlight confirms it until
    // released().
    t->m_settings.m_setpoint[i] = t->current_set_point();
    t->write_settings();
    m_preset_highlight = i;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::tapped(const QPoint &pt)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = tile();
    if (m_rect_toggle.contains(pt)) {
        // Any value other than 0 becomes 0. The change stays in the record until the next
        // write_settings(), which OK or a stored preset triggers.
        if (t->m_settings.is_received())
            t->m_settings.m_room_switch = t->m_settings.m_room_switch == 0 ? 1 : 0;
    } else if (m_rect_ok.contains(pt)) {
        // Before the 601 the write is refused; the popup hides all the same.
        t->write_settings();
        accept_popup();
    } else {
        const int i = preset_at(pt);
        if (i >= 0)
            t->take_set_point(t->m_settings.m_setpoint[i]);
    }
}

// Lifting the finger before the hold time is over ends the countdown, so a short press stores
// nothing.
void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup::released()
{
    m_hold.stop();
    m_preset_highlight = -1;
}

// ---- per-house-state popup -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Raumregler *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_raumregler_grid), m_copy(tile->m_settings)
{
}

CZT_Gui_Control_App_Hausstatus_Raumregler *CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::climate() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Raumregler *>(owner());
}

// Stamps the brush into one cell: rows 0 to 2 are house states, row 3 holds the timers. Painting
// row 1, column 2 at 21.5 sets m_mode[1][2] to 1 and m_state_setpoint[1][2] to 21.5. With the
// brush off only the flag is cleared; the old set point stays in the record but is shown as
// dashes.
void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record,
                                                                            int row, int column)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = climate();
    if (!t || column < 0 || column > 3 || row < 0 || row > 3)
        return;
    // The cast is unchecked, so callers must pass the record type of this tile.
    auto &rec = static_cast<CTRL_Settings_Hausstatus_Raumregler &>(record);
    if (row < 3) {
        rec.m_mode[row][column] = m_brush_on ? 1 : 0;
        if (m_brush_on)
            rec.m_state_setpoint[row][column] = t->current_set_point();
    } else {
        rec.m_timer[column].m_active = m_brush_on ? 1 : 0;
        if (m_brush_on)
            rec.m_timer_setpoint[column] = t->current_set_point();
    }
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::refresh_cells()
{
    const CTRL_Settings_Hausstatus_Raumregler &rec = shown();
    const QString dashes = QString::fromUtf8(grid_row().dashes);
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p)
            set_cell_text(s, p, 0,
                          rec.m_mode[s][p] == 0 ? dashes
                                                : QStringLiteral("%1°").arg(
                                                      ZT_Keypad_Reader::full_text(rec.m_state_setpoint[s][p])),
                          Qt::black);
    for (int j = 0; j < 4; ++j) {
        const CTRL_Hausstatus_Timer &tm = rec.m_timer[j];
        if (tm.m_active == 0) {
            set_cell_text(3, j, 0, dashes, Qt::black);
            // The second line must be emptied too, or the set point of a timer that was just
            // switched off would stay visible under the dashes.
            set_cell_text(3, j, 1, QString(), Qt::black);
            continue;
        }
        // Only the minute is padded: 7 and 5 give "7:05".
        set_cell_text(3, j, 0, QStringLiteral("%1:%2").arg(tm.m_hour).arg(tm.m_minute, 2, 10, QLatin1Char('0')),
                      Qt::black);
        // The set point is cut to whole degrees for display, so 21.5 reads "21°"; the record keeps
        // the fraction.
        set_cell_text(3, j, 1, QStringLiteral("%1°").arg(int(rec.m_timer_setpoint[j])), Qt::black);
    }
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    if (orientation() == 1) {
        m_rect_value = cell_rect_f(1, 5, 2, 5, 10);
        m_rect_dashes = cell_rect_f(3, 5, 1, 5, 0);
        m_rect_minus = cell_rect_f(3, 4, 2, 2, 20);
        m_rect_plus = cell_rect_f(3, 9, 2, 2, 20);
        // The null rectangle tells paint_strip() to draw no separator line in this orientation. It
        // must be reset here, since the other orientation may have set it before.
        m_rect_line = QRectF();
    } else {
        m_rect_value = cell_rect_f(3, 2, 2, 4, 0);
        m_rect_dashes = cell_rect_f(4, 2, 1, 4, 0);
        m_rect_minus = cell_rect_f(6, 1, 1, 2, 0);
        m_rect_plus = cell_rect_f(6, 5, 1, 2, 0);
        m_rect_line = cell_rect_f(9, 0, 1, 8, 0);
    }
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::paint_strip(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = climate();
    if (!t)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(p);
    if (m_brush_on) {
        QFont f = owner_font();
        // The lower bound of 1 matters for a box with no height yet, as QFont does not accept a
        // pixel size of 0.
        f.setPixelSize(qMax(1, int(0.6 * m_rect_brush_box.height())));
        p.setFont(f);
        draw_button_f(&p, m_rect_value, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                      QStringLiteral("%1").arg(t->current_set_point(), 0, 'f', 1), false, 2, 6);
        draw_plus_sign(p, m_rect_plus, t->m_color_popup_text, 20);
        draw_minus_sign(p, m_rect_minus, t->m_color_popup_text, 20);
    } else {
        paint_brush_off(p, m_rect_dashes);
    }
    if (!m_rect_line.isNull()) {
        p.setPen(QPen(Qt::darkGray, 2));
        p.drawLine(m_rect_line.bottomLeft(), m_rect_line.bottomRight());
    }
}

// Returns true when the press was used up. The base class is asked first, so its own areas take
// precedence over the value, minus and plus.
bool CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::press_strip(const QPoint &pt)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = climate();
    if (!t)
        return false;
    if (CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(pt))
        return true;
    // With the brush off, paint_strip() draws dashes in place of these controls, so their areas
    // must not react.
    if (!m_brush_on)
        return false;
    if (m_rect_minus.contains(pt) || m_rect_plus.contains(pt)) {
        const double sp = t->current_set_point();
        // The brush has no value of its own: it uses the tile's set point, so each step here is
        // also sent to the bus. With a step of 0.5, plus turns 21 into 21.5, subject to limited().
        t->set_set_point(m_rect_plus.contains(pt) ? sp + t->m_step : sp - t->m_step);
        return true;
    }
    if (m_rect_value.contains(pt)) {
        if (!m_keyboard_value) {
            m_keyboard_value = new CZT_Gui_Control_Popup_Keyboard_10(t);
            // Connected only at creation; connecting at each opening would run the slot several
            // times for one OK.
            connect(m_keyboard_value.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                    &CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::slot_keyboard_ok_value);
        }
        m_keyboard_value->m_str_input = ZT_Keypad_Reader::full_text(t->current_set_point());
        // This is the range of the keypad, not of the tile; the tile's own limits are applied in
        // set_set_point() after OK.
        m_keyboard_value->set_range(0, 100);
        m_keyboard_value->show_keyboard();
        return true;
    }
    return false;
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus::slot_keyboard_ok_value()
{
    CZT_Gui_Control_App_Hausstatus_Raumregler *t = climate();
    if (!t || !m_keyboard_value)
        return;
    // Text that is not a number counts as 0 and is then limited and sent like any other entry.
    t->set_set_point(ZT_Keypad_Reader::number(m_keyboard_value->m_str_input).value_or(0.0));
    update();
    refresh_cells();
}

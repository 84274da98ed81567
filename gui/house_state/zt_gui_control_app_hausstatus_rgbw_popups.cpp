/*
 * Lets the user choose the light's colour with the help of six presets, and assign colours to the
 * cells of the house-state grid. Both popups work on the tile's settings record: its slots hold
 * percent values, which become byte colours for painting and go back to percent when stored. In
 * the colour selection a press starts a hold count, the 100 ms tick stores when the count is full,
 * and a release recalls if it is not. In the grid popup a tap changes mode or timer and slot,
 * refresh_cells writes the texts and paint_strip draws the dots.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_popups.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"

using Rgbw_Tile = CZT_Gui_Control_App_Hausstatus_RGBW;

namespace {

const ZT_Hausstatus_Grid_Row k_rgbw_state_grid = {
    "--------",
    1u << 0, // sub-cell 0 only
    false,   // state cells at the tap
    0,       // refresh_cells writes the clock cells itself
    false,
    false, // an OK that sent nothing says nothing
    true,
};

// The colour a slot text stands for (bytes).
QColor rgbw_record_colour(const CTRL_Settings_Hausstatus_RGBW &r, int slot)
{
    // Rounding up matters at full scale: 100 percent times the single-precision factor is just
    // under 255 and still has to give 255. 50 percent gives 127.5 and so byte 128.
    return QColor(Rgbw_Tile::percent_to_byte(r.get_red(slot)), Rgbw_Tile::percent_to_byte(r.get_green(slot)),
                  Rgbw_Tile::percent_to_byte(r.get_blue(slot)));
}

QColor rgbw_light_colour(const Rgbw_Tile *t)
{
    // Red, green and blue are addresses 1 to 3 on this tile; the sequence tile has them on 2 to 4,
    // so the index cannot be shared between the two.
    return QColor(Rgbw_Tile::percent_to_byte(t->get_addr_value(1)), Rgbw_Tile::percent_to_byte(t->get_addr_value(2)),
                  Rgbw_Tile::percent_to_byte(t->get_addr_value(3)));
}

} // namespace

// ---- colour selection ---------------------------------------------------------

CZT_RGBW_Popup_Sel_Color::CZT_RGBW_Popup_Sel_Color(Rgbw_Tile *tile) : CZT_RGBW_Popup_Colour_Core(tile) {}

Rgbw_Tile *CZT_RGBW_Popup_Sel_Color::tile() const
{
    // Gives null when the owner is not an RGBW tile, which is why the callers test the result
    // before they use it.
    return qobject_cast<Rgbw_Tile *>(owner());
}

bool CZT_RGBW_Popup_Sel_Color::presets_ready() const
{
    const Rgbw_Tile *t = tile();
    return t && t->m_settings.is_received();
}

bool CZT_RGBW_Popup_Sel_Color::loading() const
{
    // Without a connection this is false even if no record has come: the buttons are then painted
    // instead of the notice, but presets_ready still keeps them inert.
    return !presets_ready() && host()->connected();
}

void CZT_RGBW_Popup_Sel_Color::showEvent(QShowEvent *event)
{
    CZT_RGBW_Popup_Colour_Core::showEvent(event);
    Rgbw_Tile *t = tile();
    if (!t)
        return;
    if (!t->m_settings.is_received())
        t->request_settings();
    // The wheels start from what the light shows now, not from a preset, so this does not have to
    // wait for the settings requested above.
    start_from(rgbw_light_colour(t), t->get_addr_value(4));
}

void CZT_RGBW_Popup_Sel_Color::layout_presets()
{
    // Presets 0 to 3 fill row 6, two columns each, starting at columns 0, 2, 4 and 6. Presets 4
    // and 5 take the two ends of row 7, which leaves its columns 2 to 5 free.
    for (int k = 0; k < 4; ++k)
        m_rect_preset[k] = cell_rect_f(6, 2 * k, 1, 2, 10);
    m_rect_preset[4] = cell_rect_f(7, 0, 1, 2, 10);
    m_rect_preset[5] = cell_rect_f(7, 6, 1, 2, 10);
}

QFont CZT_RGBW_Popup_Sel_Color::text_font() const
{
    QFont f = owner_font();
    // Follows the height of a preset button, so layout_presets has to run first: 50 pixels give a
    // 20 pixel font. The lower bound of 1 covers an empty rect, as Qt does not accept a pixel size
    // of 0.
    f.setPixelSize(qMax(1, int(0.4 * m_rect_preset[0].height())));
    return f;
}

int CZT_RGBW_Popup_Sel_Color::preset_at(const QPoint &pt) const
{
    for (int k = 0; k < k_presets; ++k)
        if (m_rect_preset[k].contains(pt))
            return k;
    return -1;
}

void CZT_RGBW_Popup_Sel_Color::paint_presets(QPainter &p, const QFont &font)
{
    Rgbw_Tile *t = tile();
    if (!t)
        return;
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    if (!loading()) {
        for (int k = 0; k < k_presets; ++k) {
            // The button just stored is drawn as marked until release_end clears m_stored_mark,
            // which shows the user that the hold has worked.
            draw_button_f(&p, m_rect_preset[k], bg, fg, fg, QString(), k == m_stored_mark, 2, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(t->shown_colour(rgbw_record_colour(t->m_settings, k), t->m_settings.get_white(k)));
            p.drawEllipse(square_rect(m_rect_preset[k], 10));
        }
        return;
    }
    // While the controller is asked: the notice in place of the presets.
    QRectF area = m_rect_preset[0];
    for (int k = 1; k < k_presets; ++k)
        area = area.united(m_rect_preset[k]);
    QFont f = font;
    f.setPixelSize(qMax(1, int(area.height() / 5)));
    p.setFont(f);
    p.setPen(QPen(t->m_color_popup_text, 1));
    p.drawText(area, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    p.setFont(font);
}

void CZT_RGBW_Popup_Sel_Color::press_preset(const QPoint &pt)
{
    m_hold_count = 0;
    // With -1 here on_tick counts nothing, so a press before the record has arrived can never grow
    // into a store.
    m_pressed_preset = presets_ready() ? preset_at(pt) : -1;
}

void CZT_RGBW_Popup_Sel_Color::store_preset(int preset)
{
    // Called from on_tick while the finger is still down. m_hold_count is left at k_store_ticks on
    // purpose: release_preset reads it and so does not recall the preset that was just stored.
    Rgbw_Tile *t = tile();
    if (!t || preset < 0 || preset >= k_presets || !presets_ready())
        return;
    if (preset == k_off_preset)
        t->m_settings.set_colour(preset, 0, 0, 0, 0, 0);
    else
        t->m_settings.set_colour(preset, Rgbw_Tile::byte_to_percent(m_colour_current.red()),
                                 Rgbw_Tile::byte_to_percent(m_colour_current.green()),
                                 Rgbw_Tile::byte_to_percent(m_colour_current.blue()), m_wheel_white.value,
                                 m_wheel_saturation.value);
    t->write_settings();
    m_stored_mark = preset;
    m_pressed_preset = -1;
    update();
}

void CZT_RGBW_Popup_Sel_Color::recall_preset(int preset)
{
    Rgbw_Tile *t = tile();
    if (!t || preset < 0 || preset >= k_presets || !presets_ready())
        return;
    if (preset == k_off_preset) {
        // The off preset sets its values directly. Computed from the colour, black has lightness 0
        // and would give a saturation of 100 instead of 0.
        m_colour_base = m_colour_current = QColor(0, 0, 0);
        m_wheel_white.value = 0;
        m_wheel_saturation.value = 0;
    } else {
        m_colour_base = m_colour_current = rgbw_record_colour(t->m_settings, preset);
        m_wheel_white.value = t->m_settings.get_white(preset);
        // Derived from the colour, not read from the slot, though store_preset saves a saturation
        // too. Pure red has HSL lightness 0.5 and gives 50.
        m_wheel_saturation.value = Rgbw_Tile::saturation_percent(m_colour_base);
    }
    sync_sliders();
}

void CZT_RGBW_Popup_Sel_Color::release_preset(const QPoint &pt)
{
    // A full count means the hold has already stored. Otherwise the preset under the release point
    // counts, and the -1 of a miss is turned away by recall_preset.
    if (m_hold_count < k_store_ticks)
        recall_preset(preset_at(pt));
}

void CZT_RGBW_Popup_Sel_Color::release_end()
{
    // Has to come after release_preset: with the count already back at 0, the release that ends a
    // store would be taken for a tap.
    m_stored_mark = -1;
    m_pressed_preset = -1;
    m_hold_count = 0;
}

void CZT_RGBW_Popup_Sel_Color::on_tick(int ms)
{
    CZT_RGBW_Popup_Colour_Core::on_tick(ms);
    // Other tick periods are ignored, so 20 counts of 100 ms make the 2 s. The last test stops the
    // count at its limit, so one hold stores once.
    if (ms != 100 || m_pressed_preset < 0 || m_hold_count >= k_store_ticks)
        return;
    if (++m_hold_count == k_store_ticks)
        store_preset(m_pressed_preset);
}

// ---- per-house-state colours --------------------------------------------------

CZT_RGBW_Popup_Einstellen_Hausstatus::CZT_RGBW_Popup_Einstellen_Hausstatus(Rgbw_Tile *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_rgbw_state_grid), m_copy(tile->m_settings)
{
    set_clock_row_visible(true);
    m_brush_on = false; // the assign box
}

Rgbw_Tile *CZT_RGBW_Popup_Einstellen_Hausstatus::rgbw_tile() const
{
    return qobject_cast<Rgbw_Tile *>(owner());
}

QColor CZT_RGBW_Popup_Einstellen_Hausstatus::slot_colour(int slot) const
{
    const Rgbw_Tile *t = rgbw_tile();
    const CTRL_Settings_Hausstatus_RGBW &r = m_copy.view();
    const QColor c = rgbw_record_colour(r, slot);
    return t ? t->shown_colour(c, r.get_white(slot)) : c;
}

void CZT_RGBW_Popup_Einstellen_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column)
{
    // Rows 0 to 2 are the state cells and row 3 the clock cells; anything else would index outside
    // m_mode and m_timer.
    if (column < 0 || column > 3 || row < 0 || row > 3)
        return;
    // The record edited is always the copy's.
    auto &r = static_cast<CTRL_Settings_Hausstatus_RGBW &>(record);
    const int value = m_brush_on ? 1 : 0;
    if (row < 3)
        r.m_mode[row][column] = value;
    else
        r.m_timer[column].m_active = value;
    // Clearing a cell leaves the colour in its slot; it is just no longer drawn, because
    // paint_strip skips cells whose mode or timer is 0.
    if (!m_brush_on)
        return;
    // Row 1, column 2 is slot 6 + 4 + 2 = 12, and clock column 3 is slot 18 + 3 = 21.
    const int slot = row < 3 ? CTRL_Settings_Hausstatus_RGBW::STATE_SLOT + 4 * row + column
                             : CTRL_Settings_Hausstatus_RGBW::TIMER_SLOT + column;
    r.set_colour(slot, Rgbw_Tile::byte_to_percent(m_colour.red()), Rgbw_Tile::byte_to_percent(m_colour.green()),
                 Rgbw_Tile::byte_to_percent(m_colour.blue()), m_white, m_orange);
}

void CZT_RGBW_Popup_Einstellen_Hausstatus::refresh_cells()
{
    const CTRL_Settings_Hausstatus_RGBW &r = m_copy.view();
    const QString dashes = QString::fromUtf8(grid_row().dashes);
    for (int s = 0; s < 3; ++s) {
        for (int c = 0; c < 4; ++c) {
            if (r.m_mode[s][c] != 0) {
                // A cell in use has its texts emptied, because paint_strip shows its state as a
                // coloured dot.
                set_cell_text(s, c, 0, QString(), Qt::black);
                set_cell_text(s, c, 1, QString(), Qt::black);
            } else {
                set_cell_text(s, c, 0, dashes, Qt::black);
            }
        }
    }
    for (int j = 0; j < 4; ++j) {
        const CTRL_Hausstatus_Timer &tm = r.m_timer[j];
        if (tm.m_active != 0) {
            // The minute is padded to two digits and the hour is not: 7 and 5 give 7:05.
            set_cell_text(3, j, 0, QStringLiteral("%1:%2").arg(tm.m_hour).arg(tm.m_minute, 2, 10, QLatin1Char('0')),
                          Qt::black);
        } else {
            set_cell_text(3, j, 0, dashes, Qt::black);
            set_cell_text(3, j, 1, QString(), Qt::black);
        }
    }
}

void CZT_RGBW_Popup_Einstellen_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    const bool portrait = orientation() == 1;
    m_rect_ring = square_rect(portrait ? cell_rect_f(0, 2, 3, 4, 0) : cell_rect_f(1, 2, 4, 4, 0), 0);
    m_rect_brush_text = portrait ? cell_rect_f(2, 3, 1, 4, 0) : cell_rect_f(4, 2, 1, 4, 0);
    m_rect_presets = portrait ? cell_rect_f(3, 0, 3, 8, 30) : cell_rect_f(6, 0, 4, 8, 25);
    const QRectF &a = m_rect_presets;
    const double c = double(float(a.width()) / 3), h = double(float(a.height()) / 2);
    // Three columns by two rows: k = 4 lands in column 1 of the lower row.
    for (int k = 0; k < 6; ++k)
        m_rect_preset[k] = QRectF(a.x() + (k % 3) * c, a.y() + (k / 3) * h, c, h);
}

void CZT_RGBW_Popup_Einstellen_Hausstatus::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
    if (const Rgbw_Tile *t = rgbw_tile()) {
        // Taken afresh at each show, so a preset chosen during an earlier opening does not carry
        // over.
        m_colour = rgbw_light_colour(t);
        m_white = t->get_addr_value(4);
        m_orange = t->get_addr_value(5);
    }
    refresh_cells();
}

bool CZT_RGBW_Popup_Einstellen_Hausstatus::press_strip(const QPoint &pt)
{
    if (CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(pt))
        return true;
    // The presets are painted only while the assign box is on, so they must not react to presses
    // while it is off.
    if (!m_brush_on)
        return false;
    for (int k = 0; k < 6; ++k) {
        if (m_rect_preset[k].contains(pt)) {
            m_colour = rgbw_record_colour(m_copy.view(), k);
            return true;
        }
    }
    return false;
}

void CZT_RGBW_Popup_Einstellen_Hausstatus::paint_strip(QPainter &p)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(p);
    const Rgbw_Tile *t = rgbw_tile();
    if (!t)
        return;
    if (!m_brush_on) {
        paint_brush_off(p, m_rect_brush_text);
    } else {
        Rgbw_Tile::draw_hue_ring(p, m_rect_ring, m_colour);
        p.setPen(QPen(Qt::darkGray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (int k = 0; k < 6; ++k) {
            p.setBrush(slot_colour(k));
            p.drawRect(m_rect_preset[k]);
        }
    }
    // The dots are drawn whether the assign box is on or off, since they show the record and not
    // the brush.
    const CTRL_Settings_Hausstatus_RGBW &r = m_copy.view();
    p.setPen(QPen(t->m_color_popup_text, 1));
    for (int s = 0; s < 3; ++s) {
        for (int c = 0; c < 4; ++c) {
            if (r.m_mode[s][c] == 0)
                continue;
            p.setBrush(slot_colour(CTRL_Settings_Hausstatus_RGBW::STATE_SLOT + 4 * s + c));
            p.drawEllipse(square_rect(get_cell_rect(s, c, 2), 0));
        }
    }
    for (int j = 0; j < 4; ++j) {
        if (r.m_timer[j].m_active == 0)
            continue;
        p.setBrush(slot_colour(CTRL_Settings_Hausstatus_RGBW::TIMER_SLOT + j));
        p.drawEllipse(square_rect(get_cell_rect(3, j, 3), 0));
    }
}

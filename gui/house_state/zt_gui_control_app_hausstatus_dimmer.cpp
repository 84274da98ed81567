/*
 * Draws a light's level as a ring and turns presses into switching, a value popup or a
 * per-house-state popup. Values arrive through on_port_value(), which keeps m_switch and m_level
 * current; paintEvent() and draw_dimmer_ring() show them inside the rectangles that layout_tile()
 * computed. A press on the inner disc starts m_countdown and tick() runs it down: a release before
 * it ends switches the light in on_click(), while its end opens the value popup.
 * apply_properties() has to run before the first useful layout, since the view and the colours
 * come from the parameters.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"

#include "gui/framework/zt_bounded_number.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/framework/zt_gui_border_style.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"

namespace {


// The second number in a row is the slot that apply_properties() later reads by the same number,
// so renumbering a row means changing the read as well. Slots 9 and 10 are absent here because the
// constructor declares them with defaults that depend on the page orientation.
const ZT_Tile_Param_Decl k_dimmer_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Text"), "Licht"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Titelleiste"), "434b51"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Schrift"), "000000"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Ring Grad. Begin"), "fcfadb"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Ring Grad. Ende"), "ede880"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Ring Hintergrund"), "ccd1d5"},
    {7, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Icon aus"), ""},
    {7, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Icon ein"), ""},
    {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Zeit Popup"), "0.5"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Schrift/Linie"), "000000"},
};

// The 14 matches the parameter slot that apply_properties() copies into m_str_link; keep the two
// equal.
const ZT_Hausstatus_Link_Row k_dimmer_link = {
    CZT_Gui_Control_App_Hausstatus_Dimmer::k_logic_type,
    14,
    false,
    true,
    false,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer",
                      "Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus "
                      "Dimmer an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Dimmer",
    false,
    false,
    false,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Dimmer::CZT_Gui_Control_App_Hausstatus_Dimmer(CZT_Gui_Control_Container *container,
                                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // These four indexes are a fixed contract: on_port_value() switches on them, the painting code
    // reads them by number, and copy_block_addresses() fills them from the block's outputs.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Schalten"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Wert"));
    declare_addr_tr(2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Schalten RM"));
    declare_addr_tr(3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Wert RM"));
    declare_params(k_dimmer_params, tile_decl_count(k_dimmer_params));
    // The orientation is both the default view in slot 10 and the reason for a different default
    // border in slot 9, so a new tile fits its page without any setting.
    const int o = page_orientation();
    declare_param(8, 9,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(6, 10,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Dimmer", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Dimmer::link_row() const
{
    return &k_dimmer_link;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    // Outputs are matched to addresses by position, four of them starting at 0, so the order of
    // the block's outputs must stay the order declared in the constructor.
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, 0, 4);
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_caption_text = m_caption;
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_color_ring_a = param_color(5);
    m_color_ring_b = param_color(6);
    m_color_ring_bg = param_color(8);
    m_border = parse_border_style(get_param(9), this);
    m_view = param_int(10);
    m_icon_off = project_image(get_param(11));
    m_icon_on = project_image(get_param(12));
    m_str_link = get_param(14);
    // From a tenth of a second up to an hour.
    m_hold_time = param_in_range(15, double(0.1f), 3600.0);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Has to come after m_view is read, because layout_tile() picks its arrangement by it. A
    // changed view would otherwise keep the old rectangles until the next resize.
    layout_tile(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

// Computes the rectangles for painting and hit testing. View 0 centres the ring in the tile with a
// one pixel margin: 200 x 100 gives m = 100, side = 98 and a ring starting at (51, 1). Other views
// put a caption on the left and the ring on the right.
void CZT_Gui_Control_App_Hausstatus_Dimmer::layout_tile(int w, int h)
{
    double side = 0;
    if (m_view == 0) {
        const int m = qMin(w, h);
        side = m - 2;
        m_rect_ring = QRectF(w / 2 - m / 2 + 1, h / 2 - m / 2 + 1, side, side);
    } else {
        // The width is split into eighths, six for the caption and two for the ring. A tile of 400
        // x 100 gives b = 50, a caption 300 wide, a margin d of 10 and side = 80, so the ring
        // spans x from 310 to 390 and y from 10 to 90.
        const float b = float(w) * 0.125f;
        const int six = int(6 * b);
        m_rect_text = QRect(QPoint(0, 0), QPoint(six - 1, h - 1));
        const double d = qMin(w, h) * 0.1;
        const double a = int(2 * b) - 2 * d;
        const double bh = h - 2 * d;
        side = qMin(a, bh);
        m_rect_ring = QRectF(a / 2 + six + d - side / 2, bh / 2 + d - side / 2, side, side);
    }
    double rw = 0.15f * side;
    // Keeps the band visible on small tiles: 15 % of the side falls below 4 pixels once the side
    // is under about 27.
    if (rw < 4)
        rw = 4;
    m_ring_width = rw;
    m_rect_inner = m_rect_ring.adjusted(rw, rw, -rw, -rw);
}

// The feedback address alone is enough to show a level. Opening the value popup is stricter:
// tick() asks for address 1, since that is where the popup writes.
bool CZT_Gui_Control_App_Hausstatus_Dimmer::has_value_address() const
{
    return !get_addr(1).is_null() || !get_addr(3).is_null();
}

// Works from the stored address values, not from m_switch or m_level.
bool CZT_Gui_Control_App_Hausstatus_Dimmer::is_on() const
{
    for (unsigned i = 0; i < 4; ++i)
        if (get_addr_value(i) > 0)
            return true;
    return false;
}

// Shared with both popups, which pass their own value, rectangle and band width. Without a value
// address the passed value is ignored, and the ring is full or empty depending on addresses 0 and
// 2. The painter is saved and restored, so callers keep their pen, brush and font.
void CZT_Gui_Control_App_Hausstatus_Dimmer::draw_dimmer_ring(QPainter &p, double value, const QRectF &r, double w)
{
    p.save();
    const bool with_value = has_value_address();
    if (!with_value)
        value = (get_addr_value(0) > 0 || get_addr_value(2) > 0) ? 100 : 0;
    p.setPen(QPen(m_color_text, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(m_color_ring_bg);
    p.drawEllipse(r);
    const QRectF inner = r.adjusted(w, w, -w, -w);
    p.setBrush(m_color_fg);
    p.drawEllipse(inner);
    // The gradient starts at twelve o'clock and runs counter-clockwise, while the arc runs
    // clockwise. A short arc therefore shows colours near m_color_ring_b, and m_color_ring_a is
    // reached as the ring closes.
    QConicalGradient g(r.center(), 90);
    g.setColorAt(0, m_color_ring_a);
    g.setColorAt(1, m_color_ring_b);
    p.setPen(QPen(QBrush(g), int(w), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc is drawn within the scale, 0 to 100 %.
    const int span = int(float(zt_in_scale(value, 0.0, 100.0) / 100.0 * -360.0) * 16);
    // Qt counts arc angles in sixteenths of a degree, so 1440 is twelve o'clock and a negative
    // span goes clockwise: 25 % gives -90 degrees, or -1440. The pen is centred on its path, hence
    // the inset of half the band width to fill the band exactly.
    p.drawArc(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), 1440, span);
    if (with_value) {
        QFont f = m_font;
        f.setPixelSize(qMax(1, int(inner.height() * 0.4)));
        p.setFont(f);
        p.setPen(QPen(m_color_text, 1));
        p.drawText(inner, Qt::AlignCenter, QStringLiteral("%1").arg(zt_to_int(value)));
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::paintEvent(QPaintEvent *event)
{
    {
        // This painter lives in its own block so that it has ended before the base handler runs;
        // two painters may not be active on one widget at the same time.
        QPainter p(this);
        begin_tile_paint(p);
        p.setFont(m_font);
        if (m_view == 0) {
            draw_dimmer_ring(p, m_level, m_rect_ring, m_ring_width);
        } else {
            fill_tile_background(p, m_color_bg);
            draw_dimmer_ring(p, m_level, m_rect_ring, m_ring_width);
            draw_view_caption(p, m_caption_text, m_rect_text, m_color_text);
        }
        // A margin of a fifth on either side leaves the icon 60 % of the inner disc: a width of 70
        // gives margins of 14 and an icon 42 wide.
        const double m = 0.2 * m_rect_inner.width();
        const QRectF icon_rect = m_rect_inner.adjusted(m, m, -m, -m);
        QPixmap *icon = nullptr;
        if (has_value_address()) {
            // A level below 0 shows neither icon.
            if (m_level > 0)
                icon = &m_icon_on;
            else if (m_level == 0)
                icon = &m_icon_off;
        } else {
            // Must be the same test as in draw_dimmer_ring(), otherwise icon and ring could
            // contradict each other.
            const bool on = get_addr_value(0) > 0 || get_addr_value(2) > 0;
            icon = on ? &m_icon_on : &m_icon_off;
        }
        if (icon && !icon->isNull())
            draw_pixmap(p, icon_rect, icon, Qt::AlignCenter, true, 0);
        p.setOpacity(1.0);
        if (m_mode == 1 && is_linked())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::mousePressEvent(QMouseEvent *event)
{
    // The base handler goes first so that the short countdown below replaces any hold time set
    // during the press. With a single step left, the next 100 ms tick opens the value popup on a
    // right click.
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
    if (!host()->editor() && event->button() == Qt::RightButton)
        m_countdown = double(0.1f);
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::on_press(QPoint pos)
{
    // Presses outside the inner disc leave the countdown at rest, so on_click() will not switch
    // for them.
    if (m_rect_inner.contains(pos))
        m_countdown = m_hold_time;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::on_press_cancel()
{
    // A cancelled press neither opens the popup nor switches.
    m_countdown = 0;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_Base::tick(ms);
    if (ms != 100 || m_countdown <= 0)
        return;
    // The float constant is slightly more than 0.1, so rounding leaves no tiny rest: a hold time
    // of 0.5 s ends on the fifth tick, not the sixth. At the end m_countdown is 0 even when no
    // popup can open, so releasing after a long hold does not switch.
    m_countdown -= double(0.1f);
    if (m_countdown <= 0) {
        m_countdown = 0;
        if (!get_addr(1).is_null())
            show_value_popup();
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::on_click(QPoint pos)
{
    // In mode 1 a click opens the house-state popup and does not switch, and an unlinked tile does
    // nothing.
    if (m_mode == 1) {
        if (is_linked())
            show_house_state_popup();
    } else if (toggle_scene_mark(pos)) {
        m_countdown = 0;
        return;
    } else if (m_countdown > 0) {
        // A countdown still running means the release came before the hold time was over. Any
        // value other than 0 counts as on, so the toggle goes to 0 from there.
        m_switch = m_switch == 0 ? 1 : 0;
        write_addr_value(0, m_switch);
    }
    m_countdown = 0;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    // Puts a feedback value into the entry of the matching command address. The result is null if
    // that address is unbound or the host has no entry for it.
    auto store_into = [this](const ZT_Addr &a, double x) -> ZT_Addr_Db * {
        if (a.is_null())
            return nullptr;
        ZT_Addr_Db *e = host()->find_addr(a);
        if (e)
            e->set_value(x);
        return e;
    };
    switch (index) {
    case 0:
        // While updates run, a bound feedback address has the say, and the value of the command
        // address is not taken over. Case 1 applies the same rule to the level.
        if (host()->update_running() && !get_addr(2).is_null())
            return;
        m_switch = value;
        break;
    case 1:
        if (host()->update_running() && !get_addr(3).is_null())
            return;
        m_level = zt_entry_value(entry, value);
        break;
    case 2:
        // Keeping address 0 in step makes the next tap start from the real state: after feedback
        // of 1, m_switch is 1 and the tap writes 0.
        store_into(get_addr(0), value);
        m_switch = value;
        break;
    case 3: {
        // The level is read through the entry of address 1, not that of the feedback address, and
        // that entry may be null here.
        ZT_Addr_Db *e = store_into(get_addr(1), value);
        m_level = zt_entry_value(e, value);
        break;
    }
    default:
        break;
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    // apply_properties() made its own copy of the caption, so it has to be refreshed once the base
    // has handled the name.
    m_caption_text = m_caption;
}

QStringList CZT_Gui_Control_App_Hausstatus_Dimmer::used_images()
{
    // Same slots as the two project_image() calls in apply_properties(); an additional icon
    // parameter belongs in both places.
    return QStringList{get_param(11), get_param(12)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Dimmer::property_rows() const
{
    const QString tile = tr("Bedienelement"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{tile, 10, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row hold{popup, 15, ZT_Property_Editor::Spinbox};
    hold.decimals = 1;
    hold.suffix = QStringLiteral(" s");
    // The step equals the resolution of the countdown, which tick() lowers in tenths of a second.
    hold.step = 0.1;
    return {{tile, 0}, {tile, 1}, {tile, 2},  {tile, 3},  {tile, 4},   {tile, 5},   {tile, 6},   {tile, 8},
            {tile, 11}, {tile, 12}, view,     {frame, 9}, hold,        {popup, 16}, {popup, 17}, {popup, 18}};
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::show_value_popup()
{
    // Built on first use and then reused. The QPointer turns null if the popup is deleted
    // elsewhere, in which case the next call builds a new one.
    if (!m_popup_value)
        m_popup_value = new CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert(this);
    m_popup_value->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_Dimmer::show_house_state_popup()
{
    if (!m_popup_house_state) {
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus(this);
        m_popup_house_state->set_clock_row_visible(true);
    }
    m_popup_house_state->show_popup(true, 0.95f, true);
}

/*
 * Shows a blind's height and slat position on a tile and lets the user move the blind, recall or
 * store presets and fill a grid of house states and timers. Values arrive by address index: the
 * tile keeps indexes 2 to 5 in its height and slat fields and paints from them. A tap opens the
 * value popup, or in mode 1 on a linked tile the grid popup; both write to the addresses through
 * the tile. The value popup holds its own set values, so a drag can differ from the feedback.
 * Presets live in the tile's settings record and need it received first. Positions are percent,
 * drawn as a bar growing from the top.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"

#include "gui/house_state/zt_blind_symbols.h"

#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "settings_records/ctrl_settings_base.h"

namespace {


// The second number is the id by which apply_properties and property_rows name a parameter, so
// renumbering a row here means changing both. Ids 9 and 10 are not in the table because their
// defaults depend on the page orientation; the constructor declares them.
const ZT_Tile_Param_Decl k_rollo_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Text"), "Jalousie"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Vordergrund"), "979a9c"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Schrift"), "000000"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Fortschritt Hintergrund"), "80b3e6"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Fortschritt Vordergrund"), "000000"},
    {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Zeit Popup"), "1.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Schrift/Linie"), "000000"},
};

// The position in this list is the address index used throughout: 0 takes the run commands, 1 stop
// and step, 2 and 3 the height and slat to set, 4 and 5 their feedback. Reordering the list would
// send commands to the wrong address, as the indexes are written out as plain numbers elsewhere.
const char *const k_rollo_addr[] = {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Langzeit"),
                                    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Kurzzeit"),
                                    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Höhe Wert"),
                                    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Lamelle Wert"),
                                    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Höhe Wert RM"),
                                    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Lamelle Wert RM")};

// The 14 is the id of the parameter that apply_properties reads into m_str_link.
const ZT_Hausstatus_Link_Row k_rollo_link = {
    CZT_Gui_Control_App_Hausstatus_Rollo::k_logic_type,
    14,
    false, // key: the GUID
    true,
    true,
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_Rollo",
        "Keine Logiken von Typ Hausstatus Rollo vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus Rollo "
        "an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Rollo",
    false,
    false,
    true, // unlinked, the settings request goes out with an empty text
};

// Turns percent into a share of the bar and clamps it, so a value outside the range cannot paint
// past the frame: 25 gives 0.25, -5 gives 0 and 130 gives 1.
double rollo_fraction(double p)
{
    return p < 0 ? 0.0 : p > 100 ? 1.0 : p / 100.0;
}

QPen rollo_pen(const QColor &c, double w)
{
    return QPen(QBrush(c), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Declares the six addresses, then the fixed parameter table, then the two parameters whose
// defaults follow the page orientation.
CZT_Gui_Control_App_Hausstatus_Rollo::CZT_Gui_Control_App_Hausstatus_Rollo(CZT_Gui_Control_Container *container,
                                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    zt_init_house_state_resources();
    for (unsigned i = 0; i < 6; ++i)
        declare_addr_tr(i, k_rollo_addr[i]);
    declare_params(k_rollo_params, tile_decl_count(k_rollo_params));
    // A tile without a container has no page to ask and takes the defaults of orientation 0.
    const int o = container ? container->m_page.m_page_orientation : 0;
    declare_param(8, 9, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    // The orientation number itself becomes the default view: 0 gives the bar over the whole tile,
    // 1 gives caption and bar side by side.
    declare_param(3, 10,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Rollo", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Rollo::link_row() const
{
    return &k_rollo_link;
}

void CZT_Gui_Control_App_Hausstatus_Rollo::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, 0, 6);
}

// The base runs first because m_text is taken from its m_caption. The view must be read before
// layout_tile, which branches on it, and the link text is stored before link_logic is called.
void CZT_Gui_Control_App_Hausstatus_Rollo::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_text = m_caption;
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_color_progress_bg = param_color(5);
    m_color_progress_fg = param_color(6);
    m_border = parse_border_style(get_param(9), this);
    m_view = param_int(10);
    m_str_link = get_param(14);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_tile(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_Rollo::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

// View 0 gives the bar the whole tile less a one pixel edge. Otherwise the caption takes six
// eighths of the width and the bar is a centred square in the rest. For 480 by 80: a is 360, b is
// 120, the margin is 9, the free space is 102 by 62, so the square has side 62 and starts at 389,
// 9.
void CZT_Gui_Control_App_Hausstatus_Rollo::layout_tile(int w, int h)
{
    if (m_view == 0) {
        m_rect_text = QRect(0, 0, w, h);
        m_rect_bar = QRect(1, 1, w - 2, h - 2);
        return;
    }
    const float q = 0.125f * float(w);
    const int a = int(6 * q), b = int(2 * q);
    m_rect_text = QRect(0, 0, a, h);
    const int m = int(0.08f * float(b));
    const int fw = b - 2 * m, fh = h - 2 * m, s = qMin(fw, fh);
    const int cx = a + m + fw / 2, cy = m + fh / 2;
    m_rect_bar = QRect(int(cx - 0.5 * s), int(cy - 0.5 * s), s, s);
}

// The bar and the number in the band can show different values. The bar follows the feedback only
// if use_feedback is set and address 4 is bound; the number shows the feedback whenever address 4
// is bound. The value popup relies on this: its bar is the position being set while the number
// tells where the blind is.
void CZT_Gui_Control_App_Hausstatus_Rollo::draw_height_bar(QPainter &p, double height, double feedback, const QRect &r,
                                                           bool band, bool use_feedback)
{
    p.save();
    // The band takes the top fifth of the rectangle. With a height of 200 it is 40 high and the
    // bar 160. The popup's layout_frame splits its touch areas by the same fifth, so both must
    // change together.
    const float t = band ? 0.2f * float(r.height()) : 0.0f;
    const QRect bar(r.x(), int(r.y() + t), r.width(), int(r.height() - t));
    const bool fb_bound = !get_addr(4).is_null();
    const double shown = (use_feedback && fb_bound) ? feedback : height;
    p.setPen(rollo_pen(m_color_progress_fg, 2));
    p.setBrush(m_color_progress_bg);
    p.drawRect(bar);
    p.setBrush(m_color_progress_fg);
    // Filled from the top downwards, as a blind closes: 25 percent of a bar 160 high paints the
    // upper 40 pixels.
    p.drawRect(QRect(bar.x(), bar.y(), bar.width(), int(rollo_fraction(shown) * bar.height())));
    if (band) {
        QFont f = m_font;
        f.setPixelSize(qMax(1, int(0.8f * t)));
        p.setFont(f);
        p.setPen(QPen(m_color_text, 1));
        p.setBrush(Qt::NoBrush);
        p.drawText(QRectF(r.x(), r.y(), r.width(), t), Qt::AlignCenter,
                   QStringLiteral("%1").arg(int(fb_bound ? feedback : height)));
    }
    p.restore();
}

// Height goes into the left half and slats into the right, each with its own feedback rule:
// address 4 decides for the height and address 5 for the slats, so one may show feedback while the
// other shows the set value. The band numbers again prefer feedback regardless of use_feedback.
void CZT_Gui_Control_App_Hausstatus_Rollo::draw_height_slat_bars(QPainter &p, double height, double height_fb,
                                                                 double slat, double slat_fb, const QRect &r,
                                                                 bool band, bool use_feedback)
{
    p.save();
    const float t = band ? 0.2f * float(r.height()) : 0.0f;
    const float half = 0.5f * float(r.width());
    const QRectF left(r.x(), r.y() + t, half, r.height() - t);
    const QRectF right(r.x() + half, r.y() + t, r.width() - half, r.height() - t);
    p.setPen(rollo_pen(m_color_progress_fg, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(r.x(), int(r.y() + t), r.width(), int(r.height() - t)));
    p.setBrush(m_color_bg);
    p.drawRect(right);
    const bool slat_fb_bound = !get_addr(5).is_null();
    draw_slats(p, right, (use_feedback && slat_fb_bound) ? slat_fb : slat);
    const bool fb_bound = !get_addr(4).is_null();
    const double shown = (use_feedback && fb_bound) ? height_fb : height;
    p.setPen(rollo_pen(m_color_progress_fg, 2));
    p.setBrush(m_color_progress_bg);
    p.drawRect(left);
    p.setBrush(m_color_progress_fg);
    p.drawRect(QRectF(left.x(), left.y(), left.width(), int(rollo_fraction(shown) * left.height())));
    if (band) {
        QFont f = m_font;
        f.setPixelSize(qMax(1, int(0.8f * t)));
        p.setFont(f);
        p.setPen(QPen(m_color_text, 1));
        p.setBrush(Qt::NoBrush);
        p.drawText(QRectF(r.x(), r.y(), half, t), Qt::AlignCenter,
                   QStringLiteral("%1").arg(int(fb_bound ? height_fb : height)));
        p.drawText(QRectF(r.x() + half, r.y(), r.width() - half, t), Qt::AlignCenter,
                   QStringLiteral("%1").arg(int(slat_fb_bound ? slat_fb : slat)));
    }
    p.restore();
}

// Draws four slats seen from the side, turning around a grey centre line at each fifth of the
// height. The margin and the pen width are kept at one pixel or more so that small tiles still
// show lines.
void CZT_Gui_Control_App_Hausstatus_Rollo::draw_slats(QPainter &p, const QRectF &r, double slat)
{
    p.save();
    const float m = qMax(1.0f, qMax(0.1f * float(r.height()), 0.1f * float(r.width())));
    const double x = r.x() + m, y = r.y() + m, w = r.width() - 2 * m, h = r.height() - 2 * m;
    const float pw = qMax(1.0f, qMin(0.08f * float(w), 0.08f * float(h)));
    p.setPen(QPen(QBrush(Qt::gray), pw, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPoint(int(x + 0.5 * w), int(y)), QPoint(int(x + 0.5 * w), int(y + h)));
    p.setPen(QPen(QBrush(Qt::black), pw, Qt::SolidLine, Qt::RoundCap));
    // Maps 0 to 100 percent onto 0 to 90 degrees but stops at 80: 50 gives 45 degrees, 100 would
    // give 90 and is drawn at 80. At 90 the slats would all lie on the centre line and could not
    // be told apart.
    const double angle = qMin(80.0, 0.9 * slat);
    const float d = float(h) / 5;
    for (int k = 1; k <= 4; ++k) {
        // Saved and restored for each slat, since translate and rotate add to the current
        // transform and the next slat would otherwise start from the turned position of the last.
        p.save();
        p.translate(x + 0.5 * w, y + k * d);
        p.rotate(angle);
        p.drawLine(QPoint(-int(0.5 * w), 0), QPoint(int(0.5 * w), 0));
        p.restore();
    }
    p.restore();
}

// The inner block ends the painter before the base paintEvent runs, because Qt allows only one
// active painter on a widget. Any view other than 0 and 1 paints neither bar nor caption, just the
// gear and the frame.
void CZT_Gui_Control_App_Hausstatus_Rollo::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 0 || m_view == 1) {
            if (m_view == 1)
                fill_tile_background(p, m_color_bg);
            if (has_slat())
                draw_height_slat_bars(p, m_height, m_height_fb, m_slat, m_slat_fb, m_rect_bar, false, true);
            else
                draw_height_bar(p, m_height, m_height_fb, m_rect_bar, false, true);
            if (m_view == 1)
                draw_view_caption(p, m_text, m_rect_text, m_color_text);
        }
        if (m_mode == 1 && is_linked())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

// In mode 2 a tap that toggles no scene mark goes on to the bar test below. In mode 1 the tap ends
// here even when the tile is not linked, so the value popup does not open in that mode.
void CZT_Gui_Control_App_Hausstatus_Rollo::on_click(QPoint pos)
{
    if (m_mode == 2 && toggle_scene_mark(pos))
        return;
    if (m_mode == 1) {
        if (is_linked())
            open_state_popup();
        return;
    }
    if (m_rect_bar.contains(pos))
        open_value_popup();
}

// The popup is created at the first use and then kept. Its constructor values are therefore stale
// on later openings, which is why showEvent takes them from the tile again.
void CZT_Gui_Control_App_Hausstatus_Rollo::open_value_popup()
{
    if (!m_popup_value)
        m_popup_value = new CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert(this);
    m_popup_value->show_popup(true, 0.95f, true);
}

// Created once and reused like the value popup; the clock row is switched on only at creation.
void CZT_Gui_Control_App_Hausstatus_Rollo::open_state_popup()
{
    if (!m_popup_house_state) {
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus(this);
        m_popup_house_state->set_clock_row_visible(true);
    }
    m_popup_house_state->show_popup(true, 0.95f, true);
}

// Indexes 0 and 1 carry commands, not positions, so nothing is stored for them. The values are
// kept as received, without clamping; the code that draws or stores them limits them.
void CZT_Gui_Control_App_Hausstatus_Rollo::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    switch (index) {
    case 2: m_height = value; break;
    case 3: m_slat = value; break;
    case 4: m_height_fb = value; break;
    case 5: m_slat_fb = value; break;
    default: break;
    }
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
}

// The base may change m_caption, and the tile paints m_text, so the copy has to be renewed here.
void CZT_Gui_Control_App_Hausstatus_Rollo::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    m_text = m_caption;
    update();
}

// The numbers are parameter ids from the constructor. The two view items stand in the order of the
// view numbers 0 and 1 that layout_tile and paintEvent test, so they must not be swapped.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Rollo::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 10, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    return {{look, 0}, {look, 1}, {look, 2}, {look, 4}, {look, 5}, {look, 6}, view,
            {frame, 9}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- icons ----------------------------------------------------------------------

void draw_icon_up_end(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r)
{
    draw_blind_symbol_up(p, r, tile->m_color_fg);
}

void draw_icon_down_end(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r)
{
    draw_blind_symbol_down(p, r, tile->m_color_fg);
}

void draw_icon_stop(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r)
{
    draw_blind_symbol_stop(p, r, tile->m_color_fg);
}

void draw_icon_step(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QPen(tile->m_color_fg, 1));
    p.setBrush(Qt::lightGray);
    p.drawRect(r);
    // The lower limit of four pixels also keeps the loop below going forward: with a rectangle of
    // height 0 the step would be 0 and the loop would never end. A height of 50 gives a step of 10
    // and six lines.
    const float d = qMax(4.0f, float(r.height()) / 5);
    for (double y = r.y(); y <= r.bottom(); y += d)
        p.drawLine(QPointF(r.x(), y), QPointF(r.right(), y));
    p.restore();
}

// Does not clamp the height, so callers must pass 0 to 100; the value popup bounds the record's
// presets before calling.
void draw_preset_bar(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r, double height)
{
    p.save();
    p.setPen(QPen(tile->m_color_fg, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setBrush(Qt::lightGray);
    p.drawRect(QRectF(r.x(), r.y(), r.width(), height / 100 * r.height()));
    p.restore();
}

// Draws the slats over the height bar in the same icon, inset by a tenth of the longer side but by
// two pixels or more.
void draw_preset_bar_slats(CZT_Gui_Control_App_Hausstatus_Rollo *tile, QPainter &p, const QRectF &r, double height,
                           double slat)
{
    p.save();
    draw_preset_bar(tile, p, r, height);
    const float g = qMax(2.0f, qMax(0.1f * float(r.height()), 0.1f * float(r.width())));
    tile->draw_slats(p, r.adjusted(g, g, -g, -g), slat);
    p.restore();
}

// Takes the largest square centred in r and cuts the share f of its side off each edge, so the
// side shrinks by twice that. For 100 by 60 and f of 0.2: the square is 60, 12 go on each edge,
// and a square of 36 remains at offset 32, 12.
QRect centred_square(const QRect &r, float f)
{
    const int d = qMin(r.width(), r.height());
    const int shrink = int(f * d);
    const QRect sq(r.x() + (r.width() - d) / 2, r.y() + (r.height() - d) / 2, d, d);
    return sq.adjusted(shrink, shrink, -shrink, -shrink);
}

// ---- value popup -----------------------------------------------------------------

namespace {
// Height and slat share one keypad. The tag handed over when it opens comes back with the result
// and tells slot_keyboard_ok which of the two was entered.
const char k_rollo_height_tag[] = "hoehe";
const char k_rollo_slat_tag[] = "lamelle";
} // namespace

CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert(
    CZT_Gui_Control_App_Hausstatus_Rollo *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    m_set_height = tile->m_height;
    m_height_fb = tile->m_height_fb;
    m_set_slat = tile->m_slat;
    m_slat_fb = tile->m_slat_fb;
}

CZT_Gui_Control_App_Hausstatus_Rollo *CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Rollo *>(owner());
}

// Three rows hold the bars, the fourth the presets and the fifth the move buttons. The bar square
// is divided exactly as the tile's drawing functions divide it, with the band on top and the slats
// in the right half, so that touches land on what is painted.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 5, 10);
    m_rect_bars = centred_square(cell_rect(0, 0, 3, 4, -1), 0);
    const int x = m_rect_bars.x(), y = m_rect_bars.y(), w = m_rect_bars.width(), h = m_rect_bars.height();
    const float t = 0.2f * float(h);
    const float half = 0.5f * float(w);
    CZT_Gui_Control_App_Hausstatus_Rollo *ti = tile();
    if (ti && ti->has_slat()) {
        m_rect_height_band = QRectF(x, y, int(half), int(t));
        m_rect_slat_band = QRectF(int(x + half), y, int(w - half), int(t));
        m_rect_height_area = QRectF(x, int(y + t), int(half), int(h - t));
        m_rect_slat_area = QRectF(int(x + half), int(y + t), int(w - half), int(h - t));
    } else {
        m_rect_height_band = QRectF(x, y, w, int(t));
        m_rect_height_area = QRectF(x, int(y + t), w, int(h - t));
        // Empty rectangles contain no point, so the mouse handlers need no separate test for a
        // blind without slats.
        m_rect_slat_band = m_rect_slat_area = QRectF();
    }
    for (int i = 0; i < 4; ++i) {
        m_rect_preset[i] = cell_rect(3, i, 1, 1, -1);
        m_rect_preset_icon[i] = centred_square(m_rect_preset[i], 0.15f);
        m_rect_button[i] = cell_rect(4, i, 1, 1, -1);
        m_rect_button_icon[i] = centred_square(m_rect_button[i], 0.2f);
    }
}

// A preset's border tells its state: 10 wide when it has just been stored, 4 while pressed, 1
// otherwise. The presets come straight from the tile's record and are bounded to 0 to 100 because
// the drawing functions do not clamp all of them.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    const CTRL_Settings_Hausstatus_Rollo &rec = t->m_settings;
    for (int i = 0; i < 4; ++i) {
        const int pen = i == m_highlight ? 10 : (pressing() && m_rect_preset[i].contains(m_point_press)) ? 4 : 1;
        p.setPen(QPen(t->m_color_fg, pen));
        p.setBrush(t->m_color_bg);
        p.drawRoundedRect(m_rect_preset[i], 10, 10);
        if (t->has_slat())
            draw_preset_bar_slats(t, p, m_rect_preset_icon[i], qBound(0, rec.m_preset_height[i], 100),
                                  qBound(0, rec.m_preset_slat[i], 100));
        else
            draw_preset_bar(t, p, m_rect_preset_icon[i], qBound(0, rec.m_preset_height[i], 100));
    }
    const QColor inverse(255 - t->m_color_bg.red(), 255 - t->m_color_bg.green(), 255 - t->m_color_bg.blue());
    for (int c = 0; c < 4; ++c) {
        p.setPen(QPen(t->m_color_fg, 1));
        p.setBrush(pressing() && m_rect_button[c].contains(m_point_press) ? inverse : t->m_color_bg);
        p.drawRoundedRect(m_rect_button[c], 10, 10);
    }
    p.setBrush(t->m_color_bg);
    draw_icon_up_end(t, p, m_rect_button_icon[0]);
    draw_icon_stop(t, p, m_rect_button_icon[1]);
    draw_icon_step(t, p, m_rect_button_icon[2]);
    draw_icon_down_end(t, p, m_rect_button_icon[3]);
    // The last argument turns feedback off for the bars, so they follow the finger during a drag,
    // while the band still prints the feedback where its address is bound.
    if (t->has_slat())
        t->draw_height_slat_bars(p, m_set_height, m_height_fb, m_set_slat, m_slat_fb, m_rect_bars, true, false);
    else
        t->draw_height_bar(p, m_set_height, m_height_fb, m_rect_bars, true, false);
}

// Takes the current values at each opening. With a bound feedback address the set value starts at
// the reported position instead of the last one sent, so a drag begins where the blind is. The
// record is requested if it has not arrived, as the presets depend on it.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (!t)
        return;
    m_set_height = t->m_height;
    m_height_fb = t->m_height_fb;
    m_set_slat = t->m_slat;
    m_slat_fb = t->m_slat_fb;
    if (!t->get_addr(4).is_null())
        m_set_height = m_height_fb;
    if (!t->get_addr(5).is_null())
        m_set_slat = m_slat_fb;
    if (!t->m_settings.is_received())
        t->request_settings();
}

// Turns a vertical widget position into percent, 0 at the top edge and 100 at the bottom: with top
// 100 and height 200, y 150 gives 25. Positions outside give the end values, so a drag may leave
// the area. An area of height 0 is caught by the two tests and never reaches the division.
double CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::height_at(int y) const
{
    const double top = m_rect_height_area.top(), h = m_rect_height_area.height();
    if (y - top <= 0)
        return 0;
    if (y - top >= h)
        return 100;
    return (y - top) / (0.01 * h);
}

int CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::preset_at(const QPoint &p) const
{
    for (int i = 0; i < 4; ++i)
        if (m_rect_preset[i].contains(p))
            return i;
    return -1;
}

// A press on a band opens the keypad, and a press on a preset starts the countdown that stores it
// if held. The other actions wait for the release. The visibility test comes after the base call
// because the base handler can have hidden the popup.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (!t || !isVisible())
        return;
    m_point_press = m_point_drag = event->localPos().toPoint();
    const bool height_band = m_rect_height_band.contains(m_point_press);
    const bool slat_band = m_rect_slat_band.contains(m_point_press);
    if (height_band || slat_band) {
        // The keypad is connected only when it is created; connecting at each press would run
        // slot_keyboard_ok several times for one entry.
        if (!m_keyboard) {
            m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
            connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                    &CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::slot_keyboard_ok);
        }
        m_keyboard->open_entry(QString::fromLatin1(height_band ? k_rollo_height_tag : k_rollo_slat_tag),
                               QStringLiteral("%1").arg(int(height_band ? m_set_height : m_set_slat)), 0, 100,
                               QStringLiteral(" %"));
    }
    if (preset_at(m_point_press) >= 0)
        m_store_countdown = k_store_ticks;
    update();
}

// The area where the press began decides what the drag changes, so the finger may wander off it.
// Moving only updates the popup; the value is written on release, which spares the bus a telegram
// for each mouse move.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!tile() || !pressing())
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_height_area.contains(m_point_press)) {
        m_edited = true;
        m_set_height = height_at(pt.y());
    } else if (m_rect_slat_area.contains(m_point_press)) {
        m_edited = true;
        // The slat moves in steps of 10, one for each stretch of more than a twelfth of the area's
        // height. In an area 240 high, 21 pixels down add 10 and the next step is measured from
        // there. A purely horizontal move changes nothing and keeps the reference point.
        if ((pt - m_point_drag).manhattanLength() > m_rect_slat_area.height() / 12) {
            if (pt.y() < m_point_drag.y()) {
                m_set_slat -= 10;
                m_point_drag = pt;
            } else if (pt.y() > m_point_drag.y()) {
                m_set_slat += 10;
                m_point_drag = pt;
            }
        }
        m_set_slat = qBound(0.0, m_set_slat, 100.0);
    }
    update();
}

// Bar drags are judged by where the press began, buttons and presets by where it ended. Button 0
// and 3 write 0 and 1 to address 0 for the two end positions; button 1 and 2 write 0 and 1 to
// address 1 for stop and step. The press state is cleared at the end whichever branch ran.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (t && pressing()) {
        const QPoint q = event->localPos().toPoint();
        const int preset = preset_at(q);
        if (m_rect_height_area.contains(m_point_press)) {
            m_edited = true;
            m_set_height = height_at(q.y());
            t->write_addr_value(2, m_set_height);
        } else if (m_rect_slat_area.contains(m_point_press)) {
            m_edited = true;
            t->write_addr_value(3, m_set_slat);
        } else if (m_rect_button[0].contains(q)) {
            t->write_addr_value(0, 0);
        } else if (m_rect_button[3].contains(q)) {
            t->write_addr_value(0, 1);
        } else if (m_rect_button[1].contains(q)) {
            t->write_addr_value(1, 0);
        } else if (m_rect_button[2].contains(q)) {
            t->write_addr_value(1, 1);
        } else if (preset >= 0 && !m_store_fired) {
            // Presets act only once the block's presets are known.
            if (!t->m_settings.is_received()) {
                show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
            } else {
                m_edited = true;
                // Presets from the controller are positions within 0..100.
                m_set_slat = qBound(0, t->m_settings.m_preset_slat[preset], 100);
                m_set_height = qBound(0, t->m_settings.m_preset_height[preset], 100);
                t->write_addr_value(2, m_set_height);
                // The height goes out at once and the slat follows from on_tick after
                // k_slat_delay_ticks ticks, which keeps the two writes apart. What is sent then is
                // m_set_slat at that moment, so a slat change made in between is included.
                m_slat_countdown = k_slat_delay_ticks;
            }
        }
    }
    m_point_press = QPoint();
    m_store_countdown = 0;
    m_store_fired = false;
    m_highlight = -1;
    update();
}

// Drops the press without acting on it. Clearing the countdown matters: otherwise a preset could
// still be stored after the press was gone. A pending slat write is left to run.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::end_press()
{
    m_point_press = QPoint();
    m_store_countdown = 0;
    m_store_fired = false;
}

// Runs three independent countdowns, all in ticks of 100 ms; ticks of another length are ignored
// so the counts keep their meaning. They send the delayed slat value, store a held preset, and
// repaint after feedback.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_tick(ms);
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (ms != 100 || !t)
        return;
    if (m_slat_countdown > 0 && --m_slat_countdown == 0)
        t->write_addr_value(3, m_set_slat);
    if (m_store_countdown > 0 && --m_store_countdown == 0) {
        // Uses the point where the press began, since m_point_press does not follow the finger.
        // Releasing earlier sets the countdown to 0, so only a held press gets here.
        const int i = preset_at(m_point_press);
        if (i >= 0) {
            if (!t->m_settings.is_received()) {
                // Refused: the release recalls nothing either.
                m_store_fired = true;
                show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
            } else {
                // The set values, not the feedback, become the preset, as whole numbers within 0
                // to 100, and the record is then sent through write_settings. The highlight lasts
                // until the release.
                t->m_settings.m_preset_height[i] = zt_to_int(m_set_height, 0, 100);
                t->m_settings.m_preset_slat[i] = zt_to_int(m_set_slat, 0, 100);
                m_highlight = i;
                t->write_settings();
            }
            update();
        }
    }
    // Each feedback value restarts this count at 30, so the repaint comes once three seconds have
    // passed without a new one. While a press lasts the count stands still.
    if (!pressing() && m_fb_countdown > 0 && --m_fb_countdown == 0 && t->host()->connected())
        update();
}

// The entry is read as a whole number with 100 as its limit and written at once to address 2 or 3,
// depending on the tag.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = tile();
    if (!t || !m_keyboard)
        return;
    const int v = ZT_Keypad_Reader::unsigned_whole(m_keyboard->m_str_input, 100);
    if (m_keyboard->m_str_tag == QLatin1String(k_rollo_height_tag)) {
        m_set_height = v;
        t->write_addr_value(2, v);
    } else if (m_keyboard->m_str_tag == QLatin1String(k_rollo_slat_tag)) {
        m_set_slat = v;
        t->write_addr_value(3, v);
    }
    update();
}

// New set values from outside are ignored during a press and after the user has changed something
// here, so they cannot pull a bar away from the user's choice. Feedback is kept in any case, as it
// has its own fields.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_port_value(entry, index, value);
    if (index == 2 && !pressing() && !m_edited)
        m_set_height = value;
    else if (index == 3 && !pressing() && !m_edited)
        m_set_slat = value;
    else if (index == 4) {
        m_height_fb = value;
        m_fb_countdown = 30;
    } else if (index == 5) {
        m_slat_fb = value;
        m_fb_countdown = 30;
    }
}

// The preset icons are painted from the tile's record, so arriving block settings change the
// picture.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings && isVisible())
        update();
}

// ---- per-state popup -------------------------------------------------------------

namespace {

const ZT_Hausstatus_Grid_Row k_rollo_grid = {
    "--------", // dashes
    1u << 0,    // sub-cell 0 only
    false,      // state cells act at the tap
    ~1u,        // every timer mode but 0 shows the time
    false,      // no brush text
    true,       // an OK that sent nothing says why
    true,
};

// Cells of the panel beside the grid: row, column, rows, columns, margin.
struct Rollo_Strip_Cell {
    float row, column, rows, columns, margin;
};
// The first four parts name areas that lie over each other. Rollo_Button0 is the first of four
// consecutive entries, 4 to 7, which layout_frame reaches by adding 0 to 3; a new part must not be
// put between them.
enum Rollo_Strip_Part { Rollo_Bars, Rollo_Height_Keys, Rollo_Slat_Keys, Rollo_Dashes, Rollo_Button0, Rollo_Parts = 8 };
// [0] portrait, [1] landscape.
const Rollo_Strip_Cell k_rollo_strip[2][Rollo_Parts] = {
    {{0, 2, 3, 4, 0}, {0, 2, 3, 2, 0}, {0, 4, 3, 2, 0}, {2, 2, 1, 4, 0},
     {3, 0, 2, 2, 40}, {3, 2, 2, 2, 40}, {3, 4, 2, 2, 40}, {3, 6, 2, 2, 40}},
    {{2, 2, 4, 4, 0}, {2, 2, 4, 2, 0}, {2, 4, 4, 2, 0}, {4, 2, 1, 4, 0},
     {6, 0, 2, 2, 30}, {6, 2, 2, 2, 30}, {6, 4, 2, 2, 30}, {6, 6, 2, 2, 30}},
};

// The move buttons: address link and value written on the press.
struct Rollo_Move {
    unsigned link;
    int value;
};
// Same order as m_rect_button and the icon table in paint_strip: up, stop, step, down. A row moved
// here alone would put a command under the wrong icon.
const Rollo_Move k_rollo_moves[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A position of the blind as the record keeps it: whole percent.
int rollo_percent(double v)
{
    // Bounds first and then cuts off the fraction, so 49.9 is kept as 49 and 130 as 100.
    return int(qBound(0.0, v, 100.0));
}

} // namespace

// Tags for the keypad shared by height and slat; slot_keyboard_ok_value compares against them to
// find the value entered.
const char CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::k_key_height[] = "m_rc_left_status_wheel_hoehe";
const char CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::k_key_slat[] = "m_rc_left_status_wheel_lamelle";

CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Rollo *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_rollo_grid), m_copy(tile->m_settings)
{
}

CZT_Gui_Control_App_Hausstatus_Rollo *CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::rollo() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Rollo *>(owner());
}

// Hands on null when the copy gives out no record to edit, so callers must test the result.
int *CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::edit_change_only()
{
    CTRL_Settings_Hausstatus_Rollo *rec = m_copy.edit();
    return rec ? &rec->m_only_on_change : nullptr;
}

// Puts the tile's current height and slat into one cell; rows 0 to 2 are house states and row 3
// holds the timers. The record must be this tile type's own, because the cast is not checked. With
// the brush off only the active flag is cleared and the stored positions stay, so they are not
// lost to a later reader of the record.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record, int row,
                                                                       int column)
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = rollo();
    if (!t || column < 0 || column > 3 || row < 0 || row > 3)
        return;
    auto &rec = static_cast<CTRL_Settings_Hausstatus_Rollo &>(record);
    const int height = rollo_percent(t->m_height), slat = rollo_percent(t->m_slat);
    if (row < 3) {
        rec.m_mode[row][column] = m_brush_on ? 1 : 0;
        if (m_brush_on) {
            rec.m_state_height[row][column] = height;
            rec.m_state_slat[row][column] = slat;
        }
    } else {
        rec.m_timer[column].m_active = m_brush_on ? 1 : 0;
        if (m_brush_on) {
            rec.m_timer_height[column] = height;
            rec.m_timer_slat[column] = slat;
        }
    }
}

// Builds the cell texts from the shown record. A state cell has its height, such as 40%, or dashes
// when inactive. A timer uses two sub-cells, time and height; the second must be emptied when the
// timer is off or the old height would remain. The hour is not padded but the minute is, giving
// 7:05. Slat values are not printed.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::refresh_cells()
{
    const CTRL_Settings_Hausstatus_Rollo &rec = shown();
    const QString dashes = QString::fromUtf8(grid_row().dashes);
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p)
            set_cell_text(s, p, 0, rec.m_mode[s][p] ? QStringLiteral("%1%").arg(rec.m_state_height[s][p]) : dashes,
                          Qt::black);
    for (int t = 0; t < 4; ++t) {
        const CTRL_Hausstatus_Timer &tm = rec.m_timer[t];
        if (tm.m_active == 0) {
            set_cell_text(3, t, 0, dashes, Qt::black);
            set_cell_text(3, t, 1, QString(), Qt::black);
            continue;
        }
        set_cell_text(3, t, 0, QStringLiteral("%1:%2").arg(tm.m_hour).arg(tm.m_minute, 2, 10, QLatin1Char('0')),
                      Qt::black);
        set_cell_text(3, t, 1, QStringLiteral("%1").arg(rec.m_timer_height[t]), Qt::black);
    }
}

// The key areas are the left and right halves of the cells that hold the bars, so a tap on a bar
// opens its keypad. The dashes lie in the same place, which works because paint_strip draws either
// the dashes or the bars.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    const Rollo_Strip_Cell *cells = k_rollo_strip[orientation() == 1 ? 0 : 1];
    auto place = [&](int part) {
        const Rollo_Strip_Cell &c = cells[part];
        return cell_rect_f(int(c.row), int(c.column), c.rows, c.columns, c.margin);
    };
    m_rect_bars = square_rect(place(Rollo_Bars), 0);
    m_rect_height_keys = place(Rollo_Height_Keys);
    m_rect_slat_keys = place(Rollo_Slat_Keys);
    m_rect_dashes = place(Rollo_Dashes);
    for (int i = 0; i < 4; ++i)
        m_rect_button[i] = square_rect(place(Rollo_Button0 + i), 0);
}

// With the brush off only the dashes follow the base painting. Otherwise the bars show the tile's
// current set values, which are those apply_brush stores, and not the feedback.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::paint_strip(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = rollo();
    if (!t)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(p);
    if (!m_brush_on) {
        paint_brush_off(p, m_rect_dashes);
        return;
    }
    const QRect bars = m_rect_bars.toRect();
    if (t->has_slat())
        t->draw_height_slat_bars(p, t->m_height, t->m_height_fb, t->m_slat, t->m_slat_fb, bars, true, false);
    else
        t->draw_height_bar(p, t->m_height, t->m_height_fb, bars, true, false);
    using Icon = void (*)(CZT_Gui_Control_App_Hausstatus_Rollo *, QPainter &, const QRectF &);
    static const Icon icons[4] = {draw_icon_up_end, draw_icon_stop, draw_icon_step, draw_icon_down_end};
    // The frame around a pressed button lies outside the icon by a fifth of its width, at least
    // two pixels.
    const double e = qMax(2.0, 0.2 * m_rect_button[0].width());
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Qt::black, 2));
        icons[i](t, p, m_rect_button[i]);
        if (!m_point_press.isNull() && m_rect_button[i].contains(m_point_press)) {
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(m_rect_button[i].adjusted(-e, -e, e, e));
        }
    }
}

// Returns true once the tap has been used. The press point is noted first so that paint_strip can
// mark a pressed button, and the base strip gets the tap before the buttons. The move buttons
// write on the press, unlike those of the value popup, which write on release.
bool CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::press_strip(const QPoint &pt)
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = rollo();
    if (!t)
        return false;
    m_point_press = pt;
    if (CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(pt))
        return true;
    // Buttons and keypad areas are drawn only while the switch is on.
    if (!m_brush_on)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (m_rect_button[i].contains(pt)) {
            t->write_addr_value(k_rollo_moves[i].link, k_rollo_moves[i].value);
            return true;
        }
    }
    if (m_rect_height_keys.contains(pt)) {
        open_value_keypad(t->m_height, k_key_height);
        return true;
    }
    if (t->has_slat() && m_rect_slat_keys.contains(pt)) {
        open_value_keypad(t->m_slat, k_key_slat);
        return true;
    }
    return false;
}

// Forgets the press point so that the next paint no longer frames the button.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::mouseReleaseEvent(QMouseEvent *event)
{
    m_point_press = QPoint();
    CZT_Gui_Control_Popup_Hausstatus_Brush::mouseReleaseEvent(event);
}

// Creates and connects the keypad once, then sets text, tag and range before each showing. The tag
// has to be renewed every time because the same keypad serves height and slat.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::open_value_keypad(double value, const char *key)
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = rollo();
    if (!t)
        return;
    if (!m_keyboard_value) {
        m_keyboard_value = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard_value.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::slot_keyboard_ok_value);
    }
    m_keyboard_value->m_str_input = zt_keypad_six_digits(value);
    m_keyboard_value->m_str_tag = QString::fromLatin1(key);
    m_keyboard_value->set_range(0, 100);
    m_keyboard_value->show_keyboard();
}

// The number goes into the tile's own field, where apply_brush picks it up for the next cell, and
// also out to address 2 or 3, so the blind moves to the position being painted into the grid. An
// entry of 150 becomes 100.
void CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus::slot_keyboard_ok_value()
{
    CZT_Gui_Control_App_Hausstatus_Rollo *t = rollo();
    if (!t || !m_keyboard_value)
        return;
    // Into 0..100; no number gives 0.
    const double v = qBound(0.0, ZT_Keypad_Reader::number(m_keyboard_value->m_str_input).value_or(0.0), 100.0);
    if (m_keyboard_value->m_str_tag == QLatin1String(k_key_height)) {
        t->m_height = v;
        t->write_addr_value(2, v);
    } else if (m_keyboard_value->m_str_tag == QLatin1String(k_key_slat)) {
        t->m_slat = v;
        t->write_addr_value(3, v);
    }
    update();
}

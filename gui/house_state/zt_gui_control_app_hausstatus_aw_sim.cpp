/*
 * Shows and operates a presence simulation: a tile with an icon for the operating mode, and two
 * popups that are created at the first click that needs them and then reused. apply_properties
 * turns the parameters into members that layout and painting read, and on_port_value does the same
 * for incoming values. A click opens the list of modes or, when m_mode is 1, the grid of house
 * states. The status popup keeps no mode of its own: it reads address 1 through its tile at each
 * paint and writes it when a row is pressed.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_aw_sim.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/framework/zt_gui_border_style.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// Filled by position, so a member added to or moved within ZT_Hausstatus_Link_Row shifts the
// meaning of the bare flags here. The notice is only marked for translation at this point, not
// translated.
const ZT_Hausstatus_Link_Row k_awsim_link = {
    CZT_Gui_Control_App_Hausstatus_AW_Sim::k_logic_type,
    10,
    true,
    false,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim",
                      "Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um "
                      "diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_AW_Sim",
    false,
    true, // the link stays when its block is gone
    false,
};

// First index the icon set (0 white, 1 grey, as in property_rows), second the operating mode 0 to
// 3. Modes 2 and 3 use the same images in both sets.
const char *const k_awsim_icons[2][CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes] = {
    {":/images/icons/setting_anwesend_w.png", ":/images/icons/setting_abwesend_kz_w.png",
     ":/images/icons/zahnrad_rot.png", ":/images/icons/zahnrad.png"},
    {":/images/icons/setting_anwesend.png", ":/images/icons/setting_abwesend_kz.png",
     ":/images/icons/zahnrad_rot.png", ":/images/icons/zahnrad.png"},
};

// The masks hold one bit per index: bits 0 and 2 give 5, which leaves out sub-cell 1; bits 1 and 2
// give 6, which leaves out index 0.
const ZT_Hausstatus_Grid_Row k_awsim_grid = {
    "-------",
    (1u << 0) | (1u << 2), // state cells: sub-cells 0 and 2
    true,                  // state cells at the press
    (1u << 1) | (1u << 2), // "inaktiv" and "aktiv" timers show their time
    true,
    false, // an OK that sent nothing says nothing
    true,
};

} // namespace

// Declares the addresses and parameters with their defaults, some of which depend on the page
// orientation. The second number of a table row is the one apply_properties and property_rows use
// to reach the parameter, so a renumbering has to be made in all three places.
CZT_Gui_Control_App_Hausstatus_AW_Sim::CZT_Gui_Control_App_Hausstatus_AW_Sim(CZT_Gui_Control_Container *container,
                                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Hausstatus Byte"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Betriebsart"));
    const int o = page_orientation();
    const bool portrait = o == 1;
    const ZT_Tile_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Text"), "Anwesenheitssimulation"},
        {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Hintergrund"),
         portrait ? "dfdfdf" : "42484e"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Vordergrund"), "f3f4f5"},
        {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Schrift"), portrait ? "000000" : "ffffff"},
        {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Icons"), "0"},
        {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Icon Abstand"), "0.08"},
        {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "ID"), ""},
        {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Titelleiste"), "434b51"},
        {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Hintergrund"), "dfdfdf"},
        {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Schrift/Linie"), "000000"},
    };
    declare_params(params, tile_decl_count(params));
    declare_param(8, 4,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    // The default view is the orientation number itself: on a page of orientation 1 the tile
    // starts in view 1, with the caption beside the icon.
    declare_param(6, 5,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_AW_Sim", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    m_settings.parse(QByteArray());
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_AW_Sim::link_row() const
{
    return &k_awsim_link;
}

// Copies the parameters into members, so that painting need not parse them. layout_tile has to
// follow m_view and m_icon_spacing, which it reads, and link_logic runs last, when m_str_link
// already holds the current link.
void CZT_Gui_Control_App_Hausstatus_AW_Sim::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(3);
    m_border = parse_border_style(get_param(4), this);
    m_view = param_int(5);
    m_icon_set = param_int(6);
    // The same bounds as the spin box in property_rows; a change to one needs the other.
    m_icon_spacing = param_in_range(7, -0.99, 0.99);
    m_str_link = get_param(10);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_tile(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 2);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::link_chosen()
{
    // The relink is asked of the host for the whole tile type, not for this tile alone.
    relink_presence_simulations();
}

int CZT_Gui_Control_App_Hausstatus_AW_Sim::relink_presence_simulations()
{
    return zt_relink_tiles_of_type(host(), k_gui_type);
}

// Null for a mode outside 0..3, which a received value may well be; draw_mode_icon then draws no
// icon. A set other than 1 means set 0. The pixmap comes from the host's cache, so callers must
// not delete it.
QPixmap *CZT_Gui_Control_App_Hausstatus_AW_Sim::mode_icon(int set, int mode) const
{
    if (mode < 0 || mode >= k_modes)
        return nullptr;
    return host()->cached_pixmap(QString::fromLatin1(k_awsim_icons[set == 1 ? 1 : 0][mode]));
}

// Splits the tile into caption and icon areas; right is the last pixel inside, hence the + 1 in
// the widths. View 1 at 160 x 40 with spacing 0.08: f is 20, the caption takes 0..120 and the icon
// area 120..159; s is 40, m is 3, wi is 34, and the icon gets (123, 3) with 25.5 x 34. A negative
// spacing makes m negative and lets the icon grow beyond its area.
void CZT_Gui_Control_App_Hausstatus_AW_Sim::layout_tile(int w, int h)
{
    int left = 0, right = w - 1;
    if (m_view == 0) {
        m_rect_text = QRectF(0, 0, w, h);
    } else {
        const double f = w * 0.125;
        m_rect_text = QRectF(0, 0, int(6 * f), h);
        left = int(6 * f);
        right = left + int(2 * f) - 1;
    }
    const double s = qMin(right - left + 1, h);
    const int m = int(s * m_icon_spacing);
    const int wi = right - m - (left + m) + 1;
    m_rect_icon = QRectF(left + m, m, 0.75 * wi, h - 2 * m);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

// The indices follow the declare_addr_tr calls of the constructor. The mode is kept unchecked;
// mode_icon tests its range when the tile is painted.
void CZT_Gui_Control_App_Hausstatus_AW_Sim::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    if (index == 0)
        m_house_state = zt_to_int(value);
    else if (index == 1)
        m_operating_mode = zt_to_int(value);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::on_click(QPoint pos)
{
    (void)pos;
    // Unlinked: the notice, and the popup all the same.
    no_logic_notice();
    // The same m_mode for which paintEvent draws the gear in play.
    if (m_mode == 1)
        show_house_state_popup();
    else
        show_status_popup();
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::show_status_popup()
{
    if (!m_popup_status)
        m_popup_status = new CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status(this);
    m_popup_status->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::show_house_state_popup()
{
    if (!m_popup_house_state)
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus(this);
    m_popup_house_state->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim::draw_mode_icon(QPainter &p)
{
    p.save();
    // Draws the icon opaque whatever opacity the painter has at this point; restore gives the
    // former one back.
    p.setOpacity(1.0);
    if (QPixmap *icon = mode_icon(m_icon_set, m_operating_mode))
        draw_pixmap(p, m_rect_icon, icon, Qt::AlignCenter, true, 0);
    p.restore();
}

// The painter lives in an inner block so that it has ended before the base class paints: Qt allows
// only one active painter on a widget at a time. What the base draws therefore lies on top of the
// tile, its frame included.
void CZT_Gui_Control_App_Hausstatus_AW_Sim::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 0) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(rect());
            draw_mode_icon(p);
            p.restore();
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_mode_icon(p);
            draw_view_caption(p, m_caption, m_rect_text, m_color_text);
        }
        if (m_mode == 1 && host()->play())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

// The number in each row is the parameter it edits. The order of the combobox items matters:
// "Vertikal" stands at 1, the view with a caption, and "Grau" at 1, the second icon set. Parameter
// 10, the link, has no row.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_AW_Sim::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")};
    ZT_Property_Row icons{look, 6, ZT_Property_Editor::Combobox};
    icons.items = QStringList{tr("Weiß"), tr("Grau")};
    ZT_Property_Row spacing{look, 7, ZT_Property_Editor::Spinbox};
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    spacing.min = -0.99;
    spacing.max = 0.99;
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, view, icons, spacing,
            {frame, 4}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- status popup -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status(
    CZT_Gui_Control_App_Hausstatus_AW_Sim *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

// Null when the owner is gone or of another class, so each user tests the result first.
CZT_Gui_Control_App_Hausstatus_AW_Sim *CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_AW_Sim *>(owner());
}

// The modes in the order of k_awsim_icons; empty for any other number.
QString CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::mode_name(int mode)
{
    switch (mode) {
    case 0:
        return tr("Aus");
    case 1:
        return tr("Ein");
    case 2:
        return tr("Aufnahme");
    case 3:
        return tr("Test");
    default:
        return QString();
    }
}

// Lays out five rows of four columns: the modes in rows 0 to 3, OK in row 4 across the two middle
// columns. Icon and text share their mode's row, so a press needs testing against m_rect_row only.
// set_grid has to come before the cell_rect calls, which work on that grid.
void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 5, 10);
    for (int r = 0; r < CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes; ++r) {
        m_rect_row[r] = cell_rect(r, 0, 1, 4, 10);
        m_rect_row_icon[r] = cell_rect(r, 0, 1, 1, 15);
        m_rect_row_text[r] = cell_rect(r, 1, 1, 3, 0);
    }
    m_rect_ok = cell_rect(4, 1, 1, 2, 20);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    // Asked for only while nothing has been received, so that opening the popup again causes no
    // further request.
    if (CZT_Gui_Control_App_Hausstatus_AW_Sim *t = tile())
        if (!t->m_settings.is_received())
            t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    // The message is just the cue to repaint; its data is not read here.
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_AW_Sim *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // Text at 0.45 of the button height, 18 px for a button of 40. The lower bound matters because
    // QFont does not accept a pixel size of 0, which a very small or empty button would give.
    f.setPixelSize(qMax(1, int(0.45 * m_rect_ok.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    // A value without a row, such as 7, leaves all four rows unmarked.
    const int current = int(t->get_addr_value(1));
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    for (int r = 0; r < CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes; ++r) {
        const bool active = r == current;
        draw_button(&p, m_rect_row[r], bg, fg, fg, QString(), active, 2, 6);
        // Icon set 1 here, whichever set the tile itself is using.
        t->draw_pixmap(p, m_rect_row_icon[r], t->mode_icon(1, r), Qt::AlignCenter, true, 0);
        // On the active row the text takes the background colour, the reverse of the other rows.
        p.setPen(QPen(active ? bg : fg, 1));
        p.drawText(m_rect_row_text[r], Qt::AlignLeft | Qt::AlignVCenter, mode_name(r));
    }
    draw_button(&p, m_rect_ok, bg, fg, fg, QStringLiteral("OK"), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_AW_Sim *t = tile();
    // Tested after the base class has had the press: if the popup was closed there, the same press
    // must not set a mode as well.
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    for (int r = 0; r < CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes; ++r) {
        if (m_rect_row[r].contains(pt)) {
            // The mode is written at the press itself, without waiting for OK.
            t->write_addr_value(1, r);
            update();
            return;
        }
    }
    // Only closes the popup; there is nothing left to send.
    if (m_rect_ok.contains(pt))
        hide();
    update();
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

// ---- per-house-state grid ----------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_AW_Sim *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_awsim_grid), m_copy(tile->m_settings)
{
    set_clock_row_visible(true);
}

void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus::showEvent(QShowEvent *event)
{
    // The brush texts in the tile's popup text colour ("aktiv" stays green).
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_AW_Sim *>(owner()))
        m_color_text = t->m_color_popup_text;
    // Runs after the colour is set, so that the base class already finds it. The colour is fetched
    // at each show because the popup is kept while the tile's properties may change.
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

// In row 3 only sub-cell 0 reacts: a tap on another one ends here and does not reach the base
// class. Taps in other rows are passed on unchanged.
void CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus::on_cell_tapped(int row, int column, int sub_cell)
{
    if (row == 3 && sub_cell != 0)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_tapped(row, column, sub_cell);
}

/*
 * Draws and operates the shading tile and ties it to a logic block whose outputs grow with its
 * number of shading groups. Applying the properties reads colours, view and link, lays out the
 * tile and resolves the link, which rebuilds the address list as twelve fixed ports plus two per
 * group. Values arriving on the fixed ports are stored, and ports 0 and 11 also set the enable and
 * status that the icons are painted from. A click toggles the enable, or opens the settings menu
 * in mode 1. Missing icon files are replaced by simple drawn shapes.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"

namespace {


// The second column is the parameter number that apply_properties() and property_rows() use, the
// last one the default text. Number 6 is absent because its default is computed in the
// constructor. The macro merely marks captions for translation.
const ZT_Tile_Param_Decl k_shading_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Text"), "Beschattung"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Titelleiste"), "434b51"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Schrift/Linie"), "000000"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Linie Breite"), "2"},
    {7, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Grundriss"), ""},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Grundriss Rotation"), "0.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Schrift/Linie"), "000000"},
};

// The position is the address index: entries 0 to 9 are filled from the block's input pins and 10
// and 11 from its first two outputs. Reordering the captions would put them on the wrong
// addresses, and on_port_value() relies on 0 and 11.
const char *const k_shading_port_captions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Freigabe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Windsicherheit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Azimut"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Elevation"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Raum Sollwert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Raum Istwert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Manuell LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Manuell KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Manuell Restzeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Status"),
};

// Filled by position, so the order of the struct's fields must be kept. The 10 is the text
// parameter that apply_properties() reads back into the link, and the first true selects the
// settings key with "_hs".
const ZT_Hausstatus_Link_Row k_shading_link = {
    CZT_Gui_Control_App_Hausstatus_Beschattung::k_logic_type,
    10,
    true,
    true,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung",
                      "Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst Logiken vom Typ Beschattung an um "
                      "diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Beschattung",
    true, // in Login/Play too
    false,
    false,
};

// Stand-in drawing while an icon file is missing from the resources.
void shading_fallback_overlay(QPainter &p, const QRectF &r, int slot, const QColor &c)
{
    const double s = qMin(r.width(), r.height());
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // Three dots side by side in the lower part of the centred square: with a side of 100 they
    // start at 12, 40 and 68 and are 20 wide, so they do not overlap.
    const QRectF dot(sq.left() + s * (0.12 + 0.28 * slot), sq.top() + s * 0.62, s * 0.2, s * 0.2);
    p.save();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(c);
    p.drawEllipse(dot);
    p.restore();
}

} // namespace

CZT_Gui_Control_App_Hausstatus_Beschattung::CZT_Gui_Control_App_Hausstatus_Beschattung(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // Declares just the fixed ports; the two per group are added by link_logic() once the block
    // and its group count are known.
    for (int i = 0; i < k_fixed_ports; ++i)
        declare_addr_tr(unsigned(i), k_shading_port_captions[i]);
    declare_params(k_shading_params, tile_decl_count(k_shading_params));
    // Declared apart from the table because the default view depends on the orientation of the
    // page.
    declare_param(
        6, 6, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Beschattung", "Ansicht"))),
        QStringLiteral("%1").arg(page_orientation()));
    // All five popups are created once with the tile and get it as their argument, so they can
    // reach its record and colours.
    m_popup_menu = new CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen(this);
    m_popup_parameters = new CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung(this);
    m_popup_groups = new CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe(this);
    m_popup_test = new CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test(this);
    m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus(this);
    m_popup_house_state->set_clock_row_visible(true);
}

CZT_Gui_Control_App_Hausstatus_Beschattung::~CZT_Gui_Control_App_Hausstatus_Beschattung() = default;

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Beschattung::link_row() const
{
    return &k_shading_link;
}

QPixmap *CZT_Gui_Control_App_Hausstatus_Beschattung::icon(const char *name)
{
    QPixmap *pm = host()->cached_pixmap(QStringLiteral(":/images/icons/") + QLatin1String(name));
    // Folds a missing pointer and a null pixmap into one null result, so callers need a single
    // test before they draw their substitute.
    return (pm && !pm->isNull()) ? pm : nullptr;
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::draw_check(QPainter &p, const QRectF &r, bool on)
{
    if (QPixmap *pm = icon(on ? "checkbox_on.png" : "checkbox_off.png")) {
        draw_pixmap(p, r, pm, Qt::AlignCenter, true, 0);
        return;
    }
    // Without the icon a box of 70 percent of the shorter side is drawn: a side of 40 gives 28,
    // and the tick's pen is then 3.36 wide, with 2 as its lower limit.
    const double s = qMin(r.width(), r.height()) * 0.7;
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.save();
    p.setPen(QPen(m_color_popup_text, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(b, s * 0.15, s * 0.15);
    if (on) {
        p.setPen(QPen(QColor(40, 134, 67), qMax(2.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF pts[3] = {{b.left() + s * 0.2, b.top() + s * 0.5}, {b.left() + s * 0.42, b.top() + s * 0.75},
                                {b.left() + s * 0.8, b.top() + s * 0.25}};
        p.drawPolyline(pts, 3);
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    // The stored text serves as the translation key; without a matching translation tr() returns
    // it unchanged. Escapes are resolved afterwards, so the lookup sees the text as stored.
    m_caption_text = unescape_text(tr(get_param(0).toUtf8().constData()));
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_title = param_color(3);
    m_color_line = param_color(4);
    m_line_width = param_pixels(5);
    m_view = param_int(6);
    m_floor_plan = project_image(get_param(7));
    m_str_link = get_param(10);
    m_rotation = param_number(15);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Needs m_view, which picks the geometry, so it comes after the parameters. Linking comes last
    // because it needs the GUID read from parameter 10.
    layout_tile(width(), height());
    link_logic();
}

// Takes the place of the base version instead of calling it, because here the length of the
// address list depends on the block. It runs on each property change and, in the editor, on each
// show, so it has to be repeatable.
void CZT_Gui_Control_App_Hausstatus_Beschattung::link_logic()
{
    if (host()->editor())
        host()->sync_logic_editor();
    // Reset before the early returns, so a tile without a resolved block has no groups.
    m_groups = 0;
    if (m_str_link.isEmpty())
        return;
    zt_settings_rekey(m_settings, settings_key());
    const ZT_Logic_Block_Ref found = zt_find_logic_block(host(), m_str_link.toUtf8());
    // The first parameter holds the group count, so a block without parameters is not taken over.
    if (!found.block || found.block->m_list_param.isEmpty())
        return;
    m_block = *found.block;
    // The group count comes from the project file: keep it to what the
    // record and the port list can hold.
    const int n = qBound(0, m_block.m_list_param.first().m_str_value.trimmed().toInt(), k_max_groups);
    // Text that is not a number converts to 0 and gives no groups; larger counts are cut to
    // k_max_groups.
    m_groups = n;
    auto &links = m_record.m_list_addr;
    // Three groups make 12 + 6 = 18 addresses. Shrinking drops the links of groups that the new
    // block does not have.
    links.resize(k_fixed_ports + 2 * n);
    // Clears the addresses of the previous block, so none survives where the new block has no pin
    // to copy from.
    for (int i = 0; i < links.size(); ++i)
        links[i].m_addr = ZT_Addr();
    for (int i = 0; i < k_fixed_ports; ++i)
        links[i].m_str_caption = tr(k_shading_port_captions[i]).toUtf8();
    // The arguments after the pin list are first pin, first address and count: inputs 0 to 9 go to
    // addresses 0 to 9, outputs 0 and 1 to 10 and 11.
    zt_copy_pin_addresses(this, m_block.m_list_io_input, 0, 0, 10);
    zt_copy_pin_addresses(this, m_block.m_list_io_output, 0, 10, 2);
    // Group k takes outputs 2k and 2k + 1, height first and slat second. Group 1 reads outputs 2
    // and 3 into addresses 12 and 13, group 3 reads 6 and 7 into 16 and 17.
    for (int k = 1; k <= n; ++k) {
        links[12 + 2 * (k - 1)].m_str_caption = tr("A%1 Höhe").arg(k).toUtf8();
        links[13 + 2 * (k - 1)].m_str_caption = tr("A%1 Lamelle").arg(k).toUtf8();
        zt_copy_pin_addresses(this, m_block.m_list_io_output, 2 * k, 12 + 2 * (k - 1), 2);
    }
    // Called after the whole list is rebuilt, so the telegram index is renewed from the final
    // addresses.
    addresses_changed();
    if (host()->editor() && only_selected())
        host()->reload_address_panel(this);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::showEvent(event);
    // In the editor the block can change while the page is hidden, so the group count and
    // addresses are fetched again on showing.
    if (host()->editor())
        link_logic();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::layout_tile(int w, int h)
{
    // View 1 splits the width 6 to 2 and insets the icons by a tenth of the height. For 320 by 50
    // the caption spans x 0 to 239 and the icons x 245 to 314, y 5 to 44. The corners of a QRect
    // are inclusive, hence the - 1.
    if (m_view == 1) {
        const float q = float(w) * 0.125f;
        const int six = int(6 * q);
        const int two = int(2 * q);
        const int d = int(0.1 * h);
        m_rect_caption = QRect(QPoint(0, 0), QPoint(six - 1, h - 1));
        m_rect_icons = QRect(QPoint(six + d, d), QPoint(six + two - 1 - d, h - 1 - d));
    } else {
        m_rect_caption = QRect(0, 0, w, h);
        m_rect_icons = QRect(0, 0, w, h);
    }
}

// The background shows the enable and the overlays are laid over it in the same rectangle, so it
// has to be drawn first.
void CZT_Gui_Control_App_Hausstatus_Beschattung::draw_state_icons(QPainter &p, const QRectF &r)
{
    const bool on = m_enable != 0;
    if (QPixmap *bg = icon(on ? "besch_aktiv_bg.png" : "besch_inaktiv_bg.png")) {
        draw_pixmap(p, r, bg, Qt::AlignCenter, true, 0);
    } else {
        const double s = qMin(r.width(), r.height());
        const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(on ? QColor(40, 134, 67) : QColor(128, 128, 128));
        p.drawRoundedRect(sq.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05), s * 0.1, s * 0.1);
        p.restore();
    }
    struct Overlay {
        int bit;
        const char *yellow, *white, *grey;
    };
    static const Overlay overlays[] = {
        {5, "besch_helligkeit_gelb_ol.png", "besch_helligkeit_weiss_ol.png", "besch_helligkeit_grau_ol.png"},
        {0, "besch_sonnenwinkel_gelb_ol.png", "besch_sonnenwinkel_weiss_ol.png", "besch_sonnenwinkel_grau_ol.png"},
        {1, "besch_sonnenhoehe_gelb_ol.png", "besch_sonnenhoehe_weiss_ol.png", "besch_sonnenhoehe_grau_ol.png"},
    };
    // Bit 8 overrides the single conditions and turns all three overlays yellow. Otherwise each
    // follows its own bit: with bits 0 and 5 set, angle and brightness are white and height is
    // grey.
    const bool all = status_bit(8);
    int slot = 0;
    for (const Overlay &o : overlays) {
        const char *name = all ? o.yellow : status_bit(o.bit) ? o.white : o.grey;
        if (QPixmap *pm = icon(name))
            draw_pixmap(p, r, pm, Qt::AlignCenter, true, 0);
        else
            shading_fallback_overlay(p, r, slot,
                                     all ? QColor(255, 204, 0) : status_bit(o.bit) ? Qt::white : QColor(90, 90, 90));
        // Counted even when the icon was found, so a substitute dot keeps its place whichever
        // files are missing.
        ++slot;
    }
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::draw_text_with(QPainter &p, const QRectF &r, const QFont &font,
                                                                const QColor &colour, int flags, const QString &text)
{
    // Saved and restored so that font and pen do not leak into the caller's later drawing.
    p.save();
    p.setFont(font);
    p.setPen(QPen(colour, 1, Qt::SolidLine));
    p.drawText(r, flags, text);
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class opens its own on the same
        // widget.
        QPainter p(this);
        begin_tile_paint(p);
        if (m_view == 0 || m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_state_icons(p, m_rect_icons);
        }
        if (m_view == 1) {
            // The caption and the bottom line at opacity 1.
            draw_view_caption(p, m_caption_text, m_rect_caption, m_color_line);
            draw_bottom_line(p, m_color_line, m_line_width);
        }
        // View 0 does not pass through the caption drawing, which would set the opacity, so it is
        // set here for the gear.
        p.setOpacity(1.0);
        if (m_mode == 1 && is_linked())
            draw_gear(p);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
    // The base offers the link menu in the engineering window, in Login/Play too.
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::on_press(QPoint pos)
{
    (void)pos;
    // An unlinked tile reports this on press, before on_click() acts on the release; on a linked
    // tile the call does nothing.
    if (!host()->editor() || host()->play())
        no_logic_notice();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::toggle_enable()
{
    // Starts from the address value, not from m_enable: 0 becomes 1 and anything else becomes 0.
    // The member is set at once, so the repaint shows the new state without waiting for the value
    // to come back.
    m_enable = get_addr_value(0) == 0 ? 1 : 0;
    write_addr_value(0, m_enable);
    update();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::show_menu()
{
    if (m_popup_menu)
        m_popup_menu->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::on_click(QPoint pos)
{
    (void)pos;
    // In plain editing a click belongs to the page editor and must not switch anything.
    if (host()->editor() && !host()->play())
        return;
    if (m_mode == 1) {
        // Also unlinked: the popups then show that nothing was received.
        show_menu();
        return;
    }
    toggle_enable();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    // Group addresses from 12 on have reached the base class by now but are not stored; the check
    // also keeps the index inside m_port_values.
    if (index < 0 || index >= k_fixed_ports)
        return;
    m_port_values[index] = value;
    if (index == 0)
        m_enable = value;
    else if (index == 11)
        m_status = int(zt_to_i64(value));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // The base parses 601 / 1100 into the record and forwards to the popups.
    CZT_Gui_Control_App_Hausstatus_Base::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    // The painted text is m_caption_text, so the name taken over by the base class is copied
    // there. The next apply_properties() replaces it with parameter 0 again.
    m_caption_text = m_caption;
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Beschattung::property_rows() const
{
    const QString look = tr("Darstellung"), popup = tr("Popup");
    // The numbers are those of the declared parameters. The link in parameter 10 has no row here;
    // it is written by set_link() from the link menu.
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row rotation{look, 15, ZT_Property_Editor::Spinbox};
    rotation.decimals = 1;
    rotation.suffix = QStringLiteral(" °");
    rotation.step = 0.1;
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, {look, 4}, {look, 5}, view, {look, 7},
            rotation,  {popup, 16}, {popup, 17}, {popup, 18}};
}

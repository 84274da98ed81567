/*
 * Draws the motion-detector tile and turns taps into an address write or a popup. The constructor
 * declares addresses and parameters, apply_properties reads the parameters into fields, lays out
 * the two areas and then links the tile to its logic block, and copy_block_addresses fills the
 * tile's addresses from the block's pins. Painting works from the current address values, so a
 * change shows with the next repaint. The popups are created on first use and work on this tile's
 * m_settings, the one settings record they share.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"

#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm_popups.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"

namespace {


// The second column is the parameter number that apply_properties and property_rows use, so
// renumbering a row means changing those too. Number 6 is missing because its default depends on
// the page; the constructor declares it separately.
const ZT_Tile_Param_Decl k_bwm_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Text"), "Melder"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Titelleiste"), "434b51"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Schrift/Linie"), "000000"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Linie Breite"), "2"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Zeit Popup"), "1.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Schrift/Linie"), "000000"},
};

// Indexed by the Addr enum: the constructor declares address i with caption i, so the order here
// must follow the enum.
const char *const k_bwm_addr_captions[CZT_Gui_Control_App_Hausstatus_BWM::Addr_Count] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Freigabe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Bewegungsmelder"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Taster"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Beleuchtung Bit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Beleuchtung Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Restzeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Freigabe Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Freigabe Uhr"),
};

// The 10 is also the number of the "ID" parameter, which apply_properties reads into m_str_link.
const ZT_Hausstatus_Link_Row k_bwm_link = {
    CZT_Gui_Control_App_Hausstatus_BWM::k_logic_type,
    10,
    true, // key GUID + "_hs"
    true, // "Verknüpfung aufheben"
    true, // link first, then the panels
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_BWM",
        "Keine Logiken von Typ Bewegungsmelder vorhanden. Legen Sie zuerst Logiken vom Typ Bewegungsmelder an "
        "um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_BWM",
    false,
    true, // the link stays when its block is gone
    false,
};

// One row per status icon, first match wins: enable, button, motion,
// light; -1 matches either value.
struct BWM_Status_Row {
    int enable, button, motion, light;
    const char *icon;
};

// The seven rows cover all sixteen combinations of the four flags. With enable on and button off,
// light decides before motion: 1,0,0,1 and 1,0,1,1 both give the yellow icon, and motion counts
// only while the light is off.
const BWM_Status_Row k_bwm_status[] = {
    {0, 1, -1, -1, ":/images/icons/bwm_gesperrt_handausloesung.png"},
    {0, 0, 1, -1, ":/images/icons/bwm_nicht_aktiv_bewegung_aus.png"},
    {0, 0, 0, -1, ":/images/icons/bwm_nicht_aktiv_keine_bewegung_aus.png"},
    {1, 1, -1, -1, ":/images/icons/bwm_freigegeben_handausloesung.png"},
    {1, 0, -1, 1, ":/images/icons/bwm_aktiv_bewegung_gelb.png"},
    {1, 0, 1, 0, ":/images/icons/bwm_aktiv_bewegung_gruen.png"},
    {1, 0, 0, 0, ":/images/icons/bwm_aktiv_keine_bewegung_aus.png"},
};

bool bwm_status_matches(int want, bool on)
{
    // A negative want matches both states; otherwise want is compared as a flag, so 0 matches only
    // off and 1 only on.
    return want < 0 || (want != 0) == on;
}

} // namespace

CZT_Gui_Control_App_Hausstatus_BWM::CZT_Gui_Control_App_Hausstatus_BWM(CZT_Gui_Control_Container *container,
                                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // The icons live in compiled-in resources, which have to be registered before the loop below
    // asks the cache for them.
    zt_init_house_state_resources();
    for (unsigned i = 0; i < Addr_Count; ++i)
        declare_addr_tr(i, k_bwm_addr_captions[i]);
    declare_params(k_bwm_params, tile_decl_count(k_bwm_params));
    // Declared apart from the table because the default is not a constant: a new tile starts with
    // the view that fits the orientation of its page.
    declare_param(6, 6, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM", "Ansicht"))),
                  QStringLiteral("%1").arg(page_orientation()));
    // Loaded once into the window's cache; the popups take them from there.
    for (const BWM_Status_Row &r : k_bwm_status)
        host()->cached_pixmap(QString::fromLatin1(r.icon));
}

// Defaulted here, where the popup classes are complete; the header only forward-declares them.
CZT_Gui_Control_App_Hausstatus_BWM::~CZT_Gui_Control_App_Hausstatus_BWM() = default;

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_BWM::link_row() const
{
    return &k_bwm_link;
}

// Block inputs 0-4 go to addresses 0-4 and block outputs 0-4 to addresses 5-9. Output 2, for
// example, lands on address 7, Addr_Remaining. Both calls rely on the enum keeping the pin order
// of the block.
void CZT_Gui_Control_App_Hausstatus_BWM::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, Addr_Enable, 5);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, Addr_Light, 5);
}

// The order matters at the end: layout_areas branches on m_view, so the view must be read first,
// and link_logic runs last, when the new m_str_link is in place.
void CZT_Gui_Control_App_Hausstatus_BWM::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_title = param_color(3);
    m_color_line = param_color(4);
    m_line_width = param_pixels(5);
    m_view = param_int(6);
    m_str_link = get_param(10);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_areas(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_BWM::layout_areas(int w, int h)
{
    if (m_view == 0) {
        m_rect_text = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
        m_rect_icon = m_rect_text;
        return;
    }
    // Works in eighths of the width and tenths of the height. A tile of 240 x 100 gives six = 180,
    // two = 60 and mi = 10: the text spans x 0 to 179, the icon x 190 to 229 and y 10 to 89. The
    // -1 terms are there because QRect counts its bottom right corner as part of the rectangle.
    const float q = float(w) * 0.125f;
    const float m = float(h) * 0.1f;
    const int six = int(6 * q), two = int(2 * q), mi = int(m);
    m_rect_text = QRect(QPoint(0, 0), QPoint(six - 1, h - 1));
    m_rect_icon = QRect(QPoint(six + mi, mi), QPoint(six + two - 1 - mi, h - 1 - mi));
}

// Walks the table from the top and returns the first row whose four conditions hold, so moving
// rows can change the result once two of them overlap. It is static and needs no tile.
const char *CZT_Gui_Control_App_Hausstatus_BWM::status_icon_name(bool enable, bool button, bool motion, bool light)
{
    for (const BWM_Status_Row &r : k_bwm_status)
        if (bwm_status_matches(r.enable, enable) && bwm_status_matches(r.button, button) &&
            bwm_status_matches(r.motion, motion) && bwm_status_matches(r.light, light))
            return r.icon;
    return k_bwm_status[2].icon;
}

// Reduces four address values to flags, any value other than 0 being on, and fetches the icon from
// the window's cache. The cache keeps the pixmap, so the caller must not delete it.
QPixmap *CZT_Gui_Control_App_Hausstatus_BWM::status_icon() const
{
    const char *name = status_icon_name(get_addr_value(Addr_Enable) != 0, get_addr_value(Addr_Button) != 0,
                                        get_addr_value(Addr_Motion) != 0, get_addr_value(Addr_Light) != 0);
    return host()->cached_pixmap(QString::fromLatin1(name));
}

// Also called by the detector popup with its own painter, which keeps the icon there the same as
// on the tile.
void CZT_Gui_Control_App_Hausstatus_BWM::draw_status_icon(QPainter &p, const QRectF &r)
{
    draw_pixmap(p, r, status_icon(), Qt::AlignCenter, true, 0);
}

void CZT_Gui_Control_App_Hausstatus_BWM::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before the base class gets the event, since Qt allows
        // only one active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        const QRectF icon(m_rect_icon.left(), m_rect_icon.top(), m_rect_icon.width(), m_rect_icon.height());
        if (m_view == 0 || m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_status_icon(p, icon);
        }
        // View 0 shows the icon alone; the caption and the line belong to view 1.
        if (m_view == 1) {
            draw_view_caption(p, m_caption, m_rect_text, m_color_line);
            draw_bottom_line(p, m_color_line, m_line_width);
        }
        p.setOpacity(1.0);
        if (m_mode == 1 && is_linked())
            draw_gear(p);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

// The areas are kept in pixels, so they have to be computed again for the new size.
void CZT_Gui_Control_App_Hausstatus_BWM::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

// In the editor the link is made anew whenever the tile is shown; elsewhere this class links only
// in apply_properties.
void CZT_Gui_Control_App_Hausstatus_BWM::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::showEvent(event);
    if (host()->editor())
        link_logic();
}

void CZT_Gui_Control_App_Hausstatus_BWM::on_press(QPoint pos)
{
    (void)pos;
    if (host()->play())
        no_logic_notice();
}

// Any value other than 0 counts as enabled, so a 5 on the address is answered with 0, not with 1.
// The detector popup calls this too when its status icon is pressed.
void CZT_Gui_Control_App_Hausstatus_BWM::toggle_enable()
{
    write_addr_value(Addr_Enable, get_addr_value(Addr_Enable) != 0 ? 0 : 1);
    update();
}

// In view 0 the icon area is the whole tile, so in mode 1 a tap anywhere opens the settings. In
// the other views a tap on the caption still toggles the enable address.
void CZT_Gui_Control_App_Hausstatus_BWM::on_click(QPoint pos)
{
    if (m_mode == 1 && m_rect_icon.contains(pos)) {
        show_settings_popup();
        return;
    }
    toggle_enable();
}

// Refreshes only the per-house-state popup, and only if it exists. The detector popup follows the
// settings reply in its own on_message.
void CZT_Gui_Control_App_Hausstatus_BWM::settings_received()
{
    if (m_popup_house_state)
        m_popup_house_state->refresh_cells();
    update();
}

void CZT_Gui_Control_App_Hausstatus_BWM::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    update();
}

// The numbers are those declared in the constructor. The list position of a view entry is the
// value stored in parameter 6. Parameter 10, the link id, is left out of the rows.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_BWM::property_rows() const
{
    const QString look = tr("Darstellung"), popup = tr("Popup");
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row hold{popup, 15, ZT_Property_Editor::Spinbox};
    hold.decimals = 1;
    hold.suffix = QStringLiteral(" s");
    hold.step = 0.1;
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, {look, 4}, {look, 5}, view,
            hold,      {popup, 16}, {popup, 17}, {popup, 18}};
}

// Created at the first call and reused afterwards. The QPointer turns null if the popup is
// destroyed, so the next call builds a new one instead of using a dead pointer. The two methods
// below work the same way.
void CZT_Gui_Control_App_Hausstatus_BWM::show_settings_popup()
{
    if (!m_popup_settings)
        m_popup_settings = new CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen(this);
    m_popup_settings->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_BWM::show_detector_popup()
{
    if (!m_popup_detector)
        m_popup_detector = new CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder(this);
    m_popup_detector->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_BWM::show_house_state_popup()
{
    if (!m_popup_house_state)
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus(this);
    m_popup_house_state->show_popup(true, 0.95f, true);
}

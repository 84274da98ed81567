/*
 * Shows presence and day phase as two icons and opens popups to change them. The tile links to a
 * logic block, copies the block's addresses, and decodes both states from the one value that
 * arrives at address 3. A tap opens the presence popup, or in mode 1 one of three calculation
 * popups, chosen by calc_type from sun, brightness and time. These three share one class, which is
 * driven by the tables of pages, rows and fields below. Their edits go through m_copy into the
 * tile's m_settings and are sent with write_settings.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_hausstatus.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


// Parameters 1, 3, 4 and 5 are missing here because their defaults depend on the page orientation;
// the constructor declares them.
const ZT_Tile_Param_Decl k_hsmode_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Text"), "Hausstatus"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Vordergrund"), "f3f4f5"},
    {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Icons"), "0"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Icon Abstand"), "0.08"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "ID"), ""},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Schrift/Linie"), "000000"},
};

// The position is the address index used throughout the file: 0 presence, 1 brightness, 2
// calculation type, 3 the combined status value. Entries 0 to 2 are filled from the block's
// inputs, 3 to 10 from its outputs, so the order must not change.
const char *const k_hsmode_addr[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Anwesenheit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Typ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Hausstatus_Byte"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Anwesend"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Abwesend_KZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Abwesend_LZ"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Zeit_Sonnenaufgang"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Zeit_Tag"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Zeit_Sonnenuntergang"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Zeit_Nacht"),
};

const ZT_Hausstatus_Link_Row k_hsmode_link = {
    CZT_Gui_Control_App_Hausstatus_Hausstatus::k_logic_type,
    10,
    true, // key GUID + "_hs"
    false,
    true,
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_Hausstatus",
        "Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese "
        "dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Hausstatus",
    false,
    true, // a GUID that names no block keeps the link and the links
    false,
};

// The order matches the values 0 to 2 of m_presence, and the table below matches 0 to 3 of
// m_phase, as the icons are picked by those numbers.
const char *const k_hsmode_presence_names[] = {"setting_anwesend", "setting_abwesend_kz", "setting_abwesend_lz"};
const char *const k_hsmode_phase_names[] = {"setting_daemmerung_morgen", "setting_tag", "setting_daemmerung_abend",
                                             "setting_nacht"};

} // namespace

// ---- tile --------------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Hausstatus::CZT_Gui_Control_App_Hausstatus_Hausstatus(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // Runs before the icons are fetched further down, which are named by resource paths.
    zt_init_house_state_resources();
    // The count has to match the length of k_hsmode_addr.
    for (unsigned i = 0; i < 11; ++i)
        declare_addr_tr(i, k_hsmode_addr[i]);
    // The orientation decides the default colours, the border and the view; the view's default is
    // the orientation number itself.
    const int o = page_orientation();
    declare_params(k_hsmode_params, tile_decl_count(k_hsmode_params));
    declare_param(
        6, 1, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Hintergrund"))),
        o == 1 ? QStringLiteral("dfdfdf") : QStringLiteral("42484e"));
    declare_param(6, 3,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Schrift"))),
                  o == 1 ? QStringLiteral("000000") : QStringLiteral("ffffff"));
    declare_param(8, 4,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(3, 5,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    // The presence popup exists from the start, whereas open_popup creates the calculation popups
    // when they are first needed.
    m_popup_status = new CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status(this);
    for (int i = 0; i < 3; ++i)
        m_pixmap_presence[i] = host()->cached_pixmap(presence_icon(i, false));
    for (int i = 0; i < 4; ++i)
        m_pixmap_phase[i] = host()->cached_pixmap(phase_icon(i, false));
}

// Clamps the state, so a value out of range still gives an existing name. State 1 with white set
// gives ":/images/icons/setting_abwesend_kz_w.png".
QString CZT_Gui_Control_App_Hausstatus_Hausstatus::presence_icon(int state, bool white)
{
    return QStringLiteral(":/images/icons/%1%2.png")
        .arg(QLatin1String(k_hsmode_presence_names[qBound(0, state, 2)]), white ? QStringLiteral("_w") : QString());
}

// Works like presence_icon, with phases clamped to 0 to 3; phase 5 gives the night icon.
QString CZT_Gui_Control_App_Hausstatus_Hausstatus::phase_icon(int phase, bool white)
{
    return QStringLiteral(":/images/icons/%1%2.png")
        .arg(QLatin1String(k_hsmode_phase_names[qBound(0, phase, 3)]), white ? QStringLiteral("_w") : QString());
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Hausstatus::link_row() const
{
    return &k_hsmode_link;
}

// Maps the block's pins to the tile's addresses: three inputs go to 0 to 2 and eight outputs to 3
// to 10, which makes the eleven declared addresses.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 3);
    // A block with two inputs has no "Typ" input.
    if (block.m_list_io_input.size() <= 2 && m_record.m_list_addr.size() > 2)
        m_record.m_list_addr[2].m_addr = ZT_Addr();
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, 3, 8);
}

// Takes the calculation type from the block's first parameter once the base class has made the
// link. The reset at the start keeps an old type from outliving a lost link; text that is no
// number also gives 0.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::link_logic()
{
    m_calc_param = 0;
    CZT_Gui_Control_App_Hausstatus_Base::link_logic();
    if (is_linked() && !m_block.m_list_param.isEmpty())
        m_calc_param = m_block.m_list_param.first().m_str_value.trimmed().toInt();
}

// Reads the parameters into members, then lays out and links. The order counts: layout_tile needs
// the view and the icon spacing, and the link comes after m_str_link is set.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    // Copied after the base call, so it follows the current caption; take_address_name does the
    // same.
    m_text = m_caption;
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(3);
    m_border = parse_border_style(get_param(4), this);
    m_view = param_int(5);
    m_icon_set = param_int(6);
    m_icon_spacing = param_in_range(9, -0.99, 0.99);
    m_str_link = get_param(10);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Icon set 0 means the white files. The constructor loaded the plain ones, so they are fetched
    // again here.
    const bool white = m_icon_set == 0;
    for (int i = 0; i < 3; ++i)
        m_pixmap_presence[i] = host()->cached_pixmap(presence_icon(i, white));
    for (int i = 0; i < 4; ++i)
        m_pixmap_phase[i] = host()->cached_pixmap(phase_icon(i, white));
    layout_tile(width(), height());
    link_logic();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_tile(width(), height());
}

// Splits the tile into caption and icon areas. View 0 gives the icons the full width; other views
// give six eighths to the caption and two eighths to the icons.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::layout_tile(int w, int h)
{
    int x0 = 0, c = w;
    if (m_view == 0) {
        m_rect_text = QRectF(0, 0, w, h);
    } else {
        // With w = 400, q is 50, so the caption is 300 wide and the icon area starts at 300 and is
        // 100 wide.
        const float q = 0.125f * float(w);
        x0 = int(6 * q);
        c = int(2 * q);
        m_rect_text = QRectF(0, 0, x0, h);
    }
    // The margin is a fraction of the shorter side of the icon area: 100 x 60 at 0.08 gives 4.8,
    // cut to 4.
    const int a = int(float(qMin(c, h)) * float(m_icon_spacing));
    const double l = c - 2 * a;
    // The widths 0.75 and 0.35 add up to 1.1, so the phase icon overlaps the presence icon by a
    // tenth of l. With l = 92 presence spans 304 to 373 and phase starts at 363.8.
    m_rect_presence = QRectF(x0 + a, a, 0.75 * l, h - 2 * a);
    m_rect_phase = QRectF(x0 + c - a - 0.35 * l, a, 0.35 * l, 0.35 * l);
}

// Draws presence first and phase on top, since the two areas overlap. Full opacity is set for the
// icons alone and restored afterwards.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::draw_icons(QPainter &p)
{
    p.save();
    p.setOpacity(1.0);
    // The check guards the array index; a state outside the range simply shows no icon, and the
    // phase below is handled the same way.
    if (m_presence >= 0 && m_presence <= 2)
        draw_pixmap(p, m_rect_presence, m_pixmap_presence[m_presence], Qt::AlignCenter, true, 0);
    if (m_phase >= 0 && m_phase <= 3)
        draw_pixmap(p, m_rect_phase, m_pixmap_phase[m_phase], Qt::AlignRight | Qt::AlignTop, true, 0);
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::paintEvent(QPaintEvent *event)
{
    {
        // The block closes this painter before the base class paints on the same widget.
        QPainter p(this);
        begin_tile_paint(p);
        // View 0 has no caption, and its background is a plain rectangle without an outline. The
        // frame is drawn last in both views, so it lies over background and icons.
        if (m_view == 0) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(rect());
            draw_icons(p);
            p.restore();
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_icons(p);
            draw_view_caption(p, m_text, m_rect_text, m_color_text);
        }
        // Mode 1 is the state in which a tap opens a calculation popup; the gear marks it, and
        // only in play mode.
        if (m_mode == 1 && host()->play())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::link_chosen()
{
    // Works on the tiles of this type in the host, so others of the type are linked again as well.
    zt_relink_tiles_of_type(host(), k_gui_type);
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::on_click(QPoint pos)
{
    (void)pos;
    // The notice does not stop the tap; the popup is opened in either case.
    no_logic_notice();
    open_popup();
}

int CZT_Gui_Control_App_Hausstatus_Hausstatus::type_port_value() const
{
    return zt_to_int(get_addr_value(2));
}

// A block parameter of 3 leaves the choice to address 2, which can change at run time; any other
// value is the type itself. Parameter 1 thus gives 1 whatever the address holds.
int CZT_Gui_Control_App_Hausstatus_Hausstatus::calc_type() const
{
    return m_calc_param == 3 ? type_port_value() : m_calc_param;
}

// Picks the popup by mode: anything but mode 1 gets the presence popup, mode 1 the calculation
// popup for the current type.
void CZT_Gui_Control_App_Hausstatus_Hausstatus::open_popup()
{
    if (m_mode != 1) {
        if (m_popup_status) {
            m_popup_status->show_popup(true, 0.95f, true);
            m_popup_status->raise();
        }
        return;
    }
    const int t = calc_type();
    // The type can come from an address and hold any number, so it is checked before it indexes
    // m_popup_calc.
    if (t < 0 || t > 2)
        return;
    // One popup per type is created and then reused, so changing the type back finds the earlier
    // object.
    if (!m_popup_calc[t]) {
        if (t == 0)
            m_popup_calc[t] = new CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Sonne(this);
        else if (t == 1)
            m_popup_calc[t] = new CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Helligkeit(this);
        else
            m_popup_calc[t] = new CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Zeit(this);
    }
    m_popup_calc[t]->show_popup(true, 0.95f, true);
    m_popup_calc[t]->raise();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    // Index 3 alone carries the combined status; values for the other addresses go no further than
    // the base class.
    if (index != 3)
        return;
    const int v = zt_to_int(value);
    // Both states come out of the same whole number, so one message updates the two icons
    // together.
    m_presence = decode_presence_state(v);
    m_phase = decode_day_phase(v);
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    // The base class may have changed the caption, and m_text is what the tile and its popups
    // paint.
    m_text = m_caption;
    update();
}

// Parameter 10, which holds the link, has no row here.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Hausstatus::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    // The position in this list is the stored view number, so 0 is horizontal and 1 vertical;
    // layout_tile and paintEvent rely on it.
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row icons{look, 6, ZT_Property_Editor::Combobox};
    icons.items = QStringList{tr("Weiß"), tr("Grau")};
    ZT_Property_Row spacing{look, 9, ZT_Property_Editor::Spinbox};
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    // The same limits as in apply_properties, so the panel cannot enter a spacing that would be
    // changed on reading.
    spacing.min = -0.99;
    spacing.max = 0.99;
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, view, icons, spacing,
            {frame, 4}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- presence popup ----------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status(
    CZT_Gui_Control_App_Hausstatus_Hausstatus *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    // Uses the plain icons whatever icon set the tile has, since the popup has colours of its own.
    for (int i = 0; i < 3; ++i)
        m_pixmap[i] = tile->host()->cached_pixmap(CZT_Gui_Control_App_Hausstatus_Hausstatus::presence_icon(i, false));
}

// Gives null when the owner is not this kind of tile, or is null, so callers test the result
// first.
CZT_Gui_Control_App_Hausstatus_Hausstatus *CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Hausstatus *>(owner());
}

// Divides the popup into four rows of four columns: one row for each presence state and the last
// for OK. Icon and label lie inside the button area of their row.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 4, 10);
    for (int r = 0; r < 3; ++r) {
        m_rect_button[r] = cell_rect(r, 0, 1, 4, -1);
        m_rect_icon[r] = cell_rect(r, 0, 1, 1, 15);
        m_rect_label[r] = cell_rect(r, 1, 1, 3, -1);
    }
    m_rect_ok = cell_rect(3, 1, 1, 2, 20);
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // QFont needs a pixel size above zero, so an empty button area still gives 1.
    f.setPixelSize(qMax(1, int(0.35 * m_rect_button[0].height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    // The row number is the presence value, so address 0 tells directly which button is drawn as
    // selected. A value outside 0 to 2 selects none.
    const int s = int(t->get_addr_value(0));
    const QString labels[3] = {tr("Anwesend"), tr("Abwesend"), tr("Abwesend Langzeit")};
    for (int r = 0; r < 3; ++r) {
        draw_button(&p, m_rect_button[r], t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                    QString(), s == r, 2, 6);
        t->draw_pixmap(p, m_rect_icon[r], m_pixmap[r], Qt::AlignCenter, true, 0);
        // The selected row swaps its text to the background colour, to go with the selected
        // button.
        p.setPen(QPen(s == r ? t->m_color_popup_bg : t->m_color_popup_text, 1));
        p.drawText(m_rect_label[r], Qt::AlignLeft | Qt::AlignVCenter, labels[r]);
    }
    draw_button(&p, m_rect_ok, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                QStringLiteral("OK"), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    // The base class has handled the press already; if the popup is hidden by now, the press must
    // not reach a button.
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    // A tap writes the state at once and leaves the popup open. OK merely hides it and has nothing
    // left to store.
    for (int r = 0; r < 3; ++r)
        if (m_rect_button[r].contains(pt))
            t->write_addr_value(0, double(r));
    if (m_rect_ok.contains(pt))
        hide();
    update();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    if (tile())
        update();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    // Asks for the tile's settings if they have not arrived yet, so that they are on their way
    // before a calculation popup is opened.
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

// ---- calculation popups ------------------------------------------------------------

namespace {

using CV = ZT_Hausstatus_Calc_Value;

// The first number is the grid row. These start at 4 because rows 2 and 3 show sunrise and sunset.
// Morning and day are labelled relative to sunrise, evening and night relative to sunset, in
// minutes.
const ZT_Hausstatus_Calc_Row k_hscalc_sun_rows[] = {
    {4,
     ":/images/icons/setting_daemmerung_morgen.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Morgen"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Sonnenaufgang"),
     {{CV::Sun_Morning, 0, "m_rc_morgen_value", "%1 Min"}, {}},
     1},
    {5,
     ":/images/icons/setting_tag.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Tag"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Sonnenaufgang"),
     {{CV::Sun_Day, 0, "m_rc_tag_value", "%1 Min"}, {}},
     1},
    {6,
     ":/images/icons/setting_daemmerung_abend.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Abend"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Sonnenuntergang"),
     {{CV::Sun_Evening, 0, "m_rc_abend_value", "%1 Min"}, {}},
     1},
    {7,
     ":/images/icons/setting_nacht.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Nacht"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Sonnenuntergang"),
     {{CV::Sun_Night, 0, "m_rc_nacht_value", "%1 Min"}, {}},
     1},
};

// Starts at grid row 3, as row 2 shows the current brightness. Three phases are enough here,
// because one twilight threshold replaces morning and evening.
const ZT_Hausstatus_Calc_Row k_hscalc_lux_rows[] = {
    {3,
     ":/images/icons/setting_tag.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Tag"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Schwellwert"),
     {{CV::Lux_Day, 0, "m_rc_tag_value", "%1 Lux"}, {}},
     1},
    {4,
     ":/images/icons/setting_daemmerung.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Dämmerung"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Schwellwert"),
     {{CV::Lux_Twilight, 0, "m_rc_daemmerung_value", "%1 Lux"}, {}},
     1},
    {5,
     ":/images/icons/setting_nacht.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Nacht"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Schwellwert"),
     {{CV::Lux_Night, 0, "m_rc_nacht_value", "%1 Lux"}, {}},
     1},
};

// Each row has two fields, hour and minute, which share a timer number from 0 to 3. The null
// reference leaves out the middle text, and the rows start at 2 because there is no info row.
const ZT_Hausstatus_Calc_Row k_hscalc_time_rows[] = {
    {2,
     ":/images/icons/setting_daemmerung_morgen.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Morgen"),
     nullptr,
     {{CV::Timer_Hour, 0, "m_rc_morgen_value_h", "%1 h"}, {CV::Timer_Minute, 0, "m_rc_morgen_value_m", "%1 m"}},
     2},
    {3,
     ":/images/icons/setting_tag.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Tag"),
     nullptr,
     {{CV::Timer_Hour, 1, "m_rc_tag_value_h", "%1 h"}, {CV::Timer_Minute, 1, "m_rc_tag_value_m", "%1 m"}},
     2},
    {4,
     ":/images/icons/setting_daemmerung_abend.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Abend"),
     nullptr,
     {{CV::Timer_Hour, 2, "m_rc_abend_value_h", "%1 h"}, {CV::Timer_Minute, 2, "m_rc_abend_value_m", "%1 m"}},
     2},
    {5,
     ":/images/icons/setting_nacht.png",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Nacht"),
     nullptr,
     {{CV::Timer_Hour, 3, "m_rc_nacht_value_h", "%1 h"}, {CV::Timer_Minute, 3, "m_rc_nacht_value_m", "%1 m"}},
     2},
};

// The position equals the calculation type, which hausstatus_calc_page uses as index. The last
// number has to match the length of the row table, because loops run up to it.
const ZT_Hausstatus_Calc_Page k_hscalc_pages[] = {
    {0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Berechnung über Sonnenstand"),
     ZT_Hausstatus_Calc_Info::Sun_Times, k_hscalc_sun_rows, 4},
    {1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Berechnung über Helligkeit"),
     ZT_Hausstatus_Calc_Info::Brightness, k_hscalc_lux_rows, 3},
    {2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", "Berechnung über Zeit"),
     ZT_Hausstatus_Calc_Info::Sun_Times, k_hscalc_time_rows, 4},
};

// The context has to be the one given in the QT_TRANSLATE_NOOP entries above, or the lookup finds
// no translation.
QString hscalc_tr(const char *text)
{
    return QCoreApplication::translate("CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc", text);
}

// Maps a field kind to its number in the record, so reading and writing share one list. Hours and
// minutes are handled by the callers and give null here.
double *hscalc_number(CTRL_Settings_Hausstatus &r, CV v)
{
    switch (v) {
    case CV::Sun_Morning: return &r.m_sun_offset_morning;
    case CV::Sun_Day: return &r.m_sun_offset_day;
    case CV::Sun_Evening: return &r.m_sun_offset_evening;
    case CV::Sun_Night: return &r.m_sun_offset_night;
    case CV::Lux_Twilight: return &r.m_brightness_twilight;
    case CV::Lux_Day: return &r.m_brightness_day;
    case CV::Lux_Night: return &r.m_brightness_night;
    default: return nullptr;
    }
}

} // namespace

// A type outside 0 to 2 is clamped, so there is always a page to return: type 7 gives the time
// page.
const ZT_Hausstatus_Calc_Page &hausstatus_calc_page(int calc_type)
{
    return k_hscalc_pages[qBound(0, calc_type, 2)];
}

double hausstatus_calc_get(const CTRL_Settings_Hausstatus &r, const ZT_Hausstatus_Calc_Field &f)
{
    // Clamped even for fields without a timer; they carry 0 and ignore it.
    const int k = qBound(0, f.timer, 3);
    if (f.value == CV::Timer_Hour)
        return r.m_timer[k].m_hour;
    if (f.value == CV::Timer_Minute)
        return r.m_timer[k].m_minute;
    // The cast is needed because hscalc_number returns a writable pointer; this function only
    // reads through it.
    double *d = hscalc_number(const_cast<CTRL_Settings_Hausstatus &>(r), f.value);
    return d ? *d : 0;
}

// Stores keypad text in the record. The result is false only for a field kind without a number,
// never for bad text, which becomes 0.
bool hausstatus_calc_set(CTRL_Settings_Hausstatus &r, const ZT_Hausstatus_Calc_Field &f, const QString &entry)
{
    const int k = qBound(0, f.timer, 3);
    if (f.value == CV::Timer_Hour || f.value == CV::Timer_Minute) {
        // An unsigned whole number, anything else 0 (the keypad holds the range).
        const int n = ZT_Keypad_Reader::unsigned_whole(entry, f.value == CV::Timer_Hour ? 23 : 59);
        (f.value == CV::Timer_Hour ? r.m_timer[k].m_hour : r.m_timer[k].m_minute) = n;
        return true;
    }
    double *d = hscalc_number(r, f.value);
    if (!d)
        return false;
    *d = ZT_Keypad_Reader::number(entry).value_or(0);
    return true;
}

// Whole numbers appear without decimals: 30.0 gives "30" and 12.5 gives "12.5". The same text is
// shown on the button and put into the keypad.
QString hausstatus_calc_text(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', -1);
}

// The tile's settings are passed to m_copy, so edits go through the copy and not straight to the
// tile's record.
CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc(
    CZT_Gui_Control_App_Hausstatus_Hausstatus *tile, const ZT_Hausstatus_Calc_Page &page)
    : CZT_Gui_Control_Popup_Base_Kovr(tile), m_page(page), m_copy(tile->m_settings)
{
}

CZT_Gui_Control_App_Hausstatus_Hausstatus *CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Hausstatus *>(owner());
}

QString CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::no_connection_text()
{
    return CZT_Gui_Control_Popup_Hausstatus_Brush::no_connection_text();
}

// Places everything on a grid of seven columns and nine rows: title, line text, info rows, value
// rows and, in row 8, OK. The table's grid_row decides where a value row goes.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(7, 9, 10);
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    // The arrows exist only when the type can be chosen at run time; the title then gives up its
    // two outer columns.
    if (t && t->m_calc_param == 3) {
        m_rect_left = cell_rect_f(0, 0, 1, 1, -1);
        m_rect_title_row = cell_rect_f(0, 1, 1, 5, -1);
        m_rect_right = cell_rect_f(0, 6, 1, 1, -1);
    } else {
        // Empty rectangles contain no point, so a press cannot hit an arrow that is not drawn.
        m_rect_left = m_rect_right = QRectF();
        m_rect_title_row = cell_rect_f(0, 0, 1, 7, -1);
    }
    m_rect_line = cell_rect_f(1, 0, 1, 7, -1);
    m_rect_ok = cell_rect_f(8, 2, 1, 3, -1);
    // The sun page has two info rows, the brightness page one and the time page none, which is why
    // their value rows start at 4, 3 and 2.
    if (m_page.calc_type == 0) {
        for (int i = 0; i < 2; ++i) {
            m_rect_info_label[i] = cell_rect_f(2 + i, 0, 1, 5, -1);
            m_rect_info_value[i] = cell_rect_f(2 + i, 5, 1, 2, -1);
        }
    } else if (m_page.calc_type == 1) {
        m_rect_info_label[0] = cell_rect_f(2, 0, 1, 5, -1);
        m_rect_info_value[0] = cell_rect_f(2, 5, 1, 2, -1);
    }
    // Time rows use the last two columns for two separate buttons, while the other pages give one
    // button both columns and fill the middle with the reference text.
    const bool time = m_page.calc_type == 2;
    for (int i = 0; i < m_page.row_count; ++i) {
        const int r = m_page.rows[i].grid_row;
        m_rect_row_icon[i] = cell_rect_f(r, 0, 1, 1, 15);
        m_rect_row_name[i] = cell_rect_f(r, time ? 2 : 1, 1, 2, -1);
        m_rect_row_ref[i] = time ? QRectF() : cell_rect_f(r, 3, 1, 2, -1);
        if (time) {
            m_rect_value[i][0] = cell_rect_f(r, 5, 1, 1, -1);
            m_rect_value[i][1] = cell_rect_f(r, 6, 1, 1, -1);
        } else {
            m_rect_value[i][0] = cell_rect_f(r, 5, 1, 2, -1);
            m_rect_value[i][1] = QRectF();
        }
    }
}

// Finds the value button under a point. On a miss it returns false and leaves row and field as the
// caller set them.
bool CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::value_at(const QPointF &p, int *row, int *field) const
{
    for (int i = 0; i < m_page.row_count; ++i)
        for (int f = 0; f < m_page.rows[i].field_count; ++f)
            if (m_rect_value[i][f].contains(p)) {
                *row = i;
                *field = f;
                return true;
            }
    return false;
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    QFont title_font = t->m_font;
    title_font.setPixelSize(qMax(1, int(0.6 * m_rect_title_row.height())));
    // The brightness page sizes this font by its line row and the other pages by the title row.
    const double line_h = m_page.calc_type == 1 ? m_rect_line.height() : m_rect_title_row.height();
    QFont line_font = t->m_font;
    line_font.setPixelSize(qMax(1, int(0.4 * line_h)));
    p.setPen(QPen(fg, 1));
    p.setFont(title_font);
    p.drawText(m_rect_title_row, Qt::AlignCenter, tr("Tag / Nacht /Dämmerung"));
    if (t->m_calc_param == 3) {
        draw_button_f(&p, m_rect_left, bg, fg, fg, QStringLiteral("<"), false, 2, 6);
        draw_button_f(&p, m_rect_right, bg, fg, fg, QStringLiteral(">"), false, 2, 6);
    }
    p.setFont(line_font);
    p.setPen(QPen(fg, 1));
    p.drawText(m_rect_line, Qt::AlignLeft | Qt::AlignVCenter, hscalc_tr(m_page.line));
    const CTRL_Settings_Hausstatus &rec = shown();
    auto label = [&p](const QRectF &r, const QString &text) { p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text); };
    auto shown_value = [&p](const QRectF &r, const QString &text) {
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, text);
    };
    // Pads to two digits, so 7 becomes "07" and a sunrise at 6:05 reads "06:05".
    auto two = [](double v) { return QStringLiteral("%1").arg(zt_to_int(v), 2, 10, QLatin1Char('0')); };
    if (m_page.calc_type == 0) {
        label(m_rect_info_label[0], tr("Sonnenaufgang"));
        shown_value(m_rect_info_value[0], tr("%1:%2 Uhr").arg(two(rec.m_sunrise_hour), two(rec.m_sunrise_minute)));
        label(m_rect_info_label[1], tr("Sonnenuntergang"));
        shown_value(m_rect_info_value[1], tr("%1:%2 Uhr").arg(two(rec.m_sunset_hour), two(rec.m_sunset_minute)));
        p.drawLine(m_rect_info_label[1].bottomLeft(), m_rect_info_value[1].bottomRight());
    } else if (m_page.calc_type == 1) {
        label(m_rect_info_label[0], tr("Aktueller Helligkeitswert"));
        // Read live from address 1 and not from the record, which is why on_port_value has to
        // redraw the popup.
        shown_value(m_rect_info_value[0], QStringLiteral("%1 Lux").arg(hausstatus_calc_text(t->get_addr_value(1))));
        p.drawLine(m_rect_info_label[0].bottomLeft(), m_rect_info_value[0].bottomRight());
    }
    for (int i = 0; i < m_page.row_count; ++i) {
        const ZT_Hausstatus_Calc_Row &row = m_page.rows[i];
        QPixmap *icon = t->host()->cached_pixmap(QString::fromLatin1(row.icon));
        t->draw_pixmap(p, m_rect_row_icon[i], icon, Qt::AlignCenter, true, 0);
        p.setPen(QPen(fg, 1));
        label(m_rect_row_name[i], hscalc_tr(row.name));
        if (row.reference)
            label(m_rect_row_ref[i], hscalc_tr(row.reference));
        for (int f = 0; f < row.field_count; ++f) {
            // The table's format adds the unit: an offset of 30 with "%1 Min" gives "30 Min".
            const QString text =
                QString::fromLatin1(row.field[f].format).arg(hausstatus_calc_text(hausstatus_calc_get(rec, row.field[f])));
            draw_button_f(&p, m_rect_value[i][f], bg, fg, fg, text, false, 2, 6);
        }
    }
    draw_button_f(&p, m_rect_ok, bg, fg, fg, QStringLiteral("OK"), false, 2, 6);
    // While connected and still without an editable record, the area between the line text and OK
    // is covered by a loading text. It has to be drawn last, or the rows would show through.
    // Offline the rows stay visible.
    if (!m_copy.editable() && t->host()->connected()) {
        p.setPen(QPen(fg, 1));
        p.setFont(line_font);
        const QRectF rows(m_rect_line.left(), m_rect_line.bottom(), m_rect_line.width(),
                          m_rect_ok.top() - m_rect_line.bottom());
        p.fillRect(rows, bg);
        p.drawText(rows, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
}

// Sorts a press into value, OK or arrow. A value opens the number keypad, whose answer comes back
// through slot_keyboard_ok.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t || !isVisible())
        return;
    const QPointF pt = event->localPos().toPoint();
    int row = -1, field = -1;
    if (value_at(pt, &row, &field)) {
        // Without an editable record there is nothing to store the entry in, so the keypad is not
        // opened at all.
        if (!m_copy.editable()) {
            show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
            return;
        }
        const ZT_Hausstatus_Calc_Field &f = m_page.rows[row].field[field];
        // Created once, so the signal is connected once; a second connection would run the slot
        // twice for one OK.
        if (!m_keyboard) {
            m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
            connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                    &CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::slot_keyboard_ok);
            m_keyboard->hide();
        }
        // Set on each opening, because the tile's colours may have changed since the keypad was
        // made.
        m_keyboard->m_color_frame = t->m_color_popup_title;
        m_keyboard->m_color_bg = t->m_color_popup_bg;
        m_keyboard->m_color_text = t->m_color_popup_text;
        m_keyboard->m_str_input = hausstatus_calc_text(hausstatus_calc_get(shown(), f));
        // The tag remembers which field is being edited; slot_keyboard_ok looks it up again by
        // this key.
        m_keyboard->m_str_tag = QString::fromLatin1(f.key);
        // Hours and minutes get the same upper limits, 23 and 59, that hausstatus_calc_set uses
        // when it stores them.
        if (f.value == CV::Timer_Hour)
            m_keyboard->set_range(0, 23);
        else if (f.value == CV::Timer_Minute)
            m_keyboard->set_range(0, 59);
        else
            m_keyboard->set_range(0, 0);
        m_keyboard->show_keyboard();
    } else if (m_rect_ok.contains(pt)) {
        accept_popup();
    } else if (t->m_calc_param == 3 && (m_rect_left.contains(pt) || m_rect_right.contains(pt))) {
        step_type();
        // step_type has closed this popup and asked for the next one, so there is nothing here to
        // redraw.
        return;
    }
    update();
}

// Moves to the next calculation type, sends the settings and opens the popup that belongs to the
// new type.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::step_type()
{
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t)
        return;
    const int type = t->type_port_value();
    // The types go round: 0 to 1, 1 to 2, and 2 or any other value back to 0.
    t->write_addr_value(2, type == 0 ? 1 : type == 1 ? 2 : 0);
    t->write_settings();
    // Calls the base version directly, so this class's own accept_popup, with its commit and
    // second sending, does not run.
    CZT_Gui_Control_Popup_Base_Kovr::accept_popup();
    // open_popup works out the type again, so the address has to be written before this call.
    t->open_popup();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

// Takes the keypad's text back. It searches the page's fields for the key stored in the tag and
// stops at the first match; a tag that fits no field changes nothing.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t || !m_keyboard)
        return;
    for (int i = 0; i < m_page.row_count; ++i)
        for (int f = 0; f < m_page.rows[i].field_count; ++f) {
            const ZT_Hausstatus_Calc_Field &field = m_page.rows[i].field[f];
            // Keys such as "m_rc_tag_value" occur on both the sun and the brightness page. That
            // does no harm, since only the popup's own page is searched, but within one page they
            // must differ.
            if (m_keyboard->m_str_tag != QLatin1String(field.key))
                continue;
            CTRL_Settings_Hausstatus *rec = m_copy.edit();
            // The record can be unavailable by the time OK comes, so this is checked again
            // although the press checked it before.
            if (!rec) {
                show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
                return;
            }
            // Every change is written at once (refused offline or before
            // the record came; the record keeps it).
            hausstatus_calc_set(*rec, field, m_keyboard->m_str_input);
            t->write_settings();
            update();
            return;
        }
}

// Leaving without OK drops the copy, while accept_popup commits it.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::close_popup()
{
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Kovr::close_popup();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::accept_popup()
{
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t)
        return;
    // The commit has to come before write_settings, so that the settings being sent are the
    // accepted ones.
    m_copy.commit();
    // Kept until the popup has closed, because the notice about unsent settings is given
    // afterwards.
    const bool sent = t->write_settings();
    CZT_Gui_Control_Popup_Base_Kovr::accept_popup();
    CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, sent);
}

// Takes a fresh copy at each showing, so the popup starts from the tile's current settings. If
// none have arrived, they are requested, and on_message carries on from there.
void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    m_copy.take();
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    CZT_Gui_Control_App_Hausstatus_Hausstatus *t = tile();
    if (!t || !msg)
        return;
    if (msg->id == zt_msg::k_block_settings) {
        // Lets the copy take account of the settings that have just arrived; the redraw then shows
        // the rows once the copy is editable.
        m_copy.follow();
        update();
    } else if (msg->id == zt_msg::k_local_disconnected) {
        // The loading text depends on the connection, so losing it has to trigger a redraw.
        update();
    }
}

void CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_port_value(entry, index, value);
    // Redraws on any port value; the brightness page shows address 1 live, and the cost of
    // repainting the other pages is small.
    update();
}

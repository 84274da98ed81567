/*
 * Mirrors the linked addresses of a room controller in the tile's members, paints them as a row of
 * cells or as one compact text, and lets a popup change them. apply_properties reads the
 * parameters and, on its first run, the start values; on_port_value then takes what arrives for an
 * address index. The popup keeps no control values of its own: it changes the tile's members and
 * then calls write_linked_value, which sends the member's current content. In the editor a right
 * click links the tile to a logic block by copying pin addresses into the tile's record.
 */
#include "gui/tiles/zt_gui_control_app_raumr.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_addr.h"
#include "model/zt_logic_page.h"
#include "model/zt_logic_types.h"

namespace {

// The second number of a row is the parameter index that apply_properties reads and property_rows
// lists, so 6, 7 and 8 are step, minimum and maximum. Changing an index here means changing both
// of those as well.
const ZT_Tile_Param_Decl k_raumr_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Text"), "Raumregler "},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Schrift"), "FFFFFF"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Schrittweite"), "0.5"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Minimum"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Maximum"), "30"},
    {3, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Ansicht"), "0"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "ID"), ""},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Offset"), "0"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Faktor"), "1"},
};

// The position in this array is the address index used throughout: the constructor declares entry
// i as address i, and on_port_value, write_linked_value and k_raumr_pins rely on the same numbers.
// An entry inserted in the middle would shift the links after it; "Soll RM" is index 5, for
// example.
const char *const k_raumr_addr_captions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Betriebsart*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Komfort*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Standby*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Nacht*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll Frost*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Soll RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Raum Istwert*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Kühlen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Heizen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Heizen+Kühlen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Freigabe Kühlen RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Freigabe Heizen RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Freigabe Heizen/kühlen RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Raumr", "Fensterkontakt RM"),
};

const char *const k_raumr_mode_icons[4] = {
    ":/images/icons/btr_komfort.png",
    ":/images/icons/btr_standby.png",
    ":/images/icons/btr_nacht.png",
    ":/images/icons/btr_frost.png",
};

// Tile address index <- pin of the room-controller block (input or output).
struct Raumr_Pin_Row {
    int addr;
    bool output;
    int pin;
};
// Each row copies one pin address: {5, true, 3} gives tile address 5 the address of output pin 3.
// Index 12 has no row, so linking a block leaves that address as it was.
const Raumr_Pin_Row k_raumr_pins[] = {
    {0, false, 0}, {1, false, 1}, {2, false, 2},  {3, false, 3}, {4, false, 4},  {5, true, 3},
    {6, false, 11}, {7, true, 1}, {8, true, 0},   {9, true, 2},  {10, false, 8}, {11, false, 7},
    {13, false, 10},
};

QString raumr_degrees(double v)
{
    return QStringLiteral("%1°").arg(v, 0, 'f', 1);
}

} // namespace

CZT_Gui_Control_App_Raumr::CZT_Gui_Control_App_Raumr(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    for (unsigned i = 0; i < sizeof(k_raumr_addr_captions) / sizeof(k_raumr_addr_captions[0]); ++i)
        declare_addr_tr(i, k_raumr_addr_captions[i]);
    declare_params(k_raumr_params, tile_decl_count(k_raumr_params));
    load_icons();
    m_popup = new CZT_Gui_Control_App_Raumr_Popup(this);
}

void CZT_Gui_Control_App_Raumr::load_icons()
{
    for (int i = 0; i < 4; ++i)
        m_icon_mode[i] = icon(QString::fromLatin1(k_raumr_mode_icons[i]));
    m_icon_heat_on = icon(QStringLiteral(":/images/icons/btr_heizen_ein.png"));
    m_icon_heat_off = icon(QStringLiteral(":/images/icons/btr_heizen_aus.png"));
    m_icon_cool_on = icon(QStringLiteral(":/images/icons/btr_kuehlen_ein.png"));
    m_icon_cool_off = icon(QStringLiteral(":/images/icons/btr_kuehlen_aus.png"));
}

QPixmap CZT_Gui_Control_App_Raumr::icon(const QString &name) const
{
    QPixmap *pm = host()->cached_pixmap(name);
    return pm ? *pm : QPixmap();
}

// Applied to set-points on their way out, with from_bus as its counterpart for addresses 1 to 5;
// m_setpoint holds the values as displayed. Mode and releases are sent unconverted.
double CZT_Gui_Control_App_Raumr::to_bus(double value) const
{
    return zt_value_to_bus(value, m_offset, m_factor);
}

double CZT_Gui_Control_App_Raumr::from_bus(double bus) const
{
    return zt_value_from_bus(bus, m_offset, m_factor);
}

void CZT_Gui_Control_App_Raumr::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    // A host given after construction brings its images.
    if (m_icon_mode[0].isNull())
        load_icons();
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    m_step = param_number(6);
    m_min = param_number(7);
    m_max = param_number(8);
    m_view = param_int(9);
    m_logic_guid = get_param(10).toUtf8();
    // Offset and factor must be read before the start values below, because from_bus uses them to
    // convert the set-points.
    m_offset = param_number(11);
    m_factor = param_number(12);
    // Later runs keep the live values: a changed colour or step must not throw away a mode or
    // set-point received meanwhile.
    if (!m_started) {
        m_started = true;
        // Start from what the address tree holds, so that the first step
        // does not start from 0.
        auto start = [this](int index, double &out, bool setpoint) {
            // An unlinked index, or one without an entry in the address tree, leaves the member at
            // its default.
            if (ZT_Addr_Db *e = is_linked(index) ? host()->find_addr(get_addr(unsigned(index))) : nullptr)
                out = setpoint ? from_bus(zt_entry_value(e)) : zt_entry_value(e);
        };
        start(0, m_mode, false);
        for (int i = 0; i < 4; ++i)
            start(1 + i, m_setpoint[i], true);
        if (ZT_Addr_Db *e = is_linked(5) ? host()->find_addr(get_addr(5)) : nullptr)
            m_shown_setpoint = zt_value_from_bus(zt_entry_value(e), m_offset, m_factor);
        // Index 12 is left out of this list because column5 reads that address directly when it is
        // needed.
        start(6, m_room_temp, false);
        start(7, m_valve_cool, false);
        start(8, m_valve_heat, false);
        start(9, m_valve_common, false);
        start(10, m_release_cool, false);
        start(11, m_release_heat, false);
        start(13, m_window, false);
    }
    update_layout(width(), height());
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Raumr::property_rows() const
{
    const QString look = tr("Darstellung"), value = tr("Wert");
    ZT_Property_Row view{look, 9, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Kompakt")};
    return {{look, 0}, {look, 3}, {look, 4}, view, {value, 6}, {value, 7}, {value, 8}, {value, 11}, {value, 12}};
}

// Hands out the address of the member itself, so the popup can change a set-point in place. Mode 2
// gives &m_setpoint[1]; mode 0, the value before a mode is known, gives null. A change made this
// way reaches the bus through write_linked_value.
double *CZT_Gui_Control_App_Raumr::setpoint_of_mode(int mode)
{
    return mode >= 1 && mode <= 4 ? &m_setpoint[mode - 1] : nullptr;
}

void CZT_Gui_Control_App_Raumr::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    switch (index) {
    case 0: m_mode = value; break;
    case 1:
    case 2:
    case 3:
    case 4: m_setpoint[index - 1] = from_bus(value); break;
    // The set-point in force comes back the same way the set-points go out.
    case 5: m_shown_setpoint = from_bus(value); break;
    case 6: m_room_temp = value; break;
    case 7: m_valve_cool = value; break;
    case 8: m_valve_heat = value; break;
    case 9: m_valve_common = value; break;
    case 10: m_release_cool = value; break;
    case 11: m_release_heat = value; break;
    case 13: m_window = value; break;
    default: break;
    }
}

// Sends what the member holds at the moment of the call, so callers change the member first. The
// feedback and measured addresses 5 to 9 and 13 are display values and end in the return.
void CZT_Gui_Control_App_Raumr::write_linked_value(int index)
{
    double v = 0;
    if (index == 0)
        v = m_mode;
    else if (index >= 1 && index <= 4)
        v = to_bus(m_setpoint[index - 1]);
    else if (index == 10)
        v = m_release_cool;
    else if (index == 11)
        v = m_release_heat;
    else
        return;
    write_addr_value(unsigned(index), v);
}

void CZT_Gui_Control_App_Raumr::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

// Divides the width into eighths: four for the caption, one each for mode, heating/cooling,
// set-point and room temperature. With w = 800 the cells begin at 0, 400, 500, 600 and 700.
void CZT_Gui_Control_App_Raumr::update_layout(int w, int h)
{
    const float d = float(w) / 8.0f;
    m_rect_text = QRect(QPoint(0, 0), QPoint(int(4 * d) - 1, h - 1));
    m_rect_mode = tile_eighths_area(4 * d, d, h);
    const QRect c5 = tile_eighths_area(5 * d, d, h);
    // The heating/cooling column is cut at 60 percent: icon above, percentage below. For h = 51
    // the parts are 30 and 20 rows, as both are truncated.
    const int split = int(0.6 * h);
    m_rect_hc_top = QRect(c5.left(), 0, c5.width(), split);
    m_rect_hc_bottom = QRect(c5.left(), split, c5.width(), int(h - 0.6 * h));
    m_rect_set = tile_eighths_area(6 * d, d, h);
    m_rect_ist = tile_eighths_area(7 * d, d, h);
}

void CZT_Gui_Control_App_Raumr::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_App_Tile::hideEvent(event);
    if (m_popup)
        m_popup->hide();
}

// Opens the popup in play mode only. In the horizontal view the caption half does not react; in
// the compact view the whole tile does.
void CZT_Gui_Control_App_Raumr::on_click(QPoint pos)
{
    if (!host()->play() || !m_popup)
        return;
    if (m_view != Compact && pos.x() < m_rect_mode.left())
        return;
    // A click that belongs to a scrolling drag of the container must not open the popup.
    if (m_container && m_container->m_drag_scroll_active)
        return;
    m_popup->show_popup(true, 0.95f, true);
}

// Decides in a fixed order. A linked address 12 settles it: non-zero is heating, zero cooling.
// Otherwise, if 10 or 11 is linked, the releases decide, heating before cooling, and with both at
// 0 the column stays empty. With none of the three linked it counts as heating. Example: 12
// unlinked, release 11 at 1, address 8 linked and 9 not gives heating with state_index 8.
CZT_Gui_Control_App_Raumr::Column5 CZT_Gui_Control_App_Raumr::column5() const
{
    Column5 c;
    auto heating = [&c, this]() {
        c.heating = true;
        // The common valve address 9 goes before the separate one; -1 means that no state address
        // is linked.
        c.state_index = is_linked(9) ? 9 : (is_linked(8) ? 8 : -1);
    };
    auto cooling = [&c, this]() {
        c.heating = false;
        c.state_index = is_linked(9) ? 9 : (is_linked(7) ? 7 : -1);
    };
    if (is_linked(12)) {
        if (get_addr_value(12) != 0)
            heating();
        else
            cooling();
    } else if (is_linked(10) || is_linked(11)) {
        if (m_release_heat != 0)
            heating();
        else if (m_release_cool != 0)
            cooling();
        else
            return c;
        // Set in the release branch alone: a release is on, but no valve address is linked to show
        // a state for.
        c.lone_icon = c.state_index < 0;
    } else {
        heating();
    }
    c.empty = c.state_index < 0 && !c.lone_icon;
    return c;
}

void CZT_Gui_Control_App_Raumr::paintEvent(QPaintEvent *event)
{
    {
        // The braces end this painter before the base class paints, as a widget can have just one
        // active painter at a time.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setFont(m_font);
        if (m_view == Compact)
            paint_compact(p);
        else
            paint_horizontal(p);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

void CZT_Gui_Control_App_Raumr::paint_horizontal(QPainter &p)
{
    p.save();
    const int b = m_line_width, a = 2 * b, h = height();
    draw_shaded_edge(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    draw_separator(p, m_rect_mode.left());
    draw_separator(p, m_rect_hc_top.left());
    draw_separator(p, m_rect_set.left());
    draw_separator(p, m_rect_ist.left());
    if (double *sp = setpoint_of_mode(current_mode())) {
        // A non-null set-point pointer means the mode is 1 to 4, so this index stays within the
        // array.
        QPixmap pm = m_icon_mode[current_mode() - 1];
        if (!pm.isNull())
            draw_pixmap(p, m_rect_mode.adjusted(a, a, -a, -a), &pm, Qt::AlignCenter, true, 0);
        // Without a feedback address the set-point of the current mode counts as the one in force.
        // The popup shows the same member, so it depends on this assignment too.
        if (!is_linked(5))
            m_shown_setpoint = *sp;
    }
    // Both lines of a cell share this size, 30 percent of the inner height: h = 100 with b = 2
    // gives int(27.6) = 27. At least 1, because setPixelSize rejects 0.
    const int px = qMax(1, int(0.3 * (h - 4 * b)));
    QFont f = m_font;
    f.setPixelSize(px);
    p.setFont(f);
    p.setPen(tile_pen(m_color_font, 1));
    const QRect set = m_rect_set.adjusted(a, a, -a, -a), ist = m_rect_ist.adjusted(a, a, -a, -a);
    p.drawText(set, Qt::AlignHCenter | Qt::AlignTop, tr("Soll"));
    p.drawText(set, Qt::AlignHCenter | Qt::AlignBottom, raumr_degrees(m_shown_setpoint));
    p.drawText(ist, Qt::AlignHCenter | Qt::AlignTop, tr("Ist"));
    p.drawText(ist, Qt::AlignHCenter | Qt::AlignBottom, raumr_degrees(m_room_temp));
    paint_column5(p, px);
    p.setFont(m_font);
    p.setPen(tile_pen(m_color_font, 1));
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
    p.restore();
}

QString CZT_Gui_Control_App_Raumr::column5_text() const
{
    const Column5 c = column5();
    if (c.empty || c.lone_icon)
        return QString();
    ZT_Addr_Db *e = host()->find_addr(get_addr(unsigned(c.state_index)));
    if (!e || e->m_data_typ == 1)
        return QString();
    return QStringLiteral("%1%").arg(zt_entry_value(e), 0, 'f', 0);
}

void CZT_Gui_Control_App_Raumr::paint_column5(QPainter &p, int text_px)
{
    const Column5 c = column5();
    if (c.empty)
        return;
    if (c.lone_icon) {
        QPixmap pm = c.heating ? m_icon_heat_off : m_icon_cool_off;
        if (!pm.isNull())
            draw_pixmap(p, m_rect_hc_top, &pm, Qt::AlignCenter, true, 0);
        return;
    }
    ZT_Addr_Db *e = host()->find_addr(get_addr(unsigned(c.state_index)));
    if (!e)
        return;
    const double v = zt_entry_value(e);
    // Any non-zero value counts as on, so a valve at 1 percent already shows the on icon.
    QPixmap pm = v == 0 ? (c.heating ? m_icon_heat_off : m_icon_cool_off)
                        : (c.heating ? m_icon_heat_on : m_icon_cool_on);
    if (!pm.isNull())
        draw_pixmap(p, m_rect_hc_top, &pm, Qt::AlignCenter, true, 0);
    const QString text = column5_text();
    if (!text.isEmpty()) {
        QFont f = m_font;
        f.setPixelSize(text_px);
        p.setFont(f);
        p.setPen(tile_pen(m_color_font, 1));
        p.drawText(m_rect_hc_bottom, Qt::AlignCenter, text);
    }
}

// Caption and room temperature are joined without a separator, so a caption such as "Raumregler "
// needs its trailing blank to give "Raumregler 21.5°".
void CZT_Gui_Control_App_Raumr::paint_compact(QPainter &p)
{
    p.save();
    p.setOpacity(1.0);
    p.setPen(tile_pen(m_color_font, 1));
    const int m = int(qMin(0.1 * width(), 0.1 * height()));
    const QString t = raumr_degrees(m_room_temp);
    p.drawText(rect().adjusted(m, m, -m, -m), Qt::AlignCenter, m_caption.isEmpty() ? t : m_caption + t);
    p.restore();
}

QList<ZT_Logic_Link_Entry> CZT_Gui_Control_App_Raumr::logic_link_entries() const
{
    return ::logic_link_entries(host(), k_logic_type, QString::fromUtf8(m_logic_guid), false);
}

// Looks the block up before changing anything, so an unknown GUID leaves the record untouched.
bool CZT_Gui_Control_App_Raumr::link_logic_block(const QByteArray &guid)
{
    const ZT_LOGIC_Control *block = zt_find_logic_block(host(), guid).block;
    if (!block)
        return false;
    // The GUID goes into the record as well as the member, because apply_properties reloads the
    // member from parameter 10.
    if (unsigned(m_record.m_list_param.size()) > 10)
        m_record.m_list_param[10].m_str_value = guid;
    m_logic_guid = guid;
    for (const Raumr_Pin_Row &r : k_raumr_pins) {
        const QVector<ZT_LOGIC_Control::_io> &pins = r.output ? block->m_list_io_output : block->m_list_io_input;
        // Rows beyond either list are skipped and their address stays as it was. A block with 11
        // inputs, for example, has no pin 11, so address 6 is kept.
        if (r.pin < pins.size() && r.addr < m_record.m_list_addr.size())
            m_record.m_list_addr[r.addr].m_addr = pins.at(r.pin).io.address();
    }
    if (is_selected())
        property_panel_show(this, true);
    mark_page_modified();
    update();
    return true;
}

void CZT_Gui_Control_App_Raumr::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
    if (host()->play() || !host()->editor() || event->button() != Qt::RightButton)
        return;
    show_logic_menu();
}

void CZT_Gui_Control_App_Raumr::show_logic_menu()
{
    // Unsaved edits of the logic editor first, so that the blocks listed
    // and their pins are the editor's.
    host()->sync_logic_editor();
    const QList<ZT_Logic_Link_Entry> entries = logic_link_entries();
    if (entries.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("tarnovalis"),
                                 tr("Keine Logiken von Typ Raumregler vorhanden."));
        return;
    }
    QMenu *menu = build_logic_link_menu(entries, this);
    const QString chosen = run_logic_link_menu(menu);
    delete menu;
    if (!chosen.isEmpty())
        link_logic_block(chosen.toUtf8());
}

// ----------------------------------------------------------------- popup

CZT_Gui_Control_App_Raumr_Popup::CZT_Gui_Control_App_Raumr_Popup(CZT_Gui_Control_App_Raumr *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner)
{
}

CZT_Gui_Control_App_Raumr *CZT_Gui_Control_App_Raumr_Popup::tile() const
{
    return static_cast<CZT_Gui_Control_App_Raumr *>(owner());
}

// Places the cells on a grid of 4 columns and 6 rows; cell_rect takes row, column, row span and
// column span. m_rect_value, for example, is row 1, columns 2 and 3. Painting and mouse handling
// use the same rectangles.
void CZT_Gui_Control_App_Raumr_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(4, 6, 10.0f);
    m_rect_minus = cell_rect(1, 0, 1, 1, 0);
    m_rect_plus = cell_rect(1, 1, 1, 1, 0);
    m_rect_value = cell_rect(1, 2, 1, 2, 0);
    m_rect_mode[0] = cell_rect(2, 0, 1, 2, 0);
    m_rect_mode[1] = cell_rect(2, 2, 1, 2, 0);
    m_rect_mode[2] = cell_rect(3, 0, 1, 2, 0);
    m_rect_mode[3] = cell_rect(3, 2, 1, 2, 0);
    m_rect_heat = cell_rect(4, 0, 1, 2, 0);
    m_rect_cool = cell_rect(4, 2, 1, 2, 0);
    m_rect_ok = cell_rect(5, 1, 1, 2, 0);
}

// Works because mode number and address index coincide for 1 to 4: in mode 3 it tests link 3 and
// returns &m_setpoint[2]. Painting, the step cells and the keypad go by this result.
double *CZT_Gui_Control_App_Raumr_Popup::acted_setpoint() const
{
    CZT_Gui_Control_App_Raumr *t = tile();
    if (!t)
        return nullptr;
    const int mode = t->current_mode();
    return t->is_linked(mode) ? t->setpoint_of_mode(mode) : nullptr;
}

// Text colour, outline and font are the painter's current ones, so paintEvent sets them before the
// call.
void CZT_Gui_Control_App_Raumr_Popup::draw_mode_button(QPainter &p, const QRect &r, bool active, const QString &text,
                                                  const QPixmap &pm)
{
    CZT_Gui_Control_App_Raumr *t = tile();
    const QColor fill = active ? QColor(Qt::gray) : t->m_color_bg;
    p.save();
    p.setBrush(fill);
    p.drawRect(r);
    p.drawText(r.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    p.restore();
    if (!pm.isNull()) {
        const QRect in = r.adjusted(5, 5, -5, -5);
        const QPixmap s = pm.scaled(in.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(in.left(), in.top() + (in.height() - s.height()) / 2, s);
    }
}

void CZT_Gui_Control_App_Raumr_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Raumr *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.6 * m_rect_mode[0].height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_font, t->m_color_bg, t->m_caption);
    const QPen pen(t->m_color_font, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(t->m_color_bg);
    const int mode = t->current_mode();
    const bool mode_linked = acted_setpoint() != nullptr;
    if (mode_linked) {
        p.drawRect(m_rect_plus);
        p.drawRect(m_rect_minus);
        draw_horizontal_stroke(&p, m_rect_plus, t->m_color_font, 30, 4);
        draw_vertical_stroke(&p, m_rect_plus, t->m_color_font, 30, 4);
        draw_horizontal_stroke(&p, m_rect_minus, t->m_color_font, 30, 4);
        p.setPen(pen);
        p.setBrush(t->m_color_bg);
    }
    // The label, the cell's outline with the background brush over it, then
    // the value centred in the cell.
    p.drawText(m_rect_value.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop, tr("Soll:"));
    p.drawRect(m_rect_value);
    const double *sp = t->setpoint_of_mode(mode);
    // With a usable set-point, the mode's own value comes first and the one in force in brackets,
    // such as "21.0° (20.5°)"; otherwise just the one in force.
    const QString value = mode_linked ? QStringLiteral("%1° (%2°)").arg(sp ? *sp : 0.0, 0, 'f', 1)
                                            .arg(t->m_shown_setpoint, 0, 'f', 1)
                                      : QStringLiteral("%1°").arg(t->m_shown_setpoint, 0, 'f', 1);
    p.drawText(m_rect_value.adjusted(0, 0, -5, 0), Qt::AlignCenter, value);
    const QString names[4] = {tr("Komfort"), tr("Standby"), tr("Nacht"), tr("Frost")};
    for (int i = 0; i < 4; ++i)
        draw_mode_button(p, m_rect_mode[i], t->m_mode == double(i + 1), names[i], t->m_icon_mode[i]);
    if (t->is_linked(11))
        draw_mode_button(p, m_rect_heat, t->m_release_heat != 0, tr("Heizen"), t->m_icon_heat_off);
    if (t->is_linked(10))
        draw_mode_button(p, m_rect_cool, t->m_release_cool != 0, tr("Kühlen"), t->m_icon_cool_off);
    p.setPen(QPen(t->m_color_bg, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_font);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
}

// The step cells and the keypad both end here: limit the value, store it in the tile, send it,
// repaint popup and tile. With a maximum of 30, pressing plus at 30 with step 0.5 gives 30.5, is
// cut back to 30 and is sent again.
void CZT_Gui_Control_App_Raumr_Popup::change_setpoint(double value)
{
    CZT_Gui_Control_App_Raumr *t = tile();
    double *sp = acted_setpoint();
    if (!sp)
        return;
    // Limited to the maximum, then raised to the minimum: a minimum above
    // the maximum wins.
    *sp = qMax(qMin(value, t->m_max), t->m_min);
    t->write_linked_value(t->current_mode());
    update();
    t->update();
}

// Toggles the heating release. Switching it on also clears cooling, so that the two are not both
// set; switching it off leaves cooling alone.
void CZT_Gui_Control_App_Raumr_Popup::press_heating()
{
    CZT_Gui_Control_App_Raumr *t = tile();
    if (!t->is_linked(11))
        return;
    if (t->m_release_heat != 0) {
        t->m_release_heat = 0;
        t->write_linked_value(11);
    } else {
        t->m_release_cool = 0;
        t->m_release_heat = 1;
        // The 0 for cooling is sent before the 1 for heating, so that the two writes do not ask
        // for both at once. press_cooling keeps the same order the other way round.
        t->write_linked_value(10);
        t->write_linked_value(11);
    }
}

void CZT_Gui_Control_App_Raumr_Popup::press_cooling()
{
    CZT_Gui_Control_App_Raumr *t = tile();
    if (!t->is_linked(10))
        return;
    if (t->m_release_cool != 0) {
        t->m_release_cool = 0;
        t->write_linked_value(10);
    } else {
        t->m_release_heat = 0;
        t->m_release_cool = 1;
        t->write_linked_value(11);
        t->write_linked_value(10);
    }
}

// Acts on the press, not on the release. The base class goes first; if the popup is not visible
// after that, the press ends here.
void CZT_Gui_Control_App_Raumr_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Raumr *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_plus.contains(pt)) {
        if (double *sp = acted_setpoint())
            change_setpoint(*sp + t->m_step);
        return;
    }
    if (m_rect_minus.contains(pt)) {
        if (double *sp = acted_setpoint())
            change_setpoint(*sp - t->m_step);
        return;
    }
    if (m_rect_value.contains(pt)) {
        double *sp = acted_setpoint();
        if (!sp)
            return;
        // Created on first use and kept. Connecting inside this branch matters: a second
        // connection would run slot_keyboard_ok twice for one OK.
        if (!m_keypad) {
            m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
            connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                    &CZT_Gui_Control_App_Raumr_Popup::slot_keyboard_ok);
            m_keypad->m_color_bg = t->m_color_bg;
            m_keypad->m_color_text = t->m_color_font;
        }
        m_keypad->m_str_input = QStringLiteral("%1").arg(*sp, 0, 'g', -1);
        m_keypad->show_keyboard();
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        if (m_rect_mode[k - 1].contains(pt)) {
            // A mode can be chosen when both its set-point address and the mode address are
            // linked; otherwise the press just repaints.
            if (t->is_linked(k) && t->is_linked(0)) {
                t->m_mode = k;
                t->write_linked_value(0);
            }
            update();
            t->update();
            return;
        }
    }
    if (m_rect_heat.contains(pt)) {
        press_heating();
    } else if (m_rect_cool.contains(pt)) {
        press_cooling();
    } else if (m_rect_ok.contains(pt)) {
        hide();
        return;
    } else {
        return;
    }
    update();
    t->update();
}

// change_setpoint looks up the current mode's set-point anew, so nothing is written if that mode
// has no linked address by now. An entry that is no number becomes 0 and, with a minimum of 5, is
// stored as 5.
void CZT_Gui_Control_App_Raumr_Popup::slot_keyboard_ok()
{
    if (!m_keypad || !tile())
        return;
    // No number: 0, limited like every set-point.
    change_setpoint(ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0));
}

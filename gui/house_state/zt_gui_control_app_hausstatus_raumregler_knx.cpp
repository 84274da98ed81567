/*
 * Shows and adjusts a room set point that lives entirely on bus addresses, with a popup for
 * choosing the operating mode. Incoming values pass through on_port_value() into members, and the
 * mode held there selects which of the four set points is shown and changed. Edits go out through
 * set_set_point(), while a mode button only writes to the bus and waits for the value to return.
 * The tile and its popup share no copy of the output, enable and window states: both read these
 * from the addresses when asked.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler_knx.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"

namespace {


// The second column is the parameter index that apply_properties() and property_rows() use.
// Indices 4 and 5 are left out on purpose: the frame and the view come from declare_view_params()
// in the constructor.
const ZT_Tile_Param_Decl k_raumregler_knx_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Text"), "Raumregler"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Vordergrund"), "f3f4f5"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Schrift"), "000000"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Schrittweite"), "0.5"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Minimum"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Maximum"), "30"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Offset"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Faktor"), "1"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Titelleiste"), "434b51"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Hintergrund"), "dfdfdf"},
    {6, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Schrift/Linie"), "000000"},
};

// The position in this list is the address index, so the order must match the Link enum: "Soll RM"
// stands sixth and is Setpoint_Feedback = 5. Inserting a caption in the middle would shift every
// later link.
const char *const k_raumregler_knx_addrs[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Betriebsart*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Komfort*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Standby*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Nacht*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll Frost*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Soll RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Raum Istwert*"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Kühlen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Heizen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Heizen+Kühlen Stellgröße RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Heiz/Kühlbetrieb RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Freigabe heizen RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Freigabe kühlen RM"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Fensterkontakt RM"),
};

// Ordered by operating mode: entry i belongs to the button that writes mode i + 1, so the night
// icon at index 2 stands for mode 3.
const char *const k_raumregler_knx_mode_icons[4] = {
    ":/images/icons/btr_komfort.png",
    ":/images/icons/btr_standby.png",
    ":/images/icons/btr_nacht.png",
    ":/images/icons/btr_kuehlen_aus.png",
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::CZT_Gui_Control_App_Hausstatus_Raumregler_KNX(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Climate_Base(container, record)
{
    unsigned i = 0;
    // The running index ties each caption to its address number, 0 for the mode up to 13 for the
    // window contact.
    for (const char *caption : k_raumregler_knx_addrs)
        declare_addr_tr(i++, caption);
    declare_params(k_raumregler_knx_params, tile_decl_count(k_raumregler_knx_params));
    declare_view_params(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Rahmen"),
                        QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "Ansicht"));
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Climate_Base::apply_properties();
    // Kept in a member because set_point_offset() returns it for the set-point conversion, so a
    // changed parameter takes effect only after this call.
    m_offset = param_number(9);
}

int CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::set_point_slot(int mode)
{
    // Mode 0, which is also the value before any mode has arrived, shares the comfort slot with
    // mode 1. Otherwise the slot is one less than the mode: 4 gives slot 3, while 5 or a negative
    // mode gives -1.
    if (mode == 0)
        return 0;
    return mode >= 1 && mode <= 4 ? mode - 1 : -1;
}

// Sorts each incoming value into the member that the getters read. Addresses 1 to 4 land in slots
// 0 to 3 and are converted by from_bus(), so m_set_points holds displayed values; the mode, the
// feedback and the room temperature are kept as received.
void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Climate_Base::on_port_value(entry, index, value);
    if (index == Mode)
        m_operating_mode = value;
    else if (index >= Comfort && index < Comfort + 4)
        m_set_points[index - Comfort] = from_bus(value);
    else if (index == Setpoint_Feedback)
        m_set_point_feedback = value;
    else if (index == Room_Temperature)
        m_room_temperature = value;
}

double CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::current_set_point() const
{
    const int slot = set_point_slot(mode());
    // A linked feedback takes precedence over the stored set points in every mode. Without that
    // link the feedback member still answers for modes that have no slot, which also keeps -1 from
    // being used as an array index.
    if (slot < 0 || is_linked_addr(Setpoint_Feedback))
        return m_set_point_feedback;
    return m_set_points[slot];
}

// Changes the set point of the current mode only. When the feedback address is linked,
// current_set_point() goes on returning the feedback, so the shown value moves once the bus
// reports it.
void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::set_set_point(double value)
{
    const int slot = set_point_slot(mode());
    if (slot < 0)
        return;
    // At most the maximum, then at least the minimum: the minimum wins.
    const double v = limited(value, ZT_Limit_Order::Min_Last);
    // The slot keeps the limited value in displayed units and only the written value is converted
    // back. In mode 3 the slot is 2, so the write goes to address 3.
    m_set_points[slot] = v;
    write_addr_value(unsigned(Comfort + slot), to_bus(v));
    update();
}

// Fills in the band's value, scale and colour. The out parameter is touched only when the result
// is true, so a caller must not read it after false.
bool CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::output_band(ZT_Climate_Output *out) const
{
    bool heating = false;
    if (is_linked_addr(Heat_Cool_State)) {
        if (get_addr_value(Heat_Cool_State) == 0)
            return false;
        heating = true;
    } else if (is_linked_addr(Heating_Enable) && is_linked_addr(Cooling_Enable)) {
        // The two enables count only as a pair, when both are linked. If both are set, cooling
        // wins: heat = 1 and cool = 1 leave heating false and give the blue band.
        const bool heat = get_addr_value(Heating_Enable) != 0;
        const bool cool = get_addr_value(Cooling_Enable) != 0;
        if (!heat && !cool)
            return false;
        heating = !cool;
    } else {
        return false;
    }
    // The direction's own output is preferred; the common output stands in when that address is
    // not linked.
    unsigned index = heating ? Heating_Output : Cooling_Output;
    if (!is_linked_addr(index))
        index = Common_Output;
    out->value = get_addr_value(index);
    out->scale = get_addr_db(index).m_data_typ == 1 ? 100 : 1;
    out->colour = heating ? Qt::red : Qt::blue;
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::on_click(QPoint pos)
{
    (void)pos;
    open_popup();
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::open_popup()
{
    // Built on the first tap and reused afterwards. The QPointer turns null if the popup is
    // deleted, so the next tap builds a new one instead of using a dangling pointer.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), value = tr("Wert"), popup = tr("Popup");
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    // The numbers are parameter indices, and each from 0 to 13 appears once. The order here sets
    // the grouping and need not follow the index.
    return {{look, 0},  {look, 1},  {look, 2},  {look, 3},   view,        {frame, 4},  {value, 6},
            {value, 7}, {value, 8}, {value, 9}, {value, 10}, {popup, 11}, {popup, 12}, {popup, 13}};
}

// ---- set-point popup -------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup(
    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *tile)
    : CZT_Gui_Control_Popup_Climate_Setpoint(tile)
{
    // Fetched once per popup, so paint_buttons() can draw from the stored pointers without a
    // lookup on each repaint.
    for (int i = 0; i < 4; ++i)
        m_pixmap_mode[i] = host()->cached_pixmap(QString::fromLatin1(k_raumregler_knx_mode_icons[i]));
}

CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::tile() const
{
    // The cast gives null when the owner is gone or is of another class.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *>(owner());
}

bool CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::window_open() const
{
    using T = CZT_Gui_Control_App_Hausstatus_Raumregler_KNX;
    const T *t = tile();
    // An unlinked window contact counts as closed.
    return t && t->is_linked_addr(T::Window) && t->get_addr_value(T::Window) != 0;
}

bool CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::heat_cool_icon(bool *heating) const
{
    using T = CZT_Gui_Control_App_Hausstatus_Raumregler_KNX;
    const T *t = tile();
    if (!t)
        return false;
    // A linked common output decides alone; the separate outputs below are then not looked at.
    if (t->is_linked_addr(T::Common_Output)) {
        *heating = t->get_addr_value(T::Common_Output) != 0;
        return true;
    }
    const bool heat_linked = t->is_linked_addr(T::Heating_Output);
    const bool cool_linked = t->is_linked_addr(T::Cooling_Output);
    // Heating is tested first, so it wins when both outputs are non-zero, unlike output_band(),
    // where cooling wins if both enables are set. With both at zero the result is false and
    // *heating stays as it was.
    if (heat_linked && t->get_addr_value(T::Heating_Output) != 0) {
        *heating = true;
        return true;
    }
    if (cool_linked && t->get_addr_value(T::Cooling_Output) != 0) {
        *heating = false;
        return true;
    }
    return false;
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::paint_buttons(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *t = tile();
    for (int i = 0; i < 4; ++i) {
        // The highlight compares with the mode received from the bus. Mode 0 lights no button,
        // although its set point is the comfort one.
        draw_button_f(&p, m_rect_button[i], t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                      QString(), t->mode() == i + 1, 2, 6);
        t->draw_pixmap(p, m_rect_button[i], m_pixmap_mode[i], Qt::AlignCenter, true, 0);
    }
}

// Modes are written on the press itself, while OK waits for the completed tap in tapped().
void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::pressed(const QPoint &pt)
{
    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *t = tile();
    // The highlighted mode changes only when the mode comes back.
    for (int i = 0; i < 4; ++i)
        if (m_rect_button[i].contains(pt))
            t->write_addr_value(CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::Mode, i + 1);
}

void CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup::tapped(const QPoint &pt)
{
    if (m_rect_ok.contains(pt))
        accept_popup();
}

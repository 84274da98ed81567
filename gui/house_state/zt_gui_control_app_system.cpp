/*
 * Offers operator-window commands in a popup that a click opens through a PIN gate. The
 * constructor declares numbered parameters, apply_properties reads them back into members and
 * hands the PIN and popup colours to the gate, and painting works from those members. The command
 * table links the rest: a row's position is the id that options_entries gives out and that
 * option_chosen takes to call the row's member function.
 */
#include "gui/house_state/zt_gui_control_app_system.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_operator_commands.h"
#include "gui/tiles/zt_pin_gate.h"

namespace {


// The position of a row is its option id and its index into m_entry_on; the first field is the
// parameter number. Id 4, for example, is parameter 14. The row order is also the order of the
// popup's buttons.
const ZT_System_Menu_Row k_system_menu_rows[CZT_Gui_Control_App_System::k_entry_count] = {
    {10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Toolbar ein/aus"), "1", &ZT_Operator_Commands::toggle_menu},
    {11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Zielsystem"), "1", &ZT_Operator_Commands::show_target_list},
    {12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Projekt neu laden"), "0",
     &ZT_Operator_Commands::reload_project},
    {13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Assistent"), "0", &ZT_Operator_Commands::show_wizard},
    {14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Einstellungen"), "1",
     &ZT_Operator_Commands::show_program_settings},
    {15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Datenmonitoring"), "0", &ZT_Operator_Commands::toggle_logger},
    {16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Beenden"), "0", &ZT_Operator_Commands::close_window},
};

// Defaults that differ by type: house-state palette, then the dark one.
struct System_Menu_Color_Decl {
    // Number used in declare_param and again in apply_properties and property_rows; the three must
    // agree.
    unsigned index;
    const char *caption;
    const char *house_state;
    const char *dark;
};

// The entry with index 6 must stay: the constructor declares parameters 3 to 5 when it reaches it,
// and without it they would not be declared.
const System_Menu_Color_Decl k_system_menu_colors[] = {
    {1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Hintergrund"), "42484e", "191919"},
    {2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Schrift/Linie"), "ffffff", "ffffff"},
    {6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Titelleiste"), "434b51", "FFFFFF"},
    {7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Hintergrund"), "dfdfdf", "191919"},
    {8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Schrift/Linie"), "000000", "FFFFFF"},
};

} // namespace

CZT_Gui_Control_App_System::CZT_Gui_Control_App_System(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record), m_pin_gate(new ZT_Pin_Gate(this))
{
    // Types other than k_gui_type_house_state take the dark column, so parameter 1 defaults to
    // 42484e for type 1528 and to 191919 for type 1125.
    const bool house_state = record.m_typ == k_gui_type_house_state;
    declare_param(5, 0, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Überschrift"))), QStringLiteral("Einstellungen"));
    for (const System_Menu_Color_Decl &c : k_system_menu_colors) {
        // Slips in parameters 3, 4 and 5 between colours 2 and 6, so that declarations run in
        // ascending order from 0 to 8.
        if (c.index == 6) {
            declare_param(3, 3, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Icons"))), QStringLiteral("0"));
            declare_param(2, 4, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Icon Abstand"))), QStringLiteral("0.08"));
            declare_param(5, 5, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_System", "Pin"))), QString());
        }
        declare_param(6, c.index, tile_tr(QString::fromUtf8(c.caption)),
                      QString::fromLatin1(house_state ? c.house_state : c.dark));
    }
    // The defaults are "1" for parameters 10, 11 and 14, so a tile left at its defaults offers
    // three of the seven entries.
    for (const ZT_System_Menu_Row &r : k_system_menu_rows)
        declare_param(1, r.param, tile_tr(QString::fromUtf8(r.text)), QString::fromLatin1(r.def));
}

const ZT_System_Menu_Row *CZT_Gui_Control_App_System::menu_rows()
{
    return k_system_menu_rows;
}

void CZT_Gui_Control_App_System::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_caption = decode_caption();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_icons = param_int(3);
    m_icon_spacing = param_in_range(4, -0.99, 0.99);
    m_pin = get_param(5);
    m_color_popup_frame = param_color(6);
    m_color_popup_bg = param_color(7);
    m_color_popup_text = param_color(8);
    // Stored by table position, not by parameter number: parameter 10 lands in m_entry_on[0].
    for (int i = 0; i < k_entry_count; ++i)
        m_entry_on[i] = param_int(k_system_menu_rows[i].param);
    // 0 picks the first file and any other number the second.
    m_pixmap_gear_icon = host()->cached_pixmap(m_icons == 0 ? QStringLiteral(":/images/icons/zahnrad.png")
                                                            : QStringLiteral(":/images/icons/zahnrad_w.png"));
    // Passed on at each apply, so a changed PIN or colour reaches the existing gate.
    m_pin_gate->set_pin(m_pin);
    m_pin_gate->set_colors(m_color_popup_frame, m_color_popup_bg, m_color_popup_text);
    update();
}

// Port values are ignored; what the tile shows comes from its parameters alone.
void CZT_Gui_Control_App_System::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)index;
    (void)value;
}

void CZT_Gui_Control_App_System::on_click(QPoint pos)
{
    (void)pos;
    if (m_mode != 0)
        return;
    // The popup opens from the callback rather than after this call, because the gate decides
    // whether and when to run it.
    m_pin_gate->open([this] { show_options_popup(); });
}

void CZT_Gui_Control_App_System::slot_keyboard_ok()
{
    // The tile keeps no PIN entry state of its own, so the keypad's OK goes straight to the gate.
    m_pin_gate->slot_keyboard_ok();
}

void CZT_Gui_Control_App_System::show_options_popup()
{
    // Created at the first opening and reused afterwards.
    if (!m_popup_opt)
        m_popup_opt = new CZT_Gui_Control_App_System_Popup_Opt(this, this);
    m_popup_opt->show_popup(true, 0.95f, true);
    // Laid out after show_popup, so that the layout works from the size the popup has once shown.
    m_popup_opt->layout_frame(m_popup_opt->size());
    m_popup_opt->update();
}

// The id stays the table position while row counts only the switched-on entries, which closes the
// gaps. With the default switches, ids 0, 1 and 4 take rows 0, 1 and 2.
QList<ZT_Option_Entry> CZT_Gui_Control_App_System::options_entries() const
{
    QList<ZT_Option_Entry> list;
    int row = 0;
    for (int i = 0; i < k_entry_count; ++i)
        if (m_entry_on[i])
            list.append({i, tr(k_system_menu_rows[i].text), row++, 0, 6});
    return list;
}

bool CZT_Gui_Control_App_System::option_available(int id) const
{
    // The range test comes first, so an id of -1 or 7 gives false without reading past m_entry_on.
    return id >= 0 && id < k_entry_count && m_entry_on[id] && host()->app_mode();
}

void CZT_Gui_Control_App_System::option_chosen(int id)
{
    // Checked again at the moment of choice, so an id that is switched off, or a host outside app
    // mode, runs no command.
    if (!option_available(id))
        return;
    // Without an operator commands object the choice has no effect.
    if (ZT_Operator_Commands *commands = host()->operator_commands())
        (commands->*(k_system_menu_rows[id].command))();
}

void CZT_Gui_Control_App_System::options_colors(QColor &frame, QColor &background, QColor &text) const
{
    frame = m_color_popup_frame;
    background = m_color_popup_bg;
    text = m_color_popup_text;
}

QList<ZT_Property_Row> CZT_Gui_Control_App_System::property_rows() const
{
    const QString look = tr("Darstellung"), rights = tr("Berechtigungen"), popup = tr("Popup");
    ZT_Property_Row icons{look, 3, ZT_Property_Editor::Combobox};
    icons.items = QStringList{tr("Grau"), tr("Weiß")};
    ZT_Property_Row pin{rights, 5};
    // In Qt's input mask syntax each 9 stands for one digit, so this describes a four-digit PIN.
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    QList<ZT_Property_Row> rows{{look, 0}, {look, 1}, {look, 2}, icons, pin};
    for (const ZT_System_Menu_Row &r : k_system_menu_rows)
        rows.append({rights, int(r.param), ZT_Property_Editor::Checkbox});
    rows.append({popup, 6});
    rows.append({popup, 7});
    rows.append({popup, 8});
    return rows;
}

void CZT_Gui_Control_App_System::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints; Qt allows only one
        // active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setPen(m_color_text);
        p.setOpacity(1.0);
        const int s = qMin(width(), height());
        // The margin follows the shorter side, so it is equal on all four edges. At 200 x 100 with
        // 0.08, m is 8 and the icon area runs from (8, 8) to (191, 91), corners included. A
        // negative spacing makes the area larger than the tile.
        const int m = int(s * m_icon_spacing);
        const QRect r(QPoint(m, m), QPoint(width() - 1 - m, height() - 1 - m));
        if (m_pixmap_gear_icon)
            draw_pixmap(p, r, m_pixmap_gear_icon, Qt::AlignCenter, true, 0);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

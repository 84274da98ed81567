// System menu tile (types 1125 "App_System_Einstellungen" and 1528
// "App_Hausstatus_System_Einstellungen"): behind an optional PIN an options
// popup offers up to seven operator-window commands, each switched on by a
// parameter; the switched-on entries take consecutive rows.
#pragma once

#include <QPixmap>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_options.h"

class ZT_Operator_Commands;
class ZT_Pin_Gate;

// Adds no behaviour; the separate Q_OBJECT class gives this popup a meta-object of its own.
class CZT_Gui_Control_App_System_Popup_Opt : public CZT_Gui_Control_Popup_Options {
    Q_OBJECT
public:
    using CZT_Gui_Control_Popup_Options::CZT_Gui_Control_Popup_Options;
};

// One entry: its switch parameter, its button text, the operator window's
// command.
struct ZT_System_Menu_Row {
    // Parameter number of the switch; option ids use the row's position instead.
    unsigned param;
    // Untranslated source text: it is only marked in the table and goes through tr when the
    // popup's entries are built.
    const char *text;
    const char *def;
    void (ZT_Operator_Commands::*command)();
};

// The tile is also the data source of its popup: as ZT_Options_Owner it supplies entries, title
// and colours and receives the choice.
class CZT_Gui_Control_App_System : public CZT_Gui_Control_App_Hausstatus_Base, public ZT_Options_Owner {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1125;
    static constexpr int k_gui_type_house_state = 1528;
    // Sizes the command table, m_entry_on and the loops over them. Raising it without adding a
    // table row would leave a zero-filled row with a null text and a null command.
    static constexpr int k_entry_count = 7;

    CZT_Gui_Control_App_System(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    static const ZT_System_Menu_Row *menu_rows();

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    // Does nothing at the press; the tile acts on the click.
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-app-system.html"); }

    void show_options_popup();

    // ZT_Options_Owner
    QList<ZT_Option_Entry> options_entries() const override;
    void option_chosen(int id) override;
    bool option_available(int id) const override;
    QString options_title() const override { return m_caption; }
    void options_colors(QColor &frame, QColor &background, QColor &text) const override;

    ZT_Pin_Gate *pin_gate() const { return m_pin_gate; }
    // Null until the popup has been opened once.
    CZT_Gui_Control_App_System_Popup_Opt *options_popup() const { return m_popup_opt; }

    QColor m_color_bg;
    QColor m_color_text;
    QColor m_color_popup_frame;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    int m_icons = 0;
    // Margin around the gear as a share of the tile's shorter side.
    double m_icon_spacing = 0.08;
    QString m_pin;
    // Indexed by table position; nonzero means the entry is offered.
    int m_entry_on[k_entry_count] = {0, 0, 0, 0, 0, 0, 0};
    // Obtained from the host's pixmap cache in apply_properties; while it is null, paintEvent
    // leaves the gear out.
    QPixmap *m_pixmap_gear_icon = nullptr;

public slots:
    void slot_keyboard_ok();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZT_Pin_Gate *m_pin_gate = nullptr;
    CZT_Gui_Control_App_System_Popup_Opt *m_popup_opt = nullptr;
};

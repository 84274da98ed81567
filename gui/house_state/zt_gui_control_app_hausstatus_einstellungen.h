// House-state settings menu (type 1506, "Einstellungen"): behind an
// optional PIN an options popup puts every control of every page into
// settings mode 1 ("Verschiedenes") or scene selection 2 ("Szenen"), or
// opens one of up to four linked pages. The next tap on the tile ends the
// mode for all controls. In the page editor the right button links the
// pages ("P:", "C:", "D:" entries).
#pragma once

#include <QPixmap>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_options.h"

class ZT_Pin_Gate;

class CZT_Gui_Control_App_Hausstatus_Einstellungen_Popup_Opt : public CZT_Gui_Control_Popup_Options {
    Q_OBJECT
public:
    using CZT_Gui_Control_Popup_Options::CZT_Gui_Control_Popup_Options;
};

// One entry of the page-link menu: its text and its data ("P:i:GUID",
// "C:i", "D:i"); an empty data is a submenu title or a separator.
struct ZT_Page_Link_Item {
    int page;        // optional page 0..3
    QString text;
    QString data;
    QString submenu; // title of the submenu holding it, empty in the top menu
    bool checked = false;
    QString icon = QString(); // resource name; empty for none
};

class CZT_Gui_Control_App_Hausstatus_Einstellungen : public CZT_Gui_Control_App_Hausstatus_Base,
                                                     public ZT_Options_Owner {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1506;
    static constexpr int k_page_count = 4;
    enum Entry { Entry_Misc = 0, Entry_Scenes = 1, Entry_Page = 2, Entry_Close = 6 };

    CZT_Gui_Control_App_Hausstatus_Einstellungen(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-einstellungen.html"); }

    // Mode of this tile and of every control of every page of the host.
    void set_settings_mode(int mode);
    void show_options_popup();

    // ZT_Options_Owner
    QList<ZT_Option_Entry> options_entries() const override;
    void option_chosen(int id) override;
    QString options_title() const override { return m_caption; }
    void options_colors(QColor &frame, QColor &background, QColor &text) const override;

    // The page-link menu over the project's pages, and a chosen entry.
    QList<ZT_Page_Link_Item> page_link_items() const;
    void apply_page_link(const QString &data);

    ZT_Pin_Gate *pin_gate() const { return m_pin_gate; }
    CZT_Gui_Control_App_Hausstatus_Einstellungen_Popup_Opt *options_popup() const { return m_popup_opt; }

    QColor m_color_bg;
    QColor m_color_text;
    QColor m_color_popup_frame;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    int m_icons = 0;
    double m_icon_spacing = 0.08;
    QString m_pin;
    QString m_page_text[k_page_count];
    QString m_page_id[k_page_count];
    QPixmap *m_pixmap_normal = nullptr;
    QPixmap *m_pixmap_settings = nullptr;
    QPixmap *m_pixmap_scenes = nullptr;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ZT_Pin_Gate *m_pin_gate = nullptr;
    CZT_Gui_Control_App_Hausstatus_Einstellungen_Popup_Opt *m_popup_opt = nullptr;
};

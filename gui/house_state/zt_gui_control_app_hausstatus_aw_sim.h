// Presence-simulation tile (type 1527), linked to a block of type 934: the
// block's operating mode (0 "Aus", 1 "Ein", 2 "Aufnahme", 3 "Test") as an
// icon; a tap opens the status popup that writes the mode to address 1,
// settings mode 1 the per-house-state grid (settings key GUID + "_hs").
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "settings_records/ctrl_settings_blind_scene.h"

// The tile's QPointer members name both popups before those classes are defined, while the status
// popup needs the complete tile for k_modes. The order of the classes in this header therefore
// matters.
class CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status;
class CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus;

// Link menu, link resolution and settings exchange come from the base, which reaches this tile
// through the virtuals link_row(), settings_record() and copy_block_addresses(). The tile itself
// adds the operating mode, its icons and the two popups.
class CZT_Gui_Control_App_Hausstatus_AW_Sim : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1527;
    static constexpr int k_logic_type = 934;
    // Sizes the three rectangle arrays of the status popup, so a mode used as an index there must
    // lie in 0 to 3.
    static constexpr int k_modes = 4;

    CZT_Gui_Control_App_Hausstatus_AW_Sim(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-aw-sim.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    // Addresses 0 and 1 are the block's input pins 0 and 1.
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    // The base's link menu calls this after link_logic(), so the link is already resolved by then,
    // or empty after an unlink.
    void link_chosen() override;

    int relink_presence_simulations();
    void layout_tile(int w, int h);
    // The icon of an operating mode in a set (0 white, 1 grey); null
    // outside 0 to 3.
    QPixmap *mode_icon(int set, int mode) const;
    void draw_mode_icon(QPainter &p);
    void show_status_popup();
    void show_house_state_popup();

    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0;
    int m_icon_set = 0;
    double m_icon_spacing = 0.08;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    int m_house_state = 0;
    int m_operating_mode = 0;
    QRectF m_rect_text;
    QRectF m_rect_icon;
    // Held by value. settings_record() hands the base a pointer to it, through which link_logic()
    // sets the key and on_message() parses incoming settings.
    CTRL_Settings_Hausstatus_AW_Sim m_settings;
    // A QPointer becomes null when its popup is destroyed, so test it before use.
    QPointer<CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status> m_popup_status;
    QPointer<CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus> m_popup_house_state;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status(CZT_Gui_Control_App_Hausstatus_AW_Sim *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_AW_Sim *tile() const;
    static QString mode_name(int mode);

    // These arrays take their length from the tile's k_modes and have no bounds check of their
    // own.
    QRect m_rect_row[CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes];
    QRect m_rect_row_icon[CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes];
    QRect m_rect_row_text[CZT_Gui_Control_App_Hausstatus_AW_Sim::k_modes];
    QRect m_rect_ok;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// The house-state grid works on m_copy, not directly on the tile's m_settings: the three record
// overrides below all lead to that one member.
class CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Hausstatus(CZT_Gui_Control_App_Hausstatus_AW_Sim *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    // Display reads through view(), while changes go through edit(); keep the two apart, since the
    // const reference is not meant for writing.
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    // The clock row acts on sub-cell 0 only.
    void on_cell_tapped(int row, int column, int sub_cell) override;

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_AW_Sim> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};

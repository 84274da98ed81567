// Single-scene tile (type 1520): one scene of the project, linked directly
// or through a block of type 927 whose first parameter names it. A tap on
// the icon starts the scene (194) and shows the play mark until the
// controller reports it finished (196). In settings mode a linked tile
// opens the per-house-state grid of the block's settings.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_scene_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/framework/zt_gui_border_style.h"
#include "settings_records/ctrl_settings_blind_scene.h"

class CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Szene_Einzel : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1520;
    static constexpr int k_logic_type = 927;

    CZT_Gui_Control_App_Hausstatus_Szene_Einzel(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QStringList used_images() override { return QStringList{get_param(8)}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-szene-einzel.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    // Address 0 from the block's first input; the scene from its first
    // parameter.
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    bool link_each_page() const override { return true; }

    void layout_areas(int w, int h);
    // The page editor's menu: "Logik" (blocks of type 927), "Szene" (the
    // project's scenes), "Verknüpfung aufheben", "Name übernehmen".
    void run_scene_link_menu();
    // A choice of that menu: "L:<guid>", "S:<guid>", "del" or "name".
    void apply_link_choice(const QString &data);
    CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus *popup() const { return m_popup; }

    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0;
    int m_allow_save = 1;
    int m_icon_choice = 0;
    double m_icon_spacing = 0.08;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    QString m_str_scene;
    QRectF m_rect_text;
    QRectF m_rect_icon;
    QRectF m_rect_play;
    bool m_playing = false;
    QPixmap *m_icon = nullptr;
    QPixmap *m_play = nullptr;
    CTRL_Settings_Hausstatus_Scene_Einzel m_settings;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void set_scene_param(const QString &guid);
    QPointer<CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus> m_popup;
};

class CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Scene_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_Szene_Einzel *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override;
    QColor popup_text_colour() const override;

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Scene_Einzel> m_copy;
};

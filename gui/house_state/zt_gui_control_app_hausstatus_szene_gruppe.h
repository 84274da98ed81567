// Scene-group tile (type 1509), linked to a block of type 924 whose
// parameters give a run of the project's scenes ("Erste Szene", "Anzahl
// Szenen", at most 128 and the project's number). A tap opens the scene
// list; a scene pressed there starts (194), or, in scene-selection mode,
// opens the scene menu: start, store the ticked house-state tiles' values
// as the scene's items, the scene's automation grid, reset and rename.
// A changed scene goes out as 192, 1197 and (not after a rename) 193; while
// offline nothing is sent and the project keeps the change.
//
// Scenes are named by GUID and looked up on every use, among the project's
// first 128 scenes; the automation slot of a scene is its place in the
// group (place - (first scene - 1)), edited only below the record's count.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_scene_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "settings_records/ctrl_settings_blind_scene.h"
#include "settings_records/zt_settings_scene.h"

class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List;
class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit;
class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1509;
    static constexpr int k_logic_type = 924;
    // Scenes are looked up among the project's first ones only.
    static constexpr int k_scene_limit = CTRL_Settings_Hausstatus_Scene_Gruppe::MAX_SCENES;

    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QStringList used_images() override { return QStringList{get_param(8)}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-szene-gruppe.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    // First scene and count reset, then the family's link.
    void link_logic() override;
    // Pins to the four address links; first scene and count from the
    // block's parameters.
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    bool link_each_page() const override { return true; }
    void link_chosen() override;
    void settings_received() override;

    // The scene of the GUID among the first 128, or null; its place or -1.
    ZT_Settings_Scene::Scene *find_scene(const QByteArray &guid) const;
    int scene_place(const QByteArray &guid) const;
    // The project place (0-based) of list place k at a scroll offset; -1
    // outside the group or beyond the project's scenes.
    int place_of(int offset, int k) const;
    // The automation slot of a scene: place - (first scene - 1); -1 when
    // the scene is not in the record's slots.
    int automation_slot(const QByteArray &guid) const;

    // 194 and the members' marks on every page.
    void call_scene(const QByteArray &guid);
    // The ticked tiles' values become the scene's items (192, 1197, 193).
    // Offline the project keeps them.
    // False only without such a scene.
    bool store_scene(const QByteArray &guid);
    // Items and name emptied (192, 1197, 193), as store_scene.
    bool reset_scene(const QByteArray &guid);
    // A new name (192, 1197), as store_scene; an empty name changes
    // nothing (false).
    bool rename_scene(const QByteArray &guid, const QString &name);

    void layout_areas(int w, int h);
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List *list_popup() const { return m_popup_list; }
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit *menu_popup() const { return m_popup_menu; }
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus *automation_popup() const { return m_popup_auto; }

    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0;
    int m_allow_save = 1;
    int m_icon_choice = 0;
    double m_icon_spacing = 0.08;
    double m_popup_time = 1.0;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    int m_first_scene = 1;
    int m_scene_count = 0;
    QRect m_rect_text;
    QRect m_rect_icon;
    QPixmap *m_icon = nullptr;
    CTRL_Settings_Hausstatus_Scene_Gruppe m_settings;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool upload(const QByteArray &guid, const std::function<void(ZT_Settings_Scene::Scene &)> &change, bool load);

    QPointer<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List> m_popup_list;
    QPointer<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit> m_popup_menu;
    QPointer<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus> m_popup_auto;
};

// The group's scenes, ten a page.
class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    static const int k_places = 10;

    explicit CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List(CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile);

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile() const;
    // The scene shown at place k, or null.
    const ZT_Settings_Scene::Scene *scene_at(int k) const;
    bool highlighted(int k) const;
    bool up_shown() const;
    bool down_shown() const;

    int m_offset = 0;
    QString m_running;
    int m_pressed = -1;
    float m_text_size = 10.0f;
    QRectF m_rect_button[k_places];
    QRectF m_rect_icon[k_places];
    QRectF m_rect_number[k_places];
    QRectF m_rect_up;
    QRectF m_rect_end;
    QRectF m_rect_down;
    QPixmap *m_stop = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The menu of one scene.
class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    enum Button { Call, Store, Automation, Reset, Rename, End, k_buttons };

    explicit CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit(
        CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile);

    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile() const;
    static QString button_text(int b);
    // The button's action, as a release on it does.
    void run_button(int b);

    QString m_scene;
    QRectF m_rect_button[k_buttons];

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The automation grid of one scene: its slot of the group's record.
class CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Scene_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    // Null as well while the scene has no slot.
    CTRL_Settings_Hausstatus_Base *edit_record() override;
    const int *shown_change_only() override { return &m_copy.view().m_only_on_change; }
    int *edit_change_only() override;
    CTRL_Settings_Hausstatus_Base *edit_clock_record() override;
    int shown_mode(int row, int column) override;
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void timer_time(int t, bool days[7], int *hour, int *minute) override;
    void set_timer_time(CTRL_Settings_Hausstatus_Base &record, int t, const bool days[7], int hour,
                        int minute) override;
    void refresh_cells() override;
    void accept_popup() override;
    QColor popup_text_colour() const override;
    QColor popup_bg_colour() const override;
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *group() const;

    QString m_scene;
    int m_slot = -1;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Scene_Gruppe> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};

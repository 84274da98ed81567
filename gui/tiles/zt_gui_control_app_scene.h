// Scene tile (type 115): a tap on the start area makes the controller start
// the scene (194), the learn area learns it after a question (197); 195 and
// 196 for the scene show and end "Läuft...". A 1 s hold opens the popup
// over a copy of the scene: items switched on and off, values edited, and
// OK writes the copy back into the project's scenes and sends 192, 193 and
// 1197.
//
// Tile and popup keep the scene's GUID, never a pointer into the scene
// list that 192 replaces.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/zt_settings_scene.h"

class CZT_Gui_Control_App_Scene_Popup;

// Data of the menu entry "Name aus Szene übernehmen".
extern const char k_scene_menu_take_name[];

// Writes a value to the group address main/middle/sub: false for 0/0/0 and
// for an address the project's address tree lacks; otherwise the entry
// takes the value and the answer is whether the value was sent.
bool zt_scene_write_value(int main, int middle, int sub, double value);

// The workbench menu of a scene tile: one checkable entry "%1: %2" per
// scene (position from 1, name), its data the scene's GUID, then the entry
// that takes the scene's name as the caption.
QList<ZT_Page_Target_Entry> scene_menu_entries(const ZT_Settings_Scene &scenes, const QString &current_guid);

class CZT_Gui_Control_App_Scene : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum View { Horizontal = 0, Compact = 1 };
    // 100 ms ticks of a hold until the popup opens.
    static const int k_hold_ticks = 10;

    CZT_Gui_Control_App_Scene(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void properties_changed() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Tile::tick_running(); }
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return QStringList{get_param(1)}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-szene.html"); }

    void update_layout(int w, int h);
    void open_popup();
    CZT_Gui_Control_App_Scene_Popup *popup() const { return m_popup; }
    // Sends the scene's GUID as the message; refuses with a box while no
    // scene is linked or the controller is not connected. True when sent.
    bool send_scene_message(unsigned id);
    // 197, then "Szene gespeichert!" once it went out.
    void learn_scene();
    // The workbench menu's choice: a scene's GUID or k_scene_menu_take_name.
    void apply_scene_choice(const QString &data);

    QString m_guid;
    QColor m_color_bg_on;
    QColor m_color_bg_off;
    QColor m_color_text_off;
    QColor m_color_text_on;
    int m_view = Horizontal;
    int m_learn = 0;
    int m_show_value = 0;
    int m_change_value = 0;
    QRect m_rect_text;
    QRect m_rect_start;
    QRect m_rect_learn;
    bool m_running = false;
    ZT_Tick_Countdown m_hold;

public slots:
    void slot_MsgBox_YesNo(int b);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Drag-scrolling the page ends a press; a move alone does not: the
    // release is tested by its position.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void caption_taken(const QString &caption) override;

private:
    QPointer<CZT_Gui_Control_App_Scene_Popup> m_popup;
};

class CZT_Gui_Control_App_Scene_Popup : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    static const int k_rows = 5;

    explicit CZT_Gui_Control_App_Scene_Popup(CZT_Gui_Control_App_Scene *owner);

    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_Scene *tile() const;
    // The copy of the tile's scene from the project's scenes (an empty
    // scene when none has its GUID).
    void load_copy();
    // Writes the copy back and sends 192, 193 and 1197; false (with a box)
    // when the scene is gone or the controller is not connected.
    bool save_copy();
    // Name and data type of an item, from the address tree.
    QString item_name(const ZT_Settings_Scene::Item &item) const;
    int item_data_type(const ZT_Settings_Scene::Item &item) const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const { return m_keypad; }

    bool m_modified = false;
    ZT_Settings_Scene::Scene m_copy;
    int m_first_row = 0;
    QPixmap m_check_on;
    QPixmap m_check_off;
    QColor m_color_frame;
    QColor m_color_body;
    QRectF m_rect_up;
    QRectF m_rect_ok;
    QRectF m_rect_learn;
    QRectF m_rect_down;
    QRectF m_rect_check[k_rows];
    QRectF m_rect_name[k_rows];
    QRectF m_rect_value[k_rows];

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void press_value(int index);

    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

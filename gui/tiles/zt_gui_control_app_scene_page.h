// Scene page tile (type 1126): a tap opens the list of the scenes of the
// tile's page; a tap there starts a scene. In save mode the page's
// scene-capable controls show their check boxes, and storing rewrites the
// chosen scene's items from the ticked controls and sends the scenes.
//
// Scene list and selected scene are GUIDs, looked up in the project's
// scenes on each use (a 192 from the controller replaces that list).
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QStringList>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base.h"
#include "settings_records/zt_settings_scene.h"

class CZT_Gui_Control_App_Scene_Page_Popup_List;

// A control type that can take part in a scene and its address links.
struct ZT_Scene_Capable_Type {
    int type_id;
    int links[6];
    int link_count;
};
// The scene-capable types in table order.
const QList<ZT_Scene_Capable_Type> &scene_capable_types();
// The row of a type, or null.
const ZT_Scene_Capable_Type *scene_capable_type(int type_id);

class CZT_Gui_Control_App_Scene_Page : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Scene_Page(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Scene_Page() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *panel) override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_click(QPoint pos) override;
    QStringList used_images() override { return QStringList{get_param(8)}; }
    QString help_page() override { return QStringLiteral("zt-gui-scene-page.html"); }

    void rebuild_scene_list();
    // The project's scene of the GUID when the list holds it, else null.
    ZT_Settings_Scene::Scene *find_scene(const QString &guid) const;
    // 194 with the scene's GUID; true when sent.
    bool start_scene(const QString &guid);
    void show_scene_marks(bool show);
    // Rewrites the scene's items from the ticked controls and sends 192,
    // 1197 and 193; true when sent. Offline the project keeps the new items
    // and a box says that nothing was sent.
    bool store_scene(const QString &guid);
    void layout_icon(QSize size);
    void draw_body(QPainter &p);
    CZT_Gui_Control_App_Scene_Page_Popup_List *popup() const { return m_popup; }
    QString own_page_guid() const;

    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0;
    int m_allow_save = 1;
    int m_icon_choice = 0;
    double m_icon_inset = 0.08;
    double m_popup_time = 1.0;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    QString m_id;
    int m_scene_count = 0;
    QRect m_rect_icon;
    QPixmap *m_icon = nullptr;
    QStringList m_scene_list;
    bool m_save_mode = false;
    QString m_selected;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<CZT_Gui_Control_App_Scene_Page_Popup_List> m_popup;
};

class CZT_Gui_Control_App_Scene_Page_Popup_List : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    static const int k_buttons = 10;

    explicit CZT_Gui_Control_App_Scene_Page_Popup_List(CZT_Gui_Control_App_Scene_Page *owner);

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_Scene_Page *tile() const;
    // Scene GUID shown at a button position, empty for none.
    QString scene_at(int position) const;
    bool up_mark_shown() const;
    bool down_mark_shown() const;
    bool highlighted(int position) const;

    int m_first = 0;
    QRectF m_rect_up;
    QRectF m_rect_end;
    QRectF m_rect_mode;
    QRectF m_rect_down;
    QRectF m_rect_button[k_buttons];
    QRectF m_rect_icon[k_buttons];
    QRectF m_rect_number[k_buttons];
    float m_font_size = 10.0f;
    QString m_running;
    QPixmap *m_stop = nullptr;
    int m_pressed = -1;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Camera tile (type 116): still pictures of one camera of the project's
// camera list, fetched by the controller. The tile asks with message 202,
// shows the picture of the answer 203 and asks again after its interval;
// an answer that does not come within the time-out shows the interrupted
// icon and a retry follows 1 s later. An enable address can lock the tile.
// A tap asks at once and may open the popup with the picture large.
//
// The tile keeps the camera's GUID, never a pointer into the camera list.
#pragma once

#include <QPixmap>
#include <QPointer>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_IP_Cam_Popup;
class ZT_Settings_IP_Cam;

// The workbench menu of a camera tile: one checkable entry "%1: %2" per
// camera (position from 0, name), its data the camera's GUID.
QList<ZT_Page_Target_Entry> ip_cam_menu_entries(const ZT_Settings_IP_Cam &cams, const QString &current_guid);

class CZT_Gui_Control_App_IP_Cam : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    // Bytes of the camera's name field at the start of a 203 answer.
    static const int k_name_field = 255;

    CZT_Gui_Control_App_IP_Cam(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_play_mode(bool on) override;
    void tick(int ms) override;
    // The request cycle moves only while shown.
    bool needs_tick() const override
    {
        return (isVisible() && (m_request.running() || m_reply.running())) || CZT_Gui_Control_App_Tile::needs_tick();
    }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override { CZT_Gui_Control::take_address_name(entry); }
    QStringList texts() override { return {}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-ip-kamera.html"); }

    // Sends 202 and starts the reply time-out.
    void request_snapshot();
    // The next request after the interval, with a fresh time-out.
    void schedule_next();
    // Seconds the tile waits for an answer: max(60, 10 x interval).
    double timeout_seconds() const;
    // The workbench menu's choice: the camera's GUID.
    void apply_camera_choice(const QString &guid);
    CZT_Gui_Control_App_IP_Cam_Popup *popup() const { return m_popup; }

    QColor m_color_bg;
    QColor m_color_text;
    QString m_guid;
    double m_interval = 5.0;
    int m_stretch = 0;
    int m_show_popup = 0;
    int m_show_info = 1;
    int m_invert = 0;
    Border_Style m_frame;
    ZT_Tick_Countdown m_request; // until the next request
    ZT_Tick_Countdown m_reply;   // until the answer is given up
    bool m_interrupted = false;
    int m_icon_set = 1;
    QPixmap *m_icon_locked = nullptr;
    QPixmap *m_icon_interrupted = nullptr;
    QPixmap *m_icon_connecting = nullptr;
    QPixmap m_picture;
    QString m_picture_time;
    bool m_enabled = true;
    bool m_enabled_seen = true;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Every release taps, wherever it is, unless the press scrolled the page.
    void mouseReleaseEvent(QMouseEvent *event) override { release_by_position(event); }
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void load_icons(int set);
    bool may_request() const;
    void take_answer(const unsigned char *data, uint32_t size);

    QPointer<CZT_Gui_Control_App_IP_Cam_Popup> m_popup;
};

class CZT_Gui_Control_App_IP_Cam_Popup : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_IP_Cam_Popup(CZT_Gui_Control_App_IP_Cam *owner);

    void layout_frame(QSize size) override;
    CZT_Gui_Control_App_IP_Cam *tile() const;

    QRect m_rect_picture;
    QRect m_rect_info;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

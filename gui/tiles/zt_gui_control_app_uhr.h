// Time-switch tile (type 111): title, clock icon (green automatic, red
// manual) and value icon. A tap (or a hold, in hold mode) on the clock icon
// asks for the list of switching times; in hold mode a short tap switches
// the clock between automatic and manual. A lock telegram does the same.
#pragma once

#include <QPixmap>
#include <QPointer>

#include "gui/tiles/zt_clock_popup_owner.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Uhr_Popup_List;
class CZT_Gui_Control_Popup_Keyboard_10;

class CZT_Gui_Control_App_Uhr : public CZT_Gui_Control_App_Tile, public ZT_Clock_Popup_Owner {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Uhr(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_countdown > 0 || CZT_Gui_Control_App_Tile::tick_running(); }
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    QList<ZT_Addr> telegram_keys() override;
    QStringList used_images() override;
    QStringList texts() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-uhr.html"); }

    QByteArray followed_clock_guid() const override { return m_guid; }
    void reload_clock() override;
    CZT_Gui_Control *clock_control() override { return this; }
    ZT_Clock_Popup_Look clock_popup_look() const override;

    // The working copy := the project clock of the tile's GUID (empty without).
    void sync_clock();
    // Inverts the automatic flag and uploads; a refusal is shown.
    ZT_Clock_Result toggle_auto();
    // The list of switching times opens (counted in m_list_requests).
    void open_list();
    CZT_Gui_Control_App_Uhr_Popup_List *list_popup() const;
    void layout_areas(int w, int h);
    // Runs the clock menu (workbench editor, right button outside play).
    void show_clock_menu();
    // A choice of the clock menu: a clock's GUID or "Titel übernehmen";
    // false for a GUID that names no clock.
    bool take_clock_menu_choice(const QString &data);
    // The green (automatic) or red (manual) clock icon into r.
    void paint_clock_icon(QPainter &p, const QRect &r, bool automatic) override;
    void show_clock_notice(const QString &text) override;
    // The value keypad (a value address other than a switch), or null.
    CZT_Gui_Control_Popup_Keyboard_10 *value_keypad() const;

    QColor m_color_bg;
    QColor m_color_text;
    QString m_title;
    QByteArray m_guid;
    QString m_str_on;
    QString m_str_off;
    int m_hold_ticks = 5;     // hold time in 100-ms ticks, at least 1
    int m_countdown = 0;      // ticks left of a running hold, 0 idle
    QColor m_color_popup_frame;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    int m_open_mode = 1;      // 0 hold, 1 tap
    int m_value_editable = 1;
    int m_send_values = 0;
    int m_time_editable = 1;
    int m_add_delete = 1;
    int m_kind_switchable = 0;
    int m_hand_auto = 1;
    int m_view = 0;           // 0 horizontal, 1 compact
    QRect m_rect_text;
    QRect m_rect_clock;
    QRect m_rect_value;
    QPixmap m_icon_on;
    QPixmap m_icon_off;
    double m_value = 0.0;     // shown value: the value icon, the keypad and the bus
    ZT_Settings_Clock::Clock m_copy;
    int m_list_requests = 0;

public slots:
    void slot_keyboard_ok_10();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void caption_taken(const QString &caption) override
    {
        m_caption = caption;
        m_title = caption;
    }

private:
    void press_value();

    QPointer<CZT_Gui_Control_App_Uhr_Popup_List> m_list;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
};

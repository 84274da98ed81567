// House-state time-switch tile (type 1505): one clock of the project's
// clock record, linked by its GUID (parameter 10, chosen from the clock
// menu in the workbench). The icon is green while the clock runs
// automatically and red in manual mode. In hold mode a short tap on the
// icon toggles the clock and a hold opens the list of switching times; in
// tap mode a tap opens the list. A telegram on the clock's lock address
// asking for the other state toggles it too. Every change is uploaded by
// the clock service (180, 182, 183) and reloads the other tiles of the
// clock; offline nothing changes.
#pragma once

#include <QPointer>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/tiles/zt_clock_popup_owner.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_edit.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List;

class CZT_Gui_Control_App_Hausstatus_Uhr : public CZT_Gui_Control_App_Hausstatus_Base, public ZT_Clock_Popup_Owner {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1505;

    CZT_Gui_Control_App_Hausstatus_Uhr(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Hausstatus_Base::tick_running(); }
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    QList<ZT_Addr> telegram_keys() override;
    QStringList texts() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-uhr.html"); }

    // ZT_Clock_Popup_Owner
    QByteArray followed_clock_guid() const override { return m_guid; }
    void reload_clock() override { sync_clock(); }
    CZT_Gui_Control *clock_control() override { return this; }
    ZT_Clock_Popup_Look clock_popup_look() const override;
    void paint_clock_icon(QPainter &p, const QRect &r, bool automatic) override;
    void show_clock_notice(const QString &text) override { show_hausstatus_notice(this, text); }

    // The working copy := the project clock of the GUID (empty without).
    void sync_clock();
    // Switches between automatic and manual and uploads; a refusal is
    // shown and changes nothing.
    ZT_Clock_Result toggle_active();
    // Opens the list of switching times (only for an existing clock).
    void open_list();
    CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List *list_popup() const;
    void layout_tile(int w, int h);
    // Hold time in 100-ms ticks: the tick on which a held press opens the list.
    static int hold_ticks(double seconds);
    // The clock menu (workbench, right button outside play).
    void show_clock_menu();
    // A clock menu choice: a clock's GUID or "Titel übernehmen" (which marks
    // the page modified also when the clock is gone); false, changing
    // nothing, for a GUID that names no clock.
    bool take_clock_menu_choice(const QString &data);

    QString m_text;
    QColor m_color_bg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0; // 0 horizontal (icon only), 1 vertical (text and icon)
    QString m_str_on;
    QString m_str_off;
    int m_value_editable = 1;
    int m_time_editable = 1;
    int m_adding = 1;
    int m_send_value = 0;
    int m_week_or_date = 0;
    int m_hand_auto = 1;
    double m_hold_time = 0.5;
    int m_open_mode = 0; // 0 hold, 1 tap
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_text;
    QByteArray m_guid;
    QRect m_rect_text;
    QRect m_rect_icon;
    ZT_Settings_Clock::Clock m_copy;
    ZT_Tick_Countdown m_hold;
    int m_list_opens = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void caption_taken(const QString &caption) override
    {
        m_caption = caption;
        m_text = caption;
    }

private:

    QPointer<CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List> m_list;
};

// The list of switching times of the tile's clock (the shared list popup
// with the family's button font and row layout).
class CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List : public CZT_Gui_Control_App_Uhr_Popup_List {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List(CZT_Gui_Control_App_Hausstatus_Uhr *owner);

protected:
    CZT_Gui_Control_App_Uhr_Popup_Edit *create_edit_popup(ZT_Clock_Popup_Owner *owner) override;
    Qt::Alignment time_line_alignment() const override { return Qt::AlignVCenter; }
    QFont button_font(const ZT_Clock_Popup_Look &look) const override;
};

// The editor of one switching time of the list's copy.
class CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit : public CZT_Gui_Control_App_Uhr_Popup_Edit {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit(ZT_Clock_Popup_Owner *owner,
                                                  CZT_Gui_Control_App_Uhr_Popup_List *list);
};

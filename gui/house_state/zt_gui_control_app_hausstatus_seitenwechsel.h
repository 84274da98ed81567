// House-state page switch tile (type 1502): a caption and an icon; a tap
// shows the target page, behind the PIN keypad when the tile has a PIN. The
// target is one page, or with "Ziel Benutzerabhängig" a page per operator
// user, chosen by the user of the current route. In the page editor a
// right click opens the target menu or the per-user target menu.
#pragma once

#include <QPixmap>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_user_targets.h"

class ZT_Pin_Gate;

class CZT_Gui_Control_App_Hausstatus_Seitenwechsel : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1502;

    CZT_Gui_Control_App_Hausstatus_Seitenwechsel(CZT_Gui_Control_Container *container,
                                                 const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override
    {
        (void)entry;
        (void)index;
        (void)value;
    }
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    QString update_tooltip() override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-seitenwechsel.html"); }

    void update_layout(int w, int h);
    QString own_page_guid() const;
    // The page for the operator window: the target, or the route user's
    // target; false when nothing is to happen (no route, user "root").
    bool operator_target(QString *target) const;
    void go_to_target();
    // The editor menus and their choices (the chosen action's data).
    void show_target_menu();
    void apply_target_choice(const QString &data);
    void show_user_target_menu();
    void apply_user_target_choice(const QString &data);
    ZT_Pin_Gate *pin_gate() const { return m_pin_gate; }

    QColor m_color_bg;
    QColor m_color_text;
    Border_Style m_border;
    QPixmap *m_icon = nullptr;
    double m_icon_spacing = 0.08;
    QString m_str_pin;
    int m_view = 0;
    QString m_str_target;
    QString m_str_user_targets;
    bool m_per_user = false;
    ZT_User_Targets m_user_targets;
    QRect m_rect_caption;
    QRect m_rect_icon;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ZT_Pin_Gate *m_pin_gate = nullptr;
};

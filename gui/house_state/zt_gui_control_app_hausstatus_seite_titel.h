// Page title bar (types 1503 and 1122, alike but for their default
// colours): a title, an optional icon at the left and an icon or a cross at
// the right. A tap anywhere asks the window for the bar's target page (a
// page GUID or the calling page). In the page editor a right click picks
// the target.
#pragma once

#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

class CZT_Gui_Control_App_Hausstatus_Seite_Titel : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1503;
    static constexpr int k_gui_type_plain = 1122;

    CZT_Gui_Control_App_Hausstatus_Seite_Titel(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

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
    QStringList texts() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-seite-titel.html"); }

    // The three rectangles for the size: left icon, title, right icon.
    void update_layout(QSize size);
    // A cross in the centred square of r inset by min(W, H) * fraction.
    static void draw_cross(QPainter &p, const QColor &colour, const QRect &r, float fraction);
    // The square draw_cross draws in, and its pen width.
    static QRect cross_square(const QRect &r, float fraction, double *pen_width);
    QString own_page_guid() const;
    // The editor menu's choice (its action's data).
    void apply_target_choice(const QString &data);
    void show_target_menu();

    QColor m_color_bg;
    QColor m_color_text;
    QPixmap *m_icon_right = nullptr;
    QPixmap *m_icon_left = nullptr;
    QString m_title;
    QString m_str_target;
    Border_Style m_border;
    QRect m_rect_left;
    QRect m_rect_title;
    QRect m_rect_right;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// Page-change tile (type 110): a caption, an icon and optionally a value; a
// tap shows the target page, behind the PIN keypad when the tile has a PIN.
// In the workbench editor a right click picks the target.
#pragma once

#include <QPixmap>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Popup_Keyboard_Pin;

class CZT_Gui_Control_App_Seitenwechsel : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Seitenwechsel(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QString update_tooltip() override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-seitenwechsel.html"); }

    void update_layout(int w, int h);
    // GUID of the page the tile stands on.
    QString own_page_guid() const;
    // The target is the page the tile stands on.
    bool targets_own_page() const;
    // The picker's choice (its action's data): a target, or "Seitentitel".
    void apply_target_choice(const QString &data);
    // Runs the target picker (workbench editor).
    void show_target_menu();

    QColor m_color_bg_off;
    QColor m_color_bg_on;
    QColor m_color_font;
    QColor m_color_line;
    QPixmap m_icon;
    QString m_str_target;
    QString m_str_pin;
    QString m_format;
    double m_factor = 1.0;
    double m_offset = 0.0;
    QRect m_rect_text;
    QRect m_rect_icon;
    QRect m_rect_value;
    QString m_str_value;
    CZT_Gui_Control_Popup_Keyboard_Pin *m_keyboard = nullptr;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void go_target();
};

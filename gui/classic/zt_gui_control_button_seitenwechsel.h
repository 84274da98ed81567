// Classic page-change button (type 121): a tap (behind the PIN keypad when
// the button has a PIN) shows the target page; address link 0 changes the
// page on a rising edge, a falling edge or every write; after a change the
// button can bring the operator back to its own page after some seconds.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QPixmap>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Popup_Keyboard_Pin;

class CZT_Gui_Control_Button_Seitenwechsel : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    enum Auto_Mode { Rising = 0, Falling = 1, Every_Write = 2 };

    CZT_Gui_Control_Button_Seitenwechsel(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_countdown > 0 || CZT_Gui_Control_App_Tile::tick_running(); }
    void on_click(QPoint pos) override;
    QString update_tooltip() override;
    QStringList used_images() override { return QStringList{get_param(7)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    QString own_page_guid() const;
    // Shows the target and starts the return countdown.
    void change_page();
    // The target menu's choice (its action's data).
    void apply_target_choice(const QString &data);
    void show_target_menu();
    // Left edge and top of an unzoomed picture of size pw x ph in the area.
    QPoint picture_origin(const QRect &area, int pw, int ph) const;
    CZT_Gui_Control_Popup_Keyboard_Pin *keyboard() const { return m_keyboard; }

    QString m_text;
    int m_line_width_frame = 1;
    int m_frame_style = 0;
    QColor m_color_bg;
    QColor m_color_line;
    QColor m_color_text;
    QPixmap *m_picture = nullptr;
    int m_horizontal = 1;
    int m_vertical = 1;
    int m_alignment = 0;
    int m_zoom = 1;
    int m_proportional = 1;
    double m_inset = 0.08;
    QString m_target;
    QString m_pin;
    int m_auto_mode = 0;
    int m_return_time = 0;
    double m_last_value = 0.0;
    int m_countdown = 0;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void caption_taken(const QString &caption) override;

private:
    CZT_Gui_Control_Popup_Keyboard_Pin *m_keyboard = nullptr;
};

// Registers the classic page-change button with the control factory.

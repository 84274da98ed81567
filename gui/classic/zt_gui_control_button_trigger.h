// What the sound button (124) and the programme button (123) share: a framed
// button with a caption and a picture that does its action on a tap, and on
// write telegrams to its switching address by the "Trigger" list (rising
// edge, falling edge, every telegram), optionally after bringing its own
// page to the front.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

// The edge memory of the telegram trigger: the value before starts at 0; a
// value that is no number counts as not 0.
struct ZT_Classic_Edge_Trigger {
    enum Mode { Rising = 0, Falling = 1, Every_Write = 2 };

    // Takes the value of a counted write; true when the action runs. Rising
    // and falling edges remember the value, every write does not, another
    // mode does nothing.
    bool take(double value);

    int mode = Rising;
    double last = 0.0;
};

class CZT_Gui_Control_Button_Trigger : public CZT_Gui_Control {
    Q_OBJECT
public:
    // Parameters 0 to 4 (text, colours, line width), 7 (trigger) and 8 (page
    // change) are the same for both; the picture's index is the class's.
    CZT_Gui_Control_Button_Trigger(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record,
                                   unsigned picture_param);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    // A write telegram to exactly the address of link 0, in play mode only.
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override { return {get_param(m_picture_param)}; }
    QStringList texts() override { return {get_param(0)}; }

    virtual QList<ZT_Property_Row> property_rows() const = 0;
    // The "Trigger" list's items, translated.
    static QStringList trigger_items();
    // With "Seite wechseln" on, the button's own page comes to the front.
    void show_own_page();

    QString m_str_text;
    int m_frame_width = 1;
    QColor m_color_bg;
    QColor m_color_line;
    QColor m_color_text;
    int m_change_page = 0;
    QPixmap *m_pixmap = nullptr;
    ZT_Classic_Edge_Trigger m_trigger;
    double m_current_value = 0.0;

protected:
    // The action: from a tap (in play mode) or from a telegram.
    virtual void run_action(bool from_tap) = 0;
    void paintEvent(QPaintEvent *event) override;

private:
    unsigned m_picture_param;
};

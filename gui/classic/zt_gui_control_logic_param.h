// Logic parameter (type 1103): one parameter of one logic block shown as a
// number on the value entry's field (caption, minus, box, plus). A step or a
// keypad entry writes the value into the control's copy of the block's
// record and sends the whole record (1523); records the controller sends
// (523, 1523) for the same block refresh it. The block and parameter are
// picked in the editor from a menu of every logic page, block and parameter.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_classic_value_field.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "model/zt_logic_page.h"

class CZT_Gui_Control_Logic_Param : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Logic_Param(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    // A block is linked and the parameter position lies in its list.
    bool param_valid() const;
    // Limits the shown value, writes it into the block record (and the
    // project's record of the block) and sends the record as 1523.
    void send_value();
    // A delta other than 0 added to the shown value, then send_value.
    void step_value(double delta);
    void load_block();
    // The box's text; empty while the parameter is not valid.
    QString value_text() const;
    ZT_Logic_Param_Menu menu_model() const;
    void apply_menu_choice(const QString &data);
    void show_pick_menu();

    ZT_Classic_Value_Field m_field;
    QString m_format;
    double m_factor = 1;
    double m_offset = 0;
    QColor m_color_bg;
    QByteArray m_block_guid;
    int m_param_pos = 0;
    ZT_LOGIC_Control m_block;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The shown value from the block record's parameter.
    void take_param_value();
    // The project's record of the block takes the parameter text.
    void store_param_in_project(const QByteArray &text);
};

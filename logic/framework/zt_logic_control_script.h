// The script block (type 900): a Lua script that the controller runs, with
// a chosen number of inputs and outputs whose captions follow the script's
// hmi_alias calls, and its script editor.
#pragma once

#include "logic/framework/zt_logic_control.h"

class CZT_Logic_Control_Script_Edit_Dlg;

class CZT_Logic_Control_Script : public CZT_Logic_Control {
    Q_OBJECT
public:
    CZT_Logic_Control_Script(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

    // The script of a new block.
    static QString script_template();

    void rebuild_pins() override;
    void apply_aliases();

    void on_message(CZT_Network_Msg *header, const char *data) override;
    void show_properties() override;
    void apply_changes() override;
    void set_selected(bool selected) override;
    QString help_page_name() override;

    QString script() const { return param_value(0); }
    void set_script(const QString &script) { set_param_value(0, script); }
    // The template replaces the script: the page is marked modified and
    // the change goes into the undo history; nothing is sent.
    void insert_template();

    // The entries of the block's menu.
    void choose_parameter();
    void choose_script();
    // Null until "Script" was first chosen.
    CZT_Logic_Control_Script_Edit_Dlg *editor() const { return m_editor; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    CZT_Logic_Control_Script_Edit_Dlg *m_editor = nullptr;
};

CZT_Logic_Control *make_logic_control_script(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

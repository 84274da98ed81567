// The telegram and scene blocks of a logic page: Telegramm-Eingang and
// -Ausgang (rows switched by their check boxes), Szene (outputs by count)
// and the two scene-start blocks, which pick a scene of the project.
#pragma once

#include "logic/framework/zt_logic_control.h"

// The description of 66, 67, 72, 73 or 74, or null.
const ZT_Logic_Block_Desc *telegram_logic_block_desc(int type_id);
QList<int> telegram_logic_block_types();
void register_telegram_logic_blocks();

// Szene start (73) and Szene start Trigger (72): the scene row "Auswahl
// Szene" with its button "..." picks the scene whose GUID parameter 0
// holds; the choice stays when the dialog is cancelled.
class CZT_Logic_Control_Bit_Scene_Start : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Bit_Scene_Start(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

public slots:
    // The popup of the project's scenes: the choice is stored in parameter
    // 0, the block selected, the address dock rebuilt and marked and the
    // project marked modified. Nothing is sent, no undo snapshot taken.
    void slot_select_scene();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;
};

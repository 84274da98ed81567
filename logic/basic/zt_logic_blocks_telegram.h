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
// Szene" with its button "..." holds the scene's GUID (parameter 0) in the
// open dialog; "Übernehmen" and OK store it, "Abbrechen" drops it.
class CZT_Logic_Control_Bit_Scene_Start : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Bit_Scene_Start(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

public slots:
    // The popup of the project's scenes; the choice goes to the open
    // dialog's scene row. Nothing is stored, sent or marked here.
    void slot_select_scene();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;
};

// The house state's scene and presence-simulation blocks (924, 927, 934)
// and the intrusion-alarm blocks (1020 to 1023): rows of generating
// blocks; the single scene picks its scene from the project's scenes.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

// Description and generator of such a type id, or null.
const ZT_Logic_Block_Desc *scene_alarm_block_desc(int type_id);
const ZT_Logic_Gen_Desc *scene_alarm_generator(int type_id);
// Those type ids, in the table's order.
QList<int> scene_alarm_block_types();
void register_scene_alarm_logic_blocks();

// Hausstatus Szene Einzel (927): parameter 0 holds the GUID text of a scene
// of the project, chosen from the menu of the page's "..." button.
class CZT_Logic_Control_Hausstatus_Scene_Einzel : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    static constexpr int k_select_id = 1;
    CZT_Logic_Control_Hausstatus_Scene_Einzel(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

public slots:
    // The menu of the project's scenes at the cursor; a choice is stored
    // as the block's own change, the block selected and the address dock
    // marked. Nothing is sent here.
    void slot_select_scene();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;
};

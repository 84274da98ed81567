/*
 * Gathers three registration calls in one place so that both windows get the same controls.
 */
#include "shell/zt_visual_controls.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_operator_tiles.h"

void zt_register_visual_controls()
{
    register_operator_tiles();
    register_house_state_tiles();
    register_classic_controls();
}

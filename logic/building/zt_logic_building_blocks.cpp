/*
 * Gathers the block families of this folder behind one call, so the editor's start-up code needs
 * to know a single function and none of the families.
 */
#include "logic/building/zt_logic_building_blocks.h"

#include "logic/building/zt_logic_blocks_energy.h"
#include "logic/building/zt_logic_blocks_scene_alarm.h"
#include "logic/building/zt_logic_control_hausstatus.h"
#include "logic/building/zt_logic_control_hausstatus_codeschalter.h"
#include "logic/building/zt_logic_control_heizung.h"
#include "logic/building/zt_logic_control_heizung_regler.h"
#include "logic/building/zt_logic_control_schema_base.h"

// A new family needs its own line here; its tables alone register nothing.
void register_building_logic_blocks()
{
    register_heizung_regler_logic_blocks();
    register_hausstatus_logic_blocks();
    register_heizung_logic_blocks();
    register_codeschalter_logic_blocks();
    register_scene_alarm_logic_blocks();
    register_schema_logic_blocks();
    register_energy_logic_blocks();
}

// The building-services logic blocks, registered with the block factory
// of the logic editor.
#pragma once

// Registers every family of this folder.
void register_building_logic_blocks();

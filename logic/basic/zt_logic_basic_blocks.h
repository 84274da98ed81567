// The block classes of the basic logic blocks, registered with the block
// factory of the logic editor.
#pragma once

// Registers the framework's blocks and every family of this folder.
void register_basic_logic_blocks();

// The visual control families that both windows show.
#pragma once

// Registers the classes of every visual control family (operator tiles,
// house-state controls, classic controls) with the control factory.
void zt_register_visual_controls();

// Registers the house-state tiles of this folder with the control factory,
// and makes their icons (":/images/icons/zahnrad_rot.png", check boxes, link
// menu icons) available; calling either again is harmless.
#pragma once

void register_house_state_tiles();
void zt_init_house_state_resources();

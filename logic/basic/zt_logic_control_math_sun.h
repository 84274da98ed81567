// The sun position block: its position defaults to the program's
// setting, and it generates its addresses from a remembered start text
// (azimuth and elevation always at 1400/0/19 and 1400/0/20).
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

const ZT_Logic_Gen_Desc *sun_logic_generator();
void register_sun_logic_block();

// Longitude and latitude parameters the stored record lacks take the
// program's default position.
void set_default_position(CZT_Logic_Control *block, int stored_params, unsigned longitude, unsigned latitude);

class CZT_Logic_Control_Math_Sun : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    CZT_Logic_Control_Math_Sun(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
};

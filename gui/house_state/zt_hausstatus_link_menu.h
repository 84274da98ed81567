// The "Logik" link menu of the house-state tiles is the shared one of the
// linking controls.
#pragma once

#include "gui/framework/zt_logic_link.h"

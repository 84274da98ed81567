// The classic value controls: entry field, sliders, progress bars, level
// indicator and analog gauge.
#pragma once

#include "gui/classic/zt_gui_control_analoganzeige.h"
#include "gui/classic/zt_gui_control_edit.h"
#include "gui/classic/zt_gui_control_fuellstand.h"
#include "gui/classic/zt_gui_control_progress.h"
#include "gui/classic/zt_gui_control_slider.h"

// Snapping a position to the move raster of the editors.
#pragma once

// step × (value / step) in integer division; the value itself for step <= 0.
int logic_raster_snap(int value, int step);

/*
 * Cuts a value towards zero to a multiple of the step: 27 and 10 give 20, -27 gives -20.
 */
#include "tarno_valis_common/zt_raster_snap.h"

int logic_raster_snap(int value, int step)
{
    return step > 0 ? step * (value / step) : value;
}

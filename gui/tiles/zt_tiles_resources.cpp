/*
 * Registers the compiled-in icon resource on the first call; a static flag turns later calls into
 * no-ops.
 */
#include "gui/tiles/zt_tiles_resources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void zt_tiles_init_resource_file()
{
    Q_INIT_RESOURCE(tiles_icons);
}

void zt_init_tiles_resources()
{
    static bool done = false;
    if (!done) {
        done = true;
        zt_tiles_init_resource_file();
    }
}

#include "resources/zt_resources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void init_icons()
{
    Q_INIT_RESOURCE(tarno_icons);
}

void zt_init_icon_resources()
{
    static const bool done = (init_icons(), true);
    Q_UNUSED(done);
}

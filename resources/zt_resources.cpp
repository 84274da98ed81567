/*
 * Hands out icons from one cache keyed by file name, registering the compiled-in resources before
 * the first icon is built so that ":/" paths resolve.
 */
#include "resources/zt_resources.h"

#include <QHash>
#include <QIcon>
#include <QString>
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

QIcon zt_icon(const QString &file)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(file);
    if (it == icons.end()) {
        zt_init_icon_resources();
        it = icons.insert(file, QIcon(file));
    }
    return it.value();
}

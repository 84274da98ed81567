// The logic blocks of the project as the house-state tiles see them: the
// lookup of gui/framework/zt_logic_link.h, the relink of every tile of a
// type after the logic pages changed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include "gui/framework/zt_logic_link.h"
#include "model/zt_logic_page.h"

class CZT_Gui_Control;
class ZT_Gui_Host;

// Calls link_logic on every house-state tile of the GUI type on the host's
// pages and repaints it; returns how many were relinked.
int zt_relink_tiles_of_type(ZT_Gui_Host *host, int gui_type);

// The logic blocks of the project as the house-state tiles see them: the
// lookup of gui/framework/zt_logic_link.h, the relink of every tile of a
// type after the logic pages changed, and the workbench's hooks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "gui/framework/zt_logic_link.h"
#include "model/zt_logic_page.h"

class CZT_Gui_Control;
class ZT_Gui_Host;

// Calls link_logic on every house-state tile of the GUI type on the host's
// pages and repaints it; returns how many were relinked.
int zt_relink_tiles_of_type(ZT_Gui_Host *host, int gui_type);

// What the workbench offers the link code: storing the logic editor's
// unsaved pages into the project before a block is looked up, and
// reloading the address panel from a tile. Without them nothing happens.
struct ZT_Hausstatus_Editor_Hooks {
    std::function<void()> sync_logic_pages;
    std::function<void(CZT_Gui_Control *tile)> reload_address_panel;
};
void set_hausstatus_editor_hooks(const ZT_Hausstatus_Editor_Hooks &hooks);
const ZT_Hausstatus_Editor_Hooks &hausstatus_editor_hooks();

// The logic blocks of the project as the house-state tiles see them: the
// linked block by its GUID, the blocks of one type for the link menu, the
// copy of a block's pin addresses into a tile's address links, and the
// relink of every tile of a type after the logic pages changed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "model/zt_logic_page.h"

class CZT_Gui_Control;
class ZT_Gui_Host;

// A block of the project's logic pages with its place.
struct ZT_Logic_Block_Ref {
    int page = -1;  // index of the logic page in project order
    int index = -1; // index of the block in its page's list
    const ZT_LOGIC_Control *block = nullptr;
};

// The first block (pages in project order, blocks in page order) whose GUID
// equals the text byte for byte; none for an empty GUID or without a
// project (the host's logic pages). The pointer is valid until the logic pages change.
ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid);
// Every block of the type, in the same order.
QList<ZT_Logic_Block_Ref> zt_logic_blocks_of_type(ZT_Gui_Host *host, int logic_type);

// Copies the group addresses of pins [first_pin, first_pin + count) into
// the tile's address links [first_addr, ...), as many as both lists hold.
// Returns how many were copied; a negative start copies nothing.
int zt_copy_pin_addresses(CZT_Gui_Control *tile, const QVector<ZT_LOGIC_Control::_io> &pins, int first_pin,
                          int first_addr, int count);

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

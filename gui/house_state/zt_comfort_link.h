// What the comfort tiles (RGBW, heating circuit) share: their icons and the
// page-editor menu "Logik" that links such a tile to a block of its type.
#pragma once

#include <QString>

class CZT_Gui_Control;

// The wheel and clock images; calling it again is harmless.
void zt_init_comfort_resources();

// Editor, not in play: stores the logic editor's edits, then runs the menu
// of the type's blocks (the linked one checked and starred); with no block
// of the type the notice instead. The chosen GUID, empty for none.
QString zt_comfort_choose_block(CZT_Gui_Control *tile, int logic_type, const QString &linked,
                                const QString &no_block_text);
// After a link: the address and property panels show the tile again when
// it is the only selected control of its page.
void zt_comfort_refresh_panels(CZT_Gui_Control *tile);

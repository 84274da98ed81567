/*
 * Registers the shared icons once, runs the link menu of the page editor and brings the side
 * panels up to date. zt_comfort_choose_block only returns the choice and stores nothing in the
 * tile, so the caller has to apply it before it calls zt_comfort_refresh_panels.
 */
#include "gui/house_state/zt_comfort_link.h"

#include <QMenu>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_hausstatus_link_menu.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void zt_comfort_init_resource_file()
{
    Q_INIT_RESOURCE(house_state_comfort_icons);
}

void zt_init_comfort_resources()
{
    static bool done = false;
    if (!done) {
        done = true;
        zt_comfort_init_resource_file();
    }
}

QString zt_comfort_choose_block(CZT_Gui_Control *tile, int logic_type, const QString &linked,
                                const QString &no_block_text)
{
    ZT_Gui_Host *h = tile->host();
    if (!h->editor() || h->play())
        return QString();
    // Has to come before logic_link_entries, so that the list is built from the stored edits.
    h->sync_logic_editor();
    int blocks = 0;
    const QList<ZT_Logic_Link_Entry> entries = logic_link_entries(h, logic_type, linked, false, &blocks);
    if (blocks == 0) {
        show_hausstatus_notice(tile, no_block_text);
        return QString();
    }
    QMenu *menu = build_logic_link_menu(entries, tile);
    const QString chosen = run_logic_link_menu(menu);
    // The menu belongs to this call and would otherwise outlive it; chosen is a string of its own
    // and stays valid.
    delete menu;
    return chosen;
}

void zt_comfort_refresh_panels(CZT_Gui_Control *tile)
{
    if (!tile->is_selected() || !tile->m_container)
        return;
    int selected = 0;
    for (const CZT_Gui_Control *c : tile->m_container->m_list_controls)
        selected += c->is_selected() ? 1 : 0;
    // With several controls selected the panels keep what they show.
    if (selected != 1)
        return;
    tile->host()->reload_address_panel(tile);
    property_panel_show(tile, true);
}

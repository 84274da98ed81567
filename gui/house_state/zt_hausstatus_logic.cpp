/*
 * Relinks the house-state tiles of one GUI type on the host's built pages and counts them; a null
 * host gives 0.
 */
#include "gui/house_state/zt_hausstatus_logic.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

int zt_relink_tiles_of_type(ZT_Gui_Host *host, int gui_type)
{
    int n = 0;
    if (!host)
        return 0;
    for (CZT_Gui_Control_Container *page : gui_built_pages(host->pages())) {
        if (!page)
            continue;
        for (CZT_Gui_Control *c : page->m_list_controls) {
            if (c->m_record.m_typ != gui_type)
                continue;
            // A control can carry the type number without being a house-state tile; it is then
            // neither relinked nor counted.
            auto *tile = qobject_cast<CZT_Gui_Control_App_Hausstatus_Base *>(c);
            if (!tile)
                continue;
            tile->link_logic();
            tile->update();
            ++n;
        }
    }
    return n;
}

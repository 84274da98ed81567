/*
 * Decides whether a control is the sole selection of its page and carries out what follows a link
 * choice, with the panel refreshed before page and project are marked modified.
 */
#include "gui/classic/zt_gui_classic_logic_link.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

bool classic_only_selected(const CZT_Gui_Control *c)
{
    if (!c || !c->is_selected() || !c->m_container)
        return false;
    int n = 0;
    for (const CZT_Gui_Control *other : c->m_container->m_list_controls)
        if (other->is_selected())
            ++n;
    // The control itself is counted, so 1 means no other is selected.
    return n == 1;
}

void classic_link_chosen(CZT_Gui_Control *c)
{
    if (classic_only_selected(c))
        property_panel_show(c, true);
    if (c->m_container)
        c->m_container->set_modified(true);
    c->host()->set_modified(true);
    zt_telegram_keys_changed(c);
    c->update();
}

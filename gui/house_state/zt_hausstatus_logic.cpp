#include "gui/house_state/zt_hausstatus_logic.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

namespace {

ZT_Hausstatus_Editor_Hooks &hausstatus_hooks_store()
{
    static ZT_Hausstatus_Editor_Hooks hooks;
    return hooks;
}

template <class Pred>
void hausstatus_walk_blocks(ZT_Gui_Host *host, Pred pred)
{
    const ZT_LOGIC_Page_List *list = host ? host->project_logic_pages() : nullptr;
    if (!list)
        return;
    const ZT_LOGIC_Page_List &pages = *list;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<ZT_LOGIC_Control> &blocks = pages[p].m_list_control;
        for (int b = 0; b < blocks.size(); ++b)
            if (!pred(ZT_Logic_Block_Ref{p, b, &blocks[b]}))
                return;
    }
}

} // namespace

ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid)
{
    ZT_Logic_Block_Ref found;
    if (guid.isEmpty())
        return found;
    hausstatus_walk_blocks(host, [&](const ZT_Logic_Block_Ref &r) {
        if (r.block->m_str_guid != guid)
            return true;
        found = r;
        return false;
    });
    return found;
}

QList<ZT_Logic_Block_Ref> zt_logic_blocks_of_type(ZT_Gui_Host *host, int logic_type)
{
    QList<ZT_Logic_Block_Ref> out;
    hausstatus_walk_blocks(host, [&](const ZT_Logic_Block_Ref &r) {
        if (r.block->m_typ == logic_type)
            out.append(r);
        return true;
    });
    return out;
}

int zt_copy_pin_addresses(CZT_Gui_Control *tile, const QVector<ZT_LOGIC_Control::_io> &pins, int first_pin,
                          int first_addr, int count)
{
    if (!tile || first_pin < 0 || first_addr < 0 || count <= 0)
        return 0;
    auto &links = tile->m_record.m_list_addr;
    int n = 0;
    while (n < count && first_pin + n < pins.size() && first_addr + n < links.size()) {
        links[first_addr + n].m_addr = pins[first_pin + n].io.address();
        ++n;
    }
    return n;
}

int zt_relink_tiles_of_type(ZT_Gui_Host *host, int gui_type)
{
    int n = 0;
    if (!host)
        return 0;
    for (CZT_Gui_Control_Container *page : host->pages()) {
        if (!page)
            continue;
        for (CZT_Gui_Control *c : page->m_list_controls) {
            if (c->m_record.m_typ != gui_type)
                continue;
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

void set_hausstatus_editor_hooks(const ZT_Hausstatus_Editor_Hooks &hooks)
{
    hausstatus_hooks_store() = hooks;
}

const ZT_Hausstatus_Editor_Hooks &hausstatus_editor_hooks()
{
    return hausstatus_hooks_store();
}

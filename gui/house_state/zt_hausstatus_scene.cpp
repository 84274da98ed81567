/*
 * Turns ticked house-state tiles into scene items and ticks the tiles again from a stored scene.
 * One table of GUI types drives both directions, so a tile whose type has no row is passed over by
 * both. Storing writes the tile's GUID into each item, and marking compares that GUID with the
 * tiles on the pages.
 */
#include "gui/house_state/zt_hausstatus_scene.h"

#include "gui/framework/zt_bounded_number.h"

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "model/zt_addr.h"

const QList<ZT_Hausstatus_Scene_Type> &zt_hausstatus_scene_types()
{
    // Built once and never changed, so the row pointers handed out by the lookup stay valid.
    static const QList<ZT_Hausstatus_Scene_Type> rows = {
        {1500, {1, 0}, 2, true},        // dimmer: "Wert", else "Schalten"
        {1501, {2, 3}, 2, false},       // blind: height and slat values
        {1523, {0}, 1, false},          // button: "Schaltadresse"
        {1525, {1, 2, 3, 4}, 4, false}, // RGBW: red, green, blue, white
        {1526, {1}, 1, false},          // RGBW sequence: "Sequenz start"
    };
    return rows;
}

const ZT_Hausstatus_Scene_Type *zt_hausstatus_scene_type(int gui_type)
{
    for (const ZT_Hausstatus_Scene_Type &r : zt_hausstatus_scene_types())
        if (r.gui_type == gui_type)
            return &r;
    return nullptr;
}

QVector<ZT_Settings_Scene::Item> zt_hausstatus_scene_items(CZT_Gui_Control *control)
{
    QVector<ZT_Settings_Scene::Item> out;
    const ZT_Hausstatus_Scene_Type *row = control ? zt_hausstatus_scene_type(control->m_record.m_typ) : nullptr;
    if (!row)
        return out;
    for (int k = 0; k < row->link_count; ++k) {
        const ZT_Addr a = control->get_addr(unsigned(row->links[k]));
        if (a.is_null())
            continue;
        // An address missing from the project stores nothing.
        if (ZT_Addr_Db *entry = control->host()->find_addr(a)) {
            ZT_Settings_Scene::Item item;
            item.m_use_it = 1;
            item.m_active = 1;
            item.m_addr = a;
            item.m_value = zt_entry_value(entry);
            item.m_time = 0;
            item.m_str_gui_control = control->m_record.m_str_guid;
            out.append(item);
        }
        // Type 1500 lists links 1, 0: with link 1 bound the loop ends here and link 0 is not read;
        // with link 1 null the continue above moves on to link 0.
        if (row->first_bound)
            break;
    }
    return out;
}

namespace {

template <class F>
void hausstatus_scene_each_tile(ZT_Gui_Host *host, F f)
{
    if (!host)
        return;
    for (CZT_Gui_Control_Container *page : gui_built_pages(host->pages()))
        if (page)
            for (CZT_Gui_Control *c : page->m_list_controls)
                if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_Base *>(c))
                    if (zt_hausstatus_scene_type(t->m_record.m_typ))
                        f(t);
}

} // namespace

QVector<ZT_Settings_Scene::Item> zt_hausstatus_collect_scene_items(ZT_Gui_Host *host)
{
    QVector<ZT_Settings_Scene::Item> out;
    hausstatus_scene_each_tile(host, [&out](CZT_Gui_Control_App_Hausstatus_Base *t) {
        if (!t->is_checked())
            return;
        for (const ZT_Settings_Scene::Item &item : zt_hausstatus_scene_items(t))
            if (out.size() < ZT_Settings_Scene::k_max_items)
                out.append(item);
    });
    return out;
}

int zt_hausstatus_mark_scene_members(ZT_Gui_Host *host, const ZT_Settings_Scene::Scene &scene)
{
    int ticked = 0;
    hausstatus_scene_each_tile(host, [&](CZT_Gui_Control_App_Hausstatus_Base *t) {
        bool member = false;
        // The empty test keeps an item without a GUID from matching a tile that has none either.
        for (const ZT_Settings_Scene::Item &item : scene.m_list_item)
            if (!item.m_str_gui_control.isEmpty() && item.m_str_gui_control == t->m_record.m_str_guid)
                member = true;
        // Runs for non-members too, which clears ticks left from before. A tile named by four
        // items, such as an RGBW one, still counts once.
        t->set_checked(member);
        ticked += member ? 1 : 0;
    });
    return ticked;
}

QByteArray zt_hausstatus_scene_name(const QString &name)
{
    return zt_clock_clean_name(name);
}

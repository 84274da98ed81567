// What the scene tiles of the house-state family do with the other tiles
// of every page: which address links of a tile type a scene stores, the
// members' marks after a scene start, and the items of a store. Types are
// rows of one table by type id; a tile takes part through the house-state
// base's selection flag.
#pragma once

#include <QList>
#include <QVector>

#include "settings_records/zt_settings_scene.h"

class CZT_Gui_Control;
class ZT_Gui_Host;

struct ZT_Hausstatus_Scene_Type {
    int gui_type;
    int links[4];    // address links in store order
    int link_count;
    bool first_bound; // only the first bound link of the list
};

// The table in type order; the row of a type or null.
const QList<ZT_Hausstatus_Scene_Type> &zt_hausstatus_scene_types();
const ZT_Hausstatus_Scene_Type *zt_hausstatus_scene_type(int gui_type);

// The items a ticked control stores: one per address of its row that is
// bound and in the project, with the address's current value.
QVector<ZT_Settings_Scene::Item> zt_hausstatus_scene_items(CZT_Gui_Control *control);
// The items of every ticked control of the host's pages, in page and
// control order, at most ZT_Settings_Scene::k_max_items.
QVector<ZT_Settings_Scene::Item> zt_hausstatus_collect_scene_items(ZT_Gui_Host *host);
// Ticks the controls of the table's types that the scene's items name
// (by the control's GUID) and clears the others; returns how many it ticked.
int zt_hausstatus_mark_scene_members(ZT_Gui_Host *host, const ZT_Settings_Scene::Scene &scene);

// A scene name as stored: without control characters, bounded.
QByteArray zt_hausstatus_scene_name(const QString &name);

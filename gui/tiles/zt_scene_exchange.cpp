/*
 * Finds scenes of the project by GUID and sends scene commands to the controller through the host.
 * Lookups go from the host to its store and its scene list, and tolerate a missing host or store.
 * An upload edits the scene in place, sends the serialized list and then the tail that the caller
 * chose.
 */
#include "gui/tiles/zt_scene_exchange.h"

#include "gui/framework/zt_gui_host.h"
#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"

ZT_Settings_Scene *zt_project_scenes(ZT_Gui_Host *host)
{
    ZT_Project_Store *store = host ? host->store() : nullptr;
    return store ? &store->m_settings_scene : nullptr;
}

int zt_scene_place(ZT_Gui_Host *host, const QByteArray &guid, int limit)
{
    ZT_Settings_Scene *scenes = zt_project_scenes(host);
    if (!scenes || guid.isEmpty())
        return -1;
    // With 3 scenes a limit of 5 searches 3, a limit of 0 searches none and -1 searches all.
    const int n = limit < 0 ? scenes->m_list_scene.size() : qMin(limit, scenes->m_list_scene.size());
    for (int i = 0; i < n; ++i)
        if (scenes->m_list_scene[i].m_str_guid == guid)
            return i;
    return -1;
}

ZT_Settings_Scene::Scene *zt_find_scene(ZT_Gui_Host *host, const QByteArray &guid, int limit)
{
    const int i = zt_scene_place(host, guid, limit);
    return i < 0 ? nullptr : &zt_project_scenes(host)->m_list_scene[i];
}

bool zt_start_scene(ZT_Gui_Host *host, const QByteArray &guid)
{
    if (!host || guid.isEmpty() || !host->connected())
        return false;
    return host->send_text(zt_msg::k_scene_start, guid);
}

bool zt_upload_scene_change(ZT_Gui_Host *host, const QByteArray &scene_guid,
                            const std::function<void(ZT_Settings_Scene::Scene &)> &change,
                            ZT_Scene_Upload_Tail tail, ZT_Scene_Offline offline)
{
    // A copy: the caller's text may live in the scene that changes.
    const QByteArray guid = scene_guid;
    ZT_Settings_Scene *scenes = zt_project_scenes(host);
    ZT_Settings_Scene::Scene *s = zt_find_scene(host, guid);
    // With Keep the function goes on while offline, so the change is still made in the project
    // although nothing is sent.
    if (!s || (!host->connected() && offline == ZT_Scene_Offline::Put_Back))
        return false;
    const ZT_Settings_Scene::Scene before = *s;
    change(*s);
    if (!host->connected() || !host->send_text(zt_msg::k_settings_scene, scenes->serialize())) {
        // Not sent: put back, the project keeps the scenes the controller has.
        if (offline == ZT_Scene_Offline::Put_Back)
            if (ZT_Settings_Scene::Scene *again = zt_find_scene(host, guid))
                *again = before;
        scenes->serialize();
        return false;
    }
    switch (tail) {
    case ZT_Scene_Upload_Tail::Guid_Then_Load:
        host->send_text(zt_msg::k_scene_1197, guid);
        host->send_cmd(zt_msg::k_settings_scene_apply);
        break;
    case ZT_Scene_Upload_Tail::Load_Then_Guid:
        host->send_cmd(zt_msg::k_settings_scene_apply);
        host->send_text(zt_msg::k_scene_1197, guid);
        break;
    case ZT_Scene_Upload_Tail::Guid_Only:
        host->send_text(zt_msg::k_scene_1197, guid);
        break;
    }
    // True says that the scene list was sent; the results of the tail's sends do not count here.
    return true;
}

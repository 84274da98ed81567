// The project's scenes as the scene tiles use them: lookup by GUID (never a
// pointer kept across a 192 that replaces the list), the start of a scene
// (194) and the upload of a changed scene (192, then 1197 and 193).
#pragma once

#include <QByteArray>
#include <functional>

#include "settings_records/zt_settings_scene.h"

class ZT_Gui_Host;

// The project's scene settings, or null without a project.
ZT_Settings_Scene *zt_project_scenes(ZT_Gui_Host *host);
// The first scene with the GUID among the first `limit` scenes (all for a
// negative limit); null for an empty GUID or none.
ZT_Settings_Scene::Scene *zt_find_scene(ZT_Gui_Host *host, const QByteArray &guid, int limit = -1);
// Its 0-based place in the list, or -1.
int zt_scene_place(ZT_Gui_Host *host, const QByteArray &guid, int limit = -1);

// 194 with the GUID; false (nothing sent) for an empty GUID or while not
// connected.
bool zt_start_scene(ZT_Gui_Host *host, const QByteArray &guid);

// What follows the 192 of an upload.
enum class ZT_Scene_Upload_Tail {
    Guid_Then_Load, // 1197 with the GUID, then 193
    Load_Then_Guid, // 193, then 1197
    Guid_Only,      // 1197 (a rename)
};

// What an upload that cannot go out does with the change.
enum class ZT_Scene_Offline {
    Put_Back, // the scene is put back as it was
    Keep,     // the project keeps the change
};

// Changes the scene of the GUID and sends all scenes as 192 and the tail;
// true when sent. While not connected, or when the 192 does not go out,
// false, and the scene is put back or kept as offline says. Without such a
// scene false and nothing changed.
bool zt_upload_scene_change(ZT_Gui_Host *host, const QByteArray &guid,
                            const std::function<void(ZT_Settings_Scene::Scene &)> &change,
                            ZT_Scene_Upload_Tail tail, ZT_Scene_Offline offline = ZT_Scene_Offline::Put_Back);

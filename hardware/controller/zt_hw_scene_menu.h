// The project's scenes as a page offers them for choice: one menu entry per
// scene, "n: name" with n counted from 1, carrying "n\tGUID\tname"; the
// label text of a chosen scene.
#pragma once

#include <QString>

class QAction;
class QMenu;
class ZT_Settings_Scene;

struct ZT_Scene_Choice {
    int position = 0; // from 1
    QString guid;
    QString name;
};

// "n: name" of the first scene whose GUID is `guid` (exactly); empty when
// none has it or the GUID is empty.
QString zt_scene_label(const ZT_Settings_Scene *scenes, const QString &guid);
// "n: name".
QString zt_scene_label(const ZT_Scene_Choice &choice);
// One entry per scene in order; the one whose GUID is `current` is
// checkable and checked.
void zt_add_scene_actions(QMenu *menu, const ZT_Settings_Scene *scenes, const QString &current);
// The scene an entry carries; false when it carries none.
bool zt_scene_of_action(const QAction *action, ZT_Scene_Choice *choice);

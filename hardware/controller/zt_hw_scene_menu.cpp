/*
 * Builds a menu of a project's scenes and reads the chosen scene back out of its action. The
 * action's data carries position, GUID and name joined by tabs; zt_add_scene_actions() writes it
 * and zt_scene_of_action() splits it, so the two must change together.
 */
#include "hardware/controller/zt_hw_scene_menu.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include "settings_records/zt_settings_scene.h"

QString zt_scene_label(const ZT_Scene_Choice &choice)
{
    return QStringLiteral("%1: %2").arg(choice.position).arg(choice.name);
}

QString zt_scene_label(const ZT_Settings_Scene *scenes, const QString &guid)
{
    if (!scenes || guid.isEmpty())
        return QString();
    const QByteArray key = guid.toUtf8();
    for (int i = 0; i < scenes->m_list_scene.size(); ++i) {
        const ZT_Settings_Scene::Scene &s = scenes->m_list_scene.at(i);
        if (s.m_str_guid == key)
            return zt_scene_label(ZT_Scene_Choice{i + 1, guid, QString::fromUtf8(s.m_str_name)});
    }
    return QString();
}

void zt_add_scene_actions(QMenu *menu, const ZT_Settings_Scene *scenes, const QString &current)
{
    if (!scenes)
        return;
    for (int i = 0; i < scenes->m_list_scene.size(); ++i) {
        const ZT_Settings_Scene::Scene &s = scenes->m_list_scene.at(i);
        const ZT_Scene_Choice c{i + 1, QString::fromUtf8(s.m_str_guid), QString::fromUtf8(s.m_str_name)};
        QAction *a = menu->addAction(zt_scene_label(c));
        // GUID and name go in with one arg() call, so a "%3" inside the GUID is not taken for a
        // placeholder.
        a->setData(QStringLiteral("%1\t%2\t%3").arg(c.position).arg(c.guid, c.name));
        if (c.guid == current) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
}

bool zt_scene_of_action(const QAction *action, ZT_Scene_Choice *choice)
{
    if (!action)
        return false;
    const QStringList parts = action->data().toString().split(QLatin1Char('\t'));
    if (parts.size() < 3)
        return false;
    bool ok = false;
    // A failed conversion has already set position to 0 when false is returned, so the caller must
    // not use choice then.
    choice->position = parts.at(0).toInt(&ok);
    if (!ok)
        return false;
    choice->guid = parts.at(1);
    // A name may hold tabs of its own.
    choice->name = parts.mid(2).join(QLatin1Char('\t'));
    return true;
}

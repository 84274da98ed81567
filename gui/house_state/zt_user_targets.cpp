/*
 * Keeps a list of user and page pairs that is read from one text, searched or changed, and written
 * back as text. A menu choice travels as a string from user_target_choice to
 * apply_user_target_choice, which alters the list in place.
 */
#include "gui/house_state/zt_user_targets.h"

#include <QStringList>

ZT_User_Targets parse_user_targets(const QString &text)
{
    ZT_User_Targets out;
    for (const QString &piece : text.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        // Dropping empty pieces means "a;;b" still counts as two parts, while "a;" has one and is
        // skipped.
        const QStringList parts = piece.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            out.append({parts[0], parts[1]});
    }
    return out;
}

bool user_target_part_allowed(const QString &part)
{
    return !part.isEmpty() && !part.contains(QLatin1Char(';')) && !part.contains(QLatin1Char('#'));
}

QString serialize_user_targets(const ZT_User_Targets &targets)
{
    QString out;
    for (const ZT_User_Target &t : targets) {
        if (user_target_part_allowed(t.user) && user_target_part_allowed(t.page))
            out += QStringLiteral("%1;%2").arg(t.user, t.page) + QLatin1Char('#');
    }
    return out;
}

QString user_target_of(const ZT_User_Targets &targets, const QString &user)
{
    for (const ZT_User_Target &t : targets)
        if (t.user == user)
            return t.page;
    return QString();
}

QString user_target_choice(const QString &user, const QString &page)
{
    return QStringLiteral("%1#%2").arg(user, page);
}

bool apply_user_target_choice(ZT_User_Targets &targets, const QString &choice)
{
    const QStringList parts = choice.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    // Both parts are checked before the list is touched, so a refused choice leaves it as it was.
    if (parts.size() != 2 || !user_target_part_allowed(parts[0]) || !user_target_part_allowed(parts[1]))
        return false;
    bool matched = false;
    // Runs on after a match so that duplicate entries of a user stay in agreement.
    for (ZT_User_Target &t : targets) {
        if (t.user == parts[0]) {
            t.page = parts[1];
            matched = true;
        }
    }
    if (!matched)
        targets.append({parts[0], parts[1]});
    return true;
}

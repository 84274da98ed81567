// The per-user targets of a page switch tile ("Seite User"): entries of a
// user name and a page GUID, written as "user;guid#" each. Reading splits at
// "#" and then at ";" (empty pieces dropped); a piece of exactly two parts
// is an entry, any other piece is skipped. A name or GUID holding ";" or "#"
// would break the text, so such entries are never written.
#pragma once

#include <QList>
#include <QString>

struct ZT_User_Target {
    QString user;
    QString page;
};
using ZT_User_Targets = QList<ZT_User_Target>;

ZT_User_Targets parse_user_targets(const QString &text);
// Entries that cannot be written (empty or holding a separator) are left out.
QString serialize_user_targets(const ZT_User_Targets &targets);
// The page of the first entry of the user; empty when the user has none.
QString user_target_of(const ZT_User_Targets &targets, const QString &user);
// Non-empty and free of ";" and "#".
bool user_target_part_allowed(const QString &part);
// The data of a menu choice: user, "#", page.
QString user_target_choice(const QString &user, const QString &page);
// A menu choice: every entry of its user gets its page, or a new entry is
// appended. False, and nothing changed, for a malformed choice or parts
// that cannot be written.
bool apply_user_target_choice(ZT_User_Targets &targets, const QString &choice);

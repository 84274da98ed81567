// The built-in table of ISO 639 languages that the project's user
// languages (".lng" files) are named by.
#pragma once

#include <QString>
#include <QStringList>

// The 136 languages as "code;German name;native name;", by code.
const QStringList &iso639_language_list();
// The entry of a code or language file name ("de.lng"); "00;00;00" when
// there is none.
QString language_entry(const QString &code_or_file);

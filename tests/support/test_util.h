// Helpers shared by the tests.
#pragma once

#include <QByteArray>
#include <QString>

namespace tt {

// A record text written by hand: '^' stands for 0x02 and '|' for 0x03.
QByteArray fx(const char *visible);

// The reverse, for readable failure messages.
QByteArray visible(const QByteArray &text);

// Checks that an XML document (or fragment, wrapped in a root) is
// well-formed, with xmllint when it is installed and with Qt's reader always.
bool xml_well_formed(const QByteArray &xml, bool fragment, QString *error = nullptr);

// Path of a file below the source tree.
QString source_path(const QString &relative);

} // namespace tt

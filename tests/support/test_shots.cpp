/*
 * Builds the paths of saved pictures below one root and makes the folders they need.
 */
#include "support/test_shots.h"

#include <QDir>
#include <QFileInfo>

namespace tarno_test {

QString shots_root()
{
    const QString root = qEnvironmentVariable("TARNO_TEST_SHOTS");
    return root.isEmpty() ? QStringLiteral(TARNO_TEST_SHOTS_FALLBACK) : root;
}

QString shot_path(const QString &folder, const QString &file)
{
    const QString path = QDir(shots_root()).filePath(folder + QLatin1Char('/') + file);
    // Taken from the whole path: "a" with "b/c.png" needs a/b, not just a.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

} // namespace tarno_test

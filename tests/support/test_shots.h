// Pictures a test keeps for a person to look at.
#pragma once

#include <QString>

namespace tarno_test {

// The run's pictures folder: $TARNO_TEST_SHOTS, else <build>/test-shots.
QString shots_root();

// Path of a picture `file` (which may hold a further folder) in the
// subfolder `folder` of the pictures folder; the file's folder is made here,
// so that a save never fails for a missing folder.
QString shot_path(const QString &folder, const QString &file);

} // namespace tarno_test

#include <QApplication>
#include <QFileInfo>
#include <clocale>

#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

int main(int argc, char *argv[])
{
    g_trace_file_path.clear();
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; numbers stay in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    g_program_folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath().toLocal8Bit() + '/';
    g_app_mode = true;
    return 0;
}

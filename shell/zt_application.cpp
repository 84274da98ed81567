#include "shell/zt_application.h"

#include <QApplication>
#include <QFont>
#include <clocale>

#include "shell/zt_forgel_main.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

void zt_prepare_platform()
{
    static const char *const settings[][2] = {
        {"QT_NO_SUBTRACTOPAQUESIBLINGS", "1"},
        {"QT_XCB_GL_INTEGRATION", "none"},
    };
    for (const auto &s : settings)
        if (!qEnvironmentVariableIsSet(s[0]))
            qputenv(s[0], s[1]);
}

void zt_setup_application(QApplication &app)
{
    std::setlocale(LC_NUMERIC, "C");
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    (void)app;
}

int zt_run_program(int &argc, char **argv, bool always_app_mode, const ZT_Window_Maker &make_window)
{
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    g_trace_file_path.clear();

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    zt_prepare_platform();
    QApplication app(argc, argv);
    // The executable's own path needs the application object.
    init_program_folders(QCoreApplication::applicationFilePath().toUtf8(), true);
    zt_setup_application(app);

    const ZT_Start_Switches sw = zt_read_start_switches(QCoreApplication::arguments());
    g_start_hidden = sw.tray;
    g_app_mode = sw.app || always_app_mode;

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setPalette(QApplication::palette());

    CZT_Forgel_Main *window = make_window();
    if (!window)
        return 0;

    const int rc = app.exec();
    delete window;
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    return rc;
}

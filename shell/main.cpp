/*
 * Runs the program from start to exit: it resets the globals, sets up Qt, reads the start
 * switches, registers the logic blocks, makes one window and stays in the event loop until that
 * ends. A workbench build chooses its window by the switch, while an operator build takes the
 * operator window in any case. Both paths leave their window in the same pointer, so the steps
 * after the loop serve both.
 */
#include <QApplication>
#include <QSystemTrayIcon>

#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/devices/zt_logic_device_blocks.h"
#include "shell/zt_application.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_forgel_main.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"
#ifdef TARNO_WORKBENCH
#include "workbench/zt_forgel_main_dev.h"
#endif

int main(int argc, char *argv[])
{
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    g_trace_file_path.clear();

    // Qt evaluates this attribute while the application object is built, so it has to be set
    // before app.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    zt_prepare_platform();
    QApplication app(argc, argv);
    // The executable's own path needs the application object.
    init_program_folders(QCoreApplication::applicationFilePath().toUtf8(), true);
    zt_setup_application(app);

    const ZT_Start_Switches sw = zt_read_start_switches(QCoreApplication::arguments());
    g_start_hidden = sw.tray;
    g_app_mode = sw.app;
#ifndef TARNO_WORKBENCH
    // The operator program: always the operator window.
    g_app_mode = true;
#endif

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setPalette(QApplication::palette());

    // The block factory knows every logic block type of the program.
    register_basic_logic_blocks();
    register_building_logic_blocks();
    register_device_logic_blocks();
    CZT_Forgel_Main *window = nullptr;
#ifdef TARNO_WORKBENCH
    if (!g_app_mode) {
        auto *dev = new CZT_Forgel_Main_Dev(nullptr);
        window = dev;
        // Left the project manager with "Beenden" before any project.
        if (dev->start_abandoned()) {
            delete dev;
            g_forgel_window = nullptr;
            return 0;
        }
        dev->show_at_start(g_start_hidden, QSystemTrayIcon::isSystemTrayAvailable());
    }
#endif
    // Still null in operator mode, whichever build this is.
    if (!window) {
        window = zt_create_operator_window();
        if (g_settings && g_settings->_m_app_full_screen)
            window->showFullScreen();
        else
            window->show();
    }

    const int rc = app.exec();
    // Widgets have to be gone before app is destroyed at the end of main.
    delete window;
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    return rc;
}

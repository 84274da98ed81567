// tarnovalis-forgel: the engineering workbench; "-app" shows the operator
// window instead.
#include <QSystemTrayIcon>

#include "app/zt_forgel_main_app.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/devices/zt_logic_device_blocks.h"
#include "shell/zt_application.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_globals.h"
#include "workbench/zt_forgel_main_dev.h"

int main(int argc, char *argv[])
{
    return zt_run_program(argc, argv, false, []() -> CZT_Forgel_Main * {
        // The block factory knows every logic block type of the program.
        register_basic_logic_blocks();
        register_building_logic_blocks();
        register_device_logic_blocks();
        if (g_app_mode)
            return zt_show_operator_window();
        auto *dev = new CZT_Forgel_Main_Dev(nullptr);
        // Left the project manager with "Beenden" before any project.
        if (dev->start_abandoned()) {
            delete dev;
            g_forgel_window = nullptr;
            return nullptr;
        }
        dev->show_at_start(g_start_hidden, QSystemTrayIcon::isSystemTrayAvailable());
        return dev;
    });
}

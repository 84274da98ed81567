// The program's folders, taken from the executable's path at start-up, and
// the other process-wide values that the entry point sets.
#pragma once

#include <QByteArray>
#include <QStringList>

class CZT_Forgel_Main_App;
class CZT_Forgel_Main_Dev;

// Folder of the executable, ending in the separator (empty when the path
// has none). The trace file lies there.
extern QByteArray g_exe_folder;
// Parent of the executable folder, ending in the separator; the current
// directory. Its "bin" folder holds the remote-support launchers.
extern QByteArray g_install_folder;
// Installation folder + "project" + separator, or the installation folder
// itself when its path already contains "project".
extern QByteArray g_default_project_folder;
// Set by the switch "-tray"; only the workbench tarnovalis-forgel reads it.
extern bool g_start_hidden;
// The window that start-up built: the operator window, or in
// tarnovalis-forgel the workbench window (the other stays null).
extern CZT_Forgel_Main_App *g_app_window;
extern CZT_Forgel_Main_Dev *g_forgel_window;

// '\\' on Windows, '/' elsewhere.
char zt_path_separator();

struct ZT_Program_Folders {
    QByteArray exe_folder;
    QByteArray install_folder;
    QByteArray default_project_folder;
};

// The folder rules on a path, with no side effects. take_parents: cut the
// executable's name and folder off the path first.
ZT_Program_Folders zt_program_folders(const QByteArray &exe_path, bool take_parents, char separator);

// Sets the three folders (and g_program_folder) from the executable path,
// changes into the installation folder and creates the default project
// folder. Nothing is reported when either fails.
void init_program_folders(const QByteArray &exe_path, bool take_parents);

struct ZT_Start_Switches {
    bool app = false;  // "-app"
    bool tray = false; // "-tray"
};

// Arguments after the program name, compared whole and with exact case.
ZT_Start_Switches zt_read_start_switches(const QStringList &arguments);

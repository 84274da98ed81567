/*
 * Splits the executable's path into folders by plain text rules, then puts the results into
 * process-wide variables. init_program_folders() has to run before those are used, since they
 * start out empty; it also moves the current directory, which relative paths then follow.
 */
#include "shell/zt_program_folders.h"

#include <QDir>
#include <QFile>

#include "tarno_valis_common/zt_globals.h"

QByteArray g_exe_folder;
QByteArray g_install_folder;
QByteArray g_default_project_folder;
bool g_start_hidden = false;
CZT_Forgel_Main_App *g_app_window = nullptr;
CZT_Forgel_Main_Dev *g_forgel_window = nullptr;

char zt_path_separator()
{
#ifdef Q_OS_WIN
    return '\\';
#else
    return '/';
#endif
}

// With take_parents, /opt/tv/bin/app gives /opt/tv/bin/, /opt/tv/ and /opt/tv/project/. Without it
// the path itself counts as the installation folder and exe_folder stays empty.
ZT_Program_Folders zt_program_folders(const QByteArray &exe_path, bool take_parents, char separator)
{
    ZT_Program_Folders f;
    QByteArray s = exe_path;
    if (take_parents) {
        int cut = s.lastIndexOf(separator);
        if (cut >= 0) {
            s.truncate(cut);
            f.exe_folder = s + separator;
            cut = s.lastIndexOf(separator);
            if (cut >= 0)
                s.truncate(cut);
        }
    }
    if (!s.endsWith(separator))
        s += separator;
    f.install_folder = s;
    if (!s.contains("project")) {
        s += "project";
        s += separator;
    }
    f.default_project_folder = s;
    return f;
}

void init_program_folders(const QByteArray &exe_path, bool take_parents)
{
    const ZT_Program_Folders f = zt_program_folders(exe_path, take_parents, zt_path_separator());
    g_exe_folder = f.exe_folder;
    g_program_folder = f.exe_folder;
    g_install_folder = f.install_folder;
    g_default_project_folder = f.default_project_folder;
    QDir::setCurrent(QFile::decodeName(g_install_folder));
    // Creates one level; an existing folder just makes the call return false.
    QDir().mkdir(QFile::decodeName(g_default_project_folder));
}

ZT_Start_Switches zt_read_start_switches(const QStringList &arguments)
{
    ZT_Start_Switches sw;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-app"))
            sw.app = true;
        else if (arguments.at(i) == QLatin1String("-tray"))
            sw.tray = true;
    }
    return sw;
}

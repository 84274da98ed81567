// Start-up steps around the application object, and the run of a program
// around its window.
#pragma once

#include <functional>

class QApplication;
class CZT_Forgel_Main;

// Before the application object exists: the platform settings the program
// starts with, each unless the environment sets it already.
//  - A page holds its controls side by side as siblings; Qt's search for
//    opaque siblings above each repainted widget walks all of them (10,000
//    on a large page) and saves nothing where controls rarely overlap.
//  - Nothing is drawn with OpenGL: the X11 platform's OpenGL integration
//    (which loads the system's OpenGL driver, about 0.2 s and 50 MB) stays
//    out.
void zt_prepare_platform();

// Right after the application object exists: numbers back to the C locale
// (Qt takes the locale from the environment), the application font without
// hinting, and no false X error line when a modal window is closed under a
// window manager (see the filter in the source).
void zt_setup_application(QApplication &app);

// Builds and shows the program's window; null ends the program at once
// with exit code 0.
using ZT_Window_Maker = std::function<CZT_Forgel_Main *()>;

// The whole run of a program: the platform settings, the application
// object, the program's folders, the switches (g_start_hidden from "-tray",
// g_app_mode from "-app", or always when always_app_mode), the window of
// make_window, the event loop, and the window's deletion after it. Returns
// the loop's exit code.
int zt_run_program(int &argc, char **argv, bool always_app_mode, const ZT_Window_Maker &make_window);

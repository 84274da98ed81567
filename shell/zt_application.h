// Start-up steps around the application object.
#pragma once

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
// (Qt takes the locale from the environment) and the application font
// without hinting.
void zt_setup_application(QApplication &app);

// Builds the operator window (no parent) and stores it in g_app_window.
CZT_Forgel_Main *zt_create_operator_window();

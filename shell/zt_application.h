// Start-up steps around the application object.
#pragma once

class QApplication;
class CZT_Forgel_Main;

// Right after the application object exists: numbers back to the C locale
// (Qt takes the locale from the environment) and the application font
// without hinting.
void zt_setup_application(QApplication &app);

// Builds the operator window (no parent) and stores it in g_app_window.
CZT_Forgel_Main *zt_create_operator_window();

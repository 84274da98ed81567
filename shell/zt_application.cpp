#include "shell/zt_application.h"

#include <QApplication>
#include <QFont>
#include <clocale>

#include "shell/zt_forgel_main.h"
#include "shell/zt_forgel_main_app.h"
#include "shell/zt_program_folders.h"

void zt_setup_application(QApplication &app)
{
    std::setlocale(LC_NUMERIC, "C");
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    (void)app;
}

CZT_Forgel_Main *zt_create_operator_window()
{
    // The window sets g_app_window itself.
    return new CZT_Forgel_Main_App(nullptr);
}

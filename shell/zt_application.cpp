#include "shell/zt_application.h"

#include <QApplication>
#include <QFont>
#include <clocale>

#include "shell/zt_forgel_main.h"
#include "shell/zt_forgel_main_app.h"
#include "shell/zt_program_folders.h"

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

CZT_Forgel_Main *zt_create_operator_window()
{
    // The window sets g_app_window itself.
    return new CZT_Forgel_Main_App(nullptr);
}

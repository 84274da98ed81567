#include "shell/zt_application.h"

#include <QApplication>
#include <QFont>
#include <clocale>

#include "shell/zt_forgel_main.h"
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
    // The operator window class takes this place once it exists; until
    // then the bare main-window base runs.
    return new CZT_Forgel_Main(nullptr);
}

// The operator window's commands for tests: records each command's name
// and counts the bottom-bar requests and page fittings.
#pragma once

#include <QString>
#include <QStringList>

#include "gui/framework/zt_operator_commands.h"

// Stands in for the operator window without doing any GUI work. Page fittings and bottom-bar
// requests only raise a counter, and the page pointer is ignored; the other commands append a
// fixed word to one shared list, which keeps their order. The word can be shorter than the
// method's name: reload_project() leaves "reload".
class Operator_Test_Commands : public ZT_Operator_Commands {
public:
    void scale_page(CZT_Gui_Control_Container *) override { ++scaled; }
    void show_bottom_bar() override { ++bars; }
    void toggle_menu() override { commands << QStringLiteral("toggle_menu"); }
    void show_target_list() override { commands << QStringLiteral("target"); }
    void reload_project() override { commands << QStringLiteral("reload"); }
    void show_wizard() override { commands << QStringLiteral("wizard"); }
    void show_program_settings() override { commands << QStringLiteral("settings"); }
    void toggle_logger() override { commands << QStringLiteral("logger"); }
    void close_window() override { commands << QStringLiteral("close"); }

    int scaled = 0;
    int bars = 0;
    QStringList commands;
};

// tarnovalis: the operator program, always the operator window.
#include "app/zt_forgel_main_app.h"
#include "shell/zt_application.h"

int main(int argc, char *argv[])
{
    return zt_run_program(argc, argv, true, [] { return zt_show_operator_window(); });
}

/*
 * Passes the data-monitoring form's calls on to global helpers and objects, and its closing to the
 * operator window.
 */
#include "app/zt_logger_host_app.h"

#include "app/zt_forgel_main_app.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_msg_sender.h"
#include "tarno_valis_common/zt_wait_cursor.h"

// The leading :: reaches the global function; without it the method would call itself endlessly.
void ZT_Logger_Host_App::push_wait_cursor()
{
    ::push_wait_cursor();
}

void ZT_Logger_Host_App::pop_wait_cursor()
{
    ::pop_wait_cursor();
}

void ZT_Logger_Host_App::close_form()
{
    m_window->slot_logger();
}

QString ZT_Logger_Host_App::working_dir() const
{
    // While g_settings is null, the default folder is used.
    return g_settings ? g_settings->m_str_working_dir__ : QString::fromUtf8(g_default_project_folder);
}

ZT_Msg_Sender *ZT_Logger_Host_App::sender() const
{
    return g_msg_sender;
}

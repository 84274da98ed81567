/*
 * Passes a host's calls on to the window or to the global store and network client, reading the
 * globals afresh at every call instead of keeping pointers.
 */
#include "shell/zt_window_core.h"

#include "net/zt_forgel_network_client.h"
#include "shell/zt_forgel_main.h"
#include "store/zt_project_store.h"

ZT_Project_Store *ZT_Window_Core::store() { return g_project_store; }

void ZT_Window_Core::set_modified(bool modified) { m_window.set_modified(modified); }

bool ZT_Window_Core::play() const { return m_window.m_play; }

bool ZT_Window_Core::connected() const { return g_network_client && g_network_client->is_connected(); }

bool ZT_Window_Core::send_text(unsigned int id, const QByteArray &text)
{
    // connected() goes first because it also covers a missing client.
    return connected() && g_network_client->send_text(id, text);
}

bool ZT_Window_Core::send_cmd(unsigned int id) { return connected() && g_network_client->send_cmd(id); }

bool ZT_Window_Core::send_data(unsigned int id, const QByteArray &data)
{
    return connected() && g_network_client->send_data(id, data);
}

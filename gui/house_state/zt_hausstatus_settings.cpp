/*
 * Passes settings requests and writes to the exchange overloads that take a sender, built here
 * from the host.
 */
#include "gui/house_state/zt_hausstatus_settings.h"

#include "gui/framework/zt_gui_host.h"

ZT_Settings_Send zt_settings_sender(ZT_Gui_Host *host)
{
    if (!host || !host->connected())
        return ZT_Settings_Send();
    // Captures the bare host pointer, so the sender must not outlive the host.
    return [host](unsigned int id, const QByteArray &text) { return host->send_text(id, text); };
}

bool zt_settings_request(ZT_Gui_Host *host, const CTRL_Settings_Base &record)
{
    return zt_settings_request(zt_settings_sender(host), record);
}

bool zt_settings_write(ZT_Gui_Host *host, CTRL_Settings_Base &record)
{
    return zt_settings_write(zt_settings_sender(host), record);
}

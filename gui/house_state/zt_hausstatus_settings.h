// The settings exchange of the house-state tiles: the exchange and the
// working copy of settings_records/zt_settings_exchange.h, sent through the
// tile's host while it is connected.
#pragma once

#include "settings_records/zt_settings_exchange.h"

class ZT_Gui_Host;

// The host's send_text while the host is connected, else empty.
ZT_Settings_Send zt_settings_sender(ZT_Gui_Host *host);

// The exchange through the host (zt_settings_exchange.h).
bool zt_settings_request(ZT_Gui_Host *host, const CTRL_Settings_Base &record);
bool zt_settings_write(ZT_Gui_Host *host, CTRL_Settings_Base &record);

// Makes the icons of the popups and tiles (":/images/icons/setting_...")
// available; the popups that use them call it, calling it again is harmless.
#pragma once

void zt_init_tiles_resources();

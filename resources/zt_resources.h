// Makes the compiled-in icons available; call before a form uses them.
#pragma once

void zt_init_icon_resources();

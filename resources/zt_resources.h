// Makes the compiled-in icons available; call before a form uses them.
#pragma once

void zt_init_icon_resources();

class QIcon;
class QString;

// The icon of an image file (a ":/" resource or a path), read once for the
// whole program: every caller shares its pixmaps. GUI thread only.
QIcon zt_icon(const QString &file);

// The clock menu of a time-switch tile in the workbench editor: the
// submenu "Uhr" with one checkable entry "%1: %2" per clock of the project
// (position from 0, name; the linked one ticked), a separator and "Titel
// übernehmen" (only with a linked GUID). The entries are a model that tests
// read; the menu is built and run by the page-target menu's builder and
// runner.
#pragma once

#include <QByteArray>
#include <QList>

#include "gui/tiles/zt_gui_page_target_menu.h"

class ZT_Gui_Host;

// Data of the "Titel übernehmen" entry.
extern const char k_clock_menu_take_title[];

QList<ZT_Page_Target_Entry> zt_clock_menu_entries(ZT_Gui_Host *host, const QByteArray &linked_guid);
// The menu with the submenu tr("Uhr") and its clock icon; the caller owns it.
QMenu *zt_build_clock_menu(const QList<ZT_Page_Target_Entry> &entries, QWidget *parent);

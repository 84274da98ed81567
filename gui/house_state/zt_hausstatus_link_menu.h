// The context menu "Logik" through which a house-state tile is linked to a
// logic block in the page editor: one checkable entry "%1: %2" per block of
// the tile's logic type (position in its page, name or the type's title),
// the linked one checked and starred, and optionally "Verknüpfung
// aufheben". The entries are a model that tests read; the menu is built
// from them and run by a runner that tests replace.
#pragma once

class ZT_Gui_Host;

#include <QList>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

// Data of the "Verknüpfung aufheben" entry.
extern const char k_logic_link_unlink[];

struct ZT_Logic_Link_Entry {
    enum Place {
        In_Submenu, // a block in the submenu "Logik"
        In_Menu,    // an entry of the menu itself
    };
    Place place = In_Submenu;
    QString text;
    QString data;
    QString icon; // resource name, empty for none
    bool checkable = true;
    bool checked = false;
    bool enabled = true;
};

// The entries for the blocks of the type (pages in project order, blocks in
// page order) and the linked GUID; blocks gets the number of blocks listed.
QList<ZT_Logic_Link_Entry> logic_link_entries(ZT_Gui_Host *host, int logic_type, const QString &linked_guid, bool offer_unlink,
                                              int *blocks = nullptr);

// A menu with the submenu tr("Logik") (icon ":/images/icons/io_inout.png")
// built from the entries; each action's data is the entry's data. The caller
// owns it.
QMenu *build_logic_link_menu(const QList<ZT_Logic_Link_Entry> &entries, QWidget *parent);

// Runs the menu and gives the chosen data; empty when nothing was chosen.
// Tests replace the runner (null restores running at the cursor).
using ZT_Logic_Link_Runner = std::function<QString(QMenu *menu)>;
void set_logic_link_runner(ZT_Logic_Link_Runner runner);
QString run_logic_link_menu(QMenu *menu);

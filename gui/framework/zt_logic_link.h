// The logic blocks of the project as linking controls see them: the linked
// block by its GUID (optionally of a required type and pin and parameter
// counts), the blocks of one type, the copy of a block's pin addresses into
// a control's address links, and the link menus of the page editor as
// models that tests read: "Logik" with one checkable entry "%1: %2" per block
// of a type (position in its page, name or the type's title), and the menu
// of every logic page, block and parameter.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

#include "model/zt_logic_page.h"

class CZT_Gui_Control;
class QMenu;
class QWidget;
class ZT_Gui_Host;
class ZT_Settings_Scene;

// A block of the project's logic pages with its place.
struct ZT_Logic_Block_Ref {
    int page = -1;  // index of the logic page in project order
    int index = -1; // index of the block in its page's list
    const ZT_LOGIC_Control *block = nullptr;
};

// The first block (pages in project order, blocks in page order) whose GUID
// equals the text byte for byte; none for an empty GUID or without a
// project (the host's logic pages). The pointer is valid until the logic pages change.
ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid);
// Of every logic page, in project order, the first block whose GUID equals
// the text; empty for an empty GUID or without a project.
QList<ZT_Logic_Block_Ref> zt_find_logic_block_per_page(ZT_Gui_Host *host, const QByteArray &guid);
// Every block of the type, in the same order.
QList<ZT_Logic_Block_Ref> zt_logic_blocks_of_type(ZT_Gui_Host *host, int logic_type);

// What a control takes of its block by position: the type and at least
// these many input pins, output pins and parameters.
struct ZT_Logic_Block_Shape {
    int logic_type;
    int inputs;
    int outputs;
    int params;
};
bool zt_logic_block_fits(const ZT_LOGIC_Control &block, const ZT_Logic_Block_Shape &shape);
// The block of zt_find_logic_block when it fits the shape, else none.
ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid, const ZT_Logic_Block_Shape &shape);

// Copies the group addresses of pins [first_pin, first_pin + count) into
// the tile's address links [first_addr, ...), as many as both lists hold.
// Returns how many were copied; a negative start copies nothing.
int zt_copy_pin_addresses(CZT_Gui_Control *tile, const QVector<ZT_LOGIC_Control::_io> &pins, int first_pin,
                          int first_addr, int count);

// Data of the "Verknüpfung aufheben" entry.
extern const char k_logic_link_unlink[];
// Data of the "Name übernehmen" entry of the parameter menu.
extern const char k_logic_param_take_name[];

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
QList<ZT_Logic_Link_Entry> logic_link_entries(ZT_Gui_Host *host, int logic_type, const QString &linked_guid,
                                              bool offer_unlink, int *blocks = nullptr);

// The scenes of the record in stored order, all of them: "%1: %2" with the
// position from 1 and the name, the GUID as data, checked when it equals
// the current GUID exactly (never for an empty one).
QList<ZT_Logic_Link_Entry> scene_link_entries(const ZT_Settings_Scene *scenes, const QString &current_guid);
// Adds the submenu tr("Szene") (icon ":/images/icons/io_inout.png") with the
// entries to the menu and returns it.
QMenu *add_scene_link_menu(QMenu *menu, const QList<ZT_Logic_Link_Entry> &entries);

// A name as a menu shows it as typed: "&" doubled, so it marks no shortcut.
// Every builder of menus of project names takes its texts through it.
QString zt_menu_text(QString name);

// A menu with the submenu tr("Logik") (icon ":/images/icons/io_inout.png")
// built from the entries; each action's data is the entry's data. The caller
// owns it.
QMenu *build_logic_link_menu(const QList<ZT_Logic_Link_Entry> &entries, QWidget *parent);

// The parameter menu: a submenu per logic page (its caption), in it one per
// block (its name, or its type's title), in it one checkable entry per
// parameter (its name) whose data is "<position>@<block GUID>"; the linked
// one checked and starred; then a separator and "Name übernehmen".
struct ZT_Logic_Param_Menu_Block {
    QString title;
    QList<ZT_Logic_Link_Entry> params;
};
struct ZT_Logic_Param_Menu_Page {
    QString title;
    QList<ZT_Logic_Param_Menu_Block> blocks;
};
struct ZT_Logic_Param_Menu {
    QList<ZT_Logic_Param_Menu_Page> pages;
    ZT_Logic_Link_Entry take_name;
};
ZT_Logic_Param_Menu logic_param_menu(ZT_Gui_Host *host, const QByteArray &linked_guid, int linked_position);
QMenu *build_logic_param_menu(const ZT_Logic_Param_Menu &model, QWidget *parent);
// Reads "<position>@<GUID>"; false for anything else (no "@", no decimal
// position, an empty GUID).
bool parse_logic_param_choice(const QString &data, int *position, QByteArray *guid);

// Runs a menu and gives the chosen data; empty when nothing was chosen.
// Tests replace the runner (null restores running at the cursor).
using ZT_Logic_Link_Runner = std::function<QString(QMenu *menu)>;
void set_logic_link_runner(ZT_Logic_Link_Runner runner);
QString run_logic_link_menu(QMenu *menu);

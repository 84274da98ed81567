// The target menu of page-changing controls in the workbench editor: one
// entry "%1: %2" per page (number from 0, caption) with its orientation
// icon, the back and logger targets, and "Seitentitel übernehmen".
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class CZT_Gui_Control_Container;
class QMenu;
class QWidget;

// The fixed targets that every page choice offers.
extern const char k_page_target_back[];   // back to the calling page
extern const char k_page_target_logger[]; // the data-monitoring view
// Data of the "Seitentitel übernehmen" entry.
extern const char k_page_target_take_title[];

struct ZT_Page_Target_Entry {
    enum Place {
        In_Submenu, // an entry of the submenu "Seite"
        Submenu_Separator,
        In_Menu, // an entry of the menu itself
    };
    Place place = In_Submenu;
    QString text;
    QString data;
    QString icon; // resource name
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
};

struct ZT_Page_Target_Options {
    bool special_targets = true; // back and logger entries
    bool logger_target = true;   // of the special entries, the logger one
    bool take_title = true;      // "Seitentitel übernehmen"
    bool closing_separator = false; // a separator after the special entries
};

// The icon of a page entry: landscape (orientation 0) or portrait, marked
// when the page is the current target.
QString page_target_icon(int orientation, bool selected);

// The entries for the pages (in list order) and the current target.
QList<ZT_Page_Target_Entry> page_target_entries(const QList<CZT_Gui_Control_Container *> &pages,
                                                const QString &target,
                                                const ZT_Page_Target_Options &options = ZT_Page_Target_Options());

// A menu with the submenu tr("Seite") (or the given title) built from the
// entries (each action's data is the entry's data). The caller owns it.
QMenu *build_page_target_menu(const QList<ZT_Page_Target_Entry> &entries, QWidget *parent,
                              const QString &submenu_title = QString());

// One user of the per-user target menu: the name, that user's current
// target and whether the user can be chosen.
struct ZT_Page_Target_User {
    QString name;
    QString target;
    bool enabled = true;
};

// A menu with the submenu tr("Seite") holding one submenu per user, each
// with the page entries; every entry is checkable and its data is the
// user's name, "#" and the page GUID. The caller owns it.
QMenu *build_user_page_target_menu(const QList<CZT_Gui_Control_Container *> &pages,
                                   const QList<ZT_Page_Target_User> &users, QWidget *parent);

// Runs the menu and gives the chosen data; empty when nothing was chosen.
// Tests replace the runner (null restores running at the cursor).
using ZT_Page_Target_Runner = std::function<QString(QMenu *menu)>;
void set_page_target_runner(ZT_Page_Target_Runner runner);
QString run_page_target_menu(QMenu *menu);

// The caption of the last page whose GUID equals the target; found tells
// whether any did.
QString page_caption_of(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid, bool *found);

// The tooltip line naming the target page ("<br><b>label: caption</b><br>",
// the caption escaped), or empty when no page has the GUID.
QString page_target_tooltip_line(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid,
                                 const QString &label);
// Runs the page-target menu of a control linked to the GUID; the chosen
// entry's data, empty when nothing was chosen.
QString choose_page_target(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid, QWidget *parent);

/*
 * Lists the logic blocks a tile can be linked to, shows them as a menu and returns the user's
 * choice as a string. The entries are built first as plain data, then turned into a QMenu, then
 * run. The string travels as the action's data: a block's GUID, the unlink word, or empty when
 * nothing was picked.
 */
#include "gui/house_state/zt_hausstatus_link_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "model/zt_logic_types.h"

const char k_logic_link_unlink[] = "del";

namespace {

ZT_Logic_Link_Runner &logic_link_runner_store()
{
    static ZT_Logic_Link_Runner runner;
    return runner;
}

QString link_menu_tr(const char *text)
{
    return QCoreApplication::translate("ZT_Logic_Link_Menu", text);
}

} // namespace

QList<ZT_Logic_Link_Entry> logic_link_entries(ZT_Gui_Host *host, int logic_type, const QString &linked_guid, bool offer_unlink,
                                              int *blocks)
{
    QList<ZT_Logic_Link_Entry> out;
    const QList<ZT_Logic_Block_Ref> found = zt_logic_blocks_of_type(host, logic_type);
    for (const ZT_Logic_Block_Ref &r : found) {
        ZT_Logic_Link_Entry e;
        const QString name = QString::fromUtf8(r.block->m_str_name);
        // A block without a name shows its type's title instead, so index 3 reads "3: " followed
        // by that title.
        e.text = QStringLiteral("%1: %2").arg(r.index).arg(name.isEmpty() ? logic_type_title(logic_type) : name);
        e.data = QString::fromUtf8(r.block->m_str_guid);
        // Without the empty test, a block with no GUID would appear ticked on a tile that has no
        // link.
        e.checked = !e.data.isEmpty() && e.data == linked_guid;
        if (e.checked)
            e.icon = QStringLiteral(":/images/icons/stern6.png");
        out.append(e);
    }
    // Counted before the unlink entry is added, so a caller can tell that there are no blocks
    // although the list is not empty.
    if (blocks)
        *blocks = found.size();
    if (offer_unlink) {
        ZT_Logic_Link_Entry e;
        e.place = ZT_Logic_Link_Entry::In_Menu;
        e.text = link_menu_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Verknüpfung aufheben"));
        e.data = QString::fromLatin1(k_logic_link_unlink);
        e.checkable = false;
        e.enabled = !linked_guid.isEmpty();
        out.append(e);
    }
    return out;
}

QMenu *build_logic_link_menu(const QList<ZT_Logic_Link_Entry> &entries, QWidget *parent)
{
    zt_init_house_state_resources();
    // The menu belongs to the parent; with a null parent the caller has to delete it, as running
    // it does not.
    auto *menu = new QMenu(parent);
    QMenu *sub = menu->addMenu(QIcon(QStringLiteral(":/images/icons/io_inout.png")),
                               link_menu_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Logik")));
    for (const ZT_Logic_Link_Entry &e : entries) {
        QMenu *target = e.place == ZT_Logic_Link_Entry::In_Submenu ? sub : menu;
        QAction *a = target->addAction(e.text);
        a->setData(e.data);
        a->setCheckable(e.checkable);
        a->setChecked(e.checked);
        a->setEnabled(e.enabled);
        if (!e.icon.isEmpty())
            a->setIcon(QIcon(e.icon));
    }
    return menu;
}

void set_logic_link_runner(ZT_Logic_Link_Runner runner)
{
    logic_link_runner_store() = std::move(runner);
}

QString run_logic_link_menu(QMenu *menu)
{
    if (!menu)
        return QString();
    // A runner that has been set replaces the on-screen menu, and its result is returned
    // unchanged.
    if (logic_link_runner_store())
        return logic_link_runner_store()(menu);
    // Blocks until the menu closes; exec gives null when it is dismissed.
    QAction *a = menu->exec(QCursor::pos());
    return a ? a->data().toString() : QString();
}

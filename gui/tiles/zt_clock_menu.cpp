/*
 * Turns the project's clocks into a pick list and that list into a QMenu. The entries come first
 * as plain data, taken from the clock record behind the host; the menu is then built from whatever
 * list the caller hands over. The caller's GUID decides which clock is ticked and whether the
 * title action can be used.
 */
#include "gui/tiles/zt_clock_menu.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include "gui/tiles/zt_clock_service.h"

// A clock entry carries its GUID in the same data field, so this text is what sets the title
// action apart.
const char k_clock_menu_take_title[] = "Titel_uebernehmen";

namespace {

const char k_clock_menu_ctx[] = "CZT_Gui_Control_App_Uhr";

} // namespace

QList<ZT_Page_Target_Entry> zt_clock_menu_entries(ZT_Gui_Host *host, const QByteArray &linked_guid)
{
    QList<ZT_Page_Target_Entry> out;
    // Without a project the record is null and no clock is listed, but the separator and the title
    // action still follow.
    if (const ZT_Settings_Clock *record = zt_clock_record(host)) {
        for (int i = 0; i < record->m_list_clock.size(); ++i) {
            const ZT_Settings_Clock::Clock &c = record->m_list_clock[i];
            ZT_Page_Target_Entry e;
            e.text = QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(c.m_str_name));
            e.data = QString::fromUtf8(c.m_str_guid);
            e.checkable = true;
            // Without the emptiness test, a clock with an empty GUID would show as linked on an
            // unlinked tile.
            e.checked = !linked_guid.isEmpty() && c.m_str_guid == linked_guid;
            out.append(e);
        }
    }
    ZT_Page_Target_Entry sep;
    sep.place = ZT_Page_Target_Entry::Submenu_Separator;
    out.append(sep);
    ZT_Page_Target_Entry take;
    take.text = QCoreApplication::translate(k_clock_menu_ctx,
                                            QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Titel übernehmen"));
    take.data = QString::fromLatin1(k_clock_menu_take_title);
    take.enabled = !linked_guid.isEmpty();
    out.append(take);
    return out;
}

QMenu *zt_build_clock_menu(const QList<ZT_Page_Target_Entry> &entries, QWidget *parent)
{
    QMenu *menu = build_page_target_menu(
        entries, parent,
        QCoreApplication::translate(k_clock_menu_ctx, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Uhr")));
    // first() needs a non-empty list, hence the test.
    if (!menu->actions().isEmpty())
        menu->actions().first()->setIcon(QIcon(QStringLiteral(":/images/icons/uhr.png")));
    return menu;
}

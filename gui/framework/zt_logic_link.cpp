/*
 * Finds logic blocks in the host's project and turns blocks, parameters and scenes into menu
 * entries, and those into Qt menus. The searches share one walk over the pages, which fixes their
 * order. Menus are made in two steps, first plain entries, then QMenu objects whose actions carry
 * the entry's data string. run_logic_link_menu hands back that string, which is a GUID, a fixed
 * word or a position with a GUID that parse_logic_param_choice takes apart.
 */
#include "gui/framework/zt_logic_link.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_logic_types.h"
#include "settings_records/zt_settings_scene.h"
#include "resources/zt_resources.h"

const char k_logic_link_unlink[] = "del";
const char k_logic_param_take_name[] = "name";

namespace {

const char k_logic_link_star[] = ":/images/icons/stern6.png";

// pred returns true to go on and false to end the whole walk, not just the current page. The lists
// are read through const references, so the block pointers handed out point into the host's own
// list and not into a detached copy.
template <class Pred>
void logic_link_walk_blocks(ZT_Gui_Host *host, Pred pred)
{
    const ZT_LOGIC_Page_List *list = host ? host->project_logic_pages() : nullptr;
    if (!list)
        return;
    const ZT_LOGIC_Page_List &pages = *list;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<ZT_LOGIC_Control> &blocks = pages[p].m_list_control;
        for (int b = 0; b < blocks.size(); ++b)
            if (!pred(ZT_Logic_Block_Ref{p, b, &blocks[b]}))
                return;
    }
}

// A static inside the function exists from its first use on, so a runner can be set at any time.
// An empty function means that the menu is run at the cursor.
ZT_Logic_Link_Runner &logic_link_runner_store()
{
    static ZT_Logic_Link_Runner runner;
    return runner;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup finds no
// entry and the German source text is shown.
QString logic_link_tr(const char *text)
{
    return QCoreApplication::translate("ZT_Logic_Link_Menu", text);
}

QString logic_link_block_title(const ZT_LOGIC_Control &b)
{
    const QString name = QString::fromUtf8(b.m_str_name);
    return name.isEmpty() ? logic_type_title(b.m_typ) : name;
}

void logic_link_add_action(QMenu *target, const ZT_Logic_Link_Entry &e)
{
    QAction *a = target->addAction(zt_menu_text(e.text));
    a->setData(e.data);
    // Checkable is set before checked, because a QAction that is not checkable takes no check
    // mark.
    a->setCheckable(e.checkable);
    a->setChecked(e.checked);
    a->setEnabled(e.enabled);
    if (!e.icon.isEmpty())
        a->setIcon(QIcon(e.icon));
}

} // namespace

QString zt_menu_text(QString name)
{
    return name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QList<ZT_Logic_Link_Entry> scene_link_entries(const ZT_Settings_Scene *scenes, const QString &current_guid)
{
    QList<ZT_Logic_Link_Entry> out;
    if (!scenes)
        return out;
    for (int i = 0; i < scenes->m_list_scene.size(); ++i) {
        const ZT_Settings_Scene::Scene &s = scenes->m_list_scene[i];
        ZT_Logic_Link_Entry e;
        // The name goes in last, so a "%1" inside it is not taken for a placeholder. Scenes count
        // from 1 here, while logic_link_entries shows the block index from 0.
        e.text = QStringLiteral("%1: %2").arg(i + 1).arg(QString::fromUtf8(s.m_str_name));
        e.data = QString::fromUtf8(s.m_str_guid);
        // Without the test for empty, a scene that has no GUID would be checked whenever nothing
        // is linked.
        e.checked = !current_guid.isEmpty() && e.data == current_guid;
        out.append(e);
    }
    return out;
}

QMenu *add_scene_link_menu(QMenu *menu, const QList<ZT_Logic_Link_Entry> &entries)
{
    zt_init_icon_resources();
    QMenu *sub = menu->addMenu(QIcon(QStringLiteral(":/images/icons/io_inout.png")),
                               logic_link_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Szene")));
    for (const ZT_Logic_Link_Entry &e : entries)
        logic_link_add_action(sub, e);
    return sub;
}

ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid)
{
    ZT_Logic_Block_Ref found;
    if (guid.isEmpty())
        return found;
    logic_link_walk_blocks(host, [&](const ZT_Logic_Block_Ref &r) {
        if (r.block->m_str_guid != guid)
            return true;
        found = r;
        return false;
    });
    return found;
}

QList<ZT_Logic_Block_Ref> zt_find_logic_block_per_page(ZT_Gui_Host *host, const QByteArray &guid)
{
    QList<ZT_Logic_Block_Ref> out;
    if (guid.isEmpty())
        return out;
    logic_link_walk_blocks(host, [&](const ZT_Logic_Block_Ref &r) {
        // Pages arrive in ascending order, so comparing with the last hit is enough to keep one
        // per page. Hits at blocks 1 and 4 of page 0 and block 0 of page 2 give (0, 1) and (2, 0).
        if (r.block->m_str_guid == guid && (out.isEmpty() || out.last().page != r.page))
            out.append(r);
        return true;
    });
    return out;
}

QList<ZT_Logic_Block_Ref> zt_logic_blocks_of_type(ZT_Gui_Host *host, int logic_type)
{
    QList<ZT_Logic_Block_Ref> out;
    logic_link_walk_blocks(host, [&](const ZT_Logic_Block_Ref &r) {
        if (r.block->m_typ == logic_type)
            out.append(r);
        return true;
    });
    return out;
}

// The type must match exactly, the counts are minimums. A caller may then use positions below the
// shape's counts without checking the lists again.
bool zt_logic_block_fits(const ZT_LOGIC_Control &block, const ZT_Logic_Block_Shape &shape)
{
    return block.m_typ == shape.logic_type && block.m_list_io_input.size() >= shape.inputs
           && block.m_list_io_output.size() >= shape.outputs && block.m_list_param.size() >= shape.params;
}

// Only the first block with the GUID is tested. If it does not fit, the result is none, even when
// a later block with the same GUID would fit.
ZT_Logic_Block_Ref zt_find_logic_block(ZT_Gui_Host *host, const QByteArray &guid, const ZT_Logic_Block_Shape &shape)
{
    const ZT_Logic_Block_Ref r = zt_find_logic_block(host, guid);
    return r.block && zt_logic_block_fits(*r.block, shape) ? r : ZT_Logic_Block_Ref();
}

int zt_copy_pin_addresses(CZT_Gui_Control *tile, const QVector<ZT_LOGIC_Control::_io> &pins, int first_pin,
                          int first_addr, int count)
{
    if (!tile || first_pin < 0 || first_addr < 0 || count <= 0)
        return 0;
    auto &links = tile->m_record.m_list_addr;
    int n = 0;
    // Stops at whichever ends first, the count, the pins or the links. With 5 pins, first_pin 2,
    // first_addr 0, count 4 and 8 links, pins 2 to 4 go to links 0 to 2 and the result is 3; the
    // other links keep their addresses. Only the record changes here, telling the telegram index
    // is left to zt_telegram_keys_changed.
    while (n < count && first_pin + n < pins.size() && first_addr + n < links.size()) {
        links[first_addr + n].m_addr = pins[first_pin + n].io.address();
        ++n;
    }
    return n;
}

QList<ZT_Logic_Link_Entry> logic_link_entries(ZT_Gui_Host *host, int logic_type, const QString &linked_guid,
                                              bool offer_unlink, int *blocks)
{
    QList<ZT_Logic_Link_Entry> out;
    const QList<ZT_Logic_Block_Ref> found = zt_logic_blocks_of_type(host, logic_type);
    for (const ZT_Logic_Block_Ref &r : found) {
        ZT_Logic_Link_Entry e;
        // The index counts within one page, so blocks of different pages can show the same number;
        // the GUID in the data tells them apart.
        e.text = QStringLiteral("%1: %2").arg(r.index).arg(logic_link_block_title(*r.block));
        e.data = QString::fromUtf8(r.block->m_str_guid);
        e.checked = !e.data.isEmpty() && e.data == linked_guid;
        if (e.checked)
            e.icon = QString::fromLatin1(k_logic_link_star);
        out.append(e);
    }
    // Counted before the unlink entry is added, so the number covers blocks only and 0 means the
    // project has none of this type.
    if (blocks)
        *blocks = found.size();
    if (offer_unlink) {
        ZT_Logic_Link_Entry e;
        e.place = ZT_Logic_Link_Entry::In_Menu;
        e.text = logic_link_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Verknüpfung aufheben"));
        e.data = QString::fromLatin1(k_logic_link_unlink);
        e.checkable = false;
        // The entry stays in the menu without a link but cannot be chosen, so the menu keeps its
        // layout.
        e.enabled = !linked_guid.isEmpty();
        out.append(e);
    }
    return out;
}

QMenu *build_logic_link_menu(const QList<ZT_Logic_Link_Entry> &entries, QWidget *parent)
{
    zt_init_icon_resources();
    auto *menu = new QMenu(parent);
    QMenu *sub = menu->addMenu(QIcon(QStringLiteral(":/images/icons/io_inout.png")),
                               logic_link_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Logik")));
    for (const ZT_Logic_Link_Entry &e : entries)
        logic_link_add_action(e.place == ZT_Logic_Link_Entry::In_Submenu ? sub : menu, e);
    return menu;
}

// Pages without blocks and blocks without parameters still get their place in the model. Without a
// host or project the pages stay empty, but take_name is filled in either way.
ZT_Logic_Param_Menu logic_param_menu(ZT_Gui_Host *host, const QByteArray &linked_guid, int linked_position)
{
    ZT_Logic_Param_Menu out;
    const ZT_LOGIC_Page_List *list = host ? host->project_logic_pages() : nullptr;
    if (list) {
        for (const ZT_LOGIC_Page &page : *list) {
            ZT_Logic_Param_Menu_Page mp;
            mp.title = QString::fromUtf8(page.m_str_caption);
            for (const ZT_LOGIC_Control &b : page.m_list_control) {
                ZT_Logic_Param_Menu_Block mb;
                mb.title = logic_link_block_title(b);
                for (int i = 0; i < b.m_list_param.size(); ++i) {
                    ZT_Logic_Link_Entry e;
                    e.text = QString::fromUtf8(b.m_list_param[i].m_str_name);
                    e.data = QStringLiteral("%1@%2").arg(i).arg(QString::fromUtf8(b.m_str_guid));
                    // GUID and position must both match: with "abc" and 2 linked, only the third
                    // parameter of block "abc" is checked.
                    e.checked = !linked_guid.isEmpty() && b.m_str_guid == linked_guid && i == linked_position;
                    if (e.checked)
                        e.icon = QString::fromLatin1(k_logic_link_star);
                    mb.params.append(e);
                }
                mp.blocks.append(mb);
            }
            out.pages.append(mp);
        }
    }
    out.take_name.place = ZT_Logic_Link_Entry::In_Menu;
    out.take_name.text = logic_link_tr(QT_TRANSLATE_NOOP("ZT_Logic_Link_Menu", "Name übernehmen"));
    out.take_name.data = QString::fromLatin1(k_logic_param_take_name);
    out.take_name.checkable = false;
    return out;
}

QMenu *build_logic_param_menu(const ZT_Logic_Param_Menu &model, QWidget *parent)
{
    zt_init_icon_resources();
    auto *menu = new QMenu(parent);
    for (const ZT_Logic_Param_Menu_Page &p : model.pages) {
        QMenu *pm = menu->addMenu(zt_menu_text(p.title));
        for (const ZT_Logic_Param_Menu_Block &b : p.blocks) {
            QMenu *bm = pm->addMenu(zt_menu_text(b.title));
            for (const ZT_Logic_Link_Entry &e : b.params)
                logic_link_add_action(bm, e);
        }
    }
    menu->addSeparator();
    logic_link_add_action(menu, model.take_name);
    return menu;
}

// Splits at the first "@", so a GUID may contain further ones. "2@abc" has it at 1 and gives
// position 2 and "abc"; "name" and "del" have none and are refused, which keeps the fixed entries
// apart from parameters. The outputs are written only on success.
bool parse_logic_param_choice(const QString &data, int *position, QByteArray *guid)
{
    const int at = data.indexOf(QLatin1Char('@'));
    if (at <= 0 || at + 1 >= data.size())
        return false;
    bool ok = false;
    const int pos = data.left(at).toInt(&ok);
    if (!ok || pos < 0)
        return false;
    *position = pos;
    *guid = data.mid(at + 1).toUtf8();
    return true;
}

void set_logic_link_runner(ZT_Logic_Link_Runner runner)
{
    logic_link_runner_store() = std::move(runner);
}

// A null menu returns before the runner is asked, so a runner never sees one. An entry whose data
// is empty, such as a block without a GUID, gives the same empty result as a dismissed menu. The
// menu is not deleted here.
QString run_logic_link_menu(QMenu *menu)
{
    if (!menu)
        return QString();
    if (logic_link_runner_store())
        return logic_link_runner_store()(menu);
    QAction *a = menu->exec(QCursor::pos());
    return a ? a->data().toString() : QString();
}

/*
 * Lets the user pick a page as a jump target from a popup menu. The choices are first built as a
 * plain list of entries, then turned into a QMenu, then run; the result is the data string of the
 * chosen action, empty if the menu was dismissed. A replaceable runner can stand in for the
 * blocking exec call. Two helpers at the end look up a page's caption by GUID for display.
 */
#include "gui/tiles/zt_gui_page_target_menu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_logic_link.h"

// These three values come back from the menu in place of a page GUID, so a caller has to compare
// the result with them before looking for a page.
const char k_page_target_back[] = "{52e639fd-5cbd-471c-9afb-5a8086395254}";
const char k_page_target_logger[] = "{b9db8d03-8291-4371-aae1-8b5729a3f7ae}";
const char k_page_target_take_title[] = "Seitentitel";

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP entries below; otherwise the lookup
// misses and the German source text is shown.
const char k_menu_context[] = "ZT_Page_Target_Menu";

// The runner is created on first use, so it can be set at any point of program start. While it is
// empty, the menu is run with exec.
ZT_Page_Target_Runner &target_menu_runner()
{
    static ZT_Page_Target_Runner r;
    return r;
}

QString target_menu_tr(const char *text)
{
    return QCoreApplication::translate(k_menu_context, text);
}

// The texts of this menu for the catalogues.
const char *const k_target_menu_texts[] = {
    QT_TRANSLATE_NOOP("ZT_Page_Target_Menu", "Seite"),
    QT_TRANSLATE_NOOP("ZT_Page_Target_Menu", "Seitentitel übernehmen"),
};

} // namespace

QString page_target_icon(int orientation, bool selected)
{
    if (orientation != 0)
        return selected ? QStringLiteral(":/images/icons/page_ver_sel.png")
                        : QStringLiteral(":/images/icons/page_ver.png");
    return selected ? QStringLiteral(":/images/icons/page_hor_sel.png") : QStringLiteral(":/images/icons/page_hor.png");
}

// Entries come out in menu order: pages, special targets, closing separator, title item. The page
// pointers must not be null. Pages that share the target GUID are all marked as selected.
QList<ZT_Page_Target_Entry> page_target_entries(const QList<CZT_Gui_Control_Container *> &pages,
                                                const QString &target, const ZT_Page_Target_Options &options)
{
    QList<ZT_Page_Target_Entry> out;
    const QByteArray t = target.toUtf8();
    for (int i = 0; i < pages.size(); ++i) {
        const ZT_GUI_Page &page = pages[i]->m_page;
        ZT_Page_Target_Entry e;
        // Numbering starts at 0. The number is filled in before the caption, so a caption
        // containing %1 is kept as it is.
        e.text = QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(page.m_str_caption));
        e.data = QString::fromUtf8(page.m_str_guid);
        const bool sel = page.m_str_guid == t;
        e.icon = page_target_icon(page.m_page_orientation, sel);
        e.checkable = sel;
        e.checked = sel;
        out.append(e);
    }
    if (options.special_targets) {
        ZT_Page_Target_Entry sep;
        sep.place = ZT_Page_Target_Entry::Submenu_Separator;
        out.append(sep);
        const struct {
            const char *text, *data, *icon;
        } specials[] = {{"Rücksprung zur Aufrufseite", k_page_target_back, ":/images/icons/visu.png"},
                        {"Datenlogger", k_page_target_logger, ":/images/icons/monitor.png"}};
        for (const auto &s : specials) {
            // This compares pointers, not text; it works because the table above stores the
            // address of the same array.
            if (!options.logger_target && s.data == k_page_target_logger)
                continue;
            ZT_Page_Target_Entry e;
            e.text = QString::fromUtf8(s.text); // not translated
            e.data = QString::fromLatin1(s.data);
            e.icon = QString::fromLatin1(s.icon);
            e.checkable = true;
            e.checked = target == e.data;
            out.append(e);
        }
    }
    if (options.closing_separator) {
        ZT_Page_Target_Entry sep;
        sep.place = ZT_Page_Target_Entry::Submenu_Separator;
        out.append(sep);
    }
    if (options.take_title) {
        ZT_Page_Target_Entry e;
        e.place = ZT_Page_Target_Entry::In_Menu;
        e.text = target_menu_tr(k_target_menu_texts[1]);
        e.data = QString::fromLatin1(k_page_target_take_title);
        e.icon = QStringLiteral(":/images/icons/zahnrad.png");
        // Without a target there is no page to take a title from, so the item is greyed out.
        e.enabled = !target.isEmpty();
        out.append(e);
    }
    return out;
}

QMenu *build_page_target_menu(const QList<ZT_Page_Target_Entry> &entries, QWidget *parent,
                              const QString &submenu_title)
{
    auto *menu = new QMenu(parent);
    QMenu *sub = menu->addMenu(submenu_title.isEmpty() ? target_menu_tr(k_target_menu_texts[0]) : submenu_title);
    for (const ZT_Page_Target_Entry &e : entries) {
        if (e.place == ZT_Page_Target_Entry::Submenu_Separator) {
            sub->addSeparator();
            continue;
        }
        // Separators were handled above and only go into the submenu; of the actions, those marked
        // In_Menu land beside the submenu instead of inside it.
        QMenu *m = e.place == ZT_Page_Target_Entry::In_Menu ? menu : sub;
        QAction *a = m->addAction(QIcon(e.icon), zt_menu_text(e.text));
        a->setData(e.data);
        a->setCheckable(e.checkable);
        a->setChecked(e.checked);
        a->setEnabled(e.enabled);
    }
    return menu;
}

QMenu *build_user_page_target_menu(const QList<CZT_Gui_Control_Container *> &pages,
                                   const QList<ZT_Page_Target_User> &users, QWidget *parent)
{
    // Special targets and the title item are switched off because the loop below turns each entry
    // into a page action and does not look at its place.
    ZT_Page_Target_Options pages_only;
    pages_only.special_targets = false;
    pages_only.take_title = false;
    auto *menu = new QMenu(parent);
    QMenu *sub = menu->addMenu(target_menu_tr(k_target_menu_texts[0]));
    for (const ZT_Page_Target_User &u : users) {
        QMenu *user_menu = sub->addMenu(u.name);
        user_menu->setEnabled(u.enabled);
        for (const ZT_Page_Target_Entry &e : page_target_entries(pages, u.target, pages_only)) {
            QAction *a = user_menu->addAction(QIcon(e.icon), e.text);
            // The user name travels with the page, as one menu serves several users: user1 and
            // page {ab} give user1#{ab}. Both parts are filled in one pass, so a %2 in the name is
            // not replaced.
            a->setData(QStringLiteral("%1#%2").arg(u.name, e.data));
            a->setCheckable(true);
            a->setChecked(e.checked);
            a->setEnabled(u.enabled);
        }
    }
    return menu;
}

void set_page_target_runner(ZT_Page_Target_Runner runner)
{
    target_menu_runner() = std::move(runner);
}

QString run_page_target_menu(QMenu *menu)
{
    // A set runner takes over completely, and its return value is passed on as the choice.
    if (target_menu_runner())
        return target_menu_runner()(menu);
    QAction *a = menu->exec(QCursor::pos());
    return a ? a->data().toString() : QString();
}

QString page_caption_of(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid, bool *found)
{
    QString caption;
    bool any = false;
    const QByteArray g = guid.toUtf8();
    // The loop does not stop at a match, so of several pages with this GUID the last one gives the
    // caption. The found flag tells a page with an empty caption from no page at all.
    for (CZT_Gui_Control_Container *c : pages) {
        if (c->m_page.m_str_guid == g) {
            caption = QString::fromUtf8(c->m_page.m_str_caption);
            any = true;
        }
    }
    if (found)
        *found = any;
    return caption;
}

// Returns rich text: the caption is escaped, so A<B shows as typed, while the label goes in as it
// is. An unknown GUID gives an empty string, which can be appended without a check.
QString page_target_tooltip_line(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid,
                                 const QString &label)
{
    // the first page of that GUID
    const QByteArray g = guid.toUtf8();
    for (CZT_Gui_Control_Container *c : pages)
        if (c->m_page.m_str_guid == g)
            return QStringLiteral("<br><b>%1: %2</b><br>")
                .arg(label, QString::fromUtf8(c->m_page.m_str_caption).toHtmlEscaped());
    return QString();
}

QString choose_page_target(const QList<CZT_Gui_Control_Container *> &pages, const QString &guid, QWidget *parent)
{
    const QList<ZT_Page_Target_Entry> entries = page_target_entries(pages, guid);
    // The menu is deleted here even though it may have a parent; a QObject detaches from its
    // parent when destroyed. The chosen data is already copied into the returned string by then.
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, parent));
    return run_page_target_menu(menu.get());
}

/*
 * Draws a button that turns into a popup holding copies of a linked container's controls.
 * rebuild_popup_controls finds the container by m_str_link on the built pages, copies its children
 * and makes the copies child widgets of the button. set_popup_open then gives the button the
 * container's size and shows them, or restores the button. Telegrams, port values and ticks reach
 * the copies through the button. In a single type the copies keep the children's addresses and a
 * call address can open the popup; in a multiple type the button's own address list supplies them,
 * in child order.
 */
#include "gui/classic/zt_gui_control_popup_button.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QUuid>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"

namespace {

// Defaults by type: single (call address) or multiple, text, colours.
struct Popup_Button_Row {
    int type_id;
    bool single;
    const char *text;
    const char *bg;
    const char *fg;
};

// is_button_type accepts just the types listed here. A type without a row would get the first row
// from popup_button_row and so act as a multiple button.
const Popup_Button_Row k_popup_button_rows[] = {
    {200, false, QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Button", "Popup Mehrfach"), "191919", "FFFFFF"},
    {202, true, QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Button", "Popup Einfach"), "191919", "FFFFFF"},
    {1513, false, QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Button", "Popup Mehrfach"), "dfdfdf", "000000"},
    {1515, true, QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Button", "Popup Einfach"), "dfdfdf", "000000"},
};

const Popup_Button_Row &popup_button_row(int type_id)
{
    for (const Popup_Button_Row &r : k_popup_button_rows)
        if (r.type_id == type_id)
            return r;
    return k_popup_button_rows[0];
}

const char k_popup_link_icon[] = ":/images/icons/clipboard.png";

ZT_Popup_Link_Runner &popup_link_runner_store()
{
    // Empty until set_popup_link_runner fills it; show_link_menu then runs the menu itself at the
    // cursor.
    static ZT_Popup_Link_Runner runner;
    return runner;
}

void show_popup_notice(CZT_Gui_Control *owner, const QString &text)
{
    classic_show_notice(owner, text);
}

// "%1_%2: %3" filled in one pass, so that a name holding "%1" stays.
QByteArray popup_link_caption(const QByteArray &container, const QByteArray &child, const QByteArray &caption)
{
    // Container "Hall", child "Lamp" and caption "Switch" give "Hall_Lamp: Switch".
    return QStringLiteral("%1_%2: %3")
        .arg(QString::fromUtf8(container), QString::fromUtf8(child), QString::fromUtf8(caption))
        .toUtf8();
}

// The links of all children of the container, children in page order, each
// captioned with the container's and the child's names.
QVector<ZT_GUI_Control::_addr> popup_child_links(CZT_Gui_Control_Popup_Container *c)
{
    QVector<ZT_GUI_Control::_addr> out;
    for (CZT_Gui_Control *child : c->child_controls())
        for (ZT_GUI_Control::_addr a : child->m_record.m_list_addr) {
            // The loop variable is a copy, so the child's own record keeps its caption.
            a.m_str_caption = popup_link_caption(c->m_record.m_str_name, child->m_record.m_str_name, a.m_str_caption);
            out.append(a);
        }
    return out;
}

} // namespace

QList<ZT_Popup_Link_Page> popup_link_entries(const QList<CZT_Gui_Control_Container *> &pages, const QString &link)
{
    QList<ZT_Popup_Link_Page> out;
    const QByteArray guid = link.toUtf8();
    for (int pi = 0; pi < pages.size(); ++pi) {
        const CZT_Gui_Control_Container *page = pages[pi];
        if (!page)
            continue;
        ZT_Popup_Link_Page entry;
        entry.title = QCoreApplication::translate("CZT_Gui_Control_Popup_Button", "Seite: %1")
                          .arg(QString::fromUtf8(page->m_page.m_str_caption));
        for (int ci = 0; ci < page->m_list_controls.size(); ++ci) {
            const CZT_Gui_Control *c = page->m_list_controls[ci];
            auto *pc = qobject_cast<const CZT_Gui_Control_Popup_Container *>(c);
            if (!pc || !CZT_Gui_Control_Popup_Container::is_container_type(c->m_record.m_typ))
                continue;
            ZT_Popup_Link_Action a;
            a.text = c->m_record.m_str_name.isEmpty() ? pc->m_str_title : QString::fromUtf8(c->m_record.m_str_name);
            // Packs page and control index into one number, which apply_link_choice takes apart:
            // page 2 and control 5 give 2 * 65536 + 5 = 131077. Both are indexes into the full
            // lists, so skipped pages and controls of other types still count.
            a.data = pi * 65536 + ci;
            // The test for an empty link keeps an unlinked button from marking a container that
            // has no GUID.
            a.checked = !guid.isEmpty() && c->m_record.m_str_guid == guid;
            entry.actions.append(a);
        }
        if (!entry.actions.isEmpty())
            out.append(entry);
    }
    return out;
}

QMenu *build_popup_link_menu(const QList<ZT_Popup_Link_Page> &entries, QWidget *parent)
{
    // Submenus and actions belong to this menu, so the caller's single delete removes them all.
    auto *menu = new QMenu(parent);
    const QIcon icon(QString::fromLatin1(k_popup_link_icon));
    for (const ZT_Popup_Link_Page &page : entries) {
        QMenu *sub = menu->addMenu(icon, page.title);
        for (const ZT_Popup_Link_Action &a : page.actions) {
            QAction *act = sub->addAction(icon, a.text);
            act->setData(a.data);
            if (a.checked) {
                act->setCheckable(true);
                act->setChecked(true);
            }
        }
    }
    return menu;
}

void set_popup_link_runner(ZT_Popup_Link_Runner runner)
{
    popup_link_runner_store() = std::move(runner);
}

void set_popup_notice_runner(ZT_Popup_Notice_Runner runner)
{
    set_classic_notice_runner(std::move(runner));
}

bool CZT_Gui_Control_Popup_Button::is_button_type(int type_id)
{
    for (const Popup_Button_Row &r : k_popup_button_rows)
        if (r.type_id == type_id)
            return true;
    return false;
}

CZT_Gui_Control_Popup_Button::CZT_Gui_Control_Popup_Button(CZT_Gui_Control_Container *container,
                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    const Popup_Button_Row &row = popup_button_row(m_record.m_typ);
    // A multiple type declares no address here; its list is filled from the container's children
    // when a link is chosen or the copies are rebuilt.
    if (row.single)
        declare_addr(0, tr("Aufruf"));
    // The numbers are the indexes that apply_properties and property_rows use. 3 and 7 are left
    // out, so the rows cannot simply be counted through.
    declare_param(5, 0, tr("Verknüpfung"), QString());
    declare_param(5, 1, tr("Text"), QString::fromUtf8(row.text));
    declare_param(2, 2, tr("Rahmenbreite"), QStringLiteral("1"));
    declare_param(6, 4, tr("Hintergrund"), QString::fromLatin1(row.bg));
    declare_param(6, 5, tr("Schrift/Linie"), QString::fromLatin1(row.fg));
    declare_param(1, 6, tr("Popup zentrieren"), QStringLiteral("1"));
    declare_param(3, 8, tr("Trigger"), QStringLiteral("0"));
    declare_param(7, 9, tr("Grafik"), QString());
    declare_param(3, 10, tr("Ausrichtung Horizontal"), QStringLiteral("0"));
    declare_param(3, 11, tr("Ausrichtung Vertikal"), QStringLiteral("0"));
}

CZT_Gui_Control_Popup_Button::~CZT_Gui_Control_Popup_Button()
{
    // Deletes the copies while the button's members still exist. Left to the widget base class,
    // they would go after m_list_controls is already destroyed.
    delete_copies();
}

bool CZT_Gui_Control_Popup_Button::is_single() const
{
    return popup_button_row(m_record.m_typ).single;
}

void CZT_Gui_Control_Popup_Button::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    // A new link read here does not change the copies yet; they follow at the next
    // rebuild_popup_controls.
    m_str_link = get_param(0);
    m_str_text = classic_shown_text(this, get_param(1));
    m_frame_width = classic_pixels(get_param(2));
    m_color_bg = parse_color_hex(get_param(4));
    m_color_fg = parse_color_hex(get_param(5));
    m_center = classic_leading_int(get_param(6));
    m_trigger = classic_leading_int(get_param(8));
    const QString image = get_param(9);
    m_pixmap = image.isEmpty() ? nullptr : host()->project_pixmap(image);
    m_align_v = classic_leading_int(get_param(10));
    m_align_h = classic_leading_int(get_param(11));
    update();
}

void CZT_Gui_Control_Popup_Button::attach_to_parent()
{
    CZT_Gui_Control::attach_to_parent();
    // Runs once the button has its place among the widgets, because link_in_chain walks up the
    // parents. A copy that is itself a popup button builds its own copies at this point.
    rebuild_popup_controls();
}

QList<ZT_Property_Row> CZT_Gui_Control_Popup_Button::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString g = tr("Darstellung");
    // Parameter 0 has to stay the first row, since rows[0] is made read-only below.
    classic_add_rows(rows, g, {0, 1});
    // The link is made through the link menu: shown, not typed.
    rows[0].read_only = true;
    ZT_Property_Row frame(g, 2, ZT_Property_Editor::Spinbox);
    frame.min = 0;
    frame.max = 32000;
    frame.decimals = 0;
    rows.append(frame);
    classic_add_rows(rows, g, {4, 5, 6});
    // Just the single types evaluate the trigger; on_telegram returns before that code for the
    // others.
    if (is_single()) {
        ZT_Property_Row trigger(g, 8, ZT_Property_Editor::Combobox);
        trigger.items << tr("Steigende Flanke") << tr("Fallende Flanke");
        rows.append(trigger);
    }
    rows.append(ZT_Property_Row(g, 9));
    ZT_Property_Row v(g, 10, ZT_Property_Editor::Combobox);
    v.items << tr("Zentriert") << tr("Oben") << tr("Unten");
    rows.append(v);
    ZT_Property_Row h(g, 11, ZT_Property_Editor::Combobox);
    h.items << tr("Zentriert") << tr("Links") << tr("Rechts");
    rows.append(h);
    return rows;
}

void CZT_Gui_Control_Popup_Button::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Popup_Button::delete_copies()
{
    // The list is emptied before the deletes, so that code reached while a copy is destroyed does
    // not find it there. The container belongs to its page and is merely forgotten.
    const QList<CZT_Gui_Control *> copies = m_list_controls;
    m_list_controls.clear();
    qDeleteAll(copies);
    m_popup_container = nullptr;
}

// Stops endless nesting. If container A holds a button that links to A, the copy of that button
// inside the popup finds an outer button with the same link and builds no copies. Longer circles,
// A to B and back to A, end the same way. The search starts at the parent, so a button does not
// find itself.
bool CZT_Gui_Control_Popup_Button::link_in_chain() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        auto *b = qobject_cast<CZT_Gui_Control_Popup_Button *>(w);
        if (b && b->m_str_link == m_str_link)
            return true;
    }
    return false;
}

void CZT_Gui_Control_Popup_Button::rebuild_popup_controls()
{
    // Whatever follows, the old copies are gone: with no link, no match or a circular link the
    // button ends up without copies and container.
    delete_copies();
    const QByteArray link = m_str_link.toUtf8();
    if (!link.isEmpty() && m_container && !link_in_chain()) {
        for (CZT_Gui_Control_Container *page : gui_built_pages(host()->pages())) {
            if (!page)
                continue;
            for (CZT_Gui_Control *c : page->m_list_controls) {
                auto *pc = qobject_cast<CZT_Gui_Control_Popup_Container *>(c);
                if (pc && CZT_Gui_Control_Popup_Container::is_container_type(c->m_record.m_typ)
                    && c->m_record.m_str_guid == link) {
                    m_popup_container = pc;
                    break;
                }
            }
            if (m_popup_container)
                break;
        }
    }
    if (m_popup_container) {
        const bool multiple = !is_single();
        int n = 0;
        for (CZT_Gui_Control *child : m_popup_container->child_controls()) {
            ZT_GUI_Control source = child->m_record;
            // A record made from the serialised text, so that the changes below stay out of the
            // container's child.
            ZT_GUI_Control copy(source.serialize());
            // Each copy needs an identity of its own; with the child's GUID, two controls would
            // answer to the same one.
            copy.m_str_guid = QUuid::createUuid().toString().toUtf8();
            copy.m_str_guid_parent_control = m_record.m_str_guid;
            copy.m_list_addr = child->m_record.m_list_addr;
            if (multiple) {
                const int links = child->m_record.m_list_addr.size();
                // The button's list holds the links of all children one after another, with n as
                // the start of the current child. With children of 2 and 3 links the first fills 0
                // and 1, the second 2 to 4. Links past k_max_addr get no place in it, and the copy
                // keeps the child's address for them.
                for (int j = 0; j < links && n + j < ZT_GUI_Control::k_max_addr; ++j) {
                    const int k = n + j;
                    // An entry already present keeps its address, so addresses set on the button
                    // survive a rebuild; a missing one starts with the child's link. Entries are
                    // added without gaps, so the appended one lands exactly at k.
                    if (k >= m_record.m_list_addr.size())
                        m_record.m_list_addr.append(child->m_record.m_list_addr[j]);
                    // Captions are renewed at each rebuild, so they follow renamed containers and
                    // children.
                    m_record.m_list_addr[k].m_str_caption =
                        popup_link_caption(m_popup_container->m_record.m_str_name, child->m_record.m_str_name,
                                           child->m_record.m_list_addr[j].m_str_caption);
                    copy.m_list_addr[j] = m_record.m_list_addr[k];
                }
                n = qMin(n + links, int(ZT_GUI_Control::k_max_addr));
            }
            CZT_Gui_Control *c = m_container->create_control(copy, false);
            // The copies get their ticks from the button, whose tick and needs_tick pass on to
            // them.
            c->set_tick_owner(this);
            m_list_controls.append(c);
        }
        // Drops entries left over from children or links that the container no longer has. An
        // unlinked button does not get here and keeps its list.
        if (multiple && m_record.m_list_addr.size() > n)
            m_record.m_list_addr.resize(n);
    }
    for (CZT_Gui_Control *c : m_list_controls) {
        // The parent has to be set before attach_to_parent, because a nested popup button then
        // rebuilds and looks up its parents for a circular link.
        c->setParent(this);
        c->attach_to_parent();
        // The positions from the container fit unchanged, as the open button takes the container's
        // size.
        c->setGeometry(c->m_record.m_x, c->m_record.m_y, c->m_record.m_width, c->m_record.m_height);
        c->hide();
    }
    // A rebuild can happen while the popup is open: the new copies, hidden above, are shown again,
    // or the popup closes if its container is gone.
    if (m_popup_open) {
        if (m_popup_container)
            for (CZT_Gui_Control *c : m_list_controls)
                c->show();
        else
            set_popup_open(false);
    }
    // Comes last, because telegram_keys includes the keys of the copies and these have just
    // changed.
    zt_telegram_keys_changed(this);
}

QList<CZT_Gui_Control *> CZT_Gui_Control_Popup_Button::child_controls()
{
    QList<CZT_Gui_Control *> out = CZT_Gui_Control::child_controls();
    if (host()->app_mode()) {
        out += m_list_controls;
        if (m_popup_container)
            out.append(m_popup_container.data());
    }
    return out;
}

QList<ZT_Addr> CZT_Gui_Control_Popup_Button::telegram_keys()
{
    QList<ZT_Addr> keys = CZT_Gui_Control::telegram_keys();
    // Adds the copies' addresses to the button's own, since on_telegram of the button is what
    // hands telegrams to them.
    for (CZT_Gui_Control *c : m_list_controls)
        keys += c->telegram_keys();
    return keys;
}

void CZT_Gui_Control_Popup_Button::set_popup_open(bool open)
{
    if (!open) {
        for (CZT_Gui_Control *c : m_list_controls)
            c->hide();
        // Position and size come back from the record, which opening the popup leaves unchanged.
        setGeometry(m_record.m_x, m_record.m_y, m_record.m_width, m_record.m_height);
        m_popup_open = false;
        update();
        return;
    }
    // Without a linked container there is no size to take, so the request is ignored and the
    // button stays as it is.
    if (!m_popup_container)
        return;
    const int cw = m_popup_container->width(), ch = m_popup_container->height();
    const int bw = width(), bh = height();
    int pw = 0, ph = 0;
    if (m_container) {
        // The operator window uses the page's actual size, the workbench the size set for the
        // page. Without a page both stay 0, which puts a centred popup at 0, 0.
        if (host()->app_mode()) {
            pw = m_container->width();
            ph = m_container->height();
        } else {
            pw = m_container->m_page.m_width;
            ph = m_container->m_page.m_height;
        }
    }
    int x, y;
    // On a page of 800 x 600 a container of 300 x 200 goes to 400 - 150 = 250 and 300 - 100 = 200.
    // A container larger than the page starts at 0 and not at a negative position.
    if (m_center != 0) {
        x = qMax(0, pw / 2 - cw / 2);
        y = qMax(0, ph / 2 - ch / 2);
    } else {
        // Offsets from the button's own place, by the difference in size. For a button 100 wide
        // and a container 300 wide, 0 gives -100 (centred), 2 gives -200 (right edges meet) and
        // other values give 0 (left edges meet). The result is not held inside the page.
        const int dx = m_align_h == 0 ? (bw - cw) / 2 : (m_align_h == 2 ? bw - cw : 0);
        const int dy = m_align_v == 0 ? (bh - ch) / 2 : (m_align_v == 2 ? bh - ch : 0);
        x = m_record.m_x + dx;
        y = m_record.m_y + dy;
    }
    setGeometry(x, y, cw, ch);
    for (CZT_Gui_Control *c : m_list_controls)
        c->show();
    // Needs the new geometry, since the title bar is worked out from the opened size.
    CZT_Gui_Control_Popup_Container::title_bar_rects(size(), &m_rect_title, &m_rect_close);
    m_popup_open = true;
    // The popup covers neighbouring controls, so it has to lie above them.
    raise();
    update();
}

QString CZT_Gui_Control_Popup_Button::open_title() const
{
    if (is_single() && m_popup_container && !m_popup_container->m_str_title.isEmpty())
        return m_popup_container->m_str_title;
    return m_str_text;
}

void CZT_Gui_Control_Popup_Button::on_click(QPoint pos)
{
    if (!m_popup_container) {
        // clang-format off
        show_popup_notice(this, tr("Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - rechte Maustaste, dann Container auswählen."));
        // clang-format on
        return;
    }
    if (!m_popup_open)
        set_popup_open(true);
    else if (m_rect_title.contains(pos))
        set_popup_open(false);
}

bool CZT_Gui_Control_Popup_Button::on_telegram(ZT_Addr_Tgm tgm)
{
    bool hit = CZT_Gui_Control::on_telegram(tgm);
    // Loops over its own copy of the list, so a change to m_list_controls during the calls does
    // not disturb the loop.
    const QList<CZT_Gui_Control *> copies = m_list_controls;
    for (CZT_Gui_Control *c : copies)
        hit = c->on_telegram(tgm) || hit;
    // Only writes count: the values a page built late replays (answers)
    // neither open the popup nor become the last value.
    if (!is_single() || tgm.m_cmd != ZT_TGM_CMD_WRITE || restoring_values())
        return hit;
    const ZT_Addr call = get_addr(0);
    ZT_Addr_Db *e = call.is_null() ? nullptr : host()->find_addr(call);
    if (!e || !e->is_address(tgm.m_addr_group) || !host()->play())
        return hit;
    // Not finite values count as non-zero.
    const double v = e->get_value();
    // Only a change between zero and non-zero opens the popup. With trigger 0, going from 0 to 1
    // opens it, while 1 to 5 does not; with trigger 1, going from 5 to 0 opens it, and a repeated
    // 0 does not.
    bool open = false;
    if (m_trigger == 0)
        open = (v != 0.0 || std::isnan(v)) && m_last_value == 0.0;
    else if (m_trigger == 1)
        open = v == 0.0 && (m_last_value != 0.0 || std::isnan(m_last_value));
    // Stored after the comparison and for every write that gets this far, whether or not the popup
    // opens, so that the next edge is measured from the latest value.
    m_last_value = v;
    if (open) {
        const QString page = m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
        // The button's own page is brought up first, as the call can arrive while another page is
        // shown. This happens even if no container is linked and the popup then stays closed.
        host()->go_page_by_guid(page, page);
        set_popup_open(true);
    }
    return hit;
}

void CZT_Gui_Control_Popup_Button::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    // The base class is called even without an entry; the copies need one to compare addresses.
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (!entry)
        return;
    const QList<CZT_Gui_Control *> copies = m_list_controls;
    for (CZT_Gui_Control *c : copies) {
        const QVector<ZT_GUI_Control::_addr> &links = c->m_record.m_list_addr;
        for (int j = 0; j < links.size(); ++j)
            if (!links[j].m_addr.is_null() && entry->matches_address(links[j].m_addr)) {
                // The copy gets its own link index j, not the button's index, which counts through
                // the links of all children in a multiple type. The break gives a copy the value
                // once, for its first matching link.
                c->on_port_value(entry, j, value);
                break;
            }
    }
}

void CZT_Gui_Control_Popup_Button::set_play_mode(bool on)
{
    // The container may have been edited since the last build, so play starts with fresh copies.
    rebuild_popup_controls();
    if (!on)
        set_popup_open(false);
    CZT_Gui_Control::set_play_mode(on);
}

bool CZT_Gui_Control_Popup_Button::needs_tick() const
{
    // One copy that needs ticks is enough, because it gets them solely through the button's tick.
    for (const CZT_Gui_Control *c : m_list_controls)
        if (c->needs_tick())
            return true;
    return CZT_Gui_Control::needs_tick();
}

void CZT_Gui_Control_Popup_Button::tick(int ms)
{
    CZT_Gui_Control::tick(ms);
    const QList<CZT_Gui_Control *> copies = m_list_controls;
    for (CZT_Gui_Control *c : copies)
        c->tick(ms);
}

void CZT_Gui_Control_Popup_Button::mousePressEvent(QMouseEvent *event)
{
    const bool editing = !host()->play();
    // Rebuilt before the base class handles the press, so a popup opened by this click shows the
    // container as it is now.
    if (editing && event->button() == Qt::LeftButton)
        rebuild_popup_controls();
    CZT_Gui_Control::mousePressEvent(event);
    if (editing && event->button() == Qt::RightButton)
        show_link_menu();
}

void CZT_Gui_Control_Popup_Button::show_link_menu()
{
    const QList<ZT_Popup_Link_Page> entries = popup_link_entries(gui_built_pages(host()->pages()), m_str_link);
    if (entries.isEmpty()) {
        // clang-format off
        show_popup_notice(this, tr("Keine Controls vom Typ Popup Container vorhanden!") + QLatin1Char('\n') + tr("Es müssen erst Container hinzugefügt werden um dieses Control damit zu verknüpfen."));
        // clang-format on
        return;
    }
    QMenu *menu = build_popup_link_menu(entries, this);
    // -1 stands for no choice, since 0 is a valid one: the first control of the first page.
    int chosen = -1;
    if (popup_link_runner_store()) {
        chosen = popup_link_runner_store()(menu);
    } else if (QAction *a = menu->exec(QCursor::pos())) {
        chosen = a->data().toInt();
    }
    // The chosen number is read before this, because the actions are destroyed with the menu.
    delete menu;
    if (chosen >= 0)
        apply_link_choice(chosen);
}

void CZT_Gui_Control_Popup_Button::apply_link_choice(int data)
{
    const QList<CZT_Gui_Control_Container *> pages = gui_built_pages(host()->pages());
    const int pi = data / 65536, ci = data % 65536;
    // The indexes are checked against the lists as they are now. A negative number is refused
    // first, as its remainder would be a negative control index.
    if (data < 0 || pi >= pages.size() || !pages[pi] || ci >= pages[pi]->m_list_controls.size())
        return;
    auto *pc = qobject_cast<CZT_Gui_Control_Popup_Container *>(pages[pi]->m_list_controls[ci]);
    if (!pc || !CZT_Gui_Control_Popup_Container::is_container_type(pc->m_record.m_typ))
        return;
    if (m_record.m_list_param.size() > 0)
        m_record.m_list_param[0].m_str_value = pc->m_record.m_str_guid;
    // rebuild_popup_controls searches by this member and not by the record, so both take the new
    // GUID.
    m_str_link = QString::fromUtf8(pc->m_record.m_str_guid);
    // The whole list is replaced, so addresses set for the previous container are lost. The
    // rebuild below then keeps these entries as they are.
    if (!is_single())
        m_record.m_list_addr = popup_child_links(pc);
    if (m_container)
        m_container->set_modified(true);
    host()->set_modified(true);
    property_panel_show(this, true);
    rebuild_popup_controls();
}

void CZT_Gui_Control_Popup_Button::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control::hideEvent(event);
    // A popup left open would still cover the page when it is shown again.
    if (m_popup_open)
        set_popup_open(false);
}

void CZT_Gui_Control_Popup_Button::paintEvent(QPaintEvent *event)
{
    {
        // The painter ends with this block, before the base class paints on the same widget.
        QPainter p(this);
        if (m_popup_open && m_popup_container) {
            m_popup_container->draw_container(p, open_title(), m_rect_title, m_rect_close);
        } else {
            const int w = width(), h = height();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // Opacity covers the frame and the background; it is set back to 1.0 before image and
            // text, which stay solid.
            p.setOpacity(double(m_record.m_transparenz) / 100.0);
            if (m_frame_width > 0)
                p.setPen(QPen(m_color_fg, m_frame_width, Qt::SolidLine));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
            p.setOpacity(1.0);
            if (m_pixmap) {
                // The image keeps twice the frame width free on each side. A button of 100 x 40
                // with a frame of 1 leaves 2 to 97 across and 2 to 37 down, as QRect includes both
                // corner points.
                const int f = 2 * m_frame_width;
                draw_pixmap(p, QRect(QPoint(f, f), QPoint(w - 1 - f, h - 1 - f)), m_pixmap, Qt::AlignCenter, true,
                            0.0f);
            }
            p.setPen(QPen(m_color_fg, 1));
            p.setFont(m_font);
            draw_text(p, m_str_text, QRect(0, 0, w, h));
        }
    }
    CZT_Gui_Control::paintEvent(event);
}

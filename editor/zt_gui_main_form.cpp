/*
 * Keeps one tab per page canvas in step with the project's page list and hands the window's events
 * and commands on to those canvases. sync_pages works in both directions: from the project it
 * replaces all tabs and leaves their controls to be built later, to the project it rewrites the
 * list from the tabs. While it runs, m_building silences the handlers of the tab signals. Pages
 * with tick work announce themselves by a signal and stay on a busy list until they are idle. The
 * arrange commands take an undo step first, then move the widgets, then bring the control records
 * into line.
 */
#include "editor/zt_gui_main_form.h"

#include <algorithm>
#include <QApplication>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QUuid>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_help.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_gui_page.h"
#include "model/zt_msg_ids.h"
#include "net/zt_upload.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_layout.h"
#include "ui_zt_gui_main_form.h"

namespace {

const QString k_title = QStringLiteral("tarnovalis");

// Yields null for a null widget as well as for a tab of another type, so the current widget of an
// empty tab widget can be passed in and only the result needs a test.
CZT_Gui_Control_Container *canvas_of(QWidget *tab)
{
    auto *sv = qobject_cast<CZT_Gui_Control_Container_Sv *>(tab);
    return sv ? sv->m_container : nullptr;
}

// Fields of a new page of the add menu's first two choices.
struct New_Page_Size {
    // Orientation 0 is horizontal and 1 vertical, as page_icon reads it; width and height are in
    // pixels.
    int orientation, width, height;
};
const New_Page_Size k_new_horizontal{0, 1024, 576};
const New_Page_Size k_new_vertical{1, 416, 608};
// The working area of a new page is this much wider and higher.
constexpr int k_new_page_margin = 100;

// A closed menu or prompt gives the window its activation back only later;
// the page's copy and paste need the keyboard focus now.
void take_focus(QWidget *page)
{
    if (QApplication::activeWindow() != page->window())
        QApplication::setActiveWindow(page->window());
    page->setFocus();
}

} // namespace

CZT_Gui_Main_Form::CZT_Gui_Main_Form(QWidget *parent, ZT_Gui_Host *host)
    : QWidget(parent), m_tabs(new QTabWidget(this)), ui(new Ui::CZT_Gui_Main_Form), m_host(host)
{
    zt_init_icon_resources();
    // The on_..._clicked slots of the tool buttons have no connect here: setupUi connects them by
    // object name, so a renamed button or slot loses its link without a compile error.
    ui->setupUi(this);
    auto *grid = new QGridLayout(ui->m_frame_parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tabs);
    m_tabs->setMovable(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setDocumentMode(true);
    m_tabs->setIconSize(QSize(24, 24));
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &CZT_Gui_Main_Form::slot_tabCloseRequested);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CZT_Gui_Main_Form::slot_tabcurrentChanged);
    // A dragged tab changes the stored page order.
    connect(m_tabs->tabBar(), &QTabBar::tabMoved, this, [this] {
        if (!m_building)
            set_modified(true);
    });
}

CZT_Gui_Main_Form::~CZT_Gui_Main_Form()
{
    // Removing the tabs one by one changes the current tab each time; with the flag set
    // slot_tabcurrentChanged returns at once and the project's last page is not overwritten.
    m_building = true;
    if (ZT_Gui_Editor *ed = editor())
        ed->clear_control();
    while (m_tabs->count() > 0)
        destroy_tab(0);
    delete ui;
}

ZT_Gui_Host *CZT_Gui_Main_Form::host() const
{
    // Looked up at each call and not kept, so a process-wide host that changes later is still
    // found.
    return m_host ? m_host : gui_host();
}

ZT_Gui_Editor *CZT_Gui_Main_Form::editor() const
{
    // May be null, which the callers test before use; the host itself has to exist.
    return host()->gui_editor();
}

QList<CZT_Gui_Control_Container *> CZT_Gui_Main_Form::pages() const
{
    // A new list at each call. The pointers are not owned and hold only until their tab is
    // destroyed, and as tabs without a canvas are left out, a position in the list is not to be
    // used as a tab index.
    QList<CZT_Gui_Control_Container *> out;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (CZT_Gui_Control_Container *c = canvas_of(m_tabs->widget(i)))
            out.append(c);
    return out;
}

QString CZT_Gui_Main_Form::page_icon(const ZT_GUI_Page &page)
{
    return page.m_page_orientation != 0 ? QStringLiteral(":/images/icons/page_ver.png")
                                        : QStringLiteral(":/images/icons/page_hor.png");
}

void CZT_Gui_Main_Form::rebuild_docks()
{
    if (ZT_Gui_Editor *ed = editor()) {
        ed->rebuild_page_tree();
        ed->rebuild_navigator();
    }
}

void CZT_Gui_Main_Form::destroy_tab(int index)
{
    QWidget *tab = m_tabs->widget(index);
    // The panels may show a control of the page.
    if (ZT_Gui_Editor *ed = editor())
        ed->clear_control();
    // removeTab takes the widget out without deleting it, and afterwards the index stands for the
    // next tab. So the pointer is fetched before and deleted after.
    m_tabs->removeTab(index);
    delete tab;
}

// -- Adding, deleting and stepping --

bool CZT_Gui_Main_Form::name_taken(const QString &name) const
{
    // Captions are compared as UTF-8 bytes, so "Page" and "page" count as two different names.
    const QByteArray utf8 = name.toUtf8();
    for (CZT_Gui_Control_Container *c : pages())
        if (c->m_page.m_str_caption == utf8)
            return true;
    return false;
}

void CZT_Gui_Main_Form::on_m_toolButton_add_clicked()
{
    // No tab is made until both the kind and the name are chosen, so leaving either prompt keeps
    // the tabs as they are. A duplicate is made by copying the controls of the current page before
    // the name prompt and pasting them into the new page after it.
    if (host()->play()) {
        QMessageBox::information(this, k_title, tr("Nicht möglich wenn Play aktiv!"), QMessageBox::Ok);
        return;
    }
    ZT_GUI_Page page{QByteArray()};
    page.m_str_guid = QUuid::createUuid().toString().toUtf8();
    page.m_str_bg_color = "191919";

    int choice = 0;
    {
        // Gone before the page takes the focus.
        QMenu menu(this);
        QAction *hor = menu.addAction(QIcon(QStringLiteral(":/images/icons/page_hor.png")), tr("Horizontal"));
        // The number in the action's data tells the choices apart, which keeps the code below
        // independent of the translated texts.
        hor->setData(1);
        QAction *ver =
            menu.addAction(QIcon(QStringLiteral(":/images/icons/page_ver.png")), tr("Vertikal (Smartphone)"));
        ver->setData(2);
        QAction *dup = menu.addAction(QIcon(QStringLiteral(":/images/icons/edit_copy.png")), tr("Duplizieren"));
        dup->setData(3);
        dup->setEnabled(m_tabs->count() > 0);
        QAction *chosen = menu.exec(QCursor::pos());
        if (!chosen)
            return;
        choice = chosen->data().toInt();
    }
    CZT_Gui_Control_Container *current = canvas_of(m_tabs->currentWidget());
    const New_Page_Size *size = nullptr;
    if (choice == 1)
        size = &k_new_horizontal;
    else if (choice == 2)
        size = &k_new_vertical;
    if (size) {
        page.m_page_orientation = size->orientation;
        page.m_width = size->width;
        page.m_height = size->height;
        // The horizontal page of 1024 x 576 gets a working area of 1124 x 676, the vertical one of
        // 416 x 608 gets 516 x 708.
        page.m_width_virt = size->width + k_new_page_margin;
        page.m_height_virt = size->height + k_new_page_margin;
    } else if (choice == 3 && current) {
        page = current->m_page;
        // The copied record still carries the guid of its source. Pages are looked up by guid in
        // show_page and in the project's list, so the duplicate needs one of its own.
        page.m_str_guid = QUuid::createUuid().toString().toUtf8();
        take_focus(current);
        current->slot_select_all();
        current->slot_copy();
    } else {
        return;
    }

    QString name;
    for (;;) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Neue Seite"), tr("Name:"), QLineEdit::Normal, QString(), &ok);
        // An empty name ends the command just as Cancel does, while a name already in use asks
        // again.
        if (!ok || name.isEmpty()) {
            if (ZT_Gui_Editor *ed = editor())
                ed->rebuild_navigator();
            return;
        }
        if (!name_taken(name))
            break;
        QMessageBox::information(this, k_title, tr("Name bereits vergeben, bitte neuen wählen."), QMessageBox::Ok);
    }
    page.m_str_caption = name.toUtf8();
    CZT_Gui_Control_Container *created = add_page_tab(page);
    if (choice == 3 && created) {
        // add_page_tab has made the new page current, so it can take the focus that the paste
        // depends on. The selection is cleared afterwards, so the pasted controls do not stay
        // selected.
        take_focus(created);
        created->slot_paste();
        created->slot_clear_selection(nullptr);
    }
    set_modified(true);
    if (ZT_Gui_Editor *ed = editor())
        ed->rebuild_navigator();
}

CZT_Gui_Control_Container *CZT_Gui_Main_Form::add_page_tab(const ZT_GUI_Page &page)
{
    ZT_GUI_Page record = page;
    auto *sv = new CZT_Gui_Control_Container_Sv(m_tabs, this, record, m_host);
    watch_page_ticks(sv->m_container);
    // The new tab goes to the right of the current one: with tab 1 of four current it gets index
    // 2. An empty tab widget reports -1 and the tab gets index 0.
    const int at = m_tabs->currentIndex() < 0 ? m_tabs->count() : m_tabs->currentIndex() + 1;
    m_tabs->insertTab(at, sv, zt_icon(page_icon(page)), QString::fromUtf8(page.m_str_caption));
    m_tabs->setCurrentIndex(at);
    rebuild_docks();
    // Rewrites the whole list and not just the new entry, so the project holds the page at its
    // place in the tab order.
    sync_pages(true);
    return sv->m_container;
}

void CZT_Gui_Main_Form::slot_tabCloseRequested(int index)
{
    if (QMessageBox::question(this, k_title, tr("Seite wirklich löschen?"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // The question runs its own event loop, in which the tabs can change, so the index is tested
    // after the answer and not before.
    if (index < 0 || index >= m_tabs->count())
        return;
    destroy_tab(index);
    // Only the tab is gone at this point; the project's list loses the page when sync_pages(true)
    // rewrites it.
    set_modified(true);
    rebuild_docks();
}

void CZT_Gui_Main_Form::slot_tabcurrentChanged(int index)
{
    // The index is -1 once the last tab has gone. While tabs are being replaced the changes are
    // not the user's, and storing them would lose the page to return to.
    if (index < 0 || m_building)
        return;
    // sync_pages(false) reads this index to open the same page again.
    if (ZT_Project_Store *store = host()->store())
        store->m_project.m_last_page_gui = index;
    ZT_Gui_Editor *ed = editor();
    if (!ed)
        return;
    ed->rebuild_page_tree();
    if (CZT_Gui_Control_Container *c = canvas_of(m_tabs->widget(index)))
        ed->select_navigator_page(QString::fromUtf8(c->m_page.m_str_guid));
}

void CZT_Gui_Main_Form::on_m_toolButton_first_clicked()
{
    m_tabs->setCurrentIndex(0);
}

void CZT_Gui_Main_Form::on_m_toolButton_last_clicked()
{
    m_tabs->setCurrentIndex(m_tabs->count() - 1);
}

void CZT_Gui_Main_Form::on_m_toolButton_prev_clicked()
{
    if (m_tabs->currentIndex() > 0)
        m_tabs->setCurrentIndex(m_tabs->currentIndex() - 1);
}

void CZT_Gui_Main_Form::on_m_toolButton_next_clicked()
{
    // On the last tab this is one past the end, which QTabWidget ignores, so the page stays.
    m_tabs->setCurrentIndex(m_tabs->currentIndex() + 1);
}

void CZT_Gui_Main_Form::show_page(const QString &guid)
{
    const QByteArray utf8 = guid.toUtf8();
    for (int i = 0; i < m_tabs->count(); ++i) {
        CZT_Gui_Control_Container *c = canvas_of(m_tabs->widget(i));
        if (c && c->m_page.m_str_guid == utf8) {
            // Goes through the same signal as a click on the tab, so the page tree and the
            // navigator follow. An unknown guid leaves the current page as it is.
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
}

void CZT_Gui_Main_Form::update_tab(CZT_Gui_Control_Container *page)
{
    // The tab widget holds the scroll area and not the canvas, so the search goes by
    // m_scroll_area. A null page, or one that is not among these tabs, gives -1 and nothing
    // changes.
    const int i = page ? m_tabs->indexOf(page->m_scroll_area) : -1;
    if (i < 0)
        return;
    m_tabs->setTabText(i, QString::fromUtf8(page->m_page.m_str_caption));
    m_tabs->setTabIcon(i, zt_icon(page_icon(page->m_page)));
}

// -- The project's pages --

void CZT_Gui_Main_Form::sync_pages(bool to_project)
{
    // Null when there is no page list: then nothing is written to the project, and in the other
    // direction the tabs are removed and none are made.
    ZT_GUI_Page_List *list = host()->project_gui_pages();
    // Has to be reset on both ways out of this method; left set, later tab changes and drags would
    // go unnoticed.
    m_building = true;
    if (to_project) {
        if (list) {
            // A page whose controls were never built keeps the controls the
            // project holds for it.
            QHash<QByteArray, QList<ZT_GUI_Control>> unbuilt;
            for (CZT_Gui_Control_Container *c : pages())
                if (c->controls_deferred())
                    if (ZT_GUI_Page *held = find_gui_page(*list, c->m_page.m_str_guid))
                        unbuilt.insert(c->m_page.m_str_guid, held->m_list_control);
            // The list is built anew so that it loses deleted pages and takes on the tab order.
            // The controls of unbuilt pages have to be gathered before this, as they go with the
            // old list.
            clear_gui_pages(*list);
            for (CZT_Gui_Control_Container *c : pages()) {
                if (!c->controls_deferred()) {
                    add_or_update_gui_page(*list, c->stored_page());
                    c->sync_controls(true);
                    continue;
                }
                ZT_GUI_Page record = c->stored_page();
                // The canvas's own list is the fallback for a page that the project does not hold
                // under this guid.
                record.m_list_control = unbuilt.value(c->m_page.m_str_guid, c->m_page.m_list_control);
                add_or_update_gui_page(*list, record);
            }
            // The marks go only once the controller got every message.
            if (host()->play() && host()->connected() && m_modified && upload_gui_pages()) {
                for (CZT_Gui_Control_Container *c : pages())
                    c->set_modified(false);
                // The conditions are tested from left to right, so an upload is tried only in play
                // mode, with a connection and with changes. If it fails the marks stay, and the
                // next call tries again.
                set_modified(false);
            }
        }
        clear_selection();
        m_building = false;
        return;
    }
    if (ZT_Gui_Editor *ed = editor())
        ed->clear_control();
    // The tabs are replaced with the tab widget hidden: a page that becomes
    // current as the one before it goes is not shown, so it builds no
    // controls; and the tab bar lays its tabs out when shown again.
    const bool hidden = m_tabs->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_tabs->isHidden();
    m_tabs->hide();
    while (m_tabs->count() > 0)
        destroy_tab(0);
    if (list) {
        for (ZT_GUI_Page &page : *list) {
            auto *sv = new CZT_Gui_Control_Container_Sv(m_tabs, this, page, m_host);
            watch_page_ticks(sv->m_container);
            // The controls are built when the tab is first shown, or when
            // something reads them (gui_built_pages).
            sv->m_container->defer_controls();
            sv->m_container->m_modified = false;
            // Installed while the tab widget is hidden, so the filter is in place before the page
            // can be shown for the first time. Pages from add_page_tab need none, as their
            // controls are not deferred.
            sv->m_container->installEventFilter(this);
            m_tabs->addTab(sv, QString());
        }
        // The tab bar lays out every tab whenever a tab gets its close
        // button: tabs come in without caption and icon, which are set
        // afterwards (hidden, the bar only notes them).
        for (int i = 0; i < list->size() && i < m_tabs->count(); ++i) {
            const ZT_GUI_Page &page = (*list)[i];
            m_tabs->setTabIcon(i, zt_icon(page_icon(page)));
            m_tabs->setTabText(i, QString::fromUtf8(page.m_str_caption));
        }
    }
    if (ZT_Project_Store *store = host()->store()) {
        // A reference into the project, so a stored index that no longer fits is corrected there
        // too: with three tabs a stored 5 becomes 0, and the first tab, current since it was
        // added, stays so.
        int &last = store->m_project.m_last_page_gui;
        if (last >= 0 && last < m_tabs->count())
            m_tabs->setCurrentIndex(last);
        else
            last = 0;
    }
    // A widget whose parent was not shown yet also reports isHidden(), so hidden is true only if
    // the tab widget was hidden by an explicit call before. Only then does it stay hidden.
    m_tabs->setVisible(!hidden);
    // The tab signals did nothing while m_building was set, so the docks are rebuilt here once for
    // all pages.
    rebuild_docks();
    // Takes back this form's mark only; set_modified does not pass false on to the host.
    set_modified(false);
    clear_selection();
    m_building = false;
}

bool CZT_Gui_Main_Form::eventFilter(QObject *watched, QEvent *event)
{
    // Before the page's own show handling, which lists its controls.
    if (event->type() == QEvent::Show)
        if (auto *c = qobject_cast<CZT_Gui_Control_Container *>(watched))
            if (c->m_tab_form == this && c->controls_deferred())
                build_page(c);
    // The event is not consumed, so the page still handles its own show, now with the controls in
    // place.
    return QWidget::eventFilter(watched, event);
}

void CZT_Gui_Main_Form::build_page(CZT_Gui_Control_Container *c)
{
    c->ensure_controls();
    // Built in Login/Play the controls take it as the built pages did.
    if (host()->play())
        for (CZT_Gui_Control *control : qAsConst(c->m_list_controls))
            control->set_play_mode(true);
}

void CZT_Gui_Main_Form::set_modified(bool modified)
{
    if (modified != m_modified) {
        m_modified = modified;
        ui->m_label_edit_flag->setText(modified ? QStringLiteral("*") : QStringLiteral(" "));
    }
    // Passed on even when this form was already marked, so a host whose mark was cleared in
    // between is marked again. Clearing is not passed on.
    if (modified)
        host()->set_modified(true);
}

void CZT_Gui_Main_Form::update_modified_state()
{
    bool any = false;
    for (CZT_Gui_Control_Container *c : pages())
        any = any || c->is_modified();
    set_modified(any);
}

// -- The window's events for every page --

void CZT_Gui_Main_Form::on_play_changed(bool play)
{
    (void)play;
    // Writes the pages while they are still in their old mode; with play on and a connection this
    // call also uploads changed pages.
    sync_pages(true);
    // The host's state decides, not the argument.
    const bool on = host()->play();
    for (CZT_Gui_Control_Container *c : pages())
        c->set_play_mode(on);
}

void CZT_Gui_Main_Form::watch_page_ticks(CZT_Gui_Control_Container *page)
{
    QPointer<CZT_Gui_Control_Container> p(page);
    // The signal may come again while the page is on the list; without the contains test the page
    // would be ticked twice per interval.
    connect(page, &CZT_Gui_Control_Container::tick_busy_started, this, [this, p]() {
        if (p && !m_busy_pages.contains(p))
            m_busy_pages.append(p);
    });
}

void CZT_Gui_Main_Form::tick(int ms)
{
    // Only the pages whose tick has work (a control on its tick list, a
    // press held); the others have nothing to tick.
    if (m_busy_pages.isEmpty())
        return;
    // Walks a copy, because a tick may make another page busy and append to m_busy_pages, which
    // would upset a running loop. A page added that way gets its first tick in the next round, and
    // a page deleted meanwhile reads as null.
    const QList<QPointer<CZT_Gui_Control_Container>> busy = m_busy_pages;
    for (const QPointer<CZT_Gui_Control_Container> &c : busy)
        if (c)
            c->tick(ms);
    // Pages that were deleted or have no more work leave the list; an idle page comes back by
    // sending tick_busy_started again.
    m_busy_pages.erase(std::remove_if(m_busy_pages.begin(), m_busy_pages.end(),
                                      [](const QPointer<CZT_Gui_Control_Container> &c) {
                                          return !c || !c->tick_busy();
                                      }),
                       m_busy_pages.end());
}

void CZT_Gui_Main_Form::on_telegram(const ZT_Addr_Tgm &tgm)
{
    for (CZT_Gui_Control_Container *c : pages()) {
        // Lives for this turn of the loop only, so a page must not keep a reference to it.
        const ZT_Addr_Tgm copy = tgm;
        c->forward_telegram(copy);
    }
}

void CZT_Gui_Main_Form::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // All pages get the same pointers, one after the other, and nothing is freed here: message and
    // data stay with the caller.
    for (CZT_Gui_Control_Container *c : pages())
        c->forward_message(msg, data);
}

void CZT_Gui_Main_Form::on_controller_info()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->refresh_controls();
}

void CZT_Gui_Main_Form::clear_selection()
{
    for (CZT_Gui_Control_Container *c : pages()) {
        c->slot_clear_selection(nullptr);
        c->repaint();
    }
    repaint();
}

CZT_Gui_Control_Container *CZT_Gui_Main_Form::focused_page() const
{
    // The first match in tab order. Without a focused page the result is null, and the arrange
    // commands then do nothing.
    for (CZT_Gui_Control_Container *c : pages())
        if (c->haveFocus())
            return c;
    return nullptr;
}

void CZT_Gui_Main_Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    host()->send_text(zt_msg::k_gui_515, QByteArray());
}

// -- Edit commands: each page decides whether one concerns it --

void CZT_Gui_Main_Form::undo()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_undo();
}

void CZT_Gui_Main_Form::redo()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_redo();
}

void CZT_Gui_Main_Form::copy_selection()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_copy();
}

void CZT_Gui_Main_Form::cut_selection()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_cut();
}

void CZT_Gui_Main_Form::paste()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_paste();
}

void CZT_Gui_Main_Form::delete_selection()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_delete();
}

void CZT_Gui_Main_Form::select_all()
{
    for (CZT_Gui_Control_Container *c : pages())
        c->slot_select_all();
}

// -- Arranging the focused page's selection --

namespace {

// The focused page's selection, or an empty list; the command's undo step
// holds the selection as it was before.
QList<CZT_Gui_Control *> arrange_targets(CZT_Gui_Control_Container *page)
{
    const QList<CZT_Gui_Control *> selected = page ? page->selected_controls() : QList<CZT_Gui_Control *>();
    // Recorded before anything moves, since the step has to hold the old geometry. Call this once
    // per command, as each call with a selection adds a step. An empty result also covers a null
    // page, so callers may use the page after testing the list.
    if (!selected.isEmpty())
        page->undo_history()->push_controls(CZT_Gui_Control_Undo::k_changed, selected);
    return selected;
}

void store_geometry(CZT_Gui_Control *c)
{
    // The record is what the later arrange commands start from, so it has to follow each move of
    // the widget. Positions are relative to the parent widget.
    const QRect g = c->geometry();
    c->m_record.m_x = g.x();
    c->m_record.m_y = g.y();
    c->m_record.m_width = g.width();
    c->m_record.m_height = g.height();
}

// Controls moved by an arrange command are a change of their page.
void arranged(CZT_Gui_Control_Container *page)
{
    page->set_modified(true);
    page->update();
}

} // namespace

void CZT_Gui_Main_Form::arrange_selection(void (*layout)(QWidget *, QList<QWidget *>))
{
    CZT_Gui_Control_Container *page = focused_page();
    const QList<CZT_Gui_Control *> selected = arrange_targets(page);
    if (selected.isEmpty())
        return;
    // A list of controls does not convert to a list of widgets, so the pointers are copied over
    // one by one.
    QList<QWidget *> widgets;
    for (CZT_Gui_Control *c : selected)
        widgets.append(c);
    // The layout functions know plain widgets only and cannot touch the records, so these are
    // filled from the resulting geometry afterwards.
    layout(page->m_current_control, widgets);
    for (CZT_Gui_Control *c : selected)
        store_geometry(c);
    arranged(page);
}

void CZT_Gui_Main_Form::arrange_same_width() { arrange_selection(&layout_same_width); }
void CZT_Gui_Main_Form::arrange_same_height() { arrange_selection(&layout_same_height); }
void CZT_Gui_Main_Form::arrange_same_left() { arrange_selection(&layout_same_left); }
void CZT_Gui_Main_Form::arrange_same_top() { arrange_selection(&layout_same_top); }
void CZT_Gui_Main_Form::arrange_same_right() { arrange_selection(&layout_same_right); }
void CZT_Gui_Main_Form::arrange_same_bottom() { arrange_selection(&layout_same_bottom); }
void CZT_Gui_Main_Form::arrange_raster_hor() { arrange_selection(&layout_raster_hor); }
void CZT_Gui_Main_Form::arrange_raster_ver() { arrange_selection(&layout_raster_ver); }

void CZT_Gui_Main_Form::arrange_same_size()
{
    CZT_Gui_Control_Container *page = focused_page();
    const QList<CZT_Gui_Control *> selected = arrange_targets(page);
    if (selected.isEmpty())
        return;
    // The current control sets the size; if there is none, the first selected control does.
    CZT_Gui_Control *ref = page->m_current_control ? page->m_current_control : selected.first();
    const int w = ref->width();
    const int h = ref->height();
    for (CZT_Gui_Control *c : selected) {
        c->m_record.m_width = w;
        c->m_record.m_height = h;
        // The position comes from the record, so only the size changes: with a reference of 120 x
        // 40, a control of 80 x 30 at (10, 20) becomes 120 x 40 at (10, 20).
        c->setGeometry(c->m_record.m_x, c->m_record.m_y, w, h);
    }
    arranged(page);
}

void CZT_Gui_Main_Form::arrange_center_hor()
{
    arrange_center(true);
}

void CZT_Gui_Main_Form::arrange_center_ver()
{
    arrange_center(false);
}

void CZT_Gui_Main_Form::arrange_center(bool horizontal)
{
    CZT_Gui_Control_Container *page = focused_page();
    const QList<CZT_Gui_Control *> selected = arrange_targets(page);
    if (selected.isEmpty())
        return;
    // The size of the page itself, without the additional working area around it.
    const int page_extent = horizontal ? page->m_page.m_width : page->m_page.m_height;
    auto extent = [horizontal](const QWidget *w) { return horizontal ? w->width() : w->height(); };
    if (selected.size() == 1) {
        CZT_Gui_Control *c = selected.first();
        QWidget *parent = c->parentWidget();
        const int ref = !c->m_record.m_str_guid_parent_control.isEmpty() && parent ? extent(parent) : page_extent;
        // A control 50 wide on a page 1024 wide lands at 512 - 25 = 487. One inside a parent
        // control is centred in that parent instead.
        const int at = ref / 2 - extent(c) / 2;
        if (horizontal)
            c->move(at, c->y());
        else
            c->move(c->x(), at);
        store_geometry(c);
        arranged(page);
        return;
    }
    // Several controls are moved as a block: the rectangle around them all is centred, and
    // controls with the same parent keep their distances.
    QRect box;
    for (CZT_Gui_Control *c : selected)
        box = box.isNull() ? c->geometry() : box.united(c->geometry());
    const int box_start = horizontal ? box.left() : box.top();
    const int box_extent = horizontal ? box.width() : box.height();
    for (CZT_Gui_Control *c : selected) {
        QWidget *parent = c->parentWidget();
        const int ref = parent == page || !parent ? page_extent : extent(parent);
        // With a page of 1024 and a box starting at 100 and 300 wide, the shift is 512 - 150 - 100
        // = 262, so the box then starts at 362.
        const int shift = ref / 2 - box_extent / 2 - box_start;
        const ZT_GUI_Control &r = c->m_record;
        if (horizontal)
            c->setGeometry(r.m_x + shift, r.m_y, r.m_width, r.m_height);
        else
            c->setGeometry(r.m_x, r.m_y + shift, r.m_width, r.m_height);
        store_geometry(c);
    }
    arranged(page);
}

bool CZT_Gui_Main_Form::show_help()
{
    // False tells the caller that the help was not handled here. Once visible the result is true,
    // even without an editor interface to show it.
    if (!isVisible())
        return false;
    if (ZT_Gui_Editor *ed = editor())
        ed->help_local(gui_help_path(pages()));
    return true;
}

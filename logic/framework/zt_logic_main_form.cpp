/*
 * Runs the tabbed page editor of the logic: each page tab holds a canvas with blocks, and the form
 * passes edit commands, controller messages, telegrams and timer ticks on to the canvases. The
 * tabs are the working state; sync_pages writes them into the project store or rebuilds them from
 * it, and m_syncing keeps the tab handlers quiet meanwhile. Changes gather in one unsaved mark
 * that is derived from the canvases or set directly. A play change stores the pages, uploads them
 * if needed and can start a countdown in tick that asks for the online values again. Records meant
 * for one block find it through an index by guid.
 */
#include "logic/framework/zt_logic_main_form.h"

#include <QCoreApplication>
#include <QCursor>
#include <algorithm>
#include <QGridLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QUuid>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_host.h"
#include "model/zt_msg_ids.h"
#include "net/zt_message_box.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_layout.h"
#include "ui_zt_logic_main_form.h"

namespace {

QIcon logic_page_icon(int typ)
{
    return zt_icon(typ == 0 ? QStringLiteral(":/images/icons/logik_hp.png") : QStringLiteral(":/images/icons/logik_up.png"));
}

CZT_Logic_Control_Container *form_canvas_of(QWidget *tab_page)
{
    // qobject_cast also accepts the null that QTabWidget::widget returns for a bad index, so
    // callers need to test only the result.
    auto *sv = qobject_cast<CZT_Logic_Control_Container_Sv *>(tab_page);
    return sv ? sv->container() : nullptr;
}

} // namespace

CZT_Logic_Main_Form::CZT_Logic_Main_Form(QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Logic_Main_Form), m_tabs(nullptr)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    // Until this line m_tabs is null, which containers() allows for: a call during setupUi finds
    // no pages.
    m_tabs = new QTabWidget(this);
    m_tabs->setMovable(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setDocumentMode(true);
    m_tabs->setIconSize(QSize(20, 20));
    auto *grid = new QGridLayout(ui->m_frame_parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tabs, 0, 0);
    ui->m_label_up->hide();
    ui->m_comboBox_up->hide();
    // The on_..._clicked slots have no connect here. They rely on setupUi, which links them by
    // object name, so renaming a button in the form silently cuts off its slot.
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &CZT_Logic_Main_Form::slot_tabCloseRequested);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CZT_Logic_Main_Form::slot_tab_currentChanged);
    connect(m_tabs->tabBar(), &QTabBar::tabMoved, this, &CZT_Logic_Main_Form::slot_tab_moved);
    connect(ui->m_comboBox_up, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZT_Logic_Main_Form::slot_combo_up_currentIndexChanged);
}

CZT_Logic_Main_Form::~CZT_Logic_Main_Form()
{
    // Removing tabs emits currentChanged. With the flag set, slot_tab_currentChanged returns
    // before it overwrites the last page in the project or calls the host.
    m_syncing = true;
    // The canvases hold a pointer to this form, so they go while its members still exist; left to
    // the QWidget destructor they would be deleted after those members.
    remove_all_tabs();
    delete ui;
}

QLabel *CZT_Logic_Main_Form::label_up() const
{
    return ui->m_label_up;
}

QComboBox *CZT_Logic_Main_Form::combo_up() const
{
    return ui->m_comboBox_up;
}

void CZT_Logic_Main_Form::set_modified(bool modified)
{
    // Only the label waits for a real change. The part below runs on each call, so true reaches
    // the host again and false clears the canvases even if the form was already unmarked.
    if (modified != m_modified) {
        m_modified = modified;
        ui->m_label_edit_flag->setText(modified ? QStringLiteral("*") : QStringLiteral(" "));
    }
    if (modified)
        logic_env().set_modified(true);
    else
        for (CZT_Logic_Control_Container *c : containers())
            c->forget_modified();
}

// Works out the form's mark from the canvases: one changed page is enough to set it, and if no
// page is changed it is cleared everywhere.
void CZT_Logic_Main_Form::update_modified_state()
{
    for (CZT_Logic_Control_Container *c : containers())
        if (c->is_modified()) {
            set_modified(true);
            return;
        }
    set_modified(false);
}

QList<CZT_Logic_Control_Container *> CZT_Logic_Main_Form::containers() const
{
    // The list is built anew in tab order, so it follows moved tabs. Its bare pointers hold only
    // until a page is deleted.
    QList<CZT_Logic_Control_Container *> out;
    if (!m_tabs)
        return out;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (CZT_Logic_Control_Container *c = form_canvas_of(m_tabs->widget(i)))
            out.append(c);
    return out;
}

CZT_Logic_Control_Container *CZT_Logic_Main_Form::add_page_tab(const ZT_LOGIC_Page &page, bool build_blocks)
{
    auto *sv = new CZT_Logic_Control_Container_Sv(m_tabs, this, &page);
    // A page can be closed while it is on the busy list. The QPointer then turns null, and tick
    // drops the entry.
    QPointer<CZT_Logic_Control_Container> busy(sv->container());
    // The contains test keeps a page on the list once, however often it signals, so a tick runs it
    // once per period.
    connect(sv->container(), &CZT_Logic_Control_Container::tick_busy_started, this, [this, busy]() {
        if (busy && !m_busy_pages.contains(busy))
            m_busy_pages.append(busy);
    });
    // The blocks exist before the tab can be shown: made on a shown canvas
    // a block would stay hidden.
    if (build_blocks)
        sv->container()->sync_blocks(false);
    m_tabs->addTab(sv, logic_page_icon(page.m_typ), QString::fromUtf8(page.m_str_caption));
    // A new page counts as unsaved; the canvas told the form before its tab
    // was there. A rebuild sets the mark once at its end.
    if (!m_syncing)
        update_modified_state();
    return sv->container();
}

void CZT_Logic_Main_Form::remove_all_tabs()
{
    // removeTab takes the page out but leaves its widget alive, hence the delete. Index 0 is used
    // each time because the remaining tabs move up.
    while (m_tabs && m_tabs->count() > 0) {
        QWidget *w = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete w;
    }
}

// With to_project the tabs are written into the project; otherwise the tabs are thrown away and
// built from it. Both ways run under m_syncing, and a new return path after it is set must clear
// it, or tab changes would be ignored from then on.
void CZT_Logic_Main_Form::sync_pages(bool to_project)
{
    ZT_Logic_Host &env = logic_env();
    ZT_Project_Store *store = env.store();
    if (!store)
        return;
    m_syncing = true;
    if (to_project) {
        // Emptied first, so that a page whose tab was closed does not stay in the project and the
        // list takes the order of the tabs.
        clear_logic_pages(store->m_logic_pages);
        for (int i = 0; i < m_tabs->count(); ++i) {
            CZT_Logic_Control_Container *c = form_canvas_of(m_tabs->widget(i));
            if (!c)
                continue;
            // The tab text decides the caption and replaces the one in the page record before that
            // is stored.
            c->page().m_str_caption = m_tabs->tabText(i).toUtf8();
            add_or_update_logic_page(store->m_logic_pages, c->page());
            c->sync_blocks(true);
        }
        // The mark goes only once the controller got every message.
        if (env.play() && env.connected() && m_modified && env.upload_logic_pages())
            set_modified(false);
        m_syncing = false;
        return;
    }
    // Rebuilt with repaints off: each block shown on the way posts a repaint
    // of its own, and Qt weighs every block marked dirty on its own against
    // all its siblings at the next paint (blocks piled up at one place: the
    // square of their number). Delivered while off they are void; turning
    // repaints on marks every visible widget below dirty, so the shown page
    // is hidden meanwhile and repaints once as a whole when shown again.
    const bool updates = m_tabs->updatesEnabled();
    m_tabs->setUpdatesEnabled(false);
    remove_all_tabs();
    for (const ZT_LOGIC_Page &page : qAsConst(store->m_logic_pages))
        add_page_tab(page, true);
    // An empty project still gets one page to work on. It goes into the store as well, so that
    // tabs and project agree, and it does not count as unsaved because the mark is cleared at the
    // end.
    if (store->m_logic_pages.isEmpty()) {
        // The braces matter: with round brackets this would declare a function instead of a page.
        ZT_LOGIC_Page page{QByteArray()};
        page.m_str_caption = "Seite 1";
        page.m_str_guid = QUuid::createUuid().toString().toUtf8();
        store->m_logic_pages.append(page);
        add_page_tab(page, true);
    }
    repaint_pages();
    // A negative index makes no tab current and stays stored.
    if (store->m_project.m_last_page_logic < m_tabs->count())
        m_tabs->setCurrentIndex(store->m_project.m_last_page_logic);
    else
        store->m_project.m_last_page_logic = 0;
    // The null receiver means all objects of this thread, blocks included. This has to run before
    // repaints are restored below, as the requests come to nothing only while they are off.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    // If repaints were already off on entry, or the tabs cannot be seen, shown stays null and the
    // hide and show steps are left out.
    QWidget *shown = updates && m_tabs->isVisible() ? m_tabs->currentWidget() : nullptr;
    if (shown)
        shown->hide();
    // Restores the state found on entry instead of plain true, so a caller that had switched
    // repaints off keeps them off.
    m_tabs->setUpdatesEnabled(updates);
    if (shown) {
        shown->show();
        // Repaints asked for before (of the window and the page's own
        // widgets) go with the one of the page below.
        QCoreApplication::removePostedEvents(shown->window(), QEvent::UpdateLater);
        QCoreApplication::removePostedEvents(shown, QEvent::UpdateLater);
        const QList<QWidget *> inside = shown->findChildren<QWidget *>();
        for (QWidget *w : inside)
            QCoreApplication::removePostedEvents(w, QEvent::UpdateLater);
        shown->update();
    }
    // slot_tab_currentChanged skipped the page tree for each tab added under m_syncing, so it is
    // rebuilt once here.
    env.rebuild_page_tree();
    env.rebuild_navigator();
    m_syncing = false;
    set_modified(false);
    // Pages read with more blocks than a page shows say so once built.
    for (CZT_Logic_Control_Container *c : containers())
        c->report_unshown();
}

void CZT_Logic_Main_Form::repaint_pages()
{
    // Asks logic_host and not logic_env, because only the former tells whether a window is
    // installed.
    if (!logic_host())
        return;
    for (CZT_Logic_Control_Container *c : containers())
        c->update();
    update();
}

// The form does not choose a page for the edit commands: each canvas gets the call, hidden ones
// too, so a canvas slot meant for one page has to check that itself.
void CZT_Logic_Main_Form::undo()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_undo();
}

void CZT_Logic_Main_Form::redo()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_redo();
}

void CZT_Logic_Main_Form::select_all()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_select_all();
}

void CZT_Logic_Main_Form::copy()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_copy();
}

void CZT_Logic_Main_Form::cut()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_cut();
    // Cut, paste and delete can change a page, unlike copy and select all, so the mark is worked
    // out again afterwards.
    update_modified_state();
}

void CZT_Logic_Main_Form::paste()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_paste();
    update_modified_state();
}

void CZT_Logic_Main_Form::delete_selection()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->slot_delete();
    update_modified_state();
}

// Arranges the selected blocks of the canvas that has the keyboard focus. The layout function
// moves only the widgets, so their new positions are then copied into the block records; without
// that the project would keep the old places.
void CZT_Logic_Main_Form::arrange_selection(Layout_Fn layout)
{
    for (CZT_Logic_Control_Container *c : containers()) {
        if (!c->haveFocus())
            continue;
        const QList<CZT_Logic_Control *> blocks = c->selected_blocks();
        if (blocks.isEmpty())
            return;
        QList<QWidget *> widgets;
        for (CZT_Logic_Control *b : blocks)
            widgets.append(b);
        layout(nullptr, widgets);
        bool moved = false;
        // Arranging records no undo snapshot.
        for (CZT_Logic_Control *b : blocks) {
            // A block that is already in place does not count, so arranging an aligned selection
            // leaves the page unmarked.
            if (b->record().m_x == b->x() && b->record().m_y == b->y())
                continue;
            moved = true;
            b->record().m_x = b->x();
            b->record().m_y = b->y();
        }
        // Moved blocks are an unsaved change like any other move.
        if (moved)
            c->set_modified(true);
        c->update();
        // Only one widget can have the focus, so no later canvas needs a look.
        return;
    }
}

// These differ only in the function they pass on; copying the positions back and setting the mark
// happen in arrange_selection, so a further arrangement needs just its own Layout_Fn.
void CZT_Logic_Main_Form::arrange_same_left() { arrange_selection(layout_same_left); }
void CZT_Logic_Main_Form::arrange_same_top() { arrange_selection(layout_same_top); }
void CZT_Logic_Main_Form::arrange_same_right() { arrange_selection(layout_same_right); }
void CZT_Logic_Main_Form::arrange_same_bottom() { arrange_selection(layout_same_bottom); }
void CZT_Logic_Main_Form::arrange_raster_hor() { arrange_selection(layout_raster_hor); }
void CZT_Logic_Main_Form::arrange_raster_ver() { arrange_selection(layout_raster_ver); }
void CZT_Logic_Main_Form::arrange_center_hor() { arrange_selection(layout_center_hor); }
void CZT_Logic_Main_Form::arrange_center_ver() { arrange_selection(layout_center_ver); }

// Opens the help page of the first selected block on the visible page, or the quick start if
// nothing is selected or the block names no page. False means that the form is not visible and no
// help was opened.
bool CZT_Logic_Main_Form::show_help()
{
    if (!isVisible())
        return false;
    QString name;
    for (CZT_Logic_Control_Container *c : containers()) {
        if (!c->isVisible())
            continue;
        for (CZT_Logic_Control *b : c->blocks()) {
            if (b->is_selected()) {
                name = b->help_page_name();
                break;
            }
        }
        if (!name.isEmpty())
            break;
    }
    const QString base = QStringLiteral("data_html/zt_forgel/02_logic/");
    logic_env().help_local(base + (name.isEmpty() ? QStringLiteral("zt-logik-quickstart.html") : name));
    return true;
}

// Reads the tool's state back from the host, so it must be called after the action has changed.
// This and update_disconnect_cursor each look at their own tool only, and the later call wins: the
// one for the tool just switched on has to come last.
void CZT_Logic_Main_Form::update_connect_cursor()
{
    ZT_Logic_Host *host = logic_host();
    if (host)
        setCursor(host->connect_tool() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CZT_Logic_Main_Form::update_disconnect_cursor()
{
    ZT_Logic_Host *host = logic_host();
    if (host)
        setCursor(host->disconnect_tool() ? Qt::DragLinkCursor : Qt::ArrowCursor);
}

void CZT_Logic_Main_Form::tick(int period_ms)
{
    // Only the pages with blocks on their tick list.
    if (!m_busy_pages.isEmpty()) {
        // Loops over a copy, because a tick may make a page signal tick_busy_started, which
        // appends to m_busy_pages and could invalidate the iteration.
        const QList<QPointer<CZT_Logic_Control_Container>> busy = m_busy_pages;
        for (const QPointer<CZT_Logic_Control_Container> &c : busy)
            if (c)
                c->tick(period_ms);
        // Drops pages that were deleted or have no busy blocks left; tick_busy_started puts a page
        // back when it has work again.
        m_busy_pages.erase(std::remove_if(m_busy_pages.begin(), m_busy_pages.end(),
                                          [](const QPointer<CZT_Logic_Control_Container> &c) {
                                              return !c || !c->tick_busy();
                                          }),
                           m_busy_pages.end());
    }
    // Only the 1000 ms tick counts, so m_renewal is in seconds. Set to 4 it goes to 3, 2 and 1,
    // and on the fourth tick to 0, where the code below runs once; after that this test keeps it
    // at rest.
    if (period_ms != 1000 || m_renewal <= 0)
        return;
    if (--m_renewal > 0)
        return;
    // After an upload the controller may have sent stale values: ask again.
    ZT_Logic_Host &env = logic_env();
    env.send_text(zt_msg::k_logic_online_stop, QByteArray());
    // The play state is read now and not when the countdown began, so if play has ended meanwhile
    // the pages are told false.
    for (CZT_Logic_Control_Container *c : containers())
        c->on_play(env.play());
}

// Finds a block on any page by its guid, or returns null. The index holds bare pointers that are
// read through below, so m_guid_index_valid must be cleared before a deleted block can be looked
// up.
CZT_Logic_Control *CZT_Logic_Main_Form::block_by_guid(const QByteArray &guid)
{
    if (guid.isEmpty())
        return nullptr;
    // A miss on an older index walks the pages once more, as handing the
    // message to every block would.
    for (int pass = 0; pass < 2; ++pass) {
        // A miss on an older index drops it and the second pass rebuilds it; a miss on a fresh one
        // is final. An unknown guid thus costs one rebuild per call and never loops.
        const bool fresh = !m_guid_index_valid;
        if (fresh) {
            m_guid_index.clear();
            // If two blocks share a guid, the first in tab order keeps the entry.
            for (CZT_Logic_Control_Container *c : containers())
                for (CZT_Logic_Control *b : c->blocks())
                    if (!m_guid_index.contains(b->record().m_str_guid))
                        m_guid_index.insert(b->record().m_str_guid, b);
            m_guid_index_valid = true;
        }
        CZT_Logic_Control *b = m_guid_index.value(guid);
        // The record's guid is compared again because it may have changed since the index was
        // built.
        if (b && b->record().m_str_guid == guid)
            return b;
        if (fresh)
            return nullptr;
        m_guid_index_valid = false;
    }
    return nullptr;
}

void CZT_Logic_Main_Form::on_message(CZT_Network_Msg *header, const char *data)
{
    // A null header counts as id 0 and is still passed on to the canvases.
    const unsigned int id = header ? header->id : 0u;
    const bool block_record = id == zt_msg::k_logic_online_values || id == zt_msg::k_logic_block ||
                              id == zt_msg::k_logic_block_param;
    const bool script_output = id == zt_msg::k_logic_script_trace || id == zt_msg::k_logic_script_watch ||
                               id == zt_msg::k_trace_line;
    // Records and script tables change only for the controller we logged in to.
    if ((block_record || script_output) && !logic_env().is_logged_in())
        return;
    if (block_record && data) {
        const QByteArray text = zt_msg_text(header, reinterpret_cast<const unsigned char *>(data));
        // The text is parsed into a temporary record just to get its guid; the block found then
        // takes the same text into its own record.
        CZT_Logic_Control *b = text.isEmpty() ? nullptr : block_by_guid(ZT_LOGIC_Control(text).m_str_guid);
        if (b) {
            if (id == zt_msg::k_logic_online_values)
                b->record().set_online_values(text);
            else
                b->record().set_online_settings(text);
            b->update();
            if (b->container())
                b->container()->update();
            // The record has reached its block, so the canvases do not get it again. One whose
            // guid is empty or unknown falls through to all of them.
            return;
        }
    }
    for (CZT_Logic_Control_Container *c : containers())
        c->on_message(header, data);
}

void CZT_Logic_Main_Form::on_telegram(ZT_Addr_Tgm telegram)
{
    for (CZT_Logic_Control_Container *c : containers())
        c->on_telegram(telegram);
}

void CZT_Logic_Main_Form::set_online(bool logged_in)
{
    // An update report counts only after the log-in on this connection.
    if (logged_in && !logic_env().is_logged_in())
        logged_in = false;
    for (CZT_Logic_Control_Container *c : containers())
        c->set_online(logged_in);
}

// Runs on entering and on leaving play. The argument tells the direction of the change, while
// pages and buttons follow what the host reports.
void CZT_Logic_Main_Form::on_play_changed(bool play)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    // Must come before sync_pages, since a successful upload there clears m_modified and the
    // countdown in tick would not start.
    if (m_modified && play)
        m_renewal = 4;
    sync_pages(true);
    // Comes after sync_pages, so that a needed upload has been tried before the pages react to
    // play.
    for (CZT_Logic_Control_Container *c : containers())
        c->on_play(host->play());
    if (!play)
        host->send_text(zt_msg::k_logic_online_stop, QByteArray());
    const bool editing = !host->play();
    host->set_tools_enabled(editing);
    ui->m_toolButton_addPage->setEnabled(editing);
}

void CZT_Logic_Main_Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Online values are of no use while the form is hidden. The hide in sync_pages does not get
    // here, as it hides a page and not the form.
    logic_env().send_text(zt_msg::k_logic_online_stop, QByteArray());
}

void CZT_Logic_Main_Form::set_show_values(bool on)
{
    // Changes the display only: the pages are repainted and nothing is sent to the controller.
    m_show_values = on;
    for (CZT_Logic_Control_Container *c : containers())
        c->update();
    update();
}

void CZT_Logic_Main_Form::on_controller_info()
{
    for (CZT_Logic_Control_Container *c : containers())
        c->refresh_blocks();
}

void CZT_Logic_Main_Form::on_m_toolButton_addPage_clicked()
{
    ZT_Logic_Host &env = logic_env();
    if (env.play()) {
        QMessageBox::information(this, QString::fromLatin1(k_zt_box_title), tr("Nicht möglich wenn Play aktiv!"));
        return;
    }
    ZT_LOGIC_Page page{QByteArray()};
    page.m_str_guid = QUuid::createUuid().toString().toUtf8();
    QMenu menu(this);
    QAction *main_prg = menu.addAction(logic_page_icon(0), tr("Hauptprogramm"));
    QAction *sub_prg = menu.addAction(logic_page_icon(1), tr("Unterprogramm"));
    QAction *choice = menu.exec(QCursor::pos());
    // A menu closed without a choice returns null, which matches neither action, so that case ends
    // here too.
    if (choice != main_prg && choice != sub_prg)
        return;
    bool ok = false;
    QString name = QInputDialog::getText(this, tr("Neue Seite"), tr("Name:"), QLineEdit::Normal, QString(), &ok);
    if (!ok || name.isEmpty())
        return;
    for (;;) {
        bool taken = false;
        // Main and sub programs share one set of names. The comparison is exact, so "Seite 1" and
        // "seite 1" count as different.
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->tabText(i).toUtf8() == name.toUtf8())
                taken = true;
        if (!taken)
            break;
        QMessageBox::information(this, QString::fromLatin1(k_zt_box_title),
                                 tr("Name bereits vergeben, bitte neuen wählen."));
        name = QInputDialog::getText(this, tr("Neue Seite"), tr("Name:"), QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        if (name.isEmpty())
            break;
    }
    page.m_str_caption = name.toUtf8();
    // The type also selects the tab icon: 0 for a main program, 1 for a sub program.
    page.m_typ = choice == main_prg ? 0 : 1;
    CZT_Logic_Control_Container *c = add_page_tab(page);
    // A sub program starts with two blocks, one at the left edge and one 250 pixels before the
    // right edge of the tab area: a width of 1200 puts the second at x = 950.
    if (page.m_typ == 1) {
        c->create_new_block(1001, 0, 0);
        c->create_new_block(1002, m_tabs->width() - 250, 0);
    }
    // addTab appends, so the new page has the last index.
    m_tabs->setCurrentIndex(m_tabs->count() - 1);
    repaint_pages();
    env.rebuild_navigator();
}

void CZT_Logic_Main_Form::go_tab(int index)
{
    // The range check lets the buttons below pass their index unchecked: Prev on the first tab
    // gives -1 and Next on the last gives the count, and both do nothing. The same holds when
    // there are no tabs.
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

void CZT_Logic_Main_Form::on_toolButton_First_clicked() { go_tab(0); }
void CZT_Logic_Main_Form::on_toolButton_Prev_clicked() { go_tab(m_tabs->currentIndex() - 1); }
void CZT_Logic_Main_Form::on_toolButton_Next_clicked() { go_tab(m_tabs->currentIndex() + 1); }
void CZT_Logic_Main_Form::on_toolButton_Last_clicked() { go_tab(m_tabs->count() - 1); }

void CZT_Logic_Main_Form::slot_tabCloseRequested(int index)
{
    ZT_Logic_Host &env = logic_env();
    if (env.play() || index < 0 || index >= m_tabs->count())
        return;
    if (QMessageBox::question(this, QString::fromLatin1(k_zt_box_title), tr("Seite wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QWidget *w = m_tabs->widget(index);
    // Takes the page out of the tabs only; the project's page list drops it at the next
    // sync_pages(true).
    m_tabs->removeTab(index);
    delete w;
    // Set on the form itself, because the deleted canvas can no longer carry the mark.
    set_modified(true);
    env.rebuild_navigator();
}

void CZT_Logic_Main_Form::slot_tab_currentChanged(int index)
{
    // Qt reports -1 when the last tab goes. During sync_pages the changes come from the rebuild
    // and not from the user, so they must not replace the stored last page.
    if (index < 0 || m_syncing)
        return;
    ZT_Logic_Host &env = logic_env();
    if (ZT_Project_Store *store = env.store())
        store->m_project.m_last_page_logic = index;
    env.rebuild_page_tree();
    if (CZT_Logic_Control_Container *c = form_canvas_of(m_tabs->widget(index)))
        env.select_navigator_page(QString::fromUtf8(c->page().m_str_guid));
}

void CZT_Logic_Main_Form::slot_tab_moved(int from, int to)
{
    // The page order is stored from the tab order: moving a tab is a change.
    blocks_changed();
    if (from == to || m_syncing)
        return;
    // By now the moved page sits at index to. Its canvas is marked as well, since
    // update_modified_state looks only at the canvases and would otherwise clear the mark again.
    if (CZT_Logic_Control_Container *c = form_canvas_of(m_tabs->widget(to)))
        c->set_modified(true);
    set_modified(true);
}

// Searches by guid because a caption does not identify a page for good; an unknown guid leaves the
// current tab as it is.
void CZT_Logic_Main_Form::goPage(QString str_guid)
{
    const QByteArray guid = str_guid.toUtf8();
    for (int i = 0; i < m_tabs->count(); ++i) {
        CZT_Logic_Control_Container *c = form_canvas_of(m_tabs->widget(i));
        if (c && c->page().m_str_guid == guid) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
}

void CZT_Logic_Main_Form::slot_combo_up_currentIndexChanged(int index)
{
    // A combo box reports -1 when it is cleared, which is no choice to pass on.
    if (index < 0)
        return;
    // The combo box belongs to the form and is shared by the pages, so the choice goes only to the
    // canvas that is visible.
    for (CZT_Logic_Control_Container *c : containers())
        if (c->isVisible())
            c->slot_combo_up_currentIndexChanged(index);
}

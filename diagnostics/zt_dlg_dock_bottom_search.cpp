/*
 * Fills a flat result table with the places that use a group address or a named connection, or
 * with the findings of the project checks, and leads from a clicked row back to the object it
 * describes. The searches share one course: begin_search empties the tree, a walk over pages or
 * the project store calls a row builder for each match, and finish_search fits the columns and
 * counts the rows. Two constant tables steer the rest: the row kind picks columns, icons and item
 * type, and the item type later picks the way to the hit. Rows keep no pointers to blocks or
 * controls; the hidden GUID and the address text are read back on a click and looked up afresh.
 * Pages, store and address dock come from the host, which may be null and then yields empty
 * results.
 */
#include "diagnostics/zt_dlg_dock_bottom_search.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <unordered_set>

#include "address/zt_dlg_dock_address_item.h"
#include "diagnostics/zt_search_host.h"
#include "diagnostics/zt_search_outputs.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_dock_bottom_search.h"

using Search_Dock = CZT_Dlg_Dock_Bottom_Search;

// What a row shows, before the row kind picks the columns.
struct CZT_Dlg_Dock_Bottom_Search::Row_Texts {
    // A builder fills only the texts it has; the others stay empty, so a column that shows one of
    // them gets an empty cell.
    QString page, title, name, io, num, guid, addr;
};

namespace {

// A pin whose comment contains this text is left out of the invalid address check for logic pins,
// even if the address dock does not hold its address.
const char k_search_connection_marker[] = "_@ac_";
// Numbers handed to show_hardware_page by the navigation table. The widget that comes back must
// have the class named in the same table row, otherwise the cast there gives null and nothing is
// selected.
constexpr int k_search_page_scene = 20;
constexpr int k_search_page_clock = 22;
constexpr int k_search_scroll_margin = 50;

// What each check says when it finds nothing.
const char *const k_search_no_invalid_logic =
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Keine Logiken mit ungültigen Adressen gefunden!");
const char *const k_search_no_invalid_control =
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Keine Bedienelemente ungültigen Adressen gefunden!");
const char *const k_search_no_multiple_outputs =
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Keine Ausgänge mit doppelter Verwendung gefunden!");

// The field a column shows.
enum Search_Field { sf_none, sf_page, sf_title, sf_name, sf_io, sf_num, sf_guid, sf_addr };

// One row kind: item type, the icons of columns 0 and 3, and the field of
// each column.
struct Search_Row_Kind {
    // Becomes the type of the tree item and is the key into k_search_nav_rows, so kinds that share
    // it also share their navigation.
    int item_type;
    const char *icon_page;
    // May be null, then column 3 stays without an icon; icon_page is used without such a test and
    // must be set.
    const char *icon_type;
    Search_Field cols[Search_Dock::k_columns];
};

// Each value is an index into k_search_row_kinds, so both lists must keep the same order; a kind
// inserted in only one of them would give the rows after it the wrong columns and icons.
enum Search_Kind { k_kind_logic, k_kind_connection, k_kind_control, k_kind_clock, k_kind_scene, k_kind_scene_global };

// A connection row differs from a logic row only in its empty address column, and it keeps the
// logic item type so that a click finds the block in the same way. Clocks and scenes have no page,
// so their name stands in the page column as well.
const Search_Row_Kind k_search_row_kinds[] = {
    {Search_Dock::k_item_logic, "logik.png", "io_out.png",
     {sf_page, sf_title, sf_name, sf_io, sf_num, sf_guid, sf_addr}},
    {Search_Dock::k_item_logic, "logik.png", "io_out.png",
     {sf_page, sf_title, sf_name, sf_io, sf_num, sf_guid, sf_none}},
    {Search_Dock::k_item_control, "visu.png", "io_inout.png",
     {sf_page, sf_title, sf_name, sf_none, sf_num, sf_guid, sf_addr}},
    {Search_Dock::k_item_clock, "setting_uhr.png", "io_inout.png",
     {sf_name, sf_none, sf_name, sf_none, sf_none, sf_guid, sf_addr}},
    {Search_Dock::k_item_scene, "szene_grau.png", "io_inout.png",
     {sf_name, sf_none, sf_name, sf_none, sf_none, sf_guid, sf_addr}},
    {Search_Dock::k_item_scene, "szene_grau.png", nullptr,
     {sf_name, sf_none, sf_name, sf_none, sf_none, sf_guid, sf_addr}},
};

// In the order of the enum Column. The translation context has to be the class name, because the
// constructor passes these texts to the class's own tr().
const char *const k_search_headers[Search_Dock::k_columns] = {
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Seite Name"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Control"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Name"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Typ"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Nr."),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "GUID"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Search", "Adr."),
};

// An unbound link gives an empty cell instead of 0/0/0. The text is more than display: a click
// parses it back with parse_addr_text, so the format must remain one that function reads.
QString search_addr_text(const ZT_Addr &addr)
{
    return addr.is_null() ? QString() : QString::fromLatin1(format_addr_text(addr, '/'));
}

QIcon search_row_icon(const char *name)
{
    return QIcon(QStringLiteral(":/images/icons/") + QLatin1String(name));
}

// The canvases of both editors alike: their items, GUIDs and selection.
const QList<CZT_Logic_Control *> &search_items_of(CZT_Logic_Control_Container *page) { return page->blocks(); }
const QList<CZT_Gui_Control *> &search_items_of(CZT_Gui_Control_Container *page) { return page->m_list_controls; }
const QByteArray &search_guid_of(const CZT_Logic_Control *block) { return block->record().m_str_guid; }
const QByteArray &search_guid_of(const CZT_Gui_Control *control) { return control->m_record.m_str_guid; }

// What a click found in a row: the GUID, the address and the dock's height.
struct Search_Target {
    // Taken from the hidden column and turned back into UTF-8 bytes, since the records hold their
    // GUIDs as byte arrays and are compared byte for byte.
    QByteArray guid;
    ZT_Addr addr;
    int dock_height;
};

// The way to the hit of a row: view, the editor's canvases or the hardware
// page, and the selector.
struct Search_Nav_Row {
    int item_type;
    int view;
    // Read only by search_select_on_page; the canvas rows carry 0 as a filler.
    int hardware_page;
    // Gets its own table row passed in, so that one function can serve several rows and take view
    // and page from there.
    void (*select)(ZT_Search_Host *host, const Search_Nav_Row &row, const Search_Target &target);
};

// Searches the pages in order for the item with the GUID and stops at the first hit. The view is
// switched only once the item is found: a row whose block or control has since been deleted
// changes nothing on the screen.
template <class Page>
void search_select_on_canvas(ZT_Search_Host *host, const QList<Page *> &pages, const Search_Nav_Row &row,
                             const Search_Target &target)
{
    for (int i = 0; i < pages.size(); ++i) {
        Page *page = pages[i];
        for (auto *item : search_items_of(page)) {
            if (search_guid_of(item) != target.guid)
                continue;
            host->show_view(row.view);
            QTabWidget *tabs = host->editor_tabs(row.view);
            // The index in the page list serves as the tab index, so the host must give the pages
            // in tab order. Without a tab widget the item is still selected, but nothing scrolls.
            if (tabs)
                tabs->setCurrentIndex(i);
            // Clearing comes first; done after set_selected it would take the new selection away
            // again.
            page->slot_clear_selection(nullptr);
            item->set_selected(true);
            if (auto *area = tabs ? qobject_cast<QScrollArea *>(tabs->widget(i)) : nullptr) {
                // The item's corner in page coordinates, whatever widgets lie between; mapTo
                // requires the page to be an ancestor of the item.
                const QPoint at = item->mapTo(page, QPoint(0, 0));
                // The point to be shown lies below the item by the height of this dock. With an
                // item at (120, 400) and a dock 200 high, the area scrolls until (120, 600) is
                // visible with a margin of 50 pixels.
                area->ensureVisible(at.x(), at.y() + target.dock_height, k_search_scroll_margin,
                                    k_search_scroll_margin);
            }
            // Carries the address dock along to the address of the clicked row, so both docks
            // point at the same thing.
            if (ZT_Address_Dock *dock = host->address_dock())
                dock->select_address(target.addr.hg, target.addr.mg, target.addr.ug);
            return;
        }
    }
}

void search_select_block(ZT_Search_Host *host, const Search_Nav_Row &row, const Search_Target &target)
{
    search_select_on_canvas(host, host->logic_pages(), row, target);
}

void search_select_control(ZT_Search_Host *host, const Search_Nav_Row &row, const Search_Target &target)
{
    search_select_on_canvas(host, host->gui_pages(), row, target);
}

// The counterpart for clocks and scenes, with page class and select method fixed at compile time.
// Here the view and the hardware page open before the GUID is looked up, so the page is shown even
// if it no longer holds the entry.
template <class Page, void (Page::*select)(const QString &)>
void search_select_on_page(ZT_Search_Host *host, const Search_Nav_Row &row, const Search_Target &target)
{
    host->show_view(row.view);
    if (auto *page = qobject_cast<Page *>(host->show_hardware_page(row.hardware_page)))
        (page->*select)(QString::fromUtf8(target.guid));
}

// slot_itemDoubleClicked takes the first row whose item type fits, so one row per type is enough.
// A new item type needs a row here, or clicks on its results do nothing.
const Search_Nav_Row k_search_nav_rows[] = {
    {Search_Dock::k_item_logic, 1, 0, search_select_block},
    {Search_Dock::k_item_control, 2, 0, search_select_control},
    {Search_Dock::k_item_clock, 0, k_search_page_clock,
     search_select_on_page<CZT_HW_Settings_Clock, &CZT_HW_Settings_Clock::select_clock>},
    {Search_Dock::k_item_scene, 0, k_search_page_scene,
     search_select_on_page<CZT_HW_Settings_Scene, &CZT_HW_Settings_Scene::select_scene>},
};

// Every pin of every block, pages in tab order, inputs (direction 0) before
// outputs: f(page, block, direction, index, pin entry).
template <class F> void search_each_logic_pin(const QList<CZT_Logic_Control_Container *> &pages, F f)
{
    for (CZT_Logic_Control_Container *page : pages)
        for (CZT_Logic_Control *block : page->blocks())
            for (int dir = 0; dir < 2; ++dir) {
                // The index starts at 0 in each direction: the first input and the first output of
                // a block both come as 0, and only the direction tells them apart. The callback
                // must not add or remove blocks or pins, as the loops are still walking these
                // lists.
                const auto &pins = dir == 0 ? block->record().m_list_io_input : block->record().m_list_io_output;
                for (int i = 0; i < pins.size(); ++i)
                    f(page, block, dir, i, pins[i].io);
            }
}

// Every address link of every control, pages in tab order: f(page,
// control, index, address).
template <class F> void search_each_control_link(const QList<CZT_Gui_Control_Container *> &pages, F f)
{
    for (CZT_Gui_Control_Container *page : pages)
        for (CZT_Gui_Control *control : page->m_list_controls) {
            // The index passed on is the position in this list; add_control_row hands it to
            // get_addr to fetch the address again.
            const auto &links = control->m_record.m_list_addr;
            for (int i = 0; i < links.size(); ++i)
                f(page, control, i, links[i].m_addr);
        }
}

} // namespace

void resize_tree_columns(QTreeWidget *tree)
{
    if (!tree)
        return;
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
}

// ---- Tree ----

CZT_Dlg_Dock_Bottom_Search_Tree::CZT_Dlg_Dock_Bottom_Search_Tree(CZT_Dlg_Dock_Bottom_Search *dock)
    : QTreeWidget(dock), m_dock(dock)
{
}

void CZT_Dlg_Dock_Bottom_Search_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    // Left unaccepted, the drag is refused and Qt sends this widget neither moves nor the drop.
    if (m_dock->accepts_drag(event->source()))
        event->acceptProposedAction();
}

// The source was already tested on entry, so every position is accepted, empty table space too.
// The base class is not called, since it would judge the drag by its own item model and drop
// spots.
void CZT_Dlg_Dock_Bottom_Search_Tree::dragMoveEvent(QDragMoveEvent *event) { event->acceptProposedAction(); }

// Replaces the base handler; entering and moving leave no state here that would have to be undone.
void CZT_Dlg_Dock_Bottom_Search_Tree::dragLeaveEvent(QDragLeaveEvent *event) { (void)event; }

void CZT_Dlg_Dock_Bottom_Search_Tree::dropEvent(QDropEvent *event)
{
    // Host and address dock are looked up again, because the drop is a separate event and set_host
    // can change the host in between.
    ZT_Address_Dock *dock = m_dock->host() ? m_dock->host()->address_dock() : nullptr;
    if (!dock || !dock->is_own_tree(event->source()))
        return;
    event->acceptProposedAction();
    m_dock->drop_from(event->source());
}

// ---- Dock ----

CZT_Dlg_Dock_Bottom_Search::CZT_Dlg_Dock_Bottom_Search(QWidget *parent, ZT_Search_Host *host)
    : QWidget(parent), ui(new Ui::CZT_Dlg_Dock_Bottom_Search), m_host(host)
{
    // Has to come first: it creates m_frame_bg, which the layout below needs, and connects the
    // on_m_toolButton_... slots by their names. Renaming such a slot or its button silently cuts
    // the connection.
    ui->setupUi(this);
    m_tree = new CZT_Dlg_Dock_Bottom_Search_Tree(this);
    auto *grid = new QGridLayout(ui->m_frame_bg);
    grid->setContentsMargins(0, 0, 0, 0);
    // The layout makes the frame the tree's parent. The tree therefore reaches the dock through
    // its m_dock pointer and not through parentWidget().
    grid->addWidget(m_tree, 0, 0);
    m_tree->setColumnCount(k_columns);
    QStringList headers;
    for (const char *h : k_search_headers)
        headers << tr(h);
    m_tree->setHeaderLabels(headers);
    // Hidden, yet needed: slot_itemDoubleClicked reads the GUID of the hit from this column.
    m_tree->setColumnHidden(k_col_guid, true);
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setAlternatingRowColors(true);
    // Rows stay in the order in which the searches append them, for pins and links that is page by
    // page.
    m_tree->setSortingEnabled(false);
    m_tree->setAcceptDrops(true);
    m_tree->setToolTip(tr("Ziehen Sie eine Adresse vom Variablenfenster in dieses Fenster um nach Adressen zu suchen"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &Search_Dock::slot_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &Search_Dock::slot_itemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &Search_Dock::slot_itemClicked);
}

// Frees only the struct of widget pointers; the widgets, the tree among them, go with their Qt
// parents. The host is not owned and stays.
CZT_Dlg_Dock_Bottom_Search::~CZT_Dlg_Dock_Bottom_Search() { delete ui; }

QTreeWidget *CZT_Dlg_Dock_Bottom_Search::tree() const { return m_tree; }

void CZT_Dlg_Dock_Bottom_Search::showEvent(QShowEvent *event) { QWidget::showEvent(event); }

void CZT_Dlg_Dock_Bottom_Search::hideEvent(QHideEvent *event) { QWidget::hideEvent(event); }

QList<CZT_Logic_Control_Container *> CZT_Dlg_Dock_Bottom_Search::logic_pages() const
{
    return m_host ? m_host->logic_pages() : QList<CZT_Logic_Control_Container *>();
}

QList<CZT_Gui_Control_Container *> CZT_Dlg_Dock_Bottom_Search::gui_pages() const
{
    return m_host ? m_host->gui_pages() : QList<CZT_Gui_Control_Container *>();
}

void CZT_Dlg_Dock_Bottom_Search::notice(const QString &text)
{
    // The static plain_notice covers a dock without host, so the checks can always report their
    // result.
    if (m_host)
        m_host->notice(this, text);
    else
        ZT_Search_Host::plain_notice(this, text);
}

QString CZT_Dlg_Dock_Bottom_Search::pin_type(int direction) const
{
    return direction == 0 ? tr("Eingang") : tr("Ausgang");
}

// ---- Rows ----

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_row(int kind, const Row_Texts &t)
{
    // The kind is not range-checked; callers pass a Search_Kind value.
    const Search_Row_Kind &k = k_search_row_kinds[kind];
    // The type can be set only in the constructor of QTreeWidgetItem and cannot be changed later.
    auto *item = new QTreeWidgetItem(k.item_type);
    for (int c = 0; c < k_columns; ++c) {
        const QString *text = nullptr;
        switch (k.cols[c]) {
        case sf_none: break;
        case sf_page: text = &t.page; break;
        case sf_title: text = &t.title; break;
        case sf_name: text = &t.name; break;
        case sf_io: text = &t.io; break;
        case sf_num: text = &t.num; break;
        case sf_guid: text = &t.guid; break;
        case sf_addr: text = &t.addr; break;
        }
        if (text)
            item->setText(c, *text);
    }
    item->setIcon(k_col_page, search_row_icon(k.icon_page));
    if (k.icon_type)
        item->setIcon(k_col_type, search_row_icon(k.icon_type));
    // Added last, when texts and icons are complete, so the tree does not signal a change for each
    // cell. From here on the tree owns the item; the returned pointer is valid until the table is
    // next emptied.
    m_tree->addTopLevelItem(item);
    return item;
}

CZT_Dlg_Dock_Bottom_Search::Row_Texts CZT_Dlg_Dock_Bottom_Search::pin_row_texts(CZT_Logic_Control_Container *page,
                                                                              CZT_Logic_Control *block, int index,
                                                                              const QString &type) const
{
    Row_Texts t;
    t.page = QString::fromUtf8(page->page().m_str_caption);
    t.title = block->type_title();
    t.name = QString::fromUtf8(block->record().m_str_name);
    t.io = type;
    // Counted from 0, as in the pin lists, so the third input shows 2.
    t.num = QString::number(index);
    t.guid = QString::fromUtf8(block->record().m_str_guid);
    return t;
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_logic_row(CZT_Logic_Control_Container *page,
                                                           CZT_Logic_Control *block, const ZT_Addr_Db &pin,
                                                           int index, const QString &type)
{
    Row_Texts t = pin_row_texts(page, block, index, type);
    t.addr = search_addr_text(pin.address());
    return add_row(k_kind_logic, t);
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_connection_row(CZT_Logic_Control_Container *page,
                                                                CZT_Logic_Control *block, int index,
                                                                const QString &type)
{
    return add_row(k_kind_connection, pin_row_texts(page, block, index, type));
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_control_row(CZT_Gui_Control_Container *page,
                                                             CZT_Gui_Control *control, int index)
{
    Row_Texts t;
    t.page = QString::fromUtf8(page->m_page.m_str_caption);
    t.title = control->type_title();
    t.name = QString::fromUtf8(control->m_record.m_str_name);
    t.num = QString::number(index);
    t.guid = QString::fromUtf8(control->m_record.m_str_guid);
    t.addr = search_addr_text(control->get_addr(unsigned(index)));
    return add_row(k_kind_control, t);
}

// The address column shows the searched entry, not a field of the clock or scene. The row thus
// does not tell which of the object's addresses matched.
QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_named_row(int kind, const QByteArray &name, const QByteArray &guid,
                                                           const ZT_Addr_Db &entry)
{
    Row_Texts t;
    t.name = QString::fromUtf8(name);
    t.guid = QString::fromUtf8(guid);
    t.addr = search_addr_text(entry.address());
    return add_row(kind, t);
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_clock_row(const ZT_Settings_Clock::Clock &clock,
                                                           const ZT_Addr_Db &entry)
{
    return add_named_row(k_kind_clock, clock.m_str_name, clock.m_str_guid, entry);
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_scene_row(const ZT_Settings_Scene::Scene &scene,
                                                           const ZT_Addr_Db &entry)
{
    return add_named_row(k_kind_scene, scene.m_str_name, scene.m_str_guid, entry);
}

QTreeWidgetItem *CZT_Dlg_Dock_Bottom_Search::add_global_scene_row(const ZT_Addr_Db &entry)
{
    // Stands for the scene number address common to all scenes, so there is no single scene whose
    // GUID it could carry.
    return add_named_row(k_kind_scene_global, "Szene global", QByteArray(), entry);
}

// ---- Searches ----

void CZT_Dlg_Dock_Bottom_Search::begin_search()
{
    // Deletes the items as well, so pointers returned earlier by the row builders are no longer
    // valid after this.
    m_tree->clear();
    m_tree->setColumnCount(k_columns);
}

int CZT_Dlg_Dock_Bottom_Search::finish_search()
{
    // Fits the widths to the rows present at this moment, which is why it runs after the last row
    // has been added.
    resize_tree_columns(m_tree);
    // Ends the wait cursor set by the search. The early returns in the searches come before
    // setCursor, so none of them leaves it standing.
    unsetCursor();
    // Counts rows, not objects: a block with two matching pins counts as two.
    return m_tree->topLevelItemCount();
}

int CZT_Dlg_Dock_Bottom_Search::finish_check(const char *nothing_found)
{
    // Runs before the box opens, so the wait cursor is already gone while the user reads the
    // message.
    const int rows = finish_search();
    if (rows == 0)
        notice(tr(nothing_found));
    return rows;
}

int CZT_Dlg_Dock_Bottom_Search::search_address(ZT_Addr_Db *entry)
{
    begin_search();
    if (!entry)
        return 0;
    setCursor(Qt::WaitCursor);
    // An entry always has a real address; 0/0/0 would match every unbound link.
    if (!entry->address().is_null()) {
        search_logic_pins(*entry);
        search_controls(*entry);
        search_clocks(*entry);
        search_scenes(*entry);
    }
    return finish_search();
}

void CZT_Dlg_Dock_Bottom_Search::search_logic_pins(const ZT_Addr_Db &entry)
{
    search_each_logic_pin(logic_pages(), [&](CZT_Logic_Control_Container *page, CZT_Logic_Control *block, int dir,
                                             int i, const ZT_Addr_Db &pin) {
        if (pin.is_address(entry.address()))
            add_logic_row(page, block, pin, i, pin_type(dir));
    });
}

void CZT_Dlg_Dock_Bottom_Search::search_controls(const ZT_Addr_Db &entry)
{
    search_each_control_link(gui_pages(),
                             [&](CZT_Gui_Control_Container *page, CZT_Gui_Control *control, int i, const ZT_Addr &a) {
                                 if (a == entry.address())
                                     add_control_row(page, control, i);
                             });
}

void CZT_Dlg_Dock_Bottom_Search::search_clocks(const ZT_Addr_Db &entry)
{
    ZT_Project_Store *store = m_host ? m_host->store() : nullptr;
    if (!store)
        return;
    // One row per clock, even if its write and its lock address both match.
    for (const ZT_Settings_Clock::Clock &clock : store->m_settings_clock.m_list_clock)
        if (entry.is_address(clock.m_addr_db_write) || entry.is_address(clock.m_addr_db_lock))
            add_clock_row(clock, entry);
}

void CZT_Dlg_Dock_Bottom_Search::search_scenes(const ZT_Addr_Db &entry)
{
    ZT_Project_Store *store = m_host ? m_host->store() : nullptr;
    if (!store)
        return;
    const ZT_Settings_Scene &scenes = store->m_settings_scene;
    if (entry.is_address(scenes.m_addr_num))
        add_global_scene_row(entry);
    for (const ZT_Settings_Scene::Scene &scene : scenes.m_list_scene) {
        // Unlike the clocks, each match gives its own row: a scene that uses the address for
        // loading and in two of its items appears three times.
        for (const ZT_Addr *a : {&scene.m_addr_bit_load, &scene.m_addr_bit_save, &scene.m_addr_bit_stop})
            if (entry.is_address(*a))
                add_scene_row(scene, entry);
        for (const ZT_Settings_Scene::Item &item : scene.m_list_item)
            if (entry.is_address(item.m_addr))
                add_scene_row(scene, entry);
    }
}

int CZT_Dlg_Dock_Bottom_Search::search_logic_connection(const QString &name)
{
    begin_search();
    if (name.isEmpty())
        return 0;
    setCursor(Qt::WaitCursor);
    // A pin's connection name stands in its comment as UTF-8 bytes, so the name is converted once
    // here and then compared as bytes.
    const QByteArray wanted = name.toUtf8();
    search_each_logic_pin(logic_pages(), [&](CZT_Logic_Control_Container *page, CZT_Logic_Control *block, int dir,
                                             int i, const ZT_Addr_Db &pin) {
        if (pin.m_str_comment == wanted)
            add_connection_row(page, block, i, pin_type(dir));
    });
    return finish_search();
}

// ---- Checks ----

namespace {

// The addresses that the address dock's tree holds a sub group for.
std::unordered_set<ZT_Addr, ZT_Search_Addr_Hash> search_dock_addresses(ZT_Search_Host *host)
{
    // A snapshot for one check: the tree is walked once, and each pin or link then costs only a
    // hash lookup. Without a dock the set stays empty, and every bound address counts as unknown.
    std::unordered_set<ZT_Addr, ZT_Search_Addr_Hash> known;
    ZT_Address_Dock *dock = host ? host->address_dock() : nullptr;
    QTreeWidget *tree = dock ? dock->address_tree() : nullptr;
    if (!tree)
        return known;
    // The iterator visits items at every depth; the cast picks out the sub groups, since only they
    // carry a full three-part address.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (auto *ug = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(*it))
            known.insert(ZT_Addr(ug->m_hg, ug->m_mg, ug->m_ug));
    return known;
}

} // namespace

int CZT_Dlg_Dock_Bottom_Search::search_invalid_logic_addresses()
{
    begin_search();
    setCursor(Qt::WaitCursor);
    const auto known = search_dock_addresses(m_host);
    search_each_logic_pin(logic_pages(), [&](CZT_Logic_Control_Container *page, CZT_Logic_Control *block, int dir,
                                             int i, const ZT_Addr_Db &pin) {
        // Example: if the dock holds only 1/2/3, a pin on 1/2/4 is listed, one on 1/2/3 is not,
        // and an unbound pin is passed over.
        if (!pin.address().is_null() && !pin.m_str_comment.contains(k_search_connection_marker) &&
            !known.count(pin.address()))
            add_logic_row(page, block, pin, i, pin_type(dir));
    });
    return finish_check(k_search_no_invalid_logic);
}

int CZT_Dlg_Dock_Bottom_Search::search_invalid_control_addresses()
{
    begin_search();
    setCursor(Qt::WaitCursor);
    const auto known = search_dock_addresses(m_host);
    search_each_control_link(gui_pages(),
                             [&](CZT_Gui_Control_Container *page, CZT_Gui_Control *control, int i, const ZT_Addr &a) {
                                 // Links have only the tests for unbound and unknown; there is no
                                 // marker to look for, as a link passes on just its address.
                                 if (!a.is_null() && !known.count(a))
                                     add_control_row(page, control, i);
                             });
    return finish_check(k_search_no_invalid_control);
}

int CZT_Dlg_Dock_Bottom_Search::search_multiple_outputs()
{
    begin_search();
    setCursor(Qt::WaitCursor);
    struct Where {
        CZT_Logic_Control_Container *page;
        CZT_Logic_Control *block;
    };
    // Both lists grow in step, so one position names the output in the first and its page and
    // block in the second. Every append needs its partner.
    QVector<ZT_Search_Output> outputs;
    QVector<Where> where;
    // Numbers the blocks across all pages, so outputs of one block share a number. With blocks of
    // 2, 1 and 3 outputs, the entries 0 to 5 carry the numbers 0, 0, 1, 2, 2, 2; position 4 is
    // then the second output of the third block.
    int number = 0;
    for (CZT_Logic_Control_Container *page : logic_pages())
        for (CZT_Logic_Control *block : page->blocks()) {
            const auto &pins = block->record().m_list_io_output;
            for (int i = 0; i < pins.size(); ++i) {
                ZT_Search_Output o;
                o.block = number;
                o.index = i;
                o.addr = pins[i].io.address();
                o.feedback = zt_search_feedback_output(block->record().m_typ, i);
                outputs.append(o);
                where.append({page, block});
            }
            ++number;
        }
    // The results are positions in outputs, valid only while that list is unchanged. The rows
    // appear in the order in which they are returned.
    for (int at : zt_search_output_pairs(outputs)) {
        const Where &w = where[at];
        add_logic_row(w.page, w.block, w.block->record().m_list_io_output[outputs[at].index].io, outputs[at].index,
                      pin_type(1));
    }
    return finish_check(k_search_no_multiple_outputs);
}

// ---- Navigation, drops and buttons ----

void CZT_Dlg_Dock_Bottom_Search::slot_customContextMenuRequested(const QPoint &pos) { (void)pos; }

void CZT_Dlg_Dock_Bottom_Search::slot_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item || !m_host)
        return;
    // Everything needed is read from the row's texts, because the block or control may have been
    // deleted since the search. The height is taken now, as the user can resize the dock at any
    // time.
    const Search_Target target{item->text(k_col_guid).toUtf8(), parse_addr_text(item->text(k_col_addr).toUtf8()),
                               height()};
    for (const Search_Nav_Row &row : k_search_nav_rows)
        if (row.item_type == item->type()) {
            row.select(m_host, row, target);
            return;
        }
}

void CZT_Dlg_Dock_Bottom_Search::slot_itemClicked(QTreeWidgetItem *item, int column)
{
    // A single click already leads to the hit; both signals take the same path, so a change to the
    // navigation belongs in the other slot.
    slot_itemDoubleClicked(item, column);
}

bool CZT_Dlg_Dock_Bottom_Search::accepts_drag(const QObject *source) const
{
    ZT_Address_Dock *dock = m_host ? m_host->address_dock() : nullptr;
    if (!dock || !dock->is_own_tree(source))
        return false;
    // The current item decides: if it is a group above the sub group level, the drag is refused
    // even though it comes from the address dock's own tree.
    const QTreeWidgetItem *current = dock->address_tree() ? dock->address_tree()->currentItem() : nullptr;
    return current && current->type() == k_addr_item_ug;
}

void CZT_Dlg_Dock_Bottom_Search::drop_from(const QObject *source)
{
    ZT_Address_Dock *dock = m_host ? m_host->address_dock() : nullptr;
    ZT_Project_Store *store = m_host ? m_host->store() : nullptr;
    if (!dock || !dock->is_own_tree(source) || !dock->address_tree() || !store)
        return;
    // Each search empties the table: the last sub group's uses remain.
    for (QTreeWidgetItem *item : dock->address_tree()->selectedItems())
        if (auto *ug = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(item))
            if (ZT_Addr_Db *entry = store->m_addr_tree.find_addr_db(ug->m_hg, ug->m_mg, ug->m_ug))
                search_address(entry);
}

void CZT_Dlg_Dock_Bottom_Search::on_m_toolButton_search_clicked()
{
    // The button starts no search itself; it only explains the drag that does.
    notice(tr("Ziehen Sie eine Adresse aus dem Adressfenster in die Tabelle um nach einer Adresse zu suchen."));
}

void CZT_Dlg_Dock_Bottom_Search::on_m_toolButton_resize_columns_clicked() { resize_tree_columns(m_tree); }

// Removes the rows only; the column titles stay, and the table is ready for the next search.
void CZT_Dlg_Dock_Bottom_Search::on_m_toolButton_clear_clicked() { m_tree->clear(); }

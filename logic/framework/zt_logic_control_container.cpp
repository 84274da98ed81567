/*
 * Runs one logic page as an editable canvas inside its scroll area: it owns the page's block
 * widgets and carries edits, clipboard, drops, live telegrams and ticks to them. The project store
 * is the lasting copy. sync_blocks(false) builds the widgets from it and sync_blocks(true) writes
 * their records back, with m_unshown holding records that were read but not built. Changes to the
 * block list or to links go through pins_changed, so that the wires painted under the blocks
 * match. Most user actions first ask logic_host(), which can be null, and several refuse while
 * play is on.
 */
#include "logic/framework/zt_logic_control_container.h"

#include "model/zt_msg_ids.h"
#include "tarno_valis_common/zt_clipboard_records.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QHash>
#include <QSet>
#include <QMimeData>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QTreeWidget>
#include <QUuid>

#include "logic/framework/zt_dlg_logic_properties_page.h"
#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_raster.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic/framework/zt_logic_undo.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// The box is modal and runs its own event loop, so timers and network messages can be handled
// before this returns.
void canvas_info(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QString::fromLatin1(k_zt_box_title), text);
}

// True only when the drag started in the dock's own tree and the tree's current item has type 2.
// The item is read from the tree, not from the drag's data. Without a host or a dock the answer is
// false.
bool canvas_drag_from_address_tree(const QObject *source)
{
    ZT_Logic_Host *host = logic_host();
    ZT_Address_Dock *dock = host ? host->address_dock() : nullptr;
    if (!dock || !dock->is_own_tree(source))
        return false;
    QTreeWidget *tree = dock->address_tree();
    return tree && tree->currentItem() && tree->currentItem()->type() == 2;
}

} // namespace

// slot_copy writes this format and slot_paste reads it. Both must use the same name, or a paste
// finds nothing to insert.
const char k_logic_clipboard_format[] = "CZT_Logic_Control";
// Bounds both ways in which many blocks arrive at once: sync_blocks builds at most this many and
// keeps the rest in m_unshown, while paste_allowed refuses a paste that would go beyond it.
const int k_logic_page_max_blocks = 20000;

// The page is copied, so the canvas does not depend on the caller's object afterwards; a null page
// gives a default one. m_scroll_area stays null when the parent is another kind of widget, which
// is why its users test it first.
CZT_Logic_Control_Container::CZT_Logic_Control_Container(QWidget *parent, CZT_Logic_Main_Form *form,
                                                         const ZT_LOGIC_Page *page)
    : QWidget(parent), m_page(page ? *page : ZT_LOGIC_Page()), m_main_form(form),
      m_scroll_area(dynamic_cast<CZT_Logic_Control_Container_Sv *>(parent)),
      m_undo(new CZT_Logic_Control_Undo(this))
{
    setAcceptDrops(true);
    // The paint fills what it is asked for; scrolling can move the rest.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new canvas counts as modified until sync_blocks(false) has loaded it and cleared the flag.
    set_modified(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    zt_logic_connect_reset();
}

CZT_Logic_Control_Container::~CZT_Logic_Control_Container()
{
    // The blocks go while the canvas is whole; they leave its list.
    const QList<CZT_Logic_Control *> blocks = m_list_controls;
    m_list_controls.clear();
    // Left to QWidget's own clean-up of children, the blocks would be destroyed after this class's
    // members, while their destructors can still reach back into the canvas.
    qDeleteAll(blocks);
}

// The record must not be null. The new block is returned hidden; showing it is the caller's part,
// which lets a paste build many blocks before the first one appears.
CZT_Logic_Control *CZT_Logic_Control_Container::create_logic_control(ZT_LOGIC_Control *record)
{
    set_modified(true);
    CZT_Logic_Control *block = make_logic_control(this, *record);
    block->refresh_pin_addresses();
    m_list_controls.append(block);
    // Comes after the append, so that the connection index built next includes the new block's
    // pins.
    pins_changed();
    if (m_main_form)
        m_main_form->blocks_changed();
    return block;
}

// A type without a registry row still gets a block, but without the row's cyclic setting and
// preset name. The position is taken as given; dropEvent has already snapped and bounded it.
CZT_Logic_Control *CZT_Logic_Control_Container::create_new_block(int type, int x, int y)
{
    const ZT_Logic_Type *row = logic_type(type);
    ZT_Logic_Host &env = logic_env();
    if (row && (row->flags & k_logic_house_state) && env.house_state_notice_due()) {
        canvas_info(
            this,
            tr("Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden."));
        env.house_state_notice_shown();
    }
    set_modified(true);
    ZT_LOGIC_Control record;
    record.m_str_guid = QUuid::createUuid().toString().toUtf8();
    record.m_str_guid_parent_page = m_page.m_str_guid;
    record.m_typ = type;
    record.m_x = x;
    record.m_y = y;
    record.m_vke_typ = 0;
    record.m_activ = 1;
    if (row) {
        record.m_zykl_senden = row->cyclic;
        if (row->new_name)
            record.m_str_name = row->new_name;
    }
    CZT_Logic_Control *block = create_logic_control(&record);
    block->show();
    update_minimum_size();
    return block;
}

// The two directions are not mirror images. Writing to the project leaves the widgets and the
// modified flag as they are, while reading deletes every widget and builds new ones, so block
// pointers held from before are invalid afterwards.
void CZT_Logic_Control_Container::sync_blocks(bool to_project)
{
    ZT_Project_Store *store = logic_env().store();
    ZT_LOGIC_Page *project_page = store ? find_logic_page(store->m_logic_pages, m_page.m_str_guid) : nullptr;
    if (to_project) {
        // A page missing from the project is not stored anywhere.
        if (!project_page)
            return;
        // In one pass: a later block of the same GUID replaces the earlier.
        QList<ZT_LOGIC_Control> &records = project_page->m_list_control;
        records.clear();
        records.reserve(m_list_controls.size() + m_unshown.size());
        QHash<QByteArray, int> at;
        at.reserve(m_list_controls.size());
        for (CZT_Logic_Control *block : qAsConst(m_list_controls)) {
            const ZT_LOGIC_Control &record = block->record();
            const auto found = at.constFind(record.m_str_guid);
            if (found == at.constEnd()) {
                at.insert(record.m_str_guid, records.size());
                records.append(record);
            } else {
                ZT_LOGIC_Control given(record);
                // The replacing record takes the earlier one's place in the list: blocks with
                // GUIDs A, B, A are stored as two records, the second A first and then B.
                // Serialising works on a copy, so the block's own record is not touched.
                records[found.value()].set_text(given.serialize());
            }
        }
        // The read ones not built go back as they came, after the blocks.
        for (const ZT_LOGIC_Control &record : qAsConst(m_unshown))
            records.append(record);
        return;
    }
    const QList<CZT_Logic_Control *> old = m_list_controls;
    // The list is emptied before the blocks are deleted, so nothing that runs during their
    // destruction can find a half-deleted block in it.
    m_list_controls.clear();
    qDeleteAll(old);
    m_unshown.clear();
    pins_changed();
    if (project_page) {
        QList<ZT_LOGIC_Control> &records = project_page->m_list_control;
        // With 20003 records, 20000 become widgets and the last 3 go to m_unshown, from where the
        // writing direction returns them to the project.
        const int built = std::min(int(records.size()), k_logic_page_max_blocks);
        for (int i = 0; i < built; ++i)
            create_logic_control(&records[i]);
        for (int i = built; i < records.size(); ++i)
            m_unshown.append(records[i]);
    }
    update_minimum_size();
    // Must come last, because each create_logic_control above sets the flag. If the page is
    // missing from the project, the canvas ends up empty and unmodified.
    set_modified(false);
}

// Does nothing unless the last read left records over. The total named in the box is the sum of
// built and kept ones, for example 20000 + 3 = 20003.
void CZT_Logic_Control_Container::report_unshown()
{
    if (m_unshown.isEmpty())
        return;
    const int all = m_list_controls.size() + m_unshown.size();
    TRACE(1, 1, "LOGIC PAGE %s: %d BLOCKS READ, %d SHOWN, %d KEPT UNSHOWN\n", m_page.m_str_guid.constData(), all,
          int(m_list_controls.size()), int(m_unshown.size()));
    canvas_info(this,
                tr("Die Seite „%1“ enthält %2 Logiken, gezeigt werden höchstens %3. Die übrigen %4 bleiben unverändert im Projekt.")
                    .arg(QString::fromUtf8(m_page.m_str_caption))
                    .arg(all)
                    .arg(k_logic_page_max_blocks)
                    .arg(m_unshown.size()));
}

// Sizes the canvas to its outermost blocks plus a fifth of the scroll area as room to go on
// building, and to at least 300 by 300. A block at x 900 with width 100 in an area 500 wide gives
// 900 + 100 + 100 = 1100. It has to run again after blocks are added or moved outwards, or they
// can lie beyond the reach of the scroll bars.
void CZT_Logic_Control_Container::update_minimum_size()
{
    const int sw = m_scroll_area ? m_scroll_area->width() : 0;
    const int sh = m_scroll_area ? m_scroll_area->height() : 0;
    int w = 300;
    int h = 300;
    for (CZT_Logic_Control *block : qAsConst(m_list_controls)) {
        w = std::max(w, int(float(block->x() + block->width()) + 0.2f * float(sw)));
        h = std::max(h, int(float(block->y() + block->height()) + 0.2f * float(sh)));
    }
    setMinimumSize(std::min(w, k_logic_canvas_max), std::min(h, k_logic_canvas_max));
}

// Counts over the canvases of all pages of the main form, this one included. Without a main form
// the result is 0, so a limit checked against it lets the block through.
int CZT_Logic_Control_Container::count_blocks_of_type(int type) const
{
    int n = 0;
    if (!m_main_form)
        return 0;
    for (CZT_Logic_Control_Container *page : m_main_form->containers())
        for (CZT_Logic_Control *block : page->blocks())
            if (block->record().m_typ == type)
                ++n;
    return n;
}

// True while fewer than max blocks of the type exist, so it has to be asked before the new block
// is created. A refusal shows its own message; the caller just stops.
bool CZT_Logic_Control_Container::check_instance_limit(int type, int max)
{
    if (count_blocks_of_type(type) < max)
        return true;
    canvas_info(this, tr("Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!"));
    return false;
}

void CZT_Logic_Control_Container::connect_refused(bool same_block)
{
    canvas_info(this, same_block ? tr("Quelle und Ziel dürfen nicht identisch sein!")
                                 : tr("Es kann nur Eingang mit Ausgang oder Ausgang mit Eingang verbunden werden!"));
}

void CZT_Logic_Control_Container::set_modified(bool modified)
{
    m_modified = modified;
    if (m_main_form)
        m_main_form->update_modified_state();
}

// A focused block counts as well as the canvas itself, since clicking a block moves the focus to
// that child. A widget nested deeper inside a block does not count.
bool CZT_Logic_Control_Container::haveFocus()
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == this || f->parentWidget() == this);
}

QList<CZT_Logic_Control *> CZT_Logic_Control_Container::selected_blocks() const
{
    QList<CZT_Logic_Control *> out;
    for (CZT_Logic_Control *block : m_list_controls)
        if (block->is_selected())
            out.append(block);
    return out;
}

// Only a full clear empties the pin display. When one block is excepted, the display is left alone
// because that block may be the one it shows.
void CZT_Logic_Control_Container::clear_selection(CZT_Logic_Control *except)
{
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        if (block != except)
            block->set_selected(false);
    if (!except)
        if (ZT_Logic_Host *host = logic_host())
            host->show_block_pins(nullptr);
}

void CZT_Logic_Control_Container::slot_clear_selection(CZT_Logic_Control *except)
{
    if (logic_host())
        clear_selection(except);
}

void CZT_Logic_Control_Container::slot_select_all()
{
    ZT_Logic_Host *host = logic_host();
    if (!host || host->play() || !isVisible())
        return;
    select_blocks(m_list_controls);
}

// m_selecting_many is up while the blocks are marked, and the pin display is set once afterwards,
// to the last block of the list, instead of once per block.
void CZT_Logic_Control_Container::select_blocks(const QList<CZT_Logic_Control *> &blocks)
{
    if (blocks.isEmpty())
        return;
    m_selecting_many = true;
    for (CZT_Logic_Control *block : blocks)
        block->set_selected(true);
    m_selecting_many = false;
    if (ZT_Logic_Host *host = logic_host())
        host->show_block_pins(blocks.last());
}

void CZT_Logic_Control_Container::slot_copy()
{
    if (!logic_host() || !haveFocus())
        return;
    QByteArray data;
    int n = 0;
    for (CZT_Logic_Control *block : selected_blocks()) {
        data += block->record().serialize();
        // Each record text is closed by a zero byte, which is how slot_paste tells whole texts
        // apart.
        data += '\0';
        ++n;
    }
    QClipboard *clipboard = QApplication::clipboard();
    // With nothing selected the clipboard keeps its former content.
    if (n == 0 || !clipboard)
        return;
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_logic_clipboard_format), data);
    clipboard->clear();
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    clipboard->setMimeData(mime);
}

void CZT_Logic_Control_Container::slot_cut()
{
    if (!logic_host() || !haveFocus())
        return;
    // Copy comes first, since the deletion destroys the selected blocks whose records are copied.
    slot_copy();
    slot_delete();
}

void CZT_Logic_Control_Container::slot_delete()
{
    ZT_Logic_Host *host = logic_host();
    if (!host || !haveFocus())
        return;
    // The pin display lets go of its block before that block can be deleted below.
    host->show_block_pins(nullptr);
    // One undo step for the whole selection.
    QSet<CZT_Logic_Control *> gone;
    {
        const CZT_Logic_Control_Undo::Step_Scope step(*m_undo);
        for (CZT_Logic_Control *block : qAsConst(m_list_controls))
            if (block->is_selected()) {
                // The record is saved while the block still exists. The blocks are only collected
                // in this loop, as deleting them here would change the list being walked.
                m_undo->push(CZT_Logic_Control_Undo::k_deleted, block->record());
                gone.insert(block);
            }
    }
    remove_blocks(gone);
    update();
    set_modified(true);
}

// Takes the blocks out of the list in one pass and only then deletes them, so the pointers in the
// set are invalid after the call. An empty set changes nothing, not even the modified flag.
void CZT_Logic_Control_Container::remove_blocks(const QSet<CZT_Logic_Control *> &blocks)
{
    if (blocks.isEmpty())
        return;
    QList<CZT_Logic_Control *> kept;
    kept.reserve(m_list_controls.size());
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        if (!blocks.contains(block))
            kept.append(block);
    m_list_controls = kept;
    // The list is whole already: the blocks need not leave it one by one.
    m_removing = true;
    qDeleteAll(blocks);
    m_removing = false;
    pins_changed();
    if (m_main_form)
        m_main_form->blocks_changed();
    set_modified(true);
}

void CZT_Logic_Control_Container::show_blocks(const QList<CZT_Logic_Control *> &blocks)
{
    if (blocks.isEmpty())
        return;
    // Each shown child posts a repaint of its own, and Qt weighs every such
    // child against all its siblings: the canvas repaints them in one go
    // instead (pins_changed below). Repaints other widgets asked for before
    // are delivered first, so that only the copies' go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    for (CZT_Logic_Control *block : blocks)
        block->show();
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    pins_changed();
    update();
}

bool CZT_Logic_Control_Container::paste_allowed(int count)
{
    // The sum is formed in 64 bits so that a huge count cannot wrap. A page with 19998 blocks
    // accepts 2 more and refuses 3.
    if (m_list_controls.size() + qint64(count) <= k_logic_page_max_blocks)
        return true;
    canvas_info(this, tr("Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon %2.")
                          .arg(k_logic_page_max_blocks)
                          .arg(m_list_controls.size()));
    return false;
}

// Turns clipboard texts into records, drops those that may exist only once, gives the rest new
// GUIDs and places, builds them hidden, renames their connections and shows them together. The
// steps that can refuse come before the first block is made, so a refused paste leaves the canvas
// unchanged.
void CZT_Logic_Control_Container::slot_paste()
{
    ZT_Logic_Host *host = logic_host();
    if (!host || host->play() || !haveFocus())
        return;
    const QClipboard *clipboard = QApplication::clipboard();
    // Outside input: only whole texts, each ended by a zero byte, and only
    // through the record reader.
    QList<QByteArray> texts =
        zt_clipboard_records(clipboard ? clipboard->mimeData() : nullptr, k_logic_clipboard_format);
    if (texts.isEmpty())
        return;
    if (!paste_allowed(texts.size()))
        return;
    QList<ZT_LOGIC_Control> records;
    records.reserve(texts.size());
    for (const QByteArray &text : qAsConst(texts))
        records.append(ZT_LOGIC_Control(text));
    texts.clear();
    // A block that may exist once in the project is pasted only while the
    // project has none, as the palette's drop allows.
    QHash<int, int> once;
    QList<ZT_LOGIC_Control> kept;
    kept.reserve(records.size());
    for (ZT_LOGIC_Control &record : records) {
        const ZT_Logic_Type *row = logic_type(record.m_typ);
        if (row && (row->flags & k_logic_once_per_project)) {
            auto it = once.find(record.m_typ);
            if (it == once.end())
                it = once.insert(record.m_typ, count_blocks_of_type(record.m_typ));
            // The count starts with the blocks already in the project and grows with each record
            // let through. From 0, the first record of a type passes and a second in the same
            // paste is dropped; from 1, both are dropped.
            if (it.value()++ >= 1)
                continue;
        }
        kept.append(std::move(record));
    }
    const bool refused = kept.size() < records.size();
    records.swap(kept);
    kept.clear();
    if (refused)
        canvas_info(this, tr("Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!"));
    if (records.isEmpty())
        return;
    clear_selection(nullptr);
    // Read before the loop overwrites the parent GUIDs. The first record decides for the whole
    // paste.
    const bool same_page = records.first().m_str_guid_parent_page == m_page.m_str_guid;
    // One pass: each copy is built hidden at its place, with the canvas's
    // updates suspended; all are shown together at the end, after the
    // updates are back (re-enabling marks every visible child dirty).
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    m_pasting = true;
    const int step = host->raster_move();
    QList<CZT_Logic_Control *> pasted;
    pasted.reserve(records.size());
    for (ZT_LOGIC_Control &record : records) {
        record.m_str_guid = QUuid::createUuid().toString().toUtf8();
        record.m_str_guid_parent_page = m_page.m_str_guid;
        // On the page they came from, copies are shifted so that they do not cover their
        // originals: by one raster step and a snap, or by 8 pixels, so x 100 becomes 108. On
        // another page they keep their positions. Coordinates are bounded before and after the
        // shift, and the sum is 64 bits wide, so extreme clipboard values cannot overflow.
        if (same_page) {
            const qint64 x = logic_canvas_coord(record.m_x);
            const qint64 y = logic_canvas_coord(record.m_y);
            if (host->raster_on()) {
                record.m_x = logic_raster_snap(logic_canvas_coord(x + step), step);
                record.m_y = logic_raster_snap(logic_canvas_coord(y + step), step);
            } else {
                record.m_x = logic_canvas_coord(x + 8);
                record.m_y = logic_canvas_coord(y + 8);
            }
        }
        record.serialize();
        CZT_Logic_Control *block = create_logic_control(&record);
        block->set_selected(true);
        pasted.append(block);
    }
    records.clear();
    // The copies connect among themselves by names of their own.
    QHash<QByteArray, QByteArray> renamed;
    for (CZT_Logic_Control *block : qAsConst(pasted))
        for (auto *list : {&block->record().m_list_io_input, &block->record().m_list_io_output})
            for (ZT_Logic_Pin &pin : *list) {
                QByteArray &comment = pin.io.m_str_comment;
                if (!comment.contains(k_logic_connection_prefix))
                    continue;
                // Pins that shared a connection name share the new one too, so links within the
                // copied group survive while none remains to the originals. The connection index
                // is rebuilt after this renaming, in show_blocks.
                auto it = renamed.find(comment);
                if (it == renamed.end())
                    it = renamed.insert(comment, zt_logic_new_connection_name());
                comment = it.value();
            }
    // A paste records no undo snapshot.
    setUpdatesEnabled(updates);
    show_blocks(pasted);
    m_pasting = false;
    host->show_block_pins(pasted.last());
    if (m_scroll_area)
        m_scroll_area->ensureVisible(pasted.first()->record().m_x, pasted.first()->record().m_y, 50, 50);
    // The copies are selected now and replace the originals on the clipboard, so a repeated paste
    // steps onward: 100, 108, 116 with the raster off.
    slot_copy();
    update_minimum_size();
}

void CZT_Logic_Control_Container::slot_undo()
{
    ZT_Logic_Host *host = logic_host();
    if (!host || host->play() || !isVisible())
        return;
    m_undo->undo();
}

void CZT_Logic_Control_Container::slot_redo()
{
    ZT_Logic_Host *host = logic_host();
    if (!host || host->play() || !isVisible())
        return;
    m_undo->redo();
}

void CZT_Logic_Control_Container::refresh_blocks()
{
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        block->refresh();
}

// A block joins at most once. The signal goes out only when the list grows from empty to one
// entry; later joiners rely on the ticking that is already running.
void CZT_Logic_Control_Container::tick_join(CZT_Logic_Control *block)
{
    for (const QPointer<CZT_Logic_Control> &b : qAsConst(m_ticking))
        if (b == block)
            return;
    m_ticking.append(block);
    if (m_ticking.size() == 1)
        emit tick_busy_started();
}

void CZT_Logic_Control_Container::tick(int period_ms)
{
    if (m_ticking.isEmpty())
        return;
    // The walk uses a copy, because a block's tick may let others join or delete blocks. The
    // guarded pointers turn null for deleted ones, and a block no longer in m_list_controls is
    // skipped.
    const QList<QPointer<CZT_Logic_Control>> list = m_ticking;
    for (const QPointer<CZT_Logic_Control> &b : list)
        if (b && b->needs_tick() && m_list_controls.contains(b.data()))
            b->tick(period_ms);
    // Blocks whose work is finished leave only after the round. Once the list is empty, the next
    // tick_join emits its signal again.
    m_ticking.erase(std::remove_if(m_ticking.begin(), m_ticking.end(),
                                   [this](const QPointer<CZT_Logic_Control> &b) {
                                       return !b || !b->needs_tick() || !m_list_controls.contains(b.data());
                                   }),
                    m_ticking.end());
}

void CZT_Logic_Control_Container::on_message(CZT_Network_Msg *header, const char *data)
{
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        block->on_message(header, data);
}

void CZT_Logic_Control_Container::on_telegram(ZT_Addr_Tgm telegram)
{
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        block->on_telegram(telegram);
}

bool CZT_Logic_Control_Container::send_page_text(unsigned int id, const QByteArray &text)
{
    return logic_env().send_text(id, text);
}

// A page of type 1 gets its values for one chosen caller: stop, request, then the caller's GUID,
// in that order. Without a valid caller nothing is sent for it, not even the stop.
void CZT_Logic_Control_Container::request_online_values(bool on)
{
    if (!on) {
        send_page_text(zt_msg::k_logic_online_stop, m_page.m_str_guid);
        return;
    }
    if (m_page.m_typ == 1) {
        if (m_list_caller_guids.isEmpty() || m_caller_index >= m_list_caller_guids.size())
            return;
        send_page_text(zt_msg::k_logic_online_stop, m_page.m_str_guid);
        send_page_text(zt_msg::k_logic_online_request, m_page.m_str_guid);
        send_page_text(zt_msg::k_logic_526,
                       QString::fromUtf8(m_list_caller_guids[m_caller_index]).toLatin1());
        return;
    }
    send_page_text(zt_msg::k_logic_online_request, m_page.m_str_guid);
}

void CZT_Logic_Control_Container::set_online(bool logged_in)
{
    if (logged_in && isVisible() && logic_env().play())
        send_page_text(zt_msg::k_logic_online_request, m_page.m_str_guid);
    update();
}

void CZT_Logic_Control_Container::on_play(bool play)
{
    if (play && isVisible())
        request_online_values(true);
    update();
}

void CZT_Logic_Control_Container::slot_combo_up_currentIndexChanged(int index)
{
    // m_filling_combo keeps out the index changes that fill_callers causes itself; otherwise
    // adding the first entry would overwrite the remembered caller with 0.
    if (!isVisible() || index < 0 || m_filling_combo || index >= m_list_caller_guids.size())
        return;
    m_caller_index = index;
    request_online_values(true);
}

void CZT_Logic_Control_Container::mousePressEvent(QMouseEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    host->set_connect_tool(false);
    host->set_disconnect_tool(false);
    host->logic_connect();
    host->logic_disconnect();
    // A press on the canvas gives up a half-made connection along with the tools and the
    // selection.
    zt_logic_connect_reset();
    clear_selection(nullptr);
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        m_point_rubber = event->localPos().toPoint();
    // False means the canvas was deleted while the dialog ran, so the update() below must not be
    // reached.
    if (event->button() == Qt::RightButton && !edit_page_properties())
        return;
    update();
}

// Returns false only when this canvas no longer exists; a cancelled dialog returns true and
// changes nothing. After false the caller may not touch any member.
bool CZT_Logic_Control_Container::edit_page_properties()
{
    // The pages may be rebuilt while the dialog runs: then this canvas and
    // its dialog are gone.
    QPointer<CZT_Logic_Control_Container> alive(this);
    QPointer<CZT_Dlg_Logic_Properties_Page> dialog(new CZT_Dlg_Logic_Properties_Page(this));
    const int result = dialog->exec();
    if (!alive)
        return false;
    delete dialog;
    if (result != QDialog::Accepted)
        return true;
    set_modified(true);
    for (CZT_Logic_Control *block : qAsConst(m_list_controls))
        block->relayout();
    if (ZT_Logic_Host *host = logic_host())
        host->rebuild_page_tree();
    return true;
}

void CZT_Logic_Control_Container::mouseMoveEvent(QMouseEvent *event)
{
    // A pending connection's wire follows the pointer.
    if (g_connect_state > 0)
        update();
    // A null point means that no selection rectangle is being drawn; the left press sets it and
    // the release clears it.
    if (m_point_rubber.isNull())
        return;
    // Normalizing lets the drag go in any direction. The visible frame lies 2 pixels inside the
    // tested area: from (10, 10) to (110, 60) it is drawn from (12, 12) to (108, 58).
    const QRect r = QRect(m_point_rubber, event->localPos().toPoint()).normalized();
    m_rect_rubber = r.adjusted(2, 2, -2, -2);
    for (CZT_Logic_Control *block : qAsConst(m_list_controls)) {
        // Only the block's top left corner counts, so a block merely overlapped by the rectangle
        // is not selected. Blocks outside are deselected on each move, which lets the selection
        // shrink again.
        if (r.contains(block->pos())) {
            block->set_selected(true);
            if (selected_blocks().size() == 1)
                block->setFocus(Qt::MouseFocusReason);
        } else {
            block->set_selected(false);
        }
    }
    update();
}

void CZT_Logic_Control_Container::mouseReleaseEvent(QMouseEvent *event)
{
    (void)event;
    update();
    // update() only schedules the repaint, so the paint that follows already sees the cleared
    // rectangle.
    m_rect_rubber = QRect();
    m_point_rubber = QPoint();
}

void CZT_Logic_Control_Container::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ZT_Logic_Host &env = logic_env();
    const QColor background = env.play() ? QColor(228, 228, 228) : QColor(Qt::white);
    const QRect exposed = event->rect();
    // The widget is declared opaque, so Qt does not erase behind it and each exposed pixel must be
    // filled here first. Raster, selection rectangle and wires are then laid over it in this
    // order.
    painter.fillRect(exposed, background);
    if (env.raster_on())
        paint_logic_raster(painter, size(), env.raster_view(),
                           QColor(255 - background.red(), 255 - background.green(), 255 - background.blue()),
                           exposed);
    if (!m_rect_rubber.isNull()) {
        painter.save();
        painter.setOpacity(0.5);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(Qt::lightGray));
        painter.drawRoundedRect(QRect(m_rect_rubber.left(), m_rect_rubber.top(),
                                      m_rect_rubber.right() - m_rect_rubber.left() + 1,
                                      m_rect_rubber.bottom() - m_rect_rubber.top() + 1),
                                4, 4);
        painter.restore();
    }
    paint_connections(painter, exposed);
}

void CZT_Logic_Control_Container::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    if (host->play()) {
        event->ignore();
        return;
    }
    if (canvas_drag_from_address_tree(event->source()) || host->palette_list(event->source()))
        event->acceptProposedAction();
}

void CZT_Logic_Control_Container::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void CZT_Logic_Control_Container::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
}

void CZT_Logic_Control_Container::dropEvent(QDropEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    // The list is null for a drag that did not start in the palette. Such a drop is accepted
    // outside play but creates nothing on the bare canvas.
    QListWidget *list = host->palette_list(event->source());
    if (host->play()) {
        if (list)
            canvas_info(this, tr("Nur möglich wenn Play ausgeschaltet ist."));
        return;
    }
    event->acceptProposedAction();
    if (!list || !list->currentItem())
        return;
    const int type = list->currentItem()->type();
    const ZT_Logic_Type *row = logic_type(type);
    if (row && (row->flags & k_logic_once_per_project) && !check_instance_limit(type, 1))
        return;
    const int step = host->raster_move();
    const QPoint at = event->posF().toPoint();
    int x = logic_raster_snap(at.x(), step);
    int y = logic_raster_snap(at.y(), step);
    // A snapped position past the edge is pulled 5 pixels inside: 610 on a canvas 600 wide becomes
    // 595, which need not lie on the raster.
    if (x > width())
        x = width() - 5;
    if (y > height())
        y = height() - 5;
    CZT_Logic_Control *block = create_new_block(type, x, y);
    clear_selection(nullptr);
    block->set_selected(true);
}

// Finds the blocks of type 1000 on all pages whose second parameter holds this page's GUID and
// offers them as callers. Combo entries and m_list_caller_guids are filled in step, so a combo
// index is also an index into the list.
void CZT_Logic_Control_Container::fill_callers()
{
    m_filling_combo = true;
    QLabel *label = m_main_form ? m_main_form->label_up() : nullptr;
    QComboBox *combo = m_main_form ? m_main_form->combo_up() : nullptr;
    if (label)
        label->show();
    if (combo) {
        combo->show();
        combo->clear();
    }
    m_list_caller_guids.clear();
    const QList<CZT_Logic_Control_Container *> pages =
        m_main_form ? m_main_form->containers() : QList<CZT_Logic_Control_Container *>();
    for (int i = 0; i < pages.size(); ++i) {
        for (CZT_Logic_Control *block : pages[i]->blocks()) {
            if (block->record().m_typ != 1000 || block->record().m_list_param.size() < 2)
                continue;
            if (block->record().m_list_param[1].m_str_value != m_page.m_str_guid)
                continue;
            m_list_caller_guids.append(block->record().m_str_guid);
            if (combo)
                combo->addItem(QStringLiteral("%1(%2): %3")
                                   .arg(QString::fromUtf8(pages[i]->page().m_str_caption))
                                   .arg(i)
                                   .arg(QString::fromUtf8(block->record().m_str_name)));
        }
    }
    if (!m_list_caller_guids.isEmpty()) {
        // The remembered choice survives a refill but is held inside the new list: index 3 with
        // two callers left becomes 1.
        m_caller_index = std::min(m_caller_index, m_list_caller_guids.size() - 1);
        if (combo)
            combo->setCurrentIndex(m_caller_index);
    }
    request_online_values(true);
    m_filling_combo = false;
}

// Selection, undo actions and caller combo are set afresh for the page coming into view, and its
// online values are requested; for type 1, fill_callers does the last part once the callers are
// known.
void CZT_Logic_Control_Container::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (logic_host()) {
        clear_selection(nullptr);
        m_undo->update_actions();
    }
    if (m_page.m_typ == 1) {
        fill_callers();
        return;
    }
    if (m_main_form) {
        if (m_main_form->label_up())
            m_main_form->label_up()->hide();
        if (m_main_form->combo_up())
            m_main_form->combo_up()->hide();
    }
    request_online_values(true);
}

void CZT_Logic_Control_Container::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (logic_host()) {
        clear_selection(nullptr);
        m_undo->disable_actions();
    }
}

CZT_Logic_Control_Container_Sv::CZT_Logic_Control_Container_Sv(QWidget *parent, CZT_Logic_Main_Form *form,
                                                               const ZT_LOGIC_Page *page)
    : QScrollArea(parent), m_container(nullptr)
{
    // The canvas finds its scroll area by casting this parent. That works here already, because
    // the base classes are complete by the time the constructor body runs.
    m_container = new CZT_Logic_Control_Container(this, form, page);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    // The scroll area takes ownership of the canvas. Being resizable, the canvas fills the
    // viewport but does not shrink below the minimum set by update_minimum_size, and scroll bars
    // appear from there on.
    setWidget(m_container);
    setWidgetResizable(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

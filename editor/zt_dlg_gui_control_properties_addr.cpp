/*
 * Shows the address links of one control as tree rows and writes edited rows back into that
 * control and into the selected controls of its type. Loading fills the rows from the control's
 * record. A typed address, a drop or a delete changes row texts, marks those rows as changed and
 * ends in written_back, which calls set_control in write-back mode. m_guard is shared by these
 * paths: while it is set, the tree's change signals are ignored and set_control refuses a non-null
 * control, so an edit must clear it before writing back.
 */
#include "editor/zt_dlg_gui_control_properties_addr.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>

#include "address/zt_addr_link_rows.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"
#include "net/zt_address_dock.h"
#include "resources/zt_resources.h"
#include "ui_zt_dlg_gui_control_properties_addr.h"
#include "tarno_valis_common/zt_drag_origin.h"

namespace {

// An edit of the links is one undo step: the control and the selected
// controls of its type that take its links, as they were before.
void link_panel_snapshot(CZT_Gui_Control *c)
{
    // Without a container or an undo history no snapshot is taken, yet the edit itself still goes
    // ahead.
    if (!c->m_container || !c->m_container->undo_history())
        return;
    // The edited control leads the list and is skipped in the loop, so it is not pushed twice when
    // it is also selected.
    QList<CZT_Gui_Control *> controls{c};
    for (CZT_Gui_Control *o : c->m_container->selected_controls())
        if (o != c && o->m_record.m_typ == c->m_record.m_typ)
            controls.append(o);
    c->m_container->undo_history()->push_controls(CZT_Gui_Control_Undo::k_changed, controls);
}

} // namespace

CZT_Dlg_GUI_Control_Properties_Addr::TreeItem::TreeItem(CZT_Dlg_GUI_Control_Properties_Addr *panel,
                                                        QWidget *parent)
    : ZT_Link_Tree(parent), m_panel(panel)
{
}

// Hovering and dropping both go through the panel's drag_source, so a drag accepted here is looked
// up again when it lands.
bool CZT_Dlg_GUI_Control_Properties_Addr::TreeItem::accepts_drag(const QObject *source) const
{
    return m_panel->m_control && m_panel->drag_source(source);
}

void CZT_Dlg_GUI_Control_Properties_Addr::TreeItem::drop(QDropEvent *event)
{
    m_panel->drop_addresses(event);
}

CZT_Dlg_GUI_Control_Properties_Addr::CZT_Dlg_GUI_Control_Properties_Addr(QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_GUI_Control_Properties_Addr)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    // The tree is built by hand because it needs a pointer back to the panel, and only after
    // setupUi, which creates the frame that holds it.
    m_tree = new TreeItem(this, ui->m_frame_parent);
    auto *grid = new QGridLayout(ui->m_frame_parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tree, 0, 0);
    zt_link_rows::setup_tree(m_tree);
    m_tree->setHeaderLabels({tr("Name"), tr("Adresse"), tr("Name"), QString()});
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemClicked);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            &CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemChanged);
    resize_columns();
}

CZT_Dlg_GUI_Control_Properties_Addr::~CZT_Dlg_GUI_Control_Properties_Addr()
{
    delete ui;
}

ZT_Gui_Editor *CZT_Dlg_GUI_Control_Properties_Addr::editor() const
{
    return m_control ? m_control->host()->gui_editor() : nullptr;
}

// No control counts as play mode, so callers that block editing during play also block it while
// the panel is empty.
bool CZT_Dlg_GUI_Control_Properties_Addr::play() const
{
    return !m_control || m_control->host()->play();
}

QTreeWidget *CZT_Dlg_GUI_Control_Properties_Addr::drag_source(const QObject *source) const
{
    ZT_Gui_Editor *ed = editor();
    return ed ? zt_link_rows::drag_source(ed->address_dock(), play(), source) : nullptr;
}

void CZT_Dlg_GUI_Control_Properties_Addr::resize_columns()
{
    zt_link_rows::resize_columns(m_tree);
}

// Runs as the callback registered with m_control.set. The guard returns to its earlier value
// instead of false, because the control may vanish inside a section that is already guarded.
void CZT_Dlg_GUI_Control_Properties_Addr::control_gone()
{
    const bool guard = m_guard;
    m_guard = true;
    m_control.reset();
    m_tree->clear();
    m_guard = guard;
}

// A null address gives an empty cell. An address the host does not know still shows its formatted
// text, but with an empty comment.
void CZT_Dlg_GUI_Control_Properties_Addr::show_stored(QTreeWidgetItem *row, const ZT_Addr &addr)
{
    ZT_Addr_Db *entry = !addr.is_null() && m_control ? m_control->host()->find_addr(addr) : nullptr;
    row->setText(zt_link_rows::k_col_addr, addr.is_null() && !entry ? QString() : QString::fromLatin1(format_addr_text(addr)));
    row->setText(zt_link_rows::k_col_comment, entry ? QString::fromUtf8(entry->m_str_comment) : QString());
}

// The kind is stored as the item's type: ordinary links pass their list index, and write-back
// compares the type with k_row_disable and k_row_hide. Those two constants must therefore stay
// clear of the link indices.
void CZT_Dlg_GUI_Control_Properties_Addr::add_link_row(int kind, const QString &caption, const ZT_Addr &link)
{
    auto *row = new QTreeWidgetItem(m_tree, kind);
    row->setText(zt_link_rows::k_col_name, caption);
    row->setIcon(zt_link_rows::k_col_name, QIcon(QStringLiteral(":/images/icons/io_inout.png")));
    show_stored(row, link);
}

// Turns the row's text back into an address. If the host has an entry for it, the entry's own
// address is used; otherwise the parsed one is kept, so unknown addresses can be linked too.
ZT_Addr CZT_Dlg_GUI_Control_Properties_Addr::row_address(const QTreeWidgetItem *row) const
{
    const ZT_Addr parsed = parse_addr_text(row->text(zt_link_rows::k_col_addr).toUtf8());
    ZT_Addr_Db *entry = m_control && !parsed.is_null() ? m_control->host()->find_addr(parsed) : nullptr;
    return entry ? entry->address() : parsed;
}

void CZT_Dlg_GUI_Control_Properties_Addr::set_control(CZT_Gui_Control *control, bool write_back)
{
    // Clearing comes before the guard check, so a null control empties the panel even during a
    // guarded step.
    if (!control) {
        m_control.reset();
        const bool guard = m_guard;
        m_guard = true;
        m_tree->clear();
        m_guard = guard;
        return;
    }
    if (m_guard)
        return;
    m_guard = true;
    m_control.set(control, this, &CZT_Dlg_GUI_Control_Properties_Addr::control_gone);
    // Loading rebuilds all rows. Write-back keeps them and matches them to links by position, so
    // the tree must already show this control's rows: row 2 goes to m_list_addr[2].
    if (!write_back) {
        m_tree->clear();
        const auto &links = control->m_record.m_list_addr;
        for (int n = 0; n < links.size(); ++n)
            add_link_row(n, QString::fromUtf8(links[n].m_str_caption), links[n].m_addr);
        resize_columns();
    } else {
        ZT_GUI_Control &r = control->m_record;
        // The snapshot must come before the loop below, or undo would hold the new addresses.
        link_panel_snapshot(control);
        for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
            QTreeWidgetItem *row = m_tree->topLevelItem(n);
            if (!zt_link_rows::changed(row))
                continue;
            // The mark is removed as the row is stored, so the next write-back skips it unless it
            // is edited again.
            zt_link_rows::mark_changed(row, false);
            const ZT_Addr a = row_address(row);
            if (row->type() == k_row_disable)
                r.m_addr_disable = a;
            else if (row->type() == k_row_hide)
                r.m_addr_hide = a;
            else if (n < r.m_list_addr.size())
                r.m_list_addr[n].m_addr = a;
        }
        copy_links_to_selection(control);
        resize_columns();
    }
    m_guard = false;
    control->update();
}

// Copies whole link entries, caption included, up to the shorter list. With three links here and
// two in the other control, entries 0 and 1 are copied and the third is dropped.
void CZT_Dlg_GUI_Control_Properties_Addr::copy_links_to_selection(CZT_Gui_Control *control)
{
    if (!control->m_container)
        return;
    const auto &links = control->m_record.m_list_addr;
    for (CZT_Gui_Control *c : control->m_container->selected_controls()) {
        if (c == control || c->m_record.m_typ != control->m_record.m_typ)
            continue;
        auto &to = c->m_record.m_list_addr;
        for (int n = 0; n < links.size() && n < to.size(); ++n)
            to[n] = links[n];
    }
}

void CZT_Dlg_GUI_Control_Properties_Addr::written_back()
{
    // The guard is clear again: the rows go into the control.
    if (!m_control)
        return;
    // The control is tested again afterwards, since m_control empties itself when its control goes
    // away.
    set_control(m_control, true);
    if (m_control && m_control->m_container) {
        m_control->m_container->update();
        m_control->m_container->set_modified(true);
    }
}

void CZT_Dlg_GUI_Control_Properties_Addr::drop_addresses(QDropEvent *event)
{
    QTreeWidget *source = m_control ? drag_source(zt_drag_source(event->source(), event->mimeData())) : nullptr;
    if (!source) {
        event->ignore();
        return;
    }
    // Filling several rows under the guard keeps each text change from starting its own
    // write-back; the single call below stores them all as one undo step.
    m_guard = true;
    if (QTreeWidgetItem *row = m_tree->itemAt(event->pos())) {
        event->acceptProposedAction();
        zt_link_rows::fill_rows(m_tree, m_tree->indexOfTopLevelItem(row), zt_link_rows::dropped_rows(source));
    }
    resize_columns();
    m_guard = false;
    written_back();
    if (m_control)
        m_control->apply_properties();
}

// Only moves the selection in the address dock; the link stays as it is, and play mode does not
// prevent it.
void CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemClicked(QTreeWidgetItem *item, int)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed || !item)
        return;
    const ZT_Addr a = parse_addr_text(item->text(zt_link_rows::k_col_addr).toUtf8());
    if (!a.is_null())
        if (ZT_Address_Dock *dock = ed->address_dock())
            dock->select_address(a.hg, a.mg, a.ug);
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_customContextMenuRequested(QPoint p)
{
    (void)p;
    if (!editor() || play())
        return;
    // The menu depends on the first selected row having an address, but deletion then covers the
    // whole selection.
    const QList<QTreeWidgetItem *> rows = m_tree->selectedItems();
    if (rows.isEmpty() || rows.first()->text(zt_link_rows::k_col_addr).isEmpty())
        return;
    // Not a child: the panel may go while the menu runs.
    QMenu menu;
    QAction *del = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    QPointer<CZT_Dlg_GUI_Control_Properties_Addr> alive(this);
    QAction *choice = menu.exec(QCursor::pos());
    if (alive && choice == del)
        delete_rows();
}

// Rows become editable only on demand: a double click on the address column of a locked row
// unlocks it and opens the editor, while any other double click locks the row again.
void CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemDoubleClicked(QTreeWidgetItem *i, int column)
{
    if (!i)
        return;
    const bool editable = i->flags() & Qt::ItemIsEditable;
    const bool guard = m_guard;
    // Changing an item's flags makes the tree report an item change, which must not be taken for
    // an edited address.
    m_guard = true;
    i->setFlags(column == zt_link_rows::k_col_addr && !editable ? i->flags() | Qt::ItemIsEditable
                                                  : i->flags() & ~Qt::ItemIsEditable);
    m_guard = guard;
    if (column == zt_link_rows::k_col_addr && !editable)
        m_tree->editItem(i, zt_link_rows::k_col_addr);
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_tree_itemChanged(QTreeWidgetItem *i, int column)
{
    if (m_guard || !i || column != zt_link_rows::k_col_addr)
        return;
    // The texts set below would re-enter this slot without the guard. A known address is rewritten
    // in its standard format and gets its comment; for an unknown one the typed text stays and the
    // comment is cleared.
    m_guard = true;
    const ZT_Addr a = parse_addr_text(i->text(zt_link_rows::k_col_addr).toUtf8());
    ZT_Addr_Db *entry = m_control && !a.is_null() ? m_control->host()->find_addr(a) : nullptr;
    if (entry) {
        i->setIcon(zt_link_rows::k_col_addr, QIcon());
        i->setText(zt_link_rows::k_col_addr, QString::fromLatin1(format_addr_text(a)));
        i->setText(zt_link_rows::k_col_comment, QString::fromUtf8(entry->m_str_comment));
    } else {
        i->setText(zt_link_rows::k_col_comment, QString());
    }
    // Write-back passes over unmarked rows, so the mark has to be set before written_back.
    zt_link_rows::mark_changed(i, true);
    resize_columns();
    m_guard = false;
    written_back();
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_delete()
{
    if (m_tree->hasFocus())
        delete_rows();
}

// Rows are emptied and marked, not removed, because their position ties them to the links. Three
// selected rows give one write-back and so one undo step.
void CZT_Dlg_GUI_Control_Properties_Addr::delete_rows()
{
    if (m_guard)
        return;
    m_guard = true;
    for (QTreeWidgetItem *row : m_tree->selectedItems()) {
        row->setText(zt_link_rows::k_col_addr, QString());
        row->setText(zt_link_rows::k_col_comment, QString());
        row->setText(zt_link_rows::k_col_extra, QString());
        zt_link_rows::mark_changed(row, true);
    }
    m_guard = false;
    written_back();
    if (m_control)
        m_control->apply_properties();
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_copy()
{
    if (m_tree->hasFocus() && m_control && m_control->m_container)
        m_control->m_container->set_modified(true);
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_cut()
{
    slot_copy();
}

void CZT_Dlg_GUI_Control_Properties_Addr::slot_paste()
{
    slot_copy();
}

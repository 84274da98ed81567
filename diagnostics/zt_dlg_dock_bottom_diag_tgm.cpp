/*
 * Shows bus telegrams as table rows and lets the user narrow them by source module and by address.
 * on_tgm() looks the group address up in the project store, drops the telegram if the address list
 * or a module box excludes it, and otherwise appends a row. The address list is filled by drops
 * from the address dock's tree, and clicks in the list or the table lead back to that dock. The
 * play button requests channel 0; losing the connection or hiding the tab switches it off. Filters
 * act on arriving telegrams, so rows already shown stay.
 */
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"

#include <QCheckBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidgetItem>
#include <cstring>

#include "address/zt_dlg_dock_address_item.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_eis.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"
#include "ui_zt_dlg_dock_bottom_diag_tgm.h"

namespace {

// The order is the column position in the table. k_columns must stay last, since it serves as the
// column count (11).
enum Column { k_time, k_src, k_dst, k_sender, k_group, k_cmd, k_type, k_name, k_value, k_hex, k_length, k_columns };

const char *const k_titles[] = {
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Zeit"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Quelle"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Ziel"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Quelladresse"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Zieladresse"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Befehl"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Typ"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Name"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Wert"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Daten Hex"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Länge"),
};
// Catches a missing or extra title, but not two titles in the wrong order.
static_assert(sizeof(k_titles) / sizeof(k_titles[0]) == k_columns, "one title per column");

// The address dock's eight columns.
const char *const k_filter_titles[] = {
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Gruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Name"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Wert"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Datentyp"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Lesen Init"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Lesen zyklisch"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Adresse"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag_Tgm", "Mithöradressen"),
};
// Position of "Adresse" in k_filter_titles, counted from 0; slot_filter_itemClicked() reads the
// address text from there.
constexpr int k_filter_address_column = 6;

// An unknown command is shown as an unsigned number, so -1 reads 4294967295.
QString command_text(int32_t cmd)
{
    switch (cmd) {
    case ZT_TGM_CMD_READ: return QStringLiteral("READ");
    case ZT_TGM_CMD_RESP: return QStringLiteral("RESPONSE");
    case ZT_TGM_CMD_WRITE: return QStringLiteral("WRITE");
    default: return QString::number(uint32_t(cmd));
    }
}

// "Wert" of a telegram other than a read, by the entry's type. A text
// address shows the text its entry holds and is left as it is; every other
// type takes the telegram's data first.
QString value_text(ZT_Addr_Db &db, const ZT_Addr_Tgm &tgm)
{
    // The length is bounded by k_addr_data_size, so a text that fills the buffer without a
    // terminating null is still read within it.
    if (db.m_data_typ == 15) {
        const char *text = reinterpret_cast<const char *>(db.get_data());
        return QString::fromUtf8(text, int(qstrnlen(text, uint(k_addr_data_size))));
    }
    // db is the project store's own entry, not a copy, so showing a telegram also changes what the
    // project holds for this address.
    db.set_data_from_tgm(tgm);
    const unsigned char *d = db.get_data();
    // The low five bits of the first byte are the hour, the second byte the minute: 0x2D and 5
    // give 0x0D = 13, shown as "13:05".
    if (db.m_data_typ == 3)
        return QStringLiteral("%1:%2").arg(d[0] & 0x1F).arg(int(d[1]), 2, 10, QLatin1Char('0'));
    // Day, month and years since 2000, one byte each: 7, 3, 24 give "07.03.2024".
    if (db.m_data_typ == 4)
        return QStringLiteral("%1.%2.%3")
            .arg(int(d[0]), 2, 10, QLatin1Char('0'))
            .arg(int(d[1]), 2, 10, QLatin1Char('0'))
            .arg(int(d[2]) + 2000);
    // Six significant digits: 21.5 stays "21.5", while 1234567 becomes "1.23457e+06".
    return QString::number(db.get_value(), 'g', 6);
}

// "a/b/c" with exactly three parts; a part that is no number counts as 0.
bool parse_group(const QString &text, int *hg, int *mg, int *ug)
{
    // Empty parts are kept by split(), so "1//3" still has three parts and gives 1, 0, 3. With any
    // other number of parts the outputs are left untouched.
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    *hg = int(parts[0].trimmed().toUInt());
    *mg = int(parts[1].trimmed().toUInt());
    *ug = int(parts[2].trimmed().toUInt());
    return true;
}

} // namespace

// ---- Filter list ----

CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree(QWidget *parent, CZT_Dlg_Dock_Bottom_Diag_Tgm *tab)
    : QTreeWidget(parent), m_tab(tab)
{
}

// A linear search, run for each telegram with a known address while the filter has entries.
CZT_Dlg_Dock_Address_Item_UG *CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::find_address_item(int hg, int mg, int ug) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // The unchecked cast relies on add_address() being the one place that puts items into this
        // tree. An item of another class at the top level would break it.
        auto *item = static_cast<CZT_Dlg_Dock_Address_Item_UG *>(topLevelItem(i));
        if (item->m_hg == hg && item->m_mg == mg && item->m_ug == ug)
            return item;
    }
    return nullptr;
}

// An address that is already listed returns its existing item, so dropping it twice leaves one
// line.
CZT_Dlg_Dock_Address_Item_UG *CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::add_address(ZT_Addr_Db *db)
{
    const ZT_Addr &a = db->address();
    if (CZT_Dlg_Dock_Address_Item_UG *item = find_address_item(a.hg, a.mg, a.ug))
        return item;
    return new CZT_Dlg_Dock_Address_Item_UG(this, k_addr_item_ug, db);
}

// Takes a drag only if it comes from the address dock's own tree and that tree has a current item.
// The host may have no address dock, in which case every drag is refused.
void CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_Address_Dock *dock = m_tab->host().address_dock();
    QTreeWidget *tree = dock ? dock->address_tree() : nullptr;
    if (tree && dock->is_own_tree(event->source()) && tree->currentItem()) {
        collapseAll();
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// Needs no check of its own: Qt sends moves only after dragEnterEvent() has accepted the drag. Not
// calling the base class lets the drop land anywhere in the list, whatever item is under the
// cursor.
void CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::dragMoveEvent(QDragMoveEvent *event) { event->acceptProposedAction(); }

void CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::dragLeaveEvent(QDragLeaveEvent *) {}

// Reads the dragged addresses from the dock tree's selection instead of the event's mime data, so
// several selected addresses are added in one drop. The source is checked again before anything is
// changed.
void CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree::dropEvent(QDropEvent *event)
{
    ZT_Address_Dock *dock = m_tab->host().address_dock();
    QTreeWidget *tree = dock ? dock->address_tree() : nullptr;
    if (!tree || !dock->is_own_tree(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    collapseAll();
    clearSelection();
    // Starts with the old current item, so a drop that adds nothing still gets its selection back
    // after clearSelection(). Otherwise the last address added ends up selected and scrolled to.
    QTreeWidgetItem *remembered = currentItem();
    ZT_Project_Store *store = m_tab->host().store();
    for (QTreeWidgetItem *it : tree->selectedItems()) {
        // Selected items of another type, or whose address the project store doesn't know, are
        // skipped without stopping the rest of the drop.
        auto *ug = it->type() == k_addr_item_ug ? dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(it) : nullptr;
        ZT_Addr_Db *db = ug && store ? store->m_addr_tree.find_addr_db(ug->m_hg, ug->m_mg, ug->m_ug) : nullptr;
        if (db)
            remembered = add_address(db);
    }
    if (remembered) {
        remembered->setSelected(true);
        collapseAll();
        setCurrentItem(remembered);
        scrollToItem(remembered);
    }
}

// ---- Monitor ----

CZT_Dlg_Dock_Bottom_Diag_Tgm::CZT_Dlg_Dock_Bottom_Diag_Tgm(QWidget *parent, ZT_Diag_Host *host)
    : QWidget(parent), CZT_Dlg_Dock_Bottom_Diag_Base(parent, host), ui(new Ui::CZT_Dlg_Dock_Bottom_Diag_Tgm)
{
    // setupUi() also connects the on_m_toolButton_..._clicked slots by their names, so renaming
    // such a slot or its button silently cuts the link. Widgets made below are connected by hand.
    ui->setupUi(this);
    QTableWidget *t = ui->m_tableWidget;
    t->setColumnCount(k_columns);
    QStringList titles;
    for (const char *title : k_titles)
        titles << tr(title);
    t->setHorizontalHeaderLabels(titles);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_tgm_customContextMenuRequested);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAlternatingRowColors(true);
    // on_tgm() fills a row cell by cell using its row number. With sorting on, the row could move
    // after the first cell and the rest would land in another row.
    t->setSortingEnabled(false);
    connect(t, &QTableWidget::cellClicked, this, &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cellClicked);

    auto *filter_grid = new QGridLayout(ui->m_frame_Filter_Msg);
    filter_grid->setContentsMargins(0, 0, 0, 0);
    m_filter = new CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree(ui->m_frame_Filter_Msg, this);
    filter_grid->addWidget(m_filter, 0, 0);
    m_filter->setToolTip(tr("Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen"));
    QStringList filter_titles;
    for (const char *title : k_filter_titles)
        filter_titles << tr(title);
    m_filter->setHeaderLabels(filter_titles);
    m_filter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_filter, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_filter_customContextMenuRequested);
    m_filter->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_filter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_filter->setAlternatingRowColors(true);
    m_filter->setDragDropMode(QAbstractItemView::DropOnly);
    m_filter->setAcceptDrops(true);
    connect(m_filter, &QTreeWidget::itemClicked, this, &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_filter_itemClicked);
    // Leaves "Name" (1) and "Adresse" (6) visible.
    for (int c : {0, 2, 3, 4, 5, 7})
        m_filter->setColumnHidden(c, true);

    auto *pane = new QFrame;
    auto *grid = new QGridLayout(pane);
    m_all_on = new QPushButton(tr("Alle Ein"), pane);
    m_all_off = new QPushButton(tr("Alle Aus"), pane);
    grid->addWidget(m_all_on, 0, 0);
    grid->addWidget(m_all_off, 0, 2);
    connect(m_all_on, &QPushButton::clicked, this, &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cb_filter_all);
    connect(m_all_off, &QPushButton::clicked, this, &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cb_filter_none);
    // Ascending order matters: on_tgm() finds the box of a module at index module - 1.
    for (int module = 1; module <= k_module_boxes; ++module)
        create_module_check_box(module, pane);
    // The scroll area takes ownership of the pane, which was made without a parent.
    ui->m_scrollArea_tgm_filter->setWidget(pane);
    ui->m_scrollArea_tgm_filter->hide();

    ui->m_toolButton_play->setChecked(false);
    // Play stays disabled until on_connect(true) enables it.
    ui->m_toolButton_play->setEnabled(false);
    ui->m_toolButton_autoscroll->setChecked(true);
}

CZT_Dlg_Dock_Bottom_Diag_Tgm::~CZT_Dlg_Dock_Bottom_Diag_Tgm() { delete ui; }

// Row 0 belongs to the two "Alle" buttons, so the boxes start in row 1. Module 1 goes to row 1,
// column 0; module 29 to row (29 + 2) / 3 = 10, column 28 % 3 = 1.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::create_module_check_box(int module, QWidget *pane)
{
    auto *box = new QCheckBox(QString::fromLatin1(trace_module_name(unsigned(module))), pane);
    box->setChecked(true);
    // The connected slot is empty, because on_tgm() reads the box itself when a telegram arrives.
    connect(box, &QCheckBox::clicked, this, &CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cb_filter_clicked);
    // Row r holds modules 3r-2 .. 3r.
    static_cast<QGridLayout *>(pane->layout())->addWidget(box, (module + 2) / 3, (module - 1) % 3);
    m_module_boxes.append(box);
}

QTableWidget *CZT_Dlg_Dock_Bottom_Diag_Tgm::table() const { return ui->m_tableWidget; }
QToolButton *CZT_Dlg_Dock_Bottom_Diag_Tgm::play_button() const { return ui->m_toolButton_play; }
QToolButton *CZT_Dlg_Dock_Bottom_Diag_Tgm::autoscroll_button() const { return ui->m_toolButton_autoscroll; }
QToolButton *CZT_Dlg_Dock_Bottom_Diag_Tgm::filter_button() const { return ui->m_toolButton_filter; }
QWidget *CZT_Dlg_Dock_Bottom_Diag_Tgm::module_pane() const { return ui->m_scrollArea_tgm_filter; }

void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_tgm(CZT_Network_Msg *msg, ZT_Addr_Tgm *tgm)
{
    if (!msg || !tgm)
        return;
    const ZT_Addr &group = tgm->m_addr_group;
    ZT_Project_Store *store = host().store();
    ZT_Addr_Db *db = store ? store->m_addr_tree.find_addr_db(group) : nullptr;
    // An empty list lets every address pass. Once it has an entry, a telegram passes only if its
    // address is both in the project and in the list.
    if (m_filter->topLevelItemCount() > 0 && (!db || !m_filter->find_address_item(group.hg, group.mg, group.ug)))
        return;
    // Source numbers outside 1 to 29 have no box and therefore can't be filtered out here.
    const int module = tgm->m_module_src;
    if (module >= 1 && module <= k_module_boxes && !m_module_boxes[module - 1]->isChecked())
        return;

    QTableWidget *t = ui->m_tableWidget;
    const int r = t->rowCount();
    t->insertRow(r);
    auto put = [&](int column, const QString &text) { t->setItem(r, column, new QTableWidgetItem(text)); };
    put(k_time, zt_diag_time_text(*msg, ZT_Diag_Time::k_secs32));
    put(k_src, QString::fromLatin1(trace_module_name(unsigned(tgm->m_module_src))));
    put(k_dst, QString::fromLatin1(trace_module_name(unsigned(tgm->m_module_dst))));
    put(k_sender, QString::fromLatin1(format_addr_text(tgm->m_addr_sender, '.')));
    put(k_group, QString::fromLatin1(format_addr_text(group, '/')));
    put(k_cmd, command_text(tgm->m_cmd));
    const QString hex = QString::fromLatin1(tgm->format_data_hex());
    put(k_hex, hex);
    put(k_length, QString::number(uint32_t(tgm->m_data_length)));
    if (db) {
        put(k_name, QString::fromUtf8(db->m_str_comment));
        // A read carries no value, so its "Wert" cell gets no item at all; code that reads this
        // column must expect null.
        if (tgm->m_cmd != ZT_TGM_CMD_READ)
            put(k_value, value_text(*db, *tgm));
        put(k_type, QString::fromUtf8(get_eis_type_name(db->m_data_typ)));
    } else {
        // An address missing from the project gives a red row with the raw hex as its value. The
        // empty texts are needed: the loop below calls item() on all eleven columns without a null
        // check.
        put(k_name, QString());
        put(k_value, hex);
        put(k_type, QString());
        for (int c = 0; c < k_columns; ++c)
            t->item(r, c)->setBackground(QBrush(Qt::red));
    }
    // Just the row number is noted here; on_timer() passes the table on to tick_table().
    if (ui->m_toolButton_autoscroll->isChecked())
        m_scroll_row = r;
    // Fitting measures the table's contents, so it runs for the first and the 21st row instead of
    // for each telegram.
    if (r == 0 || r == 20)
        fit_columns();
}

// setChecked() doesn't emit clicked(), so the play handler is called by hand. On a disconnect the
// button is unchecked first, which turns that call into a stop request.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_connect(bool connected)
{
    ui->m_toolButton_play->setEnabled(connected);
    if (!connected)
        ui->m_toolButton_play->setChecked(false);
    on_m_toolButton_play_clicked();
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::edit_copy()
{
    // focusWidget() can still name the table when the tab is in the background, so visibility is
    // checked as well.
    if (focusWidget() == ui->m_tableWidget && isVisible())
        copy_all_rows(ui->m_tableWidget);
}

// Empties the whole filter list, not just its selection, after which all addresses pass again.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::edit_delete()
{
    if (focusWidget() == m_filter)
        clear_filters();
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_timer() { tick_table(ui->m_tableWidget, ui->m_label_percent); }

void CZT_Dlg_Dock_Bottom_Diag_Tgm::clear_rows()
{
    // Reset along with the rows, so that it doesn't go on naming a row that is gone.
    m_scroll_row = 0;
    ui->m_tableWidget->setRowCount(0);
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::clear_items() { ui->m_tableWidget->clear(); }

// selectedItems() returns a separate list, and deleting a tree item takes it out of the tree.
// Removing the last entry switches address filtering off.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::remove_selected_filters() { qDeleteAll(m_filter->selectedItems()); }

void CZT_Dlg_Dock_Bottom_Diag_Tgm::clear_filters() { m_filter->clear(); }

// Sends the button's present state, so callers that change the button must do so before calling
// this.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_m_toolButton_play_clicked()
{
    request_channel(ui->m_toolButton_play->isChecked(), 0);
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::showEvent(QShowEvent *event) { QWidget::showEvent(event); }

// A hidden tab requests no telegrams. showEvent() doesn't undo this, so play has to be pressed
// again after a tab change.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    ui->m_toolButton_play->setChecked(false);
    on_m_toolButton_play_clicked();
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::fit_columns()
{
    ui->m_tableWidget->resizeColumnsToContents();
    ui->m_tableWidget->resizeRowsToContents();
}

// Does nothing when there is no address dock or the text isn't of the form "a/b/c".
void CZT_Dlg_Dock_Bottom_Diag_Tgm::select_in_dock(const QString &text)
{
    int hg = 0, mg = 0, ug = 0;
    ZT_Address_Dock *dock = host().address_dock();
    if (dock && parse_group(text, &hg, &mg, &ug))
        dock->select_address(hg, mg, ug);
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cellClicked(int row, int)
{
    // After clear_items() the rows are still there but hold no items, hence the null check.
    if (const QTableWidgetItem *item = ui->m_tableWidget->item(row, k_group))
        select_in_dock(item->text());
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_filter_itemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        select_in_dock(item->text(k_filter_address_column));
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_m_toolButton_clear_clicked() { clear_rows(); }

void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_m_toolButton_resize_columns_clicked() { fit_columns(); }

void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cb_filter_all()
{
    for (QCheckBox *box : m_module_boxes)
        box->setChecked(true);
}

// Telegrams from modules 1 to 29 are then dropped, while those with other source numbers still get
// rows.
void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_cb_filter_none()
{
    for (QCheckBox *box : m_module_boxes)
        box->setChecked(false);
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::on_m_toolButton_filter_clicked()
{
    ui->m_scrollArea_tgm_filter->setVisible(ui->m_toolButton_filter->isChecked());
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_tgm_customContextMenuRequested(const QPoint &)
{
    if (run_table_menu(this, ui->m_tableWidget, tr("Zeile kopieren"), tr("Alles kopieren"), tr("Löschen")))
        clear_items();
}

void CZT_Dlg_Dock_Bottom_Diag_Tgm::slot_filter_customContextMenuRequested(const QPoint &)
{
    QMenu menu(this);
    QAction *selected = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Auswahl löschen"));
    menu.addSeparator();
    QAction *all = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Alles löschen"));
    // Opens at the cursor because exec() needs global coordinates, and the signal's position is
    // relative to the widget. Dismissing the menu returns null, which matches neither action.
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == selected)
        remove_selected_filters();
    else if (chosen == all)
        clear_filters();
}

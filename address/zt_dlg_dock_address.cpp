/*
 * Fills the address tree from the project store, keeps its rows in step with edits and telegrams,
 * and recounts the addresses in the parent's title after a pause. Rows and records are matched by
 * their group numbers, so each step between them is a lookup in the tree or the store. A rebuild
 * sets m_rebuilding, which keeps slot_tree_itemChanged from writing the fresh rows back. A
 * telegram updates the store first and then column 2 of the rows found. Added or removed addresses
 * restart m_title_countdown, which title_tick runs down.
 */
#include "address/zt_dlg_dock_address.h"

#include <QTimerEvent>

#include "address/zt_address_host.h"
#include "address/zt_dlg_address_properties_ug.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_sendvalue.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_dock_address.h"

namespace {

// Column 2 after a telegram: times and dates from the telegram's bytes,
// everything else from the value now stored in the address.
QString dock_telegram_text(ZT_Addr_Db &db, const ZT_Addr_Tgm &tgm)
{
    switch (db.m_data_typ) {
    // These types keep two rounded decimals, so 21.456 is shown as "21.46"; the default branch
    // shows none.
    case 5:
    case 9:
    case 17:
        return QString::number(db.get_value(), 'f', 2);
    case 3:
        // The mask drops the top three bits of byte 0: bytes 0x8D and 0x05 give 13 and 5, shown as
        // "13:05".
        return QStringLiteral("%1:%2").arg(tgm.m_data[0] & 0x1F).arg(int(tgm.m_data[1]), 2, 10, QLatin1Char('0'));
    case 4:
        // Each part is padded to two digits: bytes 7, 3 and 24 give "07.03.24".
        return QStringLiteral("%1.%2.%3")
            .arg(int(tgm.m_data[0]), 2, 10, QLatin1Char('0'))
            .arg(int(tgm.m_data[1]), 2, 10, QLatin1Char('0'))
            .arg(int(tgm.m_data[2]), 2, 10, QLatin1Char('0'));
    case 15: {
        const char *text = reinterpret_cast<const char *>(db.get_data());
        // The length is capped at k_addr_data_size because a text that fills the buffer has no
        // terminating zero.
        return QString::fromUtf8(text, int(qstrnlen(text, k_addr_data_size)));
    }
    default:
        return QString::number(db.get_value(), 'f', 0);
    }
}

} // namespace

CZT_Dlg_Dock_Address::CZT_Dlg_Dock_Address(QWidget *parent, ZT_Address_Host *host)
    : QWidget(parent), m_ui(new Ui::CZT_Dlg_Dock_Address), m_host(host)
{
    zt_init_icon_resources();
    m_ui->setupUi(this);
    m_tree = new CZT_Dlg_Dock_Address_Tree(this);
    m_ui->m_gridLayout->addWidget(m_tree);
    m_dlg_send_value = new CZT_Dlg_SendValue(this, host);
    m_dlg_properties_ug = new CZT_Dlg_Address_Properties_UG(this);
    m_tree->apply_dock_settings();
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_Dlg_Dock_Address::slot_tree_itemClicked);
    connect(m_tree, &QTreeWidget::itemPressed, this, &CZT_Dlg_Dock_Address::slot_tree_itemPressed);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &CZT_Dlg_Dock_Address::slot_tree_itemSelectionChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_Dock_Address::slot_tree_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CZT_Dlg_Dock_Address::slot_tree_itemChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CZT_Dlg_Dock_Address::slot_tree_itemDoubleClicked);
    rebuild_tree();
    m_title_countdown = 0;
    // Without this timer m_timer_id stays 0 and the countdown moves only when title_tick is called
    // directly.
    if (this->host().title_timer())
        m_timer_id = startTimer(100, Qt::CoarseTimer);
}

CZT_Dlg_Dock_Address::~CZT_Dlg_Dock_Address()
{
    // The form struct is no QObject, so Qt's parent ownership does not free it; the tree is a
    // child widget and goes with the dock.
    delete m_ui;
}

ZT_Address_Host &CZT_Dlg_Dock_Address::host() const
{
    // Resolved at each call, so a dock made without a host follows whatever address_env() returns
    // at that moment.
    return m_host ? *m_host : address_env();
}

ZT_Project_Store *CZT_Dlg_Dock_Address::store() const
{
    return host().store();
}

ZT_Addr_Db *CZT_Dlg_Dock_Address::find_db(const QTreeWidgetItem *item) const
{
    // The cast yields null for a null item and for main and middle group rows, so callers get null
    // for anything but a sub-group with a record.
    const auto *ug = dynamic_cast<const CZT_Dlg_Dock_Address_Item_UG *>(item);
    ZT_Project_Store *s = store();
    return ug && s ? s->m_addr_tree.find_addr_db(ug->m_hg, ug->m_mg, ug->m_ug) : nullptr;
}

void CZT_Dlg_Dock_Address::sync_tree(bool to_project)
{
    if (to_project)
        return;
    rebuild_tree();
    addresses_changed();
}

void CZT_Dlg_Dock_Address::rebuild_tree()
{
    // The signals are already connected when the constructor calls this, so the flag has to cover
    // the first fill too.
    m_rebuilding = true;
    // Sorting stays off during the fill, so rows are not reordered at each insertion; one sort at
    // the end does it.
    m_tree->setSortingEnabled(false);
    m_tree->clear();
    if (ZT_Project_Store *s = store()) {
        // Rows are filled apart from the tree and handed over a level at a
        // time: a text set on a row in the tree is announced to its view.
        ZT_Addr_Tree &addr = s->m_addr_tree;
        QTreeWidgetItem *const detached = nullptr;
        const ZT_Addr_Item_Texts texts;
        QList<QTreeWidgetItem *> hg_items;
        hg_items.reserve(addr.hg_count());
        for (int i = 0; i < addr.hg_count(); ++i) {
            ZT_Addr_HG *hg = addr.hg(i);
            auto *hg_item = new CZT_Dlg_Dock_Address_Item_HG(detached, k_addr_item_hg, hg, m_tree);
            QList<QTreeWidgetItem *> mg_items;
            mg_items.reserve(hg->mg_count());
            for (int j = 0; j < hg->mg_count(); ++j) {
                ZT_Addr_MG *mg = hg->mg(j);
                auto *mg_item = new CZT_Dlg_Dock_Address_Item_MG(detached, k_addr_item_mg, mg, m_tree);
                QList<QTreeWidgetItem *> ug_items;
                ug_items.reserve(mg->db_count());
                for (int k = 0; k < mg->db_count(); ++k)
                    ug_items.append(
                        new CZT_Dlg_Dock_Address_Item_UG(detached, k_addr_item_ug, mg->db(k), m_tree, &texts));
                // Levels are joined from the bottom up: a middle group has all its addresses
                // before it enters its main group, and the main groups enter the tree last.
                mg_item->addChildren(ug_items);
                mg_items.append(mg_item);
            }
            hg_item->addChildren(mg_items);
            hg_items.append(hg_item);
        }
        m_tree->addTopLevelItems(hg_items);
    }
    resize_columns();
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(0, Qt::AscendingOrder);
    m_rebuilding = false;
}

void CZT_Dlg_Dock_Address::addresses_changed()
{
    // Several changes in a row lead to one recount: a change at tick 30 sets the countdown back to
    // 50.
    m_title_countdown = k_dock_title_ticks;
}

void CZT_Dlg_Dock_Address::set_modified(bool modified)
{
    if (modified != m_modified) {
        m_modified = modified;
        m_ui->m_label_edit_flag->setText(modified ? QStringLiteral("*") : QStringLiteral(" "));
    }
    // A true is passed to the host even when the mark is already set; a false clears only the
    // dock's own mark.
    if (m_modified)
        host().set_modified(true);
}

QString CZT_Dlg_Dock_Address::modified_mark() const
{
    return m_ui->m_label_edit_flag->text();
}

void CZT_Dlg_Dock_Address::resize_columns()
{
    for (int c = 0; c < m_tree->columnCount(); ++c)
        m_tree->resizeColumnToContents(c);
    // Overrides the fitted width of column 0 with a fixed one.
    m_tree->setColumnWidth(0, 150);
}

void CZT_Dlg_Dock_Address::update_title()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    ZT_Project_Store *s = store();
    p->setWindowTitle(QStringLiteral("%1 (%2)").arg(tr("Variablen")).arg(s ? s->m_addr_tree.count_addr_db() : 0));
}

void CZT_Dlg_Dock_Address::title_tick()
{
    // The count is written on the step from 1 to 0; at 0 the ticks do nothing until
    // addresses_changed runs again.
    if (m_title_countdown > 0 && --m_title_countdown == 0)
        update_title();
}

void CZT_Dlg_Dock_Address::timerEvent(QTimerEvent *event)
{
    if (m_timer_id && event->timerId() == m_timer_id)
        title_tick();
    else
        QWidget::timerEvent(event);
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Dlg_Dock_Address::find_item(int hg, int mg, int ug) const
{
    return find_ug_item(m_tree, hg, mg, ug);
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Dlg_Dock_Address::find_item(const ZT_Addr &addr) const
{
    return find_item(addr.hg, addr.mg, addr.ug);
}

QTreeWidgetItem *CZT_Dlg_Dock_Address::select_address(int hg, int mg, int ug)
{
    CZT_Dlg_Dock_Address_Item_UG *item = find_item(hg, mg, ug);
    // When there is no such row, the current item and the selection stay as they are and null is
    // returned.
    if (item) {
        m_tree->setCurrentItem(item);
        item->setExpanded(true);
        item->setSelected(true);
    }
    return item;
}

QTreeWidgetItem *CZT_Dlg_Dock_Address::select_address(const ZT_Addr &addr)
{
    return select_address(addr.hg, addr.mg, addr.ug);
}

void CZT_Dlg_Dock_Address::on_telegram(ZT_Addr_Tgm tgm)
{
    ZT_Project_Store *s = store();
    if (!s)
        return;
    QList<ZT_Addr> hits;
    // The telegram must reach the store before the rows are written, since dock_telegram_text
    // reads most types from the stored value.
    for (const ZT_Addr_Db *db : apply_tgm_to_addr_tree(s->m_addr_tree, tgm))
        hits.append(db->address());
    for (const ZT_Addr &a : hits) {
        CZT_Dlg_Dock_Address_Item_UG *item = find_item(a);
        ZT_Addr_Db *db = item ? s->m_addr_tree.find_addr_db(a) : nullptr;
        // Writing column 2 raises itemChanged, which slot_tree_itemChanged ignores because it
        // handles column 1 alone.
        if (db)
            item->setText(2, dock_telegram_text(*db, tgm));
    }
}

bool CZT_Dlg_Dock_Address::is_own_tree(const QObject *widget) const
{
    return widget && widget == m_tree;
}

QTreeWidget *CZT_Dlg_Dock_Address::address_tree()
{
    return m_tree;
}

void CZT_Dlg_Dock_Address::slot_tree_itemChanged(QTreeWidgetItem *item, int column)
{
    if (m_rebuilding || column != 1 || !item)
        return;
    ZT_Project_Store *s = store();
    if (!s)
        return;
    ZT_Addr_Tree &t = s->m_addr_tree;
    if (auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(item))
        h->sync_record(true, t.find_addr_hg(h->m_hg));
    else if (auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(item))
        m->sync_record(true, t.find_addr_mg(m->m_hg, m->m_mg));
    else if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(item))
        u->sync_record(true, t.find_addr_db(u->m_hg, u->m_mg, u->m_ug));
}

void CZT_Dlg_Dock_Address::slot_tree_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)item;
    (void)column;
}

void CZT_Dlg_Dock_Address::slot_tree_itemPressed(QTreeWidgetItem *item, int column)
{
    (void)item;
    (void)column;
}

void CZT_Dlg_Dock_Address::slot_tree_itemSelectionChanged() {}

/*
 * Adds a run of consecutive main groups, middle groups or addresses to the project and the dock's
 * tree. One dialog class serves all three levels; what differs sits in a constant table of texts
 * and functions that each subclass passes in. exec() first runs propose(), which derives m_parent
 * from the dock's current row and fills in a starting number. OK then counts up from the number
 * entered, passes over those taken and stores the rest under m_parent, so it relies on a propose()
 * that succeeded.
 */
#include "address/zt_dlg_address_add.h"

#include <QPushButton>
#include <QSet>

#include "address/zt_addr_name_pattern.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_address_add.h"

// What differs between adding main groups, middle groups and addresses.
// The level is the address part that counts up: 0 main, 1 middle, 2 sub group.
struct ZT_Addr_Add_Level {
    // Also the index of the one spin box that can be edited; level + 1 is the number of places in
    // the name pattern.
    int level;
    // These are source texts, looked up when the dialog uses them, because the constant tables
    // exist before a translator can be installed.
    const char *title;
    const char *label;
    const char *pattern;
    // The numbers of this level that the parent already holds.
    QSet<int> (*taken)(ZT_Addr_Tree &tree, const ZT_Addr &parent);
    // Puts the new group into the project and, with a parent row (or at the
    // top for main groups), its row into the dock's tree.
    void (*store)(ZT_Addr_Tree &tree, const ZT_Addr &addr, const QByteArray &name, QTreeWidget *view,
                  QTreeWidgetItem *parent);
    // The row the new groups go under; null for main groups.
    QTreeWidgetItem *(*parent_item)(QTreeWidget *view, const ZT_Addr &parent);
};

namespace {

constexpr int k_add_propose_max = 254;
// Must equal the context in the QT_TRANSLATE_NOOP marks, or the lookup finds no translation.
constexpr const char k_add_ctx[] = "CZT_Dlg_Address_Add";

// Returns a reference, so the same helper reads and sets a part.
int &addr_part(ZT_Addr &a, int level)
{
    return level == 0 ? a.hg : level == 1 ? a.mg : a.ug;
}

// The numbers of a row of the dock's tree; false for a foreign row.
bool item_addr(const QTreeWidgetItem *item, ZT_Addr *out)
{
    // A null item fails all three casts, so a tree without a current row gives false like a
    // foreign row, with *out unchanged. Parts below the row's own level become 0.
    if (const auto *h = dynamic_cast<const CZT_Dlg_Dock_Address_Item_HG *>(item))
        *out = ZT_Addr(h->m_hg, 0, 0);
    else if (const auto *m = dynamic_cast<const CZT_Dlg_Dock_Address_Item_MG *>(item))
        *out = ZT_Addr(m->m_hg, m->m_mg, 0);
    else if (const auto *u = dynamic_cast<const CZT_Dlg_Dock_Address_Item_UG *>(item))
        *out = ZT_Addr(u->m_hg, u->m_mg, u->m_ug);
    else
        return false;
    return true;
}

const ZT_Addr_Add_Level k_add_hg = {
    0,
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Hauptgruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Hauptgruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Neue Hauptgruppe (%1)"),
    [](ZT_Addr_Tree &t, const ZT_Addr &) {
        QSet<int> out;
        for (const ZT_Addr_HG &h : t.hg_list())
            out.insert(h.m_num_hg);
        return out;
    },
    [](ZT_Addr_Tree &t, const ZT_Addr &a, const QByteArray &name, QTreeWidget *view, QTreeWidgetItem *) {
        ZT_Addr_HG *hg = t.add_or_update_addr_hg(ZT_Addr_HG(a.hg, name));
        new CZT_Dlg_Dock_Address_Item_HG(view, k_addr_item_hg, hg);
    },
    [](QTreeWidget *, const ZT_Addr &) -> QTreeWidgetItem * { return nullptr; },
};

const ZT_Addr_Add_Level k_add_mg = {
    1,
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Mittelgruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Hauptgruppe/Mittelgruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Neue Mittelgruppe (%1/%2)"),
    [](ZT_Addr_Tree &t, const ZT_Addr &p) {
        QSet<int> out;
        // An unknown main group leaves the set empty, so every number counts as free.
        if (const ZT_Addr_HG *h = t.find_addr_hg(p.hg))
            for (const ZT_Addr_MG &m : h->mg_list())
                out.insert(m.m_num_mg);
        return out;
    },
    [](ZT_Addr_Tree &t, const ZT_Addr &a, const QByteArray &name, QTreeWidget *view, QTreeWidgetItem *parent) {
        ZT_Addr_MG *mg = t.add_or_update_addr_mg(ZT_Addr_MG(a.hg, a.mg, name));
        // Without a parent row the group is still stored in the project; the caller notices the
        // null parent and calls sync_tree afterwards.
        if (parent)
            new CZT_Dlg_Dock_Address_Item_MG(parent, k_addr_item_mg, mg, view);
    },
    [](QTreeWidget *view, const ZT_Addr &p) -> QTreeWidgetItem * { return find_hg_item(view, p.hg); },
};

const ZT_Addr_Add_Level k_add_ug = {
    2,
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Untergruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "HG/MG/Untergruppe"),
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Add", "Neue Untergruppe (%1/%2/%3)"),
    [](ZT_Addr_Tree &t, const ZT_Addr &p) {
        QSet<int> out;
        // 0/0/0 stands for no address
        if (p.hg == 0 && p.mg == 0)
            out.insert(0);
        if (const ZT_Addr_MG *m = t.find_addr_mg(p.hg, p.mg))
            for (const ZT_Addr_Db &db : m->db_list())
                out.insert(db.address().ug);
        return out;
    },
    [](ZT_Addr_Tree &t, const ZT_Addr &a, const QByteArray &name, QTreeWidget *view, QTreeWidgetItem *parent) {
        ZT_Addr_Db *db = t.add_addr_db(a.hg, a.mg, a.ug);
        db->m_str_comment = name;
        db->m_data_typ = 1;
        if (parent)
            new CZT_Dlg_Dock_Address_Item_UG(parent, k_addr_item_ug, db, view);
    },
    [](QTreeWidget *view, const ZT_Addr &p) -> QTreeWidgetItem * { return find_mg_item(view, p.hg, p.mg); },
};

// The first number from `from` to 254 not taken; -1 when all are.
int first_free(const QSet<int> &taken, int from)
{
    // A start above 254 skips the loop and gives -1 as well.
    for (int n = from; n <= k_add_propose_max; ++n)
        if (!taken.contains(n))
            return n;
    return -1;
}

} // namespace

CZT_Dlg_Address_Add::CZT_Dlg_Address_Add(CZT_Dlg_Dock_Address *dock, const ZT_Addr_Add_Level &level)
    : QDialog(dock), m_dock(dock), m_ui(new Ui::CZT_Dlg_Address_Add), m_level(level)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QCoreApplication::translate(k_add_ctx, level.title));
    m_ui->label_4->setText(QCoreApplication::translate(k_add_ctx, level.label));
    QSpinBox *spins[3] = {m_ui->m_spinBox_startmit_hg, m_ui->m_spinBox_startmit_mg, m_ui->m_spinBox_startmit_ug};
    // The dialog for middle groups shows the main and middle boxes and lets only the middle one be
    // edited; the main box just displays the parent.
    for (int i = 0; i < 3; ++i) {
        spins[i]->setVisible(i <= level.level);
        spins[i]->setEnabled(i == level.level);
    }
    adjustSize();
}

CZT_Dlg_Address_Add::~CZT_Dlg_Address_Add()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

bool CZT_Dlg_Address_Add::propose()
{
    ZT_Project_Store *store = m_dock ? m_dock->host().store() : nullptr;
    if (!store)
        return false;
    ZT_Addr_Tree &tree = store->m_addr_tree;
    const int level = m_level.level;
    ZT_Addr current;
    const bool has_current = item_addr(m_dock->get_tree()->currentItem(), &current);
    // The type is compared with level numbers below, so the item types of main group, middle group
    // and address must stay 0, 1 and 2.
    const int current_type = has_current ? m_dock->get_tree()->currentItem()->type() : -1;
    m_parent = ZT_Addr();
    if (level > 0) {
        // The parent is the current row of the level above, or the parent of
        // a current row of this level.
        if (current_type != level - 1 && current_type != level)
            return false;
        // For new addresses, a current row 3/2 or 3/2/7 both give the parent 3/2/0.
        for (int i = 0; i < level; ++i)
            addr_part(m_parent, i) = addr_part(current, i);
    }
    const QSet<int> taken = m_level.taken(tree, m_parent);
    // When nothing is free, the -1 becomes 0. Under 0/0 the number 0 counts as taken, so an empty
    // group there starts at 1.
    int start = qMax(first_free(taken, 0), 0);
    if (level == 0 && current_type == k_addr_item_hg) {
        // Main groups go on after the current row: with 0, 1, 2 and 5 taken and 1 current, the
        // search starts at 2 and proposes 3.
        start = current.hg + 1;
        const int free = first_free(taken, start);
        if (free >= 0)
            start = free;
    }
    m_ui->m_spinBox_startmit_hg->setValue(m_parent.hg);
    m_ui->m_spinBox_startmit_mg->setValue(m_parent.mg);
    QSpinBox *spins[3] = {m_ui->m_spinBox_startmit_hg, m_ui->m_spinBox_startmit_mg, m_ui->m_spinBox_startmit_ug};
    // Has to follow the two lines above, which put the parent's 0 into the box of this level when
    // it is the main or middle one.
    spins[level]->setValue(start);
    m_ui->m_lineEdit_name->setText(QCoreApplication::translate(k_add_ctx, m_level.pattern));
    m_ui->m_lineEdit_name->setCursorPosition(0);
    spins[level]->setFocus(Qt::OtherFocusReason);
    return true;
}

int CZT_Dlg_Address_Add::exec()
{
    // Without a project or a fitting current row no dialog appears, and the caller gets the same 0
    // as for a cancel.
    if (!propose())
        return 0;
    return QDialog::exec();
}

void CZT_Dlg_Address_Add::on_buttonBox_accepted()
{
    // Asked for again, since the project may have gone after propose() ran.
    ZT_Project_Store *store = m_dock->host().store();
    if (!store) {
        done(0);
        return;
    }
    ZT_Addr_Tree &tree = store->m_addr_tree;
    QTreeWidget *view = m_dock->get_tree();
    // Middle groups need the dock's current row when OK is pressed; without
    // one the dialog stays open.
    if (m_level.level == 1 && !view->currentItem())
        return;
    QSpinBox *spins[3] = {m_ui->m_spinBox_startmit_hg, m_ui->m_spinBox_startmit_mg, m_ui->m_spinBox_startmit_ug};
    const int level = m_level.level;
    // The parent comes from propose(), so a current row changed since then does not redirect the
    // new groups.
    ZT_Addr addr = m_parent;
    QTreeWidgetItem *parent = m_level.parent_item(view, m_parent);
    const bool sorting = view->isSortingEnabled();
    // With sorting on, the tree would place each row as it is added, which costs time for every
    // one.
    view->setSortingEnabled(false);
    const QString pattern = m_ui->m_lineEdit_name->text();
    const int first = spins[level]->value();
    const int count = m_ui->m_spinBox_anzahl->value();
    bool lost_rows = false;
    QSet<int> taken = m_level.taken(tree, m_parent);
    // The count is of numbers tried, not of groups made: with first 5, count 3 and 6 taken, 5 and
    // 7 are added.
    for (int k = 0; k < count; ++k) {
        addr_part(addr, level) = first + k;
        if (taken.contains(first + k))
            continue;
        taken.insert(first + k);
        // The places follow the level: for middle group 3/4, "(%1/%2)" becomes "(3/4)", while a
        // "%3" typed there stays as text.
        m_level.store(tree, addr, fill_addr_name(pattern, addr, level + 1).toUtf8(), view, parent);
        // Main groups have no parent row by design, so a null parent counts as a lost row only on
        // the lower levels.
        lost_rows = lost_rows || (level > 0 && !parent);
    }
    // Switching sorting back on sorts the new rows into place.
    view->setSortingEnabled(sorting);
    if (lost_rows)
        m_dock->sync_tree(false);
    m_dock->resize_columns();
    done(1);
}

void CZT_Dlg_Address_Add::on_buttonBox_rejected()
{
    done(0);
}

// The three constructors differ only in the table they pass.
CZT_Dlg_Address_Add_HG::CZT_Dlg_Address_Add_HG(CZT_Dlg_Dock_Address *dock) : CZT_Dlg_Address_Add(dock, k_add_hg) {}

CZT_Dlg_Address_Add_MG::CZT_Dlg_Address_Add_MG(CZT_Dlg_Dock_Address *dock) : CZT_Dlg_Address_Add(dock, k_add_mg) {}

CZT_Dlg_Address_Add_UG::CZT_Dlg_Address_Add_UG(CZT_Dlg_Dock_Address *dock) : CZT_Dlg_Address_Add(dock, k_add_ug) {}

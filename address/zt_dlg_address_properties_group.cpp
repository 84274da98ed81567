/*
 * Renames and renumbers main and middle groups through one form, with a table row of texts, sizes
 * and function pointers in place of overrides per level. load_selection turns the dock's selected
 * rows into group numbers and remembers the name and number of the first; OK compares the form
 * with those two values and writes only what differs. Names are written before the number, because
 * renaming looks the groups up by the numbers they still have. The dock is then brought into line
 * row by row or by one sync_tree.
 */
#include "address/zt_dlg_address_properties_group.h"

#include "address/zt_addr_name_pattern.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_address_properties_group.h"

// What differs between the main-group and the middle-group dialog.
struct ZT_Group_Props_Level {
    // Compared with the type of the dock's rows to pick the groups, and used again on OK to decide
    // whether hg or mg takes the new number.
    int item_type;
    const char *title;
    int width;
    int height;
    // "%1" only, or "%1" and "%2".
    int places;
    bool focus_name;
    // The group's name in the project, null when it is gone.
    QByteArray *(*name)(ZT_Addr_Tree &tree, const ZT_Addr &group);
    // The group's own number within its parent.
    int (*number)(const ZT_Addr &group);
    // Whether a group beside this one already has the number. For middle groups only the same main
    // group counts: 1/5 does not keep 3/2 from becoming 3/5.
    bool (*taken)(ZT_Addr_Tree &tree, const ZT_Addr &group, int number);
    // Gives the group and everything in it the new number.
    void (*renumber)(ZT_Addr_Tree &tree, const ZT_Addr &group, int number);
    // Refreshes the group's row after a rename; null: the tree is rebuilt
    // whenever name or number changed.
    void (*refresh)(CZT_Dlg_Dock_Address &dock, ZT_Addr_Tree &tree, const ZT_Addr &group);
};

namespace {

// The pointer leads into the project's own record, so assigning through it renames the group
// directly.
QByteArray *hg_name(ZT_Addr_Tree &tree, const ZT_Addr &g)
{
    ZT_Addr_HG *h = tree.find_addr_hg(g.hg);
    return h ? &h->m_str_name : nullptr;
}

QByteArray *mg_name(ZT_Addr_Tree &tree, const ZT_Addr &g)
{
    ZT_Addr_MG *m = tree.find_addr_mg(g.hg, g.mg);
    return m ? &m->m_str_name : nullptr;
}

// The group numbers are held in the middle group and again in each of its addresses, so both must
// change together. The sub group stays: moving 1/2 to 1/5 turns 1/2/7 into 1/5/7.
void renumber_mg_content(ZT_Addr_MG &m, int hg, int mg)
{
    m.m_num_hg = hg;
    m.m_num_mg = mg;
    for (int k = 0; k < m.db_count(); ++k) {
        ZT_Addr_Db *db = m.db(k);
        db->set_address(hg, mg, db->address().ug);
    }
}

void renumber_hg(ZT_Addr_Tree &tree, const ZT_Addr &g, int number)
{
    ZT_Addr_HG *h = tree.find_addr_hg(g.hg);
    if (!h)
        return;
    h->m_num_hg = number;
    // Each middle group is passed its own number back, so only the main group changes: 1 to 4
    // turns 1/2/7 into 4/2/7.
    for (int j = 0; j < h->mg_count(); ++j)
        renumber_mg_content(*h->mg(j), number, h->mg(j)->m_num_mg);
}

void renumber_mg(ZT_Addr_Tree &tree, const ZT_Addr &g, int number)
{
    if (ZT_Addr_MG *m = tree.find_addr_mg(g.hg, g.mg))
        renumber_mg_content(*m, g.hg, number);
}

void refresh_mg(CZT_Dlg_Dock_Address &dock, ZT_Addr_Tree &tree, const ZT_Addr &g)
{
    if (CZT_Dlg_Dock_Address_Item_MG *item = find_mg_item(dock.get_tree(), g.hg, g.mg))
        item->sync_record(false, tree.find_addr_mg(g.hg, g.mg));
}

// Values are matched to the struct's fields by position, so a new field needs its value at the
// same place in both rows.
const ZT_Group_Props_Level k_props_hg = {
    k_addr_item_hg,
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Properties_Group", "Eigenschaften Hauptgruppe"),
    334,
    181,
    1,
    false,
    hg_name,
    [](const ZT_Addr &g) { return int(g.hg); },
    [](ZT_Addr_Tree &t, const ZT_Addr &, int n) { return t.find_addr_hg(n) != nullptr; },
    renumber_hg,
    nullptr,
};

const ZT_Group_Props_Level k_props_mg = {
    k_addr_item_mg,
    QT_TRANSLATE_NOOP("CZT_Dlg_Address_Properties_Group", "Eigenschaften Mittelgruppe"),
    351,
    175,
    2,
    true,
    mg_name,
    [](const ZT_Addr &g) { return int(g.mg); },
    [](ZT_Addr_Tree &t, const ZT_Addr &g, int n) { return t.find_addr_mg(g.hg, n) != nullptr; },
    renumber_mg,
    refresh_mg,
};

} // namespace

CZT_Dlg_Address_Properties_Group::CZT_Dlg_Address_Properties_Group(CZT_Dlg_Dock_Address *dock,
                                                                   const ZT_Group_Props_Level &level)
    : QDialog(dock), m_dock(dock), m_ui(new Ui::CZT_Dlg_Address_Properties_Group), m_level(level)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The table holds only the marked source text; it is translated here, at construction, and the
    // context must match the one given to QT_TRANSLATE_NOOP.
    setWindowTitle(QCoreApplication::translate("CZT_Dlg_Address_Properties_Group", level.title));
    resize(level.width, level.height);
}

CZT_Dlg_Address_Properties_Group::~CZT_Dlg_Address_Properties_Group()
{
    delete m_ui;
}

bool CZT_Dlg_Address_Properties_Group::load_selection()
{
    // Cleared before any return, so after a failed load OK finds no groups and only closes.
    m_selected.clear();
    ZT_Project_Store *store = m_dock ? m_dock->host().store() : nullptr;
    if (!store)
        return false;
    for (QTreeWidgetItem *item : m_dock->get_tree()->selectedItems()) {
        // Stops instead of skipping: with two main groups, a middle group and another main group
        // selected in that order, only the first two are taken.
        if (item->type() != m_level.item_type)
            break;
        if (auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(item))
            m_selected.append(ZT_Addr(h->m_hg, 0, 0));
        else if (auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(item))
            m_selected.append(ZT_Addr(m->m_hg, m->m_mg, 0));
    }
    if (m_selected.isEmpty())
        return false;
    const ZT_Addr &first = m_selected.first();
    const QByteArray *name = m_level.name(store->m_addr_tree, first);
    m_str_name_old = name ? QString::fromUtf8(*name) : QString();
    m_number_old = m_level.number(first);
    m_ui->m_lineEdit_Name->setText(m_str_name_old);
    m_ui->m_spinBox_Address->setValue(m_number_old);
    if (m_level.focus_name)
        m_ui->m_lineEdit_Name->setFocus(Qt::OtherFocusReason);
    return true;
}

int CZT_Dlg_Address_Properties_Group::exec()
{
    if (!load_selection())
        return 0;
    return QDialog::exec();
}

void CZT_Dlg_Address_Properties_Group::on_pushButton_Ok_clicked()
{
    ZT_Project_Store *store = m_dock->host().store();
    if (!store || m_selected.isEmpty()) {
        accept();
        return;
    }
    ZT_Addr_Tree &tree = store->m_addr_tree;
    const QString pattern = m_ui->m_lineEdit_Name->text();
    const int number = m_ui->m_spinBox_Address->value();
    // Measured against the first group's name only. With several groups selected, an untouched
    // name field therefore leaves each its own name.
    const bool rename = pattern != m_str_name_old;
    const bool renumber = number != m_number_old;
    // A taken number is not applied, without a word; the name still is.
    const bool renumbered = renumber && !m_level.taken(tree, m_selected.first(), number);
    if (rename) {
        for (const ZT_Addr &g : m_selected) {
            QByteArray *name = m_level.name(tree, g);
            // A group that is gone from the project is passed over; the rest are still renamed.
            if (!name)
                continue;
            *name = fill_addr_name(pattern, g, m_level.places).toUtf8();
            if (m_level.refresh)
                m_level.refresh(*m_dock, tree, g);
        }
    }
    if (renumbered) {
        m_level.renumber(tree, m_selected.first(), number);
        // The list identifies groups by number, so the entry must follow the change or the next
        // lookup would miss the group.
        ZT_Addr &first = m_selected.first();
        (m_level.item_type == k_addr_item_hg ? first.hg : first.mg) = number;
        m_number_old = number;
    }
    // Main groups rebuild on any difference, middle groups after a renumbering.
    if (renumbered || ((rename || renumber) && !m_level.refresh))
        m_dock->sync_tree(false);
    accept();
}

void CZT_Dlg_Address_Properties_Group::on_pushButton_cancel_clicked()
{
    reject();
}

CZT_Dlg_Address_Properties_HG::CZT_Dlg_Address_Properties_HG(CZT_Dlg_Dock_Address *dock)
    : CZT_Dlg_Address_Properties_Group(dock, k_props_hg)
{
}

CZT_Dlg_Address_Properties_MG::CZT_Dlg_Address_Properties_MG(CZT_Dlg_Dock_Address *dock)
    : CZT_Dlg_Address_Properties_Group(dock, k_props_mg)
{
}

/*
 * Builds the rows of the address tree for main groups, middle groups and addresses, and finds them
 * again by number. A constructor fills its row from the record through sync_record(false, ...) and
 * adds an icon only when a number is beyond its usual range. The sync_record overload without a
 * record looks it up in the global project store by the numbers kept in the row, so a row must
 * have been filled once before that works. Only column 1 ever goes back into a record. Sorting
 * asks the tree for its sort column and compares numbers where plain text would order them
 * wrongly.
 */
#include "address/zt_dlg_dock_address_item.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <optional>

#include "model/zt_addr.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"

namespace {

int addr_item_sort_column(const QTreeWidget *tree)
{
    // A row without a tree compares as if sorted by column 0.
    return tree ? tree->sortColumn() : 0;
}

// Text that is no unsigned number counts as 0 and sorts with group 0.
uint32_t addr_item_number(const QString &text)
{
    bool ok = false;
    const uint v = text.toUInt(&ok);
    return ok ? uint32_t(v) : 0;
}

ZT_Addr addr_item_parse(const QString &text)
{
    return parse_addr_text(text.toLatin1());
}

// The trailing space is part of the format: sync_record overwrites the last character with a
// semicolon when it joins listen addresses.
QString addr_item_ug_text(const ZT_Addr &a)
{
    return QString::number(uint32_t(a.hg)) + QLatin1Char('/') + QString::number(uint32_t(a.mg)) + QLatin1Char('/') +
           QString::number(uint32_t(a.ug)) + QLatin1Char(' ');
}

// One icon per resource for every item: a QIcon made from its file reads
// the file again, which costs more than the rest of the item.
void addr_item_icon(QTreeWidgetItem *item, bool marked, const char *icon)
{
    if (!marked)
        return;
    // Kept to the end of the process, past the application object.
    static auto *icons = new QHash<QByteArray, QIcon>;
    // The lookup key wraps the caller's characters without copying them; the insert below makes a
    // real copy, so the stored key does not depend on the caller's buffer.
    auto it = icons->constFind(QByteArray::fromRawData(icon, int(qstrlen(icon))));
    if (it == icons->constEnd()) {
        zt_init_icon_resources();
        it = icons->insert(QByteArray(icon), QIcon(QLatin1String(icon)));
    }
    item->setIcon(0, *it);
}

ZT_Addr_Tree *addr_item_store_tree()
{
    return g_project_store ? &g_project_store->m_addr_tree : nullptr;
}

} // namespace

// --- main group -------------------------------------------------------------

CZT_Dlg_Dock_Address_Item_HG::CZT_Dlg_Dock_Address_Item_HG(QTreeWidget *tree, int type, ZT_Addr_HG *record)
    : QTreeWidgetItem(tree, type), m_tree(tree)
{
    // Without a record the row keeps main group 0 and empty columns, and gets no icon.
    if (record)
        m_hg = record->m_num_hg;
    sync_record(false, record);
    update_icon(record);
}

CZT_Dlg_Dock_Address_Item_HG::CZT_Dlg_Dock_Address_Item_HG(QTreeWidgetItem *parent, int type, ZT_Addr_HG *record,
                                                           QTreeWidget *tree)
    : QTreeWidgetItem(parent, type), m_tree(tree)
{
    if (record)
        m_hg = record->m_num_hg;
    sync_record(false, record);
    update_icon(record);
}

void CZT_Dlg_Dock_Address_Item_HG::sync_record(bool to_record, ZT_Addr_HG *record)
{
    if (!record)
        return;
    if (to_record) {
        // Only the name can be edited through the row; the number stays the key and is never
        // written back.
        record->m_str_name = text(1).toUtf8();
        return;
    }
    m_hg = record->m_num_hg;
    setText(0, QString::number(m_hg));
    setText(1, QString::fromUtf8(record->m_str_name));
}

void CZT_Dlg_Dock_Address_Item_HG::sync_record(bool to_record)
{
    // When the group is no longer in the store the lookup gives null and the other overload
    // returns at once, so the row keeps what it shows.
    if (ZT_Addr_Tree *t = addr_item_store_tree())
        sync_record(to_record, t->find_addr_hg(m_hg));
}

void CZT_Dlg_Dock_Address_Item_HG::update_icon(ZT_Addr_HG *record)
{
    if (!record)
        return;
    // Main groups up to 31 get no icon, 32 to 999 the group icon, and 1000 and above the logo.
    if (record->m_num_hg >= 1000)
        addr_item_icon(this, true, ":/images/icons/logo_icon.png");
    else
        addr_item_icon(this, record->m_num_hg > 31, ":/images/icons/addr_hg.png");
}

bool CZT_Dlg_Dock_Address_Item_HG::operator<(const QTreeWidgetItem &other) const
{
    const int c = addr_item_sort_column(m_tree);
    // Compared as numbers, 2 comes before 10; as text it would come after.
    if (c == 0)
        return addr_item_number(text(0)) < addr_item_number(other.text(0));
    return text(c) < other.text(c);
}

// --- middle group -----------------------------------------------------------

CZT_Dlg_Dock_Address_Item_MG::CZT_Dlg_Dock_Address_Item_MG(QTreeWidget *tree, int type, ZT_Addr_MG *record)
    : QTreeWidgetItem(tree, type), m_tree(tree)
{
    sync_record(false, record);
    // A main group beyond 31 marks its middle groups too: 31/7 has no icon, while 31/8 and 32/0
    // have one.
    if (record)
        addr_item_icon(this, record->m_num_hg > 31 || record->m_num_mg > 7, ":/images/icons/addr_mg.png");
}

CZT_Dlg_Dock_Address_Item_MG::CZT_Dlg_Dock_Address_Item_MG(QTreeWidgetItem *parent, int type, ZT_Addr_MG *record,
                                                           QTreeWidget *tree)
    : QTreeWidgetItem(parent, type), m_tree(tree)
{
    sync_record(false, record);
    if (record)
        addr_item_icon(this, record->m_num_hg > 31 || record->m_num_mg > 7, ":/images/icons/addr_mg.png");
}

void CZT_Dlg_Dock_Address_Item_MG::sync_record(bool to_record, ZT_Addr_MG *record)
{
    if (!record)
        return;
    if (to_record) {
        record->m_str_name = text(1).toUtf8();
        return;
    }
    m_hg = record->m_num_hg;
    m_mg = record->m_num_mg;
    setText(0, QStringLiteral("%1/%2").arg(m_hg).arg(m_mg));
    setText(1, QString::fromUtf8(record->m_str_name));
}

void CZT_Dlg_Dock_Address_Item_MG::sync_record(bool to_record)
{
    if (ZT_Addr_Tree *t = addr_item_store_tree())
        sync_record(to_record, t->find_addr_mg(m_hg, m_mg));
}

bool CZT_Dlg_Dock_Address_Item_MG::operator<(const QTreeWidgetItem &other) const
{
    const int c = addr_item_sort_column(m_tree);
    if (c == 0) {
        // The row shows two parts such as "1/2"; the added "/0" makes "1/2/0", a full address for
        // the parser. Only the middle number is compared, which is enough among rows of the same
        // main group.
        const ZT_Addr a = addr_item_parse(text(0) + QStringLiteral("/0"));
        const ZT_Addr b = addr_item_parse(other.text(0) + QStringLiteral("/0"));
        return uint32_t(a.mg) < uint32_t(b.mg);
    }
    if (c == 6)
        return uint32_t(addr_item_parse(text(6)).hg) < uint32_t(addr_item_parse(other.text(6)).hg);
    return text(c) < other.text(c);
}

// --- address ----------------------------------------------------------------

CZT_Dlg_Dock_Address_Item_UG::CZT_Dlg_Dock_Address_Item_UG(QTreeWidget *tree, int type, ZT_Addr_Db *record)
    : QTreeWidgetItem(tree, type), m_tree(tree)
{
    init(record);
}

CZT_Dlg_Dock_Address_Item_UG::CZT_Dlg_Dock_Address_Item_UG(QTreeWidgetItem *parent, int type, ZT_Addr_Db *record,
                                                           QTreeWidget *tree, const ZT_Addr_Item_Texts *texts)
    : QTreeWidgetItem(parent, type), m_tree(tree)
{
    init(record, texts);
}

// Both constructors end here. Without a record the numbers stay 0 and the columns empty.
void CZT_Dlg_Dock_Address_Item_UG::init(ZT_Addr_Db *record, const ZT_Addr_Item_Texts *texts)
{
    sync_record(false, record, texts);
    if (record) {
        const ZT_Addr &a = record->address();
        // One number out of range is enough: 31/7/255 has no icon, 1/8/0 has one.
        addr_item_icon(this, uint32_t(a.hg) > 31 || uint32_t(a.mg) > 7 || uint32_t(a.ug) > 255,
                       ":/images/icons/addr_ug.png");
    }
}

// Translated in the context of the dock, so the rows use the same translations as its headers.
// Each construction looks the words up again, which is why a caller filling many rows passes one
// object to all of them.
ZT_Addr_Item_Texts::ZT_Addr_Item_Texts()
    : yes(QCoreApplication::translate("CZT_Dlg_Dock_Address", "Ja")),
      no(QCoreApplication::translate("CZT_Dlg_Dock_Address", "Nein")),
      eis(QCoreApplication::translate("CZT_Dlg_Dock_Address", "EIS %1"))
{
}

void CZT_Dlg_Dock_Address_Item_UG::sync_record(bool to_record, ZT_Addr_Db *record, const ZT_Addr_Item_Texts *texts)
{
    if (!record)
        return;
    if (to_record) {
        record->m_str_comment = text(1).toUtf8();
        return;
    }
    const ZT_Addr &a = record->address();
    m_hg = a.hg;
    m_mg = a.mg;
    m_ug = a.ug;
    // Columns 0 and 6 show the same text; a drag takes its text from column 6.
    const QString addr = addr_item_ug_text(a);
    setText(0, addr);
    setText(1, QString::fromUtf8(record->m_str_comment));
    // Six significant digits: 21.5 stays "21.5", 1234567 becomes "1.23457e+06".
    setText(2, QString::number(record->get_value(), 'g', 6));
    // Holds the words only when the caller passed none. It is declared outside the expression
    // because the reference below points into it until the end of the method.
    std::optional<ZT_Addr_Item_Texts> own;
    const ZT_Addr_Item_Texts &now = texts ? *texts : own.emplace();
    setText(3, now.eis.arg(record->m_data_typ));
    setText(4, record->m_fread_init ? now.yes : now.no);
    setText(5, record->m_fread_zykl ? now.yes : now.no);
    setText(6, addr);
    QString listen;
    // Each address ends in a space that becomes a semicolon, so 1/2/3 and 1/2/4 give
    // "1/2/3;1/2/4;". An empty list gives an empty column.
    for (const ZT_Addr &l : record->listen_addresses()) {
        listen += addr_item_ug_text(l);
        listen[listen.size() - 1] = QLatin1Char(';');
    }
    setText(7, listen);
    setFlags(flags() | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
}

void CZT_Dlg_Dock_Address_Item_UG::sync_record(bool to_record)
{
    if (ZT_Addr_Tree *t = addr_item_store_tree())
        sync_record(to_record, t->find_addr_db(m_hg, m_mg, m_ug));
}

bool CZT_Dlg_Dock_Address_Item_UG::operator<(const QTreeWidgetItem &other) const
{
    const int c = addr_item_sort_column(m_tree);
    // Column 0 shows the numbers the row keeps.
    const auto *o = c == 0 ? dynamic_cast<const CZT_Dlg_Dock_Address_Item_UG *>(&other) : nullptr;
    // The kept numbers save parsing two texts per comparison. Only the last number counts, as rows
    // under one middle group share the other two.
    if (o)
        return uint32_t(m_ug) < uint32_t(o->m_ug);
    // Reached when the other row is not an address row; its number then has to come from its text.
    if (c == 0)
        return uint32_t(addr_item_parse(text(0)).ug) < uint32_t(addr_item_parse(other.text(0)).ug);
    if (c == 6)
        return uint32_t(addr_item_parse(text(6)).hg) < uint32_t(addr_item_parse(other.text(6)).hg);
    return text(c) < other.text(c);
}

// --- search -------------------------------------------------------------------

CZT_Dlg_Dock_Address_Item_HG *find_hg_item(QTreeWidget *tree, int hg)
{
    if (!tree)
        return nullptr;
    // Main groups are looked for at the top level only.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(tree->topLevelItem(i));
        if (h && h->m_hg == hg)
            return h;
    }
    return nullptr;
}

CZT_Dlg_Dock_Address_Item_MG *find_mg_item(QTreeWidget *tree, int hg, int mg)
{
    if (!tree)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(tree->topLevelItem(i));
        // The search goes on after a main group that lacks the middle group, so a second row with
        // the same number would be searched too.
        if (!h || h->m_hg != hg)
            continue;
        for (int j = 0; j < h->childCount(); ++j) {
            auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(h->child(j));
            if (m && m->m_mg == mg)
                return m;
        }
    }
    return nullptr;
}

CZT_Dlg_Dock_Address_Item_UG *find_ug_item(QTreeWidget *tree, int hg, int mg, int ug)
{
    if (!tree)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(tree->topLevelItem(i));
        if (!h || h->m_hg != hg)
            continue;
        for (int j = 0; j < h->childCount(); ++j) {
            auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(h->child(j));
            if (!m || m->m_mg != mg)
                continue;
            // Addresses are found only at the third level, under a main and a middle group; an
            // address row placed at the top level is not seen.
            for (int k = 0; k < m->childCount(); ++k) {
                auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(m->child(k));
                if (u && u->m_ug == ug)
                    return u;
            }
        }
    }
    return nullptr;
}

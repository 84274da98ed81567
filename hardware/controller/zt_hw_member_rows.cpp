#include "hardware/controller/zt_hw_member_rows.h"

#include <QTreeWidgetItem>

namespace {

// Above the roles the pages use for their own data.
constexpr int k_unknown_role = Qt::UserRole + 0x100;

} // namespace

void zt_hw_hold_unknown(QTreeWidgetItem *row, const ZT_Unknown_Fields &unknown)
{
    if (!row)
        return;
    // Rows without any are left as they are (no change signal).
    if (unknown.empty() && !row->data(0, k_unknown_role).isValid())
        return;
    row->setData(0, k_unknown_role, unknown.empty() ? QVariant() : QVariant::fromValue(unknown));
}

ZT_Unknown_Fields zt_hw_unknown_of(const QTreeWidgetItem *row)
{
    return row ? row->data(0, k_unknown_role).value<ZT_Unknown_Fields>() : ZT_Unknown_Fields();
}

/*
 * Translates between Qt's alignment flags and the positions of two combo boxes; the order of the
 * tables is the order of the items.
 */
#include "editor/zt_align_combos.h"

#include <QComboBox>

namespace {

const int k_align_hor[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
const int k_align_ver[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

} // namespace

void show_align(int align, QComboBox *hor, QComboBox *ver)
{
    for (int n = 0; n < 3; ++n) {
        if (align & k_align_hor[n])
            hor->setCurrentIndex(n);
        if (align & k_align_ver[n])
            ver->setCurrentIndex(n);
    }
}

int read_align(const QComboBox *hor, const QComboBox *ver)
{
    int a = 0;
    const int h = hor->currentIndex(), v = ver->currentIndex();
    if (h >= 0 && h < 3)
        a |= k_align_hor[h];
    if (v >= 0 && v < 3)
        a |= k_align_ver[v];
    // Index 1 in both boxes gives AlignHCenter | AlignVCenter; index -1 (nothing chosen) leaves
    // that direction without a flag.
    return a;
}

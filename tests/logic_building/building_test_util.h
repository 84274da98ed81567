// Shared pieces of the building-services block tests: a page's dialog rows
// as text, an editor set as a user does, and one fresh page for each case.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>

#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"

namespace bgt {

// The parameter and kind of each editor row, "-" when disabled, and
// "Start" for the generator row.
inline QString rows_text(CZT_Dlg_Logic_Control_Properties *dlg)
{
    QString s = bt::row_summary(dlg);
    if (gt::start_button(dlg))
        s += s.isEmpty() ? QStringLiteral("Start") : QStringLiteral(" Start");
    return s;
}

// Sets an editor as a user does: a choice by index, a number by value.
inline void set_editor(CZT_Dlg_Logic_Control_Properties *dlg, int param, const QString &value)
{
    QWidget *editor = dlg->editor_of(param);
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(value.toInt());
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
        spin->setValue(value.toDouble());
}

// A fresh case (gt::fresh_case) on one empty page "Seite 1", the pin
// dock's record cleared.
inline void fresh_page(Logic_Test_Window &w, ot::Box_Watcher &boxes)
{
    gt::fresh_case(w, boxes);
    gt::make_pages(w.form, 1);
    w.pin_dock.clear();
}

} // namespace bgt

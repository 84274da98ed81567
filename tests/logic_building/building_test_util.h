// Shared pieces of the building-services block tests: a page's dialog rows
// as text, an editor set as a user does, and a fresh page for each case.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QUuid>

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

// One empty page "Seite 1", an empty address tree, Play off, the window's
// records and the watcher's answers cleared, every start text back.
inline void fresh_page(Logic_Test_Window &w, ot::Box_Watcher &boxes)
{
    g_project_store->m_logic_pages.clear();
    ZT_LOGIC_Page p{QByteArray()};
    p.m_str_guid = QUuid::createUuid().toString().toUtf8();
    p.m_str_caption = "Seite 1";
    g_project_store->m_logic_pages.append(p);
    g_project_store->m_addr_tree.clear_addr_tree();
    w.form->sync_pages(false);
    w.set_play(false);
    w.sent.clear();
    w.pin_dock.clear();
    w.dock.modified_calls.clear();
    boxes.clear();
    boxes.answers.clear();
    boxes.prompt_answers.clear();
    reset_logic_generator_memories();
}

} // namespace bgt

/*
 * Provides the blocks for sub-programmes: two interface blocks whose pin pairs follow a count
 * parameter, and a call block that copies its pin counts from the page it calls. The interface
 * blocks need only table rows; the call block has a class of its own. It finds its page by the
 * GUID in parameter 1, reads the interface counts there and rebuilds its pin lists, which happens
 * on construction, on show and after an edit. The dialog's combo box supplies the GUID, so the
 * GUID has to be stored before the pins are rebuilt.
 */
#include "logic/basic/zt_logic_control_up_call.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_registry.h"

namespace {


// The page type a page must have to be offered in the dialog or found as the called page.
constexpr int k_sub_programme_page = 1;
// These two ids must match the rows in k_up_rows, since called_counts recognises the interface
// blocks by them.
constexpr int k_up_inputs = 1001;
constexpr int k_up_outputs = 1002;

// Pairs 1 .. n of an interface block, at least one.
constexpr ZT_Logic_Count_Rule k_up_pair_count = {0, CZT_Logic_Control::k_count_leading, 1, 0, true, nullptr, 0};

// 1001 Unterprogramm Eingänge
const ZT_Logic_Param_Desc k_upin_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Inputs", "Anzahl Eingänge"), "0"}};
// The dialog takes 1 to 64 inputs here, but 1 to 32 for the output block below.
const ZT_Logic_Dialog_Row_Desc k_upin_rows[] = {zt_row_number(0, 0, 1, 64)};
// Both rules read the same count, so an input E and an output A always come in pairs: a count of 3
// gives E1 to E3 and A1 to A3.
const ZT_Logic_Pin_Rule k_upin_rules[] = {{0, 0, k_up_pair_count, CZT_Logic_Control::k_label_prefix_always, "E", 1,
                                           QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Inputs", "Eingang"), true, 1},
                                          {1, 0, k_up_pair_count, CZT_Logic_Control::k_label_prefix_always, "A", 1,
                                           QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Inputs", "Ausgang"), true, 1}};

// 1002 Unterprogramm Ausgänge: its pin captions are not translated.
const ZT_Logic_Param_Desc k_upout_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Outputs", "Anzahl Ausgänge"), "0"}};
const ZT_Logic_Dialog_Row_Desc k_upout_rows[] = {zt_row_number(0, 0, 1, 32)};
// Unlike the rules above, the captions carry their own "%1" for the number, with the translation
// flag off.
const ZT_Logic_Pin_Rule k_upout_rules[] = {
    {0, 0, k_up_pair_count, CZT_Logic_Control::k_label_prefix_always, "E", 1, "Eingang %1", false, 1},
    {1, 0, k_up_pair_count, CZT_Logic_Control::k_label_prefix_always, "A", 1, "Ausgang %1", false, 1}};

// 1000 Unterprogramm Aufruf
#define UPCALL "CZT_Logic_Control_UP_Call"
// Parameter 0 holds the row picked in the dialog's list as a number, not a name; the GUID in
// parameter 1 is what identifies the page.
const ZT_Logic_Param_Desc k_upcall_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Call", "Unterprogramm Name"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_UP_Call", "Unterprogramm GUID"), ""}};

#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
// Stands for an empty table: a null pointer and the length 0.
#define NONE nullptr, 0

struct Up_Row {
    int type_id;
    ZT_Logic_Block_Desc desc;
};

// The call block has no pin tables or rules here, because its pins come from another page. The
// accessors hand out pointers into this table, which lives as long as the program.
const Up_Row k_up_rows[] = {
    {1000, {NONE, NONE, PINS(k_upcall_params), NONE, "zt-logik-up-call.html"}},
    // The interface blocks' pins follow every apply.
    {1001, zt_pins_follow_apply(
               {NONE, NONE, PINS(k_upin_params), PINS(k_upin_rows), "zt-logik-up-in.html", PINS(k_upin_rules)})},
    {1002, zt_pins_follow_apply(
               {NONE, NONE, PINS(k_upout_params), PINS(k_upout_rows), "zt-logik-up-out.html", PINS(k_upout_rules)})},
};

CZT_Logic_Control *make_up_call(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_UP_Call(container, record);
}

// A count of an interface block on the called page, as pin_count reads it.
int interface_count(const CZT_Logic_Control *block)
{
    // Clamped while still 64 bits wide, so a huge count cannot wrap when narrowed to int: "-3"
    // gives 0, "12" gives 12, and anything above k_max_io gives k_max_io.
    return int(qBound<qint64>(0, zt_logic_leading_integer(block->param_value(0)), ZT_LOGIC_Control::k_max_io));
}

} // namespace

const ZT_Logic_Block_Desc *up_logic_block_desc(int type_id)
{
    for (const Up_Row &row : k_up_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

QList<int> up_logic_block_types()
{
    QList<int> out;
    for (const Up_Row &row : k_up_rows)
        out.append(row.type_id);
    return out;
}

// Type 1000 gets a class besides its description; for the interface blocks the description is all
// that is registered.
void register_up_logic_blocks()
{
    for (const Up_Row &row : k_up_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    register_logic_control_class(1000, make_up_call);
}

CZT_Logic_Control_UP_Call::CZT_Logic_Control_UP_Call(CZT_Logic_Control_Container *container,
                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, UPCALL, *up_logic_block_desc(1000))
{
    // Called here because a virtual call from the base constructor would not reach this class's
    // version.
    rebuild_pins();
}

// A count of -1 means unknown and differs from 0, which is a real count and empties the list. Both
// stay -1 without a main form, without a GUID or when no sub-programme page has it. If the page
// holds an inputs block with count 8 and no outputs block, the result is 8 and -1. The search ends
// at the first page that matches.
void CZT_Logic_Control_UP_Call::called_counts(int *inputs, int *outputs) const
{
    *inputs = -1;
    *outputs = -1;
    const QByteArray guid = param_value(1).toUtf8();
    if (!m_main_form || guid.isEmpty())
        return;
    for (CZT_Logic_Control_Container *canvas : m_main_form->containers()) {
        if (canvas->page().m_typ != k_sub_programme_page || canvas->page().m_str_guid != guid)
            continue;
        // The last interface block of a kind decides.
        for (const CZT_Logic_Control *block : canvas->blocks()) {
            if (block->record().m_typ == k_up_inputs)
                *inputs = interface_count(block);
            else if (block->record().m_typ == k_up_outputs)
                *outputs = interface_count(block);
        }
        return;
    }
}

// A list is touched only when its count is known, so links on existing pins survive while the
// called page cannot be found. The layout runs in either case.
void CZT_Logic_Control_UP_Call::rebuild_pins()
{
    int inputs = -1;
    int outputs = -1;
    called_counts(&inputs, &outputs);
    if (inputs >= 0)
        rebuild_pin_list(0, 0, unsigned(inputs), k_label_prefix_always, QStringLiteral("E"), 1,
                         QStringLiteral("Eingang %1"), 1);
    if (outputs >= 0)
        rebuild_pin_list(1, 0, unsigned(outputs), k_label_prefix_always, QStringLiteral("A"), 1,
                         tr("Ausgang") + QStringLiteral(" %1"), 1);
    relayout();
}

// The called page may have changed while this one was hidden, so the counts are compared before
// anything is rebuilt. With 4 inputs in the record and 6 on the called page, the rebuild goes
// through commit_unrecorded_change. While the page is being synchronised or pasted, or without a
// container, the pins are rebuilt without such a commit.
void CZT_Logic_Control_UP_Call::showEvent(QShowEvent *event)
{
    CZT_Logic_Control_Described::showEvent(event);
    int inputs = -1;
    int outputs = -1;
    called_counts(&inputs, &outputs);
    const bool changes = (inputs >= 0 && inputs != m_record.m_list_io_input.size()) ||
                         (outputs >= 0 && outputs != m_record.m_list_io_output.size());
    // The test for a null container comes first, so is_pasting is called only on an existing one.
    const bool building = !m_container || (m_main_form && m_main_form->is_syncing()) || m_container->is_pasting();
    if (changes && !building)
        commit_unrecorded_change([this] { rebuild_pins(); });
    else
        rebuild_pins();
}

void CZT_Logic_Control_UP_Call::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    auto *choice = new QComboBox(dialog);
    dialog->add_row(new QLabel(dialog->param_caption(0), dialog), choice);
    QLineEdit *guid_edit = dialog->add_line_edit(1);
    guid_edit->setEnabled(false);
    if (m_main_form) {
        // The number in an entry's text counts all pages, while the combo row counts only
        // sub-programme pages. If pages 1 and 3 of four are sub-programmes, the entries start with
        // "1:" and "3:" but are rows 0 and 1, and the row is what parameter 0 stores.
        const QList<CZT_Logic_Control_Container *> pages = m_main_form->containers();
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i]->page().m_typ == k_sub_programme_page)
                choice->addItem(QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(pages[i]->page().m_str_caption)),
                                pages[i]->page().m_str_guid);
    }
    // The called page's entry; a called page that is gone shows no entry
    // until the user picks one; a new block opens on its stored row.
    const QByteArray guid = param_value(1).toUtf8();
    // Row -1 selects nothing. With a GUID, findData returns the matching row or -1. Without one,
    // the stored row is used if it exists: with two entries "1" gives row 1, while "5" or text
    // that is no number gives row 0.
    int row = -1;
    if (!guid.isEmpty()) {
        row = choice->findData(guid);
    } else if (choice->count() > 0) {
        bool ok = false;
        const uint stored = param_value(0).toUInt(&ok);
        row = ok && stored < uint(choice->count()) ? int(stored) : 0;
    }
    choice->setCurrentIndex(row);
    // Lets apply_changes and take_selected_page reach the open dialog's fields. As QPointers they
    // turn null once the widgets are destroyed, which later calls test for.
    m_page_choice = choice;
    m_guid_edit = guid_edit;
    int result = 0;
    if (exec_guarded(dialog, &result) && result == QDialog::Accepted)
        rebuild_pins();
}

// Does nothing without an open dialog or a selected row, so a stored GUID whose page is gone is
// not wiped by an apply.
void CZT_Logic_Control_UP_Call::take_selected_page()
{
    if (!m_page_choice || m_page_choice->currentIndex() < 0)
        return;
    const int row = m_page_choice->currentIndex();
    set_param_value(0, QString::number(row));
    set_param_value(1, QString::fromUtf8(m_page_choice->itemData(row).toByteArray()));
    if (m_guid_edit)
        m_guid_edit->setText(param_value(1));
}

void CZT_Logic_Control_UP_Call::apply_changes()
{
    // The record goes out with the picked row, but the GUID and the pins
    // as they were; both follow the pick afterwards.
    if (m_page_choice && m_page_choice->currentIndex() >= 0)
        set_param_value(0, QString::number(m_page_choice->currentIndex()));
    CZT_Logic_Control_Described::apply_changes();
    // The GUID must be in place before rebuild_pins, which looks up the called page by it; the
    // other way round the pins would still follow the previous page.
    take_selected_page();
    rebuild_pins();
}

#undef UPCALL
#undef N
#undef PINS
#undef NONE

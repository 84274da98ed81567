/*
 * Describes five heating control blocks as constant tables: dew point, two two-point controllers,
 * a three-point controller and a PID controller. Each block has arrays for its inputs, outputs,
 * parameters with default texts, and dialog rows, and one table ties these arrays and a help page
 * to a type id. Lookup, type list and registration all walk that one table, so a block entered
 * there reaches all three. The lookup reads the table directly and does not depend on registration
 * having run.
 */
#include "logic/building/zt_logic_control_heizung_regler.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;
// Works on a real array only; given a pointer, the division would yield a number unrelated to the
// element count.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initializers, the array and its length, so PINS(k_zp1_in) becomes k_zp1_in, 3.
// The count follows the array when an entry is added or removed.
#define PINS(array) array, N(array)

// Both bounds have the magnitude 2^32 - 1, which a double holds exactly.
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;

// 1105 Taupunkt
#define TAU "CZT_Logic_Control_Heizung_Taupunkt"
// QT_TRANSLATE_NOOP only marks a text for lupdate and leaves the German source text in the table.
// The context is written out each time because lupdate reads the source without expanding macros
// such as TAU; the two spellings must agree.
const ZT_Logic_Pin_Desc k_tau_in[] = {
    {"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Taupunkt", "Temperatur")},
    {"FP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Taupunkt", "Feuchte in Prozent")}};
const ZT_Logic_Pin_Desc k_tau_out[] = {
    {"TP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Taupunkt", "Taupunkt")},
    {"TW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Taupunkt", "Taupunkt erreicht")}};
const ZT_Logic_Param_Desc k_tau_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Taupunkt", "Hysterese"), "0.5"}};
// The first argument is the position of the parameter in k_tau_params, counted from 0.
const Row k_tau_rows[] = {zt_row_number(0, 2)};

// 1100 Zweipunktregler 1
#define ZP1 "CZT_Logic_Control_Heizung_Zweipunktregler1"
const ZT_Logic_Pin_Desc k_zp1_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Freigabe")},
    {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Istwert")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Sollwert")}};
const ZT_Logic_Pin_Desc k_zp1_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Ausgang")}};
const ZT_Logic_Param_Desc k_zp1_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Regelzeit in Sekunden"), "5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Hysterese"), "0.5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Typ Hysterese"), "0"}};
// The rows refer to k_zp1_params by position, so reordering the parameters means renumbering here.
// The choice items are joined by bars in one string; each of them also needs its own translation
// mark at the end of the file.
const Row k_zp1_rows[] = {zt_row_number(0, 0), zt_row_number(1, 2),
                          zt_row_choice(2, "Plus/Minus|Minus|Plus", true)};

// 1101 Zweipunktregler 2
#define ZP2 "CZT_Logic_Control_Heizung_Zweipunktregler2"
const ZT_Logic_Pin_Desc k_zp2_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Freigabe")},
    {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Istwert")},
    {"SE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Sollwert Ein")},
    {"SA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Sollwert Aus")}};
const ZT_Logic_Pin_Desc k_zp2_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Ausgang")}};
const ZT_Logic_Param_Desc k_zp2_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler2", "Regelzeit in Sekunden"), "0"}};
// Shared by 1101 and 1107, which both have exactly one parameter. A second parameter in either
// block needs a row array of its own, or the other block would get a row without a parameter.
const Row k_one_number_rows[] = {zt_row_number(0, 0)};

// 1107 Dreipunktregler
#define DP "CZT_Logic_Control_Heizung_Dreipunktregler"
const ZT_Logic_Pin_Desc k_dp_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Freigabe")},
    {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Istwert")},
    {"SU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Sollwert Unten")},
    {"SO", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Sollwert Oben")}};
const ZT_Logic_Pin_Desc k_dp_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Ausgang Unten")},
    {"A2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Ausgang Oben")}};
const ZT_Logic_Param_Desc k_dp_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Dreipunktregler", "Regelzeit in Sekunden"), "0"}};

// 1102 PID Regler
#define PID "CZT_Logic_Control_Heizung_PID_Regler"
const ZT_Logic_Pin_Desc k_pid_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Freigabe")},
                                      {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Istwert")},
                                      {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Sollwert")}};
const ZT_Logic_Pin_Desc k_pid_out[] = {
    {"YS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Stellgröße")},
    {"YP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Prozent")},
    {"YD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Digital PWM")}};
// Defaults are kept as text, numbers included. The order is binding: positions 0 to 7 are the ones
// k_pid_rows uses.
const ZT_Logic_Param_Desc k_pid_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Regelzeit"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "P: Verstärkung"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "I: Nachstellzeit"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "D: Differential"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Ausgang Minimum"), "-255"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Ausgang Maximum"), "255"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "PWM Zeitbasis"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Typ Prozentausgang"), "0"}};
// Rows 0 and 2 spell out the bounds and the 1.0 only to reach the suffix " s", since C++ fills
// arguments by position.
const Row k_pid_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"),
                          zt_row_number(1, 4),
                          zt_row_number(2, 4, k_lo, k_hi, 1.0, " s"),
                          zt_row_number(3, 4),
                          zt_row_number(4, 4),
                          zt_row_number(5, 4),
                          zt_row_number(6, 4),
                          zt_row_choice(7, "Absolut|Inkementell", true)};

// One table entry per block type; desc holds pointers to the arrays above, not copies of them.
struct Regler_Row {
    int type_id;
    // The same string as the context in the translation marks of this block's texts.
    const char *context;
    ZT_Logic_Block_Desc desc;
};

// Sorted by type id, unlike the arrays above. The ids have gaps: 1103, 1104 and 1106 have no entry
// here. Ids must stay unique, because the lookup stops at the first match.
const Regler_Row k_regler_rows[] = {
    {1100, ZP1,
     {PINS(k_zp1_in), PINS(k_zp1_out), PINS(k_zp1_params), PINS(k_zp1_rows),
      "zt-logik-heizung-zweipunktregler1.html"}},
    {1101, ZP2,
     {PINS(k_zp2_in), PINS(k_zp2_out), PINS(k_zp2_params), PINS(k_one_number_rows),
      "zt-logik-heizung-zweipunktregler2.html"}},
    {1102, PID,
     {PINS(k_pid_in), PINS(k_pid_out), PINS(k_pid_params), PINS(k_pid_rows), "zt-logik-heizung-pid.html"}},
    {1105, TAU,
     {PINS(k_tau_in), PINS(k_tau_out), PINS(k_tau_params), PINS(k_tau_rows), "zt-logik-heizung-taupunkt.html"}},
    {1107, DP,
     {PINS(k_dp_in), PINS(k_dp_out), PINS(k_dp_params), PINS(k_one_number_rows),
      "zt-logik-heizung-dreipunktregler.html"}},
};

} // namespace

// Searches the table from the start and returns null for an id it does not hold, such as 1103. The
// result points into static data, so it stays valid while the program runs and the caller must not
// delete it.
const ZT_Logic_Block_Desc *heizung_regler_logic_block_desc(int type_id)
{
    // The reference matters: with a copy per pass, &row.desc would point to a local that is gone
    // after the return.
    for (const Regler_Row &row : k_regler_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

// Gives the ids in table order: 1100, 1101, 1102, 1105, 1107.
QList<int> heizung_regler_logic_block_types()
{
    QList<int> out;
    for (const Regler_Row &row : k_regler_rows)
        out.append(row.type_id);
    return out;
}

// Passes the registry the same description addresses that the lookup returns. Nothing is
// registered until this is called.
void register_heizung_regler_logic_blocks()
{
    // Iterates by reference so that each address belongs to the table entry and outlives the loop.
    for (const Regler_Row &row : k_regler_rows)
        register_logic_block_desc(row.type_id, &row.desc);
}

#undef N
#undef PINS
#undef TAU
#undef ZP1
#undef ZP2
#undef DP
#undef PID

// The items of the translated choice lists, each translated on its own.
namespace {
// No code reads this array; it exists so that lupdate finds each item, which it could not pick out
// of the strings joined by bars. Qt looks translations up by source text, so an item must match
// its spelling in the row exactly, and a changed choice list has to be changed here too.
[[maybe_unused]] const char *const k_control_heizung_regler_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Plus/Minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Zweipunktregler1", "Plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Absolut"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_PID_Regler", "Inkementell"),
};
} // namespace

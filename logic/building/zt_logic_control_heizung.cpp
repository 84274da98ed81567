/*
 * Describes the heating blocks of the logic editor as constant tables and hands them to the block
 * registry. As far as a block has them, there are tables for its input pins, output pins,
 * parameters, dialog rows and generated group addresses; they refer to each other by index, so no
 * entry can be moved alone. k_heizung_rows ties the tables to a type id, and the lookups, the type
 * list and the registration all read that one table. Several blocks also meet at the fixed enable
 * addresses 617/10/0 and 617/10/1: the change-over drives them, the heating circuit and the room
 * controller read both, and the heating/cooling curve reads the second.
 */
#include "logic/building/zt_logic_control_heizung.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

// Named, as the folder's files are built as one unit.
namespace heizung_rows {

// Counts the entries of a real array only; given a pointer it would still compile and yield a
// wrong number. These short macro names are undefined again at the end, since the folder's files
// share one translation unit and would otherwise see them.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two arguments, the table and its length, so the count follows when an entry is added.
// PINS(k_hk_in) becomes k_hk_in, 6. It fits wherever a pointer is followed by its count, in a
// brace list or a function call, and is used for parameters, rows and variables as well as pins.
#define PINS(array) array, N(array)
// The empty counterpart of PINS: a null table with length 0. It keeps the positions of the later
// members or arguments, as for 1114, which has no parameters.
#define NONE nullptr, 0

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
// The side of the block that a generator variable links to. It decides in which pin table the
// index after it counts: k_out, 0 in k_hk_vars is the pin VL, while k_in, 0 would be FG.
constexpr int k_in = 0;
constexpr int k_out = 1;
// The address is generated, but no pin of the block is linked to it. In the tables below it goes
// together with the pin index -1.
constexpr int k_no_pin = -1;
// Wide limits for number rows that need a unit but no narrow range. The unit is a late positional
// argument, so such a row has to spell out its limits first.
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;
// Id of the button row that starts address generation. Each block here with a generator has a row
// with this id as its last one; 1108 and 1109 have neither. A new generator therefore needs its
// row as well as its variables.
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;

// A start-address generator of its own memory (the context).
constexpr Gen start_gen(int main_group, const char *main_name, const char *context, int apply,
                        const ZT_Logic_Gen_Var *vars, int var_count, const ZT_Logic_Gen_Group *groups = nullptr,
                        int group_count = 0, const int *types = nullptr, int type_count = 0)
{
    // Members are set by position, so this list has to follow the member order of Gen. A type list
    // switches from the block's own type to k_types; without one, k_own_type stays. For 1104 the
    // result is k_start_address in main group 618, k_types with the two curve types, no extra
    // groups, k_exist_start, k_apply_first and 7 variables. Groups come before types in the
    // parameter list, so a caller with types but no groups passes NONE in between.
    return Gen{Gen::k_start_address, main_group, main_name, context, false,
               types ? Gen::k_types : Gen::k_own_type, types, type_count, groups, group_count,
               Gen::k_exist_start, apply, vars, var_count, 0, 0, 0};
}

// The enables of the house, and their middle group as the change-over,
// the blind-actuator mixer and the room controller store it.
const ZT_Logic_Gen_Group k_enable_group[] = {{617, 10, "Heizen/Kühlen"}};
// Heating and heating/cooling curves are numbered in one sequence.
const int k_curve_types[] = {1104, 1113};

// 1104 Heizkurve
#define HK "CZT_Logic_Control_Heizung_Heizkurve"
// The position in a pin table is the pin index that the generator variables use: RS is 1 and HP is
// 5. The translation context stands in each text as a literal equal to the HK macro. Qt finds a
// translation by context and source text together, so changing either one alone loses it.
const ZT_Logic_Pin_Desc k_hk_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Freigabe")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Raumsollwert*")},
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Raumtemperatur")},
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Außentemperatur*")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Heizkurve/Steilheit*")},
    {"HP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Parallelverschiebung")}};
const ZT_Logic_Pin_Desc k_hk_out[] = {{"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Vorlauf Soll")}};
// Each entry holds a caption and the default as text. The position is the parameter index, which
// the dialog rows name as their first argument.
const ZT_Logic_Param_Desc k_hk_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Heizkurve Vorlauf Minimum"), "20"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Heizkurve Vorlauf Maximum"), "40"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Heizkurve Raumfühlereinfluss"), "0"}};
// The rows name parameters 0 to 2 by index. Only the room sensor influence is held to a narrow
// range, 0 to 100 percent; the two flow limits give no range of their own.
const Row k_hk_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 0, 0, 100, 1.0, " %"),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Start"))};
// Each line gives an offset from the start address, a name, the EIS type, the side and the pin
// index. The output comes after the inputs, so VL sits at offset 6 but is output 0. The enable at
// offset 0 gets an address that is left unlinked, so generating does not tie the block's enable to
// a new, unused address.
const ZT_Logic_Gen_Var k_hk_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Freigabe"), 1, k_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Raumsollwert*"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Raumtemperatur"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Außentemperatur*"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Heizkurve/Steilheit*"), 17, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Parallelverschiebung"), 17, k_in, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkurve", "Vorlauf Soll"), 17, k_out, 0)};

// 1113 Heiz-Kühlkurve
#define HKK "CZT_Logic_Control_Heizung_HeizKuehlkurve"
// The first six inputs keep the indexes of the heating curve; the cooling inputs follow as 6 to 8.
// KE is the input that the generator ties to the house's shared cooling enable.
const ZT_Logic_Pin_Desc k_hkk_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Freigabe")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Raumsollwert*")},
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Raumtemperatur")},
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Außentemperatur*")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve/Steilheit*")},
    {"HP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve Parallelverschiebung")},
    {"KE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Freigabe Kühlen")},
    {"KK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlkurve/Steilheit*")},
    {"KP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlung Parallelverschiebung")}};
const ZT_Logic_Pin_Desc k_hkk_out[] = {
    {"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Vorlauf Soll")}};
// Entries 3 to 5 repeat the minimum, maximum and room influence of entries 0 to 2 for cooling,
// with their own defaults of 18 and 25 in place of 20 and 40.
const ZT_Logic_Param_Desc k_hkk_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve Vorlauf Minimum"), "20"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve Vorlauf Maximum"), "40"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve Raumfühlereinfluss"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlkurve Vorlauf Minimum"), "18"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlkurve Vorlauf Maximum"), "25"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlkurve Raumfühlereinfluss"), "0"}};
const Row k_hkk_rows[] = {
    zt_row_number(0, 1),
    zt_row_number(1, 1),
    zt_row_number(2, 0, 0, 100, 1.0, " %"),
    zt_row_number(3, 1),
    zt_row_number(4, 1),
    zt_row_number(5, 0, 0, 100, 1.0, " %"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Start"))};
// The cooling enable has the fixed address 617/10/1 and takes no offset from the block's own
// range. From there on offset and pin index differ by one: KK has offset 6 and pin 7, KP offset 7
// and pin 8. Inserting a variable means checking both numbers of each later line.
const ZT_Logic_Gen_Var k_hkk_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Freigabe"), 1, k_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Raumsollwert*"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Raumtemperatur"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Außentemperatur*"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve/Steilheit*"), 17, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Heizkurve Parallelverschiebung"), 17,
               k_in, 5),
    zt_gen_fixed(617, 10, 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Freigabe Kühlen"), 1, k_in,
                 6),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlkurve/Steilheit*"), 17, k_in, 7),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Kühlung Parallelverschiebung"), 17,
               k_in, 8),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HeizKuehlkurve", "Vorlauf Soll"), 17, k_out, 0)};

// 1111 Heizkreis: the outputs' addresses made but not linked.
#define KR "CZT_Logic_Control_Heizung_Heizkreis"
// Inputs 8 and 9 are the enables for heating and cooling, which the generator takes from the
// change-over's addresses. The last four inputs, 11 to 14, are adjustments to the curves rather
// than absolute set values, as their captions show with +/-.
const ZT_Logic_Pin_Desc k_kr_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Betriebsart")},
    {"SK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Komfort*")},
    {"SS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Standby")},
    {"SN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Nacht")},
    {"SF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Frost")},
    {"VT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Vorlauftemperatur*")},
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Außentemperatur*")},
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Raumtemperatur")},
    {"FH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe heizen")},
    {"FK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe kühlen")},
    {"FP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe Pumpe")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizbetrieb Heizkurve +/-")},
    {"HP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizbetrieb Parallelverschiebung +/-")},
    {"KK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlbetrieb Kühlkurve +/-")},
    {"KP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlbetrieb Parallelverschiebung +/-")}};
// The generator makes an address for each of these outputs and links none of them. Their indexes
// therefore do not appear in k_kr_vars, where the offset is 15 plus the index: AU is 15 and IS is
// 21.
const ZT_Logic_Pin_Desc k_kr_out[] = {
    {"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Auf")},
    {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Zu")},
    {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Prozentwert")},
    {"PU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Pumpe")},
    {"IV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info VL Sollwert")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info Timer PWM")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info Status Bitcodiert")}};
// Entries 1 and 2 are the flow limits for heating, 3 and 4 those for cooling. The rows below refer
// to these positions, so a new parameter belongs at the end.
const ZT_Logic_Param_Desc k_kr_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Verstärkung"), "0.1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizen Vorlauf Minimum"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizen Vorlauf Maximum"), "40"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlen Vorlauf Minimum"), "19"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlen Vorlauf Maximum"), "25"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Raumfühereinfluss"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Mischer Laufzeit"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Hysterese"), "2"}};
// The gain has the most decimals, as its default of 0.1 needs them. The rows with a unit pass k_lo
// and k_hi, so the dialog sets no practical bound on percent, seconds or degrees.
const Row k_kr_rows[] = {zt_row_number(0, 4),
                         zt_row_number(1, 0),
                         zt_row_number(2, 0),
                         zt_row_number(3, 0),
                         zt_row_number(4, 0),
                         zt_row_number(5, 0, k_lo, k_hi, 1.0, " %"),
                         zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(7, 0, k_lo, k_hi, 1.0, " °"),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Start"))};
// Offsets 8 and 9 stay free: those two inputs use the fixed addresses 617/10/0 and 617/10/1
// instead. Leaving the gap keeps offset and input index equal, so HK is 11 in both. The pump
// enable at offset 10 and the outputs from offset 15 on get addresses without a link.
const ZT_Logic_Gen_Var k_kr_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Betriebsart"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Komfort*"), 9, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Standby"), 9, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Nacht"), 9, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Soll Frost"), 9, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Vorlauftemperatur*"), 9, k_in, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Außentemperatur*"), 9, k_in, 6),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Raumtemperatur"), 9, k_in, 7),
    zt_gen_fixed(617, 10, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe heizen"), 1, k_in, 8),
    zt_gen_fixed(617, 10, 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe kühlen"), 1, k_in, 9),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Freigabe Pumpe"), 1, k_no_pin, -1),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizbetrieb Heizkurve +/-"), 9, k_in, 11),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Heizbetrieb Parallelverschiebung +/-"), 9,
               k_in, 12),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlbetrieb Kühlkurve +/-"), 9, k_in, 13),
    zt_gen_var(14, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Kühlbetrieb Parallelverschiebung +/-"), 9,
               k_in, 14),
    zt_gen_var(15, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Auf"), 1, k_no_pin, -1),
    zt_gen_var(16, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Zu"), 1, k_no_pin, -1),
    zt_gen_var(17, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Prozentwert"), 6, k_no_pin, -1),
    zt_gen_var(18, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Pumpe"), 1, k_no_pin, -1),
    zt_gen_var(19, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info VL Sollwert"), 9, k_no_pin, -1),
    zt_gen_var(20, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info Timer PWM"), 11, k_no_pin, -1),
    zt_gen_var(21, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Heizkreis", "Info Status Bitkodiert"), 11, k_no_pin,
               -1)};

// 1110 HZ/KÜ Umschaltung: publishes the enables.
#define UM "CZT_Logic_Control_Heizung_HzKu_Umschaltung"
// The inputs get the offsets 0 to 4, equal to their indexes. The generator links four of them; the
// enable's address is made but left for the user to link.
const ZT_Logic_Pin_Desc k_um_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe")},
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Außentemperatur*")},
    {"TD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Tage Durchschnitt (1-7)*")},
    {"GH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Grenzwert Heizen*")},
    {"GK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Grenzwert Kühlen*")}};
// Outputs 0 and 1 drive the enables that other heating blocks read, so their order has to match
// the fixed sub-addresses 0 for heating and 1 for cooling in k_um_vars.
const ZT_Logic_Pin_Desc k_um_out[] = {
    {"FH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe heizen")},
    {"FK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe kühlen")},
    {"DS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Durchschnitt")}};
// This parameter has no dialog row: k_um_rows holds the generator button only. It stays at its
// default unless something other than the dialog writes it.
const ZT_Logic_Param_Desc k_um_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Reserve"), "130"}};
const Row k_um_rows[] = {
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Start"))};
// The two fixed lines are the writing end of the shared enables. 617/10/0 is linked to output 0
// here and to inputs of 1111 and 1103; 617/10/1 is linked to output 1 and to inputs of 1111, 1103
// and 1113. Changing the group or sub-address means changing it in all those tables and in
// k_enable_group. The average follows at offset 5 on output 2.
const ZT_Logic_Gen_Var k_um_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe"), 1, k_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Außentemperatur*"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Tage Durchschnitt (1-7)*"), 14, k_in,
               2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Grenzwert heizen*"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Grenzwert kühlen*"), 17, k_in, 4),
    zt_gen_fixed(617, 10, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe heizen"), 1,
                 k_out, 0),
    zt_gen_fixed(617, 10, 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Freigabe kühlen"), 1,
                 k_out, 1),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_HzKu_Umschaltung", "Durchschnitt"), 17, k_out, 2)};

// 1150 WS System Zentrale: fixed at 611/0/0, every pin linked.
#define WSM "CZT_Logic_Control_Heizung_WS_System_Master"
const ZT_Logic_Pin_Desc k_wsm_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Betriebsart")},
    {"PE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool ein")},
    {"PA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool Anz. Speicher")},
    {"PT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool max. Temp.")}};
// ST stands here twice, at 8 and 9, so the short name does not identify a pin; the index does, and
// the captions tell the two apart.
const ZT_Logic_Pin_Desc k_wsm_out[] = {
    {"WW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Anforderung WW")},
    {"HZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Anforderung Heizen")},
    {"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "T. Netz VL SOLL")},
    {"WA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Ladung aktiv AUTO")},
    {"WH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Ladung aktiv Hand")},
    {"VK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Komfortladung aktiv")},
    {"WN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-E_Nachheizung aktiv")},
    {"EK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-E_Komfort aktiv")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Schritt")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Schritt Timer")}};
const ZT_Logic_Param_Desc k_wsm_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Laufzeit"), "120"}};
const Row k_wsm_rows[] = {
    zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Start"))};
// The start is fixed at 611/0/0, so an offset is directly the sub-address: the step timer has
// offset 13, which is 611/0/13, and feeds output 9. The output offsets are 4 plus the output
// index, because the four inputs come first.
const ZT_Logic_Gen_Var k_wsm_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Betriebsart"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool ein"), 1, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool Anz. Speicher"), 14, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Pool max. Temp."), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Anforderung WW"), 1, k_out, 0),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Anforderung Heizen"), 1, k_out, 1),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "T. Netz VL SOLL"), 1, k_out, 2),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Ladung aktiv AUTO"), 1, k_out, 3),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Ladung aktiv Hand"), 1, k_out, 4),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-Komfortladung aktiv"), 1, k_out,
               5),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-E_Nachheizung aktiv"), 1, k_out,
               6),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "WW-E_Komfort aktiv"), 1, k_out, 7),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Schritt"), 11, k_out, 8),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Master", "Schritt Timer"), 11, k_out, 9)};
// Written out in full because start_gen only builds the k_start_address kind. With k_fixed_groups
// the main group 611 is repeated after the variables. The addresses do not depend on the block, so
// a second 1150 arrives at the same ones; k_exist_start is the check for a start address that is
// already there.
const Gen k_wsm_gen = {Gen::k_fixed_groups, 611, "WS SYSTEM MASTER", WSM, false, Gen::k_own_type, NONE, NONE,
                       Gen::k_exist_start, Gen::k_apply_first, PINS(k_wsm_vars), 611, 0, 0};

// 1151 WS System Modul: middle group m from the module address, the
// physical values in 1000/m, the internal ones in 612/m.
#define WSS "CZT_Logic_Control_Heizung_WS_System_Slave"
// The reserve inputs hold their positions. Dropping one would shift the later indexes, and
// k_wss_vars links by those numbers. Inputs 0 to 9 get their addresses in 1000/m, inputs 10 to 17
// in 612/m.
const ZT_Logic_Pin_Desc k_wss_in[] = {
    {"F1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Speicher Mitte")},
    {"F2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Speicher Unten")},
    {"F3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "VL Heizung")},
    {"F4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RL Heizung")},
    {"F5", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"F6", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"F7", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Betriebsart")},
    {"F8", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Temperatur")},
    {"I1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Dig. Eing. 1")},
    {"I2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Dig. Eing. 2")},
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP Betriebsart (1-3)")},
    {"SS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP 3: Soll Offs. Sonne")},
    {"R1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"SM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP 1: Soll Mond")},
    {"BS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Basis Soll Sonne")},
    {"AB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Absenkbetrieb")},
    {"R2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"R3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")}};
// For this table the index is the terminal number less one: A1 is output 0 and 15 is output 14.
// Outputs 0 to 8 belong to main group 1000, and those from 9 on to the internal group 612.
const ZT_Logic_Pin_Desc k_wss_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Laden")},
    {"A2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Bypass")},
    {"A3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Zone")},
    {"A4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"A5", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"A6", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Heizstab")},
    {"A7", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"A8", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"A9", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve")},
    {"10", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Anforderung WW")},
    {"11", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Betriebsart (info)")},
    {"12", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Sollwert (info)")},
    {"13", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Istwert (info)")},
    {"14", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Info Schritt")},
    {"15", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Info Freigabe Pool")}};
// Parameter 0 also steers the generator: the middle group m of both main groups comes from it. The
// other parameters have no part in the addresses.
const ZT_Logic_Param_Desc k_wss_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Modul Adresse (1-32)"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Hysterese Heizbetrieb"), "0.7"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Offset Betriebsart"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Offset Istwert"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Grenzwert Hoch (Sonne)"), "144"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Grenzwert Mittel (Uhr)"), "100"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Grenzwert Niedrig (Mond)"), "14"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Skalierung Soll +/-3 Grad"), "0.25641"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Eingänge Filter"), "120"}};
// Row 7 asks for five decimals, as many as its default 0.25641 has; fewer would round the value in
// the dialog. The module address is limited to 0 to 255 and the input filter to 0 to 32000
// seconds.
const Row k_wss_rows[] = {
    zt_row_number(0, 0, 0, 255),
    zt_row_number(1),
    zt_row_number(2),
    zt_row_number(3),
    zt_row_number(4),
    zt_row_number(5),
    zt_row_number(6),
    zt_row_number(7, 5),
    zt_row_number(8, 0, 0, 32000, 1.0, " s"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Start"))};
// Two offset sequences run side by side, one in 1000/m and one in 612/m, where zt_gen_var_in names
// the main group itself. Offset 0 therefore occurs twice without a clash: 1000/m/0 goes to input 0
// and 612/m/0 to input 10. The outputs continue both sequences, at 1000/m/10 and 612/m/8. The last
// line, 612/m/14, is an address without a pin on the block.
const ZT_Logic_Gen_Var k_wss_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Speicher Mitte"), 9, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Speicher Unten"), 9, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "VL Heizung"), 9, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RL Heizung"), 9, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Betriebsart"), 9, k_in, 6),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Temperatur"), 9, k_in, 7),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Dig. Eing. 1"), 1, k_in, 8),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Dig. Eing. 2"), 1, k_in, 9),
    zt_gen_var_in(612, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP Betriebsart (1-3)"), 14,
                  k_in, 10),
    zt_gen_var_in(612, 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP 3: Soll Offs. Sonne"), 9,
                  k_in, 11),
    zt_gen_var_in(612, 2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 12),
    zt_gen_var_in(612, 3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "APP 1: Soll Mond"), 9, k_in,
                  13),
    zt_gen_var_in(612, 4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Basis Soll Sonne"), 9, k_in,
                  14),
    zt_gen_var_in(612, 5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 15),
    zt_gen_var_in(612, 6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 16),
    zt_gen_var_in(612, 7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 9, k_in, 17),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Laden"), 1, k_out, 0),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Bypass"), 1, k_out, 1),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Ventil Zone"), 1, k_out, 2),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 1, k_out, 3),
    zt_gen_var(14, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 1, k_out, 4),
    zt_gen_var(15, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Heizstab"), 1, k_out, 5),
    zt_gen_var(16, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 1, k_out, 6),
    zt_gen_var(17, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 1, k_out, 7),
    zt_gen_var(18, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Reserve"), 1, k_out, 8),
    zt_gen_var_in(612, 8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Anforderung WW"), 1, k_out,
                  9),
    zt_gen_var_in(612, 9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Betriebsart (info)"), 9,
                  k_out, 10),
    zt_gen_var_in(612, 10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Sollwert (info)"), 9,
                  k_out, 11),
    zt_gen_var_in(612, 11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "RBG Istwert (info)"), 9,
                  k_out, 12),
    zt_gen_var_in(612, 12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Info Schritt"), 11, k_out,
                  13),
    zt_gen_var_in(612, 13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Info Freigabe Pool"), 1,
                  k_out, 14),
    zt_gen_var_in(612, 14, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_WS_System_Slave", "Info Kommunikationsfehler"),
                  1, k_no_pin, -1)};
// The second main group, which the generator needs besides 1000. Its middle group is -1 with no
// name, where k_enable_group has the fixed 10, because here it is m and known only once the module
// address is set.
const ZT_Logic_Gen_Group k_wss_groups[] = {{612, -1, nullptr, "WS SYSTEM IO MODUL INTERN"}};
// Asks when 1000/m/0 or 612/m/0 exists.
constexpr Gen also_asking_612(Gen g)
{
    // The argument is a copy, so the change reaches only the returned description. Setting the
    // member by name keeps the positional list in k_wss_gen independent of where this member
    // stands in Gen.
    g.exist_also_hg = 612;
    return g;
}
// The second existence check is needed as the two main groups can be filled independently: 1000/m
// may be free while 612/m is already in use. Parameter 0 picks m, so the dialog page has to be
// applied before the addresses are made, which k_apply_first asks for.
const Gen k_wss_gen =
    also_asking_612({Gen::k_fixed_groups, 1000, "WS SYSTEM IO MODUL", WSS, false, Gen::k_own_type, NONE,
                     PINS(k_wss_groups), Gen::k_exist_start, Gen::k_apply_first, PINS(k_wss_vars), 1000, 0, 0, 0});

// 1106 Mischer einfach, 1112 Mischer RL begrenzt: the page is not applied.
#define ME "CZT_Logic_Control_Heizung_Mischer_Einfach"
// Both mixers use main group 606 under the same name, but each has its own context and so its own
// generator memory. Their parameters share positions, which lets one row macro serve both;
// captions, defaults and pins differ.
#define MRL "CZT_Logic_Control_Heizung_Mischer_RL"
// The rows both mixers share, their address row last.
#define MIXER_ROWS(address_row)                                                                                   \
    zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"), zt_row_number(1, 3), zt_row_number(4, 0, k_lo, k_hi, 1.0, " s"),  \
        zt_row_number(5, 0, k_lo, k_hi, 1.0, " s"), zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),                    \
        zt_row_number(7, 1, k_lo, k_hi, 1.0, " °"), address_row
const ZT_Logic_Pin_Desc k_me_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Freigabe")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Sollwert*")},
    {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Istwert*")},
    {"KE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Kühlen ein")}};
// Outputs 0 to 3 get no address from the generator; the three info outputs 4 to 6 do, and are
// linked.
const ZT_Logic_Pin_Desc k_me_out[] = {
    {"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Auf")},
    {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Zu")},
    {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Prozent")},
    {"PU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Pumpe")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info Status")},
    {"IY", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info Y")},
    {"IP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info PWM")}};
// Entries 2 and 3 declared without caption, not shown.
const ZT_Logic_Param_Desc k_me_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Laufzeit Mischer"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Verstärkung P"), "3.0"},
    {"", "0.0"},
    {"", "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Zeit PWM"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Min. Pause PWM"), "20"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Max. Puls PWM"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Hysterese"), "1"}};
// The shared rows name parameters 0, 1, 4, 5, 6 and 7 and pass over 2 and 3. The button row is
// handed in because its texts need the context of the particular block. It counts as one macro
// argument since its commas are inside parentheses; a bare list would be split.
const Row k_me_rows[] = {MIXER_ROWS(zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Adressen generieren"),
                                                  QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Start")))};
// Offsets 0 to 3 are the inputs and 4 to 6 the info outputs. Offset and pin index are equal here,
// because the offsets skip no number and the table leaves out outputs 0 to 3.
const ZT_Logic_Gen_Var k_me_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Freigabe"), 1, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Sollwert*"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Istwert*"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Kühlen ein"), 1, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info Status"), 11, k_out, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info Y"), 14, k_out, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Einfach", "Info PWM"), 11, k_out, 6)};
// Unlike the simple mixer, this one takes flow and return as separate actual values plus a limit
// for the return. That makes five inputs, so the info addresses start at offset 5 rather than 4.
const ZT_Logic_Pin_Desc k_mrl_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Freigabe")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Sollwert*")},
    {"IV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Istwert VL*")},
    {"IR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Istwert RL*")},
    {"RB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "RL Begrenzung*")}};
const ZT_Logic_Pin_Desc k_mrl_out[] = {{"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Auf")},
                                       {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Zu")},
                                       {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Prozent")},
                                       {"PU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Pumpe")},
                                       {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info Status")},
                                       {"IY", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info Y")},
                                       {"IP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info PWM")}};
// Parameter 4 is declared after 1: a new block's entries 2 and 3 grow
// with its caption and default.
const ZT_Logic_Param_Desc k_mrl_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Laufzeit Mischer"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Verstärkung P"), "1.7"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Zeit PWM"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Min. Pause PWM"), "20"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Max. Puls PWM"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Hysterese"), "2"}};
// Relies on k_mrl_params keeping its two empty entries: without them the PWM time would move from
// index 4 to 2 and the rows would show the wrong parameters.
const Row k_mrl_rows[] = {MIXER_ROWS(zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Adressen generieren"),
                                                  QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Start")))};
// The five inputs are linked. The info addresses at offsets 5 to 7 are made without a link, which
// differs from the simple mixer, where they are tied to outputs 4 to 6.
const ZT_Logic_Gen_Var k_mrl_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Freigabe"), 1, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Sollwert*"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Istwert VL*"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Istwert RL*"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Begrenzung RL*"), 17, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info Status"), 11, k_no_pin, -1),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info Y"), 14, k_no_pin, -1),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_RL", "Info PWM"), 11, k_no_pin, -1)};

// 1108 Mischer manuell: no generator.
#define MM "CZT_Logic_Control_Heizung_Mischer_Manuell"
// Without a generator there is no variable table and no button row, and the entry in
// k_heizung_rows carries k_no_gen. The addresses for these pins are linked by hand.
const ZT_Logic_Pin_Desc k_mm_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Manuell", "Freigabe")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Manuell", "Sollwert in %*")}};
const ZT_Logic_Pin_Desc k_mm_out[] = {{"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Manuell", "MK Auf")},
                                      {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Manuell", "MK Zu")}};
const ZT_Logic_Param_Desc k_mm_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Manuell", "Laufzeit Mischer"), "120"}};
// The running time is the block's single parameter and its single row.
const Row k_mm_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, " s")};

// 1114 Mischer Rollo Akt.: stores the enables' middle group, no address in it.
#define MRA "CZT_Logic_Control_Heizung_Mischer_Rollo_Akt"
// This block has no parameter table at all; its entry passes NONE for it, and its dialog shows the
// button row only.
const ZT_Logic_Pin_Desc k_mra_in[] = {{"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Auf*")},
                                      {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Zu*")}};
const ZT_Logic_Pin_Desc k_mra_out[] = {
    {"LZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Langzeit")},
    {"KZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Kurzzeit")}};
const Row k_mra_rows[] = {
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Start"))};
// Only the two outputs get addresses, at offsets 0 and 1. The inputs have no line here, so
// generating leaves them as they are.
const ZT_Logic_Gen_Var k_mra_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Langzeit"), 1, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", "Kurzzeit"), 1, k_out, 1)};

// 1103 Raumregler: P and I only for PI control (the choice at index 0);
// the valves' EIS type follows the control type.
#define RR "CZT_Logic_Control_Heizung_Raumregler"
// FK is both the cooling enable at 8 and the window contact at 10, so a pin is told by its index.
// Inputs 7 and 8 read the shared enables.
const ZT_Logic_Pin_Desc k_rr_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Betriebsart")},
    {"SK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Komfort*")},
    {"SS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Standby")},
    {"SN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Nacht")},
    {"SF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Frost")},
    {"BH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Basissollwert Heizen")},
    {"BK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Basissollwert Kühlen")},
    {"FH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Freigabe Heizen")},
    {"FK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Freigabe Kühlen")},
    {"AW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Anwesend BWM (1=Anwesend)")},
    {"FK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Fensterkontakt (1=Offen)")},
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Raumtemperatur*")}};
// Outputs 0 to 2 are the valves, whose address type depends on the control type. The generator
// links outputs 0 to 3; the ones after them get addresses without a link.
const ZT_Logic_Pin_Desc k_rr_out[] = {
    {"VH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Heizen")},
    {"VK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Kuehlen")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Heizen+Kuehlen")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Soll RM")},
    {"IY", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Y")},
    {"IH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Umsch. Heizen")},
    {"IK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Umsch. Kühlen")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Status")}};
// Entry 0 is the choice of control type, stored as the index of the chosen item. Its default 0
// selects continuous PI control, which makes the gain and the integral time, entries 2 and 3,
// editable in a new block.
const ZT_Logic_Param_Desc k_rr_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Reglertyp"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Regelzeit"), "30"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "P: Verstärkung"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "I: Nachstellzeit"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Fensterkontakt Invertieren (1=geschlossen)"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Fensterkontakt Verzögerung"), "900"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Hysterese Zweipunkt"), "1"}};
// The condition compares parameter 0 with the text "0", the index of the first item in the choice
// row. Putting another item in front of it would turn the condition round and must be followed
// here.
const ZT_Logic_Row_Condition k_rr_pi[] = {{0, "0"}};
// The items of the choice are separated by "|", and their order gives the stored index. Rows 2 and
// 3 can be edited under PI control only, while the two-point hysteresis in row 6 has no condition
// and can be edited under both types.
const Row k_rr_rows[] = {
    zt_row_choice(0, "Stetig (0-100%) PI|Zweipunkt", true),
    zt_row_number(1, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_enabled_when(zt_row_number(2, 4), k_rr_pi, 1),
    zt_row_enabled_when(zt_row_number(3, 4, k_lo, k_hi, 1.0, " s"), k_rr_pi, 1),
    zt_row_check(4),
    zt_row_number(5, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_number(6, 1, k_lo, k_hi, 1.0, " °"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Start"))};
// The fixed enables take no offset, so from offset 7 on the numbers part: presence is offset 7 for
// input 9, and the room temperature offset 9 for input 11. Output offsets are 10 plus the index.
// For the valves the arguments after the name are parameter 0 and the two EIS types, 6 for
// continuous and 1 for two-point control, the same types 1111 uses for its percent value and its
// switching outputs. The control type should therefore be settled before generating.
const ZT_Logic_Gen_Var k_rr_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Betriebsart"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Komfort*"), 9, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Standby"), 9, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Nacht"), 9, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Soll Frost"), 9, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Basissollwert Heizen"), 9, k_in, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Basissollwert Kühlen"), 9, k_in, 6),
    zt_gen_fixed(617, 10, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Freigabe Heizen"), 1, k_in, 7),
    zt_gen_fixed(617, 10, 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Freigabe Kühlen"), 1, k_in, 8),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Anwesend BWM (1=Anwesend)"), 1, k_no_pin,
               -1),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Fensterkontakt (1=Offen)"), 1, k_no_pin,
               -1),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Raumtemperatur*"), 5, k_in, 11),
    zt_gen_var_eis_param(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Heizen"), 0, 6, 1, k_out,
                         0),
    zt_gen_var_eis_param(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Kuehlen"), 0, 6, 1,
                         k_out, 1),
    zt_gen_var_eis_param(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Ventil Heizen+Kuehlen"), 0, 6,
                         1, k_out, 2),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Soll RM"), 9, k_out, 3),
    zt_gen_var(14, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Y"), 9, k_no_pin, -1),
    zt_gen_var(15, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Umsch. Heizen"), 9, k_no_pin, -1),
    zt_gen_var(16, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Umsch. Kühlen"), 9, k_no_pin, -1),
    zt_gen_var(17, QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Info Status"), 11, k_no_pin, -1)};

// 1109 Raumbediengerät: no generator.
#define RBG "CZT_Logic_Control_Heizung_Raumbediengeraet"
// This block is linked by hand, like 1108: it has neither a variable table nor a button row.
const ZT_Logic_Pin_Desc k_rbg_in[] = {
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Sensorkreis")},
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Betriebsart+Poti")}};
const ZT_Logic_Pin_Desc k_rbg_out[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Betriebsart 0/1/2")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Sollwert")},
    {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Istwert")}};
const ZT_Logic_Param_Desc k_rbg_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Grenzwert Hoch (Sonne)"), "130"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Grenzwert Mittel (Uhr)"), "86"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Grenzwert Niedrig (Mond)"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumbediengeraet", "Offset Istwert"), "0"}};
// One row for each parameter, in the same order; the three thresholds show two decimals and the
// offset of the actual value three.
const Row k_rbg_rows[] = {zt_row_number(0, 2), zt_row_number(1, 2), zt_row_number(2, 2), zt_row_number(3, 3)};

// Everything the registry needs for one type. The descriptions are held by value, but the tables
// inside them are pointers to the constants above.
struct Heizung_Row {
    int type_id;
    // The same string as the literal context in the block's texts. Where a generator exists, its
    // own context is this string too, so the places have to be changed together.
    const char *context;
    ZT_Logic_Block_Desc desc;
    // Held by value, so it can't be null; absence is told by the kind, and heizung_logic_generator
    // turns that into a null pointer for callers.
    ZT_Logic_Gen_Desc generator; // kind k_none: the block has none
};

// Stands in for the generator of 1108 and 1109. The kind k_none is what the lookup and the
// registration test; the other members only fill their positions.
const Gen k_no_gen = {Gen::k_none, 0, nullptr, nullptr, false, Gen::k_own_type, NONE, NONE,
                      Gen::k_exist_nothing, Gen::k_apply_never, NONE, 0, 0, 0};

// A new block needs one entry here, after which the type list, the lookups and the registration
// pick it up. Type ids have to be unique, as the lookup stops at the first match. Both curves pass
// k_curve_types and the same main group and name, which gives them one common numbering. The two
// WS blocks share a help page, as do the curves.
const Heizung_Row k_heizung_rows[] = {
    {1104, HK,
     {PINS(k_hk_in), PINS(k_hk_out), PINS(k_hk_params), PINS(k_hk_rows), "zt-logik-heizung-heizkurve.html"},
     start_gen(618, "Heiz-Kühlkurve", HK, Gen::k_apply_first, PINS(k_hk_vars), NONE, PINS(k_curve_types))},
    {1113, HKK,
     {PINS(k_hkk_in), PINS(k_hkk_out), PINS(k_hkk_params), PINS(k_hkk_rows), "zt-logik-heizung-heizkurve.html"},
     start_gen(618, "Heiz-Kühlkurve", HKK, Gen::k_apply_first, PINS(k_hkk_vars), NONE, PINS(k_curve_types))},
    {1111, KR,
     {PINS(k_kr_in), PINS(k_kr_out), PINS(k_kr_params), PINS(k_kr_rows), "zt-logik-heizung-heizkreis.html"},
     start_gen(617, "Heizkreis", KR, Gen::k_apply_after_checks, PINS(k_kr_vars))},
    {1110, UM,
     {PINS(k_um_in), PINS(k_um_out), PINS(k_um_params), PINS(k_um_rows), "zt-logik-heizung-hz-ku-umschaltung.html"},
     start_gen(616, "Heizen/Kühlen", UM, Gen::k_apply_first, PINS(k_um_vars), PINS(k_enable_group))},
    {1150, WSM,
     {PINS(k_wsm_in), PINS(k_wsm_out), PINS(k_wsm_params), PINS(k_wsm_rows), "zt-logik-heizung-ws-system.html"},
     k_wsm_gen},
    {1151, WSS,
     {PINS(k_wss_in), PINS(k_wss_out), PINS(k_wss_params), PINS(k_wss_rows), "zt-logik-heizung-ws-system.html"},
     k_wss_gen},
    {1106, ME,
     {PINS(k_me_in), PINS(k_me_out), PINS(k_me_params), PINS(k_me_rows), "zt-logik-heizung-mischer-einfach.html"},
     start_gen(606, "Mischer", ME, Gen::k_apply_never, PINS(k_me_vars))},
    {1112, MRL,
     {PINS(k_mrl_in), PINS(k_mrl_out), PINS(k_mrl_params), PINS(k_mrl_rows), "zt-logik-heizung-mischer-rl.html"},
     start_gen(606, "Mischer", MRL, Gen::k_apply_never, PINS(k_mrl_vars))},
    {1108, MM,
     {PINS(k_mm_in), PINS(k_mm_out), PINS(k_mm_params), PINS(k_mm_rows), "zt-logik-heizung-mischer-manuell.html"},
     k_no_gen},
    {1114, MRA,
     {PINS(k_mra_in), PINS(k_mra_out), NONE, PINS(k_mra_rows), "zt-logik-heizung-mischer-rollo-akt.html"},
     start_gen(637, "Heizen/Kühlen", MRA, Gen::k_apply_first, PINS(k_mra_vars), PINS(k_enable_group))},
    {1103, RR,
     {PINS(k_rr_in), PINS(k_rr_out), PINS(k_rr_params), PINS(k_rr_rows), "zt-logik-heizung-raumregler.html"},
     start_gen(600, "Raumregler", RR, Gen::k_apply_after_checks, PINS(k_rr_vars), PINS(k_enable_group))},
    {1109, RBG,
     {PINS(k_rbg_in), PINS(k_rbg_out), PINS(k_rbg_params), PINS(k_rbg_rows),
      "zt-logik-heizung-raumbediengeraet.html"},
     k_no_gen},
};

// Linear search over the dozen entries, which need not be sorted. The result points into the
// static table: the caller does not own it and must not delete it, and it stays valid while the
// program runs.
const Heizung_Row *heizung_row(int type_id)
{
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows)
        if (row.type_id == type_id)
            return &row;
    // A type id outside this family ends here. The public lookups test for this null before they
    // read the entry.
    return nullptr;
}

} // namespace heizung_rows

using heizung_rows::Heizung_Row;
using heizung_rows::heizung_row;

// Gives the pins, parameters, rows and help page for a heating type, or null for a type that is
// not in the table. 1108 returns its description here although it has no generator.
const ZT_Logic_Block_Desc *heizung_logic_block_desc(int type_id)
{
    const Heizung_Row *row = heizung_row(type_id);
    return row ? &row->desc : nullptr;
}

// Null has two meanings: the type is unknown, or the block is known but has no generator. A caller
// that must tell them apart asks heizung_logic_block_desc too; for 1109 that one returns a
// description while this one returns null.
const ZT_Logic_Gen_Desc *heizung_logic_generator(int type_id)
{
    const Heizung_Row *row = heizung_row(type_id);
    // The null test comes first and short-circuits, so the kind of a missing entry is never read.
    // The conditional operator binds weaker than && and !=, so both tests together form its
    // condition.
    return row && row->generator.kind != ZT_Logic_Gen_Desc::k_none ? &row->generator : nullptr;
}

// Lists the types in table order, from 1104 to 1109, not sorted by number. The list is built anew
// on each call, so a caller may change its copy.
QList<int> heizung_logic_block_types()
{
    QList<int> out;
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows)
        out.append(row.type_id);
    return out;
}

// Blocks without a generator go to the registry one by one, inside the loop; the others are
// collected and registered in one call afterwards. 1108 and 1109 are therefore registered before
// the other ten, whatever their place in the table.
void register_heizung_logic_blocks()
{
    QVector<ZT_Logic_Gen_Block_Row> rows;
    // The loop variable has to be a reference. The addresses of desc and generator are passed on,
    // and with a copy per turn they would point to an object that is gone after that turn.
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows) {
        // The test on k_none decides which kind of registration a block gets. A block whose
        // generator is added later moves to the other branch without a change here.
        if (row.generator.kind == ZT_Logic_Gen_Desc::k_none)
            register_logic_block_desc(row.type_id, &row.desc);
        else
            rows.append({row.type_id, row.context, &row.desc, &row.generator});
    }
    // Called after the loop, as appending may move the vector's storage and an earlier constData
    // pointer would then be invalid. The vector itself ends with this function, while the
    // descriptions its rows point to are static.
    register_generating_blocks(rows.constData(), rows.size());
}

#undef N
#undef PINS
#undef NONE
#undef HK
#undef HKK
#undef KR
#undef UM
#undef WSM
#undef WSS
#undef ME
#undef MRL
#undef MIXER_ROWS
#undef MM
#undef MRA
#undef RR
#undef RBG

// The items of the translated choice lists, each translated on its own.
namespace {
// Nothing reads this array, hence maybe_unused; its purpose is to let lupdate see each item as a
// text of its own. The choice row of 1103 holds both items in one string joined by "|", so an item
// changed there has to be changed here in the same wording, or its translation is not found.
[[maybe_unused]] const char *const k_control_heizung_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Stetig (0-100%) PI"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Heizung_Raumregler", "Zweipunkt"),
};
} // namespace

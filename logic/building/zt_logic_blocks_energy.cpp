/*
 * Describes eight energy and building blocks by constant tables, with no block class of its own.
 * For each type there are pins, parameters, dialog rows and the addresses its generator makes, and
 * k_rows joins them under the type id. The lookup functions return pointers into k_rows, and the
 * registration passes the same pointers on, so both work from one set of data. Within a block the
 * tables are tied together by index: a dialog row names its parameter, an address row its pin.
 * Inserting or moving an entry means adjusting the indexes that refer to it.
 */
#include "logic/building/zt_logic_blocks_energy.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {
// Named apart: the folder builds as one unit.
namespace energy_rows {

// Counts a table's elements at compile time. It needs the array itself, since a pointer would give
// a wrong number.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to a table and its length, two values for two neighbouring fields or arguments, so the
// length cannot drift from the table.
#define PINS(array) array, N(array)
#define NONE nullptr, 0
// Shared by the blocks 1300, 1309 and 1301. The items are one string, divided by "|". Each item
// also stands in the list at the end of the file, once per block context; a text changed here must
// be changed there too, or its translation is no longer found.
#define SURPLUS_CHOICE(context, param) \
    zt_row_choice(param, "Überschuss ist plus|Überschuss ist minus", true)

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
using Control = CZT_Logic_Control;
// The sides of a block as the address rows name them, followed by the pin's index in that side's
// table. Rows with k_no_pin give -1 as the index: their address is generated, but no pin is named
// for it.
constexpr int k_in = 0;
constexpr int k_out = 1;
constexpr int k_no_pin = -1;
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;
// The limits are plus and minus 2^32 - 1, given as doubles, which hold these whole numbers
// exactly. They are passed to the rows with the suffix " s" because the step and suffix come after
// the limits in the argument list.
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;

// A generator of its own memory (the context), counting its own type.
constexpr Gen energy_gen(int main_group, const char *main_name, const char *context, int apply,
                         const ZT_Logic_Gen_Var *vars, int var_count)
{
    // Filled by position, so the values must keep the order of the generator's fields. What
    // differs between the blocks comes in as arguments: main group and its name, context, the
    // apply mode and the address table.
    return Gen{Gen::k_start_address, main_group, main_name, context, false, Gen::k_own_type, nullptr, 0, nullptr,
               0, Gen::k_exist_start, apply, vars, var_count, 0, 0, 0};
}
// The form used by six of the eight blocks: main group 609 with the first-page apply mode. PINS
// supplies the last two arguments, so the macro must be given the array by name. The blocks 1307
// and 1308 call energy_gen themselves.
#define PV_GEN(context, vars) energy_gen(609, "Energie", context, Gen::k_apply_first, PINS(vars))

// 1300 PV Heizstab
#define HST "CZT_Logic_Energie_PV_Heizstab"
// The place in the table is the pin's index, which k_hst_vars uses for its links. The captions are
// also the keys for translation, so a reworded caption loses its translation until the translation
// files follow.
const ZT_Logic_Pin_Desc k_hst_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Betriebsart(0=AUTO,1=E,2=A)*")},
    {"LM", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Ladung manuell")},
    {"PV", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "PV Überschuss*")},
    {"BS", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Boiler Sollwert*")},
    {"BI", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Boiler Istwert*")}};
const ZT_Logic_Pin_Desc k_hst_out[] = {{"SW", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Steller 0-100%")},
                                       {"LM", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "1x Ladung (info)")}};
// Defaults are kept as text, like the stored parameters. "Typ Überschuss" is parameter 3 here and
// in block 1301, but parameter 0 in block 1309.
const ZT_Logic_Param_Desc k_hst_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Hysterese"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Vertärkung P"), "0.0010"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Restenergie"), "50"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Typ Überschuss"), "0"}};
// The order of the rows is the order in the dialog, and the first argument is the parameter's
// index. The button row at the end carries the id by which the base class knows the generate
// button.
const Row k_hst_rows[] = {zt_row_number(0, 1), zt_row_number(1, 4), zt_row_number(2, 0), SURPLUS_CHOICE(HST, 3),
                          zt_row_buttons(k_generate,
                                         QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Adressen generieren"),
                                         QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Start"))};
// The first number runs on over both sides, while the pin index starts again at 0 for the outputs:
// the five inputs take 0 to 4, so output SW, pin 0, has number 5 and LM, pin 1, has number 6.
const ZT_Logic_Gen_Var k_hst_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Ladung manuell"), 1, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "PV Überschuss*"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Boiler Sollwert*"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Boiler Istwert*"), 17, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Steller 0-100%"), 6, k_out, 0),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "1x Ladung (info)"), 1, k_out, 1)};

// 1309 PV Laufzeit: parameter 2's row above parameter 1's.
#define LZ "CZT_Logic_Energie_PV_Laufzeit"
// Seven inputs, so the outputs of this block begin at address number 7.
const ZT_Logic_Pin_Desc k_lz_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Betriebsart(0=AUTO,1=E,2=A)*")},
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Freigabe")},
    {"PV", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "PV Überschuss*")},
    {"LS", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit Sollwert")},
    {"SL", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Start Laufzeit man.")},
    {"OR", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Start man. (ODER)")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Reset Zeit")}};
const ZT_Logic_Pin_Desc k_lz_out[] = {
    {"FV", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Freigabe Verbraucher")},
    {"LA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit aktuell")},
    {"LR", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit Rest")}};
// The parameter order is this block's own. "Restenergie" is parameter 1 here but 2 in the blocks
// 1300 and 1301, so an index cannot be carried over from one PV block to another.
const ZT_Logic_Param_Desc k_lz_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Typ Überschuss"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Restenergie"), "500"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Leistung Verbraucher"), "1000"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Zeit Zuschaltung"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Zeit Faktor"), "0"}};
// The rows name the parameters in the order 0, 2, 1, 3, 4. Only the display order differs; the
// stored positions stay those of k_lz_params. The unit choice edits parameter 4, apart from the
// time in parameter 3.
const Row k_lz_rows[] = {SURPLUS_CHOICE(LZ, 0),
                         zt_row_number(2, 4),
                         zt_row_number(1, 4),
                         zt_row_number(3, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_choice(4, "Sekunden|Minuten|Stunden", true),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Start"))};
// Number 1, "Freigabe", gets an address but names no pin, so a generator run leaves input FG to be
// linked by hand. It still takes up its number, which keeps number and pin index equal for the
// inputs after it. Some address names are written out where the pin caption is shortened, such as
// "Start manuell (ODER)" against "Start man. (ODER)", so both texts need a translation.
const ZT_Logic_Gen_Var k_lz_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Freigabe"), 1, k_no_pin, -1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "PV Überschuss*"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit Sollwert"), 17, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Start Laufzeit manuell"), 1, k_in, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Start manuell (ODER)"), 1, k_in, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Reset Zeit"), 1, k_in, 6),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Freigabe Verbraucher"), 1, k_out, 0),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit aktuell"), 17, k_out, 1),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Laufzeit Rest"), 17, k_out, 2)};

// 1301 PV Lastzuschaltung: the chain's addresses made, not linked.
#define LAST "CZT_Logic_Energie_PV_Last"
// VG and FN are the two ends by which such blocks are chained: one takes the release of the
// predecessor, the other gives the release to the successor.
const ZT_Logic_Pin_Desc k_last_in[] = {{"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Betriebsart")},
                                       {"VG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Vorgänger")},
                                       {"PV", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Überschuss*")}};
const ZT_Logic_Pin_Desc k_last_out[] = {{"FV", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Verbraucher")},
                                        {"FN", QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Nachfolger")}};
// The numbers differ from block 1309 in order and in default: the time is parameter 0 with "10"
// here, but parameter 3 with "120" there.
const ZT_Logic_Param_Desc k_last_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Zeit Zuschaltung"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Leistung Verbraucher"), "1000"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Restenergie"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Typ Überschuss"), "0"}};
// Here the rows follow the parameter order 0 to 3, so moving a parameter means moving its row's
// index as well.
const Row k_last_rows[] = {zt_row_number(0, 0), zt_row_number(1, 0), zt_row_number(2, 0), SURPLUS_CHOICE(LAST, 3),
                           zt_row_buttons(k_generate,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Adressen generieren"),
                                          QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Start"))};
// Of the five addresses, three name a pin: BA, PV and FV. The two for the predecessor and the
// successor carry k_no_pin, as which block comes before or after is not known from this block
// alone.
const ZT_Logic_Gen_Var k_last_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Betriebsart"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Vorgänger"), 1, k_no_pin, -1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Überschuss*"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Verbraucher"), 1, k_out, 0),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Freigabe Nachfolger"), 1, k_no_pin, -1)};

// 1304 BWM Einfach
#define BWM "CZT_Logic_Energie_BWM_Einfach"
// BA, the operating mode, is input 0 here as in most blocks of this file; block 1308 has it at
// input 1 and block 1307 has none.
const ZT_Logic_Pin_Desc k_bwm_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Betriebsart(0=AUTO,1=E,2=A)*")},
    {"BM", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Bewegungsmelder")},
    {"ZA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Zeit Abschaltung")},
    {"TA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Taster ein/aus")}};
const ZT_Logic_Pin_Desc k_bwm_out[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Freigabe Verbraucher")},
    {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Restzeit")}};
const ZT_Logic_Param_Desc k_bwm_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Typ Bewegungsmelder"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Verhalten bei Automaktik"), "0"}};
// Both parameters are choices. The item strings must match the list at the end of the file
// character for character, since each item is translated by its own text.
const Row k_bwm_rows[] = {zt_row_choice(0, "BWM 1 = Anwesend|BWM 0 = Anwesend", true),
                          zt_row_choice(1, "Ausgang Einschalten|Ausgang Ausschalten|keine Änderung", true),
                          zt_row_buttons(k_generate,
                                         QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Adressen generieren"),
                                         QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Start"))};
// Inputs take the numbers 0 to 3 and outputs 4 and 5. An input added to the block would need the
// next free number or a shift of the outputs, and a shift changes which address an output gets on
// the next run.
const ZT_Logic_Gen_Var k_bwm_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Bewegungsmelder"), 1, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Zeit Abschaltung"), 11, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Taster ein/aus"), 1, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Freigabe Verbraucher"), 1, k_out, 0),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Restzeit"), 17, k_out, 1)};

// 1305 Druckventil Zuschaltung
#define DV "CZT_Logic_Energie_Druckventil"
const ZT_Logic_Pin_Desc k_dv_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Betriebsart(0=AUTO,1=E,2=A)*")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Auf/Zu")}};
// Two outputs share the label "TM". They are told apart by index and caption: the address rows
// link the remaining pulse time to pin 2 and the remaining run time to pin 3.
const ZT_Logic_Pin_Desc k_dv_out[] = {{"VT", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Ventil auf/zu")},
                                      {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Freigabe/Takt")},
                                      {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Restzeit Takt")},
                                      {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Restzeit Laufzeit")}};
// Two pairs of on and off times, first for opening and then for closing, with the same defaults of
// 10 and 120, followed by the total run time.
const ZT_Logic_Param_Desc k_dv_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Taktzeit auf ein"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Taktzeit auf aus"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Taktzeit zu ein"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Taktzeit zu aus"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Laufzeit gesamt"), "500"}};
// One number row per parameter in the same order, so here the row's place and the parameter's
// index agree.
const Row k_dv_rows[] = {zt_row_number(0, 0),
                         zt_row_number(1, 0),
                         zt_row_number(2, 0),
                         zt_row_number(3, 0),
                         zt_row_number(4, 0),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Start"))};
// Two inputs take the numbers 0 and 1, so an output's number is its pin index plus 2: "Restzeit
// Laufzeit" is output 3 and has number 5.
const ZT_Logic_Gen_Var k_dv_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Auf/Zu"), 1, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Ventil auf/zu"), 1, k_out, 0),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Freigabe/Takt"), 1, k_out, 1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Restzeit Takt"), 17, k_out, 2),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Druckventil", "Restzeit Laufzeit"), 17, k_out, 3)};

// 1306 Licht/Helligkeit
#define AL "CZT_Logic_Energie_Aussenlicht"
// The label FG occurs on both sides, as input 3 and as output 0. Links go by side and index, so
// the equal label does not mix them up.
const ZT_Logic_Pin_Desc k_al_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Betriebsart(0=AUTO,1=E,2=A)*")},
    {"HI", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Helligkeit Istwert")},
    {"HG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Helligkeit Grenzwert")},
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Freigabe")}};
const ZT_Logic_Pin_Desc k_al_out[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Freigabe Verbraucher")}};
const ZT_Logic_Param_Desc k_al_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Helligkeit Hysterese +/-"), "100"}};
// The row gives just the parameter's index and leaves the other settings to the defaults of
// zt_row_number.
const Row k_al_rows[] = {zt_row_number(0),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Start"))};
// The numbers 0 to 3 equal the input index, and the single output follows with 4.
const ZT_Logic_Gen_Var k_al_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Helligkeit Istwert"), 17, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Helligkeit Grenzwert"), 17, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Freigabe"), 1, k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Aussenlicht", "Freigabe Verbraucher"), 1, k_out, 0)};

// 1307 Beschattung einfach: no page applied; the sun's position from the
// weather station's fixed addresses 1400/0/19 and 1400/0/20, written anew
// like every row.
#define BE "CZT_Logic_Energie_Beschattung_Einfach"
// Fifteen inputs. AZ and EL at index 3 and 4 are the ones linked to fixed addresses; the address
// table has to follow if they are moved.
const ZT_Logic_Pin_Desc k_be_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Freigabe")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Stufe")},
    {"WI", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windgeschwindigkeit")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Azimut")},
    {"EL", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Elevation")},
    {"AE", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Azimut ein")},
    {"EE", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Elevation ein")},
    {"AA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Azimut aus")},
    {"EA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Elevation aus")},
    {"K1", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S1")},
    {"K2", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S2")},
    {"K3", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S3")},
    {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Höhe Beschattung ein")},
    {"HA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Höhe Beschattung aus")},
    {"LA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Lamelle Beschattung aus")}};
const ZT_Logic_Pin_Desc k_be_out[] = {
    {"SH", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Soll Beschattung Höhe")},
    {"SL", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Soll Beschattung Lamelle")},
    {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windsicherheit aktiv (info)")},
    {"AU", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Automatik aktiv (info)")},
    {"OA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos. Azimut Ok (info)")},
    {"OE", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos. Elevation Ok (info)")}};
// Nine parameters, of which 1 to 3, the slat sizes and the reserve, have no row in the dialog.
// They keep their places all the same, because parameters are addressed by index: dropping one
// would shift the wind and time settings behind it in stored records.
const ZT_Logic_Param_Desc k_be_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Lamelle Breite"), "70"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Lamelle Abstand"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Reserve"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windsicherheit Grenzwert"), "50"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windsicherheit Hysterese -"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windsicherheit Zeit Rückstellung"), "900"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Zeit Nachstellung"), "1800"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Aktion bei Beschattung aus"), "0"}};
// Goes from parameter 0 straight to 4. The two times, 6 and 7, take the wide limits and the suffix
// for seconds.
const Row k_be_rows[] = {
    zt_row_choice(0, "Jalousie/Raffstore|Rollo", true),
    zt_row_number(4),
    zt_row_number(5),
    zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_number(7, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_choice(8, "Keine Aktion|Position anfahren", true),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Start"))};
// The two fixed rows use no number, so from input 5 on the number is the pin index minus 2: AE,
// input 5, has number 3 and LA, input 14, has number 12. The outputs go on with 13 to 18. Together
// that is 19 numbered and 2 fixed addresses for the 21 pins.
const ZT_Logic_Gen_Var k_be_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Freigabe"), 1, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Stufe"), 14, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windgeschwindigkeit"), 17, k_in, 2),
    zt_gen_fixed(1400, 0, 19, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Azimut"), 17, k_in, 3),
    zt_gen_fixed(1400, 0, 20, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Elevation"), 17, k_in, 4),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Azimut ein"), 17, k_in, 5),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Elevation ein"), 17, k_in, 6),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Azimut aus"), 17, k_in, 7),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Grenzwert Elevation aus"), 17, k_in, 8),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S1"), 17, k_in, 9),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S2"), 17, k_in, 10),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Korrektur S3"), 17, k_in, 11),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Höhe Beschattung ein"), 6, k_in, 12),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Höhe Beschattung aus"), 6, k_in, 13),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos Lamelle Beschattung aus"), 6, k_in,
               14),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Soll Beschattung Höhe"), 6, k_out, 0),
    zt_gen_var(14, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Soll Beschattung Lamelle"), 6, k_out, 1),
    zt_gen_var(15, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Windsicherheit aktiv (info)"), 1, k_out,
               2),
    zt_gen_var(16, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Automatik aktiv (info)"), 1, k_out, 3),
    zt_gen_var(17, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos. Azimut Ok (info)"), 1, k_out, 4),
    zt_gen_var(18, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Pos. Elevation Ok (info)"), 1, k_out,
               5)};

// 1308 Konstantlicht: an offset input and a value output per group, after
// the fixed pins; a count that reads 0 becomes "1".
#define KL "CZT_Logic_Energie_Konstantlicht"
// Ten fixed inputs, index 0 to 9. The group offsets start behind them at 10, a number repeated in
// k_kl_rules and in the address row "Offset"; a further fixed input means raising both.
const ZT_Logic_Pin_Desc k_kl_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Freigabe")},
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Betriebsart*")},
    {"HI", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Istwert*")},
    {"S1", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 1")},
    {"S2", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 2")},
    {"S3", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 3")},
    {"S4", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 4")},
    {"MT", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Taster")},
    {"MS", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Sollwert")},
    {"MZ", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Zeit")}};
// Two fixed outputs, so the group values start at output 2, again repeated in k_kl_rules and in
// the address table.
const ZT_Logic_Pin_Desc k_kl_out[] = {{"MA", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell aktiv")},
                                      {"MR", QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Restzeit")}};
// Parameter 0 is the number of groups and drives both the pins and the generated group addresses.
// The other four concern the block as a whole.
const ZT_Logic_Param_Desc k_kl_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Anzahl Gruppen"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Verstärkung Faktor P"), "0.01"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Verstärkung Zeit I"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Hysterese +/-"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Taster Typ"), "0"}};
// The dialog limits the groups to 1 to 32. A count from a stored record does not pass through this
// row, so the lower bound is also kept by the count rule below.
const Row k_kl_rows[] = {zt_row_number(0, 0, 1, 32),
                         zt_row_number(1, 3),
                         zt_row_number(2, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(3),
                         zt_row_choice(4, "Flanke 0/1|Telegramm 1|Telegramm 0|Telegramm alle", true),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Start"))};
// One rule for both sides, so offset inputs and value outputs are always equal in number. It reads
// the leading integer of parameter 0.
constexpr ZT_Logic_Count_Rule k_groups = {0, Control::k_count_leading, 1, 0, true, nullptr, 0};
// The second value is the index of the first group pin. With three groups the offsets are the
// inputs 10, 11 and 12, and the values are the outputs 2, 3 and 4.
const ZT_Logic_Pin_Rule k_kl_rules[] = {
    {k_in, 10, k_groups, Control::k_label_prefix_to_9, "O", 1,
     QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Offset Ausgang"), true, 1},
    {k_out, 2, k_groups, Control::k_label_prefix_to_9, "W", 1,
     QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Wert Ausgang"), true, 1}};
// Short form for an address row with a start value; rows without it set none here.
#define START(var, value) zt_gen_start_value(var, value)
// Rows in zt_gen_member are repeated per group, the others made once. The start values are 1 for
// release and operating mode, 100 for the four brightness set points and the manual set point, and
// 600 for the manual time. The measured brightness, number 2, names no pin, so input HI is left to
// be linked by hand.
const ZT_Logic_Gen_Var k_kl_vars[] = {
    START(zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Freigabe"), 1, k_in, 0), 1),
    START(zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Betriebsart*"), 14, k_in, 1), 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Istwert*"), 11, k_no_pin, -1),
    START(zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 1"), 11, k_in, 3),
          100),
    START(zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 2"), 11, k_in, 4),
          100),
    START(zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 3"), 11, k_in, 5),
          100),
    START(zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Helligkeit Sollwert BA 4"), 11, k_in, 6),
          100),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Taster"), 1, k_in, 7),
    START(zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Sollwert"), 6, k_in, 8), 100),
    START(zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Zeit"), 11, k_in, 9), 600),
    zt_gen_member(zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Offset"), 11, k_in, 10)),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell aktiv"), 1, k_out, 0),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Manuell Restzeit"), 11, k_out, 1),
    zt_gen_member(zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Wert Ausgang"), 6, k_out, 2))};

// Starts from the common generator and then sets the group fields by name, which the other blocks
// leave as energy_gen fills them. With steps of 1 each further group takes the next address number
// and the next pin, matching the consecutive pins that k_kl_rules lays out.
Gen group_gen()
{
    Gen gen = energy_gen(609, "Energie", KL, Gen::k_apply_first, PINS(k_kl_vars));
    gen.member_rule = 0;
    gen.member_offset_step = 1;
    gen.member_pin_step = 1;
    // Group rows only for a count that is a whole unsigned number.
    gen.member_count_whole = true;
    return gen;
}

// Joins what belongs to one type. Description and generator are held by value, so a pointer to
// either leads into k_rows itself. The context must be the one used in the block's captions, or
// their translations are not found.
struct Energy_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator;
};

// A new block needs its row here and nothing else for lookup and registration. The rows are not
// sorted by id: 1309 stands second. As group_gen is an ordinary function, the table may be filled
// only at program start, so it must not be used from static initialisers of other source files,
// which can run earlier.
const Energy_Row k_rows[] = {
    {1300, HST,
     {PINS(k_hst_in), PINS(k_hst_out), PINS(k_hst_params), PINS(k_hst_rows), "zt-logik-energie-pv-heizstab.html"},
     PV_GEN(HST, k_hst_vars)},
    {1309, LZ,
     {PINS(k_lz_in), PINS(k_lz_out), PINS(k_lz_params), PINS(k_lz_rows), "zt-logik-energie-pv-laufzeit.html"},
     PV_GEN(LZ, k_lz_vars)},
    {1301, LAST,
     {PINS(k_last_in), PINS(k_last_out), PINS(k_last_params), PINS(k_last_rows), "zt-logik-energie-pv-last.html"},
     PV_GEN(LAST, k_last_vars)},
    {1304, BWM,
     {PINS(k_bwm_in), PINS(k_bwm_out), PINS(k_bwm_params), PINS(k_bwm_rows), "zt-logik-energie-bwm.html"},
     PV_GEN(BWM, k_bwm_vars)},
    {1305, DV,
     {PINS(k_dv_in), PINS(k_dv_out), PINS(k_dv_params), PINS(k_dv_rows), "zt-logik-energie-druckventil.html"},
     PV_GEN(DV, k_dv_vars)},
    {1306, AL,
     {PINS(k_al_in), PINS(k_al_out), PINS(k_al_params), PINS(k_al_rows), "zt-logik-energie-licht-helligkeit.html"},
     PV_GEN(AL, k_al_vars)},
    {1307, BE,
     {PINS(k_be_in), PINS(k_be_out), PINS(k_be_params), PINS(k_be_rows),
      "zt-logik-energie-beschattung-einfach.html"},
     energy_gen(608, "Beschattung", BE, Gen::k_apply_never, PINS(k_be_vars))},
    // Its groups follow every apply.
    {1308, KL,
     zt_pins_follow_apply({PINS(k_kl_in), PINS(k_kl_out), PINS(k_kl_params), PINS(k_kl_rows),
                           "zt-logik-energie-licht-konstant.html", PINS(k_kl_rules)}),
     group_gen()},
};

// A linear search, enough for a table of this size; an id outside the table gives null, which both
// public lookups pass on.
const Energy_Row *energy_row(int type_id)
{
    for (const Energy_Row &row : k_rows)
        if (row.type_id == type_id)
            return &row;
    return nullptr;
}

} // namespace energy_rows
} // namespace

// The row is tested before its member's address is taken, so an unknown type such as 1302 gives
// null. The result belongs to the table and must not be deleted.
const ZT_Logic_Block_Desc *energy_block_desc(int type_id)
{
    const energy_rows::Energy_Row *row = energy_rows::energy_row(type_id);
    return row ? &row->desc : nullptr;
}

// Same lookup for the generator. For 1308 it returns the copy made by group_gen, with the group
// fields set.
const ZT_Logic_Gen_Desc *energy_generator(int type_id)
{
    const energy_rows::Energy_Row *row = energy_rows::energy_row(type_id);
    return row ? &row->generator : nullptr;
}

// Returns the ids in table order, beginning 1300, 1309, 1301, so a caller that needs them
// ascending has to sort.
QList<int> energy_block_types()
{
    QList<int> out;
    for (const energy_rows::Energy_Row &row : energy_rows::k_rows)
        out.append(row.type_id);
    return out;
}

// Builds the rows the common registration expects. The vector lives only for this call, but the
// pointers in it lead to k_rows and to string literals, which last for the whole run.
void register_energy_logic_blocks()
{
    QVector<ZT_Logic_Gen_Block_Row> rows;
    for (const energy_rows::Energy_Row &row : energy_rows::k_rows)
        rows.append({row.type_id, row.context, &row.desc, &row.generator});
    register_generating_blocks(rows.constData(), rows.size());
}

#undef N
#undef PINS
#undef NONE
#undef SURPLUS_CHOICE
#undef PV_GEN
#undef START
#undef HST
#undef LZ
#undef LAST
#undef BWM
#undef DV
#undef AL
#undef BE
#undef KL

// The items of the translated choice lists, each translated on its own.
namespace {
// No code reads this array. It is there for Qt's lupdate, which cannot find the single items
// inside the "|" strings above; the attribute keeps the compiler from warning about it. An item
// used by several blocks is listed once for each context, as the two surplus items are for 1300,
// 1309 and 1301, and a new choice item has to be added here as well.
[[maybe_unused]] const char *const k_blocks_energy_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Überschuss ist plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Heizstab", "Überschuss ist minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Überschuss ist plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Überschuss ist minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Sekunden"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Minuten"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Laufzeit", "Stunden"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Überschuss ist plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_PV_Last", "Überschuss ist minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "BWM 1 = Anwesend"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "BWM 0 = Anwesend"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Ausgang Einschalten"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "Ausgang Ausschalten"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_BWM_Einfach", "keine Änderung"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Jalousie/Raffstore"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Rollo"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Keine Aktion"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Beschattung_Einfach", "Position anfahren"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Flanke 0/1"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Telegramm 1"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Telegramm 0"),
    QT_TRANSLATE_NOOP("CZT_Logic_Energie_Konstantlicht", "Telegramm alle"),
};
} // namespace

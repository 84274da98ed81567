/*
 * Describes the bit-level blocks of a logic page as constant tables and makes them known to the
 * block registry. Small arrays of pins, parameters, dialog rows and pin rules are gathered into
 * one table row for each type id, and lookup, type list and registration all read that table.
 * Callers get pointers into it, so it is shared, read-only state that lasts as long as the
 * program. Types 53 and 70 also register a class of their own: the first paints its own caption,
 * the second builds a pin list that a rule row does not describe. Until
 * register_bit_logic_blocks() has run, the registry has received nothing from here, although the
 * direct lookup already works.
 */
#include "logic/basic/zt_logic_control_bit.h"

#include <QPainter>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;
// The side numbers of a pin rule. The partition wall code below passes the same 0 and 1 as plain
// literals to declare_pin and rebuild_pin_list, so the two must keep agreeing.
constexpr int k_in = 0;
constexpr int k_out = 1;
constexpr int k_leading = CZT_Logic_Control::k_count_leading;
constexpr int k_to_9 = CZT_Logic_Control::k_label_prefix_to_9;
constexpr int k_to_10 = CZT_Logic_Control::k_label_prefix_to_10;
constexpr int k_always = CZT_Logic_Control::k_label_prefix_always;
constexpr int k_two = CZT_Logic_Control::k_label_two_digits;

// A count from parameter p, at least `minimum`, written back.
constexpr ZT_Logic_Count_Rule count_at_least(unsigned p, unsigned minimum)
{
    // count_at_least(0, 2) becomes {0, k_leading, 2, 0, true, nullptr, 0}. The 0 after the minimum
    // stands where k_step_count has its 64, so the upper limits of 32 or 64 for these blocks
    // appear only in their dialog rows. The closing nullptr and 0 are the places k_pack_count
    // fills with its lookup table.
    return ZT_Logic_Count_Rule{p, k_leading, minimum, 0, true, nullptr, 0};
}

// Captions are translated in the class's context; the few that are not
// have no entry in its catalogue.

// 50 UND, 51 ODER, 52 Excl.ODER
const ZT_Logic_Pin_Desc k_and_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_And", "Ausgang 1")}};
// Shared by 51 and 52, so a change to this pin reaches both blocks.
const ZT_Logic_Pin_Desc k_or_out[] = {{"A1", "Ausgang 1"}};
const ZT_Logic_Param_Desc k_and_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_And", "Anzahl Eingänge"), "2"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_And", "Wert bei Aus"), "0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_And", "Wert bei Ein"), "1"}};
const ZT_Logic_Param_Desc k_or_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Or", "Anzahl Eingänge"), "2"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Or", "Wert bei Aus"), "0"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Or", "Wert bei Ein"), "1"}};
const ZT_Logic_Param_Desc k_xor_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_XOr", "Anzahl Eingänge"), "2"}};
// Used by 50 and 51 alike: parameter 0 is the number of inputs, 1 and 2 the values for off and on.
// Both parameter lists must therefore keep this order.
const Row k_and_rows[] = {zt_row_number(0, 0, 2, 32), zt_row_number(1), zt_row_number(2)};
const Row k_xor_rows[] = {zt_row_number(0, 0, 2, 32)};
const ZT_Logic_Pin_Rule k_and_rules[] = {{k_in, 0, count_at_least(0, 2), k_to_9, "E", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_And", "Eingang"), true, 1}};
const ZT_Logic_Pin_Rule k_or_rules[] = {
    {k_in, 0, count_at_least(0, 2), k_to_9, "E", 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Or", "Eingang"), true, 1}};
// XOR uses another label style than AND and OR, so its rule cannot simply be merged with theirs.
// In all the rules here, the flag after the caption is true where the caption is marked with
// QT_TRANSLATE_NOOP and false where it is a plain string.
const ZT_Logic_Pin_Rule k_xor_rules[] = {{k_in, 0, count_at_least(0, 2), k_always, "E", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_XOr", "Eingang"), true, 1}};

// 53 Inverter
#define INV "CZT_Logic_Control_Bit_Inv"
// The context is written out in each QT_TRANSLATE_NOOP although INV holds the same text, because
// lupdate reads the source without expanding macros. The constructor hands INV to the base class,
// so the two spellings must stay identical.
const ZT_Logic_Param_Desc k_inv_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Inv", "Anzahl Ein-Ausgänge"), "1"}};
const Row k_inv_rows[] = {zt_row_number(0, 0, 1, 32)};
// Two rules read the same parameter 0 with the same minimum, which keeps inputs and outputs
// paired: a count of 3 gives three of each. Changing one rule alone would leave channels without a
// partner.
const ZT_Logic_Pin_Rule k_inv_rules[] = {
    {k_in, 0, count_at_least(0, 1), k_two, "", 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Inv", "Eingang"), true, 1},
    {k_out, 0, count_at_least(0, 1), k_two, "", 1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Inv", "Ausgang"), true, 1}};

// 54 Zuw. 1-1: "Wert Ein" and "Wert Aus" only while "Wert Ein/Aus verwenden".
const ZT_Logic_Param_Desc k_z11_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Anzahl Ein-Ausgänge"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Wert Ein/Aus verwenden"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Wert Ein"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Wert Aus"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Nur Schreibbefehle"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Ausgänge immer aktualisieren"), "0"}};
const ZT_Logic_Row_Condition k_z11_values_used[] = {{1, "1"}};
// Both value rows share the one condition that parameter 1 holds the text "1". Its default is "0",
// so a new block shows them disabled until the check box is set. The 1 that closes each call is
// the number of conditions.
const Row k_z11_rows[] = {zt_row_number(0, 0, 1, 64),
                          zt_row_check(1),
                          zt_row_enabled_when(zt_row_number(2), k_z11_values_used, 1),
                          zt_row_enabled_when(zt_row_number(3), k_z11_values_used, 1),
                          zt_row_check(4),
                          zt_row_check(5)};
// As with the inverter, one parameter drives both sides, so input k always has an output k.
const ZT_Logic_Pin_Rule k_z11_rules[] = {{k_in, 0, count_at_least(0, 1), k_two, "", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Eingang"), true, 1},
                                         {k_out, 0, count_at_least(0, 1), k_two, "", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_1", "Ausgang"), true,
                                          1}};

// 55 Zuw. 1-N
const ZT_Logic_Pin_Desc k_z1n_in[] = {{"E1", "Eingang"}};
const ZT_Logic_Param_Desc k_z1n_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_N", "Anzahl Ausgänge"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_N", "Nur Schreibbefehle"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_N", "Ausgänge immer aktualisieren"), "0"}};
const Row k_z1n_rows[] = {zt_row_number(0, 0, 1, 32), zt_row_check(1), zt_row_check(2)};
// The single input is fixed and only the outputs follow parameter 0.
const ZT_Logic_Pin_Rule k_z1n_rules[] = {{k_out, 0, count_at_least(0, 1), k_to_10, "A", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Zuweisung_1_N", "Ausgang %1"), true,
                                          1}};

// 60 E-Wahlsch.: input 0 stays the selector.
const ZT_Logic_Pin_Desc k_ews_in[] = {
    {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Eingangswahlschalter", "Nummer Eingang")}};
const ZT_Logic_Pin_Desc k_ews_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Eingangswahlschalter", "Ausgang Wert")}};
const ZT_Logic_Param_Desc k_ews_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Eingangswahlschalter", "Anzahl Eingänge"), "2"}};
const Row k_ews_rows[] = {zt_row_number(0, 0, 2, 32)};
// Starting at pin 1 leaves the selector at index 0 alone, so the count covers the value inputs
// only. A count of 2 gives three inputs: WS, then W0 and W1, with labels and captions both
// numbered from 0.
const ZT_Logic_Pin_Rule k_ews_rules[] = {{k_in, 1, count_at_least(0, 2), k_always, "W", 0, "Wert Eingang %1", false, 0}};

// 61 Hand/Auto: only the fixed rows.
#define HA "CZT_Logic_Control_Bit_HandAuto"
// Four fixed pins without parameters or rules, so this list never changes its length. The mode
// numbers in the captions lag the pin index by one: mode 0 belongs to pin 1.
const ZT_Logic_Pin_Desc k_ha_in[] = {{"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_HandAuto", "Betriebsart")},
                                     {"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_HandAuto", "0: Automatik")},
                                     {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_HandAuto", "1: Handbetrieb ein")},
                                     {"HA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_HandAuto", "2: Handbetrieb aus")}};
const ZT_Logic_Pin_Desc k_ha_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_HandAuto", "Ausgang Wert")}};

// 62 Set/Reset
#define SR "CZT_Logic_Control_Bit_SetReset"
const ZT_Logic_Pin_Desc k_sr_in[] = {{"SE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_SetReset", "Set")},
                                     {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_SetReset", "Reset")},
                                     {"SR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_SetReset", "Set/Reset")}};
const ZT_Logic_Pin_Desc k_sr_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_SetReset", "Ausgang Wert")}};
const ZT_Logic_Param_Desc k_sr_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_SetReset", "Typ"), "0"}};
const Row k_sr_rows[] = {zt_row_choice(0, "Standard|Set hat Vorrang|Reset hat Vorrang")};

// 63 A-Wahlsch.
const ZT_Logic_Pin_Desc k_aws_in[] = {
    {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Nummer Ausgang")},
    {"WT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Wert Ausgang")}};
const ZT_Logic_Param_Desc k_aws_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Anzahl Ausgänge"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Verzögerung"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Offset"), "0"}};
// The order of the choices matters, because the parameter holds the chosen one as a number. Type
// 71 lists the same two words the other way round, so the two rows cannot be shared.
const Row k_aws_rows[] = {zt_row_number(0, 0, 2, 32), zt_row_choice(1, "Exklusive|Inklusive"), zt_row_number(2, 0),
                          zt_row_number(3, 0)};
// Labels are numbered from 1 and captions from 0, so output W1 carries the caption number 0.
const ZT_Logic_Pin_Rule k_aws_rules[] = {
    {k_out, 0, count_at_least(0, 2), k_always, "W", 1,
     QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Ausgangswahlschalter", "Wert Ausgang"), true, 0}};

// 64 Pack, 65 Un-Pack: the count follows the type; beyond type 2 none.
const unsigned k_pack_counts[] = {8, 2, 4};
// Parameter 0 is used as an index into k_pack_counts: type 0 gives 8 pins, type 1 gives 2 and type
// 2 gives 4. The final 3 is the length of that array and must change with it.
constexpr ZT_Logic_Count_Rule k_pack_count = {0, CZT_Logic_Control::k_count_type_map, 0, 0, false, k_pack_counts, 3};
const ZT_Logic_Pin_Desc k_pack_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Pack", "Ausgang Wert")}};
const ZT_Logic_Param_Desc k_pack_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Pack", "Typ"), "0"}};
// The choices must stand in the order of k_pack_counts: 8 bits in a byte, 2 bytes in a word, 4
// bytes in a double word. The same holds for k_unpack_rows, which reads the same counts for its
// outputs.
const Row k_pack_rows[] = {zt_row_choice(0, "Bit in Byte|Byte in Word|Byte in DWord")};
const ZT_Logic_Pin_Rule k_pack_rules[] = {{k_in, 0, k_pack_count, k_always, "E", 1, "Wert %1", false, 0}};
const ZT_Logic_Pin_Desc k_unpack_in[] = {{"E1", "Eingang Wert"}};
const ZT_Logic_Param_Desc k_unpack_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_UnPack", "Typ"), "0"}};
const Row k_unpack_rows[] = {zt_row_choice(0, "Byte in Bit|Word in Byte|DWord in Byte")};
const ZT_Logic_Pin_Rule k_unpack_rules[] = {{k_out, 0, k_pack_count, k_always, "A", 1, "Wert %1", false, 0}};

// 68 Initialisierung, 69 Tor
const ZT_Logic_Pin_Desc k_init_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Init", "Ausgang")}};
const ZT_Logic_Param_Desc k_init_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Init", "Wert"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Init", "Verzögerung in s"), "5"}};
const Row k_init_rows[] = {zt_row_number(0), zt_row_number(1, 1)};
const ZT_Logic_Pin_Desc k_tor_in[] = {{"TG", "Tgm. Eingang"}, {"FG", "Freigabe"}};
const ZT_Logic_Pin_Desc k_tor_out[] = {{"TG", "Tgm. Ausgang"}};
const ZT_Logic_Param_Desc k_tor_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tor", "Bei Freigabe Ausgang setzen"), "0"}};
const Row k_tor_rows[] = {zt_row_check(0)};

// 70 Trennwand: its pins are built by its class.
#define WALL "CZT_Logic_Control_Bit_Trennwand"
const ZT_Logic_Param_Desc k_wall_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Trennwand", "Anzahl Trennwände"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Trennwand", "Filter in s"), "1"}};
// At most 32 walls, which means 33 rooms and so 65 inputs and 33 outputs.
const Row k_wall_rows[] = {zt_row_number(0, 0, 1, 32), zt_row_number(1, 1, 0.1, 4294967295.0, 0.1)};

// 71 Wert/Stufe: the whole text a number, 2 to 64, never written back.
const ZT_Logic_Pin_Desc k_step_in[] = {{"E1", "Eingang Wert"}};
const ZT_Logic_Param_Desc k_step_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Stufe", "Typ"), "0"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Stufe", "Anzahl Ausgänge"), "2"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Stufe", "Offset"), "0"}};
const Row k_step_rows[] = {zt_row_choice(0, "Inklusive|Exklusive"), zt_row_number(1, 0, 1, 64),
                           zt_row_choice(2, "Begin bei 0|Begin bei 1")};
// The count comes from parameter 1 here, since parameter 0 is the type; in the other rules it is
// parameter 0.
constexpr ZT_Logic_Count_Rule k_step_count = {1, CZT_Logic_Control::k_count_whole, 2, 64, false, nullptr, 0};
const ZT_Logic_Pin_Rule k_step_rules[] = {{k_out, 0, k_step_count, k_to_9, "A", 1, "Wert %1", false, 0}};

#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initialisers, the array and its length, so a table row cannot carry a stale
// count. It works on true arrays only: for a pointer, sizeof would measure the pointer and the
// length would be wrong.
#define PINS(array) array, N(array)
// Fills the same two places for an absent list, since C++ has no arrays of length zero.
#define NONE nullptr, 0

// Ties a type id to its description. The description is filled by position: inputs, outputs,
// parameters, dialog rows, help page, pin rules. Each list takes two initialisers through PINS or
// NONE, so leaving one out shifts everything behind it.
struct Bit_Row {
    int type_id;
    ZT_Logic_Block_Desc desc;
};

// The gates, both assignments and the input selector follow their count at
// every apply; the others when the dialog ends with OK.
const Bit_Row k_bit_rows[] = {
    {50, zt_pins_follow_apply({NONE, PINS(k_and_out), PINS(k_and_params), PINS(k_and_rows), "zt-logik-bit-und.html",
                               PINS(k_and_rules)})},
    {51, zt_pins_follow_apply({NONE, PINS(k_or_out), PINS(k_or_params), PINS(k_and_rows), "zt-logik-bit-oder.html",
                               PINS(k_or_rules)})},
    {52, zt_pins_follow_apply({NONE, PINS(k_or_out), PINS(k_xor_params), PINS(k_xor_rows), "zt-logik-bit-xor.html",
                               PINS(k_xor_rules)})},
    {53, zt_pins_follow_apply(
             {NONE, NONE, PINS(k_inv_params), PINS(k_inv_rows), "zt-logik-bit-inv.html", PINS(k_inv_rules)})},
    {54, zt_pins_follow_apply(
             {NONE, NONE, PINS(k_z11_params), PINS(k_z11_rows), "zt-logik-bit-zuw-1-1.html", PINS(k_z11_rules)})},
    {55, zt_pins_follow_apply({PINS(k_z1n_in), NONE, PINS(k_z1n_params), PINS(k_z1n_rows), "zt-logik-bit-zuw-1-n.html",
                               PINS(k_z1n_rules)})},
    {60, zt_pins_follow_apply({PINS(k_ews_in), PINS(k_ews_out), PINS(k_ews_params), PINS(k_ews_rows),
                               "zt-logik-bit-eingangswahlschalter.html", PINS(k_ews_rules)})},
    {61, {PINS(k_ha_in), PINS(k_ha_out), NONE, NONE, "zt-logik-bit-hand-auto.html", NONE}},
    {62, {PINS(k_sr_in), PINS(k_sr_out), PINS(k_sr_params), PINS(k_sr_rows), "zt-logik-bit-set-reset.html", NONE}},
    {63,
     {PINS(k_aws_in), NONE, PINS(k_aws_params), PINS(k_aws_rows), "zt-logik-bit-ausgangswahlschalter.html",
      PINS(k_aws_rules)}},
    {64,
     {NONE, PINS(k_pack_out), PINS(k_pack_params), PINS(k_pack_rows), "zt-logik-bit-pack.html", PINS(k_pack_rules)}},
    {65,
     {PINS(k_unpack_in), NONE, PINS(k_unpack_params), PINS(k_unpack_rows), "zt-logik-bit-unpack.html",
      PINS(k_unpack_rules)}},
    {68, {NONE, PINS(k_init_out), PINS(k_init_params), PINS(k_init_rows), "zt-logik-bit-init.html", NONE}},
    {69, {PINS(k_tor_in), PINS(k_tor_out), PINS(k_tor_params), PINS(k_tor_rows), "zt-logik-bit-tor.html", NONE}},
    {70, {NONE, NONE, PINS(k_wall_params), PINS(k_wall_rows), "zt-logik-bit-trennwand.html", NONE}},
    {71,
     {PINS(k_step_in), NONE, PINS(k_step_params), PINS(k_step_rows), "zt-logik-bit-stufe.html", PINS(k_step_rules)}},
};

// A factory in the form the registry takes. The object is created with new and nothing here
// deletes it, so its lifetime is up to the caller and the container.
CZT_Logic_Control *make_bit_inv(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Bit_Inv(container, record);
}

CZT_Logic_Control *make_bit_trennwand(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Bit_Trennwand(container, record);
}

} // namespace

// Searches the table from the start and returns the address of the entry itself, which stays valid
// for the whole run. An id without a row, such as 56, gives null, so callers with an arbitrary id
// have to check.
const ZT_Logic_Block_Desc *bit_logic_block_desc(int type_id)
{
    for (const Bit_Row &row : k_bit_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

// Returns the ids in table order, which is ascending only because the rows are written that way; a
// new row belongs in its numeric place.
QList<int> bit_logic_block_types()
{
    QList<int> out;
    for (const Bit_Row &row : k_bit_rows)
        out.append(row.type_id);
    return out;
}

void register_bit_logic_blocks()
{
    // The loop variable has to be a reference. The registry is given the address of row.desc, and
    // with a copy that address would dangle after each pass.
    for (const Bit_Row &row : k_bit_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    // Only these two types name a class here; for the others the description is all that is
    // registered. The ids must match the ones the constructors look up.
    register_logic_control_class(53, make_bit_inv);
    register_logic_control_class(70, make_bit_trennwand);
}

// Dereferences the lookup without a check, so the row for 53 must stay in k_bit_rows. The pins
// come from its two rules.
CZT_Logic_Control_Bit_Inv::CZT_Logic_Control_Bit_Inv(CZT_Logic_Control_Container *container,
                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, INV, *bit_logic_block_desc(53))
{
}

void CZT_Logic_Control_Bit_Inv::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The body goes first, because later drawing covers earlier drawing: the caption lies on the
    // body and the pins on top of both. Font and pen are set after this call, so the caption does
    // not depend on what paint_body leaves in the painter.
    paint_body(painter);
    QFont f(QStringLiteral("Courier"));
    f.setPointSize(8);
    painter.setFont(f);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Inv."));
    paint_pins(painter);
}

CZT_Logic_Control_Bit_Trennwand::CZT_Logic_Control_Bit_Trennwand(CZT_Logic_Control_Container *container,
                                                                 const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, WALL, *bit_logic_block_desc(70))
{
    // Row 70 has no pins and no rules, so without this call a new block would start without its
    // pin list. It has to happen in this constructor, because a virtual call from a base
    // constructor does not reach an override in this class.
    rebuild_pins();
}

unsigned CZT_Logic_Control_Bit_Trennwand::wall_count()
{
    // No minimum, nothing written back; 2n + 1 inputs fit into a record.
    const unsigned max = (unsigned(ZT_LOGIC_Control::k_max_io) - 1) / 2;
    // The cap comes from solving 2n + 1 <= k_max_io for n, rounded down. It matters for counts
    // that did not pass through the dialog and its limit of 32.
    return pin_count(ZT_Logic_Count_Rule{0, k_count_leading, 0, max, false, nullptr, 0});
}

// Lays the inputs out as n + 1 rooms followed by n walls, with one output for each room. When the
// count changes, existing pins keep their role: with two walls the list is E1 E2 E3 T1 T2, and
// merely lengthening it for a third wall would turn T1 into E4.
void CZT_Logic_Control_Bit_Trennwand::rebuild_pins()
{
    const unsigned n = wall_count();
    // The inputs by role: the list holds rooms, then walls, of the count
    // it was built for (labels are not stored with the record).
    const QVector<ZT_Logic_Pin> &old = m_record.m_list_io_input;
    // Inverts size = 2n + 1: five inputs give (5 - 1) / 2 + 1 = 3 rooms, and one input gives one
    // room. An empty list is handled apart, as the formula would claim a room that is not there.
    const int old_rooms = old.isEmpty() ? 0 : (old.size() - 1) / 2 + 1;
    QVector<ZT_Logic_Pin> rooms = old.mid(0, old_rooms);
    // Three rooms are followed by two walls, hence the length old_rooms - 1. For an empty list
    // that is -1, which mid() takes as "up to the end" and which yields an empty list too.
    QVector<ZT_Logic_Pin> walls = old.mid(old_rooms, old_rooms - 1);
    // Growing appends default pins at the end of each group, and shrinking drops the highest
    // numbers. Going from two walls to one loses room 3 and wall 2, while room 1, room 2 and wall
    // 1 survive.
    rooms.resize(int(n + 1));
    walls.resize(int(n));
    // From here on `old` refers to the new list, because it is a reference to this very member.
    // The parts had to be copied out before this assignment.
    m_record.m_list_io_input = rooms + walls;
    for (unsigned k = 1; k <= n + 1; ++k)
        declare_pin(0, k - 1, QStringLiteral("E%1").arg(k), tr("Eingang") + QStringLiteral(" %1").arg(k));
    // The walls start right behind the rooms: for n = 2 the rooms take indexes 0 to 2 and the
    // walls 3 and 4, labelled T1 and T2. The number is joined in outside tr(), so the catalogue
    // needs only the bare words.
    rebuild_pin_list(0, n + 1, n, k_label_prefix_always, QStringLiteral("T"), 1,
                     tr("Trennwand") + QStringLiteral(" %1 ") + tr("(1=Zu)"), 1);
    rebuild_pin_list(1, 0, n + 1, k_label_prefix_always, QStringLiteral("A"), 1, tr("Ausgang") + QStringLiteral(" %1"),
                     1);
    // Comes last, when both sides have their final number of pins.
    relayout();
}

#undef INV
#undef HA
#undef SR
#undef WALL
#undef N
#undef PINS
#undef NONE

/*
 * Describes the house state block (914) and the thirteen blocks around it as constant tables, and
 * hands them to the block registry. Each block has tables for its pins, dialog rows and generated
 * addresses, some also for parameters and pin rules; tables refer to each other by position.
 * k_follower_rows joins the tables of one follower, and the lookups and the registration both read
 * from it. Ten of the followers take the house state byte from the fixed address 620, 0, 100,
 * which 914 gives its first output. Only 914 has a class of its own here, because its coordinates
 * default to a program setting.
 */
#include "logic/building/zt_logic_control_hausstatus.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

// Works on real arrays only. Given a pointer, sizeof would measure the pointer and the count would
// come out wrong without an error.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two arguments, the table and its length, so a line added to a table is counted
// without further edits. The table has to be defined above the place of use, as its size must be
// known there.
#define PINS(array) array, N(array)
// Context under which this block's texts are looked up. The QT_TRANSLATE_NOOP calls repeat it as a
// literal because lupdate reads the source text without expanding macros; both spellings must stay
// equal or the translations are not found.
#define HS "CZT_Logic_Control_Hausstatus"

// Pins are known by their position from 0: AN is 0, HE is 1, TP is 2. k_hs_vars names them by
// these numbers, so inserting a pin in the middle means renumbering there as well.
const ZT_Logic_Pin_Desc k_hs_in[] = {
    {"AN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Anwesendheit")},
    {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Helligkeit")},
    {"TP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Typ (0=Sonne,1=Hell,2=Zeit)")}};
// Output 0 is the whole status byte, outputs 1 to 7 are the single states. The code AN also stands
// among the inputs, so a pin code is unique only within its side.
const ZT_Logic_Pin_Desc k_hs_out[] = {
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Hausstatus Byte")},
    {"AN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Anwesend")},
    {"AK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Abwesend KZ")},
    {"AL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Abwesend LZ")},
    {"ZA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Sonnenaufgang")},
    {"ZT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Tag")},
    {"ZU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Sonnenuntergang")},
    {"ZN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Nacht")}};
// The coordinates' defaults come from the program setting.
const ZT_Logic_Param_Desc k_hs_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Hysterese Helligkeit"), "100"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Längengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Breitengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Zeitzone (1=AUT)"), "1"}};
// The first number of a row is the parameter it edits. The order of the choice items carries
// meaning: the label of input TP counts 0 sun, 1 brightness, 2 time, as the first three items do,
// so new items belong at the end. The closing true goes with lists whose items are marked for
// translation one by one at the end of the file.
const ZT_Logic_Dialog_Row_Desc k_hs_rows[] = {
    zt_row_choice(0, "Sonnenauf-/Untergang|Helligkeit|Zeit|Aus Eingang", true),
    zt_row_number(1, 0),
    zt_row_number(2, 6),
    zt_row_number(3, 6),
    zt_row_number(4, 0),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Start"))};

// The order is inputs, outputs, parameters, dialog rows, help page. The fields after the help page
// are left out, so this block has no pin rules and its pins stay as listed.
const ZT_Logic_Block_Desc k_hs_desc = {PINS(k_hs_in), PINS(k_hs_out), PINS(k_hs_params), PINS(k_hs_rows), "zt-logik-hausstatus.html"};

// A zt_gen_var row gives its offset, its name, its type number, then side and pin. The fixed row
// has a full address in place of an offset, so the offsets run on across it: Typ is 2 and Status
// Anwesend is 3. Typ has -1 for side and pin: it gets an address that is tied to no pin, although
// the block has an input TP.
const ZT_Logic_Gen_Var k_hs_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Anwesendheit"), 14, 0, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Helligkeit"), 17, 0, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Typ"), 14, -1, -1),
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Hausstatus Byte"), 14, 1, 0),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Anwesend"), 1, 1, 1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Abwesend KZ"), 1, 1, 2),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Abwesend LZ"), 1, 1, 3),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Sonnenaufgang"), 1, 1, 4),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Tag"), 1, 1, 5),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Sonnenuntergang"), 1, 1, 6),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Status Zeit Nacht"), 1, 1, 7),
};

// The 620 here is also the first number of the fixed status byte address that the followers use.
// Changing one without the other would part the house state from the blocks that listen to it.
const ZT_Logic_Gen_Desc k_hs_generator =
    house_state_generator(620, "Hausstatus", HS, ZT_Logic_Gen_Desc::k_apply_first, PINS(k_hs_vars));

// The registry takes a plain function with this signature, and a constructor has no address to
// hand over. The new block passes to the caller as a raw pointer.
CZT_Logic_Control *make_hausstatus(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Hausstatus(container, record);
}

// The blocks that follow the house state.
using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
// Side of a pin in the generator rows and pin rules below. k_hs_vars above stands before these
// names and writes the same values as bare 0, 1 and -1.
constexpr int k_in = 0;
constexpr int k_out = 1;
// Used as the side together with pin -1: the row still stands in the address list, but no pin of
// the block is tied to its address.
constexpr int k_no_pin = -1;
// The bounds are 2 to the power of 32 less 1, in both signs, which is no real limit for times and
// temperatures. Rows spell them out because step and unit text come after the bounds in the
// argument list.
constexpr double k_hs_lo = -4294967295.0;
constexpr double k_hs_hi = 4294967295.0;
// Short name for the button id of the base class. The generate rows below have to carry this id,
// since it belongs to CZT_Logic_Control_Generating and not to the single blocks.
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;
// Counts from records: at least 1, at most what fits; the text stays.
constexpr ZT_Logic_Count_Rule k_count_param0 = {0, CZT_Logic_Control::k_count_leading, 1, 0, false, nullptr, 0};


// 915 Hausstatus HMLO
#define HMLO "CZT_Logic_Control_Hausstatus_HMLO"
// Input 0 is the status byte. Then come four levels, High, Middle, Low and Off, with three inputs
// each: KZ, LZ, LED. The pin is 1 + 3 * level + place, so Low LED is 1 + 3 * 2 + 2 = 9. Inputs 13
// to 15 have no row in k_hmlo_vars and are left for the user to connect.
const ZT_Logic_Pin_Desc k_hmlo_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Hausstatus Byte")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High KZ")},
    {"HL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High LZ")},
    {"HD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High LED")},
    {"MK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle KZ")},
    {"ML", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle LZ")},
    {"MD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle LED")},
    {"LK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low KZ")},
    {"LL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low LZ")},
    {"LD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low LED")},
    {"OK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off KZ")},
    {"OL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off LZ")},
    {"OD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off LED")},
    {"DI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Gruppe Dimmen +/-")},
    {"SN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Szene laden Byte")},
    {"SB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Szene laden Bit")}};
// Parameter 0 is the one k_count_param0 reads, so this text decides how many outputs the block
// has. It has to stay the first parameter.
const ZT_Logic_Param_Desc k_hmlo_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Anzahl Ausgänge"), "1"}};
// The number row sets no bounds of its own; the lower limit of 1 comes from the count rule when
// the outputs are built.
const Row k_hmlo_rows[] = {zt_row_number(0, 0),
                           zt_row_buttons(k_generate,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Adressen generieren"),
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Start"))};
// The counted outputs begin at position 0 because the block lists no fixed outputs; its follower
// row passes NONE for them. With the default "1" there is one output.
const ZT_Logic_Pin_Rule k_hmlo_rules[] = {{k_out, 0, k_count_param0, CZT_Logic_Control::k_label_prefix_to_9, "A", 1,
                                           QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Ausgang"), true, 1}};
// The fixed row takes input 0 and uses no offset, so offset n lands on input n + 1: High KZ is
// offset 0 on input 1, Off LED is offset 11 on input 12. The counted outputs get no generated
// addresses.
const ZT_Logic_Gen_Var k_hmlo_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Hausstatus Byte"), 14, k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High KZ"), 1, k_in, 1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High LZ"), 1, k_in, 2),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "High LED"), 1, k_in, 3),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle KZ"), 1, k_in, 4),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle LZ"), 1, k_in, 5),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Middle LED"), 1, k_in, 6),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low KZ"), 1, k_in, 7),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low LZ"), 1, k_in, 8),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Low LED"), 1, k_in, 9),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off KZ"), 1, k_in, 10),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off LZ"), 1, k_in, 11),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_HMLO", "Off LED"), 1, k_in, 12)};

// 916 Hausstatus BWM
#define BWM "CZT_Logic_Control_Hausstatus_BWM"
// The status byte is the second input here, not the first as in most of the other followers, so
// its fixed row in k_bwm_vars names pin 1.
const ZT_Logic_Pin_Desc k_bwm_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Freigabe")},
                                      {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Hausstatus Byte")},
                                      {"BM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Bewegungsmelder")},
                                      {"HL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Helligkeit")},
                                      {"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Taster")}};
// These outputs take the offsets 4 to 8 in k_bwm_vars, directly after the four inputs that have
// offsets, so an output's offset is its position plus 4.
const ZT_Logic_Pin_Desc k_bwm_out[] = {
    {"BB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Beleuchtung Bit")},
    {"BW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Beleuchtung Wert")},
    {"RZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Restzeit")},
    {"FH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Info Freigabe Helligkeit")},
    {"FU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Info Freigabe Uhr")}};
// Despite its short name the parameter holds no brightness value but the choice of when brightness
// is evaluated. The default "0" is the first item, Immer auswerten.
const ZT_Logic_Param_Desc k_bwm_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Helligkeit"), "0"}};
// The item order decides what a stored number means, so the two items must not be swapped:
// existing blocks would change their behaviour.
const Row k_bwm_rows[] = {zt_row_choice(0, "Immer auswerten|Nur wenn inaktiv", true),
                          zt_row_buttons(k_generate,
                                         QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Adressen generieren"),
                                         QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Start"))};
// The fixed status byte sits on input 1 between offsets 0 and 1. Freigabe is therefore offset 0 on
// input 0, while the inputs behind the byte are one ahead of their offset: Taster is offset 3 on
// input 4. Every pin of this block is tied to an address.
const ZT_Logic_Gen_Var k_bwm_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Freigabe"), 1, k_in, 0),
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Hausstatus Byte"), 14, k_in, 1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Bewegungsmelder"), 1, k_in, 2),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Helligkeit"), 17, k_in, 3),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Taster"), 1, k_in, 4),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Beleuchtung Bit"), 1, k_out, 0),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Beleuchtung Wert"), 6, k_out, 1),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Restzeit"), 17, k_out, 2),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Info Freigabe Helligkeit"), 1, k_out, 3),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Info Freigabe Uhr"), 1, k_out, 4)};

// 921 Hausstatus Raumregler: the P gain only for PI control; the valves'
// EIS type follows the control type.
#define RR "CZT_Logic_Control_Hausstatus_Raumregler"
// Inputs 2 and 3, the heating/cooling switch and the window contact, get addresses in k_rr_vars
// that are not tied to them. The other three are connected by the generator.
const ZT_Logic_Pin_Desc k_rr_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Hausstatus Byte")},
    {"SK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Soll Komfort*")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Heizen/Kühlen(1=Heizen)")},
    {"FK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Fensterkontakt (1=Offen)")},
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Raumtemperatur*")}};
// The code HK stands here for the combined valve and among the inputs for the heating/cooling
// switch. Side and position tell them apart, not the code.
const ZT_Logic_Pin_Desc k_rr_out[] = {
    {"VH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Heizen")},
    {"VK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Kühlen")},
    {"HK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Heizen+Kühlen")},
    {"EB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Extern Regler Betriebsart")},
    {"IR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Extern Regler Sollwert")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Info Status")}};
// Records hold the parameters by position, so the order here is fixed and need not match the
// dialog. Reserve keeps place 7 although no row edits it: without it the parameters 8 to 10 would
// move down and stored values would be read under the wrong names.
const ZT_Logic_Param_Desc k_rr_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Typ Logik"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Typ Regelung"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Regelzeit"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "P: Verstärkung"), "0.2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Hysterese"), "0.5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Fensterkontakt Invertieren (1=geschlossen)"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Fensterkontakt Verzögerung"), "900"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Reserve"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Extern Regler zyklisch senden"), "900"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Frostschutztemperatur"), "7"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Betriebsart"), "1"}};
// Holds when parameter 1, Typ Regelung, is "0", the first item of its choice list, which is PI
// control. The comparison is against the stored text, so moving that item would tie the gain to
// the wrong control type.
const ZT_Logic_Row_Condition k_rr_pi[] = {{1, "0"}};
// Parameter 10, the operating mode, is shown second though it is stored last, since the row order
// is free. Its item texts begin with the stored number, so the default "1" is Komfort. The gain,
// parameter 3, is the one row under a condition; with Zweipunkt chosen it cannot be edited.
const Row k_rr_rows[] = {
    zt_row_choice(0, "Regelung intern|Regelung extern", true),
    zt_row_choice(10, "0: Automatik|1: Komfort|2: Standby|3: Nacht|4: Frost", true),
    zt_row_choice(1, "Stetig (0-100%) PI|Zweipunkt", true),
    zt_row_number(2, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_enabled_when(zt_row_number(3, 4), k_rr_pi, 1),
    zt_row_number(4, 1, k_hs_lo, k_hs_hi, 1.0, " °"),
    zt_row_check(5),
    zt_row_number(6, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_number(8, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_number(9, 1, k_hs_lo, k_hs_hi, 1.0, " °"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Start"))};
// The inputs take offsets 0 to 3 and the outputs 4 to 9, so an output's offset is its position
// plus 4: Info Status is offset 9 on output 5. The three valve rows use zt_gen_var_eis_param
// because their type depends on a parameter and is not one number. Their address names write
// Kuehlen where the pins write Kühlen; the two are separate texts, each with its own translation.
const ZT_Logic_Gen_Var k_rr_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Hausstatus Byte"), 14, k_in,
                 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Soll Komfort*"), 9, k_in, 1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Heizen/Kühlen(1=Heizen)"), 1, k_no_pin,
               -1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Fensterkontakt (1=Offen)"), 1, k_no_pin,
               -1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Raumtemperatur*"), 5, k_in, 4),
    zt_gen_var_eis_param(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Heizen"), 1, 6, 1,
                         k_out, 0),
    zt_gen_var_eis_param(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Kuehlen"), 1, 6, 1,
                         k_out, 1),
    zt_gen_var_eis_param(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Ventil Heizen+Kuehlen"), 1, 6,
                         1, k_out, 2),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Extern Regler Betriebsart"), 14, k_out,
               3),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Extern Regler Sollwert"), 9, k_out, 4),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Info Status"), 11, k_out, 5)};

// 925 Hausstatus WS Sich., 926 Hausstatus WS Anz.: the weather values from
// where the weather station puts them.
#define WSS "CZT_Logic_Control_Hausstatus_WS_Sicherheit"
// The two weather blocks share their five inputs but not their context. A text is looked up under
// the context of its block, so 926 needs tables of its own even where the wording is the same.
#define WSA "CZT_Logic_Control_Hausstatus_WS_Anzeige"
// Each of these five inputs gets a fixed address in k_wss_vars, since the values come from other
// blocks and are not made by this one.
const ZT_Logic_Pin_Desc k_wss_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Hausstatus Byte")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Temperatur")},
    {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Helligkeit")},
    {"WI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Wind")},
    {"RE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regen")}};
// An alarm output is followed by its time output. In k_wss_vars both groups keep this order, with
// one type number for the states and another for the times.
const ZT_Logic_Pin_Desc k_wss_out[] = {
    {"SA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Sicherheit aktiv")},
    {"WA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Windalarm aktiv")},
    {"WZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Windalarm Zeit")},
    {"RA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regenalarm aktiv")},
    {"RZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regenalarm Zeit")}};
// The block has no parameters, so its page holds nothing but the generate row.
const Row k_wss_rows[] = {
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Start"))};
// The third number of the weather addresses is not in rising order, 0, 10, 7, 8, because the rows
// follow the input pins. Fixed rows use no offsets, so the block's own addresses begin at 0 and
// offset and output position are equal.
const ZT_Logic_Gen_Var k_wss_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Hausstatus Byte"), 14,
                 k_in, 0),
    zt_gen_fixed(1400, 0, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Temperatur"), 9, k_in, 1),
    zt_gen_fixed(1400, 0, 10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Helligkeit"), 9, k_in,
                 2),
    zt_gen_fixed(1400, 0, 7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Wind"), 9, k_in, 3),
    zt_gen_fixed(1400, 0, 8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regen"), 1, k_in, 4),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Sicherheit aktiv"), 1, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Windalarm aktiv"), 1, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Windalarm Zeit"), 11, k_out, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regenalarm aktiv"), 1, k_out, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Sicherheit", "Regenalarm Zeit"), 11, k_out, 4)};
// Keeps the pin order of k_wss_in, so the fixed rows of both blocks name the same pins. A change
// to one input list has to be made in the other and in both generator tables.
const ZT_Logic_Pin_Desc k_wsa_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Hausstatus Byte")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Temperatur")},
    {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Helligkeit")},
    {"WI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Wind")},
    {"RE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Regen")}};
// One status value replaces the five single outputs of the safety block, so just one address of
// its own is generated.
const ZT_Logic_Pin_Desc k_wsa_out[] = {{"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Status")}};
// As with 925 there is no parameter to edit, only the generate row.
const Row k_wsa_rows[] = {
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Start"))};
// The five fixed addresses are those of k_wss_vars, number for number: both blocks listen to the
// same weather values. If the station's addresses move, both tables have to follow, and the
// shading table as well.
const ZT_Logic_Gen_Var k_wsa_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Hausstatus Byte"), 14, k_in,
                 0),
    zt_gen_fixed(1400, 0, 0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Temperatur"), 9, k_in, 1),
    zt_gen_fixed(1400, 0, 10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Helligkeit"), 9, k_in, 2),
    zt_gen_fixed(1400, 0, 7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Wind"), 9, k_in, 3),
    zt_gen_fixed(1400, 0, 8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Regen"), 1, k_in, 4),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_WS_Anzeige", "Status"), 11, k_out, 0)};

// 923 Hausstatus Dimmer
#define DIM "CZT_Logic_Control_Hausstatus_Dimmer"
// The status byte is the only input, so the block does nothing but follow the house state.
const ZT_Logic_Pin_Desc k_dim_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Hausstatus Byte")}};
// The first pair switches and sets the value; the RM pair repeats the same order for the feedback,
// which is why types 1 and 6 alternate in k_dim_vars.
const ZT_Logic_Pin_Desc k_dim_out[] = {{"SB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Schalten")},
                                       {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Wert")},
                                       {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "RM Schalten")},
                                       {"RW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "RM Wert")}};
// No parameters here either: the page has the generate row alone.
const Row k_dim_rows[] = {
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Start"))};
// The input is the fixed address and takes no offset, so offsets 0 to 3 equal the output positions
// and every pin is connected.
const ZT_Logic_Gen_Var k_dim_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Hausstatus Byte"), 14, k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Schalten"), 1, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "Wert"), 6, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "RM Schalten"), 1, k_out, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Dimmer", "RM Wert"), 6, k_out, 3)};

// 920 Hausstatus Rollo
#define ROL "CZT_Logic_Control_Hausstatus_Rollo"
// As in the dimmer, the status byte is the only input and comes from the fixed address.
const ZT_Logic_Pin_Desc k_rol_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Hausstatus Byte")}};
// The order is two movement bits, two set values, two feedback values. k_rol_vars repeats it, so a
// pin inserted here shifts the pin numbers there.
const ZT_Logic_Pin_Desc k_rol_out[] = {
    {"LZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Langzeit")},
    {"KZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Kurzzeit")},
    {"HW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Höhe Wert")},
    {"LW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Lamelle Wert")},
    {"RH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Höhe Wert RM")},
    {"RW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Lamelle Wert RM")}};
// The follower row passes NONE for the parameters, so no row here may name a parameter.
const Row k_rol_rows[] = {zt_row_buttons(k_generate,
                                         QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Adressen generieren"),
                                         QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Start"))};
// Offset and output position are equal, 0 to 5. The two movement commands have type 1, the four
// height and slat values type 6.
const ZT_Logic_Gen_Var k_rol_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Hausstatus Byte"), 14, k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Langzeit"), 1, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Kurzzeit"), 1, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Höhe Wert"), 6, k_out, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Lamelle Wert"), 6, k_out, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Höhe Wert RM"), 6, k_out, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Rollo", "Lamelle Wert RM"), 6, k_out, 5)};

// 922 Hausstatus Beschattung: a height and a slat output per group, the
// group addresses after the fixed rows; cyclic sending held at 0.
#define BES "CZT_Logic_Control_Hausstatus_Beschattung"
// Twelve inputs, of which k_bes_vars ties five: enable, status byte, brightness, azimuth and
// elevation. Manuell reset at position 10 has no generator row at all, and the remaining six get
// addresses that stay untied.
const ZT_Logic_Pin_Desc k_bes_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Freigabe")},
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Hausstatus Byte*")},
    {"HE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Helligkeit")},
    {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Windsicherheit")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Azimut*")},
    {"EL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Elevation*")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Raum Sollwert")},
    {"RI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Raum Istwert")},
    {"ML", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell LZ")},
    {"MK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell KZ")},
    {"MR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell reset")},
    {"RE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Regen")}};
// These two outputs are always present. The group outputs come behind them, so their number, 2, is
// the start position in k_bes_rules and the pin of the first group row in k_bes_group_vars. A
// third fixed output would have to raise all of these.
const ZT_Logic_Pin_Desc k_bes_out[] = {
    {"MZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell Restzeit")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Status")}};
// The group count has to stay parameter 0, because k_count_param0 reads that place. The other five
// are indexes into the choice lists of k_bes_rows.
const ZT_Logic_Param_Desc k_bes_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Anzahl Gruppen"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Bei Sicherheit Wind ein"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Bei Sicherheit Wind aus"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Bei Regen ein"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Bei Regen aus"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Bei Freigabe/inaktiv aus"), "0"}};
// The group count is limited to 1 to 32 in the dialog only; a record can hold another text, which
// the count rule and the generator each judge for themselves. The choice lists look alike but
// differ: for parameter 3 item 2 drives down, a value that parameter 1 does not have.
const Row k_bes_rows[] = {
    zt_row_number(0, 0, 1, 32),
    zt_row_choice(1, "Keine Aktion|Nach oben fahren", true),
    zt_row_choice(2, "Keine Aktion|Auf Position fahren", true),
    zt_row_choice(3, "Keine Aktion|Nach oben fahren|Nach unten fahren", true),
    zt_row_choice(4, "Keine Aktion|Auf Position fahren", true),
    zt_row_choice(5, "Keine Aktion|Auf Position aus fahren", true),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Start"))};
// The two output pins of one group, height before slat. The %1 stands for the group number.
// k_bes_group_vars has to list the same two in the same order, since addresses and pins are
// matched by position.
const ZT_Logic_Pin_Member k_bes_group[] = {{"H", "A%1 Höhe"}, {"L", "A%1 Lamelle"}};
// Starts at output 2, behind MZ and ST, and adds both members of k_bes_group for each counted
// group. The closing 2 is the length of that table and has to grow with it.
const ZT_Logic_Pin_Rule k_bes_rules[] = {{k_out, 2, k_count_param0, CZT_Logic_Control::k_label_prefix_to_9, "", 1, "",
                                          false, 1, k_bes_group, 2}};
// Offsets 0 to 8 belong to the fixed part, so the groups begin at 9. The weather values use 1400
// like the weather blocks, with 19 and 20 for the sun's position. The last two rows end in false,
// which goes with names that are not marked for translation.
const ZT_Logic_Gen_Var k_bes_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Freigabe"), 1, k_in, 0),
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Hausstatus Byte"), 14,
                 k_in, 1),
    zt_gen_fixed(1400, 0, 10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Helligkeit"), 17, k_in, 2),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Windsicherheit"), 1, k_no_pin, -1),
    zt_gen_fixed(1400, 0, 19, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Azimut"), 17, k_in, 4),
    zt_gen_fixed(1400, 0, 20, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Elevation"), 17, k_in, 5),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Raum Sollwert"), 17, k_no_pin, -1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Raum Istwert"), 17, k_no_pin, -1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell LZ"), 1, k_no_pin, -1),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Manuell KZ"), 1, k_no_pin, -1),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Regen"), 1, k_no_pin, -1),
    zt_gen_var(7, "Manuell Restzeit", 11, k_out, 0, false),
    zt_gen_var(8, "Status", 11, k_out, 1, false)};
// Rows of the first group; the later ones are reached by the steps of 2 given in k_follower_rows.
// Group g, counted from 0, has its height at offset 9 + 2 * g on output 2 + 2 * g. The third group
// is g = 2, so its height is offset 13 on output 6 and its slat offset 14 on output 7.
const ZT_Logic_Gen_Var k_bes_group_vars[] = {zt_gen_var(9, "A%1 Höhe", 6, k_out, 2, false),
                                             zt_gen_var(10, "A%1 Lamelle", 6, k_out, 3, false)};

// 932 Hausstatus RGBW, 933 Hausstatus RGBW Sequenz
#define RGBW "CZT_Logic_Control_Hausstatus_RGBW"
// The sequence block has the same colours as 932 but its own context, so its texts are marked and
// translated a second time.
#define SEQ "CZT_Logic_Control_Hausstatus_RGBW_SEQU"
// Only the status byte comes in, from the fixed address.
const ZT_Logic_Pin_Desc k_rgbw_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Hausstatus Byte")}};
// One output per colour channel. The order is the one k_rgbw_vars counts on, where offset and
// position are equal.
const ZT_Logic_Pin_Desc k_rgbw_out[] = {{"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Rot")},
                                        {"GN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Grün")},
                                        {"BL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Blau")},
                                        {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Weiß")},
                                        {"AM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Orange")}};
// The block has no parameters, so the generate row is the whole page.
const Row k_rgbw_rows[] = {zt_row_buttons(k_generate,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Adressen generieren"),
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Start"))};
// The last address is named Amber while its pin is labelled Orange. Both mean output 4: the tie is
// made by position, so the texts may differ.
const ZT_Logic_Gen_Var k_rgbw_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Hausstatus Byte"), 14, k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Rot"), 6, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Grün"), 6, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Blau"), 6, k_out, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Weiß"), 6, k_out, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW", "Amber"), 6, k_out, 4)};
// The start input is the block's own address, offset 0, while the status byte in front of it is
// fixed.
const ZT_Logic_Pin_Desc k_seq_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Hausstatus Byte")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequenz start")}};
// The five colours come first, in the order of 932, then the two values about the running
// sequence. The fifth colour has the code OR here and AM in 932.
const ZT_Logic_Pin_Desc k_seq_out[] = {
    {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Rot")},
    {"GN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Grün")},
    {"BL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Blau")},
    {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Weiß")},
    {"OR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Orange")},
    {"RZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequ. Restzeit")},
    {"NU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequ. Nummer")}};
// Given in seconds, as the unit in k_seq_rows shows; the default is half a second.
const ZT_Logic_Param_Desc k_seq_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Telegrammbegrenzung"), "0.5"}};
// Bounds and step are spelled out only to reach the unit text behind them.
const Row k_seq_rows[] = {
    zt_row_number(0, 1, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Start"))};
// Offset 0 is used by the start input, so the outputs are one behind their offsets: Rot is offset
// 1 on output 0, Sequ. Nummer is offset 7 on output 6.
const ZT_Logic_Gen_Var k_seq_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Hausstatus Byte"), 14, k_in,
                 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequenz Start"), 1, k_in, 1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Rot"), 6, k_out, 0),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Grün"), 6, k_out, 1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Blau"), 6, k_out, 2),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Weiß"), 6, k_out, 3),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Amber"), 6, k_out, 4),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequ. Restzeit"), 11, k_out, 5),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_RGBW_SEQU", "Sequ. Nummer"), 11, k_out, 6)};

// 929 Aktion S/US, 930 Aktion einfach, 931 Aktion E/A: what a right code
// of an allowed user does. The middle group counts the three types
// together; the generator row stands above the user check boxes.
#define CSA "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach"
// Contexts of 929 and 931. All three action blocks carry the same kind of texts, but each has them
// under its own context.
#define CSS "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US"
#define CSE "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA"
// The block types that share one count of middle groups. The generator keeps a pointer to this
// table, so it has to live as long as the program and must not move into a function as a plain
// local.
const int k_cs_action_types[] = {930, 929, 931};
// Ten check rows for the users 0 to 9, for parameters that follow each other without a gap. first
// is the parameter of user 0: with 4 the rows cover 4 to 13, with 1 they cover 1 to 10. It is a
// macro because the rows have to appear as single elements inside an array initialiser.
#define CS_USER_ROWS(first)                                                                                        \
    zt_row_check(first), zt_row_check(first + 1), zt_row_check(first + 2), zt_row_check(first + 3),               \
        zt_row_check(first + 4), zt_row_check(first + 5), zt_row_check(first + 6), zt_row_check(first + 7),       \
        zt_row_check(first + 8), zt_row_check(first + 9)

// Builds the generator shared by 929, 930 and 931; only context and address rows differ between
// them.
Gen cs_action_gen(const char *context, const ZT_Logic_Gen_Var *vars, int var_count)
{
    // All three types use 632, so addresses can stay apart only through the middle group.
    Gen gen = house_state_generator(632, "CODESCHALTER AKTION", context, Gen::k_apply_first, vars, var_count);
    // Replaces the rule that house_state_generator set. Counting each type alone would give the
    // first 929 and the first 930 the same middle group under 632, and with equal offsets the same
    // addresses.
    gen.middle_rule = Gen::k_types;
    gen.middle_types = k_cs_action_types;
    gen.middle_type_count = N(k_cs_action_types);
    return gen;
}

// Freigabe is marked optional. Its address is generated but not tied, so the input stays free
// until the user connects it.
const ZT_Logic_Pin_Desc k_csa_in[] = {
    {"CR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Code richtig*")},
    {"BN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer*")},
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Freigabe (optional)")}};
// The single output has the same name as parameter 0, yet they are unrelated: the parameter
// chooses the kind of action, the pin sends it.
const ZT_Logic_Pin_Desc k_csa_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Aktion")}};
// Four settings come before the users, so user n is parameter 4 + n; user 9 is parameter 13.
// k_csa_rows passes this 4 to CS_USER_ROWS, and a new setting in front of the users would have to
// raise it. Every user is allowed by default.
const ZT_Logic_Param_Desc k_csa_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Aktion"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Pulszeit"), "5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Wert ein"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Wert aus"), "0"},

    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 0"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 1"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 2"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 3"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 4"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 5"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 6"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 7"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 8"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Benutzer 9"), "1"}};
// "Wert aus" has no row: it keeps what the record holds.
const Row k_csa_rows[] = {
    zt_row_choice(0, "Impuls|Telegramm Wert ein"), zt_row_number(1, 0, k_hs_lo, k_hs_hi, 1.0, " s"), zt_row_number(2),
    zt_row_buttons(k_generate,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Start")),
    CS_USER_ROWS(4)};
// Offsets and inputs agree for 0 and 1. Freigabe uses up offset 2 without a pin, so the output has
// offset 3.
const ZT_Logic_Gen_Var k_csa_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Code richtig*"), 1,
               k_in, 0),
    zt_gen_var(1,
               QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Code richtig Benutzer*"),
               14, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Freigabe"), 1,
               k_no_pin, -1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", "Aktion"), 1, k_out,
               0)};

// No status byte among the inputs: the action blocks react to the code switch. The generator ties
// all four.
const ZT_Logic_Pin_Desc k_css_in[] = {
    {"CR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Code richtig*")},
    {"BN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer*")},
    {"SU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Scharf/unscharf aktivieren*")},
    {"SR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "RM scharf/unscharf*")}};
// The code SU also stands among the inputs, there for the request and here for the command.
// Position and side keep them apart.
const ZT_Logic_Pin_Desc k_css_out[] = {
    {"SU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Scharf/unscharf")},
    {"LS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "LED scharf")},
    {"LU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "LED unscharf")}};
// There is one setting before the users, so user n is parameter 1 + n, and k_css_rows starts its
// check rows at 1.
const ZT_Logic_Param_Desc k_css_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Zeit Codeeingabe"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 0"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 1"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 2"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 3"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 4"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 5"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 6"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 7"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 8"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Benutzer 9"), "1"}};
// The generate row stands between the time and the ten users, as in the other two action blocks.
// Rows are shown in the order of this table.
const Row k_css_rows[] = {
    zt_row_number(0, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_buttons(k_generate,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Start")),
    CS_USER_ROWS(1)};
// Offsets 0 to 3 are the inputs of the same number, 4 to 6 the outputs 0 to 2, so an output's
// offset is its position plus 4. Address names such as Scharf-Unscharf differ in spelling from the
// pin labels and are translated separately.
const ZT_Logic_Gen_Var k_css_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Code richtig*"), 1, k_in,
               0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Code richtig Benutzer*"),
               14, k_in, 1),
    zt_gen_var(
        2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Scharf/Unscharf aktivieren*"), 1,
        k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "RM Scharf/Unscharf*"), 1,
               k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "Scharf-Unscharf"), 1,
               k_out, 0),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "LED Scharf"), 1, k_out,
               1),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", "LED Unscharf"), 1, k_out,
               2)};

// Input 2, Funktion aktivieren, is the one the generator leaves untied; its neighbours 0, 1 and 3
// are connected.
const ZT_Logic_Pin_Desc k_cse_in[] = {
    {"CR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Code richtig*")},
    {"BN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer*")},
    {"FA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Funktion aktivieren")},
    {"RA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "RM Funktion aktiv")}};
// The output FA shares its code with input 2, but unlike that input it is tied to its address.
const ZT_Logic_Pin_Desc k_cse_out[] = {
    {"FA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Funktion aktiv")},
    {"L1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "LED 1")}};
// Same layout as for 929: the entry time first, then the users from parameter 1 on.
const ZT_Logic_Param_Desc k_cse_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Zeit Codeeingabe"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 0"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 1"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 2"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 3"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 4"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 5"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 6"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 7"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 8"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Benutzer 9"), "1"}};
// CS_USER_ROWS(1) matches the user parameters, which begin right behind the entry time.
const Row k_cse_rows[] = {
    zt_row_number(0, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_buttons(k_generate,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Start")),
    CS_USER_ROWS(1)};
// The untied row keeps its offset 2, so the feedback input has both offset 3 and pin 3, and the
// outputs follow with 4 and 5.
const ZT_Logic_Gen_Var k_cse_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Code richtig*"), 1, k_in,
               0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Code richtig Benutzer*"),
               14, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Funktion aktivieren"), 1,
               k_no_pin, -1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "RM Funktion aktiv"), 1,
               k_in, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "Funktion aktiv"), 1, k_out,
               0),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", "LED 1"), 1, k_out, 1)};

// Stands where PINS would, for a block without that table. An empty array is not allowed in C++,
// so the pair is written out as null and 0.
#define NONE nullptr, 0

// One follower block with everything the lookups and the registration need, so a new block is one
// more row and cannot be known to one of them and missing in the other.
struct Follower_Row {
    // Key of the table. follower_row stops at the first match, so a number used twice would hide
    // the later row.
    int type_id;
    // Translation context of the block's texts. It has to be the context its QT_TRANSLATE_NOOP
    // calls name.
    const char *context;
    // Held by value, while the pin, parameter and row tables inside are pointed to; those are
    // constants of this file and outlive any user.
    ZT_Logic_Block_Desc desc;
    // Held by value as well. Lookups and registration give out the address of this field, not a
    // copy.
    ZT_Logic_Gen_Desc generator;
};

// Adds the rows that repeat per group to a finished generator. It works on its own copy and
// returns it, so it can wrap the call that built the generator inside the table.
Gen with_members(Gen gen, const ZT_Logic_Gen_Var *vars, int count, int offset_step, int pin_step)
{
    // Only the pointer is stored, so the rows have to be constants that stay alive. vars describes
    // the first group; the two steps say how far offset and pin move for each further group. A
    // step smaller than the number of members would make neighbouring groups overlap.
    gen.member_vars = vars;
    gen.member_var_count = count;
    gen.member_rule = 0;
    gen.member_offset_step = offset_step;
    gen.member_pin_step = pin_step;
    // Group rows only for a count that is a whole unsigned number; "0" gives none.
    gen.member_count_whole = true;
    return gen;
}

// The fields are filled by position: type, context, description, generator. The row order is also
// the order of house_state_follower_types and of the registration. The first numbers of the
// generators differ from block to block except for the three action blocks, which share 632 and
// are kept apart by the middle group. 921, 925 and 926 use k_apply_twice, the others
// k_apply_first.
const Follower_Row k_follower_rows[] = {
    // Its outputs follow every apply; the shading's groups only OK.
    {915, HMLO,
     zt_pins_follow_apply({PINS(k_hmlo_in), NONE, PINS(k_hmlo_params), PINS(k_hmlo_rows),
                           "zt-logik-hausstatus-hmlo.html", PINS(k_hmlo_rules), true, false}),
     house_state_generator(621, "HMLO", HMLO, Gen::k_apply_first, PINS(k_hmlo_vars))},
    {916, BWM,
     {PINS(k_bwm_in), PINS(k_bwm_out), PINS(k_bwm_params), PINS(k_bwm_rows), "zt-logik-hausstatus-bwm.html"},
     house_state_generator(622, "BWM", BWM, Gen::k_apply_first, PINS(k_bwm_vars))},
    {921, RR,
     {PINS(k_rr_in), PINS(k_rr_out), PINS(k_rr_params), PINS(k_rr_rows), "zt-logik-hausstatus-raumregler.html"},
     house_state_generator(624, "Raumregler", RR, Gen::k_apply_twice, PINS(k_rr_vars))},
    {925, WSS,
     {PINS(k_wss_in), PINS(k_wss_out), NONE, PINS(k_wss_rows), "zt-logik-hausstatus-ws-sicherheit.html"},
     house_state_generator(629, "WS Sicherheit", WSS, Gen::k_apply_twice, PINS(k_wss_vars))},
    {926, WSA,
     {PINS(k_wsa_in), PINS(k_wsa_out), NONE, PINS(k_wsa_rows), "zt-logik-hausstatus-ws-anzeige.html"},
     house_state_generator(630, "WS Anzeige", WSA, Gen::k_apply_twice, PINS(k_wsa_vars))},
    {923, DIM,
     {PINS(k_dim_in), PINS(k_dim_out), NONE, PINS(k_dim_rows), "zt-logik-hausstatus-dimmer.html"},
     house_state_generator(627, "Beschattung", DIM, Gen::k_apply_first, PINS(k_dim_vars))},
    {920, ROL,
     {PINS(k_rol_in), PINS(k_rol_out), NONE, PINS(k_rol_rows), "zt-logik-hausstatus-rollo.html"},
     house_state_generator(623, "ROLLO", ROL, Gen::k_apply_first, PINS(k_rol_vars))},
    {922, BES,
     {PINS(k_bes_in), PINS(k_bes_out), PINS(k_bes_params), PINS(k_bes_rows), "zt-logik-hausstatus-beschattung.html",
      PINS(k_bes_rules), false, true},
     with_members(house_state_generator(625, "Beschattung", BES, Gen::k_apply_first, PINS(k_bes_vars)),
                  PINS(k_bes_group_vars), 2, 2)},
    {932, RGBW,
     {PINS(k_rgbw_in), PINS(k_rgbw_out), NONE, PINS(k_rgbw_rows), "zt-logik-hausstatus-rgbw.html"},
     house_state_generator(601, "RGB", RGBW, Gen::k_apply_first, PINS(k_rgbw_vars))},
    {933, SEQ,
     {PINS(k_seq_in), PINS(k_seq_out), PINS(k_seq_params), PINS(k_seq_rows), "zt-logik-hausstatus-rgbw-seq.html"},
     house_state_generator(602, "RGB", SEQ, Gen::k_apply_first, PINS(k_seq_vars))},
    {929, CSS,
     {PINS(k_css_in), PINS(k_css_out), PINS(k_css_params), PINS(k_css_rows),
      "zt-logik-hausstatus-codeschalter-aktion-s-us.html"},
     cs_action_gen(CSS, PINS(k_css_vars))},
    {930, CSA,
     {PINS(k_csa_in), PINS(k_csa_out), PINS(k_csa_params), PINS(k_csa_rows),
      "zt-logik-hausstatus-codeschalter-aktion-einfach.html"},
     cs_action_gen(CSA, PINS(k_csa_vars))},
    {931, CSE,
     {PINS(k_cse_in), PINS(k_cse_out), PINS(k_cse_params), PINS(k_cse_rows),
      "zt-logik-hausstatus-codeschalter-aktion-rm.html"},
     cs_action_gen(CSE, PINS(k_cse_vars))},
};

// Shared search behind both lookups. It returns a pointer into the constant table, which callers
// must not free and which stays valid while the program runs.
const Follower_Row *follower_row(int type_id)
{
    // The loop variable has to be a reference: the address of a copy would be dangling as soon as
    // the function returns. Thirteen rows make a linear search cheap enough.
    for (const Follower_Row &row : k_follower_rows)
        if (row.type_id == type_id)
            return &row;
    // Reached for every type that is not a follower, and that includes 914 itself, which has its
    // own two functions below.
    return nullptr;
}

} // namespace

// Null for a type that is not in the table, so the caller has to check before use.
const ZT_Logic_Block_Desc *house_state_follower_desc(int type_id)
{
    // The test for null is needed before the field is touched: the address of a member of a null
    // row would not be null for a field that is not the first.
    const Follower_Row *row = follower_row(type_id);
    return row ? &row->desc : nullptr;
}

// Companion of house_state_follower_desc. Both search the same table, so for a given type either
// both give a result or both give null.
const ZT_Logic_Gen_Desc *house_state_follower_generator(int type_id)
{
    const Follower_Row *row = follower_row(type_id);
    return row ? &row->generator : nullptr;
}

// Builds a new list on every call, in table order. 914 is not part of it.
QList<int> house_state_follower_types()
{
    QList<int> out;
    for (const Follower_Row &row : k_follower_rows)
        out.append(row.type_id);
    return out;
}

// Gives out the constant that the constructor of CZT_Logic_Control_Hausstatus also uses, so a
// caller sees the same tables as the block. Never null.
const ZT_Logic_Block_Desc *hausstatus_logic_block_desc()
{
    return &k_hs_desc;
}

// Never null either, unlike the follower lookup, as it stands for one known block.
const ZT_Logic_Gen_Desc *hausstatus_logic_generator()
{
    return &k_hs_generator;
}

// Registers 914 and its followers in two ways: 914 through its own maker function, the followers
// as table rows for the shared generating block.
void register_hausstatus_logic_blocks()
{
    // 914 needs its own class because its constructor fills in the coordinates, which a constant
    // table cannot do.
    register_logic_control_class(914, make_hausstatus);
    QVector<ZT_Logic_Gen_Block_Row> rows;
    // Taken by reference so that the addresses of desc and generator point into the constant
    // table. With a copy per turn they would point to an object that is gone after the turn.
    for (const Follower_Row &row : k_follower_rows)
        rows.append({row.type_id, row.context, &row.desc, &row.generator});
    // The vector ends with this function, so its data may be used only during the call. The
    // pointers inside the rows stay valid, since they lead to constants.
    register_generating_blocks(rows.constData(), rows.size());
}

// Runs for new and for loaded blocks alike. The base class is built first from the constant
// tables; after that the coordinates are filled in, but only where the record holds none.
CZT_Logic_Control_Hausstatus::CZT_Logic_Control_Hausstatus(CZT_Logic_Control_Container *container,
                                                           const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, HS, k_hs_desc, k_hs_generator)
{
    // Counts what the record itself holds, not what the base class may have filled in. A record
    // with no parameters gets both coordinates; one with three has its own longitude at place 2
    // and gets only the latitude; one with four or more is left as it is, even if a stored text is
    // empty.
    const int stored = record.m_list_param.size();
    if (stored <= 2)
        set_param_value(2, logic_env().default_longitude());
    // Tested on its own and not inside the first test, so that a record ending right after the
    // longitude still gets a latitude.
    if (stored <= 3)
        set_param_value(3, logic_env().default_latitude());
}

#undef N
#undef PINS
#undef HS
#undef HMLO
#undef BWM
#undef RR
#undef WSS
#undef WSA
#undef DIM
#undef ROL
#undef BES
#undef RGBW
#undef SEQ
#undef NONE
#undef CSA
#undef CSS
#undef CSE
#undef CS_USER_ROWS

// The items of the translated choice lists, each translated on its own.
namespace {
// Nothing reads this array; it exists so that lupdate finds the items. The rows above hold each
// list as one string with bars between the items, which would be collected as a single text or not
// at all. Helligkeit is not repeated, as the pins of 914 already mark it in the same context. An
// item added to a translated list has to be added here under the context of its block.
[[maybe_unused]] const char *const k_control_hausstatus_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Sonnenauf-/Untergang"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Zeit"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus", "Aus Eingang"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Immer auswerten"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_BWM", "Nur wenn inaktiv"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Regelung intern"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Regelung extern"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "0: Automatik"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "1: Komfort"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "2: Standby"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "3: Nacht"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "4: Frost"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Stetig (0-100%) PI"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Raumregler", "Zweipunkt"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Keine Aktion"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Nach oben fahren"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Auf Position fahren"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Nach unten fahren"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Beschattung", "Auf Position aus fahren"),
};
} // namespace

/*
 * Describes seven building blocks (scenes driven by the house status byte, presence simulation and
 * the alarm system) as constant tables and makes them known to the logic editor. For each type id,
 * one row of k_rows ties together pins, parameters, dialog rows, optional pin rules and the
 * description of the address generator. These parts refer to each other by position, so a pin or
 * parameter index means the place in its array. The lookup functions hand out pointers into
 * k_rows, and registration passes the rows on to the generic generating block. Type 927 is
 * registered apart with a class of its own, because its scene is picked from a menu that runs
 * while the block may be deleted.
 */
#include "logic/building/zt_logic_blocks_scene_alarm.h"

#include <QMenu>
#include <QPointer>

#include "gui/framework/zt_logic_link.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"

namespace {
// Named apart: the folder builds as one unit.
namespace sa {

// Counts array elements at compile time. It must be given the array itself: a pointer would
// compile too, but yield the pointer's size divided by the element's.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two comma-separated values, pointer and count, and so fills two neighbouring fields
// of a descriptor or two arguments of a call. Besides pins it serves parameters, dialog rows,
// rules and generator variables.
#define PINS(array) array, N(array)
// Fills the same two places as PINS for a list that has no entries, such as the fixed inputs of
// 1021 or the fixed outputs of 934.
#define NONE nullptr, 0

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
using Control = CZT_Logic_Control;
constexpr int k_in = 0;
constexpr int k_out = 1;
// Goes together with pin index -1 in generator variables that get an address but name no pin of
// the block.
constexpr int k_no_pin = -1;
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;
// The limits are plus and minus 2^32 - 1, which a double holds exactly. They serve as bounds for
// the fields in seconds, where the tables set no tighter range.
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;

constexpr Gen start_gen(int main_group, const char *main_name, const char *context, const ZT_Logic_Gen_Var *vars,
                        int var_count)
{
    // The values are matched to the fields of ZT_Logic_Gen_Desc by position alone, here and in
    // aw_generator. A field inserted into that struct shifts whatever follows it, and neighbours
    // of convertible types would still compile.
    return Gen{Gen::k_start_address, main_group, main_name, context, false, Gen::k_own_type, nullptr, 0, nullptr,
               0, Gen::k_exist_start, Gen::k_apply_first, vars, var_count, 0, 0, 0};
}

// The alarm blocks' main group name passes through the class's lookup.
Gen alarm_gen(int main_group, const char *main_name, const char *context, const ZT_Logic_Gen_Var *vars,
              int var_count)
{
    // Starts from the common start address generator and changes a single flag, so that the alarm
    // blocks otherwise stay in step with the scene blocks.
    Gen gen = start_gen(main_group, main_name, context, vars, var_count);
    gen.main_name_translated = true;
    return gen;
}


// 924 Hausstatus Szene Gruppe: the count held at 128 after an accepted page.
#define SG "CZT_Logic_Control_Hausstatus_Scene_Gruppe"
// QT_TRANSLATE_NOOP leaves the plain literal in the table and just marks it for lupdate, which
// reads the source without expanding macros. That is why the context is spelled out in each entry
// instead of using SG. Both must stay the same text, or the lookup at run time misses the
// translation.
const ZT_Logic_Pin_Desc k_sg_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Hausstatus Byte")}};
const ZT_Logic_Pin_Desc k_sg_out[] = {
    {"SZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Szene gestartet")},
    {"S1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Erste Szene")},
    {"SA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Szenen Anzahl")}};
// Each entry holds a name and a default value as text. The position is the parameter index which
// the dialog rows, the pin rules and the cap in k_rows use, so reordering entries means changing
// those too.
const ZT_Logic_Param_Desc k_sg_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Erste Szene"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Anzahl Szenen"), "2"}};
const Row k_sg_rows[] = {
    zt_row_number(0, 0, 1, 128), zt_row_number(1, 0, 1, 128),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Start"))};
// The status byte has the fixed numbers 620, 0, 100, the same as in 927 and 934, so the three
// blocks share one address. The generated entries are numbered from 0 without counting the fixed
// one. The last two arguments name the pin by side and index: "Erste Szene" with k_out, 1 belongs
// to k_sg_out[1], labelled "S1".
const ZT_Logic_Gen_Var k_sg_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Hausstatus Byte"), 14,
                 k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Szene gestartet"), 14, k_out, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Erste Szene"), 14, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Gruppe", "Szenen Anzahl"), 14, k_out, 2)};

// 927 Hausstatus Szene Einzel: parameter 0 set by the scene menu only.
#define SE "CZT_Logic_Control_Hausstatus_Scene_Einzel"
const ZT_Logic_Pin_Desc k_se_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Hausstatus Byte")}};
const ZT_Logic_Pin_Desc k_se_out[] = {
    {"SS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Szene gestartet")}};
const ZT_Logic_Param_Desc k_se_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Szene"), ""}};
// The two button rows differ by id, and dialog_button decides by that id whether to open the scene
// menu or to leave the click to the base class.
const Row k_se_rows[] = {
    zt_row_buttons(CZT_Logic_Control_Hausstatus_Scene_Einzel::k_select_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Auswahl Szene"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "...")),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Start"))};
const ZT_Logic_Gen_Var k_se_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Hausstatus Byte"), 14,
                 k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Scene_Einzel", "Szene gestartet"), 14, k_out, 0)};

// 934 Hausstatus Anwesenheit Sim.: value outputs by count (none for 0),
// addresses in main group 635 under the entered middle group.
#define AW "CZT_Logic_Control_Hausstatus_AW_Sim"
const ZT_Logic_Pin_Desc k_aw_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Hausstatus Byte")},
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Betriebsart")}};
const ZT_Logic_Param_Desc k_aw_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Anzahl Ausgänge"), "8"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Diagnose Level"), "0"}};
const Row k_aw_rows[] = {zt_row_number(0, 0, 1, 99), zt_row_number(1, 0, 0, 1),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Start"))};
// The outputs start at index 0, since the block has no fixed ones, and carry labels with the
// prefix "A". Unlike ID_RULE, this rule accepts a count of 0, although the dialog row offers 1 to
// 99.
const ZT_Logic_Pin_Rule k_aw_rules[] = {{k_out, 0, {0, Control::k_count_whole, 0, 0, false, nullptr, 0},
                                         Control::k_label_prefix_to_9, "A", 1, "Wert %1", false, 1}};
// Covers just the two fixed inputs. The address name of the second one lists its modes, while the
// pin caption in k_aw_in stays short, so the two texts are translated separately.
const ZT_Logic_Gen_Var k_aw_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Hausstatus Byte"), 14, k_in, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_AW_Sim", "Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)"), 14,
               k_in, 1)};
Gen aw_generator()
{
    // Differs from start_gen in the kind, which asks for the middle group. PINS supplies two of
    // the positional values here, the variables and their count.
    Gen g = {Gen::k_middle_prompt, 635, "Anwesenheit Sim.", AW, false, Gen::k_own_type, nullptr,
             0, nullptr, 0, Gen::k_exist_start, Gen::k_apply_first, PINS(k_aw_vars), 0, 0, 0};
    // The value outputs follow the applied page before the prompt.
    g.rebuild_after_apply = true;
    return g;
}
// This object is copied into k_rows, and aw_generator is not constexpr. It has to stay above that
// table, because objects in one unit are initialised in the order of their definitions.
const Gen k_aw_generator = aw_generator();

// The alarm blocks: the id inputs follow parameter 0 (0 and what is no
// number written back as "1"), label "ID", captions untranslated.
#define ALARM_HELP "zt-logik-alarm.html"
// The argument first is the number of fixed inputs in front of the id inputs: 0 for the zone, 2
// for 1023 and 3 for 1022. With 1023 and a count of 3, inputs 0 and 1 stay fixed and the ids take
// 2 to 4. Since the ids come last, a changed count leaves the pin indexes in the generator
// variables valid. A new fixed input needs a higher first.
#define ID_RULE(first, caption)                                                                                    \
    {                                                                                                              \
        k_in, first, {0, Control::k_count_leading, 1, 0, true, nullptr, 0}, Control::k_label_fixed, "ID", 1,     \
            caption, false, 1                                                                                      \
    }

// 1020 Meldeanlage Melder: pin captions as written; the address names of
// the same texts are translated.
#define ME "CZT_Logic_Control_Alarm_Melder"
const ZT_Logic_Pin_Desc k_me_in[] = {{"ME", "Melder"}, {"SA", "Sabotage"}};
const ZT_Logic_Pin_Desc k_me_out[] = {
    {"ID", "ID"}, {"BR", "Bereit"}, {"BS", "Bereit scharfschalten"}, {"SA", "Sabotage"}};
const ZT_Logic_Param_Desc k_me_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Melder Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Melder Überwachung"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Melder Zyklisch lesen"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Sabotage Typ"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Sabotage Überwachung"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Sabotage Zyklisch lesen"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Immer bereit"), "0"}};
// The order of the rows is the layout of the page, not that of the parameters: 1, 2, 0 for the
// detector, then 4, 5, 3 for the tamper contact, then 6. The first argument of each row is what
// binds it to its parameter.
const Row k_me_rows[] = {zt_row_number(1, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_check(2),
                         zt_row_choice(0, "1 = Bereit|0 = Bereit", true),
                         zt_row_number(4, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_check(5),
                         zt_row_choice(3, "1 = Bereit|0 = Bereit", true),
                         zt_row_check(6),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Start"))};
// The first three entries name no pin, and the remaining ones sit two below their own number:
// entries 3, 4 and 5 go to outputs 1, 2 and 3. Output 0, the id, is not assigned by any entry.
// "Sabotage" occurs twice, so entries must be told apart by number and not by name.
const ZT_Logic_Gen_Var k_me_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Melder"), 1, k_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Sabotage"), 1, k_no_pin, -1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "ID"), 1, k_no_pin, -1),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Bereit"), 1, k_out, 1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Bereit scharfschalten"), 1, k_out, 2),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Sabotage"), 1, k_out, 3)};

// 1021 Meldeanlage Bereich
#define BE "CZT_Logic_Control_Alarm_Bereich"
const ZT_Logic_Pin_Desc k_be_out[] = {
    {"ID", "ID"}, {"BR", "Bereit"}, {"BS", "Bereit scharfschalten"}, {"SA", "Sabotage"}};
const ZT_Logic_Param_Desc k_be_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Anzahl Melder"), "0"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Typ"), "0"}};
// Parameter 0 defaults to "0", below the range of 1 to 32 given here. The pin rule turns that into
// "1", so a block with the default count ends up with one id input and a value the field can show.
const Row k_be_rows[] = {zt_row_number(0, 0, 1, 32), zt_row_choice(1, "Innen|Außen", true),
                         zt_row_buttons(k_generate,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Start"))};
// The whole input side comes from this rule; the row for 1021 in k_rows passes NONE for the fixed
// inputs.
const ZT_Logic_Pin_Rule k_be_rules[] = {ID_RULE(0, "ID Melder %1")};
// Entry number and output index agree here, because the id is both entry 0 and output 0, and it
// alone has no pin assigned.
const ZT_Logic_Gen_Var k_be_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "ID"), 1, k_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Bereit"), 1, k_out, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Bereit scharfschalten"), 1, k_out, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Sabotage"), 1, k_out, 3)};

// 1023 Meldeanlage Zentrale Einfach
#define ZE "CZT_Logic_Control_Alarm_Zentrale_Einfach"
const ZT_Logic_Pin_Desc k_ze_in[] = {
    {"SU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf/Unscharf")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Rückstellen")}};
const ZT_Logic_Pin_Desc k_ze_out[] = {
    {"BR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Bereit")},
    {"SV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf Vorwarnung")},
    {"IZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf Zeit")},
    {"SF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf")},
    {"AV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm Vorwarnung")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm Zeit")},
    {"AL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm")}};
const ZT_Logic_Param_Desc k_ze_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Anzahl Bereiche"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Verzögerung scharf"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Verzögerung Alarm"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Rückstellen immer erlauben"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Mit Unscharf Rückstellen"), "1"}};
// The delays, parameters 1 and 2, are entered in seconds and default to "10". The zone count has
// the same range and the same default "0" as in 1021, and is corrected by its rule in the same
// way.
const Row k_ze_rows[] = {
    zt_row_number(0, 0, 1, 32),
    zt_row_number(1, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_number(2, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_check(3),
    zt_row_check(4),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Start"))};
const ZT_Logic_Pin_Rule k_ze_rules[] = {ID_RULE(2, "ID %1")};
// Entries 0 and 1 belong to the inputs, and entries 2 to 8 to outputs 0 to 6, so the output index
// is the entry number minus 2. The id inputs have no entry. The two time outputs carry 11 where
// the others carry 1. Address names may differ from pin captions: output 5 is "Alarm Zeit" on the
// pin and "Alarm Vorwarnung Zeit" in the address.
const ZT_Logic_Gen_Var k_ze_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf/Unscharf"), 1, k_in, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Rückstellen"), 1, k_in, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Bereit"), 1, k_out, 0),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf Vorwarnung"), 1, k_out, 1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf Zeit"), 11, k_out, 2),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Scharf"), 1, k_out, 3),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm Vorwarnung"), 1, k_out, 4),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm Vorwarnung Zeit"), 11, k_out, 5),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm"), 1, k_out, 6)};

// 1022 Meldeanlage Zentrale innen/außen
#define ZI "CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen"
const ZT_Logic_Pin_Desc k_zi_in[] = {
    {"AS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außenbereich S/US")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innenbereich S/US")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Rückstellen")}};
// The labels are not unique: "AV" stands at 5 and 8 and "AZ" at 6 and 9, and "AS" and "IS" are
// input labels as well. A pin must therefore be identified by side and index.
const ZT_Logic_Pin_Desc k_zi_out[] = {
    {"IB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen bereit")},
    {"IV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf Vorwarnung")},
    {"IZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf Zeit")},
    {"IS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf")},
    {"AB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen bereit")},
    {"AV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf Vorwarnung")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf Zeit")},
    {"AS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf")},
    {"AV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm Vorwarnung")},
    {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm Zeit")},
    {"AL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm")}};
const ZT_Logic_Param_Desc k_zi_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Anzahl Bereiche"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Verzögerung scharf innen"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Verzögerung scharf außen"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Verzögerung Alarm"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Rückstellen immer erlauben"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Mit Unscharf Rückstellen"), "1"}};
const Row k_zi_rows[] = {
    zt_row_number(0, 0, 1, 32),
    zt_row_number(1, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_number(2, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_number(3, 0, k_lo, k_hi, 1.0, " s"),
    zt_row_check(4),
    zt_row_check(5),
    zt_row_buttons(k_generate,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Start"))};
// Starts at 3, behind the two arming inputs and the reset input.
const ZT_Logic_Pin_Rule k_zi_rules[] = {ID_RULE(3, "ID %1")};
// Three inputs come first, so the output index is the entry number minus 3: entry 3 goes to output
// 0 and entry 13 to output 10. An output inserted in the middle of k_zi_out shifts the index of
// each entry behind it.
const ZT_Logic_Gen_Var k_zi_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf/unscharf"), 1, k_in,
               0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Innen scharf/unscharf"), 1, k_in,
               1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Rückstellen"), 1, k_in, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen bereit"), 1, k_out,
               0),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf Vorwarnung"),
               1, k_out, 1),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf Zeit"), 11,
               k_out, 2),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen+Innen scharf"), 1, k_out,
               3),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen bereit"), 1, k_out, 4),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf Vorwarnung"), 1,
               k_out, 5),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf Zeit"), 11, k_out,
               6),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Außen scharf"), 1, k_out, 7),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm Vorwarnung"), 1, k_out, 8),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm Vorwarnung Zeit"), 11,
               k_out, 9),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm"), 1, k_out, 10)};

// Holds the description and the generator by value, so a pointer to either stays valid as long as
// the table does, which is until the program ends.
struct Block_Row {
    int type_id;
    // The translation context, equal to the literal in the QT_TRANSLATE_NOOP entries of the same
    // block. It is handed over at registration along with the two descriptions.
    const char *context;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator;
};

// Takes and returns the description by value, so that it can wrap a braced initialiser right
// inside the table. Only 924 uses it, for parameter 1: a count of 200 becomes 128.
ZT_Logic_Block_Desc capped(ZT_Logic_Block_Desc desc, int param, unsigned max)
{
    desc.capped_param = param;
    desc.capped_max = max;
    return desc;
}

// Applied to the detector and the zone, whose captions are plain literals without a translation
// mark. The captions of the two panels are marked and have to go without this flag.
ZT_Logic_Block_Desc as_written(ZT_Logic_Block_Desc desc)
{
    desc.pin_captions_as_written = true;
    return desc;
}

// Rows without a rule list, as for 924, 927 and 1020, leave those fields zero through aggregate
// initialisation. Some generators are built by functions that are not constexpr, so the table may
// be filled during program start; static objects in other units must not look up blocks before
// that. The order of the rows is also the order of scene_alarm_block_types. Both panels use main
// group 615, both scene blocks 628.
const Block_Row k_rows[] = {
    {924, SG,
     capped({PINS(k_sg_in), PINS(k_sg_out), PINS(k_sg_params), PINS(k_sg_rows),
             "zt-logik-hausstatus-szene-gruppe.html"},
            1, 128),
     start_gen(628, "SZENE GRUPPE", SG, PINS(k_sg_vars))},
    {927, SE,
     {PINS(k_se_in), PINS(k_se_out), PINS(k_se_params), PINS(k_se_rows), "zt-logik-hausstatus-szene-einzel.html"},
     start_gen(628, "SZENE EINZEL", SE, PINS(k_se_vars))},
    {934, AW,
     {PINS(k_aw_in), NONE, PINS(k_aw_params), PINS(k_aw_rows), "zt-logik-hausstatus-aw-sim.html", PINS(k_aw_rules)},
     k_aw_generator},
    {1020, ME, as_written({PINS(k_me_in), PINS(k_me_out), PINS(k_me_params), PINS(k_me_rows), ALARM_HELP}),
     alarm_gen(613, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "Alarm Melder"), ME, PINS(k_me_vars))},
    // The zone's detector inputs follow every apply, the panels' id inputs
    // only OK.
    {1021, BE,
     zt_pins_follow_apply(
         as_written({NONE, PINS(k_be_out), PINS(k_be_params), PINS(k_be_rows), ALARM_HELP, PINS(k_be_rules)})),
     alarm_gen(614, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Alarm Bereich"), BE, PINS(k_be_vars))},
    {1023, ZE, {PINS(k_ze_in), PINS(k_ze_out), PINS(k_ze_params), PINS(k_ze_rows), ALARM_HELP, PINS(k_ze_rules)},
     alarm_gen(615, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Einfach", "Alarm Zentrale"), ZE, PINS(k_ze_vars))},
    {1022, ZI, {PINS(k_zi_in), PINS(k_zi_out), PINS(k_zi_params), PINS(k_zi_rows), ALARM_HELP, PINS(k_zi_rules)},
     alarm_gen(615, QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "Alarm Zentrale"), ZI, PINS(k_zi_vars))},
};

// Searches from the front and returns the first match, so a type id entered twice would hide the
// later row. An id that is not in the table gives null.
const Block_Row *block_row(int type_id)
{
    for (const Block_Row &row : k_rows)
        if (row.type_id == type_id)
            return &row;
    return nullptr;
}

// The plain function which the registry needs to create a 927 block. The object comes from new and
// is passed to the caller as a raw pointer.
CZT_Logic_Control *make_scene_einzel(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Hausstatus_Scene_Einzel(container, record);
}

} // namespace sa
} // namespace

// Points into the static table: the caller must check for null, must not delete the result and may
// keep it.
const ZT_Logic_Block_Desc *scene_alarm_block_desc(int type_id)
{
    const sa::Block_Row *row = sa::block_row(type_id);
    return row ? &row->desc : nullptr;
}

const ZT_Logic_Gen_Desc *scene_alarm_generator(int type_id)
{
    const sa::Block_Row *row = sa::block_row(type_id);
    return row ? &row->generator : nullptr;
}

// Gives 924, 927, 934, 1020, 1021, 1023, 1022, following the table and not sorted by number.
QList<int> scene_alarm_block_types()
{
    QList<int> out;
    for (const sa::Block_Row &row : sa::k_rows)
        out.append(row.type_id);
    return out;
}

void register_scene_alarm_logic_blocks()
{
    // The vector lives only for this call, whereas the description and generator pointers inside
    // it refer to k_rows and remain valid afterwards. Row 927 is left out, since the generic block
    // knows nothing of the scene menu; the other six go through.
    QVector<ZT_Logic_Gen_Block_Row> rows;
    for (const sa::Block_Row &row : sa::k_rows)
        if (row.type_id != 927)
            rows.append({row.type_id, row.context, &row.desc, &row.generator});
    register_generating_blocks(rows.constData(), rows.size());
    // Makes up for the row skipped above. A further block with a class of its own needs the same
    // pair of changes: exclusion in the loop and a factory here.
    register_logic_control_class(927, sa::make_scene_einzel);
}

// Uses the result of block_row(927) without a check, so the row for 927 must stay in the table. It
// is excluded from the generic registration but still supplies the description and the generator.
CZT_Logic_Control_Hausstatus_Scene_Einzel::CZT_Logic_Control_Hausstatus_Scene_Einzel(
    CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, SE, sa::block_row(927)->desc, sa::block_row(927)->generator)
{
}

// Handles just the id of the scene row. Other ids, among them the one for generating addresses,
// must reach the base class, or those buttons would do nothing.
void CZT_Logic_Control_Hausstatus_Scene_Einzel::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id,
                                                              int button)
{
    if (id == k_select_id)
        slot_select_scene();
    else
        CZT_Logic_Control_Generating::dialog_button(dialog, id, button);
}

// Shows the scene menu, waits for the choice and stores it as parameter 0. Both the block and the
// menu can disappear during the wait, so they are watched from before the menu opens, and no
// member is touched until the block is known to exist.
void CZT_Logic_Control_Hausstatus_Scene_Einzel::slot_select_scene()
{
    ZT_Logic_Host &host = logic_env();
    ZT_Project_Store *store = host.store();
    // The block is the parent, so Qt deletes the menu along with it. This covers the early return
    // below, where the menu is not deleted explicitly.
    auto *menu = new QMenu(this);
    // Without an open store, null is passed in place of the scene settings. The current parameter
    // value goes along with it.
    add_scene_link_menu(menu, scene_link_entries(store ? &store->m_settings_scene : nullptr, param_value(0)));
    const QPointer<CZT_Logic_Control> alive(this);
    // Becomes null if the menu is destroyed while it runs. The delete further down then does
    // nothing instead of freeing the menu twice.
    const QPointer<QMenu> guard(menu);
    const QString chosen = run_logic_link_menu(menu);
    // The pages may have been rebuilt while the menu ran.
    if (!alive)
        return;
    delete guard.data();
    // Nothing was chosen, so the parameter, the selection and the modified state stay as they
    // were.
    if (chosen.isEmpty())
        return;
    // The lambda holds chosen by reference, so it may be run only while this function is active.
    commit_own_change([this, &chosen] { set_param_value(0, chosen); });
    set_selected(true);
    // The dock is optional. Without it the parameter is still changed, but no tree is synchronised
    // and no modified mark is set here.
    if (ZT_Address_Dock *dock = host.address_dock()) {
        dock->sync_tree(false);
        dock->set_modified(true);
    }
}

#undef N
#undef PINS
#undef NONE
#undef SG
#undef SE
#undef AW
#undef ALARM_HELP
#undef ID_RULE
#undef ME
#undef BE
#undef ZE
#undef ZI

// The items of the translated choice lists, each translated on its own.
namespace {
// No code reads this array, hence maybe_unused; it exists for lupdate, which cannot split the
// lists joined by "|" in k_me_rows and k_be_rows. Each text and context must match its list item
// exactly, and a new choice needs an entry here to become translatable.
[[maybe_unused]] const char *const k_blocks_scene_alarm_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "1 = Bereit"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Melder", "0 = Bereit"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Innen"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarm_Bereich", "Außen"),
};
} // namespace

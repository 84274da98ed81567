/*
 * Describes the timer blocks as constant tables, from simple delays to the time server, and
 * registers them. Each type's pins, parameters and dialog rows are joined in one table row, whose
 * address goes to the registry and to callers of the lookup. Type 9107 has no fixed pins and grows
 * input and output pairs from a count. Types 106 and 109 also carry a generator description that
 * creates group addresses for their pins, started by a button row in their dialogs, so they are
 * registered a second time as generating blocks.
 */
#include "logic/basic/zt_logic_blocks_timer.h"

#include "logic/basic/zt_logic_address_generator.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;
// With k_hi this spans plus and minus 2^32 - 1, which is practically no limit. The rows name the
// bounds because the step and the unit come after them in the argument list and cannot be given
// without them.
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;


// The choice lists of the family; their items are not translated.
const char *const k_time_base = "100 ms|Sekunden|Minuten|Stunden";
// Used by 104 alone. Its parameter is also called "Zeitbasis", but the values mean something else
// than in k_time_base: 1 is "15 Minuten" here and "Sekunden" there.
const char *const k_pulse_period = "Minute|15 Minuten|30 Minuten|45 Minuten|Stunde|Tag|Woche|Monat|Jahr";
// Saved parameters hold the position of the item, counted from 0, so new items belong at the end.
// The staircase timer's default of 2 is "Änderung".
const char *const k_trigger_kind =
    "Steigende Flanke|Fallende Flanke|Änderung|Bei Telegramm|Bei Telegramm 1=Ein/0=Aus";
// The leading space is part of the unit, as it is appended to the number: 10 is shown as "10 s".
const char *const k_s = " s";
const char *const k_ms = " ms";

// 100 TON, 101 TOFF, 102 TPULS
#define TON "CZT_Logic_Control_Timer_TON"
#define TOFF "CZT_Logic_Control_Timer_TOFF"
#define TPULS "CZT_Logic_Control_Timer_TPULS"
const ZT_Logic_Pin_Desc k_ton_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TON", "Freigabe")},
                                      {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TON", "Zeit")}};
const ZT_Logic_Pin_Desc k_ton_out[] = {{"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TON", "Ausgang")},
                                       {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TON", "Restzeit")}};
// The default 1 selects "Sekunden", the second item of k_time_base. The off-delay, pulse, clock
// and staircase timers start with the same base.
const ZT_Logic_Param_Desc k_ton_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TON", "Zeitbasis"), "1"}};
const ZT_Logic_Pin_Desc k_toff_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TOFF", "Freigabe")},
                                       {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TOFF", "Zeit")}};
const ZT_Logic_Pin_Desc k_toff_out[] = {{"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TOFF", "Ausgang")},
                                        {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TOFF", "Restzeit")}};
const ZT_Logic_Param_Desc k_toff_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TOFF", "Zeitbasis"), "1"}};
const ZT_Logic_Pin_Desc k_tpuls_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Freigabe")},
                                        {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Zeit")}};
const ZT_Logic_Pin_Desc k_tpuls_out[] = {{"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Ausgang")},
                                         {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Restzeit")}};
const ZT_Logic_Param_Desc k_tpuls_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Zeitbasis"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TPULS", "Nachtriggern"), "0"}};
// Shared by 100, 101 and 103, so the time base has to remain parameter 0 in all three. Type 102
// has its own rows for the additional check box.
const Row k_time_base_rows[] = {zt_row_choice(0, k_time_base)};
const Row k_tpuls_rows[] = {zt_row_choice(0, k_time_base), zt_row_check(1)};

// 103 Takt
const ZT_Logic_Pin_Desc k_takt_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Freigabe")},
                                       {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Taktzeit Ein")},
                                       {"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Taktzeit Aus")}};
// The label TA also stands for an input of this block, "Taktzeit Aus". Pins are declared by side
// and position, so the same label on both sides does not clash.
const ZT_Logic_Pin_Desc k_takt_out[] = {{"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Takt")},
                                        {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Restzeit")}};
const ZT_Logic_Param_Desc k_takt_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Takt", "Zeitbasis"), "1"}};

// 104 Zeit/Datum Puls
const ZT_Logic_Pin_Desc k_rpuls_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Freigabe")}};
const ZT_Logic_Pin_Desc k_rpuls_out[] = {{"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Puls 1")},
                                         {"P2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Puls 2")},
                                         {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Puls Zeit")}};
const ZT_Logic_Param_Desc k_rpuls_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Zeitbasis"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Reset_PULS", "Pulszeit"), "10"}};
// The default 0 of the first parameter is "Minute" in this list. The second row takes whole
// seconds, as its decimals argument is 0.
const Row k_rpuls_rows[] = {zt_row_choice(0, k_pulse_period), zt_row_number(1, 0, k_lo, k_hi, 1.0, k_s)};

// 105 PWM
#define PWM "CZT_Logic_Control_Timer_PWM"
const ZT_Logic_Pin_Desc k_pwm_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Freigabe")},
                                      {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Wert")}};
const ZT_Logic_Pin_Desc k_pwm_out[] = {{"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Puls")},
                                       {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Puls Zeit")}};
const ZT_Logic_Param_Desc k_pwm_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Pulszeit"), "60"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Minimum"), "0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_PWM", "Maximum"), "100"}};
// Only the pulse time has a unit. The two limits of the value range leave out the bounds and take
// those that zt_row_number() sets by default. Three decimals allow steps such as 0.125.
const Row k_pwm_rows[] = {zt_row_number(0, 3, k_lo, k_hi, 1.0, k_s), zt_row_number(1, 3), zt_row_number(2, 3)};

// 106 TGM Überwachung
#define CHECK "CZT_Logic_Control_Timer_TgmCheck"
const ZT_Logic_Pin_Desc k_check_in[] = {{"TG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Telegramm")},
                                        {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Reset")}};
const ZT_Logic_Pin_Desc k_check_out[] = {{"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Fehler")},
                                         {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Zeit Rest")}};
const ZT_Logic_Param_Desc k_check_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Zeit Überwachung"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Autom. Reset"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Fehler addieren"), "0"}};
// The last row edits no parameter. Its id is the generate constant of CZT_Logic_Control_Generating
// instead of a parameter index, and its button starts the generator registered for 106. Without
// that registration the button would have no generator behind it.
const Row k_check_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, k_s), zt_row_check(1), zt_row_check(2),
                            zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                                           QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Adressen generieren"),
                                           QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Start"))};

// 107 TGM zyklisch lesen
const ZT_Logic_Pin_Desc k_read_in[] = {
    {"TG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Zyklisch", "Adresse")}};
const ZT_Logic_Pin_Desc k_read_out[] = {
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Zyklisch", "Anzahl")}};
const ZT_Logic_Param_Desc k_read_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Zyklisch", "Zeit Lesen"), "10"}};
const Row k_read_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, k_s)};

// 108 Kontaktentprellung
const ZT_Logic_Pin_Desc k_contact_in[] = {{"E1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Kontakt", "Eingang")}};
const ZT_Logic_Pin_Desc k_contact_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Kontakt", "Ausgang")}};
const ZT_Logic_Param_Desc k_contact_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Kontakt", "Zeit s"), "0.1"}};
// Two decimals are needed for the default of 0.1 s; with none, as in the cyclic read above, the
// field could not show it.
const Row k_contact_rows[] = {zt_row_number(0, 2, k_lo, k_hi, 1.0, k_s)};

// 109 Zeit Server
#define SERVER "CZT_Logic_Control_Timer_Timeserver"
// The label TM occurs twice, at position 3 for the minute and at position 6 for the month, so a
// label does not identify an output here. The order must match k_server_vars, which links its
// variables by position.
const ZT_Logic_Pin_Desc k_server_out[] = {{"ZT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Zeit*")},
                                          {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Datum*")},
                                          {"TH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Stunde")},
                                          {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Minute")},
                                          {"TS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Sekunde")},
                                          {"TD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Tag")},
                                          {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Monat")},
                                          {"TY", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Jahr")}};
const ZT_Logic_Param_Desc k_server_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Zyklisch senden s"), "60"}};
// As with 106, the button row carries the generate id and no parameter; the cyclic sending time is
// the only value edited in this dialog.
const Row k_server_rows[] = {
    zt_row_number(0, 0, k_lo, k_hi, 1.0, k_s),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeserver", "Start"))};

// 110 Treppenhaus: "Bei 0 Telegramm ausschalten" has no row and keeps its value.
const ZT_Logic_Pin_Desc k_stairs_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Freigabe")},
                                         {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Zeit")}};
const ZT_Logic_Pin_Desc k_stairs_out[] = {{"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Ausgang")},
                                          {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Restzeit")}};
const ZT_Logic_Param_Desc k_stairs_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Zeitbasis"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Trigger"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Zeit nachtriggern"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Ein/Aus umschalten"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Treppe", "Bei 0 Telegramm ausschalten"), "0"}};
// Covers parameters 0 to 3 of five. The choice "Trigger" is parameter 1, and the two check boxes
// follow in the order of the parameter list.
const Row k_stairs_rows[] = {zt_row_choice(0, k_time_base), zt_row_choice(1, k_trigger_kind), zt_row_check(2),
                             zt_row_check(3)};

// 111 Zeit Client, 112 TGM zyklisch senden
const ZT_Logic_Pin_Desc k_slave_in[] = {{"ZT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeslave", "Zeit*")},
                                        {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeslave", "Datum*")}};
const ZT_Logic_Pin_Desc k_slave_out[] = {{"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_Timeslave", "Status")}};
const ZT_Logic_Pin_Desc k_write_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmWrite_Zyklisch", "Freigabe")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmWrite_Zyklisch", "Zeit")},
    {"WT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmWrite_Zyklisch", "Wert")}};
const ZT_Logic_Pin_Desc k_write_out[] = {
    {"TG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmWrite_Zyklisch", "Telegramm")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmWrite_Zyklisch", "Restzeit")}};

// 9107 TGM lesen Trigger: pairs 01 .. n, at least one.
const ZT_Logic_Param_Desc k_trigger_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Trigger", "Anzahl IO"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Trigger", "Nur Schreibbefehle"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Trigger", "Verzögerung"), "0"}};
// The dialog allows 1 to 64 pairs. The third row is a delay in milliseconds, unlike the seconds
// used by the other timers' rows.
const Row k_trigger_rows[] = {zt_row_number(0, 0, 1, 64), zt_row_check(1), zt_row_number(2, 0, k_lo, k_hi, 1.0, k_ms)};
// Reads parameter 0 with a lower bound of 1 and writes the corrected value back. The maximum of 0
// sets no limit of its own and leaves it to what a record can hold.
constexpr ZT_Logic_Count_Rule k_pair_count = {0, CZT_Logic_Control::k_count_leading, 1, 0, true, nullptr, 0};
// The first value of a rule is the side, 0 for inputs and 1 for outputs. Both use the same count
// rule, so the lists stay equally long: a count of 3 gives inputs 01, 02, 03 and outputs 01, 02,
// 03. Giving one side another rule would break the pairs.
const ZT_Logic_Pin_Rule k_trigger_rules[] = {
    {0, 0, k_pair_count, CZT_Logic_Control::k_label_two_digits, "", 1,
     QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Trigger", "Eingang"), true, 1},
    {1, 0, k_pair_count, CZT_Logic_Control::k_label_two_digits, "", 1,
     QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmRead_Trigger", "Ausgang"), true, 1}};

// Also used on the local array in register_timer_logic_blocks(). It must see the array itself,
// since a pointer would give a wrong count.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Writes an array and its length as two initialisers, so adding a pin or a row needs no second
// change in the table.
#define PINS(array) array, N(array)
#define NONE nullptr, 0

// Holds the description by value next to its id, so that the table is the one place where both
// live.
struct Timer_Row {
    int type_id;
    ZT_Logic_Block_Desc desc;
};

// Sorted by id, with 9107 last, and timer_logic_block_types() passes that order on. An empty pair
// says that a type has none of something: 109 has no inputs, 111 and 112 have no parameters or
// dialog rows, and 9107 has no fixed pins on either side because its two rules create them.
const Timer_Row k_timer_rows[] = {
    {100, {PINS(k_ton_in), PINS(k_ton_out), PINS(k_ton_params), PINS(k_time_base_rows), "zt-logik-timer-ton.html"}},
    {101,
     {PINS(k_toff_in), PINS(k_toff_out), PINS(k_toff_params), PINS(k_time_base_rows), "zt-logik-timer-toff.html"}},
    {102,
     {PINS(k_tpuls_in), PINS(k_tpuls_out), PINS(k_tpuls_params), PINS(k_tpuls_rows), "zt-logik-timer-tpuls.html"}},
    {103,
     {PINS(k_takt_in), PINS(k_takt_out), PINS(k_takt_params), PINS(k_time_base_rows), "zt-logik-timer-takt.html"}},
    {104,
     {PINS(k_rpuls_in), PINS(k_rpuls_out), PINS(k_rpuls_params), PINS(k_rpuls_rows),
      "zt-logik-timer-date-time-puls.html"}},
    {105, {PINS(k_pwm_in), PINS(k_pwm_out), PINS(k_pwm_params), PINS(k_pwm_rows), "zt-logik-timer-pwm.html"}},
    {106,
     {PINS(k_check_in), PINS(k_check_out), PINS(k_check_params), PINS(k_check_rows),
      "zt-logik-timer-tgm-alarm.html"}},
    {107,
     {PINS(k_read_in), PINS(k_read_out), PINS(k_read_params), PINS(k_read_rows),
      "zt-logik-timer-tgm-read-zykl.html"}},
    {108,
     {PINS(k_contact_in), PINS(k_contact_out), PINS(k_contact_params), PINS(k_contact_rows),
      "zt-logik-timer-kontaktentprellung.html"}},
    {109, {NONE, PINS(k_server_out), PINS(k_server_params), PINS(k_server_rows), "zt-logik-timer-zeitserver.html"}},
    {110,
     {PINS(k_stairs_in), PINS(k_stairs_out), PINS(k_stairs_params), PINS(k_stairs_rows),
      "zt-logik-timer-treppe.html"}},
    {111, {PINS(k_slave_in), PINS(k_slave_out), NONE, NONE, "zt-logik-timer-zeitslave.html"}},
    {112, {PINS(k_write_in), PINS(k_write_out), NONE, NONE, "zt-logik-timer-tgm-write-zykl.html"}},
    {9107,
     {NONE, NONE, PINS(k_trigger_params), PINS(k_trigger_rows), "zt-logik-timer-tgm-read-trigger.html",
      PINS(k_trigger_rules)}},
};

// Both create their variables under a fixed main group in the middle
// group the user enters; the watchdog from sub group 1 on.
const ZT_Logic_Gen_Var k_check_vars[] = {
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Timer_TgmCheck", "Reset"), 1, 0, 1),
    zt_gen_var(2, "Fehler", 11, 1, 0, false),
};
// The first number is the sub group, and the last two numbers are the side and the position of the
// pin that gets the address. "Minute" takes sub group 3 and goes to output 3, the first TM of
// k_server_out. If an output is moved there, its entry here must follow.
const ZT_Logic_Gen_Var k_server_vars[] = {
    zt_gen_var(0, "Zeit*", 3, 1, 0, false),   zt_gen_var(1, "Datum*", 4, 1, 1, false),
    zt_gen_var(2, "Stunde", 11, 1, 2, false), zt_gen_var(3, "Minute", 11, 1, 3, false),
    zt_gen_var(4, "Sekunde", 11, 1, 4, false), zt_gen_var(5, "Tag", 11, 1, 5, false),
    zt_gen_var(6, "Monat", 11, 1, 6, false),  zt_gen_var(7, "Jahr", 11, 1, 7, false),
};
using G = ZT_Logic_Gen_Desc;
// kind, main group, name, memory key, after checks, middle rule, types, groups, exist, apply, vars, fixed start
const G k_check_generator = {G::k_middle_prompt, 1902, "TGM UEBERWACHUNG", CHECK, false, G::k_own_type,
                             nullptr, 0, nullptr, 0, G::k_exist_start, G::k_apply_never, PINS(k_check_vars),
                             0, 0, 0};
// Filled by position in the order given in the comment above, so a field added in the middle of
// the structure would shift the values. It differs from the watchdog's generator in the main
// group, its name, the memory key and the variables; the remaining settings are equal.
const G k_server_generator = {G::k_middle_prompt, 1901, "Zeitserver", SERVER, false, G::k_own_type,
                              nullptr, 0, nullptr, 0, G::k_exist_start, G::k_apply_never, PINS(k_server_vars),
                              0, 0, 0};

} // namespace

// Answers for 106 and 109 and gives null for every other type, so callers have to test the result.
// A further generating type must be added here, in register_timer_logic_blocks() and as a button
// row in its dialog.
const ZT_Logic_Gen_Desc *timer_logic_generator(int type_id)
{
    return type_id == 106 ? &k_check_generator : type_id == 109 ? &k_server_generator : nullptr;
}

// Scans the table and returns the address of the matching description, which lives as long as the
// program. Null means that the id is not a timer type.
const ZT_Logic_Block_Desc *timer_logic_block_desc(int type_id)
{
    // The reference matters: the address of a copied row would be invalid once the function
    // returns.
    for (const Timer_Row &row : k_timer_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

// Collects the ids from the table itself, so a type added there shows up in this list without
// another change.
QList<int> timer_logic_block_types()
{
    QList<int> out;
    for (const Timer_Row &row : k_timer_rows)
        out.append(row.type_id);
    return out;
}

// Registers every description first, then the two types with a generator through a separate call.
void register_timer_logic_blocks()
{
    for (const Timer_Row &row : k_timer_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    // Each entry joins the type id, the class name used for its texts, the description and the
    // generator. The lookups for 106 and 109 find their rows, so no null gets in here. The array
    // is local to this call, while the descriptions and generators it points to are static.
    const ZT_Logic_Gen_Block_Row generating[] = {
        {106, CHECK, timer_logic_block_desc(106), &k_check_generator},
        {109, SERVER, timer_logic_block_desc(109), &k_server_generator},
    };
    register_generating_blocks(generating, N(generating));
}

#undef TON
#undef TOFF
#undef TPULS
#undef PWM
#undef CHECK
#undef SERVER
#undef N
#undef PINS
#undef NONE

#include "logic/building/zt_logic_control_heizung.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

// Named, as the folder's files are built as one unit.
namespace heizung_rows {

#define TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
#define NONE nullptr, 0
#define GEN_ROW(context) zt_row_buttons(k_generate, TR(context, "Adressen generieren"), TR(context, "Start"))

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
constexpr int k_in = 0;
constexpr int k_out = 1;
constexpr int k_no_pin = -1;
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;

// A start-address generator of its own memory (the context).
constexpr Gen start_gen(int main_group, const char *main_name, const char *context, int apply,
                        const ZT_Logic_Gen_Var *vars, int var_count, const ZT_Logic_Gen_Group *groups = nullptr,
                        int group_count = 0, const int *types = nullptr, int type_count = 0)
{
    return Gen{Gen::k_start_address, main_group, main_name, context, false,
               types ? Gen::k_types : Gen::k_own_type, types, type_count, groups, group_count,
               Gen::k_exist_start, apply, vars, var_count, 0, 0, 0};
}

// The enables of the house, and their middle group as the change-over,
// the blind-actuator mixer and the room controller store it.
#define ENABLE_HEAT(context, name, pin) zt_gen_fixed(617, 10, 0, TR(context, name), 1, k_in, pin)
#define ENABLE_COOL(context, name, pin) zt_gen_fixed(617, 10, 1, TR(context, name), 1, k_in, pin)
const ZT_Logic_Gen_Group k_enable_group[] = {{617, 10, "Heizen/Kühlen"}};
// Heating and heating/cooling curves are numbered in one sequence.
const int k_curve_types[] = {1104, 1113};

// 1104 Heizkurve
#define HK "CZT_Logic_Control_Heizung_Heizkurve"
const ZT_Logic_Pin_Desc k_hk_in[] = {{"FG", TR(HK, "Freigabe")},
                                     {"RS", TR(HK, "Raumsollwert*")},
                                     {"RT", TR(HK, "Raumtemperatur")},
                                     {"AT", TR(HK, "Außentemperatur*")},
                                     {"HK", TR(HK, "Heizkurve/Steilheit*")},
                                     {"HP", TR(HK, "Parallelverschiebung")}};
const ZT_Logic_Pin_Desc k_hk_out[] = {{"VL", TR(HK, "Vorlauf Soll")}};
const ZT_Logic_Param_Desc k_hk_params[] = {{TR(HK, "Heizkurve Vorlauf Minimum"), "20"},
                                           {TR(HK, "Heizkurve Vorlauf Maximum"), "40"},
                                           {TR(HK, "Heizkurve Raumfühlereinfluss"), "0"}};
const Row k_hk_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 0, 0, 100, 1.0, " %"),
                         GEN_ROW(HK)};
const ZT_Logic_Gen_Var k_hk_vars[] = {zt_gen_var(0, TR(HK, "Freigabe"), 1, k_no_pin, -1),
                                      zt_gen_var(1, TR(HK, "Raumsollwert*"), 17, k_in, 1),
                                      zt_gen_var(2, TR(HK, "Raumtemperatur"), 17, k_in, 2),
                                      zt_gen_var(3, TR(HK, "Außentemperatur*"), 17, k_in, 3),
                                      zt_gen_var(4, TR(HK, "Heizkurve/Steilheit*"), 17, k_in, 4),
                                      zt_gen_var(5, TR(HK, "Parallelverschiebung"), 17, k_in, 5),
                                      zt_gen_var(6, TR(HK, "Vorlauf Soll"), 17, k_out, 0)};

// 1113 Heiz-Kühlkurve
#define HKK "CZT_Logic_Control_Heizung_HeizKuehlkurve"
const ZT_Logic_Pin_Desc k_hkk_in[] = {{"FG", TR(HKK, "Freigabe")},
                                      {"RS", TR(HKK, "Raumsollwert*")},
                                      {"RT", TR(HKK, "Raumtemperatur")},
                                      {"AT", TR(HKK, "Außentemperatur*")},
                                      {"HK", TR(HKK, "Heizkurve/Steilheit*")},
                                      {"HP", TR(HKK, "Heizkurve Parallelverschiebung")},
                                      {"KE", TR(HKK, "Freigabe Kühlen")},
                                      {"KK", TR(HKK, "Kühlkurve/Steilheit*")},
                                      {"KP", TR(HKK, "Kühlung Parallelverschiebung")}};
const ZT_Logic_Pin_Desc k_hkk_out[] = {{"VL", TR(HKK, "Vorlauf Soll")}};
const ZT_Logic_Param_Desc k_hkk_params[] = {
    {TR(HKK, "Heizkurve Vorlauf Minimum"), "20"}, {TR(HKK, "Heizkurve Vorlauf Maximum"), "40"},
    {TR(HKK, "Heizkurve Raumfühlereinfluss"), "0"}, {TR(HKK, "Kühlkurve Vorlauf Minimum"), "18"},
    {TR(HKK, "Kühlkurve Vorlauf Maximum"), "25"},   {TR(HKK, "Kühlkurve Raumfühlereinfluss"), "0"}};
const Row k_hkk_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 0, 0, 100, 1.0, " %"),
                          zt_row_number(3, 1), zt_row_number(4, 1), zt_row_number(5, 0, 0, 100, 1.0, " %"),
                          GEN_ROW(HKK)};
const ZT_Logic_Gen_Var k_hkk_vars[] = {zt_gen_var(0, TR(HKK, "Freigabe"), 1, k_no_pin, -1),
                                       zt_gen_var(1, TR(HKK, "Raumsollwert*"), 17, k_in, 1),
                                       zt_gen_var(2, TR(HKK, "Raumtemperatur"), 17, k_in, 2),
                                       zt_gen_var(3, TR(HKK, "Außentemperatur*"), 17, k_in, 3),
                                       zt_gen_var(4, TR(HKK, "Heizkurve/Steilheit*"), 17, k_in, 4),
                                       zt_gen_var(5, TR(HKK, "Heizkurve Parallelverschiebung"), 17, k_in, 5),
                                       ENABLE_COOL(HKK, "Freigabe Kühlen", 6),
                                       zt_gen_var(6, TR(HKK, "Kühlkurve/Steilheit*"), 17, k_in, 7),
                                       zt_gen_var(7, TR(HKK, "Kühlung Parallelverschiebung"), 17, k_in, 8),
                                       zt_gen_var(8, TR(HKK, "Vorlauf Soll"), 17, k_out, 0)};

// 1111 Heizkreis: the outputs' addresses made but not linked.
#define KR "CZT_Logic_Control_Heizung_Heizkreis"
const ZT_Logic_Pin_Desc k_kr_in[] = {{"BA", TR(KR, "Betriebsart")},
                                     {"SK", TR(KR, "Soll Komfort*")},
                                     {"SS", TR(KR, "Soll Standby")},
                                     {"SN", TR(KR, "Soll Nacht")},
                                     {"SF", TR(KR, "Soll Frost")},
                                     {"VT", TR(KR, "Vorlauftemperatur*")},
                                     {"AT", TR(KR, "Außentemperatur*")},
                                     {"RT", TR(KR, "Raumtemperatur")},
                                     {"FH", TR(KR, "Freigabe heizen")},
                                     {"FK", TR(KR, "Freigabe kühlen")},
                                     {"FP", TR(KR, "Freigabe Pumpe")},
                                     {"HK", TR(KR, "Heizbetrieb Heizkurve +/-")},
                                     {"HP", TR(KR, "Heizbetrieb Parallelverschiebung +/-")},
                                     {"KK", TR(KR, "Kühlbetrieb Kühlkurve +/-")},
                                     {"KP", TR(KR, "Kühlbetrieb Parallelverschiebung +/-")}};
const ZT_Logic_Pin_Desc k_kr_out[] = {{"AU", TR(KR, "Auf")},
                                      {"ZU", TR(KR, "Zu")},
                                      {"PR", TR(KR, "Prozentwert")},
                                      {"PU", TR(KR, "Pumpe")},
                                      {"IV", TR(KR, "Info VL Sollwert")},
                                      {"TM", TR(KR, "Info Timer PWM")},
                                      {"IS", TR(KR, "Info Status Bitcodiert")}};
const ZT_Logic_Param_Desc k_kr_params[] = {{TR(KR, "Verstärkung"), "0.1"},
                                           {TR(KR, "Heizen Vorlauf Minimum"), "0"},
                                           {TR(KR, "Heizen Vorlauf Maximum"), "40"},
                                           {TR(KR, "Kühlen Vorlauf Minimum"), "19"},
                                           {TR(KR, "Kühlen Vorlauf Maximum"), "25"},
                                           {TR(KR, "Raumfühereinfluss"), "0"},
                                           {TR(KR, "Mischer Laufzeit"), "120"},
                                           {TR(KR, "Hysterese"), "2"}};
const Row k_kr_rows[] = {zt_row_number(0, 4),
                         zt_row_number(1, 0),
                         zt_row_number(2, 0),
                         zt_row_number(3, 0),
                         zt_row_number(4, 0),
                         zt_row_number(5, 0, k_lo, k_hi, 1.0, " %"),
                         zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(7, 0, k_lo, k_hi, 1.0, " °"),
                         GEN_ROW(KR)};
const ZT_Logic_Gen_Var k_kr_vars[] = {zt_gen_var(0, TR(KR, "Betriebsart"), 14, k_in, 0),
                                      zt_gen_var(1, TR(KR, "Soll Komfort*"), 9, k_in, 1),
                                      zt_gen_var(2, TR(KR, "Soll Standby"), 9, k_in, 2),
                                      zt_gen_var(3, TR(KR, "Soll Nacht"), 9, k_in, 3),
                                      zt_gen_var(4, TR(KR, "Soll Frost"), 9, k_in, 4),
                                      zt_gen_var(5, TR(KR, "Vorlauftemperatur*"), 9, k_in, 5),
                                      zt_gen_var(6, TR(KR, "Außentemperatur*"), 9, k_in, 6),
                                      zt_gen_var(7, TR(KR, "Raumtemperatur"), 9, k_in, 7),
                                      ENABLE_HEAT(KR, "Freigabe heizen", 8),
                                      ENABLE_COOL(KR, "Freigabe kühlen", 9),
                                      zt_gen_var(10, TR(KR, "Freigabe Pumpe"), 1, k_no_pin, -1),
                                      zt_gen_var(11, TR(KR, "Heizbetrieb Heizkurve +/-"), 9, k_in, 11),
                                      zt_gen_var(12, TR(KR, "Heizbetrieb Parallelverschiebung +/-"), 9, k_in, 12),
                                      zt_gen_var(13, TR(KR, "Kühlbetrieb Kühlkurve +/-"), 9, k_in, 13),
                                      zt_gen_var(14, TR(KR, "Kühlbetrieb Parallelverschiebung +/-"), 9, k_in, 14),
                                      zt_gen_var(15, TR(KR, "Auf"), 1, k_no_pin, -1),
                                      zt_gen_var(16, TR(KR, "Zu"), 1, k_no_pin, -1),
                                      zt_gen_var(17, TR(KR, "Prozentwert"), 6, k_no_pin, -1),
                                      zt_gen_var(18, TR(KR, "Pumpe"), 1, k_no_pin, -1),
                                      zt_gen_var(19, TR(KR, "Info VL Sollwert"), 9, k_no_pin, -1),
                                      zt_gen_var(20, TR(KR, "Info Timer PWM"), 11, k_no_pin, -1),
                                      zt_gen_var(21, TR(KR, "Info Status Bitkodiert"), 11, k_no_pin, -1)};

// 1110 HZ/KÜ Umschaltung: publishes the enables.
#define UM "CZT_Logic_Control_Heizung_HzKu_Umschaltung"
const ZT_Logic_Pin_Desc k_um_in[] = {{"FG", TR(UM, "Freigabe")},
                                     {"AT", TR(UM, "Außentemperatur*")},
                                     {"TD", TR(UM, "Tage Durchschnitt (1-7)*")},
                                     {"GH", TR(UM, "Grenzwert Heizen*")},
                                     {"GK", TR(UM, "Grenzwert Kühlen*")}};
const ZT_Logic_Pin_Desc k_um_out[] = {
    {"FH", TR(UM, "Freigabe heizen")}, {"FK", TR(UM, "Freigabe kühlen")}, {"DS", TR(UM, "Durchschnitt")}};
const ZT_Logic_Param_Desc k_um_params[] = {{TR(UM, "Reserve"), "130"}};
const Row k_um_rows[] = {GEN_ROW(UM)};
const ZT_Logic_Gen_Var k_um_vars[] = {zt_gen_var(0, TR(UM, "Freigabe"), 1, k_no_pin, -1),
                                      zt_gen_var(1, TR(UM, "Außentemperatur*"), 17, k_in, 1),
                                      zt_gen_var(2, TR(UM, "Tage Durchschnitt (1-7)*"), 14, k_in, 2),
                                      zt_gen_var(3, TR(UM, "Grenzwert heizen*"), 17, k_in, 3),
                                      zt_gen_var(4, TR(UM, "Grenzwert kühlen*"), 17, k_in, 4),
                                      zt_gen_fixed(617, 10, 0, TR(UM, "Freigabe heizen"), 1, k_out, 0),
                                      zt_gen_fixed(617, 10, 1, TR(UM, "Freigabe kühlen"), 1, k_out, 1),
                                      zt_gen_var(5, TR(UM, "Durchschnitt"), 17, k_out, 2)};

// 1150 WS System Zentrale: fixed at 611/0/0, every pin linked.
#define WSM "CZT_Logic_Control_Heizung_WS_System_Master"
const ZT_Logic_Pin_Desc k_wsm_in[] = {{"BA", TR(WSM, "Betriebsart")},
                                      {"PE", TR(WSM, "Pool ein")},
                                      {"PA", TR(WSM, "Pool Anz. Speicher")},
                                      {"PT", TR(WSM, "Pool max. Temp.")}};
const ZT_Logic_Pin_Desc k_wsm_out[] = {{"WW", TR(WSM, "Anforderung WW")},
                                       {"HZ", TR(WSM, "Anforderung Heizen")},
                                       {"VL", TR(WSM, "T. Netz VL SOLL")},
                                       {"WA", TR(WSM, "WW-Ladung aktiv AUTO")},
                                       {"WH", TR(WSM, "WW-Ladung aktiv Hand")},
                                       {"VK", TR(WSM, "WW-Komfortladung aktiv")},
                                       {"WN", TR(WSM, "WW-E_Nachheizung aktiv")},
                                       {"EK", TR(WSM, "WW-E_Komfort aktiv")},
                                       {"ST", TR(WSM, "Schritt")},
                                       {"ST", TR(WSM, "Schritt Timer")}};
const ZT_Logic_Param_Desc k_wsm_params[] = {{TR(WSM, "Laufzeit"), "120"}};
const Row k_wsm_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"), GEN_ROW(WSM)};
const ZT_Logic_Gen_Var k_wsm_vars[] = {zt_gen_var(0, TR(WSM, "Betriebsart"), 14, k_in, 0),
                                       zt_gen_var(1, TR(WSM, "Pool ein"), 1, k_in, 1),
                                       zt_gen_var(2, TR(WSM, "Pool Anz. Speicher"), 14, k_in, 2),
                                       zt_gen_var(3, TR(WSM, "Pool max. Temp."), 17, k_in, 3),
                                       zt_gen_var(4, TR(WSM, "Anforderung WW"), 1, k_out, 0),
                                       zt_gen_var(5, TR(WSM, "Anforderung Heizen"), 1, k_out, 1),
                                       zt_gen_var(6, TR(WSM, "T. Netz VL SOLL"), 1, k_out, 2),
                                       zt_gen_var(7, TR(WSM, "WW-Ladung aktiv AUTO"), 1, k_out, 3),
                                       zt_gen_var(8, TR(WSM, "WW-Ladung aktiv Hand"), 1, k_out, 4),
                                       zt_gen_var(9, TR(WSM, "WW-Komfortladung aktiv"), 1, k_out, 5),
                                       zt_gen_var(10, TR(WSM, "WW-E_Nachheizung aktiv"), 1, k_out, 6),
                                       zt_gen_var(11, TR(WSM, "WW-E_Komfort aktiv"), 1, k_out, 7),
                                       zt_gen_var(12, TR(WSM, "Schritt"), 11, k_out, 8),
                                       zt_gen_var(13, TR(WSM, "Schritt Timer"), 11, k_out, 9)};
const Gen k_wsm_gen = {Gen::k_fixed_groups, 611, "WS SYSTEM MASTER", WSM, false, Gen::k_own_type, NONE, NONE,
                       Gen::k_exist_start, Gen::k_apply_first, PINS(k_wsm_vars), 611, 0, 0};

// 1151 WS System Modul: middle group m from the module address, the
// physical values in 1000/m, the internal ones in 612/m.
#define WSS "CZT_Logic_Control_Heizung_WS_System_Slave"
const ZT_Logic_Pin_Desc k_wss_in[] = {{"F1", TR(WSS, "Speicher Mitte")},
                                      {"F2", TR(WSS, "Speicher Unten")},
                                      {"F3", TR(WSS, "VL Heizung")},
                                      {"F4", TR(WSS, "RL Heizung")},
                                      {"F5", TR(WSS, "Reserve")},
                                      {"F6", TR(WSS, "Reserve")},
                                      {"F7", TR(WSS, "RBG Betriebsart")},
                                      {"F8", TR(WSS, "RBG Temperatur")},
                                      {"I1", TR(WSS, "Dig. Eing. 1")},
                                      {"I2", TR(WSS, "Dig. Eing. 2")},
                                      {"BA", TR(WSS, "APP Betriebsart (1-3)")},
                                      {"SS", TR(WSS, "APP 3: Soll Offs. Sonne")},
                                      {"R1", TR(WSS, "Reserve")},
                                      {"SM", TR(WSS, "APP 1: Soll Mond")},
                                      {"BS", TR(WSS, "Basis Soll Sonne")},
                                      {"AB", TR(WSS, "Absenkbetrieb")},
                                      {"R2", TR(WSS, "Reserve")},
                                      {"R3", TR(WSS, "Reserve")}};
const ZT_Logic_Pin_Desc k_wss_out[] = {{"A1", TR(WSS, "Ventil Laden")},
                                       {"A2", TR(WSS, "Ventil Bypass")},
                                       {"A3", TR(WSS, "Ventil Zone")},
                                       {"A4", TR(WSS, "Reserve")},
                                       {"A5", TR(WSS, "Reserve")},
                                       {"A6", TR(WSS, "Heizstab")},
                                       {"A7", TR(WSS, "Reserve")},
                                       {"A8", TR(WSS, "Reserve")},
                                       {"A9", TR(WSS, "Reserve")},
                                       {"10", TR(WSS, "Anforderung WW")},
                                       {"11", TR(WSS, "RBG Betriebsart (info)")},
                                       {"12", TR(WSS, "RBG Sollwert (info)")},
                                       {"13", TR(WSS, "RBG Istwert (info)")},
                                       {"14", TR(WSS, "Info Schritt")},
                                       {"15", TR(WSS, "Info Freigabe Pool")}};
const ZT_Logic_Param_Desc k_wss_params[] = {{TR(WSS, "Modul Adresse (1-32)"), "0"},
                                            {TR(WSS, "Hysterese Heizbetrieb"), "0.7"},
                                            {TR(WSS, "RBG Offset Betriebsart"), "0"},
                                            {TR(WSS, "RBG Offset Istwert"), "0"},
                                            {TR(WSS, "RBG Grenzwert Hoch (Sonne)"), "144"},
                                            {TR(WSS, "RBG Grenzwert Mittel (Uhr)"), "100"},
                                            {TR(WSS, "RBG Grenzwert Niedrig (Mond)"), "14"},
                                            {TR(WSS, "RBG Skalierung Soll +/-3 Grad"), "0.25641"},
                                            {TR(WSS, "Eingänge Filter"), "120"}};
const Row k_wss_rows[] = {zt_row_number(0, 0, 0, 255),
                          zt_row_number(1),
                          zt_row_number(2),
                          zt_row_number(3),
                          zt_row_number(4),
                          zt_row_number(5),
                          zt_row_number(6),
                          zt_row_number(7, 5),
                          zt_row_number(8, 0, 0, 32000, 1.0, " s"),
                          GEN_ROW(WSS)};
#define IN612(offset, name, eis, direction, pin) zt_gen_var_in(612, offset, TR(WSS, name), eis, direction, pin)
const ZT_Logic_Gen_Var k_wss_vars[] = {zt_gen_var(0, TR(WSS, "Speicher Mitte"), 9, k_in, 0),
                                       zt_gen_var(1, TR(WSS, "Speicher Unten"), 9, k_in, 1),
                                       zt_gen_var(2, TR(WSS, "VL Heizung"), 9, k_in, 2),
                                       zt_gen_var(3, TR(WSS, "RL Heizung"), 9, k_in, 3),
                                       zt_gen_var(4, TR(WSS, "Reserve"), 9, k_in, 4),
                                       zt_gen_var(5, TR(WSS, "Reserve"), 9, k_in, 5),
                                       zt_gen_var(6, TR(WSS, "RBG Betriebsart"), 9, k_in, 6),
                                       zt_gen_var(7, TR(WSS, "RBG Temperatur"), 9, k_in, 7),
                                       zt_gen_var(8, TR(WSS, "Dig. Eing. 1"), 1, k_in, 8),
                                       zt_gen_var(9, TR(WSS, "Dig. Eing. 2"), 1, k_in, 9),
                                       IN612(0, "APP Betriebsart (1-3)", 14, k_in, 10),
                                       IN612(1, "APP 3: Soll Offs. Sonne", 9, k_in, 11),
                                       IN612(2, "Reserve", 9, k_in, 12),
                                       IN612(3, "APP 1: Soll Mond", 9, k_in, 13),
                                       IN612(4, "Basis Soll Sonne", 9, k_in, 14),
                                       IN612(5, "Reserve", 9, k_in, 15),
                                       IN612(6, "Reserve", 9, k_in, 16),
                                       IN612(7, "Reserve", 9, k_in, 17),
                                       zt_gen_var(10, TR(WSS, "Ventil Laden"), 1, k_out, 0),
                                       zt_gen_var(11, TR(WSS, "Ventil Bypass"), 1, k_out, 1),
                                       zt_gen_var(12, TR(WSS, "Ventil Zone"), 1, k_out, 2),
                                       zt_gen_var(13, TR(WSS, "Reserve"), 1, k_out, 3),
                                       zt_gen_var(14, TR(WSS, "Reserve"), 1, k_out, 4),
                                       zt_gen_var(15, TR(WSS, "Heizstab"), 1, k_out, 5),
                                       zt_gen_var(16, TR(WSS, "Reserve"), 1, k_out, 6),
                                       zt_gen_var(17, TR(WSS, "Reserve"), 1, k_out, 7),
                                       zt_gen_var(18, TR(WSS, "Reserve"), 1, k_out, 8),
                                       IN612(8, "Anforderung WW", 1, k_out, 9),
                                       IN612(9, "RBG Betriebsart (info)", 9, k_out, 10),
                                       IN612(10, "RBG Sollwert (info)", 9, k_out, 11),
                                       IN612(11, "RBG Istwert (info)", 9, k_out, 12),
                                       IN612(12, "Info Schritt", 11, k_out, 13),
                                       IN612(13, "Info Freigabe Pool", 1, k_out, 14),
                                       IN612(14, "Info Kommunikationsfehler", 1, k_no_pin, -1)};
const ZT_Logic_Gen_Group k_wss_groups[] = {{612, -1, nullptr, "WS SYSTEM IO MODUL INTERN"}};
// Asks when 1000/m/0 or 612/m/0 exists.
constexpr Gen also_asking_612(Gen g)
{
    g.exist_also_hg = 612;
    return g;
}
const Gen k_wss_gen =
    also_asking_612({Gen::k_fixed_groups, 1000, "WS SYSTEM IO MODUL", WSS, false, Gen::k_own_type, NONE,
                     PINS(k_wss_groups), Gen::k_exist_start, Gen::k_apply_first, PINS(k_wss_vars), 1000, 0, 0, 0});

// 1106 Mischer einfach, 1112 Mischer RL begrenzt: the page is not applied.
#define ME "CZT_Logic_Control_Heizung_Mischer_Einfach"
#define MRL "CZT_Logic_Control_Heizung_Mischer_RL"
#define MIXER_OUTPUTS(c)                                                                                          \
    {"AU", TR(c, "Auf")}, {"ZU", TR(c, "Zu")}, {"PR", TR(c, "Prozent")}, {"PU", TR(c, "Pumpe")},                  \
        {"ST", TR(c, "Info Status")}, {"IY", TR(c, "Info Y")}, {"IP", TR(c, "Info PWM")}
#define MIXER_ROWS(c)                                                                                             \
    zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"), zt_row_number(1, 3), zt_row_number(4, 0, k_lo, k_hi, 1.0, " s"),  \
        zt_row_number(5, 0, k_lo, k_hi, 1.0, " s"), zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),                    \
        zt_row_number(7, 1, k_lo, k_hi, 1.0, " °"), GEN_ROW(c)
const ZT_Logic_Pin_Desc k_me_in[] = {{"FG", TR(ME, "Freigabe")},
                                     {"SW", TR(ME, "Sollwert*")},
                                     {"IW", TR(ME, "Istwert*")},
                                     {"KE", TR(ME, "Kühlen ein")}};
const ZT_Logic_Pin_Desc k_me_out[] = {MIXER_OUTPUTS(ME)};
// Entries 2 and 3 declared without caption, not shown.
const ZT_Logic_Param_Desc k_me_params[] = {{TR(ME, "Laufzeit Mischer"), "120"},
                                           {TR(ME, "Verstärkung P"), "3.0"},
                                           {"", "0.0"},
                                           {"", "10"},
                                           {TR(ME, "Zeit PWM"), "60"},
                                           {TR(ME, "Min. Pause PWM"), "20"},
                                           {TR(ME, "Max. Puls PWM"), "10"},
                                           {TR(ME, "Hysterese"), "1"}};
const Row k_me_rows[] = {MIXER_ROWS(ME)};
const ZT_Logic_Gen_Var k_me_vars[] = {zt_gen_var(0, TR(ME, "Freigabe"), 1, k_in, 0),
                                      zt_gen_var(1, TR(ME, "Sollwert*"), 17, k_in, 1),
                                      zt_gen_var(2, TR(ME, "Istwert*"), 17, k_in, 2),
                                      zt_gen_var(3, TR(ME, "Kühlen ein"), 1, k_in, 3),
                                      zt_gen_var(4, TR(ME, "Info Status"), 11, k_out, 4),
                                      zt_gen_var(5, TR(ME, "Info Y"), 14, k_out, 5),
                                      zt_gen_var(6, TR(ME, "Info PWM"), 11, k_out, 6)};
const ZT_Logic_Pin_Desc k_mrl_in[] = {{"FG", TR(MRL, "Freigabe")},
                                      {"SW", TR(MRL, "Sollwert*")},
                                      {"IV", TR(MRL, "Istwert VL*")},
                                      {"IR", TR(MRL, "Istwert RL*")},
                                      {"RB", TR(MRL, "RL Begrenzung*")}};
const ZT_Logic_Pin_Desc k_mrl_out[] = {MIXER_OUTPUTS(MRL)};
// Parameter 4 is declared after 1: a new block's entries 2 and 3 grow
// with its caption and default.
const ZT_Logic_Param_Desc k_mrl_params[] = {{TR(MRL, "Laufzeit Mischer"), "120"},
                                            {TR(MRL, "Verstärkung P"), "1.7"},
                                            {nullptr, nullptr},
                                            {nullptr, nullptr},
                                            {TR(MRL, "Zeit PWM"), "60"},
                                            {TR(MRL, "Min. Pause PWM"), "20"},
                                            {TR(MRL, "Max. Puls PWM"), "10"},
                                            {TR(MRL, "Hysterese"), "2"}};
const Row k_mrl_rows[] = {MIXER_ROWS(MRL)};
const ZT_Logic_Gen_Var k_mrl_vars[] = {zt_gen_var(0, TR(MRL, "Freigabe"), 1, k_in, 0),
                                       zt_gen_var(1, TR(MRL, "Sollwert*"), 17, k_in, 1),
                                       zt_gen_var(2, TR(MRL, "Istwert VL*"), 17, k_in, 2),
                                       zt_gen_var(3, TR(MRL, "Istwert RL*"), 17, k_in, 3),
                                       zt_gen_var(4, TR(MRL, "Begrenzung RL*"), 17, k_in, 4),
                                       zt_gen_var(5, TR(MRL, "Info Status"), 11, k_no_pin, -1),
                                       zt_gen_var(6, TR(MRL, "Info Y"), 14, k_no_pin, -1),
                                       zt_gen_var(7, TR(MRL, "Info PWM"), 11, k_no_pin, -1)};

// 1108 Mischer manuell: no generator.
#define MM "CZT_Logic_Control_Heizung_Mischer_Manuell"
const ZT_Logic_Pin_Desc k_mm_in[] = {{"FG", TR(MM, "Freigabe")}, {"SW", TR(MM, "Sollwert in %*")}};
const ZT_Logic_Pin_Desc k_mm_out[] = {{"AU", TR(MM, "MK Auf")}, {"ZU", TR(MM, "MK Zu")}};
const ZT_Logic_Param_Desc k_mm_params[] = {{TR(MM, "Laufzeit Mischer"), "120"}};
const Row k_mm_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, " s")};

// 1114 Mischer Rollo Akt.: stores the enables' middle group, no address in it.
#define MRA "CZT_Logic_Control_Heizung_Mischer_Rollo_Akt"
const ZT_Logic_Pin_Desc k_mra_in[] = {{"AU", TR(MRA, "Auf*")}, {"ZU", TR(MRA, "Zu*")}};
const ZT_Logic_Pin_Desc k_mra_out[] = {{"LZ", TR(MRA, "Langzeit")}, {"KZ", TR(MRA, "Kurzzeit")}};
const Row k_mra_rows[] = {GEN_ROW(MRA)};
const ZT_Logic_Gen_Var k_mra_vars[] = {zt_gen_var(0, TR(MRA, "Langzeit"), 1, k_out, 0),
                                       zt_gen_var(1, TR(MRA, "Kurzzeit"), 1, k_out, 1)};

// 1103 Raumregler: P and I only for PI control (the choice at index 0);
// the valves' EIS type follows the control type.
#define RR "CZT_Logic_Control_Heizung_Raumregler"
const ZT_Logic_Pin_Desc k_rr_in[] = {{"BA", TR(RR, "Betriebsart")},
                                     {"SK", TR(RR, "Soll Komfort*")},
                                     {"SS", TR(RR, "Soll Standby")},
                                     {"SN", TR(RR, "Soll Nacht")},
                                     {"SF", TR(RR, "Soll Frost")},
                                     {"BH", TR(RR, "Basissollwert Heizen")},
                                     {"BK", TR(RR, "Basissollwert Kühlen")},
                                     {"FH", TR(RR, "Freigabe Heizen")},
                                     {"FK", TR(RR, "Freigabe Kühlen")},
                                     {"AW", TR(RR, "Anwesend BWM (1=Anwesend)")},
                                     {"FK", TR(RR, "Fensterkontakt (1=Offen)")},
                                     {"RT", TR(RR, "Raumtemperatur*")}};
const ZT_Logic_Pin_Desc k_rr_out[] = {{"VH", TR(RR, "Ventil Heizen")},
                                      {"VK", TR(RR, "Ventil Kuehlen")},
                                      {"HK", TR(RR, "Ventil Heizen+Kuehlen")},
                                      {"IS", TR(RR, "Info Soll RM")},
                                      {"IY", TR(RR, "Info Y")},
                                      {"IH", TR(RR, "Info Umsch. Heizen")},
                                      {"IK", TR(RR, "Info Umsch. Kühlen")},
                                      {"IS", TR(RR, "Info Status")}};
const ZT_Logic_Param_Desc k_rr_params[] = {{TR(RR, "Reglertyp"), "0"},
                                           {TR(RR, "Regelzeit"), "30"},
                                           {TR(RR, "P: Verstärkung"), "80"},
                                           {TR(RR, "I: Nachstellzeit"), "1"},
                                           {TR(RR, "Fensterkontakt Invertieren (1=geschlossen)"), "0"},
                                           {TR(RR, "Fensterkontakt Verzögerung"), "900"},
                                           {TR(RR, "Hysterese Zweipunkt"), "1"}};
const ZT_Logic_Row_Condition k_rr_pi[] = {{0, "0"}};
const Row k_rr_rows[] = {zt_row_choice(0, TR(RR, "Stetig (0-100%) PI|Zweipunkt"), true),
                         zt_row_number(1, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_enabled_when(zt_row_number(2, 4), k_rr_pi, 1),
                         zt_row_enabled_when(zt_row_number(3, 4, k_lo, k_hi, 1.0, " s"), k_rr_pi, 1),
                         zt_row_check(4),
                         zt_row_number(5, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(6, 1, k_lo, k_hi, 1.0, " °"),
                         GEN_ROW(RR)};
#define VALVE(offset, name, pin) zt_gen_var_eis_param(offset, TR(RR, name), 0, 6, 1, k_out, pin)
const ZT_Logic_Gen_Var k_rr_vars[] = {zt_gen_var(0, TR(RR, "Betriebsart"), 14, k_in, 0),
                                      zt_gen_var(1, TR(RR, "Soll Komfort*"), 9, k_in, 1),
                                      zt_gen_var(2, TR(RR, "Soll Standby"), 9, k_in, 2),
                                      zt_gen_var(3, TR(RR, "Soll Nacht"), 9, k_in, 3),
                                      zt_gen_var(4, TR(RR, "Soll Frost"), 9, k_in, 4),
                                      zt_gen_var(5, TR(RR, "Basissollwert Heizen"), 9, k_in, 5),
                                      zt_gen_var(6, TR(RR, "Basissollwert Kühlen"), 9, k_in, 6),
                                      ENABLE_HEAT(RR, "Freigabe Heizen", 7),
                                      ENABLE_COOL(RR, "Freigabe Kühlen", 8),
                                      zt_gen_var(7, TR(RR, "Anwesend BWM (1=Anwesend)"), 1, k_no_pin, -1),
                                      zt_gen_var(8, TR(RR, "Fensterkontakt (1=Offen)"), 1, k_no_pin, -1),
                                      zt_gen_var(9, TR(RR, "Raumtemperatur*"), 5, k_in, 11),
                                      VALVE(10, "Ventil Heizen", 0),
                                      VALVE(11, "Ventil Kuehlen", 1),
                                      VALVE(12, "Ventil Heizen+Kuehlen", 2),
                                      zt_gen_var(13, TR(RR, "Info Soll RM"), 9, k_out, 3),
                                      zt_gen_var(14, TR(RR, "Info Y"), 9, k_no_pin, -1),
                                      zt_gen_var(15, TR(RR, "Info Umsch. Heizen"), 9, k_no_pin, -1),
                                      zt_gen_var(16, TR(RR, "Info Umsch. Kühlen"), 9, k_no_pin, -1),
                                      zt_gen_var(17, TR(RR, "Info Status"), 11, k_no_pin, -1)};

// 1109 Raumbediengerät: no generator.
#define RBG "CZT_Logic_Control_Heizung_Raumbediengeraet"
const ZT_Logic_Pin_Desc k_rbg_in[] = {{"RT", TR(RBG, "Sensorkreis")}, {"BA", TR(RBG, "Betriebsart+Poti")}};
const ZT_Logic_Pin_Desc k_rbg_out[] = {
    {"BA", TR(RBG, "Betriebsart 0/1/2")}, {"SW", TR(RBG, "Sollwert")}, {"IW", TR(RBG, "Istwert")}};
const ZT_Logic_Param_Desc k_rbg_params[] = {{TR(RBG, "Grenzwert Hoch (Sonne)"), "130"},
                                            {TR(RBG, "Grenzwert Mittel (Uhr)"), "86"},
                                            {TR(RBG, "Grenzwert Niedrig (Mond)"), "0"},
                                            {TR(RBG, "Offset Istwert"), "0"}};
const Row k_rbg_rows[] = {zt_row_number(0, 2), zt_row_number(1, 2), zt_row_number(2, 2), zt_row_number(3, 3)};

struct Heizung_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator; // kind k_none: the block has none
};

const Gen k_no_gen = {Gen::k_none, 0, nullptr, nullptr, false, Gen::k_own_type, NONE, NONE,
                      Gen::k_exist_nothing, Gen::k_apply_never, NONE, 0, 0, 0};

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

const Heizung_Row *heizung_row(int type_id)
{
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows)
        if (row.type_id == type_id)
            return &row;
    return nullptr;
}

} // namespace heizung_rows

using heizung_rows::Heizung_Row;
using heizung_rows::heizung_row;

const ZT_Logic_Block_Desc *heizung_logic_block_desc(int type_id)
{
    const Heizung_Row *row = heizung_row(type_id);
    return row ? &row->desc : nullptr;
}

const ZT_Logic_Gen_Desc *heizung_logic_generator(int type_id)
{
    const Heizung_Row *row = heizung_row(type_id);
    return row && row->generator.kind != ZT_Logic_Gen_Desc::k_none ? &row->generator : nullptr;
}

QList<int> heizung_logic_block_types()
{
    QList<int> out;
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows)
        out.append(row.type_id);
    return out;
}

void register_heizung_logic_blocks()
{
    QVector<ZT_Logic_Gen_Block_Row> rows;
    for (const Heizung_Row &row : heizung_rows::k_heizung_rows) {
        if (row.generator.kind == ZT_Logic_Gen_Desc::k_none)
            register_logic_block_desc(row.type_id, &row.desc);
        else
            rows.append({row.type_id, row.context, &row.desc, &row.generator});
    }
    register_generating_blocks(rows.constData(), rows.size());
}

#undef TR
#undef N
#undef PINS
#undef NONE
#undef GEN_ROW
#undef ENABLE_HEAT
#undef ENABLE_COOL
#undef HK
#undef HKK
#undef KR
#undef UM
#undef WSM
#undef WSS
#undef IN612
#undef ME
#undef MRL
#undef MIXER_OUTPUTS
#undef MIXER_ROWS
#undef MM
#undef MRA
#undef RR
#undef VALVE
#undef RBG

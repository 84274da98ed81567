#include "logic/building/zt_logic_blocks_energy.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {
// Named apart: the folder builds as one unit.
namespace energy_rows {

#define TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
#define NONE nullptr, 0
#define GEN_ROW(context) zt_row_buttons(k_generate, TR(context, "Adressen generieren"), TR(context, "Start"))
#define SURPLUS_CHOICE(context, param) \
    zt_row_choice(param, "Überschuss ist plus|Überschuss ist minus", true)

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
using Control = CZT_Logic_Control;
constexpr int k_in = 0;
constexpr int k_out = 1;
constexpr int k_no_pin = -1;
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;
constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;

// A generator of its own memory (the context), counting its own type.
constexpr Gen energy_gen(int main_group, const char *main_name, const char *context, int apply,
                         const ZT_Logic_Gen_Var *vars, int var_count)
{
    return Gen{Gen::k_start_address, main_group, main_name, context, false, Gen::k_own_type, nullptr, 0, nullptr,
               0, Gen::k_exist_start, apply, vars, var_count, 0, 0, 0};
}
#define PV_GEN(context, vars) energy_gen(609, "Energie", context, Gen::k_apply_first, PINS(vars))

// 1300 PV Heizstab
#define HST "CZT_Logic_Energie_PV_Heizstab"
const ZT_Logic_Pin_Desc k_hst_in[] = {{"BA", TR(HST, "Betriebsart(0=AUTO,1=E,2=A)*")},
                                      {"LM", TR(HST, "Ladung manuell")},
                                      {"PV", TR(HST, "PV Überschuss*")},
                                      {"BS", TR(HST, "Boiler Sollwert*")},
                                      {"BI", TR(HST, "Boiler Istwert*")}};
const ZT_Logic_Pin_Desc k_hst_out[] = {{"SW", TR(HST, "Steller 0-100%")}, {"LM", TR(HST, "1x Ladung (info)")}};
const ZT_Logic_Param_Desc k_hst_params[] = {{TR(HST, "Hysterese"), "2"},
                                            {TR(HST, "Vertärkung P"), "0.0010"},
                                            {TR(HST, "Restenergie"), "50"},
                                            {TR(HST, "Typ Überschuss"), "0"}};
const Row k_hst_rows[] = {zt_row_number(0, 1), zt_row_number(1, 4), zt_row_number(2, 0), SURPLUS_CHOICE(HST, 3),
                          GEN_ROW(HST)};
const ZT_Logic_Gen_Var k_hst_vars[] = {zt_gen_var(0, TR(HST, "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
                                       zt_gen_var(1, TR(HST, "Ladung manuell"), 1, k_in, 1),
                                       zt_gen_var(2, TR(HST, "PV Überschuss*"), 17, k_in, 2),
                                       zt_gen_var(3, TR(HST, "Boiler Sollwert*"), 17, k_in, 3),
                                       zt_gen_var(4, TR(HST, "Boiler Istwert*"), 17, k_in, 4),
                                       zt_gen_var(5, TR(HST, "Steller 0-100%"), 6, k_out, 0),
                                       zt_gen_var(6, TR(HST, "1x Ladung (info)"), 1, k_out, 1)};

// 1309 PV Laufzeit: parameter 2's row above parameter 1's.
#define LZ "CZT_Logic_Energie_PV_Laufzeit"
const ZT_Logic_Pin_Desc k_lz_in[] = {{"BA", TR(LZ, "Betriebsart(0=AUTO,1=E,2=A)*")},
                                     {"FG", TR(LZ, "Freigabe")},
                                     {"PV", TR(LZ, "PV Überschuss*")},
                                     {"LS", TR(LZ, "Laufzeit Sollwert")},
                                     {"SL", TR(LZ, "Start Laufzeit man.")},
                                     {"OR", TR(LZ, "Start man. (ODER)")},
                                     {"RS", TR(LZ, "Reset Zeit")}};
const ZT_Logic_Pin_Desc k_lz_out[] = {
    {"FV", TR(LZ, "Freigabe Verbraucher")}, {"LA", TR(LZ, "Laufzeit aktuell")}, {"LR", TR(LZ, "Laufzeit Rest")}};
const ZT_Logic_Param_Desc k_lz_params[] = {{TR(LZ, "Typ Überschuss"), "0"},
                                           {TR(LZ, "Restenergie"), "500"},
                                           {TR(LZ, "Leistung Verbraucher"), "1000"},
                                           {TR(LZ, "Zeit Zuschaltung"), "120"},
                                           {TR(LZ, "Zeit Faktor"), "0"}};
const Row k_lz_rows[] = {SURPLUS_CHOICE(LZ, 0),
                         zt_row_number(2, 4),
                         zt_row_number(1, 4),
                         zt_row_number(3, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_choice(4, "Sekunden|Minuten|Stunden", true),
                         GEN_ROW(LZ)};
const ZT_Logic_Gen_Var k_lz_vars[] = {zt_gen_var(0, TR(LZ, "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
                                      zt_gen_var(1, TR(LZ, "Freigabe"), 1, k_no_pin, -1),
                                      zt_gen_var(2, TR(LZ, "PV Überschuss*"), 17, k_in, 2),
                                      zt_gen_var(3, TR(LZ, "Laufzeit Sollwert"), 17, k_in, 3),
                                      zt_gen_var(4, TR(LZ, "Start Laufzeit manuell"), 1, k_in, 4),
                                      zt_gen_var(5, TR(LZ, "Start manuell (ODER)"), 1, k_in, 5),
                                      zt_gen_var(6, TR(LZ, "Reset Zeit"), 1, k_in, 6),
                                      zt_gen_var(7, TR(LZ, "Freigabe Verbraucher"), 1, k_out, 0),
                                      zt_gen_var(8, TR(LZ, "Laufzeit aktuell"), 17, k_out, 1),
                                      zt_gen_var(9, TR(LZ, "Laufzeit Rest"), 17, k_out, 2)};

// 1301 PV Lastzuschaltung: the chain's addresses made, not linked.
#define LAST "CZT_Logic_Energie_PV_Last"
const ZT_Logic_Pin_Desc k_last_in[] = {
    {"BA", TR(LAST, "Betriebsart")}, {"VG", TR(LAST, "Freigabe Vorgänger")}, {"PV", TR(LAST, "Überschuss*")}};
const ZT_Logic_Pin_Desc k_last_out[] = {{"FV", TR(LAST, "Freigabe Verbraucher")},
                                        {"FN", TR(LAST, "Freigabe Nachfolger")}};
const ZT_Logic_Param_Desc k_last_params[] = {{TR(LAST, "Zeit Zuschaltung"), "10"},
                                             {TR(LAST, "Leistung Verbraucher"), "1000"},
                                             {TR(LAST, "Restenergie"), "0"},
                                             {TR(LAST, "Typ Überschuss"), "0"}};
const Row k_last_rows[] = {zt_row_number(0, 0), zt_row_number(1, 0), zt_row_number(2, 0), SURPLUS_CHOICE(LAST, 3),
                           GEN_ROW(LAST)};
const ZT_Logic_Gen_Var k_last_vars[] = {zt_gen_var(0, TR(LAST, "Betriebsart"), 14, k_in, 0),
                                        zt_gen_var(1, TR(LAST, "Freigabe Vorgänger"), 1, k_no_pin, -1),
                                        zt_gen_var(2, TR(LAST, "Überschuss*"), 17, k_in, 2),
                                        zt_gen_var(3, TR(LAST, "Freigabe Verbraucher"), 1, k_out, 0),
                                        zt_gen_var(4, TR(LAST, "Freigabe Nachfolger"), 1, k_no_pin, -1)};

// 1304 BWM Einfach
#define BWM "CZT_Logic_Energie_BWM_Einfach"
const ZT_Logic_Pin_Desc k_bwm_in[] = {{"BA", TR(BWM, "Betriebsart(0=AUTO,1=E,2=A)*")},
                                      {"BM", TR(BWM, "Bewegungsmelder")},
                                      {"ZA", TR(BWM, "Zeit Abschaltung")},
                                      {"TA", TR(BWM, "Taster ein/aus")}};
const ZT_Logic_Pin_Desc k_bwm_out[] = {{"FG", TR(BWM, "Freigabe Verbraucher")}, {"DT", TR(BWM, "Restzeit")}};
const ZT_Logic_Param_Desc k_bwm_params[] = {{TR(BWM, "Typ Bewegungsmelder"), "0"},
                                            {TR(BWM, "Verhalten bei Automaktik"), "0"}};
const Row k_bwm_rows[] = {zt_row_choice(0, "BWM 1 = Anwesend|BWM 0 = Anwesend", true),
                          zt_row_choice(1, "Ausgang Einschalten|Ausgang Ausschalten|keine Änderung", true),
                          GEN_ROW(BWM)};
const ZT_Logic_Gen_Var k_bwm_vars[] = {zt_gen_var(0, TR(BWM, "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
                                       zt_gen_var(1, TR(BWM, "Bewegungsmelder"), 1, k_in, 1),
                                       zt_gen_var(2, TR(BWM, "Zeit Abschaltung"), 11, k_in, 2),
                                       zt_gen_var(3, TR(BWM, "Taster ein/aus"), 1, k_in, 3),
                                       zt_gen_var(4, TR(BWM, "Freigabe Verbraucher"), 1, k_out, 0),
                                       zt_gen_var(5, TR(BWM, "Restzeit"), 17, k_out, 1)};

// 1305 Druckventil Zuschaltung
#define DV "CZT_Logic_Energie_Druckventil"
const ZT_Logic_Pin_Desc k_dv_in[] = {{"BA", TR(DV, "Betriebsart(0=AUTO,1=E,2=A)*")}, {"AZ", TR(DV, "Auf/Zu")}};
const ZT_Logic_Pin_Desc k_dv_out[] = {{"VT", TR(DV, "Ventil auf/zu")},
                                      {"FG", TR(DV, "Freigabe/Takt")},
                                      {"TM", TR(DV, "Restzeit Takt")},
                                      {"TM", TR(DV, "Restzeit Laufzeit")}};
const ZT_Logic_Param_Desc k_dv_params[] = {{TR(DV, "Taktzeit auf ein"), "10"},
                                           {TR(DV, "Taktzeit auf aus"), "120"},
                                           {TR(DV, "Taktzeit zu ein"), "10"},
                                           {TR(DV, "Taktzeit zu aus"), "120"},
                                           {TR(DV, "Laufzeit gesamt"), "500"}};
const Row k_dv_rows[] = {zt_row_number(0, 0), zt_row_number(1, 0), zt_row_number(2, 0),
                         zt_row_number(3, 0), zt_row_number(4, 0), GEN_ROW(DV)};
const ZT_Logic_Gen_Var k_dv_vars[] = {zt_gen_var(0, TR(DV, "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
                                      zt_gen_var(1, TR(DV, "Auf/Zu"), 1, k_in, 1),
                                      zt_gen_var(2, TR(DV, "Ventil auf/zu"), 1, k_out, 0),
                                      zt_gen_var(3, TR(DV, "Freigabe/Takt"), 1, k_out, 1),
                                      zt_gen_var(4, TR(DV, "Restzeit Takt"), 17, k_out, 2),
                                      zt_gen_var(5, TR(DV, "Restzeit Laufzeit"), 17, k_out, 3)};

// 1306 Licht/Helligkeit
#define AL "CZT_Logic_Energie_Aussenlicht"
const ZT_Logic_Pin_Desc k_al_in[] = {{"BA", TR(AL, "Betriebsart(0=AUTO,1=E,2=A)*")},
                                     {"HI", TR(AL, "Helligkeit Istwert")},
                                     {"HG", TR(AL, "Helligkeit Grenzwert")},
                                     {"FG", TR(AL, "Freigabe")}};
const ZT_Logic_Pin_Desc k_al_out[] = {{"FG", TR(AL, "Freigabe Verbraucher")}};
const ZT_Logic_Param_Desc k_al_params[] = {{TR(AL, "Helligkeit Hysterese +/-"), "100"}};
const Row k_al_rows[] = {zt_row_number(0), GEN_ROW(AL)};
const ZT_Logic_Gen_Var k_al_vars[] = {zt_gen_var(0, TR(AL, "Betriebsart(0=AUTO,1=E,2=A)*"), 14, k_in, 0),
                                      zt_gen_var(1, TR(AL, "Helligkeit Istwert"), 17, k_in, 1),
                                      zt_gen_var(2, TR(AL, "Helligkeit Grenzwert"), 17, k_in, 2),
                                      zt_gen_var(3, TR(AL, "Freigabe"), 1, k_in, 3),
                                      zt_gen_var(4, TR(AL, "Freigabe Verbraucher"), 1, k_out, 0)};

// 1307 Beschattung einfach: no page applied; the sun's position from the
// weather station's addresses, linked as they stand when they exist.
#define BE "CZT_Logic_Energie_Beschattung_Einfach"
const ZT_Logic_Pin_Desc k_be_in[] = {{"FG", TR(BE, "Freigabe")},
                                     {"ST", TR(BE, "Stufe")},
                                     {"WI", TR(BE, "Windgeschwindigkeit")},
                                     {"AZ", TR(BE, "Azimut")},
                                     {"EL", TR(BE, "Elevation")},
                                     {"AE", TR(BE, "Grenzwert Azimut ein")},
                                     {"EE", TR(BE, "Grenzwert Elevation ein")},
                                     {"AA", TR(BE, "Grenzwert Azimut aus")},
                                     {"EA", TR(BE, "Grenzwert Elevation aus")},
                                     {"K1", TR(BE, "Korrektur S1")},
                                     {"K2", TR(BE, "Korrektur S2")},
                                     {"K3", TR(BE, "Korrektur S3")},
                                     {"HE", TR(BE, "Pos Höhe Beschattung ein")},
                                     {"HA", TR(BE, "Pos Höhe Beschattung aus")},
                                     {"LA", TR(BE, "Pos Lamelle Beschattung aus")}};
const ZT_Logic_Pin_Desc k_be_out[] = {{"SH", TR(BE, "Soll Beschattung Höhe")},
                                      {"SL", TR(BE, "Soll Beschattung Lamelle")},
                                      {"WS", TR(BE, "Windsicherheit aktiv (info)")},
                                      {"AU", TR(BE, "Automatik aktiv (info)")},
                                      {"OA", TR(BE, "Pos. Azimut Ok (info)")},
                                      {"OE", TR(BE, "Pos. Elevation Ok (info)")}};
const ZT_Logic_Param_Desc k_be_params[] = {{TR(BE, "Typ"), "0"},
                                           {TR(BE, "Lamelle Breite"), "70"},
                                           {TR(BE, "Lamelle Abstand"), "60"},
                                           {TR(BE, "Reserve"), "0"},
                                           {TR(BE, "Windsicherheit Grenzwert"), "50"},
                                           {TR(BE, "Windsicherheit Hysterese -"), "10"},
                                           {TR(BE, "Windsicherheit Zeit Rückstellung"), "900"},
                                           {TR(BE, "Zeit Nachstellung"), "1800"},
                                           {TR(BE, "Aktion bei Beschattung aus"), "0"}};
const Row k_be_rows[] = {zt_row_choice(0, "Jalousie/Raffstore|Rollo", true),
                         zt_row_number(4),
                         zt_row_number(5),
                         zt_row_number(6, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(7, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_choice(8, "Keine Aktion|Position anfahren", true),
                         GEN_ROW(BE)};
const ZT_Logic_Gen_Var k_be_vars[] = {zt_gen_var(0, TR(BE, "Freigabe"), 1, k_in, 0),
                                      zt_gen_var(1, TR(BE, "Stufe"), 14, k_in, 1),
                                      zt_gen_var(2, TR(BE, "Windgeschwindigkeit"), 17, k_in, 2),
                                      zt_gen_fixed(1400, 0, 19, TR(BE, "Azimut"), 17, k_in, 3),
                                      zt_gen_fixed(1400, 0, 20, TR(BE, "Elevation"), 17, k_in, 4),
                                      zt_gen_var(3, TR(BE, "Grenzwert Azimut ein"), 17, k_in, 5),
                                      zt_gen_var(4, TR(BE, "Grenzwert Elevation ein"), 17, k_in, 6),
                                      zt_gen_var(5, TR(BE, "Grenzwert Azimut aus"), 17, k_in, 7),
                                      zt_gen_var(6, TR(BE, "Grenzwert Elevation aus"), 17, k_in, 8),
                                      zt_gen_var(7, TR(BE, "Korrektur S1"), 17, k_in, 9),
                                      zt_gen_var(8, TR(BE, "Korrektur S2"), 17, k_in, 10),
                                      zt_gen_var(9, TR(BE, "Korrektur S3"), 17, k_in, 11),
                                      zt_gen_var(10, TR(BE, "Pos Höhe Beschattung ein"), 6, k_in, 12),
                                      zt_gen_var(11, TR(BE, "Pos Höhe Beschattung aus"), 6, k_in, 13),
                                      zt_gen_var(12, TR(BE, "Pos Lamelle Beschattung aus"), 6, k_in, 14),
                                      zt_gen_var(13, TR(BE, "Soll Beschattung Höhe"), 6, k_out, 0),
                                      zt_gen_var(14, TR(BE, "Soll Beschattung Lamelle"), 6, k_out, 1),
                                      zt_gen_var(15, TR(BE, "Windsicherheit aktiv (info)"), 1, k_out, 2),
                                      zt_gen_var(16, TR(BE, "Automatik aktiv (info)"), 1, k_out, 3),
                                      zt_gen_var(17, TR(BE, "Pos. Azimut Ok (info)"), 1, k_out, 4),
                                      zt_gen_var(18, TR(BE, "Pos. Elevation Ok (info)"), 1, k_out, 5)};

// 1308 Konstantlicht: an offset input and a value output per group, after
// the fixed pins; a count that reads 0 becomes "1".
#define KL "CZT_Logic_Energie_Konstantlicht"
const ZT_Logic_Pin_Desc k_kl_in[] = {{"FG", TR(KL, "Freigabe")},
                                     {"BA", TR(KL, "Betriebsart*")},
                                     {"HI", TR(KL, "Helligkeit Istwert*")},
                                     {"S1", TR(KL, "Helligkeit Sollwert BA 1")},
                                     {"S2", TR(KL, "Helligkeit Sollwert BA 2")},
                                     {"S3", TR(KL, "Helligkeit Sollwert BA 3")},
                                     {"S4", TR(KL, "Helligkeit Sollwert BA 4")},
                                     {"MT", TR(KL, "Manuell Taster")},
                                     {"MS", TR(KL, "Manuell Sollwert")},
                                     {"MZ", TR(KL, "Manuell Zeit")}};
const ZT_Logic_Pin_Desc k_kl_out[] = {{"MA", TR(KL, "Manuell aktiv")}, {"MR", TR(KL, "Manuell Restzeit")}};
const ZT_Logic_Param_Desc k_kl_params[] = {{TR(KL, "Anzahl Gruppen"), "1"},
                                           {TR(KL, "Verstärkung Faktor P"), "0.01"},
                                           {TR(KL, "Verstärkung Zeit I"), "10"},
                                           {TR(KL, "Hysterese +/-"), "1"},
                                           {TR(KL, "Manuell Taster Typ"), "0"}};
const Row k_kl_rows[] = {zt_row_number(0, 0, 1, 32),
                         zt_row_number(1, 3),
                         zt_row_number(2, 0, k_lo, k_hi, 1.0, " s"),
                         zt_row_number(3),
                         zt_row_choice(4, "Flanke 0/1|Telegramm 1|Telegramm 0|Telegramm alle", true),
                         GEN_ROW(KL)};
constexpr ZT_Logic_Count_Rule k_groups = {0, Control::k_count_leading, 1, 0, true, nullptr, 0};
const ZT_Logic_Pin_Rule k_kl_rules[] = {
    {k_in, 10, k_groups, Control::k_label_prefix_to_9, "O", 1, TR(KL, "Offset Ausgang"), true, 1},
    {k_out, 2, k_groups, Control::k_label_prefix_to_9, "W", 1, TR(KL, "Wert Ausgang"), true, 1}};
#define START(var, value) zt_gen_start_value(var, value)
const ZT_Logic_Gen_Var k_kl_vars[] = {START(zt_gen_var(0, TR(KL, "Freigabe"), 1, k_in, 0), 1),
                                      START(zt_gen_var(1, TR(KL, "Betriebsart*"), 14, k_in, 1), 1),
                                      zt_gen_var(2, TR(KL, "Helligkeit Istwert*"), 11, k_no_pin, -1),
                                      START(zt_gen_var(3, TR(KL, "Helligkeit Sollwert BA 1"), 11, k_in, 3), 100),
                                      START(zt_gen_var(4, TR(KL, "Helligkeit Sollwert BA 2"), 11, k_in, 4), 100),
                                      START(zt_gen_var(5, TR(KL, "Helligkeit Sollwert BA 3"), 11, k_in, 5), 100),
                                      START(zt_gen_var(6, TR(KL, "Helligkeit Sollwert BA 4"), 11, k_in, 6), 100),
                                      zt_gen_var(7, TR(KL, "Manuell Taster"), 1, k_in, 7),
                                      START(zt_gen_var(8, TR(KL, "Manuell Sollwert"), 6, k_in, 8), 100),
                                      START(zt_gen_var(9, TR(KL, "Manuell Zeit"), 11, k_in, 9), 600),
                                      zt_gen_member(zt_gen_var(10, TR(KL, "Offset"), 11, k_in, 10)),
                                      zt_gen_var(10, TR(KL, "Manuell aktiv"), 1, k_out, 0),
                                      zt_gen_var(11, TR(KL, "Manuell Restzeit"), 11, k_out, 1),
                                      zt_gen_member(zt_gen_var(12, TR(KL, "Wert Ausgang"), 6, k_out, 2))};

Gen group_gen()
{
    Gen gen = energy_gen(609, "Energie", KL, Gen::k_apply_first, PINS(k_kl_vars));
    gen.member_rule = 0;
    gen.member_offset_step = 1;
    gen.member_pin_step = 1;
    return gen;
}

struct Energy_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator;
};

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
    {1308, KL,
     {PINS(k_kl_in), PINS(k_kl_out), PINS(k_kl_params), PINS(k_kl_rows), "zt-logik-energie-licht-konstant.html",
      PINS(k_kl_rules)},
     group_gen()},
};

const Energy_Row *energy_row(int type_id)
{
    for (const Energy_Row &row : k_rows)
        if (row.type_id == type_id)
            return &row;
    return nullptr;
}

} // namespace energy_rows
} // namespace

const ZT_Logic_Block_Desc *energy_block_desc(int type_id)
{
    const energy_rows::Energy_Row *row = energy_rows::energy_row(type_id);
    return row ? &row->desc : nullptr;
}

const ZT_Logic_Gen_Desc *energy_generator(int type_id)
{
    const energy_rows::Energy_Row *row = energy_rows::energy_row(type_id);
    return row ? &row->generator : nullptr;
}

QList<int> energy_block_types()
{
    QList<int> out;
    for (const energy_rows::Energy_Row &row : energy_rows::k_rows)
        out.append(row.type_id);
    return out;
}

void register_energy_logic_blocks()
{
    QVector<ZT_Logic_Gen_Block_Row> rows;
    for (const energy_rows::Energy_Row &row : energy_rows::k_rows)
        rows.append({row.type_id, row.context, &row.desc, &row.generator});
    register_generating_blocks(rows.constData(), rows.size());
}

#undef TR
#undef N
#undef PINS
#undef NONE
#undef GEN_ROW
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

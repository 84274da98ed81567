#include "logic/building/zt_logic_control_hausstatus.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

#define TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
#define HS "CZT_Logic_Control_Hausstatus"

const ZT_Logic_Pin_Desc k_hs_in[] = {
    {"AN", TR(HS, "Anwesendheit")}, {"HE", TR(HS, "Helligkeit")}, {"TP", TR(HS, "Typ (0=Sonne,1=Hell,2=Zeit)")}};
const ZT_Logic_Pin_Desc k_hs_out[] = {{"ST", TR(HS, "Hausstatus Byte")},
                                   {"AN", TR(HS, "Status Anwesend")},
                                   {"AK", TR(HS, "Status Abwesend KZ")},
                                   {"AL", TR(HS, "Status Abwesend LZ")},
                                   {"ZA", TR(HS, "Status Zeit Sonnenaufgang")},
                                   {"ZT", TR(HS, "Status Zeit Tag")},
                                   {"ZU", TR(HS, "Status Zeit Sonnenuntergang")},
                                   {"ZN", TR(HS, "Status Zeit Nacht")}};
// The coordinates' defaults come from the program setting.
const ZT_Logic_Param_Desc k_hs_params[] = {{TR(HS, "Typ"), "0"},
                                        {TR(HS, "Hysterese Helligkeit"), "100"},
                                        {TR(HS, "Längengrad"), ""},
                                        {TR(HS, "Breitengrad"), ""},
                                        {TR(HS, "Zeitzone (1=AUT)"), "1"}};
const ZT_Logic_Dialog_Row_Desc k_hs_rows[] = {
    zt_row_choice(0, "Sonnenauf-/Untergang|Helligkeit|Zeit|Aus Eingang", true),
    zt_row_number(1, 0),
    zt_row_number(2, 6),
    zt_row_number(3, 6),
    zt_row_number(4, 0),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id, TR(HS, "Adressen generieren"), TR(HS, "Start"))};

const ZT_Logic_Block_Desc k_hs_desc = {PINS(k_hs_in), PINS(k_hs_out), PINS(k_hs_params), PINS(k_hs_rows), "zt-logik-hausstatus.html"};

const ZT_Logic_Gen_Var k_hs_vars[] = {
    zt_gen_var(0, TR(HS, "Anwesendheit"), 14, 0, 0),
    zt_gen_var(1, TR(HS, "Helligkeit"), 17, 0, 1),
    zt_gen_var(2, TR(HS, "Typ"), 14, -1, -1),
    zt_gen_fixed(620, 0, 100, TR(HS, "Hausstatus Byte"), 14, 1, 0),
    zt_gen_var(3, TR(HS, "Status Anwesend"), 1, 1, 1),
    zt_gen_var(4, TR(HS, "Status Abwesend KZ"), 1, 1, 2),
    zt_gen_var(5, TR(HS, "Status Abwesend LZ"), 1, 1, 3),
    zt_gen_var(6, TR(HS, "Status Zeit Sonnenaufgang"), 1, 1, 4),
    zt_gen_var(7, TR(HS, "Status Zeit Tag"), 1, 1, 5),
    zt_gen_var(8, TR(HS, "Status Zeit Sonnenuntergang"), 1, 1, 6),
    zt_gen_var(9, TR(HS, "Status Zeit Nacht"), 1, 1, 7),
};

const ZT_Logic_Gen_Desc k_hs_generator =
    house_state_generator(620, "Hausstatus", HS, ZT_Logic_Gen_Desc::k_apply_first, PINS(k_hs_vars));

CZT_Logic_Control *make_hausstatus(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Hausstatus(container, record);
}

// The blocks that follow the house state.
using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
constexpr int k_in = 0;
constexpr int k_out = 1;
constexpr int k_no_pin = -1;
constexpr double k_hs_lo = -4294967295.0;
constexpr double k_hs_hi = 4294967295.0;
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;
// Counts from records: at least 1, at most what fits; the text stays.
constexpr ZT_Logic_Count_Rule k_count_param0 = {0, CZT_Logic_Control::k_count_leading, 1, 0, false, nullptr, 0};

#define GEN_ROW(context) zt_row_buttons(k_generate, TR(context, "Adressen generieren"), TR(context, "Start"))
#define HS_BYTE(context, eis_pin) zt_gen_fixed(620, 0, 100, TR(context, "Hausstatus Byte"), 14, k_in, eis_pin)

// 915 Hausstatus HMLO
#define HMLO "CZT_Logic_Control_Hausstatus_HMLO"
const ZT_Logic_Pin_Desc k_hmlo_in[] = {
    {"HS", TR(HMLO, "Hausstatus Byte")}, {"HK", TR(HMLO, "High KZ")},    {"HL", TR(HMLO, "High LZ")},
    {"HD", TR(HMLO, "High LED")},        {"MK", TR(HMLO, "Middle KZ")},  {"ML", TR(HMLO, "Middle LZ")},
    {"MD", TR(HMLO, "Middle LED")},      {"LK", TR(HMLO, "Low KZ")},     {"LL", TR(HMLO, "Low LZ")},
    {"LD", TR(HMLO, "Low LED")},         {"OK", TR(HMLO, "Off KZ")},     {"OL", TR(HMLO, "Off LZ")},
    {"OD", TR(HMLO, "Off LED")},         {"DI", TR(HMLO, "Gruppe Dimmen +/-")},
    {"SN", TR(HMLO, "Szene laden Byte")}, {"SB", TR(HMLO, "Szene laden Bit")}};
const ZT_Logic_Param_Desc k_hmlo_params[] = {{TR(HMLO, "Anzahl Ausgänge"), "1"}};
const Row k_hmlo_rows[] = {zt_row_number(0, 0), GEN_ROW(HMLO)};
const ZT_Logic_Pin_Rule k_hmlo_rules[] = {
    {k_out, 0, k_count_param0, CZT_Logic_Control::k_label_prefix_to_9, "A", 1, TR(HMLO, "Ausgang"), true, 1}};
const ZT_Logic_Gen_Var k_hmlo_vars[] = {
    HS_BYTE(HMLO, 0),
    zt_gen_var(0, TR(HMLO, "High KZ"), 1, k_in, 1),     zt_gen_var(1, TR(HMLO, "High LZ"), 1, k_in, 2),
    zt_gen_var(2, TR(HMLO, "High LED"), 1, k_in, 3),    zt_gen_var(3, TR(HMLO, "Middle KZ"), 1, k_in, 4),
    zt_gen_var(4, TR(HMLO, "Middle LZ"), 1, k_in, 5),   zt_gen_var(5, TR(HMLO, "Middle LED"), 1, k_in, 6),
    zt_gen_var(6, TR(HMLO, "Low KZ"), 1, k_in, 7),      zt_gen_var(7, TR(HMLO, "Low LZ"), 1, k_in, 8),
    zt_gen_var(8, TR(HMLO, "Low LED"), 1, k_in, 9),     zt_gen_var(9, TR(HMLO, "Off KZ"), 1, k_in, 10),
    zt_gen_var(10, TR(HMLO, "Off LZ"), 1, k_in, 11),    zt_gen_var(11, TR(HMLO, "Off LED"), 1, k_in, 12)};

// 916 Hausstatus BWM
#define BWM "CZT_Logic_Control_Hausstatus_BWM"
const ZT_Logic_Pin_Desc k_bwm_in[] = {{"FG", TR(BWM, "Freigabe")},
                                      {"HS", TR(BWM, "Hausstatus Byte")},
                                      {"BM", TR(BWM, "Bewegungsmelder")},
                                      {"HL", TR(BWM, "Helligkeit")},
                                      {"TA", TR(BWM, "Taster")}};
const ZT_Logic_Pin_Desc k_bwm_out[] = {{"BB", TR(BWM, "Beleuchtung Bit")},
                                       {"BW", TR(BWM, "Beleuchtung Wert")},
                                       {"RZ", TR(BWM, "Restzeit")},
                                       {"FH", TR(BWM, "Info Freigabe Helligkeit")},
                                       {"FU", TR(BWM, "Info Freigabe Uhr")}};
const ZT_Logic_Param_Desc k_bwm_params[] = {{TR(BWM, "Helligkeit"), "0"}};
const Row k_bwm_rows[] = {zt_row_choice(0, TR(BWM, "Immer auswerten|Nur wenn inaktiv"), true), GEN_ROW(BWM)};
const ZT_Logic_Gen_Var k_bwm_vars[] = {zt_gen_var(0, TR(BWM, "Freigabe"), 1, k_in, 0),
                                       HS_BYTE(BWM, 1),
                                       zt_gen_var(1, TR(BWM, "Bewegungsmelder"), 1, k_in, 2),
                                       zt_gen_var(2, TR(BWM, "Helligkeit"), 17, k_in, 3),
                                       zt_gen_var(3, TR(BWM, "Taster"), 1, k_in, 4),
                                       zt_gen_var(4, TR(BWM, "Beleuchtung Bit"), 1, k_out, 0),
                                       zt_gen_var(5, TR(BWM, "Beleuchtung Wert"), 6, k_out, 1),
                                       zt_gen_var(6, TR(BWM, "Restzeit"), 17, k_out, 2),
                                       zt_gen_var(7, TR(BWM, "Info Freigabe Helligkeit"), 1, k_out, 3),
                                       zt_gen_var(8, TR(BWM, "Info Freigabe Uhr"), 1, k_out, 4)};

// 921 Hausstatus Raumregler: the P gain only for PI control; the valves'
// EIS type follows the control type.
#define RR "CZT_Logic_Control_Hausstatus_Raumregler"
const ZT_Logic_Pin_Desc k_rr_in[] = {{"HS", TR(RR, "Hausstatus Byte")},
                                     {"SK", TR(RR, "Soll Komfort*")},
                                     {"HK", TR(RR, "Heizen/Kühlen(1=Heizen)")},
                                     {"FK", TR(RR, "Fensterkontakt (1=Offen)")},
                                     {"RT", TR(RR, "Raumtemperatur*")}};
const ZT_Logic_Pin_Desc k_rr_out[] = {{"VH", TR(RR, "Ventil Heizen")},
                                      {"VK", TR(RR, "Ventil Kühlen")},
                                      {"HK", TR(RR, "Ventil Heizen+Kühlen")},
                                      {"EB", TR(RR, "Extern Regler Betriebsart")},
                                      {"IR", TR(RR, "Extern Regler Sollwert")},
                                      {"IS", TR(RR, "Info Status")}};
const ZT_Logic_Param_Desc k_rr_params[] = {{TR(RR, "Typ Logik"), "0"},
                                           {TR(RR, "Typ Regelung"), "0"},
                                           {TR(RR, "Regelzeit"), "60"},
                                           {TR(RR, "P: Verstärkung"), "0.2"},
                                           {TR(RR, "Hysterese"), "0.5"},
                                           {TR(RR, "Fensterkontakt Invertieren (1=geschlossen)"), "0"},
                                           {TR(RR, "Fensterkontakt Verzögerung"), "900"},
                                           {TR(RR, "Reserve"), "0"},
                                           {TR(RR, "Extern Regler zyklisch senden"), "900"},
                                           {TR(RR, "Frostschutztemperatur"), "7"},
                                           {TR(RR, "Betriebsart"), "1"}};
const ZT_Logic_Row_Condition k_rr_pi[] = {{1, "0"}};
const Row k_rr_rows[] = {
    zt_row_choice(0, TR(RR, "Regelung intern|Regelung extern"), true),
    zt_row_choice(10, TR(RR, "0: Automatik|1: Komfort|2: Standby|3: Nacht|4: Frost"), true),
    zt_row_choice(1, TR(RR, "Stetig (0-100%) PI|Zweipunkt"), true),
    zt_row_number(2, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_enabled_when(zt_row_number(3, 4), k_rr_pi, 1),
    zt_row_number(4, 1, k_hs_lo, k_hs_hi, 1.0, " °"),
    zt_row_check(5),
    zt_row_number(6, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_number(8, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
    zt_row_number(9, 1, k_hs_lo, k_hs_hi, 1.0, " °"),
    GEN_ROW(RR)};
const ZT_Logic_Gen_Var k_rr_vars[] = {HS_BYTE(RR, 0),
                                      zt_gen_var(0, TR(RR, "Soll Komfort*"), 9, k_in, 1),
                                      zt_gen_var(1, TR(RR, "Heizen/Kühlen(1=Heizen)"), 1, k_no_pin, -1),
                                      zt_gen_var(2, TR(RR, "Fensterkontakt (1=Offen)"), 1, k_no_pin, -1),
                                      zt_gen_var(3, TR(RR, "Raumtemperatur*"), 5, k_in, 4),
                                      zt_gen_var_eis_param(4, TR(RR, "Ventil Heizen"), 1, 6, 1, k_out, 0),
                                      zt_gen_var_eis_param(5, TR(RR, "Ventil Kuehlen"), 1, 6, 1, k_out, 1),
                                      zt_gen_var_eis_param(6, TR(RR, "Ventil Heizen+Kuehlen"), 1, 6, 1, k_out, 2),
                                      zt_gen_var(7, TR(RR, "Extern Regler Betriebsart"), 14, k_out, 3),
                                      zt_gen_var(8, TR(RR, "Extern Regler Sollwert"), 9, k_out, 4),
                                      zt_gen_var(9, TR(RR, "Info Status"), 11, k_out, 5)};

// 925 Hausstatus WS Sich., 926 Hausstatus WS Anz.: the weather values from
// where the weather station puts them.
#define WSS "CZT_Logic_Control_Hausstatus_WS_Sicherheit"
#define WSA "CZT_Logic_Control_Hausstatus_WS_Anzeige"
#define WS_INPUTS(c)                                                                                               \
    {"HS", TR(c, "Hausstatus Byte")}, {"TM", TR(c, "Temperatur")}, {"HE", TR(c, "Helligkeit")},                   \
        {"WI", TR(c, "Wind")}, {"RE", TR(c, "Regen")}
#define WS_VARS(c)                                                                                                 \
    HS_BYTE(c, 0), zt_gen_fixed(1400, 0, 0, TR(c, "Temperatur"), 9, k_in, 1),                                      \
        zt_gen_fixed(1400, 0, 10, TR(c, "Helligkeit"), 9, k_in, 2), zt_gen_fixed(1400, 0, 7, TR(c, "Wind"), 9, k_in, 3), \
        zt_gen_fixed(1400, 0, 8, TR(c, "Regen"), 1, k_in, 4)
const ZT_Logic_Pin_Desc k_wss_in[] = {WS_INPUTS(WSS)};
const ZT_Logic_Pin_Desc k_wss_out[] = {{"SA", TR(WSS, "Sicherheit aktiv")},
                                       {"WA", TR(WSS, "Windalarm aktiv")},
                                       {"WZ", TR(WSS, "Windalarm Zeit")},
                                       {"RA", TR(WSS, "Regenalarm aktiv")},
                                       {"RZ", TR(WSS, "Regenalarm Zeit")}};
const Row k_wss_rows[] = {GEN_ROW(WSS)};
const ZT_Logic_Gen_Var k_wss_vars[] = {WS_VARS(WSS),
                                       zt_gen_var(0, TR(WSS, "Sicherheit aktiv"), 1, k_out, 0),
                                       zt_gen_var(1, TR(WSS, "Windalarm aktiv"), 1, k_out, 1),
                                       zt_gen_var(2, TR(WSS, "Windalarm Zeit"), 11, k_out, 2),
                                       zt_gen_var(3, TR(WSS, "Regenalarm aktiv"), 1, k_out, 3),
                                       zt_gen_var(4, TR(WSS, "Regenalarm Zeit"), 11, k_out, 4)};
const ZT_Logic_Pin_Desc k_wsa_in[] = {WS_INPUTS(WSA)};
const ZT_Logic_Pin_Desc k_wsa_out[] = {{"ST", TR(WSA, "Status")}};
const Row k_wsa_rows[] = {GEN_ROW(WSA)};
const ZT_Logic_Gen_Var k_wsa_vars[] = {WS_VARS(WSA), zt_gen_var(0, TR(WSA, "Status"), 11, k_out, 0)};

// 923 Hausstatus Dimmer
#define DIM "CZT_Logic_Control_Hausstatus_Dimmer"
const ZT_Logic_Pin_Desc k_dim_in[] = {{"HS", TR(DIM, "Hausstatus Byte")}};
const ZT_Logic_Pin_Desc k_dim_out[] = {{"SB", TR(DIM, "Schalten")},
                                       {"SW", TR(DIM, "Wert")},
                                       {"RS", TR(DIM, "RM Schalten")},
                                       {"RW", TR(DIM, "RM Wert")}};
const Row k_dim_rows[] = {GEN_ROW(DIM)};
const ZT_Logic_Gen_Var k_dim_vars[] = {HS_BYTE(DIM, 0),
                                       zt_gen_var(0, TR(DIM, "Schalten"), 1, k_out, 0),
                                       zt_gen_var(1, TR(DIM, "Wert"), 6, k_out, 1),
                                       zt_gen_var(2, TR(DIM, "RM Schalten"), 1, k_out, 2),
                                       zt_gen_var(3, TR(DIM, "RM Wert"), 6, k_out, 3)};

// 920 Hausstatus Rollo
#define ROL "CZT_Logic_Control_Hausstatus_Rollo"
const ZT_Logic_Pin_Desc k_rol_in[] = {{"HS", TR(ROL, "Hausstatus Byte")}};
const ZT_Logic_Pin_Desc k_rol_out[] = {{"LZ", TR(ROL, "Langzeit")},         {"KZ", TR(ROL, "Kurzzeit")},
                                       {"HW", TR(ROL, "Höhe Wert")},        {"LW", TR(ROL, "Lamelle Wert")},
                                       {"RH", TR(ROL, "Höhe Wert RM")},     {"RW", TR(ROL, "Lamelle Wert RM")}};
const Row k_rol_rows[] = {GEN_ROW(ROL)};
const ZT_Logic_Gen_Var k_rol_vars[] = {HS_BYTE(ROL, 0),
                                       zt_gen_var(0, TR(ROL, "Langzeit"), 1, k_out, 0),
                                       zt_gen_var(1, TR(ROL, "Kurzzeit"), 1, k_out, 1),
                                       zt_gen_var(2, TR(ROL, "Höhe Wert"), 6, k_out, 2),
                                       zt_gen_var(3, TR(ROL, "Lamelle Wert"), 6, k_out, 3),
                                       zt_gen_var(4, TR(ROL, "Höhe Wert RM"), 6, k_out, 4),
                                       zt_gen_var(5, TR(ROL, "Lamelle Wert RM"), 6, k_out, 5)};

// 922 Hausstatus Beschattung: a height and a slat output per group, the
// group addresses after the fixed rows; cyclic sending held at 0.
#define BES "CZT_Logic_Control_Hausstatus_Beschattung"
const ZT_Logic_Pin_Desc k_bes_in[] = {
    {"FG", TR(BES, "Freigabe")},      {"HS", TR(BES, "Hausstatus Byte*")}, {"HE", TR(BES, "Helligkeit")},
    {"WS", TR(BES, "Windsicherheit")}, {"AZ", TR(BES, "Azimut*")},         {"EL", TR(BES, "Elevation*")},
    {"RS", TR(BES, "Raum Sollwert")}, {"RI", TR(BES, "Raum Istwert")},     {"ML", TR(BES, "Manuell LZ")},
    {"MK", TR(BES, "Manuell KZ")},    {"MR", TR(BES, "Manuell reset")},    {"RE", TR(BES, "Regen")}};
const ZT_Logic_Pin_Desc k_bes_out[] = {{"MZ", TR(BES, "Manuell Restzeit")}, {"ST", TR(BES, "Status")}};
const ZT_Logic_Param_Desc k_bes_params[] = {{TR(BES, "Anzahl Gruppen"), "0"},
                                            {TR(BES, "Bei Sicherheit Wind ein"), "0"},
                                            {TR(BES, "Bei Sicherheit Wind aus"), "1"},
                                            {TR(BES, "Bei Regen ein"), "0"},
                                            {TR(BES, "Bei Regen aus"), "0"},
                                            {TR(BES, "Bei Freigabe/inaktiv aus"), "0"}};
const Row k_bes_rows[] = {zt_row_number(0, 0, 1, 32),
                          zt_row_choice(1, TR(BES, "Keine Aktion|Nach oben fahren"), true),
                          zt_row_choice(2, TR(BES, "Keine Aktion|Auf Position fahren"), true),
                          zt_row_choice(3, TR(BES, "Keine Aktion|Nach oben fahren|Nach unten fahren"), true),
                          zt_row_choice(4, TR(BES, "Keine Aktion|Auf Position fahren"), true),
                          zt_row_choice(5, TR(BES, "Keine Aktion|Auf Position aus fahren"), true),
                          GEN_ROW(BES)};
const ZT_Logic_Pin_Member k_bes_group[] = {{"H", "A%1 Höhe"}, {"L", "A%1 Lamelle"}};
const ZT_Logic_Pin_Rule k_bes_rules[] = {{k_out, 2, k_count_param0, CZT_Logic_Control::k_label_prefix_to_9, "", 1, "",
                                          false, 1, k_bes_group, 2}};
const ZT_Logic_Gen_Var k_bes_vars[] = {zt_gen_var(0, TR(BES, "Freigabe"), 1, k_in, 0),
                                       HS_BYTE(BES, 1),
                                       zt_gen_fixed(1400, 0, 10, TR(BES, "Helligkeit"), 17, k_in, 2),
                                       zt_gen_var(1, TR(BES, "Windsicherheit"), 1, k_no_pin, -1),
                                       zt_gen_fixed(1400, 0, 19, TR(BES, "Azimut"), 17, k_in, 4),
                                       zt_gen_fixed(1400, 0, 20, TR(BES, "Elevation"), 17, k_in, 5),
                                       zt_gen_var(2, TR(BES, "Raum Sollwert"), 17, k_no_pin, -1),
                                       zt_gen_var(3, TR(BES, "Raum Istwert"), 17, k_no_pin, -1),
                                       zt_gen_var(4, TR(BES, "Manuell LZ"), 1, k_no_pin, -1),
                                       zt_gen_var(5, TR(BES, "Manuell KZ"), 1, k_no_pin, -1),
                                       zt_gen_var(6, TR(BES, "Regen"), 1, k_no_pin, -1),
                                       zt_gen_var(7, "Manuell Restzeit", 11, k_out, 0, false),
                                       zt_gen_var(8, "Status", 11, k_out, 1, false)};
const ZT_Logic_Gen_Var k_bes_group_vars[] = {zt_gen_var(9, "A%1 Höhe", 6, k_out, 2, false),
                                             zt_gen_var(10, "A%1 Lamelle", 6, k_out, 3, false)};

// 932 Hausstatus RGBW, 933 Hausstatus RGBW Sequenz
#define RGBW "CZT_Logic_Control_Hausstatus_RGBW"
#define SEQ "CZT_Logic_Control_Hausstatus_RGBW_SEQU"
const ZT_Logic_Pin_Desc k_rgbw_in[] = {{"HS", TR(RGBW, "Hausstatus Byte")}};
const ZT_Logic_Pin_Desc k_rgbw_out[] = {{"RT", TR(RGBW, "Rot")},  {"GN", TR(RGBW, "Grün")},
                                        {"BL", TR(RGBW, "Blau")}, {"WS", TR(RGBW, "Weiß")},
                                        {"AM", TR(RGBW, "Orange")}};
const Row k_rgbw_rows[] = {GEN_ROW(RGBW)};
const ZT_Logic_Gen_Var k_rgbw_vars[] = {HS_BYTE(RGBW, 0),
                                        zt_gen_var(0, TR(RGBW, "Rot"), 6, k_out, 0),
                                        zt_gen_var(1, TR(RGBW, "Grün"), 6, k_out, 1),
                                        zt_gen_var(2, TR(RGBW, "Blau"), 6, k_out, 2),
                                        zt_gen_var(3, TR(RGBW, "Weiß"), 6, k_out, 3),
                                        zt_gen_var(4, TR(RGBW, "Amber"), 6, k_out, 4)};
const ZT_Logic_Pin_Desc k_seq_in[] = {{"HS", TR(SEQ, "Hausstatus Byte")}, {"ST", TR(SEQ, "Sequenz start")}};
const ZT_Logic_Pin_Desc k_seq_out[] = {{"RT", TR(SEQ, "Rot")},    {"GN", TR(SEQ, "Grün")},
                                       {"BL", TR(SEQ, "Blau")},   {"WS", TR(SEQ, "Weiß")},
                                       {"OR", TR(SEQ, "Orange")}, {"RZ", TR(SEQ, "Sequ. Restzeit")},
                                       {"NU", TR(SEQ, "Sequ. Nummer")}};
const ZT_Logic_Param_Desc k_seq_params[] = {{TR(SEQ, "Telegrammbegrenzung"), "0.5"}};
const Row k_seq_rows[] = {zt_row_number(0, 1, k_hs_lo, k_hs_hi, 1.0, " s"), GEN_ROW(SEQ)};
const ZT_Logic_Gen_Var k_seq_vars[] = {HS_BYTE(SEQ, 0),
                                       zt_gen_var(0, TR(SEQ, "Sequenz Start"), 1, k_in, 1),
                                       zt_gen_var(1, TR(SEQ, "Rot"), 6, k_out, 0),
                                       zt_gen_var(2, TR(SEQ, "Grün"), 6, k_out, 1),
                                       zt_gen_var(3, TR(SEQ, "Blau"), 6, k_out, 2),
                                       zt_gen_var(4, TR(SEQ, "Weiß"), 6, k_out, 3),
                                       zt_gen_var(5, TR(SEQ, "Amber"), 6, k_out, 4),
                                       zt_gen_var(6, TR(SEQ, "Sequ. Restzeit"), 11, k_out, 5),
                                       zt_gen_var(7, TR(SEQ, "Sequ. Nummer"), 11, k_out, 6)};

// 929 Aktion S/US, 930 Aktion einfach, 931 Aktion E/A: what a right code
// of an allowed user does. The middle group counts the three types
// together; the generator row stands above the user check boxes.
#define CSA "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach"
#define CSS "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US"
#define CSE "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA"
const int k_cs_action_types[] = {930, 929, 931};
#define CS_CODE_INPUTS(c) {"CR", TR(c, "Code richtig*")}, {"BN", TR(c, "Benutzer*")}
#define CS_USERS(c)                                                                                                \
    {TR(c, "Benutzer 0"), "1"}, {TR(c, "Benutzer 1"), "1"}, {TR(c, "Benutzer 2"), "1"}, {TR(c, "Benutzer 3"), "1"}, \
        {TR(c, "Benutzer 4"), "1"}, {TR(c, "Benutzer 5"), "1"}, {TR(c, "Benutzer 6"), "1"},                         \
        {TR(c, "Benutzer 7"), "1"}, {TR(c, "Benutzer 8"), "1"}, {TR(c, "Benutzer 9"), "1"}
#define CS_USER_ROWS(first)                                                                                        \
    zt_row_check(first), zt_row_check(first + 1), zt_row_check(first + 2), zt_row_check(first + 3),               \
        zt_row_check(first + 4), zt_row_check(first + 5), zt_row_check(first + 6), zt_row_check(first + 7),       \
        zt_row_check(first + 8), zt_row_check(first + 9)
#define CS_CODE_VARS(c)                                                                                            \
    zt_gen_var(0, TR(c, "Code richtig*"), 1, k_in, 0), zt_gen_var(1, TR(c, "Code richtig Benutzer*"), 14, k_in, 1)

Gen cs_action_gen(const char *context, const ZT_Logic_Gen_Var *vars, int var_count)
{
    Gen gen = house_state_generator(632, "CODESCHALTER AKTION", context, Gen::k_apply_first, vars, var_count);
    gen.middle_rule = Gen::k_types;
    gen.middle_types = k_cs_action_types;
    gen.middle_type_count = N(k_cs_action_types);
    return gen;
}

const ZT_Logic_Pin_Desc k_csa_in[] = {CS_CODE_INPUTS(CSA), {"FG", TR(CSA, "Freigabe (optional)")}};
const ZT_Logic_Pin_Desc k_csa_out[] = {{"A1", TR(CSA, "Aktion")}};
const ZT_Logic_Param_Desc k_csa_params[] = {
    {TR(CSA, "Aktion"), "0"}, {TR(CSA, "Pulszeit"), "5"}, {TR(CSA, "Wert ein"), "1"}, {TR(CSA, "Wert aus"), "0"},
    CS_USERS(CSA)};
// "Wert aus" has no row: it keeps what the record holds.
const Row k_csa_rows[] = {zt_row_choice(0, "Impuls|Telegramm Wert ein"), zt_row_number(1, 0, k_hs_lo, k_hs_hi, 1.0, " s"),
                          zt_row_number(2), GEN_ROW(CSA), CS_USER_ROWS(4)};
const ZT_Logic_Gen_Var k_csa_vars[] = {CS_CODE_VARS(CSA), zt_gen_var(2, TR(CSA, "Freigabe"), 1, k_no_pin, -1),
                                       zt_gen_var(3, TR(CSA, "Aktion"), 1, k_out, 0)};

const ZT_Logic_Pin_Desc k_css_in[] = {CS_CODE_INPUTS(CSS),
                                      {"SU", TR(CSS, "Scharf/unscharf aktivieren*")},
                                      {"SR", TR(CSS, "RM scharf/unscharf*")}};
const ZT_Logic_Pin_Desc k_css_out[] = {
    {"SU", TR(CSS, "Scharf/unscharf")}, {"LS", TR(CSS, "LED scharf")}, {"LU", TR(CSS, "LED unscharf")}};
const ZT_Logic_Param_Desc k_css_params[] = {{TR(CSS, "Zeit Codeeingabe"), "10"}, CS_USERS(CSS)};
const Row k_css_rows[] = {zt_row_number(0, 0, k_hs_lo, k_hs_hi, 1.0, " s"), GEN_ROW(CSS), CS_USER_ROWS(1)};
const ZT_Logic_Gen_Var k_css_vars[] = {CS_CODE_VARS(CSS),
                                       zt_gen_var(2, TR(CSS, "Scharf/Unscharf aktivieren*"), 1, k_in, 2),
                                       zt_gen_var(3, TR(CSS, "RM Scharf/Unscharf*"), 1, k_in, 3),
                                       zt_gen_var(4, TR(CSS, "Scharf-Unscharf"), 1, k_out, 0),
                                       zt_gen_var(5, TR(CSS, "LED Scharf"), 1, k_out, 1),
                                       zt_gen_var(6, TR(CSS, "LED Unscharf"), 1, k_out, 2)};

const ZT_Logic_Pin_Desc k_cse_in[] = {
    CS_CODE_INPUTS(CSE), {"FA", TR(CSE, "Funktion aktivieren")}, {"RA", TR(CSE, "RM Funktion aktiv")}};
const ZT_Logic_Pin_Desc k_cse_out[] = {{"FA", TR(CSE, "Funktion aktiv")}, {"L1", TR(CSE, "LED 1")}};
const ZT_Logic_Param_Desc k_cse_params[] = {{TR(CSE, "Zeit Codeeingabe"), "10"}, CS_USERS(CSE)};
const Row k_cse_rows[] = {zt_row_number(0, 0, k_hs_lo, k_hs_hi, 1.0, " s"), GEN_ROW(CSE), CS_USER_ROWS(1)};
const ZT_Logic_Gen_Var k_cse_vars[] = {CS_CODE_VARS(CSE),
                                       zt_gen_var(2, TR(CSE, "Funktion aktivieren"), 1, k_no_pin, -1),
                                       zt_gen_var(3, TR(CSE, "RM Funktion aktiv"), 1, k_in, 3),
                                       zt_gen_var(4, TR(CSE, "Funktion aktiv"), 1, k_out, 0),
                                       zt_gen_var(5, TR(CSE, "LED 1"), 1, k_out, 1)};

#define NONE nullptr, 0

struct Follower_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator;
};

Gen with_members(Gen gen, const ZT_Logic_Gen_Var *vars, int count, int offset_step, int pin_step)
{
    gen.member_vars = vars;
    gen.member_var_count = count;
    gen.member_rule = 0;
    gen.member_offset_step = offset_step;
    gen.member_pin_step = pin_step;
    return gen;
}

const Follower_Row k_follower_rows[] = {
    {915, HMLO,
     {PINS(k_hmlo_in), NONE, PINS(k_hmlo_params), PINS(k_hmlo_rows), "zt-logik-hausstatus-hmlo.html",
      PINS(k_hmlo_rules), true, false},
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

const Follower_Row *follower_row(int type_id)
{
    for (const Follower_Row &row : k_follower_rows)
        if (row.type_id == type_id)
            return &row;
    return nullptr;
}

} // namespace

const ZT_Logic_Block_Desc *house_state_follower_desc(int type_id)
{
    const Follower_Row *row = follower_row(type_id);
    return row ? &row->desc : nullptr;
}

const ZT_Logic_Gen_Desc *house_state_follower_generator(int type_id)
{
    const Follower_Row *row = follower_row(type_id);
    return row ? &row->generator : nullptr;
}

QList<int> house_state_follower_types()
{
    QList<int> out;
    for (const Follower_Row &row : k_follower_rows)
        out.append(row.type_id);
    return out;
}

const ZT_Logic_Block_Desc *hausstatus_logic_block_desc()
{
    return &k_hs_desc;
}

const ZT_Logic_Gen_Desc *hausstatus_logic_generator()
{
    return &k_hs_generator;
}

void register_hausstatus_logic_blocks()
{
    register_logic_control_class(914, make_hausstatus);
    QVector<ZT_Logic_Gen_Block_Row> rows;
    for (const Follower_Row &row : k_follower_rows)
        rows.append({row.type_id, row.context, &row.desc, &row.generator});
    register_generating_blocks(rows.constData(), rows.size());
}

CZT_Logic_Control_Hausstatus::CZT_Logic_Control_Hausstatus(CZT_Logic_Control_Container *container,
                                                           const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, HS, k_hs_desc, k_hs_generator)
{
    const int stored = record.m_list_param.size();
    if (stored <= 2)
        set_param_value(2, logic_env().default_longitude());
    if (stored <= 3)
        set_param_value(3, logic_env().default_latitude());
}

#undef TR
#undef N
#undef PINS
#undef HS
#undef GEN_ROW
#undef HS_BYTE
#undef HMLO
#undef BWM
#undef RR
#undef WSS
#undef WSA
#undef WS_INPUTS
#undef WS_VARS
#undef DIM
#undef ROL
#undef BES
#undef RGBW
#undef SEQ
#undef NONE
#undef CSA
#undef CSS
#undef CSE
#undef CS_CODE_INPUTS
#undef CS_USERS
#undef CS_USER_ROWS
#undef CS_CODE_VARS

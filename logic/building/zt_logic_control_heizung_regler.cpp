#include "logic/building/zt_logic_control_heizung_regler.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;
#define TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)

constexpr double k_lo = -4294967295.0;
constexpr double k_hi = 4294967295.0;

// 1105 Taupunkt
#define TAU "CZT_Logic_Control_Heizung_Taupunkt"
const ZT_Logic_Pin_Desc k_tau_in[] = {{"TR", TR(TAU, "Temperatur")}, {"FP", TR(TAU, "Feuchte in Prozent")}};
const ZT_Logic_Pin_Desc k_tau_out[] = {{"TP", TR(TAU, "Taupunkt")}, {"TW", TR(TAU, "Taupunkt erreicht")}};
const ZT_Logic_Param_Desc k_tau_params[] = {{TR(TAU, "Hysterese"), "0.5"}};
const Row k_tau_rows[] = {zt_row_number(0, 2)};

// 1100 Zweipunktregler 1
#define ZP1 "CZT_Logic_Control_Heizung_Zweipunktregler1"
const ZT_Logic_Pin_Desc k_zp1_in[] = {
    {"FG", TR(ZP1, "Freigabe")}, {"IW", TR(ZP1, "Istwert")}, {"SW", TR(ZP1, "Sollwert")}};
const ZT_Logic_Pin_Desc k_zp1_out[] = {{"A1", TR(ZP1, "Ausgang")}};
const ZT_Logic_Param_Desc k_zp1_params[] = {
    {TR(ZP1, "Regelzeit in Sekunden"), "5"}, {TR(ZP1, "Hysterese"), "0.5"}, {TR(ZP1, "Typ Hysterese"), "0"}};
const Row k_zp1_rows[] = {zt_row_number(0, 0), zt_row_number(1, 2),
                          zt_row_choice(2, "Plus/Minus|Minus|Plus", true)};

// 1101 Zweipunktregler 2
#define ZP2 "CZT_Logic_Control_Heizung_Zweipunktregler2"
const ZT_Logic_Pin_Desc k_zp2_in[] = {{"FG", TR(ZP2, "Freigabe")},
                                      {"IW", TR(ZP2, "Istwert")},
                                      {"SE", TR(ZP2, "Sollwert Ein")},
                                      {"SA", TR(ZP2, "Sollwert Aus")}};
const ZT_Logic_Pin_Desc k_zp2_out[] = {{"A1", TR(ZP2, "Ausgang")}};
const ZT_Logic_Param_Desc k_zp2_params[] = {{TR(ZP2, "Regelzeit in Sekunden"), "0"}};
const Row k_one_number_rows[] = {zt_row_number(0, 0)};

// 1107 Dreipunktregler
#define DP "CZT_Logic_Control_Heizung_Dreipunktregler"
const ZT_Logic_Pin_Desc k_dp_in[] = {{"FG", TR(DP, "Freigabe")},
                                     {"IW", TR(DP, "Istwert")},
                                     {"SU", TR(DP, "Sollwert Unten")},
                                     {"SO", TR(DP, "Sollwert Oben")}};
const ZT_Logic_Pin_Desc k_dp_out[] = {{"A1", TR(DP, "Ausgang Unten")}, {"A2", TR(DP, "Ausgang Oben")}};
const ZT_Logic_Param_Desc k_dp_params[] = {{TR(DP, "Regelzeit in Sekunden"), "0"}};

// 1102 PID Regler
#define PID "CZT_Logic_Control_Heizung_PID_Regler"
const ZT_Logic_Pin_Desc k_pid_in[] = {
    {"FG", TR(PID, "Freigabe")}, {"IW", TR(PID, "Istwert")}, {"SW", TR(PID, "Sollwert")}};
const ZT_Logic_Pin_Desc k_pid_out[] = {
    {"YS", TR(PID, "Stellgröße")}, {"YP", TR(PID, "Prozent")}, {"YD", TR(PID, "Digital PWM")}};
const ZT_Logic_Param_Desc k_pid_params[] = {
    {TR(PID, "Regelzeit"), "10"},       {TR(PID, "P: Verstärkung"), "10"},  {TR(PID, "I: Nachstellzeit"), "1"},
    {TR(PID, "D: Differential"), "0"},  {TR(PID, "Ausgang Minimum"), "-255"}, {TR(PID, "Ausgang Maximum"), "255"},
    {TR(PID, "PWM Zeitbasis"), "10"},   {TR(PID, "Typ Prozentausgang"), "0"}};
const Row k_pid_rows[] = {zt_row_number(0, 0, k_lo, k_hi, 1.0, " s"),
                          zt_row_number(1, 4),
                          zt_row_number(2, 4, k_lo, k_hi, 1.0, " s"),
                          zt_row_number(3, 4),
                          zt_row_number(4, 4),
                          zt_row_number(5, 4),
                          zt_row_number(6, 4),
                          zt_row_choice(7, "Absolut|Inkementell", true)};

struct Regler_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
};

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

const ZT_Logic_Block_Desc *heizung_regler_logic_block_desc(int type_id)
{
    for (const Regler_Row &row : k_regler_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

QList<int> heizung_regler_logic_block_types()
{
    QList<int> out;
    for (const Regler_Row &row : k_regler_rows)
        out.append(row.type_id);
    return out;
}

void register_heizung_regler_logic_blocks()
{
    for (const Regler_Row &row : k_regler_rows)
        register_logic_block_desc(row.type_id, &row.desc);
}

#undef TR
#undef N
#undef PINS
#undef TAU
#undef ZP1
#undef ZP2
#undef DP
#undef PID

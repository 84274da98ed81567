// The networked inverter block (909): one optional enable input and 27
// outputs with the inverter's status, energies, powers, per-phase and
// per-string values and a connection error.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define KOSTAL "CZT_Logic_Control_WR_Kostal"
#define KOSTAL_TR(text) QT_TRANSLATE_NOOP(KOSTAL, text)

constexpr ZT_Logic_Pin_Desc k_kostal_in[] = {{"FG", KOSTAL_TR("Freigabe (optional)")}};
constexpr ZT_Logic_Pin_Desc k_kostal_out[] = {{"ST", KOSTAL_TR("Status")},
                                              {"GE", KOSTAL_TR("Gesamtenergie kWh")},
                                              {"TE", KOSTAL_TR("Tagesenergie kWh")},
                                              {"PL", KOSTAL_TR("PV Leistung W")},
                                              {"AL", KOSTAL_TR("AC Leistung W")},
                                              {"V1", KOSTAL_TR("L1 Spannung V")},
                                              {"A1", KOSTAL_TR("L1 Strom A")},
                                              {"W1", KOSTAL_TR("L1 Leistung W")},
                                              {"V2", KOSTAL_TR("L2 Spannung V")},
                                              {"A2", KOSTAL_TR("L2 Strom A")},
                                              {"W2", KOSTAL_TR("L2 Leistung W")},
                                              {"V3", KOSTAL_TR("L3 Spannung V")},
                                              {"A3", KOSTAL_TR("L3 Strom A")},
                                              {"P3", KOSTAL_TR("L3 Leistung W")},
                                              {"IR", KOSTAL_TR("Status Wert")},
                                              {"IP", KOSTAL_TR("Status Störung")},
                                              {"FI", KOSTAL_TR("Status Code")},
                                              {"1V", KOSTAL_TR("String 1 Spannung V")},
                                              {"1A", KOSTAL_TR("String 1 Strom A")},
                                              {"1W", KOSTAL_TR("String 1 Leistung")},
                                              {"2V", KOSTAL_TR("String 2 Spannung V")},
                                              {"2A", KOSTAL_TR("String 2 Strom A")},
                                              {"2W", KOSTAL_TR("String 2 Leistung")},
                                              {"3V", KOSTAL_TR("String 3 Spannung V")},
                                              {"3A", KOSTAL_TR("String 3 Strom A")},
                                              {"3W", KOSTAL_TR("String 3 Leistung W")},
                                              {"ER", KOSTAL_TR("Verbindungsfehler")}};
const ZT_Logic_Param_Desc k_kostal_params[] = {{KOSTAL_TR("IP Adresse"), "192.168.0.200"},
                                               {KOSTAL_TR("Port"), "81"},
                                               {KOSTAL_TR("Umrichter ID"), "255"},
                                               {KOSTAL_TR("Intervall s"), "10"}};
const ZT_Logic_Dialog_Row_Desc k_kostal_rows[] = {zt_row_text(0), zt_row_number(1, 0), zt_row_number(2, 0),
                                                  zt_row_number(3, 0), ZT_DEVICE_ADDRESS_ROW(KOSTAL)};
const ZT_Logic_Block_Desc k_kostal_desc = {ZT_DEVICE_LIST(k_kostal_in),     ZT_DEVICE_LIST(k_kostal_out),
                                           ZT_DEVICE_LIST(k_kostal_params), ZT_DEVICE_LIST(k_kostal_rows), nullptr};

// S: the enable input, linked; S + 1 to S + 27: the outputs, all EIS 17.
constexpr ZT_Logic_Gen_Var kostal_out(int j)
{
    return zt_gen_var(1 + j, k_kostal_out[j].caption, 17, 1, j);
}
const ZT_Logic_Gen_Var k_kostal_vars[] = {
    zt_gen_var(0, KOSTAL_TR("Freigabe"), 1, 0, 0),
    kostal_out(0),  kostal_out(1),  kostal_out(2),  kostal_out(3),  kostal_out(4),  kostal_out(5),  kostal_out(6),
    kostal_out(7),  kostal_out(8),  kostal_out(9),  kostal_out(10), kostal_out(11), kostal_out(12), kostal_out(13),
    kostal_out(14), kostal_out(15), kostal_out(16), kostal_out(17), kostal_out(18), kostal_out(19), kostal_out(20),
    kostal_out(21), kostal_out(22), kostal_out(23), kostal_out(24), kostal_out(25), kostal_out(26)};

#undef KOSTAL_TR
#undef KOSTAL

} // namespace

ZT_Logic_Device_Part kostal_device_part()
{
    return {&k_kostal_desc, ZT_DEVICE_LIST(k_kostal_vars)};
}

// The networked inverter block (909): one optional enable input and 27
// outputs with the inverter's status, energies, powers, per-phase and
// per-string values and a connection error.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define KOSTAL "CZT_Logic_Control_WR_Kostal"

// The only input. Its caption carries the remark "(optional)", which the generated address leaves
// out by using a text of its own.
constexpr ZT_Logic_Pin_Desc k_kostal_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Freigabe (optional)")}};
// The order is a contract with kostal_out(), which turns the index into an address. Repeating
// groups lie three apart as voltage, current, power: the phases start at index 5, so the voltage
// of L3 is 5 + 2 * 3 = 11, and the strings start at 17, so the voltage of string 3 is 17 + 2 * 3 =
// 23. A value added inside a group would move the addresses of all later outputs.
constexpr ZT_Logic_Pin_Desc k_kostal_out[] = {
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Status")},
    {"GE", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Gesamtenergie kWh")},
    {"TE", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Tagesenergie kWh")},
    {"PL", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "PV Leistung W")},
    {"AL", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "AC Leistung W")},
    {"V1", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L1 Spannung V")},
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L1 Strom A")},
    {"W1", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L1 Leistung W")},
    {"V2", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L2 Spannung V")},
    {"A2", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L2 Strom A")},
    {"W2", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L2 Leistung W")},
    {"V3", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L3 Spannung V")},
    {"A3", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L3 Strom A")},
    {"P3", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "L3 Leistung W")},
    {"IR", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Status Wert")},
    {"IP", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Status Störung")},
    {"FI", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Status Code")},
    {"1V", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 1 Spannung V")},
    {"1A", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 1 Strom A")},
    {"1W", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 1 Leistung")},
    {"2V", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 2 Spannung V")},
    {"2A", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 2 Strom A")},
    {"2W", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 2 Leistung")},
    {"3V", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 3 Spannung V")},
    {"3A", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 3 Strom A")},
    {"3W", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "String 3 Leistung W")},
    {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Verbindungsfehler")}};
// Four defaults, stored as text and numbered by position from 0 to 3. The unit of the interval
// stands in its caption, so the matching row needs no suffix.
const ZT_Logic_Param_Desc k_kostal_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "IP Adresse"), "192.168.0.200"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Port"), "81"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Umrichter ID"), "255"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Intervall s"), "10"}};
// Here the page follows the parameter order, one row for each of the numbers 0 to 3. The button
// row at the end has an id instead of a parameter number, and the dialog reports a press under
// that id.
const ZT_Logic_Dialog_Row_Desc k_kostal_rows[] = {
    zt_row_text(0), zt_row_number(1, 0), zt_row_number(2, 0), zt_row_number(3, 0),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Start"))};
// The description keeps pins, parameters and rows together. The address list is not part of it and
// is passed beside it by kostal_device_part().
const ZT_Logic_Block_Desc k_kostal_desc = {ZT_DEVICE_LIST(k_kostal_in),     ZT_DEVICE_LIST(k_kostal_out),
                                           ZT_DEVICE_LIST(k_kostal_params), ZT_DEVICE_LIST(k_kostal_rows), nullptr};

// S: the enable input, linked; S + 1 to S + 27: the outputs, all EIS 17.
constexpr ZT_Logic_Gen_Var kostal_out(int j)
{
    // Output j sits at 1 + j since the single input takes offset 0: the status, output 0, gets 1,
    // and the connection error, output 26, gets 27. Caption and linked pin come from the same j
    // and so cannot disagree.
    return zt_gen_var(1 + j, k_kostal_out[j].caption, 17, 1, j);
}
// One entry for the input and one for each of the 27 outputs, 28 in all. An output added to the
// pin table gets no address until its kostal_out() call is added here, and an index past 26 would
// read beyond that table.
const ZT_Logic_Gen_Var k_kostal_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Kostal", "Freigabe"), 1, 0, 0),
    kostal_out(0),  kostal_out(1),  kostal_out(2),  kostal_out(3),  kostal_out(4),  kostal_out(5),  kostal_out(6),
    kostal_out(7),  kostal_out(8),  kostal_out(9),  kostal_out(10), kostal_out(11), kostal_out(12), kostal_out(13),
    kostal_out(14), kostal_out(15), kostal_out(16), kostal_out(17), kostal_out(18), kostal_out(19), kostal_out(20),
    kostal_out(21), kostal_out(22), kostal_out(23), kostal_out(24), kostal_out(25), kostal_out(26)};

#undef KOSTAL

} // namespace

// The part refers to tables with static storage, so the caller may keep the pointer after the
// return.
ZT_Logic_Device_Part kostal_device_part()
{
    return {&k_kostal_desc, ZT_DEVICE_LIST(k_kostal_vars)};
}

// The push-button, network, API, wake-on-LAN and command blocks: the
// controller runs them on its own input, network or system; here they
// only declare and show their page. Editors that a choice makes
// meaningless are disabled while it holds, their texts kept.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

using Cond = ZT_Logic_Row_Condition;

// 901 Taster: the short-press values serve "Licht" only, the long-press
// on value "Licht" and every "LZ" entry, the off value "Licht" and the
// entries ending in "Ein/Aus".
constexpr ZT_Logic_Pin_Desc k_taster_in[] = {
    {"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Taster")}};
// The functions with "LZ" in their name concern the long press, whose values are parameters 5 and
// 6 below.
constexpr ZT_Logic_Pin_Desc k_taster_out[] = {
    {"KZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Funktion 1")},
    {"LZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Funktion 2")}};
// The function, number 0, is what the three conditions below test. Numbers 3 and 4 are the
// short-press values, 5 and 6 those of the long press; rows and conditions refer to them by
// position only.
const ZT_Logic_Param_Desc k_taster_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Funktion"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Zeit langer Tastendruck"), "1.00"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "Zeit Kontaktentprellung"), "0.02"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "EIN Wert kurzer Tastendruck (Licht/Szene)"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "AUS Wert kurzer Tastendruck (Licht/Szene)"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "EIN Wert langer Tastendruck (Licht/Szene)"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Tasterschnittstelle", "AUS Wert langer Tastendruck (Licht/Szene)"), "0"}};
// A condition pairs a parameter number with the accepted values, here function "0", which is
// "Licht".
const Cond k_taster_light[] = {{0, "0"}};
// Several accepted values are separated by "|". They are positions in the choice list of the first
// row, so 1, 2 and 3, the plain blind functions, are left out.
const Cond k_taster_long_on[] = {{0, "0|4|5|6|7|8|9"}};
// A subset of the list above: 4, 5 and 8 are missing because these functions send only an on
// value. With function 8 the long-press on value can be edited while the off value is disabled;
// with 9 both are open, and with 2 neither is.
const Cond k_taster_long_off[] = {{0, "0|6|7|9"}};
// The choice is saved as a position, so a new function may only be added at the end; inserted
// earlier, it would change the meaning of saved blocks and of the three conditions. The final 1 of
// each conditional row matches the single entry of its condition array and must grow with it. Both
// times are edited with two decimals, like their defaults "1.00" and "0.02".
const ZT_Logic_Dialog_Row_Desc k_taster_rows[] = {
    zt_row_choice(0, "Licht|Jalousie auf/ab|Jalousie auf|Jalousie ab|Jalousie auf + LZ Wert Ein|"
                     "Jalousie ab + LZ Wert Ein|Jalousie auf + LZ Wert Ein/Aus|Jalousie ab + LZ Wert Ein/Aus|"
                     "Kontaktentprellung + LZ Wert Ein|Kontaktentprellung + LZ Wert Ein/Aus"),
    zt_row_number(1, 2, 0, 3600, 1, " s"),
    zt_row_number(2, 2, -4294967295.0, 4294967295.0, 1, " s"),
    zt_row_enabled_when(zt_row_number(3), k_taster_light, 1),
    zt_row_enabled_when(zt_row_number(4), k_taster_light, 1),
    zt_row_enabled_when(zt_row_number(5), k_taster_long_on, 1),
    zt_row_enabled_when(zt_row_number(6), k_taster_long_off, 1)};
// Only the addresses of the tables matter to a caller, and net_device_part() hands this
// description out under 901.
const ZT_Logic_Block_Desc k_taster_desc = {ZT_DEVICE_LIST(k_taster_in),     ZT_DEVICE_LIST(k_taster_out),
                                           ZT_DEVICE_LIST(k_taster_params), ZT_DEVICE_LIST(k_taster_rows),
                                           nullptr};

// 903 Netzwerk Eingang: "Daten in" for "TCP-RAW Data In", the expression
// for "TCP-RAW Regex"; the expression row stands before "Daten out".
constexpr ZT_Logic_Pin_Desc k_net_in_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Freigabe")}};
// These three are fixed; the protocol choice enables and disables editors, not pins.
constexpr ZT_Logic_Pin_Desc k_net_in_out[] = {{"PL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Puls")},
                                              {"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Wert")},
                                              {"TC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Anzahl Threads")}};
// The expression was given number 4 although the page shows it before "Daten out", number 3. The
// rows take care of that order, so the table need not be changed for it.
const ZT_Logic_Param_Desc k_net_in_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Protokoll"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Port"), "8181"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Daten in"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Daten out"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_In", "Antwort Auswertung (Reg.Exp.)"), ""}};
// True for protocol 1, "TCP-RAW Data In".
const Cond k_net_in_data[] = {{0, "1"}};
// True for protocol 0, the default, so a new block starts with the expression open and "Daten in"
// disabled.
const Cond k_net_in_regex[] = {{0, "0"}};
// At most one of the two conditional editors is enabled: protocol 0 opens the expression, 1 opens
// "Daten in", and 2, the API, opens neither. "Daten out" has no condition and can be edited with
// all three. The rows run 0, 1, 2, 4, 3.
const ZT_Logic_Dialog_Row_Desc k_net_in_rows[] = {zt_row_choice(0, "TCP-RAW Regex|TCP-RAW Data In|TCP-RAW API"),
                                                  zt_row_number(1, 0),
                                                  zt_row_enabled_when(zt_row_text(2), k_net_in_data, 1),
                                                  zt_row_enabled_when(zt_row_text(4), k_net_in_regex, 1),
                                                  zt_row_text(3)};
const ZT_Logic_Block_Desc k_net_in_desc = {ZT_DEVICE_LIST(k_net_in_in),     ZT_DEVICE_LIST(k_net_in_out),
                                           ZT_DEVICE_LIST(k_net_in_params), ZT_DEVICE_LIST(k_net_in_rows),
                                           nullptr};

// 904 Netzwerk Ausgang: address and credentials serve the HTTP protocols.
constexpr ZT_Logic_Pin_Desc k_net_out_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Trigger")},
                                              {"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Wert")}};
// "VL" also exists among the inputs. That is no clash, as inputs and outputs are separate tables
// and each is counted from 0.
constexpr ZT_Logic_Pin_Desc k_net_out_out[] = {
    {"VL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Wert")},
    {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Fehler")},
    {"TC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Anzahl Threads")}};
// Sixteen parameters, numbered 0 to 15. Number 1, the protocol, decides through the condition
// below whether 4, 5 and 6 can be edited, so a new parameter should go at the end, where it moves
// none of these numbers.
const ZT_Logic_Param_Desc k_net_out_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Trigger"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Protokoll"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Host"), "192.168.1.x"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Port"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Url"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Benutzer"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Passwort"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Daten senden"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Daten als Hex String"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Antwort Auswertung (Reg.Exp.)"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Wiederholen"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Wartezeit"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Suche start"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Suche ende"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Suche Anzahl"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Out", "Diagnose Level"), "0"}};
// Accepts positions 2 and 3 of the protocol list, HTTP-GET and HTTP-POST. If a protocol is added
// in front of them, this text has to change as well.
const Cond k_net_out_http[] = {{1, "2|3"}};
// The page order is 0 to 3, 10, 11, 4 to 8, 12 to 14, 9, 15, which brings repeat and wait time
// next to the port and the search fields before the expression. Host and port carry no condition
// because the raw protocols need them too. With the default protocol 0 the three HTTP rows start
// disabled. The password uses the masked row, so it is not readable on the page.
const ZT_Logic_Dialog_Row_Desc k_net_out_rows[] = {
    zt_row_choice(0, ZT_DEVICE_TRIGGER_ITEMS),
    zt_row_choice(1, "TCP RAW|UDP RAW|HTTP-GET|HTTP-POST"),
    zt_row_text(2),
    zt_row_number(3, 0),
    zt_row_number(10, 0, 1, 65000),
    zt_row_number(11, 0, 0, 65000, 1, " ms"),
    zt_row_enabled_when(zt_row_text(4), k_net_out_http, 1),
    zt_row_enabled_when(zt_row_text(5), k_net_out_http, 1),
    zt_row_enabled_when(zt_row_masked_text(6), k_net_out_http, 1),
    zt_row_text(7),
    zt_row_check(8),
    zt_row_text(12),
    zt_row_text(13),
    zt_row_number(14, 0),
    zt_row_text(9),
    zt_row_number(15, 0)};
// Takes the same five places as the other descriptions in this group; the last one stays null, and
// no pin rules follow, so the pins are fixed.
const ZT_Logic_Block_Desc k_net_out_desc = {ZT_DEVICE_LIST(k_net_out_in),     ZT_DEVICE_LIST(k_net_out_out),
                                            ZT_DEVICE_LIST(k_net_out_params), ZT_DEVICE_LIST(k_net_out_rows),
                                            nullptr};

// 1903 Netzwerk API
constexpr ZT_Logic_Pin_Desc k_net_api_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_API", "Freigabe")}};
// The thread count is the one value this block reports.
constexpr ZT_Logic_Pin_Desc k_net_api_out[] = {
    {"TC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_API", "Anzahl Threads")}};
// A single parameter, so the one row below refers to number 0.
const ZT_Logic_Param_Desc k_net_api_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_API", "Port"), "9000"}};
const ZT_Logic_Dialog_Row_Desc k_net_api_rows[] = {zt_row_number(0, 0)};
const ZT_Logic_Block_Desc k_net_api_desc = {ZT_DEVICE_LIST(k_net_api_in),     ZT_DEVICE_LIST(k_net_api_out),
                                            ZT_DEVICE_LIST(k_net_api_params), ZT_DEVICE_LIST(k_net_api_rows),
                                            nullptr};

// 905 Wake on LAN: MAC and broadcast address as typed.
constexpr ZT_Logic_Pin_Desc k_net_wol_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Wol", "Trigger")}};
constexpr ZT_Logic_Pin_Desc k_net_wol_out[] = {{"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Wol", "Fehler")}};
// Trigger, MAC and broadcast address take numbers 0, 1 and 2. Both addresses are plain text with a
// sample that shows the expected form.
const ZT_Logic_Param_Desc k_net_wol_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Wol", "Trigger"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Wol", "Mac"), "00:00:00:00:00:00"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Net_Wol", "Broadcast"), "192.168.1.255"}};
// The MAC and broadcast rows are simple text rows without a range or a condition, so a mistyped
// address is not caught by the row description.
const ZT_Logic_Dialog_Row_Desc k_net_wol_rows[] = {zt_row_choice(0, ZT_DEVICE_TRIGGER_ITEMS), zt_row_text(1),
                                                   zt_row_text(2)};
const ZT_Logic_Block_Desc k_net_wol_desc = {ZT_DEVICE_LIST(k_net_wol_in),     ZT_DEVICE_LIST(k_net_wol_out),
                                            ZT_DEVICE_LIST(k_net_wol_params), ZT_DEVICE_LIST(k_net_wol_rows),
                                            nullptr};

// 906 Befehl: the command line reaches the controller as typed.
constexpr ZT_Logic_Pin_Desc k_cmd_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Cmd", "Trigger")}};
constexpr ZT_Logic_Pin_Desc k_cmd_out[] = {{"TC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Cmd", "Anzahl Threads")}};
// The command starts empty and has number 1; number 0 is the trigger choice, as in the other
// triggered blocks of this group.
const ZT_Logic_Param_Desc k_cmd_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Cmd", "Trigger"), "0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Cmd", "Befehl"), ""}};
// The trigger list is the shared macro without additions, so its positions mean the same here as
// in 904 and 905.
const ZT_Logic_Dialog_Row_Desc k_cmd_rows[] = {zt_row_choice(0, ZT_DEVICE_TRIGGER_ITEMS), zt_row_text(1)};
const ZT_Logic_Block_Desc k_cmd_desc = {ZT_DEVICE_LIST(k_cmd_in),     ZT_DEVICE_LIST(k_cmd_out),
                                        ZT_DEVICE_LIST(k_cmd_params), ZT_DEVICE_LIST(k_cmd_rows), nullptr};


} // namespace

// Maps a block number to its static description. The six parts carry no address list, in line with
// their pages, none of which has a button to generate addresses. A new block needs its case here,
// or its description is never handed out.
ZT_Logic_Device_Part net_device_part(int type_id)
{
    switch (type_id) {
    case 901:
        return {&k_taster_desc};
    case 903:
        return {&k_net_in_desc};
    case 904:
        return {&k_net_out_desc};
    case 905:
        return {&k_net_wol_desc};
    case 906:
        return {&k_cmd_desc};
    case 1903:
        return {&k_net_api_desc};
    default:
        // An unknown number gives an empty part without a description, so a caller has to check
        // for that before using it.
        return {};
    }
}

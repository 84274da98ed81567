// The alarm display block (918): telegrams on the trigger raise an alarm
// state with a counter that the reset inputs clear. The alarm display
// control links to it and reads its first three inputs and two outputs.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

// The position is the pin index that k_alarm_vars links by, so a pin put in between shifts the
// links of those after it.
constexpr ZT_Logic_Pin_Desc k_alarm_in[] = {
    {"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Trigger")},
    {"RA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Reset Alarm")},
    {"RZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Reset Zähler")}};
constexpr ZT_Logic_Pin_Desc k_alarm_out[] = {
    {"AS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Alarm Status")},
    {"AA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Alarm Anzahl")},
    {"AR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Alarm Reset")}};
// The dialog rows refer to these by position. The defaults of the first two are choice indexes:
// "0" stands for "Steigende Flanke" and "Reset mit Wert aus".
const ZT_Logic_Param_Desc k_alarm_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Trigger"), "0"},
                                              {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Reset"), "0"},
                                              {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Wert aus"), "0"},
                                              {QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Wert ein"), "1"}};
// The trigger list is written out because it adds three telegram entries after the shared ones;
// their order is what the stored index means.
const ZT_Logic_Dialog_Row_Desc k_alarm_rows[] = {
    zt_row_choice(0, "Steigende Flanke|Fallende Flanke|Bei Änderung|Bei Telegramm 1|Bei Telegramm 0|"
                     "Bei allen Telegrammen"),
    zt_row_choice(1, "Reset mit Wert aus|Reset mit Wert aus/ein|Reset mit Wert aus/ein/aus"), zt_row_number(2),
    zt_row_number(3),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Alarmanzeige", "Start"))};
const ZT_Logic_Block_Desc k_alarm_desc = {ZT_DEVICE_LIST(k_alarm_in), ZT_DEVICE_LIST(k_alarm_out),
                                          ZT_DEVICE_LIST(k_alarm_params), ZT_DEVICE_LIST(k_alarm_rows), nullptr};

// Each entry gives the offset from the start, the name, the EIS type, the direction (0 input, 1
// output) and the pin. With a start at sub group 10, "Alarm Anzahl" at offset 4 gets 14.
const ZT_Logic_Gen_Var k_alarm_vars[] = {
    zt_gen_var(0, k_alarm_in[0].caption, 1, 0, 0),       zt_gen_var(1, k_alarm_in[1].caption, 1, 0, 1),
    zt_gen_var(2, k_alarm_in[2].caption, 1, 0, 2),  zt_gen_var(3, k_alarm_out[0].caption, 14, 1, 0),
    zt_gen_var(4, k_alarm_out[1].caption, 11, 1, 1), zt_gen_var(5, k_alarm_out[2].caption, 11, 1, 2)};


} // namespace

// The context stays null, so the captions are looked up under the class name, the same context
// that the texts above are marked with.
ZT_Logic_Device_Part alarmanzeige_device_part()
{
    return {&k_alarm_desc, ZT_DEVICE_LIST(k_alarm_vars)};
}

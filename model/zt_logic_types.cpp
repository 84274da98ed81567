#include "model/zt_logic_types.h"

#include <QCoreApplication>
#include <QString>

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// Sorted by id: id, name, class, title, comparator, cyclic sending, new
// name, flags (maker and description are filled at run time).
ZT_Logic_Type k_logic_types[] = {
    {10, "Comment", "CZT_Logic_Control_Comment", QT_TRANSLATE_NOOP("QMainWindow", "Kommentar"), 0, 0, nullptr, 0, nullptr, nullptr},
    {11, "Const", "CZT_Logic_Control_Const", QT_TRANSLATE_NOOP("QMainWindow", "Konstante"), 0, 180, "#0", 0, nullptr, nullptr},
    {12, "Label", "CZT_Logic_Control_Label", QT_TRANSLATE_NOOP("QMainWindow", "Anzeige"), 0, 0, nullptr, 0, nullptr, nullptr},
    {50, "Bit_And", "CZT_Logic_Control_Bit_And", QT_TRANSLATE_NOOP("QMainWindow", "UND"), 0, 0, nullptr, 0, nullptr, nullptr},
    {51, "Bit_Or", "CZT_Logic_Control_Bit_Or", QT_TRANSLATE_NOOP("QMainWindow", "ODER"), 0, 0, nullptr, 0, nullptr, nullptr},
    {52, "Bit_XOr", "CZT_Logic_Control_Bit_XOr", QT_TRANSLATE_NOOP("QMainWindow", "Excl.ODER"), 0, 0, nullptr, 0, nullptr, nullptr},
    {53, "Bit_Inv", "CZT_Logic_Control_Bit_Inv", QT_TRANSLATE_NOOP("QMainWindow", "Inverter"), 0, 0, nullptr, 0, nullptr, nullptr},
    {54, "Bit_Zuweisung_1_1", "CZT_Logic_Control_Bit_Zuweisung_1_1", QT_TRANSLATE_NOOP("QMainWindow", "Zuw. 1-1"), 0, 0, nullptr, 0, nullptr, nullptr},
    {55, "Bit_Zuweisung_1_N", "CZT_Logic_Control_Bit_Zuweisung_1_N", QT_TRANSLATE_NOOP("QMainWindow", "Zuw. 1-N"), 0, 0, nullptr, 0, nullptr, nullptr},
    {60, "Bit_Eingangswahlschalter", "CZT_Logic_Control_Bit_Eingangswahlschalter", QT_TRANSLATE_NOOP("QMainWindow", "E-Wahlsch."), 0, 0, nullptr, 0, nullptr, nullptr},
    {61, "Bit_HandAuto", "CZT_Logic_Control_Bit_HandAuto", QT_TRANSLATE_NOOP("QMainWindow", "Hand/Auto"), 0, 0, nullptr, 0, nullptr, nullptr},
    {62, "Bit_Set_Reset", "CZT_Logic_Control_Bit_SetReset", QT_TRANSLATE_NOOP("QMainWindow", "Set/Reset"), 0, 0, nullptr, 0, nullptr, nullptr},
    {63, "Bit_Ausgangswahlschalter", "CZT_Logic_Control_Bit_Ausgangswahlschalter", QT_TRANSLATE_NOOP("QMainWindow", "A-Wahlsch."), 0, 0, nullptr, 0, nullptr, nullptr},
    {64, "Bit_Pack", "CZT_Logic_Control_Bit_Pack", QT_TRANSLATE_NOOP("QMainWindow", "Pack"), 0, 0, nullptr, 0, nullptr, nullptr},
    {65, "Bit_UnPack", "CZT_Logic_Control_Bit_UnPack", QT_TRANSLATE_NOOP("QMainWindow", "Un-Pack"), 0, 0, nullptr, 0, nullptr, nullptr},
    {66, "Bit_Tgm_In", "CZT_Logic_Control_Bit_Tgm_In", QT_TRANSLATE_NOOP("QMainWindow", "Telegramm-Eingang"), 0, 0, nullptr, 0, nullptr, nullptr},
    {67, "Bit_Tgm_Out", "CZT_Logic_Control_Bit_Tgm_Out", QT_TRANSLATE_NOOP("QMainWindow", "Telegramm-Ausgang"), 0, 0, nullptr, 0, nullptr, nullptr},
    {68, "Bit_Init", "CZT_Logic_Control_Bit_Init", QT_TRANSLATE_NOOP("QMainWindow", "Initialisierung"), 0, 0, nullptr, 0, nullptr, nullptr},
    {69, "Bit_Tor", "CZT_Logic_Control_Bit_Tor", QT_TRANSLATE_NOOP("QMainWindow", "Tor"), 0, 0, nullptr, 0, nullptr, nullptr},
    {70, "Bit_Trennwand", "CZT_Logic_Control_Bit_Trennwand", QT_TRANSLATE_NOOP("QMainWindow", "Trennwand"), 0, 0, nullptr, 0, nullptr, nullptr},
    {71, "Bit_Stufe", "CZT_Logic_Control_Bit_Stufe", QT_TRANSLATE_NOOP("QMainWindow", "Wert/Stufe"), 0, 0, nullptr, 0, nullptr, nullptr},
    {72, "Bit_Scene_Start_Trigger", "CZT_Logic_Control_Bit_Scene_Start_Trigger", QT_TRANSLATE_NOOP("QMainWindow", "Szene start Trigger"), 0, 0, nullptr, 0, nullptr, nullptr},
    {73, "Bit_Scene_Start", "CZT_Logic_Control_Bit_Scene_Start", QT_TRANSLATE_NOOP("QMainWindow", "Szene start"), 0, 0, nullptr, 0, nullptr, nullptr},
    {74, "Bit_Scene", "CZT_Logic_Control_Bit_Scene", QT_TRANSLATE_NOOP("QMainWindow", "Szene"), 0, 0, nullptr, 0, nullptr, nullptr},
    {100, "Timer_TON", "CZT_Logic_Control_Timer_TON", QT_TRANSLATE_NOOP("QMainWindow", "Einschaltv. TON"), 0, 0, nullptr, 0, nullptr, nullptr},
    {101, "Timer_TOF", "CZT_Logic_Control_Timer_TOFF", QT_TRANSLATE_NOOP("QMainWindow", "Ausschaltv. TOF"), 0, 0, nullptr, 0, nullptr, nullptr},
    {102, "Timer_TPULS", "CZT_Logic_Control_Timer_TPULS", QT_TRANSLATE_NOOP("QMainWindow", "Puls TPULS"), 0, 0, nullptr, 0, nullptr, nullptr},
    {103, "Timer_Takt", "CZT_Logic_Control_Timer_Takt", QT_TRANSLATE_NOOP("QMainWindow", "Takt"), 0, 0, nullptr, 0, nullptr, nullptr},
    {104, "Timer_Reset_PULS", "CZT_Logic_Control_Timer_Reset_PULS", QT_TRANSLATE_NOOP("QMainWindow", "Zeit/Datum Puls"), 0, 0, nullptr, 0, nullptr, nullptr},
    {105, "Timer_PWM", "CZT_Logic_Control_Timer_PWM", QT_TRANSLATE_NOOP("QMainWindow", "PWM"), 0, 0, nullptr, 0, nullptr, nullptr},
    {106, "Timer_TgmCheck", "CZT_Logic_Control_Timer_TgmCheck", QT_TRANSLATE_NOOP("QMainWindow", "TGM Überwachung"), 0, 0, nullptr, 0, nullptr, nullptr},
    {107, "Timer_TgmRead_Zyklisch", "CZT_Logic_Control_Timer_TgmRead_Zyklisch", QT_TRANSLATE_NOOP("QMainWindow", "TGM zyklisch lesen"), 0, 0, nullptr, 0, nullptr, nullptr},
    {108, "Timer_Kontakt", "CZT_Logic_Control_Timer_Kontakt", QT_TRANSLATE_NOOP("QMainWindow", "Kontaktentprellung"), 0, 0, nullptr, 0, nullptr, nullptr},
    {109, "Timer_Timeserver", "CZT_Logic_Control_Timer_Timeserver", QT_TRANSLATE_NOOP("QMainWindow", "Zeit Server"), 0, 0, nullptr, 0, nullptr, nullptr},
    {110, "Timer_Treppe", "CZT_Logic_Control_Timer_Treppe", QT_TRANSLATE_NOOP("QMainWindow", "Treppenhaus"), 0, 0, nullptr, 0, nullptr, nullptr},
    {111, "Timer_Timeslave", "CZT_Logic_Control_Timer_Timeslave", QT_TRANSLATE_NOOP("QMainWindow", "Zeit Client"), 0, 0, nullptr, k_logic_once_per_project, nullptr, nullptr},
    {112, "Timer_TgmWrite_Zyklisch", "CZT_Logic_Control_Timer_TgmWrite_Zyklisch", QT_TRANSLATE_NOOP("QMainWindow", "TGM zyklisch senden"), 0, 0, nullptr, 0, nullptr, nullptr},
    {200, "Vergleich_Kl", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '2', 0, nullptr, 0, nullptr, nullptr},
    {201, "Vergleich_Kl_Gleich", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '4', 0, nullptr, 0, nullptr, nullptr},
    {202, "Vergleich_Gr", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '3', 0, nullptr, 0, nullptr, nullptr},
    {203, "Vergleich_Gr_Gleich", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '5', 0, nullptr, 0, nullptr, nullptr},
    {204, "Vergleich_Gleich", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '0', 0, nullptr, 0, nullptr, nullptr},
    {205, "Vergleich", "CZT_Logic_Control_Vergleich", QT_TRANSLATE_NOOP("QMainWindow", "Vergleich"), '0', 0, nullptr, 0, nullptr, nullptr},
    {210, "Vergleich_S1_S2", "CZT_Logic_Control_Vergleich_S1_S2", QT_TRANSLATE_NOOP("QMainWindow", "Schwellwert"), 0, 0, nullptr, 0, nullptr, nullptr},
    {220, "Wenn", "CZT_Logic_Control_Wenn", QT_TRANSLATE_NOOP("QMainWindow", "Wenn"), 0, 0, nullptr, 0, nullptr, nullptr},
    {300, "Math_Add", "CZT_Logic_Control_Math_Add", QT_TRANSLATE_NOOP("QMainWindow", "Addition"), 0, 0, nullptr, 0, nullptr, nullptr},
    {301, "Math_Sub", "CZT_Logic_Control_Math_Sub", QT_TRANSLATE_NOOP("QMainWindow", "Subtraktion"), 0, 0, nullptr, 0, nullptr, nullptr},
    {302, "Math_Mul", "CZT_Logic_Control_Math_Mul", QT_TRANSLATE_NOOP("QMainWindow", "Multiplikation"), 0, 0, nullptr, 0, nullptr, nullptr},
    {303, "Math_Div", "CZT_Logic_Control_Math_Div", QT_TRANSLATE_NOOP("QMainWindow", "Division"), 0, 0, nullptr, 0, nullptr, nullptr},
    {304, "Math_Abs", "CZT_Logic_Control_Math_Abs", QT_TRANSLATE_NOOP("QMainWindow", "Absolutwert"), 0, 0, nullptr, 0, nullptr, nullptr},
    {305, "Math_Sun", "CZT_Logic_Control_Math_Sun", QT_TRANSLATE_NOOP("QMainWindow", "Sonnenstand"), 0, 0, nullptr, 0, nullptr, nullptr},
    {306, "Math_Min", "CZT_Logic_Control_Math_Min", QT_TRANSLATE_NOOP("QMainWindow", "Minimum"), 0, 0, nullptr, 0, nullptr, nullptr},
    {307, "Math_Max\xC5\x9D", "CZT_Logic_Control_Math_Max", QT_TRANSLATE_NOOP("QMainWindow", "Maximum"), 0, 0, nullptr, 0, nullptr, nullptr},
    {308, "Math_Pod", "CZT_Logic_Control_Math_Pod", QT_TRANSLATE_NOOP("QMainWindow", "Potenzieren"), 0, 0, nullptr, 0, nullptr, nullptr},
    {309, "Math_Rad", "CZT_Logic_Control_Math_Rad", QT_TRANSLATE_NOOP("QMainWindow", "n-te Wurzel"), 0, 0, nullptr, 0, nullptr, nullptr},
    {310, "Math_Mod", "CZT_Logic_Control_Math_Mod", QT_TRANSLATE_NOOP("QMainWindow", "Modulo(Div.Rest)"), 0, 0, nullptr, 0, nullptr, nullptr},
    {311, "Math_Avr", "CZT_Logic_Control_Math_Avr", QT_TRANSLATE_NOOP("QMainWindow", "Durchschnitt"), 0, 0, nullptr, 0, nullptr, nullptr},
    {312, "Timestamp_To_Date", "CZT_Logic_Control_Math_Timestamp_To_Date", QT_TRANSLATE_NOOP("QMainWindow", "Zeitstempel als Datum"), 0, 0, nullptr, 0, nullptr, nullptr},
    {313, "Date_To_Timestamp", "CZT_Logic_Control_Math_Date_To_Timestamp", QT_TRANSLATE_NOOP("QMainWindow", "Datum als Zeitstempel"), 0, 0, nullptr, 0, nullptr, nullptr},
    {900, "Script", "CZT_Logic_Control_Script", QT_TRANSLATE_NOOP("QMainWindow", "Script"), 0, 0, nullptr, 0, nullptr, nullptr},
    {901, "Tasterschnittstelle", "CZT_Logic_Control_Tasterschnittstelle", QT_TRANSLATE_NOOP("QMainWindow", "Taster"), 0, 0, nullptr, 0, nullptr, nullptr},
    {902, "Mail", "CZT_Logic_Control_Mail", QT_TRANSLATE_NOOP("QMainWindow", "Mail"), 0, 0, nullptr, 0, nullptr, nullptr},
    {903, "Net_In", "CZT_Logic_Control_Net_In", QT_TRANSLATE_NOOP("QMainWindow", "Netzwerk Eingang"), 0, 0, nullptr, 0, nullptr, nullptr},
    {904, "Net_Out", "CZT_Logic_Control_Net_Out", QT_TRANSLATE_NOOP("QMainWindow", "Netzwerk Ausgang"), 0, 0, nullptr, 0, nullptr, nullptr},
    {905, "Net_Wol", "CZT_Logic_Control_Net_Wol", QT_TRANSLATE_NOOP("QMainWindow", "Wake on LAN"), 0, 0, nullptr, 0, nullptr, nullptr},
    {906, "Cmd", "CZT_Logic_Control_Cmd", QT_TRANSLATE_NOOP("QMainWindow", "Befehl"), 0, 0, nullptr, 0, nullptr, nullptr},
    {907, "RGB", "CZT_Logic_Control_RGB", QT_TRANSLATE_NOOP("QMainWindow", "RGBW"), 0, 0, nullptr, 0, nullptr, nullptr},
    {908, "Ekey", "CZT_Logic_Control_Ekey", QT_TRANSLATE_NOOP("QMainWindow", "E-Key"), 0, 0, nullptr, 0, nullptr, nullptr},
    {909, "WR_Kostal", "CZT_Logic_Control_WR_Kostal", QT_TRANSLATE_NOOP("QMainWindow", "Kostal Wechselr."), 0, 0, nullptr, 0, nullptr, nullptr},
    {910, "Elsner", "CZT_Logic_Control_Elsner", QT_TRANSLATE_NOOP("QMainWindow", "Wetterstation"), 0, 0, nullptr, 0, nullptr, nullptr},
    {911, "Rollo", "CZT_Logic_Control_Rollo", QT_TRANSLATE_NOOP("QMainWindow", "Rollo digital"), 0, 0, nullptr, 0, nullptr, nullptr},
    {912, "Raffstore", "CZT_Logic_Control_Raffstore", QT_TRANSLATE_NOOP("QMainWindow", "Raffstore digital"), 0, 0, nullptr, 0, nullptr, nullptr},
    {913, "Jablotron", "CZT_Logic_Control_Jablotron", QT_TRANSLATE_NOOP("QMainWindow", "Alarm Jablotron"), 0, 0, nullptr, 0, nullptr, nullptr},
    {914, "Hausstatus", "CZT_Logic_Control_Hausstatus", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {915, "Hausstatus_HMLO", "CZT_Logic_Control_Hausstatus_HMLO", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus HMLO"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {916, "Hausstatus_BWM", "CZT_Logic_Control_Hausstatus_BWM", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus BWM"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {917, "Sentiotec", "CZT_Logic_Control_Sentiotec", QT_TRANSLATE_NOOP("QMainWindow", "Sentiotec Sauna"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {918, "Alarmanzeige", "CZT_Logic_Control_Alarmanzeige", QT_TRANSLATE_NOOP("QMainWindow", "Alarmanzeige"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {919, "ABI", "CZT_Logic_Control_ABI", QT_TRANSLATE_NOOP("QMainWindow", "Alarm ABI (experimentell)"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {920, "Hausstatus_Rollo", "CZT_Logic_Control_Hausstatus_Rollo", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Rollo"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {921, "Hausstatus_Raumregler", "CZT_Logic_Control_Hausstatus_Raumregler", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Raumregler"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {922, "Hausstatus_Beschattung", "CZT_Logic_Control_Hausstatus_Beschattung", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Beschattung"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {923, "Hausstatus_Dimmer", "CZT_Logic_Control_Hausstatus_Dimmer", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Dimmer"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {924, "Hausstatus_Scene_Gruppe", "CZT_Logic_Control_Hausstatus_Scene_Gruppe", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Szene Gruppe"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {925, "Hausstatus_WS_Sicherheit", "CZT_Logic_Control_Hausstatus_WS_Sicherheit", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus WS Sich."), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {926, "Hausstatus_WS_Anzeige", "CZT_Logic_Control_Hausstatus_WS_Anzeige", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus WS Anz."), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {927, "Hausstatus_Scene_Einzel", "CZT_Logic_Control_Hausstatus_Scene_Einzel", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Szene Einzel"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {928, "Hausstatus_Codeschalter", "CZT_Logic_Control_Hausstatus_Codeschalter", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Codeschalter"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {929, "Hausstatus_Codesch_Aktion_S_US", "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Codes. Aktion S/US"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {930, "Hausstatus_Codesch_Aktion_Einfach", "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Codes. Aktion einfach"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {931, "Hausstatus_Codesch_Aktion_EA", "CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Codes. Aktion E/A"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {932, "Hausstatus_RGBW", "CZT_Logic_Control_Hausstatus_RGBW", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus RGBW (experimentell)"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {933, "Hausstatus_RGBW_SEQU", "CZT_Logic_Control_Hausstatus_RGBW_SEQU", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus RGBW Sequenz (experimentell)"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {934, "Hausstatus_AW_Sim", "CZT_Logic_Control_Hausstatus_AW_Sim", QT_TRANSLATE_NOOP("QMainWindow", "Hausstatus Anwesenheit Sim. (experimentell)"), 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {950, "Hausstatus_End", nullptr, nullptr, 0, 0, nullptr, k_logic_house_state, nullptr, nullptr},
    {1000, "Prg_UP_Call", "CZT_Logic_Control_UP_Call", QT_TRANSLATE_NOOP("QMainWindow", "Unterprogramm Aufruf"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1001, "Prg_UP_Input", "CZT_Logic_Control_UP_Inputs", QT_TRANSLATE_NOOP("QMainWindow", "Unterprogramm Eingänge"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1002, "Prg_UP_Output", "CZT_Logic_Control_UP_Outputs", QT_TRANSLATE_NOOP("QMainWindow", "Unterprogramm Ausgänge"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1020, "Alarm_Meder", "CZT_Logic_Control_Alarm_Melder", QT_TRANSLATE_NOOP("QMainWindow", "Meldeanlage Melder"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1021, "Alarm_Bereich", "CZT_Logic_Control_Alarm_Bereich", QT_TRANSLATE_NOOP("QMainWindow", "Meldeanlage Bereich"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1022, "Alarm_Zentrale_Innen_Aussen", "CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", QT_TRANSLATE_NOOP("QMainWindow", "Meldeanlage Zentrale innen/außen"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1023, "Alarm_Zentrale_Einfach", "CZT_Logic_Control_Alarm_Zentrale_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "Meldeanlage Zentrale Einfach"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1100, "Heizung_Zweipunktreger1", "CZT_Logic_Control_Heizung_Zweipunktregler1", QT_TRANSLATE_NOOP("QMainWindow", "Zweipunktregler 1"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1101, "Heizung_Zweipunktreger2", "CZT_Logic_Control_Heizung_Zweipunktregler2", QT_TRANSLATE_NOOP("QMainWindow", "Zweipunktregler 2"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1102, "Heizung_PID_Regler", "CZT_Logic_Control_Heizung_PID_Regler", QT_TRANSLATE_NOOP("QMainWindow", "PID Regler"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1103, "Heizung_Raumregler", "CZT_Logic_Control_Heizung_Raumregler", QT_TRANSLATE_NOOP("QMainWindow", "Raumregler"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1104, "Heizung_Heizkurve", "CZT_Logic_Control_Heizung_Heizkurve", QT_TRANSLATE_NOOP("QMainWindow", "Heizkurve"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1105, "Heizung_Taupunkt", "CZT_Logic_Control_Heizung_Taupunkt", QT_TRANSLATE_NOOP("QMainWindow", "Taupunkt"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1106, "Heizung_Mischer_Einfach", "CZT_Logic_Control_Heizung_Mischer_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "Mischer einfach"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1107, "Heizung_Dreipunktregler", "CZT_Logic_Control_Heizung_Dreipunktregler", QT_TRANSLATE_NOOP("QMainWindow", "Dreipunktregler"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1108, "Heizung_Mischer_Manuell", "CZT_Logic_Control_Heizung_Mischer_Manuell", QT_TRANSLATE_NOOP("QMainWindow", "Mischer manuell"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1109, "Heizung_Raumbediengeraet", "CZT_Logic_Control_Heizung_Raumbediengeraet", QT_TRANSLATE_NOOP("QMainWindow", "Raumbediengerät"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1110, "Heizung_HzKu_Umschaltung", "CZT_Logic_Control_Heizung_HzKu_Umschaltung", QT_TRANSLATE_NOOP("QMainWindow", "HZ/KÜ Umschaltung"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1111, "Heizung_Heizkreis", "CZT_Logic_Control_Heizung_Heizkreis", QT_TRANSLATE_NOOP("QMainWindow", "Heizkreis"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1112, "Heizung_Mischer_RL", "CZT_Logic_Control_Heizung_Mischer_RL", QT_TRANSLATE_NOOP("QMainWindow", "Mischer RL begrenzt"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1113, "Heizung_HeizKuehlkurve", "CZT_Logic_Control_Heizung_HeizKuehlkurve", QT_TRANSLATE_NOOP("QMainWindow", "Heiz-Kühlkurve"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1114, "Heizung_Mischer_Rollo_Akt", "CZT_Logic_Control_Heizung_Mischer_Rollo_Akt", QT_TRANSLATE_NOOP("QMainWindow", "Mischer Rollo Akt."), 0, 0, nullptr, 0, nullptr, nullptr},
    {1120, "Heizung_Schema_00", "CZT_Logic_Control_Schema_00", QT_TRANSLATE_NOOP("QMainWindow", "Schema 00 Pufferaldung"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1121, "Heizung_Schema_01", "CZT_Logic_Control_Schema_01", QT_TRANSLATE_NOOP("QMainWindow", "Schema 01 Solar 1"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1122, "Heizung_Schema_02", "CZT_Logic_Control_Schema_02", QT_TRANSLATE_NOOP("QMainWindow", "Schema 02 Solar 2"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1123, "Heizung_Schema_03", "CZT_Logic_Control_Schema_03", QT_TRANSLATE_NOOP("QMainWindow", "Schema 03 Solar 3"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1124, "Heizung_Schema_04", "CZT_Logic_Control_Schema_04", QT_TRANSLATE_NOOP("QMainWindow", "Schema 04 Solar 4"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1150, "Heizung_WS_System_Master", "CZT_Logic_Control_Heizung_WS_System_Master", QT_TRANSLATE_NOOP("QMainWindow", "WS System Zentrale"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1151, "Heizung_WS_System_Slave", "CZT_Logic_Control_Heizung_WS_System_Slave", QT_TRANSLATE_NOOP("QMainWindow", "WS System Modul"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1170, "Heizung_Schema_100_Rspv", "CZT_Logic_Control_Schema_100_Rspv", QT_TRANSLATE_NOOP("QMainWindow", "Schema 100 Rückspülventil"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1171, "Heizung_Schema_101_Wez_Boiler", "CZT_Logic_Control_Schema_101_Wez_Boiler", QT_TRANSLATE_NOOP("QMainWindow", "Schema 101 Wärmeerzeuger+Boiler"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1172, "Heizung_Schema_102_Beregnung", "CZT_Logic_Control_Schema_102_Beregnung", QT_TRANSLATE_NOOP("QMainWindow", "Schema 102 Beregnung einfach"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1199, "Heizung_Schema_Max", nullptr, nullptr, 0, 0, nullptr, 0, nullptr, nullptr},
    {1200, "Counter_CSV", "CZT_Logic_Control_Counter_CSV", QT_TRANSLATE_NOOP("QMainWindow", "CSV"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1201, "Counter_STWMJ", "CZT_Logic_Control_Counter_STWMJ", QT_TRANSLATE_NOOP("QMainWindow", "STWMJ"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1202, "Counter_Impuls", "CZT_Logic_Control_Counter_Impuls", QT_TRANSLATE_NOOP("QMainWindow", "Impuls"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1203, "Counter_Uptime", "CZT_Logic_Control_Counter_Uptime", QT_TRANSLATE_NOOP("QMainWindow", "Einschaltzeit"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1204, "Counter_Avr_Gleitend", "CZT_Logic_Control_Counter_Avr_Gleitend", QT_TRANSLATE_NOOP("QMainWindow", "Durchschn.Gleitend"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1205, "Counter_UpDown", "CZT_Logic_Control_Counter_UpDown", QT_TRANSLATE_NOOP("QMainWindow", "Auf/Ab"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1206, "Counter_KWH", "CZT_Logic_Control_Counter_KWH", QT_TRANSLATE_NOOP("QMainWindow", "kWh"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1300, "Energie_PV_Heizstab", "CZT_Logic_Energie_PV_Heizstab", QT_TRANSLATE_NOOP("QMainWindow", "PV Heizstab"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1301, "Energie_PV_Last", "CZT_Logic_Energie_PV_Last", QT_TRANSLATE_NOOP("QMainWindow", "PV Lastzuschaltung"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1304, "Energie_BWM_Einfach", "CZT_Logic_Energie_BWM_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "BWM Einfach"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1305, "Energie_Druckventil", "CZT_Logic_Energie_Druckventil", QT_TRANSLATE_NOOP("QMainWindow", "Druckv. Zusch."), 0, 0, nullptr, 0, nullptr, nullptr},
    {1306, "Energie_Aussenlicht", "CZT_Logic_Energie_Aussenlicht", QT_TRANSLATE_NOOP("QMainWindow", "Licht/Helligk."), 0, 0, nullptr, 0, nullptr, nullptr},
    {1307, "Energie_Beschattung_Einfach", "CZT_Logic_Energie_Beschattung_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "Beschattung einfach"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1308, "Energie_Konstantlicht", "CZT_Logic_Energie_Konstantlicht", QT_TRANSLATE_NOOP("QMainWindow", "Konstantlicht"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1309, "Energie_PV_Laufzeit", "CZT_Logic_Energie_PV_Laufzeit", QT_TRANSLATE_NOOP("QMainWindow", "PV Laufzeit (experimentell)"), 0, 60, nullptr, 0, nullptr, nullptr},
    {1903, "Net_API", "CZT_Logic_Control_Net_API", QT_TRANSLATE_NOOP("QMainWindow", "Netzwerk API"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1908, "Ekey_Aktion_Einfach", "CZT_Logic_Control_Ekey_Aktion_Einfach", QT_TRANSLATE_NOOP("QMainWindow", "E-Key Aktion einfach"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1920, "IP_Cam_Snapshot", "CZT_Logic_Control_IP_Cam_Snapshot", QT_TRANSLATE_NOOP("QMainWindow", "IP Kam. Snapshot"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1921, "Open_Weather", "CZT_Logic_Control_Open_Weather", QT_TRANSLATE_NOOP("QMainWindow", "Online Wetter (experimentell)"), 0, 0, nullptr, k_logic_once_per_project, nullptr, nullptr},
    {1922, "WR_Fronius", "CZT_Logic_Control_WR_Fronius", QT_TRANSLATE_NOOP("QMainWindow", "Fronius Wechselr. (experimentell)"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1923, "Net_Keba", "CZT_Logic_Control_Keba", QT_TRANSLATE_NOOP("QMainWindow", "KEBA Ladestation (experimentell)"), 0, 0, nullptr, 0, nullptr, nullptr},
    {1924, "JSON", "CZT_Logic_Control_JSON", QT_TRANSLATE_NOOP("QMainWindow", "JSON API"), 0, 0, nullptr, 0, nullptr, nullptr},
    {9107, "Timer_TgmRead_Trigger", "CZT_Logic_Control_Timer_TgmRead_Trigger", QT_TRANSLATE_NOOP("QMainWindow", "TGM lesen Trigger"), 0, 0, nullptr, 0, nullptr, nullptr},
    {9111, "Rollo_KNX", "CZT_Logic_Control_Rollo_KNX", QT_TRANSLATE_NOOP("QMainWindow", "Rollo KNX"), 0, 0, nullptr, 0, nullptr, nullptr},
    {9112, "Raffstore_KNX", "CZT_Logic_Control_Raffstore_KNX", QT_TRANSLATE_NOOP("QMainWindow", "Raffstore KNX"), 0, 0, nullptr, 0, nullptr, nullptr},
};

static_assert(std::size(k_logic_types) == 153, "logic block type table");

ZT_Logic_Type *find_logic_type_row(int type_id)
{
    const auto end = std::end(k_logic_types);
    const auto it = std::lower_bound(std::begin(k_logic_types), end, type_id,
                                     [](const ZT_Logic_Type &row, int id) { return row.id < id; });
    return (it != end && it->id == type_id) ? it : nullptr;
}

} // namespace

const char *logic_type_name(int type_id)
{
    const ZT_Logic_Type *row = find_logic_type_row(type_id);
    return row ? row->name : nullptr;
}

const ZT_Logic_Type *logic_type(int type_id)
{
    return find_logic_type_row(type_id);
}

int logic_type_count()
{
    return int(std::size(k_logic_types));
}

const ZT_Logic_Type &logic_type_at(int index)
{
    return k_logic_types[index];
}

bool set_logic_type_maker(int type_id, ZT_Logic_Control_Maker maker, const ZT_Logic_Block_Desc *desc)
{
    ZT_Logic_Type *row = find_logic_type_row(type_id);
    if (!row || !row->class_name)
        return false;
    row->maker = maker;
    row->desc = desc;
    return true;
}

QString logic_type_title(int type_id)
{
    const ZT_Logic_Type *row = logic_type(type_id);
    if (!row || !row->title)
        return QStringLiteral("UNKNOWN");
    return QCoreApplication::translate("QMainWindow", row->title);
}

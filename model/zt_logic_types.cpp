/*
 * Maps a block type id to its fixed name through one constant table and a binary search over it.
 * The table is static data, so returned pointers stay valid for the whole run and must not be
 * freed. The search depends on the rows being in ascending id order. Ids have gaps, and an id
 * inside a gap has no name.
 */
#include "model/zt_logic_types.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row. The name points to a string literal, so a row owns no memory and needs no
// clean-up.
struct Logic_Type_Name {
    int id;
    const char *name;
};

// Sorted by id.
const Logic_Type_Name k_logic_types[] = {
    {10, "Comment"},
    {11, "Const"},
    {12, "Label"},

    {50, "Bit_And"},
    {51, "Bit_Or"},
    {52, "Bit_XOr"},
    {53, "Bit_Inv"},
    {54, "Bit_Zuweisung_1_1"},
    {55, "Bit_Zuweisung_1_N"},

    {60, "Bit_Eingangswahlschalter"},
    {61, "Bit_HandAuto"},
    {62, "Bit_Set_Reset"},
    {63, "Bit_Ausgangswahlschalter"},
    {64, "Bit_Pack"},
    {65, "Bit_UnPack"},
    {66, "Bit_Tgm_In"},
    {67, "Bit_Tgm_Out"},
    {68, "Bit_Init"},
    {69, "Bit_Tor"},
    {70, "Bit_Trennwand"},
    {71, "Bit_Stufe"},
    {72, "Bit_Scene_Start_Trigger"},
    {73, "Bit_Scene_Start"},
    {74, "Bit_Scene"},

    {100, "Timer_TON"},
    {101, "Timer_TOF"},
    {102, "Timer_TPULS"},
    {103, "Timer_Takt"},
    {104, "Timer_Reset_PULS"},
    {105, "Timer_PWM"},
    {106, "Timer_TgmCheck"},
    {107, "Timer_TgmRead_Zyklisch"},
    {108, "Timer_Kontakt"},
    {109, "Timer_Timeserver"},
    {110, "Timer_Treppe"},
    {111, "Timer_Timeslave"},
    {112, "Timer_TgmWrite_Zyklisch"},

    {200, "Vergleich_Kl"},
    {201, "Vergleich_Kl_Gleich"},
    {202, "Vergleich_Gr"},
    {203, "Vergleich_Gr_Gleich"},
    {204, "Vergleich_Gleich"},
    {205, "Vergleich"},
    {210, "Vergleich_S1_S2"},
    {220, "Wenn"},

    {300, "Math_Add"},
    {301, "Math_Sub"},
    {302, "Math_Mul"},
    {303, "Math_Div"},
    {304, "Math_Abs"},
    {305, "Math_Sun"},
    {306, "Math_Min"},
    {307, "Math_Max\xC5\x9D"},
    {308, "Math_Pod"},
    {309, "Math_Rad"},
    {310, "Math_Mod"},
    {311, "Math_Avr"},
    {312, "Timestamp_To_Date"},
    {313, "Date_To_Timestamp"},

    {900, "Script"},
    {901, "Tasterschnittstelle"},
    {902, "Mail"},
    {903, "Net_In"},
    {904, "Net_Out"},
    {905, "Net_Wol"},
    {906, "Cmd"},
    {907, "RGB"},
    {908, "Ekey"},
    {909, "WR_Kostal"},
    {910, "Elsner"},
    {911, "Rollo"},
    {912, "Raffstore"},
    {913, "Jablotron"},
    {914, "Hausstatus"},
    {915, "Hausstatus_HMLO"},
    {916, "Hausstatus_BWM"},
    {917, "Sentiotec"},
    {918, "Alarmanzeige"},
    {919, "ABI"},

    {920, "Hausstatus_Rollo"},
    {921, "Hausstatus_Raumregler"},
    {922, "Hausstatus_Beschattung"},
    {923, "Hausstatus_Dimmer"},
    {924, "Hausstatus_Scene_Gruppe"},
    {925, "Hausstatus_WS_Sicherheit"},
    {926, "Hausstatus_WS_Anzeige"},
    {927, "Hausstatus_Scene_Einzel"},
    {928, "Hausstatus_Codeschalter"},
    {929, "Hausstatus_Codesch_Aktion_S_US"},
    {930, "Hausstatus_Codesch_Aktion_Einfach"},
    {931, "Hausstatus_Codesch_Aktion_EA"},
    {932, "Hausstatus_RGBW"},
    {933, "Hausstatus_RGBW_SEQU"},
    {934, "Hausstatus_AW_Sim"},
    {950, "Hausstatus_End"},

    {1000, "Prg_UP_Call"},
    {1001, "Prg_UP_Input"},
    {1002, "Prg_UP_Output"},

    {1020, "Alarm_Meder"},
    {1021, "Alarm_Bereich"},
    {1022, "Alarm_Zentrale_Innen_Aussen"},
    {1023, "Alarm_Zentrale_Einfach"},

    {1100, "Heizung_Zweipunktreger1"},
    {1101, "Heizung_Zweipunktreger2"},
    {1102, "Heizung_PID_Regler"},
    {1103, "Heizung_Raumregler"},
    {1104, "Heizung_Heizkurve"},
    {1105, "Heizung_Taupunkt"},
    {1106, "Heizung_Mischer_Einfach"},
    {1107, "Heizung_Dreipunktregler"},
    {1108, "Heizung_Mischer_Manuell"},
    {1109, "Heizung_Raumbediengeraet"},
    {1110, "Heizung_HzKu_Umschaltung"},
    {1111, "Heizung_Heizkreis"},
    {1112, "Heizung_Mischer_RL"},
    {1113, "Heizung_HeizKuehlkurve"},
    {1114, "Heizung_Mischer_Rollo_Akt"},

    {1120, "Heizung_Schema_00"},
    {1121, "Heizung_Schema_01"},
    {1122, "Heizung_Schema_02"},
    {1123, "Heizung_Schema_03"},
    {1124, "Heizung_Schema_04"},
    {1150, "Heizung_WS_System_Master"},
    {1151, "Heizung_WS_System_Slave"},
    {1170, "Heizung_Schema_100_Rspv"},
    {1171, "Heizung_Schema_101_Wez_Boiler"},
    {1172, "Heizung_Schema_102_Beregnung"},
    {1199, "Heizung_Schema_Max"},

    {1200, "Counter_CSV"},
    {1201, "Counter_STWMJ"},
    {1202, "Counter_Impuls"},
    {1203, "Counter_Uptime"},
    {1204, "Counter_Avr_Gleitend"},
    {1205, "Counter_UpDown"},
    {1206, "Counter_KWH"},

    {1300, "Energie_PV_Heizstab"},
    {1301, "Energie_PV_Last"},
    {1304, "Energie_BWM_Einfach"},
    {1305, "Energie_Druckventil"},
    {1306, "Energie_Aussenlicht"},
    {1307, "Energie_Beschattung_Einfach"},
    {1308, "Energie_Konstantlicht"},
    {1309, "Energie_PV_Laufzeit"},

    {1903, "Net_API"},
    {1908, "Ekey_Aktion_Einfach"},
    {1920, "IP_Cam_Snapshot"},
    {1921, "Open_Weather"},
    {1922, "WR_Fronius"},
    {1923, "Net_Keba"},
    {1924, "JSON"},

    {9107, "Timer_TgmRead_Trigger"},
    {9111, "Rollo_KNX"},
    {9112, "Raffstore_KNX"},
};

// Guards the row count alone: adding or removing a row stops the build until the number is changed
// with it. A misplaced or repeated id goes unnoticed here. A row out of order can make the search
// miss it or its neighbours, and of two adjacent rows with the same id the first would be
// returned.
static_assert(std::size(k_logic_types) == 153, "logic block type table");

} // namespace

// Gives null for an id without a row, so a caller has to test the result before using it as text.
// ZT_LOGIC_Control::write_xml() does so and writes an empty type.
const char *logic_type_name(int type_id)
{
    const auto end = std::end(k_logic_types);
    // Finds the first row whose id is not below type_id, in about eight steps for 153 rows. The
    // comparison takes a row and a plain int, in that order, so no dummy row has to be built for
    // the sought id.
    const auto it = std::lower_bound(std::begin(k_logic_types), end, type_id,
                                     [](const Logic_Type_Name &row, int id) { return row.id < id; });
    // The row found may belong to a larger id, hence the equality test: 56 lands on row 60 and
    // gives null, while 60 lands on the same row and gives its name. An id above 9112 yields end,
    // which has to be ruled out first because it points past the last row.
    return (it != end && it->id == type_id) ? it->name : nullptr;
}

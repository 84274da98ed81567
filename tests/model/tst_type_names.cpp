/*
 * Checks gui_type_name and logic_type_name, which map a numeric type id to its name, against two
 * constant tables. Each row must come back byte for byte, chosen ids beside the named groups and
 * at both ends of int must give null, and a scan from -1000 to 20000 must find as many names as
 * the table has rows. Within that range, a name added, removed or renumbered in a lookup therefore
 * fails here until table and row count are changed with it. The tests share only the constant
 * tables and do not depend on their order.
 */
#include <QtTest>

#include "model/zt_gui_types.h"
#include "model/zt_logic_types.h"
#include "support/test_registry.h"

namespace {

// One expected pair. The names are string literals, so the pointers stay valid for the whole run
// and nobody frees them.
struct Row {
    // Unique within its own table only: 10 is CAM_Http_Image in the first table and Comment in the
    // second.
    int id;
    // Compared byte for byte, so case and spelling count as they stand: App_Zt_Scene, but
    // APP_Zt_Scene_Page.
    const char *name;
};

// A new row also needs the 84 in gui_row_count raised. Each id may appear once: a second row with
// the same id would lengthen the array but not add to the names the scan finds.
const Row k_gui_rows[] = {
    {0, "Label_Static_Text"},
    {1, "Label_Value"},
    {10, "CAM_Http_Image"},
    {11, "CAM_MJPEG"},
    {12, "Website"},
    {13, "Progress"},
    {14, "Image"},
    {15, "Image_OnOff"},
    {16, "Fuellstand"},
    {17, "Form"},
    {18, "Label_Var_Text"},
    {19, "Analoganzeige"},
    {20, "Alarmanzeige"},
    {21, "Image_Gif"},
    {22, "Image_Value"},
    {100, "Button_FlipSwitch"},
    {101, "Slider_Hor"},
    {102, "Slider_Ver"},
    {103, "Edit"},
    {104, "Progress_Hor"},
    {105, "Progress_Ver"},
    {106, "App_Zt_Rollo"},
    {107, "App_Zt_Raffstor"},
    {108, "App_Zt_Dimmer"},
    {109, "App_Zt_Schalter"},
    {110, "App_Zt_Seitenwechsel"},
    {111, "App_Zt_Clock"},
    {112, "App_Zt_Value"},
    {113, "App_Zt_Slider"},
    {114, "App_Zt_Text"},
    {115, "App_Zt_Scene"},
    {116, "App_Zt_IP_Cam"},
    {117, "App_Zt_Raumr"},
    {118, "App_Zt_Rgb"},
    {120, "Button_Universal"},
    {121, "Button_Seitenwechsel"},
    {122, "Button_Gruppe"},
    {123, "Button_Startapp"},
    {124, "Button_Sound"},
    {200, "Popup_Button_Mehrfach"},
    {201, "Popup_Container"},
    {202, "Popup_Button_Einfach"},
    {210, "Sprachumschaltung"},
    {1103, "Logic_Param"},
    {1116, "App_Zt_IP_Cam_Snapshot"},
    {1119, "App_Zt_Dimmer_PM"},
    {1120, "App_Zt_Clock_Group"},
    {1121, "App_Zt_Frame"},
    {1122, "App_Seite_Titel"},
    {1123, "App_Zt_Heizkreis"},
    {1124, "App_Zt_Open_Weather"},
    {1125, "App_System_Einstellungen"},
    {1126, "APP_Zt_Scene_Page"},
    {1200, "App_Zt_End"},
    {1500, "App_Hausstatus_Dimmer"},
    {1501, "App_Hausstatus_Rollo"},
    {1502, "App_Hausstatus_Seitenwechsel"},
    {1503, "App_Hausstatus_Seite_Titel"},
    {1504, "App_Hausstatus_Seitenwechsel_Slider"},
    {1505, "App_Hausstatus_Uhr"},
    {1506, "App_Hausstatus_Einstellungen"},
    {1507, "App_Hausstatus_Raumregler"},
    {1508, "App_Hausstatus_Hausstatus"},
    {1509, "App_Hausstatus_Szene_Gruppe"},
    {1510, "App_Hausstatus_HMLO"},
    {1511, "App_Hausstatus_BWM"},
    {1512, "App_Hausstatus_RGB"},
    {1513, "Haausstatus_Popup_Button_Mehrfach"},
    {1514, "Haausstatus_Popup_Container"},
    {1515, "Haausstatus_Popup_Button_Einfach"},
    {1516, "App_Hausstatus_Beschattung"},
    {1517, "App_Hausstatus_Seitenwechsel_Gruppe"},
    {1518, "App_Hausstatus_WS_Sicherheit"},
    {1519, "App_Hausstatus_WS_Anzeige"},
    {1520, "App_Hausstatus_Szene_Einzel"},
    {1521, "App_Hausstatus_Codeschalter"},
    {1522, "App_Hausstatus_Raumregler_KNX"},
    {1523, "App_Hausstatus_Button"},
    {1524, "App_Hausstatus_Open_Weather"},
    {1525, "App_Hausstatus_RGBW"},
    {1526, "App_Hausstatus_RGBW_SEQU"},
    {1527, "App_Hausstatus_AW_Sim"},
    {1528, "App_Hausstatus_System_Einstellungen"},
    {1600, "App_Hausstatus_End"},
};

// The same rules as for k_gui_rows, with 153 rows counted in logic_row_count. Ids 1103 and 1120 to
// 1124 stand in both tables under different names, so a row must go into the table of its own
// lookup. The name of 307 ends in two bytes written as hex escapes, which keeps it independent of
// the encoding of the source.
const Row k_logic_rows[] = {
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

// Ids with a name between min and max.
int named_ids(const char *(*lookup)(int), int min, int max)
{
    // Only null or not null matters here; the text is left to the row tests. Both ends are
    // included, so -1000 to 20000 makes 21001 calls.
    int n = 0;
    // max must stay below the largest int. With 2147483647 the condition would hold for every id
    // and the increment would overflow.
    for (int id = min; id <= max; ++id)
        if (lookup(id))
            ++n;
    return n;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row, so the two names must be
// changed together.
class TstTypeNames : public QObject {
    Q_OBJECT
private slots:
    void gui_rows_data();
    void gui_rows();
    void gui_unknown_data();
    void gui_unknown();
    void gui_row_count();
    void logic_rows_data();
    void logic_rows();
    void logic_unknown_data();
    void logic_unknown();
    void logic_row_count();
    void logic_name_with_two_byte_letter();
};

void TstTypeNames::gui_rows_data()
{
    // Column names and types must match the QFETCH lines in gui_rows, since they are looked up by
    // name at run time.
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("name");
    // The id serves as the row's tag, so a failure names the id. The name is wrapped in QByteArray
    // because a plain const char * would be streamed as a QString and not fit the column type.
    for (const Row &r : k_gui_rows)
        QTest::newRow(QByteArray::number(r.id).constData()) << r.id << QByteArray(r.name);
}

void TstTypeNames::gui_rows()
{
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    const char *got = gui_type_name(id);
    // Must come before the comparison: a QByteArray made from null is merely empty, which would
    // hide that the id has no name at all. On failure QVERIFY leaves the slot.
    QVERIFY(got != nullptr);
    QCOMPARE(QByteArray(got), name);
    // The same pointer every time: the names are never rebuilt.
    QCOMPARE(gui_type_name(id), got);
}

void TstTypeNames::gui_unknown_data()
{
    QTest::addColumn<int>("id");
    // Mostly the neighbours of named groups: 23 follows 22, 119 lies in the hole between 118 and
    // 120, and 1102 and 1104 enclose 1103. The smallest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int, and negating it would give a wider type that breaks the list
    // of ints.
    for (int id : {-1, 2, 9, 23, 99, 119, 125, 203, 211, 1102, 1104, 1201, 1499, 1529, 1601, 2147483647, -2147483647 - 1})
        QTest::newRow(QByteArray::number(id).constData()) << id;
}

void TstTypeNames::gui_unknown()
{
    QFETCH(int, id);
    // The cast gives both sides the type const char *. Null equals only null here, so an empty
    // name for an unknown id would fail too.
    QCOMPARE(gui_type_name(id), static_cast<const char *>(nullptr));
}

void TstTypeNames::gui_row_count()
{
    // Guards the table itself, so that a row lost from it is noticed even if the lookup lost the
    // same name.
    QCOMPARE(int(sizeof k_gui_rows / sizeof k_gui_rows[0]), 84);
    // Finds names that no row lists. If the lookup also knew 119, the row tests would still pass
    // for the 84 ids, but this count would be 85.
    QCOMPARE(named_ids(gui_type_name, -1000, 20000), 84);
}

void TstTypeNames::logic_rows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("name");
    // A loop over the table, so a new row is tested without any change here.
    for (const Row &r : k_logic_rows)
        QTest::newRow(QByteArray::number(r.id).constData()) << r.id << QByteArray(r.name);
}

void TstTypeNames::logic_rows()
{
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    const char *got = logic_type_name(id);
    // Null is ruled out first, for the same reason as in gui_rows.
    QVERIFY(got != nullptr);
    QCOMPARE(QByteArray(got), name);
    QCOMPARE(logic_type_name(id), got);
}

void TstTypeNames::logic_unknown_data()
{
    QTest::addColumn<int>("id");
    // 0 and 1 are named in the other table but not in this one, which would show if the two
    // lookups were mixed up. 935 and 949 are the ends of the hole between 934 and 950, and 1302
    // lies between 1301 and 1304.
    for (int id : {-1, 0, 1, 9, 13, 56, 75, 113, 221, 314, 899, 935, 949, 999, 1003, 1115, 1125, 1198, 1207,
                   1302, 1310, 1925, 9108, 9113, 2147483647, -2147483647 - 1})
        QTest::newRow(QByteArray::number(id).constData()) << id;
}

void TstTypeNames::logic_unknown()
{
    QFETCH(int, id);
    QCOMPARE(logic_type_name(id), static_cast<const char *>(nullptr));
}

void TstTypeNames::logic_row_count()
{
    QCOMPARE(int(sizeof k_logic_rows / sizeof k_logic_rows[0]), 153);
    // Ids up to 9112 are in use, so the scan has to reach far beyond the dense groups; 20000
    // leaves room above them.
    QCOMPARE(named_ids(logic_type_name, -1000, 20000), 153);
}

void TstTypeNames::logic_name_with_two_byte_letter()
{
    const QByteArray name(logic_type_name(307));
    // Eight bytes for Math_Max and two for the last letter: the size counts bytes, not characters.
    QCOMPARE(name.size(), 10);
    // The expected bytes are appended one by one, independent of the escapes in the table. The
    // casts are needed because 0xC5 and 0x9D are int literals.
    QCOMPARE(name, QByteArray("Math_Max") + char(0xC5) + char(0x9D));
}

TARNO_TEST_APPLESS_MAIN(TstTypeNames)
#include "tst_type_names.moc"

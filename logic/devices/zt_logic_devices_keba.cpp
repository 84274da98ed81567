// The charging-station block (1923): four inputs steer charging (mode,
// automatic enable, a manual current, the PV surplus), 27 outputs report
// the station's state and measurements. Its page shows the parameters out
// of their order.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define KEBA "CZT_Logic_Control_Keba"
#define KEBA_TR(text) QT_TRANSLATE_NOOP(KEBA, text)

constexpr ZT_Logic_Pin_Desc k_keba_in[] = {{"BA", KEBA_TR("Betriebsart*")},
                                           {"FG", KEBA_TR("Freigabe Autom.")},
                                           {"LM", KEBA_TR("Ladestrom manuell A")},
                                           {"PV", KEBA_TR("PV Überschuss*")}};
constexpr ZT_Logic_Pin_Desc k_keba_out[] = {{"F1", KEBA_TR("Fehler 1")},
                                            {"F2", KEBA_TR("Fehler 2")},
                                            {"ST", KEBA_TR("Status")},
                                            {"PL", KEBA_TR("Stecker")},
                                            {"ES", KEBA_TR("Enabls sys")},
                                            {"ES", KEBA_TR("Enabls user")},
                                            {"MC", KEBA_TR("Strom Max. akt. A")},
                                            {"MP", KEBA_TR("Strom akt. Wert %")},
                                            {"SM", KEBA_TR("Strom Max. HW A")},
                                            {"SU", KEBA_TR("Strom Max. UDP A")},
                                            {"SF", KEBA_TR("Strom Failsave A")},
                                            {"TF", KEBA_TR("Zeit Failsave s")},
                                            {"OU", KEBA_TR("Ausgang")},
                                            {"IN", KEBA_TR("Eingang")},
                                            {"LZ", KEBA_TR("Aktuelle Ladezeit s")},
                                            {"U1", KEBA_TR("Spannung L1 V")},
                                            {"U2", KEBA_TR("Spannung L2 V")},
                                            {"U3", KEBA_TR("Spannung L3 V")},
                                            {"I1", KEBA_TR("Strom L1 A")},
                                            {"I2", KEBA_TR("Strom L2 A")},
                                            {"I3", KEBA_TR("Strom L3 A")},
                                            {"P1", KEBA_TR("Leistung W")},
                                            {"CP", KEBA_TR("Leistungsfaktor")},
                                            {"LA", KEBA_TR("Leistung aktuell Wh")},
                                            {"LG", KEBA_TR("Leistung gesamt Wh")},
                                            {"ER", KEBA_TR("Kommunikationsfehler")},
                                            {"LS", KEBA_TR("Ladestrom Sollwert")}};
const ZT_Logic_Param_Desc k_keba_params[] = {{KEBA_TR("IP Adresse"), "192.168.1.255"},
                                             {KEBA_TR("Zeit Abfrage"), "120"},
                                             {KEBA_TR("Vertärkung P"), "0.020"},
                                             {KEBA_TR("Restenergie"), "50"},
                                             {KEBA_TR("Typ Überschuss"), "0"},
                                             {KEBA_TR("Ladestrom Minimum A"), "6"},
                                             {KEBA_TR("Ladestrom Maximum A"), "63"},
                                             {KEBA_TR("Debug Level"), "0"}};
const ZT_Logic_Dialog_Row_Desc k_keba_rows[] = {
    zt_row_text(0),
    zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1.0, " s"),
    zt_row_number(5, 0),
    zt_row_number(6, 0),
    zt_row_number(2, 4),
    zt_row_number(3, 0),
    // Entries translated in the block's context.
    zt_row_choice(4, "Überschuss ist plus|Überschuss ist minus", true),
    zt_row_number(7, 0),
    ZT_DEVICE_ADDRESS_ROW(KEBA)};
const ZT_Logic_Block_Desc k_keba_desc = {ZT_DEVICE_LIST(k_keba_in),     ZT_DEVICE_LIST(k_keba_out),
                                         ZT_DEVICE_LIST(k_keba_params), ZT_DEVICE_LIST(k_keba_rows), nullptr};

// Sub groups 0 to 30 of 1601/N: the inputs, then every output. The
// automatic enable is written but not linked; four comments are not their
// pin's caption.
constexpr ZT_Logic_Gen_Var keba_out(int j, int eis = 17)
{
    return zt_gen_var(4 + j, k_keba_out[j].caption, eis, 1, j);
}
const ZT_Logic_Gen_Var k_keba_vars[] = {zt_gen_var(0, KEBA_TR("Betriebsart(0=AUTO,1=E,2=A)"), 14, 0, 0),
                                        zt_gen_var(1, k_keba_in[1].caption, 1, -1, -1),
                                        zt_gen_var(2, k_keba_in[2].caption, 11, 0, 2),
                                        zt_gen_var(3, KEBA_TR("PV Überschuss"), 17, 0, 3),
                                        keba_out(0),
                                        keba_out(1),
                                        keba_out(2),
                                        keba_out(3),
                                        keba_out(4),
                                        keba_out(5),
                                        keba_out(6),
                                        keba_out(7),
                                        keba_out(8),
                                        keba_out(9),
                                        keba_out(10),
                                        keba_out(11),
                                        keba_out(12),
                                        keba_out(13),
                                        zt_gen_var(18, KEBA_TR("Aktuelle Ladezeit h"), 17, 1, 14),
                                        keba_out(15),
                                        keba_out(16),
                                        keba_out(17),
                                        keba_out(18),
                                        keba_out(19),
                                        keba_out(20),
                                        keba_out(21),
                                        keba_out(22),
                                        keba_out(23),
                                        keba_out(24),
                                        keba_out(25, 1),
                                        zt_gen_var(30, KEBA_TR("PID Sollwert"), 17, 1, 26)};

#undef KEBA_TR
#undef KEBA

} // namespace

ZT_Logic_Device_Part keba_device_part()
{
    return {&k_keba_desc, ZT_DEVICE_LIST(k_keba_vars)};
}

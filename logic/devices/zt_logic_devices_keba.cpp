// The charging-station block (1923): four inputs steer charging (mode,
// automatic enable, a manual current, the PV surplus), 27 outputs report
// the station's state and measurements. Its page shows the parameters out
// of their order.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define KEBA "CZT_Logic_Control_Keba"

// A pin's place in this table is its index. The address list below names inputs 0, 2 and 3 by that
// number and reads the captions of entries 1 and 2 directly, so a pin inserted in the middle would
// silently move those links to the wrong input. New inputs belong at the end, and the output
// offsets must then move too, since outputs start right after the four inputs.
constexpr ZT_Logic_Pin_Desc k_keba_in[] = {{"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Betriebsart*")},
                                           {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Freigabe Autom.")},
                                           {"LM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Ladestrom manuell A")},
                                           {"PV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "PV Überschuss*")}};
// Outputs are addressed by position, 0 for "Fehler 1" up to 26 for "Ladestrom Sollwert". The
// two-letter label cannot serve as a key, because entries 4 and 5 both carry "ES" and differ only
// in their caption. The table is constexpr so that the constexpr helper keba_out() may read
// captions from it.
constexpr ZT_Logic_Pin_Desc k_keba_out[] = {{"F1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Fehler 1")},
                                            {"F2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Fehler 2")},
                                            {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Status")},
                                            {"PL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Stecker")},
                                            {"ES", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Enabls sys")},
                                            {"ES", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Enabls user")},
                                            {"MC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom Max. akt. A")},
                                            {"MP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom akt. Wert %")},
                                            {"SM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom Max. HW A")},
                                            {"SU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom Max. UDP A")},
                                            {"SF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom Failsave A")},
                                            {"TF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Zeit Failsave s")},
                                            {"OU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Ausgang")},
                                            {"IN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Eingang")},
                                            {"LZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Aktuelle Ladezeit s")},
                                            {"U1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Spannung L1 V")},
                                            {"U2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Spannung L2 V")},
                                            {"U3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Spannung L3 V")},
                                            {"I1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom L1 A")},
                                            {"I2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom L2 A")},
                                            {"I3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Strom L3 A")},
                                            {"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Leistung W")},
                                            {"CP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Leistungsfaktor")},
                                            {"LA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Leistung aktuell Wh")},
                                            {"LG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Leistung gesamt Wh")},
                                            {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Kommunikationsfehler")},
                                            {"LS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Ladestrom Sollwert")}};
// Defaults are kept as text, also for numbers and choices. The order here fixes the parameter
// numbers which the rows below use, so it must not follow the page: moving "Ladestrom Minimum A"
// up beside the poll time, where the page shows it, would change what the numbers 2 to 5 mean.
const ZT_Logic_Param_Desc k_keba_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "IP Adresse"), "192.168.1.255"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Zeit Abfrage"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Vertärkung P"), "0.020"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Restenergie"), "50"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Typ Überschuss"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Ladestrom Minimum A"), "6"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Ladestrom Maximum A"), "63"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Debug Level"), "0"}};
// The first argument of a row is the parameter number, which lets the page order differ from the
// table: it runs 0, 1, 5, 6, 2, 3, 4, 7 and puts both current limits right after the poll time.
// The gain, parameter 2, gets four decimals, enough for its default of 0.020. The choice for
// parameter 4 starts on its first entry, as the default is "0". The last row belongs to no
// parameter and only starts the address generation.
const ZT_Logic_Dialog_Row_Desc k_keba_rows[] = {
    zt_row_text(0), zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1.0, " s"), zt_row_number(5, 0),
    zt_row_number(6, 0), zt_row_number(2, 4), zt_row_number(3, 0),
    // Entries translated in the block's context.
    zt_row_choice(4, "Überschuss ist plus|Überschuss ist minus", true), zt_row_number(7, 0),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Start"))};
// Binds the pin, parameter and row tables into one description. The order of the lists is
// positional, inputs before outputs, so two swapped pin lists would still compile.
const ZT_Logic_Block_Desc k_keba_desc = {ZT_DEVICE_LIST(k_keba_in),     ZT_DEVICE_LIST(k_keba_out),
                                         ZT_DEVICE_LIST(k_keba_params), ZT_DEVICE_LIST(k_keba_rows), nullptr};

// Sub groups 0 to 30 of 1601/N: the inputs, then every output. The
// automatic enable is written but not linked; four comments are not their
// pin's caption.
constexpr ZT_Logic_Gen_Var keba_out(int j, int eis = 17)
{
    // Output j takes sub group 4 + j because the inputs fill 0 to 3: output 0 gets 4 and output 25
    // gets 29. The same j selects the caption and the linked pin, which keeps the two from
    // drifting apart. EIS 17 is the default, and a caller passes another type only where it
    // differs.
    return zt_gen_var(4 + j, k_keba_out[j].caption, eis, 1, j);
}
// The sub groups run without a gap in the order of the entries. Outputs 14 and 26 are written out
// in full because they need their own comment text, and their sub groups still follow the rule of
// keba_out(): 4 + 14 = 18 and 4 + 26 = 30. Output 25, the communication error, is the one output
// with EIS 1. For input 1 the pair -1, -1 stands where the others name a side and a pin.
const ZT_Logic_Gen_Var k_keba_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Betriebsart(0=AUTO,1=E,2=A)"), 14, 0, 0),
    zt_gen_var(1, k_keba_in[1].caption, 1, -1, -1),
    zt_gen_var(2, k_keba_in[2].caption, 11, 0, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "PV Überschuss"), 17, 0, 3),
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
    zt_gen_var(18, QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Aktuelle Ladezeit h"), 17, 1, 14),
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
    zt_gen_var(30, QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "PID Sollwert"), 17, 1, 26)};

#undef KEBA

} // namespace

// Hands out the description together with the address list. Both have static storage, so the
// pointer in the returned part stays valid for the whole run.
ZT_Logic_Device_Part keba_device_part()
{
    return {&k_keba_desc, ZT_DEVICE_LIST(k_keba_vars)};
}

// The items of the translated choice lists, each translated on its own.
namespace {
// Nothing reads this array at run time, hence maybe_unused. It exists for Qt's lupdate, which
// collects literals marked with QT_TRANSLATE_NOOP: the row holds both items in one string joined
// by "|", from which the single items could not be collected. Each text must match its part of
// that string exactly, or the lookup finds no translation.
[[maybe_unused]] const char *const k_devices_keba_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Überschuss ist plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Keba", "Überschuss ist minus"),
};
} // namespace

// The sauna block (917): a sauna controller on a serial interface. Fifteen
// command inputs and their status outputs share a two-digit label; every
// command address listens to the status address of its function.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define SAUNA "CZT_Logic_Control_Sentiotec"

constexpr ZT_Logic_Pin_Desc k_sauna_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Freigabe (optional)")},
    {"01", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Sauna ein/aus")},
    {"02", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Sauna Temperatur")},
    {"03", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Verdampfer ein/aus")},
    {"04", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Verdampfer Temperatur")},
    {"05", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Licht ein/aus")},
    {"06", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Licht Wert")},
    {"07", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Lüfter ein/aus")},
    {"08", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Lüfter Wert")},
    {"09", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Zusatzausgang ein/aus")},
    {"10", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Zusatzausgang Wert")},
    {"11", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Vorwahlzeit ein/aus")},
    {"12", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Vorwahlzeit Wert")},
    {"13", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Benutzerprogramme ein/aus")},
    {"14", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Benutzerprogramme Wert")},
    {"15", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Heizzeitbegrenzung Wert")}};
// Places 1 to 15 match the inputs with the same label, and the pairing of the addresses depends on
// that. Places 16 to 19 are measured values without a command. Place 0 differs: enable on the
// input side, communication error here.
constexpr ZT_Logic_Pin_Desc k_sauna_out[] = {
    {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Kommunikationsfehler")},
    {"01", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Sauna ein/aus")},
    {"02", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Sauna Temperatur")},
    {"03", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Verdampfer ein/aus")},
    {"04", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Verdampfer Temperatur")},
    {"05", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Licht ein/aus")},
    {"06", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Licht Wert")},
    {"07", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Lüfter ein/aus")},
    {"08", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Lüfter Wert")},
    {"09", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Zusatzausgang ein/aus")},
    {"10", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Zusatzausgang Wert")},
    {"11", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Vorwahlzeit ein/aus")},
    {"12", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Vorwahlzeit Wert")},
    {"13", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Benutzerprogramme ein/aus")},
    {"14", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Benutzerprogramme Wert")},
    {"15", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Heizzeitbegrenzung Wert")},
    {"16", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Ofentemperatur")},
    {"17", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Banktemperatur")},
    {"18", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Feuchte")},
    {"19", QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Status Folientemperatur")}};
// The first two entries belong to the shared serial rows of the page, so the block's own row
// starts at index 2.
const ZT_Logic_Param_Desc k_sauna_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Schnittstelle"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Schnittstelle Manuell"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Diagnose"), "0"}};
const ZT_Logic_Dialog_Row_Desc k_sauna_rows[] = {
    ZT_DEVICE_SERIAL_ROWS, zt_row_check(2),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Sentiotec", "Start"))};
// The descriptor points at the lists above, so these must stay at namespace scope. Their positions
// are the pin and parameter numbers used by the generator rows.
const ZT_Logic_Block_Desc k_sauna_desc = {ZT_DEVICE_LIST(k_sauna_in), ZT_DEVICE_LIST(k_sauna_out),
                                          ZT_DEVICE_LIST(k_sauna_params), ZT_DEVICE_LIST(k_sauna_rows), nullptr};

// Commands from the start sub group S, status from S + 50: each command
// of function k listens to S + 50 + k. The enable input's address is
// written but not linked. EIS 1 for switching, 17 for values.
constexpr ZT_Logic_Gen_Var sauna_command(int k, int eis)
{
    // k serves as sub group offset, input pin and caption index at once, which works because label
    // and position agree in k_sauna_in. For k = 2 the address is S + 2 on input "02", and it
    // listens to S + 52, the address sauna_status(2, ...) writes.
    return zt_gen_listening(zt_gen_var(k, k_sauna_in[k].caption, eis, 0, k), 50 + k);
}
// Counterpart of sauna_command: output j goes to offset 50 + j, so ER is at S + 50 and the last
// one, 19, at S + 69. The 50 stands in both functions and must be changed in both, or commands
// would listen to the wrong address.
constexpr ZT_Logic_Gen_Var sauna_status(int j, int eis)
{
    return zt_gen_var(50 + j, k_sauna_out[j].caption, eis, 1, j);
}
// Offsets 0 to 15 hold the inputs and 50 to 69 the outputs, while 16 to 49 stay free. A command
// and its status must carry the same EIS type, since one address listens to the other. From 1 to
// 14 odd functions switch (1) and even ones carry a value (17); function 15 breaks the pattern
// with a value.
const ZT_Logic_Gen_Var k_sauna_vars[] = {
    zt_gen_var(0, k_sauna_in[0].caption, 1, -1, -1),
    sauna_command(1, 1),
    sauna_command(2, 17),
    sauna_command(3, 1),
    sauna_command(4, 17),
    sauna_command(5, 1),
    sauna_command(6, 17),
    sauna_command(7, 1),
    sauna_command(8, 17),
    sauna_command(9, 1),
    sauna_command(10, 17),
    sauna_command(11, 1),
    sauna_command(12, 17),
    sauna_command(13, 1),
    sauna_command(14, 17),
    sauna_command(15, 17),
    sauna_status(0, 17),
    sauna_status(1, 1),
    sauna_status(2, 17),
    sauna_status(3, 1),
    sauna_status(4, 17),
    sauna_status(5, 1),
    sauna_status(6, 17),
    sauna_status(7, 1),
    sauna_status(8, 17),
    sauna_status(9, 1),
    sauna_status(10, 17),
    sauna_status(11, 1),
    sauna_status(12, 17),
    sauna_status(13, 1),
    sauna_status(14, 17),
    sauna_status(15, 17),
    sauna_status(16, 17),
    sauna_status(17, 17),
    sauna_status(18, 17),
    sauna_status(19, 17)};

#undef SAUNA

} // namespace

ZT_Logic_Device_Part sentiotec_device_part()
{
    // The variables alone describe the whole layout, as the number of addresses does not depend on
    // any parameter.
    return {&k_sauna_desc, ZT_DEVICE_LIST(k_sauna_vars)};
}

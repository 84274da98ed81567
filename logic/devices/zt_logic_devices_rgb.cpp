// The RGBW colour block (907): colour number, stored colours and a timed
// sequence drive the four channel outputs. The colour tiles link to it
// and read its pins and parameters by position.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {


// The generator rows below pick captions by index from this list and tie addresses to the same
// index, so a moved pin has to be moved there too.
constexpr ZT_Logic_Pin_Desc k_rgb_in[] = {{"FA", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Farbnummer")},
                                      {"SP", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Farbe speichern")},
                                      {"LD", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Farbe laden")},
                                      {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Ablauf Start")},
                                      {"TC", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Zeit Farbe")}};
constexpr ZT_Logic_Pin_Desc k_rgb_out[] = {{"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Rot")},
                                           {"GN", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Grün")},
                                           {"BL", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Blau")},
                                           {"WS", QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Weiß")}};
// Stored as they stand until the page writes them.
const ZT_Logic_Param_Desc k_rgb_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Dimmzeit"), "1.0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Anzahl Farben"), "8.0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Ausgänge immer aktualisieren"), "0"}};
const ZT_Logic_Dialog_Row_Desc k_rgb_rows[] = {
    zt_row_number(0, 1), zt_row_number(1, 0), zt_row_check(2),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_RGB", "Start"))};
// Ties the pin, parameter and row lists together. The rows name their parameters by index, 0 for
// the dimming time to 2 for the check box.
const ZT_Logic_Block_Desc k_rgb_desc = {ZT_DEVICE_LIST(k_rgb_in),     ZT_DEVICE_LIST(k_rgb_out),
                                        ZT_DEVICE_LIST(k_rgb_params), ZT_DEVICE_LIST(k_rgb_rows), nullptr};

// The first number is the offset from the start sub group, the last two are direction and pin.
// Inputs take offsets 0 to 4 and outputs follow at 5 + pin, so with start 20 the colour number is
// at 20 and white at 28. Colour number and channels share EIS 14, the three triggers use 1 and the
// time uses 11.
const ZT_Logic_Gen_Var k_rgb_vars[] = {
    zt_gen_var(0, k_rgb_in[0].caption, 14, 0, 0),   zt_gen_var(1, k_rgb_in[1].caption, 1, 0, 1),
    zt_gen_var(2, k_rgb_in[2].caption, 1, 0, 2),   zt_gen_var(3, k_rgb_in[3].caption, 1, 0, 3),
    zt_gen_var(4, k_rgb_in[4].caption, 11, 0, 4),   zt_gen_var(5, k_rgb_out[0].caption, 14, 1, 0),
    zt_gen_var(6, k_rgb_out[1].caption, 14, 1, 1),         zt_gen_var(7, k_rgb_out[2].caption, 14, 1, 2),
    zt_gen_var(8, k_rgb_out[3].caption, 14, 1, 3)};


} // namespace

ZT_Logic_Device_Part rgb_device_part()
{
    // Hands out references to the constant lists of this file, which exist for the whole run, so
    // the caller has nothing to free.
    return {&k_rgb_desc, ZT_DEVICE_LIST(k_rgb_vars)};
}

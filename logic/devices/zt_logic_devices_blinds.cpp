// The blind blocks: roller and venetian blinds, each switching the motor
// itself ("digital") or through a KNX actuator. Same first inputs, same
// generator and page shape; slats, motor outputs and defaults differ.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

// The four share their captions' context.
#define ROLLO_CONTEXT "ZT_Logic_Blind_Blocks"

// Roller blinds take the first three inputs, venetian blinds all four;
// the digital outputs are the motor's two and the feedback, the KNX ones
// only the feedback (height, then slats).
constexpr ZT_Logic_Pin_Desc k_rollo_in[] = {{"LZ", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Langzeit")},
                                            {"KZ", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Kurzzeit")},
                                            {"HW", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Höhe Wert")},
                                            {"LW", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Lamelle Wert")}};
// The slat feedback stands last so that a roller blind can use the first three entries and a
// venetian blind all four.
constexpr ZT_Logic_Pin_Desc k_rollo_digital_out[] = {
    {"AU", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Auf")},
    {"AB", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Ab")},
    {"RH", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "RM Höhe Wert")},
    {"RL", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "RM Lamelle Wert")}};
// The same feedback pins as above but counted from 0: the height is output 2 on a digital block
// and output 0 on a KNX one.
constexpr ZT_Logic_Pin_Desc k_rollo_knx_out[] = {{"RH", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "RM Höhe Wert")},
                                                 {"RL", QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "RM Lamelle Wert")}};

// Digital roller blind (911). The values are texts with at most one decimal, which is what the
// number rows below show.
const ZT_Logic_Param_Desc k_rollo_ro_params[] = {
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Höhe"), "120"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Kurzzeit"), "0.2"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Überfahren"), "10"}};
// Digital venetian blind (912). The slat time is put in at index 1, so the short time moves to 2
// and the overrun to 3; an index from the roller list doesn't carry over.
const ZT_Logic_Param_Desc k_rollo_ra_params[] = {
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Höhe"), "120"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Lamelle"), "2"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Kurzzeit"), "0.5"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Überfahren"), "10"}};
// KNX roller blind (9111): the order of 911, with 0.5 instead of 0.2 as the short time.
const ZT_Logic_Param_Desc k_rollo_rk_params[] = {
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Höhe"), "120"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Kurzzeit"), "0.5"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Überfahren"), "10"}};
// KNX venetian blind (9112): the order of 912, with other defaults for the slat time (10) and the
// short time (0.2).
const ZT_Logic_Param_Desc k_rollo_ak_params[] = {
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Höhe"), "120"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Lamelle"), "10"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Laufzeit Kurzzeit"), "0.2"},
    {QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Überfahren"), "10"}};

// One number of one decimal per parameter, then the address row.
const ZT_Logic_Dialog_Row_Desc k_rollo_three_rows[] = {
    zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Start"))};
// Rows and parameters are matched by index, so this list goes with the two lists of four
// parameters and the one above with those of three.
const ZT_Logic_Dialog_Row_Desc k_rollo_four_rows[] = {
    zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1), zt_row_number(3, 1),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("ZT_Logic_Blind_Blocks", "Start"))};

// The pin counts are written by hand because the arrays are shared and longer than needed;
// ZT_DEVICE_LIST would give a roller blind the slat input and the slat feedback as well.
const ZT_Logic_Block_Desc k_rollo_ro_desc = {k_rollo_in, 3, k_rollo_digital_out, 3,
                                             ZT_DEVICE_LIST(k_rollo_ro_params), ZT_DEVICE_LIST(k_rollo_three_rows),
                                             nullptr};
const ZT_Logic_Block_Desc k_rollo_ra_desc = {k_rollo_in, 4, k_rollo_digital_out, 4,
                                             ZT_DEVICE_LIST(k_rollo_ra_params), ZT_DEVICE_LIST(k_rollo_four_rows),
                                             nullptr};
// One output: only the height feedback, as the KNX roller blind has no motor pins and no slats.
const ZT_Logic_Block_Desc k_rollo_rk_desc = {k_rollo_in, 3, k_rollo_knx_out, 1,
                                             ZT_DEVICE_LIST(k_rollo_rk_params), ZT_DEVICE_LIST(k_rollo_three_rows),
                                             nullptr};
const ZT_Logic_Block_Desc k_rollo_ak_desc = {k_rollo_in, 4, k_rollo_knx_out, 2,
                                             ZT_DEVICE_LIST(k_rollo_ak_params), ZT_DEVICE_LIST(k_rollo_four_rows),
                                             nullptr};

// Consecutive sub groups from the start, named by the pins they serve;
// the motor outputs get addresses but keep their links.
constexpr ZT_Logic_Gen_Var rollo_in(int offset, int pin, int eis)
{
    // The caption and the link come from the same pin index, so the address name always matches
    // the input it is linked to.
    return zt_gen_var(offset, k_rollo_in[pin].caption, eis, 0, pin);
}
// The pair -1, -1 stands for no direction and no pin: the address is created under the output's
// name, and no link is set.
constexpr ZT_Logic_Gen_Var rollo_motor(int offset, int output)
{
    return zt_gen_var(offset, k_rollo_digital_out[output].caption, 1, -1, -1);
}
// The pin list is a parameter because the same feedback has another index in each: pass 2 with the
// digital list and 0 with the KNX list for the height.
constexpr ZT_Logic_Gen_Var rollo_out(int offset, const ZT_Logic_Pin_Desc *outputs, int pin)
{
    return zt_gen_var(offset, outputs[pin].caption, 6, 1, pin);
}
// Offsets 0 to 5. With a start at sub group 20 the inputs get 20 to 22, the motor 23 and 24, and
// the height feedback 25.
const ZT_Logic_Gen_Var k_rollo_ro_vars[] = {rollo_in(0, 0, 1),   rollo_in(1, 1, 1),   rollo_in(2, 2, 6),
                                            rollo_motor(3, 0),   rollo_motor(4, 1),   rollo_out(5, k_rollo_digital_out, 2)};
// The slat input takes offset 3, which moves the motor to 4 and 5 and the feedback to 6 and 7,
// eight addresses in all.
const ZT_Logic_Gen_Var k_rollo_ra_vars[] = {
    rollo_in(0, 0, 1),  rollo_in(1, 1, 1),  rollo_in(2, 2, 6),  rollo_in(3, 3, 6),
    rollo_motor(4, 0),  rollo_motor(5, 1),  rollo_out(6, k_rollo_digital_out, 2), rollo_out(7, k_rollo_digital_out, 3)};
// Without motor addresses the feedback follows the inputs directly, at offset 3.
const ZT_Logic_Gen_Var k_rollo_rk_vars[] = {rollo_in(0, 0, 1), rollo_in(1, 1, 1), rollo_in(2, 2, 6),
                                            rollo_out(3, k_rollo_knx_out, 0)};
const ZT_Logic_Gen_Var k_rollo_ak_vars[] = {rollo_in(0, 0, 1), rollo_in(1, 1, 1), rollo_in(2, 2, 6),
                                            rollo_in(3, 3, 6), rollo_out(4, k_rollo_knx_out, 0),
                                            rollo_out(5, k_rollo_knx_out, 1)};

} // namespace

// Each id pairs a description with the variables made for its pin list; mixing the two would link
// addresses to the wrong pins. An id that isn't listed gives an empty part with a null
// description, for which no described block can be built.
ZT_Logic_Device_Part rollo_device_part(int type_id)
{
    switch (type_id) {
    case 911:
        return {&k_rollo_ro_desc, ZT_DEVICE_LIST(k_rollo_ro_vars), ROLLO_CONTEXT};
    case 912:
        return {&k_rollo_ra_desc, ZT_DEVICE_LIST(k_rollo_ra_vars), ROLLO_CONTEXT};
    case 9111:
        return {&k_rollo_rk_desc, ZT_DEVICE_LIST(k_rollo_rk_vars), ROLLO_CONTEXT};
    case 9112:
        return {&k_rollo_ak_desc, ZT_DEVICE_LIST(k_rollo_ak_vars), ROLLO_CONTEXT};
    default:
        return {};
    }
}

#undef ROLLO_CONTEXT

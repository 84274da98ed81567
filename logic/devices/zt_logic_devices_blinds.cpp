// The blind blocks: roller and venetian blinds, each switching the motor
// itself ("digital") or through a KNX actuator. Same first inputs, same
// generator and page shape; slats, motor outputs and defaults differ.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define ROLLO_TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define RO "CZT_Logic_Control_Rollo"
#define RA "CZT_Logic_Control_Raffstore"
#define RK "CZT_Logic_Control_Rollo_KNX"
#define AK "CZT_Logic_Control_Raffstore_KNX"

// Inputs: height blinds first, slat value only on venetian blinds.
#define ROLLO_INPUTS(c) {"LZ", ROLLO_TR(c, "Langzeit")}, {"KZ", ROLLO_TR(c, "Kurzzeit")}, {"HW", ROLLO_TR(c, "Höhe Wert")}
constexpr ZT_Logic_Pin_Desc k_rollo_ro_in[] = {ROLLO_INPUTS(RO)};
constexpr ZT_Logic_Pin_Desc k_rollo_ra_in[] = {ROLLO_INPUTS(RA), {"LW", ROLLO_TR(RA, "Lamelle Wert")}};
constexpr ZT_Logic_Pin_Desc k_rollo_rk_in[] = {ROLLO_INPUTS(RK)};
constexpr ZT_Logic_Pin_Desc k_rollo_ak_in[] = {ROLLO_INPUTS(AK), {"LW", ROLLO_TR(AK, "Lamelle Wert")}};

constexpr ZT_Logic_Pin_Desc k_rollo_ro_out[] = {
    {"AU", ROLLO_TR(RO, "Auf")}, {"AB", ROLLO_TR(RO, "Ab")}, {"RH", ROLLO_TR(RO, "RM Höhe Wert")}};
constexpr ZT_Logic_Pin_Desc k_rollo_ra_out[] = {{"AU", ROLLO_TR(RA, "Auf")},
                                            {"AB", ROLLO_TR(RA, "Ab")},
                                            {"RH", ROLLO_TR(RA, "RM Höhe Wert")},
                                            {"RL", ROLLO_TR(RA, "RM Lamelle Wert")}};
constexpr ZT_Logic_Pin_Desc k_rollo_rk_out[] = {{"RH", ROLLO_TR(RK, "RM Höhe Wert")}};
constexpr ZT_Logic_Pin_Desc k_rollo_ak_out[] = {{"RH", ROLLO_TR(AK, "RM Höhe Wert")},
                                            {"RL", ROLLO_TR(AK, "RM Lamelle Wert")}};

const ZT_Logic_Param_Desc k_rollo_ro_params[] = {
    {ROLLO_TR(RO, "Laufzeit Höhe"), "120"}, {ROLLO_TR(RO, "Laufzeit Kurzzeit"), "0.2"}, {ROLLO_TR(RO, "Überfahren"), "10"}};
const ZT_Logic_Param_Desc k_rollo_ra_params[] = {{ROLLO_TR(RA, "Laufzeit Höhe"), "120"},
                                                 {ROLLO_TR(RA, "Laufzeit Lamelle"), "2"},
                                                 {ROLLO_TR(RA, "Laufzeit Kurzzeit"), "0.5"},
                                                 {ROLLO_TR(RA, "Überfahren"), "10"}};
const ZT_Logic_Param_Desc k_rollo_rk_params[] = {
    {ROLLO_TR(RK, "Laufzeit Höhe"), "120"}, {ROLLO_TR(RK, "Laufzeit Kurzzeit"), "0.5"}, {ROLLO_TR(RK, "Überfahren"), "10"}};
const ZT_Logic_Param_Desc k_rollo_ak_params[] = {{ROLLO_TR(AK, "Laufzeit Höhe"), "120"},
                                                 {ROLLO_TR(AK, "Laufzeit Lamelle"), "10"},
                                                 {ROLLO_TR(AK, "Laufzeit Kurzzeit"), "0.2"},
                                                 {ROLLO_TR(AK, "Überfahren"), "10"}};

// One number of one decimal per parameter, then the address row (the
// button texts in each class's context).
const ZT_Logic_Dialog_Row_Desc k_rollo_three_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1),
                                                       zt_row_number(2, 1), ZT_DEVICE_ADDRESS_ROW(RO)};
const ZT_Logic_Dialog_Row_Desc k_rollo_four_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1),
                                                      zt_row_number(3, 1), ZT_DEVICE_ADDRESS_ROW(RA)};

const ZT_Logic_Block_Desc k_rollo_ro_desc = {ZT_DEVICE_LIST(k_rollo_ro_in), ZT_DEVICE_LIST(k_rollo_ro_out),
                                             ZT_DEVICE_LIST(k_rollo_ro_params), ZT_DEVICE_LIST(k_rollo_three_rows),
                                             nullptr};
const ZT_Logic_Block_Desc k_rollo_ra_desc = {ZT_DEVICE_LIST(k_rollo_ra_in), ZT_DEVICE_LIST(k_rollo_ra_out),
                                             ZT_DEVICE_LIST(k_rollo_ra_params), ZT_DEVICE_LIST(k_rollo_four_rows),
                                             nullptr};
const ZT_Logic_Block_Desc k_rollo_rk_desc = {ZT_DEVICE_LIST(k_rollo_rk_in), ZT_DEVICE_LIST(k_rollo_rk_out),
                                             ZT_DEVICE_LIST(k_rollo_rk_params), ZT_DEVICE_LIST(k_rollo_three_rows),
                                             nullptr};
const ZT_Logic_Block_Desc k_rollo_ak_desc = {ZT_DEVICE_LIST(k_rollo_ak_in), ZT_DEVICE_LIST(k_rollo_ak_out),
                                             ZT_DEVICE_LIST(k_rollo_ak_params), ZT_DEVICE_LIST(k_rollo_four_rows),
                                             nullptr};

// Consecutive sub groups from the start, named by the pins they serve;
// the motor outputs get addresses but keep their links.
constexpr ZT_Logic_Gen_Var rollo_var(int offset, const ZT_Logic_Pin_Desc *pins, int direction, int pin, int eis,
                                     bool linked = true)
{
    return zt_gen_var(offset, pins[pin].caption, eis, linked ? direction : -1, linked ? pin : -1);
}
const ZT_Logic_Gen_Var k_rollo_ro_vars[] = {
    rollo_var(0, k_rollo_ro_in, 0, 0, 1),         rollo_var(1, k_rollo_ro_in, 0, 1, 1),
    rollo_var(2, k_rollo_ro_in, 0, 2, 6),         rollo_var(3, k_rollo_ro_out, 1, 0, 1, false),
    rollo_var(4, k_rollo_ro_out, 1, 1, 1, false), rollo_var(5, k_rollo_ro_out, 1, 2, 6)};
const ZT_Logic_Gen_Var k_rollo_ra_vars[] = {
    rollo_var(0, k_rollo_ra_in, 0, 0, 1),         rollo_var(1, k_rollo_ra_in, 0, 1, 1),
    rollo_var(2, k_rollo_ra_in, 0, 2, 6),         rollo_var(3, k_rollo_ra_in, 0, 3, 6),
    rollo_var(4, k_rollo_ra_out, 1, 0, 1, false), rollo_var(5, k_rollo_ra_out, 1, 1, 1, false),
    rollo_var(6, k_rollo_ra_out, 1, 2, 6),        rollo_var(7, k_rollo_ra_out, 1, 3, 6)};
const ZT_Logic_Gen_Var k_rollo_rk_vars[] = {rollo_var(0, k_rollo_rk_in, 0, 0, 1), rollo_var(1, k_rollo_rk_in, 0, 1, 1),
                                            rollo_var(2, k_rollo_rk_in, 0, 2, 6), rollo_var(3, k_rollo_rk_out, 1, 0, 6)};
const ZT_Logic_Gen_Var k_rollo_ak_vars[] = {
    rollo_var(0, k_rollo_ak_in, 0, 0, 1),  rollo_var(1, k_rollo_ak_in, 0, 1, 1),  rollo_var(2, k_rollo_ak_in, 0, 2, 6),
    rollo_var(3, k_rollo_ak_in, 0, 3, 6),  rollo_var(4, k_rollo_ak_out, 1, 0, 6), rollo_var(5, k_rollo_ak_out, 1, 1, 6)};

} // namespace

ZT_Logic_Device_Part rollo_device_part(int type_id)
{
    switch (type_id) {
    case 911:
        return {&k_rollo_ro_desc, ZT_DEVICE_LIST(k_rollo_ro_vars)};
    case 912:
        return {&k_rollo_ra_desc, ZT_DEVICE_LIST(k_rollo_ra_vars)};
    case 9111:
        return {&k_rollo_rk_desc, ZT_DEVICE_LIST(k_rollo_rk_vars)};
    case 9112:
        return {&k_rollo_ak_desc, ZT_DEVICE_LIST(k_rollo_ak_vars)};
    default:
        return {};
    }
}

#undef ROLLO_TR
#undef RO
#undef RA
#undef RK
#undef AK
#undef ROLLO_INPUTS

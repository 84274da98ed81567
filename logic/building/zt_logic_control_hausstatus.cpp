#include "logic/building/zt_logic_control_hausstatus.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

#define TR(context, text) QT_TRANSLATE_NOOP(context, text)
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
#define HS "CZT_Logic_Control_Hausstatus"

const ZT_Logic_Pin_Desc k_hs_in[] = {
    {"AN", TR(HS, "Anwesendheit")}, {"HE", TR(HS, "Helligkeit")}, {"TP", TR(HS, "Typ (0=Sonne,1=Hell,2=Zeit)")}};
const ZT_Logic_Pin_Desc k_hs_out[] = {{"ST", TR(HS, "Hausstatus Byte")},
                                   {"AN", TR(HS, "Status Anwesend")},
                                   {"AK", TR(HS, "Status Abwesend KZ")},
                                   {"AL", TR(HS, "Status Abwesend LZ")},
                                   {"ZA", TR(HS, "Status Zeit Sonnenaufgang")},
                                   {"ZT", TR(HS, "Status Zeit Tag")},
                                   {"ZU", TR(HS, "Status Zeit Sonnenuntergang")},
                                   {"ZN", TR(HS, "Status Zeit Nacht")}};
// The coordinates' defaults come from the program setting.
const ZT_Logic_Param_Desc k_hs_params[] = {{TR(HS, "Typ"), "0"},
                                        {TR(HS, "Hysterese Helligkeit"), "100"},
                                        {TR(HS, "Längengrad"), ""},
                                        {TR(HS, "Breitengrad"), ""},
                                        {TR(HS, "Zeitzone (1=AUT)"), "1"}};
const ZT_Logic_Dialog_Row_Desc k_hs_rows[] = {
    zt_row_choice(0, "Sonnenauf-/Untergang|Helligkeit|Zeit|Aus Eingang", true),
    zt_row_number(1, 0),
    zt_row_number(2, 6),
    zt_row_number(3, 6),
    zt_row_number(4, 0),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id, TR(HS, "Adressen generieren"), TR(HS, "Start"))};

const ZT_Logic_Block_Desc k_hs_desc = {PINS(k_hs_in), PINS(k_hs_out), PINS(k_hs_params), PINS(k_hs_rows), "zt-logik-hausstatus.html"};

const ZT_Logic_Gen_Var k_hs_vars[] = {
    zt_gen_var(0, TR(HS, "Anwesendheit"), 14, 0, 0),
    zt_gen_var(1, TR(HS, "Helligkeit"), 17, 0, 1),
    zt_gen_var(2, TR(HS, "Typ"), 14, -1, -1),
    zt_gen_fixed(620, 0, 100, TR(HS, "Hausstatus Byte"), 14, 1, 0),
    zt_gen_var(3, TR(HS, "Status Anwesend"), 1, 1, 1),
    zt_gen_var(4, TR(HS, "Status Abwesend KZ"), 1, 1, 2),
    zt_gen_var(5, TR(HS, "Status Abwesend LZ"), 1, 1, 3),
    zt_gen_var(6, TR(HS, "Status Zeit Sonnenaufgang"), 1, 1, 4),
    zt_gen_var(7, TR(HS, "Status Zeit Tag"), 1, 1, 5),
    zt_gen_var(8, TR(HS, "Status Zeit Sonnenuntergang"), 1, 1, 6),
    zt_gen_var(9, TR(HS, "Status Zeit Nacht"), 1, 1, 7),
};

const ZT_Logic_Gen_Desc k_hs_generator = {ZT_Logic_Gen_Desc::k_start_address,
                                       620,
                                       "Hausstatus",
                                       HS,
                                       false,
                                       ZT_Logic_Gen_Desc::k_own_type,
                                       nullptr,
                                       0,
                                       nullptr,
                                       0,
                                       ZT_Logic_Gen_Desc::k_exist_range,
                                       ZT_Logic_Gen_Desc::k_apply_first,
                                       PINS(k_hs_vars),
                                       0,
                                       0,
                                       0};

CZT_Logic_Control *make_hausstatus(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Hausstatus(container, record);
}

} // namespace

const ZT_Logic_Block_Desc *hausstatus_logic_block_desc()
{
    return &k_hs_desc;
}

const ZT_Logic_Gen_Desc *hausstatus_logic_generator()
{
    return &k_hs_generator;
}

void register_hausstatus_logic_blocks()
{
    register_logic_control_class(914, make_hausstatus);
}

CZT_Logic_Control_Hausstatus::CZT_Logic_Control_Hausstatus(CZT_Logic_Control_Container *container,
                                                           const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, HS, k_hs_desc, k_hs_generator)
{
    const int stored = record.m_list_param.size();
    if (stored <= 2)
        set_param_value(2, logic_env().default_longitude());
    if (stored <= 3)
        set_param_value(3, logic_env().default_latitude());
}

#undef TR
#undef N
#undef PINS
#undef HS

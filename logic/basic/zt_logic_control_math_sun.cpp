/*
 * Describes the sun position block, type 305, almost wholly by constant tables: pins, parameters,
 * dialog rows and the addresses to generate. The constructor hands the block description and the
 * generator description to the generating base class, which does the work. What is left to code
 * here is the default position, filled in for records that do not yet store one. The tables refer
 * to each other by index, so a pin or parameter that moves must be followed up in the rows below
 * it.
 */
#include "logic/basic/zt_logic_control_math_sun.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

// Counts the elements at compile time; it needs a real array, as a pointer would give a wrong
// number.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initialisers, the table and its length, and serves the parameter, row and address
// tables as well as the pins.
#define PINS(array) array, N(array)
// The translation context passed to the base class and the generator. The table entries spell it
// out instead, because Qt's lupdate collects the texts from the source and needs a literal context
// there.
#define SUN "CZT_Logic_Control_Math_Sun"

// A pin's place in its table is its index; the address rows below name it by side (0 input, 1
// output) and this index.
const ZT_Logic_Pin_Desc k_sun_in[] = {{"OA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Offset Aufgang")},
                                      {"OU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Offset Untergang")}};
const ZT_Logic_Pin_Desc k_sun_out[] = {{"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Aufgang/Untergang")},
                                       {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Azimut")},
                                       {"EL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Elevation")},
                                       {"AH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Aufgang h")},
                                       {"AM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Aufgang m")},
                                       {"UH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Untergang h")},
                                       {"UM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Untergang m")}};
// The position's defaults come from the program setting.
const ZT_Logic_Param_Desc k_sun_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Längengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Breitengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeitzone (1=AUT)"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Ausgang Aufgang"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Ausgang Untergang"), "0"}};
// The first argument of a row is the index of the parameter it edits. The last row is the button
// that starts the address generation, tied to the base class by k_generate_id.
const ZT_Logic_Dialog_Row_Desc k_sun_rows[] = {
    zt_row_number(0, 6),
    zt_row_number(1, 6),
    zt_row_number(2, 0),
    zt_row_number(3),
    zt_row_number(4),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Start"))};
const ZT_Logic_Block_Desc k_sun_desc = {PINS(k_sun_in),     PINS(k_sun_out), PINS(k_sun_params),
                                        PINS(k_sun_rows),   "zt-logik-berechnungen-sonnenstand.html"};

// Azimuth and elevation at their fixed addresses, outside the numbering.
const ZT_Logic_Gen_Var k_sun_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Offset Aufgang"), 11, 0, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Offset Untergang"), 11, 0, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Aufgang/Untergang"), 1, 1, 0),
    zt_gen_fixed(1400, 0, 19, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Azimut"), 17, 1, 1),
    zt_gen_fixed(1400, 0, 20, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Elevation"), 17, 1, 2),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Aufgang h"), 14, 1, 3),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Aufgang m"), 14, 1, 4),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Untergang h"), 14, 1, 5),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sun", "Zeit Untergang m"), 14, 1, 6),
};

// Filled by position, so the values must stay in the order of the struct's fields. The addresses
// go to main group 603. Its table has nine rows for two inputs and seven outputs, but only the
// numbers 0 to 6 are used, since azimuth and elevation have fixed addresses; "Zeit Aufgang h"
// therefore has number 3 while it is output 3 by its own count.
const ZT_Logic_Gen_Desc k_sun_generator = {ZT_Logic_Gen_Desc::k_start_address,
                                           603,
                                           "Sonnenstand",
                                           SUN,
                                           false,
                                           ZT_Logic_Gen_Desc::k_memory_as_is,
                                           nullptr,
                                           0,
                                           nullptr,
                                           0,
                                           ZT_Logic_Gen_Desc::k_exist_start,
                                           ZT_Logic_Gen_Desc::k_apply_never,
                                           PINS(k_sun_vars),
                                           0,
                                           0,
                                           0};

CZT_Logic_Control *make_sun(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Math_Sun(container, record);
}

} // namespace

// Points to a constant of static lifetime, so the pointer stays valid for the whole run and must
// not be deleted.
const ZT_Logic_Gen_Desc *sun_logic_generator()
{
    return &k_sun_generator;
}

void register_sun_logic_block()
{
    register_logic_control_class(305, make_sun);
}

// Goes by the number of stored parameters, not by their content. With longitude 0 and latitude 1,
// a record with no parameters gets both defaults, one with a single parameter keeps its longitude
// and gets the latitude, and one with two or more is left alone, even if a stored text is empty.
void set_default_position(CZT_Logic_Control *block, int stored_params, unsigned longitude, unsigned latitude)
{
    if (stored_params <= int(longitude))
        block->set_param_value(longitude, logic_env().default_longitude());
    if (stored_params <= int(latitude))
        block->set_param_value(latitude, logic_env().default_latitude());
}

CZT_Logic_Control_Math_Sun::CZT_Logic_Control_Math_Sun(CZT_Logic_Control_Container *container,
                                                       const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, SUN, k_sun_desc, k_sun_generator)
{
    // Counts the parameters of the record passed in, as that tells what was really stored. It runs
    // after the base constructor, so the block is set up when its parameters are set.
    set_default_position(this, record.m_list_param.size(), 0, 1);
}

#undef N
#undef PINS
#undef SUN

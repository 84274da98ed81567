// The online weather block (1921): the controller fetches current values
// and a forecast for a position. Its generator writes the current values
// at sub groups 0 to 7 of the entered middle group and eight unlinked
// addresses per forecast day from sub group 100.
#include "logic/basic/zt_logic_control_math_sun.h"
#include "logic/devices/zt_logic_devices_services.h"

namespace {

#define WEATHER "CZT_Logic_Control_Open_Weather"
// Index of "Vorhersage Tage" in k_weather_params. The page row and the generator both read the day
// count through it.
constexpr unsigned k_weather_days_param = 3;
// Upper limit for the page and the generator alike. Four days of eight addresses end at sub group
// 100 + 4 * 8 - 1 = 131.
constexpr int k_weather_days_max = 4;
// The position is the pin number and, through weather_out, also the sub group. Inserting a value
// would therefore shift the addresses of those after it.
constexpr ZT_Logic_Pin_Desc k_weather_out[] = {
    {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Kommunikationsfehler")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Temperatur °")},
    {"LF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Luftfeuchtigkeit %")},
    {"LD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Luftdruck hPa")},
    {"WM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Wind m/s")},
    {"WK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Wind km/h")},
    {"BW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Bewölkung")},
    {"ID", QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "ID")}};
// The position's defaults come from the program settings.
const ZT_Logic_Param_Desc k_weather_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Längengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Breitengrad"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Typ ID"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Vorhersage Tage"), "1"}};
// The order of the rows is only the order on the page: the days, parameter 3, are shown before the
// type, parameter 2. The indices tie each row to its parameter.
const ZT_Logic_Dialog_Row_Desc k_weather_rows[] = {
    zt_row_number(0, 6), zt_row_number(1, 6), zt_row_number(int(k_weather_days_param), 0, 1, k_weather_days_max),
    zt_row_choice(2, "Vereinfacht|Detailliert"),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Open_Weather", "Start"))};
// The block has no input pins, hence the null list with a count of 0 in first place.
const ZT_Logic_Block_Desc k_weather_desc = {nullptr, 0, ZT_DEVICE_LIST(k_weather_out), ZT_DEVICE_LIST(k_weather_params),
                                            ZT_DEVICE_LIST(k_weather_rows), nullptr};

constexpr ZT_Logic_Gen_Var weather_out(int pin, int eis)
{
    // Pin and sub group are the same number: pin 5, wind in km/h, is written to sub group 5 as an
    // output.
    return zt_gen_var(pin, k_weather_out[pin].caption, eis, 1, pin);
}
const ZT_Logic_Gen_Var k_weather_vars[] = {weather_out(0, 1),  weather_out(1, 17), weather_out(2, 17),
                                           weather_out(3, 17), weather_out(4, 17), weather_out(5, 17),
                                           weather_out(6, 17), weather_out(7, 17)};
// One day's rows, "%1" the day.
constexpr ZT_Logic_Gen_Var weather_day(int offset, const char *name)
{
    // The -1 for direction and pin leaves the address without a link, as the block has no outputs
    // for the forecast.
    return zt_gen_var(100 + offset, name, 17, -1, -1, false);
}
const ZT_Logic_Gen_Var k_weather_day_vars[] = {weather_day(0, "Tag +%1: Temperatur Max."),
                                               weather_day(1, "Tag +%1: Temperatur Min."),
                                               weather_day(2, "Tag +%1: Temperatur Durchschnitt"),
                                               weather_day(3, "Tag +%1: Wind Max."),
                                               weather_day(4, "Tag +%1: Wind Min."),
                                               weather_day(5, "Tag +%1: Wind Durchschnitt"),
                                               weather_day(6, "Tag +%1: Bewölkung"),
                                               weather_day(7, "Tag +%1: ID")};

#undef WEATHER

} // namespace

ZT_Logic_Device_Part open_weather_device_part()
{
    return {&k_weather_desc, ZT_DEVICE_LIST(k_weather_vars)};
}

ZT_Logic_Gen_Desc open_weather_generator(ZT_Logic_Gen_Desc g)
{
    // Makes the offsets count as sub groups themselves, so the current values stay at 0 to 7
    // whatever start sub group is entered.
    g.absolute_sub_groups = true;
    g.member_vars = k_weather_day_vars;
    g.member_var_count = zt_device_count(k_weather_day_vars);
    // The step is the length of the day list, so the days lie back to back: day 1 at 100 to 107,
    // day 2 at 108 to 115. Adding a ninth row would move all days after the first.
    g.member_offset_step = zt_device_count(k_weather_day_vars);
    g.member_param = int(k_weather_days_param);
    g.member_min = 1;
    g.member_max = k_weather_days_max;
    return g;
}

CZT_Logic_Control *make_open_weather_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    // The constructor dereferences the same row without a check, so the test has to come first. A
    // missing row gives null.
    return device_logic_row(1921) ? new CZT_Logic_Control_Open_Weather(container, record) : nullptr;
}

CZT_Logic_Control_Open_Weather::CZT_Logic_Control_Open_Weather(CZT_Logic_Control_Container *container,
                                                               const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Device(container, record, *device_logic_row(1921))
{
    // Passes the number of parameters the record came with, not the block's own count. The 0 and 1
    // are the indices of longitude and latitude, in the order of k_weather_params.
    set_default_position(this, record.m_list_param.size(), 0, 1);
}

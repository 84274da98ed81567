/*
 * Describes the arithmetic blocks as constant tables and hands them to the logic registry. Small
 * arrays of pins, parameters and dialog rows are gathered into one table row per type id, and both
 * the lookup and the registration give out addresses inside that table. Types 306, 307 and 311 get
 * their inputs from a count rule that reads parameter 0. Type 300 has a class instead, because its
 * extra input "K" has to stay behind a varying number of numbered inputs. That class remembers the
 * layout it last built, so rebuilding can tell an old "K" from a numbered input.
 */
#include "logic/basic/zt_logic_blocks_math.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;


// A count of inputs, at least two, written back; 0: the record's bound.
constexpr ZT_Logic_Count_Rule math_count(unsigned maximum)
{
    // The first 0 is the index of the parameter that holds the count, so each block using this
    // rule must keep its "Anzahl Eingänge" as parameter 0.
    return ZT_Logic_Count_Rule{0, CZT_Logic_Control::k_count_leading, 2, maximum, true, nullptr, 0};
}

// 300 Addition: its inputs are built by its class.
#define M_ADD "CZT_Logic_Control_Math_Add"
const ZT_Logic_Pin_Desc k_add_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Add", "Ausgang 1")}};
// The order is fixed by index: the count rule and the first dialog row use parameter 0, and
// rebuild_pins() reads parameter 1 as the event switch. A new parameter has to go at the end.
const ZT_Logic_Param_Desc k_add_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Add", "Anzahl Eingänge"), "2"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Add", "Event Update"), "0"}};
// Counted from 0, "Ein" is item 1 of the choice, which is the value rebuild_pins() compares with.
// Swapping the two items would turn "K" on when the user picks "Aus".
const Row k_add_rows[] = {zt_row_number(0, 0, 2, 32), zt_row_choice(1, "Aus|Ein")};
constexpr ZT_Logic_Count_Rule k_add_count = math_count(0);

// 301 Subtraktion, 302 Multiplikation ("Reserve" has no row), 303 Division
const ZT_Logic_Pin_Desc k_sub_in[] = {{"E1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sub", "Minuend")},
                                      {"E2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sub", "Subtrahend")}};
const ZT_Logic_Pin_Desc k_sub_out[] = {{"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Sub", "Differenz")}};
const ZT_Logic_Pin_Desc k_mul_in[] = {{"MK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mul", "Multiplikator")},
                                      {"MD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mul", "Multiplikand")}};
const ZT_Logic_Pin_Desc k_mul_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mul", "Ergebnis")}};
const ZT_Logic_Param_Desc k_mul_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mul", "Reserve"), "1"}};
const ZT_Logic_Pin_Desc k_div_in[] = {{"DD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Div", "Dividend")},
                                      {"DV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Div", "Divisor")}};
const ZT_Logic_Pin_Desc k_div_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Div", "Ergebnis")}};

// 304 Absolutwert
const ZT_Logic_Pin_Desc k_abs_in[] = {{"V1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Variable")}};
const ZT_Logic_Pin_Desc k_abs_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Ergebnis")}};
const ZT_Logic_Param_Desc k_abs_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Typ"), "0"}};
// With the last argument true the items are translated, one by one. Their texts must therefore
// also stand, spelled alike, in the item list at the end of the file.
const Row k_abs_rows[] = {
    zt_row_choice(0, "Absolutwert|Umwandlung positiv|Umwandlung negativ|Nur positiv|Nur negativ", true)};

// 306 Minimum, 307 Maximum
const ZT_Logic_Pin_Desc k_min_out[] = {{"MI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Minimum")},
                                       {"MO", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Minimum+Offset")}};
const ZT_Logic_Param_Desc k_min_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Anzahl Eingänge"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Offset Ausgang"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Offset nur bei Min ungleich 0 addieren"), "0"}};
const ZT_Logic_Pin_Desc k_max_out[] = {{"MA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Maximum")},
                                       {"MO", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Maximum+Offset")}};
const ZT_Logic_Param_Desc k_max_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Anzahl Eingänge"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Offset Ausgang"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Offset nur bei Max ungleich 0 addieren"), "0"}};
// Shared by minimum and maximum, which works because both parameter lists have the same order:
// count, offset, flag. Reordering one of them alone would make the other block's dialog edit the
// wrong values.
const Row k_min_rows[] = {zt_row_number(0, 0, 2, 32), zt_row_number(1, 3), zt_row_check(2)};
// The leading 0 selects the input side. A count of 3 gives the inputs E1, E2 and E3 after no fixed
// ones. The rule for 307 holds the same values at run time; it is separate because the translation
// extraction needs "Eingang" once in each block's context.
const ZT_Logic_Pin_Rule k_min_rules[] = {{0, 0, math_count(0), CZT_Logic_Control::k_label_prefix_always, "E", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Min", "Eingang"), true, 1}};
const ZT_Logic_Pin_Rule k_max_rules[] = {{0, 0, math_count(0), CZT_Logic_Control::k_label_prefix_always, "E", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Max", "Eingang"), true, 1}};

// 308 Potenzieren, 309 n-te Wurzel, 310 Modulo
const ZT_Logic_Pin_Desc k_pow_in[] = {{"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Pod", "Basis")},
                                      {"EX", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Pod", "Exponent")}};
const ZT_Logic_Pin_Desc k_pow_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Pod", "Wert")}};
const ZT_Logic_Pin_Desc k_root_in[] = {
    {"WR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Rad", "Wert (Radikant)")},
    {"WE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Rad", "Wurzel (Wurzelexponent)")}};
const ZT_Logic_Pin_Desc k_root_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Rad", "Wert")}};
const ZT_Logic_Pin_Desc k_mod_in[] = {{"DD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mod", "Dividend")},
                                      {"DV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mod", "Divisor")}};
const ZT_Logic_Pin_Desc k_mod_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Mod", "Rest")}};

// 311 Durchschnitt: the count row takes the dialog's lower bound (a count
// below 2 is stored back as 2 when the pins follow) and stops at what a
// record holds.
const ZT_Logic_Pin_Desc k_avr_out[] = {{"DS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Avr", "Durchschnitt")}};
const ZT_Logic_Param_Desc k_avr_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Avr", "Anzahl Eingänge"), "2"}};
const Row k_avr_rows[] = {zt_row_number(0, 0, -4294967295.0, ZT_LOGIC_Control::k_max_io)};
const ZT_Logic_Pin_Rule k_avr_rules[] = {{0, 0, math_count(0), CZT_Logic_Control::k_label_prefix_always, "E", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Avr", "Eingang"), true, 1}};

// 312, 313 timestamp conversions
const ZT_Logic_Pin_Desc k_ts2d_in[] = {
    {"ZS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Timestamp_To_Date", "Zeitstempel")}};
const ZT_Logic_Pin_Desc k_ts2d_out[] = {{"DA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Timestamp_To_Date", "Datum")},
                                        {"ZE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Timestamp_To_Date", "Zeit")}};
const ZT_Logic_Pin_Desc k_d2ts_in[] = {{"DA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Date_To_Timestamp", "Datum")},
                                       {"ZE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Date_To_Timestamp", "Zeit")}};
const ZT_Logic_Pin_Desc k_d2ts_out[] = {
    {"ZS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Date_To_Timestamp", "Zeitstempel")}};

// Counts the elements at compile time. It needs a real array: given a pointer it would divide the
// pointer's size and yield a wrong count.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Fills two neighbouring fields of a description, the pointer and its count, so the two cannot
// drift apart when an array grows. NONE fills the same two fields for an empty list.
#define PINS(array) array, N(array)
#define NONE nullptr, 0

// Ties a type id to its description. The description is held by value, so pointers given out by
// the lookup point into the table itself.
struct Math_Row {
    int type_id;
    ZT_Logic_Block_Desc desc;
};

// The positional order in a description is inputs, outputs, parameters, dialog rows, help page and
// then, where used, pin rules. Keep the rows sorted by id, since math_logic_block_types() returns
// them in table order. There is no row for 305, so its lookup gives null.
const Math_Row k_math_rows[] = {
    // The addition's inputs follow every apply; the variable inputs of the
    // others only OK.
    {300, zt_pins_follow_apply(
              {NONE, PINS(k_add_out), PINS(k_add_params), PINS(k_add_rows), "zt-logik-berechnungen-add.html"})},
    {301, {PINS(k_sub_in), PINS(k_sub_out), NONE, NONE, "zt-logik-berechnungen-sub.html"}},
    {302, {PINS(k_mul_in), PINS(k_mul_out), PINS(k_mul_params), NONE, "zt-logik-berechnungen-mul.html"}},
    {303, {PINS(k_div_in), PINS(k_div_out), NONE, NONE, "zt-logik-berechnungen-div.html"}},
    {304, {PINS(k_abs_in), PINS(k_abs_out), PINS(k_abs_params), PINS(k_abs_rows), "zt-logik-berechnungen-abs.html"}},
    {306,
     {NONE, PINS(k_min_out), PINS(k_min_params), PINS(k_min_rows), "zt-logik-berechnungen-min.html",
      PINS(k_min_rules)}},
    {307,
     {NONE, PINS(k_max_out), PINS(k_max_params), PINS(k_min_rows), "zt-logik-berechnungen-max.html",
      PINS(k_max_rules)}},
    {308, {PINS(k_pow_in), PINS(k_pow_out), NONE, NONE, "zt-logik-berechnungen-pot.html"}},
    {309, {PINS(k_root_in), PINS(k_root_out), NONE, NONE, "zt-logik-berechnungen-sqr.html"}},
    {310, {PINS(k_mod_in), PINS(k_mod_out), NONE, NONE, "zt-logik-berechnungen-mod.html"}},
    {311,
     {NONE, PINS(k_avr_out), PINS(k_avr_params), PINS(k_avr_rows), "zt-logik-berechnungen-avr.html",
      PINS(k_avr_rules)}},
    {312, {PINS(k_ts2d_in), PINS(k_ts2d_out), NONE, NONE, "zt-logik-berechnungen-timestamp_to_date.html"}},
    {313, {PINS(k_d2ts_in), PINS(k_d2ts_out), NONE, NONE, "zt-logik-berechnungen-date_to_timestamp.html"}},
};

// Wraps the constructor in a plain function, the form in which the registry takes a class. The
// object is created with new and passed to the caller.
CZT_Logic_Control *make_math_add(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Math_Add(container, record);
}

} // namespace

// Searches the table from the front, which is enough for a dozen rows. The result points to static
// data and stays valid while the program runs. Row 300 must exist, because the addition's
// constructor dereferences its result without a test.
const ZT_Logic_Block_Desc *math_logic_block_desc(int type_id)
{
    // The loop variable has to be a reference: with a copy, the returned address would point to a
    // local object that is gone after the return.
    for (const Math_Row &row : k_math_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

QList<int> math_logic_block_types()
{
    QList<int> out;
    for (const Math_Row &row : k_math_rows)
        out.append(row.type_id);
    return out;
}

// Registers the description of every row first and then the one type with a class of its own. A
// new block that needs no code is complete with a table row; one with its own behaviour also needs
// a factory registered here.
void register_math_logic_blocks()
{
    for (const Math_Row &row : k_math_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    register_logic_control_class(300, make_math_add);
}

// Takes over a stored record. The built state is set from the stored parameters before
// rebuild_pins() runs, as that method relies on it to find the old "K". Called from a constructor,
// rebuild_pins() is this class's version even if a subclass overrides it.
CZT_Logic_Control_Math_Add::CZT_Logic_Control_Math_Add(CZT_Logic_Control_Container *container,
                                                       const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, M_ADD, *math_logic_block_desc(300))
{
    // The stored list was built for the stored parameters.
    m_built_count = input_count();
    // The switch alone does not prove that "K" is stored. With a count of 3, a list of 4 pins has
    // it at index 3, but a list of 3 has none, and the rebuild then starts it as an empty pin.
    m_built_event = zt_logic_leading_integer(param_value(1)) == 1 &&
                    unsigned(m_record.m_list_io_input.size()) > m_built_count;
    declare_pin(1, 0, tr("A1"), tr("Ausgang 1"));
    rebuild_pins();
}

// Not const, because the rule writes a corrected count back: a stored 1 becomes 2. The place for
// "K" is reserved even while the event input is off, so switching it on later cannot exceed the
// bound.
unsigned CZT_Logic_Control_Math_Add::input_count()
{
    // One place is kept for "K".
    return pin_count(k_add_count, 1);
}

// Builds the new input list from the old one in three steps: lift out "K", resize the numbered
// part, put "K" back at the end. Going from 2 to 4 inputs with the event on, the list 1, 2, K
// becomes 1, 2, two empty pins, K. Without lifting it out, the link of "K" would end up on input
// 3.
void CZT_Logic_Control_Math_Add::rebuild_pins()
{
    const unsigned n = input_count();
    const bool event = zt_logic_leading_integer(param_value(1)) == 1;
    // A reference into the record, not a copy, so everything needed from the old list must be read
    // before the record's list is replaced below.
    const QVector<ZT_Logic_Pin> &old = m_record.m_list_io_input;
    const int built = int(m_built_count);
    ZT_Logic_Pin k;
    if (m_built_event && old.size() > built)
        k = old[built];
    // Takes the numbered pins without "K". The smaller of the two lengths covers a record whose
    // list is shorter than its count: with a count of 5 and 2 stored pins, 2 are kept and the
    // resize adds 3 empty ones.
    QVector<ZT_Logic_Pin> pins = old.mid(0, std::min(built, int(old.size())));
    // Shrinking cuts from the end, so going from 4 inputs to 2 loses the links of inputs 3 and 4;
    // raising the count again brings back empty pins.
    pins.resize(int(n));
    if (event)
        pins.append(k);
    m_record.m_list_io_input = pins;
    // Labels count from 1 and list positions from 0, which leaves position n for "K".
    for (unsigned i = 1; i <= n; ++i)
        declare_pin(0, i - 1, QString::number(i), tr("Eingang") + QStringLiteral(" %1").arg(i));
    if (event)
        declare_pin(0, n, tr("K"), tr("Klick Event"));
    // Describes the list just stored, for the next call. Setting it earlier would make the steps
    // above look for "K" at the new position in the old list.
    m_built_count = n;
    m_built_event = event;
    pins_changed();
    relayout();
}

#undef M_ADD
#undef N
#undef PINS
#undef NONE

// The items of the translated choice lists, each translated on its own.
namespace {
// Not read at run time. The choice row joins its items into one string, so the translation
// extraction would not find the single texts without this list; the attribute silences the warning
// about an unused variable.
[[maybe_unused]] const char *const k_blocks_math_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Absolutwert"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Nur negativ"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Nur positiv"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Umwandlung negativ"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Math_Abs", "Umwandlung positiv"),
};
} // namespace

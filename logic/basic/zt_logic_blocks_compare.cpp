/*
 * Describes three kinds of comparison block as constant tables of pins, parameters and dialog
 * rows, and hands them to the block registry by type id. Registration stores a description for
 * each id, then a factory function for 200 to 205 and for 210; 220 gets only its description here.
 * The tables hang together by position: a dialog row's first argument and the index given to
 * param_value both count through the parameter table.
 */
#include "logic/basic/zt_logic_blocks_compare.h"

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;


// The comparator codes' symbols read alike in every language.
const char *const k_comparators = "=|!=|<|>|<=|>=";

// 200-205 Vergleich: "Vergleicher" is preset by the type's row.
#define CMP "CZT_Logic_Control_Vergleich"
const ZT_Logic_Pin_Desc k_cmp_in[] = {{"E1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Wert 1")},
                                      {"E2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Wert 2")}};
const ZT_Logic_Pin_Desc k_cmp_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "A1")}};
// The order is that of a record's stored parameter list; an entry inserted in front would make
// existing records read their values from the wrong places. The empty default of "Vergleicher" is
// filled by make_comparison.
const ZT_Logic_Param_Desc k_cmp_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Hysterese"), "0.0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Typ Hysterese"), "0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Vergleicher"), ""}};
// The true in the second row marks a list whose items are translated; the comparator symbols go
// without it.
const Row k_cmp_rows[] = {zt_row_number(0), zt_row_choice(1, "Plus/Minus|Minus|Plus", true),
                          zt_row_choice(2, k_comparators)};
constexpr unsigned k_cmp_param = 2;

// 210 Schwellwert
#define S1S2 "CZT_Logic_Control_Vergleich_S1_S2"
const ZT_Logic_Pin_Desc k_s1s2_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Freigabe")},
                                       {"IW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Istwert*")},
                                       {"S1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Sollwert 1*")},
                                       {"S2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Sollwert 2*")}};
const ZT_Logic_Pin_Desc k_s1s2_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "A1")}};
const ZT_Logic_Param_Desc k_s1s2_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Typ Vergleich"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Typ Freigabe"), "0"}};
// The item order is the mode number that face_title reads from parameter 0, so the items and
// k_s1s2_titles must stay in step: "IW>S1=EIN/IW<S2=AUS" is the third item and mode 2.
const Row k_s1s2_rows[] = {
    zt_row_choice(0,
                  "IW<S1=EIN/IW>S2=AUS|IW<S1=AUS/IW>S2=EIN|IW>S1=EIN/IW<S2=AUS|"
                  "IW>S1=AUS/IW<S2=EIN|IW>=S1 UND IW<=S2=EIN",
                  true),
    zt_row_choice(1, "Freigabe aus = Ausgang aus|Freigabe aus = Ausgang unverändert",
                  true)};
// The painted titles of the modes; mode 4 differs from its dialog item.
const char *const k_s1s2_titles[] = {"IW<S1=EIN/IW>S2=AUS", "IW<S1=AUS/IW>S2=EIN", "IW>S1=EIN/IW<S2=AUS",
                                     "IW>S1=AUS/IW<S2=EIN", "IW>S1 UND IW<S2=EIN"};

// 220 Wenn
const ZT_Logic_Pin_Desc k_if_in[] = {{"E1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "Wert 1")},
                                     {"E2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "Wert 2")},
                                     {"S1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "Send")}};
const ZT_Logic_Pin_Desc k_if_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "A1")}};
const ZT_Logic_Param_Desc k_if_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "Vergleicher"), "0"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Wenn", "Epsilon"), "0.0"}};
const Row k_if_rows[] = {zt_row_choice(0, k_comparators), zt_row_number(1)};

// Counts the elements of a real array only; on a pointer the division would give a wrong number.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)

// One description serves 200 to 205; the types differ just in the comparator that make_comparison
// presets.
const ZT_Logic_Block_Desc k_cmp_desc = {PINS(k_cmp_in), PINS(k_cmp_out), PINS(k_cmp_params), PINS(k_cmp_rows),
                                        "zt-logik-vergleich-vergleich.html"};
const ZT_Logic_Block_Desc k_s1s2_desc = {PINS(k_s1s2_in), PINS(k_s1s2_out), PINS(k_s1s2_params),
                                         PINS(k_s1s2_rows), "zt-logik-vergleich-schwellwert.html"};
const ZT_Logic_Block_Desc k_if_desc = {PINS(k_if_in), PINS(k_if_out), PINS(k_if_params), PINS(k_if_rows),
                                       "zt-logik-vergleich-wenn.html"};

const int k_cmp_types[] = {200, 201, 202, 203, 204, 205};

// A record without a "Vergleicher" gets its type's comparator; a stored one wins.
CZT_Logic_Control *make_comparison(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    // The record comes in as const, so the missing parameters are added to a copy.
    ZT_LOGIC_Control preset = record;
    // Starts at the first missing parameter and ends with the comparator. A record of type 202
    // with one stored parameter gets "0" at index 1 and the code for 202 at index 2; with three or
    // more stored, the loop does not run and the list stays as it is.
    for (int i = preset.m_list_param.size(); i <= int(k_cmp_param); ++i) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = i == int(k_cmp_param) ? logic_comparator_code(record.m_typ).toUtf8()
                                              : QByteArray(k_cmp_params[i].default_value);
        preset.m_list_param.append(p);
    }
    return new CZT_Logic_Control_Described(container, preset, CMP, k_cmp_desc);
}

CZT_Logic_Control *make_threshold(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Vergleich_S1_S2(container, record);
}

} // namespace

const ZT_Logic_Block_Desc *compare_logic_block_desc(int type_id)
{
    if (type_id == 210)
        return &k_s1s2_desc;
    if (type_id == 220)
        return &k_if_desc;
    for (int id : k_cmp_types)
        if (id == type_id)
            return &k_cmp_desc;
    return nullptr;
}

QList<int> compare_logic_block_types()
{
    QList<int> out;
    for (int id : k_cmp_types)
        out.append(id);
    // Appended after the 200s, which keeps the list ascending as long as k_cmp_types is itself
    // sorted and stays below 210.
    out << 210 << 220;
    return out;
}

void register_compare_logic_blocks()
{
    for (int id : compare_logic_block_types())
        register_logic_block_desc(id, compare_logic_block_desc(id));
    for (int id : k_cmp_types)
        register_logic_control_class(id, make_comparison);
    register_logic_control_class(210, make_threshold);
}

CZT_Logic_Control_Vergleich_S1_S2::CZT_Logic_Control_Vergleich_S1_S2(CZT_Logic_Control_Container *container,
                                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, S1S2, k_s1s2_desc)
{
}

QString CZT_Logic_Control_Vergleich_S1_S2::face_title() const
{
    // Text that is no unsigned number, such as an empty one or "-1", clears ok and gets the title
    // of mode 0. A number past the table, such as 5, falls through to the type's own title.
    bool ok = false;
    const uint mode = param_value(0).toUInt(&ok);
    if (!ok)
        return QString::fromLatin1(k_s1s2_titles[0]);
    if (mode < uint(sizeof(k_s1s2_titles) / sizeof(k_s1s2_titles[0])))
        return QString::fromLatin1(k_s1s2_titles[mode]);
    return type_title();
}

#undef CMP
#undef S1S2
#undef N
#undef PINS

// The items of the translated choice lists, each translated on its own.
namespace {
// Read by no code: lupdate collects the strings here because the choice rows hold their items
// joined by "|". Each text must match its item character for character and carry the class's
// context, or the lookup finds no translation.
[[maybe_unused]] const char *const k_blocks_compare_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Plus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich", "Plus/Minus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Freigabe aus = Ausgang aus"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "Freigabe aus = Ausgang unverändert"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "IW<S1=AUS/IW>S2=EIN"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "IW<S1=EIN/IW>S2=AUS"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "IW>=S1 UND IW<=S2=EIN"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "IW>S1=AUS/IW<S2=EIN"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Vergleich_S1_S2", "IW>S1=EIN/IW<S2=AUS"),
};
} // namespace

/*
 * Holds the fixed tables behind the I/O bus page: the module types with their texts, menu places
 * and channel blocks, the option blocks of the option pages, and the sensor and choice texts for
 * the option fields. A type number leads through module() to its row, the row's option page
 * through option_family() to its blocks, and a block's list through sensor_codes() or
 * index_choices() to the entries on offer. The tables are built on first use and never change
 * afterwards, so references and pointers into them stay valid until the program ends. Texts are
 * stored untranslated and must be translated in the context named in their marker.
 */
#include "hardware/io_modules/zt_hw_settings_ixb_catalogue.h"

#include <QCoreApplication>
#include <algorithm>


namespace zt_ixb {

namespace {

// The four helpers tie a label to its third value, 1 for digital and 17 for analog, so a table row
// gives just the channel count: ixb_in_ana(16) yields {16, "IN-%1", 17}.
Channel_Block ixb_in_dig(int n)
{
    return {n, "IN-%1", 1};
}
Channel_Block ixb_in_ana(int n)
{
    return {n, "IN-%1", 17};
}
Channel_Block ixb_out_dig(int n)
{
    return {n, "OUT-%1", 1};
}
Channel_Block ixb_out_ana(int n)
{
    return {n, "OUT-%1", 17};
}

} // namespace

const QVector<Module_Row> &modules()
{
    // Shared by types 24 and 25, 4 + 4 + 2 + 2 = 12 channels. The labels say DIG or ANALOG because
    // a plain "IN-%1" would give the digital and the analog inputs the same names.
    const QVector<Channel_Block> mixed = {
        {4, "DIG IN-%1", 1}, {4, "ANALOG IN-%1", 17}, {2, "DIG OUT-%1", 1}, {2, "ANALOG OUT-%1", 17}};
    // A row's position must equal its type number, since module() uses the type as index: a new
    // type goes at the end, and inserting or removing a row in between would shift every later
    // type. Variants may share an option page, as types 4 and 5 do with page 4, so a change to
    // that page's blocks affects both.
    static const QVector<Module_Row> rows = {
        {0, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Busankoppler"), "ZT-XM00", false, k_menu_head, 1, 0, k_opt_notice, "DI: %1, %2",
         {ixb_in_dig(8)}},
        {1, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "tarnovalis CPU"), "ZT-Q47", false, k_menu_head, 0, 0, k_opt_blank, nullptr, {}},
        {2, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "16xIn digital 24V"), "ZT-XM02", false, k_menu_digital, 0, 0, k_opt_notice, "XM02: %1, %2",
         {ixb_in_dig(16)}},
        {3, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "16xIn analog universal"), "ZT-XM03", false, k_menu_analog, 0, 20, 3, "XM03: %1, %2",
         {ixb_in_ana(16)}},
        {4, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xIn analog universal, 4xOut analog  0-10V"), "ZT-XM04", false, k_menu_analog, 1, 20, 4,
         "XM04: %1, %2", {ixb_in_ana(8), ixb_out_ana(4)}},
        {5, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xIn analog universal, 4xOut analog  0-10V (Handb.)"), "ZT-XM05", true, k_menu_analog, 2, 20, 4,
         "XM04: %1, %2", {ixb_in_ana(8), ixb_out_ana(4)}},
        {6, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xIn digital 24V, 4xOut digital Relais"), "ZT-XM06", false, k_menu_digital, 1, 0, k_opt_notice,
         "XM06: %1, %2", {ixb_in_dig(8), ixb_out_dig(4)}},
        {7, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xIn digital 24V, 4xOut digital Relais (Handb.)"), "ZT-XM07", true, k_menu_digital, 2, 0,
         k_opt_notice, "XM06: %1, %2", {ixb_in_dig(8), ixb_out_dig(4)}},
        {8, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "16xIn analog PTC"), "ZT-XM08", false, k_menu_analog, 3, 20, 8, "XM08: %1, %2",
         {ixb_in_ana(16)}},
        {9, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital Relais"), "ZT-XM09", false, k_menu_digital, 3, 0, k_opt_blank, "XM09: %1, %2",
         {ixb_out_dig(8)}},
        {10, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital Relais Schließer (Handb.)"), "ZT-XM10", true, k_menu_digital, 4, 0, k_opt_notice,
         "XM09: %1, %2", {ixb_out_dig(8)}},
        {11, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "6xOut digital Relais Wechsler"), "ZT-XM11", false, k_menu_digital, 7, 0, k_opt_notice,
         "XM11: %1, %2", {ixb_out_dig(6)}},
        {12, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "6xOut digital Relais Wechsler (Handb.)"), "ZT-XM12", true, k_menu_digital, 8, 0, k_opt_notice,
         "XM11: %1, %2", {ixb_out_dig(6)}},
        {13, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital NPN"), "ZT-XM13", false, k_menu_digital, 9, 0, k_opt_notice, "XM13: %1, %2",
         {ixb_out_dig(8)}},
        {14, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital NPN (Handb.)"), "ZT-XM14", true, k_menu_digital, 10, 0, k_opt_notice,
         "XM13: %1, %2", {ixb_out_dig(8)}},
        {15, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital PNP"), "ZT-XM15", false, k_menu_digital, 11, 0, k_opt_notice, "XM15: %1, %2",
         {ixb_out_dig(8)}},
        {16, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut digital PNP (Handb.)"), "ZT-XM16", true, k_menu_digital, 12, 0, k_opt_notice,
         "XM15: %1, %2", {ixb_out_dig(8)}},
        // A digital module, offered under "Analog" all the same.
        {17, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "16xOut digital NPN"), "ZT-XM17", false, k_menu_analog, 4, 0, k_opt_notice, "XM17: %1, %2",
         {ixb_out_dig(16)}},
        {18, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut TRIAC"), "ZT-XM18", false, k_menu_digital, 13, 0, 18, "XM18: %1, %2",
         {ixb_out_dig(8)}},
        {19, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut TRIAC (Handb.)"), "ZT-XM19", true, k_menu_digital, 14, 0, 18, "XM18: %1, %2",
         {ixb_out_dig(8)}},
        {20, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xIn analog 4-20mA, 4xOut analog 4-20mA"), "ZT-XM20", false, k_menu_analog, 5, 20, 20,
         "XM20: %1, %2", {ixb_in_ana(4), ixb_out_ana(4)}},
        {21, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xIn analog 4-20mA, 4xOut analog 4-20mA (Handb.)"), "ZT-XM21", true, k_menu_analog, 6, 20, 20,
         "XM20: %1, %2", {ixb_in_ana(4), ixb_out_ana(4)}},
        {22, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut analog 0-10V"), "ZT-XM22", false, k_menu_analog, 7, 0, 22, "XM22: %1, %2",
         {ixb_out_ana(8)}},
        {23, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "8xOut analog 0-10V (Handb.)"), "ZT-XM23", true, k_menu_analog, 8, 0, 22, "XM22: %1, %2",
         {ixb_out_ana(8)}},
        {24, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xIn dig., 4xIn analog univ., 2xOut Relais"), "ZT-XM24", false, k_menu_mixed, 0, 0, 24,
         "XM25: %1, %2", mixed},
        {25, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)"), "ZT-XM25", true, k_menu_mixed, 1, 0, 24,
         "XM25: %1, %2", mixed},
        {26, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xOut digital Relais"), "ZT-XM26", false, k_menu_digital, 5, 0, k_opt_notice, "XM26: %1, %2",
         {ixb_out_dig(4)}},
        {27, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "4xOut digital Relais Schließer (Handb.)"), "ZT-XM27", true, k_menu_digital, 6, 0, k_opt_notice,
         "XM26: %1, %2", {ixb_out_dig(4)}},
    };
    return rows;
}

// Returns null outside the table, so a type from a record or a message has to be checked before
// the row is used. With 28 rows, 27 gives the last one, while 28 and -1 give null.
const Module_Row *module(int type)
{
    const QVector<Module_Row> &rows = modules();
    return type >= 0 && type < rows.size() ? &rows[type] : nullptr;
}

QVector<int> menu_types(Menu menu)
{
    QVector<int> types;
    for (const Module_Row &row : modules())
        if (row.menu == menu)
            types.append(row.type);
    // Menu order is independent of type order: in the digital menu 26 and 27 (places 5 and 6) come
    // before 11 (place 7), and the head menu yields 1, then 0. Places must be unique within a
    // menu, because std::sort leaves the order of equal ones open. The lookups cannot be null
    // here, as the types were just taken from the table.
    std::sort(types.begin(), types.end(),
              [](int a, int b) { return module(a)->menu_place < module(b)->menu_place; });
    return types;
}

// The submenus for extension modules, in display order. k_menu_head is left out because its types
// 0 and 1 are heads, not modules below one.
const QVector<QPair<Menu, const char *>> &module_menus()
{
    static const QVector<QPair<Menu, const char *>> menus = {
        {k_menu_analog, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Analog")}, {k_menu_digital, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Digital")}, {k_menu_mixed, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Analog/Digital")}};
    return menus;
}

// --- options -----------------------------------------------------------------

const QVector<Option_Family> &option_families()
{
    const char *in = QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Universaleingang %1");
    const char *out = QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Ausgang %1");
    // The second value of a row is the number of table boxes in the rows before it: page 4 has 8 +
    // 4 = 12, so page 20 starts at 12, and its 4 + 4 put page 22 at 20. Changing a count or the
    // row order means recalculating every later start. Where two blocks share a label, the fourth
    // value continues the numbering: 8 inputs from 1, the next 8 from 9.
    static const QVector<Option_Family> rows = {
        {4, 0, {{k_list_universal, 8, in, 1, 0, 0}, {k_list_voltage, 4, out, 1, 1, 0}}},
        {20, 12, {{k_list_current, 4, in, 1, 0, 0}, {k_list_current, 4, out, 1, 1, 0}}},
        {22, 20, {{k_list_voltage, 4, out, 1, 0, 0}, {k_list_voltage, 4, out, 5, 1, 0}}},
        {3, 28, {{k_list_universal, 8, in, 1, 0, 0}, {k_list_universal, 8, in, 9, 1, 0}}},
        {8, 44, {{k_list_ptc, 8, in, 1, 0, 0}, {k_list_ptc, 8, in, 9, 1, 0}}},
        {24, 60, {{k_list_universal, 4, in, 1, 0, 0}, {k_list_voltage, 2, out, 1, 1, 0}}},
        {18, 66,
         {{k_list_pwm, 1, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "PWM Modus"), 1, 0, 0}, {k_list_period, 1, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Periode"), 1, 0, 1}}},
    };
    return rows;
}

// Searches by page number, since the rows are ordered by their box start and not by page. The
// result is null for a page without option blocks, so callers must check it.
const Option_Family *option_family(int page)
{
    for (const Option_Family &f : option_families())
        if (f.page == page)
            return &f;
    return nullptr;
}

// Tells the lists that count as table boxes from the two fields of page 18. A newly added list
// counts as a table list unless it is excluded here, which would raise option_box_count().
bool is_table_list(Field_List list)
{
    return list != k_list_pwm && list != k_list_period;
}

// Adds up to 12 + 8 + 8 + 16 + 16 + 6 = 66 with the present rows. That equals the start value of
// page 18, whose two fields are not counted.
int option_box_count()
{
    int n = 0;
    for (const Option_Family &f : option_families())
        for (const Option_Block &b : f.blocks)
            if (is_table_list(b.list))
                n += b.count;
    return n;
}

const QVector<Sensor_Row> &sensors()
{
    // The codes have gaps, so a code is not a position in this table: PT100 has code 9 but is the
    // seventh row. Look rows up by code, and keep existing codes when adding a sensor.
    static const QVector<Sensor_Row> rows = {
        {0, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-10V [1mV]"), true, false},
        {1, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Widerstand 0…6.553,5"), true, true},
        {3, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "PT1000 [0,1°C]"), true, true},
        {4, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "NI1000 [0,1°C]"), true, true},
        {5, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "NI1000TK5000 [0,1°C]"), true, true},
        {6, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Siemens TS1 [0,1°C]"), true, false},
        {9, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "PT100 [0,1°C]"), true, true},
        {10, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "KTY81-110 [0,1°C]"), true, true},
        {11, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "KTY81-210 [0,1°C]"), true, true},
        {15, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "NTC5k [0,1°C]"), false, true},
        {16, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "NTC10k [0,1°C]"), false, true},
        {17, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "NTC20k [0,1°C]"), false, true},
        {99, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "DIGITAL"), true, true},
    };
    return rows;
}

// Keeps table order, so an entry's position in the result differs from its code and between the
// two lists. A sensor with both flags set, such as code 99, appears in both. Any other list gives
// an empty result.
QVector<int> sensor_codes(Field_List list)
{
    QVector<int> codes;
    for (const Sensor_Row &s : sensors())
        if ((list == k_list_universal && s.universal) || (list == k_list_ptc && s.ptc))
            codes.append(s.code);
    return codes;
}

// These texts carry no code, so their position alone identifies a choice; reordering them would
// change what a given index means.
QVector<const char *> index_choices(Field_List list)
{
    switch (list) {
    case k_list_voltage:
        return {QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-10000mV"), QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-10V"), QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-100%")};
    case k_list_current:
        return {QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-20000uA"), QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-20mA"), QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "0-100%")};
    case k_list_pwm:
        return {QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "Ein/Aus/Schalten"), QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB_Dlg_Opt", "PWM Dimmen")};
    // The universal and PTC lists get their entries from sensor_codes() instead. k_list_period
    // gets none from either function, so its field is not filled from a choice list here.
    default:
        return {};
    }
}

} // namespace zt_ixb


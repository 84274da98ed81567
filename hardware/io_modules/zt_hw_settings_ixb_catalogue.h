// The module catalogue of the maker's I/O bus: one row per module type 0 to
// 27 (description, order code, add menu, default priority, option family,
// channel blocks of the generated addresses). The option families are a
// table too: the fields of each family's option string, in order, with the
// list each field's box holds. The page, its option dialog, the read-back
// list and the address generation read only these tables.
#pragma once

#include <QString>
#include <QVector>

namespace zt_ixb {

enum Module_Type { k_type_coupler = 0, k_type_cpu = 1, k_type_count = 28 };

// Where the head and module add menus offer a type.
enum Menu { k_menu_head, k_menu_analog, k_menu_digital, k_menu_mixed };

// The option dialog's page of a type without a family of its own.
enum Option_Page { k_opt_notice = -1, k_opt_blank = -2 };

// One block of channels of a module: `count` addresses named by `name`
// ("%1" their index within the block), all of one EIS type.
struct Channel_Block {
    int count;
    const char *name;
    int eis;
};

struct Module_Row {
    int type;
    const char *description; // translated in the context of CZT_HW_Settings_IXB
    const char *order_code;
    bool manual; // "(Handb.)"
    Menu menu;
    int menu_place;  // order within its menu
    int priority;    // of a new module row
    int options;     // family page type (3, 4, 8, 18, 20, 22, 24) or Option_Page
    const char *middle_group; // "XM02: %1, %2" (position, name); null: none
    QVector<Channel_Block> channels;
};

// Rows in type order; module(t) is null outside 0 to 27.
const QVector<Module_Row> &modules();
const Module_Row *module(int type);
// The menu's types in menu order.
QVector<int> menu_types(Menu menu);
// Untranslated captions of the module add menus, in order.
const QVector<QPair<Menu, const char *>> &module_menus();

// --- options -----------------------------------------------------------------

// What a box of an option field holds.
enum Field_List {
    k_list_universal, // sensor codes of universal inputs
    k_list_ptc,       // sensor codes of PTC inputs
    k_list_voltage,   // voltage output range (index)
    k_list_current,   // current channel range (index)
    k_list_pwm,       // PWM mode (index)
    k_list_period,    // period in ms (spin box)
};

// Consecutive fields of one list, laid out in one column of the page from
// `row` down, labelled by `label` with numbers from `first`.
struct Option_Block {
    Field_List list;
    int count;
    const char *label; // "Universaleingang %1"; without "%1" for one field
    int first;
    int column; // 0 left, 1 right
    int row;
};

struct Option_Family {
    int page;  // stack page (and lowest module type) of the family
    int box_base; // first index of its boxes in the dialog's box table
    QVector<Option_Block> blocks;
};

// In the order of the dialog's box table.
const QVector<Option_Family> &option_families();
const Option_Family *option_family(int page);
// Boxes of the box table (period and PWM mode are no table boxes).
int option_box_count();
bool is_table_list(Field_List list);

// A sensor choice: its code and in which input lists it stands.
struct Sensor_Row {
    int code;
    const char *text;
    bool universal;
    bool ptc;
};
const QVector<Sensor_Row> &sensors();
// The codes of a sensor list in choice order.
QVector<int> sensor_codes(Field_List list);
// The choice texts of an index list (untranslated).
QVector<const char *> index_choices(Field_List list);
// The code every list shows for a code it does not hold.
constexpr int k_sensor_fallback = 3;
constexpr int k_period_min = 100;
constexpr int k_period_max = 48000;

} // namespace zt_ixb

/*
 * Describes the telegram and scene blocks as constant tables and implements the scene picker
 * shared by types 72 and 73. Registration passes the address of each table row to the registry and
 * adds one class for the two scene-start types. The picker runs from the dialog's button: it shows
 * a menu of scenes, stores the chosen one in parameter 0 and marks the dock and the project as
 * modified. Since the pages may be rebuilt while the menu is open, it checks that the block still
 * exists before touching it again.
 */
#include "logic/basic/zt_logic_blocks_telegram.h"

#include <QMenu>
#include <QPointer>

#include "gui/framework/zt_logic_link.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"

namespace {

using Row = ZT_Logic_Dialog_Row_Desc;

// 66 Telegramm-Eingang: only-on box and on-value while the use-values box
// is on, the off-value while it is on and the only-on box off.
#define TIN "CZT_Logic_Control_Bit_Tgm_In"
const ZT_Logic_Pin_Desc k_tin_in[] = {{"E1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Adresse Telegramm")}};
const ZT_Logic_Pin_Desc k_tin_out[] = {{"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Ausgang")}};
const ZT_Logic_Param_Desc k_tin_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Impulszeit"), "2.0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Nur Schreibbefehle"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Wert ein/aus verwenden"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Nur Wert ein senden"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Wert ein"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_In", "Wert aus"), "0"}};
// Each condition names a parameter index and the value it must have. Parameter 3 is the box "Wert
// ein/aus verwenden".
const ZT_Logic_Row_Condition k_tin_used[] = {{3, "1"}};
// Both conditions must hold. With parameter 3 at 1 and parameter 4 at 1, the on-value can be
// edited and the off-value is disabled; setting parameter 4 back to 0 enables it.
const ZT_Logic_Row_Condition k_tin_off[] = {{3, "1"}, {4, "0"}};
// The first argument of each row is an index into the parameter list above. The number closing an
// enabled-when row is the length of its condition array and is written by hand, so it must be
// changed together with that array.
const Row k_tin_rows[] = {
    zt_row_choice(0, "Impuls bei jedem Telegramm|Impuls bei Änderung|Impuls bei steigender Flanke|"
                     "Impuls bei fallender Flanke|Impuls bei Telegramm 1|Impuls bei Telegramm 0|"
                     "Zuweisung bei Änderung|Zuweisung bei steigender Flanke|Zuweisung bei fallender Flanke"),
    zt_row_number(1, 1),
    zt_row_check(2),
    zt_row_check(3),
    zt_row_enabled_when(zt_row_check(4), k_tin_used, 1),
    zt_row_enabled_when(zt_row_number(5), k_tin_used, 1),
    zt_row_enabled_when(zt_row_number(6), k_tin_off, 2)};

// 67 Telegramm-Ausgang: the same switching, its own captions.
#define TOUT "CZT_Logic_Control_Bit_Tgm_Out"
const ZT_Logic_Pin_Desc k_tout_in[] = {{"E1", "Eingang"}};
const ZT_Logic_Pin_Desc k_tout_out[] = {{"A1", "Adresse Telegramm"}};
const ZT_Logic_Param_Desc k_tout_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_Out", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_Out", "Wert Ein/Aus verwenden"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_Out", "Nur Wert Ein senden"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_Out", "Wert Ein"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Tgm_Out", "Wert Aus"), "0"}};
// Here the use-values box is parameter 1 and the only-on box parameter 2, so the indices differ
// from those of 66 although the logic is the same.
const ZT_Logic_Row_Condition k_tout_used[] = {{1, "1"}};
const ZT_Logic_Row_Condition k_tout_off[] = {{1, "1"}, {2, "0"}};
const Row k_tout_rows[] = {zt_row_choice(0, "Bei Änderung|Steigende Flanke|Fallende Flanke"),
                           zt_row_check(1),
                           zt_row_enabled_when(zt_row_check(2), k_tout_used, 1),
                           zt_row_enabled_when(zt_row_number(3), k_tout_used, 1),
                           zt_row_enabled_when(zt_row_number(4), k_tout_off, 2)};

// The scene row: caption and button; the picker stores the GUID itself,
// parameter 0 has no editor row.
#define SCENE_ROW zt_row_buttons(0, "Auswahl Szene", "...")
// Shared by 73 and 74, which each translate the items in their own context. A new item therefore
// needs two entries in k_edge_items, one per context.
#define EDGES "Steigende Flanke|Fallende Flanke|Flankenwechsel|Telegramm|Telegramm 1|Telegramm 0"

// 72 Szene start Trigger
#define SST "CZT_Logic_Control_Bit_Scene_Start_Trigger"
const ZT_Logic_Pin_Desc k_sst_in[] = {{"WE", "Wert"}};
const ZT_Logic_Pin_Desc k_sst_out[] = {
    {"WA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "Ausgang Wert")}};
// The scene must stay parameter 0 here and in 73, because slot_select_scene() reads and writes
// that index for both types.
const ZT_Logic_Param_Desc k_sst_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "Szene"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "Typ"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "Wert"), ""}};
const Row k_sst_rows[] = {SCENE_ROW, zt_row_choice(1, "Wert senden|0-1-0 Impuls"), zt_row_number(2)};

// 73 Szene start
#define SS "CZT_Logic_Control_Bit_Scene_Start"
const ZT_Logic_Pin_Desc k_ss_in[] = {{"TR", "Trigger"},
                                     {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Freigabe")}};
const ZT_Logic_Param_Desc k_ss_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Szene"), ""},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Typ"), ""}};
const Row k_ss_rows[] = {SCENE_ROW, zt_row_choice(1, EDGES, true)};

// 74 Szene: outputs A1 .. A10, 11, ... by parameter 0, at least 1.
#define SC "CZT_Logic_Control_Bit_Scene"
const ZT_Logic_Pin_Desc k_sc_in[] = {{"FG", "Freigabe"}, {"SL", "Szene laden"}, {"SS", "Szene speichern"}};
const ZT_Logic_Param_Desc k_sc_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Anzahl Ausgänge"), "1"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Trigger"), "0"},
                                           {QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Wartezeit"), "0.1"}};
// The first row's limits, 1 to 128, repeat those of k_sc_count. Change both together, or the
// dialog would accept counts that the pin rule then bounds differently.
const Row k_sc_rows[] = {zt_row_number(0, 0, 1, 128), zt_row_choice(1, EDGES, true),
                         zt_row_number(2, 1, -4294967295.0, 4294967295.0, 1.0, " s")};
constexpr ZT_Logic_Count_Rule k_sc_count = {0, CZT_Logic_Control::k_count_leading, 1, 128, true, nullptr, 0};
// The leading 1 selects the output side. A count of 12 gives A1 to A10 and then 11 and 12, which
// keeps the labels at two characters up to 99. The %1 in the caption stands for the number.
const ZT_Logic_Pin_Rule k_sc_rules[] = {{1, 0, k_sc_count, CZT_Logic_Control::k_label_prefix_to_10, "A", 1,
                                         QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Ausgang %1"), true, 1}};

// The edge items are translated in both contexts.
[[maybe_unused]] const char *const k_edge_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Steigende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Fallende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Flankenwechsel"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Telegramm"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Telegramm 1"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Telegramm 0"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Steigende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Fallende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Flankenwechsel"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Telegramm"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Telegramm 1"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene", "Telegramm 0"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "Auswahl Szene"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start", "..."),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "Auswahl Szene"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Bit_Scene_Start_Trigger", "...")};

// Valid for arrays only, since the division relies on the full array size being known to the
// compiler.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initialisers, a pointer and its count, and so must stand where a description
// expects such a pair.
#define PINS(array) array, N(array)
#define NONE nullptr, 0

// Couples a type id with its description; lookup and registration both hand out the address of the
// member in the static table.
struct Telegram_Row {
    int type_id;
    ZT_Logic_Block_Desc desc;
};

// The pair after the help page holds the pin rules, filled for 74 alone. Type 73 has no outputs,
// while 74 has none listed because its rule creates them from the count. The order of the rows is
// the order in which telegram_logic_block_types() returns the ids.
const Telegram_Row k_telegram_rows[] = {
    {66,
     {PINS(k_tin_in), PINS(k_tin_out), PINS(k_tin_params), PINS(k_tin_rows), "zt-logik-bit-tgm-in.html", NONE}},
    {67,
     {PINS(k_tout_in), PINS(k_tout_out), PINS(k_tout_params), PINS(k_tout_rows), "zt-logik-bit-tgm-out.html",
      NONE}},
    {72,
     {PINS(k_sst_in), PINS(k_sst_out), PINS(k_sst_params), PINS(k_sst_rows),
      "zt-logik-bit-scene-start-trigger.html", NONE}},
    {73, {PINS(k_ss_in), NONE, PINS(k_ss_params), PINS(k_ss_rows), "zt-logik-bit-scene-start.html", NONE}},
    // Its outputs follow every apply.
    {74, zt_pins_follow_apply(
             {PINS(k_sc_in), NONE, PINS(k_sc_params), PINS(k_sc_rows), "zt-logik-bit-scene.html", PINS(k_sc_rules)})},
};

// Gives the class name under which the texts of a type are translated. It must match the context
// used in the QT_TRANSLATE_NOOP entries of that type, or the lookup would fall back to the source
// text. Type 74 is served by the default branch.
const char *telegram_context(int type_id)
{
    switch (type_id) {
    case 66:
        return TIN;
    case 67:
        return TOUT;
    case 72:
        return SST;
    case 73:
        return SS;
    default:
        return SC;
    }
}

// One factory serves 72 and 73; the constructor tells them apart by the type in the record.
CZT_Logic_Control *make_scene_start(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Bit_Scene_Start(container, record);
}

} // namespace

// Returns a pointer into the static table, or null for an id without a row. Callers must not free
// it.
const ZT_Logic_Block_Desc *telegram_logic_block_desc(int type_id)
{
    // Iterates by reference so that the returned address belongs to the table and not to a copy
    // that ends with the loop.
    for (const Telegram_Row &row : k_telegram_rows)
        if (row.type_id == type_id)
            return &row.desc;
    return nullptr;
}

QList<int> telegram_logic_block_types()
{
    QList<int> out;
    for (const Telegram_Row &row : k_telegram_rows)
        out.append(row.type_id);
    return out;
}

// All five types get a description, but only 72 and 73 need a class, for the button that opens the
// scene menu.
void register_telegram_logic_blocks()
{
    for (const Telegram_Row &row : k_telegram_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    register_logic_control_class(72, make_scene_start);
    register_logic_control_class(73, make_scene_start);
}

// Any type other than 72 takes the description of 73, so the lookup cannot give null here as long
// as both rows exist. The type is read from the passed record, because the base class is not built
// yet at that point.
CZT_Logic_Control_Bit_Scene_Start::CZT_Logic_Control_Bit_Scene_Start(CZT_Logic_Control_Container *container,
                                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, telegram_context(record.m_typ),
                                  *telegram_logic_block_desc(record.m_typ == 72 ? 72 : 73))
{
    // The trigger's input caption stays untranslated; its parameter "Wert"
    // of the same context is translated.
    if (record.m_typ == 72)
        declare_pin(0, 0, QStringLiteral("WE"), QStringLiteral("Wert"));
}

// The arguments can be ignored because the scene row is the only one with a button in either
// dialog, and it has just one. A second button would have to be told apart by id and button here.
void CZT_Logic_Control_Bit_Scene_Start::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button)
{
    (void)dialog;
    (void)id;
    (void)button;
    slot_select_scene();
}

// Lets the user pick a scene and stores it at once, without waiting for the dialog to close.
// Cancelling the menu leaves the parameter and the modified marks as they were.
void CZT_Logic_Control_Bit_Scene_Start::slot_select_scene()
{
    ZT_Logic_Host &host = logic_env();
    ZT_Project_Store *store = host.store();
    auto *menu = new QMenu(this);
    // The current value is passed along with the scene list. Without a project store a null list
    // is passed, so the method does not dereference a missing store.
    add_scene_link_menu(menu, scene_link_entries(store ? &store->m_settings_scene : nullptr, param_value(0)));
    // Both guards must exist before the menu runs. The menu is a child of this block, so if the
    // block is deleted meanwhile the menu goes with it, and the guards turn null instead of
    // dangling.
    const QPointer<CZT_Logic_Control> alive(this);
    const QPointer<QMenu> guard(menu);
    const QString chosen = run_logic_link_menu(menu);
    // The pages may have been rebuilt while the menu ran.
    if (!alive)
        return;
    // Deleted before the test for an empty choice, so a cancelled menu is freed too. Otherwise it
    // would stay as a child of the block until the block itself goes.
    delete guard.data();
    if (chosen.isEmpty())
        return;
    // Kept whatever closes the dialog; sent with the record by its Apply
    // or OK.
    set_param_value(0, chosen);
    set_selected(true);
    // The dock may be absent; the project is marked as modified below in either case.
    if (ZT_Address_Dock *dock = host.address_dock()) {
        dock->sync_tree(false);
        dock->set_modified(true);
    }
    host.set_modified(true);
}

#undef TIN
#undef TOUT
#undef SCENE_ROW
#undef EDGES
#undef SST
#undef SS
#undef SC
#undef N
#undef PINS
#undef NONE

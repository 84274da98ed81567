/*
 * Supplies the code-switch block: its pin, parameter, dialog and address tables, the factory that
 * registers it, the block class, and the dialog for key labels, user names and PINs. Labels and
 * names are block parameters, comma-separated lists changed through commit_own_change. PINs belong
 * to the settings, which are requested when the properties open and reach on_message as a network
 * message. The user dialog edits a copy of these settings and sends it before the names are
 * stored. Nested dialogs can outlive the block, so QPointer guards or the result of exec_guarded
 * decide whether members may still be touched.
 */
#include "logic/building/zt_logic_control_hausstatus_codeschalter.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include "logic/building/zt_logic_control_hausstatus.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "ui_zt_logic_control_hausstatus_codeschalter_dlg.h"

namespace {

// Counts the elements at compile time. It needs a real array: given a pointer, sizeof would
// measure the pointer and the count would be wrong.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initializers, the array and its count, so one use fills two neighbouring fields
// or arguments; PINS(k_cs_out) yields the table and 18.
#define PINS(array) array, N(array)
// Translation context handed to the base class and the generator. The tables repeat it as a
// literal because lupdate reads contexts from the source text; if the two differ, the lookup at
// run time finds no translation.
const char k_cs[] = "CZT_Logic_Control_Hausstatus_Codeschalter";
// The side a generator row links to. It is read together with the pin index that follows it, and
// k_cs_no_pin goes with index -1.
constexpr int k_cs_input = 0;
constexpr int k_cs_output = 1;
constexpr int k_cs_no_pin = -1;
// Bounds for the rows shown in seconds: plus and minus 2^32 - 1, which a double holds exactly.
constexpr double k_cs_lo = -4294967295.0;
constexpr double k_cs_hi = 4294967295.0;
using Cs = CZT_Logic_Control_Hausstatus_Codeschalter;

// The order is fixed by the generator table, which names inputs by index: HS is 0, code bit n is 3
// + n, user bit n is 14 + n, OZ is 24 and OT is 25. Inserting a pin in the middle shifts these
// links. Some short codes, such as B0, OT and OZ, occur among the outputs too, so a code
// identifies a pin only together with its side.
const ZT_Logic_Pin_Desc k_cs_in[] = {
    {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Hausstatus Byte")},
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Freigabe")},
    {"CB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Wert*")},
    {"C0", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 0")},
    {"C1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 1")},
    {"C2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 2")},
    {"C3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 3")},
    {"C4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 4")},
    {"C5", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 5")},
    {"C6", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 6")},
    {"C7", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 7")},
    {"C8", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 8")},
    {"C9", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 9")},
    {"BB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Byte*")},
    {"B0", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 0")},
    {"B1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 1")},
    {"B2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 2")},
    {"B3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 3")},
    {"B4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 4")},
    {"B5", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 5")},
    {"B6", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 6")},
    {"B7", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 7")},
    {"B8", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 8")},
    {"B9", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 9")},
    {"OZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Zeit")},
    {"OT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Trigger")}};
// Indexed by the generator rows like the inputs: the feedback of user bit n is output 8 + n and
// gets address offset 33 + n, so bit 9 is output 17 at offset 42.
const ZT_Logic_Pin_Desc k_cs_out[] = {
    {"CR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code richtig")},
    {"BN", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code richtig Benutzer")},
    {"CF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code falsch")},
    {"CG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code gesperrt")},
    {"CZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Sperre Zeit")},
    {"OC", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code")},
    {"OT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Trigger")},
    {"OZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Zeit")},
    {"B0", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 0")},
    {"B1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 1")},
    {"B2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 2")},
    {"B3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 3")},
    {"B4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 4")},
    {"B5", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 5")},
    {"B6", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 6")},
    {"B7", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 7")},
    {"B8", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 8")},
    {"B9", QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 9")}};
// Parameter 6 is no setting of its own: it takes the caption and default
// of parameter 7, as declaring 7 on a shorter list gives it.
const ZT_Logic_Param_Desc k_cs_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Tasten Anzahl"), "4"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Tasten Beschriftung (\",\" getrennt)"),
     "0,1,2,3,4,5,6,7,8,9"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Beschriftung (\",\" getrennt)"),
     "B0,B1,B2,B3,B4,B5,B6,B7,B8,B9"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Codelänge"), "4"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Zeit Code Eingabe"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Anzahl Versuche bis Sperre"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Zeit Code Sperre"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Zeit Code Sperre"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time code Zeitfaktor"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Tasten Filter"), "0.2"}};
// The first argument of a number or choice row is the parameter index, so the display order is
// independent of k_cs_params. Parameters 1 and 2 have no row here; they are edited through the two
// button rows, whose ids dialog_button picks out. The third button row carries the base class's id
// and is handled there. The key count row has its own lower bound, k_key_row_min, while
// check_parameters tests against k_min_keys.
const ZT_Logic_Dialog_Row_Desc k_cs_rows[] = {
    zt_row_number(0, 0, Cs::k_key_row_min, Cs::k_max_keys, 2),
    zt_row_number(3, 0, Cs::k_min_code_length, Cs::k_max_code_length),
    zt_row_number(9, 1, k_cs_lo, k_cs_hi, 1.0, " s"),
    zt_row_number(4, 0, k_cs_lo, k_cs_hi, 1.0, " s"),
    zt_row_number(5, 0),
    zt_row_number(7, 0, k_cs_lo, k_cs_hi, 1.0, " s"),
    zt_row_choice(8, "Sekunden|Minuten|Stunden|Tage"),
    zt_row_buttons(Cs::k_keys_id, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Tastenbeschriftung"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Bearbeiten")),
    zt_row_buttons(Cs::k_users_id, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Bearbeiten")),
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Start"))};

// Ties the four tables together by reference and count. They need static storage, because blocks
// and callers of codeschalter_logic_block_desc work with this one object.
const ZT_Logic_Block_Desc k_cs_desc = {PINS(k_cs_in),   PINS(k_cs_out), PINS(k_cs_params),
                                       PINS(k_cs_rows), "zt-logik-hausstatus-codeschalter.html"};

// 44 addresses from s on; the enable gets an address but no link.
const ZT_Logic_Gen_Var k_cs_vars[] = {
    zt_gen_fixed(620, 0, 100, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Hausstatus Byte"), 14,
                 k_cs_input, 0),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Freigabe"), 1, k_cs_no_pin, -1),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Wert"), 11, k_cs_input, 2),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 0"), 1, k_cs_input, 3),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 1"), 1, k_cs_input, 4),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 2"), 1, k_cs_input, 5),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 3"), 1, k_cs_input, 6),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 4"), 1, k_cs_input, 7),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 5"), 1, k_cs_input, 8),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 6"), 1, k_cs_input, 9),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 7"), 1, k_cs_input, 10),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 8"), 1, k_cs_input, 11),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Bit 9"), 1, k_cs_input, 12),
    zt_gen_var(12, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Byte"), 11, k_cs_input, 13),
    zt_gen_var(13, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 0"), 1, k_cs_input, 14),
    zt_gen_var(14, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 1"), 1, k_cs_input, 15),
    zt_gen_var(15, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 2"), 1, k_cs_input, 16),
    zt_gen_var(16, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 3"), 1, k_cs_input, 17),
    zt_gen_var(17, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 4"), 1, k_cs_input, 18),
    zt_gen_var(18, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 5"), 1, k_cs_input, 19),
    zt_gen_var(19, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 6"), 1, k_cs_input, 20),
    zt_gen_var(20, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 7"), 1, k_cs_input, 21),
    zt_gen_var(21, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 8"), 1, k_cs_input, 22),
    zt_gen_var(22, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Benutzer Bit 9"), 1, k_cs_input, 23),
    zt_gen_var(23, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Zeit"), 17, k_cs_input,
               24),
    zt_gen_var(24, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code Trigger"), 1,
               k_cs_input, 25),
    zt_gen_var(25, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code richtig"), 1, k_cs_output, 0),
    zt_gen_var(26, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code richtig Benutzer"), 14,
               k_cs_output, 1),
    zt_gen_var(27, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code falsch"), 1, k_cs_output, 2),
    zt_gen_var(28, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code gesperrt"), 1, k_cs_output, 3),
    zt_gen_var(29, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "Code Sperre Zeit"), 11, k_cs_output,
               4),
    zt_gen_var(30, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "One Time Code"), 11, k_cs_output, 5),
    zt_gen_var(31, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM One Time Code Trigger"), 1,
               k_cs_output, 6),
    zt_gen_var(32, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM One Time Code Zeit"), 17,
               k_cs_output, 7),
    zt_gen_var(33, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 0"), 1, k_cs_output,
               8),
    zt_gen_var(34, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 1"), 1, k_cs_output,
               9),
    zt_gen_var(35, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 2"), 1, k_cs_output,
               10),
    zt_gen_var(36, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 3"), 1, k_cs_output,
               11),
    zt_gen_var(37, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 4"), 1, k_cs_output,
               12),
    zt_gen_var(38, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 5"), 1, k_cs_output,
               13),
    zt_gen_var(39, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 6"), 1, k_cs_output,
               14),
    zt_gen_var(40, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 7"), 1, k_cs_output,
               15),
    zt_gen_var(41, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 8"), 1, k_cs_output,
               16),
    zt_gen_var(42, QT_TRANSLATE_NOOP("CZT_Logic_Control_Hausstatus_Codeschalter", "RM Benutzer Bit 9"), 1, k_cs_output,
               17)};

// Main group 631 with 44 rows: the fixed house-state address 620/0/100 and the offsets 0 to 42
// from the start address.
const ZT_Logic_Gen_Desc k_cs_generator =
    house_state_generator(631, "CODESCHALTER", k_cs, ZT_Logic_Gen_Desc::k_apply_first, PINS(k_cs_vars));

// The factory given to the registry; its signature has to stay the one
// register_logic_control_class expects.
CZT_Logic_Control *make_codeschalter(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    // The caller receives a raw pointer from new; nothing in this function keeps track of the
    // block.
    return new CZT_Logic_Control_Hausstatus_Codeschalter(container, record);
}

// The parameter's leading integer (atoi-like; no number reads 0) bounded
// to the range.
int bounded_param(const QString &text, int minimum, int maximum)
{
    // The clamp works on 64 bits and the cast to int comes after it. Cast first, a number such as
    // 5000000000 would turn into some other value and could land inside the range. With the bounds
    // 1 and 10, "12abc" gives 10 and "abc" gives 1.
    return int(qBound<qint64>(minimum, zt_logic_leading_integer(text), maximum));
}

} // namespace

// The replacement list used by check_parameters. It must have k_entries entries itself, or the
// check would find its own correction invalid the next time. The text equals the default of
// parameter 1 in k_cs_params.
const char CZT_Logic_Control_Hausstatus_Codeschalter::k_default_keys[] = "0,1,2,3,4,5,6,7,8,9";
const char CZT_Logic_Control_Hausstatus_Codeschalter::k_default_users[] = "B0,B1,B2,B3,B4,B5,B6,B7,B8,B9";

// Returns the shared static description, the same object the constructor passes to the base class.
// The caller must not delete it, and this holds for the generator below too.
const ZT_Logic_Block_Desc *codeschalter_logic_block_desc()
{
    return &k_cs_desc;
}

const ZT_Logic_Gen_Desc *codeschalter_logic_generator()
{
    return &k_cs_generator;
}

// Links the type id to the factory; this has to happen before the registry is asked for a block of
// this type.
void register_codeschalter_logic_blocks()
{
    register_logic_control_class(CZT_Logic_Control_Hausstatus_Codeschalter::k_type, make_codeschalter);
}

CZT_Logic_Control_Hausstatus_Codeschalter::CZT_Logic_Control_Hausstatus_Codeschalter(
    CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Generating(container, record, k_cs, k_cs_desc, k_cs_generator)
{
    // The GUID is what on_message compares incoming settings with. While it is empty, each
    // settings message is ignored.
    m_settings.set_guid(m_record.m_str_guid);
}

// Builds the function through which settings are requested and written. Without a login it returns
// a default-constructed sender; the dialog reports a write that fails as a missing connection.
ZT_Settings_Send CZT_Logic_Control_Hausstatus_Codeschalter::settings_sender() const
{
    if (!logic_env().is_logged_in())
        return ZT_Settings_Send();
    // Captures nothing, so the sender does not depend on this block staying alive. The login was
    // tested when the sender was made, not when it is called, so callers fetch a new one for each
    // request or write.
    return [](unsigned int id, const QByteArray &text) { return logic_env().send_text(id, text); };
}

// Takes over settings sent for this block and passes them on to an open user dialog. The base
// class sees the message first, whatever its id.
void CZT_Logic_Control_Hausstatus_Codeschalter::on_message(CZT_Network_Msg *header, const char *data)
{
    CZT_Logic_Control_Generating::on_message(header, data);
    // The id is read only after the header is known not to be null, and the text is taken only
    // after data is checked.
    if (!header || header->id != zt_msg::k_block_settings || !data || !logic_env().is_logged_in())
        return;
    // GUID ";" settings text, within the message's size; the GUID exactly,
    // the text not empty.
    const QByteArray text = zt_msg_text(header, reinterpret_cast<const unsigned char *>(data));
    // The first semicolon ends the GUID. If there is none, the result is -1, which never equals a
    // size, so the message is dropped below.
    const int sep = text.indexOf(';');
    const QByteArray guid = m_settings.get_guid();
    // Both tests are needed for an exact match. With the GUID "ab12", the text "ab12;x" has its
    // separator at 4 and passes, while "ab123;x" begins alike but has it at 5 and is refused.
    if (guid.isEmpty() || sep != guid.size() || !text.startsWith(guid))
        return;
    const QByteArray settings = text.mid(sep + 1);
    // A second semicolon refuses the whole message, so exactly one settings text may follow the
    // GUID.
    if (settings.isEmpty() || settings.contains(';'))
        return;
    // The block's settings are parsed before the dialog is told, since the dialog's copy follows
    // them.
    m_settings.parse(settings);
    if (m_user_dlg)
        m_user_dlg->settings_received();
}

// Asks for the settings, runs the properties dialog, then corrects the parameters left behind by
// it.
void CZT_Logic_Control_Hausstatus_Codeschalter::show_properties()
{
    // Requested before the dialog opens, so that the answer can arrive through on_message by the
    // time the user dialog needs the PINs.
    zt_settings_request(settings_sender(), m_settings);
    const QPointer<CZT_Logic_Control_Hausstatus_Codeschalter> alive(this);
    CZT_Logic_Control_Generating::show_properties();
    // The block may have been deleted while the base class ran its dialog; check_parameters reads
    // members and must not run then.
    if (alive)
        check_parameters();
}

void CZT_Logic_Control_Hausstatus_Codeschalter::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id,
                                                              int button)
{
    // Any button other than the keys and users rows, such as address generation, belongs to the
    // base class.
    if (id != k_keys_id && id != k_users_id) {
        CZT_Logic_Control_Generating::dialog_button(dialog, id, button);
        return;
    }
    const QPointer<CZT_Logic_Control_Hausstatus_Codeschalter> alive(this);
    // Set only for the duration of the slot call, so that run_dialog can apply the open properties
    // dialog. It is cleared afterwards because that dialog does not belong to the block for longer
    // than this call.
    m_properties_dlg = dialog;
    if (id == k_keys_id)
        slot_tasten();
    else
        slot_user();
    // Clearing the pointer writes to the block, which may be gone after a nested dialog.
    if (alive)
        m_properties_dlg = nullptr;
}

// Reaches run_dialog without a properties dialog too; m_properties_dlg is then null and the apply
// step is skipped.
void CZT_Logic_Control_Hausstatus_Codeschalter::slot_tasten()
{
    run_dialog(CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::k_keys);
}

void CZT_Logic_Control_Hausstatus_Codeschalter::slot_user()
{
    run_dialog(CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::k_users);
}

// Opens the dialog for keys or users after the pending parameter values are applied, because the
// dialog reads code_length() and the lists from the block when it is built.
void CZT_Logic_Control_Hausstatus_Codeschalter::run_dialog(int mode)
{
    const QPointer<CZT_Logic_Control_Hausstatus_Codeschalter> alive(this);
    // The open parameter dialog's values (the code length above all) first.
    if (m_properties_dlg)
        m_properties_dlg->on_m_pushButton_Apply_clicked();
    // Applying the values can end with the block deleted, so this is tested before the block
    // becomes the new dialog's parent.
    if (!alive)
        return;
    auto *dialog = new CZT_Logic_Control_Hausstatus_Codeschalter_Dlg(mode, this);
    // Registered before the dialog runs, so settings that arrive while it is open reach it. The
    // key dialog shows no settings and is not registered.
    if (mode == CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::k_users)
        m_user_dlg = dialog;
    // A false result is treated as the block being gone, so the member is written only on true.
    if (exec_guarded(dialog))
        m_user_dlg = nullptr;
}

// Clamps on each read, so the dialog gets a usable length even before check_parameters has
// corrected the stored text.
int CZT_Logic_Control_Hausstatus_Codeschalter::code_length() const
{
    return bounded_param(param_value(3), k_min_code_length, k_max_code_length);
}

// Empty entries count: nine commas alone make ten entries, whereas an empty text splits into one.
// Names left blank therefore do not cause a reset.
bool CZT_Logic_Control_Hausstatus_Codeschalter::has_ten_entries(const QString &text)
{
    return text.split(QLatin1Char(',')).size() == k_entries;
}

// Brings the parameters into their valid form and returns whether something had to change.
// Corrections are gathered first and written afterwards, so a valid block causes no change at all.
bool CZT_Logic_Control_Hausstatus_Codeschalter::check_parameters()
{
    const QString keys = QString::number(bounded_param(param_value(0), k_min_keys, k_max_keys));
    const QString length = QString::number(code_length());
    const QString defaults = QString::fromLatin1(k_default_keys);
    // A value within the bounds stays as it is written.
    const auto in_bounds = [](const QString &text, int minimum, int maximum) {
        // Tests the number instead of comparing texts; otherwise an accepted value written as "04"
        // would be rewritten as "4" without need. Text without a number counts as 0.
        const qint64 v = zt_logic_leading_integer(text);
        return v >= minimum && v <= maximum;
    };
    QList<QPair<unsigned, QString>> changes;
    if (!in_bounds(param_value(0), k_min_keys, k_max_keys))
        changes.append({0u, keys});
    if (!in_bounds(param_value(3), k_min_code_length, k_max_code_length))
        changes.append({3u, length});
    // A list of other than ten entries becomes the key labels' default,
    // the user names' list too.
    if (!has_ten_entries(param_value(1)))
        changes.append({1u, defaults});
    if (!has_ten_entries(param_value(2)))
        changes.append({2u, defaults});
    if (changes.isEmpty())
        return false;
    // One commit covers the whole list of corrections, so they count as a single change of the
    // block.
    commit_own_change([&] {
        for (const auto &c : qAsConst(changes))
            set_param_value(c.first, c.second);
    });
    return true;
}

// ---- the key and user dialog ---------------------------------------------

CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::CZT_Logic_Control_Hausstatus_Codeschalter_Dlg(
    int mode, CZT_Logic_Control_Hausstatus_Codeschalter *block)
    : QDialog(block), ui(new Ui::CZT_Logic_Control_Hausstatus_Codeschalter_Dlg), m_mode(mode == k_users ? k_users : k_keys),
      m_block(block), m_copy(block->settings())
{
    // Creates the widgets; ui->m_tree and the buttons used below do not exist before this call.
    ui->setupUi(this);
    // Removes the question-mark button that Windows shows in a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_tree = ui->m_tree;
    if (m_mode == k_users) {
        setWindowTitle(tr("Benutzer"));
        m_tree->setHeaderLabels({QStringLiteral("#"), tr("Benutzername"), tr("Aktuelles Passwort")});
        // Needed before the first fill, which asks the copy whether it is editable. The key dialog
        // never reads the copy, so it skips this step.
        m_copy.take();
    } else {
        setWindowTitle(tr("Tasten"));
        m_tree->setHeaderLabels({QStringLiteral("#"), tr("Beschriftung")});
    }
    // Labels and PINs (by their mask): decimal digits, at most the code
    // length of them; a name holding "," would split the list.
    const int length = block->code_length();
    // One validator, owned by the dialog, serves the name cells. It limits typing; texts set by
    // code come from a list already split at the commas and contain none.
    auto *no_comma = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), this);
    // The row index is at once the position in the comma-separated list and the number of the
    // user's PIN.
    for (int i = 0; i < CZT_Logic_Control_Hausstatus_Codeschalter::k_entries; ++i) {
        // The key dialog's row numbers stay editable; nothing reads them.
        auto *item = new QTreeWidgetItem(m_tree, QStringList{QString::number(i)});
        item->setFlags(m_mode == k_keys ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        auto *text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("m_text_%1").arg(i));
        m_tree->setItemWidget(item, 1, text);
        // Values are read back from these edit fields, not from the tree items, so the list order
        // must stay the row order.
        m_text_cells.append(text);
        if (m_mode == k_keys) {
            // The digit mask: what a stored label shows is its digits, at
            // most the code length of them, never part of a character.
            text->setInputMask(QString(length, QLatin1Char('9')));
            // The key dialog has no PIN column; m_pin_cells stays empty and the loops over it do
            // nothing.
            continue;
        }
        text->setValidator(no_comma);
        // Mask, echo mode and length are left to transfer_rows, since they depend on whether PINs
        // can be edited at the moment.
        auto *pin = new QLineEdit(this);
        pin->setObjectName(QStringLiteral("m_pin_%1").arg(i));
        m_tree->setItemWidget(item, 2, pin);
        m_pin_cells.append(pin);
    }
    // Leads to the overridden accept, which stores before closing; Cancel goes straight to
    // QDialog::reject and discards what was typed.
    connect(ui->m_pushButton_Ok, &QPushButton::clicked, this, &CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::accept);
    connect(ui->m_pushButton_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it fills the cells created above.
    transfer_rows(false);
}

CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::~CZT_Logic_Control_Hausstatus_Codeschalter_Dlg()
{
    // The generated form object is no QObject child, so it needs its own delete; the widgets are
    // destroyed with their parent.
    delete ui;
}

// Called by on_message after the block has parsed new settings. The copy is brought up to date
// before the cells are refilled, and cells the user has edited keep their text.
void CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::settings_received()
{
    if (m_mode != k_users)
        return;
    m_copy.follow();
    transfer_rows(false);
}

// Works in both directions: with store false it fills the cells and returns true, with store true
// it checks, sends and writes them. False means the dialog must stay open, because a PIN was
// refused or could not be sent.
bool CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::transfer_rows(bool store)
{
    const int length = m_block->code_length();
    if (!store) {
        // Rows past a short list stay empty; entries past the tenth are
        // not shown.
        const QStringList entries = m_block->param_value(m_mode == k_users ? 2 : 1).split(QLatin1Char(','));
        for (int i = 0; i < m_text_cells.size(); ++i) {
            QLineEdit *cell = m_text_cells[i];
            // Typing sets the modified flag and setText clears it, so a refill during editing
            // replaces untouched cells only.
            if (!cell->isModified())
                cell->setText(entries.value(i));
        }
        // The previous state tells a typed PIN from the "nicht verbunden" notice when the
        // connection returns.
        const bool was_enabled = m_pins_enabled;
        // PINs need the user dialog, an editable copy and a login; if one is missing, the cells
        // show the notice and the later store skips them.
        m_pins_enabled = m_mode == k_users && m_copy.editable() && logic_env().is_logged_in();
        for (int i = 0; i < m_pin_cells.size(); ++i) {
            QLineEdit *pin = m_pin_cells[i];
            if (!m_pins_enabled) {
                // The digit mask must go before the notice is set, as it would reject the letters.
                pin->setInputMask(QString());
                pin->setEchoMode(QLineEdit::Normal);
                pin->setMaxLength(32767);
                pin->setText(tr("nicht verbunden"));
                pin->setEnabled(false);
                continue;
            }
            // A typed PIN survives a refill only if the cells were already enabled; after a
            // disconnected phase the notice has to be replaced.
            if (was_enabled && pin->isModified())
                continue;
            // Password echo comes before the text, so the PIN is not shown in plain form, and the
            // mask before it too, so the text is fitted to it. With length 4 the mask is "9999".
            // The final setText also clears the modified flag, which keeps an untouched PIN from
            // being checked or rewritten.
            pin->setEnabled(true);
            pin->setEchoMode(QLineEdit::Password);
            pin->setMaxLength(length);
            pin->setInputMask(QString(length, QLatin1Char('9')));
            pin->setText(QString::fromUtf8(m_copy.view().get_user_pin(i)));
        }
        for (int c = 0; c < m_tree->columnCount(); ++c)
            m_tree->resizeColumnToContents(c);
        return true;
    }

    // The PINs first: a refused or unsent OK writes nothing.
    if (m_mode == k_users && m_pins_enabled) {
        // Tested before the copy is edited, so one wrong PIN leaves the other users' PINs
        // unchanged as well.
        const int refused = refused_pin(length);
        if (refused >= 0) {
            // A user without a name is reported by row number.
            const QString name = m_text_cells[refused]->text();
            warn(tr("Der Code von Benutzer „%1“ muss genau %2 Ziffern haben.")
                     .arg(name.isEmpty() ? QString::number(refused) : name)
                     .arg(length));
            return false;
        }
        // If no editable copy is returned, the PIN part is skipped and the names are still stored.
        if (CTRL_Settings_Hausstatus_Codeschalter *copy = m_copy.edit()) {
            // Only edited cells go into the copy; the other users keep the PINs it already holds.
            for (int i = 0; i < m_pin_cells.size(); ++i)
                if (m_pin_cells[i]->isModified())
                    copy->set_user_pin(i, m_pin_cells[i]->text().toUtf8());
            // The sender is fetched now, because the login may have ended since the cells were
            // filled.
            if (!zt_settings_write(m_block->settings_sender(), *copy)) {
                // The copy follows the block's record again; the cells keep
                // what was typed.
                m_copy.take();
                // Nothing of the dialog is used after the message box, since it may be gone by the
                // time the box closes.
                warn(tr("Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert."));
                return false;
            }
            // Committed only after the write succeeded, so a failed one is never taken as stored.
            m_copy.commit();
        }
    }
    // The stored list has one entry per cell: "A,B" becomes "A,B" followed by eight commas, and
    // entries beyond the tenth are dropped.
    QStringList texts;
    for (QLineEdit *cell : qAsConst(m_text_cells))
        texts << cell->text();
    const unsigned param = m_mode == k_users ? 2u : 1u;
    const QString joined = texts.join(QLatin1Char(','));
    // Compared first, so an OK without a changed text does not count as a change of the block.
    if (joined != m_block->param_value(param))
        m_block->commit_own_change([&] { m_block->set_param_value(param, joined); });
    return true;
}

void CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::warn(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, this);
    // The message can contain a user name; as plain text, a name such as "<b>" is shown literally
    // and not interpreted as markup.
    box->setTextFormat(Qt::PlainText);
    // The pages may be rebuilt meanwhile: the block's guard runs it.
    CZT_Logic_Control *block = m_block;
    block->exec_guarded(box);
}

// Returns the first row whose edited PIN does not have exactly the given number of digits, or -1.
// Unedited PINs are skipped, so one stored under another code length does not block the OK until
// it is touched.
int CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::refused_pin(int length) const
{
    // The anchors force a full match: for length 4 the pattern is "^[0-9]{4}$", so "123" and an
    // emptied cell are refused. The input mask alone does not prevent an incomplete entry.
    const QRegularExpression exact(QStringLiteral("^[0-9]{%1}$").arg(length));
    for (int i = 0; i < m_pin_cells.size(); ++i)
        if (m_pin_cells[i]->isModified() && !exact.match(m_pin_cells[i]->text()).hasMatch())
            return i;
    return -1;
}

// Closes the dialog only when everything was stored; after a refusal it stays open with the typed
// values.
void CZT_Logic_Control_Hausstatus_Codeschalter_Dlg::accept()
{
    const QPointer<CZT_Logic_Control_Hausstatus_Codeschalter_Dlg> alive(this);
    const bool stored = transfer_rows(true);
    // Storing can show a message box or change the block, and either may end with this dialog
    // deleted, so alive is tested before the base class is called.
    if (alive && stored)
        QDialog::accept();
}

#undef N
#undef PINS

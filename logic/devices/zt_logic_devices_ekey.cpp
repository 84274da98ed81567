// The fingerprint blocks: the reader (908) reports what the reader sends on
// its outputs; the action block (1908) drives one output when a GUID it
// holds comes in. They meet on the reader's GUID addresses 1600/0/8 and
// 1600/0/9, which the action block links as they stand.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define EKEY "CZT_Logic_Control_Ekey"
#define EKEY_ACTION "CZT_Logic_Control_Ekey_Aktion_Einfach"

// The only input. Its address is generated at offset 0 but, with -1 for direction and pin, isn't
// linked to it.
constexpr ZT_Logic_Pin_Desc k_ekey_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Freigabe")}};
// The variables below refer to these by index, and each address lies one above its output because
// offset 0 belongs to the enable input: output 4, "ID Benutzer", gets offset 5. The last two,
// pulse and GUID, therefore land on 8 and 9, the addresses that the action block expects. An
// output inserted before them would break that meeting point.
constexpr ZT_Logic_Pin_Desc k_ekey_out[] = {{"VS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Version")},
                                            {"CM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Befehl")},
                                            {"IT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "ID Terminal")},
                                            {"IR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "ID Relais")},
                                            {"IU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "ID Benutzer")},
                                            {"IP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "ID Person")},
                                            {"FI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Finger")},
                                            {"PS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "GUID Puls*")},
                                            {"GD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "GUID*")}};
// The one parameter, shown by row 0 as a number without decimals.
const ZT_Logic_Param_Desc k_ekey_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Port"), "5100"}};
// k_generate_id marks the button row as the one that starts the address generator.
const ZT_Logic_Dialog_Row_Desc k_ekey_rows[] = {
    zt_row_number(0, 0), zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Adressen generieren"),
                                        QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Start"))};
// All counts come from the arrays, so a pin added to a list shows up on the block at once; its
// address still needs an entry of its own in k_ekey_vars.
const ZT_Logic_Block_Desc k_ekey_desc = {ZT_DEVICE_LIST(k_ekey_in),     ZT_DEVICE_LIST(k_ekey_out),
                                         ZT_DEVICE_LIST(k_ekey_params), ZT_DEVICE_LIST(k_ekey_rows), nullptr};

// 1600/0/0 to 1600/0/9; the enable input keeps its own link. The pulse
// address is named "Puls*", unlike its pin.
const ZT_Logic_Gen_Var k_ekey_vars[] = {zt_gen_var(0, k_ekey_in[0].caption, 1, -1, -1),
                                        zt_gen_var(1, k_ekey_out[0].caption, 11, 1, 0),
                                        zt_gen_var(2, k_ekey_out[1].caption, 11, 1, 1),
                                        zt_gen_var(3, k_ekey_out[2].caption, 11, 1, 2),
                                        zt_gen_var(4, k_ekey_out[3].caption, 11, 1, 3),
                                        zt_gen_var(5, k_ekey_out[4].caption, 11, 1, 4),
                                        zt_gen_var(6, k_ekey_out[5].caption, 11, 1, 5),
                                        zt_gen_var(7, k_ekey_out[6].caption, 11, 1, 6),
                                        zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey", "Puls*"), 1, 1, 7),
                                        zt_gen_var(9, k_ekey_out[8].caption, 11, 1, 8)};

// Inputs 0 and 1 receive what the reader puts on its outputs 7 and 8, through the two fixed
// addresses. The enable input is optional and gets an address without a link.
constexpr ZT_Logic_Pin_Desc k_action_in[] = {
    {"PS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID Puls*")},
    {"GD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID*")},
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Freigabe (optional)")}};
// The single output, linked by the last variable at offset 1 from the start.
constexpr ZT_Logic_Pin_Desc k_action_out[] = {
    {"A1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Aktion")}};
// The ten GUIDs follow the four settings, so GUID n is parameter n + 4: "GUID 3" is parameter 7,
// and the last one, "GUID 9", is 13. The text rows use the same numbers, and a setting added
// before the GUIDs would shift them all.
const ZT_Logic_Param_Desc k_action_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Aktion"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Pulszeit"), "5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Wert ein"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Wert aus"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 0"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 1"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 2"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 3"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 4"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 5"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 6"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 7"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 8"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "GUID 9"), "0"}};
// The address row stands before the GUID texts.
const ZT_Logic_Dialog_Row_Desc k_action_rows[] = {
    zt_row_choice(0, "Impuls|Telegramm Wert ein|Ein/Aus umschalten"),
    zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1.0, " s"),
    zt_row_number(2),
    zt_row_number(3),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Start")),
    zt_row_text(4),
    zt_row_text(5),
    zt_row_text(6),
    zt_row_text(7),
    zt_row_text(8),
    zt_row_text(9),
    zt_row_text(10),
    zt_row_text(11),
    zt_row_text(12),
    zt_row_text(13)};
// Parameters and dialog rows are bound by index and not by place, which is why the button row can
// stand between them without a parameter.
const ZT_Logic_Block_Desc k_action_desc = {ZT_DEVICE_LIST(k_action_in),     ZT_DEVICE_LIST(k_action_out),
                                           ZT_DEVICE_LIST(k_action_params), ZT_DEVICE_LIST(k_action_rows), nullptr};

// The reader's two GUID addresses, linked as they stand (made when
// missing), then the block's own two from the start.
const ZT_Logic_Gen_Var k_action_vars[] = {
    zt_gen_fixed(1600, 0, 8, k_action_in[0].caption, 1, 0, 0),
    zt_gen_fixed(1600, 0, 9, k_action_in[1].caption, 11, 0, 1),
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Ekey_Aktion_Einfach", "Freigabe"), 1, -1, -1),
    zt_gen_var(1, k_action_out[0].caption, 1, 1, 0)};

#undef EKEY_ACTION
#undef EKEY

} // namespace

// Its row is of the fixed kind with main group 1600, so the offsets count from a fixed place and
// not from a start the user picks. The action block depends on this.
ZT_Logic_Device_Part ekey_device_part()
{
    return {&k_ekey_desc, ZT_DEVICE_LIST(k_ekey_vars)};
}

// Its row starts from an address instead, but that moves only the two zt_gen_var entries. With a
// start at sub group 20, the enable address gets 20 and the action 21, while the two fixed entries
// stay at 1600/0/8 and 1600/0/9.
ZT_Logic_Device_Part ekey_action_device_part()
{
    return {&k_action_desc, ZT_DEVICE_LIST(k_action_vars)};
}

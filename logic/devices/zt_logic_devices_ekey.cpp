// The fingerprint blocks: the reader (908) reports what the reader sends on
// its outputs; the action block (1908) drives one output when a GUID it
// holds comes in. They meet on the reader's GUID addresses 1600/0/8 and
// 1600/0/9, which the action block links as they stand.
#include "logic/devices/zt_logic_device_blocks.h"

namespace {

#define EKEY "CZT_Logic_Control_Ekey"
#define EKEY_TR(text) QT_TRANSLATE_NOOP(EKEY, text)
#define EKEY_ACTION "CZT_Logic_Control_Ekey_Aktion_Einfach"
#define EKEY_ACTION_TR(text) QT_TRANSLATE_NOOP(EKEY_ACTION, text)

constexpr ZT_Logic_Pin_Desc k_ekey_in[] = {{"FG", EKEY_TR("Freigabe")}};
constexpr ZT_Logic_Pin_Desc k_ekey_out[] = {{"VS", EKEY_TR("Version")},     {"CM", EKEY_TR("Befehl")},
                                            {"IT", EKEY_TR("ID Terminal")}, {"IR", EKEY_TR("ID Relais")},
                                            {"IU", EKEY_TR("ID Benutzer")}, {"IP", EKEY_TR("ID Person")},
                                            {"FI", EKEY_TR("Finger")},      {"PS", EKEY_TR("GUID Puls*")},
                                            {"GD", EKEY_TR("GUID*")}};
const ZT_Logic_Param_Desc k_ekey_params[] = {{EKEY_TR("Port"), "5100"}};
const ZT_Logic_Dialog_Row_Desc k_ekey_rows[] = {zt_row_number(0, 0), ZT_DEVICE_ADDRESS_ROW(EKEY)};
const ZT_Logic_Block_Desc k_ekey_desc = {ZT_DEVICE_LIST(k_ekey_in),     ZT_DEVICE_LIST(k_ekey_out),
                                         ZT_DEVICE_LIST(k_ekey_params), ZT_DEVICE_LIST(k_ekey_rows), nullptr};

// 1600/0/0 to 1600/0/9; the enable input keeps its own link. The pulse
// address is named "Puls*", unlike its pin.
const ZT_Logic_Gen_Var k_ekey_vars[] = {
    zt_gen_var(0, k_ekey_in[0].caption, 1, -1, -1),   zt_gen_var(1, k_ekey_out[0].caption, 11, 1, 0),
    zt_gen_var(2, k_ekey_out[1].caption, 11, 1, 1),   zt_gen_var(3, k_ekey_out[2].caption, 11, 1, 2),
    zt_gen_var(4, k_ekey_out[3].caption, 11, 1, 3),   zt_gen_var(5, k_ekey_out[4].caption, 11, 1, 4),
    zt_gen_var(6, k_ekey_out[5].caption, 11, 1, 5),   zt_gen_var(7, k_ekey_out[6].caption, 11, 1, 6),
    zt_gen_var(8, EKEY_TR("Puls*"), 1, 1, 7),         zt_gen_var(9, k_ekey_out[8].caption, 11, 1, 8)};

constexpr ZT_Logic_Pin_Desc k_action_in[] = {{"PS", EKEY_ACTION_TR("GUID Puls*")},
                                             {"GD", EKEY_ACTION_TR("GUID*")},
                                             {"FG", EKEY_ACTION_TR("Freigabe (optional)")}};
constexpr ZT_Logic_Pin_Desc k_action_out[] = {{"A1", EKEY_ACTION_TR("Aktion")}};
const ZT_Logic_Param_Desc k_action_params[] = {
    {EKEY_ACTION_TR("Aktion"), "0"}, {EKEY_ACTION_TR("Pulszeit"), "5"}, {EKEY_ACTION_TR("Wert ein"), "1"},
    {EKEY_ACTION_TR("Wert aus"), "0"}, {EKEY_ACTION_TR("GUID 0"), "0"}, {EKEY_ACTION_TR("GUID 1"), "0"},
    {EKEY_ACTION_TR("GUID 2"), "0"}, {EKEY_ACTION_TR("GUID 3"), "0"}, {EKEY_ACTION_TR("GUID 4"), "0"},
    {EKEY_ACTION_TR("GUID 5"), "0"}, {EKEY_ACTION_TR("GUID 6"), "0"}, {EKEY_ACTION_TR("GUID 7"), "0"},
    {EKEY_ACTION_TR("GUID 8"), "0"}, {EKEY_ACTION_TR("GUID 9"), "0"}};
// The address row stands before the GUID texts.
const ZT_Logic_Dialog_Row_Desc k_action_rows[] = {
    zt_row_choice(0, "Impuls|Telegramm Wert ein|Ein/Aus umschalten"),
    zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1.0, " s"),
    zt_row_number(2),
    zt_row_number(3),
    ZT_DEVICE_ADDRESS_ROW(EKEY_ACTION),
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
const ZT_Logic_Block_Desc k_action_desc = {ZT_DEVICE_LIST(k_action_in),     ZT_DEVICE_LIST(k_action_out),
                                           ZT_DEVICE_LIST(k_action_params), ZT_DEVICE_LIST(k_action_rows), nullptr};

// The reader's two GUID addresses, linked as they stand (made when
// missing), then the block's own two from the start.
const ZT_Logic_Gen_Var k_action_vars[] = {zt_gen_fixed(1600, 0, 8, k_action_in[0].caption, 1, 0, 0),
                                          zt_gen_fixed(1600, 0, 9, k_action_in[1].caption, 11, 0, 1),
                                          zt_gen_var(0, EKEY_ACTION_TR("Freigabe"), 1, -1, -1),
                                          zt_gen_var(1, k_action_out[0].caption, 1, 1, 0)};

#undef EKEY_ACTION_TR
#undef EKEY_ACTION
#undef EKEY_TR
#undef EKEY

} // namespace

ZT_Logic_Device_Part ekey_device_part()
{
    return {&k_ekey_desc, ZT_DEVICE_LIST(k_ekey_vars)};
}

ZT_Logic_Device_Part ekey_action_device_part()
{
    return {&k_action_desc, ZT_DEVICE_LIST(k_action_vars)};
}

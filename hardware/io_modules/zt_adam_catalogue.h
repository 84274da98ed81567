// The DCON module catalogue: one row per module type with everything the
// DCON page, its console and the address generation know of it, and the
// console's command texts (built here, without a dialog).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace zt_adam {

// Generated addresses: main group 1000, middle group = module bus ID.
constexpr int k_main_group = 1000;
constexpr const char k_main_group_name[] = "DCON IO";
constexpr int k_eis_digital = 1;
constexpr int k_eis_analog = 9;

// Largest bus ID the console and the firmware update can address.
constexpr int k_max_id = 255;
// Longest typed command: with its carriage return and zero byte it fills
// the controller's 255-byte command buffer.
constexpr int k_max_command = 253;

// One run of channels: names from name_format with %1 = first ..
// first + count - 1, at sub groups sub_first ..; the middle group carries
// mg_format (%1 the ID, %2 the module's name) from this run on.
struct Channel_Run {
    const char *mg_format;
    const char *name_format;
    int first;
    int count;
    int sub_first;
    int eis;
};

enum Range_List { k_no_range, k_current, k_voltage, k_output };
// Pages of the console's analog stack.
enum Console_Page { k_page_empty = 0, k_page_tmad2 = 1, k_page_tmadc8 = 2 };
enum Type_Flag : unsigned {
    k_templates = 1, // the console offers the command templates
    k_slew = 2,      // the console fills the slew-rate list
};

struct Module_Type {
    int type;
    const char *type_text;
    const char *description; // a new module's name
    const char *menu_group;  // not translated
    const char *menu_entry;  // translated in CZT_HW_Settings_Adam's context
    QVector<Channel_Run> runs;
    int console_page;
    Range_List ranges;
    const char *command_param; // first field of every bus command
    const char *tt;            // TT of the configuration command; null: the chosen range's data
    unsigned flags;
};

// Every type, in the add menu's order.
const QVector<Module_Type> &module_types();
// The row of a type number, or null.
const Module_Type *module_type(int type);
// The add menu's groups, in order.
const QVector<const char *> &menu_groups();
// The console programs IDs of every type but the maker's own (400 to 499),
// whose firmware it updates instead.
bool offers_id_programming(int type);
bool offers_firmware(int type);
// The tM series (100 to 199): a programming success is followed by the
// protocol command.
bool is_tm_series(int type);

struct Range {
    const char *data; // what enters the command
    const char *text;
};
const QVector<Range> &ranges(Range_List list);
// The entry selected when the console shows the list.
int default_range(Range_List list);
const QVector<Range> &slew_rates();

// "Baudrate neu": text and CC code (null: none, the rate cannot be programmed).
struct Baud {
    const char *text;
    const char *cc;
};
const QVector<Baud> &bauds();
// The console's baud entry on showing ("115.200").
constexpr int k_default_baud = 7;

// The middle group's name of a run for a module.
QString middle_group_name(const Channel_Run &run, int id, const QString &name);

// --- console commands ---------------------------------------------------
// 153's payload for a DCON command: "BUS_CMD;<param>;<command>".
QByteArray bus_command(const QByteArray &param, const QByteArray &command);
// "%00NNTTCCFF" (without its carriage return); empty when the baud entry
// has no code or lies outside the list.
QByteArray config_command(int new_id, const QByteArray &tt, int baud_index, bool checksum);
// "$00P0\r": selects the DCON protocol on a tM module.
QByteArray protocol_command();
// "$007C<channel>R<range>\r".
QByteArray range_command(int channel, const QByteArray &range);
// The template menu's entries ("template\tdescription").
const QVector<const char *> &command_templates();
// A template's text before its tab with every "AA" as the ID in two
// upper-case hex digits.
QString fill_template(const QString &entry, int id);
// A typed command as sent: UTF-8, its first "AA" replaced by the ID in two
// upper-case hex digits, a carriage return appended. False (nothing
// written) when the command is longer than k_max_command bytes.
bool expand_command(const QString &typed, int id, QByteArray *out);

} // namespace zt_adam

/*
 * Holds the fixed tables of the I/O modules and builds the command texts for them. module_types
 * describes a module by its type number, texts and channel runs, and the range list named in a row
 * leads to ranges and default_range. The small predicates judge by the type number alone, without
 * the table. The command functions only return bytes and send nothing; bus_command puts a prefix
 * and a parameter in front of such a text. The tables are local statics built on first use, so
 * references and pointers into them stay valid while the program runs.
 */
#include "hardware/io_modules/zt_adam_catalogue.h"

#include <QtGlobal>

namespace zt_adam {

namespace {

// Shorthand for the last value of each channel run in the table below.
constexpr int D = k_eis_digital;
constexpr int A = k_eis_analog;


} // namespace

// The rows are not sorted by type number, so a row is found through module_type and not by its
// position. Type numbers must stay unique, because the search stops at the first match.
const QVector<Module_Type> &module_types()
{
    // The fifth value of a run is the sum of the counts before it: the 4050 has 7 inputs, so its
    // outputs start at 7, and ZT_DX3 has 8 and 2, so its third run starts at 10. Changing a count
    // means moving the later runs. QT_TRANSLATE_NOOP only marks a text for extraction; it is
    // translated where it is looked up with the same context.
    static const QVector<Module_Type> rows = {
        {0,
         "4050",
         "Digitalmodul, 7 Ein-, 8 Ausgänge",
         "A-40xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "A-4050: Digitalmodul, 7 Ein-, 8 Ausgänge"),
         {{"4050-ID: %1, %2", "IN-%1", 0, 7, 0, D}, {"4050-ID: %1, %2", "OUT-%1", 0, 8, 7, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         k_templates},
        {204,
         "I-7053",
         "Digitalmodul, 16 Eingänge",
         "I-70xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-7053: Digitalmodul, 16 Eingänge"),
         {{"I_7053-ID: %1, %2", "IN-%1", 0, 16, 0, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {201,
         "I-7055",
         "Digitalmodul, 8 Ein-, 8 Ausgänge",
         "I-70xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-7055: Digitalmodul, 8 Ein-, 8 Ausgänge"),
         {{"I_7055-ID: %1, %2", "IN-%1", 0, 8, 0, D}, {"I_7055-ID: %1, %2", "OUT-%1", 0, 8, 8, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         k_templates},
        {202,
         "I-7065",
         "Digitalmodul, 4 isol. Eingänge, 5 Relais 5A",
         "I-70xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-7065: Digitalmodul, 4 isol. Eingänge, 5 Relais 5A"),
         {{"I_7065-ID: %1, %2", "IN-%1", 0, 4, 0, D}, {"I_7065-ID: %1, %2", "OUT-%1", 0, 5, 4, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {203,
         "I-7067",
         "Digitalmodul, 7 Relais 0.5A",
         "I-70xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-7067: Digitalmodul, 7 Relais 0.5A"),
         {{"I_7067-ID: %1, %2", "OUT-%1", 0, 7, 0, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {301,
         "I-87046W",
         "Digitalmodul, 16 Eingänge",
         "I-87xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-87046W: Digitalmodul, 16 Eingänge"),
         {{"I_87046W-ID: %1, %2", "IN-%1", 0, 16, 0, D}},
         k_page_empty,
         k_no_range,
         "12",
         "40",
         0},
        {302,
         "I-87052W",
         "Digitalmodul, 8 Eingänge",
         "I-87xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-87052W: Digitalmodul, 8 Eingänge"),
         {{"I_87052W-ID: %1, %2", "IN-%1", 0, 8, 0, D}},
         k_page_empty,
         k_no_range,
         "12",
         "40",
         0},
        {303,
         "I-87037W",
         "Digitalmodul, 16 Ausgänge",
         "I-87xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "I-87037W: Digitalmodul, 16 Ausgänge"),
         {{"I_87037W-ID: %1, %2", "OUT-%1", 0, 16, 0, D}},
         k_page_empty,
         k_no_range,
         "12",
         "40",
         0},
        {106,
         "TM-P8",
         "Digitalmodul, 8 Eingänge",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM_P8: Digitalmodul, 8 Eingänge"),
         {{"TM_P8-ID: %1, %2", "IN-%1", 0, 8, 0, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {107,
         "TM-C8",
         "Digitalmodul, 8 Ausgänge",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM_C8: Digitalmodul, 8 Ausgänge"),
         {{"TM_C8-ID: %1, %2", "OUT-%1", 0, 8, 0, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {108,
         "TM-P3R3",
         "Digitalmodul, 3 Ein, 3 Ausgänge, Relais",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM_P3R3: Digitalmodul, 3 Ein-, 3 Ausgänge, Relais"),
         {{"TM_P3R3-ID: %1, %2", "IN-%1", 0, 3, 0, D}, {"TM_P3R3-ID: %1, %2", "OUT-%1", 0, 3, 3, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {100,
         "TM-P4C4(A4)",
         "Digitalmodul, 4 Ein-, 4 Ausgänge",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM_P4C4: Digitalmodul, 4 Ein-, 4 Ausgänge"),
         {{"TM_P4C4-ID: %1, %2", "IN-%1", 0, 4, 0, D}, {"TM_P4C4-ID: %1, %2", "OUT-%1", 0, 4, 4, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         k_templates},
        {101,
         "TM-R5",
         "TM_R5: Digitalmodul, 5 Ausgänge, RalaisV",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM_R5: Digitalmodul, 5 Ausgänge, Ralais"),
         {{"TM_R5: %1, %2", "OUT-%1", 0, 5, 0, D}},
         k_page_empty,
         k_no_range,
         "6",
         "40",
         0},
        {102,
         "TM-AD8C",
         "TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA"),
         {{"TM-AD8C-ID: %1, %2", "IN-%1", 0, 8, 0, A}},
         k_page_tmadc8,
         k_current,
         "6",
         nullptr,
         0},
        {105,
         "TM-AD8",
         "TM-AD8: Analogmodul, 8 Eingänge, 0-10V",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM-AD8: Analogmodul, 8 Eingänge, 0-10V"),
         {{"TM-AD8-ID: %1, %2", "IN-%1", 0, 8, 0, A}},
         k_page_tmadc8,
         k_voltage,
         "6",
         nullptr,
         0},
        {104,
         "TM-DA1P1R1",
         "Analogmodul, 1 Ausgang, 0-10V",
         "TM-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "TM-DAP1R1: Analogmodul, 1 Ausgang, 0-10V"),
         {{"TM_DA1P1R1-ID: %1, %2", "IN-%1", 0, 1, 0, D},
          {"TM_DA1P1R1-ID: %1, %2", "OUT-%1", 1, 1, 1, D},
          {"TM_DA1P1R1-ID: %1, %2", "OUT-0-10V-%1", 2, 1, 2, A}},
         k_page_tmadc8,
         k_output,
         "6",
         "08",
         k_slew},
        {401,
         "ZT_DX3",
         "Analogmodul, 8xAnalog,2xDig. Eing./9xDig.Ausg.",
         "ZT-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "ZT_DX3: Analogmodul, 8xAnalog/2xDig Eing./8xDig.Ausg."),
         {{"ZT_DX3: %1, %2", "IN-ANALOG-%1", 0, 8, 0, A},
          {"ZT_DX3: %1, %2", "IN-DIGTIAL-%1", 8, 2, 8, D},
          {"ZT_DX3: %1, %2", "OUT-DIGTIAL-%1", 0, 9, 10, D}},
         k_page_empty,
         k_no_range,
         nullptr,
         "40",
         0},
        // Ends with the whole run of the ZT_DX1, shifted behind its own.
        {402,
         "ZT_DX2",
         "Digitalmodul, 22 Ein- Ausgänge, 24V",
         "ZT-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V"),
         {{"ZT_DX2: %1, %2", "DIGTIAL-IO-%1", 0, 22, 0, D}, {"ZT_DX1: %1, %2", "OUT-%1", 0, 20, 22, D}},
         k_page_empty,
         k_no_range,
         nullptr,
         "40",
         0},
        {403,
         "ZT_DX1",
         "Digitalmodul, 20 Ausgänge Relais 2A",
         "ZT-xx",
         QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "ZT_DX1: Digitalmodul, 20 Ausgänge Relais 2A"),
         {{"ZT_DX1: %1, %2", "OUT-%1", 0, 20, 0, D}},
         k_page_empty,
         k_no_range,
         nullptr,
         "40",
         0},
    };
    return rows;
}

// Type 0 is a real module, the 4050, so an unknown type is reported by nullptr and the caller has
// to test for it. The pointer leads into the static table and must not be deleted.
const Module_Type *module_type(int type)
{
    for (const Module_Type &t : module_types())
        if (t.type == type)
            return &t;
    return nullptr;
}

const QVector<const char *> &menu_groups()
{
    // The spelling has to agree with the fourth value of the module rows; a row with another text
    // would belong to none of these groups.
    static const QVector<const char *> groups = {"A-40xx", "I-70xx", "I-87xx", "TM-xx", "ZT-xx"};
    return groups;
}

bool offers_id_programming(int type)
{
    // Leaves out 400 to 499, the block that holds the ZT rows: 403 gives false, 303 gives true. A
    // number without a row gets an answer too.
    return type < 400 || type >= 500;
}

bool offers_firmware(int type)
{
    // The exact opposite of offers_id_programming, so a type has one of the two and never both.
    return !offers_id_programming(type);
}

bool is_tm_series(int type)
{
    // A new module numbered inside this block counts as TM without any change here.
    return type >= 100 && type <= 199;
}

const QVector<Range> &ranges(Range_List list)
{
    // Gives the k_no_range case something to refer to, since the function returns a reference.
    static const QVector<Range> none;
    // Two entries share the text "+/-20mA" under the codes 06 and 0D, so an entry has to be
    // identified by its code or position and not by its text.
    static const QVector<Range> current = {
        {"06", "+/-20mA"}, {"07", "+4 to +20mA"}, {"0D", "+/-20mA"}, {"1A", "0 to +20mA"}};
    static const QVector<Range> voltage = {
        {"05", "+/-2.5V"}, {"08", "+/-10V"}, {"09", "+/-5V"}, {"0A", "+/-1V"}, {"0B", "+/-500mV"}};
    // The codes are not positions: 3 is left out, so "0 ~ 5V" stands at index 3 with code 4.
    static const QVector<Range> output = {{"0", "0 ~ 10mA"}, {"1", "4 ~ 20mA"}, {"2", "0 ~ 10V"}, {"4", "0 ~ 5V"}};
    switch (list) {
    case k_current:
        return current;
    case k_voltage:
        return voltage;
    case k_output:
        return output;
    // Listed by name instead of a default label, so compilers can warn when Range_List gains a
    // value that is not handled.
    case k_no_range:
        break;
    }
    return none;
}

int default_range(Range_List list)
{
    // The results are positions in the lists of ranges, so reordering those lists changes the
    // defaults. Index 1 is "+4 to +20mA" for current and "+/-10V" for voltage; index 2 is "0 ~
    // 10V" for the output.
    switch (list) {
    case k_current:
    case k_voltage:
        return 1;
    case k_output:
        return 2;
    case k_no_range:
        break;
    }
    // There is no entry to preselect, and -1 must not be used as an index.
    return -1;
}

const QVector<Range> &slew_rates()
{
    // Here the code is the position as one hex digit, so "A" stands at index 10. From the second
    // entry on each rate is twice the one before.
    static const QVector<Range> rates = {
        {"0", "Sofort"}, {"1", "0.0625"}, {"2", "0.125"}, {"3", "0.25"}, {"4", "0.5"},
        {"5", "1.0"},    {"6", "2.0"},    {"7", "4.0"},   {"8", "8.0"},  {"9", "16.0"},
        {"A", "32.0"},   {"B", "64.0"},   {"C", "128.0"}, {"D", "256.0"}, {"E", "512.0"}};
    return rates;
}

const QVector<Baud> &bauds()
{
    // config_command takes a position in this list, so the order matters to its callers. The last
    // rate has no code, and config_command refuses it.
    static const QVector<Baud> rows = {{"1200", "03"},   {"2400", "04"},   {"4800", "05"},
                                       {"9600", "06"},   {"19.200", "07"}, {"38.400", "08"},
                                       {"57.600", "09"}, {"115.200", "0A"}, {"230.400", nullptr}};
    return rows;
}

QString middle_group_name(const Channel_Run &run, int id, const QString &name)
{
    // The lowest numbered marker is replaced first: "4050-ID: %1, %2" with id 5 and name "Hall"
    // gives "4050-ID: 5, Hall". The name goes in last, so a percent marker inside it is not
    // replaced again.
    return QString::fromLatin1(run.mg_format).arg(id).arg(name);
}

QByteArray bus_command(const QByteArray &param, const QByteArray &command)
{
    // Both parts are joined as they are. No line ending is added, so a command that needs one has
    // to bring it along.
    return "BUS_CMD;" + param + ';' + command;
}

namespace {

QByteArray hex2(int value)
{
    // Only the low byte is kept: 10 gives "0A", and 256 wraps to "00".
    return QByteArray::number(value & 0xFF, 16).rightJustified(2, '0').toUpper();
}

} // namespace

QByteArray config_command(int new_id, const QByteArray &tt, int baud_index, bool checksum)
{
    // An empty result means that the rate cannot be set: the index is out of range or the row has
    // no code. The bounds are tested before the row is read.
    if (baud_index < 0 || baud_index >= bauds().size() || !bauds()[baud_index].cc)
        return QByteArray();
    // Follows the layout of the first command template with address 00. New id 10, tt "40", index
    // 3 (9600) and no checksum give "%000A400600"; with checksum the last two digits are 40.
    // Unlike protocol_command and range_command, it adds no carriage return.
    return "%00" + hex2(new_id) + tt + bauds()[baud_index].cc + (checksum ? "40" : "00");
}

QByteArray protocol_command()
{
    return "$00P0\r";
}

QByteArray range_command(int channel, const QByteArray &range)
{
    // Goes to address 00 like the other fixed commands: channel 3 with range "07" gives
    // "$007C3R07" and a carriage return. The channel is written in decimal without padding.
    return "$007C" + QByteArray::number(channel) + 'R' + range + '\r';
}

const QVector<const char *> &command_templates()
{
    // A tab separates the command from its description; fill_template relies on it to cut the
    // description off.
    static const QVector<const char *> rows = {
        "%AANNTTCCFF\tConfiguration", "$AA2\tConfiguration Status", "$AAF\tRead Firmware Version",
        "$AAM\tRead Module Name",     "$AA6\tDigital Data In",      "#AABB00\tDigital Data Out"};
    return rows;
}

QString fill_template(const QString &entry, int id)
{
    // An entry without a tab is taken whole.
    QString text = entry.section(QLatin1Char('\t'), 0, 0);
    // Every AA is replaced, while other placeholders stay for the user to fill in: "#AABB00" with
    // id 5 becomes "#05BB00".
    text.replace(QLatin1String("AA"), QString::fromLatin1(hex2(id)));
    return text;
}

bool expand_command(const QString &typed, int id, QByteArray *out)
{
    // The length limit below counts UTF-8 bytes, so an umlaut takes two.
    QByteArray text = typed.toUtf8();
    // Only the first AA is taken as the address, so a later AA, such as a data byte, is sent as
    // typed. A text without AA keeps the address the user wrote.
    const int at = text.indexOf("AA");
    if (at >= 0)
        text.replace(at, 2, hex2(id));
    // The carriage return is not counted, so the result may be one byte longer than k_max_command.
    // On false *out is left as it was.
    if (text.size() > k_max_command)
        return false;
    *out = text + '\r';
    return true;
}

} // namespace zt_adam

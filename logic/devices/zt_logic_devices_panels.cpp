// The alarm panels on a serial interface: ABI (919) and Jablotron (913).
// Their pins are fixed; the counts of the page decide the address layouts
// the generators write for the panels' areas, zones, outputs and commands.
#include <QCoreApplication>

#include "logic/devices/zt_logic_device_blocks.h"
#include "logic/framework/zt_logic_host.h"

namespace {

#define ABI "CZT_Logic_Control_ABI"
#define JABLOTRON "CZT_Logic_Control_Jablotron"

// ABI: MC1500, MC1200 and MC1100.
constexpr ZT_Logic_Pin_Desc k_abi_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Freigabe")},
                                          {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Reset")}};
constexpr ZT_Logic_Pin_Desc k_abi_out[] = {{"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Kommunikationsfehler")}};
// The position in this list is the parameter's index. The page rows and the abi_count calls below
// use the bare numbers 3 to 6 for type, areas, zones and groups, so a parameter put in before them
// would shift what those calls read.
const ZT_Logic_Param_Desc k_abi_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Schnittstelle"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Schnittstelle Manuell"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Baudrate"), "8"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Typ"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Anzahl Sicherungsbereiche"), "2"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Anzahl Meldebereiche"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Anzahl Meldergruppen"), "8"}};
// The page's ranges, also what a generator reads at most.
constexpr unsigned k_abi_areas_max = 16;
// Limits the zone count on the page and in abi_count. The layout has room for eight zones per
// area, so a larger value would need a wider step than the 8 in abi_tables_1500.
constexpr unsigned k_abi_zones_max = 8;
// With 480 groups the five blocks of abi_tables_1500 end at sub group 4 * 480 + 479 = 2399. The
// smaller models cut the count further, to 16.
constexpr unsigned k_abi_groups_max = 480;
// MC1500 has to stay the first entry of the type choice, because abi_tables takes 0 for it and any
// other number for the two smaller models. The row limits are the same constants that abi_count
// applies again when it reads.
const ZT_Logic_Dialog_Row_Desc k_abi_rows[] = {
    ZT_DEVICE_SERIAL_ROWS,
    zt_row_choice(2, "110|300|600|1200|2400|4800|9600|14400|19200|38400|56000|57600|115200"),
    zt_row_choice(3, "MC1500|MC1200|MC1100"),
    zt_row_number(4, 0, 0, k_abi_areas_max),
    zt_row_number(5, 0, 0, k_abi_zones_max),
    zt_row_number(6, 0, 0, k_abi_groups_max),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Start"))};
// The descriptor refers to the lists above, whose order gives pins and parameters their numbers.
// They stand at namespace scope and so live as long as the descriptor handed out by
// abi_device_part.
const ZT_Logic_Block_Desc k_abi_desc = {ZT_DEVICE_LIST(k_abi_in),     ZT_DEVICE_LIST(k_abi_out),
                                        ZT_DEVICE_LIST(k_abi_params), ZT_DEVICE_LIST(k_abi_rows), nullptr};
// In the start's middle group from the start sub group; the enable input
// keeps its link.
const ZT_Logic_Gen_Var k_abi_vars[] = {zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_ABI", "Freigabe"), 1, -1, -1),
                                       zt_gen_var(1, k_abi_in[1].caption, 1, 0, 1),
                                       zt_gen_var(2, k_abi_out[0].caption, 11, 1, 0)};
const ZT_Logic_Gen_Group k_abi_groups[] = {{-1, -1, "Logik Ein- Ausgänge"}};

// Jablotron.
constexpr ZT_Logic_Pin_Desc k_jablotron_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Freigabe")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Reset Fehler")}};
constexpr ZT_Logic_Pin_Desc k_jablotron_out[] = {
    {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Kommunikationsfehler")}};
// Index of "Passwort" in the list below. The masked row and make_jablotron_block both go through
// it, and the latter also uses it to tell a new record from a stored one, so it must move along
// with the entry.
constexpr int k_password_param = 4;
// jablotron_tables reads the three counts at indices 5, 6 and 7 by number. New parameters belong
// at the end, or those calls and the row indices have to change too.
const ZT_Logic_Param_Desc k_jablotron_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Schnittstelle"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Schnittstelle Manuell"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Seriennummer"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Benutzer"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Passwort"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Anzahl Bereiche"), "16"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Anzahl PG Ausgänge"), "16"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Anzahl Melder"), "16"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Diagnoselevel"), "0"}};
// Shared by the page rows and jablotron_count. It is a qlonglong so that it fits the qBound call
// there without a conversion.
constexpr qlonglong k_jablotron_count_max = 999;
const ZT_Logic_Dialog_Row_Desc k_jablotron_rows[] = {
    ZT_DEVICE_SERIAL_ROWS,
    zt_row_number(2, 0),
    zt_row_text(3),
    zt_row_masked_text(k_password_param),
    zt_row_number(5, 2, 0, k_jablotron_count_max),
    zt_row_number(6, 2, 0, k_jablotron_count_max),
    zt_row_number(7, 2, 0, k_jablotron_count_max),
    zt_row_number(8, 0),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Jablotron", "Start"))};
const ZT_Logic_Block_Desc k_jablotron_desc = {ZT_DEVICE_LIST(k_jablotron_in),     ZT_DEVICE_LIST(k_jablotron_out),
                                              ZT_DEVICE_LIST(k_jablotron_params), ZT_DEVICE_LIST(k_jablotron_rows),
                                              nullptr};

// A parameter as an unsigned whole number (anything else 0), at most max.
unsigned abi_count(CZT_Logic_Control *block, unsigned param, unsigned max)
{
    // A failed conversion is told apart by ok, so empty text, words and numbers too large for 64
    // bits all give 0 and not max.
    bool ok = false;
    const qulonglong v = block->param_value(param).toULongLong(&ok, 10);
    // The limit is applied in 64 bits before the cast to unsigned, so a large number cannot wrap.
    // With max 480, "600" gives 480 and "8" stays 8.
    return ok ? unsigned(qMin<qulonglong>(v, max)) : 0;
}

// The same signed, held to 0..999.
int jablotron_count(CZT_Logic_Control *block, unsigned param)
{
    bool ok = false;
    const qlonglong v = block->param_value(param).toLongLong(&ok, 10);
    // Clamped while still 64 bits wide: "1500" gives 999 and "-3" gives 0. A result of 0 makes the
    // loops in jablotron_tables write no entries for that count.
    return ok ? int(qBound<qlonglong>(0, v, k_jablotron_count_max)) : 0;
}

// Pads with zeros to two places, 3 to "03" and 16 to "16", so the area comments sort in numeric
// order.
QString two_digits(unsigned n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Three places suit the detector groups, which go up to 480: 7 becomes "007". The width is a
// minimum, so a longer number would not be cut.
QString three_digits(unsigned n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Collects rows for one main group. It only appends to the tables it points to, so the order of
// the calls is the order of the rows, and those tables must outlive the writer.
struct Table_Writer {
    ZT_Logic_Gen_Tables *out;
    int hg;
    void group(int mg, const QString &name) { out->groups.append({hg, mg, name.toUtf8()}); }
    // Builds one address row under the writer's main group. Direction 0 with a pin number ties the
    // address to an input, 1 to an output; the default of -1 for both leaves it without a pin.
    // With keep set, a row that exists is to hold on to its own contents.
    void entry(int mg, int ug, const QString &comment, int eis, bool keep = false, int direction = -1,
               int pin = -1)
    {
        ZT_Logic_Gen_Entry e;
        e.addr = ZT_Addr(hg, mg, ug);
        e.comment = comment.toUtf8();
        e.eis = eis;
        e.keep_existing = keep;
        e.direction = direction;
        e.pin = pin;
        out->entries.append(e);
    }
};

// MC1500: A security areas from the start sub group S, the reporting
// areas and detector groups from 0, the faults.
void abi_tables_1500(CZT_Logic_Control *block, const ZT_Addr &a, Table_Writer &w)
{
    // The place in this list is the offset within an area's block of eight sub groups, so
    // reordering the texts would change which address carries which state.
    static const char *const areas[] = {"SB %1 0=Unscharf,1=Scharf", "SB %1 0=Intern Scharf, 1=Extern Scharf",
                                        "SB %1 1=Intern Bereit",     "SB %1 1=Extern Bereit",
                                        "SB %1 1=Unscharf Bereit",   "SB %1 1=Störung",
                                        "SB %1 1=Sabotage",          "SB %1 1=Alarm"};
    static const char *const zones[] = {"Meldebereich Ruhe/Offen", "Meldebereich Auslösung", "Meldebereich Ein/Aus",
                                        "Meldebereich Sabotage"};
    // One text per middle group, 120 to 124, not per sub group as in the area list above.
    static const char *const groups[] = {"Meldergruppe Ruhe/Offen", "Meldergruppe Auslösung", "Meldergruppe Ein/Aus",
                                         "Meldergruppe Sabotage", "Meldergruppe Servicebetrieb"};
    // The unassigned and reserve places are written as well, so every later fault keeps its
    // number: "Pufferbatterie" stays at 12.
    static const char *const faults[] = {"Batterie",          "Netzspannung",
                                         "12V Systemspannung", "Nicht Belegt",
                                         "Nicht Belegt",       "Parameterspeicher",
                                         "I-BUS",              "M-BUS (Leitungsbruch)",
                                         "Übertragungsgerät",  "Protokolldrucker",
                                         "Kommunikation",      "Externe Geräte",
                                         "Pufferbatterie",     "Reserve",
                                         "Reserve",            "Reserve"};
    const unsigned A = abi_count(block, 4, k_abi_areas_max);
    const unsigned B = abi_count(block, 5, k_abi_zones_max);
    const unsigned M = abi_count(block, 6, k_abi_groups_max);
    // Written even when the area count is 0, in which case the middle group has no entries. The
    // zone and detector groups below are left out altogether at 0.
    w.group(100, QStringLiteral("Sicherungsbereiche"));
    // Eight sub groups per area, counted from the start sub group. With start 10 and two areas, 10
    // to 25 are used; area 2 with k = 7 lands on 10 + 8 + 7 = 25 as "SB 02 1=Alarm".
    for (unsigned n = 1; n <= A; ++n)
        for (unsigned k = 0; k < 8; ++k)
            w.entry(100, a.ug + int(8 * (n - 1) + k), QString::fromUtf8(areas[k]).arg(two_digits(n)), 1);
    // The zone count only switches this part on. Any count above 0 writes eight zones for each
    // area, which keeps the step between areas fixed at 8. These sub groups do not depend on the
    // start: area 2, zone 3 is 8 + 2 = 10 in each of the four middle groups.
    if (B != 0) {
        for (int t = 0; t < 4; ++t) {
            w.group(110 + t, QString::fromUtf8(zones[t]));
            for (unsigned n = 1; n <= A; ++n)
                for (unsigned m = 1; m <= 8; ++m)
                    w.entry(110 + t, int(8 * (n - 1) + (m - 1)),
                            QStringLiteral("SB %1 / MB %2").arg(two_digits(n)).arg(m), 1);
        }
    }
    if (M != 0) {
        // The sub groups run on from one middle group to the next because of the t * M term. With
        // M = 8, middle group 120 holds 0 to 7, 121 holds 8 to 15 and 122 starts at 16. Changing
        // the count therefore moves the addresses of every type but the first.
        for (unsigned t = 0; t < 5; ++t) {
            w.group(120 + int(t), QString::fromUtf8(groups[t]));
            for (unsigned g = 1; g <= M; ++g)
                w.entry(120 + int(t), int(t * M + g - 1), QStringLiteral("MG %1").arg(three_digits(g)), 1);
        }
    }
    w.group(140, QStringLiteral("Störungen"));
    for (int k = 0; k < 16; ++k)
        w.entry(140, k, QString::fromUtf8(faults[k]), 1);
}

// MC1200 and MC1100: always four security areas; at most 16 detector
// groups and their summary.
void abi_tables_1200_1100(CZT_Logic_Control *block, const ZT_Addr &a, Table_Writer &w)
{
    // Same block of eight as for the MC1500 but in another order: only the last three places,
    // fault, sabotage and alarm, agree. Addresses made for one model therefore do not suit the
    // other.
    static const char *const areas[] = {"SB %1 Unscharf",      "SB %1 Intern Scharf", "SB %1 Extern Scharf",
                                        "SB %1 Intern Bereit", "SB %1 Extern Bereit", "SB %1 Störung",
                                        "SB %1 Sabotage",      "SB %1 Alarm"};
    static const char *const groups[] = {"MG %1 Offen",   "MG %1 Aus",     "MG %1 Alarm",   "MG %1 Sabotage",
                                         "MG %1 Reserve", "MG %1 Reserve", "MG %1 Reserve", "MG %1 Reserve"};
    w.group(100, QStringLiteral("Sicherungsbereiche"));
    // The area and zone counts of the page are not read here. The four areas take 32 sub groups
    // from the start, so start 0 gives 0 to 31.
    for (unsigned n = 1; n <= 4; ++n)
        for (unsigned k = 0; k < 8; ++k)
            w.entry(100, a.ug + int(8 * (n - 1) + k), QString::fromUtf8(areas[k]).arg(two_digits(n)), 1);
    const unsigned M = abi_count(block, 6, k_abi_groups_max);
    // Without detector groups neither middle group 130 nor 131 is written; the areas above stay.
    if (M == 0)
        return;
    // Cuts the count the page allows, up to 480, to what these models are given. Sixteen groups of
    // eight fill sub groups 0 to 127 of middle group 130.
    const unsigned G = qMin(M, 16u);
    w.group(130, QStringLiteral("Meldergruppen"));
    // The four reserve texts are written too, which keeps the step at 8: group 3 has 16 to 23,
    // with its alarm at 18.
    for (unsigned g = 1; g <= G; ++g)
        for (unsigned k = 0; k < 8; ++k)
            w.entry(130, int(8 * (g - 1) + k), QString::fromUtf8(groups[k]).arg(three_digits(g)), 1);
    w.group(131, QStringLiteral("Meldergruppen Sammelstatus"));
    // The summary starts behind the space the single states take in group 130, though it is in a
    // middle group of its own. With G = 8 it covers 64 to 71, with G = 16 it covers 128 to 143.
    for (unsigned g = 1; g <= G; ++g)
        w.entry(131, int(8 * G + (g - 1)), QStringLiteral("MG %1 Offen").arg(three_digits(g)), 1);
}

// Runs for each of the three models. The twelve commands sit at sub groups 0 to 11 of middle group
// 150 whatever the start sub group is, and the place in the list is the sub group.
void abi_tables_befehle(Table_Writer &w)
{
    static const char *const commands[] = {"Zentrale_Rueckstellen",       "Intern Scharf/Unscharf",
                                           "Extern Scharf/Unscharf",      "Abstellen",
                                           "Rückstellen Excl.",           "Rückstellen Inkl.",
                                           "Gehtest Ein/Aus",             "Unscharf Sperre Ein",
                                           "Unscharf Sperre Aus",         "Sicherungsbereich Unscharf",
                                           "Sicherungsbereich Intern Scharf", "Sicherungsbereich Extern Scharf"};
    w.group(150, QStringLiteral("Befehle"));
    for (int k = 0; k < 12; ++k)
        w.entry(150, k, QString::fromUtf8(commands[k]), 14);
}

// The model's tables, then the commands, in the start's main group.
bool abi_tables(CZT_Logic_Control *block, const ZT_Addr &start, ZT_Logic_Gen_Tables *out)
{
    // The security areas run up to 127 past the start sub group.
    if (start.ug > INT_MAX - int(8 * k_abi_areas_max))
        return false;
    Table_Writer w{out, start.hg};
    // Type 0 or an unreadable one gets the MC1500 layout. UINT_MAX as the limit keeps a number too
    // big for unsigned from wrapping round to 0 and being taken for the MC1500.
    if (abi_count(block, 3, UINT_MAX) != 0)
        abi_tables_1200_1100(block, start, w);
    else
        abi_tables_1500(block, start, w);
    abi_tables_befehle(w);
    return true;
}

// An entry of 1700/middle: one that exists keeps its comment and data and
// takes the EIS type; a missing one is written.
void ensure_jablotron_addr(Table_Writer &w, int mg, int ug, int eis, const QString &comment, int direction = -1,
                           int pin = -1)
{
    // The true sets keep_existing, the one difference from a plain entry. Running the generator
    // again with larger counts thus adds the new addresses and leaves edited comments alone.
    w.entry(mg, ug, comment, eis, true, direction, pin);
}

// 1700/0 to 1700/5, sub group 0 free.
bool jablotron_tables(CZT_Logic_Control *block, const ZT_Addr &start, ZT_Logic_Gen_Tables *out)
{
    // Of the start only the main group is used; its middle and sub group have no effect, and the
    // counts stop at 999. That is why no overflow check is needed here and the result is true in
    // every case.
    const int A = jablotron_count(block, 5);
    const int P = jablotron_count(block, 6);
    const int D = jablotron_count(block, 7);
    Table_Writer w{out, start.hg};
    // Translated at run time, since the name goes straight into the tables. The pin captions above
    // are only marked for translation.
    w.group(0, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "Zentral"));
    // Direction 1 and pin 0 tie sub group 1 to the output ER. The next call ties sub group 2 to
    // input 1, RS. The enable input gets no address from this table.
    ensure_jablotron_addr(
        w, 0, 1, 11, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "Kommunikationsfehler Anzahl"), 1, 0);
    ensure_jablotron_addr(
        w, 0, 2, 1, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "Reset Kommunikationsfehler"), 0, 1);
    w.group(1, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "Scharf/Teilscharf/Unscharf"));
    for (int i = 1; i <= A; ++i)
        ensure_jablotron_addr(w, 1, i, 14, QStringLiteral("B %1: S/TS/US").arg(i));
    w.group(2, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "RM Scharf/Teilscharf/Unscharf"));
    // Feedback uses the same sub group as its command one middle group lower: area 5 is switched
    // at 1/5 and reported at 2/5. The number is filled in after the lookup, because the text with
    // "%1" is the translation key.
    for (int i = 1; i <= A; ++i)
        ensure_jablotron_addr(w, 2, i, 14,
                              QCoreApplication::translate("CZT_Logic_Control_Jablotron", "RM B %1: S/TS/US").arg(i));
    w.group(3, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "Ausgänge PG"));
    // Outputs follow the same pairing, output 3 at 3/3 with its feedback at 4/3.
    for (int j = 1; j <= P; ++j)
        ensure_jablotron_addr(w, 3, j, 1, QStringLiteral("PG %1").arg(j));
    w.group(4, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "RM Ausgänge PG"));
    for (int j = 1; j <= P; ++j)
        ensure_jablotron_addr(w, 4, j, 1, QStringLiteral("RM PG %1").arg(j));
    w.group(5, QCoreApplication::translate("CZT_Logic_Control_Jablotron", "RM Melder"));
    for (int j = 1; j <= D; ++j)
        ensure_jablotron_addr(w, 5, j, 1, QStringLiteral("M %1").arg(j));
    return true;
}

} // namespace

ZT_Logic_Device_Part abi_device_part()
{
    return {&k_abi_desc, ZT_DEVICE_LIST(k_abi_vars)};
}

ZT_Logic_Gen_Desc abi_generator(ZT_Logic_Gen_Desc g)
{
    // The fixed rows come from abi_device_part; this adds their group name and the function that
    // writes the tables depending on the counts. Other fields of g stay as the caller set them.
    g.groups = k_abi_groups;
    g.group_count = zt_device_count(k_abi_groups);
    g.tables = abi_tables;
    return g;
}

ZT_Logic_Device_Part jablotron_device_part()
{
    // No fixed variables: jablotron_tables writes the addresses of the pins itself, together with
    // their links.
    return {&k_jablotron_desc, nullptr, 0};
}

ZT_Logic_Gen_Desc jablotron_generator(ZT_Logic_Gen_Desc g)
{
    g.tables = jablotron_tables;
    return g;
}

CZT_Logic_Control *make_jablotron_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    // The constructor below takes the row by reference, so a type without a row or descriptor has
    // to end here. Callers must expect a null result.
    const ZT_Logic_Device_Row *row = device_logic_row(record.m_typ);
    if (!row || !row->part.desc)
        return nullptr;
    // A third input of older records is dropped.
    ZT_LOGIC_Control r = record;
    // Index 2 is the first place behind the two fixed inputs. The change is made on the copy, the
    // caller's record stays as it was.
    if (r.m_list_io_input.size() > 2)
        r.m_list_io_input.remove(2);
    // A record with four parameters or fewer ends before the password and counts as new. One with
    // five or more keeps its stored password, even an empty one.
    const bool fresh = r.m_list_param.size() <= k_password_param;
    auto *b = new CZT_Logic_Control_Device(container, r, *row);
    // A new block's password is the program's setting, empty unless set.
    if (fresh)
        b->set_param_value(k_password_param, logic_env().default_panel_password());
    return b;
}

#undef ABI
#undef JABLOTRON

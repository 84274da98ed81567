/*
 * Describes the seven counter blocks 1200 to 1206 as constant tables and registers them by type
 * id. k_counter_rows ties a block's pins, parameters and dialog rows together; the lookup, the id
 * list and the registration loop run over it. Two blocks need more: 1201 is registered with an
 * address generator whose rows link new addresses to its pins, and 1200 has a class of its own
 * that settles the input count and the file name when changes are applied.
 */
#include "logic/basic/zt_logic_blocks_counter.h"

#include "logic/basic/zt_logic_address_generator.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_registry.h"

namespace {

#define N(array) int(sizeof(array) / sizeof((array)[0]))
#define PINS(array) array, N(array)
#define NONE nullptr, 0

// 1200 CSV: inputs 01 .. n after "TR" and "RT".
#define CSV "CZT_Logic_Control_Counter_CSV"
// Upper bound for the dialog field and for the count rule alike, so both limits move together.
// With "TR" and "RT" in front the block has at most 128 inputs.
constexpr unsigned k_csv_max_inputs = 126;
// These two are fixed and the counted inputs follow them, which is why the pin rule and
// apply_changes both pass 2. A third fixed input would need both numbers raised.
const ZT_Logic_Pin_Desc k_csv_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Trigger")},
                                      {"RT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Rotation")}};
const ZT_Logic_Pin_Desc k_csv_out[] = {{"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Fehler")}};
// The file name's default is the block's GUID.
const ZT_Logic_Param_Desc k_csv_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Anzahl Eingänge"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Dateiname"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Max. Anzahl Rotation"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Spaltenüberschriften\n(Trennzeichen=\";\")"),
     "Spalte1;Spalte2;"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Datum"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Zeit"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Zahlenformat"), "%f"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Kommazeichen"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Email Senden"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Email Adresse"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Email Betreff"), "Betreff"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Email Text"), "Emailtext"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Email Wartezeit"), "30"}};
// One row for each of the 13 parameters, in the same order; the first argument is the parameter's
// index. Row 0 has the limits of k_csv_count, 1 to 126. The default format "%f" of parameter 6 is
// not among the four offered, which an editable list allows.
const ZT_Logic_Dialog_Row_Desc k_csv_rows[] = {
    zt_row_number(0, 0, 1, k_csv_max_inputs),
    zt_row_text(1),
    zt_row_number(2, 0),
    zt_row_text(3),
    zt_row_check(4),
    zt_row_check(5),
    zt_row_editable_choice(6, "%d|%.1f|%.2f|%.3f"),
    zt_row_choice(7, "Komma|Punkt"),
    zt_row_choice(8, "Keine Email senden|Minute|Stunde|Tag|Woche|Monat"),
    zt_row_text(9),
    zt_row_text(10),
    zt_row_text(11),
    zt_row_number(12, 0, -4294967295.0, 4294967295.0, 1.0, " s")};
// Reads parameter 0 with the limits 1 and 126. The pin rule below and apply_changes share it, so
// the pins made and the count written back come from the same reading.
constexpr ZT_Logic_Count_Rule k_csv_count = {0, CZT_Logic_Control::k_count_leading, 1, k_csv_max_inputs, true,
                                             nullptr, 0};
// The 2 leaves "TR" and "RT" in place and puts the first counted input at pin index 2; with a
// count of 3 the block has the inputs TR, RT, 01, 02 and 03.
const ZT_Logic_Pin_Rule k_csv_rules[] = {{0, 2, k_csv_count, CZT_Logic_Control::k_label_two_digits, "", 1,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_CSV", "Eingang"), true, 1}};

// 1201 STWMJ: "Reserve" has no row and keeps its value.
#define STWMJ "CZT_Logic_Control_Counter_STWMJ"
const ZT_Logic_Pin_Desc k_stwmj_in[] = {{"WT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Wert")},
                                        {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Reset")}};
// The generator links by position: its output rows name pins 0 to 9 in this order, the five
// current values and then the five previous ones. Moving a pin means changing its number in
// k_stwmj_vars too.
const ZT_Logic_Pin_Desc k_stwmj_out[] = {{"SA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Stunde aktuell")},
                                         {"TA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Tag aktuell")},
                                         {"WA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Woche aktuell")},
                                         {"MA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Monat aktuell")},
                                         {"JA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Jahr aktuell")},
                                         {"SV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Stunde vorher")},
                                         {"TV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Tag vorher")},
                                         {"WV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Woche vorher")},
                                         {"MV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Monat vorher")},
                                         {"JV", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Jahr vorher")}};
const ZT_Logic_Param_Desc k_stwmj_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Reserve"), "1"}};
// A button row stands for an action and belongs to no parameter. Its id has to be k_generate_id,
// the one that CZT_Logic_Control_Generating sets aside for starting the generator.
const ZT_Logic_Dialog_Row_Desc k_stwmj_rows[] = {
    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Start"))};
// Offsets count from the start's sub group: with a start of 500/3/20, "Wert" goes to 500/3/20,
// "Stunde aktuell" with offset 2 to 500/3/22 and "Jahr vorher" with offset 11 to 500/3/31. Pin
// numbers begin again at 0 for the outputs, so there the offset is the pin plus 2. "Reset" is the
// one row of EIS type 1, the others have 17.
const ZT_Logic_Gen_Var k_stwmj_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Wert"), 17, 0, 0),
    zt_gen_var(1, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Reset"), 1, 0, 1),
    zt_gen_var(2, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Stunde aktuell"), 17, 1, 0),
    zt_gen_var(3, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Tag aktuell"), 17, 1, 1),
    zt_gen_var(4, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Woche aktuell"), 17, 1, 2),
    zt_gen_var(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Monat aktuell"), 17, 1, 3),
    zt_gen_var(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Jahr aktuell"), 17, 1, 4),
    zt_gen_var(7, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Stunde vorher"), 17, 1, 5),
    zt_gen_var(8, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Tag vorher"), 17, 1, 6),
    zt_gen_var(9, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Woche vorher"), 17, 1, 7),
    zt_gen_var(10, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Monat vorher"), 17, 1, 8),
    zt_gen_var(11, QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_STWMJ", "Jahr vorher"), 17, 1, 9),
};
// A fresh 500/0/0 every run; the middle group keeps the name's line breaks.
const ZT_Logic_Gen_Desc k_stwmj_generator = {ZT_Logic_Gen_Desc::k_start_address,
                                             500,
                                             "Zähler",
                                             STWMJ,
                                             false,
                                             ZT_Logic_Gen_Desc::k_own_type,
                                             nullptr,
                                             0,
                                             nullptr,
                                             0,
                                             ZT_Logic_Gen_Desc::k_exist_start,
                                             ZT_Logic_Gen_Desc::k_apply_never,
                                             PINS(k_stwmj_vars),
                                             0,
                                             0,
                                             0,
                                             -1,
                                             true,
                                             true};

// 1202 Impuls
#define IMPULS "CZT_Logic_Control_Counter_Impuls"
const ZT_Logic_Pin_Desc k_impuls_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Trigger")},
                                         {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Reset")}};
const ZT_Logic_Pin_Desc k_impuls_out[] = {{"ZS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Zählerstand")}};
const ZT_Logic_Param_Desc k_impuls_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Trigger"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Inkrement"), "1"}};
// The translated items are repeated singly at the end of the file; an item renamed here has to be
// renamed there too.
const ZT_Logic_Dialog_Row_Desc k_impuls_rows[] = {
    zt_row_choice(0, "Steigende Flanke|Fallende Flanke|Flankenwechsel|Telegramm", true),
    zt_row_number(1, 4)};

// 1203 Einschaltzeit
#define UPTIME "CZT_Logic_Control_Counter_Uptime"
const ZT_Logic_Pin_Desc k_uptime_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Uptime", "Trigger")},
                                         {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Uptime", "Reset")}};
const ZT_Logic_Pin_Desc k_uptime_out[] = {
    {"ZA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Uptime", "Zählerstand aktuell")},
    {"ZG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Uptime", "Zählerstand gesamt")}};

// 1204 Durchschn.Gleitend
#define AVR "CZT_Logic_Control_Counter_Avr_Gleitend"
const ZT_Logic_Pin_Desc k_avr_g_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Trigger")},
                                        {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Reset")}};
const ZT_Logic_Pin_Desc k_avr_g_out[] = {
    {"DA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Durchschnitt aktuell")},
    {"DG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Durchschnitt gesamt")},
    {"OK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Durchschnitt OK")}};
const ZT_Logic_Param_Desc k_avr_g_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Messwerte Zeit"), "60"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Avr_Gleitend", "Messwerte Anzahl"), "60"}};
const ZT_Logic_Dialog_Row_Desc k_avr_g_rows[] = {zt_row_number(0, 0), zt_row_number(1, 0)};

// 1205 Auf/Ab
#define UPDOWN "CZT_Logic_Control_Counter_UpDown"
// "Reset" is pin 0 here but pin 1 in the other counters that have one, so a link by pin number
// does not carry over between the types.
const ZT_Logic_Pin_Desc k_updown_in[] = {{"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Reset")},
                                         {"AU", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Auf")},
                                         {"AB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Ab")}};
const ZT_Logic_Pin_Desc k_updown_out[] = {
    {"WA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Wert aktuell")},
    {"MI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Minimum erreicht")},
    {"MA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Maximum erreicht")}};
const ZT_Logic_Param_Desc k_updown_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Schritt"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Minimum"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Maximum"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Wert nach Reset"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Auto Reset kleiner Minimum"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_UpDown", "Auto Reset größer Maximum"), "0"}};
const ZT_Logic_Dialog_Row_Desc k_updown_rows[] = {zt_row_number(0), zt_row_number(1), zt_row_number(2),
                                                  zt_row_number(3), zt_row_check(4),  zt_row_check(5)};

// 1206 kWh
#define KWH "CZT_Logic_Control_Counter_KWH"
const ZT_Logic_Pin_Desc k_kwh_in[] = {{"LP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_KWH", "Leistung P")},
                                      {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_KWH", "Reset")}};
const ZT_Logic_Pin_Desc k_kwh_out[] = {{"KW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_KWH", "Leistung in kWh")}};

// Holds the description by value, so the pointers that counter_logic_block_desc returns lead into
// the constant table and stay good for the whole run.
struct Counter_Row {
    int type_id;
    const char *context;
    ZT_Logic_Block_Desc desc;
};

// A new counter needs a row here to appear in the lookup, the id list and the description loop; a
// class or generator of its own is registered apart. CSV alone gives pin rules, and for the others
// those members stay zero.
const Counter_Row k_counter_rows[] = {
    {1200, CSV,
     {PINS(k_csv_in), PINS(k_csv_out), PINS(k_csv_params), PINS(k_csv_rows), "zt-logik-zaehler-csv.html",
      PINS(k_csv_rules)}},
    {1201, STWMJ,
     {PINS(k_stwmj_in), PINS(k_stwmj_out), PINS(k_stwmj_params), PINS(k_stwmj_rows),
      "zt-logik-zaehler-stwmj.html"}},
    {1202, IMPULS,
     {PINS(k_impuls_in), PINS(k_impuls_out), PINS(k_impuls_params), PINS(k_impuls_rows),
      "zt-logik-zaehler-impuls.html"}},
    {1203, UPTIME, {PINS(k_uptime_in), PINS(k_uptime_out), NONE, NONE, "zt-logik-zaehler-einschaltzeit.html"}},
    {1204, AVR,
     {PINS(k_avr_g_in), PINS(k_avr_g_out), PINS(k_avr_g_params), PINS(k_avr_g_rows),
      "zt-logik-zaehler-durchschnitt-gleitend.html"}},
    {1205, UPDOWN,
     {PINS(k_updown_in), PINS(k_updown_out), PINS(k_updown_params), PINS(k_updown_rows),
      "zt-logik-zaehler-auf-ab.html"}},
    {1206, KWH, {PINS(k_kwh_in), PINS(k_kwh_out), NONE, NONE, "zt-logik-zaehler-kwh.html"}},
};

CZT_Logic_Control *make_csv(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Counter_CSV(container, record);
}

// Drops the braces of the GUID's text form and adds the extension: "{12AB-34}" becomes
// "12AB-34.csv". An empty GUID leaves just ".csv"; csv_file_name is the step that replaces such a
// leading dot.
QString guid_file_name(const QByteArray &guid)
{
    QString name = QString::fromUtf8(guid);
    name.remove(QLatin1Char('{'));
    name.remove(QLatin1Char('}'));
    return name + QStringLiteral(".csv");
}

} // namespace

const ZT_Logic_Block_Desc *counter_logic_block_desc(int type_id)
{
    for (const Counter_Row &row : k_counter_rows)
        if (row.type_id == type_id)
            return &row.desc;
    // Null for an id outside the table. The CSV constructor relies on the row 1200 being there.
    return nullptr;
}

QList<int> counter_logic_block_types()
{
    QList<int> out;
    for (const Counter_Row &row : k_counter_rows)
        out.append(row.type_id);
    return out;
}

// The run described here names the main group "Zähler", asks first when the start address already
// exists, and leaves an open dialog page unapplied.
const ZT_Logic_Gen_Desc *counter_logic_generator()
{
    return &k_stwmj_generator;
}

void register_counter_logic_blocks()
{
    for (const Counter_Row &row : k_counter_rows)
        register_logic_block_desc(row.type_id, &row.desc);
    const ZT_Logic_Gen_Block_Row generating[] = {{1201, STWMJ, counter_logic_block_desc(1201), &k_stwmj_generator}};
    register_generating_blocks(generating, N(generating));
    // 1200 needs its own class for the file name default and for apply_changes; 1202 to 1206 get
    // only their description in this function.
    register_logic_control_class(1200, make_csv);
}

// An empty name takes the GUID's, while a name of blanks counts as given. The replacements come
// after to_file_name and work on its result, so they hold whatever it returns.
QString csv_file_name(const QString &name, const QByteArray &guid)
{
    QString out = to_file_name(name.isEmpty() ? guid_file_name(guid) : name);
    // No folder and no hidden file on the controller.
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Stops at the first other character, so only leading dots change and the one before the
    // extension stays. A text "../a.csv" that reaches the slash step becomes ".._a.csv" there and
    // "___a.csv" here; a name of dots alone turns into underscores throughout.
    for (int i = 0; i < out.size() && out[i] == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');
    return out;
}

CZT_Logic_Control_Counter_CSV::CZT_Logic_Control_Counter_CSV(CZT_Logic_Control_Container *container,
                                                             const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Described(container, record, CSV, *counter_logic_block_desc(1200))
{
    // Tests the incoming record: at most one stored parameter means that it holds no file name at
    // index 1. A stored name is kept, even an empty one, until apply_changes settles it.
    if (record.m_list_param.size() <= 1)
        set_param_value(1, guid_file_name(m_record.m_str_guid));
}

void CZT_Logic_Control_Counter_CSV::apply_changes()
{
    // The count as the rule reads it, not as it was typed, goes back as plain decimal text. The 2
    // is the number of fixed inputs ahead of the counted ones.
    const QString count = QString::number(pin_count(k_csv_count, 2));
    if (param_value(0) != count)
        set_param_value(0, count);
    // Runs on every apply, so a cleared field gets the GUID's name back.
    set_param_value(1, csv_file_name(param_value(1), m_record.m_str_guid));
    // Comes last so that the base class works with the settled count and file name; called earlier
    // it would see the raw entries.
    CZT_Logic_Control_Described::apply_changes();
}

#undef N
#undef PINS
#undef NONE
#undef CSV
#undef STWMJ
#undef IMPULS
#undef UPTIME
#undef AVR
#undef UPDOWN
#undef KWH

// The items of the translated choice lists, each translated on its own.
namespace {
// Read by no code. Of this file's choice rows just the one of 1202 is marked as translated;
// lupdate does not split its joined text, so the items stand here one by one under the class's
// context.
[[maybe_unused]] const char *const k_blocks_counter_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Fallende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Flankenwechsel"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Steigende Flanke"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Counter_Impuls", "Telegramm"),
};
} // namespace

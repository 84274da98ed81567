/*
 * Keeps eight schema blocks as static tables and builds them all from one drawing class. A row in
 * k_rows ties a type id to its translation context, picture, pin and parameter description, and
 * address generator. The lookup functions search that table by id, and registration hands one
 * shared factory to the registry, which finds the row again from the record's type. The
 * constructor then loads the picture and replaces the base layout with one sized around it, and
 * painting uses the same pitch-based measures, so the layout and paint numbers must change
 * together.
 */
#include "logic/building/zt_logic_control_schema_base.h"

#include <QFile>
#include <QPainter>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"

namespace {
// Named apart: the folder builds as one unit.
namespace schema_rows {

// Works only on real arrays whose size is visible here. On a pointer it would compile and give a
// wrong count.
#define N(array) int(sizeof(array) / sizeof((array)[0]))
// Expands to two initialisers, the pointer and its length, so it fills two neighbouring fields of
// a descriptor. It serves parameters, rows, variables and rules as well as pins.
#define PINS(array) array, N(array)
// The empty counterpart of PINS: it also fills two fields, which keeps the positions of the
// following initialisers right.
#define NONE nullptr, 0

using Row = ZT_Logic_Dialog_Row_Desc;
using Gen = ZT_Logic_Gen_Desc;
using Control = CZT_Logic_Control;
// The direction values are used both in the generator variables and as the first field of the pin
// rules.
constexpr int k_in = 0;
constexpr int k_out = 1;
// The button rows must carry the id declared by the generating base class, so it is taken from
// there and not repeated as a number.
constexpr int k_generate = CZT_Logic_Control_Generating::k_generate_id;

// The three generators share one memory and count every block of the ids
// 1120 to 1199; their names stand as written.
const int k_counted[] = {CZT_Logic_Control_Schema_Base::k_first_counted,
                         CZT_Logic_Control_Schema_Base::k_last_counted};
// Holds what the generators have in common, so a caller chooses only the apply mode and the
// variable list. The fields for repeated members stay at zero here; valve_gen sets them
// afterwards.
constexpr Gen schema_gen(int apply, const ZT_Logic_Gen_Var *vars, int var_count)
{
    // With k_id_range the two entries of k_counted are the ends of a range and not a list of two
    // ids. The 2 is the length of that array.
    return Gen{Gen::k_start_address, 607, "Schema", "CZT_Logic_Control_Schema", false, Gen::k_id_range, k_counted,
               2, nullptr, 0, Gen::k_exist_start, apply, vars, var_count, 0, 0, 0};
}
// A complete descriptor and not a null pointer, because rows hold their generator by value and the
// constructor takes a reference. Its kind k_none is what schema_generator tests to report that a
// block has no generator.
const Gen k_no_gen = {Gen::k_none, 0, nullptr, nullptr, false, Gen::k_own_type, NONE, NONE,
                      Gen::k_exist_nothing, Gen::k_apply_never, NONE, 0, 0, 0};
// Shortens the variable tables by fixing the last argument to false. The pin number counts from
// zero within its own direction, so inputs and outputs both start at 0.
#define VAR(offset, name, eis, direction, pin) zt_gen_var(offset, name, eis, direction, pin, false)

// 1120 Schema 00 Pufferladung
#define S00 "CZT_Logic_Control_Schema_00"
// QT_TRANSLATE_NOOP only marks the text and returns it unchanged. Its context is spelled out
// because lupdate reads literals and does not expand S00; both spellings must agree, or the lookup
// at run time finds no translation. The German text is part of the lookup key too, so rewording it
// loses its translation.
const ZT_Logic_Pin_Desc k_s00_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Freigabe")},
                                      {"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Temp. Puffer unten*")},
                                      {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Temp. Puffer oben*")},
                                      {"T3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Temp. Vorlauf")},
                                      {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Sollwert*")}};
// The label SW also occurs among the inputs. A label is therefore not unique within a block;
// direction and position are what tell the pins apart.
const ZT_Logic_Pin_Desc k_s00_out[] = {{"AF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Anforderung")},
                                       {"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Pumpe")},
                                       {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Sollwert (info)")}};
// Defaults are kept as text. The position in this array is the parameter's index, which the dialog
// rows use as their first argument.
const ZT_Logic_Param_Desc k_s00_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Hysterese Ein"), "0"},
                                            {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_00", "Hysterese Aus"), "0"}};
// A new parameter needs a row with its index here, or the dialog has no field for it.
const Row k_s00_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1)};

// 1121 Schema 01 Solar 1
#define S01 "CZT_Logic_Control_Schema_01"
const ZT_Logic_Pin_Desc k_s01_in[] = {{"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Temp. Puffer unten*")},
                                      {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Temp. Solar*")}};
const ZT_Logic_Pin_Desc k_s01_out[] = {{"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Pumpe")},
                                       {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Regelung 0-100%")}};
// The default difference for switching on is 15 and for switching off 10, which leaves a band of 5
// between the two values. Inserting a parameter in the middle would shift the index of those after
// it, and so the rows below.
const ZT_Logic_Param_Desc k_s01_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Max. Solar"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Max. Puffer"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Min. Diff. Puffer-Solar Ein"), "15"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Min. Diff. Puffer-Solar Aus"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_01", "Regelung Verstärkung"), "4"}};
const Row k_s01_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1), zt_row_number(3, 1),
                          zt_row_number(4, 1)};

// 1122 Schema 02 Solar 2
#define S02 "CZT_Logic_Control_Schema_02"
const ZT_Logic_Pin_Desc k_s02_in[] = {{"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Temp. Boiler")},
                                      {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Temp. Puffer")},
                                      {"T3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Temp. Solar")}};
const ZT_Logic_Pin_Desc k_s02_out[] = {{"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Pumpe")},
                                       {"V1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Ventil Puffer")},
                                       {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Regelung 0-100%")}};
// The boiler limit sits at index 1 and pushes the buffer limit to 2, where Schema 01 has the
// buffer limit at 1. Parameter indexes therefore do not carry over from one schema to another.
const ZT_Logic_Param_Desc k_s02_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Max. Solar"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Max. Boiler"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Max. Puffer"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Min. Diff. Puffer-Solar Ein"), "15"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Min. Diff. Puffer-Solar Aus"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_02", "Regelung Verstärkung"), "4"}};
const Row k_s02_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1),
                          zt_row_number(3, 1), zt_row_number(4, 1), zt_row_number(5, 1)};

// 1123 Schema 03 Solar 3
#define S03 "CZT_Logic_Control_Schema_03"
const ZT_Logic_Pin_Desc k_s03_in[] = {{"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Temp. Puffer Unten")},
                                      {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Temp. Puffer Oben")},
                                      {"T3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Temp. Solar")}};
const ZT_Logic_Pin_Desc k_s03_out[] = {{"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Pumpe")},
                                       {"V1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Ventil Puffer Oben")},
                                       {"PR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Regelung 0-100%")}};
// Same captions, order and defaults as Schema 01, but marked under this block's own context, so
// each needs its own translation entry.
const ZT_Logic_Param_Desc k_s03_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Max. Solar"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Max. Puffer"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Min. Diff. Puffer-Solar Ein"), "15"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Min. Diff. Puffer-Solar Aus"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_03", "Regelung Verstärkung"), "4"}};
const Row k_s03_rows[] = {zt_row_number(0, 1), zt_row_number(1, 1), zt_row_number(2, 1), zt_row_number(3, 1),
                          zt_row_number(4, 1)};

// 1124 Schema 04 Solar 4
#define S04 "CZT_Logic_Control_Schema_04"
const ZT_Logic_Pin_Desc k_s04_in[] = {{"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Temp. Solar 1")},
                                      {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Temp. Solar 2")},
                                      {"T3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Temp. Boiler unten")},
                                      {"T4", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Temp. Puffer unten")}};
// Here the valve comes first, at output 0, while Schemas 02 and 03 have the pump there. Code that
// goes by pin index must not assume a common order.
const ZT_Logic_Pin_Desc k_s04_out[] = {
    {"V1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Umschaltventil (1=Richtung Boiler)")},
    {"P1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Pumpe Solar 1")},
    {"P2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Pumpe Solar 2")}};
// Two on and off pairs: indexes 3 and 4 for the buffer (10 and 5), 5 and 6 for the boiler (15 and
// 10). Both leave a band of 5.
const ZT_Logic_Param_Desc k_s04_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Max. Solar"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Max. Puffer"), "85"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Max. Boiler"), "65"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Differenz Puffer-Solar Ein"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Differenz Puffer-Solar Aus"), "5"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Differenz Boiler-Solar Ein"), "15"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Differenz Boiler-Solar Aus"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Umschaltung Boiler->Puffer s"), "500"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Vorrang"), "0"}};
// Row 7 has its own bounds of 60 and 32000, and the default of 500 lies between them. The items of
// row 8 stand in one string joined by a bar and are not marked here; the table at the end of the
// file marks them one by one and must be kept in step.
const Row k_s04_rows[] = {zt_row_number(0, 1),        zt_row_number(1, 1), zt_row_number(2, 1),
                          zt_row_number(3, 1),        zt_row_number(4, 1), zt_row_number(5, 1),
                          zt_row_number(6, 1),        zt_row_number(7, 0, 60, 32000),
                          zt_row_choice(8, "Boiler|Puffer", true)};

// 1170 Schema 100 Rückspülventil: three names differ from their captions.
#define S100 "CZT_Logic_Control_Schema_100_Rspv"
const ZT_Logic_Pin_Desc k_s100_in[] = {
    {"BA", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Betriebsart (0=Aus,1=Filtern usw.)")},
    {"PO", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Ventil Position Erreicht")},
    {"ZF", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Start Zyklus Filtern")},
    {"ZR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Start Zyklus Rueckspülen)")},
    {"FZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zeit filtern h")},
    {"ZRZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zykl. Rückspülen Zeit Rückspülen")},
    {"ZNZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zykl. Rückspülen Zeit Nachspülen")}};
// Outputs 0 to 5 carry their step number in the caption, one higher than the pin index: "4:
// Rückspülen" is pin 3.
const ZT_Logic_Pin_Desc k_s100_out[] = {
    {"FI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "1: Filtern")},
    {"EL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "2: Entleeren")},
    {"GS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "3: Geschlossen")},
    {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "4: Rückspülen")},
    {"ZI", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "5: Zirkulieren")},
    {"NS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "6: Nachspülen")},
    {"FP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Filterpumpe")},
    {"TM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Timer (Info)")},
    {"ST", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Schritt (Info)")}};
// The first two captions repeat those of inputs 5 and 6 letter for letter. Text and context are
// equal, so one translation serves both places.
const ZT_Logic_Param_Desc k_s100_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zykl. Rückspülen Zeit Rückspülen"), "180"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zykl. Rückspülen Zeit Nachspülen"), "30"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Zykl. Filtern Zeit"), "20"}};
// The bounds are plus and minus 4294967295, which is 2 to the power of 32 less 1. They are written
// as doubles because an int of 32 bits cannot hold them. The button row belongs to no parameter,
// so there are four rows for three parameters.
const Row k_s100_rows[] = {zt_row_number(0, 0, -4294967295.0, 4294967295.0, 1.0, " s"),
                           zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1.0, " s"),
                           zt_row_number(2, 0, -4294967295.0, 4294967295.0, 1.0, " h"),
                           zt_row_buttons(k_generate,
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Adressen generieren"),
                                          QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_100_Rspv", "Start"))};
// Offsets run without a gap from 0 to 15. The seven inputs have an offset equal to their pin, and
// the outputs follow at 7 plus the pin: "Schritt (Info)" is pin 8 and gets 15. A new input would
// move the offset of each output.
const ZT_Logic_Gen_Var k_s100_vars[] = {VAR(0, "Betriebsart (0=Aus,1=Filtern usw.)", 14, k_in, 0),
                                        VAR(1, "Ventil Position Erreicht", 1, k_in, 1),
                                        VAR(2, "Start Zyklus Filtern", 1, k_in, 2),
                                        VAR(3, "Start Zyklus Rueckspülen)", 1, k_in, 3),
                                        VAR(4, "Zeit Filtern Stunden.)", 17, k_in, 4),
                                        VAR(5, "Zykl. Rückspülen Zeit Rückspülen Sek.)", 17, k_in, 5),
                                        VAR(6, "Zykl. Rückspülen Zeit Nachspülen Sek.)", 17, k_in, 6),
                                        VAR(7, "1: Filtern", 1, k_out, 0),
                                        VAR(8, "2: Entleeren", 1, k_out, 1),
                                        VAR(9, "3: Geschlossen", 1, k_out, 2),
                                        VAR(10, "4: Rückspülen", 1, k_out, 3),
                                        VAR(11, "5: Zirkulieren", 1, k_out, 4),
                                        VAR(12, "6: Nachspülen", 1, k_out, 5),
                                        VAR(13, "Filterpumpe", 1, k_out, 6),
                                        VAR(14, "Timer (Info)", 11, k_out, 7),
                                        VAR(15, "Schritt (Info)", 11, k_out, 8)};

// 1171 Schema 101 Wärmeerzeuger+Boiler
#define S101 "CZT_Logic_Control_Schema_101_Wez_Boiler"
const ZT_Logic_Pin_Desc k_s101_in[] = {
    {"T1", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Temp. Wärmeerzeuger")},
    {"T2", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Temp. Boiler oben")},
    {"T3", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Temp. Boiler unten")},
    {"SH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Soll Heizbetrieb")},
    {"SW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Soll Warmwasserbetrieb")},
    {"SL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Soll Legionellenausheizung")},
    {"FH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Freigabe Heizen")},
    {"FW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Freigabe Warmwasser")},
    {"FL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Freigabe Legionellenausheizung")}};
const ZT_Logic_Pin_Desc k_s101_out[] = {
    {"AB", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Anforderung Kessel Bit")},
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Anforderung Kessel Temperatur")},
    {"AP", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Anforderung Kessel Prozent")},
    {"AH", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Heizbetrieb aktiv")},
    {"AW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Warmwasserbereitung aktiv")},
    {"AL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Legionellenausheizung aktiv")},
    {"LZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Legionellenausheizung Zeit")}};
// The last default, 168 hours, is seven days.
const ZT_Logic_Param_Desc k_s101_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Kessel Hysterese Ein"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Kessel Hysterese Aus"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Boiler Hysterese Ein"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Boiler Hysterese Aus"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Soll Überhöhung Heibetrieb"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Soll Überhöhung Warmwasserbereitung"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Kessel Temperatur bei 100%"), "80"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Legionellenausheizung Stunden"), "168"}};
// The first seven rows give only the index and leave the remaining arguments to the defaults of
// zt_row_number. Only row 7 sets bounds and a unit.
const Row k_s101_rows[] = {
    zt_row_number(0),
    zt_row_number(1),
    zt_row_number(2),
    zt_row_number(3),
    zt_row_number(4),
    zt_row_number(5),
    zt_row_number(6),
    zt_row_number(7, 1, -4294967295.0, 4294967295.0, 1.0, " h"),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_101_Wez_Boiler", "Start"))};
// Nine inputs take offsets 0 to 8 and the outputs follow at 9 plus the pin, up to 9 + 6 = 15. The
// name at offset 11 differs from the caption of output 2, so the entry is tied to its pin by
// direction and index, not by text.
const ZT_Logic_Gen_Var k_s101_vars[] = {VAR(0, "Temp. Wärmeerzeuger", 17, k_in, 0),
                                        VAR(1, "Temp. Boiler oben", 17, k_in, 1),
                                        VAR(2, "Temp. Boiler unten", 17, k_in, 2),
                                        VAR(3, "Soll Heizbetrieb", 17, k_in, 3),
                                        VAR(4, "Soll Warmwasserbetrieb", 17, k_in, 4),
                                        VAR(5, "Soll Legionellenausheizung", 17, k_in, 5),
                                        VAR(6, "Freigabe Heizen", 1, k_in, 6),
                                        VAR(7, "Freigabe Warmwasser", 1, k_in, 7),
                                        VAR(8, "Freigabe Legionellenausheizung", 1, k_in, 8),
                                        VAR(9, "Anforderung Kessel Bit", 1, k_out, 0),
                                        VAR(10, "Anforderung Kessel Temperatur", 17, k_out, 1),
                                        VAR(11, "Anforderung Kessel analog", 6, k_out, 2),
                                        VAR(12, "Heizbetrieb aktiv", 1, k_out, 3),
                                        VAR(13, "Warmwasserbereitung aktiv", 1, k_out, 4),
                                        VAR(14, "Legionellenausheizung aktiv", 1, k_out, 5),
                                        VAR(15, "Legionellenausheizung Zeit", 17, k_out, 6)};

// 1172 Schema 102 Beregnung einfach: a valve pair per count on both sides,
// the fixed pins after them; captions and names stand as written.
#define S102 "CZT_Logic_Control_Schema_102_Beregnung"
const ZT_Logic_Param_Desc k_s102_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_102_Beregnung", "Anzahl Ventile"), "4"}};
// The bounds 1 and 31 limit the number of valves. At two pins per valve and side, 31 valves give
// 62 + 3 = 65 inputs and 62 + 2 = 64 outputs; the default of 4 gives 11 and 10.
const Row k_s102_rows[] = {
    zt_row_number(0, 0, 1, 31),
    zt_row_buttons(k_generate, QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_102_Beregnung", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_102_Beregnung", "Start"))};
// Both pin rules copy this one count rule, so the inputs and outputs are always built for the same
// number of valves.
constexpr ZT_Logic_Count_Rule k_valves = {0, Control::k_count_leading, 0, 0, false, nullptr, 0};
// The %1 stands for the valve number. The order within the pair matters: k_s102_vars refers to
// these members as 0 and 1.
const ZT_Logic_Pin_Member k_s102_in_valve[] = {{"F", "Ventil %1 Freigabe"}, {"t", "Ventil %1 Laufzeit"}};
const ZT_Logic_Pin_Member k_s102_out_valve[] = {{"V", "Ventil %1 Ausgang"}, {"Z", "Ventil %1 Restzeit"}};
// The variables number these fixed pins from 0 again, without counting the valve pins ahead of
// them.
const ZT_Logic_Pin_Desc k_s102_in_fixed[] = {{"ST", "Start"}, {"PA", "Pause"}, {"FG", "Freigabe"}};
const ZT_Logic_Pin_Desc k_s102_out_fixed[] = {{"PU", "Pumpe"}, {"PA", "Pause (info)"}};
// One rule per side. Keep the input rule first, since valve_gen names rule 0.
const ZT_Logic_Pin_Rule k_s102_rules[] = {{k_in, 0, k_valves, Control::k_label_prefix_to_9, "", 1, "", false, 1,
                                           PINS(k_s102_in_valve), PINS(k_s102_in_fixed)},
                                          {k_out, 0, k_valves, Control::k_label_prefix_to_9, "", 1, "", false, 1,
                                           PINS(k_s102_out_valve), PINS(k_s102_out_fixed)}};
// Entries wrapped in zt_gen_member repeat for each valve, the others occur once. Offsets are not
// unique as in the tables above: 3 and 4 stand for a valve's outputs and again for the fixed
// outputs. They must not be read as final distances from the start address.
const ZT_Logic_Gen_Var k_s102_vars[] = {zt_gen_member(VAR(0, "Ventil %1 Freigabe", 1, k_in, 0)),
                                        zt_gen_member(VAR(1, "Ventil %1 Laufzeit", 17, k_in, 1)),
                                        VAR(0, "Start", 1, k_in, 0),
                                        VAR(1, "Pause", 1, k_in, 1),
                                        VAR(2, "Freigabe", 1, k_in, 2),
                                        zt_gen_member(VAR(3, "Ventil %1 Ausgang", 1, k_out, 0)),
                                        zt_gen_member(VAR(4, "Ventil %1 Restzeit", 17, k_out, 1)),
                                        VAR(3, "Pumpe", 1, k_out, 0),
                                        VAR(4, "Pause aktiv (Info)", 1, k_out, 1)};

// Extends the common generator by the repetition per valve. This is the one generator here with an
// apply mode other than k_apply_never.
Gen valve_gen()
{
    Gen gen = schema_gen(Gen::k_apply_after_checks, PINS(k_s102_vars));
    gen.member_rule = 0;
    // Both steps are 2 because a valve has two members per side: for the inputs, valve 1 uses 0
    // and 1, valve 2 uses 2 and 3. A third member would require raising both steps to 3.
    gen.member_offset_step = 2;
    gen.member_pin_step = 2;
    return gen;
}

// The context must equal the one in the QT_TRANSLATE_NOOP calls of the same block. The picture is
// a bare file name, and the description and generator are held by value.
struct Schema_Row {
    int type_id;
    const char *context;
    const char *picture;
    ZT_Logic_Block_Desc desc;
    ZT_Logic_Gen_Desc generator; // kind k_none: the block has none
};

// Block 1172 has no fixed pin lists and gets its pins from the rules at the end of its
// description; the other rows leave that part out. Since valve_gen is an ordinary function, the
// table may be filled only during program start, so static initialisers in other units must not
// rely on it.
const Schema_Row k_rows[] = {
    {1120, S00, "schema_00.png",
     {PINS(k_s00_in), PINS(k_s00_out), PINS(k_s00_params), PINS(k_s00_rows), "zt-logik-schema-00.html"},
     k_no_gen},
    {1121, S01, "schema_01.png",
     {PINS(k_s01_in), PINS(k_s01_out), PINS(k_s01_params), PINS(k_s01_rows), "zt-logik-schema-01.html"},
     k_no_gen},
    {1122, S02, "schema_02.png",
     {PINS(k_s02_in), PINS(k_s02_out), PINS(k_s02_params), PINS(k_s02_rows), "zt-logik-schema-02.html"},
     k_no_gen},
    {1123, S03, "schema_03.png",
     {PINS(k_s03_in), PINS(k_s03_out), PINS(k_s03_params), PINS(k_s03_rows), "zt-logik-schema-03.html"},
     k_no_gen},
    {1124, S04, "schema_04.png",
     {PINS(k_s04_in), PINS(k_s04_out), PINS(k_s04_params), PINS(k_s04_rows), "zt-logik-schema-04.html"},
     k_no_gen},
    {1170, S100, "schema_100.png",
     {PINS(k_s100_in), PINS(k_s100_out), PINS(k_s100_params), PINS(k_s100_rows), "zt-logik-schema-100-rspv.html"},
     schema_gen(Gen::k_apply_never, PINS(k_s100_vars))},
    {1171, S101, "schema_101.png",
     {PINS(k_s101_in), PINS(k_s101_out), PINS(k_s101_params), PINS(k_s101_rows),
      "zt-logik-schema-101-wez-boiler.html"},
     schema_gen(Gen::k_apply_never, PINS(k_s101_vars))},
    {1172, S102, "schema_102.png",
     {NONE, NONE, PINS(k_s102_params), PINS(k_s102_rows), "zt-logik-schema-102-beregnung.html",
      PINS(k_s102_rules)},
     valve_gen()},
};

// A linear search, which is enough for eight rows. The result points into the static table, so it
// stays valid while the program runs and must not be deleted.
const Schema_Row *schema_row(int type_id)
{
    for (const Schema_Row &row : k_rows)
        if (row.type_id == type_id)
            return &row;
    // Reached for ids without a row, including those inside the counted range, such as 1125.
    // Callers have to test for null.
    return nullptr;
}

// The one factory for all schema ids. It returns null when the record's type has no row, otherwise
// a new block.
CZT_Logic_Control *make_schema(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const Schema_Row *row = schema_row(record.m_typ);
    if (!row)
        return nullptr;
    // The description and generator are passed from the static row, which outlives the block, so
    // references to them cannot dangle.
    return new CZT_Logic_Control_Schema_Base(container, record, row->context, row->desc, row->generator,
                                             row->picture);
}

} // namespace schema_rows
} // namespace

const ZT_Logic_Block_Desc *schema_block_desc(int type_id)
{
    const schema_rows::Schema_Row *row = schema_rows::schema_row(type_id);
    return row ? &row->desc : nullptr;
}

// Returns null in two cases: the id is unknown, or its row has k_no_gen, as with 1120 to 1124.
// Only 1170, 1171 and 1172 give a generator.
const ZT_Logic_Gen_Desc *schema_generator(int type_id)
{
    const schema_rows::Schema_Row *row = schema_rows::schema_row(type_id);
    // The row is tested first, so the generator kind is not read through a null pointer.
    return row && row->generator.kind != ZT_Logic_Gen_Desc::k_none ? &row->generator : nullptr;
}

// Gives the file name without a folder, or null for an unknown id; set_picture adds the folder.
const char *schema_picture_name(int type_id)
{
    const schema_rows::Schema_Row *row = schema_rows::schema_row(type_id);
    return row ? row->picture : nullptr;
}

// The ids come in table order, which is ascending only as long as k_rows is kept so.
QList<int> schema_block_types()
{
    QList<int> out;
    for (const schema_rows::Schema_Row &row : schema_rows::k_rows)
        out.append(row.type_id);
    return out;
}

// Registers the same function under each id, which works because make_schema reads the type from
// the record. A new row in k_rows is registered without a change here.
void register_schema_logic_blocks()
{
    for (const schema_rows::Schema_Row &row : schema_rows::k_rows)
        register_logic_control_class(row.type_id, schema_rows::make_schema);
}

// While the base constructor runs, this class's own relayout cannot take part. The block therefore
// first gets the plain layout, which the body below then replaces; the pitch has to be restored
// before that, since the new sizes are multiples of it.
CZT_Logic_Control_Schema_Base::CZT_Logic_Control_Schema_Base(CZT_Logic_Control_Container *container,
                                                             const ZT_LOGIC_Control &record, const char *context,
                                                             const ZT_Logic_Block_Desc &desc,
                                                             const ZT_Logic_Gen_Desc &generator, const char *picture)
    : CZT_Logic_Control_Generating(container, record, context, desc, generator)
{
    // The plain layout of the base constructor may have snapped the pitch.
    m_pitch = font_pitch();
    // Latin-1 is sufficient because the picture names in the table are plain ASCII.
    set_picture(QString::fromLatin1(picture));
    relayout();
}

// The folder and "images/" are joined without a separator, so the program folder must already end
// in one. decodeName turns the folder's bytes into a QString by the rules of the local file
// system.
void CZT_Logic_Control_Schema_Base::set_picture(const QString &name)
{
    m_picture_path = QFile::decodeName(logic_env().program_folder()) + QStringLiteral("images/") + name;
    QIcon icon(m_picture_path);
    // After the swap the local variable holds the former icon and releases it at the end of the
    // function.
    m_picture.swap(icon);
}

// Sizes the block in multiples of the pitch, so it keeps its proportions when the pitch changes.
// It reads the pin counts from the record, so it has to run again after pins are added or removed.
void CZT_Logic_Control_Schema_Base::relayout()
{
    const int p = m_pitch;
    const int n_in = m_record.m_list_io_input.size();
    const int n_out = m_record.m_list_io_output.size();
    // 22 pitches hold the picture of 20 with one above and one below. Pins need their count plus
    // 2, so they decide the height only from 21 pins on one side: ten valves give 23 inputs and a
    // height of 25 pitches.
    const int h = std::max({22 * p, (n_in + 2) * p, (n_out + 2) * p});
    // The width of 24 pitches is the picture of 20 with 2 left free on either side.
    set_block_geometry(m_record.m_x, m_record.m_y, 24 * p, h);
    // The qualified name calls exactly the version in CZT_Logic_Control, even where a class in
    // between overrides it.
    CZT_Logic_Control::layout_pins();
}

// Numbers the block among all types of the counted range and not only its own, matching the range
// the generators use. Two different schemas thus do not start their numbering separately.
int CZT_Logic_Control_Schema_Base::schema_instance_index() const
{
    QList<int> types;
    // The upper bound is included. The range also takes in ids that have no row yet, so a schema
    // added within it is counted without a change here.
    for (int t = k_first_counted; t <= k_last_counted; ++t)
        types << t;
    return instance_index_of_types(m_record, types);
}

// The order of drawing sets what lies on top: body, texts, picture, then pins. At a pitch of 10
// the block is 240 wide and at least 220 high, and the picture fills 200 by 200 from the point
// (20, 10).
void CZT_Logic_Control_Schema_Base::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_body(painter);
    paint_texts(painter, type_title());
    const int p = m_pitch;
    // QIcon may return a pixmap smaller than asked for, as it does not enlarge an image file.
    // Drawing into a fixed rectangle below stretches it to the full size. If the file cannot be
    // loaded the pixmap is null, and the block appears without a picture.
    const QPixmap picture = m_picture.pixmap(QSize(20 * p, 20 * p), QIcon::Normal, QIcon::Off);
    if (!picture.isNull())
        painter.drawPixmap(QRect(2 * p, p, 20 * p, 20 * p), picture);
    // Drawn last so that the picture cannot cover the pins.
    paint_pins(painter);
}

#undef N
#undef PINS
#undef NONE
#undef VAR
#undef S00
#undef S01
#undef S02
#undef S03
#undef S04
#undef S100
#undef S101
#undef S102

// The items of the translated choice lists, each translated on its own.
namespace {
// Exists only so that lupdate finds the words; nothing reads it at run time, hence maybe_unused.
// The texts and the context must match the choice row of Schema 04.
[[maybe_unused]] const char *const k_control_schema_base_choice_items[] = {
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Boiler"),
    QT_TRANSLATE_NOOP("CZT_Logic_Control_Schema_04", "Puffer"),
};
} // namespace

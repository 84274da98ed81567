// The weather station (910) on a serial interface: eleven weather outputs,
// fourteen more of date, time, sun and position with a GPS receiver. Its
// generator clears its middle group and writes all 25 addresses from sub
// group 0.
#include "logic/devices/zt_logic_devices_web_data.h"

#include <QCoreApplication>

namespace {

#define ELSNER "CZT_Logic_Control_Elsner"

// The generator leaves this input alone: its entries cover the outputs only.
constexpr ZT_Logic_Pin_Desc k_elsner_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Freigabe")}};
// The fixed outputs, then those of the GPS receiver.
constexpr ZT_Logic_Pin_Desc k_elsner_out[] = {
    {"AT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Außentemperatur Grad")}, {"HS", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Helligkeit Süd")},
    {"HW", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Helligkeit West")},      {"HO", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Helligkeit Ost")},
    {"DM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Dämmerung 1/0")},        {"TL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Tageslicht")},
    {"WM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Wind m/s")},             {"WK", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Wind km/h")},
    {"RE", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Regen 1/0")},            {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Kommunikationsfehler")},
    {"HM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Helligkeit Maximum")},   {"WT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Wochentag: 1-7")},
    {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Datum: Tag")},           {"DM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Datum: Monat")},
    {"DJ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Datum: Jahr")},          {"US", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Uhrzeit: Std")},
    {"UM", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Uhrzeit: Min")},         {"US", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Uhrzeit: Sec")},
    {"SZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Sommerzeit")},           {"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Azimut")},
    {"EL", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Elevation")},            {"LG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Längengrad")},
    {"BG", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Breitengrad")},          {"KD", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "KNX Datum")},
    {"KZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "KNX Zeit")}};
// Taken from the array, 25 at present. It sizes the EIS list and bounds both loops, so an output
// added above also needs its type at the same position below.
constexpr int k_elsner_outputs = zt_device_count(k_elsner_out);
// EIS types of sub groups 0 to 24.
constexpr int k_elsner_eis[k_elsner_outputs] = {17, 17, 17, 17, 1,  17, 17, 17, 17, 1,  17, 17, 17,
                                                17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 4,  3};

// The order is the stored index. The GPS choice at the end is read through k_gps_param and decides
// how many outputs the block has; its default "0" means without a receiver.
const ZT_Logic_Param_Desc k_elsner_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Schnittstelle"), "0"}, {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Schnittstelle Manuell"), ""},
                                               {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Zeitzone (1=AUT)"), "1"},
                                               {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Sommer/Winterzeit korrigieren"), "1"},
                                               {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Diagnoselevel"), "0"},
                                               {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Helligkeit"), "1"},
                                               {QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "GPS"), "0"}};
// The rows are not in parameter order: the brightness unit (5) is shown before the diagnosis level
// (4). The index in each row makes the link, so rows can be moved without touching stored values.
const ZT_Logic_Dialog_Row_Desc k_elsner_rows[] = {
    ZT_DEVICE_SERIAL_ROWS,
    zt_row_number(2, 0),
    zt_row_check(3),
    zt_row_choice(5, QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "kLux") "|" QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Lux"), true),
    zt_row_number(4, 0),
    zt_row_choice(6, QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Ohne GPS Empfänger") "|" QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Mit GPS Empfänger"), true),
    
        zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id, QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Adressen generieren"),
        QT_TRANSLATE_NOOP("CZT_Logic_Control_Elsner", "Start"))};
// Describes only the fixed outputs, although the array is longer; rebuild_outputs adds the rest
// when GPS is on.
const ZT_Logic_Block_Desc k_elsner_desc = {ZT_DEVICE_LIST(k_elsner_in),     k_elsner_out,
                                           CZT_Logic_Control_Elsner::k_fixed_outputs, ZT_DEVICE_LIST(k_elsner_params),
                                           ZT_DEVICE_LIST(k_elsner_rows),   nullptr};

// Reads the parameter as a decimal number. Text that isn't a number, an empty one included, counts
// as off, and any value other than 0 as on.
bool gps_on(CZT_Logic_Control *block)
{
    bool ok = false;
    const qlonglong gps = block->param_value(CZT_Logic_Control_Elsner::k_gps_param).toLongLong(&ok, 10);
    return ok && gps != 0;
}

// M/N/0 to M/N/24 whatever the start's sub group; the GPS outputs linked
// only while they exist.
bool elsner_tables(CZT_Logic_Control *block, const ZT_Addr &start, ZT_Logic_Gen_Tables *out)
{
    // Taken from the record and not from the GPS parameter, so links go only to pins that exist at
    // this moment: 11 without GPS, 25 with it.
    const int outputs = block->record().m_list_io_output.size();
    // Runs over all 25 outputs even without GPS, so the group addresses are the same in both
    // cases.
    for (int k = 0; k < k_elsner_outputs; ++k) {
        ZT_Logic_Gen_Entry e;
        e.addr = ZT_Addr(start.hg, start.mg, k);
        // The captions are only marked for translation in the array; the lookup happens here, so
        // the address is named in the language in use.
        e.comment = QCoreApplication::translate(ELSNER, k_elsner_out[k].caption).toUtf8();
        e.eis = k_elsner_eis[k];
        // With 11 outputs, k = 10 is the last entry to be linked; from 11 on, an entry keeps its
        // default direction and pin.
        if (k < outputs) {
            e.direction = 1;
            e.pin = k;
        }
        out->entries.append(e);
    }
    return true;
}

} // namespace

// No variables, because elsner_tables supplies the addresses. The description is still required by
// the maker.
ZT_Logic_Device_Part elsner_device_part()
{
    return {&k_elsner_desc, nullptr, 0};
}

// Completes the row that the table starts, leaving its kind, main group and checks as they are.
// The table function replaces the variable list, and the middle group gets its name here since the
// row has no main group name.
ZT_Logic_Gen_Desc elsner_generator(ZT_Logic_Gen_Desc g)
{
    g.tables = elsner_tables;
    g.middle_name = "Wetterstation";
    g.clear_middle = true;
    g.rebuild_after_apply = true;
    return g;
}

// The row is looked up and its description tested first, because the constructor takes a reference
// to the row and dereferences the description.
CZT_Logic_Control *make_elsner_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const ZT_Logic_Device_Row *row = device_logic_row(record.m_typ);
    if (!row || !row->part.desc)
        return nullptr;
    return new CZT_Logic_Control_Elsner(container, record, *row);
}

CZT_Logic_Control_Elsner::CZT_Logic_Control_Elsner(CZT_Logic_Control_Container *container,
                                                   const ZT_LOGIC_Control &record, const ZT_Logic_Device_Row &row)
    : CZT_Logic_Control_Device(container, record, row)
{
    // The base constructor knows only the fixed outputs, so a record stored with GPS on gets its
    // further pins here.
    rebuild_outputs();
}

// Brings the output pins in line with the GPS parameter. It can be called again at any time: with
// GPS off and no extra outputs, only the layout is redone.
void CZT_Logic_Control_Elsner::rebuild_outputs()
{
    if (gps_on(this)) {
        // Starts after the fixed outputs, which the description has already declared, so their
        // pins are not touched.
        for (int k = k_fixed_outputs; k < k_elsner_outputs; ++k)
            declare_pin(1, unsigned(k), QString::fromUtf8(k_elsner_out[k].label), translated(k_elsner_out[k].caption));
        pins_changed();
    } else if (m_record.m_list_io_output.size() > k_fixed_outputs) {
        // Cuts from the end, so outputs 0 to 10 keep their index and their links; the entries of
        // the GPS outputs are dropped from the record.
        m_record.m_list_io_output.resize(k_fixed_outputs);
        pins_changed();
    }
    relayout();
}

// Names CZT_Logic_Control directly, which passes over any version in the classes between.
void CZT_Logic_Control_Elsner::apply_changes()
{
    CZT_Logic_Control::apply_changes();
}

void CZT_Logic_Control_Elsner::show_properties()
{
    // A QPointer turns null when its object is destroyed. The block may be gone by the time the
    // call below returns, and the test keeps the last step from using a dead pointer.
    const QPointer<CZT_Logic_Control_Elsner> alive(this);
    CZT_Logic_Control_Device::show_properties();
    if (alive)
        zt_device_follow_pins(this);
}

#undef ELSNER

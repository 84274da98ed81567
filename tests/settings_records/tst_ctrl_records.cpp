// The logic block settings records: field tables, defaults, fixture texts
// rebuilt byte for byte, the fix-ups of each record and the default stores.
#include <QtTest>

#include "model/zt_addr.h"
#include "settings_records/ctrl_settings_blind_scene.h"
#include "settings_records/ctrl_settings_code_switch.h"
#include "settings_records/ctrl_settings_hausstatus.h"
#include "settings_records/ctrl_settings_heating.h"
#include "settings_records/ctrl_settings_rgbw.h"
#include "settings_records/ctrl_settings_room.h"
#include "settings_records/ctrl_settings_shading.h"
#include "settings_records/ctrl_settings_weather.h"

#include <functional>
#include <memory>

#include "support/test_registry.h"

namespace {

// The using-declarations lift last_text, parse and serialize into the public part, so a test can
// call them on the record without a friend declaration. A record type put in here must offer all
// three names, or the instantiation does not compile.
template <class R>
class Open : public R {
public:
    using R::last_text;
    using R::parse;
    using R::serialize;
};

// Common block with every timer kind 6 (the dimmer and the blind force it).
const char k_common[] = "1#2#0#1#2#2#2#2#0#0#1#1#"
                        "1#0#1#0#1#0#0#6#30#1#6#0#0#0.000000#"
                        "0#1#1#1#1#1#0#7#15#1#6#3#4#2.500000#"
                        "0#0#0#0#0#1#1#18#45#0#6#0#0#0.000000#"
                        "1#1#1#1#1#1#1#22#0#1#6#1#2#-1.250000#";

// Eleven fields that follow the 68 common ones, 79 in all. Reals carry six decimals because the
// round trip compares bytes: a plain "10" would come back as "10.000000" and fail.
const char k_hausstatus_own[] = "-15.000000#0.000000#10.000000#30.000000#50.000000#300.000000#5.000000#"
                                "6.000000#42.000000#20.000000#5.000000#";
// Twelve fields, index 68 to 79. The delay 120 sits at index 75, the last field that
// bwm_defaults_and_cut keeps.
const char k_bwm_own[] = "0#1#0#5#90#40#15#120#1#200#80#10#";
// Two safety flags, then the six wind and rain values that ws_default_store expects to find again
// in a second record.
const char k_ws_own[] = "0#1#1#40#30#300#1#120#";
// Four setpoints, three rows of four state setpoints, four timer setpoints and the switch: 4 + 12
// + 4 + 1 = 21 fields, index 68 to 88.
const char k_raumregler_own[] = "21.500000#20.000000#19.000000#17.000000#"
                                "23.000000#22.500000#21.000000#19.000000#"
                                "18.000000#18.000000#18.000000#16.000000#"
                                "16.000000#16.000000#16.000000#15.500000#"
                                "20.000000#21.000000#22.000000#17.000000#"
                                "1#";
// Four presets, twelve state values, four timer values and the switch, again 21 fields. Timer
// value 2 is therefore field 68 + 16 + 2 = 86, which holds 70.
const char k_dimmer_own[] = "80#60#30#5#"
                            "100#70#40#0#0#0#0#0#10#10#10#10#"
                            "50#60#70#0#"
                            "1#";
// Four heights, four slat values, then height and slat in turn for twelve state cells and four
// timers, then the switch: 4 + 4 + 24 + 8 + 1 = 41 fields. The pairs mostly differ within
// themselves, so swapping height and slat would show.
const char k_rollo_own[] = "90#80#70#60#"
                           "75#55#25#5#"
                           "100#0#80#20#60#40#40#60#"
                           "0#0#0#0#0#0#0#0#"
                           "10#10#20#20#30#30#40#40#"
                           "100#50#0#0#30#70#0#100#"
                           "1#";
// One scene is 52 fields: four timers of ten (seven weekday flags, hour, minute, active) and three
// rows of four state modes.
const char k_scene_0[] = "1#1#1#1#1#0#0#7#0#1#"
                         "0#0#0#0#0#1#1#9#30#1#"
                         "0#0#0#0#0#0#0#0#0#0#"
                         "1#0#1#0#1#0#1#20#15#0#"
                         "1#0#0#1#2#2#0#0#0#0#0#3#";
// Differs from scene 0 in the first timer and in the last mode row, so a wrong step from one scene
// to the next reads visibly wrong values.
const char k_scene_1[] = "0#0#0#0#0#0#1#23#59#1#"
                         "0#0#0#0#0#0#0#0#0#0#"
                         "0#0#0#0#0#0#0#0#0#0#"
                         "0#0#0#0#0#0#0#0#0#0#"
                         "0#0#0#0#0#0#0#0#4#4#4#4#";
// 18 values (index 68 to 85), 32 group flags (86 to 117) and the brightness flag (118). Groups 1,
// 4, 5 and 30 are 0 where the default is 1, which lets the cut test tell a read flag from a
// defaulted one.
const char k_shading_own[] = "10.000000#350.000000#5.000000#80.000000#0#40000.000000#15000.000000#600.000000#"
                             "1#23.500000#1.500000#2.000000#1#900.000000#90.000000#45.000000#10.000000#"
                             "80.000000#"
                             "1#0#1#1#0#0#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#0#1#"
                             "0#";
// Ten codes, one of them "0000": the round trip holds only if they stay text, since a number would
// lose the leading zeros.
const char k_code_own[] = "1234#5678#0000#9999#1111#2222#3333#4444#5555#6666#";
// 22 colours of five parts and the switch, 23 fields. The parts are bare integers although
// format_colour_text writes six decimals, so an unchanged round trip shows that the colour text is
// kept as it came.
const char k_rgbw_own[] = "90/0/0/0/0#0/90/0/0/0#0/0/90/0/0#90/90/0/0/0#90/90/90/90/10#0/0/0/0/0#"
                          "10/0/0/0/0#20/0/0/0/0#30/0/0/0/0#40/0/0/0/0#"
                          "0/10/0/0/0#0/20/0/0/0#0/30/0/0/0#0/40/0/0/0#"
                          "0/0/10/0/0#0/0/20/0/0#0/0/30/0/0#0/0/40/0/0#"
                          "1/2/3/4/5#6/7/8/9/10#11/12/13/14/15#16/17/18/19/20#"
                          "1#";
// Name, two flags, then one field per step with seven parts: red, green, blue, white, saturation,
// transition and change type. The number of steps is not written anywhere; it follows from the
// fields present.
const char k_sequ_own[] = "Abendrot#0#1#100/0/0/0/0/4/1#0/100/0/0/0/10/0#50/50/0/20/0/2/2#";
// 24 fields. Many of the fillers carry their own index (t3, t9, 14.000000, t19), so a shifted
// table shows at once which field was taken.
const char k_weather_current[] = "2024-03-01T12:00:00#Berlin#DE#t3#t4#1.500000#2.500000#7.250000#1013.000000#"
                                 "t9#10.000000#t11#3.600000#t13#14.000000#t15#t16#leichter Regen#18.000000#"
                                 "t19#990.000000#21.000000#t22#10d#";

// Puts a '#' behind each field, the last one included, which is the form the records write. An
// empty list gives an empty text.
QByteArray join_fields(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (const QByteArray &f : fields)
        out += f + '#';
    return out;
}

// First n fields of a text.
QByteArray cut(const QByteArray &text, int n)
{
    // mid() stops at the end of the list, so an n beyond the field count returns the whole text.
    // Joining again leaves the cut text with its closing '#'.
    return join_fields(ctrl_split_fields(text).mid(0, n));
}

// 4 levels of 32 slots with 3 fields each, plus the level selection: 385 fields, which with the 68
// common ones makes 453. Level 2, slot 7 becomes "1#207.500000#2/7/8#"; the member flag is 0 for
// slot numbers divisible by 3.
QByteArray hmlo_own()
{
    QByteArray out;
    for (int level = 0; level < 4; ++level)
        for (int n = 0; n < 32; ++n)
            out += QByteArray::number(n % 3 ? 1 : 0) + '#' + QByteArray::number(level * 100 + n) + ".500000#" +
                   QByteArray::number(level) + '/' + QByteArray::number(n) + '/' + QByteArray::number(n + 1) +
                   '#';
    // The closing field is the level selection, 2 here so that it differs from the default 0.
    return out + "2#";
}

// 28 switching times of ten fields and the operating mode, 281 fields without a common block. The
// times run through four programs of seven, so time t lands in m_program[t / 7][t % 7].
QByteArray heizkreis_text()
{
    QByteArray out;
    for (int t = 0; t < 28; ++t) {
        for (int d = 0; d < 7; ++d)
            out += QByteArray::number((t + d) % 2) + '#';
        // The remainders keep hour and minute within a clock's range; t = 27 gives 3:15. Hours
        // repeat from t = 24 on, so only the value t * 10 tells the times apart on its own.
        out += QByteArray::number(t % 24) + '#' + QByteArray::number(t * 5 % 60) + '#' +
               QByteArray::number(t * 10) + '#';
    }
    return out + "1#";
}

// 17 fields. The number k stands in several of them, with 0.5 added in field 7, so the day
// summaries can be worked out from the entry numbers. The text fields t6, t11, t13, t14 and t16
// carry their index.
QByteArray forecast_entry(const QByteArray &time, const QByteArray &icon, int k)
{
    const QByteArray n = QByteArray::number(k);
    return time + "#t1_" + n + "#Wolken#" + n + ".000000#" + icon + '#' + n + ".000000#t6#" + n +
           ".500000#" + n + ".000000#" + n + ".000000#10.000000#t11#" + n + ".000000#t13#t14#" + n +
           ".000000#t16#";
}

// 40 entries, eight a day (every three hours) over five dates.
QByteArray forecast_text()
{
    QByteArray out;
    for (int e = 0; e < 40; ++e) {
        // Entry 13, for example, gives day 1 + 13 / 8 = 2 and hour 3 * (13 % 8) = 15, so
        // "2021-05-02T15:00:00". The fixed "0" before the day holds because the days end at 5,
        // while the hour needs its own padding.
        const int day = 1 + e / 8;
        const int hour = 3 * (e % 8);
        const QByteArray time = "2021-05-0" + QByteArray::number(day) + 'T' + (hour < 10 ? "0" : "") +
                                QByteArray::number(hour) + ":00:00";
        // The entry number serves both as k and in the icon name, so an icon such as "i13" names
        // the entry it was taken from.
        out += forecast_entry(time, "i" + QByteArray::number(e), e);
    }
    return out;
}

// A record behind one interface, for the data-driven tests.
struct Probe {
    // Probes are owned through unique_ptr<Probe>, so deleting one through the base has to reach
    // the record inside Probe_Of.
    virtual ~Probe() = default;
    virtual void parse(const QByteArray &text) = 0;
    virtual QByteArray serialize() = 0;
    // Returns false with the reason in why. The pointer must not be null, since chain_ok writes
    // through it.
    virtual bool tables_ok(QByteArray *why) = 0;
};

// Holds the opened record and hands the interface calls on to it. check has to be set before
// tables_ok is called, because calling an empty std::function throws; probe() sees to that.
template <class R>
struct Probe_Of : Probe {
    Open<R> rec;
    std::function<bool(Open<R> &, QByteArray *)> check;
    void parse(const QByteArray &text) override { rec.parse(text); }
    QByteArray serialize() override { return rec.serialize(); }
    bool tables_ok(QByteArray *why) override { return check(rec, why); }
};

// Callers have to name R themselves, as in probe<HS>(...): a lambda is not a std::function, so R
// cannot be deduced from it. With R given, the lambda converts.
template <class R>
std::unique_ptr<Probe> probe(std::function<bool(Open<R> &, QByteArray *)> check)
{
    auto p = std::make_unique<Probe_Of<R>>();
    p->check = std::move(check);
    return p;
}

// Checks the 68 fields shared by the house state records: twelve modes in three rows of four, then
// four timers of 14 fields. Timer t starts at 12 + 14 t, which is why its kind is found at 22 + 14
// t in the tests below.
bool common_ok(CTRL_Settings_Base &r, QByteArray *why)
{
    if (!ctrl_layout_check(r, CTRL_Settings_Hausstatus_Base::mode_layout(), 0, why))
        return false;
    for (int t = 0; t < 4; ++t)
        if (!ctrl_layout_check(r, CTRL_Settings_Hausstatus_Base::timer_layout(), t, why))
            return false;
    return true;
}

// Tables placed one after the other must cover [first, end) without gaps.
bool chain_ok(CTRL_Settings_Base &r, std::initializer_list<CTRL_Layout> layouts, int first, int end,
              QByteArray *why)
{
    // next is the index at which the coming table has to start; it grows by the field count of
    // each table that passed.
    int next = first;
    for (const CTRL_Layout &l : layouts) {
        if (!ctrl_layout_check(r, l, 0, why))
            return false;
        // Catches a gap and an overlap alike, since any start other than next fails. The text
        // names both numbers for the failure message.
        if (l.first_index() != next) {
            *why = "table starts at " + QByteArray::number(l.first_index()) + ", expected " +
                   QByteArray::number(next);
            return false;
        }
        next += l.field_count();
    }
    // end is one past the last field. Without this check a table that lost its last row would
    // still pass, as no later table would start at the wrong place.
    if (next != end) {
        *why = "tables end at " + QByteArray::number(next) + ", expected " + QByteArray::number(end);
        return false;
    }
    return true;
}

// Turns the record name from the test tables into a probe with the table check that fits it. An
// unknown name gives a null pointer, which the tests catch with QVERIFY before using it.
std::unique_ptr<Probe> make_probe(const QByteArray &name)
{
    using HS = CTRL_Settings_Hausstatus;
    using HMLO = CTRL_Settings_Hausstatus_HMLO;
    using BWM = CTRL_Settings_Hausstatus_BWM;
    using WS = CTRL_Settings_Hausstatus_WS_Sicherheit;
    using RR = CTRL_Settings_Hausstatus_Raumregler;
    using DIM = CTRL_Settings_Hausstatus_Dimmer;
    using ROL = CTRL_Settings_Hausstatus_Rollo;
    using SG = CTRL_Settings_Hausstatus_Scene_Gruppe;
    using SE = CTRL_Settings_Hausstatus_Scene_Einzel;
    using AW = CTRL_Settings_Hausstatus_AW_Sim;
    using SH = CTRL_Settings_Hausstatus_Beschattung;
    using CS = CTRL_Settings_Hausstatus_Codeschalter;
    using RGBW = CTRL_Settings_Hausstatus_RGBW;
    using SEQ = CTRL_Settings_Hausstatus_RGBW_SEQU;
    using HK = CTRL_Settings_Heizkreis;
    using OWC = CTRL_Settings_Open_Weather_Current;
    using OWF = CTRL_Settings_Open_Weather_Forecast;

    if (name == "Hausstatus")
        return probe<HS>([](Open<HS> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {HS::own_layout()}, 68, 79, w);
        });
    if (name == "HMLO")
        return probe<HMLO>([](Open<HMLO> &r, QByteArray *w) {
            if (!common_ok(r, w))
                return false;
            // The slot table depends on the level, so each of the 128 slots is checked by its own
            // call. At three fields a slot they fill 68 + 384 = 452 fields, which is where the
            // tail has to start.
            for (int level = 0; level < 4; ++level)
                for (int n = 0; n < 32; ++n)
                    if (!ctrl_layout_check(r, HMLO::slot_layout(level), n, w) ||
                        HMLO::slot_layout(level).field_count() != 3)
                        return false;
            return chain_ok(r, {HMLO::tail_layout()}, 452, 453, w);
        });
    if (name == "BWM")
        return probe<BWM>([](Open<BWM> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {BWM::own_layout()}, 68, 80, w);
        });
    // The fields are split over two tables, because the second one alone serves as the set of
    // stored defaults. Together they still have to fill 68 to 75.
    if (name == "WS_Sicherheit")
        return probe<WS>([](Open<WS> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {WS::own_layout(), WS::default_layout()}, 68, 76, w);
        });
    if (name == "Raumregler")
        return probe<RR>([](Open<RR> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {RR::own_layout()}, 68, 89, w);
        });
    if (name == "Dimmer")
        return probe<DIM>([](Open<DIM> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {DIM::own_layout()}, 68, 89, w);
        });
    if (name == "Rollo")
        return probe<ROL>([](Open<ROL> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {ROL::own_layout()}, 68, 109, w);
        });
    // The name carries the scene count, as in "Scene_Gruppe 3". A prefix test is needed here,
    // where the other names are compared whole.
    if (name.startsWith("Scene_Gruppe")) {
        auto p = probe<SG>([](Open<SG> &r, QByteArray *w) {
            if (!common_ok(r, w))
                return false;
            for (int s = 0; s < SG::MAX_SCENES; ++s)
                if (!ctrl_layout_check(r, SG::scene_layout(), s, w) || SG::scene_layout().field_count() != 52)
                    return false;
            // The tail is checked from 0 to 1 and not from 68, since its place in the text moves
            // with the scene count and its table index is only relative.
            return chain_ok(r, {SG::tail_layout()}, 0, 1, w);
        });
        // The cast holds because p was just made by probe<SG>. mid(13) skips the twelve letters of
        // the name and the blank. The count must be set before parse, as the text does not contain
        // it.
        static_cast<Probe_Of<SG> *>(p.get())->rec.m_scene_count = name.mid(13).toInt();
        return p;
    }
    if (name == "Scene_Einzel")
        return probe<SE>([](Open<SE> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {SE::own_layout()}, 68, 69, w);
        });
    // Has no fields beyond the common block, so there is no table of its own to chain.
    if (name == "AW_Sim")
        return probe<AW>([](Open<AW> &r, QByteArray *w) { return common_ok(r, w); });
    // The value table and the group table have to meet without a gap and end at 119; the first of
    // them covers the values that the default store keeps.
    if (name == "Beschattung")
        return probe<SH>([](Open<SH> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {SH::default_layout(), SH::group_layout()}, 68, 119, w);
        });
    if (name == "Codeschalter")
        return probe<CS>([](Open<CS> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {CS::own_layout()}, 68, 78, w);
        });
    if (name == "RGBW")
        return probe<RGBW>([](Open<RGBW> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {RGBW::own_layout()}, 68, 91, w);
        });
    // Only the name and the two flags, 68 to 70, are in a table. The steps behind them vary in
    // number and are tested in the sequence tests.
    if (name == "RGBW_SEQU")
        return probe<SEQ>([](Open<SEQ> &r, QByteArray *w) {
            return common_ok(r, w) && chain_ok(r, {SEQ::own_layout()}, 68, 71, w);
        });
    // No common block here: the 28 times start at field 0 and the tail follows at 28 * 10 = 280.
    if (name == "Heizkreis")
        return probe<HK>([](Open<HK> &r, QByteArray *w) {
            for (int t = 0; t < 28; ++t)
                if (!ctrl_layout_check(r, HK::time_layout(), t, w) || HK::time_layout().field_count() != 10)
                    return false;
            return chain_ok(r, {HK::tail_layout()}, 280, 281, w);
        });
    if (name == "Open_Weather_Current")
        return probe<OWC>([](Open<OWC> &r, QByteArray *w) { return chain_ok(r, {OWC::own_layout()}, 0, 24, w); });
    if (name == "Open_Weather_Forecast")
        return probe<OWF>([](Open<OWF> &r, QByteArray *w) {
            // Has to come before the checks: the entries live in a list, and the table of entry e
            // can only be checked against an entry that exists.
            r.parse(QByteArray()); // 40 entries to point at
            for (int e = 0; e < 40; ++e)
                if (!ctrl_layout_check(r, OWF::entry_layout(), e, w) || OWF::entry_layout().field_count() != 17)
                    return false;
            return true;
        });
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. That matters here, since the
// default stores live as long as the process: stores_empty_at_start has to stay first, ahead of
// the three store tests that fill them.
class TstCtrlRecords : public QObject {
    Q_OBJECT
private slots:
    // before anything is stored in the process-wide default stores
    void stores_empty_at_start();

    void field_count_data();
    void field_count();
    void round_trip_data();
    void round_trip();
    void tables_consistent_data();
    void tables_consistent();

    void hausstatus_defaults_and_fixture();
    void hmlo_empty_presets_data();
    void hmlo_empty_presets();
    void hmlo_fixture_values();
    void hmlo_output_count();
    void hmlo_set_output();

    void bwm_defaults_and_cut();
    void ws_empty_presets_and_fixture();
    void ws_default_store();
    void raumregler_defaults_and_fixture();
    void dimmer_presets_and_kind();
    void rollo_defaults_and_kind();

    void scene_group_count_clamped();
    void scene_group_count_zero();
    void scene_group_fixture();

    void shading_defaults();
    void shading_cut_after_group_3();
    void shading_default_store();

    void code_switch_pins();

    void rgbw_presets();
    void rgbw_colour_parts_data();
    void rgbw_colour_parts();
    void rgbw_set_colour();

    void sequence_steps_data();
    void sequence_steps();
    void sequence_step_format();
    void sequence_list_ends();
    void sequence_default_store();

    void heizkreis_defaults_and_cut();

    void weather_current();
    void datetime_parts_data();
    void datetime_parts();
    void forecast_empty();
    void forecast_five_dates();
    void forecast_icon_choice();
};

// Loading from an empty store must return false and leave the record as it was. The members are
// first set to values that are not their defaults, so a silent reset would show as well.
void TstCtrlRecords::stores_empty_at_start()
{
    QVERIFY(!CTRL_Settings_Hausstatus_WS_Sicherheit::has_default());
    QVERIFY(!CTRL_Settings_Hausstatus_Beschattung::has_default());
    QVERIFY(!CTRL_Settings_Hausstatus_RGBW_SEQU::has_default());

    CTRL_Settings_Hausstatus_WS_Sicherheit ws;
    ws.m_wind_delay = 17;
    QVERIFY(!ws.load_default());
    QCOMPARE(ws.m_wind_delay, 17);

    CTRL_Settings_Hausstatus_Beschattung sh;
    sh.m_azimuth_to = 99;
    QVERIFY(!sh.load_default());
    QCOMPARE(sh.m_azimuth_to, 99.0);

    // One step is appended because a fresh sequence has none: a load that cleared the list despite
    // failing would give size 0.
    CTRL_Settings_Hausstatus_RGBW_SEQU sq;
    sq.m_step.append(CTRL_Rgbw_Sequ_Step());
    QVERIFY(!sq.load_default());
    QCOMPARE(sq.m_step.size(), 1);
}

// The expected counts follow from 68 common fields plus the record's own, such as 68 + 128 * 3 + 1
// = 453 for HMLO. tables_consistent_data uses the same rows.
void TstCtrlRecords::field_count_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("fields");
    QTest::newRow("Hausstatus") << QByteArray("Hausstatus") << 79;
    QTest::newRow("HMLO") << QByteArray("HMLO") << 453;
    QTest::newRow("BWM") << QByteArray("BWM") << 80;
    QTest::newRow("WS_Sicherheit") << QByteArray("WS_Sicherheit") << 76;
    QTest::newRow("Raumregler") << QByteArray("Raumregler") << 89;
    QTest::newRow("Dimmer") << QByteArray("Dimmer") << 89;
    QTest::newRow("Rollo") << QByteArray("Rollo") << 109;
    // With no scenes only the common block and the switch are left, 68 + 1.
    QTest::newRow("Scene_Gruppe 0") << QByteArray("Scene_Gruppe 0") << 69;
    QTest::newRow("Scene_Gruppe 3") << QByteArray("Scene_Gruppe 3") << 68 + 3 * 52 + 1;
    QTest::newRow("Scene_Einzel") << QByteArray("Scene_Einzel") << 69;
    QTest::newRow("AW_Sim") << QByteArray("AW_Sim") << 68;
    QTest::newRow("Beschattung") << QByteArray("Beschattung") << 119;
    QTest::newRow("Codeschalter") << QByteArray("Codeschalter") << 78;
    QTest::newRow("RGBW") << QByteArray("RGBW") << 91;
    // An empty text gives no steps, so only the three fixed fields are added to the 68.
    QTest::newRow("RGBW_SEQU") << QByteArray("RGBW_SEQU") << 71;
    QTest::newRow("Heizkreis") << QByteArray("Heizkreis") << 281;
    QTest::newRow("Open_Weather_Current") << QByteArray("Open_Weather_Current") << 24;
    QTest::newRow("Open_Weather_Forecast") << QByteArray("Open_Weather_Forecast") << 40 * 17;
}

// An empty text makes a record write its defaults in full. As each field ends in '#', counting
// that sign counts the fields.
void TstCtrlRecords::field_count()
{
    QFETCH(QByteArray, record);
    QFETCH(int, fields);
    auto p = make_probe(record);
    QVERIFY(p);
    p->parse(QByteArray());
    const QByteArray text = p->serialize();
    QCOMPARE(text.count('#'), fields);
    QVERIFY(text.endsWith('#'));
    // the defaults read back unchanged
    auto q = make_probe(record);
    // A second probe reads the text, so the comparison cannot be met by values still held in the
    // first one.
    q->parse(text);
    QCOMPARE(q->serialize(), text);
}

// Full fixture texts whose values mostly differ from the defaults, so a field that is skipped in
// reading or writing changes the result.
void TstCtrlRecords::round_trip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("text");
    // The copy into a QByteArray is needed for the sums below: two plain char pointers cannot be
    // added.
    const QByteArray c = k_common;
    QTest::newRow("Hausstatus") << QByteArray("Hausstatus") << c + k_hausstatus_own;
    QTest::newRow("HMLO") << QByteArray("HMLO") << c + hmlo_own();
    QTest::newRow("BWM") << QByteArray("BWM") << c + k_bwm_own;
    QTest::newRow("WS_Sicherheit") << QByteArray("WS_Sicherheit") << c + k_ws_own;
    QTest::newRow("Raumregler") << QByteArray("Raumregler") << c + k_raumregler_own;
    QTest::newRow("Dimmer") << QByteArray("Dimmer") << c + k_dimmer_own;
    QTest::newRow("Rollo") << QByteArray("Rollo") << c + k_rollo_own;
    // The 2 in the name has to match the two scenes in the text. With another count the closing
    // "1#" would be looked for at the wrong index.
    QTest::newRow("Scene_Gruppe 2") << QByteArray("Scene_Gruppe 2") << c + k_scene_0 + k_scene_1 + "1#";
    QTest::newRow("Scene_Einzel") << QByteArray("Scene_Einzel") << c + "1#";
    QTest::newRow("AW_Sim") << QByteArray("AW_Sim") << c;
    QTest::newRow("Beschattung") << QByteArray("Beschattung") << c + k_shading_own;
    QTest::newRow("Codeschalter") << QByteArray("Codeschalter") << c + k_code_own;
    QTest::newRow("RGBW") << QByteArray("RGBW") << c + k_rgbw_own;
    QTest::newRow("RGBW_SEQU") << QByteArray("RGBW_SEQU") << c + k_sequ_own;
    QTest::newRow("Heizkreis") << QByteArray("Heizkreis") << heizkreis_text();
    QTest::newRow("Open_Weather_Current") << QByteArray("Open_Weather_Current") << QByteArray(k_weather_current);
    QTest::newRow("Open_Weather_Forecast") << QByteArray("Open_Weather_Forecast") << forecast_text();
}

// The written text must equal the input byte for byte, which covers field order, number format and
// the closing '#' in one comparison.
void TstCtrlRecords::round_trip()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, text);
    auto p = make_probe(record);
    QVERIFY(p);
    p->parse(text);
    // a fresh build of the parsed fields, not the cache
    p->parse(QByteArray());
    // The empty text in between puts the defaults back, so what is written below has to come from
    // this last parse.
    p->parse(text);
    QCOMPARE(p->serialize(), text);
}

void TstCtrlRecords::tables_consistent_data()
{
    // Takes over the rows with their field counts; the test fetches only the record name.
    field_count_data();
}

void TstCtrlRecords::tables_consistent()
{
    QFETCH(QByteArray, record);
    auto p = make_probe(record);
    QVERIFY(p);
    QByteArray why;
    // QVERIFY2 prints why on failure, so the message names the first table that did not fit.
    QVERIFY2(p->tables_ok(&why), why.constData());
}

// ---- house state and level switch ------------------------------------------------

void TstCtrlRecords::hausstatus_defaults_and_fixture()
{
    Open<CTRL_Settings_Hausstatus> r;
    // A value left from before must not survive an empty text; without the 7 a parse that did
    // nothing would pass the zero checks.
    r.m_brightness_day = 7;
    r.parse(QByteArray());
    for (double v : {r.m_sun_offset_morning, r.m_sun_offset_day, r.m_sun_offset_evening, r.m_sun_offset_night,
                     r.m_brightness_twilight, r.m_brightness_day, r.m_brightness_night, r.m_sunrise_hour,
                     r.m_sunrise_minute, r.m_sunset_hour, r.m_sunset_minute})
        QCOMPARE(v, 0.0);
    for (auto &row : r.m_mode)
        for (int m : row)
            QCOMPARE(m, 0);

    r.parse(QByteArray(k_common) + k_hausstatus_own);
    QCOMPARE(r.m_sun_offset_morning, -15.0);
    QCOMPARE(r.m_brightness_day, 300.0);
    QCOMPARE(r.m_sunrise_hour, 6.0);
    QCOMPARE(r.m_sunset_minute, 5.0);
    QCOMPARE(r.m_timer[2].m_hour, 18); // evening starts 18:45
    QCOMPARE(r.m_timer[2].m_minute, 45);
}

// The presets apply as long as no field has content, however many delimiters there are. A single
// filled field, even behind empty ones, makes the text count as real data.
void TstCtrlRecords::hmlo_empty_presets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("presets");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("only a delimiter") << QByteArray("#") << true;
    QTest::newRow("two delimiters") << QByteArray("##") << true;
    QTest::newRow("many delimiters") << QByteArray("#####") << true;
    QTest::newRow("one field") << QByteArray("1#") << false;
    QTest::newRow("field after delimiters") << QByteArray("##1#") << false;
}

void TstCtrlRecords::hmlo_empty_presets()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, presets);
    Open<CTRL_Settings_Hausstatus_HMLO> r;
    // Two outputs are altered first, at places other than slot 0, to show that parse puts back the
    // whole array and not just its start.
    r.m_output[2][5].m_member = 0;
    r.m_output[1][31].m_address = ZT_Addr(3, 3, 3);
    r.parse(text);
    // With presets each mode equals its column number. Otherwise the modes are 0 except for the
    // one field sent: "1#" fills cell (0,0) and "##1#" fills cell (0,2), as the third field has
    // index 2.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            QCOMPARE(r.m_mode[row][col], presets ? col : (row == 0 && col == 0 && text == "1#" ? 1 : 0) +
                                                             (row == 0 && col == 2 && text == "##1#" ? 1 : 0));
    // The outputs are at their defaults in each data row, presets or not, because none of the
    // texts reaches field 68.
    for (int level = 0; level < 4; ++level)
        for (int n = 0; n < 32; ++n) {
            QCOMPARE(r.m_output[level][n].m_member, 1);
            QCOMPARE(r.m_output[level][n].m_level, CTRL_Settings_Hausstatus_HMLO::level_default(level));
            QCOMPARE(r.m_output[level][n].m_address, ZT_Addr());
        }
    QCOMPARE(r.m_output[0][0].m_level, 100.0);
    QCOMPARE(r.m_output[1][0].m_level, 50.0);
    QCOMPARE(r.m_output[2][0].m_level, 10.0);
    QCOMPARE(r.m_output[3][0].m_level, 0.0);
    QCOMPARE(r.m_level_select, 0);
}

void TstCtrlRecords::hmlo_fixture_values()
{
    Open<CTRL_Settings_Hausstatus_HMLO> r;
    // The count is set by hand beforehand, since parse should neither set nor reset it.
    r.m_output_count = 5;
    r.parse(QByteArray(k_common) + hmlo_own());
    QCOMPARE(r.m_output_count, 5); // not in the text
    QCOMPARE(r.m_output[0][0].m_member, 0);
    QCOMPARE(r.m_output[0][1].m_member, 1);
    // 2 * 100 + 7 and the ".500000" from hmlo_own; a mix-up of level and slot would give another
    // number.
    QCOMPARE(r.m_output[2][7].m_level, 207.5);
    QCOMPARE(r.m_output[3][31].m_address, ZT_Addr(3, 31, 32));
    QCOMPARE(r.m_output[1][4].m_address, ZT_Addr(1, 4, 5));
    QCOMPARE(r.m_level_select, 2);

    // an address that does not parse reads as 0/0/0
    QList<QByteArray> f = ctrl_split_fields(QByteArray(k_common) + hmlo_own());
    // The address is the third field of a slot, so slot n has it at 68 + 3 n + 2: index 70 for
    // slot 0 and 73 for slot 1. Slot 2 is left alone and shows that the bad text does not disturb
    // its neighbours.
    f[68 + 2] = "kein";
    f[68 + 5] = "0/0/0";
    r.parse(join_fields(f));
    QCOMPARE(r.m_output[0][0].m_address, ZT_Addr());
    QCOMPARE(r.m_output[0][1].m_address, ZT_Addr());
    QCOMPARE(r.m_output[0][2].m_address, ZT_Addr(0, 2, 3));
}

void TstCtrlRecords::hmlo_output_count()
{
    Open<CTRL_Settings_Hausstatus_HMLO> r;
    // Sets the member flag in all four levels, not just the selected one: slots below the count
    // become 1, the rest 0.
    r.set_output_count(4);
    QCOMPARE(r.m_output_count, 4);
    for (int level = 0; level < 4; ++level)
        for (int n = 0; n < 32; ++n)
            QCOMPARE(r.m_output[level][n].m_member, n < 4 ? 1 : 0);
    const QByteArray text = r.serialize();
    // All 32 slots are written whatever the count is, so the length of the text does not change
    // with it.
    QCOMPARE(text.count('#'), 453);
    const QList<QByteArray> f = ctrl_split_fields(text);
    QCOMPARE(f.at(68 + 3 * 4), QByteArray("0"));   // level 0, slot 4: member 0
    QCOMPARE(f.at(68 + 3 * 3), QByteArray("1"));   // slot 3 still a member
    // One level takes 32 * 3 = 96 fields, so this is level 1, slot 0, second field: its default
    // level 50.
    QCOMPARE(f.at(68 + 96 + 1), QByteArray("50.000000"));

    Open<CTRL_Settings_Hausstatus_HMLO> big;
    // A count above 32 is kept as given, while the member flags stop at the 32 slots there are.
    big.set_output_count(40);
    QCOMPARE(big.m_output_count, 40);
    for (int level = 0; level < 4; ++level)
        for (int n = 0; n < 32; ++n)
            QCOMPARE(big.m_output[level][n].m_member, 1);
}

void TstCtrlRecords::hmlo_set_output()
{
    Open<CTRL_Settings_Hausstatus_HMLO> r;
    const ZT_Addr_Db entry(4, 1, 9, "Licht Flur", 1);
    // Using slot 6 raises the count to 7, as the count is one more than the highest slot set.
    QVERIFY(r.set_output(2, 6, entry));
    QCOMPARE(r.m_output_count, 7);
    QCOMPARE(r.m_output[2][6].m_address, ZT_Addr(4, 1, 9));
    QCOMPARE(r.m_output[2][6].m_addr_db.m_str_comment, QByteArray("Licht Flur"));
    QVERIFY(r.set_output(0, 2, entry));
    QCOMPARE(r.m_output_count, 7); // only raised
    // Levels run from 0 to 3 and slots from 0 to 31. Anything outside is refused with false.
    QVERIFY(!r.set_output(4, 0, entry));
    QVERIFY(!r.set_output(0, 32, entry));
    QVERIFY(!r.set_output(-1, 0, entry));

    // Sets level and address in one call and also brings the address of the database entry into
    // line, so the two cannot disagree afterwards.
    QVERIFY(r.set_output_value(1, 3, ZT_Addr(5, 6, 7), 33.5));
    QCOMPARE(r.m_output[1][3].m_level, 33.5);
    QCOMPARE(r.m_output[1][3].m_address, ZT_Addr(5, 6, 7));
    QCOMPARE(r.m_output[1][3].m_addr_db.address(), ZT_Addr(5, 6, 7));
    QVERIFY(!r.set_output_value(1, 40, ZT_Addr(), 0));

    const QList<QByteArray> f = ctrl_split_fields(r.serialize());
    // Level 2, slot 6, address: 68 + 192 + 18 + 2 = 280. The line after it reads level 1, slot 3,
    // level value at 68 + 96 + 9 + 1 = 174.
    QCOMPARE(f.at(68 + 96 * 2 + 3 * 6 + 2), QByteArray("4/1/9"));
    QCOMPARE(f.at(68 + 96 + 3 * 3 + 1), QByteArray("33.500000"));
}

// ---- motion detector, weather safety, room controller, dimmer -------------------------

void TstCtrlRecords::bwm_defaults_and_cut()
{
    // A record that has just been built already holds its defaults; no parse of an empty text is
    // needed first.
    Open<CTRL_Settings_Hausstatus_BWM> r;
    QCOMPARE(r.m_bwm_spare, 0);
    QCOMPARE(r.m_twilight_enabled, 1);
    QCOMPARE(r.m_night_enabled, 1);
    QCOMPARE(r.m_level_no_motion, 0);
    QCOMPARE(r.m_level_day, 100);
    QCOMPARE(r.m_level_twilight, 50);
    QCOMPARE(r.m_level_night, 20);
    QCOMPARE(r.m_off_delay, 60);
    QCOMPARE(r.m_brightness_dependent, 1);
    QCOMPARE(r.m_bright_above, 150);
    QCOMPARE(r.m_dark_below, 100);
    QCOMPARE(r.m_brightness_delay, 5);
    for (auto &row : r.m_mode)
        for (int m : row)
            QCOMPARE(m, 0);

    // 75 fields: cut after m_off_delay
    r.parse(cut(QByteArray(k_common) + k_bwm_own, 76));
    // The cut keeps index 0 to 75, and the delay is field 75. The fixture's next values 1, 200, 80
    // and 10 are gone, so the four members after it show their defaults 1, 150, 100 and 5.
    QCOMPARE(r.m_off_delay, 120);
    QCOMPARE(r.m_level_night, 15);
    QCOMPARE(r.m_brightness_dependent, 1);
    QCOMPARE(r.m_bright_above, 150);
    QCOMPARE(r.m_dark_below, 100);
    QCOMPARE(r.m_brightness_delay, 5);
    QCOMPARE(r.m_mode[0][1], 2); // no presets for a text
}

void TstCtrlRecords::ws_empty_presets_and_fixture()
{
    Open<CTRL_Settings_Hausstatus_WS_Sicherheit> r;
    // The first mode row is preset to 0 and the other two to 2, in contrast to the records whose
    // modes all start at 0.
    for (int col = 0; col < 4; ++col) {
        QCOMPARE(r.m_mode[0][col], 0);
        QCOMPARE(r.m_mode[1][col], 2);
        QCOMPARE(r.m_mode[2][col], 2);
    }
    for (const auto &t : r.m_timer)
        QCOMPARE(t.m_active, 0);
    QCOMPARE(r.m_safety_auto, 1);
    QCOMPARE(r.m_safety_manual, 1);
    QCOMPARE(r.m_wind_enabled, 1);
    QCOMPARE(r.m_wind_on_above, 30);
    QCOMPARE(r.m_wind_off_below, 25);
    QCOMPARE(r.m_wind_delay, 600);
    QCOMPARE(r.m_rain_enabled, 0);
    QCOMPARE(r.m_rain_delay, 600);

    r.parse(QByteArray(k_common) + k_ws_own);
    QCOMPARE(r.m_mode[1][0], 2);
    // The cell that tells the two sources apart: the preset is 2, the text has 1. Cell (1,0) is 2
    // in both.
    QCOMPARE(r.m_mode[2][2], 1); // as sent
    QCOMPARE(r.m_timer[0].m_active, 1);
    QCOMPARE(r.m_safety_auto, 0);
    QCOMPARE(r.m_wind_on_above, 40);
    QCOMPARE(r.m_rain_delay, 120);
}

void TstCtrlRecords::ws_default_store()
{
    Open<CTRL_Settings_Hausstatus_WS_Sicherheit> a;
    a.parse(QByteArray(k_common) + k_ws_own);
    // The store belongs to the class and not to the record, so what is saved here is seen by b
    // below and stays until the process ends.
    a.save_as_default();
    QVERIFY(CTRL_Settings_Hausstatus_WS_Sicherheit::has_default());

    Open<CTRL_Settings_Hausstatus_WS_Sicherheit> b;
    QVERIFY(b.load_default());
    QCOMPARE(b.m_wind_enabled, 1);
    QCOMPARE(b.m_wind_on_above, 40);
    QCOMPARE(b.m_wind_off_below, 30);
    QCOMPARE(b.m_wind_delay, 300);
    QCOMPARE(b.m_rain_enabled, 1);
    QCOMPARE(b.m_rain_delay, 120);
    // outside the stored six
    QCOMPARE(b.m_safety_auto, 1);
    // b was built with its presets and keeps them for what the store does not cover. Record a had
    // read 0 for m_safety_auto, so the 1 in b shows that the flag was not carried over.
    QCOMPARE(b.m_mode[1][0], 2);
}

void TstCtrlRecords::raumregler_defaults_and_fixture()
{
    // Only the four plain setpoints have graded defaults; the state and timer setpoints all start
    // at 22.
    Open<CTRL_Settings_Hausstatus_Raumregler> r;
    QCOMPARE(r.m_setpoint[0], 22.0);
    QCOMPARE(r.m_setpoint[1], 21.0);
    QCOMPARE(r.m_setpoint[2], 20.0);
    QCOMPARE(r.m_setpoint[3], 18.0);
    for (auto &row : r.m_state_setpoint)
        for (double v : row)
            QCOMPARE(v, 22.0);
    for (double v : r.m_timer_setpoint)
        QCOMPARE(v, 22.0);
    QCOMPARE(r.m_room_switch, 0);

    r.parse(QByteArray(k_common) + k_raumregler_own);
    QCOMPARE(r.m_setpoint[0], 21.5);
    // State cells follow the four setpoints row by row, so cell (0,1) is field 68 + 4 + 1 = 73 and
    // cell (2,3) is field 83.
    QCOMPARE(r.m_state_setpoint[0][1], 22.5);
    QCOMPARE(r.m_state_setpoint[1][3], 16.0);
    QCOMPARE(r.m_state_setpoint[2][3], 15.5);
    QCOMPARE(r.m_timer_setpoint[3], 17.0);
    QCOMPARE(r.m_room_switch, 1);
}

void TstCtrlRecords::dimmer_presets_and_kind()
{
    Open<CTRL_Settings_Hausstatus_Dimmer> r;
    // Rows 1 and 2 are preset to 1 here, not to 2 as in the weather safety record.
    for (int col = 0; col < 4; ++col) {
        QCOMPARE(r.m_mode[0][col], 0);
        QCOMPARE(r.m_mode[1][col], 1);
        QCOMPARE(r.m_mode[2][col], 1);
    }
    QCOMPARE(r.m_dim_preset[0], 75);
    QCOMPARE(r.m_dim_preset[1], 50);
    QCOMPARE(r.m_dim_preset[2], 25);
    QCOMPARE(r.m_dim_preset[3], 10);
    QCOMPARE(r.m_only_on_change, 0);

    // timer kinds 3 in the text (index 22 + 14 t)
    QList<QByteArray> f = ctrl_split_fields(QByteArray(k_common) + k_dimmer_own);
    // The kind is the eleventh field of a timer block: 12 modes + 10 = 22, then one block of 14
    // further for each timer.
    for (int t = 0; t < 4; ++t)
        f[22 + 14 * t] = "3";
    r.parse(join_fields(f));
    for (const auto &t : r.m_timer)
        QCOMPARE(t.m_timer_kind, 6);
    QCOMPARE(r.m_state_value[0][1], 70);
    QCOMPARE(r.m_timer_dim_value[2], 70);
    // The comparison is with the fixture text, kind 6, and not with the altered text that was
    // read: the forced kind is also what gets written.
    QCOMPARE(r.serialize(), QByteArray(k_common) + k_dimmer_own);
}

void TstCtrlRecords::rollo_defaults_and_kind()
{
    // The modes start at 0, and the presets share the height 100 and differ only in the slat
    // value.
    Open<CTRL_Settings_Hausstatus_Rollo> r;
    for (auto &row : r.m_mode)
        for (int m : row)
            QCOMPARE(m, 0);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(r.m_preset_height[k], 100);
    QCOMPARE(r.m_preset_slat[0], 70);
    QCOMPARE(r.m_preset_slat[1], 50);
    QCOMPARE(r.m_preset_slat[2], 20);
    QCOMPARE(r.m_preset_slat[3], 0);

    // The same check as for the dimmer, this time with kind 0 in the text, so the forcing does not
    // hinge on one particular wrong value.
    QList<QByteArray> f = ctrl_split_fields(QByteArray(k_common) + k_rollo_own);
    for (int t = 0; t < 4; ++t)
        f[22 + 14 * t] = "0";
    r.parse(join_fields(f));
    for (const auto &t : r.m_timer)
        QCOMPARE(t.m_timer_kind, 6);
    QCOMPARE(r.m_preset_slat[3], 5);
    QCOMPARE(r.m_state_height[0][1], 80); // cell (0,1): fields 78, 79
    QCOMPARE(r.m_state_slat[0][1], 20);
    QCOMPARE(r.m_state_slat[0][3], 60);
    QCOMPARE(r.m_state_height[2][3], 40);
    // The timer pairs start at 68 + 8 + 24 = 100, height first: timer 1 has its height at 102,
    // timer 2 at 104, and timer 3 its slat value at 107.
    QCOMPARE(r.m_timer_height[1], 0);
    QCOMPARE(r.m_timer_height[2], 30);
    QCOMPARE(r.m_timer_slat[3], 100);
    QCOMPARE(r.m_only_on_change, 1);
    QCOMPARE(r.serialize(), QByteArray(k_common) + k_rollo_own);
}

// ---- scenes -----------------------------------------------------------------------------

void TstCtrlRecords::scene_group_count_clamped()
{
    Open<CTRL_Settings_Hausstatus_Scene_Gruppe> r;
    r.m_scene_count = 200;
    // Marks the last cell of the last scene that can exist, to show that the clamped text really
    // reaches that far.
    r.m_scene[127].m_state_mode[2][3] = 7;
    const QByteArray text = r.serialize();
    // Writing corrects the member itself and not only the number of scenes written, so a later
    // field count agrees with the text.
    QCOMPARE(r.m_scene_count, 128);
    QCOMPARE(text.count('#'), 68 + 52 * 128 + 1);
    // Field 51 is the last of a scene's 52, so index 6723, directly before the closing switch at
    // 6724.
    QCOMPARE(ctrl_split_fields(text).at(68 + 52 * 127 + 51), QByteArray("7"));

    Open<CTRL_Settings_Hausstatus_Scene_Gruppe> back;
    // Reading has to clamp as well. Otherwise the switch would be looked for behind 200 scenes,
    // and the scene array ends at 128.
    back.m_scene_count = 200;
    back.parse(text);
    QCOMPARE(back.m_scene_count, 128);
    QCOMPARE(back.m_scene[127].m_state_mode[2][3], 7);
}

void TstCtrlRecords::scene_group_count_zero()
{
    Open<CTRL_Settings_Hausstatus_Scene_Gruppe> r;
    // No scene count is set, so it is 0 and field 68 is already the closing switch.
    r.parse(QByteArray(k_common) + "1#");
    QCOMPARE(r.m_only_on_change, 1);
    QCOMPARE(r.serialize(), QByteArray(k_common) + "1#");
    // A negative count is treated as 0: the text and field_count() agree on 69 fields.
    r.m_scene_count = -3;
    QCOMPARE(r.serialize().count('#'), 69);
    QCOMPARE(r.field_count(), 69);
}

void TstCtrlRecords::scene_group_fixture()
{
    Open<CTRL_Settings_Hausstatus_Scene_Gruppe> r;
    // Has to be set before parse, since the reader takes its number of scenes from the member.
    r.m_scene_count = 2;
    r.parse(QByteArray(k_common) + k_scene_0 + k_scene_1 + "1#");
    const CTRL_Scene_Entry &s0 = r.m_scene[0];
    // The flag is cast to int so that QCOMPARE gets two values of the same type.
    QCOMPARE(int(s0.m_timer[0].m_weekday[4]), 1);
    QCOMPARE(int(s0.m_timer[0].m_weekday[5]), 0);
    QCOMPARE(s0.m_timer[0].m_hour, 7);
    QCOMPARE(s0.m_timer[1].m_minute, 30);
    QCOMPARE(s0.m_timer[3].m_hour, 20);
    QCOMPARE(s0.m_timer[3].m_active, 0);
    QCOMPARE(s0.m_state_mode[0][3], 1);
    QCOMPARE(s0.m_state_mode[2][3], 3);
    QCOMPARE(r.m_scene[1].m_timer[0].m_minute, 59);
    QCOMPARE(r.m_scene[1].m_state_mode[2][0], 4);
    QCOMPARE(r.m_only_on_change, 1);
    // 68 + 2 * 52 + 1 = 173, the two scenes between the common block and the switch.
    QCOMPARE(r.field_count(), 68 + 104 + 1);
}

// ---- shading ----------------------------------------------------------------------------

void TstCtrlRecords::shading_defaults()
{
    Open<CTRL_Settings_Hausstatus_Beschattung> r;
    for (auto &row : r.m_mode)
        for (int m : row)
            QCOMPARE(m, 0);
    QCOMPARE(r.m_azimuth_from, 0.0);
    QCOMPARE(r.m_azimuth_to, 360.0);
    QCOMPARE(r.m_elevation_from, 10.0);
    QCOMPARE(r.m_elevation_to, 90.0);
    QCOMPARE(r.m_shading_spare, 0);
    QCOMPARE(r.m_bright_above, 35000.0);
    QCOMPARE(r.m_dark_below, 20000.0);
    QCOMPARE(r.m_brightness_delay, 300.0);
    QCOMPARE(r.m_temperature_enabled, 0);
    QCOMPARE(r.m_room_setpoint, 22.0);
    QCOMPARE(r.m_setpoint_plus, 2.0);
    QCOMPARE(r.m_setpoint_minus, 3.0);
    QCOMPARE(r.m_auto_lock_enabled, 0);
    QCOMPARE(r.m_auto_lock_time, 600.0);
    QCOMPARE(r.m_idle_height, 100.0);
    QCOMPARE(r.m_idle_slat, 50.0);
    QCOMPARE(r.m_shade_height, 0.0);
    QCOMPARE(r.m_shade_slat, 0.0);
    // Groups start enabled, which is why a text that ends early leaves the later groups on.
    for (int g : r.m_group_enabled)
        QCOMPARE(g, 1);
    QCOMPARE(r.m_brightness_enabled, 1);
}

void TstCtrlRecords::shading_cut_after_group_3()
{
    Open<CTRL_Settings_Hausstatus_Beschattung> r;
    // 90 fields reach index 89, group 3. Groups 4 and 5 are 0 in the full fixture, so reading 1
    // for them below shows the default and not the text.
    r.parse(cut(QByteArray(k_common) + k_shading_own, 90));
    QCOMPARE(r.m_group_enabled[1], 0);
    QCOMPARE(r.m_group_enabled[3], 1);
    for (int g = 4; g < 32; ++g)
        QCOMPARE(r.m_group_enabled[g], 1);
    QCOMPARE(r.m_brightness_enabled, 1);
    QCOMPARE(r.m_azimuth_to, 350.0);
    QCOMPARE(r.m_auto_lock_time, 900.0);
}

void TstCtrlRecords::shading_default_store()
{
    Open<CTRL_Settings_Hausstatus_Beschattung> a;
    a.parse(QByteArray(k_common) + k_shading_own);
    // The spare value is 0 in the fixture. Setting 7 here and 4 in b makes it visible that the
    // store carries this value too.
    a.m_shading_spare = 7;
    a.save_as_default();
    QVERIFY(CTRL_Settings_Hausstatus_Beschattung::has_default());

    Open<CTRL_Settings_Hausstatus_Beschattung> b;
    b.m_shading_spare = 4;
    QVERIFY(b.load_default());
    const QList<QByteArray> fa = ctrl_split_fields(a.serialize());
    const QList<QByteArray> fb = ctrl_split_fields(b.serialize());
    // Comparing the written fields 68 to 85 covers the stored values at once, without naming the
    // members.
    QCOMPARE(fb.mid(68, 18), fa.mid(68, 18)); // the 18 stored values
    QCOMPARE(b.m_shading_spare, 7);
    QCOMPARE(b.m_temperature_enabled, 1);
    QCOMPARE(b.m_group_enabled[1], 1); // groups are not stored
    // The fixture ends in 0 for this flag, so a holds 0; the 1 in b is its own default and shows
    // that the flag stays out of the store.
    QCOMPARE(b.m_brightness_enabled, 1);
}

// ---- code switch --------------------------------------------------------------------------

void TstCtrlRecords::code_switch_pins()
{
    Open<CTRL_Settings_Hausstatus_Codeschalter> r;
    for (int u = 0; u < 10; ++u)
        QCOMPARE(r.get_user_pin(u), QByteArray());
    // the common block ends in timer 3's value, then ten empty fields
    QVERIFY(r.serialize().endsWith(QByteArray("0.000000#") + QByteArray(10, '#')));
    // Together with the line above this fixes the number at exactly ten: an eleventh empty field
    // would satisfy endsWith only here.
    QVERIFY(!r.serialize().endsWith(QByteArray("0.000000#") + QByteArray(11, '#')));

    // The text ends after five codes; the other five read as empty and are no error.
    r.parse(QByteArray(k_common) + "1234#5678#0000#9999#1111#");
    QCOMPARE(r.get_user_pin(0), QByteArray("1234"));
    QCOMPARE(r.get_user_pin(4), QByteArray("1111"));
    for (int u = 5; u < 10; ++u)
        QCOMPARE(r.get_user_pin(u), QByteArray());

    // An empty field between two delimiters keeps its place, so the third code still goes to user
    // 2 and does not move up.
    r.parse(QByteArray(k_common) + "1234##0000#");
    QCOMPARE(r.get_user_pin(1), QByteArray());
    QCOMPARE(r.get_user_pin(2), QByteArray("0000"));

    // User 9 is the last, at field 68 + 9 = 77. Users outside 0 to 9 are refused on setting and
    // read as empty.
    QVERIFY(r.set_user_pin(9, "4711"));
    QCOMPARE(ctrl_split_fields(r.serialize()).at(77), QByteArray("4711"));
    QVERIFY(!r.set_user_pin(10, "1"));
    QVERIFY(!r.set_user_pin(-1, "1"));
    QCOMPARE(r.get_user_pin(10), QByteArray());
}

// ---- RGBW -----------------------------------------------------------------------------------

void TstCtrlRecords::rgbw_presets()
{
    Open<CTRL_Settings_Hausstatus_RGBW> r;
    // Presets of the first six colours as red/green/blue/white/saturation; the remaining 16 share
    // pure white.
    const char *presets[] = {"100/0/0/0/0", "0/100/0/0/0", "0/0/100/0/0",
                             "100/100/0/0/0", "100/100/100/100/0", "0/0/0/0/0"};
    for (int s = 0; s < 6; ++s)
        QCOMPARE(r.get_colour_text(s), QByteArray(presets[s]));
    for (int s = 6; s < 22; ++s)
        QCOMPARE(r.get_colour_text(s), QByteArray("0/0/0/100/0"));
    QCOMPARE(r.m_only_on_change, 0);
    QCOMPARE(r.get_white(4), 100.0f);
    QCOMPARE(r.get_red(3), 100.0f);
    // An index outside 0 to 21 gives an empty text or the value 0, so a caller gets no error
    // signal from the getters.
    QCOMPARE(r.get_colour_text(22), QByteArray());
    QCOMPARE(r.get_red(-1), 0.0f);

    // a present field is taken as it stands
    r.parse(QByteArray(k_common) + "kaputt#");
    // The text is kept even if it is no colour, while the parts read from it are 0. Colour 1 was
    // not in the text and has its preset.
    QCOMPARE(r.get_colour_text(0), QByteArray("kaputt"));
    QCOMPARE(r.get_red(0), 0.0f);
    QCOMPARE(r.get_colour_text(1), QByteArray("0/100/0/0/0"));
}

// At least five parts are needed, otherwise each part reads as 0, even those present: "50/20"
// gives red 0 and not 50. A sixth part is ignored.
void TstCtrlRecords::rgbw_colour_parts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("saturation");
    QTest::newRow("two parts") << QByteArray("50/20") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("four parts") << QByteArray("50/20/1/2") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("five parts") << QByteArray("50/20/1/2/3") << 50.0f << 20.0f << 3.0f;
    // A part that is no number reads as 0 by itself; the parts around it keep their values.
    QTest::newRow("six parts") << QByteArray("50/x/1/2/3/9") << 50.0f << 0.0f << 3.0f;
    QTest::newRow("written form") << QByteArray("12.500000/0.250000/0/0/99.000000") << 12.5f << 0.25f << 99.0f;
    QTest::newRow("empty") << QByteArray() << 0.0f << 0.0f << 0.0f;
}

void TstCtrlRecords::rgbw_colour_parts()
{
    QFETCH(QByteArray, text);
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, saturation);
    QCOMPARE(parse_colour_red(text), red);
    QCOMPARE(parse_colour_green(text), green);
    QCOMPARE(parse_colour_saturation(text), saturation);

    // The getters of the record must give the same results as the free functions, with the text
    // taken unchanged by set_colour_text.
    Open<CTRL_Settings_Hausstatus_RGBW> r;
    QVERIFY(r.set_colour_text(10, text));
    QCOMPARE(r.get_red(10), red);
    QCOMPARE(r.get_green(10), green);
    QCOMPARE(r.get_saturation(10), saturation);
}

void TstCtrlRecords::rgbw_set_colour()
{
    // The last part is rounded to six decimals, the precision used for reals in the settings
    // texts.
    QCOMPARE(format_colour_text(1, 2.5, 0, 100, 33.3333333),
             QByteArray("1.000000/2.500000/0.000000/100.000000/33.333333"));
    Open<CTRL_Settings_Hausstatus_RGBW> r;
    QVERIFY(r.set_colour(4, 1, 2, 3, 4, 5));
    QCOMPARE(r.get_colour_text(4), QByteArray("1.000000/2.000000/3.000000/4.000000/5.000000"));
    QCOMPARE(r.get_blue(4), 3.0f);
    QCOMPARE(r.get_white(4), 4.0f);
    // Colour s is field 68 + s, so colour 4 is field 72. The formatted text goes out as it was
    // set.
    QCOMPARE(ctrl_split_fields(r.serialize()).at(72),
             QByteArray("1.000000/2.000000/3.000000/4.000000/5.000000"));
    // There are 22 colours, so index 21 is the last one accepted.
    QVERIFY(!r.set_colour(22, 1, 2, 3, 4, 5));
}

// ---- colour sequence ----------------------------------------------------------------------------

void TstCtrlRecords::sequence_steps_data()
{
    // A step needs seven parts. With fewer the whole step falls back to its default, transition 4
    // and change type 1, even if the parts present are readable; parts after the seventh are
    // ignored.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("change");
    // Reading cuts the transition to a whole number, 2.5 to 2, whereas writing rounds, as
    // sequence_step_format shows.
    QTest::newRow("fraction cut") << QByteArray("10/20/30/40/50/2.5/0") << QList<double>{10, 20, 30, 40, 50, 2}
                                  << 0;
    QTest::newRow("six parts give the default")
        << QByteArray("10/20/30/40/50/2") << QList<double>{0, 0, 0, 0, 0, 4} << 1;
    QTest::newRow("extra parts ignored")
        << QByteArray("1/2/3/4/5/6/2/99") << QList<double>{1, 2, 3, 4, 5, 6} << 2;
    QTest::newRow("empty") << QByteArray() << QList<double>{0, 0, 0, 0, 0, 4} << 1;
}

void TstCtrlRecords::sequence_steps()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<double>, numbers);
    QFETCH(int, change);
    const CTRL_Rgbw_Sequ_Step s = parse_sequence_step(text);
    // Six members in one list, so a failing row is reported by a single comparison.
    QCOMPARE(QList<double>({s.m_red, s.m_green, s.m_blue, s.m_white, s.m_saturation, s.m_transition}), numbers);
    QCOMPARE(s.m_change_type, change);
}

void TstCtrlRecords::sequence_step_format()
{
    CTRL_Rgbw_Sequ_Step s;
    // 99.6 and 0.4 are chosen because rounding gives 100 and 0, while cutting would give 99 and 0.
    s.m_red = 99.6;
    s.m_green = 0.4;
    s.m_blue = 50;
    s.m_white = 100;
    s.m_saturation = 0;
    s.m_transition = 12;
    s.m_change_type = 2;
    QCOMPARE(format_sequence_step(s), QByteArray("100/0/50/100/0/12/2"));
    // A default step is written as "0/0/0/0/0/4/1", so it has content and does not end the list as
    // an empty field would.
    QCOMPARE(format_sequence_step(CTRL_Rgbw_Sequ_Step()), QByteArray("0/0/0/0/0/4/1"));
}

void TstCtrlRecords::sequence_list_ends()
{
    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> r;
    QCOMPARE(r.get_name(), QByteArray());
    QCOMPARE(r.m_only_on_change, 1);
    QCOMPARE(r.m_endless, 1);
    QVERIFY(r.m_step.isEmpty());

    r.parse(QByteArray(k_common) + k_sequ_own);
    QCOMPARE(r.get_name(), QByteArray("Abendrot"));
    QCOMPARE(r.m_only_on_change, 0);
    QCOMPARE(r.m_step.size(), 3);
    QCOMPARE(r.m_step[1].m_green, 100.0);
    QCOMPARE(r.m_step[1].m_transition, 10.0);
    QCOMPARE(r.m_step[2].m_change_type, 2);

    // an empty first step ends the list, whatever follows
    r.parse(QByteArray(k_common) + "x#1#1##1/2/3/4/5/6/0#");
    // The fourth own field is empty, so reading stops there with no steps, although a complete
    // step comes after it.
    QVERIFY(r.m_step.isEmpty());

    // 70 step fields: 64 steps read
    QByteArray many = QByteArray(k_common) + "viele#1#0#";
    // The step number is stored as red, so the last step kept can be recognised: 63 means the
    // first 64 were read and the surplus was dropped at the end.
    for (int k = 0; k < 70; ++k)
        many += QByteArray::number(k) + "/0/0/0/0/1/1#";
    r.parse(many);
    QCOMPARE(r.m_step.size(), 64);
    QCOMPARE(r.m_step.last().m_red, 63.0);
    // 68 common fields, three fixed ones and one per step: 68 + 3 + 64.
    QCOMPARE(r.serialize().count('#'), 71 + 64);
}

void TstCtrlRecords::sequence_default_store()
{
    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> a;
    a.parse(QByteArray(k_common) + k_sequ_own);
    a.save_as_default();
    QVERIFY(CTRL_Settings_Hausstatus_RGBW_SEQU::has_default());
    a.m_step.clear(); // the store keeps its own copy

    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> b;
    QVERIFY(b.load_default());
    QCOMPARE(b.m_step.size(), 3);
    // Step 2 of the fixture is 50/50/0/20/0/2/2, so the white part is 20; the steps arrive with
    // their contents and not just their number.
    QCOMPARE(b.m_step[2].m_white, 20.0);
    QCOMPARE(b.get_name(), QByteArray()); // only the steps
}

// ---- heating circuit ------------------------------------------------------------------------------

void TstCtrlRecords::heizkreis_defaults_and_cut()
{
    Open<CTRL_Settings_Heizkreis> r;
    // The default time has no weekday set, so hour 0 and minute 0 come with empty weekday flags.
    for (auto &program : r.m_program)
        for (const auto &t : program) {
            for (unsigned char d : t.m_weekday)
                QCOMPARE(int(d), 0);
            QCOMPARE(t.m_hour, 0);
            QCOMPARE(t.m_minute, 0);
            QCOMPARE(t.m_switch_value, 0);
        }
    QCOMPARE(r.m_operating_mode, 0);

    const QByteArray full = heizkreis_text();
    // 71 fields are seven whole times, index 0 to 69, plus the first weekday flag of the eighth,
    // index 70. This cuts in the middle of a time.
    r.parse(cut(full, 71));
    QCOMPARE(r.m_program[0][6].m_hour, 6);
    QCOMPARE(r.m_program[0][6].m_switch_value, 60);
    QCOMPARE(int(r.m_program[1][0].m_weekday[0]), 1); // field 70: (7 + 0) % 2
    QCOMPARE(int(r.m_program[1][0].m_weekday[1]), 0); // default
    // The full text has hour 7 here, so the 0 shows that the fields missing from a half-read time
    // take their defaults.
    QCOMPARE(r.m_program[1][0].m_hour, 0);
    QCOMPARE(r.m_operating_mode, 0);

    r.parse(full);
    QCOMPARE(r.m_operating_mode, 1);
    // Time 27 is the last one, in program 3 at place 6, and comes out as 3:15.
    QCOMPARE(r.m_program[3][6].m_hour, 27 % 24);
    QCOMPARE(r.m_program[3][6].m_minute, 27 * 5 % 60);
}

// ---- weather ------------------------------------------------------------------------------------

void TstCtrlRecords::weather_current()
{
    Open<CTRL_Settings_Open_Weather_Current> r;
    // One of the few defaults that is not 0 or empty, which makes it useful for the cut text
    // below.
    QCOMPARE(r.m_value_20, 1000.0);
    QCOMPARE(r.get_place(), QByteArray());

    r.parse(k_weather_current);
    QCOMPARE(r.get_time_text(), QByteArray("2024-03-01T12:00:00"));
    QCOMPARE(r.get_place(), QByteArray("Berlin"));
    QCOMPARE(r.get_country(), QByteArray("DE"));
    QCOMPARE(r.m_temperature, 7.25);
    QCOMPARE(r.m_wind_speed, 3.6);
    QCOMPARE(r.get_text_17(), QByteArray("leichter Regen"));
    QCOMPARE(r.m_value_20, 990.0);
    QCOMPARE(r.get_icon(), QByteArray("10d"));

    // Twenty fields end at index 19. Field 20 had been 990 from the full text, so the 1000 shows
    // that a missing field goes back to its default and does not keep the earlier value. The icon,
    // field 23, becomes empty the same way.
    r.parse(cut(k_weather_current, 20));
    QCOMPARE(r.m_value_20, 1000.0);
    QCOMPARE(r.get_text_19(), QByteArray("t19"));
    QCOMPARE(r.get_icon(), QByteArray());
}

void TstCtrlRecords::datetime_parts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("expected");
    // Each part of this time has a different value, so a mixed-up part number cannot pass by
    // chance. Part numbers 2 and 9 give an empty text, and the whole date comes back with dots in
    // place of the dashes.
    const QByteArray t = "2021-05-04T13:45:10";
    QTest::newRow("hour") << t << 0 << QByteArray("13");
    QTest::newRow("minute") << t << 1 << QByteArray("45");
    QTest::newRow("part 2") << t << 2 << QByteArray();
    QTest::newRow("second") << t << 3 << QByteArray("10");
    QTest::newRow("year") << t << 4 << QByteArray("2021");
    QTest::newRow("month") << t << 5 << QByteArray("05");
    QTest::newRow("day") << t << 6 << QByteArray("04");
    QTest::newRow("time") << t << 7 << QByteArray("13:45:10");
    QTest::newRow("date") << t << 8 << QByteArray("2021.05.04");
    QTest::newRow("part 9") << t << 9 << QByteArray();
    // Without the 'T' between date and time nothing is extracted, not even the date, which would
    // be readable by itself.
    QTest::newRow("blank for T, hour") << QByteArray("2021-05-04 13:45:10") << 0 << QByteArray();
    QTest::newRow("blank for T, date") << QByteArray("2021-05-04 13:45:10") << 8 << QByteArray();
    // The form is checked as a whole: a time without seconds makes even the year come back empty.
    QTest::newRow("short time") << QByteArray("2021-05-04T13:45") << 4 << QByteArray();
    QTest::newRow("empty") << QByteArray() << 8 << QByteArray();
}

void TstCtrlRecords::datetime_parts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, part);
    QFETCH(QByteArray, expected);
    QCOMPARE(extract_datetime_part(text, part), expected);
}

void TstCtrlRecords::forecast_empty()
{
    // Without a text there are 40 empty entries. Their dates are all equally empty, so they form
    // one group, and day 0 gets the lot.
    Open<CTRL_Settings_Open_Weather_Forecast> r;
    QCOMPARE(r.entries().size(), 40);
    const auto &d0 = r.day(0);
    QCOMPARE(d0.m_count, 40);
    QCOMPARE(d0.m_avg_7, 0.0);
    QCOMPARE(d0.m_avg_12, 0.0);
    QCOMPARE(d0.m_min_8, 0.0);
    QCOMPARE(d0.m_max_9, 0.0);
    QCOMPARE(d0.m_min_5, 0.0);
    QCOMPARE(d0.m_max_5, 0.0);
    QCOMPARE(d0.m_icon, QByteArray());
    QCOMPARE(d0.m_entries.size(), 40);
    for (int d = 1; d < 4; ++d)
        QCOMPARE(r.day(d).m_count, 0);
    // A day without entries keeps the start values of the search, 100 for the minimum and -100 for
    // the maximum. Test m_count before using them.
    QCOMPARE(r.day(1).m_min_8, 100.0);
    QCOMPARE(r.day(1).m_max_9, -100.0);
}

void TstCtrlRecords::forecast_five_dates()
{
    Open<CTRL_Settings_Open_Weather_Forecast> r;
    r.parse(forecast_text());
    QCOMPARE(r.entries().size(), 40);
    QCOMPARE(r.entries().at(9).m_time_text, QByteArray("2021-05-02T03:00:00"));
    QCOMPARE(r.entries().at(9).m_value.m_text, QByteArray("Wolken"));
    QCOMPARE(r.entries().at(9).m_value.m_code, 9.0);
    int total = 0;
    for (int d = 0; d < 4; ++d) {
        const auto &day = r.day(d);
        QCOMPARE(day.m_count, 8);
        total += day.m_count;
        // Entries 8 d to 8 d + 7 belong to day d. For day 1 the numbers 8 to 15 have the mean
        // 11.5, and field 7 adds 0.5, so m_avg_7 is 12.
        const int first = 8 * d;
        // values k of entries first .. first + 7
        QCOMPARE(day.m_avg_7, first + 3.5 + 0.5);
        QCOMPARE(day.m_min_8, double(first));
        QCOMPARE(day.m_max_9, double(first + 7));
        QCOMPARE(day.m_min_5, double(first));
        QCOMPARE(day.m_max_5, double(first + 7));
        QCOMPARE(day.m_avg_15, first + 3.5);
        // Time and text of a day come from its last entry, in contrast to the icon below.
        QCOMPARE(day.m_time_text, r.entries().at(first + 7).m_time_text);
        QCOMPARE(day.m_text_1, QByteArray("t1_") + QByteArray::number(first + 7));
        // 06:00, 09:00, 12:00, 15:00 qualify: the last is 15:00 (entry 5)
        QCOMPARE(day.m_icon, QByteArray("i") + QByteArray::number(first + 5));
        // The code is taken from the same entry as the icon, so the two describe the same weather.
        QCOMPARE(day.m_code, first + 5);
    }
    // Only four days are kept, so eight of the 40 entries appear in entries() but in no day.
    QCOMPARE(total, 32); // the fifth date is left out
}

void TstCtrlRecords::forecast_icon_choice()
{
    // The first date has one entry too early for the icon and two that qualify. The second has
    // only 00:00 and 21:00, none of which qualifies.
    QByteArray text = forecast_entry("2021-05-04T03:00:00", "a", 1) + forecast_entry("2021-05-04T09:00:00", "b", 2) +
                      forecast_entry("2021-05-04T12:00:00", "c", 3) + forecast_entry("2021-05-05T00:00:00", "d", 4) +
                      forecast_entry("2021-05-05T21:00:00", "e", 5);
    Open<CTRL_Settings_Open_Weather_Forecast> r;
    r.parse(text);
    QCOMPARE(r.day(0).m_count, 3);
    // Of the qualifying entries at 09:00 and 12:00 the later one wins.
    QCOMPARE(r.day(0).m_icon, QByteArray("c"));
    QCOMPARE(r.day(0).m_code, 3);
    QCOMPARE(r.day(1).m_count, 2);
    // With no qualifying entry the first of the day is used, "d" from 00:00, and not the last.
    QCOMPARE(r.day(1).m_icon, QByteArray("d"));
    QCOMPARE(r.day(1).m_code, 4);
    QCOMPARE(r.day(1).m_avg_7, 5.0); // (4.5 + 5.5) / 2
    // the 35 empty entries: one more date, in day 2
    QCOMPARE(r.day(2).m_count, 35);

    // written back: 40 entries, then the summaries recomputed
    const QByteArray written = r.serialize();
    QCOMPARE(written.count('#'), 40 * 17);
    // The five given entries come back unchanged at the start; the rest of the 680 fields belongs
    // to the entries that were filled up.
    QVERIFY(written.startsWith(text));
    // Writing recomputes the day summaries, and a second run over the same entries must arrive at
    // the same icon.
    QCOMPARE(r.day(0).m_icon, QByteArray("c"));
}

// The moc include at the end is needed because the Q_OBJECT class is defined in a source file and
// not in a header; without it the meta object of the class would be undefined at link time.
TARNO_TEST_GUILESS_MAIN(TstCtrlRecords)
#include "tst_ctrl_records.moc"

// Parse and serialise times of the time-switch record at full size (255
// clocks with 128 timers each) and of the scene record with 1024 scenes of
// 64 items, with the XML export for comparison. The sizes are measured interleaved.
// Half sizes show that the parse stays linear, also where every list ends
// below its cap with a lookup that finds nothing. Beside each, the bare
// floor (bench_bare.h) scans the same text and writes it back. Exits 1 when
// a goal is missed or a check fails.
#include "settings_records/zt_settings_clock.h"
#include "settings_records/zt_settings_scene.h"

#include "bench/bench_bare.h"
#include "bench/bench_timing.h"

#include <QBuffer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

ZT_Settings_Clock make_clock(int clocks, int timers)
{
    ZT_Settings_Clock r;
    r.m_use_it = 1;
    r.m_addr_db_group = ZT_Addr(1, 0, 1);
    r.m_list_clock.resize(clocks);
    for (int i = 0; i < clocks; ++i) {
        ZT_Settings_Clock::Clock &c = r.m_list_clock[i];
        c.m_str_name = "Uhr " + QByteArray::number(i);
        c.m_str_guid = "{0c1e5a7e-0000-4000-8000-" + QByteArray::number(100000000000LL + i) + "}";
        c.m_addr_db_write = ZT_Addr(2, i / 256, i % 256);
        c.m_list_timer.resize(timers);
        for (int j = 0; j < timers; ++j) {
            ZT_Settings_Clock::Timer &t = c.m_list_timer[j];
            t.m_typ = j % 2;
            t.m_group = j % 5;
            t.m_use_group = j % 3 == 0;
            t.m_str_name = "Schaltzeit " + QByteArray::number(j);
            t.m_hour = j % 24;
            t.m_minute = j % 60;
            t.m_value = 20.5 + j % 5;
            t.m_fwekday[j % 7] = true;
        }
    }
    return r;
}

ZT_Settings_Scene make_scene(int scenes, int items)
{
    ZT_Settings_Scene r;
    r.m_use_it = 1;
    r.m_addr_num_save = scenes;
    r.m_list_scene.resize(scenes);
    for (int i = 0; i < scenes; ++i) {
        ZT_Settings_Scene::Scene &s = r.m_list_scene[i];
        s.m_str_name = "Szene " + QByteArray::number(i + 1);
        s.m_str_guid = "{5ce7e000-0000-4000-8000-" + QByteArray::number(100000000000LL + i) + "}";
        s.m_addr_bit_load = ZT_Addr(3, 1, i % 256);
        s.m_list_item.resize(items);
        for (int j = 0; j < items; ++j) {
            ZT_Settings_Scene::Item &it = s.m_list_item[j];
            it.m_addr = ZT_Addr(1, j / 256, j % 256);
            it.m_value = j % 2 ? 100.0 : 0.0;
            it.m_time = 0.1 * (j % 4);
        }
    }
    return r;
}

// One measured size of a record: its text and the times of its rounds.
struct Case {
    explicit Case(const char *w = "") : what(w) {}
    const char *what;
    bench::Series parse, serialize, xml, bare_scan, bare_write;
    QByteArray text;
    qint64 xml_size = 0;
    bool same = true;
    std::vector<bench::Bare_Field> fields;
    bool bare_same = true;
};

// One round: serialise, parse the text into a new record, export it, and
// check that the new record writes the same text.
template <class R>
void run_case(Case &c, R &src)
{
    bench::Stopwatch t;
    c.text = src.serialize();
    c.serialize.add(t.elapsed());

    R dst;
    t.start();
    dst.set_text(c.text);
    c.parse.add(t.elapsed());

    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QTextStream s(&buf);
    xml_init_stream(s);
    t.start();
    dst.write_xml(s);
    s.flush();
    c.xml.add(t.elapsed());
    c.xml_size = buf.size();
    if (dst.serialize() != c.text)
        c.same = false;

    // the bare floor of parse and serialise
    c.bare_same = bench::bare_round(c.text, c.fields, c.bare_scan, c.bare_write) && c.bare_same;
}

void print_case(const Case &c)
{
    std::printf("%-32s %6.2f MB %9.1f (%6.1f) %9.1f (%6.1f) %9.1f (%6.1f) %6.2f MB %9.1f (%6.1f) %9.1f (%6.1f)%s\n",
                c.what, c.text.size() / 1e6, c.serialize.wall_median(), c.serialize.cpu_median(),
                c.parse.wall_median(), c.parse.cpu_median(), c.xml.wall_median(), c.xml.cpu_median(),
                c.xml_size / 1e6, c.bare_write.wall_median(), c.bare_write.cpu_median(), c.bare_scan.wall_median(),
                c.bare_scan.cpu_median(), c.same ? "" : "  ROUND TRIP DIFFERS");
    std::printf("   page faults: serialise %.0f parse %.0f xml %.0f\n", c.serialize.faults_median(), c.parse.faults_median(), c.xml.faults_median());
}

} // namespace

int main(int argc, char **argv)
{
    bench::keep_freed_memory();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    ZT_Settings_Clock clock = make_clock(255, 128);
    ZT_Settings_Clock half = make_clock(128, 128);
    // every timer list ends below its cap, with a failed lookup
    ZT_Settings_Clock short_lists = make_clock(255, 127);
    ZT_Settings_Scene scene = make_scene(1024, 64);
    ZT_Settings_Scene scene_half = make_scene(512, 64);
    Case cases[5] = {Case("time switches 255 x 128 timers"), Case("time switches 128 x 128 timers"),
                     Case("time switches 255 x 127 timers"), Case("scenes 1024 x 64 items"),
                     Case("scenes 512 x 64 items")};
    auto run = [&](int i) {
        switch (i) {
        case 0: run_case(cases[0], clock); break;
        case 1: run_case(cases[1], half); break;
        case 2: run_case(cases[2], short_lists); break;
        case 3: run_case(cases[3], scene); break;
        case 4: run_case(cases[4], scene_half); break;
        }
    };
    for (int i = 0; i < 5; ++i) // warm-up, not counted
        run(i);
    for (Case &c : cases)
        c.serialize = c.parse = c.xml = c.bare_scan = c.bare_write = bench::Series();
    for (int r = 0; r < rounds; ++r)
        for (int i : bench::round_order(5, r))
            run(i);

    std::printf("%d rounds, the sizes interleaved; median ms (thread CPU ms)\n", rounds);
    std::printf("%-32s %9s %18s %18s %18s %9s %18s %18s\n", "", "text", "serialise", "parse", "xml", "xml size",
                "bare write", "bare scan");
    for (const Case &c : cases)
        print_case(c);
    bench::Goals goals;
    std::printf("ratios, median of the rounds' pairs:\n");
    bench::ratio_goal(goals, "parse 255 x 127 / 255 x 128", cases[2].parse, cases[0].parse, 1.5);
    bench::ratio_goal(goals, "parse 255 x 128 / 128 x 128", cases[0].parse, cases[1].parse, 2.2);
    bench::ratio_goal(goals, "serialise 255 x 128 / 128 x 128", cases[0].serialize, cases[1].serialize, 2.2);
    bench::ratio_goal(goals, "parse scenes 1024 / 512", cases[3].parse, cases[4].parse, 2.2);
    std::printf("against the bare floor (no target):\n");
    bench::print_figure("parse / bare scan, clocks 255 x 128", cases[0].parse, cases[0].bare_scan);
    bench::print_figure("serialise / bare write, clocks 255 x 128", cases[0].serialize, cases[0].bare_write);
    bench::print_figure("parse / bare scan, scenes 1024 x 64", cases[3].parse, cases[3].bare_scan);
    bench::print_figure("serialise / bare write, scenes 1024 x 64", cases[3].serialize, cases[3].bare_write);
    bool same = true, bare_same = true;
    for (const Case &c : cases) {
        same = same && c.same;
        bare_same = bare_same && c.bare_same;
    }
    goals.check(same, "every parsed record wrote the text it was read from");
    goals.check(bare_same, "the bare floor wrote back the text it scanned");
    return goals.finish();
}

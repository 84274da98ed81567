// Parse and serialise times of the time-switch record at full size (255
// clocks with 128 timers each) and of the scene record with 1024 scenes of
// 64 items, with the XML export for comparison. Median of several runs.
// Half sizes show that the parse stays linear, also where every list ends
// below its cap with a lookup that finds nothing.
#include "settings_records/zt_settings_clock.h"
#include "settings_records/zt_settings_scene.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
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

double median_ms(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class R>
void measure(const char *what, R &src, int runs)
{
    std::vector<double> parse, ser, xml;
    QByteArray text;
    qint64 xml_size = 0;
    for (int k = 0; k < runs; ++k) {
        QElapsedTimer t;
        t.start();
        text = src.serialize();
        ser.push_back(t.nsecsElapsed() / 1e6);

        R dst;
        t.restart();
        dst.set_text(text);
        parse.push_back(t.nsecsElapsed() / 1e6);

        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QTextStream s(&buf);
        xml_init_stream(s);
        t.restart();
        dst.write_xml(s);
        s.flush();
        xml.push_back(t.nsecsElapsed() / 1e6);
        xml_size = buf.size();
        if (dst.serialize() != text) {
            std::printf("%s: round trip differs\n", what);
            return;
        }
    }
    std::printf("%-34s text %8.2f MB  serialise %8.1f ms  parse %8.1f ms  xml %8.1f ms (%.2f MB)\n", what,
                text.size() / 1e6, median_ms(ser), median_ms(parse), median_ms(xml), xml_size / 1e6);
}

} // namespace

int main()
{
    const int runs = 5;
    ZT_Settings_Clock clock = make_clock(255, 128);
    measure("time switches 255 x 128 timers", clock, runs);
    ZT_Settings_Clock half = make_clock(128, 128);
    measure("time switches 128 x 128 timers", half, runs);
    // every timer list ends below its cap, with a failed lookup
    ZT_Settings_Clock short_lists = make_clock(255, 127);
    measure("time switches 255 x 127 timers", short_lists, runs);
    ZT_Settings_Scene scene = make_scene(1024, 64);
    measure("scenes 1024 x 64 items", scene, runs);
    ZT_Settings_Scene scene_half = make_scene(512, 64);
    measure("scenes 512 x 64 items", scene_half, runs);
    return 0;
}

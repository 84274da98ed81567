// Parse time of the Modbus master settings at full size (64 nodes with 1024
// registers each), against half and quarter size to show the linear pass,
// and with lists below their caps, where each list ends with a failed lookup;
// and with a newer version's unknown field in every node and register, at
// full, half and quarter size, which each member holds and writes back.
// Beside each, the bare floor (bench_bare.h) scans the same text and writes
// it back. Exits 1 when a goal is missed or a check fails.
#include "settings_records/zt_settings_modbus.h"

#include "bench/bench_bare.h"
#include "bench/bench_timing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

ZT_Settings_MODBUS_MASTER make_master(int nodes, int registers)
{
    ZT_Settings_MODBUS_MASTER m;
    m.m_use_it = 1;
    m.m_sleeptime = 250;
    m.m_list_node.resize(nodes);
    for (int i = 0; i < nodes; ++i) {
        ZT_Modbus_Node &n = m.m_list_node[i];
        n.m_node_id_mg = i + 1;
        n.m_node_id_mg_neu = 100 + i;
        n.m_node_name = "Zaehler " + QByteArray::number(i);
        n.m_node_protocol = i % 2;
        n.m_node_com_param = "0;com3;4;1;1;0;";
        n.m_node_ip_addr = "192.168.10." + QByteArray::number(i);
        n.m_list_register.resize(registers);
        for (int j = 0; j < registers; ++j) {
            ZT_Modbus_Register &g = n.m_list_register[j];
            g.m_register_address = j * 2;
            g.m_register_anzahl = 2;
            g.m_register_anzahl_variablen = 1;
            g.m_register_function_code = 3;
            g.m_register_factor = 0.1 * (j % 7 + 1);
            g.m_register_name = "Register " + QByteArray::number(j);
            g.m_register_datatyp_gen = 9;
        }
    }
    return m;
}

// text with an unknown field after each node's name and each register's
// name (the key with "_zz" in front of its index).
QByteArray with_unknown(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 4);
    int from = 0;
    while (from < text.size()) {
        const int stx = text.indexOf('\x02', from);
        const int etx = stx < 0 ? -1 : text.indexOf('\x03', stx);
        if (etx < 0)
            break;
        out.append(text.constData() + from, etx + 1 - from);
        const QByteArray key = text.mid(from, stx - from);
        const int name = key.indexOf("m_register_name_") >= 0 ? key.indexOf("m_register_name_") : key.indexOf("m_node_name_");
        if (name >= 0) {
            const int cut = key.lastIndexOf('_');
            out.append(key.left(cut)).append("_zz").append(key.mid(cut)).append("\x02" "7\x03");
        }
        from = etx + 1;
    }
    return out;
}

int count_of(const QByteArray &text, const char *part)
{
    return text.count(part);
}

struct Case {
    int nodes = 0;
    int registers = 0;
    QByteArray text;
    bench::Series parse, serialize, xml, bare_scan, bare_write;
    std::vector<bench::Bare_Field> fields;
    bool bare_same = true;
};

// One round of a case: parse, serialise and XML export, each timed.
void run_case(Case &c)
{
    ZT_Settings_MODBUS_MASTER dst;
    bench::Stopwatch t;
    dst.set_text(c.text);
    c.parse.add(t.elapsed());
    if (dst.m_list_node.size() != c.nodes || dst.m_list_node.back().m_list_register.size() != c.registers) {
        std::fprintf(stderr, "parse lost members\n");
        std::exit(1);
    }
    t.start();
    const QByteArray again = dst.serialize();
    c.serialize.add(t.elapsed());
    if (again != c.text) {
        std::fprintf(stderr, "round trip differs\n");
        std::exit(1);
    }
    QByteArray out;
    QBuffer dev(&out);
    dev.open(QIODevice::WriteOnly);
    QTextStream s(&dev);
    xml_init_stream(s);
    t.start();
    dst.write_xml(s);
    s.flush();
    c.xml.add(t.elapsed());

    // the bare floor of parse and serialise
    c.bare_same = bench::bare_round(c.text, c.fields, c.bare_scan, c.bare_write) && c.bare_same;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bench::keep_freed_memory();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // Below the caps (64 x 1000) every list ends with a lookup that finds nothing.
    std::vector<Case> cases(7);
    const int sizes[7][2] = {{16, 1024}, {32, 1024}, {64, 1024}, {64, 1000}, {16, 1024}, {32, 1024}, {64, 1024}};
    for (int i = 0; i < 7; ++i) {
        cases[i].nodes = sizes[i][0];
        cases[i].registers = sizes[i][1];
        cases[i].text = make_master(cases[i].nodes, cases[i].registers).serialize();
        if (i >= 4)
            cases[i].text = with_unknown(cases[i].text);
    }
    // The unknown fields go with their members: node 0 removed and a
    // register of node 1 edited, every other member keeps its own.
    {
        ZT_Settings_MODBUS_MASTER m;
        m.set_text(cases[6].text);
        m.m_list_node.remove(0);
        m.m_list_node[0].m_list_register[1].m_register_address = 4711;
        const QByteArray edited = m.serialize();
        const int regs = count_of(edited, "m_register_name_zz_");
        const int nodes = count_of(edited, "m_node_name_zz_");
        if (regs != 63 * 1024 || nodes != 63 || count_of(edited, "node__0m_register_name_zz_1\x02") != 1) {
            std::fprintf(stderr, "unknown fields lost after an edit: %d registers, %d nodes\n", regs, nodes);
            return 1;
        }
    }
    for (Case &c : cases) // warm-up, not counted
        run_case(c);
    for (Case &c : cases)
        c = Case{c.nodes, c.registers, c.text, {}, {}, {}, {}, {}, std::move(c.fields), true};
    for (int r = 0; r < rounds; ++r)
        for (int i : bench::round_order(int(cases.size()), r))
            run_case(cases[i]);

    std::printf("Modbus master settings, %d rounds, the sizes interleaved; median ms (thread CPU ms)\n", rounds);
    std::printf("%6s %10s %12s %18s %18s %18s %18s %18s\n", "nodes", "registers", "text bytes", "parse",
                "serialize", "xml", "bare scan", "bare write");
    for (const Case &c : cases)
        std::printf("%6d %10d %12d %9.1f (%6.1f) %9.1f (%6.1f) %9.1f (%6.1f) %9.1f (%6.1f) %9.1f (%6.1f)%s\n", c.nodes,
                    c.registers, c.text.size(), c.parse.wall_median(), c.parse.cpu_median(),
                    c.serialize.wall_median(), c.serialize.cpu_median(), c.xml.wall_median(), c.xml.cpu_median(),
                    c.bare_scan.wall_median(), c.bare_scan.cpu_median(), c.bare_write.wall_median(),
                    c.bare_write.cpu_median(),
                    c.text.contains("_zz_") ? "  (unknown fields)" : c.registers < 1024 ? "  (lists below their caps)" : "");
    bench::Goals goals;
    std::printf("ratios, median of the rounds' pairs:\n");
    bench::ratio_goal(goals, "parse 64 x 1000 / 64 x 1024", cases[3].parse, cases[2].parse, 1.5);
    bench::ratio_goal(goals, "serialise 64 x 1024 / 32 x 1024", cases[2].serialize, cases[1].serialize, 2.2);
    bench::ratio_goal(goals, "parse 64 x 1024 / 32 x 1024", cases[2].parse, cases[1].parse, 2.2);
    // Memory-bound: the reader's key index and the members' tables outgrow
    // the caches as the text doubles (the instructions double, 1.97 under
    // callgrind at 4 and 8 nodes); a pass that grew with the square would be 4.
    bench::ratio_goal(goals, "unknown fields: parse 32 x 1024 / 16 x 1024", cases[5].parse, cases[4].parse, 2.7);
    bench::ratio_goal(goals, "unknown fields: parse 64 x 1024 / 32 x 1024", cases[6].parse, cases[5].parse, 2.7);
    bench::ratio_goal(goals, "unknown fields: serialise 32 x 1024 / 16 x 1024", cases[5].serialize, cases[4].serialize, 2.2);
    bench::ratio_goal(goals, "unknown fields: serialise 64 x 1024 / 32 x 1024", cases[6].serialize, cases[5].serialize, 2.2);
    std::printf("against the bare floor (no target):\n");
    bench::print_figure("parse / bare scan, 64 x 1024", cases[2].parse, cases[2].bare_scan);
    bench::print_figure("serialise / bare write, 64 x 1024", cases[2].serialize, cases[2].bare_write);
    bool bare_same = true;
    for (const Case &c : cases)
        bare_same = bare_same && c.bare_same;
    goals.check(bare_same, "the bare floor wrote back the text it scanned");
    return goals.finish();
}

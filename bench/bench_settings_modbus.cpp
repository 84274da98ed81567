// Parse time of the Modbus master settings at full size (64 nodes with 1024
// registers each), against half and quarter size to show the linear pass,
// and with lists below their caps, where each list ends with a failed lookup.
#include "settings_records/zt_settings_modbus.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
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

double median_ms(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures {
    int size = 0;
    double parse_ms = 0;
    double serialize_ms = 0;
    double xml_ms = 0;
};

Figures measure(int nodes, int registers, int runs)
{
    ZT_Settings_MODBUS_MASTER src = make_master(nodes, registers);
    const QByteArray text = src.serialize();
    Figures f;
    f.size = text.size();
    std::vector<double> parse, ser, xml;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        ZT_Settings_MODBUS_MASTER dst;
        t.start();
        dst.set_text(text);
        parse.push_back(t.nsecsElapsed() / 1e6);
        if (dst.m_list_node.size() != nodes || dst.m_list_node.back().m_list_register.size() != registers) {
            std::fprintf(stderr, "parse lost members\n");
            std::exit(1);
        }
        t.start();
        const QByteArray again = dst.serialize();
        ser.push_back(t.nsecsElapsed() / 1e6);
        if (again != text) {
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
        xml.push_back(t.nsecsElapsed() / 1e6);
    }
    f.parse_ms = median_ms(parse);
    f.serialize_ms = median_ms(ser);
    f.xml_ms = median_ms(xml);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = 5;
    std::printf("Modbus master settings, median of %d runs\n", runs);
    std::printf("%6s %10s %12s %10s %12s %10s\n", "nodes", "registers", "text bytes", "parse ms", "serialize ms",
                "xml ms");
    for (int nodes : {16, 32, 64}) {
        const Figures f = measure(nodes, 1024, runs);
        std::printf("%6d %10d %12d %10.1f %12.1f %10.1f\n", nodes, 1024, f.size, f.parse_ms, f.serialize_ms,
                    f.xml_ms);
    }
    // Below the caps every list ends with a lookup that finds nothing.
    const Figures f = measure(64, 1000, runs);
    std::printf("%6d %10d %12d %10.1f %12.1f %10.1f  (lists below their caps)\n", 64, 1000, f.size, f.parse_ms,
                f.serialize_ms, f.xml_ms);
    return 0;
}

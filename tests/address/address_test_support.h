// What the address tests share: a host of the dock's own, the fixture
// project, and a network client linked to the fake controller on 127.0.0.1.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "address/zt_address_host.h"
#include "support/address_test_host.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_upload.h"
#include "store/zt_project_store.h"
#include "net/net_client_fixture.h"
#include "support/fake_controller.h"

namespace at {

// The tests' address host with a client of its own: what it sends goes to
// the fake controller.
class Test_Host : public Address_Test_Host {
public:
    CZT_Forgel_Network_Client *m_client = nullptr;

    bool connected() const override { return m_client && m_client->is_connected(); }
    bool send_netvar(const ZT_Addr_Tgm &tgm) override { return m_client && m_client->send_netvar(tgm); }
    bool upload_addresses() override { return ::upload_addresses(); }
};

// A telegram as the fake controller received it.
struct Sent_Tgm {
    int module_src, module_dst, cmd;
    ZT_Addr sender, group;
    int data_typ, data_length;
    QByteArray data; // data_length bytes
};

inline Sent_Tgm sent_tgm(const QByteArray &payload)
{
    auto rd = [&](int i) {
        const auto *p = reinterpret_cast<const unsigned char *>(payload.constData()) + 4 * i;
        return int(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
    };
    Sent_Tgm t;
    t.module_src = rd(0);
    t.module_dst = rd(1);
    t.cmd = rd(2);
    t.sender = ZT_Addr(rd(3), rd(4), rd(5));
    t.group = ZT_Addr(rd(6), rd(7), rd(8));
    t.data_typ = rd(9);
    t.data_length = rd(10);
    t.data = payload.mid(44, t.data_length);
    return t;
}

using nc::wait_for;

// The fake controller and a client connected to it, made the program's
// client (upload_addresses sends through it).
struct Link {
    tt::Fake_Controller fake;
    std::unique_ptr<CZT_Forgel_Network_Client> client;
    ZT_Routes::_route route;

    bool open()
    {
        if (!fake.listen())
            return false;
        client.reset(new CZT_Forgel_Network_Client);
        zt_set_network_client(client.get());
        route = nc::direct_route(fake);
        client->connect_to_target(&route);
        return fake.wait_for_connections(1) && wait_for([this] { return client->is_connected(); });
    }
    ~Link()
    {
        if (client)
            client->close_connection();
        zt_set_network_client(nullptr);
    }
    // Telegrams (13) received so far.
    QList<Sent_Tgm> telegrams() const
    {
        QList<Sent_Tgm> out;
        for (const tt::Fake_Message &m : fake.received(13))
            out.append(sent_tgm(m.payload));
        return out;
    }
};

// Main groups 2, 10, 100, 31, 32, 1000; addresses 1/7/255, 1/8/0, 1/0/256,
// 1/2/3 "Licht Küche" listening to 1/1/1 and 2/2/2, 1/1/3, 1/1/7, 2/0/0,
// 2/0/1, 2/0/5, 1/2/4 "Flurlicht" and 5/1/1.
inline void fill_fixture(ZT_Project_Store &s)
{
    ZT_Addr_Tree &t = s.m_addr_tree;
    for (int hg : {2, 10, 100, 31, 32, 1000})
        t.add_or_update_addr_hg(ZT_Addr_HG(hg, QByteArray("HG ") + QByteArray::number(hg)));
    t.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoss"));
    t.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "Licht"));
    t.add_or_update_addr_mg(ZT_Addr_MG(2, 0, "Zone"));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 7, 255, "Grenze", 1));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 8, 0, "Mitte zu gross", 1));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 0, 256, "Unter zu gross", 1));
    ZT_Addr_Db *licht = t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Licht Küche", 5));
    licht->set_listen_addresses({ZT_Addr(1, 1, 1), ZT_Addr(2, 2, 2)});
    licht->set_value(21.5);
    t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 4, "Flurlicht", 1));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 1, 3, "Taster A", 1));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 1, 7, "Taster B", 9));
    for (int ug : {0, 1, 5})
        t.add_or_update_addr_db(ZT_Addr_Db(2, 0, ug, QByteArray("Zone ") + QByteArray::number(ug), 1));
    t.add_or_update_addr_db(ZT_Addr_Db(5, 1, 1, "Uhrzeit", 3));
    t.add_or_update_addr_db(ZT_Addr_Db(5, 1, 2, "Datum", 4));
}

} // namespace at

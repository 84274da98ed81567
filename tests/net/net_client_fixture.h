// The set-up the network-client tests share: a fake controller on
// 127.0.0.1 with a client (or the client thread) linked to it, a sink of
// what the client delivers, and a guard that puts back the process-wide
// values a test changes.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QSettings>
#include <QVariant>

#include "model/zt_addr_tgm.h"
#include "model/zt_routes.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_network_client_thread.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_msg_sender.h"

namespace nc {

using tt::Fake_Controller;

template <class Pred> bool wait_for(Pred pred, int timeout_ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeout_ms)
            return pred();
        Fake_Controller::pump(5);
    }
    return true;
}

inline ZT_Routes::_route direct_route(const Fake_Controller &fake)
{
    ZT_Routes::_route r;
    r.m_str_ip = fake.host_port();
    r.m_str_name = "Test";
    return r;
}

// What a client delivered.
struct Got {
    uint32_t id;
    uint32_t size;
    uint32_t size_padded;
    bool has_data;
    QByteArray payload; // size bytes
    char after_padded;  // the byte behind the padded payload
};

struct Sink {
    QList<Got> msgs;
    QList<ZT_Addr_Tgm> tgms;
    QList<bool> connects;
    QList<ZT_Routes::_route> routes;

    explicit Sink(CZT_Forgel_Network_Client *c)
    {
        QObject::connect(c, QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Forgel_Network_Client::onDataReadClient),
                         c, [this](CZT_Network_Msg *m, unsigned char *d) {
                             Got g{m->id, m->size, m->size_padded, d != nullptr, QByteArray(), 0};
                             if (d) {
                                 g.payload = QByteArray(reinterpret_cast<const char *>(d), int(m->size));
                                 g.after_padded = char(d[m->size_padded]);
                             }
                             msgs.append(g);
                         });
        QObject::connect(c, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), c,
                         [this](ZT_Addr_Tgm t) { tgms.append(t); });
        QObject::connect(c, &CZT_Forgel_Network_Client::onConnectClient, c, [this](bool up, ZT_Routes::_route r) {
            connects.append(up);
            routes.append(r);
        });
    }
};

// A fake controller and a client with its sink; `auto &[fake, c, sink] =
// link;` names the three.
struct Client_Link {
    Fake_Controller fake;
    CZT_Forgel_Network_Client client;
    Sink sink{&client};

    // Connects the client by the route and waits until both ends see the
    // link (the fake has accepted it, the client reports it up).
    bool connect(ZT_Routes::_route r)
    {
        const int before = fake.accepted_count();
        return client.connect_to_target(&r) && fake.wait_for_connections(before + 1) &&
               wait_for([this] { return client.m_connected; });
    }
    // Listens and connects on a direct route.
    bool up() { return fake.listen() && connect(direct_route(fake)); }
};

// A fake controller and the client thread.
struct Thread_Link {
    Fake_Controller fake;
    ZT_Network_Client_Thread thread;

    // Starts the thread towards the fake and waits until the fake has
    // accepted the connection and the thread reports it up: only then does
    // what the fake sends reach the thread.
    bool up(ZT_Thread_Recv_Handler handler)
    {
        return fake.listen() && thread.start(fake.host_port().constData(), handler) &&
               fake.wait_for_connections(1) && wait_for([this] { return thread.is_connected(); });
    }
};

// Puts back what a client test may change for the whole process: the relay
// host setting, the clock of the frame headers, the value lookup, the
// project store and the global client.
class Process_Values {
public:
    Process_Values()
        : m_relay(settings().value(QStringLiteral("m_str_relay_host"))), m_store(g_project_store),
          m_client(g_network_client), m_sender(g_msg_sender)
    {
        settings().remove(QStringLiteral("m_str_relay_host"));
    }
    ~Process_Values()
    {
        if (m_relay.isValid())
            settings().setValue(QStringLiteral("m_str_relay_host"), m_relay);
        else
            settings().remove(QStringLiteral("m_str_relay_host"));
        set_time_of_day_clock(nullptr);
        CZT_Forgel_Network_Client::set_value_lookup(nullptr);
        g_project_store = m_store;
        g_network_client = m_client;
        g_msg_sender = m_sender;
    }
    Process_Values(const Process_Values &) = delete;
    Process_Values &operator=(const Process_Values &) = delete;

private:
    static QSettings settings() { return QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")); }

    QVariant m_relay;
    ZT_Project_Store *m_store;
    CZT_Forgel_Network_Client *m_client;
    ZT_Msg_Sender *m_sender;
};

} // namespace nc

// The diagnosis dock's host for tests, and a rig that puts it on the fake
// controller: a store of the test's own, a network client connected over
// 127.0.0.1, the row limit and the CAN setting as the test sets them, an
// address dock with a tree of its own, and records of what the host was
// asked (help pages, selected addresses).
//
//   Diag_Test_Rig rig;
//   QVERIFY(rig.start());
//   CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &rig.host);
//   ...
//   QCOMPARE(rig.requests(), (QList<Diag_Request>{{42, 0}}));   // 42/43 and their channel
#pragma once

#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QTimer>
#include <QtTest>
#include <QStringList>
#include <QTreeWidget>
#include <QtEndian>

#include "diagnostics/zt_diag_host.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"

// Chooses the entry at index (separators count) of the next context menu
// that opens, once the caller's menu runs its loop.
inline void diag_choose_menu_entry(int index)
{
    QTimer::singleShot(0, [index] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->setActiveAction(menu->actions().at(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The address dock as the monitor sees it.
class Diag_Test_Dock : public ZT_Address_Dock {
public:
    void set_modified(bool modified) override { modified_calls.append(modified); }
    QTreeWidget *address_tree() override { return &tree; }
    // A drag sent by a test has no source; drag_from_tree stands for the tree.
    bool is_own_tree(const QObject *widget) const override
    {
        return (widget && (widget == &tree || widget == tree.viewport())) || (!widget && drag_from_tree);
    }
    QTreeWidgetItem *select_address(int main_group, int middle_group, int sub_group) override
    {
        selected.append(ZT_Addr(main_group, middle_group, sub_group));
        return nullptr;
    }

    QTreeWidget tree;
    bool drag_from_tree = false;
    QList<ZT_Addr> selected;
    QList<bool> modified_calls;
};

class Diag_Test_Host : public ZT_Diag_Host {
public:
    bool connected() const override { return m_client && m_client->is_connected(); }
    bool send_data(unsigned int id, const QByteArray &payload) override
    {
        return connected() && m_client->send_data(id, payload);
    }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        return connected() && m_client->send_text(id, text);
    }
    bool send_cmd(unsigned int id) override { return connected() && m_client->send_cmd(id); }
    void set_modified(bool) override {}
    bool play() const override { return false; }
    int diag_max_rows() const override { return m_max_rows; }
    bool show_can_esd() const override { return m_can_esd; }
    ZT_Address_Dock *address_dock() override { return m_no_dock ? nullptr : &dock; }
    ZT_Project_Store *store() override { return m_store; }
    void help_local(const QString &path) override { help_paths.append(path); }

    ZT_Project_Store *m_store = nullptr;
    CZT_Forgel_Network_Client *m_client = nullptr;
    int m_max_rows = 200;
    bool m_can_esd = false;
    bool m_no_dock = false; // as without an engineering window
    Diag_Test_Dock dock;
    QStringList help_paths;
};

// A start (42) or stop (43) request and its channel.
using Diag_Request = QPair<quint32, quint32>;

class Diag_Test_Rig {
public:
    // Never sent by the program: requests() waits for it.
    static constexpr unsigned k_marker_id = 59998;

    Diag_Test_Rig()
    {
        host.m_store = &store;
        host.m_client = &client;
    }
    ~Diag_Test_Rig() { client.close_connection(); }

    // Listens and connects the client; false on failure.
    bool start() { return fake.listen() && connect_client(); }
    bool connect_client()
    {
        ZT_Routes::_route r;
        r.m_str_ip = fake.host_port();
        const int want = fake.accepted_count() + 1;
        client.connect_to_target(&r);
        for (int i = 0; i < 250 && !client.m_connected; ++i)
            tt::Fake_Controller::pump(20);
        if (!client.m_connected || !fake.wait_for_connections(want))
            return false;
        requests(); // what came with the log-in
        return true;
    }
    void disconnect_client()
    {
        client.close_connection();
        fake.wait_for_no_connection();
    }
    // The 42/43 requests that reached the fake since the last call, in order
    // (every message sent before the call has arrived); the record is cleared.
    QList<Diag_Request> requests()
    {
        const int before = fake.count(k_marker_id);
        if (client.send_cmd(k_marker_id))
            for (int i = 0; i < 250 && fake.count(k_marker_id) == before; ++i)
                tt::Fake_Controller::pump(10);
        QList<Diag_Request> out;
        for (const tt::Fake_Message &m : fake.received())
            if (m.id() == zt_msg::k_diag_start || m.id() == zt_msg::k_diag_stop)
                out.append(Diag_Request(m.id(), m.payload.size() == 4 ? qFromLittleEndian<quint32>(m.payload.constData())
                                                                     : 0xFFFFFFFFu));
        fake.clear_received();
        return out;
    }

    ZT_Project_Store store;
    tt::Fake_Controller fake;
    CZT_Forgel_Network_Client client;
    Diag_Test_Host host;
};

// The hardware pages' host for tests, and a rig that puts it on the fake
// controller: a store of the test's own, a network client connected over
// 127.0.0.1, the Login/Play flag as the test sets it, and records of what
// the host was asked (changed marks, help pages, wait cursor, logouts).
//
//   HW_Test_Rig rig;
//   QVERIFY(rig.start());                  // listens, connects, logs nothing in
//   CZT_HW_Settings_Mail page(nullptr, &rig.host);
//   rig.route_to(&page);                   // controller messages reach the page
//   ...
//   QVERIFY(rig.settle());                 // every message sent so far arrived
//   QCOMPARE(rig.fake.count(210), 1);
//
// A settings record that the fake sends (ids of the settings family) is
// written into the rig's store before the page sees it, as the engineering
// window does.
#pragma once

#include <QTreeWidget>
#include <functional>
#include <memory>

#include "hardware/controller/zt_hw_form.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_network_msg.h"
#include "net/zt_address_dock.h"
#include "settings_records/zt_settings_family.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"

// The texts of a column of the tree's top-level rows, top to bottom.
inline QStringList hw_column_texts(const QTreeWidget *tree, int column)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(column);
    return out;
}

// A text payload as the controller sends it: with its zero byte.
inline QByteArray hw_text0(const QByteArray &text)
{
    return text + '\0';
}

// The address dock as the pages see it: a tree of its own.
class HW_Test_Dock : public ZT_Address_Dock {
public:
    void set_modified(bool modified) override
    {
        modified_calls.append(modified);
        m_modified = modified;
    }
    bool is_modified() const override { return m_modified; }
    QTreeWidget *address_tree() override { return &tree; }
    bool is_own_tree(const QObject *widget) const override { return widget == &tree || widget == tree.viewport(); }
    QTreeWidgetItem *select_address(int main_group, int middle_group, int sub_group) override
    {
        selected.append(ZT_Addr(main_group, middle_group, sub_group));
        return nullptr;
    }
    void sync_tree(bool to_project) override { sync_calls.append(to_project); }

    QTreeWidget tree;
    QList<bool> modified_calls;
    QList<ZT_Addr> selected; // select_address calls
    QList<bool> sync_calls;
    bool m_modified = false;
};

class HW_Test_Host : public ZT_HW_Form {
public:
    ZT_Project_Store *store() override { return m_store; }
    bool connected() const override { return m_client && m_client->is_connected(); }
    bool play() const override { return m_play; }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        return connected() && m_client->send_text(id, text);
    }
    bool send_cmd(unsigned int id) override { return connected() && m_client->send_cmd(id); }
    bool send_data(unsigned int id, const QByteArray &data) override
    {
        return connected() && m_client->send_data(id, data);
    }
    // The store's address tree as the window sends it: 500, 501 per main
    // group, 502 per middle group, 503 per address, 504.
    bool upload_addresses() override
    {
        ++uploads;
        if (!m_store || !send_text(zt_msg::k_addr_begin, QByteArray()))
            return false;
        ZT_Addr_Tree &tree = m_store->m_addr_tree;
        for (int h = 0; h < tree.hg_count(); ++h) {
            ZT_Addr_HG *hg = tree.hg(h);
            if (!send_text(zt_msg::k_addr_main_group, hg->serialize()))
                return false;
            for (int m = 0; m < hg->mg_count(); ++m) {
                ZT_Addr_MG *mg = hg->mg(m);
                if (!send_text(zt_msg::k_addr_middle_group, mg->serialize()))
                    return false;
                for (int d = 0; d < mg->db_count(); ++d)
                    if (!send_text(zt_msg::k_addr_entry, mg->db(d)->serialize()))
                        return false;
            }
        }
        return send_text(zt_msg::k_addr_end, QByteArray());
    }
    void apply_play() override { ++play_applied; }
    QString working_dir() const override { return m_working_dir; }
    void set_modified(bool modified) override { modified_calls.append(modified); }
    ZT_Address_Dock *address_dock() override { return &dock; }
    QList<CZT_Gui_Control_Container *> pages() override { return m_pages; }
    void push_wait_cursor() override { max_waits = qMax(max_waits, ++waits); }
    void pop_wait_cursor() override { waits = qMax(0, waits - 1); }
    void help_local(const QString &path) override { help_paths.append(path); }
    bool show_can_esd() const override { return m_can_esd; }
    QString install_folder() const override { return m_install_folder; }
    // File dialogs take the next queued name (none queued: cancelled).
    QString open_file_name(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        dialog_folders.append(folder);
        return file_answers.isEmpty() ? QString() : file_answers.takeFirst();
    }
    QString save_file_name(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        dialog_folders.append(folder);
        return file_answers.isEmpty() ? QString() : file_answers.takeFirst();
    }
    // As the window: leaves Login/Play and closes the link.
    void logout_controller() override
    {
        ++logouts;
        m_play = false;
        if (on_logout)
            on_logout();
        else if (m_client)
            m_client->close_connection();
    }

    ZT_Project_Store *m_store = nullptr;
    CZT_Forgel_Network_Client *m_client = nullptr;
    bool m_play = false;
    bool m_can_esd = false;
    QString m_install_folder;
    QStringList file_answers;
    QStringList dialog_folders;
    HW_Test_Dock dock;
    QList<CZT_Gui_Control_Container *> m_pages; // the visualisation page canvases
    QList<bool> modified_calls;
    QStringList help_paths;
    int waits = 0;
    int max_waits = 0;
    int logouts = 0;
    int uploads = 0;
    int play_applied = 0;
    QString m_working_dir;
    std::function<void()> on_logout;
};

class HW_Test_Rig {
public:
    // Never sent by the program: settle() waits for it.
    static constexpr unsigned k_marker_id = 59999;

    HW_Test_Rig()
    {
        host.m_store = &store;
        host.m_client = &client;
        QObject::connect(&client,
                         qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                         &client, [this](CZT_Network_Msg *m, unsigned char *d) { deliver(m, d); });
    }
    ~HW_Test_Rig() { client.close_connection(); }

    // Listens and connects the client; false on failure.
    bool start()
    {
        if (!fake.listen())
            return false;
        return connect_client();
    }
    bool connect_client()
    {
        ZT_Routes::_route r;
        r.m_str_ip = fake.host_port();
        const int want = fake.accepted_count() + 1;
        client.connect_to_target(&r);
        for (int i = 0; i < 250 && !client.m_connected; ++i)
            tt::Fake_Controller::pump(20);
        if (!client.m_connected || !fake.wait_for_connections(want) || !settle())
            return false;
        fake.clear_received(); // the log-in the client sends
        return true;
    }
    void disconnect_client()
    {
        client.close_connection();
        fake.wait_for_no_connection();
    }
    // Every message the client sent before this call has reached the fake.
    bool settle()
    {
        const int before = fake.count(k_marker_id);
        if (!client.send_cmd(k_marker_id))
            return true; // not connected: nothing can be under way
        for (int i = 0; i < 250 && fake.count(k_marker_id) == before; ++i)
            tt::Fake_Controller::pump(10);
        return fake.count(k_marker_id) > before;
    }
    // Messages of the ids given (marker left out), in arrival order.
    QList<quint32> sent_ids() const
    {
        QList<quint32> ids;
        for (const tt::Fake_Message &m : fake.received())
            if (m.id() != k_marker_id)
                ids.append(m.id());
        return ids;
    }
    // The fake sends a message and the rig waits until the page got it.
    bool receive(quint32 id, const QByteArray &payload = QByteArray())
    {
        const int before = delivered;
        if (!fake.send_message(id, payload))
            return false;
        for (int i = 0; i < 250 && delivered == before; ++i)
            tt::Fake_Controller::pump(10);
        return delivered > before;
    }

    // A page on the rig's host, controller messages routed to it, shown;
    // what the show sent and marked is left out of the records.
    template <class Page>
    std::unique_ptr<Page> show_page()
    {
        std::unique_ptr<Page> page(new Page(nullptr, &host));
        route_to(page.get());
        page->show();
        if (!settle())
            qWarning("HW_Test_Rig: the messages of the show did not arrive");
        fake.clear_received();
        host.modified_calls.clear();
        return page;
    }
    // Hides the page (it stores) and waits for what it sent.
    bool leave(QWidget *page)
    {
        page->hide();
        return settle();
    }

    // Controller messages go to this page (or function) from now on.
    void route_to(CZT_HW_Settings_Base *page)
    {
        target = [page](CZT_Network_Msg *m, unsigned char *d) { page->on_message(m, d); };
    }

    ZT_Project_Store store;
    tt::Fake_Controller fake;
    CZT_Forgel_Network_Client client;
    HW_Test_Host host;
    std::function<void(CZT_Network_Msg *, unsigned char *)> target;
    int delivered = 0;

private:
    void deliver(CZT_Network_Msg *m, unsigned char *d)
    {
        int count = 0;
        const ZT_Settings_Info *rows = zt_settings_family(&count);
        for (int i = 0; i < count; ++i)
            if (int(m->id) == rows[i].msg_id && rows[i].member) {
                const char *text = reinterpret_cast<const char *>(d);
                rows[i].member(store).set_text(d ? QByteArray(text, int(qstrnlen(text, m->size))) : QByteArray());
            }
        if (target)
            target(m, d);
        ++delivered;
    }
};

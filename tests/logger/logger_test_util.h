// Helpers of the data-monitoring tests: a recording host, a form whose menus
// and boxes answer from the test, a project store with addresses and views,
// the network client connected to the fake controller, log records, and a
// fixed clock.
#pragma once

#include "support/test_util.h"
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

#include <QElapsedTimer>

#include "logger/zt_logger_main_form.h"
#include "logger/zt_logger_main_form_tree.h"
#include <QTreeWidget>
#include "model/zt_eis.h"
#include "net/zt_forgel_network_client.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_shots.h"
#include "tarno_valis_common/zt_globals.h"

namespace lt {

struct Host_Log {
    int pushes = 0;
    int pops = 0;
    int modified = 0;
    int closes = 0;
    QStringList help;
    QTreeWidget *dock_tree = nullptr;
    bool drag_from_dock = true;
    QVector<ZT_Addr> selected;
    QString working_dir;
    // What the host gives the form: the project and the controller link.
    ZT_Project_Store *store = nullptr;
    ZT_Msg_Sender *sender = nullptr;
    int depth() const { return pushes - pops; }
};

class Test_Host : public ZT_Logger_Host {
public:
    Test_Host(Host_Log *log, bool workbench, bool play = true) : m_log(log), m_workbench(workbench), m_play(play) {}
    bool play() const override { return m_play; }
    bool operator_window() const override { return !m_workbench; }
    bool workbench() const override { return m_workbench; }
    void set_modified(bool) override { ++m_log->modified; }
    void push_wait_cursor() override { ++m_log->pushes; }
    void pop_wait_cursor() override { ++m_log->pops; }
    void close_form() override { ++m_log->closes; }
    bool show_help_page(const QString &path) override
    {
        m_log->help << path;
        return true;
    }
    QTreeWidget *address_tree() const override { return m_log->dock_tree; }
    // The drop events of the tests carry no drag source of their own: the
    // test says whether the drag comes from the dock's tree.
    bool is_address_tree(QObject *source) const override
    {
        return m_log->dock_tree && (source == m_log->dock_tree || (!source && m_log->drag_from_dock));
    }
    void select_address(const ZT_Addr &addr) override { m_log->selected << addr; }
    QString working_dir() const override { return m_log->working_dir; }
    ZT_Project_Store *store() override { return m_log->store; }
    ZT_Msg_Sender *sender() const override { return m_log->sender; }
    // The form sends through sender(); the shared core's link is not used.
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }

private:
    Host_Log *m_log;
    bool m_workbench;
    bool m_play;
};

// Menus answer with menu_choice (-1: closed); every shown menu's entries
// are recorded as "text=code" ("-" for a separator, "!" for disabled).
class Form : public CZT_Logger_Main_Form {
public:
    Form(Host_Log *log, bool workbench = false, bool play = true)
        : CZT_Logger_Main_Form(nullptr, new Test_Host(log, workbench, play))
    {
    }
    int menu_choice = -1;
    QStringList menu_entries;
    bool yes = true;
    int questions = 0;
    QStringList notices;
    QString text_answer;
    QString text_proposed;
    bool text_ok = true;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Runs instead of a modal dialog; its result is the dialog's.
    std::function<int(QDialog *)> dialog_hook;
    QStringList dialogs;
    Qt::KeyboardModifiers keyboard_modifiers() const override { return modifiers; }

protected:
    int run_menu(QMenu *menu) override
    {
        menu_entries.clear();
        for (QAction *a : menu->actions())
            menu_entries << (a->isSeparator() ? QStringLiteral("-")
                                              : a->text() + QLatin1Char('=') + QString::number(a->data().toInt()) +
                                                    (a->isEnabled() ? QString() : QStringLiteral("!")));
        return menu_choice;
    }
    bool ask_yes_no(const QString &) override
    {
        ++questions;
        return yes;
    }
    void show_notice(const QString &text) override { notices << text; }
    bool ask_text(const QString &, const QString &, QString *text) override
    {
        text_proposed = *text;
        *text = text_answer;
        return text_ok;
    }
    int run_dialog(QDialog *dialog) override
    {
        dialogs << dialog->metaObject()->className();
        return dialog_hook ? dialog_hook(dialog) : 0;
    }
};

inline int64_t g_clock_ms = 0;
inline int64_t fixed_clock()
{
    return g_clock_ms;
}
inline void set_clock_secs(int64_t secs)
{
    g_clock_ms = secs * 1000;
    set_time_of_day_clock(&fixed_clock);
}

// Local time zone of the tests.
inline void use_berlin_time()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

// An address entry of type 9 (four-byte float) unless given.
inline ZT_Addr_Db *add_address(ZT_Project_Store &store, int hg, int mg, int ug, const QByteArray &name, int typ = 9)
{
    ZT_Addr_Db db(hg, mg, ug, name, typ);
    return store.m_addr_tree.add_or_update_addr_db(db);
}

inline ZT_Settings_Logger_View &add_view(ZT_Project_Store &store, const QByteArray &name,
                                         const QVector<ZT_Addr> &addrs)
{
    ZT_Settings_Logger_View v{QByteArray()};
    v.m_str_guid = "{guid-" + name + "}";
    v.m_str_name = name;
    for (const ZT_Addr &a : addrs)
        v.add_address(a);
    store.m_settings_logger.m_list_view.append(v);
    return store.m_settings_logger.m_list_view.last();
}

// A log record of a group address with a value of the EIS type (0: type
// left to the address entry, data as type 9).
inline ZT_Log_Record record(const ZT_Addr &a, double value, uint32_t time, int typ = 9)
{
    ZT_Log_Record r;
    r.m_tgm.m_module_src = 2;
    r.m_tgm.m_module_dst = 4;
    r.m_tgm.m_cmd = 2;
    r.m_tgm.m_addr_group = a;
    r.m_tgm.m_data_typ = typ;
    encode_eis_value(value, r.m_tgm.m_data, typ == 0 ? 9 : typ);
    r.m_tgm.m_data_length = 4;
    r.m_time = time;
    return r;
}

inline QByteArray records_bytes(const std::vector<ZT_Log_Record> &list, int extra_bytes = 0)
{
    QByteArray out(int(list.size() * sizeof(ZT_Log_Record)) + extra_bytes, '\x5a');
    if (!list.empty())
        std::memcpy(out.data(), list.data(), list.size() * sizeof(ZT_Log_Record));
    return out;
}

// Store, fake controller and a client connected to it whose messages and
// telegrams reach the form as the main windows hand them on.
class Online {
public:
    Online()
    {
        store.reset(new ZT_Project_Store);
        fake.reset(new tt::Fake_Controller);
        client.reset(new CZT_Forgel_Network_Client);
        zt_set_network_client(client.get());
    }
    ~Online()
    {
        client.reset();
        fake.reset();
        store.reset();
    }
    // The host of a form made with this log gives this store and client.
    void bind(Host_Log &log)
    {
        log.store = store.get();
        log.sender = client.get();
    }
    bool connect_client()
    {
        if (!fake->listen())
            return false;
        ZT_Routes::_route r;
        r.m_str_name = "Test";
        r.m_str_ip = fake->host_port();
        if (!client->connect_to_target(&r) || !fake->wait_for_connections(1))
            return false;
        QElapsedTimer t;
        t.start();
        while (!client->is_connected() && t.elapsed() < 5000)
            tt::Fake_Controller::pump(10);
        return client->is_connected();
    }
    void attach(CZT_Logger_Main_Form *form)
    {
        QObject::connect(client.get(),
                         QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Forgel_Network_Client::onDataReadClient),
                         form, [form](CZT_Network_Msg *m, unsigned char *d) { form->on_message(m, d); });
        QObject::connect(client.get(), QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), form,
                         [this, form](ZT_Addr_Tgm t) {
                             apply_tgm_to_addr_tree(store->m_addr_tree, t);
                             form->on_telegram(t);
                         });
    }
    // Waits for the client to deliver until pred holds.
    template <class Pred> bool until(Pred pred, int timeout_ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > timeout_ms)
                return false;
            tt::Fake_Controller::pump(2);
        }
        return true;
    }

    std::unique_ptr<ZT_Project_Store> store;
    std::unique_ptr<tt::Fake_Controller> fake;
    std::unique_ptr<CZT_Forgel_Network_Client> client;
};

inline bool screenshot(QWidget *w, const QString &name)
{
    return w->grab().save(tarno_test::shot_path(QStringLiteral("logger"), name + QStringLiteral(".png")));
}

} // namespace lt

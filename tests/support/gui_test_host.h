// A host of the visual controls for tests: a project store of the test's
// own, an optional client, the mode and the play flag as the test sets them;
// the window's other services answer as no window would (tests override
// what they watch).
#pragma once

#include <QMap>
#include <QPixmap>

#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "net/zt_forgel_network_client.h"
#include "store/zt_project_store.h"

class Gui_Test_Host : public ZT_Gui_Host {
public:
    bool play() const override { return m_play; }
    bool app_mode() const override { return m_app; }
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override
    {
        return m_store ? m_store->m_addr_tree.find_addr_db(addr) : nullptr;
    }
    bool send_value(const ZT_Addr &addr, double value) override
    {
        return m_client && m_client->send_value(addr, value);
    }
    bool connected() const override { return m_client && m_client->is_connected(); }
    QList<ZT_GUI_Page> *project_gui_pages() override { return m_store ? &m_store->m_gui_pages : nullptr; }
    QList<ZT_LOGIC_Page> *project_logic_pages() override { return m_store ? &m_store->m_logic_pages : nullptr; }
    ZT_Project_Store *store() override { return m_store; }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        return m_client && m_client->is_connected() && m_client->send_text(id, text);
    }
    bool send_cmd(unsigned int id) override
    {
        return m_client && m_client->is_connected() && m_client->send_cmd(id);
    }
    bool send_data(unsigned int id, const QByteArray &data) override
    {
        return m_client && m_client->is_connected() && m_client->send_data(id, data);
    }

    // Resource and file images, loaded once, as the window's cache does.
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_pixmap_cache.find(name);
        if (it == m_pixmap_cache.end())
            it = m_pixmap_cache.insert(name, QPixmap(name));
        return &it.value();
    }

    ZT_Gui_Editor *gui_editor() override { return m_gui_editor; }
    // The operator window's commands: none, as in the workbench.
    ZT_Operator_Commands *operator_commands() override { return nullptr; }
    bool editor() const override { return false; }

    int orientation() const override { return 2; }
    void sync_logic_editor() override {}
    void reload_address_panel(CZT_Gui_Control *) override {}
    QString language_main() const override { return QStringLiteral("de"); }
    QString language_usr() const override { return QString(); }
    void set_language(const QString &, const QString &) override {}
    bool allow_program_start() const override { return false; }
    QPixmap *project_pixmap(const QString &) override { return nullptr; }
    void go_prev_page() override {}
    void go_next_page() override {}
    void go_page_by_guid(const QString &, const QString &) override {}
    double app_font_factor() const override { return 1.0; }
    bool pages_ready() const override { return true; }
    bool update_running() const override { return false; }
    QList<CZT_Gui_Control_Container *> pages() override { return {}; }
    void set_modified(bool) override {}
    void refill_settings_pages() override {}
    void store_user_settings_page() override {}

    ZT_Project_Store *m_store = nullptr;
    // The engineering window's editing services; null as in the operator window.
    ZT_Gui_Editor *m_gui_editor = nullptr;
    QMap<QString, QPixmap> m_pixmap_cache;
    CZT_Forgel_Network_Client *m_client = nullptr;
    bool m_app = true;
    bool m_play = true;
};

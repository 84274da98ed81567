// A host of the visual controls for tests: a project store of the test's
// own, an optional client, the mode and the play flag as the test sets them.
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

    // Resource and file images, loaded once, as the window's cache does.
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_pixmap_cache.find(name);
        if (it == m_pixmap_cache.end())
            it = m_pixmap_cache.insert(name, QPixmap(name));
        return &it.value();
    }

    ZT_Gui_Editor *gui_editor() override { return m_gui_editor; }

    ZT_Project_Store *m_store = nullptr;
    // The engineering window's editing services; null as in the operator window.
    ZT_Gui_Editor *m_gui_editor = nullptr;
    QMap<QString, QPixmap> m_pixmap_cache;
    CZT_Forgel_Network_Client *m_client = nullptr;
    bool m_app = true;
    bool m_play = true;
};

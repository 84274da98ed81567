// An address host for tests: the test's store, dock and mode; it records
// what the dock and dialogs ask of the window (marks, help pages, searches,
// the import folder, the wait cursor) and drives the dock's title itself.
#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include "address/zt_address_host.h"
#include "model/zt_addr.h"
#include "store/zt_project_store.h"

class Address_Test_Host : public ZT_Address_Host {
public:
    ZT_Project_Store *store() override { return m_store; }
    bool play() const override { return m_play; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    bool send_netvar(const ZT_Addr_Tgm &) override { return false; }
    bool upload_addresses() override { return false; }
    void set_modified(bool modified) override { project_modified.append(modified); }
    QString import_folder() const override { return m_import_folder; }
    void set_import_folder(const QString &folder) override { m_import_folder = folder; }
    void push_wait_cursor() override { ++wait_cursor; }
    void pop_wait_cursor() override { --wait_cursor; }
    void help_local(const QString &path) override { help_pages.append(path); }
    void search_uses(ZT_Addr_Db *db) override { searched.append(db->address()); }
    void edit_find() override { ++finds; }
    ZT_Address_Dock *address_dock() override { return m_dock; }
    QDate current_date() const override { return m_today; }
    bool title_timer() const override { return false; } // tests drive the ticks

    ZT_Project_Store *m_store = nullptr;
    ZT_Address_Dock *m_dock = nullptr;
    bool m_play = false;
    QDate m_today = QDate(2024, 12, 29); // a Sunday
    QString m_import_folder;
    QList<bool> project_modified;
    QStringList help_pages;
    QList<ZT_Addr> searched;
    int finds = 0;
    int wait_cursor = 0;
};

// The settings-page interface of the hardware configuration pages, beside
// QWidget, and what a page needs of the hardware form that owns it.
#pragma once

#include <QByteArray>

struct CZT_Network_Msg;
struct ZT_Addr_Tgm;

class ZT_HW_Form {
public:
    virtual ~ZT_HW_Form() = default;
    // Marks the hardware form and the project modified.
    virtual void set_modified(bool modified) = 0;
};

class CZT_HW_Settings_Base {
public:
    explicit CZT_HW_Settings_Base(ZT_HW_Form *owner);
    virtual ~CZT_HW_Settings_Base() = default;

    // Every page reads its record into its widgets and back.
    virtual void sync_settings(bool to_project) = 0;
    // The others do nothing here (check_modified: is_modified()); a page
    // overrides what it uses.
    virtual void on_telegram(const ZT_Addr_Tgm &tgm) { (void)tgm; }
    virtual void on_message(CZT_Network_Msg *msg, unsigned char *data) { (void)msg; (void)data; }
    virtual void on_connect(bool connected) { (void)connected; }
    virtual bool check_modified() { return is_modified(); }
    virtual void send_settings() {}
    // Stores the flag; when set also marks the owner form (and project).
    virtual void set_modified(bool modified);
    virtual bool is_modified();
    // Empty here; a page's override calls it first.
    virtual void set_online(bool online);
    virtual void on_timer() {}
    virtual void poll_status() {}
    virtual void edit_delete() {}
    virtual void edit_copy() {}
    virtual void edit_cut() {}
    virtual void edit_paste() {}

protected:
    ZT_HW_Form *m_owner = nullptr;
    QByteArray m_str_snapshot;
    bool m_modified = false;
    bool m_updating = false; // true while sync_settings runs
};

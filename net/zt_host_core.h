// What every editor's host interface shares: the open project, the main
// window's modified mark, the Login/Play mode, the controller connection
// and sending. Declared here once; the host interfaces (ZT_Gui_Host,
// ZT_Logic_Host, ZT_Address_Host, ZT_HW_Form, ZT_Online_Host, ZT_Diag_Host,
// ZT_Search_Host, ZT_Logger_Host) derive from it, and a program's host
// classes take one core that answers for all of them (ZT_Core_Bound below).
#pragma once

class QByteArray;
class ZT_Project_Store;

class ZT_Host_Core {
public:
    virtual ~ZT_Host_Core() = default;

    // The open project's store, or null.
    virtual ZT_Project_Store *store() = 0;
    // Marks the main window's project modified, or clears the mark.
    virtual void set_modified(bool modified) = 0;
    // Login/Play flag of the main window.
    virtual bool play() const = 0;
    // The network client's link to the controller is up.
    virtual bool connected() const = 0;
    // Messages to the controller; false when nothing went out (not
    // connected). A text goes with its terminating zero byte; data are
    // exactly these bytes as the payload.
    virtual bool send_text(unsigned int id, const QByteArray &text) = 0;
    virtual bool send_cmd(unsigned int id) = 0;
    virtual bool send_data(unsigned int id, const QByteArray &data) = 0;
};

// A host interface whose shared services are the given core's.
template <class Host>
class ZT_Core_Bound : public Host {
public:
    explicit ZT_Core_Bound(ZT_Host_Core &core) : m_core(core) {}

    ZT_Project_Store *store() override { return m_core.store(); }
    void set_modified(bool modified) override { m_core.set_modified(modified); }
    bool play() const override { return m_core.play(); }
    bool connected() const override { return m_core.connected(); }
    bool send_text(unsigned int id, const QByteArray &text) override { return m_core.send_text(id, text); }
    bool send_cmd(unsigned int id) override { return m_core.send_cmd(id); }
    bool send_data(unsigned int id, const QByteArray &data) override { return m_core.send_data(id, data); }

protected:
    ZT_Host_Core &core() const { return m_core; }

private:
    ZT_Host_Core &m_core;
};

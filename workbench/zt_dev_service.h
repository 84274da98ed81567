// The local controller server as a service in the workbench: its four
// commands (menu "Extras" and the tray's submenu), each under the wait
// cursor, the administrator box on a failure and the window's
// onRefreshMenu() on success. The service control is the program's own
// unless replaced.
#pragma once

#include <QCoreApplication>
#include <memory>

class CZT_Forgel_Main_Dev;
class QMenu;
class ZT_Service_Control;

class ZT_Dev_Service final {
    Q_DECLARE_TR_FUNCTIONS(ZT_Dev_Service)
public:
    explicit ZT_Dev_Service(CZT_Forgel_Main_Dev &window);
    ~ZT_Dev_Service();
    ZT_Dev_Service(const ZT_Dev_Service &) = delete;
    ZT_Dev_Service &operator=(const ZT_Dev_Service &) = delete;

    // The local server's service (not owned when replaced).
    ZT_Service_Control *control();
    void set_control(ZT_Service_Control *control);

    void start();
    void stop();
    void install();
    void remove();
    // The tray's service submenu, enabled by the service's state now.
    void add_tray_entries(QMenu *service);

private:
    // Success: onRefreshMenu(); failure: the administrator box.
    void finish(bool ok);

    CZT_Forgel_Main_Dev &m_w;
    std::unique_ptr<ZT_Service_Control> m_own;
    ZT_Service_Control *m_control = nullptr;
};

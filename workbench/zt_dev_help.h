// Help in the workbench: context help through the views in a fixed order,
// the help viewer (the manual) driven through its standard input, the
// online pages in the browser and the about dialog.
#pragma once

#include <QCoreApplication>
#include <QString>

class CZT_Forgel_Main_Dev;
class QProcess;

// The local help page in the program's workbench window (for
// g_workbench_local_help).
void zt_workbench_local_help(const QString &page);

class ZT_Dev_Help final {
    Q_DECLARE_TR_FUNCTIONS(ZT_Dev_Help)
public:
    explicit ZT_Dev_Help(CZT_Forgel_Main_Dev &window) : m_w(window) {}
    ZT_Dev_Help(const ZT_Dev_Help &) = delete;
    ZT_Dev_Help &operator=(const ZT_Dev_Help &) = delete;

    // "Kontexthilfe": the first view that takes the request.
    void context();
    // "Handbuch": starts the viewer unless it runs.
    void manual();
    // The viewer (started when needed) shows the page.
    void page(const QString &str_url);
    // "Onlinehilfe" and "Changelog" in the browser.
    void online();
    void changelog();
    // "Über".
    void about();
    // The help viewer's process (null before the first request).
    QProcess *process() const { return m_process; }

private:
    CZT_Forgel_Main_Dev &m_w;
    QProcess *m_process = nullptr;
};

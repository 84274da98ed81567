/*
 * Holds the one installed address host and a substitute for the time when there is none.
 * address_env() can be called without a null test, because the substitute answers with false,
 * empty or null and otherwise does nothing, while address_host() lets a caller see whether a host
 * is installed. The base class brings working file dialogs, timer choice and date, which a host
 * may override.
 */
#include "address/zt_address_host.h"

#include <QFileDialog>

namespace {

// Not owned: whoever installs a host must take it out again before destroying it.
ZT_Address_Host *s_address_host = nullptr;

// No engineering window: no project, no controller, nothing to mark, no
// dock, no help or search to reach.
class No_Window_Address_Host : public ZT_Address_Host {
public:
    // Even with address_env(), callers have to test the project for null.
    ZT_Project_Store *store() override { return nullptr; }
    bool play() const override { return false; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    bool send_netvar(const ZT_Addr_Tgm &) override { return false; }
    bool upload_addresses() override { return false; }
    void set_modified(bool) override {}
    QString import_folder() const override { return QString(); }
    void set_import_folder(const QString &) override {}
    void push_wait_cursor() override {}
    void pop_wait_cursor() override {}
    void help_local(const QString &) override {}
    void search_uses(ZT_Addr_Db *) override {}
    void edit_find() override {}
    ZT_Address_Dock *address_dock() override { return nullptr; }
};

} // namespace

ZT_Address_Host *address_host()
{
    return s_address_host;
}

ZT_Address_Host &address_env()
{
    static No_Window_Address_Host defaults;
    // The choice is made at each call, so a reference kept across set_address_host goes on naming
    // the earlier host.
    return s_address_host ? *s_address_host : defaults;
}

void set_address_host(ZT_Address_Host *host)
{
    s_address_host = host;
}

QString ZT_Address_Host::open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString ZT_Address_Host::save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

bool ZT_Address_Host::title_timer() const
{
    return true;
}

QDate ZT_Address_Host::current_date() const
{
    return QDate::currentDate();
}

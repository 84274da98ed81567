#include "address/zt_address_host.h"

#include <QFileDialog>

namespace {

ZT_Address_Host *s_address_host = nullptr;

} // namespace

ZT_Address_Host *address_host()
{
    return s_address_host;
}

ZT_Address_Host &address_env()
{
    static ZT_Address_Host defaults;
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

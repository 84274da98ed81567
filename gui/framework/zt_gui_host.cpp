#include "gui/framework/zt_gui_host.h"

#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"

namespace {
ZT_Gui_Host g_default_host;
ZT_Gui_Host *g_host = nullptr;
bool g_popup_open = false;
} // namespace

ZT_Gui_Host *gui_host()
{
    return g_host ? g_host : &g_default_host;
}

void set_gui_host(ZT_Gui_Host *host)
{
    g_host = host;
}

bool zt_popup_open()
{
    return g_popup_open;
}

void set_zt_popup_open(bool open)
{
    g_popup_open = open;
}

bool ZT_Gui_Host::read_project_file(const QString &name, QByteArray *content)
{
    ZT_Project_Store *s = store();
    return s && content && s->get_file(to_local8bit(name), content);
}

QStringList ZT_Gui_Host::project_file_names()
{
    QStringList out;
    ZT_Project_Store *s = store();
    if (!s)
        return out;
    for (const QByteArray &name : s->list_files())
        out.append(from_local8bit(name));
    return out;
}

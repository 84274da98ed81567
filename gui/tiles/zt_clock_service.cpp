#include "gui/tiles/zt_clock_service.h"

#include <QCoreApplication>
#include <functional>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"

namespace {

const char k_clock_service_ctx[] = "ZT_Clock_Service";

ZT_Clock_Result clock_service_upload(ZT_Gui_Host *host, ZT_Settings_Clock &record)
{
    // Offline the client drops the three messages; the project keeps the
    // change all the same, the next upload carries it, and the operator is
    // told that it was not sent.
    const QByteArray text = record.serialize();
    const bool sent = host->connected() && host->send_text(zt_msg::k_settings_clock, text);
    host->send_cmd(zt_msg::k_settings_clock_apply);
    host->send_cmd(zt_msg::k_settings_clock_apply_2);
    // The workbench's clock page shows the uploaded clocks.
    if (host->editor()) {
        host->refill_settings_pages();
        host->set_modified(true);
    }
    return sent ? ZT_Clock_Result::Done : ZT_Clock_Result::Offline;
}

// The clock followers on the built pages, except origin, whose clock GUID
// the filter takes, reload.
template <class Filter>
void clock_service_reload(ZT_Gui_Host *host, CZT_Gui_Control *origin, Filter takes)
{
    for (CZT_Gui_Control_Container *page : gui_built_pages(host->pages())) {
        if (!page)
            continue;
        const QList<CZT_Gui_Control *> controls = page->m_list_controls;
        for (CZT_Gui_Control *c : controls) {
            auto *f = dynamic_cast<ZT_Clock_Follower *>(c);
            if (c != origin && f && takes(f->followed_clock_guid()))
                f->reload_clock();
        }
    }
}

// Every follower of any clock reloads, except origin: the record in memory
// was replaced by the file's.
void clock_service_reload_all(ZT_Gui_Host *host, CZT_Gui_Control *origin)
{
    clock_service_reload(host, origin, [](const QByteArray &guid) { return !guid.isEmpty(); });
}

// The change applied to the project clock of the GUID and uploaded. In the
// operator window it is made to the file's clock record first (another
// program's changes there stay, the change stamp moves) and the record in
// memory becomes the one written; nothing is sent when that fails.
ZT_Clock_Result clock_service_change(ZT_Gui_Host *host, const QByteArray &guid,
                                     const std::function<void(ZT_Settings_Clock::Clock &)> &change,
                                     CZT_Gui_Control *origin)
{
    ZT_Settings_Clock *record = zt_clock_record(host);
    if (!record || guid.isEmpty() || !record->find_clock(guid))
        return ZT_Clock_Result::Unlinked;
    if (!host->app_mode()) {
        change(*record->find_clock(guid));
        const ZT_Clock_Result result = clock_service_upload(host, *record);
        zt_clock_reload_followers(host, guid, origin);
        return result;
    }
    switch (host->store()->save_clock_change(guid, change)) {
    case ZT_Project_Store::Clock_Write::Failed:
        return ZT_Clock_Result::Save_Failed;
    case ZT_Project_Store::Clock_Write::No_Clock:
        // The clock has gone from the file: memory holds the file's record.
        clock_service_reload_all(host, nullptr);
        return ZT_Clock_Result::Unlinked;
    case ZT_Project_Store::Clock_Write::Written:
        break;
    }
    const ZT_Clock_Result result = clock_service_upload(host, *record);
    clock_service_reload_all(host, origin);
    return result;
}

} // namespace

ZT_Settings_Clock *zt_clock_record(ZT_Gui_Host *host)
{
    ZT_Project_Store *store = host ? host->store() : nullptr;
    return store ? &store->m_settings_clock : nullptr;
}

ZT_Settings_Clock::Clock *zt_find_clock(ZT_Gui_Host *host, const QByteArray &guid)
{
    ZT_Settings_Clock *record = zt_clock_record(host);
    if (!record || guid.isEmpty())
        return nullptr;
    return record->find_clock(guid);
}

QString zt_clock_result_text(ZT_Clock_Result result)
{
    switch (result) {
    case ZT_Clock_Result::Done:
        return QString();
    case ZT_Clock_Result::Unlinked:
        return QCoreApplication::translate(k_clock_service_ctx, QT_TRANSLATE_NOOP("ZT_Clock_Service", "Bedienelement nicht mit vorhandener Uhr verknüpft."));
    case ZT_Clock_Result::Offline:
        return QCoreApplication::translate(k_clock_service_ctx, QT_TRANSLATE_NOOP("ZT_Clock_Service", "Keine Verbindung zur Steuerung"));
    case ZT_Clock_Result::Save_Failed:
        return QCoreApplication::translate(k_clock_service_ctx, QT_TRANSLATE_NOOP("ZT_Clock_Service", "Das Projekt konnte nicht gespeichert werden."));
    }
    return QString();
}

ZT_Clock_Result zt_clock_store(ZT_Gui_Host *host, const ZT_Settings_Clock::Clock &copy, CZT_Gui_Control *origin)
{
    return clock_service_change(
        host, copy.m_str_guid, [&copy](ZT_Settings_Clock::Clock &c) { c = copy; }, origin);
}

ZT_Clock_Result zt_clock_toggle(ZT_Gui_Host *host, const QByteArray &guid, CZT_Gui_Control *origin)
{
    const ZT_Settings_Clock::Clock *c = zt_find_clock(host, guid);
    if (!c)
        return ZT_Clock_Result::Unlinked;
    // The state the operator saw, switched: only that field of the clock.
    const int active = c->m_active == 0 ? 1 : 0;
    return clock_service_change(
        host, guid, [active](ZT_Settings_Clock::Clock &clock) { clock.m_active = active; }, origin);
}

void zt_clock_reload_followers(ZT_Gui_Host *host, const QByteArray &guid, CZT_Gui_Control *origin)
{
    if (!host || guid.isEmpty())
        return;
    clock_service_reload(host, origin, [&guid](const QByteArray &g) { return g == guid; });
}

bool zt_clock_lock_toggles(const ZT_Addr_Tgm &tgm, const ZT_Settings_Clock::Clock &clock)
{
    // A read request carries no value.
    if (tgm.m_cmd != ZT_TGM_CMD_WRITE && tgm.m_cmd != ZT_TGM_CMD_RESP)
        return false;
    return int(uchar(tgm.m_data[0])) == clock.m_active;
}

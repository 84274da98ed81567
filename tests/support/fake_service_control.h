// The local server's service kept in memory: installed or not, its state and
// start type; any operation can be refused, and every call is recorded.
#pragma once

#include <QSet>
#include <QStringList>

#include "workbench/zt_service_control.h"

// Simulates a service with plain fields, so a test can preset them, run code against the base
// interface and then read the outcome. Operations log themselves in calls before checking
// installed and refuse, so failed attempts are recorded too. Install and start go through other
// overrides, whose nested calls are logged and can be refused as well.
class Fake_Service_Control : public ZT_Service_Control {
public:
    bool installed = false;
    int state = k_state_stopped; // while installed
    int start_type = k_start_disabled;
    QByteArray program, working_dir;
    // Names of the operations that fail ("install", "delete", "start",
    // "stop", "set_start_type", "state", "exists").
    QSet<QString> refuse;
    QStringList calls;

    bool service_install(const QByteArray &p, const QByteArray &w) override
    {
        // Runs even if the install is then refused, so an existing service may already be gone by
        // that point. The result is ignored: a first install logs "delete", "install" and the
        // start type call, though there was nothing to delete.
        service_delete();
        calls << QStringLiteral("install");
        if (refused("install"))
            return false;
        installed = true;
        state = k_state_stopped;
        program = p;
        working_dir = w;
        // Must follow installed = true, since it fails while nothing is installed; the install
        // succeeds even if this step is refused.
        service_set_start_type(k_start_disabled);
        return true;
    }
    bool service_delete() override
    {
        calls << QStringLiteral("delete");
        if (!installed || refused("delete"))
            return false;
        installed = false;
        return true;
    }
    bool service_start() override
    {
        // Comes before the checks, so starting a running service returns false yet still sets
        // k_start_auto, unless that step is refused.
        service_set_start_type(k_start_auto);
        calls << QStringLiteral("start");
        if (!installed || refused("start") || (state != k_state_stopped && state != k_state_stop_pending))
            return false;
        state = k_state_running;
        return true;
    }
    bool service_stop() override
    {
        calls << QStringLiteral("stop");
        if (!installed || refused("stop"))
            return false;
        if (state == k_state_running || state == k_state_start_pending)
            state = k_state_stopped;
        return true;
    }
    bool service_set_start_type(int type) override
    {
        calls << QStringLiteral("set_start_type %1").arg(type);
        if (!installed || refused("set_start_type"))
            return false;
        start_type = type;
        return true;
    }
    int service_state() override
    {
        calls << QStringLiteral("state");
        return installed && !refused("state") ? state : k_state_none;
    }
    bool service_exists() override
    {
        calls << QStringLiteral("exists");
        return installed && !refused("exists");
    }

private:
    bool refused(const char *name) const { return refuse.contains(QLatin1String(name)); }
};

// A main-window base that records what the base hands to its operations.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include "model/zt_addr_tgm.h"
#include "shell/zt_forgel_main.h"

// Each override notes its arguments in public fields that a test reads afterwards. Only the title
// update also runs the base version; the other overrides replace it.
class Recording_Window : public CZT_Forgel_Main {
public:
    Recording_Window() : CZT_Forgel_Main(nullptr) {}

    void tick(int ms) override { ticks.append(ms); }
    void update_title() override
    {
        ++title_updates;
        CZT_Forgel_Main::update_title();
    }
    void on_connect(bool connected, ZT_Routes::_route route) override
    {
        connects.append(connected);
        last_route = route;
    }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override
    {
        // A null message is recorded as id 0, so this list and update_flag_seen stay the same
        // length and index i in both means the same call.
        messages.append(msg ? msg->id : 0u);
        update_flag_seen.append(m_update_running);
        // Keeps the pointer, not the bytes, so it is good for comparing addresses but must not be
        // read once the buffer is gone.
        last_data = data;
    }
    void on_telegram(ZT_Addr_Tgm tgm) override
    {
        // Appended before the probe runs, so the probe already finds this telegram last in the
        // list.
        telegrams.append(tgm);
        if (on_telegram_probe)
            on_telegram_probe(tgm);
    }

    QVector<int> ticks;
    int title_updates = 0;
    QList<bool> connects;
    ZT_Routes::_route last_route;
    QList<unsigned int> messages;
    QList<bool> update_flag_seen;
    unsigned char *last_data = nullptr;
    QList<ZT_Addr_Tgm> telegrams;
    std::function<void(const ZT_Addr_Tgm &)> on_telegram_probe;
};

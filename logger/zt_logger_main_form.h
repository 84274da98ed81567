// The data-monitoring form of the operator window. Until its plots exist it
// is an empty widget that only follows the connection state.
#pragma once

#include <QWidget>

#include "model/zt_addr_tgm.h"
#include "net/zt_network_msg.h"

class CZT_Logger_Main_Form : public QWidget {
    Q_OBJECT
public:
    explicit CZT_Logger_Main_Form(QWidget *parent = nullptr);
    ~CZT_Logger_Main_Form() override;

    void set_online(bool connected);
    // Every controller message after the window's own handling (the local
    // 1100 included); data is null without payload.
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(ZT_Addr_Tgm tgm);
    void tick(int ms);
    // false: view tabs rebuilt from the project's logger views, modified
    // mark cleared.
    void apply_settings(bool modified);

    bool is_online() const { return m_online; }

private:
    bool m_online = false;
};

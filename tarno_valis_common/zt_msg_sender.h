// What records and forms below the network layer need of the controller
// link. The network client implements it; g_msg_sender points at the one in
// use (null while there is none, and every send then fails).
#pragma once

#include <QByteArray>

class ZT_Msg_Sender {
public:
    virtual ~ZT_Msg_Sender() = default;
    virtual bool is_connected() const = 0;
    // Header only.
    virtual bool send_cmd(unsigned int id) = 0;
    // The text followed by its terminating zero byte.
    virtual bool send_text(unsigned int id, const QByteArray &text) = 0;
    // The bytes as they are.
    virtual bool send_data(unsigned int id, const QByteArray &data) = 0;
};

extern ZT_Msg_Sender *g_msg_sender;

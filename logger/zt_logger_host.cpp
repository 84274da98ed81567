/*
 * Supplies a host that reports no project and no link, refuses every send and drops the modified
 * mark, while play stays on. Each factory call allocates a new object, which the caller must own.
 */
#include "logger/zt_logger_host.h"

namespace {

// No main window: nothing to mark or send.
class Plain_Logger_Host final : public ZT_Logger_Host {
public:
    ZT_Project_Store *store() override { return nullptr; }
    void set_modified(bool) override {}
    bool play() const override { return true; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
};

} // namespace

ZT_Logger_Host *zt_plain_logger_host() { return new Plain_Logger_Host; }

// What a visual control calls on the popups that belong to it. The popup
// base class implements it; a control owns its popups.
#pragma once

#include "model/zt_addr_tgm.h"

struct CZT_Network_Msg;
class QWidget;
class ZT_Addr_Db;

class ZT_Gui_Popup_Iface {
public:
    virtual ~ZT_Gui_Popup_Iface() = default;
    virtual QWidget *popup_widget() = 0;
    // The owner is going: the popup must not unregister itself any more.
    virtual void clear_owner() = 0;
    virtual void on_tick(int ms) { (void)ms; }
    // on_tick has work now (the owner stays on its page's tick list).
    virtual bool needs_tick() const { return false; }
    virtual void on_telegram(ZT_Addr_Tgm tgm) { (void)tgm; }
    virtual void on_message(CZT_Network_Msg *msg, unsigned char *data) { (void)msg; (void)data; }
    virtual void on_port_value(ZT_Addr_Db *entry, int index, double value) { (void)entry; (void)index; (void)value; }
};

// Pin connections on a logic page: the link rule, the pending connection
// shared by every canvas, and the wire routing.
#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QPointer>

#include "logic/framework/zt_logic_control.h"

// Comment prefix of a connection without group address.
extern const char k_logic_connection_prefix[];

// The pending connection: state 1 while a source pin is chosen. The source
// is guarded: when its block goes, the state returns to 0.
extern int g_connect_state;
extern QPointer<CZT_Logic_Control> g_connect_source;
extern int g_connect_source_side;
extern int g_connect_source_index;
void zt_logic_connect_reset();

// The link of a pin as one key: its group address, else its connection
// name, else none. An output with an address may also link by its name.
struct ZT_Logic_Link_Key {
    enum { k_none = 0, k_address = 1, k_name = 2 };
    int kind = k_none;
    ZT_Addr address;
    QByteArray name;
    bool operator==(const ZT_Logic_Link_Key &o) const
    {
        return kind == o.kind && address == o.address && name == o.name;
    }
};
struct ZT_Logic_Link_Key_Hash {
    size_t operator()(const ZT_Logic_Link_Key &key) const;
};
ZT_Logic_Link_Key zt_logic_pin_key(const ZT_Logic_Pin &pin);
ZT_Logic_Link_Key zt_logic_output_name_key(const ZT_Logic_Pin &pin);
// Output O drives input I (of another block).
bool zt_logic_pins_connected(const ZT_Logic_Pin &output, const ZT_Logic_Pin &input);
// A new connection name: the prefix and a braced UUID, 43 characters.
QByteArray zt_logic_new_connection_name();

// Routing between an output (start) and an input (end) in canvas pixels:
// the corner points of the wire.
struct ZT_Logic_Route {
    QPoint points[6];
    int count = 0;
    QRect bounds() const;
    QPainterPath path() const;
};
ZT_Logic_Route zt_logic_forward_route(QPoint start, QPoint end);
ZT_Logic_Route zt_logic_backward_route(QPoint start, QPoint end, QRect source_block, QRect target_block, int j, int k);
QPainterPath zt_logic_forward_path(QPoint start, QPoint end);
QPainterPath zt_logic_backward_path(QPoint start, QPoint end, QRect source_block, QRect target_block, int j, int k);
QPainterPath zt_logic_pending_path(QPoint start, QPoint end);
// Pin anchor: the right (output) or left (input) end, middle row.
QPoint zt_logic_pin_anchor(const QRectF &rect, bool output);

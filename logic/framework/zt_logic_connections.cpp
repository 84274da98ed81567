/*
 * Pins are linked by carrying the same group address or the same generated name, and the wires on
 * a page are derived from that. A press on a pin reaches pin_clicked(), which clears a link or
 * remembers a first pin in the g_connect globals and joins it to a second. No wire is stored as
 * such: connections() works the list out from the blocks' pins and caches it until pins_changed()
 * drops the cache. paint_connections() walks that list, routes the wires and draws those that meet
 * the exposed area. Code that alters a pin's io must call pins_changed() afterwards, or the old
 * wires stay on screen.
 */
#include "logic/framework/zt_logic_connections.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_host.h"

const char k_logic_connection_prefix[] = "_@ac_";

int g_connect_state = 0;
QPointer<CZT_Logic_Control> g_connect_source;
// Side 0 means an input and 1 an output, as in conn_pin(); the index counts within that side's pin
// list.
int g_connect_source_side = 0;
int g_connect_source_index = 0;

// Side and index keep their old values here; they mean nothing unless the state is 1 and the
// source is not null, so test those first.
void zt_logic_connect_reset()
{
    g_connect_state = 0;
    g_connect_source = nullptr;
}

namespace {

// The comment must begin with the prefix to link anything. Plain text on a pin without address
// therefore makes no connection, even when two pins carry the same text.
bool conn_is_name(const QByteArray &comment)
{
    return !comment.isEmpty() && comment.startsWith(k_logic_connection_prefix);
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. A plain cast to int would
// cut towards zero and shift points on one side of the origin.
int conn_round(double v)
{
    return int(std::floor(v + 0.5));
}

QPen conn_pen(const QColor &colour, int width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// The pointer leads into the block's own pin list and is good only until that list grows or
// shrinks. An index outside the list gives null, so callers have to test it.
ZT_Logic_Pin *conn_pin(CZT_Logic_Control *block, int side, int index)
{
    auto &list = side == 0 ? block->record().m_list_io_input : block->record().m_list_io_output;
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

} // namespace

// The kind is left out of the hash, since operator== compares it and a collision costs only time.
// The cast to quint32 comes before the widening so that a negative part cannot spread its sign
// bits over the other two. For 1/2/3 the mixed value is (1 << 40) ^ (2 << 20) ^ 3.
size_t ZT_Logic_Link_Key_Hash::operator()(const ZT_Logic_Link_Key &key) const
{
    if (key.kind == ZT_Logic_Link_Key::k_name)
        return qHash(key.name);
    const quint64 a = (quint64(quint32(key.address.hg)) << 40) ^ (quint64(quint32(key.address.mg)) << 20) ^
                      quint64(quint32(key.address.ug));
    return size_t(qHash(a));
}

// The address wins over a name. The name then stays empty in the key, because operator== compares
// it too: two pins with one address but different comments must still give equal keys.
ZT_Logic_Link_Key zt_logic_pin_key(const ZT_Logic_Pin &pin)
{
    ZT_Logic_Link_Key key;
    if (pin.io.has_address()) {
        key.kind = ZT_Logic_Link_Key::k_address;
        key.address = pin.io.address();
    } else if (conn_is_name(pin.io.m_str_comment)) {
        key.kind = ZT_Logic_Link_Key::k_name;
        key.name = pin.io.m_str_comment;
    }
    return key;
}

// Without an address the result is none, because zt_logic_pin_key() already returns the name for
// such an output. Returning it here as well would make connections() list these wires twice.
ZT_Logic_Link_Key zt_logic_output_name_key(const ZT_Logic_Pin &pin)
{
    ZT_Logic_Link_Key key;
    if (pin.io.has_address() && conn_is_name(pin.io.m_str_comment)) {
        key.kind = ZT_Logic_Link_Key::k_name;
        key.name = pin.io.m_str_comment;
    }
    return key;
}

// An input with an address follows that address alone, whatever its comment says. An input without
// one follows its name, and the output may then have an address besides. connections() applies the
// same rule through the keys, so the two have to change together.
bool zt_logic_pins_connected(const ZT_Logic_Pin &o, const ZT_Logic_Pin &i)
{
    if (!o.io.has_address() && !conn_is_name(o.io.m_str_comment))
        return false;
    if (i.io.has_address())
        return o.io.has_address() && i.io.address() == o.io.address();
    return conn_is_name(i.io.m_str_comment) && i.io.m_str_comment == o.io.m_str_comment;
}

QByteArray zt_logic_new_connection_name()
{
    return QByteArray(k_logic_connection_prefix) + QUuid::createUuid().toString().toLatin1();
}

// Both edges are rounded before the middle is taken, so the anchor sits on whole pixel rows. A
// rectangle at (0, 16) of 16 by 16 has the rows 16 to 31 and the middle row 24: the input anchor
// is (0, 24), the output anchor (16, 24), one pixel past the rectangle.
QPoint zt_logic_pin_anchor(const QRectF &r, bool output)
{
    const int top = conn_round(r.y());
    const int bottom = conn_round(r.y() + r.height()) - 1;
    const int mid = top + (bottom - top + 1) / 2;
    return QPoint(output ? conn_round(r.x() + r.width()) : conn_round(r.x()), mid);
}

// The rectangle is built from two corner points and includes both, so a level wire still has a
// height of 1 and can meet the exposed area. An empty route gives a null rectangle.
QRect ZT_Logic_Route::bounds() const
{
    if (count == 0)
        return QRect();
    int x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x());
        x1 = std::max(x1, points[i].x());
        y0 = std::min(y0, points[i].y());
        y1 = std::max(y1, points[i].y());
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QPainterPath ZT_Logic_Route::path() const
{
    QPainterPath p;
    if (count == 0)
        return p;
    p.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        p.lineTo(points[i]);
    return p;
}

// Three strokes with the upright one halfway. From (10, 20) to (50, 60) the turn is at x = 30:
// (10, 20), (30, 20), (30, 60), (50, 60).
ZT_Logic_Route zt_logic_forward_route(QPoint s, QPoint e)
{
    const int mx = s.x() + (e.x() - s.x()) / 2;
    ZT_Logic_Route r;
    r.points[0] = s;
    r.points[1] = QPoint(mx, s.y());
    r.points[2] = QPoint(mx, e.y());
    r.points[3] = e;
    r.count = 4;
    return r;
}

// For a target that does not lie to the right: out to the right of the source, along a free level,
// and back in from the left. j and k, the pin indexes, shift the strokes by 3 pixels each so that
// parallel wires stay apart. With the source block at (50, 100) sized 160 by 64, the target at
// (50, 200), s = (210, 124), e = (50, 224), j = 1 and k = 0, the wire turns at x = 248, runs back
// at y = 172 and enters from x = 25.
ZT_Logic_Route zt_logic_backward_route(QPoint s, QPoint e, QRect eb, QRect hb, int j, int k)
{
    const int n = s.x() + 3 * j + 35;
    int level;
    // The level run needs a gap. If the target ends more than 30 pixels above the source, it
    // passes just above the source; if the target starts more than 8 pixels below it, just beneath
    // the source; otherwise the blocks overlap in height and it passes under both.
    if (hb.y() + hb.height() < eb.y() - 30)
        level = eb.y() - 3 * j - 20;
    else if (eb.y() + eb.height() + 8 < hb.y())
        level = eb.y() + eb.height() + 8 + 3 * k;
    else
        level = std::max(eb.y() + eb.height(), hb.y() + hb.height()) + 3 * k + 8;
    const int u = e.x() - 3 * k - 25;
    ZT_Logic_Route r;
    r.points[0] = s;
    r.points[1] = QPoint(n, s.y());
    r.points[2] = QPoint(n, level);
    r.points[3] = QPoint(u, level);
    r.points[4] = QPoint(u, e.y());
    r.points[5] = e;
    r.count = 6;
    return r;
}

QPainterPath zt_logic_forward_path(QPoint s, QPoint e)
{
    return zt_logic_forward_route(s, e).path();
}

QPainterPath zt_logic_backward_path(QPoint s, QPoint e, QRect eb, QRect hb, int j, int k)
{
    return zt_logic_backward_route(s, e, eb, hb, j, k).path();
}

QPainterPath zt_logic_pending_path(QPoint s, QPoint e)
{
    // With the cursor left of the start, the halfway point would send the line back through the
    // block, so it first goes 35 pixels to the right: from x = 100 to x = 40 the middle 70 is
    // replaced by 135.
    int mid = s.x() + (e.x() - s.x()) / 2;
    if (mid < s.x())
        mid = s.x() + 35;
    QPainterPath p(s);
    p.lineTo(mid, s.y());
    p.lineTo(mid, e.y());
    p.lineTo(e);
    return p;
}

// Called for a press on a pin and for an address dropped on one. The disconnect tool is asked
// first and so wins over the connect tool; with neither active the canvas is just repainted.
void CZT_Logic_Control_Container::pin_clicked(CZT_Logic_Control *block, int side, int index)
{
    ZT_Logic_Host *host = logic_host();
    if (!host || !block)
        return;
    ZT_Logic_Pin *pin = conn_pin(block, side, index);
    if (host->disconnect_tool()) {
        if (!pin)
            return;
        if (!pin->io.m_str_comment.contains(k_logic_connection_prefix)) {
            pin->io = ZT_Addr_Db();
        } else {
            // This has to be a copy. The loop clears the comment of the pressed pin as well, and a
            // reference would turn empty midway and then match the pins that have no comment.
            const QByteArray name = pin->io.m_str_comment;
            for (CZT_Logic_Control *b : qAsConst(m_list_controls)) {
                for (auto *list : {&b->record().m_list_io_input, &b->record().m_list_io_output})
                    for (ZT_Logic_Pin &p : *list)
                        if (p.io.m_str_comment == name) {
                            p.io = ZT_Addr_Db();
                            p.io.m_str_comment.clear();
                        }
                b->refresh_tooltip();
                b->update();
            }
        }
        pins_changed();
        set_modified(true);
        return;
    }
    if (!host->connect_tool()) {
        update();
        return;
    }
    // The source is also null when its block was deleted after the first press; this press then
    // starts a new connection instead of finishing the lost one.
    if (g_connect_state == 0 || !g_connect_source) {
        g_connect_source = block;
        g_connect_source_side = side;
        g_connect_source_index = index;
        g_connect_state = 1;
        update();
        return;
    }
    if (side == g_connect_source_side) {
        connect_refused(false);
        return;
    }
    if (block == g_connect_source) {
        connect_refused(true);
        return;
    }
    // Kept as a plain pointer because zt_logic_connect_reset() below clears the guarded one, while
    // the source's container is still needed after that.
    CZT_Logic_Control *source = g_connect_source;
    ZT_Logic_Pin *s = conn_pin(source, g_connect_source_side, g_connect_source_index);
    if (s && pin) {
        // The first pin's address wins and replaces what the second had; failing that, the second
        // pin's address is taken over. Only when neither has one do both get a name. A name
        // already on the first pin is used again, so an output picked first keeps the inputs it
        // feeds.
        if (s->io.has_address()) {
            pin->io = s->io;
        } else if (pin->io.has_address()) {
            s->io = pin->io;
        } else {
            const QByteArray name = !s->io.m_str_comment.isEmpty() && s->io.m_str_comment.contains(k_logic_connection_prefix)
                                        ? s->io.m_str_comment
                                        : zt_logic_new_connection_name();
            s->io = ZT_Addr_Db();
            pin->io = ZT_Addr_Db();
            s->io.m_str_comment = name;
            pin->io.m_str_comment = name;
        }
    }
    source->refresh_tooltip();
    source->update();
    block->refresh_tooltip();
    block->update();
    zt_logic_connect_reset();
    set_modified(true);
    pins_changed();
    // The source's page redraws its connections; the mark is this page's.
    if (source->container() && source->container() != this)
        source->container()->pins_changed();
}

// Only marks the index as stale; the rebuild waits for the next connections(), so a long run of
// changes costs one rebuild.
void CZT_Logic_Control_Container::pins_changed()
{
    m_index_valid = false;
    update();
}

// Reached from the block's destructor, when the derived part is already gone: use the pointer for
// comparison only and call nothing on it.
void CZT_Logic_Control_Container::forget_block(CZT_Logic_Control *block)
{
    if (m_removing)
        return;
    if (m_list_controls.removeAll(block))
        pins_changed();
    if (m_main_form)
        m_main_form->blocks_changed();
}

// The entries hold positions in m_list_controls and in the pin lists, not pointers, so they go
// stale as soon as a block or pin is added or removed. Looking inputs up by key avoids comparing
// each output with each input.
const QList<CZT_Logic_Control_Container::Connection> &CZT_Logic_Control_Container::connections() const
{
    if (m_index_valid)
        return m_connections;
    ++m_index_builds;
    m_connections.clear();
    // Inputs by link key, in the walk's order (block order, then pin order).
    using Pins = QVector<QPair<int, int>>;
    std::unordered_map<ZT_Logic_Link_Key, Pins, ZT_Logic_Link_Key_Hash> inputs;
    for (int h = 0; h < m_list_controls.size(); ++h) {
        const auto &in = m_list_controls[h]->record().m_list_io_input;
        for (int k = 0; k < in.size(); ++k) {
            ZT_Logic_Link_Key key = zt_logic_pin_key(in[k]);
            if (key.kind != ZT_Logic_Link_Key::k_none)
                inputs[std::move(key)].append(qMakePair(h, k));
        }
    }
    // The lambda returns references, so the empty list has to outlive its calls. The references
    // taken below stay good because the map is not changed any more.
    const Pins none;
    const auto pins_of = [&inputs, &none](const ZT_Logic_Link_Key &key) -> const Pins & {
        if (key.kind == ZT_Logic_Link_Key::k_none)
            return none;
        const auto found = inputs.find(key);
        return found != inputs.end() ? found->second : none;
    };
    for (int e = 0; e < m_list_controls.size(); ++e) {
        const auto &outs = m_list_controls[e]->record().m_list_io_output;
        for (int j = 0; j < outs.size(); ++j) {
            const ZT_Logic_Link_Key key = zt_logic_pin_key(outs[j]);
            if (key.kind == ZT_Logic_Link_Key::k_none)
                continue;
            const Pins &a = pins_of(key);
            const Pins &b = pins_of(zt_logic_output_name_key(outs[j]));
            // Merge both lists in walk order.
            int ia = 0, ib = 0;
            while (ia < a.size() || ib < b.size()) {
                // An input has one key and so appears in at most one of the two lists; the merge
                // just restores the walk order. From (0,1), (3,0) and (2,0) come (0,1), (2,0),
                // (3,0).
                const bool take_a = ib >= b.size() || (ia < a.size() && a[ia] < b[ib]);
                const QPair<int, int> t = take_a ? a[ia++] : b[ib++];
                if (t.first != e)
                    m_connections.append({e, j, t.first, t.second});
            }
        }
    }
    m_index_valid = true;
    return m_connections;
}

void CZT_Logic_Control_Container::paint_connections(QPainter &painter, const QRect &exposed)
{
    ZT_Logic_Host &env = logic_env();
    m_drawn.clear();
    if (g_connect_state == 1 && g_connect_source) {
        // The pending line starts at the canvas corner when the source pin lies on another page or
        // has no rectangle.
        QPoint start(0, 0);
        CZT_Logic_Control *src = g_connect_source;
        const auto &rects = g_connect_source_side == 0 ? src->input_rects() : src->output_rects();
        if (src->container() == this && g_connect_source_index >= 0 && g_connect_source_index < rects.size()) {
            const QRect r = rects[g_connect_source_index].toRect();
            const QPoint local(g_connect_source_side == 0 ? r.left() : r.left() + r.width() - 1, r.top() + r.height() / 2);
            start = src->mapToParent(local);
        }
        painter.setPen(QPen(Qt::red, 3, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(zt_logic_pending_path(start, mapFromGlobal(QCursor::pos())));
    }
    const QPen black = conn_pen(Qt::black, 2);
    const QPen green = conn_pen(Qt::green, 2);
    const QPen red = conn_pen(Qt::red, 4);
    const bool play = env.play();
    const int n_blocks = m_list_controls.size();
    for (const Connection &c : connections()) {
        if (c.output_block >= n_blocks || c.input_block >= n_blocks)
            continue;
        CZT_Logic_Control *e = m_list_controls[c.output_block];
        CZT_Logic_Control *h = m_list_controls[c.input_block];
        // Rectangles are made by layout_pins(), apart from the record's pin lists, so their number
        // can lag behind; without this test a wire could read past the end.
        if (c.output_index >= e->output_rects().size() || c.input_index >= h->input_rects().size() ||
            c.input_index >= h->record().m_list_io_input.size())
            continue;
        // Every wire and stub stays within both blocks and the routing margins
        // around them: most of those the exposed area misses end here.
        const bool stub = e->record().m_str_guid_parent_page != h->record().m_str_guid_parent_page;
        // These are the farthest reaches of the backward route plus 3 pixels: 25 + 3k left, 35 +
        // 3j right, 20 + 3j up and 8 + 3k down. A change to that route has to be repeated here, or
        // wires vanish on partial repaints.
        const int left = stub ? 184 : 28 + 3 * c.input_index;
        const int right = stub ? 184 : 38 + 3 * c.output_index;
        const int up = 23 + 3 * c.output_index;
        const int down = 11 + 3 * c.input_index;
        if (!e->geometry().united(h->geometry()).adjusted(-left, -up, right, down).intersects(exposed))
            continue;
        const QPoint s = e->pos() + zt_logic_pin_anchor(e->output_rects()[c.output_index], true);
        const QPoint t = h->pos() + zt_logic_pin_anchor(h->input_rects()[c.input_index], false);
        if (stub) {
            // Both blocks lie on this canvas: a stub at each end.
            const QRect out_box = QRect(s.x(), s.y() - 8, 181, 17).adjusted(-2, -2, 2, 2);
            const QRect in_box = QRect(t.x() - 180, t.y() - 8, 181, 17).adjusted(-2, -2, 2, 2);
            const bool show_out = out_box.intersects(exposed);
            const bool show_in = in_box.intersects(exposed);
            if (!show_out && !show_in)
                continue;
            painter.save();
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            painter.setBrush(QColor(Qt::yellow));
            if (show_out) {
                // The line is drawn before the filled box, which starts 30 pixels out and covers
                // the rest of it.
                painter.drawLine(s, s + QPoint(100, 0));
                painter.drawRoundedRect(QRect(s.x() + 30, s.y() - 8, 150, 16), 2, 2);
            }
            if (show_in) {
                painter.drawLine(t, t - QPoint(100, 0));
                painter.drawRoundedRect(QRect(t.x() - 180, t.y() - 8, 150, 16), 2, 2);
            }
            painter.restore();
            m_drawn.append(c);
            continue;
        }
        ZT_Logic_Route route;
        // Equal x counts as backward, since a forward wire would have no width to turn in.
        if (t.x() > s.x())
            route = zt_logic_forward_route(s, t);
        else
            route = zt_logic_backward_route(s, t, e->geometry(), h->geometry(), c.output_index, c.input_index);
        // Only what the exposed area needs; the widest pen reaches 2 pixels out.
        if (!route.bounds().adjusted(-3, -3, 3, 3).intersects(exposed))
            continue;
        const QPen *pen = &black;
        if (play && h->record().m_list_io_input[c.input_index].io.get_value() != 0)
            pen = &green;
        // Tested last, so the red of a pressed pin replaces the green of a live value.
        if ((e->is_pressed() && (c.output_index == e->hover_output() || c.output_index == e->hover_input())) ||
            (h->is_pressed() && (c.input_index == h->hover_output() || c.input_index == h->hover_input())))
            pen = &red;
        painter.setPen(*pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(route.path());
        m_drawn.append(c);
    }
}

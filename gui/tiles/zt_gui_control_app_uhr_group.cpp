/*
 * Shows the name that belongs to the current status index of the time switches and steps the index
 * with two arrows. The index reaches m_index from the group address's entry, from a telegram to
 * that address or from a message payload, and each of these also sets m_index_known. step reads
 * the names and the entry first, then writes the new index to the entry and sends it. m_group_key
 * holds the address last announced, so that on_message can tell when a new record calls for the
 * telegram keys to be indexed again.
 */
#include "gui/tiles/zt_gui_control_app_uhr_group.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QPainter>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_clock_service.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

const ZT_Tile_Param_Decl k_uhr_group_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Group", "Text"), "Status Uhren: "},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Group", "Hintergrund"), "191919"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Group", "Schrift"), "FFFFFF"},
};

// Gives the unset address both without a clock record and for a record that names none, so callers
// have one case to test.
ZT_Addr uhr_group_addr(ZT_Gui_Host *host)
{
    const ZT_Settings_Clock *r = zt_clock_record(host);
    return r ? r->m_addr_db_group : ZT_Addr();
}

} // namespace

CZT_Gui_Control_App_Uhr_Group::CZT_Gui_Control_App_Uhr_Group(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_params(k_uhr_group_params, tile_decl_count(k_uhr_group_params));
}

void CZT_Gui_Control_App_Uhr_Group::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_line_width = 2;
    m_color_bg = param_color(2);
    m_color_text = param_color(3);
    m_group_key = uhr_group_addr(host());
    read_names();
}

void CZT_Gui_Control_App_Uhr_Group::read_names()
{
    const ZT_Settings_Clock *r = zt_clock_record(host());
    m_names = r ? r->group_names() : QList<QByteArray>();
}

void CZT_Gui_Control_App_Uhr_Group::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    const float b = float(width()) * 0.125f;
    m_rect_text = tile_eighths_area(0.0f, 6.0f * b, height());
    m_rect_prev = tile_eighths_area(float(int(6.0f * b)), b, height());
    m_rect_next = tile_eighths_area(float(int(b + 6.0f * b)), b, height());
}

// Asks only while no group address is set, as the entry of that address supplies the index
// otherwise; the answer arrives in on_message.
void CZT_Gui_Control_App_Uhr_Group::ask_index()
{
    if (uhr_group_addr(host()) == ZT_Addr())
        host()->send_cmd(zt_msg::k_clock_184);
}

void CZT_Gui_Control_App_Uhr_Group::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Tile::showEvent(event);
    ask_index();
    read_names();
}

void CZT_Gui_Control_App_Uhr_Group::set_play_mode(bool on)
{
    if (on)
        ask_index();
}

// Refreshes the index from the address entry; without an address or an entry m_index and
// m_index_known stay as they were.
void CZT_Gui_Control_App_Uhr_Group::take_group_entry()
{
    const ZT_Addr a = uhr_group_addr(host());
    if (a == ZT_Addr())
        return;
    if (ZT_Addr_Db *e = host()->find_addr(a)) {
        m_index = zt_to_int(zt_entry_value(e));
        m_index_known = true;
    }
}

// An index outside the names gives an empty text, caption included: with three names, 3 shows
// nothing.
QString CZT_Gui_Control_App_Uhr_Group::status_text() const
{
    if (!m_index_known || m_index < 0 || m_index >= m_names.size())
        return QString();
    return m_caption + QString::fromUtf8(m_names[m_index]);
}

bool CZT_Gui_Control_App_Uhr_Group::step(int delta)
{
    read_names();
    if (m_names.isEmpty())
        return false;
    // Offline the step is taken all the same (the client drops 186); the
    // operator is told that it was not sent.
    const bool online = host()->connected();
    take_group_entry();
    if (!m_index_known) {
        // Unknown index: ask first, step with the answer's index.
        ask_index();
        if (!online)
            show_msgbox_ok(zt_clock_result_text(ZT_Clock_Result::Offline), this, 0);
        // The press is not kept for later: once the answer has set the index, the operator has to
        // press again.
        return false;
    }
    // Back wraps only below 0 and forward only at the count, so an index
    // past the names steps from where it is (no sum can overflow).
    const int n = m_names.size();
    int i;
    // With three names, back goes 2, 1, 0, 2 and forward 2, 0, 1; an index of 7 goes back to 6 and
    // forward to 0.
    if (delta < 0)
        i = m_index < 1 ? n - 1 : m_index - 1;
    else
        i = m_index >= n - 1 ? 0 : m_index + 1;
    m_index = i;
    const ZT_Addr a = uhr_group_addr(host());
    // paintEvent reads the index back from this entry, so leaving the entry at the old number
    // would undo the step on the next paint.
    if (!(a == ZT_Addr()))
        write_entry_value(a, double(i));
    host()->send_text(zt_msg::k_clock_186, QByteArray::number(i));
    if (!online)
        show_msgbox_ok(zt_clock_result_text(ZT_Clock_Result::Offline), this, 0);
    update();
    return true;
}

// Outside play a click changes nothing, so editing a page does not step the status.
void CZT_Gui_Control_App_Uhr_Group::on_click(QPoint pos)
{
    if (!host()->play())
        return;
    if (m_rect_prev.contains(pos))
        step(-1);
    else if (m_rect_next.contains(pos))
        step(1);
}

void CZT_Gui_Control_App_Uhr_Group::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg && msg->id == zt_msg::k_settings_clock) {
        // The record may name another group address: index it.
        read_names();
        const ZT_Addr a = uhr_group_addr(host());
        // Compared with the stored key, so the keys are announced only when the address has really
        // changed and not for each new record.
        if (!(a == m_group_key)) {
            m_group_key = a;
            zt_telegram_keys_changed(this);
        }
        update();
    }
    if (msg && msg->id == zt_msg::k_online && data) {
        // The index: the leading number of the text within the payload.
        const QByteArray text = zt_msg_text(msg, data);
        if (!text.isEmpty()) {
            m_index = zt_leading_int(text);
            m_index_known = true;
        }
        update();
    }
    CZT_Gui_Control_App_Tile::on_message(msg, data);
}

// The group address is not a declared address of the tile, so the telegram is applied to its entry
// here; the return value stays that of the base class.
bool CZT_Gui_Control_App_Uhr_Group::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool taken = CZT_Gui_Control_App_Tile::on_telegram(tgm);
    const ZT_Addr a = uhr_group_addr(host());
    if (!(a == ZT_Addr()) && tgm.m_addr_group == a) {
        if (ZT_Addr_Db *e = host()->find_addr(a)) {
            e->set_data_from_tgm(tgm);
            m_index = zt_to_int(zt_entry_value(e));
            m_index_known = true;
        }
        update();
    }
    return taken;
}

QList<ZT_Addr> CZT_Gui_Control_App_Uhr_Group::telegram_keys()
{
    QList<ZT_Addr> keys = CZT_Gui_Control_App_Tile::telegram_keys();
    const ZT_Addr a = uhr_group_addr(host());
    if (!(a == ZT_Addr()))
        keys.append(a);
    return keys;
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Uhr_Group::property_rows() const
{
    const QString look = tr("Darstellung");
    return {ZT_Property_Row(look, 0), ZT_Property_Row(look, 2), ZT_Property_Row(look, 3)};
}

// Draws a chevron pointing left around the centre of r; an angle of 180 turns it to point right.
// For 50 by 80 the strokes run (5, -24), (-5, 0), (5, 24) with a pen 5 wide.
void CZT_Gui_Control_App_Uhr_Group::paint_arrow(QPainter &p, const QRect &r, qreal angle)
{
    const qreal w = r.width();
    const qreal h = r.height();
    p.save();
    p.translate(QRectF(r).center());
    p.rotate(angle);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(1.0);
    p.setPen(QPen(m_color_text, 0.1 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPoint(int(0.1 * w), int(-0.3 * h)), QPoint(int(-0.1 * w), 0));
    p.drawLine(QPoint(int(-0.1 * w), 0), QPoint(int(0.1 * w), int(0.3 * h)));
    p.restore();
}

void CZT_Gui_Control_App_Uhr_Group::paintEvent(QPaintEvent *event)
{
    // Taken before drawing so that the text shows the entry's present value even if no telegram
    // reached this tile.
    take_group_entry();
    QPainter p(this);
    begin_tile_paint(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    draw_separator(p, m_rect_prev.left());
    draw_separator(p, m_rect_next.left());
    paint_arrow(p, m_rect_prev, 0.0);
    paint_arrow(p, m_rect_next, 180.0);
    p.setOpacity(1.0);
    p.setFont(m_font);
    draw_shaded_edge(p, m_color_bg);
    p.setPen(tile_pen(m_color_text, 1));
    const QString text = status_text();
    if (!text.isEmpty())
        draw_text(p, text, m_rect_text.adjusted(5, 0, 0, 0));
    p.end();
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

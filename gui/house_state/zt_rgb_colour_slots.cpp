/*
 * Translates the stored colours of a colour block between their text form and ZT_Rgb_Slot, and
 * exchanges them through the host. Incoming text is checked field by field before a slot is built
 * from it, whereas outgoing values are forced into range. Requests go out for all slots at once,
 * writes for a single slot, and both need a connected host.
 */
#include "gui/house_state/zt_rgb_colour_slots.h"

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "model/zt_msg_ids.h"
#include "settings_records/ctrl_settings_base.h"

namespace {

bool rgb_slot_unsigned_field(const QByteArray &text, quint64 max, quint64 *out)
{
    // The largest 64-bit value, 18446744073709551615, has 20 digits; a 20-digit text above it is
    // caught by the conversion below.
    if (text.isEmpty() || text.size() > 20)
        return false;
    // toULongLong alone would also accept surrounding blanks or a plus sign.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    const quint64 v = text.toULongLong(&ok);
    if (!ok || v > max)
        return false;
    *out = v;
    return true;
}

} // namespace

QByteArray zt_rgb_slot_key(const QByteArray &guid, int slot)
{
    if (guid.isEmpty() || slot < 0 || slot >= k_rgb_slot_count)
        return QByteArray();
    return guid + '_' + QByteArray::number(slot);
}

std::optional<ZT_Rgb_Slot> zt_rgb_slot_parse(const QByteArray &guid, const unsigned char *data, int len)
{
    if (guid.isEmpty())
        return std::nullopt;
    const QList<QByteArray> parts = zt_settings_reply_parts(data, len);
    if (parts.size() != 2)
        return std::nullopt;
    QByteArray body = parts[1];
    if (body.startsWith('#'))
        body.remove(0, 1);
    // "#3#255#0#" has lost its leading "#" by now and splits into "3", "255", "0" and an empty
    // last piece, which is dropped.
    QList<QByteArray> f = body.split('#');
    if (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    if (f.size() < 3)
        return std::nullopt;
    quint64 slot = 0, colour = 0, white = 0;
    if (!rgb_slot_unsigned_field(f[0], k_rgb_slot_count - 1, &slot)
        || !rgb_slot_unsigned_field(f[1], 0xffffffffULL, &colour)
        || !rgb_slot_unsigned_field(f[2], ~quint64(0) >> 1, &white))
        return std::nullopt;
    // The first field names the block: it holds the GUID somewhere.
    if (!parts[0].contains(guid))
        return std::nullopt;
    ZT_Rgb_Slot out;
    out.slot = int(slot);
    out.colour = unsigned(colour) & 0xffffffu;
    // Limited while still 64 bits wide, since narrowing to int first could turn a huge value into
    // a small or negative one.
    out.white = white > 255 ? 255 : int(white);
    return out;
}

QByteArray zt_rgb_slot_write_text(const QByteArray &guid, const ZT_Rgb_Slot &slot)
{
    const QByteArray key = zt_rgb_slot_key(guid, slot.slot);
    if (key.isEmpty())
        return QByteArray();
    // Blue 0x0000ff becomes 0xff0000ff, written as decimal 4278190335.
    const quint32 argb = 0xff000000u | (slot.colour & 0xffffffu);
    const int white = slot.white < 0 ? 0 : (slot.white > 255 ? 255 : slot.white);
    return key + ";#" + QByteArray::number(slot.slot) + '#' + QByteArray::number(argb) + '#'
           + QByteArray::number(white);
}

int zt_rgb_request_slots(ZT_Gui_Host *host, const QByteArray &guid, bool empty_guid_asks)
{
    if (!host || (guid.isEmpty() && !empty_guid_asks) || !host->connected())
        return 0;
    int sent = 0;
    // The key is put together here because zt_rgb_slot_key returns nothing for an empty GUID,
    // which empty_guid_asks permits.
    for (int n = 0; n < k_rgb_slot_count; ++n)
        sent += host->send_text(zt_msg::k_block_settings_request, guid + '_' + QByteArray::number(n)) ? 1 : 0;
    return sent;
}

bool zt_rgb_write_slot(ZT_Gui_Host *host, const QByteArray &guid, const ZT_Rgb_Slot &slot)
{
    const QByteArray text = zt_rgb_slot_write_text(guid, slot);
    if (!host || text.isEmpty() || !host->connected())
        return false;
    return host->send_text(zt_msg::k_block_settings_write, text);
}

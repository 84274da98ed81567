/*
 * Guards the exchange of a record's settings text with the controller. An incoming payload is cut
 * at its length or first zero byte, split at ';' and matched against the record's key before any
 * settings reach the record. Outgoing requests and writes pass through the sender given by the
 * caller, and a write also needs a record that was received.
 */
#include "settings_records/zt_settings_exchange.h"

#include <cstring>

#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// data must hold msg->size bytes. The size is capped at 2147483647 before the cast, as a larger
// unsigned value would not fit an int.
int hausstatus_payload_length(const CZT_Network_Msg *msg, const unsigned char *data)
{
    if (!msg || !data)
        return 0;
    const int len = int(qMin<quint32>(msg->size, 0x7fffffff));
    const void *end = std::memchr(data, '\0', size_t(len));
    return end ? int(static_cast<const unsigned char *>(end) - data) : len;
}

} // namespace

QList<QByteArray> zt_settings_reply_parts(const unsigned char *data, int len)
{
    QList<QByteArray> out;
    if (!data || len <= 0)
        return out;
    const void *end = std::memchr(data, '\0', size_t(len));
    const int n = end ? int(static_cast<const unsigned char *>(end) - data) : len;
    QByteArray text(reinterpret_cast<const char *>(data), n);
    if (text.startsWith(';'))
        text.remove(0, 1);
    if (text.isEmpty())
        return out;
    out = text.split(';');
    // Only one empty part at the end goes: "key;" leaves one part, "key;;" leaves two, the second
    // empty. The callers' test for two parts rests on this.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

bool zt_settings_reply_for(const QByteArray &key, const CZT_Network_Msg *msg, const unsigned char *data)
{
    if (!msg || msg->id != zt_msg::k_block_settings || key.isEmpty())
        return false;
    const QList<QByteArray> parts = zt_settings_reply_parts(data, hausstatus_payload_length(msg, data));
    return parts.size() >= 2 && parts[0] == key;
}

bool zt_settings_request(const ZT_Settings_Send &send, const CTRL_Settings_Base &record)
{
    const QByteArray key = record.get_guid();
    // An empty std::function throws when called, so it is tested first.
    if (!send || key.isEmpty())
        return false;
    return send(zt_msg::k_block_settings_request, key);
}

bool zt_settings_write(const ZT_Settings_Send &send, CTRL_Settings_Base &record)
{
    // Defaults must never overwrite the block's settings.
    if (!record.is_received())
        return false;
    const QByteArray key = record.get_guid();
    if (!send || key.isEmpty())
        return false;
    return send(zt_msg::k_block_settings_write, key + ';' + record.serialize());
}

bool zt_settings_rekey(CTRL_Settings_Base &record, const QByteArray &key)
{
    // Without this test a repeated call with the same key would reset a record that already holds
    // its settings.
    if (record.get_guid() == key)
        return false;
    record.set_guid(key);
    record.load_defaults();
    return true;
}

ZT_Settings_Answer zt_settings_on_message(CTRL_Settings_Base &record, const CZT_Network_Msg *msg,
                                          const unsigned char *data)
{
    if (!msg)
        return ZT_Settings_Answer::None;
    // Handled before the key is looked at, so a record without a key is told of the lost link too.
    if (msg->id == zt_msg::k_local_disconnected) {
        record.on_message(zt_msg::k_local_disconnected, nullptr, 0);
        return ZT_Settings_Answer::Lost;
    }
    if (msg->id != zt_msg::k_block_settings)
        return ZT_Settings_Answer::None;
    const QByteArray key = record.get_guid();
    const QList<QByteArray> parts = zt_settings_reply_parts(data, hausstatus_payload_length(msg, data));
    if (key.isEmpty() || parts.size() < 2 || parts[0] != key)
        return ZT_Settings_Answer::None;
    if (parts[1].isEmpty()) {
        // "key;;": an empty settings text gives the defaults; as any empty
        // text it leaves the received flag as it was.
        record.parse(QByteArray());
        return ZT_Settings_Answer::Received;
    }
    // Only the first text part is passed on: "key;a;b" reaches the record as "key;a". The pointer
    // handed over leads into this local and is good only during the call.
    const QByteArray one = key + ';' + parts[1];
    record.on_message(zt_msg::k_block_settings, one.constData(), one.size());
    return ZT_Settings_Answer::Received;
}

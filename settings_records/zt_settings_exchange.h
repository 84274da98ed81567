// The settings string of a logic block, exchanged with the controller, and
// the working copy that a settings dialog or popup edits.
//
// Exchange (only through the record's request / on_message / write):
//   600 key               asked for; nothing without a key or a connection
//   601 key ";" text      parsed only for the record's exact key; "key;"
//                         (no text part) is ignored, "key;;" gives the
//                         defaults, received flag unchanged
//   602 key ";" text      written; refused until a 601 was received, so
//                         defaults never overwrite the block
//   1100                  link lost: the record is not received any more
// The messages go out through the sender the caller passes: a tile's host,
// a logic block's host while logged in; an empty sender is no link.
//
// Working copy: a popup takes a copy of the tile's record when it is shown
// and edits only the copy. While unedited the copy follows every 601 for
// the tile; closing the popup drops it; OK commits it into the tile's record
// and the tile writes it. Edits are refused while the tile's record is not
// received; edits made before the link was lost still commit.
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

#include "model/zt_msg_ids.h"
#include "settings_records/ctrl_settings_base.h"

struct CZT_Network_Msg;

// Sends one text message (the text and its zero byte); false when nothing
// went out. Empty while there is no link.
using ZT_Settings_Send = std::function<bool(unsigned int id, const QByteArray &text)>;

// The parts of a 601 payload (bounded by len and its first zero byte),
// split at ';': a leading ';' is skipped, inner empty parts stay, an empty
// last part is dropped.
QList<QByteArray> zt_settings_reply_parts(const unsigned char *data, int len);
// True for a 601 whose first part equals the key byte for byte (an empty
// key never matches) and that has a text part.
bool zt_settings_reply_for(const QByteArray &key, const CZT_Network_Msg *msg, const unsigned char *data);

// 600 with the record's key; false, nothing sent, without a key or a
// sender.
bool zt_settings_request(const ZT_Settings_Send &send, const CTRL_Settings_Base &record);
// The record takes the key of the block it is linked to. A new key drops
// what the record received for the old one (defaults, not received, so no
// 602 goes out before that key's 601); asking for the new one (600) is left
// to the owner's own moments, so a relink asks once. The same key changes
// nothing. True when the key changed.
bool zt_settings_rekey(CTRL_Settings_Base &record, const QByteArray &key);
// 602 key ";" serialised text; refused (false, nothing built or sent) while
// the record is not received, and without a key or a sender.
bool zt_settings_write(const ZT_Settings_Send &send, CTRL_Settings_Base &record);

enum class ZT_Settings_Answer {
    None,     // not for this record
    Received, // a 601 for the record's key was taken
    Lost,     // 1100: the record is not received any more
};
// Hands a controller message to the record (601 and 1100 only).
ZT_Settings_Answer zt_settings_on_message(CTRL_Settings_Base &record, const CZT_Network_Msg *msg,
                                          const unsigned char *data);

// to := from, the fields, key and last text; to keeps its own received
// flag, so that a record taken before a 1100 does not count as received.
template <class Record>
void zt_settings_assign(Record &to, const Record &from)
{
    const bool received = to.is_received();
    to = from;
    if (!received)
        to.on_message(zt_msg::k_local_disconnected, nullptr, 0);
}

class ZT_Settings_Copy_Base {
public:
    virtual ~ZT_Settings_Copy_Base() = default;
    // Copy := the tile's record; active and unedited.
    virtual void take() = 0;
    // While active and unedited the copy takes the tile's record again.
    virtual void follow() = 0;
    // Active: an edited copy goes into the tile's record (also after the
    // link was lost: the edits were made on a received record), the copy
    // ends. False, nothing changed, when not active, or when nothing was
    // edited and the tile's record is not received (nothing to write). The
    // caller writes.
    virtual bool commit() = 0;
    // The tile's record has been received, so edits are allowed.
    virtual bool editable() const = 0;
    // Ends the copy without changing the tile's record.
    void drop()
    {
        m_active = false;
        m_edited = false;
    }
    bool active() const { return m_active; }
    bool edited() const { return m_edited; }

protected:
    bool m_active = false;
    bool m_edited = false;
};

template <class Record>
class ZT_Settings_Working_Copy final : public ZT_Settings_Copy_Base {
public:
    explicit ZT_Settings_Working_Copy(Record &tile_record) : m_tile(tile_record) {}

    void take() override
    {
        m_copy = m_tile;
        m_active = true;
        m_edited = false;
    }
    void follow() override
    {
        if (m_active && !m_edited)
            m_copy = m_tile;
    }
    bool commit() override
    {
        if (!m_active || (!m_edited && !m_tile.is_received()))
            return false;
        if (m_edited)
            zt_settings_assign(m_tile, m_copy);
        drop();
        return true;
    }
    bool editable() const override { return m_tile.is_received(); }

    // What a popup shows: the copy while active, else the tile's record.
    const Record &view() const { return m_active ? m_copy : m_tile; }
    // The copy for an edit (marked edited); null when refused: not active
    // or not editable.
    Record *edit()
    {
        if (!m_active || !editable())
            return nullptr;
        m_edited = true;
        return &m_copy;
    }
    Record &tile_record() { return m_tile; }

private:
    Record &m_tile;
    Record m_copy;
};

// The settings exchange of the house-state tiles: the exchange and the
// working copy of settings_records/zt_settings_exchange.h, sent through the
// tile's host while it is connected.
#pragma once

#include "settings_records/zt_settings_exchange.h"

class ZT_Gui_Host;

// The host's send_text while the host is connected, else empty.
ZT_Settings_Send zt_settings_sender(ZT_Gui_Host *host);

// The exchange through the host (zt_settings_exchange.h).
bool zt_settings_request(ZT_Gui_Host *host, const CTRL_Settings_Base &record);
bool zt_settings_write(ZT_Gui_Host *host, CTRL_Settings_Base &record);

// For the popups that edit the tile's record itself: every edit changes the
// record at once, so that closing the popup keeps it (unsent) for the next
// opening; OK (and, per popup, each change) writes it. A 601 equal to the
// text last parsed leaves the edits alone; another one replaces them. Edits
// are refused while the record is not received; those made before the link
// was lost stay in the record.
template <class Record>
class ZT_Settings_In_Place final : public ZT_Settings_Copy_Base {
public:
    explicit ZT_Settings_In_Place(Record &tile_record) : m_tile(tile_record) {}

    void take() override
    {
        m_active = true;
        m_edited = false;
    }
    void follow() override {}
    bool commit() override
    {
        if (!m_active || (!m_edited && !m_tile.is_received()))
            return false;
        drop();
        return true;
    }
    bool editable() const override { return m_tile.is_received(); }

    const Record &view() const { return m_tile; }
    // The tile's record for an edit; null when refused.
    Record *edit()
    {
        if (!m_active || !editable())
            return nullptr;
        m_edited = true;
        return &m_tile;
    }
    Record &tile_record() { return m_tile; }

private:
    Record &m_tile;
};

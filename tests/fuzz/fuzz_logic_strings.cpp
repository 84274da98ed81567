// Settings texts of logic blocks (message 601 "guid;text"): every record
// class takes the text and builds its own again.
#include <QByteArray>

#include "fuzz_common.h"
#include "model/zt_msg_ids.h"
#include "settings_records/ctrl_settings_blind_scene.h"
#include "settings_records/ctrl_settings_code_switch.h"
#include "settings_records/ctrl_settings_hausstatus.h"
#include "settings_records/ctrl_settings_heating.h"
#include "settings_records/ctrl_settings_rgbw.h"
#include "settings_records/ctrl_settings_room.h"
#include "settings_records/ctrl_settings_shading.h"
#include "settings_records/ctrl_settings_weather.h"
#include "settings_records/zt_settings_exchange.h"

namespace {

// Runs one fuzz input through one of the logic block settings records; the first byte picks the
// class and the rest becomes the text of a k_block_settings message. take() addresses a record,
// lets it read the text twice and write itself out, then sends it a disconnect and loads its
// defaults. No resulting value is compared, so a fault shows only as a crash or a sanitizer
// report.
template <class Record> void take(const QByteArray &payload)
{
    Record r;
    // Has to equal the guid that the entry point puts before the payload text.
    r.set_guid("{fuzz}");
    if (r.on_message(zt_msg::k_block_settings, payload.constData(), payload.size())) {
        // A second text as the controller would send it after a write.
        r.on_message(zt_msg::k_block_settings, payload.constData(), payload.size());
        // Written to a link that takes anything: the text is built.
        zt_settings_write([](unsigned int, const QByteArray &) { return true; }, r);
    }
    // Sent with no payload, null and 0, and also to a record that refused the text.
    r.on_message(zt_msg::k_local_disconnected, nullptr, 0);
    r.load_defaults();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fz::init();
    if (size == 0)
        return 0;
    const QByteArray payload = "{fuzz};" + fz::bytes(data + 1, size - 1);
    // Remainders 0 to 16 name a class, 17 and 18 take the raw path below: a first byte of 36 gives
    // 17.
    switch (data[0] % 19) {
    case 0: take<CTRL_Settings_Hausstatus_Rollo>(payload); break;
    case 1: take<CTRL_Settings_Hausstatus_Scene_Gruppe>(payload); break;
    case 2: take<CTRL_Settings_Hausstatus_Scene_Einzel>(payload); break;
    case 3: take<CTRL_Settings_Hausstatus_AW_Sim>(payload); break;
    case 4: take<CTRL_Settings_Hausstatus_Codeschalter>(payload); break;
    case 5: take<CTRL_Settings_Hausstatus>(payload); break;
    case 6: take<CTRL_Settings_Hausstatus_HMLO>(payload); break;
    case 7: take<CTRL_Settings_Heizkreis>(payload); break;
    case 8: take<CTRL_Settings_Hausstatus_RGBW>(payload); break;
    case 9: take<CTRL_Settings_Hausstatus_RGBW_SEQU>(payload); break;
    case 10: take<CTRL_Settings_Hausstatus_BWM>(payload); break;
    case 11: take<CTRL_Settings_Hausstatus_WS_Sicherheit>(payload); break;
    case 12: take<CTRL_Settings_Hausstatus_Raumregler>(payload); break;
    case 13: take<CTRL_Settings_Hausstatus_Dimmer>(payload); break;
    case 14: take<CTRL_Settings_Hausstatus_Beschattung>(payload); break;
    case 15: take<CTRL_Settings_Open_Weather_Current>(payload); break;
    case 16: take<CTRL_Settings_Open_Weather_Forecast>(payload); break;
    default: {
        // The raw payload, guid and separator as they come.
        CTRL_Settings_Hausstatus r;
        // The guid comes from the same bytes as the payload, so the two can match without the
        // fixed prefix: for "12345678;abc" the guid is "12345678". With a one-byte input both are
        // empty.
        r.set_guid(fz::bytes(data + 1, std::min<size_t>(size - 1, 8)));
        const QByteArray raw = fz::bytes(data + 1, size - 1);
        r.on_message(zt_msg::k_block_settings, raw.constData(), raw.size());
        break;
    }
    }
    return 0;
}

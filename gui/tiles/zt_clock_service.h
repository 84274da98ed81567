// The project's time switches as the operator tiles change them: find a
// clock by GUID, write a changed clock into the project (in the operator
// window into the project file first, with a new change stamp), send the
// whole record to the controller (180, then 182 and 183) and let every other
// control on the clock reload.
#pragma once

#include <QByteArray>
#include <QString>

#include "settings_records/zt_settings_clock.h"

class CZT_Gui_Control;
class ZT_Gui_Host;
struct ZT_Addr_Tgm;

// A control that shows one clock; reloaded after another control uploads it.
class ZT_Clock_Follower {
public:
    virtual ~ZT_Clock_Follower() = default;
    virtual QByteArray followed_clock_guid() const = 0;
    virtual void reload_clock() = 0;
};

// The project's clock record, or null without a project.
ZT_Settings_Clock *zt_clock_record(ZT_Gui_Host *host);
// The clock of that GUID; an empty GUID links nothing. Valid only until
// the clock list changes: keep the GUID, not the pointer.
ZT_Settings_Clock::Clock *zt_find_clock(ZT_Gui_Host *host, const QByteArray &guid);

enum class ZT_Clock_Result {
    Done,
    Unlinked,    // no clock with the GUID
    Offline,     // not connected or 180 not sent: the project holds the change
    Save_Failed, // the project file could not be written: nothing changed or sent
};
// The German text of a failed result (empty for Done).
QString zt_clock_result_text(ZT_Clock_Result result);

// Writes the copy into the project clock of its GUID and uploads. In the
// operator window the file's clock record takes the copy first, in one
// write with a new change stamp; what else the file holds (other clocks,
// records) stays and the record in memory becomes the one written and
// sent. A clock no longer in the file: nothing written or sent, memory
// holds the file's record (Unlinked). Offline nothing is sent, but the
// project (and its file) holds the change and the other tiles reload.
// origin is not reloaded.
ZT_Clock_Result zt_clock_store(ZT_Gui_Host *host, const ZT_Settings_Clock::Clock &copy, CZT_Gui_Control *origin);
// Switches the clock between automatic and manual (the state memory shows,
// inverted; only that field is written), as zt_clock_store.
ZT_Clock_Result zt_clock_toggle(ZT_Gui_Host *host, const QByteArray &guid, CZT_Gui_Control *origin);
// Every control of the host's pages that follows the GUID reloads, except origin.
void zt_clock_reload_followers(ZT_Gui_Host *host, const QByteArray &guid, CZT_Gui_Control *origin);

// A write or response telegram on the clock's lock address whose first
// data byte equals the clock's automatic flag: the clock is to be toggled
// (1 makes an automatic clock manual, 0 a manual one automatic).
bool zt_clock_lock_toggles(const ZT_Addr_Tgm &tgm, const ZT_Settings_Clock::Clock &clock);

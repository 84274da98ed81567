// What the list and edit popups of a clock take from the tile that opens
// them: the clock it follows, the popup look and what the operator may
// change. Both time-switch tiles (operator and house-state) are owners.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "gui/tiles/zt_clock_service.h"

class CZT_Gui_Control;
class QPainter;
class QRect;

struct ZT_Clock_Popup_Look {
    QString title;
    QFont font;
    QColor frame;      // title bar
    QColor background;
    QColor text;       // text and lines
    QString on_text;   // value of a switch address; empty: "Ein"
    QString off_text;  // empty: "Aus"
    bool value_editable = true;
    bool time_editable = true;
    bool kind_switchable = false; // "Woche" / "Datum"
    bool send_values = false;     // a value edit is written to the clock's address
    bool hand_auto = true;        // the "Hand"/"Auto" button
    bool can_add = true;          // "Neu"
    bool can_move = true;         // the row arrows
    bool can_delete = true;       // the delete squares
    bool can_open_edit = true;    // a tap on a row opens the edit popup
};

// The clock icon of the window's image cache (":/images/icons/uhr_gr.png"
// automatic, "uhr_rt.png" manual) centred into r, aspect kept, in green
// (automatic) or red (manual); a drawn clock face within r when the window
// has none.
void zt_draw_clock_icon(CZT_Gui_Control *control, QPainter &p, const QRect &r, bool automatic);

// A time-switch tile's copy of its clock taken again from the project (an
// inactive empty clock when none has the GUID); the tile's telegram keys
// are announced when the lock address changed, and it repaints.
void zt_reload_clock_copy(CZT_Gui_Control *tile, const QByteArray &guid, ZT_Settings_Clock::Clock &copy);

class ZT_Clock_Popup_Owner : public ZT_Clock_Follower {
public:
    virtual CZT_Gui_Control *clock_control() = 0;
    virtual ZT_Clock_Popup_Look clock_popup_look() const = 0;
    // The green (automatic) or red (manual) clock icon into r.
    virtual void paint_clock_icon(QPainter &p, const QRect &r, bool automatic) = 0;
    // Tells the operator why a change was refused (the tile family's box).
    virtual void show_clock_notice(const QString &text) = 0;

    // The notice for a refused change; nothing for one that was done.
    void show_clock_result(ZT_Clock_Result result);
    // Switches the followed clock between automatic and manual (reloaded
    // before and after) and tells the operator when that was refused.
    ZT_Clock_Result toggle_followed_clock();
};

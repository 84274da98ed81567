// The stored colours of a colour block (type 907) and what the colour-wheel
// popup needs of the tile that shows it (the operator RGB tile 118 and the
// house-state colour light 1512).
//
// The block keeps twenty stored colours, exchanged slot by slot:
//   600  GUID "_" n
//   601  GUID "_" n ";#" n "#" colour "#" white    colour: 32-bit RGB, top byte ignored
//   602  GUID "_" n ";#" n "#" colour "#" white    colour with alpha 255 on top
// A reply counts when its first field holds the GUID; the slot is the one
// its second field names. Nothing goes out or is taken without a GUID.
//
// Both tiles number their links alike: 0 "Farbnummer", 1 "Farbe speichern",
// 2 "Farbe laden", 3 "Ablauf Start", 4 "Zeit Farbe", 5-8 red, green, blue
// and white (0-255).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>

class CZT_Gui_Control;
class ZT_Gui_Host;

// One stored colour of the block.
struct ZT_Rgb_Slot {
    int slot = 0;          // 0..19
    unsigned colour = 0;   // 0xRRGGBB
    int white = 0;         // 0..255
};

constexpr int k_rgb_slot_count = 20;

enum ZT_Rgb_Port {
    Rgb_Port_Number = 0,
    Rgb_Port_Store = 1,
    Rgb_Port_Load = 2,
    Rgb_Port_Sequence = 3,
    Rgb_Port_Time = 4,
    Rgb_Port_Red = 5,
    Rgb_Port_Green = 6,
    Rgb_Port_Blue = 7,
    Rgb_Port_White = 8,
};

// GUID "_" n; empty without a GUID or for a slot outside 0..19.
QByteArray zt_rgb_slot_key(const QByteArray &guid, int slot);
// A 601 text (up to len bytes and its first zero byte) for the GUID: two
// ';' parts, the first holding the GUID, the second at least three unsigned
// numbers (slot, colour, white; more are ignored).
// None for anything else, a slot above 19, a colour above 32 bits or an
// empty GUID. A white above 255 reads as 255.
std::optional<ZT_Rgb_Slot> zt_rgb_slot_parse(const QByteArray &guid, const unsigned char *data, int len);
// The 602 text of a slot; empty without a GUID or for a slot outside 0..19.
QByteArray zt_rgb_slot_write_text(const QByteArray &guid, const ZT_Rgb_Slot &slot);

// 600 for slots 0-19 through the host; how many were sent (none without a
// connection, nor without a GUID unless empty_guid_asks: then "_0" .. "_19").
int zt_rgb_request_slots(ZT_Gui_Host *host, const QByteArray &guid, bool empty_guid_asks = false);
// 602 for one slot; false when nothing was sent.
bool zt_rgb_write_slot(ZT_Gui_Host *host, const QByteArray &guid, const ZT_Rgb_Slot &slot);

// The colours a colour-wheel popup is drawn in.
struct ZT_Rgb_Wheel_Look {
    QColor frame;      // frame and title bar
    QColor background; // popup background
    QColor surround;   // the wheel's surround (a pixel of it picks nothing)
    QColor line;       // outlines of the swatches and slot boxes
    QColor arrow;      // page arrows
    QColor button;     // OK button fill
    QColor button_text; // OK button outline and text
    QString title;
};

// The tile side of the colour-wheel popup.
class ZT_Rgb_Wheel_Tile {
public:
    virtual ~ZT_Rgb_Wheel_Tile() = default;
    virtual CZT_Gui_Control *rgb_control() = 0;
    // Slots 0 .. min(count, 20) - 1 are offered.
    virtual int rgb_colour_count() const = 0;
    // Without it the white slider is hidden and inert.
    virtual bool rgb_white_channel() const = 0;
    // Every change writes all four channels.
    virtual bool rgb_update_all() const = 0;
    virtual QByteArray rgb_guid() const = 0;
    // Without a GUID the slots are asked for all the same.
    virtual bool rgb_asks_unlinked() const { return false; }
    virtual ZT_Rgb_Wheel_Look rgb_look() const = 0;
};

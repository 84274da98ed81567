// The visual control types: one row per type id with its fixed name (as
// written into the XML export), its title, its flags, its help page and the
// maker of its class once one is registered.
#pragma once

class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class ZT_GUI_Control;

using ZT_Gui_Control_Maker = CZT_Gui_Control *(*)(CZT_Gui_Control_Container *container,
                                                  const ZT_GUI_Control &record);

enum ZT_Gui_Type_Flag : unsigned {
    // Shows the pointing-hand cursor while the play flag is on.
    k_gui_type_clickable = 1u << 0,
    // Holds child controls by its nature (frames, popup containers).
    k_gui_type_container = 1u << 1,
    // Its child controls keep their stored geometry; the children of every
    // other type are clamped into its size.
    k_gui_type_keeps_child_geometry = 1u << 2,
    // Turns the page itself when swiped over: a mouse drag that starts on
    // it is not also a swipe of the page.
    k_gui_type_own_swipe = 1u << 3,
    // Acts on an arriving value (turns the page, opens its popup, runs its
    // action, switches the language, toggles a clock's lock): a page that
    // holds one is built with the pages, not when it is first shown.
    k_gui_type_acts_on_value = 1u << 4,
};

// Size and alignment (Qt flags as stored; -1 keeps the record default) of a
// new control on one page orientation.
struct ZT_Gui_New_Size {
    short width;
    short height;
    short align;
};

// Fonts of new controls.
extern const char k_gui_new_font_b[]; // "Arial,11,75,0"
extern const char k_gui_new_font_l[]; // "Arial,14,75,0"

struct ZT_Gui_Type {
    int id;
    const char *name;      // null: no fixed name
    const char *title;     // untranslated, context "CZT_Gui_Control"; null: no title
    unsigned flags;        // ZT_Gui_Type_Flag
    const char *help_page; // null: not known here (the class names it)
    ZT_Gui_Control_Maker maker; // null: built as a placeholder
    // A new control from the palette: its size on a horizontal and on a
    // vertical page, its transparency (-1 keeps 100) and font (null keeps
    // the record default).
    ZT_Gui_New_Size new_horizontal;
    ZT_Gui_New_Size new_vertical;
    short new_transparency;
    const char *new_font;
};

// Every row, ascending by id.
const ZT_Gui_Type *gui_types(int *count);
// Row of a type id, or null.
const ZT_Gui_Type *gui_type(int type_id);
// Fills the maker column of a row (null clears it); false for an id
// without a row.
bool set_gui_type_maker(int type_id, ZT_Gui_Control_Maker maker);
// Flags of a type id; 0 for an id without a row.
unsigned gui_type_flags(int type_id);

// Name of a visual control type id; null for an id without a name.
const char *gui_type_name(int type_id);

// The logic block types: one row per type id with its fixed name (as
// written into the XML export), the block class and German title of the
// logic editor, the defaults of a new block and the class maker.
#pragma once

#include <QString>

class CZT_Logic_Control;
class CZT_Logic_Control_Container;
class ZT_LOGIC_Control;
struct ZT_Logic_Block_Desc;

using ZT_Logic_Control_Maker = CZT_Logic_Control *(*)(CZT_Logic_Control_Container *container,
                                                      const ZT_LOGIC_Control &record);

enum ZT_Logic_Type_Flag : unsigned {
    // At most one block of the type in the whole project.
    k_logic_once_per_project = 1u << 0,
    // House-state range: its first new block shows the one-time notice.
    k_logic_house_state = 1u << 1,
};

struct ZT_Logic_Type {
    int id;
    const char *name;
    // Block class of the logic editor; null for a named id the editor does
    // not build (its blocks become placeholders).
    const char *class_name;
    // German title, translated in the context "QMainWindow"; null with the class.
    const char *title;
    // Comparator code handed to the comparison class ('0'..'5'), 0 for none.
    char comparator;
    // Cyclic sending of a new block.
    int cyclic;
    // Name of a new block, null for empty.
    const char *new_name;
    unsigned flags;
    // Filled when the block class registers; null until then.
    ZT_Logic_Control_Maker maker;
    // A block that only declares pins, parameters, dialog rows and a help
    // page is described here and built by the generic block class.
    const ZT_Logic_Block_Desc *desc;
};

// Name of a logic block type id; null for an id without a name.
const char *logic_type_name(int type_id);
// The row of a type id, or null.
const ZT_Logic_Type *logic_type(int type_id);
// All rows, ascending by id.
int logic_type_count();
const ZT_Logic_Type &logic_type_at(int index);
// Sets the maker and description of an id that has a block class; false
// (nothing changed) for any other id. Null values remove them.
bool set_logic_type_maker(int type_id, ZT_Logic_Control_Maker maker, const ZT_Logic_Block_Desc *desc);
// Translated title of a type id (context "QMainWindow"); "UNKNOWN",
// untranslated, for an id without a block class.
QString logic_type_title(int type_id);

// Fixed names of the logic block types, as written into the XML export.
#pragma once

// Name of a logic block type id; null for an id without a name.
const char *logic_type_name(int type_id);

// Translated titles of the block types that the house-state tiles link to
// (context "QMainWindow"); the type name for any other type with one, else
// empty.
#include <QString>
QString logic_type_link_title(int type_id);

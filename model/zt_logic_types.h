// Fixed names of the logic block types, as written into the XML export.
#pragma once

// Name of a logic block type id; null for an id without a name.
const char *logic_type_name(int type_id);

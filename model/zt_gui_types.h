// Fixed names of the visual control types, as written into the XML export.
#pragma once

// Name of a visual control type id; null for an id without a name.
const char *gui_type_name(int type_id);

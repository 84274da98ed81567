// The one reading of numbers that come from project texts, the clipboard
// and the controller: finite or their default, and held to what painting,
// timing and the records can take before any conversion to int or loop.
#pragma once

#include <QString>

class ZT_Addr_Db;
class ZT_GUI_Control;
class ZT_GUI_Page;

// Largest size, width, inset or step a page can draw, in pixels.
constexpr double k_zt_max_pixels = 65536.0;
// Entries of a list without a record limit of its own.
constexpr int k_zt_default_list_limit = 1024;

// The value when finite, else the default.
double zt_finite(double value, double def = 0.0);
// The whole text (trimmed) as a C-locale decimal number; the default when
// it is none or not finite.
double zt_number(const QString &text, double def = 0.0);
// Leading sign and digits of a text, as C atoi reads them but held to the
// int range; 0 without any.
int zt_leading_int(const QString &text);
int zt_leading_int(const QByteArray &text);
// A table cell's number: the whole text as an unsigned decimal, held to the
// int range; 0 for anything else.
int zt_cell_number(const QString &text);
// Leading decimal number ('.' point, trailing rest ignored); 0 without one.
double zt_leading_number(const QString &text);

// Truncated toward 0 into lo..hi; a value that is not finite gives def.
int zt_to_int(double value, int lo, int hi, int def = 0);
// The same, rounded to the nearest.
int zt_round_int(double value, int lo, int hi, int def = 0);
// Truncated into the int range; 0 when not finite.
int zt_to_int(double value);
// Truncated toward 0 into the 64-bit range; NaN gives 0.
qint64 zt_to_i64(double value);

// A size in pixels: finite (0 else) and within +-k_zt_max_pixels.
double zt_pixels_f(double value);
int zt_pixels(double value);
// A line or frame width of a w x h control: 0 up to half its smaller side.
int zt_line_width(double width, int w, int h);
double zt_line_width_f(double width, int w, int h);
// A count: truncated into 0..limit (0 when not finite).
int zt_count(double value, int limit);
// A value drawn against a scale: finite and within the interval of the two
// limits, whichever is larger; a value that is not finite gives the lower
// one. An empty or non-finite scale gives its first limit (or 0).
double zt_in_scale(double value, double a, double b);

// A width or height read from a record: within 0..k_zt_max_pixels.
int zt_size_pixels(int value);
// A control record's own place and text offsets within +-k_zt_max_pixels,
// its size within 0..k_zt_max_pixels.
void zt_bound_control_geometry(ZT_GUI_Control &record);
// A page record's own sizes (the page's and its working area's), read as a
// control's size.
void zt_bound_page_size(ZT_GUI_Page &page);

// As much of a text as a w x h area can show (no more characters than
// pixels), so that laying out a huge text costs no more than the area.
QString zt_drawable_text(const QString &text, int w, int h);

// The current value of an address entry, finite; def without an entry or
// when the entry's value is not finite.
double zt_entry_value(ZT_Addr_Db *entry, double def = 0.0);

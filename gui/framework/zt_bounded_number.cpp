/*
 * Turns doubles, texts and stored sizes into finite numbers within fixed limits. The integer
 * helpers for doubles rest on zt_to_int and the pixel helpers on zt_pixels_f, so a changed limit
 * there reaches the functions built on them. Limits are applied before a cast, because converting
 * a double outside the target's range is undefined in C++.
 */
#include "gui/framework/zt_bounded_number.h"

#include <climits>
#include <cmath>
#include <limits>

#include <QLocale>

#include "model/zt_addr.h"
#include "model/zt_gui_page.h"

double zt_finite(double value, double def)
{
    return std::isfinite(value) ? value : def;
}

double zt_number(const QString &text, double def)
{
    bool ok = false;
    // The whole trimmed text has to parse: "12 px" gives def, where zt_leading_number gives 12.
    // Texts such as "inf" can parse, hence the extra test for a finite result.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : def;
}

int zt_cell_number(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    // A number too large for 64 bits fails to parse and gives 0, whereas "3000000000" parses and
    // is held at INT_MAX.
    if (!ok)
        return 0;
    return value > qulonglong(INT_MAX) ? INT_MAX : int(value);
}

int zt_leading_int(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        neg = t[i++] == QLatin1Char('-');
    qint64 v = 0;
    for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (t[i].unicode() - '0');
        // Capping after each digit keeps the next multiplication inside 64 bits. The cap is one
        // above INT_MAX so that "-2147483648" still reaches INT_MIN; a positive value is cut to
        // INT_MAX at the end.
        if (v > 2147483648LL)
            v = 2147483648LL;
    }
    v = neg ? -v : v;
    return int(qBound<qint64>(qint64(INT_MIN), v, qint64(INT_MAX)));
}

int zt_leading_int(const QByteArray &text)
{
    return zt_leading_int(QString::fromLatin1(text));
}

double zt_leading_number(const QString &text)
{
    const QString t = text.trimmed();
    auto digit = [&t](int i) { return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool digits = false;
    for (; digit(end); ++end)
        digits = true;
    if (end < t.size() && t[end] == QLatin1Char('.'))
        for (++end; digit(end); ++end)
            digits = true;
    // Digits on either side of the point suffice: "-.5x" gives -0.5, a lone "." gives 0. Exponents
    // aren't scanned, so "1e5" gives 1.
    return digits ? zt_number(t.left(end)) : 0.0;
}

int zt_to_int(double value, int lo, int hi, int def)
{
    // Infinity gives def, not the nearer limit: with limits 0 to 100, 1e12 gives 100 but infinity
    // gives def. Values in between are cut toward zero.
    if (!std::isfinite(value))
        return def;
    if (value <= double(lo))
        return lo;
    if (value >= double(hi))
        return hi;
    return int(value);
}

int zt_round_int(double value, int lo, int hi, int def)
{
    return std::isfinite(value) ? zt_to_int(std::round(value), lo, hi, def) : def;
}

int zt_to_int(double value)
{
    return zt_to_int(value, INT_MIN, INT_MAX, 0);
}

qint64 zt_to_i64(double value)
{
    if (std::isnan(value))
        return 0;
    // This double is 2^63, one more than the largest qint64, so equality has to be caught as well.
    // Unlike in zt_to_int, infinities end at the limits.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

double zt_pixels_f(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    return value < -k_zt_max_pixels ? -k_zt_max_pixels : (value > k_zt_max_pixels ? k_zt_max_pixels : value);
}

int zt_pixels(double value)
{
    return int(zt_pixels_f(value));
}

int zt_size_pixels(int value)
{
    return value < 0 ? 0 : zt_pixels(value);
}

void zt_bound_control_geometry(ZT_GUI_Control &record)
{
    // Positions and text offsets may stay negative, while a negative width or height becomes 0.
    record.m_x = zt_pixels(record.m_x);
    record.m_y = zt_pixels(record.m_y);
    record.m_width = zt_size_pixels(record.m_width);
    record.m_height = zt_size_pixels(record.m_height);
    record.m_text_offs_x = zt_pixels(record.m_text_offs_x);
    record.m_text_offs_y = zt_pixels(record.m_text_offs_y);
}

void zt_bound_page_size(ZT_GUI_Page &page)
{
    // Walks the page's own list of size members, so a field added to size_fields() is bounded here
    // too.
    for (int ZT_GUI_Page::*size : ZT_GUI_Page::size_fields())
        page.*size = zt_size_pixels(page.*size);
}

double zt_line_width_f(double width, int w, int h)
{
    // Integer division: a 5 x 9 area allows a line of at most 2. A negative side makes half
    // negative, and the result is then 0.
    const double half = (w < h ? w : h) / 2;
    const double v = zt_pixels_f(width);
    return v < 0.0 ? 0.0 : (v > half ? (half < 0.0 ? 0.0 : half) : v);
}

int zt_line_width(double width, int w, int h)
{
    return int(zt_line_width_f(width, w, h));
}

int zt_count(double value, int limit)
{
    return zt_to_int(value, 0, limit < 0 ? 0 : limit, 0);
}

double zt_in_scale(double value, double a, double b)
{
    // Without two finite ends there is no range to hold the value in, so a is returned if finite.
    if (!std::isfinite(a) || !std::isfinite(b))
        return zt_finite(a);
    // The ends may come in either order: 120 on a scale from 100 to 0 gives 100.
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    if (!std::isfinite(value))
        return lo;
    return value < lo ? lo : (value > hi ? hi : value);
}

QString zt_drawable_text(const QString &text, int w, int h)
{
    // Keeps at most one character per pixel of area, so 4 x 2 pixels keep 8 characters and an
    // empty area none. The product is taken in 64 bits because two large ints could overflow.
    const qint64 area = qint64(qMax(0, w)) * qint64(qMax(0, h));
    return area < text.size() ? text.left(int(area)) : text;
}

double zt_entry_value(ZT_Addr_Db *entry, double def)
{
    return entry ? zt_finite(entry->get_value(), def) : def;
}

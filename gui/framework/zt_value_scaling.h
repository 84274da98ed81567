// Values shown to the operator and the values that travel on the bus differ
// by an offset and a factor: bus = (value + offset) x f, value = bus / f -
// offset, where f is the factor, or 1 when the factor is 0. The way back
// undoes the way out on every path. Percentages of a range for sliders.
#pragma once

inline double zt_scale_factor(double factor)
{
    return factor == 0.0 ? 1.0 : factor;
}

inline double zt_value_to_bus(double value, double offset, double factor)
{
    return (value + offset) * zt_scale_factor(factor);
}

inline double zt_value_from_bus(double bus, double offset, double factor)
{
    return bus / zt_scale_factor(factor) - offset;
}

// Set-points of the heating-circuit and room-climate tiles take the offset
// on the bus side: shown = (bus - offset) / f, bus = shown x f + offset,
// f as above. The two ways undo each other.
inline double zt_setpoint_from_bus(double bus, double offset, double factor)
{
    return (bus - offset) / zt_scale_factor(factor);
}

inline double zt_setpoint_to_bus(double shown, double offset, double factor)
{
    return shown * zt_scale_factor(factor) + offset;
}

// (value - min) / ((max - min) / 100) within 0..100; 0 for an empty range
// (max equal to min).
inline double zt_value_to_percent(double value, double min, double max)
{
    if (max == min)
        return 0.0;
    const double pct = (value - min) / ((max - min) / 100.0);
    return pct < 0.0 ? 0.0 : (pct > 100.0 ? 100.0 : pct);
}

// Which limit a value is held to last, and so the one that wins when the
// minimum lies above the maximum: Min_Last holds it at most at the maximum,
// then at least at the minimum; Max_Last the other way round; Between keeps
// it within the interval between the two, whichever is the larger.
enum class ZT_Limit_Order { Min_Last, Max_Last, Between };

// The value limited to min..max in that order; unchanged for an empty range
// (max equal to min).
inline double zt_limit_to_range(double value, double min, double max, ZT_Limit_Order order)
{
    if (min == max)
        return value;
    switch (order) {
    case ZT_Limit_Order::Min_Last:
        value = value > max ? max : value;
        return value < min ? min : value;
    case ZT_Limit_Order::Max_Last:
        value = value < min ? min : value;
        return value > max ? max : value;
    case ZT_Limit_Order::Between:
        break;
    }
    const double lo = min < max ? min : max;
    const double hi = min < max ? max : min;
    return value < lo ? lo : (value > hi ? hi : value);
}

// min + (max - min) / 100 x percent, raised to the minimum and then limited
// to the maximum (the maximum wins for reversed limits); min for an empty
// range.
inline double zt_percent_to_value(double percent, double min, double max)
{
    if (max == min)
        return min;
    return zt_limit_to_range(min + (max - min) / 100.0 * percent, min, max, ZT_Limit_Order::Max_Last);
}

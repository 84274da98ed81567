/*
 * Converts between a double and the raw bytes of an EIS value, high byte first. encode_eis_value
 * picks a conversion by type number, brings the double into range through the truncation helpers
 * or eis_to_single, and stores the result through the byte-order writers; decode_eis_value reads
 * back through the matching readers. The two-byte float has its own pair of functions that work in
 * hundredths. No state is shared, and the caller supplies a buffer large enough for the type.
 */
#include "model/zt_eis.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Indexed by type number, like k_eis_lengths below. A new type needs an entry in both, since a
// short initialiser still compiles and leaves a null name or a length of 0. A hex escape swallows
// any hex digits that follow it, so the character after one must not be 0-9 or a-f.
const char *const k_eis_names[k_eis_type_max + 1] = {
    "EIS 0 - Konstanter Wert",
    "EIS 1 - Bit schalten (Bit)",
    "EIS 2 - Dimmen (4 Bit)",
    "EIS 3 - Zeit (3 Byte)",
    "EIS 4 - Datum (3 Byte)",
    "EIS 5 - Gleitkomma (2 Byte)",
    "EIS 6 - Relativ Wert 0-100% (1 Byte)",
    "EIS 7 - Antriebssteuerung (Bit)",
    "EIS 8 - Zwangssteuerung/Priorit\xC3\xA4t (2 Bit)",
    "EIS 9 - Gleitkomma (4 Byte)",
    "EIS 10 - Z\xC3\xA4hler Wert 16 Bit (2 Byte)",
    "EIS 11 - Z\xC3\xA4hler Wert 32 Bit (4 Byte)",
    "EIS 12 - Zugangskontrolle (4 Byte)",
    "EIS 13 - ASCII Zeichen (1 Byte)",
    "EIS 14 - Z\xC3\xA4hler Wert (1 Byte)",
    "EIS 15 - Zeichenkette (0-255 Byte)",
    "EIS 16 - Z\xC3\xA4hler Wert (8 Byte)",
    "EIS 17 - Gleitkomma (8 Byte)",
};

const int k_eis_lengths[k_eis_type_max + 1] = {1, 1, 1, 3, 3, 2, 1, 1, 1, 4, 2, 4, 4, 1, 1, 254, 8, 8};

// 2.55 in single precision, as the percentage conversion uses it.
const double k_percent_factor = double(2.55f);

// Truncation toward zero, saturating; NaN gives 0.
int32_t trunc32(double v)
{
    // NaN fails every comparison below, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

int64_t trunc64(double v)
{
    if (std::isnan(v))
        return 0;
    // The literal rounds to 2^63 as a double, one above INT64_MAX, so equality must saturate too.
    if (v >= 9223372036854775807.0)
        return INT64_MAX;
    if (v <= -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(v);
}

} // namespace

QByteArray get_eis_type_name(int type)
{
    if (type < 0 || type > k_eis_type_max)
        return QByteArrayLiteral("EIS ?");
    return QByteArray(k_eis_names[type]);
}

int get_eis_data_length(int type)
{
    if (type < 0 || type > k_eis_type_max)
        return 1;
    return k_eis_lengths[type];
}

uint16_t read_be16(const unsigned char *p)
{
    return uint16_t((unsigned(p[0]) << 8) | p[1]);
}

uint32_t read_be32(const unsigned char *p)
{
    // Widened before shifting: a plain p[0] promotes to int, and a byte of 0x80 or more shifted by
    // 24 would run into the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint64_t read_be64(const unsigned char *p)
{
    return (uint64_t(read_be32(p)) << 32) | read_be32(p + 4);
}

void write_be16(unsigned char *p, uint16_t v)
{
    p[0] = (unsigned char)(v >> 8);
    p[1] = (unsigned char)v;
}

void write_be32(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

void write_be64(unsigned char *p, uint64_t v)
{
    write_be32(p, uint32_t(v >> 32));
    write_be32(p + 4, uint32_t(v));
}

float read_be_float(const unsigned char *p)
{
    const uint32_t u = read_be32(p);
    float f;
    // Copying the bits avoids reading the integer through a float pointer, which the aliasing
    // rules forbid.
    std::memcpy(&f, &u, sizeof f);
    return f;
}

void write_be_float(unsigned char *p, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    write_be32(p, u);
}

double read_be_double(const unsigned char *p)
{
    const uint64_t u = read_be64(p);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

float eis_to_single(double v)
{
    // IEEE rounding to nearest: beyond the largest single by half its last
    // step or more the result is infinite, below that it is the largest single.
    const double limit = double(FLT_MAX) + std::ldexp(1.0, 103);
    if (v >= limit)
        return std::numeric_limits<float>::infinity();
    if (v <= -limit)
        return -std::numeric_limits<float>::infinity();
    // A double beyond the float range has no defined cast, so the strip between FLT_MAX and limit
    // is settled by hand. NaN fails all four tests and stays NaN in the cast.
    if (v > double(FLT_MAX))
        return FLT_MAX;
    if (v < -double(FLT_MAX))
        return -FLT_MAX;
    return float(v);
}

void write_be_double_single(unsigned char *p, double v)
{
    const double d = double(eis_to_single(v));
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    write_be64(p, u);
}

uint16_t encode_knx_float16(double value)
{
    if (std::isnan(value))
        return 0x7FFF;
    const bool negative = value < 0;
    const double x = value * 100.0;
    // Exponent 0, the word holds the hundredths directly: -1.0 gives m = -100, whose low 11 bits
    // are 0x79C, so the word is 0x879C. Decoding takes 2048 from 1948 and gets -100 back.
    if (x > -2047.0 && x < 2047.0) {
        const int m = int(x); // toward zero
        // Without this, -0.005 would set the sign bit over an empty mantissa, which decodes as
        // -2048 hundredths.
        if (m == 0)
            return 0x0000;
        return uint16_t((negative ? 0x8000 : 0) | (m & 0x7FF));
    }
    // Halves the hundredths until they fit the mantissa and counts the halvings in the exponent:
    // 21.5 gives 2150, then 1075 with e = 1, so the word is 0x0C33.
    double a = std::fabs(x) / 2.0;
    int e = 1;
    while (a >= 2047.0 && e < 15) {
        a /= 2.0;
        ++e;
    }
    if (a >= 2047.0) {
        // beyond the exponent range: negative values down to -2048 x 2^15
        // still fit with the full negative mantissa, the rest clamps
        if (!negative)
            return 0x7FFF;
        if (a > 2048.0)
            return 0xF800;
        const int m = -int(a);
        return uint16_t(0x8000 | (15 << 11) | (m & 0x7FF));
    }
    int m = int(a);
    if (negative)
        m = -m;
    return uint16_t((negative ? 0x8000 : 0) | (e << 11) | (m & 0x7FF));
}

int decode_knx_float16(const unsigned char *data)
{
    const unsigned w = read_be16(data);
    const int e = int((w >> 11) & 0x0F);
    int m = int(w & 0x7FF);
    if (w & 0x8000)
        m -= 2048;
    return m * (1 << e);
}

double decode_knx_float16_value(const unsigned char *data)
{
    const int h = decode_knx_float16(data);
    // 2157 hundredths give q = 21 and t = 215 - 210 = 5, hence 21.50001.
    const int q = h / 100;
    const int t = h / 10 - 10 * q;
    double v = double(q) + double(t) / 10.0;
    if (t != 0)
        v += 0.00001;
    return v;
}

int eis_type_for_length_code(int n)
{
    switch (n) {
    case 2: return 14;
    case 3: return 10;
    case 4: return 3;
    case 5: return 11;
    default: return 1;
    }
}

void encode_eis_value(double value, unsigned char *data, int type)
{
    switch (type) {
    case 1:
        data[0] = value == 0 ? 0 : 1;
        break;
    case 2:
    case 7:
    case 8:
    case 13:
    case 14:
        // Keeps the low byte of the truncated number: -1 is stored as 0xFF, which type 14 read as
        // signed turns back into -1.
        data[0] = (unsigned char)(uint32_t(trunc32(value)) & 0xFF);
        break;
    case 3:
    case 4: {
        const uint64_t u = uint64_t(trunc64(value));
        data[0] = (unsigned char)(u >> 16);
        data[1] = (unsigned char)(u >> 8);
        data[2] = (unsigned char)u;
        break;
    }
    case 5:
        write_be16(data, encode_knx_float16(value));
        break;
    case 6:
        // Rounding up here pairs with rounding down in decode_eis_value, so whole percentages
        // survive: 50 gives just under 127.5, is stored as 128, and 128 / 2.55 = 50.2 comes back
        // as 50.
        if (std::isnan(value) || value < 0)
            data[0] = 0;
        else if (value > 100)
            data[0] = 255;
        else
            data[0] = (unsigned char)std::ceil(value * k_percent_factor);
        break;
    case 9:
        write_be_float(data, eis_to_single(value));
        break;
    case 10:
        write_be16(data, uint16_t(uint32_t(trunc32(value)) & 0xFFFF));
        break;
    case 11:
    case 12:
        // Truncated in 64 bits to keep the upper half of the unsigned range: 3000000000 writes
        // 0xB2D05E00, where trunc32 would stop at 0x7FFFFFFF.
        write_be32(data, uint32_t(uint64_t(trunc64(value)) & 0xFFFFFFFFu));
        break;
    case 16:
        write_be64(data, uint64_t(trunc64(value)));
        break;
    case 17:
        write_be_double_single(data, value);
        break;
    default:
        break;
    }
}

double decode_eis_value(int type, unsigned char *data, bool is_signed)
{
    switch (type) {
    case 1:
        data[0] = data[0] != 0 ? 1 : 0;
        return data[0];
    case 2:
    case 7:
    case 8:
    case 13:
        return data[0];
    case 5:
        return decode_knx_float16_value(data);
    case 6: {
        const double v = std::floor(double(data[0]) / k_percent_factor);
        return v > 100 ? 100 : v;
    }
    case 9:
        return read_be_float(data);
    case 10:
        return is_signed ? double(int16_t(read_be16(data))) : double(read_be16(data));
    case 11:
        return is_signed ? double(int32_t(read_be32(data))) : double(read_be32(data));
    case 12:
        return double(read_be32(data));
    case 14:
        return is_signed ? double(int8_t(data[0])) : double(data[0]);
    case 16:
        // Signed whatever is_signed says; beyond 2^53 a double cannot hold every integer, so low
        // digits may round.
        return double(int64_t(read_be64(data)));
    case 17:
        return read_be_double(data);
    default:
        return 0;
    }
}

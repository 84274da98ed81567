// The bare floor of the record text benchmarks: the fields of a record text
// (key with its index suffix, 0x02, value, 0x03) read by a plain scan -
// memchr for the markers, std::from_chars for a value that is a whole
// number, a QByteArray for any other value - and written back from what was
// read with std::to_chars into a buffer sized once. A number is one written
// as the records write it: an integer without leading zeros, or a decimal
// with six places ("%f"); anything else is kept as text, so writing back
// gives the text read.
#pragma once

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench_timing.h"

namespace bench {

struct Bare_Field {
    enum Kind { Int, Decimal, Text };
    const char *key = nullptr; // in the text read, suffix included
    int key_n = 0;
    Kind kind = Text;
    long long number = 0;
    double decimal = 0;
    QByteArray text;
};

// Every field of text into fields (its entries are reused, a text value
// is kept only in a field of kind Text); false when the text ends inside a
// field.
inline bool bare_scan(const QByteArray &text, std::vector<Bare_Field> &fields)
{
    size_t used = 0;
    const char *p = text.constData(), *end = p + text.size();
    while (p < end) {
        const char *v = static_cast<const char *>(std::memchr(p, '\x02', size_t(end - p)));
        if (!v)
            break;
        const char *e = static_cast<const char *>(std::memchr(v + 1, '\x03', size_t(end - v - 1)));
        if (!e)
            break;
        if (used == fields.size())
            fields.emplace_back();
        Bare_Field &f = fields[used++];
        f.key = p;
        f.key_n = int(v - p);
        const char *s = v + 1;
        const int n = int(e - s);
        const char *digits = n > 0 && s[0] == '-' ? s + 1 : s;
        const bool plain = digits < e && *digits >= '0' && *digits <= '9' && (*digits != '0' || digits + 1 == e ||
                                                                              digits[1] == '.');
        bool done = false;
        if (plain) {
            const char *dot = static_cast<const char *>(std::memchr(s, '.', size_t(n)));
            if (!dot) {
                done = std::from_chars(s, e, f.number).ptr == e;
                f.kind = Bare_Field::Int;
            } else if (e - dot == 7) {
                done = std::from_chars(s, e, f.decimal).ptr == e;
                f.kind = Bare_Field::Decimal;
            }
        }
        if (!done) {
            f.kind = Bare_Field::Text;
            f.text = QByteArray(s, n);
        }
        p = e + 1;
    }
    fields.resize(used);
    return p == end;
}

// "%f" of v into buf (at least 32 bytes for the scaled form); returns the end.
inline char *bare_decimal(char *buf, char *end, double v)
{
    const double scaled = v * 1e6;
    if (std::fabs(scaled) < 9e15 && scaled == std::nearbyint(scaled)) {
        long long units = (long long)scaled;
        char *p = buf;
        if (units < 0 || (units == 0 && std::signbit(v))) {
            *p++ = '-';
            units = -units;
        }
        p = std::to_chars(p, end, units / 1000000).ptr;
        *p++ = '.';
        char frac[8];
        const char *fe = std::to_chars(frac, frac + sizeof frac, units % 1000000 + 1000000).ptr;
        std::memcpy(p, frac + 1, size_t(fe - frac - 1)); // six places, leading zeros kept
        return p + 6;
    }
    return std::to_chars(buf, end, v, std::chars_format::fixed, 6).ptr;
}

// The fields written back as one text.
inline QByteArray bare_write(const std::vector<Bare_Field> &fields)
{
    size_t room = 0;
    for (const Bare_Field &f : fields)
        room += size_t(f.key_n) + 2 + (f.kind == Bare_Field::Text ? size_t(f.text.size()) : 340);
    QByteArray out;
    out.resize(int(room));
    char *d = out.data(), *end = d + room;
    for (const Bare_Field &f : fields) {
        std::memcpy(d, f.key, size_t(f.key_n));
        d += f.key_n;
        *d++ = '\x02';
        switch (f.kind) {
        case Bare_Field::Int: d = std::to_chars(d, end, f.number).ptr; break;
        case Bare_Field::Decimal: d = bare_decimal(d, end, f.decimal); break;
        case Bare_Field::Text:
            std::memcpy(d, f.text.constData(), size_t(f.text.size()));
            d += f.text.size();
            break;
        }
        *d++ = '\x03';
    }
    out.resize(int(d - out.constData()));
    return out;
}

// One timed round of the bare floor over a record text: the scan into
// fields, then the text written back; true when it is the text read.
inline bool bare_round(const QByteArray &text, std::vector<Bare_Field> &fields, Series &scan, Series &write)
{
    Stopwatch t;
    const bool scanned = bare_scan(text, fields);
    scan.add(t.elapsed());
    t.start();
    const QByteArray written = bare_write(fields);
    write.add(t.elapsed());
    return scanned && written == text;
}

} // namespace bench

// Reading what was typed on a keypad.
//
// An entry is a number when its whole text (blanks around it aside) is a
// finite decimal number in the C locale ("." as decimal point, an optional
// sign); "", "-", "." and anything else is no number. The integer rule for
// whole-number fields: the number rounded to the nearest integer (halves
// away from zero), then limited to the field's range.
#pragma once

#include <QString>
#include <optional>

class ZT_Keypad_Reader {
public:
    static std::optional<double> number(const QString &entry);
    // min > max counts as the range max..min.
    static int to_int(double value, int min, int max);
    // number() and then to_int(); none when the entry is no number.
    static std::optional<int> integer(const QString &entry, int min, int max);
    // The entry as an unsigned decimal integer (digits only: "7"), at most
    // max; anything else ("7.5", "-3", "+3", "", beyond 2^32 - 1) is 0.
    static int unsigned_whole(const QString &entry, int max);
    // Shortest text that reads back as exactly the same value, without an
    // exponent ("10000000", "0.1", "-2.5").
    static QString full_text(double value);
};

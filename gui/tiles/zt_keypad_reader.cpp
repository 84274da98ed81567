/*
 * Converts keypad text to numbers and back without keeping any state, and in the C locale, so the
 * system language does not change the result. A whole-number field goes through number() and then
 * to_int(); unsigned_whole() parses on its own and takes digits only.
 */
#include "gui/tiles/zt_keypad_reader.h"

#include "gui/framework/zt_bounded_number.h"

#include <QLocale>
#include <cmath>
#include <limits>

std::optional<double> ZT_Keypad_Reader::number(const QString &entry)
{
    const QString t = entry.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QLocale c = QLocale::c();
    // Without the reject option "1,000" would be read as 1000.
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

int ZT_Keypad_Reader::to_int(double value, int min, int max)
{
    if (min > max)
        std::swap(min, max);
    return zt_round_int(value, min, max, min);
}

std::optional<int> ZT_Keypad_Reader::integer(const QString &entry, int min, int max)
{
    const std::optional<double> v = number(entry);
    if (!v)
        return std::nullopt;
    return to_int(*v, min, max);
}

int ZT_Keypad_Reader::unsigned_whole(const QString &entry, int max)
{
    // toUInt alone would also take "+3" or blanks around the digits.
    for (const QChar c : entry)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const uint n = entry.toUInt(&ok, 10);
    if (!ok || max <= 0)
        return 0;
    return int(qMin<uint>(n, uint(max)));
}

QString ZT_Keypad_Reader::full_text(double value)
{
    QString s = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

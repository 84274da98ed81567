/*
 * Expands number placeholders in a single pass, so "Licht %1/%2" with 3/4/0 and two places becomes
 * "Licht 3/4".
 */
#include "address/zt_addr_name_pattern.h"

QString fill_addr_name(const QString &pattern, const ZT_Addr &addr, int places)
{
    const int numbers[3] = {addr.hg, addr.mg, addr.ug};
    QString out;
    out.reserve(pattern.size() + 8);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            // '1' gives index 0; "%0", "%%" or a digit beyond places leaves the "%" as text.
            const int n = pattern.at(i + 1).unicode() - '1';
            if (n >= 0 && n < places && n < 3) {
                out += QString::number(numbers[n]);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

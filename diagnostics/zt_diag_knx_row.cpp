/*
 * Formats the octets of one KNX telegram as cell texts. Length and full hex dump are filled even
 * for a null or negative-sized payload, which counts as empty; addresses, length field and data
 * need at least six octets.
 */
#include "diagnostics/zt_diag_knx_row.h"

QString zt_diag_hex(const unsigned char *bytes, int count)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(count * 3);
    for (int i = 0; i < count; ++i) {
        out += QLatin1Char(digits[bytes[i] >> 4]);
        out += QLatin1Char(digits[bytes[i] & 0x0F]);
        out += QLatin1Char(' ');
    }
    return out;
}

ZT_Knx_Raw_Row zt_knx_raw_row(const unsigned char *p, int size)
{
    ZT_Knx_Raw_Row row;
    if (!p || size < 0)
        size = 0;
    row.length = QString::number(size);
    row.frame_hex = zt_diag_hex(p, size);
    if (size < 6)
        return row;
    // Octets past the payload read as zero, so a cut frame whose length field promises more stays
    // inside the buffer.
    auto at = [&](int i) -> unsigned { return i < size ? p[i] : 0u; };
    row.decoded = true;
    row.source = QStringLiteral("%1.%2.%3").arg(at(1) >> 4).arg(at(1) & 0x0F).arg(at(2));
    // Bit 7 of octet 5 marks a group destination; the main group has 5 bits.
    if (at(5) & 0x80)
        row.dest = QStringLiteral("%1/%2/%3").arg((at(3) >> 3) & 0x1F).arg(at(3) & 0x07).arg(at(4));
    else
        row.dest = QStringLiteral("%1.%2.%3").arg(at(3) >> 4).arg(at(3) & 0x0F).arg(at(4));
    const int l = int(at(5) & 0x0F);
    row.data_length = QString::number(l);
    // Length 3 gives two octets from octet 8 on, and the largest, 15, gives 14, which fits data.
    // Below 2 the value is the low six bits of octet 7.
    if (l >= 2) {
        const int count = qMin(l - 1, size);
        unsigned char data[15];
        for (int i = 0; i < count; ++i)
            data[i] = (unsigned char)at(8 + i);
        row.data_hex = zt_diag_hex(data, count);
    } else {
        const unsigned char small = (unsigned char)(at(7) & 0x3F);
        row.data_hex = zt_diag_hex(&small, 1);
    }
    return row;
}

/*
 * Turns the bytes of an M-Bus answer into header texts and a list of data records. parse has
 * read_frame check and trim the frame, then picks parse_variable or parse_fixed by the CI field.
 * Both read from a pointer into m_bytes and fill the public fields. The tables in the anonymous
 * namespace turn the codes of a record into a Meaning, whose factor and exponent scale the stored
 * number. A failed check goes through fail; header fields and records read up to that point stay
 * filled, so the return value decides whether they count.
 */
#include "hardware/fieldbus/zt_mbus_frame.h"

#include <QList>
#include <cmath>
#include <cstring>

namespace {

constexpr uchar k_start = 0x68;
constexpr uchar k_stop = 0x16;

// The index is the medium byte of the variable header, so an entry has to stand at its own code
// and gaps need a "Reserved". The degree texts are split before the C because C is a hex digit and
// would be drawn into the \xb0 escape.
const char *const k_medium_names[] = {
    "Other", "Oil", "Electricity", "Gas", "Heat: Outlet", "Steam", "Warm water (30-90\xc2\xb0" "C)", "Water",
    "Heat Cost Allocator", "Compressed Air", "Cooling load meter: Outlet", "Cooling load meter: Inlet",
    "Heat: Inlet", "Heat / Cooling load meter", "Bus/System", "Unknown Medium",
    "Reserved", "Reserved", "Reserved", "Reserved", "Reserved",
    "Hot water (>=90\xc2\xb0" "C)", "Cold water", "Dual water", "Pressure", "A/D Converter",
    "Smoke detector", "Room sensor", "Gas detector", "Reserved", "Reserved", "Reserved",
    "Breaker: Electricity", "Valve: Gas or water", "Reserved", "Reserved", "Reserved",
    "Customer unit: Display device", "Reserved", "Reserved", "Waste water", "Garbage",
    "Carbon dioxide", "Reserved", "Reserved", "Reserved", "Reserved", "Reserved", "Reserved",
    "Communication controller", "Unidirectional repeater", "Bidirectional repeater", "Reserved", "Reserved",
    "Radio converter (system side)", "Radio converter (meter side)"};

// Media of the fixed data structure (four bits).
const char *const k_fixed_medium_names[16] = {
    "Other", "Oil", "Electricity", "Gas", "Heat", "Steam", "Hot Water", "Water",
    "H.C.A.", "Reserved", "Gas Mode 2", "Heat Mode 2", "Hot Water Mode 2", "Water Mode 2", "H.C.A. Mode 2", "Reserved"};

// Units of the fixed data structure (six bits).
const char *const k_fixed_unit_names[64] = {
    "h,m,s", "D,M,Y", "Wh", "10 Wh", "100 Wh", "kWh", "10 kWh", "100 kWh",
    "MWh", "10 MWh", "100 MWh", "kJ", "10 kJ", "100 kJ", "MJ", "10 MJ",
    "100 MJ", "GJ", "10 GJ", "100 GJ", "W", "10 W", "100 W", "kW",
    "10 kW", "100 kW", "MW", "10 MW", "100 MW", "kJ/h", "10 kJ/h", "100 kJ/h",
    "MJ/h", "10 MJ/h", "100 MJ/h", "GJ/h", "10 GJ/h", "100 GJ/h", "ml", "10 ml",
    "100 ml", "l", "10 l", "100 l", "m^3", "10 m^3", "100 m^3", "ml/h",
    "10 ml/h", "100 ml/h", "l/h", "10 l/h", "100 l/h", "m^3/h", "10 m^3/h", "100 m^3/h",
    "\302\260C 1e-3", "units for HCA", "reserved", "reserved", "reserved", "reserved",
    "reserved but historic", "reserved"};

// Together with the DIF coding this decides whether date_text or number_text prints the bytes.
// Only the date entries set anything but k_number.
enum Value_Kind { k_number, k_date, k_date_time };

// What a value information field says: names, the power of ten of the
// stored number, a further factor (time units to seconds), dates.
struct Meaning {
    QString quantity;
    QString unit;
    // Combinable VIFEs still change this in parse_variable before the value is scaled.
    int exponent = 0;
    // Kept apart from the exponent because 60, 3600 and 86400 are no powers of ten.
    double factor = 1.0;
    Value_Kind kind = k_number;
};

// The texts are read as UTF-8, since the degree sign is written as the two bytes \302\260. The
// kind stays k_number; a date entry has to set it afterwards.
Meaning meaning(const char *quantity, const char *unit, int exponent = 0, double factor = 1.0)
{
    Meaning m;
    m.quantity = QString::fromUtf8(quantity);
    m.unit = QString::fromUtf8(unit);
    m.exponent = exponent;
    m.factor = factor;
    return m;
}

// Time codings nn: seconds, minutes, hours, days.
double time_factor(int nn)
{
    // The mask below lets callers hand over the whole VIF code: 0x22 has nn = 2 and gives 3600,
    // hours.
    static const double f[4] = {1.0, 60.0, 3600.0, 86400.0};
    return f[nn & 3];
}

// Expects the code without its extension bit, 0 to 0x7F. Each test relies on the ones before it
// having failed, so the limits must stay in rising order. Example: 0x13 is past the Wh and J
// limits, at most 0x17 and has n = 3, so it is a volume in m^3 with exponent -3.
Meaning primary_meaning(int v)
{
    const int n = v & 0x07;
    if (v <= 0x07)
        return meaning("Energy", "Wh", n - 3);
    if (v <= 0x0F)
        return meaning("Energy", "J", n);
    if (v <= 0x17)
        return meaning("Volume", "m^3", n - 6);
    if (v <= 0x1F)
        return meaning("Mass", "kg", n - 3);
    if (v <= 0x23)
        return meaning("On time", "s", 0, time_factor(v));
    if (v <= 0x27)
        return meaning("Operating time", "s", 0, time_factor(v));
    if (v <= 0x2F)
        return meaning("Power", "W", n - 3);
    if (v <= 0x37)
        return meaning("Power", "J/h", n);
    if (v <= 0x3F)
        return meaning("Volume flow", "m^3/h", n - 6);
    if (v <= 0x47)
        return meaning("Volume flow ext.", "m^3/min", n - 7);
    if (v <= 0x4F)
        return meaning("Volume flow ext.", "m^3/s", n - 9);
    if (v <= 0x57)
        return meaning("Mass flow", "kg/h", n - 3);
    // The next groups hold four codes each, so two bits carry the exponent: 0x5A gives nn = 2 and
    // steps of 0.1 degrees.
    const int nn = v & 0x03;
    if (v <= 0x5B)
        return meaning("Flow temperature", "\302\260C", nn - 3);
    if (v <= 0x5F)
        return meaning("Return temperature", "\302\260C", nn - 3);
    if (v <= 0x63)
        return meaning("Temperature difference", "K", nn - 3);
    if (v <= 0x67)
        return meaning("External temperature", "\302\260C", nn - 3);
    if (v <= 0x6B)
        return meaning("Pressure", "bar", nn - 3);
    // Date codes carry no power of ten; the kind set here is what later sends the bytes to
    // date_text.
    if (v == 0x6C || v == 0x6D) {
        Meaning m = meaning(v == 0x6C ? "Time point (date)" : "Time point (date & time)", "-");
        m.kind = v == 0x6C ? k_date : k_date_time;
        return m;
    }
    if (v == 0x6E)
        return meaning("H.C.A.", "Units for H.C.A.");
    if (v == 0x6F)
        return meaning("Reserved", "Reserved");
    if (v <= 0x73)
        return meaning("Averaging Duration", "s", 0, time_factor(v));
    if (v <= 0x77)
        return meaning("Actuality Duration", "s", 0, time_factor(v));
    if (v == 0x78)
        return meaning("Fabrication No", "");
    if (v == 0x79)
        return meaning("(Enhanced) Identification", "");
    if (v == 0x7A)
        return meaning("Bus Address", "");
    if (v == 0x7E)
        return meaning("Any VIF", "");
    if (v == 0x7F)
        return meaning("Manufacturer specific", "");
    return meaning("Reserved", "Reserved");
}

// Second table, after VIF 0xFD.
Meaning fd_meaning(int v)
{
    struct Named {
        int code;
        const char *quantity;
    };
    // Single codes without scaling or unit. They are searched first and share no code with the
    // range tests below.
    static const Named k_named[] = {
        {0x08, "Access Number (transmission count)"}, {0x09, "Medium"}, {0x0A, "Manufacturer"},
        {0x0B, "Parameter set identification"}, {0x0C, "Model / Version"}, {0x0D, "Hardware version"},
        {0x0E, "Firmware version"}, {0x0F, "Software version"}, {0x10, "Customer location"},
        {0x11, "Customer"}, {0x12, "Access Code User"}, {0x13, "Access Code Operator"},
        {0x14, "Access Code System Operator"}, {0x15, "Access Code Developer"}, {0x16, "Password"},
        {0x17, "Error flags"}, {0x18, "Error mask"}, {0x1A, "Digital Output"}, {0x1B, "Digital Input"},
        {0x1C, "Baudrate"}, {0x1D, "Response delay time"}, {0x1E, "Retry"},
        {0x20, "First storage # for cyclic storage"}, {0x21, "Last storage # for cyclic storage"},
        {0x22, "Size of storage block"}, {0x3A, "Dimensionless"}, {0x60, "Reset counter"},
        {0x61, "Cumulation counter"}, {0x62, "Control signal"}, {0x63, "Day of week"},
        {0x64, "Week number"}, {0x65, "Time point of day change"}, {0x66, "State of parameter activation"},
        {0x67, "Special supplier information"}};
    for (const Named &n : k_named)
        if (n.code == v)
            return meaning(n.quantity, "");
    if (v <= 0x03)
        return meaning("Credit", "Currency units", (v & 3) - 3);
    if (v <= 0x07)
        return meaning("Debit", "Currency units", (v & 3) - 3);
    if (v >= 0x24 && v <= 0x27)
        return meaning("Storage interval", "s", 0, time_factor(v));
    if (v == 0x28)
        return meaning("Storage interval", "month(s)");
    if (v == 0x29)
        return meaning("Storage interval", "year(s)");
    if (v >= 0x2C && v <= 0x2F)
        return meaning("Duration since last readout", "s", 0, time_factor(v));
    // 0x30 is not part of this group and ends as Reserved, so the seconds coding nn = 0 does not
    // occur here.
    if (v >= 0x31 && v <= 0x33)
        return meaning("Duration of tariff", "s", 0, time_factor(v));
    if (v >= 0x34 && v <= 0x37)
        return meaning("Period of tariff", "s", 0, time_factor(v));
    if (v == 0x38)
        return meaning("Period of tariff", "month(s)");
    if (v == 0x39)
        return meaning("Period of tariff", "year(s)");
    // The whole low nibble is the exponent: 0x49 gives 9 - 9 = 0, plain volts, and 0x48 gives
    // tenths of a volt.
    if (v >= 0x40 && v <= 0x4F)
        return meaning("Voltage", "V", (v & 0x0F) - 9);
    if (v >= 0x50 && v <= 0x5F)
        return meaning("Current", "A", (v & 0x0F) - 12);
    if (v >= 0x68 && v <= 0x6B)
        return meaning("Duration since last cumulation", "s", 0, time_factor(v));
    if (v >= 0x6C && v <= 0x6F)
        return meaning("Operating time battery", "s", 0, time_factor(v));
    if (v == 0x70) {
        Meaning m = meaning("Date and time of battery change", "-");
        m.kind = k_date_time;
        return m;
    }
    return meaning("Reserved", "Reserved");
}

// First extension table, after VIF 0xFB.
Meaning fb_meaning(int v)
{
    const int n = v & 0x01;
    const int nn = v & 0x03;
    // This is 10^(n-1) MWh expressed in Wh: code 0x00 gives exponent 5, or 100 kWh, and 0x01 gives
    // 6, or 1 MWh.
    if (v <= 0x01)
        return meaning("Energy", "Wh", n - 1 + 6);
    if (v >= 0x08 && v <= 0x09)
        return meaning("Energy", "J", n - 1 + 9);
    if (v >= 0x10 && v <= 0x11)
        return meaning("Volume", "m^3", n + 2);
    // The extra 3 brings tonnes to kg: 0x18 gives exponent 5, which is 100 t.
    if (v >= 0x18 && v <= 0x19)
        return meaning("Mass", "kg", n + 2 + 3);
    if (v == 0x21)
        return meaning("Volume", "feet^3", -1);
    if (v == 0x22 || v == 0x23)
        return meaning("Volume", "american gallon", v == 0x22 ? -1 : 0);
    if (v == 0x24)
        return meaning("Volume flow", "american gallon/min", -3);
    if (v == 0x25)
        return meaning("Volume flow", "american gallon/min", 0);
    if (v == 0x26)
        return meaning("Volume flow", "american gallon/h", 0);
    if (v >= 0x28 && v <= 0x29)
        return meaning("Power", "W", n - 1 + 6);
    if (v >= 0x30 && v <= 0x31)
        return meaning("Power", "J/h", n - 1 + 9);
    // Fahrenheit readings keep their unit; only the power of ten is applied, nothing is converted
    // to Celsius.
    if (v >= 0x58 && v <= 0x5B)
        return meaning("Flow temperature", "\302\260F", nn - 3);
    if (v >= 0x5C && v <= 0x5F)
        return meaning("Return temperature", "\302\260F", nn - 3);
    if (v >= 0x60 && v <= 0x63)
        return meaning("Temperature difference", "\302\260F", nn - 3);
    if (v >= 0x64 && v <= 0x67)
        return meaning("External temperature", "\302\260F", nn - 3);
    if (v >= 0x70 && v <= 0x73)
        return meaning("Cold / Warm Temperature Limit", "\302\260F", nn - 3);
    if (v >= 0x74 && v <= 0x77)
        return meaning("Cold / Warm Temperature Limit", "\302\260C", nn - 3);
    // The caller passes seven bits, so this open end covers 0x78 to 0x7F.
    if (v >= 0x78)
        return meaning("Cumul. count max power", "W", (v & 0x07) - 3);
    return meaning("Reserved", "Reserved");
}

// Bytes of a data field: DIF coding to length (-1: variable, -2: special).
int data_length(int coding)
{
    // Coding 0x05 is a four-byte float and 0x08 carries no data. parse_variable deals with a low
    // nibble of 0x0F before it asks for a length, so it does not have to handle -2.
    static const int k_len[16] = {0, 1, 2, 3, 4, 4, 6, 8, 0, 1, 2, 3, 4, -1, 6, -2};
    return k_len[coding & 0x0F];
}

// With reversed set the last byte comes first, so a number stored low byte first reads in its
// usual order: 34 12 becomes "12 34". With n = 0 the text is empty.
QString hex_bytes(const uchar *p, int n, bool reversed, const char *separator = " ")
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts.append(QString::asprintf("%02X", p[reversed ? n - 1 - i : i]));
    return parts.join(QLatin1String(separator));
}

// n must be 1 to 8, since the sign is taken from p[n - 1]. The low byte is stored first, so the
// bytes are collected from the last to the first.
qint64 signed_integer(const uchar *p, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    // Fills the upper bytes with ones when the top stored bit is set: FE FF is collected as 0xFFFE
    // and becomes -2. Eight bytes already fill the type, and a shift by 64 would be undefined.
    if (n < 8 && (p[n - 1] & 0x80))
        v |= ~quint64(0) << (8 * n);
    return qint64(v);
}

// BCD, least significant byte first, read as the common open decoders read
// it: from the most significant digit down, each digit takes the sum times
// ten; a low digit adds its value even above 9, a high digit above 9 adds
// nothing, and a high F in the most significant byte makes it negative.
double bcd_value(const uchar *p, int n)
{
    // Example: in 50 F1 the high F counts as 0, then 1, 5 and 0 make 150, and the F turns it into
    // -150. A double holds whole numbers up to 2^53 exactly, enough for the 12 digits of a
    // six-byte field.
    double v = 0;
    for (int i = n - 1; i >= 0; --i) {
        const int hi = p[i] >> 4;
        const int lo = p[i] & 0x0F;
        v = v * 10 + (hi <= 9 ? hi : 0);
        v = v * 10 + lo;
    }
    // n is tested first, so an empty field gives 0 without reading in front of p.
    return n > 0 && (p[n - 1] >> 4) == 0x0F ? -v : v;
}

// Every digit 0 to 9.
bool bcd_decimal(const uchar *p, int n)
{
    // bcd_value takes digits above 9 without complaint, so id_number has to ask here first.
    for (int i = 0; i < n; ++i)
        if ((p[i] >> 4) > 9 || (p[i] & 0x0F) > 9)
            return false;
    return true;
}

// Six decimals are printed whatever the size of the number, so 54.321 becomes "54.321000" and a
// scaled value below half a millionth shows as zero.
QString number_text(double v) { return QString::asprintf("%f", v); }

// Takes two bytes for a date and four or six for a date with time. parse_variable checks the
// coding before the call, because the length is not tested here.
QString date_text(const uchar *p, int n, Value_Kind kind)
{
    int sec = 0, min = 0, hour = 0, day, month, year;
    const uchar *d = p;
    if (kind == k_date && n == 2) {
        day = d[0] & 0x1F;
        month = d[1] & 0x0F;
        // The seven-bit year is split: its low three bits sit above the day, its upper four above
        // the month. CD 13 gives day 13, month 3 and year 6 | 8 = 14, printed as "2014-03-13".
        year = ((d[0] & 0xE0) >> 5) | ((d[1] & 0xF0) >> 1);
    } else {
        // The invalid bit of the minute byte: no time at all.
        if ((d[n == 6 ? 1 : 0] & 0x80) != 0)
            return QStringLiteral("1900-01-00T00:00:00Z");
        // The six-byte form has a seconds byte in front. Stepping over it leaves the layout of the
        // four-byte form, so the lines below serve both. The invalid bit is tested before d moves,
        // which is why that test picks its byte by n.
        if (n == 6) {
            sec = d[0] & 0x3F;
            ++d;
        }
        min = d[0] & 0x3F;
        hour = d[1] & 0x1F;
        day = d[2] & 0x1F;
        month = d[3] & 0x0F;
        year = ((d[2] & 0xE0) >> 5) | ((d[3] & 0xF0) >> 1);
    }
    // Two-digit years pivot at 81: 80 becomes 2080 and 81 becomes 1981.
    year += year < 81 ? 2000 : 1900;
    if (kind == k_date && n == 2)
        return QString::asprintf("%04d-%02d-%02d", year, month, day);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", year, month, day, hour, min, sec);
}

// Takes exactly four bytes, low byte first: 78 56 34 12 gives "12345678". Leading zeros stay,
// unlike in id_number.
QString bcd_id(const uchar *p)
{
    QString s;
    for (int i = 3; i >= 0; --i)
        s += QString::asprintf("%02X", p[i]);
    return s;
}

QString id_number(const uchar *p)
{
    // An identification with other digits is shown by its digits.
    if (!bcd_decimal(p, 4)) {
        // bcd_value would alter digits above 9 and make a leading F negative, so these digits stay
        // as hexadecimal text: 0A 00 00 00 gives "A".
        QString hex = bcd_id(p);
        while (hex.size() > 1 && hex.startsWith(QLatin1Char('0')))
            hex.remove(0, 1);
        return hex;
    }
    return QString::number(qint64(bcd_value(p, 4)));
}

} // namespace

QByteArray ZT_MBus_Frame::bytes_from_hex(const QByteArray &text, int max_bytes)
{
    QByteArray out;
    // simplified turns line ends and runs of blanks into single blanks. Only an empty text yields
    // an empty part, and that ends the loop at once.
    const QList<QByteArray> parts = text.simplified().split(' ');
    for (const QByteArray &part : parts) {
        if (out.size() >= max_bytes || part.isEmpty())
            break;
        bool ok = false;
        const uint v = part.toUInt(&ok, 16);
        // A bad part still takes up one byte, so the bytes after it keep their positions in the
        // frame.
        out.append(char(ok && v <= 0xFF ? v : 0));
    }
    return out;
}

int ZT_MBus_Frame::read_decimal(const QString &text)
{
    // The whole text has to be a number: " 12 " gives 12 but "12a" gives 0. The result alone does
    // not tell a written 0 from unreadable text.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

QString ZT_MBus_Frame::function_name(quint8 dif)
{
    // These two are compared as whole bytes before bits 4 and 5 are looked at; otherwise 0x1F
    // would read as "Maximum value".
    if (dif == 0x0F)
        return QStringLiteral("Manufacturer specific");
    if (dif == 0x1F)
        return QStringLiteral("More records follow");
    static const char *const k_names[4] = {"Instantaneous value", "Maximum value", "Minimum value",
                                           "Value during error state"};
    return QString::fromLatin1(k_names[(dif >> 4) & 0x03]);
}

QString ZT_MBus_Frame::app_error_name(int code)
{
    static const char *const k_names[] = {"Unspecified error", "Unimplemented CI-Field",
                                          "Buffer too long, truncated", "Too many records",
                                          "Premature end of record", "More than 10 DIFE's",
                                          "More than 10 VIFE's", "Reserved", "Application busy",
                                          "Too many readouts"};
    // The error code is the index, and the limit follows the array, so a text added at the end is
    // found without further change.
    if (code >= 0 && code < int(sizeof(k_names) / sizeof(k_names[0])))
        return QString::fromLatin1(k_names[code]);
    return QStringLiteral("Unknown error (0x%1)").arg(code, 2, 16, QLatin1Char('0'));
}

bool ZT_MBus_Frame::fail(const QString &reason)
{
    // The constant false lets a check store its reason and leave in one return statement.
    m_error = reason;
    return false;
}

// Starts from a fresh object, so nothing of an earlier frame survives, even on failure. Each size
// test comes before the bytes it covers are read, so the order of the checks matters.
bool ZT_MBus_Frame::read_frame(const QByteArray &bytes)
{
    *this = ZT_MBus_Frame();
    const uchar *b = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    // Nine bytes make the shortest frame: four head bytes, C, A, CI, checksum and stop byte.
    if (size < 9 || b[0] != k_start || b[3] != k_start)
        return fail(QStringLiteral("No long frame"));
    // L counts from C to the last data byte. The frame is therefore L + 6 bytes long, with the
    // checksum at L + 4 and the stop byte at L + 5; L = 3 gives the nine bytes above.
    const int length = b[1];
    if (b[2] != length || length < 3)
        return fail(QStringLiteral("Invalid length field"));
    if (size < length + 6)
        return fail(QStringLiteral("Frame shorter than its length field"));
    if (b[length + 5] != k_stop)
        return fail(QStringLiteral("No stop byte"));
    // Adds C up to the last data byte modulo 256: 08 05 72 gives 7F. The head, the checksum itself
    // and the stop byte stay out.
    uchar sum = 0;
    for (int i = 4; i < length + 4; ++i)
        sum = uchar(sum + b[i]);
    if (sum != b[length + 4])
        return fail(QStringLiteral("Wrong checksum"));
    // Bytes behind the stop byte are accepted but cut off here, so parse can work out the data
    // size from m_bytes alone.
    m_bytes = bytes.left(length + 6);
    m_address = b[5];
    m_ci = b[6];
    return true;
}

bool ZT_MBus_Frame::parse(const QByteArray &bytes)
{
    if (!read_frame(bytes))
        return false;
    // The data starts behind the CI byte at index 6. Nine bytes of the frame are not data, so size
    // is L - 3 and may be 0. The pointer stays valid because m_bytes is not changed while parsing.
    const uchar *data = reinterpret_cast<const uchar *>(m_bytes.constData()) + 7;
    const int size = m_bytes.size() - 9;
    switch (m_ci) {
    case 0x72:
    case 0x76:
        return parse_variable(data, size);
    case 0x73:
    case 0x77:
        return parse_fixed(data, size);
    case 0x70:
        // An error answer is well formed but brings no readings: parse returns false while kind()
        // tells it from a damaged frame. Without a data byte it counts as code 0.
        m_kind = k_error;
        return fail(app_error_name(size > 0 ? data[0] : 0));
    default:
        // The kind stays k_none here, though address and CI are already set.
        return fail(QStringLiteral("Unsupported CI field 0x%1").arg(m_ci, 2, 16, QLatin1Char('0')));
    }
}

bool ZT_MBus_Frame::parse_fixed(const uchar *d, int size)
{
    // Eight header bytes and two counters of four bytes each; anything behind them is ignored.
    if (size < 16)
        return fail(QStringLiteral("Fixed data header too short"));
    m_kind = k_fixed;
    m_id_digits = bcd_id(d);
    id = id_number(d);
    access_number = QString::number(d[4]);
    status = QString::asprintf("%02X", d[5]);
    // The four-bit medium is spread over the top two bits of both unit bytes. E9 7E gives 4 | 3 =
    // 7, "Water", and the low six bits of E9 give unit 41, "l".
    const int medium_code = ((d[7] & 0xC0) >> 4) | ((d[6] & 0xC0) >> 6);
    medium = QString::fromLatin1(k_fixed_medium_names[medium_code]);
    // Status bit 0x80 selects binary instead of BCD and 0x40 historic instead of actual; both
    // apply to both counters.
    const bool binary = d[5] & 0x80;
    for (int i = 0; i < 2; ++i) {
        ZT_MBus_Record r;
        r.function = (d[5] & 0x40) ? QStringLiteral("Historic value") : QStringLiteral("Actual value");
        r.unit = QString::fromUtf8(k_fixed_unit_names[d[6 + i] & 0x3F]);
        const uchar *c = d + 8 + 4 * i;
        // The top byte is widened to unsigned before the shift, so a set high bit does not land in
        // the sign of an int.
        if (binary)
            r.value = QString::number(quint32(c[0] | c[1] << 8 | c[2] << 16 | quint32(c[3]) << 24));
        else
            r.value = QString::number(qint64(bcd_value(c, 4)));
        records.append(r);
    }
    return true;
}

bool ZT_MBus_Frame::parse_variable(const uchar *d, int size)
{
    if (size < 12)
        return fail(QStringLiteral("Data header too short"));
    m_kind = k_variable;
    m_id_digits = bcd_id(d);
    id = id_number(d);
    const int m = d[4] | d[5] << 8;
    // Three letters of five bits each, counted from 1 for A: 43 04 is 0x0443, which splits into 1,
    // 2 and 3 and gives "ABC".
    manufacturer = QString(QChar(((m >> 10) & 0x1F) + 64)) + QChar(((m >> 5) & 0x1F) + 64) + QChar((m & 0x1F) + 64);
    version = QString::number(d[6]);
    const int medium_count = int(sizeof(k_medium_names) / sizeof(k_medium_names[0]));
    medium = QString::fromUtf8(d[7] < medium_count ? k_medium_names[d[7]] : "Reserved");
    access_number = QString::number(d[8]);
    status = QString::asprintf("%02X", d[9]);
    signature = QString::asprintf("%04X", d[10] | d[11] << 8);

    int p = 12;
    // p is the next unread byte and never passes size. Each read below is preceded by a test
    // against size, and a new field needs the same.
    while (p < size) {
        ZT_MBus_Record r;
        r.dif = d[p++];
        if (r.dif == 0x2F)
            continue; // filler
        r.function = function_name(r.dif);
        if (r.dif == 0x0F || r.dif == 0x1F) {
            // These DIFs carry no length, so the rest of the data belongs to this record and the
            // loop has to end. The bytes stay in frame order.
            r.value = hex_bytes(d + p, size - p, false);
            records.append(r);
            break;
        }
        // The other codings ending in F have no length either, so the start of the next record
        // could not be found.
        if ((r.dif & 0x0F) == 0x0F)
            return fail(QStringLiteral("Reserved DIF 0x%1").arg(r.dif, 2, 16, QLatin1Char('0')));
        r.storage = (r.dif >> 6) & 0x01;
        // Holds the byte whose top bit says whether another one follows, first the DIF and then
        // each DIFE.
        uchar last = r.dif;
        while (last & 0x80) {
            if (p >= size)
                return fail(QStringLiteral("Premature end of record (DIFE)"));
            if (r.dife.size() == k_max_dife)
                return fail(QStringLiteral("More than 10 DIFE's"));
            last = d[p++];
            const int i = r.dife.size();
            r.dife.append(char(last));
            // The DIF gives storage bit 0 and each DIFE puts four more bits above: DIF C4 with
            // DIFE 02 gives 1 + 4 = 5. Ten DIFEs reach bit 40, hence the 64-bit field; tariff and
            // device need 20 and 10 bits.
            r.storage |= quint64(last & 0x0F) << (1 + 4 * i);
            r.tariff |= quint32((last >> 4) & 0x03) << (2 * i);
            r.device |= quint32((last >> 6) & 0x01) << i;
        }
        if (p >= size)
            return fail(QStringLiteral("Premature end of record (VIF)"));
        r.vif = d[p++];
        Meaning mean;
        const int code = r.vif & 0x7F;
        // Length and text stand between the VIF and its VIFEs, so they must be consumed before the
        // VIFE loop.
        if (code == 0x7C) {
            if (p >= size)
                return fail(QStringLiteral("Premature end of record (plain-text VIF)"));
            const int n = d[p++];
            if (n > size - p)
                return fail(QStringLiteral("Plain-text VIF longer than the frame"));
            QByteArray text;
            // The characters are stored last one first: 68 57 6B is "kWh".
            for (int i = n - 1; i >= 0; --i)
                text.append(char(d[p + i]));
            p += n;
            mean = meaning("", "-");
            mean.quantity = QString::fromLatin1(text);
        }
        last = r.vif;
        while (last & 0x80) {
            if (p >= size)
                return fail(QStringLiteral("Premature end of record (VIFE)"));
            if (r.vife.size() == k_max_vife)
                return fail(QStringLiteral("More than 10 VIFE's"));
            last = d[p++];
            r.vife.append(char(last));
        }
        // Behind 0xFD or 0xFB the first VIFE is the code itself, so the combinable ones begin at
        // index 1. Without the extension bit there is no VIFE, and 0x7D and 0x7B end as Reserved
        // in the primary table. 0x7C keeps the Meaning made from its text.
        int first_combinable = 0;
        if (code == 0x7D && !r.vife.isEmpty()) {
            mean = fd_meaning(uchar(r.vife[0]) & 0x7F);
            first_combinable = 1;
        } else if (code == 0x7B && !r.vife.isEmpty()) {
            mean = fb_meaning(uchar(r.vife[0]) & 0x7F);
            first_combinable = 1;
        } else if (code != 0x7C) {
            mean = primary_meaning(code);
        }
        // Kept apart from the exponent because it is added after scaling. For example 0x74 lowers
        // the exponent by 2, 0x7D raises it by 3 and 0x7B adds 1. VIFEs outside these ranges stay
        // in r.vife without effect on the value.
        double add = 0;
        for (int i = first_combinable; i < r.vife.size(); ++i) {
            const int e = uchar(r.vife[i]) & 0x7F;
            if (e >= 0x70 && e <= 0x77)
                mean.exponent += e - 0x70 - 6;
            else if (e >= 0x78 && e <= 0x7B)
                add += std::pow(10.0, (e & 0x03) - 3);
            else if (e == 0x7D)
                mean.exponent += 3;
        }
        r.quantity = mean.quantity;
        r.unit = mean.unit;

        const int coding = r.dif & 0x0F;
        int n = data_length(coding);
        if (n == -1) {
            if (p >= size)
                return fail(QStringLiteral("Premature end of record (LVAR)"));
            // Below 0xC0 this is the length of a text. From C0 to EF the low nibble counts the
            // bytes, so C3 is a BCD number of three bytes. F0 to F4 mean 16 to 32 bytes in steps
            // of four: F1 gives 4 * 5 = 20.
            const int lvar = d[p++];
            if (lvar < 0xC0)
                n = lvar;
            else if (lvar <= 0xCF || (lvar >= 0xD0 && lvar <= 0xDF) || lvar <= 0xEF)
                n = lvar & 0x0F;
            else if (lvar <= 0xF4)
                n = 4 * (lvar - 0xEC);
            else if (lvar == 0xF5)
                n = 48;
            else if (lvar == 0xF6)
                n = 64;
            else
                return fail(QStringLiteral("Reserved LVAR 0x%1").arg(lvar, 2, 16, QLatin1Char('0')));
            if (n > size - p)
                return fail(QStringLiteral("Premature end of record (data)"));
            const uchar *v = d + p;
            if (lvar < 0xC0) {
                QByteArray text;
                for (int i = n - 1; i >= 0; --i)
                    text.append(char(v[i]));
                r.value = QString::fromLatin1(text);
            } else if (lvar <= 0xDF) {
                const double x = bcd_value(v, n);
                // D0 to DF mark a negative BCD number: D2 with the bytes 50 01 is -150 before
                // scaling.
                r.value = number_text((lvar >= 0xD0 ? -x : x) * mean.factor * std::pow(10.0, mean.exponent) + add);
            } else {
                // Up to 64 bytes fit no number type, so they are shown as hexadecimal text, high
                // byte first and without scaling.
                r.value = hex_bytes(v, n, true);
            }
            // This branch finishes its record itself, since the code below works from the fixed
            // length of the coding.
            p += n;
            records.append(r);
            continue;
        }
        if (n > size - p)
            return fail(QStringLiteral("Premature end of record (data)"));
        const uchar *v = d + p;
        p += n;
        const double scale = mean.factor * std::pow(10.0, mean.exponent);
        // Codings 0x00 and 0x08 end here, and the record is kept with an empty value. This has to
        // come first because signed_integer needs at least one byte.
        if (n == 0) {
            r.value.clear();
        } else if (mean.kind != k_number && ((mean.kind == k_date && coding == 0x02)
                                             || (mean.kind == k_date_time && (coding == 0x04 || coding == 0x06)))) {
            // A date meaning alone is not enough, as date_text relies on the length. With another
            // coding the bytes are decoded as a number below.
            r.value = date_text(v, n, mean.kind);
        } else if (coding == 0x05) {
            float f;
            // Built by shifts, so the result does not depend on the byte order of the host; memcpy
            // then moves the bits into the float without breaking the aliasing rules.
            const quint32 bits = quint32(v[0]) | quint32(v[1]) << 8 | quint32(v[2]) << 16 | quint32(v[3]) << 24;
            static_assert(sizeof(f) == sizeof(bits), "32-bit float");
            memcpy(&f, &bits, sizeof(f));
            r.value = number_text(double(f) * scale + add);
        } else if (coding >= 0x09) {
            // 0x0D and 0x0F are dealt with by now, which leaves the BCD codings 0x09 to 0x0C and
            // 0x0E.
            r.value = number_text(bcd_value(v, n) * scale + add);
        } else {
            // Example: the record 04 13 31 D4 00 00 holds the integer 54321 with exponent -3 and
            // gives "54.321000". Eight-byte integers beyond 2^53 are rounded by the conversion to
            // double.
            r.value = number_text(double(signed_integer(v, n)) * scale + add);
        }
        records.append(r);
    }
    // Also reached without any record, for instance when only filler follows the header.
    return true;
}

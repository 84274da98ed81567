// An M-Bus answer frame read from its bytes: the long frame (68 L L 68 C A
// CI ... CS 16), the header of a variable or fixed data answer and its data
// records, or the application error of an error answer. Every field is
// read within the frame's own bytes; anything malformed is refused with a
// reason instead of being guessed at.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct ZT_MBus_Record {
    quint8 dif = 0;
    QByteArray dife;
    quint8 vif = 0; // 0 for manufacturer data (DIF 0x0F, 0x1F) and fixed frames
    QByteArray vife;
    QString function;        // "Instantaneous value", "Maximum value", ...
    quint64 storage = 0;     // storage number
    quint32 tariff = 0;
    quint32 device = 0;      // sub unit
    QString quantity;        // "Volume"; empty where the coding names none
    QString unit;            // "m^3"; "-" for dates and plain-text units
    QString value;           // normalised, e.g. "54.321000", "2014-03-13"
};

class ZT_MBus_Frame {
public:
    enum Kind { k_none, k_variable, k_fixed, k_error };

    // Largest frame: L is one byte.
    static constexpr int k_max_frame = 255 + 6;
    static constexpr int k_max_dife = 10;
    static constexpr int k_max_vife = 10;

    // Hexadecimal byte text, bytes separated by blanks or line ends; a part
    // that is no byte reads as 0. At most max_bytes bytes.
    static QByteArray bytes_from_hex(const QByteArray &text, int max_bytes = k_max_frame);

    // Only the frame: start and stop bytes, both lengths, checksum. Fills
    // address and ci; false with a reason otherwise.
    bool read_frame(const QByteArray &bytes);
    // The frame and its application data.
    bool parse(const QByteArray &bytes);

    Kind kind() const { return m_kind; }
    const QString &error() const { return m_error; }
    int address() const { return m_address; }
    int ci() const { return m_ci; }
    // Identification number as its eight BCD digits, most significant first
    // (empty for frames without a data header).
    const QString &id_digits() const { return m_id_digits; }

    // Header of a data answer, as the meter describes itself.
    QString id;           // decimal, no leading zeros
    QString manufacturer; // three letters
    QString version;
    QString medium;
    QString access_number;
    QString status;    // two hexadecimal digits
    QString signature; // four hexadecimal digits
    QVector<ZT_MBus_Record> records;

    // A decimal number of a text field (data points, addresses); anything
    // else, and numbers beyond int, read as 0.
    static int read_decimal(const QString &text);
    // The name of a DIF's function field, and the application error texts.
    static QString function_name(quint8 dif);
    static QString app_error_name(int code);

private:
    bool fail(const QString &reason);
    bool parse_variable(const uchar *data, int size);
    bool parse_fixed(const uchar *data, int size);

    Kind m_kind = k_none;
    QString m_error;
    QString m_id_digits;
    int m_address = -1;
    int m_ci = -1;
    QByteArray m_bytes;
};

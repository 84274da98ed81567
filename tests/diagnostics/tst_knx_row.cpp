// The KNX raw row builder: the frame's own examples, the edge cases of short
// and truncated frames, and every bus-monitor line of tests/data/knx agreeing
// with the monitor's own decoding.
#include <QtTest>

#include <QFile>
#include <QRegularExpression>

#include "diagnostics/zt_diag_knx_row.h"
#include "support/test_util.h"

namespace {

QByteArray octets(const char *hex) { return QByteArray::fromHex(hex); }

// An empty QByteArray still hands over a valid pointer, so the "none" row below reaches the
// builder with size 0 rather than with a null pointer.
ZT_Knx_Raw_Row build(const QByteArray &b)
{
    return zt_knx_raw_row(reinterpret_cast<const unsigned char *>(b.constData()), b.size());
}

} // namespace

// Each pair of slots is data-driven: the _data slot fills a table and its partner runs once per
// table row. rows() covers frames of six octets or more, short_frames() those below, and
// monitor_lines() takes its expectations from recorded text.
class Tst_Knx_Row : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void short_frames_data();
    void short_frames();
    void monitor_lines_data();
    void monitor_lines();
};

void Tst_Knx_Row::rows_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("data_length");
    QTest::addColumn<QString>("data_hex");
    // Octets 1 and 2 are the source: 11 05 gives 1.1.5. Octets 3 and 4 are the destination: 0a is
    // 00001 010 in binary, so main group 1 and middle group 2, and 03 is the last part. The low
    // half of e1 is the length 1, and the value sits in the low bits of 81.
    QTest::newRow("1-bit write") << octets("bc11050a03e10081") << "1.1.5" << "1/2/3" << "1" << "01 ";
    QTest::newRow("2-octet write") << octets("bc1105190ae300800c1a") << "1.1.5" << "3/1/10" << "3" << "0c 1a ";
    QTest::newRow("monitor line") << octets("BC11200B03E300800CD8CD") << "1.1.32" << "1/3/3" << "3" << "0c d8 ";
    // The main group takes the upper five bits of its octet: 88 is 10001 000, giving 17/0. A
    // reader using four bits would show 1/0 here.
    QTest::newRow("main group 17") << octets("bc1105880ae10081") << "1.1.5" << "17/0/10" << "1" << "01 ";
    QTest::newRow("main group 31") << octets("bc1105ff01e10081") << "1.1.5" << "31/7/1" << "1" << "01 ";
    // With 61 in place of e1 the top bit is clear, so the same destination octets read as an
    // individual address: 11 01 becomes 1.1.1.
    QTest::newRow("individual") << octets("bc11051101610081") << "1.1.5" << "1.1.1" << "1" << "01 ";
    // Length 5 announces four data octets after the 80, but the frame holds just ab. The missing
    // three are expected as 00.
    QTest::newRow("announced past end") << octets("bc1105190ae50080ab") << "1.1.5" << "3/1/10" << "5"
                                        << "ab 00 00 00 ";
    QTest::newRow("six octets") << octets("bc1105190ae1") << "1.1.5" << "3/1/10" << "1" << "00 ";
    // Length 15 would announce fourteen data octets, yet seven are expected in the row, while the
    // length column still shows 15.
    QTest::newRow("length 15, short") << octets("bc1105190aef00") << "1.1.5" << "3/1/10" << "15"
                                      << "00 00 00 00 00 00 00 ";
}

void Tst_Knx_Row::rows()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(QString, data_length);
    QFETCH(QString, data_hex);
    const ZT_Knx_Raw_Row r = build(frame);
    QVERIFY(r.decoded);
    QCOMPARE(r.length, QString::number(frame.size()));
    QCOMPARE(r.source, source);
    QCOMPARE(r.dest, dest);
    QCOMPARE(r.data_length, data_length);
    QCOMPARE(r.data_hex, data_hex);
    // toHex puts a space between octets but none after the last, so the trailing space of the
    // row's format is added here.
    QCOMPARE(r.frame_hex, QString::fromLatin1(frame.toHex(' ').toLower() + ' '));
}

void Tst_Knx_Row::short_frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("hex");
    // Five octets are one too few; the "six octets" row above is the shortest frame that decodes.
    QTest::newRow("five") << octets("bc11050a03") << "bc 11 05 0a 03 ";
    QTest::newRow("one") << octets("0f") << "0f ";
    QTest::newRow("none") << QByteArray() << "";
}

void Tst_Knx_Row::short_frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, hex);
    const ZT_Knx_Raw_Row r = build(frame);
    QVERIFY(!r.decoded);
    // A frame that is not decoded leaves these columns empty, but its length and hex text are
    // still filled in.
    QVERIFY(r.source.isEmpty() && r.dest.isEmpty() && r.data_length.isEmpty() && r.data_hex.isEmpty());
    QCOMPARE(r.length, QString::number(frame.size()));
    QCOMPARE(r.frame_hex, hex);
}

void Tst_Knx_Row::monitor_lines_data()
{
    QTest::addColumn<QString>("line");
    QFile f(tt::source_path(QStringLiteral("tests/data/knx/busmonitor-lines.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    int n = 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty())
            QTest::newRow(QByteArray::number(++n).constData()) << QString::fromUtf8(l.trimmed());
    // Pins the number of lines read, so a shortened file cannot pass with fewer rows.
    QCOMPARE(n, 15);
}

void Tst_Knx_Row::monitor_lines()
{
    QFETCH(QString, line);
    // The groups are the frame's octets, source, destination, service and the data text. The data
    // may be empty, so a read without a value still matches.
    static const QRegularExpression re(QStringLiteral(
        "LPDU: ([0-9A-F ]+) :L_Data \\w+ from (\\S+) to (\\S+) hops: \\d+ \\S+ (A_\\w+)(?: \\(small\\))? ?(.*)$"));
    const QRegularExpressionMatch m = re.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    const QByteArray frame = QByteArray::fromHex(m.captured(1).toLatin1());
    const ZT_Knx_Raw_Row r = build(frame);
    QCOMPARE(r.source, m.captured(2));
    QCOMPARE(r.dest, m.captured(3));
    const QString service = m.captured(4);
    const QString data = m.captured(5).trimmed();
    if (service == QLatin1String("A_GroupValue_Read")) {
        QCOMPARE(r.data_length, QStringLiteral("1"));
    } else if (service == QLatin1String("A_IndividualAddress_Write")) {
        // The new address travels as two data octets.
        const QByteArray d = QByteArray::fromHex(r.data_hex.toLatin1());
        // Must come before the indexing below: a failed QCOMPARE leaves the function, so d[0] and
        // d[1] exist afterwards.
        QCOMPARE(d.size(), 2);
        // Octets 11 05 give 1.1.5: the upper and lower half of the first octet, then the second.
        // The uchar casts keep octets from 80 up from turning negative.
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(uchar(d[0]) >> 4).arg(uchar(d[0]) & 0x0F).arg(uchar(d[1])), data);
    } else {
        // Any service other than the three handled here fails, so a new kind of line in the data
        // file needs its own branch.
        QCOMPARE(service, QStringLiteral("A_GroupValue_Write"));
        QCOMPARE(r.data_hex, data.toLower() + QLatin1Char(' '));
    }
    QCOMPARE(r.frame_hex, m.captured(1).trimmed().toLower() + QLatin1Char(' '));
}

QTEST_MAIN(Tst_Knx_Row)
#include "tst_knx_row.moc"

// The M-Bus frame decoder on recorded meter answers (tests/data/mbus): each
// test frame field by field against its decoded meaning, each error frame
// refused or reported with its error, and hand-made frames for the codings
// the recordings lack.
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include "hardware/fieldbus/zt_mbus_frame.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

// Two kinds of input reach the decoder here. Recorded frames come from disk as hex, with their
// expected fields read from a neighbouring XML file into this struct, and first_difference() turns
// a mismatch into one readable line. Hand-made records are wrapped by variable_frame() and
// long_frame() into a complete frame with correct lengths and checksum, so that a failure points
// at the record or at the one byte a test changed. Each record map holds just the XML elements
// present, so an absent field differs from an empty one.
struct Expected {
    QMap<QString, QString> slave;
    QVector<QMap<QString, QString>> records;
};

// The files declare Latin-1 but hold UTF-8: read them as UTF-8 text.
Expected read_expected(const QString &path)
{
    // A file that can't be opened gives an empty result, not an error; callers have to check for
    // it where it matters.
    Expected e;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return e;
    QXmlStreamReader xml(QString::fromUtf8(f.readAll()));
    QString section;
    while (!xml.atEnd()) {
        // Malformed XML ends the loop through atEnd(), leaving whatever was read before the fault.
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("SlaveInformation") || name == QLatin1String("DataRecord")) {
            // The section stays set until the next of these two elements starts. Elements before
            // the first one, such as the root, match no branch and are skipped. Since a record is
            // appended as its section begins, records.last() below always has an entry.
            section = name;
            if (name == QLatin1String("DataRecord"))
                e.records.append(QMap<QString, QString>());
        } else if (section == QLatin1String("SlaveInformation")) {
            e.slave[name] = xml.readElementText();
        } else if (section == QLatin1String("DataRecord")) {
            e.records.last()[name] = xml.readElementText();
        }
    }
    return e;
}

QByteArray read_hex(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return ZT_MBus_Frame::bytes_from_hex(f.readAll(), 4096);
}

QString data_dir(const char *sub) { return tt::source_path(QStringLiteral("tests/data/mbus/") + QLatin1String(sub)); }

// The first field in which the decoded frame differs, or empty.
QString first_difference(const ZT_MBus_Frame &frame, const Expected &e)
{
    // Holds the first mismatch found; the later checks still run but can't overwrite it.
    QString first;
    const bool fixed = frame.kind() == ZT_MBus_Frame::k_fixed;
    const QMap<QString, QString> slave = {
        {"Id", frame.id}, {"Manufacturer", frame.manufacturer}, {"Version", frame.version},
        {"Medium", frame.medium}, {"AccessNumber", frame.access_number}, {"Status", frame.status},
        {"Signature", frame.signature}};
    // Driven by the expected fields, so a decoded header field that the XML leaves out is not
    // reported.
    for (auto it = e.slave.cbegin(); it != e.slave.cend(); ++it) {
        if (it.key() == QLatin1String("ProductName"))
            continue;
        // A key missing from the map reads as an empty string, so it passes if the XML element is
        // empty too.
        if (slave.value(it.key()) != it.value() && first.isEmpty())
            first = QStringLiteral("SlaveInformation/%1: \"%2\", expected \"%3\"")
                        .arg(it.key(), slave.value(it.key()), it.value());
    }
    if (frame.records.size() != e.records.size() && first.isEmpty())
        first = QStringLiteral("%1 records, expected %2").arg(frame.records.size()).arg(e.records.size());
    // Stops at the shorter list; a difference in length has already been noted above.
    for (int i = 0; i < qMin(frame.records.size(), e.records.size()); ++i) {
        const ZT_MBus_Record &r = frame.records[i];
        QMap<QString, QString> got = {{"Function", r.function}, {"Unit", r.unit}, {"Value", r.value}};
        // Fixed frames are compared on function, unit and value alone. Tariff and device are
        // expected just for records that carry DIFE bytes, so adding them unconditionally would
        // make the key sets differ.
        if (!fixed) {
            got["StorageNumber"] = QString::number(r.storage);
            got["Quantity"] = r.quantity;
            if (!r.dife.isEmpty()) {
                got["Tariff"] = QString::number(r.tariff);
                got["Device"] = QString::number(r.device);
            }
        }
        const QMap<QString, QString> &want = e.records[i];
        if (got.keys() != want.keys() || got != want) {
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                if (got.value(it.key()) != it.value()) {
                    if (first.isEmpty())
                        first = QStringLiteral("record %1 %2: \"%3\", expected \"%4\"")
                                    .arg(i).arg(it.key(), got.value(it.key()), it.value());
                    break;
                }
            // Reached with nothing noted when no expected value differs but the key sets do: a
            // surplus decoded field, or an expected empty element that was not decoded.
            if (first.isEmpty())
                first = QStringLiteral("record %1: fields %2, expected %3")
                            .arg(i).arg(QStringList(got.keys()).join(','), QStringList(want.keys()).join(','));
        }
    }
    return first;
}

// Start byte, length twice, start byte, body, checksum, stop byte. The checksum is the sum of the
// body bytes modulo 256: body 08 05 51 gives 68 03 03 68 08 05 51 5E 16. The length is one byte,
// so the body must not exceed 255 bytes.
QByteArray long_frame(const QByteArray &body)
{
    QByteArray f;
    f.append(char(0x68)).append(char(body.size())).append(char(body.size())).append(char(0x68)).append(body);
    uchar sum = 0;
    for (char c : body)
        sum = uchar(sum + uchar(c));
    f.append(char(sum)).append(char(0x16));
    return f;
}

// C, A, CI 0x72 and a header (ID 12345678, "ABB", version 1, medium 7).
QByteArray variable_frame(const QByteArray &records, char medium = 0x07)
{
    QByteArray head = QByteArray::fromHex("080572" "78563412" "0242" "01" "07" "00" "00" "0000");
    // Offset 10 follows C, A, CI (0-2), the ID (3-6, low byte first), the manufacturer (7-8) and
    // the version (9). The header takes 15 bytes, which leaves 240 for records.
    head[10] = medium;
    return long_frame(head + records);
}

} // namespace

// QtTest runs the private slots as tests and calls each _data slot first to fill the rows for the
// test of the same name.
class Tst_MBus_Frame : public QObject {
    Q_OBJECT
private slots:
    void test_frames();
    void error_frames_data();
    void error_frames();
    void codings_data();
    void codings();
    void media_data();
    void media();
    void frame_checks_data();
    void frame_checks();
};

void Tst_MBus_Frame::test_frames()
{
    const QDir dir(data_dir("test-frames"));
    const QStringList names = dir.entryList({"*.hex"}, QDir::Files, QDir::Name);
    // The fixed count makes a missing or incomplete data directory fail instead of passing with
    // nothing checked.
    QCOMPARE(names.size(), 24);
    int matching = 0;
    QStringList rest;
    for (const QString &name : names) {
        const QString base = name.left(name.size() - 4);
        const Expected e = read_expected(dir.filePath(base + ".norm.xml"));
        QVERIFY2(!e.slave.isEmpty(), qPrintable(base));
        ZT_MBus_Frame frame;
        QString diff;
        // Mismatches are collected rather than asserted at once, so one run lists every frame that
        // fails.
        if (!frame.parse(read_hex(dir.filePath(name))))
            diff = QStringLiteral("refused: ") + frame.error();
        else
            diff = first_difference(frame, e);
        if (diff.isEmpty())
            ++matching;
        else
            rest.append(base + ": " + diff);
    }
    qInfo("%d of %d frames match", matching, int(names.size()));
    QVERIFY2(rest.isEmpty(), qPrintable(rest.join('\n')));
}

void Tst_MBus_Frame::error_frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    const QDir dir(data_dir("error-frames"));
    const QStringList names = dir.entryList({"*.hex"}, QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 14);
    for (const QString &name : names) {
        const QString base = name.left(name.size() - 4);
        const Expected e = read_expected(dir.filePath(base + ".xml"));
        // The error text is empty if the XML is absent or has no Error element; the test then asks
        // only for a refusal with some message.
        QTest::newRow(qPrintable(base)) << dir.filePath(name) << e.slave.value("Error");
    }
}

void Tst_MBus_Frame::error_frames()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    const QByteArray bytes = read_hex(name);
    // Exactly the frame's bytes, so that ASan sees any read past them.
    QScopedArrayPointer<char> exact(new char[size_t(bytes.size())]);
    memcpy(exact.data(), bytes.constData(), size_t(bytes.size()));
    ZT_MBus_Frame frame;
    // parse() also returns false for a frame in which the meter reports an error; the kind and
    // text checked below tell that from a plain refusal. fromRawData() doesn't copy, so the array
    // has to outlive the parse.
    QVERIFY(!frame.parse(QByteArray::fromRawData(exact.data(), bytes.size())));
    QVERIFY(!frame.error().isEmpty());
    if (!error.isEmpty()) {
        QCOMPARE(frame.kind(), ZT_MBus_Frame::k_error);
        QCOMPARE(frame.error(), error);
    }
}

void Tst_MBus_Frame::codings_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::newRow("int64 energy") << QByteArray("0703ffffffffffffffff") << "Energy" << "Wh" << "-1.000000";
    // Low byte first: FE FF FF is -2, and VIF 13 scales by 0.001 m^3.
    QTest::newRow("int24 negative") << QByteArray("0313feffff") << "Volume" << "m^3" << "-0.002000";
    QTest::newRow("bcd leading F") << QByteArray("0c13785634f1") << "Volume" << "m^3" << "-1345.678000";
    // Digits above 9: a low one counts with its value, a high one as 0,
    // and only a high F in the top byte is a sign.
    QTest::newRow("bcd high digit above 9") << QByteArray("0a13a001") << "Volume" << "m^3" << "0.100000";
    // 1F counts as 10 + 15 = 25, hence 0.025.
    QTest::newRow("bcd low digit above 9") << QByteArray("0a131f00") << "Volume" << "m^3" << "0.025000";
    QTest::newRow("bcd top digit E") << QByteArray("0a1300e1") << "Volume" << "m^3" << "0.100000";
    // From the top byte, DD EB B4 DD: the high digits count as 0, the low ones give 13000000 +
    // 110000 + 400 + 13 = 13110413, times 0.1 W.
    QTest::newRow("bcd error state") << QByteArray("3c2addb4ebdd") << "Power" << "W" << "1311041.300000";
    QTest::newRow("bcd12") << QByteArray("0e06123456789000") << "Energy" << "Wh" << "9078563412000.000000";
    // 1E is 30 seconds, then minute 11 and hour 11. CD holds day 13 and the low year bits (6), 13
    // holds month 3 and the high year bits (8), so the year is 14.
    QTest::newRow("date time I") << QByteArray("066d1e0b0bcd1300") << "Time point (date & time)" << "-"
                                 << "2014-03-13T11:11:30Z";
    QTest::newRow("date G") << QByteArray("026cbe15") << "Time point (date)" << "-" << "2013-05-30";
    // 0x11D4 is 4564; times 0.001 for the volume and 0.01 for the correction gives 0.04564.
    QTest::newRow("correction factor") << QByteArray("029374d411") << "Volume" << "m^3" << "0.045640";
    // The extension adds 1 to the value 5 instead of scaling it.
    QTest::newRow("additive correction") << QByteArray("01ab7b05") << "Power" << "W" << "6.000000";
    QTest::newRow("fb MWh") << QByteArray("02fb000500") << "Energy" << "Wh" << "500000.000000";
    QTest::newRow("minutes in seconds") << QByteArray("022102 00").replace(' ', "") << "On time" << "s" << "120.000000";
    // The length byte D2 announces two bytes of negative BCD; 45 23 reads as 2345.
    QTest::newRow("lvar bcd negative") << QByteArray("0d13d2 4523").replace(' ', "") << "Volume" << "m^3" << "-2.345000";
    // Text arrives last character first: 43 42 41 becomes "ABC".
    QTest::newRow("lvar text") << QByteArray("0dfd0c03434241") << "Model / Version" << "" << "ABC";
    QTest::newRow("manufacturer vif") << QByteArray("01ff0105") << "Manufacturer specific" << "" << "5.000000";
    QTest::newRow("no data") << QByteArray("0013") << "Volume" << "m^3" << "";
}

void Tst_MBus_Frame::codings()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, quantity);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    ZT_MBus_Frame frame;
    QVERIFY2(frame.parse(variable_frame(QByteArray::fromHex(record))), qPrintable(frame.error()));
    QCOMPARE(frame.records.size(), 1);
    QCOMPARE(frame.records[0].quantity, quantity);
    QCOMPARE(frame.records[0].unit, unit);
    QCOMPARE(frame.records[0].value, value);
}

void Tst_MBus_Frame::media_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("medium");
    QTest::newRow("water") << 0x07 << "Water";
    QTest::newRow("heat / cooling") << 0x0D << "Heat / Cooling load meter";
    QTest::newRow("bus") << 0x0E << "Bus/System";
    QTest::newRow("unknown") << 0x0F << "Unknown Medium";
    QTest::newRow("past the table") << 0xFF << "Reserved";
}

void Tst_MBus_Frame::media()
{
    QFETCH(int, code);
    QFETCH(QString, medium);
    ZT_MBus_Frame frame;
    QVERIFY2(frame.parse(variable_frame(QByteArray::fromHex("0413d4310000"), char(code))), qPrintable(frame.error()));
    QCOMPARE(frame.medium, medium);
}

void Tst_MBus_Frame::frame_checks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // 0x31D4 is 12756, which at 0.001 m^3 gives the 12.756000 checked in frame_checks().
    const QByteArray good = variable_frame(QByteArray::fromHex("0413d4310000"));
    QTest::newRow("good") << good << true;
    QByteArray bad_sum = good;
    bad_sum[bad_sum.size() - 2] = char(bad_sum[bad_sum.size() - 2] + 1);
    QTest::newRow("checksum") << bad_sum << false;
    QByteArray no_stop = good;
    no_stop[no_stop.size() - 1] = 0x17;
    QTest::newRow("stop byte") << no_stop << false;
    QTest::newRow("cut short") << good.left(good.size() - 1) << false;
    QByteArray lengths = good;
    lengths[2] = char(lengths[2] + 1);
    QTest::newRow("lengths differ") << lengths << false;
    // Its checksum is right (5B + 01 = 5C), so it is refused for being a short frame and not for
    // damage.
    QTest::newRow("short frame") << QByteArray::fromHex("105b015c16") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("unknown ci") << long_frame(QByteArray::fromHex("080551")) << false;
    // Bytes after the stop byte are tolerated, and the frame must still decode to the same fields.
    QTest::newRow("trailing bytes") << good + QByteArray("\x01\x02", 2) << true;
}

void Tst_MBus_Frame::frame_checks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    ZT_MBus_Frame frame;
    QCOMPARE(frame.parse(bytes), ok);
    if (ok) {
        QCOMPARE(frame.address(), 5);
        QCOMPARE(frame.id_digits(), QStringLiteral("12345678"));
        // value(0) yields a default record if none was decoded, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(frame.records.value(0).value, QStringLiteral("12.756000"));
    } else {
        QVERIFY(!frame.error().isEmpty());
    }
}

TARNO_TEST_GUILESS_MAIN(Tst_MBus_Frame)
#include "tst_mbus_frame.moc"

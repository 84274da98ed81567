// The raw bus frame views: rows of each bus from its message pair, the KNX
// row builder (the frame's own examples, short and truncated frames, every
// bus-monitor line of tests/data/knx agreeing with the monitor's decoding),
// and the start and stop requests (42/43 with the view's channel) reaching
// the fake controller on 127.0.0.1 from play, hiding, connecting and going
// online.
#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "diagnostics/zt_diag_knx_row.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "model/zt_network_msg.h"
#include "support/diag_test_host.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

// Sends one message through on_raw_message(), the entry point whose rows the tests then read back.
// The payload is taken by value because the view wants a mutable pointer; the caller's bytes stay
// untouched. With none set the header still announces the payload's size while the pointer is
// null.
void feed(CZT_Dlg_Dock_Bottom_Diag_Raw &v, unsigned int id, QByteArray payload, bool none = false)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = uint32_t(payload.size());
    v.on_raw_message(&h, none ? nullptr : reinterpret_cast<unsigned char *>(payload.data()));
}

// A cell without an item reads "-", which keeps it apart from an item with empty text: "knx five"
// expects "-" for its undecoded cells, "can id 0x7ff out" expects "" for its data.
QStringList row(const QTableWidget *t, int r)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"));
    return out;
}

QByteArray octets(const char *hex) { return QByteArray::fromHex(hex); }

// The row builder gets pointer and size, so zero octets inside a frame count as data. An empty
// array still gives a valid pointer, with size 0.
ZT_Knx_Raw_Row build(const QByteArray &b)
{
    return zt_knx_raw_row(reinterpret_cast<const unsigned char *>(b.constData()), b.size());
}

} // namespace

class Tst_Raw : public QObject
{
    Q_OBJECT

    Diag_Test_Rig m_rig;
    // Returns the requests that arrived since the previous call. A bare settle() therefore throws
    // away what earlier steps caused, so that the next comparison sees the step under test alone.
    QList<Diag_Request> settle() { return m_rig.requests(); }

private slots:
    // A failure here makes QtTest skip the test functions, so none of them runs without the fake
    // controller.
    void initTestCase() { QVERIFY(m_rig.start()); }

    void rows_data();
    void rows();
    void time_column();
    void knx_rows_data();
    void knx_rows();
    void knx_short_frames_data();
    void knx_short_frames();
    void knx_monitor_lines_data();
    void knx_monitor_lines();
    void dock_tabs();
    void requests_sent();
};

void Tst_Raw::rows_data()
{
    QTest::addColumn<int>("bus"); // 0 CAN, 1 KNX, 2 Modbus, 3 DCON, 4 M-Bus
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells"); // empty: no row
    // The first four octets are the id, low octet first (01 00 00 00 gives 0001), octet 4 is the
    // length 3 and the data starts at octet 5. The closing ff lies beyond the length and must not
    // show up.
    QTest::newRow("can 16") << 0 << 44u << QByteArray::fromHex("01000000030aff1200000000000000ff")
                            << QStringList{"In", "0001", "3", "0a ff 12 "};
    QTest::newRow("can id 0x7ff out") << 0 << 45u << QByteArray::fromHex("ff07000000000000000000000000000000").left(16)
                                      << QStringList{"Out", "07ff", "0", ""};
    // The length octet c8 announces 200, but 16 - 5 = 11 data octets exist: the length cell
    // repeats the announced number while the hex stops at the message's end. The id 0x0f010000
    // shows that four digits are a minimum width, not a limit.
    QTest::newRow("can length 200") << 0 << 44u << QByteArray::fromHex("0000010fc8") + QByteArray(11, '\x01')
                                    << QStringList{"In", "f010000", "200", "01 01 01 01 01 01 01 01 01 01 01 "};
    // One octet less or more than 16 gives no row, so a CAN payload has to match that size
    // exactly.
    QTest::newRow("can 15") << 0 << 44u << QByteArray(15, '\0') << QStringList{};
    QTest::newRow("can 17") << 0 << 44u << QByteArray(17, '\0') << QStringList{};
    // Source 11 05 gives 1.1.5 and destination 0a 03 gives 1/2/3. The low half of e1 is the data
    // length 1, and the data 01 comes from the low bits of the last octet, 81.
    QTest::newRow("knx") << 1 << 46u << QByteArray::fromHex("bc11050a03e10081")
                         << QStringList{"In", "8", "1.1.5", "1/2/3", "1", "01 ", "bc 11 05 0a 03 e1 00 81 "};
    // Too short to decode, yet it still gives a row with its length and octets.
    QTest::newRow("knx five") << 1 << 47u << QByteArray::fromHex("bc11050a03")
                              << QStringList{"Out", "5", "-", "-", "-", "-", "bc 11 05 0a 03 "};
    QTest::newRow("knx empty") << 1 << 46u << QByteArray() << QStringList{};
    QTest::newRow("modbus") << 2 << 48u << QByteArray::fromHex("01030000000ac5cd")
                            << QStringList{"In", "01 03 00 00 00 0a c5 cd "};
    // 46 is the KNX view's incoming id; the Modbus view has to ignore it although the payload
    // itself would make a row.
    QTest::newRow("other id") << 2 << 46u << QByteArray::fromHex("01") << QStringList{};
    // The explicit size 9 carries the octets behind the zero along; the text must end at that
    // zero. The next row has no zero, so there the message size is what ends the text.
    QTest::newRow("dcon text") << 3 << 51u << QByteArray("$01M\0junk", 9) << QStringList{"Out", "$01M"};
    QTest::newRow("dcon no zero") << 3 << 50u << QByteArray("0123456789abcdef") << QStringList{"In", "0123456789abcdef"};
    QTest::newRow("mbus") << 4 << 55u << QByteArray("68 03 03 68\0", 12) << QStringList{"Out", "68 03 03 68"};
}

void Tst_Raw::rows()
{
    QFETCH(int, bus);
    QFETCH(unsigned int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    // The order must match the numbers in the bus column of rows_data().
    const ZT_Diag_Raw_Kind *kinds[] = {&k_diag_raw_can, &k_diag_raw_knx, &k_diag_raw_modbus, &k_diag_raw_dcon,
                                       &k_diag_raw_mbus};
    CZT_Dlg_Dock_Bottom_Diag_Raw view(nullptr, *kinds[bus]);
    feed(view, id, payload);
    if (cells.isEmpty()) {
        QCOMPARE(view.table()->rowCount(), 0);
        return;
    }
    QCOMPARE(view.table()->rowCount(), 1);
    QStringList got = row(view.table(), 0);
    // Dropped before comparing, so the expected cells in rows_data() have no time entry;
    // time_column() tests that column.
    got.removeAt(1); // time
    QCOMPARE(got, cells);
}

void Tst_Raw::time_column()
{
    // The header's seconds and microseconds are read by their low 32 bits.
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 3, 7));
    CZT_Dlg_Dock_Bottom_Diag_Raw view(nullptr, k_diag_raw_modbus);
    QByteArray payload = QByteArray::fromHex("01");
    CZT_Network_Msg h{};
    h.id = 48;
    h.size = 1;
    // Adding 2^32 leaves the low 32 bits as they were, so the time must still read 14:03:07. The
    // same goes for the microseconds, where 45000 gives 045 milliseconds.
    h.time_sec = at.toSecsSinceEpoch() + (qint64(1) << 32);
    h.time_usec = (qint64(1) << 32) + 45000;
    view.on_raw_message(&h, reinterpret_cast<unsigned char *>(payload.data()));
    // Bit 31 alone is a negative number when the low half is read as signed 32 bits; such a time
    // shows as dashes. The second message lands in row 1, below the first.
    h.time_sec = qint64(1) << 31;
    view.on_raw_message(&h, reinterpret_cast<unsigned char *>(payload.data()));
    QCOMPARE(view.table()->item(0, 1)->text(), QStringLiteral("14:03:07:045"));
    QCOMPARE(view.table()->item(1, 1)->text(), QStringLiteral("--:--:--:---"));
}

void Tst_Raw::knx_rows_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("data_length");
    QTest::addColumn<QString>("data_hex");
    QTest::newRow("1-bit write") << octets("bc11050a03e10081") << "1.1.5" << "1/2/3" << "1" << "01 ";
    // The announced length counts the octet holding 80 as well: 3 means that octet and two of
    // data, 0c and 1a. With length 1 the value sits inside that octet, as in the row before.
    QTest::newRow("2-octet write") << octets("bc1105190ae300800c1a") << "1.1.5" << "3/1/10" << "3" << "0c 1a ";
    QTest::newRow("monitor line") << octets("BC11200B03E300800CD8CD") << "1.1.32" << "1/3/3" << "3" << "0c d8 ";
    // The main group takes the upper five bits of the first destination octet: 88 is 10001 000, so
    // 17 and middle group 0. The next row has the highest values, ff being 31 and 7.
    QTest::newRow("main group 17") << octets("bc1105880ae10081") << "1.1.5" << "17/0/10" << "1" << "01 ";
    QTest::newRow("main group 31") << octets("bc1105ff01e10081") << "1.1.5" << "31/7/1" << "1" << "01 ";
    // 61 instead of e1 has the top bit clear, which marks the destination as an individual
    // address: 11 01 reads 1.1.1 rather than a group.
    QTest::newRow("individual") << octets("bc11051101610081") << "1.1.5" << "1.1.1" << "1" << "01 ";
    QTest::newRow("announced past end") << octets("bc1105190ae50080ab") << "1.1.5" << "3/1/10" << "5"
                                        << "ab 00 00 00 ";
    // Six octets are the shortest frame that is decoded, one more than in knx_short_frames_data().
    // The octet that would hold the value is absent and reads as 00.
    QTest::newRow("six octets") << octets("bc1105190ae1") << "1.1.5" << "3/1/10" << "1" << "00 ";
    // Length 15 would mean fourteen data octets; the row gives seven, as zeros because the frame
    // has none of them.
    QTest::newRow("length 15, short") << octets("bc1105190aef00") << "1.1.5" << "3/1/10" << "15"
                                      << "00 00 00 00 00 00 00 ";
}

void Tst_Raw::knx_rows()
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
    // Holds for frames with at least one octet. For an empty one this expression would give a
    // single space, where the builder gives an empty string.
    QCOMPARE(r.frame_hex, QString::fromLatin1(frame.toHex(' ').toLower() + ' '));
}

void Tst_Raw::knx_short_frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("hex");
    QTest::newRow("five") << octets("bc11050a03") << "bc 11 05 0a 03 ";
    QTest::newRow("one") << octets("0f") << "0f ";
    QTest::newRow("none") << QByteArray() << "";
}

void Tst_Raw::knx_short_frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, hex);
    const ZT_Knx_Raw_Row r = build(frame);
    // An undecoded row still carries length and octets; the decoded fields stay empty, and a
    // caller must look at decoded before using them.
    QVERIFY(!r.decoded);
    QVERIFY(r.source.isEmpty() && r.dest.isEmpty() && r.data_length.isEmpty() && r.data_hex.isEmpty());
    QCOMPARE(r.length, QString::number(frame.size()));
    QCOMPARE(r.frame_hex, hex);
}

void Tst_Raw::knx_monitor_lines_data()
{
    QTest::addColumn<QString>("line");
    QFile f(tt::source_path(QStringLiteral("tests/data/knx/busmonitor-lines.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    int n = 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty())
            QTest::newRow(QByteArray::number(++n).constData()) << QString::fromUtf8(l.trimmed());
    // Guards the file itself: a line lost or added would otherwise change the coverage without a
    // failure.
    QCOMPARE(n, 15);
}

void Tst_Raw::knx_monitor_lines()
{
    QFETCH(QString, line);
    // The groups are the frame octets, source, destination, service and data text. The "(small)"
    // mark is matched without a group, so the data text is number 5 with or without it.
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
    // A read carries no value, so the announced length is compared and the data text is left
    // alone.
    if (service == QLatin1String("A_GroupValue_Read")) {
        QCOMPARE(r.data_length, QStringLiteral("1"));
    } else if (service == QLatin1String("A_IndividualAddress_Write")) {
        // The new address travels as two data octets.
        const QByteArray d = QByteArray::fromHex(r.data_hex.toLatin1());
        // Checked before d[0] and d[1] are read. Octets 11 05 would give 1.1.5, the upper and
        // lower half of the first octet and then the second.
        QCOMPARE(d.size(), 2);
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(uchar(d[0]) >> 4).arg(uchar(d[0]) & 0x0F).arg(uchar(d[1])), data);
    } else {
        // Any service other than the two above must be a group write; a new kind of line in the
        // file fails here instead of passing unchecked.
        QCOMPARE(service, QStringLiteral("A_GroupValue_Write"));
        QCOMPARE(r.data_hex, data.toLower() + QLatin1Char(' '));
    }
    QCOMPARE(r.frame_hex, m.captured(1).trimmed().toLower() + QLatin1Char(' '));
}

void Tst_Raw::dock_tabs()
{
    const QStringList six{"Meldungen", "Telegramme", "KNX Protokoll", "Modbus", "M-BUS", "DCON"};
    for (bool can : {false, true}) {
        // Set before the dock is built, and a new dock is built for each value. With CAN its tab
        // goes to index 2 and moves KNX and those after it up by one.
        m_rig.host.m_can_esd = can;
        CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_rig.host);
        QStringList labels;
        for (int i = 0; i < dock.tab_widget()->count(); ++i)
            labels << dock.tab_widget()->tabText(i);
        QStringList want = six;
        if (can)
            want.insert(2, QStringLiteral("CAN Protokoll"));
        QCOMPARE(labels, want);
        QCOMPARE(dock.tabs().size(), want.size());
    }
}

void Tst_Raw::requests_sent()
{
    // dock_tabs() leaves the flag true, which would put CAN at index 2, where this test expects
    // KNX.
    m_rig.host.m_can_esd = false;
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_rig.host);
    dock.show();
    // Views get show and hide events on a tab change only while their window is visible, and the
    // stop request below depends on hiding.
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QTabWidget *tabs = dock.tab_widget();
    auto *knx = qobject_cast<CZT_Dlg_Dock_Bottom_Diag_Raw *>(tabs->widget(2));
    QVERIFY(knx);
    settle();
    tabs->setCurrentIndex(2);
    settle();
    knx->play_button()->click();
    QCOMPARE(settle(), (QList<Diag_Request>{{42, 1}}));
    // Another tab: the KNX view stops its channel.
    tabs->setCurrentIndex(3);
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 1}}));
    QVERIFY(!knx->play_button()->isChecked());
    // Online: M-Bus starts channel 6 though not shown; offline stops it.
    dock.set_online(true);
    QCOMPARE(settle(), (QList<Diag_Request>{{42, 6}}));
    dock.set_online(false);
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 6}}));
    // A new connection: every view sends 43 once, unchecked and enabled.
    dock.on_connect(true);
    // The comparison includes the order: KNX's channel 1 comes before M-Bus's 6, as their tabs do.
    // Channels that were never started are stopped too.
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 0}, {43, 1}, {43, 3}, {43, 6}, {43, 4}}));
    QVERIFY(knx->play_button()->isEnabled());
    dock.on_connect(false);
    settle();
    QVERIFY(!knx->play_button()->isEnabled());
    QVERIFY(!knx->play_button()->isChecked());
}

// The class with Q_OBJECT is in a .cpp file, so its moc output has to be included here, after the
// class definition.
TARNO_TEST_MAIN(Tst_Raw)
#include "tst_raw.moc"

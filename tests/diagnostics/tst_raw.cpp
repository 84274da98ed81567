// The raw bus frame views: rows of each bus from its message pair, and the
// start and stop requests (42/43 with the view's channel) reaching the fake
// controller on 127.0.0.1 from play, hiding, connecting and going online.
#include <QtTest>

#include <QElapsedTimer>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "net/zt_network_msg.h"
#include "support/diag_test_host.h"

namespace {

void feed(CZT_Dlg_Dock_Bottom_Diag_Raw &v, unsigned int id, QByteArray payload, bool none = false)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = uint32_t(payload.size());
    v.on_raw_message(&h, none ? nullptr : reinterpret_cast<unsigned char *>(payload.data()));
}

QStringList row(const QTableWidget *t, int r)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"));
    return out;
}

} // namespace

class Tst_Raw : public QObject
{
    Q_OBJECT

    Diag_Test_Rig m_rig;
    QList<Diag_Request> settle() { return m_rig.requests(); }

private slots:
    void initTestCase() { QVERIFY(m_rig.start()); }

    void rows_data();
    void rows();
    void dock_tabs();
    void requests_sent();
};

void Tst_Raw::rows_data()
{
    QTest::addColumn<int>("bus"); // 0 CAN, 1 KNX, 2 Modbus, 3 DCON, 4 M-Bus
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells"); // empty: no row
    QTest::newRow("can 16") << 0 << 44u << QByteArray::fromHex("01000000030aff1200000000000000ff")
                            << QStringList{"In", "0001", "3", "0a ff 12 "};
    QTest::newRow("can id 0x7ff out") << 0 << 45u << QByteArray::fromHex("ff07000000000000000000000000000000").left(16)
                                      << QStringList{"Out", "07ff", "0", ""};
    QTest::newRow("can length 200") << 0 << 44u << QByteArray::fromHex("0000010fc8") + QByteArray(11, '\x01')
                                    << QStringList{"In", "f010000", "200", "01 01 01 01 01 01 01 01 01 01 01 "};
    QTest::newRow("can 15") << 0 << 44u << QByteArray(15, '\0') << QStringList{};
    QTest::newRow("can 17") << 0 << 44u << QByteArray(17, '\0') << QStringList{};
    QTest::newRow("knx") << 1 << 46u << QByteArray::fromHex("bc11050a03e10081")
                         << QStringList{"In", "8", "1.1.5", "1/2/3", "1", "01 ", "bc 11 05 0a 03 e1 00 81 "};
    QTest::newRow("knx five") << 1 << 47u << QByteArray::fromHex("bc11050a03")
                              << QStringList{"Out", "5", "-", "-", "-", "-", "bc 11 05 0a 03 "};
    QTest::newRow("knx empty") << 1 << 46u << QByteArray() << QStringList{};
    QTest::newRow("modbus") << 2 << 48u << QByteArray::fromHex("01030000000ac5cd")
                            << QStringList{"In", "01 03 00 00 00 0a c5 cd "};
    QTest::newRow("other id") << 2 << 46u << QByteArray::fromHex("01") << QStringList{};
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
    got.removeAt(1); // time
    QCOMPARE(got, cells);
}

void Tst_Raw::dock_tabs()
{
    const QStringList six{"Meldungen", "KNX Protokoll", "Modbus", "M-BUS", "DCON"};
    for (bool can : {false, true}) {
        m_rig.host.m_can_esd = can;
        CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_rig.host);
        QStringList labels;
        for (int i = 0; i < dock.tab_widget()->count(); ++i)
            labels << dock.tab_widget()->tabText(i);
        QStringList want = six;
        if (can)
            want.insert(1, QStringLiteral("CAN Protokoll"));
        QCOMPARE(labels, want);
        QCOMPARE(dock.tabs().size(), want.size());
    }
}

void Tst_Raw::requests_sent()
{
    m_rig.host.m_can_esd = false;
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_rig.host);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QTabWidget *tabs = dock.tab_widget();
    auto *knx = qobject_cast<CZT_Dlg_Dock_Bottom_Diag_Raw *>(tabs->widget(1));
    QVERIFY(knx);
    settle();
    tabs->setCurrentIndex(1);
    knx->play_button()->click();
    QCOMPARE(settle(), (QList<Diag_Request>{{42, 1}}));
    // Another tab: the KNX view stops its channel.
    tabs->setCurrentIndex(2);
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 1}}));
    QVERIFY(!knx->play_button()->isChecked());
    // Online: M-Bus starts channel 6 though not shown; offline stops it.
    dock.set_online(true);
    QCOMPARE(settle(), (QList<Diag_Request>{{42, 6}}));
    dock.set_online(false);
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 6}}));
    // A new connection: every raw view sends 43 once, unchecked and enabled.
    dock.on_connect(true);
    QCOMPARE(settle(), (QList<Diag_Request>{{43, 1}, {43, 3}, {43, 6}, {43, 4}}));
    QVERIFY(knx->play_button()->isEnabled());
    dock.on_connect(false);
    settle();
    QVERIFY(!knx->play_button()->isEnabled());
    QVERIFY(!knx->play_button()->isChecked());
}

QTEST_MAIN(Tst_Raw)
#include "tst_raw.moc"

// The diagnosis dock and its trace tab: routing of controller messages to
// the tabs, the shared table operations (fill level, trimming, copying) and
// the trace rows with their columns, colours and clearing.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_msg_ids.h"
#include "net/zt_network_msg.h"
#include "support/diag_test_host.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

CZT_Network_Msg header(uint32_t id, uint32_t size, int64_t sec = 0, int64_t usec = 0)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = size;
    h.time_sec = sec;
    h.time_usec = usec;
    return h;
}

void fill(QTableWidget &t, int rows, int cols = 2)
{
    t.setColumnCount(cols);
    t.setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
}

} // namespace

class Tst_Dock : public QObject
{
    Q_OBJECT

    Diag_Test_Host m_host;

    void send_trace(CZT_Dlg_Dock_Bottom_Diag_Trace &t, const QByteArray &line, int64_t sec = 0, int64_t usec = 0)
    {
        QByteArray payload = line;
        payload.append(char(0));
        CZT_Network_Msg h = header(zt_msg::k_trace_line, uint32_t(payload.size()), sec, usec);
        t.on_trace(&h, reinterpret_cast<unsigned char *>(payload.data()));
    }

private slots:
    void init() { m_host.m_max_rows = 200; }

    void fill_level_data();
    void fill_level();
    void trim_data();
    void trim();
    void copies();
    void trace_rows_data();
    void trace_rows();
    void trace_time();
    void trace_fit_and_scroll();
    void trace_clear();
    void dock_routing();
    void dock_hidden();
};

// A tab that writes down every call it gets.
class Probe : public QWidget, public CZT_Dlg_Dock_Bottom_Diag_Base
{
public:
    explicit Probe(QStringList *log, const QString &name) : CZT_Dlg_Dock_Bottom_Diag_Base(nullptr, nullptr), m_log(log), m_name(name) {}
    void on_raw_message(CZT_Network_Msg *m, unsigned char *) override { note(QStringLiteral("raw%1").arg(m->id)); }
    void on_trace(CZT_Network_Msg *, unsigned char *) override { note(QStringLiteral("trace")); }
    void on_tgm(CZT_Network_Msg *, ZT_Addr_Tgm *) override { note(QStringLiteral("tgm")); }
    void on_connect(bool) override {}
    void set_online(bool) override {}
    void edit_copy() override {}
    void edit_delete() override {}
    void on_timer() override {}
    void note(const QString &s) { *m_log << m_name + QLatin1Char(':') + s; }
    QStringList *m_log;
    QString m_name;
};

void Tst_Dock::fill_level_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << 200 << 0 << "  0.0%";
    QTest::newRow("one") << 200 << 1 << "  0.5%";
    QTest::newRow("half") << 200 << 100 << " 50.0%";
    QTest::newRow("full") << 200 << 200 << "100.0%";
    QTest::newRow("over") << 200 << 210 << "105.0%";
    QTest::newRow("limit 0") << 0 << 5 << "  0.0%";
}

void Tst_Dock::fill_level()
{
    QFETCH(int, limit);
    QFETCH(int, rows);
    QFETCH(QString, text);
    m_host.m_max_rows = limit;
    QTableWidget t;
    fill(t, rows, 1);
    QLabel label;
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    tab.update_fill_level(&t, &label);
    QCOMPARE(label.text(), text);
}

void Tst_Dock::trim_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("left");
    QTest::newRow("at limit") << 200 << 200 << 200;
    QTest::newRow("one over") << 200 << 201 << 140;
    QTest::newRow("33") << 33 << 34 << 23;
    QTest::newRow("1000") << 1000 << 1500 << 700;
    QTest::newRow("limit 0") << 0 << 3 << 0;
}

void Tst_Dock::trim()
{
    QFETCH(int, limit);
    QFETCH(int, rows);
    QFETCH(int, left);
    m_host.m_max_rows = limit;
    QTableWidget t;
    fill(t, rows, 1);
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    tab.trim_rows(&t);
    QCOMPARE(t.rowCount(), left);
    if (left > 0) // the oldest rows went
        QCOMPARE(t.item(0, 0)->text(), QStringLiteral("%1.0").arg(rows - left));
}

void Tst_Dock::copies()
{
    QTableWidget t;
    fill(t, 2, 3);
    t.setColumnHidden(2, true);
    delete t.takeItem(1, 0);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_all_rows(&t);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t\n1.1\t\n"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_row(&t, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_row(&t, 2); // out of range: unchanged
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
    QTableWidget empty;
    empty.setColumnCount(2);
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_all_rows(&empty);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
}

void Tst_Dock::trace_rows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("cells"); // columns 0..4, "-" for no item
    QTest::addColumn<bool>("red");
    const QString knx = QString::fromLatin1(trace_module_name(6));
    QTest::newRow("error") << QByteArray("1:06\t12:00:00\tText\n") << QStringList{"Fehler", "T", knx, "Text", "06"}
                           << true;
    QTest::newRow("message") << QByteArray("0:06\t12:00:00\tText") << QStringList{"Meldung", "T", knx, "Text", "06"}
                             << false;
    QTest::newRow("no colon") << QByteArray("106\tx\tText\n") << QStringList{"-", "T", "UNKNOWN", "Text", "-"}
                              << false;
    QTest::newRow("two colons") << QByteArray("1:0:6\tx\tA\tB") << QStringList{"-", "T", "UNKNOWN", "A", "-"}
                                << false;
    QTest::newRow("module 0") << QByteArray("1:00\tx\tA") << QStringList{"Fehler", "T", "UNKNOWN", "A", "00"} << true;
    QTest::newRow("module 31") << QByteArray("2:31\tx\tA") << QStringList{"Meldung", "T", "UNKNOWN", "A", "31"}
                               << false;
    QTest::newRow("not a number") << QByteArray("0:ab\tx\tA") << QStringList{"Meldung", "T", "UNKNOWN", "A", "ab"}
                                  << false;
    QTest::newRow("two fields") << QByteArray("1:06\tText") << QStringList{"-", "-", "-", "-", "-"} << false;
    QTest::newRow("utf-8") << QByteArray("0:01\tx\t\xc3\x84nderung\n")
                           << QStringList{"Meldung", "T", QString::fromLatin1(trace_module_name(1)),
                                          QString::fromUtf8("\xc3\x84nderung"), "01"}
                           << false;
}

void Tst_Dock::trace_rows()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, cells);
    QFETCH(bool, red);
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    send_trace(tab, line, 0, 5000);
    QTableWidget *t = tab.table();
    QCOMPARE(t->rowCount(), 1);
    for (int c = 0; c < 5; ++c) {
        const QTableWidgetItem *item = t->item(0, c);
        QString want = cells[c];
        if (want == QLatin1String("T"))
            want = zt_diag_time_text(header(40, 0, 0, 5000));
        if (want == QLatin1String("-"))
            QVERIFY2(!item, qPrintable(QString::number(c)));
        else
            QCOMPARE(item ? item->text() : QStringLiteral("<none>"), want);
    }
    if (t->item(0, 0))
        QCOMPARE(t->item(0, 0)->background().color() == QColor(Qt::red), red);
    QVERIFY(t->isColumnHidden(4));
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Typ"));
}

void Tst_Dock::trace_time()
{
    // The header's time, not the line's; one that converts to none shows dashes.
    const QDateTime at(QDate(2024, 3, 5), QTime(13, 4, 5, 678));
    const CZT_Network_Msg h = header(40, 0, at.toSecsSinceEpoch(), 678999);
    QCOMPARE(zt_diag_time_text(h), QStringLiteral("13:04:05:678"));
    QCOMPARE(zt_diag_time_text(header(40, 0, -1, 0)), QStringLiteral("--:--:--:---"));
    QCOMPARE(zt_diag_time_text(header(40, 0, INT64_MAX, 0)), QStringLiteral("--:--:--:---"));
    // A payload without a zero byte ends at its length.
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    QByteArray raw("0:01\tx\tABCDEF");
    CZT_Network_Msg m = header(40, uint32_t(raw.size() - 3));
    tab.on_trace(&m, reinterpret_cast<unsigned char *>(raw.data()));
    QCOMPARE(tab.table()->item(0, 3)->text(), QStringLiteral("ABC"));
    CZT_Network_Msg none = header(40, 0);
    tab.on_trace(&none, nullptr);
    QCOMPARE(tab.table()->rowCount(), 2);
}

void Tst_Dock::trace_fit_and_scroll()
{
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    QTableWidget *t = tab.table();
    QList<int> fitted;
    for (int i = 0; i < 22; ++i) {
        t->setColumnWidth(3, 40);
        send_trace(tab, "0:01\tx\tA rather long text for the column");
        if (t->columnWidth(3) != 40)
            fitted << i + 1;
    }
    QCOMPARE(fitted, (QList<int>{1, 11, 21}));
    tab.on_timer();
    QCOMPARE(t->currentRow(), 21);
    QCOMPARE(tab.m_scroll_row, 0);
    tab.set_autoscroll(false);
    send_trace(tab, "0:01\tx\tA");
    tab.on_timer();
    QCOMPARE(t->currentRow(), 21);
}

void Tst_Dock::trace_clear()
{
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    tab.show();
    send_trace(tab, "1:06\tx\tA\n");
    send_trace(tab, "0:06\tx\tB\n");
    // Delete with the focus in the table clears it; the titles stay.
    tab.table()->setFocus();
    QApplication::setActiveWindow(&tab);
    QTRY_VERIFY(tab.focusWidget() == tab.table());
    tab.edit_copy();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Fehler\t%1\tKNX\tA\t\nMeldung\t%1\tKNX\tB\t\n")
                 .arg(zt_diag_time_text(header(40, 0)))
                 .replace(QLatin1String("KNX"), QString::fromLatin1(trace_module_name(6))));
    tab.edit_delete();
    QCOMPARE(tab.table()->rowCount(), 0);
    QCOMPARE(tab.table()->horizontalHeaderItem(3)->text(), QStringLiteral("Text"));
}

void Tst_Dock::dock_routing()
{
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_host);
    QCOMPARE(dock.tab_widget()->tabText(0), QStringLiteral("Meldungen"));
    QCOMPARE(dock.tab_widget()->currentIndex(), 0);
    QCOMPARE(dock.windowTitle(), QStringLiteral("Diagnose"));
    QCOMPARE(dock.tabs().size(), dock.tab_widget()->count());

    // Probes stand in for tabs to see the order of the calls.
    QStringList log;
    Probe a(&log, "a"), b(&log, "b");
    auto &tabs = const_cast<QList<CZT_Dlg_Dock_Bottom_Diag_Base *> &>(dock.tabs());
    const auto real = tabs;
    tabs = {&a, &b};
    QByteArray text("0:01\tx\tA");
    CZT_Network_Msg h40 = header(zt_msg::k_trace_line, uint32_t(text.size()));
    dock.on_message(&h40, reinterpret_cast<unsigned char *>(text.data()));
    QCOMPARE(log, (QStringList{"a:trace", "b:trace", "a:raw40", "b:raw40"}));
    log.clear();
    ZT_Addr_Tgm tgm;
    tgm.m_data_length = 1;
    QByteArray wire(tgm.wire_data(), tgm.wire_length());
    CZT_Network_Msg h41 = header(zt_msg::k_diag_telegram, uint32_t(wire.size()));
    dock.on_message(&h41, reinterpret_cast<unsigned char *>(wire.data()));
    QCOMPARE(log, (QStringList{"a:tgm", "b:tgm", "a:raw41", "b:raw41"}));
    log.clear();
    // Too short for a telegram: dropped, passed on raw only.
    CZT_Network_Msg h41s = header(zt_msg::k_diag_telegram, 44);
    dock.on_message(&h41s, reinterpret_cast<unsigned char *>(wire.data()));
    QCOMPARE(log, (QStringList{"a:raw41", "b:raw41"}));
    log.clear();
    CZT_Network_Msg h7 = header(7, 0);
    dock.on_message(&h7, nullptr);
    QCOMPARE(log, (QStringList{"a:raw7", "b:raw7"}));
    tabs = real;
}

void Tst_Dock::dock_hidden()
{
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_host);
    CZT_Dlg_Dock_Bottom_Diag_Trace *trace = dock.trace_tab();
    QVERIFY(trace);
    for (int i = 0; i < 201; ++i)
        send_trace(*trace, "0:01\tx\tA");
    // Hidden: Delete does nothing, the tick still trims.
    trace->table()->setFocus();
    dock.edit_delete();
    QCOMPARE(trace->table()->rowCount(), 201);
    dock.tick();
    QCOMPARE(trace->table()->rowCount(), 140);
}

QTEST_MAIN(Tst_Dock)
#include "tst_dock.moc"

// The diagnosis dock and its trace tab: routing of controller messages to
// the tabs, the shared table operations (fill level, trimming, copying), the
// trace rows with their columns, colours and clearing, the edit commands and
// help; every text of the folder in its German, English and Russian
// catalogues, and every tab rendered in each language under test-shots/diagnostics_dock/.
#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QToolButton>
#include <QClipboard>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <cstring>

#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "support/catalogue.h"
#include "support/diag_test_host.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// The braces set every field to zero first, so a test only has to name the fields that matter to
// it.
CZT_Network_Msg header(uint32_t id, uint32_t size, int64_t sec = 0, int64_t usec = 0)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = size;
    h.time_sec = sec;
    h.time_usec = usec;
    return h;
}

// Each cell holds "row.column", so a test can tell from the text which rows were kept or copied.
// The table takes ownership of the items.
void fill(QTableWidget &t, int rows, int cols = 2)
{
    t.setColumnCount(cols);
    t.setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
}

} // namespace

// Tests the parts from the inside out: first the shared table functions and the trace tab alone,
// with m_host supplying the row limit, then the whole dock with Probe objects in place of its
// tabs, and finally the texts and pictures. m_host lives as long as the test object, so a test
// that depends on something stored in it has to set or clear that first.
class Tst_Dock : public QObject
{
    Q_OBJECT

    Diag_Test_Host m_host;

    // Delivers one line as the controller would, with a terminating zero that is counted in the
    // size. The buffer is local, so the tab has to be finished with it when on_trace() returns.
    void send_trace(CZT_Dlg_Dock_Bottom_Diag_Trace &t, const QByteArray &line, int64_t sec = 0, int64_t usec = 0)
    {
        QByteArray payload = line;
        payload.append(char(0));
        CZT_Network_Msg h = header(zt_msg::k_trace_line, uint32_t(payload.size()), sec, usec);
        t.on_trace(&h, reinterpret_cast<unsigned char *>(payload.data()));
    }

private slots:
    // Some tests change the limit of the shared host, so it goes back to 200 before each row; the
    // figures in dock_hidden() rely on that.
    void init() { m_host.m_max_rows = 200; }

    void fill_level_data();
    void fill_level();
    void trim_data();
    void trim();
    void copies();
    void table_menu();
    void trace_rows_data();
    void trace_rows();
    void trace_time();
    void trace_fit_and_scroll();
    void trace_clear();
    void dock_routing();
    void dock_hidden();
    void dock_edit_and_help();
    void catalogued_data();
    void catalogued();
    void shots_data();
    void shots();
};

// A tab that writes down every call it gets.
class Probe : public QWidget, public CZT_Dlg_Dock_Bottom_Diag_Base
{
public:
    // Has neither parent nor host; it only notes its calls in the shared list, where the name
    // tells the two probes apart.
    explicit Probe(QStringList *log, const QString &name) : CZT_Dlg_Dock_Bottom_Diag_Base(nullptr, nullptr), m_log(log), m_name(name) {}
    void on_raw_message(CZT_Network_Msg *m, unsigned char *) override { note(QStringLiteral("raw%1").arg(m->id)); }
    void on_trace(CZT_Network_Msg *, unsigned char *) override { note(QStringLiteral("trace")); }
    // Compares the record byte by byte with a default-constructed one and notes "tgm0" if they are
    // equal. That is how the tests recognise the empty record which replaces a telegram that is
    // too short.
    void on_tgm(CZT_Network_Msg *, ZT_Addr_Tgm *t) override
    {
        static const ZT_Addr_Tgm zero;
        note(std::memcmp(static_cast<const void *>(t), static_cast<const void *>(&zero), sizeof zero) ? QStringLiteral("tgm")
                                                                                                   : QStringLiteral("tgm0"));
    }
    // The flag is written as 1 or 0, hence "connect1" and "online0" in the expected lists.
    void on_connect(bool c) override { note(QStringLiteral("connect%1").arg(c)); }
    void set_online(bool o) override { note(QStringLiteral("online%1").arg(o)); }
    void edit_copy() override { note(QStringLiteral("copy")); }
    void edit_delete() override { note(QStringLiteral("delete")); }
    void on_timer() override { note(QStringLiteral("tick")); }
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
    // 1 of 200 rows is 0.5 percent. The number is padded to five places, so the label keeps its
    // width up to 100.0%.
    QTest::newRow("one") << 200 << 1 << "  0.5%";
    QTest::newRow("half") << 200 << 100 << " 50.0%";
    QTest::newRow("full") << 200 << 200 << "100.0%";
    // Between two trimmings the table may hold more rows than the limit, and the display then goes
    // above 100 instead of stopping there.
    QTest::newRow("over") << 200 << 210 << "105.0%";
    // With a limit of 0 there is nothing to divide by, so the result is fixed at 0.0%.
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
    // The limit itself is still allowed; only a row beyond it starts the trimming.
    QTest::newRow("at limit") << 200 << 200 << 200;
    // Trimming goes down to 70 percent of the limit and not just to the limit, here 140 of 200, so
    // it is not needed again with the very next row.
    QTest::newRow("one over") << 200 << 201 << 140;
    // 70 percent of 33 is 23.1, rounded down to 23.
    QTest::newRow("33") << 33 << 34 << 23;
    // What remains depends on the limit only, not on how far it was exceeded.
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
    // The first row left carries its old number: with 201 rows cut to 140 it is "61.0", so rows 0
    // to 60 were removed. When no row is left there is no item to look at.
    if (left > 0) // the oldest rows went
        QCOMPARE(t.item(0, 0)->text(), QStringLiteral("%1.0").arg(rows - left));
}

void Tst_Dock::copies()
{
    QTableWidget t;
    fill(t, 2, 3);
    // Hidden columns are left out when all rows are copied, but copy_row() includes them, as the
    // 0.2 further down shows.
    t.setColumnHidden(2, true);
    // takeItem() passes ownership back, so the item is deleted here. The cell then has no item,
    // and the copy skips it without even leaving its tab: the second line is "1.1\t\n".
    delete t.takeItem(1, 0);
    // A known text, so that a copy which does nothing cannot pass on what an earlier test left in
    // the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_all_rows(&t);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t\n1.1\t\n"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_row(&t, 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_row(&t, 2); // out of range: unchanged
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
    QTableWidget empty;
    empty.setColumnCount(2);
    // A table without rows leaves the clipboard as it was instead of emptying it.
    CZT_Dlg_Dock_Bottom_Diag_Base::copy_all_rows(&empty);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t0.2\t\n"));
}

void Tst_Dock::table_menu()
{
    QTableWidget t;
    fill(t, 2, 2);
    // The first menu entry copies the current row, so row 1 is made current to tell it from the
    // default.
    t.setCurrentCell(1, 0);
    // The choice is set before the menu is run. Entries 0 and 1 copy the row or the whole table
    // and return false, while entry 2 returns true and leaves the clearing to the caller.
    diag_choose_menu_entry(0);
    QVERIFY(!CZT_Dlg_Dock_Bottom_Diag_Base::run_table_menu(&t, &t, "row", "all", "clear"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1.0\t1.1\t\n"));
    diag_choose_menu_entry(1);
    QVERIFY(!CZT_Dlg_Dock_Bottom_Diag_Base::run_table_menu(&t, &t, "row", "all", "clear"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.0\t0.1\t\n1.0\t1.1\t\n"));
    diag_choose_menu_entry(2);
    QVERIFY(CZT_Dlg_Dock_Bottom_Diag_Base::run_table_menu(&t, &t, "row", "all", "clear"));
}

void Tst_Dock::trace_rows_data()
{
    QTest::addColumn<QByteArray>("line");
    // Column 4 holds the module number as it was received. "T" stands for the time text, which
    // trace_rows() fills in because it depends on the local time zone.
    QTest::addColumn<QStringList>("cells"); // columns 0..4, "-" for no item
    QTest::addColumn<bool>("red");
    // Taken from the same function as the tab uses, so the table does not depend on the wording of
    // the name.
    const QString knx = QString::fromLatin1(trace_module_name(6));
    // The first field is type and module, split at the colon. Type 1 is an error and is shown in
    // red, types 0 and 2 are messages, and the line break at the end is dropped.
    QTest::newRow("error") << QByteArray("1:06\t12:00:00\tText\n") << QStringList{"Fehler", "T", knx, "Text", "06"}
                           << true;
    QTest::newRow("message") << QByteArray("0:06\t12:00:00\tText") << QStringList{"Meldung", "T", knx, "Text", "06"}
                             << false;
    // Without exactly one colon the cells for type and module get no item. "UKNOWN" marks this
    // case and "UNKNOWN" a module number without a name, so both spellings are compared as they
    // stand.
    QTest::newRow("no colon") << QByteArray("106\tx\tText\n") << QStringList{"-", "T", "UKNOWN", "Text", "-"}
                              << false;
    // Three parts around two colons count as unreadable, just like none. Of the text only the
    // third field is kept, and what follows the next tab is dropped.
    QTest::newRow("two colons") << QByteArray("1:0:6\tx\tA\tB") << QStringList{"-", "T", "UKNOWN", "A", "-"}
                                << false;
    QTest::newRow("module 0") << QByteArray("1:00\tx\tA") << QStringList{"Fehler", "T", "UNKNOWN", "A", "00"} << true;
    QTest::newRow("module 31") << QByteArray("2:31\tx\tA") << QStringList{"Meldung", "T", "UNKNOWN", "A", "31"}
                               << false;
    // A module that is no number gets the same name as module 0, but its cell keeps the received
    // "ab".
    QTest::newRow("not a number") << QByteArray("0:ab\tx\tA") << QStringList{"Meldung", "T", "UNKNOWN", "A", "ab"}
                                  << false;
    // A line with fewer than three fields still adds a row, which then has no items at all.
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
        // The 5000 microseconds are those given to send_trace() above. The expected time comes
        // from the header, so the time written in the line must not show up.
        if (want == QLatin1String("T"))
            want = zt_diag_time_text(header(40, 0, 0, 5000));
        // "-" requires that there is no item at all; an item with empty text would fail.
        if (want == QLatin1String("-"))
            QVERIFY2(!item, qPrintable(QString::number(c)));
        else
            QCOMPARE(item ? item->text() : QStringLiteral("<none>"), want);
    }
    // The row from a line with too few fields has no item whose colour could be checked.
    if (t->item(0, 0))
        QCOMPARE(t->item(0, 0)->background().color() == QColor(Qt::red), red);
    // The module number stays in the table but out of sight, so it is also missing when all rows
    // are copied.
    QVERIFY(t->isColumnHidden(4));
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Typ"));
}

void Tst_Dock::trace_time()
{
    // The header's time, not the line's; one that converts to none shows dashes.
    const QDateTime at(QDate(2024, 3, 5), QTime(13, 4, 5, 678));
    // 678999 microseconds are 678 full milliseconds; the rest is cut off, not rounded.
    const CZT_Network_Msg h = header(40, 0, at.toSecsSinceEpoch(), 678999);
    QCOMPARE(zt_diag_time_text(h), QStringLiteral("13:04:05:678"));
    QCOMPARE(zt_diag_time_text(header(40, 0, -1, 0)), QStringLiteral("--:--:--:---"));
    QCOMPARE(zt_diag_time_text(header(40, 0, INT64_MAX, 0)), QStringLiteral("--:--:--:---"));
    // Milliseconds are the microseconds divided by 1000, as they come.
    QCOMPARE(zt_diag_time_text(header(40, 0, at.toSecsSinceEpoch(), 1234000)), QStringLiteral("13:04:05:1234"));
    // The monitor and the raw views take the seconds' low 32 bits, signed.
    const qint64 wrapped = at.toSecsSinceEpoch() + (qint64(1) << 32);
    // By default all 64 bits of the seconds count. 2^32 seconds are 49710 days and 6:28:16 hours,
    // so the time of day shown is a different one.
    QVERIFY(zt_diag_time_text(header(40, 0, wrapped, 678999)) != QStringLiteral("13:04:05:678"));
    // With the low 32 bits alone the added 2^32 disappears and the original time is back.
    QCOMPARE(zt_diag_time_text(header(41, 0, wrapped, 678999), ZT_Diag_Time::k_secs32), QStringLiteral("13:04:05:678"));
    // 2^31 becomes negative when read as a signed 32-bit number, and negative seconds are shown as
    // dashes.
    QCOMPARE(zt_diag_time_text(header(46, 0, qint64(1) << 31, 0), ZT_Diag_Time::k_secs32), QStringLiteral("--:--:--:---"));
    // Here the microseconds are cut to 32 bits as well: 2^32 + 45000 leaves 45000, which is 45 ms,
    // padded to "045".
    QCOMPARE(zt_diag_time_text(header(46, 0, wrapped, (qint64(1) << 32) + 45000), ZT_Diag_Time::k_secs32_usec32),
             QStringLiteral("13:04:05:045"));
    // A payload without a zero byte ends at its length.
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    QByteArray raw("0:01\tx\tABCDEF");
    // The size is three bytes less than the buffer, so the text must end at ABC although DEF
    // follows in memory.
    CZT_Network_Msg m = header(40, uint32_t(raw.size() - 3));
    tab.on_trace(&m, reinterpret_cast<unsigned char *>(raw.data()));
    QCOMPARE(tab.table()->item(0, 3)->text(), QStringLiteral("ABC"));
    CZT_Network_Msg none = header(40, 0);
    // An empty message with a null payload is accepted and still adds a row, which makes two
    // together with the one before.
    tab.on_trace(&none, nullptr);
    QCOMPARE(tab.table()->rowCount(), 2);
}

void Tst_Dock::trace_fit_and_scroll()
{
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    QTableWidget *t = tab.table();
    QList<int> fitted;
    for (int i = 0; i < 22; ++i) {
        // Put back before every line, so that any other width afterwards means the tab has fitted
        // the column to this line.
        t->setColumnWidth(3, 40);
        send_trace(tab, "0:01\tx\tA rather long text for the column");
        if (t->columnWidth(3) != 40)
            fitted << i + 1;
    }
    // The width is fitted for the first line and then for every tenth one after it, not for each
    // line.
    QCOMPARE(fitted, (QList<int>{1, 11, 21}));
    // Lines only note that scrolling is due, and the timer does it: the last of the 22 rows
    // becomes current and the pending row goes back to 0.
    tab.on_timer();
    QCOMPARE(t->currentRow(), 21);
    QCOMPARE(tab.m_scroll_row, 0);
    tab.set_autoscroll(false);
    // With autoscroll off the 23rd row is added, but the timer leaves the current row at 21.
    send_trace(tab, "0:01\tx\tA");
    tab.on_timer();
    QCOMPARE(t->currentRow(), 21);
}

void Tst_Dock::trace_clear()
{
    CZT_Dlg_Dock_Bottom_Diag_Trace tab(nullptr, &m_host);
    // A widget can only have the focus in a window that is shown and active, and the edit commands
    // depend on where the focus is.
    tab.show();
    send_trace(tab, "1:06\tx\tA\n");
    send_trace(tab, "0:06\tx\tB\n");
    // Delete with the focus in the table clears it; the titles stay.
    tab.table()->setFocus();
    QApplication::setActiveWindow(&tab);
    // Activating the window may take a few rounds of the event loop, so the test waits for the
    // focus instead of checking once.
    QTRY_VERIFY(tab.focusWidget() == tab.table());
    tab.edit_copy();
    // The hidden module column is missing from the copy, so each line ends after the text.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Fehler\t%1\tKNX\tA\t\nMeldung\t%1\tKNX\tB\t\n")
                 .arg(zt_diag_time_text(header(40, 0)))
                 .replace(QLatin1String("KNX"), QString::fromLatin1(trace_module_name(6))));
    // Delete with the focus in the table removes every item, the titles
    // too: the rows stay empty, the pending row is kept, later lines follow.
    tab.m_scroll_row = 1;
    tab.edit_delete();
    // The rows survive and only their items are gone, so the next line arrives as the third row
    // and not as the first.
    QCOMPARE(tab.table()->rowCount(), 2);
    QVERIFY(!tab.table()->item(0, 0) && !tab.table()->item(1, 3));
    QVERIFY(!tab.table()->horizontalHeaderItem(3));
    QCOMPARE(tab.table()->columnCount(), 5);
    // The value set by hand just before must still be there; only the clear button resets it, as
    // the end of this test shows.
    QCOMPARE(tab.m_scroll_row, 1);
    send_trace(tab, "0:06\tx\tC\n");
    QCOMPARE(tab.table()->rowCount(), 3);
    QCOMPARE(tab.table()->item(2, 3)->text(), QStringLiteral("C"));
    // "Löschen" from the table's menu, opened as a right click opens it, the same.
    diag_choose_menu_entry(2);
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), tab.table()->viewport()->mapToGlobal(QPoint(5, 5)));
    // Sent to the viewport, as the system would do it for a click inside the table. sendEvent()
    // handles it before it returns, so the event can live on the stack.
    QApplication::sendEvent(tab.table()->viewport(), &right);
    QCOMPARE(tab.table()->rowCount(), 3);
    QVERIFY(!tab.table()->item(2, 3));
    // The clear button removes the rows.
    auto *clear = tab.findChild<QToolButton *>(QStringLiteral("m_toolButton_clear"));
    QTest::mouseClick(clear, Qt::LeftButton);
    // In contrast to Delete, the button takes the rows themselves away and forgets the pending
    // one.
    QCOMPARE(tab.table()->rowCount(), 0);
    QCOMPARE(tab.m_scroll_row, 0);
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
    // Declared after the dock and therefore destroyed before it, which is why the dock must have
    // its own tabs back by the end.
    Probe a(&log, "a"), b(&log, "b");
    // tabs() only gives a const reference. The cast lets the test swap the list that the dock
    // walks through when it passes on a message.
    auto &tabs = const_cast<QList<CZT_Dlg_Dock_Bottom_Diag_Base *> &>(dock.tabs());
    // A copy of the real list, put back in the last line of the test.
    const auto real = tabs;
    tabs = {&a, &b};
    QByteArray text("0:01\tx\tA");
    CZT_Network_Msg h40 = header(zt_msg::k_trace_line, uint32_t(text.size()));
    dock.on_message(&h40, reinterpret_cast<unsigned char *>(text.data()));
    // The decoded call goes to all tabs first, and only then does the raw message go round, not
    // tab by tab.
    QCOMPARE(log, (QStringList{"a:trace", "b:trace", "a:raw40", "b:raw40"}));
    log.clear();
    ZT_Addr_Tgm tgm;
    tgm.m_data_length = 1;
    // Takes the bytes from the record itself, so the test need not know their layout, only that
    // they are long enough to count as a telegram.
    QByteArray wire(tgm.wire_data(), tgm.wire_length());
    CZT_Network_Msg h41 = header(zt_msg::k_diag_telegram, uint32_t(wire.size()));
    dock.on_message(&h41, reinterpret_cast<unsigned char *>(wire.data()));
    QCOMPARE(log, (QStringList{"a:tgm", "b:tgm", "a:raw41", "b:raw41"}));
    log.clear();
    // 44 bytes or fewer, or none: every tab gets the all-zero record, then raw.
    CZT_Network_Msg h41s = header(zt_msg::k_diag_telegram, 44);
    // The buffer is longer than 44 bytes, so the size in the header alone decides that this is no
    // telegram.
    dock.on_message(&h41s, reinterpret_cast<unsigned char *>(wire.data()));
    QCOMPARE(log, (QStringList{"a:tgm0", "b:tgm0", "a:raw41", "b:raw41"}));
    log.clear();
    CZT_Network_Msg h41e = header(zt_msg::k_diag_telegram, 0);
    dock.on_message(&h41e, nullptr);
    QCOMPARE(log, (QStringList{"a:tgm0", "b:tgm0", "a:raw41", "b:raw41"}));
    log.clear();
    CZT_Network_Msg h7 = header(7, 0);
    dock.on_message(&h7, nullptr);
    // An id without a decoded form of its own reaches the tabs only as a raw message.
    QCOMPARE(log, (QStringList{"a:raw7", "b:raw7"}));
    tabs = real;
}

void Tst_Dock::dock_hidden()
{
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_host);
    CZT_Dlg_Dock_Bottom_Diag_Trace *trace = dock.trace_tab();
    QVERIFY(trace);
    // One more than the limit of 200, so the next trimming has something to do.
    for (int i = 0; i < 201; ++i)
        send_trace(*trace, "0:01\tx\tA");
    // Hidden: Delete does nothing, the tick still trims.
    trace->table()->setFocus();
    // The row count stays at 201 because edit commands are ignored while the dock is hidden.
    dock.edit_delete();
    QCOMPARE(trace->table()->rowCount(), 201);
    // Trimming does not depend on visibility, so a hidden dock does not keep growing: 201 rows
    // become 140.
    dock.tick();
    QCOMPARE(trace->table()->rowCount(), 140);
}

void Tst_Dock::dock_edit_and_help()
{
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &m_host);
    QStringList log;
    Probe a(&log, "a"), b(&log, "b");
    auto &tabs = const_cast<QList<CZT_Dlg_Dock_Bottom_Diag_Base *> &>(dock.tabs());
    const auto real = tabs;
    tabs = {&a, &b};
    // The host is shared by all tests, so paths noted earlier must not count here.
    m_host.help_paths.clear();
    // Hidden: no edit command, no help; connection, online and tick reach every tab.
    dock.edit_copy();
    dock.edit_delete();
    dock.edit_cut();
    QVERIFY(!dock.show_context_help());
    dock.on_connect(true);
    dock.set_online(false);
    dock.tick();
    // The list starts with connect1, which shows that the three edit commands before it reached no
    // tab.
    QCOMPARE(log, (QStringList{"a:connect1", "b:connect1", "a:online0", "b:online0", "a:tick", "b:tick"}));
    QVERIFY(m_host.help_paths.isEmpty());
    log.clear();
    // Shown: cut is copy then delete, tab by tab.
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    dock.edit_cut();
    // Both steps are done for one tab before the next one follows, unlike in dock_routing(), where
    // each kind of call goes to all tabs first.
    QCOMPARE(log, (QStringList{"a:copy", "a:delete", "b:copy", "b:delete"}));
    QVERIFY(dock.show_context_help());
    QCOMPARE(m_host.help_paths, QStringList{"data_html/zt_forgel/zt-forgel-diag.html"});
    dock.hide();
    tabs = real;
}

void Tst_Dock::catalogued_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Dock::catalogued()
{
    QFETCH(QString, lang);
    const QDir dir(tt::source_path(QStringLiteral("diagnostics")));
    // Collects the texts from the sources and the forms alike; the two loops at the end compare
    // this set with the catalogues in both directions.
    QSet<tt::Catalogue_Key> texts;
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        texts += tt::class_tr_texts(dir.filePath(name));
    for (const QString &name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
        texts += tt::form_texts(dir.filePath(name));
    // Should the collecting stop working, an almost empty set would pass the first comparison
    // without checking anything.
    QVERIFY(texts.size() > 10);
    QString language;
    // Every catalogue of the folder in that language (the diagnosis and the
    // search dock have one each).
    QMap<tt::Catalogue_Key, QString> cat;
    const QDir ts(dir.filePath(QStringLiteral("translations")));
    for (const QString &name : ts.entryList({QStringLiteral("*_%1.ts").arg(lang)}, QDir::Files)) {
        const auto one = tt::read_catalogue(ts.filePath(name), &language);
        // Checked for each file, because an empty catalogue would go unnoticed in the merged map.
        QVERIFY2(!one.isEmpty(), qPrintable(name));
        for (auto it = one.begin(); it != one.end(); ++it)
            cat.insert(it.key(), it.value());
    }
    QVERIFY(!cat.isEmpty());
    // value() gives an empty string for a missing key too, so one check covers both a missing and
    // an empty translation.
    for (const tt::Catalogue_Key &k : texts)
        QVERIFY2(!cat.value(k).isEmpty(), qPrintable(k.first + QLatin1Char(' ') + k.second));
    // Texts removed or reworded in the sources leave an entry behind in the catalogue, which is
    // reported here.
    for (auto it = cat.begin(); it != cat.end(); ++it)
        QVERIFY2(texts.contains(it.key()), qPrintable(QStringLiteral("not used: ") + it.key().first + QLatin1Char(' ') + it.key().second));
}

// Uses the same three languages, so a new one has to be added only once.
void Tst_Dock::shots_data() { catalogued_data(); }

void Tst_Dock::shots()
{
    QFETCH(QString, lang);
    // Comes before the dock is built, so that its tabs fetch their texts in this language.
    tt::Scoped_Language language(lang);
    QVERIFY(language.ok());
    // Declared before the host and the dock, so it outlives both, which refer to it.
    ZT_Project_Store store;
    // The groups and types match the telegrams further down, so the monitor can find a name for
    // them: 2/0/5, for instance, is of type 5 and receives 0x0C 0x1A, which is 21.
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Licht Küche", 1));
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 3, "Uhrzeit", 3));
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(2, 0, 5, "Außentemperatur", 5));
    // A host of its own, because the pictures need a store and settings that the shared one should
    // not keep for the other tests.
    Diag_Test_Host host;
    host.m_store = &store;
    host.m_can_esd = true;
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, &host);
    const QByteArray lines[] = {"1:06\t12:00:00\tKNX-Schnittstelle antwortet nicht\n",
                                "0:01\t12:00:01\tProjekt geladen\n", "0:04\t12:00:02\tVerbindung aufgebaut\n"};
    for (const QByteArray &l : lines) {
        // Adds the terminating zero and gives on_message() a buffer it may write to, as it takes a
        // pointer that is not const.
        QByteArray p = l + '\0';
        CZT_Network_Msg h{};
        h.id = 40;
        h.size = uint32_t(p.size());
        // A fixed time, so the pictures do not change with the time of the run; only the time zone
        // has an influence.
        h.time_sec = 1709640245;
        h.time_usec = 123000;
        dock.on_message(&h, reinterpret_cast<unsigned char *>(p.data()));
    }
    dock.tick();
    dock.resize(1112, 249);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    // Frames for the raw views, one of each bus.
    const struct {
        // The id goes into the header unchanged and decides how the dock treats the bytes.
        unsigned int id;
        QByteArray payload;
    } frames[] = {{46, QByteArray::fromHex("bc11200b03e300800cd8cd")}, {47, QByteArray::fromHex("bc11050a03e10081")},
                  {48, QByteArray::fromHex("01030000000ac5cd")}, {55, QByteArray("68 03 03 68 53 fe a6 f8 16")},
                  {50, QByteArray("$01M")},
                  {44, QByteArray::fromHex("81010000030aff1200000000000000ff")}};
    // Telegrams for the monitor: known addresses, a read and an unknown one.
    const QByteArray tgms[] = {tt::Fake_Controller::telegram(1, 1, 1, QByteArray("\x01", 1), 2, 1, 6, 1, 1, 1, 12),
                               tt::Fake_Controller::telegram(1, 1, 3, QByteArray("\x47\x05\x00", 3), 2, 3, 14, 6),
                               tt::Fake_Controller::telegram(7, 7, 7, QByteArray("\xab\xcd", 2), 2, 1, 6, 1),
                               tt::Fake_Controller::telegram(2, 0, 5, QByteArray("\x0c\x1a", 2), 1, 5, 6, 1, 1, 1, 40),
                               tt::Fake_Controller::telegram(2, 0, 5, QByteArray("\x00", 1), 0, 5, 1, 6)};
    // Copied, because on_message() wants a buffer that is not const. Group 7/7/7 is not in the
    // store and shows how an unknown address looks. In the time telegram 0x47 is 2 * 32 + 7, so
    // day 2 and hour 7.
    for (QByteArray p : tgms) {
        CZT_Network_Msg h{};
        h.id = 41;
        h.size = uint32_t(p.size());
        h.time_sec = 1709640247;
        dock.on_message(&h, reinterpret_cast<unsigned char *>(p.data()));
    }
    for (const auto &f : frames) {
        QByteArray p = f.payload;
        CZT_Network_Msg h{};
        h.id = f.id;
        h.size = uint32_t(p.size());
        h.time_sec = 1709640246;
        dock.on_message(&h, reinterpret_cast<unsigned char *>(p.data()));
    }
    // Runs the timer work of the tabs once more, so the pictures show them after the new messages
    // were dealt with.
    dock.tick();
    // Goes by the number of tabs, so a new tab gets its picture without a change here.
    for (int i = 0; i < dock.tab_widget()->count(); ++i) {
        dock.tab_widget()->setCurrentIndex(i);
        QVERIFY(dock.grab().save(tarno_test::shot_path(QStringLiteral("diagnostics_dock"), QStringLiteral("tab%1_%2.png").arg(i).arg(lang))));
    }
    // The monitor with its module pane and one filter address.
    dock.tab_widget()->setCurrentWidget(dock.tgm_tab());
    dock.tgm_tab()->filter_button()->click();
    // Looks up 1/1/3 in the local store, where it was added above; the filter then has one known
    // address to show.
    dock.tgm_tab()->filter_list()->add_address(store.m_addr_tree.find_addr_db(1, 1, 3));
    // Lets the layout settle after the click, since the width of the pane is read in the next
    // line.
    QCoreApplication::processEvents();
    QVERIFY(dock.tgm_tab()->module_pane()->width() > 100);
    QVERIFY(dock.grab().save(tarno_test::shot_path(QStringLiteral("diagnostics_dock"), QStringLiteral("tab1_filter_%1.png").arg(lang))));
    // The column titles must still be there, because trace_clear() shows that clearing can remove
    // them.
    QCOMPARE(dock.trace_tab()->table()->horizontalHeaderItem(0)->text().isEmpty(), false);
}

TARNO_TEST_MAIN(Tst_Dock)
#include "tst_dock.moc"

// The telegram monitor: telegrams (message 41) from the fake controller on
// 127.0.0.1 through the dock into rows, with names, values and colours from
// the project's addresses; the module and address filters, drops from the
// address dock and clicks; the start and stop requests on channel 0.
#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "address/zt_dlg_dock_address_item.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "model/zt_eis.h"
#include "model/zt_network_msg.h"
#include "support/diag_test_host.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// Cells without an item come out as "-", which keeps them apart from cells whose item holds an
// empty text. Both occur in the expected rows.
QStringList row(const QTableWidget *t, int r)
{
    QStringList out;
    for (int c = 1; c < t->columnCount(); ++c) // the time left out
        out << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("-"));
    return out;
}

QString type_name(int type) { return QString::fromUtf8(get_eis_type_name(type)); }

} // namespace

// One rig and one dock serve all tests. Telegrams go from the fake controller through the rig's
// client into the dock, and the tests then look at the table, the filter list or the requests sent
// back. init() resets rows and filters between tests, but not the data held by the address
// entries.
class Tst_Monitor : public QObject
{
    Q_OBJECT

    Diag_Test_Rig m_rig;
    // Points at the rig's host, so it has to be destroyed before m_rig. Being declared after it
    // ensures that, and cleanupTestCase() does it earlier still.
    std::unique_ptr<CZT_Dlg_Dock_Bottom_Diag> m_dock;
    // Counts messages the dock has finished handling, not rows: a telegram that a filter holds
    // back counts too.
    int m_delivered = 0;

    CZT_Dlg_Dock_Bottom_Diag_Tgm *tab() const { return m_dock->tgm_tab(); }
    QTableWidget *table() const { return tab()->table(); }
    ZT_Addr_Db *entry(int hg, int mg, int ug) { return m_rig.store.m_addr_tree.find_addr_db(hg, mg, ug); }

    // The fake sends message 41; true once the dock has it.
    bool receive(const QByteArray &payload)
    {
        // Read before sending, so the wait below ends on a message that arrives after this point.
        // The wait gives up after 250 rounds and then returns false.
        const int before = m_delivered;
        if (!m_rig.fake.send_message(41, payload))
            return false;
        for (int i = 0; i < 250 && m_delivered == before; ++i)
            tt::Fake_Controller::pump(10);
        return m_delivered > before;
    }
    // The defaults describe a write (cmd 2; 0 is a read, 1 a response) from module 6 to module 1.
    // The closing 1, 1, 7 appear in the table as source address 1.1.7.
    bool send_tgm(int hg, int mg, int ug, const QByteArray &data, int cmd = 2, int src = 6, int dst = 1)
    {
        return receive(tt::Fake_Controller::telegram(hg, mg, ug, data, cmd, 1, src, dst, 1, 1, 7));
    }
    // The dock tree's rows of these addresses selected, the last current.
    void select_in_dock(const QList<ZT_Addr> &list)
    {
        QTreeWidget &tree = m_rig.host.dock.tree;
        tree.clearSelection();
        for (const ZT_Addr &a : list)
            for (int i = 0; i < tree.topLevelItemCount(); ++i) {
                QTreeWidgetItem *it = tree.topLevelItem(i);
                // The main group row is a plain QTreeWidgetItem, so the cast gives null for it. An
                // address such as 1/0/0, with middle and last part 0, stands for that row,
                // whatever its main group number.
                auto *ug = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(it);
                const bool hit = ug ? ZT_Addr(ug->m_hg, ug->m_mg, ug->m_ug) == a : (a.mg == 0 && a.ug == 0);
                if (hit) {
                    it->setSelected(true);
                    // NoUpdate moves the current item without touching the selection; otherwise
                    // rows selected earlier in the list would be lost.
                    tree.setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
                }
            }
    }
    // A drag from the dock's tree onto the filter list; true when dropped.
    bool drop_on_filter()
    {
        QMimeData mime;
        mime.setText(QStringLiteral("9/9/9")); // not read
        m_rig.host.dock.drag_from_tree = true;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Both events start out refused, so acceptance at the end can come only from the filter
        // list's own handlers.
        enter.ignore();
        tab()->filter_list()->dragEnterEvent(&enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        if (enter.isAccepted())
            tab()->filter_list()->dropEvent(&drop);
        m_rig.host.dock.drag_from_tree = false;
        // True means that the drop was accepted, not that an entry was added: dropping just a main
        // group returns true as well.
        return enter.isAccepted() && drop.isAccepted();
    }
    // Each call of requests() hands over what came in since the previous call, so this also uses
    // up the requests it leaves out. Dropping the other channels keeps their traffic out of the
    // comparison when tabs are switched.
    QList<Diag_Request> channel_0()
    {
        QList<Diag_Request> out;
        for (const Diag_Request &r : m_rig.requests())
            if (r.second == 0)
                out << r;
        return out;
    }
    QStringList filter_addresses() const
    {
        // Column 6 holds the address with a trailing space, which is why the expected texts read
        // "1/1/3 " and not "1/1/3".
        QStringList out;
        for (int i = 0; i < tab()->filter_list()->topLevelItemCount(); ++i)
            out << tab()->filter_list()->topLevelItem(i)->text(6);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.start());
        ZT_Addr_Tree &tree = m_rig.store.m_addr_tree;
        // The last argument is the EIS type that decides how a value is shown. The entries have to
        // exist before the dock rows below, which are built from pointers to them.
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Licht", 1));
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 3, "Uhrzeit", 3));
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 4, "Datum", 4));
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 15, "Anzeige", 15));
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 9, "Temperatur", 5));
        // Gives the text entry a known content, so that the tests can tell the held text from the
        // one in a telegram.
        entry(1, 1, 15)->set_text_value("alt");
        QTreeWidget &dock_tree = m_rig.host.dock.tree;
        new QTreeWidgetItem(&dock_tree, k_addr_item_hg); // a main group row
        // The order 1, 3, 4, 15, 9 is the tree's order. drops() selects in another order to tell
        // the two apart.
        for (int ug : {1, 3, 4, 15, 9})
            new CZT_Dlg_Dock_Address_Item_UG(&dock_tree, k_addr_item_ug, entry(1, 1, ug));
        m_dock.reset(new CZT_Dlg_Dock_Bottom_Diag(nullptr, &m_rig.host));
        // qOverload picks one of several signals of that name. With the dock as context object the
        // connection ends when the dock is destroyed, so the lambda cannot reach a dead dock.
        QObject::connect(&m_rig.client,
                         qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                         m_dock.get(), [this](CZT_Network_Msg *m, unsigned char *d) {
                             m_dock->on_message(m, d);
                             // Raised after on_message() has returned, so a row added by the
                             // telegram is already in the table when receive() sees the new count.
                             ++m_delivered;
                         });
    }
    void cleanupTestCase() { m_dock.reset(); }
    // QtTest calls this before each test function and before each data row, which is why rows()
    // can expect exactly one table row. It also undoes the module filter and the m_no_dock switch
    // left by earlier tests.
    void init()
    {
        tab()->clear_rows();
        tab()->clear_filters();
        tab()->all_on_button()->click();
        m_rig.host.m_no_dock = false;
        m_rig.host.dock.selected.clear();
    }

    // QtTest runs the slots in this order, and it matters: menus() removes the table's titles,
    // which fit_and_scroll() checks earlier, and play() needs a tab on which on_connect() has not
    // yet been called.
    void rows_data();
    void rows();
    void entries_written();
    void time_column();
    void module_filter();
    void address_filter();
    void drops();
    void clicks();
    void fit_and_scroll();
    void edit_commands();
    void menus();
    void play();
};

void Tst_Monitor::rows_data()
{
    QTest::addColumn<int>("ug");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("dst");
    QTest::addColumn<QStringList>("cells"); // columns 1..10, "-" for no item
    QTest::addColumn<bool>("red");
    const QString knx = QString::fromLatin1(trace_module_name(6));
    const QString logic = QString::fromLatin1(trace_module_name(1));
    // A read carries no value to show, so the value cell has no item at all, while the hex and
    // length cells are still filled.
    QTest::newRow("read") << 1 << QByteArray("\x01", 1) << 0 << 6 << 1
                          << QStringList{knx, logic, "1.1.7", "1/1/1", "READ", type_name(1), "Licht", "-", "01", "1"}
                          << false;
    QTest::newRow("write") << 1 << QByteArray("\x01", 1) << 2 << 6 << 1
                           << QStringList{knx, logic, "1.1.7", "1/1/1", "WRITE", type_name(1), "Licht", "1", "01", "1"}
                           << false;
    // 0C1A is the two-byte float: sign 0, exponent 1, mantissa 41A hex = 1050, so 0.01 * 1050 * 2
    // = 21.
    QTest::newRow("response float") << 9 << QByteArray("\x0c\x1a", 2) << 1 << 6 << 1
                                    << QStringList{knx,         logic,        "1.1.7", "1/1/9", "RESPONSE",
                                                   type_name(5), "Temperatur", "21",   "0C1A",  "2"}
                                    << false;
    // The lower five bits of 47 are the hour, 7, and the upper three the weekday, which is not
    // shown. 05 is the minute, giving 7:05.
    QTest::newRow("eis 3") << 3 << QByteArray("\x47\x05\x00", 3) << 2 << 6 << 1
                           << QStringList{knx, logic, "1.1.7", "1/1/3", "WRITE", type_name(3), "Uhrzeit", "7:05",
                                          "470500", "3"}
                           << false;
    // Day 05, month 03 and year 18 hex = 24, shown as 2024.
    QTest::newRow("eis 4") << 4 << QByteArray("\x05\x03\x18", 3) << 2 << 6 << 1
                           << QStringList{knx, logic, "1.1.7", "1/1/4", "WRITE", type_name(4), "Datum", "05.03.2024",
                                          "050318", "3"}
                           << false;
    // The explicit size 7 keeps the bytes after the zero, and the hex column shows all of them.
    // The value column shows the entry's own text "alt", not the "neu" of the telegram.
    QTest::newRow("eis 15 held text") << 15 << QByteArray("neu\0xyz", 7) << 2 << 6 << 1
                                      << QStringList{knx,          logic,     "1.1.7", "1/1/15",         "WRITE",
                                                     type_name(15), "Anzeige", "alt",   "6E65750078797A", "7"}
                                      << false;
    // A command number without a name is shown as the number itself, and the value is still
    // decoded.
    QTest::newRow("command 7") << 1 << QByteArray("\x01", 1) << 7 << 6 << 1
                               << QStringList{knx, logic, "1.1.7", "1/1/1", "7", type_name(1), "Licht", "1", "01", "1"}
                               << false;
    // 1/1/99 has no entry, so type and name are empty texts, the value falls back to the raw hex
    // and the row is red.
    QTest::newRow("unknown address") << 99 << QByteArray("\xab\xcd", 2) << 2 << 6 << 1
                                     << QStringList{knx, logic, "1.1.7", "1/1/99", "WRITE", "", "", "ABCD", "ABCD", "2"}
                                     << true;
    // Module numbers 0 and 31 have no name. The telegram still gets a normal row.
    QTest::newRow("module 0 to 31") << 1 << QByteArray("\x00", 1) << 2 << 0 << 31
                                    << QStringList{"UNKNOWN", "UNKNOWN", "1.1.7", "1/1/1", "WRITE",
                                                   type_name(1), "Licht", "0", "00", "1"}
                                    << false;
}

void Tst_Monitor::rows()
{
    QFETCH(int, ug);
    QFETCH(QByteArray, data);
    QFETCH(int, cmd);
    QFETCH(int, src);
    QFETCH(int, dst);
    QFETCH(QStringList, cells);
    QFETCH(bool, red);
    QVERIFY(send_tgm(1, 1, ug, data, cmd, src, dst));
    QCOMPARE(table()->rowCount(), 1);
    QCOMPARE(row(table(), 0), cells);
    // The time depends on when the test runs, so here it need only be present; time_column()
    // checks its format.
    QVERIFY(!table()->item(0, 0)->text().isEmpty());
    // Cells without an item, such as the value of a read, have no background to compare and are
    // skipped.
    for (int c = 0; c < table()->columnCount(); ++c)
        if (table()->item(0, c))
            QCOMPARE(table()->item(0, c)->background().color() == QColor(Qt::red), red);
}

void Tst_Monitor::entries_written()
{
    // A write takes the data into the entry; a read and a text do not.
    entry(1, 1, 3)->get_data()[0] = 0;
    // This telegram is a write by default. The first byte goes from 0 to 48 hex, and the read with
    // 49 after it must leave 48 in place.
    QVERIFY(send_tgm(1, 1, 3, QByteArray("\x48\x06\x00", 3)));
    QCOMPARE(int(entry(1, 1, 3)->get_data()[0]), 0x48);
    QVERIFY(send_tgm(1, 1, 3, QByteArray("\x49\x06\x00", 3), 0));
    QCOMPARE(int(entry(1, 1, 3)->get_data()[0]), 0x48);
    QVERIFY(send_tgm(1, 1, 15, QByteArray("neu\0", 4)));
    // This constructor reads up to the first zero byte, so it relies on the held text being
    // terminated.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(entry(1, 1, 15)->get_data())), QByteArray("alt"));
    QCOMPARE(table()->item(2, 8)->text(), QStringLiteral("alt"));
    // A held text that fills the data area without a zero byte ends there.
    ZT_Addr_Db *text = entry(1, 1, 15);
    // Fills the whole area and leaves no terminator, so the display has to stop at
    // k_addr_data_size by itself.
    std::fill(text->get_data(), text->get_data() + k_addr_data_size, 'x');
    QVERIFY(send_tgm(1, 1, 15, QByteArray("abcdef", 6)));
    QCOMPARE(table()->item(3, 8)->text(), QString(k_addr_data_size, QLatin1Char('x')));
    // init() does not restore entry data, so the terminated text is put back here for the tests
    // that follow.
    text->set_text_value("alt");
}

void Tst_Monitor::time_column()
{
    // The header's seconds are read as a signed 32-bit count.
    const QDateTime at(QDate(2024, 3, 5), QTime(13, 4, 5));
    CZT_Network_Msg h{};
    h.id = 41;
    // Adding 2 to the power of 32 leaves the lower 32 bits unchanged, so the time shown must still
    // be 13:04:05. The 45000 microseconds become 045 milliseconds.
    h.time_sec = at.toSecsSinceEpoch() + (qint64(1) << 32);
    h.time_usec = 45000;
    ZT_Addr_Tgm tgm;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    // Called directly and not through the fake controller, because the test has to choose the time
    // in the header itself.
    tab()->on_tgm(&h, &tgm);
    // As a signed 32-bit number this wraps to a negative count, which is shown as dashes.
    h.time_sec = qint64(1) << 31;
    tab()->on_tgm(&h, &tgm);
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("13:04:05:045"));
    QCOMPARE(table()->item(1, 0)->text(), QStringLiteral("--:--:--:---"));
}

void Tst_Monitor::module_filter()
{
    // The boxes stand for modules 1 to 29, so the box of a module is at its number minus 1.
    QCOMPARE(tab()->module_boxes().size(), 29);
    QCOMPARE(tab()->module_boxes().last()->text(), QString::fromLatin1(trace_module_name(29)));
    tab()->all_off_button()->click();
    // With all boxes off, modules 1, 6 and 29 are held back. 0, 30 and 31 have no box and cannot
    // be switched off, which leaves three rows.
    for (int src : {0, 1, 6, 29, 30, 31})
        QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1), 2, src));
    QCOMPARE(table()->rowCount(), 3);
    QStringList sources;
    for (int r = 0; r < 3; ++r)
        sources << table()->item(r, 1)->text();
    QCOMPARE(sources, (QStringList{"UNKNOWN", QString::fromLatin1(trace_module_name(30)), "UNKNOWN"}));
    tab()->module_boxes()[5]->setChecked(true); // KNX
    QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1), 2, 6));
    QCOMPARE(table()->rowCount(), 4);
    // The filter button shows the pane while checked.
    QVERIFY(tab()->module_pane()->isHidden());
    tab()->filter_button()->click();
    QVERIFY(!tab()->module_pane()->isHidden());
    tab()->filter_button()->click();
    QVERIFY(tab()->module_pane()->isHidden());
}

void Tst_Monitor::address_filter()
{
    // Empty filter: an unknown address shows; with one address only that one.
    QVERIFY(send_tgm(9, 9, 9, QByteArray("\x01", 1)));
    QCOMPARE(table()->rowCount(), 1);
    tab()->filter_list()->add_address(entry(1, 1, 1));
    // Of these four only 1/1/1 passes the filter. With the 9/9/9 row from before, which stays in
    // the table, that makes two rows.
    for (const ZT_Addr &a : {ZT_Addr(9, 9, 9), ZT_Addr(1, 1, 3), ZT_Addr(1, 1, 1), ZT_Addr(0, 0, 0)})
        QVERIFY(send_tgm(a.hg, a.mg, a.ug, QByteArray("\x01", 1)));
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->item(1, 4)->text(), QStringLiteral("1/1/1"));
}

void Tst_Monitor::drops()
{
    CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree *filter = tab()->filter_list();
    QCOMPARE(filter->toolTip(), QStringLiteral("Filter: Variablen aus dem Variablenfenster in dieses Fenster ziehen"));
    QVERIFY(!filter->isColumnHidden(1));
    QVERIFY(!filter->isColumnHidden(6));
    QVERIFY(filter->isColumnHidden(0) && filter->isColumnHidden(7));
    // The entries are expected in the order of selection, 1/1/3 before 1/1/1, although the tree
    // has them the other way round. The main group selected between them adds nothing.
    select_in_dock({ZT_Addr(1, 1, 3), ZT_Addr(1, 0, 0), ZT_Addr(1, 1, 1)});
    QVERIFY(drop_on_filter());
    QCOMPARE(filter_addresses(), (QStringList{"1/1/3 ", "1/1/1 "}));
    QCOMPARE(filter->topLevelItem(0)->text(1), QStringLiteral("Uhrzeit"));
    // Again with one more: no address twice, the last dropped current.
    select_in_dock({ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 4)});
    QVERIFY(drop_on_filter());
    QCOMPARE(filter_addresses(), (QStringList{"1/1/3 ", "1/1/1 ", "1/1/4 "}));
    QCOMPARE(filter->currentItem()->text(6), QStringLiteral("1/1/4 "));
    // Only a main group: nothing added, the current entry selected again.
    select_in_dock({ZT_Addr(1, 0, 0)});
    QVERIFY(drop_on_filter());
    QCOMPARE(filter->topLevelItemCount(), 3);
    QCOMPARE(filter->selectedItems(), (QList<QTreeWidgetItem *>{filter->topLevelItem(2)}));
    // From elsewhere, or without an engineering window: refused.
    QMimeData mime;
    // drop_on_filter() has set drag_from_tree back to false, so this drag counts as coming from
    // elsewhere.
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    filter->dragEnterEvent(&other);
    QVERIFY(!other.isAccepted());
    m_rig.host.m_no_dock = true;
    select_in_dock({ZT_Addr(1, 1, 9)});
    QVERIFY(!drop_on_filter());
    QCOMPARE(filter->topLevelItemCount(), 3);
    // Delete with the filter focused empties it; the selection menu entry
    // removes the selected rows only.
    filter->clearSelection();
    filter->topLevelItem(0)->setSelected(true);
    tab()->remove_selected_filters();
    QCOMPARE(filter_addresses(), (QStringList{"1/1/1 ", "1/1/4 "}));
}

void Tst_Monitor::clicks()
{
    QVERIFY(send_tgm(1, 1, 4, QByteArray("\x05\x03\x18", 3)));
    // Emits the signal itself, so no mouse position is needed. The click is in the value column,
    // yet the address of the row is what gets selected in the dock.
    emit table()->cellClicked(0, 8);
    QCOMPARE(m_rig.host.dock.selected, (QList<ZT_Addr>{ZT_Addr(1, 1, 4)}));
    tab()->filter_list()->add_address(entry(1, 1, 15));
    emit tab()->filter_list()->itemClicked(tab()->filter_list()->topLevelItem(0), 1);
    QCOMPARE(m_rig.host.dock.selected.last(), ZT_Addr(1, 1, 15));
    // No address cell: nothing.
    table()->insertRow(1);
    emit table()->cellClicked(1, 0);
    QCOMPARE(m_rig.host.dock.selected.size(), 2);
}

void Tst_Monitor::fit_and_scroll()
{
    QList<int> fitted;
    for (int i = 0; i < 22; ++i) {
        // An odd width set before each telegram shows whether the columns were fitted: if it is
        // still 300 afterwards, they were not. Of 22 telegrams the first and the twenty-first
        // trigger a fit.
        table()->setColumnWidth(7, 300);
        QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1)));
        if (table()->columnWidth(7) != 300)
            fitted << i + 1;
    }
    QCOMPARE(fitted, (QList<int>{1, 21}));
    // The scrolling is done by the tick, not by the arriving telegram. Row 21 is the last of 22.
    m_dock->tick();
    QCOMPARE(table()->currentRow(), 21);
    tab()->autoscroll_button()->setChecked(false);
    // Adds row 22, but with autoscroll off the tick leaves row 21 current.
    QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1)));
    m_dock->tick();
    QCOMPARE(table()->currentRow(), 21);
    tab()->autoscroll_button()->setChecked(true);
    // The clear button removes the rows; the titles stay.
    QTest::mouseClick(tab()->findChild<QToolButton *>(QStringLiteral("m_toolButton_clear")), Qt::LeftButton);
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(table()->horizontalHeaderItem(4)->text(), QStringLiteral("Zieladresse"));
}

void Tst_Monitor::edit_commands()
{
    QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1)));
    tab()->filter_list()->add_address(entry(1, 1, 1));
    m_dock->show();
    m_dock->tab_widget()->setCurrentWidget(tab());
    QApplication::setActiveWindow(m_dock.get());
    // Cut with the table focused copies all rows and deletes nothing.
    table()->setFocus();
    // The cut command acts on whichever of table and filter list has the focus, so the focus must
    // have arrived before edit_cut() is called.
    QTRY_VERIFY(tab()->focusWidget() == table());
    QApplication::clipboard()->clear();
    m_dock->edit_cut();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\t1/1/1\tWRITE\t")));
    QCOMPARE(table()->rowCount(), 1);
    QCOMPARE(tab()->filter_list()->topLevelItemCount(), 1);
    // With the filter list focused: nothing copied, the list emptied.
    tab()->filter_list()->setFocus();
    QTRY_VERIFY(tab()->focusWidget() == tab()->filter_list());
    // A marker text: if it is still there after the cut, the filter list copied nothing.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    m_dock->edit_cut();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(tab()->filter_list()->topLevelItemCount(), 0);
    QCOMPARE(table()->rowCount(), 1);
    m_dock->tab_widget()->setCurrentIndex(0);
    m_dock->hide();
    // Discards the requests caused by showing and switching tabs, since play() compares the
    // complete list.
    m_rig.requests();
}

void Tst_Monitor::menus()
{
    CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree *filter = tab()->filter_list();
    for (int ug : {1, 3, 4})
        filter->add_address(entry(1, 1, ug));
    filter->clearSelection();
    filter->topLevelItem(1)->setSelected(true);
    // The choice is set up before the signal is emitted, because the menu opens during the emit.
    diag_choose_menu_entry(0); // "Auswahl löschen"
    emit filter->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(filter_addresses(), (QStringList{"1/1/1 ", "1/1/4 "}));
    // The separator counts as entry 1, so the second command has number 2.
    diag_choose_menu_entry(2); // after the separator: "Alles löschen"
    emit filter->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(filter->topLevelItemCount(), 0);
    // "Löschen" as a right click opens the menu: every item goes, the titles too; the rows
    // stay empty, and a click into one selects nothing.
    QVERIFY(send_tgm(1, 1, 1, QByteArray("\x01", 1)));
    m_rig.host.dock.selected.clear();
    diag_choose_menu_entry(2);
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), table()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(table()->viewport(), &right);
    QCOMPARE(table()->rowCount(), 1);
    // Unlike the clear button, which removes rows and keeps the titles, this entry leaves an empty
    // row behind. The click below therefore meets a missing address item.
    QVERIFY(!table()->item(0, 4));
    QVERIFY(!table()->horizontalHeaderItem(4));
    emit table()->cellClicked(0, 4);
    QVERIFY(m_rig.host.dock.selected.isEmpty());
}

void Tst_Monitor::play()
{
    QToolButton *play = tab()->play_button();
    QVERIFY(!play->isEnabled());
    QVERIFY(!play->isChecked());
    // The test reports the connection itself. The tab answers with 43, the stop request, before
    // play has been pressed.
    tab()->on_connect(true);
    QCOMPARE(m_rig.requests(), (QList<Diag_Request>{{43, 0}}));
    QVERIFY(play->isEnabled());
    // Play sends 42 with the four bytes 00 00 00 00, again 43.
    m_rig.fake.clear_received();
    play->click();
    QVERIFY(m_rig.fake.wait_for_message(42));
    // Built by count, because a text literal would end at its first zero byte.
    QCOMPARE(m_rig.fake.received(42).first().payload, QByteArray(4, '\0'));
    QCOMPARE(m_rig.requests(), (QList<Diag_Request>{{42, 0}}));
    play->click();
    QCOMPARE(m_rig.requests(), (QList<Diag_Request>{{43, 0}}));
    // Another tab hides it while recording: stopped; shown again, nothing.
    m_dock->show();
    m_dock->tab_widget()->setCurrentWidget(tab());
    // The tab has to be really on screen, so that the tab change below hides it and triggers the
    // stop.
    QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
    m_rig.requests();
    play->click();
    QCOMPARE(channel_0(), (QList<Diag_Request>{{42, 0}}));
    // Hiding the tab unchecks the button and sends one stop request. Coming back must not restart
    // the recording, so the last comparison expects an empty list.
    m_dock->tab_widget()->setCurrentIndex(0);
    QVERIFY(!play->isChecked());
    QCOMPARE(channel_0(), (QList<Diag_Request>{{43, 0}}));
    m_dock->tab_widget()->setCurrentWidget(tab());
    QCOMPARE(channel_0(), QList<Diag_Request>{});
    m_dock->hide();
    m_rig.requests();
    // A lost connection disables and unchecks; a new one enables and sends 43.
    play->setChecked(true);
    m_rig.disconnect_client();
    tab()->on_connect(false);
    QVERIFY(!play->isEnabled());
    QVERIFY(!play->isChecked());
    QVERIFY(m_rig.connect_client());
    tab()->on_connect(true);
    QVERIFY(play->isEnabled());
    // The new connection starts stopped: a single 43 and no 42, even though play was checked
    // before the loss.
    QCOMPARE(m_rig.requests(), (QList<Diag_Request>{{43, 0}}));
}

TARNO_TEST_MAIN(Tst_Monitor)
#include "tst_monitor.moc"

// The M-Bus page, its device search and its data-point dialog on the fake
// controller over 127.0.0.1: meter rows, copy and paste, the marks of
// answering meters, generated addresses, the messages around the dialogs
// and the raw recording of the diagnosis dock's M-Bus tab; screenshots in
// three languages.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/fieldbus/zt_hw_settings_mbus.h"
#include "hardware/fieldbus/zt_hw_settings_mbus_data.h"
#include "hardware/fieldbus/zt_hw_settings_mbus_search.h"
#include "support/diag_test_host.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_mbus.h"
#include "ui_zt_hw_settings_mbus_data.h"
#include "ui_zt_hw_settings_mbus_search.h"

using Page = CZT_HW_Settings_MBus;
using Data = CZT_HW_Settings_MBus_Data;

namespace {

// The test host with the engineering window's way to the dock's raw tab.
class MBus_Test_Host : public HW_Test_Host {
public:
    // The page's request to switch the recording reaches the tab only when the channels agree.
    // Without a tab, or with another channel, nothing happens.
    void record_raw(unsigned int channel, bool on) override
    {
        if (raw && raw->kind().channel == channel)
            raw->set_recording(on);
    }
    // Not owned. initTestCase() points it at the tab held by m_raw; until then it is null and
    // record_raw() does nothing.
    CZT_Dlg_Dock_Bottom_Diag_Raw *raw = nullptr;
};

QByteArray frame_text(const char *name)
{
    // The text is trimmed because tests count characters from its end to reach the checksum; a
    // line break at the end would shift them. A file that cannot be opened gives an empty text,
    // which shows up as a failed comparison in the test.
    QFile f(tt::source_path(QStringLiteral("tests/data/mbus/test-frames/") + QLatin1String(name) + ".hex"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

QByteArray error_text(const char *name)
{
    // Same reading as frame_text(), from the folder of error answers.
    QFile f(tt::source_path(QStringLiteral("tests/data/mbus/error-frames/") + QLatin1String(name) + ".hex"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// A variable data answer of one record from a meter at this address.
QByteArray answer_from(int address)
{
    // The bytes from the control field to the last data byte, with the address in second place.
    // The hex text ends with a stop byte that chop(1) takes off again, since it belongs neither to
    // the length nor to the checksum.
    QByteArray body = QByteArray::fromHex("08") + char(address) + QByteArray::fromHex("7278563412024201070000000004130100000016");
    body.chop(1);
    // Long frame of the M-Bus: start byte, the length twice, start byte, then the body. Here the
    // body has 21 bytes, so both length bytes are 15 hex.
    QByteArray f = QByteArray::fromHex("68") + char(body.size()) + char(body.size()) + QByteArray::fromHex("68") + body;
    uchar sum = 0;
    // The checksum is the sum of the body bytes modulo 256, without start bytes and lengths. For
    // address 0A the sum is 508, which leaves FC.
    for (char c : body)
        sum = uchar(sum + uchar(c));
    f += char(sum);
    f += char(0x16);
    // One blank between the bytes and capital letters, the form in which the tests pass frames to
    // the page. Byte n therefore starts at character 3 * n, and the checksum at size - 5.
    return f.toHex(' ').toUpper();
}

ZT_MBus_Meter meter(const char *name, const char *id, int ug, const char *data = "", int multi = 0)
{
    // The type and the interval keep the defaults of ZT_MBus_Meter. The port text is the one that
    // a newly added row gets as well, see new_meters.
    ZT_MBus_Meter m;
    m.m_str_name = name;
    m.m_id = id;
    m.m_ug = ug;
    m.m_multi_frame = multi;
    m.m_str_com_param = "0;com3;4;1;1;0;";
    m.m_str_index_data = data;
    return m;
}

QByteArray channel_payload()
{
    // The length is given because the text holds zero bytes: without it the array would end after
    // the first byte. The same payload is expected for 42 and for 43.
    return QByteArray("\x06\x00\x00\x00", 4);
}

} // namespace

class Tst_MBus : public QObject {
    Q_OBJECT
private:
    // One rig serves the whole class here, unlike the page, which is new for each test. A test
    // that cuts the connection must therefore restore it.
    std::unique_ptr<HW_Test_Rig> m_rig;
    MBus_Test_Host m_host;
    Diag_Test_Host m_diag_host; // the raw tab's
    std::unique_ptr<CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw> m_raw;
    std::unique_ptr<Page> m_page;

    ZT_Settings_MBus &record() const { return m_rig->store.m_settings_mbus; }
    QTreeWidget *tree() const { return m_page->tree(); }
    QTreeWidgetItem *row(int i) const { return tree()->topLevelItem(i); }
    template <class W>
    W *cell(int r, int column) const
    {
        // Null when the cell has no widget or one of another class. The callers use the result
        // unchecked, so W has to fit the column, as QLineEdit does for the ID and QSpinBox for the
        // middle group.
        return qobject_cast<W *>(tree()->itemWidget(row(r), column));
    }
    QString id(int r) const { return cell<QLineEdit>(r, Page::k_col_id)->text(); }
    // A row without a background has a default brush, whose colour is not green, so it counts as
    // unmarked.
    bool marked(int r) const { return row(r)->background(Page::k_col_status).color() == Qt::green; }

    void load(const QVector<ZT_MBus_Meter> &meters)
    {
        ZT_Settings_MBus r;
        r.m_use_it = 1;
        r.m_list_meter = meters;
        // The meters go through the text form before the page reads them, so a test starts from
        // what the record's own parser makes of them.
        record().set_text(r.serialize());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // The messages caused by showing are awaited and then thrown away, so sent() later lists
        // only what the test itself sets off. A failed check in here leaves this helper, not the
        // test that called it.
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
    }
    void focus_tree()
    {
        m_page->activateWindow();
        // hasFocus() needs an active window, hence the wait before the focus is set. Copy, cut and
        // paste are called in these tests with the focus on the tree.
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        tree()->setFocus();
        QVERIFY(tree()->hasFocus());
    }
    QList<quint32> sent()
    {
        // A timeout gives a warning and no failure, because the function returns a value and
        // cannot use QVERIFY. The comparison in the caller then shows which message is lacking.
        if (!m_rig->settle())
            qWarning("messages did not arrive");
        return m_rig->sent_ids();
    }
    QByteArray payload_of(quint32 id) const
    {
        for (const tt::Fake_Message &m : m_rig->fake.received())
            if (m.id() == id)
                return m.payload;
        return QByteArray("<none>");
    }

private slots:
    void initTestCase()
    {
        m_rig.reset(new HW_Test_Rig);
        // The page works on the host of this class and not on the rig's own, so that host needs
        // the same store and client; otherwise page and record() would look at different data.
        m_host.m_store = &m_rig->store;
        m_host.m_client = &m_rig->client;
        QVERIFY(m_rig->start());
        m_diag_host.m_client = &m_rig->client;
        m_raw.reset(new CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw(nullptr, &m_diag_host));
        // From here on a page's request to record reaches the tab. The tab gets its client through
        // m_diag_host, so that has to be set before the tab is built.
        m_host.raw = m_raw.get();
    }
    void cleanupTestCase()
    {
        // The tab goes first, because its host points at the client that belongs to the rig.
        m_raw.reset();
        m_rig.reset();
    }
    void init()
    {
        ZT_Settings_MBus empty;
        // Store, address tree and list of calls outlive a test, so they are emptied here before
        // the new page is built on them.
        record().set_text(empty.serialize());
        m_host.dock.modified_calls.clear();
        m_rig->store.m_addr_tree.clear_addr_tree();
        m_page.reset(new Page(nullptr, &m_host));
        m_page->resize(687, 441);
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        // The target refers to the page, so it is cleared before the page goes; a late message
        // then meets no freed object. The wait that follows collects what is still on its way, so
        // the next test starts with an empty list.
        m_rig->target = nullptr;
        m_page.reset();
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
    }

    void new_meters()
    {
        load({});
        m_page->form()->m_toolButton_add_slave->click();
        m_page->form()->m_toolButton_add_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        for (int r = 0; r < 2; ++r) {
            // Name, ID and middle group of a new row come from its index: the second row gets
            // "Slave: 1", "1" and 1. The interval starts at 600 for both.
            QCOMPARE(cell<QLineEdit>(r, Page::k_col_name)->text(), QStringLiteral("Slave: %1").arg(r));
            QCOMPARE(id(r), QString::number(r));
            QCOMPARE(cell<QSpinBox>(r, Page::k_col_mg)->value(), r);
            QCOMPARE(cell<QSpinBox>(r, Page::k_col_interval)->value(), 600);
            QCOMPARE(cell<QComboBox>(r, Page::k_col_typ)->currentText(), QStringLiteral("Primäradressierung"));
            QCOMPARE(cell<QComboBox>(r, Page::k_col_frames)->currentText(), QStringLiteral("Single Frame"));
            QCOMPARE(row(r)->text(Page::k_col_port), QStringLiteral("0;com3;4;1;1;0;"));
        }
        // Hiding stores and sends the record, then stops the raw recording.
        QVERIFY(m_rig->leave(m_page.get()));
        // 218 and 219 belong to the changed record and come before 43, which carries the channel
        // whose recording ends.
        QCOMPARE(sent(), QList<quint32>({218, 219, 43}));
        QCOMPARE(payload_of(43), channel_payload());
        QCOMPARE(record().m_list_meter.size(), 2);
        QCOMPARE(record().m_list_meter[1].m_str_name, QByteArray("Slave: 1"));
    }

    void hide_sends_only_changes()
    {
        load({meter("A", "1", 1)});
        cell<QLineEdit>(0, Page::k_col_name)->setText(QStringLiteral("Wärme"));
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(sent(), QList<quint32>({218, 219, 43}));
        QVERIFY(payload_of(218).contains("Wärme"));
        m_rig->fake.clear_received();
        m_page->show();
        QVERIFY(m_rig->leave(m_page.get()));
        // Shown and left without an edit: the stop of the recording is still sent, the record is
        // not.
        QCOMPARE(sent(), QList<quint32>({43}));
    }

    // Stored numbers beyond the cells' ranges and items go back as stored,
    // shown and left or with the name edited; a chosen item is sent.
    void stored_numbers_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("edit");
        // Two stored numbers, the largest int and -1, each once untouched and once with another
        // field edited. The suffix keeps the four row names distinct.
        for (bool edit : {false, true}) {
            const char *how = edit ? ", name edited" : "";
            QTest::newRow(qPrintable(QStringLiteral("2147483647%1").arg(how))) << 2147483647 << edit;
            QTest::newRow(qPrintable(QStringLiteral("-1%1").arg(how))) << -1 << edit;
        }
    }
    void stored_numbers()
    {
        QFETCH(int, stored);
        QFETCH(bool, edit);
        // The same number goes into four fields that the row shows in spin boxes and combo boxes.
        // The cells cannot show it, so the page has to keep the stored number beside what is
        // displayed.
        ZT_MBus_Meter m = meter("A", "1", stored);
        m.m_typ = stored;
        m.m_multi_frame = stored;
        m.m_interval = stored;
        load({m, meter("B", "2", 2)});
        const QByteArray before = record().serialize();
        m_rig->host.modified_calls.clear();
        if (edit) {
            QLineEdit *name = cell<QLineEdit>(0, Page::k_col_name);
            // Only the name is typed over. The record is then stored for a real reason, and the
            // other four fields must still come out unchanged.
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Heizung"));
        }
        QVERIFY(m_rig->leave(m_page.get()));
        const ZT_MBus_Meter &got = record().m_list_meter.value(0);
        QCOMPARE(got.m_typ, stored);
        QCOMPARE(got.m_multi_frame, stored);
        QCOMPARE(got.m_interval, stored);
        QCOMPARE(got.m_ug, stored);
        QCOMPARE(QString::fromUtf8(got.m_str_name), edit ? QStringLiteral("Heizung") : QStringLiteral("A"));
        if (!edit) {
            QCOMPARE(record().serialize(), before);
            QVERIFY(!m_rig->host.modified_calls.contains(true));
        }
        QCOMPARE(sent(), edit ? QList<quint32>({218, 219, 43}) : QList<quint32>({43}));
        // an item chosen in the cell is what goes back
        m_page->show();
        // Choosing an item replaces the kept number for this one field: the type becomes 1, while
        // the frame field of the same row keeps the stored number.
        cell<QComboBox>(0, Page::k_col_typ)->setCurrentIndex(1);
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_list_meter.value(0).m_typ, 1);
        QCOMPARE(record().m_list_meter.value(0).m_multi_frame, stored);
    }

    // Texts longer than a line edit keeps by default go back whole.
    void long_texts_data()
    {
        QTest::addColumn<bool>("in_name");
        QTest::newRow("name") << true;
        QTest::newRow("id") << false;
    }
    void long_texts()
    {
        QFETCH(bool, in_name);
        // 7 characters times 9363 are 65541, cut to 65536, which is twice what QLineEdit keeps by
        // default (32767). The umlaut takes two bytes in UTF-8, so a limit counted in bytes would
        // show as well.
        const QByteArray text = QString(QStringLiteral("Zähler ")).repeated(9363).left(65536).toUtf8();
        QCOMPARE(QString::fromUtf8(text).size(), 65536);
        ZT_MBus_Meter m = meter("A", "1", 1);
        (in_name ? m.m_str_name : m.m_id) = text;
        load({m});
        QCOMPARE(cell<QLineEdit>(0, in_name ? Page::k_col_name : Page::k_col_id)->text().size(), 65536);
        QVERIFY(m_rig->leave(m_page.get()));
        // Only the stop of the recording goes out: had a cell shortened the text, the record would
        // count as changed and 218 would follow.
        QCOMPARE(sent(), QList<quint32>({43}));
        QCOMPARE(in_name ? record().m_list_meter.value(0).m_str_name : record().m_list_meter.value(0).m_id, text);
    }

    void remove_rows()
    {
        load({meter("A", "1", 1), meter("B", "2", 2)});
        ot::Box_Watcher boxes;
        // Nothing selected: no question, but marked.
        tree()->clearSelection();
        m_page->form()->m_toolButton_remove_slave->click();
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(m_page->is_modified());
        row(1)->setSelected(true);
        // The answer for the next question. "No" keeps both rows, "Yes" removes the selected one,
        // and together they make the two texts counted below.
        boxes.answers = {QMessageBox::No};
        m_page->form()->m_toolButton_remove_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        boxes.answers = {QMessageBox::Yes};
        m_page->form()->m_toolButton_remove_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(id(0), QStringLiteral("1"));
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[0],
                 QStringLiteral("Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden."));
        // The header box switches the whole M-Bus and stores at once.
        m_page->form()->m_checkbox_useit->click();
        QVERIFY(!m_page->form()->m_frame_bg->isEnabled());
        // No 43 in this list, since the page is not hidden: the click alone stores and sends. The
        // meter stays in the record although the M-Bus is switched off.
        QCOMPARE(sent(), QList<quint32>({218, 219}));
        QCOMPARE(record().m_use_it, 0);
        QCOMPARE(record().m_list_meter.size(), 1);
    }

    void paste_rows()
    {
        load({meter("A", "1", 1), meter("B", "2", 2), meter("C", "3", 3)});
        focus_tree();
        tree()->clearSelection();
        row(0)->setSelected(true);
        row(2)->setSelected(true);
        m_page->edit_copy();
        // A copied row edited after the copy pastes what it holds now.
        QTest::keyClicks(cell<QLineEdit>(0, Page::k_col_name), "x");
        focus_tree();
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 5);
        // The middle group is not copied but follows from the place in the table: with three rows
        // present, the pasted ones get 4 and 5.
        QCOMPARE(cell<QSpinBox>(3, Page::k_col_mg)->value(), 4);
        QCOMPARE(cell<QSpinBox>(4, Page::k_col_mg)->value(), 5);
        // Compared as sets, because the order in which the two selected rows are pasted is not
        // part of what is tested.
        QCOMPARE(QSet<QString>({id(3), id(4)}), QSet<QString>({"1", "3"}));
        QCOMPARE(QSet<QString>({cell<QLineEdit>(3, Page::k_col_name)->text(), cell<QLineEdit>(4, Page::k_col_name)->text()}),
                 QSet<QString>({"Ax", "C"}));
        // Rows cut since the copy paste as they were copied.
        tree()->clearSelection();
        row(1)->setSelected(true);
        // Cutting takes row B into the copy and leaves four rows. The row no longer exists when it
        // is pasted, so ID and name come from the copy, while the middle group is again the row
        // count plus one: 4 + 1 = 5.
        m_page->edit_cut();
        QCOMPARE(tree()->topLevelItemCount(), 4);
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 5);
        QCOMPARE(id(4), QStringLiteral("2"));
        QCOMPARE(cell<QLineEdit>(4, Page::k_col_name)->text(), QStringLiteral("B"));
        QCOMPARE(cell<QSpinBox>(4, Page::k_col_mg)->value(), 5);
    }

    void meter_limit()
    {
        QVector<ZT_MBus_Meter> full;
        // Filled exactly to the limit, so both ways of adding a row, the button and pasting, have
        // to be refused. Each brings its own box, hence two texts at the end.
        for (int i = 0; i < ZT_Settings_MBus::k_max_meters; ++i)
            full.append(meter("M", QByteArray::number(i).constData(), i));
        load(full);
        ot::Box_Watcher boxes;
        m_page->form()->m_toolButton_add_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), ZT_Settings_MBus::k_max_meters);
        QCOMPARE(boxes.texts, QStringList({"Höchstens 255 Einträge."}));
        focus_tree();
        tree()->clearSelection();
        row(0)->setSelected(true);
        m_page->edit_copy();
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), ZT_Settings_MBus::k_max_meters);
        QCOMPARE(boxes.texts.size(), 2);
    }

    void answer_marks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("rows");
        // The address byte is compared as a number: 0A hex is 10, the ID of the first row. The
        // identification in this answer fits no row.
        QTest::newRow("address 0A") << answer_from(0x0A) << QList<int>({0});
        // Two rows match one answer: the second by the identification number, the fourth by the
        // primary address 8.
        QTest::newRow("identification") << frame_text("ACW_Itron-BM-plus-m") << QList<int>({1, 3});
        QTest::newRow("identification, checksum wrong")
            << frame_text("ACW_Itron-BM-plus-m").replace(frame_text("ACW_Itron-BM-plus-m").size() - 5, 2, "00")
            << QList<int>({1, 3});
        // Without an identification text the rows without an ID match it.
        QTest::newRow("20 characters") << QByteArray("68 3C 3C 68 08 0A 72") << QList<int>({0, 2});
        // The address is the sixth byte and takes characters 15 and 16, so 17 characters are just
        // enough. With 16 its second digit is lacking and no row is marked.
        QTest::newRow("17 characters") << QByteArray("68 3C 3C 68 08 0A") << QList<int>({0, 2});
        // The identification ends with the eleventh byte, at 32 characters. One character less and
        // it counts as absent: the row without an ID matches, and the one with address 8 by its
        // address.
        QTest::newRow("31 characters") << QByteArray("68 3C 3C 68 08 08 72 78 56 34 1") << QList<int>({2, 3});
        QTest::newRow("16 characters") << QByteArray("68 3C 3C 68 08 0") << QList<int>();
        QTest::newRow("checksum wrong") << answer_from(0x0A).replace(answer_from(0x0A).size() - 5, 2, "00")
                                        << QList<int>({0});
    }
    void answer_marks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, rows);
        // The four rows cover the cases: a primary address, an identification number, an empty ID,
        // and the address that the sample frame carries.
        load({meter("A", "10", 1), meter("B", "11490378", 2), meter("C", "", 3), meter("D", "8", 4)});
        QVERIFY(m_rig->receive(221, text));
        QList<int> got;
        for (int r = 0; r < tree()->topLevelItemCount(); ++r)
            if (marked(r))
                got.append(r);
        QCOMPARE(got, rows);
    }

    void generate_addresses_data()
    {
        QTest::addColumn<int>("multi");
        QTest::addColumn<QList<int>>("subs");
        QTest::addColumn<QStringList>("names");
        // The points are stored as Index#Name#Factor#Offset#N, so A has N 1 and B has N 2, both
        // with Index 1. Multi-frame meters number their entries 0, 1; a single-frame meter uses
        // the Index, so both points fall on 1 and B, the later one, remains.
        QTest::newRow("multi frame") << 1 << QList<int>({0, 1}) << QStringList({"1/1: A", "2/1: B"});
        QTest::newRow("single frame") << 0 << QList<int>({1}) << QStringList({"2/1: B"});
    }
    void generate_addresses()
    {
        QFETCH(int, multi);
        QFETCH(QList<int>, subs);
        QFETCH(QStringList, names);
        // Two meters with one ID: the other row generates the first meter.
        load({meter("Heat", "7", 5, "1#A#1#0#1;1#B#1#0#2;", multi), meter("Other", "7", 3, "0#X#1#0#0;")});
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        // Position in viewport coordinates, as the tree expects it, plus the same point on the
        // screen for the menu. The event goes to the viewport because that is the widget which
        // receives the mouse in a scroll area.
        const QPoint at = tree()->visualItemRect(row(1)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree()->viewport(), &menu);
        QCOMPARE(boxes.texts, QStringList({"Variablen erfolgreich generiert"}));
        // A reference to the store's tree, so it also shows the later runs. Pointers to groups are
        // fetched anew after each run, because generating may replace or remove them.
        const ZT_Addr_Tree &t = m_rig->store.m_addr_tree;
        // The menu was opened on the second row, with middle group 3. The lookup goes by ID and
        // finds the first meter, so group 5 is made and group 3 is not.
        QVERIFY(!t.find_addr_mg(Page::k_main_group, 3));
        // the missing main group made with the middle group's name
        QCOMPARE(t.find_addr_hg(Page::k_main_group)->m_str_name, QByteArray("ID: 5, Heat"));
        const ZT_Addr_MG *mg = t.find_addr_mg(Page::k_main_group, 5);
        QVERIFY(mg);
        QCOMPARE(mg->m_str_name, QByteArray("ID: 5, Heat"));
        QCOMPARE(mg->db_count(), subs.size());
        for (int i = 0; i < subs.size(); ++i) {
            const ZT_Addr_Db *db = t.find_addr_db(Page::k_main_group, 5, subs[i]);
            QVERIFY(db);
            QCOMPARE(QString::fromUtf8(db->m_str_comment), names[i]);
            QCOMPARE(db->m_data_typ, Page::k_addr_data_typ);
            QCOMPARE(db->m_data_signed, 1);
        }
        // value() with a default makes an empty list of calls fail here like a call with false.
        QCOMPARE(m_host.dock.modified_calls.value(0, false), true);

        // All meters, a middle group no meter uses any more removed; the
        // main group keeps its name.
        m_rig->store.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(Page::k_main_group, "Zähler"));
        m_rig->store.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(Page::k_main_group, 40, "alt"));
        boxes.answers = {QMessageBox::Yes};
        m_page->form()->m_pushButton_generate_addresses->click();
        QVERIFY(!t.find_addr_mg(Page::k_main_group, 40));
        QCOMPARE(t.find_addr_hg(Page::k_main_group)->m_str_name, QByteArray("Zähler"));
        // The other meter appears with the button: its point has Index 0, and as a single-frame
        // meter it uses that as the last part of the address.
        QVERIFY(t.find_addr_db(Page::k_main_group, 3, 0));
        QCOMPARE(t.find_addr_mg(Page::k_main_group, 5)->db_count(), subs.size());
        // a missing main group is named "M-BUS"
        m_rig->store.m_addr_tree.remove_addr_hg(Page::k_main_group);
        boxes.answers = {QMessageBox::Yes};
        m_page->form()->m_pushButton_generate_addresses->click();
        QCOMPARE(t.find_addr_hg(Page::k_main_group)->m_str_name, QByteArray("M-BUS"));
        // Groups 5 and 3, one for each meter; the unused 40 is not made again.
        QCOMPARE(t.find_addr_hg(Page::k_main_group)->mg_count(), 2);
    }

    void data_dialog_from_page()
    {
        load({meter("Heat", "8", 5, "1#Alt#1#0#0;")});
        // A new point's name is the variable name "Name" in every language
        // of the window.
        tt::Scoped_Language language(QStringLiteral("ru"));
        QVERIFY(language.ok());
        ot::Box_Watcher boxes;
        boxes.dialog_handler = [](QWidget *w) {
            auto *dlg = qobject_cast<Data *>(w);
            // The handler sees whatever window opens. False tells the watcher that this one was
            // not handled here.
            if (!dlg)
                return false;
            // One point added, then OK.
            QTest::mouseClick(dlg->form()->m_toolButton_add_slave, Qt::LeftButton);
            dlg->form()->buttonBox->button(QDialogButtonBox::Ok)->click();
            return true;
        };
        qobject_cast<QPushButton *>(tree()->itemWidget(row(0), Page::k_col_data))->click();
        // The order is part of the check: 231 and 42 before the dialog's result is stored, 218 and
        // 219 with the new points, and 232 at the end.
        QCOMPARE(sent(), QList<quint32>({231, 42, 218, 219, 232}));
        QCOMPARE(payload_of(42), channel_payload());
        // The added point has Index 1, factor 1, offset 0 and an empty N, which leaves nothing
        // between the last "#" and the ";". The cell and the record must hold the same text.
        QCOMPARE(row(0)->text(Page::k_col_data), QStringLiteral("1#Alt#1#0#0;1#Name#1#0#;"));
        QCOMPARE(record().m_list_meter[0].m_str_index_data, QByteArray("1#Alt#1#0#0;1#Name#1#0#;"));
    }

    // A reload (218) while a dialog or the row menu is open frees the rows:
    // the edit is dropped, nothing is written into a freed row.
    void reload_under_dialogs()
    {
        load({meter("Heat", "8", 5, "1#Alt#1#0#0;")});
        ot::Box_Watcher boxes;
        boxes.dialog_handler = [this](QWidget *w) {
            auto *data = qobject_cast<Data *>(w);
            auto *port = qobject_cast<CZT_HW_Settings_Serial *>(w);
            if (!data && !port)
                return false;
            // Rebuilds the rows from the record while the click on the row's button has not
            // returned yet. After that the row and the meter the dialog was opened for no longer
            // exist.
            m_page->sync_settings(false);
            if (data) {
                data->form()->m_toolButton_add_slave->click();
                data->form()->buttonBox->button(QDialogButtonBox::Ok)->click();
            } else {
                port->set_port_string(QStringLiteral("0;com3;5;1;1;0;"));
                port->accept();
            }
            return true;
        };
        qobject_cast<QPushButton *>(tree()->itemWidget(row(0), Page::k_col_data))->click();
        // The point added in the dialog is absent although OK was pressed, and 232 still follows,
        // so the closing message does not depend on the edit being taken over.
        QCOMPARE(row(0)->text(Page::k_col_data), QStringLiteral("1#Alt#1#0#0;"));
        QCOMPARE(sent().last(), 232u);
        const QString port_before = row(0)->text(Page::k_col_port);
        qobject_cast<QPushButton *>(tree()->itemWidget(row(0), Page::k_col_port))->click();
        QCOMPARE(row(0)->text(Page::k_col_port), port_before);

        // The row menu: its choice is dropped after a reload.
        boxes.texts.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        // With a delay of 0 the call waits for the next event loop, which is the menu's own. The
        // reload thus falls between opening the menu and the use of its choice.
        QTimer::singleShot(0, m_page.get(), [this] { m_page->sync_settings(false); });
        // Called by name through the meta object. It returns false when the slot is not found, so
        // a renamed slot fails here and does not pass unnoticed.
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_treeWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, tree()->visualItemRect(row(0)).center())));
        QCOMPARE(boxes.menu_entries.size(), 1);
        // The one menu did open, but no success box came and no main group was made: the choice
        // had no effect.
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!m_rig->store.m_addr_tree.find_addr_hg(Page::k_main_group));
    }

    void port_dialog()
    {
        load({meter("Heat", "8", 5)});
        ot::Box_Watcher boxes;
        QString label;
        boxes.dialog_handler = [&label](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_Serial *>(w);
            if (!dlg)
                return false;
            // Looked up by object name, since the label is not reachable through a member here;
            // the text is copied because the dialog is gone when it is compared.
            label = dlg->findChild<QLabel *>(QStringLiteral("m_label_parity"))->text();
            dlg->set_port_string(QStringLiteral("0;com3;5;1;1;0;"));
            dlg->accept();
            return true;
        };
        m_host.modified_calls.clear();
        qobject_cast<QPushButton *>(tree()->itemWidget(row(0), Page::k_col_port))->click();
        QCOMPARE(label, QStringLiteral("Parity (stand. gerade)"));
        QCOMPARE(row(0)->text(Page::k_col_port), QStringLiteral("0;com3;5;1;1;0;"));
        QVERIFY(m_page->is_modified());
    }

    void search()
    {
        load({meter("Heat", "8", 5)});
        // The search takes the port text of the first row. The umlaut is there for the encoding:
        // it must go out as the single byte F6 of Latin-1 and not as two bytes of UTF-8.
        row(0)->setText(Page::k_col_port, QStringLiteral("5;cöm3;4;1;1;0;"));
        m_page->form()->m_toolButton_search->click();
        CZT_HW_Settings_MBus_Search *s = m_page->search_dialog();
        QVERIFY(s && s->isVisible());
        auto *f = s->form();
        QVERIFY(f->m_pushButton_start->isEnabled() && !f->m_pushButton_stop->isEnabled());
        f->m_pushButton_start->click();
        QCOMPARE(sent(), QList<quint32>({226}));
        QCOMPARE(payload_of(226), hw_text0("5;c\xf6m3;4;1;1;0;"));
        QVERIFY(!f->m_pushButton_start->isEnabled() && !f->m_pushButton_comm->isEnabled());
        QVERIFY(m_rig->receive(229, "Adresse 1 ...\n"));
        QVERIFY(m_rig->receive(229, "gefunden"));
        QVERIFY(m_rig->receive(228));
        // Received texts are joined as they come, without a line break of their own, so the end
        // mark stands directly behind the last piece.
        QCOMPARE(f->m_plainTextEdit->toPlainText(), QStringLiteral("Adresse 1 ...\ngefundenSUCHE BEENDET"));
        // After the end of a search the stop button stays enabled beside the other two; it is off
        // again when the dialog is reopened.
        QVERIFY(f->m_pushButton_start->isEnabled() && f->m_pushButton_stop->isEnabled()
                && f->m_pushButton_comm->isEnabled());
        m_rig->fake.clear_received();
        f->m_pushButton_exit->click();
        QVERIFY(!s->isVisible());
        QCOMPARE(sent(), QList<quint32>({227}));
        // Shown again: empty and idle.
        m_page->form()->m_toolButton_search->click();
        // The page keeps one search dialog and shows it again, so the text of the last search has
        // to be cleared when it opens.
        QCOMPARE(m_page->search_dialog(), s);
        QVERIFY(f->m_plainTextEdit->toPlainText().isEmpty() && !f->m_pushButton_stop->isEnabled());
        s->hide();

        // Without a connection: the box, no dialog.
        m_rig->disconnect_client();
        // A new page, because the first one already has its search dialog. This one must stay
        // without, which shows that the connection is checked before the dialog is made.
        Page other(nullptr, &m_host);
        other.show();
        ot::Box_Watcher boxes;
        other.form()->m_toolButton_search->click();
        QCOMPARE(boxes.texts, QStringList({"Keine Verbindung zur Steuerung"}));
        QVERIFY(!other.search_dialog());
        other.hide();
        // The rig is shared by the class, so the tests that follow need the connection back.
        QVERIFY(m_rig->connect_client());
    }

    // --- the data-point dialog on its own ---------------------------------

    void dialog_points_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Columns as shown. The stored order differs: "4#E#2#3#1" has the Index first and N last,
        // which gives the cells 1, 4, E, 2, 3.
        QTest::addColumn<QStringList>("first"); // N, Index, Name, Faktor, Offset
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QByteArray() << QStringList() << 0 << QByteArray();
        QTest::newRow("two fields") << QByteArray("1#Vol;") << QStringList({"", "1", "Vol", "1", "0"}) << 1
                                    << QByteArray("1#Vol#1#0#;");
        // Only five fields count as a full point. With three the factor 5 is not used: factor and
        // offset fall back to 1 and 0, N stays empty, and the text is written back with its five
        // fields.
        QTest::newRow("three fields") << QByteArray("1#Vol#5;") << QStringList({"", "1", "Vol", "1", "0"}) << 1
                                      << QByteArray("1#Vol#1#0#;");
        QTest::newRow("five fields") << QByteArray("4#E#2#3#1;5#F#1#0#0;")
                                     << QStringList({"1", "4", "E", "2", "3"}) << 2
                                     << QByteArray("4#E#2#3#1;5#F#1#0#0;");
    }
    void dialog_points()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, first);
        QFETCH(int, rows);
        QFETCH(QByteArray, stored);
        Data dlg(nullptr, &m_host);
        ZT_MBus_Meter m = meter("Heat", "8", 5, text.constData());
        // The flag gives the direction: false fills the dialog from the meter, true writes the
        // table back into it.
        dlg.sync_data(&m, false);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Name: Heat, ID: 8"));
        QTreeWidget *t = dlg.form()->m_treeWidget_data;
        QCOMPARE(t->topLevelItemCount(), rows);
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(t->topLevelItem(0)->text(c), first[c]);
        dlg.sync_data(&m, true);
        QCOMPARE(m.m_str_index_data, stored);
    }

    void dialog_separators()
    {
        Data dlg(nullptr, &m_host);
        ZT_MBus_Meter m = meter("Heat", "8", 5, "1#Vol#1#0#0;");
        dlg.sync_data(&m, false);
        dlg.form()->m_treeWidget_data->topLevelItem(0)->setText(Data::k_data_name, QStringLiteral("a#b;c"));
        dlg.sync_data(&m, true);
        // Both characters separate fields and points in the stored text. Inside a name they would
        // split it, so each becomes "_".
        QCOMPARE(m.m_str_index_data, QByteArray("1#a_b_c#1#0#0;"));
    }

    void dialog_read()
    {
        Data dlg(nullptr, &m_host);
        // The dialog receives the messages directly, without a page between. This has to be undone
        // before the dialog goes out of scope, see the end of this test.
        m_rig->target = [&dlg](CZT_Network_Msg *msg, unsigned char *d) { dlg.on_message(msg, d); };
        ZT_MBus_Meter m = meter("Heat", "8", 5, "1#Alt#1#0#0;");
        // The dialog keeps the pointer and not a copy: changes to the ID and type of m further
        // down take effect at once. The meter must therefore stay alive as long as answers can
        // arrive.
        dlg.sync_data(&m, false);
        dlg.show();
        dlg.form()->m_pushButton_read->click();
        QCOMPARE(sent(), QList<quint32>({220}));
        QCOMPARE(payload_of(220), hw_text0("8"));
        QVERIFY(m_rig->receive(222, "10 7B 08 83 16"));
        QCOMPARE(dlg.form()->m_lineEdit_send->text(), QStringLiteral("10 7B 08 83 16"));

        QTreeWidget *read = dlg.form()->m_treeWidget_read;
        const QByteArray acw = frame_text("ACW_Itron-BM-plus-m");
        QVERIFY(m_rig->receive(221, acw));
        QCOMPARE(read->topLevelItemCount(), 9);
        QTreeWidgetItem *one = read->topLevelItem(1);
        QStringList cells;
        for (int c : {Data::k_read_n, Data::k_read_index, Data::k_read_dif, Data::k_read_dife, Data::k_read_vif,
                      Data::k_read_vife, Data::k_read_value, Data::k_read_unit, Data::k_read_info})
            cells << one->text(c);
        // DIF 04 is a 32-bit number and VIF 13 a volume in thousandths of a cubic metre, so a raw
        // value of 54321 reads 54.321000.
        QCOMPARE(cells, QStringList({"0", "1", "04", "", "13", "0x", "54.321000", "Volume (m^3)", "Aktueller Wert"}));
        QCOMPARE(read->topLevelItem(0)->text(Data::k_read_unit), QStringLiteral("Fabrication No"));
        QCOMPARE(dlg.form()->m_lineEdit_receive->text(), QString::fromLatin1(acw));

        // Frames 0 and 1 of a multi-frame read.
        QVERIFY(m_rig->receive(230, "8;0;" + acw));
        QVERIFY(m_rig->receive(230, "8;1;" + acw));
        QCOMPARE(read->topLevelItemCount(), 18);
        QCOMPARE(read->topLevelItem(9)->text(Data::k_read_n), QStringLiteral("1"));
        QCOMPARE(read->topLevelItem(9)->text(Data::k_read_index), QStringLiteral("0"));
        // Another meter's answers are dropped.
        QVERIFY(m_rig->receive(230, "9;0;" + acw));
        // Still 18: the foreign answer neither adds rows nor clears the list, although it carries
        // frame number 0.
        QCOMPARE(read->topLevelItemCount(), 18);

        // Taking Index 1 of frame 0 over replaces the point N 0 / Index 1.
        one = read->topLevelItem(1);
        read->clearSelection();
        one->setSelected(true);
        // The point "Alt" has Index 1 and N 0, the same pair as the selected row, so it is
        // replaced and the count stays at 1. The name comes from the unit text, and the row leaves
        // the listing: 18 - 1 = 17.
        dlg.form()->m_toolButton_move_left->click();
        QTreeWidget *points = dlg.form()->m_treeWidget_data;
        QCOMPARE(points->topLevelItemCount(), 1);
        QCOMPARE(points->topLevelItem(0)->text(Data::k_data_name), QStringLiteral("Volume (m^3)"));
        QCOMPARE(points->topLevelItem(0)->text(Data::k_data_n), QStringLiteral("0"));
        QCOMPARE(read->topLevelItemCount(), 17);

        // A meter at another primary address, and secondary addressing.
        m.m_id = "9";
        QVERIFY(m_rig->receive(221, acw));
        QCOMPARE(read->topLevelItemCount(), 17);
        m.m_id = "8";
        m.m_typ = 1;
        QVERIFY(m_rig->receive(221, acw));
        QCOMPARE(read->topLevelItemCount(), 17);
        m.m_typ = 0;

        // A reply of this meter that cannot be read (its stop byte lost) is
        // shown: it starts the listing afresh and adds nothing, silently.
        QByteArray broken = acw.trimmed();
        broken.chop(2);
        broken += "17";
        QVERIFY(m_rig->receive(221, broken));
        QCOMPARE(read->topLevelItemCount(), 0);
        QCOMPARE(dlg.form()->m_lineEdit_receive->text(), QString::fromLatin1(broken));
        QVERIFY(dlg.form()->m_lineEdit_receive->toolTip().isEmpty());
        QVERIFY(m_rig->receive(221, acw));
        QCOMPARE(read->topLevelItemCount(), 9);
        // Each single blank separates a byte: a double blank is a 0 byte, so
        // the length field reads 0 and the reply lists nothing.
        QByteArray doubled = acw;
        // Character 2 is the blank behind the first byte, so the additional byte lands in front of
        // the length field.
        doubled.replace(2, 1, "  ");
        QVERIFY(m_rig->receive(221, doubled));
        QCOMPARE(dlg.form()->m_lineEdit_receive->text(), QString::fromLatin1(doubled));
        QCOMPARE(read->topLevelItemCount(), 0);

        // Fixed data and error answers add no rows.
        QVERIFY(m_rig->receive(221, acw));
        QVERIFY(m_rig->receive(230, "8;0;" + frame_text("manual_frame2")));
        QCOMPARE(read->topLevelItemCount(), 0);
        QVERIFY(m_rig->receive(221, acw));
        QVERIFY(m_rig->receive(230, "8;0;" + error_text("application_busy")));
        QCOMPARE(read->topLevelItemCount(), 0);
        QVERIFY(dlg.form()->m_lineEdit_receive->toolTip().isEmpty());
        dlg.hide();
        // The target still refers to the dialog on the stack, so it is turned to the page before
        // the dialog is destroyed.
        m_rig->route_to(m_page.get());
    }

    void dialog_programming()
    {
        Data dlg(nullptr, &m_host);
        ZT_MBus_Meter m = meter("Heat", "1", 5);
        dlg.sync_data(&m, false);
        {
            ot::Box_Watcher boxes;
            boxes.prompt_answers = QStringList({"2.400 Baud"});
            dlg.program_baud();
            boxes.prompt_answers = QStringList({"1", "10"});
            dlg.program_address();
            QCOMPARE(boxes.prompt_labels,
                     QStringList({"Auswahl Baudrate", "Aktuelle Primäradresse", "Neue Primäradresse"}));
        }
        // The new address takes 0 to 255.
        int low = -1, high = -1;
        QTimer answer;
        // program_address() blocks in its prompts, but their event loop still runs the timer. It
        // looks for a visible prompt every 10 ms; the first is accepted as it stands, the second
        // gets 255.
        connect(&answer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *p = qobject_cast<QInputDialog *>(w);
                if (!p || !p->isVisible())
                    continue;
                if (p->labelText() == QStringLiteral("Neue Primäradresse")) {
                    low = p->intMinimum();
                    high = p->intMaximum();
                    p->setIntValue(255);
                }
                p->accept();
            }
        });
        answer.start(10);
        dlg.program_address();
        answer.stop();
        QCOMPARE(low, 0);
        QCOMPARE(high, 255);
        QVERIFY(m_rig->settle());
        QStringList texts;
        for (const tt::Fake_Message &msg : m_rig->fake.received())
            if (msg.id() == 223 || msg.id() == 224)
                texts << QString::number(msg.id()) + ":" + QString::fromLatin1(msg.payload.constData());
        // One baud rate and two addresses, in the order of the calls. In the last one the current
        // address was accepted as preset, which gives 1, the ID of the meter.
        QCOMPARE(texts, QStringList({"224:1;187", "223:1;1;10", "223:1;1;255"}));

        // The options menu offers both entries.
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList({"Baudrate programmieren"});
        boxes.prompt_answers = QStringList({QString()});
        dlg.form()->m_toolButton_options->click();
        // A single string, so one menu was opened; its entries are joined with "|".
        QCOMPARE(boxes.menu_entries, QStringList({"Primäradresse programmieren|Baudrate programmieren"}));
    }

    void dialog_not_connected()
    {
        m_rig->disconnect_client();
        Data dlg(nullptr, &m_host);
        ZT_MBus_Meter m = meter("Heat", "8", 5);
        dlg.sync_data(&m, false);
        ot::Box_Watcher boxes;
        dlg.form()->m_pushButton_read->click();
        dlg.form()->m_toolButton_options->click();
        // Reading and the options button each check the connection and give the same box; no menu
        // opens for the second.
        QCOMPARE(boxes.texts, QStringList({"Keine Verbindung zur Steuerung", "Keine Verbindung zur Steuerung"}));
        QVERIFY(m_rig->connect_client());
        // Checked after connecting again, so a request held back during the break and sent later
        // would be noticed.
        QCOMPARE(sent(), QList<quint32>());
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            Page page(nullptr, &m_host);
            // The messages go to the local page, which hands them on to its search and data
            // dialogs. The same target therefore serves the three pictures.
            m_rig->route_to(&page);
            ZT_Settings_MBus r;
            r.m_use_it = 1;
            r.m_list_meter = {meter("Wärmezähler", "8", 1, "1#Volume (m^3)#1#0#0;"), meter("Wasser", "11490378", 2),
                              meter("Strom", "3", 3)};
            r.m_list_meter[1].m_typ = 1;
            r.m_list_meter[2].m_multi_frame = 1;
            record().set_text(r.serialize());
            page.resize(1500, 441);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // This frame matches address 8 and identification 11490378, so the picture has two
            // marked rows and one without a mark.
            QVERIFY(m_rig->receive(221, frame_text("ACW_Itron-BM-plus-m")));
            QVERIFY(ot::screenshot(&page, QStringLiteral("mbus/mbus_page_%1").arg(lang)));

            page.form()->m_toolButton_search->click();
            CZT_HW_Settings_MBus_Search *s = page.search_dialog();
            s->form()->m_pushButton_start->click();
            QVERIFY(m_rig->receive(229, "Primäradresse 8: Antwort\nPrimäradresse 9: -\n"));
            QVERIFY(m_rig->receive(228));
            QVERIFY(ot::screenshot(s, QStringLiteral("mbus/mbus_search_%1").arg(lang)));
            s->hide();

            Data *dlg = page.data_dialog();
            // A local copy for the dialog to point at. It is declared inside the loop, so the
            // dialog is hidden before the copy ends.
            ZT_MBus_Meter m = r.m_list_meter[0];
            dlg->sync_data(&m, false);
            dlg->resize(900, 441);
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg));
            dlg->form()->m_lineEdit_send->setText(QStringLiteral("10 7B 08 83 16"));
            QVERIFY(m_rig->receive(221, frame_text("ACW_Itron-BM-plus-m")));
            QVERIFY(ot::screenshot(dlg, QStringLiteral("mbus/mbus_data_%1").arg(lang)));
            dlg->hide();
            page.hide();
            // Turned back to the test's page at the end of each pass, before the local page is
            // destroyed.
            m_rig->route_to(m_page.get());
        }
    }
};

// The moc output follows the class for the same reason as with other tests: Q_OBJECT is used
// inside a .cpp file.
TARNO_TEST_MAIN(Tst_MBus)
#include "tst_mbus.moc"

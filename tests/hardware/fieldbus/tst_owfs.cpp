// The 1-Wire page against the fake controller: modules both ways between
// record and table, the device report (163, 164) with its values and its
// menu for adding, moves, the address generation under 1100, the record
// cycle (160, then 162) and its screenshots.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/fieldbus/zt_hw_settings_owfs.h"
#include "model/zt_addr.h"
#include "settings_records/zt_settings_owfs.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_owfs.h"

using namespace zt_owfs;

namespace {

// Drives the real page widget through a rig holding a store, a host and a fake controller, and
// checks what ends up in the table, the record and the address tree, and what was sent.
// show_with() is the usual way in: it writes modules into the record as text and opens the page,
// which fills its rows from there. Device reports are then played in with receive(), buttons and
// menu slots are triggered, and leave() makes the page store and send what changed. init() must
// run before the accessors, since they reach through the rig and the page. The reload cases rely
// on a zero timer that fires inside the nested event loop of an open menu.
ZT_OWFS_Device module(int typ, int id, const char *serial, const char *name, double offset = 0.0)
{
    ZT_OWFS_Device d;
    d.m_typ_mg = typ;
    d.m_id_ug = id;
    d.m_str_serial = serial;
    d.m_str_name = name;
    d.m_offset = offset;
    return d;
}

// Report lines carry four fields split by tabs: type, serial, name and value. There is no module
// ID among them, so a row added from such a line needs a number from the page.
const char k_line_a[] = "28\t10.A1B2C3000800\tFlur\t21.5";
// The name holds a blank and an "&" on purpose, and the value is negative: the menu text has to
// double the "&" while the table cell has to keep it single.
const char k_line_b[] = "10\t10.FFEE00000001\tKeller & Bad\t-3.25";

} // namespace

// Data functions ending in "_data" feed the test of the same name row by row, and init() and
// cleanup() run around each of those rows, so no row sees the table, the record or the messages of
// another.
class Tst_Owfs : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    // Declared after the rig so that it is destroyed before it: the page works on the rig's host
    // and store and must not outlive them.
    std::unique_ptr<CZT_HW_Settings_Owfs> m_page;

    // Gives a writable reference from a const method, which works because a unique_ptr does not
    // pass its own constness on to the object it points to.
    ZT_Settings_OWFS &record() const { return m_rig->store.m_settings_owfs; }
    ZT_Addr_Tree &addresses() const { return m_rig->store.m_addr_tree; }
    Ui::CZT_HW_Settings_Owfs *ui() const { return m_page->form(); }
    QTreeWidget *tree() const { return m_page->tree(); }

    // Brings modules onto the page by way of the record's text form, as they would come from a
    // stored project or the controller, so each case also exercises serialize() and set_text().
    // The record must be filled before the page is shown, because the rows are built from it then.
    void show_with(const QVector<ZT_OWFS_Device> &modules)
    {
        ZT_Settings_OWFS r;
        // Switched on so that the page's frame is enabled and its buttons take clicks;
        // header_and_reload() shows that the frame greys when this is 0.
        r.m_use_it = 1;
        r.m_list_device = modules;
        record().set_text(r.serialize());
        m_page = m_rig->show_page<CZT_HW_Settings_Owfs>();
    }
    QStringList column(int c) const { return hw_column_texts(tree(), c); }
    // Looks up the name of the address 1100/mg/ug. A missing address yields "(keine)", so a
    // comparison fails with a readable text instead of reading through a null pointer.
    QString address_name(int mg, int ug) const
    {
        const ZT_Addr_Db *db = addresses().find_addr_db(1100, mg, ug);
        return db ? QString::fromUtf8(db->m_str_comment) : QStringLiteral("(keine)");
    }

private slots:
    // A new rig for each row: the store is empty and the fake's message list starts fresh, so the
    // counts below need no correction for earlier cases.
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
    }
    // The page goes first, while the host and store it refers to still exist.
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    void record_to_table_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("half") << 0.5 << "0.5";
        // Six significant digits shown; the record keeps the number whole.
        QTest::newRow("eight digits") << 1234.5678 << "1234.57";
        // The exponent form starts once the number needs more than six digits before the point, as
        // in the "%g" style: 1234567 has exponent 6, so it is rounded to 1.23457e+06.
        QTest::newRow("large") << 1234567.0 << "1.23457e+06";
        QTest::newRow("negative") << -2.0 << "-2";
    }
    void record_to_table()
    {
        QFETCH(double, offset);
        QFETCH(QString, shown);
        show_with({module(28, 3, "10.AA", "Flur", offset)});
        QCOMPARE(tree()->topLevelItem(0)->text(col_typ), QStringLiteral("28"));
        QCOMPARE(tree()->topLevelItem(0)->text(col_id), QStringLiteral("3"));
        QCOMPARE(tree()->topLevelItem(0)->text(col_serial), QStringLiteral("10.AA"));
        QCOMPARE(tree()->topLevelItem(0)->text(col_name), QStringLiteral("Flur"));
        QCOMPARE(tree()->topLevelItem(0)->text(col_offset), shown);
        // The show asked for values: "-.--" until the report.
        QCOMPARE(tree()->topLevelItem(0)->text(col_value), QStringLiteral("0"));
        // Written back as it was read: no change, nothing sent.
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        // Guards the precision: if leaving had read the shortened cell back, 1234.5678 would now
        // be 1234.57. The comparison of doubles is relative and tight enough to notice that.
        QCOMPARE(record().m_list_device[0].m_offset, offset);
    }

    // Expected values are listed per table row of report(): rows 0 and 1 share one serial, row 2
    // has its own and row 3 has none. "-.--" means that no line of the report reached the row.
    void report_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("values");
        const QByteArray two = QByteArray(k_line_a) + "\n" + k_line_b + "\n";
        // A single newline at the end closes the last line and opens no further one, so a report
        // of just "\n" counts 0 devices, like an empty one.
        QTest::newRow("nothing") << QByteArray("\n") << "Geräte: 0" << QStringList{"-.--", "-.--", "-.--", "-.--"};
        QTest::newRow("empty") << QByteArray() << "Geräte: 0" << QStringList{"-.--", "-.--", "-.--", "-.--"};
        // Row 1 keeps "-.--" although its serial was reported: a line sets the value of the first
        // row with that serial and leaves a duplicate alone.
        QTest::newRow("two") << two << "Geräte: 2" << QStringList{"21.5", "-.--", "-3.25", "-.--"};
        QTest::newRow("empty value") << QByteArray("28\t10.A1B2C3000800\tFlur\t\n") << "Geräte: 1"
                                     << QStringList{"", "-.--", "-.--", "-.--"};
        // Every line counts, also one without serial or an empty one; a line
        // without serial (or of fewer than four fields: four empty texts)
        // sets the value of the first row without serial.
        QTest::newRow("no serial") << QByteArray("28\t\tFlur\t1\n") << "Geräte: 1"
                                   << QStringList{"-.--", "-.--", "-.--", "1"};
        // After the closing newline is taken off, two lines remain. The first sets row 3 to "1";
        // the second is empty, counts as four empty fields, matches the same row without serial
        // and overwrites the "1" with an empty text.
        QTest::newRow("no serial, empty line") << QByteArray("28\t\tFlur\t1\n\n") << "Geräte: 2"
                                               << QStringList{"-.--", "-.--", "-.--", ""};
        QTest::newRow("short line") << QByteArray("28\t10.A1B2C3000800\n") << "Geräte: 1"
                                    << QStringList{"-.--", "-.--", "-.--", ""};
    }
    // Runs one refresh from the click to the filled column: the click shows the waiting text and
    // sends 163, the reply 164 replaces the status with the device count and fills the values by
    // serial.
    void report()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, status);
        QFETCH(QStringList, values);
        show_with({module(28, 0, "10.A1B2C3000800", "Flur"), module(28, 1, "10.A1B2C3000800", "Flur 2"),
                   module(10, 2, "10.FFEE00000001", "Keller"), module(10, 3, "", "ohne")});
        // A refresh marks every value as awaited and asks.
        ui()->m_toolButton_update->click();
        // Checked before settle(), so the text comes from the click itself and not from any
        // answer.
        QCOMPARE(ui()->m_label_status->text(), QStringLiteral("lade..."));
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(163), 1);
        QVERIFY(m_rig->receive(164, hw_text0(report)));
        QCOMPARE(ui()->m_label_status->text(), status);
        QCOMPARE(column(col_value), values);
    }

    // Follows a reported device from the menu entry to the stored record: which lines are offered,
    // the number the new row gets, its cells, and the messages that go out on leaving.
    void device_menu()
    {
        show_with({module(28, 0, "10.A1B2C3000800", "Flur"), module(28, 4, "10.X", "x"),
                   module(28, 2, "10.Y", "y")});
        QVERIFY(m_rig->receive(164, hw_text0(QByteArray(k_line_a) + "\n\t\t\t\n" + k_line_b)));
        // The line of empty fields is offered too (no row is without serial).
        QCOMPARE(m_page->device_lines().size(), 3);
        QMenu menu;
        m_page->fill_device_menu(&menu);
        QCOMPARE(menu.actions().size(), 3);
        QCOMPARE(menu.actions()[0]->text(), QString::fromUtf8(k_line_a));
        // Greyed because a row with this serial is already in the table; the entry stays visible
        // so that the menu still lists the whole report.
        QVERIFY(!menu.actions()[0]->isEnabled());
        QVERIFY(menu.actions()[1]->isEnabled());
        QVERIFY(menu.actions()[2]->isEnabled());
        // The "&" of a name is no shortcut mark.
        QCOMPARE(menu.actions()[2]->text(), QString::fromUtf8(k_line_b).replace(QLatin1String("&"), QLatin1String("&&")));
        // One above the highest number in use, not the row count and not the first gap: the rows
        // hold 0, 4 and 2, so the next is 5, though 1 and 3 are free.
        QCOMPARE(m_page->next_id(), 5);

        ot::Box_Watcher boxes;
        // The watcher picks the entry by its menu text, so the choice has to be spelled with the
        // doubled "&" too.
        boxes.menu_choices = QStringList{QString::fromUtf8(k_line_b).replace(QLatin1String("&"), QLatin1String("&&"))};
        // Drops the messages so far, so that the count of 163 below covers the request made by
        // adding alone.
        m_rig->fake.clear_received();
        ui()->m_toolButton_add->click();
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(tree()->topLevelItemCount(), 4);
        QTreeWidgetItem *added = tree()->topLevelItem(3);
        // In column order: type, number, serial, name, offset, value. Type, serial, name and value
        // come from the report line, the 5 is next_id(), and the offset starts as the text "0.0".
        const QStringList cells = {"10", "5", "10.FFEE00000001", "Keller & Bad", "0.0", "-3.25"};
        for (int c = 0; c < k_column_count; ++c)
            QCOMPARE(added->text(c), cells[c]);
        // Adding asks for the next report and marks the page.
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(163), 1);
        QVERIFY(m_page->is_modified());
        // The next store finds it.
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_list_device.size(), 4);
        QCOMPARE(record().m_list_device[3].m_str_serial, QByteArray("10.FFEE00000001"));
        QCOMPARE(m_rig->fake.count(160), 1);
        QCOMPARE(m_rig->fake.count(162), 1);
    }

    // The rows also pin the order of the checks: the offline row has no report either, yet it
    // expects the connection message and not the hint about missing devices.
    void add_refused_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("offline") << false << 1 << "Keine Verbindung zur Steuerung";
        QTest::newRow("no devices") << true << 1
                                    << "Keine 1-Wire Geräte gefunden. Hinweis: Nach Anschluss neuer Geräte kann "
                                       "es bis zu 2 Minuten dauern bis diese erkannt werden.";
        QTest::newRow("full") << true << 64 << "Höchstens 64 Einträge.";
    }
    // Each refusal shows exactly one box and leaves the row count as it was.
    void add_refused()
    {
        QFETCH(bool, connected);
        QFETCH(int, rows);
        QFETCH(QString, text);
        QVector<ZT_OWFS_Device> modules;
        for (int i = 0; i < rows; ++i)
            modules << module(28, i, QByteArray("10.S" + QByteArray::number(i)).constData(), "m");
        show_with(modules);
        // The full table needs a reported device, otherwise the hint about missing devices would
        // come up in place of the limit. Its serial differs from the "10.S..." rows, so it could
        // be added if there were room.
        if (rows > 1)
            QVERIFY(m_rig->receive(164, hw_text0(k_line_b)));
        if (!connected)
            m_rig->disconnect_client();
        ot::Box_Watcher boxes;
        ui()->m_toolButton_add->click();
        QCOMPARE(boxes.texts, QStringList{text});
        QCOMPARE(tree()->topLevelItemCount(), rows);
    }

    // Covers up, down and remove with their effect on the modified mark, then the stored order.
    void moves()
    {
        show_with({module(1, 0, "a", "A"), module(2, 1, "b", "B"), module(3, 2, "c", "C")});
        tree()->setCurrentItem(tree()->topLevelItem(0));
        // Up from the top moves nothing and marks nothing; a move marks.
        ui()->m_toolButton_up->click();
        QVERIFY(!m_page->is_modified());
        ui()->m_toolButton_down->click();
        QVERIFY(m_page->is_modified());
        ui()->m_toolButton_down->click();
        // The third click finds A at the bottom already: it went from row 0 to 1 to 2, and a
        // further step leaves the order B, C, A unchanged.
        ui()->m_toolButton_down->click();
        QCOMPARE(column(col_name), (QStringList{"B", "C", "A"}));
        // The moved row stays current, which is what lets repeated clicks carry the same module
        // on, and the remove below hit A.
        QCOMPARE(tree()->currentItem()->text(col_name), QStringLiteral("A"));
        // Cleared so that the mark checked after the removal is the removal's own and not left
        // over from the moves.
        m_page->set_modified(false);
        ui()->m_toolButton_remove->click();
        QCOMPARE(column(col_name), (QStringList{"B", "C"}));
        QVERIFY(m_page->is_modified());
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{160, 162}));
        // The record travels as its text with a terminating null; the payload is compared with the
        // record as leaving stored it.
        QCOMPARE(m_rig->fake.received(160).first().payload, record().serialize() + '\0');
        QCOMPARE(record().m_list_device.size(), 2);
        QCOMPARE(record().m_list_device[0].m_str_name, QByteArray("B"));
    }

    // Contrasts the button, which clears main group 1100 and builds it anew from the table, with
    // the row command, which touches one address and leaves the rest.
    void generation()
    {
        // An address under 1100 without a module in the table. It serves as the marker: it has to
        // survive a "No" and the row command, but not the full generation.
        addresses().add_or_update_addr_db(ZT_Addr_Db(1100, 99, 1, "alt", 9));
        show_with({module(28, 0, "10.A1B2C3000800", "Flur"), module(10, 7, "10.FFEE00000001", "Keller")});
        QVERIFY(m_rig->receive(164, hw_text0(QByteArray(k_line_a) + "\n" + k_line_b)));
        QCOMPARE(ui()->pushButton->text(), QStringLiteral("Alle Variablen neu genrieren"));
        ot::Box_Watcher boxes;
        // No: the tree stays.
        ui()->pushButton->click();
        QCOMPARE(boxes.texts,
                 QStringList{"Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?"});
        QVERIFY(addresses().find_addr_db(1100, 99, 1));
        QVERIFY(m_rig->host.dock.sync_calls.isEmpty());

        boxes.clear();
        boxes.answers = {QMessageBox::Yes};
        ui()->pushButton->click();
        // Index 0 is the question, index 1 the box that reports the result; the clear() before
        // starts the list anew.
        QCOMPARE(boxes.texts.value(1), QStringLiteral("Variablen erfolgreich generiert"));
        QVERIFY(!addresses().find_addr_db(1100, 99, 1));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(1100)->m_str_name), QStringLiteral("1-WIRE"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(1100, 28)->m_str_name), QStringLiteral("TYP: 28"));
        QCOMPARE(address_name(28, 0), QStringLiteral("Flur"));
        QCOMPARE(address_name(10, 7), QStringLiteral("Keller"));
        ZT_Addr_Db *flur = addresses().find_addr_db(1100, 28, 0);
        QCOMPARE(flur->m_data_typ, 9);
        // The number comes from the value column that the report filled, so the address starts
        // with the last reading instead of 0.
        QCOMPARE(flur->get_value(), 21.5);
        QCOMPARE(m_rig->host.dock.sync_calls, (QList<bool>{true, false}));
        QCOMPARE(m_rig->host.dock.modified_calls, QList<bool>{true});

        // The row command again, on one row: other addresses stay, the
        // address keeps its type and takes the new name and value.
        addresses().add_or_update_addr_db(ZT_Addr_Db(1100, 99, 1, "alt", 9));
        // A type changed by hand, to show that generating the same address again does not set it
        // back to 9.
        flur->m_data_typ = 5;
        tree()->topLevelItem(0)->setText(col_name, QStringLiteral("Flur neu"));
        // The cell of a row still waiting for its report. It is no number, and the address is
        // expected to hold 0.0 afterwards instead of the earlier 21.5.
        tree()->topLevelItem(0)->setText(col_value, QStringLiteral("-.--"));
        tree()->setCurrentItem(tree()->topLevelItem(0));
        boxes.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        boxes.answers = {QMessageBox::Yes};
        // The slot is called by name through the meta-object system, so renaming it breaks this at
        // run time and not when compiling. The call returns after the menu and its boxes are done.
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_treeWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, QPoint(5, 5))));
        QCOMPARE(boxes.menu_entries, QStringList{"Variablen generieren|Löschen"});
        QCOMPARE(boxes.texts.value(1), QStringLiteral("Variablen erfolgreich generiert"));
        QVERIFY(addresses().find_addr_db(1100, 99, 1));
        // Looked up again, so the checks do not depend on the old entry having survived the
        // generation.
        flur = addresses().find_addr_db(1100, 28, 0);
        QCOMPARE(flur->m_data_typ, 5);
        QCOMPARE(address_name(28, 0), QStringLiteral("Flur neu"));
        QCOMPARE(flur->get_value(), 0.0);
        QCOMPARE(address_name(10, 7), QStringLiteral("Keller"));
        // Still one address in the group: the second run updated 28/0 and added no duplicate.
        QCOMPARE(addresses().find_addr_mg(1100, 28)->db_count(), 1);

        // The menu's "Löschen" deletes the current row.
        boxes.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Löschen")};
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_treeWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, QPoint(5, 5))));
        QCOMPARE(column(col_name), QStringList{"Keller"});
    }

    // A reload while the row menu is open: the menu acts on the rows as
    // they are then, not on a row already freed.
    void reload_under_menu()
    {
        show_with({module(28, 0, "a", "A"), module(28, 1, "b", "B")});
        tree()->setCurrentItem(tree()->topLevelItem(1));
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QStringLiteral("Löschen")};
        // The zero timer cannot fire before control is back in an event loop, and the first one to
        // run is the menu's own. There sync_settings(false) rebuilds the rows from the record.
        QTimer::singleShot(0, m_page.get(), [this] { m_page->sync_settings(false); });
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_treeWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, QPoint(5, 5))));
        QCOMPARE(boxes.menu_entries.size(), 1);
        // Both rows are still there: the current row was lost with the reload, and the deletion
        // must not fall back to some other row.
        QCOMPARE(column(col_name), (QStringList{"A", "B"}));

        // Generation of a row gone with the reload: nothing, no success.
        tree()->setCurrentItem(tree()->topLevelItem(1));
        boxes.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        boxes.answers = {QMessageBox::Yes};
        QTimer::singleShot(0, m_page.get(), [this] { m_page->sync_settings(false); });
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_treeWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, QPoint(5, 5))));
        // Just the question appeared. The success box, the tree refresh and even the main group
        // stay away, because no row was left to generate from.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(m_rig->host.dock.sync_calls.isEmpty());
        QVERIFY(!addresses().find_addr_hg(1100));
    }

    // A reload while the device menu is open: the cap and the next number
    // come from the rows as they are when an entry is chosen.
    void add_under_reload_data()
    {
        // Rows the table has after the reload, the box expected for them, and the number of the
        // added row; an empty text means no box, or no row added.
        QTest::addColumn<int>("reloaded_rows");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("new_id");
        QTest::newRow("numbers taken") << 2 << QString() << "8";
        QTest::newRow("now full") << 64 << "Höchstens 64 Einträge." << QString();
    }
    void add_under_reload()
    {
        QFETCH(int, reloaded_rows);
        QFETCH(QString, box);
        QFETCH(QString, new_id);
        show_with({module(28, 0, "10.S0", "m")});
        QVERIFY(m_rig->receive(164, hw_text0(k_line_b)));
        ZT_Settings_OWFS r;
        r.m_use_it = 1;
        // Row 1 gets number 7 in place of 1, so two reloaded rows hold 0 and 7 and the added one
        // must be 8. A number worked out before the menu opened would have been 1.
        for (int i = 0; i < reloaded_rows; ++i)
            r.m_list_device << module(28, i == 1 ? 7 : i, QByteArray("10.R" + QByteArray::number(i)).constData(), "r");
        // Changes the record alone. The table still shows its single row when the button is
        // clicked and takes these rows over when the timer fires inside the menu.
        record().set_text(r.serialize());
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QString::fromUtf8(k_line_b).replace(QLatin1String("&"), QLatin1String("&&"))};
        QTimer::singleShot(0, m_page.get(), [this] { m_page->sync_settings(false); });
        ui()->m_toolButton_add->click();
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(tree()->topLevelItemCount(), box.isEmpty() ? reloaded_rows + 1 : reloaded_rows);
        if (!new_id.isEmpty())
            QCOMPARE(column(col_id).last(), new_id);
    }

    // Covers what reaches the page from outside its table: the use switch, a record sent by the
    // controller and the loss of the connection.
    void header_and_reload()
    {
        show_with({module(28, 0, "a", "A")});
        m_rig->host.m_play = true;
        ui()->m_checkbox_useit->click();
        QVERIFY(m_rig->settle());
        // Stored and sent at once, then the refresh request.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{160, 162, 163}));
        QCOMPARE(record().m_use_it, 0);
        QVERIFY(!ui()->m_frame_bg->isEnabled());
        // The click already stored the change, so nothing is left for leaving the page to send.
        QVERIFY(!m_page->is_modified());

        ZT_Settings_OWFS from;
        from.m_use_it = 1;
        from.m_list_device = {module(1, 1, "x", "vom Controller")};
        // A 160 coming in replaces the rows and the switch: the page that was just turned off is
        // enabled again, since the record received has 1.
        QVERIFY(m_rig->receive(160, hw_text0(from.serialize())));
        QCOMPARE(column(col_name), QStringList{"vom Controller"});
        QVERIFY(ui()->m_frame_bg->isEnabled());

        m_page->on_connect(false);
        QVERIFY(!ui()->m_toolButton_update->isEnabled());
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            ZT_Settings_OWFS r;
            r.m_use_it = 1;
            r.m_list_device = {module(28, 0, "10.A1B2C3000800", "Flur", 0.5), module(10, 1, "10.FFEE00000001", "Keller")};
            record().set_text(r.serialize());
            // A page of its own per language, built after the language is switched, so that its
            // texts are created in that language.
            CZT_HW_Settings_Owfs page(nullptr, &m_rig->host);
            // Received messages have to go to this page; without it the report below would not
            // fill the values in the picture.
            m_rig->route_to(&page);
            page.resize(781, 577);
            page.show();
            // The picture is taken after the window system has exposed the window, so the layout
            // has been applied at the given size.
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(m_rig->receive(164, hw_text0(QByteArray(k_line_a) + "\n" + k_line_b)));
            QVERIFY(ot::screenshot(&page, QStringLiteral("owfs/owfs_%1").arg(lang)));
            page.hide();
        }
    }
};

// The class is declared in a source file, so the moc output has to be included below it; without
// that the meta-object code would be missing at link time.
TARNO_TEST_MAIN(Tst_Owfs)
#include "tst_owfs.moc"

// The DCON page against the fake controller: the address generation, the
// module list (IDs, limit, error counters, context menu, record cycle), the
// programming console (bus stop and start, configuration, replies, typed
// commands, templates, refusals) and the firmware update.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/io_modules/zt_adam_catalogue.h"
#include "hardware/io_modules/zt_hw_settings_adam.h"
#include "hardware/io_modules/zt_hw_settings_adam_fw_update.h"
#include "hardware/io_modules/zt_hw_settings_adam_prg.h"
#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_adam.h"
#include "adam_test_support.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_adam.h"
#include "ui_zt_hw_settings_adam_fw_update.h"
#include "ui_zt_hw_settings_adam_prg.h"

namespace {

// Runs the page, its programming console and its firmware dialog against one fake controller kept
// for the whole run, while each case gets an emptied store and a new page. Cases either call the
// page's methods directly or load a record with load(), answer the boxes in advance through a
// watcher, and then compare the address tree, the rows and the messages received. Message checks
// need settle() first, so that what is under way has arrived, and a cleared list, so that earlier
// traffic does not count. The console stops the bus when shown and starts it when hidden, which
// adds messages to each case that opens it.
QByteArray text_of(const tt::Fake_Message &m)
{
    QByteArray t = m.payload;
    // At most one null at the end is cut, so payloads with and without a terminator compare alike.
    if (t.endsWith('\0'))
        t.chop(1);
    return t;
}

} // namespace

class Tst_Adam : public QObject {
    Q_OBJECT
private:
    // Lives from initTestCase() to cleanupTestCase(), unlike the page, which init() makes anew. A
    // case that cuts the connection therefore leaves it cut for init() to restore.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_Adam> m_page;
    // Holds the firmware files the cases write; the directory is removed together with the test
    // object.
    QTemporaryDir m_dir;

    QTreeWidget *tree() const { return m_page->tree(); }
    Ui::CZT_HW_Settings_Adam *ui() const { return m_page->form(); }
    CZT_HW_Settings_Adam_Prg *prg() const { return m_page->console(); }
    CZT_HW_Settings_Adam_Fw_Update *fw() const { return m_page->firmware(); }
    ZT_Settings_ADAM &record() const { return m_rig->store.m_settings_adam; }
    ZT_Addr_Tree &addr() const { return m_rig->store.m_addr_tree; }
    QTreeWidgetItem *row(int i) const { return tree()->topLevelItem(i); }

    // Puts modules on the page through the record's text form and forgets the messages of the
    // showing. A QVERIFY that fails in here returns from load() alone: the failure is recorded,
    // but the calling case runs on.
    void load(const QVector<ZT_ADAM_Module> &modules)
    {
        ZT_Settings_ADAM r;
        r.m_use_it = 1;
        r.m_list_module = modules;
        record().set_text(r.serialize());
        m_page->show();
        QVERIFY(m_rig->settle());
        // From here on sent_ids() lists just what the case itself causes.
        m_rig->fake.clear_received();
    }
    // Texts of 153 that arrived, in order.
    QList<QByteArray> console_texts()
    {
        m_rig->settle();
        QList<QByteArray> out;
        for (const tt::Fake_Message &m : m_rig->fake.received(zt_msg::k_adam_console))
            out << text_of(m);
        return out;
    }
    // The console shown for a module, the bus stop left out of the records.
    void open_console(int id, int type, const QString &name)
    {
        prg()->set_module(id, type, name);
        prg()->show();
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
    }
    // Returns the path, or an empty text if opening or writing failed. The file is flushed and
    // closed when f goes out of scope, before a caller can use the path.
    QString write_file(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        return path;
    }

private slots:
    // One rig for all cases: each starts connected, with an empty project
    // and clean records of the host.
    void initTestCase()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
    }
    void cleanupTestCase() { m_rig.reset(); }
    void init()
    {
        // An earlier case may have ended offline; the rig is shared, so the connection is restored
        // before anything else.
        if (!m_rig->client.m_connected)
            QVERIFY(m_rig->connect_client());
        // Empties the project and the settings in place. The page is created further down, after
        // this, so it starts out from the clean store.
        m_rig->store.reset();
        HW_Test_Host &host = m_rig->host;
        host.modified_calls.clear();
        host.dock.modified_calls.clear();
        host.dock.sync_calls.clear();
        host.dock.m_modified = false;
        host.uploads = 0;
        host.play_applied = 0;
        host.file_answers.clear();
        host.dialog_folders.clear();
        // Hiding the console in cleanup() may still have a BUS_START on its way. It has to arrive
        // before the clear, or it would turn up among the messages of this case.
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
        m_page.reset(new CZT_HW_Settings_Adam(nullptr, &m_rig->host));
        // The rig hands received messages to one target; each new page has to be named here, or
        // replies would not reach it.
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        // Hidden while the page and the connection still exist, so that the console can send its
        // BUS_START in the ordinary way.
        prg()->hide();
        fw()->hide();
        // Taken back before the page is destroyed, so that a late message is not delivered to a
        // freed object.
        m_rig->target = nullptr;
        m_page.reset();
    }

    // ---- generation ----

    void generate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("count");
        // Spot checks "sub|name|eis".
        QTest::addColumn<QStringList>("checks");
        // Seven inputs and eight outputs make 15: the outputs follow the inputs without a gap, so
        // OUT-0 has sub-address 7 and OUT-7 has 14. The count in the name starts again at 0.
        QTest::newRow("4050") << 0 << 3 << "4050-ID: 3, Halle" << 15
                              << QStringList{"0|IN-0|1", "6|IN-6|1", "7|OUT-0|1", "14|OUT-7|1"};
        // 22 digital points on 0 to 21, then 20 outputs on 22 to 41. The names are compared letter
        // for letter, so their spelling has to match what the page generates.
        QTest::newRow("ZT_DX2") << 402 << 5 << "ZT_DX1: 5, Halle" << 42
                                << QStringList{"0|DIGTIAL-IO-0|1", "21|DIGTIAL-IO-21|1", "22|OUT-0|1", "41|OUT-19|1"};
        // The digital inputs keep the number of their sub-address, 8 and 9, while the outputs on
        // 10 to 18 are counted from 0.
        QTest::newRow("ZT_DX3") << 401 << 2 << "ZT_DX3: 2, Halle" << 19
                                << QStringList{"0|IN-ANALOG-0|9", "8|IN-DIGTIAL-8|1", "9|IN-DIGTIAL-9|1",
                                               "10|OUT-DIGTIAL-0|1", "18|OUT-DIGTIAL-8|1"};
        // Here the number in the name runs on across inputs and outputs. The last of the three is
        // the analog output, hence type 9.
        QTest::newRow("TM-DA1P1R1") << 104 << 4 << "TM_DA1P1R1-ID: 4, Halle" << 3
                                    << QStringList{"0|IN-0|1", "1|OUT-1|1", "2|OUT-0-10V-2|9"};
        QTest::newRow("TM-AD8") << 105 << 6 << "TM-AD8-ID: 6, Halle" << 8 << QStringList{"0|IN-0|9", "7|IN-7|9"};
        // An empty group name stands for a type that gets no addresses.
        QTest::newRow("103 has none") << 103 << 7 << QString() << 0 << QStringList();
    }
    // Calls the generation for one module directly, without a table row or a question. Addresses
    // are 1000/module ID/point.
    void generate()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, group);
        QFETCH(int, count);
        QFETCH(QStringList, checks);
        m_page->generate_module_variables(type, id, QStringLiteral("Halle"));
        // The main group is expected even for the type without addresses: it is created before the
        // type is looked at, and then stays empty.
        const ZT_Addr_HG *hg = addr().find_addr_hg(1000);
        QVERIFY(hg);
        QCOMPARE(hg->m_str_name, QByteArray("DCON IO"));
        const ZT_Addr_MG *mg = addr().find_addr_mg(1000, id);
        if (group.isEmpty()) {
            QVERIFY(!mg);
            QCOMPARE(hg->mg_count(), 0);
            return;
        }
        QVERIFY(mg);
        QCOMPARE(QString::fromUtf8(mg->m_str_name), group);
        QCOMPARE(mg->db_count(), count);
        // Together with the count above this shows that the sub-addresses run from 0 without a
        // gap.
        for (int ug = 0; ug < count; ++ug)
            QVERIFY(addr().find_addr_db(1000, id, ug));
        for (const QString &c : checks) {
            const QStringList p = c.split(QLatin1Char('|'));
            const ZT_Addr_Db *db = addr().find_addr_db(1000, id, p[0].toInt());
            QVERIFY2(db, qPrintable(c));
            QCOMPARE(QString::fromUtf8(db->m_str_comment), p[1]);
            QCOMPARE(db->m_data_typ, p[2].toInt());
        }
    }

    // Generating the same module again resets the addresses the module owns and leaves alone what
    // the user put beside them in the same group.
    void generate_one_twice()
    {
        load({adam_module(0, 3, "Halle")});
        tree()->setCurrentItem(row(0));
        ot::Box_Watcher boxes;
        // One answer per box in the order they open: Yes to the question, Ok to the success
        // message.
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
        QVERIFY(m_page->generate_current());
        QCOMPARE(boxes.texts.value(1), QStringLiteral("Variablen erfolgreich generiert"));
        QCOMPARE(boxes.titles.value(1), QStringLiteral("tarnovalis"));
        QCOMPARE(m_rig->host.dock.sync_calls, (QList<bool>{true, false}));
        QCOMPARE(m_rig->host.dock.modified_calls, QList<bool>{true});
        // Set by hand in between: the value and flags go, the other address stays.
        ZT_Addr_Db *in0 = addr().find_addr_db(1000, 3, 0);
        // Gives the address a value, a flag and a listen address, three things the second run must
        // take away.
        in0->m_data[0] = 7;
        in0->m_fread_init = 1;
        in0->add_listen_address(ZT_Addr(1, 2, 3));
        // Sub-address 50 lies outside the 0 to 14 of this type, so the generation has no reason to
        // touch it.
        addr().add_or_update_addr_db(ZT_Addr_Db(1000, 3, 50, "Eigene", 5));
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
        QVERIFY(m_page->generate_current());
        // Fetched again, since the entry may have been replaced by the second run.
        in0 = addr().find_addr_db(1000, 3, 0);
        QCOMPARE(int(in0->m_data[0]), 0);
        QCOMPARE(in0->m_fread_init, 0);
        QVERIFY(in0->listen_addresses().isEmpty());
        QVERIFY(addr().find_addr_db(1000, 3, 50));
        // 15 generated addresses and the one added by hand.
        QCOMPARE(addr().find_addr_mg(1000, 3)->db_count(), 16);
        // Generation alone sends nothing.
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    // A reload while the question is open: the module asked about is
    // generated, its freed row is not read.
    void generate_one_under_reload()
    {
        load({adam_module(0, 3, "Halle")});
        tree()->setCurrentItem(row(0));
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
        // Fires in the event loop of the question box. The reload frees the row that was current
        // when the question opened, so the ID, type and name must have been read before it.
        QTimer::singleShot(0, m_page.get(), [this] { m_page->sync_settings(false); });
        QVERIFY(m_page->generate_current());
        QCOMPARE(boxes.texts.value(1), QStringLiteral("Variablen erfolgreich generiert"));
        QCOMPARE(addr().find_addr_mg(1000, 3)->db_count(), 15);
    }

    // Contrasts the single generation, which adds to main group 1000, with the full one, which
    // replaces that group, and shows that the full one also stores and sends a changed list.
    void generate_all()
    {
        load({adam_module(0, 3, "Halle"), adam_module(403, 8, "Relais")});
        addr().add_or_update_addr_hg(ZT_Addr_HG(1000, "Meine Module"));
        // A group for ID 20, which no module has. It shows whether the main group was cleared.
        addr().add_or_update_addr_db(ZT_Addr_Db(1000, 20, 1, "Alt", 1));
        // In another main group: it has to survive the full generation.
        addr().add_or_update_addr_db(ZT_Addr_Db(5, 1, 1, "Andere", 1));
        ot::Box_Watcher boxes;
        // The single generation keeps the main group's name.
        tree()->setCurrentItem(row(0));
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
        QVERIFY(m_page->generate_current());
        QCOMPARE(addr().find_addr_hg(1000)->m_str_name, QByteArray("Meine Module"));

        // No: nothing written, nothing sent, although the list changed.
        QVERIFY(m_page->add_module(106));
        boxes.answers = {QMessageBox::No};
        QVERIFY(!m_page->generate_all());
        QVERIFY(addr().find_addr_db(1000, 20, 1));
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        QCOMPARE(m_rig->host.play_applied, 0);

        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
        QVERIFY(m_page->generate_all());
        const ZT_Addr_HG *hg = addr().find_addr_hg(1000);
        // The group was removed and created anew, so the name given by the user is gone, unlike
        // after the single generation above.
        QCOMPARE(hg->m_str_name, QByteArray("DCON IO"));
        QVERIFY(!addr().find_addr_mg(1000, 20));
        // IDs 3, 8 and 9: the two loaded modules and the one added before the question.
        QCOMPARE(hg->mg_count(), 3);
        QCOMPARE(addr().find_addr_mg(1000, 3)->db_count(), 15);
        QCOMPARE(addr().find_addr_mg(1000, 8)->db_count(), 20);
        // The added module got 9, one above the highest ID 8.
        QCOMPARE(addr().find_addr_mg(1000, 9)->db_count(), 8); // the new TM-P8
        QVERIFY(addr().find_addr_db(5, 1, 1));
        QCOMPARE(m_rig->host.play_applied, 1);
        // The changed list went to the controller first.
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{150, 152}));
        QCOMPARE(record().m_list_module.size(), 3);
    }

    // ---- module list ----

    void add_ids_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("want");
        QTest::newRow("1 2 7") << QList<int>{1, 2, 7} << 8;
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("only 0") << QList<int>{0} << 1;
        QTest::newRow("at 255") << QList<int>{255} << 255;
    }
    // Checks the cells of an added row, taking one catalogue type for all ID cases.
    void add_ids()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, want);
        QVector<ZT_ADAM_Module> modules;
        for (int id : ids)
            modules.append(adam_module(0, id));
        load(modules);
        QVERIFY(m_page->add_module(204));
        // New modules go to the end, so the index equals the number of rows before.
        QTreeWidgetItem *added = row(ids.size());
        QCOMPARE(added->text(CZT_HW_Settings_Adam::k_col_id), QString::number(want));
        // The type code is held as the item's own type as well as in a column; both have to agree.
        QCOMPARE(added->type(), 204);
        QCOMPARE(added->text(CZT_HW_Settings_Adam::k_col_type), QStringLiteral("204"));
        QCOMPARE(added->text(CZT_HW_Settings_Adam::k_col_type_text), QStringLiteral("I-7053"));
        QCOMPARE(added->text(CZT_HW_Settings_Adam::k_col_name), QStringLiteral("Digitalmodul, 16 Eingänge"));
        QCOMPARE(added->text(CZT_HW_Settings_Adam::k_col_priority), QStringLiteral("0"));
        // Each module gets an identifier in braces, 36 characters of lower-case hex digits and
        // hyphens.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$"))
                    .match(added->text(CZT_HW_Settings_Adam::k_col_guid))
                    .hasMatch());
        // Adding does not move the current row away from where the user was, except in an empty
        // list, where the new row may become current.
        QVERIFY(tree()->currentItem() != added || ids.isEmpty());
    }

    // With 64 rows loaded the next one is refused with a box, and add_module() reports it by
    // returning false.
    void add_limit()
    {
        QVector<ZT_ADAM_Module> modules;
        for (int i = 0; i < 64; ++i)
            modules.append(adam_module(0, i + 1));
        load(modules);
        ot::Box_Watcher boxes;
        QVERIFY(!m_page->add_module(0));
        QCOMPARE(tree()->topLevelItemCount(), 64);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens 64 Einträge.")});
    }

    // Checks the menu built from the module catalogue: the groups, the order within one of them
    // and the total over all of them.
    void add_menu()
    {
        QMenu menu;
        m_page->fill_add_menu(&menu);
        QStringList groups;
        for (QAction *a : menu.actions())
            groups << a->text();
        QCOMPARE(groups, (QStringList{"A-40xx", "I-70xx", "I-87xx", "TM-xx", "ZT-xx"}));
        const QList<QAction *> tm = menu.actions().at(3)->menu()->actions();
        QCOMPARE(tm.size(), 8);
        QCOMPARE(tm.at(0)->text(), QStringLiteral("TM_P8: Digitalmodul, 8 Eingänge"));
        // The action's data carries the type code, not the position in the menu.
        QCOMPARE(tm.at(7)->data().toInt(), 104);
        int entries = 0;
        for (QAction *g : menu.actions())
            entries += g->menu()->actions().size();
        QCOMPARE(entries, 19);
    }

    void error_counters()
    {
        load({adam_module(0, 3), adam_module(0, 5), adam_module(0, 3)});
        // Pairs of ID and counter split by semicolons. The empty part and the "7" without a colon
        // must be passed over without touching a row.
        QVERIFY(m_rig->receive(zt_msg::k_adam_status, "3:0;5:12;;7"));
        QCOMPARE(row(0)->text(CZT_HW_Settings_Adam::k_col_errors), QStringLiteral("0"));
        // A counter of 0 is green, any other red, as for the 12 of ID 5.
        QCOMPARE(row(0)->background(CZT_HW_Settings_Adam::k_col_errors).color(), QColor(Qt::green));
        QCOMPARE(row(1)->text(CZT_HW_Settings_Adam::k_col_errors), QStringLiteral("12"));
        QCOMPARE(row(1)->background(CZT_HW_Settings_Adam::k_col_errors).color(), QColor(Qt::red));
        // The second row with ID 3 keeps what the showing wrote (nothing).
        QCOMPARE(row(2)->text(CZT_HW_Settings_Adam::k_col_errors), QString());
        QCOMPARE(row(2)->background(CZT_HW_Settings_Adam::k_col_errors).style(), Qt::NoBrush);

        // Dots replace the old counters until the answer is there, while the colour of the last
        // result stays.
        ui()->m_toolButton_bus_status->click();
        QCOMPARE(row(1)->text(CZT_HW_Settings_Adam::k_col_errors), QStringLiteral("....."));
        QCOMPARE(row(1)->background(CZT_HW_Settings_Adam::k_col_errors).color(), QColor(Qt::red));
        ui()->m_toolButton_bus_status_reset->click();
        QVERIFY(m_rig->settle());
        // The first 155 is the status request. The reset sends 157 and then asks again with 155,
        // so that the rows show the counters after the reset.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{155, 157, 155}));
    }

    // The firmware entry depends on the type and on a connection; "Variablen generieren" is
    // offered offline too.
    void context_menu_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("ZT_DX3 online") << 401 << true
                                       << QStringList{"Variablen generieren", "Firmware Update"};
        QTest::newRow("ZT_DX3 offline") << 401 << false << QStringList{"Variablen generieren"};
        QTest::newRow("I-87037W") << 303 << true << QStringList{"Variablen generieren", "ID Programmieren"};
    }
    // Opens the menu for one row and then runs the tool entry it offers, if there is one.
    void context_menu()
    {
        QFETCH(int, type);
        QFETCH(bool, connected);
        QFETCH(QStringList, entries);
        load({adam_module(type, 4)});
        if (!connected)
            m_rig->disconnect_client();
        QMenu menu;
        m_page->fill_context_menu(&menu);
        QStringList texts;
        for (QAction *a : menu.actions())
            texts << a->text();
        QCOMPARE(texts, entries);
        if (entries.contains(QStringLiteral("Firmware Update"))) {
            // The last action is the tool entry, and its data selects the tool. The firmware
            // dialog does not block, so it can be checked right after the call.
            m_page->run_tool(menu.actions().last()->data().toInt());
            QVERIFY(fw()->isVisible());
            QCOMPARE(fw()->module_id(), 4);
        }
        if (entries.contains(QStringLiteral("ID Programmieren"))) {
            // The console runs modally; closed from its own loop.
            QTimer::singleShot(50, prg(), [this] { prg()->reject(); });
            m_page->run_tool(menu.actions().last()->data().toInt());
            QCOMPARE(console_texts(), (QList<QByteArray>{"BUS_STOP", "BUS_START"}));
        }
    }

    // Follows one record through the page twice: unchanged, where nothing may be sent, and edited,
    // where the text that arrived at the controller is parsed again.
    void record_cycle()
    {
        ZT_Settings_ADAM r;
        r.m_use_it = 1;
        // With this value the page shows the field for the port name; the toggling below shows
        // that it is hidden for 0.
        r.m_comm_port_typ = 5;
        r.m_str_com_port = "/dev/ttyS1";
        r.m_comm_baudrate = 7;
        r.m_timeout = 400;
        r.m_bus_sleeptime = 20;
        // Type 999 is not in the catalogue. Its row has an empty type text, but it must pass
        // through the page without loss.
        r.m_list_module = {adam_module(201, 2, "Flur"), adam_module(999, 9, "Fremd")};
        r.m_list_module[1].m_priority = 3;
        record().set_text(r.serialize());
        m_page->show();
        QVERIFY(m_rig->settle());
        QVERIFY(ui()->m_lineEdit_comm_port->isVisible());
        QCOMPARE(ui()->m_comboBox_baud->currentIndex(), 7);
        QCOMPARE(row(1)->text(CZT_HW_Settings_Adam::k_col_type_text), QString());
        QCOMPARE(row(1)->text(CZT_HW_Settings_Adam::k_col_priority), QStringLiteral("3"));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Adam::k_page_module));
        // The first row is current after loading, so the edit fields already show its name.
        QCOMPARE(ui()->m_lineEdit_name->text(), QStringLiteral("Flur"));
        // Unchanged: the hide sends nothing.
        m_rig->fake.clear_received();
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());

        // The name edit reaches the row; the down button moves it; sent on hide.
        m_page->show();
        tree()->setCurrentItem(row(0));
        ui()->m_toolButton_up->click(); // already first
        QCOMPARE(row(0)->text(CZT_HW_Settings_Adam::k_col_name), QStringLiteral("Flur"));
        row(0)->setSelected(true);
        // Writes into the current row at once, without any confirmation, and the name then moves
        // along with the row.
        ui()->m_lineEdit_name->setText(QStringLiteral("Küche"));
        ui()->m_toolButton_down->click();
        ui()->m_toolButton_down->click(); // already last
        QCOMPARE(row(1)->text(CZT_HW_Settings_Adam::k_col_name), QStringLiteral("Küche"));
        QCOMPARE(tree()->currentItem(), row(1));
        ui()->m_comboBox_comm_typ->setCurrentIndex(0);
        QVERIFY(!ui()->m_lineEdit_comm_port->isVisible());
        ui()->m_comboBox_comm_typ->setCurrentIndex(5);
        QVERIFY(ui()->m_lineEdit_comm_port->isVisible());
        // Leaves the port type at 0, which is the value expected in the sent record.
        ui()->m_comboBox_comm_typ->setCurrentIndex(0);
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{150, 152}));
        ZT_Settings_ADAM sent;
        // Parses what crossed the connection and not the local record, so the serialized text is
        // checked too.
        sent.set_text(text_of(m_rig->fake.received(150).at(0)));
        QCOMPARE(sent.m_list_module.size(), 2);
        // The unknown module is now first and still has its type number.
        QCOMPARE(sent.m_list_module[0].m_typ, 999);
        QCOMPARE(sent.m_list_module[1].m_str_name, QByteArray("Küche"));
        QCOMPARE(sent.m_comm_port_typ, 0);
        // A setting that was not edited keeps the value it was loaded with.
        QCOMPARE(sent.m_timeout, 400);

        // "Verwenden" off: the frame greys and the record goes at once.
        m_page->show();
        QVERIFY(m_rig->settle());
        // Separates what the click sends from what the showing may have sent.
        m_rig->fake.clear_received();
        ui()->m_checkbox_useit->click();
        QVERIFY(!ui()->m_frame_bg->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{150, 152}));
        QCOMPARE(record().m_use_it, 0);
    }

    // ---- console ----

    void console_show_close()
    {
        prg()->set_module(3, 0, QStringLiteral("4050"));
        prg()->show();
        QCOMPARE(prg()->windowTitle(), QStringLiteral("4050"));
        QVERIFY(!prg()->form()->m_groupBox_manual->isVisible());
        QCOMPARE(prg()->form()->m_comboBox_baud_neu->currentIndex(), 7);
        // The ID proposed as the new one is the module's present ID, so programming without a
        // change keeps it.
        QCOMPARE(prg()->form()->m_spinBox_id_neu->value(), 3);
        // The group for typed commands stays hidden until the dialog is double-clicked.
        QTest::mouseDClick(prg(), Qt::LeftButton);
        QVERIFY(prg()->form()->m_groupBox_manual->isVisible());
        prg()->hide();
        QCOMPARE(console_texts(), (QList<QByteArray>{"BUS_STOP", "BUS_START"}));
        QVERIFY(!prg()->bus_start_owed());
    }

    // The command follows the pattern %AANNTTCCFF. The ID goes in as two hex digits, 12 as 0C and
    // 255 as FF, and the baud code is the list index plus 3: index 7 gives 0A, 3 gives 06, 0 gives
    // 03. The number after BUS_CMD depends on the type: 12 for 301, 6 for the others here.
    void console_program_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("button");
        QTest::newRow("I-7055") << 201 << 1 << 7 << QByteArray("!01") << QList<QByteArray>{"BUS_CMD;6;%0001400A40\r"}
                                << "Programmiere  OK";
        // Types 104, 105 and 106 get a second command, $00P0, once the first one has been answered
        // with "!". Types 201 and 301 do not.
        QTest::newRow("TM-P8") << 106 << 2 << 3 << QByteArray("!02")
                               << QList<QByteArray>{"BUS_CMD;6;%0002400640\r", "BUS_CMD;6;$00P0\r"}
                               << "Programmiere  OK";
        // A reply starting with "?" counts as failure, and the second command is then held back.
        QTest::newRow("failed") << 106 << 2 << 7 << QByteArray("?02") << QList<QByteArray>{"BUS_CMD;6;%0002400A40\r"}
                                << "Programmiere  Fehler";
        // An empty reply is a failure as well, so the button does not stay at "läuft".
        QTest::newRow("no reply text") << 201 << 1 << 0 << QByteArray()
                                       << QList<QByteArray>{"BUS_CMD;6;%0001400340\r"} << "Programmiere  Fehler";
        // The type part is 08 here and not 40: it follows the analog range selected for this
        // module.
        QTest::newRow("TM-AD8 range") << 105 << 12 << 7 << QByteArray("!0C")
                                      << QList<QByteArray>{"BUS_CMD;6;%000C080A40\r", "BUS_CMD;6;$00P0\r"}
                                      << "Programmiere  OK";
        QTest::newRow("TM-DA1P1R1") << 104 << 1 << 7 << QByteArray("!01")
                                    << QList<QByteArray>{"BUS_CMD;6;%0001080A40\r", "BUS_CMD;6;$00P0\r"}
                                    << "Programmiere  OK";
        QTest::newRow("I-87046W") << 301 << 255 << 6 << QByteArray("!FF") << QList<QByteArray>{"BUS_CMD;12;%00FF400940\r"}
                                  << "Programmiere  OK";
    }
    // One programming run: the click sends the first command and leaves the run pending, the reply
    // ends it, sets the button text and may cause a second command.
    void console_program()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, baud);
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, button);
        open_console(id, type, QStringLiteral("Modul"));
        prg()->form()->m_comboBox_baud_neu->setCurrentIndex(baud);
        prg()->form()->m_pushButton_Program_id->click();
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmiere  läuft"));
        QVERIFY(prg()->id_pending());
        // Before the reply just the first command may be out; the complete list is compared at the
        // end.
        QCOMPARE(console_texts().value(0), sent.value(0));
        // A reply with text carries its terminating null, the empty one has no bytes at all, so
        // both forms of payload are covered.
        QVERIFY(m_rig->receive(zt_msg::k_adam_reply, reply.isEmpty() ? QByteArray() : reply + '\0'));
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), button);
        QCOMPARE(prg()->form()->m_lineEdit_cmd_rcv->text(), QString::fromLatin1(reply));
        QVERIFY(!prg()->id_pending());
        QCOMPARE(console_texts(), sent);
    }

    // Switching between module types has to exchange the analog page and refill its lists.
    void console_analog_page()
    {
        open_console(1, 105, QStringLiteral("TM-AD8"));
        QCOMPARE(prg()->form()->m_stackedWidget_analog->currentIndex(), int(zt_adam::k_page_tmadc8));
        QCOMPARE(prg()->form()->m_comboBox_analog_typ->currentText(), QStringLiteral("+/-10V"));
        QCOMPARE(prg()->form()->m_comboBox_analog_typ->count(), 5);
        prg()->hide();
        open_console(1, 104, QStringLiteral("TM-DA1P1R1"));
        QCOMPARE(prg()->form()->m_comboBox_analog_typ->currentText(), QStringLiteral("0 ~ 10V"));
        QCOMPARE(prg()->form()->m_tm_ad2_comboBox_analog_slew_rate->count(), 15);
        QCOMPARE(prg()->command_param(), QByteArray("6"));
        prg()->hide();
        // A type without analog part after one that has it: the lists must be emptied, or the
        // ranges of the module before would still be there to choose.
        open_console(1, 0, QStringLiteral("4050"));
        QCOMPARE(prg()->form()->m_stackedWidget_analog->currentIndex(), int(zt_adam::k_page_empty));
        QCOMPARE(prg()->form()->m_comboBox_analog_typ->count(), 0);
        QCOMPARE(prg()->form()->m_tm_ad2_comboBox_analog_slew_rate->count(), 0);
    }

    // An empty expected command means that the text is refused.
    void console_typed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("I-87046W") << 301 << 3 << "$AA2" << QByteArray("BUS_CMD;12;$032\r");
        // The first AA is replaced by the ID and the second is left as data: "$AAAA" for ID 2
        // becomes "$02AA".
        QTest::newRow("first AA only") << 0 << 2 << "$AAAA" << QByteArray("BUS_CMD;6;$02AA\r");
        // The longest text accepted; the carriage return is added behind it and is not counted.
        QTest::newRow("253 bytes") << 0 << 1 << QString(253, QLatin1Char('x')) << "BUS_CMD;6;" + QByteArray(253, 'x') + '\r';
        QTest::newRow("254 bytes") << 0 << 1 << QString(254, QLatin1Char('x')) << QByteArray();
        // The limit counts bytes, not characters: 127 umlauts take two bytes each in UTF-8, which
        // makes 254.
        QTest::newRow("254 bytes UTF-8") << 0 << 1 << QString(127, QChar(0xE4)) << QByteArray();
    }
    void console_typed()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        open_console(id, type, QStringLiteral("Modul"));
        ot::Box_Watcher boxes;
        prg()->form()->m_lineEdit_cmd_rcv->setText(QStringLiteral("alt"));
        prg()->form()->m_lineEdit_cmd_send->setText(typed);
        prg()->form()->m_pushButton_Send->click();
        QCOMPARE(console_texts(), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
        QCOMPARE(boxes.texts, sent.isEmpty() ? QStringList{QStringLiteral("Befehl zu lang (höchstens 253 Zeichen).")}
                                             : QStringList());
        // A typed command starts no programming run, so the reply below must leave the button's
        // text as it is, even though it begins with "!".
        QVERIFY(!prg()->id_pending());
        // A reply to a typed command only fills the fields.
        QVERIFY(m_rig->receive(zt_msg::k_adam_reply, "!01\0"));
        QCOMPARE(prg()->form()->m_label_cmd_rcv->text(), QStringLiteral("!01"));
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmieren"));
    }

    // Templates are command patterns per module type. Taking one fills the input field and sends
    // nothing.
    void console_templates()
    {
        prg()->set_module(10, 204, QStringLiteral("I-7053"));
        QMenu none;
        prg()->fill_template_menu(&none);
        QCOMPARE(none.actions().size(), 1);
        // A type without templates yields a lone separator instead of an empty menu.
        QVERIFY(none.actions().at(0)->isSeparator());

        prg()->set_module(10, 0, QStringLiteral("4050"));
        QMenu menu;
        prg()->fill_template_menu(&menu);
        QCOMPARE(menu.actions().size(), 7);
        prg()->take_template(menu.actions().at(2));
        // ID 10 is put in as two upper-case hex digits, 0A.
        QCOMPARE(prg()->form()->m_lineEdit_cmd_send->text(), QStringLiteral("$0A2"));
        // The menu was filled for ID 10. The ID is put in when a template is taken, so the same
        // actions now give 01.
        prg()->set_module(1, 0, QStringLiteral("4050"));
        prg()->take_template(menu.actions().at(1));
        // Just the address part is replaced; the other letters stay for the user to fill in.
        QCOMPARE(prg()->form()->m_label_cmd_send->text(), QStringLiteral("%01NNTTCCFF"));
        prg()->take_template(menu.actions().at(6));
        QCOMPARE(prg()->form()->m_lineEdit_cmd_send->text(), QStringLiteral("#01BB00"));
        QVERIFY(console_texts().isEmpty());
    }

    // Two reasons not to start a run. Both have to leave the button's text and the pending flag
    // untouched, or a later reply would be taken for the answer to a run.
    void console_refusals()
    {
        open_console(1, 201, QStringLiteral("I-7055"));
        ot::Box_Watcher boxes;
        // The entry for 230.400 baud can be selected, but is turned down on the click.
        prg()->form()->m_comboBox_baud_neu->setCurrentIndex(8);
        prg()->form()->m_pushButton_Program_id->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("230.400 Baud kann nicht programmiert werden.")});
        QVERIFY(!prg()->id_pending());
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmieren"));
        QVERIFY(console_texts().isEmpty());

        // Offline: no run, and said so.
        boxes.clear();
        m_rig->disconnect_client();
        prg()->form()->m_comboBox_baud_neu->setCurrentIndex(7);
        prg()->form()->m_pushButton_Program_id->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
        QVERIFY(!prg()->id_pending());
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmieren"));
    }

    // A run left open by hiding the console must not carry over into the next showing.
    void console_pending_cleared_by_show()
    {
        open_console(1, 106, QStringLiteral("TM-P8"));
        prg()->form()->m_pushButton_Program_id->click();
        QVERIFY(prg()->id_pending());
        prg()->hide();
        open_console(1, 106, QStringLiteral("TM-P8"));
        QVERIFY(!prg()->id_pending());
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmieren"));
        // A late reply that would have meant success and led to $00P0 if the run were still
        // pending.
        QVERIFY(m_rig->receive(zt_msg::k_adam_reply, "!01\0"));
        QCOMPARE(prg()->form()->m_pushButton_Program_id->text(), QStringLiteral("Programmieren"));
        // No protocol command for a run that was not this showing's.
        QVERIFY(console_texts().isEmpty());
    }

    // If the console is closed offline, the BUS_START cannot go out. It is remembered and sent
    // later, otherwise the bus would stay stopped.
    void console_bus_start_owed()
    {
        open_console(1, 0, QStringLiteral("4050"));
        m_rig->disconnect_client();
        prg()->hide();
        QVERIFY(prg()->bus_start_owed());
        QVERIFY(m_rig->connect_client());
        // The controller's update ended: the page hands it on.
        m_page->on_connect(true);
        QVERIFY(!prg()->bus_start_owed());
        QCOMPARE(console_texts(), QList<QByteArray>{"BUS_START"});
    }

    // What happens before the console opens from the page: a changed project is uploaded first,
    // and the console takes ID, type and title from the current row.
    void console_from_page()
    {
        load({adam_module(303, 7, "Ausgänge")});
        m_rig->store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Licht", 1));
        // The upload depends on this mark.
        m_rig->host.dock.set_modified(true);
        tree()->setCurrentItem(row(0));
        QVERIFY(m_page->prepare_console());
        QCOMPARE(m_rig->host.uploads, 1);
        QCOMPARE(prg()->module_type(), 303);
        QCOMPARE(prg()->windowTitle(), QStringLiteral("I-87037W"));
        QCOMPARE(prg()->form()->m_spinBox_id_man->value(), 7);
        QVERIFY(m_rig->settle());
        // The messages of the upload and nothing else: preparing does not show the console, so no
        // BUS_STOP is among them.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{500, 501, 502, 503, 504}));
    }

    // ---- firmware ----

    void firmware_send()
    {
        QByteArray content(1000, '\0');
        // Steps of 7 modulo 256 go through each byte value, since 7 and 256 share no factor. The
        // content thus holds nulls and bytes above 127, which a transfer treated as text would
        // damage.
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7);
        fw()->set_module_id(5);
        fw()->set_file(write_file(QStringLiteral("dx3.zfw"), content));
        fw()->show();
        QVERIFY(fw()->form()->m_pushButton_start->isEnabled());
        QVERIFY(!fw()->form()->m_frame_progress->isVisible());
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        fw()->form()->m_pushButton_start->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Update wirklich durchführen?")});
        QVERIFY(m_rig->settle());
        const QList<tt::Fake_Message> sent = m_rig->fake.received(zt_msg::k_module_firmware);
        QCOMPARE(sent.size(), 1);
        // One byte for the module ID, then the 1000 bytes of the file.
        QCOMPARE(sent[0].payload.size(), 1001);
        QCOMPARE(int(sent[0].payload[0]), 5);
        QCOMPARE(sent[0].payload.mid(1), content);
        QVERIFY(fw()->form()->m_frame_progress->isVisible());
        // Greyed while the transfer runs, so that it cannot be started twice.
        QVERIFY(!fw()->form()->m_pushButton_start->isEnabled());

        QVERIFY(m_rig->receive(zt_msg::k_module_firmware_progress, "512\0"));
        // The total is the size of the file without the ID byte.
        QCOMPARE(fw()->form()->m_label_progress->text(), QStringLiteral("512 von 1000 Bytes"));
        QCOMPARE(fw()->form()->m_progressBar->value(), 512);

        // Success and failure also while hidden, after the read returned.
        fw()->hide();
        boxes.clear();
        QVERIFY(m_rig->receive(zt_msg::k_module_firmware_done));
        // The box opens after the receiving call has returned, so this waits in the event loop for
        // it instead of checking at once.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(m_rig->receive(zt_msg::k_module_firmware_failed));
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts, (QStringList{QStringLiteral("Update erfolgreich durchgeführt."),
                                           QStringLiteral("Unbekannter Fehler beim Update des IO Moduls.")}));
        QCOMPARE(boxes.icons, (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Critical}));

        // The file dialog starts in the working folder; cancelled, it empties
        // the path and greys Start.
        fw()->show();
        m_rig->host.m_working_dir = m_dir.path();
        m_rig->host.dialog_folders.clear();
        // An empty answer plays a cancelled dialog.
        m_rig->host.file_answers = QStringList{QString()};
        fw()->form()->m_toolButton_open->click();
        QCOMPARE(m_rig->host.dialog_folders, QStringList{m_dir.path()});
        QVERIFY(fw()->form()->m_lineEdit_filename->text().isEmpty());
        QVERIFY(!fw()->form()->m_pushButton_start->isEnabled());
    }

    // In each row the question comes first, except for ID 256, which is turned down before it.
    void firmware_refused_data()
    {
        QTest::addColumn<QString>("file"); // "empty", "large", "missing" or a normal file
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("texts");
        const QString ask = QStringLiteral("Update wirklich durchführen?");
        QTest::newRow("empty file") << "empty" << 5 << true << QStringList{ask, "Fehler beim Öffnen der Datei."};
        QTest::newRow("missing file") << "missing" << 5 << true << QStringList{ask, "Fehler beim Öffnen der Datei."};
        QTest::newRow("too large") << "large" << 5 << true << QStringList{ask, "Datei zu groß für die Übertragung."};
        QTest::newRow("answered No") << "ok" << 5 << true << QStringList{ask};
        // The ID travels in a single byte, so 255 is the highest that can be sent.
        QTest::newRow("ID 256") << "ok" << 256 << true
                                << QStringList{"Modul-ID 256 kann nicht aktualisiert werden (höchstens 255)."};
    }
    void firmware_refused()
    {
        QFETCH(QString, file);
        QFETCH(int, id);
        QFETCH(bool, online);
        QFETCH(QStringList, texts);
        QString path;
        if (file == QLatin1String("empty")) {
            path = write_file(QStringLiteral("empty.zfw"), QByteArray());
        } else if (file == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("none.zfw"));
        } else if (file == QLatin1String("large")) {
            // Sparse: one byte more than a message can carry behind the ID.
            path = write_file(QStringLiteral("large.zfw"), QByteArray("x"));
            QFile f(path);
            // The file alone fills a message completely; the ID byte in front makes it one too
            // many.
            QVERIFY(f.resize(qint64(k_msg_max_payload)));
        } else {
            path = write_file(QStringLiteral("ok.zfw"), QByteArray(10, 'f'));
        }
        QVERIFY(!path.isEmpty());
        if (!online)
            m_rig->disconnect_client();
        fw()->set_module_id(id);
        fw()->set_file(path);
        fw()->show();
        ot::Box_Watcher boxes;
        // Just the row named "answered No" declines; the others confirm and so reach the checks of
        // the file.
        boxes.answers = {QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("answered No") ? QMessageBox::No
                                                                                                   : QMessageBox::Yes};
        fw()->form()->m_pushButton_start->click();
        QCOMPARE(boxes.texts, texts);
        // Start stays usable after a refusal, so another try is possible without choosing the file
        // again.
        QVERIFY(fw()->form()->m_pushButton_start->isEnabled());
        QVERIFY(!fw()->form()->m_frame_progress->isVisible());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(zt_msg::k_module_firmware), 0);
    }

    // Offline the question is asked all the same; the message is dropped
    // without a box and the dialog shows the transfer at 0.
    void firmware_offline()
    {
        m_rig->disconnect_client();
        fw()->set_module_id(5);
        fw()->set_file(write_file(QStringLiteral("ok.zfw"), QByteArray(10, 'f')));
        fw()->show();
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        fw()->form()->m_pushButton_start->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Update wirklich durchführen?")});
        QVERIFY(fw()->form()->m_frame_progress->isVisible());
        QCOMPARE(fw()->form()->m_progressBar->value(), 0);
        // The size of the file, although nothing arrived: the bar is set up when the transfer is
        // started, not by a reply.
        QCOMPARE(fw()->form()->m_progressBar->maximum(), 10);
        QVERIFY(!fw()->form()->m_pushButton_start->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(zt_msg::k_module_firmware), 0);
    }

    // Leading blanks are skipped, an optional sign is taken, and reading stops at the first
    // character that is no digit: "  12abc" gives 12. Without digits the result is 0.
    void progress_number_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("want");
        QTest::newRow("plain") << QByteArray("512") << 512;
        QTest::newRow("blanks and rest") << QByteArray("  12abc") << 12;
        QTest::newRow("sign") << QByteArray("-3") << -3;
        QTest::newRow("no digits") << QByteArray("abc") << 0;
        // Too large for an int: the result stays at the upper limit instead of wrapping round to
        // some other number.
        QTest::newRow("huge") << QByteArray("99999999999999") << INT_MAX;
    }
    void progress_number()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, want);
        QCOMPARE(CZT_HW_Settings_Adam_Fw_Update::progress_number(text), want);
    }
};

// As the class stands in a source file, its moc output is included behind it; leaving that out
// would break the link.
TARNO_TEST_MAIN(Tst_Adam)
#include "tst_adam.moc"

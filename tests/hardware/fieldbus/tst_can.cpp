// The two CAN pages against the fake controller: the panel bus page's
// record cycle (125, then 127) and its bus-system choice, the I/O module
// page's 40 spin boxes both ways, its record cycle (120, then 122), the
// address generation of its modules, and the screenshots of both.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "hardware/fieldbus/zt_hw_settings_can_hmi.h"
#include "hardware/fieldbus/zt_hw_settings_can_zt.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "model/zt_addr.h"
#include "settings_records/zt_settings_can.h"
#include "support/catalogue.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_can_hmi.h"
#include "ui_zt_hw_settings_can_zt.h"

namespace {

// Columns of zt_can::spin_columns().
enum { k_io56_serial = 0, k_io56_id, k_io8_serial, k_io8_id };

} // namespace

// Runs both CAN pages through the same path: a record goes into the store, the page is shown and
// edited, then left, and the ids of the sent messages and the stored record are compared. Sent ids
// pile up in the fake until clear_received(), so a test that checks a second step has to clear
// them first. The rig is rebuilt for each test and data row, and pages are made inside the tests
// because each needs its record in place before it is shown.
class Tst_Can : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;

    // These helpers return references into the rig's store, so writing through them changes what
    // the pages load. None may be kept beyond cleanup().
    ZT_Settings_CAN_HMI &hmi() const { return m_rig->store.m_settings_can_hmi; }
    ZT_Settings_CAN_ESD &esd() const { return m_rig->store.m_settings_can_esd; }
    ZT_Addr_Tree &addresses() const { return m_rig->store.m_addr_tree; }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
    }
    void cleanup() { m_rig.reset(); }

    void hmi_cycle()
    {
        // A field is its name, byte 2, its value and byte 3. The literal is split before the "1"
        // because "\x021" would be read as one longer hex escape. The sleep time is not in the
        // text, so the page shows 10 for it.
        hmi().set_text(QByteArray("m_use_it\x02" "1\x03"));
        auto page = m_rig->show_page<CZT_HW_Settings_Can_HMI>();
        Ui::CZT_HW_Settings_Can_HMI *ui = page->form();
        QCOMPARE(ui->m_can_sleeptime->value(), 10);
        QVERIFY(ui->m_frame_bg->isEnabled());
        // Unchanged: nothing goes out.
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());

        // The bus system is no part of the record and survives a reload.
        page->show();
        ui->m_can_comboBox_Bustyp->setCurrentIndex(1);
        QVERIFY(!page->is_modified());
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        page->show();
        // Index 1 is still chosen after leaving and showing the page again, although the record
        // holds nothing about it.
        QCOMPARE(ui->m_can_comboBox_Bustyp->currentText(), QStringLiteral("Kelmora"));

        ui->m_can_sleeptime->setValue(50);
        QVERIFY(m_rig->leave(page.get()));
        // 125 carries the record and 127 follows it; the order matters as much as the ids.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{125, 127}));
        // On the wire the record text is closed by one zero byte, which serialize() itself does
        // not add.
        QCOMPARE(m_rig->fake.received(125).first().payload, hmi().serialize() + '\0');
        QCOMPARE(hmi().m_sleeptime, 50);

        // The header marks the page and stores nothing by itself.
        page->show();
        // 125 and 127 from the edit above are still listed, and the empty check below would fail
        // on them.
        m_rig->fake.clear_received();
        // The box was checked from the loaded record, so this click turns it off, which greys the
        // frame.
        ui->m_checkbox_useit->click();
        QVERIFY(page->is_modified());
        QVERIFY(!ui->m_frame_bg->isEnabled());
        // Lets anything still under way reach the fake first, so that the empty list really means
        // nothing was sent.
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());

        // 125 reloads, 120 does not.
        ZT_Settings_CAN_HMI from;
        from.m_use_it = 1;
        from.m_sleeptime = 77;
        // An incoming 125 overrides the unsaved click above: the page takes 77 and drops its mark.
        QVERIFY(m_rig->receive(125, hw_text0(from.serialize())));
        QCOMPARE(ui->m_can_sleeptime->value(), 77);
        QVERIFY(!page->is_modified());
        ui->m_can_sleeptime->setValue(5);
        // 120 is the I/O module record. The unsaved 5 in this page has to survive it.
        QVERIFY(m_rig->receive(120, hw_text0(esd().serialize())));
        QCOMPARE(ui->m_can_sleeptime->value(), 5);

        // The public slot of the header: both fields follow the check box,
        // and the record is stored and sent.
        m_rig->fake.clear_received();
        // setChecked() does not emit clicked(), so the slot is called by name on the next line.
        ui->m_checkbox_useit->setChecked(false);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "slot_clicked_checkbox_useit"));
        QVERIFY(!ui->m_can_sleeptime->isEnabled() && !ui->m_can_comboBox_Bustyp->isEnabled());
        QCOMPARE(hmi().m_use_it, 0);
        // The slot stores the whole page and not just the check box, so the unsaved 5 reaches the
        // record too.
        QCOMPARE(hmi().m_sleeptime, 5);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{125, 127}));
        ui->m_checkbox_useit->setChecked(true);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "slot_clicked_checkbox_useit"));
        QVERIFY(ui->m_can_sleeptime->isEnabled() && ui->m_can_comboBox_Bustyp->isEnabled());
        QCOMPARE(hmi().m_use_it, 1);
    }

    void module_boxes()
    {
        ZT_Settings_CAN_ESD r;
        r.m_use_it = 1;
        r.m_serial_io_56[0] = 0x1234;
        r.m_id_io_56[0] = 5;
        // The box stops at 900000000, which is 35a4e900 in hex, so that is what the text check
        // below expects instead of the stored 4000000000.
        r.m_serial_io_8[9] = 4000000000u; // beyond the spin box
        r.m_id_io_8[9] = 127;
        esd().set_text(r.serialize());
        auto page = m_rig->show_page<CZT_HW_Settings_Can_ZT>();
        // spin() takes a column from the enum above and a row from 0. The labels count from 1, so
        // row 9 belongs to "IO 56: 10".
        QSpinBox *serial = page->spin(k_io56_serial, 0);
        QCOMPARE(serial->objectName(), QStringLiteral("m_spinBox_io56_serial_0"));
        QCOMPARE(serial->text(), QStringLiteral("1234"));
        QCOMPARE(page->spin(k_io56_id, 0)->value(), 5);
        QCOMPARE(page->spin(k_io8_id, 9)->objectName(), QStringLiteral("m_spinBox_io8_id_9"));
        QCOMPARE(page->spin(k_io8_serial, 9)->text(), QStringLiteral("35a4e900"));
        QCOMPARE(page->spin(k_io8_id, 9)->maximum(), 127);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_23"))->text(), QStringLiteral("IO 56: 10"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_13"))->text(), QStringLiteral("IO 8: 1"));
        // Left without an edit, the serial beyond the spin box stays as
        // stored and nothing is sent.
        const QByteArray before = esd().serialize();
        // Were the boxes read back without an edit, the stored 4000000000 would turn into the
        // 900000000 on display.
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        QCOMPARE(esd().m_serial_io_8[9], zt_ulong(4000000000u));
        QCOMPARE(esd().serialize(), before);
        // Filling the boxes from the record must not count as an edit, or just looking at the page
        // would mark it.
        QVERIFY(!m_rig->host.modified_calls.contains(true));

        // The header stores and sends at once and leaves the page marked.
        page->show();
        m_rig->fake.clear_received();
        m_rig->host.m_play = true;
        // Turns the page off, since the record was loaded with m_use_it at 1. Unlike the panel bus
        // page, the click alone stores and sends 120 and 122.
        page->form()->m_checkbox_useit->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{120, 122}));
        QCOMPARE(esd().m_use_it, 0);
        // The mark stays although the record has gone out and m_play is set.
        QVERIFY(page->is_modified());
    }

    // Each row sets up one module and gives the main group and number of addresses it should
    // yield. IO 56 modules belong to 3001 and IO 8 modules to 3000.
    void generation_data()
    {
        QTest::addColumn<int>("column");   // node column of the kind
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("serial");
        QTest::addColumn<int>("main_group");
        QTest::addColumn<int>("count");
        // 60 addresses are 4 analog values plus 56 inputs and outputs.
        QTest::newRow("IO 56: 1, node 5") << int(k_io56_id) << 0 << 5 << 0x77 << 3001 << 60;
        QTest::newRow("IO 8: 3, node 12") << int(k_io8_id) << 2 << 12 << 1 << 3000 << 8;
        // A module with serial 0 or node 0 counts as not fitted: it yields no address, though both
        // main groups are still created.
        QTest::newRow("serial 0") << int(k_io56_id) << 4 << 9 << 0 << 3001 << 0;
        QTest::newRow("node 0") << int(k_io8_id) << 1 << 0 << 5 << 3000 << 0;
    }
    void generation()
    {
        QFETCH(int, column);
        QFETCH(int, position);
        QFETCH(int, node);
        QFETCH(int, serial);
        QFETCH(int, main_group);
        QFETCH(int, count);
        esd().set_text(QByteArray("m_use_it\x02" "1\x03"));
        auto page = m_rig->show_page<CZT_HW_Settings_Can_ZT>();
        page->spin(column, position)->setValue(node);
        // In the enum the serial column stands directly before the node column of the same kind,
        // so column - 1 is the matching serial. Reordering the enum would break this.
        page->spin(column - 1, position)->setValue(serial);
        ot::Box_Watcher boxes;
        page->form()->pushButton_gen_var->click();
        // The success text appears even in the rows that generate no address at all.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Variablen erfolgreich generiert.")});
        // Stored and sent on the way.
        QVERIFY(m_rig->settle());
        // Generating stores the page first, so the record goes out although the page was never
        // left.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{120, 122}));
        QCOMPARE(m_rig->host.dock.sync_calls, (QList<bool>{true, false}));
        QCOMPARE(m_rig->host.dock.modified_calls, QList<bool>{true});
        // Both main groups, always.
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(3001)->m_str_name), QStringLiteral("HH IO56"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(3000)->m_str_name), QStringLiteral("HH IO8"));
        QCOMPARE(addresses().count_addr_db(), count);
        // Rows without a usable module have no addresses to walk through.
        if (!count)
            return;
        // The middle group number is the node number, so node 5 of an IO 56 module becomes 3001/5.
        const ZT_Addr_MG *mg = addresses().find_addr_mg(main_group, node);
        QCOMPARE(QString::fromUtf8(mg->m_str_name), main_group == 3001 ? QStringLiteral("IO56") : QStringLiteral("IO8"));
        QCOMPARE(mg->db_count(), count);
        // Sub-addresses start at 0. For IO 56, 0 to 3 are "ANALOG: 0" to "ANALOG: 3" with type 17,
        // then 4 is "IO: 0" and 59 is "IO: 55", both type 1. For IO 8, 0 to 7 are "IO: 0" to "IO:
        // 7" with type 0.
        for (int ug = 0; ug < count; ++ug) {
            const ZT_Addr_Db *db = addresses().find_addr_db(main_group, node, ug);
            QVERIFY(db);
            QString name;
            int eis = 0;
            if (main_group == 3000) {
                name = QStringLiteral("IO: %1").arg(ug);
            } else if (ug < 4) {
                name = QStringLiteral("ANALOG: %1").arg(ug);
                eis = 17;
            } else {
                name = QStringLiteral("IO: %1").arg(ug - 4);
                eis = 1;
            }
            QCOMPARE(QString::fromUtf8(db->m_str_comment), name);
            QCOMPARE(db->m_data_typ, eis);
        }

        // Again: hand-edited addresses stay, the group names come back.
        addresses().find_addr_db(main_group, node, 0)->m_str_comment = "von Hand";
        addresses().find_addr_mg(main_group, node)->m_str_name = "umbenannt";
        // Same module and same numbers as before, so the second run meets its own addresses. The
        // unchanged count at the end shows that it adds no duplicates.
        page->form()->pushButton_gen_var->click();
        QCOMPARE(QString::fromUtf8(addresses().find_addr_db(main_group, node, 0)->m_str_comment),
                 QStringLiteral("von Hand"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(main_group, node)->m_str_name),
                 main_group == 3001 ? QStringLiteral("IO56") : QStringLiteral("IO8"));
        QCOMPARE(addresses().count_addr_db(), count);
    }

    void form_rows()
    {
        // Set before the form is built, so that the form already knows of the CAN hardware when it
        // is asked for its pages.
        m_rig->host.m_can_esd = true;
        CZT_Hardware_Main_Form form(nullptr, &m_rig->host);
        form.show_page(15);
        QVERIFY(qobject_cast<CZT_HW_Settings_Can_HMI *>(form.current_page()));
        form.show_page(16);
        QVERIFY(qobject_cast<CZT_HW_Settings_Can_ZT *>(form.current_page()));
    }

    // Every text of the KNX, 1-Wire and CAN pages is in their catalogues.
    void catalogued_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *lang : {"de", "en", "ru"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    // Compares both ways: each text in the sources needs a filled entry in the catalogue, and each
    // entry needs a text that still uses it.
    void catalogued()
    {
        QFETCH(QString, language);
        QSet<tt::Catalogue_Key> wanted;
        for (const char *page : {"knx", "owfs", "can_hmi", "can_zt"}) {
            const QString base = QStringLiteral("hardware/fieldbus/zt_hw_settings_%1.").arg(QLatin1String(page));
            wanted += tt::class_tr_texts(tt::source_path(base + QLatin1String("cpp")));
            wanted += tt::form_texts(tt::source_path(base + QLatin1String("ui")));
        }
        // Two texts known to exist guard the loops below. If the readers found nothing, the first
        // loop would pass without checking a thing.
        QVERIFY(wanted.contains({QStringLiteral("CZT_HW_Settings_KNX"), QStringLiteral("tarnovalis KNXD Gateway")}));
        QVERIFY(wanted.contains({QStringLiteral("CZT_HW_Settings_Owfs"), QStringLiteral("lade...")}));
        QString lang;
        const QMap<tt::Catalogue_Key, QString> ts = tt::read_catalogue(
            tt::source_path(QStringLiteral("hardware/fieldbus/translations/hw_knx_owfs_can_%1.ts").arg(language)),
            &lang);
        // The catalogue may name a region as well, so "de_DE" is accepted for "de".
        QVERIFY(lang.startsWith(language));
        for (const tt::Catalogue_Key &k : wanted) {
            QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
            QVERIFY(!ts.value(k).isEmpty());
            // Placeholders such as %1 must be the same in the translation, or arg() would drop a
            // value or leave a marker in the shown text.
            QCOMPARE(tt::place_markers(ts.value(k)), tt::place_markers(k.second));
        }
        for (auto it = ts.cbegin(); it != ts.cend(); ++it)
            QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            // Has to be in force before the pages are built in this round, so that their texts
            // come up in the right language. It ends with the loop body.
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            hmi().set_text(QByteArray("m_use_it\x02" "1\x03"));
            ZT_Settings_CAN_ESD r;
            r.m_use_it = 1;
            // The largest serial the box can show, so the picture covers the widest hex text.
            r.m_serial_io_56[0] = 0x35a4e900;
            r.m_id_io_56[0] = 5;
            r.m_serial_io_8[2] = 0xbeef;
            r.m_id_io_8[2] = 12;
            esd().set_text(r.serialize());
            CZT_HW_Settings_Can_HMI hmi_page(nullptr, &m_rig->host);
            hmi_page.resize(400, 300);
            hmi_page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&hmi_page));
            QVERIFY(ot::screenshot(&hmi_page, QStringLiteral("can/can_hmi_%1").arg(lang)));
            hmi_page.hide();
            CZT_HW_Settings_Can_ZT zt_page(nullptr, &m_rig->host);
            zt_page.resize(680, 433);
            zt_page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&zt_page));
            QVERIFY(ot::screenshot(&zt_page, QStringLiteral("can/can_zt_%1").arg(lang)));
            zt_page.hide();
        }
    }
};

TARNO_TEST_MAIN(Tst_Can)
#include "tst_can.moc"

// The Modbus slave page against the fake controller: the register map
// between record and table, adding, the editors on several rows, copy and
// paste, deleting, address drops with their gate, the list limit and the
// record cycle (172, 173).
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "hardware/fieldbus/zt_hw_settings_modbus_slave.h"
#include "settings_records/zt_settings_modbus.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_modbus_slave.h"

using namespace zt_modbus;

namespace {

// Fields not set here keep the record type's own defaults. The default code 3, factor 1 and offset
// 0 are also the values add_rows() expects in a freshly added row.
ZT_Modbus_Slave_Entry entry(int addr, const ZT_Addr &a, int code = 3, double factor = 1.0, double offset = 0.0)
{
    ZT_Modbus_Slave_Entry e;
    e.m_addr = addr;
    e.m_addr_db.set_address(a);
    e.m_function_code = code;
    e.m_faktor = factor;
    e.m_offset = offset;
    return e;
}

} // namespace

// Every test function starts with a new rig and a new page. Most fill the store's record through
// load(), act on the page's table and editors, and then check the cells, the record after the page
// is left or hidden, or the message ids that went out.
class Tst_Modbus_Slave : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    // Declared after m_rig because the page keeps working with the rig's host. Members are
    // destroyed in reverse order, so the page goes first here too.
    std::unique_ptr<CZT_HW_Settings_Modbus_Slave> m_page;

    QTreeWidget *table() const { return m_page->tree(); }
    Ui::CZT_HW_Settings_Modbus_Slave *ui() const { return m_page->form(); }
    // Refers to the live record inside the current rig's store, so writes through it are what the
    // page sees. The reference is valid only until cleanup() drops the rig.
    ZT_Settings_MODBUS_SLAVE &record() const { return m_rig->store.m_settings_modbus_slave; }
    QTreeWidgetItem *row(int i) const { return table()->topLevelItem(i); }
    QTreeWidget &dock() const { return m_rig->host.dock.tree; }

    // Entry i gets register i + 1 and address 1/1/(i + 1), so row 0 shows register 1 and 1/1/1. A
    // failing QVERIFY in here marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void load(int rows)
    {
        ZT_Settings_MODBUS_SLAVE r;
        r.m_use_it = 1;
        r.m_id = 7;
        r.m_typ = 2;
        r.m_com_param = "1;;3;0;0;0;";
        for (int i = 0; i < rows; ++i)
            r.m_list_entry.append(entry(i + 1, ZT_Addr(1, 1, i + 1)));
        // The record is filled from serialized text, so the test values pass through the same text
        // form that leaving the page is compared with. This must come before show(), which brings
        // the rows into the table.
        record().set_text(r.serialize());
        record().parse();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // Called before the copy, paste and delete steps. hasFocus() is true only in the active
    // window, so the window is activated and waited for first.
    void focus_table()
    {
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        table()->setFocus();
        QVERIFY(table()->hasFocus());
    }
    void select_only(const QList<int> &rows, int current)
    {
        // Making an item current also selects it, so this comes first and the selection is cleared
        // afterwards. clearSelection() leaves the current item alone, which lets the current row
        // and the selected rows be set independently.
        table()->setCurrentItem(row(current));
        table()->clearSelection();
        for (int i : rows)
            row(i)->setSelected(true);
    }
    // Dock rows of the address texts, all selected, the first current.
    void dock_select(const QStringList &addrs)
    {
        dock().clear();
        dock().setColumnCount(7);
        // With single selection, selecting each further row would drop the one before it, and a
        // drop would see one address only.
        dock().setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const QString &a : addrs) {
            auto *item = new QTreeWidgetItem(&dock(), 2);
            item->setText(6, a);
        }
        // Must precede the selecting loop, because changing the current item in this mode resets
        // the selection to that one item.
        dock().setCurrentItem(dock().topLevelItem(0));
        for (int i = 0; i < dock().topLevelItemCount(); ++i)
            dock().topLevelItem(i)->setSelected(true);
    }
    QStringList column(int c) const { return hw_column_texts(table(), c); }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_page.reset(new CZT_HW_Settings_Modbus_Slave(nullptr, &m_rig->host));
        m_page->resize(704, 489);
        // Ties the rig to this page instance, so a test that replaces the page has to do this
        // again for the new one.
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        // The page was given a pointer to the rig's host, so it has to be gone before the rig is.
        m_page.reset();
        m_rig.reset();
    }

    void record_to_table()
    {
        load(3);
        QCOMPARE(table()->topLevelItemCount(), 3);
        QCOMPARE(column(ms_addr), (QStringList{"1/1/1", "1/1/2", "1/1/3"}));
        QVERIFY(row(0)->flags() & Qt::ItemIsEditable);
        QVERIFY(table()->isColumnHidden(ms_type));
        // No row is current right after loading, so the register editors are locked; add_rows()
        // shows them enabled once a row is current.
        QVERIFY(!ui()->m_groupBox_register->isEnabled());
        QCOMPARE(ui()->m_spinBox_node_id->value(), 7);
        QCOMPARE(ui()->m_comboBox_register_function_code->count(), 8);
        // Hidden record fields stay as they were.
        ui()->m_spinBox_node_ip_port->setValue(1502);
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_port, 1502);
        QCOMPARE(record().m_typ, 2);
        QCOMPARE(record().m_com_param, QByteArray("1;;3;0;0;0;"));
        QCOMPARE(record().m_list_entry[2].m_addr_db.address(), ZT_Addr(1, 1, 3));
        QCOMPARE(record().m_list_entry[2].m_anzahl, 1);
    }

    void add_rows()
    {
        load(0);
        ui()->m_toolButton_add_unit->click();
        QCOMPARE(column(ms_register), QStringList{"1"});
        QCOMPARE(row(0)->text(ms_addr), QStringLiteral("0/0/0"));
        QCOMPARE(row(0)->text(ms_code), QStringLiteral("3"));
        QCOMPARE(row(0)->text(ms_factor), QStringLiteral("1"));
        // Rows made by the button are not editable in place, unlike the loaded rows checked in
        // record_to_table().
        QVERIFY(!(row(0)->flags() & Qt::ItemIsEditable));
        // The new row is current and selected; the editors show it.
        QCOMPARE(table()->currentItem(), row(0));
        QCOMPARE(table()->selectedItems(), QList<QTreeWidgetItem *>{row(0)});
        QCOMPARE(ui()->m_comboBox_register_function_code->currentIndex(), 2);
        QVERIFY(ui()->m_groupBox_register->isEnabled());
        // Hiding stores the table into the record, so it has to happen before load() writes five
        // new entries. It also makes the show() in load() a real one that fills the table again.
        m_page->hide();
        load(5);
        // Shows how a new register number is formed: it is the row count plus one, not the highest
        // number plus one. With five rows and a 77 among them, the new row gets 6, not 78.
        row(2)->setText(ms_register, QStringLiteral("77"));
        ui()->m_toolButton_add_unit->click();
        QCOMPARE(row(5)->text(ms_register), QStringLiteral("6"));
        QCOMPARE(table()->currentItem(), row(5));
        QCOMPARE(row(2)->text(ms_register), QStringLiteral("77"));
        QVERIFY(m_page->is_modified());
    }

    void editors_write_selected_rows()
    {
        load(4);
        // Row 3 stays unselected as the control: it must keep factor 1 and code 3 while the
        // editors write to the other three.
        select_only({0, 1, 2}, 0);
        ui()->m_spinBox_register_faktor->setValue(2.5);
        QCOMPARE(column(ms_factor), (QStringList{"2.5", "2.5", "2.5", "1"}));
        ui()->m_comboBox_register_function_code->setCurrentIndex(7);
        QCOMPARE(row(1)->text(ms_code), QStringLiteral("16"));
        QCOMPARE(row(3)->text(ms_code), QStringLiteral("3"));
        // Code 15 shows index 6; a code outside the table index 0.
        row(3)->setText(ms_code, QStringLiteral("15"));
        table()->setCurrentItem(row(3));
        QCOMPARE(ui()->m_comboBox_register_function_code->currentIndex(), 6);
        row(2)->setText(ms_code, QStringLiteral("99"));
        table()->setCurrentItem(row(2));
        QCOMPARE(ui()->m_comboBox_register_function_code->currentIndex(), 0);
        // A click selects the row's address in the dock.
        emit table()->itemClicked(row(1), 0);
        QCOMPARE(m_rig->host.dock.selected, QList<ZT_Addr>{ZT_Addr(1, 1, 2)});
    }

    void moves()
    {
        load(3);
        table()->setCurrentItem(row(0));
        // Factor 4 marks the row, so the columns show that the whole row travels and not just its
        // register number.
        ui()->m_spinBox_register_faktor->setValue(4);
        ui()->m_toolButton_down->click();
        QCOMPARE(column(ms_register), (QStringList{"2", "1", "3"}));
        QCOMPARE(column(ms_factor), (QStringList{"1", "4", "1"}));
        QCOMPARE(table()->currentItem(), row(1));
        ui()->m_toolButton_up->click();
        // The first click brought the row back to the top; this one has nowhere to go and must
        // change nothing.
        ui()->m_toolButton_up->click();
        QCOMPARE(column(ms_register), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(ms_addr), (QStringList{"1/1/1", "1/1/2", "1/1/3"}));
    }

    void factors_keep_their_digits()
    {
        ZT_Settings_MODBUS_SLAVE r;
        r.m_use_it = 1;
        r.m_list_entry = {entry(1, ZT_Addr(1, 1, 1), 3, 12345.678912, 1234567), entry(2, ZT_Addr(), 3, 1234567, -0.5),
                          entry(3, ZT_Addr(), 3, 0.00001, 0.123456)};
        record().set_text(r.serialize());
        record().parse();
        // Taken after parsing, so it is the record's own text form and can be compared byte for
        // byte once the page has been left.
        const QByteArray before = record().serialize();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // The cells show six significant digits; the record keeps them all.
        QCOMPARE(row(0)->text(ms_factor), QStringLiteral("12345.7"));
        QCOMPARE(row(0)->text(ms_offset), QStringLiteral("1.23457e+06"));
        QCOMPARE(row(1)->text(ms_offset), QStringLiteral("-0.5"));
        // Visiting rows rounds nothing that was not edited (the editors
        // show four decimals).
        for (int i : {0, 1, 2, 0})
            table()->setCurrentItem(row(i));
        QCOMPARE(row(2)->text(ms_factor), QStringLiteral("1e-05"));
        QCOMPARE(row(2)->text(ms_offset), QStringLiteral("0.123456"));
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
        // A copied row keeps the numbers behind its cells.
        m_page.reset(new CZT_HW_Settings_Modbus_Slave(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        focus_table();
        select_only({0}, 0);
        m_page->edit_copy();
        // The copied text carries only the rounded cells, yet the pasted entry below must have
        // 12345.678912 and 1234567. Paste therefore cannot rebuild the numbers from this text
        // alone, which would give 12345.7 and 1234570.
        QCOMPARE(m_page->copy_list(), QStringList{QStringLiteral("1;1/1/1;3;0;12345.7;1.23457e+06;")});
        m_page->edit_paste();
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_list_entry.size(), 4);
        QCOMPARE(record().m_list_entry[3].m_faktor, 12345.678912);
        QCOMPARE(record().m_list_entry[3].m_offset, 1234567.0);
    }

    void copy_and_paste()
    {
        load(4);
        focus_table();
        select_only({0}, 0);
        m_page->edit_copy();
        // Each cell is followed by a semicolon: register 1, address 1/1/1, code 3, a 0, factor 1
        // and offset 0.
        QCOMPARE(m_page->copy_list(), QStringList{QStringLiteral("1;1/1/1;3;0;1;0;")});
        // Nothing selected: the list stays.
        table()->clearSelection();
        m_page->edit_copy();
        QCOMPARE(m_page->copy_list().size(), 1);
        m_page->edit_paste();
        QCOMPARE(table()->topLevelItemCount(), 5);
        // The pasted row does not keep the copied register 1; it is numbered like an added row,
        // four rows plus one.
        QCOMPARE(row(4)->text(ms_register), QStringLiteral("5"));
        QCOMPARE(row(4)->text(ms_addr), QStringLiteral("1/1/1"));
        QCOMPARE(row(4)->text(ms_offset), QStringLiteral("0"));
    }

    void delete_rows()
    {
        load(4);
        focus_table();
        select_only({1}, 1);
        {
            ot::Box_Watcher boxes;
            m_page->edit_delete();
            QVERIFY(boxes.texts.isEmpty());
        }
        // The remaining rows keep their register numbers; the gap at 2 is not closed.
        QCOMPARE(column(ms_register), (QStringList{"1", "3", "4"}));
        focus_table();
        select_only({0, 1}, 0);
        ot::Box_Watcher boxes;
        m_page->edit_delete();
        // No answer was set, so the question does not count as confirmed and all three rows stay.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Einträge wirklich löschen?")});
        QCOMPARE(table()->topLevelItemCount(), 3);
        // Rows 0 and 1 are still selected from the refused attempt, so the button asks about the
        // same two, and Yes leaves only register 4.
        boxes.answers = {QMessageBox::Yes};
        ui()->m_toolButton_remove->click();
        QCOMPARE(column(ms_register), QStringList{"4"});
    }

    void drops()
    {
        load(4);
        dock_select({"2/3/4 ", "2/3/5 ", "2/3/6 "});
        // Onto the second-to-last row: two rows take the first two.
        QVERIFY(m_page->drop_addresses(row(2), &dock()));
        QCOMPARE(column(ms_addr), (QStringList{"1/1/1", "1/1/2", "2/3/4 ", "2/3/5 "}));
        QCOMPARE(m_page->drop_ticks_left(), 2);
        // A second drop within two ticks is refused.
        QVERIFY(!m_page->drop_addresses(nullptr, &dock()));
        m_page->timer_tick();
        QVERIFY(!m_page->drop_addresses(nullptr, &dock()));
        m_page->timer_tick();
        // Onto empty space: one row each.
        QVERIFY(m_page->drop_addresses(nullptr, &dock()));
        QCOMPARE(table()->topLevelItemCount(), 7);
        QCOMPARE(row(6)->text(ms_register), QStringLiteral("7"));
        QCOMPARE(row(6)->text(ms_addr), QStringLiteral("2/3/6 "));
        QCOMPARE(row(6)->text(ms_code), QStringLiteral("3"));
        QCOMPARE(row(6)->text(ms_type), QStringLiteral("0"));
        QCOMPARE(row(6)->text(ms_factor), QStringLiteral("1"));
        QCOMPARE(row(6)->text(ms_offset), QStringLiteral("0"));
        QVERIFY(m_page->is_modified());
        m_page->hide();
        // The cell text carries the dock's trailing blank, but the stored address equals plain
        // 2/3/6.
        QCOMPARE(record().m_list_entry[6].m_addr_db.address(), ZT_Addr(2, 3, 6));
        m_page->show();
        // One dock row onto a row: the dock's current address.
        m_page->timer_tick();
        m_page->timer_tick();
        dock_select({"5/5/5 "});
        QVERIFY(m_page->drop_addresses(row(0), &dock()));
        QCOMPARE(row(0)->text(ms_addr), QStringLiteral("5/5/5 "));
        // In Login/Play, or from another tree: refused.
        m_page->timer_tick();
        m_page->timer_tick();
        m_rig->host.m_play = true;
        QVERIFY(!m_page->drop_addresses(nullptr, &dock()));
        m_rig->host.m_play = false;
        QTreeWidget other;
        QVERIFY(!m_page->drop_addresses(nullptr, &other));
        QCOMPARE(table()->topLevelItemCount(), 7);
    }

    void limits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("256th row added") << "add";
        QTest::newRow("256th row pasted") << "paste";
        QTest::newRow("256th row dropped") << "drop";
    }
    // Each command starts from a full list of 255 rows and tries to add exactly one more. All must
    // end in the same single message and an unchanged row count.
    void limits()
    {
        QFETCH(QString, command);
        load(255);
        focus_table();
        select_only({0}, 0);
        // Done for all three commands, though only paste needs it: without a copied row, paste
        // would have nothing to add and would never reach the limit.
        m_page->edit_copy();
        // Clears whatever the setup left behind, so the last check speaks only about the refused
        // command.
        m_page->set_modified(false);
        ot::Box_Watcher boxes;
        if (command == QLatin1String("add")) {
            ui()->m_toolButton_add_unit->click();
        } else if (command == QLatin1String("paste")) {
            m_page->edit_paste();
        } else {
            dock_select({"2/3/4 "});
            m_page->drop_addresses(nullptr, &dock());
        }
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens 255 Einträge.")});
        QCOMPARE(table()->topLevelItemCount(), 255);
        // A refused command is no edit.
        QVERIFY(!m_page->is_modified());
    }

    void record_cycle()
    {
        load(2);
        table()->setCurrentItem(row(0));
        // Writes to row 0, the current row. This one edit is what makes leaving store the record
        // and send 172 followed by 173.
        ui()->m_spinBox_register_addr_num->setValue(40);
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{172, 173}));
        QCOMPARE(record().m_list_entry[0].m_addr, 40);
        // Unchanged, also going online: nothing.
        m_rig->fake.clear_received();
        m_page->show();
        m_page->set_online(true);
        QVERIFY(!m_page->isEnabled());
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        m_page->set_online(false);
        // The controller's 172 rebuilds the table; other ids do nothing.
        m_page->show();
        ZT_Settings_MODBUS_SLAVE r;
        r.m_use_it = 1;
        r.m_list_entry = {entry(9, ZT_Addr(3, 3, 3))};
        QVERIFY(m_rig->receive(172, r.serialize()));
        QCOMPARE(column(ms_addr), QStringList{"3/3/3"});
        // Emptied by hand, so that a rebuild set off by id 170 would show up as rows coming back.
        table()->clear();
        QVERIFY(m_rig->receive(170, QByteArray("m_use_it=1")));
        QCOMPARE(table()->topLevelItemCount(), 0);
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            // Created after the language is switched, so its texts are set up in that language,
            // and destroyed before the language object, which was declared earlier. The page from
            // init() is not used here.
            CZT_HW_Settings_Modbus_Slave page(nullptr, &m_rig->host);
            ZT_Settings_MODBUS_SLAVE r;
            r.m_use_it = 1;
            r.m_id = 1;
            r.m_list_entry = {entry(1, ZT_Addr(1, 1, 1)), entry(2, ZT_Addr(1, 1, 2), 4, 0.1, 5),
                              entry(3, ZT_Addr(2, 0, 7), 16, 2.5, -10)};
            record().set_text(r.serialize());
            record().parse();
            page.resize(760, 489);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // Makes the second entry current, so the picture shows the register editors enabled
            // and filled with code 4, factor 0.1 and offset 5.
            page.tree()->setCurrentItem(page.tree()->topLevelItem(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("modbus/modbus_slave_%1").arg(lang)));
            page.hide();
        }
    }
};

// The test class with Q_OBJECT is defined in this .cpp and not in a header, so its moc output has
// to be included at the end, after the class.
TARNO_TEST_MAIN(Tst_Modbus_Slave)
#include "tst_modbus_slave.moc"

// The DMX page against the fake controller: adapters and channels both
// ways between record and tree, the adapter commands and the serial
// dialog, the IP field, the address drops, numbering, moves, copy and paste,
// and the record cycle (198, 199).
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_dmx.h"

using namespace zt_dmx;

namespace {

// Makes a channel that points at an address by number only. It sets no name, so names seen in the
// tree come from the project's addresses.
ZT_DMX_Channel channel(int number, const ZT_Addr &a, int init = 0)
{
    ZT_DMX_Channel c;
    c.m_channel = number;
    c.m_init_on_start = init;
    c.m_addr_db.set_address(a);
    return c;
}

// Channels count from 0 and their addresses from 1/1/1, so channel 2 points at 1/1/3. The guid is
// made from the name, so adapters named alike share it. The serial text equals the one a newly
// added adapter gets.
ZT_DMX_Adapter adapter(const char *name, int channels)
{
    ZT_DMX_Adapter a;
    a.m_str_name = name;
    a.m_str_guid = QByteArray("{guid-") + name + "}";
    a.m_str_serial_param = "1;;9;1;0;0";
    for (int i = 0; i < channels; ++i)
        a.m_list_channel.append(channel(i, ZT_Addr(1, 1, i + 1)));
    return a;
}

} // namespace

// Works on one page per test, with records loaded through load() and read back from the store
// after the page is left. The tree is the page's working copy: rows are filled from the record on
// show, the editor writes back to the current row when another becomes current, and hiding the
// page stores the tree and sends it if it changed. Most checks therefore read tree texts by
// column. Copy and paste work only while the tree has the focus, and address drops only from the
// host's dock tree.
class Tst_DMX : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    // Declared after the rig and reset before it in cleanup(), since the page holds a pointer to
    // the rig's host.
    std::unique_ptr<CZT_HW_Settings_DMX> m_page;

    QTreeWidget *tree() const { return m_page->tree(); }
    Ui::CZT_HW_Settings_DMX *ui() const { return m_page->form(); }
    ZT_Settings_DMX &record() const { return m_rig->store.m_settings_dmx; }
    QTreeWidgetItem *top(int i) const { return tree()->topLevelItem(i); }
    QTreeWidget &dock() const { return m_rig->host.dock.tree; }

    // Takes a copy so that the header can be switched on without touching the caller's record. The
    // record passes through its text form, as it would when received. The page has to be hidden on
    // entry, because show() on a visible page loads nothing new.
    void load(ZT_Settings_DMX r)
    {
        r.m_use_it = 1;
        record().set_text(r.serialize());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // Two adapters: "A" with three channels 1/1/1..3, "B" with two.
    void load_sample()
    {
        ZT_Settings_DMX r;
        r.m_list_adapter = {adapter("A", 3), adapter("B", 2)};
        load(r);
    }
    // A widget gets the keyboard focus only in the active window, so the window is activated and
    // waited for first. edit_copy() and edit_paste() depend on it.
    void focus_tree()
    {
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        tree()->setFocus();
        QVERIFY(tree()->hasFocus());
    }
    void select_only(const QList<QTreeWidgetItem *> &items, QTreeWidgetItem *current)
    {
        tree()->clearSelection();
        // NoUpdate moves the current row without selecting it, so a test can have a current row
        // that is not part of the selection. Done before the rows are selected, so the selection
        // stays as asked for.
        tree()->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    // Dock rows of the given types and address texts, all selected.
    void dock_select(const QList<QPair<int, QString>> &rows)
    {
        dock().clear();
        // The address is read from column 6, so seven columns are needed.
        dock().setColumnCount(7);
        // The default mode keeps a single selected row, and a drop of several addresses would
        // shrink to the last one.
        dock().setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const auto &r : rows) {
            // The number is the row's item type: 2 stands for an address, while drop_gate() uses 0
            // and 1 for group rows.
            auto *item = new QTreeWidgetItem(&dock(), r.first);
            item->setText(6, r.second);
            item->setSelected(true);
        }
    }
    // The texts of one column in row order, so one comparison covers both the values and the order
    // of an adapter's channels.
    QStringList column(QTreeWidgetItem *parent, int col) const
    {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->text(col);
        return out;
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        // The project knows 1/1/1 to 1/1/5 and 2/3/4 only. 7/7/7 and 9/9/9 are left out, and tests
        // use them as unknown addresses.
        ZT_Addr_Tree &t = m_rig->store.m_addr_tree;
        for (int i = 1; i <= 5; ++i)
            t.add_or_update_addr_db(ZT_Addr_Db(1, 1, i, "Licht " + QByteArray::number(i), 1));
        t.add_or_update_addr_db(ZT_Addr_Db(2, 3, 4, "Dimmer", 5));
        m_page.reset(new CZT_HW_Settings_DMX(nullptr, &m_rig->host));
        m_page->resize(780, 526);
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    // An adapter name longer than a line edit keeps by default: showing the
    // adapter in its editor and leaving it keeps the whole name.
    void long_name()
    {
        // Six characters times 10923 are 65538, cut to 65536, twice the 32767 a QLineEdit allows
        // by default. An editor with that default would cut the name and write the short one back.
        const QByteArray name = QString(QStringLiteral("Bühne ")).repeated(10923).left(65536).toUtf8();
        ZT_Settings_DMX r;
        r.m_list_adapter = {adapter("A", 1), adapter("B", 0)};
        r.m_list_adapter[0].m_str_name = name;
        load(r);
        tree()->setCurrentItem(tree()->topLevelItem(0));
        QCOMPARE(m_page->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_dmx_name"))->text().size(), 65536);
        // Changing the current row writes the editor back into "A", which is the step that could
        // lose part of the name.
        tree()->setCurrentItem(tree()->topLevelItem(1));
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        QCOMPARE(record().m_list_adapter.value(0).m_str_name, name);
    }

    void form()
    {
        QCOMPARE(ui()->label_4->text(), QStringLiteral("IP Adresse"));
        QCOMPARE(ui()->label_5->text(), QStringLiteral("Port (10001)"));
        // Stored ports of 0 and 65535 lie outside this range; stored_beyond_the_boxes() uses both.
        QCOMPARE(ui()->m_spinBox_port->minimum(), 1);
        QCOMPARE(ui()->m_spinBox_port->maximum(), 65000);
        // the tool row, left to right
        QStringList row;
        // Spacers in a layout have no widget, so they are listed as "space" and their place in the
        // row is checked as well.
        for (int i = 0; i < ui()->horizontalLayout->count(); ++i) {
            QLayoutItem *item = ui()->horizontalLayout->itemAt(i);
            row << (item->widget() ? item->widget()->objectName() : QStringLiteral("space"));
        }
        QCOMPARE(row, (QStringList{"m_toolButton_add", "m_toolButton_remove", "space", "label_6",
                                   "m_comboBox_drop_mode", "space", "label_13", "m_toolButton_up",
                                   "m_toolButton_down"}));
        QCOMPARE(ui()->label_13->text(), QStringLiteral("Pos"));
        QVERIFY(ui()->m_toolButton_up->toolTip().isEmpty() && ui()->m_toolButton_down->toolTip().isEmpty());
        for (QToolButton *b : {ui()->m_toolButton_add, ui()->m_toolButton_remove, ui()->m_toolButton_up,
                               ui()->m_toolButton_down})
            QVERIFY(b->autoRaise());
    }

    // A stored port or channel beyond its box goes back as stored when its
    // row is only visited.
    void stored_beyond_the_boxes_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("number");
        QTest::newRow("above") << 65535 << 2000;
        QTest::newRow("below") << 0 << 1025;
    }
    void stored_beyond_the_boxes()
    {
        QFETCH(int, port);
        QFETCH(int, number);
        ZT_Settings_DMX r;
        r.m_list_adapter = {adapter("A", 1), adapter("B", 0)};
        r.m_list_adapter[0].m_ip_port = port;
        r.m_list_adapter[0].m_list_channel[0].m_channel = number;
        load(r);
        const QByteArray before = record().serialize();
        // Uses real mouse clicks, so the rows are visited the way a user does it. visualItemRect()
        // is in viewport coordinates, so the click goes to the viewport.
        auto click = [this](QTreeWidgetItem *item) {
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree()->visualItemRect(item).center());
        };
        click(top(0));
        // Opens "A". While it is closed its channel has no visible place to click on.
        QTest::keyClick(tree(), Qt::Key_Right);
        click(top(0)->child(0));
        // Leaving the channel row writes its editor back, and only then could a value cut to the
        // box's range reach the record.
        click(top(1));
        QVERIFY(m_rig->leave(m_page.get()));
        // Split at the field end, so a failure points at the field that differs instead of showing
        // one long text.
        QCOMPARE(record().serialize().split('\x03'), before.split('\x03'));
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void record_to_tree()
    {
        ZT_Settings_DMX r;
        ZT_DMX_Adapter a = adapter("Bühne", 0);
        a.m_adapter_typ = 1;
        a.m_str_ip_addr = "192.168.1.10";
        a.m_ip_port = 4000;
        a.m_ip_receive = 1;
        a.m_use_it = 0;
        // 2/3/4 has a name in the project, 9/9/9 has none. The numbers 7 and 2 are out of order on
        // purpose: rows keep the record's order and are not sorted.
        a.m_list_channel = {channel(7, ZT_Addr(2, 3, 4), 1), channel(2, ZT_Addr(9, 9, 9))};
        a.m_list_channel[1].m_use_it = 0;
        r.m_list_adapter = {a};
        load(r);
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QTreeWidgetItem *ad = top(0);
        QCOMPARE(ad->type(), int(k_adapter));
        // Ten texts in column order. The last three, channel, init and address, stay empty in an
        // adapter row.
        const QStringList want = {"Bühne", "1", "{guid-Bühne}", "1;;9;1;0;0", "192.168.1.10", "4000", "1", "", "", ""};
        for (int c = 0; c < k_column_count; ++c)
            QCOMPARE(ad->text(c), want[c]);
        QCOMPARE(ad->child(0)->text(col_name), QStringLiteral("Dimmer"));
        QCOMPARE(ad->child(0)->text(col_channel), QStringLiteral("7"));
        QCOMPARE(ad->child(0)->text(col_init), QStringLiteral("1"));
        QCOMPARE(ad->child(0)->text(col_addr), QStringLiteral("2/3/4"));
        // An address the project lacks: no name, the address kept.
        QCOMPARE(ad->child(1)->text(col_name), QString());
        QCOMPARE(ad->child(1)->text(col_addr), QStringLiteral("9/9/9"));
        QVERIFY(!tree()->isColumnHidden(col_name) && !tree()->isColumnHidden(col_channel) &&
                !tree()->isColumnHidden(col_addr) && tree()->isColumnHidden(col_guid) && tree()->isColumnHidden(col_init));
        // Shown as used, unmarked, nothing sent; stored back with 1.
        QVERIFY(!m_page->is_modified());
        // Hiding stores the tree even without an edit, so both m_use_it values turn from 0 to 1 in
        // the store while nothing is sent.
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        QCOMPARE(record().m_list_adapter.size(), 1);
        QCOMPARE(record().m_list_adapter[0].m_use_it, 1);
        QCOMPARE(record().m_list_adapter[0].m_list_channel[1].m_use_it, 1);
        // An unknown address goes back into the record unchanged, even though its row shows no
        // name.
        QCOMPARE(record().m_list_adapter[0].m_list_channel[1].m_addr_db.address(), ZT_Addr(9, 9, 9));
        QCOMPARE(record().m_list_adapter[0].m_str_name, QByteArray("Bühne"));
    }

    void add_adapters()
    {
        load(ZT_Settings_DMX());
        ui()->m_toolButton_add->click();
        QCOMPARE(top(0)->text(col_name), QStringLiteral("DMX Adapter 1"));
        QCOMPARE(top(0)->text(col_typ), QStringLiteral("0"));
        QCOMPARE(top(0)->text(col_ip_port), QStringLiteral("10001"));
        QCOMPARE(top(0)->text(col_serial), QStringLiteral("1;;9;1;0;0"));
        // A fresh guid in braces with lower case digits; only its shape can be checked, as the
        // value differs each time.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(top(0)->text(col_guid)).hasMatch());
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_DMX::k_page_adapter));
        QVERIFY(m_page->is_modified());
        // The page must be hidden before load_sample(), whose show() would otherwise not load the
        // new record.
        m_page->hide();

        load_sample();
        // With a channel of "A" current the new one goes right behind "A".
        tree()->setCurrentItem(top(0)->child(1));
        ui()->m_toolButton_add->click();
        QCOMPARE(tree()->topLevelItemCount(), 3);
        // The number in the name is the new count of adapters and not the row: the third one is
        // called 3 although it stands second.
        QCOMPARE(top(1)->text(col_name), QStringLiteral("DMX Adapter 3"));
        QCOMPARE(top(2)->text(col_name), QStringLiteral("B"));
        QCOMPARE(tree()->currentItem(), top(1));
    }

    // All four boxes are locked, so OK replaces whatever was stored with the dialog's fixed
    // setting, closed by a semicolon. Cancel leaves the stored text alone.
    void serial_dialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("after");
        QTest::newRow("ok") << "1;;3;0;2;1" << true << "1;;9;1;0;0;";
        QTest::newRow("cancel") << "1;;3;0;2;1" << false << "1;;3;0;2;1";
    }
    void serial_dialog()
    {
        QFETCH(QString, stored);
        QFETCH(bool, accept);
        QFETCH(QString, after);
        load_sample();
        // Changes the row only, and before it becomes current, so the dialog meets the text under
        // test.
        top(0)->setText(col_serial, stored);
        tree()->setCurrentItem(top(0));
        ot::Box_Watcher boxes;
        QStringList seen;
        // Runs while click() below waits for the dialog. Returning false leaves other windows to
        // the watcher's usual handling.
        boxes.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_Serial *>(w);
            if (!dlg)
                return false;
            for (const char *name : {"m_comboBox_baud", "m_comboBox_databit", "m_comboBox_stopbit", "m_comboBox_parity"}) {
                QComboBox *c = dlg->findChild<QComboBox *>(QLatin1String(name));
                seen << QStringLiteral("%1:%2").arg(c->currentText(), c->isEnabled() ? "on" : "off");
            }
            accept ? dlg->accept() : dlg->reject();
            return true;
        };
        ui()->m_pushButton_serial->click();
        // Four entries mean that the dialog opened exactly once; a second one would have added
        // four more.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("38400:off"));
        QCOMPARE(seen[1], QStringLiteral("8:off"));
        QCOMPARE(seen[3], QStringLiteral("keines:off"));
        // Only the locked state is checked for the stop bits, not the text.
        QVERIFY(seen[2].endsWith(QLatin1String(":off")));
        QCOMPARE(top(0)->text(col_serial), after);
    }

    void ip_field_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A null QString means that nothing is typed, while the "" of "cleared" is empty but not
        // null. ip_field() tells them apart with isNull().
        QTest::newRow("untouched") << QString() << "10.0.0.1";
        QTest::newRow("address") << "192.168.1.10" << "192.168.1.10";
        // The field's text is stored as typed.
        QTest::newRow("part above 255") << "300.1.1.1" << "300.1.1.1";
        // The mask alone is no address.
        QTest::newRow("cleared") << "" << "";
    }
    void ip_field()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ZT_Settings_DMX r;
        r.m_list_adapter = {adapter("A", 1), adapter("B", 0)};
        r.m_list_adapter[0].m_str_ip_addr = "10.0.0.1";
        load(r);
        tree()->setCurrentItem(top(0));
        if (!typed.isNull()) {
            ui()->m_lineEdit_ip->clear();
            // Typed key by key so that the text passes through the field's input mask. For
            // "cleared" no key is sent and the field stays at the bare mask.
            QTest::keyClicks(ui()->m_lineEdit_ip, typed);
        }
        // Moving to "B" writes the field into the row of "A".
        tree()->setCurrentItem(top(1));
        m_page->hide();
        QCOMPARE(top(0)->text(col_ip_addr), stored);
        // No colour warns of an odd value, not even for 300.1.1.1.
        QVERIFY(ui()->m_lineEdit_ip->styleSheet().isEmpty());
        QVERIFY(m_rig->settle());
        QCOMPARE(QString::fromUtf8(record().m_list_adapter[0].m_str_ip_addr), stored);
        // Only a typed change is sent. The untouched field gives back the stored text, so the
        // record is equal and stays at home.
        QCOMPARE(m_rig->sent_ids().isEmpty(), typed.isNull());
    }

    // Modes by index: 0 appends to the adapter, 1 inserts behind the current row, 2 overwrites the
    // current row. Each row of the table loads the sample afresh.
    void drops_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("current"); // -1 the adapter "A", else its channel
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("addrs"); // "A"'s channels after the drop
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("adapter_name");
        const QStringList three = {"1/1/1", "1/1/2", "1/1/3"};
        // The trailing blank in "2/3/4 " must be trimmed before the lookup. The new channel gets
        // number 3, following 0 to 2.
        QTest::newRow("append") << 0 << -1 << QStringList{"2/3/4 "} << (three + QStringList{"2/3/4"})
                                << QStringList{"0", "1", "2", "3"} << "A";
        QTest::newRow("insert behind first") << 1 << 0 << QStringList{"2/3/4 "}
                                             << QStringList{"1/1/1", "2/3/4", "1/1/2", "1/1/3"}
                                             << QStringList{"0", "3", "1", "2"} << "A";
        // Each address goes directly behind the current row, so the last one dropped ends up
        // first. 1/1/4 gets 3, 1/1/5 gets 4 and 2/3/4 gets 5, which reads 5, 4, 3 from the top.
        QTest::newRow("insert three") << 1 << 0 << QStringList{"1/1/4", "1/1/5", "2/3/4"}
                                      << QStringList{"1/1/1", "2/3/4", "1/1/5", "1/1/4", "1/1/2", "1/1/3"}
                                      << QStringList{"0", "5", "4", "3", "1", "2"} << "A";
        // Both addresses are written into the same row, so the last one stays. The channel keeps
        // its number 1.
        QTest::newRow("overwrite channel") << 2 << 1 << QStringList{"1/1/4", "2/3/4"}
                                           << QStringList{"1/1/1", "2/3/4", "1/1/3"}
                                           << QStringList{"0", "1", "2"} << "A";
        // On an adapter, overwriting takes over the name of the address and leaves the channels
        // alone.
        QTest::newRow("overwrite adapter") << 2 << -1 << QStringList{"2/3/4"} << three
                                           << QStringList{"0", "1", "2"} << "Dimmer";
        // The unknown address adds no row, yet the drop still marks the page and starts the
        // waiting time, as the checks after every drop show.
        QTest::newRow("unknown address") << 0 << -1 << QStringList{"7/7/7"} << three
                                         << QStringList{"0", "1", "2"} << "A";
    }
    void drops()
    {
        QFETCH(int, mode);
        QFETCH(int, current);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, addrs);
        QFETCH(QStringList, numbers);
        QFETCH(QString, adapter_name);
        load_sample();
        ui()->m_comboBox_drop_mode->setCurrentIndex(mode);
        tree()->setCurrentItem(current < 0 ? top(0) : top(0)->child(current));
        QList<QPair<int, QString>> rows;
        for (const QString &a : dropped)
            rows.append({2, a});
        dock_select(rows);
        QVERIFY(m_page->drop_addresses(&dock()));
        QCOMPARE(column(top(0), col_addr), addrs);
        QCOMPARE(column(top(0), col_channel), numbers);
        QCOMPARE(top(0)->text(col_name), adapter_name);
        QCOMPARE(top(1)->childCount(), 2);
        // Picks out the "append" row alone: "unknown address" uses mode 0 as well but keeps three
        // channels.
        if (mode == 0 && addrs.size() == 4) {
            QCOMPARE(top(0)->child(3)->text(col_init), QStringLiteral("1"));
            QCOMPARE(top(0)->child(3)->text(col_name), QStringLiteral("Dimmer"));
        }
        QVERIFY(m_page->is_modified());
        // An accepted drop blocks further ones for two timer ticks; drop_gate() walks through
        // them.
        QCOMPARE(m_page->drop_ticks_left(), 2);
    }

    // Refused drops return false and leave the mark and the ticks as they were. Accepted ones
    // return true, mark the page and close the gate for two ticks, even if they bring no address.
    void drop_gate()
    {
        load_sample();
        // No current row: nothing at all.
        tree()->setCurrentItem(nullptr);
        dock_select({{2, "2/3/4"}});
        QVERIFY(!m_page->drop_addresses(&dock()));
        QVERIFY(!m_page->is_modified());
        QCOMPARE(m_page->drop_ticks_left(), 0);
        // A drag from elsewhere.
        tree()->setCurrentItem(top(0));
        // Only the host's dock tree is accepted as a source, so an unrelated tree is turned away
        // although a row is current.
        QTreeWidget other;
        QVERIFY(!m_page->drop_addresses(&other));
        QVERIFY(!m_page->is_modified());
        // Group rows alone: a mark and the gate, no row.
        dock_select({{0, "1"}, {1, "1/1"}});
        QVERIFY(m_page->drop_addresses(&dock()));
        QCOMPARE(top(0)->childCount(), 3);
        QVERIFY(m_page->is_modified());
        dock_select({{2, "2/3/4"}});
        // Refused because of the drop of group rows just before: one tick is not enough and the
        // second one opens the gate.
        QVERIFY(!m_page->drop_addresses(&dock()));
        m_page->timer_tick();
        QVERIFY(!m_page->drop_addresses(&dock()));
        m_page->timer_tick();
        QVERIFY(m_page->drop_addresses(&dock()));
        QCOMPARE(top(0)->childCount(), 4);
        // The ticks of a hidden page do not open the gate.
        QCOMPARE(m_page->drop_ticks_left(), 2);
        // Both ticks fall while the page is hidden, so the count is still 2 after show() and needs
        // two more.
        m_page->hide();
        m_page->timer_tick();
        m_page->timer_tick();
        m_page->show();
        QCOMPARE(m_page->drop_ticks_left(), 2);
        m_page->timer_tick();
        m_page->timer_tick();
        QCOMPARE(m_page->drop_ticks_left(), 0);
    }

    // An adapter holds at most 512 channels and a record at most 16 adapters. The three ways to go
    // over a limit must end in one message and leave the tree as it was.
    void limits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("17th adapter") << "add";
        QTest::newRow("513th channel dropped") << "drop";
        QTest::newRow("513th channel pasted") << "paste";
    }
    void limits()
    {
        QFETCH(QString, command);
        ZT_Settings_DMX r;
        const bool adapters = command == QLatin1String("add");
        // For "add" 16 adapters without channels, otherwise one adapter with 512, so each case
        // starts exactly at its limit.
        for (int i = 0; i < (adapters ? 16 : 1); ++i)
            r.m_list_adapter.append(adapter("A", adapters ? 0 : 512));
        load(r);
        focus_tree();
        QTreeWidgetItem *cur = adapters ? top(0) : top(0)->child(0);
        // Copying changes no row, so it can run with the tree already full. It needs the focus set
        // above.
        if (command == QLatin1String("paste")) {
            select_only({cur}, cur);
            m_page->edit_copy();
            QCOMPARE(m_page->copy_list().size(), 1);
        }
        tree()->setCurrentItem(cur);
        ot::Box_Watcher boxes;
        if (adapters) {
            ui()->m_toolButton_add->click();
        } else if (command == QLatin1String("drop")) {
            dock_select({{2, "2/3/4"}});
            m_page->drop_addresses(&dock());
        } else {
            m_page->edit_paste();
        }
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens %1 Einträge.").arg(adapters ? 16 : 512)});
        QCOMPARE(tree()->topLevelItemCount(), adapters ? 16 : 1);
        QCOMPARE(top(0)->childCount(), adapters ? 0 : 512);
    }

    // The button works only with an adapter current, but then renumbers the channels of all
    // adapters from 0. The menu entry counts on from the first selected row.
    void renumber()
    {
        load_sample();
        for (int i = 0; i < 3; ++i)
            top(0)->child(i)->setText(col_channel, QStringLiteral("9"));
        top(1)->child(0)->setText(col_channel, QStringLiteral("8"));
        // With a channel current: nothing.
        tree()->setCurrentItem(top(0)->child(0));
        ui()->m_pushButton_renum->click();
        QCOMPARE(column(top(0), col_channel), (QStringList{"9", "9", "9"}));
        tree()->setCurrentItem(top(1));
        ui()->m_pushButton_renum->click();
        QCOMPARE(column(top(0), col_channel), (QStringList{"0", "1", "2"}));
        QCOMPARE(column(top(1), col_channel), (QStringList{"0", "1"}));
        // "Neu nummerieren" from the first selected row's number.
        top(0)->child(0)->setText(col_channel, QStringLiteral("5"));
        // The first row was set to 5, so the three selected rows become 5, 6 and 7.
        select_only({top(0)->child(0), top(0)->child(1), top(0)->child(2)}, top(0)->child(0));
        ot::Box_Watcher boxes;
        // Tells the watcher which entry to pick when the menu opens; the choice is made by its
        // text.
        boxes.menu_choices = QStringList{QStringLiteral("Neu nummerieren")};
        // Stands in for a right click, which reaches the page through this same signal.
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(column(top(0), col_channel), (QStringList{"5", "6", "7"}));
        // The open editor has to show the new number too, because its value is written back into
        // the row when the row is left.
        QCOMPARE(ui()->m_spinBox_channel->value(), 5);
    }

    // The channel box and the init flag write into the selected channel
    // rows; the current row, when not selected, gets them when it is stored.
    void selection_edits()
    {
        load_sample();
        QTreeWidgetItem *a = top(0);
        // Rows 1 and 2 are selected while row 0 is current, so the editor shows a row that its
        // edits do not reach at once.
        select_only({a->child(1), a->child(2)}, a->child(0));
        QVERIFY(!a->child(0)->isSelected());
        QSpinBox *box = ui()->m_spinBox_channel;
        box->setFocus();
        // Selects the old number so that the typed 33 replaces it instead of being added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "33");
        ui()->m_checkBox_init_start->click();
        QCOMPARE(column(a, col_channel), (QStringList{"0", "33", "33"}));
        QCOMPARE(column(a, col_init), (QStringList{"0", "1", "1"}));
        // Leaving row 0 stores its editor, and only now does that row get 33 and the init flag.
        tree()->setCurrentItem(a->child(1), 0, QItemSelectionModel::NoUpdate);
        QCOMPARE(column(a, col_channel), (QStringList{"33", "33", "33"}));
        QCOMPARE(column(a, col_init), (QStringList{"1", "1", "1"}));
    }

    // The length of the expected list also sets how many channels "A" gets: three, or five for the
    // blocks.
    void moves_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("selected"); // children of "A"; 10+ children of "B"
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("addrs");
        QTest::newRow("up on first") << true << QList<int>{0} << 0 << QStringList{"1/1/1", "1/1/2", "1/1/3"};
        QTest::newRow("down on last") << false << QList<int>{2} << 2 << QStringList{"1/1/1", "1/1/2", "1/1/3"};
        QTest::newRow("up one") << true << QList<int>{2} << 2 << QStringList{"1/1/1", "1/1/3", "1/1/2"};
        QTest::newRow("down one") << false << QList<int>{0} << 0 << QStringList{"1/1/2", "1/1/1", "1/1/3"};
        // Rows 1/1/2, 1/1/3 and 1/1/4 pass 1/1/1 together and come out in reverse order, 4, 3, 2.
        // Moving a block down turns it around in the same way.
        QTest::newRow("block up") << true << QList<int>{1, 2, 3} << 1
                                  << QStringList{"1/1/4", "1/1/3", "1/1/2", "1/1/1", "1/1/5"};
        QTest::newRow("block down") << false << QList<int>{1, 2, 3} << 1
                                    << QStringList{"1/1/1", "1/1/5", "1/1/4", "1/1/3", "1/1/2"};
        // Only rows of the current row's adapter move. The row in "B" stays in place and loses its
        // selection.
        QTest::newRow("reaching into B") << true << QList<int>{2, 10} << 2
                                         << QStringList{"1/1/1", "1/1/3", "1/1/2"};
    }
    void moves()
    {
        QFETCH(bool, up);
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(QStringList, addrs);
        ZT_Settings_DMX r;
        r.m_list_adapter = {adapter("A", addrs.size()), adapter("B", 2)};
        load(r);
        QList<QTreeWidgetItem *> items;
        // 10 and above mean children of "B", so 10 is its first row.
        for (int i : selected)
            items.append(i >= 10 ? top(1)->child(i - 10) : top(0)->child(i));
        select_only(items, top(0)->child(current));
        (up ? ui()->m_toolButton_up : ui()->m_toolButton_down)->click();
        QCOMPARE(column(top(0), col_addr), addrs);
        QCOMPARE(column(top(1), col_addr), (QStringList{"1/1/1", "1/1/2"}));
        QVERIFY(!top(1)->child(0)->isSelected());
    }

    void adapter_moves()
    {
        load_sample();
        tree()->setCurrentItem(top(0));
        // Switched on by hand so that click() reaches the slot whatever state the page gave the
        // button. On the first adapter the slot then changes nothing.
        ui()->m_toolButton_up->setEnabled(true);
        ui()->m_toolButton_up->click();
        QCOMPARE(top(0)->text(col_name), QStringLiteral("A"));
        ui()->m_toolButton_down->setEnabled(true);
        ui()->m_toolButton_down->click();
        QCOMPARE(top(0)->text(col_name), QStringLiteral("B"));
        // The adapter takes its three channels along and stays the current row.
        QCOMPARE(top(1)->childCount(), 3);
        QCOMPARE(tree()->currentItem(), top(1));
    }

    void copy_paste()
    {
        load_sample();
        focus_tree();
        // Only adapters selected: the list is emptied.
        select_only({top(0), top(1)}, top(0));
        m_page->edit_copy();
        QVERIFY(m_page->copy_list().isEmpty());
        select_only({top(0)->child(1), top(0)->child(2)}, top(0)->child(1));
        m_page->edit_copy();
        QCOMPARE(m_page->copy_list().size(), 2);
        // The item type comes first, then the ten columns, each ended by a tab. Columns 1 to 6
        // belong to adapters and are empty here, followed by channel 1, init 0 and the address.
        QCOMPARE(m_page->copy_list()[0], QStringLiteral("1\tLicht 2\t\t\t\t\t\t\t1\t0\t1/1/2\t"));
        tree()->setCurrentItem(top(1));
        tree()->setFocus();
        m_page->edit_paste();
        // Pasting keeps the list, so the same two rows are added again at the end of "B".
        m_page->edit_paste();
        QCOMPARE(column(top(1), col_addr), (QStringList{"1/1/1", "1/1/2", "1/1/2", "1/1/3", "1/1/2", "1/1/3"}));
        QCOMPARE(top(1)->child(2)->text(col_name), QStringLiteral("Licht 2"));
        // A short text is skipped.
        QVERIFY(!m_page->text_to_item(QStringLiteral("1\ta\tb\t")));
        // Without the tree's focus: nothing.
        ui()->m_lineEdit_dmx_name->setFocus();
        m_page->edit_paste();
        QCOMPARE(top(1)->childCount(), 6);
    }

    void delete_rows()
    {
        load_sample();
        // "A" and one of its own channels are selected together. Removing "A" already takes the
        // channel away, so it must not be deleted a second time.
        select_only({top(0), top(0)->child(0)}, top(0));
        ot::Box_Watcher boxes;
        // With no answer queued, the question does not end in a Yes and both adapters stay.
        ui()->m_toolButton_remove->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Einträge wirklich löschen?")});
        QCOMPARE(tree()->topLevelItemCount(), 2);
        boxes.answers = {QMessageBox::Yes};
        select_only({top(0), top(0)->child(0)}, top(0));
        ui()->m_toolButton_remove->click();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(col_name), QStringLiteral("B"));
        // The editor belonged to a deleted row, so the page falls back to its empty panel.
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_DMX::k_page_empty));
    }

    void record_cycle()
    {
        load_sample();
        tree()->setCurrentItem(top(0)->child(0));
        // The edit is still in the editor alone. Hiding the page has to bring it first into the
        // row, then into the record, before 198 goes out.
        ui()->m_spinBox_channel->setValue(42);
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{198, 199}));
        QCOMPARE(record().m_list_adapter[0].m_list_channel[0].m_channel, 42);
        // The controller's 198 rebuilds the tree.
        m_page->show();
        ZT_Settings_DMX r;
        r.m_use_it = 1;
        r.m_list_adapter = {adapter("vom Controller", 1)};
        // The payload comes without the closing zero byte that the CAN tests add, and is read all
        // the same.
        QVERIFY(m_rig->receive(198, r.serialize()));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(col_name), QStringLiteral("vom Controller"));
        // The record holds the address 1/1/1 only; the name is looked up in the project.
        QCOMPARE(top(0)->child(0)->text(col_name), QStringLiteral("Licht 1"));
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            // Built anew in each round, after the language is set, so its texts are in that
            // language. m_page from init() stays hidden.
            CZT_HW_Settings_DMX page(nullptr, &m_rig->host);
            ZT_Settings_DMX r;
            r.m_use_it = 1;
            r.m_list_adapter = {adapter("Bühne", 3), adapter("Saal", 2)};
            record().set_text(r.serialize());
            page.resize(780, 526);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // Opens the adapters so that the pictures show their channels too. The current row
            // then picks the editor: an adapter first, one of its channels after that.
            page.tree()->expandAll();
            page.tree()->setCurrentItem(page.tree()->topLevelItem(0));
            QVERIFY(ot::screenshot(&page, QStringLiteral("dmx/dmx_adapter_%1").arg(lang)));
            page.tree()->setCurrentItem(page.tree()->topLevelItem(0)->child(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("dmx/dmx_channel_%1").arg(lang)));
            page.hide();
        }
    }
};

TARNO_TEST_MAIN(Tst_DMX)
#include "tst_dmx.moc"

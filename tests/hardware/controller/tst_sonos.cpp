// The audio-zone page against the fake controller: rows with their cell
// widgets both ways, address drops from the dock, the click into the dock,
// copy and paste, removal, the record cycle (380, 381; loading keeps the
// snapshot), rows made as they come into view, and the time of a show at
// the record's limit (listed alone: it times).
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "address/zt_dlg_dock_address_item.h"
#include "hardware/controller/zt_hw_settings_sonos.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/growth_timing.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

using Command = ZT_Settings_Sonos::Command;
using Page = CZT_HW_Settings_Sonos;

namespace {

// The dock, with the addresses it was asked to select.
class Recording_Dock : public HW_Test_Dock {
public:
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override
    {
        selects.append(ZT_Addr(hg, mg, ug));
        return nullptr;
    }
    QList<ZT_Addr> selects;
};

class Sonos_Host : public HW_Test_Host {
public:
    ZT_Address_Dock *address_dock() override { return &rdock; }
    Recording_Dock rdock;
};

Command command(const char *zone, int trigger, int cmd, const char *data, ZT_Addr addr)
{
    Command c;
    c.m_str_zone = zone;
    c.m_trigger = trigger;
    c.m_cmd = cmd;
    c.m_str_data = data;
    c.m_addr = addr;
    return c;
}

} // namespace

class Tst_Sonos : public QObject {
    Q_OBJECT

    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<Sonos_Host> m_host;
    std::unique_ptr<Page> m_page;

    ZT_Settings_Sonos &record() const { return m_rig->store.m_settings_sonos; }
    QTreeWidget *tree() const { return m_page->tree(); }
    QTreeWidget *dock_tree() const { return &m_host->rdock.tree; }
    QToolButton *button(const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name)); }
    // A row's cell widget as the user sees it: with the row scrolled into
    // view (rows make their widgets as they come into view).
    QWidget *cell(int row, int column)
    {
        QTreeWidgetItem *item = tree()->topLevelItem(row);
        tree()->scrollToItem(item);
        return tree()->itemWidget(item, column);
    }
    QString line(int row, int column) { return qobject_cast<QLineEdit *>(cell(row, column))->text(); }
    QComboBox *combo(int row, int column) { return qobject_cast<QComboBox *>(cell(row, column)); }
    QString text(int row, int column) { return tree()->topLevelItem(row)->text(column); }
    // The page as the form makes it on its first show: from the record the
    // project holds (its snapshot).
    void make_page()
    {
        m_page.reset(new Page(nullptr, m_host.get()));
        m_rig->route_to(m_page.get());
    }
    // Two rows in the record, the page made over them.
    void two_rows()
    {
        record().m_use_it = 1;
        record().m_list_cmd = {command("Küche", 0, 0, "", ZT_Addr(1, 1, 1)),
                               command("Bad", 3, 9, "30", ZT_Addr(1, 1, 2))};
        make_page();
    }
    void show_clean()
    {
        m_page->show();
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
        m_host->modified_calls.clear();
    }
    // Dock rows for these addresses of the project, selected.
    void select_in_dock(const QStringList &texts)
    {
        QList<ZT_Addr> addrs;
        for (const QString &t : texts)
            addrs.append(parse_addr_text(t.toLatin1()));
        dock_tree()->clear();
        dock_tree()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const ZT_Addr &a : addrs) {
            ZT_Addr_Db *db = m_rig->store.m_addr_tree.find_addr_db(a);
            QVERIFY(db);
            auto *item = new CZT_Dlg_Dock_Address_Item_UG(dock_tree(), k_addr_item_ug, db);
            item->setSelected(true);
            dock_tree()->setCurrentItem(item, 0, QItemSelectionModel::Select);
        }
    }
    QPoint row_point(int row) { return tree()->visualItemRect(tree()->topLevelItem(row)).center(); }
    // n commands in the record (more than it reads back: the page takes
    // what the record holds).
    void fill(int n)
    {
        record().m_use_it = 1;
        record().m_list_cmd.clear();
        for (int i = 0; i < n; ++i)
            record().m_list_cmd.append(command("Zone", i % 5, i % 13, "Daten", ZT_Addr(1, 1, 1 + i % 3)));
    }

    // Every row in the viewport has its four cell widgets, shown.
    void rows_in_view_made()
    {
        const QModelIndex top = tree()->indexAt(QPoint(0, 0));
        QVERIFY(top.isValid());
        const QModelIndex bottom = tree()->indexAt(QPoint(0, tree()->viewport()->height() - 1));
        const int last = bottom.isValid() ? bottom.row() : tree()->topLevelItemCount() - 1;
        for (int row = top.row(); row <= last; ++row)
            for (int column : {int(Page::col_zone), int(Page::col_trigger), int(Page::col_cmd), int(Page::col_data)}) {
                QWidget *w = tree()->itemWidget(tree()->topLevelItem(row), column);
                QVERIFY2(w && w->isVisible(), qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            }
    }
    bool made(int row) const { return tree()->itemWidget(tree()->topLevelItem(row), Page::col_zone); }
    // The first row in view without widgets below it.
    int first_unmade() const
    {
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            if (!made(i))
                return i;
        return -1;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_page->timer_tick();
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_host.reset(new Sonos_Host);
        m_host->m_store = &m_rig->store;
        m_host->m_client = &m_rig->client;
        for (int u = 1; u <= 3; ++u)
            m_rig->store.m_addr_tree.add_addr_db(1, 1, u)->m_str_comment = QByteArray("Taster ") + QByteArray::number(u);
        make_page();
    }
    void cleanup()
    {
        m_page.reset();
        m_host.reset();
        m_rig.reset();
    }

    void row_in_table()
    {
        const CZT_Hardware_Main_Form::Page_Row *row = CZT_Hardware_Main_Form::page_row(32);
        QVERIFY(row && row->make);
        QCOMPARE(m_page->windowTitle(), QStringLiteral("SONOS"));
    }

    void load_and_store_unchanged()
    {
        two_rows();
        const QByteArray before = record().serialize();
        m_page->show();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(line(1, Page::col_zone), QStringLiteral("Bad"));
        QCOMPARE(combo(1, Page::col_trigger)->currentText(), QStringLiteral("Telegramm 1"));
        QCOMPARE(combo(1, Page::col_cmd)->currentText(), QStringLiteral("Volume Wert"));
        QCOMPARE(line(1, Page::col_data), QStringLiteral("30"));
        QCOMPARE(text(1, Page::col_addr), QStringLiteral("1/1/2"));
        QCOMPARE(text(1, Page::col_comment), QStringLiteral("Taster 2"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    // Zone and data texts longer than a line edit keeps by default.
    void long_texts()
    {
        const QByteArray text = QString(QStringLiteral("Küche ")).repeated(10923).left(65536).toUtf8();
        record().m_list_cmd = {command("", 0, 0, "", ZT_Addr())};
        record().m_list_cmd[0].m_str_zone = text;
        record().m_list_cmd[0].m_str_data = text;
        const QByteArray before = record().serialize();
        make_page();
        show_clean();
        QCOMPARE(line(0, Page::col_zone).size(), 65536);
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void new_row()
    {
        record().m_use_it = 1;
        show_clean();
        button("m_toolButton_add")->click();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(line(0, Page::col_zone), QString());
        QCOMPARE(combo(0, Page::col_trigger)->currentText(), QStringLiteral("Steigende Flanke"));
        QCOMPARE(combo(0, Page::col_cmd)->currentText(), QStringLiteral("Play"));
        QCOMPARE(line(0, Page::col_data), QString());
        QCOMPARE(text(0, Page::col_addr), QStringLiteral("0/0/0"));
        QCOMPARE(text(0, Page::col_comment), QString());
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({380, 381}));
        QCOMPARE(record().m_list_cmd.size(), 1);
    }

    void stored_out_of_list_kept()
    {
        record().m_list_cmd = {command("Flur", 7, 20, "", ZT_Addr())};
        const QByteArray before = record().serialize();
        make_page();
        show_clean();
        QCOMPARE(combo(0, Page::col_trigger)->currentIndex(), -1);
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(record().m_list_cmd.at(0).m_trigger, 7);
        QCOMPARE(record().m_list_cmd.at(0).m_cmd, 20);
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void drop_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<QString>("addr");
        QTest::newRow("one") << QStringList{"1/1/3"} << false << "1/1/3";
        QTest::newRow("two, the second stays") << QStringList{"1/1/2", "1/1/3"} << false << "1/1/3";
        QTest::newRow("beside the rows") << QStringList{"1/1/3"} << true << "1/1/1";
    }
    void drop()
    {
        QFETCH(QStringList, dropped);
        QFETCH(bool, beside);
        QFETCH(QString, addr);
        two_rows();
        m_page->resize(600, 400);
        show_clean();
        select_in_dock(dropped);
        const QPoint at = beside ? QPoint(5, tree()->viewport()->height() - 5) : row_point(0);
        QCOMPARE(m_page->drop_at(at, dock_tree()), !beside);
        QCOMPARE(text(0, Page::col_addr), addr);
        QCOMPARE(m_page->is_modified(), !beside);
    }

    void drop_takes_the_selection()
    {
        two_rows();
        m_page->resize(600, 400);
        show_clean();
        // 1/1/2 selected, the dock's current row 1/1/3 not.
        select_in_dock({"1/1/2", "1/1/3"});
        dock_tree()->currentItem()->setSelected(false);
        QVERIFY(!dock_tree()->currentItem()->isSelected());
        QVERIFY(m_page->drop_at(row_point(0), dock_tree()));
        QCOMPARE(text(0, Page::col_addr), QStringLiteral("1/1/2"));
    }

    void drop_gate_and_source()
    {
        two_rows();
        show_clean();
        select_in_dock({"1/1/3"});
        QVERIFY(!m_page->drop_at(row_point(0), tree()));
        QVERIFY(m_page->drop_at(row_point(0), dock_tree()));
        select_in_dock({"1/1/1"});
        QVERIFY(!m_page->drop_at(row_point(1), dock_tree()));
        ticks(CZT_HW_Settings_Base::k_drop_gate_ticks);
        QVERIFY(m_page->drop_at(row_point(1), dock_tree()));
        QCOMPARE(text(1, Page::col_addr), QStringLiteral("1/1/1"));
    }

    void click_selects_in_dock()
    {
        two_rows();
        record().m_list_cmd.append(command("Leer", 0, 0, "", ZT_Addr()));
        m_page->resize(900, 420); // the address column in view
        show_clean();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree()->visualRect(tree()->model()->index(1, Page::col_addr)).center());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree()->visualRect(tree()->model()->index(2, Page::col_addr)).center());
        QCOMPARE(m_host->rdock.selects.size(), 1);
        QVERIFY(m_host->rdock.selects.at(0) == ZT_Addr(1, 1, 2));
    }

    // A paste takes each remembered row's values at paste time, and those
    // of copy time for a row removed since.
    void copy_and_paste()
    {
        two_rows();
        show_clean();
        tree()->setFocus();
        tree()->topLevelItem(0)->setSelected(true);
        tree()->topLevelItem(1)->setSelected(true);
        m_page->edit_copy();
        QCOMPARE(m_page->clip().size(), 2);
        QVERIFY(tree()->selectedItems().isEmpty());
        QVERIFY(!m_page->is_modified());
        // The user changes both rows after the copy.
        auto *zone = qobject_cast<QLineEdit *>(cell(0, Page::col_zone));
        zone->setFocus();
        zone->selectAll();
        QTest::keyClicks(zone, QStringLiteral("Garten"));
        QComboBox *cmd = combo(1, Page::col_cmd);
        cmd->setFocus();
        QTest::keyClick(cmd, Qt::Key_Down);
        QCOMPARE(cmd->currentIndex(), 10);
        m_page->edit_paste();
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 6);
        for (int row : {2, 4}) {
            QCOMPARE(line(row, Page::col_zone), QStringLiteral("Garten"));
            QCOMPARE(text(row, Page::col_addr), QStringLiteral("1/1/1"));
            QCOMPARE(line(row + 1, Page::col_zone), QStringLiteral("Bad"));
            QCOMPARE(combo(row + 1, Page::col_cmd)->currentIndex(), 10);
            QCOMPARE(line(row + 1, Page::col_data), QStringLiteral("30"));
            QVERIFY(!tree()->topLevelItem(row)->isSelected() && !tree()->topLevelItem(row + 1)->isSelected());
        }
        QVERIFY(m_page->is_modified());
        // The second remembered row removed, the first changed again.
        tree()->clearSelection();
        tree()->topLevelItem(1)->setSelected(true);
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        QTest::mouseClick(button("m_toolButton_remove"), Qt::LeftButton);
        QCOMPARE(tree()->topLevelItemCount(), 5);
        zone = qobject_cast<QLineEdit *>(cell(0, Page::col_zone));
        zone->setFocus();
        zone->selectAll();
        QTest::keyClicks(zone, QStringLiteral("Wieder"));
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 7);
        QCOMPARE(line(5, Page::col_zone), QStringLiteral("Wieder"));
        QCOMPARE(line(6, Page::col_zone), QStringLiteral("Bad"));
        QCOMPARE(combo(6, Page::col_cmd)->currentIndex(), 9);
    }

    void paste_up_to_the_limit()
    {
        fill(ZT_Settings_Sonos::k_max_commands - 1);
        show_clean();
        tree()->setFocus();
        tree()->topLevelItem(0)->setSelected(true);
        tree()->topLevelItem(1)->setSelected(true);
        m_page->edit_copy();
        ot::Box_Watcher boxes;
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), ZT_Settings_Sonos::k_max_commands);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens 1024 Einträge.")});
        // The table is shown again, with the focus.
        QVERIFY(tree()->isVisible());
        QVERIFY(m_page->focusWidget() == tree() || tree()->isAncestorOf(m_page->focusWidget()));
    }

    void remove_asks()
    {
        two_rows();
        show_clean();
        tree()->topLevelItem(0)->setSelected(true);
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        button("m_toolButton_remove")->click();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QVERIFY(m_page->is_modified());
        button("m_toolButton_remove")->click();
        QCOMPARE(boxes.texts, QStringList({QStringLiteral("Gerät/Adressen wirklich löschen?"), QStringLiteral("Gerät/Adressen wirklich löschen?")}));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(line(0, Page::col_zone), QStringLiteral("Bad"));
    }

    void use_box()
    {
        two_rows();
        show_clean();
        m_page->findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->click();
        QVERIFY(!m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
        QCOMPARE(record().m_use_it, 0);
        QCOMPARE(record().m_list_cmd.size(), 2);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({380, 381}));
    }

    // Every show rebuilds the table: its rows are built while the table is
    // hidden and only the rows in view make their cell widgets, so it stays
    // linear and quick at the record's limit (with every row's widgets a
    // show took ten times as long, built visible 24 s).
    void show_of_a_full_record()
    {
        // Only a hang reaches it.
        const qint64 hang_ms = 8000;
        m_page->resize(800, 600);
        // A show with what it leaves to the event loop (layout, painting).
        auto show = [this](int) {
            m_page->show();
            QCoreApplication::processEvents();
        };
        auto leave = [this](int) {
            m_page->hide();
            QCoreApplication::processEvents();
        };
        const int full = ZT_Settings_Sonos::k_max_commands;
        fill(full);
        show(full);
        leave(full);
        // Shown again: the old rows go, the new ones come.
        const qint64 ms = tt::run_ms_within(show, full, hang_ms, leave);
        qInfo("show of %d commands: %lld ms", full, ms);
        QCOMPARE(tree()->topLevelItemCount(), full);
        // Cell widgets in the rows in view only.
        int shown = 0;
        int made = 0;
        for (int i = 0; i < full; ++i) {
            QTreeWidgetItem *item = tree()->topLevelItem(i);
            shown += tree()->visualItemRect(item).intersects(tree()->viewport()->rect()) ? 1 : 0;
            made += tree()->itemWidget(item, Page::col_zone) ? 1 : 0;
        }
        // (The rows made while the table was laid out before its widgets
        // were a few more.)
        QVERIFY(shown > 0 && shown < full / 8);
        QVERIFY2(made >= shown && made <= 2 * shown, qPrintable(QStringLiteral("%1 of %2").arg(made).arg(shown)));
        QCOMPARE(line(full - 1, Page::col_data), QStringLiteral("Daten"));
        QCOMPARE(combo(full - 1, Page::col_cmd)->currentIndex(), (full - 1) % 13);
        // Columns fitted to the cell widgets although the table was hidden.
        QVERIFY(tree()->columnWidth(Page::col_cmd) >= combo(0, Page::col_cmd)->sizeHint().width());
        QVERIFY2(ms <= hang_ms, qPrintable(QString::number(ms)));

        // Growth of the build: n rows into an empty table against 4n (a
        // linear build near 4, one that walks the table per row near 16).
        // (The first painting of the cell widgets after it grows faster in
        // Qt, which compares every shown widget with its siblings.)
        auto build = [this](int) { m_page->show(); };
        auto empty_then = [this, leave](int n) {
            leave(n);
            tree()->clear();
            QCoreApplication::processEvents();
            fill(n);
        };
        const double ratio = tt::growth_ratio(build, full / 8, 4, tt::k_max_quadrupling_ratio, 3, empty_then);
        qInfo("quadrupling ratio %.2f", ratio);
        QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
        m_page->hide();
    }

    // Rows out of view have no widgets until scrolled to; edited there by
    // the user, the record takes the edits and every other row as stored.
    void scroll_to_last_row_and_edit()
    {
        const int full = ZT_Settings_Sonos::k_max_commands;
        fill(full);
        m_page->resize(800, 600);
        show_clean();
        QTreeWidgetItem *last = tree()->topLevelItem(full - 1);
        QVERIFY(!tree()->itemWidget(last, Page::col_zone));
        tree()->verticalScrollBar()->setValue(tree()->verticalScrollBar()->maximum());
        for (int column : {int(Page::col_zone), int(Page::col_trigger), int(Page::col_cmd), int(Page::col_data)}) {
            QWidget *w = tree()->itemWidget(last, column);
            QVERIFY(w);
            QVERIFY(w->isVisible());
            QVERIFY(tree()->viewport()->rect().intersects(w->geometry()));
        }
        QVERIFY(tree()->columnWidth(Page::col_cmd) >= tree()->itemWidget(last, Page::col_cmd)->sizeHint().width());
        auto *zone = qobject_cast<QLineEdit *>(tree()->itemWidget(last, Page::col_zone));
        QCOMPARE(zone->text(), QStringLiteral("Zone"));
        zone->selectAll();
        QTest::keyClicks(zone, QStringLiteral("Terrasse"));
        auto *data = qobject_cast<QLineEdit *>(tree()->itemWidget(last, Page::col_data));
        data->selectAll();
        QTest::keyClicks(data, QStringLiteral("42"));
        auto *trigger = qobject_cast<QComboBox *>(tree()->itemWidget(last, Page::col_trigger));
        QCOMPARE(trigger->currentIndex(), (full - 1) % 5);
        QTest::keyClick(trigger, Qt::Key_Up);
        auto *cmd = qobject_cast<QComboBox *>(tree()->itemWidget(last, Page::col_cmd));
        QCOMPARE(cmd->currentIndex(), (full - 1) % 13);
        QTest::keyClick(cmd, Qt::Key_Down);
        QCoreApplication::processEvents();
        QVERIFY(ot::screenshot(m_page.get(), QStringLiteral("cam_audio/sonos_last_rows")));

        ZT_Settings_Sonos expected;
        expected.m_use_it = 1;
        expected.m_list_cmd = record().m_list_cmd;
        expected.m_list_cmd.last().m_str_zone = "Terrasse";
        expected.m_list_cmd.last().m_str_data = "42";
        expected.m_list_cmd.last().m_trigger = (full - 1) % 5 - 1;
        expected.m_list_cmd.last().m_cmd = (full - 1) % 13 + 1;
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({380, 381}));
        QCOMPARE(record().serialize(), expected.serialize());
    }

    // However a row comes into view, it has its widgets there.
    void rows_come_into_view_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("scrolled") << "scrolled";
        QTest::newRow("made current") << "current";
        QTest::newRow("taller table") << "resized";
        QTest::newRow("rows above removed") << "removed";
    }
    void rows_come_into_view()
    {
        QFETCH(QString, how);
        fill(ZT_Settings_Sonos::k_max_commands);
        m_page->resize(800, 400);
        show_clean();
        rows_in_view_made();
        const int unmade = first_unmade();
        QVERIFY(unmade > 0);
        if (how == QLatin1String("scrolled")) {
            tree()->verticalScrollBar()->setValue(500);
            QVERIFY(made(500));
        } else if (how == QLatin1String("current")) {
            tree()->setCurrentItem(tree()->topLevelItem(700));
            QVERIFY(made(700));
        } else if (how == QLatin1String("resized")) {
            m_page->resize(800, 1000);
            QCoreApplication::processEvents();
            QVERIFY(made(unmade));
        } else {
            for (int i = 0; i < unmade; ++i)
                tree()->topLevelItem(i)->setSelected(true);
            ot::Box_Watcher boxes;
            boxes.answers = {QMessageBox::Yes};
            button("m_toolButton_remove")->click();
            QCOMPARE(tree()->topLevelItemCount(), ZT_Settings_Sonos::k_max_commands - unmade);
        }
        rows_in_view_made();
    }

    // Tab runs through the rows in row order, also into a row that has
    // no widgets yet and out of rows made after others.
    void tab_order_of_rows()
    {
        const int full = ZT_Settings_Sonos::k_max_commands;
        fill(full);
        m_page->resize(800, 400);
        show_clean();
        // Rows made out of order: the last ones, then the middle.
        tree()->scrollToBottom();
        tree()->verticalScrollBar()->setValue(500);
        int end = 500;
        while (made(end + 1))
            ++end;
        QVERIFY(end < full - 30);
        QWidget *data = tree()->itemWidget(tree()->topLevelItem(end), Page::col_data);
        data->setFocus();
        QTest::keyClick(data, Qt::Key_Tab);
        QCOMPARE(m_page->focusWidget(), tree()->itemWidget(tree()->topLevelItem(end + 1), Page::col_zone));
        // The view follows the focus.
        QCOMPARE(tree()->currentItem(), tree()->topLevelItem(end + 1));
        const QRect shown = tree()->visualItemRect(tree()->topLevelItem(end + 1));
        QVERIFY(shown.top() >= 0 && shown.bottom() < tree()->viewport()->height());
        rows_in_view_made();
        // Back, and back over the first made row of the middle.
        QTest::keyClick(m_page->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(m_page->focusWidget(), data);
        QVERIFY(!made(499));
        QWidget *zone = tree()->itemWidget(tree()->topLevelItem(500), Page::col_zone);
        zone->setFocus();
        QTest::keyClick(zone, Qt::Key_Backtab);
        QCOMPARE(m_page->focusWidget(), tree()->itemWidget(tree()->topLevelItem(499), Page::col_data));
        // Along one row.
        zone->setFocus();
        QTest::keyClick(zone, Qt::Key_Tab);
        QCOMPARE(m_page->focusWidget(), tree()->itemWidget(tree()->topLevelItem(500), Page::col_trigger));
    }

    // Rows never shown keep their values: texts of any length, indexes
    // outside the lists, addresses.
    void store_without_scrolling()
    {
        const int full = ZT_Settings_Sonos::k_max_commands;
        fill(full);
        const QByteArray text = QString(QStringLiteral("Küche ")).repeated(10923).left(65536).toUtf8();
        record().m_list_cmd[full - 1].m_str_zone = text;
        record().m_list_cmd[full - 1].m_str_data = text;
        record().m_list_cmd[full - 2].m_trigger = 7;
        record().m_list_cmd[full - 2].m_cmd = -1;
        record().m_list_cmd[full - 3].m_addr = ZT_Addr(20, 20, 300);
        const QByteArray before = record().serialize();
        make_page();
        m_page->resize(800, 600);
        show_clean();
        QVERIFY(!tree()->itemWidget(tree()->topLevelItem(full - 1), Page::col_zone));
        QVERIFY(!tree()->itemWidget(tree()->topLevelItem(full / 2), Page::col_cmd));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    // A received 380 replaces every row, unstored ones too, and leaves the
    // snapshot and the mark as they were: leaving the page sends the
    // received table back and marks the project.
    void received_table_replaces_rows_and_goes_back()
    {
        two_rows();
        show_clean();
        QTest::mouseClick(button("m_toolButton_add"), Qt::LeftButton);
        QCOMPARE(tree()->topLevelItemCount(), 3);
        // The added row marks; the mark is taken back here, so that what
        // follows shows the received table's own effect.
        QVERIFY(m_page->is_modified());
        QCOMPARE(m_host->modified_calls, QList<bool>{true});
        m_page->set_modified(false);
        m_host->modified_calls.clear();
        ZT_Settings_Sonos other;
        other.m_use_it = 1;
        other.m_list_cmd = {command("Wohnen", 2, 11, "Jazz", ZT_Addr(1, 1, 3))};
        QVERIFY(m_rig->receive(380, tt::Fake_Controller::text(other.serialize())));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(line(0, Page::col_zone), QStringLiteral("Wohnen"));
        QCOMPARE(combo(0, Page::col_cmd)->currentText(), QStringLiteral("Favoriten"));
        QVERIFY(!m_page->is_modified());
        QVERIFY(m_host->modified_calls.isEmpty());
        const QByteArray received = record().serialize();
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({380, 381}));
        QCOMPARE(m_rig->fake.received(380).at(0).payload, tt::Fake_Controller::text(received));
        QCOMPARE(record().serialize(), received);
        QVERIFY(m_host->modified_calls.contains(true));
        QVERIFY(m_page->is_modified()); // not in Login/Play

        // A typed edit goes out; a 380 to the hidden page then leaves the
        // mark set, and the next leave sends that table back as well.
        m_rig->fake.clear_received();
        show_clean();
        auto *zone = qobject_cast<QLineEdit *>(cell(0, Page::col_zone));
        zone->setFocus();
        QTest::keyClicks(zone, QStringLiteral(" Ost"));
        QVERIFY(m_page->is_modified());
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({380, 381}));
        m_rig->fake.clear_received();
        QVERIFY(m_rig->receive(380, tt::Fake_Controller::text(received)));
        QVERIFY(m_page->is_modified());
        show_clean();
        QCOMPARE(line(0, Page::col_zone), QStringLiteral("Wohnen"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.received(380).size(), 1);
        QCOMPARE(m_rig->fake.received(380).at(0).payload, tt::Fake_Controller::text(received));
    }
};

TARNO_TEST_MAIN(Tst_Sonos)
#include "tst_sonos.moc"

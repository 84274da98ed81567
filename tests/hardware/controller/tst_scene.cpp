// The scene page: a new project, adding, moving and removing scenes,
// address drops from the dock with their gate and limit, the editors with
// exact numbers, time steps, learning, row moves, the bit and global
// groups, copy and paste, the page links, and the messages 192, 193 and
// 194 against the fake controller.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "address/zt_dlg_dock_address_drop_label.h"
#include "address/zt_dlg_dock_address_item.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "scene_test_support.h"

namespace {

using Scene = ZT_Settings_Scene::Scene;
using Item = ZT_Settings_Scene::Item;
using Page = CZT_HW_Settings_Scene;

// The time defaults to 0, the same value a row gets when it is dropped from the dock.
Item make_item(const ZT_Addr &a, double value, double time = 0)
{
    Item it;
    it.m_addr = a;
    it.m_value = value;
    it.m_time = time;
    return it;
}

// The guid follows from the name, so scene "A" is "{guid-A}" and a case can name it in
// select_scene() or expect it in a message payload. The time of 0.5 differs from the 0.1 of a
// scene added by button, which tells loaded and new scenes apart.
Scene make_scene(const QByteArray &name, const QVector<Item> &items = {}, const QByteArray &gui_used = QByteArray())
{
    Scene s;
    s.m_str_name = name;
    s.m_str_guid = "{guid-" + name + "}";
    s.m_time = 0.5;
    s.m_gui_used = gui_used;
    s.m_list_item = items;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class Tst_Scene : public QObject {
    Q_OBJECT
private:
    // The rig holds the store, the host with its dock and the fake controller. Page, address host
    // and canvases refer to it, so init() builds it first and cleanup() drops it last.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<Page> m_page;
    // Records the text of each message box and answers it from a list. With no answer queued, a
    // question is not taken as Yes.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Owns the visualisation pages added by add_canvas().
    std::vector<std::unique_ptr<CZT_Gui_Control_Container_Sv>> m_canvases;
    Scene_Address_Host m_addr_host;

    // The stored record, not what the page shows. Edits in the tree reach it when the page stores,
    // in most cases here through hide().
    ZT_Settings_Scene &record() { return m_rig->store.m_settings_scene; }
    QTreeWidget *tree() const { return m_page->tree(); }
    QTreeWidgetItem *scene(int i) const { return tree()->topLevelItem(i); }
    // Finds a widget by object name at any depth below the page. The type must fit as well, but a
    // base class will do, which is why click() can ask for QAbstractButton and serve tool buttons,
    // push buttons and check boxes.
    template <class W>
    W *w(const char *name) const
    {
        W *found = m_page->findChild<W *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    void click(const char *name) { w<QAbstractButton>(name)->click(); }
    // The scenes go through serialize() and set_text(), so each case also runs the record's text
    // form. use_it is 1 by default because the page's frame is disabled otherwise, as
    // new_project() shows.
    void set_scenes(const QVector<Scene> &scenes, int use_it = 1)
    {
        ZT_Settings_Scene r;
        r.m_use_it = use_it;
        r.m_list_scene = scenes;
        record().set_text(r.serialize());
        // The form makes the page on first show, from the record it holds.
        make_page();
    }
    void make_page()
    {
        // The new page is built before the old one is destroyed. Messages have to be routed again
        // afterwards, as the old target is gone.
        m_page.reset(new Page(nullptr, &m_rig->host));
        m_page->resize(900, 600);
        m_rig->route_to(m_page.get());
    }
    void show_page()
    {
        m_page->show();
        // Waits until the window is really on screen; mouse clicks at item positions and
        // isVisible() depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            out << scene(i)->text(Page::k_col_name);
        return out;
    }
    QStringList child_addrs(QTreeWidgetItem *s) const
    {
        QStringList out;
        for (int i = 0; i < s->childCount(); ++i)
            out << s->child(i)->text(Page::k_col_addr);
        return out;
    }
    // Dock rows 1/2/3 (21.5), 1/2/4 (1) and 1/2/5 (0), selected in that order.
    void select_in_dock(int count)
    {
        QTreeWidget &t = m_rig->host.dock.tree;
        // Multi selection lets each setSelected() add a row; in single selection the next row
        // would replace the one before.
        t.setSelectionMode(QAbstractItemView::MultiSelection);
        for (int i = 0; i < count; ++i)
            t.topLevelItem(i)->setSelected(true);
    }
    void add_canvas(const QByteArray &guid, const QByteArray &caption)
    {
        ZT_GUI_Page p;
        p.m_str_guid = guid;
        p.m_str_caption = caption;
        m_canvases.emplace_back(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p));
        // The host gets the container of an object that m_canvases owns, so that object must
        // outlive the page's use of it.
        m_rig->host.m_pages.append(m_canvases.back()->m_container);
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        ZT_Addr_Tree &t = m_rig->store.m_addr_tree;
        // Gives 1/2/3, 1/2/4 and 1/2/5 the values 21.5, 1 and 0. Drops and learning take their
        // numbers from here, so the expected values further down depend on this line.
        scene_test_addresses(t, 21.5, 1, 0);
        for (int ug = 3; ug <= 5; ++ug)
            new CZT_Dlg_Dock_Address_Item_UG(&m_rig->host.dock.tree, k_addr_item_ug, t.find_addr_db(1, 2, ug));
        m_addr_host.m_store = &m_rig->store;
        m_addr_host.m_dock = &m_rig->host.dock;
        // This pointer is taken back with nullptr in cleanup(), before the rig goes whose store
        // and dock it refers to.
        set_address_host(&m_addr_host);
        make_page();
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        m_boxes.reset();
        // The page goes while canvases, address host and rig still exist, as it may use any of
        // them until its end.
        m_page.reset();
        m_canvases.clear();
        set_address_host(nullptr);
        m_rig.reset();
    }

    void new_project()
    {
        show_page();
        QCOMPARE(tree()->topLevelItemCount(), 0);
        QVERIFY(!w<QCheckBox>("m_checkbox_useit")->isChecked());
        QVERIFY(!w<QFrame>("m_frame_bg")->isEnabled());
        // The default offset is 128. Loading uses the numbers 1 to 128, saving starts at 128 + 1 =
        // 129 and the number for cancelling all is 2 * 128 + 1 = 257.
        QCOMPARE(w<QSpinBox>("m_spinBox_scene_offs_save")->value(), 128);
        QCOMPARE(w<QLabel>("m_label_szene_info")->text(),
                 QStringLiteral("Szene laden 1-128\nSzene 1 speichern 129, alles Abbrechen = 257"));
        // the info keeps its height of 30 on a tall page
        m_page->resize(900, 1400);
        // The new size is applied by the layout in the event loop, so the height is polled rather
        // than read once.
        QTRY_COMPARE(w<QLabel>("m_label_szene_info")->height(), 30);
        QCOMPARE(w<QLabel>("m_label_szene_info")->minimumHeight(), 30);
        QCOMPARE(w<QLabel>("m_label_szene_info")->maximumHeight(), 30);
        // Index 2 is the empty page, shown while no row is current; 0 is the scene editor and 1
        // the address editor.
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 2);
        // Only the six columns are shown.
        QList<int> shown;
        for (int c = 0; c < Page::k_column_count; ++c)
            if (!tree()->isColumnHidden(c))
                shown << c;
        QCOMPARE(shown, (QList<int>{0, 1, 15, 16, 17, 19}));
        QCOMPARE(tree()->headerItem()->text(19), QStringLiteral("Aktiv für Viusalisierungsseite:"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        // Showing and hiding an unchanged page must neither store nor send.
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void add_scenes()
    {
        set_scenes({});
        show_page();
        click("m_toolButton_add_scene");
        QCOMPARE(names(), QStringList{"Szene 1"});
        QCOMPARE(scene(0)->text(Page::k_col_num), QStringLiteral("1"));
        // The guid is in braces, with 36 characters of lower case hex digits and hyphens.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(scene(0)->text(Page::k_col_guid)).hasMatch());
        QCOMPARE(Page::cell(scene(0), Page::k_col_scene_time).toDouble(), 0.1);
        QCOMPARE(tree()->currentItem(), scene(0));
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 0);
        QVERIFY(m_page->is_modified());
        // Four more clicks make five scenes. The sixth is then inserted below the current one
        // instead of at the end.
        for (int i = 0; i < 4; ++i)
            click("m_toolButton_add_scene");
        // After scene 2 of five: position 3, named with 6.
        tree()->setCurrentItem(scene(1));
        click("m_toolButton_add_scene");
        // The name comes from the number of scenes, 5 + 1 = 6, but the number column from the
        // position. So "Szene 6" stands third with number 3, and the scenes after it move up by
        // one, the last to 6.
        QCOMPARE(scene(2)->text(Page::k_col_name), QStringLiteral("Szene 6"));
        QCOMPARE(scene(2)->text(Page::k_col_num), QStringLiteral("3"));
        QCOMPARE(scene(5)->text(Page::k_col_num), QStringLiteral("6"));
        m_page->hide();
        // The record gets the scenes in tree order, so the inserted one is at index 2 there too.
        QCOMPARE(record().m_list_scene.size(), 6);
        QCOMPARE(record().m_list_scene[2].m_str_name, QByteArray("Szene 6"));
        QCOMPARE(record().m_list_scene[2].m_time, 0.1);
    }

    void move_scenes_at_the_ends()
    {
        set_scenes({make_scene("A"), make_scene("B"), make_scene("C")});
        show_page();
        tree()->setCurrentItem(scene(0));
        // Moving the first scene up keeps the order but still marks the page as modified.
        click("m_toolButton_up");
        QCOMPARE(names(), (QStringList{"A", "B", "C"}));
        QVERIFY(m_page->is_modified());
        tree()->setCurrentItem(scene(2));
        click("m_toolButton_down");
        QCOMPARE(names(), (QStringList{"A", "B", "C"}));
        // The scene stays current after a move, so further clicks go on moving it, and the numbers
        // follow the new positions.
        click("m_toolButton_up");
        QCOMPARE(names(), (QStringList{"A", "C", "B"}));
        QCOMPARE(tree()->currentItem()->text(Page::k_col_name), QStringLiteral("C"));
        QCOMPARE(scene(1)->text(Page::k_col_num), QStringLiteral("2"));
    }

    void remove_scene_with_own_rows()
    {
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 1), make_item({1, 2, 4}, 2)}), make_scene("B"),
                    make_scene("C")});
        show_page();
        tree()->expandAll();
        tree()->setCurrentItem(scene(0));
        // Scene and one of its own rows are selected together. Deleting the scene deletes its rows
        // as well, so the removal must not touch that row a second time.
        scene(0)->setSelected(true);
        scene(0)->child(0)->setSelected(true);
        // The answer has to be queued before the click, since the box opens and is answered within
        // it.
        m_boxes->answers << QMessageBox::Yes;
        click("m_toolButton_remove");
        QCOMPARE(m_boxes->texts, QStringList{"Szene/Adressen wirklich löschen?"});
        QCOMPARE(names(), (QStringList{"B", "C"}));
        QCOMPARE(scene(0)->text(Page::k_col_num), QStringLiteral("1"));
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 2);
        // The deleted scene's editor reaches no other row.
        QVERIFY(!tree()->currentItem());
        // Changing the current row writes the editor back to the row being left. Going to C and
        // back to B would show a name of the deleted scene if the editor still held it.
        tree()->setCurrentItem(scene(1));
        tree()->setCurrentItem(scene(0));
        QCOMPARE(names(), (QStringList{"B", "C"}));
        // No: nothing goes; the editor gives way to the empty page all the same.
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 0);
        // No answer is queued this time, so the question is not confirmed and B stays the current
        // row.
        click("m_toolButton_remove");
        QCOMPARE(names(), (QStringList{"B", "C"}));
        QCOMPARE(tree()->currentItem(), scene(0));
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 2);
    }

    void drops_from_the_dock()
    {
        // Scene B already holds 1/2/5 with the value 7, so the drop also covers an address that is
        // there already.
        set_scenes({make_scene("A"), make_scene("B", {make_item({1, 2, 5}, 7)})});
        show_page();
        QTreeWidget *dock = &m_rig->host.dock.tree;
        select_in_dock(3);
        // No current item: nothing.
        QVERIFY(!m_page->drop_addresses(dock));
        // Dragging over a row of scene B makes it current: B is the target.
        tree()->expandAll();
        m_page->drag_over(dock, scene(1)->child(0));
        QCOMPARE(tree()->currentItem(), scene(1)->child(0));
        QVERIFY(m_page->drop_addresses(dock));
        // The dropped rows are added after the existing ones, and duplicates are kept: 1/2/5 now
        // appears twice.
        QCOMPARE(child_addrs(scene(1)), (QStringList{"1/2/5", "1/2/3", "1/2/4", "1/2/5"}));
        QTreeWidgetItem *row = scene(1)->child(1);
        // Name and value of a dropped row come from the address tree. The row starts active, with
        // a time of 0.
        QCOMPARE(row->text(Page::k_col_name), QStringLiteral("Licht Küche"));
        QCOMPARE(row->text(Page::k_col_item_active), QStringLiteral("1"));
        QCOMPARE(Page::cell(row, Page::k_col_item_time).toDouble(), 0.0);
        QCOMPARE(Page::cell(row, Page::k_col_value).toDouble(), 21.5);
        QCOMPARE(Page::cell(scene(1)->child(2), Page::k_col_value).toDouble(), 1.0);
        QVERIFY(m_page->is_modified());
        // Within two ticks a second drop is ignored; from elsewhere never.
        QVERIFY(!m_page->drop_addresses(dock));
        m_page->timer_tick();
        QVERIFY(!m_page->drop_addresses(dock));
        m_page->timer_tick();
        // The gate is open here, so this refusal is due to the source alone: only the dock's tree
        // is accepted.
        QVERIFY(!m_page->drop_addresses(tree()));
        tree()->setCurrentItem(scene(0));
        QVERIFY(m_page->drop_addresses(dock));
        QCOMPARE(scene(0)->childCount(), 3);
        m_page->hide();
        // One old item and three dropped ones. The drop on scene A that followed went to A alone.
        QCOMPARE(record().m_list_scene[1].m_list_item.size(), 4);
        QCOMPARE(record().m_list_scene[1].m_list_item[1].m_addr, ZT_Addr(1, 2, 3));
        QCOMPARE(record().m_list_scene[1].m_list_item[1].m_value, 21.5);
        // The gate counts only the ticks while the page is visible.
        m_page->timer_tick();
        m_page->timer_tick();
        show_page();
        tree()->setCurrentItem(scene(0));
        QVERIFY(!m_page->drop_addresses(dock));
        m_page->timer_tick();
        m_page->timer_tick();
        QVERIFY(m_page->drop_addresses(dock));
    }

    void limits_data()
    {
        QTest::addColumn<bool>("scenes_full");
        QTest::newRow("1025th scene") << true;
        QTest::newRow("1025th item") << false;
    }
    void limits()
    {
        QFETCH(bool, scenes_full);
        QVector<Scene> scenes;
        // Both limits are filled exactly to the top, so a single further scene or address is the
        // one that must be refused.
        if (scenes_full) {
            for (int i = 0; i < ZT_Settings_Scene::k_max_scenes; ++i)
                scenes.append(make_scene("S" + QByteArray::number(i)));
        } else {
            QVector<Item> items(ZT_Settings_Scene::k_max_items, make_item({1, 2, 3}, 0));
            scenes.append(make_scene("A", items));
        }
        set_scenes(scenes);
        show_page();
        tree()->setCurrentItem(scene(0));
        if (scenes_full) {
            click("m_toolButton_add_scene");
            QCOMPARE(tree()->topLevelItemCount(), ZT_Settings_Scene::k_max_scenes);
        } else {
            select_in_dock(1);
            // One selected dock row would make item 1025. The drop reports false and adds nothing.
            QVERIFY(!m_page->drop_addresses(&m_rig->host.dock.tree));
            QCOMPARE(scene(0)->childCount(), ZT_Settings_Scene::k_max_items);
        }
        // The two limits share one message, and it appears once per refused attempt.
        QCOMPARE(m_boxes->texts, QStringList{"Höchstens 1024 Einträge."});
    }

    void exact_numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // The cell shows six significant digits, so 1234.5678 reads 1234.57 and 99999999 reads
        // 1e+08. A value read back from that text would be wrong, which is what these rows can
        // detect.
        QTest::newRow("four decimals") << 1234.5678 << "1234.57";
        QTest::newRow("eight digits") << 99999999.0 << "1e+08";
        QTest::newRow("negative") << -99999999.0 << "-1e+08";
    }
    void exact_numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0), make_item({1, 2, 4}, 5.25)})});
        show_page();
        tree()->expandAll();
        tree()->setCurrentItem(scene(0)->child(0));
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 1);
        // The value is written to the row at once, without leaving the editor.
        w<QDoubleSpinBox>("m_doubleSpinBox_item_value")->setValue(value);
        QCOMPARE(scene(0)->child(0)->text(Page::k_col_value), shown);
        // Visiting the other row and back changes neither.
        tree()->setCurrentItem(scene(0)->child(1));
        tree()->setCurrentItem(scene(0));
        m_page->hide();
        // The record must hold the full number: 1234.5678 and not the 1234.57 on display.
        QCOMPARE(record().m_list_scene[0].m_list_item[0].m_value, value);
        QCOMPARE(record().m_list_scene[0].m_list_item[1].m_value, 5.25);
        QVERIFY(m_rig->settle());
        // Leaving a changed page sends 192 and then 193, in this order.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193}));
    }

    void time_steps_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::newRow("plus 0") << true << 0.0 << 1.0;
        QTest::newRow("plus 2") << true << 2.0 << 3.0;
        QTest::newRow("plus 2.5") << true << 2.5 << 3.5;
        QTest::newRow("minus 1") << false << 1.0 << 0.0;
        QTest::newRow("minus 0") << false << 0.0 << 0.0;
        // A step down is taken only from 1 upwards. So 0.5 stays 0.5; it becomes neither 0 nor
        // negative.
        QTest::newRow("minus 0.5") << false << 0.5 << 0.5;
    }
    void time_steps()
    {
        QFETCH(bool, plus);
        QFETCH(double, before);
        QFETCH(double, after);
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0, before)})});
        show_page();
        // The time buttons belong to address rows and are disabled while none is current.
        QVERIFY(!w<QToolButton>("m_toolButton_time_plus")->isEnabled());
        tree()->expandAll();
        tree()->setCurrentItem(scene(0)->child(0));
        QVERIFY(w<QToolButton>("m_toolButton_time_plus")->isEnabled());
        click(plus ? "m_toolButton_time_plus" : "m_toolButton_time_minus");
        QCOMPARE(Page::cell(scene(0)->child(0), Page::k_col_item_time).toDouble(), after);
        QCOMPARE(w<QDoubleSpinBox>("m_doubleSpinBox_item_time")->value(), after);
        // The key does the same.
        QTest::keyRelease(m_page.get(), plus ? Qt::Key_Plus : Qt::Key_Minus);
        // The second step starts from the first result. "plus 2.5" goes 2.5, 3.5, 4.5, while
        // "minus 1" goes 1, 0 and stays at 0 as it is below 1.
        const double twice = plus ? after + 1 : (after >= 1 ? after - 1 : after);
        QCOMPARE(Page::cell(scene(0)->child(0), Page::k_col_item_time).toDouble(), twice);
    }

    // The plus key works on address rows only. With a scene current, neither the scene's time nor
    // those of its rows may change, and the page stays unmodified.
    void plus_on_a_scene_changes_nothing()
    {
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0, 2)})});
        show_page();
        tree()->setCurrentItem(scene(0));
        QTest::keyRelease(m_page.get(), Qt::Key_Plus);
        QCOMPARE(Page::cell(scene(0), Page::k_col_scene_time).toDouble(), 0.5);
        QCOMPARE(Page::cell(scene(0)->child(0), Page::k_col_item_time).toDouble(), 2.0);
        QVERIFY(!m_page->is_modified());
        // Setting the text is enough to rename the row; no focus change or key is needed.
        w<QLineEdit>("m_lineEdit_scene_name")->setText(QStringLiteral("Abend"));
        QCOMPARE(scene(0)->text(Page::k_col_name), QStringLiteral("Abend"));
    }

    void learning_data()
    {
        QTest::addColumn<bool>("in_scene_editor");
        QTest::newRow("scene editor") << true;
        QTest::newRow("address editor") << false;
    }
    void learning()
    {
        QFETCH(bool, in_scene_editor);
        // Address 9/9/9 is missing from the address tree, so there is no value to learn for it.
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0), make_item({1, 2, 4}, 0), make_item({9, 9, 9}, 3)})});
        show_page();
        tree()->expandAll();
        if (in_scene_editor) {
            tree()->setCurrentItem(scene(0));
            // In the scene editor learning covers all rows of the scene, with none of them
            // selected.
            click("m_pushButton_sync");
        } else {
            tree()->setCurrentItem(scene(0)->child(0));
            // The Select flag adds the second row to the selection, where a plain setCurrentItem()
            // could drop the first. Learning in the address editor works on the selected rows, and
            // the editor then shows the current one, 1/2/4 with value 1.
            tree()->setCurrentItem(scene(0)->child(1), 0, QItemSelectionModel::Select);
            scene(0)->child(2)->setSelected(true);
            click("m_pushButton_sync_item");
            QCOMPARE(w<QDoubleSpinBox>("m_doubleSpinBox_item_value")->value(), 1.0);
        }
        QCOMPARE(Page::cell(scene(0)->child(0), Page::k_col_value).toDouble(), 21.5);
        QCOMPARE(Page::cell(scene(0)->child(1), Page::k_col_value).toDouble(), 1.0);
        // Not in the address tree: kept.
        QCOMPARE(Page::cell(scene(0)->child(2), Page::k_col_value).toDouble(), 3.0);
        QVERIFY(m_page->is_modified());
    }

    void address_row_moves_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("order");
        // A move past either end keeps the order. As for scenes, it still marks the page as
        // modified.
        const QStringList same{"1/2/3", "1/2/4", "1/2/5"};
        QTest::newRow("first up") << 0 << true << same;
        QTest::newRow("last down") << 2 << false << same;
        QTest::newRow("first down") << 0 << false << QStringList{"1/2/4", "1/2/3", "1/2/5"};
        QTest::newRow("last up") << 2 << true << QStringList{"1/2/3", "1/2/5", "1/2/4"};
    }
    void address_row_moves()
    {
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(QStringList, order);
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0), make_item({1, 2, 4}, 0), make_item({1, 2, 5}, 0)})});
        show_page();
        tree()->expandAll();
        QTreeWidgetItem *moved = scene(0)->child(row);
        tree()->setCurrentItem(moved);
        click(up ? "m_toolButton_up" : "m_toolButton_down");
        QCOMPARE(child_addrs(scene(0)), order);
        // The row stays selected after the move, so that repeated clicks carry it further.
        QVERIFY(moved->isSelected());
        QVERIFY(m_page->is_modified());
        m_page->hide();
        // The middle item is enough to check the stored order, since each real move in the table
        // changes it: "first down" puts 1/2/3 there and "last up" 1/2/5.
        QCOMPARE(QString::fromLatin1(format_addr_text(record().m_list_scene[0].m_list_item[1].m_addr)), order[1]);
    }

    void groups_shown_and_hidden()
    {
        set_scenes({});
        show_page();
        const char *bits[] = {"m_groupBox_bit_addr_load", "m_groupBox_bit_addr_save", "m_groupBox_bit_addr_stop"};
        // isHidden() tells the state of the group itself. isVisible() would also be false because
        // a parent is not shown, such as an editor that is not the current one.
        for (const char *g : bits)
            QVERIFY(w<QGroupBox>(g)->isHidden());
        QVERIFY(w<QGroupBox>("m_groupBox_global_scene_nr")->isHidden());
        // This button stays hidden for the user; hidden_scene_count_button() covers what it does.
        QVERIFY(w<QPushButton>("m_pushButton_apply_scene_count")->isHidden());
        click("m_pushButton_show_bit_addr");
        for (const char *g : bits)
            QVERIFY(!w<QGroupBox>(g)->isHidden());
        click("m_pushButton_show_bit_addr");
        for (const char *g : bits)
            QVERIFY(w<QGroupBox>(g)->isHidden());
        click("m_pushButton_show_global_sceene");
        QVERIFY(!w<QGroupBox>("m_groupBox_global_scene_nr")->isHidden());
        click("m_pushButton_show_global_sceene");
        QVERIFY(w<QGroupBox>("m_groupBox_global_scene_nr")->isHidden());
    }

    void scene_editor_and_labels()
    {
        // Each of the two scenes has a purpose: A is edited, and B is there to be switched to,
        // which makes the editor write back.
        Scene s = make_scene("A");
        s.m_addr_bit_stop = ZT_Addr(1, 2, 5);
        s.m_addr_bit_stop_trigger = 3;
        set_scenes({s, make_scene("B")});
        show_page();
        tree()->setCurrentItem(scene(0));
        QCOMPARE(m_page->label_bit_stop()->text(), QStringLiteral("1/2/5"));
        QCOMPARE(w<QComboBox>("m_comboBox_addr_stop_trigger")->currentIndex(), 3);
        // A drop on the stop label writes column 9; the load label column 5
        // (a label keeps the dropped address, then tells).
        m_page->label_bit_stop()->set_address(ZT_Addr(1, 2, 4));
        emit m_page->label_bit_stop()->onDrop(ZT_Addr(1, 2, 4));
        QCOMPARE(scene(0)->text(Page::k_col_bit_stop), QStringLiteral("1/2/4"));
        m_page->label_bit_load()->set_address(ZT_Addr(1, 2, 3));
        emit m_page->label_bit_load()->onDrop(ZT_Addr(1, 2, 3));
        QCOMPARE(scene(0)->text(Page::k_col_bit_load), QStringLiteral("1/2/3"));
        // The check box starts checked for an active scene, so one click gives 0 in the row.
        w<QCheckBox>("m_checkBox_scene_activ")->click();
        QCOMPARE(scene(0)->text(Page::k_col_scene_active), QStringLiteral("0"));
        // A cleared label reaches the row when the editor is written back.
        click("m_toolButton_remove_addr_scene_bit_load");
        tree()->setCurrentItem(scene(1));
        QCOMPARE(scene(0)->text(Page::k_col_bit_load), QStringLiteral("0/0/0"));
        // The global scene number goes into the record.
        m_page->label_scene_num()->set_address(ZT_Addr(1, 2, 3));
        emit m_page->label_scene_num()->onDrop(ZT_Addr(1, 2, 3));
        w<QSpinBox>("m_spinBox_scene_offs_save")->setValue(10);
        // With an offset of 10: load 1 to 10, save from 10 + 1 = 11, cancel all at 2 * 10 + 1 =
        // 21.
        QCOMPARE(w<QLabel>("m_label_szene_info")->text(),
                 QStringLiteral("Szene laden 1-10\nSzene 1 speichern 11, alles Abbrechen = 21"));
        m_page->hide();
        const ZT_Settings_Scene &r = record();
        // The record shows the last state of each address: the stop address from the drop, the
        // load address empty because it was cleared after its drop.
        QCOMPARE(r.m_list_scene[0].m_addr_bit_stop, ZT_Addr(1, 2, 4));
        QCOMPARE(r.m_list_scene[0].m_addr_bit_stop_trigger, 3);
        QCOMPARE(r.m_list_scene[0].m_addr_bit_load, ZT_Addr());
        QCOMPARE(r.m_list_scene[0].m_active, 0);
        QCOMPARE(r.m_addr_num, ZT_Addr(1, 2, 3));
        QCOMPARE(r.m_addr_num_save, 10);
    }

    // Clearing a label marks the page: the cleared address reaches the
    // record only when the page is stored.
    void label_clear_marks_data()
    {
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<int>("field"); // 0 scene number, 1 start, 2 save, 3 stop
        QTest::newRow("scene number") << "m_pushButton_show_global_sceene" << "m_toolButton_remove_addr_scene" << 0;
        QTest::newRow("start") << "m_pushButton_show_bit_addr" << "m_toolButton_remove_addr_scene_bit_load" << 1;
        QTest::newRow("save") << "m_pushButton_show_bit_addr" << "m_toolButton_remove_addr_scene_bit_save" << 2;
        QTest::newRow("stop") << "m_pushButton_show_bit_addr" << "m_toolButton_remove_addr_scene_bit_stop" << 3;
    }
    void label_clear_marks()
    {
        QFETCH(QString, shows);
        QFETCH(QString, clear);
        QFETCH(int, field);
        Scene a = make_scene("A");
        // All three scene addresses are set to the same value, so clearing the wrong one shows up
        // in the checks at the end.
        a.m_addr_bit_load = a.m_addr_bit_save = a.m_addr_bit_stop = ZT_Addr(1, 2, 4);
        set_scenes({a});
        // set_scenes() fills only the use flag and the scene list. The scene number is set in the
        // record afterwards, and the page has to be made again to take it up.
        record().m_addr_num = ZT_Addr(1, 2, 3);
        make_page();
        show_page();
        // Real mouse clicks are used here. Unlike click(), they need a visible target, so the
        // group with the clear button has to be opened first.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, tree()->visualItemRect(scene(0)).center());
        QCOMPARE(tree()->currentItem(), scene(0));
        QVERIFY(!m_page->is_modified());
        // Dropped here so that the list below holds only what the clear button causes, a single
        // call with true.
        m_rig->host.modified_calls.clear();
        QTest::mouseClick(w<QAbstractButton>(shows.toLatin1().constData()), Qt::LeftButton);
        auto *button = w<QAbstractButton>(clear.toLatin1().constData());
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_page->is_modified());
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        m_page->hide();
        const ZT_Settings_Scene &r = record();
        const ZT_Addr kept(1, 2, 4);
        // Exactly the cleared address is empty, and the three others keep their values.
        QCOMPARE(r.m_addr_num, field == 0 ? ZT_Addr() : ZT_Addr(1, 2, 3));
        QCOMPARE(r.m_list_scene[0].m_addr_bit_load, field == 1 ? ZT_Addr() : kept);
        QCOMPARE(r.m_list_scene[0].m_addr_bit_save, field == 2 ? ZT_Addr() : kept);
        QCOMPARE(r.m_list_scene[0].m_addr_bit_stop, field == 3 ? ZT_Addr() : kept);
    }

    void copy_and_paste()
    {
        // The name holds a semicolon and a space, and the value has more digits than the cell
        // shows; both must come through copy and paste unchanged.
        Scene s = make_scene("Licht; Abend", {make_item({1, 2, 3}, 1234.5678, 2), make_item({1, 2, 4}, 1)});
        s.m_time = 2.5;
        s.m_addr_bit_load = ZT_Addr(1, 2, 3);
        s.m_addr_bit_save = ZT_Addr(1, 2, 4);
        set_scenes({s});
        show_page();
        m_page->activateWindow();
        // Keyboard focus takes effect only in the active window, so the case waits for that before
        // giving it to the tree.
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        tree()->setFocus();
        tree()->setCurrentItem(scene(0));
        m_page->edit_copy();
        // One entry for the scene and one for each of its two rows.
        QCOMPARE(m_page->copy_buffer().size(), 3);
        QVERIFY(tree()->selectedItems().isEmpty());
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(scene(1)->childCount(), 2);
        QCOMPARE(scene(1)->text(Page::k_col_num), QStringLiteral("2"));
        // The pasted scene has no icon until the next load.
        QVERIFY(!scene(0)->icon(Page::k_col_num).isNull());
        QVERIFY(scene(1)->icon(Page::k_col_num).isNull());
        m_page->hide();
        const Scene &a = record().m_list_scene[0];
        const Scene &b = record().m_list_scene[1];
        // The copy needs a guid of its own, because scenes are found and started by guid; the
        // other fields are taken over.
        QVERIFY(a.m_str_guid != b.m_str_guid);
        QVERIFY(b.m_str_guid.startsWith('{'));
        QCOMPARE(b.m_str_name, QByteArray("Licht; Abend"));
        QCOMPARE(b.m_time, 2.5);
        QCOMPARE(b.m_addr_bit_load, ZT_Addr(1, 2, 3));
        QCOMPARE(b.m_addr_bit_save, ZT_Addr(1, 2, 4));
        QCOMPARE(b.m_list_item.size(), 2);
        QCOMPARE(b.m_list_item[0].m_addr, ZT_Addr(1, 2, 3));
        QCOMPARE(b.m_list_item[0].m_value, 1234.5678);
        QCOMPARE(b.m_list_item[0].m_time, 2.0);
        QCOMPARE(b.m_list_item[1].m_addr, ZT_Addr(1, 2, 4));
    }

    void page_links_data()
    {
        QTest::addColumn<QList<QByteArray>>("tabs"); // "guid=caption"
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("choices"); // captions chosen in the menu
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("written");
        // Left without a change the links stay as stored; a change writes
        // them in tab order.
        const QList<QByteArray> abc{"{a}=A", "{b}=B", "{c}=C"};
        QTest::newRow("tab order") << abc << QByteArray("{b};{a}") << QStringList() << "A, B" << QByteArray("{b};{a}");
        // Choosing C twice links and unlinks it. The page counts as modified, but the links equal
        // the stored ones again and so keep the stored order {b};{a}.
        QTest::newRow("C twice") << abc << QByteArray("{b};{a}") << QStringList{"C", "C"} << "A, B"
                                 << QByteArray("{b};{a}");
        QTest::newRow("C once") << abc << QByteArray("{a}") << QStringList{"C"} << "A, C" << QByteArray("{a};{c}");
        // Here the set of links really changes, so {b};{a} with C becomes {a};{b};{c}.
        QTest::newRow("C once, tab order") << abc << QByteArray("{b};{a}") << QStringList{"C"} << "A, B, C"
                                           << QByteArray("{a};{b};{c}");
        QTest::newRow("named twice") << abc << QByteArray("{a};{a}") << QStringList() << "A" << QByteArray("{a};{a}");
        // A link to a page that is not there is left out of the display but kept in the record.
        QTest::newRow("gone page") << abc << QByteArray("{x};{c}") << QStringList() << "C" << QByteArray("{x};{c}");
        // Two pages may share a caption. Links go by guid, so both are shown and kept.
        QTest::newRow("one caption") << QList<QByteArray>{"{a}=Haus", "{b}=Haus"} << QByteArray("{a};{b}")
                                     << QStringList() << "Haus, Haus" << QByteArray("{a};{b}");
        QTest::newRow("no pages") << QList<QByteArray>() << QByteArray("{a};{b}") << QStringList() << ""
                                  << QByteArray("{a};{b}");
    }
    void page_links()
    {
        QFETCH(QList<QByteArray>, tabs);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, choices);
        QFETCH(QString, shown);
        QFETCH(QByteArray, written);
        // Split at the first "=", the guid before it and the caption after it. The canvases exist
        // before the page is made.
        for (const QByteArray &t : tabs)
            add_canvas(t.left(t.indexOf('=')), t.mid(t.indexOf('=') + 1));
        set_scenes({make_scene("A", {}, stored)});
        show_page();
        tree()->setCurrentItem(scene(0));
        QVERIFY(!m_page->is_modified());
        for (const QString &caption : choices) {
            // The menu is built again for each choice, so that its check marks follow the choice
            // before. It has one entry per page, and the caller owns it.
            std::unique_ptr<QMenu> menu(m_page->make_visu_menu(nullptr));
            QCOMPARE(menu->actions().size(), tabs.size());
            for (QAction *a : menu->actions())
                if (a->text() == caption)
                    a->trigger();
        }
        QCOMPARE(m_page->is_modified(), !choices.isEmpty());
        QCOMPARE(scene(0)->text(Page::k_col_pages), shown);
        m_page->hide();
        QCOMPARE(record().m_list_scene[0].m_gui_used, written);
    }

    void link_menu_entries()
    {
        add_canvas("{a}", "A");
        add_canvas("{b}", "B");
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0)}, "{b}")});
        show_page();
        // Without a current row there is no scene to link, and no menu is made.
        QVERIFY(!m_page->make_visu_menu(nullptr));
        tree()->expandAll();
        // An address row stands for its scene.
        tree()->setCurrentItem(scene(0)->child(0));
        std::unique_ptr<QMenu> menu(m_page->make_visu_menu(nullptr));
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << a->text() + (a->isChecked() ? "+" : "-");
        QCOMPARE(entries, (QStringList{"A-", "B+"}));
        // The guid is toggled for the scene although one of its address rows is current; the text
        // appears on the scene row and not on the address row.
        m_page->visu_Checked(QStringLiteral("{a}"));
        QCOMPARE(scene(0)->text(Page::k_col_pages), QStringLiteral("A, B"));
        QVERIFY(scene(0)->child(0)->text(Page::k_col_pages).isEmpty());
    }

    void select_scene()
    {
        set_scenes({make_scene("A", {make_item({1, 2, 3}, 0)}), make_scene("B", {make_item({1, 2, 4}, 0)})});
        show_page();
        // Choosing by guid makes the scene current, opens it and fills the editor.
        m_page->select_scene(QStringLiteral("{guid-B}"));
        QCOMPARE(tree()->currentItem(), scene(1));
        QVERIFY(scene(1)->isExpanded());
        QCOMPARE(w<QLineEdit>("m_lineEdit_scene_name")->text(), QStringLiteral("B"));
        // An unknown guid leaves the current scene as it is instead of clearing it.
        m_page->select_scene(QStringLiteral("{none}"));
        QCOMPARE(tree()->currentItem(), scene(1));
    }

    void hidden_scene_count_button()
    {
        set_scenes({make_scene("A"), make_scene("B"), make_scene("C")});
        show_page();
        QVERIFY(w<QPushButton>("m_pushButton_apply_scene_count")->isHidden());
        // The offset is the wanted number of scenes: 5 with three present adds two, named by their
        // position.
        w<QSpinBox>("m_spinBox_scene_offs_save")->setValue(5);
        click("m_pushButton_apply_scene_count");
        QCOMPARE(names(), (QStringList{"A", "B", "C", "Szene 4", "Szene 5"}));
        m_boxes->answers << QMessageBox::Yes;
        // Going down to 2 removes scenes from the end, and only this direction asks first, hence
        // the single box text.
        w<QSpinBox>("m_spinBox_scene_offs_save")->setValue(2);
        click("m_pushButton_apply_scene_count");
        QCOMPARE(m_boxes->texts, QStringList{"Überzählige Szenen werden gelöscht, fortfahren?"});
        QCOMPARE(names(), (QStringList{"A", "B"}));
        QVERIFY(m_page->is_modified());
        // What the button adds or drops still goes out at the next store.
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193}));
        QCOMPARE(record().m_list_scene.size(), 2);
        QCOMPARE(record().m_addr_num_save, 2);
    }

    // --- against the fake controller ---

    void start_sends_pending_change_first()
    {
        set_scenes({make_scene("A")});
        show_page();
        tree()->setCurrentItem(scene(0));
        w<QLineEdit>("m_lineEdit_scene_name")->setText(QStringLiteral("Morgen"));
        click("m_pushButton_scene_start");
        QVERIFY(m_rig->settle());
        // The changed record must reach the controller before the start does, or the scene would
        // run with its old content.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193, 194}));
        // The start names the scene by its guid, as plain text.
        QCOMPARE(m_rig->fake.received(194).at(0).payload, tt::Fake_Controller::text("{guid-A}"));
        QCOMPARE(record().m_list_scene[0].m_str_name, QByteArray("Morgen"));
        // Unchanged: the start alone.
        m_rig->fake.clear_received();
        click("m_pushButton_scene_start");
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{194}));
    }

    void received_record_rebuilds_and_goes_back_data()
    {
        QTest::addColumn<bool>("from_controller");
        QTest::newRow("message 192") << true;
        QTest::newRow("another project") << false;
    }
    // Loading keeps the snapshot: the list shown differs from the one last
    // compared, so leaving the page sends it back and marks the project.
    void received_record_rebuilds_and_goes_back()
    {
        QFETCH(bool, from_controller);
        set_scenes({make_scene("A"), make_scene("B")});
        show_page();
        // A scene is current with its editor filled when the list is replaced. The editor must not
        // write into the new rows, and nothing is current afterwards.
        tree()->setCurrentItem(scene(1));
        ZT_Settings_Scene other;
        other.m_use_it = 1;
        other.m_list_scene = {make_scene("X", {make_item({1, 2, 3}, 4)})};
        if (from_controller) {
            QVERIFY(m_rig->receive(192, tt::Fake_Controller::text(other.serialize())));
        } else {
            record().set_text(other.serialize());
            m_page->sync_settings(false);
        }
        QCOMPARE(names(), QStringList{"X"});
        QVERIFY(!tree()->currentItem());
        // The stored item carries no name; the row takes it from the address tree.
        QCOMPARE(scene(0)->child(0)->text(Page::k_col_name), QStringLiteral("Licht Küche"));
        m_rig->host.modified_calls.clear();
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193}));
        // What goes back is the received record, text for text, not the one the page had before.
        QCOMPARE(m_rig->fake.received(192).at(0).payload, tt::Fake_Controller::text(other.serialize()));
        QVERIFY(m_rig->host.modified_calls.contains(true));
    }

    void login_play_stores_sends_and_disables()
    {
        set_scenes({make_scene("A")});
        show_page();
        tree()->setCurrentItem(scene(0));
        // The change is only pending at this point: the page has not been hidden, so going online
        // has to store it.
        w<QDoubleSpinBox>("m_doubleSpinBox_scene_time")->setValue(3.5);
        m_rig->host.m_play = true;
        m_page->set_online(true);
        // In play mode the page is locked, but the pending change is stored and sent all the same,
        // and the page no longer counts as modified.
        QVERIFY(!m_page->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193}));
        QCOMPARE(record().m_list_scene[0].m_time, 3.5);
        QVERIFY(!m_page->is_modified());
    }

    void use_check_box_stores()
    {
        show_page();
        // The use flag is stored and sent with the click itself, without waiting for the page to
        // be left.
        w<QCheckBox>("m_checkbox_useit")->click();
        QVERIFY(w<QFrame>("m_frame_bg")->isEnabled());
        QCOMPARE(record().m_use_it, 1);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{192, 193}));
    }
};

TARNO_TEST_MAIN(Tst_Scene)
#include "tst_scene.moc"

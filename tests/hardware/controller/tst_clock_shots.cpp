// Screenshots of the time-switch page (clock editor, weekly and date
// switching time), its scene menu and the group-name dialog in German,
// English and Russian, saved to test-shots/clock_menus/; the translated texts are
// checked on the way.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_clock_edit_status.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Fills the store with two clocks and two scenes. shots() finds them by position: the first clock
// must keep the weekly time as child 0 and the dated one as child 1, and the scene order decides
// the number shown in the scene label.
void fill(ZT_Project_Store &store)
{
    ZT_Settings_Clock &r = store.m_settings_clock;
    r.m_use_it = 1;
    r.m_addr_db_group = ZT_Addr(1, 2, 3);
    ZT_Settings_Clock::Clock light;
    light.m_str_name = "Licht Flur";
    light.m_str_guid = "{c10c-1}";
    light.m_addr_db_write = ZT_Addr(1, 1, 1);
    light.m_addr_db_lock = ZT_Addr(1, 1, 9);
    ZT_Settings_Clock::Timer w;
    w.m_str_name = "Morgens";
    w.m_hour = 6;
    w.m_minute = 30;
    w.m_value = 1;
    w.m_use_group = 1;
    w.m_group = 0;
    w.m_str_scene = "{5c-2}";
    // Sets entries 1 to 5 and leaves 0 and 6 at their default, so the weekly shot shows ticked and
    // unticked days together.
    for (int d = 1; d <= 5; ++d)
        w.m_fwekday[d] = true;
    ZT_Settings_Clock::Timer d;
    d.m_typ = 1;
    d.m_str_name = "Heiligabend";
    d.m_year = 2024;
    d.m_month = 12;
    d.m_day = 24;
    d.m_hour = 17;
    d.m_minute = 0;
    d.m_use_year = 1;
    d.m_value = 21.5;
    light.m_list_timer = {w, d};
    ZT_Settings_Clock::Clock heat;
    heat.m_active = 0;
    heat.m_str_name = "Heizung";
    heat.m_str_guid = "{c10c-2}";
    r.m_list_clock = {light, heat};
    r.serialize();
    ZT_Settings_Scene::Scene s1;
    s1.m_str_name = "Kino";
    s1.m_str_guid = "{5c-1}";
    ZT_Settings_Scene::Scene s2;
    s2.m_str_name = "Guten Morgen";
    s2.m_str_guid = "{5c-2}";
    store.m_settings_scene.m_list_scene = {s1, s2};
}

// The menu and its open sub-menu side by side.
QImage menu_image(QMenu &menu)
{
    // The first action must carry a sub-menu, since its pointer is used below without a test;
    // fill_scene_menu() has to put the scene entry first.
    QMenu *sub = menu.actions().at(0)->menu();
    menu.setActiveAction(menu.actions().at(0));
    const QImage a = menu.grab().toImage();
    const QImage b = sub->grab().toImage();
    // Widths add up and the greater height wins: 120 x 200 beside 90 x 260 gives 210 x 260.
    QImage out(a.width() + b.width(), qMax(a.height(), b.height()), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the strip below the shorter menu is never painted
    // over.
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width(), 0, b);
    return out;
}

} // namespace

class Tst_Clock_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data()
    {
        // The values streamed into each row must follow the order of these columns. The language
        // code also ends up in every file name, so the rows do not overwrite each other's
        // pictures.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("time_header");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de" << "Verwenden" << "Montag" << "Zeit" << "Szene" << "Abbrechen";
        QTest::newRow("en") << "en" << "Use" << "Monday" << "Time" << "Scene" << "Cancel";
        QTest::newRow("ru") << "ru" << "Использовать" << "Понедельник" << "Время" << "Сцена" << "Отмена";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, use);
        QFETCH(QString, monday);
        QFETCH(QString, time_header);
        QFETCH(QString, scene);
        QFETCH(QString, cancel);
        // Has to come before the page, the menu and the dialog, whose texts are compared after
        // being built under this language.
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        const QString dir = QStringLiteral("clock_menus/");
        // Host and store sit outside the inner blocks because the page and the dialog work on them
        // through pointers and must be gone first.
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        fill(store);
        {
            CZT_HW_Settings_Clock page(nullptr, &host);
            page.resize(860, 520);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QTreeWidget *tree = page.tree();
            // findChild() gives null for an unknown object name and the result is used at once, so
            // a widget renamed in the page must be renamed here too.
            QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->text(), use);
            QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("m_checkBox_mo"))->text(), monday);
            QCOMPARE(tree->headerItem()->text(2), time_header);
            tree->topLevelItem(0)->setExpanded(true);
            tree->setCurrentItem(tree->topLevelItem(0));
            QVERIFY(ot::screenshot(&page, dir + QStringLiteral("clock_editor_%1").arg(lang)));
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            // The weekly time refers to the scene by the GUID {5c-2}. That is the second entry of
            // the scene list, and the label counts from one, hence "2:".
            QCOMPARE(page.findChild<QLabel *>(QStringLiteral("m_label_scene"))->text(), QStringLiteral("2: Guten Morgen"));
            QVERIFY(ot::screenshot(&page, dir + QStringLiteral("timer_weekly_%1").arg(lang)));
            tree->setCurrentItem(tree->topLevelItem(0)->child(1));
            QVERIFY(ot::screenshot(&page, dir + QStringLiteral("timer_date_%1").arg(lang)));

            // Goes back from the dated time to the weekly one, which has a scene set, before the
            // menu is filled.
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            QMenu menu;
            page.fill_scene_menu(&menu);
            QCOMPARE(menu.actions().at(0)->text(), scene);
            // menu_image() returns a plain image and not a widget, so it is saved through
            // shot_path() and not through ot::screenshot().
            QVERIFY(menu_image(menu).save(tarno_test::shot_path(QStringLiteral("clock_menus"), QStringLiteral("scene_menu_%1.png").arg(lang))));
        }
        {
            CZT_HW_Settings_Clock_Edit_Status dlg(&store.m_settings_clock);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            dlg.list()->setCurrentItem(dlg.list()->topLevelItem(1));
            QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_cancel"))->text(), cancel);
            QVERIFY(ot::screenshot(&dlg, dir + QStringLiteral("group_names_%1").arg(lang)));
        }
    }
};

TARNO_TEST_MAIN(Tst_Clock_Shots)
#include "tst_clock_shots.moc"

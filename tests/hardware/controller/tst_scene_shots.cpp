// Screenshots of the scene page in German, English and Russian, saved to
// test-shots/scene_editor/: the scene editor with its bit groups, the address
// editor, the global group and the page link menu; the translated texts
// are checked on the way.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "gui/framework/zt_gui_control_container.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "scene_test_support.h"

// Runs the scene page once per language and saves four screenshots per run, stopping a run at the
// first check that fails. Each data row supplies a language code and the exact texts the widgets
// must then show. The run first fills a local store with three pages and three scenes, then builds
// the page on a host pointing at that store, so data has to be in place before the page exists.
// After that the shots depend on order, because each click or tree selection sets up the view that
// is captured next.
class Tst_Scene_Shots : public QObject {
    Q_OBJECT
private slots:
    // The info text is compared as a whole, so its line break and punctuation must match the
    // translation exactly.
    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("de") << "de" << "Szene starten" << "Szene laden 1-128\nSzene 1 speichern 129, alles Abbrechen = 257"
                            << "Steigende Flanke";
        QTest::newRow("en") << "en" << "Start scene" << "Load scene 1-128\nSave scene 1 129, stop all = 257"
                            << "Rising edge";
        QTest::newRow("ru") << "ru" << "Запустить сцену"
                            << "Загрузить сцену 1-128\nСохранить сцену 1 129, отменить всё = 257" << "Передний фронт";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, start);
        QFETCH(QString, info);
        QFETCH(QString, trigger);
        // Set before the page is constructed, so that its texts are created in the row's language.
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        const QString dir = QStringLiteral("scene_editor/");

        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        scene_test_addresses(store.m_addr_tree);
        Scene_Address_Host addr_host;
        addr_host.m_store = &store;
        set_address_host(&addr_host);

        // Declared before the page and therefore destroyed after it, which keeps the containers
        // alive for as long as the page can reach them through the host.
        std::vector<std::unique_ptr<CZT_Gui_Control_Container_Sv>> canvases;
        for (const char *caption : {"Erdgeschoss", "Obergeschoss", "Garten"}) {
            ZT_GUI_Page p;
            // Gives "{Erdgeschoss}" for the first page; the scenes refer to pages by this string
            // in m_gui_used.
            p.m_str_guid = QByteArray("{") + caption + "}";
            p.m_str_caption = caption;
            canvases.emplace_back(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p));
            host.m_pages.append(canvases.back()->m_container);
        }
        ZT_Settings_Scene r;
        r.m_use_it = 1;
        for (int i = 0; i < 3; ++i) {
            ZT_Settings_Scene::Scene s;
            s.m_str_name = QByteArray("Abend ") + QByteArray::number(i + 1);
            s.m_str_guid = "{scene-" + QByteArray::number(i) + "}";
            // The first two scenes are active and the third is not, so both states appear in the
            // tree.
            s.m_active = i == 2 ? 0 : 1;
            s.m_addr_bit_load = ZT_Addr(1, 2, 4);
            // Has to agree with the trigger column of the data rows, for example "Rising edge" in
            // English.
            s.m_addr_bit_load_trigger = 2;
            s.m_addr_bit_stop = ZT_Addr(7, 7, 7);
            s.m_gui_used = "{Garten};{Erdgeschoss}";
            // Yields 1/2/3 to 1/2/5 with values 31.5, 42 and 52.5 and times 0, 1 and 2.
            for (int ug = 3; ug <= 5; ++ug) {
                ZT_Settings_Scene::Item it;
                it.m_addr = ZT_Addr(1, 2, ug);
                it.m_value = ug * 10.5;
                it.m_time = ug - 3;
                s.m_list_item.append(it);
            }
            r.m_list_scene.append(s);
        }
        store.m_settings_scene.set_text(r.serialize());

        CZT_HW_Settings_Scene page(nullptr, &host);
        page.resize(1000, 820);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.tree()->expandAll();
        for (int c = 0; c < page.tree()->columnCount(); ++c)
            page.tree()->resizeColumnToContents(c);
        page.tree()->setCurrentItem(page.tree()->topLevelItem(0));
        page.findChild<QPushButton *>(QStringLiteral("m_pushButton_show_bit_addr"))->click();
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("m_pushButton_scene_start"))->text(), start);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("m_label_szene_info"))->text(), info);
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("m_comboBox_addr_load_trigger"))->currentText(), trigger);
        // The scene stores Garten first, yet the column must list Erdgeschoss first, so the check
        // covers both the lookup of captions and their order.
        QCOMPARE(page.tree()->topLevelItem(0)->text(CZT_HW_Settings_Scene::k_col_pages),
                 QStringLiteral("Erdgeschoss, Garten"));
        QVERIFY(ot::screenshot(&page, dir + QStringLiteral("scene_editor_%1").arg(lang)));

        page.tree()->setCurrentItem(page.tree()->topLevelItem(1)->child(1));
        QVERIFY(ot::screenshot(&page, dir + QStringLiteral("address_editor_%1").arg(lang)));

        page.findChild<QPushButton *>(QStringLiteral("m_pushButton_show_global_sceene"))->click();
        QVERIFY(ot::screenshot(&page, dir + QStringLiteral("global_group_%1").arg(lang)));

        // The previous step left an address row selected; the link menu is wanted for a scene.
        page.tree()->setCurrentItem(page.tree()->topLevelItem(0));
        // The pointer is declared after the page, so the menu is deleted first and detaches from
        // any parent, which rules out a double delete.
        std::unique_ptr<QMenu> menu(page.make_visu_menu(&page));
        QVERIFY(menu);
        // popup() returns at once, whereas exec() would block here until the menu was closed.
        menu->popup(page.mapToGlobal(QPoint(600, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QVERIFY(ot::screenshot(menu.get(), dir + QStringLiteral("link_menu_%1").arg(lang)));
        menu->close();

        set_address_host(nullptr);
    }
};

TARNO_TEST_MAIN(Tst_Scene_Shots)
#include "tst_scene_shots.moc"

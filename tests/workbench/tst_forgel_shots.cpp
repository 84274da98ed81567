// Screenshots of the workbench window in German, English and Russian: each
// view, the menus "Ansicht", "Bearbeiten" and "Extras" and the tray menu. Saved to test-shots/workbench_window/.
#include <QtTest>

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

class Tst_Forgel_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data();
    void shots();
};

void Tst_Forgel_Shots::shots_data()
{
    QTest::addColumn<QString>("lang");
    // The language code is both the row's name and its value, and it ends up in each picture's
    // file name, so the three rows don't write over each other's shots.
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Forgel_Shots::shots()
{
    QFETCH(QString, lang);
    QTemporaryDir tmp;
    Project_Test_Host host(tmp.path());
    const QString path = host.working + QStringLiteral("Einfamilienhaus.ztp");
    QVERIFY(write_project_with_pages(path, "Wohnen", "Licht"));
    {
        // QSettings writes pending values out when it is destroyed, so this block has them stored
        // before the window is built and starts up from them.
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_str_working_dir__"), host.working);
        // With a last project set, the window opens it at start and no project manager comes up to
        // wait for an answer. The pages "Wohnen" and "Licht" then give the views something to
        // show.
        s.setValue(QStringLiteral("m_open_last_project_1"), 1);
        s.setValue(QStringLiteral("m_str_last_project"), path);
        s.setValue(QStringLiteral("m_last_view"), 0);
    }
    // The window installs the translator of its interface language.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"))
        .setValue(QStringLiteral("m_str_language_main"), lang);
    const QString dir = QStringLiteral("workbench_window");
    {
        CZT_Forgel_Main_Dev w(nullptr, &host);
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int view = 0; view < 4; ++view) {
            w.slot_project_view(view);
            QCoreApplication::processEvents();
            // View 2 in the row "ru" gives view_2_ru.png. Events are processed first so that the
            // new view is laid out before the grab.
            QVERIFY(w.grab().save(tarno_test::shot_path(dir, QStringLiteral("view_%1_%2.png").arg(view).arg(lang))));
        }
        const struct {
            int menu;
            const char *name;
        } menus[] = {{CZT_Forgel_Main_Init_Gui::k_menu_view, "view"},
                     {CZT_Forgel_Main_Init_Gui::k_menu_edit, "edit"},
                     {CZT_Forgel_Main_Init_Gui::k_menu_extras, "extras"}};
        for (const auto &m : menus) {
            QMenu *menu = w.init_gui()->m_menus[m.menu];
            // popup() returns at once where exec() would wait for a choice, so the test can grab
            // the open menu and hide it itself.
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QVERIFY(menu->grab().save(tarno_test::shot_path(dir, QStringLiteral("menu_%1_%2.png").arg(QLatin1String(m.name), lang))));
            menu->hide();
        }
        QMenu *tray = w.tray_menu();
        tray->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(tray));
        QVERIFY(tray->grab().save(tarno_test::shot_path(dir, QStringLiteral("tray_%1.png").arg(lang))));
        // The menu from tray_menu() is the caller's to delete.
        delete tray;
        // The project lies in tmp and goes with it, so the stored settings must not send a later
        // start to it.
        g_settings->m_open_last_project_1 = 0;
        g_settings->save_settings();
    }
}

TARNO_TEST_MAIN(Tst_Forgel_Shots)
#include "tst_forgel_shots.moc"

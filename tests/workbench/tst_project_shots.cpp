// Screenshots of the project dialogs in German, English and Russian: the
// new-project dialog in both modes and the project manager with its
// backups shown and every identity read. Saved to test-shots/project_manager/.
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

#include "project_test_host.h"
#include "shell/zt_gui_translator.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

// Builds one throwaway set of project files, then runs the same three dialog scenes once per
// language and writes each as a PNG, nine pictures in all. The set is made once and shared by the
// language rows through the host, which each dialog receives as its second argument. A row's
// language code picks the translation and also ends the file name, as in project_new_de.png, so
// the rows don't overwrite each other.
class Tst_Project_Shots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shots_data();
    void shots();

private:
    // Declared before the host, so it is destroyed after it: the folder outlives the object that
    // was given its path.
    QTemporaryDir m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
};

void Tst_Project_Shots::initTestCase()
{
    m_host.reset(new Project_Test_Host(m_dir.path()));
    const QString w = m_host->working;
    QVERIFY(write_project(w + QLatin1String("Einfamilienhaus.ztp"), "Einfamilienhaus",
                          "Erdgeschoss und Obergeschoss mit Garten", "{00000000-0000-4000-8000-0000000000b1}",
                          1765800000));
    // Byte-for-byte copies, so the .0 and .1 files carry the same GUID and name as the project
    // itself.
    QVERIFY(QFile::copy(w + QLatin1String("Einfamilienhaus.ztp"), w + QLatin1String("Einfamilienhaus.ztp.0")));
    QVERIFY(QFile::copy(w + QLatin1String("Einfamilienhaus.ztp"), w + QLatin1String("Einfamilienhaus.ztp.1")));
    QVERIFY(write_project(w + QLatin1String("Werkstatt.ztp"), "Werkstatt", "Halle", "{00000000-0000-4000-8000-0000000000b2}",
                          1765000000));
    QVERIFY(QFile::copy(w + QLatin1String("Werkstatt.ztp"),
                        m_host->install + QLatin1String("template/project/Haus.ztp")));
    m_host->last = w + QLatin1String("Einfamilienhaus.ztp");
}

void Tst_Project_Shots::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Project_Shots::shots()
{
    QFETCH(QString, lang);
    CZT_GUITranslator translator;
    QVERIFY(translator.load_languages(lang, QString()));
    // Installed before any dialog is constructed, so texts translated in a constructor already
    // come out in this row's language.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString dir = QStringLiteral("project_manager");
    {
        CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
        dlg.set_new_mode();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<QLineEdit *>(QStringLiteral("m_edit_name"))->setText(QStringLiteral("Neubau"));
        QVERIFY(dlg.grab().save(tarno_test::shot_path(dir, QStringLiteral("project_new_%1.png").arg(lang))));
    }
    {
        CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
        dlg.set_property_mode();
        // Name, comment and GUID repeat what initTestCase wrote for this project; they are set by
        // hand because no project is opened here.
        dlg.m_str_name = QStringLiteral("Einfamilienhaus");
        dlg.m_str_comment = QStringLiteral("Erdgeschoss und Obergeschoss mit Garten");
        dlg.m_str_projekt_id = QStringLiteral("{00000000-0000-4000-8000-0000000000b1}");
        dlg.m_mark_project_changed_on_clock = 1;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.grab().save(tarno_test::shot_path(dir, QStringLiteral("project_properties_%1.png").arg(lang))));
    }
    {
        CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
        // Comes before the rows are counted, since the backups add rows of their own.
        dlg.findChild<QCheckBox *>(QStringLiteral("m_checkBox_show_backup"))->click();
        auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
        // The call takes no row, so it is made once per row.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            dlg.read_next_project_info();
        // Two projects plus the .0 and .1 copies make 4; the template copy is not in that sum.
        QCOMPARE(tree->topLevelItemCount(), 4);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.grab().save(tarno_test::shot_path(dir, QStringLiteral("project_manager_%1.png").arg(lang))));
    }
    // By now each dialog has left its block, so none is alive to receive the language change this
    // sends.
    QCoreApplication::removeTranslator(&translator);
}

TARNO_TEST_MAIN(Tst_Project_Shots)
#include "tst_project_shots.moc"

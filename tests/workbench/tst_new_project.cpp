// The new-project dialog on a temporary installation and working folder:
// name colours, the accept rules, templates and the property mode.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <memory>

#include "project_test_host.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "support/test_registry.h"

namespace {

// Looks up a descendant widget by object name and type at any depth. A missing one ends the run
// through qFatal, so callers use the result without a null check.
template <class W>
W *child(QDialog *dlg, const char *name)
{
    W *w = dlg->findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Presses the real OK button instead of calling accept(), so the dialog's own button wiring and
// name check are part of what is tested.
void click_ok(QDialog *dlg)
{
    child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Each call opens a fresh object on the same organisation and application pair, so a test reads
// what the dialog stored under that pair.
QSettings global_settings()
{
    return QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
}

} // namespace

// Each row builds its own dialog on a host made by init(), sets the mode and the public members
// before show(), works the child widgets by object name, then compares the members that OK writes
// back.
class Tst_New_Project : public QObject {
    Q_OBJECT
private slots:
    void init();
    void name_colour_data();
    void name_colour();
    void accept_refusals_data();
    void accept_refusals();
    void templates_data();
    void templates();
    void defaults_from_global();
    void property_mode();
    void form();

private:
    // Declared before m_host, so when the test object goes the host is destroyed first and the
    // folder it was given is removed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    // Plain concatenation: the host's install path has to end in a slash, and so does this result,
    // because file names are appended directly.
    QString templates_folder() const { return m_host->install + QLatin1String("template/project/"); }
};

// Qt Test runs this before every test function and again before every data row. The settings are
// keyed by organisation and application, not by the temporary folder, so without clear() a flag
// stored by one row, such as the scene value 1 from accept_refusals, would still be there for the
// next.
void Tst_New_Project::init()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    global_settings().clear();
}

void Tst_New_Project::name_colour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("property_mode");
    QTest::addColumn<QString>("style");
    QTest::newRow("existing") << "Alt" << false << "background-color: red;";
    // Only Alt.ztp exists, so "alt" has to count as a free name; the comparison must respect case.
    QTest::newRow("other case is another file") << "alt" << false << "background-color: green;";
    QTest::newRow("new") << "Neu" << false << "background-color: green;";
    // The name exists here too, yet no colour is expected: in property mode the project's own file
    // is no conflict.
    QTest::newRow("property mode") << "Alt" << true << "";
}

void Tst_New_Project::name_colour()
{
    QFETCH(QString, typed);
    QFETCH(bool, property_mode);
    QFETCH(QString, style);
    // One byte is enough, since only the existence of the file matters for the colour.
    QVERIFY(write_bytes(m_host->working + QLatin1String("Alt.ztp"), "x"));
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    if (property_mode)
        dlg.set_property_mode();
    dlg.show();
    auto *name = child<QLineEdit>(&dlg, "m_edit_name");
    // setText emits textChanged but not textEdited, so a dialog listening only to the latter would
    // miss this input.
    name->setText(typed);
    QCOMPARE(name->styleSheet(), style);
    if (!property_mode)
        QCOMPARE(dlg.m_str_path, m_host->working + typed + QLatin1String(".ztp"));
}

void Tst_New_Project::accept_refusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty") << "" << "Name darf nicht leer sein.";
    QTest::newRow("slash") << "../Haus" << "Name darf keine Pfadzeichen enthalten.";
    QTest::newRow("backslash") << "a\\b" << "Name darf keine Pfadzeichen enthalten.";
    // Has no slash or backslash, yet must be refused with the same notice.
    QTest::newRow("dot dot") << ".." << "Name darf keine Pfadzeichen enthalten.";
    // An empty notice marks the row that must be accepted; the blank inside the name is allowed.
    QTest::newRow("accepted") << "Haus 2" << "";
}

void Tst_New_Project::accept_refusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    dlg.show();
    child<QLineEdit>(&dlg, "m_edit_name")->setText(typed);
    child<QCheckBox>(&dlg, "m_checkbox_mark_project_changed_on_scene")->setChecked(true);
    click_ok(&dlg);
    // The options are stored as new defaults before the name is checked.
    QCOMPARE(global_settings().value(QStringLiteral("m_mark_project_changed_on_scene")).toInt(), 1);
    QCOMPARE(global_settings().value(QStringLiteral("m_mark_project_changed_on_clock")).toInt(), 0);
    if (notice.isEmpty()) {
        QVERIFY(m_host->notices.isEmpty());
        // 1 is QDialog::Accepted.
        QCOMPARE(dlg.result(), 1);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.m_str_name, typed);
        QCOMPARE(dlg.m_str_path, m_host->working + typed + QLatin1String(".ztp"));
        QCOMPARE(dlg.m_mark_project_changed_on_scene, 1);
        return;
    }
    // Comparing the whole list also proves that exactly one notice was given.
    QCOMPARE(m_host->notices, QStringList{notice});
    QVERIFY(dlg.isVisible());
    // 0 is also the result of a dialog that was never finished, so the visibility check above is
    // what shows that it stayed open.
    QCOMPARE(dlg.result(), 0);
    // After a refusal the cursor is back in the name field. The cast gives both sides of QCOMPARE
    // the same pointer type.
    QCOMPARE(dlg.focusWidget(), static_cast<QWidget *>(child<QLineEdit>(&dlg, "m_edit_name")));
}

void Tst_New_Project::templates_data()
{
    QTest::addColumn<QStringList>("files"); // written into the template folder
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("template_path"); // after the folder
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("id");
    // Without a template the combo text is empty, so the expected path is the folder followed by
    // the bare extension, and the preset comment and id stay.
    QTest::newRow("none") << QStringList() << QStringList() << ".ztp" << "vorher" << "{vorher}";
    // The list shows the base name in lower case, while the path must keep the spelling on disk:
    // "haus" leads to Haus.ZTP.
    QTest::newRow("capital extension") << QStringList{"Haus.ZTP"} << QStringList{"haus"} << "Haus.ZTP"
                                       << "Vorlage Haus\nzwei Zeilen" << "{00000000-0000-4000-8000-00000000000a}";
    // A case-sensitive sort would give Altbau, Haus, buero. The expected order is altbau, buero,
    // haus, and the first entry supplies the comment and id.
    QTest::newRow("sorted ignoring case")
        << QStringList{"buero.ztp", "Haus.ZTP", "Altbau.ztp"} << QStringList{"altbau", "buero", "haus"}
        << "Altbau.ztp" << "Vorlage Altbau" << "{00000000-0000-4000-8000-00000000000c}";
    // A template that yields no project data is still listed and selectable, but leaves the preset
    // comment and id alone. The next row expects the same of a file that is no database.
    QTest::newRow("no project row") << QStringList{"Leer.ztp"} << QStringList{"leer"} << "Leer.ztp" << "vorher"
                                    << "{vorher}";
    QTest::newRow("not a database") << QStringList{"Kaputt.ztp"} << QStringList{"kaputt"} << "Kaputt.ztp"
                                    << "vorher" << "{vorher}";
}

void Tst_New_Project::templates()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QFETCH(QString, template_path);
    QFETCH(QString, comment);
    QFETCH(QString, id);
    const QString folder = templates_folder();
    for (const QString &f : files) {
        const QString path = folder + f;
        if (f == QLatin1String("Haus.ZTP"))
            QVERIFY(write_project(path, "Haus", "Vorlage Haus\nzwei Zeilen", "{00000000-0000-4000-8000-00000000000a}"));
        else if (f == QLatin1String("Altbau.ztp"))
            QVERIFY(write_project(path, "Altbau", "Vorlage Altbau", "{00000000-0000-4000-8000-00000000000c}"));
        else if (f == QLatin1String("buero.ztp"))
            QVERIFY(write_project(path, "Buero", "Vorlage Buero", "{00000000-0000-4000-8000-00000000000d}"));
        else if (f == QLatin1String("Leer.ztp")) {
            // The store lives only in this block, so it is destroyed before the dialog reads the
            // file.
            ZT_Project_Store s;
            QVERIFY(s.load(QFile::encodeName(path)));
            s.create_tables();
        } else {
            QVERIFY(write_bytes(path, "kein SQLite"));
        }
    }
    // A file with another extension must not show up in the list.
    QVERIFY(write_bytes(folder + QLatin1String("notiz.txt"), "x"));
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    dlg.set_new_mode();
    // Recognisable presets: if they are still shown later, no template has replaced them.
    dlg.m_str_comment = QStringLiteral("vorher");
    dlg.m_str_projekt_id = QStringLiteral("{vorher}");
    dlg.show();
    QVERIFY(child<QGroupBox>(&dlg, "m_groupBox_Vorlage")->isVisible());
    QVERIFY(!child<QGroupBox>(&dlg, "m_groupBox_projekt_id")->isVisible());
    auto *combo = child<QComboBox>(&dlg, "m_combo_template");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, listed);
    QCOMPARE(child<QPlainTextEdit>(&dlg, "m_edit_comment")->toPlainText(), comment);
    QCOMPARE(child<QLineEdit>(&dlg, "m_lineEdit_projekt_id")->text(), id);
    // New mode refuses an empty name, so OK needs one here.
    child<QLineEdit>(&dlg, "m_edit_name")->setText(QStringLiteral("Neu"));
    click_ok(&dlg);
    QCOMPARE(dlg.result(), 1);
    QCOMPARE(dlg.m_str_template_path, folder + template_path);
    QCOMPARE(dlg.m_str_comment, comment);
    if (files.size() > 1) {
        // Choosing another entry shows that template's identity.
        dlg.show();
        // findText matches case by default, hence the lower-case spelling of the list; in this row
        // it finds index 2.
        combo->setCurrentIndex(combo->findText(QStringLiteral("haus")));
        QCOMPARE(child<QPlainTextEdit>(&dlg, "m_edit_comment")->toPlainText(),
                 QStringLiteral("Vorlage Haus\nzwei Zeilen"));
        click_ok(&dlg);
        QCOMPARE(dlg.m_str_template_path, folder + QLatin1String("Haus.ZTP"));
    }
}

void Tst_New_Project::defaults_from_global()
{
    {
        // The inner block destroys the settings object, which writes its values out before the
        // dialog is built.
        QSettings s = global_settings();
        s.setValue(QStringLiteral("m_mark_project_changed_on_clock"), 1);
        s.setValue(QStringLiteral("m_mark_project_changed_on_scene"), 0);
    }
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    dlg.show();
    QVERIFY(child<QCheckBox>(&dlg, "m_checkbox_mark_project_changed_on_clock")->isChecked());
    QVERIFY(!child<QCheckBox>(&dlg, "m_checkbox_mark_project_changed_on_scene")->isChecked());
    // The member already holds the stored default after show(), without OK being pressed.
    QCOMPARE(dlg.m_mark_project_changed_on_clock, 1);
}

void Tst_New_Project::property_mode()
{
    // A template has to exist, otherwise the checks below could not show that property mode
    // ignores it.
    QVERIFY(write_project(templates_folder() + QLatin1String("Haus.ztp"), "Haus", "Vorlage",
                          "{00000000-0000-4000-8000-00000000000a}"));
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    dlg.set_property_mode();
    dlg.m_str_name = QStringLiteral("Mein Haus");
    dlg.m_str_comment = QStringLiteral("Kommentar des Projekts");
    dlg.m_str_projekt_id = QStringLiteral("{11111111-1111-4111-8111-111111111111}");
    dlg.m_mark_project_changed_on_scene = 1;
    dlg.show();
    QVERIFY(!child<QGroupBox>(&dlg, "m_groupBox_Vorlage")->isVisible());
    QVERIFY(child<QGroupBox>(&dlg, "m_groupBox_projekt_id")->isVisible());
    // The template does not replace the project's own values.
    QCOMPARE(child<QPlainTextEdit>(&dlg, "m_edit_comment")->toPlainText(), QStringLiteral("Kommentar des Projekts"));
    auto *id = child<QLineEdit>(&dlg, "m_lineEdit_projekt_id");
    QCOMPARE(id->text(), QStringLiteral("{11111111-1111-4111-8111-111111111111}"));
    QVERIFY(child<QCheckBox>(&dlg, "m_checkbox_mark_project_changed_on_scene")->isChecked());
    child<QToolButton>(&dlg, "m_toolButton_new_id")->click();
    const QString fresh = id->text();
    QVERIFY(fresh != QLatin1String("{11111111-1111-4111-8111-111111111111}"));
    // QUuid is null for text it cannot parse; the brace is checked separately to pin the written
    // form of the id.
    QVERIFY(!QUuid(fresh).isNull() && fresh.startsWith(QLatin1Char('{')));
    child<QToolButton>(&dlg, "m_toolButton_new_id")->click();
    // A second click must give yet another id, which rules out a fixed replacement value.
    QVERIFY(id->text() != fresh);
    // An empty name is accepted in property mode.
    child<QLineEdit>(&dlg, "m_edit_name")->clear();
    click_ok(&dlg);
    QCOMPARE(dlg.result(), 1);
    QVERIFY(m_host->notices.isEmpty());
    QCOMPARE(dlg.m_str_name, QString());
    QCOMPARE(dlg.m_str_projekt_id, id->text());
    // Stays empty although Haus.ztp is available, because property mode picks no template.
    QCOMPARE(dlg.m_str_template_path, QString());
    QCOMPARE(dlg.m_mark_project_changed_on_scene, 1);
}

void Tst_New_Project::form()
{
    CZT_Dlg_Projekt_New dlg(nullptr, m_host.get());
    QCOMPARE(dlg.objectName(), QStringLiteral("CZT_Dlg_Projekt_New"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Projekteigenschaften"));
    QVERIFY(dlg.isModal());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(child<QLineEdit>(&dlg, "m_lineEdit_projekt_id")->isReadOnly());
    // Pins the tab order: the template list follows the name field directly.
    QCOMPARE(child<QLineEdit>(&dlg, "m_edit_name")->nextInFocusChain(),
             static_cast<QWidget *>(child<QComboBox>(&dlg, "m_combo_template")));
    dlg.show();
    child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dlg.result(), 0);
    // Cancel gives result 0, which is also the initial value, so the hidden window is the proof
    // that the click closed the dialog.
    QVERIFY(!dlg.isVisible());
}

TARNO_TEST_MAIN(Tst_New_Project)
#include "tst_new_project.moc"

// The project-file function, the name reader and the safe copy, each in
// one table, on temporary folders.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include "project_test_host.h"
#include "store/store_test_support.h"
#include "store/zt_project_store.h"
#include "support/test_util.h"
#include "workbench/zt_project_files.h"
#include "support/test_registry.h"

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row, fetching the columns by name. The tests that touch files make their own temporary
// folder inside the function, so no row sees the files of another.
class Tst_Project_Files : public QObject {
    Q_OBJECT
private slots:
    void read_name_data();
    void read_name();
    void base_name_data();
    void base_name();
    void copy_safely_data();
    void copy_safely();
    void create_data();
    void create();
    void create_killed_or_full_data();
    void create_killed_or_full();
    void boxes_plain_text();
    void template_made_without_errors();
};

void Tst_Project_Files::read_name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("name");
    // The columns hold plain int, so the enumerators are cast here and the function's result is
    // cast the same way before the comparison.
    const int ok = int(ZT_Name_Read::ok), empty = int(ZT_Name_Read::empty), path = int(ZT_Name_Read::path_chars);
    QTest::newRow("plain") << "Haus" << false << ok << "Haus";
    QTest::newRow("dots inside") << "Haus.alt" << false << ok << "Haus.alt";
    QTest::newRow("extension kept") << "Haus.ztp" << false << ok << "Haus.ztp";
    QTest::newRow("extension dropped") << "Haus.ztp" << true << ok << "Haus";
    // Dropping works on all occurrences of ".ztp", not just on the end: "a.ztpb.ztp" loses both
    // and leaves "ab".
    QTest::newRow("every extension dropped") << "a.ztpb.ztp" << true << ok << "ab";
    QTest::newRow("empty") << "" << false << empty << "";
    // Emptiness is judged after the extension has been dropped: ".ztp" becomes "" and is reported
    // as empty, not as ok.
    QTest::newRow("only the extension") << ".ztp" << true << empty << "";
    // A refused name still comes back in the out parameter, here unchanged, because read_name()
    // compares it for the refused rows too.
    QTest::newRow("slash") << "../Haus" << false << path << "../Haus";
    QTest::newRow("backslash") << "a\\b" << true << path << "a\\b";
    QTest::newRow("dot") << "." << false << path << ".";
    QTest::newRow("dot dot") << ".." << false << path << "..";
    // The path check also runs on what is left after the drop. "...ztp" is ".." followed by
    // ".ztp", so it turns into the parent folder and has to be refused.
    QTest::newRow("dot dot after the extension") << "...ztp" << true << path << "..";
}

void Tst_Project_Files::read_name()
{
    QFETCH(QString, typed);
    QFETCH(bool, drop);
    QFETCH(int, read);
    QFETCH(QString, name);
    QString got;
    QCOMPARE(int(zt_read_project_name(typed, drop, &got)), read);
    QCOMPARE(got, name);
    // The refusal text and the read result must agree: ok has no text, while both empty and
    // path_chars have one.
    QCOMPARE(zt_name_refusal(ZT_Name_Read(read)).isEmpty(), read == int(ZT_Name_Read::ok));
}

void Tst_Project_Files::base_name_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::newRow("project") << "/w/Haus.ztp" << "Haus";
    // The base name ends at the first dot of the file name, so "Haus.alt.ztp" gives "Haus" and not
    // "Haus.alt".
    QTest::newRow("two dots") << "/w/Haus.alt.ztp" << "Haus";
    QTest::newRow("backup") << "/w/history/haus.ztp.10" << "haus";
    // Dots in the folder part do not count; a cut at the first dot of the whole path would give
    // "/w" here.
    QTest::newRow("dotted folder") << "/w.x/Haus.ztp" << "Haus";
}

void Tst_Project_Files::base_name()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(zt_project_base_name(path), base);
}

void Tst_Project_Files::copy_safely_data()
{
    // The three columns combine the kind of source with a target that is there or not. The rows
    // that fail check that the target is left as it was, whether present or absent.
    QTest::addColumn<QString>("source_kind"); // file, missing, folder
    QTest::addColumn<bool>("target_exists");
    QTest::addColumn<bool>("ok");
    QTest::newRow("new target") << "file" << false << true;
    QTest::newRow("replaced target") << "file" << true << true;
    QTest::newRow("missing source keeps the target") << "missing" << true << false;
    QTest::newRow("folder as source keeps the target") << "folder" << true << false;
    QTest::newRow("missing source makes nothing") << "missing" << false << false;
}

void Tst_Project_Files::copy_safely()
{
    QFETCH(QString, source_kind);
    QFETCH(bool, target_exists);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("quelle.ztp"));
    const QString target = dir.filePath(QStringLiteral("ziel.ztp"));
    // The content is 200004 bytes long and ends differently from the rest, so a copy that stops
    // early or loses its last block does not compare equal.
    const QByteArray content = QByteArray(200000, 'q') + "ende";
    if (source_kind == QLatin1String("file"))
        QVERIFY(write_bytes(source, content));
    else if (source_kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(source));
    if (target_exists)
        QVERIFY(write_bytes(target, "alt"));
    // A success must leave the full content in the target. A failure must neither create a target
    // nor remove one, which is why existence is compared with the state before the call.
    QCOMPARE(zt_copy_file_safely(source, target), ok);
    if (ok)
        QCOMPARE(read_bytes(target), content);
    else
        QCOMPARE(QFileInfo::exists(target), target_exists);
    // Existence alone would also hold for a target that was emptied or half overwritten, so the
    // old three bytes are read back as well.
    if (!ok && target_exists)
        QCOMPARE(read_bytes(target), QByteArray("alt"));
    // No temporary file is left beside the target.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // Source and target are taken off the list whether or not they exist in this row; what remains
    // is a leftover of the copy, and its name goes into the failure message.
    left.removeAll(QStringLiteral("quelle.ztp"));
    left.removeAll(QStringLiteral("ziel.ztp"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void Tst_Project_Files::create_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("existing"); // none, file, folder, open
    // Rows in which no question is expected carry Yes here. A question asked by mistake would then
    // still show up in the boxes column.
    QTest::addColumn<int>("answer");       // of the overwrite question
    QTest::addColumn<QString>("template_file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored_name"); // empty: file untouched
    // The boxes are joined with "|" in groups: first the questions, then the untitled notices,
    // then the titled ones. The order within the text is therefore not the order of appearance
    // across the groups.
    QTest::addColumn<QString>("boxes");
    const int created = int(ZT_Create_Result::created), cancelled = int(ZT_Create_Result::cancelled),
              refused = int(ZT_Create_Result::refused);
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    QTest::newRow("new without template") << "Neu" << "none" << yes << "" << created << "Neu" << "";
    QTest::newRow("new from template") << "Neu" << "none" << yes << "Haus.ZTP" << created << "Neu" << "";
    // A template that does not exist is no reason to fail: the project is created as if none had
    // been chosen, and the address check at the end of create() expects no template content in it.
    QTest::newRow("missing template") << "Neu" << "none" << yes << "fehlt.ztp" << created << "Neu" << "";
    // The stored name follows the base name rule, so the file "Haus.alt.ztp" stores "Haus", while
    // the stored file name keeps the full path.
    QTest::newRow("two dots") << "Haus.alt" << "none" << yes << "" << created << "Haus" << "";
    QTest::newRow("exists, No") << "Alt" << "file" << no << "" << cancelled << "" << "ask";
    QTest::newRow("exists, Cancel") << "Alt" << "file" << cancel << "" << cancelled << "" << "ask";
    QTest::newRow("exists, Yes") << "Alt" << "file" << yes << "Haus.ZTP" << created << "Alt" << "ask";
    // After Yes the existing entry cannot be removed. The result is refused with two messages on
    // top of the question, and nothing is written.
    QTest::newRow("removal fails") << "Alt" << "folder" << yes << "" << refused << ""
                                   << "ask|Fehler beim Löschen der Datei|Projekt bereits vorhanden!";
    // The open project is refused before the overwrite question: the boxes hold no "ask", although
    // the answer would have been Yes.
    QTest::newRow("open project") << "Alt" << "open" << yes << "" << refused << ""
                                  << "Projekt ist bereits geöffnet und kann nicht überschrieben werden.";
}

void Tst_Project_Files::create()
{
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, template_file);
    QFETCH(int, result);
    QFETCH(QString, stored_name);
    QFETCH(QString, boxes);
    QTemporaryDir dir;
    Project_Test_Host host(dir.path());
    const QString templates = host.install + QLatin1String("template/project/");
    // The template's identity ends in a and that of an existing project in b. The checks at the
    // end compare with both, so a reused identity is noticed whichever file it came from.
    QVERIFY(write_project(templates + QLatin1String("Haus.ZTP"), "Haus", "Vorlage Haus",
                          "{00000000-0000-4000-8000-00000000000a}"));
    {
        // The template's content reaches the new project.
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(templates + QLatin1String("Haus.ZTP"))));
        // Address 7 serves as a marker: it is in the template and nowhere else, so finding it in
        // the new project proves that the template's content was taken over.
        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(7, "Vorlage"));
        QVERIFY(s.save(false, true));
    }
    const QString path = host.working + name + QLatin1String(".ztp");
    if (existing == QLatin1String("file") || existing == QLatin1String("open"))
        QVERIFY(write_project(path, "Alt", "alter Kommentar", "{00000000-0000-4000-8000-00000000000b}"));
    if (existing == QLatin1String("folder")) {
        // The folder bears the project's file name and has a subfolder, so it is not empty.
        // Removing it as a file fails, and so would removing it as an empty folder.
        QVERIFY(QDir().mkpath(path + QLatin1String("/inhalt")));
    }
    // The open path differs from the project's path in letter case, so the refusal must not depend
    // on an exact comparison.
    if (existing == QLatin1String("open"))
        host.open_path = path.toUpper();
    host.three_way = QMessageBox::StandardButton(answer);

    ZT_New_Project values;
    values.path = path;
    // With no template the path stays a null string; joining the empty name would pass the
    // template folder itself as the template.
    values.template_path = template_file.isEmpty() ? QString() : templates + template_file;
    values.comment = QStringLiteral("Neuer Kommentar\nzweite Zeile");
    values.mark_on_clock = 1;
    values.mark_on_scene = 0;
    QCOMPARE(int(zt_create_project_file(values, &host, nullptr)), result);

    QStringList seen;
    // The overwrite question is recognised by its beginning and shortened to "ask", so the table
    // does not need the rest of its wording. Other questions are kept in full and would break the
    // comparison.
    for (const QString &q : host.questions) {
        const bool overwrite = q.startsWith(QLatin1String("Datei bereits vorhanden, soll diese wirklich"));
        seen << (overwrite ? QStringLiteral("ask") : q);
    }
    seen << host.untitled << host.notices;
    QCOMPARE(seen.join(QLatin1Char('|')), boxes);

    const ZT_Project p = read_project(path);
    // Nothing was stored in these rows. Where a project file existed, its old comment proves that
    // it was not touched; the folder row has no project to read and ends here.
    if (stored_name.isEmpty()) {
        if (existing == QLatin1String("file") || existing == QLatin1String("open"))
            QCOMPARE(p.m_str_comment, QByteArray("alter Kommentar"));
        return;
    }
    QCOMPARE(p.m_str_name, stored_name.toUtf8());
    QCOMPARE(p.m_str_filename, path.toUtf8());
    QCOMPARE(p.m_str_comment, QByteArray("Neuer Kommentar\nzweite Zeile"));
    QCOMPARE(p.m_mark_project_changed_on_clock, 1);
    QCOMPARE(p.m_mark_project_changed_on_scene, 0);
    // The time of change is taken during the call, so two minutes of difference are allowed for a
    // slow run.
    QVERIFY(qAbs(p.m_tm_modified - QDateTime::currentSecsSinceEpoch()) < 120);
    // The identity must be written in braces and parse to a non-null UUID; the next two checks
    // then rule out the identities of the template and of the replaced file.
    QVERIFY(p.m_str_gud.startsWith('{') && p.m_str_gud.endsWith('}'));
    QVERIFY(!QUuid(QString::fromLatin1(p.m_str_gud)).isNull());
    QVERIFY(p.m_str_gud != "{00000000-0000-4000-8000-00000000000a}");
    QVERIFY(p.m_str_gud != "{00000000-0000-4000-8000-00000000000b}");
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    // Address 7 has to be found for the existing template and has to be absent both without a
    // template and with the missing one.
    QCOMPARE(s.m_addr_tree.find_addr_hg(7) != nullptr, template_file == QLatin1String("Haus.ZTP"));
    // No XML export beside the file.
    QCOMPARE(QDir(host.working).entryList({QStringLiteral("*.xml")}, QDir::Files), QStringList());
}

void Tst_Project_Files::create_killed_or_full_data()
{
    QTest::addColumn<QString>("template_file");
    QTest::addColumn<QByteArray>("killed_at"); // empty: the disk is full
    // Two template choices times four ways to be interrupted give eight rows. The three statements
    // stand for a kill before, during and at the end of writing the identity.
    for (const char *t : {"Haus.ZTP", ""}) {
        const QString from = QLatin1String(*t ? "from template" : "without template");
        QTest::newRow(qPrintable(from + QStringLiteral(", killed before the identity"))) << t << QByteArray("BEGIN");
        QTest::newRow(qPrintable(from + QStringLiteral(", killed in the identity")))
            << t << QByteArray("INSERT INTO ZT_PROJECT");
        QTest::newRow(qPrintable(from + QStringLiteral(", killed at the commit"))) << t << QByteArray("COMMIT");
        QTest::newRow(qPrintable(from + QStringLiteral(", disk full"))) << t << QByteArray();
    }
}

// A new project that is killed or runs out of disk on its way: the new name
// holds nothing, never the template under its own identity or a file
// without one; the next try makes the project whole.
void Tst_Project_Files::create_killed_or_full()
{
    QFETCH(QString, template_file);
    QFETCH(QByteArray, killed_at);
    QTemporaryDir dir;
    Project_Test_Host host(dir.path());
    const QString templates = host.install + QLatin1String("template/project/");
    const QByteArray template_guid = "{00000000-0000-4000-8000-00000000000a}";
    QVERIFY(write_project(templates + QLatin1String("Haus.ZTP"), "Haus", "Vorlage Haus", template_guid));
    ZT_New_Project values;
    values.path = host.working + QLatin1String("Neu.ztp");
    values.template_path = template_file.isEmpty() ? QString() : templates + template_file;
    values.comment = QStringLiteral("neu");
    if (!killed_at.isEmpty()) {
        QVERIFY(st::Kill_At_Statement::run(killed_at, [&] { zt_create_project_file(values, &host, nullptr); }));
    } else {
        // The limit of 16384 bytes lives in this block, so the second attempt further down runs
        // without it. active() is checked first, since without a limit the creation would simply
        // succeed and the row would test nothing.
        tt::Scoped_File_Size_Limit full(16384);
        QVERIFY(full.active());
        QCOMPARE(int(zt_create_project_file(values, &host, nullptr)), int(ZT_Create_Result::failed));
    }
    // This holds for both ways of failing: a reader that looks under the new name finds no file at
    // all, not an incomplete one.
    QVERIFY(!QFileInfo::exists(values.path));
    // A call that returns with failed can report the error and clear up after itself, so one
    // notice and an empty folder are required. A killed run can do neither and is checked for the
    // name alone.
    if (killed_at.isEmpty()) {
        QCOMPARE(host.notices.size(), 1);
        QVERIFY2(host.notices.at(0).startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")),
                 qPrintable(host.notices.at(0)));
        QCOMPARE(QDir(host.working).entryList(QDir::Files), QStringList());
    }
    // The same values are used again without any clearing up in between, so whatever the first
    // attempt left must not stand in the way of the second.
    QCOMPARE(int(zt_create_project_file(values, &host, nullptr)), int(ZT_Create_Result::created));
    const ZT_Project p = read_project(values.path);
    QCOMPARE(p.m_str_name, QByteArray("Neu"));
    QCOMPARE(p.m_str_comment, QByteArray("neu"));
    QVERIFY(!p.m_str_gud.isEmpty() && p.m_str_gud != template_guid);
    // After the retry the project is the one file listed in the folder; the retry must not leave
    // the remains of a killed attempt listed beside it.
    QCOMPARE(QDir(host.working).entryList(QDir::Files), QStringList{QStringLiteral("Neu.ztp")});
}

// The program's boxes show comments and store errors as they are, never
// as rich text.
void Tst_Project_Files::boxes_plain_text()
{
    QStringList seen;
    // The answer has to be arranged before the box is opened, because the call that opens it
    // blocks until the box is closed. The zero timer fires inside the box's own event loop and
    // clicks the button there.
    auto answer = [&seen](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&seen, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no message box active nothing is recorded, and the list compared at the end
            // comes out too short.
            if (!box)
                return;
            seen << QStringLiteral("%1|%2|%3").arg(box->windowTitle(), box->text()).arg(int(box->textFormat()));
            box->button(button)->click();
        });
    };
    ZT_Project_Host *host = ZT_Project_Host::program();
    // Rich text would show the first word in bold and "&amp;" as a plain ampersand, so this text
    // looks different if a box interprets it.
    const QString text = QStringLiteral("<b>Fehler</b> &amp; mehr");
    answer(QMessageBox::Ok);
    host->notice(nullptr, text);
    answer(QMessageBox::Yes);
    QVERIFY(host->ask_yes_no(nullptr, text));
    answer(QMessageBox::Cancel);
    QCOMPARE(host->ask_yes_no_cancel(text), QMessageBox::Cancel);
    answer(QMessageBox::Ok);
    host->untitled_notice(text);
    const QString plain = QString::number(int(Qt::PlainText));
    // The first two boxes carry the program's title. The three-way question and the untitled
    // notice have an empty one, which is why their entries start with "|".
    QCOMPARE(seen, (QStringList{"tarnovalis|" + text + "|" + plain, "tarnovalis|" + text + "|" + plain,
                                "|" + text + "|" + plain, "|" + text + "|" + plain}));
}

// The build's template maker writes its project without an error line (a
// fresh file used to be read before it had tables).
void Tst_Project_Files::template_made_without_errors()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Haus.ztp"));
    QProcess maker;
    // Error lines may go to either output channel; merged, both end up in the text that is
    // searched below.
    maker.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A leak report from the address sanitizer would contain "ERROR" and could change the exit
    // code, so it would fail both checks below without saying anything about the template.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    maker.setProcessEnvironment(env);
    maker.start(QStringLiteral(TARNO_TEMPLATE_MAKER), {target});
    // False comes back both when the maker could not be started and when it runs longer than a
    // minute.
    QVERIFY(maker.waitForFinished(60000));
    const QByteArray out = maker.readAll();
    QCOMPARE(maker.exitCode(), 0);
    QVERIFY2(!out.contains("ERR"), out.constData());
    ZT_Project_Store s;
    // The exit code alone does not prove a usable file, so the result is loaded through the store
    // and must hold one operating page and one logic page.
    QVERIFY(s.load(QFile::encodeName(target)));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Haus"));
    QCOMPARE(s.m_gui_pages.size(), 1);
    QCOMPARE(s.m_logic_pages.size(), 1);
    s.close_project();
}

TARNO_TEST_MAIN(Tst_Project_Files)
#include "tst_project_files.moc"

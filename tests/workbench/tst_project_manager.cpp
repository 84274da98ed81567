// The project manager on a fixture working folder: listing, the move into
// "history", the identity reader, search, opening and its results, new,
// rename, copy, delete and the archive copies, the open project refused,
// and a fresh installation with the shipped template.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "project_test_host.h"
#include "store/store_test_support.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"
#include "tarno_valis_common/zt_globals.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"

namespace {

// The fixture's Haus.ztp and its four backups share this identity. A rename has to keep it and a
// copy has to replace it, which is how the tests tell the two apart.
const char k_guid_haus[] = "{00000000-0000-4000-8000-0000000000a1}";
// The line break comes after 22 characters, close to the place where the list cuts long comments,
// so one text tests both the break and the cut.
const char k_long_comment[] = "Erdgeschoss mit Garten\nund Garage, Keller";

// Finds a widget of the dialog by type and object name. A missing one ends the program through
// qFatal with the name in the message, since QVERIFY cannot be used in a function that returns a
// value.
template <class W>
W *child(QObject *dlg, const char *name)
{
    W *w = dlg->findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

QTreeWidget *tree_of(CZT_Dlg_Project_Open &dlg)
{
    return child<QTreeWidget>(&dlg, "m_treeWidget");
}

// Compares the file name column exactly, letter case included, because the fixture has names that
// differ in little else. The null result for no match is used by the tests to show that a row is
// gone.
QTreeWidgetItem *item_named(CZT_Dlg_Project_Open &dlg, const QString &file)
{
    const QList<QTreeWidgetItem *> found = tree_of(dlg)->findItems(file, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Returns the texts of one column from top to bottom in the order shown, so a comparison with it
// checks the sorting too. With visible_only the rows hidden by the search are left out.
QStringList column(CZT_Dlg_Project_Open &dlg, int c, bool visible_only = false)
{
    QStringList out;
    QTreeWidget *tree = tree_of(dlg);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!visible_only || !tree->topLevelItem(i)->isHidden())
            out << tree->topLevelItem(i)->text(c);
    }
    return out;
}

// The selection comes in no promised order, so the names are sorted to make the comparison stable.
// Capitals sort before small letters, as in the expected lists.
QStringList selected_files(CZT_Dlg_Project_Open &dlg)
{
    QStringList out;
    for (QTreeWidgetItem *i : tree_of(dlg)->selectedItems())
        out << i->text(0);
    out.sort();
    return out;
}

// Icons cannot be compared directly, so both are drawn at 16 by 16 pixels and the images are
// compared.
bool same_icon(const QIcon &icon, const char *path)
{
    return icon.pixmap(16, 16).toImage() == QIcon(QLatin1String(path)).pixmap(16, 16).toImage();
}

// The dialog reads the identity of one row per call, so as many calls as rows fill the whole list.
// Tests that look at comments or stored names need this first.
void read_all(CZT_Dlg_Project_Open &dlg)
{
    for (int i = 0; i < tree_of(dlg)->topLevelItemCount(); ++i)
        dlg.read_next_project_info();
}

// Makes the row current, which is what the buttons and the context menu act on. An unknown name
// ends the program, so a test cannot go on with the wrong row.
void select(CZT_Dlg_Project_Open &dlg, const QString &file)
{
    QTreeWidgetItem *item = item_named(dlg, file);
    if (!item)
        qFatal("no item %s", qPrintable(file));
    tree_of(dlg)->setCurrentItem(item);
}

// Calls the slot by name, as a right click would. The position passed is the origin whatever row
// is meant, so the row has to be made current with select() beforehand.
void context_menu(CZT_Dlg_Project_Open &dlg)
{
    QMetaObject::invokeMethod(&dlg, "slot_tree_customContextMenuRequested", Q_ARG(QPoint, QPoint()));
}

} // namespace

// initTestCase() builds the fixture once, and init() copies it into a new folder before each test
// function and each data row. Tests may therefore delete, rename and overwrite files freely, and
// the boxes recorded by the host start empty.
class Tst_Project_Manager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void is_backup_data();
    void is_backup();
    void proposal_data();
    void proposal();
    void listing_data();
    void listing();
    void identity_per_tick();
    void search_data();
    void search();
    void return_and_keys();
    void results_data();
    void results();
    void new_project();
    void rename();
    void copy();
    void copy_killed_or_full_data();
    void copy_killed_or_full();
    void remove();
    void archive_to();
    void archive_from_data();
    void archive_from();
    void open_project_refused();
    void fresh_install();

private:
    // Projects, a file with capital extension, an unreadable file and
    // backups .0, .10, .49 and .50 in the working folder.
    void make_fixture(bool with_history);
    // Both helpers join the strings without adding a slash, so the host's working folder has to
    // end in one. history(QString()) gives the history folder itself.
    QString work(const QString &file) const { return m_host->working + file; }
    QString history(const QString &file) const { return m_host->working + QLatin1String("history/") + file; }

    // The host works on folders below m_dir, so the two are replaced together in init(). A new
    // host also drops the answers, questions and notices of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    // The fixture's working folder, made once and copied for every test.
    QTemporaryDir m_fixture;
};

void Tst_Project_Manager::initTestCase()
{
    // The host points at the fixture folder for this one call, because work() and history() write
    // wherever m_host says. init() then replaces it before the first test runs.
    m_host.reset(new Project_Test_Host(m_fixture.path()));
    make_fixture(true);
}

void Tst_Project_Manager::init()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    const QString from = m_fixture.path() + QLatin1Char('/');
    // The iterator returns files but no folders, so each target's parent folder is made on the way
    // and an empty folder would not be carried over. The history folder arrives because it holds a
    // file.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Cutting off the length of the fixture path, slash included, leaves the relative path:
        // "/tmp/f/history/garage.ztp.3" without "/tmp/f/" becomes "history/garage.ztp.3".
        const QString to = m_dir->path() + QLatin1Char('/') + file.mid(from.size());
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(QFile::copy(file, to));
    }
}

void Tst_Project_Manager::make_fixture(bool with_history)
{
    // The times of change of Haus and Garage are fixed, so the date column can be compared with a
    // known value instead of the time of the run.
    QVERIFY(write_project(work("Haus.ztp"), "Haus", k_long_comment, k_guid_haus, 1700000000));
    QVERIFY(write_project(work("Garage.ztp"), "Garage", "kurz", "{00000000-0000-4000-8000-0000000000a2}", 1600000000));
    QVERIFY(write_project(work("gartenhaus.ztp"), "Gartenhaus", "", "{00000000-0000-4000-8000-0000000000a3}"));
    QVERIFY(write_project(work("Keller.ZTP"), "Keller", "", "{00000000-0000-4000-8000-0000000000a4}"));
    // The extension is right but the content is no database. The row is listed all the same, and
    // reading its identity leaves the columns empty.
    QVERIFY(write_bytes(work("kaputt.ztp"), "kein SQLite"));
    // The numbers lie at both ends of the backup range, inside it and just above it. The name in
    // capitals checks that the move into history does not depend on letter case.
    for (const char *n : {"Haus.ztp.0", "Haus.ztp.10", "HAUS.ZTP.49", "Haus.ztp.50"})
        QVERIFY(write_project(work(n), "Haus", "Sicherung", k_guid_haus));
    // One file in the history folder is enough for the dialog to find the folder there, and then
    // it moves no backups. Tests that want the move delete the folder first.
    if (with_history) {
        QVERIFY(QDir().mkpath(history(QString())));
        QVERIFY(write_project(history("garage.ztp.3"), "Garage", "Sicherung", "{g}"));
    }
    // The archive's file bears the same file name as the local project but stores another name, so
    // after a copy the stored name tells which of the two files is in place.
    QVERIFY(write_project(m_host->archive + QLatin1String("Garage.ztp"), "Archiv-Garage", "", "{a}"));
    QVERIFY(write_project(m_host->archive + QLatin1String("Schuppen.ztp"), "Schuppen", "", "{s}"));
    // This name differs from the first archive file in letter case alone. QFile::copy does not
    // overwrite, so the fixture needs a file system that tells the two apart.
    QVERIFY(QFile::copy(m_host->archive + QLatin1String("Garage.ztp"), m_host->archive + QLatin1String("GARAGE.ztp")));
}

void Tst_Project_Manager::is_backup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("backup");
    QTest::newRow(".0") << "Haus.ztp.0" << true;
    QTest::newRow(".10") << "Haus.ztp.10" << true;
    // A full path is accepted as well as a bare file name; what counts is the end of the text.
    QTest::newRow(".49") << "/w/history/haus.ztp.49" << true;
    // Numbers from 0 to 49 count as backups. 50 is the first one outside and is treated like an
    // ordinary file throughout these tests.
    QTest::newRow(".50") << "Haus.ztp.50" << false;
    // The number must be written as it would be printed: "01" has the value 1 but is refused.
    QTest::newRow("leading zero") << "Haus.ztp.01" << false;
    // The check itself is case sensitive. The move into history still takes "HAUS.ZTP.49" along,
    // and the file then has a name in small letters that passes.
    QTest::newRow("capitals") << "Haus.ZTP.1" << false;
    QTest::newRow("project") << "Haus.ztp" << false;
    QTest::newRow("no number") << "Haus.ztp." << false;
    QTest::newRow("negative") << "Haus.ztp.-1" << false;
    QTest::newRow("number in the middle") << "Haus.ztp.1.txt" << false;
}

void Tst_Project_Manager::is_backup()
{
    QFETCH(QString, text);
    QFETCH(bool, backup);
    QCOMPARE(CZT_Dlg_Project_Open::is_backup(text), backup);
}

void Tst_Project_Manager::proposal_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("project") << "Haus.ztp" << "Haus";
    // The number is dropped together with the extension and "_backup" is added, so all backups of
    // a project get the same proposal.
    QTest::newRow("backup 10") << "Haus.ztp.10" << "Haus_backup";
    QTest::newRow("lower-case backup") << "haus.ztp.0" << "haus_backup";
    // 50 is no backup number, so just ".ztp" is taken out: "Haus.ztp.50" becomes "Haus.50".
    QTest::newRow("not a backup") << "Haus.ztp.50" << "Haus.50";
}

void Tst_Project_Manager::proposal()
{
    QFETCH(QString, file);
    QFETCH(QString, proposal);
    QCOMPARE(CZT_Dlg_Project_Open::proposal(file), proposal);
}

void Tst_Project_Manager::listing_data()
{
    QTest::addColumn<bool>("history_exists");
    QTest::addColumn<QStringList>("left_in_work");
    QTest::addColumn<QStringList>("in_history");
    // Without a history folder the dialog creates it and moves the three backups there, with their
    // names in small letters. "Haus.ztp.50" is outside the range and stays.
    QTest::newRow("first run") << false << QStringList{"Haus.ztp.50"}
                               << QStringList{"haus.ztp.0", "haus.ztp.10", "haus.ztp.49"};
    // Once the folder exists nothing is moved, so all four files stay in the working folder and
    // history keeps the one it had.
    QTest::newRow("history there")
        << true << QStringList{"HAUS.ZTP.49", "Haus.ztp.0", "Haus.ztp.10", "Haus.ztp.50"}
        << QStringList{"garage.ztp.3"};
}

void Tst_Project_Manager::listing()
{
    QFETCH(bool, history_exists);
    QFETCH(QStringList, left_in_work);
    QFETCH(QStringList, in_history);
    if (!history_exists)
        QVERIFY(QDir(history(QString())).removeRecursively());
    // The last project is set before the dialog is made, because the constructor already fills the
    // list and places the star.
    m_host->last = work("Garage.ztp");
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    QStringList work_backups = QDir(m_host->working).entryList({QStringLiteral("*.ztp.*"), QStringLiteral("*.ZTP.*")},
                                                               QDir::Files, QDir::Name);
    // Sorting by name puts capitals before small letters, so "HAUS.ZTP.49" comes ahead of
    // "Haus.ztp.0" in the expected list.
    QCOMPARE(work_backups, left_in_work);
    QCOMPARE(QDir(history(QString())).entryList(QDir::Files, QDir::Name), in_history);

    // Projects only: lower-case ".ztp", sorted by the file name column; the
    // last project starred and current.
    QCOMPARE(column(dlg, 0), (QStringList{"Garage.ztp", "Haus.ztp", "gartenhaus.ztp", "kaputt.ztp"}));
    QCOMPARE(column(dlg, 5).first(), QDir::cleanPath(m_host->working) + QLatin1String("/Garage.ztp"));
    QVERIFY(same_icon(item_named(dlg, "Garage.ztp")->icon(0), ":/images/icons/stern6.png"));
    QVERIFY(same_icon(item_named(dlg, "Haus.ztp")->icon(0), ":/images/icons/disk_1.png"));
    QCOMPARE(tree_of(dlg)->currentItem(), item_named(dlg, "Garage.ztp"));
    // Column 4 holds the project's identity. It is kept in the row for the program's use and is
    // not shown.
    QVERIFY(tree_of(dlg)->isColumnHidden(4));
    QVERIFY(tree_of(dlg)->isSortingEnabled());

    // click() toggles the box and emits its signals as a user's click does, which makes the dialog
    // fill the list again, now with the backups from the history folder.
    child<QCheckBox>(&dlg, "m_checkBox_show_backup")->click();
    QStringList backups;
    for (int i = 0; i < tree_of(dlg)->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = tree_of(dlg)->topLevelItem(i);
        // Backup rows are told apart by the item type, not by the name. Their path column has to
        // point into the history folder, since opening, renaming and copying work with it.
        if (it->type() == CZT_Dlg_Project_Open::k_item_backup) {
            backups << it->text(0);
            QVERIFY(same_icon(it->icon(0), ":/images/icons/redo.png"));
            QCOMPARE(it->text(5), QDir::cleanPath(history(QString())) + QLatin1Char('/') + it->text(0));
        }
    }
    QCOMPARE(backups, in_history);
    // Taking the tick out again has to remove the backup rows and leave the four projects.
    child<QCheckBox>(&dlg, "m_checkBox_show_backup")->click();
    QCOMPARE(column(dlg, 0).size(), 4);
}

void Tst_Project_Manager::identity_per_tick()
{
    // With the history folder gone the dialog moves the three backups when it starts, so the list
    // gets seven rows: four projects and three backups.
    QVERIFY(QDir(history(QString())).removeRecursively());
    // No last project is named in this test; the star goes to the project that is open.
    m_host->open_path = work("Haus.ztp");
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    child<QCheckBox>(&dlg, "m_checkBox_show_backup")->click();
    QVERIFY(same_icon(item_named(dlg, "Haus.ztp")->icon(0), ":/images/icons/stern6.png"));
    const QStringList files = column(dlg, 0);
    QCOMPARE(files, (QStringList{"Garage.ztp", "Haus.ztp", "gartenhaus.ztp", "haus.ztp.0", "haus.ztp.10",
                                 "haus.ztp.49", "kaputt.ztp"}));
    // Before step i, exactly the rows 0 to i-1 have a stored name. With i = 2, Garage and Haus are
    // filled and the other five are empty. The unreadable file stays empty even after its turn, so
    // it is exempted.
    for (int i = 0; i < files.size(); ++i) {
        // Only the rows before the cursor are read.
        for (int r = 0; r < files.size(); ++r)
            QCOMPARE(tree_of(dlg)->topLevelItem(r)->text(3).isEmpty(), r >= i || files.at(r) == "kaputt.ztp");
        dlg.read_next_project_info();
    }
    QTreeWidgetItem *haus = item_named(dlg, "Haus.ztp");
    // For a project the date is the stored time of change, shown in local time, not the date of
    // the file on disk.
    QCOMPARE(haus->text(1), QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy.MM.dd hh:mm:ss"));
    // The line break is shown as a space and the text is cut after 24 characters: 22 for
    // "Erdgeschoss mit Garten", the space and "u", followed by three dots.
    QCOMPARE(haus->text(2), QStringLiteral("Erdgeschoss mit Garten u..."));
    QCOMPARE(haus->text(3), QStringLiteral("Haus"));
    QCOMPARE(haus->text(4), QLatin1String(k_guid_haus));
    QCOMPARE(item_named(dlg, "Garage.ztp")->text(2), QStringLiteral("kurz"));
    QTreeWidgetItem *backup = item_named(dlg, "haus.ztp.10");
    // A backup shows the date of its file instead, because the time stored in it belongs to the
    // project it was made from.
    QCOMPARE(backup->text(1), QFileInfo(history("haus.ztp.10")).lastModified().toString("yyyy.MM.dd hh:mm:ss"));
    QCOMPARE(column(dlg, 1).last(), QString()); // kaputt.ztp
    // A refill starts again at the first row.
    child<QToolButton>(&dlg, "m_toolButton_update")->click();
    // Six bars join seven empty texts: the refill has emptied the stored names of all rows, and
    // the reader's cursor is back at the top.
    QCOMPARE(column(dlg, 3).join(QLatin1Char('|')), QStringLiteral("||||||"));
    dlg.read_next_project_info();
    QCOMPARE(column(dlg, 3).first(), QStringLiteral("Garage"));
    // A click reads its row at once and chooses it.
    tree_of(dlg)->setSelectionMode(QAbstractItemView::MultiSelection);
    QMetaObject::invokeMethod(&dlg, "on_m_treeWidget_itemClicked", Q_ARG(QTreeWidgetItem *, item_named(dlg, "Haus.ztp")),
                              Q_ARG(int, 0));
    QCOMPARE(item_named(dlg, "Haus.ztp")->text(3), QStringLiteral("Haus"));
    QCOMPARE(dlg.m_str_path, item_named(dlg, "Haus.ztp")->text(5));
    QCOMPARE(selected_files(dlg), QStringList{"Haus.ztp"});
    QCOMPARE(tree_of(dlg)->selectionMode(), QAbstractItemView::SingleSelection);
}

void Tst_Project_Manager::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("asterisk") << "*gar" << QStringList{"Garage.ztp", "gartenhaus.ztp"};
    // An asterisk at any place makes the search look inside the names. Both hits contain "haus",
    // while the next row, with the same letters but no asterisk, finds just the name that begins
    // with them.
    QTest::newRow("asterisk inside") << "h*aus" << QStringList{"Haus.ztp", "gartenhaus.ztp"};
    QTest::newRow("begins") << "HAUS" << QStringList{"Haus.ztp"};
    // No name begins with "rten", so the search goes on to names that contain it.
    QTest::newRow("contains as fall-back") << "rten" << QStringList{"gartenhaus.ztp"};
    // No file name contains "kurz" either; the hit comes from the comment column as the last
    // resort.
    QTest::newRow("comment as fall-back") << "kurz" << QStringList{"Garage.ztp"};
    QTest::newRow("nothing") << "xyz" << QStringList();
    QTest::newRow("empty shows all") << "" << QStringList{"Garage.ztp", "Haus.ztp", "gartenhaus.ztp", "kaputt.ztp"};
}

void Tst_Project_Manager::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    // Comments get into the list by reading the rows, so without this call the search for "kurz"
    // would find nothing.
    read_all(dlg);
    auto *find = child<QLineEdit>(&dlg, "m_edit_find");
    // This first search hides all rows, so the second one has to bring its hits back. It also
    // makes the empty text a real change, since setting an empty field to empty again emits no
    // signal.
    find->setText(QStringLiteral("xyz"));
    find->setText(text);
    QCOMPARE(column(dlg, 0, true), visible);
    // Hits are not just shown but selected as well, whereas an empty search shows all rows and
    // selects none.
    QCOMPARE(selected_files(dlg), text.isEmpty() ? QStringList() : visible);
    if (!visible.isEmpty() && !text.isEmpty())
        QCOMPARE(tree_of(dlg)->currentItem()->text(0), visible.first());
}

void Tst_Project_Manager::return_and_keys()
{
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    // The dialog is shown because key presses need a visible widget with focus and because the
    // test reads from its visibility whether it was closed.
    dlg.show();
    auto *find = child<QLineEdit>(&dlg, "m_edit_find");
    find->setFocus();
    // Two matches: Return does nothing.
    find->setText(QStringLiteral("gar"));
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);
    // Escape leaves the dialog open; F1 asks for the help page.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
    QTest::keyClick(find, Qt::Key_F1);
    QCOMPARE(m_host->helps, QStringList{"data_html/zt_forgel/zt-forgel-project.html"});
    // No push button is a default button for Return.
    for (const char *b : {"pushButtonOk", "pushButtonCancel", "m_pushButton_exit", "m_pushButton_new"}) {
        // A default or auto-default button would react to Return by itself, for instance by
        // cancelling or opening a project, next to the rule for the search field.
        QVERIFY(!child<QPushButton>(&dlg, b)->autoDefault());
        QVERIFY(!child<QPushButton>(&dlg, b)->isDefault());
    }
    // One match: Return in the search field opens it, once.
    find->setText(QStringLiteral("haus"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(dlg.result(), 1);
    QCOMPARE(dlg.m_str_path, QDir::cleanPath(m_host->working) + QLatin1String("/Haus.ztp"));
    QVERIFY(m_host->notices.isEmpty());
    // Enter elsewhere in the dialog runs the same rule.
    CZT_Dlg_Project_Open again(nullptr, m_host.get());
    again.show();
    child<QLineEdit>(&again, "m_edit_find")->setText(QStringLiteral("*garage"));
    child<QTreeWidget>(&again, "m_treeWidget")->setFocus();
    QTest::keyClick(&again, Qt::Key_Enter);
    QCOMPARE(again.result(), 1);
    QCOMPARE(QFileInfo(again.m_str_path).fileName(), QStringLiteral("Garage.ztp"));
}

void Tst_Project_Manager::results_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("current");
    // 1 means that a project was chosen, 2 that the program is to end, and 0 that nothing was
    // chosen, whether the dialog was cancelled or stayed open after a refusal.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("path"); // file name, or a full path for the file manager
    QTest::addColumn<QString>("notice");
    const QString refused = QStringLiteral("Backups können nicht geöffnet werden, bitte kopieren Sie die Datei "
                                           "vorher (rechte Maustaste - kopieren)");
    QTest::newRow("open") << "open" << "Haus.ztp" << 1 << "Haus.ztp" << "";
    QTest::newRow("open nothing") << "open" << "" << 0 << "" << "Auswahl darf nicht leer sein.";
    QTest::newRow("open backup") << "open" << "Haus.ztp.10" << 0 << "" << refused;
    QTest::newRow("double click backup 49") << "double" << "haus.ztp.49" << 0 << "" << refused;
    // The file with number 50 lies in the history folder and is listed as a backup, yet it opens,
    // because the refusal goes by the number in the name.
    QTest::newRow("double click 50") << "double" << "Haus.ztp.50" << 1 << "Haus.ztp.50" << "";
    QTest::newRow("double click project") << "double" << "gartenhaus.ztp" << 1 << "gartenhaus.ztp" << "";
    QTest::newRow("cancel") << "cancel" << "Haus.ztp" << 0 << "" << "";
    QTest::newRow("exit") << "exit" << "Haus.ztp" << 2 << "" << "";
    QTest::newRow("file manager") << "explorer" << "Haus.ztp" << 1 << "/anywhere/Fremd.ztp" << "";
    QTest::newRow("file manager cancelled") << "explorer" << "Haus.ztp" << 0 << "" << "";
}

void Tst_Project_Manager::results()
{
    QFETCH(QString, action);
    QFETCH(QString, current);
    QFETCH(int, result);
    QFETCH(QString, path);
    QFETCH(QString, notice);
    // Backups in the history folder, the backup 50 too.
    for (const char *n : {"Haus.ztp.10", "haus.ztp.49", "Haus.ztp.50"})
        QVERIFY(QFile::copy(work("Haus.ztp.0"), history(n)));
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    child<QCheckBox>(&dlg, "m_checkBox_show_backup")->click();
    dlg.show();
    // The old value makes a change visible: opening has to replace it with the chosen path, and
    // cancel and exit have to clear it.
    dlg.m_str_path = QStringLiteral("vorher");
    // The dialog makes a row current by itself, so the case without a choice has to be produced by
    // hand.
    if (current.isEmpty())
        tree_of(dlg)->setCurrentItem(nullptr);
    else
        select(dlg, current);
    if (action == QLatin1String("open")) {
        child<QPushButton>(&dlg, "pushButtonOk")->click();
    } else if (action == QLatin1String("double")) {
        // The slot is called with the item directly. It must also select that item alone, because
        // opening goes by the selection.
        QMetaObject::invokeMethod(&dlg, "on_m_treeWidget_itemDoubleClicked",
                                  Q_ARG(QTreeWidgetItem *, item_named(dlg, current)), Q_ARG(int, 0));
        QCOMPARE(selected_files(dlg), QStringList{current});
    } else if (action == QLatin1String("cancel")) {
        child<QPushButton>(&dlg, "pushButtonCancel")->click();
    } else if (action == QLatin1String("exit")) {
        child<QPushButton>(&dlg, "m_pushButton_exit")->click();
    } else {
        // This is what the file chooser returns; an empty path stands for a chooser that was
        // cancelled, and the dialog then stays open.
        m_host->chosen_file = path;
        child<QToolButton>(&dlg, "m_toolButton_explorer")->click();
        QCOMPARE(m_host->chooser_starts, QStringList{"Datei öffnen|" + m_host->archive});
    }
    QCOMPARE(m_host->notices, notice.isEmpty() ? QStringList() : QStringList{notice});
    // The dialog remains visible after a refusal or a cancelled chooser, so the user can choose
    // again. Choosing a project, cancel and exit close it.
    QCOMPARE(dlg.isVisible(), result == 0 && action != QLatin1String("cancel") && action != QLatin1String("exit"));
    QCOMPARE(dlg.result(), result);
    // From the list the path comes from the row's path column; from the file manager it is taken
    // over as chosen, even though the file lies outside the working folder.
    if (result == 1 && action != QLatin1String("explorer"))
        QCOMPARE(dlg.m_str_path, item_named(dlg, path)->text(5));
    else if (result == 1)
        QCOMPARE(dlg.m_str_path, path);
    else if (action == QLatin1String("cancel") || action == QLatin1String("exit"))
        QCOMPARE(dlg.m_str_path, QString());
}

void Tst_Project_Manager::new_project()
{
    QVERIFY(write_project(m_host->install + QLatin1String("template/project/Haus.ZTP"), "Vorlage", "aus der Vorlage",
                          "{00000000-0000-4000-8000-0000000000f1}"));
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    QStringList listed;
    // The host calls this function with the dialog for new projects in place of a user. It notes
    // the templates offered, types the name and presses OK, and it stays set for the second click
    // below.
    m_host->fill_dialog = [&listed](QDialog *d) {
        auto *combo = child<QComboBox>(d, "m_combo_template");
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        child<QLineEdit>(d, "m_edit_name")->setText(QStringLiteral("Neubau"));
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
    child<QPushButton>(&dlg, "m_pushButton_new")->click();
    // The template file is "Haus.ZTP", but the list offers it in small letters and without its
    // extension. The program must still find the file under its real spelling.
    QCOMPARE(listed, QStringList{"haus"});
    QTreeWidgetItem *item = tree_of(dlg)->currentItem();
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("Neubau.ztp"));
    QCOMPARE(item->text(5), work("Neubau.ztp"));
    // The comment was not typed in: the dialog takes it from the template, and it goes from there
    // into the new project. Name and identity, on the other hand, must be the project's own.
    QCOMPARE(item->text(2), QStringLiteral("aus der Vorlage"));
    QCOMPARE(item->text(3), QStringLiteral("Neubau"));
    QVERIFY(item->text(4) != QLatin1String("{00000000-0000-4000-8000-0000000000f1}"));
    // Made again over the same file (Yes): one row for the path.
    child<QPushButton>(&dlg, "m_pushButton_new")->click();
    // The path exists by now, so one overwrite question is asked. The old row has to give way to
    // the new one, or the list would show the same file twice.
    QCOMPARE(column(dlg, 5).count(work("Neubau.ztp")), 1);
    QCOMPARE(m_host->questions.size(), 1);
    // A dialog that is not accepted makes nothing.
    m_host->fill_dialog = [](QDialog *d) { d->reject(); };
    child<QPushButton>(&dlg, "m_pushButton_new")->click();
    // The four projects of the fixture and the one made here are five rows; the rejected dialog
    // added none.
    QCOMPARE(column(dlg, 0).size(), 5);
}

void Tst_Project_Manager::rename()
{
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    select(dlg, "Haus.ztp");
    // Cancelled, empty and existing answers change nothing.
    m_host->input_cancelled = true;
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    m_host->input_cancelled = false;
    // The extension is dropped from the answer, which leaves an empty name. This is passed over in
    // silence like a cancelled box, so it adds no notice to the list checked below.
    m_host->input_answer = QStringLiteral(".ztp");
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    m_host->input_answer = QStringLiteral("Garage.ztp");
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    m_host->input_answer = QStringLiteral("../Haus");
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    // Four attempts give two notices: one for the existing name and one for the path characters.
    QCOMPARE(m_host->notices,
             (QStringList{"Projekt bereits vorhanden!", "Name darf keine Pfadzeichen enthalten."}));
    QCOMPARE(m_host->inputs.first(), QStringLiteral("Umbenennen|Haus"));
    QVERIFY(QFileInfo::exists(work("Haus.ztp")));
    // Renamed: the file moves, the stored name stays; the row keeps its
    // identity columns.
    read_all(dlg);
    QTreeWidgetItem *item = tree_of(dlg)->currentItem();
    const QStringList before = {item->text(1), item->text(2), item->text(3)};
    m_host->input_answer = QStringLiteral("Villa");
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    QVERIFY(!QFileInfo::exists(work("Haus.ztp")));
    // The identity is unchanged, since a rename moves the file and does not write into it. For the
    // same reason the stored name remains "Haus" in a file called Villa.ztp.
    QCOMPARE(read_project(work("Villa.ztp")).m_str_gud, QByteArray(k_guid_haus));
    // The current item is fetched again instead of using the old pointer, because the dialog may
    // have replaced the row.
    item = tree_of(dlg)->currentItem();
    QCOMPARE(item->text(0), QStringLiteral("Villa.ztp"));
    QCOMPARE(item->text(5), work("Villa.ztp"));
    QCOMPARE((QStringList{item->text(1), item->text(2), item->text(3)}), before);
    QCOMPARE(item->text(3), QStringLiteral("Haus"));
    QVERIFY(!item_named(dlg, "Haus.ztp"));
    // A backup renamed with the proposal becomes a project of the working
    // folder; its row takes the project icon and keeps the file's date.
    QVERIFY(QFile::copy(work("Haus.ztp.0"), history("Haus.ztp.10")));
    child<QCheckBox>(&dlg, "m_checkBox_show_backup")->click();
    select(dlg, "Haus.ztp.10");
    item = tree_of(dlg)->currentItem();
    dlg.read_project_info(item);
    const QString date = item->text(1);
    QCOMPARE(date, QFileInfo(history("Haus.ztp.10")).lastModified().toString("yyyy.MM.dd hh:mm:ss"));
    // A null answer accepts the proposal, so the file ends up as Haus_backup.ztp.
    m_host->input_answer = QString();
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    QCOMPARE(m_host->inputs.last(), QStringLiteral("Umbenennen|Haus_backup"));
    QVERIFY(QFileInfo::exists(work("Haus_backup.ztp")));
    // The rename is a move out of the history folder, so the backup is gone afterwards and not
    // kept as a second file.
    QVERIFY(!QFileInfo::exists(history("Haus.ztp.10")));
    item = tree_of(dlg)->currentItem();
    QCOMPARE(item->text(0), QStringLiteral("Haus_backup.ztp"));
    QCOMPARE(item->text(5), work("Haus_backup.ztp"));
    QVERIFY(same_icon(item->icon(0), ":/images/icons/disk_1.png"));
    QCOMPARE(item->text(1), date);
    // The two notices are those from the refused names above; the renames that succeeded reported
    // nothing.
    QCOMPARE(m_host->notices.size(), 2);
}

void Tst_Project_Manager::copy()
{
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    select(dlg, "Haus.ztp");
    // The extension may be typed along: it is dropped and added again, so the file is Kopie.ztp
    // and the stored name "Kopie".
    m_host->input_answer = QStringLiteral("Kopie.ztp");
    child<QToolButton>(&dlg, "m_toolButton_copy")->click();
    QCOMPARE(m_host->inputs, QStringList{"Kopieren|Haus"});
    const ZT_Project copy = read_project(work("Kopie.ztp"));
    QCOMPARE(copy.m_str_name, QByteArray("Kopie"));
    QCOMPARE(copy.m_str_comment, QByteArray(k_long_comment));
    // A copy is a project of its own: it needs a valid new identity, while the source has to keep
    // the one it had.
    QVERIFY(copy.m_str_gud != k_guid_haus && !QUuid(QString::fromLatin1(copy.m_str_gud)).isNull());
    QCOMPARE(read_project(work("Haus.ztp")).m_str_gud, QByteArray(k_guid_haus));
    QCOMPARE(tree_of(dlg)->currentItem()->text(0), QStringLiteral("Kopie.ztp"));
    QCOMPARE(tree_of(dlg)->currentItem()->text(3), QStringLiteral("Kopie"));
    // Onto an existing name; from a vanished file.
    select(dlg, "Haus.ztp");
    m_host->input_answer = QStringLiteral("Garage");
    child<QToolButton>(&dlg, "m_toolButton_copy")->click();
    // The file disappears while its row is still in the list and still current, so the dialog
    // finds out when it tries to copy.
    QVERIFY(QFile::remove(work("Haus.ztp")));
    m_host->input_answer = QStringLiteral("Kopie2");
    child<QToolButton>(&dlg, "m_toolButton_copy")->click();
    QCOMPARE(m_host->notices, (QStringList{"Projekt bereits vorhanden!", "Fehler beim Kopieren des Projektes!"}));
    QVERIFY(!QFileInfo::exists(work("Kopie2.ztp")));
    // An unreadable source is copied; saving its identity fails.
    select(dlg, "kaputt.ztp");
    m_host->input_answer = QStringLiteral("Kaputt2");
    child<QToolButton>(&dlg, "m_toolButton_copy")->click();
    QCOMPARE(m_host->notices.size(), 3);
    QVERIFY(m_host->notices.last().startsWith(QLatin1String("Fehler beim Speichern der Datei: ")));
    // The copy that has no identity takes no name and no row.
    QVERIFY(!QFileInfo::exists(work("Kaputt2.ztp")));
    QVERIFY(!item_named(dlg, "Kaputt2.ztp"));
    // After the failure the source stays current, so the user can try again or go on with the same
    // row.
    QCOMPARE(tree_of(dlg)->currentItem()->text(0), QStringLiteral("kaputt.ztp"));
}

void Tst_Project_Manager::copy_killed_or_full_data()
{
    QTest::addColumn<QByteArray>("killed_at"); // empty: the disk is full
    QTest::newRow("killed before the identity") << QByteArray("BEGIN");
    QTest::newRow("killed in the identity") << QByteArray("INSERT INTO ZT_PROJECT");
    QTest::newRow("killed at the commit") << QByteArray("COMMIT");
    QTest::newRow("disk full") << QByteArray();
}

// A copy killed or out of disk on its way leaves nothing under the new
// name, never the source under its own identity; the next click makes the
// copy whole.
void Tst_Project_Manager::copy_killed_or_full()
{
    QFETCH(QByteArray, killed_at);
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    dlg.show();
    // The mouse clicks below are sent to the real button, so the window has to be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    select(dlg, "Haus.ztp");
    m_host->input_answer = QStringLiteral("Kopie");
    QToolButton *button = child<QToolButton>(&dlg, "m_toolButton_copy");
    // The list of files is the yardstick: a failed copy has to leave exactly these, a successful
    // one exactly these and Kopie.ztp.
    const QStringList files_before = QDir(m_host->working).entryList(QDir::Files);
    if (!killed_at.isEmpty()) {
        QVERIFY(st::Kill_At_Statement::run(killed_at, [&] { QTest::mouseClick(button, Qt::LeftButton); }));
    } else {
        // A source of an older version lacks a table: its save must grow
        // the copy, which no longer fits.
        {
            ZT_Database db;
            QVERIFY(db.open(QFile::encodeName(work("Haus.ztp")), false));
            // Dropping a table leaves its pages free inside the file, and a new table could use
            // them without growth. VACUUM gives them back, so the file really gets smaller.
            QVERIFY(db.exec("DROP TABLE ZT_FILES") && db.exec("VACUUM"));
        }
        // The limit equals the size of the shrunken source. The plain copy still fits, and the
        // first growth during the save does not.
        tt::Scoped_File_Size_Limit full(QFileInfo(work("Haus.ztp")).size());
        QVERIFY(full.active());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_host->notices.size(), 1);
        QVERIFY2(m_host->notices.at(0).startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")),
                 qPrintable(m_host->notices.at(0)));
        // Here the dialog has had the chance to clear up, so the folder must look as before. After
        // a kill just the new name is checked at this point.
        QCOMPARE(QDir(m_host->working).entryList(QDir::Files), files_before);
        QVERIFY(!item_named(dlg, "Kopie.ztp"));
    }
    QVERIFY(!QFileInfo::exists(work("Kopie.ztp")));
    // In the disk-full case one notice is left from the first attempt; without it, a notice from
    // the retry stands out.
    m_host->notices.clear();
    // The second click uses the same answer and the same current row, with nothing cleared up by
    // hand in between.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_host->notices, QStringList());
    const ZT_Project p = read_project(work("Kopie.ztp"));
    QCOMPARE(p.m_str_name, QByteArray("Kopie"));
    QCOMPARE(p.m_str_comment, QByteArray(k_long_comment));
    QVERIFY(!p.m_str_gud.isEmpty() && p.m_str_gud != k_guid_haus);
    QStringList files_after = files_before;
    files_after << QStringLiteral("Kopie.ztp");
    files_after.sort();
    QStringList files = QDir(m_host->working).entryList(QDir::Files);
    files.sort();
    // The comparison of whole lists also covers the remains of the first attempt: none may still
    // be listed after the retry.
    QCOMPARE(files, files_after);
    QCOMPARE(tree_of(dlg)->currentItem()->text(0), QStringLiteral("Kopie.ztp"));
}

void Tst_Project_Manager::remove()
{
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    select(dlg, "Garage.ztp");
    // The list holds the answers to the coming yes-or-no questions, one for each question. No has
    // to leave the file alone.
    m_host->yes_no = {false};
    child<QToolButton>(&dlg, "m_toolButton_delete")->click();
    QVERIFY(QFileInfo::exists(work("Garage.ztp")));
    m_host->yes_no = {true};
    child<QToolButton>(&dlg, "m_toolButton_delete")->click();
    QVERIFY(!QFileInfo::exists(work("Garage.ztp")));
    QVERIFY(!item_named(dlg, "Garage.ztp"));
    QCOMPARE(m_host->questions, (QStringList{"Projekt wirklich löschen?", "Projekt wirklich löschen?"}));
    // A file that has gone already.
    select(dlg, "Haus.ztp");
    QVERIFY(QFile::remove(work("Haus.ztp")));
    m_host->yes_no = {true};
    child<QToolButton>(&dlg, "m_toolButton_delete")->click();
    QCOMPARE(m_host->notices, QStringList{"Fehler beim Löschen des Projektes"});
    // The row stays after a failed deletion, although the file is gone; it vanishes with the next
    // refill.
    QVERIFY(item_named(dlg, "Haus.ztp"));
    // Without a current item nothing is asked and no menu opens.
    tree_of(dlg)->setCurrentItem(nullptr);
    child<QToolButton>(&dlg, "m_toolButton_delete")->click();
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    child<QToolButton>(&dlg, "m_toolButton_copy")->click();
    // An entry is set in advance, so a menu that did open would act on it and show up in the
    // checks below.
    m_host->menu_entry = 1;
    context_menu(dlg);
    // Two questions were asked for Garage and one for Haus; the deletion without a current row
    // added none.
    QCOMPARE(m_host->questions.size(), 3);
    QVERIFY(m_host->inputs.isEmpty());
    QVERIFY(m_host->menu_texts.isEmpty());
}

void Tst_Project_Manager::archive_to()
{
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    select(dlg, "Haus.ztp");
    // Entry 11 copies the current project into the archive and entry 10, used in archive_from(),
    // fetches one from there.
    m_host->menu_entry = 11;
    // The chosen name has no extension; ".ztp" is added, so the copy is found under "Haus.ztp".
    m_host->chosen_file = m_host->archive + QLatin1String("Haus");
    context_menu(dlg);
    QCOMPARE(m_host->chooser_starts, QStringList{"Datei speichern|" + m_host->archive + QLatin1String("Haus")});
    // The comparison is byte for byte: unlike a copy within the working folder, an archive copy
    // keeps name and identity.
    QCOMPARE(read_bytes(m_host->archive + QLatin1String("Haus.ztp")), read_bytes(work("Haus.ztp")));
    QVERIFY(m_host->questions.isEmpty() && m_host->notices.isEmpty());
    // Over an existing archive file: No keeps it, Yes replaces it.
    select(dlg, "Garage.ztp");
    m_host->chosen_file = m_host->archive + QLatin1String("Haus.ztp");
    // Each call of the menu below uses up one answer: the first gets No, the second Yes.
    m_host->yes_no = {false, true};
    context_menu(dlg);
    QCOMPARE(read_bytes(m_host->archive + QLatin1String("Haus.ztp")), read_bytes(work("Haus.ztp")));
    context_menu(dlg);
    QCOMPARE(read_bytes(m_host->archive + QLatin1String("Haus.ztp")), read_bytes(work("Garage.ztp")));
    QCOMPARE(m_host->questions,
             (QStringList{"Datei bereits vorhanden, überschreiben?", "Datei bereits vorhanden, überschreiben?"}));
    // A failed copy keeps the archive file.
    QVERIFY(QFile::remove(work("Garage.ztp")));
    m_host->yes_no = {true};
    context_menu(dlg);
    QCOMPARE(m_host->notices, QStringList{"Fehler beim Kopieren der Datei: \n" + item_named(dlg, "Garage.ztp")->text(5)});
    // The archive file holds Garage since the overwrite above. It must survive even though Yes
    // allowed its replacement, so it may not be removed before the copy has succeeded.
    QCOMPARE(read_project(m_host->archive + QLatin1String("Haus.ztp")).m_str_name, QByteArray("Garage"));
}

void Tst_Project_Manager::archive_from_data()
{
    QTest::addColumn<QString>("chosen");  // in the archive folder
    QTest::addColumn<bool>("answer");     // to "Lokales Projekt überschreiben?"
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("garage_name"); // stored in the working folder's Garage.ztp afterwards
    // The name is chosen without an extension and found as Schuppen.ztp. There is no local file of
    // that name, so no question is asked and the answer plays no part.
    QTest::newRow("new local file") << "Schuppen" << true << "Projekt erfolgreich aus Archiv kopiert" << "Garage";
    QTest::newRow("overwrite, No") << "Garage.ztp" << false << "Lokales Projekt überschreiben?" << "Garage";
    QTest::newRow("overwrite, Yes") << "Garage.ztp" << true
                                    << "Lokales Projekt überschreiben?|Projekt erfolgreich aus Archiv kopiert"
                                    << "Archiv-Garage";
    // The archive has no such file. The local target is named after the part before the first dot,
    // so "Garage.alt.ztp" aims at the existing Garage.ztp; that explains the question before the
    // copy fails.
    QTest::newRow("failed copy keeps the target")
        << "Garage.alt.ztp" << true << "Lokales Projekt überschreiben?|Fehler beim Kopieren der Datei: \n%1"
        << "Garage";
    // Chosen name and open path differ in letter case and still mean the same project. The refusal
    // comes without a question, although the answer would be Yes.
    QTest::newRow("open project") << "GARAGE.ztp" << true
                                  << "Projekt ist bereits geöffnet und kann nicht überschrieben werden." << "Garage";
}

void Tst_Project_Manager::archive_from()
{
    QFETCH(QString, chosen);
    QFETCH(bool, answer);
    QFETCH(QString, boxes);
    QFETCH(QString, garage_name);
    // The open path is set before the dialog is made and in just this row, because it would make
    // the other overwrites of Garage.ztp fail.
    if (chosen == QLatin1String("GARAGE.ztp"))
        m_host->open_path = work("garage.ZTP");
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    select(dlg, "Garage.ztp");
    m_host->chosen_file = m_host->archive + chosen;
    m_host->yes_no = {answer};
    m_host->menu_entry = 10;
    context_menu(dlg);
    QCOMPARE(m_host->chooser_starts, QStringList{"Datei öffnen|" + m_host->archive + QLatin1String("Garage.ztp")});
    QStringList seen = m_host->questions + m_host->notices;
    // The temporary folder is not known when the table is filled, so the path is put in here. Rows
    // without the placeholder are skipped, since arg() warns when it finds nothing to replace.
    if (boxes.contains(QLatin1String("%1")))
        boxes = boxes.arg(m_host->archive + chosen);
    QCOMPARE(seen.join(QLatin1Char('|')), boxes);
    // "Garage" means the local file is still in place, "Archiv-Garage" that the archive's file has
    // replaced it.
    QCOMPARE(read_project(work("Garage.ztp")).m_str_name, garage_name.toUtf8());
    if (chosen == QLatin1String("Schuppen")) {
        QCOMPARE(read_project(work("Schuppen.ztp")).m_str_name, QByteArray("Schuppen"));
        QVERIFY(item_named(dlg, "Schuppen.ztp"));
    }
}

void Tst_Project_Manager::open_project_refused()
{
    // Again the open path is spelled differently from the file, so all refusals in this test
    // depend on a comparison that ignores letter case.
    m_host->open_path = work("haus.ZTP");
    CZT_Dlg_Project_Open dlg(nullptr, m_host.get());
    const QString refused = QStringLiteral("Projekt ist bereits geöffnet und kann nicht überschrieben werden.");
    select(dlg, "Haus.ztp");
    m_host->menu_entry = 2;
    context_menu(dlg);
    // For the open project renaming and deleting are switched off, and the chosen entry asks for
    // no name. Copying stays available because it leaves the source as it is.
    QCOMPARE(m_host->menu_texts, (QStringList{"Neu", "Umbenennen (aus)", "Kopieren", "Löschen (aus)",
                                              "Projekt aus Archiv holen", "Projekt in Archiv kopieren"}));
    QVERIFY(m_host->inputs.isEmpty());
    // The answers are ready so that a question asked by mistake would let the action go through.
    // Buttons are not switched off like the menu entries, so they have to refuse by themselves.
    m_host->yes_no = {true, true};
    m_host->input_answer = QStringLiteral("Villa");
    child<QToolButton>(&dlg, "m_toolButton_rename")->click();
    child<QToolButton>(&dlg, "m_toolButton_delete")->click();
    QCOMPARE(m_host->notices, (QStringList{refused, refused}));
    // The refusal comes first: the user is not asked for a name or a confirmation that could have
    // no effect.
    QVERIFY(m_host->questions.isEmpty() && m_host->inputs.isEmpty());
    // "Neues Projekt" over the open project, answered Yes.
    m_host->fill_dialog = [](QDialog *d) {
        child<QLineEdit>(d, "m_edit_name")->setText(QStringLiteral("Haus"));
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
    child<QPushButton>(&dlg, "m_pushButton_new")->click();
    QCOMPARE(m_host->notices.size(), 3);
    QCOMPARE(m_host->notices.last(), refused);
    // The identity shows that the file is still the old one, since creating a project anew would
    // have given it another.
    QCOMPARE(read_project(work("Haus.ztp")).m_str_gud, QByteArray(k_guid_haus));
    // Other rows keep their menu entries.
    select(dlg, "Garage.ztp");
    m_host->menu_entry = 0;
    context_menu(dlg);
    QCOMPARE(m_host->menu_texts.filter(QStringLiteral("(aus)")), QStringList());
}

void Tst_Project_Manager::fresh_install()
{
    // The template the build ships, in the build tree's installation folder.
    const QString install = QStringLiteral(TARNO_BUILD_DIR "/");
    QVERIFY(QFileInfo::exists(install + QLatin1String("template/project/Haus.ztp")));
    // This test leaves the copied fixture aside and uses an empty folder with its own host, so the
    // list starts without rows as on a new computer.
    QTemporaryDir dir;
    Project_Test_Host host(dir.path());
    // The installation folder is replaced before the dialog is made, so the template offered is
    // the one from the build and not a file written by the test.
    host.install = install;
    CZT_Dlg_Project_Open dlg(nullptr, &host);
    QCOMPARE(tree_of(dlg)->topLevelItemCount(), 0);
    QStringList listed;
    QString info;
    host.fill_dialog = [&](QDialog *d) {
        auto *combo = child<QComboBox>(d, "m_combo_template");
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        // The text is taken before OK is pressed. It must not be empty, which shows that the
        // dialog displays the template's comment without any action by the user.
        info = d->findChild<QPlainTextEdit *>(QStringLiteral("m_edit_comment"))->toPlainText();
        child<QLineEdit>(d, "m_edit_name")->setText(QStringLiteral("Mein Haus"));
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
    child<QPushButton>(&dlg, "m_pushButton_new")->click();
    QCOMPARE(listed, QStringList{"haus"});
    QVERIFY(!info.isEmpty());
    QVERIFY(host.notices.isEmpty());
    QCOMPARE(column(dlg, 0), QStringList{"Mein Haus.ztp"});

    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(host.working + QLatin1String("Mein Haus.ztp"))));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Mein Haus"));
    QVERIFY(s.m_addr_tree.find_addr_db(1, 0, 1));
    QCOMPARE(s.m_gui_pages.size(), 1);
    QList<int> types;
    for (const ZT_GUI_Control &c : s.m_gui_pages.first().m_list_control) {
        types << c.m_typ;
        // Each tile's first address is looked up in the address tree, since a tile pointing at an
        // address the project lacks would have no value to show.
        QVERIFY(s.m_addr_tree.find_addr_db(c.m_list_addr.first().m_addr));
    }
    // The order matters: the class names checked below are expected in the same sequence, switch,
    // dimmer and value for 109, 108 and 112.
    QCOMPARE(types, (QList<int>{109, 108, 112}));
    {
        // The page shows its tiles, each of its own class.
        register_operator_tiles();
        g_app_mode = true;
        Gui_Test_Host gui_host;
        gui_host.m_store = &s;
        // The host is set for the whole process by pointer while the object lives in this block,
        // so it has to be set back to null before the block ends.
        set_gui_host(&gui_host);
        CZT_Gui_Control_Container_Sv sv(nullptr, nullptr, s.m_gui_pages.first());
        sv.resize(720, 300);
        QStringList classes;
        for (ZT_GUI_Control &c : s.m_gui_pages.first().m_list_control) {
            CZT_Gui_Control *w = sv.m_container->create_control(c, true);
            QVERIFY(w);
            // The class name comes from the meta object, so a tile that was made as its base class
            // is noticed even though the pointer is not null.
            classes << QLatin1String(w->metaObject()->className());
        }
        QCOMPARE(classes, (QStringList{"CZT_Gui_Control_App_Schalter", "CZT_Gui_Control_App_Dimmer",
                                       "CZT_Gui_Control_App_Value"}));
        sv.show();
        // The picture is taken after the window has appeared, so the tiles are laid out and
        // painted in it.
        QVERIFY(QTest::qWaitForWindowExposed(&sv));
        sv.grab().save(tarno_test::shot_path(QStringLiteral("project_manager"), QStringLiteral("house_template_page.png")));
        set_gui_host(nullptr);
    }
    QCOMPARE(s.m_logic_pages.size(), 1);
    QCOMPARE(s.m_logic_pages.first().m_list_control.size(), 1);
    // The logic page of the template has one block with two inputs and one output; the counts show
    // that its connections came through creating, saving and loading.
    const ZT_LOGIC_Control &block = s.m_logic_pages.first().m_list_control.first();
    QCOMPARE(block.m_typ, 50);
    QCOMPARE(block.m_list_io_input.size(), 2);
    QCOMPARE(block.m_list_io_output.size(), 1);
}

TARNO_TEST_MAIN(Tst_Project_Manager)
#include "tst_project_manager.moc"

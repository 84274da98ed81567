// The user-language editor on a main window with a fixture project: the
// ".lng" bytes of one pair, the list (an unknown code shows "00" and its row
// still acts on its own file), "Neu" with every text of the pages once,
// "Synchronisieren", "Suchen", the rows that "Speichern" keeps, the CSV
// format both ways, the changed flag per command, and the dialog rendered
// in German, English and Russian.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "editor/zt_dlg_gui_select_lng.h"
#include "editor_test_window.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace editor_test;

namespace {

// Stands between source and translation inside one entry, so "Ein" and "On" are stored as a single
// string with U+0002 in the middle. A third column is attached with the same character.
const QChar k_sep(0x2);

QString pair(const QString &a, const QString &b)
{
    return a + k_sep + b;
}

// The texts the fixture pages must yield, in order of first appearance: page name first, then its
// controls. The empty text, the second "Licht" and the control text "Wohnen" add nothing; "licht"
// stays because case counts.
const QStringList k_visu_texts = {"Wohnen", "Licht", "Tür", "Küche", "Herd", "licht"};

// Reads the entries back through the window's project and not from the dialog's table, so a test
// sees what was really stored.
QStringList stored(Editor_Test_Window *w, const QString &file)
{
    QStringList list;
    string_list_from_bytes(w->content(file), list);
    return list;
}

// Finds a row by its file, because the visible code is not unique: an unknown code shows "00",
// just like a real "00.lng". Gives nullptr when no row belongs to the file.
QTreeWidgetItem *lang_row(QTreeWidget *t, const QString &file)
{
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        if (CZT_Dlg_GUI_Select_Lng::row_file(t->topLevelItem(i)) == file)
            return t->topLevelItem(i);
    }
    return nullptr;
}

QStringList table_rows(QTableWidget *t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem *a = t->item(r, 0);
        const QTableWidgetItem *b = t->item(r, 1);
        out << (a ? a->text() : QStringLiteral("<none>")) + QLatin1Char('|') + (b ? b->text() : QStringLiteral("<none>"));
    }
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each row
// starts with a fresh project, window and dialog. A slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class Tst_User_Languages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pair_bytes();
    void listing();
    void new_language_data();
    void new_language();
    void synchronise();
    void save_and_cancel();
    void search_and_delete_rows();
    void csv_format_data();
    void csv_format();
    void csv_commands();
    void changed_flag_data();
    void changed_flag();
    void unknown_code_acts_on_its_file();
    void shots_data();
    void shots();

private:
    void press(const char *name);
    void edit(const QString &file);
    // Looked up by object name on each call and not cached, because shots() replaces m_dlg in the
    // middle of a test.
    QTableWidget *table() const { return m_dlg->findChild<QTableWidget *>(QStringLiteral("m_tableWidget_Edit")); }
    QTreeWidget *list() const { return m_dlg->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget")); }
    // Page 0 is the list of languages, page 1 the table that "Bearbeiten" opens; "Speichern" and
    // "Abbrechen" both lead back to 0.
    int page() const { return m_dlg->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"))->currentIndex(); }

    // Each of these rests on the one before: the project file lies in m_dir, m_win has it open,
    // and m_dlg is built on m_win.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Editor_Test_Window> m_win;
    std::unique_ptr<CZT_Dlg_GUI_Select_Lng> m_dlg;
    // Answers the dialog's questions from preset values (menu_code, file, yes) and records what
    // was asked and shown (menu_shape, asked, notices). The dialog gets only its address, so it
    // must outlive m_dlg.
    Scripted_Questions m_q;
};

void Tst_User_Languages::initTestCase()
{
    zt_shell_init_resources();
}

// Builds the fixture from the inside out: project, files, pages, then the dialog, whose list
// therefore already finds both languages. A file put in later needs reload_languages(), as in
// unknown_code_acts_on_its_file().
void Tst_User_Languages::init()
{
    // Assigned and not re-created, so answers and notices of the previous row are gone while the
    // address stays the same.
    m_q = Scripted_Questions();
    m_dir.reset(new QTemporaryDir);
    m_win.reset(new Editor_Test_Window);
    QVERIFY(m_win->open_project(m_dir->filePath(QStringLiteral("fixture.ztp"))));
    QVERIFY(m_win->put(QStringLiteral("de.lng"), string_list_to_bytes({pair("Ein", "On")})));
    // A project file that is no language; listing() expects two rows, so this one must not show up
    // there.
    QVERIFY(m_win->put(QStringLiteral("Gross.png"), png_bytes(4, 4)));
    // "xx" is a code the dialog does not know. Its entries share "Licht" with the pages, while
    // "tür" differs from the page text "Tür" only in case, which synchronise() relies on.
    QVERIFY(m_win->put(QStringLiteral("xx.lng"), string_list_to_bytes({pair("Licht", "Light"), pair("tür", "door")})));
    // Holds the cases that must not produce an entry of their own: an empty text, a repeated
    // "Licht" and a control with the same text as the page name.
    m_win->add_page("Wohnen", "",
                    {control(0, {{0, "Licht"}}, "{a}"), control(0, {{0, ""}}, "{b}"), control(0, {{0, "Tür"}}, "{c}"),
                     control(0, {{0, "Licht"}}, "{d}"), control(14, {{0, "Wohnen"}}, "{e}")});
    m_win->add_page("Küche", "", {control(0, {{0, "Herd"}}, "{f}"), control(0, {{0, "licht"}}, "{g}")});
    m_dlg.reset(new CZT_Dlg_GUI_Select_Lng(m_win.get()));
    m_dlg->set_questions(&m_q);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

// Releases in reverse order of construction: the dialog before the window it works on, and the
// directory last, when nothing uses the project file in it.
void Tst_User_Languages::cleanup()
{
    m_dlg.reset();
    m_win.reset();
    m_dir.reset();
}

// click() on a disabled button does nothing, and a test would then fail later for no visible
// reason. The check for isEnabled() fails here instead and names the button.
void Tst_User_Languages::press(const char *name)
{
    auto *b = m_dlg->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(b, name);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

// Opens the table for one file the way a user does. If the file has no row, the current item
// becomes null, "Bearbeiten" is disabled and press() reports it.
void Tst_User_Languages::edit(const QString &file)
{
    list()->setCurrentItem(lang_row(list(), file));
    press("m_pushButton_Edit");
    QCOMPARE(page(), 1);
}

void Tst_User_Languages::pair_bytes()
{
    // Written out as a literal and compared in both directions. A change of the format that still
    // reads back its own output would pass a round trip, but not this.
    const QByteArray expected = QByteArray::fromHex("000000010000000C00450069006E0002004F006E");
    QCOMPARE(expected.size(), 20);
    QCOMPARE(m_win->content("de.lng"), expected);
    QStringList back;
    QVERIFY(string_list_from_bytes(expected, back));
    QCOMPARE(back, QStringList{pair("Ein", "On")});
    edit(QStringLiteral("de.lng"));
    QCOMPARE(table_rows(table()), QStringList{"Ein|On"});
    // The source text of a stored entry is the key for the translation and stays locked; only the
    // second column can be typed into.
    QVERIFY(!(table()->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(table()->item(0, 1)->flags() & Qt::ItemIsEditable);
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Ursprungstext"));
    QCOMPARE(m_dlg->findChild<QLabel *>(QStringLiteral("m_label_edit_lng_akt"))->text(), QStringLiteral("Deutsch"));
}

void Tst_User_Languages::listing()
{
    QCOMPARE(list()->topLevelItemCount(), 2);
    QTreeWidgetItem *de = lang_row(list(), "de.lng");
    QVERIFY(de);
    QCOMPARE(QStringList({de->text(0), de->text(1), de->text(2)}), QStringList({"de", "Deutsch", "Deutsch"}));
    QTreeWidgetItem *xx = lang_row(list(), "xx.lng");
    QVERIFY(xx);
    QCOMPARE(QStringList({xx->text(0), xx->text(1), xx->text(2)}), QStringList({"00", "00", "00"}));
    // Without a current row the three commands that work on one language are disabled. "Neu",
    // "Löschen" and the exit button are checked further down, with "de" current.
    list()->setCurrentItem(nullptr);
    auto *edit_button = m_dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_Edit"));
    for (const char *n : {"m_pushButton_Edit", "m_pushButton_Export", "m_pushButton_Import"})
        QVERIFY(!m_dlg->findChild<QPushButton *>(QLatin1String(n))->isEnabled());
    list()->setCurrentItem(de);
    QVERIFY(edit_button->isEnabled());
    for (const char *n : {"m_pushButton_New", "m_pushButton_Del", "m_pushButton_Exit"})
        QVERIFY(m_dlg->findChild<QPushButton *>(QLatin1String(n))->isEnabled());
}

// "rows" holds the codes in the list after the command, sorted; three of them mean that a language
// was added to the two of the fixture.
void Tst_User_Languages::new_language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("failing_store");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("changed");
    QTest::newRow("fr") << "fr" << false << "" << QStringList{"00", "de", "fr"} << true;
    QTest::newRow("from a sub-menu") << "zu" << false << "" << QStringList{"00", "de", "zu"} << true;
    QTest::newRow("already there") << "de" << false << "Sprache bereits vorhanden" << QStringList{"00", "de"}
                                   << false;
    QTest::newRow("nothing chosen") << "" << false << "" << QStringList{"00", "de"} << false;
    // "Neu" itself still succeeds here: the row appears and the flag is set. The refusal only
    // comes out when the project is saved.
    QTest::newRow("store fails") << "fr" << true << "" << QStringList{"00", "de", "fr"} << true;
}

void Tst_User_Languages::new_language()
{
    QFETCH(QString, code);
    QFETCH(bool, failing_store);
    QFETCH(QString, notice);
    QFETCH(QStringList, rows);
    QFETCH(bool, changed);
    // The trigger makes the database reject each new row in ZT_FILES with the message "full",
    // which get_last_error() must later pass on unchanged.
    if (failing_store)
        QVERIFY(g_project_store->exec("CREATE TRIGGER no_new BEFORE INSERT ON ZT_FILES "
                                      "BEGIN SELECT RAISE(ABORT, 'full'); END"));
    // Kept to show that "Neu" leaves the existing language alone, above all when "de" itself is
    // chosen from the menu.
    const QByteArray de = m_win->content("de.lng");
    m_q.menu_code = code;
    press("m_pushButton_New");
    // Five languages, a line, three sub-menus over the whole table.
    QCOMPARE(m_q.menu_shape,
             QStringList({"de\tDeutsch (Deutsch)", "en\tEnglisch (English)", "fr\tFranzösisch (français)",
                          "es\tSpanisch (español)", "it\tItalienisch (italiano)", "-", "Weitere Sprachen aa-hu:45",
                          "Weitere Sprachen hy-rm:45", "Weitere Sprachen rn-zu:46"}));
    QCOMPARE(m_q.notices, notice.isEmpty() ? QStringList() : QStringList{notice});
    QStringList codes;
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
        codes << list()->topLevelItem(i)->text(0);
    // Makes the comparison independent of the order in the list. Digits sort before letters, so
    // "00" comes first.
    codes.sort();
    QCOMPARE(codes, rows);
    QCOMPARE(m_dlg->languages_changed(), changed);
    QCOMPARE(m_win->content("de.lng"), de);
    if (rows.size() == 3) {
        QStringList expected;
        // A new language starts with every text translated by itself, e.g. "Licht" paired with
        // "Licht", in the order of k_visu_texts.
        for (const QString &t : k_visu_texts)
            expected << pair(t, t);
        QCOMPARE(stored(m_win.get(), code + ".lng"), expected);
        // The new row is both current and selected, so "Bearbeiten" and "Löschen" would act on it
        // at once.
        QCOMPARE(list()->currentItem()->text(0), code);
        QVERIFY(list()->currentItem()->isSelected());
    }
    QCOMPARE(m_win->has(QStringLiteral("fr.lng")), code == QLatin1String("fr"));
    // The new language is part of the next save: a file that refuses it
    // fails that save and stays without it.
    if (failing_store) {
        QVERIFY(!g_project_store->save(false, true));
        QCOMPARE(g_project_store->get_last_error(), QByteArray("full"));
        // A second store loads the project from disk. Asking g_project_store would not do, since
        // it already counts the new language as part of the project.
        ZT_Project_Store other;
        QVERIFY(other.load(g_project_store->project_path()));
        QByteArray none;
        QVERIFY(!other.get_file(QByteArray("fr.lng"), &none));
    }
}

// xx.lng has two entries and the pages have six texts, of which only "Licht" is already there: 2 +
// 5 gives seven rows. The existing rows keep their place and translation, and the new ones are
// translated by themselves.
void Tst_User_Languages::synchronise()
{
    edit(QStringLiteral("xx.lng"));
    press("m_pushButton_Edit_New_FromVisu");
    // Only the missing texts, the source cell editable too; "Tür" is not "tür".
    QCOMPARE(table_rows(table()), QStringList({"Licht|Light", "tür|door", "Wohnen|Wohnen", "Tür|Tür", "Küche|Küche",
                                              "Herd|Herd", "licht|licht"}));
    QVERIFY(table()->item(2, 0)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table()->item(0, 0)->flags() & Qt::ItemIsEditable));
    // A second run finds every text present and must add nothing.
    press("m_pushButton_Edit_New_FromVisu");
    QCOMPARE(table()->rowCount(), 7);
}

void Tst_User_Languages::save_and_cancel()
{
    edit(QStringLiteral("xx.lng"));
    // The "%1" has to come back unchanged: a text with a placeholder must not be treated as a
    // format string on its way to the file.
    table()->item(0, 1)->setText(QStringLiteral("Lamp %1"));
    // "Insert row" must append at the end and make the source cell of the new row current, ready
    // for typing; then both cells are filled.
    auto add = [this](const QString &a, const QString &b) {
        press("m_pushButton_Edit_Insert_Row");
        const int r = table()->rowCount() - 1;
        QCOMPARE(table()->currentRow(), r);
        QCOMPARE(table()->currentColumn(), 0);
        table()->item(r, 0)->setText(a);
        table()->item(r, 1)->setText(b);
    };
    // Of the six rows present at "Speichern", three are dropped: this one without a translation,
    // the next without a source, and the one without cells. The CSV import differs: it keeps an
    // entry with an empty translation.
    add("Neu", "");
    add("", "leer");
    add("Gut", "Good");
    // A row without cells (as from an entry without U+0002).
    table()->insertRow(table()->rowCount());
    // Only an increase is checked, not a number, because the counter is static and runs on from
    // one test to the next.
    const int refreshed = Editor_Test_Window::refreshed();
    press("m_pushButton_Edit_Ok");
    QCOMPARE(page(), 0);
    QCOMPARE(stored(m_win.get(), "xx.lng"), QStringList({pair("Licht", "Lamp %1"), pair("tür", "door"), pair("Gut", "Good")}));
    QVERIFY(Editor_Test_Window::refreshed() > refreshed);
    QVERIFY(m_dlg->languages_changed());
    // "Abbrechen" stores nothing; the next "Bearbeiten" shows the file again.
    edit(QStringLiteral("xx.lng"));
    table()->item(1, 1)->setText(QStringLiteral("verworfen"));
    press("m_pushButton_Edit_Cancel");
    QCOMPARE(page(), 0);
    edit(QStringLiteral("xx.lng"));
    QCOMPARE(table_rows(table()), QStringList({"Licht|Lamp %1", "tür|door", "Gut|Good"}));
}

void Tst_User_Languages::search_and_delete_rows()
{
    edit(QStringLiteral("xx.lng"));
    auto *search = m_dlg->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_Edit_Search"));
    // Gives the selected cells as "row,column", sorted, because the selection model promises no
    // order.
    auto selected = [this] {
        QStringList cells;
        for (const QModelIndex &i : table()->selectionModel()->selectedIndexes())
            cells << QStringLiteral("%1,%2").arg(i.row()).arg(i.column());
        cells.sort();
        return cells;
    };
    // The search finds parts of words and ignores case beyond ASCII too: "ÜR" hits "tür" in row 1.
    search->setText(QStringLiteral("ÜR"));
    press("m_pushButton_Edit_Search");
    QCOMPARE(selected(), QStringList{"1,0"});
    // Both columns are searched, so "LI" hits "Licht" and "Light". The cell found before is no
    // longer selected: each search replaces the selection.
    search->setText(QStringLiteral("LI"));
    press("m_pushButton_Edit_Search");
    QCOMPARE(selected(), QStringList({"0,0", "0,1"}));
    // A widget has the focus only in the active window, so it is demanded only when the platform
    // really activated the dialog.
    QVERIFY(table()->hasFocus() || !m_dlg->isActiveWindow());
    // An empty search text is contained in every cell, yet it must select nothing and clear the
    // old selection.
    search->clear();
    press("m_pushButton_Edit_Search");
    QCOMPARE(selected(), QStringList());
    // One cell is enough to mark its row for deletion, whichever column it is in; here column 1 of
    // row 0 and column 0 of row 1 remove both.
    table()->item(0, 1)->setSelected(true);
    table()->item(1, 0)->setSelected(true);
    press("m_pushButton_Edit_Delete_Row");
    QCOMPARE(table()->rowCount(), 0);
}

// "csv" is read into "entries", and "entries" are written as "written". The two texts differ where
// reading is more tolerant than writing.
void Tst_User_Languages::csv_format_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("written");
    const QByteArray head = QStringLiteral("Ursprungstext\tÜbersetzung\n").toUtf8();
    QTest::newRow("round trip") << head + QStringLiteral("Ein\tOn\n%1 Grad\t%1 degrees\n").toUtf8()
                                << QStringList({pair("Ein", "On"), pair("%1 Grad", "%1 degrees")})
                                << head + QStringLiteral("Ein\tOn\n%1 Grad\t%1 degrees\n").toUtf8();
    // Reading keeps the third column in the entry, but writing puts out only source and
    // translation, so "c" is lost on export.
    QTest::newRow("three columns") << head + "a\tb\tc\n" << QStringList{"a" + QString(k_sep) + "b" + k_sep + "c"}
                                   << head + "a\tb\n";
    QTest::newRow("header only") << head << QStringList() << head;
    // The byte order mark and the carriage returns are accepted on reading, must not end up in the
    // texts, and are not written again.
    QTest::newRow("bom and cr lf") << "\xEF\xBB\xBF" + QStringLiteral("Ursprungstext\tÜbersetzung\r\nTür\tDoor\r\n").toUtf8()
                                   << QStringList{pair("Tür", "Door")} << head + QStringLiteral("Tür\tDoor\n").toUtf8();
    // The first line is taken as the header whatever it says, so "a" and "b" are lost. The last
    // line counts even without a line end.
    QTest::newRow("first line skipped") << QByteArray("a\tb\nc\td") << QStringList{pair("c", "d")}
                                        << head + "c\td\n";
    // A line without a tab has no translation part and is skipped silently, like an empty one.
    QTest::newRow("empty and tabless lines") << head + "\nohne Tab\n\ne\tf\n" << QStringList{pair("e", "f")}
                                             << head + "e\tf\n";
    QTest::newRow("empty translation kept") << head + "x\t\n" << QStringList{pair("x", "")} << head + "x\t\n";
}

void Tst_User_Languages::csv_format()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, written);
    QCOMPARE(CZT_Dlg_GUI_Select_Lng::entries_from_csv(csv), entries);
    QCOMPARE(CZT_Dlg_GUI_Select_Lng::entries_to_csv(entries), written);
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!written.contains('\r'));
}

void Tst_User_Languages::csv_commands()
{
    QTemporaryDir out;
    // Export of xx: the header and its two lines.
    m_q.file = out.filePath(QStringLiteral("xx.csv"));
    // Export and import work on the current row, so it is set before each of them.
    list()->setCurrentItem(lang_row(list(), "xx.lng"));
    press("m_pushButton_Export");
    QCOMPARE(read_disk(m_q.file), QStringLiteral("Ursprungstext\tÜbersetzung\nLicht\tLight\ntür\tdoor\n").toUtf8());
    // A file that cannot be written.
    m_q.file = out.filePath(QStringLiteral("fehlt/xx.csv"));
    press("m_pushButton_Export");
    QCOMPARE(m_q.notices, QStringList{"Fehler beim Öffnen der Datei:\n" + m_q.file});
    m_q.notices.clear();
    // Import into de: three columns, the translator answers with the second.
    m_q.file = out.filePath(QStringLiteral("de.csv"));
    // Mixes line ends and column counts on purpose; after the header "Kopf" two entries remain,
    // the number the notice must give.
    QVERIFY(write_file(m_q.file, QStringLiteral("Kopf\na\tb\tc\nTür\tDoor\r\n").toUtf8()));
    list()->setCurrentItem(lang_row(list(), "de.lng"));
    press("m_pushButton_Import");
    QCOMPARE(m_q.asked, QStringList{"Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?"});
    QCOMPARE(m_q.notices, QStringList{"Anzahl der importierten Texte: 2"});
    QCOMPARE(stored(m_win.get(), "de.lng"),
             QStringList({"a" + QString(k_sep) + "b" + k_sep + "c", pair("Tür", "Door")}));
    // After the import the setting holds the folder of the chosen file, here the temporary
    // directory.
    QCOMPARE(g_settings->m_str_last_image_import_dir, QDir(out.path()).absolutePath());
    CZT_GUITranslator tr;
    // Loads only the user language "de" of the project. "a" was imported with two further columns
    // and must be translated as "b", not as "b" and "c" together.
    tr.load_languages(QString(), QStringLiteral("de"));
    QCOMPARE(tr.translate("any", "a"), QStringLiteral("b"));
    // Header only: nothing read, the file stays.
    const QByteArray before = m_win->content("de.lng");
    m_q.notices.clear();
    QVERIFY(write_file(m_q.file, QStringLiteral("Ursprungstext\tÜbersetzung\n").toUtf8()));
    press("m_pushButton_Import");
    QCOMPARE(m_q.notices, QStringList{"Fehler beim Lesen der Datei"});
    QCOMPARE(m_win->content("de.lng"), before);
    // Declined: nothing happens.
    m_q.notices.clear();
    m_q.yes = false;
    // The file holds a valid entry this time, so only the answer "no" can keep de.lng as it was.
    QVERIFY(write_file(m_q.file, QByteArray("h\nx\ty\n")));
    press("m_pushButton_Import");
    QCOMPARE(m_q.notices, QStringList());
    QCOMPARE(m_win->content("de.lng"), before);
}

// The command is a small script for changed_flag(): the first word picks the buttons, the rest is
// the language code, the answer or the CSV line to import.
void Tst_User_Languages::changed_flag_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::newRow("shown") << "" << false;
    QTest::newRow("new") << "new fr" << true;
    QTest::newRow("new existing") << "new de" << false;
    QTest::newRow("edit") << "edit" << false;
    // "Speichern" sets the flag even though no cell was changed before it.
    QTest::newRow("save") << "save" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("delete yes") << "delete yes" << true;
    QTest::newRow("delete no") << "delete no" << false;
    // The flag is set here although de.lng stays and the project is not marked as modified.
    QTest::newRow("delete nothing selected") << "delete none" << true;
    QTest::newRow("export") << "export" << false;
    QTest::newRow("import") << "import x\ty" << true;
    // The text after "import " is empty, so the file consists of the header alone and nothing is
    // read.
    QTest::newRow("import nothing read") << "import " << false;
}

void Tst_User_Languages::changed_flag()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QTemporaryDir out;
    m_q.file = out.filePath(QStringLiteral("f.csv"));
    list()->setCurrentItem(lang_row(list(), "de.lng"));
    // setCurrentItem() also selects the row. Clearing the selection leaves "de" current but
    // unselected: "Löschen" goes by the selection, while edit, export and import go by the current
    // row.
    list()->topLevelItem(0)->setSelected(false);
    list()->topLevelItem(1)->setSelected(false);
    if (command.startsWith(QLatin1String("new"))) {
        // Cuts off "new " with its four characters; "new fr" leaves "fr".
        m_q.menu_code = command.mid(4);
        press("m_pushButton_New");
    } else if (command == QLatin1String("edit")) {
        press("m_pushButton_Edit");
    } else if (command == QLatin1String("save")) {
        press("m_pushButton_Edit");
        press("m_pushButton_Edit_Ok");
    } else if (command == QLatin1String("cancel")) {
        press("m_pushButton_Edit");
        press("m_pushButton_Edit_Cancel");
    } else if (command.startsWith(QLatin1String("delete"))) {
        m_q.yes = command.endsWith(QLatin1String("yes"));
        if (!command.endsWith(QLatin1String("none")))
            lang_row(list(), "de.lng")->setSelected(true);
        // Forgets the calls made while the fixture was set up, so the list shows only what
        // "Löschen" causes: one call with true after a deletion, otherwise none.
        m_win->m_modified_calls.clear();
        press("m_pushButton_Del");
        QCOMPARE(m_win->has("de.lng"), !command.endsWith(QLatin1String("yes")));
        QCOMPARE(m_win->m_modified_calls, command.endsWith(QLatin1String("yes")) ? QList<bool>{true} : QList<bool>());
    } else if (command == QLatin1String("export")) {
        press("m_pushButton_Export");
    } else if (command.startsWith(QLatin1String("import"))) {
        QVERIFY(write_file(m_q.file, ("h\n" + command.mid(7)).toUtf8()));
        press("m_pushButton_Import");
    }
    QCOMPARE(m_dlg->languages_changed(), changed);
    // Showing the dialog again clears the flag.
    m_dlg->hide();
    // The dialog was already visible, and only a real change from hidden to shown starts a new
    // session with a cleared flag.
    m_dlg->show();
    QVERIFY(!m_dlg->languages_changed());
}

// With 00.lng added, two rows show the code "00". A command that built the file name from the
// visible code would change or delete 00.lng in place of xx.lng.
void Tst_User_Languages::unknown_code_acts_on_its_file()
{
    QVERIFY(m_win->put(QStringLiteral("00.lng"), string_list_to_bytes({pair("anderes", "other")})));
    m_dlg->reload_languages();
    edit(QStringLiteral("xx.lng"));
    QCOMPARE(table_rows(table()), QStringList({"Licht|Light", "tür|door"}));
    table()->item(1, 1)->setText(QStringLiteral("Tür"));
    press("m_pushButton_Edit_Ok");
    QCOMPARE(stored(m_win.get(), "xx.lng"), QStringList({pair("Licht", "Light"), pair("tür", "Tür")}));
    QCOMPARE(stored(m_win.get(), "00.lng"), QStringList{pair("anderes", "other")});
    m_q.yes = true;
    // Starts from an empty selection, so that exactly the row of xx.lng is deleted and the other
    // two files must survive.
    list()->clearSelection();
    lang_row(list(), "xx.lng")->setSelected(true);
    press("m_pushButton_Del");
    QVERIFY(!m_win->has("xx.lng"));
    QVERIFY(m_win->has("00.lng"));
    QVERIFY(m_win->has("de.lng"));
    QVERIFY(!lang_row(list(), "xx.lng"));
}

void Tst_User_Languages::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_User_Languages::shots()
{
    QFETCH(QString, lang);
    CZT_GUITranslator translator;
    QVERIFY(translator.load_languages(lang, QString()));
    // Installed before the dialog is built anew, since the one from init() was created without
    // this translator.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    m_dlg.reset(new CZT_Dlg_GUI_Select_Lng(m_win.get()));
    m_dlg->set_questions(&m_q);
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    list()->setCurrentItem(lang_row(list(), "de.lng"));
    // Lets pending layout and paint events run, so that the picture shows the finished state.
    QCoreApplication::processEvents();
    QVERIFY(m_dlg->grab().save(tarno_test::shot_path(QStringLiteral("user_languages"), QStringLiteral("languages_list_%1.png").arg(lang))));
    edit(QStringLiteral("xx.lng"));
    press("m_pushButton_Edit_New_FromVisu");
    QCoreApplication::processEvents();
    QVERIFY(m_dlg->grab().save(tarno_test::shot_path(QStringLiteral("user_languages"), QStringLiteral("languages_table_%1.png").arg(lang))));
    // The translator is local, while the dialog lives on until cleanup(); it is taken out here so
    // the next row does not start with this language.
    QCoreApplication::removeTranslator(&translator);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
TARNO_TEST_MAIN(Tst_User_Languages)
#include "tst_user_languages.moc"

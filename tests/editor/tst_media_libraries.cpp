// The image and sound libraries on a main window with a fixture project:
// listing, sizes, the filter, preselection and the choice, import with its
// one overwrite question and per-file failures, in-use marks from page
// images and sound buttons, delete with and without a failing store,
// export into a folder (a stored "../" name stays inside), playback
// through the sound button's player, and both dialogs rendered in German,
// English and Russian.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTranslator>
#include <functional>

#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor_test_window.h"
#include "gui/classic/zt_gui_control_button_sound.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace editor_test;

namespace {

// Picks the dialog a data row runs against. make() turns it into an image or a sound library, and
// the tests derive object names, column numbers and expected texts from it.
enum Kind { Images, Sounds };

// The image half of what init() stores; a file added there has to be added here as well, or
// listing() fails. "Logo.PNG.bak" belongs to the list: the library is expected to find ".png"
// inside a name in either case, not just at its end. listing() also takes entry 1 as its preset.
const QStringList k_image_names = {"Gross.png", "Tür_auf.png", "TÜR_ZU.png", "Logo.PNG.bak",
                                   "kaputt.png", "Riesig.png",  "../Ausbruch.png"};
// The sound half of init()'s files. "alarm.wav.bak" is expected in the list although it does not
// end in ".wav". export_files() puts its oversized file under the first name, so Gong.wav stands
// first.
const QStringList k_sound_names = {"Gong.wav", "alarm.WAV", "Tür_Gong.wav", "TÜR_Klingel.wav", "alarm.wav.bak"};

// Names in the order the tree shows them. With visible_only the hidden rows are left out, which is
// how filter() sees the effect of a search text: filtered rows stay in the tree and are merely
// hidden.
QStringList row_names(QTreeWidget *t, bool visible_only = false)
{
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        if (!visible_only || !t->topLevelItem(i)->isHidden())
            out << t->topLevelItem(i)->text(0);
    }
    return out;
}

// Works on its own copy, so the shared name lists keep their order. Comparing two sorted lists
// leaves the library free to order its rows as it likes; marks() is the test that looks at row
// order.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// Finds the first row whose name matches exactly, upper and lower case included. A null result
// means "not listed", and import() and choice() use it that way; the callers that go straight on
// with the pointer rely on a name from the fixture.
QTreeWidgetItem *row(QTreeWidget *t, const QString &name)
{
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        if (t->topLevelItem(i)->text(0) == name)
            return t->topLevelItem(i);
    }
    return nullptr;
}

// Presses a button by its object name, so renaming one in a form breaks the tests that use it. A
// failing QVERIFY2 leaves just this helper: the test is marked as failed, but its body runs on
// after the call.
void click(QWidget *dlg, const char *name)
{
    auto *b = dlg->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(b, name);
    b->click();
}

} // namespace

// Lets addColumn and QFETCH carry a Kind inside a QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace, and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(Kind)

class Tst_Media_Libraries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listing_data();
    void listing();
    void image_columns();
    void filter_data();
    void filter();
    void choice_data();
    void choice();
    void import_data();
    void import();
    void marks_data();
    void marks();
    void remove_data();
    void remove();
    void export_files_data();
    void export_files();
    void playback();
    void shots_data();
    void shots();

private:
    // The returned pointer is borrowed from m_dlg. It is valid until the next make(), an
    // m_dlg.reset() or cleanup().
    CZT_Dlg_GUI_Library_Base *make(Kind kind);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Editor_Test_Window> m_win;
    std::unique_ptr<CZT_Dlg_GUI_Library_Base> m_dlg;
    // Holds the answers a test prepares and the record of what was asked. make() gives the dialog
    // its address, so init() assigns a fresh value to the same object instead of replacing the
    // object.
    Scripted_Questions m_q;
    // The paths handed to the sound player, in the order of the presses.
    QStringList m_played;
};

void Tst_Media_Libraries::initTestCase()
{
    zt_shell_init_resources();
}

// Runs before each data row, so a test may delete, overwrite or import files without the next row
// seeing it. The three groups of stored files are the seven images, the five sounds and two ".lng"
// files that neither library may list.
void Tst_Media_Libraries::init()
{
    m_q = Scripted_Questions();
    m_played.clear();
    // The player just notes the path, so playback() can check the temporary file without any sound
    // coming out. The lambda holds this object, which is why cleanup() takes it out again.
    set_sound_player([this](const QString &path) { m_played << path; });
    m_dir.reset(new QTemporaryDir);
    m_win.reset(new Editor_Test_Window);
    QVERIFY(m_win->open_project(m_dir->filePath(QStringLiteral("fixture.ztp"))));
    // Static, because init() runs for every data row and encoding two million pixels once is
    // enough.
    static const QByteArray gross = png_bytes(2000, 1000);
    QVERIFY(m_win->put(QStringLiteral("Gross.png"), gross));
    // The third argument fixes the stored size at 12345 bytes, which listing() expects to read as
    // 0.012345.
    QVERIFY(m_win->put(QStringLiteral("Tür_auf.png"), png_bytes(16, 16, 12345)));
    QVERIFY(m_win->put(QStringLiteral("TÜR_ZU.png"), png_bytes(20, 10)));
    QVERIFY(m_win->put(QStringLiteral("Gong.wav"), QByteArray(1234567, 'w')));
    QVERIFY(m_win->put(QStringLiteral("Logo.PNG.bak"), png_bytes(8, 8)));
    QVERIFY(m_win->put(QStringLiteral("alarm.WAV"), QByteArray(500, 'a')));
    // The length is given because the bytes are zeros: taken as a plain C string the content would
    // end before its first byte.
    QVERIFY(m_win->put(QStringLiteral("de.lng"), QByteArray("\0\0\0\0", 4)));
    QVERIFY(m_win->put(QStringLiteral("kaputt.png"), QByteArray("kein Bild")));
    QVERIFY(m_win->put(QStringLiteral("Tür_Gong.wav"), QByteArray(10, 't')));
    // The header claims 20000 x 10000 pixels with no picture data behind it, so the fixture stays
    // small while image_columns() can still check how a giant is handled.
    QVERIFY(m_win->put(QStringLiteral("Riesig.png"), png_header_only(20000, 10000)));
    QVERIFY(m_win->put(QStringLiteral("xx.lng"), QByteArray("\0\0\0\0", 4)));
    QVERIFY(m_win->put(QStringLiteral("TÜR_Klingel.wav"), QByteArray(20, 'k')));
    // A stored name that steps out of its folder. The listing has to show it as it stands, and the
    // export has to write it under its last part.
    QVERIFY(m_win->put(QStringLiteral("../Ausbruch.png"), png_bytes(4, 4)));
    QVERIFY(m_win->put(QStringLiteral("alarm.wav.bak"), QByteArray(30, 'b')));
    // Page 1: background Gross.png, an image control on Tür_auf.png, two
    // sound buttons on Gong.wav; page 2: a sound button without a sound.
    m_win->add_page("Wohnen", "Gross.png",
                    {control(14, {{5, "Tür_auf.png"}}, "{img}"), control(124, {{6, "Gong.wav"}}, "{s1}"),
                     control(124, {{6, "Gong.wav"}}, "{s2}")});
    m_win->add_page("Küche", "", {control(124, {}, "{s3}"), control(0, {{0, "Licht"}}, "{l1}")});
    // Set anew for each row, since an import replaces it with the folder of the chosen files and
    // import() expects the chooser to start here.
    g_settings->m_str_last_image_import_dir = QStringLiteral("/start/dir");
}

void Tst_Media_Libraries::cleanup()
{
    // The dialog was built on the window, and the window has its project open inside the temporary
    // folder, so they go in the reverse order of their making. QTemporaryDir deletes the folder
    // when it is destroyed.
    m_dlg.reset();
    m_win.reset();
    m_dir.reset();
    set_sound_player(nullptr);
}

// Builds the dialog without showing it. The questions are connected before anything can ask one,
// and reload() fills the tree, so a test can read the rows at once; tests that need a visible
// window call show() themselves.
CZT_Dlg_GUI_Library_Base *Tst_Media_Libraries::make(Kind kind)
{
    if (kind == Images)
        m_dlg.reset(new CZT_Dlg_GUI_Select_Image(m_win.get()));
    else
        m_dlg.reset(new CZT_Dlg_GUI_Select_Wav(m_win.get()));
    m_dlg->set_questions(&m_q);
    m_dlg->reload();
    return m_dlg.get();
}

void Tst_Media_Libraries::listing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sized");
    QTest::addColumn<QString>("size");
    // Sizes count in units of 1,000,000 bytes with six significant digits: 12345 bytes give
    // 0.012345, 1234567 bytes give 1.23457 and 500 bytes give 0.0005.
    QTest::newRow("images") << Images << k_image_names << "Tür_auf.png" << "0.012345";
    QTest::newRow("sounds") << Sounds << k_sound_names << "Gong.wav" << "1.23457";
    QTest::newRow("sounds 500 bytes") << Sounds << k_sound_names << "alarm.WAV" << "0.0005";
}

void Tst_Media_Libraries::listing()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, names);
    QFETCH(QString, sized);
    QFETCH(QString, size);
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    QCOMPARE(sorted(row_names(d->tree())), sorted(names));
    // Both trees start with the name and the in-use mark. The image tree has the pixel size in
    // column 2, which pushes the file size to column 3; the sound tree has the file size in column
    // 2. It is the last column in both.
    const int size_column = kind == Images ? 3 : 2;
    QCOMPARE(d->tree()->columnCount(), size_column + 1);
    QCOMPARE(row(d->tree(), sized)->text(size_column), size);
    QCOMPARE(d->tree()->headerItem()->text(size_column), QStringLiteral("Größe"));
    // A reload with a preset name makes its row current; no marks.
    d->m_str_selected = names.at(1);
    // Here the preselection comes from reload() alone, with the dialog still hidden; choice()
    // covers the same rule for show().
    d->reload();
    QVERIFY(d->tree()->currentItem());
    QCOMPARE(d->tree()->currentItem()->text(0), names.at(1));
    QCOMPARE(d->tree()->currentItem()->text(1), QString());
}

void Tst_Media_Libraries::image_columns()
{
    auto *d = static_cast<CZT_Dlg_GUI_Select_Image *>(make(Images));
    QTreeWidget *t = d->tree();
    QCOMPARE(row(t, "Gross.png")->text(2), QStringLiteral("2000x1000"));
    // The icon fits into a square of 512 without distortion: 2000x1000 shrinks by 0.256 to
    // 512x256. The tall picture further down has its height as the limit: 600x4000 shrinks by
    // 0.128, and the width of 76.8 is cut to 76.
    const QList<QSize> icon_sizes = row(t, "Gross.png")->icon(0).availableSizes();
    QCOMPARE(icon_sizes, QList<QSize>{QSize(512, 256)});
    QCOMPARE(row(t, "TÜR_ZU.png")->text(2), QStringLiteral("20x10"));
    // Undecodable: a row all the same, without icon.
    QCOMPARE(row(t, "kaputt.png")->text(2), QStringLiteral("0x0"));
    QVERIFY(row(t, "kaputt.png")->icon(0).isNull());
    // A header claiming 200 megapixels is listed, never decoded.
    QCOMPARE(row(t, "Riesig.png")->text(2), QStringLiteral("20000x10000"));
    QVERIFY(row(t, "Riesig.png")->icon(0).isNull());
    // A tall image is bounded on both sides.
    QCOMPARE(CZT_Dlg_GUI_Select_Image::icon_picture(QPixmap(600, 4000)).size(), QSize(76, 512));
    // The preview shows the clicked row's picture, nothing for the giant.
    auto *preview = d->findChild<QLabel *>(QStringLiteral("m_label_preview"));
    QVERIFY(preview);
    QCOMPARE(preview->size(), QSize(250, 250));
    // The signal is sent by hand because the dialog is not shown, so there is no laid-out row to
    // click. The 20x10 picture must keep its own size in the 250x250 label and not be enlarged.
    emit t->itemClicked(row(t, "TÜR_ZU.png"), 0);
    QCOMPARE(preview->pixmap() ? preview->pixmap()->size() : QSize(), QSize(20, 10));
    // Clicked second on purpose: the label still holds the picture from the click before, so this
    // also shows that the old preview is taken away and not left standing under the giant's name.
    emit t->itemClicked(row(t, "Riesig.png"), 0);
    // A label without a picture may give a null pointer or an empty pixmap; both count as nothing
    // shown.
    QVERIFY(!preview->pixmap() || preview->pixmap()->isNull());
}

// The search text may stand anywhere in the name, and case is ignored beyond plain ASCII: "tür"
// and "TÜR" both find "Tür_auf.png" and "TÜR_ZU.png".
void Tst_Media_Libraries::filter_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("images tür") << Images << "tür" << QStringList{"Tür_auf.png", "TÜR_ZU.png"};
    QTest::newRow("images TÜR") << Images << "TÜR" << QStringList{"Tür_auf.png", "TÜR_ZU.png"};
    QTest::newRow("images bak") << Images << ".bak" << QStringList{"Logo.PNG.bak"};
    QTest::newRow("images none") << Images << "zzz" << QStringList{};
    QTest::newRow("sounds tür") << Sounds << "tür" << QStringList{"Tür_Gong.wav", "TÜR_Klingel.wav"};
    // Matches the whole list, the lower-case "alarm.wav.bak" included.
    QTest::newRow("sounds WAV") << Sounds << "WAV" << k_sound_names;
}

void Tst_Media_Libraries::filter()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    auto *edit = d->findChild<QLineEdit *>(QStringLiteral("m_lineEdit"));
    edit->setText(text);
    QCOMPARE(sorted(row_names(d->tree(), true)), sorted(visible));
    // With at least one hit the current row must be one of the visible ones, so that Ok does not
    // return a name the user can't see. Without a hit nothing is required of the current row.
    if (!visible.isEmpty()) {
        QVERIFY(d->tree()->currentItem());
        QVERIFY(visible.contains(d->tree()->currentItem()->text(0)));
    }
    // An empty text brings back the hidden rows, which the equal counts prove.
    edit->clear();
    QCOMPARE(row_names(d->tree(), true).size(), d->tree()->topLevelItemCount());
}

// The action column is a small language: "ok" presses Ok as things stand, "ok NAME" picks that row
// first, "ok none" clears the current row first, "cancel" presses Cancel and "double NAME"
// double-clicks a row. The results 1 and 0 are QDialog's Accepted and Rejected.
void Tst_Media_Libraries::choice_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("result");
    for (Kind k : {Images, Sounds}) {
        const QString a = k == Images ? "TÜR_ZU.png" : "Tür_Gong.wav";
        const QString b = k == Images ? "Gross.png" : "Gong.wav";
        const char *n = k == Images ? "images" : "sounds";
        QTest::newRow(qPrintable(QStringLiteral("%1 ok preset").arg(n))) << k << a << "ok" << a << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 ok other row").arg(n))) << k << a << "ok " + b << b << 1;
        // Ok without a current row leaves the preset as the choice. The "preset missing" row adds
        // that this holds for a name the library doesn't list, so opening the dialog and
        // confirming does not lose a reference.
        QTest::newRow(qPrintable(QStringLiteral("%1 ok no row").arg(n))) << k << a << "ok none" << a << 1;
        // Cancel empties the choice instead of giving back the preset, so a caller has to look at
        // the result before it uses the name.
        QTest::newRow(qPrintable(QStringLiteral("%1 cancel").arg(n))) << k << a << "cancel" << "" << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 double click").arg(n))) << k << a << "double " + b << b << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1 preset missing").arg(n))) << k << "fehlt.x" << "ok none"
                                                                              << "fehlt.x" << 1;
    }
}

void Tst_Media_Libraries::choice()
{
    QFETCH(Kind, kind);
    QFETCH(QString, preset);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    QFETCH(int, result);
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    d->m_str_selected = preset;
    // Clears the current row first, so a row that is current after show() can only come from the
    // preselection made while showing.
    d->tree()->setCurrentItem(nullptr);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // Showing preselects the preset's row.
    QCOMPARE(d->tree()->currentItem() ? d->tree()->currentItem()->text(0) : QString(),
             row(d->tree(), preset) ? preset : QString());
    // Takes what follows the first space: "ok Gross.png" gives "Gross.png", plain "ok" gives an
    // empty text, which leaves the preselected row in place.
    const QString target = action.section(QLatin1Char(' '), 1);
    if (action.startsWith(QLatin1String("ok"))) {
        if (target == QLatin1String("none"))
            d->tree()->setCurrentItem(nullptr);
        else if (!target.isEmpty())
            d->tree()->setCurrentItem(row(d->tree(), target));
        click(d, "pushButton_Ok");
    } else if (action == QLatin1String("cancel")) {
        click(d, "pushButton_Cancel");
    } else {
        emit d->tree()->itemDoubleClicked(row(d->tree(), target), 0);
    }
    QCOMPARE(d->result(), result);
    QCOMPARE(d->m_str_selected, expected);
}

void Tst_Media_Libraries::import_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("files"); // name=content ("" empty file)
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("go_on");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("stored"); // name=content after the import
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("current");
    QTest::newRow("images new") << Images << QStringList{"Neu.png=N"} << true << true << 0
                                << QStringList{"Neu.png=N"} << QStringList{} << 0 << "Neu.png";
    // The single No covers the whole batch: Neu.png clashes with nothing and still isn't imported.
    QTest::newRow("images clash no") << Images << QStringList{"Neu.png=N", "Gross.png=G"} << false << true << 1
                                     << QStringList{} << QStringList{"Neu.png"} << 0 << "";
    QTest::newRow("images clash yes") << Images << QStringList{"Neu.png=N", "Gross.png=G"} << true << true << 1
                                      << QStringList{"Neu.png=N", "Gross.png=G"} << QStringList{} << 0
                                      << "Gross.png";
    // A sound's name clashes too.
    QTest::newRow("images clash with a sound") << Images << QStringList{"Gong.wav=X"} << false << true << 1
                                               << QStringList{} << QStringList{} << 0 << "";
    // The name exists, so the question comes first; then the empty file counts as a failure and
    // the stored picture stays as it was.
    QTest::newRow("images empty file") << Images << QStringList{"TÜR_ZU.png="} << true << true << 1
                                       << QStringList{} << QStringList{} << 1 << "";
    // File names are kept in an 8-bit encoding, and the fixture expects these Cyrillic letters not
    // to fit. The file fails by itself, and with go_on set the next one is still imported.
    QTest::newRow("images unencodable") << Images << QStringList{"Привет.png=P", "Neu.png=N"} << true << true << 0
                                        << QStringList{"Neu.png=N"} << QStringList{"Привет.png"} << 1
                                        << "Neu.png";
    // The first file fails, and go_on = false ends the import there, so Neu.png is not reached
    // although nothing is wrong with it.
    QTest::newRow("images abort") << Images << QStringList{"Leer.png=", "Neu.png=N"} << true << false << 0
                                  << QStringList{} << QStringList{"Leer.png", "Neu.png"} << 1 << "";
    // The row made current afterwards is the last file that was stored, here Neu.wav and in the
    // image case Gross.png.
    QTest::newRow("sounds clash yes") << Sounds << QStringList{"Gong.wav=G", "Neu.wav=N"} << true << true << 1
                                      << QStringList{"Gong.wav=G", "Neu.wav=N"} << QStringList{} << 0 << "Neu.wav";
    QTest::newRow("sounds clash no") << Sounds << QStringList{"Gong.wav=G", "Neu.wav=N"} << false << true << 1
                                     << QStringList{} << QStringList{"Neu.wav"} << 0 << "";
    QTest::newRow("sounds empty file") << Sounds << QStringList{"Gong.wav=", "Neu.wav=N"} << true << true << 1
                                       << QStringList{"Neu.wav=N"} << QStringList{} << 1 << "Neu.wav";
    QTest::newRow("sounds cancel") << Sounds << QStringList{"Leer.wav=", "Neu.wav=N"} << true << false << 0
                                   << QStringList{} << QStringList{"Neu.wav"} << 1 << "";
    QTest::newRow("sounds unencodable") << Sounds << QStringList{"Звук.wav=Z"} << true << true << 0
                                        << QStringList{} << QStringList{"Звук.wav"} << 1 << "";
}

void Tst_Media_Libraries::import()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, files);
    QFETCH(bool, yes);
    QFETCH(bool, go_on);
    QFETCH(int, questions);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, absent);
    QFETCH(int, failures);
    QFETCH(QString, current);
    QTemporaryDir src;
    // Contents before the import, to be compared afterwards: a refused or failed overwrite must
    // leave the old bytes.
    const QByteArray gross = m_win->content("Gross.png");
    const QByteArray gong = m_win->content("Gong.wav");
    const QByteArray zu = m_win->content("TÜR_ZU.png");
    for (const QString &f : files) {
        // An entry such as "Neu.png=N" makes a file Neu.png with the content N; "Leer.png=" makes
        // an empty one.
        m_q.files << src.filePath(f.section(QLatin1Char('='), 0, 0));
        QVERIFY(write_file(m_q.files.last(), f.section(QLatin1Char('='), 1).toUtf8()));
    }
    m_q.yes = yes;
    m_q.go_on = go_on;
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    // Without this a row that was current before the import could pass for the one the import
    // should select.
    d->tree()->setCurrentItem(nullptr);
    m_win->m_modified_calls.clear();
    click(d, "toolButton_Import");
    QCOMPARE(m_q.starts, QStringList{"/start/dir"});
    QCOMPARE(m_q.chooser, QStringList{kind == Images ? QStringLiteral("Auswahl Grafiken|Grafiken (*.png *.jpg *.gif)")
                                                     : QStringLiteral("Auswahl Adiodatei|Klänge (*.wav)")});
    // The folder is remembered also when nothing is imported.
    QCOMPARE(g_settings->m_str_last_image_import_dir, QDir(src.path()).absolutePath());
    // At most one question for the whole batch, however many names clash.
    QCOMPARE(m_q.asked.size(), questions);
    if (questions)
        QCOMPARE(m_q.asked.first(), QStringLiteral("Datei(en) bereits vorhanden, überschreiben?"));
    QCOMPARE(m_q.failures.size(), failures);
    for (const QString &text : m_q.failures)
        QCOMPARE(text, QStringLiteral("Fehler beim Import der Datei"));
    // The button that ends the batch differs between the libraries: Abort for images, Cancel for
    // sounds.
    for (QMessageBox::StandardButton b : m_q.stops)
        QCOMPARE(b, kind == Images ? QMessageBox::Abort : QMessageBox::Cancel);
    // The sound library's box has no title.
    for (const QString &title : m_q.failure_titles)
        QCOMPARE(title, kind == Images ? QStringLiteral("tarnovalis") : QString());
    for (const QString &s : stored) {
        const QString name = s.section(QLatin1Char('='), 0, 0);
        QCOMPARE(m_win->content(name), s.section(QLatin1Char('='), 1).toUtf8());
        QVERIFY2(row(d->tree(), name), qPrintable(name));
    }
    for (const QString &a : absent) {
        QVERIFY2(!m_win->has(a), qPrintable(a));
        QVERIFY(!row(d->tree(), a));
    }
    // Untouched where nothing replaced them.
    if (!stored.join(QLatin1Char(' ')).contains(QLatin1String("Gross.png=")))
        QCOMPARE(m_win->content("Gross.png"), gross);
    if (!stored.join(QLatin1Char(' ')).contains(QLatin1String("Gong.wav=")))
        QCOMPARE(m_win->content("Gong.wav"), gong);
    // No data row replaces this file. The row that tries it with an empty file has to fail.
    QCOMPARE(m_win->content("TÜR_ZU.png"), zu);
    // The project is reported as changed exactly when at least one file was stored; refused and
    // failed imports must not mark it.
    QCOMPARE(!m_win->m_modified_calls.isEmpty(), !stored.isEmpty());
    QCOMPARE(d->tree()->currentItem() ? d->tree()->currentItem()->text(0) : QString(), current);
}

void Tst_Media_Libraries::marks_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("used");
    // Gross.png is the background of page 1 and Tür_auf.png sits in an image control there, so
    // both sources have to be searched. Gong.wav is used by two buttons and still appears once.
    QTest::newRow("images") << Images << QStringList{"Gross.png", "Tür_auf.png"};
    QTest::newRow("sounds") << Sounds << QStringList{"Gong.wav"};
}

void Tst_Media_Libraries::marks()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, used);
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    const char *button = kind == Images ? "m_toolButton_used_images" : "m_toolButton_used";
    // The second press has to give the same marks again, neither taking them off nor adding to
    // them.
    for (int pass = 0; pass < 2; ++pass) {
        click(d, button);
        QStringList marked;
        for (int i = 0; i < d->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *it = d->tree()->topLevelItem(i);
            // The position must equal the number of marks found so far, so the first unmarked row
            // ahead of a marked one breaks the comparison.
            if (it->text(1) == QLatin1String("Ja")) {
                // The marked rows come first, green in every column.
                QCOMPARE(i, marked.size());
                marked << it->text(0);
                for (int c = 0; c < d->tree()->columnCount(); ++c)
                    QCOMPARE(it->background(c).color(), QColor(Qt::green));
            } else {
                QCOMPARE(it->background(0).style(), Qt::NoBrush);
            }
        }
        QCOMPARE(sorted(marked), sorted(used));
    }
    // A reload starts without marks.
    d->reload();
    for (int i = 0; i < d->tree()->topLevelItemCount(); ++i)
        QCOMPARE(d->tree()->topLevelItem(i)->text(1), QString());
}

void Tst_Media_Libraries::remove_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("images yes") << Images << QStringList{"Gross.png", "kaputt.png"} << true << ""
                                << QStringList{"Gross.png", "kaputt.png"};
    QTest::newRow("images no") << Images << QStringList{"Gross.png"} << false << "" << QStringList{};
    // The locked file counts as gone here: deleting takes it out of the open project and the tree
    // at once, and the refusal shows when the project is saved.
    QTest::newRow("images failing") << Images << QStringList{"Gross.png", "kaputt.png"} << true << "Gross.png"
                                    << QStringList{"Gross.png", "kaputt.png"};
    QTest::newRow("images none selected") << Images << QStringList{} << true << "" << QStringList{};
    QTest::newRow("sounds yes") << Sounds << QStringList{"alarm.WAV"} << true << "" << QStringList{"alarm.WAV"};
    QTest::newRow("sounds failing") << Sounds << QStringList{"alarm.WAV"} << true << "alarm.WAV"
                                    << QStringList{"alarm.WAV"};
}

void Tst_Media_Libraries::remove()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, selected);
    QFETCH(bool, yes);
    QFETCH(QString, locked);
    QFETCH(QStringList, gone);
    // The fixture's files in the project file.
    QVERIFY(g_project_store->save(false, true));
    if (!locked.isEmpty()) {
        // The trigger makes the database refuse to delete this one row and gives "locked" as the
        // reason. The name goes into the SQL text as it is, so a data row must not use one with a
        // single quote.
        const QByteArray sql = "CREATE TRIGGER keep_file BEFORE DELETE ON ZT_FILES WHEN old.FILENAME='" +
                               to_local8bit(locked) + "' BEGIN SELECT RAISE(ABORT, 'locked'); END";
        QVERIFY(g_project_store->exec(sql.constData()));
    }
    m_q.yes = yes;
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    const int rows = d->tree()->topLevelItemCount();
    for (const QString &s : selected)
        row(d->tree(), s)->setSelected(true);
    m_win->m_modified_calls.clear();
    // A running count shared by the whole program, so the test compares it before and after
    // instead of expecting a fixed number.
    const int refreshed = Editor_Test_Window::refreshed();
    click(d, "toolButton_Delete");
    // One question for the whole selection, and none when nothing is selected.
    QCOMPARE(m_q.asked.size(), selected.isEmpty() ? 0 : 1);
    QCOMPARE(d->tree()->topLevelItemCount(), rows - gone.size());
    for (const QString &s : selected) {
        QCOMPARE(m_win->has(s), !gone.contains(s));
        QCOMPARE(row(d->tree(), s) != nullptr, !gone.contains(s));
    }
    // A delete is part of the next save: a file the project file refuses to
    // give up fails that save, and the file keeps it.
    QVERIFY(m_q.notices.isEmpty());
    // The failed save has to pass on the trigger's own text. A second store then reads the project
    // file from disk, since the open one no longer has the file and couldn't show that it is still
    // saved.
    if (!locked.isEmpty()) {
        QVERIFY(!g_project_store->save(false, true));
        QCOMPARE(g_project_store->get_last_error(), QByteArray("locked"));
        ZT_Project_Store other;
        QVERIFY(other.load(g_project_store->project_path()));
        QByteArray kept;
        QVERIFY(other.get_file(to_local8bit(locked), &kept));
    }
    // One report of "modified" for each deleted file: two deleted images give two times true, an
    // answer of No gives an empty list.
    QCOMPARE(m_win->m_modified_calls, QVector<bool>(gone.size(), true).toList());
    // The image library redraws the pages also without a selection.
    const bool redraw = kind == Images && (yes || selected.isEmpty());
    QCOMPARE(Editor_Test_Window::refreshed() > refreshed, redraw);
}

void Tst_Media_Libraries::export_files_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("trailing");
    QTest::addColumn<QStringList>("written");
    // The same files as k_image_names, with "../Ausbruch.png" under its bare name, the form
    // expected on disk.
    const QStringList images = {"Gross.png", "Tür_auf.png", "TÜR_ZU.png", "Logo.PNG.bak",
                                "kaputt.png", "Riesig.png", "Ausbruch.png"};
    QTest::newRow("images") << Images << false << images;
    QTest::newRow("images slash") << Images << true << images;
    QTest::newRow("sounds") << Sounds << false << k_sound_names;
    QTest::newRow("sounds slash") << Sounds << true << k_sound_names;
}

void Tst_Media_Libraries::export_files()
{
    QFETCH(Kind, kind);
    QFETCH(bool, trailing);
    QFETCH(QStringList, written);
    QTemporaryDir out;
    // Two levels deep, so that a "../" taken literally would land in "a", still within the
    // temporary folder, where the test can look for it.
    const QString inner = out.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(inner));
    // A file in the way is replaced whole.
    QVERIFY(write_file(inner + QStringLiteral("/") + written.first(), QByteArray(5000000, 'x')));
    m_q.dir = trailing ? inner + QLatin1Char('/') : inner;
    CZT_Dlg_GUI_Library_Base *d = make(kind);
    // Hidden rows are exported too.
    d->findChild<QLineEdit *>(QStringLiteral("m_lineEdit"))->setText(QStringLiteral("tür"));
    // The filter text has just hidden the rows without "tür", yet the whole library is expected in
    // the folder.
    click(d, "m_pushButton_Export");
    QCOMPARE(m_q.chooser, QStringList{"Verzeichnis wählen"});
    // With or without a slash at the end of the chosen folder, exactly one is kept.
    QCOMPARE(d->m_str_export_dir, inner + QLatin1Char('/'));
    QCOMPARE(sorted(QDir(inner).entryList(QDir::Files)), sorted(written));
    for (const QString &name : written) {
        const QString stored = name == QLatin1String("Ausbruch.png") ? QStringLiteral("../Ausbruch.png") : name;
        // Comparing the whole content also shows whether a rest of the 5,000,000 bytes put in the
        // way survived behind a shorter file, such as the 1,234,567 bytes of Gong.wav.
        QCOMPARE(read_disk(inner + QLatin1Char('/') + name), m_win->content(stored));
    }
    // Nothing outside the chosen folder.
    QCOMPARE(QDir(out.filePath(QStringLiteral("a"))).entryList(QDir::Files), QStringList());
    // The next export starts in the last folder.
    m_q.dir.clear();
    click(d, "m_pushButton_Export");
    QCOMPARE(m_q.starts.last(), inner + QLatin1Char('/'));
}

void Tst_Media_Libraries::playback()
{
    auto *d = static_cast<CZT_Dlg_GUI_Select_Wav *>(make(Sounds));
    // No row is current yet, so the press must not reach the player.
    click(d, "m_toolButton_play");
    QCOMPARE(m_played, QStringList());
    d->tree()->setCurrentItem(row(d->tree(), "alarm.WAV"));
    click(d, "m_toolButton_play");
    QCOMPARE(m_played.size(), 1);
    const QString first = m_played.first();
    // The player gets a copy in the system's temporary folder. Its name ends in ".wav" whatever
    // the case of the stored name, and holds nothing of that name.
    QCOMPARE(first, d->temp_path());
    QVERIFY(first.endsWith(QLatin1String(".wav")));
    QVERIFY2(!first.contains(QLatin1String("alarm")), qPrintable(first));
    QCOMPARE(QFileInfo(first).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    QCOMPARE(read_disk(first), m_win->content("alarm.WAV"));
    d->tree()->setCurrentItem(row(d->tree(), "Tür_Gong.wav"));
    click(d, "m_toolButton_play");
    QCOMPARE(m_played.size(), 2);
    // Playing the next sound removes the copy of the one before, so at most one copy lies on disk
    // at a time.
    QVERIFY(!QFile::exists(first));
    QCOMPARE(read_disk(m_played.last()), m_win->content("Tür_Gong.wav"));
    const QString second = m_played.last();
    // Closing the library takes the last copy with it. The path was copied beforehand because the
    // dialog that knew it is gone when the file is looked for.
    m_dlg.reset();
    QVERIFY(!QFile::exists(second));
}

void Tst_Media_Libraries::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Media_Libraries::shots()
{
    QFETCH(QString, lang);
    CZT_GUITranslator translator;
    QVERIFY(translator.load_languages(lang, QString()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (Kind kind : {Images, Sounds}) {
        // Made after the translator is installed, so texts set while the dialog is built come out
        // in that language.
        CZT_Dlg_GUI_Library_Base *d = make(kind);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        click(d, kind == Images ? "m_toolButton_used_images" : "m_toolButton_used");
        // A row below the marked ones, so that their green shows.
        QTreeWidgetItem *last = d->tree()->topLevelItem(d->tree()->topLevelItemCount() - 1);
        d->tree()->setCurrentItem(last);
        if (kind == Images)
            emit d->tree()->itemClicked(row(d->tree(), "TÜR_ZU.png"), 0);
        // Lets pending layout and paint work finish before the picture is taken.
        QCoreApplication::processEvents();
        const QString shot = tarno_test::shot_path(QStringLiteral("media_libraries"), QStringLiteral("%1_%2.png")
                                 .arg(kind == Images ? QStringLiteral("images") : QStringLiteral("sounds"), lang));
        QVERIFY(d->grab().save(shot));
        m_dlg.reset();
    }
    // Taken out before the next language, so that the translations don't overlap.
    QCoreApplication::removeTranslator(&translator);
}

TARNO_TEST_MAIN(Tst_Media_Libraries)
#include "tst_media_libraries.moc"

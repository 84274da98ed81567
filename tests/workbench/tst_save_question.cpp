// "Projekt speichern?" of the workbench window as the user answers it from
// the keyboard or the box's frame: after an edit, "Projekt schließen"
// (Ctrl+W), "Öffnen" (Ctrl+O) or the window's close, Escape and the box's
// close keep the window, the project and the edit; "Nein" drops the edit,
// "Ja" writes it. The box keeps its buttons.
#include <QtTest>

#include <QMessageBox>
#include <memory>

#include "net/tst_wizard_util.h"
#include "project_test_host.h"
#include "store/zt_project_store.h"
#include "support/test_registry.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"

namespace {

enum Command { Ctrl_W, Ctrl_O, Window_Close };
// Escape and Box_Close leave the question open, while Nein and Ja decide it. The values travel
// through an int column and are cast back in answer().
enum Answer { Escape, Box_Close, Nein, Ja };

// Answers the next message box as the user does.
void answer_box(wz::Box_Reply &reply, QMessageBox::StandardButtons *buttons, Answer answer)
{
    // The command that opens the box runs after this function has returned, so the lambda holds
    // copies of the pointer and the answer. The variable behind the pointer has to live until the
    // box is answered.
    reply.watch([buttons, answer](QMessageBox *box) {
        *buttons = box->standardButtons();
        // The buttons are read before this point because each answer closes the box.
        switch (answer) {
        case Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Box_Close: box->close(); break;
        case Nein: QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton); break;
        case Ja: QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); break;
        }
    });
}

QByteArray comment_on_disk(const QString &path)
{
    // A store of its own reads the file, so the result shows what was written and not the edit
    // held in g_project_store. A failed load gives a text that matches neither "alt" nor "neu".
    ZT_Project_Store s;
    s.set_read_ahead(false);
    return s.load(QFile::encodeName(path)) ? s.m_project.m_str_comment : QByteArray("(not read)");
}

} // namespace

class Tst_Save_Question : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answer_data();
    void answer();

private:
    // Declared before the host, so that the folder also outlives it when the members are
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
};

void Tst_Save_Question::init()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    reset_workbench_settings(m_host->working);
}

void Tst_Save_Question::cleanup()
{
    // The host goes first, as it was set up on the folder that m_dir removes.
    m_host.reset();
    m_dir.reset();
}

void Tst_Save_Question::answer_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    const struct {
        const char *name;
        Command command;
    } commands[] = {{"Ctrl+W", Ctrl_W}, {"Ctrl+O", Ctrl_O}, {"window close", Window_Close}};
    const struct {
        const char *name;
        Answer answer;
    } answers[] = {{"Escape", Escape}, {"box closed", Box_Close}, {"Nein", Nein}, {"Ja", Ja}};
    // Three commands times four answers give twelve rows, named for example "Ctrl+W, Escape".
    // init() and cleanup() run around each row, so no row sees the files of another.
    for (const auto &c : commands)
        for (const auto &a : answers)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(a.name))))
                << int(c.command) << int(a.answer);
}

void Tst_Save_Question::answer()
{
    QFETCH(int, command);
    QFETCH(int, answer);
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    const QString other = m_host->working + QStringLiteral("Garage.ztp");
    // "alt" is the comment on disk. It differs from the later "neu", so the file shows whether the
    // edit was written.
    QVERIFY(write_project(path, "Haus", "alt", "{00000000-0000-4000-8000-000000000001}"));
    QVERIFY(write_project(other, "Garage", "", "{00000000-0000-4000-8000-000000000002}"));
    // The start's project manager left without a choice, Ctrl+O's with the
    // other project.
    m_host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    // The dialog handler has to be set before the window is constructed, because it is replaced
    // directly afterwards by the one that chooses the other project.
    std::unique_ptr<CZT_Forgel_Main_Dev> w(new CZT_Forgel_Main_Dev(nullptr, m_host.get()));
    m_host->fill_dialog = [other](QDialog *dlg) {
        if (auto *manager = qobject_cast<CZT_Dlg_Project_Open *>(dlg)) {
            // The path is set before the dialog ends with 1, the value of QDialog::Accepted.
            manager->m_str_path = other;
            dlg->done(1);
        }
    };
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(w->project().open(path));
    // The edit: a new comment, the window marked.
    g_project_store->m_project.m_str_comment = "neu";
    // The comment was changed directly in the store, so the window is marked by hand.
    w->set_modified(true);

    wz::Box_Reply box;
    QMessageBox::StandardButtons buttons;
    answer_box(box, &buttons, Answer(answer));
    // Qt delivers window shortcuts only to the active window, so it is activated before the keys
    // are sent.
    QApplication::setActiveWindow(w.get());
    switch (Command(command)) {
    case Ctrl_W: QTest::keySequence(w.get(), QKeySequence(QKeySequence::Close)); break;
    case Ctrl_O: QTest::keySequence(w.get(), QKeySequence(QKeySequence::Open)); break;
    case Window_Close: w->close(); break;
    }
    QCOMPARE(box.count, 1);
    QCOMPARE(box.text, QStringLiteral("Projekt speichern?"));
    const QMessageBox::StandardButtons shown = Command(command) == Window_Close
                                                   ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                                   : QMessageBox::Yes | QMessageBox::No;
    QCOMPARE(buttons, shown);

    // Where a box has Yes and No but no Cancel, Qt by default takes No as the escape button.
    // Escape would then drop the edit, which the checks for a kept project rule out.
    const bool kept = answer == Escape || answer == Box_Close;
    // Only a decided window close hides the window. With Ctrl+W and "Nein", kept is false but the
    // command is not Window_Close, so the window must still be visible.
    QCOMPARE(w->isVisible(), kept || Command(command) != Window_Close);
    QCOMPARE(comment_on_disk(path), answer == Ja ? QByteArray("neu") : QByteArray("alt"));
    if (kept) {
        // Nothing was decided: the project stays open with its edit.
        QCOMPARE(QString::fromUtf8(g_project_store->project_path()), path);
        QCOMPARE(g_project_store->m_project.m_str_comment, QByteArray("neu"));
        QVERIFY(w->is_modified());
    } else if (Command(command) == Ctrl_W) {
        QVERIFY(g_project_store->project_path().isEmpty());
    } else if (Command(command) == Ctrl_O) {
        QCOMPARE(QString::fromUtf8(g_project_store->project_path()), other);
    }
    // The kept rows still carry the mark here. It is cleared before the window is destroyed at the
    // end of the function.
    w->set_modified(false);
}

TARNO_TEST_MAIN(Tst_Save_Question)

#include "tst_save_question.moc"

// The "Uhren" page of the workbench window: a switching time's time typed
// into its field after a click or Ctrl+A, then Tab or straight Ctrl+S,
// reaches the tree and the project file.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "hardware/controller/zt_hw_clock_columns.h"
#include "store/zt_project_store.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/typed_dates.h"
#include "support/user_edits.h"
#include "workbench_test_window.h"

namespace {

// How a row prepares the field before it types. In typed_time_saved() the first click is common to
// the three values; select_all and click_caret4 each add one more step to it.
enum class Start {
    click,        // a click into the field
    select_all,   // a click, then Ctrl+A
    click_caret4, // a click, then one more in the minutes (caret at 4)
};

// One row: what is done to the field, then what has to come out. The numbers are compared with the
// saved file, shown with the tree. Keys hold bare digits, so "24120745" has to fill day 24, month
// 12, hour 7 and minute 45.
struct Typed_Case {
    const char *name;
    bool date;     // the switching time of the date type, its date-time field
    Start start;
    const char *keys;
    bool tab;      // Tab before Ctrl+S; else Ctrl+S right after the digits
    // In the rows of the time type, day and month are the 1 and 5 the project was written with, so
    // they also check that typing a time leaves the date alone.
    int day, month, hour, minute;
    const char *shown; // the tree's "Zeit" text
};

// The switching time starts at 06:30 (the date one on 01.05).
const Typed_Case k_typed[] = {
    {"click, digits, Tab", false, Start::click, "0745", true, 1, 5, 7, 45, "07:45"},
    {"click, digits, Ctrl+S", false, Start::click, "0745", false, 1, 5, 7, 45, "07:45"},
    {"Ctrl+A, digits, Tab", false, Start::select_all, "0745", true, 1, 5, 7, 45, "07:45"},
    {"Ctrl+A, digits, Ctrl+S", false, Start::select_all, "0745", false, 1, 5, 7, 45, "07:45"},
    // What Tab would make of a half-typed minute, Ctrl+S takes too.
    {"click, minute half typed, Ctrl+S", false, Start::click, "074", false, 1, 5, 7, 4, "07:04"},
    {"second click in the minutes, digits, Tab", false, Start::click_caret4, "45", true, 1, 5, 6, 45, "06:45"},
    {"date: click, digits, Ctrl+S", true, Start::click, "24120745", false, 24, 12, 7, 45, "07:45 - 24.12"},
    {"date: Ctrl+A, digits, Tab", true, Start::select_all, "24120745", true, 24, 12, 7, 45, "07:45 - 24.12"},
    {"date: click, minute half typed, Ctrl+S", true, Start::click, "2412074", false, 24, 12, 7, 4, "07:04 - 24.12"},
};

} // namespace

// One window and host serve all the rows; each row writes and opens a project file of its own in
// them.
class Tst_Clock_Time_Typed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typed_time_saved_data();
    void typed_time_saved();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    std::unique_ptr<CZT_Forgel_Main_Dev> m_window;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
};

// The order matters: the host needs the directory's path, and the settings are reset and the box
// watcher is set up before the window is built.
void Tst_Clock_Time_Typed::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    reset_workbench_settings(m_host->working);
    m_boxes.reset(new ot::Box_Watcher);
    m_window = show_workbench(*m_host);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window goes before the host it was shown with, and the directory last, since its destruction
// removes the files.
void Tst_Clock_Time_Typed::cleanupTestCase()
{
    m_window.reset();
    m_boxes.reset();
    m_host.reset();
    m_dir.reset();
}

void Tst_Clock_Time_Typed::typed_time_saved_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(sizeof k_typed / sizeof k_typed[0]); ++i)
        QTest::newRow(k_typed[i].name) << i;
}

void Tst_Clock_Time_Typed::typed_time_saved()
{
    QFETCH(int, index);
    const Typed_Case &c = k_typed[index];
    CZT_Forgel_Main_Dev *w = m_window.get();

    // The row's index in the file name keeps one row's saved result out of the next.
    const QString path = m_host->working + QStringLiteral("typed%1.ztp").arg(index);
    QVERIFY(write_haus_project(path, [&c](ZT_Project_Store &s) {
        s.m_settings_clock.m_use_it = 1;
        ZT_Settings_Clock::Timer t;
        t.m_str_name = "Morgen";
        t.m_typ = c.date ? 1 : 0;
        t.m_year = 2024;
        t.m_month = 5;
        t.m_day = 1;
        t.m_hour = 6;
        t.m_minute = 30;
        t.m_fwekday[1] = true;
        ZT_Settings_Clock::Clock clock;
        clock.m_str_name = "Garten";
        clock.m_str_guid = "{c1000000-0000-0000-0000-000000000001}";
        clock.m_list_timer = {t};
        s.m_settings_clock.m_list_clock = {clock};
    }));
    QVERIFY(w->project().open(path));
    QWidget *page = open_hardware_page(w, QStringLiteral("Uhren"));
    QVERIFY(page);

    auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    // QTimeEdit derives from QDateTimeEdit, so both kinds of field go through one pointer from
    // here on.
    QDateTimeEdit *field = c.date ? page->findChild<QDateTimeEdit *>(QStringLiteral("m_dateTimeEdit_tm_date"))
                                  : page->findChild<QTimeEdit *>(QStringLiteral("m_timeEdit_tm_time"));
    QVERIFY(tree && field);
    // The clock by a click, its switching time by the keys.
    tt::click_cell(tree, tree->topLevelItem(0), 0);
    // Right opens the clock's item and Down steps to its first child. The comparison of the
    // current item below confirms that the keys had this effect.
    QTest::keyClick(tree, Qt::Key_Right);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
    QVERIFY(field->isVisible());
    // The starting value has to be in the field first; otherwise a later 07:45 would not prove
    // that the typing brought it.
    QCOMPARE(field->time(), QTime(6, 30));

    tt::click(field);
    QVERIFY(field->hasFocus());
    if (c.start == Start::select_all)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (c.start == Start::click_caret4) {
        // In "06:30" caret position 4 lies between the two minute digits. The row then types just
        // "45" and expects 06:45, so the hour has to stay. A negative x means that no point was
        // found.
        const QPoint p = tt::caret_point(field, 4);
        QVERIFY(p.x() >= 0);
        tt::click_at(field, p);
    }
    // Boxes from opening the project are dropped, so the check after saving covers the typing and
    // the save alone.
    m_boxes->clear();
    QTest::keyClicks(field, QLatin1String(c.keys));
    if (c.tab)
        QTest::keyClick(field, Qt::Key_Tab);
    // Sent to whatever has the focus: after Tab that is another widget, without Tab still the
    // field, whose digits have then not been taken over by a loss of focus.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Save));
    QCOMPARE(m_boxes->texts, QStringList());
    QVERIFY(!w->is_modified());

    QCOMPARE(tree->topLevelItem(0)->child(0)->text(zt_clock::col_time), QLatin1String(c.shown));
    // A second store reads the file from disk, so the values below cannot come from the window's
    // memory.
    ZT_Project_Store saved;
    QVERIFY(saved.load(QFile::encodeName(path)));
    const ZT_Settings_Clock &r = saved.m_settings_clock;
    QCOMPARE(r.m_list_clock.size(), 1);
    QCOMPARE(r.m_list_clock[0].m_list_timer.size(), 1);
    const ZT_Settings_Clock::Timer &t = r.m_list_clock[0].m_list_timer[0];
    QCOMPARE(t.m_hour, c.hour);
    QCOMPARE(t.m_minute, c.minute);
    QCOMPARE(t.m_day, c.day);
    QCOMPARE(t.m_month, c.month);
    // No row types a year; it has to survive as it was written.
    QCOMPARE(t.m_year, 2024);
    saved.close_project();
    QCOMPARE(field->time(), QTime(c.hour, c.minute));
}

TARNO_TEST_MAIN(Tst_Clock_Time_Typed)
#include "tst_clock_time_typed.moc"

// The export of one address's downloaded telegrams: the table and the saved
// CSV against golden files for both separators (Berlin time), the number
// format and its fallbacks, quoting, the proposed file name and the boxes.
#include "logger_test_util.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "logger/zt_logger_export.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

const ZT_Addr k_temp(1, 1, 1);

// Replaces the file dialog and the message box, which would otherwise wait for a user. Both
// overrides record what they were called with, and choose_file() gives back the path set by the
// test.
class Test_Export : public CZT_Logger_Export {
public:
    explicit Test_Export(CZT_Logger_Main_Form *form) : CZT_Logger_Export(form) {}
    // Path that the next save uses. An empty string acts like a cancelled file dialog.
    QString answer;
    QStringList proposed;
    QStringList infos;

protected:
    QString choose_file(const QString &p) override
    {
        proposed << p;
        return answer;
    }
    void info(const QString &text) override { infos << text; }
};

// Adds to lt::record() the sender address and the two module numbers, which the export has to show
// as well.
ZT_Log_Record export_record(const ZT_Addr &a, double v, uint32_t time, ZT_Addr sender, int src, int dst)
{
    ZT_Log_Record r = lt::record(a, v, time);
    r.m_tgm.m_addr_sender = sender;
    r.m_tgm.m_module_src = src;
    r.m_tgm.m_module_dst = dst;
    return r;
}

// Returns an empty array if the file cannot be opened, so the caller has to check for that before
// comparing.
QByteArray golden(const char *name)
{
    QFile f(tt::source_path(QStringLiteral("tests/logger/golden/") + QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Works without a connection: download() hands the messages to the form directly. init() builds a
// form with the same four records for each test, and the tests drive the dialog through its
// widgets, found by object name.
class Tst_Export : public QObject {
    Q_OBJECT
    std::unique_ptr<lt::Online> m_on;
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;
    Test_Export *m_export = nullptr;
    // Shared by the tests of one run, so a later row overwrites the file of an earlier one, such
    // as sub.csv.
    QTemporaryDir m_dir;

    QTableWidget *table() const { return m_export->findChild<QTableWidget *>("m_tableWidget"); }
    // Null if no child has this name and type, so a widget renamed in the dialog has to be renamed
    // here too.
    template <class T> T *w(const char *name) const { return m_export->findChild<T *>(QLatin1String(name)); }

    // The table as the CSV writer would put it, header included.
    QByteArray table_text(const QString &sep) const
    {
        QString out;
        for (int c = 0; c < table()->columnCount(); ++c)
            out += table()->horizontalHeaderItem(c)->text() + sep;
        out += QStringLiteral("\r\n");
        for (int r = 0; r < table()->rowCount(); ++r) {
            for (int c = 0; c < table()->columnCount(); ++c)
                out += table()->item(r, c)->text() + sep;
            out += QStringLiteral("\r\n");
        }
        return out.toLatin1();
    }

    // Sends begin, one chunk and end through on_message(). The records are in the form when this
    // returns, so no wait is needed and bytes may be local.
    void download(const std::vector<ZT_Log_Record> &list)
    {
        QByteArray bytes = lt::records_bytes(list);
        CZT_Network_Msg begin{559, 0, 0, 0x2172, 0, 0};
        m_form->on_message(&begin, nullptr);
        CZT_Network_Msg chunk{560, 0, uint32_t(bytes.size()), 0x2172, 0, 0};
        m_form->on_message(&chunk, reinterpret_cast<unsigned char *>(bytes.data()));
        CZT_Network_Msg end{561, 0, 0, 0x2172, 0, 0};
        m_form->on_message(&end, nullptr);
    }

private slots:
    void init()
    {
        // 12 June 2024, 13:00:00 in Berlin, the same second as the first record below.
        lt::set_clock_secs(1718190000);
        m_on.reset(new lt::Online);
        lt::add_address(*m_on->store, 1, 1, 1, "Temperatur");
        // The slashes and dots are for proposed_name(), where they must not lead out of the export
        // folder.
        lt::add_address(*m_on->store, 2, 2, 2, "Keller/../../etc");
        // Keller is left out of the view, yet proposed_name() can still export its record: the
        // choice goes by address among the downloaded records.
        lt::add_view(*m_on->store, "Klima", {k_temp});
        m_on->store->m_settings_logger.get_or_add_channel(k_temp);
        m_log = lt::Host_Log();
        m_on->bind(m_log);
        // The trailing slash matters, since the proposed path starts with this folder and the file
        // name follows directly.
        m_log.working_dir = m_dir.path() + QLatin1Char('/');
        m_form.reset(new lt::Form(&m_log, true, false));
        m_form->apply_settings(false);
        // Three records for k_temp and one for another address. The times are not ascending and
        // test the zone: 1718190000 is in summer time, 1704067199 is still 2023 in UTC but
        // 00:59:59 on 1 January 2024 in Berlin, and 1711846800 is the moment when the clock jumps
        // from 02:00 to 03:00.
        download({export_record(k_temp, 21.5, 1718190000, ZT_Addr(1, 1, 10), 6, 11),
                  export_record(ZT_Addr(2, 2, 2), 5, 1718190001, ZT_Addr(1, 1, 1), 6, 11),
                  export_record(k_temp, -3.25, 1704067199, ZT_Addr(15, 15, 255), 31, 0),
                  export_record(k_temp, 1000, 1711846800, ZT_Addr(0, 0, 0), 2, 4)});
        m_export = new Test_Export(m_form.get());
        m_export->set_address(k_temp);
    }
    void cleanup()
    {
        m_form.reset();
        m_on.reset();
    }

    // The number is the index in the separator box, sep the character it stands for.
    void golden_files_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("file");
        QTest::newRow("Semikolon") << 0 << ";" << "export_semicolon.csv";
        QTest::newRow("Tabulator") << 1 << "\t" << "export_tab.csv";
    }
    void golden_files()
    {
        QFETCH(int, separator);
        QFETCH(QString, sep);
        QFETCH(QString, file);
        m_export->show_and_refresh();
        QVERIFY(m_export->isVisible());
        QCOMPARE(m_export->windowTitle(), QStringLiteral("Daten Export"));
        QCOMPARE(w<QComboBox>("m_comboBox_format_value")->currentText(), QStringLiteral("%.2f"));
        // Set after the refresh, so it affects the saving below. The table holds plain fields and
        // does not depend on it.
        w<QComboBox>("m_comboBox_trennzeichen")->setCurrentIndex(separator);
        const QByteArray want = golden(qPrintable(file));
        // Reports a missing golden file here and not as a puzzling difference in the table.
        QVERIFY(!want.isEmpty());
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(table_text(sep), want);
        QCOMPARE(m_log.depth(), 0);
        const QString path = m_dir.filePath(QStringLiteral("sub.csv"));
        m_export->answer = path;
        w<QPushButton>("pushButton_Speichern")->click();
        // The proposal is made from the working directory and the name of the address. What the
        // user then picks, here sub.csv, is independent of it.
        QCOMPARE(m_export->proposed, QStringList{m_dir.path() + QStringLiteral("/Temperatur.csv")});
        QCOMPARE(m_export->infos, QStringList());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), want);
        // Saving makes the folder of the chosen file the export folder.
        QCOMPARE(m_export->export_folder(), m_dir.path() + QLatin1Char('/'));
        QCOMPARE(m_log.depth(), 0);
        if (separator == 0)
            QVERIFY(lt::screenshot(m_export, QStringLiteral("logger_export")));
    }

    // A format is used if it has exactly one conversion that fits a number; otherwise the value is
    // shown with three decimals, as "21,500". The decimal point becomes a comma in both cases.
    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("preset") << "%.2f" << 21.5 << "21,50";
        QTest::newRow("no percent") << "Wert" << 21.5 << "21,500";
        QTest::newRow("empty") << "" << 21.5 << "21,500";
        // Only the point inside the number turns into a comma; the one after it belongs to the
        // format and stays.
        QTest::newRow("trailing point") << "%.2f." << 21.5 << "21,50.";
        // "%%" is a literal percent sign and does not count as a second conversion.
        QTest::newRow("literal percent") << "%.1f %%" << 21.5 << "21,5 %";
        QTest::newRow("width") << "%6.1f" << 21.5 << "  21,5";
        QTest::newRow("exponent") << "%.2e" << 21.5 << "2,15e+01";
        // The value is cut and not rounded: 21.5 gives 21.
        QTest::newRow("integer") << "%d" << 21.5 << "21";
        QTest::newRow("two conversions") << "%f %f" << 21.5 << "21,500";
        // %s, %p and %n expect a pointer and a star width expects an extra int. Given just a
        // double, printf would have undefined behaviour, so these formats must not reach it.
        QTest::newRow("string") << "%s" << 21.5 << "21,500";
        QTest::newRow("pointer") << "%p" << 21.5 << "21,500";
        QTest::newRow("write count") << "%n" << 21.5 << "21,500";
        QTest::newRow("star width") << "%*f" << 21.5 << "21,500";
        QTest::newRow("negative") << "%.3f" << -0.125 << "-0,125";
    }
    void formats()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CZT_Logger_Export::format_value(value, format), text);
    }

    // The text is limited to 255 characters and cut at the end: "x%300.1f" would give 301, and the
    // leading x is still there afterwards.
    void long_format_is_cut()
    {
        const QString t = CZT_Logger_Export::format_value(21.5, QStringLiteral("%999.1f"));
        QCOMPARE(t.size(), 255);
        const QString padded = CZT_Logger_Export::format_value(21.5, QStringLiteral("x%300.1f"));
        QCOMPARE(padded.size(), 255);
        QVERIFY(padded.startsWith(QLatin1Char('x')));
    }

    void formats_in_table()
    {
        // Empty date and time formats fall back to dd.MM.yyyy and hh:mm:ss, which the first two
        // cells show.
        w<QLineEdit>("m_lineEdit_format_date")->clear();
        w<QLineEdit>("m_lineEdit_format_time")->clear();
        w<QComboBox>("m_comboBox_format_value")->setEditText(QStringLiteral("Wert"));
        m_export->refresh();
        QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("12.06.2024"));
        QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("13:00:00"));
        QCOMPARE(table()->item(0, 4)->text(), QStringLiteral("21,500"));
        w<QLineEdit>("m_lineEdit_format_date")->setText(QStringLiteral("yyyy-MM-dd"));
        // The first entry of the list is an integer format: -3.25 becomes -3, cut towards zero.
        w<QComboBox>("m_comboBox_format_value")->setCurrentIndex(0);
        w<QPushButton>("pushButton_Update")->click();
        // Row 1 is the second k_temp record, although its time is the earliest. The rows keep the
        // order of the download.
        QCOMPARE(table()->item(1, 0)->text(), QStringLiteral("2024-01-01"));
        QCOMPARE(table()->item(1, 4)->text(), QStringLiteral("-3"));
        // This record has the module numbers 31 and 0, unlike the 6 and 11 of row 0.
        QCOMPARE(table()->item(1, 5)->text(), QStringLiteral("UNKNOWN"));
    }

    // Quoting depends on the separator in use: 12;06;2024 is quoted with the semicolon and left
    // plain with the tab. A quote inside a field is doubled, so 12"06 is written as "12""06".
    void quoting_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("date_format");
        QTest::addColumn<QByteArray>("first_field");
        QTest::newRow("separator in the date") << 0 << "dd;MM;yyyy" << QByteArray("\"12;06;2024\";");
        QTest::newRow("semicolon, tab separator") << 1 << "dd;MM;yyyy" << QByteArray("12;06;2024\t");
        QTest::newRow("quote in the date") << 0 << "dd\"MM" << QByteArray("\"12\"\"06\";");
        QTest::newRow("tab in the date") << 1 << "dd\tMM" << QByteArray("\"12\t06\"\t");
    }
    // A field holding the separator, a quote or a line break is quoted.
    void quoting()
    {
        QFETCH(int, separator);
        QFETCH(QString, date_format);
        QFETCH(QByteArray, first_field);
        w<QComboBox>("m_comboBox_trennzeichen")->setCurrentIndex(separator);
        w<QLineEdit>("m_lineEdit_format_date")->setText(date_format);
        m_export->refresh();
        m_export->answer = m_dir.filePath(QStringLiteral("q.csv"));
        w<QPushButton>("pushButton_Speichern")->click();
        QFile f(m_export->answer);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY2(lines[1].startsWith(first_field), lines[1].constData());
        QVERIFY(lines[1].endsWith(separator ? "LOGGER\t\r" : "LOGGER;\r"));
    }

    // A file that opens but takes no data is reported, not left silent.
    void write_failure_is_told()
    {
        // On Linux this device can be opened, but writing to it fails as on a full disk. That
        // makes the error come after a successful open; elsewhere the test is skipped.
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("no /dev/full");
        m_export->refresh();
        m_export->answer = QStringLiteral("/dev/full");
        w<QPushButton>("pushButton_Speichern")->click();
        QCOMPARE(m_export->infos, QStringList{QStringLiteral("Fehler beim Schreiben der Datei!")});
        QCOMPARE(m_log.depth(), 0);
    }

    void proposed_name()
    {
        m_export->set_address(ZT_Addr(2, 2, 2));
        m_export->refresh();
        QCOMPARE(table()->rowCount(), 1);
        m_export->answer = QString();
        w<QPushButton>("pushButton_Speichern")->click();
        QCOMPARE(m_export->proposed.size(), 1);
        const QString p = m_export->proposed[0];
        QCOMPARE(QFileInfo(p).absolutePath(), m_dir.path());
        // Each slash becomes an underscore. The dots may stay, because without slashes they are no
        // longer path steps.
        QCOMPARE(QFileInfo(p).fileName(), QStringLiteral("Keller_.._.._etc.csv"));
        // A name of dots alone would still mean the parent folder, so it is replaced as a whole.
        QCOMPARE(CZT_Logger_Export::proposed_name(QStringLiteral("/x/"), QStringLiteral("..")),
                 QStringLiteral("/x/_.csv"));
        QCOMPARE(CZT_Logger_Export::proposed_name(QStringLiteral("/x/"), QStringLiteral("a\\b:c")),
                 QStringLiteral("/x/a_b_c.csv"));
        // An address outside the tree: the folder alone, and the value
        // decoded with the telegram's own type.
        m_export->set_address(ZT_Addr(9, 9, 9));
        m_export->proposed.clear();
        m_export->refresh();
        // No record has this address, so the click on save ends in the message box before a file
        // is asked for.
        QCOMPARE(table()->rowCount(), 0);
        w<QPushButton>("pushButton_Speichern")->click();
        QCOMPARE(m_export->proposed, QStringList());
        QCOMPARE(m_export->infos.size(), 1);
    }

    void boxes()
    {
        // Without a current view the table stays empty: no data.
        m_on->store->m_settings_logger.m_list_view.clear();
        m_form->apply_settings(false);
        m_export->refresh();
        QCOMPARE(table()->rowCount(), 0);
        // Without a view there is not even a header row.
        QCOMPARE(table()->columnCount(), 0);
        w<QPushButton>("pushButton_Speichern")->click();
        QCOMPARE(m_export->infos,
                 QStringList{"Keine Daten zur Anzeige vorhanden!\nBitte laden Sie erst die Daten vom Server."});
        QCOMPARE(m_export->proposed, QStringList());
        // A file that cannot be opened.
        lt::add_view(*m_on->store, "Klima", {k_temp});
        m_form->apply_settings(false);
        m_export->refresh();
        // The downloaded records have survived the change of views, so no new download is needed.
        QCOMPARE(table()->rowCount(), 3);
        m_export->infos.clear();
        // The folder does not exist, so the file cannot be created.
        m_export->answer = m_dir.filePath(QStringLiteral("fehlt/x.csv"));
        w<QPushButton>("pushButton_Speichern")->click();
        QCOMPARE(m_export->infos, QStringList{"Fehler beim Öffnen der Datei!"});
        // The folder is taken over from the chosen path even though opening the file failed.
        QCOMPARE(m_export->export_folder(), m_dir.filePath(QStringLiteral("fehlt")) + QLatin1Char('/'));
        QCOMPARE(m_log.depth(), 0);
    }

    void from_the_context_menu()
    {
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        // Stands in for the user's pick, so that no menu has to open.
        m_form->menu_choice = 6;
        // The first request comes before an item has been made current and has to pass without
        // harm. The second finds the item of k_temp.
        m_form->slot_tree_customContextMenuRequested(QPoint());
        tree->setCurrentItem(tree->topLevelItem(0));
        m_form->slot_tree_customContextMenuRequested(QPoint());
        // This dialog belongs to the form and is not m_export, so w() and table() cannot be used
        // on it.
        CZT_Logger_Export *dlg = m_form->export_dialog();
        QCOMPARE(dlg->address(), k_temp);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->findChild<QTableWidget *>("m_tableWidget")->rowCount(), 3);
    }
};

namespace {

// Sets the time zone before the application and the tests start, so the conversions to Berlin time
// see it from the beginning. The result of qExec(), 0 if nothing failed, becomes the result of the
// run.
int test_main(int argc, char **argv)
{
    lt::use_berlin_time();
    QApplication app(argc, argv);
    Tst_Export t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace

TARNO_TEST_MAIN_FUNCTION(test_main)
#include "tst_export.moc"

// The SQL console against the fake controller: 566 payloads, 567 lines and
// 568 rows, refused statements and the offline text; the form hands every
// message to the console once it exists.
#include "logger_test_util.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "logger/zt_logger_sql.h"
#include "support/test_registry.h"

// Drives the SQL console through the form that owns the message path, with a fake controller at
// the other end. Each test calls open_console() first, because the helpers reach the widgets
// through m_sql. A statement goes into the command field, run() clicks the start button, and the
// test looks at what the controller received. In the other direction the controller sends 567 for
// the info field and 568 for the table. Messages arrive asynchronously, so tests wait with until()
// or wait_for_message() before they compare.
class Tst_Sql : public QObject {
    Q_OBJECT
    std::unique_ptr<lt::Online> m_on;
    // The form gets this object's address, so it stands before m_form: members are destroyed in
    // reverse order and the log outlives the form.
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;
    // Taken from the form by open_console() and not reset by cleanup(), so it is valid only
    // between open_console() and the end of the same test.
    CZT_Logger_SQL *m_sql = nullptr;

    // The three widgets are looked up by type and object name; renaming one in the console makes
    // findChild() return null here.
    QPlainTextEdit *cmd() const { return m_sql->findChild<QPlainTextEdit *>("m_plainTextEdit_sql_cmd"); }
    QPlainTextEdit *info() const { return m_sql->findChild<QPlainTextEdit *>("m_plainTextEdit_sql_info"); }
    QTableWidget *table() const { return m_sql->findChild<QTableWidget *>("m_tableWidget"); }
    void run() { m_sql->findChild<QPushButton *>("pushButton_Start")->click(); }
    QStringList row(int r) const
    {
        QStringList out;
        for (int c = 0; c < table()->columnCount(); ++c)
            out << (table()->item(r, c) ? table()->item(r, c)->text() : QStringLiteral("<none>"));
        return out;
    }
    // With connect false the form is attached but the client stays unconnected, which is the state
    // offline() needs. menu_choice has to be set before the slot is called, and the dialogs check
    // proves that choice 3 opened the console and nothing else.
    void open_console(bool connect)
    {
        m_form.reset(new lt::Form(&m_log, true, false));
        m_on->attach(m_form.get());
        if (connect)
            QVERIFY(m_on->connect_client());
        m_form->menu_choice = 3;
        m_form->slot_button_edit_addr_clicked();
        QCOMPARE(m_form->dialogs, QStringList{"CZT_Logger_SQL"});
        QVERIFY(m_form->has_sql_dialog());
        m_sql = m_form->sql_dialog();
    }

private slots:
    void init()
    {
        m_on.reset(new lt::Online);
        m_log = lt::Host_Log();
        m_on->bind(m_log);
    }
    void cleanup()
    {
        // The form goes first, while the Online object it was attached to still exists.
        m_form.reset();
        m_on.reset();
    }

    // The expected payload is the statement in Latin-1 followed by one zero byte, so an empty
    // statement still sends a single byte.
    void statements_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QString() << QByteArray(1, '\0');
        // The statement has 32 characters; the explicit length 33 takes the closing zero in, where
        // a plain C string would stop before it.
        QTest::newRow("count") << "SELECT COUNT(*) FROM ZT_LOG_V1 ;"
                               << QByteArray("SELECT COUNT(*) FROM ZT_LOG_V1 ;\0", 33);
        // In Latin-1 ü and ß are one byte each, fc and df. The literal is split after \xdf because
        // the following e would otherwise be read as another hex digit.
        QTest::newRow("Latin-1") << QStringLiteral("SELECT * FROM ZT_LOG_V1 WHERE DATE_STR = 'Grüße' ;")
                                 << QByteArray("SELECT * FROM ZT_LOG_V1 WHERE DATE_STR = 'Gr\xfc\xdf" "e' ;") +
                                        QByteArray(1, '\0');
    }
    void statements()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, payload);
        open_console(true);
        cmd()->setPlainText(text);
        run();
        tt::Fake_Message m;
        QVERIFY(m_on->fake->wait_for_message(566, 5000, &m));
        QCOMPARE(m.payload, payload);
        QCOMPARE(info()->toPlainText(), QString());
    }

    void answers()
    {
        open_console(true);
        // Answers of a first statement.
        m_on->fake->send_message(568, tt::Fake_Controller::text("a\tb\tc\td\te"));
        // Waiting for this row gives the next run something to empty.
        QVERIFY(m_on->until([&] { return table()->rowCount() == 1; }));
        cmd()->setPlainText(QStringLiteral("SELECT * FROM ZT_LOG_V1 ;"));
        run();
        QVERIFY(m_on->fake->wait_for_message(566));
        // The run drops the columns too, so the five of the earlier answer do not carry over.
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(table()->columnCount(), 0);
        m_on->fake->send_message(567, tt::Fake_Controller::text("OK"));
        m_on->fake->send_message(567, tt::Fake_Controller::text("3 Zeilen – fertig"));
        m_on->fake->send_message(568, tt::Fake_Controller::text("1\t\t3\t4\t5"));
        m_on->fake->send_message(568, tt::Fake_Controller::text("x\ty\tz"));
        m_on->fake->send_message(568, tt::Fake_Controller::text("1\t2\t3\t4\t5\t6"));
        // An empty text still makes a row with one empty cell, while the message sent without a
        // text adds none: five messages, four rows.
        m_on->fake->send_message(568, tt::Fake_Controller::text(""));
        m_on->fake->send_message(568);
        QVERIFY(m_on->until([&] { return table()->rowCount() == 4; }));
        // until() returns at the fourth row; the extra time lets a wrongly added fifth show up.
        tt::Fake_Controller::pump(50);
        QCOMPARE(info()->toPlainText(), QStringLiteral("OK\n3 Zeilen – fertig"));
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(table()->columnCount(), 6);
        QCOMPARE(row(0), (QStringList{"1", "", "3", "4", "5", "<none>"}));
        QCOMPARE(row(1), (QStringList{"x", "y", "z", "<none>", "<none>", "<none>"}));
        QCOMPARE(row(2), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(row(3), (QStringList{"", "<none>", "<none>", "<none>", "<none>", "<none>"}));
        // The console is hidden: answers still arrive through the form.
        QVERIFY(!m_sql->isVisible());
        m_on->fake->send_message(567, tt::Fake_Controller::text("spät"));
        // The leading line break shows that the text was appended to the earlier lines.
        QVERIFY(m_on->until([&] { return info()->toPlainText().endsWith(QStringLiteral("\nspät")); }));
        QVERIFY(lt::screenshot(m_sql, QStringLiteral("logger_sql_console")));
        // A new run empties both.
        run();
        // Nothing is pumped after the click, so the run has to empty both fields before it
        // returns.
        QCOMPARE(info()->toPlainText(), QString());
        QCOMPARE(table()->rowCount(), 0);
    }

    void wide_rows_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("notice"); // empty: none
        // The notices below spell out 10001, 30000 and 10000, so they have to change together with
        // this constant.
        const int most = CZT_Logger_SQL::k_columns_max;
        QTest::newRow("at the bound") << most << most << QString();
        QTest::newRow("one more") << most + 1 << most
                                  << "Eine Ergebniszeile hat 10001 Spalten; die Tabelle zeigt die ersten 10000.";
        QTest::newRow("three times") << 3 * most << most
                                     << "Eine Ergebniszeile hat 30000 Spalten; die Tabelle zeigt die ersten 10000.";
    }
    // A row of more fields than the table shows keeps its first fields and
    // tells so once per run in the info field.
    void wide_rows()
    {
        QFETCH(int, fields);
        QFETCH(int, columns);
        QFETCH(QString, notice);
        open_console(true);
        QByteArray row;
        // Only every thousandth field has a text, such as "Grü9000" in field 9000; the others are
        // empty, including field 9999, the last one shown.
        for (int i = 0; i < fields; ++i)
            row += (i ? "\t" : "") + (i % 1000 == 0 ? QByteArray("Grü") + QByteArray::number(i) : QByteArray());
        m_on->fake->send_message(568, tt::Fake_Controller::text(row));
        // The same wide row twice: the exact comparison of the info field fails if the notice
        // comes a second time.
        m_on->fake->send_message(568, tt::Fake_Controller::text(row));
        m_on->fake->send_message(568, tt::Fake_Controller::text("a\tb"));
        QVERIFY(m_on->until([&] { return table()->rowCount() == 3; }));
        QCOMPARE(table()->columnCount(), columns);
        QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("Grü0"));
        QCOMPARE(table()->item(1, 9000)->text(), QStringLiteral("Grü9000"));
        QCOMPARE(table()->item(1, columns - 1)->text(), QString());
        QCOMPARE(table()->item(2, 1)->text(), QStringLiteral("b"));
        QCOMPARE(info()->toPlainText(), notice);
        if (fields == CZT_Logger_SQL::k_columns_max + 1)
            QVERIFY(lt::screenshot(m_sql, QStringLiteral("logger_sql_wide_row")));
        // A new run tells again.
        run();
        // The answer is sent only after the new statement has arrived, so that its row counts for
        // the new run.
        QVERIFY(m_on->fake->wait_for_message(566));
        m_on->fake->send_message(568, tt::Fake_Controller::text(row));
        QVERIFY(m_on->until([&] { return table()->rowCount() == 1; }));
        QCOMPARE(info()->toPlainText(), notice);
    }

    // The euro sign and the emoji have no Latin-1 code. The emoji is two UTF-16 units in a QString
    // but must be named as one code point, U+1F600. The zero character would fit, but it is also
    // the byte that closes a payload.
    void refused_statements_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cause");
        QTest::newRow("euro sign") << QStringLiteral("DELETE FROM ZT_LOG_V1 WHERE DATA_VALUE > '5€' ;")
                                   << QStringLiteral("\"€\" (U+20AC)");
        QTest::newRow("emoji") << QStringLiteral("SELECT '\U0001F600' ;") << QStringLiteral("(U+1F600)");
        QTest::newRow("zero") << QStringLiteral("SELECT 1;") + QChar(0) + QStringLiteral("DELETE FROM ZT_LOG_V1;")
                              << QStringLiteral("(U+0000)");
    }
    void refused_statements()
    {
        QFETCH(QString, text);
        QFETCH(QString, cause);
        open_console(true);
        cmd()->setPlainText(text);
        run();
        // Gives a wrongly sent statement time to reach the controller; a count of 0 right after
        // the click would prove nothing.
        tt::Fake_Controller::pump(100);
        QCOMPARE(m_on->fake->count(566), 0);
        QVERIFY2(info()->toPlainText().contains(cause), qPrintable(info()->toPlainText()));
        QVERIFY(info()->toPlainText().contains(QStringLiteral("nicht gesendet")));
    }

    void offline()
    {
        open_console(false);
        cmd()->setPlainText(QStringLiteral("SELECT * FROM ZT_LOG_V1 ;"));
        run();
        // The notice is expected without pumping, so it has to be written during the click itself.
        QCOMPARE(info()->toPlainText(), QStringLiteral("Keine Verbindung zur Steuerung"));
        QCOMPARE(table()->rowCount(), 0);
    }

    void templates_and_columns()
    {
        open_console(false);
        QMenu *cmds = m_sql->commands_menu();
        QMenu *cols = m_sql->columns_menu();
        QCOMPARE(cmds->actions().size(), 8);
        QCOMPARE(cols->actions().size(), 8);
        QCOMPARE(cmds->actions()[4]->text(), QStringLiteral("COUNT"));
        QCOMPARE(cols->actions()[7]->text(), QStringLiteral("DATA_VALUE"));
        // Each entry is inserted behind the text already there. A column name brings a trailing
        // space, as in "DST_ADDR_STR ", and a template does not.
        cmds->actions()[0]->trigger();
        cols->actions()[4]->trigger();
        cmds->actions()[0]->trigger();
        cmds->actions()[3]->trigger();
        QCOMPARE(cmd()->toPlainText(),
                 QStringLiteral("SELECT * FROM ZT_LOG_V1 ;DST_ADDR_STR SELECT * FROM ZT_LOG_V1 ;SELECT * FROM ZT_LOG_V1 "
                                "WHERE DATE_STR >= '2016-05-01 00:00:00:000' AND DATE_STR <= '2016-05-02 "
                                "00:00:00:000';"));
        // Unknown numbers and no action insert nothing.
        QAction stray(QStringLiteral("x"), nullptr);
        stray.setData(9);
        m_sql->slot_mneu_cmd_triggered(&stray);
        m_sql->slot_mneu_column_triggered(nullptr);
        cmd()->clear();
        cmds->actions()[7]->trigger();
        QCOMPARE(cmd()->toPlainText(),
                 QStringLiteral("DELETE FROM ZT_LOG_V1 WHERE DST_ADDR_STR = '0/0/0' AND DATE_STR LIKE '2016-04-08%';"));
        QCOMPARE(m_sql->windowTitle(), QStringLiteral("SQL Befehl"));
        QCOMPARE(m_sql->size(), QSize(399, 376));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file; it has to
// follow the class.
TARNO_TEST_MAIN(Tst_Sql)
#include "tst_sql.moc"

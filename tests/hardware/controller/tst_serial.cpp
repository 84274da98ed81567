// The serial-port dialog and its port text: reading, writing back, the
// manual port name, short texts, ";" refused, indexes beyond a list kept.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_serial.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Drives the serial dialog through its port text, six fields that each end in ";": interface
// index, manual port name, then the indexes for baud rate, data bits, parity and stop bits. The
// tests feed a text to set_port_string(), look at widgets found by object name, and compare what
// port_string() gives back. Every test and data row builds its own dialog, so no selection carries
// over. The two tests that run exec() set up a watcher first, which presses the button while
// exec() is blocking.
class Tst_Serial : public QObject {
    Q_OBJECT
private:
    static QComboBox *combo(CZT_HW_Settings_Serial &d, const char *name)
    {
        // findChild() returns null when no child has that name, so a renamed list shows up clearly
        // in form(), which checks the pointer with QVERIFY2.
        return d.findChild<QComboBox *>(QLatin1String(name));
    }
    static QLineEdit *manual(CZT_HW_Settings_Serial &d)
    {
        return d.findChild<QLineEdit *>(QStringLiteral("m_lineEdit_port_manual"));
    }

private slots:
    void form()
    {
        CZT_HW_Settings_Serial d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Schnittstellenparameter"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(d.isModal());
        const struct {
            const char *name;
            int count;
            const char *first;
            const char *last;
        } lists[] = {
            {"m_comboBox_comm_typ", 6, "tarnovalis CPU Onboard", "Manuell"},
            {"m_comboBox_baud", 15, "110", "256000"},
            {"m_comboBox_databit", 2, "7", "8"},
            {"m_comboBox_parity", 3, "keines", "ungerade"},
            {"m_comboBox_stopbit", 2, "1", "2"},
        };
        for (const auto &l : lists) {
            QComboBox *c = combo(d, l.name);
            QVERIFY2(c, l.name);
            QCOMPARE(c->count(), l.count);
            QCOMPARE(c->currentIndex(), 0);
            QCOMPARE(c->itemText(0), QString::fromLatin1(l.first));
            QCOMPARE(c->itemText(l.count - 1), QString::fromLatin1(l.last));
        }
        // Ties index 6 to 9600, the baud index used by several port texts below.
        QCOMPARE(combo(d, "m_comboBox_baud")->itemText(6), QStringLiteral("9600"));
        QVERIFY(manual(d)->text().isEmpty());
        // A new dialog does not hide the name field although interface 0 is selected. It is
        // set_port_string() that settles this: in texts() even the empty text hides it.
        QVERIFY(!manual(d)->isHidden());
        QCOMPARE(d.port_string(), QStringLiteral("0;;0;0;0;0;"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("interface");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<bool>("manual_shown");
        QTest::addColumn<QString>("written");
        // Traced by field: baud index 4 is "2400", data bit index 1 is "8", parity index 1 is
        // "gerade", stop bit index 0 is "1".
        QTest::newRow("onboard") << "0;com3;4;1;1;0;" << 0 << "2400" << "gerade" << false << "0;com3;4;1;1;0;";
        QTest::newRow("manual device") << "5;/dev/ttyUSB7;6;1;0;1;" << 5 << "9600" << "keines" << true
                                       << "5;/dev/ttyUSB7;6;1;0;1;";
        // Fewer than six fields refuse the text as a whole: neither the interface 3 nor the name x
        // is taken over.
        QTest::newRow("five fields") << "3;x;6;1;2" << 0 << "110" << "keines" << false << "0;;0;0;0;0;";
        QTest::newRow("empty") << "" << 0 << "110" << "keines" << false << "0;;0;0;0;0;";
        // With six fields present the text is taken: the name stays, and each field that is no
        // number counts as 0.
        QTest::newRow("no numbers") << "a;n;b;c;d;e;" << 0 << "110" << "keines" << false << "0;n;0;0;0;0;";
        // The seventh field is dropped when the text is written back.
        QTest::newRow("seven fields") << "1;;12;1;2;1;9;" << 1 << "115200" << "ungerade" << false << "1;;12;1;2;1;";
        // Six values without the last ";" are enough; writing adds it.
        QTest::newRow("no end") << "2;;8;0;0;0" << 2 << "19200" << "keines" << false << "2;;8;0;0;0;";
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(int, interface);
        QFETCH(QString, baud);
        QFETCH(QString, parity);
        QFETCH(bool, manual_shown);
        QFETCH(QString, written);
        CZT_HW_Settings_Serial d;
        d.set_port_string(text);
        QCOMPARE(combo(d, "m_comboBox_comm_typ")->currentIndex(), interface);
        QCOMPARE(combo(d, "m_comboBox_baud")->currentText(), baud);
        QCOMPARE(combo(d, "m_comboBox_parity")->currentText(), parity);
        // isHidden() tells whether the field itself was hidden, so it works here although the
        // dialog is never shown.
        QCOMPARE(!manual(d)->isHidden(), manual_shown);
        QCOMPARE(d.port_string(), written);
        // The reader alone gives the same fields back.
        ZT_Serial_Port p;
        // Rows whose text read() refuses are left out here, as there are no fields to compare.
        if (p.read(text))
            QCOMPARE(p.text(), written);
    }

    void onboard_selection()
    {
        CZT_HW_Settings_Serial d;
        d.set_port_string(QStringLiteral("0;com3;4;1;1;0;"));
        QCOMPARE(combo(d, "m_comboBox_comm_typ")->currentText(), QStringLiteral("tarnovalis CPU Onboard"));
        QCOMPARE(combo(d, "m_comboBox_databit")->currentText(), QStringLiteral("8"));
        QCOMPARE(combo(d, "m_comboBox_stopbit")->currentText(), QStringLiteral("1"));
        // Choosing "Manuell" shows the name field; leaving it hides it.
        combo(d, "m_comboBox_comm_typ")->setCurrentIndex(5);
        QVERIFY(!manual(d)->isHidden());
        combo(d, "m_comboBox_comm_typ")->setCurrentIndex(1);
        QVERIFY(manual(d)->isHidden());
        // Hiding the name field does not clear it: com3 is still written, and only the interface
        // changed from 0 to 1.
        QCOMPARE(d.port_string(), QStringLiteral("1;com3;4;1;1;0;"));
    }

    void semicolon_refused()
    {
        CZT_HW_Settings_Serial d;
        d.set_port_string(QStringLiteral("5;;6;1;0;0;"));
        d.show();
        QLineEdit *e = manual(d);
        e->setFocus();
        // The keys arrive one by one, so only the ";" is lost and the "S0" after it still gets in.
        QTest::keyClicks(e, QStringLiteral("tty;S0"));
        QCOMPARE(e->text(), QStringLiteral("ttyS0"));
        QCOMPARE(d.port_string(), QStringLiteral("5;ttyS0;6;1;0;0;"));
        // Six closed fields split into seven parts, the last one empty. A ";" inside the name
        // would make it eight and shift the fields behind it.
        QCOMPARE(d.port_string().split(QLatin1Char(';')).size(), 7);
    }

    void index_beyond_a_list_is_kept()
    {
        CZT_HW_Settings_Serial d;
        d.set_port_string(QStringLiteral("20;;20;1;7;0;"));
        // The baud list has 15 entries, so index 20 selects nothing. The written text must still
        // hold 20 and not the -1 of the empty selection.
        QCOMPARE(combo(d, "m_comboBox_baud")->currentIndex(), -1);
        QVERIFY(manual(d)->isHidden());
        QCOMPARE(d.port_string(), QStringLiteral("20;;20;1;7;0;"));
        // Accepted without a change: the stored text stands.
        ot::Box_Watcher watcher;
        // Has to be set before exec(), which returns only once the dialog is closed.
        watcher.dialog_handler = [](QWidget *w) {
            auto *b = w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            b->button(QDialogButtonBox::Ok)->click();
            return true;
        };
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.port_string(), QStringLiteral("20;;20;1;7;0;"));
        // Picked: the entry's index.
        combo(d, "m_comboBox_baud")->setCurrentIndex(6);
        // Only the picked field changes; interface 20 and parity 7 are beyond their lists too and
        // stay as they were read.
        QCOMPARE(d.port_string(), QStringLiteral("20;;6;1;7;0;"));
    }

    void cancel_rejects()
    {
        CZT_HW_Settings_Serial d;
        ot::Box_Watcher watcher;
        watcher.dialog_handler = [](QWidget *w) {
            w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
            return true;
        };
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
};

TARNO_TEST_MAIN(Tst_Serial)
#include "tst_serial.moc"

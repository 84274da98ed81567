// "Wert senden": the type table (page, range, focus) and the bytes that
// reach the fake controller on 127.0.0.1 for each page, the date and time
// typed with the keys too.
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

#include "address/zt_dlg_sendvalue.h"
#include "address_test_support.h"
#include "model/zt_eis.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/typed_dates.h"

// Drives the real send dialog against a fake controller and checks which bytes arrive there. One
// link is opened for the whole run, while the store, the host and the dialog are built anew before
// each data row, so that no row sees another's state. A test normally starts with open(), which
// gives the dialog an address record and shows it, then works the widgets and collects the result
// through sent(). The received list belongs to the shared link and is emptied in init(), which is
// why the tests can count telegrams from zero.
class Tst_Send_Value : public QObject {
    Q_OBJECT
    std::unique_ptr<at::Link> m_link;
    // The global g_project_store and m_host.m_store are plain pointers to this object, so both
    // must be set again whenever it is replaced.
    std::unique_ptr<ZT_Project_Store> m_store;
    at::Test_Host m_host;
    // Built with the address of m_host and therefore declared after it: members are destroyed in
    // reverse order, so the dialog goes first.
    std::unique_ptr<CZT_Dlg_SendValue> m_dlg;

    // Finds a child by object name and type. The result is null if either does not match, and the
    // callers use it without a check, so a widget renamed in the form must be renamed here too.
    template <class T> T *w(const char *name) { return m_dlg->findChild<T *>(QLatin1String(name)); }
    // Loads a record for group 1/2/3 into the dialog. The signed flag is set before the assignment
    // because the dialog works on its own m_addr_db, and update_form() comes after it so that the
    // page and the range follow the new type.
    void open(int typ, bool is_signed = false)
    {
        ZT_Addr_Db db(1, 2, 3, "Wert", typ);
        db.m_data_signed = is_signed ? 1 : 0;
        m_dlg->m_addr_db = db;
        m_dlg->show();
        m_dlg->update_form();
    }
    // Waits until count telegrams have arrived and then returns all of them, not just count, so a
    // surplus one that is already there makes the caller's size check fail. On a timeout the list
    // is empty and that check reports 0.
    QList<at::Sent_Tgm> sent(int count)
    {
        if (!m_link->fake.wait_for_count(count))
            return {};
        return m_link->telegrams();
    }

private slots:
    // The connection is made once, since the tests only need an empty received list and not a new
    // link. If it fails here, QtTest runs none of the test functions.
    void initTestCase()
    {
        m_link.reset(new at::Link);
        QVERIFY(m_link->open());
    }
    // QtTest calls this before every data row, not just once for each test function.
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        // bytes_sent() expects this address back as the sender of the telegram.
        m_store->m_settings_knx.m_addr_src = ZT_Addr(1, 1, 77);
        // A fresh host also undoes what a test changed in it, such as the client that
        // disconnected_sends_nothing() takes away.
        m_host = at::Test_Host();
        m_host.m_store = m_store.get();
        m_host.m_client = m_link->client.get();
        m_dlg.reset(new CZT_Dlg_SendValue(nullptr, &m_host));
        m_link->fake.clear_received();
    }
    // The dialog goes first because it reaches the store through the host. The global pointer is
    // cleared before the store is deleted, so it does not point at freed memory in between.
    void cleanup()
    {
        m_dlg.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    // Checks the dialog as constructed, before any open(). Page 2 is thus the page it starts with,
    // the one that type 9 leads to in type_table().
    void form()
    {
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Wert senden"));
        QVERIFY(!(m_dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!m_dlg->isModal());
        QCOMPARE(w<QComboBox>("m_comboBox_data_typ")->count(), 18);
        QCOMPARE(w<QComboBox>("m_comboBox_data_typ")->itemText(0), QStringLiteral("EIS 0 - Konstanter Wert"));
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), 2);
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->count(), 6);
        // One character more than the 254 bytes that are sent; the row "15 longest" depends on
        // this difference.
        QCOMPARE(w<QLineEdit>("m_lineEdit_string")->maxLength(), 255);
        // The range spans exactly 100 years, so the two-digit year in the telegram fits just one
        // of them: 95 is 1995 and 24 is 2024.
        QCOMPARE(w<QDateEdit>("m_dateEdit")->minimumDate(), QDate(1990, 1, 1));
        QCOMPARE(w<QDateEdit>("m_dateEdit")->maximumDate(), QDate(2089, 12, 31));
    }

    void type_table_data()
    {
        QTest::addColumn<int>("before"); // type shown first, -1 none
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("is_signed");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QString>("focus");
        // The signed flag alone moves the range of type 10: -32768 to 32767 with it, 0 to 65535
        // without it.
        QTest::newRow("10 signed") << -1 << 10 << true << 1 << -32768 << 32767 << "m_spinBox_value_int";
        QTest::newRow("10") << -1 << 10 << false << 1 << 0 << 65535 << "m_spinBox_value_int";
        // Unlike type 10, the signed range of type 2 is symmetric and stops at -32767; type 14
        // does the same with -127.
        QTest::newRow("2 signed") << -1 << 2 << true << 1 << -32767 << 32767 << "m_spinBox_value_int";
        QTest::newRow("14 signed") << -1 << 14 << true << 1 << -127 << 127 << "m_spinBox_value_int";
        QTest::newRow("11") << -1 << 11 << false << 1 << -2147483647 << 2147483647 << "m_spinBox_value_int";
        QTest::newRow("6") << -1 << 6 << false << 1 << 0 << 100 << "m_spinBox_value_int";
        // Types shown on another page still have the range of the integer box checked, here -65535
        // to 65535.
        QTest::newRow("1") << -1 << 1 << false << 0 << -65535 << 65535 << "m_spinBox_value_bit";
        // An empty focus name makes type_table() skip the focus check.
        QTest::newRow("3") << -1 << 3 << false << 5 << -65535 << 65535 << "";
        QTest::newRow("4") << -1 << 4 << false << 4 << -65535 << 65535 << "m_dateEdit";
        QTest::newRow("9") << -1 << 9 << false << 2 << -65535 << 65535 << "m_lineEdit_float";
        QTest::newRow("15") << -1 << 15 << false << 3 << -65535 << 65535 << "m_lineEdit_string";
        // Type 12 stays on the page of the type shown before it: page 1 after 13 and page 3 after
        // 15. These two rows therefore need a type in "before", and their result depends on it.
        QTest::newRow("12 after 13") << 13 << 12 << false << 1 << 0 << 255 << "";
        QTest::newRow("12 after 15") << 15 << 12 << false << 3 << -65535 << 65535 << "";
    }
    void type_table()
    {
        QFETCH(int, before);
        QFETCH(int, typ);
        QFETCH(bool, is_signed);
        QFETCH(int, page);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QString, focus);
        // With a "before" type the dialog opens on that one, and the type under test is then
        // chosen in the combo box as a user would do it.
        open(before >= 0 ? before : typ, is_signed);
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus can only be checked after this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        if (before >= 0)
            w<QComboBox>("m_comboBox_data_typ")->setCurrentIndex(typ);
        QCOMPARE(m_dlg->m_addr_db.m_data_typ, typ);
        // The position in the combo box equals the type number, which is why the tests pass a type
        // straight to setCurrentIndex().
        QCOMPARE(w<QComboBox>("m_comboBox_data_typ")->currentIndex(), typ);
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->currentIndex(), page);
        QCOMPARE(w<QSpinBox>("m_spinBox_value_int")->minimum(), lo);
        QCOMPARE(w<QSpinBox>("m_spinBox_value_int")->maximum(), hi);
        if (!focus.isEmpty()) {
            // Guards the next line, which would otherwise follow a null pointer.
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        }
        // The 1 and the 3 come from the group 1/2/3 that open() puts into the record; the type
        // must not disturb them.
        QCOMPARE(w<QSpinBox>("m_spinBox_hg")->value(), 1);
        QCOMPARE(w<QSpinBox>("m_spinBox_ug")->value(), 3);
    }

    // Changing the type reads the stored bytes in a new way and does not convert them. 0x0C 0x1A
    // has exponent 1 and mantissa 0x41A = 1050, so as a KNX 16-bit float it is 0.01 * 1050 * 2 =
    // 21.
    void switching_type_keeps_bytes()
    {
        open(1);
        // Written straight into the dialog's record after open(), so the form only learns of these
        // bytes through the type change below.
        m_dlg->m_addr_db.m_data[0] = 0x0C;
        m_dlg->m_addr_db.m_data[1] = 0x1A;
        w<QComboBox>("m_comboBox_data_typ")->setCurrentIndex(5);
        QCOMPARE(w<QLineEdit>("m_lineEdit_float")->text(),
                 QStringLiteral("%1").arg(decode_knx_float16_value(m_dlg->m_addr_db.get_data())));
        // The whole text is selected, so the next key typed replaces the value.
        QCOMPARE(w<QLineEdit>("m_lineEdit_float")->selectedText(), w<QLineEdit>("m_lineEdit_float")->text());
        QCOMPARE(m_dlg->m_addr_db.m_data[0], uchar(0x0C));
    }

    void bytes_sent_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("bytes");
        // 21.5 is 1.34375 * 2^4, as an IEEE single 0x41AC0000, sent high byte first. The length is
        // given because a QByteArray built from the bare literal would end at the first zero byte.
        QTest::newRow("9 decimal comma") << 9 << "21,5" << QByteArray("\x41\xAC\x00\x00", 4);
        // Text that is no number is sent as the value 0 and does not stop the sending.
        QTest::newRow("5 no number") << 5 << "abc" << QByteArray("\x00\x00", 2);
        // The first byte holds the day above the hour: 7 * 32 + 13 = 237 = 0xED. Minute 45 is 0x2D
        // and second 10 is 0x0A.
        QTest::newRow("3 Sunday") << 3 << "13:45:10" << QByteArray("\xED\x2D\x0A", 3);
        // Day, month and two-digit year, one byte each: 31 = 0x1F, 12 = 0x0C, 24 = 0x18.
        QTest::newRow("4 2024") << 4 << "31.12.2024" << QByteArray("\x1F\x0C\x18", 3);
        QTest::newRow("4 1995") << 4 << "31.12.1995" << QByteArray("\x1F\x0C\x5F", 3);
        // 40000 is 0x9C40 and only fits the unsigned range of type 10, the one open() selects by
        // default.
        QTest::newRow("10") << 10 << "40000" << QByteArray("\x9C\x40", 2);
        // 70000 = 65536 + 4464, which is 0x00011170 in four bytes.
        QTest::newRow("12 from the integer page") << 12 << "70000" << QByteArray("\x00\x01\x11\x70", 4);
        // Type 0 sends a single zero byte whatever was typed; the number itself ends up in the
        // record's comment, which bytes_sent() checks at the end.
        QTest::newRow("0 constant") << 0 << "7,25" << QByteArray(1, '\0');
        // Short text is filled up with zero bytes, so the telegram has 254 bytes whatever the
        // length of the text.
        QTest::newRow("15 text") << 15 << "Hallo" << QByteArray("Hallo").leftJustified(254, '\0');
        // 300 characters are cut to 255 by the field and to 254 on the way out.
        QTest::newRow("15 longest") << 15 << QString(300, QLatin1Char('x')) << QByteArray(254, 'x');
    }
    void bytes_sent()
    {
        QFETCH(int, typ);
        QFETCH(QString, input);
        QFETCH(QByteArray, bytes);
        // Type 12 keeps the page it finds, so type 11 is opened first to bring up the integer
        // page, whose range also admits 70000.
        open(typ == 12 ? 11 : typ);
        if (typ == 12)
            w<QComboBox>("m_comboBox_data_typ")->setCurrentIndex(12);
        // Moves the target from 1/2/3 to 3/4/5, which shows that the group is read from the boxes
        // at sending time and not from the record open() loaded.
        w<QSpinBox>("m_spinBox_hg")->setValue(3);
        w<QSpinBox>("m_spinBox_mg")->setValue(4);
        w<QSpinBox>("m_spinBox_ug")->setValue(5);
        // Chosen by page and not by type, because several types share a page and type 12 has none
        // of its own.
        switch (w<QStackedWidget>("m_stackedWidget")->currentIndex()) {
        case k_send_page_int:
            // setValue() clamps to the current range, so a row's number must lie within the range
            // of its type or other bytes are sent.
            w<QSpinBox>("m_spinBox_value_int")->setValue(input.toInt());
            break;
        case k_send_page_float:
            w<QLineEdit>("m_lineEdit_float")->setText(input);
            break;
        case k_send_page_string:
            w<QLineEdit>("m_lineEdit_string")->setText(input);
            break;
        case k_send_page_date:
            w<QDateEdit>("m_dateEdit")->setDate(QDate::fromString(input, QStringLiteral("dd.MM.yyyy")));
            break;
        case k_send_page_time:
            w<QTimeEdit>("m_timeEdit")->setTime(QTime::fromString(input, QStringLiteral("HH:mm:ss")));
            break;
        // Reached for the bit page, which has no value to enter here; press_and_release() covers
        // it.
        default:
            QFAIL("page");
        }
        w<QPushButton>("m_pushButton_send")->click();
        const QList<at::Sent_Tgm> got = sent(1);
        // Must come before first(), which may not be called on an empty list.
        QCOMPARE(got.size(), 1);
        const at::Sent_Tgm &t = got.first();
        QCOMPARE(t.cmd, 2);
        QCOMPARE(t.module_src, 4);
        QCOMPARE(t.module_dst, 2);
        QCOMPARE(t.sender, ZT_Addr(1, 1, 77));
        QCOMPARE(t.group, ZT_Addr(3, 4, 5));
        QCOMPARE(t.data_typ, typ);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(t.data.toHex(' '), bytes.toHex(' '));
        if (typ == 0)
            QCOMPARE(m_dlg->m_addr_db.m_str_comment, QByteArray("#7.250000"));
        // The field holds 255 characters; the 255th is copied, not sent.
        if (typ == 15 && input.size() > 254)
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(m_dlg->m_addr_db.m_data), k_addr_data_size),
                     QByteArray(255, 'x'));
    }

    // Typed after a click or Ctrl+A, then "Senden" clicked or Return, right
    // away or after Tab. The date field has the focus when the dialog opens
    // (a click then puts the caret where it lands); "from": the click comes
    // from the address field.
    void typed_date_time_sent_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("from");
        // The enum travels as an int, so the column needs no metatype of its own;
        // typed_date_time_sent() casts it back.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("confirm"); // "send", "tab send", "return" (it sends), "return send"
        QTest::addColumn<QByteArray>("bytes");
        const int click = int(tt::Date_Start::click);
        const int click_text = int(tt::Date_Start::click_text);
        const int select_all = int(tt::Date_Start::select_all);
        // The host's day is a Sunday (7 in bits 5 to 7).
        QTest::newRow("time: click, digits, Senden")
            << 3 << false << click << "134510" << "send" << QByteArray("\xED\x2D\x0A", 3);
        // 7 * 32 + 7 = 231 = 0xE7, followed by minute 15 = 0x0F and second 9.
        QTest::newRow("time: Ctrl+A, digits, Tab, Senden")
            << 3 << false << select_all << "071509" << "tab send" << QByteArray("\xE7\x0F\x09", 3);
        QTest::newRow("time: click, digits, Return, Senden")
            << 3 << false << click << "220001" << "return send" << QByteArray("\xF6\x00\x01", 3);
        // Only one digit of the seconds is typed. It counts as second 1 and replaces the 4 that
        // the field was preset with.
        QTest::newRow("time: second half typed, Senden")
            << 3 << false << click << "13451" << "send" << QByteArray("\xED\x2D\x01", 3);
        QTest::newRow("date: click on the day, digits, Senden")
            << 4 << false << click_text << "31122024" << "send" << QByteArray("\x1F\x0C\x18", 3);
        // A leap day. The field is preset to 2020, itself a leap year, so 29.02. is a valid date
        // even before the year 2028 has been typed.
        QTest::newRow("date: click from the address, digits, Tab, Senden")
            << 4 << true << click << "29022028" << "tab send" << QByteArray("\x1D\x02\x1C", 3);
        QTest::newRow("date: Ctrl+A, digits, Senden")
            << 4 << false << select_all << "05031995" << "send" << QByteArray("\x05\x03\x5F", 3);
        QTest::newRow("date: Ctrl+A, digits, Return")
            << 4 << false << select_all << "01012031" << "return" << QByteArray("\x01\x01\x1F", 3);
    }
    void typed_date_time_sent()
    {
        QFETCH(int, typ);
        QFETCH(bool, from);
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QString, confirm);
        QFETCH(QByteArray, bytes);
        open(typ);
        QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
        // QTimeEdit and QDateEdit are siblings, so one branch is cast to their common base to give
        // the conditional a single type.
        QDateTimeEdit *field = typ == 3 ? static_cast<QDateTimeEdit *>(w<QTimeEdit>("m_timeEdit"))
                                        : w<QDateEdit>("m_dateEdit");
        // January: a day typed first is not cut to a shorter month.
        field->setDateTime(QDateTime(QDate(2020, 1, 4), QTime(4, 4, 4)));
        // Takes the focus away from the date field, so that the click which follows really comes
        // from another widget.
        if (from)
            tt::click(w<QSpinBox>("m_spinBox_ug"));
        tt::type_date(field, tt::Date_Start(start), keys);
        // The confirm text is read from both ends: "tab send" presses Tab and then clicks,
        // "return" only presses the key, and "return send" does both.
        if (confirm.startsWith(QLatin1String("tab")))
            QTest::keyClick(field, Qt::Key_Tab);
        if (confirm.startsWith(QLatin1String("return")))
            QTest::keyClick(field, Qt::Key_Return);
        if (confirm.endsWith(QLatin1String("send")))
            QTest::mouseClick(w<QPushButton>("m_pushButton_send"), Qt::LeftButton);
        const QList<at::Sent_Tgm> got = sent(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().data_typ, typ);
        QCOMPARE(got.first().group, ZT_Addr(1, 2, 3));
        QCOMPARE(got.first().data.toHex(' '), bytes.toHex(' '));
    }

    // A character that Latin-1 lacks blocks the sending and marks the field; editing the text
    // removes the mark, and the next click sends.
    void text_outside_latin1_not_sent()
    {
        open(15);
        w<QLineEdit>("m_lineEdit_string")->setText(QStringLiteral("Grüße 5 €"));
        w<QPushButton>("m_pushButton_send")->click();
        QVERIFY(!w<QLineEdit>("m_lineEdit_string")->styleSheet().isEmpty());
        QVERIFY(w<QLineEdit>("m_lineEdit_string")->toolTip().contains(QStringLiteral("„€“ (U+20AC)")));
        // setText() leaves the cursor at the end, so Backspace removes just the euro sign and the
        // blank before it stays.
        QTest::keyClick(w<QLineEdit>("m_lineEdit_string"), Qt::Key_Backspace);
        QVERIFY(w<QLineEdit>("m_lineEdit_string")->styleSheet().isEmpty());
        w<QPushButton>("m_pushButton_send")->click();
        const QList<at::Sent_Tgm> got = sent(1);
        // Two clicks but one telegram: the first click, with the euro sign still in the text, sent
        // nothing.
        QCOMPARE(got.size(), 1);
        // The literal is split after \xDF because the letter e is a hex digit and would be taken
        // into the escape. The eight bytes compared end with the blank after the 5.
        QCOMPARE(got.first().data.left(8), QByteArray("Gr\xFC\xDF" "e 5 \0", 8));
    }

    void press_and_release_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("button");
        QTest::newRow("bit") << 1 << "m_pushButton_bit_on_off";
        QTest::newRow("integer") << 13 << "m_pushButton_integer_on_off";
        QTest::newRow("float") << 9 << "m_pushButton_float_on_off";
    }
    // One click on an on/off button gives two telegrams, the 1 when the button goes down and the 0
    // when it comes up, so both the order and the count matter.
    void press_and_release()
    {
        QFETCH(int, typ);
        QFETCH(QString, button);
        open(typ);
        QTest::mouseClick(m_dlg->findChild<QPushButton *>(button), Qt::LeftButton);
        const QList<at::Sent_Tgm> got = sent(2);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].group, ZT_Addr(1, 2, 3));
        QCOMPARE(got[1].group, ZT_Addr(1, 2, 3));
        if (typ == 9) {
            // 3f800000 is 1.0 as an IEEE single; the other two types send a single byte.
            QCOMPARE(got[0].data.toHex(), QByteArray("3f800000"));
            QCOMPARE(got[1].data.toHex(), QByteArray("00000000"));
        } else {
            QCOMPARE(got[0].data, QByteArray(1, '\1'));
            QCOMPARE(got[1].data, QByteArray(1, '\0'));
        }
        // "1" and "0" send once each.
        m_link->fake.clear_received();
        // Drops the four characters "_off", so "m_pushButton_bit_on_off" becomes
        // "m_pushButton_bit_on", the button that only sends the 1.
        const QString base = button.left(button.size() - 4);
        QTest::mouseClick(m_dlg->findChild<QPushButton *>(base), Qt::LeftButton);
        QCOMPARE(sent(1).size(), 1);
        QCOMPARE(m_link->telegrams().first().data.toHex().endsWith(typ == 9 ? "0000" : "01"), true);
    }

    void disconnected_sends_nothing()
    {
        // Taken away after the dialog was built, so the dialog has to ask the host for the client
        // at the time of the click.
        m_host.m_client = nullptr;
        open(1);
        // Created before the click so that it is watching when a message box could appear; the
        // dialog is expected to stay silent.
        ot::Box_Watcher boxes;
        w<QPushButton>("m_pushButton_bit_on")->click();
        // That nothing arrives cannot be waited for, so the link gets a short time in which a
        // telegram would show up.
        m_link->fake.pump(50);
        QCOMPARE(m_link->fake.count(13), 0);
        QVERIFY(boxes.texts.isEmpty());
    }
};

TARNO_TEST_MAIN(Tst_Send_Value)
#include "tst_send_value.moc"

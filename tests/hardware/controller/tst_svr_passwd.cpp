// Password page against the fake controller: the checks before 324, the
// Latin-1 text of 324, and 325 putting the digest of the sent password into
// the current route as the file holds it (another program's routes staying),
// or saying that it could not be stored.
#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_svr_passwd.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/other_program.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_crypt.h"

namespace {

const QString k_done = QStringLiteral("Passwort erfolgreich geändert");

// Every table's DATA rows of a project file (tables without DATA left out).
QMap<QByteArray, QList<QByteArray>> table_rows(const QByteArray &path)
{
    QMap<QByteArray, QList<QByteArray>> rows;
    ZT_Database db;
    // A file that cannot be opened gives an empty map, the same as a file without rows. A caller
    // that compares two results has to check first that the expected tables are there.
    if (!db.open(path, false))
        return rows;
    for (const char *t : ZT_Project_Store::schema_tables()) {
        QList<QByteArray> list;
        // The rows are copied by their length, so a zero byte inside a row does not cut it short
        // and the list does not depend on the reader's buffer.
        if (db.read_rows(t, [&list](const char *text, int size) { list.append(QByteArray(text, size)); }) ==
            ZT_Database::READ_OK)
            rows.insert(t, list);
    }
    return rows;
}

} // namespace

// The tests run against a real project file holding one route with the digest of "alt". A click
// sends 324 and leaves that digest alone; only the 325 that follows may replace it. The results
// are therefore checked in three places: the route in memory, the file on disk and the box shown
// to the user.
class Tst_Svr_Passwd : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_Svr_Passwd> m_page;

    QLineEdit *edit(const char *name) { return m_page->findChild<QLineEdit *>(QLatin1String(name)); }
    // Looked up anew on each call, because the tests clear the list and a 325 can bring in routes
    // from the file. A pointer kept across such a change could go stale.
    ZT_Routes::_route *route() { return m_rig->store.m_routes.get_default_route(); }
    void enter(const QString &pwd, const QString &rep)
    {
        edit("m_lineEdit_pwd_neu")->setText(pwd);
        edit("m_lineEdit_pwd_neu_rep")->setText(rep);
    }
    void click()
    {
        m_page->findChild<QToolButton *>(QStringLiteral("m_toolButton_save_passwd"))->click();
        QVERIFY(m_rig->settle());
    }
    // The password typed and sent with the keys and the mouse.
    void type_and_send(const QString &pwd)
    {
        for (const char *name : {"m_lineEdit_pwd_neu", "m_lineEdit_pwd_neu_rep"}) {
            edit(name)->clear();
            QTest::keyClicks(edit(name), pwd);
        }
        QTest::mouseClick(m_page->findChild<QToolButton *>(QStringLiteral("m_toolButton_save_passwd")),
                          Qt::LeftButton);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{324});
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("p.ztp")));
        // The directory belongs to the test object and outlives a single test, so the file of the
        // previous one is removed. Without this its routes and changed digests would be loaded
        // again.
        QFile::remove(QFile::decodeName(m_path));
        m_rig.reset(new HW_Test_Rig);
        ZT_Project_Store &s = m_rig->store;
        QVERIFY(s.load(m_path) && s.create_tables());
        ZT_Routes::_route r;
        r.m_str_name = "Haus";
        r.m_str_ip = "10.0.0.5";
        r.m_str_passwd_md5 = md5_hex("alt");
        s.m_routes.m_list_route.append(r);
        s.m_project.m_str_name = "Projekt";
        QVERIFY(s.save(false, true));
        QVERIFY(m_rig->start());
        m_page.reset(new CZT_HW_Settings_Svr_Passwd(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        m_page->show();
    }
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    void form()
    {
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Passwort"));
        QCOMPARE(edit("m_lineEdit_pwd_neu")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit("m_lineEdit_pwd_neu_rep")->echoMode(), QLineEdit::Password);
        QVERIFY(m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
        m_page->set_online(true);
        QVERIFY(m_page->isEnabled());
    }

    void refused_data()
    {
        QTest::addColumn<bool>("no_route");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QString>("rep");
        QTest::addColumn<QString>("box");
        QTest::newRow("no route") << true << "abc" << "abc" << "Fehler keine aktuelle Route";
        QTest::newRow("empty") << false << "" << "" << "Passwort darf nicht leer sein.";
        // Here the two entries are also different, yet the message about the empty password is
        // expected: the check for empty fields comes before the comparison, and its order decides
        // which box the user sees.
        QTest::newRow("empty confirmation") << false << "abc" << "" << "Passwort darf nicht leer sein.";
        QTest::newRow("differ") << false << "abc" << "abd" << "Passwörter stimmen nicht überein.";
        QTest::newRow("case only") << false << "Abc" << "abc" << "Passwörter stimmen nicht überein.";
        QTest::newRow("upper umlaut") << false << "xÄy" << "xÄy" << "Passwörter dürfen keine Umlaute enthalten.";
        QTest::newRow("lower umlaut") << false << "ü" << "ü" << "Passwörter dürfen keine Umlaute enthalten.";
        // The euro sign has no place in Latin-1, the encoding of 324, and gets its own message.
        // Umlauts would fit into Latin-1 but are refused separately.
        QTest::newRow("euro") << false << "a€" << "a€" << "Passwort enthält ein nicht erlaubtes Zeichen.";
    }
    void refused()
    {
        QFETCH(bool, no_route);
        QFETCH(QString, pwd);
        QFETCH(QString, rep);
        QFETCH(QString, box);
        // Cleared after the page was made, so the page has to look for the route at the click and
        // not remember it from its start.
        if (no_route)
            m_rig->store.m_routes.m_list_route.clear();
        ot::Box_Watcher boxes;
        enter(pwd, rep);
        click();
        QCOMPARE(boxes.texts, QStringList{box});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("tarnovalis")});
        // A refusal leaves no trace: no telegram, no mark on the project and no pending change
        // that a later 325 could confirm.
        QVERIFY(m_rig->sent_ids().isEmpty());
        QVERIFY(m_rig->host.modified_calls.isEmpty());
        QVERIFY(!m_page->change_pending());
    }

    void sent_and_confirmed()
    {
        const QMap<QByteArray, QList<QByteArray>> before = table_rows(m_path);
        // Guards the comparison further down: had the file not been readable, both maps would be
        // empty and equal, and the test would prove nothing.
        QVERIFY(before.contains("ZT_ROUTES") && before.contains("ZT_PROJECT"));
        enter(QStringLiteral("Straße1"), QStringLiteral("Straße1"));
        click();
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{324});
        // Seven Latin-1 characters and the terminating zero make 8 bytes. The literal is split
        // because a hex escape takes in all hex digits that follow, and the e and the 1 would
        // otherwise become part of \xDF.
        QCOMPARE(m_rig->fake.received().first().payload, QByteArray("Stra\xDF" "e1", 8));
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        QCOMPARE(route()->m_str_passwd_md5, md5_hex("alt"));
        // Edited after sending: the route takes what went out.
        enter(QStringLiteral("anders"), QStringLiteral("anders"));
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(325));
        // The digest covers the seven characters without the zero that 324 carries, and it comes
        // from the sent text, not from "anders".
        const QByteArray digest = md5_hex(QByteArray("Stra\xDF" "e1"));
        QCOMPARE(route()->m_str_passwd_md5, digest);
        QTRY_COMPARE(boxes.texts, QStringList{k_done});
        // Only the routes were written.
        const QMap<QByteArray, QList<QByteArray>> after = table_rows(m_path);
        QCOMPARE(after.keys(), before.keys());
        for (const QByteArray &t : before.keys())
            if (t != "ZT_ROUTES")
                QVERIFY2(after[t] == before[t], t.constData());
        ZT_Project_Store reread;
        QVERIFY(reread.load(m_path));
        QCOMPARE(reread.m_routes.get_default_route()->m_str_passwd_md5, digest);
        // A second, unasked 325 changes nothing.
        boxes.clear();
        // The x serves as a marker. Writing the same digest a second time would go unnoticed,
        // whereas an overwritten x shows that the route was touched again.
        route()->m_str_passwd_md5 = "x";
        QVERIFY(m_rig->receive(325));
        // Waiting for a box that must not come needs a fixed pause; a polling check for an empty
        // list would pass at once.
        m_rig->fake.pump(100);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(route()->m_str_passwd_md5, QByteArray("x"));
    }

    // Between 324 and 325 another program stores a route of its own: the
    // digest goes into the page's route as the file holds it, and the other
    // route stays.
    void confirmed_keeps_another_programs_route()
    {
        type_and_send(QStringLiteral("neu1"));
        ZT_Routes theirs(tt::row_text(QFile::decodeName(m_path), "ZT_ROUTES"));
        ZT_Routes::_route other;
        other.m_str_name = "fremd";
        other.m_str_ip = "10.0.0.9";
        theirs.m_list_route.append(other);
        // From here the file holds two routes and the store in memory still one. Saving the list
        // from memory would drop "fremd", so the digest has to be put into the file's own list:
        // two routes stay, and the first one changes.
        QVERIFY(tt::write_row_text(QFile::decodeName(m_path), "ZT_ROUTES", theirs.serialize()));
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(325));
        QTRY_COMPARE(boxes.texts, QStringList{k_done});
        ZT_Routes stored(tt::row_text(QFile::decodeName(m_path), "ZT_ROUTES"));
        QCOMPARE(stored.m_list_route.size(), 2);
        QCOMPARE(stored.m_list_route.at(0).m_str_name, QByteArray("Haus"));
        QCOMPARE(stored.m_list_route.at(0).m_str_passwd_md5, md5_hex("neu1"));
        QCOMPARE(stored.m_list_route.at(1).m_str_name, QByteArray("fremd"));
        QCOMPARE(route()->m_str_passwd_md5, md5_hex("neu1"));
        // The store has taken over the list from the file, so a later save keeps the other route
        // as well.
        QCOMPARE(m_rig->store.m_routes.m_list_route.size(), 2);
    }

    void confirmed_not_stored_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("lock held past the wait") << true;
        QTest::newRow("routes table gone") << false;
    }

    // 325 comes while the digest cannot be stored: the user is told that the
    // controller has the new password but the project does not; the file
    // and the route keep the old digest.
    void confirmed_not_stored()
    {
        QFETCH(bool, locked);
        type_and_send(QStringLiteral("neu2"));
        tt::File_Lock_Holder other;
        QVERIFY(tt::spoil_routes(other, QFile::decodeName(m_path), locked));
        // Read after spoil_routes(), because removing the table changes the file itself. The
        // lambda lets the result be const and closes the file again before 325 arrives, so the
        // test's own handle is not in the way.
        const QByteArray file_before = [this] {
            QFile f(QFile::decodeName(m_path));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(325));
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), QStringLiteral("Das Passwort wurde in der Steuerung geändert, konnte aber nicht "
                                                     "im Projekt gespeichert werden.\n") +
                                          tt::spoiled_routes_reason(locked));
        QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
        // The lock is given up before the file is read for the comparison, and the holder must
        // report that its own work went through.
        if (locked) {
            other.release();
            QVERIFY(other.committed());
        }
        QFile f(QFile::decodeName(m_path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), file_before);
        QCOMPARE(route()->m_str_passwd_md5, md5_hex("alt"));
        QVERIFY(!m_page->change_pending());
    }

    // The fields are filled but the button is not clicked. A 325 without a preceding 324 must not
    // take the typed text for a sent password.
    void unasked()
    {
        ot::Box_Watcher boxes;
        enter(QStringLiteral("neu"), QStringLiteral("neu"));
        QVERIFY(m_rig->receive(325));
        m_rig->fake.pump(100);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(route()->m_str_passwd_md5, md5_hex("alt"));
    }

    void route_gone_before_answer()
    {
        enter(QStringLiteral("neu"), QStringLiteral("neu"));
        click();
        // The route disappears from memory after 324 went out. The controller has still changed
        // its password, so the success box is expected and the page must stop waiting.
        m_rig->store.m_routes.m_list_route.clear();
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(325));
        QTRY_COMPARE(boxes.texts, QStringList{k_done});
        QVERIFY(!m_page->change_pending());
    }

    void not_connected()
    {
        m_rig->disconnect_client();
        ot::Box_Watcher boxes;
        enter(QStringLiteral("neu"), QStringLiteral("neu"));
        click();
        // dropped without a word; the project is marked all the same
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        // Nothing went out, so nothing may stay pending; otherwise a 325 after a new connection
        // could be taken for the answer to this click.
        QVERIFY(!m_page->change_pending());
        QCOMPARE(route()->m_str_passwd_md5, md5_hex("alt"));
    }

    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("change");
        QTest::newRow("de") << "de" << "Passwort ändern";
        QTest::newRow("en") << "en" << "Change password";
        QTest::newRow("ru") << "ru" << "Изменить пароль";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, change);
        const tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        // No route_to() here, unlike in init(), because this test receives no telegram and just
        // needs the page's texts in the chosen language.
        m_page.reset(new CZT_HW_Settings_Svr_Passwd(nullptr, &m_rig->host));
        m_page->show();
        enter(QStringLiteral("geheim"), QStringLiteral("geheim"));
        QCOMPARE(m_page->findChild<QToolButton *>(QStringLiteral("m_toolButton_save_passwd"))->text(), change);
        QVERIFY(ot::screenshot(m_page.get(), QStringLiteral("server_settings/svr_passwd_%1").arg(lang)));
    }
};

TARNO_TEST_MAIN(Tst_Svr_Passwd)
#include "tst_svr_passwd.moc"

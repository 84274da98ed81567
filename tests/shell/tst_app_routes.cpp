// The operator window's target list ("Zielsystem") when the routes cannot
// be written into zt_app.ztp: another program holds the file's lock past the
// wait, or the routes table is gone. What the user is told, what the window
// holds, where it connects and what is on disk.
#include <QtTest>

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "net/zt_dlg_app_target.h"
#include "store/zt_database.h"
#include "support/fake_controller.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "tst_app_support.h"

class Tst_App_Routes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void target_list_save_fails_data();
    void target_list_save_fails();

private:
    QTemporaryDir *m_dir = nullptr;
    QString m_local;
};

void Tst_App_Routes::init()
{
    app_clear_settings();
    m_dir = new QTemporaryDir;
    app_settings(m_dir->path());
    m_local = m_dir->path() + QStringLiteral("/zt_app.ztp");
}

void Tst_App_Routes::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
    app_clear_settings();
}

void Tst_App_Routes::target_list_save_fails_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("choice, lock held past the wait") << false << true << QStringLiteral("database is locked");
    QTest::newRow("choice, routes table gone") << false << false << QStringLiteral("no such table: ZT_ROUTES");
    QTest::newRow("deletion, lock held past the wait") << true << true << QStringLiteral("database is locked");
    QTest::newRow("deletion, routes table gone") << true << false << QStringLiteral("no such table: ZT_ROUTES");
}

// The window is connected to its current route; the user chooses the other
// one (or deletes it) and the write fails: the box says so, the window keeps
// its routes and its connection, and the file is as it was.
void Tst_App_Routes::target_list_save_fails()
{
    QFETCH(bool, remove);
    QFETCH(bool, locked);
    QFETCH(QString, reason);
    tt::Fake_Controller current, chosen;
    QVERIFY(current.listen());
    QVERIFY(chosen.listen());
    ZT_Routes::_route first = app_route(current.host_port());
    first.m_str_name = "erste";
    ZT_Routes::_route second = app_route(chosen.host_port());
    second.m_str_name = "zweite";
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1, {first, second}));
    CZT_Forgel_Main_App w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(current.wait_for_message(9));

    tt::File_Lock_Holder other;
    if (locked) {
        QVERIFY(other.start(m_local, QByteArray(), -1));
    } else {
        ZT_Database db;
        QVERIFY(db.open(m_local.toUtf8(), false));
        QVERIFY(db.exec("DROP TABLE ZT_ROUTES"));
    }
    const QByteArray file_before = app_read_file(m_local);

    QTest::mouseClick(w.status_button(), Qt::LeftButton);
    auto *list = qobject_cast<CZT_Dlg_App_Target *>(w.target_list());
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    auto *rows = list->findChild<QListWidget *>(QStringLiteral("m_listWidget"));
    QCOMPARE(rows->count(), 2);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualItemRect(rows->item(1)).center());
    if (remove) {
        // The question answered Yes.
        QTimer::singleShot(0, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("m_pushButton_delete")), Qt::LeftButton);
    } else {
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("m_pushButton_ok")), Qt::LeftButton);
    }

    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("tarnovalis"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->text(), QStringLiteral("Die Route konnte nicht gespeichert werden.\n") + reason);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    if (locked) {
        other.release();
        QVERIFY(other.committed());
    }

    // Nothing acts as if it were stored.
    QCOMPARE(app_read_file(m_local), file_before);
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), 2);
    QCOMPARE(g_project_store->m_routes.m_route_default, 0u);
    if (remove) {
        QVERIFY(list->isVisible());
        QCOMPARE(rows->count(), 2);
        QCOMPARE(rows->item(1)->text(), QStringLiteral("zweite"));
    }
    QVERIFY(!chosen.wait_for_connections(1, 1000));
    QCOMPARE(current.accepted_count(), 1);
    QCOMPARE(current.connection_count(), 1);
    QVERIFY(w.windowTitle().endsWith(QString::fromLatin1(current.host_port())));
}

TARNO_TEST_MAIN(Tst_App_Routes)

#include "tst_app_routes.moc"

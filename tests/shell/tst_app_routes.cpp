// The operator window's target list ("Zielsystem") when the routes cannot
// be written into zt_app.ztp: another program holds the file's lock past the
// wait, or the routes table is gone. What the user is told, what the window
// holds, where it connects and what is on disk.
#include <QtTest>

#include <QListWidget>
#include <QMessageBox>

#include "support/fake_controller.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "app_online_fixture.h"
#include "app_target_list.h"
#include "tst_app_support.h"

class Tst_App_Routes : public QObject, private App_Folder_Fixture {
    Q_OBJECT
private slots:
    void init() { folder_up(); }
    void cleanup() { folder_down(); }
    void target_list_save_fails_data();
    void target_list_save_fails();
};

void Tst_App_Routes::target_list_save_fails_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("locked");
    QTest::newRow("choice, lock held past the wait") << false << true;
    QTest::newRow("choice, routes table gone") << false << false;
    QTest::newRow("deletion, lock held past the wait") << true << true;
    QTest::newRow("deletion, routes table gone") << true << false;
}

// The window is connected to its current route; the user chooses the other
// one (or deletes it) and the write fails: the box says so, the window keeps
// its routes and its connection, and the file is as it was.
void Tst_App_Routes::target_list_save_fails()
{
    QFETCH(bool, remove);
    QFETCH(bool, locked);
    tt::Fake_Controller current, chosen;
    QVERIFY(current.listen());
    QVERIFY(chosen.listen());
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1,
                              {app_route_named("erste", current.host_port()),
                               app_route_named("zweite", chosen.host_port())}));
    CZT_Forgel_Main_App w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(current.wait_for_message(9));

    tt::File_Lock_Holder other;
    QVERIFY(tt::spoil_routes(other, m_local, locked));
    const QByteArray file_before = app_read_file(m_local);

    CZT_Dlg_App_Target *list = open_target_list(w);
    QVERIFY(list);
    QListWidget *rows = target_rows(list);
    QCOMPARE(rows->count(), 2);
    click_target_row(rows, 1);
    if (remove)
        delete_target_route(list);
    else
        accept_target_list(list);

    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) != nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("tarnovalis"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->text(), QStringLiteral("Die Route konnte nicht gespeichert werden.\n") + tt::spoiled_routes_reason(locked));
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

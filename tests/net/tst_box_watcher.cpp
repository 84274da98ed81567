// The tests' box watcher answers boxes that open between two of its looks
// in the order they opened, as a person would see them.
#include <QtTest>

#include "net/zt_message_box.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

class Tst_Box_Watcher : public QObject {
    Q_OBJECT
private slots:
    void boxes_answered_in_opening_order();
};

void Tst_Box_Watcher::boxes_answered_in_opening_order()
{
    ot::Box_Watcher boxes;
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QStringList opened;
    for (int i = 0; i < 8; ++i) {
        opened << QStringLiteral("Meldung %1").arg(i);
        zt_open_box(&parent, QMessageBox::Information, opened.last());
    }
    QTRY_COMPARE(boxes.texts.size(), opened.size());
    QCOMPARE(boxes.texts, opened);
}

TARNO_TEST_MAIN(Tst_Box_Watcher)
#include "tst_box_watcher.moc"

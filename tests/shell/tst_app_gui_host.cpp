// What the operator window's host hands to controls and popups: the shared
// pixmap cache, the update flag, the pages, the modified mark, the editor
// flag.
#include <QtTest>

#include "gui/framework/zt_gui_host.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"
#include "support/test_registry.h"

class Tst_App_Gui_Host : public QObject, private App_Folder_Fixture {
    Q_OBJECT
private slots:
    void init() { folder_up(); }
    void cleanup() { folder_down(); }
    void host_reaches_window();
};

void Tst_App_Gui_Host::host_reaches_window()
{
    Test_App w;
    ZT_Gui_Host *h = gui_host();
    const QString icon = QStringLiteral(":/images/icons/logo_icon.png");
    QPixmap *p = h->cached_pixmap(icon);
    QVERIFY(p && !p->isNull());
    QCOMPARE(p, w.cached_pixmap(icon)); // one cache, shared
    QVERIFY(!h->update_running());
    w.m_update_running = true;
    QVERIFY(h->update_running());
    QCOMPARE(h->pages(), w.pages());
    w.m_modified = false;
    h->set_modified(true);
    QVERIFY(w.m_modified);
    h->set_modified(false);
    QVERIFY(!w.m_modified);
    QVERIFY(!h->editor());
}

TARNO_TEST_MAIN(Tst_App_Gui_Host)
#include "tst_app_gui_host.moc"

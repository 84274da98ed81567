// The IP camera page against the fake controller: the camera list both ways
// with the passwords kept in their cells, adding and deleting, the record
// cycle (200, 201) and the picture test (202 asked, 203 and 204 answered).
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_ip_cam.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/hw_test_host.h"
#include "support/test_registry.h"

using Cam = ZT_Settings_IP_Cam::Cam;
using Page = CZT_HW_Settings_IP_Cam;

namespace {

// The two differ in their last digit alone, so a comparison that stopped early would mix up the
// cameras.
const char k_guid_a[] = "{ca000000-0000-0000-0000-00000000000a}";
const char k_guid_b[] = "{ca000000-0000-0000-0000-00000000000b}";

// User and URL are the same for every camera; tests tell them apart by name, GUID and password.
Cam cam(const char *name, const char *guid, const char *passwd)
{
    Cam c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_str_user = "admin";
    c.m_str_passwd = passwd;
    c.m_str_url = "http://127.0.0.1/snap.jpg";
    return c;
}

// One bit a pixel keeps the large picture small to build.
QByteArray png(int w, int h)
{
    // At 9000 x 9000 a row takes 1128 bytes (1125 rounded up to a multiple of four), about 10 MB
    // in all, against 324 MB at 32 bits a pixel.
    QImage image(w, h, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 203 payload: the GUID in its 255-byte field, then the picture.
QByteArray picture_msg(const QByteArray &guid, const QByteArray &picture)
{
    QByteArray field = guid;
    // A GUID of 38 characters gets 217 zero bytes, so the picture starts at offset 255. The GUID
    // must not be longer than the field.
    field.append(QByteArray(Page::k_guid_field - field.size(), '\0'));
    return field + picture;
}

} // namespace

// Every test function and data row gets a new rig and page from init(). The record is filled
// before the page is shown, because showing builds the list from it; edits made in the list are
// looked for in the record after hide().
class Tst_IP_Cam : public QObject {
    Q_OBJECT

    std::unique_ptr<HW_Test_Rig> m_rig;
    // Declared after the rig and so destroyed before it, as the page holds a pointer to the rig's
    // host.
    std::unique_ptr<Page> m_page;

    ZT_Settings_IP_Cam &record() const { return m_rig->store.m_settings_ip_cam; }
    QTreeWidget *tree() const { return m_page->tree(); }
    QToolButton *button(const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name)); }
    QString status(int row) const { return tree()->topLevelItem(row)->text(Page::col_status); }
    // Row 0 is "Tor" with k_guid_a and "geheim1", row 1 is "Garten" with k_guid_b and "geheim2";
    // the tests count on this order. Call it before the page is shown.
    void two_cameras(bool use = true)
    {
        record().m_use_it = use ? 1 : 0;
        record().m_list_cam = {cam("Tor", k_guid_a, "geheim1"), cam("Garten", k_guid_b, "geheim2")};
    }
    // Lets the traffic caused by showing the page finish and then forgets it, so that sent_ids()
    // afterwards holds just what the test itself set off.
    void show_clean()
    {
        m_page->show();
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
    }
    // Calls the tick directly, so a test period passes without waiting for it in real time.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m_page->timer_tick();
    }
    // The GUIDs of every 202 so far.
    QList<QByteArray> requests()
    {
        // QVERIFY contains a bare return, which a function with a return value cannot hold; the
        // void lambda takes it.
        [&] { QVERIFY(m_rig->settle()); }();
        QList<QByteArray> guids;
        // Building the array from constData() stops at the first zero byte, so a terminator or
        // padding after the GUID drops out. The list grows over the whole test, and callers
        // compare the full sequence so far.
        for (const tt::Fake_Message &m : m_rig->fake.received(202))
            guids.append(QByteArray(m.payload.constData()));
        return guids;
    }
    // Leaves the page with the first camera asked for and no answer given yet. Play must be on
    // before show(), as showing the page is what sends the first 202 here.
    void start_test()
    {
        two_cameras();
        m_rig->host.m_play = true;
        m_page->show();
        QCOMPARE(requests(), QList<QByteArray>{k_guid_a});
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_page.reset(new Page(nullptr, &m_rig->host));
        // Messages handed in with receive() reach the page through this route, so it is set before
        // any test runs.
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        // Page first: it still points to the host inside the rig.
        m_page.reset();
        m_rig.reset();
    }

    void row_in_table()
    {
        const CZT_Hardware_Main_Form::Page_Row *row = CZT_Hardware_Main_Form::page_row(24);
        QVERIFY(row && row->make);
        QCOMPARE(QByteArray(row->class_name), QByteArray("CZT_HW_Settings_IP_Cam"));
        // The frame holds a splitter with two flat buttons and the list.
        auto *splitter = m_page->findChild<QSplitter *>();
        // This is the frame that the use box switches on and off, so the buttons and the list
        // inside it follow.
        QVERIFY(splitter && splitter->parentWidget()->objectName() == QLatin1String("m_frame_bg"));
        for (const char *name : {"m_toolButton_add_cam", "m_toolButton_remove_cam"}) {
            auto *b = m_page->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY(b && b->autoRaise() && splitter->isAncestorOf(b));
            QCOMPARE(b->text(), QStringLiteral("..."));
        }
        QTreeWidget *t = m_page->tree();
        QVERIFY(splitter->isAncestorOf(t));
        QCOMPARE(t->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(t->iconSize(), QSize(32, 32));
    }

    // The cells show a mask in place of the password. Leaving the page must not write that mask
    // back: the record has to stay the same byte for byte, with nothing sent and nothing marked as
    // modified.
    void show_and_leave_keeps_passwords()
    {
        two_cameras();
        const QByteArray before = record().serialize();
        m_page->show();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(tree()->topLevelItem(0)->text(Page::col_passwd), QStringLiteral("*****"));
        QCOMPARE(tree()->topLevelItem(1)->text(Page::col_passwd), QStringLiteral("*****"));
        QVERIFY(tree()->isColumnHidden(Page::col_guid));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(record().serialize(), before);
        QVERIFY(m_rig->sent_ids().isEmpty());
        QVERIFY(!m_rig->host.modified_calls.contains(true));
    }

    // New text replaces the password and an empty cell clears it, while the mask itself counts as
    // untouched and keeps the stored "geheim2".
    void password_cell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("typed") << "neu123" << QByteArray("neu123");
        QTest::newRow("emptied") << "" << QByteArray();
        QTest::newRow("mask kept") << "*****" << QByteArray("geheim2");
    }
    void password_cell()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        two_cameras();
        show_clean();
        // Only row 1 is edited; the check on "geheim1" below shows that the neighbour keeps its
        // own password.
        tree()->topLevelItem(1)->setText(Page::col_passwd, typed);
        m_page->hide();
        QCOMPARE(record().m_list_cam.size(), 2);
        QCOMPARE(record().m_list_cam.at(0).m_str_passwd, QByteArray("geheim1"));
        QCOMPARE(record().m_list_cam.at(1).m_str_passwd, stored);
        QVERIFY(m_rig->settle());
        // False just for the mask row. In that case nothing is sent, so there is no 200 message
        // whose payload could be read.
        const bool changed = stored != "geheim2";
        QCOMPARE(m_rig->sent_ids(), changed ? QList<quint32>({200, 201}) : QList<quint32>());
        if (changed)
            QCOMPARE(m_rig->fake.received(200).at(0).payload, tt::Fake_Controller::text(record().serialize()));
    }

    void add_and_delete()
    {
        two_cameras();
        record().m_list_cam.append(cam("Keller", "{ca000000-0000-0000-0000-00000000000c}", ""));
        show_clean();
        button("m_toolButton_add_cam")->click();
        QCOMPARE(tree()->topLevelItemCount(), 4);
        QTreeWidgetItem *added = tree()->topLevelItem(3);
        // The number is the row count after adding: three cameras plus the new one.
        QCOMPARE(added->text(Page::col_name), QStringLiteral("Kamera: 4"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(added->text(Page::col_guid))
                    .hasMatch());
        QVERIFY(added->flags() & Qt::ItemIsEditable);

        // Clears the mark left by adding, so that the check after the next click sees what that
        // click did.
        m_page->set_modified(false);
        // With no current row the remove button deletes nothing, yet the page is still marked as
        // modified.
        tree()->setCurrentItem(nullptr);
        button("m_toolButton_remove_cam")->click();
        QCOMPARE(tree()->topLevelItemCount(), 4);
        QVERIFY(m_page->is_modified());

        tree()->setCurrentItem(tree()->topLevelItem(0));
        button("m_toolButton_remove_cam")->click();
        QCOMPARE(tree()->topLevelItemCount(), 3);
        m_page->hide();
        QCOMPARE(record().m_list_cam.size(), 3);
        QCOMPARE(record().m_list_cam.at(0).m_str_name, QByteArray("Garten"));
        // After "Tor" is gone the order is "Garten", "Keller", "Kamera: 4", so index 2 is the
        // added camera, which starts without a password.
        QCOMPARE(record().m_list_cam.at(2).m_str_passwd, QByteArray());
    }

    void edit_delete_removes_nothing()
    {
        two_cameras();
        show_clean();
        // Even with the focus in the list and a current row, the general delete and cut commands
        // leave the cameras alone; rows go through the remove button.
        tree()->setFocus();
        tree()->setCurrentItem(tree()->topLevelItem(0));
        m_page->edit_delete();
        m_page->edit_cut();
        QCOMPARE(tree()->topLevelItemCount(), 2);
    }

    void use_box_sends()
    {
        two_cameras(false);
        show_clean();
        QVERIFY(!m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
        // Unlike edits in the list, which are looked for after hide(), the click reaches the
        // record at once and sends 200 and 201 while the page is still shown.
        m_page->findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->click();
        QCOMPARE(record().m_use_it, 1);
        QVERIFY(m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({200, 201}));
    }

    void received_list_renews_snapshot()
    {
        two_cameras();
        show_clean();
        // A list from the controller replaces the rows and also becomes the state that leaving
        // compares with. If the old two cameras stayed the reference, hide() would find a
        // difference and send the list straight back.
        ZT_Settings_IP_Cam other;
        other.m_use_it = 1;
        other.m_list_cam = {cam("Einfahrt", k_guid_b, "x")};
        QVERIFY(m_rig->receive(200, tt::Fake_Controller::text(other.serialize())));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(tree()->topLevelItem(0)->text(Page::col_name), QStringLiteral("Einfahrt"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void test_cycles_cameras()
    {
        start_test();
        QCOMPARE(status(0), QStringLiteral("Warte auf Daten..."));
        // One tick short of the period nothing new is asked; the next tick asks for the second
        // camera. After another full period the round wraps to the first, giving a, b, a.
        ticks(Page::k_test_ticks - 1);
        QCOMPARE(requests().size(), 1);
        ticks(1);
        QCOMPARE(requests(), QList<QByteArray>({k_guid_a, k_guid_b}));
        ticks(Page::k_test_ticks);
        QCOMPARE(requests(), QList<QByteArray>({k_guid_a, k_guid_b, k_guid_a}));
    }

    void timeout_moves_on()
    {
        start_test();
        // A 204 carries no payload, so the page has to know itself which row it asked for. It
        // moves to the next camera at once, without waiting for the period to end, and the
        // countdown starts again from its full value.
        QVERIFY(m_rig->receive(204));
        QCOMPARE(status(0), QStringLiteral("Fehler Timeout"));
        QCOMPARE(tree()->topLevelItem(0)->background(Page::col_status).color(), QColor(Qt::red));
        QCOMPARE(requests(), QList<QByteArray>({k_guid_a, k_guid_b}));
        QCOMPARE(m_page->test_countdown(), Page::k_test_ticks);
        QVERIFY(!m_rig->host.modified_calls.contains(true));
    }

    void picture_ok()
    {
        start_test();
        QVERIFY(m_rig->receive(203, picture_msg(k_guid_a, png(40, 30))));
        QTreeWidgetItem *item = tree()->topLevelItem(0);
        QCOMPARE(item->text(Page::col_status), QStringLiteral("OK"));
        QCOMPARE(item->background(Page::col_status).color(), QColor(Qt::green));
        QVERIFY(!item->icon(Page::col_name).isNull());
        // A good picture does not hurry the round: the next camera waits for the rest of the
        // period, whereas an error asks for it immediately.
        QCOMPARE(requests().size(), 1);
        // The test's states and pictures are no edits: nothing marked.
        QVERIFY(!m_rig->host.modified_calls.contains(true));
    }

    void picture_error_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("unknown guid") << picture_msg("{ca000000-0000-0000-0000-0000000000ff}", png(4, 4));
        // The eight-byte PNG signature followed by six bytes of rubbish, 14 in all: it looks like
        // a PNG at the start but cannot be decoded.
        QTest::newRow("broken picture") << picture_msg(k_guid_a, QByteArray("\x89PNG\r\n\x1a\nkaputt", 14));
        // Just 38 bytes, so the message ends inside the 255-byte GUID field and has no picture
        // part.
        QTest::newRow("short payload") << QByteArray(k_guid_a);
        // A valid picture that is refused for its size alone.
        QTest::newRow("too large") << picture_msg(k_guid_a, png(9000, 9000));
    }
    // Each bad payload ends alike: row 0, the one asked for, turns red and gets no icon, and the
    // second camera is asked at once. That holds for the unknown GUID too, which matches no row.
    void picture_error()
    {
        QFETCH(QByteArray, payload);
        start_test();
        QVERIFY(m_rig->receive(203, payload));
        QCOMPARE(status(0), QStringLiteral("Fehler Grafik"));
        QCOMPARE(tree()->topLevelItem(0)->background(Page::col_status).color(), QColor(Qt::red));
        QVERIFY(tree()->topLevelItem(0)->icon(Page::col_name).isNull());
        QCOMPARE(requests(), QList<QByteArray>({k_guid_a, k_guid_b}));
    }

    // An answer without its picture marks the row at the position asked
    // for, also where an earlier row carries the same GUID.
    void answer_marks_row_at_tested_position()
    {
        record().m_use_it = 1;
        record().m_list_cam = {cam("Tor", k_guid_a, "geheim1"), cam("Tor 2", k_guid_a, "geheim2")};
        m_rig->host.m_play = true;
        m_page->show();
        // No answer comes for row 0, so a full period passes and the test goes on to row 1. Row 0
        // keeps its waiting text, and the 204 that follows belongs to row 1.
        ticks(Page::k_test_ticks);
        QCOMPARE(requests(), QList<QByteArray>({k_guid_a, k_guid_a}));
        QVERIFY(m_rig->receive(204));
        QCOMPARE(status(0), QStringLiteral("Warte auf Daten..."));
        QCOMPARE(status(1), QStringLiteral("Fehler Timeout"));
    }

    void answer_for_a_camera_without_guid()
    {
        record().m_use_it = 1;
        record().m_list_cam = {cam("Tor", "", "geheim1"), cam("Garten", k_guid_b, "geheim2")};
        m_rig->host.m_play = true;
        m_page->show();
        // A missing GUID does not stop the test: the request goes out with an empty one, and the
        // answer is matched by the tested position.
        QCOMPARE(requests(), QList<QByteArray>{QByteArray()});
        QVERIFY(m_rig->receive(204));
        QCOMPARE(status(0), QStringLiteral("Fehler Timeout"));
        QCOMPARE(status(1), QStringLiteral("Warte auf Daten..."));
        QCOMPARE(requests(), QList<QByteArray>({QByteArray(), k_guid_b}));
    }

    void no_test_data()
    {
        // Each row breaks one of the three conditions for the test and keeps the other two: use
        // box on, play on, page shown.
        QTest::addColumn<bool>("use");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("shown");
        QTest::newRow("use off") << false << true << true;
        QTest::newRow("play off") << true << false << true;
        QTest::newRow("hidden") << true << true << false;
    }
    void no_test()
    {
        QFETCH(bool, use);
        QFETCH(bool, play);
        QFETCH(bool, shown);
        two_cameras(use);
        m_rig->host.m_play = play;
        if (shown)
            m_page->show();
        // Called for the hidden page as well, where going online must not start the test by
        // itself.
        m_page->set_online(play);
        // Two full periods, long enough for a running test to have asked for both cameras and
        // begun again.
        ticks(2 * Page::k_test_ticks);
        QVERIFY(requests().isEmpty());
    }
};

TARNO_TEST_MAIN(Tst_IP_Cam)
#include "tst_ip_cam.moc"

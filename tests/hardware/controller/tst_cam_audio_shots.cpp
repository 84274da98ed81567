// Screenshots of the IP camera page with three cameras during the picture
// test (a picture, a time-out, one waiting), of the voice-assistant page
// with two devices and of the audio-zone page with three commands, in German, English and Russian, saved to test-shots/cam_audio/;
// the translated texts are checked on the way.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_alexa.h"
#include "hardware/controller/zt_hw_settings_ip_cam.h"
#include "hardware/controller/zt_hw_settings_sonos.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"

using Page = CZT_HW_Settings_IP_Cam;

namespace {

// Makes a camera with the same user fields each time; the tests tell cameras apart by name, GUID
// and address.
ZT_Settings_IP_Cam::Cam cam(const char *name, const char *guid, const char *url)
{
    ZT_Settings_IP_Cam::Cam c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_str_url = url;
    c.m_str_user = "admin";
    c.m_str_passwd = "geheim";
    return c;
}

// Builds the payload of a picture message: the GUID in a field of fixed width, followed by the
// image as PNG. The GUID must fit the field.
QByteArray picture(const QByteArray &guid)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QPainter p(&image);
    p.fillRect(8, 24, 48, 20, QColor(60, 120, 40));
    // The painter has to let go of the image before the image is saved.
    p.end();
    QByteArray field = guid;
    // Zero bytes fill the field, so the picture starts at the same offset for every GUID: "{ca-1}"
    // has 6 bytes and gets k_guid_field - 6 of them.
    field.append(QByteArray(Page::k_guid_field - field.size(), '\0'));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return field + buffer.data();
}

// Passes a message straight to the page, without a controller or connection. The payload is a copy
// that lives until the call returns; an empty one goes in as a null pointer with size 0.
void deliver(Page &page, unsigned id, QByteArray payload = QByteArray())
{
    CZT_Network_Msg msg{};
    msg.id = id;
    msg.size = uint32_t(payload.size());
    page.on_message(&msg, payload.isEmpty() ? nullptr : reinterpret_cast<unsigned char *>(payload.data()));
}

} // namespace

// Each test runs once per language, checks a few translated texts and then saves the picture, so a
// missing translation fails before a wrong screenshot is written.
class Tst_Cam_Audio_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("waiting");
        QTest::newRow("de") << "de" << "Verwenden" << "Benutzername (optional)" << "Warte auf Daten...";
        QTest::newRow("en") << "en" << "Use" << "User name (optional)" << "Waiting for data...";
        QTest::newRow("ru") << "ru" << "Использовать" << "Имя пользователя (необязательно)" << "Ожидание данных...";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, use);
        QFETCH(QString, user);
        QFETCH(QString, waiting);
        // Set before the page is built, so that the page's texts are made in this language.
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        // Set before the page is shown; its cameras then start out as waiting for data.
        host.m_play = true;
        store.m_settings_ip_cam.m_use_it = 1;
        store.m_settings_ip_cam.m_list_cam = {cam("Haustür", "{ca-1}", "http://192.168.0.21/snapshot.jpg"),
                                              cam("Garten", "{ca-2}", "http://192.168.0.22/image.jpg"),
                                              cam("Einfahrt", "{ca-3}", "http://192.168.0.23/cgi-bin/snap.cgi")};
        // Declared after the host and the store it uses, so it is destroyed before them.
        Page page(nullptr, &host);
        page.resize(1320, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTreeWidget *tree = page.tree();
        QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->text(), use);
        QCOMPARE(tree->headerItem()->text(Page::col_user), user);
        // Checked before any message, while the third camera still has its first status.
        QCOMPARE(tree->topLevelItem(2)->text(Page::col_status), waiting);
        // Takes the cameras to three different states: the picture settles the first, the ticks
        // and the empty message 204 then leave the second with a time-out, and the third is still
        // waiting when the screenshot is taken.
        deliver(page, 203, picture("{ca-1}"));
        for (int i = 0; i < Page::k_test_ticks; ++i)
            page.timer_tick();
        deliver(page, 204);
        // Compared with the same German text in every run, so this status does not depend on the
        // language; the same goes for "OK".
        QCOMPARE(tree->topLevelItem(1)->text(Page::col_status), QStringLiteral("Fehler Timeout"));
        QCOMPARE(tree->topLevelItem(0)->text(Page::col_status), QStringLiteral("OK"));
        // Widens the columns to their contents, so that no text is cut off in the picture.
        for (int c = 0; c < Page::k_column_count; ++c)
            tree->resizeColumnToContents(c);
        QVERIFY(ot::screenshot(&page, QStringLiteral("cam_audio/ip_cam_%1").arg(lang)));
    }

    // One header text and one entry of the trigger box stand for the translation of the page.
    void audio_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("rising");
        QTest::addColumn<QString>("header");
        QTest::newRow("de") << "de" << "Steigende Flanke" << "Name Zone";
        QTest::newRow("en") << "en" << "Rising edge" << "Zone name";
        QTest::newRow("ru") << "ru" << "Передний фронт" << "Имя зоны";
    }
    void audio()
    {
        QFETCH(QString, lang);
        QFETCH(QString, rising);
        QFETCH(QString, header);
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        // The comments are set through the entry just added; the first two commands refer to these
        // addresses.
        store.m_addr_tree.add_addr_db(2, 1, 1)->m_str_comment = "Taster Küche";
        store.m_addr_tree.add_addr_db(2, 1, 2)->m_str_comment = "Lautstärke Bad";
        ZT_Settings_Sonos &r = store.m_settings_sonos;
        r.m_use_it = 1;
        // Short form for a command, so that the list below reads as a table.
        auto cmd = [](const char *zone, int trigger, int command, const char *data, ZT_Addr addr) {
            ZT_Settings_Sonos::Command c;
            c.m_str_zone = zone;
            c.m_trigger = trigger;
            c.m_cmd = command;
            c.m_str_data = data;
            c.m_addr = addr;
            return c;
        };
        // Three different triggers, with the last command left without an address, so the picture
        // shows an unlinked row too. Trigger 0 in the first row is the one whose text is checked
        // as the rising edge.
        r.m_list_cmd = {cmd("Küche", 0, 2, "", ZT_Addr(2, 1, 1)), cmd("Bad", 2, 10, "35", ZT_Addr(2, 1, 2)),
                        cmd("Wohnzimmer", 3, 11, "Radio", ZT_Addr())};
        CZT_HW_Settings_Sonos page(nullptr, &host);
        page.resize(1120, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTreeWidget *tree = page.tree();
        QCOMPARE(tree->headerItem()->text(CZT_HW_Settings_Sonos::col_zone), header);
        // The trigger is shown by a combo box set into the cell, so its text has to be read from
        // that widget and not from the item.
        auto *box = qobject_cast<QComboBox *>(tree->itemWidget(tree->topLevelItem(0), CZT_HW_Settings_Sonos::col_trigger));
        QCOMPARE(box->currentText(), rising);
        QVERIFY(ot::screenshot(&page, QStringLiteral("cam_audio/sonos_%1").arg(lang)));
    }

    void voice_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("header");
        QTest::newRow("de") << "de" << "Kommentar";
        QTest::newRow("en") << "en" << "Comment";
        QTest::newRow("ru") << "ru" << "Комментарий";
    }
    // Fills the record by hand: a device with two addresses and one without, so the picture has
    // both kinds. The addresses have types 1 and 6, the two that a device may be linked with.
    void voice()
    {
        QFETCH(QString, lang);
        QFETCH(QString, header);
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        ZT_Addr_Db *a = store.m_addr_tree.add_addr_db(3, 1, 1);
        a->m_str_comment = "Licht Küche";
        a->m_data_typ = 1;
        ZT_Addr_Db *b = store.m_addr_tree.add_addr_db(3, 1, 2);
        b->m_str_comment = "Dimmer Küche";
        b->m_data_typ = 6;
        ZT_Settings_Alexa &r = store.m_settings_alexa;
        r.m_use_it = 1;
        ZT_Settings_Alexa::Device kitchen;
        kitchen.m_str_name = "Küche";
        kitchen.m_str_id = "100";
        ZT_Settings_Alexa::Item i1;
        i1.m_addr = ZT_Addr(3, 1, 1);
        ZT_Settings_Alexa::Item i2;
        i2.m_addr = ZT_Addr(3, 1, 2);
        kitchen.m_list_item = {i1, i2};
        ZT_Settings_Alexa::Device hall;
        hall.m_str_name = "Flur";
        hall.m_str_id = "101";
        r.m_list_device = {kitchen, hall};
        CZT_HW_Settings_Alexa page(nullptr, &host);
        page.resize(900, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.tree()->headerItem()->text(CZT_HW_Settings_Alexa::col_comment), header);
        QVERIFY(ot::screenshot(&page, QStringLiteral("cam_audio/alexa_%1").arg(lang)));
    }
};

// The moc include below belongs to the Q_OBJECT class above, which has no header of its own.
TARNO_TEST_MAIN(Tst_Cam_Audio_Shots)
#include "tst_cam_audio_shots.moc"

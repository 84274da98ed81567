// Pictures of the alarm display, the logic parameter control and the camera
// snapshot control with their popups under test-shots/logic_links/ in German,
// English and Russian, and the catalogues of their texts and of the shared
// link menus.
#include <QDir>
#include <QTranslator>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"
#include "gui/classic/zt_gui_control_logic_param.h"
#include "gui_classic/classic_test_support.h"
#include "gui_classic/link_test_support.h"
#include "shell/zt_gui_translator.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace link_test;
using classic_test::Shot_Sheet;

namespace {

// Paints controls of one test world into labelled contact sheets, two PNGs for each language, and
// compares translation catalogues with the texts that the sources use. A sheets run installs its
// translator first, then builds the controls, checks a few values on the way and saves the sheet
// of controls before the one of popups. The popups are filled by calling their message handler
// directly, without a network. The catalogue check works on source and .ts files alone and looks
// in both directions, for missing and for surplus texts.
const char k_links_shot_dir[] = "logic_links";

QImage links_grab(QWidget *w)
{
    // RGB32 carries no alpha, so the sheets get opaque pictures even of controls drawn with
    // transparency.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The popup over its page, cut to the popup.
QImage links_grab_popup(Tile_World &world, QWidget *popup)
{
    // geometry() counts from the popup's parent, so the cut is right only for a popup that is a
    // direct child of the page.
    return world.page()->grab(popup->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Hands the popup one picture the way a received message would: a 1209 header with the payload's
// size, then the bytes. The payload is a local buffer, so the pointer passed on is valid only
// until this call returns.
void links_feed(CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p, const QByteArray &label, const QByteArray &name,
                const QColor &c, int n)
{
    QByteArray payload = snapshot_payload("cam-7", label, name, jpeg(c, n, QSize(320, 240)));
    CZT_Network_Msg msg;
    zt_msg_fill_header(msg, 1209, uint32_t(payload.size()));
    p->on_message(&msg, reinterpret_cast<unsigned char *>(payload.data()));
}

// The sources whose texts make up the classic catalogue. A source missing here makes its catalogue
// entries fail as unused.
const char *const k_link_sources[] = {
    "gui/classic/zt_gui_control_alarmanzeige.cpp",
    "gui/classic/zt_gui_control_logic_param.cpp",
    "gui/classic/zt_gui_control_app_ip_cam_snapshot.cpp",
    "gui/classic/zt_gui_classic_logic_link.cpp",
};

} // namespace

class Tst_Logic_Links_Shots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before all rows. The translators are loaded from a resource path, so the
        // resources are set up here first.
        register_classic_controls();
        zt_shell_init_resources();
    }
    void sheets_data();
    void sheets();
    void catalogues_data();
    void catalogues();
};

// The reset column is the expected translation of one popup text and proves that the row's
// language was really active while the pictures were taken.
void Tst_Logic_Links_Shots::sheets_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("reset");
    QTest::newRow("de") << "de" << "Alarm Rücksetzen";
    QTest::newRow("en") << "en" << "Reset alarm";
    QTest::newRow("ru") << "ru" << "Сбросить тревогу";
}

void Tst_Logic_Links_Shots::sheets()
{
    QFETCH(QString, lang);
    QFETCH(QString, reset);
    // Declared before the world, so it outlives the controls. If a check fails and leaves the slot
    // early, its destructor takes it out of the application again.
    QTranslator qm;
    // German is the language of the source texts, so that row runs without a translator and
    // translate() returns the text itself.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    Tile_World world;
    link_project(world);
    QPixmap cam_icon(64, 64);
    // A new QPixmap has undefined contents, so it is cleared before drawing.
    cam_icon.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the host's images.
        QPainter g(&cam_icon);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(QColor(90, 160, 230));
        g.setPen(Qt::NoPen);
        g.drawRoundedRect(QRectF(6, 18, 52, 34), 6, 6);
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(22, 24, 22, 22));
    }
    // The key has to match parameter 4 of the snapshot records below.
    world.m_host.m_images.insert(QStringLiteral("kamera"), cam_icon);

    Shot_Sheet controls(3, QSize(440, 170));
    struct Alarm_Shot {
        int view;
        double status;
        int transparenz;
    };
    // Both views with status 0, 1 and 2, then the odd cases: status 3, full transparency value 0
    // with status 1, and a negative status in the compact view.
    const Alarm_Shot alarm_shots[] = {{0, 0, 100}, {0, 1, 100}, {0, 2, 100}, {1, 0, 100}, {1, 1, 100},
                                      {1, 2, 100}, {0, 3, 100}, {0, 1, 0},   {1, -1, 100}};
    for (const Alarm_Shot &sh : alarm_shots) {
        ZT_GUI_Control r = tile_record(20, sh.view == 0 ? 400 : 120, sh.view == 0 ? 100 : 120);
        r.m_str_font = "DejaVu Sans,14,-1,0";
        r.m_align = Qt::AlignLeft | Qt::AlignVCenter;
        r.m_transparenz = sh.transparenz;
        set_param(r, 0, sh.view == 0 ? "Einbruch " : "ALM ");
        set_param(r, 3, QByteArray::number(sh.view));
        set_param(r, 8, "1");
        CZT_Gui_Control_Alarmanzeige a(world.page(), r);
        a.resize(r.m_width, r.m_height);
        a.apply_properties();
        // Set after apply_properties() and directly on the fields, so each picture shows its
        // status without any telegram.
        a.m_alarm_status = sh.status;
        a.m_alarm_count = 12.9;
        controls.add(QStringLiteral("Alarmanzeige %1, Status %2, Transparenz %3")
                         .arg(sh.view ? "Kompakt" : "Horizontal")
                         .arg(sh.status)
                         .arg(sh.transparenz),
                     links_grab(&a));
    }
    {
        ZT_GUI_Control r = tile_record(1103, 360, 56);
        r.m_str_font = "DejaVu Sans,14,-1,0";
        r.m_align = Qt::AlignLeft | Qt::AlignVCenter;
        set_param(r, 14, "{par}");
        set_param(r, 15, "0");
        set_param(r, 3, "1");
        set_param(r, 0, "Sollwert");
        CZT_Gui_Control_Logic_Param lp(world.page(), r);
        lp.resize(360, 56);
        lp.apply_properties();
        // The value comes through the link in parameter 14, so this fails if the link to the
        // project's parameter is not resolved.
        QCOMPARE(lp.value_text(), QStringLiteral("21.5"));
        controls.add(QStringLiteral("Logik Parameter"), links_grab(&lp));
        // Changes to the record count only from the next apply_properties() on, which is why each
        // variant calls it again.
        set_param(lp.m_record, 3, "0");
        set_param(lp.m_record, 2, "0");
        lp.apply_properties();
        controls.add(QStringLiteral("Logik Parameter, nur Wert"), links_grab(&lp));
        set_param(lp.m_record, 14, "");
        lp.apply_properties();
        // With the link emptied the control still gives the last value, 21.5, rather than an empty
        // text.
        QCOMPARE(lp.value_text(), QStringLiteral("21.5"));
        controls.add(QStringLiteral("Logik Parameter, nicht verknüpft"), links_grab(&lp));
    }
    for (int layout = 0; layout < 2; ++layout) {
        ZT_GUI_Control r = tile_record(1116, layout == 0 ? 300 : 120, layout == 0 ? 90 : 120);
        r.m_str_font = "DejaVu Sans,14,-1,0";
        r.m_align = Qt::AlignLeft | Qt::AlignVCenter;
        set_param(r, 0, "Snapshot");
        set_param(r, 4, "kamera");
        set_param(r, 5, QByteArray::number(layout));
        set_param(r, 10, "{cam}");
        CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), r);
        s.resize(r.m_width, r.m_height);
        s.apply_properties();
        // A count with a fraction: the caption names the whole number 3 for 3.7.
        s.m_count = 3.7;
        controls.add(QStringLiteral("Snapshot %1, 3").arg(layout ? "Kompakt" : "Horizontal"), links_grab(&s));
    }
    QVERIFY(controls.image().save(tarno_test::shot_path(QLatin1String(k_links_shot_dir), QStringLiteral("controls_%1.png").arg(lang))));

    // The popups.
    Shot_Sheet popups(3, QSize(600, 640));
    ZT_GUI_Control ar = tile_record(20, 400, 100);
    set_param(ar, 0, "Einbruch");
    CZT_Gui_Control_Alarmanzeige a(world.page(), ar);
    a.resize(400, 100);
    a.apply_properties();
    a.show_options();
    QVERIFY(a.m_popup->isVisible());
    QImage alarm_popup = links_grab_popup(world, a.m_popup);
    popups.add(QStringLiteral("Alarmanzeige Popup"), alarm_popup);
    // Closed after its grab, because a page grab also takes whatever else lies over the cut area.
    a.m_popup->close_popup();
    ZT_GUI_Control sr = tile_record(1116, 200, 80);
    set_param(sr, 10, "{cam}");
    CZT_Gui_Control_App_IP_Cam_Snapshot s(world.page(), sr);
    s.apply_properties();
    s.show();
    // The click opens the popup, which exists as m_popup only from here on.
    s.on_click(QPoint(10, 10));
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *p = s.m_popup;
    QVERIFY(p && p->isVisible());
    // Fed out of order, 3, 1, 2 by name and time, and grabbed before the end message, so the sheet
    // shows the state while pictures still arrive.
    links_feed(p, "Tor - 12:00:01", "snap.3", QColor(40, 90, 160), 3);
    links_feed(p, "Tor - 11:59:58", "snap.1", QColor(160, 60, 40), 1);
    links_feed(p, "Tor - 11:59:59", "snap.2", QColor(40, 140, 60), 2);
    popups.add(QStringLiteral("Snapshot Popup, Empfang"), links_grab_popup(world, p));
    CZT_Network_Msg end;
    // The end message has no payload, hence size 0 and a null data pointer.
    zt_msg_fill_header(end, 1210, 0);
    p->on_message(&end, nullptr);
    // The index counts from 0, so 1 is the second picture, as the caption says.
    p->m_shown = 1;
    popups.add(QStringLiteral("Snapshot Popup, Bild 2"), links_grab_popup(world, p));
    // Has to be read while the translator is installed; after its removal every row would get the
    // German text.
    const QString reset_text =
        QCoreApplication::translate("CZT_Gui_Control_Alarmanzeige_Popup_Opt", "Alarm Rücksetzen");
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(reset_text, reset);
    QVERIFY(popups.image().save(tarno_test::shot_path(QLatin1String(k_links_shot_dir), QStringLiteral("popups_%1.png").arg(lang))));
}

void Tst_Logic_Links_Shots::catalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// alarm_param_snapshot_<lang>.ts holds every text of the linking classic
// controls and nothing else, logic_link_<lang>.ts those of the link menus;
// no other catalogue of their folders holds them.
void Tst_Logic_Links_Shots::catalogues()
{
    QFETCH(QString, lang);
    struct Part {
        const char *catalogue;
        QStringList sources;
        // A lower bound on the texts found, so that a reader that finds nothing in the sources
        // cannot pass the comparison with an empty set.
        int at_least;
    };
    QStringList classic;
    for (const char *s : k_link_sources)
        classic << QString::fromLatin1(s);
    const Part parts[] = {
        {"gui/classic/translations/alarm_param_snapshot_%1.ts", classic, 60},
        {"gui/framework/translations/logic_link_%1.ts", {QStringLiteral("gui/framework/zt_logic_link.cpp")}, 3},
    };
    for (const Part &part : parts) {
        const QString file = tt::source_path(QString::fromLatin1(part.catalogue).arg(lang));
        QString err;
        QVERIFY2(tt::xml_well_formed(tt::read_file(file), false, &err), qPrintable(err));
        QString language;
        const QMap<tt::Catalogue_Key, QString> ts = tt::read_catalogue(file, &language);
        QCOMPARE(language, lang);
        QSet<tt::Catalogue_Key> wanted;
        for (const QString &src : part.sources)
            wanted.unite(tt::class_tr_texts(tt::source_path(src)));
        QVERIFY2(wanted.size() >= part.at_least, qPrintable(QString::number(wanted.size())));
        // Every text of the sources must be in the catalogue; the next loop checks the reverse, so
        // together the two key sets are equal.
        for (const tt::Catalogue_Key &k : wanted)
            QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
        for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
            QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
            QVERIFY(!it.value().isEmpty());
            // German entries repeat their source text, so a source text changed without its
            // catalogue shows up here.
            if (lang == QLatin1String("de"))
                QCOMPARE(it.value(), it.key().second);
        }
        const QFileInfo info(file);
        const QDir dir = info.dir();
        // Only catalogues of the same language in the same folder are compared, for example
        // *_de.ts for German; the file itself is skipped, since it would clash with each of its
        // own keys.
        for (const QString &other : dir.entryList({QStringLiteral("*_%1.ts").arg(lang)}, QDir::Files)) {
            if (other == info.fileName())
                continue;
            QString l;
            // Keys are pairs, so the same text under a different first part is no clash.
            for (const tt::Catalogue_Key &k : tt::read_catalogue(dir.filePath(other), &l).keys())
                QVERIFY2(!ts.contains(k), qPrintable(other + QLatin1String(": ") + k.second));
        }
    }
}

TARNO_TEST_MAIN(Tst_Logic_Links_Shots)
#include "tst_logic_links_shots.moc"

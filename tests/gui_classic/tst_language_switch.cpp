// Language switch and its popup: the languages of the project's ".lng"
// files, a choice (operator window and workbench) with the position written
// to the fake controller, the telegram switch, the box without languages,
// and the switch and its popup rendered in German, English and Russian.
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>

#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_sprachumschaltung.h"
#include "gui/classic/zt_gui_control_sprachumschaltung_popup_opt.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

// Shared by the address table, link slot 0 of the tile and the fake controller's record of writes,
// so a test can look up what the switch wrote.
const ZT_Addr k_lang_addr(5, 0, 1);

// The window's language operation: both codes stored, every call recorded.
class Language_Host : public Recording_Host {
public:
    QString language_main() const override { return m_main; }
    QString language_usr() const override { return m_usr; }
    void set_language(const QString &main, const QString &usr) override
    {
        // Both codes go into one string, "main|usr", so a single list comparison checks the codes,
        // the number of calls and their order.
        m_switches << main + QLatin1Char('|') + usr;
        m_main = main;
        m_usr = usr;
    }
    // Starts as "de" so that the workbench row of choice_data() can show the main code staying
    // put: its expected call is "de|fr".
    QString m_main = QStringLiteral("de");
    QString m_usr;
    QStringList m_switches;
};

// Project store, page and host for one test. Members are destroyed in reverse order: the host goes
// before the world whose store it points to, and the directory with the project file goes last.
struct Language_World {
    // typ: EIS data type of the switching address.
    explicit Language_World(const QList<QByteArray> &files, int typ = 9)
    {
        // The && chain stops at the first step that fails. A constructor cannot end a test, so the
        // outcome is kept in ok and the tests check it before using the world.
        ok = world.m_store->load(dir.filePath("p.ztp").toUtf8()) && world.m_store->create_tables();
        // Each file holds a single byte, so the languages a control lists can come from the file
        // names alone.
        for (const QByteArray &f : files)
            ok = ok && world.m_store->put_file(f, QByteArray("x"));
        host.m_store = world.m_store.get();
        world.add_addr(k_lang_addr.hg, k_lang_addr.mg, k_lang_addr.ug, "Sprache", typ);
    }
    // With linked false, slot 0 keeps no address; unlinked_choice() uses this to separate the
    // switch itself from the write to the controller.
    std::unique_ptr<CZT_Gui_Control_Sprachumschaltung> make(bool linked = true)
    {
        ZT_GUI_Control r = tile_record(210, 160, 60);
        r.m_str_font = "DejaVu Sans,10,-1,0";
        r.m_align = Qt::AlignCenter;
        if (linked)
            set_addr(r, 0, k_lang_addr);
        std::unique_ptr<CZT_Gui_Control_Sprachumschaltung> c(
            qobject_cast<CZT_Gui_Control_Sprachumschaltung *>(gui_control_maker(210)(world.page(), r)));
        // The control gets a bare pointer to the host, so the world has to outlive the control.
        // The tests declare the world first for that reason.
        c->set_host(&host);
        c->resize(160, 60);
        c->apply_properties();
        c->show();
        return c;
    }
    QTemporaryDir dir;
    Tile_World world;
    Language_Host host;
    bool ok = false;
};

// Six language files and a picture. EN.LNG checks that case does not matter, xx is a code without
// a known language, and es.lng is the sixth, which no longer fits into the five places.
const QList<QByteArray> k_six_files{"de.lng", "bild.png", "EN.LNG", "fr.lng", "xx.lng", "it.lng", "es.lng"};

void language_tap(CZT_Gui_Control *c)
{
    press(c, QPoint(10, 10));
    release(c, QPoint(10, 10));
}

// Sends the release without a press before it, since the popup acts on the release. The event goes
// straight to the popup through sendEvent(), so its effect is complete when this returns.
void language_release(QWidget *popup, const QRectF &r)
{
    const QPoint p = r.center().toPoint();
    QMouseEvent e(QEvent::MouseButtonRelease, p, popup->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &e);
}

} // namespace

// Notices of the controls end up in m_boxes instead of a message box that would wait for a click.
// The runner is set anew for each test function and data row.
class Tst_Language_Switch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_classic_controls();
        // shots() loads its translations from the ":/translations" resource path, so the resources
        // have to be there before the first test.
        zt_shell_init_resources();
    }
    void init()
    {
        // Runs before each data row too, so a notice from one row cannot count in the next.
        m_boxes.clear();
        set_classic_notice_runner([this](CZT_Gui_Control *, const QString &t) { m_boxes << t; });
    }
    // The runner holds this object's pointer, so it is taken out again after each test.
    void cleanup() { set_classic_notice_runner(nullptr); }

    void five_of_six();
    void choice_data();
    void choice();
    void telegram_switch_data();
    void telegram_switch();
    void no_language_box();
    void release_outside_languages();
    void unlinked_choice();
    void defaults_and_rows();
    void shots_data();
    void shots();

private:
    QStringList m_boxes;
};

void Tst_Language_Switch::five_of_six()
{
    Language_World w(k_six_files);
    QVERIFY(w.ok);
    auto c = w.make();
    QCOMPARE(c->m_languages.size(), 5);
    QCOMPARE(c->m_languages[0], QString::fromUtf8("de;Deutsch;Deutsch;"));
    QCOMPARE(c->m_languages[1], QString::fromUtf8("en;Englisch;English;"));
    QCOMPARE(c->m_languages[2], QString::fromUtf8("fr;Französisch;français;"));
    // An unknown code keeps its place as "00;00;00". The positions of later languages therefore do
    // not move up: "it" stays at 4, which is the number that goes over the bus.
    QCOMPARE(c->m_languages[3], QString("00;00;00"));
    QCOMPARE(c->m_languages[4].left(3), QString("it;"));
    language_tap(c.get());
    QVERIFY(c->popup());
    QVERIFY(c->popup()->isVisible());
    // The unknown language at index 3 gets a row as well, and choice() taps it.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!c->popup()->language_rect(i).isEmpty());
    QVERIFY(m_boxes.isEmpty());
}

void Tst_Language_Switch::choice_data()
{
    QTest::addColumn<bool>("app");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("call");
    QTest::newRow("operator fr") << true << 2 << "fr|fr";
    QTest::newRow("operator en") << true << 1 << "en|en";
    QTest::newRow("operator unknown") << true << 3 << "00|00";
    // Outside the operator window the choice changes the user's code and leaves the main code "de"
    // as it was.
    QTest::newRow("workbench fr") << false << 2 << "de|fr";
}

void Tst_Language_Switch::choice()
{
    QFETCH(bool, app);
    QFETCH(int, index);
    QFETCH(QString, call);
    // Address type 14 instead of the default 9: the position is compared as a whole number here,
    // not as a float.
    Language_World w(k_six_files, 14);
    QVERIFY(w.ok);
    w.host.m_app = app;
    Online online(&w.host);
    QVERIFY(online.start());
    auto c = w.make();
    language_tap(c.get());
    QVERIFY(c->popup()->isVisible());
    language_release(c->popup(), c->popup()->language_rect(index));
    QVERIFY(!c->popup()->isVisible());
    QCOMPARE(w.host.m_switches, QStringList{call});
    QCOMPARE(online.writes_to(k_lang_addr), QList<int>{index});
    // The same language again still switches and writes.
    language_tap(c.get());
    language_release(c->popup(), c->popup()->language_rect(index));
    QCOMPARE(w.host.m_switches, (QStringList{call, call}));
    // Still one entry although two writes were made in all: writes_to() reports what came since
    // its last call, while m_switches keeps both calls.
    QCOMPARE(online.writes_to(k_lang_addr), QList<int>{index});
}

void Tst_Language_Switch::telegram_switch_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("usr");
    QTest::addColumn<QStringList>("calls");
    // The fraction is cut off, not rounded: 1.9 becomes index 1, "en", where rounding would give
    // 2, "fr".
    QTest::newRow("1.9 selects 1") << 1.9f << "" << QStringList{"en|en"};
    // The main code is already "de", yet the switch is made: the user's code is empty, and that is
    // what counts as the current language.
    QTest::newRow("0") << 0.0f << "" << QStringList{"de|de"};
    QTest::newRow("current") << 1.0f << "en" << QStringList{};
    // Five languages have the indexes 0 to 4, so 5 is the first value past the end.
    QTest::newRow("outside") << 5.0f << "" << QStringList{};
    QTest::newRow("negative") << -1.0f << "" << QStringList{};
    // Converting NaN or an infinity to int is undefined in C++, so such values have to be sorted
    // out before the fraction is cut off.
    QTest::newRow("not a number") << float(std::nan("")) << "" << QStringList{};
    QTest::newRow("infinite") << float(INFINITY) << "" << QStringList{};
}

void Tst_Language_Switch::telegram_switch()
{
    QFETCH(float, value);
    QFETCH(QString, usr);
    QFETCH(QStringList, calls);
    Language_World w(k_six_files);
    QVERIFY(w.ok);
    w.host.m_usr = usr;
    Online online(&w.host);
    QVERIFY(online.start());
    auto c = w.make();
    online.m_watched = c.get();
    QVERIFY(bus_data(online, k_lang_addr, float_bytes(value), 9));
    QCOMPARE(w.host.m_switches, calls);
    // Nothing is written back.
    QCOMPARE(online.writes_to(k_lang_addr), QList<int>());
}

void Tst_Language_Switch::no_language_box()
{
    // A picture alone yields no language, so the tap must bring the notice and no popup may be
    // created.
    Language_World w({"bild.png"});
    QVERIFY(w.ok);
    auto c = w.make();
    language_tap(c.get());
    QVERIFY(!c->popup());
    QCOMPARE(m_boxes, QStringList{QString::fromUtf8("Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter "
                                                    "Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an.")});
    // In the workbench outside Login/Play a release only selects.
    m_boxes.clear();
    w.host.m_app = false;
    w.host.m_play = false;
    language_tap(c.get());
    QVERIFY(m_boxes.isEmpty());
}

void Tst_Language_Switch::release_outside_languages()
{
    Language_World w({"de.lng", "en.lng"});
    QVERIFY(w.ok);
    auto c = w.make();
    language_tap(c.get());
    // Two files fill the indexes 0 and 1. A release at the place of index 3 hits no language and
    // must leave the popup open.
    language_release(c->popup(), c->popup()->language_rect(3));
    QVERIFY(c->popup()->isVisible());
    QVERIFY(w.host.m_switches.isEmpty());
    language_release(c->popup(), c->popup()->close_button_rect());
    QVERIFY(!c->popup()->isVisible());
    QVERIFY(w.host.m_switches.isEmpty());
}

void Tst_Language_Switch::unlinked_choice()
{
    Language_World w({"de.lng", "en.lng"});
    QVERIFY(w.ok);
    Online online(&w.host);
    QVERIFY(online.start());
    auto c = w.make(false);
    language_tap(c.get());
    language_release(c->popup(), c->popup()->language_rect(1));
    // A missing address stops the write, not the switch: the host still gets both codes.
    QCOMPARE(w.host.m_switches, QStringList{"en|en"});
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Language_Switch::defaults_and_rows()
{
    // The record carries no parameter values of its own, so what get_param() returns below are the
    // defaults filled in by apply_properties().
    Language_World w({});
    QVERIFY(w.ok);
    auto c = w.make();
    QCOMPARE(c->get_param(0), QString("Sprachumschaltung"));
    QCOMPARE(c->get_param(1), QString("191919"));
    QCOMPARE(c->get_param(2), QString("ffffff"));
    QCOMPARE(c->get_param(3), QString());
    QCOMPARE(c->get_param(10), QString("434b51"));
    QCOMPARE(c->get_param(11), QString("dfdfdf"));
    QCOMPARE(c->get_param(12), QString("000000"));
    QList<int> order;
    for (const ZT_Property_Row &row : c->property_rows())
        order << row.param;
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 10, 11, 12}));
    QCOMPARE(c->texts(), QStringList{"Sprachumschaltung"});
    QCOMPARE(c->help_page(), QString("zt-gui-sprachumschaltung.html"));
    // The part in brackets becomes the heading, so "Sprache (Language)" gives "Language".
    ZT_Addr_Db named(1, 2, 3, "Sprache (Language)", 9);
    c->take_address_name(&named);
    QCOMPARE(c->get_param(0), QString("Language"));
}

void Tst_Language_Switch::shots_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("close");
    QTest::newRow("de") << "de" << "Beenden";
    QTest::newRow("en") << "en" << "Close";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Закрыть");
}

void Tst_Language_Switch::shots()
{
    QFETCH(QString, lang);
    QFETCH(QString, close);
    QTranslator qm;
    // The source strings are German, so the "de" row runs without a translator. For the others it
    // is installed before the control and popup are built.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    Language_World w({"de.lng", "en.lng", "ru.lng"});
    QVERIFY(w.ok);
    // Makes "en" the language in use, which puts the filled row at index 1.
    w.host.m_usr = QStringLiteral("en");
    auto c = w.make();
    const QImage control = render(c.get());
    QCOMPARE(rgb(control, 3, 3), QString("#191919"));
    language_tap(c.get());
    auto *popup = c->popup();
    QVERIFY(popup);
    const QImage pop = render(popup);
    // Looked up while the translator is still installed and compared after its removal, so that a
    // failed comparison leaves no translator behind.
    const QString beenden = QCoreApplication::translate("CZT_Gui_Control_Sprachumschaltung_Popup_Opt", "Beenden");
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(beenden, close);
    // The language in use ("en", row 1) is filled with the line colour; the
    // others with the popup background.
    const QRectF active = popup->language_rect(1), other = popup->language_rect(0);
    QCOMPARE(rgb(pop, int(active.left()) + 8, int(active.center().y())), QString("#000000"));
    QCOMPARE(rgb(pop, int(other.left()) + 8, int(other.center().y())), QString("#dfdfdf"));
    Shot_Sheet sheet(2, QSize(420, 440));
    sheet.add(CZT_Gui_Control::type_title(210), control);
    sheet.add(QStringLiteral("Popup"), pop.scaled(380, 380, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QVERIFY(sheet.image().save(tarno_test::shot_path(QStringLiteral("language_switch"), QStringLiteral("language_switch_%1.png").arg(lang))));
}

TARNO_TEST_MAIN(Tst_Language_Switch)
#include "tst_language_switch.moc"

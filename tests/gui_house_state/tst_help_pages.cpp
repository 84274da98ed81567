// The help pages of the house-state tiles of the mode, four-level, climate,
// blind and time-switch family and of the colour, page, scene and weather
// family: one row per visual control type, built through the factory.
#include "house_state_test_support.h"

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "support/test_registry.h"

using namespace house_state_test;

namespace {

// One expected result: the visual control type handed to the factory, the class name the built
// control must report, and the help page it must return. The texts point to string literals, so a
// row owns nothing.
struct Help_Row {
    int type_id;
    const char *cls;
    const char *page;
};

// The type id is the key and may occur once, while class and page may repeat: 1124 and 1524 both
// build the weather tile, 1503 and 1122 both the page title. A new type needs only a row here,
// since both tests loop over the table.
const Help_Row k_help_rows[] = {
    {1508, "CZT_Gui_Control_App_Hausstatus_Hausstatus", "zt-gui-smartphone-hausstatus-hausstatus.html"},
    {1510, "CZT_Gui_Control_App_Hausstatus_HMLO", "zt-gui-smartphone-hausstatus-hmlo.html"},
    {1507, "CZT_Gui_Control_App_Hausstatus_Raumregler", "zt-gui-smartphone-hausstatus-raumregler.html"},
    {1522, "CZT_Gui_Control_App_Hausstatus_Raumregler_KNX", "zt-gui-smartphone-hausstatus-raumregler-knx.html"},
    {1501, "CZT_Gui_Control_App_Hausstatus_Rollo", "zt-gui-smartphone-hausstatus-rollo.html"},
    {1505, "CZT_Gui_Control_App_Hausstatus_Uhr", "zt-gui-smartphone-hausstatus-uhr.html"},
    {1124, "CZT_Gui_Control_App_Open_Weather", "zt-gui-smartphone-online-wetter.html"},
    {1524, "CZT_Gui_Control_App_Open_Weather", "zt-gui-smartphone-online-wetter.html"},
    {1512, "CZT_Gui_Control_App_Hausstatus_RGB", "zt-gui-smartphone-hausstatus-rgb.html"},
    {1525, "CZT_Gui_Control_App_Hausstatus_RGBW", "zt-gui-smartphone-hausstatus-rgbw.html"},
    {1519, "CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "zt-gui-smartphone-hausstatus-wetterstation.html"},
    {1503, "CZT_Gui_Control_App_Hausstatus_Seite_Titel", "zt-gui-smartphone-hausstatus-seite-titel.html"},
    {1122, "CZT_Gui_Control_App_Hausstatus_Seite_Titel", "zt-gui-smartphone-hausstatus-seite-titel.html"},
    {1520, "CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "zt-gui-smartphone-hausstatus-szene-einzel.html"},
    {1509, "CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "zt-gui-smartphone-hausstatus-szene-gruppe.html"},
    {1502, "CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "zt-gui-smartphone-hausstatus-seitenwechsel.html"},
    {1518, "CZT_Gui_Control_App_Hausstatus_WS_Sicherheit", "zt-gui-smartphone-hausstatus-sicherheit.html"},
    {1517, "CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe",
     "zt-gui-smartphone-hausstatus-seitenwechsel-gruppe.html"},
    {1504, "CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider",
     "zt-gui-smartphone-hausstatus-seitenwechsel-slider.html"},
};

} // namespace

class Tst_Help_Pages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_app_mode = true;
        // walk() calls the maker it gets for a type id without checking it, so the registration
        // has to run before the first row.
        register_house_state_tiles();
    }
    void walk_data();
    void walk();
    void one_row_per_type();
};

void Tst_Help_Pages::walk_data()
{
    QTest::addColumn<int>("type_id");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("page");
    // Rows are named by the type id, so a failure reads as walk(1508) and leads straight to its
    // table line.
    for (const Help_Row &r : k_help_rows)
        QTest::newRow(QByteArray::number(r.type_id).constData())
            << r.type_id << QString::fromLatin1(r.cls) << QString::fromLatin1(r.page);
}

void Tst_Help_Pages::walk()
{
    QFETCH(int, type_id);
    QFETCH(QString, cls);
    QFETCH(QString, page);
    // Declared before the control, so it is destroyed after it: the control is built on this
    // world's page.
    Tile_World world;
    ZT_GUI_Control r = tile_record(type_id, 200, 80);
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(type_id)(world.page(), r));
    QVERIFY(c);
    // Not being null proves too little, as a placeholder is a control object too; the cast rules
    // it out before the class name is compared.
    QVERIFY(!qobject_cast<CZT_Gui_Control_Placeholder *>(c.get()));
    // className() gives the most derived class that has Q_OBJECT, so a tile class lacking the
    // macro would show up here under its base's name.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
    QCOMPARE(c->help_page(), page);
    c->apply_properties();
    QCOMPARE(c->help_page(), page); // fixed per class, not per instance
}

void Tst_Help_Pages::one_row_per_type()
{
    QSet<int> seen;
    for (const Help_Row &r : k_help_rows) {
        // The loop runs in a single test row, so the message carries the repeated id; a plain
        // QVERIFY would not tell which one it was.
        QVERIFY2(!seen.contains(r.type_id), qPrintable(QString::number(r.type_id)));
        seen.insert(r.type_id);
        QVERIFY(QByteArray(r.page).startsWith("zt-gui-smartphone-"));
        QVERIFY(QByteArray(r.page).endsWith(".html"));
    }
}

TARNO_TEST_MAIN(Tst_Help_Pages)
#include "tst_help_pages.moc"

// The help pages of the classic controls: every row of the registration
// table, built through the page's factory, gives its own class (not the
// placeholder) with the exact help page; and the editor's lookup (first
// selected control over the pages in order, else the quick start).
#include <QSet>

#include "gui_tiles/tile_test_support.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_help.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"

using namespace tiles_test;

namespace {

// One expected row, written down by hand and kept apart from the registration table under test, so
// a wrong class or page there shows up as a difference. The key is typ, and the two strings are
// plain literals that live as long as the program.
struct Help_Row {
    int typ;
    const char *class_name;
    const char *help;
};

// The walk over the registered rows fails for a type id that is missing here, and
// table_holds_every_class fails for an id here that is not registered. Adding or removing a
// classic control therefore means changing this table too. Several ids may share a class and a
// page: 0, 10 and 12 all expect CZT_Gui_Control_Label_Text.
const Help_Row k_help_rows[] = {
    {0, "CZT_Gui_Control_Label_Text", "zt-gui-anzeige-statischer-text.html"},
    {1, "CZT_Gui_Control_Label_Value", "zt-gui-anzeige-wertanzeige.html"},
    {10, "CZT_Gui_Control_Label_Text", "zt-gui-anzeige-statischer-text.html"},
    {11, "CZT_Gui_Control_MJPEG", "zt-gui-control-mjpeg.html"},
    {12, "CZT_Gui_Control_Label_Text", "zt-gui-anzeige-statischer-text.html"},
    {14, "CZT_Gui_Control_Image", "zt-gui-anzeige-grafik-anzeige-statisch.html"},
    {15, "CZT_Gui_Control_Image_OnOff", "zt-gui-anzeige-grafik-anzeige-ein-aus.html"},
    {16, "CZT_Gui_Control_Fuellstand", "zt-gui-anzeige-fuellstand.html"},
    {17, "CZT_Gui_Control_Form", "zt-gui-anzeige-form.html"},
    {18, "CZT_Gui_Control_Label_Var_Text", "zt-gui-anzeige-wert-meldung.html"},
    {19, "CZT_Gui_Control_Analoganzeige", "zt-gui-anzeige-analoganzeige.html"},
    {20, "CZT_Gui_Control_Alarmanzeige", "zt-gui-anzeige-alarmanzeige.html"},
    {21, "CZT_Gui_Control_Image_Gif", "zt-gui-anzeige-grafik-anzeige-gif.html"},
    {22, "CZT_Gui_Control_Image_Value", "zt-gui-anzeige-grafik-anzeige-wert.html"},
    {100, "CZT_Gui_Control_Button_FlipSwitch", "zt-gui-bedienung-button-flipswitch.html"},
    {101, "CZT_Gui_Control_Slider_Hor", "zt-gui-bedienung-schieberrgeler.html"},
    {102, "CZT_Gui_Control_Slider_Ver", "zt-gui-bedienung-schieberrgeler.html"},
    {103, "CZT_Gui_Control_Edit", "zt-gui-bedienung-eingabefeld.html"},
    {104, "CZT_Gui_Control_Progress_Hor", "zt-gui-anzeige-fortschritt.html"},
    {105, "CZT_Gui_Control_Progress_Ver", "zt-gui-anzeige-fortschritt.html"},
    {120, "CZT_Gui_Control_Button_Universal", "zt-gui-bedienung-button-schalten.html"},
    {121, "CZT_Gui_Control_Button_Seitenwechsel", "zt-gui-bedienung-button-seitenwechsel.html"},
    {122, "CZT_Gui_Control_Button_Gruppe", "zt-gui-bedienung-button-gruppe.html"},
    {123, "CZT_Gui_Control_Button_Startapp", "zt-gui-bedienung-button-programmaufruf.html"},
    {124, "CZT_Gui_Control_Button_Sound", "zt-gui-bedienung-button-sound.html"},
    {125, "CZT_Gui_Control_Button_Exit", "zt-app-exit_button_bedienung.html"},
    {200, "CZT_Gui_Control_Popup_Button", "zt-gui-allgemein-popup.html"},
    {201, "CZT_Gui_Control_Popup_Container", "zt-gui-allgemein-popup.html"},
    {202, "CZT_Gui_Control_Popup_Button", "zt-gui-allgemein-popup.html"},
    {210, "CZT_Gui_Control_Sprachumschaltung", "zt-gui-sprachumschaltung.html"},
    {1103, "CZT_Gui_Control_Logic_Param", "zt-gui-bedienung-logik-param.html"},
    {1116, "CZT_Gui_Control_App_IP_Cam_Snapshot", "zt-gui-smartphone-ip-kamera-snapshot.html"},
    {1513, "CZT_Gui_Control_Popup_Button", "zt-gui-allgemein-popup.html"},
    {1514, "CZT_Gui_Control_Popup_Container", "zt-gui-allgemein-popup.html"},
    {1515, "CZT_Gui_Control_Popup_Button", "zt-gui-allgemein-popup.html"},
};

// Linear search by type id. The result is null for an id without a row, so a caller has to check
// it before reading class_name or help. The pointer goes into the static table and stays valid.
const Help_Row *help_expected(int typ)
{
    for (const Help_Row &r : k_help_rows)
        if (r.typ == typ)
            return &r;
    return nullptr;
}

// Builds an 80 x 40 record of the type and lets the page create the control the way a loaded
// record would be. Callers keep the pointer but do not delete it. The guids are different within a
// page, so the controls of one test stay distinct.
CZT_Gui_Control *help_add(CZT_Gui_Control_Container *page, int typ, const QByteArray &guid)
{
    ZT_GUI_Control r = tile_record(typ, 80, 40);
    r.m_str_guid = guid;
    return page->create_control(r, true);
}

} // namespace

class Tst_Classic_Help : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    void every_row_through_the_factory_data();
    void every_row_through_the_factory();
    void table_holds_every_class();
    void lookup_first_selected();
    void lookup_popup_pair();
    void lookup_quick_start();
    void tooltip_in_interface_language_data();
    void tooltip_in_interface_language();
};

void Tst_Classic_Help::every_row_through_the_factory_data()
{
    // The data column carries the index into the registration table, not the type id, because the
    // test reads the whole row by that index. The type id becomes the tag, so a failure names the
    // control.
    QTest::addColumn<int>("row");
    int n = 0;
    const ZT_Classic_Control_Row *rows = classic_control_rows(&n);
    for (int i = 0; i < n; ++i)
        QTest::newRow(qPrintable(QString::number(rows[i].type_id))) << i;
}

// Checks one registered row four ways: the page stored in the table, the class the page really
// creates, the page the control reports, and the page classic_help_page finds by id. All four are
// compared with the hand-written row, so they cannot agree on a shared mistake.
void Tst_Classic_Help::every_row_through_the_factory()
{
    QFETCH(int, row);
    int n = 0;
    const ZT_Classic_Control_Row &r = classic_control_rows(&n)[row];
    const Help_Row *want = help_expected(r.type_id);
    // Has to come before the comparisons, which read through want. It also reports a newly
    // registered type that nobody has entered in k_help_rows.
    QVERIFY2(want, qPrintable(QString::number(r.type_id)));
    QCOMPARE(QString::fromLatin1(r.help_page), QString::fromLatin1(want->help));
    Tile_World world;
    CZT_Gui_Control *c = help_add(world.page(), r.type_id, "{c}");
    QVERIFY(c);
    // A placeholder is a valid pointer, so the null check before it would let an unregistered type
    // through.
    QVERIFY(!qobject_cast<CZT_Gui_Control_Placeholder *>(c));
    // The meta object gives the class of the created object, not of the pointer. A subclass
    // without its own Q_OBJECT would report the name of its base class here.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QString::fromLatin1(want->class_name));
    QCOMPARE(c->help_page(), QString::fromLatin1(want->help));
    QCOMPARE(classic_help_page(r.type_id), QString::fromLatin1(want->help));
}

// Every class of the table has its row (the walk above covers the rows).
void Tst_Classic_Help::table_holds_every_class()
{
    int n = 0;
    const ZT_Classic_Control_Row *rows = classic_control_rows(&n);
    QSet<int> ids;
    for (int i = 0; i < n; ++i) {
        // The set would swallow a second row with the same id without a trace, so the id is looked
        // up before it is inserted.
        QVERIFY2(!ids.contains(rows[i].type_id), qPrintable(QString::number(rows[i].type_id)));
        ids.insert(rows[i].type_id);
    }
    // The opposite direction to the walk over the registered rows: an expected id that has dropped
    // out of the registration produces no test row there and would go unnoticed without this loop.
    for (const Help_Row &r : k_help_rows)
        QVERIFY2(ids.contains(r.typ), qPrintable(QString::number(r.typ)));
    QCOMPARE(classic_help_page(9999), QString());
}

// Works with two pages and changes the selection step by step. Each comparison builds on the
// selection left by the steps before it, so the order of the statements matters.
void Tst_Classic_Help::lookup_first_selected()
{
    Tile_World world;
    ZT_GUI_Page second;
    second.m_str_guid = "{page-b}";
    // The second page is built from a record on the stack. It is declared after that record and is
    // therefore destroyed before it.
    CZT_Gui_Control_Container_Sv sv_b(nullptr, nullptr, second);
    CZT_Gui_Control_Container *a = world.page(), *b = sv_b.m_container;
    // This control is never selected. It stands first on its page, so the lookups also show that
    // unselected controls are passed over.
    help_add(a, 0, "{a0}");
    CZT_Gui_Control *a_sound = help_add(a, 124, "{a1}");
    CZT_Gui_Control *a_label = help_add(a, 1, "{a2}");
    CZT_Gui_Control *b_exit = help_add(b, 125, "{b0}");
    b_exit->set_selected(true);
    a_label->set_selected(true);
    const QString base = QString::fromLatin1(k_gui_help_folder);
    // The earlier page wins, whatever the later one holds.
    QCOMPARE(gui_help_path({a, b}), base + "zt-gui-anzeige-wertanzeige.html");
    // The same selection with the pages swapped: the order of the list passed in decides, not the
    // order in which the pages were made.
    QCOMPARE(gui_help_path({b, a}), base + "zt-app-exit_button_bedienung.html");
    // Within a page, page order.
    a_sound->set_selected(true);
    QCOMPARE(gui_help_path({a, b}), base + "zt-gui-bedienung-button-sound.html");
    QCOMPARE(gui_first_selected_control({a, b}), a_sound);
    // A first selected control without a help page passes on to the next
    // page.
    CZT_Gui_Control *a_bare = help_add(a, 13, "{a3}");
    QVERIFY(a_bare->help_page().isEmpty());
    // Type 13 was added last, behind the selected sound button and label. Without the move to
    // index 0 the sound button would remain the first selected control and the case would not
    // arise.
    a->m_list_controls.move(a->m_list_controls.indexOf(a_bare), 0);
    a_bare->set_selected(true);
    QCOMPARE(gui_first_selected_control({a, b}), a_bare);
    // The sound button and the label on the first page are still selected and do have help pages,
    // yet they are not used. One page contributes its first selected control or nothing.
    QCOMPARE(gui_help_path({a, b}), base + "zt-app-exit_button_bedienung.html");
    b_exit->set_selected(false);
    QCOMPARE(gui_help_path({a, b}), QString::fromLatin1(k_gui_help_quickstart));
    // The expectations above are put together from the same constant as the result, so they would
    // hold for any folder. This line pins the folder itself.
    QCOMPARE(base, QString("data_html/zt_forgel/03_layout_visu/"));
}

// The popup's button (200) and its container (201) lead to the same page whichever of the two is
// selected. The literal at the end is needed because two equal results could also both be the
// quick start.
void Tst_Classic_Help::lookup_popup_pair()
{
    Tile_World world;
    CZT_Gui_Control *button = help_add(world.page(), 200, "{button}");
    CZT_Gui_Control *container = help_add(world.page(), 201, "{container}");
    container->set_selected(true);
    const QString one = gui_help_path({world.page()});
    button->set_selected(true);
    container->set_selected(false);
    QCOMPARE(gui_help_path({world.page()}), one);
    QCOMPARE(one, QString("data_html/zt_forgel/03_layout_visu/zt-gui-allgemein-popup.html"));
}

// Covers both ways to the quick start: a page whose controls are all unselected, and an empty list
// of pages. The lookup of the first selected control then gives null.
void Tst_Classic_Help::lookup_quick_start()
{
    Tile_World world;
    help_add(world.page(), 0, "{a0}");
    QCOMPARE(gui_help_path({world.page()}), QString("data_html/zt_forgel/zt-quickstart.html"));
    QCOMPARE(gui_help_path({}), QString("data_html/zt_forgel/zt-quickstart.html"));
    QVERIFY(!gui_first_selected_control({world.page()}));
}

// The editor's tooltip names the type in the interface language.
void Tst_Classic_Help::tooltip_in_interface_language_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("tip");
    QTest::newRow("de") << "de" << "<b>Typ: Analoganzeige</b><br>";
    QTest::newRow("en") << "en" << "<b>Type: Analogue gauge</b><br>";
    QTest::newRow("ru") << "ru" << "<b>Тип: Аналоговый индикатор</b><br>";
}

void Tst_Classic_Help::tooltip_in_interface_language()
{
    QFETCH(QString, lang);
    QFETCH(QString, tip);
    // Declared before the world, so the language stays set until the controls are gone. The check
    // after it keeps a language that could not be set from looking like a wrong tooltip.
    tt::Scoped_Language language(lang);
    QVERIFY(language.ok());
    Tile_World world;
    CZT_Gui_Control *c = help_add(world.page(), 19, "{c}");
    QVERIFY(c);
    // The text is compared twice, as the return value and as the tooltip found on the widget
    // afterwards, because update_tooltip has to do both.
    QCOMPARE(c->update_tooltip(), tip);
    QCOMPARE(c->toolTip(), tip);
}

// The test class is declared in this .cpp, so the code moc makes for it has to be included here,
// after the declaration.
TARNO_TEST_MAIN(Tst_Classic_Help)
#include "tst_classic_help.moc"

// Pictures of the classic value controls (entry field, sliders, progress
// bars, level indicator, analog gauge, keypad dialog) under test-shots/classic_values/,
// and the catalogue of their texts in German, English and Russian.
#include <QDir>
#include <QPainter>
#include <QTranslator>

#include "../gui_tiles/tile_test_support.h"
#include "gui/classic/zt_dlg_keyboard.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_classic_value_controls.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "shell/zt_gui_translator.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

const char k_shot_dir[] = "classic_values";

// QPixmap starts with undefined contents, so it is filled with transparent first; otherwise the
// corners around the disc would show noise on the slider. The disc covers 4 to 44 in both
// directions and leaves 4 px free on each side of the 48 px square.
QPixmap shot_icon(const QColor &c)
{
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(c);
    g.setPen(Qt::NoPen);
    g.drawEllipse(4, 4, 40, 40);
    return p;
}

// Puts the control on a dark sheet with a margin and saves it.
void save_shot(QWidget *w, const QString &name)
{
    // grab() paints the widget anew into a pixmap, so a value written straight into a member shows
    // up without a call to update(). The sheet leaves 10 px on each side: a body of 260 x 44 gives
    // a sheet of 280 x 64.
    const QPixmap body = w->grab();
    QPixmap sheet(body.width() + 20, body.height() + 20);
    sheet.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&sheet);
    p.drawPixmap(10, 10, body);
    // The painter has to let go of the sheet before the pixmap is saved.
    p.end();
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling slot goes on to its next picture.
    QVERIFY(sheet.save(tarno_test::shot_path(QString::fromLatin1(k_shot_dir), name + QStringLiteral(".png"))));
}

// Control sources and their catalogue contexts.
const char *const k_value_sources[] = {
    "gui/classic/zt_gui_control_edit.cpp",     "gui/classic/zt_dlg_keyboard.cpp",
    "gui/classic/zt_gui_control_slider.cpp",   "gui/classic/zt_gui_control_progress.cpp",
    "gui/classic/zt_gui_control_fuellstand.cpp", "gui/classic/zt_gui_control_analoganzeige.cpp",
};

} // namespace

// QTest runs each test slot once per row of the _data slot with the same name. The shot tests
// build the file name from the row tag, so tags have to be unique within a test and usable in a
// file name.
class Tst_Classic_Values_Shots : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. bar_shots gets its controls from gui_control_maker by type
    // number and needs the registration done by then.
    void initTestCase() { register_classic_controls(); }
    void edit_shots();
    void slider_shots_data();
    void slider_shots();
    void bar_shots_data();
    void bar_shots();
    void level_shots_data();
    void level_shots();
    void gauge_shots_data();
    void gauge_shots();
    void gauge_text_line_data();
    void gauge_text_line();
    void keypad_dialog_shot();
    void catalogues_data();
    void catalogues();
    void built_in_catalogue_data();
    void built_in_catalogue();
};

// One control goes through all the pictures, so each step builds on the parameters left by the
// step before. A change to e.m_record takes effect through apply_properties(), which therefore
// comes before the next save_shot.
void Tst_Classic_Values_Shots::edit_shots()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 14, 0);
    ZT_Addr_Db *t = world.add_addr(1, 1, 3, "Anzeige", 15, 0);
    t->set_text_value("Hallo");
    ZT_GUI_Control r = tile_record(103, 260, 44);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 4, "Sollwert");
    set_param(r, 15, "1");
    set_param(r, 16, "10");
    r.m_align = Qt::AlignLeft | Qt::AlignVCenter;
    CZT_Gui_Control_Edit e(world.page(), r);
    e.apply_properties();
    e.show();
    // The value is put into the field directly, without a telegram; the address entry 1/1/1 itself
    // was created with 0.
    e.m_field.m_value = 21.5;
    save_shot(&e, QStringLiteral("edit_buttons"));
    set_param(e.m_record, 15, "0");
    set_param(e.m_record, 3, "%.1f °C");
    e.apply_properties();
    save_shot(&e, QStringLiteral("edit_caption"));
    // The format set for the caption picture stays in the record; only parameters 6 and 15 change
    // for the third picture.
    set_param(e.m_record, 6, "0");
    set_param(e.m_record, 15, "1");
    e.apply_properties();
    save_shot(&e, QStringLiteral("edit_buttons_only"));
    // The keypad over the page.
    e.m_field.open_keypad(&e, &CZT_Gui_Control_Edit::slot_keyboard_ok);
    // grab() also renders a hidden widget, so the picture alone would not prove that open_keypad()
    // has shown the keypad.
    QVERIFY(e.m_field.m_keypad->isVisible());
    save_shot(e.m_field.m_keypad, QStringLiteral("edit_keypad"));
    e.m_field.m_keypad->hide();
}

// The number in a tag is the value without its fraction: 42.7 appears as 42 in the file name. Type
// 101 is the horizontal slider, 102 the vertical one.
void Tst_Classic_Values_Shots::slider_shots_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("icons");
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("value");
    QTest::newRow("hor_42") << 101 << false << false << 0 << 42.7;
    QTest::newRow("hor_reverse_42") << 101 << true << false << 0 << 42.7;
    QTest::newRow("hor_icons_75_frame") << 101 << false << true << 2 << 75.0;
    QTest::newRow("ver_30") << 102 << false << false << 0 << 30.0;
    QTest::newRow("ver_reverse_30") << 102 << true << false << 0 << 30.0;
    QTest::newRow("ver_icons_80") << 102 << false << true << 1 << 80.0;
}

void Tst_Classic_Values_Shots::slider_shots()
{
    QFETCH(int, typ);
    QFETCH(bool, reverse);
    QFETCH(bool, icons);
    QFETCH(int, frame);
    QFETCH(double, value);
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 14, 0);
    // Both pictures are known to the host in every row, under the names that parameters 16 and 17
    // refer to. Only the rows with icons set these parameters, so the others check that the slider
    // takes no icon by itself.
    world.m_host.m_images.insert(QStringLiteral("links"), shot_icon(Qt::yellow));
    world.m_host.m_images.insert(QStringLiteral("rechts"), shot_icon(QColor(0x30, 0x90, 0xff)));
    const bool hor = typ == 101;
    ZT_GUI_Control r = tile_record(typ, hor ? 320 : 70, hor ? 60 : 300);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 7, reverse ? "1" : "0");
    set_param(r, 8, QByteArray::number(frame));
    set_param(r, 10, "303030");
    if (icons) {
        set_param(r, 16, "links");
        set_param(r, 17, "rechts");
    }
    r.m_align = (hor ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
    // Held by the common base class, so that everything after the construction is the same for
    // both directions.
    std::unique_ptr<CZT_Gui_Control_Slider_Base> s;
    if (hor)
        s.reset(new CZT_Gui_Control_Slider_Hor(world.page(), r));
    else
        s.reset(new CZT_Gui_Control_Slider_Ver(world.page(), r));
    s->apply_properties();
    s->show();
    // The slider gets a local copy of the address entry, which was created with 0. The value to be
    // shown comes as the third argument of on_port_value, so no telegram is needed.
    ZT_Addr_Db e = *world.m_host.find_addr(ZT_Addr(1, 1, 1));
    s->on_port_value(&e, 0, value);
    // Without this check a picture name that is not found would only show as a missing icon in the
    // saved picture.
    QCOMPARE(s->m_icon_left.isNull(), !icons);
    save_shot(s.get(), QStringLiteral("slider_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

void Tst_Classic_Values_Shots::bar_shots_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("byte");
    QTest::newRow("hor_0") << 104 << false << 2 << 0;
    QTest::newRow("hor_60") << 104 << false << 2 << 60;
    QTest::newRow("hor_reverse_60") << 104 << true << 2 << 60;
    QTest::newRow("hor_100_line0") << 104 << false << 0 << 100;
    QTest::newRow("ver_35") << 105 << false << 2 << 35;
    QTest::newRow("ver_reverse_35") << 105 << true << 2 << 35;
}

// Unlike the sliders, the bars are created by the factory from the type number alone, so the row
// also covers the registration of types 104 and 105.
void Tst_Classic_Values_Shots::bar_shots()
{
    QFETCH(int, typ);
    QFETCH(bool, reverse);
    QFETCH(int, line);
    QFETCH(int, byte);
    Tile_World world;
    // The bar's value is stored with the address here. The telegram further down gets only the
    // command and the group address, so the two addresses have to agree.
    world.add_addr(1, 1, 1, "Wert", 14, byte);
    const bool hor = typ == 104;
    ZT_GUI_Control r = tile_record(typ, hor ? 300 : 70, hor ? 44 : 240);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 5, reverse ? "1" : "0");
    set_param(r, 6, QByteArray::number(line));
    r.m_align = Qt::AlignCenter;
    std::unique_ptr<CZT_Gui_Control> b(gui_control_maker(typ)(world.page(), r));
    b->apply_properties();
    b->show();
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    // The control has to report the telegram as handled; a picture of a bar that ignored it would
    // be of the wrong state.
    QVERIFY(b->on_telegram(tgm));
    save_shot(b.get(), QStringLiteral("bar_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

// A byte of -1 means that no telegram is sent, so start_20 pictures the level the control has
// after apply_properties() and show(). The row too_low gives it a height of 30 instead of 240.
void Tst_Classic_Values_Shots::level_shots_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("h");
    QTest::newRow("start_20") << -1 << 240;
    QTest::newRow("value_65") << 65 << 240;
    QTest::newRow("value_100") << 100 << 240;
    QTest::newRow("too_low") << 50 << 30;
}

void Tst_Classic_Values_Shots::level_shots()
{
    QFETCH(int, byte);
    QFETCH(int, h);
    Tile_World world;
    // The marker -1 must not reach the address entry as a value, so it is stored as 0; without a
    // telegram the control is not told of it.
    world.add_addr(1, 1, 1, "Wert", 14, byte < 0 ? 0 : byte);
    ZT_GUI_Control r = tile_record(16, 110, h);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    r.m_align = Qt::AlignRight | Qt::AlignVCenter;
    CZT_Gui_Control_Fuellstand l(world.page(), r);
    l.apply_properties();
    l.show();
    if (byte >= 0) {
        ZT_Addr_Tgm tgm;
        tgm.m_cmd = ZT_TGM_CMD_WRITE;
        tgm.m_addr_group = ZT_Addr(1, 1, 1);
        QVERIFY(l.on_telegram(tgm));
    }
    save_shot(&l, QStringLiteral("level_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

// The first column goes to parameter 6 of the gauge. Each of the two dial forms is pictured at 0
// and at two further values.
void Tst_Classic_Values_Shots::gauge_shots_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("byte");
    QTest::newRow("270_0") << false << 0;
    QTest::newRow("270_50") << false << 50;
    QTest::newRow("270_100") << false << 100;
    QTest::newRow("full_0") << true << 0;
    QTest::newRow("full_25") << true << 25;
    QTest::newRow("full_75") << true << 75;
}

void Tst_Classic_Values_Shots::gauge_shots()
{
    QFETCH(bool, full);
    QFETCH(int, byte);
    Tile_World world;
    world.add_addr(1, 1, 1, "Druck", 14, byte);
    ZT_GUI_Control r = tile_record(19, 260, 260);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 0, "Druck ");
    set_param(r, 6, full ? "1" : "0");
    set_param(r, 9, "%.0f bar");
    CZT_Gui_Control_Analoganzeige g(world.page(), r);
    g.apply_properties();
    g.show();
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    QVERIFY(g.on_telegram(tgm));
    // The telegram only starts the movement of the pointer; each 100 ms tick takes it one step on.
    // The picture has to wait for all the steps, or it would show the pointer on its way.
    for (int i = 0; i < CZT_Gui_Control_Analoganzeige::k_animation_steps; ++i)
        g.tick(100);
    // QCOMPARE allows doubles a tiny relative difference, which is no room at all next to 0. In
    // the rows with byte 0 the animation therefore has to end at exactly 0, not merely close to
    // it.
    QCOMPARE(g.m_shown, double(byte));
    save_shot(&g, QStringLiteral("gauge_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

// A floating-point value: the default format shows the caption alone on
// the dial, a format with a conversion the value as it asks.
void Tst_Classic_Values_Shots::gauge_text_line_data()
{
    // The caption "Temp " brings its own space, so the text is a plain joining: "Temp " and "21.7
    // °C" give "Temp 21.7 °C", and with nothing to add the space stays at the end. A text address
    // (type 15) shows its text even with the default format "0".
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    QTest::newRow("default_format") << QByteArray("0") << 9 << "Temp ";
    QTest::newRow("one_decimal") << QByteArray("%.1f °C") << 9 << "Temp 21.7 °C";
    QTest::newRow("text_address") << QByteArray("0") << 15 << "Temp Flur";
}

void Tst_Classic_Values_Shots::gauge_text_line()
{
    QFETCH(QByteArray, format);
    QFETCH(int, typ);
    QFETCH(QString, text);
    Tile_World world;
    ZT_Addr_Db *e = world.add_addr(1, 1, 1, "Temp", typ, 21.7);
    // Has to hold before the text is set through the pointer in the next step.
    QVERIFY(e);
    // For the text address the text is what counts; the 21.7 passed to add_addr belongs to the
    // rows of type 9.
    if (typ == 15)
        e->set_text_value("Flur");
    ZT_GUI_Control r = tile_record(19, 200, 200);
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 0, "Temp ");
    set_param(r, 9, format);
    CZT_Gui_Control_Analoganzeige g(world.page(), r);
    g.apply_properties();
    g.show();
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    QVERIFY(g.on_telegram(tgm));
    // Compared as text, so the check does not depend on fonts or on the rendering of the picture
    // saved afterwards.
    QCOMPARE(g.m_display_text, text);
    save_shot(&g, QStringLiteral("gauge_text_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

void Tst_Classic_Values_Shots::keypad_dialog_shot()
{
    CZT_Dlg_Keyboard d(nullptr, QString());
    d.m_str_result = QStringLiteral("21.5");
    // show() returns at once, where exec() would block until the dialog is closed and the test
    // could not press a key.
    d.show();
    // The button is looked up by its caption. click() emits its signals before it returns, so the
    // picture shows the dialog after the key press.
    d.button(QStringLiteral("7"))->click();
    save_shot(&d, QStringLiteral("keypad_dialog"));
    d.reject();
}

void Tst_Classic_Values_Shots::catalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// classic_values_<lang>.ts holds every text of these controls, nothing else.
void Tst_Classic_Values_Shots::catalogues()
{
    QFETCH(QString, lang);
    const QString file = tt::source_path(QStringLiteral("gui/classic/translations/classic_values_%1.ts").arg(lang));
    QString err;
    // Checked before the catalogue is read, so that a broken file fails with the parser's message
    // and not with a long list of missing texts.
    QVERIFY2(tt::xml_well_formed(tt::read_file(file), false, &err), qPrintable(err));
    QString language;
    const QMap<tt::Catalogue_Key, QString> ts = tt::read_catalogue(file, &language);
    QCOMPARE(language, lang);
    // The keys are pairs of context and source text. Being a set, it holds a text once even if
    // several sources or several calls use it.
    QSet<tt::Catalogue_Key> wanted;
    for (const char *src : k_value_sources)
        wanted.unite(tt::class_tr_texts(tt::source_path(QString::fromLatin1(src))));
    // A lower bound against a scan that finds nothing: with an empty set the loop over the wanted
    // texts would pass without checking anything. The two known texts below show that the contexts
    // and the umlauts are read correctly as well.
    QVERIFY(wanted.size() >= 80);
    QVERIFY(wanted.contains({QStringLiteral("CZT_Gui_Control_Edit"), QStringLiteral("Keine Variable verknüpft!")}));
    QVERIFY(wanted.contains({QStringLiteral("CZT_Dlg_Keyboard"), QStringLiteral("Tastatur")}));
    for (const tt::Catalogue_Key &k : wanted)
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    // The opposite direction: an entry that no source uses any more fails too. Together with the
    // loop above, the catalogue and the sources have to hold exactly the same keys.
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY(!it.value().isEmpty());
        // The source texts are German already, so the German catalogue has to repeat each one
        // unchanged.
        if (lang == QLatin1String("de"))
            QCOMPARE(it.value(), it.key().second);
    }
    // No other catalogue of the folder holds these contexts.
    const QDir dir(tt::source_path(QStringLiteral("gui/classic/translations")));
    for (const QString &other : dir.entryList({QStringLiteral("*_%1.ts").arg(lang)}, QDir::Files)) {
        // The pattern also matches the catalogue under test, whose keys would all collide with
        // themselves.
        if (other == QStringLiteral("classic_values_%1.ts").arg(lang))
            continue;
        QString l;
        // keys() returns a list of its own, so the loop does not need the temporary map any
        // longer. Context and source text are compared as a pair: the same text under a different
        // context is no collision.
        for (const tt::Catalogue_Key &k : tt::read_catalogue(dir.filePath(other), &l).keys())
            QVERIFY2(!ts.contains(k), qPrintable(other + QLatin1String(": ") + k.second));
    }
}

// There is no row for German, as the source texts are German and the lookup would prove nothing
// about a loaded catalogue.
void Tst_Classic_Values_Shots::built_in_catalogue_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("group");
    QTest::newRow("en") << "en" << "No variable linked!" << "Cancel" << "Appearance";
    QTest::newRow("ru") << "ru" << "Переменная не привязана!" << "Отмена" << "Отображение";
}

void Tst_Classic_Values_Shots::built_in_catalogue()
{
    QFETCH(QString, lang);
    QFETCH(QString, notice);
    QFETCH(QString, cancel);
    QFETCH(QString, group);
    // Comes before the load, which reads the catalogue from the resource path.
    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    // Installed before the slider and the dialog are created, as texts fetched while they are
    // built would otherwise stay German.
    QCoreApplication::installTranslator(&qm);
    Tile_World world;
    CZT_Gui_Control_Slider_Hor s(world.page(), tile_record(101, 200, 40));
    const QList<ZT_Property_Row> rows = s.property_rows();
    CZT_Dlg_Keyboard d(nullptr, QString());
    const QString text = QCoreApplication::translate("CZT_Gui_Control_Edit", "Keine Variable verknüpft!");
    // The dialog is asked for a button with the translated caption. If there is none, the text
    // stays empty and the comparison below fails.
    const QString cancel_text = d.button(cancel) ? cancel : QString();
    // All texts are collected first and compared after the translator is gone, since a failed
    // QCOMPARE leaves the slot at once.
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(text, notice);
    QCOMPARE(cancel_text, cancel);
    QCOMPARE(rows.first().group, group);
}

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included here, after
// its definition.
TARNO_TEST_MAIN(Tst_Classic_Values_Shots)
#include "tst_classic_values_shots.moc"

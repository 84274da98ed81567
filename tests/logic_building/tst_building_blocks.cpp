// The building-services blocks: a walk over their types (pins, parameters,
// dialog rows, help pages, generator rows, stable records), the controllers'
// and the house-state block's dialogs, the default position setting, the
// house-state generator's cases and screenshots.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include "logic/building/zt_logic_building_blocks.h"
#include "logic/building/zt_logic_control_hausstatus.h"
#include "logic/building/zt_logic_control_heizung_regler.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// Checks the building-services blocks through the same window, dialogs and address tree the
// program uses, mostly by turning state into short texts and comparing them with table rows. One
// window and one box watcher serve the whole run; before each case the pages are made fresh and
// the default position is emptied, so cases must not rely on what another left in the window.
// Blocks are created from records on a canvas, edited through their property dialog and read back
// from the record. The generator cases run a small script of starts, undos and prompts and then
// compare remembered start addresses, message boxes, the address tree and the pin links.
QString pins_text(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short) + QLatin1Char(' ') + QString::fromUtf8(p.m_str_label_long);
    return out.join(QLatin1Char('|'));
}

// Per editor: parameter, kind (n number with decimals and suffix, k choice
// with its items, b the button row).
QString rows_text(CZT_Dlg_Logic_Control_Properties *dlg)
{
    // Editors of other kinds are left out of the text, so a row of an unexpected kind shows up as
    // a missing entry.
    QStringList out;
    for (const auto &e : dlg->editors()) {
        // The suffix follows directly and brings its own blank: a spin box for parameter 0 with no
        // decimals and the suffix " s" gives "n0/0 s". The lone "s" in the expected texts is
        // therefore no row of its own.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(e.m_widget))
            out << QStringLiteral("n%1/%2%3").arg(e.m_param_index).arg(spin->decimals()).arg(spin->suffix());
        else if (auto *combo = qobject_cast<QComboBox *>(e.m_widget)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            out << QStringLiteral("k%1{%2}").arg(e.m_param_index).arg(items.join(QLatin1Char('|')));
        }
    }
    // The generator row is not among the editors, so it is looked up separately and always comes
    // last.
    if (gt::start_button(dlg))
        out << QStringLiteral("Start");
    return out.join(QLatin1Char(' '));
}

} // namespace

// QtTest runs the slots in the order declared here, with init() before each data row. Only the
// window and the watcher outlive a row.
class Tst_Building_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Logic_Control_Container *canvas(int page = 0) { return m_w->form->containers().value(page); }
    // With no values given, the block fills in its type's defaults, for example "5", "0.5" and "0"
    // for type 1100.
    CZT_Logic_Control *build(int typ, const QStringList &values = {}, int page = 0)
    {
        ZT_LOGIC_Control r = bt::record(canvas(page), typ, values);
        return canvas(page)->create_logic_control(&r);
    }
    CZT_Logic_Control *find(const QByteArray &guid) { return gt::find_block(m_w->form, guid); }
    // A failed QVERIFY returns from this helper only; the case is marked as failed, but its
    // remaining lines still run. The same holds for checks inside the lambdas passed in.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void controller_dialogs_data();
    void controller_dialogs();
    void house_state_dialog();
    void default_position_data();
    void default_position();
    void first_start_position_data();
    void first_start_position();
    void generate_data();
    void generate();
    void rebuild_under_prompt();
    void screenshots();
};

void Tst_Building_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    register_building_logic_blocks();
    // Cleared before the window is built, so that stored settings from an earlier run cannot reach
    // it.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Building_Blocks::init()
{
    gt::fresh_case(*m_w, *m_boxes);
    // The walk expects a new 914 with empty longitude and latitude, and a new block copies these
    // two settings. Cases that need a position set it themselves.
    g_settings->m_str_default_longitude.clear();
    g_settings->m_str_default_latitude.clear();
    QVERIFY(canvas());
}

void Tst_Building_Blocks::cleanupTestCase()
{
    // The watcher goes first, while the window still exists.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Building_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    // Pins read "short long" and parameters "name=value", both joined by "|". The row text uses
    // the notation of rows_text(): here a choice for parameter 0, four numbers and the generator's
    // Start.
    QTest::newRow("914") << 914 << "Hausstatus" << "AN Anwesendheit|HE Helligkeit|TP Typ (0=Sonne,1=Hell,2=Zeit)"
                         << "ST Hausstatus Byte|AN Status Anwesend|AK Status Abwesend KZ|AL Status Abwesend LZ|"
                            "ZA Status Zeit Sonnenaufgang|ZT Status Zeit Tag|ZU Status Zeit Sonnenuntergang|"
                            "ZN Status Zeit Nacht"
                         << "Typ=0|Hysterese Helligkeit=100|Längengrad=|Breitengrad=|Zeitzone (1=AUT)=1"
                         << "k0{Sonnenauf-/Untergang|Helligkeit|Zeit|Aus Eingang} n1/0 n2/6 n3/6 n4/0 Start"
                         << "zt-logik-hausstatus.html";
    QTest::newRow("1100") << 1100 << "Zweipunktregler 1" << "FG Freigabe|IW Istwert|SW Sollwert" << "A1 Ausgang"
                          << "Regelzeit in Sekunden=5|Hysterese=0.5|Typ Hysterese=0"
                          << "n0/0 n1/2 k2{Plus/Minus|Minus|Plus}" << "zt-logik-heizung-zweipunktregler1.html";
    QTest::newRow("1101") << 1101 << "Zweipunktregler 2" << "FG Freigabe|IW Istwert|SE Sollwert Ein|SA Sollwert Aus"
                          << "A1 Ausgang" << "Regelzeit in Sekunden=0" << "n0/0"
                          << "zt-logik-heizung-zweipunktregler2.html";
    // Eight parameters and eight rows. The two "s" entries are the seconds suffix of parameters 0
    // and 2, and the limits and gains carry four decimals.
    QTest::newRow("1102") << 1102 << "PID Regler" << "FG Freigabe|IW Istwert|SW Sollwert"
                          << "YS Stellgröße|YP Prozent|YD Digital PWM"
                          << "Regelzeit=10|P: Verstärkung=10|I: Nachstellzeit=1|D: Differential=0|"
                             "Ausgang Minimum=-255|Ausgang Maximum=255|PWM Zeitbasis=10|Typ Prozentausgang=0"
                          << "n0/0 s n1/4 n2/4 s n3/4 n4/4 n5/4 n6/4 k7{Absolut|Inkementell}"
                          << "zt-logik-heizung-pid.html";
    QTest::newRow("1105") << 1105 << "Taupunkt" << "TR Temperatur|FP Feuchte in Prozent"
                          << "TP Taupunkt|TW Taupunkt erreicht" << "Hysterese=0.5" << "n0/2"
                          << "zt-logik-heizung-taupunkt.html";
    QTest::newRow("1107") << 1107 << "Dreipunktregler"
                          << "FG Freigabe|IW Istwert|SU Sollwert Unten|SO Sollwert Oben"
                          << "A1 Ausgang Unten|A2 Ausgang Oben" << "Regelzeit in Sekunden=0" << "n0/0"
                          << "zt-logik-heizung-dreipunktregler.html";
}

void Tst_Building_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    CZT_Logic_Control *b = build(typ);
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(b->type_title(), title);
    QCOMPARE(pins_text(b->record().m_list_io_input), inputs);
    QCOMPARE(pins_text(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // The record format holds a limited number of pins and parameters, so a new type must stay
    // within these bounds.
    QVERIFY(b->record().m_list_io_input.size() <= ZT_LOGIC_Control::k_max_io);
    QVERIFY(b->record().m_list_io_output.size() <= ZT_LOGIC_Control::k_max_io);
    QVERIFY(b->record().m_list_param.size() <= ZT_LOGIC_Control::k_max_param);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(rows_text(dlg), rows);
        // Each declared parameter has at most one row.
        QSet<int> seen;
        for (const auto &e : dlg->editors()) {
            // The index has to point into the record's parameter list, since Apply writes the
            // editor's value there.
            QVERIFY(e.m_param_index < b->record().m_list_param.size());
            QVERIFY(!seen.contains(e.m_param_index));
            seen.insert(e.m_param_index);
        }
    });
    // The cast gives null for a type without a generator, so the controllers skip this check.
    if (auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b)) {
        const ZT_Logic_Gen_Desc &gen = g->generator();
        QCOMPARE(gt::generator_rows_fault(b, gen), QString());
    }
    // A new record round-trips unchanged; a stored one keeps values and links.
    const QByteArray text = b->record().serialize();
    // Text to record to block to text must give identical bytes. Creating a block from a complete
    // record may therefore neither add pins or parameters nor rewrite a default.
    ZT_LOGIC_Control back(text);
    CZT_Logic_Control *again = canvas()->create_logic_control(&back);
    QCOMPARE(again->record().serialize(), text);
    ZT_LOGIC_Control stored = b->record();
    // A GUID of its own, because the block and its round-trip copy already share one on this
    // canvas.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // "3" differs from the default of parameter 0 in each of the six types, so a value reset to
    // its default would be noticed.
    stored.m_list_param[0].m_str_value = "3";
    stored.m_list_io_input[0].io.set_address(7, 1, 9);
    // The first input and the last output get different addresses, so a link that is lost or lands
    // on the wrong side fails the comparison.
    stored.m_list_io_output.last().io.set_address(7, 1, 10);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->param_value(0), QStringLiteral("3"));
    QCOMPARE(kept->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
    QCOMPARE(kept->record().m_list_io_output.last().io.address(), ZT_Addr(7, 1, 10));
}

void Tst_Building_Blocks::controller_dialogs_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    // An empty stored list means a new block. Parameter 2 is set to choice index 2, so "5|0.5|0"
    // becomes "5|0.5|2"; the shown text is the choice before the edit.
    QTest::newRow("1100 new, Plus") << 1100 << QStringList() << 2 << "2" << "Plus/Minus" << "5|0.5|2";
    // Parameter -1 edits nothing: Apply on an untouched dialog has to write back the same values.
    QTest::newRow("1100 stored Minus") << 1100 << QStringList{"5", "0.5", "1"} << -1 << "" << "Minus" << "5|0.5|1";
    QTest::newRow("1100 hysteresis 0.25") << 1100 << QStringList() << 1 << "0.25" << "Plus/Minus" << "5|0.25|0";
    QTest::newRow("1102 unchanged") << 1102 << QStringList() << -1 << "" << "Absolut" << "10|10|1|0|-255|255|10|0";
    QTest::newRow("1102 Inkementell") << 1102 << QStringList() << 7 << "1" << "Absolut" << "10|10|1|0|-255|255|10|1";
    // A spin box clamps to its range, so this row fails if the editor's minimum is ever narrowed
    // to the default of -255.
    QTest::newRow("1102 limits far out") << 1102 << QStringList() << 4 << "-1000.5" << "Absolut"
                                         << "10|10|1|0|-1000.5|255|10|0";
    // A spin box also rounds to its decimals; with two of them 0.1234 would be stored as 0.12.
    QTest::newRow("1102 gain 4 decimals") << 1102 << QStringList() << 1 << "0.1234" << "Absolut"
                                          << "10|0.1234|1|0|-255|255|10|0";
    // This dialog has no choice row, hence the empty shown text. Numbers are stored without
    // padding, "1.25" here and "30" in the next row.
    QTest::newRow("1105 hysteresis") << 1105 << QStringList() << 0 << "1.25" << "" << "1.25";
    QTest::newRow("1101 single row") << 1101 << QStringList() << 0 << "30" << "" << "30";
    QTest::newRow("1107 single row") << 1107 << QStringList() << 0 << "7" << "" << "7";
}

void Tst_Building_Blocks::controller_dialogs()
{
    QFETCH(int, typ);
    QFETCH(QStringList, stored);
    QFETCH(int, param);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    CZT_Logic_Control *b = build(typ, stored);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QString choice;
        // The types in this table have at most one choice row, so taking the text of the last one
        // found is unambiguous.
        for (const auto &e : dlg->editors())
            if (auto *combo = qobject_cast<QComboBox *>(e.m_widget))
                choice = combo->currentText();
        // Checked before the edit below, as it stands for what the stored record shows on opening.
        QCOMPARE(choice, shown);
        if (param >= 0) {
            QWidget *editor = dlg->editor_of(param);
            if (auto *combo = qobject_cast<QComboBox *>(editor))
                combo->setCurrentIndex(value.toInt());
            else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
                spin->setValue(value.toDouble());
        }
        bt::button(dlg, "m_pushButton_Apply")->click();
    });
    QStringList values;
    // The whole parameter list is compared, so an Apply that disturbs a neighbouring parameter
    // fails too.
    for (const auto &p : b->record().m_list_param)
        values << QString::fromUtf8(p.m_str_value);
    QCOMPARE(values.join(QLatin1Char('|')), after);
}

void Tst_Building_Blocks::house_state_dialog()
{
    CZT_Logic_Control *b = build(914);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *type = qobject_cast<QComboBox *>(dlg->editor_of(0));
        QVERIFY(type);
        QCOMPARE(type->currentText(), QStringLiteral("Sonnenauf-/Untergang"));
        // Index 3 is "Aus Eingang", the last of the four choices.
        type->setCurrentIndex(3);
        auto *longitude = qobject_cast<QDoubleSpinBox *>(dlg->editor_of(2));
        QVERIFY(longitude);
        // Six decimals are needed for 16.373819 to survive; with fewer, the spin box would round
        // it before it is stored.
        QCOMPARE(longitude->decimals(), 6);
        // Typed as a user types it.
        longitude->setFocus();
        // The typed digits have to replace the old text; without the selection they would be
        // inserted into it.
        longitude->selectAll();
        QTest::keyClicks(longitude, QStringLiteral("16.373819"));
        bt::button(dlg, "m_pushButton_Apply")->click();
    });
    QCOMPARE(b->param_value(0), QStringLiteral("3"));
    QCOMPARE(b->param_value(2), QStringLiteral("16.373819"));
}

void Tst_Building_Blocks::default_position_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    // The empty row matters because a stored empty text has to stay empty. Only a missing key
    // brings the default site, as first_start_position() shows.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("set") << "16.373819" << "48.208176";
}

void Tst_Building_Blocks::default_position()
{
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    // The setting goes through the dialog's form and back.
    g_settings->m_str_default_longitude = QStringLiteral("x");
    g_settings->m_str_default_latitude = QStringLiteral("y");
    // With false the members fill the form, with true further down the form fills the members. The
    // edits are therefore read from the form, not from the marker values.
    g_settings->exchange_form(false);
    auto *lon_edit = g_settings->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_longitude"));
    auto *lat_edit = g_settings->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_latitude"));
    QVERIFY(lon_edit && lat_edit);
    lon_edit->setText(longitude);
    lat_edit->setText(latitude);
    if (!longitude.isEmpty())
        QVERIFY(ot::screenshot(g_settings, QStringLiteral("building_blocks/settings_position")));
    g_settings->exchange_form(true);
    g_settings->save_settings();
    // Overwritten in memory, so that the longitude compared below can only come from
    // load_settings().
    g_settings->m_str_default_longitude = QStringLiteral("x");
    g_settings->load_settings();
    QCOMPARE(g_settings->m_str_default_longitude, longitude);
    QCOMPARE(g_settings->m_str_default_latitude, latitude);

    CZT_Logic_Control *b = build(914);
    // Parameters 2 and 3 of type 914 are longitude and latitude, copied from the setting when the
    // block is created.
    QCOMPARE(b->param_value(2), longitude);
    QCOMPARE(b->param_value(3), latitude);
    // A stored block keeps its own position.
    CZT_Logic_Control *stored = build(914, {"0", "100", "9.5", "47.25", "1"});
    QCOMPARE(stored->param_value(2), QStringLiteral("9.5"));
    QCOMPARE(stored->param_value(3), QStringLiteral("47.25"));
}

// A new block after a first start (no stored setting): the setting's
// default site, at the block's longitude and latitude parameters.
void Tst_Building_Blocks::first_start_position_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("longitude");
    // The number is the index of the longitude parameter, and latitude follows it: 2 and 3 for
    // type 914, 0 and 1 for type 305.
    QTest::newRow("914 Hausstatus") << 914 << 2;
    QTest::newRow("305 Sonnenstand") << 305 << 0;
}

void Tst_Building_Blocks::first_start_position()
{
    QFETCH(int, typ);
    QFETCH(int, longitude);
    QSettings common(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    // The keys are removed, not emptied, since default_position() has saved values under them. The
    // sync writes the removal out before the settings are loaded again.
    common.remove(QStringLiteral("m_str_default_longitude"));
    common.remove(QStringLiteral("m_str_default_latitude"));
    common.sync();
    // init() has emptied both members, so the site compared next must come from this load.
    g_settings->load_settings();
    QCOMPARE(g_settings->m_str_default_longitude, QStringLiteral("16.373819"));
    QCOMPARE(g_settings->m_str_default_latitude, QStringLiteral("48.208176"));
    CZT_Logic_Control *b = build(typ);
    QCOMPARE(b->param_value(unsigned(longitude)), QStringLiteral("16.373819"));
    QCOMPARE(b->param_value(unsigned(longitude + 1)), QStringLiteral("48.208176"));
    // Its dialog shows them with six decimals and an untouched OK keeps them.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(unsigned(longitude)), QStringLiteral("16.373819"));
    QCOMPARE(b->param_value(unsigned(longitude + 1)), QStringLiteral("48.208176"));
}

// Runs: "g<i>:<text>" the generator of block i, "d<i>:<text>" Start in its
// open dialog (hysteresis set to 50 first, then Abbrechen), "u" undo; a
// text "~" cancels the prompt. Preparations: "addr a/b/c", "shared" (an
// own 620/0/100 with listen address, flag and comment), "hg" (620 "Alt"
// with middle group 5), "name" (two-line block name), "play".
void Tst_Building_Blocks::generate_data()
{
    // One page index per block: "0,1,1" puts block 0 on page 0 and blocks 1 and 2 on page 1. The
    // memories column holds the remembered start after each run, blank-separated. For links,
    // inputs and outputs are split by "|", "-" marks an unlinked pin, and an empty text or "-1"
    // skips the check.
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("memories");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");

    const QString ok = QStringLiteral("Variablen erfolgreich generiert");
    const QString invalid = QStringLiteral(
        "Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");
    // Each pin has a fixed offset from the start: inputs 0 and 1, outputs 3 to 9. The third input
    // stays unlinked, and the first output goes to the fixed address 620/0/100.
    const QString hs_links = QStringLiteral("620/0/0 620/0/1 -|620/0/100 620/0/3 620/0/4 620/0/5 620/0/6 620/0/7 "
                                            "620/0/8 620/0/9");
    // Ten addresses are written from the start, plus the fixed one. 620/0/2 therefore exists in
    // the tree although no pin links to it. The main group takes the type's name, the middle group
    // the block's.
    const QString hs_tree = QStringLiteral("620 Hausstatus[0 Haus: 0-9,100]");

    // The proposed middle group is the block's position counted over the pages, so block 0 gets
    // 620/0/0 and, in the next row, block 2 gets 620/2/0.
    QTest::newRow("first block proposes 0") << "0,1,1" << "" << QStringList{"g0:~"} << QStringList() << "620/0/0"
                                            << "" << "" << "-1";
    QTest::newRow("third block across pages proposes 2")
        << "0,1,1" << "" << QStringList{"g2:~"} << QStringList() << "620/2/0" << "" << "" << "-1";
    // A start typed by hand is remembered, and the next proposal keeps its main group and last
    // number but puts in the block's own position: after 700/5/3, block 0 is offered 700/0/3.
    QTest::newRow("second block, then 700/5/3")
        << "0,0" << "" << QStringList{"g1:~", "g1:700/5/3", "g0:~"} << QStringList()
        << "620/1/0 700/5/3 700/0/3" << ok << "700 Hausstatus[5 Haus: 3-12] 620 [0 Hausstatus Byte: 100]" << "-1";
    QTest::newRow("default start") << "0" << "" << QStringList{"g0:620/0/0"} << QStringList() << "620/0/0" << ok
                                   << hs_tree << hs_links;
    // Two numbers are main group and last number, with middle group 0, so 1/2 starts at 1/0/2 and
    // offset 3 is 1/0/5. The fixed address lies outside, so 620 appears as a main group without a
    // name.
    QTest::newRow("two levels 1/2") << "0" << "" << QStringList{"g0:1/2"} << QStringList() << "1/2" << ok
                                    << "1 Hausstatus[0 Haus: 2-11] 620 [0 Hausstatus Byte: 100]"
                                    << "1/0/2 1/0/3 -|620/0/100 1/0/5 1/0/6 1/0/7 1/0/8 1/0/9 1/0/10 1/0/11";
    // A single number is the main group alone, and the run starts at 7/0/0.
    QTest::newRow("main group only 7") << "0" << "" << QStringList{"g0:7"} << QStringList() << "7" << ok
                                       << "7 Hausstatus[0 Haus: 0-9] 620 [0 Hausstatus Byte: 100]" << "";
    // Only the first three numbers count: the run starts at 1/2/3 and ends at 1/2/12.
    QTest::newRow("four numbers 1/2/3/9") << "0" << "" << QStringList{"g0:1/2/3/9"} << QStringList() << "1/2/3/9"
                                          << ok << "1 Hausstatus[2 Haus: 3-12] 620 [0 Hausstatus Byte: 100]" << "";
    // The text is remembered even though it is refused. The next proposal reads its unusable parts
    // as 0 and adds the position, which gives 0/2/0 for block 2.
    QTest::newRow("letters") << "0,0,0" << "" << QStringList{"g2:abc", "g2:~"} << QStringList() << "abc 0/2/0"
                             << invalid << "" << "- - -|- - - - - - - -";
    QTest::newRow("zeros") << "0" << "" << QStringList{"g0:0/0/0"} << QStringList() << "0/0/0" << invalid << ""
                           << "- - -|- - - - - - - -";
    // Answering No stops the run before anything is written: the tree holds only the prepared
    // address and no pin is linked.
    QTest::newRow("existing start and No")
        << "0" << "addr 620/0/0" << QStringList{"g0:620/0/0"} << QStringList{"No"} << "620/0/0"
        << "Adresse bereits vorhanden, löschen?" << "620 [0 : 0]" << "- - -|- - - - - - - -";
    // The line break in the block name becomes a blank in the middle group's name.
    QTest::newRow("two-line name") << "0" << "name" << QStringList{"g0:620/0/0"} << QStringList() << "620/0/0" << ok
                                   << "620 Hausstatus[0 Haus Oben: 0-9,100]" << "";
    // The existing main group is renamed from "Alt" to "Hausstatus", while its empty middle group
    // 5 stays and is listed first.
    QTest::newRow("renamed main group keeps its middle groups")
        << "0" << "hg" << QStringList{"g0:620/0/0"} << QStringList() << "620/0/0" << ok
        << "620 Hausstatus[5 Frei: ; 0 Haus: 0-9,100]" << hs_links;
    QTest::newRow("star and selection") << "0" << "star" << QStringList{"g0:620/0/0"} << QStringList() << "620/0/0"
                                        << ok << hs_tree << hs_links;
    // Nothing is generated and no box appears, but the changed hysteresis remains, which
    // generate() checks for each dialog run.
    QTest::newRow("Start then Abbrechen") << "0" << "hyst" << QStringList{"d0:~"} << QStringList() << "620/0/0" << ""
                                          << "" << "- - -|- - - - - - - -";
    // The first answer belongs to the success box of the first run, the second to the question
    // that the existing start address raises.
    QTest::newRow("Start twice") << "0" << "" << QStringList{"g0:620/0/0", "g0:620/0/0"} << QStringList{"Ok", "Yes"}
                                 << "620/0/0 620/0/0"
                                 << ok + "|Adresse bereits vorhanden, löschen?|" + ok
                                 << hs_tree << hs_links;
    // Only the start address is asked for; the others are overwritten.
    QTest::newRow("mid-range address overwritten without a question")
        << "0" << "addr 620/0/5" << QStringList{"g0:620/0/0"} << QStringList() << "620/0/0" << ok << hs_tree
        << hs_links;
    // No range check: the last row over the byte's address wins.
    QTest::newRow("range over the fixed address")
        << "0" << "" << QStringList{"g0:620/0/91"} << QStringList() << "620/0/91" << ok
        << "620 Hausstatus[0 Haus: 91-100]"
        << "620/0/91 620/0/92 -|620/0/100 620/0/94 620/0/95 620/0/96 620/0/97 620/0/98 620/0/99 620/0/100";
    // The start itself is the largest int, so already the next address does not fit. The run is
    // refused and neither the tree nor a link is touched.
    QTest::newRow("past the int limit") << "0" << "" << QStringList{"g0:1/1/2147483647"} << QStringList()
                                        << "1/1/2147483647" << invalid << "" << "- - -|- - - - - - - -";
    // With the start at 700 only the fixed address meets the prepared one. Its middle group keeps
    // the name "Quelle"; the address itself is replaced, which generate() checks.
    QTest::newRow("existing 620/0/100 overwritten")
        << "0" << "shared" << QStringList{"g0:700/0/0"} << QStringList() << "700/0/0" << ok
        << "620 [0 Quelle: 100] 700 Hausstatus[0 Haus: 0-9]"
        << "700/0/0 700/0/1 -|620/0/100 700/0/3 700/0/4 700/0/5 700/0/6 700/0/7 700/0/8 700/0/9";
    // A run records no undo step: undo leaves the links.
    QTest::newRow("undo leaves the links") << "0" << "" << QStringList{"g0:620/0/0", "u", "u"} << QStringList()
                                           << "620/0/0" << ok << hs_tree << hs_links;
    QTest::newRow("Login/Play left first") << "0" << "play" << QStringList{"d0:620/0/0"} << QStringList() << "620/0/0"
                                           << ok << hs_tree << hs_links;
}

void Tst_Building_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, answers);
    QFETCH(QString, memories);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);

    // The block name becomes the middle group's name, so "name" passes one with a line break.
    const QList<QByteArray> guids =
        gt::blocks_on_pages(m_w->form, 914, blocks, prep == QLatin1String("name") ? "Haus\nOben" : "Haus");
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    if (prep.startsWith(QLatin1String("addr "))) {
        addr.add_addr_db(parse_addr_text(prep.mid(5).toLatin1()).hg, parse_addr_text(prep.mid(5).toLatin1()).mg,
                         parse_addr_text(prep.mid(5).toLatin1()).ug);
    } else if (prep == QLatin1String("shared")) {
        // Name, type, listener, flag and value all differ from what the generator writes, so a
        // field that survives shows up in the text comparison below.
        ZT_Addr_Db db(620, 0, 100, "Quelle", 5);
        db.add_listen_address(ZT_Addr(1, 1, 1));
        db.m_fread_init = 1;
        db.set_value(21.5);
        addr.add_or_update_addr_db(db);
    } else if (prep == QLatin1String("hg")) {
        addr.add_or_update_addr_hg(ZT_Addr_HG(620, "Alt"));
        addr.add_or_update_addr_mg(ZT_Addr_MG(620, 5, "Frei"));
    } else if (prep == QLatin1String("play")) {
        m_w->set_play(true);
    }
    // Taken before the run, as the script replaces the entry; only the "shared" checks use it.
    const QByteArray shared_before = addr.find_addr_db(620, 0, 100) ? addr.find_addr_db(620, 0, 100)->make_text()
                                                                     : QByteArray();
    // Set before the script starts, because boxes open while the generator is still running.
    m_boxes->answers = gt::box_answers(answers);

    QByteArray last;
    int dialog_runs = 0;
    // The first lambda reads the remembered start address; the second runs in an open dialog
    // before Start and sets the hysteresis from its default 100 to 50. The script hands back the
    // GUID of the block it last ran and the number of dialog runs.
    const QStringList seen_memories = gt::run_generator_script(
        *m_boxes, m_w->form, guids, runs, [] { return logic_generator_memory(*hausstatus_logic_generator()); },
        [](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->setValue(50);
        },
        &last, &dialog_runs);
    // Start applied the page, Abbrechen did not take it back.
    if (dialog_runs)
        QCOMPARE(find(last)->param_value(1), QStringLiteral("50"));
    // The boxes are compared in the order they appeared, so a missing question or an additional
    // message fails as well.
    QCOMPARE(seen_memories.join(QLatin1Char(' ')), memories);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    QCOMPARE(gt::tree_text(addr), tree);
    if (links != QLatin1String("-1") && !links.isEmpty())
        QCOMPARE(gt::links(find(last)->record()), links);
    if (prep == QLatin1String("shared")) {
        // Written anew: the generator's name and type, no flags, value or
        // listeners left.
        ZT_Addr_Db fresh(620, 0, 100, "Hausstatus Byte", 14);
        QVERIFY(addr.find_addr_db(620, 0, 100)->make_text() != shared_before);
        QCOMPARE(addr.find_addr_db(620, 0, 100)->make_text(), fresh.make_text());
    }
    // Success is read off the last box expected, so "Start twice" counts as written although a
    // question comes in between.
    const bool written = boxes.endsWith(QStringLiteral("Variablen erfolgreich generiert"));
    if (prep == QLatin1String("star")) {
        QVERIFY(find(last)->is_selected());
        // Exactly one call with true: a run reports the change once, not once for each address.
        QCOMPARE(m_w->dock.modified_calls, QList<bool>{true});
        QVERIFY(m_w->dock.syncs > 0);
        QVERIFY(m_w->pin_dock.contains(find(last)));
        QVERIFY(canvas()->is_modified());
    }
    // A run that was cancelled, refused or answered with No must not mark the project as modified.
    if (!written)
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    if (prep == QLatin1String("play")) {
        QVERIFY(!m_w->play());
        // Left before the dialog's Apply sent the record.
        QCOMPARE(m_w->play_left_at.size(), 1);
        // play_left_at holds how many messages had been sent when play mode ended. None of those
        // may be a 523, and the total is one, so the record was sent afterwards.
        for (int i = 0; i < m_w->play_left_at[0]; ++i)
            QVERIFY(m_w->sent[i].first != 523u);
        QCOMPARE(m_w->sent_texts(523).size(), 1);
    }
}

void Tst_Building_Blocks::rebuild_under_prompt()
{
    // The controller's page messages rebuild the pages while the start
    // prompt is open: the run stops, nothing is written. No watcher here.
    m_boxes.reset();
    // The pointer turns null when the block is destroyed, which proves below that the rebuild
    // really replaced it.
    const QPointer<CZT_Logic_Control> b(build(914));
    const int rebuilds = gt::rebuild_under_prompt(m_w->form, b);
    // Restored before the checks: a failed check leaves the function at once, and init() of the
    // next case dereferences the watcher.
    m_boxes.reset(new ot::Box_Watcher);
    QCOMPARE(rebuilds, 1);
    QVERIFY(!b);
    // No main group at all means that not even the first address was written after the prompt
    // closed.
    QCOMPARE(g_project_store->m_addr_tree.hg_count(), 0);
    QVERIFY(m_w->dock.modified_calls.isEmpty());
    QCOMPARE(logic_generator_memory(*hausstatus_logic_generator()), QStringLiteral("620/0/0"));
}

void Tst_Building_Blocks::screenshots()
{
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        // German texts are the source and need no translator. For the others it is installed
        // before the blocks are made, since texts are translated when looked up.
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Starts each language on fresh pages, so no block from the previous language stays in the
        // picture.
        g_project_store->m_logic_pages.clear();
        m_w->form->sync_pages(false);
        g_settings->m_str_default_longitude = QStringLiteral("16.373819");
        g_settings->m_str_default_latitude = QStringLiteral("48.208176");
        QMap<int, CZT_Logic_Control *> made;
        const QList<int> types = {914, 1100, 1101, 1102, 1105, 1107};
        for (int i = 0; i < types.size(); ++i) {
            ZT_LOGIC_Control r = bt::record(canvas(), types[i]);
            // Three columns and two rows, 240 apart: type 1105 at index 4 lands at x 260, y 260.
            r.m_x = 20 + (i % 3) * 240;
            r.m_y = 20 + (i / 3) * 240;
            CZT_Logic_Control *b = canvas()->create_logic_control(&r);
            b->show();
            made[types[i]] = b;
        }
        QCOMPARE(made[1102]->record().m_list_io_output[0].m_str_label_long.isEmpty(), false);
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("building_blocks/building_page_") + language));
        for (int typ : {914, 1102}) {
            QString caption;
            m_boxes->dialog_handler = [&](QWidget *w) {
                auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
                if (!dlg)
                    return false;
                // Copied while the dialog is open, because the comparison comes after it has
                // closed.
                caption = dlg->param_caption(0);
                dlg->resize(680, typ == 914 ? 480 : 600);
                QApplication::processEvents();
                ot::screenshot(dlg, QStringLiteral("building_blocks/dialog_%1_%2").arg(typ).arg(language));
                // Cancel closes the dialog without changing the block and lets show_properties()
                // return.
                bt::button(dlg, "m_pushButton_Cancel")->click();
                return true;
            };
            made[typ]->show_properties();
            // The handler refers to the local caption and typ, so it must not outlive this pass of
            // the loop.
            m_boxes->dialog_handler = nullptr;
            // One caption of each dialog is compared in English, which shows that the translation
            // reaches the parameter names and not just the window.
            if (language == QLatin1String("en"))
                QCOMPARE(caption, typ == 914 ? QStringLiteral("Type") : QStringLiteral("Cycle time"));
        }
        // For German nothing was installed, and the call then has no effect.
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_Building_Blocks)
#include "tst_building_blocks.moc"

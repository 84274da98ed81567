// The counter family 1200 to 1206: a walk over its types (pins,
// parameters, dialog rows, help pages, stable records), the pulse
// counter's stored trigger, STWMJ's hidden "Reserve", the CSV logger's
// file name (GUID default, the name Apply sends to the fake controller on
// 127.0.0.1, names with separators), its value inputs following the count
// and its typed number format; every type of the basic family builds a
// block; screenshots of the CSV dialog.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTranslator>

#include "bit_test_util.h"
#include "gen_test_util.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/basic/zt_logic_blocks_counter.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "model/zt_logic_types.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

// Builds the default file name as the block first holds it: the GUID without braces plus ".csv",
// with letter case and hyphens untouched. Tests that expect the rewritten name convert it
// themselves.
QString guid_name(const CZT_Logic_Control *b)
{
    QString g = QString::fromUtf8(b->record().m_str_guid);
    g.remove(QLatin1Char('{'));
    g.remove(QLatin1Char('}'));
    return g + QStringLiteral(".csv");
}

// Value inputs as "label:caption:link" from input 2 on.
QString value_inputs(const ZT_LOGIC_Control &r)
{
    QStringList out;
    // Inputs 0 and 1 are the fixed trigger and rotation pins. With two inputs or fewer the result
    // is an empty string.
    for (int i = 2; i < r.m_list_io_input.size(); ++i) {
        const ZT_Logic_Pin &p = r.m_list_io_input[i];
        // Only the last part of the address is printed, so an input labelled "01" and linked to
        // 9/9/2 reads "01:Eingang 1:2", and one without a link ends in "-". That makes a link that
        // was kept, lost or moved visible in a single string comparison.
        out << QString::fromUtf8(p.m_str_label_short) + QLatin1Char(':') + QString::fromUtf8(p.m_str_label_long) +
                   QLatin1Char(':') +
                   (p.io.has_address() ? QString::number(p.io.address().ug) : QStringLiteral("-"));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// All tests share one window, opened in initTestCase() and closed in cleanupTestCase(); init()
// empties the pages before each test function or data row, so blocks don't carry over. build()
// makes a block from a prepared record, as for a stored one, while walk() also uses
// create_new_block() to get a block with its defaults. No controller is connected except in
// csv_apply_sends_safe_name(), which brings its own.
class Tst_Counter_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // The values fill the parameters from index 0 on; with none given, the block is left to its
    // own defaults. Use the returned pointer only within the current test, since init() rebuilds
    // the pages.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        return canvas()->create_logic_control(&r);
    }
    // A failing QVERIFY leaves only this helper, and a failing check inside work leaves only that
    // lambda. The failure is recorded, but the calling test goes on, so anything work fills in
    // needs a harmless starting value.
    void dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void basic_family_builds_blocks();
    void stored_values();
    void csv_file_names_data();
    void csv_file_names();
    void csv_apply_sends_safe_name();
    void csv_counts();
    void csv_typed_format();
    void screenshots();
};

void Tst_Counter_Blocks::initTestCase()
{
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

void Tst_Counter_Blocks::init()
{
    // The store is emptied first and the form synchronised to it afterwards; the other way round
    // the old blocks would stay on the canvas. Even an empty store must leave one canvas to build
    // on, which is checked below.
    g_project_store->m_logic_pages.clear();
    m_w->form->sync_pages(false);
    m_w->sent.clear();
    QVERIFY(canvas());
}

void Tst_Counter_Blocks::cleanupTestCase()
{
    // Closed while the window still exists; the client may be null if no connection was ever set
    // up.
    if (g_network_client)
        g_network_client->close_connection();
    m_boxes.reset();
    m_w.reset();
}

void Tst_Counter_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params"); // 1200: from parameter 2 on
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    // The shared range text as it appears in a row summary. The 1202 row keeps only the part
    // before the slash and adds its own ending, "/4".
    const QString r = QString::fromLatin1(bt::k_def);
    // In the rows column the number is the parameter index and the letter the editor: n a
    // QDoubleSpinBox with its range, t a QLineEdit, k a QComboBox with its entries in braces. The
    // range 1..126 of n0 matches the limit that csv_counts() checks.
    QTest::newRow("1200 CSV") << 1200 << "CSV" << "TR Trigger|RT Rotation|01 Eingang 1" << "ER Fehler"
                              << "Max. Anzahl Rotation=10|Spaltenüberschriften\n(Trennzeichen=\";\")=Spalte1;Spalte2;|"
                                 "Datum=1|Zeit=1|Zahlenformat=%f|Kommazeichen=0|Email Senden=|Email Adresse=|"
                                 "Email Betreff=Betreff|Email Text=Emailtext|Email Wartezeit=30"
                              << "n0:1..126/0 t1 n2:-4294967295..4294967295/0 t3 c4 c5 k6{%d|%.1f|%.2f|%.3f} "
                                 "k7{Komma|Punkt} k8{Keine Email senden|Minute|Stunde|Tag|Woche|Monat} t9 t10 t11 "
                                 "n12:-4294967295..4294967295/0' s'"
                              << "zt-logik-zaehler-csv.html";
    // The record holds "Reserve", but the dialog must offer no editor for it; "Start" comes from
    // the start button, which walk() appends to the summary.
    QTest::newRow("1201 STWMJ") << 1201 << "STWMJ" << "WT Wert|RS Reset"
                                << "SA Stunde aktuell|TA Tag aktuell|WA Woche aktuell|MA Monat aktuell|"
                                   "JA Jahr aktuell|SV Stunde vorher|TV Tag vorher|WV Woche vorher|"
                                   "MV Monat vorher|JV Jahr vorher"
                                << "Reserve=1" << "Start" << "zt-logik-zaehler-stwmj.html";
    QTest::newRow("1202 Impuls") << 1202 << "Impuls" << "TR Trigger|RS Reset" << "ZS Zählerstand"
                                 << "Trigger=0|Inkrement=1"
                                 << "k0{Steigende Flanke|Fallende Flanke|Flankenwechsel|Telegramm} n1:" + r.section('/', 0, 0) + "/4"
                                 << "zt-logik-zaehler-impuls.html";
    QTest::newRow("1203 Einschaltzeit") << 1203 << "Einschaltzeit" << "TR Trigger|RS Reset"
                                        << "ZA Zählerstand aktuell|ZG Zählerstand gesamt" << "" << ""
                                        << "zt-logik-zaehler-einschaltzeit.html";
    QTest::newRow("1204 Durchschn.Gleitend") << 1204 << "Durchschn.Gleitend" << "TR Trigger|RS Reset"
                                             << "DA Durchschnitt aktuell|DG Durchschnitt gesamt|OK Durchschnitt OK"
                                             << "Messwerte Zeit=60|Messwerte Anzahl=60"
                                             << "n0:-4294967295..4294967295/0 n1:-4294967295..4294967295/0"
                                             << "zt-logik-zaehler-durchschnitt-gleitend.html";
    // arg() replaces every %1 in the text, so the four number fields share one range.
    QTest::newRow("1205 Auf/Ab") << 1205 << "Auf/Ab" << "RS Reset|AU Auf|AB Ab"
                                 << "WA Wert aktuell|MI Minimum erreicht|MA Maximum erreicht"
                                 << "Schritt=1|Minimum=0|Maximum=0|Wert nach Reset=0|Auto Reset kleiner Minimum=0|"
                                    "Auto Reset größer Maximum=0"
                                 << QStringLiteral("n0:%1 n1:%1 n2:%1 n3:%1 c4 c5").arg(r) << "zt-logik-zaehler-auf-ab.html";
    QTest::newRow("1206 kWh") << 1206 << "kWh" << "LP Leistung P|RS Reset" << "KW Leistung in kWh" << "" << ""
                              << "zt-logik-zaehler-kwh.html";
}

void Tst_Counter_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QVERIFY(counter_logic_block_types().contains(typ));
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    QVERIFY(b);
    // An unsupported type would still yield a block, namely a placeholder, so a null check alone
    // isn't enough.
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QString all = bt::params(b->record());
    // The file name contains the GUID of the block just created and can't stand in the table.
    // Parameters 0 and 1 are therefore compared here and cut off, leaving the part from index 2 on
    // for the common comparison.
    if (typ == 1200) {
        QCOMPARE(all.section(QLatin1Char('|'), 0, 1), QStringLiteral("Anzahl Eingänge=1|Dateiname=") + guid_name(b));
        all = all.section(QLatin1Char('|'), 2);
    }
    QCOMPARE(all, params);
    QCOMPARE(b->help_page_name(), help);
    // One rectangle per input: pins and drawing must not drift apart.
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    QString shown;
    dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(dlg->windowTitle(), b->type_title());
        shown = bt::row_summary(dlg);
        // The space is added only after existing text, so type 1201, which has no editors, gives
        // exactly "Start".
        if (gt::start_button(dlg))
            shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("Start");
    });
    QCOMPARE(shown, rows);
    // The block is rebuilt twice, once from a copy of its record and once from the parsed bytes,
    // and both must serialize exactly as before. Building that added pins again or reset a value
    // would show up here, and would otherwise alter a project each time it is loaded.
    ZT_LOGIC_Control r = b->record();
    const QByteArray first = canvas()->create_logic_control(&r)->record().serialize();
    QCOMPARE(first, b->record().serialize());
    ZT_LOGIC_Control again(first);
    QCOMPARE(canvas()->create_logic_control(&again)->record().serialize(), first);
}

void Tst_Counter_Blocks::basic_family_builds_blocks()
{
    // Every type of the basic family (gates to counters, sub-programmes,
    // constants, displays) gets its block, none a placeholder.
    QList<int> missing;
    // Counts the types really tried, so that a filter or type table that matches almost nothing
    // can't let the test pass.
    int seen = 0;
    for (int i = 0; i < logic_type_count(); ++i) {
        const ZT_Logic_Type &t = logic_type_at(i);
        const bool basic = t.id < 900 || (t.id >= 1000 && t.id <= 1002) || (t.id >= 1200 && t.id <= 1206) ||
                           t.id == 9107;
        // Table entries without a class name are passed over, as are types outside the ranges
        // above.
        if (!t.class_name || !basic)
            continue;
        ++seen;
        ZT_LOGIC_Control r = bt::record(canvas(), t.id);
        if (dynamic_cast<CZT_Logic_Control_Placeholder *>(canvas()->create_logic_control(&r)))
            missing << t.id;
    }
    QVERIFY(seen >= 70);
    QStringList ids;
    for (int id : missing)
        ids << QString::number(id);
    // Comparing the joined numbers makes a failure print which types are missing, not just how
    // many.
    QCOMPARE(ids.join(QLatin1Char(' ')), QString());
}

void Tst_Counter_Blocks::stored_values()
{
    // The stored "3" is an index into the trigger choices, counted from 0: Steigende Flanke,
    // Fallende Flanke, Flankenwechsel, Telegramm.
    CZT_Logic_Control *impuls = build(1202, {"3", "0.5"});
    dialog(impuls, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(qobject_cast<QComboBox *>(dlg->editor_of(0))->currentText(), QStringLiteral("Telegramm"));
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->value(), 0.5);
    });
    // 7 differs from the default of 1, so the last comparison would notice if OK put the default
    // back into a parameter that has no editor.
    CZT_Logic_Control *stwmj = build(1201, {"7"});
    dialog(stwmj, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QVERIFY(dlg->editors().isEmpty());
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(stwmj->param_value(0), QStringLiteral("7"));
}

void Tst_Counter_Blocks::csv_file_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "guid": the block's GUID default, made safe
    // "~" is a marker for leaving the field alone, not a name to type. OK must rewrite the default
    // name even then.
    QTest::newRow("default kept, made safe") << "~" << "guid";
    QTest::newRow("Daten Keller.csv") << "Daten Keller.csv" << "daten_keller.csv";
    // Both leading dots and the slash each become an underscore, and so does the space, while the
    // dot before "csv" stays: "../x y.csv" gives "___x_y.csv".
    QTest::newRow("../x y.csv") << "../x y.csv" << "___x_y.csv";
    QTest::newRow("a\\b/c.csv") << "a\\b/c.csv" << "a_b_c.csv";
    QTest::newRow(".hidden") << ".hidden" << "_hidden";
    // Clearing the field must not store an empty name; the block falls back to its GUID name.
    QTest::newRow("empty") << "" << "guid";
}

void Tst_Counter_Blocks::csv_file_names()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    CZT_Logic_Control *b = build(1200);
    // The expected form of the default: lower case, with the hyphens of the GUID turned into
    // underscores.
    const QString guid = guid_name(b).toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        if (typed != QLatin1String("~"))
            qobject_cast<QLineEdit *>(dlg->editor_of(1))->setText(typed);
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(b->param_value(1), stored == QLatin1String("guid") ? guid : stored);
    // These two hold for every row whatever the table expects: the stored name can neither contain
    // a slash nor start with a dot.
    QVERIFY(!b->param_value(1).contains(QLatin1Char('/')));
    QVERIFY(!b->param_value(1).startsWith(QLatin1Char('.')));
}

void Tst_Counter_Blocks::csv_apply_sends_safe_name()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    CZT_Logic_Control *b = build(1200);
    // Lets messages from the login and from building the block arrive before the record is
    // cleared, so that exactly one 523 can be expected from Apply.
    tt::Fake_Controller::pump(100);
    fake.clear_received();
    dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Expected as "zaehler_keller_1.csv": the umlaut is written out as "ae", capitals are
        // lowered, and the space and the hyphen become underscores.
        qobject_cast<QLineEdit *>(dlg->editor_of(1))->setText(QStringLiteral("Zähler Keller-1.CSV"));
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(3);
        bt::button(dlg, "m_pushButton_Apply")->click();
    });
    QVERIFY(fake.wait_for_message(523));
    // Gives a second, unwanted 523 time to arrive before the count is compared.
    tt::Fake_Controller::pump(100);
    QCOMPARE(fake.count(523), 1);
    const QByteArray payload = fake.received(523).value(0).payload;
    const ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(1).m_str_value), QStringLiteral("zaehler_keller_1.csv"));
    // The new count goes with the pins as they were; "Übernehmen" alone
    // leaves them.
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QStringLiteral("3"));
    // Three pins are the trigger, the rotation and the one value input the block started with. Had
    // the new count of 3 been carried out already, there would be five.
    QCOMPARE(got.m_list_io_input.size(), 3);
    QCOMPARE(b->record().m_list_io_input.size(), 3);
    QCOMPARE(b->param_value(1), QStringLiteral("zaehler_keller_1.csv"));
    // The controller is a local of this test, so the connection is closed before it goes out of
    // scope.
    g_network_client->close_connection();
}

void Tst_Counter_Blocks::csv_counts()
{
    // Goes through the dialog and OK, not through the record, because the adjustment of the pins
    // on OK is what is being tested.
    const auto set_count = [&](CZT_Logic_Control *b, int n) {
        dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(n);
            bt::button(dlg, "m_pushButton_Ok")->click();
        });
    };
    CZT_Logic_Control *b = build(1200, {"5"});
    // Each value input gets a link whose last part is its own index, 2 to 6, so the strings below
    // show which pin kept which link.
    for (int i = 2; i < 7; ++i)
        b->record().m_list_io_input[i].io.set_address(9, 9, i);
    QCOMPARE(value_inputs(b->record()),
             QStringLiteral("01:Eingang 1:2 02:Eingang 2:3 03:Eingang 3:4 04:Eingang 4:5 05:Eingang 5:6"));
    // Shrinking removes inputs from the end; the two that remain keep their links.
    set_count(b, 2);
    QCOMPARE(value_inputs(b->record()), QStringLiteral("01:Eingang 1:2 02:Eingang 2:3"));
    // Growing again adds inputs without a link: the addresses dropped before must not come back.
    set_count(b, 5);
    QCOMPARE(value_inputs(b->record()),
             QStringLiteral("01:Eingang 1:2 02:Eingang 2:3 03:Eingang 3:- 04:Eingang 4:- 05:Eingang 5:-"));
    // The two fixed pins in front must come through both changes untouched.
    QCOMPARE(bt::pins(b->record().m_list_io_input).section(QLatin1Char('|'), 0, 1),
             QStringLiteral("TR Trigger|RT Rotation"));
    // A stored 0 builds one input and reads 1 on the page.
    CZT_Logic_Control *zero = build(1200, {"0"});
    QCOMPARE(value_inputs(zero->record()), QStringLiteral("01:Eingang 1:-"));
    QCOMPARE(zero->param_value(0), QStringLiteral("1"));
    dialog(zero, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->value(), 1.0);
    });
    // Past what a record holds: 126 value inputs, the count written so on Apply.
    CZT_Logic_Control *many = build(1200, {"500"});
    // 126 value inputs plus the two fixed ones make 128.
    QCOMPARE(many->record().m_list_io_input.size(), 128);
    QCOMPARE(QString::fromUtf8(many->record().m_list_io_input.last().m_str_label_short), QStringLiteral("126"));
    dialog(many, [&](CZT_Dlg_Logic_Control_Properties *dlg) { bt::button(dlg, "m_pushButton_Apply")->click(); });
    QCOMPARE(many->param_value(0), QStringLiteral("126"));
}

void Tst_Counter_Blocks::csv_typed_format()
{
    CZT_Logic_Control *b = build(1200);
    dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *format = qobject_cast<QComboBox *>(dlg->editor_of(6));
        // "%f", the default, isn't among the listed choices, so the field can show it only because
        // it is editable.
        QVERIFY(format && format->isEditable());
        QCOMPARE(format->currentText(), QStringLiteral("%f"));
        format->setCurrentText(QStringLiteral("%08.3e"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(b->param_value(6), QStringLiteral("%08.3e"));
    dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Index 2 of %d, %.1f, %.2f, %.3f; a choice from the list must replace the typed text
        // again.
        qobject_cast<QComboBox *>(dlg->editor_of(6))->setCurrentIndex(2);
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(b->param_value(6), QStringLiteral("%.2f"));
}

void Tst_Counter_Blocks::screenshots()
{
    zt_shell_init_resources();
    // One test function runs through the languages, so init() doesn't empty the page between
    // passes. Each pass has its own translator and builds a new block after installing it, so that
    // the dialog texts come out in that language.
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        CZT_Logic_Control *b = build(1200, {"3"});
        QString caption;
        dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            // Kept for the comparison after the dialog has closed; parameter 3 holds the column
            // headings.
            caption = dlg->param_caption(3);
            dlg->resize(660, 640);
            // Lets the layout follow the new size before the picture is taken.
            QApplication::processEvents();
            QVERIFY(ot::screenshot(dlg, QStringLiteral("counter_blocks/csv_dialog_") + language));
        });
        if (language == QLatin1String("en"))
            QCOMPARE(caption, QStringLiteral("Column headings\n(separator=\";\")"));
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_Counter_Blocks)
#include "tst_counter_blocks.moc"

// The timer, comparison and arithmetic blocks: a walk over their 35 types
// (pins, parameters, dialog rows, help pages, stable records), the
// staircase timer's hidden parameter, stored choices, the triggered read's
// pairs with hostile counts, comparator presets, threshold titles, the
// addition's event input across count changes and translated items.
#include <QtTest>

#include <QTranslator>

#include "bit_test_util.h"
#include "logic/basic/zt_logic_blocks_compare.h"
#include "logic/basic/zt_logic_blocks_math.h"
#include "logic/basic/zt_logic_blocks_timer.h"
#include "logic/framework/zt_logic_registry.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// The range shown by number rows that set no limits of their own. Rows with a real limit, such as
// the pin counts, spell it out in their test row.
const QString k_range = QStringLiteral("-4294967295..4294967295");
// The stored value is the index into this list, from 0: the default 1 of the timers shows
// "Sekunden", a stored 3 "Stunden".
const QString k_time_base = QStringLiteral("k0{100 ms|Sekunden|Minuten|Stunden}");
// The rows shared by the types 200 to 205. The stored comparator code is the index into the k2
// list, so 2 is "<", 3 is ">", 4 is "<=" and 5 is ">=". Changing the order of the items would
// change the meaning of stored records.
const QString k_cmp_rows = QStringLiteral("n0:-4294967295..4294967295/2 k1{Plus/Minus|Minus|Plus} k2{=|!=|<|>|<=|>=}");

QString combo_text(CZT_Dlg_Logic_Control_Properties *dlg, int param)
{
    auto *box = qobject_cast<QComboBox *>(dlg->editor_of(param));
    return box ? box->currentText() : QStringLiteral("<none>");
}

} // namespace

// One window serves the whole run, but init() empties the project before each test function and
// each data row, so blocks of one row cannot influence the next. Expected values are given as
// short texts made by the bt helpers. Most tests build a block from stored values, drive its
// properties dialog and then read the block's record.
class Tst_Value_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Builds a block the way a stored record is loaded, in contrast to create_new_block(), which
    // walk() uses for a fresh one. Fewer values than the type has parameters are allowed; the
    // others then get their defaults.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        return canvas()->create_logic_control(&r);
    }
    // Input i gets the address 2/1/(i+1). The last part thus remembers the pin's position at the
    // time of linking, and a later check can tell a kept link from a moved or lost one.
    void link_inputs(CZT_Logic_Control *b)
    {
        for (int i = 0; i < b->record().m_list_io_input.size(); ++i)
            b->record().m_list_io_input[i].io = ZT_Addr_Db(2, 1, i + 1, "Adresse", 1);
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void staircase_keeps_hidden_parameter();
    void stored_choices_data();
    void stored_choices();
    void triggered_read_counts_data();
    void triggered_read_counts();
    void triggered_read_lowered();
    void comparator_presets_data();
    void comparator_presets();
    void threshold_titles_data();
    void threshold_titles();
    void addition_counts_data();
    void addition_counts();
    void minimum_and_reserve();
    void translated_items();
};

void Tst_Value_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    // Wiped before the window is built, so that settings left by an earlier run do not reach the
    // tests.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Value_Blocks::init()
{
    // A sync with an empty page list still leaves one page to work on, which the check below
    // confirms before a test uses the canvas.
    g_project_store->m_logic_pages.clear();
    m_w->form->sync_pages(false);
    QVERIFY(canvas());
}

void Tst_Value_Blocks::cleanupTestCase()
{
    // The watcher is destroyed while the window still exists, the reverse of the order of
    // creation.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Value_Blocks::walk_data()
{
    // In the expected texts "|" separates pins, parameters and list items. In the rows column the
    // letter is the kind of editor (n number, k choice, c check box), and the digit after it is
    // the parameter's index. A parameter that appears in params but not in rows is stored without
    // being editable.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    const QString r = k_range;
    // The pins shared by the on and off delays, the pulse timer and the staircase timer.
    const QString delay_in = QStringLiteral("FG Freigabe|TE Zeit");
    const QString delay_out = QStringLiteral("TA Ausgang|DT Restzeit");
    QTest::newRow("100 TON") << 100 << delay_in << delay_out << "Zeitbasis=1" << k_time_base
                             << "zt-logik-timer-ton.html";
    QTest::newRow("101 TOFF") << 101 << delay_in << delay_out << "Zeitbasis=1" << k_time_base
                              << "zt-logik-timer-toff.html";
    QTest::newRow("102 TPULS") << 102 << delay_in << delay_out << "Zeitbasis=1|Nachtriggern=0" << k_time_base + " c1"
                               << "zt-logik-timer-tpuls.html";
    QTest::newRow("103 Takt") << 103 << "FG Freigabe|TE Taktzeit Ein|TA Taktzeit Aus" << "TA Takt|DT Restzeit"
                              << "Zeitbasis=1" << k_time_base << "zt-logik-timer-takt.html";
    QTest::newRow("104 Zeit/Datum Puls")
        << 104 << "FG Freigabe" << "P1 Puls 1|P2 Puls 2|TM Puls Zeit" << "Zeitbasis=0|Pulszeit=10"
        << "k0{Minute|15 Minuten|30 Minuten|45 Minuten|Stunde|Tag|Woche|Monat|Jahr} n1:" + r + "/0' s'"
        << "zt-logik-timer-date-time-puls.html";
    // arg() replaces all three %1 with the range, as each of the three numbers is without limits
    // of its own.
    QTest::newRow("105 PWM") << 105 << "FG Freigabe|PR Wert" << "P1 Puls|TM Puls Zeit"
                             << "Pulszeit=60|Minimum=0|Maximum=100"
                             << QStringLiteral("n0:%1/3' s' n1:%1/3 n2:%1/3").arg(r) << "zt-logik-timer-pwm.html";
    QTest::newRow("106 TgmCheck") << 106 << "TG Telegramm|RS Reset" << "ER Fehler|TM Zeit Rest"
                                  << "Zeit Überwachung=10|Autom. Reset=1|Fehler addieren=0"
                                  << "n0:" + r + "/0' s' c1 c2" << "zt-logik-timer-tgm-alarm.html";
    QTest::newRow("107 TgmRead") << 107 << "TG Adresse" << "TM Anzahl" << "Zeit Lesen=10" << "n0:" + r + "/0' s'"
                                 << "zt-logik-timer-tgm-read-zykl.html";
    QTest::newRow("108 Kontakt") << 108 << "E1 Eingang" << "A1 Ausgang" << "Zeit s=0.1" << "n0:" + r + "/2' s'"
                                 << "zt-logik-timer-kontaktentprellung.html";
    // The one block of the walk without inputs. Its short label TM stands for both minute and
    // month, so a pin of this block cannot be identified by its short label alone.
    QTest::newRow("109 Timeserver") << 109 << ""
                                    << "ZT Zeit*|DT Datum*|TH Stunde|TM Minute|TS Sekunde|TD Tag|TM Monat|TY Jahr"
                                    << "Zyklisch senden s=60" << "n0:" + r + "/0' s'"
                                    << "zt-logik-timer-zeitserver.html";
    // Five parameters but four rows: the last, index 4, has no editor. What this means for OK is
    // tested in staircase_keeps_hidden_parameter().
    QTest::newRow("110 Treppe") << 110 << delay_in << delay_out
                                << "Zeitbasis=1|Trigger=2|Zeit nachtriggern=1|Ein/Aus umschalten=0|"
                                   "Bei 0 Telegramm ausschalten=0"
                                << k_time_base +
                                       " k1{Steigende Flanke|Fallende Flanke|Änderung|Bei Telegramm|"
                                       "Bei Telegramm 1=Ein/0=Aus} c2 c3"
                                << "zt-logik-timer-treppe.html";
    QTest::newRow("111 Timeslave") << 111 << "ZT Zeit*|DT Datum*" << "ST Status" << "" << ""
                                   << "zt-logik-timer-zeitslave.html";
    QTest::newRow("112 TgmWrite") << 112 << "FG Freigabe|TM Zeit|WT Wert" << "TG Telegramm|TM Restzeit" << "" << ""
                                  << "zt-logik-timer-tgm-write-zykl.html";
    // The pins come in pairs with two-digit labels, while the long names use the plain number.
    QTest::newRow("9107 TgmRead Trigger") << 9107 << "01 Eingang 1" << "01 Ausgang 1"
                                          << "Anzahl IO=1|Nur Schreibbefehle=1|Verzögerung=0"
                                          << "n0:1..64/0 c1 n2:" + r + "/0' ms'"
                                          << "zt-logik-timer-tgm-read-trigger.html";
    // The default comparator code of the types 200 to 205 in this order. For example, i = 1 gives
    // type 201 with code 4, which is "<=". The types 204 and 205 both start with 0, "=".
    const char *const codes[] = {"2", "4", "3", "5", "0", "0"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 Vergleich").arg(200 + i)))
            << 200 + i << "E1 Wert 1|E2 Wert 2" << "A1 A1"
            << QStringLiteral("Hysterese=0.0|Typ Hysterese=0|Vergleicher=%1").arg(QLatin1String(codes[i]))
            << k_cmp_rows << "zt-logik-vergleich-vergleich.html";
    QTest::newRow("210 Schwellwert")
        << 210 << "FG Freigabe|IW Istwert*|S1 Sollwert 1*|S2 Sollwert 2*" << "A1 A1" << "Typ Vergleich=0|Typ Freigabe=0"
        << "k0{IW<S1=EIN/IW>S2=AUS|IW<S1=AUS/IW>S2=EIN|IW>S1=EIN/IW<S2=AUS|IW>S1=AUS/IW<S2=EIN|IW>=S1 UND IW<=S2=EIN} "
           "k1{Freigabe aus = Ausgang aus|Freigabe aus = Ausgang unverändert}"
        << "zt-logik-vergleich-schwellwert.html";
    // Here the comparator is parameter 0, whereas the types 200 to 205 keep it as parameter 2
    // after the two hysteresis values.
    QTest::newRow("220 Wenn") << 220 << "E1 Wert 1|E2 Wert 2|S1 Send" << "A1 A1" << "Vergleicher=0|Epsilon=0.0"
                              << "k0{=|!=|<|>|<=|>=} n1:" + r + "/2" << "zt-logik-vergleich-wenn.html";
    // The event input is off by default, so a new addition shows its two counted inputs and no K
    // pin.
    QTest::newRow("300 Addition") << 300 << "1 Eingang 1|2 Eingang 2" << "A1 Ausgang 1"
                                  << "Anzahl Eingänge=2|Event Update=0" << "n0:2..32/0 k1{Aus|Ein}"
                                  << "zt-logik-berechnungen-add.html";
    QTest::newRow("301 Subtraktion") << 301 << "E1 Minuend|E2 Subtrahend" << "PR Differenz" << "" << ""
                                     << "zt-logik-berechnungen-sub.html";
    // "Reserve" is stored but has no row; minimum_and_reserve() checks that OK leaves it alone.
    QTest::newRow("302 Multiplikation") << 302 << "MK Multiplikator|MD Multiplikand" << "A1 Ergebnis" << "Reserve=1"
                                        << "" << "zt-logik-berechnungen-mul.html";
    QTest::newRow("303 Division") << 303 << "DD Dividend|DV Divisor" << "A1 Ergebnis" << "" << ""
                                  << "zt-logik-berechnungen-div.html";
    QTest::newRow("304 Absolutwert")
        << 304 << "V1 Variable" << "A1 Ergebnis" << "Typ=0"
        << "k0{Absolutwert|Umwandlung positiv|Umwandlung negativ|Nur positiv|Nur negativ}"
        << "zt-logik-berechnungen-abs.html";
    QTest::newRow("306 Minimum") << 306 << "E1 Eingang 1|E2 Eingang 2" << "MI Minimum|MO Minimum+Offset"
                                 << "Anzahl Eingänge=2|Offset Ausgang=0|Offset nur bei Min ungleich 0 addieren=0"
                                 << "n0:2..32/0 n1:" + r + "/3 c2" << "zt-logik-berechnungen-min.html";
    QTest::newRow("307 Maximum") << 307 << "E1 Eingang 1|E2 Eingang 2" << "MA Maximum|MO Maximum+Offset"
                                 << "Anzahl Eingänge=2|Offset Ausgang=0|Offset nur bei Max ungleich 0 addieren=0"
                                 << "n0:2..32/0 n1:" + r + "/3 c2" << "zt-logik-berechnungen-max.html";
    QTest::newRow("308 Potenzieren") << 308 << "BA Basis|EX Exponent" << "A1 Wert" << "" << ""
                                     << "zt-logik-berechnungen-pot.html";
    QTest::newRow("309 Wurzel") << 309 << "WR Wert (Radikant)|WE Wurzel (Wurzelexponent)" << "A1 Wert" << "" << ""
                                << "zt-logik-berechnungen-sqr.html";
    QTest::newRow("310 Modulo") << 310 << "DD Dividend|DV Divisor" << "A1 Rest" << "" << ""
                                << "zt-logik-berechnungen-mod.html";
    // Unlike the other counting blocks this row has no lower limit of 2, so the dialog accepts
    // smaller counts. minimum_and_reserve() follows such a count through Apply and OK.
    QTest::newRow("311 Durchschnitt") << 311 << "E1 Eingang 1|E2 Eingang 2" << "DS Durchschnitt"
                                      << "Anzahl Eingänge=2" << "n0:-4294967295..128/0"
                                      << "zt-logik-berechnungen-avr.html";
    QTest::newRow("312 Zeitstempel als Datum") << 312 << "ZS Zeitstempel" << "DA Datum|ZE Zeit" << "" << ""
                                               << "zt-logik-berechnungen-timestamp_to_date.html";
    QTest::newRow("313 Datum als Zeitstempel") << 313 << "DA Datum|ZE Zeit" << "ZS Zeitstempel" << "" << ""
                                               << "zt-logik-berechnungen-date_to_timestamp.html";
}

void Tst_Value_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    // The type must be listed by one of the three families, so a row for a type that none of them
    // lists fails here and not later with a confusing result.
    QVERIFY(timer_logic_block_types().contains(typ) || compare_logic_block_types().contains(typ) ||
            math_logic_block_types().contains(typ));
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    QVERIFY(b);
    // The canvas can also hold placeholder blocks. A null check alone would accept one, so the
    // class is checked too.
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // Each pin needs its own rectangle on the block's face, also right after creation.
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    QString shown;
    // A failed compare inside the lambda leaves only the lambda. The text stays empty then, and
    // the test goes on after the dialog with the failure already recorded.
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(dlg->windowTitle(), b->type_title());
        shown = bt::row_summary(dlg);
    }));
    QCOMPARE(shown, rows);
    // Built twice from one record: byte-identical, and stable when built
    // from what it wrote.
    ZT_LOGIC_Control r = bt::record(canvas(), typ);
    // The same record is handed in twice, so a build that altered its input in a way that matters
    // would show up as a difference in the bytes.
    const QByteArray first = canvas()->create_logic_control(&r)->record().serialize();
    QCOMPARE(canvas()->create_logic_control(&r)->record().serialize(), first);
    // The block writes, reads and writes again. Defaults and corrections must all have been
    // settled by the first build, or loading and saving a project would keep changing it.
    ZT_LOGIC_Control again(first);
    QCOMPARE(canvas()->create_logic_control(&again)->record().serialize(), first);
}

void Tst_Value_Blocks::staircase_keeps_hidden_parameter()
{
    // The last value, for the parameter without a row, is 1 while its default is 0. A reset to the
    // default would therefore be noticed.
    CZT_Logic_Control *b = build(110, {"1", "2", "1", "0", "1"});
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(combo_text(dlg, 0), QStringLiteral("Sekunden"));
        QCOMPARE(combo_text(dlg, 1), QStringLiteral("Änderung"));
        QVERIFY(qobject_cast<QCheckBox *>(dlg->editor_of(2))->isChecked());
        QVERIFY(!qobject_cast<QCheckBox *>(dlg->editor_of(3))->isChecked());
        // No editor exists for parameter 4, so OK has no widget to take its value from.
        QVERIFY(!dlg->editor_of(4));
        // One visible value is changed so that OK has something to write; the hidden one must
        // survive a real change, too.
        qobject_cast<QCheckBox *>(dlg->editor_of(3))->setChecked(true);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    // Only parameter 3 has moved from 0 to 1. Parameter 4 still holds its 1.
    QCOMPARE(bt::params(b->record()), QStringLiteral("Zeitbasis=1|Trigger=2|Zeit nachtriggern=1|"
                                                     "Ein/Aus umschalten=1|Bei 0 Telegramm ausschalten=1"));
}

void Tst_Value_Blocks::stored_choices_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("values");
    // The index of the parameter whose choice is read; the stored number in that place is the
    // index of the item shown.
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("shown");
    QTest::newRow("104 new: Minute") << 104 << QStringList() << 0 << "Minute";
    QTest::newRow("TON stored 3") << 100 << QStringList{"3"} << 0 << "Stunden";
    QTest::newRow("Treppe trigger 4") << 110 << QStringList{"0", "4"} << 1 << "Bei Telegramm 1=Ein/0=Aus";
    // A stored code wins over the preset of the type: a new 200 would show "<", the stored 1 shows
    // "!=".
    QTest::newRow("200 stored 1") << 200 << QStringList{"0.0", "0", "1"} << 2 << "!=";
    // Nothing is stored, so the preset 3 of this type decides, which is ">".
    QTest::newRow("202 new") << 202 << QStringList() << 2 << ">";
    QTest::newRow("Wenn new") << 220 << QStringList() << 0 << "=";
    QTest::newRow("Abs 3") << 304 << QStringList{"3"} << 0 << "Nur positiv";
}

void Tst_Value_Blocks::stored_choices()
{
    QFETCH(int, typ);
    QFETCH(QStringList, values);
    QFETCH(int, param);
    QFETCH(QString, shown);
    CZT_Logic_Control *b = build(typ, values);
    QString seen;
    QString suffix;
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        seen = combo_text(dlg, param);
        // Some types have a number row at parameter 1, others a choice or nothing, hence the test
        // of the cast. The text is compared for type 104 alone, whose default pulse time of 10 is
        // shown with its unit.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1)))
            suffix = QString::number(spin->value()) + spin->suffix();
    }));
    QCOMPARE(seen, shown);
    if (typ == 104)
        QCOMPARE(suffix, QStringLiteral("10 s"));
}

void Tst_Value_Blocks::triggered_read_counts_data()
{
    // labels and stored describe the block as built, shown is the number in the dialog's row, and
    // after is what OK leaves.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("after"); // labels after OK
    const QString twelve = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12");
    // Zero, text and negative counts all end at one pair, and the block stores the corrected 1 in
    // place of what it was given.
    QTest::newRow("0") << "0" << "01" << "1" << 1 << "01";
    QTest::newRow("abc") << "abc" << "01" << "1" << 1 << "01";
    QTest::newRow("12") << "12" << twelve << "12" << 12 << twelve;
    QTest::newRow("-5") << "-5" << "01" << "1" << 1 << "01";
    // The build accepts 100 pairs, but the row ends at 64. The spin box cuts the value on opening,
    // so an OK without any edit stores 64 and drops the pairs above it.
    QTest::newRow("100") << "100" << "#100" << "100" << 64 << "#64";
}

void Tst_Value_Blocks::triggered_read_counts()
{
    QFETCH(QString, count);
    QFETCH(QString, labels);
    QFETCH(QString, stored);
    QFETCH(int, shown);
    QFETCH(QString, after);
    CZT_Logic_Control *b = build(9107, {count});
    QCOMPARE(bt::labels(b->record().m_list_io_input), labels);
    // Inputs and outputs form pairs, so both sides must have the same labels for any count.
    QCOMPARE(bt::labels(b->record().m_list_io_output), labels);
    QCOMPARE(b->param_value(0), stored);
    // The two-digit form is used for the short labels only. The row with 12 shows that the long
    // name counts on correctly past nine.
    if (count == QLatin1String("12"))
        QCOMPARE(QString::fromUtf8(b->record().m_list_io_output[11].m_str_label_long), QStringLiteral("Ausgang 12"));
    // The dialog shows what its row can; OK without a change stores that.
    int seen = -1;
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Read before OK is clicked, as this is the value that OK is going to store.
        seen = int(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->value());
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(seen, shown);
    QCOMPARE(b->param_value(0), QString::number(shown));
    QCOMPARE(bt::labels(b->record().m_list_io_input), after);
}

void Tst_Value_Blocks::triggered_read_lowered()
{
    // Four pairs, with the inputs linked to 2/1/1 up to 2/1/4.
    CZT_Logic_Control *b = build(9107, {"4"});
    link_inputs(b);
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(2);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("01 02"));
    // The outputs are cut together with the inputs, or the pairs would no longer match.
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("01 02"));
    // The pins that remain keep their links: the second is still on 2/1/2.
    QCOMPARE(b->record().m_list_io_input[1].io.address(), ZT_Addr(2, 1, 2));
    // Raised again: the apply alone keeps two pairs; OK's rebuild brings
    // 03 without its former link.
    b->set_param_value(0, QStringLiteral("3"));
    // Applying does not add pairs here: the parameter already says 3 while the record still has
    // two inputs. Code that needs the new pins has to call rebuild_pins() as well.
    b->apply_changes();
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("01 02"));
    b->rebuild_pins();
    // The former link 2/1/3 went when the count was lowered and is not remembered, so the pin
    // comes back empty.
    QVERIFY(!b->record().m_list_io_input[2].io.has_address());
    QCOMPARE(b->record().m_list_io_input[0].io.address(), ZT_Addr(2, 1, 1));
}

void Tst_Value_Blocks::comparator_presets_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("values");
    // The expected value of parameter 2, the comparator, right after the build.
    QTest::addColumn<QString>("code");
    QTest::newRow("200") << 200 << QStringList() << "2";
    QTest::newRow("201") << 201 << QStringList() << "4";
    QTest::newRow("202") << 202 << QStringList() << "3";
    QTest::newRow("203") << 203 << QStringList() << "5";
    QTest::newRow("204") << 204 << QStringList() << "0";
    QTest::newRow("205") << 205 << QStringList() << "0";
    QTest::newRow("200 stored 1") << 200 << QStringList{"0.5", "1", "1"} << "1";
    // 7 lies beyond the six symbols, yet the build keeps it as stored. Only the dialog changes it,
    // as the check after OK shows.
    QTest::newRow("203 stored 7") << 203 << QStringList{"0.5", "1", "7"} << "7";
    // The record ends before the comparator, so the missing third value is filled with the preset
    // of type 201, not with a common 0.
    QTest::newRow("201 two stored") << 201 << QStringList{"0.5", "1"} << "4";
}

void Tst_Value_Blocks::comparator_presets()
{
    QFETCH(int, typ);
    QFETCH(QStringList, values);
    QFETCH(QString, code);
    CZT_Logic_Control *b = build(typ, values);
    // The preset applies only where no code is stored. Otherwise loading a block would overwrite
    // the user's comparator.
    QCOMPARE(b->param_value(2), code);
    QCOMPARE(QString::fromUtf8(b->record().m_list_param[2].m_str_name), QStringLiteral("Vergleicher"));
    // OK without a change stores what the choice shows: a code without a
    // symbol shows no item and is stored as -1.
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    // Codes 0 to 5 select an item and come back unchanged. For 7 the choice has no current item,
    // its index is -1, and that index is stored.
    QCOMPARE(b->param_value(2), code.toInt() <= 5 ? code : QStringLiteral("-1"));
}

void Tst_Value_Blocks::threshold_titles_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("0") << "0" << "IW<S1=EIN/IW>S2=AUS";
    QTest::newRow("1") << "1" << "IW<S1=AUS/IW>S2=EIN";
    QTest::newRow("2") << "2" << "IW>S1=EIN/IW<S2=AUS";
    QTest::newRow("3") << "3" << "IW>S1=AUS/IW<S2=EIN";
    QTest::newRow("4") << "4" << "IW>S1 UND IW<S2=EIN";
    // A number past the known modes gives the general title of the block.
    QTest::newRow("7") << "7" << "Schwellwert";
    // Text reads as 0, so it gets the title of mode 0. The negative number in the next row ends
    // there as well, unlike a number that is too large.
    QTest::newRow("abc") << "abc" << "IW<S1=EIN/IW>S2=AUS";
    QTest::newRow("-1") << "-1" << "IW<S1=EIN/IW>S2=AUS";
}

void Tst_Value_Blocks::threshold_titles()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    // face_title() is asked for on the concrete class, so the cast also checks that type 210
    // builds this very class.
    auto *b = qobject_cast<CZT_Logic_Control_Vergleich_S1_S2 *>(build(210, {mode}));
    QVERIFY(b);
    QCOMPARE(b->face_title(), title);
}

void Tst_Value_Blocks::addition_counts_data()
{
    // Count and event switch as stored when the block is built. The links are set after that, on
    // the pins these values give.
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QStringList>("to"); // empty: as built
    QTest::addColumn<QString>("labels");
    // The numbers are positions at the time of linking, read back from the last address part. A
    // pin that was added later has no link and shows "-".
    QTest::addColumn<QString>("linked"); // the former input of each pin, "-" for none
    QTest::newRow("new") << QStringList() << QStringList() << "1 2" << "1 2";
    QTest::newRow("5 with event") << QStringList{"5", "1"} << QStringList() << "1 2 3 4 5 K" << "1 2 3 4 5 6";
    QTest::newRow("4 to 2") << QStringList{"4", "0"} << QStringList{"2", "0"} << "1 2" << "1 2";
    // Built with 3 and the event on, the inputs are 1 2 3 K with links 1 to 4. Raising to 5
    // inserts two empty pins before K, and K takes its link 4 along to the sixth place. Keeping
    // links by position alone would hand it to pin 4.
    QTest::newRow("3 to 5 keeps K") << QStringList{"3", "1"} << QStringList{"5", "1"} << "1 2 3 4 5 K"
                                    << "1 2 3 - - 4";
    // The other direction: 4 and 5 go with their links, and K moves up from sixth to fourth place
    // with link 6.
    QTest::newRow("5 to 3 keeps K") << QStringList{"5", "1"} << QStringList{"3", "1"} << "1 2 3 K" << "1 2 3 6";
    QTest::newRow("event off drops K") << QStringList{"3", "1"} << QStringList{"3", "0"} << "1 2 3" << "1 2 3";
    // K did not exist when the links were made, so it starts empty.
    QTest::newRow("event on") << QStringList{"2", "0"} << QStringList{"2", "1"} << "1 2 K" << "1 2 -";
    // Counts below 2 are raised to 2, as an addition needs two inputs. In the next row text ends
    // at 2 as well, and the event input still follows as the third pin.
    QTest::newRow("1 reads 2") << QStringList{"1", "0"} << QStringList() << "1 2" << "1 2";
    QTest::newRow("abc reads 2") << QStringList{"abc", "1"} << QStringList() << "1 2 K" << "1 2 3";
}

void Tst_Value_Blocks::addition_counts()
{
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(QString, labels);
    QFETCH(QString, linked);
    CZT_Logic_Control *b = build(300, from);
    link_inputs(b);
    // Without target values the dialog is not opened, and the checks below look at the block as
    // built.
    if (!to.isEmpty()) {
        QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(to[0].toInt());
            // The choice is Aus, Ein, so the stored 0 or 1 is used directly as the index.
            qobject_cast<QComboBox *>(dlg->editor_of(1))->setCurrentIndex(to[1].toInt());
            bt::button(dlg, "m_pushButton_Ok")->click();
        }));
    }
    QCOMPARE(bt::labels(b->record().m_list_io_input), labels);
    // Turns the links into one line of former positions, so that a moved, lost or wrongly kept
    // link shows up in a single compare.
    QStringList links;
    for (const ZT_Logic_Pin &p : b->record().m_list_io_input)
        links << (p.io.has_address() ? QString::number(p.io.address().ug) : QStringLiteral("-"));
    QCOMPARE(links.join(QLatin1Char(' ')), linked);
    // The event input is the last pin for any count; its long name proves that it really is that
    // pin and not a counted one.
    if (labels.endsWith(QLatin1Char('K')))
        QCOMPARE(QString::fromUtf8(b->record().m_list_io_input.last().m_str_label_long), QStringLiteral("Klick Event"));
    // The correction reaches the stored value too: a block built from 1 or from text must not go
    // on storing that.
    QVERIFY(b->param_value(0).toInt() >= 2);
    // The face must follow the new number of pins after the dialog as well as after the build.
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
}

void Tst_Value_Blocks::minimum_and_reserve()
{
    CZT_Logic_Control *min = build(306, {"3"});
    QCOMPARE(bt::labels(min->record().m_list_io_input), QStringLiteral("E1 E2 E3"));
    // The count changes the inputs only; the minimum and the minimum with offset remain the two
    // outputs.
    QCOMPARE(bt::labels(min->record().m_list_io_output), QStringLiteral("MI MO"));
    // The average holds up to what a record holds.
    CZT_Logic_Control *avr = build(311, {"200"});
    // 200 exceeds what a record can hold, so the build stops at that limit.
    QCOMPARE(avr->record().m_list_io_input.size(), ZT_LOGIC_Control::k_max_io);
    // Its row takes a count below 2: Apply stores it as typed and leaves the
    // inputs; OK stores it back as 2.
    CZT_Logic_Control *avr2 = build(311, {"3"});
    // Apply leaves the dialog open, so both steps can be checked in one run: first what Apply
    // stores, then what OK makes of it.
    QVERIFY(bt::with_dialog(*m_boxes, avr2, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(1);
        bt::button(dlg, "m_pushButton_Apply")->click();
        QCOMPARE(avr2->param_value(0), QStringLiteral("1"));
        // Apply does not touch the pins, so for a moment the stored 1 and the three inputs
        // disagree. OK settles both at 2.
        QCOMPARE(bt::labels(avr2->record().m_list_io_input), QStringLiteral("E1 E2 E3"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(avr2->param_value(0), QStringLiteral("2"));
    QCOMPARE(bt::labels(avr2->record().m_list_io_input), QStringLiteral("E1 E2"));
    // 7 differs from the default 1, so a reset by OK would be seen.
    CZT_Logic_Control *mul = build(302, {"7"});
    QVERIFY(bt::with_dialog(*m_boxes, mul, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // The dialog has no rows at all for this type; its OK must still leave the stored value as
        // it is.
        QVERIFY(dlg->editors().isEmpty());
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(mul->param_value(0), QStringLiteral("7"));
}

void Tst_Value_Blocks::translated_items()
{
    // The comparator symbols read alike in every language; the other
    // items and the captions are translated.
    zt_shell_init_resources();
    for (const char *language : {"en", "ru"}) {
        QTranslator translator;
        // The files come from the program's resources, which have to be registered by the call
        // above before they can be loaded.
        QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(QLatin1String(language))));
        // Installed before the blocks are built, because the captions are put into the record at
        // that time. A block built earlier would still carry the German ones.
        QCoreApplication::installTranslator(&translator);
        CZT_Logic_Control *cmp = build(200);
        CZT_Logic_Control *s1s2 = build(210);
        CZT_Logic_Control *abs = build(304);
        QString shown;
        QVERIFY(bt::with_dialog(*m_boxes, cmp, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            shown = bt::row_summary(dlg);
        }));
        // The symbols are the last row of the comparison block, so the end of the summary is
        // enough to prove them unchanged.
        QVERIFY2(shown.endsWith(QStringLiteral("k2{=|!=|<|>|<=|>=}")), qPrintable(shown));
        // The hysteresis choice stands in the same dialog but consists of words, and those must
        // change with the language.
        QVERIFY2(!shown.contains(QStringLiteral("Plus/Minus")), qPrintable(shown));
        for (CZT_Logic_Control *b : {s1s2, abs}) {
            QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
                shown = bt::row_summary(dlg);
            }));
            // Pieces of the German items of both blocks. Each piece is looked for in both dialogs,
            // which does no harm where the block does not have it.
            for (const char *german : {"Freigabe aus", "EIN/", "Absolutwert", "Nur negativ"})
                QVERIFY2(!shown.contains(QLatin1String(german)), qPrintable(shown));
        }
        // In Russian every parameter caption is translated.
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        // The check looks for Cyrillic letters, so it can tell a translated caption from a German
        // one in Russian only. Types without parameters add nothing to the loop.
        if (QLatin1String(language) == QLatin1String("ru"))
            for (int typ : timer_logic_block_types() + compare_logic_block_types() + math_logic_block_types())
                for (const auto &p : build(typ)->record().m_list_param)
                    QVERIFY2(cyrillic.match(QString::fromUtf8(p.m_str_name)).hasMatch(), p.m_str_name.constData());
        // The translator lives for one pass of the loop. It is taken out before it goes, so that
        // the next language, or the next test, does not start with this one still installed.
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_Value_Blocks)
#include "tst_value_blocks.moc"

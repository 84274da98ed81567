// The bit blocks: a walk over the sixteen types (pins, parameters, dialog
// rows with their enabling, help pages, stable records), the count rules
// with hostile count texts, links kept and dropped, the partition wall by
// role, undo of a count change, the parameter dialog's row kinds, and an
// untouched OK storing what hostile stored values show.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <QTranslator>

#include "bit_test_util.h"
#include "logic/basic/zt_logic_blocks_telegram.h"
#include "logic/basic/zt_logic_control_bit.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic/framework/zt_logic_undo.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// A row of every kind on a test description.
const ZT_Logic_Param_Desc k_kinds_params[] = {{"Schalter", "0"}, {"Zahl", "1.5"}, {"Auswahl", "1"},
                                              {"Text", "abc"},   {"Geheim", "pw"}, {"Versteckt", "bleibt"}};
// Each entry pairs a parameter index with the stored values that satisfy it, parted by bars. Both
// entries have to hold: parameter 2 at 0 or 2, and parameter 0 at 1. With the defaults (choice 1,
// box 0) neither holds, so the number row opens disabled.
const ZT_Logic_Row_Condition k_kinds_when[] = {{2, "0|2"}, {0, "1"}};
// The first argument is the parameter index, except in the button row, where 7 is a free id that
// comes back in row_button_clicked. The table has seven rows for six parameters because the
// buttons store nothing.
const ZT_Logic_Dialog_Row_Desc k_kinds_rows[] = {
    zt_row_check(0),
    zt_row_enabled_when(zt_row_number(1, 1, 0, 10, 0.5, " s"), k_kinds_when, 2),
    zt_row_choice(2, "Eins|Zwei|Drei", true),
    zt_row_text(3),
    zt_row_masked_text(4),
    zt_row_buttons(7, "Adressen", "Erzeugen|Löschen"),
    zt_row_hidden(5),
};
// 6 and 7 are the lengths of the parameter and row tables, written by hand. A line added to either
// table needs its number raised here too, or the new entry is not counted.
const ZT_Logic_Block_Desc k_kinds_desc = {nullptr, 0, nullptr, 0, k_kinds_params, 6, k_kinds_rows, 7, "x.html"};

} // namespace

// Blocks are made in two ways here: create_new_block() gives a block with the type's defaults,
// build() one from chosen parameter texts. The checks then read the block's record, which holds
// pins, links and parameters, and drive the dialog through with_dialog(). Window and box watcher
// live for the whole run, while the logic pages are emptied before each case.
class Tst_Bit_Blocks : public QObject {
    Q_OBJECT
private:
    // Made in initTestCase() and shared by all cases, so a block pointer is good only within the
    // case that created it.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up anew on each call because init() empties the pages between cases. value(0) yields
    // null when the form has no container, which is why init() checks the result once for all
    // users.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Goes through a filled record instead of create_new_block(), so texts that a dialog editor
    // could not produce reach the pin building as they would from a stored page.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        return canvas()->create_logic_control(&r);
    }
    // Opens the block's dialog; the handler works on it and closes it.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        // A failing QVERIFY leaves only this helper, not the calling case, which runs on with
        // whatever its locals held. Results carried out of a handler should therefore start at a
        // value the later compare rejects, such as the -1 in hand_auto_fixed_rows().
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void counts_data();
    void counts();
    void links_below_the_count();
    void partition_wall_by_role();
    void undo_count_change();
    void assignment_enabling();
    void set_reset_and_init();
    void hand_auto_fixed_rows();
    void every_row_kind();
    void untouched_ok_stores_shown_data();
    void untouched_ok_stores_shown();
    void translated_captions();
};

// If a check in here fails, Qt Test runs none of the cases, so the others may take the window and
// the registered types for granted.
void Tst_Bit_Blocks::initTestCase()
{
    // The types have to be registered before the first block is created from a type number.
    register_basic_logic_blocks();
    // Emptied before the window is constructed, so that values stored by an earlier run cannot
    // shape this one.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    // undo_count_change() sends a real mouse click to a block, which needs a window that is
    // actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// Qt Test calls this before every case and also before every data row, so each row of walk() and
// counts() begins without blocks. Only the logic pages are reset: the address tree keeps what
// links_below_the_count() adds to it.
void Tst_Bit_Blocks::init()
{
    // One window for all cases: each starts on a fresh page.
    g_project_store->m_logic_pages.clear();
    // The form shows the store's pages, so it has to be brought in line after the list was emptied
    // behind its back. Only then does canvas() return the fresh page.
    m_w->form->sync_pages(false);
    QVERIFY(canvas());
}

// Released in the reverse order of their creation: the watcher goes first, while the window still
// exists.
void Tst_Bit_Blocks::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

// Pins read "short long" and parameters "name=value". In the rows column the letter gives the kind
// (c check box, n number, k choice) and the digit the parameter index. A number goes on with
// minimum..maximum/decimals, and a trailing minus marks an editor that is disabled when the dialog
// opens. So n0:2..32/0 is parameter 0, from 2 to 32, without decimals.
void Tst_Bit_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    const QString def = QString::fromLatin1(bt::k_def);
    const QString gate = QStringLiteral("n0:2..32/0 n1:%1 n2:%1").arg(def);
    QTest::newRow("50 UND") << 50 << "E1 Eingang 1|E2 Eingang 2" << "A1 Ausgang 1"
                            << "Anzahl Eingänge=2|Wert bei Aus=0|Wert bei Ein=1" << gate << "zt-logik-bit-und.html";
    QTest::newRow("51 ODER") << 51 << "E1 Eingang 1|E2 Eingang 2" << "A1 Ausgang 1"
                             << "Anzahl Eingänge=2|Wert bei Aus=0|Wert bei Ein=1" << gate << "zt-logik-bit-oder.html";
    QTest::newRow("52 Excl.ODER") << 52 << "E1 Eingang 1|E2 Eingang 2" << "A1 Ausgang 1" << "Anzahl Eingänge=2"
                                  << "n0:2..32/0" << "zt-logik-bit-xor.html";
    QTest::newRow("53 Inverter") << 53 << "01 Eingang 1" << "01 Ausgang 1" << "Anzahl Ein-Ausgänge=1" << "n0:1..32/0"
                                 << "zt-logik-bit-inv.html";
    // n2 and n3 end in a minus because parameter 1, the switch that enables them, defaults to 0.
    // assignment_enabling() covers the switched state.
    QTest::newRow("54 Zuw. 1-1") << 54 << "01 Eingang 1" << "01 Ausgang 1"
                                 << "Anzahl Ein-Ausgänge=1|Wert Ein/Aus verwenden=0|Wert Ein=1|Wert Aus=0|"
                                    "Nur Schreibbefehle=1|Ausgänge immer aktualisieren=0"
                                 << QStringLiteral("n0:1..64/0 c1 n2:%1- n3:%1- c4 c5").arg(def)
                                 << "zt-logik-bit-zuw-1-1.html";
    QTest::newRow("55 Zuw. 1-N") << 55 << "E1 Eingang" << "A1 Ausgang 1"
                                 << "Anzahl Ausgänge=1|Nur Schreibbefehle=0|Ausgänge immer aktualisieren=0"
                                 << "n0:1..32/0 c1 c2" << "zt-logik-bit-zuw-1-n.html";
    QTest::newRow("60 E-Wahlsch.") << 60 << "WS Nummer Eingang|W0 Wert Eingang 0|W1 Wert Eingang 1"
                                   << "A1 Ausgang Wert" << "Anzahl Eingänge=2" << "n0:2..32/0"
                                   << "zt-logik-bit-eingangswahlschalter.html";
    // No parameters and no described rows: both texts are empty, and the dialog still opens with
    // its fixed fields.
    QTest::newRow("61 Hand/Auto") << 61
                                  << "BA Betriebsart|AU 0: Automatik|HE 1: Handbetrieb ein|HA 2: Handbetrieb aus"
                                  << "A1 Ausgang Wert" << "" << "" << "zt-logik-bit-hand-auto.html";
    QTest::newRow("62 Set/Reset") << 62 << "SE Set|RS Reset|SR Set/Reset" << "A1 Ausgang Wert" << "Typ=0"
                                  << "k0{Standard|Set hat Vorrang|Reset hat Vorrang}" << "zt-logik-bit-set-reset.html";
    QTest::newRow("63 A-Wahlsch.") << 63 << "WS Nummer Ausgang|WT Wert Ausgang"
                                   << "W1 Wert Ausgang 0|W2 Wert Ausgang 1"
                                   << "Anzahl Ausgänge=2|Typ=0|Verzögerung=1|Offset=0"
                                   << "n0:2..32/0 k1{Exklusive|Inklusive} n2:-4294967295..4294967295/0 "
                                      "n3:-4294967295..4294967295/0"
                                   << "zt-logik-bit-ausgangswahlschalter.html";
    QTest::newRow("64 Pack") << 64
                             << "E1 Wert 0|E2 Wert 1|E3 Wert 2|E4 Wert 3|E5 Wert 4|E6 Wert 5|E7 Wert 6|E8 Wert 7"
                             << "A1 Ausgang Wert" << "Typ=0" << "k0{Bit in Byte|Byte in Word|Byte in DWord}"
                             << "zt-logik-bit-pack.html";
    QTest::newRow("65 Un-Pack") << 65 << "E1 Eingang Wert"
                                << "A1 Wert 0|A2 Wert 1|A3 Wert 2|A4 Wert 3|A5 Wert 4|A6 Wert 5|A7 Wert 6|A8 Wert 7"
                                << "Typ=0" << "k0{Byte in Bit|Word in Byte|DWord in Byte}" << "zt-logik-bit-unpack.html";
    QTest::newRow("68 Initialisierung") << 68 << "" << "A1 Ausgang" << "Wert=0|Verzögerung in s=5"
                                        << QStringLiteral("n0:%1 n1:-4294967295..4294967295/1").arg(def)
                                        << "zt-logik-bit-init.html";
    QTest::newRow("69 Tor") << 69 << "TG Tgm. Eingang|FG Freigabe" << "TG Tgm. Ausgang"
                            << "Bei Freigabe Ausgang setzen=0" << "c0" << "zt-logik-bit-tor.html";
    // One wall parts two channels, hence two inputs, two outputs and one wall pin behind the
    // inputs. In general n walls give 2n+1 inputs and n+1 outputs.
    QTest::newRow("70 Trennwand") << 70 << "E1 Eingang 1|E2 Eingang 2|T1 Trennwand 1 (1=Zu)"
                                  << "A1 Ausgang 1|A2 Ausgang 2" << "Anzahl Trennwände=1|Filter in s=1"
                                  << "n0:1..32/0 n1:0.1..4294967295/1 step 0.1" << "zt-logik-bit-trennwand.html";
    // The count is parameter 1 here, not 0 as in the other counted types; counts_data() passes
    // that index for its rows of type 71.
    QTest::newRow("71 Wert/Stufe") << 71 << "E1 Eingang Wert" << "A1 Wert 0|A2 Wert 1"
                                   << "Typ=0|Anzahl Ausgänge=2|Offset=0"
                                   << "k0{Inklusive|Exklusive} n1:1..64/0 k2{Begin bei 0|Begin bei 1}"
                                   << "zt-logik-bit-stufe.html";
}

void Tst_Bit_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QVERIFY(bit_logic_block_types().contains(typ));
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    QVERIFY(b);
    // A non-null block is not proof enough: a placeholder is a block too and would pass the check
    // before this one.
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    const auto pins = [](const QVector<ZT_Logic_Pin> &list) {
        QStringList out;
        for (const ZT_Logic_Pin &p : list)
            out << QString::fromUtf8(p.m_str_label_short + ' ' + p.m_str_label_long);
        return out.join(QLatin1Char('|'));
    };
    QCOMPARE(pins(b->record().m_list_io_input), inputs);
    QCOMPARE(pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // The canvas geometry has to keep one rectangle for each pin, or drawing and hit testing would
    // disagree with the record.
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    QString shown;
    // Taken after the block was created, so that only a snapshot caused by the dialog itself would
    // change the number.
    int snapshots = canvas()->undo_history().snapshots().size();
    // A failed compare inside the handler returns from the lambda alone. It still marks the case
    // as failed, but the lines after with_dialog() run on with an empty text.
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(dlg->windowTitle(), b->type_title());
        shown = bt::row_summary(dlg);
    });
    QCOMPARE(shown, rows);
    // Opening the dialog takes no snapshot.
    QCOMPARE(canvas()->undo_history().snapshots().size(), snapshots);
    // Built twice from one record: byte-identical, and stable when built
    // from what it wrote.
    ZT_LOGIC_Control r = bt::record(canvas(), typ);
    // The same r feeds both builds, so a build that altered its source record in a way that
    // matters would show up as a difference in the second one.
    const QByteArray first = canvas()->create_logic_control(&r)->record().serialize();
    const QByteArray second = canvas()->create_logic_control(&r)->record().serialize();
    QCOMPARE(second, first);
    ZT_LOGIC_Control again(first);
    QCOMPARE(canvas()->create_logic_control(&again)->record().serialize(), first);
    // A stored parameter beyond the type's own is kept.
    ZT_LOGIC_Control extra(first);
    // The old count is also the index of the appended parameter. For type 50 n is 3, the list
    // grows to 4, and param_value(3) has to return the added 7.
    const int n = extra.m_list_param.size();
    ZT_LOGIC_Control::_param p;
    p.m_str_name = "Zusatz";
    p.m_str_value = "7";
    extra.m_list_param.append(p);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&extra);
    QCOMPARE(kept->record().m_list_param.size(), n + 1);
    QCOMPARE(kept->param_value(unsigned(n)), QStringLiteral("7"));
}

// Expected pins are listed by short label, or as # and a number where the list is too long to
// spell out. The last column is the parameter text after the build: some types rewrite a count
// they had to raise, others leave the stored text alone.
void Tst_Bit_Blocks::counts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("captions"); // inputs, then outputs; empty: not compared
    QTest::addColumn<QString>("after");
    const QString e12 = QStringLiteral("E1 E2 E3 E4 E5 E6 E7 E8 E9 10 11 12");
    // UND, the count rule with hostile texts.
    QTest::newRow("UND 1") << 50 << 0 << "1" << "E1 E2" << "A1" << "Eingang 1|Eingang 2|Ausgang 1" << "2";
    QTest::newRow("UND 12") << 50 << 0 << "12" << e12 << "A1" << "" << "12";
    QTest::newRow("UND empty") << 50 << 0 << "" << "E1 E2" << "A1" << "" << "2";
    QTest::newRow("UND abc") << 50 << 0 << "abc" << "E1 E2" << "A1" << "" << "2";
    // The fraction is cut for the pins, giving three, while the text stays 3.7. The dialog rounds
    // the same text to 4, see untouched_ok_stores_shown_data().
    QTest::newRow("UND 3.7") << 50 << 0 << "3.7" << "E1 E2 E3" << "A1" << "" << "3.7";
    QTest::newRow("UND blank 5") << 50 << 0 << " 5" << "E1 E2 E3 E4 E5" << "A1" << "" << " 5";
    QTest::newRow("UND +3") << 50 << 0 << "+3" << "E1 E2 E3" << "A1" << "" << "+3";
    QTest::newRow("UND -1") << 50 << 0 << "-1" << "E1 E2" << "A1" << "" << "2";
    // The pins stop at 128 but the text is kept, unlike a count that is too low. A test that
    // expects 128 in the parameter would be wrong.
    QTest::newRow("UND huge") << 50 << 0 << "99999999999" << "#128" << "A1" << "" << "99999999999";
    QTest::newRow("ODER 12") << 51 << 0 << "12" << e12 << "A1" << "" << "12";
    QTest::newRow("ODER -1") << 51 << 0 << "-1" << "E1 E2" << "A1" << "" << "2";
    // Labels beyond 9 differ by type: this one writes E10, types 50 and 51 drop the letter and
    // write 10. The labels are part of the record, so the two styles must not be unified.
    QTest::newRow("XOR 12") << 52 << 0 << "12" << "E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12" << "A1" << "" << "12";
    QTest::newRow("XOR abc") << 52 << 0 << "abc" << "E1 E2" << "A1" << "" << "2";
    QTest::newRow("Inv 0") << 53 << 0 << "0" << "01" << "01" << "Eingang 1|Ausgang 1" << "1";
    QTest::newRow("Inv 3") << 53 << 0 << "3" << "01 02 03" << "01 02 03" << "" << "3";
    QTest::newRow("Inv -1") << 53 << 0 << "-1" << "01" << "01" << "" << "1";
    // The limit of 128 applies to each side on its own; inputs and outputs are not added up.
    QTest::newRow("Inv huge") << 53 << 0 << "99999999999" << "#128" << "#128" << "" << "99999999999";
    QTest::newRow("Zuw 1-1 3") << 54 << 0 << "3" << "01 02 03" << "01 02 03"
                               << "Eingang 1|Eingang 2|Eingang 3|Ausgang 1|Ausgang 2|Ausgang 3" << "3";
    QTest::newRow("Zuw 1-1 0") << 54 << 0 << "0" << "01" << "01" << "" << "1";
    QTest::newRow("Zuw 1-1 empty") << 54 << 0 << "" << "01" << "01" << "" << "1";
    QTest::newRow("Zuw 1-1 3.7") << 54 << 0 << "3.7" << "01 02 03" << "01 02 03" << "" << "3.7";
    // The letter is kept up to A10 and dropped from 11 on, a third style beside those of types 50
    // and 52.
    QTest::newRow("Zuw 1-N 12") << 55 << 0 << "12" << "E1" << "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 11 12" << "" << "12";
    QTest::newRow("Zuw 1-N 2") << 55 << 0 << "2" << "E1" << "A1 A2" << "Eingang|Ausgang 1|Ausgang 2" << "2";
    QTest::newRow("Zuw 1-N -1") << 55 << 0 << "-1" << "E1" << "A1" << "" << "1";
    QTest::newRow("Zuw 1-N huge") << 55 << 0 << "99999999999" << "E1" << "#128" << "" << "99999999999";
    QTest::newRow("E-Wahlsch 3") << 60 << 0 << "3" << "WS W0 W1 W2" << "A1"
                                 << "Nummer Eingang|Wert Eingang 0|Wert Eingang 1|Wert Eingang 2|Ausgang Wert" << "3";
    // The count leaves out the selector pin WS: the least count of 2 gives three inputs.
    QTest::newRow("E-Wahlsch 1") << 60 << 0 << "1" << "WS W0 W1" << "A1" << "" << "2";
    QTest::newRow("E-Wahlsch abc") << 60 << 0 << "abc" << "WS W0 W1" << "A1" << "" << "2";
    // 128 less the selector.
    QTest::newRow("E-Wahlsch huge") << 60 << 0 << "99999999999" << "#128" << "A1" << "" << "99999999999";
    QTest::newRow("A-Wahlsch 3") << 63 << 0 << "3" << "WS WT" << "W1 W2 W3"
                                 << "Nummer Ausgang|Wert Ausgang|Wert Ausgang 0|Wert Ausgang 1|Wert Ausgang 2" << "3";
    QTest::newRow("A-Wahlsch -1") << 63 << 0 << "-1" << "WS WT" << "W1 W2" << "" << "2";
    // For type 64 the parameter is a mode, not a count: 0 gives eight inputs, 1 gives two and 2
    // gives four. It is never rewritten, whatever it holds.
    QTest::newRow("Pack 1") << 64 << 0 << "1" << "E1 E2" << "A1" << "Wert 0|Wert 1|Ausgang Wert" << "1";
    QTest::newRow("Pack 2") << 64 << 0 << "2" << "E1 E2 E3 E4" << "A1" << "" << "2";
    // A number that is no known mode leaves the block without inputs, while a text that is no
    // number, as in the next two rows, reads as mode 0 and gives eight.
    QTest::newRow("Pack 5") << 64 << 0 << "5" << "" << "A1" << "" << "5";
    QTest::newRow("Pack empty") << 64 << 0 << "" << "E1 E2 E3 E4 E5 E6 E7 E8" << "A1" << "" << "";
    QTest::newRow("Pack abc") << 64 << 0 << "abc" << "E1 E2 E3 E4 E5 E6 E7 E8" << "A1" << "" << "abc";
    QTest::newRow("Pack 1.7") << 64 << 0 << "1.7" << "E1 E2" << "A1" << "" << "1.7";
    QTest::newRow("Pack -1") << 64 << 0 << "-1" << "" << "A1" << "" << "-1";
    QTest::newRow("Pack huge") << 64 << 0 << "99999999999" << "" << "A1" << "" << "99999999999";
    QTest::newRow("Un-Pack 0") << 65 << 0 << "0" << "E1" << "A1 A2 A3 A4 A5 A6 A7 A8" << "" << "0";
    // The plus sign is accepted and kept in the text; mode 2 gives four outputs.
    QTest::newRow("Un-Pack 2") << 65 << 0 << "+2" << "E1" << "A1 A2 A3 A4" << "" << "+2";
    QTest::newRow("Trennwand 2") << 70 << 0 << "2" << "E1 E2 E3 T1 T2" << "A1 A2 A3"
                                 << "Eingang 1|Eingang 2|Eingang 3|Trennwand 1 (1=Zu)|Trennwand 2 (1=Zu)|"
                                    "Ausgang 1|Ausgang 2|Ausgang 3"
                                 << "2";
    // Without walls one input and one output remain. Nothing is raised to the dialog's minimum of
    // 1, and the stored 0 stays.
    QTest::newRow("Trennwand 0") << 70 << 0 << "0" << "E1" << "A1" << "" << "0";
    QTest::newRow("Trennwand empty") << 70 << 0 << "" << "E1" << "A1" << "" << "";
    QTest::newRow("Trennwand -1") << 70 << 0 << "-1" << "E1" << "A1" << "" << "-1";
    // Cut to 3 walls: four inputs, three wall pins and four outputs.
    QTest::newRow("Trennwand 3.7") << 70 << 0 << "3.7" << "E1 E2 E3 E4 T1 T2 T3" << "A1 A2 A3 A4" << "" << "3.7";
    // 63 walls: 127 inputs, 64 outputs.
    QTest::newRow("Trennwand huge") << 70 << 0 << "99999999999" << "#127" << "#64" << "" << "99999999999";
    QTest::newRow("Stufe 1") << 71 << 1 << "1" << "E1" << "A1 A2" << "Eingang Wert|Wert 0|Wert 1" << "1";
    QTest::newRow("Stufe 12") << 71 << 1 << "12" << "E1" << "A1 A2 A3 A4 A5 A6 A7 A8 A9 10 11 12"
                              << "Eingang Wert|Wert 0|Wert 1|Wert 2|Wert 3|Wert 4|Wert 5|Wert 6|Wert 7|Wert 8|"
                                 "Wert 9|Wert 10|Wert 11"
                              << "12";
    QTest::newRow("Stufe 2.5") << 71 << 1 << "2.5" << "E1" << "A1 A2" << "" << "2.5";
    // Unlike type 50, this type does not cut a fraction: 3.7 counts as no valid number and falls
    // back to two outputs, where cutting would have given three.
    QTest::newRow("Stufe 3.7") << 71 << 1 << "3.7" << "E1" << "A1 A2" << "" << "3.7";
    // The limit of this type is 64 outputs, the same number its dialog row allows.
    QTest::newRow("Stufe 100") << 71 << 1 << "100" << "E1" << "#64" << "" << "100";
    QTest::newRow("Stufe empty") << 71 << 1 << "" << "E1" << "A1 A2" << "" << "";
    QTest::newRow("Stufe abc") << 71 << 1 << "abc" << "E1" << "A1 A2" << "" << "abc";
    QTest::newRow("Stufe blank 5") << 71 << 1 << " 5" << "E1" << "A1 A2 A3 A4 A5" << "" << " 5";
    QTest::newRow("Stufe +3") << 71 << 1 << "+3" << "E1" << "A1 A2 A3" << "" << "+3";
    QTest::newRow("Stufe -1") << 71 << 1 << "-1" << "E1" << "A1 A2" << "" << "-1";
    QTest::newRow("Stufe huge") << 71 << 1 << "99999999999" << "E1" << "#64" << "" << "99999999999";
}

void Tst_Bit_Blocks::counts()
{
    QFETCH(int, typ);
    QFETCH(int, param);
    QFETCH(QString, text);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, captions);
    QFETCH(QString, after);
    // Parameters before the tested one are filled with 0. A row of type 71 with the text 12 is
    // thus built from the list 0, 12, which puts the count at index 1 and the type at 0.
    QStringList values;
    for (int i = 0; i < param; ++i)
        values << QStringLiteral("0");
    values << text;
    CZT_Logic_Control *b = build(typ, values);
    QCOMPARE(bt::labels(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::labels(b->record().m_list_io_output), outputs);
    if (!captions.isEmpty())
        QCOMPARE(bt::captions(b->record().m_list_io_input + b->record().m_list_io_output), captions);
    QCOMPARE(b->param_value(unsigned(param)), after);
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    // The record reads its pins back.
    const ZT_LOGIC_Control back(b->record().serialize());
    QCOMPARE(back.m_list_io_input.size(), b->record().m_list_io_input.size());
    QCOMPARE(back.m_list_io_output.size(), b->record().m_list_io_output.size());
    // The same count once more from the dialog path changes nothing.
    const QByteArray before = b->record().serialize();
    // Rebuilding has to give the same result when the count has not moved, or each OK in the
    // dialog would alter a block nobody edited. It works on the text the build left behind, so a 1
    // already raised to 2 is read as 2 here.
    b->rebuild_pins();
    QCOMPARE(b->record().serialize(), before);
}

void Tst_Bit_Blocks::links_below_the_count()
{
    // Entered into the address tree so that the end of the case can tell whether dropping pins
    // also removes addresses from the project.
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 5, "Fenster", 1));
    CZT_Logic_Control *b = build(51, {QStringLiteral("5")});
    CZT_Logic_Control *other = build(51, {QStringLiteral("2")});
    // Only E1 to E4 get an address. E5 is linked by a connection name in the comment field, so
    // both ways of linking are lost and checked.
    for (int i = 0; i < 4; ++i)
        b->record().m_list_io_input[i].io = ZT_Addr_Db(1, 1, i + 1, "Adresse", 1);
    // E5 shares its connection name with the other block's output, E4 its
    // address with the other block's input.
    const QByteArray name = "_@ac_{8c1f5d8e-0000-4000-8000-000000000001}";
    b->record().m_list_io_input[4].io.m_str_comment = name;
    other->record().m_list_io_output[0].io.m_str_comment = name;
    other->record().m_list_io_input[0].io = ZT_Addr_Db(1, 1, 4, "Adresse", 1);
    // Both are recorded before the count changes. Comparing the whole record catches any change to
    // the other block, not only one to the shared name or address.
    const QByteArray other_before = other->record().serialize();
    const int tree_before = g_project_store->m_addr_tree.hg_list().size();
    // For this type apply_changes() alone brings the pins in line with the count. The partition
    // wall behaves differently and needs rebuild_pins().
    b->set_param_value(0, QStringLiteral("3"));
    b->apply_changes();
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("E1 E2 E3"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(b->record().m_list_io_input[i].io.address(), ZT_Addr(1, 1, i + 1));
    QCOMPARE(other->record().serialize(), other_before);
    QCOMPARE(g_project_store->m_addr_tree.hg_list().size(), tree_before);
    QVERIFY(g_project_store->m_addr_tree.find_addr_db(ZT_Addr(1, 1, 5)));
    // Raised again: E4 and E5 come without links.
    b->set_param_value(0, QStringLiteral("5"));
    b->apply_changes();
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("E1 E2 E3 E4 E5"));
    // A dropped link is gone for good: raising the count makes new, empty pins and does not bring
    // back what E4 and E5 held before.
    QVERIFY(!b->record().m_list_io_input[3].io.has_address());
    QVERIFY(b->record().m_list_io_input[4].io.m_str_comment.isEmpty());
    QCOMPARE(b->record().m_list_io_input[2].io.address(), ZT_Addr(1, 1, 3));
}

void Tst_Bit_Blocks::partition_wall_by_role()
{
    CZT_Logic_Control *b = build(70, {QStringLiteral("2")});
    QVector<ZT_Logic_Pin> &in = b->record().m_list_io_input;
    QCOMPARE(bt::labels(in), QStringLiteral("E1 E2 E3 T1 T2"));
    // The wall pins get 11 and 12 so that a link moved by position can be told from one kept by
    // role. With one wall left, T1 sits third in the list: by position it would carry the 3 of E3,
    // by role it keeps 11.
    const int ugs[] = {1, 2, 3, 11, 12};
    for (int i = 0; i < 5; ++i)
        in[i].io = ZT_Addr_Db(2, 0, ugs[i], "Raum", 1);
    for (int i = 0; i < 3; ++i)
        b->record().m_list_io_output[i].io = ZT_Addr_Db(2, 1, i + 1, "Ausgang", 1);
    // Writes each input as label=subgroup, with a minus for a pin without address, so that one
    // compare covers labels, order and links together.
    const auto links = [b] {
        QStringList out;
        for (const ZT_Logic_Pin &p : b->record().m_list_io_input)
            out << QString::fromUtf8(p.m_str_label_short) + QLatin1Char('=') +
                       (p.io.has_address() ? QString::number(p.io.address().ug) : QStringLiteral("-"));
        return out.join(QLatin1Char(' '));
    };
    b->set_param_value(0, QStringLiteral("1"));
    // The apply alone leaves the pins; they follow when the dialog ends
    // with OK.
    b->apply_changes();
    QCOMPARE(links(), QStringLiteral("E1=1 E2=2 E3=3 T1=11 T2=12"));
    b->rebuild_pins();
    // E3 and T2 drop out of the middle and the end of the list. T1 moves from the fourth place to
    // the third and takes its address along.
    QCOMPARE(links(), QStringLiteral("E1=1 E2=2 T1=11"));
    QCOMPARE(bt::captions(b->record().m_list_io_input).split(QLatin1Char('|')).last(),
             QStringLiteral("Trennwand 1 (1=Zu)"));
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("A1 A2"));
    QCOMPARE(b->record().m_list_io_output[1].io.address().ug, 2);
    b->set_param_value(0, QStringLiteral("2"));
    b->rebuild_pins();
    // The reverse case: E3 is put in before T1, which moves back to the fourth place with its 11.
    // The two new pins have no link.
    QCOMPARE(links(), QStringLiteral("E1=1 E2=2 E3=- T1=11 T2=-"));
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("A1 A2 A3"));
    // Built again from its record: the same pins.
    ZT_LOGIC_Control copy(b->record().serialize());
    // The links are matched by role on this path as well; a build from the record that mixed up
    // inputs and walls would change the bytes.
    QCOMPARE(canvas()->create_logic_control(&copy)->record().serialize(), b->record().serialize());
}

void Tst_Bit_Blocks::undo_count_change()
{
    // Four linked inputs, of which the dialog will drop two. The undo then has to bring back the
    // links and not just the pins.
    CZT_Logic_Control *b = build(50, {QStringLiteral("4")});
    for (int i = 0; i < 4; ++i)
        b->record().m_list_io_input[i].io = ZT_Addr_Db(1, 2, i + 1, "Adresse", 1);
    // The press that selects the block records the state before.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, 4));
    with_dialog(b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        // The cast is unchecked and relies on row 0 of this type being a number row, as
        // walk_data() lists it.
        static_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(2);
        // Apply alone is pressed, so the shortened pin list and the second snapshot both stem from
        // it and not from OK.
        bt::button(dlg, "m_pushButton_Apply")->click();
    });
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("E1 E2"));
    QCOMPARE(b->param_value(0), QStringLiteral("2"));
    // The state of the press and the applied one: one undo takes the
    // dialog's change back (the applied state changes nothing).
    QCOMPARE(canvas()->undo_history().snapshots().size(), 2);
    QCOMPARE(b->record().m_list_io_input.size(), 2);
    // b is used again afterwards, so the undo has to restore the state into the existing block
    // instead of putting a new one in its place.
    canvas()->undo_history().undo();
    QVERIFY(canvas()->undo_history().is_empty());
    QCOMPARE(b->param_value(0), QStringLiteral("4"));
    QCOMPARE(bt::labels(b->record().m_list_io_input), QStringLiteral("E1 E2 E3 E4"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(b->record().m_list_io_input[i].io.address(), ZT_Addr(1, 2, i + 1));
    // The rectangles have to follow the restored record; if they stayed at two, E3 and E4 would
    // exist without a place on the block.
    QCOMPARE(b->input_rects().size(), 4);
}

void Tst_Bit_Blocks::assignment_enabling()
{
    CZT_Logic_Control *b = build(54);
    QStringList states;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Parameter 1 is the switch, 2 and 3 are the numbers that depend on it. Default is off, so
        // the first state is 00.
        auto *use = qobject_cast<QCheckBox *>(dlg->editor_of(1));
        QWidget *on = dlg->editor_of(2);
        QWidget *off = dlg->editor_of(3);
        // Two digits for each state: the first for the on value, the second for the off value.
        // Both must change together, so 10 or 01 would be a failure.
        const auto state = [&] {
            states << QStringLiteral("%1%2").arg(on->isEnabled()).arg(off->isEnabled());
        };
        state();
        use->click();
        state();
        use->click();
        state();
        // The captions stay enabled.
        for (QLabel *label : dlg->param_frame()->findChildren<QLabel *>())
            QVERIFY(label->isEnabled());
        // The third click leaves the box on, so OK stores 1 and the second dialog below starts
        // from a stored switch instead of a clicked one.
        use->click();
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(states, QStringList() << "00" << "11" << "00");
    QCOMPARE(b->param_value(1), QStringLiteral("1"));
    // Stored on: the numbers open enabled.
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // No click in this dialog: the editor has to be enabled from the stored value alone, when
        // the rows are set up.
        states = QStringList() << QStringLiteral("%1").arg(dlg->editor_of(2)->isEnabled());
    });
    QCOMPARE(states, QStringList() << "1");
}

void Tst_Bit_Blocks::set_reset_and_init()
{
    CZT_Logic_Control *sr = canvas()->create_new_block(62, 40, 40);
    QString shown;
    with_dialog(sr, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *box = qobject_cast<QComboBox *>(dlg->editor_of(0));
        shown = box->currentText();
        // A choice is stored as the index of its item, not as its caption, so the third item comes
        // back as the text 2.
        box->setCurrentIndex(2);
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(shown, QStringLiteral("Standard"));
    QCOMPARE(sr->param_value(0), QStringLiteral("2"));
    CZT_Logic_Control *init = canvas()->create_new_block(68, 300, 40);
    double delay = 0;
    with_dialog(init, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        delay = static_cast<QDoubleSpinBox *>(dlg->editor_of(1))->value();
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(delay, 5.0);
    // The row shows one decimal, yet an untouched 5.0 is written back as 5. Storing 5.0 would
    // change the record although nobody edited it.
    QCOMPARE(init->param_value(1), QStringLiteral("5"));
    QCOMPARE(init->param_value(0), QStringLiteral("0"));
}

void Tst_Bit_Blocks::hand_auto_fixed_rows()
{
    CZT_Logic_Control *b = canvas()->create_new_block(61, 40, 40);
    // -1 cannot come from a dialog, so the compare with 0 fails if the handler never ran.
    int rows = -1;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        rows = dlg->editors().size();
        // These two fields belong to the dialog itself and not to the described rows, so they are
        // found by object name; editor_of() takes the index of a parameter.
        dlg->findChild<QCheckBox *>(QStringLiteral("m_checkBox_aktiv"))->setChecked(false);
        dlg->findChild<QPlainTextEdit *>(QStringLiteral("m_Edit_name"))->setPlainText(QStringLiteral("Hand"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(rows, 0);
    QCOMPARE(b->record().m_activ, 0);
    QCOMPARE(b->record().m_str_name, QByteArray("Hand"));
    // OK on a block without rows must not add parameters to its record.
    QVERIFY(b->record().m_list_param.isEmpty());
}

void Tst_Bit_Blocks::every_row_kind()
{
    // Replaces the description of type 66 for this case, so the block has to be created after it.
    // The description is put back before the first compare outside the handler, because a failed
    // compare leaves the function at once and the later rows of type 66 would then meet the wrong
    // one.
    QVERIFY(register_logic_block_desc(66, &k_kinds_desc));
    CZT_Logic_Control *b = canvas()->create_new_block(66, 40, 40);
    QString shown;
    QStringList enabling;
    QList<QVariantList> pressed;
    QString button_caption;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QSignalSpy spy(dlg, &CZT_Dlg_Logic_Control_Properties::row_button_clicked);
        // Taken before any click, so it shows the defaults: the number row ends in a minus since
        // its conditions do not hold yet.
        shown = bt::row_summary(dlg);
        auto *check = qobject_cast<QCheckBox *>(dlg->editor_of(0));
        auto *choice = qobject_cast<QComboBox *>(dlg->editor_of(2));
        QWidget *number = dlg->editor_of(1);
        // Enabled while the box is on and the choice shows item 0 or 2.
        const auto state = [&] { enabling << QString::number(number->isEnabled()); };
        // The four states: box off with choice 1 gives 0, box on with choice 1 still 0, then
        // choice 2 gives 1 and choice 0 gives 1. The second shows that one fulfilled condition is
        // not enough.
        state();
        check->click();
        state();
        choice->setCurrentIndex(2);
        state();
        choice->setCurrentIndex(0);
        state();
        QList<QPushButton *> buttons;
        for (QPushButton *p : dlg->param_frame()->findChildren<QPushButton *>())
            buttons << p;
        QCOMPARE(buttons.size(), 2);
        // The second button, with index 1. The list follows the order in which the buttons were
        // created, which is assumed to be that of the captions.
        buttons[1]->click();
        // The spy ends with the handler, so the recorded signals are copied out for the checks
        // below.
        pressed = spy;
        for (QLabel *l : dlg->param_frame()->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Adressen"))
                button_caption = l->text();
        // The number row is enabled by now, as the last state has the box on and the choice at 0.
        static_cast<QDoubleSpinBox *>(number)->setValue(2.5);
        qobject_cast<QLineEdit *>(dlg->editor_of(3))->setText(QStringLiteral("neu"));
        qobject_cast<QLineEdit *>(dlg->editor_of(4))->setText(QStringLiteral("geheim"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    // The type's own description back for the cases after this one.
    QVERIFY(register_logic_block_desc(66, telegram_logic_block_desc(66)));
    // The button row and the hidden row do not appear in the summary, which lists only editors
    // that belong to a shown parameter.
    QCOMPARE(shown, QStringLiteral("c0 n1:0..10/1 step 0.5' s'- k2{Eins|Zwei|Drei} t3 m4"));
    QCOMPARE(enabling, QStringList() << "0" << "0" << "1" << "1");
    QCOMPARE(pressed.size(), 1);
    // The signal carries the row's id first and the index of the button second.
    QCOMPARE(pressed[0].value(0).toInt(), 7);
    QCOMPARE(pressed[0].value(1).toInt(), 1);
    QCOMPARE(button_caption, QStringLiteral("Adressen"));
    // The hidden parameter passes through OK unchanged, and the choice is 0 because that was the
    // last item set.
    QCOMPARE(bt::params(b->record()),
             QStringLiteral("Schalter=1|Zahl=2.5|Auswahl=0|Text=neu|Geheim=geheim|Versteckt=bleibt"));
}

// A stored parameter text, what its row shows, what OK stores and the
// input count before and after.
void Tst_Bit_Blocks::untouched_ok_stores_shown_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("inputs_after");
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold; it must act as a huge
    // count and not wrap around to 0. The build gives 128 pins, the editor is limited to 32, and
    // OK then stores 32 and cuts the pins to match.
    QTest::newRow("UND 4294967296") << 50 << 0 << "4294967296" << "32" << "32" << 128 << 32;
    QTest::newRow("Inverter 99999999999") << 53 << 0 << "99999999999" << "32" << "32" << 128 << 32;
    // Building cuts to 3 but the editor without decimals rounds to 4. An untouched OK thus adds a
    // pin, since the shown value is what counts.
    QTest::newRow("UND 3.7") << 50 << 0 << "3.7" << "4" << "4" << 3 << 4;
    // Neither a text that is no finite number nor a 2 ticks the box, so both are stored as 0
    // afterwards.
    QTest::newRow("Telegramm-Eingang check box nan") << 66 << 2 << "nan" << "0" << "0" << 1 << 1;
    QTest::newRow("Telegramm-Eingang check box 2") << 66 << 3 << "2" << "0" << "0" << 1 << 1;
    // An index beyond the items selects none. The box reports -1, and that is stored as it is, not
    // replaced by the first item.
    QTest::newRow("Telegramm-Eingang choice 9") << 66 << 0 << "9" << "-1" << "-1" << 1 << 1;
}

void Tst_Bit_Blocks::untouched_ok_stores_shown()
{
    QFETCH(int, typ);
    QFETCH(int, param);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    QFETCH(int, inputs);
    QFETCH(int, inputs_after);
    QStringList values;
    for (int i = 0; i < param; ++i)
        values << QString();
    values << stored;
    CZT_Logic_Control *b = build(typ, values);
    // The parameters before the tested one are set to 0 once the block exists, so only the tested
    // one holds an odd value when the dialog opens.
    if (param > 0)
        for (int i = 0; i < param; ++i)
            b->set_param_value(unsigned(i), QStringLiteral("0"));
    QCOMPARE(b->record().m_list_io_input.size(), inputs);
    // Stays empty if the editor is of none of the three kinds, which the compare with the expected
    // text then reports.
    QString seen;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QWidget *w = dlg->editor_of(param);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
            seen = zt_logic_number_text(spin->value());
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            seen = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            seen = QString::number(combo->currentIndex());
        // Nothing is edited before OK, so any change in the record comes from the editors having
        // altered the value as they took it in.
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(seen, shown);
    QCOMPARE(b->param_value(unsigned(param)), after);
    QCOMPARE(b->record().m_list_io_input.size(), inputs_after);
}

void Tst_Bit_Blocks::translated_captions()
{
    // In Russian every parameter caption and every pin caption is
    // translated, except the pin captions that stay German.
    zt_shell_init_resources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/qt_ru.qm")));
    // Captions get their language when a block is built, so the translator must be installed
    // before the loop creates the first one.
    QCoreApplication::installTranslator(&translator);
    // Pin captions expected to stay German, inputs before outputs as the loop collects them. A
    // type not listed yields an empty list from value(), meaning that all its pins must be
    // translated.
    const QMap<int, QStringList> german = {
        {51, {"Ausgang 1"}},
        {52, {"Ausgang 1"}},
        {55, {"Eingang"}},
        {60, {"Wert Eingang 0", "Wert Eingang 1"}},
        {64, {"Wert 0", "Wert 1", "Wert 2", "Wert 3", "Wert 4", "Wert 5", "Wert 6", "Wert 7"}},
        {65, {"Eingang Wert", "Wert 0", "Wert 1", "Wert 2", "Wert 3", "Wert 4", "Wert 5", "Wert 6", "Wert 7"}},
        {69, {"Tgm. Eingang", "Freigabe", "Tgm. Ausgang"}},
        {71, {"Eingang Wert", "Wert 0", "Wert 1"}},
    };
    // Matches a text without a single character from U+0400 to U+04FF, the Cyrillic block. One
    // such character is enough to count as translated, so a Russian caption with digits or Latin
    // letters in it passes.
    const QRegularExpression latin(QStringLiteral("^[^\\x{0400}-\\x{04FF}]*$"));
    for (int typ : bit_logic_block_types()) {
        CZT_Logic_Control *b = build(typ, {});
        QStringList stays;
        for (const ZT_Logic_Pin &p : b->record().m_list_io_input + b->record().m_list_io_output)
            if (latin.match(QString::fromUtf8(p.m_str_label_long)).hasMatch())
                stays << QString::fromUtf8(p.m_str_label_long);
        QCOMPARE(stays, german.value(typ));
        // Parameter names have no exceptions. The failing name is passed as the message, since the
        // loop runs over many types.
        for (const auto &p : b->record().m_list_param)
            QVERIFY2(!latin.match(QString::fromUtf8(p.m_str_name)).hasMatch(), p.m_str_name.constData());
    }
    // The translator is a local object and the application holds only a pointer to it, so it is
    // taken out before it goes out of scope.
    QCoreApplication::removeTranslator(&translator);
}

// The class is declared in a .cpp file, so the moc file has to be included below it; without that
// the meta-object code for Q_OBJECT would be missing at link time.
TARNO_TEST_MAIN(Tst_Bit_Blocks)
#include "tst_bit_blocks.moc"

// The blocks that follow the house state (915, 916, 920-923, 925, 926, 932,
// 933): a walk over their rows, the outputs that follow the counts of the
// lighting-level and shading blocks, their Apply at the fake controller,
// the shading's held cyclic sending, the room controller's dialog, the
// generators' cases and screenshots.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTranslator>

#include "logic/building/zt_logic_building_blocks.h"
#include "logic/building/zt_logic_control_hausstatus.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "building_test_util.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_gui_translator.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

// Every label of a pin list, blank-separated.
QString all_labels(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short);
    return out.join(QLatin1Char(' '));
}

// Pin i gets hg/0/i, so after a rebuild the sub address still tells which pin a link came from.
// With hg 9, six outputs carry 9/0/0 to 9/0/5, and a shifted or swapped link shows up in the text.
void link_all(QVector<ZT_Logic_Pin> &pins, int hg)
{
    for (int i = 0; i < pins.size(); ++i)
        pins[i].io.set_address(hg, 0, i);
}

// Used twice by generate(): as the expected text of the message box, and at the end to tell a run
// that wrote addresses from one that was cancelled. It holds UTF-8 bytes, so compare it through
// QString::fromUtf8.
const char k_ok[] = "Variablen erfolgreich generiert";

} // namespace

// Qt Test runs the private slots in declaration order and feeds each *_data table to the slot of
// the same name, one row per call. One window and one box watcher serve the whole run; init()
// clears the page between rows, so a row must not count on blocks left by an earlier one.
class Tst_House_State_Blocks : public QObject {
    Q_OBJECT
private:
    // Declared before m_boxes, so that the watcher is destroyed first even when cleanupTestCase()
    // does not run to its end.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Returns null when the form holds no container, because value(0) yields a default pointer
    // instead of asserting. init() checks this once per row and the other methods then use the
    // result unchecked.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // The values fill the parameters from index 0 on, so build(922, {"3"}) stores a group count of
    // 3. The name "Raum" is what the generators later put on the middle group, as in "[0 Raum:
    // 0-11]".
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        r.m_str_name = "Raum";
        return canvas()->create_logic_control(&r);
    }
    // A failing QVERIFY here returns from this helper only. The test is marked as failed, but the
    // calling slot goes on with its next statement; the same holds for checks inside the work
    // lambdas.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }
    // The one 523 sent since the last clear, as a record.
    bool sent_record(tt::Fake_Controller &fake, ZT_LOGIC_Control *out);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void counts_data();
    void counts();
    void count_changes_data();
    void count_changes();
    void online_apply();
    void room_controller_dialog();
    void generate_data();
    void generate();
    void screenshots();
};

// Registration comes before the window, since build() asks the canvas for these blocks by their
// type number.
void Tst_House_State_Blocks::initTestCase()
{
    register_building_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

// Qt Test calls this before every data row. screenshots() also calls it by hand, because it goes
// through several pages within one test function.
void Tst_House_State_Blocks::init()
{
    bgt::fresh_page(*m_w, *m_boxes);
    QVERIFY(canvas());
}

// The watcher goes before the window it was opened with, the reverse of their setup.
void Tst_House_State_Blocks::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

// Pins are written as "label caption" and parameters as "caption=value", each list joined by "|".
// In rows the digit is the parameter index: k lists the choices of a selection, n gives
// minimum..maximum/decimals and a quoted suffix, c is a check box. For example
// n2:-4294967295..4294967295/0' s' is parameter 2 without decimals, shown in seconds. Start is the
// generator's button.
void Tst_House_State_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("memory");
    QTest::newRow("915") << 915 << "Hausstatus HMLO"
                         << "HS Hausstatus Byte|HK High KZ|HL High LZ|HD High LED|MK Middle KZ|ML Middle LZ|"
                            "MD Middle LED|LK Low KZ|LL Low LZ|LD Low LED|OK Off KZ|OL Off LZ|OD Off LED|"
                            "DI Gruppe Dimmen +/-|SN Szene laden Byte|SB Szene laden Bit"
                         << "A1 Ausgang 1" << "Anzahl Ausgänge=1" << "n0:-4294967295..4294967295/0 Start"
                         << "zt-logik-hausstatus-hmlo.html" << "621/0/0";
    QTest::newRow("916") << 916 << "Hausstatus BWM"
                         << "FG Freigabe|HS Hausstatus Byte|BM Bewegungsmelder|HL Helligkeit|TA Taster"
                         << "BB Beleuchtung Bit|BW Beleuchtung Wert|RZ Restzeit|FH Info Freigabe Helligkeit|"
                            "FU Info Freigabe Uhr"
                         << "Helligkeit=0" << "k0{Immer auswerten|Nur wenn inaktiv} Start"
                         << "zt-logik-hausstatus-bwm.html" << "622/0/0";
    // The dialog order differs from the parameter order: the choice for parameter 10 stands
    // second, right after k0. Parameter 7, "Reserve", is stored but has no row, so the indexes
    // jump from 6 to 8.
    QTest::newRow("921") << 921 << "Hausstatus Raumregler"
                         << "HS Hausstatus Byte|SK Soll Komfort*|HK Heizen/Kühlen(1=Heizen)|"
                            "FK Fensterkontakt (1=Offen)|RT Raumtemperatur*"
                         << "VH Ventil Heizen|VK Ventil Kühlen|HK Ventil Heizen+Kühlen|EB Extern Regler Betriebsart|"
                            "IR Extern Regler Sollwert|IS Info Status"
                         << "Typ Logik=0|Typ Regelung=0|Regelzeit=60|P: Verstärkung=0.2|Hysterese=0.5|"
                            "Fensterkontakt Invertieren (1=geschlossen)=0|Fensterkontakt Verzögerung=900|Reserve=0|"
                            "Extern Regler zyklisch senden=900|Frostschutztemperatur=7|Betriebsart=1"
                         << "k0{Regelung intern|Regelung extern} "
                            "k10{0: Automatik|1: Komfort|2: Standby|3: Nacht|4: Frost} "
                            "k1{Stetig (0-100%) PI|Zweipunkt} n2:-4294967295..4294967295/0' s' "
                            "n3:-4294967295..4294967295/4 n4:-4294967295..4294967295/1' °' c5 "
                            "n6:-4294967295..4294967295/0' s' n8:-4294967295..4294967295/0' s' "
                            "n9:-4294967295..4294967295/1' °' Start"
                         << "zt-logik-hausstatus-raumregler.html" << "624/0/0";
    QTest::newRow("925") << 925 << "Hausstatus WS Sich."
                         << "HS Hausstatus Byte|TM Temperatur|HE Helligkeit|WI Wind|RE Regen"
                         << "SA Sicherheit aktiv|WA Windalarm aktiv|WZ Windalarm Zeit|RA Regenalarm aktiv|"
                            "RZ Regenalarm Zeit"
                         << "" << "Start" << "zt-logik-hausstatus-ws-sicherheit.html" << "629/0/0";
    QTest::newRow("926") << 926 << "Hausstatus WS Anz."
                         << "HS Hausstatus Byte|TM Temperatur|HE Helligkeit|WI Wind|RE Regen" << "ST Status" << ""
                         << "Start" << "zt-logik-hausstatus-ws-anzeige.html" << "630/0/0";
    QTest::newRow("923") << 923 << "Hausstatus Dimmer" << "HS Hausstatus Byte"
                         << "SB Schalten|SW Wert|RS RM Schalten|RW RM Wert" << "" << "Start"
                         << "zt-logik-hausstatus-dimmer.html" << "627/0/0";
    QTest::newRow("920") << 920 << "Hausstatus Rollo" << "HS Hausstatus Byte"
                         << "LZ Langzeit|KZ Kurzzeit|HW Höhe Wert|LW Lamelle Wert|RH Höhe Wert RM|RW Lamelle Wert RM"
                         << "" << "Start" << "zt-logik-hausstatus-rollo.html" << "623/0/0";
    // The stored default count is 0 although its editor runs from 1 to 32. A stored 0 is still
    // laid out as one group, hence the outputs H1 and L1 here.
    QTest::newRow("922") << 922 << "Hausstatus Beschattung"
                         << "FG Freigabe|HS Hausstatus Byte*|HE Helligkeit|WS Windsicherheit|AZ Azimut*|"
                            "EL Elevation*|RS Raum Sollwert|RI Raum Istwert|ML Manuell LZ|MK Manuell KZ|"
                            "MR Manuell reset|RE Regen"
                         << "MZ Manuell Restzeit|ST Status|H1 A1 Höhe|L1 A1 Lamelle"
                         << "Anzahl Gruppen=0|Bei Sicherheit Wind ein=0|Bei Sicherheit Wind aus=1|Bei Regen ein=0|"
                            "Bei Regen aus=0|Bei Freigabe/inaktiv aus=0"
                         << "n0:1..32/0 k1{Keine Aktion|Nach oben fahren} k2{Keine Aktion|Auf Position fahren} "
                            "k3{Keine Aktion|Nach oben fahren|Nach unten fahren} "
                            "k4{Keine Aktion|Auf Position fahren} k5{Keine Aktion|Auf Position aus fahren} Start"
                         << "zt-logik-hausstatus-beschattung.html" << "625/0/0";
    QTest::newRow("932") << 932 << "Hausstatus RGBW (experimentell)" << "HS Hausstatus Byte"
                         << "RT Rot|GN Grün|BL Blau|WS Weiß|AM Orange" << "" << "Start"
                         << "zt-logik-hausstatus-rgbw.html" << "601/0/0";
    QTest::newRow("933") << 933 << "Hausstatus RGBW Sequenz (experimentell)"
                         << "HS Hausstatus Byte|ST Sequenz start"
                         << "RT Rot|GN Grün|BL Blau|WS Weiß|OR Orange|RZ Sequ. Restzeit|NU Sequ. Nummer"
                         << "Telegrammbegrenzung=0.5" << "n0:-4294967295..4294967295/1' s' Start"
                         << "zt-logik-hausstatus-rgbw-seq.html" << "602/0/0";
}

// Follows one type from construction through its dialog, its generator rows and its serialised
// form. The first comparisons need a block with default values, so they stand before parameter 0
// is overwritten further down.
void Tst_House_State_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QFETCH(QString, memory);
    QVERIFY(house_state_follower_types().contains(typ));
    CZT_Logic_Control *b = build(typ);
    // The generator and its context are reached only through this subclass; the cast gives null
    // for a block without a generator, and the check stops the row there.
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    QVERIFY(g);
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // Laid out at construction: as high as the larger pin list needs.
    const int pins = qMax(b->record().m_list_io_input.size(), b->record().m_list_io_output.size());
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    // The longer pin list decides. Block 915 has 16 inputs and one output, so it must be at least
    // 16 pitches high.
    QVERIFY(b->height() >= pins * b->pitch());
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { QCOMPARE(bgt::rows_text(dlg), rows); });
    // Read before any generator run on this block, so it is the start address the type begins
    // with: its own main group followed by 0/0.
    QCOMPARE(logic_generator_memory(g->generator()), memory);

    // Every row names a pin that exists and an address of its own, member
    // rows included (three members).
    b->set_param_value(0, QStringLiteral("3"));
    // Setting the parameter alone leaves the pins as they were. Only after this rebuild does 922
    // have its 2 + 3 * 2 = 8 outputs, which the member rows checked next must be able to name.
    // Parameter 0 is a count for 915 and 922 only; the other types have to keep valid rows
    // whatever it holds.
    b->rebuild_pins();
    const ZT_Logic_Gen_Rows gen_rows(g->generator(), logic_generator_members(b, g->generator()), g->context());
    const ZT_Logic_Gen_Desc &gen = gen_rows.desc();
    QCOMPARE(gt::generator_rows_fault(b, gen), QString());
    // 13 fixed rows plus a height and a slat row for each of the three groups make 19. The 13 are
    // nine in the block's own main group, the house state byte, and three weather rows.
    if (typ == 922)
        QCOMPARE(gen.var_count, 13 + 6);

    // A new record round-trips; a stored one keeps values and links.
    CZT_Logic_Control *fresh = build(typ);
    // Parsing this text and building a block from it must give the same bytes again, so
    // construction may not add, drop or reorder anything in a record that is already complete.
    const QByteArray text = fresh->record().serialize();
    ZT_LOGIC_Control back(text);
    QCOMPARE(canvas()->create_logic_control(&back)->record().serialize(), text);
    ZT_LOGIC_Control stored = fresh->record();
    // The copy needs a GUID of its own, because fresh is still on the page with the original one.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // The first input and the last output get different addresses, so a lost link and a mixed-up
    // one both show. The last output is the one that would go first if the stored pin list were
    // cut.
    stored.m_list_io_input[0].io.set_address(7, 1, 9);
    stored.m_list_io_output.last().io.set_address(7, 1, 10);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
    QCOMPARE(kept->record().m_list_io_output.last().io.address(), ZT_Addr(7, 1, 10));
}

// An empty labels column switches the label comparison off; the rows with 128 outputs use that and
// are checked by size and last captions alone.
void Tst_House_State_Blocks::counts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("captions"); // of the last two outputs
    QTest::addColumn<int>("outputs");
    QTest::newRow("915 1") << 915 << "1" << "A1" << "Ausgang 1" << 1;
    // Labels are two characters wide: up to 9 the number follows an "A", from 10 on the number
    // stands alone.
    QTest::newRow("915 12") << 915 << "12" << "A1 A2 A3 A4 A5 A6 A7 A8 A9 10 11 12" << "Ausgang 11|Ausgang 12"
                            << 12;
    // Zero, a negative number and text that is no number all lay out a single output.
    QTest::newRow("915 0") << 915 << "0" << "A1" << "Ausgang 1" << 1;
    QTest::newRow("915 -3") << 915 << "-3" << "A1" << "Ausgang 1" << 1;
    QTest::newRow("915 abc") << 915 << "abc" << "A1" << "Ausgang 1" << 1;
    // The pin list is capped at 128 outputs, however large the stored count is.
    QTest::newRow("915 100000") << 915 << "100000" << "" << "Ausgang 127|Ausgang 128" << 128;
    QTest::newRow("922 1") << 922 << "1" << "MZ ST H1 L1" << "A1 Höhe|A1 Lamelle" << 4;
    // Two fixed outputs plus two per group give 2 + 12 * 2 = 26. Height and slat of a group share
    // the plain number from group 10 on, so "10 10" is one group.
    QTest::newRow("922 12") << 922 << "12"
                            << "MZ ST H1 L1 H2 L2 H3 L3 H4 L4 H5 L5 H6 L6 H7 L7 H8 L8 H9 L9 10 10 11 11 12 12"
                            << "A12 Höhe|A12 Lamelle" << 26;
    QTest::newRow("922 0") << 922 << "0" << "MZ ST H1 L1" << "A1 Höhe|A1 Lamelle" << 4;
    QTest::newRow("922 -3") << 922 << "-3" << "MZ ST H1 L1" << "A1 Höhe|A1 Lamelle" << 4;
    QTest::newRow("922 abc") << 922 << "abc" << "MZ ST H1 L1" << "A1 Höhe|A1 Lamelle" << 4;
    // The cap counts pins, not groups: 2 + 63 * 2 = 128, so the last group is A63.
    QTest::newRow("922 100000") << 922 << "100000" << "" << "A63 Höhe|A63 Lamelle" << 128;
}

// Checks that a count taken from a stored record is limited only in the layout. The inputs and the
// stored text must come through unchanged, even for "abc" or "100000".
void Tst_House_State_Blocks::counts()
{
    QFETCH(int, typ);
    QFETCH(QString, count);
    QFETCH(QString, labels);
    QFETCH(QString, captions);
    QFETCH(int, outputs);
    // Taken from a block with default values as the reference: the count may not touch the inputs.
    const QString inputs = bt::pins(build(typ)->record().m_list_io_input);
    CZT_Logic_Control *b = build(typ, {count});
    const QVector<ZT_Logic_Pin> &out = b->record().m_list_io_output;
    QCOMPARE(out.size(), outputs);
    if (!labels.isEmpty())
        QCOMPARE(all_labels(out), labels);
    // The qMax keeps the start at 0 when there is just one output; mid() then returns that single
    // pin and the expected text holds one caption.
    QCOMPARE(bt::captions(out.mid(qMax(0, out.size() - 2))), captions);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    // The text stays as stored.
    QCOMPARE(b->param_value(0), count);
    if (typ == 922) {
        QCOMPARE(bt::pins(out.mid(0, 2)), QStringLiteral("MZ Manuell Restzeit|ST Status"));
        // Group 10 starts at index 2 + 9 * 2 = 20, the first place where the shortened labels
        // appear, so it needs at least 22 outputs.
        if (outputs >= 22)
            QCOMPARE(bt::pins(out.mid(20, 2)), QStringLiteral("10 A10 Höhe|10 A10 Lamelle"));
    }
}

// Links are listed in pin order with "-" for an unlinked pin. Shrinking keeps the links of the
// first pins, growing appends unlinked ones.
void Tst_House_State_Blocks::count_changes_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("links"); // of the outputs afterwards
    QTest::addColumn<bool>("at_apply"); // the outputs follow Apply, else only OK
    QTest::newRow("915 5 to 2") << 915 << "5" << "2" << "9/0/0 9/0/1" << true;
    QTest::newRow("915 2 to 4") << 915 << "2" << "4" << "9/0/0 9/0/1 - -" << true;
    // Two groups leave 2 + 2 * 2 = 6 outputs, and these keep the links they had among the former
    // twelve.
    QTest::newRow("922 5 to 2") << 922 << "5" << "2" << "9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5" << false;
    QTest::newRow("922 2 to 4") << 922 << "2" << "4" << "9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 - - - -" << false;
    // Three groups had eight linked outputs; going to five adds 2 * 2 = 4 pins at the end, all
    // unlinked.
    QTest::newRow("922 3 to 5") << 922 << "3" << "5"
                                << "9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6 9/0/7 - - - -" << false;
}

void Tst_House_State_Blocks::count_changes()
{
    QFETCH(int, typ);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, links);
    QFETCH(bool, at_apply);
    CZT_Logic_Control *b = build(typ, {from});
    link_all(b->record().m_list_io_input, 8);
    link_all(b->record().m_list_io_output, 9);
    // gt::links() writes the inputs, a "|" and then the outputs. Section 0 is therefore the input
    // half and everything from section 1 on the output half. Both are read after linking, so they
    // carry the 8/0/i and 9/0/i addresses.
    const QString inputs_before = gt::links(b->record()).section(QLatin1Char('|'), 0, 0);
    const QString outputs_before = gt::links(b->record()).section(QLatin1Char('|'), 1);
    // The count as the dialog's Apply writes it; the lighting-level block's
    // Apply rebuilds the pins, the shading's pins follow only OK's rebuild.
    b->set_param_value(0, to);
    b->apply_changes();
    // For the shading the outputs must first be seen unchanged after Apply, and only then may the
    // rebuild run. With the rebuild done first, a premature change by Apply would go unnoticed.
    if (!at_apply) {
        QCOMPARE(gt::links(b->record()).section(QLatin1Char('|'), 1), outputs_before);
        b->rebuild_pins();
    }
    QCOMPARE(gt::links(b->record()).section(QLatin1Char('|'), 1), links);
    QCOMPARE(gt::links(b->record()).section(QLatin1Char('|'), 0, 0), inputs_before);
    // The drawn output areas have to follow the pin list after either kind of rebuild.
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    // The lighting-level block stays selected with its new pins in the dock.
    QCOMPARE(b->is_selected(), typ == 915);
    // Reads the latest call to the pin dock. With no call recorded the index is -1, value() gives
    // null, and the comparison fails without reading out of range.
    if (typ == 915)
        QCOMPARE(m_w->pin_dock.value(m_w->pin_dock.size() - 1), b);
}

// Returns true only if exactly one 523 came in since the last clear_received(); out is written in
// that case alone. Callers must clear first, or messages from creating the block are counted too.
bool Tst_House_State_Blocks::sent_record(tt::Fake_Controller &fake, ZT_LOGIC_Control *out)
{
    if (!fake.wait_for_message(523))
        return false;
    // The wait above ends with the first message. The extra 100 ms give a second one time to
    // arrive, so that the count below can reveal a double send.
    tt::Fake_Controller::pump(100);
    if (fake.count(523) != 1)
        return false;
    // The record text ends at the first NUL byte; anything behind it is not parsed.
    const QByteArray payload = fake.received(523).value(0).payload;
    *out = ZT_LOGIC_Control(payload.left(payload.indexOf('\0')));
    return true;
}

// Works on a logged-in client, because the point is what goes out to the controller compared with
// what stays in the block. For 915 the two differ: the message has the old output list while the
// block already has three outputs.
void Tst_House_State_Blocks::online_apply()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    struct Case {
        int typ;
        const char *count;
        int outputs; // after Übernehmen and Abbrechen; -1 as before
    };
    for (const Case &c : {Case{915, "3", 3}, Case{922, "3", -1}}) {
        CZT_Logic_Control *b = canvas()->create_new_block(c.typ, 40, 40);
        const int before = b->record().m_list_io_output.size();
        // Lets the messages caused by creating the block arrive before they are cleared, so that
        // sent_record() sees only what the dialog sends.
        tt::Fake_Controller::pump(100);
        fake.clear_received();
        // Übernehmen with the new count, then Abbrechen.
        with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            bgt::set_editor(dlg, 0, QString::fromLatin1(c.count));
            bt::button(dlg, "m_pushButton_Apply")->click();
        });
        ZT_LOGIC_Control got;
        QVERIFY(sent_record(fake, &got));
        // The new count with the outputs as they were.
        QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QString::fromLatin1(c.count));
        // Both types send the new count with the old pin list, so the message is built before any
        // pin rebuild. The next check tells them apart: 915 then has 3 outputs, while 922 keeps
        // what it had, since leaving with Abbrechen skips OK's rebuild.
        QCOMPARE(got.m_list_io_output.size(), before);
        QCOMPARE(b->record().m_list_io_output.size(), c.outputs < 0 ? before : c.outputs);
    }

    // The shading page closed with cyclic sending 30: 0 sent and stored.
    CZT_Logic_Control *shading = canvas()->create_new_block(922, 300, 40);
    tt::Fake_Controller::pump(100);
    fake.clear_received();
    // Here the lambda closes the dialog itself with OK, the path on which the value in the spin
    // box would be taken over.
    with_dialog(shading, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        dlg->findChild<QSpinBox *>(QStringLiteral("m_spinBox_zyklisch_senden"))->setValue(30);
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    ZT_LOGIC_Control got;
    QVERIFY(sent_record(fake, &got));
    QCOMPARE(got.m_zykl_senden, 0);
    QCOMPARE(shading->record().m_zykl_senden, 0);
    // Brings the blocks' records into the project store first; the loop below reads the stored
    // page, not the block.
    canvas()->sync_blocks(true);
    const ZT_LOGIC_Page &page = g_project_store->m_logic_pages[0];
    // Without this flag the loop would also pass when no stored record has the block's GUID.
    bool found = false;
    for (const ZT_LOGIC_Control &r : page.m_list_control)
        if (r.m_str_guid == shading->record().m_str_guid) {
            found = true;
            QCOMPARE(r.m_zykl_senden, 0);
        }
    QVERIFY(found);

    // A stored record with cyclic sending: 0 from the start, and Abbrechen
    // leaves it at 0.
    ZT_LOGIC_Control old = bt::record(canvas(), 922, {"2"});
    // Set on the record before the block exists, so the 0 checked right after creation shows that
    // loading itself drops the 45.
    old.m_zykl_senden = 45;
    CZT_Logic_Control *loaded = canvas()->create_logic_control(&old);
    QCOMPARE(loaded->record().m_zykl_senden, 0);
    with_dialog(loaded, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        dlg->findChild<QSpinBox *>(QStringLiteral("m_spinBox_zyklisch_senden"))->setValue(30);
    });
    QCOMPARE(loaded->record().m_zykl_senden, 0);
    // The client is global and outlives the local fake controller, so the connection is closed
    // before the slot ends.
    g_network_client->close_connection();
}

void Tst_House_State_Blocks::room_controller_dialog()
{
    // Stored "Typ Regelung" 1: the P gain opens disabled whatever
    // "Typ Logik" holds; PI enables it; a disabled editor keeps its value.
    CZT_Logic_Control *b = build(921, {"1", "1", "60", "0.35"});
    // The order of the steps matters: parameter 0 is changed and applied while the gain is
    // disabled, and only then is parameter 1 switched back and forth. The later switches are not
    // applied, so parameter 1 must still read "1" after the dialog.
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QWidget *gain = dlg->editor_of(3);
        QVERIFY(gain);
        QVERIFY(!gain->isEnabled());
        // Shows that the gain depends on parameter 1 alone; changing parameter 0 must not enable
        // it.
        bgt::set_editor(dlg, 0, QStringLiteral("0"));
        QVERIFY(!gain->isEnabled());
        bt::button(dlg, "m_pushButton_Apply")->click();
        // Apply has to carry over the stored 0.35 although the editor is disabled, and not fall
        // back to the default of 0.2.
        QCOMPARE(b->param_value(3), QStringLiteral("0.35"));
        bgt::set_editor(dlg, 1, QStringLiteral("0"));
        QVERIFY(gain->isEnabled());
        bgt::set_editor(dlg, 1, QStringLiteral("1"));
        QVERIFY(!gain->isEnabled());
    });
    QCOMPARE(b->param_value(1), QStringLiteral("1"));
    QCOMPARE(b->param_value(3), QStringLiteral("0.35"));
    // A new block: PI, the gain enabled.
    with_dialog(build(921), [&](CZT_Dlg_Logic_Control_Properties *dlg) { QVERIFY(dlg->editor_of(3)->isEnabled()); });
}

// Runs: "g<i>:<text>" the generator of block i, "d<i>:<text>" Start in its
// open dialog after the work "p<param>=<value>" (then Abbrechen); "~"
// cancels the prompt. prep "ws": a weather-station entry at 1400/0/10.
void Tst_House_State_Blocks::generate_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("memories");
    QTest::addColumn<QString>("boxes");
    // A tree text gives the main group with its name, then in brackets the middle group, its name
    // and the sub addresses as ranges. "621 HMLO[0 Raum: 0-11]" stands for 621/0/0 to 621/0/11.
    QTest::addColumn<QString>("tree");
    // Inputs and outputs of the last block that ran, split by "|"; left empty, the links are not
    // compared.
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("entries"); // "a/b/c=eis name;..."

    const QString ok = QString::fromUtf8(k_ok);
    // The house state byte has a fixed address, 620/0/100, which does not move with the start
    // address and takes no number out of the block's own run.
    const QString hs = QStringLiteral("620 [0 Hausstatus Byte: 100]");

    // The twelve key and LED inputs take 621/0/0 to 621/0/11 in order. The last three inputs and
    // the output have no row, so they stay unlinked.
    QTest::newRow("915 from 621/0/0")
        << "915" << "" << QStringList{"g0:621/0/0"} << "" << "621/0/0" << ok << "621 HMLO[0 Raum: 0-11] " + hs
        << "620/0/100 621/0/0 621/0/1 621/0/2 621/0/3 621/0/4 621/0/5 621/0/6 621/0/7 621/0/8 621/0/9 621/0/10 "
           "621/0/11 - - -|-"
        << "620/0/100=14 Hausstatus Byte;621/0/0=1 High KZ;621/0/11=1 Off LED";
    // The fixed house state address sits on the second input, and the numbering goes on around it:
    // input 1 gets sub address 0, input 3 gets 1. The outputs continue at 4.
    QTest::newRow("916 from 622/0/0")
        << "916" << "" << QStringList{"g0:622/0/0"} << "" << "622/0/0" << ok << "622 BWM[0 Raum: 0-8] " + hs
        << "622/0/0 620/0/100 622/0/1 622/0/2 622/0/3|622/0/4 622/0/5 622/0/6 622/0/7 622/0/8"
        << "622/0/2=17 Helligkeit;622/0/5=6 Beleuchtung Wert;622/0/6=17 Restzeit";
    // An entry does not imply a link: 624/0/1 and 624/0/2 are created, yet the second and third
    // input stay "-". The entry names are also spelled apart from the pins, "Kuehlen" against
    // "Kühlen".
    QTest::newRow("921 PI valves EIS 6")
        << "921" << "" << QStringList{"g0:624/0/0"} << "" << "624/0/0" << ok << "624 Raumregler[0 Raum: 0-9] " + hs
        << "620/0/100 624/0/0 - - 624/0/3|624/0/4 624/0/5 624/0/6 624/0/7 624/0/8 624/0/9"
        << "624/0/0=9 Soll Komfort*;624/0/1=1 Heizen/Kühlen(1=Heizen);624/0/3=5 Raumtemperatur*;"
           "624/0/4=6 Ventil Heizen;624/0/5=6 Ventil Kuehlen;624/0/6=6 Ventil Heizen+Kuehlen;624/0/9=11 Info Status";
    // The generator reads the open editors, not the stored parameters: with 1 chosen but not
    // applied, the valve entries get EIS 1 instead of 6.
    QTest::newRow("921 Zweipunkt chosen, not applied")
        << "921" << "" << QStringList{"d0:624/0/0"} << "p1=1" << "624/0/0" << ok
        << "624 Raumregler[0 Raum: 0-9] " + hs << ""
        << "624/0/4=1 Ventil Heizen;624/0/5=1 Ventil Kuehlen;624/0/6=1 Ventil Heizen+Kuehlen";
    // No range check: a start on the weather addresses writes its rows
    // there, the weather rows come first and the block's own win.
    QTest::newRow("925 from 1400/0/7")
        << "925" << "" << QStringList{"g0:1400/0/7"} << "" << "1400/0/7" << ok
        << "1400 WS Sicherheit[0 Raum: 0,7-11] " + hs
        << "620/0/100 1400/0/0 1400/0/10 1400/0/7 1400/0/8|1400/0/7 1400/0/8 1400/0/9 1400/0/10 1400/0/11"
        << "1400/0/0=9 Temperatur;1400/0/7=1 Sicherheit aktiv;1400/0/10=1 Regenalarm aktiv;1400/0/11=11 Regenalarm Zeit";
    // The weather inputs link to fixed addresses in 1400/0, while only the five outputs follow the
    // start address. A middle group made by such a fixed row is named after its first row, here
    // "Temperatur".
    QTest::newRow("925 from 629/0/0")
        << "925" << "" << QStringList{"g0:629/0/0"} << "" << "629/0/0" << ok
        << "629 WS Sicherheit[0 Raum: 0-4] " + hs + " 1400 [0 Temperatur: 0,7-8,10]"
        << "620/0/100 1400/0/0 1400/0/10 1400/0/7 1400/0/8|629/0/0 629/0/1 629/0/2 629/0/3 629/0/4"
        << "1400/0/0=9 Temperatur;1400/0/10=9 Helligkeit;1400/0/7=9 Wind;1400/0/8=1 Regen;629/0/2=11 Windalarm Zeit";
    QTest::newRow("926 only s") << "926" << "" << QStringList{"g0:1400/0/1"} << "" << "1400/0/1" << ok
                                << "1400 WS Anzeige[0 Raum: 0-1,7-8,10] " + hs
                                << "620/0/100 1400/0/0 1400/0/10 1400/0/7 1400/0/8|1400/0/1" << "1400/0/1=11 Status";
    // The start falls on the rain input's address. Both pins end up linked to 1400/0/8, and the
    // entry keeps the block's own row, EIS 11 Status.
    QTest::newRow("926 start on a weather address")
        << "926" << "" << QStringList{"g0:1400/0/8"} << "" << "1400/0/8" << ok
        << "1400 WS Anzeige[0 Raum: 0,7-8,10] " + hs << "620/0/100 1400/0/0 1400/0/10 1400/0/7 1400/0/8|1400/0/8"
        << "1400/0/8=11 Status;1400/0/10=9 Helligkeit;1400/0/7=9 Wind";
    // The start need not be sub address 0; the four outputs simply run on from 4 to 7.
    QTest::newRow("923 from 627/0/4")
        << "923" << "" << QStringList{"g0:627/0/4"} << "" << "627/0/4" << ok << "627 Beschattung[0 Raum: 4-7] " + hs
        << "620/0/100|627/0/4 627/0/5 627/0/6 627/0/7" << "627/0/4=1 Schalten;627/0/7=6 RM Wert";
    QTest::newRow("920 from 623/0/0")
        << "920" << "" << QStringList{"g0:623/0/0"} << "" << "623/0/0" << ok << "623 ROLLO[0 Raum: 0-5] " + hs
        << "620/0/100|623/0/0 623/0/1 623/0/2 623/0/3 623/0/4 623/0/5" << "623/0/5=6 Lamelle Wert RM";
    // Two groups fill 0 to 12: seven addresses for inputs, two for the remaining time and the
    // status, and 2 * 2 for the groups. Brightness, azimuth and elevation go to 1400/0 instead.
    const QString shading_tree = QStringLiteral("625 Beschattung[0 Raum: 0-12] ") + hs +
                                 QStringLiteral(" 1400 [0 Helligkeit: 10,19-20]");
    QTest::newRow("922 two groups from 625/0/0")
        << "922:2" << "" << QStringList{"g0:625/0/0"} << "" << "625/0/0" << ok << shading_tree
        << "625/0/0 620/0/100 1400/0/10 - 1400/0/19 1400/0/20 - - - - - -|625/0/7 625/0/8 625/0/9 625/0/10 "
           "625/0/11 625/0/12"
        << "625/0/1=1 Windsicherheit;625/0/7=11 Manuell Restzeit;625/0/8=11 Status;625/0/9=6 A1 Höhe;"
           "625/0/10=6 A1 Lamelle;625/0/11=6 A2 Höhe;625/0/12=6 A2 Lamelle;1400/0/19=17 Azimut";
    // The dialog shows 3 while 1 is stored. Generation goes by the 3 and also gives the record the
    // pins for it: 2 + 3 * 2 = 8 linked outputs, up to 625/0/14.
    QTest::newRow("922 raised, unapplied count")
        << "922:1" << "" << QStringList{"d0:625/0/0"} << "p0=3" << "625/0/0" << ok
        << "625 Beschattung[0 Raum: 0-14] " + hs + " 1400 [0 Helligkeit: 10,19-20]"
        << "625/0/0 620/0/100 1400/0/10 - 1400/0/19 1400/0/20 - - - - - -|625/0/7 625/0/8 625/0/9 625/0/10 "
           "625/0/11 625/0/12 625/0/13 625/0/14"
        << "625/0/13=6 A3 Höhe;625/0/14=6 A3 Lamelle";
    // One group of outputs, but "0" gives no group rows.
    QTest::newRow("922 stored 0: no group rows")
        << "922" << "" << QStringList{"g0:625/0/0"} << "" << "625/0/0" << ok
        << "625 Beschattung[0 Raum: 0-8] " + hs + " 1400 [0 Helligkeit: 10,19-20]"
        << "625/0/0 620/0/100 1400/0/10 - 1400/0/19 1400/0/20 - - - - - -|625/0/7 625/0/8 - -"
        << "625/0/8=11 Status;625/0/9=none";
    // With middle group 1 as the start, the sequence input takes sub address 0 and the seven
    // outputs follow as 1 to 7.
    QTest::newRow("933 from 602/1/0")
        << "933" << "" << QStringList{"g0:602/1/0"} << "" << "602/1/0" << ok << "602 RGB[1 Raum: 0-7] " + hs
        << "620/0/100 602/1/0|602/1/1 602/1/2 602/1/3 602/1/4 602/1/5 602/1/6 602/1/7"
        << "602/1/0=1 Sequenz Start;602/1/1=6 Rot;602/1/5=6 Amber;602/1/7=11 Sequ. Nummer";
    // The proposal follows the block, not the order of the runs: the second block is asked first
    // and still gets 601/1/0, the first one 601/0/0. Both prompts are cancelled, so no box appears
    // and the address tree stays empty.
    QTest::newRow("932 first and second propose") << "932,932" << "" << QStringList{"g1:~", "g0:~"} << ""
                                                  << "601/1/0 601/0/0" << "" << "" << "" << "";
    QTest::newRow("932 from 601/1/0")
        << "932" << "" << QStringList{"g0:601/1/0"} << "" << "601/1/0" << ok << "601 RGB[1 Raum: 0-4] " + hs
        << "620/0/100|601/1/0 601/1/1 601/1/2 601/1/3 601/1/4" << "601/1/4=6 Amber";
    // Each writes the station's entry with its own name and type.
    QTest::newRow("weather station entry written by 922, then 925")
        << "922:1,925" << "ws" << QStringList{"g0:625/0/0", "g1:629/0/0"} << "" << "625/0/0 629/0/0"
        << ok + QLatin1Char('|') + ok
        << "1400 Wetter[0 Wetter: 0,7-8,10,19-20] 625 Beschattung[0 Raum: 0-10] " + hs + " 629 WS Sicherheit[0 Raum: 0-4]"
        << "620/0/100 1400/0/0 1400/0/10 1400/0/7 1400/0/8|629/0/0 629/0/1 629/0/2 629/0/3 629/0/4"
        << "1400/0/10=9 Helligkeit";
}

// Builds the blocks, runs the listed generators one after another and then compares the shared
// address tree once. The memory is noted after each run; the links are those of the last block
// that ran.
void Tst_House_State_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QString, work);
    QFETCH(QString, memories);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, entries);

    // "typ" or "typ:count".
    QList<CZT_Logic_Control_Generating *> made;
    // "922:2" gives type 922 with "2" as parameter 0; without a colon the block keeps its default
    // values.
    for (const QString &entry : blocks.split(QLatin1Char(','))) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(
            build(parts[0].toInt(), parts.size() > 1 ? QStringList{parts[1]} : QStringList()));
        QVERIFY(b);
        made << b;
    }
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    QByteArray station;
    if (prep == QLatin1String("ws")) {
        // The entry differs from the generated one in name, in type (17 against 9) and by a
        // listener, so each of these would betray an entry that was merged and not replaced.
        ZT_Addr_Db db(1400, 0, 10, "Helligkeit Maximum", 17);
        db.add_listen_address(ZT_Addr(1, 1, 1));
        addr.add_or_update_addr_mg(ZT_Addr_MG(1400, 0, "Wetter"));
        addr.add_or_update_addr_db(db);
        // The text before the runs. A non-empty value also marks this row for the extra checks at
        // the end.
        station = addr.find_addr_db(1400, 0, 10)->make_text();
    }
    QStringList seen_memories;
    CZT_Logic_Control_Generating *last = nullptr;
    for (const QString &run : runs) {
        const int colon = run.indexOf(QLatin1Char(':'));
        // For "g1:629/0/0" the colon is at index 2, so the digit between is block 1 and the rest
        // is the answer. A number without a block gives null and stops at the check.
        last = made.value(run.mid(1, colon - 1).toInt());
        QVERIFY(last);
        const QString text = run.mid(colon + 1);
        // Must be set before the run, since the prompt opens inside it. An empty answer stands for
        // Cancel.
        m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
        if (run.startsWith(QLatin1Char('d'))) {
            // "p0=3" splits into parameter 0 and the value "3"; the value is put into the editor
            // but not applied.
            const int param = work.mid(1, work.indexOf(QLatin1Char('=')) - 1).toInt();
            const QString value = work.section(QLatin1Char('='), 1);
            QVERIFY(gt::run_in_dialog(*m_boxes, last, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
                bgt::set_editor(dlg, param, value);
            }));
        } else {
            last->slot_generate_address();
        }
        seen_memories << logic_generator_memory(last->generator());
    }
    QCOMPARE(seen_memories.join(QLatin1Char(' ')), memories);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    QCOMPARE(gt::tree_text(addr), tree);
    if (!links.isEmpty())
        QCOMPARE(gt::links(last->record()), links);
    // Checks only the listed addresses; the full set is covered by the tree text. An expectation
    // of "none", as for 625/0/9, asks that the address has no entry.
    QCOMPARE(gt::entries_fault(addr, entries), QString());
    if (!station.isEmpty()) {
        // The last writer's entry: no listener of the station's left.
        QVERIFY(addr.find_addr_db(1400, 0, 10)->make_text() != station);
        QCOMPARE(addr.find_addr_db(1400, 0, 10)->make_text(), ZT_Addr_Db(1400, 0, 10, "Helligkeit", 9).make_text());
        // The second generator replaces the entry, but the first block's brightness input must
        // keep its link to that address.
        QCOMPARE(made[0]->record().m_list_io_input[2].io.address(), ZT_Addr(1400, 0, 10));
    }
    // A finished run leaves the block selected and the project marked as modified; a cancelled one
    // must not report any change at all.
    if (boxes.endsWith(QString::fromUtf8(k_ok))) {
        QVERIFY(last->is_selected());
        QCOMPARE(m_w->dock.modified_calls.value(0), true);
    } else {
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    }
}

// Mainly produces pictures for viewing; what it checks itself are the pin counts and one English
// caption.
void Tst_House_State_Blocks::screenshots()
{
    // Has to run before the translators load their files from the :/translations resource path.
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        // The source texts are German, so that language needs no catalogue.
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Called only after the translator is installed, so the blocks built next pick up their
        // texts in the current language.
        init();
        ZT_LOGIC_Control hmlo = bt::record(canvas(), 915, {"12"});
        hmlo.m_x = 20;
        hmlo.m_y = 20;
        ZT_LOGIC_Control shading = bt::record(canvas(), 922, {"3"});
        shading.m_x = 300;
        shading.m_y = 20;
        CZT_Logic_Control *a = canvas()->create_logic_control(&hmlo);
        CZT_Logic_Control *b = canvas()->create_logic_control(&shading);
        a->show();
        b->show();
        QCOMPARE(a->record().m_list_io_output.size(), 12);
        // Two fixed outputs plus three groups of two.
        QCOMPARE(b->record().m_list_io_output.size(), 8);
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("house_state_blocks/house_state_page_") + language));

        CZT_Logic_Control *room = build(921, {"0", "1"});
        QString caption;
        // Handles the properties dialog itself, unlike with_dialog(), to take the picture while it
        // is open. It returns false for any other widget, and it must click Cancel so that
        // show_properties() can return.
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            if (!dlg)
                return false;
            caption = dlg->param_caption(3);
            dlg->resize(680, 760);
            // Lets the new size take effect in the layout before the picture is taken.
            QApplication::processEvents();
            ot::screenshot(dlg, QStringLiteral("house_state_blocks/room_controller_") + language);
            bt::button(dlg, "m_pushButton_Cancel")->click();
            return true;
        };
        room->show_properties();
        // The handler captures caption and language by reference, and both end with this pass of
        // the loop, so it must not stay installed.
        m_boxes->dialog_handler = nullptr;
        if (language == QLatin1String("en"))
            QCOMPARE(caption, QStringLiteral("P: gain"));
        // The translator is a local of this pass and must not stay installed into the next
        // language. For "de" it was not installed, and the call then does nothing.
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_House_State_Blocks)
#include "tst_house_state_blocks.moc"

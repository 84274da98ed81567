// The heating blocks (1103, 1104, 1106, 1108-1114, 1150, 1151): a walk over
// their rows and generator tables, the generators' cases, the enables
// shared in any order of generation, the pages of the mixers, the room
// controller and the room control unit, and screenshots.
#include <QtTest>

#include <QTranslator>

#include "logic/building/zt_logic_building_blocks.h"
#include "logic/building/zt_logic_control_heizung.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "building_test_util.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// A generator's rows as its table reads: "+offset" from the entered start
// or the whole address ("m" for a middle group from a parameter), the EIS
// type while the type parameter reads 0, the name and the pin.
QString table_text(const ZT_Logic_Gen_Desc &g)
{
    QStringList out;
    for (int i = 0; i < g.var_count; ++i) {
        const ZT_Logic_Gen_Var &v = g.vars[i];
        QString where;
        // A negative offset marks a row with a whole address of its own. It is tested before the
        // generator's kind, so such a row reads the same in both: 1113 lists "617/10/1" between
        // its "+5" and "+6" rows.
        if (v.offset < 0) {
            where = QStringLiteral("%1/%2/%3").arg(v.fixed_hg).arg(v.fixed_mg).arg(v.fixed_ug);
        } else if (g.kind == ZT_Logic_Gen_Desc::k_fixed_groups) {
            // A main group set in the row wins over the generator's own, so one table can reach
            // into two main groups, as 1151 does with 1000/m and 612/m. The middle group stays "m"
            // because its number is only known from a block's parameter.
            const QString mg = g.middle_param >= 0 ? QStringLiteral("m") : QString::number(g.fixed_mg);
            where = QStringLiteral("%1/%2/%3").arg(v.fixed_hg > 0 ? v.fixed_hg : g.fixed_hg).arg(mg).arg(g.fixed_ug + v.offset);
        } else {
            where = QStringLiteral("+%1").arg(v.offset);
        }
        // A row whose type hangs on a parameter is listed with its type for the value 0. The valve
        // rows of 1103 therefore read 6 here, while generate_data() expects 1 for them once
        // parameter 0 is "1".
        const int eis = v.eis_param >= 0 ? v.eis_if_zero : v.eis;
        // A negative direction is a row that writes an address entry but links no pin. 0 counts
        // into the inputs and any other value into the outputs, so direction 0 with pin 6 gives
        // "i6".
        const QString pin = v.direction < 0 ? QStringLiteral("-")
                                            : QStringLiteral("%1%2").arg(v.direction == 0 ? 'i' : 'o').arg(v.pin);
        // Name and pin are put in by one arg() call. With two calls a percent sign and digit
        // inside the name would be taken for the place of the pin.
        out << QStringLiteral("%1=%2 %3>%4").arg(where).arg(eis).arg(QString::fromUtf8(v.name), pin);
    }
    // Rows keep the order of the generator's table, so a comparison with this text also fails when
    // rows are swapped. The order matters where two rows hit the same address, since the later one
    // wins.
    return out.join(QLatin1Char(';'));
}

// The stored parameter texts in declaration order, unconverted, so "3.0" and "3" count as
// different. pages_data() relies on that to see which parameters the page wrote back.
QString values(const ZT_LOGIC_Control &r)
{
    QStringList out;
    for (const auto &p : r.m_list_param)
        out << QString::fromUtf8(p.m_str_value);
    return out.join(QLatin1Char('|'));
}

// The text of the box that ends a successful run. generate() and existence_question() also use it
// as the sign that the page must be marked as modified.
const char k_ok[] = "Variablen erfolgreich generiert";
const char k_invalid[] =
    "Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.";

} // namespace

// One window serves all cases, and init() asks for a fresh page before each data row, so a row may
// rely on its blocks being the first ones there. The scripted answers go into m_boxes before a
// block is started; the boxes, prompts and proposals seen are read from it afterwards.
class Tst_Heating_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    // Declared after the window and so destroyed before it, the same order cleanupTestCase() uses.
    // It holds the answers to questions and prompts, the texts seen and the handler for dialogs
    // that open.
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up at each call rather than kept, because init() renews the page. Without a container
    // value(0) gives a null pointer, which init() turns into a failure before a test uses it.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Puts a block on the page with vals as its first parameters; the rest keep their declared
    // defaults. The name "Raum" set here is what the expected trees show as the middle group's
    // name, as in "618 Heiz-Kühlkurve[0 Raum: 0-6]".
    CZT_Logic_Control *build(int typ, const QStringList &vals = {}, int x = 40, int y = 40)
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, vals);
        r.m_str_name = "Raum";
        r.m_x = x;
        r.m_y = y;
        return canvas()->create_logic_control(&r);
    }
    // The check leaves only this helper when it fails: the failure is recorded, but the calling
    // test runs on with its next line. The same goes for checks inside the lambdas handed in as
    // work.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }
    // Runs "g<i>:<text>" (prompt answered), "d<i>:<text>" (Start in the
    // open page after work "p<param>=<value>", then Abbrechen).
    void run(const QList<CZT_Logic_Control_Generating *> &made, const QString &r, const QString &work);

private slots:
    // QtTest calls the slots in the order declared here and feeds each test from the slot of the
    // same name ending in _data. init() runs before each data row, not just once per test.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void generate_data();
    void generate();
    void enables_any_order_data();
    void enables_any_order();
    void existence_question_data();
    void existence_question();
    void shared_entries_written_data();
    void shared_entries_written();
    void apply_under_wait_cursor_data();
    void apply_under_wait_cursor();
    void pages_data();
    void pages();
    void room_controller_page();
    void screenshots();
};

// The block types are registered before the window opens. A failure here keeps QtTest from running
// the test functions, so they need not check m_w and m_boxes again.
void Tst_Heating_Blocks::initTestCase()
{
    register_building_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

// Runs before each data row and is also called by screenshots() for each language. A missing
// canvas fails the row here, before the test body would dereference it.
void Tst_Heating_Blocks::init()
{
    bgt::fresh_page(*m_w, *m_boxes);
    QVERIFY(canvas());
}

// The watcher goes first, while the window it was opened with still exists.
void Tst_Heating_Blocks::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

// The texts are compared whole, so wording, order and number of pins, parameters and page rows all
// count. In the page rows the number after n, k or c is the index of the parameter the editor
// belongs to; a gap in these numbers is a parameter without an editor.
void Tst_Heating_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("table"); // empty: no generator
    // Ends with the slash, so each use appends its own figure and the start of the next editor.
    // The plus signs bind tighter than the stream operator, which keeps such a chain one single
    // cell of the row.
    const QString d = QStringLiteral("-4294967295..4294967295/");
    QTest::newRow("1104") << 1104 << "Heizkurve"
                          << "FG Freigabe|RS Raumsollwert*|RT Raumtemperatur|AT Außentemperatur*|"
                             "HK Heizkurve/Steilheit*|HP Parallelverschiebung"
                          << "VL Vorlauf Soll"
                          << "Heizkurve Vorlauf Minimum=20|Heizkurve Vorlauf Maximum=40|Heizkurve Raumfühlereinfluss=0"
                          << "n0:" + d + "1 n1:" + d + "1 n2:0..100/0' %' Start" << "zt-logik-heizung-heizkurve.html"
                          << "+0=1 Freigabe>-;+1=17 Raumsollwert*>i1;+2=17 Raumtemperatur>i2;+3=17 Außentemperatur*>i3;"
                             "+4=17 Heizkurve/Steilheit*>i4;+5=17 Parallelverschiebung>i5;+6=17 Vorlauf Soll>o0";
    // The fixed row 617/10/1 uses up no offset: "+5" goes to i5, the fixed row to i6 and "+6" to
    // i7. From there on the offset runs one behind the input index.
    QTest::newRow("1113")
        << 1113 << "Heiz-Kühlkurve"
        << "FG Freigabe|RS Raumsollwert*|RT Raumtemperatur|AT Außentemperatur*|HK Heizkurve/Steilheit*|"
           "HP Heizkurve Parallelverschiebung|KE Freigabe Kühlen|KK Kühlkurve/Steilheit*|KP Kühlung Parallelverschiebung"
        << "VL Vorlauf Soll"
        << "Heizkurve Vorlauf Minimum=20|Heizkurve Vorlauf Maximum=40|Heizkurve Raumfühlereinfluss=0|"
           "Kühlkurve Vorlauf Minimum=18|Kühlkurve Vorlauf Maximum=25|Kühlkurve Raumfühlereinfluss=0"
        << "n0:" + d + "1 n1:" + d + "1 n2:0..100/0' %' n3:" + d + "1 n4:" + d + "1 n5:0..100/0' %' Start"
        << "zt-logik-heizung-heizkurve.html"
        << "+0=1 Freigabe>-;+1=17 Raumsollwert*>i1;+2=17 Raumtemperatur>i2;+3=17 Außentemperatur*>i3;"
           "+4=17 Heizkurve/Steilheit*>i4;+5=17 Heizkurve Parallelverschiebung>i5;617/10/1=1 Freigabe Kühlen>i6;"
           "+6=17 Kühlkurve/Steilheit*>i7;+7=17 Kühlung Parallelverschiebung>i8;+8=17 Vorlauf Soll>o0";
    // Here the two fixed rows do leave a hole: "+7" is followed by "+10", so offsets 8 and 9 stay
    // free and offset and input index remain equal. The trees in generate_data() show the hole as
    // "0-7,10-21".
    QTest::newRow("1111")
        << 1111 << "Heizkreis"
        << "BA Betriebsart|SK Soll Komfort*|SS Soll Standby|SN Soll Nacht|SF Soll Frost|VT Vorlauftemperatur*|"
           "AT Außentemperatur*|RT Raumtemperatur|FH Freigabe heizen|FK Freigabe kühlen|FP Freigabe Pumpe|"
           "HK Heizbetrieb Heizkurve +/-|HP Heizbetrieb Parallelverschiebung +/-|KK Kühlbetrieb Kühlkurve +/-|"
           "KP Kühlbetrieb Parallelverschiebung +/-"
        << "AU Auf|ZU Zu|PR Prozentwert|PU Pumpe|IV Info VL Sollwert|TM Info Timer PWM|IS Info Status Bitcodiert"
        << "Verstärkung=0.1|Heizen Vorlauf Minimum=0|Heizen Vorlauf Maximum=40|Kühlen Vorlauf Minimum=19|"
           "Kühlen Vorlauf Maximum=25|Raumfühereinfluss=0|Mischer Laufzeit=120|Hysterese=2"
        << "n0:" + d + "4 n1:" + d + "0 n2:" + d + "0 n3:" + d + "0 n4:" + d + "0 n5:" + d + "0' %' n6:" + d +
               "0' s' n7:" + d + "0' °' Start"
        << "zt-logik-heizung-heizkreis.html"
        << "+0=14 Betriebsart>i0;+1=9 Soll Komfort*>i1;+2=9 Soll Standby>i2;+3=9 Soll Nacht>i3;+4=9 Soll Frost>i4;"
           "+5=9 Vorlauftemperatur*>i5;+6=9 Außentemperatur*>i6;+7=9 Raumtemperatur>i7;617/10/0=1 Freigabe heizen>i8;"
           "617/10/1=1 Freigabe kühlen>i9;+10=1 Freigabe Pumpe>-;+11=9 Heizbetrieb Heizkurve +/->i11;"
           "+12=9 Heizbetrieb Parallelverschiebung +/->i12;+13=9 Kühlbetrieb Kühlkurve +/->i13;"
           "+14=9 Kühlbetrieb Parallelverschiebung +/->i14;+15=1 Auf>-;+16=1 Zu>-;+17=6 Prozentwert>-;+18=1 Pumpe>-;"
           "+19=9 Info VL Sollwert>-;+20=11 Info Timer PWM>-;+21=11 Info Status Bitkodiert>-";
    // The only type here with the two enables on its outputs, o0 and o1; 1103, 1111 and 1113 take
    // them as inputs. The fixed rows use up no offset, so the average on o2 follows the five input
    // rows at "+5".
    QTest::newRow("1110") << 1110 << "HZ/KÜ Umschaltung"
                          << "FG Freigabe|AT Außentemperatur*|TD Tage Durchschnitt (1-7)*|GH Grenzwert Heizen*|"
                             "GK Grenzwert Kühlen*"
                          << "FH Freigabe heizen|FK Freigabe kühlen|DS Durchschnitt" << "Reserve=130" << "Start"
                          << "zt-logik-heizung-hz-ku-umschaltung.html"
                          << "+0=1 Freigabe>-;+1=17 Außentemperatur*>i1;+2=14 Tage Durchschnitt (1-7)*>i2;"
                             "+3=17 Grenzwert heizen*>i3;+4=17 Grenzwert kühlen*>i4;617/10/0=1 Freigabe heizen>o0;"
                             "617/10/1=1 Freigabe kühlen>o1;+5=17 Durchschnitt>o2";
    // All rows have whole addresses, so a run has no start to ask for, and a second block of this
    // type meets the addresses of the first.
    QTest::newRow("1150")
        << 1150 << "WS System Zentrale" << "BA Betriebsart|PE Pool ein|PA Pool Anz. Speicher|PT Pool max. Temp."
        << "WW Anforderung WW|HZ Anforderung Heizen|VL T. Netz VL SOLL|WA WW-Ladung aktiv AUTO|"
           "WH WW-Ladung aktiv Hand|VK WW-Komfortladung aktiv|WN WW-E_Nachheizung aktiv|EK WW-E_Komfort aktiv|"
           "ST Schritt|ST Schritt Timer"
        << "Laufzeit=120" << "n0:" + d + "0' s' Start" << "zt-logik-heizung-ws-system.html"
        << "611/0/0=14 Betriebsart>i0;611/0/1=1 Pool ein>i1;611/0/2=14 Pool Anz. Speicher>i2;"
           "611/0/3=17 Pool max. Temp.>i3;611/0/4=1 Anforderung WW>o0;611/0/5=1 Anforderung Heizen>o1;"
           "611/0/6=1 T. Netz VL SOLL>o2;611/0/7=1 WW-Ladung aktiv AUTO>o3;611/0/8=1 WW-Ladung aktiv Hand>o4;"
           "611/0/9=1 WW-Komfortladung aktiv>o5;611/0/10=1 WW-E_Nachheizung aktiv>o6;611/0/11=1 WW-E_Komfort aktiv>o7;"
           "611/0/12=11 Schritt>o8;611/0/13=11 Schritt Timer>o9";
    // 34 rows for 33 pins: 19 rows in 1000/m and 15 in 612/m, against 18 inputs and 15 outputs.
    // The last row, 612/m/14, is written without a pin. The middle group m comes from parameter 0.
    QTest::newRow("1151")
        << 1151 << "WS System Modul"
        << "F1 Speicher Mitte|F2 Speicher Unten|F3 VL Heizung|F4 RL Heizung|F5 Reserve|F6 Reserve|F7 RBG Betriebsart|"
           "F8 RBG Temperatur|I1 Dig. Eing. 1|I2 Dig. Eing. 2|BA APP Betriebsart (1-3)|SS APP 3: Soll Offs. Sonne|"
           "R1 Reserve|SM APP 1: Soll Mond|BS Basis Soll Sonne|AB Absenkbetrieb|R2 Reserve|R3 Reserve"
        << "A1 Ventil Laden|A2 Ventil Bypass|A3 Ventil Zone|A4 Reserve|A5 Reserve|A6 Heizstab|A7 Reserve|A8 Reserve|"
           "A9 Reserve|10 Anforderung WW|11 RBG Betriebsart (info)|12 RBG Sollwert (info)|13 RBG Istwert (info)|"
           "14 Info Schritt|15 Info Freigabe Pool"
        << "Modul Adresse (1-32)=0|Hysterese Heizbetrieb=0.7|RBG Offset Betriebsart=0|RBG Offset Istwert=0|"
           "RBG Grenzwert Hoch (Sonne)=144|RBG Grenzwert Mittel (Uhr)=100|RBG Grenzwert Niedrig (Mond)=14|"
           "RBG Skalierung Soll +/-3 Grad=0.25641|Eingänge Filter=120"
        << "n0:0..255/0 n1:" + d + "2 n2:" + d + "2 n3:" + d + "2 n4:" + d + "2 n5:" + d + "2 n6:" + d + "2 n7:" + d +
               "5 n8:0..32000/0' s' Start"
        << "zt-logik-heizung-ws-system.html"
        << "1000/m/0=9 Speicher Mitte>i0;1000/m/1=9 Speicher Unten>i1;1000/m/2=9 VL Heizung>i2;1000/m/3=9 RL Heizung>i3;"
           "1000/m/4=9 Reserve>i4;1000/m/5=9 Reserve>i5;1000/m/6=9 RBG Betriebsart>i6;1000/m/7=9 RBG Temperatur>i7;"
           "1000/m/8=1 Dig. Eing. 1>i8;1000/m/9=1 Dig. Eing. 2>i9;612/m/0=14 APP Betriebsart (1-3)>i10;"
           "612/m/1=9 APP 3: Soll Offs. Sonne>i11;612/m/2=9 Reserve>i12;612/m/3=9 APP 1: Soll Mond>i13;"
           "612/m/4=9 Basis Soll Sonne>i14;612/m/5=9 Reserve>i15;612/m/6=9 Reserve>i16;612/m/7=9 Reserve>i17;"
           "1000/m/10=1 Ventil Laden>o0;1000/m/11=1 Ventil Bypass>o1;1000/m/12=1 Ventil Zone>o2;1000/m/13=1 Reserve>o3;"
           "1000/m/14=1 Reserve>o4;1000/m/15=1 Heizstab>o5;1000/m/16=1 Reserve>o6;1000/m/17=1 Reserve>o7;"
           "1000/m/18=1 Reserve>o8;612/m/8=1 Anforderung WW>o9;612/m/9=9 RBG Betriebsart (info)>o10;"
           "612/m/10=9 RBG Sollwert (info)>o11;612/m/11=9 RBG Istwert (info)>o12;612/m/12=11 Info Schritt>o13;"
           "612/m/13=1 Info Freigabe Pool>o14;612/m/14=1 Info Kommunikationsfehler>-";
    // No editors for parameters 2 and 3, which 1106 and 1112 both carry in their records.
    // pages_data() checks that OK leaves these two as they are.
    const QString mixer_rows = "n0:" + d + "0' s' n1:" + d + "3 n4:" + d + "0' s' n5:" + d + "0' s' n6:" + d +
                               "0' s' n7:" + d + "1' °' Start";
    const QString mixer_out = "AU Auf|ZU Zu|PR Prozent|PU Pumpe|ST Info Status|IY Info Y|IP Info PWM";
    // Parameters 2 and 3 have empty captions but real defaults, hence "=0.0" and "=10". The table
    // links only o4 to o6; the first four outputs are left to the user's own links.
    QTest::newRow("1106") << 1106 << "Mischer einfach" << "FG Freigabe|SW Sollwert*|IW Istwert*|KE Kühlen ein"
                          << mixer_out
                          << "Laufzeit Mischer=120|Verstärkung P=3.0|=0.0|=10|Zeit PWM=60|Min. Pause PWM=20|"
                             "Max. Puls PWM=10|Hysterese=1"
                          << mixer_rows << "zt-logik-heizung-mischer-einfach.html"
                          << "+0=1 Freigabe>i0;+1=17 Sollwert*>i1;+2=17 Istwert*>i2;+3=1 Kühlen ein>i3;"
                             "+4=11 Info Status>o4;+5=14 Info Y>o5;+6=11 Info PWM>o6";
    // Unlike 1106, the three info rows link no pin, so a run leaves all outputs alone. The same
    // caption stands at parameters 2, 3 and 4, but only number 4 has an editor.
    QTest::newRow("1112") << 1112 << "Mischer RL begrenzt"
                          << "FG Freigabe|SW Sollwert*|IV Istwert VL*|IR Istwert RL*|RB RL Begrenzung*" << mixer_out
                          << "Laufzeit Mischer=120|Verstärkung P=1.7|Zeit PWM=60|Zeit PWM=60|Zeit PWM=60|"
                             "Min. Pause PWM=20|Max. Puls PWM=10|Hysterese=2"
                          << mixer_rows << "zt-logik-heizung-mischer-rl.html"
                          << "+0=1 Freigabe>i0;+1=17 Sollwert*>i1;+2=17 Istwert VL*>i2;+3=17 Istwert RL*>i3;"
                             "+4=17 Begrenzung RL*>i4;+5=11 Info Status>-;+6=14 Info Y>-;+7=11 Info PWM>-";
    // An empty table means there is no generator, and the page rows accordingly end without
    // "Start".
    QTest::newRow("1108") << 1108 << "Mischer manuell" << "FG Freigabe|SW Sollwert in %*" << "AU MK Auf|ZU MK Zu"
                          << "Laufzeit Mischer=120" << "n0:" + d + "0' s'" << "zt-logik-heizung-mischer-manuell.html"
                          << "";
    QTest::newRow("1114") << 1114 << "Mischer Rollo Akt." << "AU Auf*|ZU Zu*" << "LZ Langzeit|KZ Kurzzeit" << ""
                          << "Start" << "zt-logik-heizung-mischer-rollo-akt.html"
                          << "+0=1 Langzeit>o0;+1=1 Kurzzeit>o1";
    // The enables sit between "+6" and "+7" and use up no offset, so the room temperature is input
    // 11 but offset 9. The valve rows show type 6, their type while the controller type parameter
    // is 0.
    QTest::newRow("1103")
        << 1103 << "Raumregler"
        << "BA Betriebsart|SK Soll Komfort*|SS Soll Standby|SN Soll Nacht|SF Soll Frost|BH Basissollwert Heizen|"
           "BK Basissollwert Kühlen|FH Freigabe Heizen|FK Freigabe Kühlen|AW Anwesend BWM (1=Anwesend)|"
           "FK Fensterkontakt (1=Offen)|RT Raumtemperatur*"
        << "VH Ventil Heizen|VK Ventil Kuehlen|HK Ventil Heizen+Kuehlen|IS Info Soll RM|IY Info Y|"
           "IH Info Umsch. Heizen|IK Info Umsch. Kühlen|IS Info Status"
        << "Reglertyp=0|Regelzeit=30|P: Verstärkung=80|I: Nachstellzeit=1|"
           "Fensterkontakt Invertieren (1=geschlossen)=0|Fensterkontakt Verzögerung=900|Hysterese Zweipunkt=1"
        << "k0{Stetig (0-100%) PI|Zweipunkt} n1:" + d + "0' s' n2:" + d + "4 n3:" + d + "4' s' c4 n5:" + d +
               "0' s' n6:" + d + "1' °' Start"
        << "zt-logik-heizung-raumregler.html"
        << "+0=14 Betriebsart>i0;+1=9 Soll Komfort*>i1;+2=9 Soll Standby>i2;+3=9 Soll Nacht>i3;+4=9 Soll Frost>i4;"
           "+5=9 Basissollwert Heizen>i5;+6=9 Basissollwert Kühlen>i6;617/10/0=1 Freigabe Heizen>i7;"
           "617/10/1=1 Freigabe Kühlen>i8;+7=1 Anwesend BWM (1=Anwesend)>-;+8=1 Fensterkontakt (1=Offen)>-;"
           "+9=5 Raumtemperatur*>i11;+10=6 Ventil Heizen>o0;+11=6 Ventil Kuehlen>o1;+12=6 Ventil Heizen+Kuehlen>o2;"
           "+13=9 Info Soll RM>o3;+14=9 Info Y>-;+15=9 Info Umsch. Heizen>-;+16=9 Info Umsch. Kühlen>-;"
           "+17=11 Info Status>-";
    QTest::newRow("1109") << 1109 << "Raumbediengerät" << "RT Sensorkreis|BA Betriebsart+Poti"
                          << "BA Betriebsart 0/1/2|SW Sollwert|IW Istwert"
                          << "Grenzwert Hoch (Sonne)=130|Grenzwert Mittel (Uhr)=86|Grenzwert Niedrig (Mond)=0|"
                             "Offset Istwert=0"
                          << "n0:" + d + "2 n1:" + d + "2 n2:" + d + "2 n3:" + d + "3"
                          << "zt-logik-heizung-raumbediengeraet.html" << "";
}

// Checks a freshly built block against its row, then builds a second one from a changed copy of
// its record to see what a stored block keeps.
void Tst_Heating_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QFETCH(QString, table);
    QVERIFY(heizung_logic_block_types().contains(typ));
    CZT_Logic_Control *b = build(typ);
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    // The class of the built block and the generator looked up by type must agree on whether there
    // is a generator. A type added to only one of the two places fails here.
    QCOMPARE(bool(g), !table.isEmpty());
    QCOMPARE(heizung_logic_generator(typ) != nullptr, !table.isEmpty());
    QVERIFY(dynamic_cast<CZT_Logic_Control_Described *>(b));
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // The longer pin list decides: a block needs at least one pitch of height per pin, so 1151
    // with its 18 inputs must be no less than 18 pitches high.
    QVERIFY(b->height() >= qMax(b->record().m_list_io_input.size(), b->record().m_list_io_output.size()) * b->pitch());
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { QCOMPARE(bgt::rows_text(dlg), rows); });
    if (g)
        QCOMPARE(table_text(g->generator()), table);

    // A stored record keeps its values, links and the entries a later
    // declaration grew; captions are set again.
    ZT_LOGIC_Control stored = b->record();
    // The first block is still on the page, so the copy needs an identity of its own.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    stored.m_list_io_input[0].io.set_address(7, 1, 9);
    // The values 50, 51, 52 and so on differ from each other and from the declared defaults, so a
    // value that was reset or moved to another index shows up. The planted caption "alt" tells
    // whether a caption was set again.
    for (int i = 0; i < stored.m_list_param.size(); ++i) {
        stored.m_list_param[i].m_str_value = QByteArray::number(i + 50);
        stored.m_list_param[i].m_str_name = "alt";
    }
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
    for (int i = 0; i < kept->record().m_list_param.size(); ++i) {
        QCOMPARE(kept->record().m_list_param[i].m_str_value, QByteArray::number(i + 50));
        // 1112 leaves the captions of parameters 2 and 3 as stored. In 1106 the same two have an
        // empty declared caption, which does replace the stored one, so the exception is for 1112
        // alone.
        const bool undeclared = typ == 1112 && (i == 2 || i == 3);
        QCOMPARE(kept->record().m_list_param[i].m_str_name == "alt", undeclared);
    }
}

// Works one step on the blocks already built. A check that fails here returns to the loop in
// generate(), which goes on with the next step.
void Tst_Heating_Blocks::run(const QList<CZT_Logic_Control_Generating *> &made, const QString &r, const QString &work)
{
    const int colon = r.indexOf(QLatin1Char(':'));
    // The digits between the first letter and the colon are the block's index: "g10:617/10/0" has
    // its colon at 3, so two characters are taken and give 10. Without a colon the length -1 takes
    // the whole rest. An index past the list gives null and fails below.
    CZT_Logic_Control_Generating *b = made.value(r.mid(1, colon < 0 ? -1 : colon - 1).toInt());
    QVERIFY(b);
    const QString text = colon < 0 ? QString() : r.mid(colon + 1);
    // "~" becomes a null string, which stands for a cancelled prompt. A step without a colon also
    // queues an empty answer; it is used for 1150 and 1151, which ask for no start address.
    m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
    if (r.startsWith(QLatin1Char('d'))) {
        // For "p0=0.5" the equals sign is at 2, so one character is taken and gives parameter 0;
        // the rest after the sign is the value.
        const int param = work.mid(1, work.indexOf(QLatin1Char('=')) - 1).toInt();
        const QString value = work.section(QLatin1Char('='), 1);
        // The editor is changed but OK is never clicked. Whether the value reaches the record
        // therefore depends on the generator applying the page by itself.
        QVERIFY(gt::run_in_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            if (!work.isEmpty())
                bgt::set_editor(dlg, param, value);
        }));
    } else {
        b->slot_generate_address();
    }
}

// blocks "typ[:p0]" in page order; runs as in run(); answers to the
// questions; the proposals seen; the boxes; the tree; the links of the
// last block run; entries "a/b/c=eis name" and parameter values.
void Tst_Heating_Blocks::generate_data()
{
    // A tree text reads "main group name[middle group name: sub groups]", with several middle
    // groups parted by "; ". The links list inputs, then "|", then outputs, with "-" for an
    // unlinked pin.
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("values"); // of the last block run; empty: not checked

    const QString ok = QString::fromUtf8(k_ok);
    const QString invalid = QString::fromUtf8(k_invalid);

    // All three prompts are cancelled, so no address exists when the next proposal is made. The
    // middle group still counts up, and the 1113 gets 2: it follows the curve blocks on the page,
    // with both types counted together.
    QTest::newRow("two 1104 and a 1113 propose 0, 1, 2")
        << "1104,1104,1113" << QStringList{"g0:~", "g1:~", "g2:~"} << "" << "" << "618/0/0 618/1/0 618/2/0" << ""
        << "" << "" << "" << "";
    // The first block is started at main group 700, yet the 1113 is still offered 618: an entered
    // main group does not carry over to the other curve type. The seven rows from sub group 3 end
    // at 9.
    QTest::newRow("each curve type its own memory")
        << "1104,1113" << QStringList{"g0:700/0/3", "g1:~"} << "" << "" << "618/0/0 618/1/0" << ok
        << "700 Heiz-Kühlkurve[0 Raum: 3-9]" << "" << "" << "";
    // Row "+0" writes its entry but links no pin, so input 0 stays "-" although 618/0/0 exists.
    // The output's earlier link 9/0/0 is replaced by 618/0/6.
    QTest::newRow("1104 from 618/0/0: input 0 unlinked")
        << "1104" << QStringList{"g0:618/0/0"} << "" << "" << "618/0/0" << ok << "618 Heiz-Kühlkurve[0 Raum: 0-6]"
        << "- 618/0/1 618/0/2 618/0/3 618/0/4 618/0/5|618/0/6" << "618/0/0=1 Freigabe;618/0/6=17 Vorlauf Soll" << "";
    QTest::newRow("1113 from 618/1/0 links 617/10/1")
        << "1113" << QStringList{"g0:618/1/0"} << "" << "" << "618/0/0" << ok
        << "618 Heiz-Kühlkurve[1 Raum: 0-8] 617 [10 Freigabe Kühlen: 1]"
        << "- 618/1/1 618/1/2 618/1/3 618/1/4 618/1/5 617/10/1 618/1/6 618/1/7|618/1/8"
        << "617/10/1=1 Freigabe Kühlen;618/1/8=17 Vorlauf Soll" << "";
    // Rows "+15" to "+21" write entries for the outputs but link none of them, so the outputs keep
    // the 9/0/n set in generate(). Input 10 is unlinked for the same reason.
    QTest::newRow("1111 from 617/0/0")
        << "1111" << QStringList{"g0:617/0/0"} << "" << "" << "617/0/0" << ok
        << "617 Heizkreis[0 Raum: 0-7,10-21; 10 Freigabe heizen: 0-1]"
        << "617/0/0 617/0/1 617/0/2 617/0/3 617/0/4 617/0/5 617/0/6 617/0/7 617/10/0 617/10/1 - 617/0/11 617/0/12 "
           "617/0/13 617/0/14|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6"
        << "617/0/0=14 Betriebsart;617/10/0=1 Freigabe heizen;617/10/1=1 Freigabe kühlen;617/0/17=6 Prozentwert;"
           "617/0/21=11 Info Status Bitkodiert"
        << "";
    // The typed 0.5 is lost and 0.1 stays stored: this type applies its open page only once the
    // prompt has been answered.
    QTest::newRow("1111 prompt cancelled: page unapplied")
        << "1111" << QStringList{"d0:~"} << "p0=0.5" << "" << "617/0/0" << "" << "" << "" << ""
        << "0.1|0|40|19|25|0|120|2";
    // The same edit with the prompt answered. The page is closed by Abbrechen afterwards, so the
    // stored 0.5 can only come from the run itself.
    QTest::newRow("1111 run: page applied")
        << "1111" << QStringList{"d0:617/0/0"} << "p0=0.5" << "" << "617/0/0" << ok
        << "617 Heizkreis[0 Raum: 0-7,10-21; 10 Freigabe heizen: 0-1]" << "" << ""
        << "0.5|0|40|19|25|0|120|2";
    // Rows 1 and 2 over the enables, which rows 9 and 10 write again.
    QTest::newRow("eleventh 1111 at 617/10/0")
        << "1111,1111,1111,1111,1111,1111,1111,1111,1111,1111,1111" << QStringList{"g10:617/10/0"} << "" << ""
        << "617/10/0" << ok << "617 Heizkreis[10 Raum: 0-7,10-21]"
        << "617/10/0 617/10/1 617/10/2 617/10/3 617/10/4 617/10/5 617/10/6 617/10/7 617/10/0 617/10/1 - 617/10/11 "
           "617/10/12 617/10/13 617/10/14|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6"
        << "617/10/0=1 Freigabe heizen;617/10/1=1 Freigabe kühlen;617/10/2=9 Soll Standby" << "";
    // The second run gives the shared middle group 617/10 its own name, "Heizen/Kühlen" for
    // "Freigabe heizen". The rest of the first block's addresses stay as they were.
    QTest::newRow("1110 after 1111 renames 617/10")
        << "1111,1110" << QStringList{"g0:617/0/0", "g1:616/0/0"} << "" << "" << "617/0/0 616/0/0" << ok + "|" + ok
        << "617 Heizkreis[0 Raum: 0-7,10-21; 10 Heizen/Kühlen: 0-1] 616 Heizen/Kühlen[0 Raum: 0-5]"
        << "- 616/0/1 616/0/2 616/0/3 616/0/4|617/10/0 617/10/1 616/0/5"
        << "617/10/0=1 Freigabe heizen;617/10/1=1 Freigabe kühlen;616/0/3=17 Grenzwert heizen*" << "";
    // The first answer is for the box that ends the first run, the second for the question. After
    // Yes the second block is linked to the same 611/0/0 to 611/0/13 as the first one.
    QTest::newRow("1150 twice: asks, Yes takes over")
        << "1150,1150" << QStringList{"g0", "g1"} << "" << "Ok,Yes" << ""
        << ok + "|Adresse bereits vorhanden, löschen?|" + ok
        << "611 WS SYSTEM MASTER[0 Raum: 0-13]"
        << "611/0/0 611/0/1 611/0/2 611/0/3|611/0/4 611/0/5 611/0/6 611/0/7 611/0/8 611/0/9 611/0/10 611/0/11 "
           "611/0/12 611/0/13"
        << "611/0/0=14 Betriebsart;611/0/3=17 Pool max. Temp.;611/0/6=1 T. Netz VL SOLL;611/0/13=11 Schritt Timer"
        << "";
    // After No the second block still has unlinked inputs and its outputs on 9/0/n, so the
    // question has to come before any link is set.
    QTest::newRow("1150 twice: No keeps the first")
        << "1150,1150" << QStringList{"g0", "g1"} << "" << "No" << ""
        << ok + "|Adresse bereits vorhanden, löschen?"
        << "611 WS SYSTEM MASTER[0 Raum: 0-13]"
        << "- - - -|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6 9/0/7 9/0/8 9/0/9" << "" << "";
    // There is no prompt here. The 5 stands only in the open editor when Start is clicked, so the
    // page must be applied before the middle group is worked out; otherwise the addresses would
    // land in middle group 0.
    QTest::newRow("1151 with 5 typed in the open page")
        << "1151" << QStringList{"d0"} << "p0=5" << "" << "" << ok
        << "1000 WS SYSTEM IO MODUL[5 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[5 Raum: 0-14]"
        << "1000/5/0 1000/5/1 1000/5/2 1000/5/3 1000/5/4 1000/5/5 1000/5/6 1000/5/7 1000/5/8 1000/5/9 612/5/0 "
           "612/5/1 612/5/2 612/5/3 612/5/4 612/5/5 612/5/6 612/5/7|1000/5/10 1000/5/11 1000/5/12 1000/5/13 "
           "1000/5/14 1000/5/15 1000/5/16 1000/5/17 1000/5/18 612/5/8 612/5/9 612/5/10 612/5/11 612/5/12 612/5/13"
        << "1000/5/0=9 Speicher Mitte;612/5/0=14 APP Betriebsart (1-3);612/5/14=1 Info Kommunikationsfehler;"
           "1000/5/18=1 Reserve;612/5/13=1 Info Freigabe Pool"
        << "5|0.7|0|0|144|100|14|0.25641|120";
    QTest::newRow("1151 at 0")
        << "1151" << QStringList{"g0"} << "" << "" << "" << ok
        << "1000 WS SYSTEM IO MODUL[0 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[0 Raum: 0-14]" << "" << "" << "";
    // The module address read whole as an unsigned number; past what a
    // middle group holds it gives 0.
    const QString at_zero = QStringLiteral("1000 WS SYSTEM IO MODUL[0 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[0 Raum: 0-14]");
    // A number in exponent form is no whole unsigned number, so the text as a whole reads as 0.
    QTest::newRow("1151 at 1e308") << "1151:1e308" << QStringList{"g0"} << "" << "" << "" << ok << at_zero << ""
                                   << "" << "";
    // One more than 32 bits can hold, so the reading fails and gives 0.
    QTest::newRow("1151 at 4294967296") << "1151:4294967296" << QStringList{"g0"} << "" << "" << "" << ok << at_zero
                                        << "" << "" << "";
    // Only the page's editor may limit this value: a module address of 32001 that is already
    // stored is used as it stands.
    QTest::newRow("1151 at 32001") << "1151:32001" << QStringList{"g0"} << "" << "" << "" << ok
                                   << "1000 WS SYSTEM IO MODUL[32001 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[32001 Raum: 0-14]"
                                   << "" << "" << "";
    // The largest value of a signed 32-bit number, and the last one that is taken over as a middle
    // group; the next row, one higher, falls back to 0.
    QTest::newRow("1151 at 2147483647") << "1151:2147483647" << QStringList{"g0"} << "" << "" << "" << ok
                                        << "1000 WS SYSTEM IO MODUL[2147483647 Raum: 0-18] 612 WS SYSTEM IO MODUL "
                                           "INTERN[2147483647 Raum: 0-14]"
                                        << "" << "" << "";
    QTest::newRow("1151 at 2147483648") << "1151:2147483648" << QStringList{"g0"} << "" << "" << "" << ok << at_zero
                                        << "" << "" << "";
    // The trailing letter spoils the whole text: the result is 0, not the leading 7.
    QTest::newRow("1151 at 7x") << "1151:7x" << QStringList{"g0"} << "" << "" << "" << ok << at_zero << "" << ""
                                << "";
    QTest::newRow("1151 at 32000") << "1151:32000" << QStringList{"g0"} << "" << "" << "" << ok
                                   << "1000 WS SYSTEM IO MODUL[32000 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[32000 Raum: 0-14]"
                                   << "" << "" << "";
    // Both 1000/3/0 and 612/3/0 exist at the second run, yet the question comes just once for the
    // two.
    QTest::newRow("1151 twice asks")
        << "1151:3,1151:3" << QStringList{"g0", "g1"} << "" << "Ok,Yes" << ""
        << ok + "|Adresse bereits vorhanden, löschen?|" + ok
        << "1000 WS SYSTEM IO MODUL[3 Raum: 0-18] 612 WS SYSTEM IO MODUL INTERN[3 Raum: 0-14]" << "" << "" << "";
    // The entered sub group is the base for all offsets: from 10, the row "+6" lands on 16.
    // Outputs 0 to 3 have no row and keep their earlier links.
    QTest::newRow("1106 from 606/3/10")
        << "1106" << QStringList{"g0:606/3/10"} << "" << "" << "606/0/0" << ok << "606 Mischer[3 Raum: 10-16]"
        << "606/3/10 606/3/11 606/3/12 606/3/13|9/0/0 9/0/1 9/0/2 9/0/3 606/3/14 606/3/15 606/3/16"
        << "606/3/15=14 Info Y;606/3/16=11 Info PWM" << "";
    QTest::newRow("1112 from 606/3/10")
        << "1112" << QStringList{"g0:606/3/10"} << "" << "" << "606/0/0" << ok << "606 Mischer[3 Raum: 10-17]"
        << "606/3/10 606/3/11 606/3/12 606/3/13 606/3/14|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6"
        << "606/3/14=17 Begrenzung RL*;606/3/17=11 Info PWM" << "";
    // The counterpart to 1111: here Start succeeds without applying the page, so the typed 30 is
    // dropped by Abbrechen and 120 stays.
    QTest::newRow("1106 page never applied")
        << "1106" << QStringList{"d0:606/0/0"} << "p0=30" << "" << "606/0/0" << ok << "606 Mischer[0 Raum: 0-6]" << ""
        << "" << "120|3.0|0.0|10|60|20|10|1";
    // Besides its two entries the run also sets up middle group 617/10, which stays empty: the
    // colon in the tree text has no sub groups behind it.
    QTest::newRow("1114 from 637/0/0")
        << "1114" << QStringList{"g0:637/0/0"} << "" << "" << "637/0/0" << ok
        << "637 Heizen/Kühlen[0 Raum: 0-1] 617 Heizen/Kühlen[10 Heizen/Kühlen: ]" << "- -|637/0/0 637/0/1"
        << "637/0/0=1 Langzeit;637/0/1=1 Kurzzeit" << "";
    // 600/2/7 and 600/2/8 are written for presence and window contact, but inputs 9 and 10 stay
    // unlinked. Likewise the outputs from 4 on keep their 9/0/n although their entries exist.
    QTest::newRow("1103 from 600/2/0, PI")
        << "1103" << QStringList{"g0:600/2/0"} << "" << "" << "600/0/0" << ok
        << "600 Raumregler[2 Raum: 0-17] 617 Heizen/Kühlen[10 Heizen/Kühlen: 0-1]"
        << "600/2/0 600/2/1 600/2/2 600/2/3 600/2/4 600/2/5 600/2/6 617/10/0 617/10/1 - - 600/2/9|600/2/10 600/2/11 "
           "600/2/12 600/2/13 9/0/4 9/0/5 9/0/6 9/0/7"
        << "600/2/9=5 Raumtemperatur*;600/2/10=6 Ventil Heizen;600/2/11=6 Ventil Kuehlen;"
           "600/2/12=6 Ventil Heizen+Kuehlen;600/2/17=11 Info Status;617/10/0=1 Freigabe Heizen"
        << "";
    QTest::newRow("1103 from 600/2/0, Zweipunkt")
        << "1103:1" << QStringList{"g0:600/2/0"} << "" << "" << "600/0/0" << ok
        << "600 Raumregler[2 Raum: 0-17] 617 Heizen/Kühlen[10 Heizen/Kühlen: 0-1]" << ""
        << "600/2/10=1 Ventil Heizen;600/2/11=1 Ventil Kuehlen;600/2/12=1 Ventil Heizen+Kuehlen" << "";
    // The stored type is still 0 when Start is clicked. The valve entries get type 1, so the
    // choice in the open page has to be applied before the rows' types are worked out.
    QTest::newRow("1103 Zweipunkt chosen, unapplied, Start")
        << "1103" << QStringList{"d0:600/2/0"} << "p0=1" << "" << "600/0/0" << ok
        << "600 Raumregler[2 Raum: 0-17] 617 Heizen/Kühlen[10 Heizen/Kühlen: 0-1]" << ""
        << "600/2/10=1 Ventil Heizen;600/2/12=1 Ventil Heizen+Kuehlen" << "1|30|80|1|0|900|1";
    QTest::newRow("1103 Zweipunkt chosen, prompt cancelled")
        << "1103" << QStringList{"d0:~"} << "p0=1" << "" << "600/0/0" << "" << "" << "" << ""
        << "0|30|80|1|0|900|1";
}

// Builds all blocks of the row first and runs them afterwards, because the proposals depend on
// what else is on the page. The checks then cover all boxes and the whole tree, but links and
// values only of the block run last.
void Tst_Heating_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QStringList, runs);
    QFETCH(QString, work);
    QFETCH(QString, answers);
    QFETCH(QString, proposals);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, entries);
    QFETCH(QString, values);

    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &entry : blocks.split(QLatin1Char(','))) {
        // An entry such as "1103:1" is a type with the text of its parameter 0; without a colon
        // the block keeps its defaults.
        const QStringList parts = entry.split(QLatin1Char(':'));
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(
            build(parts[0].toInt(), parts.size() > 1 ? QStringList{parts[1]} : QStringList()));
        QVERIFY(b);
        // Outputs linked before: the rows that link none leave them.
        for (int i = 0; i < b->record().m_list_io_output.size(); ++i)
            b->record().m_list_io_output[i].io.set_address(9, 0, i);
        made << b;
    }
    // Any word other than Yes and Ok counts as No. Empty parts are skipped, so a row without
    // answers queues none.
    for (const QString &a : answers.split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_boxes->answers << (a == QLatin1String("Yes") ? QMessageBox::Yes : a == QLatin1String("Ok") ? QMessageBox::Ok : QMessageBox::No);
    for (const QString &r : runs)
        run(made, r, work);
    const QString last_run = runs.last();
    CZT_Logic_Control_Generating *last = made.value(last_run.mid(1, last_run.indexOf(QLatin1Char(':')) - 1).toInt());
    // Without a colon the length worked out above is -2, which is not the -1 that means the whole
    // rest. The index is therefore read again from everything after the letter.
    if (last_run.indexOf(QLatin1Char(':')) < 0)
        last = made.value(last_run.mid(1).toInt());
    // Collected over all runs of the row, cancelled ones included, as the proposal is recorded
    // whatever the answer is.
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    QCOMPARE(gt::tree_text(addr), tree);
    // An empty cell means that the links are not checked, not that there are none.
    if (!links.isEmpty())
        QCOMPARE(gt::links(last->record()), links);
    for (const QString &e : entries.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString where = e.section(QLatin1Char('='), 0, 0);
        const ZT_Addr_Db *db = addr.find_addr_db(parse_addr_text(where.toLatin1()));
        QVERIFY2(db, qPrintable(where));
        QCOMPARE(QStringLiteral("%1 %2").arg(db->m_data_typ).arg(QString::fromUtf8(db->m_str_comment)),
                 e.section(QLatin1Char('='), 1));
    }
    // The local variable hides the function of the same name, so the leading colons are needed to
    // call it.
    if (!values.isEmpty())
        QCOMPARE(::values(last->record()), values);
    // A run that went through leaves its block selected and the page reported as modified. Rows
    // that end with a refused question after an earlier success meet neither branch, since the
    // first run has already reported a change.
    if (boxes.endsWith(QString::fromUtf8(k_ok)) && !last_run.endsWith(QLatin1Char('~'))) {
        QVERIFY(last->is_selected());
        QCOMPARE(m_w->dock.modified_calls.value(0), true);
    } else if (!boxes.contains(QString::fromUtf8(k_ok))) {
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    }
}

void Tst_Heating_Blocks::enables_any_order_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("heat"); // the last writer's name of 617/10/0
    QTest::addColumn<QString>("cool");
    // 1103 is last and writes both enables, so both names are spelled its way, with capitals.
    QTest::newRow("change-over first") << "1110,1111,1113,1103" << "Freigabe Heizen" << "Freigabe Kühlen";
    // 1113 is last but writes only 617/10/1. The name of 617/10/0 is therefore still that of 1110,
    // in lower case, while the cooling name comes from 1113.
    QTest::newRow("circuit first") << "1111,1103,1110,1113" << "Freigabe heizen" << "Freigabe Kühlen";
    QTest::newRow("curve first") << "1113,1110,1103,1111" << "Freigabe heizen" << "Freigabe kühlen";
    QTest::newRow("room controller first") << "1103,1113,1111,1110" << "Freigabe heizen" << "Freigabe kühlen";
}

// Generates the four types in the given order over the same two enables, then checks that the
// later writer's entries replace the earlier ones and that all blocks end up linked to them.
void Tst_Heating_Blocks::enables_any_order()
{
    QFETCH(QString, order);
    QFETCH(QString, heat);
    QFETCH(QString, cool);
    const QStringList types = order.split(QLatin1Char(','));
    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &t : types)
        made << dynamic_cast<CZT_Logic_Control_Generating *>(build(t.toInt()));
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // Each block gets a main group of its own, away from 617. Their own rows then cannot meet each
    // other or the enables, and no start address exists beforehand to raise a question.
    const QStringList starts{"620/0/0", "621/0/0", "622/0/0", "623/0/0"};
    for (int i = 0; i < made.size(); ++i) {
        QVERIFY(made[i]);
        m_boxes->prompt_answers = QStringList{starts[i]};
        made[i]->slot_generate_address();
        // The first writer's entries, given a listener by the user.
        if (i == 0)
            for (int ug : {0, 1})
                if (ZT_Addr_Db *db = addr.find_addr_db(ZT_Addr(617, 10, ug)))
                    db->add_listen_address(ZT_Addr(5, 5, ug));
    }
    // Four boxes of success for four blocks: the enables already written by an earlier block stop
    // none of the later runs.
    QCOMPARE(m_boxes->texts.count(QString::fromUtf8(k_ok)), 4);
    const ZT_Addr_MG *mg = addr.find_addr_mg(617, 10);
    QVERIFY(mg);
    // Exactly two entries, however many blocks wrote them: a second writer replaces an entry
    // instead of adding one beside it.
    QCOMPARE(mg->db_count(), 2);
    const ZT_Addr_Db *h = addr.find_addr_db(ZT_Addr(617, 10, 0));
    const ZT_Addr_Db *c = addr.find_addr_db(ZT_Addr(617, 10, 1));
    QCOMPARE(QString::fromUtf8(h->m_str_comment), heat);
    QCOMPARE(QString::fromUtf8(c->m_str_comment), cool);
    // The last writer's entries: the listeners gone with the first's.
    const ZT_Addr_Db heat_db(617, 10, 0, heat.toUtf8(), 1), cool_db(617, 10, 1, cool.toUtf8(), 1);
    // Compared by full text with newly made entries, so the listener added after the first run, or
    // any other leftover held in that text, would show.
    QCOMPARE(h->make_text(), heat_db.make_text());
    QCOMPARE(c->make_text(), cool_db.make_text());
    // Every enable pin linked to them.
    for (CZT_Logic_Control_Generating *b : made) {
        // The enables sit on different pins for each type. 1113 has only the cooling one, and the
        // default branch is 1103, the one type left of the four.
        const ZT_LOGIC_Control &r = b->record();
        switch (r.m_typ) {
        case 1110:
            QCOMPARE(r.m_list_io_output[0].io.address(), ZT_Addr(617, 10, 0));
            QCOMPARE(r.m_list_io_output[1].io.address(), ZT_Addr(617, 10, 1));
            break;
        case 1111:
            QCOMPARE(r.m_list_io_input[8].io.address(), ZT_Addr(617, 10, 0));
            QCOMPARE(r.m_list_io_input[9].io.address(), ZT_Addr(617, 10, 1));
            break;
        case 1113:
            QCOMPARE(r.m_list_io_input[6].io.address(), ZT_Addr(617, 10, 1));
            break;
        default:
            QCOMPARE(r.m_list_io_input[7].io.address(), ZT_Addr(617, 10, 0));
            QCOMPARE(r.m_list_io_input[8].io.address(), ZT_Addr(617, 10, 1));
        }
    }
}

// The question on the start address alone (1151: on 1000/m/0 and
// 612/m/0); everything else in the range is overwritten unasked.
void Tst_Heating_Blocks::existence_question_data()
{
    QTest::addColumn<QString>("block");   // "typ[:p0]"
    QTest::addColumn<QString>("prep");    // existing entries "Alt", ","-separated
    QTest::addColumn<QString>("start");   // the prompt's answer; empty: none
    QTest::addColumn<QString>("answer");  // to the question
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("entries"); // afterwards, "a/b/c=eis name;..."

    const QString ok = QString::fromUtf8(k_ok);
    const QString ask = QStringLiteral("Adresse bereits vorhanden, löschen?");
    // 611/0/5 lies inside the range but is not its start, so the run replaces the old entry
    // without asking.
    QTest::newRow("1150: 611/0/5 asks nothing")
        << "1150" << "611/0/5" << "" << "" << ok << "611/0/5=1 Anforderung Heizen;611/0/0=14 Betriebsart";
    // After No nothing at all is written: both old entries keep their name and 611/0/1 is not
    // created.
    QTest::newRow("1150: 611/0/0 asks, No") << "1150" << "611/0/0,611/0/5" << "" << "No" << ask
                                            << "611/0/0=1 Alt;611/0/5=1 Alt;611/0/1=none";
    // The second of the two start addresses is enough for the question, and No also keeps the run
    // from writing to 1000/3.
    QTest::newRow("1151: 612/m/0 asks, No")
        << "1151:3" << "612/3/0" << "" << "No" << ask << "612/3/0=1 Alt;1000/3/0=none";
    QTest::newRow("1151: 1000/m/0 asks, Yes")
        << "1151:3" << "1000/3/0" << "" << "Yes" << ask + "|" + ok
        << "1000/3/0=9 Speicher Mitte;612/3/0=14 APP Betriebsart (1-3)";
    // 612/0/0 would be a start address only for module 0. With module 3 it is outside the range,
    // so it neither raises a question nor changes.
    QTest::newRow("1151: the rest of its range asks nothing")
        << "1151:3" << "1000/3/5,612/3/4,612/0/0" << "" << "" << ok
        << "1000/3/5=9 Reserve;612/3/4=9 Basis Soll Sonne;612/0/0=1 Alt";
    QTest::newRow("1103: inside its range and the enables ask nothing")
        << "1103" << "600/2/3,617/10/0" << "600/2/0" << "" << ok
        << "600/2/3=9 Soll Nacht;617/10/0=1 Freigabe Heizen";
    QTest::newRow("1103: the start asks, No") << "1103" << "600/2/0" << "600/2/0" << "No" << ask
                                              << "600/2/0=1 Alt;600/2/1=none";
    // A start inside 617/10: rows 1 to 7 there, then rows 8 and 9 over
    // 617/10/0 and 617/10/1.
    QTest::newRow("1103 from 617/10/0")
        << "1103" << "" << "617/10/0" << "" << ok
        << "617/10/0=1 Freigabe Heizen;617/10/1=1 Freigabe Kühlen;617/10/2=9 Soll Standby;"
           "617/10/9=5 Raumtemperatur*;617/10/17=11 Info Status";
}

// Places the existing entries, runs the block once and compares the boxes and the entries that are
// left.
void Tst_Heating_Blocks::existence_question()
{
    QFETCH(QString, block);
    QFETCH(QString, prep);
    QFETCH(QString, start);
    QFETCH(QString, answer);
    QFETCH(QString, boxes);
    QFETCH(QString, entries);

    const QStringList parts = block.split(QLatin1Char(':'));
    auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(
        build(parts[0].toInt(), parts.size() > 1 ? QStringList{parts[1]} : QStringList()));
    QVERIFY(b);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    for (const QString &a : prep.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const ZT_Addr at = parse_addr_text(a.toLatin1());
        // Old entries are named "Alt" with type 1, so one that survives reads "1 Alt" in the
        // expected entries.
        addr.add_or_update_addr_db(ZT_Addr_Db(at.hg, at.mg, at.ug, "Alt", 1));
    }
    m_boxes->answers = gt::box_answers(answer.isEmpty() ? QStringList() : QStringList{answer});
    // For 1150 and 1151 the start is empty and goes unused, since they ask no prompt.
    m_boxes->prompt_answers = QStringList{start};
    b->slot_generate_address();
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    // An empty text means all listed entries match; otherwise the comparison prints what differs.
    QCOMPARE(gt::entries_fault(addr, entries), QString());
    if (b->record().m_typ == 1103 && start == QLatin1String("617/10/0")) {
        // Inputs 0 and 7 both on the heating enable.
        QCOMPARE(b->record().m_list_io_input[0].io.address(), ZT_Addr(617, 10, 0));
        QCOMPARE(b->record().m_list_io_input[7].io.address(), ZT_Addr(617, 10, 0));
        QCOMPARE(b->record().m_list_io_input[8].io.address(), ZT_Addr(617, 10, 1));
    }
    // Both ways at once: a finished run must report a change, and a refused one must not report
    // any.
    QCOMPARE(m_w->dock.modified_calls.isEmpty(), !boxes.endsWith(QString::fromUtf8(k_ok)));
}

// A shared enable that exists with another name, type, flags and
// listeners is written anew with the generator's name and type.
void Tst_Heating_Blocks::shared_entries_written_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shared"); // "a/b/c=eis name>pin;..."

    QTest::newRow("1103 rows 8 and 9") << 1103 << "600/2/0"
                                       << "617/10/0=1 Freigabe Heizen>i7;617/10/1=1 Freigabe Kühlen>i8";
    QTest::newRow("1111") << 1111 << "617/0/0" << "617/10/0=1 Freigabe heizen>i8;617/10/1=1 Freigabe kühlen>i9";
    QTest::newRow("1113") << 1113 << "618/0/0" << "617/10/1=1 Freigabe Kühlen>i6";
    QTest::newRow("1110") << 1110 << "616/0/0" << "617/10/0=1 Freigabe heizen>o0;617/10/1=1 Freigabe kühlen>o1";
}

// Fills the shared addresses with entries that differ from the generator's in name, type, flags,
// listeners and value, runs the block, and expects nothing of them to be left in the entries'
// text.
void Tst_Heating_Blocks::shared_entries_written()
{
    QFETCH(int, typ);
    QFETCH(QString, start);
    QFETCH(QString, shared);

    auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(build(typ));
    QVERIFY(b);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    const QStringList rows = shared.split(QLatin1Char(';'));
    for (const QString &row : rows) {
        const ZT_Addr at = parse_addr_text(row.section(QLatin1Char('='), 0, 0).toLatin1());
        ZT_Addr_Db db(at.hg, at.mg, at.ug, "Mein Byte", 14);
        db.m_data_signed = 1;
        db.m_fread_init = 1;
        db.m_fread_zykl = 1;
        db.add_listen_address(ZT_Addr(5, 5, 5));
        db.set_value(3);
        addr.add_or_update_addr_db(db);
    }
    m_boxes->prompt_answers = QStringList{start};
    b->slot_generate_address();
    // The single box also shows that existing enables raise no question, as none of them is the
    // start address.
    QCOMPARE(m_boxes->texts, QStringList{QString::fromUtf8(k_ok)});
    for (const QString &row : rows) {
        const ZT_Addr at = parse_addr_text(row.section(QLatin1Char('='), 0, 0).toLatin1());
        const QString what = row.section(QLatin1Char('='), 1).section(QLatin1Char('>'), 0, 0);
        const QString pin = row.section(QLatin1Char('>'), 1);
        // For "1 Freigabe Heizen" the part before the first blank is the type 1 and the rest the
        // name. An entry built from just these two is the measure for the one the run wrote.
        const ZT_Addr_Db fresh(at.hg, at.mg, at.ug, what.section(QLatin1Char(' '), 1).toUtf8(),
                               what.section(QLatin1Char(' '), 0, 0).toInt());
        QCOMPARE(addr.find_addr_db(at)->make_text(), fresh.make_text());
        const auto &pins = pin.startsWith(QLatin1Char('i')) ? b->record().m_list_io_input : b->record().m_list_io_output;
        // The letter picks the pin list and the number the pin, so "i7" is input 7. An index past
        // the list gives a default pin and fails the comparison instead of reading out of bounds.
        QCOMPARE(pins.value(pin.mid(1).toInt()).io.address(), at);
    }
}

// Start clicked in the open page of a block, the prompt answered (empty:
// cancelled): the wait cursor's depth at each block record sent, in order. A late apply
// comes with the cursor set; every run ends with it released.
void Tst_Heating_Blocks::apply_under_wait_cursor_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("depths");
    // One record is sent, at depth 1: the page is applied after the prompt, when the wait cursor
    // is already set.
    QTest::newRow("1111 late") << 1111 << "617/0/0" << "1";
    // With the prompt cancelled the page is not applied, so no record is sent at all.
    QTest::newRow("1111 cancelled") << 1111 << "" << "";
    QTest::newRow("1103 late") << 1103 << "600/2/0" << "1";
    // Depth 0: this type sends its record before the wait cursor is set, whereas 1111 and 1103
    // send theirs under it.
    QTest::newRow("1104 first") << 1104 << "618/0/0" << "0";
    // The house-state room controller applies first and again late.
    QTest::newRow("921 twice") << 921 << "624/0/0" << "0,1";
}

void Tst_Heating_Blocks::apply_under_wait_cursor()
{
    QFETCH(int, typ);
    QFETCH(QString, answer);
    QFETCH(QString, depths);
    CZT_Logic_Control *b = build(typ);
    // Drops what building the block may have sent, so that only records from the open page are
    // counted.
    m_w->sent_waits.clear();
    m_boxes->prompt_answers = QStringList{answer};
    bool seen = false;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        // Takes only the first properties page. For other windows, such as the prompt and the
        // closing box, false leaves them to the watcher's usual answers.
        if (!dlg || seen)
            return false;
        seen = true;
        // The click on Start runs the generator to its end before it returns, and the page may be
        // gone by then. The guarded pointer turns null in that case and the code below checks it
        // again.
        const QPointer<CZT_Dlg_Logic_Control_Properties> open(dlg);
        // Put off by a zero timer so that the handler can return first and the clicks come from
        // the page's own event loop. With the page as context, the timer is dropped if the page is
        // destroyed earlier.
        QTimer::singleShot(0, dlg, [open] {
            if (QPushButton *start = open ? gt::start_button(open) : nullptr)
                QTest::mouseClick(start, Qt::LeftButton);
            // A page still open after the run has to be closed here, or show_properties() would
            // not return.
            if (open && open->isVisible())
                QTest::mouseClick(bt::button(open, "m_pushButton_Cancel"), Qt::LeftButton);
        });
        return true;
    };
    b->show_properties();
    // The handler refers to the local variable seen, so it must not outlive this function.
    m_boxes->dialog_handler = nullptr;
    QVERIFY(seen);
    QStringList seen_depths;
    // Other kinds of message are recorded in the same list; only block records count. The second
    // value of the pair is the depth of the wait cursor at that moment.
    for (const auto &s : qAsConst(m_w->sent_waits))
        if (s.first == zt_msg::k_logic_block)
            seen_depths << QString::number(s.second);
    QCOMPARE(seen_depths.join(QLatin1Char(',')), depths);
    // Counts for the cancelled run too: a cursor left set would keep the application in its
    // waiting state.
    QCOMPARE(wait_cursor_depth(), 0);
}

void Tst_Heating_Blocks::pages_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("edit"); // "<param>=<value>" before OK, or empty
    QTest::addColumn<QString>("after");
    // OK writes back the editor's own text, so "3.0" becomes "3". Parameter 2 keeps its "0.0"
    // because it has no editor to rewrite it.
    QTest::newRow("1106 untouched OK writes 3.0 as shown") << 1106 << "" << "120|3|0.0|10|60|20|10|1";
    QTest::newRow("1106 gain changed") << 1106 << "1=2.5" << "120|2.5|0.0|10|60|20|10|1";
    QTest::newRow("1112 untouched OK") << 1112 << "" << "120|1.7|60|60|60|20|10|2";
    // Parameters 2, 3 and 4 start with the same 60, so only a changed value shows that the editor
    // belongs to number 4 alone.
    QTest::newRow("1112 PWM time changed, 2 and 3 stay") << 1112 << "4=90" << "120|1.7|60|60|90|20|10|2";
    QTest::newRow("1109 offset") << 1109 << "3=0.125" << "130|86|0|0.125";
    QTest::newRow("1108 run time") << 1108 << "0=90" << "90";
}

void Tst_Heating_Blocks::pages()
{
    QFETCH(int, typ);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    CZT_Logic_Control *b = build(typ);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // "1=2.5" sets the editor of parameter 1 to 2.5; an empty cell leaves the page untouched,
        // and OK is still clicked.
        if (!edit.isEmpty())
            bgt::set_editor(dlg, edit.section(QLatin1Char('='), 0, 0).toInt(), edit.section(QLatin1Char('='), 1));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(values(b->record()), after);
}

void Tst_Heating_Blocks::room_controller_page()
{
    struct Case {
        const char *stored;
        bool enabled;
    };
    // P and I only for the choice at index 0: a stored type past the
    // choices disables them.
    for (const Case &c : {Case{"0", true}, Case{"1", false}, Case{"5", false}}) {
        // A gain of 0.35 in place of the default 80 makes sure that the last check sees the stored
        // text and not a default.
        CZT_Logic_Control *b = build(1103, {QString::fromLatin1(c.stored), "30", "0.35"});
        with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            // The indexes are those of the declared parameters: 2 the gain, 3 the reset time, 6
            // the hysteresis of the two-point controller. The last stays enabled for both choices.
            QWidget *p = dlg->editor_of(2);
            QWidget *i = dlg->editor_of(3);
            QWidget *hyst = dlg->editor_of(6);
            QCOMPARE(p->isEnabled(), c.enabled);
            QCOMPARE(i->isEnabled(), c.enabled);
            QVERIFY(hyst->isEnabled());
            // Switched to and fro while the page is open: the two editors must follow the choice
            // at once, without OK.
            bgt::set_editor(dlg, 0, QStringLiteral("1"));
            QVERIFY(!p->isEnabled() && !i->isEnabled() && hyst->isEnabled());
            bgt::set_editor(dlg, 0, QStringLiteral("0"));
            QVERIFY(p->isEnabled() && i->isEnabled() && hyst->isEnabled());
        });
        // Disabling the gain's editor must not cost the stored value, whichever type was stored.
        QCOMPARE(b->param_value(2), QStringLiteral("0.35"));
    }
}

// Takes a picture of the page of blocks and of both room controller pages in each language. Apart
// from the English caption, the look itself is not compared.
void Tst_Heating_Blocks::screenshots()
{
    // Comes before the loads below, which read the translations from the resource path
    // ":/translations".
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        // Lives for one pass of the loop, so it must be uninstalled at the end of the pass. German
        // is the language of the source texts and installs none.
        QTranslator translator;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Called after the translator is installed, so the blocks of this page are built with the
        // new language in force.
        init();
        const struct {
            int typ;
            int x;
            int y;
        } page[] = {{1104, 10, 10},   {1113, 10, 160}, {1111, 190, 10}, {1110, 370, 10},
                    {1106, 370, 130}, {1103, 560, 10}, {1151, 560, 250}};
        for (const auto &p : page)
            build(p.typ, {}, p.x, p.y)->show();
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("heating_blocks/heating_page_") + language));

        // The two controller types differ in which editors are enabled, so each gets its own
        // picture.
        for (const char *type : {"0", "1"}) {
            CZT_Logic_Control *room = build(1103, {QString::fromLatin1(type)});
            QString caption;
            m_boxes->dialog_handler = [&](QWidget *w) {
                auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
                if (!dlg)
                    return false;
                caption = dlg->param_caption(0);
                dlg->resize(640, 600);
                // Lets the resize and the new layout take effect before the picture is taken.
                QApplication::processEvents();
                ot::screenshot(dlg, QStringLiteral("heating_blocks/room_controller_%1_%2").arg(QLatin1String(type), language));
                // Closes the page from inside the handler, so that show_properties() below returns
                // and the loop goes on.
                bt::button(dlg, "m_pushButton_Cancel")->click();
                return true;
            };
            room->show_properties();
            m_boxes->dialog_handler = nullptr;
            // The caption was picked up while the page was open; this is the one place that checks
            // that the translation really reached it.
            if (language == QLatin1String("en"))
                QCOMPARE(caption, QStringLiteral("Controller type"));
        }
        // Without this the next language would be laid over the previous one. For German nothing
        // was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_Heating_Blocks)
#include "tst_heating_blocks.moc"

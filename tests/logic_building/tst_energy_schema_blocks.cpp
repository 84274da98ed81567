// The schematic blocks (1120 to 1124, 1170 to 1172) and the energy blocks
// (1300, 1301, 1304 to 1309): a walk over their rows, the schematic look
// (size, picture, instance index), the irrigation's valve pins, the
// constant light's groups, the generators, Apply at the fake controller
// and screenshots.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>

#include "logic/building/zt_logic_blocks_energy.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/building/zt_logic_control_schema_base.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "logic_building/building_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

// Text of the box that ends a generator run that went through. generate and start_values decode it
// with QString::fromUtf8 before they compare it with the recorded box texts.
const char k_ok[] = "Variablen erfolgreich generiert";

// A number row with the editor's range: decimals and suffix.
QString n(int param, int decimals, const char *suffix = nullptr)
{
    // Spells a row the way bgt::rows_text reports it, so walk can compare whole pages as one
    // string. n(1, 4) gives "n1:-4294967295..4294967295/4"; with the suffix " s" the text 's' in
    // quotes, with its leading blank, follows at the end.
    QString s = QStringLiteral("n%1:-4294967295..4294967295/%2").arg(param).arg(decimals);
    if (suffix)
        s += QLatin1Char('\'') + QString::fromUtf8(suffix) + QLatin1Char('\'');
    return s;
}

// Gives pin i the address hg/0/i, so a link found later tells which index it came from. Tests that
// follow links through a change use 8 for the inputs and 9 for the outputs to keep the two sides
// apart; generate uses 7 for both, so input 1 and output 1 there share 7/0/1.
void link_all(QVector<ZT_Logic_Pin> &pins, int hg)
{
    for (int i = 0; i < pins.size(); ++i)
        pins[i].io.set_address(hg, 0, i);
}

// A picture file of one colour.
bool write_picture(const QString &folder, const QString &name, const QSize &size, const QColor &colour)
{
    // QImage::save does not create folders, so the images folder has to exist first. A save that
    // fails comes back as false and the caller checks it.
    QDir().mkpath(folder + QStringLiteral("/images"));
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img.save(folder + QStringLiteral("/images/") + name);
}

// Calls the work when a prompt is shown, before anyone answers it.
class Prompt_Shown : public QObject {
public:
    // The filter sits on the application object, so it sees the events of the prompt although the
    // test never holds a pointer to that dialog. It is active from here until the destructor runs,
    // so the object must live as long as the dialog work it observes.
    explicit Prompt_Shown(std::function<void()> work) : m_work(std::move(work)) { qApp->installEventFilter(this); }
    ~Prompt_Shown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Runs the work on each show of an input dialog. With several prompts in one run the work
        // is repeated, and a value it stores is the one from the last prompt.
        if (event->type() == QEvent::Show && qobject_cast<QInputDialog *>(watched))
            m_work();
        // False lets the event go on to the dialog. True would swallow the show event, and the
        // prompt would not be handled as usual.
        return false;
    }

private:
    std::function<void()> m_work;
};

// Compares channel by channel with a tolerance of 23 steps and ignores alpha. That leaves room for
// the edge blending of a scaled picture, yet pure red (255, 0, 0) and the body (230, 230, 230)
// stay far apart, as green and blue differ by 230.
bool near(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 && qAbs(qBlue(a) - b.blue()) < 24;
}

} // namespace

// All tests share one window and one box watcher, opened once in initTestCase. A test builds its
// blocks on the canvas, works on them through the properties dialog or the generator, and then
// reads the block's record, the address tree and the recorded prompts and boxes. init gives the
// next test or data row a fresh page, so tests must not count on blocks from an earlier one.
class Tst_Energy_Schema_Blocks : public QObject {
    Q_OBJECT
private:
    // Declared before the watcher, so the watcher is destroyed first should cleanupTestCase not
    // have released both already.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Holds the picture folders the tests point the program at: "shipped" and "red" are written
    // below it, "empty" is only named. The directory goes away with the test object.
    QTemporaryDir m_folder;
    // The program folder as it was before init first replaced it; cleanupTestCase puts it back.
    QByteArray m_saved_folder;

    // value() gives a null pointer for a page that does not exist. Page 1 is used only after
    // gt::make_pages has set up two pages.
    CZT_Logic_Control_Container *canvas(int page = 0) { return m_w->form->containers().value(page); }
    // Makes a block from a record of the type, with the given values for its first parameters. The
    // fixed name "Anlage" matters: the generators write it as the name of the middle group, which
    // is why the expected trees read like "607 Schema[3 Anlage: 0-20]".
    CZT_Logic_Control *build(int typ, const QStringList &values = {}, int page = 0)
    {
        ZT_LOGIC_Control r = bt::record(canvas(page), typ, values);
        r.m_str_name = "Anlage";
        return canvas(page)->create_logic_control(&r);
    }
    // The program's folder: the shipped pictures, or a folder without any.
    void use_shipped_pictures(bool shipped);
    // The check stands in a function of its own, so a failure marks the test as failed but returns
    // only from here. The calling test goes on with its next line; the same holds for checks
    // inside the lambdas passed in.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
    {
        QVERIFY(bt::with_dialog(*m_boxes, b, work));
    }

private slots:
    // Qt Test runs the private slots in the order they are declared. initTestCase and
    // cleanupTestCase frame the whole run, init comes before each test and again before each data
    // row, and a slot ending in _data fills the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void schema_size_data();
    void schema_size();
    void schema_picture();
    void schema_index();
    void valve_counts_data();
    void valve_counts();
    void valve_changes_data();
    void valve_changes();
    void group_counts();
    void energy_pages();
    void generate_data();
    void generate();
    void generate_from_page_data();
    void generate_from_page();
    void generate_from_page_new_rows_unasked();
    void start_values();
    void online_apply();
    void screenshots();
};

// Points g_program_folder at one of two folders below the temporary one. The path ends in a slash
// because file names are appended straight to it: schema_picture expects the folder followed by
// "images/schema_01.png". The "empty" folder is not created at all, so no picture can be found in
// it.
void Tst_Energy_Schema_Blocks::use_shipped_pictures(bool shipped)
{
    const QString folder = m_folder.path() + (shipped ? QStringLiteral("/shipped/") : QStringLiteral("/empty/"));
    if (shipped) {
        QDir().mkpath(folder + QStringLiteral("images"));
        // The pictures come from the source tree named by TARNO_SOURCE_DIR. Without that variable
        // the path starts at the root, the copy fails, and the message names the picture that was
        // not copied.
        const QString source = qEnvironmentVariable("TARNO_SOURCE_DIR") + QStringLiteral("/logic/building/images/");
        for (int typ : schema_block_types()) {
            const QString name = QString::fromLatin1(schema_picture_name(typ));
            // QFile::copy refuses to overwrite. As init calls this before each test, the copy of
            // the last round has to go first, or the second test would already fail here.
            QFile::remove(folder + QStringLiteral("images/") + name);
            QVERIFY2(QFile::copy(source + name, folder + QStringLiteral("images/") + name), qPrintable(name));
        }
    }
    g_program_folder = QFile::encodeName(folder);
}

void Tst_Energy_Schema_Blocks::initTestCase()
{
    // The block types are registered before the window opens, so the canvas can build them from
    // their type numbers. The program folder is saved in here because init, which runs next,
    // changes it.
    register_building_logic_blocks();
    QVERIFY(m_folder.isValid());
    m_saved_folder = g_program_folder;
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

// Also called directly by screenshots, which needs a fresh page several times within one test.
void Tst_Energy_Schema_Blocks::init()
{
    bgt::fresh_page(*m_w, *m_boxes);
    canvas()->set_modified(false);
    // schema_size switches the raster on and off again itself, but a comparison that fails there
    // returns before its restore. Setting it here keeps such a failure from shifting block sizes
    // and positions in the tests that follow.
    g_settings->m_raster_on_logic = 0;
    use_shipped_pictures(true);
}

void Tst_Energy_Schema_Blocks::cleanupTestCase()
{
    g_program_folder = m_saved_folder;
    // The watcher goes before the window it was opened with.
    m_boxes.reset();
    m_w.reset();
}

// Each row describes a block as text. Pins are "label name" joined by bars, parameters
// "name=value". In the page rows n<i> is a number row for parameter i with range and decimals,
// k<i>{a|b} a choice row, and "Start" the generator's button. Only blocks with a memory text have
// that button. The star in some names belongs to the caption and is compared like the rest.
void Tst_Energy_Schema_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("memory"); // empty: no generator
    const QString ba = QStringLiteral("BA Betriebsart(0=AUTO,1=E,2=A)*");
    // The two choices of the surplus type. The caller puts the parameter index in front, as it
    // differs by block: k3 for 1300 and 1301, k0 for 1309.
    const QString surplus = QStringLiteral("{Überschuss ist plus|Überschuss ist minus}");
    // Five inputs and three outputs; schema_size starts from this type with the same pin counts.
    QTest::newRow("1120") << 1120 << "Schema 00 Pufferaldung"
                          << "FG Freigabe|T1 Temp. Puffer unten*|T2 Temp. Puffer oben*|T3 Temp. Vorlauf|SW Sollwert*"
                          << "AF Anforderung|P1 Pumpe|SW Sollwert (info)" << "Hysterese Ein=0|Hysterese Aus=0"
                          << n(0, 1) + " " + n(1, 1) << "zt-logik-schema-00.html" << "";
    QTest::newRow("1121") << 1121 << "Schema 01 Solar 1" << "T1 Temp. Puffer unten*|T2 Temp. Solar*"
                          << "P1 Pumpe|PR Regelung 0-100%"
                          << "Max. Solar=120|Max. Puffer=80|Min. Diff. Puffer-Solar Ein=15|"
                             "Min. Diff. Puffer-Solar Aus=10|Regelung Verstärkung=4"
                          << QStringList{n(0, 1), n(1, 1), n(2, 1), n(3, 1), n(4, 1)}.join(' ')
                          << "zt-logik-schema-01.html" << "";
    QTest::newRow("1122") << 1122 << "Schema 02 Solar 2" << "T1 Temp. Boiler|T2 Temp. Puffer|T3 Temp. Solar"
                          << "P1 Pumpe|V1 Ventil Puffer|PR Regelung 0-100%"
                          << "Max. Solar=120|Max. Boiler=80|Max. Puffer=80|Min. Diff. Puffer-Solar Ein=15|"
                             "Min. Diff. Puffer-Solar Aus=10|Regelung Verstärkung=4"
                          << QStringList{n(0, 1), n(1, 1), n(2, 1), n(3, 1), n(4, 1), n(5, 1)}.join(' ')
                          << "zt-logik-schema-02.html" << "";
    QTest::newRow("1123") << 1123 << "Schema 03 Solar 3"
                          << "T1 Temp. Puffer Unten|T2 Temp. Puffer Oben|T3 Temp. Solar"
                          << "P1 Pumpe|V1 Ventil Puffer Oben|PR Regelung 0-100%"
                          << "Max. Solar=120|Max. Puffer=80|Min. Diff. Puffer-Solar Ein=15|"
                             "Min. Diff. Puffer-Solar Aus=10|Regelung Verstärkung=4"
                          << QStringList{n(0, 1), n(1, 1), n(2, 1), n(3, 1), n(4, 1)}.join(' ')
                          << "zt-logik-schema-03.html" << "";
    // The last two rows differ from the other number rows: parameter 7 has its own range of 60 to
    // 32000 seconds, so n() cannot write it, and parameter 8 is a choice.
    QTest::newRow("1124") << 1124 << "Schema 04 Solar 4"
                          << "T1 Temp. Solar 1|T2 Temp. Solar 2|T3 Temp. Boiler unten|T4 Temp. Puffer unten"
                          << "V1 Umschaltventil (1=Richtung Boiler)|P1 Pumpe Solar 1|P2 Pumpe Solar 2"
                          << "Max. Solar=120|Max. Puffer=85|Max. Boiler=65|Differenz Puffer-Solar Ein=10|"
                             "Differenz Puffer-Solar Aus=5|Differenz Boiler-Solar Ein=15|"
                             "Differenz Boiler-Solar Aus=10|Umschaltung Boiler->Puffer s=500|Vorrang=0"
                          << QStringList{n(0, 1), n(1, 1), n(2, 1), n(3, 1), n(4, 1), n(5, 1), n(6, 1),
                                         "n7:60..32000/0", "k8{Boiler|Puffer}"}
                                 .join(' ')
                          << "zt-logik-schema-04.html" << "";
    QTest::newRow("1170") << 1170 << "Schema 100 Rückspülventil"
                          << "BA Betriebsart (0=Aus,1=Filtern usw.)|PO Ventil Position Erreicht|"
                             "ZF Start Zyklus Filtern|ZR Start Zyklus Rueckspülen)|FZ Zeit filtern h|"
                             "ZRZ Zykl. Rückspülen Zeit Rückspülen|ZNZ Zykl. Rückspülen Zeit Nachspülen"
                          << "FI 1: Filtern|EL 2: Entleeren|GS 3: Geschlossen|RS 4: Rückspülen|ZI 5: Zirkulieren|"
                             "NS 6: Nachspülen|FP Filterpumpe|TM Timer (Info)|ST Schritt (Info)"
                          << "Zykl. Rückspülen Zeit Rückspülen=180|Zykl. Rückspülen Zeit Nachspülen=30|"
                             "Zykl. Filtern Zeit=20"
                          << n(0, 0, " s") + " " + n(1, 0, " s") + " " + n(2, 0, " h") + " Start"
                          << "zt-logik-schema-100-rspv.html" << "607/0/0";
    QTest::newRow("1171") << 1171 << "Schema 101 Wärmeerzeuger+Boiler"
                          << "T1 Temp. Wärmeerzeuger|T2 Temp. Boiler oben|T3 Temp. Boiler unten|SH Soll Heizbetrieb|"
                             "SW Soll Warmwasserbetrieb|SL Soll Legionellenausheizung|FH Freigabe Heizen|"
                             "FW Freigabe Warmwasser|FL Freigabe Legionellenausheizung"
                          << "AB Anforderung Kessel Bit|AT Anforderung Kessel Temperatur|"
                             "AP Anforderung Kessel Prozent|AH Heizbetrieb aktiv|AW Warmwasserbereitung aktiv|"
                             "AL Legionellenausheizung aktiv|LZ Legionellenausheizung Zeit"
                          << "Kessel Hysterese Ein=0|Kessel Hysterese Aus=0|Boiler Hysterese Ein=0|"
                             "Boiler Hysterese Aus=0|Soll Überhöhung Heibetrieb=10|"
                             "Soll Überhöhung Warmwasserbereitung=10|Kessel Temperatur bei 100%=80|"
                             "Legionellenausheizung Stunden=168"
                          << QStringList{n(0, 2), n(1, 2), n(2, 2), n(3, 2), n(4, 2), n(5, 2), n(6, 2),
                                         n(7, 1, " h"), "Start"}
                                 .join(' ')
                          << "zt-logik-schema-101-wez-boiler.html" << "607/0/0";
    // The pins follow the valve count: two inputs and two outputs per valve, then three fixed
    // inputs and two fixed outputs. Four valves give 2 * 4 + 3 = 11 inputs and 2 * 4 + 2 = 10
    // outputs. The page offers 1 to 31, but a stored count may lie outside that range, see
    // valve_counts.
    QTest::newRow("1172") << 1172 << "Schema 102 Beregnung einfach"
                          << "F1 Ventil 1 Freigabe|t1 Ventil 1 Laufzeit|F2 Ventil 2 Freigabe|t2 Ventil 2 Laufzeit|"
                             "F3 Ventil 3 Freigabe|t3 Ventil 3 Laufzeit|F4 Ventil 4 Freigabe|t4 Ventil 4 Laufzeit|"
                             "ST Start|PA Pause|FG Freigabe"
                          << "V1 Ventil 1 Ausgang|Z1 Ventil 1 Restzeit|V2 Ventil 2 Ausgang|Z2 Ventil 2 Restzeit|"
                             "V3 Ventil 3 Ausgang|Z3 Ventil 3 Restzeit|V4 Ventil 4 Ausgang|Z4 Ventil 4 Restzeit|"
                             "PU Pumpe|PA Pause (info)"
                          << "Anzahl Ventile=4" << "n0:1..31/0 Start" << "zt-logik-schema-102-beregnung.html"
                          << "607/0/0";
    QTest::newRow("1300") << 1300 << "PV Heizstab"
                          << ba + "|LM Ladung manuell|PV PV Überschuss*|BS Boiler Sollwert*|BI Boiler Istwert*"
                          << "SW Steller 0-100%|LM 1x Ladung (info)"
                          << "Hysterese=2|Vertärkung P=0.0010|Restenergie=50|Typ Überschuss=0"
                          << n(0, 1) + " " + n(1, 4) + " " + n(2, 0) + " k3" + surplus + " Start"
                          << "zt-logik-energie-pv-heizstab.html" << "609/0/0";
    // The page shows parameter 2 above parameter 1, so the position of a row is not its parameter
    // index. energy_pages checks that the values still land in the right parameters.
    QTest::newRow("1309") << 1309 << "PV Laufzeit (experimentell)"
                          << ba + "|FG Freigabe|PV PV Überschuss*|LS Laufzeit Sollwert|SL Start Laufzeit man.|"
                                  "OR Start man. (ODER)|RS Reset Zeit"
                          << "FV Freigabe Verbraucher|LA Laufzeit aktuell|LR Laufzeit Rest"
                          << "Typ Überschuss=0|Restenergie=500|Leistung Verbraucher=1000|Zeit Zuschaltung=120|"
                             "Zeit Faktor=0"
                          << "k0" + surplus + " " + n(2, 4) + " " + n(1, 4) + " " + n(3, 0, " s") +
                                 " k4{Sekunden|Minuten|Stunden} Start"
                          << "zt-logik-energie-pv-laufzeit.html" << "609/0/0";
    QTest::newRow("1301") << 1301 << "PV Lastzuschaltung" << "BA Betriebsart|VG Freigabe Vorgänger|PV Überschuss*"
                          << "FV Freigabe Verbraucher|FN Freigabe Nachfolger"
                          << "Zeit Zuschaltung=10|Leistung Verbraucher=1000|Restenergie=0|Typ Überschuss=0"
                          << n(0, 0) + " " + n(1, 0) + " " + n(2, 0) + " k3" + surplus + " Start"
                          << "zt-logik-energie-pv-last.html" << "609/0/0";
    QTest::newRow("1304") << 1304 << "BWM Einfach"
                          << ba + "|BM Bewegungsmelder|ZA Zeit Abschaltung|TA Taster ein/aus"
                          << "FG Freigabe Verbraucher|DT Restzeit" << "Typ Bewegungsmelder=0|Verhalten bei Automaktik=0"
                          << "k0{BWM 1 = Anwesend|BWM 0 = Anwesend} "
                             "k1{Ausgang Einschalten|Ausgang Ausschalten|keine Änderung} Start"
                          << "zt-logik-energie-bwm.html" << "609/0/0";
    QTest::newRow("1305") << 1305 << "Druckv. Zusch." << ba + "|AZ Auf/Zu"
                          << "VT Ventil auf/zu|FG Freigabe/Takt|TM Restzeit Takt|TM Restzeit Laufzeit"
                          << "Taktzeit auf ein=10|Taktzeit auf aus=120|Taktzeit zu ein=10|Taktzeit zu aus=120|"
                             "Laufzeit gesamt=500"
                          << QStringList{n(0, 0), n(1, 0), n(2, 0), n(3, 0), n(4, 0), "Start"}.join(' ')
                          << "zt-logik-energie-druckventil.html" << "609/0/0";
    QTest::newRow("1306") << 1306 << "Licht/Helligk."
                          << ba + "|HI Helligkeit Istwert|HG Helligkeit Grenzwert|FG Freigabe"
                          << "FG Freigabe Verbraucher" << "Helligkeit Hysterese +/-=100" << n(0, 2) + " Start"
                          << "zt-logik-energie-licht-helligkeit.html" << "609/0/0";
    // Parameters 1 to 3 have no row in the page: after k0 the next row is n4. Its generator starts
    // in main group 608, unlike the other energy blocks with their 609.
    QTest::newRow("1307") << 1307 << "Beschattung einfach"
                          << "FG Freigabe|ST Stufe|WI Windgeschwindigkeit|AZ Azimut|EL Elevation|"
                             "AE Grenzwert Azimut ein|EE Grenzwert Elevation ein|AA Grenzwert Azimut aus|"
                             "EA Grenzwert Elevation aus|K1 Korrektur S1|K2 Korrektur S2|K3 Korrektur S3|"
                             "HE Pos Höhe Beschattung ein|HA Pos Höhe Beschattung aus|LA Pos Lamelle Beschattung aus"
                          << "SH Soll Beschattung Höhe|SL Soll Beschattung Lamelle|WS Windsicherheit aktiv (info)|"
                             "AU Automatik aktiv (info)|OA Pos. Azimut Ok (info)|OE Pos. Elevation Ok (info)"
                          << "Typ=0|Lamelle Breite=70|Lamelle Abstand=60|Reserve=0|Windsicherheit Grenzwert=50|"
                             "Windsicherheit Hysterese -=10|Windsicherheit Zeit Rückstellung=900|"
                             "Zeit Nachstellung=1800|Aktion bei Beschattung aus=0"
                          << "k0{Jalousie/Raffstore|Rollo} " + n(4, 2) + " " + n(5, 2) + " " + n(6, 0, " s") + " " +
                                 n(7, 0, " s") + " k8{Keine Aktion|Position anfahren} Start"
                          << "zt-logik-energie-beschattung-einfach.html" << "608/0/0";
    // Ten fixed inputs and two fixed outputs, then one offset input and one value output per
    // group. One group therefore gives 11 and 3.
    QTest::newRow("1308") << 1308 << "Konstantlicht"
                          << "FG Freigabe|BA Betriebsart*|HI Helligkeit Istwert*|S1 Helligkeit Sollwert BA 1|"
                             "S2 Helligkeit Sollwert BA 2|S3 Helligkeit Sollwert BA 3|S4 Helligkeit Sollwert BA 4|"
                             "MT Manuell Taster|MS Manuell Sollwert|MZ Manuell Zeit|O1 Offset Ausgang 1"
                          << "MA Manuell aktiv|MR Manuell Restzeit|W1 Wert Ausgang 1"
                          << "Anzahl Gruppen=1|Verstärkung Faktor P=0.01|Verstärkung Zeit I=10|Hysterese +/-=1|"
                             "Manuell Taster Typ=0"
                          << "n0:1..32/0 " + n(1, 3) + " " + n(2, 0, " s") + " " + n(3, 2) +
                                 " k4{Flanke 0/1|Telegramm 1|Telegramm 0|Telegramm alle} Start"
                          << "zt-logik-energie-licht-konstant.html" << "609/0/0";
}

// Checks a new block against its row of texts, then its page, its generator and finally two ways
// of reading a record back. A mismatch in a joined text shows the whole list at once, which makes
// a moved or renamed pin easy to find.
void Tst_Energy_Schema_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QFETCH(QString, memory);
    QVERIFY(schema_block_types().contains(typ) || energy_block_types().contains(typ));
    CZT_Logic_Control *b = build(typ);
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    QVERIFY(g);
    // All the types here derive from the generating class, even those without a generator. Only
    // the schematics, numbered below 1300, also derive from the schematic base; an energy block
    // that did would take on its fixed size and picture.
    QCOMPARE(dynamic_cast<CZT_Logic_Control_Schema_Base *>(b) != nullptr, typ < 1300);
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // There must be one rectangle per pin, on either side. The lists run in step, so a missing
    // entry would leave a pin without its place on the block.
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { QCOMPARE(bgt::rows_text(dlg), rows); });
    if (memory.isEmpty()) {
        // Neither lookup may know the type, so no start address can be proposed for it. For these
        // types g->generator() is not asked.
        QVERIFY(!schema_generator(typ) && !energy_generator(typ));
    } else {
        QCOMPARE(logic_generator_memory(g->generator()), memory);
        // The rows depend on the number of valves or groups, so they are built with the block's
        // present count. An empty fault text means that they match the block's pins.
        const ZT_Logic_Gen_Rows gen(g->generator(), logic_generator_members(b, g->generator()), "");
        QCOMPARE(gt::generator_rows_fault(b, gen.desc()), QString());
    }
    // A new record reads back the same; a stored one keeps values and links.
    const QByteArray text = b->record().serialize();
    ZT_LOGIC_Control back(text);
    QCOMPARE(canvas()->create_logic_control(&back)->record().serialize(), text);
    ZT_LOGIC_Control stored = b->record();
    // The stored record stands for another block on the same canvas and needs an identifier of its
    // own. The copy before it keeps the old one, because its text is compared as a whole.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // The irrigation's only parameter is its count: kept at 4.
    const QByteArray value = typ == 1172 ? "4" : "3";
    stored.m_list_param.last().m_str_value = value;
    stored.m_list_io_input[0].io.set_address(7, 1, 9);
    stored.m_list_io_output.last().io.set_address(7, 1, 10);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->param_value(unsigned(stored.m_list_param.size() - 1)), QString::fromLatin1(value));
    QCOMPARE(kept->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
    QCOMPARE(kept->record().m_list_io_output.last().io.address(), ZT_Addr(7, 1, 10));
}

// Width and height in pitches from the pin counts (extra stored pins).
void Tst_Energy_Schema_Blocks::schema_size_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("pitches");
    // The height is the larger pin count plus 2, but at least 22 pitches. Five inputs stay at the
    // minimum; 20 inputs need exactly 22; 21 need 23, and the same is true when the outputs are
    // the longer side.
    QTest::newRow("5 and 3") << 1120 << 5 << 3 << 22;
    QTest::newRow("20 inputs") << 1120 << 20 << 3 << 22;
    QTest::newRow("21 inputs") << 1120 << 21 << 3 << 23;
    QTest::newRow("21 outputs") << 1121 << 2 << 21 << 23;
    // 31 valves make 2 * 31 + 3 = 65 inputs and 64 outputs, so the height is 67.
    QTest::newRow("31 valves") << 1172 << 65 << 64 << 67;
}

// Builds a block with the wanted pin counts, checks its size and pin places in pitches, and then
// repeats the size check with settings that must not affect it.
void Tst_Energy_Schema_Blocks::schema_size()
{
    QFETCH(int, typ);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(int, pitches);
    ZT_LOGIC_Control r = bt::record(canvas(), typ, typ == 1172 ? QStringList{"31"} : QStringList());
    // The irrigation starts with no pins at all and must make them from its count of 31. For the
    // other types the lists are stretched beyond what the type defines, and the block has to keep
    // the extra pins.
    r.m_list_io_input.resize(typ == 1172 ? 0 : inputs);
    r.m_list_io_output.resize(typ == 1172 ? 0 : outputs);
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QCOMPARE(b->record().m_list_io_input.size(), inputs);
    QCOMPARE(b->record().m_list_io_output.size(), outputs);
    const int p = b->pitch();
    QCOMPARE(p, 16);
    QCOMPARE(b->size(), QSize(24 * p, pitches * p));
    // Pin i sits i + 1 pitches from the top, the first row being left free, so the last input is
    // at inputs * p. Inputs take the first of the 24 columns and outputs the last, column 23.
    QCOMPARE(b->input_rects().value(inputs - 1), QRectF(0, inputs * p, p, p));
    QCOMPARE(b->output_rects().value(0), QRectF(23 * p, p, p, p));

    // Neither the raster nor the page's block width change it.
    g_settings->m_raster_on_logic = 1;
    // The two raster steps are saved and written back at the end, as the settings object is shared
    // by all tests.
    const uint32_t view = g_settings->m_raster_view___;
    const uint32_t move = g_settings->m_raster_move___;
    g_settings->m_raster_view___ = 24;
    g_settings->m_raster_move___ = 24;
    // 40 in place of the 10 that is set again below. A schematic must stay 24 pitches wide
    // whatever the page says.
    canvas()->page().m_size_logic = 40;
    ZT_LOGIC_Control again = b->record();
    again.m_str_guid = QUuid::createUuid().toString().toUtf8();
    CZT_Logic_Control *other = canvas()->create_logic_control(&again);
    // Both blocks are laid out again under the changed settings: the one made before the change
    // and the one made after it have to reach the same size.
    other->relayout();
    b->relayout();
    QCOMPARE(other->size(), QSize(24 * 16, pitches * 16));
    QCOMPARE(b->size(), QSize(24 * 16, pitches * 16));
    canvas()->page().m_size_logic = 10;
    g_settings->m_raster_on_logic = 0;
    g_settings->m_raster_view___ = view;
    g_settings->m_raster_move___ = move;
}

// Looks at single pixels of the drawn block. With a pitch of 16 the block is 384 by 352 and the
// picture's square runs from (32, 16) to (352, 336).
void Tst_Energy_Schema_Blocks::schema_picture()
{
    // A picture of 50 by 30 fills the square at (2 p, p) of 20 p.
    const QString folder = m_folder.path() + QStringLiteral("/red/");
    // The picture is deliberately not square. Fitted with its proportions kept it would be 320 by
    // 192 and leave body colour above and below, so red near all four corners proves that it is
    // stretched over the whole square.
    QVERIFY(write_picture(folder, QStringLiteral("schema_01.png"), QSize(50, 30), QColor(255, 0, 0)));
    g_program_folder = QFile::encodeName(folder);
    auto *b = dynamic_cast<CZT_Logic_Control_Schema_Base *>(build(1121));
    QVERIFY(b);
    QCOMPARE(b->picture_path(), folder + QStringLiteral("images/schema_01.png"));
    b->show();
    const QImage img = b->grab().toImage();
    QCOMPARE(img.size(), QSize(384, 352));
    const QColor red(255, 0, 0);
    const QColor body(0xe6, 0xe6, 0xe6);
    // One or two pixels inside each corner, and the middle.
    for (const QPoint &inside : {QPoint(33, 17), QPoint(350, 17), QPoint(33, 334), QPoint(350, 334), QPoint(192, 170)})
        QVERIFY2(near(img.pixel(inside), red), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    // Just left of the square, just right of it and just below. Body colour here shows that the
    // picture does not run into the margins where the pins are.
    for (const QPoint &outside : {QPoint(30, 170), QPoint(354, 170), QPoint(192, 339)})
        QVERIFY2(near(img.pixel(outside), body), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));

    // No picture: the square shows the body, the block works on.
    use_shipped_pictures(false);
    CZT_Logic_Control *missing = build(1121);
    missing->show();
    const QImage empty = missing->grab().toImage();
    QVERIFY(near(empty.pixel(192, 170), body));
    // A second point low on the left, so that a small placeholder in the middle or a part of an
    // old picture would be noticed.
    QVERIFY(near(empty.pixel(60, 300), body));
    QCOMPARE(missing->size(), QSize(384, 352));
}

// The index counts the schematics that come before a block, over all pages in their order. The
// pressure valve 1305 on the second page is an energy block and is not counted, so 1120 and 1171
// alone make it 2.
void Tst_Energy_Schema_Blocks::schema_index()
{
    // Two schematics on the first page, one on the second: index 2; a
    // heat-source block before it on its page makes it 3.
    gt::make_pages(m_w->form, 2);
    build(1120, {}, 0);
    build(1171, {}, 0);
    build(1305, {}, 1);
    auto *third = dynamic_cast<CZT_Logic_Control_Schema_Base *>(build(1172, {}, 1));
    QVERIFY(third);
    QCOMPARE(third->schema_instance_index(), 2);
    // The generator proposes it as middle group.
    m_boxes->prompt_answers = QStringList{QString()};
    third->slot_generate_address();
    QCOMPARE(m_boxes->prompt_values, QStringList{"607/2/0"});

    // The pages start empty again, otherwise the schematics from above would count as well. Now
    // 1120, 1124 and 1150 come first and the index is 3; 1150 counts although schema_block_types
    // does not list it among the eight types.
    gt::make_pages(m_w->form, 2);
    build(1120, {}, 0);
    build(1124, {}, 0);
    build(1150, {}, 1);
    third = dynamic_cast<CZT_Logic_Control_Schema_Base *>(build(1170, {}, 1));
    QCOMPARE(third->schema_instance_index(), 3);
    // Not on a page: 0.
    ZT_LOGIC_Control r = bt::record(canvas(), 1123);
    // Built by hand with no parent, so there is no page to count on. Type 1123 has no generator of
    // its own, and as the constructor is given a dereferenced one, that of 1170 is borrowed.
    CZT_Logic_Control_Schema_Base loose(nullptr, r, "CZT_Logic_Control_Schema_03", *schema_block_desc(1123),
                                        *schema_generator(1170), "schema_03.png");
    QCOMPARE(loose.schema_instance_index(), 0);
}

// The valve count as stored: pins per count, capped to what the record
// holds, the text kept.
void Tst_Energy_Schema_Blocks::valve_counts_data()
{
    // Expected pins are 2n + 3 inputs and 2n + 2 outputs. The rows at 9 and 10 mark where the
    // short label changes: "t9" and "V9" still carry their letter, from 10 on the label is the
    // number alone, the same for all four pins of a valve.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QString>("tail_in");  // the last four inputs
    QTest::addColumn<QString>("tail_out"); // the last four outputs
    QTest::newRow("10") << "10" << 23 << 22 << "10 Ventil 10 Laufzeit|ST Start|PA Pause|FG Freigabe"
                        << "10 Ventil 10 Ausgang|10 Ventil 10 Restzeit|PU Pumpe|PA Pause (info)";
    QTest::newRow("9") << "9" << 21 << 20 << "t9 Ventil 9 Laufzeit|ST Start|PA Pause|FG Freigabe"
                       << "V9 Ventil 9 Ausgang|Z9 Ventil 9 Restzeit|PU Pumpe|PA Pause (info)";
    QTest::newRow("31") << "31" << 65 << 64 << "31 Ventil 31 Laufzeit|ST Start|PA Pause|FG Freigabe"
                        << "31 Ventil 31 Ausgang|31 Ventil 31 Restzeit|PU Pumpe|PA Pause (info)";
    QTest::newRow("blank 3") << " 3" << 9 << 8 << "t3 Ventil 3 Laufzeit|ST Start|PA Pause|FG Freigabe"
                             << "V3 Ventil 3 Ausgang|Z3 Ventil 3 Restzeit|PU Pumpe|PA Pause (info)";
    // Zero, text that is no number and a negative count all mean no valves. Only the fixed pins
    // are left, so the expected tails have three and two entries instead of four.
    QTest::newRow("0") << "0" << 3 << 2 << "ST Start|PA Pause|FG Freigabe" << "PU Pumpe|PA Pause (info)";
    QTest::newRow("no number") << "x" << 3 << 2 << "ST Start|PA Pause|FG Freigabe" << "PU Pumpe|PA Pause (info)";
    QTest::newRow("negative") << "-3" << 3 << 2 << "ST Start|PA Pause|FG Freigabe" << "PU Pumpe|PA Pause (info)";
    // 62 valves need 127 inputs. One more would need 129, beyond the 128 at which the constant
    // light also stops in group_counts; so 500 gives the same pins as 62.
    QTest::newRow("62 fit") << "62" << 127 << 126 << "62 Ventil 62 Laufzeit|ST Start|PA Pause|FG Freigabe"
                            << "62 Ventil 62 Ausgang|62 Ventil 62 Restzeit|PU Pumpe|PA Pause (info)";
    QTest::newRow("above the record") << "500" << 127 << 126
                                      << "62 Ventil 62 Laufzeit|ST Start|PA Pause|FG Freigabe"
                                      << "62 Ventil 62 Ausgang|62 Ventil 62 Restzeit|PU Pumpe|PA Pause (info)";
}

// Checks pins, height and generator rows for a stored count that did not pass through the page,
// where the editor's range would have limited it.
void Tst_Energy_Schema_Blocks::valve_counts()
{
    QFETCH(QString, count);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(QString, tail_in);
    QFETCH(QString, tail_out);
    CZT_Logic_Control *b = build(1172, {count});
    const ZT_LOGIC_Control &r = b->record();
    QCOMPARE(r.m_list_io_input.size(), inputs);
    QCOMPARE(r.m_list_io_output.size(), outputs);
    // The number of expected pins is read from the text itself, bars plus one, so one comparison
    // serves the rows with four pins and those with three.
    const int shown_in = tail_in.count(QLatin1Char('|')) + 1;
    const int shown_out = tail_out.count(QLatin1Char('|')) + 1;
    QCOMPARE(bt::pins(r.m_list_io_input.mid(inputs - shown_in)), tail_in);
    QCOMPARE(bt::pins(r.m_list_io_output.mid(outputs - shown_out)), tail_out);
    // The text stays as it was stored, even " 3", "x" or "500". The block limits what it builds,
    // not what the record says.
    QCOMPARE(b->param_value(0), count);
    // The inputs decide the height, as this block has one more input than outputs at any count.
    // Ten valves give 23 + 2 = 25 pitches, three valves stay at 22.
    QCOMPARE(b->height(), std::max(22, inputs + 2) * b->pitch());
    // The generator's rows follow the same count.
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    // Worked back from the pins really built, not from the text: 23 inputs give (23 - 3) / 2 = 10
    // valves, and the count "500" gives 62.
    const unsigned valves = unsigned(inputs - 3) / 2;
    QCOMPARE(logic_generator_members(b, g->generator()), valves);
    const ZT_Logic_Gen_Rows rows(g->generator(), valves, "");
    // Each valve brings two input and two output rows, and five pins are fixed. Ten valves make 45
    // rows.
    QCOMPARE(rows.desc().var_count, int(4 * valves + 5));
    QCOMPARE(gt::generator_rows_fault(b, rows.desc()), QString());
}

// The valve count changed in the page and OK: links stay with their
// indexes; Übernehmen alone (then Abbrechen) leaves the valves as they were.
void Tst_Energy_Schema_Blocks::valve_changes_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("reloaded"); // the links once built again; empty: as links
    // Links stay with the pin's index, not with its meaning. After the change from four valves to
    // two, input 4 is "ST" and holds 8/0/4, which was linked to "F3" before. Whatever lies beyond
    // the new end is cut.
    QTest::newRow("4 to 2") << "4" << "2" << "m_pushButton_Ok"
                            << "8/0/0 8/0/1 8/0/2 8/0/3 8/0/4 8/0/5 8/0/6|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5"
                            << "F1 t1 F2 t2 ST PA FG|V1 Z1 V2 Z2 PU PA" << "";
    // The opposite way: the four new places at the end are unlinked, shown as "-". The start input
    // has moved from index 4 to 8 and has lost its link to "F3", which now stands at index 4.
    QTest::newRow("2 to 4") << "2" << "4" << "m_pushButton_Ok"
                            << "8/0/0 8/0/1 8/0/2 8/0/3 8/0/4 8/0/5 8/0/6 - - - -|"
                               "9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 - - - -"
                            << "F1 t1 F2 t2 F3 t3 F4 t4 ST PA FG|V1 Z1 V2 Z2 V3 Z3 V4 Z4 PU PA" << "";
    // The new count is stored at once, but the pins stay at four valves. Only when the record is
    // built again do they follow the count 1, which leaves 5 inputs and 4 outputs with their
    // links.
    QTest::newRow("Übernehmen 4 to 1") << "4" << "1" << "m_pushButton_Apply"
                                       << "8/0/0 8/0/1 8/0/2 8/0/3 8/0/4 8/0/5 8/0/6 8/0/7 8/0/8 8/0/9 8/0/10|"
                                          "9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6 9/0/7 9/0/8 9/0/9"
                                       << "F1 t1 F2 t2 F3 t3 F4 t4 ST PA FG|V1 Z1 V2 Z2 V3 Z3 V4 Z4 PU PA"
                                       << "8/0/0 8/0/1 8/0/2 8/0/3 8/0/4|9/0/0 9/0/1 9/0/2 9/0/3";
}

// Links all pins, changes the count in the page and compares links and labels. Inputs on 8 and
// outputs on 9 show at a glance if a link has changed sides or place.
void Tst_Energy_Schema_Blocks::valve_changes()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, button);
    QFETCH(QString, links);
    QFETCH(QString, labels);
    QFETCH(QString, reloaded);
    CZT_Logic_Control *b = build(1172, {from});
    link_all(b->record().m_list_io_input, 8);
    link_all(b->record().m_list_io_output, 9);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bgt::set_editor(dlg, 0, to);
        bt::button(dlg, button.toLatin1().constData())->click();
    });
    // The parameter holds the new text whichever button was pressed, also where the pins have not
    // followed yet.
    QCOMPARE(b->param_value(0), to);
    QCOMPARE(gt::links(b->record()), links);
    QCOMPARE(bt::labels(b->record().m_list_io_input) + QLatin1Char('|') + bt::labels(b->record().m_list_io_output),
             labels);
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    // Reloaded, every link stays (the valves follow the stored count).
    ZT_LOGIC_Control again = b->record();
    again.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // An empty expectation stands for "same as before", since after OK the pins already fit the
    // stored count and building again changes nothing.
    QCOMPARE(gt::links(canvas()->create_logic_control(&again)->record()), reloaded.isEmpty() ? links : reloaded);
}

void Tst_Energy_Schema_Blocks::group_counts()
{
    // 12 groups, then 3: the group pins follow, links of the kept ones stay.
    CZT_Logic_Control *b = build(1308);
    // Unlike the irrigation, this block changes its pins on Übernehmen already: 10 + 12 = 22
    // inputs and 2 + 12 = 14 outputs.
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bgt::set_editor(dlg, 0, QStringLiteral("12"));
        bt::button(dlg, "m_pushButton_Apply")->click();
    });
    // A reference to the live record, not a copy, so the checks after the second dialog see the
    // new state through the same name.
    const ZT_LOGIC_Control &r = b->record();
    QCOMPARE(r.m_list_io_input.size(), 22);
    QCOMPARE(r.m_list_io_output.size(), 14);
    // The offsets start at index 10, so index 18 is the ninth. As with the valves, the label drops
    // its letter from 10 on.
    QCOMPARE(bt::pins(r.m_list_io_input.mid(18)),
             QStringLiteral("O9 Offset Ausgang 9|10 Offset Ausgang 10|11 Offset Ausgang 11|12 Offset Ausgang 12"));
    QCOMPARE(bt::pins(r.m_list_io_output.mid(11)),
             QStringLiteral("10 Wert Ausgang 10|11 Wert Ausgang 11|12 Wert Ausgang 12"));
    link_all(b->record().m_list_io_input, 8);
    link_all(b->record().m_list_io_output, 9);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bgt::set_editor(dlg, 0, QStringLiteral("3"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    // The group pins stand at the end of both lists, so a smaller count only cuts the tail. The 10
    // + 3 inputs and 2 + 3 outputs that are left keep the links they had.
    QCOMPARE(gt::links(r), QStringLiteral("8/0/0 8/0/1 8/0/2 8/0/3 8/0/4 8/0/5 8/0/6 8/0/7 8/0/8 8/0/9 8/0/10 8/0/11 "
                                          "8/0/12|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4"));
    QCOMPARE(bt::labels(r.m_list_io_input.mid(10)), QStringLiteral("O1 O2 O3"));

    // "0", no number or a sign below: one group, "1" stored; a count above
    // the record keeps its text with the groups that fit.
    struct Case {
        const char *count;
        int inputs;
        int outputs;
        const char *after;
    };
    // Here the text may be changed: a count below one is stored as "1", because this block has at
    // least one group, whereas the irrigation keeps "0" and shows no valves. " 3" is read as 3 and
    // kept. "200" ends at 128 inputs, which is 128 - 10 = 118 groups and so 120 outputs.
    for (const Case &c : {Case{"0", 11, 3, "1"}, Case{"", 11, 3, "1"}, Case{"-2", 11, 3, "1"},
                          Case{" 3", 13, 5, " 3"}, Case{"200", 128, 120, "200"}}) {
        CZT_Logic_Control *k = build(1308, {c.count});
        QCOMPARE(k->record().m_list_io_input.size(), c.inputs);
        QCOMPARE(k->record().m_list_io_output.size(), c.outputs);
        QCOMPARE(k->param_value(0), QString::fromLatin1(c.after));
        auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(k);
        // The generator must use the groups really present, 118 for the text "200", or its rows
        // would go past the pins.
        QCOMPARE(int(logic_generator_members(k, g->generator())), c.inputs - 10);
    }
}

// Checks how the pages write values back: number texts are put in the editor's form, rows out of
// index order reach their own parameter, and parameters without a row are left alone.
void Tst_Energy_Schema_Blocks::energy_pages()
{
    // An untouched OK writes every row as it shows: "0.0010" as 0.001.
    CZT_Logic_Control *b = build(1300);
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { bt::button(dlg, "m_pushButton_Ok")->click(); });
    QCOMPARE(bt::params(b->record()), QStringLiteral("Hysterese=2|Vertärkung P=0.001|Restenergie=50|Typ Überschuss=0"));

    // The run time's rows: parameter 2 above parameter 1, each written back
    // to its own index.
    CZT_Logic_Control *lz = build(1309);
    with_dialog(lz, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // The list of editors follows the rows on the page, so place 1 holds parameter 2 and place
        // 2 holds parameter 1. bgt::set_editor below takes the parameter index instead: 1500 for
        // index 2 ends up as "Leistung Verbraucher".
        QCOMPARE(dlg->editors().value(1).m_param_index, 2);
        QCOMPARE(dlg->editors().value(2).m_param_index, 1);
        bgt::set_editor(dlg, 2, QStringLiteral("1500"));
        bgt::set_editor(dlg, 1, QStringLiteral("250"));
        bgt::set_editor(dlg, 4, QStringLiteral("2"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(bt::params(lz->record()), QStringLiteral("Typ Überschuss=0|Restenergie=250|Leistung Verbraucher=1500|"
                                                      "Zeit Zuschaltung=120|Zeit Faktor=2"));

    // The shading page leaves the hidden parameters as they are.
    CZT_Logic_Control *be = build(1307, {"1", "71", "61", "5"});
    with_dialog(be, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bgt::set_editor(dlg, 4, QStringLiteral("40"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(bt::params(be->record()).section(QLatin1Char('|'), 0, 4),
             QStringLiteral("Typ=1|Lamelle Breite=71|Lamelle Abstand=61|Reserve=5|Windsicherheit Grenzwert=40"));
}

// Blocks "typ" or "typ:param 0", prep: "linked" links every pin to
// 7/0/<index>, "weather" stores 1400/0/19 as the weather station does;
// runs "g<i>:<answer>".
void Tst_Energy_Schema_Blocks::generate_data()
{
    // The expected tree reads "main group name[middle group name: range of sub groups]". Links are
    // the inputs, a bar, then the outputs, and an empty text means they are not compared. Entries
    // list only picked addresses, not the whole range.
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links"); // of the last run's block
    QTest::addColumn<QString>("entries");
    // Eleven inputs take 0 to 10 and ten outputs 11 to 20. The links set beforehand are all
    // replaced by the new addresses.
    QTest::newRow("irrigation 607/3/0")
        << "1172" << "linked" << QStringList{"g0:607/3/0"} << "607/0/0" << "607 Schema[3 Anlage: 0-20]"
        << "607/3/0 607/3/1 607/3/2 607/3/3 607/3/4 607/3/5 607/3/6 607/3/7 607/3/8 607/3/9 607/3/10|"
           "607/3/11 607/3/12 607/3/13 607/3/14 607/3/15 607/3/16 607/3/17 607/3/18 607/3/19 607/3/20"
        << "607/3/0=1 Ventil 1 Freigabe;607/3/1=17 Ventil 1 Laufzeit;607/3/7=17 Ventil 4 Laufzeit;"
           "607/3/8=1 Start;607/3/9=1 Pause;607/3/10=1 Freigabe;607/3/11=1 Ventil 1 Ausgang;"
           "607/3/12=17 Ventil 1 Restzeit;607/3/18=17 Ventil 4 Restzeit;607/3/19=1 Pumpe;"
           "607/3/20=1 Pause aktiv (Info)";
    // Without valves only the five fixed pins are left, so the rows run from 0 to 4 with no gap
    // where the valves would be.
    QTest::newRow("irrigation without valves")
        << "1172:0" << "" << QStringList{"g0:607/1/0"} << "607/0/0" << "607 Schema[1 Anlage: 0-4]"
        << "607/1/0 607/1/1 607/1/2|607/1/3 607/1/4"
        << "607/1/0=1 Start;607/1/2=1 Freigabe;607/1/3=1 Pumpe;607/1/4=1 Pause aktiv (Info)";
    // The second proposal shows what carries over: main group 600 and sub group 5 come from the
    // first answer, while the middle group 1 is the second block's own index. That run is
    // cancelled, so the tree holds the first block alone, 16 rows from 5 to 20.
    QTest::newRow("filter valve, then heat generator")
        << "1170,1171" << "" << QStringList{"g0:600/2/5", "g1:~"} << "607/0/0 600/1/5"
        << "600 Schema[2 Anlage: 5-20]" << ""
        << "600/2/5=14 Betriebsart (0=Aus,1=Filtern usw.);600/2/9=17 Zeit Filtern Stunden.);"
           "600/2/10=17 Zykl. Rückspülen Zeit Rückspülen Sek.);600/2/19=11 Timer (Info);"
           "600/2/20=11 Schritt (Info)";
    QTest::newRow("heat generator")
        << "1171" << "" << QStringList{"g0:607/0/0"} << "607/0/0" << "607 Schema[0 Anlage: 0-15]" << ""
        << "607/0/0=17 Temp. Wärmeerzeuger;607/0/11=6 Anforderung Kessel analog;607/0/15=17 Legionellenausheizung Zeit";
    // The second input and the second output keep the link 7/0/1 they had. Their rows 609/2/11 and
    // 609/2/14 are written to the tree all the same, so the range 10 to 14 has no gap.
    QTest::newRow("PV load from 609/2/10")
        << "1301" << "linked" << QStringList{"g0:609/2/10"} << "609/0/0" << "609 Energie[2 Anlage: 10-14]"
        << "609/2/10 7/0/1 609/2/12|609/2/13 7/0/1"
        << "609/2/10=14 Betriebsart;609/2/11=1 Freigabe Vorgänger;609/2/12=17 Überschuss*;"
           "609/2/13=1 Freigabe Verbraucher;609/2/14=1 Freigabe Nachfolger";
    // Only input 1, the release, keeps its earlier link; the other nine pins take the new
    // addresses.
    QTest::newRow("PV run time")
        << "1309" << "linked" << QStringList{"g0:609/1/0"} << "609/0/0" << "609 Energie[1 Anlage: 0-9]"
        << "609/1/0 7/0/1 609/1/2 609/1/3 609/1/4 609/1/5 609/1/6|609/1/7 609/1/8 609/1/9"
        << "609/1/4=1 Start Laufzeit manuell;609/1/5=1 Start manuell (ODER);609/1/9=17 Laufzeit Rest";
    // Azimuth and elevation go to the fixed addresses 1400/0/19 and 1400/0/20, so the numbers of
    // the block's own range close up behind them: 21 pins less two give 19 rows, 0 to 18. The
    // names of the station's groups stay, while its entry "Azimut WS" becomes "Azimut".
    QTest::newRow("shading from 608/1/0, the station's entry written anew")
        << "1307" << "weather" << QStringList{"g0:608/1/0"} << "608/0/0"
        << "1400 Wetter[0 Wetterstation: 19-20] 608 Beschattung[1 Anlage: 0-18]"
        << "608/1/0 608/1/1 608/1/2 1400/0/19 1400/0/20 608/1/3 608/1/4 608/1/5 608/1/6 608/1/7 608/1/8 608/1/9 "
           "608/1/10 608/1/11 608/1/12|608/1/13 608/1/14 608/1/15 608/1/16 608/1/17 608/1/18"
        << "608/1/2=17 Windgeschwindigkeit;1400/0/19=17 Azimut;1400/0/20=17 Elevation;"
           "608/1/12=6 Pos Lamelle Beschattung aus;608/1/18=1 Pos. Elevation Ok (info)";
    QTest::newRow("motion light")
        << "1304" << "" << QStringList{"g0:609/3/0"} << "609/0/0" << "609 Energie[3 Anlage: 0-5]"
        << "609/3/0 609/3/1 609/3/2 609/3/3|609/3/4 609/3/5" << "609/3/2=11 Zeit Abschaltung;609/3/5=17 Restzeit";
    QTest::newRow("pressure valve")
        << "1305" << "" << QStringList{"g0:609/5/0"} << "609/0/0" << "609 Energie[5 Anlage: 0-5]"
        << "609/5/0 609/5/1|609/5/2 609/5/3 609/5/4 609/5/5" << "609/5/1=1 Auf/Zu;609/5/5=17 Restzeit Laufzeit";
    QTest::newRow("brightness light")
        << "1306" << "" << QStringList{"g0:609/6/0"} << "609/0/0" << "609 Energie[6 Anlage: 0-4]"
        << "609/6/0 609/6/1 609/6/2 609/6/3|609/6/4" << "609/6/1=17 Helligkeit Istwert;609/6/4=1 Freigabe Verbraucher";
    QTest::newRow("immersion heater")
        << "1300" << "" << QStringList{"g0:609/7/0"} << "609/0/0" << "609 Energie[7 Anlage: 0-6]"
        << "609/7/0 609/7/1 609/7/2 609/7/3 609/7/4|609/7/5 609/7/6"
        << "609/7/0=14 Betriebsart(0=AUTO,1=E,2=A)*;609/7/5=6 Steller 0-100%;609/7/6=1 1x Ladung (info)";
}

// Builds the blocks, answers the prompt of each run and compares what was proposed, what stands in
// the tree and what the last block is linked to.
void Tst_Energy_Schema_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QString, proposals);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, entries);
    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &entry : blocks.split(QLatin1Char(','))) {
        // Without a colon indexOf gives -1, and left(-1) returns the whole entry, so "1170" is
        // read as the type with default values.
        const int colon = entry.indexOf(QLatin1Char(':'));
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(
            build(entry.left(colon).toInt(), colon > 0 ? QStringList{entry.mid(colon + 1)} : QStringList()));
        QVERIFY(b);
        if (prep == QLatin1String("linked")) {
            link_all(b->record().m_list_io_input, 7);
            link_all(b->record().m_list_io_output, 7);
        }
        made << b;
    }
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    if (prep == QLatin1String("weather")) {
        addr.add_or_update_addr_hg(ZT_Addr_HG(1400, "Wetter"));
        addr.add_or_update_addr_mg(ZT_Addr_MG(1400, 0, "Wetterstation"));
        // A name and a type other than the generator's, so that the row can tell an entry written
        // anew from one left alone.
        addr.add_or_update_addr_db(ZT_Addr_Db(1400, 0, 19, "Azimut WS", 9));
    }
    CZT_Logic_Control_Generating *last = nullptr;
    for (const QString &run : runs) {
        const int colon = run.indexOf(QLatin1Char(':'));
        // For "g1:~" the text between the g and the colon is the place in the list of built
        // blocks. The part after the colon is the answer, with "~" for a cancelled prompt.
        last = made.value(run.mid(1, colon - 1).toInt());
        QVERIFY(last);
        const QString text = run.mid(colon + 1);
        m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
        last->slot_generate_address();
    }
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    // Looks at the first box only: a second run that is cancelled must not hide that the first one
    // went through.
    QCOMPARE(m_boxes->texts.value(0), QString::fromUtf8(k_ok));
    QCOMPARE(gt::tree_text(addr), tree);
    if (!links.isEmpty())
        QCOMPARE(gt::links(last->record()), links);
    QCOMPARE(gt::entries_fault(addr, entries), QString());
}

// Start pressed in the open page after a change there ("count" into
// parameter 0, "name" into the name field): what the prompt met and what
// was written.
void Tst_Energy_Schema_Blocks::generate_from_page_data()
{
    // inputs_at_prompt tells whether the page had been applied when the question came up. An empty
    // tree goes with a cancelled prompt, after which nothing may have been written.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("inputs_at_prompt");
    QTest::addColumn<QString>("tree");
    // The page is applied before the prompt, so the block already has 10 + 4 = 14 inputs there.
    // With 2 + 4 outputs that makes the 20 rows 0 to 19.
    QTest::newRow("constant light 2 to 4") << 1308 << "2" << "count:4" << "609/4/0" << 14
                                           << "609 Energie[4 Anlage: 0-19]";
    // The irrigation applies its page only after the prompt.
    QTest::newRow("irrigation 2 to 4") << 1172 << "2" << "count:4" << "607/2/0" << 7 << "607 Schema[2 Anlage: 0-20]";
    QTest::newRow("irrigation cancelled") << 1172 << "2" << "count:4" << "~" << 7 << "";
    // A count stored while the valves stand at 4: they stay until the apply.
    QTest::newRow("irrigation stored 2 over 4, cancelled") << 1172 << "4" << "stored:2" << "~" << 11 << "";
    // The name typed in the page is not taken over by this block, so the middle group is called
    // "Anlage". As no weather station was stored before, main group 1400 is created without a name
    // and its middle group is called "Azimut".
    QTest::newRow("shading renamed") << 1307 << "0" << "name:Süd" << "608/2/0" << 15
                                     << "608 Beschattung[2 Anlage: 0-18] 1400 [0 Azimut: 19-20]";
    QTest::newRow("PV load renamed") << 1301 << "10" << "name:Süd" << "609/2/0" << 3 << "609 Energie[2 Süd: 0-4]";
    // The name is applied before the question and stays in the record after a cancel; only the
    // tree remains empty.
    QTest::newRow("PV load renamed, cancelled") << 1301 << "10" << "name:Süd" << "~" << 3 << "";
}

// Changes the open page, starts the generator from it and catches the block's state at the moment
// the prompt appears.
void Tst_Energy_Schema_Blocks::generate_from_page()
{
    QFETCH(int, typ);
    QFETCH(QString, from);
    QFETCH(QString, work);
    QFETCH(QString, answer);
    QFETCH(int, inputs_at_prompt);
    QFETCH(QString, tree);
    CZT_Logic_Control *b = build(typ, {from});
    // Stays at -1 if no prompt comes up at all, and becomes -2 if the block no longer exists by
    // then. Either value makes the comparison below fail with a clear number.
    int at_prompt = -1;
    m_boxes->prompt_answers = QStringList{answer == QLatin1String("~") ? QString() : answer};
    // Turns null by itself when the block is deleted, so the work run inside the event filter
    // cannot reach into a block that has gone.
    const QPointer<CZT_Logic_Control> block(b);
    Prompt_Shown shown([&] { at_prompt = block ? block->record().m_list_io_input.size() : -2; });
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        const QString value = work.section(QLatin1Char(':'), 1);
        if (work.startsWith(QLatin1String("count")))
            bgt::set_editor(dlg, 0, value);
        else if (work.startsWith(QLatin1String("stored")))
            b->set_param_value(0, value);
        else
            dlg->findChild<QPlainTextEdit *>()->setPlainText(value);
    }));
    QCOMPARE(at_prompt, inputs_at_prompt);
    // After a cancel the pins must be those seen at the prompt, so the change in the page has not
    // reached them.
    if (tree.isEmpty())
        QCOMPARE(b->record().m_list_io_input.size(), inputs_at_prompt);
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree), tree);
    if (work.startsWith(QLatin1String("name")))
        QCOMPARE(QString::fromUtf8(b->record().m_str_name), typ == 1307 ? QStringLiteral("Anlage") : QStringLiteral("Süd"));
    // Eleven inputs from 0 to 10 and ten outputs from 11 to 20: the last output at 607/2/20 proves
    // that the addresses were given out with four valves.
    if (typ == 1172 && !tree.isEmpty()) {
        QCOMPARE(b->record().m_list_io_input.size(), 11);
        QCOMPARE(b->record().m_list_io_output.last().io.address(), ZT_Addr(607, 2, 20));
    }
}

// The irrigation applies its count after the question, which looks at
// the start address alone: the rows the new count adds overwrite what
// they meet unasked.
void Tst_Energy_Schema_Blocks::generate_from_page_new_rows_unasked()
{
    CZT_Logic_Control *b = build(1172, {"2"});
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // Two valves take 7 + 6 = 13 rows, 0 to 12, and four take 0 to 20. An entry at 15 is therefore
    // met only by the rows that the new count adds.
    addr.add_or_update_addr_db(ZT_Addr_Db(607, 2, 15, "Alt", 1));
    m_boxes->prompt_answers = QStringList{"607/2/0"};
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { bgt::set_editor(dlg, 0, "4"); }));
    // The list has the success text alone, so no question about the existing entry was shown.
    QCOMPARE(m_boxes->texts, QStringList{"Variablen erfolgreich generiert"});
    QVERIFY(addr.find_addr_db(ZT_Addr(607, 2, 15))->m_str_comment != QByteArray("Alt"));
    QCOMPARE(b->record().m_list_io_input.size(), 11);
}

// Checks the values the generated entries start with, together with a link that must survive and
// an entry that must be replaced.
void Tst_Energy_Schema_Blocks::start_values()
{
    // Two groups from 609/4/0: 16 rows, start values in the stored
    // addresses, input 2 keeps its link.
    CZT_Logic_Control *b = build(1308, {"2"});
    b->record().m_list_io_input[2].io.set_address(7, 7, 7);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // Lies inside the new range of 16 rows and has to come out as "Manuell Zeit". A Yes is kept
    // ready for a question on the way, which is why the success text is looked for as the last
    // box.
    addr.add_or_update_addr_db(ZT_Addr_Db(609, 4, 9, "Alt", 11));
    m_boxes->prompt_answers = QStringList{"609/4/0"};
    m_boxes->answers = gt::box_answers({"Yes"});
    dynamic_cast<CZT_Logic_Control_Generating *>(b)->slot_generate_address();
    QCOMPARE(m_boxes->texts.last(), QString::fromUtf8(k_ok));
    QCOMPARE(gt::tree_text(addr), QStringLiteral("609 Energie[4 Anlage: 0-15]"));
    QCOMPARE(gt::entries_fault(addr, QStringLiteral("609/4/2=11 Helligkeit Istwert*;609/4/10=11 Offset 1;"
                                                    "609/4/11=11 Offset 2;609/4/12=1 Manuell aktiv;"
                                                    "609/4/13=11 Manuell Restzeit;609/4/14=6 Wert Ausgang 1;"
                                                    "609/4/15=6 Wert Ausgang 2;609/4/9=11 Manuell Zeit")),
             QString());
    QStringList values;
    // The lookup is used without a null check; the tree comparison above has already made sure
    // that 0 to 15 exist. In the expected list the setpoints 3 to 6 and the manual setpoint 8
    // start at 100, the manual time 9 at 600, and the offsets and outputs at 0.
    for (int ug = 0; ug <= 15; ++ug)
        values << QString::number(addr.find_addr_db(ZT_Addr(609, 4, ug))->get_value());
    QCOMPARE(values.join(QLatin1Char(' ')), QStringLiteral("1 1 0 100 100 100 100 0 100 600 0 0 0 0 0 0"));
    // Input 2 stays on 7/7/7, yet its number 609/4/2 is not given to the next pin, and the entry
    // for it is in the tree.
    QCOMPARE(gt::links(b->record()), QStringLiteral("609/4/0 609/4/1 7/7/7 609/4/3 609/4/4 609/4/5 609/4/6 609/4/7 "
                                                    "609/4/8 609/4/9 609/4/10 609/4/11|609/4/12 609/4/13 609/4/14 "
                                                    "609/4/15"));
    QCOMPARE(QString::fromUtf8(addr.find_addr_hg(609)->m_str_name), QStringLiteral("Energie"));
}

void Tst_Energy_Schema_Blocks::online_apply()
{
    // Übernehmen with a new count: the record sent has the new count with
    // the pins as they were; the constant light's groups follow afterwards,
    // the irrigation's valves only OK.
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    struct Case {
        int typ;
        int count;
        int inputs; // after Übernehmen
        int outputs;
    };
    for (const Case &c : {Case{1308, 5, 15, 7}, Case{1172, 2, 11, 10}}) {
        CZT_Logic_Control *b = canvas()->create_new_block(c.typ, 40, 40);
        // A copy, because the block's own record changes with the apply, and the message has to be
        // compared with the pins from before.
        const ZT_LOGIC_Control before = b->record();
        // Lets the messages from making the block arrive before the list is cleared, so the count
        // below covers the apply alone.
        tt::Fake_Controller::pump(100);
        fake.clear_received();
        with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(c.count);
            bt::button(dlg, "m_pushButton_Apply")->click();
        });
        QVERIFY(fake.wait_for_message(523));
        // Waits on after the first message has come, so that a second one sent late would still be
        // counted.
        tt::Fake_Controller::pump(100);
        QCOMPARE(fake.count(523), 1);
        const QByteArray payload = fake.received(523).value(0).payload;
        // The record's text ends at the first zero byte of the payload, and only that part is
        // read.
        ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
        QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QString::number(c.count));
        // The message carries the new count with the old pins: for the constant light 11 inputs go
        // out although the block itself ends up with 10 + 5 = 15. The irrigation keeps its 11 and
        // 10 on both sides.
        QCOMPARE(got.m_list_io_input.size(), before.m_list_io_input.size());
        QCOMPARE(got.m_list_io_output.size(), before.m_list_io_output.size());
        QCOMPARE(b->record().m_list_io_input.size(), c.inputs);
        QCOMPARE(b->record().m_list_io_output.size(), c.outputs);
    }
    // screenshots runs next in the same window and should not work against a fake controller that
    // is gone.
    g_network_client->close_connection();
}

// Draws the blocks in three languages. Captions are looked up when a block is made, so each
// language needs its translator installed first and then fresh blocks.
void Tst_Energy_Schema_Blocks::screenshots()
{
    // The translations are loaded from a resource path below, so the resources have to be set up
    // first.
    zt_shell_init_resources();
    m_w->resize(1600, 1100);
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        init();
        // The eight schematics, four a shot.
        const QList<int> types = schema_block_types();
        for (int half = 0; half < 2; ++half) {
            init();
            for (int i = 0; i < 4; ++i) {
                ZT_LOGIC_Control r = bt::record(canvas(), types[half * 4 + i], {});
                // A grid of two by two. A block is 384 by 352, so steps of 400 and 380 leave 16
                // pixels between the columns and 28 between the rows.
                r.m_x = 10 + (i % 2) * 400;
                r.m_y = 10 + (i / 2) * 380;
                r.m_str_name = "Anlage";
                CZT_Logic_Control *b = canvas()->create_logic_control(&r);
                b->show();
            }
            QVERIFY(ot::screenshot(m_w->form, QStringLiteral("energy_schema_blocks/schemas_%1_%2").arg(half + 1).arg(language)));
        }
        init();
        ZT_LOGIC_Control valves = bt::record(canvas(), 1172, {"10"});
        valves.m_x = 10;
        valves.m_y = 10;
        CZT_Logic_Control *irrigation = canvas()->create_logic_control(&valves);
        irrigation->show();
        ZT_LOGIC_Control light = bt::record(canvas(), 1308, {"12"});
        // The irrigation ends at 10 + 384 = 394, so the constant light at 420 stands clear of it.
        // Ten valves and twelve groups show the labels without a letter too.
        light.m_x = 420;
        light.m_y = 10;
        CZT_Logic_Control *groups = canvas()->create_logic_control(&light);
        groups->show();
        // The group captions follow the language, as twelve groups give 22 inputs and the last two
        // are read here.
        if (language == QLatin1String("en")) {
            QCOMPARE(bt::pins(groups->record().m_list_io_input.mid(20)),
                     QStringLiteral("11 Output offset 11|12 Output offset 12"));
            // The irrigation's captions stand as written.
            QCOMPARE(bt::pins(irrigation->record().m_list_io_input.mid(20)),
                     QStringLiteral("ST Start|PA Pause|FG Freigabe"));
        }
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("energy_schema_blocks/irrigation_constant_light_") + language));
        // Taken out before the next language is installed, so that no text can fall back to the
        // previous one.
        if (language != QLatin1String("de"))
            QCoreApplication::removeTranslator(&translator);
    }
    m_w->resize(1100, 700);
}

TARNO_TEST_MAIN(Tst_Energy_Schema_Blocks)
#include "tst_energy_schema_blocks.moc"

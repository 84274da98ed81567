// Every classic button, label, picture and shape in its looks, rendered
// offscreen to test-shots/classic_controls/ in German, English and Russian; and the
// folder's catalogues, which hold every text of its sources in the three
// languages.
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTranslator>

#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_flipswitch.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "shell/zt_gui_translator.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

// One cell of the controls sheet: which type to build, its size, the parameters that differ from
// the record's defaults, and the state to put it in.
struct Shot_Item {
    int typ;
    QSize size;
    QStringList params; // "index=value"
    const char *look;   // what the cell shows (not translated)
    // With -1 shots_render does not call set_on_state at all, so the control shows what it has
    // after apply_properties.
    int on_state;       // -1 leave, 0 off, 1 on
    int transparenz;
};

// The cells appear in the order of this table. The picture names lampe_aus and lampe_ein must
// match the keys that sheets() puts into the host's image list. Rows come in groups of one type
// that differ in state, rotation, zoom or alignment.
const Shot_Item k_shot_items[] = {
    {120, {200, 60}, {"12=lampe_aus", "13=lampe_ein"}, "aus, Grafik", 0, 100},
    {120, {200, 60}, {"12=lampe_aus", "13=lampe_ein"}, "ein, Grafik", 1, 100},
    {100, {200, 40}, {"10=lampe_aus", "11=lampe_ein"}, "aus", 0, 100},
    {100, {200, 40}, {"10=lampe_aus", "11=lampe_ein"}, "ein", 1, 100},
    {125, {120, 50}, {}, "", -1, 100},
    {0, {160, 60}, {"1=3", "4=FFD200"}, "0°", -1, 100},
    {0, {160, 60}, {"1=3", "4=FFD200", "5=90"}, "90°", -1, 100},
    {0, {160, 60}, {"1=3", "4=FFD200", "6=50"}, "Zoom 50", -1, 100},
    {1, {160, 60}, {"4=2"}, "42", -1, 100},
    {1, {160, 60}, {"4=2", "8=90"}, "90°", -1, 100},
    {1, {160, 60}, {"4=2", "9=50", "10=1"}, "Zoom 50, rechts", -1, 100},
    {18, {160, 60}, {"0=3", "10=Aus", "14=Ein", "16=00A000", "13=FF4040"}, "0", 0, 100},
    {18, {160, 60}, {"0=3", "10=Aus", "14=Ein", "16=00A000", "13=FF4040"}, "1", 1, 100},
    {14, {160, 100}, {"0=Bild", "1=3", "5=lampe_ein", "6=2", "7=2"}, "rechts unten", -1, 100},
    {14, {160, 100}, {"0=Bild", "5=lampe_ein", "8=0"}, "gestreckt", -1, 50},
    {15, {160, 100}, {"0=Aus", "10=Ein", "5=lampe_aus", "6=lampe_ein"}, "aus", 0, 100},
    {15, {160, 100}, {"0=Aus", "10=Ein", "5=lampe_aus", "6=lampe_ein"}, "ein", 1, 100},
};

// The index is the value of parameter 0 of the shape control, so index 5 is the arrow. The entries
// are also the source texts looked up in the context CZT_Gui_Control_Form, so rewording one loses
// its translation. The loop in sheets() runs over exactly these seven.
const char *const k_shape_looks[] = {"Linie horizontal", "Linie vertikal", "Rechteck", "Kreis",
                                     "Dreieck", "Pfeil", "Dreieck/Kreis"};

QPixmap shots_lamp(bool on)
{
    QPixmap p(64, 64);
    // A new QPixmap has undefined content. The transparent fill is also what lets the control's
    // background show around the lamp.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 3));
    g.setBrush(on ? QColor(255, 210, 0) : QColor(90, 90, 90));
    g.drawEllipse(QRect(8, 4, 48, 44));
    g.fillRect(QRect(22, 50, 20, 10), Qt::lightGray);
    return p;
}

// Splits at the first equals sign, so a value may itself contain one: "5=90" sets parameter 5 to
// "90". An entry without the sign would use its whole text both as index and as value, so the
// tables must always write it.
void shots_set_params(ZT_GUI_Control &r, const QStringList &overrides)
{
    for (const QString &o : overrides) {
        const int eq = o.indexOf(QLatin1Char('='));
        set_param(r, o.left(eq).toInt(), o.mid(eq + 1).toUtf8());
    }
}

// Builds one control, brings it into the wanted state and returns its picture. The unique_ptr
// deletes the control on return, so it is no longer on the page when the next cell is rendered.
QImage shots_render(Tile_World &world, int typ, const QSize &size, const QStringList &params, int on_state,
                    int transparenz)
{
    ZT_GUI_Control r = tile_record(typ, size.width(), size.height());
    r.m_transparenz = transparenz;
    r.m_str_font = "DejaVu Sans,10,-1,0";
    set_addr(r, 0, ZT_Addr(4, 1, 1));
    // The overrides go into the record before the control is made and before apply_properties
    // reads them.
    shots_set_params(r, params);
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->resize(size);
    c->apply_properties();
    c->show();
    // The state is set after apply_properties and show, so neither of them can put it back.
    if (on_state >= 0)
        c->set_on_state(on_state != 0);
    return render(c.get());
}

using Key = tt::Catalogue_Key;

QString shots_unescape(QString s)
{
    // The scanner reads source text, where a line break is a backslash followed by n, while the
    // catalogue key holds the real character. Only the newline and tab escapes are translated;
    // others stay as written.
    return s.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
}

// tr("...") under the class of the member function it stands in, and
// QT_TRANSLATE_NOOP("context", "...").
QSet<Key> shots_source_texts(const QString &folder)
{
    // Scans line by line and remembers the class of the last member function definition as the
    // context. A string that is split over lines, or a tr call with further arguments, does not
    // match the patterns and is not collected. Duplicates collapse in the set.
    QSet<Key> out;
    // Matches a definition that starts in the first column, with an optional return type before
    // the class: "void CZT_Foo::paint(" gives CZT_Foo. The lookahead for a non-space character
    // keeps indented calls inside a body from changing the context.
    const QRegularExpression def(QStringLiteral("^(?=\\S)(?:.*[\\s*&])?(CZT_\\w+)::~?\\w+\\("));
    const QRegularExpression tr(QStringLiteral("\\btr\\(\"([^\"]*)\"\\)"));
    const QRegularExpression noop(QStringLiteral("QT_TRANSLATE_NOOP\\(\"(\\w+)\",\\s*\"([^\"]*)\"\\)"));
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        // Starts empty for each file, so the last class of one file does not carry over into the
        // next.
        QString context;
        const QString code = QString::fromUtf8(tt::read_file(dir.filePath(name)));
        for (const QString &line : code.split(QLatin1Char('\n'))) {
            // The definition is looked for before the texts of the same line, so a one-line
            // function already counts under its own class.
            const QRegularExpressionMatch d = def.match(line);
            if (d.hasMatch())
                context = d.captured(1);
            QRegularExpressionMatchIterator it = tr.globalMatch(line);
            while (it.hasNext())
                out.insert(Key(context, shots_unescape(it.next().captured(1))));
            it = noop.globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                // The macro names its context itself, so the class remembered from the definitions
                // is not used.
                out.insert(Key(m.captured(1), shots_unescape(m.captured(2))));
            }
        }
    }
    return out;
}

} // namespace

class Tst_Classic_Shots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_classic_controls();
        zt_shell_init_resources();
    }
    void sheets_data();
    void sheets();
    void catalogues_data();
    void catalogues();
};

void Tst_Classic_Shots::sheets_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("form_title");
    QTest::newRow("de") << "de" << "Form";
    QTest::newRow("en") << "en" << "Shape";
    QTest::newRow("ru") << "ru" << "Фигура";
}

void Tst_Classic_Shots::sheets()
{
    QFETCH(QString, lang);
    QFETCH(QString, form_title);
    QTranslator qm;
    // The source texts are German, so that run needs no translator and shows them as they are.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    Tile_World world;
    world.m_host.m_images.insert(QStringLiteral("lampe_aus"), shots_lamp(false));
    world.m_host.m_images.insert(QStringLiteral("lampe_ein"), shots_lamp(true));
    world.add_addr(4, 1, 1, "Wert", 14, 42);
    // Read while the translator is installed but compared only after it has been removed, because
    // a failing comparison leaves the function at once.
    const QString form = CZT_Gui_Control::type_title(17);
    Shot_Sheet controls(5);
    for (const Shot_Item &it : k_shot_items) {
        const QImage img = shots_render(world, it.typ, it.size, it.params, it.on_state, it.transparenz);
        QVERIFY(!img.isNull());
        // The type title is translated; the remark about the look stays German in all three
        // sheets.
        controls.add(CZT_Gui_Control::type_title(it.typ) + QLatin1Char('\n') + QString::fromUtf8(it.look), img);
    }
    Shot_Sheet shapes(4);
    // Two cells for each shape, off and then on, which makes 14 cells before the rotated arrows.
    for (int s = 0; s < 7; ++s)
        for (int on = 0; on < 2; ++on) {
            const QStringList params{QStringLiteral("0=%1").arg(s), QStringLiteral("1=Wert "), QStringLiteral("7=1"),
                                     QStringLiteral("10=12"), QStringLiteral("14=FFD200")};
            shapes.add(QStringLiteral("%1 %2 %3").arg(s).arg(QCoreApplication::translate(
                           "CZT_Gui_Control_Form", k_shape_looks[s])).arg(on ? "ein" : "aus"),
                       shots_render(world, 17, QSize(140, 90), params, on, 100));
        }
    for (const char *rot : {"0", "90", "45", "180", "-90"})
        shapes.add(QStringLiteral("%1 %2°").arg(QCoreApplication::translate("CZT_Gui_Control_Form", "Pfeil"),
                                                 QLatin1String(rot)),
                   shots_render(world, 17, QSize(140, 90), {"0=5", QStringLiteral("15=%1").arg(rot)}, 1, 100));
    // The rounded corner, three times enlarged.
    const QImage rect = shots_render(world, 17, QSize(140, 90), {"0=2", "10=12", "14=FFD200"}, 1, 100);
    // The crop of 60 x 36 becomes 180 x 108, so the proportions hold. Scaling without smoothing is
    // the Qt default and keeps single pixels visible, which is the point of the enlargement.
    shapes.add(QStringLiteral("x3"), rect.copy(0, 0, 60, 36).scaled(180, 108));
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(form, form_title);
    QVERIFY(controls.image().save(tarno_test::shot_path(QStringLiteral("classic_controls"), QStringLiteral("classic_controls_%1.png").arg(lang))));
    QVERIFY(shapes.image().save(tarno_test::shot_path(QStringLiteral("classic_controls"), QStringLiteral("classic_shapes_%1.png").arg(lang))));
}

void Tst_Classic_Shots::catalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// Every text of the folder's sources has a translation in each language
// (the folder's catalogues of that language taken together).
void Tst_Classic_Shots::catalogues()
{
    QFETCH(QString, lang);
    const QString folder = tt::source_path(QStringLiteral("gui/classic"));
    const QDir ts_dir(folder + QStringLiteral("/translations"));
    // Catalogues of one language are merged into one map. For a key found in more than one file
    // the value read last stays.
    QMap<Key, QString> ts;
    int files = 0;
    for (const QString &f : ts_dir.entryList({QStringLiteral("*_%1.ts").arg(lang)}, QDir::Files)) {
        QString file_lang;
        const QMap<Key, QString> one = tt::read_catalogue(ts_dir.filePath(f), &file_lang);
        QVERIFY2(!one.isEmpty(), qPrintable(f));
        // The language stated inside the catalogue has to agree with the one in its file name.
        QCOMPARE(file_lang, lang);
        for (auto it = one.begin(); it != one.end(); ++it)
            ts.insert(it.key(), it.value());
        ++files;
    }
    QVERIFY(files >= 2);
    const QSet<Key> wanted = shots_source_texts(folder);
    // A lower bound on purpose: if the patterns stopped matching the sources, the set would be
    // empty and the search for missing texts below would pass without having checked anything.
    QVERIFY(wanted.size() > 100);
    QStringList missing;
    // value() gives an empty string for a key that is absent and for one whose translation is
    // empty, so both count as missing.
    for (const Key &k : wanted)
        if (ts.value(k).isEmpty())
            missing << k.first + QStringLiteral(": ") + k.second;
    // A QSet has no fixed order, so the list is sorted to make the message the same from run to
    // run.
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

TARNO_TEST_MAIN(Tst_Classic_Shots)
#include "tst_classic_shots.moc"

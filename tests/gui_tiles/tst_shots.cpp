// Every keyboard, both message boxes, a tile popup with its level slider
// and the settings grid in both layouts, rendered offscreen to
// test-shots/tiles/; and the catalogues of this folder, which hold every text
// in German, English and Russian and reach the popups through the program's
// built-in catalogue.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_hausstatus_base.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "shell/zt_gui_translator.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "tiles_test_support.h"

using namespace tiles_test;

namespace {

// A small blind-like popup: level slider with minus and plus beside it.
class Level_Popup : public CZT_Gui_Control_Popup_Base_Zt {
public:
    using CZT_Gui_Control_Popup_Base_Zt::CZT_Gui_Control_Popup_Base_Zt;
    // Read at paint time, so a test can move the slider between two shots by plain assignment;
    // level_popup goes from 35 to 100 that way.
    float level = 35;

protected:
    // The picture comes from the base class's drawing helpers alone, with no child widgets. Later
    // calls paint over earlier ones, so the frame has to come first and the symbols after the
    // buttons they sit on.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw_frame(&p, QColor(QStringLiteral("#434b51")), QColor(QStringLiteral("#dfdfdf")), QStringLiteral("Jalousie Küche"));
        draw_level_slider(&p, cell_rect(0, 2, 5, 1, 0), level, QColor(QStringLiteral("#f4f4f4")),
                          QColor(QStringLiteral("#434b51")));
        // The second cell argument is 0 for minus, 2 for the slider and 4 for plus, which leaves a
        // free cell between neighbours and keeps the three from touching.
        const QRect minus = cell_rect(1, 0, 1, 1, 0), plus = cell_rect(1, 4, 1, 1, 0);
        draw_button(&p, minus, QColor(QStringLiteral("#dfdfdf")), QColor(QStringLiteral("#434b51")), Qt::black,
                    QString(), false, 2, 6);
        draw_button(&p, plus, QColor(QStringLiteral("#dfdfdf")), QColor(QStringLiteral("#434b51")), Qt::black,
                    QString(), false, 2, 6);
        // The buttons carry no text; their signs are strokes. Plus is a horizontal and a vertical
        // stroke in the same rectangle with the same 25 and 6, so its two arms match.
        draw_horizontal_stroke(&p, minus, Qt::black, 25, 6);
        draw_horizontal_stroke(&p, plus, Qt::black, 25, 6);
        draw_vertical_stroke(&p, plus, Qt::black, 25, 6);
        // The angles 90 and 270 are half a turn apart, so the same arrow shape points in opposite
        // directions.
        draw_arrow(&p, cell_rect_f(3, 0, 1, 1, -1), Qt::black, 90);
        draw_arrow(&p, cell_rect_f(3, 4, 1, 1, -1), Qt::black, 270);
    }
};

class Filled_Grid : public CZT_Gui_Control_Popup_Hausstatus_Base {
public:
    // Fills the grid in the constructor, so a test has just to set the layout and show it. Rows 0
    // to 2 take a mode and a percentage per cell, row 3 two times per cell.
    explicit Filled_Grid(CZT_Gui_Control *o) : CZT_Gui_Control_Popup_Hausstatus_Base(o)
    {
        const char *modes[] = {"Auto", "Aus", "Ein", "Auto"};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                // The index (r + c) % 4 shifts the modes by one from row to row: row 0 starts with
                // "Auto", row 1 with "Aus". The colour follows the parity of r + c, which gives a
                // chessboard of black and dark green.
                set_cell_text(r, c, 0, QString::fromLatin1(modes[(r + c) % 4]), (r + c) % 2 ? Qt::darkGreen : Qt::black);
                // The numbers differ from cell to cell within a row, from 20 % at row 0, column 0
                // to 75 % at row 2, column 3, so a swapped cell shows up in the shot. QString::arg
                // replaces just "%1"; the lone percent sign stays.
                set_cell_text(r, c, 1, QStringLiteral("%1 %").arg(20 * (r + 1) + 5 * c), Qt::red);
            }
        for (int c = 0; c < 4; ++c) {
            // Columns 0 to 3 give 05:30 to 08:30. The fixed leading zero works because 5 + c stays
            // below 10.
            set_cell_text(3, c, 0, QStringLiteral("0%1:30").arg(5 + c), Qt::darkBlue);
            set_cell_text(3, c, 1, QStringLiteral("22:00"), Qt::darkRed);
        }
        set_clock_row_visible(true);
    }
};

void tap_key(CZT_Gui_Control_Popup_Keyboard_Base *kb, int index)
{
    // The index must lie within m_list_key_rects. The callers show the keyboard before they tap,
    // and the tap goes to the middle of the key, away from its edges.
    tap(kb, kb->m_list_key_rects[index].center());
}

using Key = QPair<QString, QString>; // context, source

// tr("...") under the class of the member function it stands in, and
// QT_TRANSLATE_NOOP("context", "...").
QSet<Key> source_texts(const QString &folder)
{
    QSet<Key> out;
    // Matches a definition that starts in the first column: "void CZT_X::f(" and "CZT_X::CZT_X("
    // both capture CZT_X. The lookahead for a non-space rejects indented lines, so a qualified
    // call inside a function body doesn't change the context.
    const QRegularExpression def(QStringLiteral("^(?=\\S)(?:.*[\\s*&])?(CZT_\\w+)::~?\\w+\\("));
    // The word boundary keeps names that merely end in "tr" out. The closing bracket must follow
    // the literal directly, so a call with further arguments or an escaped quote in its text isn't
    // found.
    const QRegularExpression tr(QStringLiteral("\\btr\\(\"([^\"]*)\"\\)"));
    // The macro names its own context, so these texts count for that class wherever they stand.
    const QRegularExpression noop(QStringLiteral("QT_TRANSLATE_NOOP\\(\"(\\w+)\", \"([^\"]*)\"\\)"));
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        // An unreadable file adds no texts. catalogues() would then report the entries found
        // nowhere else as unused.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Starts empty for each file, so the class of the previous file can't leak into a tr()
        // that stands before the first definition.
        QString context;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            // The definition is looked for before the texts of the same line, so a tr() on the
            // line that opens a function already belongs to the new class. The context then holds
            // until the next definition.
            const QRegularExpressionMatch d = def.match(line);
            if (d.hasMatch())
                context = d.captured(1);
            QRegularExpressionMatchIterator it = tr.globalMatch(line);
            while (it.hasNext())
                out.insert(Key(context, it.next().captured(1)));
            it = noop.globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                out.insert(Key(m.captured(1), m.captured(2)));
            }
        }
    }
    // Being a set, it holds a text used several times in one class once, while the same text in
    // two classes gives two keys, as in a catalogue.
    return out;
}

} // namespace

// Qt Test calls a function once per row of its _data partner. The functions that show popups build
// their own Page_Fixture, so no popup or font setting carries over from one row to the next.
class Tst_Shots : public QObject {
    Q_OBJECT
private slots:
    void keyboards_data();
    void keyboards();
    void boxes();
    void level_popup();
    void grid_data();
    void grid();
    void catalogues_data();
    void catalogues();
    void built_in_catalogue_data();
    void built_in_catalogue();
};

void Tst_Shots::keyboards_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("keypad") << "keypad";
    QTest::newRow("line_edit") << "line_edit";
    QTest::newRow("weekdays") << "weekdays";
    QTest::newRow("clock") << "clock";
    QTest::newRow("pin") << "pin";
    // Uses the same keyboard class as "pin"; the two rows differ in the keys tapped after it is
    // shown.
    QTest::newRow("pin_error") << "pin_error";
}

void Tst_Shots::keyboards()
{
    QFETCH(QString, kind);
    Page_Fixture f;
    f.owner->m_font.setPixelSize(20);
    CZT_Gui_Control_Popup_Keyboard_Base *kb = nullptr;
    // An irregular pattern, so mirrored or shifted days would be visible in the weekday and clock
    // shots.
    const bool days[7] = {true, true, false, true, false, false, true};
    if (kind == QLatin1String("keypad")) {
        auto *k = new CZT_Gui_Control_Popup_Keyboard_10(f.owner);
        k->m_str_input = QStringLiteral("21.5");
        k->m_str_suffix = QStringLiteral(" °C");
        kb = k;
    } else if (kind == QLatin1String("line_edit")) {
        auto *k = new CZT_Gui_Control_Popup_Keyboard_LineEdit(f.owner);
        k->m_str_input = QStringLiteral("Wohnzimmer");
        kb = k;
    } else if (kind == QLatin1String("weekdays")) {
        auto *k = new CZT_Gui_Control_Popup_Keyboard_Weekdays(f.owner);
        k->set_weekdays(days);
        kb = k;
    } else if (kind == QLatin1String("clock")) {
        auto *k = new CZT_Gui_Control_Popup_Keyboard_Clock(f.owner);
        k->set_value(days, 6, 45);
        kb = k;
    } else {
        auto *k = new CZT_Gui_Control_Popup_Keyboard_Pin(f.owner);
        k->m_str_pin = QStringLiteral("1234");
        kb = k;
    }
    // Shown after its contents are set, and before the taps, which need the key rectangles.
    kb->show_keyboard();
    if (kind == QLatin1String("pin")) {
        // Two digits of four leave the entry unfinished, so the shot shows a half-typed PIN.
        tap_key(kb, 3);
        tap_key(kb, 4);
    } else if (kind == QLatin1String("pin_error")) {
        // Four taps on one key repeat the same character, which can't equal "1234" whatever the
        // key carries, so the fourth tap has to raise the error.
        for (int i = 0; i < 4; ++i)
            tap_key(kb, 3);
        // The cast is valid because the row "pin_error" went through the last branch above, which
        // makes a Pin keyboard.
        QVERIFY(static_cast<CZT_Gui_Control_Popup_Keyboard_Pin *>(kb)->m_pin_error);
    }
    // Also holds for "pin_error": a wrong PIN must leave the keyboard open.
    QVERIFY(kb->isVisible());
    QVERIFY(save_shot(kb, QStringLiteral("keyboard_") + kind));
    // The keys lie inside the popup, below the title bar, none overlapping.
    const QRect inside = kb->rect().adjusted(0, kb->title_rect().bottom() + 1, 0, 0);
    for (int i = 0; i < kb->m_list_key_rects.size(); ++i) {
        QVERIFY(inside.contains(kb->m_list_key_rects[i]));
        // Starting at i + 1 compares each pair once and no key with itself.
        for (int j = i + 1; j < kb->m_list_key_rects.size(); ++j)
            QVERIFY(!kb->m_list_key_rects[i].intersects(kb->m_list_key_rects[j]));
    }
}

void Tst_Shots::boxes()
{
    Page_Fixture f;
    f.owner->m_font.setPixelSize(20);
    // A QPointer turns null when its object is destroyed, so a box that goes away can't leave a
    // dangling pointer here.
    QPointer<CZT_Gui_Control_Popup_MsgBox_Ok> ok = show_msgbox_ok(QStringLiteral("Szene gespeichert!"), f.owner, 0);
    QVERIFY(save_shot(ok, QStringLiteral("msgbox_ok")));
    ok->hide();
    QPointer<CZT_Gui_Control_Popup_MsgBox_YesNo> yn =
        show_msgbox_yes_no(QStringLiteral("Schaltzeit wirklich löschen?"), f.owner, nullptr, QStringLiteral("2"));
    QVERIFY(save_shot(yn, QStringLiteral("msgbox_yes_no")));
    yn->hide();
    yn = show_msgbox_yes_no_styled(QStringLiteral("Szene lernen?"), f.owner, nullptr, QColor(QStringLiteral("#1d3557")),
                                   QColor(QStringLiteral("#f1faee")), QColor(QStringLiteral("#1d3557")), QString());
    QVERIFY(save_shot(yn, QStringLiteral("msgbox_yes_no_styled")));
}

void Tst_Shots::level_popup()
{
    Page_Fixture f;
    f.owner->m_font.setPixelSize(20);
    // Declared after the fixture, so it is destroyed before the owner it was built with.
    Level_Popup p(f.owner);
    p.show_popup(true, 0.8f, true);
    QVERIFY(save_shot(&p, QStringLiteral("zt_popup_slider")));
    // The far end of the scale, where a knob drawn beyond its slider would show.
    p.level = 100;
    QVERIFY(save_shot(&p, QStringLiteral("zt_popup_slider_100")));
}

void Tst_Shots::grid_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("landscape") << 2 << QSize(1024, 576) << "grid_landscape";
    QTest::newRow("portrait") << 1 << QSize(576, 1024) << "grid_portrait";
}

void Tst_Shots::grid()
{
    QFETCH(int, orientation);
    QFETCH(QSize, page);
    QFETCH(QString, name);
    // The page has to fit the orientation: 1 is the upright 576 x 1024 page, 2 the wide 1024 x 576
    // one.
    Page_Fixture f(page.width(), page.height(), orientation == 1 ? 1 : 0);
    f.owner->m_font.setPixelSize(20);
    f.host.m_orientation = orientation;
    Filled_Grid g(f.owner);
    // Set before show_grid(), as is the host's orientation, so that the first layout already
    // follows the host; the comparison below proves that it was taken over.
    g.set_orientation_aware(true);
    g.show_grid();
    QCOMPARE(g.orientation(), orientation);
    QVERIFY(save_shot(&g, name));
}

void Tst_Shots::catalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// Compares two sets in both directions: a source text without a catalogue entry fails, and so does
// an entry whose text no longer stands in the sources.
void Tst_Shots::catalogues()
{
    QFETCH(QString, lang);
    // Every catalogue file of the folder for the language (tiles_<lang>.ts
    // and the per-family tiles_<family>_<lang>.ts).
    const QDir ts_dir(tt::source_path(QStringLiteral("gui/tiles/translations")));
    const QStringList files = ts_dir.entryList({QStringLiteral("tiles*_%1.ts").arg(lang)}, QDir::Files);
    // The main file has to exist, so an empty folder or a wrong path fails here instead of giving
    // an empty catalogue.
    QVERIFY(files.contains(QStringLiteral("tiles_%1.ts").arg(lang)));
    QMap<Key, QString> ts;
    for (const QString &name : files) {
        const QString file = ts_dir.filePath(name);
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QString err;
        QVERIFY2(tt::xml_well_formed(raw.readAll(), false, &err), qPrintable(name + QLatin1String(": ") + err));
        QString language;
        const QMap<Key, QString> one = tt::read_catalogue(file, &language);
        QCOMPARE(language, lang);
        for (auto it = one.cbegin(); it != one.cend(); ++it) {
            // Checked before the insert, because QMap::insert would silently replace the first
            // translation with the second.
            QVERIFY2(!ts.contains(it.key()), qPrintable(QLatin1String("twice: ") + it.key().second));
            ts.insert(it.key(), it.value());
        }
    }
    const QSet<Key> wanted = source_texts(tt::source_path(QStringLiteral("gui/tiles")));
    // Guards the scan itself: if the expressions stopped matching, an empty set would pass the
    // loop over the wanted texts. The two named keys pin down that the context is found as well.
    QVERIFY(wanted.size() >= 20);
    QVERIFY(wanted.contains(Key("CZT_Gui_Control_Popup_Keyboard_Pin", "Falsches Passwort")));
    QVERIFY(wanted.contains(Key("CZT_Gui_Control_Popup_Keyboard_Weekdays", "So")));
    for (const Key &k : wanted)
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY(!it.value().isEmpty());
        // The source texts are German, so a German entry has to repeat its source exactly.
        if (lang == QLatin1String("de"))
            QCOMPARE(it.value(), it.key().second);
    }
}

void Tst_Shots::built_in_catalogue_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("sunday");
    QTest::newRow("en") << "en" << "Input" << "Yes" << "Su";
    QTest::newRow("ru") << "ru" << "Ввод" << "Да" << "Вс";
}

void Tst_Shots::built_in_catalogue()
{
    QFETCH(QString, lang);
    QFETCH(QString, input);
    QFETCH(QString, yes);
    QFETCH(QString, sunday);
    // Comes before load(), which reads the catalogue from the resource path ":/translations".
    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    // Installed before the popups are built, because they fetch their texts on construction: the
    // title is compared right after the constructor. installTranslator() takes no ownership, so
    // the object has to outlive its use.
    QCoreApplication::installTranslator(&qm);
    Page_Fixture f;
    f.owner->m_font.setPixelSize(20);
    CZT_Gui_Control_Popup_Keyboard_10 keypad(f.owner);
    QCOMPARE(keypad.m_str_title, input);
    QPointer<CZT_Gui_Control_Popup_MsgBox_YesNo> box =
        show_msgbox_yes_no(QStringLiteral("?"), f.owner, nullptr, QString());
    QCOMPARE(box->m_str_yes, yes);
    QCOMPARE(QCoreApplication::translate("CZT_Gui_Control_Popup_Keyboard_Weekdays", "So"), sunday);
    box->hide();
    const bool days[7] = {true, false, false, false, false, true, false};
    CZT_Gui_Control_Popup_Keyboard_Clock clock(f.owner);
    clock.set_value(days, 7, 5);
    clock.show_keyboard();
    // The language is part of the file name, so the shots of the two rows don't overwrite each
    // other.
    QVERIFY(save_shot(&clock, QStringLiteral("keyboard_clock_") + lang));
    clock.hide();
    CZT_Gui_Control_Popup_Keyboard_Pin pin(f.owner);
    pin.show_keyboard();
    for (int i = 0; i < 4; ++i)
        tap_key(&pin, 3);
    QVERIFY(save_shot(&pin, QStringLiteral("keyboard_pin_error_") + lang));
    // Removes the language again for whatever runs next. If a check above returns early, the
    // destructor of QTranslator does the same.
    QCoreApplication::removeTranslator(&qm);
}

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
TARNO_TEST_MAIN(Tst_Shots)
#include "tst_shots.moc"

/*
 * Checks the translations of the shell, from stored bytes to texts on screen. A user language file
 * is a list of strings, each a source and its translation; the tests encode such lists, put them
 * into the project store as "en.lng" or the like, and have the translator load them by language
 * code. The translator finds the store through g_project_store, so that pointer must be set before
 * a user file can be loaded. User pairs are tried before the built-in catalogue of the interface
 * language. The remaining tests compare the catalogues with their .ts sources, the settings dialog
 * and Qt's own buttons, and check the table of language codes.
 */
#include <QtTest>

#include "support/fake_stdout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "shell_test_window.h"

namespace {

// Stands between source and translation in one string of a user file. It is a control character,
// so it does not clash with ordinary text, and shows up as 0002 in the hand-written bytes.
const QChar k_sep(0x0002);

QString pair(const QString &src, const QString &dst)
{
    return src + k_sep + dst;
}

// An open project store in a temporary folder, made the global one.
class Store_Fixture {
public:
    // The global pointer is valid for the life of the fixture. A translator that loads a user file
    // must do so within that time.
    Store_Fixture()
    {
        g_project_store = &m_store;
        m_ok = m_store.load(QFile::encodeName(m_dir.filePath(QStringLiteral("t.ztp"))));
        m_store.create_tables();
    }
    ~Store_Fixture()
    {
        m_store.close_project();
        g_project_store = nullptr;
    }
    bool ok() const { return m_ok; }
    bool put(const char *name, const QByteArray &bytes) { return m_store.put_file(QByteArray(name), bytes); }

private:
    // Declared before the store, so it is destroyed after it: the folder goes away when the
    // project file in it is closed.
    QTemporaryDir m_dir;
    ZT_Project_Store m_store;
    bool m_ok = false;
};

struct Ts_Message {
    QString context;
    QString source;
    QString translation;
    bool finished;
    bool shell_own = false; // from resources/translations
};

// Walks the .ts file as a flat run of start elements. The context name comes ahead of its messages
// and is carried over to each of them; a message is complete, and is appended, at its translation
// element, which follows the source. A file that cannot be opened gives an empty list, so callers
// check how much they got.
QList<Ts_Message> read_ts(const QString &path)
{
    QList<Ts_Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader x(&f);
    QString context;
    Ts_Message m;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("name")) {
            context = x.readElementText();
        } else if (x.name() == QLatin1String("message")) {
            m = Ts_Message{context, QString(), QString(), true};
        } else if (x.name() == QLatin1String("source")) {
            m.source = x.readElementText();
        } else if (x.name() == QLatin1String("translation")) {
            // A finished translation has no type attribute; "unfinished", "obsolete" and
            // "vanished" are written there.
            m.finished = x.attributes().value(QLatin1String("type")).isEmpty();
            m.translation = x.readElementText();
            out.append(m);
        }
    }
    return out;
}

} // namespace

class Tst_Translator : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test and each data row, so a test starts without a store and
    // has to bring its own.
    void init() { g_project_store = nullptr; }

    void lng_bytes_match_hand_written_layout();
    void lng_bytes_read_hand_written_fixture();
    void lng_round_trip_data();
    void lng_round_trip();
    void lng_truncated_bytes();
    void lng_huge_count_refused_data();
    void lng_huge_count_refused();
    void bad_user_file_keeps_interface_language_data();
    void bad_user_file_keeps_interface_language();
    void interface_language_falls_back_to_english();
    void nothing_to_load();
    void user_file_alone();
    void user_pairs_before_catalogue();
    void user_entries_edge_cases();
    void loading_again_forgets_texts_looked_up();
    void empty_source_text();
    void iso639_table();
    void language_entry_data();
    void language_entry();
    void catalogues_hold_every_ts_message_data();
    void catalogues_hold_every_ts_message();
    void settings_form_fully_translated_data();
    void settings_form_fully_translated();
    void qt_own_texts_data();
    void qt_own_texts();
};

// QDataStream form of a QStringList: 32-bit big-endian count, then per
// string a 32-bit big-endian byte length and UTF-16BE code units.
static const char k_fixture_hex[] =
    "00000003"
    "00000016" "00480061006c006c006f00020048" "0065006c006c006f"
    "00000014" "005a00650069006c006500020061005c006e0062"
    "00000010" "005400fc007200020044006f006f0072";

// Pins the file format to bytes worked out by hand, so that files already stored stay readable.
// Lengths count bytes, not characters: 11 units are 22 bytes, written as 00000016. In the second
// entry the line break is still a backslash and an n, two units, because the list form does not
// interpret texts.
void Tst_Translator::lng_bytes_match_hand_written_layout()
{
    // "Hallo\x02Hello" (11 units), "Zeile\x02a\\nb" (10), "Tür\x02Door" (8)
    const QStringList list{pair(QStringLiteral("Hallo"), QStringLiteral("Hello")),
                           pair(QStringLiteral("Zeile"), QStringLiteral("a\\nb")),
                           pair(QString::fromUtf8("T\xc3\xbcr"), QStringLiteral("Door"))};
    QCOMPARE(string_list_to_bytes(list).toHex(), QByteArray(k_fixture_hex));
    QCOMPARE(string_list_to_bytes(QStringList()).toHex(), QByteArray("00000000"));
    // An empty (not null) text has length 0; a null one is written as 0xffffffff.
    QCOMPARE(string_list_to_bytes(QStringList{QStringLiteral("")}).toHex(), QByteArray("0000000100000000"));
    QCOMPARE(string_list_to_bytes(QStringList{QString()}).toHex(), QByteArray("00000001ffffffff"));
}

// Reads the hand-written bytes, not the writer's output, so an error made alike in writer and
// reader would show.
void Tst_Translator::lng_bytes_read_hand_written_fixture()
{
    QStringList list;
    QVERIFY(string_list_from_bytes(QByteArray::fromHex(k_fixture_hex), list));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0), pair(QStringLiteral("Hallo"), QStringLiteral("Hello")));
    QCOMPARE(list.at(1), pair(QStringLiteral("Zeile"), QStringLiteral("a\\nb")));
    QCOMPARE(list.at(2), pair(QString::fromUtf8("T\xc3\xbcr"), QStringLiteral("Door")));
}

void Tst_Translator::lng_round_trip_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::newRow("empty") << QStringList();
    QTest::newRow("pairs") << QStringList{pair("a", "b"), pair("Seite", "Page")};
    // The list form knows nothing of pairs; an entry without separator must pass unchanged.
    QTest::newRow("no separator") << QStringList{QStringLiteral("nur Text")};
    // The emoji lies outside the 16-bit range and takes two UTF-16 units, so it is stored with
    // length 4 within its entry.
    QTest::newRow("unicode") << QStringList{pair(QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"), QString::fromUtf8("\xf0\x9f\x98\x80"))};
}

void Tst_Translator::lng_round_trip()
{
    QFETCH(QStringList, list);
    // Filled beforehand to show that reading replaces the list and does not append, also when the
    // stored list is empty.
    QStringList back{QStringLiteral("old")};
    QVERIFY(string_list_from_bytes(string_list_to_bytes(list), back));
    QCOMPARE(back, list);
}

void Tst_Translator::lng_truncated_bytes()
{
    QStringList list{QStringLiteral("old")};
    const QByteArray full = QByteArray::fromHex(k_fixture_hex);
    // The last string promises 16 bytes and 13 are left. The two complete strings before it are
    // not handed out either: a failed read leaves the list empty.
    QVERIFY(!string_list_from_bytes(full.left(full.size() - 3), list));
    QVERIFY(list.isEmpty());
    // Shorter than the 4-byte count itself. The length is given because the literal consists of
    // zero bytes.
    QVERIFY(!string_list_from_bytes(QByteArray("\x00\x00", 2), list));
    QVERIFY(list.isEmpty());
}

// Each string takes at least the 4 bytes of its length, so a count can be held against the bytes
// that follow. "two for one string" claims 2 strings, at least 8 bytes, and has 4. "count and a
// string" claims 0x10000000 strings and holds a single "A". Without a refusal such a count could
// ask for a huge amount of memory.
void Tst_Translator::lng_huge_count_refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("count only") << QByteArray::fromHex("7fffffff");
    QTest::newRow("all ones") << QByteArray::fromHex("ffffffff");
    QTest::newRow("two for one string") << QByteArray::fromHex("0000000200000000");
    QTest::newRow("count and a string") << QByteArray::fromHex("10000000000000020041");
}

void Tst_Translator::lng_huge_count_refused()
{
    QFETCH(QByteArray, bytes);
    QStringList list{QStringLiteral("old")};
    QVERIFY(!string_list_from_bytes(bytes, list));
    QVERIFY(list.isEmpty());
}

// The window's language change with a user file that cannot be read: the
// file gives no pairs, the interface language's catalogue is installed.
void Tst_Translator::bad_user_file_keeps_interface_language_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("huge count") << QByteArray::fromHex("7fffffff");
    QTest::newRow("count and a string") << QByteArray::fromHex("10000000000000020041");
}

void Tst_Translator::bad_user_file_keeps_interface_language()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    Recording_Window w;
    // init() has cleared the pointer, so this store is the one that came with the window made
    // above.
    QVERIFY(g_project_store->load(QFile::encodeName(dir.filePath(QStringLiteral("t.ztp")))));
    QVERIFY(g_project_store->create_tables());
    QVERIFY(g_project_store->put_file(QByteArray("en.lng"), string_list_to_bytes({pair("Wohnen", "Living")})));
    QVERIFY(g_project_store->put_file(QByteArray("xx.lng"), bytes));
    // A good user file first, so that the later check can show its pairs are gone and were not
    // merely never there.
    w.set_language(QStringLiteral("en"), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("Any", "Wohnen"), QStringLiteral("Living"));
    tt::Fake_Stdout out;
    w.set_language(QStringLiteral("ru"), QStringLiteral("xx"));
    QCOMPARE(out.count("GUI_TRANSLATOR: xx.lng refused"), 1);
    // Neither the refused file nor the earlier English one supplies the word, so translate() falls
    // back to the source text.
    QCOMPARE(QCoreApplication::translate("Any", "Wohnen"), QStringLiteral("Wohnen"));
    QCOMPARE(QCoreApplication::translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Настройки"));
    // The change applies to the whole program. German without a user file leaves the German source
    // texts as they are, which later tests that read texts from widgets count on.
    w.set_language(QStringLiteral("de"), QString());
}

void Tst_Translator::interface_language_falls_back_to_english()
{
    CZT_GUITranslator t;
    QVERIFY(t.isEmpty());
    // There is no French catalogue. The load still succeeds, with the English one in its place.
    QVERIFY(t.load_languages(QStringLiteral("fr"), QString()));
    QVERIFY(t.catalogue_loaded());
    QVERIFY(!t.isEmpty());
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Settings"));
    // Texts come by context from the catalogue.
    QCOMPARE(t.translate("Other_Context", "Einstellungen"), QString());
}

// The ways to end up with nothing, one after the other: no languages, a user language without a
// store, a store without the file, and a file of zero bytes. Each must return false, and the
// translator must still be empty at the end.
void Tst_Translator::nothing_to_load()
{
    CZT_GUITranslator t;
    QVERIFY(!t.load_languages(QString(), QString()));
    // A user language without a project store gives nothing.
    QVERIFY(!t.load_languages(QString(), QStringLiteral("en")));
    Store_Fixture store;
    QVERIFY(store.ok());
    QVERIFY(!t.load_languages(QString(), QStringLiteral("en")));
    QVERIFY(store.put("it.lng", QByteArray()));
    QVERIFY(!t.load_languages(QString(), QStringLiteral("it")));
    QVERIFY(t.isEmpty());
}

// An empty interface language means no catalogue, so the user file is all there is. Its pairs hold
// for any context.
void Tst_Translator::user_file_alone()
{
    Store_Fixture store;
    QVERIFY(store.ok());
    const QStringList entries{pair("Wohnen", "Living"), QStringLiteral("ohne Trenner"), pair("Bad", "Bath"),
                              pair("Seite", "Page")};
    QVERIFY(store.put("en.lng", string_list_to_bytes(entries)));
    CZT_GUITranslator t;
    QVERIFY(t.load_languages(QString(), QStringLiteral("en")));
    QVERIFY(!t.catalogue_loaded());
    // The entry without separator is left out of both lists, so they stay parallel: index 1 is
    // "Bad" in one and "Bath" in the other.
    QCOMPARE(t.user_sources(), (QStringList{"Wohnen", "Bad", "Seite"}));
    QCOMPARE(t.user_translations(), (QStringList{"Living", "Bath", "Page"}));
    QCOMPARE(t.translate("Any", "Wohnen"), QStringLiteral("Living"));
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Seite"), QStringLiteral("Page"));
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Einstellungen"), QString());
    QVERIFY(!t.isEmpty());
}

void Tst_Translator::user_pairs_before_catalogue()
{
    Store_Fixture store;
    QVERIFY(store.ok());
    QVERIFY(store.put("en.lng", string_list_to_bytes({pair("Einstellungen", "Options")})));
    CZT_GUITranslator t;
    QVERIFY(t.load_languages(QStringLiteral("en"), QStringLiteral("en")));
    QVERIFY(t.catalogue_loaded());
    // The catalogue has "Settings" for this text, as the fallback test shows, but the user's pair
    // comes first. A text missing from the user file, like the next one, still comes from the
    // catalogue.
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Options"));
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Allgemein"), QStringLiteral("General"));

    // Installed, the pair wins program-wide.
    QCoreApplication::installTranslator(&t);
    QCOMPARE(QCoreApplication::translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Options"));
    QCoreApplication::removeTranslator(&t);
}

// Rules for odd entries: of two pairs with one source the first wins, a written \n or \t becomes a
// real line break or tab, and what follows a second separator is ignored. Pairs with an empty
// source or an empty translation stay in the lists, which is why 6 entries are counted.
void Tst_Translator::user_entries_edge_cases()
{
    Store_Fixture store;
    QVERIFY(store.ok());
    const QStringList entries{pair("Zwei", "first"),
                              pair("Zwei", "second"),
                              pair("Umbruch", "line\\none\\ttab"),
                              QStringLiteral("Drei") + k_sep + QStringLiteral("three") + k_sep + QStringLiteral("x"),
                              pair("Leer", ""),
                              pair("", "no source")};
    QVERIFY(store.put("de.lng", string_list_to_bytes(entries)));
    CZT_GUITranslator t;
    // left(2) gives "de": the translator gets the code without suffix and adds ".lng" for the
    // store.
    QVERIFY(t.load_languages(QString(), QStringLiteral("de.lng").left(2)));
    QCOMPARE(t.translate("c", "Zwei"), QStringLiteral("first"));
    QCOMPARE(t.translate("c", "Umbruch"), QStringLiteral("line\none\ttab"));
    QCOMPARE(t.translate("c", "Drei"), QStringLiteral("three"));
    // Sources are compared with upper and lower case kept apart.
    QCOMPARE(t.translate("c", "zwei"), QString());
    QCOMPARE(t.user_sources().size(), 6);
}

// Answers may be remembered between calls, hits and misses alike. Loading must drop both, or an
// edited user file would go on showing old texts.
void Tst_Translator::loading_again_forgets_texts_looked_up()
{
    Store_Fixture store;
    QVERIFY(store.ok());
    QVERIFY(store.put("en.lng", string_list_to_bytes({pair("Wohnen", "Living")})));
    CZT_GUITranslator t;
    QVERIFY(t.load_languages(QString(), QStringLiteral("en")));
    QCOMPARE(t.translate("c", "Wohnen"), QStringLiteral("Living"));
    QCOMPARE(t.translate("c", "Wohnen"), QStringLiteral("Living"));
    // A miss on purpose: after the reload the same text has a translation, so a remembered miss
    // would show.
    QCOMPARE(t.translate("c", "Einstellungen"), QString());

    // the user file edited and read again
    QVERIFY(store.put("en.lng", string_list_to_bytes({pair("Wohnen", "Residence"), pair("Einstellungen", "Setup")})));
    QVERIFY(t.load_languages(QString(), QStringLiteral("en")));
    QCOMPARE(t.translate("c", "Wohnen"), QStringLiteral("Residence"));
    QCOMPARE(t.translate("c", "Einstellungen"), QStringLiteral("Setup"));

    // another interface language, the user file left out
    QVERIFY(t.load_languages(QStringLiteral("en"), QString()));
    QCOMPARE(t.translate("c", "Wohnen"), QString());
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Settings"));
    // QTranslator's own load() is another way to change the catalogue, past load_languages(). The
    // "Settings" looked up just before must not come back after it.
    QVERIFY(t.load(QStringLiteral("qt_ru.qm"), QStringLiteral(":/translations/"), QString(), QString()));
    const QString ru = t.translate("CZT_Dlg_Settings", "Einstellungen");
    QVERIFY2(!ru.isEmpty() && ru != QLatin1String("Settings"), qPrintable(ru));
}

// An empty or null source must give nothing, even if the user file holds a pair with an empty
// source. Otherwise each blank label would show that pair's text.
void Tst_Translator::empty_source_text()
{
    Store_Fixture store;
    QVERIFY(store.put("en.lng", string_list_to_bytes({pair("", "no source")})));
    CZT_GUITranslator t;
    QVERIFY(t.load_languages(QStringLiteral("en"), QStringLiteral("en")));
    QCOMPARE(t.translate("c", ""), QString());
    QCOMPARE(t.translate("c", nullptr), QString());
}

// Rows have the form "code;German name;native name;". They are compared by position, so the order
// of the table is fixed too, and other checks lean on it, such as the lookup by a first letter.
void Tst_Translator::iso639_table()
{
    const QStringList &l = iso639_language_list();
    QCOMPARE(l.size(), 136);
    const QString codes = QStringLiteral(
        "aa ab af am ar as ay az ba be bg bh bi bn bo br ca co cs cy da de dz el en eo es et eu fa fi fj fo fr fy ga "
        "gd gl gn gu ha he hi hr hu hy ia id ie ik is it ja jv ka kk kl km kn ko ks ku ky la ln lo lt lv mg mi mk ml "
        "mn mo mr ms mt na ne nl no oc om or pa pl ps pt qu rm rn ro ru rw sa sd sg si sk sl sm sn so sq sr ss st su "
        "sv sw ta te tg th ti tk tl tn to tr ts tt tw ug uk ur uz vi vo wo xh yi yo za zh zu");
    const QStringList expected = codes.split(QLatin1Char(' '));
    QCOMPARE(expected.size(), 136);
    for (int i = 0; i < l.size(); ++i) {
        const QStringList parts = l.at(i).split(QLatin1Char(';'));
        // Splitting at the final ';' leaves an empty fourth part.
        QCOMPARE(parts.size(), 4); // three fields, each followed by ';'
        QCOMPARE(parts.at(0), expected.at(i));
        QVERIFY(!parts.at(1).isEmpty());
        QVERIFY(!parts.at(2).isEmpty());
        QVERIFY(parts.at(3).isEmpty());
    }
    QCOMPARE(l.first(), QString::fromUtf8("aa;Afar;Qaf\xc3\xa1r af;"));
    QVERIFY(l.contains(QStringLiteral("de;Deutsch;Deutsch;")));
    QVERIFY(l.contains(QStringLiteral("en;Englisch;English;")));
    // The literal is split before "ais" because the a would otherwise be read as a further digit
    // of the hex escape.
    QVERIFY(l.contains(QString::fromUtf8("fr;Franz\xc3\xb6sisch;fran\xc3\xa7" "ais;")));
    QVERIFY(l.contains(QString::fromUtf8("ru;Russisch;\xd1\x80\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9;")));
    QVERIFY(l.contains(QString::fromUtf8("zh;Chinesisch;\xe4\xb8\xad\xe6\x96\x87;")));
    // The space after the native name belongs to the row as it stands and is compared with it.
    QCOMPARE(l.last(), QStringLiteral("zu;Zulu;isiZulu ;"));
    // Rows the user-language editor shows as they stand: commas, brackets,
    // two scripts, a native name in the German field.
    QCOMPARE(l.at(44), QString::fromUtf8("hu;Ungarisch;magyar;"));
    QCOMPARE(l.at(45), QString::fromUtf8("hy;Armenisch;Հայերեն;"));
    QCOMPARE(l.at(89), QString::fromUtf8("rm;Rätoromanisch;rumantsch;"));
    QCOMPARE(l.at(90), QString::fromUtf8("rn;Kirundisch;Kirundi;"));
    for (const char *row : {"dz;Dzongkha, Bhutani;ཇོང་ཁ;", "fj;Na Vosa Vakaviti;Fiji;",
                            "kl;Kalaallisut (Grönländisch);kalaallisut;", "ks;Kaschmirisch;कॉशुर / کٲشُر;"})
        QVERIFY2(l.contains(QString::fromUtf8(row)), row);
}

// The key loses a lower-case ".lng" and is then matched against the start of the rows; the first
// match wins. So "z" finds "za" and not "az", an empty key finds the first row, and "DE" finds
// none. The answer for an unknown key has no final ';', unlike the rows of the table.
void Tst_Translator::language_entry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::newRow("file name") << QStringLiteral("de.lng") << QStringLiteral("de;Deutsch;Deutsch;");
    QTest::newRow("code") << QStringLiteral("en") << QStringLiteral("en;Englisch;English;");
    QTest::newRow("unknown") << QStringLiteral("qq") << QStringLiteral("00;00;00");
    QTest::newRow("empty") << QString() << QString::fromUtf8("aa;Afar;Qaf\xc3\xa1r af;");
    QTest::newRow("upper case suffix stays") << QStringLiteral("de.LNG") << QStringLiteral("00;00;00");
    QTest::newRow("upper case code") << QStringLiteral("DE") << QStringLiteral("00;00;00");
    QTest::newRow("one letter") << QStringLiteral("z") << QString::fromUtf8("za;Zhuang;Sa\xc9\xaf cue\xc5\x8b\xc6\x85;");
}

void Tst_Translator::language_entry()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    // The leading :: picks the free function; without it the name would mean this test slot.
    QCOMPARE(::language_entry(key), entry);
}

void Tst_Translator::catalogues_hold_every_ts_message_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void Tst_Translator::catalogues_hold_every_ts_message()
{
    QFETCH(QString, lang);
    // Every folder's sources of the language go into the one catalogue.
    QList<Ts_Message> messages;
    const QDir root(tt::source_path(QString()));
    int files = 0;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir tr_dir(root.filePath(folder + QStringLiteral("/translations")));
        // Folders without a translations subfolder just give an empty list here.
        for (const QString &ts : tr_dir.entryList({QStringLiteral("*_%1.ts").arg(lang)}, QDir::Files)) {
            QList<Ts_Message> part = read_ts(tr_dir.filePath(ts));
            // Marks the shell's own texts, the ones held to the stricter check below that a
            // translation differs from its source.
            if (folder == QLatin1String("resources"))
                for (Ts_Message &m : part)
                    m.shell_own = true;
            messages += part;
            ++files;
        }
    }
    // Without these lower bounds a wrong source path would find no messages, and the loop over
    // them would pass unnoticed.
    QVERIFY(files >= 1);
    QVERIFY(messages.size() >= 29);
    // The catalogues are read from resources built into the program, so these are made ready
    // before the load.
    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    for (const Ts_Message &m : messages) {
        QVERIFY2(m.finished && !m.translation.isEmpty(), qPrintable(m.source));
        // A source text the program writes in English ("Ready" of the
        // workbench's status bar) has its German word in the German
        // catalogue; every other source is German and stays as it is.
        const bool english_source = m.source == QLatin1String("Ready");
        // Outside German a translation equal to its source is taken as forgotten. That holds for
        // the shell's own texts of more than three characters; short ones and " min" may well be
        // the same in both languages.
        if (lang == QLatin1String("de") && english_source)
            QVERIFY2(m.translation != m.source, qPrintable(m.source));
        else if (lang == QLatin1String("de"))
            QCOMPARE(m.translation, m.source);
        else if (m.shell_own && m.source.size() > 3 && m.source != QLatin1String("APP") &&
                 m.source != QLatin1String(" min"))
            QVERIFY2(m.translation != m.source, qPrintable(m.source));
        // Asks the built catalogue for the text of the .ts file, so a catalogue not rebuilt after
        // a change of its sources is noticed.
        QCOMPARE(qm.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.translation);
    }
}

void Tst_Translator::settings_form_fully_translated_data()
{
    catalogues_hold_every_ts_message_data();
}

void Tst_Translator::settings_form_fully_translated()
{
    QFETCH(QString, lang);
    // Declared ahead of the dialog, so the mode is set while the dialog is built and until it is
    // destroyed.
    const tt::Scoped_Value<bool> workbench(g_app_mode, false);
    CZT_Dlg_Settings dlg;
    QStringList texts{dlg.windowTitle()};
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("m_tabWidget"));
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    for (QLabel *l : dlg.findChildren<QLabel *>())
        texts << l->text();
    // Buttons without an object name, or with a name in Qt's "qt_" style, are inner parts of Qt
    // widgets; their texts do not belong to the dialog's context.
    for (QAbstractButton *b : dlg.findChildren<QAbstractButton *>()) {
        if (!b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")))
            texts << b->text();
    }
    for (QGroupBox *g : dlg.findChildren<QGroupBox *>())
        texts << g->title();
    for (QSpinBox *s : dlg.findChildren<QSpinBox *>())
        texts << s->suffix();
    // Empty titles and suffixes have nothing to translate and would fail the check below.
    texts.removeAll(QString());
    // Guards against a search that finds hardly any widgets and so proves nothing.
    QVERIFY(texts.size() >= 24);

    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    for (const QString &text : texts)
        QVERIFY2(!qm.translate("CZT_Dlg_Settings", text.toUtf8().constData()).isEmpty(), qPrintable(text));
}

// Qt's own texts (standard buttons of boxes and dialogs) come with the
// built-in catalogue of the language.
void Tst_Translator::qt_own_texts_data()
{
    // The & before a shortcut letter is part of the button text and is compared too.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("buttons"); // Yes, No, Cancel, Close
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen"),
                                       QString::fromUtf8("Schlie\xc3\x9f" "en")};
    QTest::newRow("ru") << QStringLiteral("ru")
                        << QStringList{QString::fromUtf8("&\xd0\x94\xd0\xb0"),
                                       QString::fromUtf8("&\xd0\x9d\xd0\xb5\xd1\x82"),
                                       QString::fromUtf8("\xd0\x9e\xd1\x82\xd0\xbc\xd0\xb5\xd0\xbd\xd0\xb0"),
                                       QString::fromUtf8("\xd0\x97\xd0\xb0\xd0\xba\xd1\x80\xd1\x8b\xd1\x82\xd1\x8c")};
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"),
                                       QStringLiteral("Close")};
}

void Tst_Translator::qt_own_texts()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, buttons);
    CZT_GUITranslator t;
    QVERIFY(t.load_languages(lang, QString()));
    // Must be installed before the boxes are made, as the standard buttons get their texts when
    // they are created.
    QVERIFY(QCoreApplication::installTranslator(&t));
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("tarnovalis"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QDialogButtonBox bar(QDialogButtonBox::Close);
        const QStringList shown{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                                box.button(QMessageBox::Cancel)->text(),
                                bar.button(QDialogButtonBox::Close)->text()};
        // Taken out before the comparison, because a failing QCOMPARE leaves the method at once.
        // The texts in shown are copies and stay as they were.
        QCoreApplication::removeTranslator(&t);
        QCOMPARE(shown, buttons);
    }
    // The program's own texts are still there.
    QCOMPARE(t.translate("CZT_Dlg_Settings", "Einstellungen").isEmpty(), false);
}

TARNO_TEST_MAIN(Tst_Translator)
#include "tst_translator.moc"

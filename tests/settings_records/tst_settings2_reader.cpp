/*
 * Checks that two readers of one settings text, the indexed and the plain one, return the same
 * string for each key of a lookup sequence. first_difference keeps one reader of each kind for the
 * whole sequence, so whatever a reader remembers from earlier lookups takes part in the
 * comparison. Hand-made rows and random texts both feed it, while the typed getters of the indexed
 * reader are checked separately against fixed values.
 */
#include <QtTest>

#include "settings_records/zt_settings2_reader.h"
#include "settings_records/zt_settings_base.h"
#include "support/test_util.h"

#include <random>

using tt::fx;

namespace {

// Runs the same lookups through the indexed reader and the plain one and
// returns the first lookup whose result differs (-1: none).
int first_difference(const QByteArray &text, const QList<QByteArray> &keys, QByteArray *detail)
{
    ZT_Settings_Reader plain(text);
    ZT_Indexed_Reader indexed(text);
    for (int i = 0; i < keys.size(); ++i) {
        const ZT_SKey key(keys.at(i).constData());
        // The default tells a missing key from an empty value: with the text a^| key a gives an
        // empty string, while key x1 gives the default.
        const QByteArray a = plain.get_string(key, "<absent>");
        const ZT_SKey key2(keys.at(i).constData());
        const QByteArray b = indexed.get_string(key2, "<absent>");
        if (a != b) {
            *detail = keys.at(i) + ": plain " + tt::visible(a) + ", indexed " + tt::visible(b);
            return i;
        }
    }
    return -1;
}

} // namespace

class TstSettings2Reader : public QObject {
    Q_OBJECT
private slots:
    void same_reads_data();
    void same_reads();
    void same_reads_random();
    void getters();
};

void TstSettings2Reader::same_reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("keys");
    // Ten of these 22 keys occur in no row's text, and the present ones come back out of order, so
    // a reader that moves forward through the text has to start over.
    const QList<QByteArray> many_misses = {"a", "x1", "b", "x2", "c", "x3", "a", "x4", "d", "x5", "b",
                                           "x6", "x7", "x8", "x9", "c", "a", "d", "b", "zz", "a", "c"};
    QTest::newRow("in order") << fx("a^1|b^2|c^3|d^4|") << QList<QByteArray>{"a", "b", "c", "d"};
    QTest::newRow("misses") << fx("a^1|b^2|c^3|d^4|") << many_misses;
    QTest::newRow("duplicates") << fx("a^1|b^2|a^3|c^4|b^5|a^6|d^7|") << many_misses;
    QTest::newRow("duplicates backwards")
        << fx("a^1|b^2|a^3|c^4|b^5|a^6|d^7|")
        << QList<QByteArray>{"d", "a", "b", "a", "q", "w", "e", "r", "t", "y", "u", "i", "o", "a", "a", "a", "b", "d", "c"};
    QTest::newRow("key ends like another") << fx("dmx_0_m_use_it^5|m_use_it^1|xm_use_it^7|")
                                           << QList<QByteArray>{"m_use_it", "dmx_0_m_use_it", "use_it", "m_use_it"};
    // The value of k is itself a, 0x02, b, so the lookup of a meets bytes inside a value that look
    // like a key.
    QTest::newRow("value with 0x02") << QByteArray("k\x02" "a\x02" "b\x03" "b\x02" "2\x03")
                                     << QList<QByteArray>{"k", "a", "b", "k", "1", "2", "3", "4", "5", "6", "7", "8", "9", "b", "k"};
    QTest::newRow("0x03 inside a key") << QByteArray("ab\x03" "cd\x02" "v\x03" "cd\x02" "w\x03")
                                       << many_misses + QList<QByteArray>{"cd", "ab", "cd", "cd"};
    QTest::newRow("empty values") << fx("a^|b^|a^|c^1|") << many_misses;
    QTest::newRow("unterminated end") << QByteArray("a\x02" "1\x03" "b\x02" "2") << many_misses;
    QTest::newRow("empty text") << QByteArray() << many_misses;
}

void TstSettings2Reader::same_reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, keys);
    QByteArray detail;
    const int at = first_difference(text, keys, &detail);
    QVERIFY2(at < 0, detail.constData());
}

void TstSettings2Reader::same_reads_random()
{
    // A fixed seed and plain modulo arithmetic give the same texts on each run, so a reported
    // round can be repeated. Adding or moving an rng call changes the texts after it.
    std::mt19937 rng(20261215);
    const QList<QByteArray> names = {"a", "b", "c", "k_0", "k_1", "k_10", "m", "ma", "am", "x_0_a"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        const int fields = int(rng() % 30);
        for (int f = 0; f < fields; ++f) {
            text += names.at(int(rng() % names.size()));
            text += '\x02';
            text += QByteArray::number(int(rng() % 100));
            if (rng() % 40 == 0)
                text += '\x02'; // a stray 0x02 in a value
            // The last field loses its 0x03 in about one text of four; the earlier fields always
            // keep theirs.
            if (f + 1 < fields || rng() % 4)
                text += '\x03';
        }
        QList<QByteArray> keys;
        const int lookups = int(rng() % 60);
        for (int l = 0; l < lookups; ++l)
            keys << (rng() % 5 == 0 ? QByteArray("nope") + QByteArray::number(l) : names.at(int(rng() % names.size())));
        QByteArray detail;
        const int at = first_difference(text, keys, &detail);
        QVERIFY2(at < 0, (QByteArray::number(round) + " " + tt::visible(text) + " " + detail).constData());
    }
}

void TstSettings2Reader::getters()
{
    const QByteArray text = fx("i^42|e^|d^2.250000|s^|a^1/2/3|n^x|");
    ZT_Indexed_Reader r(text);
    QCOMPARE(r.get_int(ZT_SKey("i"), 7), 42);
    // An empty value counts as absent for get_int, so 7 comes back, while get_string below returns
    // the empty value and not def.
    QCOMPARE(r.get_int(ZT_SKey("e"), 7), 7);
    QCOMPARE(r.get_double(ZT_SKey("d"), 0.0), 2.25);
    QCOMPARE(r.get_string(ZT_SKey("s"), "def"), QByteArray());
    QCOMPARE(r.get_string(ZT_SKey("absent"), "def"), QByteArray("def"));
    QCOMPARE(r.get_addr(ZT_SKey("a"), ""), ZT_Addr(1, 2, 3));
    QCOMPARE(r.get_addr(ZT_SKey("absent"), "4/5/6"), ZT_Addr(4, 5, 6));
    // A value that is no number gives 0; the default 7 stands in for an absent or empty value
    // only.
    QCOMPARE(r.get_int(ZT_SKey("n"), 7), 0);
    QCOMPARE(r.get_double(ZT_SKey("absent"), 1.5), 1.5);
}

QTEST_GUILESS_MAIN(TstSettings2Reader)
#include "tst_settings2_reader.moc"

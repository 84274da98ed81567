/*
 * Checks the cipher, MD5 and Base64 functions against published vectors and against the rules for
 * odd input. The cipher tests share two things that outlast a single test function: the key stored
 * through QSettings, and a process-wide key state that key_ready() reports and that goes when a
 * ZT_Crypt is destroyed. A test that needs a key of its own therefore stores it before the key is
 * set up, and cleanup() resets both. Each _data function fills the table that the test of the same
 * name runs through row by row.
 */
#include <QtTest>
#include <QSettings>

#include "tarno_valis_common/zt_crypt.h"
#include "support/test_registry.h"

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// An invalid QVariant stands for "no setting" and removes the entry, which brings the default key
// back.
void set_key_setting(const QVariant &value)
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    if (value.isValid())
        s.setValue(QStringLiteral("m_str_cipher_key"), value);
    else
        s.remove(QStringLiteral("m_str_cipher_key"));
    // Writes the change out now, so that the key is read from the new state and not from an
    // earlier one.
    s.sync();
}

QByteArray enc(QByteArray data)
{
    // Works in place on the by-value copy, so the caller's bytes stay as they are. The temporary
    // ZT_Crypt is destroyed at the end of this statement, so the key state is already dropped when
    // enc returns.
    ZT_Crypt().encrypt(reinterpret_cast<unsigned char *>(data.data()), size_t(data.size()));
    return data;
}

} // namespace

class TstCrypt : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fips197_vector();
    void round_trip_and_ecb();
    void tail_and_empty();
    void key_setting_data();
    void key_setting();
    void release_and_setup_again();
    void md5_data();
    void md5();
    void base64_encode_cases_data();
    void base64_encode_cases();
    void base64_decode_cases_data();
    void base64_decode_cases();
};

void TstCrypt::cleanup()
{
    // Qt Test calls this after every test function and every data row, failed ones included.
    // Without it a key stored by one test would change the results of the next.
    set_key_setting(QVariant());
    ZT_Crypt release; // destructor drops the key state
}

void TstCrypt::fips197_vector()
{
    // FIPS-197 appendix C.3
    set_key_setting(QStringLiteral("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    ZT_Crypt c;
    // Has to follow the storing of the key: the published cipher text comes out only if the 32
    // bytes 00 to 1f are the key in use.
    c.set_key();
    QByteArray block = hex("00112233445566778899aabbccddeeff");
    c.encrypt(reinterpret_cast<unsigned char *>(block.data()), 16);
    QCOMPARE(block.toHex(), QByteArray("8ea2b7ca516745bfeafc49904b496089"));
    c.decrypt(reinterpret_cast<unsigned char *>(block.data()), 16);
    QCOMPARE(block.toHex(), QByteArray("00112233445566778899aabbccddeeff"));
}

void TstCrypt::round_trip_and_ecb()
{
    ZT_Crypt c;
    // Whole blocks only, from one (16) to 256 (4096), because a shorter tail follows the rule that
    // tail_and_empty checks.
    for (int len : {16, 32, 48, 4096}) {
        QByteArray data(len, '\0');
        for (int i = 0; i < len; ++i)
            data[i] = char(i * 7 + 3);
        QByteArray work = data;
        c.encrypt(reinterpret_cast<unsigned char *>(work.data()), size_t(len));
        QVERIFY(work != data);
        c.decrypt(reinterpret_cast<unsigned char *>(work.data()), size_t(len));
        QCOMPARE(work, data);
    }
    // The same block enciphers the same way wherever it stands.
    const QByteArray block = "0123456789abcdef";
    const QByteArray one = enc(block);
    // The leading block of X moves the two copies to offsets 16 and 32. A mode that chains blocks
    // would give each copy a different result.
    const QByteArray three = enc(QByteArray("XXXXXXXXXXXXXXXX") + block + block);
    QCOMPARE(three.mid(16, 16), one);
    QCOMPARE(three.mid(32, 16), one);
}

void TstCrypt::tail_and_empty()
{
    // 1 to 15 trailing bytes: the first bytes of the zero-padded block.
    const QByteArray tail = "abcde";
    // 5 bytes and 11 zeros make one full block of 16.
    QByteArray padded = tail + QByteArray(11, '\0');
    QCOMPARE(enc(tail), enc(padded).left(5));
    const QByteArray mixed = enc(QByteArray("0123456789abcdef") + tail);
    // 16 + 5: the length is kept and not rounded up to 32.
    QCOMPARE(mixed.size(), 21);
    QCOMPARE(mixed.mid(16), enc(padded).left(5));

    { ZT_Crypt release; }
    // The key must be gone here, or the last check could not tell that the empty call set it up.
    QVERIFY(!ZT_Crypt::key_ready());
    ZT_Crypt c;
    // A marker byte that shows any write made despite the length 0.
    unsigned char none[1] = {0x5A};
    c.encrypt(none, 0);
    QCOMPARE(none[0], (unsigned char)0x5A);
    QVERIFY(ZT_Crypt::key_ready()); // set up even for an empty buffer
}

void TstCrypt::key_setting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("is_default");
    QTest::newRow("absent") << QVariant() << true;
    // 4 hex digits, where a 32-byte key takes 64.
    QTest::newRow("too short") << QVariant(QStringLiteral("0011")) << true;
    // The right length, so that only the characters can be the reason to refuse it.
    QTest::newRow("not hex") << QVariant(QString(64, QLatin1Char('g'))) << true;
    QTest::newRow("valid") << QVariant(QString(64, QLatin1Char('a'))) << false;
}

void TstCrypt::key_setting()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, is_default);
    set_key_setting(QVariant());
    // Read with the setting removed, so that the rows compare with whatever the default is and no
    // key is written down here.
    const QByteArray def = ZT_Crypt::configured_key();
    QCOMPARE(def.size(), 32);
    set_key_setting(setting);
    // The key has to be read afresh on this call: a value kept from the call above would fail the
    // "valid" row.
    const QByteArray key = ZT_Crypt::configured_key();
    QCOMPARE(key.size(), 32);
    QCOMPARE(key == def, is_default);
    // Each pair "aa" is one byte 0xAA, so 64 digits give 32 of them.
    if (!is_default)
        QCOMPARE(key, QByteArray(32, char(0xAA)));
}

void TstCrypt::release_and_setup_again()
{
    const QByteArray block = "fedcba9876543210";
    const QByteArray before = enc(block); // enc's client is destroyed afterwards
    QVERIFY(!ZT_Crypt::key_ready());
    // The second call starts without a key and must arrive at the same one from the unchanged
    // setting.
    QCOMPARE(enc(block), before);
}

void TstCrypt::md5_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("digest");
    // RFC 1321, appendix A.5
    QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest") << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz") << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
    QTest::newRow("alnum") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                           << QByteArray("d174ab98d277d9f5a5611c2c9f419d9f");
    QTest::newRow("digits") << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
                            << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
}

void TstCrypt::md5()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, digest);
    // This call passes no length, so an input with a zero byte inside would not fit this table.
    QCOMPARE(md5_hex(input.constData()), digest);
    QCOMPARE(md5_hex(input), digest);
    unsigned char raw[16];
    md5_digest(reinterpret_cast<const unsigned char *>(input.constData()), size_t(input.size()), raw);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), 16).toHex(), digest);
}

void TstCrypt::base64_encode_cases_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("encoded");
    // RFC 4648, section 10
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The size 4 keeps the zero byte and what follows it. FF FE 00 gives "//4A", and the last byte
    // 01 gives "AQ==".
    QTest::newRow("binary") << QByteArray("\xFF\xFE\x00\x01", 4) << QByteArray("//4AAQ==");
}

void TstCrypt::base64_encode_cases()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, encoded);
    QCOMPARE(base64_encode(reinterpret_cast<const unsigned char *>(input.constData()), size_t(input.size())), encoded);
    // The same table read backwards; the decoded bytes may hold zeros, the text may not.
    QCOMPARE(base64_decode(encoded.constData()), input);
}

void TstCrypt::base64_decode_cases_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    // "YmFy" alone would decode to "bar", so a decoder that skipped the foreign byte would return
    // "foobar".
    QTest::newRow("stops at foreign byte") << QByteArray("Zm9v!YmFy") << QByteArray("foo");
    QTest::newRow("stops at =") << QByteArray("Zm9vYg==Zm9v") << QByteArray("foob");
    QTest::newRow("stops at line break") << QByteArray("Zm9v\nYmFy") << QByteArray("foo");
    // One character carries 6 bits, too few for a byte, so it is dropped.
    QTest::newRow("single left-over") << QByteArray("Zm9vY") << QByteArray("foo");
    // Missing padding is accepted: two characters hold 12 bits, enough for one byte, and three
    // hold 18, enough for two.
    QTest::newRow("two left") << QByteArray("Zg") << QByteArray("f");
    QTest::newRow("three left") << QByteArray("Zm8") << QByteArray("fo");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TstCrypt::base64_decode_cases()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(base64_decode(text.constData()), decoded);
}

TARNO_TEST_GUILESS_MAIN(TstCrypt)
#include "tst_crypt.moc"

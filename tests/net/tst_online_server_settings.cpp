// The controller server's settings file and the machine identity.
#include <QNetworkAddressEntry>
#include <QTemporaryDir>
#include <QtTest>

#include "net/zt_server_settings.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"
#include "support/test_registry.h"

namespace {

// Builds one record for the fake adapter lists below. The hardware address is passed as raw bytes,
// so an empty array stands for an adapter that has none.
ZT_Adapter_Info adapter(const char *desc, const char *ip, bool eth, const QByteArray &hw)
{
    ZT_Adapter_Info a;
    a.description = desc;
    a.first_ip = ip;
    a.ethernet = eth;
    a.hw_addr = hw;
    return a;
}

// Six raw bytes, not text. The identity tests expect the same bytes back in three written forms:
// plain digits, dotted pairs and the tail of the GUID.
const QByteArray k_mac = QByteArray::fromHex("001A2B3C4D5E");

} // namespace

// A settings object takes its identity from the adapter source while it is being constructed, and
// its file values only when read() is called. Tests therefore install a source first, construct
// second, then set ini_path and read. The temporary directory lives as long as the test object and
// is shared by the tests, which is why they use different file names.
class Tst_Online_Server_Settings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Paths are handed to the settings code as bytes in the local 8-bit encoding; write_file()
    // converts them back the same way.
    QByteArray ini(const char *name) const { return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit(); }
    // Opened without the Text flag, so "\r\n" and a lone "\r" reach the disk unchanged on any
    // platform. The file is closed when f goes out of scope, before the caller reads it. A failing
    // QVERIFY here leaves only this helper, not the calling test.
    void write_file(const QByteArray &path, const QByteArray &content)
    {
        QFile f(QString::fromLocal8Bit(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    // Runs before each test and each data row. The empty list keeps the adapters of the machine
    // running the tests out of the expected serial, MAC and IP; tests that need adapters replace
    // it afterwards.
    void init() { set_adapter_source([] { return QList<ZT_Adapter_Info>(); }); }
    void cleanup() { set_adapter_source(nullptr); }

    void defaults()
    {
        ZT_Svr_Settings s;
        QCOMPARE(s.platform, QByteArray("WIN32"));
        QVERIFY(s.ini_path.endsWith("tarno_valis_svr.ini"));
        QCOMPARE(s.version, QByteArray("2.00007"));
        QCOMPARE(s.build_version, QByteArray("2.00007"));
        QCOMPARE(s.build_date, QByteArray("06.04.2022"));
        // No adapter found: the defaults stay.
        QCOMPARE(s.serial, QByteArray("000000000000"));
        QCOMPARE(s.mac_text, QByteArray("00.00.00.00.00.00"));
        QCOMPARE(s.ip_addr, QByteArray("000.000.000.000"));
        QCOMPARE(s.device_guid, QByteArray("{0DE3FE24-0289-44a9-B425-9AD24C2DD677}"));
        // The password is held as an MD5 hex text of 32 digits, never compared here as clear text.
        QCOMPARE(s.passwd, zt_default_password_md5());
        QCOMPARE(s.passwd.size(), 32);
        QCOMPARE(s.boardtyp, QByteArray("0"));
        QCOMPARE(s.hw_watchdog_enable, 0);
        QCOMPARE(s.hw_watchdog_timeout, 300);
        QCOMPARE(s.hw_watchdog_device, QByteArray("/dev/watchdog"));
        QCOMPARE(s.sw_watchdog_enable, 1);
        QCOMPARE(s.demon_pipe_size, 4000);
        QCOMPARE(s.debug_log_level, 0);
        QCOMPARE(s.ip_cam_wget_timeout, 100);
        QVERIFY(s.fake_version.isEmpty());
    }

    // The ident comes from the per-user QSettings store during construction, without any ini file.
    // The inner block destroys the writing QSettings object first, which syncs the value. After
    // the key is removed, a newly built object has an empty ident again.
    void weather_ident_is_a_setting()
    {
        {
            QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
            settings.setValue(QStringLiteral("m_str_weather_api_ident"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        }
        ZT_Svr_Settings s;
        QCOMPARE(s.sw_weather_api_ident, QByteArray("0123456789abcdef0123456789abcdef"));
        QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).remove(QStringLiteral("m_str_weather_api_ident"));
        QVERIFY(ZT_Svr_Settings().sw_weather_api_ident.isEmpty());
    }

    // Uses a value different from the default for every field it sets, so a key that is not
    // written or not read back shows up as a mismatch.
    void round_trip()
    {
        ZT_Svr_Settings a;
        a.ini_path = ini("rt.ini");
        a.passwd = md5_hex("geheim");
        a.fake_version = "3.1";
        a.boardtyp = "4";
        a.hw_watchdog_enable = 1;
        a.hw_watchdog_timeout = 77;
        a.hw_watchdog_device = "/dev/wd1";
        a.sw_watchdog_enable = 0;
        a.demon_pipe_size = 8000;
        a.sw_weather_api_ident = "ffffffffffffffffffffffffffffffff";
        a.debug_log_level = 3;
        a.ip_cam_wget_timeout = 55;
        QVERIFY(a.write());

        QFile f(QString::fromLocal8Bit(a.ini_path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Pins the file byte for byte: key order, "\n" line ends, no spaces around "=", integers
        // as decimal text. A new key or another order in write() has to be matched here.
        QCOMPARE(f.readAll(), QByteArray("passwd=" + md5_hex("geheim") +
                                         "\nfake_version=3.1\nboardtyp=4\nhw_watchdog_enable=1\n"
                                         "hw_watchdog_timeout=77\nhw_watchdog_device=/dev/wd1\nsw_watchdog_enable=0\n"
                                         "demon_pipe_size=8000\nsw_weather_api_ident=ffffffffffffffffffffffffffffffff\n"
                                         "debug_log_level=3\nip_cam_wget_timeout=55\n"));

        ZT_Svr_Settings b;
        b.ini_path = a.ini_path;
        QVERIFY(b.read());
        QCOMPARE(b.passwd, a.passwd);
        QCOMPARE(b.fake_version, QByteArray("3.1"));
        // Reading fake_version also overrides version, while build_version keeps the built-in
        // number. That leaves the real build visible behind a faked one.
        QCOMPARE(b.version, QByteArray("3.1"));
        QCOMPARE(b.build_version, QByteArray("2.00007"));
        QCOMPARE(b.boardtyp, QByteArray("4"));
        // boardtyp keeps the text from the file and board_type the number parsed from it; read()
        // has to keep the two in step.
        QCOMPARE(b.board_type, 4);
        QCOMPARE(b.hw_watchdog_enable, 1);
        QCOMPARE(b.hw_watchdog_timeout, 77);
        QCOMPARE(b.hw_watchdog_device, QByteArray("/dev/wd1"));
        QCOMPARE(b.sw_watchdog_enable, 0);
        QCOMPARE(b.demon_pipe_size, 8000);
        QCOMPARE(b.sw_weather_api_ident, a.sw_weather_api_ident);
        QCOMPARE(b.debug_log_level, 3);
        QCOMPARE(b.ip_cam_wget_timeout, 55);
    }

    // With "\r\n" line ends the "\r" must not stay on the value, or the device path would end in a
    // stray character. The keys also stand in another order than write() uses, so read() may not
    // depend on position.
    void windows_file()
    {
        const QByteArray path = ini("win.ini");
        write_file(path, "passwd=0123456789abcdef0123456789abcdef\r\nboardtyp=3\r\nhw_watchdog_device=/dev/watchdog0\r\n"
                         "debug_log_level=2\r\nfake_version=2.5\r\n");
        ZT_Svr_Settings s;
        s.ini_path = path;
        QVERIFY(s.read());
        QCOMPARE(s.passwd, QByteArray("0123456789abcdef0123456789abcdef"));
        QCOMPARE(s.boardtyp, QByteArray("3"));
        QCOMPARE(s.board_type, 3);
        QCOMPARE(s.hw_watchdog_device, QByteArray("/dev/watchdog0"));
        QCOMPARE(s.debug_log_level, 2);
        QCOMPARE(s.version, QByteArray("2.5"));
    }

    // Each row is the whole content of one file. An expected password of "keep" means the line was
    // ignored, because lines() sets that value before reading; board values of "0" and 0 are the
    // untouched defaults.
    void lines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("passwd");
        QTest::addColumn<QByteArray>("boardtyp");
        QTest::addColumn<int>("board_type");
        QTest::newRow("boardtyp 4") << QByteArray("boardtyp=4\n") << QByteArray("keep") << QByteArray("4") << 4;
        // Text that is not a number is still stored as it stands, and only the parsed number falls
        // back to 0.
        QTest::newRow("boardtyp x") << QByteArray("boardtyp=x\n") << QByteArray("keep") << QByteArray("x") << 0;
        // An empty value does not clear a field: "passwd=" gives a key and no second token, so the
        // old password stays.
        QTest::newRow("empty value") << QByteArray("passwd=\n") << QByteArray("keep") << QByteArray("0") << 0;
        // A line needs exactly a key and a value. "passwd=b=c" splits into passwd, b and c and is
        // dropped, so a value cannot contain "=".
        QTest::newRow("three tokens") << QByteArray("passwd=b=c\n") << QByteArray("keep") << QByteArray("0") << 0;
        // Leading separators vanish in the split, leaving the two tokens passwd and abc, so this
        // line counts.
        QTest::newRow("leading separator") << QByteArray("=passwd=abc\n") << QByteArray("abc") << QByteArray("0") << 0;
        QTest::newRow("upper case key") << QByteArray("PASSWD=abc\n") << QByteArray("keep") << QByteArray("0") << 0;
        QTest::newRow("no separator") << QByteArray("passwd\n") << QByteArray("keep") << QByteArray("0") << 0;
        // Also covers a last line without a line end: the second passwd is still read and replaces
        // the first.
        QTest::newRow("last one wins") << QByteArray("passwd=a\npasswd=b") << QByteArray("b") << QByteArray("0") << 0;
        QTest::newRow("lone CR") << QByteArray("passwd=c\r") << QByteArray("c") << QByteArray("0") << 0;
    }
    void lines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, passwd);
        QFETCH(QByteArray, boardtyp);
        QFETCH(int, board_type);
        const QByteArray path = ini("lines.ini");
        write_file(path, content);
        ZT_Svr_Settings s;
        s.ini_path = path;
        // A marker that no row contains, so an ignored line can be told from one that was applied.
        s.passwd = "keep";
        QVERIFY(s.read());
        QCOMPARE(s.passwd, passwd);
        QCOMPARE(s.boardtyp, boardtyp);
        QCOMPARE(s.board_type, board_type);
    }

    // Neither call can open the file, because its directory "missing" does not exist. Both still
    // return true, so callers cannot learn from the result whether anything was loaded or saved.
    void missing_file_keeps_fields()
    {
        ZT_Svr_Settings s;
        s.ini_path = ini("missing/none.ini");
        s.passwd = "keep";
        QVERIFY(s.read());
        QCOMPARE(s.passwd, QByteArray("keep"));
        QVERIFY(s.write()); // cannot be opened: traced, still true
        QVERIFY(!QFile::exists(QString::fromLocal8Bit(s.ini_path)));
    }

    // set_password() takes clear text, keeps its MD5 and saves at once. ini_path must be set
    // before the call, since that is where it writes; the second object proves the hash reached
    // the file.
    void set_password()
    {
        ZT_Svr_Settings s;
        s.ini_path = ini("pw.ini");
        QVERIFY(s.set_password("neu"));
        QCOMPARE(s.passwd, md5_hex("neu"));
        ZT_Svr_Settings t;
        t.ini_path = s.ini_path;
        t.read();
        QCOMPARE(t.passwd, md5_hex("neu"));
    }

    // delims is a set of single characters, not one separator string. Runs of them count as one
    // and those at either end are dropped, so no empty token ever appears: "==a==b==" gives a and
    // b.
    void split_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("delims");
        QTest::addColumn<QList<QByteArray>>("tokens");
        QTest::newRow("plain") << QByteArray("a=b") << QByteArray("=") << QList<QByteArray>{"a", "b"};
        QTest::newRow("runs") << QByteArray("==a==b==") << QByteArray("=") << QList<QByteArray>{"a", "b"};
        QTest::newRow("several delims") << QByteArray("a;b,c") << QByteArray(";,") << QList<QByteArray>{"a", "b", "c"};
        QTest::newRow("empty") << QByteArray("") << QByteArray("=") << QList<QByteArray>{};
        QTest::newRow("only delims") << QByteArray("===") << QByteArray("=") << QList<QByteArray>{};
    }
    void split()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, delims);
        QFETCH(QList<QByteArray>, tokens);
        QCOMPARE(ZT_Svr_Settings::split(text, delims), tokens);
    }

    // Only the last adapter qualifies. The ones before it are a VMware adapter, a TAP adapter, a
    // loopback address and one that is not Ethernet, and each would give a different serial if it
    // were taken. The source has to be set before s is constructed.
    void identity_from_adapter()
    {
        set_adapter_source([] {
            return QList<ZT_Adapter_Info>{
                adapter("VMware Virtual Ethernet Adapter", "192.168.5.1", true, QByteArray::fromHex("005056C00001")),
                adapter("TAP-Windows Adapter V9", "10.8.0.6", true, QByteArray::fromHex("00FF11223344")),
                adapter("Loopback", "127.0.0.1", true, QByteArray::fromHex("000000000001")),
                adapter("WLAN", "192.168.1.20", false, QByteArray::fromHex("AABBCCDDEEFF")),
                adapter("Intel(R) Ethernet Connection", "192.168.1.10", true, k_mac),
            };
        });
        ZT_Svr_Settings s;
        QCOMPARE(s.serial, QByteArray("001A2B3C4D5E"));
        QCOMPARE(s.mac_text, QByteArray("00.1A.2B.3C.4D.5E"));
        // The last group of the default GUID, 9AD24C2DD677, is replaced by the twelve digits of
        // the serial; the rest is the same on all machines.
        QCOMPARE(s.device_guid, QByteArray("{0DE3FE24-0289-44a9-B425-001A2B3C4D5E}"));
        QCOMPARE(s.ip_addr, QByteArray("192.168.1.10"));
        // The length 6 is given explicitly because the first byte is 0 and would end a C string at
        // once.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(s.mac), 6), k_mac);
    }

    // The index selects one adapter by its position in the list.
    void adapter_index()
    {
        set_adapter_source([] {
            return QList<ZT_Adapter_Info>{
                adapter("eth no hw", "192.168.1.2", true, QByteArray()),
                adapter("eth0", "192.168.1.3", true, k_mac),
            };
        });
        unsigned char mac[6] = {9, 9, 9, 9, 9, 9};
        QByteArray addr = "x";
        // Index 0 is the adapter without a hardware address: counted, not chosen.
        QVERIFY(!scan_adapters(mac, &addr, 0));
        // On failure scan_adapters() leaves the caller's address alone.
        QCOMPARE(addr, QByteArray("x"));
        QVERIFY(scan_adapters(mac, &addr, 1));
        QCOMPARE(addr, QByteArray("192.168.1.3"));
        // Index 2 is past the end of the two entries; both output pointers may be null here.
        QVERIFY(!scan_adapters(nullptr, nullptr, 2));
        addr = "x";
        // Unlike scan_adapters(), this call empties the address when it finds nothing, so the "x"
        // set above must be gone.
        QVERIFY(!get_adapter_mac(mac, &addr, 21));
        QVERIFY(addr.isEmpty());
        QVERIFY(get_adapter_mac(mac, &addr, 1));
        QCOMPARE(addr, QByteArray("192.168.1.3"));
    }

    // Only the first line is the user name, returned without its "\r"; the second line is not part
    // of the result. A missing file gives an empty name, not an error.
    void vpn_user()
    {
        const QByteArray path = ini("pw.txt");
        write_file(path, "vpnuser7\r\nsecret\r\n");
        QCOMPARE(read_vpn_user(path), QByteArray("vpnuser7"));
        QVERIFY(read_vpn_user(ini("nothing.txt")).isEmpty());
    }

    void vpn_address()
    {
        QNetworkAddressEntry ptp;
        ptp.setIp(QHostAddress(QStringLiteral("10.9.0.2")));
        ptp.setPrefixLength(32);
        QNetworkAddressEntry tap;
        tap.setIp(QHostAddress(QStringLiteral("10.8.0.6")));
        tap.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
        tap.setBroadcast(QHostAddress(QStringLiteral("10.8.0.255")));
        QCOMPARE(vpn_address_from_entries({ptp, tap}), QByteArray("10.8.0.6"));
        QVERIFY(vpn_address_from_entries({ptp}).isEmpty());
        QVERIFY(vpn_address_from_entries({}).isEmpty());
    }
};

TARNO_TEST_GUILESS_MAIN(Tst_Online_Server_Settings)
#include "tst_online_server_settings.moc"

/*
 * Works out the machine's network identity and keeps the server's settings as key=value lines in a
 * text file. The ZT_Svr_Settings constructor sets defaults and fills in what the adapter scan, the
 * VPN interface, the credentials file and QSettings give. read then replaces the values the file
 * names, and write puts the stored set back as a whole. Call read before write or set_password, or
 * defaults overwrite what the file held.
 */
#include "net/zt_server_settings.h"

#include "model/zt_data.h"
#include "net/zt_version.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSettings>
#include <cstring>

namespace {

ZT_Adapter_Source g_adapter_source;

// Compared with a lower-case description, so new entries must be in lower case.
const char *const k_skipped_adapters[] = {"windows mobile", "vpn adapter", "teamviewer", "vmware",
                                          "tap-",           "tun-",        "bluetooth",  "loopbackadapter"};

bool is_skipped(const ZT_Adapter_Info &a)
{
    const QByteArray d = a.description.left(255).toLower();
    for (const char *word : k_skipped_adapters)
        if (d.contains(word))
            return true;
    if (a.first_ip == "127.0.0.1")
        return true;
    // Wireless and other adapter types are left out here, whatever their name.
    return !a.ethernet;
}

// A line without its line end (LF, CR LF or a lone CR).
QByteArray chomp(QByteArray line)
{
    // The files are opened without text translation, so a CR can stand before the LF; "abc\r\n"
    // takes two passes.
    while (!line.isEmpty() && (line.endsWith('\n') || line.endsWith('\r')))
        line.chop(1);
    return line;
}

QByteArray hex2(unsigned char b)
{
    // Pads to two digits, so that each byte takes the same width in the serial: 10 becomes "0A".
    return QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
}

} // namespace

void set_adapter_source(ZT_Adapter_Source source)
{
    g_adapter_source = std::move(source);
}

QList<ZT_Adapter_Info> system_adapters()
{
    QList<ZT_Adapter_Info> list;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        ZT_Adapter_Info a;
        a.description = i.humanReadableName().toUtf8();
        a.ethernet = i.type() == QNetworkInterface::Ethernet;
        const QString hw = i.hardwareAddress();
        // Each hexadecimal part becomes one byte. An interface without a hardware address has no
        // parts and leaves hw_addr empty, which scan_adapters tests.
        for (const QString &part : hw.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            a.hw_addr.append(char(part.toUInt(nullptr, 16)));
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                a.first_ip = e.ip().toString().toLatin1();
                break;
            }
        }
        list.append(a);
    }
    return list;
}

// Counts only adapters that is_skipped lets through. If the first of these has no hardware address
// and the second has one, index 0 gives false and index 1 finds the second. On false both outputs
// are left untouched.
bool scan_adapters(unsigned char *mac, QByteArray *addr, int index)
{
    const QList<ZT_Adapter_Info> list = g_adapter_source ? g_adapter_source() : system_adapters();
    int counter = 0;
    for (const ZT_Adapter_Info &a : list) {
        if (is_skipped(a))
            continue;
        if (counter == index && !a.hw_addr.isEmpty()) {
            if (mac) {
                // Cleared first, so an address shorter than six bytes ends in zeros; a longer one
                // is cut at six.
                std::memset(mac, 0, 6);
                std::memcpy(mac, a.hw_addr.constData(), size_t(qMin(6, a.hw_addr.size())));
            }
            if (addr)
                *addr = a.first_ip;
            return true;
        }
        ++counter; // an eligible adapter without hardware address counts too
    }
    return false;
}

// Unlike scan_adapters it leaves an empty address text on failure; mac still keeps its old content
// then.
bool get_adapter_mac(unsigned char *mac, QByteArray *addr, int index)
{
    if (addr)
        addr->clear();
    if (index > 20)
        return false;
    return scan_adapters(mac, addr, index);
}

QByteArray read_vpn_user(const QByteArray &path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return chomp(f.readLine());
}

QByteArray vpn_address_from_entries(const QList<QNetworkAddressEntry> &entries)
{
    for (const QNetworkAddressEntry &e : entries) {
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull())
            return e.ip().toString().toLatin1();
    }
    return QByteArray();
}

QByteArray read_vpn_address()
{
    const QNetworkInterface tap = QNetworkInterface::interfaceFromName(QLatin1String(k_vpn_interface));
    if (!tap.isValid())
        return QByteArray();
    return vpn_address_from_entries(tap.addressEntries());
}

QByteArray zt_weather_api_ident()
{
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    return settings.value(QStringLiteral("m_str_weather_api_ident")).toString().toLatin1();
}

ZT_Svr_Settings::ZT_Svr_Settings()
{
    std::memset(mac, 0, sizeof mac);
    platform = "WIN32";
    ini_path = g_program_folder + k_svr_ini_name;
    version = k_zt_version;
    build_version = k_zt_version;
    build_date = k_zt_build_date;
    serial = "000000000000";
    mac_text = "00.00.00.00.00.00";
    ip_addr = "000.000.000.000";
    vpn_ip_addr = "000.000.000.000";
    device_guid = "{0DE3FE24-0289-44a9-B425-9AD24C2DD677}";

    QByteArray addr;
    // Without a match the zero texts and the fixed GUID set above remain.
    if (scan_adapters(mac, &addr, 0)) {
        serial.clear();
        mac_text.clear();
        ip_addr = addr;
        // The bytes 02 00 5E 10 00 01 give the serial "02005E100001" and the text
        // "02.00.5E.10.00.01". The serial also becomes the last group of the GUID, which needs
        // exactly these twelve digits.
        for (int i = 0; i < 6; ++i) {
            serial += hex2(mac[i]);
            mac_text += hex2(mac[i]);
            if (i < 5)
                mac_text += '.';
        }
        device_guid = "{0DE3FE24-0289-44a9-B425-" + serial + "}";
    }
    vpn_ip_addr = read_vpn_address();
    passwd = zt_default_password_md5();

    boardtyp = "0";
    sw_watchdog_enable = 1;
    board_type = 0;
    hw_watchdog_enable = 0;
    hw_watchdog_timeout = 300;
    hw_watchdog_device = "/dev/watchdog";
    demon_pipe_size = 4000;
    sw_weather_api_ident = zt_weather_api_ident();
    debug_log_level = 0;
    ip_cam_wget_timeout = 100;
    vpn_user = read_vpn_user();
}

// Runs of delimiters count as one, and those at either end vanish: with "=", the text "a==b" gives
// a and b, while "a=" gives only a.
QList<QByteArray> ZT_Svr_Settings::split(const QByteArray &text, const QByteArray &delimiters)
{
    QList<QByteArray> tokens;
    QByteArray current;
    for (char c : text) {
        if (delimiters.contains(c)) {
            if (!current.isEmpty())
                tokens.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        tokens.append(current);
    return tokens;
}

// A missing file leaves all values as they were, and so does a key the file does not name.
bool ZT_Svr_Settings::read()
{
    QFile f(QString::fromLocal8Bit(ini_path));
    if (!f.open(QIODevice::ReadOnly))
        return true;
    while (!f.atEnd()) {
        const QList<QByteArray> t = split(chomp(f.readLine()), "=");
        // A line needs exactly one key and one value. "fake_version=", as write stores an empty
        // value, yields one token and is passed over, so version keeps its built-in text. A value
        // with "=" inside yields three tokens and is passed over as well.
        if (t.size() != 2)
            continue;
        const QByteArray &key = t[0];
        const QByteArray &value = t[1];
        const int n = zt_atoi(value.constData(), value.size());
        if (key == "passwd") {
            passwd = value;
        } else if (key == "fake_version") {
            // The file's value replaces the version in use and is also kept apart, because write
            // stores fake_version and not version.
            version = value;
            fake_version = value;
        } else if (key == "boardtyp") {
            // Kept both as text, which write stores, and as the number parsed from it.
            boardtyp = value;
            board_type = n;
        } else if (key == "hw_watchdog_enable") {
            hw_watchdog_enable = n;
        } else if (key == "hw_watchdog_timeout") {
            hw_watchdog_timeout = n;
        } else if (key == "sw_watchdog_enable") {
            sw_watchdog_enable = n;
        } else if (key == "demon_pipe_size") {
            demon_pipe_size = n;
        } else if (key == "debug_log_level") {
            debug_log_level = n;
        } else if (key == "ip_cam_wget_timeout") {
            ip_cam_wget_timeout = n;
        } else if (key == "hw_watchdog_device") {
            hw_watchdog_device = value;
        } else if (key == "sw_weather_api_ident") {
            sw_weather_api_ident = value;
        }
    }
    return true;
}

// Builds the text in memory and writes it in one go. Opening truncates the file, so lines with
// keys not listed here are gone afterwards.
bool ZT_Svr_Settings::write()
{
    QFile f(QString::fromLocal8Bit(ini_path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        TRACE(1, 2, "ERROR FILE OPEN: %s\n", ini_path.constData());
        return true;
    }
    QByteArray out;
    // The inner brackets matter: key + '=' alone would add the character's code to the pointer
    // instead of joining texts.
    auto line = [&out](const char *key, const QByteArray &value) { out += key + ('=' + value) + '\n'; };
    line("passwd", passwd);
    line("fake_version", fake_version);
    line("boardtyp", boardtyp);
    line("hw_watchdog_enable", QByteArray::number(hw_watchdog_enable));
    line("hw_watchdog_timeout", QByteArray::number(hw_watchdog_timeout));
    line("hw_watchdog_device", hw_watchdog_device);
    line("sw_watchdog_enable", QByteArray::number(sw_watchdog_enable));
    line("demon_pipe_size", QByteArray::number(demon_pipe_size));
    line("sw_weather_api_ident", sw_weather_api_ident);
    line("debug_log_level", QByteArray::number(debug_log_level));
    line("ip_cam_wget_timeout", QByteArray::number(ip_cam_wget_timeout));
    if (f.write(out) != out.size())
        TRACE(1, 2, "ERROR FILE WRITE: %s\n", ini_path.constData());
    f.close();
    return true;
}

bool ZT_Svr_Settings::set_password(const QByteArray &password)
{
    // passwd holds a digest, not the password: read takes the file's value unchanged, so the file
    // must contain the digest too.
    passwd = md5_hex(password);
    return write();
}

// Local settings of the controller's server programme, kept in the text
// file "tarno_valis_svr.ini" beside it, and the identity of the machine it
// runs on (first physical adapter, VPN address and login name).
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

class QNetworkAddressEntry;

constexpr const char k_svr_ini_name[] = "tarno_valis_svr.ini";
constexpr const char k_vpn_credentials_path[] = "/etc/openvpn/pw.txt";
constexpr const char k_vpn_interface[] = "tap0";

// One network adapter as the scan sees it.
struct ZT_Adapter_Info {
    QByteArray description;
    QByteArray first_ip;   // text of its first IPv4 address, may be empty
    bool ethernet = false; // adapter type Ethernet
    QByteArray hw_addr;    // hardware address bytes, may be empty
};

// Where scan_adapters takes the adapter list from; null restores the
// system's interfaces (QNetworkInterface).
using ZT_Adapter_Source = std::function<QList<ZT_Adapter_Info>()>;
void set_adapter_source(ZT_Adapter_Source source);
// The system's adapters, in the order the system lists them.
QList<ZT_Adapter_Info> system_adapters();

// Index 0.. among the eligible physical adapters; copies the first six MAC
// bytes and the address text into the outputs that are given. True only
// when an adapter with that index and a hardware address was found.
bool scan_adapters(unsigned char *mac, QByteArray *addr, int index);
// Empties the address output first; an index above 20 gives false.
bool get_adapter_mac(unsigned char *mac, QByteArray *addr, int index);

// First line of the VPN credentials file (CR LF or LF), or empty.
QByteArray read_vpn_user(const QByteArray &path = QByteArray(k_vpn_credentials_path));
// IPv4 address of the VPN interface, or empty.
QByteArray read_vpn_address();
// The first IPv4 entry that has a broadcast address (a point-to-point
// interface has none), or empty.
QByteArray vpn_address_from_entries(const QList<QNetworkAddressEntry> &entries);

// Built-in weather service identifier: QSettings "tarnovalis-V2" / "Common",
// key "m_str_weather_api_ident" (empty when not set).
QByteArray zt_weather_api_ident();

class ZT_Svr_Settings {
public:
    // Defaults and the machine's identity; does not read the file.
    ZT_Svr_Settings();

    // Both return true, also when the file cannot be opened.
    bool read();
    bool write();
    // Stores md5_hex of the password, then writes the file.
    bool set_password(const QByteArray &password);

    // strtok-like: every delimiter character separates, no empty tokens.
    static QList<QByteArray> split(const QByteArray &text, const QByteArray &delimiters);

    QByteArray ini_path;
    unsigned char mac[6];
    QByteArray ip_addr;
    QByteArray vpn_ip_addr;
    QByteArray serial;
    QByteArray mac_text;
    QByteArray platform;
    QByteArray vpn_user;
    QByteArray boardtyp;
    int hw_watchdog_enable = 0;
    int hw_watchdog_timeout = 300;
    QByteArray hw_watchdog_device;
    int sw_watchdog_enable = 1;
    int board_type = 0;
    QByteArray device_guid;
    QByteArray passwd;
    QByteArray version;
    QByteArray fake_version;
    QByteArray build_version;
    QByteArray build_date;
    int demon_pipe_size = 4000;
    QByteArray sw_weather_api_ident;
    int debug_log_level = 0;
    int ip_cam_wget_timeout = 100;
};

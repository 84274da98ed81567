// Stored connection targets of a project and the single-route log-in text.
#pragma once

#include "model/zt_data.h"

class ZT_Routes : public ZT_Data {
public:
    struct _route {
        int m_use_zt_dns_svr = 0;
        QByteArray m_str_ip;
        QByteArray m_str_name;
        QByteArray m_str_dns_vpn;
        QByteArray m_str_mac;
        QByteArray m_str_plattform;
        QByteArray m_str_serial;
        QByteArray m_str_mail;
        QByteArray m_str_user;
        QByteArray m_str_passwd_md5;
        QByteArray m_str_passwd_md5_online;

        _route() = default;
        // Builds a route from a single-route text.
        explicit _route(const QByteArray &single_route_text);
        // The single-route text, also the log-in text.
        QByteArray serialize() const;
        // The online digest takes the controller digest when it is empty.
        void apply_digest_invariant();
        // Every field equal.
        bool operator==(const _route &other) const;
    };

    enum Selector { BY_NAME = 0, BY_IP = 1, BY_USER = 2, BY_SERIAL = 3, BY_MAIL = 4 };
    static constexpr int k_max_routes = 64;

    ZT_Routes();
    explicit ZT_Routes(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // The current route, or null for an empty list. An index past the end
    // is set back to 0.
    _route *get_default_route();
    void remove_routes(int selector, const QByteArray &text);
    // The index of a route equal to r (hint first, when it is one), or -1.
    int find_route(const _route &r, int hint = -1) const;
    // The same, with r appended (its index returned) when no route equals it.
    int find_or_add_route(const _route &r, int hint = -1);

    QList<_route> m_list_route;
    unsigned int m_route_default = 0;
};

// Default relay server host of routes read without one.
QByteArray zt_default_relay_host();

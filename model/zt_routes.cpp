/*
 * Keeps a project's stored routes and the index of the current one, and turns both into indexed
 * field text, back again, and into XML. parse() reads routes until an index has no flag field, and
 * serialize() writes the same keys from index 0 without gaps. A single route also has a text form
 * of its own, without indexes, for use outside the list. The calls that remove or append routes
 * leave m_route_default alone, so their callers must set it; get_default_route() merely catches an
 * index past the end.
 */
#include "model/zt_routes.h"

#include "tarno_valis_common/zt_common_settings.h"

#include <QTextStream>

QByteArray zt_default_relay_host()
{
    return zt_relay_host();
}

// Works in one direction and keeps an online digest that is already set. With "abc" and "" both
// become "abc"; with "" and "abc" nothing changes.
void ZT_Routes::_route::apply_digest_invariant()
{
    if (!m_str_passwd_md5.isEmpty() && m_str_passwd_md5_online.isEmpty())
        m_str_passwd_md5_online = m_str_passwd_md5;
}

// Both digests take part, so a route compared before and after apply_digest_invariant() filled its
// online digest counts as two different routes.
bool ZT_Routes::_route::operator==(const _route &o) const
{
    return m_use_zt_dns_svr == o.m_use_zt_dns_svr && m_str_ip == o.m_str_ip && m_str_name == o.m_str_name
           && m_str_dns_vpn == o.m_str_dns_vpn && m_str_mac == o.m_str_mac && m_str_plattform == o.m_str_plattform
           && m_str_serial == o.m_str_serial && m_str_mail == o.m_str_mail && m_str_user == o.m_str_user
           && m_str_passwd_md5 == o.m_str_passwd_md5 && m_str_passwd_md5_online == o.m_str_passwd_md5_online;
}

// The keys carry no index, unlike those of the list. The MAC and platform are not part of this
// text, and the online digest goes out as it stands, so a caller that wants it filled must call
// apply_digest_invariant() first.
QByteArray ZT_Routes::_route::serialize() const
{
    QByteArray out;
    append_field(out, "m_use_zt_dns_svr", m_use_zt_dns_svr);
    append_field(out, "m_str_name", m_str_name);
    append_field(out, "m_str_dns_vpn", m_str_dns_vpn);
    append_field(out, "m_str_ip", m_str_ip);
    append_field(out, "m_str_user", m_str_user);
    append_field(out, "m_str_passwd_md5", m_str_passwd_md5);
    append_field(out, "m_str_passwd_md5_online", m_str_passwd_md5_online);
    append_field(out, "m_str_serial", m_str_serial);
    append_field(out, "m_str_mail", m_str_mail);
    return out;
}

// Missing fields become empty, except the flag, which becomes 0, and the VPN host, which becomes
// the default relay host.
ZT_Routes::_route::_route(const QByteArray &text)
{
    const QByteArray flag = read_field(text, "m_use_zt_dns_svr", "0");
    m_use_zt_dns_svr = zt_atoi(flag.constData(), flag.size());
    m_str_name = read_field(text, "m_str_name", QByteArray(""));
    m_str_dns_vpn = read_field(text, "m_str_dns_vpn", zt_default_relay_host());
    m_str_ip = read_field(text, "m_str_ip", QByteArray(""));
    m_str_user = read_field(text, "m_str_user", QByteArray(""));
    m_str_passwd_md5 = read_field(text, "m_str_passwd_md5", QByteArray(""));
    m_str_passwd_md5_online = read_field(text, "m_str_passwd_md5_online", QByteArray(""));
    m_str_serial = read_field(text, "m_str_serial", QByteArray(""));
    m_str_mail = read_field(text, "m_str_mail", QByteArray(""));
}

ZT_Routes::ZT_Routes()
{
    keep_unknown_fields();
    // A virtual call in a constructor ends in this class's parse(), even when a derived object is
    // being built.
    parse();
}

ZT_Routes::ZT_Routes(const QByteArray &text)
    : ZT_Data(text)
{
    keep_unknown_fields();
    parse_indexed();
}

// Rebuilds m_text from the members and returns it. The routes themselves can change here, as empty
// online digests are filled before writing.
QByteArray ZT_Routes::serialize()
{
    m_text.clear();
    append_field(m_text, "m_route_default", m_route_default);
    for (int i = 0; i < m_list_route.size(); ++i) {
        _route &r = m_list_route[i];
        r.apply_digest_invariant();
        // This field marks the index as used when the text is read back, so it must be written for
        // each route, value 0 included. Three routes give indexes 0 to 2, and reading ends at 3.
        append_field(m_text, "m_list_route.m_use_zt_dns_svr", r.m_use_zt_dns_svr, i);
        append_field(m_text, "m_list_route.m_str_name", r.m_str_name, i);
        append_field(m_text, "m_list_route.m_str_ip", r.m_str_ip, i);
        append_field(m_text, "m_list_route.m_str_dns_vpn", r.m_str_dns_vpn, i);
        append_field(m_text, "m_list_route.m_str_mac", r.m_str_mac, i);
        append_field(m_text, "m_list_route.m_str_plattform", r.m_str_plattform, i);
        append_field(m_text, "m_list_route.m_str_serial", r.m_str_serial, i);
        append_field(m_text, "m_list_route.m_str_mail", r.m_str_mail, i);
        append_field(m_text, "m_list_route.m_str_user", r.m_str_user, i);
        append_field(m_text, "m_list_route.m_str_passwd_md5", r.m_str_passwd_md5, i);
        append_field(m_text, "m_list_route.m_str_passwd_md5_online", r.m_str_passwd_md5_online, i);
    }
    // Has to follow the appends, since m_text was emptied at the start and is complete only now.
    merge_kept_fields();
    return m_text;
}

void ZT_Routes::parse()
{
    // Without this, a second parse() would append the same routes again.
    m_list_route.clear();
    m_route_default = unsigned(get_int("m_route_default", 0));
    const QByteArray relay = zt_default_relay_host();
    for (int i = 0; i < k_max_routes; ++i) {
        // The default -1 tells a missing index from a stored 0, which is a valid flag. The first
        // missing one ends the list, so routes behind a gap are not read.
        const int flag = get_int("m_list_route.m_use_zt_dns_svr", -1, i);
        if (flag < 0)
            break;
        _route r;
        r.m_use_zt_dns_svr = flag;
        r.m_str_name = get_string("m_list_route.m_str_name", "", i);
        r.m_str_ip = get_string("m_list_route.m_str_ip", "", i);
        r.m_str_dns_vpn = get_string("m_list_route.m_str_dns_vpn", relay, i);
        r.m_str_mac = get_string("m_list_route.m_str_mac", "", i);
        r.m_str_plattform = get_string("m_list_route.m_str_plattform", "", i);
        r.m_str_serial = get_string("m_list_route.m_str_serial", "", i);
        r.m_str_mail = get_string("m_list_route.m_str_mail", "", i);
        r.m_str_user = get_string("m_list_route.m_str_user", "", i);
        r.m_str_passwd_md5 = get_string("m_list_route.m_str_passwd_md5", "", i);
        r.m_str_passwd_md5_online = get_string("m_list_route.m_str_passwd_md5_online", "", i);
        r.apply_digest_invariant();
        m_list_route.append(r);
    }
}

// The pointer leads into m_list_route and is good only until the list is next changed. Index 5 in
// a list of 3 is set to 0 and gives the first route.
ZT_Routes::_route *ZT_Routes::get_default_route()
{
    if (m_route_default >= unsigned(m_list_route.size()))
        m_route_default = 0;
    return m_list_route.isEmpty() ? nullptr : &m_list_route[int(m_route_default)];
}

// Compares whole byte strings, case included; an empty text removes the routes whose field is
// empty. An unknown selector removes nothing.
void ZT_Routes::remove_routes(int selector, const QByteArray &text)
{
    QByteArray _route::*member = nullptr;
    switch (selector) {
    case BY_NAME: member = &_route::m_str_name; break;
    case BY_IP: member = &_route::m_str_ip; break;
    case BY_USER: member = &_route::m_str_user; break;
    case BY_SERIAL: member = &_route::m_str_serial; break;
    case BY_MAIL: member = &_route::m_str_mail; break;
    default: return;
    }
    // Runs from the end so that a removal shifts only routes already checked. If 1 and 2 match, 2
    // goes first and 1 keeps its place.
    for (int i = m_list_route.size() - 1; i >= 0; --i) {
        if (m_list_route[i].*member == text)
            m_list_route.removeAt(i);
    }
}

// The hint matters when the list holds equal routes: with equals at 0 and 3, hint 3 gives 3, while
// no hint gives 0.
int ZT_Routes::find_route(const _route &r, int hint) const
{
    if (hint >= 0 && hint < m_list_route.size() && m_list_route.at(hint) == r)
        return hint;
    return int(m_list_route.indexOf(r));
}

int ZT_Routes::find_or_add_route(const _route &r, int hint)
{
    const int at = find_route(r, hint);
    if (at >= 0)
        return at;
    m_list_route.append(r);
    return m_list_route.size() - 1;
}

// Neither digest is written to the XML, although the empty online one is filled in the list on the
// way. An empty name leaves its attribute out; the other texts are written even when empty.
void ZT_Routes::write_xml(QTextStream &out)
{
    out << "\t<route_list ";
    xml_attr(out, "route_default", (long long)m_route_default);
    out << ">" << Qt::endl;
    for (int i = 0; i < m_list_route.size(); ++i) {
        _route &r = m_list_route[i];
        r.apply_digest_invariant();
        out << "\t\t<route ";
        xml_attr(out, "idx", i);
        xml_attr(out, "use_zt_dns_svr", r.m_use_zt_dns_svr);
        if (!r.m_str_name.isEmpty())
            xml_attr(out, "name", r.m_str_name);
        xml_attr(out, "ip", r.m_str_ip);
        xml_attr(out, "dns_vpn", r.m_str_dns_vpn);
        xml_attr(out, "mac", r.m_str_mac);
        xml_attr(out, "plattform", r.m_str_plattform);
        xml_attr(out, "serial", r.m_str_serial);
        xml_attr(out, "mail", r.m_str_mail);
        xml_attr(out, "user", r.m_str_user);
        out << "/>" << Qt::endl;
    }
    out << "\t</route_list>" << Qt::endl;
}

/*
 * Carries one visual control of a page: a widget around a record with its geometry, addresses,
 * parameters and font text. Incoming values pass from on_telegram through the host's entry to
 * on_port_value, the popups and a paced repaint; outgoing ones set the entry and are then sent. A
 * left press becomes on_press, closed by on_click or on_press_cancel. The record is bounded in the
 * constructor and used that way, while stored_record puts the loaded numbers back where nothing
 * changed them. Helpers for number formats, fonts, frames, texts and pictures complete it.
 */
#include "gui/framework/zt_gui_control.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>
#include <qdrawutil.h>
#include <cmath>
#include <limits>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_paint_pacer.h"
#include "gui/framework/zt_gui_popup_iface.h"
#include "model/zt_data.h"
#include "model/zt_gui_types.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// A null address ends here without asking the host, so callers need to test only the returned
// pointer for both "no address" and "no such entry".
ZT_Addr_Db *control_host_entry(ZT_Gui_Host *host, const ZT_Addr &addr)
{
    return addr.is_null() ? nullptr : host->find_addr(addr);
}

int64_t to_i64(double x)
{
    return zt_to_i64(x);
}

// fmt and conv must come from the same zt_format_conversion call: the letter decides whether a
// double or a 32-bit integer is handed to asprintf, and a mismatch would be undefined behaviour.
QString format_checked(double x, const QByteArray &fmt, char conv, bool signed_int)
{
    switch (conv) {
    case '%': {
        // No conversion: the text with "%%" as "%".
        QByteArray t = fmt;
        t.replace("%%", "%");
        return QString::fromUtf8(t);
    }
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        return QString::asprintf(fmt.constData(), x);
    case 'd': case 'i': {
        const int64_t v = to_i64(x);
        // The low 32 bits are kept either way: 4294967295 prints as -1 with %d.
        const int32_t i = signed_int ? int32_t(v) : int32_t(uint32_t(uint64_t(v)));
        return QString::asprintf(fmt.constData(), i);
    }
    default: {
        const int64_t v = to_i64(x);
        // The remaining letters o, u, x and X take an unsigned argument: -1 prints as ffffffff
        // with %x.
        const uint32_t u = signed_int ? uint32_t(int32_t(v)) : uint32_t(uint64_t(v));
        return QString::asprintf(fmt.constData(), u);
    }
    }
}

bool is_float_type(int t)
{
    // Values of these types are formatted as signed whatever the entry's or caller's signed flag
    // says.
    return t == 5 || t == 9 || t == 17;
}

} // namespace

char zt_format_conversion(const QByteArray &f, QByteArray *printable)
{
    char conv = 0;
    QByteArray out;
    out.reserve(f.size());
    const int n = f.size();
    for (int i = 0; i < n; ++i) {
        // C formatting stops at a NUL, so a text with one inside is refused as a whole.
        if (f[i] == '\0')
            return 0;
        out.append(f[i]);
        if (f[i] != '%')
            continue;
        ++i;
        if (i < n && f[i] == '%') {
            out.append('%');
            continue;
        }
        // Only one argument is ever passed, so a second conversion as in "%d/%d" would read one
        // that is not there.
        if (conv)
            return 0;
        while (i < n && strchr("-+ #0", f[i]) && f[i] != '\0')
            out.append(f[i++]);
        int digits = 0;
        // Up to three digits are taken, here and for the precision: "%999d" passes, "%1000d" is
        // refused. This bounds the padding one format can ask for.
        while (i < n && f[i] >= '0' && f[i] <= '9' && digits < 3) { out.append(f[i++]); ++digits; }
        if (i < n && f[i] >= '0' && f[i] <= '9')
            return 0;
        if (i < n && f[i] == '.') {
            out.append(f[i++]);
            digits = 0;
            while (i < n && f[i] >= '0' && f[i] <= '9' && digits < 3) { out.append(f[i++]); ++digits; }
            if (i < n && f[i] >= '0' && f[i] <= '9')
                return 0;
        }
        // Length modifiers h, hh, l, ll, L, q: read and left out, the
        // argument is always the one the conversion letter calls for.
        if (i < n && (f[i] == 'h' || f[i] == 'l')) {
            const char m = f[i++];
            if (i < n && f[i] == m)
                ++i;
        } else if (i < n && (f[i] == 'L' || f[i] == 'q')) {
            ++i;
        }
        // strchr also finds the terminating NUL, hence the separate test for it. Letters outside
        // the list, such as s and n, and the '*' width end here too, as they would need another
        // kind of argument or a further one.
        if (i >= n || !strchr("diuxXofFeEgG", f[i]) || f[i] == '\0')
            return 0;
        conv = f[i];
        out.append(conv);
    }
    if (printable)
        *printable = out;
    // '%' stands for "plain text", so that 0 keeps the single meaning of a refused format.
    return conv ? conv : '%';
}

double text_to_double(const QString &text)
{
    return zt_number(text);
}

// Replaces the two typed characters backslash and n by a line feed, and backslash and t by a tab.
// Other backslash pairs stay as they are.
QString unescape_text(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\\n"), QLatin1String("\n"));
    s.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return s;
}

// Takes the part between the first brackets as the caption: "Lamp (Kitchen)" gives "Kitchen". With
// the first ")" ahead of the "(", as in "a) b (c)", the result is "c)". Unless both brackets
// occur, the whole text is the caption.
QString caption_from_name(const QString &text)
{
    QString s = unescape_text(text);
    const int a = s.indexOf(QLatin1Char('('));
    const int b = s.indexOf(QLatin1Char(')'));
    if (a >= 0 && b >= 0) {
        // ")" before "(": everything after the opening bracket
        if (b > a)
            return s.mid(a + 1, b - a - 1);
        return s.mid(a + 1);
    }
    return s;
}

// A host set on the control itself comes first, then the container's, and gui_host() serves a
// control that has neither.
ZT_Gui_Host *CZT_Gui_Control::host() const
{
    if (m_host)
        return m_host;
    return m_container ? m_container->host() : gui_host();
}

ZT_Addr_Db *CZT_Gui_Control::find_entry(const ZT_Addr &addr) const
{
    return control_host_entry(host(), addr);
}

CZT_Gui_Control::CZT_Gui_Control(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : QWidget(container), m_record(record), m_record_loaded(record), m_container(container)
{
    if (container)
        m_tab_form = container->m_tab_form;
    setAcceptDrops(true);
    // In the workbench the cursor follows the handles without a button held.
    if (const ZT_Gui_Host *h = host(); h && !h->app_mode())
        setMouseTracking(true);
    // Bounded before its first use, so that the widget, the design rectangle and the handles start
    // from the same numbers. m_record_loaded keeps what was read, for stored_record.
    zt_bound_control_geometry(m_record);
    setGeometry(m_record.m_x, m_record.m_y, m_record.m_width, m_record.m_height);
    m_design_rect = QRect(m_record.m_x, m_record.m_y, m_record.m_width, m_record.m_height);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt holds back the resize event of a widget that is not yet shown, so the handles are
    // computed here once and not left to resizeEvent.
    compute_handles();
}

// The control owns the popups in its list and deletes them. It also leaves the container's tick if
// it joined, so that the container is not left with a pointer to a deleted control.
CZT_Gui_Control::~CZT_Gui_Control()
{
    if (m_tick_joined && m_container)
        m_container->tick_leave(this);
    // The loop runs over a copy and the member is emptied first: a popup that calls remove_popup
    // while it goes away then finds nothing and cannot disturb the loop.
    const QList<ZT_Gui_Popup_Iface *> popups = m_list_popups;
    m_list_popups.clear();
    for (ZT_Gui_Popup_Iface *p : popups) {
        p->clear_owner();
        delete p;
    }
}

void CZT_Gui_Control::refresh()
{
    update();
}

void CZT_Gui_Control::apply_properties()
{
    apply_font();
    if (!host()->app_mode())
        update_tooltip();
}

void CZT_Gui_Control::properties_changed()
{
    if (m_container)
        m_container->set_modified(true);
    apply_properties();
    update();
}

// The base control makes no use of the entry and just marks the page as modified.
void CZT_Gui_Control::take_address_name(ZT_Addr_Db *entry)
{
    (void)entry;
    if (m_container)
        m_container->set_modified(true);
}

// Makes sure that an address slot exists and carries its caption; an address already stored there
// is kept. Declaring index 2 on an empty list appends three slots with this caption, and the first
// two keep it until they are declared themselves.
void CZT_Gui_Control::declare_addr(unsigned index, const QString &caption)
{
    const QByteArray c = caption.toUtf8();
    while (unsigned(m_record.m_list_addr.size()) < index + 1) {
        ZT_GUI_Control::_addr a;
        a.m_str_caption = c;
        m_record.m_list_addr.append(a);
    }
    m_record.m_list_addr[int(index)].m_str_caption = c;
}

// Makes sure that parameter index exists, then gives it kind, default and caption. m_use_it is -1
// for slots created here and 1 once declared. Declaring index 2 on an empty list appends two
// fillers and the slot itself; a later declaration of index 0 finds the -1 and fills in its
// default, while a loaded value is kept.
void CZT_Gui_Control::declare_param(int kind, unsigned index, const QString &caption, const QString &def)
{
    auto &list = m_record.m_list_param;
    const QByteArray d = def.toUtf8();
    const QByteArray c = caption.toUtf8();
    while (unsigned(list.size()) < index) {
        ZT_GUI_Control::_param p;
        p.m_use_it = -1;
        list.append(p);
    }
    if (unsigned(list.size()) == index) {
        ZT_GUI_Control::_param p;
        p.m_str_value = d;
        p.m_use_it = -1;
        p.m_str_caption = c;
        list.append(p);
    }
    // Taken only after the appends, which may move the list's storage and would leave an earlier
    // reference dangling.
    ZT_GUI_Control::_param &p = list[int(index)];
    if (p.m_use_it == -1)
        p.m_str_value = d;
    // For these kinds an empty stored text counts as "not set" and gives way to the default; for
    // the others an empty text is a value of its own and stays.
    if ((kind == 1 || kind == 2 || kind == 3 || kind == 8) && p.m_str_value.isEmpty())
        p.m_str_value = d;
    p.m_use_it = 1;
    p.m_kind = unsigned(kind);
    p.m_str_default = d;
    p.m_str_caption = c;
}

// An index beyond the list gives a null string, so a control may ask for parameters that its
// record does not have.
QString CZT_Gui_Control::get_param(unsigned index) const
{
    if (index >= unsigned(m_record.m_list_param.size()))
        return QString();
    return QString::fromUtf8(m_record.m_list_param[int(index)].m_str_value);
}

ZT_Addr CZT_Gui_Control::get_addr(unsigned index) const
{
    if (index >= unsigned(m_record.m_list_addr.size()))
        return ZT_Addr();
    return m_record.m_list_addr[int(index)].m_addr;
}

// Returns a copy: changing it does not touch the host's entry. An unknown index or address gives a
// default-constructed entry.
ZT_Addr_Db CZT_Gui_Control::get_addr_db(unsigned index) const
{
    if (index >= unsigned(m_record.m_list_addr.size()))
        return ZT_Addr_Db();
    const ZT_Addr_Db *e = find_entry(get_addr(index));
    return e ? *e : ZT_Addr_Db();
}

QList<ZT_Addr> CZT_Gui_Control::used_addrs() const
{
    QList<ZT_Addr> out;
    for (const auto &a : m_record.m_list_addr)
        if (!a.m_addr.is_null())
            out.append(a.m_addr);
    return out;
}

// Leaves the passed entry as it is when the host has none for its address.
void CZT_Gui_Control::reload_addr_db(ZT_Addr_Db &entry) const
{
    const ZT_Addr_Db *e = find_entry(entry.address());
    if (e)
        entry = *e;
}

// Goes straight to gui_host(): a host set on the control or its container is not consulted, unlike
// in get_addr_value.
double CZT_Gui_Control::read_value(const ZT_Addr &addr)
{
    ZT_Addr_Db *e = control_host_entry(gui_host(), addr);
    return zt_entry_value(e);
}

double CZT_Gui_Control::get_addr_value(unsigned index) const
{
    if (index >= unsigned(m_record.m_list_addr.size()))
        return 0.0;
    ZT_Addr_Db *e = find_entry(get_addr(index));
    return zt_entry_value(e);
}

namespace {
// The entry takes the value before it is sent, so a read straight afterwards sees the new one.
// False means that there is no entry, or it is the result of send_value; the entry keeps the value
// in that second case.
bool control_host_write(ZT_Gui_Host *host, const ZT_Addr &addr, double value)
{
    ZT_Addr_Db *e = control_host_entry(host, addr);
    if (!e)
        return false;
    e->set_value(value);
    return host->send_value(e->address(), value);
}
} // namespace

bool CZT_Gui_Control::write_value(const ZT_Addr &addr, double value)
{
    return control_host_write(gui_host(), addr, value);
}

// An index beyond the list gives a null address from get_addr, which ends in false without
// anything sent.
bool CZT_Gui_Control::write_addr_value(unsigned index, double value)
{
    return control_host_write(host(), get_addr(index), value);
}

bool CZT_Gui_Control::write_entry_value(const ZT_Addr &addr, double value)
{
    return control_host_write(host(), addr, value);
}

// Collects the addresses whose telegrams can concern this control: for each address of the record,
// and for the disable and hide addresses, the entry's own address and those it listens to.
// Duplicates can occur; restore_values drops them.
QList<ZT_Addr> CZT_Gui_Control::telegram_keys()
{
    QList<ZT_Addr> keys;
    ZT_Gui_Host *h = host();
    auto add_entry = [&](const ZT_Addr &a) {
        const ZT_Addr_Db *e = control_host_entry(h, a);
        if (!e)
            return;
        keys.append(e->address());
        for (const ZT_Addr &l : e->listen_addresses())
            keys.append(l);
    };
    for (const auto &a : m_record.m_list_addr)
        add_entry(a.m_addr);
    add_entry(m_record.m_addr_disable);
    add_entry(m_record.m_addr_hide);
    return keys;
}

// Brings the control up to the values the host already holds by playing each entry through
// on_telegram as if it had just arrived. So a control needs no second way of taking over values.
void CZT_Gui_Control::restore_values()
{
    ZT_Gui_Host *h = host();
    // The former flag is put back at the end, not false, so that a nested call does not end the
    // restoring state of the outer one.
    const bool outer = m_restoring_values;
    m_restoring_values = true;
    QList<ZT_Addr> done; // a control has a few addresses
    for (const ZT_Addr &a : telegram_keys()) {
        if (a.is_null() || done.contains(a))
            continue;
        done.append(a);
        const ZT_Addr_Db *e = control_host_entry(h, a);
        if (!e || !e->is_address(a))
            continue;
        ZT_Addr_Tgm tgm;
        // Built as a response because on_telegram drops reads at its start.
        tgm.fill_from_addr_db(*e, ZT_TGM_CMD_RESP, 2, 4, ZT_Addr());
        on_telegram(tgm);
    }
    m_restoring_values = outer;
    update_tick();
}

// The telegram only selects the entries; the value is read from the entry, so the host must have
// stored it there before this call. The result says whether any address of the control was
// concerned, and only then do the popups get the telegram and the control a repaint.
bool CZT_Gui_Control::on_telegram(ZT_Addr_Tgm tgm)
{
    if (tgm.m_cmd == ZT_TGM_CMD_READ || tgm.m_addr_group.is_null())
        return false;
    bool hit = false;
    ZT_Gui_Host *h = host();
    // Runs through the whole list without stopping at the first match: two slots with the same
    // address each report, and i tells on_port_value which slot it is.
    for (int i = 0; i < m_record.m_list_addr.size(); ++i) {
        ZT_Addr_Db *e = control_host_entry(h, m_record.m_list_addr[i].m_addr);
        if (!e || !e->matches_address(tgm.m_addr_group))
            continue;
        hit = true;
        // A value that is no finite number reaches no control: each keeps
        // what it shows.
        const double v = e->get_value();
        if (!std::isfinite(v))
            continue;
        on_port_value(e, i, v);
        for (ZT_Gui_Popup_Iface *p : m_list_popups) {
            p->on_port_value(e, i, v);
            if (p->popup_widget() && p->popup_widget()->isVisible())
                p->popup_widget()->update();
        }
    }
    // These two addresses bring no on_port_value call, but they count as a hit, so that the
    // control is repainted and the caller learns that it was concerned.
    for (const ZT_Addr &a : {m_record.m_addr_disable, m_record.m_addr_hide}) {
        const ZT_Addr_Db *e = control_host_entry(h, a);
        if (e && e->matches_address(tgm.m_addr_group))
            hit = true;
    }
    if (!hit)
        return false;
    for (ZT_Gui_Popup_Iface *p : m_list_popups)
        p->on_telegram(tgm);
    update_shown();
    return true;
}

// The pacer gets the address of m_update_waits, so it can note in the control itself that a
// repaint is pending. Where it declines, the update is asked for at once.
void CZT_Gui_Control::update_shown()
{
    if (!ZT_Paint_Pacer::update_in_turn(this, &m_update_waits))
        update();
}

void CZT_Gui_Control::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    for (ZT_Gui_Popup_Iface *p : m_list_popups)
        p->on_message(msg, data);
}

// Only the 100 and 300 beats are passed on to the popups; other values end here.
void CZT_Gui_Control::tick(int ms)
{
    if (ms != 100 && ms != 300)
        return;
    for (ZT_Gui_Popup_Iface *p : m_list_popups)
        p->on_tick(ms);
}

bool CZT_Gui_Control::tick_running() const
{
    for (const ZT_Gui_Popup_Iface *p : m_list_popups)
        if (p->needs_tick())
            return true;
    return false;
}

// Joins the container's tick once needs_tick() asks for it. A control with m_tick_owner passes the
// question on and does not join by itself, so owners must not form a ring. Leaving is not decided
// here.
void CZT_Gui_Control::update_tick()
{
    if (m_tick_owner) {
        m_tick_owner->update_tick();
        return;
    }
    if (!m_tick_joined && m_container && needs_tick())
        m_container->tick_join(this);
}

// Names the events whose handling can change whether a control needs the tick. A change that comes
// from elsewhere has to call update_tick itself, as restore_values does.
bool zt_event_may_start_tick(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool CZT_Gui_Control::event(QEvent *event)
{
    // The handlers run first, so that update_tick sees the state they leave behind.
    const bool taken = QWidget::event(event);
    if (zt_event_may_start_tick(event))
        update_tick();
    return taken;
}

void CZT_Gui_Control::set_on_state(bool on)
{
    m_on = on;
    update();
}

// In app mode this is just a repaint. Otherwise a switch in either direction resets the mode and
// hides the popups, and entering play without a connection sets the present on state once more.
void CZT_Gui_Control::set_play_mode(bool on)
{
    ZT_Gui_Host *h = host();
    if (!h->app_mode()) {
        m_mode = 0;
        for (ZT_Gui_Popup_Iface *p : m_list_popups)
            if (p->popup_widget())
                p->popup_widget()->hide();
        if (on && !h->connected())
            set_on_state(m_on);
    }
    update();
}

// Adds the offset first and multiplies afterwards: value 10, offset 2 and factor 0.5 give 6. A
// factor of 0 means no scaling. A format without '%' and a refused one both give an empty text.
QString CZT_Gui_Control::format_number(double value, const QString &format, bool signed_flag, double factor,
                                       double offset, int data_typ)
{
    double x = value + offset;
    if (factor != 0.0)
        x *= factor;
    if (!format.contains(QLatin1Char('%')))
        return QString();
    QByteArray f;
    const char conv = zt_format_conversion(format.toUtf8(), &f);
    if (!conv)
        return QString();
    return unescape_text(format_checked(x, f, conv, signed_flag || is_float_type(data_typ)));
}

// Formats the current value of the address at index. A negative index stands for no address and
// formats 0 without a trace line, while an address that is set but unknown is traced and then
// formatted as 0 as well. Three data types return their own text early, without offset, factor or
// format.
QString CZT_Gui_Control::format_value(int index, const QString &format, double factor, double offset) const
{
    const ZT_Addr addr = index >= 0 ? get_addr(unsigned(index)) : ZT_Addr();
    ZT_Addr_Db *e = find_entry(addr);
    double value = 0.0;
    int typ = 17;
    bool sgn = true;
    if (!e) {
        if (!addr.is_null())
            TRACE(0, 4, "FORMAT_VALUE ADDRESS NOT FOUND: %s\n", format_addr_text(addr).constData());
    } else if (e->m_data_typ == 15) {
        const unsigned char *d = e->get_data();
        int n = 0;
        // Bounded by k_addr_data_size as well as by the zero byte, since a text that fills the
        // whole field has no terminator.
        while (n < k_addr_data_size && d[n])
            ++n;
        return unescape_text(QString::fromUtf8(reinterpret_cast<const char *>(d), n));
    } else if (e->m_data_typ == 3) {
        const unsigned char *d = e->get_data();
        // The upper three bits of the first byte are masked away and the second byte is padded to
        // two digits: 0x2e and 5 give "14:05".
        return unescape_text(QStringLiteral("%1:%2").arg(d[0] & 0x1f).arg(int(d[1]), 2, 10, QLatin1Char('0')));
    } else if (e->m_data_typ == 4) {
        const unsigned char *d = e->get_data();
        return unescape_text(QStringLiteral("%1.%2.%3").arg(d[0]).arg(d[1]).arg(2000 + d[2]));
    } else {
        value = zt_entry_value(e);
        typ = e->m_data_typ;
        sgn = e->m_data_signed != 0;
    }
    double x = value + offset;
    if (factor != 0.0)
        x *= factor;
    // Without a conversion the number is written with the fewest digits that read back as the same
    // double, such as 0.1. format_number returns an empty text in this case.
    if (format.isEmpty() || !format.contains(QLatin1Char('%')))
        return unescape_text(QString::number(x, 'g', QLocale::FloatingPointShortest));
    QByteArray f;
    const char conv = zt_format_conversion(format.toUtf8(), &f);
    if (!conv)
        return QString();
    return unescape_text(format_checked(x, f, conv, sgn || is_float_type(typ)));
}

// Hands the popup over to the control, whose destructor deletes it. A null pointer is ignored, and
// a popup already listed is not added twice, which would delete it twice.
void CZT_Gui_Control::add_popup(ZT_Gui_Popup_Iface *popup)
{
    if (popup && !m_list_popups.contains(popup))
        m_list_popups.append(popup);
}

// Takes the popup off the list without deleting it, so from here on the caller is responsible for
// it.
void CZT_Gui_Control::remove_popup(ZT_Gui_Popup_Iface *popup)
{
    m_list_popups.removeOne(popup);
}

bool CZT_Gui_Control::has_visible_popup() const
{
    for (ZT_Gui_Popup_Iface *p : m_list_popups)
        if (p->popup_widget() && p->popup_widget()->isVisible())
            return true;
    return false;
}

// On a small control the handles overlap; the lowest index then wins.
int CZT_Gui_Control::handle_at(const QPoint &p) const
{
    for (int i = 0; i < 8; ++i)
        if (m_rect_handles[i].contains(p))
            return i;
    return -1;
}

// The index order is part of the contract: top left, top middle, top right, left, right, bottom
// left, bottom middle, bottom right. update_cursor picks its cursor by the same index. Both
// corners belong to a QRect, so a handle is 6 x 6 pixels; at a width of 100 the right ones span 93
// to 98.
void CZT_Gui_Control::compute_handles()
{
    const int W = width(), H = height(), w2 = W / 2, h2 = H / 2;
    const int c[8][4] = {{0, 0, 5, 5},
                         {w2 - 3, 0, w2 + 2, 5},
                         {W - 7, 0, W - 2, 5},
                         {0, h2 - 3, 5, h2 + 2},
                         {W - 7, h2 - 3, W - 2, h2 + 2},
                         {0, H - 6, 5, H - 1},
                         {w2 - 3, H - 6, w2 + 2, H - 1},
                         {W - 7, H - 6, W - 2, H - 1}};
    for (int i = 0; i < 8; ++i)
        m_rect_handles[i] = QRect(QPoint(c[i][0], c[i][1]), QPoint(c[i][2], c[i][3]));
}

// The smaller of the two ratios, so that the page fits in both directions: an 800 x 600 page in a
// 400 x 450 container gives 0.5. Page sizes of 0 or less count as 100 and keep the division
// defined.
double CZT_Gui_Control::page_scale() const
{
    if (!m_container)
        return 1.0;
    const int pw = m_container->m_page.m_width > 0 ? m_container->m_page.m_width : 100;
    const int ph = m_container->m_page.m_height > 0 ? m_container->m_page.m_height : 100;
    return qMin(double(m_container->width()) / pw, double(m_container->height()) / ph);
}

namespace {

// The fonts of the font texts met, and the line height of each at a pixel
// size: a project uses few fonts, and every control of a page is fitted
// with them again whenever the page is. Emptied whole when full.
class Font_Cache {
public:
    // Reads "family,points,weight,italic": "Verdana,12,75,1" gives an italic Verdana of 12 points
    // and weight 75. Fewer than four parts give Arial 10. The reference points into the cache and
    // holds only until the next call, which may empty it.
    const QFont &base(const QByteArray &text)
    {
        auto it = m_base.constFind(text);
        if (it != m_base.constEnd())
            return it.value();
        if (m_base.size() >= k_max)
            m_base.clear();
        const QStringList parts = QString::fromUtf8(text).split(QLatin1Char(','));
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(10);
        if (parts.size() >= 4) {
            f.setFamily(parts[0]);
            const int ps = parts[1].trimmed().toInt();
            f.setPointSize(ps > 0 ? ps : 10);
            const int wt = parts[2].trimmed().toInt();
            if (wt >= 0 && wt <= 99)
                f.setWeight(wt);
            f.setItalic(parts[3].trimmed().toInt() != 0);
        }
        return m_base.insert(text, f).value();
    }
    // The key is the text with the pixel size, so font must be the one made from this text with
    // nothing but its pixel size changed; another difference would return a wrong cached height.
    int height(const QByteArray &text, const QFont &font)
    {
        const QPair<QByteArray, int> key(text, font.pixelSize());
        auto it = m_height.constFind(key);
        if (it != m_height.constEnd())
            return it.value();
        if (m_height.size() >= k_max)
            m_height.clear();
        return m_height.insert(key, QFontMetrics(font).height()).value();
    }

private:
    static constexpr int k_max = 4096;
    QHash<QByteArray, QFont> m_base;
    QHash<QPair<QByteArray, int>, int> m_height;
};

Font_Cache &font_cache()
{
    static Font_Cache cache;
    return cache;
}

} // namespace

// Chooses the pixel size from the record's point size and the way the page is shown, then shrinks
// it to fit the record's height. A 10 point font gives 12 pixels in the plain workbench; in app
// mode with page scale 0.5 and font factor 1 it gives 7.5, cut to 7.
void CZT_Gui_Control::apply_font()
{
    Font_Cache &cache = font_cache();
    const QFont &f = cache.base(m_record.m_str_font);
    double px;
    const double pt = f.pointSizeF();
    ZT_Gui_Host *h = host();
    if (h->app_mode())
        px = pt * 1.5 * page_scale() * h->app_font_factor();
    else if (m_container && m_container->m_app)
        px = pt * 1.5 * double(m_container->m_zoom);
    else
        px = pt * 1.2;
    const int size = qMax(5, int(px));
    // Text, size and height determine the result, so nothing is rebuilt while they stay the same.
    // A new input to the calculation below has to join this test.
    if (size == m_font_made_px && m_record.m_height == m_font_made_height &&
        m_record.m_str_font == m_font_made_text)
        return;
    m_font_made_text = m_record.m_str_font;
    m_font_made_px = size;
    m_font_made_height = m_record.m_height;
    m_font_base = f;
    m_font = f;
    m_font.setPixelSize(size);
    // A line taller than 70 % of the control is replaced by a font of that many pixels: height 25
    // gives 17. The lower bound of 5 holds here too, so in a very low control the line can still
    // be taller than the limit.
    if (cache.height(m_record.m_str_font, m_font) > 0.7 * m_record.m_height)
        m_font.setPixelSize(qMax(5, int(0.7 * m_record.m_height)));
}

QString CZT_Gui_Control::update_tooltip()
{
    // The tooltip is rich text, so the type title is escaped before it goes between the tags.
    QString t = QStringLiteral("<b>%1</b><br>").arg(tr("Typ: %1").arg(type_title()).toHtmlEscaped());
    if (m_record.m_activ == 0)
        t += QStringLiteral("<br>") + tr("Deaktiviert");
    setToolTip(t);
    return t;
}

// Gives the record to be saved. Bounding the loaded record again shows which fields still hold
// their bounded value; these get the number from the file back. A loaded width of 100000 is used
// as 65536 and saved as 100000, but once resized to 300 it is saved as 300.
ZT_GUI_Control CZT_Gui_Control::stored_record() const
{
    ZT_GUI_Control out = m_record;
    ZT_GUI_Control bounded = m_record_loaded;
    zt_bound_control_geometry(bounded);
    const auto keep = [](int &now, int bounded_value, int read) {
        if (now == bounded_value)
            now = read;
    };
    keep(out.m_x, bounded.m_x, m_record_loaded.m_x);
    keep(out.m_y, bounded.m_y, m_record_loaded.m_y);
    keep(out.m_width, bounded.m_width, m_record_loaded.m_width);
    keep(out.m_height, bounded.m_height, m_record_loaded.m_height);
    keep(out.m_text_offs_x, bounded.m_text_offs_x, m_record_loaded.m_text_offs_x);
    keep(out.m_text_offs_y, bounded.m_text_offs_y, m_record_loaded.m_text_offs_y);
    return out;
}

// Moves the control into the holder its record names by guid. Without a match it stays under its
// present parent; the same goes for a holder that already is the parent, which the loop passes
// over.
void CZT_Gui_Control::attach_to_parent()
{
    if (!m_record.m_str_guid_parent_control.isEmpty() && m_container) {
        for (CZT_Gui_Control *c : m_container->m_list_controls) {
            if (c == this || c == parentWidget() || c->m_record.m_str_guid != m_record.m_str_guid_parent_control)
                continue;
            // A holder inside this control (holders naming each other): Qt
            // would walk the loop of parents for ever; the control stays
            // where it is.
            bool inside = false;
            for (const QWidget *w = c; w && w != m_container && !inside; w = w->parentWidget())
                inside = w == this;
            if (inside) {
                TRACE(1, 4, "CONTROL %s: HOLDER %s LIES INSIDE IT, NOT TAKEN\n", m_record.m_str_guid.constData(),
                      c->m_record.m_str_guid.constData());
                break;
            }
            // setParent hides a widget and moves it to 0,0 of the new parent, so it has to be
            // shown again and gets its geometry set below.
            setParent(c);
            show();
            raise();
            int x = m_record.m_x, y = m_record.m_y;
            const int w = m_record.m_width, h = m_record.m_height;
            // Pulls the control inside its holder, right and bottom edge first, then left and top.
            // With a holder 200 wide, a control of 80 at x 150 moves to 120; one wider than the
            // holder turns negative and ends at 0.
            if (!(gui_type_flags(c->m_record.m_typ) & k_gui_type_keeps_child_geometry)) {
                if (x + w > c->m_record.m_width)
                    x = c->m_record.m_width - w;
                if (y + h > c->m_record.m_height)
                    y = c->m_record.m_height - h;
                if (x < 0)
                    x = 0;
                if (y < 0)
                    y = 0;
                m_record.m_x = x;
                m_record.m_y = y;
                // The design rectangle follows the corrected place, so that it agrees with the
                // record.
                m_design_rect.moveTo(x, y);
            }
            setGeometry(x, y, w, h);
            break;
        }
    }
    if (!host()->app_mode())
        update_tooltip();
}

QList<CZT_Gui_Control *> CZT_Gui_Control::child_controls()
{
    QList<CZT_Gui_Control *> out;
    if (!m_container)
        return out;
    bool indexed = false;
    const QVector<CZT_Gui_Control *> *children = m_container->scaling_children(m_record.m_str_guid, &indexed);
    // indexed tells whether the container's index could answer at all; a null list with it set
    // means no children. Without the index the container's whole list is searched.
    if (indexed) {
        if (children)
            for (CZT_Gui_Control *c : *children)
                if (c != this)
                    out.append(c);
        return out;
    }
    for (CZT_Gui_Control *c : m_container->m_list_controls)
        if (c != this && c->m_record.m_str_guid_parent_control == m_record.m_str_guid)
            out.append(c);
    return out;
}

// Looks the holder up by guid in the container, whatever the widget's Qt parent is at the moment.
// The first match is returned, or null.
CZT_Gui_Control *CZT_Gui_Control::parent_control()
{
    if (m_record.m_str_guid_parent_control.isEmpty() || !m_container)
        return nullptr;
    for (CZT_Gui_Control *c : m_container->m_list_controls)
        if (c != this && c->m_record.m_str_guid == m_record.m_str_guid_parent_control)
            return c;
    return nullptr;
}

void CZT_Gui_Control::update_cursor()
{
    int shape = Qt::ArrowCursor;
    if (host()->play()) {
        shape = (gui_type_flags(m_record.m_typ) & k_gui_type_clickable) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    } else if (m_selected) {
        static const int handle_cursor[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                             Qt::SizeHorCursor,   Qt::SizeHorCursor, Qt::SizeBDiagCursor,
                                             Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
        // Asks for the global position because this also runs on press and release, where no move
        // event has brought a new one.
        const int h = handle_at(mapFromGlobal(QCursor::pos()));
        shape = h >= 0 ? handle_cursor[h] : (m_held ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    // m_cursor remembers the shape last set, so that a mouse move within one zone does not set the
    // cursor again.
    if (shape != m_cursor) {
        m_cursor = shape;
        setCursor(QCursor(Qt::CursorShape(shape)));
    }
}

// edit_press is asked first, and a press it takes goes no further. Otherwise the press point is
// kept for the movement test, and a left press opens a press that must end in on_click or
// on_press_cancel.
void CZT_Gui_Control::mousePressEvent(QMouseEvent *event)
{
    if (edit_press(event))
        return;
    // While a popup is open, stacking order and focus are left alone.
    if (!zt_popup_open()) {
        raise();
        setFocus();
    }
    m_moved = false;
    m_point_press = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_held = true;
        m_press_open = true;
        on_press(m_point_press);
    }
    update_cursor();
}

void CZT_Gui_Control::mouseMoveEvent(QMouseEvent *event)
{
    if (edit_move(event))
        return;
    const QPoint p = event->localPos().toPoint();
    // More than 20 pixels up or down, or a running drag scroll of the container, turns the press
    // into a scroll: 20 keeps it open, 21 cancels it. Sideways movement alone does not count.
    // m_moved stays set until the release, so moving back does not revive the click.
    if (qAbs(p.y() - m_point_press.y()) > 20 || (m_container && m_container->m_drag_scroll_active))
        m_moved = true;
    if (m_moved)
        cancel_open_press();
    update_cursor();
}

// The flag is cleared before the callback, so that a hide or a release during on_press_cancel does
// not report the same press twice.
void CZT_Gui_Control::cancel_open_press()
{
    if (!m_press_open)
        return;
    m_press_open = false;
    on_press_cancel();
}

void CZT_Gui_Control::mouseReleaseEvent(QMouseEvent *event)
{
    if (!edit_release(event) && event->button() == Qt::LeftButton) {
        if (!m_moved && host()->play()) {
            // Closed before on_click, which may hide the control: hideEvent would otherwise cancel
            // a press that has just become a click. A release after movement or outside play falls
            // through to the cancel below.
            m_press_open = false;
            on_click(event->localPos().toPoint());
        }
        cancel_open_press();
    }
    // Reset on each release, even one that edit_release took, so that the next press starts
    // afresh.
    m_handle = -1;
    m_held = false;
    m_moved = false;
    m_point_press = QPoint(0, 0);
    update_cursor();
    update();
}

void CZT_Gui_Control::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget's own handler would pass this on to mousePressEvent. The release that follows still
    // arrives, so in play a double click can give two on_click calls with one on_press, unless
    // edit_release takes it.
    edit_double_click(event);
    event->accept(); // swallowed: not handed on as a press
}

void CZT_Gui_Control::keyPressEvent(QKeyEvent *event)
{
    if (edit_key(event))
        return;
    QWidget::keyPressEvent(event);
}

// The event stays accepted because the base class, which would ignore it, is not called; so it
// does not travel on to the parent widget.
void CZT_Gui_Control::keyReleaseEvent(QKeyEvent *event)
{
    (void)event;
}

void CZT_Gui_Control::paintEvent(QPaintEvent *event)
{
    (void)event;
    // in play nothing but a drop frame or the selection is drawn here
    if (!m_drop_target && !m_selected && host()->play())
        return;
    QPainter p(this);
    const int W = width(), H = height();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (m_drop_target) {
        p.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 pixels wide and centred on the line; one pixel of inset keeps the frame
        // inside the widget.
        p.drawRect(1, 1, W - 2, H - 2);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    if (m_selected) {
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        for (const QRect &r : m_rect_handles)
            p.drawRect(r);
    }
    if (!host()->play()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::darkGray, 1));
        // A 1 pixel pen covers one pixel more than the rectangle's size, hence W - 1 and H - 1.
        p.drawRect(0, 0, W - 1, H - 1);
    }
}

// Made on first demand and hidden at first. The control is its Qt parent and deletes it.
QCheckBox *CZT_Gui_Control::scene_checkbox()
{
    if (!m_checkbox_scene) {
        m_checkbox_scene = new QCheckBox(this);
        m_checkbox_scene->hide();
        size_scene_checkbox();
    }
    return m_checkbox_scene;
}

void CZT_Gui_Control::size_scene_checkbox()
{
    if (!m_checkbox_scene)
        return;
    // The indicator takes half of the control's smaller side: 20 pixels for 120 x 40.
    const int half = qMin(width(), height()) / 2;
    m_checkbox_scene->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width:%1px; height:%2px};").arg(half).arg(half));
}

void CZT_Gui_Control::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Handles, checkbox and font all depend on the size and follow it here. apply_font returns
    // early when its result would be the same.
    compute_handles();
    size_scene_checkbox();
    apply_font();
}

void CZT_Gui_Control::showEvent(QShowEvent *event)
{
    // A frame left from a drag that ended while the control was hidden must not show up again.
    m_drop_target = false;
    QWidget::showEvent(event);
}

void CZT_Gui_Control::hideEvent(QHideEvent *event)
{
    // A hidden control may not get the release, so an open press is ended here.
    cancel_open_press();
    for (ZT_Gui_Popup_Iface *p : m_list_popups)
        if (p->popup_widget())
            p->popup_widget()->hide();
    QWidget::hideEvent(event);
}

void CZT_Gui_Control::begin_control_paint(QPainter &p, const QColor &fill) const
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // m_transparenz works as an opacity in percent: 100 is solid and 0 is invisible, in which case
    // the fill is skipped. The opacity and the hints stay on the painter for what the caller draws
    // next.
    p.setOpacity(m_record.m_transparenz / 100.0);
    if (m_record.m_transparenz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(rect());
    }
}

void CZT_Gui_Control::draw_border(QPainter &p, const QColor &color, int style, int width)
{
    if (style == 0)
        return;
    p.save();
    int w = width;
    // Scaled with the page in app mode, but at least 2 pixels: a width of 3 at scale 0.5 is cut to
    // 1 and raised to 2.
    if (host()->app_mode())
        w = qMax(2, zt_to_int(width * page_scale()));
    // A line of at most half the control.
    w = qMin(w, zt_line_width(w, this->width(), height()));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setOpacity(m_record.m_transparenz / 100.0);
    p.setPen(QPen(color, w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (style == 1) {
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen so that the line stays inside: width 4 on a 100 x 40 control draws
        // the rectangle 2, 2, 96, 36.
        p.drawRect(w / 2, w / 2, this->width() - 2 * (w / 2), height() - 2 * (w / 2));
    } else if (style == 2) {
        QPalette pal;
        pal.setColor(QPalette::Window, color);
        pal.setColor(QPalette::Light, color.lighter(150));
        pal.setColor(QPalette::Dark, color.darker(200));
        // Draws a raised panel; the null brush leaves its inside unpainted.
        qDrawShadePanel(&p, rect(), pal, false, w, nullptr);
    }
    p.restore();
}

void CZT_Gui_Control::draw_shade_panel(QPainter &p, const QColor &color, const QRect &r, int width)
{
    // qDrawShadePanel draws the width line by line: at most half the panel.
    width = zt_line_width(width, r.width(), r.height());
    if (width <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(m_record.m_transparenz / 100.0);
    QPalette pal;
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Light, color.lighter(150));
    pal.setColor(QPalette::Dark, color.darker(200));
    qDrawShadePanel(&p, r, pal, false, width, nullptr);
    p.restore();
}

void CZT_Gui_Control::draw_frame_style(QPainter &p, const QRectF &r, const Border_Style &b)
{
    // At most half the frame's smaller side.
    const int lw = zt_line_width(b.m_width, zt_pixels(r.width()), zt_pixels(r.height()));
    if (lw < 1)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The frame is drawn solid, whatever m_transparenz says.
    p.setOpacity(1.0);
    p.setPen(QPen(b.m_color, lw, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    const double x1 = r.left(), x2 = r.left() + r.width(), y1 = r.top(), y2 = r.top() + r.height();
    // A line of 2 pixels or more is centred on its coordinate, so left and top move in by one to
    // stay visible. On a rectangle from 0 to 100, width 2 puts them at 1, while right and bottom
    // lie at 99.
    const double xl = lw >= 2 ? x1 + 1 : x1;
    const double yt = lw >= 2 ? y1 + 1 : y1;
    if (b.m_left)
        p.drawLine(QPointF(xl, y1), QPointF(xl, y2));
    if (b.m_top)
        p.drawLine(QPointF(x1, yt), QPointF(x2, yt));
    if (b.m_right)
        p.drawLine(QPointF(x2 - 1, y1), QPointF(x2 - 1, y2));
    if (b.m_bottom)
        p.drawLine(QPointF(x1, y2 - 1), QPointF(x2, y2 - 1));
    p.restore();
}

// The other text methods end here. The offsets are bounded again since they come from the caller,
// and the text is cut to what the rectangle can show before Qt lays it out.
void CZT_Gui_Control::draw_text_at(QPainter &p, const QString &text, const QRect &r, int flags, int dx, int dy)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.drawText(r.translated(zt_pixels(dx), zt_pixels(dy)), flags | Qt::TextExpandTabs,
               zt_drawable_text(text, r.width(), r.height()));
    p.restore();
}

void CZT_Gui_Control::draw_text(QPainter &p, const QString &text, const QRectF &r)
{
    draw_text(p, text, QRect(zt_pixels(r.x()), zt_pixels(r.y()), zt_pixels(r.width()), zt_pixels(r.height())));
}

void CZT_Gui_Control::draw_text(QPainter &p, const QString &text, const QRect &r)
{
    // Uses the record's own alignment; draw_text_aligned replaces that alone and keeps the
    // record's offsets.
    draw_text_at(p, text, r, m_record.m_align, m_record.m_text_offs_x, m_record.m_text_offs_y);
}

void CZT_Gui_Control::draw_text(QPainter &p, const QString &text)
{
    draw_text(p, text, QRect(0, 0, width(), height()));
}

void CZT_Gui_Control::draw_text_aligned(QPainter &p, const QString &text, const QRect &r, int flags)
{
    draw_text_at(p, text, r, flags, m_record.m_text_offs_x, m_record.m_text_offs_y);
}

void CZT_Gui_Control::draw_pixmap(QPainter &p, const QRectF &rect, QPixmap *pixmap, int alignment,
                                  bool keep_aspect, float margin)
{
    if (!pixmap || rect.width() == 0 || rect.height() == 0 || pixmap->isNull() || pixmap->width() == 0
        || pixmap->height() == 0)
        return;
    QRectF r = rect;
    if (margin != 0) {
        // The margin is a percentage of the smaller side: 10 on 200 x 50 takes 5 pixels from each
        // edge.
        const double m = margin / 100.0 * qMin(r.width(), r.height());
        r.adjust(m, m, -m, -m);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QRectF target = r;
    // Alignment 0 stretches the picture over the whole rectangle and leaves keep_aspect without
    // effect. Otherwise keep_aspect takes the smaller factor: a 100 x 50 picture in 200 x 200
    // becomes 200 x 100. Bottom wins over top, and top over centre; right and left behave the same
    // way.
    if (alignment != 0) {
        double sx = r.width() / pixmap->width(), sy = r.height() / pixmap->height();
        if (keep_aspect)
            sx = sy = qMin(sx, sy);
        const double w = pixmap->width() * sx, h = pixmap->height() * sy;
        double y = r.top(), x = r.left();
        if (alignment & Qt::AlignBottom)
            y = r.top() + r.height() - h;
        else if ((alignment & Qt::AlignVCenter) && !(alignment & Qt::AlignTop))
            y = r.top() + (r.height() - h) / 2;
        if (alignment & Qt::AlignRight)
            x = r.left() + r.width() - w;
        else if ((alignment & Qt::AlignHCenter) && !(alignment & Qt::AlignLeft))
            x = r.left() + (r.width() - w) / 2;
        target = QRectF(zt_pixels(x), zt_pixels(y), zt_pixels(w), zt_pixels(h));
    }
    const QRect t = target.toRect();
    // QIcon returns a pixmap no larger than asked for, possibly smaller; drawing it into t
    // stretches it to the full target. A margin that used up the rectangle ends at this test.
    if (t.width() > 0 && t.height() > 0)
        p.drawPixmap(t, QIcon(*pixmap).pixmap(t.size(), QIcon::Normal, QIcon::Off));
    p.restore();
}

void CZT_Gui_Control::draw_pixmap(QPainter &p, const QRect &r, QPixmap *pixmap, int alignment, bool keep_aspect,
                                  float margin)
{
    draw_pixmap(p, QRectF(r.x(), r.y(), r.width(), r.height()), pixmap, alignment, keep_aspect, margin);
}

void CZT_Gui_Control::draw_image_file(QPainter &p, const QRect &rect, const QString &file_name, int alignment,
                                      bool keep_aspect, float margin)
{
    if (rect.isEmpty() || file_name.isEmpty())
        return;
    // Loaded once per file version; a changed file is read again.
    const QFileInfo info(file_name);
    // Path, time of change and size form the key, so a rewritten file gets a new entry and the old
    // one is left for QPixmapCache to drop.
    const QString key = QStringLiteral("zt_image_file:%1:%2:%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        if (!pixmap.load(file_name))
            return;
        QPixmapCache::insert(key, pixmap);
    }
    if (pixmap.isNull() || pixmap.width() == 0 || pixmap.height() == 0)
        return;
    QRect r = rect;
    if (margin != 0) {
        // Cut to whole pixels: 10 percent of 45 gives 4.
        const int m = int(margin / 100.0 * qMin(r.width(), r.height()));
        r.adjust(m, m, -m, -m);
    }
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QRect target = r;
    if (alignment != 0) {
        double sx = double(r.width()) / pixmap.width(), sy = double(r.height()) / pixmap.height();
        if (keep_aspect)
            sx = sy = qMin(sx, sy);
        const int w = int(pixmap.width() * sx), h = int(pixmap.height() * sy);
        int x = r.left(), y = r.top();
        if (alignment & Qt::AlignHCenter)
            x = r.left() + (r.width() - w) / 2;
        if (alignment & Qt::AlignVCenter)
            y = r.top() + (r.height() - h) / 2;
        target = QRect(x, y, w, h);
    }
    if (target.width() <= 0 || target.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(target, QIcon(pixmap).pixmap(target.size(), QIcon::Normal, QIcon::Off));
    p.restore();
}

// Draws around the rectangle's centre, so that angle turns the sign in place. The margin is a
// fraction here, not a percentage: 40 x 40 with 0.1 leaves a length of 32, and the lines run from
// -16,8 over 0,-8 to 16,8.
void CZT_Gui_Control::draw_chevron_up(QPainter &p, const QRectF &r, const QColor &color, int angle, float margin)
{
    p.save();
    p.setOpacity(1.0);
    p.translate(r.center());
    p.rotate(angle);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double m = margin * qMin(r.width(), r.height());
    const double L = r.width() - 2 * m, half = L / 2, quarter = L / 4;
    p.setPen(QPen(color, qMax(2.0, 0.2 * half), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPoint(int(-half), int(quarter)), QPoint(0, int(-quarter)));
    p.drawLine(QPoint(0, int(-quarter)), QPoint(int(half), int(quarter)));
    p.restore();
}

void CZT_Gui_Control::draw_chevron_right(QPainter &p, const QRectF &r, const QColor &color, int angle, float margin)
{
    p.save();
    p.setOpacity(1.0);
    p.translate(r.center());
    p.rotate(angle);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double m = margin * qMin(r.width(), r.height());
    // The length comes from the height here, since this sign stands upright: 40 x 40 with margin
    // 0.1 gives -8,-16 over 8,0 to -8,16.
    const double L = r.height() - 2 * m, half = L / 2, quarter = L / 4;
    p.setPen(QPen(color, qMax(2.0, 0.2 * half), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPoint(int(-quarter), int(-half)), QPoint(int(quarter), 0));
    p.drawLine(QPoint(int(quarter), 0), QPoint(int(-quarter), int(half)));
    p.restore();
}

static void draw_sign(QPainter &p, const QRectF &r, const QColor &color, float margin, bool vertical)
{
    p.save();
    p.setOpacity(1.0);
    const double s = qMin(r.width(), r.height());
    p.setPen(QPen(color, qMax(2.0, 0.09 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(r.center());
    // Half the arm length, with the margin in percent of the smaller side: 40 pixels and 20
    // percent give (40 - 16) / 2 = 12.
    const double a = (s - margin / 100.0 * s * 2) / 2;
    p.drawLine(QPointF(-a, 0), QPointF(a, 0));
    if (vertical)
        p.drawLine(QPointF(0, -a), QPointF(0, a));
    p.restore();
}

void draw_plus_sign(QPainter &p, const QRectF &r, const QColor &color, float margin)
{
    draw_sign(p, r, color, margin, true);
}

void draw_minus_sign(QPainter &p, const QRectF &r, const QColor &color, float margin)
{
    draw_sign(p, r, color, margin, false);
}

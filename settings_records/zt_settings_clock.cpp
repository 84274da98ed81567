/*
 * Keeps the time switches as record text, as XML and, for single timers, as a line of 19 fields.
 * In the record text clocks and timers are numbered lists without a stored count: writing numbers
 * them from 0, and parse reads on until a clock's m_active or a timer's m_typ is absent or
 * negative, or a fixed limit is reached. Timer keys are built on the prefix of their clock, so the
 * two levels nest. The line form is separate from the record, and its reader keeps state between
 * calls.
 */
#include "settings_records/zt_settings_clock.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Clock)

const char *const ZT_Settings_Clock::k_default_groups = "Anwesend;Abwesend;Arbeit;Wochenende;Urlaub";

namespace {

// The index is part of the key text, so the seven keys are spelled out; entry d belongs to
// m_fwekday[d].
const char *const k_weekday_keys[7] = {"m_fwekday[0]", "m_fwekday[1]", "m_fwekday[2]", "m_fwekday[3]",
                                       "m_fwekday[4]", "m_fwekday[5]", "m_fwekday[6]"};
// XML attribute names cannot contain square brackets, hence the underscore form.
const char *const k_weekday_attrs[7] = {"fwekday_0", "fwekday_1", "fwekday_2", "fwekday_3",
                                        "fwekday_4", "fwekday_5", "fwekday_6"};

// p is the whole prefix of this timer: the third timer of the first clock gets
// clock__0__tm__2_m_typ. The keys here and in read_timer must stay the same, since no shared table
// ties them together.
void write_timer(ZT_Settings_Writer &w, const ZT_Settings_Clock::Timer &t, const QByteArray &p)
{
    w.put_int(ZT_SKey(p, "m_typ"), t.m_typ);
    w.put_int(ZT_SKey(p, "m_group"), t.m_group);
    w.put_int(ZT_SKey(p, "m_use_group"), t.m_use_group);
    w.put_text(ZT_SKey(p, "m_str_scene"), t.m_str_scene);
    w.put_text(ZT_SKey(p, "m_str_name"), t.m_str_name);
    w.put_int(ZT_SKey(p, "m_year"), t.m_year);
    w.put_int(ZT_SKey(p, "m_use_year"), t.m_use_year);
    w.put_int(ZT_SKey(p, "m_month"), t.m_month);
    w.put_int(ZT_SKey(p, "m_day"), t.m_day);
    w.put_int(ZT_SKey(p, "m_hour"), t.m_hour);
    w.put_int(ZT_SKey(p, "m_minute"), t.m_minute);
    w.put_double(ZT_SKey(p, "m_value"), t.m_value);
    for (int d = 0; d < 7; ++d)
        w.put_int(ZT_SKey(p, k_weekday_keys[d]), t.m_fwekday[d] ? 1 : 0);
}

// False when the timer's m_typ is absent or negative (end of the timers).
bool read_timer(ZT_Settings_Reader &r, ZT_Settings_Clock::Timer &t, const QByteArray &p)
{
    // -1 marks an absent key, so type 0, weekly, still counts as a timer. On false only m_typ has
    // been set, and parse discards the timer.
    t.m_typ = r.get_int(ZT_SKey(p, "m_typ"), -1);
    if (t.m_typ < 0)
        return false;
    t.m_group = r.get_int(ZT_SKey(p, "m_group"), 0);
    t.m_use_group = r.get_int(ZT_SKey(p, "m_use_group"), 0);
    t.m_str_scene = r.get_string(ZT_SKey(p, "m_str_scene"), QByteArray());
    t.m_str_name = r.get_string(ZT_SKey(p, "m_str_name"), QByteArray());
    t.m_year = r.get_int(ZT_SKey(p, "m_year"), 2016);
    t.m_use_year = r.get_int(ZT_SKey(p, "m_use_year"), 0);
    t.m_month = r.get_int(ZT_SKey(p, "m_month"), 0);
    t.m_day = r.get_int(ZT_SKey(p, "m_day"), 0);
    t.m_hour = r.get_int(ZT_SKey(p, "m_hour"), 0);
    t.m_minute = r.get_int(ZT_SKey(p, "m_minute"), 0);
    t.m_value = r.get_double(ZT_SKey(p, "m_value"), 0.0);
    for (int d = 0; d < 7; ++d)
        t.m_fwekday[d] = r.get_int(ZT_SKey(p, k_weekday_keys[d]), 0) != 0;
    return true;
}

} // namespace

ZT_Settings_Clock::ZT_Settings_Clock()
{
    parse();
}

void ZT_Settings_Clock::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    w.put_addr(ZT_SKey("m_addr_db_group"), m_addr_db_group);
    w.put_text(ZT_SKey("m_str_groups"), m_str_groups);
    for (int i = 0; i < m_list_clock.size(); ++i) {
        const Clock &c = m_list_clock.at(i);
        const QByteArray p = zs_list_prefix(QByteArray(), "clock_", i);
        ZT_Member_Scope clock(w, p, -1, c.m_unknown);
        w.put_int(ZT_SKey(p, "m_active"), c.m_active);
        w.put_text(ZT_SKey(p, "m_str_name"), c.m_str_name);
        w.put_text(ZT_SKey(p, "m_str_guid"), c.m_str_guid);
        w.put_addr(ZT_SKey(p, "m_addr_db_write"), c.m_addr_db_write);
        w.put_addr(ZT_SKey(p, "m_addr_db_lock"), c.m_addr_db_lock);
        w.put_int(ZT_SKey(p, "m_addr_db_lock_invert_"), c.m_addr_db_lock_invert_);
        for (int j = 0; j < c.m_list_timer.size(); ++j) {
            const QByteArray q = zs_list_prefix(p, "_tm_", j);
            const Timer &t = c.m_list_timer.at(j);
            ZT_Member_Scope timer(w, q, -1, t.m_unknown);
            write_timer(w, t, q);
        }
    }
}

void ZT_Settings_Clock::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    m_addr_db_group = r.get_addr(ZT_SKey("m_addr_db_group"), "");
    m_str_groups = r.get_string(ZT_SKey("m_str_groups"), QByteArray());
    // An empty list is replaced just like an absent one, so a record is never read back without
    // group names.
    if (m_str_groups.isEmpty())
        m_str_groups = k_default_groups;

    // Emptied first, since parse can run again on the same object and would otherwise append the
    // clocks a second time.
    m_list_clock.clear();
    for (int i = 0; i < k_max_clocks; ++i) {
        const QByteArray p = zs_list_prefix(QByteArray(), "clock_", i);
        Clock c;
        c.m_active = r.get_int(ZT_SKey(p, "m_active"), -1);
        // An inactive clock has m_active 0 and is kept; only a negative or absent value ends the
        // list. With clocks 0, 1 and 3 in the text, reading stops at 2 and clock 3 is not taken.
        if (c.m_active < 0)
            break;
        c.m_str_name = r.get_string(ZT_SKey(p, "m_str_name"), QByteArray());
        c.m_str_guid = r.get_string(ZT_SKey(p, "m_str_guid"), QByteArray());
        c.m_addr_db_write = r.get_addr(ZT_SKey(p, "m_addr_db_write"), "");
        c.m_addr_db_lock = r.get_addr(ZT_SKey(p, "m_addr_db_lock"), "");
        c.m_addr_db_lock_invert_ = r.get_int(ZT_SKey(p, "m_addr_db_lock_invert_"), 0);
        for (int j = 0; j < k_max_timers; ++j) {
            Timer t;
            // Ends the timers only; the clock is still appended, even with no timer at all.
            if (!read_timer(r, t, zs_list_prefix(p, "_tm_", j)))
                break;
            c.m_list_timer.append(t);
        }
        m_list_clock.append(c);
    }
}

void ZT_Settings_Clock::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_clock")
        .attr("use", m_use_it)
        .attr_addr("addr_db_group", m_addr_db_group)
        .attr_text("groups", m_str_groups)
        .open();
    for (int i = 0; i < m_list_clock.size(); ++i) {
        const Clock &c = m_list_clock.at(i);
        ZT_Xml_Line(out, 2, "clock")
            .attr("idx", i)
            .attr_if_not("active", c.m_active, 0)
            .attr_text_nonempty("name", c.m_str_name)
            .attr_text("guid", c.m_str_guid)
            .attr_addr("addr_db_write", c.m_addr_db_write)
            .attr_addr("addr_db_lock", c.m_addr_db_lock)
            .attr("addr_db_lock_invert", c.m_addr_db_lock_invert_)
            .open();
        for (int j = 0; j < c.m_list_timer.size(); ++j) {
            const Timer &t = c.m_list_timer.at(j);
            ZT_Xml_Line line(out, 3, "timer");
            line.attr("idx", j)
                .attr_if_not("typ_tm", t.m_typ, 0)
                .attr_if_not("group", t.m_group, 0)
                .attr_if_not("use_group", t.m_use_group, 0)
                .attr_text_nonempty("str_scene", t.m_str_scene)
                .attr_text_nonempty("str_name", t.m_str_name)
                .attr("year", t.m_year)
                .attr_if_not("use_year", t.m_use_year, 0)
                .attr("month", t.m_month)
                .attr("day", t.m_day)
                .attr("hour", t.m_hour)
                .attr("minute", t.m_minute)
                .attr_double("value", t.m_value);
            for (int d = 0; d < 7; ++d)
                line.attr(k_weekday_attrs[d], t.m_fwekday[d] ? 1 : 0);
            line.empty();
        }
        zs_xml_close(out, 2, "clock");
    }
    zs_xml_close(out, 1, "settings_clock");
}

// Dropping empty parts shifts positions: "A;;B" gives A at 0 and B at 1, so a position in this
// list can differ from one counted in the raw text.
QList<QByteArray> ZT_Settings_Clock::group_names() const
{
    QList<QByteArray> out;
    for (const QByteArray &g : split_string(m_str_groups, ";"))
        if (!g.isEmpty())
            out.append(g);
    return out;
}

// Compares byte for byte and takes the first match if a GUID occurs twice; an empty guid finds the
// first clock without one.
ZT_Settings_Clock::Clock *ZT_Settings_Clock::find_clock(const QByteArray &guid)
{
    for (Clock &c : m_list_clock)
        if (c.m_str_guid == guid)
            return &c;
    return nullptr;
}

// ---------------------------------------------------------------------------
// One-line timer form

QByteArray clock_timer_to_line(const ZT_Settings_Clock::Timer &t)
{
    // The order is the contract with clock_timer_from_line, which reads by position: type is field
    // 0, year 5, value 11 and the weekdays 12 to 18. Scene and name go in unescaped, so neither
    // may contain ';'.
    QByteArray out;
    auto num = [&out](int v) {
        out.append(QByteArray::number(v));
        out.append(';');
    };
    num(t.m_typ);
    num(t.m_group);
    num(t.m_use_group);
    out.append(t.m_str_scene).append(';');
    out.append(t.m_str_name).append(';');
    num(t.m_year);
    num(t.m_use_year);
    num(t.m_month);
    num(t.m_day);
    num(t.m_hour);
    num(t.m_minute);
    out.append(zt_format_double(t.m_value)).append(';');
    for (int d = 0; d < 7; ++d)
        num(t.m_fwekday[d] ? 1 : 0);
    return out;
}

namespace {

ZT_Settings_Clock::Timer initial_held_timer()
{
    ZT_Settings_Clock::Timer t;
    // A new Timer starts with year 2016 and no weekdays, so both are changed here; the other
    // members already start at 0 or empty.
    t.m_year = 0;
    for (bool &f : t.m_fwekday)
        f = true;
    return t;
}

} // namespace

ZT_Settings_Clock::Timer clock_timer_from_line(const QByteArray &line)
{
    // Built on the first call and shared by all later ones. Returning by value lets a caller
    // change its copy without touching the held timer.
    static ZT_Settings_Clock::Timer held = initial_held_timer();
    const QList<QByteArray> f = split_string(line, ";");
    // Checked before anything is stored, so a line with the wrong number of fields cannot leave
    // the held timer half changed.
    if (f.size() != 19)
        return held;
    auto num = [&f](int k) { return zt_atoi(f.at(k).constData(), f.at(k).size()); };
    held.m_typ = num(0);
    held.m_group = num(1);
    held.m_use_group = num(2);
    held.m_str_scene = f.at(3);
    held.m_str_name = f.at(4);
    held.m_year = num(5);
    held.m_use_year = num(6);
    held.m_month = num(7);
    held.m_day = num(8);
    held.m_hour = num(9);
    held.m_minute = num(10);
    held.m_value = zt_strtod(f.at(11).constData(), f.at(11).size());
    // Field 12 is Sunday and field 18 Saturday; any number but 0 sets the day.
    for (int d = 0; d < 7; ++d)
        held.m_fwekday[d] = num(12 + d) != 0;
    return held;
}

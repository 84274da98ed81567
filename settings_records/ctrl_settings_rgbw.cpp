/*
 * Converts colours and sequence steps between numbers and slash-separated texts, and maps the two
 * records that hold them onto the fields after the common block. The light record keeps its
 * colours as text and parses them on each get, so a stored text goes back out in the form it was
 * set. The sequence record instead parses its steps into structs on reading and formats them again
 * on writing. Texts set through the setters are checked for separators first. A step list shared
 * by the whole process can be saved from one sequence record and loaded into another.
 */
#include "settings_records/ctrl_settings_rgbw.h"

#include "model/zt_data.h"
#include "tarno_valis_common/zt_trace.h"

#include <charconv>

using K = CTRL_Field_Kind;

namespace {

// k is the position in the text, 0 to 4: for "100/50/0/0/20", k = 1 gives 50.
float colour_part(const QByteArray &text, int k)
{
    const QList<QByteArray> parts = split_string(text, "/");
    // Tests for all five parts whatever k is, so "100/50" gives 0 even for red. This also covers
    // the at(k) below.
    if (parts.size() < 5)
        return 0;
    const QByteArray &p = parts.at(k);
    return float(zt_strtod(p.constData(), p.size()));
}

// "%.0f" in the C locale.
QByteArray format_whole(double v)
{
    // Large enough for any finite double: the biggest has 309 digits before the decimal point,
    // plus a sign.
    char buf[512];
    // std::to_chars ignores the locale and writes no terminating zero, hence the length taken from
    // res.ptr below. 49.6 becomes "50".
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    if (res.ec != std::errc())
        return QByteArray("0");
    return QByteArray(buf, int(res.ptr - buf));
}

} // namespace

float parse_colour_red(const QByteArray &text)
{
    return colour_part(text, 0);
}

float parse_colour_green(const QByteArray &text)
{
    return colour_part(text, 1);
}

float parse_colour_blue(const QByteArray &text)
{
    return colour_part(text, 2);
}

float parse_colour_white(const QByteArray &text)
{
    return colour_part(text, 3);
}

float parse_colour_saturation(const QByteArray &text)
{
    return colour_part(text, 4);
}

QByteArray format_colour_text(double red, double green, double blue, double white, double saturation)
{
    return zt_format_double(red) + '/' + zt_format_double(green) + '/' + zt_format_double(blue) + '/' +
           zt_format_double(white) + '/' + zt_format_double(saturation);
}

// ---- RGBW ----------------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_RGBW::own_layout()
{
    using R = CTRL_Settings_Hausstatus_RGBW;
    // The last column is the first slot a row fills. The row at 74 covers slots 6 to 21 in fields
    // 74 to 89, so presence state 1, day phase 2 is slot 6 + 4 * 1 + 2 = 12 in field 80, and the
    // first timer is slot 18 in field 86.
    static const CTRL_Field rows[] = {
        {68, 1, K::Text, 0, "100/0/0/0/0", CTRL_AT(R, r.m_colour[e]), 0},
        {69, 1, K::Text, 0, "0/100/0/0/0", CTRL_AT(R, r.m_colour[e]), 1},
        {70, 1, K::Text, 0, "0/0/100/0/0", CTRL_AT(R, r.m_colour[e]), 2},
        {71, 1, K::Text, 0, "100/100/0/0/0", CTRL_AT(R, r.m_colour[e]), 3},
        {72, 1, K::Text, 0, "100/100/100/100/0", CTRL_AT(R, r.m_colour[e]), 4},
        {73, 1, K::Text, 0, "0/0/0/0/0", CTRL_AT(R, r.m_colour[e]), 5},
        {74, 16, K::Text, 0, "0/0/0/100/0", CTRL_AT(R, r.m_colour[e]), 6},
        {90, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_RGBW::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus_RGBW::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

QByteArray CTRL_Settings_Hausstatus_RGBW::get_colour_text(int slot) const
{
    return slot >= 0 && slot < SLOTS ? m_colour[slot] : QByteArray();
}

bool CTRL_Settings_Hausstatus_RGBW::set_colour_text(int slot, const QByteArray &text)
{
    if (slot < 0 || slot >= SLOTS)
        return false;
    // Fields are found by position, so a separator inside a colour would shift the fields behind
    // it.
    if (!ctrl_text_field_ok(text)) {
        TRACE(1, 1, "CTRL_SETTINGS: colour of slot %d refused (separator inside)\n", slot);
        return false;
    }
    m_colour[slot] = text;
    return true;
}

bool CTRL_Settings_Hausstatus_RGBW::set_colour(int slot, double red, double green, double blue, double white,
                                               double saturation)
{
    return set_colour_text(slot, format_colour_text(red, green, blue, white, saturation));
}

// A slot out of range yields an empty text, which has fewer than five parts and so reads as 0. The
// other colour getters work the same way.
float CTRL_Settings_Hausstatus_RGBW::get_red(int slot) const
{
    return parse_colour_red(get_colour_text(slot));
}

float CTRL_Settings_Hausstatus_RGBW::get_green(int slot) const
{
    return parse_colour_green(get_colour_text(slot));
}

float CTRL_Settings_Hausstatus_RGBW::get_blue(int slot) const
{
    return parse_colour_blue(get_colour_text(slot));
}

float CTRL_Settings_Hausstatus_RGBW::get_white(int slot) const
{
    return parse_colour_white(get_colour_text(slot));
}

float CTRL_Settings_Hausstatus_RGBW::get_saturation(int slot) const
{
    return parse_colour_saturation(get_colour_text(slot));
}

// ---- colour sequence ----------------------------------------------------------------------

CTRL_Rgbw_Sequ_Step parse_sequence_step(const QByteArray &text)
{
    CTRL_Rgbw_Sequ_Step step;
    const QList<QByteArray> parts = split_string(text, "/");
    // A short text is dropped whole, not read in part: "10/20/30" gives a step with all colours 0,
    // transition 4 and change type 1.
    if (parts.size() < 7)
        return step;
    // The pointers stand in the order of the text parts; format_sequence_step() must write the
    // same order.
    double *numbers[6] = {&step.m_red,   &step.m_green,      &step.m_blue,
                          &step.m_white, &step.m_saturation, &step.m_transition};
    for (int k = 0; k < 6; ++k)
        *numbers[k] = zt_atoi(parts.at(k).constData(), parts.at(k).size());
    step.m_change_type = zt_atoi(parts.at(6).constData(), parts.at(6).size());
    return step;
}

QByteArray format_sequence_step(const CTRL_Rgbw_Sequ_Step &step)
{
    return format_whole(step.m_red) + '/' + format_whole(step.m_green) + '/' + format_whole(step.m_blue) + '/' +
           format_whole(step.m_white) + '/' + format_whole(step.m_saturation) + '/' +
           format_whole(step.m_transition) + '/' + QByteArray::number(step.m_change_type);
}

namespace {

// The separate flag tells a saved empty list from nothing saved at all.
struct Sequ_Default_Store {
    bool stored = false;
    QVector<CTRL_Rgbw_Sequ_Step> steps;
};

Sequ_Default_Store &sequ_store()
{
    static Sequ_Default_Store store;
    return store;
}

} // namespace

CTRL_Layout CTRL_Settings_Hausstatus_RGBW_SEQU::own_layout()
{
    using R = CTRL_Settings_Hausstatus_RGBW_SEQU;
    static const CTRL_Field rows[] = {
        {68, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_name), 0},
        {69, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
        {70, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_endless), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_RGBW_SEQU::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
    // Without this, reading a second text into the same record would append to the old steps.
    m_step.clear();
    // Covers fields 71 to 134 at most, and fewer when the text ends earlier. The first empty field
    // ends the list, so a filled field behind a gap is not read.
    for (int n = FIRST_STEP; n < FIRST_STEP + MAX_STEPS && n < fields.size(); ++n) {
        const QByteArray &f = fields.at(n);
        if (f.isEmpty())
            break;
        m_step.append(parse_sequence_step(f));
    }
}

void CTRL_Settings_Hausstatus_RGBW_SEQU::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
    for (const CTRL_Rgbw_Sequ_Step &step : m_step)
        out += format_text_field(format_sequence_step(step));
}

bool CTRL_Settings_Hausstatus_RGBW_SEQU::set_name(const QByteArray &name)
{
    if (!ctrl_text_field_ok(name)) {
        TRACE(1, 1, "CTRL_SETTINGS: sequence name refused (separator inside)\n");
        return false;
    }
    m_name = name;
    return true;
}

void CTRL_Settings_Hausstatus_RGBW_SEQU::save_as_default()
{
    Sequ_Default_Store &s = sequ_store();
    // QVector copies behave as values, so later edits to this record's steps do not reach the
    // stored list.
    s.steps = m_step;
    s.stored = true;
}

bool CTRL_Settings_Hausstatus_RGBW_SEQU::load_default()
{
    const Sequ_Default_Store &s = sequ_store();
    if (!s.stored)
        return false;
    // Replaces the whole list, and empties it when an empty list was saved. Name, m_endless and
    // m_only_on_change keep their values.
    m_step = s.steps;
    return true;
}

bool CTRL_Settings_Hausstatus_RGBW_SEQU::has_default()
{
    return sequ_store().stored;
}

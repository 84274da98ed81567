/*
 * Holds the working copy of a clock's switching times and the scroll position of the list that
 * shows them. Loading fills the copy from the project, edits change only the copy and set the
 * changed flag, and confirming hands it to the clock service. The scroll part is fed press, move
 * and release in that order and turns them into an offset and a drag flag; row count, row height
 * and view height have to be set beforehand. Name entry goes through a replaceable prompt.
 */
#include "gui/tiles/zt_clock_list_model.h"

#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>

namespace {

// A static inside the function is built on first use, so the prompt can be set or read even during
// the start-up of other static objects.
ZT_Clock_Name_Prompt &clock_list_name_prompt()
{
    static ZT_Clock_Name_Prompt prompt;
    return prompt;
}

const int k_clock_list_name_bytes = 255;

} // namespace

QByteArray zt_clock_clean_name(const QString &name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name)
        if (c.category() != QChar::Other_Control)
            clean.append(c);
    QByteArray out = clean.toUtf8();
    if (out.size() <= k_clock_list_name_bytes)
        return out;
    // Byte n is the first one cut off; if it continues a character, that character would be split.
    // With 254 ASCII bytes followed by "ä", byte 255 is a continuation, so n drops to 254 and the
    // whole "ä" goes.
    int n = k_clock_list_name_bytes;
    // Back to the first byte of a character.
    while (n > 0 && (uchar(out[n]) & 0xC0) == 0x80)
        --n;
    out.truncate(n);
    return out;
}

void set_clock_name_prompt(ZT_Clock_Name_Prompt prompt)
{
    clock_list_name_prompt() = std::move(prompt);
}

bool zt_clock_ask_name(QWidget *parent, const QString &title, const QString &label, QString *text)
{
    if (clock_list_name_prompt())
        return clock_list_name_prompt()(parent, title, label, text);
    bool ok = false;
    const QString entered = QInputDialog::getText(parent, title, label, QLineEdit::Normal, *text, &ok);
    if (ok)
        *text = entered;
    return ok;
}

bool ZT_Clock_List_Model::load(ZT_Gui_Host *host, const QByteArray &guid)
{
    ++m_generation;
    m_modified = false;
    m_guid = guid;
    // Cleared first so that a GUID without a clock does not leave the previous clock's times in
    // the copy.
    m_copy = ZT_Settings_Clock::Clock();
    const ZT_Settings_Clock::Clock *c = zt_find_clock(host, guid);
    if (c)
        m_copy = *c;
    return c != nullptr;
}

ZT_Settings_Clock::Timer *ZT_Clock_List_Model::timer(int i)
{
    if (i < 0 || i >= m_copy.m_list_timer.size())
        return nullptr;
    // Points into the list itself, so it must not be kept across add, remove or load.
    return &m_copy.m_list_timer[i];
}

bool ZT_Clock_List_Model::add(const QString &name, int hour, int minute)
{
    const QByteArray clean = zt_clock_clean_name(name);
    if (clean.isEmpty() || !can_add())
        return false;
    ZT_Settings_Clock::Timer t;
    t.m_use_group = 0;
    t.m_group = 0;
    t.m_typ = 0;
    t.m_str_name = clean;
    t.m_day = 0;
    t.m_month = 0;
    t.m_year = 0;
    t.m_use_year = 0;
    t.m_hour = qBound(0, hour, 23);
    t.m_minute = qBound(0, minute, 59);
    std::fill(std::begin(t.m_fwekday), std::end(t.m_fwekday), true);
    t.m_value = 1;
    m_copy.m_list_timer.append(t);
    m_modified = true;
    return true;
}

bool ZT_Clock_List_Model::remove(int i)
{
    if (!timer(i))
        return false;
    m_copy.m_list_timer.removeAt(i);
    m_modified = true;
    return true;
}

bool ZT_Clock_List_Model::move(int i, int delta)
{
    // Looking up both rows rejects moves beyond either end before anything is swapped.
    if (!timer(i) || !timer(i + delta) || (delta != 1 && delta != -1))
        return false;
    std::swap(m_copy.m_list_timer[i], m_copy.m_list_timer[i + delta]);
    m_modified = true;
    return true;
}

void ZT_Clock_List_Model::toggle_auto()
{
    m_copy.m_active = m_copy.m_active == 0 ? 1 : 0;
    m_modified = true;
}

ZT_Clock_Result ZT_Clock_List_Model::ok(ZT_Gui_Host *host, CZT_Gui_Control *origin)
{
    if (!m_modified)
        return ZT_Clock_Result::Done;
    // Written under the GUID the list was loaded for, also when the copy is
    // empty because the clock had vanished.
    ZT_Settings_Clock::Clock out = m_copy;
    out.m_str_guid = m_guid;
    // Checked before storing, so a clock that is no longer found reports Unlinked and leaves
    // m_modified set.
    if (!zt_find_clock(host, m_guid))
        return ZT_Clock_Result::Unlinked;
    const ZT_Clock_Result result = zt_clock_store(host, out, origin);
    // A vanished clock or a failed write keeps the edits for another OK.
    if (result == ZT_Clock_Result::Done || result == ZT_Clock_Result::Offline)
        m_modified = false;
    return result;
}

void ZT_Touch_Scroll_List::reset()
{
    m_press = m_last = QPoint();
    m_moved = false;
    m_offset = 0;
}

int ZT_Touch_Scroll_List::lower_bound() const
{
    // Ten rows of 40 with an end margin of 2 give -(400 - 2) = -398.
    return int(-(m_rows * m_row_height - m_end_margin));
}

void ZT_Touch_Scroll_List::press(const QPoint &p)
{
    m_moved = false;
    m_press = m_last = p;
}

void ZT_Touch_Scroll_List::move(const QPoint &p)
{
    // Measured from the press point, not the last one, so slow movement adds up; once set, the
    // flag stays until release, reset or the next press, even if the finger returns.
    if (std::abs(p.x() - m_press.x()) + std::abs(p.y() - m_press.y()) > m_view_height / 20.0)
        m_moved = true;
    if (m_rows > m_free_rows) {
        m_offset += p.y() - m_last.y();
        clamp_drag();
    } else {
        m_offset = 0;
    }
    m_last = p;
}

void ZT_Touch_Scroll_List::clamp_drag()
{
    if (m_offset > 0)
        m_offset = 0;
    if (m_offset < lower_bound())
        m_offset = lower_bound();
}

void ZT_Touch_Scroll_List::wheel(int delta)
{
    if (m_wheel_needs_rows && m_rows <= m_free_rows) {
        m_offset = 0;
        return;
    }
    const double s = delta / 3.0;
    int step;
    // Small deltas would be truncated to no movement: 2 / 3.0 is about 0.67 and becomes 1, while a
    // delta of 120 gives 40.
    if (s < 0 && s > -1)
        step = -1;
    else if (s > 0 && s < 1)
        step = 1;
    else
        step = int(s);
    m_offset = std::min(m_offset + step, 0);
    if (m_rows > m_free_rows && m_offset < lower_bound())
        m_offset = lower_bound();
}

void ZT_Touch_Scroll_List::release()
{
    m_press = m_last = QPoint();
    m_moved = false;
}

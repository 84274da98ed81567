// The fields of a settings record text that the record does not know: read
// with set_text into the list member (or the record) they belong to, written
// back by serialize with that member (see ZT_Settings_Data).
#include "settings_records/zt_settings_base.h"
#include "settings_records/zt_settings_shape.h"

#include "model/zt_kept_fields.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

constexpr uint64_t k_seed = 1469598103934665603ull;

uint64_t fold_byte(uint64_t h, uint8_t c)
{
    return (h ^ c) * 1099511628211ull;
}

uint64_t fold_word(uint64_t h, uint64_t w)
{
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArray index_suffix(int index)
{
    return index < 0 ? QByteArray() : '_' + QByteArray::number(index);
}

} // namespace

uint64_t zs_name_hash(const char *key, int n)
{
    uint64_t h = k_seed;
    for (int i = 0; i < n;) {
        if (key[i] == '_' && i + 1 < n && is_digit(key[i + 1])) {
            i += 2;
            while (i < n && is_digit(key[i]))
                ++i;
            h = fold_byte(h, 0x01);
            continue;
        }
        h = fold_byte(h, uint8_t(key[i++]));
    }
    return h;
}

Zs_Shape::Zs_Shape()
{
    entries.emplace_back();
    open.push_back(0);
}

void zs_note_field(Zs_Shape &shape, int start, const char *key, int n)
{
    Zs_Field f;
    f.start = start;
    f.name = zs_name_hash(key, n);
    f.entry = shape.open.back();
    shape.fields.push_back(f);
}

void Zs_Shape::finish()
{
    for (int k = 0; k < int(fields.size()); ++k) {
        Zs_Entry &e = entries[size_t(fields[size_t(k)].entry)];
        if (e.first < 0)
            e.first = k;
        e.last = k;
    }
    // Members come after their parent: each folds into it.
    for (size_t id = entries.size(); id-- > 1;) {
        const Zs_Entry &e = entries[id];
        Zs_Entry &p = entries[size_t(e.parent)];
        if (e.first >= 0) {
            p.first = p.first < 0 ? e.first : std::min(p.first, e.first);
            p.last = std::max(p.last, e.last);
        }
    }
}

// ---------------------------------------------------------------------------
// Writing

void ZT_Settings_Writer::begin_member(const QByteArray &prefix, int index, const ZT_Unknown_Fields &unknown)
{
    if (m_shape) {
        Zs_Entry e;
        e.parent = m_shape->open.back();
        e.depth = m_shape->entries[size_t(e.parent)].depth + 1;
        e.prefix = prefix;
        e.index = index;
        e.unknown = &unknown;
        m_shape->open.push_back(int(m_shape->entries.size()));
        m_shape->entries.push_back(std::move(e));
        return;
    }
    m_open.push_back(Open_Member{m_text.size(), prefix, index, &unknown});
}

void ZT_Settings_Writer::end_member()
{
    if (m_shape) {
        if (m_shape->open.size() > 1)
            m_shape->open.pop_back();
        return;
    }
    if (m_open.empty())
        return;
    const Open_Member m = std::move(m_open.back());
    m_open.pop_back();
    const std::vector<Zs_Unknown_Field> &unknown = m.unknown->m_items->fields;
    const int start = m.start;
    const int end = m_text.size();
    // The member's fields after which its unknown fields stand.
    std::unordered_map<uint64_t, int> want; // (name, nth) -> end of that field, -1 not seen
    std::unordered_map<uint64_t, int> seen; // name -> fields of it so far
    for (const Zs_Unknown_Field &u : unknown)
        if (!u.at_start) {
            want.emplace(fold_word(u.after_name, uint64_t(u.after_nth)), -1);
            seen.emplace(u.after_name, 0);
        }
    if (!want.empty()) {
        const char *t = m_text.constData();
        for (int p = start; p < end;) {
            const char *stx = static_cast<const char *>(memchr(t + p, '\x02', size_t(end - p)));
            if (!stx)
                break;
            const char *etx = static_cast<const char *>(memchr(stx, '\x03', size_t(t + end - stx)));
            if (!etx)
                break;
            const auto it = seen.find(zs_name_hash(t + p, int(stx - t - p)));
            p = int(etx - t) + 1;
            if (it == seen.end())
                continue;
            const auto w = want.find(fold_word(it->first, uint64_t(it->second++)));
            if (w != want.end() && w->second < 0)
                w->second = p;
        }
    }
    const QByteArray suffix = index_suffix(m.index);
    const int size = end - start;
    for (const Zs_Unknown_Field &u : unknown) {
        Put p;
        p.at = start;
        p.after = !u.at_start;
        if (p.after) {
            // Its field gone: at the member's end.
            const int found = want.at(fold_word(u.after_name, uint64_t(u.after_nth)));
            p.at = found < 0 ? end : found;
        }
        p.size = size;
        p.seq = int(m_puts.size());
        p.field.reserve(m.prefix.size() + u.own.size() + suffix.size() + u.value.size() + 2);
        p.field.append(m.prefix).append(u.own).append(suffix).append('\x02').append(u.value).append('\x03');
        m_puts.push_back(std::move(p));
    }
    if (!m_open.empty())
        return; // put in by the outermost member
    // At one place: after a field, a member's own before those of the
    // members around it; before a member's first field, the other way round.
    std::sort(m_puts.begin(), m_puts.end(), [](const Put &x, const Put &y) {
        if (x.at != y.at)
            return x.at < y.at;
        if (x.after != y.after)
            return x.after;
        if (x.size != y.size)
            return x.after ? x.size < y.size : x.size > y.size;
        return x.seq < y.seq;
    });
    int extra = 0;
    for (const Put &p : m_puts)
        extra += p.field.size();
    QByteArray tail;
    tail.reserve(end - start + extra);
    int from = start;
    for (const Put &p : m_puts) {
        tail.append(m_text.constData() + from, p.at - from);
        tail.append(p.field);
        from = p.at;
    }
    tail.append(m_text.constData() + from, end - from);
    m_puts.clear();
    m_text.truncate(start);
    m_text.append(tail);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// key has the shape of the keys of a member with prefix and index (the
// prefix and index suffix around a name of its own).
bool has_shape(const QByteArray &key, const QByteArray &prefix, int index)
{
    const QByteArray suffix = index_suffix(index);
    if (key.size() <= prefix.size() + suffix.size() || !key.startsWith(prefix) || !key.endsWith(suffix))
        return false;
    // io__1 is not the start of io__12m_typ.
    return !(!prefix.isEmpty() && is_digit(prefix.back()) && is_digit(key.at(prefix.size())));
}

// The prefix and index of the member that key (a key of the shape of entry
// e's keys, other indexes) belongs to.
bool member_of_key(const QByteArray &key, const Zs_Entry &e, QByteArray *prefix, int *index)
{
    const QByteArray &p = e.prefix;
    int i = 0;
    int j = 0;
    while (i < p.size()) {
        if (j >= key.size())
            return false;
        if (p.at(i) == '_' && i + 1 < p.size() && is_digit(p.at(i + 1))) {
            if (key.at(j) != '_' || j + 1 >= key.size() || !is_digit(key.at(j + 1)))
                return false;
            for (++i; i < p.size() && is_digit(p.at(i));)
                ++i;
            for (++j; j < key.size() && is_digit(key.at(j));)
                ++j;
            continue;
        }
        if (p.at(i) != key.at(j))
            return false;
        ++i;
        ++j;
    }
    *prefix = key.left(j);
    *index = -1;
    if (e.index >= 0) {
        int d = key.size();
        while (d > j && is_digit(key.at(d - 1)))
            --d;
        if (d == key.size() || d <= j || key.at(d - 1) != '_')
            return false;
        bool ok = false;
        *index = key.mid(d).toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QByteArray ZT_Settings_Data::serialize()
{
    ZT_Settings_Writer w(m_text);
    {
        ZT_Member_Scope record(w, QByteArray(), -1, m_unknown);
        write_fields(w);
    }
    return m_text;
}

void ZT_Settings_Data::set_text(const QByteArray &text)
{
    m_unknown.clear();
    m_read_unknown = false;
    const QByteArray *outer = zs_swap_noted_text(&m_text);
    ZT_Data::set_text(text);
    zs_swap_noted_text(outer);
}

void ZT_Settings_Data::reset()
{
    ZT_Data::reset();
    m_unknown.clear();
    m_read_unknown = false;
}

void ZT_Settings_Data::keep_unread_fields(const std::vector<int> &reads)
{
    m_unknown.clear();
    m_read_unknown = false;
    const QByteArray &text = m_text;
    const std::vector<zt_kept::Span> spans = zt_kept::spans_of(text);
    // Of each field: read (1), not read (0).
    std::vector<char> read(spans.size(), 0);
    bool any_unread = false;
    for (size_t i = 0, r = 0; i < spans.size(); ++i) {
        const int v = spans[i].stx + 1;
        while (r < reads.size() && reads[r] < v)
            ++r;
        read[i] = r < reads.size() && reads[r] == v;
        any_unread = any_unread || !read[i];
    }
    if (!any_unread)
        return;
    // The fields read, as the record writes them, with the member objects.
    Zs_Shape base;
    base.entries[0].unknown = &m_unknown;
    base.fields.reserve(spans.size());
    QByteArray written;
    {
        ZT_Settings_Writer w(written, &base);
        written.reserve(text.size());
        write_fields(w);
    }
    base.finish();
    const int n_base = int(base.fields.size());
    // Of each name the record writes: its fields in order.
    std::unordered_map<uint64_t, std::vector<int>> of_name;
    for (int k = 0; k < n_base; ++k)
        of_name[base.fields[size_t(k)].name].push_back(k);
    const auto key_of = [](const QByteArray &t, int start, int stx) {
        return std::string_view(t.constData() + start, size_t(stx - start));
    };
    const auto base_key = [&](int k) {
        const int start = base.fields[size_t(k)].start;
        return key_of(written, start, written.indexOf('\x02', start));
    };
    // Each read field's place among them: the next of its key (written in
    // the order read), else its first. Mostly one of the next few.
    std::unordered_map<std::string_view, std::vector<int>> where;
    const auto place_of = [&](std::string_view key, int pos) {
        for (int k = pos + 1; k < n_base && k <= pos + 4; ++k)
            if (base_key(k) == key)
                return k;
        if (where.empty())
            for (int k = 0; k < n_base; ++k)
                where[base_key(k)].push_back(k);
        const auto it = where.find(key);
        if (it == where.end())
            return -1;
        const std::vector<int> &at = it->second;
        const auto next = std::upper_bound(at.begin(), at.end(), pos);
        return next == at.end() ? at.front() : *next;
    };
    // Each field of the text: its place among the fields written (-1 none),
    // or, not read, whether the record writes its name (a member not read).
    enum Kind : char { Unknown, Read, Unread_Member };
    const int n = int(spans.size());
    std::vector<Kind> kind(size_t(n), Unknown);
    std::vector<int> place(size_t(n), -1);
    const auto key_at = [&](int i) {
        const zt_kept::Span &s = spans[size_t(i)];
        return key_of(text, s.start, s.stx);
    };
    int pos = -1;
    for (int i = 0; i < n; ++i) {
        const std::string_view key = key_at(i);
        if (read[size_t(i)]) {
            kind[size_t(i)] = Read;
            const int at = place_of(key, pos);
            if (at >= 0) {
                place[size_t(i)] = at;
                pos = std::max(pos, at);
            }
        } else if (of_name.count(zs_name_hash(key.data(), int(key.size())))) {
            kind[size_t(i)] = Unread_Member;
        }
    }
    // The unknown fields with the entry that holds each, in text order.
    std::vector<std::pair<int, Zs_Unknown_Field>> found;
    // The nearest fields before and after that are no unknown ones, and the
    // nearest read ones (their places); those after move forward only.
    int prev_known = -1, prev_read = -1, next_known = -1, next_read = -1;
    for (int i = 0; i < n; ++i) {
        if (kind[size_t(i)] != Unknown) {
            prev_known = i;
            if (place[size_t(i)] >= 0)
                prev_read = place[size_t(i)];
            continue;
        }
        if (next_known <= i) {
            next_known = i + 1;
            while (next_known < n && kind[size_t(next_known)] == Unknown)
                ++next_known;
        }
        if (next_read <= i) {
            next_read = i + 1;
            while (next_read < n && place[size_t(next_read)] < 0)
                ++next_read;
        }
        const zt_kept::Span &s = spans[size_t(i)];
        const QByteArray key(text.constData() + s.start, s.stx - s.start);
        // The innermost member around it whose key shape it has: a member
        // not read beside it (then it goes with that member), or one of the
        // members of the read fields before and after it.
        int best_depth = -1;
        int owner = -1; // -1 with best_depth >= 0: a member not read
        for (const int k : {prev_known, next_known < n ? next_known : -1}) {
            if (k < 0 || kind[size_t(k)] != Unread_Member)
                continue;
            const std::string_view near = key_at(k);
            const int like_field = of_name.at(zs_name_hash(near.data(), int(near.size()))).front();
            const Zs_Entry &like = base.entries[size_t(base.fields[size_t(like_field)].entry)];
            QByteArray prefix;
            int index = -1;
            if (like.parent >= 0 && like.depth > best_depth &&
                member_of_key(QByteArray(near.data(), int(near.size())), like, &prefix, &index) &&
                has_shape(key, prefix, index)) {
                best_depth = like.depth;
                owner = -1;
            }
        }
        for (const int f : {prev_read, next_read < n ? place[size_t(next_read)] : -1}) {
            for (int e = f < 0 ? 0 : base.fields[size_t(f)].entry; e >= 0; e = base.entries[size_t(e)].parent) {
                const Zs_Entry &entry = base.entries[size_t(e)];
                if (e == 0 || has_shape(key, entry.prefix, entry.index)) {
                    if (entry.depth > best_depth) {
                        best_depth = entry.depth;
                        owner = e;
                    }
                    break;
                }
            }
        }
        if (owner < 0)
            continue; // a member that is not read: dropped with it
        const Zs_Entry &e = base.entries[size_t(owner)];
        Zs_Unknown_Field u;
        const int cut = index_suffix(e.index).size();
        u.own = key.mid(e.prefix.size(), key.size() - e.prefix.size() - cut);
        u.value = text.mid(s.stx + 1, s.etx - s.stx - 1);
        u.at_start = prev_read < 0 || prev_read < e.first || prev_read > e.last;
        if (!u.at_start) {
            u.after_name = base.fields[size_t(prev_read)].name;
            const std::vector<int> &same = of_name.at(u.after_name);
            u.after_nth = int(std::lower_bound(same.begin(), same.end(), prev_read) -
                              std::lower_bound(same.begin(), same.end(), e.first));
        }
        found.emplace_back(owner, std::move(u));
    }
    if (found.empty())
        return;
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &x, const auto &y) { return x.first < y.first; });
    for (size_t k = 0; k < found.size();) {
        const int entry = found[k].first;
        auto items = std::make_shared<Zs_Unknown>();
        for (; k < found.size() && found[k].first == entry; ++k)
            items->fields.push_back(std::move(found[k].second));
        // The member objects are this record's own, written just now.
        const_cast<ZT_Unknown_Fields *>(base.entries[size_t(entry)].unknown)->m_items = std::move(items);
    }
    m_read_unknown = true;
}

// The fields of a settings record text that the record does not know: read
// with set_text, written back by serialize with the list member they belong
// to (see ZT_Settings_Data).
#include "settings_records/zt_settings_base.h"
#include "settings_records/zt_settings_shape.h"

#include "model/zt_kept_fields.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr uint64_t k_seed = 1469598103934665603ull;

uint64_t fold_byte(uint64_t h, uint8_t c)
{
    return (h ^ c) * 1099511628211ull;
}

uint64_t fold_bytes(uint64_t h, const char *p, int n)
{
    for (int i = 0; i < n; ++i)
        h = fold_byte(h, uint8_t(p[i]));
    return h;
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

void ZT_Settings_Writer::begin_member(const QByteArray &prefix, int index)
{
    if (!m_shape)
        return;
    Zs_Entry e;
    e.parent = m_shape->open.back();
    e.prefix = prefix;
    e.index = index;
    const int id = int(m_shape->entries.size());
    m_shape->entries.push_back(std::move(e));
    m_shape->entries[size_t(m_shape->entries[size_t(id)].parent)].children.push_back(id);
    m_shape->open.push_back(id);
}

void ZT_Settings_Writer::end_member()
{
    if (m_shape && m_shape->open.size() > 1)
        m_shape->open.pop_back();
}

void Zs_Shape::finish(const QByteArray &text)
{
    const int n = int(fields.size());
    for (int k = 0; k < n; ++k) {
        Zs_Field &f = fields[size_t(k)];
        f.end = k + 1 < n ? fields[size_t(k) + 1].start : text.size();
        Zs_Entry &e = entries[size_t(f.entry)];
        if (e.first < 0)
            e.first = k;
        e.last = k;
        // A field's value, with its name, marks its entry; the key's
        // indexes do not, so a member reads alike at any position.
        const int stx = text.indexOf('\x02', f.start);
        e.print = fold_bytes(fold_word(e.print, f.name), text.constData() + stx, f.end - stx);
    }
    // Members come after their parent: each folds into it.
    for (size_t id = entries.size(); id-- > 1;) {
        Zs_Entry &e = entries[id];
        Zs_Entry &p = entries[size_t(e.parent)];
        if (e.first >= 0) {
            p.first = p.first < 0 ? e.first : std::min(p.first, e.first);
            p.last = std::max(p.last, e.last);
        }
        e.list = zs_name_hash(e.prefix.constData(), e.prefix.size()) ^ (e.index >= 0 ? 0x5A5Aull : 0);
        if (e.first >= 0)
            e.list = fold_word(e.list, fields[size_t(e.first)].name);
        p.print = fold_word(p.print, e.print);
    }
    for (Zs_Entry &e : entries)
        e.print = fold_word(e.print, uint64_t(e.children.size()));
}

// ---------------------------------------------------------------------------

namespace {

QByteArray index_suffix(int index)
{
    return index < 0 ? QByteArray() : '_' + QByteArray::number(index);
}

// key has the shape of the keys of entry e (its prefix and index suffix
// around a name of its own).
bool has_shape(const QByteArray &key, const Zs_Entry &e)
{
    if (e.parent < 0)
        return true;
    const QByteArray suffix = index_suffix(e.index);
    if (key.size() <= e.prefix.size() + suffix.size() || !key.startsWith(e.prefix) || !key.endsWith(suffix))
        return false;
    // io__1 is not the start of io__12m_typ.
    return !(!e.prefix.isEmpty() && is_digit(e.prefix.back()) && is_digit(key.at(e.prefix.size())));
}

} // namespace

struct Zs_Kept_State {
    struct Item {
        int owner = 0;          // entry of base
        bool at_start = false;  // before the first field
        bool at_end = false;    // after the owner's last field
        int anchor_entry = 0;   // after the field (name, nth) of that entry
        uint64_t anchor_name = 0;
        int anchor_nth = 0;
        uint64_t name = 0;
        QByteArray key;
        QByteArray value;
    };
    Zs_Shape base;
    std::vector<Item> items;
};

namespace {

using Item = Zs_Kept_State::Item;

// Members of the lists of b (in base) matched with those of w (written).
void match_members(const Zs_Shape &base, const Zs_Shape &now, std::vector<int> &to_now)
{
    std::vector<std::pair<int, int>> todo{{0, 0}};
    to_now.assign(base.entries.size(), -1);
    to_now[0] = 0;
    while (!todo.empty()) {
        const auto [b, w] = todo.back();
        todo.pop_back();
        const std::vector<int> &bc = base.entries[size_t(b)].children;
        const std::vector<int> &wc = now.entries[size_t(w)].children;
        if (bc.empty() || wc.empty())
            continue;
        // The lists, each in order (a member has one or two).
        std::vector<std::pair<uint64_t, std::pair<std::vector<int>, std::vector<int>>>> lists;
        const auto list_of = [&](uint64_t tag, bool add) -> std::pair<std::vector<int>, std::vector<int>> * {
            for (auto &l : lists)
                if (l.first == tag)
                    return &l.second;
            if (!add)
                return nullptr;
            lists.emplace_back(tag, std::pair<std::vector<int>, std::vector<int>>());
            return &lists.back().second;
        };
        for (const int c : bc)
            list_of(base.entries[size_t(c)].list, true)->first.push_back(c);
        for (const int c : wc)
            if (auto *l = list_of(now.entries[size_t(c)].list, false))
                l->second.push_back(c);
        for (const auto &list : lists) {
            const std::vector<int> &x = list.second.first;
            const std::vector<int> &y = list.second.second;
            const auto bp = [&](size_t i) { return base.entries[size_t(x[i])].print; };
            const auto wp = [&](size_t i) { return now.entries[size_t(y[i])].print; };
            const auto pair = [&](int xb, int yw) {
                to_now[size_t(xb)] = yw;
                todo.emplace_back(xb, yw);
            };
            size_t head = 0;
            while (head < x.size() && head < y.size() && bp(head) == wp(head)) {
                pair(x[head], y[head]);
                ++head;
            }
            size_t tail = 0;
            while (tail < x.size() - head && tail < y.size() - head &&
                   bp(x.size() - 1 - tail) == wp(y.size() - 1 - tail)) {
                pair(x[x.size() - 1 - tail], y[y.size() - 1 - tail]);
                ++tail;
            }
            if (head + tail >= x.size() && head + tail >= y.size())
                continue;
            // Between them: equal members (moved), then those left in order
            // where as many are left on both sides (edited).
            std::unordered_map<uint64_t, std::vector<size_t>> by_print;
            for (size_t i = x.size() - tail; i-- > head;)
                by_print[bp(i)].push_back(i);
            std::vector<char> x_used(x.size(), 0);
            std::vector<size_t> y_left;
            for (size_t j = head; j < y.size() - tail; ++j) {
                const auto it = by_print.find(wp(j));
                if (it != by_print.end() && !it->second.empty()) {
                    const size_t i = it->second.back();
                    it->second.pop_back();
                    x_used[i] = 1;
                    pair(x[i], y[j]);
                } else {
                    y_left.push_back(j);
                }
            }
            std::vector<size_t> x_left;
            for (size_t i = head; i < x.size() - tail; ++i)
                if (!x_used[i])
                    x_left.push_back(i);
            if (x_left.size() == y_left.size())
                for (size_t k = 0; k < x_left.size(); ++k)
                    pair(x[x_left[k]], y[y_left[k]]);
        }
    }
}

// The fields of an entry told apart by name and, for a name it writes
// more than once (a fixed array), by how many came before.
class Field_Places {
public:
    explicit Field_Places(const Zs_Shape &shape) : m_shape(shape) {}

    // Of field k: fields of its name before it in its entry.
    int nth_of(int k)
    {
        const Zs_Field &f = m_shape.fields[size_t(k)];
        if (const Cache *c = cache(f.entry))
            return c->nth.at(k);
        int nth = 0;
        for (int j = m_shape.entries[size_t(f.entry)].first; j < k; ++j)
            nth += m_shape.fields[size_t(j)].entry == f.entry && m_shape.fields[size_t(j)].name == f.name;
        return nth;
    }
    // The field (name, nth) of entry e, or -1.
    int find(int e, uint64_t name, int nth)
    {
        if (const Cache *c = cache(e)) {
            const auto it = c->field.find(fold_word(name, uint64_t(nth)));
            return it == c->field.end() ? -1 : it->second;
        }
        const Zs_Entry &entry = m_shape.entries[size_t(e)];
        for (int k = entry.first; k >= 0 && k <= entry.last; ++k) {
            const Zs_Field &f = m_shape.fields[size_t(k)];
            if (f.entry == e && f.name == name && nth-- == 0)
                return k;
        }
        return -1;
    }

private:
    struct Cache {
        std::unordered_map<uint64_t, int> field; // (name, nth) -> field
        std::unordered_map<int, int> nth;        // field -> nth
    };
    // Entries with many fields in their range (the record) get a cache.
    const Cache *cache(int e)
    {
        const Zs_Entry &entry = m_shape.entries[size_t(e)];
        if (entry.first < 0 || entry.last - entry.first < 64)
            return nullptr;
        auto it = m_caches.find(e);
        if (it == m_caches.end()) {
            it = m_caches.emplace(e, Cache()).first;
            std::unordered_map<uint64_t, int> count;
            for (int k = entry.first; k <= entry.last; ++k) {
                const Zs_Field &f = m_shape.fields[size_t(k)];
                if (f.entry != e)
                    continue;
                const int nth = count[f.name]++;
                it->second.nth.emplace(k, nth);
                it->second.field.emplace(fold_word(f.name, uint64_t(nth)), k);
            }
        }
        return &it->second;
    }

    const Zs_Shape &m_shape;
    std::unordered_map<int, Cache> m_caches;
};

// state's items written into text (written with shape now); the state that
// follows, null when nothing is kept any more.
std::shared_ptr<const Zs_Kept_State> zs_put_kept(const Zs_Kept_State &state, Zs_Shape now, QByteArray *text)
{
    std::vector<int> to_now;
    const Zs_Shape &base = state.base;
    if (base.entries.size() == now.entries.size() && base.fields.size() == now.fields.size() &&
        base.entries[0].print == now.entries[0].print) {
        to_now.resize(base.entries.size());
        for (size_t i = 0; i < to_now.size(); ++i)
            to_now[i] = int(i);
    } else {
        match_members(base, now, to_now);
    }
    // A name the record writes now is its own (a list grown past a gap).
    std::unordered_set<uint64_t> kept_names, written_names;
    for (const Item &item : state.items)
        kept_names.insert(item.name);
    for (const Zs_Field &f : now.fields)
        if (kept_names.count(f.name))
            written_names.insert(f.name);

    auto next = std::make_shared<Zs_Kept_State>();
    Field_Places places(now);
    struct Put {
        int at;
        size_t item;
    };
    std::vector<Put> puts;
    for (const Item &old : state.items) {
        const int owner = to_now[size_t(old.owner)];
        if (owner < 0 || written_names.count(old.name))
            continue;
        Item item = old;
        item.owner = owner;
        int at = 0;
        if (!old.at_start) {
            const int e = old.at_end ? -1 : to_now[size_t(old.anchor_entry)];
            int f = e < 0 ? -1 : places.find(e, old.anchor_name, old.anchor_nth);
            if (f < 0)
                f = now.entries[size_t(owner)].last; // its own place is gone
            if (f < 0) {
                item.at_start = true;
            } else {
                const Zs_Field &field = now.fields[size_t(f)];
                at = field.end;
                item.anchor_entry = field.entry;
                item.anchor_name = field.name;
                item.anchor_nth = places.nth_of(f);
            }
        }
        // Renumbered with its member: the member's new index.
        const Zs_Entry &was = base.entries[size_t(old.owner)];
        const Zs_Entry &is = now.entries[size_t(owner)];
        if (was.parent >= 0 && (was.prefix != is.prefix || was.index != is.index)) {
            const int cut = index_suffix(was.index).size();
            item.key = is.prefix + old.key.mid(was.prefix.size(), old.key.size() - was.prefix.size() - cut) +
                       index_suffix(is.index);
        }
        puts.push_back(Put{at, next->items.size()});
        next->items.push_back(std::move(item));
    }
    if (!puts.empty()) {
        std::stable_sort(puts.begin(), puts.end(), [](const Put &x, const Put &y) { return x.at < y.at; });
        int extra = 0;
        for (const Item &item : next->items)
            extra += item.key.size() + item.value.size() + 2;
        QByteArray out;
        out.reserve(text->size() + extra);
        int from = 0;
        for (const Put &p : puts) {
            out.append(text->constData() + from, p.at - from);
            const Item &item = next->items[p.item];
            out.append(item.key).append('\x02').append(item.value).append('\x03');
            from = p.at;
        }
        out.append(text->constData() + from, text->size() - from);
        *text = std::move(out);
    }
    if (next->items.empty())
        return nullptr;
    next->base = std::move(now);
    return next;
}

} // namespace

QByteArray ZT_Settings_Data::serialize()
{
    if (!m_state) {
        ZT_Settings_Writer w(m_text);
        write_fields(w);
        return m_text;
    }
    Zs_Shape shape;
    {
        ZT_Settings_Writer w(m_text, &shape);
        write_fields(w);
    }
    shape.finish(m_text);
    m_state = zs_put_kept(*m_state, std::move(shape), &m_text);
    return m_text;
}

void ZT_Settings_Data::set_text(const QByteArray &text)
{
    m_state.reset();
    const QByteArray *outer = zs_swap_noted_text(&m_text);
    ZT_Data::set_text(text);
    zs_swap_noted_text(outer);
}

void ZT_Settings_Data::reset()
{
    ZT_Data::reset();
    m_state.reset();
}

void ZT_Settings_Data::keep_unread_fields(const std::vector<int> &reads)
{
    m_state.reset();
    const QByteArray &text = m_text;
    const std::vector<zt_kept::Span> spans = zt_kept::spans_of(text);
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
    // The fields read, as the record writes them.
    auto state = std::make_shared<Zs_Kept_State>();
    Zs_Shape &base = state->base;
    QByteArray written;
    {
        ZT_Settings_Writer w(written, &base);
        write_fields(w);
    }
    base.finish(written);
    std::unordered_set<uint64_t> names;
    for (size_t k = 0; k < base.fields.size(); ++k)
        if (k == 0 || base.fields[k].name != base.fields[k - 1].name)
            names.insert(base.fields[k].name);
    const auto key_of = [](const QByteArray &t, int start, int stx) {
        return std::string_view(t.constData() + start, size_t(stx - start));
    };
    const int n_base = int(base.fields.size());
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
    Field_Places places(base);
    int last = -1;     // field of base the last read field is
    int pos = -1;      // furthest of those
    int run_owner = -1; // of the unknown fields since then
    for (size_t i = 0; i < spans.size(); ++i) {
        const zt_kept::Span &s = spans[i];
        const std::string_view key = key_of(text, s.start, s.stx);
        if (read[i]) {
            run_owner = -1;
            const int at = place_of(key, pos);
            if (at >= 0) {
                last = at;
                pos = std::max(pos, last);
            }
            continue;
        }
        const uint64_t name = zs_name_hash(key.data(), int(key.size()));
        if (names.count(name))
            continue; // the record's own, past a list's end
        Item item;
        item.key = QByteArray(key.data(), int(key.size()));
        item.value = text.mid(s.stx + 1, s.etx - s.stx - 1);
        item.name = name;
        int e = run_owner >= 0 ? run_owner : last >= 0 ? base.fields[size_t(last)].entry : 0;
        while (!has_shape(item.key, base.entries[size_t(e)]))
            e = base.entries[size_t(e)].parent;
        item.owner = e;
        run_owner = e;
        item.at_start = last < 0;
        item.at_end = last >= 0 && last == base.entries[size_t(e)].last;
        if (last >= 0) {
            const Zs_Field &a = base.fields[size_t(last)];
            item.anchor_entry = a.entry;
            item.anchor_name = a.name;
            item.anchor_nth = places.nth_of(last);
        }
        state->items.push_back(std::move(item));
    }
    if (!state->items.empty())
        m_state = std::move(state);
}

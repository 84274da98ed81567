#include "model/zt_kept_fields.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zt_kept {

std::vector<Span> spans_of(const QByteArray &text)
{
    std::vector<Span> out;
    const char *b = text.constData();
    const int n = text.size();
    int at = 0;
    while (at < n) {
        int m = at;
        while (m < n && b[m] != '\x02' && b[m] != '\x03')
            ++m;
        if (m == n)
            break;
        if (b[m] == '\x03') {
            at = m + 1;
            continue;
        }
        const void *e = std::memchr(b + m + 1, '\x03', size_t(n - m - 1));
        if (!e)
            break;
        const int etx = int(static_cast<const char *>(e) - b);
        out.push_back(Span{at, m, etx});
        at = etx + 1;
    }
    return out;
}

namespace {

std::string_view key_of(const char *b, const Span &s)
{
    return std::string_view(b + s.start, size_t(s.stx - s.start));
}

std::string_view value_of(const char *b, const Span &s)
{
    return std::string_view(b + s.stx + 1, size_t(s.etx - s.stx - 1));
}

// The key's name without its indexes: each "_<digits>" that ends the key or
// stands before '_' or '.' becomes one marker byte, so the keys of a list's
// entries (and of nested lists) share one name.
void name_of(std::string_view key, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < key.size();) {
        if (key[i] == '_') {
            size_t j = i + 1;
            if (j < key.size() && key[j] == '-')
                ++j;
            const size_t digits = j;
            while (j < key.size() && key[j] >= '0' && key[j] <= '9')
                ++j;
            if (j > digits && (j == key.size() || key[j] == '_' || key[j] == '.')) {
                out += '\x01';
                i = j;
                continue;
            }
        }
        out += key[i++];
    }
}

// The list entry a key belongs to: the list's name (up to its last '.') and
// the index suffix; false for a key without an index suffix.
bool entry_of(std::string_view key, std::string_view *list, std::string_view *index)
{
    size_t i = key.size();
    while (i > 0 && key[i - 1] >= '0' && key[i - 1] <= '9')
        --i;
    if (i == key.size())
        return false;
    if (i > 0 && key[i - 1] == '-')
        --i;
    if (i == 0 || key[i - 1] != '_')
        return false;
    --i;
    *index = key.substr(i);
    const size_t dot = key.substr(0, i).rfind('.');
    *list = dot == std::string_view::npos ? std::string_view() : key.substr(0, dot + 1);
    return true;
}

constexpr uint64_t k_seed = 1469598103934665603ull;

uint64_t fold(uint64_t h, std::string_view bytes)
{
    for (const char c : bytes)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

uint64_t entry_id(std::string_view key)
{
    std::string_view list, index;
    if (!entry_of(key, &list, &index))
        return 0;
    return fold(fold(k_seed, list) ^ 0x1FF, index);
}

// The list entry of the field a run followed.
uint64_t anchor_entry(const ZT_Kept_Fields::Run &run)
{
    return entry_id(std::string_view(run.anchor.constData(), size_t(run.anchor.size())));
}

// Folds every field of spans (where use is set) of an entry of prints into
// that entry's print, in text order.
void fold_entries(const char *b, const std::vector<Span> &spans, const std::vector<char> *use,
                  std::unordered_map<uint64_t, uint64_t> &prints)
{
    for (size_t i = 0; i < spans.size(); ++i) {
        if (use && !(*use)[i])
            continue;
        const std::string_view key = key_of(b, spans[i]);
        const auto it = prints.find(entry_id(key));
        if (it == prints.end())
            continue;
        it->second = fold(fold(it->second, key) ^ 0x02, value_of(b, spans[i]));
    }
}

} // namespace

std::shared_ptr<const ZT_Kept_Fields> take(const QByteArray &text, const std::vector<int> &reads)
{
    const char *b = text.constData();
    const std::vector<Span> spans = spans_of(text);
    std::vector<char> read(spans.size(), 0);
    bool any_unread = false;
    size_t r = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        const int v = spans[i].stx + 1;
        while (r < reads.size() && reads[size_t(r)] < v)
            ++r;
        read[i] = r < reads.size() && reads[r] == v;
        any_unread = any_unread || !read[i];
    }
    if (!any_unread)
        return nullptr;
    // The names of the unread fields, and whether a read field has one.
    std::unordered_map<std::string, bool> known;
    std::string name;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (!read[i]) {
            name_of(key_of(b, spans[i]), name);
            known.emplace(name, false);
        }
    }
    for (size_t i = 0; i < spans.size(); ++i) {
        if (read[i]) {
            name_of(key_of(b, spans[i]), name);
            const auto it = known.find(name);
            if (it != known.end())
                it->second = true;
        }
    }
    auto kept = std::make_shared<ZT_Kept_Fields>();
    int anchor = -1, run_anchor = -2;
    bool run_entry = false;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (read[i]) {
            anchor = int(i);
            continue;
        }
        const std::string_view key = key_of(b, spans[i]);
        name_of(key, name);
        if (known.at(name))
            continue;
        const bool entry = anchor >= 0 && entry_id(key) != 0 && entry_id(key) == entry_id(key_of(b, spans[size_t(anchor)]));
        if (kept->runs.empty() || run_anchor != anchor || run_entry != entry) {
            ZT_Kept_Fields::Run run;
            run.at_start = anchor < 0;
            if (anchor >= 0) {
                const std::string_view a = key_of(b, spans[size_t(anchor)]);
                run.anchor = QByteArray(a.data(), int(a.size()));
            }
            run.entry = entry;
            kept->runs.push_back(std::move(run));
            run_anchor = anchor;
            run_entry = entry;
        }
        const Span &s = spans[i];
        kept->runs.back().fields.append(b + s.start, s.etx + 1 - s.start);
    }
    if (kept->runs.empty())
        return nullptr;
    std::unordered_map<uint64_t, uint64_t> prints;
    for (const ZT_Kept_Fields::Run &run : kept->runs)
        if (run.entry)
            prints.emplace(anchor_entry(run), k_seed);
    if (!prints.empty()) {
        fold_entries(b, spans, &read, prints);
        for (ZT_Kept_Fields::Run &run : kept->runs)
            if (run.entry)
                run.entry_print = prints.at(anchor_entry(run));
    }
    return kept;
}

QByteArray merge(const QByteArray &written, std::shared_ptr<const ZT_Kept_Fields> *kept_ptr)
{
    const ZT_Kept_Fields &kept = **kept_ptr;
    const std::vector<ZT_Kept_Fields::Run> &runs = kept.runs;
    const size_t n_runs = runs.size();
    constexpr size_t k_none = size_t(-1);
    // The names of the kept fields, and whether the record writes one now.
    std::unordered_map<std::string, bool> written_name;
    std::vector<std::vector<Span>> run_spans(n_runs);
    std::string name;
    for (size_t g = 0; g < n_runs; ++g) {
        run_spans[g] = spans_of(runs[g].fields);
        for (const Span &s : run_spans[g]) {
            name_of(key_of(runs[g].fields.constData(), s), name);
            written_name.emplace(name, false);
        }
    }
    // The runs by the key they follow (a run per key, later ones chained).
    std::unordered_map<std::string, size_t> anchors;
    std::vector<size_t> same(n_runs, k_none);
    for (size_t g = n_runs; g-- > 0;) {
        if (runs[g].at_start)
            continue;
        const auto ins = anchors.emplace(runs[g].anchor.toStdString(), g);
        if (!ins.second) {
            same[g] = ins.first->second;
            ins.first->second = g;
        }
    }
    const char *b = written.constData();
    const std::vector<Span> spans = spans_of(written);
    std::vector<long long> place(n_runs, -1);
    std::string key;
    for (const Span &s : spans) {
        const std::string_view k = key_of(b, s);
        name_of(k, name);
        const auto n = written_name.find(name);
        if (n != written_name.end())
            n->second = true;
        if (anchors.empty())
            continue;
        key.assign(k.data(), k.size());
        const auto a = anchors.find(key);
        if (a == anchors.end())
            continue;
        for (size_t g = a->second; g != k_none; g = same[g])
            place[g] = s.etx + 1;
        anchors.erase(a); // its first field only
    }
    std::unordered_map<uint64_t, uint64_t> prints;
    for (size_t g = 0; g < n_runs; ++g)
        if (runs[g].entry && place[g] >= 0)
            prints.emplace(anchor_entry(runs[g]), k_seed);
    if (!prints.empty())
        fold_entries(b, spans, nullptr, prints);

    struct Put {
        long long at;
        QByteArray fields;
    };
    std::vector<Put> puts;
    auto next = std::make_shared<ZT_Kept_Fields>();
    bool changed = false;
    for (size_t g = 0; g < n_runs; ++g) {
        const ZT_Kept_Fields::Run &run = runs[g];
        long long at = run.at_start ? 0 : place[g];
        // The fields of a list entry go with it: gone when the entry is no
        // longer written as it was read (removed, changed or renumbered).
        if (run.entry && (at < 0 || prints.at(anchor_entry(run)) != run.entry_print)) {
            changed = true;
            continue;
        }
        if (at < 0)
            at = written.size();
        QByteArray fields;
        for (const Span &s : run_spans[g]) {
            name_of(key_of(run.fields.constData(), s), name);
            if (written_name.at(name)) {
                changed = true; // the record writes this name itself now
                continue;
            }
            fields.append(run.fields.constData() + s.start, s.etx + 1 - s.start);
        }
        if (fields.isEmpty()) {
            changed = true;
            continue;
        }
        ZT_Kept_Fields::Run left = run;
        left.fields = fields;
        next->runs.push_back(std::move(left));
        puts.push_back(Put{at, fields});
    }
    if (changed)
        *kept_ptr = next->runs.empty() ? nullptr : std::shared_ptr<const ZT_Kept_Fields>(std::move(next));
    if (puts.empty())
        return written;
    std::stable_sort(puts.begin(), puts.end(), [](const Put &x, const Put &y) { return x.at < y.at; });
    int extra = 0;
    for (const Put &p : puts)
        extra += p.fields.size();
    QByteArray out;
    out.reserve(written.size() + extra);
    long long from = 0;
    for (const Put &p : puts) {
        out.append(b + from, int(p.at - from));
        out.append(p.fields);
        from = p.at;
    }
    out.append(b + from, int(written.size() - from));
    return out;
}

} // namespace zt_kept

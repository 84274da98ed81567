#include "diagnostics/zt_search_outputs.h"

#include <unordered_map>

size_t ZT_Search_Addr_Hash::operator()(const ZT_Addr &a) const
{
    const quint64 k = (quint64(quint32(a.hg)) << 42) ^ (quint64(quint32(a.mg)) << 21) ^ quint64(quint32(a.ug));
    return std::hash<quint64>()(k);
}

namespace {

// The outputs of one address, chained through `next` in scan order.
struct Search_Output_Group {
    int first = -1;
    int last = -1;
    int first_block = 0;
    bool shared = false;
};

} // namespace

bool zt_search_feedback_output(int block_type, int output_index)
{
    if (block_type == 923)
        return output_index == 2 || output_index == 3;
    if (block_type == 920)
        return output_index == 4 || output_index == 5;
    return false;
}

QVector<int> zt_search_shared_outputs(const QVector<ZT_Search_Output> &outputs)
{
    std::unordered_map<ZT_Addr, int, ZT_Search_Addr_Hash> index;
    QVector<Search_Output_Group> groups;
    QVector<int> next(outputs.size(), -1);
    for (int i = 0; i < outputs.size(); ++i) {
        const ZT_Search_Output &o = outputs[i];
        if (o.feedback || o.addr.is_null())
            continue;
        auto found = index.emplace(o.addr, groups.size());
        if (found.second) {
            Search_Output_Group g;
            g.first = g.last = i;
            g.first_block = o.block;
            groups.append(g);
            continue;
        }
        Search_Output_Group &g = groups[found.first->second];
        next[g.last] = i;
        g.last = i;
        if (o.block != g.first_block)
            g.shared = true;
    }
    QVector<int> rows;
    for (const Search_Output_Group &g : groups)
        if (g.shared)
            for (int i = g.first; i >= 0; i = next[i])
                rows.append(i);
    return rows;
}

/*
 * Finds pairs of blocks that write the same group address. zt_search_output_pairs first chains,
 * per address, the outputs a later block can be paired by, then walks the list again and takes the
 * first usable one of the chain. This needs block numbers that never fall along the list, because
 * a skipped output is not looked at again.
 */
#include "diagnostics/zt_search_outputs.h"

#include <unordered_map>

size_t ZT_Search_Addr_Hash::operator()(const ZT_Addr &a) const
{
    // Shifts of 21 bits keep the three parts apart, so parts below 2^21 give distinct keys.
    const quint64 k = (quint64(quint32(a.hg)) << 42) ^ (quint64(quint32(a.mg)) << 21) ^ quint64(quint32(a.ug));
    return std::hash<quint64>()(k);
}

bool zt_search_feedback_output(int block_type, int output_index)
{
    if (block_type == 923)
        return output_index == 2 || output_index == 3;
    if (block_type == 920)
        return output_index == 4 || output_index == 5;
    return false;
}

QVector<int> zt_search_output_pairs(const QVector<ZT_Search_Output> &outputs)
{
    // The outputs a later block can be paired by, per address, chained in
    // scan order through `next`; `cursor` skips those that can pair no more
    // (of a block not after the current one, or of a paired block).
    std::unordered_map<ZT_Addr, int, ZT_Search_Addr_Hash> index;
    QVector<int> cursor;
    QVector<int> last;
    QVector<int> next(outputs.size(), -1);
    int blocks = 0;
    for (int i = 0; i < outputs.size(); ++i) {
        const ZT_Search_Output &o = outputs[i];
        blocks = qMax(blocks, o.block + 1);
        if (o.feedback || o.addr.is_null() || o.block < 0)
            continue;
        auto found = index.emplace(o.addr, cursor.size());
        if (found.second) {
            cursor.append(i);
            last.append(i);
        } else {
            next[last[found.first->second]] = i;
            last[found.first->second] = i;
        }
    }
    QVector<bool> paired(blocks, false);
    QVector<int> rows;
    for (int i = 0; i < outputs.size(); ++i) {
        const ZT_Search_Output &a = outputs[i];
        if (a.block < 0 || paired[a.block] || a.addr.is_null())
            continue;
        const auto found = index.find(a.addr);
        if (found == index.end())
            continue;
        int &c = cursor[found->second];
        // With blocks 0, 1 and 2 writing one address at positions 0, 1 and 2, position 0 pairs
        // with 1; at position 2 the cursor passes both and ends at -1.
        while (c >= 0 && (outputs[c].block <= a.block || paired[outputs[c].block]))
            c = next[c];
        if (c < 0)
            continue;
        rows.append(i);
        rows.append(c);
        paired[a.block] = true;
        paired[outputs[c].block] = true;
    }
    return rows;
}

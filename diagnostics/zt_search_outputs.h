// Outputs that write one group address from more than one block: the index
// behind the duplicate-output check, kept apart from the widgets.
#pragma once

#include <QVector>

#include "model/zt_addr.h"

// Hash of a group address, for the indexes of the checks.
struct ZT_Search_Addr_Hash {
    size_t operator()(const ZT_Addr &a) const;
};

struct ZT_Search_Output {
    int block = 0; // the block's number in scan order
    int index = 0; // the output's position in the block's list
    ZT_Addr addr;
    bool feedback = false; // a feedback output: never compared
};

// True for the feedback outputs of the house-state dimmer (923: 2, 3) and
// blind (920: 4, 5).
bool zt_search_feedback_output(int block_type, int output_index);

// Positions in `outputs` (given in scan order) of every output whose
// address, not 0/0/0, another block's output also writes; grouped by
// address, the groups in the order of their first output, each group in
// scan order. Feedback outputs take no part. One pass over the list.
QVector<int> zt_search_shared_outputs(const QVector<ZT_Search_Output> &outputs);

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
    bool feedback = false; // a feedback output: not compared as the later block's
};

// True for the feedback outputs of the house-state dimmer (923: 2, 3) and
// blind (920: 4, 5).
bool zt_search_feedback_output(int block_type, int output_index);

// The colliding pairs among `outputs` (given in scan order), as positions:
// the earlier block's output, then the later block's. Each block A in scan
// order that is in no pair yet, output by output, is paired with the first
// later block in scan order, in no pair yet, whose output (its first such,
// feedback outputs left out) writes the same address, not 0/0/0; a block
// takes part in one pair at most. One pass over the list.
QVector<int> zt_search_output_pairs(const QVector<ZT_Search_Output> &outputs);

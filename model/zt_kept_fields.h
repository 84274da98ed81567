// The fields of a record text that the record does not know: noted when the
// record is read, written back when it is serialised (see ZT_Data).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

struct ZT_Kept_Fields {
    // A run of kept fields, as read one after the other.
    struct Run {
        QByteArray anchor;      // key of the read field the run followed
        bool at_start = false;  // no field was read before it
        bool entry = false;     // fields of the anchor's list entry
        uint64_t entry_print = 0; // that entry's read fields, as read
        QByteArray fields;
    };
    std::vector<Run> runs;
};

namespace zt_kept {

// One field of a text: key [start, stx), value (stx, etx).
struct Span {
    int start;
    int stx;
    int etx;
};
// The fields of text in order; a piece without a key (a 0x03 before any
// 0x02) is no field, nor is an unterminated end.
std::vector<Span> spans_of(const QByteArray &text);

// The kept fields of text: the fields whose value does not start at one of
// reads (sorted, each once) and whose name without indexes is no read
// field's. Null when there are none.
std::shared_ptr<const ZT_Kept_Fields> take(const QByteArray &text, const std::vector<int> &reads);

// written with the kept runs put back. *kept becomes what is kept from now
// on (null when nothing is left).
QByteArray merge(const QByteArray &written, std::shared_ptr<const ZT_Kept_Fields> *kept);

} // namespace zt_kept

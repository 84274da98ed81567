// Record text reader for the big list records (time switches, scenes, voice
// assistant, audio zones), with the lookup rules of ZT_Settings_Reader:
// whole keys only, a cursor of its own that starts at the start of the text,
// a search forward from the cursor that wraps once over the part before it,
// a hit moving the cursor to the value, a miss moving it to the start.
//
// A key that is absent costs such a search the whole text, and the lookup
// after it starts again at the start: in records whose lists end below
// their caps that makes a parse quadratic in the text length. This reader
// finds a key in the next field directly and, once lookups have left the
// next field a few times, builds an index of the keys present, which answers
// an absent key at once and takes a lookup from the start straight to the
// key's first field. The values read and the cursor are the same as with the
// plain rules.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "model/zt_addr.h"

class ZT_SKey;

class ZT_Indexed_Reader {
public:
    explicit ZT_Indexed_Reader(const QByteArray &text);

    int get_int(const ZT_SKey &key, int def);
    double get_double(const ZT_SKey &key, double def);
    QByteArray get_string(const ZT_SKey &key, const QByteArray &def);
    ZT_Addr get_addr(const ZT_SKey &key, const char *def_text);

private:
    // Value position and length; false when absent or unterminated.
    bool find_value(const ZT_SKey &key, int *pos, int *len);
    // Start of the key's field, or -1 (cursor rules as above).
    int field_start(const ZT_SKey &key);
    long long search(const char *pattern, int plen, long long from, long long to) const;
    void build_index();
    int first_field(uint64_t hash) const;

    const QByteArray &m_text;
    long long m_cursor = 0;
    int m_jumps = 0; // lookups whose key was not in the next field
    struct Slot {
        uint32_t tag; // high half of the key's hash; the low half picks the slot
        int32_t pos;  // first field with that hash; -1: empty
    };
    std::vector<Slot> m_slots;
    uint64_t m_mask = 0;
};

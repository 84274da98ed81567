// The list members and fields of a written settings record text, as the
// unknown fields of ZT_Settings_Data see them (inside settings_records only).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

class ZT_Unknown_Fields;

struct Zs_Entry {
    int parent = -1;        // -1 for the record itself (entry 0)
    int depth = 0;          // 0 for the record
    QByteArray prefix;      // its keys: prefix + key (+ "_<index>")
    int index = -1;
    int first = -1;         // its fields and those of its members: [first, last]
    int last = -1;
    const ZT_Unknown_Fields *unknown = nullptr; // the member object's
};

struct Zs_Field {
    int start = 0;          // key start in the text
    uint64_t name = 0;      // key without its indexes
    int entry = 0;          // innermost member
};

struct Zs_Shape {
    Zs_Shape();
    std::vector<Zs_Entry> entries;
    std::vector<Zs_Field> fields;
    std::vector<int> open; // members being written
    // After writing: the members' field ranges.
    void finish();
};

// One unknown field of a member: its key without the member's prefix and
// index, its value, and the field of the member it follows.
struct Zs_Unknown_Field {
    QByteArray own;
    QByteArray value;
    bool at_start = false;  // before the member's first field
    uint64_t after_name = 0; // else after the field of this name ...
    int after_nth = 0;       // ... the nth of that name in the member
};

struct Zs_Unknown {
    std::vector<Zs_Unknown_Field> fields;
};

// A field being written at start with key [key, key + n).
void zs_note_field(Zs_Shape &shape, int start, const char *key, int n);
// The hash of a key without its indexes (every "_<digits>" one marker).
uint64_t zs_name_hash(const char *key, int n);
// The text whose reads a settings reader notes; returns the one before.
const QByteArray *zs_swap_noted_text(const QByteArray *text);

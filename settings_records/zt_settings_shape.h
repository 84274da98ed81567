// The list members and fields of a written settings record text, as the
// kept fields of ZT_Settings_Data see them (inside settings_records only).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

struct Zs_Entry {
    int parent = -1;        // -1 for the record itself (entry 0)
    QByteArray prefix;      // its keys: prefix + key (+ "_<index>")
    int index = -1;
    uint64_t list = 0;      // which list of its parent it is a member of
    uint64_t print = 0;     // its fields and members' fields, without indexes
    int first = -1;         // its fields and those of its members: [first, last]
    int last = -1;
    std::vector<int> children;
};

struct Zs_Field {
    int start = 0;          // key start in the text
    int end = 0;            // after its 0x03
    uint64_t name = 0;      // key without its indexes
    int entry = 0;          // innermost member
};

struct Zs_Shape {
    Zs_Shape();
    std::vector<Zs_Entry> entries;
    std::vector<Zs_Field> fields;
    std::vector<int> open; // members being written
    // After writing: ends, ranges, prints and lists.
    void finish(const QByteArray &text);
};

// A field being written at start with key [key, key + n).
void zs_note_field(Zs_Shape &shape, int start, const char *key, int n);
// The hash of a key without its indexes (every "_<digits>" one marker).
uint64_t zs_name_hash(const char *key, int n);
// The text whose reads a settings reader notes; returns the one before.
const QByteArray *zs_swap_noted_text(const QByteArray *text);

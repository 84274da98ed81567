// Group addresses: the address value, the three tree records (main group,
// middle group, address entry) and the address tree with its lookups.
//
// An entry's own address and its listening addresses can only be changed
// through its member functions; every such change, and every change of a
// list's structure, advances a generation counter from which the tree
// rebuilds its address index before the next telegram is applied.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVector>
#include <cstdint>
#include <vector>

#include "model/zt_data.h"

struct ZT_Addr_Tgm;

// A group (or physical) address: main, middle and sub group. 0/0/0 = none.
struct ZT_Addr {
    int32_t hg = 0;
    int32_t mg = 0;
    int32_t ug = 0;

    ZT_Addr() = default;
    ZT_Addr(int32_t h, int32_t m, int32_t u) : hg(h), mg(m), ug(u) {}

    bool is_null() const { return hg == 0 && mg == 0 && ug == 0; }
    bool operator==(const ZT_Addr &o) const { return hg == o.hg && mg == o.mg && ug == o.ug; }
    bool operator!=(const ZT_Addr &o) const { return !(*this == o); }
};
Q_DECLARE_TYPEINFO(ZT_Addr, Q_PRIMITIVE_TYPE);
static_assert(sizeof(ZT_Addr) == 12, "ZT_Addr travels as three 32-bit numbers");

// "%d/%d/%d" with the given separator ('/' group, '.' physical address).
QByteArray format_addr_text(const ZT_Addr &addr, char separator = '/');
QByteArray format_addr_text(int hg, int mg, int ug);
// "1/2/3", "1.2.3", "1 2 3", "1/515" (two-level), "7" (main group only);
// anything malformed gives 0/0/0.
ZT_Addr parse_addr_text(const char *text);
ZT_Addr parse_addr_text(const QByteArray &text);
// The same on length bytes; a zero byte ends the text early.
ZT_Addr parse_addr_text(const char *text, int length);
// parse_addr_text of the record's key[_index] value (0/0/0 when absent).
ZT_Addr read_addr_field(const ZT_Data &record, ZT_Key key, int index = -1);
// A field whose value is format_addr_text of addr with '/'.
void addr_field(ZT_Text_Writer &out, ZT_Key key, const ZT_Addr &addr, int index = -1);

// Process-wide flag: an address value was changed since it was last cleared.
void set_addr_values_changed(bool changed);
bool addr_values_changed();

// Advances with every change of an entry's address or listening addresses
// and with every insertion into or removal from a list of the tree records
// (wherever the record lives); never 0.
uint64_t addr_tree_generation();

constexpr int k_addr_data_size = 255;
constexpr int k_addr_text_max = 254;
constexpr int k_addr_listen_read_max = 16;

class ZT_Addr_Db : public ZT_Data {
public:
    ZT_Addr_Db();
    ZT_Addr_Db(int hg, int mg, int ug, const QByteArray &name, int data_typ);
    explicit ZT_Addr_Db(const QByteArray &text);
    ZT_Addr_Db(const ZT_Addr_Db &other);
    ZT_Addr_Db(ZT_Addr_Db &&other) noexcept;
    ZT_Addr_Db &operator=(const ZT_Addr_Db &other);
    ZT_Addr_Db &operator=(ZT_Addr_Db &&other) noexcept;
    ~ZT_Addr_Db() override;

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // Record text built from the fields, without touching the stored text.
    QByteArray make_text() const;

    double get_value();
    void set_value(double value);
    void set_text_value(const char *text);
    unsigned char *get_data() { return m_data; }
    const unsigned char *get_data() const { return m_data; }
    void set_data_from_tgm(const ZT_Addr_Tgm &tgm);

    const ZT_Addr &address() const { return m_addr_write; }
    void set_address(int hg, int mg, int ug);
    void set_address(const ZT_Addr &addr);
    bool has_address() const { return !m_addr_write.is_null(); }
    bool is_address(const ZT_Addr &addr) const { return m_addr_write == addr; }
    bool matches_address(const ZT_Addr &addr) const;
    bool is_listen_address(const ZT_Addr &addr) const;

    const QVector<ZT_Addr> &listen_addresses() const { return m_addr_listen; }
    void set_listen_addresses(const QVector<ZT_Addr> &list);
    void add_listen_address(const ZT_Addr &addr);
    void remove_listen_address(int index);
    void clear_listen_addresses();

    QByteArray m_str_comment;
    int m_data_typ = 1;
    int m_data_signed = 0;
    int m_fread_init = 0;
    int m_fread_zykl = 0;
    int m_fread_ack = 0;

private:
    void set_addresses(const ZT_Addr &addr, const QVector<ZT_Addr> &listen);
    int text_size_hint() const;
    void write_fields(ZT_Text_Writer &out) const;

    ZT_Addr m_addr_write;
    QVector<ZT_Addr> m_addr_listen;

public:
    // On its own four cache lines, after the fields above (one line): a
    // telegram that leaves the data as they are reads only these four.
    alignas(64) unsigned char m_data[k_addr_data_size];
};

class ZT_Addr_MG : public ZT_Data {
public:
    ZT_Addr_MG();
    ZT_Addr_MG(int hg, int mg, const QByteArray &name);
    ZT_Addr_MG(const ZT_Addr_MG &other);
    ZT_Addr_MG(ZT_Addr_MG &&other) noexcept;
    ZT_Addr_MG &operator=(const ZT_Addr_MG &other);
    ZT_Addr_MG &operator=(ZT_Addr_MG &&other) noexcept;
    ~ZT_Addr_MG() override;

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}
    QByteArray make_text() const;

    // Appends a new default entry (type 1) with that address; no check for an
    // existing sub group.
    ZT_Addr_Db *add_db(const ZT_Addr &addr);
    // Appends a copy of the entry; no check for an existing sub group.
    ZT_Addr_Db *append_db(const ZT_Addr_Db &db);
    ZT_Addr_Db *append_db(ZT_Addr_Db &&db);
    ZT_Addr_Db *find_db(int ug);
    const ZT_Addr_Db *find_db(int ug) const;
    void remove_db(int ug);

    const std::vector<ZT_Addr_Db> &db_list() const { return m_db; }
    int db_count() const { return int(m_db.size()); }
    ZT_Addr_Db *db(int index);
    const ZT_Addr_Db *db(int index) const;

    QByteArray m_str_name;
    int m_num_hg = 0;
    int m_num_mg = 0;

private:
    friend class ZT_Addr_Tree;
    // The first position of each sub group, built at a lookup in a long list
    // and kept while only appends change the tree.
    void index_append(bool was_current) const;

    std::vector<ZT_Addr_Db> m_db;
    mutable QHash<int, int> m_first;
    mutable uint64_t m_first_gen = 0;
};

class ZT_Addr_HG : public ZT_Data {
public:
    ZT_Addr_HG();
    ZT_Addr_HG(int hg, const QByteArray &name);
    ZT_Addr_HG(const ZT_Addr_HG &other);
    ZT_Addr_HG(ZT_Addr_HG &&other) noexcept;
    ZT_Addr_HG &operator=(const ZT_Addr_HG &other);
    ZT_Addr_HG &operator=(ZT_Addr_HG &&other) noexcept;
    ~ZT_Addr_HG() override;

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}
    QByteArray make_text() const;

    // Appends a copy with its main group number set to this group's.
    ZT_Addr_MG *add_mg(const ZT_Addr_MG &mg);
    ZT_Addr_MG *find_mg(int mg);
    const ZT_Addr_MG *find_mg(int mg) const;
    void remove_mg(int mg);

    const std::vector<ZT_Addr_MG> &mg_list() const { return m_mg; }
    int mg_count() const { return int(m_mg.size()); }
    ZT_Addr_MG *mg(int index);
    const ZT_Addr_MG *mg(int index) const;

    QByteArray m_str_name;
    int m_num_hg = 0;

private:
    friend class ZT_Addr_Tree;
    std::vector<ZT_Addr_MG> m_mg;
};

// Gives a table of 2 MiB or more its own huge pages where the system offers
// them (a lookup then misses no page table entry); smaller ones lie on cache lines.
void *zt_table_alloc(size_t bytes);
void zt_table_free(void *p);
template <typename T>
struct ZT_Table_Alloc {
    using value_type = T;
    ZT_Table_Alloc() = default;
    template <typename U>
    ZT_Table_Alloc(const ZT_Table_Alloc<U> &) {}
    T *allocate(size_t n) { return static_cast<T *>(zt_table_alloc(n * sizeof(T))); }
    void deallocate(T *p, size_t) { zt_table_free(p); }
    template <typename U>
    bool operator==(const ZT_Table_Alloc<U> &) const { return true; }
    template <typename U>
    bool operator!=(const ZT_Table_Alloc<U> &) const { return false; }
};

// The project's address tree: an ordered list of main groups. A pointer
// returned by any operation stays valid until the next insertion or removal.
class ZT_Addr_Tree {
public:
    ZT_Addr_Tree();
    ZT_Addr_Tree(const ZT_Addr_Tree &other);
    ZT_Addr_Tree(ZT_Addr_Tree &&other) noexcept;
    ZT_Addr_Tree &operator=(const ZT_Addr_Tree &other);
    ZT_Addr_Tree &operator=(ZT_Addr_Tree &&other) noexcept;
    ~ZT_Addr_Tree();

    const std::vector<ZT_Addr_HG> &hg_list() const { return m_hg; }
    int hg_count() const { return int(m_hg.size()); }
    ZT_Addr_HG *hg(int index);
    const ZT_Addr_HG *hg(int index) const;

    ZT_Addr_HG *find_addr_hg(int hg);
    ZT_Addr_MG *find_addr_mg(int hg, int mg);
    ZT_Addr_Db *find_addr_db(int hg, int mg, int ug);
    ZT_Addr_Db *find_addr_db(const ZT_Addr &addr);
    const ZT_Addr_HG *find_addr_hg(int hg) const;
    const ZT_Addr_MG *find_addr_mg(int hg, int mg) const;
    const ZT_Addr_Db *find_addr_db(int hg, int mg, int ug) const;
    const ZT_Addr_Db *find_addr_db(const ZT_Addr &addr) const;

    ZT_Addr_HG *add_or_update_addr_hg(const ZT_Addr_HG &hg);
    ZT_Addr_MG *add_or_update_addr_mg(const ZT_Addr_MG &mg);
    ZT_Addr_Db *add_or_update_addr_db(const ZT_Addr_Db &db);
    ZT_Addr_Db *add_addr_db(int hg, int mg, int ug);

    void remove_addr_hg(int hg);
    void remove_addr_mg(int hg, int mg);
    void remove_addr_db(int hg, int mg, int ug);
    void remove_addr_db(const ZT_Addr &addr);
    void clear_addr_tree();

    int count_addr_db() const;
    // Copies 255 data bytes into the entry of addr; false for 0/0/0 or an
    // address not in the tree.
    bool set_addr_data(const ZT_Addr &addr, const unsigned char *data);

    // Writes a received telegram into every entry that owns its group address
    // (any command) or listens to it (commands 1 and 2); returns them in tree
    // order. A telegram to 0/0/0 is ignored.
    QList<ZT_Addr_Db *> apply_tgm(const ZT_Addr_Tgm &tgm);
    // The same without the list: how many entries the telegram addressed.
    // Allocates nothing (once the index is built).
    int apply_tgm_in_place(const ZT_Addr_Tgm &tgm);

private:
    friend class ZT_Addr_Merge;
    struct List_Look;

    // An addressed entry; the lowest bit marks the entry owning the address.
    struct Index_Item {
        uintptr_t bits;
        ZT_Addr_Db *db() const { return reinterpret_cast<ZT_Addr_Db *>(bits & ~uintptr_t(1)); }
        bool owner() const { return bits & 1; }
    };
    // One address of the open-addressing index, a cache line: up to six
    // entries held in place (nearly every address), more in a run of
    // m_index_items.
    static constexpr int k_slot_items = 6;
    struct alignas(64) Index_Slot {
        ZT_Addr key;
        int32_t count; // 0 = empty slot
        Index_Item items[k_slot_items]; // count > k_slot_items: items[0].bits is the run's start
    };
    void rebuild_index();
    const Index_Slot *index_find(const ZT_Addr &addr) const;
    void invalidate_index() { m_index_gen = 0; }
    // The addressed items of a telegram (begin == end: none).
    void tgm_targets(const ZT_Addr_Tgm &tgm, const Index_Item **begin, const Index_Item **end);
    static void apply_tgm_to(ZT_Addr_Db *db, const ZT_Addr_Tgm &tgm);

    std::vector<ZT_Addr_HG> m_hg;
    uint64_t m_index_gen = 0;
    std::vector<Index_Item> m_index_items;
    std::vector<Index_Slot, ZT_Table_Alloc<Index_Slot>> m_index_slots;
};

// Records merged into a tree one after the other, each exactly as the
// tree's own find_addr_* and add_or_update_addr_* would, but with every
// lookup in hash tables (a group's filled when it is first looked in)
// instead of a search of its list: n addresses merged into one middle
// group cost n steps, not n * n. While the merge lives the tree changes
// through it alone: nothing else inserts, removes or renumbers a group or
// an entry (names, values and listening addresses may change).
class ZT_Addr_Merge {
public:
    explicit ZT_Addr_Merge(ZT_Addr_Tree &tree);
    ~ZT_Addr_Merge();
    ZT_Addr_Merge(const ZT_Addr_Merge &) = delete;
    ZT_Addr_Merge &operator=(const ZT_Addr_Merge &) = delete;

    ZT_Addr_HG *find_addr_hg(int hg);
    ZT_Addr_MG *find_addr_mg(int hg, int mg);
    // Null for 0/0/0.
    ZT_Addr_Db *find_addr_db(const ZT_Addr &addr);
    ZT_Addr_HG *add_or_update_addr_hg(const ZT_Addr_HG &hg);
    ZT_Addr_MG *add_or_update_addr_mg(const ZT_Addr_MG &mg);
    ZT_Addr_Db *add_or_update_addr_db(const ZT_Addr_Db &db);

private:
    struct Look;

    // Number -> position of the first record of that number in a list.
    struct Mg_Look {
        bool built = false;
        QHash<int, int> first; // sub group -> entry
    };
    struct Hg_Look {
        bool built = false;
        QHash<int, int> first; // middle group number -> middle group
        std::vector<Mg_Look> mgs;
    };
    ZT_Addr_Tree &m_tree;
    bool m_built = false;
    QHash<int, int> m_first; // main group number -> main group
    std::vector<Hg_Look> m_hgs;
};

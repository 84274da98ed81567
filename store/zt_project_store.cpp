#include "store/zt_project_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <vector>
#include <sqlite3.h>
#include <sys/stat.h>

#include "store/zt_row_reader.h"
#include "tarno_valis_common/zt_critical_section.h"
#include "tarno_valis_common/zt_trace.h"

ZT_Project_Store *g_project_store = nullptr;

namespace {
constexpr unsigned k_store_trace_module = 2;

// Holds the lock for one scope.
class Store_Lock {
public:
    Store_Lock() { zt_store_lock().enter(); }
    ~Store_Lock() { zt_store_lock().leave(); }
    Store_Lock(const Store_Lock &) = delete;
    Store_Lock &operator=(const Store_Lock &) = delete;
};

bool is_hard_error(int code)
{
    return code != 0 && (code & 0xff) != SQLITE_ERROR;
}

// The file is locked by another connection.
bool is_lock_error(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// A write transaction taken on db before the read, so that no other writer
// comes between the read and what follows it, then the routes record as
// the file holds it (none without a row). False (db's last error says why)
// when the lock or the read failed; the transaction is then gone.
bool begin_routes_write(ZT_Database &db, ZT_Routes &routes)
{
    if (!db.exec("BEGIN IMMEDIATE TRANSACTION"))
        return false;
    // exec cleared the last error: a table without a row leaves it clear.
    if (db.read_record("ZT_ROUTES", routes) || db.get_last_code() == 0)
        return true;
    db.rollback_transaction();
    return false;
}

} // namespace

// Indexes of one load (named: the page loader below is a template of the
// store and uses them).
namespace zt_store_load {

inline uint32_t store_mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return uint32_t(h);
}

// The addresses seen in one load: an open table of the three numbers, no
// node per entry.
class Store_Seen_Addrs {
public:
    // True when the address was not in the table before.
    bool insert(const ZT_Addr &a)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        for (size_t i = slot_of(a);; i = (i + 1) & (m_slots.size() - 1)) {
            Slot &s = m_slots[i];
            if (!s.used) {
                s = Slot{a.hg, a.mg, a.ug, true};
                ++m_used;
                return true;
            }
            if (s.hg == a.hg && s.mg == a.mg && s.ug == a.ug)
                return false;
        }
    }

private:
    struct Slot {
        int hg, mg, ug;
        bool used;
    };
    size_t slot_of(const ZT_Addr &a) const
    {
        const uint64_t k = (uint64_t(uint32_t(a.hg)) << 42) ^ (uint64_t(uint32_t(a.mg)) << 21) ^ uint32_t(a.ug);
        return store_mix(k * 0x9E3779B97F4A7C15ull) & (m_slots.size() - 1);
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(1024, m_slots.size() * 2), Slot{0, 0, 0, false});
        old.swap(m_slots);
        m_used = 0;
        for (const Slot &s : old)
            if (s.used)
                insert(ZT_Addr(s.hg, s.mg, s.ug));
    }
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// The GUIDs of one family (visual or logic) in one load: an open table of
// (hash, page, index); the GUID itself is compared in the page's list.
class Store_Guid_Index {
public:
    struct Place {
        int page = -1; // -1: none
        int index = 0;
    };
    // Where a child of that GUID was noted, or page -1.
    template <class Guid_At>
    Place find(const QByteArray &guid, const Guid_At &guid_at) const
    {
        if (m_slots.empty())
            return Place();
        const uint32_t h = hash_of(guid);
        for (size_t i = h & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
            const Slot &s = m_slots[i];
            if (s.page < 0)
                return Place();
            if (s.hash == h && guid_at(s.page, s.index) == guid)
                return Place{s.page, s.index};
        }
    }
    // Notes the child at page/index under its (new) GUID.
    void add(const QByteArray &guid, int page, int index)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        const uint32_t h = hash_of(guid);
        size_t i = h & (m_slots.size() - 1);
        while (m_slots[i].page >= 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = Slot{h, page, index};
        ++m_used;
    }

private:
    struct Slot {
        uint32_t hash;
        int page; // -1: empty
        int index;
    };
    static uint32_t hash_of(const QByteArray &guid) { return store_mix(uint64_t(qHash(guid)) * 0x9E3779B97F4A7C15ull); }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(1024, m_slots.size() * 2), Slot{0, -1, 0});
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &s : old) {
            if (s.page < 0)
                continue;
            size_t i = s.hash & mask;
            while (m_slots[i].page >= 0)
                i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// A GUID the program can carry: not empty or blank, UTF-8 without control
// characters (the texts of the windows, the XML export and the controller's
// messages would otherwise change it, or make two of them one).
bool guid_is_clean(const QByteArray &guid)
{
    bool blank = true;
    for (const char ch : guid) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            return false;
        blank = blank && c == ' ';
    }
    return !blank && xml_clean_text(guid) == guid;
}

QByteArray fresh_guid()
{
    return QUuid::createUuid().toString().toLatin1();
}

// A text for a trace line: printable ASCII, at most 64 characters.
QByteArray traced(const QByteArray &text)
{
    QByteArray out;
    for (int i = 0; i < text.size() && out.size() < 64; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    }
    return text.size() > 64 ? out + "..." : out;
}

// Trace lines of one load's findings: the first ones in full, a count of
// the rest at the end.
constexpr int k_finding_lines = 20;
inline bool take_finding_line(int &count)
{
    return ++count <= k_finding_lines;
}

} // namespace zt_store_load

// Loads pages, then their children (visual controls or logic blocks);
// pages and children are found by GUID through indexes of the load. A page
// or child whose GUID is empty, not clean or taken already (in its family)
// gets a new one; the children that name a renamed page or holder by the
// GUID it was read with follow it, unless that GUID was read more than once
// (then they stay with the first). A child that names no page is kept as
// read.
struct Store_Page_Load {
    Store_Page_Load(ZT_Project_Store &s, int &l) : store(s), lines(l) {}
    ZT_Project_Store &store;
    int &lines;
    // Per page: the GUIDs its children were read with that were renamed
    // (the first of each), and those read more than once on that page.
    std::vector<QHash<QByteArray, QByteArray>> renamed;
    std::vector<QSet<QByteArray>> repeated;
    zt_store_load::Store_Guid_Index children;

    template <class Page_List, class Child>
    bool load(Page_List &pages, const char *page_table, const char *child_table, const char *page_what,
              const char *what, QList<QByteArray> &kept, int &kept_count)
    {
        using namespace zt_store_load;
        ZT_Project_Store::Load_Findings &found = store.m_findings;
        // The GUID a page was read with -> the first page read with it.
        QHash<QByteArray, int> by_read;
        QSet<QByteArray> taken, read_twice;
        for (int i = pages.size() - 1; i >= 0; --i) {
            by_read.insert(pages[i].m_str_guid, i);
            taken.insert(pages[i].m_str_guid);
        }
        ZT_Database::Read_Result r = store.read_table(page_table, [&](const QByteArray &text) {
            typename Page_List::value_type page(text);
            const QByteArray read = page.m_str_guid;
            const bool clean = guid_is_clean(read);
            const bool twice = by_read.contains(read) || taken.contains(read);
            if (!clean || twice) {
                page.m_str_guid = fresh_guid();
                page.serialize();
                ++found.pages_renamed;
                if (zt_store_load::take_finding_line(lines))
                    TRACE(1, k_store_trace_module, "%s \"%s\" (%s): GUID %s, NEW GUID %s\n", page_what,
                          traced(page.m_str_caption).constData(), traced(read).constData(),
                          twice ? "REPEATED" : (read.isEmpty() ? "EMPTY" : "MALFORMED"), page.m_str_guid.constData());
            }
            if (twice)
                read_twice.insert(read);
            if (!by_read.contains(read))
                by_read.insert(read, pages.size());
            taken.insert(page.m_str_guid);
            zt_append_moved(pages, std::move(page));
        });
        if (r == ZT_Database::READ_FAILED)
            return false;
        renamed.assign(size_t(pages.size()), QHash<QByteArray, QByteArray>());
        repeated.assign(size_t(pages.size()), QSet<QByteArray>());
        auto guid_at = [&pages](int page, int index) -> const QByteArray & {
            return pages.at(page).m_list_control.at(index).m_str_guid;
        };
        for (int p = 0; p < pages.size(); ++p)
            for (int i = 0; i < pages[p].m_list_control.size(); ++i)
                children.add(pages[p].m_list_control[i].m_str_guid, p, i);
        r = store.read_table(child_table, [&](const QByteArray &text) {
            Child child(text);
            const auto it = by_read.constFind(child.m_str_guid_parent_page);
            if (it == by_read.constEnd()) {
                kept.append(text);
                ++kept_count;
                if (zt_store_load::take_finding_line(lines))
                    TRACE(1, k_store_trace_module, "%s \"%s\" (%s): PAGE %s NOT IN THE PROJECT, KEPT AS READ\n", what,
                          traced(child.m_str_name).constData(), traced(child.m_str_guid).constData(),
                          traced(child.m_str_guid_parent_page).constData());
                return;
            }
            const int page_index = it.value();
            auto &page = pages[page_index];
            bool changed = false;
            if (read_twice.contains(child.m_str_guid_parent_page))
                ++found.children_of_repeated_page;
            if (child.m_str_guid_parent_page != page.m_str_guid) {
                child.m_str_guid_parent_page = page.m_str_guid;
                changed = true;
            }
            const QByteArray read = child.m_str_guid;
            QHash<QByteArray, QByteArray> &renamed_here = renamed[size_t(page_index)];
            const bool clean = guid_is_clean(read);
            const Store_Guid_Index::Place first = clean ? children.find(read, guid_at) : Store_Guid_Index::Place();
            if (!clean || first.page >= 0) {
                // Read before on this page (kept or renamed): the first keeps
                // the children that name it; else the children follow.
                const bool here = first.page == page_index || renamed_here.contains(read);
                child.m_str_guid = fresh_guid();
                if (here)
                    repeated[size_t(page_index)].insert(read);
                else
                    renamed_here.insert(read, child.m_str_guid);
                changed = true;
                ++found.children_renamed;
                if (zt_store_load::take_finding_line(lines))
                    TRACE(1, k_store_trace_module, "%s \"%s\" ON PAGE %s: GUID %s %s, NEW GUID %s\n", what,
                          traced(child.m_str_name).constData(), page.m_str_guid.constData(), traced(read).constData(),
                          clean ? "REPEATED" : (read.isEmpty() ? "EMPTY" : "MALFORMED"),
                          child.m_str_guid.constData());
            }
            if (changed)
                child.serialize();
            children.add(child.m_str_guid, page_index, page.m_list_control.size());
            zt_append_moved(page.m_list_control, std::move(child));
        });
        return r != ZT_Database::READ_FAILED;
    }

    // Visual controls: the holder a control names is looked for on its own
    // page; a renamed holder takes its children along.
    void follow_holders(ZT_GUI_Page_List &pages)
    {
        ZT_Project_Store::Load_Findings &found = store.m_findings;
        auto guid_at = [&pages](int page, int index) -> const QByteArray & {
            return pages.at(page).m_list_control.at(index).m_str_guid;
        };
        for (int p = 0; p < pages.size(); ++p) {
            const QHash<QByteArray, QByteArray> &renamed_here = renamed[size_t(p)];
            const QSet<QByteArray> &repeated_here = repeated[size_t(p)];
            for (ZT_GUI_Control &c : pages[p].m_list_control) {
                if (c.m_str_guid_parent_control.isEmpty())
                    continue;
                if (repeated_here.contains(c.m_str_guid_parent_control))
                    ++found.controls_of_repeated_holder;
                const auto to = renamed_here.constFind(c.m_str_guid_parent_control);
                if (to != renamed_here.constEnd()) {
                    c.m_str_guid_parent_control = to.value();
                    c.serialize();
                }
                const zt_store_load::Store_Guid_Index::Place holder =
                    children.find(c.m_str_guid_parent_control, guid_at);
                if (holder.page != p || &pages[p].m_list_control[holder.index] == &c) {
                    ++found.controls_without_holder;
                    if (zt_store_load::take_finding_line(lines))
                        TRACE(1, k_store_trace_module, "CONTROL \"%s\" (%s) ON PAGE %s: HOLDER %s NOT ON THE PAGE\n",
                              zt_store_load::traced(c.m_str_name).constData(), c.m_str_guid.constData(),
                              pages[p].m_str_guid.constData(),
                              zt_store_load::traced(c.m_str_guid_parent_control).constData());
                }
            }
        }
    }
};

ZT_Critical_Section &zt_store_lock()
{
    static ZT_Critical_Section *lock = [] {
        auto *l = new ZT_Critical_Section;
        l->init();
        return l;
    }();
    return *lock;
}

const QList<const char *> &ZT_Project_Store::schema_tables()
{
    static const QList<const char *> tables = [] {
        QList<const char *> t = {"ZT_PROJECT"};
        for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::create))
            t.append(i->table);
        t += {
            "ZT_SETTINGS_LOGGER",
            "ZT_SETTINGS_LOGGER_CH",
            "ZT_SETTINGS_LOGGER_VIEW",
            "ZT_ROUTES",
            "ZT_USERS",
            "ZT_ADDR_HG",
            "ZT_ADDR_MG",
            "ZT_ADDR",
            "ZT_GUI_Control",
            "ZT_GUI_Page",
            "ZT_LOGIC_Control",
            "ZT_LOGIC_Page",
            "ZT_FILES",
        };
        return t;
    }();
    return tables;
}

ZT_Project_Store::ZT_Project_Store()
{
    set_addr_values_changed(false);
}

ZT_Project_Store::~ZT_Project_Store()
{
    if (g_project_store == this)
        g_project_store = nullptr;
}

QList<ZT_Project_Store::One_Row> ZT_Project_Store::one_row_records()
{
    QList<One_Row> rows = {{"ZT_PROJECT", &m_project}, {"ZT_ROUTES", &m_routes}};
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store))
        rows.append({i->table, &i->member(*this)});
    return rows;
}

// ---------------------------------------------------------------------------
// Lifecycle

void ZT_Project_Store::reset()
{
    m_project.reset();
    m_routes.reset();
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store))
        i->member(*this).reset();
    m_addr_tree.clear_addr_tree();
    clear_gui_pages(m_gui_pages);
    clear_logic_pages(m_logic_pages);
    m_settings_logger.reset();
    m_kept_controls.clear();
    m_kept_blocks.clear();
    m_kept_addrs.clear();
    m_findings = Load_Findings();
    m_finding_lines = 0;
    m_read_project_record = false;
}

void ZT_Project_Store::close_project()
{
    reset();
    m_project_path.clear();
    m_seen = Seen_File();
    m_pending_files.clear();
    m_files_cleared = false;
    close();
}

bool ZT_Project_Store::create_tables()
{
    // One transaction (the caller's, or one of its own): a kill or a full
    // disk leaves the whole schema or none of it.
    const bool own = !in_transaction() && begin_transaction();
    for (const char *table : schema_tables()) {
        QByteArray sql("CREATE TABLE IF NOT EXISTS ");
        sql += table;
        if (qstrcmp(table, "ZT_FILES") == 0)
            sql += "(FILENAME TEXT PRIMARY KEY,DATA BLOB)";
        else
            sql += "(DATA TEXT)";
        // Another program's lock, waited for once, would be waited for again
        // by every further statement.
        if (!exec(sql.constData()) && is_lock_error(m_last_code)) {
            if (own)
                rollback_transaction();
            return false;
        }
    }
    if (own && !commit_transaction()) {
        rollback_transaction();
        return false;
    }
    return true;
}

bool ZT_Project_Store::load(const QByteArray &path)
{
    close_project();
    reset();
    if (!open(path, true))
        return false;
    m_project_path = path;
    // Every table is read in one read transaction: a commit of another
    // program cannot fall between two tables and mix two versions. The file
    // is taken as seen in that version, so that a commit during the load
    // counts as a change made elsewhere.
    bool ok = begin_transaction() && load_tables();
    if (ok)
        take_as_seen();
    ok = ok && commit_transaction();
    if (!ok) {
        rollback_transaction();
        // Keep the failure's message through the close.
        const QByteArray error = m_last_error;
        const int code = m_last_code;
        TRACE(1, k_store_trace_module, "ERROR LOAD DATABASE: %s\n", path.constData());
        close_project();
        m_last_error = error;
        m_last_code = code;
        return false;
    }
    if (m_finding_lines > zt_store_load::k_finding_lines)
        TRACE(1, k_store_trace_module, "%d MORE ROWS NOT TAKEN AS THEY WERE\n",
              m_finding_lines - zt_store_load::k_finding_lines);
    return true;
}

ZT_Project_Store::Seen_File ZT_Project_Store::seen_file()
{
    Seen_File seen;
    if (!is_open())
        return seen;
    seen.data_version = query_text("PRAGMA data_version");
    struct stat st {};
    if (::stat(m_project_path.constData(), &st) == 0) {
        seen.device = quint64(st.st_dev);
        seen.inode = quint64(st.st_ino);
    }
    return seen;
}

void ZT_Project_Store::take_as_seen()
{
    m_seen = seen_file();
}

bool ZT_Project_Store::changed_elsewhere()
{
    if (!is_project_open())
        return false;
    const Seen_File now = seen_file();
    // A version that cannot be read (the file locked by another writer) is
    // no sign of a change: the save itself reports the lock.
    const bool version_changed = !now.data_version.isEmpty() && !m_seen.data_version.isEmpty() &&
                                 now.data_version != m_seen.data_version;
    return version_changed || now.device != m_seen.device || now.inode != m_seen.inode;
}

bool ZT_Project_Store::move_to_copy(const QByteArray &path)
{
    if (!is_project_open())
        return false;
    clear_error();
    // The copy gets the name only once it is whole: a kill or a full disk
    // leaves nothing at path, and a leftover of either goes first.
    const QByteArray temp = path + ".copy";
    zt_remove_database_files(temp);
    {
        ZT_Statement copy;
        int rc = copy.prepare(handle(), "VACUUM INTO ?");
        if (rc == SQLITE_OK) {
            copy.bind_text(1, zt_sqlite_path(temp));
            rc = copy.step();
        }
        if (rc != SQLITE_DONE && rc != SQLITE_OK) {
            report_db_error(rc);
            copy.finalize();
            zt_remove_database_files(temp);
            return false;
        }
    }
    // What SQLite left beside a file of that name is not the copy's.
    zt_remove_database_files(path, false);
    if (!zt_replace_file(temp, path)) {
        zt_remove_database_files(temp);
        report_error_text("cannot put the copy in place", SQLITE_CANTOPEN);
        return false;
    }
    const QByteArray old_path = m_project_path;
    if (!open(path, false)) {
        const QByteArray error = m_last_error;
        open(old_path, false);
        m_last_error = error.isEmpty() ? QByteArray("cannot open the copy") : error;
        return false;
    }
    m_project_path = path;
    take_as_seen();
    return true;
}

bool ZT_Project_Store::holds_project()
{
    if (!is_open())
        return false;
    return query_text("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='ZT_PROJECT'").toInt() > 0;
}

bool ZT_Project_Store::load_tables()
{
    // A file that is no database (or whose header is damaged) fails here.
    {
        ZT_Statement probe;
        int rc = probe.prepare(handle(), "SELECT count(*) FROM sqlite_master");
        if (rc == SQLITE_OK)
            rc = probe.step();
        if (rc != SQLITE_ROW) {
            report_db_error(rc);
            return false;
        }
    }
    // A file cut short: SQLite would read the missing end of its last page
    // as zeros. (In WAL mode the newest pages may lie in the -wal file.)
    const bool wal = query_text("PRAGMA journal_mode") == "wal";
    if (!wal) {
        const qint64 expected = query_text("PRAGMA page_count").toLongLong() * query_text("PRAGMA page_size").toLongLong();
        const qint64 actual = QFileInfo(QString::fromUtf8(m_project_path)).size();
        if (actual < expected) {
            report_error_text("database file is truncated", SQLITE_CORRUPT);
            return false;
        }
    }

    // The three large tables are read ahead while the records are made.
    // This connection's shared lock, held since the probe, keeps every
    // writer out until the load ends, so the helper reads the same version;
    // in WAL mode it would not, and every table is read here.
    if (!m_read_ahead || wal)
        return load_record_tables();
    ZT_Row_Reader ahead(m_project_path, {"ZT_ADDR", "ZT_GUI_Control", "ZT_LOGIC_Control"});
    m_ahead = &ahead;
    const bool ok = load_record_tables();
    m_ahead = nullptr;
    return ok;
}

bool ZT_Project_Store::load_record_tables()
{
    if (!load_addr_tree() || !load_logger())
        return false;

    for (const One_Row &r : one_row_records()) {
        m_last_code = 0;
        const bool read = read_record(r.table, *r.record);
        if (!read && is_hard_error(m_last_code)) {
            TRACE(1, k_store_trace_module, "SQLITE: %s\n", m_last_error.constData());
            return false;
        }
        if (r.record == &m_project)
            m_read_project_record = read;
    }

    if (!load_gui_pages() || !load_logic_pages())
        return false;
    return true;
}

ZT_Database::Read_Result ZT_Project_Store::read_table(const char *table,
                                                     const std::function<void(const QByteArray &)> &row)
{
    if (m_ahead && m_ahead->started() && m_ahead->is_next(table)) {
        int code = 0;
        QByteArray message;
        int delivered = 0;
        const ZT_Row_Reader::Result r = m_ahead->take_rows(
            [&](const QByteArray &text) {
                ++delivered;
                row(text);
            },
            &code, &message);
        if (r == ZT_Row_Reader::ROWS_OK)
            return READ_OK;
        if (delivered > 0) {
            report_error_text(message, code);
            return READ_FAILED;
        }
        // Nothing of the table came: the store's own connection decides.
    }
    return read_rows(table, [&](const char *p, int n) { row(QByteArray(p, n)); });
}

QByteArray ZT_Project_Store::query_text(const char *sql)
{
    ZT_Statement st;
    if (st.prepare(handle(), sql) != SQLITE_OK || st.step() != SQLITE_ROW)
        return QByteArray();
    return st.column_bytes(0);
}

bool ZT_Project_Store::load_logger()
{
    m_last_code = 0;
    if (!read_record("ZT_SETTINGS_LOGGER", m_settings_logger) && is_hard_error(m_last_code)) {
        TRACE(1, k_store_trace_module, "SQLITE: %s\n", m_last_error.constData());
        return false;
    }
    m_settings_logger.m_list_ch.clear();
    Read_Result r = read_rows("ZT_SETTINGS_LOGGER_CH", [&](const char *p, int n) {
        m_settings_logger.m_list_ch.append(ZT_Settings_Logger_CH(QByteArray(p, n)));
    });
    if (r == READ_FAILED)
        return false;
    m_settings_logger.m_list_view.clear();
    r = read_rows("ZT_SETTINGS_LOGGER_VIEW", [&](const char *p, int n) {
        m_settings_logger.m_list_view.append(ZT_Settings_Logger_View(QByteArray(p, n)));
    });
    return r != READ_FAILED;
}

bool ZT_Project_Store::Load_Findings::any() const
{
    return pages_renamed || children_renamed || children_of_repeated_page || controls_of_repeated_holder ||
           controls_without_holder || controls_without_page || blocks_without_page || addrs_without_address ||
           addrs_repeated;
}

bool ZT_Project_Store::load_gui_pages()
{
    clear_gui_pages(m_gui_pages);
    m_kept_controls.clear();
    Store_Page_Load page_load{*this, m_finding_lines};
    if (!page_load.load<ZT_GUI_Page_List, ZT_GUI_Control>(m_gui_pages, "ZT_GUI_Page", "ZT_GUI_Control", "VISUAL PAGE",
                                                         "CONTROL", m_kept_controls,
                                                         m_findings.controls_without_page))
        return false;
    page_load.follow_holders(m_gui_pages);
    return true;
}

bool ZT_Project_Store::load_logic_pages()
{
    clear_logic_pages(m_logic_pages);
    m_kept_blocks.clear();
    Store_Page_Load page_load{*this, m_finding_lines};
    return page_load.load<ZT_LOGIC_Page_List, ZT_LOGIC_Control>(m_logic_pages, "ZT_LOGIC_Page", "ZT_LOGIC_Control",
                                                               "LOGIC PAGE", "BLOCK", m_kept_blocks,
                                                               m_findings.blocks_without_page);
}

bool ZT_Project_Store::load_addr_tree()
{
    Store_Lock lock;
    set_addr_values_changed(false);
    ZT_Addr_Tree tree;
    // A missing table reads as an empty one: the rows of the other two are
    // kept (a group they name is made), and the next save writes them all.
    Read_Result r = read_table("ZT_ADDR_HG", [&](const QByteArray &text) {
        ZT_Addr_HG hg;
        g_record_read_cursor = 0;
        hg.set_text(text);
        tree.add_or_update_addr_hg(hg);
    });
    if (r == READ_FAILED)
        return false;
    r = read_table("ZT_ADDR_MG", [&](const QByteArray &text) {
        ZT_Addr_MG mg;
        g_record_read_cursor = 0;
        mg.set_text(text);
        tree.add_or_update_addr_mg(mg);
    });
    if (r == READ_FAILED)
        return false;
    // An address not seen before in this load is in no middle group yet: it
    // is appended without searching the group's entries.
    zt_store_load::Store_Seen_Addrs seen;
    QList<QByteArray> kept;
    int without_address = 0, repeated = 0;
    r = read_table("ZT_ADDR", [&](const QByteArray &text) {
        ZT_Addr_Db db(text);
        const ZT_Addr a = db.address();
        // No address: nothing can find it in the tree; kept as read.
        if (a.is_null()) {
            kept.append(text);
            ++without_address;
            if (zt_store_load::take_finding_line(m_finding_lines))
                TRACE(1, k_store_trace_module, "ADDRESS ROW \"%s\" (%s): NO ADDRESS, KEPT AS READ\n",
                      zt_store_load::traced(db.m_str_comment).constData(),
                      zt_store_load::traced(db.get_string("m_addr_write", QByteArray())).constData());
            return;
        }
        if (seen.insert(a)) {
            if (ZT_Addr_MG *m = tree.find_addr_mg(a.hg, a.mg)) {
                m->append_db(std::move(db));
                return;
            }
        } else {
            ++repeated;
            if (zt_store_load::take_finding_line(m_finding_lines))
                TRACE(1, k_store_trace_module, "ADDRESS %d/%d/%d \"%s\": READ AGAIN, UPDATES THE FIRST\n", a.hg, a.mg,
                      a.ug, zt_store_load::traced(db.m_str_comment).constData());
        }
        tree.add_or_update_addr_db(db);
    });
    if (r == READ_FAILED)
        return false;
    m_addr_tree = std::move(tree);
    m_kept_addrs = std::move(kept);
    m_findings.addrs_without_address = without_address;
    m_findings.addrs_repeated = repeated;
    return true;
}

// ---------------------------------------------------------------------------
// Saving

bool ZT_Project_Store::write_addr_tree()
{
    if (!exec("DELETE FROM ZT_ADDR_HG") || !exec("DELETE FROM ZT_ADDR_MG") || !exec("DELETE FROM ZT_ADDR"))
        return false;
    ZT_Statement ins_hg, ins_mg, ins_db;
    for (int i = 0; i < m_addr_tree.hg_count(); ++i) {
        ZT_Addr_HG *hg = m_addr_tree.hg(i);
        if (!insert_text_row(ins_hg, "ZT_ADDR_HG", hg->serialize()))
            return false;
        for (int j = 0; j < hg->mg_count(); ++j) {
            ZT_Addr_MG *mg = hg->mg(j);
            if (!insert_text_row(ins_mg, "ZT_ADDR_MG", mg->serialize()))
                return false;
            for (int k = 0; k < mg->db_count(); ++k) {
                if (!insert_text_row(ins_db, "ZT_ADDR", mg->db(k)->serialize()))
                    return false;
            }
        }
    }
    return write_kept_rows("ZT_ADDR", m_kept_addrs);
}

bool ZT_Project_Store::write_kept_rows(const char *table, const QList<QByteArray> &rows)
{
    ZT_Statement ins;
    for (const QByteArray &row : rows)
        if (!insert_text_row(ins, table, row))
            return false;
    return true;
}

bool ZT_Project_Store::write_one_row_records()
{
    bool ok = true;
    for (const One_Row &r : one_row_records()) {
        if (!write_record(r.table, *r.record, true)) {
            ok = false;
            break;
        }
    }
    return ok;
}

bool ZT_Project_Store::write_logger()
{
    if (!exec("DELETE FROM ZT_SETTINGS_LOGGER") || !exec("DELETE FROM ZT_SETTINGS_LOGGER_CH") ||
        !exec("DELETE FROM ZT_SETTINGS_LOGGER_VIEW"))
        return false;
    if (!insert_text_row("ZT_SETTINGS_LOGGER", m_settings_logger.serialize()))
        return false;
    ZT_Statement ins_ch, ins_view;
    for (ZT_Settings_Logger_CH &ch : m_settings_logger.m_list_ch) {
        if (!insert_text_row(ins_ch, "ZT_SETTINGS_LOGGER_CH", ch.serialize()))
            return false;
    }
    for (ZT_Settings_Logger_View &view : m_settings_logger.m_list_view) {
        if (!insert_text_row(ins_view, "ZT_SETTINGS_LOGGER_VIEW", view.serialize()))
            return false;
    }
    return true;
}

bool ZT_Project_Store::write_gui_pages()
{
    if (!exec("DELETE FROM ZT_GUI_Control") || !exec("DELETE FROM ZT_GUI_Page"))
        return false;
    ZT_Statement ins_page, ins_control;
    for (ZT_GUI_Page &page : m_gui_pages) {
        if (!insert_text_row(ins_page, "ZT_GUI_Page", page.serialize()))
            return false;
        for (ZT_GUI_Control &control : page.m_list_control) {
            if (!insert_text_row(ins_control, "ZT_GUI_Control", control.serialize()))
                return false;
        }
    }
    return write_kept_rows("ZT_GUI_Control", m_kept_controls);
}

bool ZT_Project_Store::write_logic_pages()
{
    if (!exec("DELETE FROM ZT_LOGIC_Control") || !exec("DELETE FROM ZT_LOGIC_Page"))
        return false;
    ZT_Statement ins_page, ins_block;
    for (ZT_LOGIC_Page &page : m_logic_pages) {
        if (!insert_text_row(ins_page, "ZT_LOGIC_Page", page.serialize()))
            return false;
        for (ZT_LOGIC_Control &block : page.m_list_control) {
            if (!insert_text_row(ins_block, "ZT_LOGIC_Control", block.serialize()))
                return false;
        }
    }
    return write_kept_rows("ZT_LOGIC_Control", m_kept_blocks);
}

bool ZT_Project_Store::save(bool stamp, bool no_xml)
{
    if (m_project_path.isEmpty() || !is_open())
        return false;
    if (!no_xml && !write_xml_export())
        TRACE(1, k_store_trace_module, "XML EXPORT FAILED: %s\n", m_xml.export_path().constData());

    const int64_t old_stamp = m_project.m_tm_modified;
    if (stamp)
        m_project.m_tm_modified = int64_t(QDateTime::currentSecsSinceEpoch());

    // The missing tables are created inside the transaction too, so that a
    // failed save leaves the file exactly as it was (and costs one commit).
    bool ok = begin_transaction();
    if (ok)
        ok = create_tables() && in_transaction();
    if (ok)
        ok = write_addr_tree();
    if (ok)
        ok = write_logger();
    if (ok)
        ok = write_one_row_records();
    if (ok)
        ok = write_gui_pages();
    if (ok)
        ok = write_logic_pages();
    if (ok)
        ok = write_pending_files();
    if (ok)
        ok = commit_transaction();
    if (!ok) {
        rollback_transaction();
        m_project.m_tm_modified = old_stamp;
        TRACE(1, k_store_trace_module, "SAVE FAILED, ROLLED BACK: %s\n", m_last_error.constData());
        return false;
    }
    m_pending_files.clear();
    m_files_cleared = false;
    return true;
}

bool ZT_Project_Store::save_routes()
{
    if (m_project_path.isEmpty() || !is_open())
        return false;
    return write_record("ZT_ROUTES", m_routes, true);
}

bool ZT_Project_Store::save_route_change(const std::function<void(ZT_Routes &)> &change)
{
    Store_Lock lock;
    if (!is_project_open())
        return false;
    if (in_transaction()) {
        // Not inside another write: its rollback would take this one along.
        report_error_text("transaction already open", SQLITE_MISUSE);
        return false;
    }
    ZT_Routes on_disk;
    bool ok = begin_routes_write(*this, on_disk);
    if (ok) {
        change(on_disk);
        ok = write_record("ZT_ROUTES", on_disk, true) && commit_transaction();
    }
    if (!ok) {
        rollback_transaction();
        TRACE(1, k_store_trace_module, "ROUTES NOT SAVED: %s\n", m_last_error.constData());
        return false;
    }
    m_routes = on_disk;
    return true;
}

bool ZT_Project_Store::use_file_routes(const QByteArray &path, const std::function<bool(const ZT_Routes &)> &use,
                                       QByteArray *error)
{
    Store_Lock lock;
    ZT_Routes routes;
    if (zt_file_kind(path) == ZT_File_Kind::missing)
        return use(routes);
    ZT_Database file;
    if (!file.open(path, false) || !begin_routes_write(file, routes)) {
        if (error)
            *error = file.get_last_error();
        TRACE(1, k_store_trace_module, "ROUTES NOT READ: %s: %s\n", path.constData(),
              file.get_last_error().constData());
        return false;
    }
    const bool used = use(routes);
    // Nothing was written: the lock is let go.
    file.rollback_transaction();
    return used;
}

bool ZT_Project_Store::save_clock()
{
    Store_Lock lock;
    // Written from a copy: the record's text stays as it was taken.
    ZT_Settings_Clock record = m_settings_clock;
    return write_record(ZT_Settings_Clock::table_name(), record, true);
}

ZT_Project_Store::Clock_Write ZT_Project_Store::save_clock_change(
    const QByteArray &guid, const std::function<void(ZT_Settings_Clock::Clock &)> &change)
{
    Store_Lock lock;
    // The write lock first: no other writer can come between read and write.
    if (!is_project_open() || in_transaction() || !exec("BEGIN IMMEDIATE TRANSACTION"))
        return Clock_Write::Failed;
    ZT_Settings_Clock on_disk;
    m_last_code = 0;
    bool ok = read_record(ZT_Settings_Clock::table_name(), on_disk) || !is_hard_error(m_last_code);
    ZT_Settings_Clock::Clock *clock = ok ? on_disk.find_clock(guid) : nullptr;
    if (ok && !clock) {
        rollback_transaction();
        m_settings_clock = on_disk;
        return Clock_Write::No_Clock;
    }
    const int64_t old_stamp = m_project.m_tm_modified;
    if (ok) {
        change(*clock);
        m_project.m_tm_modified = int64_t(QDateTime::currentSecsSinceEpoch());
        ok = write_record(ZT_Settings_Clock::table_name(), on_disk, true) && save_project_stamp()
             && commit_transaction();
    }
    if (!ok) {
        rollback_transaction();
        m_project.m_tm_modified = old_stamp;
        TRACE(1, k_store_trace_module, "CLOCK NOT SAVED: %s\n", m_last_error.constData());
        return Clock_Write::Failed;
    }
    m_settings_clock = on_disk;
    return Clock_Write::Written;
}

bool ZT_Project_Store::save_scene()
{
    Store_Lock lock;
    return write_record(ZT_Settings_Scene::table_name(), m_settings_scene, true);
}

bool ZT_Project_Store::save_project_record(bool stamp)
{
    if (!is_project_open() || !begin_transaction())
        return false;
    // Missing tables are made in the same transaction: a failed write
    // leaves the file as it was, and the record its stamp.
    const bool made = create_tables();
    ZT_Project record = m_project;
    if (stamp)
        record.m_tm_modified = int64_t(QDateTime::currentSecsSinceEpoch());
    if (made && in_transaction() && write_record("ZT_PROJECT", record, true) && commit_transaction()) {
        m_project.m_tm_modified = record.m_tm_modified;
        return true;
    }
    rollback_transaction();
    TRACE(1, k_store_trace_module, "PROJECT RECORD NOT SAVED: %s\n", m_last_error.constData());
    return false;
}

bool ZT_Project_Store::save_project_stamp()
{
    if (!is_project_open() || !exec("SAVEPOINT ZT_PROJECT_STAMP"))
        return false;
    // Read and written in one unit: a writer in between cannot be undone.
    ZT_Project on_disk;
    m_last_code = 0;
    bool ok = true;
    if (!read_record("ZT_PROJECT", on_disk)) {
        ok = !is_hard_error(m_last_code);
        on_disk = m_project; // no project row yet
    }
    on_disk.m_tm_modified = m_project.m_tm_modified;
    ok = ok && write_record("ZT_PROJECT", on_disk, true);
    if (!ok) {
        const QByteArray error = m_last_error;
        exec("ROLLBACK TO ZT_PROJECT_STAMP");
        exec("RELEASE ZT_PROJECT_STAMP");
        m_last_error = error;
        return false;
    }
    if (exec("RELEASE ZT_PROJECT_STAMP"))
        return true;
    rollback_transaction();
    return false;
}

// ---------------------------------------------------------------------------
// Embedded files

const ZT_Project_Store::Pending_File *ZT_Project_Store::pending_file(const QByteArray &name) const
{
    for (const Pending_File &f : m_pending_files)
        if (f.name == name)
            return &f;
    return nullptr;
}

void ZT_Project_Store::set_pending_file(Pending_File &&file)
{
    // The newest change of a name replaces an older one and moves it last.
    for (auto it = m_pending_files.begin(); it != m_pending_files.end(); ++it) {
        if (it->name == file.name) {
            m_pending_files.erase(it);
            break;
        }
    }
    m_pending_files.push_back(std::move(file));
}

// Inside the save's transaction: each change replaces the row of its name,
// so the table's row order follows the order of the changes.
bool ZT_Project_Store::write_pending_files()
{
    if (m_files_cleared && !exec("DELETE FROM ZT_FILES"))
        return false;
    ZT_Statement del, ins;
    for (const Pending_File &f : m_pending_files) {
        int rc = del.is_prepared() ? SQLITE_OK : del.prepare(handle(), "DELETE FROM ZT_FILES WHERE FILENAME=?");
        if (rc == SQLITE_OK) {
            del.bind_text(1, f.name);
            rc = del.step();
            del.reset();
        }
        if (rc != SQLITE_DONE) {
            report_db_error(rc);
            return false;
        }
        if (f.removed)
            continue;
        rc = ins.is_prepared() ? SQLITE_OK : ins.prepare(handle(), "INSERT INTO ZT_FILES(FILENAME,DATA) VALUES(?,?)");
        if (rc == SQLITE_OK) {
            ins.bind_text(1, f.name);
            ins.bind_blob(2, f.content.constData(), f.content.size());
            rc = ins.step();
            ins.reset();
        }
        if (rc != SQLITE_DONE) {
            report_db_error(rc);
            return false;
        }
    }
    return true;
}

bool ZT_Project_Store::put_file(const char *name, const char *data, int size)
{
    if (!is_open())
        return false;
    clear_error();
    if (!name || size < 0 || (size > 0 && !data)) {
        report_error_text("invalid file arguments", SQLITE_MISUSE);
        return false;
    }
    Pending_File f;
    f.name = QByteArray(name);
    f.content = QByteArray(data, size);
    set_pending_file(std::move(f));
    return true;
}

bool ZT_Project_Store::put_file(const QByteArray &name, const QByteArray &content)
{
    return put_file(name.constData(), content.constData(), content.size());
}

bool ZT_Project_Store::get_file(const char *name, char **data, int *size)
{
    if (!is_open() || !name || !data || !size)
        return false;
    *data = nullptr;
    *size = 0;
    const QByteArray key(name);
    if (const Pending_File *f = pending_file(key)) {
        if (f->removed)
            return false;
        if (!f->content.isEmpty()) {
            char *copy = new char[size_t(f->content.size())];
            std::memcpy(copy, f->content.constData(), size_t(f->content.size()));
            *data = copy;
            *size = f->content.size();
        }
        return true;
    }
    if (m_files_cleared)
        return false;
    ZT_Statement st;
    int rc = st.prepare(handle(), "SELECT DATA FROM ZT_FILES WHERE FILENAME=?");
    if (rc == SQLITE_OK) {
        st.bind_text(1, name, int(qstrlen(name)));
        rc = st.step();
    }
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            take_db_error(rc);
        return false;
    }
    const int n = st.column_size(0);
    const void *blob = st.column_blob(0);
    if (n > 0 && blob) {
        char *copy = new char[size_t(n)];
        std::memcpy(copy, blob, size_t(n));
        *data = copy;
        *size = n;
    }
    return true;
}

bool ZT_Project_Store::get_file(const QByteArray &name, QByteArray *content)
{
    if (!content)
        return false;
    char *data = nullptr;
    int size = 0;
    if (!get_file(name.constData(), &data, &size))
        return false;
    *content = QByteArray(data, size);
    delete[] data;
    return true;
}

bool ZT_Project_Store::delete_file(const char *name)
{
    if (!is_open() || !name)
        return false;
    clear_error();
    Pending_File f;
    f.name = QByteArray(name);
    f.removed = true;
    set_pending_file(std::move(f));
    return true;
}

QList<QByteArray> ZT_Project_Store::list_files()
{
    QList<QByteArray> names;
    if (!is_open())
        return names;
    if (!m_files_cleared) {
        ZT_Statement st;
        int rc = st.prepare(handle(), "SELECT FILENAME FROM ZT_FILES ORDER BY rowid");
        if (rc != SQLITE_OK) {
            report_db_error(rc);
        } else {
            while ((rc = st.step()) == SQLITE_ROW) {
                QByteArray name = st.column_bytes(0);
                if (!pending_file(name))
                    names.append(std::move(name));
            }
            if (rc != SQLITE_DONE)
                report_db_error(rc);
        }
    }
    for (const Pending_File &f : m_pending_files)
        if (!f.removed)
            names.append(f.name);
    return names;
}

bool ZT_Project_Store::delete_all_files()
{
    if (!is_open())
        return false;
    m_pending_files.clear();
    m_files_cleared = true;
    return true;
}

bool ZT_Project_Store::files_have_rows(const char *columns)
{
    if (!is_open() || !columns)
        return false;
    // Only "*" or a list of plain column names is formatted into the text.
    const QByteArray list(columns);
    if (list.trimmed() != "*") {
        for (const QByteArray &part : list.split(',')) {
            if (!is_plain_name(part.trimmed().constData())) {
                report_error_text("invalid column list", SQLITE_MISUSE);
                return false;
            }
        }
    }
    const QByteArray sql = "SELECT " + list + " FROM ZT_FILES";
    ZT_Statement st;
    int rc = st.prepare(handle(), sql.constData());
    // Changes not yet saved count as the rows they will be.
    if (rc == SQLITE_OK && files_pending())
        return !list_files().isEmpty();
    if (rc == SQLITE_OK)
        rc = st.step();
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        take_db_error(rc);
    return false;
}

// ---------------------------------------------------------------------------
// XML export

bool ZT_Project_Store::write_xml_export()
{
    if (m_project_path.isEmpty() || !is_open())
        return false;
    if (!m_xml.open_export(m_project_path))
        return false;
    QTextStream &out = m_xml.stream();
    const QVector<const ZT_Settings_Info *> &xml_order = zt_settings_in_order(ZT_Settings_Order::xml);
    // Position 0 (the users) leads the export; 1..18 form the communication list.
    for (const ZT_Settings_Info *i : xml_order)
        if (i->xml_position == 0)
            i->member(*this).write_xml(out);
    m_xml.line("\t<gui_definitions >");
    for (ZT_GUI_Page &page : m_gui_pages) {
        page.write_xml(out);
        for (ZT_GUI_Control &control : page.m_list_control)
            control.write_xml(out);
        m_xml.line("\t\t</gui_page>");
    }
    m_xml.line("\t</gui_definitions >");
    m_xml.line("\t<db_write_address >");
    write_xml_addr_tree(out);
    m_xml.line("\t</db_write_address >");

    m_xml.line("\t<db_write_logger >");
    m_settings_logger.write_xml(out);
    m_xml.line("\t</db_write_logger>");
    m_xml.line("\t<settings_logger_ch_list>");
    for (ZT_Settings_Logger_CH &ch : m_settings_logger.m_list_ch)
        ch.write_xml(out);
    m_xml.line("\t</settings_logger_ch_list>");
    m_xml.line("\t<settings_logger_view_list>");
    for (ZT_Settings_Logger_View &view : m_settings_logger.m_list_view)
        view.write_xml(out);
    m_xml.line("\t</settings_logger_view_list>");

    m_xml.line("\t<settings_communication_list>");
    for (const ZT_Settings_Info *i : xml_order)
        if (i->xml_position > 0)
            i->member(*this).write_xml(out);
    m_xml.line("\t</settings_communication_list>");

    m_xml.line("\t<fb_logic>");
    for (ZT_LOGIC_Page &page : m_logic_pages) {
        page.write_xml(out);
        for (ZT_LOGIC_Control &block : page.m_list_control)
            block.write_xml(out);
    }
    m_xml.line("\t</fb_logic>");
    return m_xml.close_export();
}

void ZT_Project_Store::write_xml_addr_tree(QTextStream &)
{
    for (int i = 0; i < m_addr_tree.hg_count(); ++i) {
        const ZT_Addr_HG *hg = m_addr_tree.hg(i);
        QByteArray head = "\t\t<addr_hg idx=\"" + QByteArray::number(i) + "\" ";
        if (!hg->m_str_name.isEmpty())
            head += " name=\"" + xml_escape_record(hg->m_str_name) + "\" ";
        head += ">";
        m_xml.line(head);
        for (int j = 0; j < hg->mg_count(); ++j) {
            const ZT_Addr_MG &mg = hg->mg_list()[size_t(j)];
            QByteArray mg_head = "\t\t\t<addr_mg idx=\"" + QByteArray::number(j) + "\" ";
            if (!mg.m_str_name.isEmpty())
                mg_head += "name=\"" + xml_escape_record(mg.m_str_name) + "\" ";
            mg_head += ">";
            m_xml.line(mg_head);
            const std::vector<ZT_Addr_Db> &entries = mg.db_list();
            for (size_t k = 0; k < entries.size(); ++k) {
                m_xml.line("\t\t\t\t<addr_ug idx=\"" + QByteArray::number(qulonglong(k)) + "\" comment=\"" +
                           xml_escape_record(entries[k].m_str_comment) + "\" />");
            }
            m_xml.line("\t\t\t</addr_mg>");
        }
        m_xml.line("\t\t</addr_hg>");
    }
}

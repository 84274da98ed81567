// The project store: every record of the open project in memory, moved
// between memory and one SQLite project file (".ztp"); embedded files and
// the XML export.
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <vector>

#include "model/zt_addr.h"
#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "model/zt_project.h"
#include "model/zt_routes.h"
#include "model/zt_sysinfo.h"
#include "settings_records/zt_settings_family.h"
#include "settings_records/zt_settings_logger.h"
#include "store/zt_database.h"
#include "store/zt_xml_writer.h"

class ZT_Critical_Section;
class ZT_Row_Reader;

// The device and service records (m_settings_knx ...) come from
// ZT_Settings_Records; the store walks them through the family table.
class ZT_Project_Store : public ZT_Database, public ZT_Settings_Records {
public:
    ZT_Project_Store();
    ~ZT_Project_Store() override;

    // Closes the current project, opens (or creates) the file and reads every
    // table, all in one read transaction (one version of the file, whatever
    // another program commits meanwhile). False when the file cannot be
    // opened or read (not a database, damaged); the store is then closed
    // with every record at its defaults.
    bool load(const QByteArray &path);
    // Whether load reads the three large tables ahead on a helper thread
    // (on by default); off, they are read on the store's own connection.
    void set_read_ahead(bool on) { m_read_ahead = on; }
    // Every record back to its defaults, empty path, connection closed.
    void close_project();
    // Every record back to its defaults (the system information excepted);
    // path and connection stay.
    void reset();
    // The schema, in one transaction (the caller's when one is open); every
    // statement is run unless another program's lock stops one. False when
    // that lock stopped it or its own transaction could not be committed
    // (nothing of the schema is then made).
    bool create_tables();
    // Writes every record in one transaction. stamp: set m_tm_modified to
    // now first. no_xml: skip the XML export. Any failed write rolls the
    // whole save back and returns false; the file keeps its old content.
    bool save(bool stamp, bool no_xml);
    // The routes in memory alone, over what the file holds (needs an open
    // project): only for a file being made new (a download); every other
    // route write is a save_route_change.
    bool save_routes();
    // In one write transaction taken before the read: the file's routes
    // record as it is there, changed by change (what else it holds as the
    // file has it), written back; m_routes then is the record written.
    // False (file and m_routes as they were) when that failed; the last
    // error says why.
    bool save_route_change(const std::function<void(ZT_Routes &)> &change);
    // Under the store lock, with the file at path write-locked from the read
    // until use returns (another program's writes wait): its routes record
    // as it holds it (none without a row, none when there is no file) given
    // to use. The file stays as it is. False when the file could not be
    // opened or its routes not read (*error: SQLite's reason), or when use
    // returned false.
    static bool use_file_routes(const QByteArray &path, const std::function<bool(const ZT_Routes &)> &use,
                                QByteArray *error);
    // Under the store lock, the clock or scene table alone (the clock
    // record's text in memory is left as it is).
    bool save_clock();
    bool save_scene();
    // How save_clock_change ended.
    enum class Clock_Write {
        Written,  // m_settings_clock is the record written, the stamp moved
        No_Clock, // the file holds no clock of the GUID: nothing written,
                  // m_settings_clock is the file's record
        Failed,   // file and records as they were
    };
    // Under the store lock, in one write transaction taken before the read:
    // the file's clock record as it is there, the clock of the GUID in it
    // changed by change (every other clock and field as the file has them),
    // written back, and the change stamp of the file's project record set
    // to now (its other fields as the file has them; m_tm_modified too).
    Clock_Write save_clock_change(const QByteArray &guid,
                                  const std::function<void(ZT_Settings_Clock::Clock &)> &change);
    // The project record alone, with the schema's missing tables, in one
    // transaction (stamp: m_tm_modified set to now first).
    bool save_project_record(bool stamp);
    // The change stamp m_tm_modified alone into the file's project record;
    // its other fields stay as the file has them.
    bool save_project_stamp();

    // Embedded files. The name is compared byte for byte; content is
    // binary. get_file hands out a new[] array the caller delete[]s, or
    // null for an empty file. A put or delete is held in memory and becomes
    // part of the next save, like every record; closing without a save
    // leaves the file's embedded files as they were.
    bool put_file(const char *name, const char *data, int size);
    bool put_file(const QByteArray &name, const QByteArray &content);
    bool get_file(const char *name, char **data, int *size);
    bool get_file(const QByteArray &name, QByteArray *content);
    bool delete_file(const char *name);
    // Names in insertion order (changes not yet saved last, in their order).
    QList<QByteArray> list_files();
    // Whether puts or deletes wait for the next save.
    bool files_pending() const { return m_files_cleared || !m_pending_files.empty(); }
    bool delete_all_files();
    // columns: a fixed column list of ours ("*" or plain names).
    bool files_have_rows(const char *columns);

    // The readable XML copy beside the project file; false without a project
    // or when the file cannot be written.
    bool write_xml_export();

    // Whether another connection (another program) committed to the open
    // file, or the file was replaced, since it was loaded or last taken as
    // seen. The store's own writes do not count.
    bool changed_elsewhere();
    // The file as it is now counts as seen.
    void take_as_seen();
    // A consistent copy of the open file (records and embedded files as
    // they are on disk) is written beside path under a temporary name and,
    // once whole, renamed to path (replacing a file there); the store then
    // works on the copy. The records in memory are not written: a save
    // follows. False (and the store stays on its file, path untouched) when
    // it fails.
    bool move_to_copy(const QByteArray &path);

    // Whether the open file holds the project table (a file of no bytes, or
    // another program's database, does not).
    bool holds_project();
    // Whether the last load read a project record (a row of ZT_PROJECT);
    // a file left by a first start cut short holds none.
    bool read_project_record() const { return m_read_project_record; }

    const QByteArray &project_path() const { return m_project_path; }
    bool is_project_open() const { return is_open() && !m_project_path.isEmpty(); }
    const QByteArray &xml_export_path() const { return m_xml.export_path(); }

    // Table names of the schema in creation order (33).
    static const QList<const char *> &schema_tables();

    // What the last load found in rows it could not take as they were
    // (each case also leaves trace lines). Nothing is dropped: a page,
    // control or block whose GUID is empty, no clean text or taken already
    // gets a new one; a row that names no page, and an address row that
    // reads as no address, is kept as read and written back by a save.
    struct Load_Findings {
        int pages_renamed = 0;               // visual and logic pages
        int children_renamed = 0;            // controls and blocks
        int children_of_repeated_page = 0;   // on the first page of that GUID
        int controls_of_repeated_holder = 0; // in the first holder of that GUID
        int controls_without_holder = 0;     // on their page, in no holder
        int controls_without_page = 0;       // kept as read, not shown
        int blocks_without_page = 0;         // kept as read, not shown
        int addrs_without_address = 0;       // kept as read, not in the tree
        int addrs_repeated = 0;              // a later row updated the first
        bool any() const;
    };
    const Load_Findings &load_findings() const { return m_findings; }
    // The rows kept as read (see Load_Findings), in row order.
    const QList<QByteArray> &kept_control_rows() const { return m_kept_controls; }
    const QList<QByteArray> &kept_block_rows() const { return m_kept_blocks; }
    const QList<QByteArray> &kept_addr_rows() const { return m_kept_addrs; }

    // The records of the open project; callers change them in place.
    ZT_SysInfo m_sysinfo;
    ZT_Project m_project;
    // With its ordered lists of channels and views.
    ZT_Settings_Logger m_settings_logger;
    ZT_Routes m_routes;
    ZT_Addr_Tree m_addr_tree;
    ZT_GUI_Page_List m_gui_pages;
    ZT_LOGIC_Page_List m_logic_pages;

private:
    struct One_Row {
        const char *table;
        ZT_Data *record;
    };
    // The one-row records in load and save order.
    QList<One_Row> one_row_records();

    bool load_tables();
    bool load_record_tables();
    // First column of the first row of one of our fixed queries, or empty.
    QByteArray query_text(const char *sql);
    // The rows of a table in insertion order: from the reader when it reads
    // that table next, else from the connection; results as read_rows.
    Read_Result read_table(const char *table, const std::function<void(const QByteArray &)> &row);
    // Table reads of a load: false only when the file cannot be read.
    bool load_addr_tree();
    bool load_logger();
    bool load_gui_pages();
    bool load_logic_pages();
    bool write_one_row_records();
    bool write_addr_tree();
    bool write_logger();
    bool write_gui_pages();
    bool write_logic_pages();
    void write_xml_addr_tree(QTextStream &out);

    // The file as last seen: SQLite's data version and the file's identity.
    struct Seen_File {
        QByteArray data_version;
        quint64 device = 0;
        quint64 inode = 0;
    };
    Seen_File seen_file();
    Seen_File m_seen;

    // Embedded files put or deleted since the last save, one entry per
    // name in the order of the changes; m_files_cleared: the save first
    // empties the file's table.
    struct Pending_File {
        QByteArray name;
        QByteArray content;
        bool removed = false;
    };
    const Pending_File *pending_file(const QByteArray &name) const;
    void set_pending_file(Pending_File &&file);
    bool write_pending_files();
    std::vector<Pending_File> m_pending_files;
    bool m_files_cleared = false;

    QByteArray m_project_path;
    ZT_Xml_Writer m_xml;
    // Reads the large tables ahead during a load.
    ZT_Row_Reader *m_ahead = nullptr;
    bool m_read_ahead = true;
    Load_Findings m_findings;
    bool m_read_project_record = false;
    int m_finding_lines = 0; // trace lines of the findings written in this load
    QList<QByteArray> m_kept_controls;
    QList<QByteArray> m_kept_blocks;
    QList<QByteArray> m_kept_addrs;
    bool write_kept_rows(const char *table, const QList<QByteArray> &rows);

    friend struct Store_Page_Load;
};

// The one store of the program (created by the main window; tests make
// their own).
extern ZT_Project_Store *g_project_store;

// The store lock: process-wide, never destroyed.
ZT_Critical_Section &zt_store_lock();

// The settings family table against the store: every one-row settings table
// the store creates and saves is a row, each row names the store's own
// record, the store saves them in the expected order, and the XML export
// writes them in its order. Fields of another program version in any
// settings table survive a load and a save.
#include <QTemporaryDir>
#include <QtTest>

#include "settings_records/zt_settings_family.h"
#include "settings_records/zt_settings_logger.h"
#include "store/zt_project_store.h"
#include "store_test_support.h"
#include "support/test_registry.h"

// QtTest runs the private slots in the order they are declared, on one object. The slots therefore
// share a directory, and each slot that writes a project takes a file name of its own, so no slot
// reads what an earlier one left.
class TstSettingsFamily : public QObject {
    Q_OBJECT
private slots:
    // Runs before each slot; a failure here keeps that slot from running, so no slot works with
    // paths in a directory that could not be made.
    void init() { QVERIFY(m_dir.isValid()); }
    void rows_name_the_store_records();
    void store_order();
    void schema_and_saved_rows();
    void xml_order();
    void upload_order();
    void unknown_fields_survive_a_save();

private:
    QTemporaryDir m_dir;
};

void TstSettingsFamily::rows_name_the_store_records()
{
    // The store is not loaded: the addresses of its member records are enough here, and no
    // record's content is read.
    ZT_Project_Store s;
    const QList<QPair<const char *, ZT_Data *>> expected = {
        {"ZT_SETTINGS_KNX", &s.m_settings_knx},
        {"ZT_SETTINGS_ADAM", &s.m_settings_adam},
        {"ZT_SETTINGS_IXB", &s.m_settings_ixb},
        {"ZT_SETTINGS_OWFS", &s.m_settings_owfs},
        {"ZT_SETTINGS_MODBUS_MASTER", &s.m_settings_modbus_master},
        {"ZT_SETTINGS_MODBUS_SLAVE", &s.m_settings_modbus_slave},
        {"ZT_SETTINGS_CAN_ESD", &s.m_settings_can_esd},
        {"ZT_SETTINGS_CAN_HMI", &s.m_settings_can_hmi},
        {"ZT_SETTINGS_CLOCK", &s.m_settings_clock},
        {"ZT_SETTINGS_IP_CAM", &s.m_settings_ip_cam},
        {"ZT_SETTINGS_HOST", &s.m_settings_host},
        {"ZT_SETTINGS_MBUS", &s.m_settings_mbus},
        {"ZT_SETTINGS_MAIL", &s.m_settings_mail},
        {"ZT_SETTINGS_SCENE", &s.m_settings_scene},
        {"ZT_SETTINGS_ALEXA", &s.m_settings_alexa},
        {"ZT_SETTINGS_SONOS", &s.m_settings_sonos},
        {"ZT_SETTINGS_DMX", &s.m_settings_dmx},
        {"ZT_SETTINGS_BROADCAST", &s.m_settings_broadcast},
        {"ZT_SETTINGS_USERS", &s.m_settings_users},
    };
    int n = 0;
    const ZT_Settings_Info *f = zt_settings_family(&n);
    QCOMPARE(n, expected.size());
    for (const auto &e : expected) {
        // Counting the hits instead of stopping at the first one catches a table listed twice as
        // well as one left out. With the row count compared above, one hit for each expected name
        // also rules out rows of unknown tables.
        int hits = 0;
        for (int i = 0; i < n; ++i) {
            if (qstrcmp(f[i].table, e.first) != 0)
                continue;
            ++hits;
            // The accessor is checked before it is called, because a family row may have none, as
            // the logger rows at the end of this method show.
            QVERIFY2(f[i].member, e.first);
            // Addresses are compared, not contents: the records of a new store could serialize
            // alike, and a row bound to a neighbour's record would then go unnoticed.
            QVERIFY2(&f[i].member(s) == e.second, e.first);
        }
        QVERIFY2(hits == 1, e.first);
    }
    // The logger rows are stored apart, with their lists.
    for (const char *r : {"ZT_Settings_Logger", "ZT_Settings_Logger_CH", "ZT_Settings_Logger_View"})
        QVERIFY(!zt_settings_info(r)->member);
}

void TstSettingsFamily::store_order()
{
    const QList<QByteArray> order = {"KNX",      "ADAM", "IXB",  "OWFS",  "MODBUS_MASTER", "MODBUS_SLAVE", "CAN_ESD",
                                     "CAN_HMI",  "CLOCK", "IP_CAM", "HOST", "MBUS",        "MAIL",         "SCENE",
                                     "ALEXA",    "SONOS", "DMX",  "BROADCAST", "USERS"};
    const QVector<const ZT_Settings_Info *> &rows = zt_settings_in_order(ZT_Settings_Order::store);
    QCOMPARE(rows.size(), order.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(QByteArray(rows[i]->table), "ZT_SETTINGS_" + order[i]);
        // store_position counts from 1 without gaps: KNX at index 0 has position 1 and USERS at
        // index 18 has position 19.
        QCOMPARE(rows[i]->store_position, i + 1);
    }
}

void TstSettingsFamily::schema_and_saved_rows()
{
    // The one-row settings tables of the schema are the family's, in its creation order.
    QList<QByteArray> schema;
    for (const char *t : ZT_Project_Store::schema_tables()) {
        const QByteArray name(t);
        // The second prefix drops the logger's own table and its channel and view tables together;
        // these hold lists and have no record accessor in the family.
        if (name.startsWith("ZT_SETTINGS_") && !name.startsWith("ZT_SETTINGS_LOGGER"))
            schema.append(name);
    }
    QList<QByteArray> family;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::create))
        family.append(i->table);
    QCOMPARE(schema, family);
    // Index 1 to 19 are the 19 one-row settings tables; index 0 belongs to a table outside the
    // family. A table put in between or moved shifts these fixed positions.
    QCOMPARE(QByteArray(ZT_Project_Store::schema_tables().at(1)), QByteArray("ZT_SETTINGS_KNX"));
    QCOMPARE(QByteArray(ZT_Project_Store::schema_tables().at(19)), QByteArray("ZT_SETTINGS_USERS"));
    QCOMPARE(ZT_Project_Store::schema_tables().size(), 33);

    // Saved: one row per table holding its record's text; loaded back alike.
    const QString path = m_dir.filePath(QStringLiteral("family.ztp"));
    ZT_Project_Store s;
    // The path does not exist yet, so the load starts a new empty project there. The two values
    // set next differ from the others in being checked one by one at the end.
    QVERIFY(s.load(path.toUtf8()));
    s.m_settings_knx.m_comm_port_typ = 3;
    s.m_settings_sonos.m_use_it = 1;
    QVERIFY(s.save(false, true));
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store)) {
        const QList<QByteArray> rows = st::query_column(path, QByteArray("SELECT * FROM ").append(i->table));
        QCOMPARE(rows.size(), 1);
        // The text is compared byte for byte with what the record in memory gives now, so a row
        // saved from the wrong record or cut short fails.
        QCOMPARE(rows.first(), i->member(s).serialize());
    }
    ZT_Project_Store t;
    QVERIFY(t.load(path.toUtf8()));
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store))
        QCOMPARE(i->member(t).serialize(), i->member(s).serialize());
    // Comparing serialized texts would also pass if serialize left a field out on both sides;
    // these two fields are read directly to rule that out.
    QCOMPARE(t.m_settings_knx.m_comm_port_typ, 3);
    QCOMPARE(t.m_settings_sonos.m_use_it, 1);
}

void TstSettingsFamily::xml_order()
{
    const QString path = m_dir.filePath(QStringLiteral("family_xml.ztp"));
    ZT_Project_Store s;
    QVERIFY(s.load(path.toUtf8()));
    QVERIFY(s.write_xml_export());
    const QByteArray xml = st::read_all(QString::fromUtf8(s.xml_export_path()));
    const int gui = xml.indexOf("<gui_definitions");
    const int comm = xml.indexOf("<settings_communication_list>");
    // indexOf gives -1 for a missing tag, so this one condition proves that both tags are there
    // and that the GUI part comes before the communication list.
    QVERIFY(gui > 0 && comm > gui);
    // First opening tag of an element ("<name " or "<name>").
    auto element_at = [&xml](const QByteArray &name) {
        const QByteArray open = "<" + name;
        for (int at = xml.indexOf(open); at >= 0; at = xml.indexOf(open, at + 1)) {
            const char next = xml.at(at + open.size());
            if (next == ' ' || next == '>')
                return at;
        }
        return -1;
    };
    // Starting from the list's own tag means that the first element with a position must already
    // lie inside or behind the list, not before it.
    int last = comm;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::xml)) {
        const int at = element_at(i->xml_element);
        QVERIFY2(at > 0, i->xml_element);
        // Position 0 marks an element written outside the communication list, ahead of the GUI
        // part. Such elements are not compared with each other and leave the running position as
        // it is.
        if (i->xml_position == 0) {
            QVERIFY2(at < gui, i->xml_element);
            continue;
        }
        QVERIFY2(at > last, i->xml_element);
        last = at;
    }
}

void TstSettingsFamily::upload_order()
{
    const QVector<const ZT_Settings_Info *> &rows = zt_settings_in_order(ZT_Settings_Order::upload);
    int n = 0;
    const ZT_Settings_Info *f = zt_settings_family(&n);
    QCOMPARE(rows.size(), n);
    // The upload order is the order of the family table itself. Pointers are compared, so the list
    // must point into that table and not hold copies of its rows.
    for (int i = 0; i < n; ++i)
        QCOMPARE(rows[i], &f[i]);
}

namespace {

// The DATA of every row of a table, with its rowid, read and changed
// through a connection of its own (bound parameters).
struct Raw_Table {
    // Owned by this struct from the constructor to the destructor. Copying a Raw_Table would close
    // the same connection twice.
    sqlite3 *db = nullptr;
    explicit Raw_Table(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~Raw_Table() { sqlite3_close(db); }

    // An empty list means an empty table or a statement that could not be prepared; the caller
    // treats both as a failure. Rows come in rowid order, the order in which they were inserted.
    QList<QPair<qint64, QByteArray>> rows(const QByteArray &table)
    {
        QList<QPair<qint64, QByteArray>> out;
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = "SELECT rowid, DATA FROM " + table + " ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const char *data = static_cast<const char *>(sqlite3_column_blob(st, 1));
            // The length is passed along because the text holds control bytes as separators and is
            // not to be measured by a terminating zero. The bytes are copied before the next step
            // makes the pointer invalid.
            out.append({sqlite3_column_int64(st, 0), QByteArray(data, sqlite3_column_bytes(st, 1))});
        }
        sqlite3_finalize(st);
        return out;
    }
    bool set(const QByteArray &table, qint64 rowid, const QByteArray &data)
    {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = "UPDATE " + table + " SET DATA = ?1 WHERE rowid = ?2";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_text(st, 1, data.constData(), data.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, rowid);
        // An UPDATE whose rowid does not exist also ends with SQLITE_DONE, so the number of
        // changed rows is checked too.
        const bool ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) == 1;
        sqlite3_finalize(st);
        return ok;
    }
};

} // namespace

// A project file whose every settings table holds fields this version does
// not know (after the first field and at the end of each row): loaded and
// saved, each row is written back as it was; a logger channel removed
// takes its fields along, the other channel keeps its own.
void TstSettingsFamily::unknown_fields_survive_a_save()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.ztp"));
    {
        ZT_Project_Store s;
        QVERIFY(s.load(path.toUtf8()));
        s.m_settings_users.m_list_user.append(ZT_Settings_Users::make_user("Anna"));
        // Two channels are needed: the first is removed later together with its address in the
        // view, the second must come through untouched.
        s.m_settings_logger.get_or_add_channel(ZT_Addr(1, 1, 1));
        s.m_settings_logger.get_or_add_channel(ZT_Addr(1, 1, 2))->m_str_alias = "Zwei";
        ZT_Settings_Logger_View view;
        view.m_str_guid = "{V}";
        view.add_address(ZT_Addr(1, 1, 1));
        s.m_settings_logger.m_list_view.append(view);
        QVERIFY(s.save(false, true));
    }
    QList<QByteArray> tables;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store))
        tables.append(i->table);
    for (const char *r : {"ZT_Settings_Logger", "ZT_Settings_Logger_CH", "ZT_Settings_Logger_View"})
        tables.append(zt_settings_info(r)->table);
    // 19 one-row tables and the three logger tables make 22.
    QCOMPARE(tables.size(), 22);

    QMap<QByteArray, QList<QByteArray>> expected;
    {
        Raw_Table raw(path);
        QVERIFY(raw.db);
        for (const QByteArray &table : tables) {
            const auto rows = raw.rows(table);
            QVERIFY2(!rows.isEmpty(), table.constData());
            for (int k = 0; k < rows.size(); ++k) {
                // The tag names table and row, for example ZT_SETTINGS_KNX_0, so a field that ends
                // up in another row or table is noticed.
                const QByteArray tag = table + '_' + QByteArray::number(k);
                QByteArray data = rows[k].second;
                // Byte 3 ends a field and byte 2 parts its name from its value. The new field goes
                // right behind the first end mark; without such a mark indexOf gives -1, first
                // becomes 0 and the check stops the test.
                const int first = data.indexOf('\x03') + 1;
                QVERIFY2(first > 0, table.constData());
                data.insert(first, "m_zz_next\x02" + tag + '\x03');
                data.append("m_zz_last\x02" + tag + '\x03');
                QVERIFY2(raw.set(table, rows[k].first, data), table.constData());
                expected[table].append(data);
            }
        }
    }
    ZT_Project_Store t;
    QVERIFY(t.load(path.toUtf8()));
    QCOMPARE(t.m_settings_logger.m_list_ch.size(), 2);
    t.m_settings_logger.remove_address(ZT_Addr(1, 1, 1));
    QVERIFY(t.save(false, true));
    // Channel 1/1/1 was added first, so its row is the first of the table; after its removal the
    // row of 1/1/2 must be left alone.
    expected["ZT_SETTINGS_LOGGER_CH"].removeFirst();
    for (const QByteArray &table : tables) {
        QList<QByteArray> now;
        // The temporary connection is closed before the loop body runs; the returned list holds
        // its own copies, so it stays valid.
        for (const auto &row : Raw_Table(path).rows(table))
            now.append(row.second);
        // The view's row cannot be compared as a whole, since its list of addresses has changed.
        // What counts is that both unknown fields are still there, the last one still at the end.
        if (table == "ZT_SETTINGS_LOGGER_VIEW") {
            // The view's address went with the channel.
            QCOMPARE(now.size(), 1);
            QVERIFY(now[0].contains("m_zz_next\x02" + table + "_0\x03"));
            QVERIFY(now[0].endsWith("m_zz_last\x02" + table + "_0\x03"));
            QVERIFY(!now[0].contains("1/1/1"));
            continue;
        }
        QCOMPARE(now, expected.value(table));
    }
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below, after the class is complete.
TARNO_TEST_GUILESS_MAIN(TstSettingsFamily)
#include "tst_settings_family.moc"

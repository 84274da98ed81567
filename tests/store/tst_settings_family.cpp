// The settings family table against the store: every one-row settings table
// the store creates and saves is a row, each row names the store's own
// record, the store saves them in the expected order, and the XML export
// writes them in its order.
#include <QTemporaryDir>
#include <QtTest>

#include "settings_records/zt_settings_family.h"
#include "store/zt_project_store.h"
#include "store_test_support.h"
#include "support/test_registry.h"

class TstSettingsFamily : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void rows_name_the_store_records();
    void store_order();
    void schema_and_saved_rows();
    void xml_order();
    void upload_order();

private:
    QTemporaryDir m_dir;
};

void TstSettingsFamily::rows_name_the_store_records()
{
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
        int hits = 0;
        for (int i = 0; i < n; ++i) {
            if (qstrcmp(f[i].table, e.first) != 0)
                continue;
            ++hits;
            QVERIFY2(f[i].member, e.first);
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
        QCOMPARE(rows[i]->store_position, i + 1);
    }
}

void TstSettingsFamily::schema_and_saved_rows()
{
    // The one-row settings tables of the schema are the family's, in its creation order.
    QList<QByteArray> schema;
    for (const char *t : ZT_Project_Store::schema_tables()) {
        const QByteArray name(t);
        if (name.startsWith("ZT_SETTINGS_") && !name.startsWith("ZT_SETTINGS_LOGGER"))
            schema.append(name);
    }
    QList<QByteArray> family;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::create))
        family.append(i->table);
    QCOMPARE(schema, family);
    QCOMPARE(QByteArray(ZT_Project_Store::schema_tables().at(1)), QByteArray("ZT_SETTINGS_KNX"));
    QCOMPARE(QByteArray(ZT_Project_Store::schema_tables().at(19)), QByteArray("ZT_SETTINGS_USERS"));
    QCOMPARE(ZT_Project_Store::schema_tables().size(), 33);

    // Saved: one row per table holding its record's text; loaded back alike.
    const QString path = m_dir.filePath(QStringLiteral("family.ztp"));
    ZT_Project_Store s;
    QVERIFY(s.load(path.toUtf8()));
    s.m_settings_knx.m_comm_port_typ = 3;
    s.m_settings_sonos.m_use_it = 1;
    QVERIFY(s.save(false, true));
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store)) {
        const QList<QByteArray> rows = st::query_column(path, QByteArray("SELECT * FROM ").append(i->table));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), i->member(s).serialize());
    }
    ZT_Project_Store t;
    QVERIFY(t.load(path.toUtf8()));
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::store))
        QCOMPARE(i->member(t).serialize(), i->member(s).serialize());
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
    int last = comm;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::xml)) {
        const int at = element_at(i->xml_element);
        QVERIFY2(at > 0, i->xml_element);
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
    for (int i = 0; i < n; ++i)
        QCOMPARE(rows[i], &f[i]);
}

TARNO_TEST_GUILESS_MAIN(TstSettingsFamily)
#include "tst_settings_family.moc"

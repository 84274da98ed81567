// Fields of a newer program version in a hardware page's record (put into
// the project file by another program) stay in their places when the user
// edits the page and saves: in the file and in the record sent to the
// controller, whichever member was edited, that member included. One
// window, logged in to the fake controller, for all cases.
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_ixb.h"
#include "settings_records/zt_settings_modbus.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "support/unknown_fields.h"
#include "support/user_edits.h"
#include "workbench_test_window.h"

using tt::Fake_Controller;

namespace {

// --- the records ----------------------------------------------------------------

ZT_Modbus_Register reg(int address, const char *name)
{
    ZT_Modbus_Register r;
    r.m_register_address = address;
    r.m_register_anzahl = 1;
    r.m_register_anzahl_variablen = 1;
    r.m_register_name = name;
    r.m_register_function_code = 3;
    r.m_register_datatyp_gen = 9;
    r.m_register_signed = 1;
    return r;
}

// Two nodes of two registers each.
void fill_master(ZT_Project_Store &s)
{
    ZT_Settings_MODBUS_MASTER &r = s.m_settings_modbus_master;
    r.m_use_it = 1;
    r.m_list_node.clear();
    for (int i = 0; i < 2; ++i) {
        ZT_Modbus_Node n;
        n.m_node_name = "Zähler " + QByteArray::number(i);
        n.m_node_id_mg = 10 + i;
        n.m_node_id_mg_neu = 10 + i;
        n.m_node_tcp_close = 1;
        n.m_list_register = {reg(100 * i, "Energie"), reg(100 * i + 2, "Leistung")};
        r.m_list_node.append(n);
    }
}

ZT_IXB_Module module(int type, const char *comment)
{
    ZT_IXB_Module m;
    m.m_typ = type;
    m.m_str_comment = comment;
    return m;
}

ZT_IXB_Device device(int type, int id, const char *comment, int baudrate, const QVector<ZT_IXB_Module> &modules)
{
    ZT_IXB_Device d;
    d.m_typ = type;
    d.m_id = id;
    d.m_str_comment = comment;
    d.m_comm_baudrate = baudrate;
    d.m_list_io = modules;
    return d;
}

// The CPU and a coupler, two modules each.
void fill_bus(ZT_Project_Store &s)
{
    ZT_Settings_IXB &r = s.m_settings_ixb;
    r.m_use_it = 1;
    r.m_list_device = {device(1, 1, "CPU", 7, {module(2, "Eingänge"), module(4, "Analog")}),
                       device(0, 2, "Keller", 4, {module(2, "Licht"), module(3, "Fühler")})};
}

// --- what the user does ---------------------------------------------------------

// A click on the row's parent, Right to open it, a click on the row.
void select_child(QWidget *page, int parent, int row)
{
    auto *tree = page->findChild<QTreeWidget *>();
    QTreeWidgetItem *top = tree ? tree->topLevelItem(parent) : nullptr;
    if (!top || !top->child(row)) {
        qWarning("no row %d of %d", row, parent);
        return;
    }
    tt::click_cell(tree, top, 0);
    QTest::keyClick(tree, Qt::Key_Right);
    tt::click_cell(tree, top->child(row), 0);
}

// The field typed over, then left with key.
void type_into(QWidget *page, const char *field, const char *text, Qt::Key key)
{
    QWidget *w = child(page, field);
    tt::type_over(w, QString::fromUtf8(text));
    if (w)
        QTest::keyClick(w, key);
}

// --- the cases ----------------------------------------------------------------

struct Kept_Case {
    const char *name;
    const char *entry; // the hardware tree's entry of the page
    const ZT_Settings_Info &(*info)();
    void (*fill)(ZT_Project_Store &s);
    std::vector<tt::Unknown_Field> unknown;
    // The edit: the child row selected, the field typed over and left.
    int parent, row;
    const char *field;
    const char *text;
    Qt::Key leave;
    void (*edited)(ZT_Project_Store &s); // the same edit on the record
};

// In the record, in each node, in registers 0 and 1 of node 0 and in
// register 1 of node 1.
const std::vector<tt::Unknown_Field> k_master_unknown = {
    {"m_sleeptime", "m_zz_master", "1"},
    {"m_node_tcp_close_0", "m_node_unit_0", "2"},
    {"m_node_tcp_close_1", "m_node_unit_1", "3"},
    {"node__0m_register_read_time_0", "node__0m_register_unit_0", "4"},
    {"node__0m_register_read_time_1", "node__0m_register_unit_1", "5"},
    {"node__1m_register_read_time_1", "node__1m_register_unit_1", "6"},
};

// Module keys carry no device index: the first module's unknown key stands
// in both devices.
const std::vector<tt::Unknown_Field> k_bus_unknown = {
    {"m_bus_sleeptime", "m_zz_bus", "1"},
    {"m_priority_1", "m_str_serial_1", "2"},
    {"io__0m_str_options", "io__0m_serial", "3", 0},
    {"io__0m_str_options", "io__0m_serial", "4", 1},
    {"io__1m_str_options", "io__1m_serial", "5", 1},
};

const Kept_Case k_cases[] = {
    {"Modbus master: address of register 1 of node 0 typed", "Modbus Master", &ZT_Settings_MODBUS_MASTER::info,
     fill_master, k_master_unknown, 0, 1, "m_spinBox_register_address", "4711", Qt::Key_Return,
     [](ZT_Project_Store &s) { s.m_settings_modbus_master.m_list_node[0].m_list_register[1].m_register_address = 4711; }},
    {"Modbus master: register 1 of node 0 renamed", "Modbus Master", &ZT_Settings_MODBUS_MASTER::info, fill_master,
     k_master_unknown, 0, 1, "m_lineEdit_register_name", "Vorlauf", Qt::Key_Tab,
     [](ZT_Project_Store &s) { s.m_settings_modbus_master.m_list_node[0].m_list_register[1].m_register_name = "Vorlauf"; }},
    {"I/O bus: comment of module 0 of the coupler typed", "IO tarnovalis", &ZT_Settings_IXB::info, fill_bus,
     k_bus_unknown, 1, 0, "m_lineEdit_io_comment", "Treppe", Qt::Key_Tab,
     [](ZT_Project_Store &s) { s.m_settings_ixb.m_list_device[1].m_list_io[0].m_str_comment = "Treppe"; }},
};

const QByteArray k_guid = "{6b1d0000-0000-4000-8000-00000000a001}";

} // namespace

class Tst_Hardware_Kept : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void edit_keeps_unknown_fields_data();
    void edit_keeps_unknown_fields();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    std::unique_ptr<Fake_Controller> m_fake;
    std::unique_ptr<CZT_Forgel_Main_Dev> m_window;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
};

void Tst_Hardware_Kept::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    reset_workbench_settings(m_host->working);
    m_boxes.reset(new ot::Box_Watcher);
    m_fake.reset(new Fake_Controller);
    QVERIFY(m_fake->listen());
    m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    m_window = show_workbench(*m_host);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void Tst_Hardware_Kept::cleanupTestCase()
{
    if (m_window)
        m_window->online().logout();
    m_window.reset();
    m_boxes.reset();
    m_fake.reset();
    m_host.reset();
    m_dir.reset();
}

void Tst_Hardware_Kept::edit_keeps_unknown_fields_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(sizeof k_cases / sizeof k_cases[0]); ++i)
        QTest::newRow(k_cases[i].name) << i;
}

void Tst_Hardware_Kept::edit_keeps_unknown_fields()
{
    QFETCH(int, index);
    const Kept_Case &c = k_cases[index];
    const ZT_Settings_Info &info = c.info();
    CZT_Forgel_Main_Dev *w = m_window.get();
    w->online().logout();
    QTRY_VERIFY(m_fake->wait_for_no_connection());

    // The file, written by this program; then the record's row as a newer
    // version wrote it, by another program.
    const QString path = m_host->working + QStringLiteral("kept%1.ztp").arg(index);
    QByteArray expected;
    {
        ZT_Routes::_route route;
        route.m_str_name = "controller";
        route.m_str_ip = m_fake->host_port();
        route.m_str_user = "anna";
        route.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
        ZT_Project_Store s;
        QVERIFY(write_haus_project(s, path, [&](ZT_Project_Store &file) {
            file.m_project.m_str_gud = k_guid;
            file.m_routes.m_list_route = {route};
            c.fill(file);
        }));
        const QByteArray newer = tt::with_unknown_fields(tt::row_text(path, info.table), c.unknown);
        QVERIFY(!newer.isEmpty());
        QVERIFY(tt::write_row_text(path, info.table, newer));
        // The file's record with the user's edit.
        c.fill(s);
        c.edited(s);
        expected = tt::with_unknown_fields(info.member(s).serialize(), c.unknown);
        QVERIFY(!expected.isEmpty() && expected != newer);
    }
    QVERIFY(w->project().open(path));
    m_fake->clear_received();
    w->online().login();
    QVERIFY(m_fake->wait_for_message(305));
    QTRY_VERIFY(w->online().logged_in());

    QWidget *page = open_hardware_page(w, QLatin1String(c.entry));
    QVERIFY(page && page->isEnabled());

    m_fake->clear_received();
    select_child(page, c.parent, c.row);
    type_into(page, c.field, c.text, c.leave);
    QVERIFY(w->is_modified());
    m_boxes->clear();
    QApplication::setActiveWindow(w);
    QTest::keySequence(w, QKeySequence(QKeySequence::Save));
    QCOMPARE(m_boxes->texts, QStringList());
    QVERIFY(!w->is_modified());

    // Field by field, for a readable difference.
    QCOMPARE(tt::row_text(path, info.table).split('\x03'), expected.split('\x03'));
    tt::Fake_Message sent;
    QVERIFY(m_fake->wait_for_message(quint32(info.msg_id), 5000, &sent));
    QByteArray payload = sent.payload;
    if (payload.endsWith('\0'))
        payload.chop(1);
    QCOMPARE(payload.split('\x03'), expected.split('\x03'));
    QCOMPARE(m_fake->count(quint32(info.msg_id)), 1);
}

TARNO_TEST_MAIN(Tst_Hardware_Kept)
#include "tst_hardware_kept.moc"

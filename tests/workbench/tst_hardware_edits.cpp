// Edits on the hardware pages of the workbench window that reach their
// record only when the page is stored: each marks the project, so that
// "Projekt schließen" (Ctrl+W) while the page is still shown asks
// "Projekt speichern?", and Yes writes the edit into the file. The cases
// share a window (a new one after a page that keeps its snapshot across
// projects); each opens a project file of its own.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "hardware/controller/zt_hw_settings_ip_cam.h"
#include "hardware/fieldbus/zt_hw_settings_mbus.h"
#include "hardware/fieldbus/zt_hw_settings_owfs.h"
#include "store/zt_project_store.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/user_edits.h"
#include "workbench_test_window.h"

namespace {

// --- what the user does -------------------------------------------------------

// The first row's cell edited.
void edit_in(QTreeWidget *tree, int column, const QString &text)
{
    // A missing tree or cell editor only warns here; the case then fails at the checks after the
    // edit, since the new text never reaches the file.
    if (!tree || !tt::edit_cell(tree, tree->topLevelItem(0), column, text))
        qWarning("no cell editor");
}

// --- the cases ----------------------------------------------------------------

struct Edit_Case {
    // Also the name of the test's data row.
    const char *name;
    const char *entry; // the hardware tree's entry of the page
    void (*fill)(ZT_Project_Store &s);
    // Has to leave the page shown: the test checks its visibility afterwards, as leaving the page
    // would be another way to store it.
    void (*edit)(QWidget *page);
    bool (*saved)(ZT_Project_Store &s); // the edit in the file
    // The page keeps its snapshot across projects, so that leaving it in
    // the next project would mark that one: the next case takes a new window.
    bool keeps_snapshot = false;
};

// A case's index picks its data row and names its project file, so row 3 works on case3.ztp. Each
// fill makes at most one list member, which the edits then reach as top-level item 0.
const Edit_Case k_cases[] = {
    {"camera: edited name cell", "IP Kamera",
     [](ZT_Project_Store &s) {
         s.m_settings_ip_cam.m_use_it = 1;
         ZT_Settings_IP_Cam::Cam cam;
         cam.m_str_name = "Hof";
         cam.m_str_guid = "{ca000000-0000-0000-0000-000000000001}";
         s.m_settings_ip_cam.m_list_cam = {cam};
     },
     [](QWidget *page) {
         edit_in(child<QTreeWidget>(page, "m_treeWidget"), CZT_HW_Settings_IP_Cam::col_name, QStringLiteral("Einfahrt"));
     },
     [](ZT_Project_Store &s) {
         // The size is checked first, so that an empty list gives a failed check and not an access
         // past its end.
         return s.m_settings_ip_cam.m_list_cam.size() == 1 &&
                s.m_settings_ip_cam.m_list_cam[0].m_str_name == "Einfahrt";
     }},
    {"clock: lock inverted", "Uhren",
     [](ZT_Project_Store &s) {
         s.m_settings_clock.m_use_it = 1;
         ZT_Settings_Clock::Clock c;
         c.m_str_name = "Garten";
         c.m_str_guid = "{c1000000-0000-0000-0000-000000000001}";
         s.m_settings_clock.m_list_clock = {c};
     },
     [](QWidget *page) {
         auto *tree = child<QTreeWidget>(page, "m_treeWidget");
         // The check box belongs to the page and not to the row, so the clock's row is clicked
         // before it.
         tt::click_cell(tree, tree->topLevelItem(0), 0);
         tt::click(child(page, "m_checkBox_sperre_invert"));
     },
     [](ZT_Project_Store &s) {
         // fill leaves this field at its default; the single click has to bring a 1 into the file.
         return s.m_settings_clock.m_list_clock.size() == 1 &&
                s.m_settings_clock.m_list_clock[0].m_addr_db_lock_invert_ == 1;
     }},
    {"KNX: telegram limit typed", "KNX", [](ZT_Project_Store &s) { s.m_settings_knx.m_use_it = 1; },
     [](QWidget *page) { tt::type_over(child(page, "m_spinbox_sleeptime"), QStringLiteral("50")); },
     [](ZT_Project_Store &s) { return s.m_settings_knx.m_sleeptime == 50; }},
    {"1-Wire: edited name cell", "1-Wire",
     [](ZT_Project_Store &s) {
         s.m_settings_owfs.m_use_it = 1;
         ZT_OWFS_Device d;
         d.m_typ_mg = 28;
         d.m_str_serial = "10.A1B2C3000800";
         d.m_str_name = "Flur";
         s.m_settings_owfs.m_list_device = {d};
     },
     [](QWidget *page) {
         edit_in(child<QTreeWidget>(page, "m_treeWidget"), zt_owfs::col_name, QStringLiteral("Keller"));
     },
     [](ZT_Project_Store &s) {
         return s.m_settings_owfs.m_list_device.size() == 1 &&
                s.m_settings_owfs.m_list_device[0].m_str_name == "Keller";
     }},
    {"Modbus master: telegram limit typed", "Modbus Master",
     [](ZT_Project_Store &s) { s.m_settings_modbus_master.m_use_it = 1; },
     [](QWidget *page) { tt::type_over(child(page, "m_spinBox_sleep_time"), QStringLiteral("250")); },
     [](ZT_Project_Store &s) { return s.m_settings_modbus_master.m_sleeptime == 250; }},
    {"Modbus slave: edited address cell", "Modbus Slave",
     [](ZT_Project_Store &s) {
         s.m_settings_modbus_slave.m_use_it = 1;
         ZT_Modbus_Slave_Entry e;
         e.m_addr = 1;
         e.m_function_code = 3;
         s.m_settings_modbus_slave.m_list_entry = {e};
     },
     [](QWidget *page) {
         // The text typed into column 1 has to be read back as the group address ZT_Addr(1, 2, 3);
         // the entry starts without one.
         edit_in(page->findChild<QTreeWidget *>(), 1, QStringLiteral("1/2/3"));
     },
     [](ZT_Project_Store &s) {
         return s.m_settings_modbus_slave.m_list_entry.size() == 1 &&
                s.m_settings_modbus_slave.m_list_entry[0].m_addr_db.address() == ZT_Addr(1, 2, 3);
     }},
    {"M-Bus: meter name typed", "M-BUS",
     [](ZT_Project_Store &s) {
         s.m_settings_mbus.m_use_it = 1;
         ZT_MBus_Meter m;
         m.m_str_name = "Zähler";
         s.m_settings_mbus.m_list_meter = {m};
     },
     [](QWidget *page) {
         auto *tree = child<QTreeWidget>(page, "m_treeWidget");
         // The name cell holds a widget of its own, so the text is typed into that widget instead
         // of opening a cell editor as edit_in does.
         tt::type_over(tree->itemWidget(tree->topLevelItem(0), CZT_HW_Settings_MBus::k_col_name),
                   QStringLiteral("Wasser"));
     },
     [](ZT_Project_Store &s) {
         return s.m_settings_mbus.m_list_meter.size() == 1 && s.m_settings_mbus.m_list_meter[0].m_str_name == "Wasser";
     }},
    {"DMX: adapter port typed", "DMX",
     [](ZT_Project_Store &s) {
         s.m_settings_dmx.m_use_it = 1;
         ZT_DMX_Adapter a;
         a.m_adapter_typ = 1;
         a.m_str_name = "Bühne";
         a.m_str_ip_addr = "192.168.1.50";
         s.m_settings_dmx.m_list_adapter = {a};
     },
     [](QWidget *page) {
         auto *tree = page->findChild<QTreeWidget *>();
         // The port field stands outside the tree; the click on the row comes first so that the
         // port typed is this adapter's.
         tt::click_cell(tree, tree->topLevelItem(0), 0);
         tt::type_over(child(page, "m_spinBox_port"), QStringLiteral("4000"));
     },
     [](ZT_Project_Store &s) {
         return s.m_settings_dmx.m_list_adapter.size() == 1 && s.m_settings_dmx.m_list_adapter[0].m_ip_port == 4000;
     }},
    {"scene: scene-number address cleared", "Ablaufsteuerung",
     [](ZT_Project_Store &s) {
         s.m_settings_scene.m_use_it = 1;
         // Set beforehand, so that clearing it is a real change: the file goes from 1/2/3 to a
         // null address.
         s.m_settings_scene.m_addr_num = ZT_Addr(1, 2, 3);
     },
     [](QWidget *page) {
         tt::click(child(page, "m_pushButton_show_global_sceene"));
         tt::click(child(page, "m_toolButton_remove_addr_scene"));
     },
     [](ZT_Project_Store &s) { return s.m_settings_scene.m_addr_num.is_null(); }, true},
    {"audio zone: added row", "Sonos", [](ZT_Project_Store &s) { s.m_settings_sonos.m_use_it = 1; },
     [](QWidget *page) { tt::click(child(page, "m_toolButton_add")); },
     [](ZT_Project_Store &s) { return s.m_settings_sonos.m_list_cmd.size() == 1; }, true},
};

} // namespace

// One data-driven test runs the whole table. The rows are tied together by m_window and
// m_new_window: a row that passes hands its window to the next one, unless the case says that its
// page keeps a snapshot.
class Tst_Hardware_Edits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void close_asks_and_saves_data();
    void close_asks_and_saves();

private:
    // Holds the project files of the cases; the host is built on its path, so it is made first and
    // released last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project_Test_Host> m_host;
    std::unique_ptr<CZT_Forgel_Main_Dev> m_window;
    // Answers every box (No unless told), also one a failed case leaves.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // True at the start, so that the first row makes the window; also true while a case runs, and
    // lowered only by its last line.
    bool m_new_window = true;
};

void Tst_Hardware_Edits::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    m_host.reset(new Project_Test_Host(m_dir->path()));
    // Done before the first window is shown, so that the window starts from reset settings.
    reset_workbench_settings(m_host->working);
    m_boxes.reset(new ot::Box_Watcher);
}

void Tst_Hardware_Edits::cleanupTestCase()
{
    // The reverse of the order of creation: the window goes while its host and the box watcher
    // still exist, and the directory, which deletes its files, goes last.
    m_window.reset();
    m_boxes.reset();
    m_host.reset();
    m_dir.reset();
}

void Tst_Hardware_Edits::close_asks_and_saves_data()
{
    // Only the index travels through the test data; an int needs no metatype, which Edit_Case
    // would.
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(sizeof k_cases / sizeof k_cases[0]); ++i)
        QTest::newRow(k_cases[i].name) << i;
}

void Tst_Hardware_Edits::close_asks_and_saves()
{
    QFETCH(int, index);
    const Edit_Case &c = k_cases[index];
    if (m_new_window) {
        // The old window is destroyed before the new one is made, so that two main windows do not
        // exist side by side.
        m_window.reset();
        m_window = show_workbench(*m_host);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // A case that fails half-way leaves the next one a window of its own.
    m_new_window = true;
    CZT_Forgel_Main_Dev *w = m_window.get();

    const QString path = m_host->working + QStringLiteral("case%1.ztp").arg(index);
    QVERIFY(write_haus_project(path, c.fill));
    QVERIFY(w->project().open(path));
    // The entries are plain ASCII. A UTF-8 umlaut in one of them would be read here as two Latin-1
    // characters and the entry would not match.
    QWidget *page = open_hardware_page(w, QLatin1String(c.entry));
    QVERIFY(page);
    // Shown without an edit: nothing marked.
    QVERIFY(!w->is_modified());

    c.edit(page);
    // Still shown, so the edit has not been stored by leaving the page; closing the project has to
    // do that.
    QVERIFY(page->isVisible());
    // The texts are compared below as a whole list, so boxes from before the close must not be in
    // it.
    m_boxes->clear();
    m_boxes->answers = {QMessageBox::Yes};
    // Qt runs a window's shortcuts only while that window is active.
    QApplication::setActiveWindow(w);
    QTest::keySequence(w, QKeySequence(QKeySequence::Close));
    // An empty path shows that the project was closed, and not that the question was merely asked.
    QVERIFY(g_project_store->project_path().isEmpty());
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Projekt speichern?")});

    // A store of its own reads the file again, so that the check does not rest on what the window
    // holds in memory.
    ZT_Project_Store saved;
    QVERIFY(saved.load(QFile::encodeName(path)));
    QVERIFY(c.saved(saved));
    saved.close_project();
    // Reached only when each check above has passed; a failed check returns earlier and leaves the
    // flag true.
    m_new_window = c.keeps_snapshot;
}

TARNO_TEST_MAIN(Tst_Hardware_Edits)
#include "tst_hardware_edits.moc"

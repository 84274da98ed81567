// The host interfaces of the visual controls, the visual editor and the
// logic editor, their shared core and the operator window's commands leave
// no service on a do-nothing default: each is abstract, every
// implementation the programs install is complete, and no service in the
// interface headers has a body of its own besides the listed helpers that
// do real work on the other services.
#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <type_traits>

#include "address/zt_address_host.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "logic/framework/zt_logic_host.h"
#include "gui/framework/zt_operator_commands.h"
#include "net/zt_host_core.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "workbench/zt_dev_hosts.h"

static_assert(std::is_abstract<ZT_Gui_Host>::value, "ZT_Gui_Host has pure services");
static_assert(std::is_abstract<ZT_Gui_Editor>::value, "ZT_Gui_Editor has pure services");
static_assert(std::is_abstract<ZT_Logic_Host>::value, "ZT_Logic_Host has pure services");
static_assert(std::is_abstract<ZT_Address_Host>::value, "ZT_Address_Host has pure services");
static_assert(std::is_abstract<ZT_Host_Core>::value, "ZT_Host_Core has pure services");
static_assert(std::is_abstract<ZT_Operator_Commands>::value, "ZT_Operator_Commands has pure services");

// The workbench's host classes answer all of them.
static_assert(!std::is_abstract<ZT_Dev_Gui_Host>::value, "the workbench's pages host is complete");
static_assert(!std::is_abstract<ZT_Dev_Gui_Editor>::value, "the workbench's editor is complete");
static_assert(!std::is_abstract<ZT_Dev_Logic_Host>::value, "the workbench's logic host is complete");
static_assert(!std::is_abstract<ZT_Dev_Address_Host>::value, "the workbench's address host is complete");

class Tst_Host_Interfaces : public QObject {
    Q_OBJECT
private slots:
    void no_default_bodies_data();
    void no_default_bodies();
    void no_window_answers();
};

void Tst_Host_Interfaces::no_default_bodies_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("services");
    QTest::newRow("gui host") << QStringLiteral("gui/framework/zt_gui_host.h") << 22;
    QTest::newRow("gui editor") << QStringLiteral("gui/framework/zt_gui_editor.h") << 25;
    QTest::newRow("logic host") << QStringLiteral("logic/framework/zt_logic_host.h") << 29;
    QTest::newRow("address host") << QStringLiteral("address/zt_address_host.h") << 10;
    QTest::newRow("host core") << QStringLiteral("net/zt_host_core.h") << 7;
    QTest::newRow("operator commands") << QStringLiteral("gui/framework/zt_operator_commands.h") << 9;
}

// Every "virtual" declaration up to its ";" or its body: pure, out of line
// (a helper of the allow-list) or the destructor.
void Tst_Host_Interfaces::no_default_bodies()
{
    QFETCH(QString, header);
    QFETCH(int, services);
    // Helpers built on the other services (reading the store, filling the
    // docks, passing on to the editor) and the program's folder.
    static const QStringList helpers = {"read_project_file",     "project_file_names",      "rebuild_page_tree",
                                        "show_block_pins",       "select_block_pin",        "program_folder",
                                        "open_file_name",        "save_file_name",          "title_timer",
                                        "current_date",          "sync_logic_editor",       "reload_address_panel",
                                        "refill_settings_pages", "store_user_settings_page"};
    QFile f(tt::source_path(header));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
    const QRegularExpression decl(QStringLiteral("virtual\\s+([^;{]*?)\\s*(;|\\{)"));
    int pure = 0;
    for (auto it = decl.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString d = m.captured(1).simplified();
        if (d.startsWith(QLatin1Char('~')))
            continue;
        QVERIFY2(m.captured(2) == QLatin1String(";"), qPrintable(header + QStringLiteral(": body: ") + d));
        if (d.endsWith(QLatin1String("= 0"))) {
            ++pure;
            continue;
        }
        bool listed = false;
        for (const QString &h : helpers)
            listed = listed || d.contains(h + QLatin1Char('('));
        QVERIFY2(listed, qPrintable(header + QStringLiteral(": neither pure nor a listed helper: ") + d));
    }
    // The count fails when the reading misses declarations.
    QCOMPARE(pure, services);
}

// Without a window the process-wide hosts answer "nothing".
void Tst_Host_Interfaces::no_window_answers()
{
    set_gui_host(nullptr);
    set_logic_host(nullptr);
    ZT_Gui_Host *g = gui_host();
    QVERIFY(g);
    QVERIFY(!g->editor());
    QVERIFY(!g->gui_editor());
    QVERIFY(!g->operator_commands());
    QVERIFY(!g->store());
    QVERIFY(!g->connected());
    QVERIFY(!g->send_cmd(1));
    QVERIFY(!g->project_pixmap(QStringLiteral("a.png")));
    QVERIFY(g->pages().isEmpty());
    QVERIFY(!logic_host());
    ZT_Logic_Host &l = logic_env();
    QVERIFY(!l.store());
    QVERIFY(!l.connected());
    QVERIFY(!l.send_text(1, QByteArray()));
    QVERIFY(!l.palette_list(nullptr));
    QCOMPARE(l.raster_move(), 8);
    set_address_host(nullptr);
    QVERIFY(!address_host());
    ZT_Address_Host &a = address_env();
    QVERIFY(!a.store());
    QVERIFY(!a.connected());
    QVERIFY(!a.upload_addresses());
    QVERIFY(!a.address_dock());
    QVERIFY(a.title_timer());
}

TARNO_TEST_MAIN(Tst_Host_Interfaces)
#include "tst_host_interfaces.moc"

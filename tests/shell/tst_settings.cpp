/*
 * Drives the settings dialog through its members, its form and the QSettings store, and checks
 * that the three agree. Values go from the store to the members at construction and on to the
 * widgets when the form is filled; exchange_form(true) takes them back and save_settings() writes
 * them out. init() empties the Common store and pins the two globals that the expected values
 * depend on, so it must run before a dialog is built. Clicks that would ask the user something go
 * to Probe_Settings, and version checks go to a loopback server, with plain functions hooked in to
 * record the question.
 */
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QTabWidget>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_version_check.h"

namespace {
// Ignores the manager it is handed, so the answer can't vary with the network state of the machine
// that runs the tests.
bool always_accessible(QNetworkAccessManager *)
{
    return true;
}
} // namespace
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "tarno_valis_common/zt_globals.h"
#include <memory>
#include <sys/stat.h>

namespace {

// Opens the store anew on each call. QSettings objects for the same file share their data within a
// process, so a value set through one temporary is seen by the next without a sync().
QSettings common()
{
    return QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
}

// Answers the folder chooser and the notices without a user, so a click on the form returns at
// once and the test can look at what was asked for.
class Probe_Settings : public CZT_Dlg_Settings {
public:
    // Empty stands for a chooser that was cancelled; the dialog then has to keep its folder.
    QString next_folder;
    int folder_requests = 0;
    QString folder_title;
    QString folder_start;
    // Kept in order of arrival, so a comparison checks number, text and sequence together.
    QStringList notices;

protected:
    QString choose_folder(const QString &title, const QString &start) override
    {
        ++folder_requests;
        folder_title = title;
        folder_start = start;
        return next_folder;
    }
    void show_notice(const QString &text) override { notices << text; }
};

// Finds a widget by type and object name at any depth below o. A missing name ends the whole run
// through qFatal(), so callers may use the result without a null check; the form must therefore
// exist before the call.
template <typename T> T *child(QObject *o, const char *name)
{
    T *c = o->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no widget %s", name);
    return c;
}

// Answers every request on 127.0.0.1 with one body and counts them.
class Version_Server : public QObject {
public:
    explicit Version_Server(const QByteArray &body) : m_body(body)
    {
        // Port 0 lets the system pick a free port, so a port already in use can't make the test
        // fail. host() reports the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the loop takes
            // them until none is left.
            while (QTcpSocket *c = m_server.nextPendingConnection()) {
                connect(c, &QTcpSocket::readyRead, c, [this, c] {
                    // A request can arrive in pieces. They are gathered until the blank line that
                    // ends an HTTP header; until then nothing is counted or answered.
                    m_request += c->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The path is the second word of the request line: "GET /a HTTP/1.1" split at
                    // blanks gives "/a" at index 1. value() yields an empty array if there is no
                    // second word.
                    paths << m_request.split(' ').value(1);
                    m_request.clear();
                    c->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" +
                             m_body);
                    // Closes only after the pending bytes are written, so the client still gets
                    // the full body.
                    c->disconnectFromHost();
                });
                // The socket is still emitting its own signal here, so it is deleted later from
                // the event loop and not on the spot.
                connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
            }
        });
    }
    // Host and port in the form the tests store as m_str_download_host. The port differs between
    // runs, so it has to be read from the running server.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    int requests = 0;
    QList<QByteArray> paths;

private:
    QTcpServer m_server;
    QByteArray m_body;
    // Shared by all connections: the next request must not begin before the last one is complete.
    QByteArray m_request;
};

// Global because record_ask() is a free function with no object to write to. It outlives a test,
// so each test that counts questions clears it first.
QStringList g_asked;
// Notes the question and returns false at once, so no message box holds up the event loop.
bool record_ask(QWidget *, const QString &text)
{
    g_asked << text;
    return false;
}
// Drops the address, so no browser window opens through this hook during a test run.
void no_browser(const QUrl &) {}

} // namespace

// QtTest finds the tests as private slots and runs init() and cleanup() around each one, and
// around each row where a slot with the suffix _data supplies rows. Q_OBJECT in a .cpp file is why
// the .moc file is included at the end.
class Tst_Settings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QSettings s = common();
        // Keys left by an earlier test would hide defaults and upset the tests that expect an
        // empty store or an exact key count.
        s.clear();
        s.sync();
        // Held in members and not in locals, since the value has to last beyond init() until
        // cleanup() lets it go.
        m_app_mode.reset(new tt::Scoped_Value<bool>(g_app_mode, false));
        m_project_folder.reset(new tt::Scoped_Value<QByteArray>(g_default_project_folder, "/srv/tv/project/"));
    }
    void cleanup()
    {
        m_project_folder.reset();
        m_app_mode.reset();
    }

    void defaults_from_fresh_store();
    void saved_values_read_back();
    void working_folder_separator_data();
    void working_folder_separator();
    void font_factor_text_data();
    void font_factor_text();
    void font_factor_from_form();
    void ok_stores_before_finished();
    void form_made_when_first_needed();
    void cancel_writes_nothing();
    void out_of_range_number_clamped();
    void no_number_reads_zero();
    void app_mode_single_tab();
    void workbench_mode_three_tabs();
    void folder_chooser();
    void notices_on_check_boxes();
    void version_boxes_start_check_only_when_ticked();
    void version_check_at_start_and_on_tick();
    void no_version_check_without_host_or_switch();
    void window_layout_saved_and_restored();
    void settings_files_private_data();
    void settings_files_private();
    void screenshots();

private:
    std::unique_ptr<tt::Scoped_Value<bool>> m_app_mode;
    std::unique_ptr<tt::Scoped_Value<QByteArray>> m_project_folder;
};

// With an empty store each member must take its built-in default. The folder defaults hang on the
// project folder pinned in init(): "/srv/tv/project/" gives "/srv/tv/project/archiv/" and
// "/srv/tv/project/app_demo.ztp".
void Tst_Settings::defaults_from_fresh_store()
{
    CZT_Dlg_Settings d;
    QCOMPARE(d.m_str_working_dir__, QStringLiteral("/srv/tv/project/"));
    QCOMPARE(d.m_str_last_archiv_dir_to, QStringLiteral("/srv/tv/project/archiv/"));
    QCOMPARE(d.m_str_last_archiv_dir_from, QStringLiteral("/srv/tv/project/archiv/"));
    QCOMPARE(d.m_open_last_project_1, 0u);
    QCOMPARE(d.m_experimentell_, 1u);
    QCOMPARE(d.m_autosave_, 30u);
    QCOMPARE(d.m_history, 10u);
    QCOMPARE(d.m_check_version_, 1u);
    QCOMPARE(d.m_str_last_project, QStringLiteral("/srv/tv/project/app_demo.ztp"));
    QCOMPARE(d.m_str_last_esf_import_dir, QString());
    QCOMPARE(d.m_str_last_image_import_dir, QString());
    QCOMPARE(d.m_raster_move___, 8u);
    QCOMPARE(d.m_raster_view___, 16u);
    QCOMPARE(d.m_last_orientation, 2u);
    QCOMPARE(d.m_raster_on_gui, 1u);
    QCOMPARE(d.m_raster_on_logic, 1u);
    QCOMPARE(d.m_diag_max_rows, 200u);
    QCOMPARE(d.m_toolbar_on_off_state, 1u);
    QCOMPARE(d.m_warning_schweiz, 1u);
    QCOMPARE(d.m_app_font_factor__, 1.0);
    QCOMPARE(d._m_app_full_screen, 0u);
    QCOMPARE(d.m_app_show_toolbar_ver, 1u);
    QCOMPARE(d.m_app_show_toolbar_hor, 0u);
    QCOMPARE(d.m_app_stay_active, 1u);
    QCOMPARE(d.m_app_netvar_update_in_background, 1u);
    QCOMPARE(d.m_app_str_last_guid, QString());
    QCOMPARE(d.m_last_view, 0u);
    QCOMPARE(d.m_show_can_esd, 0u);
    QCOMPARE(d.m_allow_program_start, 0u);

    // The form shows them.
    QCOMPARE(child<QLineEdit>(&d, "m_edit_working_dir")->text(), QStringLiteral("/srv/tv/project/"));
    // Typing a path is ruled out; on the form the folder changes through the chooser button, which
    // adds the separator.
    QVERIFY(child<QLineEdit>(&d, "m_edit_working_dir")->isReadOnly());
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_autosave")->value(), 30);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_history")->value(), 10);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_raster_move")->value(), 8);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_raster_view")->value(), 16);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_diag_max_tgm")->value(), 200);
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_factor_font")->text(), QStringLiteral("1"));
    // Two boxes on different tabs show the one member m_check_version_. Which of them is read back
    // depends on g_app_mode.
    QVERIFY(child<QCheckBox>(&d, "m_checkbox_check_version_dev")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "m_checkbox_check_version_app")->isChecked());
    QVERIFY(!child<QCheckBox>(&d, "m_checkBox_Fullscreen")->isChecked());
    QVERIFY(child<QCheckBox>(&d, "m_checkBox_ShowToolbar_Ver")->isChecked());
    QVERIFY(!child<QCheckBox>(&d, "m_checkBox_ShowToolbar_Hor")->isChecked());
    QVERIFY(!child<QCheckBox>(&d, "m_checkBox_allow_program_start")->isChecked());
    // The default position, six decimals.
    QCOMPARE(d.m_str_default_longitude, QStringLiteral("16.373819"));
    QCOMPARE(d.m_str_default_latitude, QStringLiteral("48.208176"));
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_longitude")->text(), QStringLiteral("16.373819"));
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_latitude")->text(), QStringLiteral("48.208176"));
    // No password for new alarm panels; its field masks it.
    QCOMPARE(d.m_str_panel_password, QString());
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_panel_password")->echoMode(), QLineEdit::Password);
    // No recipient for new mail blocks.
    QCOMPARE(d.m_str_mail_recipient, QString());
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_mail_recipient")->text(), QString());

    // Loading writes nothing.
    QVERIFY(common().allKeys().isEmpty());
    // Saving writes all 33 keys.
    d.save_settings();
    // Equals the number of members compared above. A key added to or dropped from save_settings()
    // changes this count.
    QCOMPARE(common().allKeys().size(), 33);
}

// The first dialog is gone before the second is built, so what the second one holds can only have
// come through the store.
void Tst_Settings::saved_values_read_back()
{
    {
        CZT_Dlg_Settings d;
        d.m_str_working_dir__ = QStringLiteral("/data/tv/");
        d.m_str_last_project = QStringLiteral("/data/tv/haus.ztp");
        // Zero has to come back as zero; taken for "not set" it would turn into the default of 30.
        d.m_autosave_ = 0;
        d.m_app_font_factor__ = 1.25;
        d.m_show_can_esd = 1;
        d.m_app_str_last_guid = QStringLiteral("{1}");
        d.m_str_panel_password = QStringLiteral("4711");
        d.m_str_mail_recipient = QStringLiteral("haus@example.org");
        d.save_settings();
    }
    // Reads the raw keys as well, so a key name changed in both loading and saving would still be
    // noticed.
    QCOMPARE(common().value(QStringLiteral("m_app_font_factor__")).toDouble(), 1.25);
    QCOMPARE(common().value(QStringLiteral("m_autosave_")).toInt(), 0);
    CZT_Dlg_Settings d;
    QCOMPARE(d.m_str_working_dir__, QStringLiteral("/data/tv/"));
    QCOMPARE(d.m_str_last_project, QStringLiteral("/data/tv/haus.ztp"));
    QCOMPARE(d.m_autosave_, 0u);
    QCOMPARE(d.m_app_font_factor__, 1.25);
    QCOMPARE(d.m_show_can_esd, 1u);
    QCOMPARE(d.m_app_str_last_guid, QStringLiteral("{1}"));
    QCOMPARE(d.m_str_panel_password, QStringLiteral("4711"));
    QCOMPARE(d.m_str_mail_recipient, QStringLiteral("haus@example.org"));
    QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_mail_recipient")->text(), QStringLiteral("haus@example.org"));
    // Saved with the folder of that time; not moved with the working folder.
    QCOMPARE(d.m_str_last_archiv_dir_to, QStringLiteral("/srv/tv/project/archiv/"));
}

// A slash or a backslash at the end counts as a separator and is left alone. Otherwise a slash is
// added, even to a path with backslashes: "C:\tv" becomes "C:\tv/".
void Tst_Settings::working_folder_separator_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("no separator") << QStringLiteral("/data/p") << QStringLiteral("/data/p/");
    QTest::newRow("slash") << QStringLiteral("/data/p/") << QStringLiteral("/data/p/");
    QTest::newRow("backslash") << QStringLiteral("C:\\tv\\project\\") << QStringLiteral("C:\\tv\\project\\");
    QTest::newRow("windows without") << QStringLiteral("C:\\tv") << QStringLiteral("C:\\tv/");
}

void Tst_Settings::working_folder_separator()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    // Written straight to the store, so that loading itself meets a path without a separator.
    common().setValue(QStringLiteral("m_str_working_dir__"), stored);
    CZT_Dlg_Settings d;
    QCOMPARE(d.m_str_working_dir__, loaded);
    // The archive folder has no key of its own here and is derived from the working folder after
    // its separator is added: "/data/p" gives "/data/p/archiv/", where plain joining would give
    // "/data/parchiv/".
    QCOMPARE(d.m_str_last_archiv_dir_from, loaded + QStringLiteral("archiv/"));
    QCOMPARE(CZT_Dlg_Settings::with_trailing_separator(stored), loaded);
}

// The text has at most six significant digits, no trailing zeros, and an exponent once the number
// is too large: 1/3 gives "0.333333" and 1234567 gives "1.23457e+06".
void Tst_Settings::font_factor_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0 << QStringLiteral("1");
    QTest::newRow("quarter") << 1.25 << QStringLiteral("1.25");
    QTest::newRow("six digits") << (1.0 / 3.0) << QStringLiteral("0.333333");
    QTest::newRow("large") << 1234567.0 << QStringLiteral("1.23457e+06");
}

void Tst_Settings::font_factor_text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CZT_Dlg_Settings::format_font_factor(value), text);
}

// Comma and point both work as the decimal sign. Text that is no number as a whole gives 0, so
// "1,2,3" is not cut down to 1.2.
void Tst_Settings::font_factor_from_form()
{
    const struct {
        const char *typed;
        double value;
    } rows[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"2", 2.0}, {"abc", 0.0}, {"", 0.0}, {"1,2,3", 0.0}};
    for (const auto &r : rows) {
        // A new dialog per row starts at the default 1.0, so a 0 must come from the typed text and
        // not from the row before.
        CZT_Dlg_Settings d;
        child<QLineEdit>(&d, "m_lineEdit_factor_font")->setText(QString::fromLatin1(r.typed));
        d.exchange_form(true);
        QCOMPARE(d.m_app_font_factor__, r.value);
        QCOMPARE(CZT_Dlg_Settings::parse_font_factor(QString::fromLatin1(r.typed)), r.value);
    }
}

// OK has to take over the form, then store it, and only then emit finished, since a listener may
// read either the members or the store.
void Tst_Settings::ok_stores_before_finished()
{
    CZT_Dlg_Settings d;
    // open() returns at once, where exec() would wait for a user.
    d.open();
    child<QLineEdit>(&d, "m_lineEdit_factor_font")->setText(QStringLiteral("1,5"));
    child<QSpinBox>(&d, "m_spinBox_autosave")->setValue(12);
    // setChecked() doesn't emit clicked, unlike click(); only the state of the box matters here.
    child<QCheckBox>(&d, "m_checkBox_Fullscreen")->setChecked(true);
    child<QSpinBox>(&d, "m_spinBox_diag_max_tgm")->setValue(999);

    // Neither 0 for Cancel nor 1 for OK, so a signal that never came shows up as -1.
    int result = -1;
    double member_seen = 0;
    QString stored_seen;
    // Runs inside the click() below and keeps what a listener sees at that moment. Comparing only
    // after click() could not tell whether storing came before or after the signal.
    connect(&d, &QDialog::finished, this, [&](int r) {
        result = r;
        member_seen = d.m_app_font_factor__;
        stored_seen = common().value(QStringLiteral("m_autosave_")).toString();
    });
    auto *box = child<QDialogButtonBox>(&d, "buttonBox");
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(result, 1);
    QCOMPARE(member_seen, 1.5);
    QCOMPARE(stored_seen, QStringLiteral("12"));
    QCOMPARE(d._m_app_full_screen, 1u);
    QCOMPARE(common().value(QStringLiteral("_m_app_full_screen")).toInt(), 1);
    QCOMPARE(common().value(QStringLiteral("m_diag_max_rows")).toInt(), 999);
    QVERIFY(!d.isVisible());
}

void Tst_Settings::form_made_when_first_needed()
{
    // Values the form would round (six digits) or clamp (spin box range).
    common().setValue(QStringLiteral("m_app_font_factor__"), QStringLiteral("1.23456789"));
    // Above the largest int, 2147483647, yet within 32 unsigned bits, so a detour through a signed
    // number would show as well.
    common().setValue(QStringLiteral("m_autosave_"), QStringLiteral("4000000000"));
    common().sync();
    // Each way the form comes: shown, opened, filled from the values.
    const struct {
        const char *way;
        void (*make)(CZT_Dlg_Settings &);
    } ways[] = {
        {"show", [](CZT_Dlg_Settings &d) { d.show(); }},
        {"open", [](CZT_Dlg_Settings &d) { d.open(); }},
        {"fill", [](CZT_Dlg_Settings &d) { d.exchange_form(false); }},
        {"ensure", [](CZT_Dlg_Settings &d) { d.ensure_form(); }},
    };
    for (const auto &w : ways) {
        // The second argument false leaves the form unbuilt, so up to w.make(d) the members hold
        // exactly what was stored.
        CZT_Dlg_Settings d(nullptr, false);
        QVERIFY2(!d.form_made(), w.way);
        QVERIFY2(!d.findChild<QLineEdit *>(QStringLiteral("m_lineEdit_factor_font")), w.way);
        QVERIFY(d.network_access_manager());
        // Taking the form's values without a form changes nothing.
        d.exchange_form(true);
        QCOMPARE(d.m_app_font_factor__, 1.23456789);
        QCOMPARE(d.m_autosave_, 4000000000u);
        // Changed after loading and before the form is built: the form must show this text and not
        // the empty one that came from the store.
        d.m_str_mail_recipient = QStringLiteral("haus@example.org");
        w.make(d);
        QVERIFY2(d.form_made(), w.way);
        // The form shows the values as they are when it is made.
        QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_factor_font")->text(), QStringLiteral("1.23457"));
        QCOMPARE(child<QLineEdit>(&d, "m_lineEdit_mail_recipient")->text(), QStringLiteral("haus@example.org"));
        QCOMPARE(child<QTabWidget>(&d, "m_tabWidget")->currentIndex(), 0);
        // A form built late must have as many tabs as one built by the default constructor.
        QCOMPARE(child<QTabWidget>(&d, "m_tabWidget")->count(),
                 CZT_Dlg_Settings().findChild<QTabWidget *>(QStringLiteral("m_tabWidget"))->count());
        d.hide();
    }
}

// Cancel leaves the 5 in the spin box: it reaches neither the member, which stays at its default
// of 30, nor the store.
void Tst_Settings::cancel_writes_nothing()
{
    CZT_Dlg_Settings d;
    d.open();
    child<QSpinBox>(&d, "m_spinBox_autosave")->setValue(5);
    int result = -1;
    connect(&d, &QDialog::finished, this, [&](int r) { result = r; });
    child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(result, 0);
    QCOMPARE(d.m_autosave_, 30u);
    QVERIFY(common().allKeys().isEmpty());
}

// Loading does not limit numbers, the spin boxes do. A stored 500 stays 500 in the member while
// the box shows its maximum of 60; a stored 1 shows as the minimum of 2.
void Tst_Settings::out_of_range_number_clamped()
{
    common().setValue(QStringLiteral("m_autosave_"), 500);
    common().setValue(QStringLiteral("m_raster_move___"), 1);
    CZT_Dlg_Settings d;
    QCOMPARE(d.m_autosave_, 500u);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_autosave")->value(), 60);
    QCOMPARE(child<QSpinBox>(&d, "m_spinBox_raster_move")->value(), 2);
    // This step carries the limited numbers into the members. Saving without it would write 500
    // and 1 back.
    d.exchange_form(true);
    d.save_settings();
    QCOMPARE(common().value(QStringLiteral("m_autosave_")).toInt(), 60);
    QCOMPARE(common().value(QStringLiteral("m_raster_move___")).toInt(), 2);
}

// Defaults stand in for missing keys only. A key that holds text which is no number reads as 0,
// not as the default of 10 or 1.0.
void Tst_Settings::no_number_reads_zero()
{
    common().setValue(QStringLiteral("m_history"), QStringLiteral("viele"));
    common().setValue(QStringLiteral("m_app_font_factor__"), QStringLiteral("gross"));
    CZT_Dlg_Settings d;
    QCOMPARE(d.m_history, 0u);
    QCOMPARE(d.m_app_font_factor__, 0.0);
}

void Tst_Settings::app_mode_single_tab()
{
    // Laid over the false from init(), and declared before the dialog because the tabs are chosen
    // while the form is built.
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    CZT_Dlg_Settings d;
    auto *tabs = child<QTabWidget>(&d, "m_tabWidget");
    // The boxes of the other tabs remain findable as children although only one tab is shown; the
    // lines below rely on that.
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("APP"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Einstellungen"));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));

    // The version switch follows the APP tab's box.
    child<QCheckBox>(&d, "m_checkbox_check_version_dev")->setChecked(true);
    child<QCheckBox>(&d, "m_checkbox_check_version_app")->setChecked(false);
    d.exchange_form(true);
    QCOMPARE(d.m_check_version_, 0u);
}

void Tst_Settings::workbench_mode_three_tabs()
{
    CZT_Dlg_Settings d;
    auto *tabs = child<QTabWidget>(&d, "m_tabWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Allgemein"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Diagnose"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("APP"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(d.size(), QSize(341, 382));
    // Set opposite to each other, so the result tells which box is read: outside app mode it is
    // the dev box, in app mode the other one.
    child<QCheckBox>(&d, "m_checkbox_check_version_dev")->setChecked(false);
    child<QCheckBox>(&d, "m_checkbox_check_version_app")->setChecked(true);
    d.exchange_form(true);
    QCOMPARE(d.m_check_version_, 0u);
}

void Tst_Settings::folder_chooser()
{
    Probe_Settings d;
    auto *button = child<QToolButton>(&d, "toolButton_selWorkingDit");
    QCOMPARE(button->text(), QStringLiteral("..."));

    // An empty answer must leave member and field as they were. Were it taken as a path, the
    // folder would be lost.
    d.next_folder.clear();
    button->click();
    QCOMPARE(d.folder_requests, 1);
    QCOMPARE(d.folder_title, QStringLiteral("tarnovalis Projekt"));
    QCOMPARE(d.folder_start, QStringLiteral("/srv/tv/project/"));
    QCOMPARE(d.m_str_working_dir__, QStringLiteral("/srv/tv/project/"));
    QCOMPARE(child<QLineEdit>(&d, "m_edit_working_dir")->text(), QStringLiteral("/srv/tv/project/"));

    // Comes without a separator, as the result shows: "/home/u/anlagen" is kept as
    // "/home/u/anlagen/". Member and field both change right away, before OK.
    d.next_folder = QStringLiteral("/home/u/anlagen");
    button->click();
    QCOMPARE(d.m_str_working_dir__, QStringLiteral("/home/u/anlagen/"));
    QCOMPARE(child<QLineEdit>(&d, "m_edit_working_dir")->text(), QStringLiteral("/home/u/anlagen/"));

    // Cancel keeps the folder in the object, writes nothing now.
    d.open();
    child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.m_str_working_dir__, QStringLiteral("/home/u/anlagen/"));
    QVERIFY(common().allKeys().isEmpty());
    // The chosen folder is still in the object after Cancel, so a later save from anywhere writes
    // it.
    d.save_settings();
    QCOMPARE(common().value(QStringLiteral("m_str_working_dir__")).toString(), QStringLiteral("/home/u/anlagen/"));
}

void Tst_Settings::notices_on_check_boxes()
{
    Probe_Settings d;
    // Compared letter by letter with the dialog's text, so a change of wording or spelling there
    // has to be made here too. Umlauts are given as UTF-8 bytes, which keeps the source plain
    // ASCII.
    const QString full = QString::fromUtf8(
        "Mit dieser Option wird das Hauptmen\xc3\xbc nur mehr mit einem Doppelklick auf einen freien Bereich der "
        "Visulalisierung angezeigt!\n\nNach \xc3\x84nderung der Einstellung ist ein Neustart der Anwendung notwendig.");
    const QString restart =
        QString::fromUtf8("Wichtig: Nach \xc3\x84nderung dieser Option ist ein Neustart der Anwednung notwendig.");
    child<QCheckBox>(&d, "m_checkBox_Fullscreen")->click();
    // The second click unticks the box again: the notice comes in both directions, hence two
    // entries.
    child<QCheckBox>(&d, "m_checkBox_Fullscreen")->click();
    QCOMPARE(d.notices, (QStringList{full, full}));
    d.notices.clear();
    child<QCheckBox>(&d, "m_checkbox_experiementell")->click();
    child<QCheckBox>(&d, "m_checkBox_ShowToolbar_Ver")->click();
    child<QCheckBox>(&d, "m_checkBox_ShowToolbar_Hor")->click();
    QCOMPARE(d.notices, (QStringList{restart, restart, restart}));
    d.notices.clear();
    // These two boxes show no notice.
    child<QCheckBox>(&d, "m_checkBox_Stay_Active")->click();
    child<QCheckBox>(&d, "m_checkbox_update_in_background")->click();
    QVERIFY(d.notices.isEmpty());
}

void Tst_Settings::version_boxes_start_check_only_when_ticked()
{
    // Without a download host the check sends nothing; ticking keeps the values.
    Probe_Settings d;
    auto *dev = child<QCheckBox>(&d, "m_checkbox_check_version_dev");
    // The box starts ticked by default, so the first click unticks it and the second ticks it.
    dev->click();
    QVERIFY(!dev->isChecked());
    dev->click();
    QVERIFY(dev->isChecked());
    QCOMPARE(d.m_check_version_, 1u);
    QVERIFY(d.notices.isEmpty());
    QVERIFY(d.network_access_manager());
}

void Tst_Settings::version_check_at_start_and_on_tick()
{
    // The loopback server counts as reachable even where Qt sees no network.
    zt_set_version_check_accessible(always_accessible);
    // One step above the local 2.00007 in the expected question. When the program's own version
    // moves on, this body and the text below must follow. The newline at the end must not show up
    // in the question.
    Version_Server server("2.00008\n");
    // Host and hooks must be in place before the dialog is built, since the first check starts
    // without a click.
    common().setValue(QStringLiteral("m_str_download_host"), server.host());
    zt_set_version_check_hooks(record_ask, no_browser);
    g_asked.clear();
    {
        Probe_Settings d;
        // Waits by running the event loop. Server and client live in the same thread, so a wait
        // that blocked would keep the server from ever answering.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 5000);
        QCOMPARE(server.paths.value(0), QByteArray("/zt_download/version_check_V2.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(g_asked.size(), 1, 5000);
        // The letter c is written as \x63 because a hex escape takes in every hex digit that
        // follows: \xb6 with a plain c behind it would be read as one number too large for a char.
        QCOMPARE(g_asked.first(),
                 QString::fromUtf8("Update verf\xc3\xbcgbar Lokal: 2.00007, Server: 2.00008\n\n"
                                   "M\xc3\xb6\x63hten Sie die neue Version jetzt laden?"));
        // Unticking asks nothing; ticking again checks at once.
        auto *app = child<QCheckBox>(&d, "m_checkbox_check_version_app");
        app->click();
        // There is no event to wait for when nothing should happen, so a fixed time is given in
        // which a wrong request would show.
        QTest::qWait(200);
        QCOMPARE(server.requests, 1);
        app->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 2, 5000);
        // The request is counted before its answer has reached the dialog, so the question needs a
        // wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(g_asked.size(), 2, 5000);
    }
    // The hooks hold for the whole process, so they are taken out for the tests that follow, after
    // the dialog's scope has closed.
    zt_set_version_check_hooks(nullptr, nullptr);
}

void Tst_Settings::no_version_check_without_host_or_switch()
{
    // The loopback server counts as reachable even where Qt sees no network.
    zt_set_version_check_accessible(always_accessible);
    Version_Server server("2.00008");
    zt_set_version_check_hooks(record_ask, no_browser);
    g_asked.clear();
    {
        // No host: nothing is asked for.
        Probe_Settings d;
        QTest::qWait(200);
        QCOMPARE(server.requests, 0);
    }
    common().setValue(QStringLiteral("m_str_download_host"), server.host());
    // The stored 0 also leaves both boxes unticked, so the single click further down ticks the box
    // and starts the check.
    common().setValue(QStringLiteral("m_check_version_"), 0);
    {
        // Switched off: no check at start, but ticking a box checks.
        Probe_Settings d;
        QTest::qWait(200);
        QCOMPARE(server.requests, 0);
        child<QCheckBox>(&d, "m_checkbox_check_version_dev")->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(g_asked.size(), 1, 5000);
    }
    zt_set_version_check_hooks(nullptr, nullptr);
}

// Geometry goes to the application name "ViewState" and each window state to "_ViewState_" plus
// its number, all under the given organisation. States 0 and 12 therefore lie in separate stores
// and don't overwrite each other.
void Tst_Settings::window_layout_saved_and_restored()
{
    CZT_Dlg_Settings d;
    QMainWindow w;
    w.setObjectName(QStringLiteral("main"));
    w.resize(400, 300);
    d.save_geometry(QStringLiteral("tarnovalis-APP-V2"), &w);
    d.save_window_state(QStringLiteral("tarnovalis-APP-V2"), &w, 0);
    d.save_window_state(QStringLiteral("tarnovalis-APP-V2"), &w, 12);
    QCOMPARE(QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("ViewState"))
                 .value(QStringLiteral("_geometry"))
                 .toByteArray(),
             w.saveGeometry());
    QCOMPARE(QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("_ViewState_0"))
                 .value(QStringLiteral("_windowState"))
                 .toByteArray(),
             w.saveState(0));
    QVERIFY(QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("_ViewState_12"))
                .contains(QStringLiteral("_windowState")));

    QMainWindow other;
    // A size unlike the saved one, so 400 x 300 can only come from the restore.
    other.resize(100, 100);
    d.restore_geometry(QStringLiteral("tarnovalis-APP-V2"), &other);
    QCOMPARE(other.size(), QSize(400, 300));
    d.restore_window_state(QStringLiteral("tarnovalis-APP-V2"), &other, 0);
    // Nothing stored: nothing changes.
    d.restore_geometry(QStringLiteral("tarnovalis-Forgel-V2"), &other);
    // Still the size from the restore before; an unknown name must not reset the window.
    QCOMPARE(other.size(), QSize(400, 300));
}

// A mode of -1 means that no file exists beforehand; the others are octal file modes given to an
// existing empty file.
void Tst_Settings::settings_files_private_data()
{
    QTest::addColumn<bool>("layout");
    QTest::addColumn<int>("mode");
    QTest::newRow("common, new file") << false << -1;
    QTest::newRow("common, existing 0644") << false << 0644;
    QTest::newRow("common, existing 0666") << false << 0666;
    QTest::newRow("window layout, new file") << true << -1;
    QTest::newRow("window layout, existing 0644") << true << 0644;
}

// The settings hold the panel password and the cipher key: whatever the
// file's modes were, after a write only its owner may read it.
void Tst_Settings::settings_files_private()
{
    QFETCH(bool, layout);
    QFETCH(int, mode);
    const QString org = QStringLiteral("tarnovalis-Test-V2");
    QSettings probe = layout ? QSettings(org, QStringLiteral("ViewState")) : common();
    // Asks Qt for the path, so the test holds wherever the platform keeps its settings.
    const QString file = probe.fileName();
    // Also makes the row for a new file real, as an earlier test may have left one behind.
    QFile::remove(file);
    if (mode >= 0) {
        // Opening a file for writing doesn't create missing folders.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Set outright, since the umask trims the mode of a newly created file: with umask 022 a
        // wanted 0666 would end up as 0644.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
    }
    CZT_Dlg_Settings d;
    if (layout) {
        QMainWindow w;
        d.save_geometry(org, &w);
    } else {
        d.m_str_panel_password = QStringLiteral("4711");
        d.save_settings();
        // Narrowing the mode must not cost the content: the owner still reads the password back.
        QCOMPARE(common().value(QStringLiteral("m_str_panel_password")).toString(), QStringLiteral("4711"));
    }
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
    // The mask drops the file type bits. 0600 is read and write for the owner and nothing for
    // group and others.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    // init() clears only the Common store, so this one is removed here.
    if (layout)
        QFile::remove(file);
}

// Saves one picture per language and tab, such as settings_de_0.png. With three languages and the
// three tabs outside app mode that makes nine.
void Tst_Settings::screenshots()
{
    for (const QString lang : {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ru")}) {
        CZT_GUITranslator t;
        QVERIFY(t.load_languages(lang, QString()));
        // Installed before the dialog is built, so its texts are looked up in this language from
        // the start.
        QCoreApplication::installTranslator(&t);
        CZT_Dlg_Settings d;
        d.show();
        auto *tabs = child<QTabWidget>(&d, "m_tabWidget");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the newly chosen tab be laid out and painted before it is grabbed.
            QCoreApplication::processEvents();
            QVERIFY(d.grab().save(tarno_test::shot_path(QStringLiteral("settings_dialog"), QStringLiteral("settings_%1_%2.png").arg(lang).arg(i))));
        }
        // Removed while t still exists, so the next pass starts without this language.
        QCoreApplication::removeTranslator(&t);
    }
}

TARNO_TEST_MAIN(Tst_Settings)
#include "tst_settings.moc"

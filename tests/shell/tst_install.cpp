// The installation: `cmake --install` of this build into a fresh folder far
// from the sources lays out the folder the programs expect (the programs in
// "bin/", what they read from disk beside them), and the installed operator
// program runs from it without the sources: it makes its working folder
// "project/" of the installation folder and creates "zt_app.ztp" there, and
// with a route in that project it shows its window, which connects to the
// route (the test's fake controller) and logs in.
#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "model/zt_msg_ids.h"
#include "shell/zt_program_folders.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

// The installed program, started as a resident starts it: no variable of
// the environment names the sources, settings of its own.
class Installed_Program {
public:
    Installed_Program(const QString &exe, const QString &home, const QString &source)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TARNO_SOURCE_DIR"));
        for (const QString &k : env.keys())
            if (!source.isEmpty() && env.value(k).contains(source))
                env.remove(k);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(home);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(exe, QStringList());
    }
    ~Installed_Program()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool started() { return m_process.waitForStarted(10000); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QByteArray output() { return m_out += m_process.readAll(); }

private:
    QProcess m_process;
    QByteArray m_out;
};

} // namespace

class Tst_Install : public QObject {
    Q_OBJECT
private slots:
    void installed_operator_program_runs();
};

void Tst_Install::installed_operator_program_runs()
{
    const QString cmake = qEnvironmentVariable("TARNO_CMAKE");
    const QString build = qEnvironmentVariable("TARNO_BUILD_DIR");
    const QString source = QDir(qEnvironmentVariable("TARNO_SOURCE_DIR")).canonicalPath();
    QVERIFY2(!cmake.isEmpty() && QFileInfo(build).isDir(), "TARNO_CMAKE and TARNO_BUILD_DIR name the build");
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/tarno_install-XXXXXX"));
    QVERIFY(tmp.isValid());
    const QString home = QDir(tmp.path()).canonicalPath();
    QVERIFY2(source.isEmpty() || !home.startsWith(source + QLatin1Char('/')), qPrintable(home));
    const QString prefix = home + QStringLiteral("/tarnovalis");

    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }
    // the programs, and what they read from disk where they look for it
    const QString exe = prefix + QStringLiteral("/bin/tarnovalis");
    for (const QString &program : {exe, prefix + QStringLiteral("/bin/tarnovalis-forgel")})
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    const QStringList pictures = QDir(build + QStringLiteral("/app/images")).entryList(QDir::Files);
    QVERIFY(!pictures.isEmpty());
    for (const QString &p : pictures)
        QVERIFY2(QFileInfo(prefix + QStringLiteral("/bin/images/") + p).size() > 0, qPrintable(p));
    for (const char *file : {"images/icons/suchen.png", "template/project/Haus.ztp"})
        QVERIFY2(QFileInfo(prefix + QLatin1Char('/') + QLatin1String(file)).size() > 0, file);
    const ZT_Program_Folders folders = zt_program_folders(exe.toUtf8(), true, '/');
    QCOMPARE(QString::fromUtf8(folders.install_folder), prefix + QLatin1Char('/'));
    const QString project_dir = QString::fromUtf8(folders.default_project_folder);
    QVERIFY(QFileInfo(project_dir).isDir());
    const QString local = project_dir + QStringLiteral("zt_app.ztp");
    QVERIFY(!QFileInfo::exists(local));

    // first start: the local project made in the working folder
    {
        Installed_Program first(exe, home, source);
        QVERIFY(first.started());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(local) || !first.running(), 60000);
        QVERIFY2(first.running(), first.output().constData());
    }
    // with a route to the fake controller: shown, the window connects and
    // logs in
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QFile::remove(local);
    QFile::remove(local + QStringLiteral("-journal"));
    {
        ZT_Project_Store store;
        QVERIFY(store.load(local.toUtf8()));
        store.reset();
        QVERIFY(store.create_tables());
        store.m_project.m_str_name = "zt_app.ztp";
        store.m_project.m_str_gud = "{7a2c1e00-0000-4000-8000-0000000000b1}";
        ZT_Routes::_route r;
        r.m_str_ip = fake.host_port();
        r.m_str_name = "controller";
        r.m_str_user = "root";
        store.m_routes.m_list_route = {r};
        store.m_routes.m_route_default = 0;
        QVERIFY(store.save(false, true));
        store.close_project();
    }
    Installed_Program second(exe, home, source);
    QVERIFY(second.started());
    QVERIFY2(fake.wait_for_message(zt_msg::k_login_operator, 60000), second.output().constData());
    QVERIFY(second.running());
}

TARNO_TEST_MAIN(Tst_Install)
#include "tst_install.moc"

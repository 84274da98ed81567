// Sound button and programme button: the temporary copies of an embedded
// WAV, the telegram trigger against the fake controller (played through the
// player seam, opened through URL handlers), the programme button's tap
// order, refusals and boxes, the program setting that allows programme
// starts, and both buttons rendered in German, English and Russian.
#include "tarno_valis_common/zt_local8bit.h"
#include <QAudioDeviceInfo>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <cmath>
#include <limits>

#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_sound.h"
#include "gui/classic/zt_gui_control_button_startapp.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

// The buttons are linked to this address; the second one below stands for an address that its
// database entry merely listens to.
const ZT_Addr k_sw_addr(3, 2, 1);
const ZT_Addr k_listen_addr(3, 2, 9);

// 0.1 s of a 440 Hz tone, 8 kHz mono 16 bit.
QByteArray sound_app_wav()
{
    // 800 samples at 8000 per second last 0.1 s and fill 1600 bytes of PCM, two per sample.
    const int samples = 800;
    QByteArray pcm(samples * 2, 0);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / 8000.0)), pcm.data() + 2 * i);
    QByteArray w("RIFF");
    // WAV header numbers are little-endian whatever the host's byte order, hence the explicit
    // conversion. The length goes to append() because the bytes may contain zeros, which would end
    // a plain C string early.
    auto u32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto u16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    // The RIFF size counts everything after this field: 36 bytes of remaining header plus 1600
    // bytes of samples give 1636, so the whole file has 1644 bytes.
    u32(36 + pcm.size());
    w.append("WAVEfmt ");
    // The fmt chunk holds 16 bytes: format 1 (PCM), one channel, 8000 samples per second, 16000
    // bytes per second (8000 * 2), 2 bytes per frame and 16 bits per sample. Changing the rate or
    // the sample width above means changing these in step.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w.append("data");
    u32(pcm.size());
    w.append(pcm);
    return w;
}

// The world's store opened in dir, holding "a.wav".
bool open_with_sound(Tile_World &world, const QTemporaryDir &dir)
{
    // The steps depend on their order, since the file needs the tables and the tables need an
    // opened store. The && chain stops at the first failure and returns false.
    return world.m_store->load(dir.filePath("p.ztp").toUtf8()) && world.m_store->create_tables() &&
           world.m_store->put_file(QByteArray("a.wav"), sound_app_wav());
}

// Records the addresses handed to the desktop.
class Url_Recorder : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    // QDesktopServices calls this slot by its name "open" through the meta object, so the name,
    // the QUrl parameter and Q_OBJECT have to stay.
    void open(const QUrl &url) { urls << url.toString(); }
};

// Builds the control through the factory under the record's own type number, then sizes it,
// applies its parameters and shows it. T has to match that number: qobject_cast returns null for
// another class. Tests declare the result after the world, so the control is destroyed first.
template <class T>
std::unique_ptr<T> sound_app_make(Tile_World &world, const ZT_GUI_Control &r)
{
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(r.m_typ)(world.page(), r));
    c->resize(r.m_width, r.m_height);
    c->apply_properties();
    c->show();
    return std::unique_ptr<T>(qobject_cast<T *>(c.release()));
}

// Host whose answer about programme starts is chosen by the test; it refuses until m_allow is set.
class Programme_Host : public Recording_Host {
public:
    bool allow_program_start() const override { return m_allow; }
    bool m_allow = false;
};

} // namespace

// Each test observes the buttons from outside through three recorders: opened addresses, played
// paths and notice texts. Qt Test runs every private slot here as a test, apart from the four
// fixture functions and the _data functions, which supply the rows for the test of the same name.
class Tst_Sound_App : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The factory lookup by type number in the tests relies on this registration, so it comes
        // before any of them.
        register_classic_controls();
        zt_shell_init_resources();
        // With a handler set, openUrl() for these schemes ends in m_urls and starts no real
        // browser or mail program. "zzt-made-up" gives the tests a scheme beyond web, mail and
        // file that can still be opened.
        for (const char *s : {"http", "https", "mailto", "file", "zzt-made-up"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), &m_urls, "open");
    }
    void cleanupTestCase()
    {
        // The handlers point at m_urls, so they are removed while that member still exists.
        for (const char *s : {"http", "https", "mailto", "file", "zzt-made-up"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    void init()
    {
        // Qt Test calls init() before each test function and before each data row, so the counts
        // compared in a row never include those of the row before.
        m_urls.urls.clear();
        m_played.clear();
        m_boxes.clear();
        set_sound_player([this](const QString &path) { m_played << path; });
        set_classic_notice_runner([this](CZT_Gui_Control *, const QString &t) { m_boxes << t; });
    }
    void cleanup()
    {
        // Both callbacks capture this test object. cleanup() also runs after a failed test, so
        // neither stays installed beyond the test that used it.
        set_sound_player(nullptr);
        set_classic_notice_runner(nullptr);
    }

    void sound_own_temporary_files();
    void sound_missing_keeps_earlier();
    void sound_tap_and_page();
    void sound_audible();
    void trigger_table_data();
    void trigger_table();
    void trigger_listening_address();
    void trigger_not_finite_data();
    void trigger_not_finite();
    void programme_tap_order();
    void programme_refusals_data();
    void programme_refusals();
    void programme_each_failure_its_box();
    void programme_defaults_and_rows();
    void program_setting();
    void edge_memory_data();
    void edge_memory();
    void shots_data();
    void shots();

private:
    Url_Recorder m_urls;
    // Paths handed to the player seam, in playing order. They are the buttons' temporary copies,
    // not the names in the store.
    QStringList m_played;
    // Message texts that would have been shown in a box; recording them keeps a modal window from
    // stopping the run.
    QStringList m_boxes;
};

// Moves the temporary folder into an empty directory of its own, so that a plain listing shows
// exactly which copies the buttons make and leave.
void Tst_Sound_App::sound_own_temporary_files()
{
    // Created before TMPDIR is changed and kept apart from tmp, so the project file does not
    // appear among the copies counted below.
    QTemporaryDir project_dir;
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray old_tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    const QByteArray wav = sound_app_wav();
    {
        // This scope destroys the buttons and then the world before the folder is listed for
        // leftovers.
        Tile_World world;
        QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
        QVERIFY(world.m_store->create_tables());
        // The store key passes through to_local8bit while parameter 6 gets the name as written in
        // the source, so the button has to find a file whose name contains an umlaut.
        QVERIFY(world.m_store->put_file(to_local8bit(QString::fromUtf8("Gong ä.wav")), wav));
        ZT_GUI_Control r = tile_record(124, 120, 40);
        set_param(r, 6, "Gong ä.wav");
        auto a = sound_app_make<CZT_Gui_Control_Button_Sound>(world, r);
        auto b = sound_app_make<CZT_Gui_Control_Button_Sound>(world, r);
        QVERIFY(a && b);
        // Two buttons with the same sound each own a copy; otherwise one of them applying or being
        // destroyed would remove the file the other still plays.
        const QString pa = a->temp_path(), pb = b->temp_path();
        QVERIFY(!pa.isEmpty() && !pb.isEmpty());
        QVERIFY(pa != pb);
        for (const QString &p : {pa, pb}) {
            QCOMPARE(QFileInfo(p).absolutePath(), QDir(tmp.path()).absolutePath());
            // The project's file name must not show up in the path of the copy.
            QVERIFY2(!p.contains(QStringLiteral("Gong")), qPrintable(p));
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), wav);
        }
        // Applying again copies anew; the earlier copy is gone.
        a->apply_properties();
        QVERIFY(!QFile::exists(pa));
        QVERIFY(QFile::exists(a->temp_path()));
        // Two files remain, the new copy of a and the untouched one of b. A third would mean that
        // applying leaves the old copy behind.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 2);
    }
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // qgetenv() returns an empty array for an unset variable, so an empty old value is restored by
    // unsetting it.
    if (old_tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", old_tmp);
}

// Applying a record whose sound cannot be found must not take the working sound away.
void Tst_Sound_App::sound_missing_keeps_earlier()
{
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(open_with_sound(world, project_dir));
    ZT_GUI_Control r = tile_record(124, 120, 40);
    set_param(r, 6, "a.wav");
    auto s = sound_app_make<CZT_Gui_Control_Button_Sound>(world, r);
    s->play_sound();
    QCOMPARE(m_played, QStringList{s->temp_path()});
    const QString earlier = s->temp_path();
    // Another name the project lacks, or none: the earlier copy stays and
    // plays.
    for (const QByteArray &name : {QByteArray("fehlt.wav"), QByteArray()}) {
        // The button keeps its own record, so the change goes to m_record and not to r;
        // apply_properties() then makes it take effect.
        set_param(s->m_record, 6, name);
        s->apply_properties();
        QCOMPARE(s->temp_path(), earlier);
        QVERIFY(QFile::exists(earlier));
        m_played.clear();
        s->play_sound();
        QCOMPARE(m_played, QStringList{earlier});
    }
    // A new button without a sound plays nothing.
    m_played.clear();
    // Nothing was ever copied for this button, so there is no earlier sound to fall back on and
    // play_sound() has to stay silent.
    ZT_GUI_Control none = tile_record(124, 120, 40);
    auto n = sound_app_make<CZT_Gui_Control_Button_Sound>(world, none);
    n->play_sound();
    QVERIFY(m_played.isEmpty());
}

// A press alone does nothing; the release plays the sound and asks the host for the page.
void Tst_Sound_App::sound_tap_and_page()
{
    QTemporaryDir project_dir;
    Tile_World world("{page-ton}");
    QVERIFY(open_with_sound(world, project_dir));
    ZT_GUI_Control r = tile_record(124, 120, 40);
    set_param(r, 6, "a.wav");
    // Parameter 8 set to 1 adds the page call. Its target is the id given to the world above, and
    // its origin is empty.
    set_param(r, 8, "1");
    auto s = sound_app_make<CZT_Gui_Control_Button_Sound>(world, r);
    press(s.get(), QPoint(10, 10));
    QVERIFY(m_played.isEmpty());
    release(s.get(), QPoint(10, 10));
    QCOMPARE(m_played.size(), 1);
    QCOMPARE(world.m_host.m_calls.size(), 1);
    QCOMPARE(world.m_host.m_calls[0].from, QString());
    QCOMPARE(world.m_host.m_calls[0].to, QString("{page-ton}"));
    // The workbench outside Login/Play: a release selects, nothing plays.
    world.m_host.m_app = false;
    world.m_host.m_play = false;
    press(s.get(), QPoint(10, 10));
    release(s.get(), QPoint(10, 10));
    // Still one, from the first tap: the second release played nothing because both host flags are
    // off.
    QCOMPARE(m_played.size(), 1);
    QCOMPARE(s->used_images(), QStringList{QString()});
    QCOMPARE(s->texts(), QStringList{"Button"});
    QCOMPARE(s->help_page(), QString("zt-gui-bedienung-button-sound.html"));
}

// Runs the real player instead of the seam, and only where a sound output exists and answers.
void Tst_Sound_App::sound_audible()
{
    if (QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty())
        QSKIP("no audio output device");
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(open_with_sound(world, project_dir));
    ZT_GUI_Control r = tile_record(124, 120, 40);
    set_param(r, 6, "a.wav");
    auto s = sound_app_make<CZT_Gui_Control_Button_Sound>(world, r);
    // A separate effect loads the button's copy first. If it does not become ready within 3
    // seconds, the test is skipped and not failed, because that depends on the machine.
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(s->temp_path()));
    QElapsedTimer waited;
    waited.start();
    // The status changes through events, so qWait() keeps the event loop running between the
    // looks.
    while (effect.status() == QSoundEffect::Loading && waited.elapsed() < 3000)
        QTest::qWait(20);
    if (effect.status() != QSoundEffect::Ready)
        QSKIP("the audio output does not answer");
    // Takes out the recorder installed by init(). Nothing is compared afterwards; the call only
    // has to return.
    set_sound_player(nullptr);
    s->play_sound();
}

void Tst_Sound_App::trigger_table_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("runs");
    using L = QList<int>;
    // Both button types get the same ten rows, since they must follow the same trigger rules.
    for (int typ : {124, 123}) {
        const QByteArray t = typ == 124 ? "sound " : "programme ";
        // Fires at the second and the fifth value. The leading 0 is no edge and the repeated 1
        // does not count again, which makes two runs.
        QTest::newRow(t + "rising 0 1 1 0 1") << typ << 0 << L{0, 1, 1, 0, 1} << 2 << true << 2;
        QTest::newRow(t + "falling 0 1 1 0 1") << typ << 1 << L{0, 1, 1, 0, 1} << 2 << true << 1;
        // The list starts with 1: the step to 0 fires once, and the repeated 0 adds nothing.
        QTest::newRow(t + "falling 0 0") << typ << 1 << L{1, 0, 0} << 2 << true << 1;
        // Mode 2 ignores the previous value, so three equal telegrams give three runs.
        QTest::newRow(t + "every 1 1 1") << typ << 2 << L{1, 1, 1} << 2 << true << 3;
        // A mode outside 0 to 2 never fires, although 1, 0, 1 contains both kinds of edge.
        QTest::newRow(t + "other mode") << typ << 5 << L{1, 0, 1} << 2 << true << 0;
        // The same values sent as writes would fire twice, so the 0 here comes from the command
        // alone.
        QTest::newRow(t + "responses rising") << typ << 0 << L{1, 0, 1} << 1 << true << 0;
        QTest::newRow(t + "responses every") << typ << 2 << L{1, 1} << 1 << true << 0;
        QTest::newRow(t + "reads every") << typ << 2 << L{1, 1} << 0 << true << 0;
        // With play off even mode 2 stays quiet for a write command.
        QTest::newRow(t + "edit mode every") << typ << 2 << L{1, 1} << 2 << false << 0;
        QTest::newRow(t + "edit mode rising") << typ << 0 << L{1, 1} << 2 << false << 0;
    }
}

// Telegrams from the fake controller on 127.0.0.1; what the button did is
// seen through the player seam (sound) or the URL handler (programme).
void Tst_Sound_App::trigger_table()
{
    QFETCH(int, typ);
    QFETCH(int, mode);
    QFETCH(QList<int>, values);
    QFETCH(int, cmd);
    QFETCH(bool, play);
    QFETCH(int, runs);
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(open_with_sound(world, project_dir));
    world.add_addr(k_sw_addr.hg, k_sw_addr.mg, k_sw_addr.ug, "Klingel", 1);
    ZT_GUI_Control r = tile_record(typ, 120, 40);
    set_addr(r, 0, k_sw_addr);
    set_param(r, 7, QByteArray::number(mode));
    if (typ == 124)
        set_param(r, 6, "a.wav");
    else
        set_param(r, 6, "http://127.0.0.1/tuer");
    // The type is known only at run time, so the factory is used directly and the base class
    // pointer is enough.
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    // Both flags follow the row together; the edit mode rows turn them off before any telegram is
    // sent.
    world.m_host.m_play = play;
    world.m_host.m_app = play;
    Online online(&world.m_host);
    QVERIFY(online.start());
    online.m_watched = c.get();
    for (int v : values) {
        // The counter is read before sending, so a quick arrival is not missed. Waiting for each
        // telegram before the next keeps the values in order, which the edge detection depends on.
        const int before = online.m_telegrams;
        online.m_fake.send_message(13, tt::Fake_Controller::telegram(k_sw_addr.hg, k_sw_addr.mg, k_sw_addr.ug,
                                                                     QByteArray(1, char(v)), cmd, 1));
        QElapsedTimer waited;
        waited.start();
        while (online.m_telegrams == before && waited.elapsed() < 5000)
            tt::Fake_Controller::pump(5);
        // The counter must move in rows expecting 0 runs as well; otherwise a lost telegram would
        // look like one that was rightly ignored.
        QVERIFY(online.m_telegrams > before);
    }
    const int done = typ == 124 ? m_played.size() : m_urls.urls.size();
    QCOMPARE(done, runs);
    QVERIFY(m_boxes.isEmpty());
    // The button wrote nothing.
    QCOMPARE(online.writes_to(k_sw_addr), QList<int>());
}

// A telegram on an address the entry merely listens to must not start the programme; one on the
// linked address must.
void Tst_Sound_App::trigger_listening_address()
{
    QTemporaryDir project_dir;
    Tile_World world;
    world.add_addr(k_listen_addr.hg, k_listen_addr.mg, k_listen_addr.ug, "Mithören", 1);
    ZT_Addr_Db *e = world.add_addr(k_sw_addr.hg, k_sw_addr.mg, k_sw_addr.ug, "Klingel", 1);
    e->add_listen_address(k_listen_addr);
    ZT_GUI_Control r = tile_record(123, 120, 40);
    set_addr(r, 0, k_sw_addr);
    // Mode 2 fires on every write, so the group address alone decides the outcome here.
    set_param(r, 7, "2");
    set_param(r, 6, "http://127.0.0.1/tuer");
    auto c = sound_app_make<CZT_Gui_Control_Button_Startapp>(world, r);
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = k_listen_addr;
    c->on_telegram(tgm);
    QVERIFY(m_urls.urls.isEmpty());
    // Only the group changes; command and button stay the same, so the different result is due to
    // the address.
    tgm.m_addr_group = k_sw_addr;
    QVERIFY(c->on_telegram(tgm));
    QCOMPARE(m_urls.urls, QStringList{"http://127.0.0.1/tuer"});
}

void Tst_Sound_App::trigger_not_finite_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("runs");
    using D = QList<double>;
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (int typ : {124, 123}) {
        const QByteArray t = typ == 124 ? "sound " : "programme ";
        // The memory starts as 0, so a first value of NaN already counts as a rise.
        QTest::newRow(t + "rising to NaN") << typ << 0 << D{nan} << 1;
        QTest::newRow(t + "rising to infinity") << typ << 0 << D{0, inf} << 1;
        // NaN does not compare equal even to itself, yet the second one is no new edge: what
        // counts is whether the value before was 0.
        QTest::newRow(t + "NaN twice") << typ << 0 << D{nan, nan} << 1;
        QTest::newRow(t + "falling after NaN") << typ << 1 << D{nan, 0} << 1;
        // From 1 to NaN is a step between two values that are not 0, so nothing falls.
        QTest::newRow(t + "falling to NaN") << typ << 1 << D{1, nan} << 0;
    }
}

// The linked address's value as it stands: NaN and infinity count as not 0.
void Tst_Sound_App::trigger_not_finite()
{
    QFETCH(int, typ);
    QFETCH(int, mode);
    QFETCH(QList<double>, values);
    QFETCH(int, runs);
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(open_with_sound(world, project_dir));
    ZT_Addr_Db *e = world.add_addr(k_sw_addr.hg, k_sw_addr.mg, k_sw_addr.ug, "Klingel", 17);
    ZT_GUI_Control r = tile_record(typ, 120, 40);
    set_addr(r, 0, k_sw_addr);
    set_param(r, 7, QByteArray::number(mode));
    set_param(r, 6, typ == 124 ? QByteArray("a.wav") : QByteArray("http://127.0.0.1/tuer"));
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = k_sw_addr;
    for (double v : values) {
        // The telegram object carries no value here; the button reads it from the address entry,
        // so the entry has to be set before on_telegram().
        e->set_value(v);
        QVERIFY(c->on_telegram(tgm));
    }
    QCOMPARE(typ == 124 ? m_played.size() : m_urls.urls.size(), runs);
}

// On release the programme button opens parameter 6, then parameter 10, and asks for the page.
void Tst_Sound_App::programme_tap_order()
{
    Tile_World world("{page-app}");
    ZT_GUI_Control r = tile_record(123, 120, 40);
    set_param(r, 6, "https://127.0.0.1/erst");
    set_param(r, 10, "mailto:wartung@127.0.0.1");
    // Parameters 11 and 12 are filled so that the comparison below shows they are not opened here.
    set_param(r, 11, "http://127.0.0.1/ios");
    set_param(r, 12, "http://127.0.0.1/android");
    set_param(r, 8, "1");
    auto c = sound_app_make<CZT_Gui_Control_Button_Startapp>(world, r);
    press(c.get(), QPoint(5, 5));
    QVERIFY(m_urls.urls.isEmpty());
    release(c.get(), QPoint(5, 5));
    QCOMPARE(m_urls.urls, (QStringList{"https://127.0.0.1/erst", "mailto:wartung@127.0.0.1"}));
    QCOMPARE(world.m_host.m_calls.size(), 1);
    QCOMPARE(world.m_host.m_calls[0].to, QString("{page-app}"));
    // Both texts empty: the tap only shows the page.
    m_urls.urls.clear();
    // Parameter 6 has to be emptied explicitly, because a record without it falls back to a
    // default web address.
    set_param(c->m_record, 6, "");
    set_param(c->m_record, 10, "");
    c->apply_properties();
    press(c.get(), QPoint(5, 5));
    release(c.get(), QPoint(5, 5));
    QVERIFY(m_urls.urls.isEmpty());
    QCOMPARE(world.m_host.m_calls.size(), 2);
    QVERIFY(m_boxes.isEmpty());
}

void Tst_Sound_App::programme_refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<bool>("opened");
    // Web and mail addresses open even when the host refuses programme starts; the upper-case row
    // shows that the scheme's case does not matter.
    QTest::newRow("http off") << "http://127.0.0.1/a" << false << true;
    QTest::newRow("https off") << "https://127.0.0.1/b" << false << true;
    QTest::newRow("mailto off") << "mailto:a@127.0.0.1" << false << true;
    QTest::newRow("HTTP upper off") << "HTTP://127.0.0.1/c" << false << true;
    // The test has a handler for this scheme, so nothing opening is due to the host's refusal and
    // not to a missing opener. The same text with the permission on does open.
    QTest::newRow("file off") << "file:///usr/bin/xterm" << false << false;
    QTest::newRow("made-up off") << "zzt-made-up:start" << false << false;
    QTest::newRow("bare path off") << "/usr/bin/xterm" << false << false;
    QTest::newRow("http on") << "http://127.0.0.1/a" << true << true;
    QTest::newRow("file on") << "file:///usr/bin/xterm" << true << true;
    QTest::newRow("made-up on") << "zzt-made-up:start" << true << true;
    // No handler and no desktop service offscreen: the opener fails.
    QTest::newRow("no handler on") << "zzt-unhandled:x" << true << false;
}

// Tap and telegram alike; a refusal after a tap gets the box, after a
// telegram nothing.
void Tst_Sound_App::programme_refusals()
{
    QFETCH(QString, text);
    QFETCH(bool, allow);
    QFETCH(bool, opened);
    Tile_World world;
    // Stands in for the world's own host so that the row can choose the permission. It is declared
    // before the button and so outlives it.
    Programme_Host host;
    host.m_store = world.m_store.get();
    host.m_allow = allow;
    world.add_addr(k_sw_addr.hg, k_sw_addr.mg, k_sw_addr.ug, "Start", 1);
    ZT_GUI_Control r = tile_record(123, 120, 40);
    set_addr(r, 0, k_sw_addr);
    set_param(r, 6, text.toUtf8());
    // With mode 2 the telegram starts the programme whatever the value, so the second half tests
    // only permission and opener.
    set_param(r, 7, "2");
    auto c = sound_app_make<CZT_Gui_Control_Button_Startapp>(world, r);
    c->set_host(&host);
    press(c.get(), QPoint(5, 5));
    release(c.get(), QPoint(5, 5));
    QCOMPARE(m_urls.urls.size(), opened ? 1 : 0);
    const QStringList box{QString::fromUtf8("Fehler beim Aufruf der Url:\n") + text};
    QCOMPARE(m_boxes, opened ? QStringList() : box);
    // The tap's results are cleared, so the telegram below is judged by itself.
    m_urls.urls.clear();
    m_boxes.clear();
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = k_sw_addr;
    QVERIFY(c->on_telegram(tgm));
    QCOMPARE(m_urls.urls.size(), opened ? 1 : 0);
    QVERIFY(m_boxes.isEmpty());
}

// Two addresses are handled independently: a refused first one gets its box and the second one
// still opens.
void Tst_Sound_App::programme_each_failure_its_box()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(123, 120, 40);
    set_param(r, 6, "file:///etc/passwd");
    set_param(r, 10, "https://127.0.0.1/zwei");
    auto c = sound_app_make<CZT_Gui_Control_Button_Startapp>(world, r);
    c->launch(true);
    QCOMPARE(m_urls.urls, QStringList{"https://127.0.0.1/zwei"});
    QCOMPARE(m_boxes, QStringList{"Fehler beim Aufruf der Url:\nfile:///etc/passwd"});
    m_boxes.clear();
    // Project text with markup is shown as it stands.
    set_param(c->m_record, 10, "<b>zzt-made-up:x</b>");
    c->apply_properties();
    c->launch(true);
    // Now both fail, which gives two boxes in parameter order, not one combined message.
    QCOMPARE(m_boxes, (QStringList{"Fehler beim Aufruf der Url:\nfile:///etc/passwd",
                                   "Fehler beim Aufruf der Url:\n<b>zzt-made-up:x</b>"}));
}

void Tst_Sound_App::programme_defaults_and_rows()
{
    Tile_World world;
    auto c = sound_app_make<CZT_Gui_Control_Button_Startapp>(world, tile_record(123, 120, 40));
    // The position in the list is the parameter number, so a new parameter belongs at the end;
    // inserting one would shift the meaning of stored numbers.
    const QStringList defaults{"Button", "191919", "474747", "FFFFFF", "1", "", "https://www.tarnovalis.de",
                               "0", "0", "", "", "", ""};
    for (int i = 0; i < defaults.size(); ++i)
        QCOMPARE(c->get_param(i), defaults[i]);
    QCOMPARE(c->m_record.m_list_addr.size(), 1);
    QList<int> order;
    for (const ZT_Property_Row &row : c->property_rows())
        order << row.param;
    // The rows are not in numeric order: 9 follows 4, 10 to 12 follow 6, and 7 and 8 close the
    // list. Parameter 5 has no row for this button.
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 9, 6, 10, 11, 12, 7, 8}));
    // Row index 10 is parameter 7, the trigger mode. The position of each text is the stored mode:
    // 0 rising, 1 falling, 2 every telegram.
    QCOMPARE(c->property_rows()[10].items,
             (QStringList{"Steigende Flanke", "Fallende Flanke", "Jedem Telegramm"}));
    QCOMPARE(c->used_images(), QStringList{QString()});
    QCOMPARE(c->help_page(), QString("zt-gui-bedienung-button-programmaufruf.html"));
    auto s = sound_app_make<CZT_Gui_Control_Button_Sound>(world, tile_record(124, 120, 40));
    const QStringList sound_defaults{"Button", "191919", "474747", "FFFFFF", "1", "", "", "0", "0"};
    for (int i = 0; i < sound_defaults.size(); ++i)
        QCOMPARE(s->get_param(i), sound_defaults[i]);
    order.clear();
    for (const ZT_Property_Row &row : s->property_rows())
        order << row.param;
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // A dropped address names the button.
    ZT_Addr_Db named(1, 2, 3, "Haustür (Gong)", 1);
    // Of "Haustür (Gong)" only the part in parentheses becomes the label, both in the stored
    // parameter and in the displayed text.
    s->take_address_name(&named);
    QCOMPARE(s->get_param(0), QString("Gong"));
    QCOMPARE(s->m_str_text, QString("Gong"));
}

// Follows the permission from its default through the check box into the settings store and back
// into a new dialog.
void Tst_Sound_App::program_setting()
{
    tt::Scoped_Value<bool> app(g_app_mode, true);
    QSettings common(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    // Starts from an empty store, since a value left there would hide the default of 0 checked
    // next.
    common.clear();
    common.sync();
    {
        CZT_Dlg_Settings d;
        QCOMPARE(d.m_allow_program_start, 0u);
        auto *box = d.findChild<QCheckBox *>(QStringLiteral("m_checkBox_allow_program_start"));
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        box->click();
        d.resize(360, 420);
        QVERIFY(d.grab().save(tarno_test::shot_path(QStringLiteral("sound_app"), QStringLiteral("settings_app_tab.png"))));
        // The form is exchanged before saving, so that the click on the check box reaches the
        // stored value.
        d.exchange_form(true);
        d.save_settings();
    }
    common.sync();
    QCOMPARE(common.value(QStringLiteral("m_allow_program_start")).toUInt(), 1u);
    CZT_Dlg_Settings again;
    QCOMPARE(again.m_allow_program_start, 1u);
    // Emptied again so that the permission does not stay switched on for later runs.
    common.clear();
    // Without a window nothing beyond web and mail is allowed.
    ZT_Gui_Host *installed = gui_host();
    // gui_host() still returns a usable object with no host installed, and that fallback refuses
    // programme starts. The earlier host is put back afterwards because the setting is global.
    set_gui_host(nullptr);
    QVERIFY(!gui_host()->allow_program_start());
    set_gui_host(installed);
}

void Tst_Sound_App::edge_memory_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<bool>>("fires");
    using D = QList<double>;
    using B = QList<bool>;
    const double nan = std::nan("");
    // One expected answer per value: only the steps from 0 to 1 at the second and fifth place are
    // true.
    QTest::newRow("rising") << 0 << D{0, 1, 1, 0, 1} << B{false, true, false, false, true};
    QTest::newRow("rising nan") << 0 << D{nan, 0, nan} << B{true, false, true};
    // The first 0 does not fire, because the memory starts as 0 and nothing has fallen.
    QTest::newRow("falling") << 1 << D{0, 1, 1, 0, 1} << B{false, false, false, true, false};
    QTest::newRow("falling after nan") << 1 << D{nan, 0, 0} << B{false, true, false};
    QTest::newRow("every") << 2 << D{1, 1, 0} << B{true, true, true};
    QTest::newRow("other") << 3 << D{1, 0} << B{false, false};
}

void Tst_Sound_App::edge_memory()
{
    QFETCH(int, mode);
    QFETCH(QList<double>, values);
    QFETCH(QList<bool>, fires);
    // One trigger takes the whole list, since each answer depends on the value before; a new
    // object per value would lose that memory.
    ZT_Classic_Edge_Trigger t;
    t.mode = mode;
    QList<bool> got;
    for (double v : values)
        got << t.take(v);
    QCOMPARE(got, fires);
}

// The expected text is the first trigger choice in each language, which shows that the translation
// is really in use.
void Tst_Sound_App::shots_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("rising");
    QTest::newRow("de") << "de" << "Steigende Flanke";
    QTest::newRow("en") << "en" << "Rising edge";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Передний фронт");
}

void Tst_Sound_App::shots()
{
    QFETCH(QString, lang);
    QFETCH(QString, rising);
    QTranslator qm;
    // German is the language of the source texts and needs no translation file. The others are
    // installed before any control is made.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    Tile_World world;
    QPixmap bell(48, 48);
    bell.fill(Qt::transparent);
    {
        QPainter g(&bell);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(QColor(255, 200, 0));
        g.setPen(Qt::NoPen);
        g.drawEllipse(QRect(8, 8, 32, 32));
    }
    world.m_host.m_images.insert(QStringLiteral("glocke"), bell);
    struct Shot {
        int typ;
        QSize size;
        // Each entry is "number=value" for one parameter, so "4=3" sets parameter 4 to 3.
        QStringList params;
        const char *look;
    };
    // The picture name sits in parameter 5 for type 124 but in parameter 9 for type 123.
    const Shot shots[] = {
        {124, {160, 60}, {"0=Klingel"}, "Linie 1"},
        {124, {160, 60}, {"0=Gong", "4=3", "2=FF8000", "5=glocke"}, "Linie 3, Grafik"},
        {123, {160, 60}, {"0=Kamera\\nöffnen", "4=0", "1=204060"}, "Linie 0"},
        {123, {160, 60}, {"0=Web", "4=2", "9=glocke", "3=00FF00"}, "Linie 2, Grafik"},
    };
    Shot_Sheet sheet(2);
    for (const Shot &s : shots) {
        ZT_GUI_Control r = tile_record(s.typ, s.size.width(), s.size.height());
        r.m_str_font = "DejaVu Sans,10,-1,0";
        r.m_align = Qt::AlignCenter;
        for (const QString &o : s.params) {
            // Splits at the first equals sign, so a value may contain further ones.
            const int eq = o.indexOf(QLatin1Char('='));
            set_param(r, o.left(eq).toInt(), o.mid(eq + 1).toUtf8());
        }
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(s.typ)(world.page(), r));
        c->resize(s.size);
        c->apply_properties();
        c->show();
        const QImage img = render(c.get());
        if (QLatin1String(s.look) == QLatin1String("Linie 3, Grafik")) {
            // Frame line at (1, 1, W - 2, H - 2), picture inside (6, 6, W - 12, H - 12).
            QCOMPARE(rgb(img, 1, 30), QString("#ff8000"));
            // The control is 160 x 60, so the picture area is 148 x 48 from (6, 6) and its centre
            // is (80, 30). That point lies inside the circle, whose fill (255, 200, 0) reads as
            // #ffc800.
            QCOMPARE(rgb(img, 80, 30), QString("#ffc800"));
        }
        sheet.add(CZT_Gui_Control::type_title(s.typ) + QLatin1Char('\n') + QString::fromUtf8(s.look), img);
    }
    auto *b = qobject_cast<CZT_Gui_Control_Button_Sound *>(gui_control_maker(124)(world.page(), tile_record(124, 10, 10)));
    std::unique_ptr<CZT_Gui_Control> keep(b);
    // Row 7 of the sound button is parameter 7, the trigger mode. The text is read while the
    // translator is installed and compared after its removal, so a mismatch does not leave the
    // function before that removal.
    const QString first = b->property_rows()[7].items.value(0);
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(first, rising);
    QVERIFY(sheet.image().save(tarno_test::shot_path(QStringLiteral("sound_app"), QStringLiteral("sound_app_%1.png").arg(lang))));
}

TARNO_TEST_MAIN(Tst_Sound_App)
#include "tst_sound_app.moc"

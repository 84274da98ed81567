/*
 * Sits between the network client and the windows derived from this class. A signal from the
 * client first updates state kept here, such as the update mark or the address tree, and then goes
 * to a virtual handler that is empty in this class. The timer drives the tick and also polls the
 * client. A language change stores the codes, swaps the translator and refreshes the pages.
 * Pictures come through two lists that own their pixmaps, so callers get borrowed pointers, and
 * those to project pictures end with clear_image_cache.
 */
#include "shell/zt_forgel_main.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimerEvent>

#include "gui/framework/zt_bounded_picture.h"
#include "gui/framework/zt_paint_pacer.h"
#include "model/zt_msg_ids.h"
#include "net/zt_forgel_network_client.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_store_hooks.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "net/zt_version.h"

CZT_Forgel_Main *g_main_window = nullptr;

namespace {
constexpr unsigned k_main_trace_module = 4;
// The counter runs from 0 to 101 before events are let in: telegrams 1 to 101 raise it, the 102nd
// finds it at 101 and takes the other branch.
constexpr int k_replay_batch = 101;

// One function for all windows, as it is set through a static method; null until then.
CZT_Forgel_Main::Page_Refresh_Fn g_page_refresh = nullptr;

const char k_main_org[] = "tarnovalis-V2";
const char k_app_global[] = "Global";
const char k_app_common[] = "Common";
} // namespace

CZT_Forgel_Main::CZT_Forgel_Main(QWidget *parent) : QMainWindow(parent)
{
    {
        // The block ends this QSettings object before reload_translator, whose set_language opens
        // the same settings again for writing.
        QSettings s{QLatin1String(k_main_org), QLatin1String(k_app_global)};
        zt_narrow_settings_file(s);
        m_str_language_main = s.value(QStringLiteral("m_str_language_main"), QStringLiteral("de")).toString();
        m_str_language_usr = s.value(QStringLiteral("m_str_language_usr"), QString()).toString();
    }
    // The store is created only further down, so without an earlier one the project's own language
    // file is skipped here and needs a later reload. The virtual calls made on the way reach this
    // class's empty versions, because the derived window is not constructed yet.
    reload_translator();

    g_main_window = this;
    // The lambda reads the global at each call instead of capturing this, so it returns null once
    // the destructor has cleared it.
    set_wait_cursor_window([]() -> QWidget * { return g_main_window; });
    g_project_store = new ZT_Project_Store;
    // The form of the settings is made when the dialog is first opened.
    g_settings = new CZT_Dlg_Settings(this, false);
    // Must come before the connects below, which take g_network_client as the sender.
    zt_set_network_client(new CZT_Forgel_Network_Client(this));

    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the sizes stay at -1 and the orientation at its initial 2, which is
    // Qt::LandscapeOrientation.
    if (screen) {
        m_orientation = map_orientation(int(screen->orientation()));
        m_screen_width = screen->size().width();
        m_screen_height = screen->size().height();
        m_icon_width = m_icon_height = base_icon_size(m_screen_width, m_screen_height);
        // QScreen reports orientationChanged only for orientations in this mask, so the connection
        // below would stay silent without it.
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                         Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
        connect(screen, &QScreen::orientationChanged, this, &CZT_Forgel_Main::slot_orientationChanged);
    }

    m_ticks.start(startTimer(100, Qt::CoarseTimer));
    auto *pacer = new ZT_Paint_Pacer(this);
    // The client is looked up at each call because the pacer, a plain child, is deleted later than
    // the client.
    pacer->set_work_waits([] { return g_network_client && g_network_client->frames_waiting(); });

    // The casts choose between two overloads of the same name. With a direct connection the slot
    // runs inside the emit, so the raw message and data pointers are used before the sender goes
    // on.
    connect(g_network_client,
            static_cast<void (CZT_Forgel_Network_Client::*)(CZT_Network_Msg *, unsigned char *)>(
                &CZT_Forgel_Network_Client::onDataReadClient),
            this,
            static_cast<void (CZT_Forgel_Main::*)(CZT_Network_Msg *, unsigned char *)>(
                &CZT_Forgel_Main::slot_onDataReadClient),
            Qt::DirectConnection);
    connect(g_network_client,
            static_cast<void (CZT_Forgel_Network_Client::*)(ZT_Addr_Tgm)>(&CZT_Forgel_Network_Client::onDataReadClient),
            this, static_cast<void (CZT_Forgel_Main::*)(ZT_Addr_Tgm)>(&CZT_Forgel_Main::slot_onDataReadClient),
            Qt::DirectConnection);
    connect(g_network_client, &CZT_Forgel_Network_Client::onConnectClient, this,
            &CZT_Forgel_Main::slot_onConnectClient, Qt::DirectConnection);
}

// Only a client or settings object whose parent is this window is deleted here; one owned
// elsewhere is left alone. The translator is taken out of the application first and is deleted
// later as a child object.
CZT_Forgel_Main::~CZT_Forgel_Main()
{
    if (m_translator_installed)
        QCoreApplication::removeTranslator(m_translator);
    m_translator_installed = false;

    // The client and the settings are children; take them down while the
    // store still exists.
    if (g_network_client && g_network_client->parent() == this)
        delete g_network_client;
    if (g_settings && g_settings->parent() == this)
        delete g_settings;

    if (g_project_store) {
        g_project_store->close();
        delete g_project_store;
        g_project_store = nullptr;
    }
    // Pointers handed out by cached_pixmap and cached_project_pixmap end here.
    for (auto &entry : m_pixmap_cache)
        delete entry.second;
    m_pixmap_cache.clear();
    for (auto &entry : m_project_image_cache)
        delete entry.second;
    m_project_image_cache.clear();
    m_project_images_too_large.clear();
    // Another window may have put itself in the global since, and its pointer must stay.
    if (g_main_window == this)
        g_main_window = nullptr;
}

void CZT_Forgel_Main::tick(int) {}

void CZT_Forgel_Main::update_title()
{
    setWindowTitle(make_title(g_project_store ? g_project_store->project_path() : QByteArray(), m_modified));
}

// Rebuilds the title only on a change. On a new window set_modified(false) therefore returns at
// once and sets no title; the first one needs update_title itself. Writing m_modified directly
// leaves the title as it was.
void CZT_Forgel_Main::set_modified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    update_title();
}

bool CZT_Forgel_Main::is_modified()
{
    return m_modified;
}

void CZT_Forgel_Main::on_connect(bool, ZT_Routes::_route) {}

void CZT_Forgel_Main::on_message(CZT_Network_Msg *, unsigned char *) {}

void CZT_Forgel_Main::on_telegram(ZT_Addr_Tgm) {}

// With this empty list refresh_all_pages has no page to refresh; a window with pages must override
// it.
QList<CZT_Gui_Control_Container *> CZT_Forgel_Main::pages()
{
    return {};
}

CZT_Gui_Control_Container *CZT_Forgel_Main::current_page()
{
    return nullptr;
}

void CZT_Forgel_Main::set_orientation(int orientation)
{
    m_orientation = map_orientation(orientation);
}

void CZT_Forgel_Main::go_page_by_guid(QString, QString) {}

void CZT_Forgel_Main::refresh_views() {}

void CZT_Forgel_Main::scale_pages(QSize) {}

void CZT_Forgel_Main::set_page_refresh(Page_Refresh_Fn fn)
{
    g_page_refresh = fn;
}

// Scaling comes last, and also happens when no refresh function is set. Null entries in the list
// are skipped.
void CZT_Forgel_Main::refresh_all_pages()
{
    const QList<CZT_Gui_Control_Container *> list = pages();
    if (g_page_refresh) {
        for (CZT_Gui_Control_Container *page : list) {
            if (page)
                g_page_refresh(page);
        }
    }
    scale_pages(size());
}

// Folds the two inverted orientations onto the upright ones, 4 to 1 and 8 to 2, and passes all
// other values through. Mapping a mapped value changes nothing, so callers may apply it twice.
int CZT_Forgel_Main::map_orientation(int qt_orientation)
{
    if (qt_orientation == Qt::InvertedPortraitOrientation)
        return Qt::PortraitOrientation;
    if (qt_orientation == Qt::InvertedLandscapeOrientation)
        return Qt::LandscapeOrientation;
    return qt_orientation;
}

// Takes 3.5 percent of the longer side, cut to a whole number, so turning the screen gives the
// same size: 1920 x 1080 and 1080 x 1920 both give 67 (from 67.2).
int CZT_Forgel_Main::base_icon_size(int screen_width, int screen_height)
{
    const float side = float(qMax(screen_width, screen_height));
    return int(side * 0.035f);
}

QString CZT_Forgel_Main::make_title(const QByteArray &project_path, bool modified)
{
    const QString product = QStringLiteral("tarnovalis");
    const QString version = QString::fromLatin1(k_zt_version_short);
    if (!project_path.isEmpty()) {
        // baseName stops at the first dot, so a path ending in "house.v2.dat" shows as "house".
        // The three texts go into one arg call, so a "%1" in a file name is not replaced in turn.
        const QString base = QFileInfo(QString::fromUtf8(project_path)).baseName();
        return (modified ? QStringLiteral("%1 %2 [%3]*") : QStringLiteral("%1 %2 [%3]")).arg(product, version, base);
    }
    // Without a project the asterisk stands in front of the title, not behind it.
    return (modified ? QStringLiteral("*%1 %2 [Unbenannt]") : QStringLiteral("%1 %2 [Unbenannt]")).arg(product, version);
}

// Hands the timer id and two callbacks to m_ticks, which was given the id of the timer started in
// the constructor. The second callback makes the client read on the timer too, beside any socket
// signal.
void CZT_Forgel_Main::timerEvent(QTimerEvent *event)
{
    m_ticks.timer_event(
        event->timerId(), [this](int ms) { tick(ms); },
        [] {
            if (g_network_client)
                g_network_client->slot_readyRead();
        });
}

// The mark is updated before on_message, so an override already sees the new state. A null message
// skips the mark but is still passed on.
void CZT_Forgel_Main::slot_onDataReadClient(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg) {
        if (msg->id == zt_msg::k_update_running)
            m_update_running = true;
        else if (msg->id == zt_msg::k_update_finished)
            m_update_running = false;
    }
    on_message(msg, data);
}

// The tree takes the value first, so an override of on_telegram can read it there. Without a tree
// the telegram is still passed on.
void CZT_Forgel_Main::slot_onDataReadClient(ZT_Addr_Tgm tgm)
{
    if (ZT_Addr_Tree *tree = zt_project_addr_tree())
        tree->apply_tgm_in_place(tgm);
    on_telegram(tgm);
}

// A lost connection ends the update mark, since the finishing message might not arrive any more
// and the mark would stay set.
void CZT_Forgel_Main::slot_onConnectClient(bool fconnected, ZT_Routes::_route r)
{
    if (!fconnected)
        m_update_running = false;
    on_connect(fconnected, r);
}

void CZT_Forgel_Main::slot_orientationChanged(Qt::ScreenOrientation orientation)
{
    // Stored here as well as in set_orientation, so the field is right even if an override does
    // not call the base version. The override gets the mapped value.
    m_orientation = map_orientation(int(orientation));
    set_orientation(m_orientation);
}

// The order matters: the codes are stored first, the old translator leaves the application before
// it is deleted, and the pages are refreshed last so that they pick up the new texts.
void CZT_Forgel_Main::set_language(const QString &language_main, const QString &language_usr)
{
    m_str_language_main = language_main;
    m_str_language_usr = language_usr;
    {
        QSettings s{QLatin1String(k_main_org), QLatin1String(k_app_global)};
        zt_keep_settings_private(s);
        s.setValue(QStringLiteral("m_str_language_main"), m_str_language_main);
        s.setValue(QStringLiteral("m_str_language_usr"), m_str_language_usr);
        s.sync();
        // Repeated because sync may have created or replaced the settings file.
        zt_keep_settings_private(s);
    }
    if (m_translator) {
        if (m_translator_installed)
            QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
        m_translator_installed = false;
    }
    m_translator = new CZT_GUITranslator(this);
    // If nothing loads, the translator object stays but is not installed; the separate flag keeps
    // it from being removed later.
    if (m_translator->load_languages(m_str_language_main, m_str_language_usr))
        m_translator_installed = QCoreApplication::installTranslator(m_translator);
    refresh_all_pages();
}

// Reads the language file of the currently open project again under unchanged codes, and writes
// both codes to the settings again.
void CZT_Forgel_Main::reload_translator()
{
    set_language(m_str_language_main, m_str_language_usr);
}

void CZT_Forgel_Main::slot_extras_lang(QAction *a)
{
    if (!a)
        return;
    const QString code = a->data().toString();
    // The modal message comes before the switch, so it still appears in the old language. The user
    // language stays as it is.
    QMessageBox::information(this, QStringLiteral("tarnovalis"),
                             tr("Anwendung muss neu gestartet werden damit Änderungen wirksam werden"),
                             QMessageBox::Ok);
    set_language(code, m_str_language_usr);
}

void CZT_Forgel_Main::replay_address_values()
{
    ZT_Addr_Tree *tree = zt_project_addr_tree();
    if (!tree)
        return;
    const ZT_Addr sender = zt_project_knx_sender();
    // Copy the entries first: a page may change the tree while it takes a
    // telegram or while events run.
    QList<ZT_Addr_Db> entries;
    for (const ZT_Addr_HG &hg : tree->hg_list())
        for (const ZT_Addr_MG &mg : hg.mg_list())
            for (const ZT_Addr_Db &db : mg.db_list())
                entries.append(db);
    int counter = 0;
    for (const ZT_Addr_Db &db : entries) {
        ZT_Addr_Tgm tgm;
        tgm.fill_from_addr_db(db, ZT_TGM_CMD_RESP, 3, 4, sender);
        // Calls on_telegram directly, not the slot, so the tree is not written with its own
        // values.
        on_telegram(tgm);
        if (counter < k_replay_batch) {
            ++counter;
        } else {
            // Socket notifiers are held back for these at most 100 ms, but timers still run, so a
            // tick can come in between two telegrams. With 101 entries or fewer this line is not
            // reached.
            QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers, 100);
            counter = 0;
        }
    }
}

// Never returns null: a picture that fails to load is cached as a null pixmap and not tried again.
// The pointer stays valid until the window is destroyed, since clear_image_cache leaves this list
// alone.
QPixmap *CZT_Forgel_Main::cached_pixmap(const QString &name)
{
    for (const auto &entry : m_pixmap_cache) {
        if (entry.first == name)
            return entry.second;
    }
    auto *pixmap = new QPixmap(name);
    m_pixmap_cache.append(qMakePair(name, pixmap));
    return pixmap;
}

QPixmap CZT_Forgel_Main::project_pixmap(const QString &name, int *size)
{
    return load_project_pixmap(name, size, nullptr);
}

// Reports the byte length of the embedded file in size, not pixels, and does so even if decoding
// fails: a 5000-byte file that is no picture gives a null pixmap and 5000.
QPixmap CZT_Forgel_Main::load_project_pixmap(const QString &name, int *size, bool *too_large_out)
{
    if (size)
        *size = 0;
    if (too_large_out)
        *too_large_out = false;
    if (!g_project_store)
        return QPixmap();
    const QByteArray file = to_local8bit(name);
    char *buffer = nullptr;
    int length = 0;
    QPixmap pixmap;
    if (g_project_store->get_file(file.constData(), &buffer, &length) && buffer && length > 0) {
        bool too_large = false;
        QSize claimed;
        // fromRawData does not copy, so the buffer must live until decoding is done and is freed
        // only below.
        pixmap = QPixmap::fromImage(zt_decode_picture(QByteArray::fromRawData(buffer, length), &claimed, &too_large));
        if (too_large)
            TRACE(1, k_main_trace_module, "PROJECT IMAGE %s: %dx%d PIXELS, MORE THAN %lld DECODED: SHOWN AS MISSING\n",
                  name.toUtf8().constData(), claimed.width(), claimed.height(), k_zt_max_decoded_pixels);
        if (too_large_out)
            *too_large_out = too_large;
        if (size)
            *size = length;
    }
    delete[] buffer;
    if (pixmap.isNull() || pixmap.width() == 0 || pixmap.height() == 0)
        return QPixmap();
    return pixmap;
}

QPixmap CZT_Forgel_Main::project_pixmap(const std::string &name_utf8, int *size)
{
    return project_pixmap(QString::fromStdString(name_utf8), size);
}

// A picture that is absent or unreadable is not remembered, so one added to the project later is
// found at the next call. Only a size refusal is kept, until clear_image_cache.
QPixmap *CZT_Forgel_Main::cached_project_pixmap(const QString &name)
{
    for (const auto &entry : m_project_image_cache) {
        if (entry.first == name)
            return entry.second;
    }
    // One refused for its size is not read and checked again at every use.
    if (m_project_images_too_large.contains(name))
        return nullptr;
    bool too_large = false;
    const QPixmap pixmap = load_project_pixmap(name, nullptr, &too_large);
    if (too_large)
        m_project_images_too_large.insert(name);
    if (pixmap.isNull() || pixmap.width() == 0 || pixmap.height() == 0)
        return nullptr;
    auto *cached = new QPixmap(pixmap);
    m_project_image_cache.append(qMakePair(name, cached));
    return cached;
}

// Deletes pixmaps that pages may still point to, so the refresh must follow at once to let them
// fetch new ones. Refused names are dropped too, which gives a replaced, smaller picture a new
// try.
void CZT_Forgel_Main::clear_image_cache()
{
    for (auto &entry : m_project_image_cache)
        delete entry.second;
    m_project_image_cache.clear();
    m_project_images_too_large.clear();
    refresh_all_pages();
}

char *CZT_Forgel_Main::read_project_file(const QString &name, int *size)
{
    if (size)
        *size = 0;
    if (!g_project_store)
        return nullptr;
    const QByteArray file = to_local8bit(name);
    char *buffer = nullptr;
    int length = 0;
    if (!g_project_store->get_file(file.constData(), &buffer, &length))
        return nullptr;
    // A returned buffer can come with a size of 0 and still has to be freed, so callers must test
    // the pointer, not the size.
    if (buffer && length > 0 && size)
        *size = length;
    return buffer;
}

QString CZT_Forgel_Main::support_launcher_path(const QString &file_name)
{
    if (QFileInfo(file_name).isAbsolute())
        return file_name;
    // "bin" is appended directly, so the folder must end in a separator: "/opt/x/" and "a.exe"
    // give "/opt/x/bin/a.exe".
    return QFile::decodeName(g_install_folder) + QLatin1String("bin") + QLatin1Char(zt_path_separator()) + file_name;
}

void CZT_Forgel_Main::start_support_launcher(const QString &file_name)
{
    const QString path = support_launcher_path(file_name);
    // Detached: the launcher runs on by itself after this window is gone.
    if (!QProcess::startDetached(path, QStringList())) {
        TRACE(1, k_main_trace_module, "FORGEL_MAIN::SUPPORT_LAUNCHER: %s not started\n", path.toUtf8().constData());
        QMessageBox::information(this, QStringLiteral("tarnovalis"),
                                 tr("Fehler beim Aufruf von ") + QLatin1Char('"') + QFileInfo(file_name).fileName() +
                                     QLatin1Char('"'),
                                 QMessageBox::Ok);
    }
}

void CZT_Forgel_Main::slot_help_quick_at()
{
    // Read from "Common", not from "Global" where the languages are kept. The value may be an
    // absolute path or a bare name in the bin folder.
    QSettings s{QLatin1String(k_main_org), QLatin1String(k_app_common)};
    start_support_launcher(
        s.value(QStringLiteral("m_str_support_launcher_eu"), QStringLiteral("TeamViewerQS_at.exe")).toString());
}

// Has no setting: the fixed name is relative, so it is looked for in the installation's bin
// folder.
void CZT_Forgel_Main::slot_help_quick_ch()
{
    start_support_launcher(QStringLiteral("TeamViewerQS_ch.exe"));
}

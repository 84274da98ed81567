/*
 * Runs the operator window: it shows the pages of a local project file, connects to the controller
 * named by the project's default route and takes over the controller's project when it differs.
 * The constructor builds the widgets, loads the local file and then builds the pages; showing the
 * window starts the connection or the wizard. From there on_connect, on_message and tick drive one
 * sequence: log-in, project identity, file transfer if needed, request for values, online. Its
 * state sits in m_logged_in, m_file_requested, m_announced_size and the countdowns. Pages reach
 * the window through the nested Gui_Host, and page handling is delegated to m_page_set.
 */
#include "app/zt_forgel_main_app.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_operator_commands.h"
#include "gui/framework/zt_gui_page_set.h"
#include "resources/zt_resources.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QWindow>
#include <QUuid>
#include <QVBoxLayout>
#include <memory>

#include "app/zt_logger_host_app.h"
#include "logger/zt_logger_main_form.h"
#include "net/zt_dlg_app_target.h"
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_visual_controls.h"
#include "store/zt_project_download.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"
#include "net/zt_version.h"

using namespace zt_msg;


namespace {
constexpr unsigned k_app_trace_module = 4;
// One week: 7 * 24 * 3600 = 604800, counted down by the 1000 ms tick.
constexpr int k_version_check_period_s = 604800;
// A file reply starts with a name field of this many bytes and the content follows it, so a
// message of 1255 bytes carries 1000 bytes of project.
constexpr int k_file_name_field = 255;
// 30 s in 100 ms ticks.
constexpr int k_transfer_idle_ticks = 300;
// Key of the stored geometry and window state. The constructor reads and closeEvent writes under
// it, so both have to use the same string.
const char k_window_org[] = "tarnovalis-APP-V2";
const char k_local_project[] = "zt_app.ztp";

// Runs fn once, at the next closing of the dialog.
template <class Fn> void on_next_close(QDialog *dlg, QObject *context, Fn fn)
{
    // The lambda needs the handle of the very connection that connect() returns only after the
    // lambda was made. Both therefore share one heap object, which is filled by the assignment and
    // lives as long as the lambda does.
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = QObject::connect(dlg, &QDialog::finished, context, [conn, fn](int result) {
        // Disconnected before fn runs: the settings dialog and the wizard are reused, and a
        // handler left from an earlier opening would run again at the next closing.
        QObject::disconnect(*conn);
        fn(result);
    });
}

// Places a dialog in the middle of the screen that shows `window` (the
// primary one when unknown), at least its layout's size and no larger than
// the screen's free area.
void app_centre_on_window_screen(QDialog *dlg, QWidget *window)
{
    QScreen *screen = nullptr;
    if (window) {
        // A widget has no window handle until its native window is created; the centre of its
        // frame then decides which screen is meant.
        if (window->windowHandle())
            screen = window->windowHandle()->screen();
        if (!screen)
            screen = QGuiApplication::screenAt(window->frameGeometry().center());
    }
    // screenAt gives null for a point outside the screens, for example after a monitor was
    // unplugged.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out task bars and docks, so the dialog is not placed beneath them.
    const QRect area = screen->availableGeometry();
    zt_fit_dialog(dlg);
    // The order decides which limit wins: the size first grows to the layout's hint and is then
    // cut to the screen. A hint 900 high on an area 800 high gives 800.
    const QSize size = dlg->size().expandedTo(dlg->minimumSizeHint()).boundedTo(area.size());
    dlg->resize(size);
    // The frame (title bar) is known once the dialog was shown.
    const QSize frame_extra = dlg->frameGeometry().size() - dlg->geometry().size();
    // Before the first showing both geometries are equal and the extra is zero. With a frame of 2
    // x 30 a dialog of 600 x 400 is centred as 602 x 430.
    const QSize outer = (size + frame_extra).boundedTo(area.size());
    const QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, area);
    // move() places the frame's corner, not that of the contents, which is why the outer size was
    // used for centring.
    dlg->move(placed.topLeft());
}

// A project file that opens and carries a project identity.
bool project_file_opens(const QByteArray &path)
{
    if (!QFileInfo::exists(QString::fromUtf8(path)))
        return false;
    // A store of its own does the test, so the project open in g_project_store is not touched by
    // it.
    ZT_Project_Store check;
    // A file that loads but has an empty m_str_gud is refused as well.
    const bool ok = check.load(path) && !check.m_project.m_str_gud.isEmpty();
    check.close_project();
    return ok;
}

// Cuts at the first dot, not the last: "/data/plant.v2.ztp" gives "plant". A name without a dot is
// returned whole.
QString project_base_name(const QByteArray &path)
{
    QString name = QFileInfo(QString::fromUtf8(path)).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
} // namespace

// ---------------------------------------------------------------------------
// Nested widgets

void CZT_Forgel_Main_App::Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

CZT_Forgel_Main_App::StackedWidget::StackedWidget(CZT_Forgel_Main_App *window, QWidget *parent)
    : QStackedWidget(parent), m_window(window)
{
    setFrameShape(QFrame::NoFrame);
}

void CZT_Forgel_Main_App::StackedWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

// A resize of the stack is what makes the pages scale. The size handed over is not used by
// scale_pages, which passes on the bar's height instead.
void CZT_Forgel_Main_App::StackedWidget::resizeEvent(QResizeEvent *event)
{
    QStackedWidget::resizeEvent(event);
    if (m_window)
        m_window->scale_pages(size());
}

// The button owns its pixmap; deleting a null pointer is allowed, so a button that never got an
// icon needs no test.
CZT_Forgel_Main_App::ToolButton::~ToolButton()
{
    delete m_icon;
}

// Replaces the owned pixmap and asks for a repaint; on_connect uses it to switch the status icon.
// A path that cannot be loaded gives a null pixmap, and the button is then painted plain black.
void CZT_Forgel_Main_App::ToolButton::set_icon(const QString &resource_path)
{
    delete m_icon;
    m_icon = new QPixmap(resource_path);
    m_icon_path = resource_path;
    update();
}

void CZT_Forgel_Main_App::ToolButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Qt::black);
    if (!m_icon || m_icon->isNull())
        return;
    // The icon is drawn as a centred square of the shorter side: a button of 200 x 60 gets side
    // 60, left 100 - 30 = 70 and top 0.
    const int side = qMin(width(), height());
    const int left = int(width() * 0.5 - side * 0.5);
    const int top = int(height() * 0.5 - side * 0.5);
    p.drawPixmap(QRect(left, top, side, side), *m_icon);
}

// ---------------------------------------------------------------------------
// Construction

CZT_Forgel_Main_App::CZT_Forgel_Main_App(QWidget *parent) : CZT_Forgel_Main(parent)
{
    // Comes ahead of the first ":/images" path: the window icon, the bar's buttons and some
    // actions load their pictures from the resources.
    zt_init_icon_resources();
    zt_register_visual_controls();
    m_play = true;
    g_app_window = this;

    setWindowIcon(QIcon(QStringLiteral(":/images/icons/logo_icon.png")));
    // These three depend on each other in this order: the menu takes the actions and is attached
    // to m_btn_menu, which build_frame makes.
    build_frame();
    build_actions();
    build_menu();

    // The project comes before the pages, which are built from its lists, and before the title,
    // which shows its name and route.
    open_local_project();
    rebuild_pages();
    update_title();

    // Until a geometry is stored, three quarters of the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 3 / 4);
    // Done after the default size was set, so that a stored geometry replaces it.
    if (g_settings) {
        g_settings->restore_geometry(QString::fromLatin1(k_window_org), this);
        g_settings->restore_window_state(QString::fromLatin1(k_window_org), this, 0);
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &CZT_Forgel_Main_App::applicationStateChanged);
    slot_orientationChanged(Qt::ScreenOrientation(m_orientation));
    m_version_countdown = k_version_check_period_s;
}


// What the pages and their controls need of this window, and the window's
// own commands they reach; the project, the mark, Login/Play, the
// connection and sending are the window's core.
class CZT_Forgel_Main_App::Gui_Host : public ZT_Core_Bound<ZT_Gui_Host>, public ZT_Operator_Commands {
public:
    explicit Gui_Host(CZT_Forgel_Main_App *w) : ZT_Core_Bound<ZT_Gui_Host>(w->m_core), m_w(w) {}
    int orientation() const override { return m_w->m_orientation; }
    bool app_mode() const override { return g_app_mode; }
    // Null both when no store exists and when the store's address tree gives no entry, so callers
    // have to test the result.
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override
    {
        return g_project_store ? g_project_store->m_addr_tree.find_addr_db(addr) : nullptr;
    }
    // False when there is no client, otherwise what the client reports for the sending.
    bool send_value(const ZT_Addr &addr, double value) override
    {
        return g_network_client && g_network_client->send_value(addr, value);
    }
    ZT_GUI_Page_List *project_gui_pages() override { return g_project_store ? &g_project_store->m_gui_pages : nullptr; }
    ZT_LOGIC_Page_List *project_logic_pages() override { return g_project_store ? &g_project_store->m_logic_pages : nullptr; }
    QPixmap *project_pixmap(const QString &name) override { return m_w->cached_project_pixmap(name); }
    void toggle_menu() override { m_w->toggleMenu(); }
    void show_target_list() override { m_w->slot_target(); }
    void reload_project() override { m_w->slot_reload(); }
    void show_wizard() override { m_w->slot_wizard(); }
    void show_program_settings() override { m_w->slot_settings(); }
    void toggle_logger() override { m_w->slot_logger(); }
    void close_window() override { m_w->close(); }
    void go_prev_page() override { m_w->goPrevPage(); }
    void go_next_page() override { m_w->goNextPage(); }
    void go_page_by_guid(const QString &from, const QString &to) override { m_w->go_page_by_guid(from, to); }
    void scale_page(CZT_Gui_Control_Container *page) override { m_w->m_page_set->scale_page(page, m_w->bar_height()); }
    // Shows the bar if the setting of either orientation allows one. Unlike set_orientation it
    // does not ask which orientation is current.
    void show_bottom_bar() override
    {
        if (g_settings && (g_settings->m_app_show_toolbar_ver || g_settings->m_app_show_toolbar_hor))
            m_w->showMenu(true);
    }
    // Without settings the factor is the neutral 1.0.
    double app_font_factor() const override { return g_settings ? double(g_settings->m_app_font_factor__) : 1.0; }
    bool pages_ready() const override { return m_w->m_page_set->pages_ready(); }
    QPixmap *cached_pixmap(const QString &name) override { return m_w->cached_pixmap(name); }
    bool update_running() const override { return m_w->m_update_running; }
    QList<CZT_Gui_Control_Container *> pages() override { return m_w->pages(); }
    QString language_main() const override { return m_w->m_str_language_main; }
    QString language_usr() const override { return m_w->m_str_language_usr; }
    void set_language(const QString &language_main, const QString &language_usr) override
    {
        m_w->set_language(language_main, language_usr);
    }
    // Missing settings count as a refusal.
    bool allow_program_start() const override { return g_settings && g_settings->m_allow_program_start != 0; }
    // The operator window edits nothing: no editor.
    bool editor() const override { return false; }
    ZT_Gui_Editor *gui_editor() override { return nullptr; }
    // The class implements both interfaces, so the host hands out itself; the pointer is valid
    // just as long as the host.
    ZT_Operator_Commands *operator_commands() override { return this; }

private:
    // Not owned. The window deletes the host in its own destructor, so the pointer does not
    // outlive its target.
    CZT_Forgel_Main_App *m_w;
};

CZT_Forgel_Main_App::~CZT_Forgel_Main_App()
{
    // The global host is cleared only if it is still this window's; one set by somebody else in
    // the meantime stays.
    if (gui_host() == m_gui_host)
        set_gui_host(nullptr);
    // The stack deletes the pages after this body: they must not reach
    // the host any more.
    for (CZT_Gui_Control_Container *page : m_page_set->pages())
        page->set_host(nullptr);
    // Deleted after the global pointer and the pages have let go of it; in the other order they
    // would hold a dangling pointer.
    delete m_gui_host;
    delete m_page_set; // not a QObject; the stack keeps the pages
    // The client outlives this part of the window; nothing of it may reach
    // the handlers any more.
    if (g_network_client)
        g_network_client->disconnect(this);
    // A full-screen menu was made without a parent and has no other owner. The other kind belongs
    // to the menu bar, and deleting it here is not this window's task.
    if (m_menu_standalone)
        delete m_menu;
    if (g_app_window == this)
        g_app_window = nullptr;
}

// Stacks banner, pages, logger and bottom bar in one column with the stretches 1, 20, 20 and 1.
// Pages and logger take turns being visible, so with banner and bar shown the shares are 1 + 20 +
// 1 = 22: a height of 880 gives about 40, 800 and 40, as far as minimum sizes allow. It also
// creates the page set and the host the pages work through.
void CZT_Forgel_Main_App::build_frame()
{
    m_central = new Frame(this);
    auto *v = new QVBoxLayout(m_central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    m_banner = new Frame(m_central);
    m_banner->setObjectName(QStringLiteral("m_banner"));
    auto *bv = new QVBoxLayout(m_banner);
    m_status_label = new QLabel(m_banner);
    m_status_label->setObjectName(QStringLiteral("m_label_status"));
    // Texts are shown literally; a "<" in one of them is not taken for markup.
    m_status_label->setTextFormat(Qt::PlainText);
    QPalette pal = m_status_label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    m_status_label->setPalette(pal);
    m_progress = new QProgressBar(m_banner);
    m_progress->setObjectName(QStringLiteral("m_progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(10);
    bv->addWidget(m_status_label);
    bv->addWidget(m_progress);
    v->addWidget(m_banner, 1);

    m_stack = new StackedWidget(this, m_central);
    m_stack->setObjectName(QStringLiteral("m_stack"));
    v->addWidget(m_stack, 20);
    // scale_pages uses m_page_set without a test, and the stack calls it from its resize event.
    // The set therefore has to exist before the stack is first laid out.
    m_page_set = new CZT_Gui_Page_Set(m_stack, this);
    m_page_set->m_logger_toggle = [this] { slot_logger(); };
    // Given to both the global pointer and the page set; the destructor undoes both before it
    // deletes the host.
    m_gui_host = new Gui_Host(this);
    set_gui_host(m_gui_host);
    m_page_set->set_host(m_gui_host);
    CZT_Forgel_Main::set_page_refresh(&gui_refresh_page);

    m_logger = new CZT_Logger_Main_Form(m_central, new ZT_Logger_Host_App(m_core, this));
    m_logger->setObjectName(QStringLiteral("m_logger"));
    v->addWidget(m_logger, 20);
    // The pages are what is seen at the start. slot_logger reads the logger's visibility to decide
    // which of the two to show next.
    m_logger->hide();

    m_bottom_bar = new Frame(m_central);
    m_bottom_bar->setObjectName(QStringLiteral("m_bottom_bar"));
    auto *h = new QHBoxLayout(m_bottom_bar);
    auto make_button = [this, h](const char *name, const char *icon) {
        auto *b = new ToolButton(m_bottom_bar);
        b->setObjectName(QString::fromLatin1(name));
        // Expanding both ways lets the buttons share the width of the bar and fill its height.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->set_icon(QString::fromLatin1(icon));
        h->addWidget(b);
        return b;
    };
    m_btn_home = make_button("m_button_home", ":/images/icons/app_bottom_home.png");
    m_btn_back = make_button("m_button_back", ":/images/icons/app_bottom_go_prev.png");
    m_btn_hide = make_button("m_button_hide", ":/images/icons/app_bottom_go_down.png");
    m_btn_menu = make_button("m_button_menu", ":/images/icons/app_bottom_settings.png");
    m_btn_status = make_button("m_button_status", ":/images/icons/online_connect_off.png");
    connect(m_btn_home, &QToolButton::clicked, this, &CZT_Forgel_Main_App::goHomePage);
    connect(m_btn_back, &QToolButton::clicked, this, &CZT_Forgel_Main_App::goPrevPage);
    connect(m_btn_hide, &QToolButton::clicked, this, &CZT_Forgel_Main_App::slot_hide_menu);
    connect(m_btn_menu, &QToolButton::clicked, this, &CZT_Forgel_Main_App::slot_menue);
    connect(m_btn_status, &QToolButton::clicked, this, &CZT_Forgel_Main_App::slot_status);
    v->addWidget(m_bottom_bar, 1);

    // The main window takes ownership of the central widget, and with it of the banner, stack,
    // logger and bar below it.
    setCentralWidget(m_central);
}

void CZT_Forgel_Main_App::build_actions()
{
    // The slots taken here have no parameter, so the checked flag that triggered() carries is
    // dropped.
    auto make = [this](const QString &text, void (CZT_Forgel_Main_App::*slot)()) {
        auto *a = new QAction(text, this);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_act_open = make(tr("Datei öffnen"), &CZT_Forgel_Main_App::slot_open);
    m_act_connect = make(tr("Verbinden"), &CZT_Forgel_Main_App::slot_connect);
    // Triggering a checkable action flips its mark by itself. slot_connect therefore ends with
    // update_title, which sets the mark from the actual connection.
    m_act_connect->setCheckable(true);
    m_act_reload = make(tr("Projekt neu laden"), &CZT_Forgel_Main_App::slot_reload);
    m_act_wizard = make(tr("Assistent"), &CZT_Forgel_Main_App::slot_wizard);
    m_act_target = make(tr("Zielsystem"), &CZT_Forgel_Main_App::slot_target);
    m_act_hor = make(tr("Horizontal"), &CZT_Forgel_Main_App::slot_hor);
    m_act_hor->setCheckable(true);
    m_act_ver = make(tr("Vertikal"), &CZT_Forgel_Main_App::slot_ver);
    m_act_ver->setCheckable(true);
    m_act_settings = make(tr("Einstellungen"), &CZT_Forgel_Main_App::slot_settings);
    m_act_logger = make(tr("Datenmonitoring"), &CZT_Forgel_Main_App::slot_logger);
    // Built by hand: close() returns bool and does not fit the slot type that the helper accepts.
    m_act_quit = new QAction(tr("Beenden"), this);
    m_act_quit->setShortcuts(QKeySequence::Quit);
    m_act_quit->setStatusTip(tr("Beendet die Anwendung"));
    connect(m_act_quit, &QAction::triggered, this, &QWidget::close);
    m_act_quick_at = new QAction(QIcon(QStringLiteral(":/images/icons/page_hor.png")), tr("Quick Support EU"), this);
    connect(m_act_quick_at, &QAction::triggered, this, &CZT_Forgel_Main::slot_help_quick_at);
    m_act_quick_ch = new QAction(QIcon(QStringLiteral(":/images/icons/page_hor.png")), tr("Quick Support Schweiz"), this);
    connect(m_act_quick_ch, &QAction::triggered, this, &CZT_Forgel_Main::slot_help_quick_ch);
    // In the constructor this runs before the local project is loaded; update_title sets both
    // states again afterwards.
    const bool route = g_project_store && g_project_store->m_routes.get_default_route();
    m_act_connect->setEnabled(route);
    m_act_reload->setEnabled(route);
}

void CZT_Forgel_Main_App::build_menu()
{
    // Kept in a member because the setting can change while the window lives, and the destructor
    // has to know which kind of menu was made.
    m_menu_standalone = g_settings && g_settings->_m_app_full_screen;
    if (m_menu_standalone) {
        // In full screen the menu bar is hidden, so the menu stands alone and is opened from the
        // bottom bar by slot_menue.
        m_menu = new QMenu;
        menuBar()->hide();
    } else {
        m_menu = menuBar()->addMenu(tr("Datei"));
    }
    m_menu->setObjectName(QStringLiteral("m_menu"));
    m_menu->addAction(m_act_reload);
    m_menu->addAction(m_act_wizard);
    m_menu->addAction(m_act_target);
    m_menu->addAction(m_act_logger);
    m_menu->addSeparator();
    m_menu->addAction(m_act_hor);
    m_menu->addAction(m_act_ver);
    m_menu->addSeparator();
    m_menu->addAction(m_act_settings);
    m_menu->addAction(m_act_quick_at);
    m_menu->addAction(m_act_quick_ch);
    m_menu->addSeparator();
    QMenu *lang = m_menu->addMenu(tr("Sprache"));
    QActionGroup *group = create_language_action_group(this);
    lang->addActions(group->actions());
    connect(group, &QActionGroup::triggered, this, &CZT_Forgel_Main::slot_extras_lang);
    m_menu->addAction(m_act_quit);
    // Orientation 1 is vertical and 2 horizontal, here as in slot_ver, slot_hor and
    // set_orientation.
    m_act_ver->setChecked(m_orientation == 1);
    m_act_hor->setChecked(m_orientation == 2);
    m_btn_menu->setMenu(m_menu);
}

// Worked out anew at each call, so a changed working folder takes effect with the next one. The
// separator is added first: "/data" becomes "/data/" and then "/data/zt_app.ztp". The path is
// UTF-8.
QByteArray CZT_Forgel_Main_App::local_project_path()
{
    const QString dir = g_settings ? g_settings->m_str_working_dir__ : QString::fromUtf8(g_default_project_folder);
    return (CZT_Dlg_Settings::with_trailing_separator(dir) + QLatin1String(k_local_project)).toUtf8();
}

// Ends in one of three ways: the file is loaded with its project record, it is loaded and given a
// new record, or m_local_error holds a text. The error is not shown here, as the window is not on
// the screen yet; setVisible shows it and then neither connects nor opens the wizard.
void CZT_Forgel_Main_App::open_local_project()
{
    m_local_error.clear();
    if (!g_project_store)
        return;
    const QByteArray path = local_project_path();
    const QString shown = QString::fromUtf8(path);
    // A new local copy: the file is made with its tables before the store
    // reads it, so that the read finds them empty.
    if (zt_file_kind(path) == ZT_File_Kind::missing) {
        // A separate store creates the file and is closed again before g_project_store opens the
        // same path. A failure is merely traced, because the load below then decides what the user
        // is told.
        ZT_Project_Store fresh;
        if (!fresh.open(path, true) || !fresh.create_tables())
            TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP: local project %s not created\n", path.constData());
        fresh.close_project();
    }
    if (!g_project_store->load(path)) {
        TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP: local project %s not opened: %s\n", path.constData(),
              g_project_store->get_last_error().constData());
        // A file of another kind and a file that cannot be opened get different texts; the second
        // one carries the store's own error.
        m_local_error = g_project_store->not_a_file()
                            ? tr("Die Datei ist kein Projekt: %1").arg(shown)
                            : tr("Fehler beim Öffnen der Datei") + QLatin1Char('\n') + shown + QLatin1Char('\n') +
                                  QString::fromUtf8(g_project_store->get_last_error());
        return;
    }
    // A record that can be read means a complete project, and nothing is written to the file.
    if (g_project_store->read_project_record()) {
        reload_translator();
        return;
    }
    // A new local copy, or one that a first start cut short left without
    // tables or project record: the missing tables and the project record
    // in one transaction. Rows the file holds stay.
    g_project_store->m_project.m_str_name = k_local_project;
    g_project_store->m_project.m_str_comment = k_local_project;
    // The new random identity does not match the controller's. The comparison in on_message thus
    // finds a difference after the first log-in and fetches the controller's project.
    g_project_store->m_project.m_str_gud = QUuid::createUuid().toString().toUtf8();
    if (!m_project.write_project_record(true)) {
        TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP: local project %s not created: %s\n", path.constData(),
              g_project_store->get_last_error().constData());
        m_local_error = tr("Fehler beim Speichern der Datei") + QLatin1Char('\n') + shown + QLatin1Char('\n') +
                        QString::fromUtf8(g_project_store->get_last_error());
        // The store is closed again, so the defaults filled in above do not pass for an open
        // project.
        g_project_store->close_project();
        return;
    }
    reload_translator();
}

// Drops what was derived from the previous project, its images and its translations. Callers run
// this before rebuild_pages, so that new pages do not pick up old pictures.
void CZT_Forgel_Main_App::project_changed()
{
    clear_image_cache();
    reload_translator();
}

// ---------------------------------------------------------------------------
// Banner and title

void CZT_Forgel_Main_App::set_banner(const QString &text, int value, bool shown)
{
    // After a failed transfer the error text stays: later texts are dropped until
    // send_boot_request clears the flag. Hiding m_banner directly still works.
    if (m_transfer_failed)
        return;
    m_status_label->setText(text);
    m_progress->setValue(value);
    m_banner->setVisible(shown);
}

QString CZT_Forgel_Main_App::banner_text() const
{
    return m_status_label->text();
}

int CZT_Forgel_Main_App::banner_value() const
{
    return m_progress->value();
}

bool CZT_Forgel_Main_App::banner_shown() const
{
    // isHidden asks about the banner itself. isVisible would also be false while the whole window
    // is not yet shown.
    return !m_banner->isHidden();
}

// Builds the title from its arguments alone. With the path "/data/zt_app.ztp", a connection and
// the host "plant" it ends in "[zt_app] - [online] plant". A null route_host means that there is
// no route, and nothing is appended.
QString CZT_Forgel_Main_App::make_app_title(const QByteArray &project_path, bool connected,
                                             const QByteArray *route_host)
{
    const QString product = QStringLiteral("tarnovalis");
    const QString version = QString::fromLatin1(k_zt_version_short);
    QString title;
    // The arguments are filled in by one arg() call, so a "%1" inside a project name is not
    // replaced in turn.
    if (!project_path.isEmpty())
        title = (connected ? QStringLiteral("%1 %2 [%3] - [online] ") : QStringLiteral("%1 %2 [%3] - [offline] "))
                    .arg(product, version, project_base_name(project_path));
    else
        title = (connected ? QStringLiteral("*%1 %2 [Unbenannt] - [online] ")
                           : QStringLiteral("%1 %2 [Unbenannt] - [offline] "))
                    .arg(product, version);
    if (route_host)
        title += QString::fromUtf8(*route_host);
    return title;
}

// Brings title, enabled state, check mark, text and icon into line with the present route and
// connection. It has to be called after a change of either; it does not watch them itself.
void CZT_Forgel_Main_App::update_title()
{
    ZT_Routes::_route *r = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    const bool connected = g_network_client && g_network_client->is_connected();
    const QByteArray path = g_project_store ? g_project_store->project_path() : QByteArray();
    m_act_reload->setEnabled(r != nullptr);
    m_act_connect->setEnabled(r != nullptr);
    m_act_connect->setChecked(connected);
    // Without a route the text and icon stay as they were; the action is disabled then.
    if (r) {
        const QString host = QString::fromUtf8(r->m_str_ip);
        if (connected) {
            m_act_connect->setText(QStringLiteral("%1 (%2)").arg(tr("Trennen"), host));
            // The icon stands for what a click will do, so a connected window shows the "off"
            // picture here. The status button shows the state itself and uses the two pictures the
            // other way round.
            m_act_connect->setIcon(QIcon(QStringLiteral(":/images/icons/online_connect_off.png")));
        } else {
            m_act_connect->setText(tr("Verbinden (%1)").arg(host));
            m_act_connect->setIcon(QIcon(QStringLiteral(":/images/icons/online_connect_on.png")));
        }
    }
    setWindowTitle(make_app_title(path, connected, r ? &r->m_str_ip : nullptr));
}

// ---------------------------------------------------------------------------
// Connection

void CZT_Forgel_Main_App::reconnect()
{
    if (!g_network_client)
        return;
    // The old connection is closed before the route is looked up, so a project without a route
    // ends up disconnected rather than on its former target.
    g_network_client->close_connection();
    ZT_Routes::_route *r = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    if (!r)
        return;
    g_network_client->connect_to_target(r);
    set_banner(tr("Warte auf Verbindung"), 10, true);
}

// Handles both the start and the end of a connection. A log-in and a requested file belong to one
// connection, so both flags are reset in either case.
void CZT_Forgel_Main_App::on_connect(bool connected, ZT_Routes::_route route)
{
    m_logged_in = false;
    m_file_requested = false;
    if (connected) {
        set_banner(tr("Verbunden, warte auf Login"), 20, true);
        m_btn_status->set_icon(QStringLiteral(":/images/icons/online_connect_on.png"));
        // The route itself, serialized, is the content of the log-in. A relay route logs in to the
        // relay first; the controller's own log-in follows when k_relay_reachable arrives.
        const QByteArray login = route.serialize();
        if (g_network_client)
            g_network_client->send_text(route.m_use_zt_dns_svr ? k_relay_login_operator : k_login_operator, login);
        // Seconds left for the answer. tick counts them down and connects again at zero.
        m_login_countdown = 30;
    } else {
        m_btn_status->set_icon(QStringLiteral(":/images/icons/online_connect_off.png"));
        m_online = false;
        m_login_countdown = 0;
        // The loss is turned into a message without data, so pages and logger learn of it in the
        // same way as of the controller's messages. It passes the log-in filter in on_message,
        // which lists this id.
        CZT_Network_Msg h{};
        int32_t tv[2] = {0, 0};
        get_time_of_day(tv);
        h.id = k_local_disconnected;
        h.size_padded = 0;
        h.size = 0;
        h.cob_id = k_msg_cob_id;
        h.time_sec = tv[0];
        h.time_usec = tv[1];
        on_message(&h, nullptr);
    }
    m_logger->set_online(connected);
    update_title();
}

void CZT_Forgel_Main_App::send_boot_request()
{
    // Has to come before set_banner, which would otherwise keep the old error text.
    m_transfer_failed = false;
    set_banner(tr("Lade Projekt"), 30, true);
    // No size announced yet. Being negative, it can never equal the size of a content that
    // arrived.
    m_announced_size = -1;
    m_transfer_idle_ticks = 0;
    // Starting point for watch_transfer, which looks for a change in this count.
    m_transfer_seen_bytes = g_network_client ? g_network_client->received_bytes() : 0;
    // Remains false if the request could not be sent; on_message then ignores a file reply and
    // watch_transfer does not wait for one.
    m_file_requested =
        g_network_client && g_network_client->send_text(k_file_request, QByteArray(boot_project_name()));
}

void CZT_Forgel_Main_App::fail_transfer(const char *reason)
{
    TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP::BOOT_PROJECT: %s (%s)\n", reason, local_project_path().constData());
    // The flag is taken back for one call so that the new error text gets through, and set
    // afterwards to hold that text.
    m_transfer_failed = false;
    set_banner(tr("Fehler beim Empfangen der Daten"), 80, true);
    m_transfer_failed = true;
}

// Called by the 100 ms tick. It ends a transfer when the connection is silent, not when it is
// slow: bytes of any kind start the count again, so a large file may take minutes. After 300 ticks
// without a byte, 300 * 100 ms = 30 s, the request counts as failed.
void CZT_Forgel_Main_App::watch_transfer()
{
    if (!m_file_requested || !g_network_client || !g_network_client->is_connected()) {
        m_transfer_idle_ticks = 0;
        return;
    }
    const quint64 bytes = g_network_client->received_bytes();
    if (bytes != m_transfer_seen_bytes) {
        m_transfer_seen_bytes = bytes;
        m_transfer_idle_ticks = 0;
        return;
    }
    if (++m_transfer_idle_ticks < k_transfer_idle_ticks)
        return;
    // With the request withdrawn, a reply that still comes in is ignored by on_message.
    m_file_requested = false;
    m_transfer_idle_ticks = 0;
    fail_transfer("nothing received for 30 s");
    // Made again by the client's own retries.
    g_network_client->drop_connection();
}

// Stores the message's text in the record and tells whether that changed anything. Empty messages
// and an unchanged text give false, which spares the caller a needless write to the file.
bool CZT_Forgel_Main_App::take_record_text(ZT_Data &record, CZT_Network_Msg *msg, unsigned char *data)
{
    if (!data || msg->size == 0)
        return false;
    const QByteArray text = zt_msg_text(msg, data);
    if (text == record.serialize())
        return false;
    record.set_text(text);
    return true;
}

// Works in three steps: messages that do not fit the present state are traced and skipped, the
// others change the window's state, and then pages and logger get the message in either case. data
// may be null, as in the message that on_connect makes itself.
void CZT_Forgel_Main_App::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    const unsigned id = msg->id;
    // Until the log-in answer only the log-in phase's messages count: 11 and
    // 12, on a relay route also 1006 and 1007.
    const bool relay = g_network_client && g_network_client->route().m_use_zt_dns_svr != 0;
    // The route asked is the one the client is using, which need not be the project's default at
    // this moment.
    const bool login_phase = id == k_login_ok || id == k_login_refused || id == k_local_disconnected ||
                             (relay && (id == k_relay_not_registered || id == k_relay_reachable));
    if (!m_logged_in && !login_phase) {
        TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP::ON_MESSAGE: %u before log-in ignored\n", id);
    } else if (id == k_login_ok && m_logged_in) {
        TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP::ON_MESSAGE: 11 while logged in ignored\n");
    } else if (!relay && (id == k_relay_not_registered || id == k_relay_reachable)) {
        TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP::ON_MESSAGE: %u on a direct route ignored\n", id);
    } else if (id == k_file_reply && !m_file_requested) {
        // Without this test a late reply, for example after the 30 s limit, would still replace
        // the local project.
        TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP::ON_MESSAGE: 26 without a request ignored\n");
    } else {
        switch (id) {
        case k_login_ok:
            m_logged_in = true;
            // The present visibility is passed back in, so the text changes without making a
            // hidden banner appear.
            set_banner(tr("Login OK, warte auf Daten.."), 35, banner_shown());
            if (g_network_client)
                g_network_client->send_cmd(k_project_identity_request);
            // Time for what follows the log-in. A file announcement, a file reply or one of the
            // online messages stops it; otherwise tick connects again.
            m_login_countdown = 20;
            break;
        case k_login_refused:
            // Stopped so that tick does not try the refused log-in again.
            m_login_countdown = 0;
            if (g_network_client)
                g_network_client->close_connection();
            m_banner->hide();
            show_box(QMessageBox::Critical, tr("Authentifizierungsfehler"));
            break;
        case k_file_reply:
            m_login_countdown = 0;
            set_banner(tr("Daten geladen"), 80, true);
            // The name field and at least one byte of content are needed, that is 256 bytes or
            // more.
            if (!data || msg->size < k_file_name_field + 1) {
                TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP::ON_MESSAGE: short file message (%u bytes) ignored\n",
                      msg->size);
                break;
            }
            m_file_requested = false;
            // With 1000 bytes announced the message must have 1255, since 1255 - 255 = 1000.
            // Without a usable announcement the size is -1 and no reply can match, so the file is
            // refused.
            if (qint64(msg->size) - k_file_name_field != m_announced_size)
                fail_transfer("file size differs from the announced one");
            else
                receive_boot_project(msg, data);
            // An announcement counts for one reply. The values are asked for after a failure as
            // well, because the pages of the old project are still shown.
            m_announced_size = -1;
            if (g_network_client)
                g_network_client->send_cmd(k_values_request);
            break;
        case k_file_request_failed:
            m_file_requested = false;
            show_box(QMessageBox::Information, tr("Fehler beim Empfangen der Daten"));
            break;
        case k_file_announce: {
            m_login_countdown = 0;
            if (!data || msg->size == 0)
                break;
            // The text must split into two parts at the semicolon, and the second is the size in
            // bytes.
            const QList<QByteArray> parts = zt_msg_text(msg, data).split(';');
            if (parts.size() != 2)
                break;
            bool size_ok = false;
            const qint64 size = parts.at(1).trimmed().toLongLong(&size_ok);
            // A size that is no number or is negative becomes -1, which makes the later reply fail
            // the comparison.
            m_announced_size = size_ok && size >= 0 ? size : -1;
            // The C locale reads the number the same way under any system language: "48000" is
            // shown as 48 kByte.
            const double kbyte = QLocale::c().toDouble(QString::fromLatin1(parts.at(1)).trimmed()) / 1000.0;
            set_banner(tr("Empfange: %1 kByte, bitte warten").arg(kbyte), 40, true);
            break;
        }
        case k_sysinfo:
            if (data && msg->size > 0 && g_project_store)
                g_project_store->m_sysinfo.set_text(zt_msg_text(msg, data));
            break;
        case k_update_running:
            // With background updates the text is set but the banner is hidden.
            if (g_settings && g_settings->m_app_netvar_update_in_background)
                set_banner(tr("Aktualisierung läuft"), 100, false);
            else
                set_banner(tr("Aktualisierung läuft"), 90, true);
            break;
        case k_update_finished:
            set_banner(tr("Aktualisierung beendet"), 100, false);
            if (g_network_client) {
                g_network_client->send_cmd(k_after_update);
                g_network_client->send_cmd(k_online_confirm);
            }
            break;
        case k_project: {
            // Left alone while the wizard is open. Closing the wizard connects again, and the new
            // log-in asks for the project identity once more.
            if (m_wizard_open || !g_project_store)
                break;
            ZT_Project remote(zt_msg_text(msg, data));
            const ZT_Project &local = g_project_store->m_project;
            // Any difference counts, not just a newer time: an older project on the controller
            // replaces the local one too. If both fields agree, the file is not fetched and the
            // values are requested at once.
            if (remote.m_str_gud != local.m_str_gud || remote.m_tm_modified != local.m_tm_modified)
                send_boot_request();
            else if (g_network_client)
                g_network_client->send_cmd(k_values_request);
            break;
        }
        // take_record_text stands ahead of the open-project test, so the record in memory is
        // updated even with no file open. Saving follows only when the text has changed.
        case k_settings_clock:
            // The file keeps the controller's clocks too: a tile's clock
            // change is made to the file's clock record.
            if (g_project_store && take_record_text(g_project_store->m_settings_clock, msg, data)
                && g_project_store->is_project_open() && !g_project_store->save_clock())
                TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP::CLOCK RECORD NOT SAVED: %s\n",
                      g_project_store->get_last_error().constData());
            break;
        // Kept in memory; unlike the clock it is not written to the file here.
        case k_settings_scene:
            if (g_project_store)
                take_record_text(g_project_store->m_settings_scene, msg, data);
            break;
        // Any of the three ends the wait for the log-in and lets tick send its keep-alive every 10
        // s.
        case k_online:
        case k_online_also:
        case k_online_confirm:
            m_online = true;
            m_login_countdown = 0;
            break;
        case k_reload_gui:
            slot_reload();
            break;
        case k_relay_not_registered:
            // A fixed German text in every interface language.
            set_banner(QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."), 100, true);
            if (g_network_client)
                g_network_client->close_connection();
            break;
        // The relay can reach the controller, so now the log-in to the controller itself is sent,
        // with the default route as its content. A new wait of 20 s begins.
        case k_relay_reachable: {
            ZT_Routes::_route *r = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
            if (r && g_network_client)
                g_network_client->send_text(k_login_operator, r->serialize());
            m_login_countdown = 20;
            break;
        }
        case k_local_disconnected:
            m_online = false;
            break;
        default:
            break;
        }
    }
    // Comes after the window's own handling: when a file reply has rebuilt the pages, the new ones
    // receive the message. Skipped messages are passed on as well, so receivers must not take an
    // arrival as proof of a log-in.
    forward_message_to_pages(msg, data);
    m_logger->on_message(msg, data);
}

// The controller's boot project replaces the local copy only once it has
// been written beside it, passed SQLite's integrity check, opened as a
// project and given the routes of the local file.
void CZT_Forgel_Main_App::receive_boot_project(CZT_Network_Msg *msg, unsigned char *data)
{
    const QByteArray local = local_project_path();
    // Copies the content out of the message, leaving out the name field. on_message has already
    // checked that at least one byte follows it.
    const QByteArray content(reinterpret_cast<const char *>(data) + k_file_name_field,
                             int(msg->size) - k_file_name_field);
    // The routes are those zt_app.ztp holds at that moment, another
    // program's included.
    QByteArray reason;
    // The open store is closed through the callback when the installer calls it. That is why the
    // local file is loaded again below, after success and after not_replaced.
    const ZT_Download_Result result = zt_install_project_download(content, local, local, &reason,
                                                                  [] { g_project_store->close_project(); });
    if (result != ZT_Download_Result::ok) {
        if (result == ZT_Download_Result::not_replaced)
            g_project_store->load(local);
        // The file could not be written (full disk, no rights) or the routes
        // not taken over: the banner hidden and the box (with SQLite's
        // reason); a damaged or foreign file kept in the banner.
        if (result == ZT_Download_Result::not_replaced || result == ZT_Download_Result::not_written ||
            result == ZT_Download_Result::routes_failed) {
            TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP::BOOT_PROJECT: %s (%s) %s\n",
                  zt_download_result_text(result), local.constData(), reason.constData());
            m_banner->hide();
            QString text = tr("Fehler beim Speichern der Datei") + QLatin1Char('\n') + QString::fromUtf8(local);
            if (!reason.isEmpty())
                text += QLatin1Char('\n') + QString::fromUtf8(reason);
            show_box(QMessageBox::Critical, text);
            set_banner(tr("Aktualisierung"), 80, false);
        } else {
            // The banner keeps this text until the next request; the box used for the other
            // failures is not shown.
            fail_transfer(zt_download_result_text(result));
        }
        return;
    }
    // A failed reload is traced and the steps below still run, so pages and title follow whatever
    // state the store is in.
    if (!g_project_store->load(local))
        TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP::BOOT_PROJECT: %s not reopened\n", local.constData());
    project_changed();
    rebuild_pages();
    update_title();
    set_banner(tr("Aktualisierung"), 80, banner_shown());
}

// ms is the period of the timer that fired, not the time gone by: 100 watches the transfer, 1000
// runs the countdowns and 10000 sends the keep-alive. Pages and logger get each of them.
void CZT_Forgel_Main_App::tick(int ms)
{
    tick_pages(ms);
    if (ms == 100)
        watch_transfer();
    if (ms == 1000) {
        // Zero means that nothing is awaited. The decrement stands behind the first test, so the
        // step from 1 to 0 fires once and the counter does not go negative.
        if (m_login_countdown > 0 && --m_login_countdown == 0) {
            TRACE(2, k_app_trace_module, "FORGEL_MAIN_APP: log-in not answered, connecting again\n");
            reconnect();
        }
        // Started again whether or not the check is switched on, so switching it on later takes
        // effect at the end of the running week.
        if (m_version_countdown > 0 && --m_version_countdown == 0) {
            if (g_settings && g_settings->m_check_version_)
                g_settings->slot_check_version();
            m_version_countdown = k_version_check_period_s;
        }
    } else if (ms == 10000) {
        if (m_online && g_network_client)
            g_network_client->send_cmd(k_keep_alive);
    }
    m_logger->tick(ms);
}

// Telegrams go straight to pages and logger; the log-in filter of on_message does not apply to
// them.
void CZT_Forgel_Main_App::on_telegram(ZT_Addr_Tgm tgm)
{
    forward_telegram_to_pages(tgm);
    m_logger->on_telegram(tgm);
}

void CZT_Forgel_Main_App::forward_message_to_pages(CZT_Network_Msg *msg, unsigned char *data)
{
    m_page_set->forward_message(msg, data);
}

void CZT_Forgel_Main_App::forward_telegram_to_pages(const ZT_Addr_Tgm &tgm)
{
    m_page_set->forward_telegram(tgm);
}

void CZT_Forgel_Main_App::tick_pages(int ms)
{
    m_page_set->tick(ms);
}

// ---------------------------------------------------------------------------
// Pages

int CZT_Forgel_Main_App::bar_height() const
{
    // A hidden bar takes no room and counts as 0. isVisible is also false before the window is
    // shown, so the constructor's rebuild gets 0 and a later resize of the stack asks again.
    return m_bottom_bar && m_bottom_bar->isVisible() ? m_bottom_bar->height() : 0;
}

QList<CZT_Gui_Control_Container *> CZT_Forgel_Main_App::pages()
{
    return m_page_set->pages();
}

CZT_Gui_Control_Container *CZT_Forgel_Main_App::current_page()
{
    return m_page_set->current_page();
}

// m_pages_ready is down while the set replaces its pages. Pointers to pages obtained before this
// call should not be used after it.
void CZT_Forgel_Main_App::rebuild_pages()
{
    m_pages_ready = false;
    ZT_Routes::_route *route = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    m_page_set->rebuild(g_project_store, route, bar_height());
    m_pages_ready = true;
}

// Uses the page set's own rule with the current default route; the route passed may be null.
bool CZT_Forgel_Main_App::isPageVisible(ZT_GUI_Page p)
{
    ZT_Routes::_route *r = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    return CZT_Gui_Page_Set::is_page_visible(p, r);
}

// The base class runs first because the rest reads m_orientation and not the argument. Each
// orientation has its own setting for the bar; with a value other than 1 or 2, or without
// settings, the bar is hidden.
void CZT_Forgel_Main_App::set_orientation(int orientation)
{
    CZT_Forgel_Main::set_orientation(orientation);
    m_act_ver->setChecked(m_orientation == 1);
    m_act_hor->setChecked(m_orientation == 2);
    const bool bar = g_settings && ((m_orientation == 1 && g_settings->m_app_show_toolbar_ver) ||
                                    (m_orientation == 2 && g_settings->m_app_show_toolbar_hor));
    m_bottom_bar->setVisible(bar);
    m_page_set->set_orientation(m_orientation);
}

void CZT_Forgel_Main_App::go_page_by_guid(QString guid_from, QString guid_to)
{
    m_page_set->go_page_by_guid(guid_from, guid_to);
}

void CZT_Forgel_Main_App::refresh_views()
{
    m_page_set->refresh_views();
}

// The size is ignored: the page set is told just how much height the bar takes.
void CZT_Forgel_Main_App::scale_pages(QSize)
{
    m_page_set->scale_pages(bar_height());
}

void CZT_Forgel_Main_App::goHomePage()
{
    m_page_set->go_home();
}

void CZT_Forgel_Main_App::goPrevPage()
{
    m_page_set->go_prev();
}

void CZT_Forgel_Main_App::goNextPage()
{
    m_page_set->go_next();
}

void CZT_Forgel_Main_App::goPage(int page)
{
    m_page_set->go_page(page);
}

// ---------------------------------------------------------------------------
// Bar and menu

void CZT_Forgel_Main_App::applicationStateChanged(Qt::ApplicationState) {}

void CZT_Forgel_Main_App::toggleMenu()
{
    // isHidden reads the bar's own state, so the toggle also works while the window is not
    // visible.
    m_bottom_bar->setVisible(m_bottom_bar->isHidden());
}

void CZT_Forgel_Main_App::showMenu(bool show)
{
    m_bottom_bar->setVisible(show);
}

void CZT_Forgel_Main_App::slot_hide_menu()
{
    m_bottom_bar->hide();
}

void CZT_Forgel_Main_App::slot_menue()
{
    // popup() returns at once, so the message handling goes on while the menu is open.
    m_menu->popup(QCursor::pos());
}

void CZT_Forgel_Main_App::slot_status()
{
    slot_target();
}

void CZT_Forgel_Main_App::slot_hor()
{
    set_orientation(2);
}

void CZT_Forgel_Main_App::slot_ver()
{
    set_orientation(1);
}

void CZT_Forgel_Main_App::slot_settings()
{
    // g_settings is a single dialog that is used again. A second call while it is open would add
    // another closing handler, and the result would be applied twice.
    if (!g_settings || m_settings_open)
        return;
    m_settings_open = true;
    on_next_close(g_settings, this, [this](int result) {
        // Cleared before the result is looked at, so a cancelled dialog can be opened again.
        m_settings_open = false;
        if (result != QDialog::Accepted)
            return;
        if (g_settings->_m_app_full_screen) {
            m_menu->close();
            showFullScreen();
        } else {
            showNormal();
        }
        // Pages take values such as the font factor from the settings, so they are built anew
        // after accepted changes.
        rebuild_pages();
    });
    // open() returns at once, so anything that depends on the result belongs in the handler above.
    g_settings->open();
}

// Swaps the two views, which share one place in the layout. The logger's visibility is the state;
// no flag is kept beside it.
void CZT_Forgel_Main_App::slot_logger()
{
    if (m_logger->isVisible()) {
        m_stack->show();
        m_logger->hide();
    } else {
        m_stack->hide();
        m_logger->show();
        m_logger->apply_settings(false);
    }
}

void CZT_Forgel_Main_App::slot_open()
{
    const QString file = choose_project_file();
    // An empty name means that the file dialog was cancelled.
    if (file.isEmpty() || !g_project_store)
        return;
    const QByteArray path = file.toUtf8();
    // Remembered before the load, which may change the store's path even when it fails.
    const QByteArray previous = g_project_store->project_path();
    // The file is first tried in a store of its own, so most bad files are refused before the open
    // project is touched. The load after it can still fail, and then the previous project is
    // loaded again.
    if (!project_file_opens(path) || !g_project_store->load(path)) {
        // The open project stays as it was.
        if (g_project_store->project_path() != previous && !previous.isEmpty())
            g_project_store->load(previous);
        show_box(QMessageBox::Information, tr("Fehler beim Öffnen der Datei"));
        return;
    }
    project_changed();
    rebuild_pages();
    update_title();
    if (g_settings) {
        // Stored after the project has opened; a file that was refused is not remembered.
        g_settings->m_str_last_project = file;
        g_settings->save_settings();
    }
}

// ---------------------------------------------------------------------------
// Wizard, target list, connect, reload

QDialog *CZT_Forgel_Main_App::create_wizard()
{
    return new CZT_Dlg_App_Wizard(this);
}

QDialog *CZT_Forgel_Main_App::create_target_list()
{
    return new CZT_Dlg_App_Target(this);
}

// A dialog of another type gives 0, which slot_target takes as the first route.
int CZT_Forgel_Main_App::target_list_choice(QDialog *dialog)
{
    auto *list = qobject_cast<CZT_Dlg_App_Target *>(dialog);
    return list ? list->selected_index() : 0;
}

QString CZT_Forgel_Main_App::choose_project_file()
{
    const QString dir = g_settings ? g_settings->m_str_working_dir__ : QString();
    return QFileDialog::getOpenFileName(this, tr("Datei öffnen"), dir, tr("ZTP Dateien (*.ztp)"));
}

// Boxes are asked for from message handlers, inside the client's read: they
// open window-modal without a loop of their own, so reading goes on.
void CZT_Forgel_Main_App::show_box(QMessageBox::Icon icon, const QString &text)
{
    auto *box = new QMessageBox(icon, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, this);
    // The box frees itself when closed. If the window goes first, it is deleted as the window's
    // child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CZT_Forgel_Main_App::slot_wizard()
{
    // One wizard at a time. The dialog is made once and reused, while its closing handler is
    // attached anew for each opening.
    if (m_wizard_open)
        return;
    if (!m_wizard)
        m_wizard = create_wizard();
    if (!m_wizard)
        return;
    m_wizard_open = true;
    // Cancelling leaves the pages alone but connects again too: project messages were skipped
    // while the wizard was open, and the new log-in brings the identity again.
    on_next_close(m_wizard, this, [this](int result) {
        if (result == QDialog::Accepted)
            rebuild_pages();
        reconnect();
        m_wizard_open = false;
    });
    // Centred on the screen, not over a window that may still be placed.
    app_centre_on_window_screen(m_wizard, this);
    m_wizard->open();
    // Showing may have made it larger (texts of the first page).
    app_centre_on_window_screen(m_wizard, this);
}

void CZT_Forgel_Main_App::slot_target()
{
    // The list is made new at each call, so it starts from the routes of the moment; a list still
    // open is thrown away with its handler.
    delete m_target_list;
    m_target_list = create_target_list();
    if (!m_target_list)
        return;
    QDialog *dlg = m_target_list;
    on_next_close(dlg, this, [this, dlg](int result) {
        if (result != QDialog::Accepted || !g_project_store)
            return;
        const int choice = target_list_choice(dlg);
        // No selection, a negative index, is taken as the first entry: -1 becomes 0. With an empty
        // list, chosen is false and the default stays as it is.
        const int index = choice < 0 ? 0 : choice;
        const QList<ZT_Routes::_route> &shown = g_project_store->m_routes.m_list_route;
        const bool chosen = index < shown.size();
        // Copied by value: `shown` refers to the store's own list, which the saving below may
        // change, while the route is still needed there.
        const ZT_Routes::_route route = chosen ? shown.at(index) : ZT_Routes::_route();
        // The choice made current in the routes as the file holds them:
        // another program's routes stay. A route gone from the file meanwhile
        // comes back with the choice.
        const bool saved = m_project.save_route_change([&](ZT_Routes &routes) {
            if (chosen)
                routes.m_route_default = unsigned(routes.find_or_add_route(route, index));
        });
        if (!saved) {
            // Not stored: the connection and the current route stay.
            TRACE(1, k_app_trace_module, "FORGEL_MAIN_APP: routes not saved: %s\n",
                  g_project_store->get_last_error().constData());
            show_box(QMessageBox::Critical, CZT_Dlg_App_Wizard::route_not_saved_text());
            return;
        }
        if (g_network_client)
            g_network_client->close_connection();
        reconnect();
    });
    dlg->open();
}

// Works as a switch: it closes an existing connection, otherwise it connects by the default route.
// Without a route the box and the wizard both open, since show_box does not wait for an answer.
void CZT_Forgel_Main_App::slot_connect()
{
    if (g_network_client && g_network_client->is_connected()) {
        g_network_client->close_connection();
        m_banner->hide();
    } else {
        if (g_network_client)
            g_network_client->close_connection();
        if (g_project_store && g_project_store->m_routes.get_default_route()) {
            reconnect();
        } else {
            show_box(QMessageBox::Information, tr("Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus."));
            slot_wizard();
        }
    }
    // Sets the action's check mark back to the real state, which the click has just flipped.
    update_title();
}

// Fetches the file without comparing identities first, for the menu, the pages and the
// controller's k_reload_gui.
void CZT_Forgel_Main_App::slot_reload()
{
    send_boot_request();
}

// ---------------------------------------------------------------------------
// Events

void CZT_Forgel_Main_App::setVisible(bool visible)
{
    // Read before the base class acts: the start below belongs to the change from hidden to
    // visible and must not run when a visible window is shown again.
    const bool was_visible = isVisible();
    CZT_Forgel_Main::setVisible(visible);
    // Not from the show event: the window is not yet on the screen there,
    // and a window manager keeps a dialog of an unknown window below a
    // full-screen one.
    if (!visible || was_visible || !isVisible())
        return;
    // A local copy that could not be read is said; no wizard is offered
    // over it, and nothing is written to it.
    if (!m_local_error.isEmpty()) {
        show_box(QMessageBox::Critical, m_local_error);
        return;
    }
    // Runs at each new showing, so a window that was hidden and comes back connects again.
    if (g_project_store && g_project_store->m_routes.get_default_route())
        reconnect();
    else
        slot_wizard();
}

void CZT_Forgel_Main_App::closeEvent(QCloseEvent *event)
{
    if (g_settings) {
        // Saved while the window is still open, under the key the constructor restores from.
        g_settings->save_geometry(QString::fromLatin1(k_window_org), this);
        g_settings->save_window_state(QString::fromLatin1(k_window_org), this, 0);
    }
    CZT_Forgel_Main::closeEvent(event);
}

void CZT_Forgel_Main_App::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleMenu();
    event->accept();
}

void CZT_Forgel_Main_App::resizeEvent(QResizeEvent *event)
{
    CZT_Forgel_Main::resizeEvent(event);
    // The layout gives a hidden widget no geometry, so the logger is given that of the stack and
    // has a fitting size when slot_logger shows it.
    m_logger->setGeometry(m_stack->geometry());
}

// Back first leaves the logger and otherwise goes to the previous page. Other keys are marked as
// not handled.
void CZT_Forgel_Main_App::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        if (m_logger->isVisible())
            slot_logger();
        else
            goPrevPage();
        return;
    }
    event->ignore();
}

// Made without a parent, so the window belongs to the caller.
CZT_Forgel_Main *zt_create_operator_window()
{
    return new CZT_Forgel_Main_App(nullptr);
}

// Both ways of showing lead to setVisible, where connecting or the wizard starts. The global
// store, settings and client therefore have to be set up before this call.
CZT_Forgel_Main *zt_show_operator_window()
{
    CZT_Forgel_Main *window = zt_create_operator_window();
    if (g_settings && g_settings->_m_app_full_screen)
        window->showFullScreen();
    else
        window->show();
    return window;
}

/*
 * Builds the developer's main window and passes events between its parts. The constructor creates
 * the forms and docks, stacks the forms as four views, restores the last view and then opens a
 * project. sync_all() moves data between the project and the editors in either direction, while
 * slot_project_view() exchanges docks, toolbars and the stored layout for each view. Connection
 * events go on to m_link, and timer ticks to the forms, the project and the link. Closing runs
 * through close_handling(), which asks about unsaved changes.
 */
#include "workbench/zt_forgel_main_dev.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "editor/zt_dlg_gui_new_control.h"
#include "editor/zt_dlg_gui_page_properties.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_dlg_gui_select_control.h"
#include "editor/zt_dlg_gui_select_page.h"
#include "editor/zt_dlg_logic_new_control.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_page_set.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "workbench/zt_dev_logger_host.h"
#include "logger/zt_logger_main_form.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "logic/framework/zt_logic_main_form.h"
#include "model/zt_msg_ids.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_dlg_bootproject.h"
#include "net/zt_address_dock.h"
#include "net/zt_online_host.h"
#include "net/zt_upload.h"
#include "shell/zt_dlg_about.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_visual_controls.h"
#include "tarno_valis_common/zt_question_box.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "store/zt_project_store.h"
#include "workbench/zt_dlg_project_navi.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"
#include "workbench/zt_service_control.h"

namespace {

const QString k_org = QStringLiteral("tarnovalis-Forgel-V2");
// 30 minutes (1800000 / 1000 / 60) until the first call of m_project.rotate_periodically().
constexpr int k_rotate_ms = 1800000;

} // namespace

CZT_Forgel_Main_Dev::CZT_Forgel_Main_Dev(QWidget *parent, ZT_Project_Host *projects)
    : CZT_Forgel_Main(parent), m_projects(projects)
{
    // Set before the forms are built, so code that runs during their construction can already
    // reach this window through the globals.
    g_main_window = this;
    g_forgel_window = this;
    g_workbench_local_help = &zt_workbench_local_help;
    zt_register_visual_controls();
    m_project.restart_autosave();
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/logo_icon.png")));

    m_views.progress = new QProgressDialog(tr("Bitte warten..."), tr("Abbrechen"), 0, 100, this);
    m_views.progress->setWindowTitle(QStringLiteral("tarnovalis"));
    m_views.progress->setMinimumDuration(3000);
    // A new QProgressDialog would show itself after its minimum duration. Reaching the maximum
    // resets it, so it stays hidden until it is used.
    m_views.progress->setValue(100);
    m_views.progress->hide();

    // Without settings the experimental controls are offered.
    const bool experimental = !g_settings || g_settings->m_experimentell_;
    m_views.dock_address = new CZT_Dlg_Dock_Address(this, &m_hosts.address);
    m_views.gui_properties = new CZT_Dlg_GUI_Control_Properties(this);
    m_views.gui_properties_addr = new CZT_Dlg_GUI_Control_Properties_Addr(this);
    // The order of these steps is fixed by what they take: the editor host needs both property
    // panels, each page selection needs its form, and the dock builder further down needs the
    // finished widgets. A pointer passed on before its widget is created would not be valid.
    m_hosts.gui_editor.set_panels(m_views.gui_properties, m_views.gui_properties_addr);
    m_views.gui_new_control = new CZT_Dlg_GUI_New_Control(this, experimental);
    m_views.hardware_form = new CZT_Hardware_Main_Form(this, &m_hosts.hardware);
    m_views.gui_form = new CZT_Gui_Main_Form(this, &m_hosts.gui);
    m_views.gui_select_page = new CZT_Dlg_GUI_Select_Page(m_views.gui_form, this);
    m_views.gui_select_control = new CZT_Dlg_Gui_Select_Control(this);
    m_views.project_navi = new CZT_Dlg_Project_Navi(this, this);
    m_views.image_library = new CZT_Dlg_GUI_Select_Image(this);
    m_views.sound_library = new CZT_Dlg_GUI_Select_Wav(this);
    m_views.logic_new_control = new CZT_Dlg_LOGIC_New_Control(this, experimental);
    m_views.logic_properties_addr = new CZT_Dlg_LOGIC_Properties_Addr(this);
    m_views.logic_form = new CZT_Logic_Main_Form(this);
    m_views.logic_select_page = new CZT_Dlg_Logic_Select_Page(m_views.logic_form, this);
    // The form owns its host.
    m_views.logger_form = new CZT_Logger_Main_Form(this, new ZT_Dev_Logger_Host(m_hosts.core, *this));
    m_views.bootproject = new CZT_Dlg_Bootproject(this);
    m_views.dock_diag = new CZT_Dlg_Dock_Bottom_Diag(this, &m_hosts.diag);
    m_views.dock_search = new CZT_Dlg_Dock_Bottom_Search(this, &m_hosts.search);

    // One widget per dock row.
    m_views.init_gui = new CZT_Forgel_Main_Init_Gui(
        this, {m_views.gui_new_control, m_views.gui_select_page, m_views.gui_select_control, m_views.gui_properties,
               m_views.gui_properties_addr, m_views.logic_new_control, m_views.logic_properties_addr,
               m_views.logic_select_page, m_views.dock_address, m_views.project_navi, m_views.dock_diag,
               m_views.dock_search});

    m_link.build();

    m_views.stack_views = new QStackedWidget(this);
    // The order here defines the view numbers: 0 hardware, 1 logic, 2 visual pages, 3 logger.
    // slot_project_view(), size_docks() and the stored last view all depend on it.
    m_views.stack_views->addWidget(m_views.hardware_form);
    m_views.stack_views->addWidget(m_views.logic_form);
    m_views.stack_views->addWidget(m_views.gui_form);
    m_views.stack_views->addWidget(m_views.logger_form);
    setCentralWidget(m_views.stack_views);

    // Keeps each form's own size policy, because slot_project_view() sets the hidden forms to
    // Ignored and needs the original when a form is shown again.
    for (int i = 0; i < m_views.stack_views->count(); ++i)
        m_view_policies.append(m_views.stack_views->widget(i)->sizePolicy());

    // Placed before the project manager opens, which centres on it; a
    // stored geometry replaces it at the first view switch.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        if (!QSettings(k_org, QStringLiteral("ViewState")).contains(QStringLiteral("_geometry")))
            place_at_first_start(screen->availableGeometry());
    // Runs after the stack and the policies are ready, since it uses both.
    slot_project_view(g_settings ? static_cast<int>(g_settings->m_last_view) : 0);
    sync_all(false);

    // The last project is opened without a question only if the option is on and its file still
    // exists; otherwise the user chooses.
    const QString last = g_settings ? g_settings->m_str_last_project : QString();
    if (g_settings && g_settings->m_open_last_project_1 && !last.isEmpty() && QFileInfo::exists(last))
        m_project.open(last);
    else
        m_project.open_chosen();

    m_views.init_gui->m_dock_bottom_search->hide();
    m_views.init_gui->m_dock_bottom_diag->hide();
    // The grid is on in both editors when there are no settings.
    m_views.init_gui->m_action_logic_raster->setChecked(!g_settings || g_settings->m_raster_on_logic);
    m_views.logic_form->repaint_pages();
    m_views.init_gui->m_action_gui_raster->setChecked(!g_settings || g_settings->m_raster_on_gui);
    m_views.gui_form->clear_selection();
    update_title();
    // With this window as context the call is dropped if the window is destroyed before the time
    // is up.
    QTimer::singleShot(k_rotate_ms, this, [this] { m_project.rotate_periodically(); });
}

CZT_Forgel_Main_Dev::~CZT_Forgel_Main_Dev()
{
    // Child widgets would otherwise be deleted by the base class destructor, after the members of
    // this class are gone. That is why the parts that still call into the hosts are deleted by
    // hand below, and their pointers set to null.
    m_hosts.uninstall();
    // Cleared only if they still belong to this window, so that another window's registration is
    // kept.
    if (g_forgel_window == this) {
        g_forgel_window = nullptr;
        g_workbench_local_help = nullptr;
    }
    // The forms go before the hosts they call (the diagnosis tabs stop
    // their channels through their host when they are hidden).
    delete m_views.stack_views;
    m_views.stack_views = nullptr;
    // The editor services the docks may still call find no form.
    m_views.gui_form = nullptr;
    delete m_views.dock_diag;
    m_views.dock_diag = nullptr;
    delete m_views.init_gui;
    m_views.init_gui = nullptr;
}

void CZT_Forgel_Main_Dev::show_at_start(bool hidden, bool tray_available)
{
    // Without a tray a hidden window could not be reached again.
    if (hidden && tray_available)
        hide();
    else
        show();
}

QRect CZT_Forgel_Main_Dev::first_start_geometry(const QRect &area)
{
    // Nine tenths of the area, centred, in whole pixels. An area of 1920 x 1080 at 0,0 gives 1728
    // x 972 at 96,54; the offset of the area is added for screens that do not start at 0.
    const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

void CZT_Forgel_Main_Dev::place_at_first_start(const QRect &area)
{
    setGeometry(first_start_geometry(area));
    // One bit for each of the four views still to be sized. Called from the constructor,
    // size_docks() returns at once because the window is not visible, and the bits stay set until
    // showEvent() tries again.
    m_size_docks = 0xf;
    size_docks(m_view);
}

void CZT_Forgel_Main_Dev::size_docks(int view)
{
    // Once per view, against the shown window's layout.
    if (view < 0 || view > 3 || !(m_size_docks & (1 << view)) || !isVisible())
        return;
    // The bit goes before the test for a stored layout, so a view with one is left alone for good.
    // For view 2 the mask is 4, and 0xf becomes 0xb.
    m_size_docks &= ~(1 << view);
    if (QSettings(k_org, QStringLiteral("_ViewState_%1").arg(view)).contains(QStringLiteral("_windowState")))
        return;
    CZT_Forgel_Main_Init_Gui *g = m_views.init_gui;
    // The left column: the palette as wide as its page titles; in the visual
    // view the property panel below it takes what the palette leaves.
    const auto palette_width = [](QDockWidget *dock, const CZT_Dlg_Palette *palette) {
        // The dock needs more width than its palette for frame and margins; that difference is
        // added to the title width. With a title of 180, a dock hint of 230 and a palette hint of
        // 210 the result is 200.
        return palette->title_width() + dock->sizeHint().width() - palette->sizeHint().width();
    };
    // The right column a fifth of the window, the view takes what is left.
    QDockWidget *right = g->m_dock_knx_addr;
    // Never narrower than the dock's minimum: a window 1728 wide gives 345, unless the minimum is
    // larger.
    resizeDocks({right}, {qMax(right->minimumSizeHint().width(), width() / 5)}, Qt::Horizontal);
    if (view == 1) {
        resizeDocks({g->m_dock_logic_new_control},
                    {palette_width(g->m_dock_logic_new_control, m_views.logic_new_control)}, Qt::Horizontal);
    } else if (view == 2) {
        resizeDocks({g->m_dock_gui_new_control}, {palette_width(g->m_dock_gui_new_control, m_views.gui_new_control)},
                    Qt::Horizontal);
        const int column = centralWidget()->height();
        // The palette gets two fifths of the height but at least its minimum, the property panel
        // the rest. A height of 900 is split into 360 and 540.
        const int palette = qMax(g->m_dock_gui_new_control->minimumSizeHint().height(), column * 2 / 5);
        resizeDocks({g->m_dock_gui_new_control, g->m_dock_gui_options_controls}, {palette, column - palette},
                    Qt::Vertical);
    }
}

ZT_Project_Host *CZT_Forgel_Main_Dev::project_host() const
{
    // A host given to the constructor takes precedence over the program's own.
    return m_projects ? m_projects : ZT_Project_Host::program();
}

// ---- Project ----

void CZT_Forgel_Main_Dev::sync_all(bool to_project)
{
    // While the editors are built from the project none of them writes into
    // it: a visual control that links a logic block reads the project's
    // logic pages, never the logic form's tabs of the project before.
    const bool was_building = m_building_editors;
    // The previous value is put back afterwards, so a call made while the editors are already
    // being built does not end that state early.
    if (!to_project)
        m_building_editors = true;
    m_views.dock_address->sync_tree(to_project);
    m_views.hardware_form->sync_pages(to_project);
    m_views.gui_form->sync_pages(to_project);
    m_views.logic_form->sync_pages(to_project);
    m_views.logger_form->apply_settings(to_project);
    m_building_editors = was_building;
    // The navigation tree and the libraries are rebuilt only after loading, once the editors have
    // their new pages.
    if (!to_project) {
        m_views.project_navi->rebuild();
        m_views.image_library->reload_images();
        m_views.sound_library->reload_sounds();
    }
    // The target button shows the address of the default route; without a store or such a route it
    // keeps its old text.
    if (g_project_store)
        if (ZT_Routes::_route *route = g_project_store->m_routes.get_default_route())
            m_views.init_gui->m_button_target->setText(QString::fromUtf8(route->m_str_ip));
}

void CZT_Forgel_Main_Dev::slot_project_exit()
{
    // Through the close handling, so that unsaved changes are asked for.
    if (close())
        QCoreApplication::quit();
}

void CZT_Forgel_Main_Dev::abandon_start()
{
    // The mark makes closeEvent() accept without questions. If the window is shown later all the
    // same, showEvent() closes it again.
    m_close_on_show = true;
    close();
}

// ---- Views ----

void CZT_Forgel_Main_Dev::slot_project_view(int num)
{
    // Changes the view in a fixed order: save the layout of the old view, switch docks and form,
    // restore the layout of the new one, then put back geometry and bottom docks. m_view keeps the
    // old number until the last line, because the saving needs it and -1 marks the first call.
    CZT_Forgel_Main_Init_Gui *g = m_views.init_gui;
    if (g_settings)
        g_settings->m_last_view = static_cast<uint32_t>(num);
    // Noted before anything changes, because the restored layout below can bring its own state for
    // the bottom docks. Diagnosis and search are meant to stay as they are across views.
    const bool diag = g->m_dock_bottom_diag->isVisible();
    const bool search = g->m_dock_bottom_search->isVisible();
    const QRect geometry = this->geometry();
    if (m_view != -1 && g_settings) {
        save_view_state();
        // Pins the window while docks come and go, so that it does not change its size with them.
        // The limits are lifted again further down.
        setFixedSize(geometry.size());
    }
    g->m_action_project_view_hardware->setChecked(num == 0);
    g->m_action_project_view_logic->setChecked(num == 1);
    g->m_action_project_view_visu->setChecked(num == 2);
    g->m_action_project_view_logger->setChecked(num == 3);

    // Per view: what shows (1) and hides (0); -1 leaves it.
    struct View_Row {
        QWidget *widget;
        int show[4];
    };
    const View_Row rows[] = {
        {g->m_dock_knx_addr, {1, 1, 1, 1}},
        {g->m_dock_gui_new_control, {0, 0, 1, 0}},
        {g->m_dock_logic_new_control, {0, 1, 0, 0}},
        {g->m_dock_logic_select_page, {0, 1, 0, 0}},
        {g->m_dock_gui_options_addr, {0, 0, 1, 0}},
        {g->m_dock_gui_options_controls, {0, 0, 1, 0}},
        {g->m_dock_logic_options_addr, {0, 1, 0, 0}},
        {g->m_ToolBar_top_logic, {0, 1, 0, 0}},
        {g->m_ToolBar_top_gui, {0, 0, 1, 0}},
        {g->m_dock_gui_select_page, {0, 0, 1, 0}},
        {g->m_dock_gui_select_control, {0, 0, 1, 0}},
    };
    // The range test protects the index into show[].
    if (num >= 0 && num <= 3)
        for (const View_Row &row : rows)
            row.widget->setVisible(row.show[num] == 1);
    if (num >= 0 && num < m_views.stack_views->count()) {
        m_views.stack_views->setCurrentIndex(num);
        // Only the shown view's minimum counts: the hidden ones would keep
        // the docks narrow.
        for (int i = 0; i < m_views.stack_views->count(); ++i)
            m_views.stack_views->widget(i)->setSizePolicy(
                i == num ? m_view_policies.value(i) : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    }
    if (g_settings) {
        g_settings->save_settings();
        // Comes after the rows have been shown and hidden, so a layout stored for this view has
        // the last word on them.
        g_settings->restore_window_state(k_org, this, num);
        // Takes effect at the first switch only: later ones set the
        // remembered geometry back below.
        g_settings->restore_geometry(k_org, this);
    }
    g->m_dock_bottom_diag->setVisible(diag);
    g->m_dock_bottom_search->setVisible(search);
    if (m_view != -1) {
        // Lifts the fixed size first; otherwise the user could no longer resize the window.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(geometry);
    }
    // Run after the restore so that the menu entry, and not the stored layout, decides which
    // switch toolbar is visible.
    slot_project_view_toggle_toolbar();
    size_docks(num);
    // The buttons are set from what is really visible now.
    g->m_button_search->setChecked(g->m_dock_bottom_search->isVisible());
    g->m_button_diag->setChecked(g->m_dock_bottom_diag->isVisible());
    m_view = num;
}

void CZT_Forgel_Main_Dev::slot_project_view_toggle_toolbar()
{
    // Exactly one of the two switch toolbars is chosen, the left one or the top one, and the
    // choice is remembered in the settings.
    const bool left = m_views.init_gui->m_action_project_view_toggle_toolbar->isChecked();
    m_views.init_gui->m_ToolBar_switch_view_left->setVisible(left);
    m_views.init_gui->m_ToolBar_switch_view_top->setVisible(!left);
    if (g_settings) {
        g_settings->m_toolbar_on_off_state = left ? 1 : 0;
        g_settings->save_settings();
    }
}

void CZT_Forgel_Main_Dev::slot_project_view_navi()
{
    m_views.init_gui->m_dock_navi->setVisible(m_views.init_gui->m_action_project_view_navi->isChecked());
}

// The diagnosis and the search dock share the bottom area, one at a time.
// ---- Tray ----

void CZT_Forgel_Main_Dev::slot_tray_activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        show();
        raise();
    } else if (reason == QSystemTrayIcon::Context) {
        // The menu is built anew for each click and deleted after exec() returns, which it does
        // only when the menu has closed.
        QMenu *menu = tray_menu();
        menu->exec(QCursor::pos());
        delete menu;
    }
}

// The caller deletes the menu; the parent only cleans up if that does not happen.
QMenu *CZT_Forgel_Main_Dev::tray_menu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Forgel Verbergen"), this, &QWidget::hide);
    menu->addAction(tr("Forgel Vordergrund"), this, [this]() {
        // show() alone would leave a minimized window minimized.
        if (isMinimized())
            showNormal();
        else
            show();
        raise();
    });
    m_service.add_tray_entries(menu->addMenu(tr("Windows Dienst")));
    return menu;
}

// ---- Close and show ----

QMessageBox::StandardButton CZT_Forgel_Main_Dev::ask(const QString &text, QMessageBox::StandardButtons buttons)
{
    // Escape and the box's close answer Cancel: a "Nein" that discards
    // edits comes only from its button.
    ZT_Question_Box box(QStringLiteral("tarnovalis"), text, buttons);
    return box.ask();
}

void CZT_Forgel_Main_Dev::notice(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, this);
    // Plain text keeps a message or file name with angle brackets from being read as rich text;
    // critical() does the same.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void CZT_Forgel_Main_Dev::critical(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool CZT_Forgel_Main_Dev::open_url(const QUrl &url) { return QDesktopServices::openUrl(url); }

void CZT_Forgel_Main_Dev::save_view_state()
{
    // Before the first view is set there is no layout that could be stored under a view number.
    if (m_view == -1 || !g_settings)
        return;
    g_settings->save_window_state(k_org, this, m_view);
    g_settings->save_geometry(k_org, this);
}

// Returns true if the window may close. The layout is saved first, so it is kept even if the user
// then cancels.
bool CZT_Forgel_Main_Dev::close_handling()
{
    save_view_state();
    if (!is_modified())
        return true;
    // Asked only with unsaved changes and a connection. A yes starts the boot project and keeps
    // the window open; any other answer leads to the question about saving.
    if (connected() && ask(tr("Bootprojekt erzeugen?"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        m_link.bootproject();
        return false;
    }
    switch (ask(tr("Projekt speichern?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // A failed save keeps the window and the mark.
        return m_project.save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void CZT_Forgel_Main_Dev::closeEvent(QCloseEvent *event)
{
    // The mark is tested first, so an abandoned start closes without questions and without storing
    // the layout.
    if (m_close_on_show || close_handling())
        event->accept();
    else
        event->ignore();
}

void CZT_Forgel_Main_Dev::showEvent(QShowEvent *event)
{
    CZT_Forgel_Main::showEvent(event);
    // Once the shown window's layout has settled.
    if (!event->spontaneous() && m_size_docks)
        QTimer::singleShot(0, this, [this] { size_docks(m_view); });
    // Deferred to the event loop, so that the window closes after this show event has been handled
    // and not inside it.
    if (m_close_on_show)
        QTimer::singleShot(0, this, &QWidget::close);
}

// ---- Tick ----

void CZT_Forgel_Main_Dev::tick(int ms)
{
    // The forms get each tick with its interval; project, link and address dock are served only by
    // the 100 ms one.
    m_views.gui_form->tick(ms);
    m_views.logic_form->tick(ms);
    m_views.logger_form->tick(ms);
    if (ms != 100)
        return;
    m_project.tick();
    m_link.keep_alive();
    m_views.dock_address->title_tick();
}

// ---- Pages ----

QList<CZT_Gui_Control_Container *> CZT_Forgel_Main_Dev::pages()
{
    // The destructor sets gui_form to null, and docks still being deleted then get an empty list.
    return m_views.gui_form ? m_views.gui_form->pages() : QList<CZT_Gui_Control_Container *>();
}

CZT_Gui_Control_Container *CZT_Forgel_Main_Dev::current_page()
{
    // A page inside a hidden view or window does not count as visible, so callers must expect null
    // whenever the visual view is not shown.
    for (CZT_Gui_Control_Container *page : pages())
        if (page->isVisible())
            return page;
    return nullptr;
}

void CZT_Forgel_Main_Dev::go_page_by_guid(QString guid_from, QString guid_to) { go_page(guid_from, guid_to); }

void CZT_Forgel_Main_Dev::step_gui_page(int step)
{
    if (!m_views.gui_form)
        return;
    QTabWidget *tabs = m_views.gui_form->tab_widget();
    // There is no wrap at the ends: with 5 tabs, a step of 1 from index 4 gives 5 and changes
    // nothing.
    const int to = tabs->currentIndex() + step;
    if (to >= 0 && to < tabs->count())
        tabs->setCurrentIndex(to);
}

void CZT_Forgel_Main_Dev::go_page(const QString &guid_from, const QString &guid_to)
{
    const QString calling = QLatin1String(k_guid_back);
    // One step of memory for "back". Going from A to B stores A; back from B shows A and leaves
    // the stored page as it is, so the way back does not overwrite its own target.
    if (!guid_from.isEmpty() && guid_to != calling)
        g_last_left_page_guid = guid_from;
    m_views.gui_form->show_page(guid_to == calling ? g_last_left_page_guid : guid_to);
}


// ---- Modified mark ----

void CZT_Forgel_Main_Dev::set_modified(bool modified)
{
    CZT_Forgel_Main::set_modified(modified);
    // Clearing the mark also clears both editors, since is_modified() asks them too and would
    // otherwise still report changes. Setting it marks only the window.
    if (!modified && m_views.gui_form) {
        m_views.gui_form->set_modified(false);
        m_views.logic_form->set_modified(false);
    }
}

bool CZT_Forgel_Main_Dev::is_modified()
{
    // A change in any one of the three places is enough: the window's own mark, the visual editor
    // or the logic editor.
    return m_modified || (m_views.gui_form && m_views.gui_form->is_modified()) || m_views.logic_form->is_modified();
}

// ---- Connection ----

bool CZT_Forgel_Main_Dev::connected() const { return m_hosts.core.connected(); }

void CZT_Forgel_Main_Dev::on_connect(bool connected_now, ZT_Routes::_route route)
{
    // The connection callbacks only pass their arguments on; the handling is in m_link.
    m_link.on_connect(connected_now, route);
}

void CZT_Forgel_Main_Dev::on_message(CZT_Network_Msg *msg, unsigned char *data) { m_link.on_message(msg, data); }

void CZT_Forgel_Main_Dev::on_telegram(ZT_Addr_Tgm tgm) { m_link.on_telegram(tgm); }

void CZT_Forgel_Main_Dev::slot_logic_connect()
{
    // Connecting and disconnecting are two modes of the logic editor that exclude each other, so
    // each slot unchecks the other's action before the cursor is updated.
    m_views.init_gui->m_action_logic_disconnect->setChecked(false);
    m_views.logic_form->update_connect_cursor();
}

void CZT_Forgel_Main_Dev::slot_logic_disconnect()
{
    m_views.init_gui->m_action_logic_connect->setChecked(false);
    m_views.logic_form->update_disconnect_cursor();
}

void CZT_Forgel_Main_Dev::slot_logic_show_value()
{
    m_views.logic_form->set_show_values(m_views.init_gui->m_action_logic_show_value->isChecked());
}

void CZT_Forgel_Main_Dev::slot_logic_raster()
{
    // The grid choice is written to the settings before the pages are repainted; without settings
    // there is only the repaint.
    if (g_settings) {
        g_settings->m_raster_on_logic = m_views.init_gui->m_action_logic_raster->isChecked() ? 1 : 0;
        g_settings->save_settings();
    }
    m_views.logic_form->repaint_pages();
}

void CZT_Forgel_Main_Dev::slot_gui_raster()
{
    if (g_settings) {
        g_settings->m_raster_on_gui = m_views.init_gui->m_action_gui_raster->isChecked() ? 1 : 0;
        g_settings->save_settings();
    }
    m_views.gui_form->clear_selection();
}


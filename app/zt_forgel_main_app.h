// The operator window: connection banner, page stack, data-monitoring form
// and the bottom bar with its menu; keeps the local project copy
// "zt_app.ztp" in step with the controller of the current route.
#pragma once

#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>

#include "model/zt_gui_page.h"
#include "shell/zt_forgel_main.h"
#include "shell/zt_open_project.h"
#include "shell/zt_window_core.h"

class CZT_Gui_Page_Set;
class CZT_Logger_Main_Form;
class QDialog;
class QLabel;
class QMenu;
class QProgressBar;

class CZT_Forgel_Main_App : public CZT_Forgel_Main {
    Q_OBJECT
public:
    // Paints its whole rectangle in one colour (black).
    class Frame : public QWidget {
    public:
        explicit Frame(QWidget *parent = nullptr) : QWidget(parent) {}
        QColor m_color = Qt::black;

    protected:
        void paintEvent(QPaintEvent *event) override;
    };

    // Black, frameless; scales the pages after each resize.
    class StackedWidget : public QStackedWidget {
    public:
        StackedWidget(CZT_Forgel_Main_App *window, QWidget *parent);

    protected:
        void paintEvent(QPaintEvent *event) override;
        void resizeEvent(QResizeEvent *event) override;

    private:
        CZT_Forgel_Main_App *m_window;
    };

    // Draws its icon as a centred square on black.
    class ToolButton : public QToolButton {
    public:
        explicit ToolButton(QWidget *parent = nullptr) : QToolButton(parent) {}
        ~ToolButton() override;
        void set_icon(const QString &resource_path);
        const QString &icon_path() const { return m_icon_path; }

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        QPixmap *m_icon = nullptr;
        QString m_icon_path;
    };

    explicit CZT_Forgel_Main_App(QWidget *parent = nullptr);
    ~CZT_Forgel_Main_App() override;

    // Working folder + "zt_app.ztp".
    static QByteArray local_project_path();
    // Name of the boot project requested from the controller.
    static const char *boot_project_name() { return "tarno_valis_boot_project.ztp"; }
    // Title of a project path, connection state and host text of the route
    // (null: none).
    static QString make_app_title(const QByteArray &project_path, bool connected, const QByteArray *route_host);

    // Closes the connection, then connects to the current route (banner
    // "Warte auf Verbindung") when there is one.
    void reconnect();
    // Pages from the project's page records, filtered by route user.
    void rebuild_pages();

    void tick(int ms) override;
    void update_title() override;
    void on_connect(bool connected, ZT_Routes::_route route) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_telegram(ZT_Addr_Tgm tgm) override;
    QList<CZT_Gui_Control_Container *> pages() override;
    CZT_Gui_Control_Container *current_page() override;
    void set_orientation(int orientation) override;
    void go_page_by_guid(QString guid_from, QString guid_to) override;
    void refresh_views() override;
    void scale_pages(QSize size) override;

    // State, for the pages and for tests.
    int login_countdown() const { return m_login_countdown; }
    int version_countdown() const { return m_version_countdown; }
    bool wizard_open() const { return m_wizard_open; }
    bool logged_in() const { return m_logged_in; }
    bool file_requested() const { return m_file_requested; }
    bool pages_ready() const { return m_pages_ready; }
    QString banner_text() const;
    int banner_value() const;
    bool banner_shown() const;
    QWidget *banner() const { return m_banner; }
    QStackedWidget *page_stack() const { return m_stack; }
    CZT_Logger_Main_Form *logger_form() const { return m_logger; }
    QWidget *bottom_bar() const { return m_bottom_bar; }
    ToolButton *status_button() const { return m_btn_status; }
    ToolButton *menu_button() const { return m_btn_menu; }
    QMenu *app_menu() const { return m_menu; }
    QAction *action_connect() const { return m_act_connect; }
    QAction *action_reload() const { return m_act_reload; }
    QAction *action_logger() const { return m_act_logger; }
    QAction *action_hor() const { return m_act_hor; }
    QAction *action_ver() const { return m_act_ver; }
    QDialog *wizard() const { return m_wizard; }
    QDialog *target_list() const { return m_target_list; }

public slots:
    void applicationStateChanged(Qt::ApplicationState state);
    void toggleMenu();
    void showMenu(bool show);
    void slot_hide_menu();
    void slot_menue();
    void slot_status();
    void slot_hor();
    void slot_ver();
    void slot_settings();
    void slot_logger();
    void slot_wizard();
    void slot_target();
    void slot_connect();
    void slot_reload();
    void slot_open();
    void goHomePage();
    void goPrevPage();
    void goNextPage();
    void goPage(int page);
    bool isPageVisible(ZT_GUI_Page p);

    // Shown by the program: after the window is on the screen, the wizard
    // (no route) or the connection.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Dialogs and boxes; tests replace them.
    virtual QDialog *create_wizard();
    virtual QDialog *create_target_list();
    // The route index an accepted target list reports.
    virtual int target_list_choice(QDialog *dialog);
    virtual QString choose_project_file();
    virtual void show_box(QMessageBox::Icon icon, const QString &text);

    // Where pages take part: every message, telegram and tick after the
    // window's own handling, and before the data-monitoring form.
    virtual void forward_message_to_pages(CZT_Network_Msg *msg, unsigned char *data);
    virtual void forward_telegram_to_pages(const ZT_Addr_Tgm &tgm);
    virtual void tick_pages(int ms);

private:
    void build_frame();
    void build_actions();
    void build_menu();
    void open_local_project();
    void set_banner(const QString &text, int value, bool shown);
    void send_boot_request();
    void receive_boot_project(CZT_Network_Msg *msg, unsigned char *data);
    // The boot project did not come: the banner says so until the next
    // request.
    void fail_transfer(const char *reason);
    // A requested file that receives nothing for this long is given up.
    void watch_transfer();
    // True when the record took the message's text (it differed).
    bool take_record_text(ZT_Data &record, CZT_Network_Msg *msg, unsigned char *data);
    // Loaded another project: languages and image cache follow.
    void project_changed();

    Frame *m_central = nullptr;
    Frame *m_banner = nullptr;
    QLabel *m_status_label = nullptr;
    QProgressBar *m_progress = nullptr;
    StackedWidget *m_stack = nullptr;
    CZT_Gui_Page_Set *m_page_set = nullptr;
    // The project, the mark, Login/Play and the connection for the hosts.
    ZT_Window_Core m_core{*this};
    // The local copy's writes (no editors, no questions).
    ZT_Open_Project m_project;
    class Gui_Host;
    Gui_Host *m_gui_host = nullptr;
    // Height the bottom bar takes from the pages.
    int bar_height() const;
    CZT_Logger_Main_Form *m_logger = nullptr;
    Frame *m_bottom_bar = nullptr;
    ToolButton *m_btn_home = nullptr;
    ToolButton *m_btn_back = nullptr;
    ToolButton *m_btn_hide = nullptr;
    ToolButton *m_btn_menu = nullptr;
    ToolButton *m_btn_status = nullptr;

    QMenu *m_menu = nullptr;
    bool m_menu_standalone = false;
    QAction *m_act_open = nullptr;
    QAction *m_act_connect = nullptr;
    QAction *m_act_reload = nullptr;
    QAction *m_act_wizard = nullptr;
    QAction *m_act_target = nullptr;
    QAction *m_act_hor = nullptr;
    QAction *m_act_ver = nullptr;
    QAction *m_act_settings = nullptr;
    QAction *m_act_logger = nullptr;
    QAction *m_act_quit = nullptr;
    QAction *m_act_quick_at = nullptr;
    QAction *m_act_quick_ch = nullptr;

    QDialog *m_wizard = nullptr;
    QDialog *m_target_list = nullptr;
    bool m_wizard_open = false;
    // Why the local copy could not be opened at start (said when shown).
    QString m_local_error;
    bool m_settings_open = false;
    int m_login_countdown = 0;
    int m_version_countdown = 604800;
    bool m_pages_ready = false;
    // Log-in accepted (11) on the current connection.
    bool m_logged_in = false;
    // A 25 is waiting for its 26 or 27.
    bool m_file_requested = false;
    // Size the 28 announced (-1: none yet).
    qint64 m_announced_size = -1;
    // 100 ms ticks without a byte while a file is requested.
    int m_transfer_idle_ticks = 0;
    quint64 m_transfer_seen_bytes = 0;
    bool m_transfer_failed = false;
};

// Builds the operator window (no parent); it sets g_app_window itself.
CZT_Forgel_Main *zt_create_operator_window();
// Builds the operator window and shows it full screen when the setting
// _m_app_full_screen is on, else as a normal window.
CZT_Forgel_Main *zt_show_operator_window();

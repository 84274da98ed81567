// The engineering workbench window, a frame: the hardware, logic,
// visualisation and data monitoring views in a central stack, the docks each
// view shows, the view, edit and tray commands and the close questions. The
// open project (ZT_Dev_Project), the online link (ZT_Dev_Online), the bottom
// docks, help and the service are sections of their own; the editors reach
// the program through the host classes of its ZT_Dev_Hosts, not through the
// window.
#pragma once

#include <QDateTime>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QSizePolicy>
#include <QUrl>
#include <QVector>

#include "shell/zt_forgel_main.h"
#include "workbench/zt_dev_bottom_docks.h"
#include "workbench/zt_dev_help.h"
#include "workbench/zt_dev_hosts.h"
#include "workbench/zt_dev_online.h"
#include "workbench/zt_dev_project.h"
#include "workbench/zt_dev_service.h"
#include "workbench/zt_dev_views.h"

class CZT_Dlg_Bootproject;
class CZT_Dlg_Dock_Address;
class CZT_Dlg_Dock_Bottom_Diag;
class CZT_Dlg_Dock_Bottom_Search;
class CZT_Dlg_GUI_Control_Properties;
class CZT_Dlg_GUI_Control_Properties_Addr;
class CZT_Dlg_GUI_New_Control;
class CZT_Dlg_GUI_Select_Page;
class CZT_Dlg_Gui_Select_Control;
class CZT_Dlg_LOGIC_New_Control;
class CZT_Dlg_LOGIC_Properties_Addr;
class CZT_Dlg_Logic_Select_Page;
class CZT_Dlg_Project_Navi;
class CZT_Dlg_GUI_Select_Image;
class CZT_Dlg_GUI_Select_Wav;
class CZT_Forgel_Main_Init_Gui;
class CZT_Gui_Main_Form;
class CZT_Hardware_Main_Form;
class CZT_Logger_Main_Form;
class CZT_Logic_Main_Form;
class QStackedWidget;
class ZT_Address_Dock;
class ZT_Project_Host;

class CZT_Forgel_Main_Dev : public CZT_Forgel_Main {
    Q_OBJECT
public:
    // projects: the project dialogs' folders and questions (null: the
    // program's).
    explicit CZT_Forgel_Main_Dev(QWidget *parent = nullptr, ZT_Project_Host *projects = nullptr);
    ~CZT_Forgel_Main_Dev() override;

    // The project manager was left with "Beenden" while no project was open.
    bool start_abandoned() const { return m_close_on_show; }
    // That start ends: the window closes.
    void abandon_start();
    // Hidden into the tray when asked and a tray exists, else shown.
    void show_at_start(bool hidden, bool tray_available);
    // Where the window opens while no geometry is stored: most of the
    // screen's free area, in its middle.
    static QRect first_start_geometry(const QRect &area);
    // A start without stored geometry: the window takes first_start_geometry
    // of `area`, and each view shown without a stored layout sizes its
    // docks so that the palettes' page titles and the property rows show.
    void place_at_first_start(const QRect &area);

    // Base operations.
    void tick(int ms) override;
    void set_modified(bool modified) override;
    bool is_modified() override;
    void on_connect(bool connected, ZT_Routes::_route route) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_telegram(ZT_Addr_Tgm tgm) override;
    QList<CZT_Gui_Control_Container *> pages() override;
    CZT_Gui_Control_Container *current_page() override;
    void go_page_by_guid(QString guid_from, QString guid_to) override;

    // The window's sections: its views and docks, and the host classes the
    // editors reach the program through.
    const ZT_Dev_Views &views() const { return m_views; }
    ZT_Dev_Hosts &hosts() { return m_hosts; }
    ZT_Dev_Project &project() { return m_project; }
    ZT_Dev_Online &online() { return m_link; }
    ZT_Dev_Bottom_Docks &bottom_docks() { return m_bottom; }
    ZT_Dev_Help &help() { return m_help; }
    ZT_Dev_Service &service() { return m_service; }
    // The project dialogs' folders and questions.
    ZT_Project_Host *project_host() const;
    // sync_all is building the editors from the project.
    bool building_editors() const { return m_building_editors; }
    // Steps the visualisation tabs by one, within their range.
    void step_gui_page(int step);
    // Connected to a controller (the close then offers the boot project).
    virtual bool connected() const;

    // Views, docks and commands, for the window's parts and for tests.
    int view() const { return m_view; }
    CZT_Forgel_Main_Init_Gui *init_gui() const { return m_views.init_gui; }
    QStackedWidget *stack_views() const { return m_views.stack_views; }
    CZT_Gui_Main_Form *gui_form() const { return m_views.gui_form; }
    CZT_Logic_Main_Form *logic_form() const { return m_views.logic_form; }
    CZT_Logger_Main_Form *logger_form() const { return m_views.logger_form; }
    CZT_Hardware_Main_Form *hardware_form() const { return m_views.hardware_form; }
    CZT_Dlg_Dock_Address *dock_address() const { return m_views.dock_address; }
    CZT_Dlg_Dock_Bottom_Diag *dock_diag() const { return m_views.dock_diag; }
    CZT_Dlg_Dock_Bottom_Search *dock_search() const { return m_views.dock_search; }
    CZT_Dlg_Project_Navi *project_navi() const { return m_views.project_navi; }
    // The project's image and sound libraries, reloaded with every project.
    CZT_Dlg_GUI_Select_Image *image_library() const { return m_views.image_library; }
    CZT_Dlg_GUI_Select_Wav *sound_library() const { return m_views.sound_library; }
    CZT_Dlg_Bootproject *bootproject_dialog() const { return m_views.bootproject; }

    // Edit commands and the receivers of their routing table.
    enum Edit_Cmd { k_edit_delete, k_edit_copy, k_edit_cut, k_edit_paste };
    // Hands the command through the table; the names of the receivers
    // reached, in order.
    QStringList route_edit(Edit_Cmd cmd);

    // Loads every editor from the project (false) or writes them into it.
    void sync_all(bool to_project);
    // The close handling; false when the close is refused.
    bool close_handling();

signals:
    void onRefreshMenu();

public slots:
    void slot_project_exit();
    void slot_project_view(int num);
    void slot_project_view_hardware() { slot_project_view(0); }
    void slot_project_view_logic() { slot_project_view(1); }
    void slot_project_view_visu() { slot_project_view(2); }
    void slot_project_view_logger() { slot_project_view(3); }
    void slot_project_view_navi();
    void slot_project_view_toggle_toolbar();
    void slot_edit_undo();
    void slot_edit_redo();
    void slot_edit_copy();
    void slot_edit_cut();
    void slot_edit_paste();
    void slot_edit_delete();
    void slot_edit_select_all();
    void slot_logic_connect();
    void slot_logic_disconnect();
    void slot_logic_show_value();
    void slot_logic_raster();
    void slot_gui_raster();
    void slot_extras_settings();
    void slot_edit_images();
    void slot_edit_wav();
    void slot_edit_lng();
    void slot_tray_activated(QSystemTrayIcon::ActivationReason reason);
    // The tray's context menu, built each time (the caller runs it).
    QMenu *tray_menu();

public:
    // Questions of the window and its sections; tests answer them. Escape
    // and the box's close answer Cancel, also without a Cancel button.
    virtual QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons);
    virtual void notice(const QString &text);
    // The critical box of a failed service command.
    virtual void critical(const QString &text);
    // The desktop's browser; false when it cannot open the address.
    virtual bool open_url(const QUrl &url);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Window state of the shown view and the geometry, stored.
    void save_view_state();
    // Shows the page; the calling-page GUID goes back to the page that
    // called.
    void go_page(const QString &guid_from, const QString &guid_to);

    // First: the views' editors reach the program through them while they
    // are built.
    ZT_Dev_Hosts m_hosts{*this};
    ZT_Dev_Views m_views;
    ZT_Dev_Project m_project{*this};
    ZT_Dev_Online m_link{*this};
    ZT_Dev_Bottom_Docks m_bottom{m_views};
    ZT_Dev_Help m_help{*this};
    ZT_Dev_Service m_service{*this};
    ZT_Project_Host *m_projects = nullptr;
    int m_view = -1;
    // No geometry was stored at the start: the views (bits 0 to 3) whose
    // docks are still to be sized when first shown without a stored layout.
    int m_size_docks = 0;
    void size_docks(int view);
    // The views' own size policies; hidden views ignore theirs.
    QVector<QSizePolicy> m_view_policies;
    bool m_close_on_show = false;
    // sync_all is building the editors from the project.
    bool m_building_editors = false;
};

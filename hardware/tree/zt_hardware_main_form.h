// The hardware configuration view: a category tree of the controller's
// settings pages (one row table: category, label, type id, maker, help
// page) beside the page shown. Pages are made on first choice and kept; the
// form hands them the window's calls, ticks them once a second while shown
// and polls them every sixth tick. It is the pages' host (ZT_HW_Form): it
// keeps its own changed mark and passes the rest on to the window's host.
//
// A new page is its row of page_rows() switched on (the row's null maker
// becomes &make_page<Class>, its header included in the table's file, its
// library added to this folder's DEPENDS), its form and its class on
// CZT_HW_Settings_Base (zt_hw_settings_base.h). Page tests use
// tests/support/hw_test_host.h: HW_Test_Rig, a host on the fake controller.
#pragma once

#include <QMap>
#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_form.h"

class CZT_HW_Settings_Base;
class CZT_HW_Settings_Main;
class QTreeWidget;
class QTreeWidgetItem;
struct CZT_Network_Msg;
struct ZT_Addr_Tgm;

namespace Ui {
class CZT_Hardware_Main_Form;
}

class CZT_Hardware_Main_Form : public QWidget, public ZT_HW_Form {
    Q_OBJECT
public:
    // The folder of the form's help pages and its general page.
    static constexpr const char *k_help_folder = "data_html/zt_forgel/01_hw_config/";
    static constexpr const char *k_help_general = "zt-forgel-hw-config.html";
    // Type ids above this show the overview.
    static constexpr int k_max_type = 32;

    enum Category { k_no_entry = -1, k_general = 0, k_buses = 1, k_functions = 2 };
    enum Row_Flag : unsigned {
        k_row_can_esd = 1,        // only with the program setting m_show_can_esd
        k_row_stays_enabled = 2,  // enabled in Login/Play (acts on the controller itself)
    };
    using Page_Maker = QWidget *(*)(QWidget *parent, ZT_HW_Form *owner);
    struct Page_Row {
        int category;          // Category; k_no_entry: shown only through show_page
        const char *label;     // translated in this class's context
        const char *label_arg; // fills "%1" of the label untranslated, or null
        int type;              // page type id
        const char *class_name;
        Page_Maker make;       // null while the page is not built: no entry, overview
        const char *help;      // file in k_help_folder; null: k_help_general
        unsigned flags;        // Row_Flag
    };
    // In tree order; the rows without entry last.
    static const QVector<Page_Row> &page_rows();
    // The row of a type id in page_rows(), or null.
    static const Page_Row *page_row(int type);
    // The row of a type id in this form's table, or null.
    const Page_Row *row(int type) const;
    // The category captions (untranslated), by Category.
    static const QVector<const char *> &categories();

    template <class Page>
    static QWidget *make_page(QWidget *parent, ZT_HW_Form *owner)
    {
        return new Page(parent, owner);
    }

    // host: the window's services; may be null (nothing to send). rows: the
    // row table (null: page_rows(); a test gives its own).
    CZT_Hardware_Main_Form(QWidget *parent, ZT_HW_Form *host, const QVector<Page_Row> *rows = nullptr);
    ~CZT_Hardware_Main_Form() override;

    // Shows the page of a type id, made on first use; unknown types, 0
    // (categories) and rows without a page show the overview.
    void show_page(int type);
    // The page shown, and its type (0 for the overview).
    QWidget *current_page() const;
    int current_type() const { return m_current_type; }
    // The created page of a type, or null (the search dock reaches the
    // time-switch and scene pages through it).
    QWidget *page(int type) const;
    CZT_HW_Settings_Main *overview() const { return m_overview; }
    // Every created page's base, in creation order (the overview first).
    const QList<CZT_HW_Settings_Base *> &settings_pages() const { return m_pages; }

    // Every created page loads (false) or stores (true, then the form's mark
    // is cleared).
    void sync_pages(bool to_project);
    // The window's calls, passed to every created page.
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(const ZT_Addr_Tgm &tgm);
    void on_connect(bool connected);
    void set_online(bool online);
    // While visible, every created page takes the command.
    void edit_delete();
    void edit_copy();
    void edit_cut();
    void edit_paste();
    // While visible: opens the help page of the current entry; false while
    // hidden (the window asks the next editor).
    bool show_context_help();
    // The form's one-second tick: every page's tick, every sixth a poll.
    void tick();
    int timer_id() const { return m_timer_id; }
    // Stops the one-second timer while the form stays shown; tick() then
    // runs only when called (tests drive it).
    void stop_timer();

    // Asks for a password ("Passwort") and compares its MD5 digest with
    // `expected_md5`; "Falsches Passwort" and false on a difference, false
    // without a box when cancelled.
    static bool ask_password(QWidget *parent, const QString &expected_md5);

    // ZT_HW_Form: the form's own mark, the rest from the window's host.
    void set_modified(bool modified) override;
    bool is_modified() const { return m_modified; }
    ZT_Project_Store *store() override;
    bool connected() const override;
    bool play() const override;
    bool send_text(unsigned int id, const QByteArray &text) override;
    bool send_cmd(unsigned int id) override;
    bool send_data(unsigned int id, const QByteArray &data) override;
    bool upload_addresses() override;
    void apply_play() override;
    QString working_dir() const override;
    ZT_Address_Dock *address_dock() override;
    QList<CZT_Gui_Control_Container *> pages() override;
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    void help_local(const QString &path) override;
    bool show_can_esd() const override;
    void logout_controller() override;
    void record_raw(unsigned int channel, bool on) override;
    QString install_folder() const override;
    QString open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter) override;

    QTreeWidget *tree() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    void build_tree();
    // Enables a page shown by the Login/Play flag (rows that stay enabled
    // and the overview excepted).
    void apply_enabled(QWidget *page, int type);

    Ui::CZT_Hardware_Main_Form *ui;
    ZT_HW_Form *m_host;
    const QVector<Page_Row> *m_rows;
    CZT_HW_Settings_Main *m_overview = nullptr;
    QList<CZT_HW_Settings_Base *> m_pages;
    QMap<int, QWidget *> m_page_by_type;
    int m_current_type = 0;
    int m_timer_id = -1;
    int m_ticks = 0;
    bool m_modified = false;
    bool m_sized = false;
};

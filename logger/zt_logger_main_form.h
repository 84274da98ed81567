// The data-monitoring form: the project's logger views as tabs, the download
// of the controller's log database for a time range, its plot, live view of
// arriving telegrams and the log database's status.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "logger/zt_logger_host.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_network_msg.h"
#include "settings_records/zt_settings_logger.h"

class QCPGraph;
class QCustomPlot;
class QDateEdit;
class QFrame;
class QLabel;
class QDialog;
class QTreeWidgetItem;
class CZT_Dlg_Dock_Address_Item_UG;
class CZT_Logger_Addr;
class CZT_Logger_Export;
class CZT_Logger_Main_Form_Tree;
class CZT_Logger_SQL;
class CZT_Logger_View_Global;
class QMenu;
class QProgressBar;
class QSplitter;
class QToolBox;
class QToolButton;
class QWheelEvent;
class QMouseEvent;

// The records arrive as they lie in memory on the controller.
static_assert(std::is_standard_layout<ZT_Log_Record>::value, "log record layout");
static_assert(std::is_trivially_copyable<ZT_Log_Record>::value, "log records are copied as bytes");
static_assert(offsetof(ZT_Log_Record, m_tgm) == 0, "log record layout");
static_assert(offsetof(ZT_Log_Record, m_time) == 300, "log record layout");

class CZT_Logger_Main_Form : public QWidget {
    Q_OBJECT
public:
    // Time-range codes of "Daten laden".
    enum Range_Code {
        k_range_today = 0,
        k_range_yesterday = 1,
        k_range_two_days = 2,
        k_range_last_7_days = 3,
        k_range_last_4_weeks = 4,
        k_range_from_fields = 5,
        k_range_this_week = 30,
        k_range_previous_week = 31,
        k_range_this_month = 40,
        k_range_previous_month = 41,
    };
    // A download stops gathering beyond this many records (304 bytes each):
    // one channel's record list holds them all, and the download and the
    // drawn channel stay below 4 GB together.
    static constexpr std::size_t k_max_records = 6000000;
    // Plot numbers from the project are held to these when drawing (the
    // ranges of the settings dialogs).
    static constexpr int k_max_decimal_y = 99;
    static constexpr int k_max_raster_width = 99;
    static constexpr int k_max_line_width = 100;
    static constexpr int k_min_live_view_secs = 10;
    static constexpr int k_max_live_view_secs = 32000;
    // A tool tip's time beyond this many seconds from 1970 is not shown.
    static constexpr double k_max_tip_secs = 1e11;
    // Seconds without 559/560/561 after which a request is given up.
    static constexpr int k_request_timeout_s = 60;
    // Zoom in stops at this span of the time axis.
    static constexpr int64_t k_min_zoom_span_s = 60;

    // The form owns the host; null gives the defaults of ZT_Logger_Host.
    explicit CZT_Logger_Main_Form(QWidget *parent = nullptr, ZT_Logger_Host *host = nullptr);
    ~CZT_Logger_Main_Form() override;

    // --- what the main windows call ---------------------------------------
    // Every controller message after the window's own handling (the local
    // 1100 included); data is null without payload.
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(ZT_Addr_Tgm tgm);
    void tick(int ms);
    void set_online(bool connected);
    // true: sends the logger settings when changed and connected; false:
    // view tabs rebuilt from the project's logger views, mark cleared.
    void apply_settings(bool upload);
    void upload_settings();
    // Opens the help page while the form is shown in the engineering window.
    bool show_help();
    void refresh() {}

    // --- used by the parts of the form ------------------------------------
    void update_buttons();
    void set_modified(bool modified);
    // The view of the current tab, or null.
    ZT_Settings_Logger_View *current_view();
    // Live view when "Live View" is on, else the downloaded records.
    void redraw();
    void render_view();
    void start_live_view();
    void setup_axes(double lowest, double highest, int64_t start, int64_t end);
    void style_graph(QCPGraph *graph, const ZT_Settings_Logger_CH &channel);
    // Appends a tab for the view and makes it current.
    CZT_Logger_Main_Form_Tree *add_view_tab(const QByteArray &guid, const QByteArray &name);
    // The row of a channel's address; null without channel or address entry.
    CZT_Dlg_Dock_Address_Item_UG *add_channel_item(CZT_Logger_Main_Form_Tree *tree, ZT_Settings_Logger_CH *ch);
    // Check box, name and legend colours of the row from the channel.
    void apply_channel_to_item(QTreeWidgetItem *item, const ZT_Settings_Logger_CH *ch);
    CZT_Logger_Main_Form_Tree *current_tree() const;
    CZT_Logger_Main_Form_Tree *tree_at(int index) const;
    // The channel settings dialog for the address's channel.
    void edit_channel(const ZT_Addr &addr);
    ZT_Logger_Host *host() const { return m_host.get(); }
    // The project's entry of the address; null without a project or entry.
    ZT_Addr_Db *find_addr_db(const ZT_Addr &addr) const;
    ZT_Settings_Logger *logger();
    // Keyboard modifiers of the application (Alt names a dropped channel).
    virtual Qt::KeyboardModifiers keyboard_modifiers() const;
    // A drop left this many addresses out of a full view: says so.
    void addresses_refused(int refused);
    CZT_Logger_Addr *addr_dialog() const { return m_dlg_addr; }
    CZT_Logger_View_Global *view_dialog() const { return m_dlg_view; }
    // Created on first use.
    CZT_Logger_SQL *sql_dialog();
    CZT_Logger_Export *export_dialog();
    bool has_sql_dialog() const { return m_dlg_sql != nullptr; }

    // Start and end (Unix seconds) of a range code at the local date-time
    // now; from and to are the date fields' dates (code 5 only).
    static bool time_range(int code, const QDateTime &now, const QDate &from, const QDate &to, uint32_t *start,
                           uint32_t *end);
    // Upper end of the value axis: highest + pad / 10, unless that leaves
    // values above the axis or no span; then a tenth of the span (1 when
    // flat) above the highest.
    static double axis_top(double lowest, double highest, double pad);
    // Thinning step: records at 0, step + 1, 2 (step + 1), ... are drawn.
    static int thinning_step(int records, int width);
    // Status line while records arrive, for the count received so far.
    static QString received_text(uint32_t received);
    // Status line once the records are drawn.
    static QString records_text(std::size_t records);

    // --- state, for the other parts and for tests --------------------------
    bool is_online() const { return m_online; }
    bool is_modified() const { return m_modified; }
    bool request_waiting() const { return m_waiting; }
    const std::vector<ZT_Log_Record> &downloaded() const { return m_list_log; }
    uint32_t received_count() const { return m_received; }
    int64_t shown_start() const { return m_start; }
    int64_t shown_end() const { return m_end; }
    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }
    QString status_text() const;
    QCustomPlot *plot() const { return m_plot; }
    QToolBox *tool_box() const { return m_toolbox; }
    QSplitter *splitter() const { return m_splitter; }
    QFrame *bar() const { return m_bar; }
    QProgressBar *progress_bar() const { return m_progress; }
    QLabel *modified_label() const { return m_label_modified; }
    QDateEdit *date_from() const { return m_date_from; }
    QDateEdit *date_to() const { return m_date_to; }
    QToolButton *button_update() const { return m_btn_update; }
    QToolButton *button_play() const { return m_btn_play; }
    QToolButton *button_remove_view() const { return m_btn_remove_view; }
    QToolButton *button_add_view() const { return m_btn_add_view; }
    QToolButton *button_edit() const { return m_btn_edit; }
    QToolButton *button_close() const { return m_btn_close; }
    QToolButton *button_info() const { return m_btn_info; }
    QToolButton *button_zoom_plus() const { return m_btn_zoom_plus; }
    QToolButton *button_zoom_minus() const { return m_btn_zoom_minus; }
    int splitter_saved() const { return m_splitter_saved; }
    // Tests lower the record limit of a download (k_max_records unless set).
    void set_record_limit(std::size_t records) { m_record_limit = records; }
    // The live-view graph of the current view's address i, or null.
    QCPGraph *live_graph(int index) const;
    const QString &last_tool_tip() const { return m_tool_tip; }

public slots:
    void slot_button_update_clicked();
    void slot_button_update_clicked(int code);
    void slot_button_1() { slot_button_update_clicked(0); }
    void slot_button_2() { slot_button_update_clicked(1); }
    void slot_button_3() { slot_button_update_clicked(2); }
    void slot_button_4() { slot_button_update_clicked(3); }
    void slot_button_5() { slot_button_update_clicked(4); }
    void slot_info();
    void slot_button_close_clicked();
    void slot_button_add_view_clicked();
    void slot_button_remove_view_clicked();
    void slot_button_edit_addr_clicked();
    void slot_button_play_clicked();
    void slot_toolBox_currentChanged(int index);
    void slot_button_zoom_plus();
    void slot_button_zoom_minus();
    void slot_plot_showPointToolTip(QMouseEvent *event);
    void slot_plot_mouseWheel(QWheelEvent *event);
    void slot_tree_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void slot_tree_customContextMenuRequested(const QPoint &pos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Boxes and menus; tests replace them. A menu returns the chosen
    // entry's code, or -1.
    virtual int run_menu(QMenu *menu);
    virtual bool ask_yes_no(const QString &text);
    virtual void show_notice(const QString &text);
    // *text holds the proposed text on entry.
    virtual bool ask_text(const QString &title, const QString &label, QString *text);
    // Runs a dialog modally; returns its result.
    virtual int run_dialog(QDialog *dialog);

private:
    void build_widgets();
    // Asks the controller for the size of its log, when there is a link.
    void request_log_size();
    QToolButton *make_button(const char *name, const QString &tip, const char *icon);
    void rebuild_tabs();
    // Rows whose address left their tab's view are removed.
    void prune_tabs();
    void set_status(const QString &text);
    // Ends a waiting request: progress bar hidden, wait cursor popped.
    void end_wait();
    void take_chunk(const unsigned char *data, uint32_t length);
    void zoom(bool in);
    int64_t now_secs() const;

    std::unique_ptr<ZT_Logger_Host> m_host;

    QFrame *m_bar = nullptr;
    QLabel *m_label_modified = nullptr;
    QDateEdit *m_date_from = nullptr;
    QDateEdit *m_date_to = nullptr;
    QToolButton *m_btn_info = nullptr;
    QToolButton *m_btn_update = nullptr;
    QToolButton *m_btn_zoom_plus = nullptr;
    QToolButton *m_btn_zoom_minus = nullptr;
    QToolButton *m_btn_play = nullptr;
    QToolButton *m_btn_remove_view = nullptr;
    QToolButton *m_btn_add_view = nullptr;
    QToolButton *m_btn_edit = nullptr;
    QToolButton *m_btn_close = nullptr;
    QLabel *m_label_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QSplitter *m_splitter = nullptr;
    QToolBox *m_toolbox = nullptr;
    QCustomPlot *m_plot = nullptr;
    CZT_Logger_Addr *m_dlg_addr = nullptr;
    CZT_Logger_View_Global *m_dlg_view = nullptr;
    CZT_Logger_SQL *m_dlg_sql = nullptr;
    CZT_Logger_Export *m_dlg_export = nullptr;

    // Records of each address in the download, counted as the chunks arrive
    // (while they are at hand): drawing gives every channel its exact room
    // without walking the download first.
    class Address_Counts {
    public:
        void clear();
        void add(const ZT_Addr &addr);
        std::size_t count(const ZT_Addr &addr) const;

    private:
        using Key = std::array<int32_t, 3>;
        struct Slot {
            ZT_Addr addr;
            std::size_t records = 0;
        };
        static std::size_t slot_of(const ZT_Addr &addr);
        // The addresses seen last, one in each slot; an address that takes
        // another's slot moves its count to the map.
        std::array<Slot, 64> m_slots{};
        std::map<Key, std::size_t> m_moved;
    };

    std::vector<ZT_Log_Record> m_list_log;
    Address_Counts m_address_counts;
    uint32_t m_received = 0;
    int64_t m_start = 0;
    int64_t m_end = 0;
    double m_lowest = 0;
    double m_highest = 0;
    QString m_tool_tip;
    // Graph of each address of the current view in live view (null: none).
    std::vector<QPointer<QCPGraph>> m_live_graphs;

    bool m_online = false;
    bool m_modified = false;
    bool m_rebuilding = false;
    int m_splitter_saved = 0;
    // A 556 is waiting for its download.
    bool m_waiting = false;
    int m_wait_secs = 0;
    // The download passed k_max_records; later chunks are dropped.
    bool m_overflow = false;
    std::size_t m_record_limit = k_max_records;
};

// The interface of every diagnosis tab, with the table operations the tabs
// share: row limit, fill level and copying rows to the clipboard.
#pragma once

struct CZT_Network_Msg;
struct ZT_Addr_Tgm;
class QLabel;
class QTableWidget;
class QToolButton;
class QWidget;

class CZT_Dlg_Dock_Bottom_Diag_Base
{
public:
    explicit CZT_Dlg_Dock_Bottom_Diag_Base(QWidget *parent) : m_parent(parent) {}
    virtual ~CZT_Dlg_Dock_Bottom_Diag_Base() {}

    virtual void on_raw_message(CZT_Network_Msg *msg, unsigned char *data) = 0;
    virtual void on_trace(CZT_Network_Msg *msg, unsigned char *text) = 0;
    virtual void on_tgm(CZT_Network_Msg *msg, ZT_Addr_Tgm *tgm) = 0;
    virtual void on_connect(bool connected) = 0;
    virtual void set_online(bool online) = 0;
    virtual void edit_copy() = 0;
    virtual void edit_delete() = 0;
    virtual void on_timer() = 0;

    // The row limit of every diagnosis table (program setting, default 200).
    static int max_rows();
    static void update_fill_level(QTableWidget *table, QLabel *label);
    // Above the limit, the oldest rows go until 70 % of it remain.
    static void trim_rows(QTableWidget *table);
    // Visible columns of every row; the row copy takes hidden ones too.
    static void copy_all_rows(QTableWidget *table);
    static void copy_row(QTableWidget *table, int row);
    // The tick of a tab: the pending row made current, fill level, trimming.
    void tick_table(QTableWidget *table, QLabel *label);
    // The resize button shows a sign while its icon is not in the resources.
    static void mark_resize_button(QToolButton *button);

    QWidget *m_parent;
    int m_scroll_row = 0;
};

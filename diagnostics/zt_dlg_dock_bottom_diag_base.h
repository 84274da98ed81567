// The interface of every diagnosis tab, with the table operations the tabs
// share: row limit, fill level and copying rows to the clipboard.
#pragma once

#include "diagnostics/zt_diag_host.h"

struct CZT_Network_Msg;
struct ZT_Addr_Tgm;
class QLabel;
class QTableWidget;
class QWidget;

class CZT_Dlg_Dock_Bottom_Diag_Base
{
public:
    // host null: the defaults of zt_diag_no_host().
    CZT_Dlg_Dock_Bottom_Diag_Base(QWidget *parent, ZT_Diag_Host *host)
        : m_parent(parent), m_host(host ? host : &zt_diag_no_host())
    {
    }
    virtual ~CZT_Dlg_Dock_Bottom_Diag_Base() {}

    virtual void on_raw_message(CZT_Network_Msg *msg, unsigned char *data) = 0;
    virtual void on_trace(CZT_Network_Msg *msg, unsigned char *text) = 0;
    virtual void on_tgm(CZT_Network_Msg *msg, ZT_Addr_Tgm *tgm) = 0;
    virtual void on_connect(bool connected) = 0;
    virtual void set_online(bool online) = 0;
    virtual void edit_copy() = 0;
    virtual void edit_delete() = 0;
    virtual void on_timer() = 0;

    // The row limit of every diagnosis table (the host's setting, at most 32000).
    int max_rows() const;
    void update_fill_level(QTableWidget *table, QLabel *label) const;
    // Above the limit, the oldest rows go until 70 % of it remain.
    void trim_rows(QTableWidget *table) const;
    // Visible columns of every row; the row copy takes hidden ones too.
    static void copy_all_rows(QTableWidget *table);
    static void copy_row(QTableWidget *table, int row);
    // The table's context menu at the cursor: copy the current row, copy all
    // rows, clear (texts as the tab translates them); true when clear was
    // chosen.
    static bool run_table_menu(QWidget *parent, QTableWidget *table, const QString &copy_row_text,
                               const QString &copy_all_text, const QString &clear_text);
    // The tick of a tab: the pending row made current, fill level, trimming.
    void tick_table(QTableWidget *table, QLabel *label);
    // Start (42) or stop (43) reporting a channel; false when nothing went out.
    bool request_channel(bool start, unsigned int channel);
    ZT_Diag_Host &host() const { return *m_host; }

    QWidget *m_parent;
    ZT_Diag_Host *m_host;
    int m_scroll_row = 0;
    // what update_fill_level showed last
    mutable const QLabel *m_fill_label = nullptr;
    mutable int m_fill_rows = -1;
    mutable int m_fill_max = -1;
};

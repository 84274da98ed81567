// Trace tab "Meldungen": one row per trace line the controller sends.
#pragma once

#include <QWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

namespace Ui {
class CZT_Dlg_Dock_Bottom_Diag_Trace;
}
class QTableWidget;

// How a tab reads the header's send time: the trace tab takes the seconds
// whole, the monitor their low 32 bits as a signed count, the raw views the
// low 32 bits of the microseconds too.
enum class ZT_Diag_Time { k_whole, k_secs32, k_secs32_usec32 };
// Header time as "hh:mm:ss:mmm" (milliseconds = microseconds / 1000); a time
// that converts to none gives "--:--:--:---".
QString zt_diag_time_text(const CZT_Network_Msg &msg, ZT_Diag_Time how = ZT_Diag_Time::k_whole);

class CZT_Dlg_Dock_Bottom_Diag_Trace : public QWidget, public CZT_Dlg_Dock_Bottom_Diag_Base
{
    Q_OBJECT
public:
    explicit CZT_Dlg_Dock_Bottom_Diag_Trace(QWidget *parent, ZT_Diag_Host *host = nullptr);
    ~CZT_Dlg_Dock_Bottom_Diag_Trace() override;

    void on_raw_message(CZT_Network_Msg *, unsigned char *) override {}
    void on_trace(CZT_Network_Msg *msg, unsigned char *text) override;
    void on_tgm(CZT_Network_Msg *, ZT_Addr_Tgm *) override {}
    void on_connect(bool) override {}
    void set_online(bool) override {}
    void edit_copy() override;
    void edit_delete() override;
    void on_timer() override;

    QTableWidget *table() const;
    void set_autoscroll(bool on);
    // The clear button: the rows go.
    void clear_rows();
    // "Löschen" and Delete: every item goes, the column titles too; the rows
    // stay as empty rows.
    void clear_items();

private slots:
    void on_m_toolButton_resize_columns_clicked();
    void on_m_toolButton_clear_clicked();
    void slot_msg_customContextMenuRequested(const QPoint &pos);

private:
    void fit_columns();

    Ui::CZT_Dlg_Dock_Bottom_Diag_Trace *ui;
};

// Trace tab "Meldungen": one row per trace line the controller sends.
#pragma once

#include <QWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

namespace Ui {
class CZT_Dlg_Dock_Bottom_Diag_Trace;
}
class QTableWidget;

// Header time as "hh:mm:ss:mmm"; a time that converts to none gives "--:--:--:---".
QString zt_diag_time_text(const CZT_Network_Msg &msg);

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
    // The "Löschen" entry and the clear button: the rows go, the titles stay.
    void clear_rows();

private slots:
    void on_m_toolButton_resize_columns_clicked();
    void on_m_toolButton_clear_clicked();
    void slot_msg_customContextMenuRequested(const QPoint &pos);

private:
    void fit_columns();

    Ui::CZT_Dlg_Dock_Bottom_Diag_Trace *ui;
};

// Content of the workbench's bottom dock "Diagnose": the diagnosis tabs,
// fed with every controller message and ticked once a second.
#pragma once

#include <QList>
#include <QWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

namespace Ui {
class CZT_Dlg_Dock_Bottom_Diag;
}
class QTabWidget;
class CZT_Dlg_Dock_Bottom_Diag_Tgm;
class CZT_Dlg_Dock_Bottom_Diag_Trace;

class CZT_Dlg_Dock_Bottom_Diag : public QWidget
{
    Q_OBJECT
public:
    // The host's show_can_esd decides on the CAN tab; host null: defaults.
    CZT_Dlg_Dock_Bottom_Diag(QWidget *parent, ZT_Diag_Host *host);
    ~CZT_Dlg_Dock_Bottom_Diag() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_connect(bool connected);
    void set_online(bool online);
    void edit_copy();
    void edit_delete();
    void edit_cut();
    // While shown: the dock's help page through the host; false otherwise.
    bool show_context_help();
    // Tabs in tab order.
    const QList<CZT_Dlg_Dock_Bottom_Diag_Base *> &tabs() const { return m_diag_tabs; }
    QTabWidget *tab_widget() const;
    CZT_Dlg_Dock_Bottom_Diag_Trace *trace_tab() const { return m_trace; }
    CZT_Dlg_Dock_Bottom_Diag_Tgm *tgm_tab() const { return m_tgm; }
    // The one-second tick, as the timer gives it.
    void tick();

protected:
    void timerEvent(QTimerEvent *) override;

private:
    void forward_trace(CZT_Network_Msg *msg, unsigned char *data);
    void forward_tgm(CZT_Network_Msg *msg, unsigned char *data);

    Ui::CZT_Dlg_Dock_Bottom_Diag *ui;
    ZT_Diag_Host *m_host;
    CZT_Dlg_Dock_Bottom_Diag_Trace *m_trace = nullptr;
    CZT_Dlg_Dock_Bottom_Diag_Tgm *m_tgm = nullptr;
    QList<CZT_Dlg_Dock_Bottom_Diag_Base *> m_diag_tabs;
};

// Raw bus frame views: one class run by a row of the bus table (channel,
// message pair, columns, row builder, online rule); the per-bus classes only
// pick their row.
#pragma once

#include <QStringList>
#include <QWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

namespace Ui {
class CZT_Dlg_Dock_Bottom_Diag_Raw;
}
class QTableWidget;
class QToolButton;

// Cells from column 2 on; false: the frame gives no row.
using ZT_Diag_Raw_Cells = bool (*)(const unsigned char *payload, uint32_t size, QStringList &cells);

struct ZT_Diag_Raw_Kind {
    const char *class_name; // context of the column titles
    const char *tab_text;   // in the dock's context
    uint32_t channel;
    unsigned int id_in, id_out;
    const char *const *columns; // null-terminated
    ZT_Diag_Raw_Cells cells;
    bool follows_online; // play follows going online and offline
};

class CZT_Dlg_Dock_Bottom_Diag_Raw : public QWidget, public CZT_Dlg_Dock_Bottom_Diag_Base
{
    Q_OBJECT
public:
    CZT_Dlg_Dock_Bottom_Diag_Raw(QWidget *parent, const ZT_Diag_Raw_Kind &kind, ZT_Diag_Host *host = nullptr);
    ~CZT_Dlg_Dock_Bottom_Diag_Raw() override;

    void on_raw_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_trace(CZT_Network_Msg *, unsigned char *) override {}
    void on_tgm(CZT_Network_Msg *, ZT_Addr_Tgm *) override {}
    void on_connect(bool connected) override;
    void set_online(bool online) override;
    void edit_copy() override;
    void edit_delete() override {}
    void on_timer() override;

    const ZT_Diag_Raw_Kind &kind() const { return m_kind; }
    // The play button set and its start or stop sent, as by a click.
    void set_recording(bool on);
    QTableWidget *table() const;
    QToolButton *play_button() const;
    QToolButton *autoscroll_button() const;

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_m_toolButton_play_clicked();
    void on_m_toolButton_resize_columns_clicked();
    void on_m_toolButton_autoscroll_clicked() {}
    void on_m_toolButton_clear_clicked();

private:
    const ZT_Diag_Raw_Kind &m_kind;
    Ui::CZT_Dlg_Dock_Bottom_Diag_Raw *ui;
};

extern const ZT_Diag_Raw_Kind k_diag_raw_can, k_diag_raw_knx, k_diag_raw_modbus, k_diag_raw_dcon, k_diag_raw_mbus;

#define ZT_DIAG_RAW_CLASS(Name, kind)                                                                                  \
    class Name : public CZT_Dlg_Dock_Bottom_Diag_Raw                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(QWidget *parent, ZT_Diag_Host *host = nullptr) : CZT_Dlg_Dock_Bottom_Diag_Raw(parent, kind, host) {} \
    };

ZT_DIAG_RAW_CLASS(CZT_Dlg_Dock_Bottom_Diag_CAN_Raw, k_diag_raw_can)
ZT_DIAG_RAW_CLASS(CZT_Dlg_Dock_Bottom_Diag_KNX_Raw, k_diag_raw_knx)
ZT_DIAG_RAW_CLASS(CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw, k_diag_raw_modbus)
ZT_DIAG_RAW_CLASS(CZT_Dlg_Dock_Bottom_Diag_Adam, k_diag_raw_dcon)
ZT_DIAG_RAW_CLASS(CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw, k_diag_raw_mbus)
#undef ZT_DIAG_RAW_CLASS

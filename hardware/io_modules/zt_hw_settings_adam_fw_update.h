// Firmware update of one of the maker's own DCON modules: the chosen
// "*.zfw" file goes whole, unread, as message 1150 behind one byte of the
// module's bus ID; the controller reports progress (1152, bytes so far),
// success (1153) and failure (1154). Shown without a loop of its own by the
// DCON page, which keeps it and hands it every controller message.
#pragma once

#include <QDialog>

#include "hardware/controller/zt_hw_msg_table.h"

class ZT_HW_Form;
struct CZT_Network_Msg;
struct ZT_Addr_Tgm;

namespace Ui {
class CZT_HW_Settings_Adam_Fw_Update;
}

class CZT_HW_Settings_Adam_Fw_Update : public QDialog {
    Q_OBJECT
public:
    CZT_HW_Settings_Adam_Fw_Update(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Adam_Fw_Update() override;

    // The module of the next start (set before each showing).
    void set_module_id(int id) { m_module_id = id; }
    int module_id() const { return m_module_id; }
    // The file dialog's answer (empty when cancelled): the path shown, Start
    // enabled exactly when there is one. The "..." button asks the host.
    void set_file(const QString &path);
    // 1152, 1153, 1154, shown or not; the boxes open after the read returns.
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(const ZT_Addr_Tgm &tgm);

    // "12abc" -> 12: blanks, a sign, then digits; none give 0.
    static int progress_number(const QByteArray &text);

    Ui::CZT_HW_Settings_Adam_Fw_Update *form() const { return ui; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_toolButton_open_clicked();
    void on_m_pushButton_start_clicked();

private:
    static const ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Fw_Update> &messages();
    void on_progress(const QByteArray &text);
    void on_done(const QByteArray &);
    void on_failed(const QByteArray &);
    void info(const QString &text);
    void critical(const QString &text);

    Ui::CZT_HW_Settings_Adam_Fw_Update *ui;
    ZT_HW_Form *m_owner;
    int m_module_id = 0;
};

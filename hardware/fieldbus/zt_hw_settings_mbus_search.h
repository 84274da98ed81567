// The M-Bus device search: starts the controller's search on a port (226),
// stops it (227) and shows what the controller reports while it searches
// (229) until it reports the end (228). The M-Bus page makes it at its first
// search, sets the port text and shows it without blocking; closing hides it.
#pragma once

#include <QDialog>
#include <QString>

#include "hardware/controller/zt_hw_msg_table.h"

class ZT_HW_Form;
struct CZT_Network_Msg;

namespace Ui {
class CZT_HW_Settings_MBus_Search;
}

class CZT_HW_Settings_MBus_Search : public QDialog {
    Q_OBJECT
public:
    CZT_HW_Settings_MBus_Search(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_MBus_Search() override;

    // Controller messages while the page and the dialog are shown.
    void on_message(CZT_Network_Msg *msg, const unsigned char *data);
    // The text behind the output as it stands, the end kept in view.
    void append_text(const QString &text);

    Ui::CZT_HW_Settings_MBus_Search *form() const { return ui; }

    // The six-field serial-port text of the port searched.
    QString m_str_com_param = QStringLiteral("0;com3;4;1;1;0;");

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_pushButton_start_clicked();
    void on_m_pushButton_exit_clicked();
    void on_m_pushButton_comm_clicked();
    void on_m_pushButton_stop_clicked();

private:
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_MBus_Search>;
    static const Messages &messages();
    void on_search_text(const QByteArray &text);
    void on_search_end(const QByteArray &);

    ZT_HW_Form *m_owner = nullptr;
    Ui::CZT_HW_Settings_MBus_Search *ui;
};

// "Remote Systeminformationen": the connected controller's system
// information; asks again with 29 each time it is shown and fills in the
// answer 30 from the project store's system-information record.
#pragma once

#include <QDialog>

struct CZT_Network_Msg;

namespace Ui {
class CZT_Dlg_Taget_Info;
}

class CZT_Dlg_Taget_Info : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Taget_Info(QWidget *parent = nullptr);
    ~CZT_Dlg_Taget_Info() override;

    // Every controller message (also while hidden); acts on 30 only. The
    // owner has stored the text of 30 in the store's record before.
    void on_controller_msg(CZT_Network_Msg *msg, unsigned char *data);

    // Text of the board type field for a board-type text.
    static QString board_text(const QByteArray &boardtyp);

protected:
    void showEvent(QShowEvent *event) override;

public:
    // Empties the fields and sends 29 (no button of the form runs it).
    void on_pushButtonUpdate_clicked();

public slots:
    void on_pushButtonExit_clicked();

private:
    Ui::CZT_Dlg_Taget_Info *ui;
};

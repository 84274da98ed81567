// "Wert senden": writes a value to any group address by hand. Works on a
// copy of the address handed over by the dock; each value goes out as one
// write telegram. The project's records are never changed here.
#pragma once

#include <QDialog>

#include "model/zt_addr.h"

class QShowEvent;
class QWidget;
class ZT_Address_Host;

namespace Ui {
class CZT_Dlg_SendValue;
}

// Pages of the value stack.
enum ZT_Send_Page {
    k_send_page_bit = 0,
    k_send_page_int = 1,
    k_send_page_float = 2,
    k_send_page_string = 3,
    k_send_page_date = 4,
    k_send_page_time = 5,
};

class CZT_Dlg_SendValue : public QDialog {
    Q_OBJECT
public:
    // host null: the installed host (address_env()).
    explicit CZT_Dlg_SendValue(QWidget *parent = nullptr, ZT_Address_Host *host = nullptr);
    ~CZT_Dlg_SendValue() override;

    // Fills the widgets from the working record.
    void update_form();

    ZT_Addr_Db m_addr_db;

public slots:
    void on_m_pushButton_send_clicked();
    void on_m_comboBox_data_typ_currentIndexChanged(int index);
    void on_m_pushButton_bit_on_clicked();
    void on_m_pushButton_bit_off_clicked();
    void on_m_pushButton_bit_on_off_pressed();
    void on_m_pushButton_bit_on_off_released();
    void on_m_pushButton_bit_on_off_clicked();
    void on_m_pushButton_integer_on_clicked();
    void on_m_pushButton_integer_off_clicked();
    void on_m_pushButton_integer_on_off_pressed();
    void on_m_pushButton_integer_on_off_released();
    void on_m_pushButton_float_on_clicked();
    void on_m_pushButton_float_off_clicked();
    void on_m_pushButton_float_on_off_pressed();
    void on_m_pushButton_float_on_off_released();
    void on_m_lineEdit_string_textEdited(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ZT_Address_Host &host() const;
    void send_page(int page, int value);
    // Puts the string field's Latin-1 bytes into the record; false (field
    // marked) when a character has no Latin-1 byte.
    bool take_string();

    bool m_updating = false;
    Ui::CZT_Dlg_SendValue *m_ui = nullptr;
    ZT_Address_Host *m_host = nullptr;
};

// Export of the downloaded telegrams of one group address: a table with
// date, time, addresses, value and modules in the operator's formats, saved
// as a CSV file (";" or tab after every field, CR LF, Windows-1252).
#pragma once

#include <QDialog>

#include "model/zt_addr.h"

class CZT_Logger_Main_Form;
struct ZT_Log_Record;

namespace Ui {
class CZT_Logger_Export;
}

class CZT_Logger_Export : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Logger_Export(CZT_Logger_Main_Form *form);
    ~CZT_Logger_Export() override;

    void set_address(const ZT_Addr &addr) { m_addr = addr; }
    const ZT_Addr &address() const { return m_addr; }
    void show_and_refresh();
    void refresh();
    void load_rows();
    void fill_row(int row, const ZT_Log_Record &record);
    const QString &export_folder() const { return m_str_folder; }

    // The value as the number format gives it (one numeric conversion,
    // else "%.3f"), at most 255 characters, the first "." made ",".
    static QString format_value(double value, const QString &format);
    // One CSV field: as it stands, or quoted with doubled quotes when it
    // holds the separator, a quote or a line break.
    static QString csv_field(const QString &text, QChar separator);
    // The proposed file name: the folder and the address's name reduced to
    // one file-name component, with ".csv".
    static QString proposed_name(const QString &folder, const QString &name);

protected:
    // The save-file dialog; empty when cancelled.
    virtual QString choose_file(const QString &proposed);
    virtual void info(const QString &text);

private slots:
    void on_pushButton_Update_clicked();
    void on_pushButton_Speichern_clicked();

private:
    QStringList header_labels() const;

    Ui::CZT_Logger_Export *ui;
    CZT_Logger_Main_Form *m_form;
    ZT_Addr m_addr;
    QString m_str_folder;
};

// "ESF Import": an ETS group-address export in an editable table, taken
// into the project's address tree row by row, with the choices for types
// without a definite EIS type and for addresses that exist already.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "address/zt_address_import.h"

class QTableWidgetItem;
class ZT_Addr_Merge;
class ZT_Address_Host;

namespace Ui {
class CZT_Dlg_Import_ESF;
}

// Program setting: the index of the listening-address choice.
constexpr const char k_esf_settings_org[] = "tarnovalis-V2";
constexpr const char k_esf_settings_app[] = "ESF_Import";
constexpr const char k_esf_settings_listen_key[] = "ESF_Import_Mode_Listen";

class CZT_Dlg_Import_ESF : public QDialog {
    Q_OBJECT
public:
    // host null: the installed host (address_env()).
    explicit CZT_Dlg_Import_ESF(QWidget *parent = nullptr, ZT_Address_Host *host = nullptr);
    ~CZT_Dlg_Import_ESF() override;

    // Fills the table; false after an error message.
    bool load_file(const QString &path);
    // Creates or updates the groups and the address of one table row.
    void import_row(int row);
    int esf_type_to_eis(const QString &type_text) const;
    // Writes the listening-address choice, then closes as accepted.
    void accept() override;

    int copy_buffer_size() const { return m_copy.size(); }

private slots:
    void on_m_pushButton_import_selection_clicked();
    void on_m_pushButton_import_all_clicked();
    void on_m_pushButton_cancel_clicked();
    void on_m_toolButton_copy_clicked();
    void on_m_toolButton_paste_clicked();
    void on_m_toolButton_cut_clicked();
    void on_m_toolButton_sort_clicked();

private:
    ZT_Address_Host &host() const;
    void import_row(int row, ZT_Addr_Merge &merge);
    // The rows through one merge, the report of cut listening lists, then
    // accept.
    void import_rows(const QList<int> &rows);

    Ui::CZT_Dlg_Import_ESF *m_ui = nullptr;
    ZT_Address_Host *m_host = nullptr;
    // Cells remembered by the copy tool: the cells themselves, not texts.
    QList<QTableWidgetItem *> m_copy;
    // Addresses whose listening list met the limit in this import.
    ZT_Import_Skips m_cut_lists;
};

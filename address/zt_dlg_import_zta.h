// "Adressen importieren": the lines of an address file in a table, merged
// into the project's address tree, all or the selected ones, with offsets
// added to the group numbers.
#pragma once

#include <QByteArray>
#include <QDialog>

class ZT_Addr_Merge;
class ZT_Address_Host;

namespace Ui {
class CZT_Dlg_Import_ZTA;
}

enum ZT_Zta_Column { k_zta_col_hg = 0, k_zta_col_mg, k_zta_col_comment, k_zta_col_addr, k_zta_col_src, k_zta_col_count };

class CZT_Dlg_Import_ZTA : public QDialog {
    Q_OBJECT
public:
    // host null: the installed host (address_env()).
    explicit CZT_Dlg_Import_ZTA(QWidget *parent = nullptr, ZT_Address_Host *host = nullptr);
    ~CZT_Dlg_Import_ZTA() override;

    // Fills the table; false after an error message. Lines of fewer than
    // three fields are passed over and named in one message; any other line
    // is shown, also one that reads as 0/0/0.
    bool load_file(const QString &path);
    // Merges one line into the project's address tree with the offsets; a
    // line of other than three fields, or whose numbers leave the int range
    // with the offsets, merges nothing.
    void import_line(const QByteArray &line);

private slots:
    void on_m_pushButton_import_all_clicked();
    void on_m_pushButton_import_selected_clicked();
    void on_m_pushButton_cancel_clicked();

private:
    ZT_Address_Host &host() const;
    QByteArray row_line(int row) const;
    void import_line(const QByteArray &line, ZT_Addr_Merge &merge);
    // The rows' lines through one merge, then closes as accepted.
    void import_rows(const QList<int> &rows);

    Ui::CZT_Dlg_Import_ZTA *m_ui = nullptr;
    ZT_Address_Host *m_host = nullptr;
};

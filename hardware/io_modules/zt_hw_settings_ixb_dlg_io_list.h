// The modules the controller found on one head of the I/O bus (reply 355):
// one row per reported module with its order code, description and
// version, ticked to be taken over. A code outside the catalogue is shown
// as "Unbekannt" with the type -1.
#pragma once

#include <QDialog>
#include <QVector>

class QTreeWidget;

namespace Ui {
class CZT_HW_Settings_IXB_Dlg_IO_List;
}

class CZT_HW_Settings_IXB_Dlg_IO_List : public QDialog {
    Q_OBJECT
public:
    // page: the I/O bus page.
    explicit CZT_HW_Settings_IXB_Dlg_IO_List(QWidget *page);
    ~CZT_HW_Settings_IXB_Dlg_IO_List() override;

    // Fills the list from a reply "code:version;code:version;...". An entry
    // that is not exactly a code and a version ends the list.
    void set_module_list(const QString &reply);

    QTreeWidget *tree() const;

    // The types of the ticked rows, top to bottom, set by "Übernehmen".
    QVector<int> selected_types;

private slots:
    void on_m_pushButton_take_all_clicked();
    void on_m_pushButton_cancel_clicked();

private:
    Ui::CZT_HW_Settings_IXB_Dlg_IO_List *ui;
};

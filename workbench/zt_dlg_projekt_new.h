// The new-project dialog: name, description, template and the two
// change-mark options of a new project; in property mode the same values of
// the open project with its ID. It only collects the values; the caller
// creates the file (zt_create_project_file) or writes the project record.
#pragma once

#include <QDialog>
#include <QString>

class ZT_Project_Host;
struct ZT_New_Project;

namespace Ui {
class CZT_Dlg_Projekt_New;
}

class CZT_Dlg_Projekt_New : public QDialog {
    Q_OBJECT
public:
    // host: folders and questions; null takes the program's.
    explicit CZT_Dlg_Projekt_New(QWidget *parent = nullptr, ZT_Project_Host *host = nullptr);
    ~CZT_Dlg_Projekt_New() override;

    void set_new_mode();
    void set_property_mode();
    bool is_property_mode() const { return m_mode; }
    // Shows the template's comment and project ID (file name of the
    // template folder, or a base name there with ".ztp").
    void show_template_info(const QString &name);

    // The values of an accepted run in new mode, for zt_create_project_file.
    ZT_New_Project new_project() const;

    // Read by the caller after an accepted run.
    QString m_str_path;
    QString m_str_template_path;
    QString m_str_name;
    QString m_str_comment;
    QString m_str_projekt_id;
    int m_mark_project_changed_on_clock = 0;
    int m_mark_project_changed_on_scene = 0;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_edit_name_textChanged(const QString &text);
    void on_m_combo_template_currentIndexChanged(const QString &text);
    void on_m_toolButton_new_id_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    QString template_folder() const;
    // The chosen template's file; the lower-case base name with ".ztp" in
    // the template folder when the combo is empty.
    QString chosen_template_path() const;

    Ui::CZT_Dlg_Projekt_New *ui;
    ZT_Project_Host *m_host;
    bool m_mode = false;
};

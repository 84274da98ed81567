// The project manager "Projekte verwalten": the projects of the working
// folder with the identity read from inside each file, the backups of its
// "history" folder, and new, open, rename, copy, delete, archive copies and
// search. Result 0 "Abbrechen", 1 open m_str_path, 2 "Beenden".
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QString>

class QTreeWidgetItem;
class ZT_Project_Host;

namespace Ui {
class CZT_Dlg_Project_Open;
}

class CZT_Dlg_Project_Open : public QDialog {
    Q_OBJECT
public:
    enum Item_Kind { k_item_project = 0, k_item_backup = 1 };
    enum Column { k_col_file, k_col_date, k_col_comment, k_col_name, k_col_guid, k_col_path };

    // host: folders, open project, help and questions; null takes the
    // program's.
    explicit CZT_Dlg_Project_Open(QWidget *parent = nullptr, ZT_Project_Host *host = nullptr);
    ~CZT_Dlg_Project_Open() override;

    // A name or path ending in ".ztp." and a number from 0 to 49.
    static bool is_backup(const QString &text);
    void move_backups_to_history();
    void fill_tree();
    void read_project_info(QTreeWidgetItem *item);
    // One identity per call, at the metadata cursor (the 100 ms timer).
    void read_next_project_info();
    void copy_to_archive();
    void copy_from_archive();
    // The rename and copy proposal for a file name.
    static QString proposal(const QString &file_name);

    QString m_str_path;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void on_pushButtonOk_clicked();
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_m_edit_find_returnPressed();
    void on_m_toolButton_explorer_clicked();
    void on_pushButtonCancel_clicked();
    void on_m_pushButton_exit_clicked();
    void on_CZT_Dlg_Project_Open_rejected();
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_edit_find_textChanged(const QString &str);
    void on_m_checkBox_show_backup_clicked();
    void on_m_toolButton_update_clicked();
    void on_m_pushButton_new_clicked();
    void on_m_toolButton_rename_clicked();
    void on_m_toolButton_copy_clicked();
    void on_m_toolButton_delete_clicked();
    void slot_tree_customContextMenuRequested(const QPoint &pos);

private:
    QString history_folder() const;
    // Steps 2 and 3 of "Öffnen" for an item.
    void open_item(QTreeWidgetItem *item);
    // A project item for a path of the working folder, read and current.
    void add_project_item(const QString &path);
    bool refuse_open_project(QTreeWidgetItem *item);
    // The name answer for rename and copy; empty when cancelled or refused.
    QString ask_new_path(const QString &title);
    QString project_filter() const;

    Ui::CZT_Dlg_Project_Open *ui;
    ZT_Project_Host *m_host;
    int m_metadata_cursor = 0;
    QBasicTimer m_timer;
};

// The shape that the project's image and sound libraries share: one row per
// embedded file whose lower-cased name holds one of the library's
// extensions, its size in megabytes, the name filter, preselection on show,
// the choice through m_str_selected, import, delete, export into a folder
// and the in-use marks. Each library adds its own columns and actions.
#pragma once

#include <QString>
#include <QStringList>

#include "editor/zt_dlg_editor_base.h"

class QLineEdit;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;

class CZT_Dlg_GUI_Library_Base : public CZT_Dlg_Editor_Base {
    Q_OBJECT
public:
    // The chosen file: preset by the caller, set on a choice, emptied by
    // "Abbrechen".
    QString m_str_selected;
    // Folder of the last export (for this dialog's life only).
    QString m_str_export_dir;

    // Rebuilds the list from the project's files (no marks).
    void reload();
    QTreeWidget *tree() const { return m_tree; }
    // Size column text: bytes / 1 000 000, six significant digits.
    static QString size_text(int bytes);
    // Whether a file of that name belongs to a library of these extensions.
    static bool holds_extension(const QString &name, const QStringList &extensions);

protected:
    explicit CZT_Dlg_GUI_Library_Base(CZT_Forgel_Main *main);

    // Called once the form is built: the list, the filter, the column titles
    // and the size column.
    void attach(QTreeWidget *tree, QLineEdit *filter, const QStringList &headers, int size_column);

    // What each library adds.
    virtual QStringList extensions() const = 0;
    // Columns of its own (the bytes are the file's content).
    virtual void fill_row(QTreeWidgetItem *item, const QByteArray &bytes) { (void)item; (void)bytes; }
    // After a reload: the remembered row (may be null).
    virtual void reloaded(QTreeWidgetItem *remembered) { (void)remembered; }
    // Names that the pages use.
    virtual QStringList used_names() = 0;
    struct Library_Texts {
        QString delete_question;
        QString import_title;
        QString import_filter;
        // The button that ends an import after a failed file, and the
        // title of that box (empty: none).
        QMessageBox::StandardButton import_stop;
        QString import_failure_title;
    };
    virtual Library_Texts library_texts() const = 0;
    // After a delete (also without a selected row) and after an import.
    virtual void after_delete() {}
    virtual void after_import() = 0;

    // Adds or refreshes the row of one file.
    QTreeWidgetItem *add_row(const QString &name);
    // Stores one file in the project; false when it cannot be read, is
    // empty, its name does not fit the local 8-bit encoding or the store
    // fails.
    bool import_file(const QString &path);
    // The in-use check: green rows with "Ja", sorted first.
    void mark_used();

    void showEvent(QShowEvent *event) override;

protected slots:
    void on_pushButton_Ok_clicked();
    void on_pushButton_Cancel_clicked();
    void on_m_lineEdit_textChanged(QString str);
    void on_toolButton_Import_clicked();
    void on_toolButton_Delete_clicked();
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_m_pushButton_Export_clicked();
    void on_m_toolButton_update_clicked();

private:
    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_filter = nullptr;
    int m_size_column = 2;
};

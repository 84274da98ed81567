// What the project dialogs take from the program: the folders, the open
// project's path, the help viewer, and the questions they ask (boxes,
// choosers, the name input), so that a test runs them alone on folders of
// its own and answers for the user.
#pragma once

#include <QMessageBox>
#include <QString>

#include "editor/zt_dlg_editor_base.h"

class QDialog;

class ZT_Project_Host : public ZT_Editor_Questions {
public:
    // Working folder (ending in a separator): m_str_working_dir__, else the
    // default project folder.
    virtual QString working_folder() const;
    // Installation folder (ending in a separator); templates lie in its
    // "template/project/".
    virtual QString install_folder() const;
    virtual QString last_project() const;
    virtual QString archive_to() const;
    virtual QString archive_from() const;
    // Path of the project the program has open; empty without one.
    virtual QString open_project_path() const;
    // The workbench's local help page (nothing without a workbench).
    virtual void show_help(const QString &page);

    // Boxes titled with the product name; texts are plain text.
    void notice(QWidget *parent, const QString &text) override;
    bool ask_yes_no(QWidget *parent, const QString &text) override;
    // The untitled overwrite question without parent: Yes, No or Cancel.
    virtual QMessageBox::StandardButton ask_yes_no_cancel(const QString &text);
    // The untitled box without parent.
    virtual void untitled_notice(const QString &text);
    // A save chooser starting at a preset name; empty when cancelled.
    virtual QString save_file_at(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &start);
    // A one-line input; false when cancelled.
    virtual bool input_text(QWidget *parent, const QString &title, const QString &label, const QString &preset,
                            QString *answer);
    // Runs a modal dialog; its result.
    virtual int run_dialog(QDialog *dlg);

    // The program's own answers (settings, store, help).
    static ZT_Project_Host *program();
};

// Whether the path names the host's open project (compared in lower case).
bool zt_is_open_project(const ZT_Project_Host *host, const QString &path);

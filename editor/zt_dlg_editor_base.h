// Common ground of the project's library and language dialogs: the main
// window they work for, the project's embedded files and what they ask of
// the user (message boxes, file and folder choosers, menus), which a test
// replaces through set_questions.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class CZT_Forgel_Main;
class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class QAction;
class QMenu;
class ZT_Project_Store;

class ZT_Editor_Questions {
public:
    virtual ~ZT_Editor_Questions() = default;
    // Yes/No question titled "tarnovalis"; true on Yes.
    virtual bool ask_yes_no(QWidget *parent, const QString &text);
    // Notice titled "tarnovalis" with the single button Ok.
    virtual void notice(QWidget *parent, const QString &text);
    // A file of an import failed: Ignore (true, go on) or the stop button;
    // an empty title sets none.
    virtual bool import_failed_go_on(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButton stop);
    virtual QStringList open_files(QWidget *parent, const QString &title, const QString &filter,
                                   const QString &start);
    virtual QString open_file(QWidget *parent, const QString &title, const QString &filter, const QString &start);
    virtual QString save_file(QWidget *parent, const QString &title, const QString &filter);
    virtual QString folder(QWidget *parent, const QString &title, const QString &start);
    // The menu at the mouse position; the chosen action or null.
    virtual QAction *menu_choice(QMenu *menu);
};

class CZT_Dlg_Editor_Base : public QDialog {
    Q_OBJECT
public:
    // main: the window whose project and pages the dialog works on (its
    // parent too); may be null, then the project is left alone.
    explicit CZT_Dlg_Editor_Base(CZT_Forgel_Main *main);

    // Not owned; null goes back to the real boxes and choosers.
    void set_questions(ZT_Editor_Questions *questions) { m_questions = questions; }
    CZT_Forgel_Main *main_window() const { return m_main; }

protected:
    ZT_Editor_Questions *questions();
    // The project store while a main window and a project are there.
    ZT_Project_Store *store() const;
    // Bytes of an embedded file (through the main window); empty when the
    // file is missing or empty.
    QByteArray read_file(const QString &name) const;
    void mark_project_modified();
    // Every page of the main window in its order, each followed by its
    // controls in the page's order.
    void walk_pages(const std::function<void(CZT_Gui_Control_Container *)> &on_page,
                    const std::function<void(CZT_Gui_Control *)> &on_control) const;
    // Names of every embedded file, as the store lists them.
    QList<QByteArray> file_names() const;
    // The start folder of imports, and remembering the folder of a chosen
    // file in the program settings.
    static QString import_dir();
    static void remember_import_dir(const QString &chosen_file);

private:
    CZT_Forgel_Main *m_main = nullptr;
    ZT_Editor_Questions *m_questions = nullptr;
};

// The file name itself for writing into a folder: the last component of a
// stored name ("/" and "\" both separate); empty for "", "." and "..".
QString zt_plain_file_name(const QString &stored_name);
// The grey base of the dialogs' lists (lighter when disabled).
void zt_set_list_colours(QWidget *list);
// Whether the local 8-bit encoding holds the name unchanged.
bool zt_local8bit_holds(const QString &name);

// The program's wait cursor for the life of the object.
class ZT_Editor_Wait {
public:
    ZT_Editor_Wait();
    ~ZT_Editor_Wait();
    ZT_Editor_Wait(const ZT_Editor_Wait &) = delete;
    ZT_Editor_Wait &operator=(const ZT_Editor_Wait &) = delete;
};

// The project dialogs' host for tests: folders of a temporary installation,
// the open project's path, and every question answered from queues while
// the texts asked are recorded.
#pragma once

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "model/zt_project.h"
#include "store/zt_database.h"
#include "store/zt_project_store.h"
#include "workbench/zt_project_host.h"

// A test sets the answer fields first, runs the dialog code against this host and then checks the
// recorded lists. Only yes_no is used up answer by answer; three_way, the chosen files, the input
// answer and menu_entry stay the same for each call until the test changes them.
class Project_Test_Host : public ZT_Project_Host {
public:
    // The root comes without a closing slash. The folder members end in one, so that names can be
    // appended directly. The folders are made here, the project template folder below the
    // installation included, while last and open_path stay empty until a test sets them.
    explicit Project_Test_Host(const QString &root)
        : working(root + QLatin1String("/work/")), install(root + QLatin1String("/install/")),
          archive(root + QLatin1String("/archiv/"))
    {
        QDir().mkpath(working);
        QDir().mkpath(install + QLatin1String("template/project"));
        QDir().mkpath(archive);
    }

    QString working_folder() const override { return working; }
    QString install_folder() const override { return install; }
    QString last_project() const override { return last; }
    // Archiving and fetching from the archive use the same folder, so a test can read back what it
    // has just archived.
    QString archive_to() const override { return archive; }
    QString archive_from() const override { return archive; }
    QString open_project_path() const override { return open_path; }
    void show_help(const QString &page) override { helps << page; }

    void notice(QWidget *, const QString &text) override { notices << text; }
    bool ask_yes_no(QWidget *, const QString &text) override
    {
        questions << text;
        // Answers are taken from the front, and an empty queue means no. With yes_no = {true} the
        // first question gets yes and the second no, so an unexpected question is declined but
        // still shows up in questions.
        return yes_no.isEmpty() ? false : yes_no.takeFirst();
    }
    QMessageBox::StandardButton ask_yes_no_cancel(const QString &text) override
    {
        questions << text;
        return three_way;
    }
    void untitled_notice(const QString &text) override { untitled << text; }
    QString save_file_at(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        // Title and start path are kept as one text, "title|start", for a single comparison. If no
        // file was set, the empty string returned is what Qt's file dialog gives on cancel.
        chooser_starts << title + QLatin1Char('|') + start;
        return chosen_file;
    }
    QString open_file(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        chooser_starts << title + QLatin1Char('|') + start;
        // Shares chosen_file with save_file_at(), so a test that saves and then opens another file
        // has to change it in between.
        return chosen_file;
    }
    QStringList open_files(QWidget *, const QString &title, const QString &, const QString &start) override
    {
        chooser_starts << title + QLatin1Char('|') + start;
        return chosen_files;
    }
    bool input_text(QWidget *, const QString &title, const QString &, const QString &preset,
                    QString *answer) override
    {
        // Recorded before the cancel check, so a cancelled input is listed too.
        inputs << title + QLatin1Char('|') + preset;
        // On cancel *answer keeps what the caller had put there.
        if (input_cancelled)
            return false;
        *answer = input_answer.isNull() ? preset : input_answer;
        return true;
    }
    int run_dialog(QDialog *dlg) override
    {
        // The dialog is shown without its own event loop, so the test does not block. fill_dialog
        // works on the visible dialog and ends it with accept() or reject(); if it does neither, a
        // new dialog reports 0, which is Rejected.
        dlg->show();
        if (fill_dialog)
            fill_dialog(dlg);
        dlg->hide();
        return dlg->result();
    }
    QAction *menu_choice(QMenu *menu) override
    {
        // Only the texts of the latest menu are kept.
        menu_texts.clear();
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // Disabled entries are marked in the recorded text, so one list checks both wording
            // and state.
            menu_texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (aus)"));
            // Entries are matched by the number in their data. An action without data counts as 0,
            // the default of menu_entry, so a test that wants no choice needs a number that no
            // entry has. If several match, the last one is returned.
            if (a->data().toInt() == menu_entry)
                chosen = a;
        }
        return chosen;
    }

    QString working, install, archive, last, open_path;
    QStringList notices, untitled, questions, helps, inputs, chooser_starts, menu_texts;
    QList<bool> yes_no;
    QMessageBox::StandardButton three_way = QMessageBox::Yes;
    QString chosen_file;
    QStringList chosen_files;
    QString input_answer; // null: take the preset
    bool input_cancelled = false;
    int menu_entry = 0;
    // May stay empty; run_dialog() then shows and hides the dialog untouched.
    std::function<void(QDialog *)> fill_dialog;
};

// The program settings of a fresh start: empty stores, the working folder
// set and no version check.
inline void reset_workbench_settings(const QString &working)
{
    // QSettings are kept per user and outlive the process, so values from an earlier run would
    // otherwise reach the next test.
    for (const char *app : {"Global", "Common"})
        QSettings(QStringLiteral("tarnovalis-V2"), QLatin1String(app)).clear();
    for (const char *app : {"ViewState", "_ViewState_0", "_ViewState_1", "_ViewState_2", "_ViewState_3"})
        QSettings(QStringLiteral("tarnovalis-Forgel-V2"), QLatin1String(app)).clear();
    // Written only after the clearing above, which empties this same "Common" store.
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    s.setValue(QStringLiteral("m_str_working_dir__"), working);
    s.setValue(QStringLiteral("m_check_version_"), 0);
}

// A project file with its identity record.
inline bool write_project(const QString &path, const QByteArray &name, const QByteArray &comment,
                          const QByteArray &guid, qint64 stamp = 0)
{
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    s.m_project.m_str_name = name;
    s.m_project.m_str_comment = comment;
    s.m_project.m_str_gud = guid;
    s.m_project.m_tm_modified = stamp;
    const bool ok = s.save(false, true);
    s.close_project();
    return ok;
}

// A project file of the project "Haus", written by this program with what
// `fill` adds; `s` is closed after.
inline bool write_haus_project(ZT_Project_Store &s, const QString &path,
                               const std::function<void(ZT_Project_Store &)> &fill)
{
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    s.m_project.m_str_name = "Haus";
    // Runs after the tables exist and the name is set but before the save, so `fill` can add
    // records and may also replace the name. It must hold a function: calling an empty
    // std::function throws.
    fill(s);
    const bool ok = s.save(false, true);
    s.close_project();
    return ok;
}

// For callers that do not need the store afterwards; the other overload leaves it with them.
inline bool write_haus_project(const QString &path, const std::function<void(ZT_Project_Store &)> &fill)
{
    ZT_Project_Store s;
    return write_haus_project(s, path, fill);
}

// A project file with one visualisation page and one logic page.
inline bool write_project_with_pages(const QString &path, const QByteArray &gui_caption,
                                     const QByteArray &logic_caption)
{
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    s.m_project.m_str_name = "Einfamilienhaus";
    ZT_GUI_Page gp;
    gp.m_str_guid = "{00000000-0000-4000-8000-0000000000c1}";
    gp.m_str_caption = gui_caption;
    s.m_gui_pages.append(gp);
    ZT_LOGIC_Page lp;
    lp.m_str_guid = "{00000000-0000-4000-8000-0000000000c2}";
    lp.m_str_caption = logic_caption;
    s.m_logic_pages.append(lp);
    return s.save(false, true);
}

// The identity record of a project file (defaults when it has none).
inline ZT_Project read_project(const QString &path)
{
    ZT_Project p;
    ZT_Database db;
    // If the file cannot be opened, p is returned with its default values; the caller gets no
    // separate sign of the failure.
    if (db.open(QFile::encodeName(path), false))
        db.read_record("ZT_PROJECT", p);
    return p;
}

// Replaces the content of an existing file. A write that takes fewer bytes than given counts as
// failure.
inline bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array; a test that must tell them apart has
// to check for existence itself.
inline QByteArray read_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The workbench's open project: the shared writes of ZT_Open_Project with
// the window's editors, mark, questions and folders, and the project
// commands of the window (open, the project manager, new, properties,
// close, the half-hourly history step). The hosts and the window's
// commands write through it.
#pragma once

#include "shell/zt_open_project.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Project final : public ZT_Open_Project, private ZT_Open_Project::Window {
    Q_DECLARE_TR_FUNCTIONS(ZT_Dev_Project)
public:
    explicit ZT_Dev_Project(CZT_Forgel_Main_Dev &window);

    // The project file opened (a failure leaves "[Unbenannt]"); true when
    // opened.
    bool open(const QString &path);
    // "Öffnen": the project manager; its "Beenden" while no project is open
    // ends the start.
    void open_chosen();
    // "Neu": the new-project dialog, then the new file opened.
    void create();
    // "Eigenschaften" of the open project.
    void edit_properties();
    // "Projekt schließen": asks to save a modified project; false (and the
    // project stays open) when that save fails or the question is left
    // with Escape or its close.
    bool close();
    // A history step now and again in half an hour.
    void rotate_periodically();

private:
    void sync_editors() override;
    bool is_modified() override;
    void set_modified(bool modified) override;
    void update_title() override;
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons) override;
    void notice(const QString &text) override;
    QWidget *widget() override;
    QString save_file_at(const QString &title, const QString &filter, const QString &start) override;
    QString working_folder() const override;

    CZT_Forgel_Main_Dev &m_window;
};

// A project file received from the controller replaces a local file only
// once it is sound: written beside the target as "<target>.download",
// SQLite's integrity check "ok", opened as a project with a GUID, the local
// file's routes written into it, then moved over the target in one step.
// Both main windows receive the boot project this way.
#pragma once

#include <QByteArray>
#include <functional>

enum class ZT_Download_Result {
    ok,
    not_written,   // the temporary file could not be written
    damaged,       // SQLite's integrity check failed
    no_project,    // it opens, but holds no project (no GUID)
    routes_failed, // the routes could not be written into it
    not_replaced,  // the target could not be replaced (after before_replace)
};

// The routes written into the download are those of the local project
// file routes_from as it holds them at that moment (none when there is no
// such file): read under its write lock, which is held until the target is
// replaced, so that no other program's route write falls between. When they
// cannot be read or written, *error (may be null) takes SQLite's reason.
// before_replace runs right before the target is replaced (the caller
// closes the target there when it is the open project); it does not run
// for the results before not_replaced. On any failure the temporary file is
// gone and the target keeps its bytes.
ZT_Download_Result zt_install_project_download(const QByteArray &content, const QByteArray &target,
                                               const QByteArray &routes_from, QByteArray *error,
                                               const std::function<void()> &before_replace = {});

// Short English reason for traces.
const char *zt_download_result_text(ZT_Download_Result result);

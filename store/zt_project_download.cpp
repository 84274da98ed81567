/*
 * Checks received project bytes in a temporary database, gives them the local routes and swaps
 * them in for the target. check_download and finish_download share one ZT_Project_Store: the first
 * leaves it open on the temporary file, the second writes the routes through it and closes it
 * before reading the file back. finish_download runs as a callback of use_file_routes, so its
 * outcome travels through the captured result, not the return value.
 */
#include "store/zt_project_download.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <sqlite3.h>

#include "store/zt_project_store.h"

namespace {

// SQLite's own check of every page and index of the file: "ok" alone.
bool download_intact(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            // A sound file yields exactly one row, so the second step must report SQLITE_DONE; a
            // damaged one yields rows describing the problems.
            ok = text && std::strcmp(text, "ok") == 0 && sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    // SQLite may hand back a handle even when the open fails, so both paths close it.
    sqlite3_close(db);
    return ok;
}

// The download written to temp, checked and opened as a project in check.
ZT_Download_Result check_download(const QByteArray &content, const QByteArray &temp, ZT_Project_Store &check)
{
    {
        QFile out(QString::fromUtf8(temp));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ZT_Download_Result::not_written;
        const qint64 written = out.write(content);
        // Closing flushes QFile's buffer, so a full disk may show up only here; the error is
        // therefore tested afterwards.
        out.close();
        if (written != content.size() || out.error() != QFileDevice::NoError)
            return ZT_Download_Result::not_written;
    }
    if (!download_intact(temp))
        return ZT_Download_Result::damaged;
    check.set_read_ahead(false);
    if (!check.load(temp) || check.m_project.m_str_gud.isEmpty())
        return ZT_Download_Result::no_project;
    return ZT_Download_Result::ok;
}

// The routes into the checked download (a file being made new), which then
// replaces the target.
ZT_Download_Result finish_download(ZT_Project_Store &check, const ZT_Routes &routes, const QByteArray &temp,
                                   const QByteArray &target, const std::function<void()> &before_replace)
{
    check.m_routes = routes;
    // A download without a ZT_ROUTES table gets one here; save_routes could not insert its row
    // otherwise.
    check.create_tables();
    const bool saved = check.save_routes();
    check.close_project();
    if (!saved)
        return ZT_Download_Result::routes_failed;
    QFile in(QString::fromUtf8(temp));
    if (!in.open(QIODevice::ReadOnly))
        return ZT_Download_Result::not_written;
    const QByteArray bytes = in.readAll();
    in.close();
    // The bytes are already in memory, so a failed read-back returns before the caller is told to
    // let go of the target.
    if (before_replace)
        before_replace();
    // QSaveFile writes to a file of its own and renames it over the target in commit; without a
    // commit the target stays.
    QSaveFile out(QString::fromUtf8(target));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return ZT_Download_Result::not_replaced;
    zt_sync_folder_of(target);
    return ZT_Download_Result::ok;
}

} // namespace

ZT_Download_Result zt_install_project_download(const QByteArray &content, const QByteArray &target,
                                               const QByteArray &routes_from, QByteArray *error,
                                               const std::function<void()> &before_replace)
{
    const QByteArray temp = target + ".download";
    zt_remove_database_files(temp);
    ZT_Download_Result result;
    {
        // The block ends check's life before its file is removed below.
        ZT_Project_Store check;
        result = check_download(content, temp, check);
        // The routes as the local file holds them now; no other program
        // writes it until the target is replaced.
        QByteArray reason;
        if (result == ZT_Download_Result::ok &&
            !ZT_Project_Store::use_file_routes(
                routes_from,
                [&](const ZT_Routes &routes) {
                    result = finish_download(check, routes, temp, target, before_replace);
                    // True even when finish_download failed: false from use_file_routes then means
                    // only that the routes could not be locked or read, and result keeps the finer
                    // reason.
                    return true;
                },
                &reason)) {
            result = ZT_Download_Result::routes_failed;
            if (error)
                *error = reason;
        } else if (result == ZT_Download_Result::routes_failed && error) {
            *error = check.get_last_error();
        }
    }
    zt_remove_database_files(temp);
    return result;
}

const char *zt_download_result_text(ZT_Download_Result result)
{
    switch (result) {
    case ZT_Download_Result::ok:
        return "ok";
    case ZT_Download_Result::not_written:
        return "cannot write the download";
    case ZT_Download_Result::damaged:
        return "the download fails its integrity check";
    case ZT_Download_Result::no_project:
        return "the download is no project";
    case ZT_Download_Result::routes_failed:
        return "routes not written into the download";
    case ZT_Download_Result::not_replaced:
        return "the target was not replaced";
    }
    return "";
}

/*
 * Checks project names, copies files and writes project files under a new identity.
 * zt_create_project_file settles with the user whether the path may be used, then hands a function
 * that fills in the identity to zt_write_with_new_identity. That one prepares the project in a
 * temporary file beside the target and renames it into place as the last step, so a failure before
 * then leaves the target as it was.
 */
#include "workbench/zt_project_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include "store/zt_project_store.h"
#include "workbench/zt_project_host.h"

// Stores the name before judging it, so the caller gets it even when it is refused. With
// drop_extension, "plant.ztp" becomes "plant", while ".ztp" alone becomes empty and is refused as
// such.
ZT_Name_Read zt_read_project_name(const QString &typed, bool drop_extension, QString *name)
{
    QString n = typed;
    if (drop_extension)
        n.remove(QLatin1String(".ztp"));
    *name = n;
    if (n.isEmpty())
        return ZT_Name_Read::empty;
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n == QLatin1String(".") ||
        n == QLatin1String(".."))
        return ZT_Name_Read::path_chars;
    return ZT_Name_Read::ok;
}

// Returns a null string for ok, so an empty result means there is nothing to refuse.
QString zt_name_refusal(ZT_Name_Read read)
{
    switch (read) {
    case ZT_Name_Read::empty:
        return QCoreApplication::translate("ZT_Project_Files", "Name darf nicht leer sein.");
    case ZT_Name_Read::path_chars:
        return QCoreApplication::translate("ZT_Project_Files", "Name darf keine Pfadzeichen enthalten.");
    case ZT_Name_Read::ok:
        break;
    }
    return QString();
}

// baseName() ends at the first dot: "plant.v2.ztp" gives "plant".
QString zt_project_base_name(const QString &path)
{
    return QFileInfo(path).baseName();
}

QByteArray zt_new_project_guid()
{
    return QUuid::createUuid().toString().toUtf8();
}

// Returns true only when the whole source was read and committed. QSaveFile writes to a temporary
// file, so an existing target keeps its content until commit() succeeds.
bool zt_copy_file_safely(const QString &source, const QString &target)
{
    QFile in(source);
    if (QFileInfo(source).isDir() || !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    // Without the fallback, open() fails where no temporary file can be made, instead of
    // overwriting the target in place.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // Reads up to 65536 bytes at a time. An empty chunk means either the end or a read error,
    // which is why in.error() is checked after the loop.
    while (!(chunk = in.read(1 << 16)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    if (in.error() != QFileDevice::NoError)
        out.cancelWriting();
    // After cancelWriting(), commit() returns false, so both failure paths end here.
    return out.commit();
}

// The error text steers the flow: it is cleared on entry, the rename happens only while it is
// empty, and any text by the end removes the temporary files and gives not_saved.
ZT_Identity_Write zt_write_with_new_identity(const QString &source, bool may_start_empty, const QString &path,
                                             const std::function<void(ZT_Project &)> &set_identity,
                                             QByteArray *error)
{
    error->clear();
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".new";
    // Clears leftovers of an earlier run, which would otherwise be loaded as this project when
    // nothing is copied.
    zt_remove_database_files(temp);
    // An empty source skips the copy; a failed copy goes on without a file only if may_start_empty
    // is set.
    if (!source.isEmpty() && !zt_copy_file_safely(source, QFile::decodeName(temp))) {
        zt_remove_database_files(temp);
        if (!may_start_empty) {
            *error = "cannot copy " + QFile::encodeName(source);
            return ZT_Identity_Write::not_copied;
        }
    }
    {
        ZT_Project_Store store;
        store.set_read_ahead(false);
        const bool loaded = store.load(temp);
        // Runs even after a failed load, but the record is then not saved.
        set_identity(store.m_project);
        // Only the identity changes: the copy's other records stay as the
        // source has them.
        if (!loaded || !store.save_project_record(true))
            *error = store.get_last_error().isEmpty() ? QByteArray("cannot write ") + temp : store.get_last_error();
        store.close_project();
    }
    // The store is closed by now. The temporary database itself must survive this call, because
    // the next step renames it.
    zt_remove_database_files(temp, false);
    if (error->isEmpty() && !zt_replace_file(temp, target))
        *error = "cannot rename " + temp;
    if (!error->isEmpty()) {
        zt_remove_database_files(temp);
        return ZT_Identity_Write::not_saved;
    }
    return ZT_Identity_Write::written;
}

// Anything but Yes to the overwrite question cancels before a file is touched.
ZT_Create_Result zt_create_project_file(const ZT_New_Project &values, ZT_Project_Host *host, QWidget *parent)
{
    if (zt_is_open_project(host, values.path)) {
        host->notice(parent, QCoreApplication::translate("ZT_Project_Files", "Projekt ist bereits geöffnet und "
                                                                             "kann nicht überschrieben werden."));
        return ZT_Create_Result::refused;
    }
    if (QFileInfo::exists(values.path)) {
        const QMessageBox::StandardButton answer = host->ask_yes_no_cancel(
            QCoreApplication::translate("ZT_Project_Files",
                                        "Datei bereits vorhanden, soll diese wirklich überschrieben werden? "
                                        "Dieser Vorgang kann nicht rückgängig gemacht werden!"));
        if (answer != QMessageBox::Yes)
            return ZT_Create_Result::cancelled;
        if (!QFile::remove(values.path))
            host->untitled_notice(QCoreApplication::translate("ZT_Project_Files", "Fehler beim Löschen der Datei"));
    }
    // Catches a file that could not be removed, so creation stops here after the notice about the
    // failed deletion.
    if (QFileInfo::exists(values.path)) {
        host->notice(parent, QCoreApplication::translate("ZT_Project_Files", "Projekt bereits vorhanden!"));
        return ZT_Create_Result::refused;
    }
    QByteArray error;
    const auto identity = [&values](ZT_Project &p) {
        p.m_str_name = zt_project_base_name(values.path).toUtf8();
        p.m_str_filename = values.path.toUtf8();
        p.m_str_comment = values.comment.toUtf8();
        p.m_str_gud = zt_new_project_guid();
        p.m_mark_project_changed_on_clock = values.mark_on_clock ? 1 : 0;
        p.m_mark_project_changed_on_scene = values.mark_on_scene ? 1 : 0;
    };
    // A missing template copies nothing: the project starts empty.
    const QString source =
        !values.template_path.isEmpty() && QFileInfo(values.template_path).isFile() ? values.template_path : QString();
    // Passing true lets the project start empty even if copying the template fails, so not_copied
    // cannot come back here.
    if (zt_write_with_new_identity(source, true, values.path, identity, &error) != ZT_Identity_Write::written) {
        host->notice(parent, QCoreApplication::translate("ZT_Project_Files", "Fehler beim Speichern der Datei: ") +
                                 QString::fromUtf8(error));
        return ZT_Create_Result::failed;
    }
    return ZT_Create_Result::created;
}

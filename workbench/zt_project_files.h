// The project files of the workbench: creating a new project file from the
// new-project dialog's values, reading a typed or proposed project name,
// and a copy that replaces its target only once the copy is complete.
#pragma once

#include <QString>
#include <functional>

class ZT_Project;
class ZT_Project_Host;

// How a typed or proposed name reads.
enum class ZT_Name_Read {
    ok,
    empty,
    path_chars // holds "/" or "\", or is "." or ".."
};

// The project name of an input: with drop_extension every ".ztp" is
// removed first (rename and copy answers).
ZT_Name_Read zt_read_project_name(const QString &typed, bool drop_extension, QString *name);
// The texts of the refusals (translated).
QString zt_name_refusal(ZT_Name_Read read);

// The file name of a path up to its first "." ("Haus.alt.ztp" -> "Haus").
QString zt_project_base_name(const QString &path);
// A new project identity: a random UUID in braced text form.
QByteArray zt_new_project_guid();

// Copies source to target through a temporary file beside the target, which
// then replaces it; on any failure the target is left as it was.
bool zt_copy_file_safely(const QString &source, const QString &target);

// How a project file written with a new identity came out.
enum class ZT_Identity_Write {
    written,    // the file is at its path with its new identity
    not_copied, // the source could not be copied; nothing is at the path
    not_saved   // the identity could not be saved (error set); nothing is at the path
};

// Writes the project file at path from a copy of source (empty: from an
// empty file), with the identity that set_identity gives it and a stamped
// save without XML, all under "<path>.new", which replaces path only once
// that save has committed: a kill or a full disk never leaves the source's
// identity, or a file without one, under path. With may_start_empty a
// source that cannot be copied is left out and the file starts empty.
ZT_Identity_Write zt_write_with_new_identity(const QString &source, bool may_start_empty, const QString &path,
                                             const std::function<void(ZT_Project &)> &set_identity,
                                             QByteArray *error);

struct ZT_New_Project {
    QString path;          // working folder + name + ".ztp"
    QString template_path; // empty: no template
    QString comment;
    int mark_on_clock = 0;
    int mark_on_scene = 0;
};

enum class ZT_Create_Result {
    created,    // written with its new identity
    cancelled,  // the overwrite question was not answered Yes
    refused,    // the file is the open project or still exists
    failed      // it could not be written (said); nothing is at the path
};

// Creates the project file: the overwrite question (untitled, Yes/No/Cancel),
// removal, the template copy, a temporary store with its tables, the
// identity with a new GUID and a stamped save without XML, all under a
// temporary name beside the path that is renamed to it when whole. The
// open project is never overwritten. Boxes go through the host.
ZT_Create_Result zt_create_project_file(const ZT_New_Project &values, ZT_Project_Host *host, QWidget *parent);

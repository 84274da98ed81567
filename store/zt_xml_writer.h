// File and stream of the project's XML export, open only during one export.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTextStream>

class ZT_Xml_Writer {
public:
    ZT_Xml_Writer();
    ~ZT_Xml_Writer();
    ZT_Xml_Writer(const ZT_Xml_Writer &) = delete;
    ZT_Xml_Writer &operator=(const ZT_Xml_Writer &) = delete;

    // The project path with the extension of its file name replaced by
    // ".xml" (appended when the file name has no dot).
    static QByteArray export_path_for(const QByteArray &project_path);
    // The file name without folder and extension.
    static QByteArray export_name_for(const QByteArray &project_path);

    // Starts the export under a temporary name beside its path (the export
    // path with ".part" appended) and writes the declaration and the root
    // start tag. False when the file cannot be created.
    bool open_export(const QByteArray &project_path, QByteArray *name = nullptr);
    // Writes the root's closing line; once the file is whole and on the
    // disk it replaces the previous export (a kill or a failed write leaves
    // that one as it was). False when any write, the close or the rename
    // failed.
    bool close_export();
    bool is_open() const { return m_file.isOpen(); }

    // One line of the skeleton: the bytes, a line feed, then a flush.
    void line(const QByteArray &bytes);
    QTextStream &stream() { return m_stream; }
    const QByteArray &export_path() const { return m_export_path; }

private:
    // Drops an export that was not closed.
    void discard();
    QByteArray temp_path() const { return m_export_path + ".part"; }
    QByteArray m_export_path;
    QFile m_file;
    QTextStream m_stream;
};

/*
 * Writes the XML export to a temporary file and gives it its final name only once it is complete
 * and synced to disk. open_export writes the header and root element, line adds the content, and
 * close_export ends the document and replaces the old export; discard, also run by the destructor
 * and by a new open_export, removes an unfinished one.
 */
#include "store/zt_xml_writer.h"

#include <QDateTime>
#include <unistd.h>

#include "model/zt_data.h"
#include "store/zt_database.h"

namespace {
// Position of the extension dot inside the file name, or -1.
int extension_dot(const QByteArray &path, int *name_start)
{
    // A dot in a directory name does not count: "/a.b/proj" has its last dot at 2 but its name
    // starts at 5, giving -1, while "/p/house.ztp" gives 8.
    const int slash = path.lastIndexOf('/');
    *name_start = slash + 1;
    const int dot = path.lastIndexOf('.');
    return dot >= *name_start ? dot : -1;
}
} // namespace

ZT_Xml_Writer::ZT_Xml_Writer() = default;

ZT_Xml_Writer::~ZT_Xml_Writer()
{
    discard();
}

void ZT_Xml_Writer::discard()
{
    if (!m_file.isOpen())
        return;
    m_stream.setDevice(nullptr);
    m_file.close();
    QFile::remove(m_file.fileName());
}

QByteArray ZT_Xml_Writer::export_path_for(const QByteArray &project_path)
{
    int start = 0;
    const int dot = extension_dot(project_path, &start);
    if (dot < 0)
        return project_path + ".xml";
    return project_path.left(dot) + ".xml";
}

QByteArray ZT_Xml_Writer::export_name_for(const QByteArray &project_path)
{
    int start = 0;
    const int dot = extension_dot(project_path, &start);
    const int end = dot < 0 ? project_path.size() : dot;
    return project_path.mid(start, end - start);
}

bool ZT_Xml_Writer::open_export(const QByteArray &project_path, QByteArray *name_out)
{
    discard();
    // Set before the open is tried, so export_path() names this target even when open_export
    // fails.
    m_export_path = export_path_for(project_path);
    const QByteArray name = export_name_for(project_path);
    if (name_out)
        *name_out = name;
    // The export's own name is given only to a whole file.
    m_file.setFileName(QString::fromUtf8(temp_path()));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_stream.setDevice(&m_file);
    xml_init_stream(m_stream);
    line("<?xml version = \"1.0\" encoding=\"UTF-8\" ?>");
    QByteArray root("<configuration format=\"tarno-valis\" name =\"");
    root += xml_escape_record(name);
    root += "\" modify_date=\"";
    root += QByteArray::number(qint64(QDateTime::currentSecsSinceEpoch()));
    root += "\" >";
    line(root);
    return true;
}

void ZT_Xml_Writer::line(const QByteArray &bytes)
{
    xml_write(m_stream, bytes);
    xml_write(m_stream, "\n");
    m_stream.flush();
}

bool ZT_Xml_Writer::close_export()
{
    if (!m_file.isOpen())
        return false;
    line("</configuration>");
    m_stream.flush();
    // Stream and file errors are collected before the file is closed, as closing can reset them.
    bool ok = m_stream.status() == QTextStream::Ok;
    m_stream.setDevice(nullptr);
    ok = m_file.error() == QFileDevice::NoError && ok;
    // flush only empties Qt's buffer into the system; fsync must succeed before the replacement,
    // or a crash could leave the final name on incomplete content.
    if (!m_file.flush() || ::fsync(m_file.handle()) != 0)
        ok = false;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        ok = false;
    if (ok && zt_replace_file(temp_path(), m_export_path))
        return true;
    QFile::remove(m_file.fileName());
    return false;
}

// Project files (".ztp", also the boot project from the controller): the
// bytes as a file, loaded by the store, its files and records read.
#include <QFile>
#include <QTemporaryDir>

#include "fuzz_common.h"
#include "store/zt_project_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fz::init();
    static QTemporaryDir *dir = new QTemporaryDir;
    const QString path = dir->filePath(QStringLiteral("fuzz.ztp"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        ZT_Project_Store store;
        if (store.load(path.toUtf8())) {
            QByteArray content;
            store.get_file(QByteArray("de.lng"), &content);
            store.m_project.serialize();
            store.m_routes.serialize();
            store.close_project();
        }
    }
    QFile::remove(path);
    return 0;
}

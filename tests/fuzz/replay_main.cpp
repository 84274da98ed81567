// Runs a fuzz target over files and folders of inputs (the committed corpus
// and any found faults), so that every input stays tested in the normal
// build without libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "fuzz_common.h"

namespace {

int replay_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray input = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int files = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QFileInfoList entries = QDir(arg).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &e : entries) {
                failures += replay_file(e.filePath());
                ++files;
            }
        } else {
            failures += replay_file(arg);
            ++files;
        }
    }
    std::printf("%d inputs replayed\n", files);
    if (files == 0) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    return failures ? 1 : 0;
}

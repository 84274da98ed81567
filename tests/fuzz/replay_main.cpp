// Runs a fuzz target over files and folders of inputs (the committed corpus
// and any found faults), so that every input stays tested in the normal
// build without libFuzzer:
//     fuzz_replay <target> <file or folder>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "fuzz_common.h"
#include "fuzz_entries.h"

namespace {

int replay_file(const Fuzz_Entry &target, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray input = f.readAll();
    target.run(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const Fuzz_Entry *target = nullptr;
    for (const Fuzz_Entry &e : k_fuzz_entries) {
        if (argc >= 2 && std::strcmp(e.name, argv[1]) == 0)
            target = &e;
    }
    if (!target) {
        std::printf("usage: %s <target> <file or folder>...\ntargets:\n", argc >= 1 ? argv[0] : "fuzz_replay");
        for (const Fuzz_Entry &e : k_fuzz_entries)
            std::printf("  %s\n", e.name);
        return 1;
    }
    int files = 0;
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            const QFileInfoList entries = QDir(arg).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &e : entries) {
                failures += replay_file(*target, e.filePath());
                ++files;
            }
        } else {
            failures += replay_file(*target, arg);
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

// Shared by the fuzz targets: each is one LLVMFuzzerTestOneInput over bytes
// from outside (the controller, a project file, a language file). The same
// source builds with libFuzzer (tools/fuzz.sh) or with replay_main.cpp,
// which runs it over the committed corpus as a test.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fz {

// Settings and paths need an application object; made once.
inline void init()
{
    static int argc = 1;
    static char name[] = "tarno_fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        QCoreApplication::setOrganizationName(QStringLiteral("tarnovalis-fuzz"));
        new QCoreApplication(argc, argv);
    }
}

// The input as bytes (at most 16 MB, as one message can be).
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    const size_t n = size < size_t(1) << 24 ? size : size_t(1) << 24;
    return QByteArray(reinterpret_cast<const char *>(data), int(n));
}

// A broken invariant: stops the run so the input is kept.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace fz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

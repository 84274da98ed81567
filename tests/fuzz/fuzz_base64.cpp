// base64 texts: decoded, and what is decoded encodes and decodes to itself.
#include "fuzz_common.h"
#include "tarno_valis_common/zt_crypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fz::bytes(data, size); // zero-terminated by QByteArray
    const QByteArray decoded = base64_decode(text.constData());
    const QByteArray again =
        base64_encode(reinterpret_cast<const unsigned char *>(decoded.constData()), size_t(decoded.size()));
    fz::check(base64_decode(again.constData()) == decoded);
    return 0;
}

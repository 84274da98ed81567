// M-Bus answer frames as the controller reports them (hexadecimal byte
// text) and as bytes: the decoder reads nothing outside the frame.
#include "fuzz_common.h"
#include "hardware/fieldbus/zt_mbus_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fz::bytes(data, size);
    ZT_MBus_Frame frame;
    frame.parse(ZT_MBus_Frame::bytes_from_hex(input));
    // The raw bytes in a buffer of exactly their size.
    const QByteArray raw = input.left(ZT_MBus_Frame::k_max_frame + 16);
    frame.parse(QByteArray(raw.constData(), raw.size()));
    return 0;
}

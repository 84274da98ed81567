// The KNX raw row builder over any octets: never reads past the payload.
#include <cstddef>
#include <cstdint>

#include "diagnostics/zt_diag_knx_row.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int n = size > 4096 ? 4096 : int(size);
    const ZT_Knx_Raw_Row row = zt_knx_raw_row(data, n);
    if (row.frame_hex.size() != n * 3 || row.decoded != (n >= 6))
        __builtin_trap();
    return 0;
}

// Group addresses as texts, bus telegrams as they come in message 13, and
// the values of every EIS type read from telegram data.
#include "fuzz_common.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_eis.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fz::bytes(data, size);
    const ZT_Addr a = parse_addr_text(text);
    parse_addr_text(text.constData(), text.size());
    // What is written reads back the same.
    fz::check(parse_addr_text(format_addr_text(a)) == a);

    ZT_Addr_Tgm tgm;
    tgm.clear();
    std::memcpy(&tgm, data, std::min(size, sizeof tgm));
    tgm.parse_data_hex(text);
    unsigned char value[16] = {};
    std::memcpy(value, data, std::min(size, sizeof value));
    for (int type = -1; type <= 20; ++type) {
        const int length = get_eis_data_length(type);
        fz::check(length >= 0 && length <= int(sizeof tgm.m_data));
        decode_eis_value(type, tgm.m_data, false);
        decode_eis_value(type, value, true);
        get_eis_type_name(type);
    }
    decode_knx_float16(value);
    decode_knx_float16_value(value);
    eis_type_for_length_code(size > 0 ? int(int8_t(data[0])) : 0);
    double d = 0;
    std::memcpy(&d, value, sizeof d);
    unsigned char out[16];
    for (int type = 0; type <= 20; ++type)
        encode_eis_value(d, out, type);
    return 0;
}

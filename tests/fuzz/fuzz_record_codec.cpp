// The record text codec: field lookups, number conversions, hex, splitting.
#include "fuzz_common.h"
#include "model/zt_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fz::bytes(data, size);
    // A key from the input: the bytes before its first 0x02 (at most 40).
    int stx = text.indexOf('\x02');
    const QByteArray own_key = text.left(stx < 0 ? 0 : std::min(stx, 40)).replace('\x03', '_');
    const int index = size > 0 ? int(int8_t(data[0])) : -1;
    for (const QByteArray &key : {own_key, QByteArray("m_str_name"), QByteArray("a"), QByteArray()}) {
        g_record_read_cursor = size > 1 ? data[1] * 131u : 0;
        read_field(text, key, "def", index);
        read_field(text, key, QByteArray());
        int pos = 0, len = 0;
        if (find_field_value(text, key, -1, &pos, &len))
            fz::check(pos >= 0 && len >= 0 && pos + len <= text.size());
    }
    zt_atoi(text.constData(), text.size());
    zt_strtod(text.constData(), text.size());
    zt_strtoul32(text.constData(), text.size());
    zt_strtoul32(text.constData(), text.size(), 16);
    unsigned char out[64];
    fz::check(hex_to_bytes(out, int(sizeof out), text) <= int(sizeof out));
    split_string(text, ";");
    split_string(text, QByteArray());
    replace_all(text, "ab", "x");
    trim_left(text);
    trim_right(text);
    xml_escape(text);

    // A value without markers and not starting with a zero byte reads back
    // as written.
    QByteArray value = text;
    value.replace('\x02', ' ').replace('\x03', ' ');
    if (!value.isEmpty() && value.at(0) == '\0')
        value[0] = ' ';
    const QByteArray field = make_field("k_fuzz", value, index < -1 ? -1 : index);
    g_record_read_cursor = 0;
    fz::check(read_field(field, "k_fuzz", "def", index < -1 ? -1 : index) == (value.isEmpty() ? QByteArray() : value) ||
              value.isEmpty());
    return 0;
}

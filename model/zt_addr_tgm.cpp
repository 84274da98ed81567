/*
 * Fills a telegram record from an address entry or from received bytes, and turns it into a trace
 * line. Both ways of filling start from a zeroed record. The data length is stored as given, so
 * the code that sizes or prints the data clamps it first. Applying a telegram is left to the tree.
 */
#include "model/zt_addr_tgm.h"

#include <algorithm>
#include <cstring>

#include "model/zt_eis.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

inline int clamped_length(int32_t n)
{
    return n < 0 ? 0 : (n > k_addr_data_size ? k_addr_data_size : int(n));
}

} // namespace

void ZT_Addr_Tgm::clear()
{
    std::memset(static_cast<void *>(this), 0, sizeof *this);
}

ZT_Addr_Tgm &ZT_Addr_Tgm::fill_from_addr_db(const ZT_Addr_Db &db, int cmd, int module_src, int module_dst,
                                            const ZT_Addr &sender)
{
    // Zeroes the old contents first, so sender must not refer to a field of this same record.
    clear();
    m_cmd = cmd;
    m_addr_sender = sender;
    m_addr_group = db.address();
    std::memcpy(m_data, db.get_data(), sizeof m_data);
    m_module_src = module_src;
    m_data_typ = db.m_data_typ;
    m_module_dst = module_dst;
    m_data_length = get_eis_data_length(db.m_data_typ);
    return *this;
}

int ZT_Addr_Tgm::wire_length() const
{
    // A data length of 2 gives 2 + 44 + 1 = 47 bytes; the largest, 255, gives exactly the 300 of
    // the record.
    return clamped_length(m_data_length) + k_head_size + 1;
}

void ZT_Addr_Tgm::assign_wire(const void *payload, int size)
{
    clear();
    if (!payload || size <= 0)
        return;
    // A short payload leaves the remaining fields zero.
    std::memcpy(static_cast<void *>(this), payload, size_t(std::min(size, k_record_size)));
}

QByteArray ZT_Addr_Tgm::format_data_hex() const
{
    return bytes_to_hex(m_data, clamped_length(m_data_length));
}

// Two characters make one byte, so an odd last one is ignored; bytes after the last pair keep
// their values.
void ZT_Addr_Tgm::parse_data_hex(const QByteArray &hex)
{
    // more than 255 pairs: the rest is dropped
    hex_to_bytes(m_data, k_addr_data_size, hex);
}

QByteArray ZT_Addr_Tgm::to_text(const QByteArray &leading) const
{
    QByteArray out;
    out.reserve(leading.size() + 96);
    out.append(leading).append('\t');
    out.append(format_addr_text(m_addr_sender, '.')).append("->").append(format_addr_text(m_addr_group, '/'));
    out.append('\t');
    if (m_data_typ == 0) {
        out.append("----\tNO_EIS");
    } else if (m_data_typ == 15) {
        const char *p = reinterpret_cast<const char *>(m_data);
        // The text may fill the area without a zero byte, so the search for its end is bounded.
        out.append(p, int(strnlen(p, k_addr_text_max)));
        out.append("\tEIS 15");
    } else {
        unsigned char scratch[8];
        // Decoding works on a copy, which keeps m_data unchanged.
        std::memcpy(scratch, m_data, sizeof scratch);
        out.append(QByteArray::number(decode_eis_value(m_data_typ, scratch, false), 'f', 1));
        out.append("\tEIS ").append(QByteArray::number(m_data_typ));
    }
    out.append('\t').append(format_data_hex()).append('\t');
    switch (m_cmd) {
    // The padding brings the known names to nine characters.
    case ZT_TGM_CMD_READ: out.append("CMD_READ "); break;
    case ZT_TGM_CMD_RESP: out.append("CMD_RESP "); break;
    case ZT_TGM_CMD_WRITE: out.append("CMD_WRITE"); break;
    default: out.append("CMD_UNKNOWN:").append(QByteArray::number(m_cmd)); break;
    }
    out.append('\t').append(trace_module_name(unsigned(m_module_src)));
    return out;
}

QList<ZT_Addr_Db *> apply_tgm_to_addr_tree(ZT_Addr_Tree &tree, const ZT_Addr_Tgm &tgm)
{
    return tree.apply_tgm(tgm);
}

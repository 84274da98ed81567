// Telegram: one bus value event (read, response, write) of a group address.
// A fixed 300-byte record of little-endian 32-bit numbers and the data area;
// on the wire it travels as its first m_data_length + 45 bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/zt_addr.h"

enum ZT_Tgm_Cmd : int32_t {
    ZT_TGM_CMD_READ = 0,
    ZT_TGM_CMD_RESP = 1,
    ZT_TGM_CMD_WRITE = 2,
};

struct ZT_Addr_Tgm {
    int32_t m_module_src;
    int32_t m_module_dst;
    int32_t m_cmd;
    ZT_Addr m_addr_sender;
    ZT_Addr m_addr_group;
    int32_t m_data_typ;
    int32_t m_data_length;
    unsigned char m_data[k_addr_data_size];
    unsigned char m_pad;

    static constexpr int k_head_size = 44;
    static constexpr int k_record_size = 300;

    ZT_Addr_Tgm() { clear(); }

    void clear();
    // The telegram of an entry: its address, all 255 data bytes, its type and
    // the data length of the type.
    ZT_Addr_Tgm &fill_from_addr_db(const ZT_Addr_Db &db, int cmd, int module_src, int module_dst,
                                   const ZT_Addr &sender);
    // Bytes sent: m_data_length + 45 (data length taken within 0..255).
    int wire_length() const;
    const char *wire_data() const { return reinterpret_cast<const char *>(this); }
    // Clears the record, then copies at most 300 bytes of a received payload.
    void assign_wire(const void *payload, int size);

    // The first m_data_length data bytes as upper-case hex pairs.
    QByteArray format_data_hex() const;
    // Hex pairs into the data area from its first byte (at most 255); the
    // data length is not changed.
    void parse_data_hex(const QByteArray &hex);
    // One line, tab separated: leading text, sender->group, value, type, hex
    // data, command, source module name.
    QByteArray to_text(const QByteArray &leading) const;
};

static_assert(sizeof(ZT_Addr_Tgm) == 300, "telegram record size");
static_assert(std::is_standard_layout<ZT_Addr_Tgm>::value, "telegram record layout");
static_assert(std::is_trivially_copyable<ZT_Addr_Tgm>::value, "telegram record is copied as bytes");
static_assert(offsetof(ZT_Addr_Tgm, m_module_src) == 0, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_module_dst) == 4, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_cmd) == 8, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_addr_sender) == 12, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_addr_group) == 24, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_data_typ) == 36, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_data_length) == 40, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_data) == 44, "layout");
static_assert(offsetof(ZT_Addr_Tgm, m_pad) == 299, "layout");
static_assert(ZT_Addr_Tgm::k_head_size == offsetof(ZT_Addr_Tgm, m_data), "layout");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the telegram record is sent in host order, which must be little-endian"
#endif

// tree.apply_tgm(tgm)
QList<ZT_Addr_Db *> apply_tgm_to_addr_tree(ZT_Addr_Tree &tree, const ZT_Addr_Tgm &tgm);

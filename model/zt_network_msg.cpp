/*
 * Builds, reads and checks the enciphered frames of the controller link. To send,
 * zt_msg_build_frame fills a header, lays it out as bytes and enciphers it, then enciphers the
 * zero-padded payload. To receive, the order is zt_msg_read_header on the first 32 bytes,
 * zt_msg_check_header on the result, and zt_msg_decipher on the payload. All ciphering here passes
 * through crypt_run, which takes g_frame_cipher_lock for one run at a time.
 */
#include "model/zt_network_msg.h"

#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

#include <QtEndian>
#include <cstring>
#include <mutex>

namespace {

// The cipher state is process-wide; the socket client thread deciphers beside
// the GUI thread, so every use by the framing goes through this lock.
std::mutex g_frame_cipher_lock;

void crypt_run(ZT_Crypt &crypt, unsigned char *buffer, size_t length, bool encipher)
{
    // The lock covers the key check as well as the run, so two threads cannot both find the key
    // missing and set it up at once.
    std::lock_guard<std::mutex> guard(g_frame_cipher_lock);
    if (!ZT_Crypt::key_ready())
        crypt.set_key();
    if (encipher)
        crypt.encrypt(buffer, length);
    else
        crypt.decrypt(buffer, length);
}

void put_header(const CZT_Network_Msg &msg, unsigned char *out)
{
    // Fixed offsets and little-endian order keep the bytes independent of the host;
    // zt_msg_read_header must use the same offsets.
    qToLittleEndian<quint32>(msg.id, out);
    qToLittleEndian<quint32>(msg.size_padded, out + 4);
    qToLittleEndian<quint32>(msg.size, out + 8);
    qToLittleEndian<quint32>(msg.cob_id, out + 12);
    qToLittleEndian<qint64>(msg.time_sec, out + 16);
    qToLittleEndian<qint64>(msg.time_usec, out + 24);
}

} // namespace

uint32_t zt_msg_padded_size(uint32_t size)
{
    // 17 leaves rest 1 and gives 17 - 1 + 16 = 32, while 32 leaves rest 0 and stays 32.
    const uint32_t rest = size % 16;
    return rest == 0 ? size : size - rest + 16;
}

void zt_msg_fill_header(CZT_Network_Msg &msg, uint32_t id, uint32_t size)
{
    int32_t tv[2];
    get_time_of_day(tv);
    msg.id = id;
    msg.size_padded = zt_msg_padded_size(size);
    msg.size = size;
    msg.cob_id = k_msg_cob_id;
    msg.time_sec = int64_t(tv[0]);
    msg.time_usec = int64_t(tv[1]);
}

bool zt_msg_build_frame(ZT_Crypt &crypt, uint32_t id, const void *payload, uint32_t size, QByteArray &frame)
{
    frame.clear();
    // Added in 64 bits, because a size near the 32-bit maximum would wrap to a small sum and pass
    // the check.
    if (uint64_t(size) + 32 > k_msg_size_limit) {
        TRACE(0, 4, "NETWORK_CLIENT::SEND_MSG - MESSAGE SIZE TOO BIG: ID: %d, SIZE: %u\n", int(id), size);
        return false;
    }
    CZT_Network_Msg msg;
    zt_msg_fill_header(msg, id, size);
    // The header is built aside: written into the frame's bytes, the
    // compiler takes them for the empty array's.
    unsigned char head[32];
    put_header(msg, head);
    crypt_run(crypt, head, 32, true);
    frame.reserve(int(32 + msg.size_padded));
    frame.append(reinterpret_cast<const char *>(head), 32);
    // The body starts as zeros, so the bytes after a short payload are zero before enciphering: 5
    // payload bytes give a 16-byte body and a 48-byte frame.
    frame.append(int(msg.size_padded), '\0');
    if (size != 0 && payload) {
        auto *body = reinterpret_cast<unsigned char *>(frame.data()) + 32;
        std::memcpy(body, payload, size);
        crypt_run(crypt, body, msg.size_padded, true);
    }
    return true;
}

void zt_msg_read_header(ZT_Crypt &crypt, const char *bytes, CZT_Network_Msg &msg)
{
    unsigned char block[32];
    // Deciphering works on a copy, so the caller's received bytes stay as they were.
    std::memcpy(block, bytes, 32);
    crypt_run(crypt, block, 32, false);
    msg.id = qFromLittleEndian<quint32>(block);
    msg.size_padded = qFromLittleEndian<quint32>(block + 4);
    msg.size = qFromLittleEndian<quint32>(block + 8);
    msg.cob_id = qFromLittleEndian<quint32>(block + 12);
    msg.time_sec = qFromLittleEndian<qint64>(block + 16);
    msg.time_usec = qFromLittleEndian<qint64>(block + 24);
}

ZT_Msg_Header_Check zt_msg_check_header(const CZT_Network_Msg &msg)
{
    if (msg.cob_id != k_msg_cob_id)
        return ZT_Msg_Header_Check::bad_cob_id;
    // The payload size is bounded only through the padded one: size 20 with 16 padded is refused,
    // size 5 with 48 padded passes.
    if (msg.size_padded > k_msg_max_padded || msg.size_padded % 16 != 0 || msg.size_padded < msg.size)
        return ZT_Msg_Header_Check::implausible;
    return ZT_Msg_Header_Check::ok;
}

void zt_msg_decipher(ZT_Crypt &crypt, unsigned char *buffer, size_t length)
{
    crypt_run(crypt, buffer, length, false);
}

QByteArray zt_msg_text(const CZT_Network_Msg *msg, const unsigned char *data)
{
    if (!msg || !data || msg->size == 0)
        return QByteArray();
    const char *p = reinterpret_cast<const char *>(data);
    const void *zero = std::memchr(p, 0, msg->size);
    const int n = zero ? int(static_cast<const char *>(zero) - p) : int(msg->size);
    return QByteArray(p, n);
}

std::mutex &zt_msg_cipher_lock()
{
    // The mutex is not recursive: code holding it must not call the framing functions that cipher,
    // prepare or release, or it blocks itself.
    return g_frame_cipher_lock;
}

void zt_msg_prepare_cipher(ZT_Crypt &crypt)
{
    std::lock_guard<std::mutex> guard(g_frame_cipher_lock);
    if (!ZT_Crypt::key_ready())
        crypt.set_key();
}

void zt_msg_release_cipher(std::unique_ptr<ZT_Crypt> &crypt)
{
    std::lock_guard<std::mutex> guard(g_frame_cipher_lock);
    crypt.reset();
}

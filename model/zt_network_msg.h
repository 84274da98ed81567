// Message frame of the controller link: a 32-byte header and the payload
// padded to whole 16-byte blocks, both enciphered (each on its own).
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class ZT_Crypt;

#pragma pack(push, 1)
struct CZT_Network_Msg {
    uint32_t id;
    uint32_t size_padded; // payload rounded up to a multiple of 16, 0 without payload
    uint32_t size;        // payload length before padding
    uint32_t cob_id;      // k_msg_cob_id in every valid frame
    int64_t time_sec;
    int64_t time_usec;
};
#pragma pack(pop)
static_assert(sizeof(CZT_Network_Msg) == 32, "the header is 32 bytes on the wire");

constexpr uint32_t k_msg_cob_id = 0x2172;
constexpr int k_msg_header_size = 32;
// size + 32 must not exceed this.
constexpr uint32_t k_msg_size_limit = 0xFFFFFF;
constexpr uint32_t k_msg_max_payload = k_msg_size_limit - 32; // 0xFFFFDF
constexpr uint32_t k_msg_max_padded = 0xFFFFE0;

enum class ZT_Msg_Header_Check {
    ok,
    bad_cob_id,
    implausible, // padded size too large, not a multiple of 16, or below the size
};

// Payload length rounded up to whole 16-byte blocks (0 stays 0).
uint32_t zt_msg_padded_size(uint32_t size);

// Fills the header: id, both lengths, constant and the time stamp.
void zt_msg_fill_header(CZT_Network_Msg &msg, uint32_t id, uint32_t size);

// Builds the enciphered frame. False (with a trace line, frame left empty)
// when the payload exceeds k_msg_max_payload.
bool zt_msg_build_frame(ZT_Crypt &crypt, uint32_t id, const void *payload, uint32_t size, QByteArray &frame);

// Deciphers 32 bytes into a header.
void zt_msg_read_header(ZT_Crypt &crypt, const char *bytes, CZT_Network_Msg &msg);

// Checks a deciphered header before anything is allocated for its payload.
ZT_Msg_Header_Check zt_msg_check_header(const CZT_Network_Msg &msg);

// Deciphers a received padded payload in place (length a multiple of 16).
void zt_msg_decipher(ZT_Crypt &crypt, unsigned char *buffer, size_t length);

// Payload of a received message as text: the bytes up to the first zero
// within its size (payload may be null). Never reads past size.
QByteArray zt_msg_text(const CZT_Network_Msg *msg, const unsigned char *data);

// Lock held around every use of the process-wide cipher state by the
// framing; owners of a ZT_Crypt release it with zt_msg_release_cipher.
std::mutex &zt_msg_cipher_lock();
// Sets the cipher key up when it is not (before a second thread uses it).
void zt_msg_prepare_cipher(ZT_Crypt &crypt);
// Destroys the holder (which releases the shared key) under the lock.
void zt_msg_release_cipher(std::unique_ptr<ZT_Crypt> &crypt);

/*
 * Encrypts and decrypts buffers in place through one pair of process-wide cipher contexts, and
 * supplies the MD5 and base64 helpers. The first encrypt or decrypt sets the contexts up by way of
 * set_key, which asks configured_key for the key. Later calls reuse them, so a changed setting has
 * no effect until set_key runs again. The ZT_Crypt objects hold no key of their own: destroying
 * one releases the contexts for all.
 */
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_trace.h"

#include <QSettings>
#include <openssl/evp.h>
#include <cctype>
#include <cstring>

const char *const k_cipher_key_setting = "m_str_cipher_key";

namespace {

// The program's built-in default cipher key; the controller uses the same one
// unless both sides are given another through the setting.
const unsigned char k_default_key[32] = {
    0xfd, 0xe6, 0xcb, 0x08, 0x2a, 0x31, 0x0d, 0x90, 0x80, 0x05, 0xaf, 0x83, 0x19, 0x1b, 0x37, 0x05,
    0x7f, 0xbd, 0xf4, 0x79, 0xa2, 0xf3, 0x52, 0x10, 0x1b, 0x16, 0xaf, 0x23, 0xd5, 0x3f, 0x72, 0xbe};

// Both contexts are created and released together, which is why key_ready tests only enc.
struct CipherState {
    EVP_CIPHER_CTX *enc = nullptr;
    EVP_CIPHER_CTX *dec = nullptr;
    void release()
    {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
        // The null pointers make key_ready false, so the next encrypt or decrypt builds new
        // contexts; freeing null does nothing, so release may run twice.
        enc = dec = nullptr;
    }
};

CipherState g_cipher;

void transform(EVP_CIPHER_CTX *ctx, unsigned char *buffer, size_t length)
{
    // Clearing the low four bits leaves the whole 16-byte blocks: length 40 gives 32 here and a
    // tail of 8.
    size_t full = length & ~size_t(15);
    unsigned char *p = buffer;
    while (full > 0) {
        // EVP_CipherUpdate takes its length as an int, so a large buffer goes through in pieces.
        // The limit of 2^30 bytes is a multiple of 16, so no piece ends inside a block.
        const int chunk = int(full > (size_t(1) << 30) ? (size_t(1) << 30) : full);
        int outl = 0;
        EVP_CipherUpdate(ctx, p, &outl, p, chunk);
        p += chunk;
        full -= size_t(chunk);
    }
    const size_t tail = length & 15;
    if (tail) {
        unsigned char block[16] = {0};
        std::memcpy(block, p, tail);
        int outl = 0;
        EVP_CipherUpdate(ctx, block, &outl, block, 16);
        std::memcpy(p, block, tail);
    }
}

} // namespace

QByteArray ZT_Crypt::configured_key()
{
    const QByteArray def(reinterpret_cast<const char *>(k_default_key), 32);
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    const QVariant v = settings.value(QLatin1String(k_cipher_key_setting));
    if (!v.isValid())
        return def;
    const QByteArray hex = v.toString().toLatin1().trimmed();
    // Checked before the conversion because fromHex skips characters that are not hexadecimal
    // instead of failing, which would yield a key of the wrong length.
    bool ok = hex.size() == 64;
    for (char c : hex)
        ok = ok && std::isxdigit((unsigned char)c);
    if (!ok) {
        TRACE(1, 4, "ZT_CRYPT::SET_KEY: m_str_cipher_key is not 64 hexadecimal digits, default key used\n");
        return def;
    }
    return QByteArray::fromHex(hex);
}

void ZT_Crypt::set_key()
{
    // Frees the old pair first; otherwise a second set_key would leak it.
    g_cipher.release();
    const QByteArray key = configured_key();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    g_cipher.enc = EVP_CIPHER_CTX_new();
    g_cipher.dec = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(g_cipher.enc, EVP_aes_256_ecb(), nullptr, k, nullptr, 1);
    EVP_CipherInit_ex(g_cipher.dec, EVP_aes_256_ecb(), nullptr, k, nullptr, 0);
    // Padding is off so that each update returns exactly the bytes it was given. With padding on,
    // the decrypting context would hold back the last block for a final call, and the in-place
    // output would no longer line up with the input.
    EVP_CIPHER_CTX_set_padding(g_cipher.enc, 0);
    EVP_CIPHER_CTX_set_padding(g_cipher.dec, 0);
}

bool ZT_Crypt::key_ready()
{
    return g_cipher.enc != nullptr;
}

ZT_Crypt::~ZT_Crypt()
{
    g_cipher.release();
}

void ZT_Crypt::encrypt(unsigned char *buffer, size_t length)
{
    if (!key_ready())
        set_key();
    transform(g_cipher.enc, buffer, length);
}

void ZT_Crypt::decrypt(unsigned char *buffer, size_t length)
{
    if (!key_ready())
        set_key();
    transform(g_cipher.dec, buffer, length);
}

void md5_digest(const unsigned char *bytes, size_t length, unsigned char digest[16])
{
    unsigned int n = 0;
    EVP_Digest(bytes, length, digest, &n, EVP_md5(), nullptr);
}

QByteArray md5_hex(const QByteArray &bytes)
{
    unsigned char d[16];
    md5_digest(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()), d);
    return QByteArray(reinterpret_cast<const char *>(d), 16).toHex();
}

// A null text gives the digest of the empty text.
QByteArray md5_hex(const char *text)
{
    return md5_hex(QByteArray(text ? text : ""));
}

namespace {
const char k_b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of k_b64: the position of c in that alphabet, or -1 for any other byte, "="
// included.
int b64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

QByteArray base64_encode(const unsigned char *bytes, size_t length)
{
    QByteArray out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve(int((length + 2) / 3 * 4));
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit indexes: "Man" is 0x4D616E, giving 19,
        // 22, 5, 46 and so "TWFu".
        const unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8 | bytes[i + 2];
        out.append(k_b64[v >> 18 & 63]).append(k_b64[v >> 12 & 63]).append(k_b64[v >> 6 & 63]).append(k_b64[v & 63]);
    }
    // One byte left fills two characters and two bytes fill three, the missing low bits being
    // zero; "=" brings the group to four.
    if (length - i == 1) {
        const unsigned v = unsigned(bytes[i]) << 16;
        out.append(k_b64[v >> 18 & 63]).append(k_b64[v >> 12 & 63]).append("==");
    } else if (length - i == 2) {
        const unsigned v = unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8;
        out.append(k_b64[v >> 18 & 63]).append(k_b64[v >> 12 & 63]).append(k_b64[v >> 6 & 63]).append('=');
    }
    return out;
}

QByteArray base64_encode(const char *text)
{
    return base64_encode(reinterpret_cast<const unsigned char *>(text ? text : ""), text ? std::strlen(text) : 0);
}

QByteArray base64_decode(const char *text)
{
    QByteArray out;
    if (!text)
        return out;
    unsigned acc = 0;
    int have = 0;
    for (const char *p = text; *p; ++p) {
        const int v = b64_value(*p);
        if (v < 0)
            break; // "=" and every byte outside the alphabet end the input
        acc = acc << 6 | unsigned(v);
        if (++have == 4) {
            out.append(char(acc >> 16)).append(char(acc >> 8 & 0xFF)).append(char(acc & 0xFF));
            acc = 0;
            have = 0;
        }
    }
    // An unfinished group still holds whole bytes: 2 characters carry 12 bits, of which the low 4
    // are dropped, and 3 carry 18, of which the low 2 are dropped. "TQ" gives 19 * 64 + 16 = 1232,
    // shifted right by 4 is 77, "M". A single left-over character has only 6 bits and yields
    // nothing.
    if (have == 2)
        out.append(char(acc >> 4 & 0xFF));
    else if (have == 3)
        out.append(char(acc >> 10 & 0xFF)).append(char(acc >> 2 & 0xFF));
    return out;
}

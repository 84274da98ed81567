#include "net/zt_frame_reader.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// The fields of a deciphered header (little-endian on the wire).
void frame_reader_header(const unsigned char *b, CZT_Network_Msg &msg)
{
    msg.id = qFromLittleEndian<quint32>(b);
    msg.size_padded = qFromLittleEndian<quint32>(b + 4);
    msg.size = qFromLittleEndian<quint32>(b + 8);
    msg.cob_id = qFromLittleEndian<quint32>(b + 12);
    msg.time_sec = qFromLittleEndian<qint64>(b + 16);
    msg.time_usec = qFromLittleEndian<qint64>(b + 24);
}

} // namespace

void ZT_Frame_Reader::restore_behind()
{
    if (m_behind_at >= 0) {
        m_buf.data()[m_behind_at] = m_behind;
        m_behind_at = -1;
    }
}

char *ZT_Frame_Reader::reserve(int n)
{
    restore_behind();
    // One spare byte always stays behind the received bytes for the zero
    // behind a payload that ends there.
    if (m_end + n + 1 > m_buf.size()) {
        if (m_begin > 0) {
            std::memmove(m_buf.data(), m_buf.constData() + m_begin, size_t(m_end - m_begin));
            m_end -= m_begin;
            m_clear -= m_begin;
            m_begin = 0;
        }
        if (m_end + n + 1 > m_buf.size())
            m_buf.resize(std::max(m_buf.size() * 2, m_end + n + 1));
    }
    return m_buf.data() + m_end;
}

void ZT_Frame_Reader::commit(int n)
{
    m_end += std::max(0, n);
}

void ZT_Frame_Reader::append(const char *bytes, int n)
{
    if (n <= 0)
        return;
    std::memcpy(reserve(n), bytes, size_t(n));
    commit(n);
}

void ZT_Frame_Reader::clear()
{
    restore_behind();
    m_begin = m_end = m_clear = 0;
    m_have_header = false;
    std::memset(&m_head, 0, sizeof m_head);
}

void ZT_Frame_Reader::decipher_received(ZT_Crypt &crypt)
{
    // Frames start at m_begin and are whole blocks, so m_clear stays on a
    // block boundary of the stream.
    const int n = (m_end - m_clear) / 16 * 16;
    if (n > 0) {
        zt_msg_decipher(crypt, reinterpret_cast<unsigned char *>(m_buf.data() + m_clear), size_t(n));
        m_clear += n;
    }
}

ZT_Frame_Reader::Result ZT_Frame_Reader::next(ZT_Crypt &crypt, CZT_Network_Msg &msg, unsigned char **data)
{
    restore_behind();
    *data = nullptr;
    if (!m_have_header) {
        if (m_end - m_begin < k_msg_header_size)
            return need_more;
        decipher_received(crypt);
        frame_reader_header(reinterpret_cast<const unsigned char *>(m_buf.constData() + m_begin), m_head);
        msg = m_head;
        switch (zt_msg_check_header(m_head)) {
        case ZT_Msg_Header_Check::bad_cob_id:
            return bad_cob_id;
        case ZT_Msg_Header_Check::implausible:
            return implausible;
        case ZT_Msg_Header_Check::ok:
            break;
        }
        m_begin += k_msg_header_size;
        m_have_header = true;
    }
    const int padded = int(m_head.size_padded);
    if (m_end - m_begin < padded)
        return need_more;
    msg = m_head;
    m_have_header = false;
    if (padded == 0) {
        if (m_begin == m_end)
            m_begin = m_end = m_clear = 0;
        return frame;
    }
    decipher_received(crypt);
    auto *p = reinterpret_cast<unsigned char *>(m_buf.data() + m_begin);
    m_begin += padded;
    // The zero behind the payload covers the next frame's first byte (or the
    // spare byte) until the next call.
    m_behind_at = m_begin;
    m_behind = m_buf.at(m_begin);
    m_buf.data()[m_begin] = '\0';
    *data = p;
    if (m_begin == m_end) {
        // Nothing waits: the next bytes start at the front again (the frame
        // handed out stays where it is until then).
        m_begin = m_end = m_clear = 0;
        m_behind_at = -1;
    }
    return frame;
}

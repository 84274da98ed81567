// Receive buffer of the controller link: bytes are appended as they come
// and frames are taken out in place, without a copy per message. Header and
// payload are enciphered block by block (16 bytes each, a frame is whole
// blocks), so every whole block received is deciphered at once.
#pragma once

#include <QByteArray>

#include "model/zt_network_msg.h"

class ZT_Crypt;

class ZT_Frame_Reader {
public:
    enum Result {
        frame,       // a whole frame: header and payload
        need_more,   // the frame is not complete yet
        bad_cob_id,  // header without the frame constant
        implausible, // header with lengths that cannot be
    };

    // Room for n more bytes at the end (the waiting bytes may move); write
    // them there and commit how many came.
    char *reserve(int n);
    void commit(int n);
    void append(const char *bytes, int n);

    // The next frame: msg gets the header, *data the deciphered padded
    // payload with one zero byte behind it (null without payload). Both stay
    // valid until the next call of any function of the reader except clear;
    // the buffer is never released while a frame is handed out. With a bad
    // header msg holds what was read and nothing is taken.
    Result next(ZT_Crypt &crypt, CZT_Network_Msg &msg, unsigned char **data);

    // Forgets every waiting byte and a header read ahead (keeps the memory).
    void clear();
    // Bytes waiting that no frame has taken yet (a header read ahead counts).
    int waiting() const { return m_end - m_begin; }
    int capacity() const { return m_buf.size(); }

private:
    void restore_behind();
    void decipher_received(ZT_Crypt &crypt);

    QByteArray m_buf;
    int m_begin = 0; // first byte not taken
    int m_end = 0;   // one past the last byte received
    int m_clear = 0; // one past the last byte deciphered
    bool m_have_header = false;
    CZT_Network_Msg m_head{};
    // The byte a handed-out payload's terminating zero covers.
    int m_behind_at = -1;
    char m_behind = 0;
};

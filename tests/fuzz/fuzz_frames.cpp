// Frames of the controller link as the client's receive buffer takes them
// apart, and the host texts of routes. The first byte chooses: even, the
// bytes as they come off the wire; odd, frames in clear that are
// enciphered first (so that headers pass the check and payloads are reached).
// The second byte cuts the stream into pieces of that many bytes.
#include "fuzz_common.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_frame_reader.h"
#include "net/zt_network_client_thread.h"
#include "tarno_valis_common/zt_crypt.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fz::init();
    if (size < 2)
        return 0;
    static ZT_Crypt *crypt = [] {
        auto *c = new ZT_Crypt;
        zt_msg_prepare_cipher(*c);
        return c;
    }();
    QByteArray stream = fz::bytes(data + 2, size - 2);
    if (data[0] & 1) {
        stream.resize((stream.size() + 15) / 16 * 16);
        crypt->encrypt(reinterpret_cast<unsigned char *>(stream.data()), size_t(stream.size()));
    }
    const int piece = data[1] ? data[1] : 1;
    ZT_Frame_Reader reader;
    int frames = 0;
    for (int at = 0; at < stream.size(); at += piece) {
        reader.append(stream.constData() + at, std::min(piece, stream.size() - at));
        for (;;) {
            CZT_Network_Msg msg;
            unsigned char *payload = nullptr;
            const ZT_Frame_Reader::Result r = reader.next(*crypt, msg, &payload);
            if (r == ZT_Frame_Reader::need_more)
                break;
            if (r != ZT_Frame_Reader::frame) {
                reader.clear();
                break;
            }
            ++frames;
            fz::check(msg.size <= msg.size_padded && msg.size_padded % 16 == 0);
            fz::check((payload != nullptr) == (msg.size_padded != 0));
            if (payload) {
                fz::check(payload[msg.size_padded] == 0);
                zt_msg_text(&msg, payload);
                // What a telegram receiver copies.
                ZT_Addr_Tgm tgm;
                std::memcpy(&tgm, payload, std::min<size_t>({size_t(msg.size), sizeof tgm, size_t(msg.size_padded)}));
            }
        }
        fz::check(reader.waiting() >= 0 && reader.waiting() <= reader.capacity());
    }

    const QString text = QString::fromUtf8(fz::bytes(data, std::min<size_t>(size, 300)));
    QString host;
    quint16 port = 0;
    zt_split_host_port(text, 10001, &host, &port);
    QByteArray thread_host;
    int thread_port = 0;
    ZT_Network_Client_Thread::split_host(fz::bytes(data, std::min<size_t>(size, 300)).constData(), &thread_host,
                                         &thread_port);
    return frames >= 0 ? 0 : 1;
}

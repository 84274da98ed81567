/*
 * Keeps a TCP connection to a controller and reads its framed messages on a worker thread. start
 * launches run, which resolves the host, connects, then loops over header, check, payload and
 * handler call. Atomic flags and the atomic descriptor carry the state between the threads, and
 * m_fd_lock keeps send, shutdown and close apart. A failed connect is retried, while a failed read
 * ends the worker until start is called again.
 */
#include "net/zt_network_client_thread.h"

#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_trace.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<ZT_Thread_Recv_Handler> g_thread_handler{nullptr};

constexpr int k_client_default_port = 10001;

void sleep_10ms()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace

ZT_Network_Client_Thread::ZT_Network_Client_Thread() : m_crypt(new ZT_Crypt)
{
    g_thread_handler = nullptr;
    m_host[0] = '\0';
}

ZT_Network_Client_Thread::~ZT_Network_Client_Thread()
{
    // The worker uses this object: it must be gone before the members are.
    stop();
    // Comes after stop, since the worker deciphers with m_crypt until it is joined.
    zt_msg_release_cipher(m_crypt);
}

// Splits at the first colon and ignores what follows a second one. "plc:8080" gives plc and 8080,
// "plc:" gives plc and 10001, ":8080" gives an empty host and 10001, and "plc:1:2" gives port 1.
void ZT_Network_Client_Thread::split_host(const char *text, QByteArray *host, int *port)
{
    const QByteArray t(text ? text : "");
    const int colon = t.indexOf(':');
    if (colon < 0) {
        *host = t;
        *port = k_client_default_port;
        return;
    }
    const QByteArray first = t.left(colon);
    int end = t.indexOf(':', colon + 1);
    if (end < 0)
        end = t.size();
    const QByteArray second = t.mid(colon + 1, end - colon - 1);
    *host = first;
    if (!first.isEmpty() && !second.isEmpty())
        *port = std::atoi(second.constData());
    else
        *port = k_client_default_port;
}

bool ZT_Network_Client_Thread::start(const char *host, ZT_Thread_Recv_Handler handler)
{
    // A std::thread that is still joinable must be joined before it is assigned again, or the
    // program terminates. That holds for a worker that has already left run, too.
    if (m_thread.joinable()) {
        if (m_running)
            stop();
        else
            m_thread.join(); // ended on its own; the socket may still be connected
    }
    m_stop = false;
    g_thread_handler = handler;
    std::snprintf(m_host, sizeof m_host, "%s", host ? host : "");
    // The shared key is set up here, before a second thread can use it.
    zt_msg_prepare_cipher(*m_crypt);
    // Set before the thread exists. Otherwise a second start right after this one could take the
    // worker for ended and join it without setting m_stop, and so wait for a loop nobody stops.
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void ZT_Network_Client_Thread::stop()
{
    // Set before the shutdown, so that a worker woken by it finds the flag and leaves instead of
    // carrying on.
    m_stop = true;
    m_connected = false;
    shutdown_fd(); // wakes a worker blocked on the socket
    if (!m_thread.joinable())
        return close_fd();
    // A thread cannot join itself. The thread object and the descriptor stay as they are until a
    // later start, stop or the destructor deals with them.
    if (std::this_thread::get_id() == m_thread.get_id())
        return; // called from the handler: the worker leaves by itself
    int steps = 0;
    while (m_running) {
        sleep_10ms();
        // 100 steps of 10 ms: one trace line for about each second of waiting.
        if (++steps % 100 == 0)
            TRACE(0, 20, "THREAD_STOP - WAITING FOR THEAD EXIT\n");
    }
    m_thread.join();
    close_fd();
}

// Ends the traffic but keeps the descriptor number taken, so the system cannot give it to another
// socket while the worker still polls it.
void ZT_Network_Client_Thread::shutdown_fd()
{
    std::lock_guard<std::mutex> guard(m_fd_lock);
    const int fd = m_socket;
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void ZT_Network_Client_Thread::close_fd()
{
    std::lock_guard<std::mutex> guard(m_fd_lock);
    // The exchange leaves -1 behind, so a second call finds nothing to close and cannot hit a
    // number the system has since reused.
    const int fd = m_socket.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void ZT_Network_Client_Thread::close_socket()
{
    m_connected = false;
    if (m_running && std::this_thread::get_id() != m_thread.get_id()) {
        // The worker holds the descriptor: shut it down here, the worker
        // ends on the failed read and the descriptor is closed by the next
        // start, stop or the destructor.
        shutdown_fd();
        return;
    }
    // Reached from the handler, or when no worker runs. After a handler's call the loop in run
    // finds m_socket at -1 and m_connected false, opens a new socket and connects again.
    close_fd();
}

// Sleeps in short steps so that stop takes effect within about 10 ms: wait_steps(500) lasts about
// five seconds unless m_stop ends it early.
bool ZT_Network_Client_Thread::wait_steps(int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (m_stop)
            return false;
        sleep_10ms();
    }
    return !m_stop;
}

// TCP may deliver a frame in pieces, so the parts are gathered until length bytes are there. False
// means stopped, closed by the peer or failed; bytes already read are then lost to the caller.
bool ZT_Network_Client_Thread::read_exact(int fd, unsigned char *buffer, size_t length)
{
    size_t have = 0;
    while (have < length) {
        if (m_stop)
            return false;
        pollfd p{fd, POLLIN, 0};
        // The 100 ms limit lets an idle connection look at m_stop again. A timeout and an
        // interrupted poll both just go round once more.
        const int r = ::poll(&p, 1, 100);
        if (r < 0 && errno != EINTR)
            return false;
        if (r <= 0)
            continue;
        const ssize_t n = ::recv(fd, buffer + have, length - have, 0);
        // recv gives 0 when the peer has closed its side.
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        have += size_t(n);
    }
    return true;
}

void ZT_Network_Client_Thread::run()
{
    TRACE(1, 20, "THREAD ENTER\n");
    m_running = true;
    while (!m_stop) {
        if (m_socket < 0) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0) {
                TRACE(1, 20, "ERROR SOCKET OPEN\n");
                wait_steps(100);
                continue;
            }
            m_socket = fd;
        }
        const int fd = m_socket;
        if (!m_connected) {
            QByteArray host;
            int port = k_client_default_port;
            split_host(m_host, &host, &port);

            char ip[INET_ADDRSTRLEN] = {0};
            addrinfo hints{};
            hints.ai_family = AF_INET;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo *res = nullptr;
            if (::getaddrinfo(host.constData(), nullptr, &hints, &res) == 0 && res) {
                const auto *sin = reinterpret_cast<const sockaddr_in *>(res->ai_addr);
                ::inet_ntop(AF_INET, &sin->sin_addr, ip, sizeof ip);
            } else {
                // Without a lookup result the text itself is tried. inet_pton below accepts it
                // only as a dotted address; anything else takes the retry path.
                std::snprintf(ip, sizeof ip, "%s", host.constData());
            }
            if (res)
                ::freeaddrinfo(res);
            TRACE(1, 20, "USING IP %s:%d\n", ip, port);

            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(uint16_t(port));
            bool ok = ::inet_pton(AF_INET, ip, &to.sin_addr) == 1;
            if (ok) {
                // Non-blocking connect, so that stop is seen while it runs.
                const int flags = ::fcntl(fd, F_GETFL, 0);
                ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
                int r = ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to);
                if (r < 0 && errno == EINPROGRESS) {
                    // Counts as failed until SO_ERROR says otherwise, so a stop or a poll error
                    // during the wait does not pass for a connection.
                    r = -1;
                    while (!m_stop) {
                        pollfd p{fd, POLLOUT, 0};
                        const int pr = ::poll(&p, 1, 10);
                        if (pr < 0 && errno != EINTR)
                            break;
                        if (pr > 0) {
                            // The socket also turns writable when the connect has failed; only
                            // SO_ERROR tells the two apart.
                            int err = 0;
                            socklen_t len = sizeof err;
                            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                            r = err == 0 ? 0 : -1;
                            break;
                        }
                    }
                }
                ::fcntl(fd, F_SETFL, flags);
                ok = r == 0;
            }
            // The descriptor stays open here; stop closes it after joining the worker.
            if (m_stop)
                break;
            if (!ok) {
                m_connected = false;
                // Each attempt gets a fresh socket: this one is dropped, and the next pass, about
                // five seconds later, finds m_socket at -1 and opens another.
                close_fd();
                wait_steps(500);
                continue;
            }
            m_connected = true;
        }

        unsigned char head[k_msg_header_size];
        if (!read_exact(fd, head, sizeof head))
            break;
        CZT_Network_Msg msg;
        zt_msg_read_header(*m_crypt, reinterpret_cast<const char *>(head), msg);
        const ZT_Msg_Header_Check check = zt_msg_check_header(msg);
        if (check == ZT_Msg_Header_Check::bad_cob_id) {
            TRACE(1, 2, "NETWORK_SVR::UNKNOWN COB_ID: %d\n", int(msg.cob_id));
            continue;
        }
        if (check == ZT_Msg_Header_Check::implausible) {
            // Frame boundaries are lost and the lengths cannot be trusted:
            // the connection is given up as if it had been closed.
            TRACE(1, 2, "NETWORK_SVR::MESSAGE TOO BIG\n");
            m_connected = false;
            close_fd();
            break;
        }
        const ZT_Thread_Recv_Handler handler = g_thread_handler;
        if (msg.size_padded == 0) {
            if (handler)
                handler(msg.id, 0, nullptr, fd);
            continue;
        }
        // The padded length is what travels, so all of it must be read to arrive at the next
        // header, while the handler is told msg.size.
        std::vector<unsigned char> buffer(size_t(msg.size_padded) + 1, 0);
        if (!read_exact(fd, buffer.data(), msg.size_padded))
            break;
        zt_msg_decipher(*m_crypt, buffer.data(), msg.size_padded);
        // The buffer stays ours: the handler copies what it keeps.
        if (handler)
            handler(msg.id, msg.size, buffer.data(), fd);
    }
    TRACE(1, 20, "THREAD LEAVE\n");
    m_running = false;
}

// Does not look at m_connected; the send functions below do that first. False also covers a frame
// that was only partly sent.
bool ZT_Network_Client_Thread::send_msg(uint32_t id, uint32_t size, const void *payload)
{
    QByteArray frame;
    if (!zt_msg_build_frame(*m_crypt, id, payload, size, frame))
        return false;
    // Held during the whole send, so frames from two threads cannot mix and the descriptor cannot
    // be closed halfway. MSG_NOSIGNAL turns a broken connection into an error return instead of a
    // SIGPIPE that would end the process.
    std::lock_guard<std::mutex> guard(m_fd_lock);
    const int fd = m_socket;
    const ssize_t n = fd < 0 ? -1 : ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
    if (n != ssize_t(frame.size())) {
        TRACE(1, 20, "NETWORK_SVR::SEND_MSG ERROR\n");
        return false;
    }
    return true;
}

bool ZT_Network_Client_Thread::send_cmd(uint32_t id)
{
    return m_connected && send_msg(id, 0, nullptr);
}

bool ZT_Network_Client_Thread::send_text(uint32_t id, const char *text)
{
    if (!text)
        text = "";
    // The closing zero byte is sent as well: "abc" has size 4, and a null or empty text has size
    // 1.
    return m_connected && send_msg(id, uint32_t(std::strlen(text)) + 1, text);
}

bool ZT_Network_Client_Thread::send_data(uint32_t id, uint32_t size, const void *payload)
{
    // A null payload forces the size to 0, so no bytes are read through it.
    return m_connected && send_msg(id, payload ? size : 0, payload);
}

bool ZT_Network_Client_Thread::send_netvar(const ZT_Addr_Tgm &tgm)
{
    if (!m_connected)
        return false;
    if (tgm.m_data_length == 0)
        TRACE(0, 4, "ERROR::send_netvar: m_data_length==0\n");
    // Limits the length to 0..255 before it enters the frame size: -1 counts as 0 and 300 as 255.
    // A length of 8 sends k_head_size + 9 bytes, taken from the start of tgm.
    const int data_length = tgm.m_data_length < 0 ? 0 : tgm.m_data_length > 255 ? 255 : tgm.m_data_length;
    return send_msg(zt_msg::k_telegram, uint32_t(ZT_Addr_Tgm::k_head_size + data_length + 1), &tgm);
}

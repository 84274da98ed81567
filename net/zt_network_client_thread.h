// Second client of the controller protocol: a plain object that connects
// with POSIX sockets and receives framed messages on a worker thread of its
// own, handing each one to a process-wide receive handler (called on the
// worker thread). Sends work from any thread.
#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class ZT_Crypt;
struct ZT_Addr_Tgm;

// id and size from the header, the deciphered payload (null without one;
// valid only during the call, with a zero byte behind its padded length)
// and the socket it came on.
using ZT_Thread_Recv_Handler = void (*)(uint32_t id, uint32_t size, unsigned char *data, int socket);

class ZT_Network_Client_Thread {
public:
    ZT_Network_Client_Thread();
    // Stops and joins the worker, then closes the socket.
    ~ZT_Network_Client_Thread();
    ZT_Network_Client_Thread(const ZT_Network_Client_Thread &) = delete;
    ZT_Network_Client_Thread &operator=(const ZT_Network_Client_Thread &) = delete;

    // host: "host" (port 10001) or "host:port"; at most 255 characters kept.
    bool start(const char *host, ZT_Thread_Recv_Handler handler);
    void stop();
    void close_socket();

    bool send_msg(uint32_t id, uint32_t size, const void *payload);
    bool send_cmd(uint32_t id);
    bool send_text(uint32_t id, const char *text);
    bool send_data(uint32_t id, uint32_t size, const void *payload);
    bool send_netvar(const ZT_Addr_Tgm &tgm);

    bool is_connected() const { return m_connected; }
    bool is_running() const { return m_running; }
    const char *host() const { return m_host; }

    // Host and port of a host text as the worker reads it.
    static void split_host(const char *text, QByteArray *host, int *port);

private:
    void run();
    bool wait_steps(int steps); // 10 ms each; false when stopped
    bool read_exact(int fd, unsigned char *buffer, size_t length);
    void close_fd();
    void shutdown_fd();

    char m_host[256];
    std::atomic<int> m_socket{-1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_running{false};
    std::unique_ptr<ZT_Crypt> m_crypt;
    std::thread m_thread;
    std::mutex m_fd_lock; // descriptor: send, shutdown and close
};

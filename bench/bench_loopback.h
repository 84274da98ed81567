// Pieces the benchmarks share: a listening socket on 127.0.0.1 for their
// sender threads, the bare Qt widget that stands beside a tile, and a count
// of the paints a widget gets.
#pragma once

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

// Listens on 127.0.0.1 on a port the system chooses (*port); -1 on failure.
inline int listen_loopback(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd, 1) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

// A plain widget that paints a value: a tile's bare counterpart.
class Bare_Cell : public QWidget {
public:
    using QWidget::QWidget;
    double value = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(235, 235, 235));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawText(rect(), Qt::AlignCenter, QString::number(value, 'f', 1));
    }
};

// Counts the paint events of the objects it is installed on.
struct Paint_Counter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace bench

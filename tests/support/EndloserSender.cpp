#include "support/EndloserSender.h"

#include <QByteArray>

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

EndloserSender::EndloserSender(std::chrono::milliseconds stau)
    : m_stau(stau)
{
    m_lauscher = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    if (m_lauscher < 0 || ::bind(m_lauscher, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0
        || ::listen(m_lauscher, 8) != 0
        || ::getsockname(m_lauscher, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0
        || ::pipe2(m_ende, O_CLOEXEC) != 0)
        return;
    m_port = ntohs(adresse.sin_port);
    m_thread = std::thread([this] { laufen(); });
}

EndloserSender::~EndloserSender()
{
    if (m_ende[1] >= 0) {
        const char zeichen = 1;
        [[maybe_unused]] const auto n = ::write(m_ende[1], &zeichen, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_lauscher, m_ende[0], m_ende[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

QUrl EndloserSender::basis() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

bool EndloserSender::warteAufStauOder(qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    m_neues.wait(lock, [&] { return m_gestaut || m_gesendet.load() >= bytes; });
    return m_gestaut;
}

void EndloserSender::laufen()
{
    for (;;) {
        pollfd warten[2] = {{m_lauscher, POLLIN, 0}, {m_ende[0], POLLIN, 0}};
        if (::poll(warten, 2, -1) < 0 || warten[1].revents != 0)
            return;
        const int verbindung = ::accept4(m_lauscher, nullptr, nullptr, SOCK_CLOEXEC);
        if (verbindung < 0)
            continue;
        bedienen(verbindung);
        ::close(verbindung);
    }
}

void EndloserSender::bedienen(int verbindung)
{
    // The request's head, whatever it asks.
    QByteArray anfrage;
    char puffer[4096];
    while (!anfrage.contains("\r\n\r\n")) {
        const ssize_t n = ::recv(verbindung, puffer, sizeof puffer, 0);
        if (n <= 0)
            return;
        anfrage.append(puffer, n);
    }
    const QByteArray kopf =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"text\":\"";
    if (::send(verbindung, kopf.constData(), size_t(kopf.size()), MSG_NOSIGNAL) != kopf.size())
        return;
    const QByteArray stueck(64 << 10, 'a');
    for (;;) {
        pollfd warten[2] = {{verbindung, POLLOUT, 0}, {m_ende[0], POLLIN, 0}};
        const int bereit = ::poll(warten, 2, int(m_stau.count()));
        if (bereit < 0 || warten[1].revents != 0)
            return;
        if (bereit == 0) {
            const std::lock_guard lock(m_mutex);
            m_gestaut = true;
            m_neues.notify_all();
            continue;
        }
        if (warten[0].revents & (POLLERR | POLLHUP))
            return;
        const ssize_t n = ::send(verbindung, stueck.constData(), size_t(stueck.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return;
        const std::lock_guard lock(m_mutex);
        m_gesendet += n;
        m_neues.notify_all();
    }
}

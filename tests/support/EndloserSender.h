#pragma once

#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

/// A web server on 127.0.0.1 (port 0) on a thread of its own: it answers every request with a
/// status line and headers, then a body without end, as fast as the client takes it, while the
/// test's thread is free to stop taking. It counts what it sent and notices when the client has
/// stopped taking more: nothing could be sent for `stau`.
class EndloserSender
{
public:
    explicit EndloserSender(std::chrono::milliseconds stau = std::chrono::seconds(1));
    ~EndloserSender();
    EndloserSender(const EndloserSender&) = delete;
    EndloserSender& operator=(const EndloserSender&) = delete;

    /// "http://127.0.0.1:<port>"
    QUrl basis() const;
    /// The body bytes sent so far, over all connections.
    qint64 gesendet() const { return m_gesendet.load(); }
    /// Blocks the calling thread, without its event loop, until `bytes` of body went out or the
    /// client stopped taking them; true for the second.
    bool warteAufStauOder(qint64 bytes);

private:
    void laufen();
    void bedienen(int verbindung);

    std::chrono::milliseconds m_stau;
    int m_lauscher = -1;
    int m_ende[2] = {-1, -1};
    quint16 m_port = 0;
    std::atomic<qint64> m_gesendet{0};
    std::mutex m_mutex;
    std::condition_variable m_neues;
    bool m_gestaut = false;
    std::thread m_thread;
};

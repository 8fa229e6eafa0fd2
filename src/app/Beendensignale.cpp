#include "app/Beendensignale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

void beimBeendenNichtGesichert(const QString& was, const Schreibergebnis& ergebnis)
{
    if (ergebnis)
        return;
    const QString zeile = u"Velmora: "_s + was + u" ließen sich beim Beenden nicht sichern ("_s + ergebnis.satz() + u").\n"_s;
    std::fputs(zeile.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

namespace {

// The handler may only write to a descriptor; the event loop reads the other end.
int paar[2] = {-1, -1};

void angekommen(int)
{
    const char zeichen = 1;
    [[maybe_unused]] const auto n = ::write(paar[0], &zeichen, 1);
}

} // namespace

Beendensignale::Beendensignale(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
        return;
    m_melder = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, [this] {
        char zeichen = 0;
        [[maybe_unused]] const auto n = ::read(paar[1], &zeichen, 1);
        QCoreApplication::quit();
    });
    struct sigaction art = {};
    art.sa_handler = angekommen;
    sigemptyset(&art.sa_mask);
    art.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &art, nullptr);
    ::sigaction(SIGINT, &art, nullptr);
}

Beendensignale::~Beendensignale()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete m_melder;
    m_melder = nullptr;
    for (int& ende : paar) {
        if (ende >= 0)
            ::close(ende);
        ende = -1;
    }
}

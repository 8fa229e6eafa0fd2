#include "app/Neustart.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace neustart {

QString fehlschlag()
{
    return u"Velmora konnte nicht neu gestartet werden. Die neue Version startet beim nächsten Mal."_s;
}

bool startbar(const QString& programm)
{
    const QFileInfo datei(programm);
    return datei.isFile() && datei.isExecutable();
}

void nachDemEnde(const QString& programm)
{
    // Made before the fork: the child makes nothing but system calls until it runs the program.
    const QByteArray pfad = QFile::encodeName(programm);
    char* const argumente[] = {const_cast<char*>(pfad.constData()), nullptr};
    const QByteArray zeile = fehlschlag().toUtf8() + '\n';

    // This process holds the pipe's writing end until it ends; the child's read returns then.
    int rohr[2] = {-1, -1};
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        std::fputs(zeile.constData(), stderr);
        return;
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[1]);
        char zeichen = 0;
        while (::read(rohr[0], &zeichen, 1) < 0 && errno == EINTR) {
        }
        // The new build as a program of its own: its own session, no signal held back.
        ::setsid();
        sigset_t keine;
        sigemptyset(&keine);
        ::sigprocmask(SIG_SETMASK, &keine, nullptr);
        ::execv(argumente[0], argumente);
        [[maybe_unused]] const auto n = ::write(STDERR_FILENO, zeile.constData(), size_t(zeile.size()));
        ::_exit(127);
    }
    ::close(rohr[0]);
    if (kind < 0) {
        ::close(rohr[1]);
        std::fputs(zeile.constData(), stderr);
    }
    // The writing end stays open on purpose: it closes when this process ends.
}

} // namespace neustart

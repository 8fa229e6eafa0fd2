#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>

/// A sound server of the test's own on a socket in `ordner`, off the session bus (where the
/// session's server holds PulseAudio's name), with the module `geraet` (an input or an output)
/// loaded at its start.
class EigenerTonserver
{
public:
    EigenerTonserver(const QString& ordner, const QString& geraet)
    {
        m_prozess.setProcessEnvironment([&] {
            auto umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("PULSE_RUNTIME_PATH"), ordner);
            umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + ordner + QStringLiteral("/kein-bus"));
            return umgebung;
        }());
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix socket=") + ordner + QStringLiteral("/native"),
                         QStringLiteral("-L"), geraet});
    }
    ~EigenerTonserver()
    {
        ::kill(pid_t(m_prozess.processId()), SIGCONT);
        m_prozess.terminate();
        m_prozess.waitForFinished(15000);
    }
    EigenerTonserver(const EigenerTonserver&) = delete;
    EigenerTonserver& operator=(const EigenerTonserver&) = delete;

    /// Stops and continues the server: it does not answer meanwhile.
    void halteAn() { ::kill(pid_t(m_prozess.processId()), SIGSTOP); }
    void machWeiter() { ::kill(pid_t(m_prozess.processId()), SIGCONT); }

private:
    QProcess m_prozess;
};

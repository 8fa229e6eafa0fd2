#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

/// A velmora-testfenster: the window of another process, shown while the object lives.
class FremdesFenster
{
public:
    explicit FremdesFenster(const QStringList& argumente)
    {
        m_prozess.setProgram(QStringLiteral(VELMORA_TESTFENSTER));
        m_prozess.setArguments(argumente);
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start();
        // It prints "bereit <window id>" once the window is shown; fenster() tells whether it did.
        (void)QTest::qWaitFor(
            [this] {
                while (m_prozess.canReadLine()) {
                    const QByteArray zeile = m_prozess.readLine().trimmed();
                    if (zeile.startsWith("bereit "))
                        m_fenster = zeile.mid(7).toULongLong();
                }
                return m_fenster != 0 || m_prozess.state() == QProcess::NotRunning;
            },
            20000);
    }
    ~FremdesFenster()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(10000);
    }
    FremdesFenster(const FremdesFenster&) = delete;
    FremdesFenster& operator=(const FremdesFenster&) = delete;

    /// Its top-level X window, 0 when it did not show one.
    quint64 fenster() const { return m_fenster; }
    qint64 pid() const { return m_prozess.processId(); }

private:
    QProcess m_prozess;
    quint64 m_fenster = 0;
};

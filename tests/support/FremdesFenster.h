#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

/// A velmora-testfenster: the window of another process, shown while the object lives, with every
/// line it prints ("bereit <window id>", "taste <Qt key>", "text <content>"). Programs that use it
/// define VELMORA_TESTFENSTER as the program's path.
class FremdesFenster
{
public:
    explicit FremdesFenster(const QStringList& argumente = {})
    {
        m_prozess.setProgram(QStringLiteral(VELMORA_TESTFENSTER));
        m_prozess.setArguments(argumente);
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start();
        // It prints "bereit <window id>" once the window is shown; fenster() tells whether it did.
        (void)QTest::qWaitFor(
            [this] {
                for (const QString& zeile : zeilen()) {
                    if (zeile.startsWith(QStringLiteral("bereit ")))
                        m_fenster = zeile.mid(7).toULongLong();
                }
                return m_fenster != 0 || m_prozess.state() == QProcess::NotRunning;
            },
            60000);
    }
    ~FremdesFenster()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(10000);
    }
    FremdesFenster(const FremdesFenster&) = delete;
    FremdesFenster& operator=(const FremdesFenster&) = delete;

    /// Gives the window the input focus, as a click of the user would, and waits until it takes
    /// keys (a window that is not active yet drops them): F9 through XTEST until the window says so.
    bool nimmtTasten();

    /// Its top-level X window, 0 when it did not show one.
    quint64 fenster() const { return m_fenster; }
    qint64 pid() const { return m_prozess.processId(); }
    /// Every line it printed until now (as far as the event loop has brought it in).
    const QStringList& zeilen()
    {
        while (m_prozess.canReadLine())
            m_zeilen.append(QString::fromUtf8(m_prozess.readLine()).trimmed());
        return m_zeilen;
    }

    /// Runs the event loop until `bedingung` holds, checked whenever the window prints a line (no
    /// polling in steps), or `ms` have passed; whether it holds.
    bool warteAufZeile(const std::function<bool()>& bedingung, int ms)
    {
        if (bedingung())
            return true;
        QEventLoop schleife;
        QTimer uhr;
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(&m_prozess, &QProcess::readyReadStandardOutput, &schleife, [&] {
            if (bedingung())
                schleife.quit();
        });
        uhr.start(ms);
        schleife.exec();
        return bedingung();
    }

private:
    QProcess m_prozess;
    quint64 m_fenster = 0;
    QStringList m_zeilen;
};

#pragma once

// What an output of the headless session's sound server plays, recorded from its monitor with parec.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QtEndian>

#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

/// Records what an output plays, from its monitor, as 16-bit mono at 44.1 kHz.
class Mitschnitt
{
public:
    static constexpr int rate = 44100;

    explicit Mitschnitt(const QString& ausgabe)
    {
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { lese(); });
        m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=") + ausgabe + QStringLiteral(".monitor"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                   QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    }
    ~Mitschnitt()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    /// Waits until the recording stream hangs on the monitor, so nothing played from now on is missed.
    bool laeuft() { return stromDa(m_parec, QStringLiteral("source-outputs")); }

    /// Waits until a stream of the tool `prozess` ("parec", "pacat") is listed by the sound server
    /// in `liste` ("source-outputs", "sink-inputs").
    static bool stromDa(QProcess& prozess, const QString& liste)
    {
        if (!prozess.waitForStarted())
            return false;
        const QByteArray kennung = "application.process.id = \"" + QByteArray::number(prozess.processId()) + '"';
        return QTest::qWaitFor(
            [&] {
                QProcess pactl;
                pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), liste});
                return pactl.waitForFinished() && pactl.readAllStandardOutput().contains(kennung);
            },
            60000);
    }

    /// Waits until `sekunden` of a sound are recorded.
    bool warteAufBeginn(double sekunden)
    {
        return QTest::qWaitFor([&] { return m_erster && seit(*m_erster) >= sekunden; }, 60000);
    }

    /// Waits until a sound and a while of silence after it are recorded.
    bool warteAufEnde()
    {
        return QTest::qWaitFor([&] { return m_letzter && seit(*m_letzter) >= 0.3; }, 60000);
    }

    std::span<const qint16> samples() const { return m_samples; }

    /// Seconds recorded after the last sound so far, once the recording tool's output is read;
    /// none before any sound.
    std::optional<double> stilleDanach()
    {
        m_parec.waitForReadyRead(0);
        lese();
        return m_letzter ? std::optional(seit(*m_letzter)) : std::nullopt;
    }

private:
    void lese()
    {
        m_rest += m_parec.readAllStandardOutput();
        const qsizetype neu = m_rest.size() / 2;
        const std::size_t vorher = m_samples.size();
        m_samples.resize(vorher + std::size_t(neu));
        qFromLittleEndian<qint16>(m_rest.constData(), neu, m_samples.data() + vorher);
        m_rest.remove(0, neu * 2);
        for (std::size_t i = vorher; i < m_samples.size(); ++i) {
            // Anything above about -50 dBFS counts as sound; the monitor of a null sink is exact silence.
            if (std::abs(int(m_samples[i])) > 100) {
                if (!m_erster)
                    m_erster = i;
                m_letzter = i;
            }
        }
    }

    double seit(std::size_t index) const { return double(m_samples.size() - index) / Mitschnitt::rate; }

    QProcess m_parec;
    QByteArray m_rest;
    std::vector<qint16> m_samples;
    std::optional<std::size_t> m_erster;
    std::optional<std::size_t> m_letzter;
};


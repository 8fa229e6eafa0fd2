#pragma once

#include "platform/Klaenge.h"

#include <QByteArray>
#include <QString>

#include <pulse/sample.h>

#include <memory>
#include <optional>

/// The session's sounds from the WAV files in the resources under ":/velmora/klaenge", each read
/// once, played through a playback stream of the program's connection to the sound server
/// (`PulseVerbindung`) on the server's default output of the moment. A sound that still plays
/// when it is asked for again stops and starts anew. Nothing here waits for the server: a sound
/// asked for before the connection is up plays once it is, and none plays without a server.
class PulseKlaenge : public Klaenge
{
public:
    PulseKlaenge();
    ~PulseKlaenge() override;
    PulseKlaenge(const PulseKlaenge&) = delete;
    PulseKlaenge& operator=(const PulseKlaenge&) = delete;

    void spiele(Klang klang, double lautstaerke) override;

    /// A sound's samples as the sound server takes them.
    struct Klangdaten {
        pa_sample_spec art{};
        QByteArray daten;
    };
    /// The resource that holds `klang`.
    static QString datei(Klang klang);
    /// The PCM samples of a RIFF WAVE file of 8 or 16 bits; none for anything else.
    static std::optional<Klangdaten> liesPcm(const QByteArray& datei);

    struct Zustand;

private:
    std::shared_ptr<Zustand> m_zustand;
};

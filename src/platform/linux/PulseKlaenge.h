#pragma once

#include "platform/Klaenge.h"

#include <memory>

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

    struct Zustand;

private:
    std::shared_ptr<Zustand> m_zustand;
};

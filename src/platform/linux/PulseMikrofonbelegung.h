#pragma once

#include "platform/Mikrofonbelegung.h"

#include <memory>

class PulseVerbindung;

/// Whether another program records from a microphone, from the capture streams of the PulseAudio
/// server (also PipeWire's pulse server), through libpulse. Each question goes to the server
/// synchronously, with a time limit; a server that does not answer in time says "not in use". A
/// connection the server dropped is made anew at the next question.
class PulseMikrofonbelegung : public Mikrofonbelegung
{
public:
    PulseMikrofonbelegung();
    ~PulseMikrofonbelegung() override;

    bool belegt() override;

    /// The server's capture streams now; none when it does not answer in time.
    std::optional<QList<Aufnahmestrom>> stroeme();

private:
    std::unique_ptr<PulseVerbindung> m_verbindung;
};

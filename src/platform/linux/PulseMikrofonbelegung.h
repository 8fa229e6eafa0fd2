#pragma once

#include "platform/Mikrofonbelegung.h"

#include <memory>

class PulseVerbindung;


/// Whether another program records from a microphone, from the capture streams of the PulseAudio
/// server (also PipeWire's pulse server), through libpulse. Each question goes to the server
/// synchronously, with a time limit; a server that does not answer in time says "not in use". A
/// connection the server dropped is made anew at the next question. `frage` asks on a thread of
/// Qt's pool, so a server that does not answer never holds up the main thread. `beobachten` is told
/// of the capture streams' changes by the program's shared connection to the server.
class PulseMikrofonbelegung : public Mikrofonbelegung
{
public:
    /// Watches on `verbindung`; by default on the program's shared connection.
    explicit PulseMikrofonbelegung(std::shared_ptr<PulseVerbindung> verbindung = {});
    ~PulseMikrofonbelegung() override;

    bool belegt() override;
    QCoro::Task<bool> frage() override;
    bool beobachten(QObject* kontext, std::function<void()> geaendert) override;

    /// The server's capture streams now; none when it does not answer in time.
    std::optional<QList<Aufnahmestrom>> stroeme();

private:
    struct Zustand;
    /// The connection, made at the first question and used by one question at a time, on whatever
    /// thread asks; a question still running when the layer goes keeps it.
    std::shared_ptr<Zustand> m_zustand;
    std::shared_ptr<PulseVerbindung> m_verbindung;
    struct Beobachtung;
    std::unique_ptr<Beobachtung> m_beobachtung;
};

#pragma once

#include "platform/Aufnahmegeraet.h"
#include "platform/linux/PulseVerbindung.h"

#include <memory>
#include <optional>

/// Captures a microphone of the sound server through a PulseAudio record stream. The devices and
/// their formats come from the connection's list of microphones (inputs that are no monitor of an
/// output); the stream is our own, so it can change its fragments while it runs: it starts with
/// fragments of about 10 ms, so the first block comes at once, and after the first block asks for
/// fragments of about 30 ms, so a held take wakes the capture thread about 33 times a second rather
/// than 100. The tap is called on the capture thread, the thread of the program's connection to
/// the sound server (`PulseVerbindung`).
class PulseAufnahmegeraet : public Aufnahmegeraet
{
public:
    /// Fragment lengths asked of the server, in microseconds: for the first block, and after it.
    static constexpr int ersteFragmenteUs = 10'000;
    static constexpr int spaetereFragmenteUs = 30'000;

    /// Starts connecting the program's capture connection, if it is not connected yet, without
    /// waiting for it.
    PulseAufnahmegeraet();
    ~PulseAufnahmegeraet() override;
    PulseAufnahmegeraet(const PulseAufnahmegeraet&) = delete;
    PulseAufnahmegeraet& operator=(const PulseAufnahmegeraet&) = delete;

    void waehleGeraet(const QByteArray& id) override;
    PcmPuffer eingabeformat() override;
    void installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff) override;
    void entferneAbgriff() override;
    void starte() override;
    void stoppe() override;

    struct Strom;

private:
    /// The input to capture; with the connection's lock held.
    std::optional<PulseVerbindung::Mikrofon> geraet() const;

    QByteArray m_gewaehlt;
    std::unique_ptr<Strom> m_strom;
};

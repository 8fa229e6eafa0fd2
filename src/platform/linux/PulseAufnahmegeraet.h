#pragma once

#include "platform/Aufnahmegeraet.h"

#include <QAudioDevice>

#include <memory>

struct pa_stream;

/// Captures a microphone of the sound server through a PulseAudio record stream. The device and its
/// format come from Qt Multimedia's device list, as everywhere else in the program; the stream is
/// our own, so it can change its fragments while it runs: it starts with fragments of about 10 ms,
/// so the first block comes at once, and after the first block asks for fragments of about 30 ms,
/// so a held take wakes the capture thread about 33 times a second rather than 100. The tap is
/// called on the capture thread, the thread of the program's one connection to the sound server
/// for capture ("velmora.aufnahme").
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
    QAudioDevice geraet() const;

    QAudioDevice m_gewaehlt;
    std::unique_ptr<Strom> m_strom;
};

#pragma once

#include "platform/Ausgabe.h"

#include <memory>

/// The output devices of the PulseAudio server (also PipeWire's pulse server), through libpulse.
/// Each call talks to the server synchronously, with a time limit; a server that does not answer
/// reads as none and takes no change.
class PulseAusgabe : public Ausgabe
{
public:
    PulseAusgabe();
    ~PulseAusgabe() override;

    std::optional<QString> standardAusgabe() override;
    std::optional<Kanaele> lautstaerke(const QString& geraet) override;
    bool setzeLautstaerke(const QString& geraet, const Kanaele& kanaele) override;
    std::optional<bool> stumm(const QString& geraet) override;
    bool setzeStumm(const QString& geraet, bool stumm) override;

private:
    struct Verbindung;
    std::unique_ptr<Verbindung> d;
};

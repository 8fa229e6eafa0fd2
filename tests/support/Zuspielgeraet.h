#pragma once

#include "platform/Aufnahmegeraet.h"

#include <QByteArray>
#include <QMutex>

#include <span>

/// What a test sets up for the engines the recorder makes, and sees of them. The test feeds the
/// installed tap itself, on whatever thread plays the capture thread; as with a real input, once
/// the tap is removed no call of it runs or follows.
struct Zuspielung {
    PcmPuffer format{.rate = 16000, .kanaele = 1, .art = Probenart::Int16, .daten = {}};
    int abgriffFehlschlaege = 0; ///< installations that throw before one succeeds
    int startFehler = 0;         ///< starts that throw before one succeeds (-1: every one)
    /// Held while the tap is set, removed or called by `spiele`.
    QMutex schloss;
    Aufnahmegeraet::Abgriff abgriff;
    int installiert = 0;
    int rahmen = 0;

    /// Engines over this state, a fresh one for every start.
    Aufnahmegeraet::Fabrik fabrik();
    /// Feeds `sekunden` of a tone of amplitude `wert` (0: silence) in blocks of 0.05 s; false when
    /// no tap is installed.
    bool spiele(double sekunden, float wert);
    /// Feeds these 16 kHz samples in blocks of 0.05 s; false when no tap is installed.
    bool spiele(std::span<const qint16> samples);
};

/// An input engine over a `Zuspielung`.
class ZuspielGeraet : public Aufnahmegeraet
{
public:
    explicit ZuspielGeraet(Zuspielung& z)
        : m_z(z)
    {}
    void waehleGeraet(const QByteArray&) override {}
    PcmPuffer eingabeformat() override { return m_z.format; }
    void installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff) override;
    void entferneAbgriff() override;
    void starte() override;
    void stoppe() override {}

private:
    Zuspielung& m_z;
};

/// A block of `frames` frames whose first channel holds `wert` (alternating in sign, so it is no
/// constant offset) and whose other channels hold silence.
PcmPuffer block(const PcmPuffer& format, qint64 frames, float wert);

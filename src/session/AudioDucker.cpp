#include "session/AudioDucker.h"

#include <algorithm>

namespace {

constexpr double anteil = 0.18;
constexpr double boden = 0.08;

} // namespace

AudioDucker::AudioDucker(std::shared_ptr<Ausgabe> ausgabe)
    : m_ausgabe(std::move(ausgabe))
{}

bool AudioDucker::geduckt() const
{
    return m_geraet.has_value();
}

void AudioDucker::duck(Mode mode)
{
    if (mode == Mode::off || geduckt() || !m_ausgabe)
        return;
    const std::optional<QString> geraet = m_ausgabe->standardAusgabe();
    if (!geraet)
        return;

    if (mode == Mode::lower) {
        const std::optional<Ausgabe::Kanaele> vorher = m_ausgabe->lautstaerke(*geraet);
        if (!vorher || vorher->isEmpty())
            return;
        const double hoechste = *std::max_element(vorher->begin(), vorher->end());
        // The floor keeps a quiet level audible, but lowering never makes anything louder.
        const double ziel = std::min(std::max(hoechste * anteil, boden), hoechste);
        if (hoechste <= 0 || ziel >= hoechste)
            return;
        Ausgabe::Kanaele leiser;
        for (const double kanal : *vorher)
            leiser.append(kanal * ziel / hoechste); // every channel alike: the balance stays
        if (m_ausgabe->setzeLautstaerke(*geraet, leiser)) {
            m_geraet = geraet;
            m_savedVolume = vorher;
        }
        return;
    }

    const std::optional<bool> vorher = m_ausgabe->stumm(*geraet);
    if (!vorher)
        return;
    if (m_ausgabe->setzeStumm(*geraet, true)) {
        m_geraet = geraet;
        m_savedMute = vorher;
    }
}

void AudioDucker::restore()
{
    if (m_geraet && m_ausgabe) {
        if (m_savedVolume)
            m_ausgabe->setzeLautstaerke(*m_geraet, *m_savedVolume);
        if (m_savedMute)
            m_ausgabe->setzeStumm(*m_geraet, *m_savedMute);
    }
    m_geraet.reset();
    m_savedVolume.reset();
    m_savedMute.reset();
}

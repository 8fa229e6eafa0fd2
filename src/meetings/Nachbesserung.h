#pragma once

#include <QString>

namespace mitschreiber {

/// The verdict on a re-recognition of a whole meeting recording: whether the cloud text replaces
/// the live transcript, and why not. Equal when the case and, for `zuKurz`, both word counts match.
class Nachbesserung
{
public:
    enum class Art { zuKurz, ersetzen, leer, halluziniert };

    /// The cloud text has `cloud` words, too few beside the `bisher` words of the live transcript.
    static Nachbesserung zuKurz(int cloud, int bisher) { return {Art::zuKurz, cloud, bisher}; }
    /// The cloud text replaces the transcript.
    static Nachbesserung ersetzen() { return {Art::ersetzen, 0, 0}; }
    /// The cloud delivered nothing.
    static Nachbesserung leer() { return {Art::leer, 0, 0}; }
    /// The cloud text is judged invented.
    static Nachbesserung halluziniert() { return {Art::halluziniert, 0, 0}; }

    Art art() const { return m_art; }
    /// The cloud text's word count of a `zuKurz` verdict, else 0.
    int cloud() const { return m_cloud; }
    /// The live transcript's word count of a `zuKurz` verdict, else 0.
    int bisher() const { return m_bisher; }

    /// The label the diagnostics report shows: "ersetzt", "verworfen (nur 5 von 12 Wörtern)", ...
    QString wort() const;

    bool operator==(const Nachbesserung&) const = default;

private:
    Nachbesserung(Art art, int cloud, int bisher)
        : m_art(art)
        , m_cloud(cloud)
        , m_bisher(bisher)
    {}

    Art m_art;
    int m_cloud;
    int m_bisher;
};

} // namespace mitschreiber

#pragma once

#include "core/Config.h"
#include "platform/Ausgabe.h"

#include <QString>

#include <memory>
#include <optional>

/// Lowers or mutes the default output while the user dictates, and puts back exactly what it
/// changed afterwards. Main thread only; failures are silent (the output stays as it was).
class AudioDucker
{
public:
    using Mode = DuckMode;

    explicit AudioDucker(std::shared_ptr<Ausgabe> ausgabe);

    /// Lowers the output to 18 % of its level (at least 8 %, but never above the level it had) or
    /// mutes it. Does nothing while an earlier duck is still in place.
    void duck(Mode mode);
    /// Puts back what `duck` changed, on the device it changed, even when another output has become
    /// the default meanwhile; then forgets it.
    void restore();
    /// True while something is saved to be put back.
    bool geduckt() const;

private:
    std::shared_ptr<Ausgabe> m_ausgabe;
    std::optional<QString> m_geraet;
    std::optional<Ausgabe::Kanaele> m_savedVolume;
    std::optional<bool> m_savedMute;
};

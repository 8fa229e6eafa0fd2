#pragma once

// Screenshots of the views for a person to look at: drawn at twice the size, as on a high-density
// screen, into the folder $VELMORA_BILDER names, or the build's "bilder" folder.
#include <QString>

namespace bilder {

/// Read when the application starts, so it is set before.
[[maybe_unused]] inline const bool doppelt = qputenv("QT_SCALE_FACTOR", "2");

inline QString ordner()
{
    const QString gesetzt = qEnvironmentVariable("VELMORA_BILDER");
    return gesetzt.isEmpty() ? QStringLiteral(VELMORA_BILDER_STANDARD) : gesetzt;
}

} // namespace bilder

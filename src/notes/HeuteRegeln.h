#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

/// The rules of today's meetings strip, without the strip: what it shows, and where each meeting
/// stands against the strip's clock.
namespace HeuteRegeln {

/// What the strip shows.
enum class Anzeige {
    liste,     ///< connected, with meetings
    leer,      ///< connected, no meeting today
    verbinden, ///< not connected: the connect panel
    abgelehnt, ///< not connected after a refused connect: the refused panel
};
/// Connected means the reminders are on (`an`) and the calendar answers (`zugriff`).
Anzeige anzeige(bool an, bool zugriff, bool abgelehnt, bool hatTermine);
/// The raw text for views: "liste", "leer", "verbinden", "abgelehnt".
QString anzeigeText(Anzeige anzeige);

/// Where a meeting stands against the strip's clock `takt`.
enum class Lage {
    kommend, ///< it starts after `takt`
    laeuft,  ///< start ≤ takt < end
    vorbei,  ///< end ≤ takt
};
Lage lage(const QDateTime& start, const QDateTime& ende, const QDateTime& takt);
/// The raw text for views: "kommend", "laeuft", "vorbei".
QString lageText(Lage lage);

/// A meeting's start as "HH:mm" in `zone`, whatever the user's clock convention.
QString zeit(const QDateTime& start, const QTimeZone& zone);

} // namespace HeuteRegeln

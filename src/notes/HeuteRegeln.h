#pragma once

#include "core/RawValue.h"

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

/// Where a meeting stands against the strip's clock `takt`.
enum class Lage {
    kommend, ///< it starts after `takt`
    laeuft,  ///< start ≤ takt < end
    vorbei,  ///< end ≤ takt
};
Lage lage(const QDateTime& start, const QDateTime& ende, const QDateTime& takt);

/// A meeting's start as "HH:mm" in `zone`, whatever the user's clock convention.
QString zeit(const QDateTime& start, const QTimeZone& zone);

} // namespace HeuteRegeln

/// The strip's states as the views name them.
template <>
struct RawValues<HeuteRegeln::Anzeige> {
    using A = HeuteRegeln::Anzeige;
    static constexpr std::array<std::pair<A, QLatin1StringView>, 4> cases{{
        {A::liste, QLatin1StringView("liste")},
        {A::leer, QLatin1StringView("leer")},
        {A::verbinden, QLatin1StringView("verbinden")},
        {A::abgelehnt, QLatin1StringView("abgelehnt")},
    }};
};

/// A meeting's place against the clock as the views name it.
template <>
struct RawValues<HeuteRegeln::Lage> {
    using L = HeuteRegeln::Lage;
    static constexpr std::array<std::pair<L, QLatin1StringView>, 3> cases{{
        {L::kommend, QLatin1StringView("kommend")},
        {L::laeuft, QLatin1StringView("laeuft")},
        {L::vorbei, QLatin1StringView("vorbei")},
    }};
};

#pragma once

#include <QStringView>

namespace mitschreiber {

/// The system text with which the cloud language model summarises a meeting's transcript: the
/// outline of the summary in German, its bold headings included.
inline constexpr QStringView zusammenfassungsPrompt =
    u"Du fasst die Mitschrift eines Meetings zusammen. Antworte auf Deutsch, knapp und brauchbar, in genau "
    u"dieser Gliederung:\n"
    u"\n"
    u"**Worum es ging** — zwei, drei Sätze.\n"
    u"**Entschieden** — jede Entscheidung als eigener Punkt; keine, dann „—\".\n"
    u"**Zu tun** — Aufgaben mit Zuständigem, falls genannt; keine, dann „—\".\n"
    u"**Offen** — unbeantwortete Fragen; keine, dann „—\".\n"
    u"\n"
    u"Erfinde nichts. Was die Mitschrift nicht hergibt, bleibt weg.";

} // namespace mitschreiber

#pragma once

#include "platform/Kalenderquelle.h"

#include <QByteArray>
#include <QSet>

#include <libical-glib/libical-glib.h>

#include <functional>

/// The one converter of the calendar layer: events of libical-glib (VEVENT components, as calendars
/// hand them out) become our calendar entries, each occurrence of a recurring event one entry.
namespace IcalUmwandlung {

/// Longest title, place, link, name or address kept from a calendar, in characters: the texts come
/// from other programs.
constexpr qsizetype hoechstensZeile = 4096;
/// Longest description kept, in characters.
constexpr qsizetype hoechstensBeschreibung = 65536;

/// Finds the time zone a TZID names, without waiting on anything; null when it is not known.
using Zonensuche = std::function<ICalTimezone*(const char* tzid)>;

/// The TZIDs the events name that `zonen` does not know yet.
QSet<QByteArray> fehlendeZonen(const GSList* ereignisse, const Zonensuche& zonen);

/// The occurrences of `ereignisse` (ICalComponents) that overlap `von` to `bis`, by their start.
/// Moved or changed occurrences stand in place of those their recurring event would have; an
/// attendee whose address is one of `eigeneAdressen` (lower case) is the user. Times keep their zone:
/// UTC, the zone a TZID names (as a fixed offset when Qt does not know it), or local time when floating.
QList<Kalendereintrag> eintraege(const GSList* ereignisse, const QDateTime& von, const QDateTime& bis,
                                 const Zonensuche& zonen, const QSet<QString>& eigeneAdressen);

} // namespace IcalUmwandlung

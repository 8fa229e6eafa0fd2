#include "core/Mitternacht.h"

#include <algorithm>

Termin nachMitternacht(Zeitgeber& zeit, const QDateTime& jetzt, const QTimeZone& zone, QObject* kontext,
                       std::function<void()> job)
{
    const QDateTime dort = jetzt.toTimeZone(zone);
    const QDateTime morgen = dort.date().addDays(1).startOfDay(zone);
    // A few milliseconds past midnight, so the new day has begun on every clock when it fires.
    const qint64 bis = std::max<qint64>(dort.msecsTo(morgen), 0) + 50;
    return zeit.nach(Zeitgeber::Dauer(bis), kontext, std::move(job));
}

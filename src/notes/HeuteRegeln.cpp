#include "notes/HeuteRegeln.h"

using namespace Qt::StringLiterals;

namespace HeuteRegeln {

Anzeige anzeige(bool an, bool zugriff, bool abgelehnt, bool hatTermine)
{
    if (an && zugriff)
        return hatTermine ? Anzeige::liste : Anzeige::leer;
    return abgelehnt ? Anzeige::abgelehnt : Anzeige::verbinden;
}

Lage lage(const QDateTime& start, const QDateTime& ende, const QDateTime& takt)
{
    if (ende <= takt)
        return Lage::vorbei;
    if (start <= takt)
        return Lage::laeuft;
    return Lage::kommend;
}

QString zeit(const QDateTime& start, const QTimeZone& zone)
{
    return start.toTimeZone(zone).time().toString(u"HH:mm"_s);
}

} // namespace HeuteRegeln

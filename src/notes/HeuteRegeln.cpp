#include "notes/HeuteRegeln.h"

using namespace Qt::StringLiterals;

namespace HeuteRegeln {

Anzeige anzeige(bool an, bool zugriff, bool abgelehnt, bool hatTermine)
{
    if (an && zugriff)
        return hatTermine ? Anzeige::liste : Anzeige::leer;
    return abgelehnt ? Anzeige::abgelehnt : Anzeige::verbinden;
}

QString anzeigeText(Anzeige anzeige)
{
    switch (anzeige) {
    case Anzeige::liste:
        return u"liste"_s;
    case Anzeige::leer:
        return u"leer"_s;
    case Anzeige::verbinden:
        return u"verbinden"_s;
    case Anzeige::abgelehnt:
        break;
    }
    return u"abgelehnt"_s;
}

Lage lage(const QDateTime& start, const QDateTime& ende, const QDateTime& takt)
{
    if (ende <= takt)
        return Lage::vorbei;
    if (start <= takt)
        return Lage::laeuft;
    return Lage::kommend;
}

QString lageText(Lage lage)
{
    switch (lage) {
    case Lage::kommend:
        return u"kommend"_s;
    case Lage::laeuft:
        return u"laeuft"_s;
    case Lage::vorbei:
        break;
    }
    return u"vorbei"_s;
}

QString zeit(const QDateTime& start, const QTimeZone& zone)
{
    return start.toTimeZone(zone).time().toString(u"HH:mm"_s);
}

} // namespace HeuteRegeln

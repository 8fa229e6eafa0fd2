#include "settings/Kontoregeln.h"

#include "core/Gebiet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Kontoregeln {

int aktuelleSpalte(const std::optional<QString>& tarif)
{
    const QString schluessel = tarif.value_or(u"free"_s);
    if (schluessel == u"free"_s)
        return 0;
    if (schluessel == u"pro"_s)
        return 1;
    if (schluessel == u"team"_s)
        return 2;
    return -1;
}

bool zeigtNutzung(std::optional<qint64> limit)
{
    return limit && *limit >= 1;
}

double nutzungsAnteil(qint64 genutzt, std::optional<qint64> limit)
{
    if (!zeigtNutzung(limit))
        return 0;
    return std::clamp(double(genutzt) / double(*limit), 0.0, 1.0);
}

bool nutzungKritisch(qint64 genutzt, std::optional<qint64> limit)
{
    // In whole numbers: 900 of 1000 is exactly 90 % and stays green.
    return zeigtNutzung(limit) && __int128(genutzt) * 10 > __int128(*limit) * 9;
}

QString nutzungsZeile(qint64 genutzt, qint64 limit)
{
    const QLocale& deutsch = gebiet::deutsch();
    return deutsch.toString(genutzt) + u" von "_s
           + gebiet::anzahl(limit, u"Wort"_s, u"Wörtern"_s, gebiet::Ziffern::gruppiert) + u" in diesem Monat"_s;
}

QString rollenWort(const QString& rolle)
{
    if (rolle == u"owner"_s)
        return u"Inhaber"_s;
    if (rolle == u"admin"_s)
        return u"Verwaltung"_s;
    return u"Mitglied"_s;
}

QString teamHinweis(const QString& rolle, const QString& plan)
{
    return rollenWort(rolle) + u" · Tarif "_s + (plan.isEmpty() ? u"—"_s : plan);
}

} // namespace Kontoregeln

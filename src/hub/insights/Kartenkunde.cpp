#include "hub/insights/Kartenkunde.h"

#include "hub/insights/Einblicke.h"

using namespace Qt::StringLiterals;

Kartenkunde::Kartenkunde(QObject* parent)
    : QObject(parent)
{
}

double Kartenkunde::stempelWinkel() const
{
    return Einblicke::stempelWinkel(QDateTime::currentDateTimeUtc());
}

QVariantList Kartenkunde::rundText(const QString& text) const
{
    QVariantList liste;
    for (const Einblicke::Rundzeichen& z : Einblicke::rundText(text))
        liste.append(QVariantMap{{u"zeichen"_s, z.zeichen}, {u"winkel"_s, z.winkel}});
    return liste;
}

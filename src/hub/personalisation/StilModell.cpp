#include "hub/personalisation/StilModell.h"

#include "hub/personalisation/StilTafel.h"

using namespace Qt::StringLiterals;

QStringList StilModell::tabs() const
{
    return StilTafel::tabs();
}

QVariantList StilModell::schalter() const
{
    QVariantList zeilen;
    for (const StilTafel::Schalter& s : StilTafel::schalter())
        zeilen.append(QVariantMap{{u"titel"_s, s.titel}, {u"sub"_s, s.sub}, {u"schluessel"_s, QString(s.schluessel)}});
    return zeilen;
}

int StilModell::aufraeumenTab() const
{
    return StilTafel::aufraeumenTab;
}

QString StilModell::schluessel(int tab) const
{
    return StilTafel::schluessel(tab);
}

QString StilModell::bannerSatz(int tab) const
{
    return StilTafel::bannerSatz(tab);
}

QStringList StilModell::bannerApps(int tab) const
{
    return StilTafel::bannerApps(tab);
}

QVariantMap StilModell::karte(int tab, int index) const
{
    const StilTafel::Karte k = StilTafel::karte(tab, index);
    return {{u"name"_s, k.name},
            {u"beschreibung"_s, k.beschreibung},
            {u"fuellung"_s, k.fuellung},
            {u"weisserBuchstabe"_s, k.weisserBuchstabe},
            {u"beispiel"_s, k.beispiel}};
}

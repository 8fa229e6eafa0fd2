#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

/// The style page's fixed tables: the five tabs, the key of each category tab with the total
/// lookup, the banners, the three cards with their example sentences, the clean-up switches.
namespace StilTafel {

/// The tab of the clean-up switches; tabs 0 to 3 are the categories.
inline constexpr int aufraeumenTab = 4;

QStringList tabs();
/// The user-defaults key of the tab's choice: "stil.privat", "stil.arbeit", "stil.email", and
/// "stil.sonst" for every other value.
QLatin1StringView schluessel(int tab);
/// The banner's sentence and symbols; every tab other than 0, 1 and 2 gets those of tab 3.
QString bannerSatz(int tab);
QStringList bannerApps(int tab);

/// One style card as a tab shows it.
struct Karte {
    QString name;
    QString beschreibung;
    QString fuellung;    ///< the avatar circle's fill, "#RRGGBB"
    bool weisserBuchstabe = false;
    QString beispiel;
};
/// Card `index` (0 to 2) of tab `tab`: "Begeistert!" is the third card only on tab 1; tabs above 3
/// take the examples of tab 3.
Karte karte(int tab, int index);

/// One clean-up switch.
struct Schalter {
    QString titel;
    QString sub;
    QLatin1StringView schluessel;
};
const QList<Schalter>& schalter();

} // namespace StilTafel

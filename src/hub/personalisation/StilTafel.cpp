#include "hub/personalisation/StilTafel.h"

#include "core/UserDefaults.h"

#include <array>

using namespace Qt::StringLiterals;

namespace StilTafel {

namespace {

// The category row a tab reads: tabs 0 to 2 their own, everything else the last one.
int kategorie(int tab)
{
    return tab >= 0 && tab <= 2 ? tab : 3;
}

} // namespace

QStringList tabs()
{
    return {u"Private Nachrichten"_s, u"Arbeitsnachrichten"_s, u"E-Mail"_s, u"Sonstiges"_s, u"Auto-Aufräumen"_s};
}

QLatin1StringView schluessel(int tab)
{
    static constexpr std::array<QLatin1StringView, 4> schluessel{DefaultsKey::stilPrivat, DefaultsKey::stilArbeit,
                                                                 DefaultsKey::stilEmail, DefaultsKey::stilSonst};
    return schluessel[std::size_t(kategorie(tab))];
}

QString bannerSatz(int tab)
{
    static const std::array<QString, 4> saetze{
        u"Dieser Stil gilt in privaten Messengern"_s,
        u"Dieser Stil gilt in Arbeits-Messengern"_s,
        u"Dieser Stil gilt in E-Mail-Programmen"_s,
        u"Dieser Stil gilt überall sonst"_s,
    };
    return saetze[std::size_t(kategorie(tab))];
}

QStringList bannerApps(int tab)
{
    static const std::array<QStringList, 4> symbole{
        QStringList{u"message"_s, u"paperplane"_s, u"camera"_s, u"phone"_s},
        QStringList{u"number"_s, u"briefcase"_s, u"person.2"_s},
        QStringList{u"envelope"_s, u"tray.full"_s},
        QStringList{u"doc.text"_s, u"note.text"_s, u"globe"_s},
    };
    return symbole[std::size_t(kategorie(tab))];
}

Karte karte(int tab, int index)
{
    static const std::array<std::array<QString, 3>, 4> beispiele{{
        {u"Hey, hast du morgen Zeit für ein Mittagessen? Sagen wir 12 Uhr, wenn dir das passt."_s,
         u"Hey hast du morgen Zeit für ein Mittagessen? Sagen wir 12 wenn dir das passt"_s,
         u"hey hast du morgen zeit für ein mittagessen? sagen wir 12 wenn dir das passt"_s},
        {u"Hey, wenn du frei bist, lass uns über die guten Ergebnisse sprechen."_s,
         u"Hey wenn du frei bist lass uns über die guten Ergebnisse sprechen"_s,
         u"Hey, wenn du frei bist, lass uns über die guten Ergebnisse sprechen!"_s},
        {u"Guten Tag, ich melde mich wegen des Termins am Freitag. Passt Ihnen 14 Uhr?"_s,
         u"Guten Tag, ich melde mich wegen des Termins am Freitag — passt 14 Uhr?"_s,
         u"hi, wegen freitag: passt 14 uhr?"_s},
        {u"Notiz: Den Entwurf bis Freitag fertigstellen und an das Team senden."_s,
         u"Notiz: Entwurf bis Freitag fertig, dann ans Team"_s, u"entwurf bis freitag fertig, dann ans team"_s},
    }};
    const int spalte = qBound(0, index, 2);
    const QString& beispiel = beispiele[std::size_t(kategorie(tab))][std::size_t(spalte)];
    switch (spalte) {
    case 0:
        return {u"Förmlich."_s, u"Großschreibung + Zeichensetzung"_s, u"#F1EEFF"_s, false, beispiel};
    case 1:
        return {u"Locker"_s, u"Großschreibung + weniger Zeichen"_s, u"#F3C7DD"_s, false, beispiel};
    default:
        if (tab == 1)
            return {u"Begeistert!"_s, u"Mehr Ausrufezeichen"_s, u"#7A2E4A"_s, true, beispiel};
        return {u"ganz locker"_s, u"klein + weniger Zeichen"_s, u"#7A2E4A"_s, true, beispiel};
    }
}

const QList<Schalter>& schalter()
{
    static const QList<Schalter> zeilen{
        {u"Zahlen als Ziffern"_s, u"„dreiundzwanzig” wird zu „23”"_s, DefaultsKey::aufraeumenZahlen},
        {u"Listen erkennen"_s, u"Aufzählungen bekommen Spiegelstriche"_s, DefaultsKey::aufraeumenListen},
        {u"Absätze setzen"_s, u"Lange Diktate werden in Absätze gegliedert"_s, DefaultsKey::aufraeumenAbsaetze},
    };
    return zeilen;
}

} // namespace StilTafel

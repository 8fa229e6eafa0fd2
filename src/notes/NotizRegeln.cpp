#include "notes/NotizRegeln.h"

#include "notes/MitschreiberRegeln.h"

#include "core/Statistik.h"

using namespace Qt::StringLiterals;

namespace {

Notiz mitEingaben(Notiz notiz, const std::optional<QString>& titel, const QString& gedanken)
{
    if (titel)
        notiz.titel = *titel;
    notiz.gedanken = gedanken;
    return notiz;
}

const QString ohneTitel = u"Ohne Titel"_s;

} // namespace

NotizRegeln::Sicherung NotizRegeln::sichern(Notiz aktuell, const std::optional<QString>& titel,
                                            const QString& gedanken, bool nimmtDieseAuf)
{
    Sicherung ergebnis{.loeschen = false, .notiz = mitEingaben(std::move(aktuell), titel, gedanken)};
    Notiz& n = ergebnis.notiz;
    if (n.titel.isEmpty()) {
        if (n.gedanken.isEmpty() && n.mitschrift.isEmpty() && !nimmtDieseAuf)
            ergebnis.loeschen = true;
        else
            n.titel = ohneTitel;
    }
    return ergebnis;
}

NotizRegeln::Sicherung NotizRegeln::zettelSichern(const Notiz& kopie)
{
    Sicherung ergebnis{.loeschen = false, .notiz = kopie};
    if (kopie.titel.isEmpty()) {
        if (kopie.gedanken.isEmpty())
            ergebnis.loeschen = true;
        else
            ergebnis.notiz.titel = ohneTitel;
    }
    return ergebnis;
}

QString NotizRegeln::zettelDatum(const QDateTime& datum, const QTimeZone& zone, const QLocale& gebiet)
{
    const QDateTime dort = datum.toTimeZone(zone);
    // The locale's short date tells whether the month comes before the day.
    const QString kurz = gebiet.dateFormat(QLocale::ShortFormat);
    const bool monatZuerst = kurz.indexOf(u'M') >= 0 && kurz.indexOf(u'M') < kurz.indexOf(u'd');
    const bool punkt = kurz.contains(u"d."_s);
    const QString tag = monatZuerst ? u"MMM d"_s : (punkt ? u"d. MMM"_s : u"d MMM"_s);
    return gebiet.toString(dort.date(), tag) + u", "_s + MitschreiberRegeln::uhrzeit(datum, zone, gebiet);
}

Notiz NotizRegeln::vorDemStart(Notiz aktuell, const std::optional<QString>& titel, const QString& gedanken)
{
    Notiz n = mitEingaben(std::move(aktuell), titel, gedanken);
    if (n.titel.isEmpty())
        n.titel = ohneTitel;
    return n;
}

QString NotizRegeln::statusZeile(bool nimmtDieseAuf, bool live, const QString& weg, bool bessertNach,
                                 int offeneStuecke)
{
    if (nimmtDieseAuf)
        return live ? u"hört zu — Erkennung "_s + weg : u"hört zu — die Mitschrift erscheint beim Stoppen"_s;
    if (bessertNach)
        return u"wird genauer erkannt — Fachbegriffe werden gerichtet …"_s;
    if (offeneStuecke > 0)
        return u"letzte Stücke werden erkannt …"_s;
    return {};
}

QString NotizRegeln::abzeichen(int sekunden)
{
    const int s = std::max(sekunden, 0);
    return QString::asprintf("%d:%02d", s / 60, s % 60);
}

QString NotizRegeln::mitschriftFeld(const QString& mitschrift, qsizetype absatz)
{
    if (mitschrift.isEmpty())
        return u"…"_s;
    QString feld = mitschrift;
    qsizetype seitUmbruch = 0;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const QChar z = feld.at(i);
        if (z == u'\n') {
            seitUmbruch = 0;
            continue;
        }
        if (z == u' ' && seitUmbruch >= absatz && i > 0) {
            const QChar davor = feld.at(i - 1);
            if (davor == u'.' || davor == u'!' || davor == u'?') {
                feld[i] = u'\n';
                seitUmbruch = 0;
                continue;
            }
        }
        ++seitUmbruch;
    }
    return feld;
}

NotizRegeln::NachDemStopp NotizRegeln::nachDemStopp(QStringView zusammengesetzt)
{
    return Statistik::woerter(zusammengesetzt) > 11 ? NachDemStopp::Mitschrift : NachDemStopp::Nachfragen;
}

QList<NotizRegeln::Eintrag> NotizRegeln::menue(bool hatLink, bool teiltGerade, bool angemeldet)
{
    QList<Eintrag> eintraege;
    if (hatLink) {
        eintraege = {
            {u"linkKopieren"_s, u"Link kopieren"_s, true},
            {u"linkOeffnen"_s, u"Link im Browser öffnen"_s, true},
            {u"zurueckziehen"_s, u"Freigabe zurückziehen"_s, true},
        };
    } else if (teiltGerade) {
        eintraege = {{u"erstellen"_s, u"Link wird erstellt …"_s, false}};
    } else {
        eintraege = {{u"erstellen"_s, u"Link erstellen (30 Tage)"_s, angemeldet}};
    }
    eintraege += {
        {{}, {}, true},
        {u"markdown"_s, u"Als Markdown sichern …"_s, true},
        {u"webseite"_s, u"Als Webseite sichern …"_s, true},
        {{}, {}, true},
        {u"slack"_s, u"In Slack teilen"_s, true},
    };
    return eintraege;
}

#include "notes/NotizRegeln.h"

#include "core/Gebiet.h"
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
                                            const QString& gedanken, bool inArbeit)
{
    Sicherung ergebnis{.loeschen = false, .notiz = mitEingaben(std::move(aktuell), titel, gedanken)};
    Notiz& n = ergebnis.notiz;
    if (n.titel.isEmpty()) {
        if (n.gedanken.isEmpty() && n.mitschrift.isEmpty() && !inArbeit)
            ergebnis.loeschen = true;
        else
            n.titel = ohneTitel;
    }
    return ergebnis;
}

NotizRegeln::Sicherung NotizRegeln::zettelSichern(const Notiz& kopie)
{
    return {.loeschen = kopie.titel.isEmpty() && kopie.gedanken.isEmpty(), .notiz = kopie};
}

NotizRegeln::ZettelZeile NotizRegeln::zettelZeile(const Notiz& notiz)
{
    if (!notiz.titel.isEmpty() && notiz.titel != ohneTitel)
        return {notiz.titel, false};
    for (const QStringView zeile : QStringView(notiz.gedanken).split(u'\n')) {
        if (!zeile.trimmed().isEmpty())
            return {zeile.trimmed().toString(), true};
    }
    return {ohneTitel, true};
}

QString NotizRegeln::zettelDatum(const QDateTime& datum, const QTimeZone& zone)
{
    return gebiet::deutsch().toString(datum.toTimeZone(zone), u"d. MMM, HH:mm"_s);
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

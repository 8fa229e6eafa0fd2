#include "hub/Kopfzeile.h"

#include "core/Gebiet.h"
#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "core/Zeichen.h"


#include <array>

using namespace Qt::StringLiterals;

namespace Kopfzeile {

namespace {

// Searched from the largest: only the largest milestone reached is shown.
constexpr std::array<qint64, 5> meilensteinTafel{50000, 25000, 10000, 5000, 1000};

// Spaces and tabs go from both ends; line breaks stay.
QString ohneLeerraum(const QString& text)
{
    const auto leer = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && leer(text.at(anfang)))
        ++anfang;
    while (ende > anfang && leer(text.at(ende - 1)))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

// The first character as the user sees it (a letter with its combining marks), in upper case.
QString erstesZeichen(const QString& text)
{
    return zeichen::anfang(text, 1).toUpper();
}

} // namespace

Lage lage(const DataStore* store, const UserDefaults& defaults, const QDateTime& jetzt, const QTimeZone& zone)
{
    return lage(store, store ? Statistik::bilanz(store->history(), zone) : Statistik::Bilanz{},
                Statistik::tagIn(jetzt, zone), defaults);
}

Lage lage(const DataStore* store, const Statistik::Bilanz& verlauf, QDate heute, const UserDefaults& defaults)
{
    Lage lage{
        .meilensteine = defaults.schalter(DefaultsKey::mitteilungMeilensteine),
        .vorschlaege = defaults.schalter(DefaultsKey::mitteilungVorschlaege),
        .ankuendigungen = defaults.schalter(DefaultsKey::mitteilungAnkuendigungen),
    };
    if (store) {
        lage.woerter = verlauf.woerter;
        lage.serie = Statistik::serie(verlauf.eintraegeJeTag, heute);
        lage.woerterProMinute = Statistik::woerterProMinute(verlauf.woerter, verlauf.dauer);
        lage.woerterbuchLeer = store->dictionary().isEmpty();
        lage.bausteineLeer = store->snippets().isEmpty();
    }
    return lage;
}

QList<Meldung> meldungen(const Lage& lage)
{
    QList<Meldung> liste;
    if (lage.meilensteine) {
        for (const qint64 meilenstein : meilensteinTafel) {
            if (lage.woerter >= meilenstein) {
                const QString zahl = gebiet::deutsch().toString(meilenstein);
                liste.append({u"flag.checkered"_s, zahl + u" Wörter diktiert — Meilenstein erreicht!"_s});
                break;
            }
        }
        if (lage.serie >= 3)
            liste.append({u"flame"_s, QString::number(lage.serie) + u" Tage in Folge diktiert — Serie läuft."_s});
        if (lage.woerterProMinute > 80) {
            liste.append({u"bolt"_s, u"Dein Tempo: "_s + QString::number(lage.woerterProMinute)
                                         + u" Wörter pro Minute — schneller als jede Tastatur."_s});
        }
    }
    if (lage.vorschlaege) {
        if (lage.woerterbuchLeer) {
            liste.append({u"book.closed"_s, u"Tipp: Trag Namen und Fachbegriffe ins Wörterbuch ein — Velmora "
                                            u"schreibt sie dann immer richtig."_s});
        }
        if (lage.bausteineLeer) {
            liste.append(
                {u"scissors"_s, u"Tipp: Was du oft tippst, gehört in die Bausteine — ein Wort genügt dann."_s});
        }
    }
    if (lage.ankuendigungen) {
        liste.append({u"sparkles"_s,
                      u"Neu: Mitschreiber für Meetings, Umformer und Notizzettel — schau in die Seitenleiste."_s});
    }
    if (liste.isEmpty())
        liste.append({u"bell.slash"_s, u"Mitteilungen sind ausgeschaltet."_s});
    return liste;
}

qsizetype ungesehen(qsizetype eintraege, qsizetype gesehen)
{
    return std::max<qsizetype>(eintraege - gesehen, 0);
}

QString initialen(const QString& vorname, const QString& nachname, const QString& email)
{
    const QString vor = ohneLeerraum(vorname);
    const QString nach = ohneLeerraum(nachname);
    if (!vor.isEmpty() || !nach.isEmpty())
        return erstesZeichen(vor) + erstesZeichen(nach);
    if (!email.isEmpty())
        return erstesZeichen(email);
    return u"V"_s;
}

QString titel(const QString& vorname, const QString& nachname)
{
    if (vorname.isEmpty() && nachname.isEmpty())
        return u"Velmora"_s;
    return vorname + u' ' + nachname;
}

QString untertitel(bool angemeldet, const QString& email)
{
    return angemeldet ? email : u"Nicht angemeldet"_s;
}

} // namespace Kopfzeile

#include "notes/MitschreiberRegeln.h"

#include "core/Gebiet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace MitschreiberRegeln {

QString suchtext(const QString& frage)
{
    const auto randzeichen = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype anfang = 0;
    qsizetype ende = frage.size();
    while (anfang < ende && randzeichen(frage.at(anfang)))
        ++anfang;
    while (ende > anfang && randzeichen(frage.at(ende - 1)))
        --ende;
    return frage.mid(anfang, ende - anfang).toLower();
}

bool enthaelt(const std::array<QString, 4>& kleineFelder, const QString& suchtext)
{
    return std::any_of(kleineFelder.begin(), kleineFelder.end(),
                       [&](const QString& feld) { return feld.contains(suchtext); });
}

bool passt(const Notiz& notiz, const QString& suchtext)
{
    if (suchtext.isEmpty())
        return true;
    return enthaelt(
        {notiz.titel.toLower(), notiz.mitschrift.toLower(), notiz.zusammenfassung.toLower(), notiz.gedanken.toLower()},
        suchtext);
}

QList<Notiz> meine(const QList<Notiz>& notizen, const QString& frage)
{
    const QString gesucht = suchtext(frage);
    QList<Notiz> treffer;
    for (const Notiz& n : notizen) {
        if (n.art == "mitschrift"_L1 && passt(n, gesucht))
            treffer.append(n);
    }
    return treffer;
}

QList<Tag> gruppen(const QList<Notiz>& notizen, const QTimeZone& zone)
{
    QList<Tag> tage;
    for (const Notiz& n : notizen) {
        const QDate tag = n.datum.toTimeZone(zone).date();
        auto it = std::find_if(tage.begin(), tage.end(), [&](const Tag& t) { return t.tag == tag; });
        if (it == tage.end())
            tage.append(Tag{tag, {n}});
        else
            it->eintraege.append(n);
    }
    std::stable_sort(tage.begin(), tage.end(), [](const Tag& a, const Tag& b) { return a.tag > b.tag; });
    for (Tag& t : tage) {
        std::stable_sort(t.eintraege.begin(), t.eintraege.end(),
                         [](const Notiz& a, const Notiz& b) { return a.datum > b.datum; });
    }
    return tage;
}

QString tagName(QDate tag, QDate heute)
{
    const QString datum = gebiet::deutsch().toString(tag, u"d. MMM"_s).toUpper();
    if (tag == heute)
        return u"HEUTE, "_s + datum;
    if (tag == heute.addDays(-1))
        return u"GESTERN, "_s + datum;
    return datum;
}

Marke marke(const Notiz& notiz)
{
    if (!notiz.zusammenfassung.isEmpty())
        return Marke::zusammenfassung;
    if (!notiz.mitschrift.isEmpty())
        return Marke::erzeugen;
    return Marke::keineMitschrift;
}

QString uhrzeit(const QDateTime& datum, const QTimeZone& zone)
{
    return gebiet::deutsch().toString(datum.toTimeZone(zone).time(), u"HH:mm"_s);
}

const QString rundgangTitel = u"Rundgang: dein erstes Meeting"_s;
const QString rundgangText =
    u"Willkommen im Mitschreiber. Drei Dinge zum Ausprobieren:\n\n"
    u"1. Sprich ein paar Sätze — die Mitschrift erscheint, während du redest.\n"
    u"2. Drück unten auf „Stoppen“. Aus der Mitschrift wird eine Zusammenfassung: Worum es ging, was entschieden "
    u"wurde, was zu tun ist.\n"
    u"3. Frag unten „Was habe ich verpasst?“ — oder irgendetwas anderes zum Gesagten.\n\n"
    u"Diese Notiz kannst du danach einfach löschen."_s;

} // namespace MitschreiberRegeln

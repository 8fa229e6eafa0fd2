#include "hub/insights/Einblicke.h"

#include "core/Gebiet.h"
#include "core/Statistik.h"
#include "core/Zeichen.h"
#include "recognition/AppKategorie.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Einblicke {

namespace {

using gebiet::deutsch;

using Statistik::tagIn;

qint64 wortsumme(const QList<HistoryItem>& items)
{
    qint64 summe = 0;
    for (const HistoryItem& item : items)
        summe += Statistik::woerter(item.cleaned);
    return summe;
}

const QStringList& kuerzel()
{
    static const QStringList liste{u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s};
    return liste;
}

struct KategorieArt {
    AppKategorie::Art art;
    QString icon;
    QString name;
    QString einzahl; ///< the name for one entry
};

const std::array<KategorieArt, 6>& kategorieTabelle()
{
    static const std::array<KategorieArt, 6> tabelle{{
        {AppKategorie::Art::andere, u"infinity"_s, u"ANDERE AUFGABEN"_s, u"ANDERE AUFGABE"_s},
        {AppKategorie::Art::ki, u"wand.and.stars"_s, u"KI-EINGABEN"_s, u"KI-EINGABE"_s},
        {AppKategorie::Art::mail, u"envelope"_s, u"E-MAILS"_s, u"E-MAIL"_s},
        {AppKategorie::Art::arbeit, u"bubble.left"_s, u"ARBEITSNACHRICHTEN"_s, u"ARBEITSNACHRICHT"_s},
        {AppKategorie::Art::privat, u"ellipsis.message"_s, u"PRIVATE NACHRICHTEN"_s, u"PRIVATE NACHRICHT"_s},
        {AppKategorie::Art::doku, u"doc.text"_s, u"DOKUMENTE"_s, u"DOKUMENT"_s},
    }};
    return tabelle;
}

} // namespace

QDateTime wochenStart(const QDateTime& jetzt, const QTimeZone& zone)
{
    const QDate heute = tagIn(jetzt, zone);
    // ISO weekdays: Monday is 1 in every locale.
    return heute.addDays(1 - heute.dayOfWeek()).startOfDay(zone);
}

QList<HistoryItem> eintraege(const QList<HistoryItem>& history, const QDateTime& von, const QDateTime& bis)
{
    QList<HistoryItem> liste;
    for (const HistoryItem& item : history) {
        if (item.date >= von && item.date < bis)
            liste.append(item);
    }
    return liste;
}

QMap<QDate, qint64> woerterJeTag(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    QMap<QDate, qint64> jeTag;
    for (const HistoryItem& item : history)
        jeTag[tagIn(item.date, zone)] += Statistik::woerter(item.cleaned);
    return jeTag;
}

qint64 laengsteSerie(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    QList<QDate> tage;
    tage.reserve(history.size());
    for (const HistoryItem& item : history)
        tage.append(tagIn(item.date, zone));
    std::sort(tage.begin(), tage.end());
    tage.erase(std::unique(tage.begin(), tage.end()), tage.end());
    qint64 beste = 0;
    qint64 lauf = 0;
    for (qsizetype i = 0; i < tage.size(); ++i) {
        lauf = (i > 0 && tage[i - 1].daysTo(tage[i]) == 1) ? lauf + 1 : 1;
        beste = std::max(beste, lauf);
    }
    return beste;
}

QString zahl(qint64 wert)
{
    return deutsch().toString(wert);
}

QString woerterText(qint64 woerter)
{
    return gebiet::anzahl(woerter, u"Wort"_s, u"Wörter"_s, gebiet::Ziffern::gruppiert);
}

qint64 prozent(qint64 teil, qint64 ganz)
{
    if (ganz < 1)
        return 0;
    // Halves away from zero, in integers: in floating point 29 / 200 × 100 is 14.4999….
    const qint64 betrag = (200 * std::abs(teil) + ganz) / (2 * ganz);
    return teil < 0 ? -betrag : betrag;
}

void ordnen(QList<Gezaehlt>& paare)
{
    std::stable_sort(paare.begin(), paare.end(), [](const Gezaehlt& a, const Gezaehlt& b) { return a.value > b.value; });
}

QHash<QString, QList<HistoryItem>> nachApp(const QList<HistoryItem>& items)
{
    QHash<QString, QList<HistoryItem>> gruppen;
    for (const HistoryItem& item : items)
        gruppen[item.appName].append(item);
    return gruppen;
}

QMap<int, QList<HistoryItem>> nachStunde(const QList<HistoryItem>& items, const QTimeZone& zone)
{
    QMap<int, QList<HistoryItem>> gruppen;
    for (const HistoryItem& item : items)
        gruppen[item.date.toTimeZone(zone).time().hour()].append(item);
    return gruppen;
}

QList<KategorieZeile> kategorien(const QList<HistoryItem>& history)
{
    std::array<qint64, 6> anzahl{};
    const auto& tabelle = kategorieTabelle();
    for (const HistoryItem& item : history) {
        const AppKategorie::Art art = AppKategorie::von(item.bundleId);
        for (size_t i = 0; i < tabelle.size(); ++i) {
            if (tabelle[i].art == art)
                ++anzahl[i];
        }
    }
    const qint64 gesamt = std::max<qint64>(history.size(), 1);
    QList<KategorieZeile> zeilen;
    for (size_t i = 0; i < tabelle.size(); ++i)
        zeilen.append({tabelle[i].icon, tabelle[i].name, prozent(anzahl[i], gesamt), anzahl[i]});
    return zeilen;
}

QString kategorieText(const KategorieZeile& zeile)
{
    const auto& tabelle = kategorieTabelle();
    const auto art =
        std::find_if(tabelle.cbegin(), tabelle.cend(), [&](const KategorieArt& a) { return a.name == zeile.name; });
    return gebiet::anzahl(zeile.anzahl, art == tabelle.cend() ? zeile.name : art->einzahl, zeile.name);
}

namespace {

/// Below U+0300, where the combining marks begin, every code unit is a character of its own (a CR LF
/// pair excepted, which holds no letter either); the Alphabetic property of those, looked up once.
constexpr char16_t einfacheGrenze = 0x300;

bool istBuchstabe(char32_t punkt)
{
    static const auto einfache = [] {
        std::array<bool, einfacheGrenze> tabelle{};
        for (char32_t p = 0; p < einfacheGrenze; ++p)
            tabelle[p] = u_isUAlphabetic(UChar32(p));
        return tabelle;
    }();
    return punkt < einfacheGrenze ? einfache[punkt] : bool(u_isUAlphabetic(UChar32(punkt)));
}

/// Calls `wort` with each run of letters of `text` (lower-cased and composed already) and the number
/// of its characters, without copying the text.
template <typename Wort>
void buchstabenLaeufe(const QString& text, Wort&& wort)
{
    qsizetype anfang = -1;
    qsizetype zeichenImWort = 0;
    const auto zeichen = [&](qsizetype von, char32_t punkt) {
        if (istBuchstabe(punkt)) {
            if (anfang < 0)
                anfang = von;
            ++zeichenImWort;
        } else if (anfang >= 0) {
            wort(QStringView(text).sliced(anfang, von - anfang), zeichenImWort);
            anfang = -1;
            zeichenImWort = 0;
        }
    };
    const bool einfach = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < einfacheGrenze; });
    if (einfach) {
        for (qsizetype i = 0; i < text.size(); ++i)
            zeichen(i, text.at(i).unicode());
    } else {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype vorher = 0;
        for (qsizetype grenze = finder.toNextBoundary(); grenze != -1; grenze = finder.toNextBoundary()) {
            // The character's first code point decides.
            const QChar erstes = text.at(vorher);
            char32_t punkt = erstes.unicode();
            if (erstes.isHighSurrogate() && vorher + 1 < grenze)
                punkt = QChar::surrogateToUcs4(erstes, text.at(vorher + 1));
            zeichen(vorher, punkt);
            vorher = grenze;
        }
    }
    zeichen(text.size(), U' ');
}

QString kleinUndZusammengesetzt(const QString& text)
{
    // Composed first, so "u" + combining diaeresis is the same word as "ü"; lower-cased in full.
    return text.normalized(QString::NormalizationForm_C).toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

QStringList buchstabenWoerter(const QString& text)
{
    QStringList woerter;
    buchstabenLaeufe(kleinUndZusammengesetzt(text), [&](QStringView wort, qsizetype) { woerter.append(wort.toString()); });
    return woerter;
}

bool istStoppwort(const QString& wort)
{
    static const QSet<QString> stopp{
        u"aber"_s,       u"auch"_s,     u"dann"_s,     u"dass"_s,      u"eine"_s,     u"einen"_s,      u"einem"_s,
        u"einer"_s,      u"habe"_s,     u"haben"_s,    u"hast"_s,      u"sind"_s,     u"wird"_s,       u"werden"_s,
        u"nicht"_s,      u"noch"_s,     u"schon"_s,    u"oder"_s,      u"also"_s,     u"wenn"_s,       u"kann"_s,
        u"können"_s,     u"machen"_s,   u"kannst"_s,   u"bitte"_s,     u"jetzt"_s,    u"mich"_s,       u"dich"_s,
        u"sich"_s,       u"ganz"_s,     u"mehr"_s,     u"sehr"_s,      u"über"_s,     u"muss"_s,       u"sollte"_s,
        u"sollen"_s,     u"wieder"_s,   u"immer"_s,    u"dieser"_s,    u"diese"_s,    u"dieses"_s,     u"damit"_s,
        u"beim"_s,       u"vielleicht"_s, u"eigentlich"_s, u"einfach"_s, u"weil"_s,   u"wirklich"_s,   u"hier"_s,
        u"soll"_s,       u"sein"_s,     u"halt"_s,     u"alles"_s,     u"viel"_s,     u"viele"_s,      u"gibt"_s,
        u"geht"_s,       u"gehen"_s,    u"kommt"_s,    u"mache"_s,     u"macht"_s,    u"gerade"_s,     u"etwas"_s,
        u"nach"_s,       u"mein"_s,     u"meine"_s,    u"meinen"_s,    u"dein"_s,     u"deine"_s,      u"ihre"_s,
        u"ihren"_s,      u"unsere"_s,   u"wurde"_s,    u"würde"_s,     u"waren"_s,    u"okay"_s,       u"genau"_s,
        u"denn"_s,       u"dort"_s,     u"heute"_s,    u"irgendwie"_s, u"quasi"_s,    u"eben"_s,       u"nochmal"_s,
        u"sagen"_s,      u"sagt"_s,     u"gesagt"_s,   u"glaube"_s,    u"denke"_s,    u"finde"_s,      u"weiß"_s,
        u"weißt"_s,      u"welche"_s,   u"warum"_s,    u"wieso"_s,     u"diesem"_s,   u"diesen"_s,     u"ihnen"_s,
        u"euch"_s,       u"bisschen"_s, u"irgendwas"_s, u"trotzdem"_s, u"dabei"_s,    u"dafür"_s,      u"darauf"_s,
        u"davon"_s,      u"worden"_s,   u"wäre"_s,     u"hätte"_s,     u"brauche"_s,  u"brauchen"_s,   u"möchte"_s,
        u"will"_s,       u"willst"_s,   u"einmal"_s,   u"that"_s,      u"this"_s,     u"with"_s,       u"have"_s,
        u"from"_s,       u"your"_s,     u"what"_s,     u"just"_s,
    };
    return stopp.contains(wort);
}

QList<Gezaehlt> lieblingswoerter(const QList<HistoryItem>& history)
{
    QHash<QString, qint64> zaehler;
    for (const HistoryItem& item : history) {
        buchstabenLaeufe(kleinUndZusammengesetzt(item.cleaned), [&](QStringView wort, qsizetype zeichenImWort) {
            if (zeichenImWort < 4)
                return;
            QString text = wort.toString();
            if (!istStoppwort(text))
                ++zaehler[std::move(text)];
        });
    }
    QList<Gezaehlt> paare;
    paare.reserve(zaehler.size());
    for (auto it = zaehler.cbegin(); it != zaehler.cend(); ++it)
        paare.append({it.key(), it.value()});
    // Equal counts in alphabetical order, so the card does not reshuffle between runs.
    std::sort(paare.begin(), paare.end(), [](const Gezaehlt& a, const Gezaehlt& b) { return a.key < b.key; });
    ordnen(paare);
    if (paare.size() > 10)
        paare.resize(10);
    return paare;
}

QList<Chip> chips(const QList<Gezaehlt>& woerter)
{
    const qint64 oben = woerter.isEmpty() ? 1 : std::max<qint64>(woerter.first().value, 1);
    QList<Chip> liste;
    for (const Gezaehlt& wort : woerter) {
        const double s = double(wort.value) / double(oben);
        liste.append({wort.key, wort.value, 12 + 10 * s, s > 0.6, 0.45 + 0.55 * s,
                      QString::number(wort.value) + u"× gesagt"_s});
    }
    return liste;
}

Woche woche(const QList<HistoryItem>& history, const QDateTime& jetzt, const QTimeZone& zone)
{
    Woche w;
    w.start = wochenStart(jetzt, zone);
    // The calendar week before: Monday 00:00 to Monday 00:00, 167 or 169 hours across a clock change.
    const QDateTime vorherStart = w.start.toTimeZone(zone).date().addDays(-7).startOfDay(zone);
    const QList<HistoryItem> diese = eintraege(history, w.start, jetzt.addSecs(1));
    w.woerter = wortsumme(diese);
    w.vorher = wortsumme(eintraege(history, vorherStart, w.start));
    w.gespart = Statistik::gesparteMinuten(w.woerter, Statistik::aufnahmedauer(diese));

    QList<HistoryItem> benannt;
    for (const HistoryItem& item : diese) {
        if (!item.appName.isEmpty())
            benannt.append(item);
    }
    const auto gruppen = nachApp(benannt);
    qint64 beste = -1;
    for (auto it = gruppen.cbegin(); it != gruppen.cend(); ++it) {
        const qint64 summe = wortsumme(it.value());
        // Equal sums: the name first in alphabetical order, the same on every run.
        if (summe > beste || (summe == beste && it.key() < *w.topApp)) {
            beste = summe;
            w.topApp = it.key();
        }
    }
    w.aenderung = aenderung(w.woerter, w.vorher);
    return w;
}

std::optional<qint64> aenderung(qint64 woerter, qint64 vorher)
{
    if (woerter < 1 || vorher < 1)
        return std::nullopt;
    // In integers: in floating point 115 / 100 − 1 is 0.1499… and gives 14.
    return (woerter - vorher) * 100 / vorher;
}

QString gesparteZeit(qint64 minuten)
{
    if (minuten < 60)
        return gebiet::anzahl(minuten, u"Minute"_s, u"Minuten"_s);
    return QString::asprintf("%lld h %02lld min", static_cast<long long>(minuten / 60),
                             static_cast<long long>(minuten % 60));
}

QString wochenSatz(const Woche& woche, const QString& flieder)
{
    if (woche.woerter == 0)
        return u"Noch still diese Woche. Halte deine Taste und sprich — hier steht dann, was daraus wurde."_s;
    const auto hervor = [&](const QString& text) {
        return u"<font color=\"%1\">%2</font>"_s.arg(flieder.toHtmlEscaped(), text.toHtmlEscaped());
    };
    QString satz = u"Du hast "_s + hervor(woerterText(woche.woerter)) + u" gesprochen und dir "_s
                   + hervor(gesparteZeit(woche.gespart)) + u" Tippen erspart"_s;
    if (woche.topApp)
        satz += u" — am meisten in "_s + woche.topApp->toHtmlEscaped();
    return satz + u'.';
}

QString aenderungsText(qint64 aenderung)
{
    return (aenderung >= 0 ? u"+"_s : QString()) + QString::number(aenderung) + u" % zur Vorwoche"_s;
}

QList<Saeule> wochenSaeulen(const QMap<QDate, qint64>& jeTag, QDate montag, QDate heute)
{
    QList<Saeule> saeulen;
    qint64 skala = 1;
    for (int i = 0; i < 7; ++i)
        skala = std::max(skala, jeTag.value(montag.addDays(i)));
    for (int i = 0; i < 7; ++i) {
        Saeule s;
        s.tag = montag.addDays(i);
        s.woerter = jeTag.value(s.tag);
        s.zukunft = s.tag > heute;
        s.heute = s.tag == heute;
        s.hoehe = s.zukunft ? 18 : std::max(6.0, double(s.woerter) / double(skala) * 92);
        s.tipp = s.zukunft ? QString() : woerterText(s.woerter);
        s.kuerzel = kuerzel().at(i);
        saeulen.append(s);
    }
    return saeulen;
}

QString rhythmusZeile(const QMap<QDate, qint64>& jeTag, qint64 serie, qint64 laengste)
{
    const auto tage = std::count_if(jeTag.cbegin(), jeTag.cend(), [](qint64 w) { return w > 0; });
    return gebiet::anzahl(tage, u"Tag"_s, u"Tage"_s)
           + u" mit Diktat · Serie %1 · längste %2"_s.arg(serie).arg(laengste);
}

QList<AppZeile> wohin(const QList<HistoryItem>& history, qint64 woerterGesamt)
{
    const qint64 gesamt = std::max<qint64>(woerterGesamt, 1);
    QHash<QString, qint64> summen;
    for (const HistoryItem& item : history) {
        if (!item.appName.isEmpty())
            summen[item.appName] += Statistik::woerter(item.cleaned);
    }
    QList<Gezaehlt> paare;
    for (auto it = summen.cbegin(); it != summen.cend(); ++it)
        paare.append({it.key(), it.value()});
    std::sort(paare.begin(), paare.end(), [](const Gezaehlt& a, const Gezaehlt& b) { return a.key < b.key; });
    ordnen(paare);
    QList<AppZeile> zeilen;
    for (const Gezaehlt& paar : std::as_const(paare)) {
        if (paar.value * 100 < gesamt)
            continue;
        zeilen.append({paar.key, paar.value, double(paar.value) / double(gesamt), prozent(paar.value, gesamt)});
        if (zeilen.size() == 5)
            break;
    }
    return zeilen;
}

std::optional<int> lieblingsstunde(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    const QList<qint64> jeStunde = stunden(history, zone);
    const auto groesste = std::max_element(jeStunde.cbegin(), jeStunde.cend());
    if (*groesste < 1)
        return std::nullopt;
    return int(groesste - jeStunde.cbegin());
}

QList<Kennzahl> kennzahlen(const QList<HistoryItem>& history, qint64 wortProMinute, qint64 eintraegeImWoerterbuch,
                           const QTimeZone& zone)
{
    const QString strich = u"—"_s;
    qint64 summe = 0;
    qint64 laengstes = 0;
    for (const HistoryItem& item : history) {
        const qint64 w = Statistik::woerter(item.cleaned);
        summe += w;
        laengstes = std::max(laengstes, w);
    }
    const qint64 proDiktat = history.isEmpty() ? 0 : summe / history.size();
    const std::optional<int> stunde = lieblingsstunde(history, zone);
    return {
        {u"speedometer"_s, u"Tempo"_s,
         wortProMinute < 1 ? strich : gebiet::anzahl(wortProMinute, u"Wort"_s, u"Wörter"_s) + u"/min"_s},
        {u"hare"_s, u"Gegenüber Tippen"_s,
         wortProMinute < 41 ? strich : deutsch().toString(double(wortProMinute) / 40.0, 'f', 1) + u"× so schnell"_s},
        {u"text.alignleft"_s, u"Pro Diktat"_s, proDiktat < 1 ? strich : u"Ø "_s + woerterText(proDiktat)},
        {u"arrow.up.to.line"_s, u"Längstes Diktat"_s, laengstes < 1 ? strich : woerterText(laengstes)},
        {u"clock"_s, u"Lieblingszeit"_s, stunde ? u"%1–%2 Uhr"_s.arg(*stunde).arg(*stunde + 1) : strich},
        {u"character.book.closed"_s, u"Im Wörterbuch"_s,
         gebiet::anzahl(eintraegeImWoerterbuch, u"Eintrag"_s, u"Einträge"_s)},
    };
}

QList<qint64> stunden(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    QList<qint64> jeStunde(24, 0);
    for (const HistoryItem& item : history)
        ++jeStunde[item.date.toTimeZone(zone).time().hour()];
    return jeStunde;
}

double stundenHoehe(qint64 anzahl, qint64 skala)
{
    return std::max(4.0, double(anzahl) / double(std::max<qint64>(skala, 1)) * 70);
}

int rasterSpalten(double breite)
{
    return std::max(1, int(std::trunc((breite + 4) / 18)));
}

double schatten(const QList<qint64>& skala, qint64 woerter)
{
    if (skala.isEmpty())
        return 0.3;
    const auto erster = std::lower_bound(skala.cbegin(), skala.cend(), woerter);
    const qsizetype rang = erster == skala.cend() ? skala.size() - 1 : erster - skala.cbegin();
    const qsizetype n = skala.size() > 1 ? skala.size() - 1 : 1;
    return 0.3 + 0.7 * double(rang) / double(n);
}

QString beschriftung(QDate datum, qint64 wert)
{
    return deutsch().toString(datum, u"dddd, d. MMMM"_s) + u": "_s + woerterText(wert);
}

QList<Zelle> raster(const QMap<QDate, qint64>& jeTag, QDate montag, QDate heute, int spalten)
{
    QList<qint64> skala;
    for (const qint64 w : jeTag) {
        if (w > 0)
            skala.append(w);
    }
    std::sort(skala.begin(), skala.end());
    const QDate erster = montag.addDays(-7 * qint64(spalten - 1));
    QList<Zelle> zellen;
    zellen.reserve(spalten * 7);
    for (int w = 0; w < spalten; ++w) {
        for (int d = 0; d < 7; ++d) {
            Zelle z;
            z.tag = erster.addDays(w * 7 + d);
            z.woerter = jeTag.value(z.tag);
            z.zukunft = z.tag > heute;
            z.heute = z.tag == heute;
            if (!z.zukunft) {
                z.schatten = z.woerter < 1 ? -1 : schatten(skala, z.woerter);
                z.tipp = beschriftung(z.tag, z.woerter);
            }
            zellen.append(z);
        }
    }
    return zellen;
}

QString tageText(qint64 serie)
{
    return gebiet::anzahl(serie, u"Tag"_s, u"Tage"_s);
}

qint64 seiten(qint64 woerter)
{
    return woerter < 250 ? 1 : woerter / 250;
}

QString seitenText(qint64 woerter)
{
    return u"entspricht etwa "_s + gebiet::anzahl(seiten(woerter), u"Seite"_s, u"Seiten"_s) + u" Text"_s;
}

double tachoAnteil(qint64 wortProMinute)
{
    return std::min(double(wortProMinute) / 160.0, 1.0);
}

qint64 rang(qint64 wortProMinute)
{
    // (wpm − 40) · 0.4 truncated, in integers; C++ division truncates toward zero as well.
    return std::clamp<qint64>(50 - (wortProMinute - 40) * 2 / 5, 1, 50);
}

Bogen tachoBogen(QSizeF rahmen)
{
    return {QPointF(rahmen.width() / 2, rahmen.height() - 4), std::min(rahmen.width() / 2, rahmen.height()) - 6};
}

QList<bool> streakRaster(const QSet<QDate>& tage, QDate heute)
{
    QList<bool> zellen;
    zellen.reserve(140);
    for (int c = 0; c < 20; ++c) {
        for (int r = 0; r < 7; ++r)
            zellen.append(tage.contains(heute.addDays(-((19 - c) * 7 + (6 - r)))));
    }
    return zellen;
}

QSet<QDate> tage(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    QSet<QDate> menge;
    for (const HistoryItem& item : history)
        menge.insert(tagIn(item.date, zone));
    return menge;
}

double stempelWinkel(const QDateTime& zeit)
{
    static const QDateTime bezug(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const double sekunden = double(bezug.msecsTo(zeit)) / 1000.0;
    const double winkel = std::fmod(sekunden * 18.0, 360.0);
    return winkel < 0 ? winkel + 360.0 : winkel;
}

QList<Rundzeichen> rundText(const QString& text)
{
    const QStringList zeichenListe = zeichen::sichtbare(text);
    QList<Rundzeichen> liste;
    for (qsizetype i = 0; i < zeichenListe.size(); ++i)
        liste.append({zeichenListe[i], double(i) / double(zeichenListe.size()) * 360.0});
    return liste;
}

} // namespace Einblicke

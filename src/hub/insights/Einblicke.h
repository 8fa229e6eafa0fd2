#pragma once

#include "core/Records.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QTimeZone>

#include <optional>

/// The figures of the insights page and the share cards, pure: the history, "now" and the user's
/// time zone are given. Days are calendar dates in that zone; a day begins at `startOfDay(zone)` and
/// days are stepped with `addDays`, never by 86,400 seconds, so clock changes move nothing. The week
/// begins on Monday whatever the user's locale.
namespace Einblicke {

// ---- the history cut up

/// Monday 00:00 of the week holding `jetzt`, in `zone`.
QDateTime wochenStart(const QDateTime& jetzt, const QTimeZone& zone);
/// The entries with `von` ≤ date < `bis`, in history order.
QList<HistoryItem> eintraege(const QList<HistoryItem>& history, const QDateTime& von, const QDateTime& bis);
/// Words (split at spaces) per calendar day; a day with entries but no words holds 0.
QMap<QDate, qint64> woerterJeTag(const QList<HistoryItem>& history, const QTimeZone& zone);
/// The longest run of consecutive calendar days with at least one entry.
qint64 laengsteSerie(const QList<HistoryItem>& history, const QTimeZone& zone);
/// The number with the German digit grouping: 12345 → "12.345".
QString zahl(qint64 wert);
/// Words with the German digit grouping: "1 Wort", "12.345 Wörter".
QString woerterText(qint64 woerter);
/// `teil` of `ganz` in whole percent, halves up, in integers (29 of 200 → 15); 0 when `ganz` < 1.
qint64 prozent(qint64 teil, qint64 ganz);

/// A name with a count: a favourite word or an application's words.
struct Gezaehlt {
    QString key;
    qint64 value = 0;
    bool operator==(const Gezaehlt&) const = default;
};
/// Largest value first; equal values keep their order.
void ordnen(QList<Gezaehlt>& paare);
/// The entries by `appName` (exact text; the empty name is a key of its own), each in given order.
QHash<QString, QList<HistoryItem>> nachApp(const QList<HistoryItem>& items);
/// The entries by hour of day (0–23) in `zone`, each in given order.
QMap<int, QList<HistoryItem>> nachStunde(const QList<HistoryItem>& items, const QTimeZone& zone);

// ---- where the entries went, by kind of application

/// One row of the category table with its count.
struct KategorieZeile {
    QString icon;
    QString name;
    qint64 anteil = 0; ///< whole percent of all entries
    qint64 anzahl = 0;
    bool operator==(const KategorieZeile&) const = default;
};
/// The six categories in the table's order ("ANDERE AUFGABEN" first), counted over every entry.
QList<KategorieZeile> kategorien(const QList<HistoryItem>& history);
/// A category row's count and name: "1 E-MAIL", "3 E-MAILS".
QString kategorieText(const KategorieZeile& zeile);

// ---- favourite words

/// The runs of letters of the text, lower-cased and composed (NFC); anything that is no letter
/// separates. A character is a letter when its first code point is Unicode Alphabetic.
QStringList buchstabenWoerter(const QString& text);
/// True for the 123 frequent words the favourite words leave out.
bool istStoppwort(const QString& wort);
/// The ten most frequent letter words of at least four characters that are no stop words.
QList<Gezaehlt> lieblingswoerter(const QList<HistoryItem>& history);
/// How one favourite word is drawn, from its count against the top count.
struct Chip {
    QString wort;
    qint64 anzahl = 0;
    double groesse = 12; ///< font size
    bool fett = false;
    double deckkraft = 1;
    QString tipp; ///< "12× gesagt"
};
QList<Chip> chips(const QList<Gezaehlt>& woerter);

// ---- the week

/// The weekly summary's figures.
struct Woche {
    QDateTime start;
    qint64 woerter = 0;
    qint64 vorher = 0; ///< words of the calendar week before
    qint64 gespart = 0; ///< whole minutes saved against typing
    std::optional<QString> topApp;
    std::optional<qint64> aenderung; ///< whole percent against the week before
};
Woche woche(const QList<HistoryItem>& history, const QDateTime& jetzt, const QTimeZone& zone);
/// (words − previous) · 100 / previous, truncated; none unless both are at least 1.
std::optional<qint64> aenderung(qint64 woerter, qint64 vorher);
/// "1 Minute", "59 Minuten", "1 h 00 min", "2 h 05 min".
QString gesparteZeit(qint64 minuten);
/// The weekly sentence as styled text: the figures in the lilac, every inserted value escaped.
QString wochenSatz(const Woche& woche, const QString& flieder);
/// "+15 % zur Vorwoche", "-50 % zur Vorwoche".
QString aenderungsText(qint64 aenderung);

/// One of the week's seven columns.
struct Saeule {
    QDate tag;
    qint64 woerter = 0;
    double hoehe = 0; ///< 18 for a future day
    bool zukunft = false;
    bool heute = false;
    QString tipp;
    QString kuerzel; ///< "Mo" … "So"
};
QList<Saeule> wochenSaeulen(const QMap<QDate, qint64>& jeTag, QDate montag, QDate heute);
/// "12 Tage mit Diktat · Serie 3 · längste 7".
QString rhythmusZeile(const QMap<QDate, qint64>& jeTag, qint64 serie, qint64 laengste);

// ---- where the words went, and the key figures

/// One application of the where-you-dictate card.
struct AppZeile {
    QString name;
    qint64 summe = 0;
    double anteil = 0; ///< of all words, for the bar
    qint64 prozent = 0;
    bool operator==(const AppZeile&) const = default;
};
/// The applications holding at least 1 % of all words, largest first, at most five.
QList<AppZeile> wohin(const QList<HistoryItem>& history, qint64 woerterGesamt);
/// One row of the key-figures card.
struct Kennzahl {
    QString symbol;
    QString titel;
    QString wert;
    bool operator==(const Kennzahl&) const = default;
};
QList<Kennzahl> kennzahlen(const QList<HistoryItem>& history, qint64 wortProMinute, qint64 eintraegeImWoerterbuch,
                           const QTimeZone& zone);
/// The hour most entries share, none without entries.
std::optional<int> lieblingsstunde(const QList<HistoryItem>& history, const QTimeZone& zone);

// ---- the hour chart and the rhythm grid

/// Entries per hour of the day, 24 values.
QList<qint64> stunden(const QList<HistoryItem>& history, const QTimeZone& zone);
/// A bar's height: count / scale × 70, at least 4.
double stundenHoehe(qint64 anzahl, qint64 skala);
/// Week columns that fit into `breite` (cells 14, gaps 4), at least 1.
int rasterSpalten(double breite);
/// One day of the rhythm grid.
struct Zelle {
    QDate tag;
    qint64 woerter = 0;
    bool zukunft = false;
    bool heute = false;
    /// Opacity of the lilac fill; below 0 for an empty day.
    double schatten = -1;
    QString tipp;
};
/// The grid's cells, column by column (oldest week first), Monday to Sunday in each.
QList<Zelle> raster(const QMap<QDate, qint64>& jeTag, QDate montag, QDate heute, int spalten);
/// The shade of a day's words among all day totals above 0: 0.3 + 0.7 × rank / (n − 1).
double schatten(const QList<qint64>& skala, qint64 woerter);
/// "Montag, 16. Dezember: 1.234 Wörter".
QString beschriftung(QDate datum, qint64 wert);

// ---- the share cards

/// "1 Tag", "0 Tage", "5 Tage".
QString tageText(qint64 serie);
/// Pages of 250 words, at least 1.
qint64 seiten(qint64 woerter);
/// "entspricht etwa 1 Seite Text", "… 4 Seiten Text" for the words.
QString seitenText(qint64 woerter);
/// The gauge's filled part: wpm / 160, at most 1.
double tachoAnteil(qint64 wortProMinute);
/// "Top" rank: 50 − (wpm − 40) · 2 / 5 in integers, from 1 to 50.
qint64 rang(qint64 wortProMinute);
/// The gauge's arc in a frame: radius min(w / 2, h) − 6 about the middle, 4 above the bottom.
struct Bogen {
    QPointF mitte;
    double radius = 0;
};
Bogen tachoBogen(QSizeF rahmen);
/// The activity grid: 140 flags, column by column (20 weeks), top to bottom, the last today.
QList<bool> streakRaster(const QSet<QDate>& tage, QDate heute);
/// The calendar days of all entries.
QSet<QDate> tage(const QList<HistoryItem>& history, const QTimeZone& zone);
/// The stamp's angle in degrees: seconds since 1 January 2001 UTC × 18, one turn in 20 s.
double stempelWinkel(const QDateTime& zeit);
/// A character of a round text and its angle clockwise from the top.
struct Rundzeichen {
    QString zeichen;
    double winkel = 0;
};
QList<Rundzeichen> rundText(const QString& text);

} // namespace Einblicke

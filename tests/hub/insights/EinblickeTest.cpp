// The insights' figures with "now" and Europe/Berlin fixed: the week and its calendar week before,
// also across both clock changes; runs of days; the favourite words' letters; integer percentages;
// the key figures; the hour chart and the rhythm grid; the share cards' figures and drawings; the
// models over the real store, off the main thread while shown and idle while hidden.
#include "hub/insights/Einblicke.h"

#include "core/DataStore.h"
#include "hub/insights/EinblickeModell.h"
#include "hub/insights/TeilenModell.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone& berlinZone()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

QDateTime berlinZeit(int j, int m, int t, int h, int min = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min), berlinZone());
}

HistoryItem einblickEintrag(const QDateTime& wann, const QString& text, const QString& app = {},
                            const QString& bundle = {}, double sekunden = 0)
{
    HistoryItem item;
    item.date = wann.toUTC();
    item.cleaned = text;
    item.appName = app;
    item.bundleId = bundle;
    item.seconds = sekunden;
    return item;
}

QString woerterText(int anzahl, const QString& wort = u"wort"_s)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste.append(wort);
    return liste.join(u' ');
}

} // namespace

TEST(EinblickeTest, AnEmptyHistory)
{
    const QList<HistoryItem> leer;
    const QDateTime jetzt = berlinZeit(2026, 12, 16, 12);
    EXPECT_TRUE(Einblicke::eintraege(leer, jetzt.addDays(-7), jetzt).isEmpty());
    EXPECT_TRUE(Einblicke::woerterJeTag(leer, berlinZone()).isEmpty());
    EXPECT_EQ(Einblicke::laengsteSerie(leer, berlinZone()), 0);
    const auto zeilen = Einblicke::kategorien(leer);
    ASSERT_EQ(zeilen.size(), 6);
    for (const auto& z : zeilen) {
        EXPECT_EQ(z.anteil, 0);
        EXPECT_EQ(z.anzahl, 0);
    }
    EXPECT_TRUE(Einblicke::lieblingswoerter(leer).isEmpty());
    const Einblicke::Woche w = Einblicke::woche(leer, jetzt, berlinZone());
    EXPECT_EQ(w.woerter, 0);
    EXPECT_FALSE(w.aenderung);
    EXPECT_FALSE(w.topApp);
    EXPECT_EQ(Einblicke::wochenSatz(w, u"#8A7BF0"_s),
              u"Noch still diese Woche. Halte deine Taste und sprich — hier steht dann, was daraus wurde."_s);
    for (const auto& s : Einblicke::wochenSaeulen({}, QDate(2026, 12, 14), QDate(2026, 12, 16))) {
        if (!s.zukunft) {
            EXPECT_EQ(s.hoehe, 6);
            EXPECT_EQ(s.tipp, u"0 Wörter"_s);
        }
    }
    EXPECT_EQ(Einblicke::rhythmusZeile({}, 0, 0), u"0 Tage mit Diktat · Serie 0 · längste 0"_s);
    const auto kz = Einblicke::kennzahlen(leer, 0, 0, berlinZone());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kz[i].wert, u"—"_s) << i;
    EXPECT_EQ(kz[5].wert, u"0 Einträge"_s);
    EXPECT_TRUE(Einblicke::wohin(leer, 0).isEmpty());
}

TEST(EinblickeTest, TheRangeHoldsItsStartButNotItsEnd)
{
    const QDateTime von = berlinZeit(2026, 12, 14, 0);
    const QDateTime bis = berlinZeit(2026, 12, 16, 0);
    const QList<HistoryItem> history{einblickEintrag(bis, u"ende"_s), einblickEintrag(von.addSecs(3600), u"mitte"_s),
                                     einblickEintrag(von, u"anfang"_s), einblickEintrag(von.addSecs(-1), u"davor"_s)};
    const auto drin = Einblicke::eintraege(history, von, bis);
    ASSERT_EQ(drin.size(), 2);
    EXPECT_EQ(drin[0].cleaned, u"mitte"_s);
    EXPECT_EQ(drin[1].cleaned, u"anfang"_s);
}

TEST(EinblickeTest, TheWeekStartsOnMondayAcrossClockChangesAndLocales)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // a week beginning on Sunday
    const struct {
        QDateTime jetzt;
        QDateTime montag;
    } faelle[] = {
        {berlinZeit(2026, 12, 16, 12), berlinZeit(2026, 12, 14, 0)},
        {berlinZeit(2026, 12, 14, 0), berlinZeit(2026, 12, 14, 0)},
        {berlinZeit(2026, 12, 20, 23, 59), berlinZeit(2026, 12, 14, 0)},
        {berlinZeit(2026, 3, 29, 12), berlinZeit(2026, 3, 23, 0)},   // Sunday of the spring change
        {berlinZeit(2026, 10, 25, 12), berlinZeit(2026, 10, 19, 0)}, // Sunday of the autumn change
        {berlinZeit(2026, 3, 30, 0, 30), berlinZeit(2026, 3, 30, 0)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Einblicke::wochenStart(f.jetzt, berlinZone()), f.montag) << qPrintable(f.jetzt.toString());
    QLocale::setDefault(vorher);
}

TEST(EinblickeTest, ThePreviousWeekIsTheCalendarWeekBefore)
{
    // The week after each change: its week before is 167 hours (spring) or 169 hours (autumn) long.
    const struct {
        QDateTime jetzt;
        QDateTime montagVorher;
    } faelle[] = {
        {berlinZeit(2026, 4, 1, 12), berlinZeit(2026, 3, 23, 0)},
        {berlinZeit(2026, 10, 28, 12), berlinZeit(2026, 10, 19, 0)},
    };
    for (const auto& f : faelle) {
        const QList<HistoryItem> history{
            einblickEintrag(f.jetzt, woerterText(10)),
            einblickEintrag(f.montagVorher.addSecs(30 * 60), woerterText(4)),                // Monday 00:30: in
            einblickEintrag(f.montagVorher.addDays(-1).addSecs(23 * 3600 + 1800), woerterText(100)), // Sunday 23:30: out
        };
        const Einblicke::Woche w = Einblicke::woche(history, f.jetzt, berlinZone());
        EXPECT_EQ(w.woerter, 10);
        EXPECT_EQ(w.vorher, 4) << qPrintable(f.jetzt.toString());
        EXPECT_EQ(w.aenderung, 150);
    }
}

TEST(EinblickeTest, TheWeeksColumnsFallOnCalendarDays)
{
    const QMap<QDate, qint64> jeTag{{QDate(2026, 3, 23), 46}, {QDate(2026, 3, 29), 92}, {QDate(2026, 3, 28), 0}};
    const auto saeulen = Einblicke::wochenSaeulen(jeTag, QDate(2026, 3, 23), QDate(2026, 3, 29));
    ASSERT_EQ(saeulen.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(saeulen[i].tag, QDate(2026, 3, 23 + i));
    EXPECT_EQ(saeulen[0].hoehe, 46);
    EXPECT_EQ(saeulen[6].hoehe, 92);
    EXPECT_TRUE(saeulen[6].heute);
    EXPECT_EQ(saeulen[6].tipp, u"92 Wörter"_s);
    EXPECT_EQ(saeulen[3].hoehe, 6);
    EXPECT_EQ(saeulen[0].kuerzel, u"Mo"_s);
    EXPECT_EQ(saeulen[6].kuerzel, u"So"_s);

    // On a Monday six columns lie ahead; on a Sunday none.
    const auto montags = Einblicke::wochenSaeulen({}, QDate(2026, 12, 14), QDate(2026, 12, 14));
    const auto sonntags = Einblicke::wochenSaeulen({}, QDate(2026, 12, 14), QDate(2026, 12, 20));
    const auto zukuenftig = [](const QList<Einblicke::Saeule>& s) {
        return std::count_if(s.begin(), s.end(), [](const auto& x) { return x.zukunft; });
    };
    EXPECT_EQ(zukuenftig(montags), 6);
    EXPECT_EQ(zukuenftig(sonntags), 0);
    EXPECT_EQ(montags[1].hoehe, 18);
    EXPECT_TRUE(montags[1].tipp.isEmpty());
}

TEST(EinblickeTest, LongestRuns)
{
    const auto serie = [](const QList<QDateTime>& zeiten) {
        QList<HistoryItem> history;
        for (const QDateTime& z : zeiten)
            history.append(einblickEintrag(z, {}));
        return Einblicke::laengsteSerie(history, berlinZone());
    };
    // Monday, Tuesday and Thursday (twice): 2.
    EXPECT_EQ(serie({berlinZeit(2026, 12, 14, 9), berlinZeit(2026, 12, 15, 9), berlinZeit(2026, 12, 17, 9),
                     berlinZeit(2026, 12, 17, 22)}),
              2);
    // Across both clock changes, late and early in the day.
    EXPECT_EQ(serie({berlinZeit(2026, 3, 28, 23, 30), berlinZeit(2026, 3, 29, 0, 30), berlinZeit(2026, 3, 30, 0, 30)}),
              3);
    EXPECT_EQ(serie({berlinZeit(2026, 10, 24, 23, 30), berlinZeit(2026, 10, 25, 23, 30), berlinZeit(2026, 10, 26, 0, 0)}),
              3);
}

TEST(EinblickeTest, WordsPerDaySplitOnlyAtSpaces)
{
    const QList<HistoryItem> history{einblickEintrag(berlinZeit(2026, 12, 16, 9), u"eins zwei\ndrei"_s),
                                     einblickEintrag(berlinZeit(2026, 12, 16, 23, 59), u"  vier  "_s),
                                     einblickEintrag(berlinZeit(2026, 12, 15, 9), {})};
    const auto jeTag = Einblicke::woerterJeTag(history, berlinZone());
    EXPECT_EQ(jeTag.value(QDate(2026, 12, 16)), 3);
    ASSERT_TRUE(jeTag.contains(QDate(2026, 12, 15)));
    EXPECT_EQ(jeTag.value(QDate(2026, 12, 15)), 0);
}

TEST(EinblickeTest, GermanNumbers)
{
    EXPECT_EQ(Einblicke::zahl(0), u"0"_s);
    EXPECT_EQ(Einblicke::zahl(999), u"999"_s);
    EXPECT_EQ(Einblicke::zahl(1000), u"1.000"_s);
    EXPECT_EQ(Einblicke::zahl(12345), u"12.345"_s);
}

TEST(EinblickeTest, FavouriteWordsAreRunsOfLetters)
{
    const struct {
        QString text;
        QStringList woerter;
    } faelle[] = {
        {u"Über-Nacht"_s, {u"über"_s, u"nacht"_s}},
        {u"abc1234defg 2026"_s, {u"abc"_s, u"defg"_s}},
        {u"HAUS haus, Haus!"_s, {u"haus"_s, u"haus"_s, u"haus"_s}},
        {u"Mu\u0308sli"_s, {u"müsli"_s}},
        {u"don't"_s, {u"don"_s, u"t"_s}},
        {u"x\U0001F600abcd \U0001D518ber"_s, {u"x"_s, u"abcd"_s, u"\U0001D518ber"_s}}, // an emoji; a letter beyond 16 bits
        {u"zeile\r\nzwei"_s, {u"zeile"_s, u"zwei"_s}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Einblicke::buchstabenWoerter(f.text), f.woerter) << qPrintable(f.text);

    const QList<HistoryItem> history{
        einblickEintrag({}, u"Über-Nacht Haus haus Mu\u0308sli Müsli dog cat aber nicht"_s),
        einblickEintrag({}, u"Nacht nacht"_s),
    };
    const auto woerter = Einblicke::lieblingswoerter(history);
    const QList<Einblicke::Gezaehlt> erwartet{{u"nacht"_s, 3}, {u"haus"_s, 2}, {u"müsli"_s, 2}};
    EXPECT_EQ(woerter, erwartet);
    EXPECT_TRUE(Einblicke::istStoppwort(u"über"_s));
    EXPECT_TRUE(Einblicke::istStoppwort(u"just"_s));
    EXPECT_FALSE(Einblicke::istStoppwort(u"nacht"_s));
}

TEST(EinblickeTest, OnlyTheTenMostFrequentWords)
{
    QList<HistoryItem> history;
    const QStringList woerter{u"alpha"_s, u"bravo"_s,  u"charlie"_s, u"delta"_s, u"echo"_s, u"foxtrot"_s,
                              u"golf"_s,  u"hotel"_s,  u"india"_s,   u"juliett"_s, u"kilo"_s, u"lima"_s};
    for (int i = 0; i < woerter.size(); ++i)
        history.append(einblickEintrag({}, woerterText(12 - i, woerter[i])));
    const auto top = Einblicke::lieblingswoerter(history);
    ASSERT_EQ(top.size(), 10);
    EXPECT_EQ(top.first(), (Einblicke::Gezaehlt{u"alpha"_s, 12}));
    EXPECT_EQ(top.last(), (Einblicke::Gezaehlt{u"juliett"_s, 3}));

    const auto chips = Einblicke::chips(top);
    EXPECT_DOUBLE_EQ(chips[0].groesse, 22);
    EXPECT_TRUE(chips[0].fett);
    EXPECT_DOUBLE_EQ(chips[0].deckkraft, 1);
    EXPECT_EQ(chips[0].tipp, u"12× gesagt"_s);
    EXPECT_DOUBLE_EQ(chips[9].groesse, 12 + 10 * 0.25);
    EXPECT_FALSE(chips[9].fett);
}

TEST(EinblickeTest, PercentagesRoundInIntegers)
{
    const struct {
        qint64 teil, ganz, prozent;
    } faelle[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {1, 200, 1}, {1, 201, 0}, {29, 200, 15}, {0, 0, 0}, {3, 3, 100}};
    for (const auto& f : faelle)
        EXPECT_EQ(Einblicke::prozent(f.teil, f.ganz), f.prozent) << f.teil << "/" << f.ganz;

    // The categories by bundle id: exact matches only; file transcriptions are "andere".
    QList<HistoryItem> history{einblickEintrag({}, {}, {}, u"com.apple.mail"_s),
                               einblickEintrag({}, {}, {}, u"COM.APPLE.MAIL"_s),
                               einblickEintrag({}, {}, {}, u"code"_s),
                               einblickEintrag({}, {}, {}, u"md.obsidian.Obsidian"_s),
                               einblickEintrag({}, {}, {}, u"slack"_s),
                               einblickEintrag({}, {}, {}, u"signal-desktop"_s),
                               einblickEintrag({}, {}, {}, {}),
                               einblickEintrag({}, {}, {}, u"thunderbird"_s)};
    const auto zeilen = Einblicke::kategorien(history);
    const QStringList namen{u"ANDERE AUFGABEN"_s, u"KI-EINGABEN"_s,         u"E-MAILS"_s,
                            u"ARBEITSNACHRICHTEN"_s, u"PRIVATE NACHRICHTEN"_s, u"DOKUMENTE"_s};
    const QList<qint64> anzahl{2, 1, 2, 1, 1, 1};
    const QList<qint64> anteil{25, 13, 25, 13, 13, 13};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zeilen[i].name, namen[i]);
        EXPECT_EQ(zeilen[i].anzahl, anzahl[i]) << i;
        EXPECT_EQ(zeilen[i].anteil, anteil[i]) << i;
    }
    EXPECT_EQ(zeilen[0].icon, u"infinity"_s);
}

TEST(EinblickeTest, TheChangeAgainstThePreviousWeek)
{
    const struct {
        qint64 woerter, vorher;
        std::optional<qint64> aenderung;
        QString text;
    } faelle[] = {
        {115, 100, 15, u"+15 % zur Vorwoche"_s},  {150, 100, 50, u"+50 % zur Vorwoche"_s},
        {50, 100, -50, u"-50 % zur Vorwoche"_s},  {199, 200, 0, u"+0 % zur Vorwoche"_s},
        {100, 100, 0, u"+0 % zur Vorwoche"_s},    {100, 0, std::nullopt, {}},
        {0, 100, std::nullopt, {}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Einblicke::aenderung(f.woerter, f.vorher), f.aenderung) << f.woerter << "/" << f.vorher;
        if (f.aenderung) {
            EXPECT_EQ(Einblicke::aenderungsText(*f.aenderung), f.text);
        }
    }
}

TEST(EinblickeTest, TheWeeklySentence)
{
    EXPECT_EQ(Einblicke::gesparteZeit(0), u"0 Minuten"_s);
    EXPECT_EQ(Einblicke::gesparteZeit(1), u"1 Minute"_s);
    EXPECT_EQ(Einblicke::gesparteZeit(59), u"59 Minuten"_s);
    EXPECT_EQ(Einblicke::gesparteZeit(60), u"1 h 00 min"_s);
    EXPECT_EQ(Einblicke::gesparteZeit(125), u"2 h 05 min"_s);

    const QDateTime jetzt = berlinZeit(2026, 12, 16, 12);
    // The top application's name is outside text: it stays text in the styled sentence.
    const QList<HistoryItem> history{
        einblickEintrag(jetzt, woerterText(1200), u"<b>Kate & Co</b>"_s, {}, 60),
        einblickEintrag(jetzt.addSecs(-60), woerterText(400), u"Firefox"_s),
        einblickEintrag(jetzt.addSecs(-120), woerterText(900)),
        einblickEintrag(jetzt.addSecs(1), woerterText(5000), u"Später"_s),
    };
    const Einblicke::Woche w = Einblicke::woche(history, jetzt, berlinZone());
    EXPECT_EQ(w.woerter, 2500);
    EXPECT_EQ(w.gespart, 61);
    EXPECT_EQ(w.topApp, u"<b>Kate & Co</b>"_s);
    EXPECT_EQ(Einblicke::wochenSatz(w, u"#8A7BF0"_s),
              u"Du hast <font color=\"#8A7BF0\">2.500 Wörter</font> gesprochen und dir <font color=\"#8A7BF0\">1 h 01 "
              u"min</font> Tippen erspart — am meisten in &lt;b&gt;Kate &amp; Co&lt;/b&gt;."_s);

    // More speaking than typing: nothing saved; no named entry: no application.
    const Einblicke::Woche langsam =
        Einblicke::woche({einblickEintrag(jetzt, woerterText(40), {}, {}, 300)}, jetzt, berlinZone());
    EXPECT_EQ(langsam.gespart, 0);
    EXPECT_EQ(Einblicke::wochenSatz(langsam, u"#8A7BF0"_s),
              u"Du hast <font color=\"#8A7BF0\">40 Wörter</font> gesprochen und dir <font color=\"#8A7BF0\">0 "
              u"Minuten</font> Tippen erspart."_s);
}

TEST(EinblickeTest, WhereTheWordsGo)
{
    // 1 % of 100 words is listed; below that is not.
    EXPECT_EQ(Einblicke::wohin({einblickEintrag({}, woerterText(99)), einblickEintrag({}, u"eins"_s, u"Kate"_s)}, 100)
                  .size(),
              1);
    EXPECT_TRUE(
        Einblicke::wohin({einblickEintrag({}, woerterText(100)), einblickEintrag({}, u"eins"_s, u"Kate"_s)}, 101)
            .isEmpty());
    // Named entries without words: nothing passes.
    EXPECT_TRUE(Einblicke::wohin({einblickEintrag({}, {}, u"Kate"_s)}, 0).isEmpty());

    // Six applications: the five largest; 1 of 8 words is 13 %.
    QList<HistoryItem> history;
    const QStringList apps{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};
    for (int i = 0; i < apps.size(); ++i)
        history.append(einblickEintrag({}, woerterText(10 + i), apps[i]));
    const auto zeilen = Einblicke::wohin(history, 75);
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen.first().name, u"F"_s);
    EXPECT_EQ(zeilen.last().name, u"B"_s);
    EXPECT_EQ(zeilen.first().prozent, 20);
    const auto achtel = Einblicke::wohin({einblickEintrag({}, u"eins"_s, u"Kate"_s)}, 8);
    ASSERT_EQ(achtel.size(), 1);
    EXPECT_EQ(achtel[0].prozent, 13);
    EXPECT_DOUBLE_EQ(achtel[0].anteil, 0.125);
}

TEST(EinblickeTest, KeyFigures)
{
    const struct {
        qint64 wpm;
        QString tempo, tippen;
    } faelle[] = {{0, u"—"_s, u"—"_s},
                  {40, u"40 Wörter/min"_s, u"—"_s},
                  {41, u"41 Wörter/min"_s, u"1,0× so schnell"_s},
                  {60, u"60 Wörter/min"_s, u"1,5× so schnell"_s}};
    for (const auto& f : faelle) {
        const auto kz = Einblicke::kennzahlen({}, f.wpm, 3, berlinZone());
        EXPECT_EQ(kz[0].wert, f.tempo);
        EXPECT_EQ(kz[1].wert, f.tippen);
        EXPECT_EQ(kz[5].wert, u"3 Einträge"_s);
    }
    const QList<HistoryItem> history{einblickEintrag(berlinZeit(2026, 12, 16, 23, 10), u"a b c"_s),
                                     einblickEintrag(berlinZeit(2026, 12, 15, 23, 50), woerterText(1234)),
                                     einblickEintrag(berlinZeit(2026, 12, 15, 0, 10), u"a b c d"_s)};
    const auto kz = Einblicke::kennzahlen(history, 60, 0, berlinZone());
    EXPECT_EQ(kz[2].wert, u"Ø 413 Wörter"_s);
    EXPECT_EQ(kz[3].wert, u"1.234 Wörter"_s);
    EXPECT_EQ(kz[4].wert, u"23–24 Uhr"_s);
    const auto mitternacht = Einblicke::kennzahlen({einblickEintrag(berlinZeit(2026, 12, 15, 0, 10), u"a"_s)}, 0, 0,
                                                   berlinZone());
    EXPECT_EQ(mitternacht[4].wert, u"0–1 Uhr"_s);
    EXPECT_EQ(mitternacht[2].wert, u"Ø 1 Wort"_s);
}

// Every figure the page and the cards write with what it counts: one in the singular, any other
// number in the plural.
TEST(EinblickeTest, ACountOfOneReadsInTheSingular)
{
    Einblicke::Woche woche;
    woche.woerter = 1;
    woche.gespart = 1;
    EXPECT_EQ(
        Einblicke::wochenSatz(woche, u"#8A7BF0"_s),
        u"Du hast <font color=\"#8A7BF0\">1 Wort</font> gesprochen und dir <font color=\"#8A7BF0\">1 Minute</font> "
        "Tippen erspart."_s);
    const QDate montag(2026, 12, 14);
    const auto saeulen = Einblicke::wochenSaeulen({{montag, 1}, {montag.addDays(1), 2}}, montag, montag.addDays(2));
    EXPECT_EQ(saeulen[0].tipp, u"1 Wort"_s);
    EXPECT_EQ(saeulen[1].tipp, u"2 Wörter"_s);
    EXPECT_EQ(Einblicke::rhythmusZeile({{montag, 1}}, 1, 1), u"1 Tag mit Diktat · Serie 1 · längste 1"_s);
    EXPECT_EQ(Einblicke::rhythmusZeile({{montag, 1}, {montag.addDays(1), 3}}, 2, 2),
              u"2 Tage mit Diktat · Serie 2 · längste 2"_s);
    EXPECT_EQ(Einblicke::beschriftung(montag, 1), u"Montag, 14. Dezember: 1 Wort"_s);

    const auto kz = Einblicke::kennzahlen({einblickEintrag(berlinZeit(2026, 12, 15, 9), u"a"_s)}, 1, 1, berlinZone());
    EXPECT_EQ(kz[0].wert, u"1 Wort/min"_s);
    EXPECT_EQ(kz[2].wert, u"Ø 1 Wort"_s);
    EXPECT_EQ(kz[3].wert, u"1 Wort"_s);
    EXPECT_EQ(kz[5].wert, u"1 Eintrag"_s);

    EXPECT_EQ(Einblicke::seitenText(0), u"entspricht etwa 1 Seite Text"_s);
    EXPECT_EQ(Einblicke::seitenText(499), u"entspricht etwa 1 Seite Text"_s);
    EXPECT_EQ(Einblicke::seitenText(1000), u"entspricht etwa 4 Seiten Text"_s);

    const QStringList einzeln{u"1 ANDERE AUFGABE"_s,   u"1 KI-EINGABE"_s,        u"1 E-MAIL"_s,
                              u"1 ARBEITSNACHRICHT"_s, u"1 PRIVATE NACHRICHT"_s, u"1 DOKUMENT"_s};
    const QStringList doppelt{u"2 ANDERE AUFGABEN"_s,    u"2 KI-EINGABEN"_s,         u"2 E-MAILS"_s,
                              u"2 ARBEITSNACHRICHTEN"_s, u"2 PRIVATE NACHRICHTEN"_s, u"2 DOKUMENTE"_s};
    const auto zeilen = Einblicke::kategorien({});
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        Einblicke::KategorieZeile zeile = zeilen[i];
        zeile.anzahl = 1;
        EXPECT_EQ(Einblicke::kategorieText(zeile), einzeln[i]);
        zeile.anzahl = 2;
        EXPECT_EQ(Einblicke::kategorieText(zeile), doppelt[i]);
    }
}

TEST(EinblickeTest, HourChart)
{
    QList<HistoryItem> history;
    for (int i = 0; i < 50; ++i)
        history.append(einblickEintrag(berlinZeit(2026, 12, 16, 9, i), u"x"_s));
    history.append(einblickEintrag(berlinZeit(2026, 12, 16, 22), u"x"_s));
    const auto stunden = Einblicke::stunden(history, berlinZone());
    ASSERT_EQ(stunden.size(), 24);
    EXPECT_EQ(stunden[9], 50);
    EXPECT_EQ(stunden[22], 1);
    EXPECT_DOUBLE_EQ(Einblicke::stundenHoehe(50, 50), 70);
    EXPECT_DOUBLE_EQ(Einblicke::stundenHoehe(1, 50), 4);
    EXPECT_DOUBLE_EQ(Einblicke::stundenHoehe(0, 1), 4);
}

TEST(EinblickeTest, RhythmGrid)
{
    EXPECT_EQ(Einblicke::rasterSpalten(320), 18);
    EXPECT_EQ(Einblicke::rasterSpalten(14), 1);
    EXPECT_EQ(Einblicke::rasterSpalten(0), 1);

    const struct {
        QList<qint64> skala;
        QList<double> schatten;
    } faelle[] = {
        {{5, 10, 20}, {0.3, 0.65, 1.0}},
        {{5, 5, 20}, {0.3, 0.3, 1.0}},
        {{5, 20, 20}, {0.3, 0.65, 0.65}},
        {{7}, {0.3}},
    };
    for (const auto& f : faelle) {
        for (qsizetype i = 0; i < f.skala.size(); ++i)
            EXPECT_NEAR(Einblicke::schatten(f.skala, f.skala[i]), f.schatten[i], 1e-9) << i;
    }

    // Two weeks ending with the current one (Wednesday): today ringed, the rest of the week empty.
    const QMap<QDate, qint64> jeTag{{QDate(2026, 12, 8), 5}, {QDate(2026, 12, 15), 20}, {QDate(2026, 12, 1), 10}};
    const auto zellen = Einblicke::raster(jeTag, QDate(2026, 12, 14), QDate(2026, 12, 16), 2);
    ASSERT_EQ(zellen.size(), 14);
    EXPECT_EQ(zellen[0].tag, QDate(2026, 12, 7));
    EXPECT_NEAR(zellen[1].schatten, 0.3, 1e-9);
    EXPECT_NEAR(zellen[8].schatten, 1.0, 1e-9);
    EXPECT_TRUE(zellen[9].heute);
    EXPECT_EQ(zellen[9].schatten, -1);
    EXPECT_TRUE(zellen[10].zukunft);
    EXPECT_TRUE(zellen[10].tipp.isEmpty());
    EXPECT_EQ(Einblicke::beschriftung(QDate(2024, 12, 16), 1234), u"Montag, 16. Dezember: 1.234 Wörter"_s);
}

TEST(EinblickeTest, ShareCardFigures)
{
    EXPECT_EQ(Einblicke::tageText(0), u"0 Tage"_s);
    EXPECT_EQ(Einblicke::tageText(1), u"1 Tag"_s);
    EXPECT_EQ(Einblicke::tageText(5), u"5 Tage"_s);
    EXPECT_EQ(Einblicke::seiten(0), 1);
    EXPECT_EQ(Einblicke::seiten(249), 1);
    EXPECT_EQ(Einblicke::seiten(499), 1);
    EXPECT_EQ(Einblicke::seiten(500), 2);

    const struct {
        qint64 wpm, rang;
        double anteil;
    } faelle[] = {{100, 26, 0.625}, {160, 2, 1.0}, {163, 1, 1.0}, {200, 1, 1.0}, {37, 50, 37 / 160.0},
                  {42, 50, 42 / 160.0}, {0, 50, 0.0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Einblicke::rang(f.wpm), f.rang) << f.wpm;
        EXPECT_DOUBLE_EQ(Einblicke::tachoAnteil(f.wpm), f.anteil) << f.wpm;
    }

    const Einblicke::Bogen bogen = Einblicke::tachoBogen(QSizeF(130, 80));
    EXPECT_EQ(bogen.mitte, QPointF(65, 76));
    EXPECT_DOUBLE_EQ(bogen.radius, 59);
}

TEST(EinblickeTest, ActivityGridStampAndRoundText)
{
    const QDate heute(2026, 3, 30);
    const auto nurHeute = Einblicke::streakRaster({heute}, heute);
    ASSERT_EQ(nurHeute.size(), 140);
    EXPECT_EQ(std::count(nurHeute.begin(), nurHeute.end(), true), 1);
    EXPECT_TRUE(nurHeute.last());
    const auto alt = Einblicke::streakRaster({heute.addDays(-139), heute.addDays(-140)}, heute);
    EXPECT_TRUE(alt.first());
    EXPECT_EQ(std::count(alt.begin(), alt.end(), true), 1);
    // The calendar days of entries, across the spring change.
    const auto tage = Einblicke::tage({einblickEintrag(berlinZeit(2026, 3, 29, 23, 30), {}),
                                       einblickEintrag(berlinZeit(2026, 3, 30, 0, 30), {})},
                                      berlinZone());
    EXPECT_EQ(tage, (QSet<QDate>{QDate(2026, 3, 29), heute}));

    const QDateTime bezug(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_DOUBLE_EQ(Einblicke::stempelWinkel(bezug), 0);
    EXPECT_DOUBLE_EQ(Einblicke::stempelWinkel(bezug.addSecs(5)), 90);
    const QDateTime irgendwann = berlinZeit(2026, 12, 16, 12, 34).addMSecs(567);
    EXPECT_NEAR(Einblicke::stempelWinkel(irgendwann), Einblicke::stempelWinkel(irgendwann.addSecs(20)), 1e-6);

    const auto ring = Einblicke::rundText(u"TEILEN · TEILEN · TEILEN · "_s);
    ASSERT_EQ(ring.size(), 27);
    EXPECT_EQ(ring[0].zeichen, u"T"_s);
    EXPECT_EQ(ring[0].winkel, 0);
    EXPECT_NEAR(ring[1].winkel - ring[0].winkel, 13.333333, 1e-5);
    EXPECT_NEAR(ring[26].winkel, 26 * 360.0 / 27, 1e-9);
    EXPECT_TRUE(Einblicke::rundText({}).isEmpty());
    EXPECT_EQ(Einblicke::rundText(u"e\u0301a"_s).size(), 2);
}

// The models over the real store: they publish on a change of the history or the dictionary and
// just after midnight (a Sunday night: the week turns over), never by themselves otherwise; the
// figures of a change are worked out off the main thread, those of a new store at once.
TEST(EinblickeModellTest, TheModelsFollowTheStoreAndTheTurnOfTheWeek)
{
    const TempHome home;
    DataStore store;
    QDateTime jetzt = berlinZeit(2026, 12, 20, 23, 0); // Sunday
    auto uhr = std::make_shared<TestZeitgeber>();
    EinblickeModell modell(uhr, [&] { return jetzt; }, berlinZone());
    TeilenModell teilen(uhr, [&] { return jetzt; }, berlinZone());
    modell.setStore(&store);
    teilen.setStore(&store);
    QSignalSpy veroeffentlicht(&modell, &EinblickeModell::geaendert);
    QSignalSpy karten(&teilen, &TeilenModell::geaendert);

    store.setHistory({einblickEintrag(berlinZeit(2026, 12, 20, 9), woerterText(300), u"Kate"_s, u"code"_s, 60)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return veroeffentlicht.size() == 1 && karten.size() == 1; }, 60000));
    EXPECT_TRUE(modell.wochensatz().startsWith(u"Du hast <font color=\"#8A7BF0\">300 Wörter</font>"_s));
    EXPECT_EQ(modell.saeulen().at(6).toMap().value(u"heute"_s), true);
    EXPECT_EQ(teilen.woerter(), 300);
    EXPECT_EQ(teilen.serie(), 1);
    EXPECT_EQ(teilen.tageText(), u"1 Tag"_s);
    EXPECT_EQ(teilen.rang(), 1); // 300 words in a minute
    EXPECT_EQ(teilen.tage().last(), true);
    EXPECT_EQ(teilen.orte().size(), 4);
    EXPECT_EQ(teilen.orte().at(1).toMap().value(u"anzahl"_s), 1);
    EXPECT_EQ(teilen.orte().at(1).toMap().value(u"text"_s), u"1 KI-EINGABE"_s);
    EXPECT_EQ(teilen.orte().at(2).toMap().value(u"text"_s), u"0 E-MAILS"_s);
    EXPECT_EQ(teilen.seitenText(), u"entspricht etwa 1 Seite Text"_s);

    store.setDictionary({DictEntry{}});
    EXPECT_FALSE(teilen.rechnet()); // the cards show no dictionary
    ASSERT_TRUE(QTest::qWaitFor([&] { return veroeffentlicht.size() == 2; }, 60000));
    EXPECT_EQ(modell.kennzahlen().at(5).toMap().value(u"wert"_s), u"1 Eintrag"_s);

    // Past midnight: a new week, with Sunday's words as the week before.
    uhr->vorspulen(59.0 * 60);
    EXPECT_FALSE(modell.rechnet());
    EXPECT_FALSE(teilen.rechnet());
    EXPECT_EQ(veroeffentlicht.size(), 2);
    jetzt = berlinZeit(2026, 12, 21, 0, 0).addMSecs(50);
    uhr->vorspulen(61.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return veroeffentlicht.size() == 3 && karten.size() == 2; }, 60000));
    EXPECT_EQ(modell.wochensatz(),
              u"Noch still diese Woche. Halte deine Taste und sprich — hier steht dann, was daraus wurde."_s);
    EXPECT_EQ(modell.saeulen().at(0).toMap().value(u"heute"_s), true);
    EXPECT_EQ(teilen.tage().at(138), true);
    EXPECT_EQ(teilen.tage().last(), false);
    // The grid of the new week: today is the first cell of the last column.
    const QVariantList zellen = modell.raster(320);
    ASSERT_EQ(zellen.size(), 18 * 7);
    EXPECT_EQ(zellen.at(17 * 7).toMap().value(u"heute"_s), true);
    EXPECT_NEAR(zellen.at(17 * 7 - 1).toMap().value(u"schatten"_s).toDouble(), 0.3, 1e-9); // Sunday, the one active day

    // Two changes in one turn: the figures of the first are dropped, the page gets the second's only.
    store.setHistory({});
    store.setHistory({einblickEintrag(jetzt, woerterText(7), u"Kate"_s, u"code"_s, 60)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !modell.rechnet() && !teilen.rechnet(); }, 60000));
    EXPECT_EQ(veroeffentlicht.size(), 4);
    EXPECT_EQ(karten.size(), 3);
    EXPECT_TRUE(modell.wochensatz().startsWith(u"Du hast <font color=\"#8A7BF0\">7 Wörter</font>"_s));
    EXPECT_EQ(teilen.woerter(), 7);
}

// While nothing shows them (the hub hidden), the models only note a change: no computation per
// dictation, none at midnight. Shown again, they work out the figures as they are then, once.
TEST(EinblickeModellTest, HiddenTheModelsWorkNothingOutUntilTheyShowAgain)
{
    const TempHome home;
    DataStore store;
    QDateTime jetzt = berlinZeit(2026, 12, 16, 9, 0);
    auto uhr = std::make_shared<TestZeitgeber>();
    EinblickeModell modell(
        uhr, [&] { return jetzt; }, berlinZone());
    TeilenModell teilen(
        uhr, [&] { return jetzt; }, berlinZone());
    store.setHistory({einblickEintrag(berlinZeit(2026, 12, 15, 9), woerterText(20), u"Kate"_s, u"code"_s, 60)});
    modell.setStore(&store);
    teilen.setStore(&store);
    // A new store is worked out at once.
    EXPECT_EQ(modell.stand(), 2);
    EXPECT_EQ(teilen.woerter(), 20);
    QSignalSpy veroeffentlicht(&modell, &EinblickeModell::geaendert);
    QSignalSpy karten(&teilen, &TeilenModell::geaendert);

    modell.setAktiv(false);
    teilen.setAktiv(false);
    for (int i = 1; i <= 3; ++i) {
        store.addHistory(einblickEintrag(jetzt.addSecs(i), woerterText(10), u"Kate"_s, u"code"_s, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return store.history().size() == 1 + i; }, 60000));
        EXPECT_FALSE(modell.rechnet());
        EXPECT_FALSE(teilen.rechnet());
    }
    store.setDictionary({DictEntry{}, DictEntry{}});
    jetzt = berlinZeit(2026, 12, 17, 0, 0).addMSecs(50);
    uhr->vorspulen(15.0 * 3600);
    EXPECT_FALSE(modell.rechnet());
    EXPECT_FALSE(teilen.rechnet());
    EXPECT_EQ(veroeffentlicht.size(), 0);
    EXPECT_EQ(karten.size(), 0);
    EXPECT_EQ(teilen.woerter(), 20);

    modell.setAktiv(true);
    teilen.setAktiv(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return veroeffentlicht.size() == 1 && karten.size() == 1; }, 60000));
    EXPECT_EQ(teilen.woerter(), 50);
    EXPECT_EQ(teilen.serie(), 2); // yesterday and the day before, as it is now past midnight
    EXPECT_EQ(modell.kennzahlen().at(5).toMap().value(u"wert"_s), u"2 Einträge"_s);
    // Shown and hidden again with nothing new: nothing to work out.
    modell.setAktiv(false);
    modell.setAktiv(true);
    EXPECT_FALSE(modell.rechnet());
}

#include "core/Statistik.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime inBerlin(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin);
}

HistoryItem item(const QDateTime& date, const QString& cleaned = {}, double seconds = 0)
{
    HistoryItem item;
    item.date = date;
    item.cleaned = cleaned;
    item.seconds = seconds;
    return item;
}

QList<HistoryItem> itemsAt(const QList<QDateTime>& dates)
{
    QList<HistoryItem> items;
    for (const QDateTime& date : dates)
        items.append(item(date));
    return items;
}

} // namespace

TEST(StatistikTest, WordsAreThePiecesBetweenSingleSpaces)
{
    const std::vector<std::pair<QString, qint64>> cases{
        {u""_s, 0},
        {u"   "_s, 0},
        {u"zwei  Wörter "_s, 2},
        {u"zwei\nWörter"_s, 1},
        {u"Tab\tgetrennt ist eins"_s, 3},
        {u" Guten Morgen, Welt! "_s, 3},
        {u"👋 Hallo"_s, 2},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(Statistik::woerter(text), words) << text.toStdString();
}

TEST(StatistikTest, TotalsAndWordsPerMinute)
{
    EXPECT_EQ(Statistik::wordsTotal({}), 0);
    EXPECT_EQ(Statistik::secondsTotal({}), 0.0);
    EXPECT_EQ(Statistik::wordsPerMinute({}), 0);

    const QString sixty = u"wort "_s.repeated(60);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // 120 words: over 5.0 seconds nothing is computed, over 5.5 seconds 120 / (5.5 / 60) = 1309.09.
    QList<HistoryItem> history{item(now, sixty, 2.5), item(now, sixty, 2.5)};
    EXPECT_EQ(Statistik::wordsTotal(history), 120);
    EXPECT_EQ(Statistik::secondsTotal(history), 5.0);
    EXPECT_EQ(Statistik::wordsPerMinute(history), 0);
    history[1].seconds = 3.0;
    EXPECT_EQ(Statistik::wordsPerMinute(history), 1309);

    // The raw text never counts; every mode does.
    history[0].raw = u"ganz viele rohe Wörter"_s;
    history[1].mode = u"datei"_s;
    EXPECT_EQ(Statistik::wordsTotal(history), 120);
}

TEST(StatistikTest, StreakDays)
{
    struct Case {
        const char* what;
        QDateTime now;
        QList<QDateTime> dates;
        qint64 streak;
    };
    const std::vector<Case> cases{
        {"no history", inBerlin(2026, 6, 10, 12), {}, 0},
        {"today, yesterday and the day before",
         inBerlin(2026, 6, 10, 12),
         {inBerlin(2026, 6, 10, 8), inBerlin(2026, 6, 9, 23, 59), inBerlin(2026, 6, 8, 0, 1)},
         3},
        {"yesterday and the day before, none today",
         inBerlin(2026, 6, 10, 12),
         {inBerlin(2026, 6, 9, 9), inBerlin(2026, 6, 8, 9)},
         2},
        {"only two days ago", inBerlin(2026, 6, 10, 12), {inBerlin(2026, 6, 8, 9)}, 0},
        {"several entries on one day count it once",
         inBerlin(2026, 6, 10, 12),
         {inBerlin(2026, 6, 10, 8), inBerlin(2026, 6, 10, 9), inBerlin(2026, 6, 10, 10)},
         1},
        {"one missing day ends the run",
         inBerlin(2026, 6, 10, 12),
         {inBerlin(2026, 6, 10, 8), inBerlin(2026, 6, 9, 8), inBerlin(2026, 6, 7, 8), inBerlin(2026, 6, 6, 8)},
         2},
        // Days by the Berlin calendar, not by UTC: 00:30 in Berlin is the previous day in UTC.
        {"just after midnight",
         inBerlin(2026, 6, 10, 0, 30),
         {inBerlin(2026, 6, 10, 0, 10), inBerlin(2026, 6, 9, 0, 10)},
         2},
        // The spring clock change (29 March 2026) makes a day of 23 hours, the autumn one (25 October) of 25.
        {"across the spring clock change",
         inBerlin(2026, 3, 30, 0, 30),
         {inBerlin(2026, 3, 30, 0, 15), inBerlin(2026, 3, 29, 0, 30), inBerlin(2026, 3, 28, 23, 30)},
         3},
        {"across the autumn clock change",
         inBerlin(2026, 10, 26, 23, 30),
         {inBerlin(2026, 10, 26, 23, 0), inBerlin(2026, 10, 25, 0, 30), inBerlin(2026, 10, 25, 23, 30),
          inBerlin(2026, 10, 24, 0, 10)},
         3},
    };
    for (const auto& [what, now, dates, streak] : cases)
        EXPECT_EQ(Statistik::streakDays(itemsAt(dates), now, berlin), streak) << what;

    // A zone without data gives no days at all, and the count ends.
    const QTimeZone unknown("Nirgendwo/Stadt");
    ASSERT_FALSE(unknown.isValid());
    EXPECT_EQ(Statistik::streakDays(itemsAt({inBerlin(2026, 6, 10, 8)}), inBerlin(2026, 6, 10, 12), unknown), 0);
}

// The running figures the history's views keep: entry by entry, as the store puts each new one
// first, they are after every step exactly those of the whole history (the lengths in whole
// milliseconds, so in any order), and an edited text moves the words by its difference.
TEST(StatistikTest, RunningFiguresAreThoseOfTheWholeHistory)
{
    const QList<HistoryItem> neueZuerst{
        item(inBerlin(2026, 3, 30, 0, 15), u"nach der Umstellung"_s, 13.37),
        item(inBerlin(2026, 3, 29, 23, 30), u"spät  am Tag"_s, 0.1),
        item(inBerlin(2026, 3, 29, 0, 30), {}, 0.2),
        item(inBerlin(2026, 3, 29, 0, 30), u"zur selben Zeit\nzwei Zeilen"_s, 4.7),
        item(inBerlin(2026, 3, 28, 23, 59), u"davor"_s, 2.9),
        item(inBerlin(2026, 3, 20, 9), u"eine Woche vorher"_s, 1e-3),
    };
    const QDateTime jetzt = inBerlin(2026, 3, 30, 12);
    QList<HistoryItem> verlauf;
    Statistik::Bilanz laufend;
    EXPECT_EQ(laufend, Statistik::bilanz(verlauf, berlin));
    for (auto it = neueZuerst.crbegin(); it != neueZuerst.crend(); ++it) {
        verlauf.prepend(*it);
        laufend.hinzu(*it, Statistik::tagIn(it->date, berlin));
        const Statistik::Bilanz ganz = Statistik::bilanz(verlauf, berlin);
        ASSERT_EQ(laufend, ganz) << verlauf.size();
        EXPECT_EQ(laufend.woerter, Statistik::wordsTotal(verlauf));
        EXPECT_EQ(laufend.dauer, Statistik::aufnahmedauer(verlauf));
        EXPECT_EQ(double(laufend.dauer.count()) / 1000.0, Statistik::secondsTotal(verlauf));
        EXPECT_EQ(Statistik::woerterProMinute(laufend.woerter, laufend.dauer), Statistik::wordsPerMinute(verlauf));
        EXPECT_EQ(Statistik::serie(laufend.eintraegeJeTag, Statistik::tagIn(jetzt, berlin)),
                  Statistik::streakDays(verlauf, jetzt, berlin));
    }
    // Three entries on the day of the clock change, by the Berlin calendar; the run of three days.
    EXPECT_EQ(laufend.eintraegeJeTag.value(QDate(2026, 3, 29)), 3);
    EXPECT_EQ(laufend.eintraegeJeTag.size(), 4);
    EXPECT_EQ(Statistik::serie(laufend.eintraegeJeTag, QDate(2026, 3, 30)), 3);

    const QString vorher = verlauf[3].cleaned;
    verlauf[3].cleaned = u"nun sind es fünf Wörter"_s;
    laufend.textGeaendert(vorher, verlauf[3].cleaned);
    EXPECT_EQ(laufend, Statistik::bilanz(verlauf, berlin));
}

TEST(StatistikTest, HistoryByDayNewestFirstAndStable)
{
    const QDateTime same = inBerlin(2026, 3, 29, 10);
    HistoryItem first = item(same, u"erst"_s);
    HistoryItem second = item(same, u"zweit"_s);
    const HistoryItem late = item(inBerlin(2026, 3, 29, 23, 30), u"spät"_s);
    const HistoryItem early = item(inBerlin(2026, 3, 29, 0, 30), u"früh"_s);
    const HistoryItem before = item(inBerlin(2026, 3, 28, 23, 59), u"davor"_s);
    const HistoryItem after = item(inBerlin(2026, 3, 30, 0, 0), u"danach"_s);

    // Out of date order on purpose: the grouping sorts, ties keep their history order.
    const QList<HistoryItem> history{first, before, late, second, after, early};
    const QList<HistoryDay> days = Statistik::historyByDay(history, berlin);

    const QList<HistoryDay> expected{
        {QDate(2026, 3, 30).startOfDay(berlin), {after}},
        {QDate(2026, 3, 29).startOfDay(berlin), {late, first, second, early}},
        {QDate(2026, 3, 28).startOfDay(berlin), {before}},
    };
    EXPECT_EQ(days, expected);
    // The day of the clock change begins at midnight, one hour ahead of UTC.
    EXPECT_EQ(days.at(1).day.toUTC(), QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC));
    EXPECT_TRUE(Statistik::historyByDay({}, berlin).isEmpty());
}

TEST(StatistikTest, SavedMinutesAreOneTruncatedDivision)
{
    struct Fall {
        qint64 woerter;
        double sekunden;
        qint64 minuten;
    };
    const Fall faelle[] = {
        {400, 300.0, 5},
        {100, 300.0, 0},
        {41, 1.5, 1},    // 1.025 − 0.025 in two fractions falls just below 1
        {276, 60.0, 5},  // 6.9 − 1 = 5.9 minutes give 5
        {0, 0.0, 0},
        {10, 600.0, 0},  // speaking took longer than typing: no negative figure
        {80, 0.0, 2},
        {80, 60.0, 1},   // exactly one minute
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Statistik::gesparteMinuten(f.woerter, Statistik::dauer(f.sekunden)), f.minuten)
            << f.woerter << " in " << f.sekunden;
    }
    // A recording's length in whole milliseconds; what no length is counts nothing.
    EXPECT_EQ(Statistik::dauer(16.3).count(), 16300);
    EXPECT_EQ(Statistik::dauer(1e-3).count(), 1);
    EXPECT_EQ(Statistik::dauer(-3).count(), 0);
    EXPECT_EQ(Statistik::dauer(std::numeric_limits<double>::quiet_NaN()).count(), 0);
    EXPECT_EQ(Statistik::dauer(1e300).count(), 1'000'000'000'000);
}
